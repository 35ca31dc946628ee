/*
 * Runs the activity map in the cluster pane: creates its engine, picks the extent and shading for
 * the chosen mode, colours and draws it. A change of mode, a resize or a timer call ends in
 * updateLEKarteCluster, which sets the extent and then calls zeichneLEKarteCluster.
 * Clusterkartemodus, the engine and the panel are shared by these steps, and without an engine
 * nothing is drawn.
 */
#include "entry/panes/cluster_karte.h"

#include "core/settings/setups.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/le_cluster_rolle.h"
#include "entry/panes/le_intern.h"
#include "entry/panes/le_karte.h"
#include "entry/panes/le_karten_rolle.h"
#include "entry/window/logeingabe.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_basis.h"

#include <algorithm>
#include <array>

using kv::detail::LETrace;

namespace {

// Mode 15 shows the 6000 km extent as mode 14 does.
constexpr std::array<TLEClusterKartenModus, 6> kModi{{
    {0, 1, 32},     // 10 world
    {3000, 2, 32},  // 11
    {1000, 3, 4},   // 12
    {500, 3, 4},    // 13
    {6000, 2, 32},  // 14
    {6000, 2, 32},  // 15
}};

enumFarbschema Schema() { return LayoutObjekt().Farbschema(); }

}  // namespace

// The mode less 10 is the table index, so 12 gives entry 2 with 1000 km. Other modes give nullptr,
// which callers must handle.
const TLEClusterKartenModus* LEClusterKartenModus(Integer modus) {
    return modus >= 10 && modus <= 15 ? &kModi[static_cast<size_t>(modus - 10)] : nullptr;
}

void TLEControlKarte::ClusterAktivitaet() {
    if (!LEKarteCluster) return;
    const TLEClusterKartenModus* m = LEClusterKartenModus(Clusterkartemodus);
    LEClusterDienste().AktivitaetErstellen(*LEKarteCluster, m ? m->ebene : 0);
}

// Only the first call builds the map. Later calls refresh the existing one, restart the timer and
// ignore the panel passed in.
void TLEControlKarte::createLEKarteCluster(TWinControl* apanel) {
    if (!LEOwner || !TimerLocanzeige) return;
    if (LEKarteCluster) {
        Timerloganzeigetimer(0);
        TimerLocanzeige->SetEnabled(true);
        return;
    }
    Clusterkartemodus = 10;
    panelKarteCluster = apanel;
    LEKarteCluster = LEKarten().ErzeugeClusterKarte(LEOwner, apanel);
    if (!LEKarteCluster) return;
    LEKarteCluster->setkeineInterpolation();
    LEKarteCluster->setStopZeichnen(false);
    LEKarteCluster->SetDarstellungsart(0);
    LEKarteCluster->initZeichnung(btnlocatorclusterchecked, btnorteclusterchecked);
    LEKarteCluster->EnableMouseDown(false);
    // A stored value below 10 is raised to 10, but there is no upper limit: 16 would stay 16, have
    // no table entry and get neither extent nor shading.
    Clusterkartemodus = oSetups ? std::max<Integer>(10, Setups().getClusterFenster()->ClusterKarteAnzeigeLE) : 10;
    if (TLEControlCluster* c = LEClusterCtrl(LEOwner)) c->AnpassungMenueClusterKarte(Clusterkartemodus);
    // Mode 10 waits for the first change of the mode.
    if (Clusterkartemodus > 10) TimerLocanzeige->SetEnabled(true);
    // The popup needs screen coordinates, while the click arrives in client ones. The panel is
    // tested at click time because EntferneKarteCluster clears it.
    LEKarteCluster->OnRechtsKlick = [this](Integer x, Integer y) {
        if (!panelKarteCluster) return;
        const TPoint p = panelKarteCluster->ClientToScreen(TPoint{x, y});
        if (TLEControlCluster* c = LEClusterCtrl(LEOwner)) c->DopopupClusterKarte(p.X, p.Y);
    };
    ResizeCluster();
}

void TLEControlKarte::updateLEKarteCluster(bool erzwingen) {
    // Nothing is drawn until the entry window has finished its initialisation.
    if (!LEKarteCluster || !LEOwner->forminitok) return;
    ILEKarteEngine& k = *LEKarteCluster;
    if (erzwingen) {
        k.setNormalZeichenmodus();
        k.setLocZoomOffset(0);
        k.resetzoomfaktor();
    }
    k.setLocNeutralKarte(true);
    // Shading is cleared first, so a mode without a table entry is drawn with none.
    k.setAktivitaet(0);
    if (const TLEClusterKartenModus* m = LEClusterKartenModus(Clusterkartemodus)) {
        k.initZeichnung(true, false);
        if (m->km == 0)
            k.resetzoomfaktor();
        else
            k.SetLandabgrenzung(m->km);
        k.setAktivitaet(m->aktivitaet);
    }
    // While the flag is set, zeichneLEKarteCluster does not process waiting messages in the middle
    // of this update. The caller's value is put back afterwards.
    const bool alt = k.KeinCheckMessages();
    k.setKeinCheckMessages(true);
    zeichneLEKarteCluster();
    k.setKeinCheckMessages(alt);
}

void TLEControlKarte::zeichneLEKarteCluster() {
    TLEControlCluster* cluster = LEClusterCtrl(LEOwner);
    if (!LEKarteCluster || (cluster && cluster->AnimationInAction())) return;
    ILEKarteEngine& k = *LEKarteCluster;
    LETrace(u"TLEControlKarte.zeichneLEKarteCluster in");
    k.initZeichnung(btnlocatorclusterchecked, btnorteclusterchecked);
    if (!k.KeinCheckMessages()) Application->ProcessMessages();
    TColor land = kKeineSpezialFarbe, wasser = kKeineSpezialFarbe, loc = kKeineSpezialFarbe;
    bool fett = false;
    Integer muster = 0;
    const enumFarbschema s = Schema();
    const ToSetupClusterFenster cf = oSetups ? *Setups().getClusterFenster() : ToSetupClusterFenster{};
    TColor sl = cf.KarteFestland_bunt_gc, sw = cf.KarteWasser_bunt_gc, sc = cf.KarteLocator_bunt_gc;
    bool st = cf.KarteWassertransparent_bunt;
    if (s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7) {
        sl = cf.KarteFestland_nacht_gc, sw = cf.KarteWasser_nacht_gc, sc = cf.KarteLocator_nacht_gc;
        st = cf.KarteWassertransparent_nacht;
    } else if (s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7) {
        sl = cf.KarteFestland_kontrast_gc, sw = cf.KarteWasser_kontrast_gc, sc = cf.KarteLocator_kontrast_gc;
        st = cf.KarteWassertransparent_kontrast;
    }
    // Land or water other than 0 brings in all three set colours, even those that are 0. A locator
    // colour alone does not count: with land and water 0 the defaults below apply.
    if (sl != 0 || sw != 0) {
        land = sl, wasser = sw, loc = sc;
        fett = cf.KarteLocFett || (oSetups && Setups().getLayout()->Kontrast);
        muster = st && s != eFarbschemaKV2 ? 3 : 0;
    } else {
        const bool hervor = cluster && cluster->GetCheckedMenueClusterKarte(0);
        if (s == eFarbschemaNachtKV5)
            land = 0x808080;
        else if (!hervor)
            land = 0xFFFFFF;
        // Overrides the choice above for these two schemes: unhighlighted, the white just set
        // becomes "none set"; highlighted, land is grey.
        if (s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7) land = hervor ? 0x808080 : kKeineSpezialFarbe;
        if (hervor) {
            loc = s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7 ? 0xFFFFFF : 0;
            fett = true;
        }
    }
    k.setFarben(land, wasser, loc, fett, muster);
    k.EnableTimerResize(false);
    k.zeichnealle();
    LETrace(u"TLEControlKarte.zeichneLEKarteCluster out");
}

void TLEControlKarte::ResizeCluster() {
    if (!LEKarteCluster || !panelKarteCluster || !panelKarteCluster->Visible()) return;
    ILEKarteEngine& k = *LEKarteCluster;
    k.EnableTimerResize(false);
    k.LoescheZeigeLocators();
    // The map fills the panel's client area, so the new size must be set before the redraw at the
    // end.
    k.setKarteRect(TRect{0, 0, panelKarteCluster->ClientWidth(), panelKarteCluster->ClientHeight()});
    k.resetzoomfaktor();
    k.LoescheZeigeLocators();
    updateLEKarteCluster(true);
}

void TLEControlKarte::WechsleClusterKarte(Integer tag) {
    if (TimerLocanzeige) TimerLocanzeige->SetEnabled(false);
    // The mode must be set before ClusterAktivitaet, which reads its level from it. Restarting the
    // timer also starts it for mode 10, which createLEKarteCluster leaves waiting.
    Clusterkartemodus = std::max<Integer>(10, tag);
    ClusterAktivitaet();
    if (TimerLocanzeige) TimerLocanzeige->SetEnabled(true);
    updateLEKarteCluster(true);
}

void TLEControlKarte::Timerloganzeigetimer(Integer) {
    if (!LEClusterKartenModus(Clusterkartemodus)) return;
    ClusterAktivitaet();
    updateLEKarteCluster(true);
}

// Stops only the refresh; engine and panel stay, so createLEKarteCluster can resume with the same
// map.
void TLEControlKarte::CloseLEKarteCluster() {
    if (TimerLocanzeige) TimerLocanzeige->SetEnabled(false);
}

// The timer stops before the engine goes. With both pointers empty, the next createLEKarteCluster
// builds a new map on the panel it is given.
void TLEControlKarte::EntferneKarteCluster() {
    CloseLEKarteCluster();
    LEKarteCluster.reset();
    panelKarteCluster = nullptr;
}
