// The module that gives the QSO field access the call-list fields, the call notes and the US
// county names.
#pragma once

#include "foundation/modules.h"

TModulListe TablesColumnsModule();
