// The module of the data lists: the display controllers and selection marks every record list
// gets from here, and the hooks the list controllers declare.
#pragma once

#include "foundation/modules.h"

TModulListe UiListsModule();
