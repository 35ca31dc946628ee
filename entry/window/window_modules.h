// The module of the QSO entry window: the entry module object and the hook members the library
// declares for later parts.
#pragma once

#include "foundation/modules.h"

TModulListe EntryWindowModule();
