// The module of the QSO selection for label printing: the saved selection values table, the
// criteria and the column setup of the selection lists.
#pragma once

#include "foundation/modules.h"

TModul AuswahlQSOModul();
