// The focus look of the older layout (InForm), the button panel of web pane 1 that follows the
// mouse, the completion of the e-mail look-up, and the pick lists of the ten list fields L1 to L10
// that their definitions keep.
#include "entry/window/logeingabe.h"
#include "entry/window/le_callbook_rolle.h"

#include "core/settings/setups.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/le_zusatz_intern.h"
#include "platform/vcl/messages.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_edit.h"

#include <vector>

void TLogEingabeAM::InForm(TWinControl* p, TWinControl* akt) {
    if (!p || (oSetups && Setups().KV7Fkt(eKV7FktNurNeuLayout))) return;
    LayoutObjekt().InForm(p, akt);
    if (p == panelbuttonskv4links && panelSchriftgroesse) LayoutObjekt().InForm(panelSchriftgroesse, akt);
    if (timerstart && timerstart->Tag() == 1 && LEControlKarte) LEControlKarte->EingabeFlagge();
}

namespace {

// Whether a screen position lies within a control's screen rectangle, edges included.
bool ImRechteck(TControl* c, const TPoint& p) {
    const TPoint o = c->ClientToScreen(TPoint{0, 0});
    return p.X >= o.X && p.X <= o.X + c->Width() && p.Y >= o.Y && p.Y <= o.Y + c->Height();
}

void WebKnoepfe(TLogEingabeAM& w, const TPoint& bildschirm) {
    if (!w.aktiv || !w.LEControlFAufteilung || !w.qkWebbrowHaupt1) return;
    if (!w.LEControlFAufteilung->In_aktiveModule(efWebBrowserHaupt1)) return;
    w.qkWebbrowHaupt1->Zeigepanelbuttonswebbrowser(ImRechteck(w.qkWebbrowHaupt1, bildschirm));
}

}  // namespace

void TLogEingabeAM::FormMouseMove(TObject*, TShiftState, Integer X, Integer Y) {
    WebKnoepfe(*this, ClientToScreen(TPoint{X, Y}));
}

void TLogEingabeAM::TimerMouseMoveTimer(TObject*) {
    if (closeverlangt) return;
    TPoint maus;
    if (GetCursorPos(maus)) WebKnoepfe(*this, maus);
}

void TLogEingabeAM::EMailAdresseErmittelt(TObject* seite, bool ok, const String& adresse) {
    if (seite) LECallbook().EMailInCallCloud(seite, ok, adresse);
    if (!ok || adresse.empty() || !oSetups || !Setups().getExtern()->Programme.NutzeTessaro) return;
    if (eemailadresse_) {
        eemailadresse_->SetText(adresse);
        eemailadresse_->SetVisible(true);
    }
    if (lemailadresse_) lemailadresse_->SetVisible(false);
}

void TLogEingabeAM::LadeZusatzlisten() {
    if (!oSetups) return;
    const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    for (size_t i = 0; i < 10; ++i)
        if (TqkEdit* e = Felder.eL[i]; e && z.L[i + 1].auto_) {
            // Each entry added goes to the top: the last one first keeps the stored order, so a
            // list read and written again stays as it was.
            std::vector<String> teile;
            String teil;
            for (Char ch : z.L[i + 1].Liste + u";") {
                if (ch != u';') {
                    teil += ch;
                } else if (!teil.empty()) {
                    teile.push_back(teil);
                    teil.clear();
                }
            }
            e->ClearAuswahl();
            for (auto it = teile.rbegin(); it != teile.rend(); ++it) e->AddAuswahl(*it);
        }
}

void TLogEingabeAM::SpeichereZusatzlisten() {
    if (!oSetups) return;
    ToSetupZusatzfelder z = *Setups().getZusatzfelder();
    for (size_t i = 0; i < 10; ++i)
        if (TqkEdit* e = Felder.eL[i]; e && z.L[i + 1].auto_) e->SaveAuswahlListe(true, z.L[i + 1].Liste);
    Setups().setZusatzfelder(std::move(z));
}

void TLogEingabeAM::MenuItemOptionenExternADIFClick(bool, Byte) {
    LEZusatzTrace(u"TLogEingabeAM.MenuItemOptionenExternADIFClick in", 1);
    LEZusatzTrace(u"TLogEingabeAM.MenuItemOptionenExternADIFClick out", 2);
}
