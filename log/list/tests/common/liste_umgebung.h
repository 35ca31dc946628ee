// The running program for the log list's tests: the entry's start with the log list's module, the
// country file of the source tree as the prefix tables, and the active logbook.
#pragma once

class TdbProject;

namespace kv::test {
TdbProject* ListeLogbuch();
// Pumps the message loop for ms milliseconds.
void ListeWarte(int ms);
}  // namespace kv::test
