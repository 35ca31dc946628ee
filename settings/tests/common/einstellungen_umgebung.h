// The running program for the settings dialog tests: the start of the main window's and the
// entry's modules with the dialog's module, on a private data folder.
#pragma once

namespace kv::test {
// Runs the message loop for ms milliseconds.
void WarteEinstellungen(int ms);
}  // namespace kv::test
