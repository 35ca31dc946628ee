// The running program for the rule engine's tests: the entry's start with the award tables, the
// country file of the source tree as the prefix tables, and the active logbook.
#pragma once

class TdbProject;

namespace kv::test {
TdbProject* EngineLogbuch();
}  // namespace kv::test
