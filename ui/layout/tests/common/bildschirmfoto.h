// A shown window saved as <name>.png into the folder that KORVANE_SCREENS names (nothing without it),
// after its pending paints.
#pragma once

#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"

#include <string>

inline void Bildschirmfoto(TCustomForm* f, const std::string& name) {
    Application->ProcessMessages();
    SaveFormScreenshot(f, Utf8ToString(name));
}
