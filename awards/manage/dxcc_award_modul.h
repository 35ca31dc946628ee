// The module of the DXCC award functions ("awards.manage.dxcc"): the award function object, the
// print function object, the complete close of the active logbook's award table at the program's
// end and the award table's part in deleting a logbook, in the log import and in the cluster's alarm.
#pragma once

#include "foundation/modules.h"

TModul DXCCAwardModul();
