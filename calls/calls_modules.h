// The modules of the call-sign databases and look-ups.
#pragma once

#include "foundation/modules.h"

TModulListe CallsModule();
