// The module of the main window: the module dispatcher and the preloads, and the hook members of
// the main window that later parts fill.
#pragma once

#include "foundation/modules.h"

TModulListe MainwinWindowModule();
