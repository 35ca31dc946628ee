// The modules of the program core: the program folder, the settings object with what the lower
// layers read of it, and the main-window facade; and the hook members the library declares with
// their providers.
#pragma once

#include "foundation/modules.h"

TModulListe CoreModule();
