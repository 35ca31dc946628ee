// Small commands of the start page and its tool bar (QSL print, calendar, the reduced cluster
// tile), the chat poll and the deferred refresh of the start page's right-hand panel.
#include "mainwin/window/haupt_befehle.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/chat_rolle.h"
#include "mainwin/window/startseite_rolle.h"
#include "ui/layout/label_rolle.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "platform/vcl/actnlist.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "storage/sqlite/sqlite_connections.h"

namespace {

// A missing driver list counts as closed connections, so the two timer handlers below need just
// this one test before they touch a table.
bool DatenbankenZu() { return !oSQLiteDriverListe || oSQLiteDriverListe->ConnectionsGeschlossen(); }

}  // namespace

// timertoolbar serves as a lock on the button: while it runs, a further click returns at once.
void TkvHauptWin::btnqsllabel_Click(TObject* Sender) {
    if (timertoolbar->Enabled()) return;
    // In the oldest look the tool bar's buttons form a group: the others are released.
    if (oSetups && Setups().AktFarbschema() == eFarbschemaKV2 && ToolBarHaupt_)
        for (Integer i = 0; i < ToolBarHaupt_->ControlCount(); ++i)
            if (auto* b = dynamic_cast<TSpeedButton*>(ToolBarHaupt_->Controls(i)); b && b != Sender) b->SetDown(false);
    // The lock must be on before ProcessMessages, which can deliver a second waiting click into
    // this same method.
    timertoolbar->SetEnabled(true);
    Application->ProcessMessages();
    // hideall_ can refuse; then the start screen is not hidden here and no module is shown.
    auto zeige = [this](enumHauptModul m) {
        if (!oKVModulHauptFkt || !hideall_(false, false)) return;
        VersteckeStartbildschirm();
        oKVModulHauptFkt->HauptFkt(m, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    };
    if (KV7Fkt(eKV7FktAllg)) {
        zeige(eHauptModul_QSLUebersicht);
        return;
    }
    switch (LabelDruck().AuswahlQSLArt()) {
    case 101: zeige(eHauptModul_Label); break;
    case 102: menueExtrasEQSLClick(nullptr); break;
    case 103: menueExtrasLotWClick(nullptr); break;
    default: break;  // cancelled
    }
}

// The sender decides. An unlisted one switches the calendar off; the button, a menu item, an
// action or an image toggles it while the start screen shows. A null sender, or one of these
// without the start screen, opens the calendar form and returns with no setting stored.
void TkvHauptWin::btnZeigeKalenderClick(TObject* Sender) {
    if (!oSetups) return;
    ToSetupWeitere w = *Setups().getWeitere();
    const bool eigenerAufruf = Sender == btnZeigeKalender || dynamic_cast<TMenuItem*>(Sender) ||
                               dynamic_cast<TAction*>(Sender) || dynamic_cast<TImage*>(Sender);
    if (Sender && !eigenerAufruf) {
        w.ZeigeKalender = false;
    } else if (felder_.startbildschirmsichtbar && Sender) {
        w.ZeigeKalender = !w.ZeigeKalender;
    } else {
        Startseite().ZeigeKalenderForm();
        return;
    }
    Setups().setWeitere(w);
    Setups().IncSetupID();
    AnpassungStartBildschirm(true);
    if (KV7Fkt(eKV7FktAllg) && Setups().AktFarbschema() == eFarbschemaKV2) FormResize();
}

// The ordinary click runs first, and only then is the cluster module looked up and reduced; if it
// is not found, the ordinary click is all that happens.
void TkvHauptWin::MenueDXClusterClickKlein(TObject* Sender) {
    MenueDXClusterClick(Sender);
    if (!oKVModulHauptFkt) return;
    if (auto* c = oKVModulHauptFkt->ModulAls<TKVModulClusterBasis>(eHauptModul_Cluster)) c->Teilbild();
}

void TkvHauptWin::TimerChatTimer(TObject*) {
    if (!KV7Fkt(eKV7FktAllg) || !oSetups || !Setups().getWeitere()->chat_LEChatAuto || DatenbankenZu()) return;
    // The poll also pauses while work is going on in the LE main tab. The timer stays on, so the
    // next tick tests all conditions again.
    if (oKVModulHauptFkt && oKVModulHauptFkt->ArbeitAufHaupttab(eHauptModul_LE)) return;
    Trace(u"TkvHauptWin.TimerChatTimer in", 11);
    try {
        Chat().ChatEmpfangen();
    } catch (...) {
        // A failed poll is retried at the next tick.
        ProtokolliereAusnahme(u"TkvHauptWin.TimerChatTimer");
    }
    Trace(u"TkvHauptWin.TimerChatTimer out", 12);
}

void TkvHauptWin::TimerAktualisiereRechtsTimer(TObject*) {
    // While the tables are shut (restore, synchronisation) the refresh waits for them.
    if (DatenbankenZu()) return;
    // From here on the timer is one-shot. The return above leaves it running and so tries again at
    // the next tick, while the return below ends the request for good.
    TimerAktualisiereRechts->SetEnabled(false);
    if (felder_.closeverlangt || !oKVModulHauptFkt || !oKVModulHauptFkt->tsSucheAlleEinstellungen) return;
    Trace(u"TkvHauptWin.TimerAktualisiereRechtsTimer in", 11);
    AktualisiereRechts();
    Trace(u"TkvHauptWin.TimerAktualisiereRechtsTimer out", 12);
}
