// The module of the layout engine: the layout object with what the lower layers ask of it, and the
// style of the colour scheme once the settings are read; and the hook members the library declares.
#pragma once

#include "foundation/modules.h"

TModulListe UiLayoutModule();
