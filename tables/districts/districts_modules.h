// The module of the district, island, US area and QSL manager tables, with the settings they
// read; and the hook members this library declares.
#pragma once

#include "foundation/modules.h"

TModulListe TablesDistrictsModule();
