// The module of the program settings dialog: the facade's controller makers of the dialog, and
// the settings as the privacy dialog and the right-hand device panels reach them.
#pragma once

#include "foundation/modules.h"

TModulListe SettingsDialogModule();
