// The module of the call-list layout.
#pragma once

#include "foundation/modules.h"

TModulListe TablesCallsModule();
