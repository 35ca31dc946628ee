// The module of the award filter functions: the global TDipFilterFkt, the working list read at
// the data step, and the roles of the award lists and the filter entry dialog.
#pragma once

#include "foundation/modules.h"

TModulListe AwardsManageModule();
