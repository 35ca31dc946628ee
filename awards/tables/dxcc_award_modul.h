// The module of the DXCC award table's layout object ("awards.tables.dxcc").
#pragma once

#include "foundation/modules.h"

TModul DXCCAwardTabellenModul();
