// The running program for the entry layout tests: the entry's program (private home, data folder,
// the active logbook) with the layout module started as the real start starts it.
#pragma once

class TdbProject;

namespace kv::test {
TdbProject* LayoutLogbuch();
}  // namespace kv::test
