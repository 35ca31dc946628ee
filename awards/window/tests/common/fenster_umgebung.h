// The running program for the award window's tests: the entry's start with the award tables and
// functions, the data lists and the reference windows, and its active logbook.
#pragma once

class TdbProject;

namespace kv::test {
TdbProject* DiplomLogbuch();
// Pumps the message loop for ms milliseconds.
void DiplomWarte(int ms);
}  // namespace kv::test
