// The module of the prefix object and its stored layout, with what the string service and the
// settings store ask of it; and the hook members this library declares.
#pragma once

#include "foundation/modules.h"

TModulListe TablesPrefixModule();
