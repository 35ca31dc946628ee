// The module of the widget library: the scaling object, the drawing helpers and picture sets with
// what the core and the lower layers ask of them; and the hook members the library declares.
#pragma once

#include "foundation/modules.h"

TModulListe UiWidgetsModule();
