// The call book (call-sign databases) as the standard dialogs and the main window reach it: the
// look-up of a call's e-mail address on a call-book page, the call cloud that collects what the
// look-ups found, and the call-cloud worker's hand-over and stop. Its provider registers it at start
// (foundation/rollen.h); until then the null object looks nothing up, sends nothing and has no
// worker.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <functional>

class TWinControl;

// The end of an e-mail look-up: sender (the look-up's browser, or none), found, the address.
using TEMailAdresseFertig = std::function<void(TObject* sender, bool ok, const String& adresse)>;

class ICallbook {
public:
    virtual ~ICallbook() = default;
    // TWebCallFkt.ErmittleEMailAdresse: registers the look-up of the call's e-mail address on a
    // call-book page; the service drives its hidden browser (hosted on `platz`) and calls `fertig` on
    // the UI thread when the page was read. UI thread.
    virtual void ErmittleEMailAdresse(const String& call, TWinControl* platz, TEMailAdresseFertig fertig) = 0;
    // TdbwebQRZcom.EMailAdresseInCallCloudSenden: hands the call, the call-book site's source tag
    // and the address to the call-cloud queue. UI thread.
    virtual void EMailAdresseInCallCloud(const String& call, const String& adresse) = 0;
    // Ends the call-cloud worker thread (cancel, then join) at the program's stop. UI thread.
    virtual void CallCloudThreadBeenden() = 0;
    // TAllExternFkt.CallCloud_WarteSchlangeAnThread: the handshake of the call-cloud worker; true
    // hands the waiting request to the thread. UI thread (the main window's answer to the worker's
    // synchronous message).
    virtual bool CallCloudAnThread() = 0;
};

// Until the call book registers: no look-up (`fertig` is never called), nothing sent, no worker. A
// provider that does not yet offer every operation derives from it. Threads as in ICallbook.
class TCallbookNull : public ICallbook {
public:
    void ErmittleEMailAdresse(const String&, TWinControl*, TEMailAdresseFertig) override {}
    void EMailAdresseInCallCloud(const String&, const String&) override {}
    void CallCloudThreadBeenden() override {}
    bool CallCloudAnThread() override { return false; }
};

TRolle<ICallbook>& CallbookRolle();
ICallbook& Callbook();
