// The modules of the band, mode and locator tables and of the device protocol object, with what
// the lower layers ask of them; and the hook members this library declares.
#pragma once

#include "foundation/modules.h"

TModulListe TablesRefModule();
