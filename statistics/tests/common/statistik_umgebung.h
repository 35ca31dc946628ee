// The running program for the statistics tests: the main window's test program with the counter
// module, the country file of the source tree as the prefix tables, and the active logbook.
#pragma once

class TdbProject;

namespace kv::test {
TdbProject* StatistikLogbuch();
}  // namespace kv::test
