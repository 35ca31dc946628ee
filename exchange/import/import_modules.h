// The modules of the log import.
#pragma once

#include "foundation/modules.h"

TModulListe ExchangeImportModule();
