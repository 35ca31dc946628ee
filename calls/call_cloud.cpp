#include "calls/call_cloud.h"

#include "calls/web_bnetza.h"
#include "calls/web_qrz.h"
#include "foundation/lifetime.h"
#include "online/web/web_ss.h"

TAllExternFkt* oAllExternFkt = nullptr;

TAllExternFkt& AllExternFkt() { return Gestartet(oAllExternFkt, "TAllExternFkt"); }

void TAllExternFkt::CallCloud_CallSenden(const String&, const String&, const String&, const String&, const String&,
                                         const String&, const String&, const String&, const String& vonwo,
                                         const String&, const String&, const String&, const String&, const String&) {
    if (anhalten) return;
    if (vonwo != TdbwebQRZcom::Quelle() && vonwo != u"Bundesnetzagentur:") return;
    WebSpur(u"TAllExternFkt.CallCloud_CallSenden in", 1);
    WebSpur(u"TAllExternFkt.CallCloud_CallSenden out", 2);
}

bool TAllExternFkt::CallCloud_WarteSchlangeAnThread() const {
    // Nothing is ever queued: a worker that asked would get no work.
    return false;
}

void TAllExternFkt::CallCloud_ThreadBeenden() {
    // No worker is ever started here; there is nothing to end.
    CallCloud_LEThreadangefordert = false;
}

void TAllExternFkt::StopAktionen() {
    anhalten = true;
    CallCloud_EntferneWarteSchlange();
}
