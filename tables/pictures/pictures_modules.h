// The module of the picture, flag, label-format, country-information and symbol tables and of the
// QSL suggestion list, with the settings they read; and the hook members this library declares.
#pragma once

#include "foundation/modules.h"

TModulListe TablesPicturesModule();
