// The modules of the web layer: the program-wide web object.
#pragma once

#include "foundation/modules.h"

TModulListe OnlineWebModule();
