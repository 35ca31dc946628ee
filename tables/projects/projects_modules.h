// The module of the logbook list: the project list object and what the lower layers reach of it
// (the active logbook, the take-over table, the table corrections, the QSL route); and the hook
// members this library declares.
#pragma once

#include "foundation/modules.h"

TModulListe TablesProjectsModule();
