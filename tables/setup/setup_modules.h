// The module of the setup tables: their layout, the settings store's way to them and the settings
// they read; and the hook members this library declares.
#pragma once

#include "foundation/modules.h"

TModulListe TablesSetupModule();
