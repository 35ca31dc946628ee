# Run by ctest (through the test program's include file): lists the test suites of one GoogleTest
# program and adds one ctest test per suite, which runs all of the suite's tests in one process; a
# suite named in EINZELN gets one ctest test per test instead.
#
# Input variables: EXE (the program), WORKDIR, PREFIX (the test names' prefix), OUT (the file of
# add_test lines, rewritten only when the program, SELF (the include file) or this script is
# newer), LABEL, TIMEOUT, LOCK (a resource lock or empty), EINZELN (suites run a process per test).
if(NOT EXISTS "${EXE}")
  return()
endif()

# One ctest test; `cost` (the number of tests it runs) lets ctest start the larger ones first
# while it has no times of its own yet.
function(kv_suite_test name filter cost)
  set(line "add_test([=[${PREFIX}${name}]=] [=[${EXE}]=] [=[--gtest_filter=${filter}]=])\n")
  string(APPEND line "set_tests_properties([=[${PREFIX}${name}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKDIR}]=]"
                     " LABELS [=[${LABEL}]=] TIMEOUT ${TIMEOUT} COST ${cost} ENVIRONMENT QT_QPA_PLATFORM=offscreen")
  if(LOCK)
    string(APPEND line " RESOURCE_LOCK ${LOCK}")
  endif()
  string(APPEND line ")\n")
  set(body "${body}${line}" PARENT_SCOPE)
endfunction()

if(NOT EXISTS "${OUT}" OR "${EXE}" IS_NEWER_THAN "${OUT}" OR "${SELF}" IS_NEWER_THAN "${OUT}"
   OR "${CMAKE_CURRENT_LIST_FILE}" IS_NEWER_THAN "${OUT}")
  execute_process(COMMAND "${EXE}" --gtest_list_tests
    WORKING_DIRECTORY "${WORKDIR}"
    OUTPUT_VARIABLE out RESULT_VARIABLE rc TIMEOUT 60)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${EXE} --gtest_list_tests failed (${rc}):\n${out}")
  endif()
  string(REPLACE "\n" ";" lines "${out}")
  # A suite line starts in the first column and ends its name with a point ("Suite." or
  # "Suite.  # TypeParam = ..."); its tests follow indented ("  Test" or "  Test/0  # ...").
  set(suites "")
  set(suite "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^([^ #][^ ]*)\\.( .*)?$")
      set(suite "${CMAKE_MATCH_1}")
      list(APPEND suites "${suite}")
      set(n_${suite} 0)
      set(t_${suite} "")
    elseif(suite AND line MATCHES "^  ([^ ]+)")
      math(EXPR n_${suite} "${n_${suite}} + 1")
      list(APPEND t_${suite} "${CMAKE_MATCH_1}")
    endif()
  endforeach()
  set(body "")
  foreach(suite IN LISTS suites)
    list(FIND EINZELN "${suite}" at)
    if(at EQUAL -1)
      kv_suite_test("${suite}" "${suite}.*" ${n_${suite}})
    else()
      foreach(t IN LISTS t_${suite})
        kv_suite_test("${suite}.${t}" "${suite}.${t}" 1)
      endforeach()
    endif()
  endforeach()
  file(WRITE "${OUT}" "${body}")
endif()
include("${OUT}")
