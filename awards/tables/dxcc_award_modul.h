// The module of the DXCC award table's layout object ("awards.dxcctabelle").
#pragma once

#include "foundation/modules.h"

TModul DXCCAwardTabellenModul();
