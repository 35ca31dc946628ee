// The modules of the foundation library: the dictionary and the program-wide service objects, and
// the hook members the library declares with their providers.
#pragma once

#include "foundation/modules.h"

TModulListe FoundationModule();
