/*
 * Keeps one program object for the test binary and ties its start and end to a global googletest
 * environment, around all tests; the functions below give tests its folder, logbook and file.
 */
#include "entry/window/tests/common/le_umgebung.h"

#include "entry/window/tests/common/le_programm.h"

#include <gtest/gtest.h>

namespace {

kv::test::TLEProgramm g_programm;

class TLEUmgebung : public ::testing::Environment {
public:
    // A fatal failure here keeps googletest from running the tests.
    void SetUp() override { ASSERT_TRUE(g_programm.Start()); }
    void TearDown() override { g_programm.Ende(); }
};

::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TLEUmgebung);

}  // namespace

namespace kv::test {

std::filesystem::path LEDatenordner() { return g_programm.Datenordner(); }

TdbProject* LEAktLogbuch() { return Projecte().getAktProject(); }

std::filesystem::path LELogbuchDatei() { return g_programm.LogbuchDatei(); }

}  // namespace kv::test
