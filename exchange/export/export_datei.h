// Saving an export file: its lines in the 8-bit code page, each ended by CR LF, written whole or
// not at all.
#pragma once

#include "platform/rtl/types.h"

class TStrings;

// Saves the lines; with nurEigentuemer (a file that holds a password) only its owner may read it.
// Raises EFCreateError or EWriteError when the file cannot be written (an existing file then
// stays as it was). UI thread (the writer's run).
void SpeichereExportDatei(const TStrings& zeilen, const String& datei, bool nurEigentuemer);
