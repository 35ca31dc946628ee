// The module of the reference-table windows: the prefix choice, the QSL manager list and its entry
// dialog, which the reference tables reach through their hooks.
#pragma once

#include "foundation/modules.h"

TModulListe UiReftablesModule();
