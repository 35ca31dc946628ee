// The module of the statistics counters: the program-wide ToStatistiken and the counter services
// that the entry, the log list, the import and the cluster reach through their roles.
#pragma once

#include "foundation/modules.h"

TModulListe StatisticsModule();
