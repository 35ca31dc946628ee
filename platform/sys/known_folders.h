// The user's known folders. Every folder text is absolute and ends with "/" (see paths.h).
#pragma once

#include "platform/rtl/types.h"

namespace kv::sys {

// The documents folder: XDG_DOCUMENTS_DIR of the user-dirs file in the configuration home
// (user-dirs.dirs), else $HOME/Documents.
String DocumentsFolder();
// The temporary folder: $TMPDIR when it is an absolute folder, else /tmp.
String TempFolder();
// The program's configuration folder: $XDG_CONFIG_HOME/korvane, else $HOME/.config/korvane.
String ConfigFolder();
// The program's data folder: $XDG_DATA_HOME/korvane, else $HOME/.local/share/korvane.
String DataFolder();
// The per-user runtime folder for locks: $XDG_RUNTIME_DIR/korvane, else /tmp/korvane-<uid>.
String RuntimeFolder();
// The folder of the running executable.
String ProgramFolder();
// The user's home folder ($HOME, else the password database).
String HomeFolder();

}  // namespace kv::sys
