// The module of the QSO entry window: the entry module object and the hook members the library
// declares for later parts.
#pragma once

#include "foundation/modules.h"

TModulListe EntryWindowModule();

class TCustomForm;
class TLogEingabeAM;
// The entry window behind a form: the window itself, or the main window while the entry is on its tab.
TLogEingabeAM* LEVonForm(TCustomForm* f);
