// The entry window as its right-hand panel sees it: the panel reads the window's state and reaches
// its panes, devices and layout through this view, which the entry module hands to the panel.
#include "entry/window/logeingabe.h"

#include "mainwin/window/program_messages.h"
#include "platform/vcl/forms.h"

namespace {

// An adapter with no state but a reference to the window: each answer is read from the window at
// the moment of the call, so nothing here can go stale. Panes and controls that don't exist are
// answered with a neutral value, or the call is dropped, which spares the panel such checks.
class TLERechtsFenster : public ILogEingabeRechts {
public:
    explicit TLERechtsFenster(TLogEingabeAM& w) : w_(w) {}

    bool nuroben() override { return w_.nuroben; }
    enumShowLogWas eShowLogWas() override { return w_.eShowLogWas; }
    enumLELayoutMode aktlbmode() override { return w_.aktlbmode; }
    TdbProject* aktdbProjectLE() override { return w_.aktdbProjectLE(); }
    void AktualisiereEingabeVonRechts(Byte stufe) override { w_.AktualisiereEingabeVonRechts(stufe); }
    // The click handler is called directly with no sender, so it must not depend on one when it is
    // reached from the panel.
    void menSchalterausblendenClick() override { w_.menSchalterausblendenClick(nullptr); }
    void menSchaltereinblendenClick() override { w_.menSchaltereinblendenClick(nullptr); }
    void menLayoutumschaltung(enumLELayoutMode m) override {
        // Translates the panel's layout mode into the window's own constants. Anything other than
        // paper or XPress ends up as the standard layout.
        w_.LayoutUmschaltung(m == eLELayoutPapier   ? TLogEingabeAM::eLBPapier
                             : m == eLELayoutXPress ? TLogEingabeAM::eLBXPress
                                                    : TLogEingabeAM::eLBStd);
    }
    // Posted, not sent: the call returns at once and the help is handled later from the message
    // loop, after the panel's own click handling has finished.
    void btnLEHilfeClick() override { PostMessage(w_.Handle(), WMLEHilfe, 0, 0); }
    // The four switches share geraet and differ only in the number. The numbers 1 to 4 are the
    // ones DoNebenFkt passes to GeraetEin, so both places must stay in step.
    void CATAnAus() override { geraet(1); }
    void KeyerEinAus() override { geraet(2); }
    void RotorEinAus() override { geraet(3); }
    void GPSEinAus() override { geraet(4); }
    void AktualisiereCWKeyer() override { w_.AktualisiereCWKeyer(); }

    bool HatFAufteilung() override { return aufteilung() != nullptr; }
    // efNone is the answer when the window has no pane division; HatFAufteilung lets the panel ask
    // for that case beforehand.
    enumLEFenster Get_aktiveModule(enumLEFensterPos pos) override {
        return aufteilung() ? aufteilung()->PaneAn(pos) : efNone;
    }
    bool In_aktiveModule(enumLEFenster f) override { return aufteilung() && aufteilung()->In_aktiveModule(f); }
    void SetFenster(enumLEFensterPos pos, enumLEFenster f) override {
        if (aufteilung()) aufteilung()->SetFenster(pos, f);
    }
    void SchliesseTeilFenster(enumLEFenster f) override {
        if (aufteilung()) aufteilung()->SchliesseTeilFenster(f);
    }
    // A button that was not built counts as not pressed, here and in the two queries below.
    bool ClusterKleinDown() override { return w_.btnLEClusterklein && w_.btnLEClusterklein->Down(); }
    bool KarteKleinDown() override { return w_.btnLEKarteKlein && w_.btnLEKarteKlein->Down(); }
    bool SatKleinDown() override { return w_.btnLESatKlein && w_.btnLESatKlein->Down(); }
    bool KarteExternVorhanden() override { return w_.LEControlKarte && w_.LEControlKarte->ExternVorhanden(); }
    bool WebbrowExternSichtbar() override { return false; }  // the web panes' window is not part of this window

    void setOptionenleiste(bool zeigen) override {
        if (w_.LEControlLayout) w_.LEControlLayout->setOptionenleiste(zeigen);
    }
    enumLEFelderLayout LEFelderLayout() override {
        // Without a layout control the Max value is returned, so a caller must not use the result
        // as a real layout unchecked.
        return w_.LEControlLayout ? w_.LEControlLayout->LEFelderLayout() : eLEFelderLayoutMax;
    }
    void ZeigeLogVorgabe(const String& seite) override {
        if (w_.LEControlExtern) w_.LEControlExtern->ZeigeLogVorgabe(seite);
    }

    // Heights fall back to 0 and the colours below to clNone when the control is missing.
    Integer HoeheObenOuter() override { return w_.paneleditor ? w_.paneleditor->Height() : 0; }
    Integer HoeheUntenAlle() override { return w_.paneluntenalle ? w_.paneluntenalle->Height() : 0; }
    TColor FarbeEditor() override { return w_.paneleditor ? w_.paneleditor->Color() : clNone; }
    TColor FarbeButtons() override { return w_.panelbuttons ? w_.panelbuttons->Color() : clNone; }
    TColor FarbeMitteDaten() override { return FarbeEditor(); }
    TColor FarbeCall() override { return w_.Felder.ecall ? w_.Felder.ecall->Color() : clNone; }
    TColor FarbeDatum() override { return w_.Felder.eDate ? w_.Felder.eDate->Color() : clNone; }

private:
    // Hands out a plain pointer that the window still owns. It is fetched anew for each call and
    // should not be kept, since the window may replace or drop the division.
    TLEAufteilung* aufteilung() { return w_.LEControlFAufteilung.get(); }
    // This toggles the device, whereas the start request in DoNebenFkt only switches it on.
    void geraet(Byte g) {
        if (w_.LEControlCat) w_.LEControlCat->GeraetUmschalten(g);
    }
    TLogEingabeAM& w_;
};

}  // namespace

// The caller owns the returned view, but the view only refers to the window, so it must be
// destroyed before the window or at least not be used after it.
std::unique_ptr<ILogEingabeRechts> ErstelleLERechtsFenster(TLogEingabeAM& w) { return std::make_unique<TLERechtsFenster>(w); }
