// The module of the entry functions: the program-wide function object TLogeingamFkt, which fills
// the entry window's hooks for the values of a call and its post-processing.
#pragma once

#include "foundation/modules.h"

TModulListe EntryPanesModule();
