// The module of the entry settings: the log defaults table's layout object and the band list
// object; it hands the table to the entry functions' special presets.
#pragma once

#include "foundation/modules.h"

TModulListe EntrySettingsModule();
