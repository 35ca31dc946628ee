// Stock texts of the window layer (button and dialog captions) are written in German and pass
// through a translation hook the program sets at start; without one they are shown as written.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

namespace kv {

using TVclTranslator = std::function<String(const String&)>;

// Sets the hook; an empty one restores the identity.
void SetVclTranslator(TVclTranslator t);
// The text as the hook gives it back.
String VclText(const String& s);

}  // namespace kv
