// Services of later parts behind the main window's menu commands, its minimise handling and its
// remote-maintenance watch. Each member names the part that fills it; an unset member does nothing
// (answers false or none), so the command leaves the window as it was.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

class TCustomForm;
class TComponent;
class TdbProject;


// The file name of the remote-maintenance program in the temporary folder.
inline constexpr const char16_t* kFernwartungProgramm = u"Korvane-FernWartung_v1005.exe";
