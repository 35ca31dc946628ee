// The modules of the log export's library: the training-log print as the entry's log pane and the
// log list reach it.
#pragma once

#include "foundation/modules.h"

TModulListe ExchangeExportModule();
