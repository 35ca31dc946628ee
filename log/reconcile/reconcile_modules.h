// The module of the reconciliation: its main-window module, registered with the module dispatcher
// at the program's start and removed at its end.
#pragma once

#include "foundation/modules.h"

TModulListe LogReconcileModule();
