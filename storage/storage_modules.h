// The modules of the table storage engine: the indexed-file branch, the SQLite connection list and
// the logbook layout, and the hook members the library declares with their providers.
#pragma once

#include "foundation/modules.h"

TModulListe StorageModule();
