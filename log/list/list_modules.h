// The module of the log list: it gives the entry's log pane its QSO list controller and takes
// the log list's roles and hooks of the lower layers.
#pragma once

#include "foundation/modules.h"

TModulListe LogListModule();
