// The running program for the export's tests: the entry's start with the log list's and the
// export's modules, the country file of the source tree as the prefix tables, and the active
// logbook with a QSO table on it.
#pragma once

#include "platform/rtl/types.h"

#include <filesystem>
#include <map>
#include <string>

class TdbProject;

namespace kv::test {
TdbProject* ExportLogbuch();
// A folder of the test program's own, emptied at its end.
std::filesystem::path ExportOrdner();
// Pumps the message loop for ms milliseconds.
void ExportWarte(int ms);
// The bytes of a file.
std::string DateiBytes(const std::filesystem::path& p);
}  // namespace kv::test
