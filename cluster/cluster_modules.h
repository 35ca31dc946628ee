// The modules of the DX cluster engine.
#pragma once

#include "foundation/modules.h"

TModulListe ClusterModule();
