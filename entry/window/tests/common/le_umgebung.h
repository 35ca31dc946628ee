// The running program for the entry tests: a private home and program folder, the module lists of
// every library the entry links (the entry's own included), started once per test program, and the
// data side opened as the start opens it (data folder, databases, settings, the active logbook).
#pragma once

#include "platform/rtl/types.h"

#include <filesystem>

class TdbProject;

namespace kv::test {
// The data folder of the run (below the private home).
std::filesystem::path LEDatenordner();
// The active logbook, and the SQLite file that holds its QSOs.
TdbProject* LEAktLogbuch();
std::filesystem::path LELogbuchDatei();
}  // namespace kv::test
