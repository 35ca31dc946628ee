#pragma once

#include "foundation/modules.h"

// The modules of the QSO entry layout: the layout object of every entry window.
TModulListe EntryLayoutModule();
