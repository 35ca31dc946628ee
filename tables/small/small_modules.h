// The module of the small tables (saved selections, statistics counters, import settings); and
// the hook members this library declares.
#pragma once

#include "foundation/modules.h"

TModulListe TablesSmallModule();
