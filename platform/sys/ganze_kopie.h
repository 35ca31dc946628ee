// The copy of one file that the target's name receives only whole.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

// A copy made whole or not at all: the bytes of a small file go into an unnamed file in Dest's
// folder, which gets the name Dest (replacing a file of that name) only once every byte is written
// and the source's modification time is set on it; a failed or stopped copy leaves no file and an
// old Dest as it was. A large file, or any file where the file system has no unnamed files, is
// written as Dest + ".kvpart" and renamed. Source is read in blocks of Block bytes; Weiter (may be empty) is asked before the
// first block with 0 and after each block with the bytes copied so far, and false stops the
// copy. Called on the caller's thread.
enum TGanzeKopie { gkOk, gkQuelleFehlt, gkQuelleLeer, gkZielFehler, gkAbgebrochen };
TGanzeKopie CopyFileWhole(const String& Source, const String& Dest, Integer Block,
                          const std::function<bool(Int64 kopiert, Int64 groesse)>& Weiter);
