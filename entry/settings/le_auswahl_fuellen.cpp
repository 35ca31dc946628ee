/*
 * Connects the entry window with the pickers by filling hook tables, so the window can call them
 * without knowing their classes. The mode and band hooks open a picker as a modal dialog and
 * return the chosen text, empty for no choice. The panel hook builds a picker inside a host panel
 * and hands back an object that the caller owns. LeereLEAuswahl takes away the hooks filled here.
 */
#include "entry/settings/le_auswahl_fuellen.h"

#include "entry/panes/le_control_extern.h"
#include "entry/settings/auswahl_picker.h"
#include "entry/settings/weitere_daten.h"
#include "entry/window/le_auswahl.h"
#include "entry/window/logeingabe.h"

namespace {

// The screen position below a control (the picker's top left).
TPoint Unter(TControl* c) {
    // Without a control to stand below, the picker gets a fixed screen position.
    if (!c) return TPoint{100, 100};
    return c->ClientToScreen(TPoint{0, c->Height()});
}

// A picker on its sliding panel: the band or mode picker's controller.
template <class TCtrl>
class TAuswahlPanel : public ILEAuswahlPanel {
public:
    TAuswahlPanel(TLogEingabeAM* owner, TPanel* host, std::function<void()> uebernahme) {
        // Has to come first: it gives the controller its owner and host panel before the form is
        // built.
        ctrl_.InitDirekt(owner, 0, 0, host);
        ctrl_.ErstelleForm([u = std::move(uebernahme)](TObject*) {
            if (u) u();
        });
    }
    void Zeige(TObject* fuer) override { ctrl_.showform(fuer); }
    void NachZeigen() override { ctrl_.aftershowform(); }
    String Ergebnis() const override { return ctrl_.GetErgebnis(); }

private:
    TCtrl ctrl_;
};
using TModePanel = TAuswahlPanel<TauswahlmodeCtrl>;
using TBandPanel = TAuswahlPanel<TauswahlbandCtrl>;

}  // namespace

void FuelleLEAuswahl() {
    TLEAuswahlHooks& a = LEAuswahlHooks();
    a.ModeAuswahl = [](TLogEingabeAM* owner, TControl* unter) {
        const TPoint p = Unter(unter);
        // The controller lives only for this call; its destructor destroys the form.
        TauswahlmodeCtrl c;
        c.InitDirekt(owner, p.X, p.Y, nullptr);
        return c.execute() ? c.AuswahlMode : String();
    };
    a.BandAuswahl = [](TLogEingabeAM* owner, TControl* unter) {
        const TPoint p = Unter(unter);
        TauswahlbandCtrl c;
        c.InitDirekt(owner, p.X, p.Y, nullptr);
        return c.execute();
    };
    LEAuswahlPanelHooks().Erstelle = [](TLogEingabeAM* owner, enumLEAuswahlArt art, TPanel* host,
                                        std::function<void()> uebernahme) -> std::unique_ptr<ILEAuswahlPanel> {
        // Any kind other than the band gets the mode picker.
        if (art == eLEAuswahlBand) return std::make_unique<TBandPanel>(owner, host, std::move(uebernahme));
        return std::make_unique<TModePanel>(owner, host, std::move(uebernahme));
    };
    WeitereDatenHooks().CallListe = [](TLogEingabeAM* owner) {
        if (owner) owner->btnCallListeClick(nullptr);
    };
}

void LeereLEAuswahl() {
    LEAuswahlHooks().ModeAuswahl = nullptr;
    LEAuswahlHooks().BandAuswahl = nullptr;
    LEAuswahlPanelHooks().Erstelle = nullptr;
    WeitereDatenHooks().CallListe = nullptr;
}
