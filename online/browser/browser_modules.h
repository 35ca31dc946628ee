// The browser panel's module: the program's web panes and the right-hand panels' pages get their
// browser panels from it.
#pragma once

#include "foundation/modules.h"

TModulListe OnlineBrowserModule();
