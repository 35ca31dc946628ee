// The running program for the entry-function tests: the entry's start with the entry functions'
// module, the country file of the source tree as the prefix tables, and the active logbook.
#pragma once

#include <filesystem>

class TdbProject;

namespace kv::test {
TdbProject* PanesLogbuch();
std::filesystem::path PanesLogbuchDatei();
}  // namespace kv::test
