// What the standard dialogs need of later layers: the older window look of the layout engine, the
// CW keyer, the settings pages that the privacy window opens, the open tables of the active
// logbook (the call book's e-mail look-up and call cloud: callbook_rolle.h; the mail dispatch:
// internet_rolle.h). The later layers fill the hooks at start; until then the safe defaults answer
// (no look, no keyer, no settings page, no tables to close).
// call-book look-up of an e-mail address and the call-cloud queue, the settings
// look-up, nothing sent, no settings page, no tables to close, no mail).
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <functional>

class TqkForm;
class TWinControl;

struct TDialogeDienste {
    // ToLayoutBasis.FormKv4(form, autosize, mitscaleall, none): the older window look.
    std::function<void(TqkForm* f, bool autosize, bool mitscaleall)> FormKv4;



};

TDialogeDienste& DialogeDienste();
