// A file only its owner may read: for files that carry a password (the upload file of a
// confirmation service). Beside TFileBaseSS.
#pragma once

#include "platform/rtl/types.h"

#include <string_view>

// Writes the bytes as the whole file with the rights of its owner alone (read and write), also
// over an existing file: written beside it with those rights and moved over it, so the file is
// replaced only when it was written whole and is never readable by others in between. Raises
// EFCreateError or EWriteError (the old file stays). Any thread.
void SchreibeNurFuerEigentuemer(const String& datei, std::string_view bytes);
