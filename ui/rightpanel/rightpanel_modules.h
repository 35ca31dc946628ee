// The module of the right-hand panels: the base form's panel factory; and the hook members the
// library declares for later parts.
#pragma once

#include "foundation/modules.h"

TModulListe UiRightpanelModule();
