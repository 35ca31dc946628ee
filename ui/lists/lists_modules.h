// The module of the data lists: the display controllers and selection marks the record lists get.
#pragma once

#include "foundation/modules.h"

TModulListe UiListsModule();
