# Stages the data of data/ (except the built-in dictionary) and the program-folder marker into
# KV_DATA_DIR; target kv_daten. Programs of the build depend on it.
file(GLOB_RECURSE kv_data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/data ${PROJECT_SOURCE_DIR}/data/*)
list(FILTER kv_data_files EXCLUDE REGEX "^dictionary/")
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/kvprogramm.dat CONTENT "korvane ${PROJECT_VERSION}\n")
set(kv_data_out ${KV_DATA_DIR}/kvprogramm.dat)
add_custom_command(
  OUTPUT ${KV_DATA_DIR}/kvprogramm.dat
  COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_BINARY_DIR}/kvprogramm.dat ${KV_DATA_DIR}/kvprogramm.dat
  DEPENDS ${PROJECT_BINARY_DIR}/kvprogramm.dat
  VERBATIM)
foreach(f ${kv_data_files})
  add_custom_command(
    OUTPUT ${KV_DATA_DIR}/${f}
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/${f} ${KV_DATA_DIR}/${f}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${f}
    VERBATIM)
  list(APPEND kv_data_out ${KV_DATA_DIR}/${f})
endforeach()
add_custom_target(kv_daten ALL DEPENDS ${kv_data_out})
