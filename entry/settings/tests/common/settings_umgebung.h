// The running program for the entry-settings tests: the entry's start with the entry functions'
// and the entry settings' modules, and the active logbook.
#pragma once

class TdbProject;

namespace kv::test {
TdbProject* SettingsLogbuch();
// Runs the message loop for ms milliseconds.
void Warte(int ms);
}  // namespace kv::test
