// What the standard dialogs need of later layers: the older window look of the layout engine, the
// call-book look-up of an e-mail address and the call-cloud queue, the settings
// pages that the privacy window opens, the open tables of the active logbook, the mail dispatch.
// The later layers fill the hooks at start; until then the safe defaults answer (no look, no
// look-up, nothing sent, no settings page, no tables to close, no mail).
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <functional>

class TqkForm;
class TWinControl;

// The end of an e-mail look-up: sender (the look-up's browser, or none), found, the address.
using TEMailAdresseFertig = std::function<void(TObject* sender, bool ok, const String& adresse)>;

struct TDialogeDienste {
    // ToLayoutBasis.FormKv4(form, autosize, mitscaleall, none): the older window look.
    std::function<void(TqkForm* f, bool autosize, bool mitscaleall)> FormKv4;

    // TWebCallFkt.ErmittleEMailAdresse: registers the look-up of the call's e-mail address on a
    // call-book page; the service drives its hidden browser (hosted on `platz`) and calls `fertig`
    // when the page was read.
    std::function<void(const String& call, TWinControl* platz, TEMailAdresseFertig fertig)> ErmittleEMailAdresse;
    // TdbwebQRZcom.EMailAdresseInCallCloudSenden: hands the call, the call-book site's source tag
    // and the address to the call-cloud queue.
    std::function<void(const String& call, const String& adresse)> EMailAdresseInCallCloud;

    // The settings of the external web call-book databases, and the program settings at their GPS
    // page (page 4); both modal.
    std::function<void()> EinstellungLEWeb;
    std::function<void()> EinstellungGPS;

    // The QSO and statistics tables of the active logbook (ToDatQSO, ToDatStatistik): closed
    // while the logbook choice makes another logbook the active one, opened again afterwards.
    std::function<void()> LogbuchTabellenSchliessen;
    std::function<void()> LogbuchTabellenOeffnen;

    // TWebSS.SendMail: a mail with subject, text, recipient name and address and one attachment
    // (file and its display name) handed to the user's mail program; the memo dialog passes no
    // sender and shows the mail program's dialog.
    std::function<bool(const String& betreff, const String& text, const String& anName, const String& anAdresse,
                       const String& anhang, const String& anhangName, bool ordneroffen, bool textkopie)>
        SendMail;
};

TDialogeDienste& DialogeDienste();
