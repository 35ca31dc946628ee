// The module of the data lists: every record list gets its data-list display from here.
#pragma once

#include "foundation/modules.h"

TModulListe UiListsModule();
