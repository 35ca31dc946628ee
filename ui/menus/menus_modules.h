// The module of the standard dialogs: the message hooks of the lower layers, the progress windows
// and the tool facade; and the hook members the library declares for later parts.
#pragma once

#include "foundation/modules.h"

TModulListe UiMenusModule();
