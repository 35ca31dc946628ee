// The running program for the log check's tests: the entry's start with the entry settings', the log
// list's and the log check's modules, the country file of the source tree as the prefix tables, and the active logbook.
#pragma once

class TdbProject;

namespace kv::test {
TdbProject* CheckLogbuch();
// Pumps the message loop for ms milliseconds.
void CheckWarte(int ms);
}  // namespace kv::test
