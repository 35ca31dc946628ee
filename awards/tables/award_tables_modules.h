// The module of the award filter, rule and catalogue tables.
#pragma once

#include "foundation/modules.h"

TModulListe AwardsTablesModule();
