// The folder of the program's own files (the program folder): the data installed beside the
// program (<prefix>/bin/korvane with <prefix>/share/korvane/), or the build's data folder for a
// program of the build tree. Never the current folder of the process.
#pragma once

#include "platform/rtl/types.h"

// The marker the build and the install put into the program folder; a folder without it is not
// one (a copy of the program that lacks its files).
inline constexpr const char16_t* kProgrammMarker = u"kvprogramm.dat";

// The program folder of the running program, ending with "/"; empty when its files are missing.
String SucheProgrammOrdner();

namespace kv::detail {
// The rule behind SucheProgrammOrdner, for a program in exeOrdner: exeOrdner + installiert (a
// relative path) when that folder holds the marker; otherwise, when exeOrdner lies inside
// bauOrdner, bauDaten when it holds the marker; otherwise empty. The answer ends with "/".
String ProgrammOrdnerFuer(const String& exeOrdner, const String& installiert, const String& bauOrdner,
                          const String& bauDaten);
}  // namespace kv::detail
