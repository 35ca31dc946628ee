// The QSO entry side panel on a real window: the first open of the full panel in expert mode with
// its embedded groups (describe, build, fill, lay out; figure: at most 300 ms), and one change
// reaction (read back, rules, nine summaries; figure: at most 15 ms).
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/dictionary.h"
#include "foundation/foundation_modules.h"
#include "foundation/modules.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_modul.h"
#include "ui/rightpanel/karten_rolle.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_le.h"
#include "ui/rightpanel/rechts_modul.h"
#include "ui/rightpanel/satelliten_rolle.h"
#include "ui/rightpanel/tests/common/cluster_probe.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/ui_modul.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

// Times the entry panel inside a real form, while the settings source, the window's answers and
// the embedded groups are simple substitutes. Umgebung starts the modules and registers the
// factories for the substitutes; Fenster then creates the form and the panel. When the form is
// asked to describe its side panel, it passes the call on to the panel, which draws its data and
// embedded groups from those substitutes. An Umgebung must therefore exist before the first
// Fenster and outlive the last.
class TCtrl : public ILEEinstellungenCtrl {
public:
    void InitDatenRec(TLEEinstellungenCtrlRec& R, bool, bool) override {
        // Starts from a fresh record, so the fields not set below have their defaults and nothing
        // is left from an earlier call.
        R = TLEEinstellungenCtrlRec{};
        R.checkrstsbehalten_s = u"RSTs";
        R.eVQRG1_s = u"14.074";
        for (int n = 0; n < kLEUserFelder; ++n) {
            R.csL_s[n] = u"Feld" + IntToStr(n + 1);
            R.cl_s[n] = R.csL_s[n];
            // Of the user fields, just the first four get true; the rest get false.
            R.L_v[n] = n < 4;
        }
    }
    // Saving does nothing, so a save that reaches this object costs no storage time and leaves no
    // data behind.
    void SpeichereDatenRec(TLEEinstellungenCtrlRec&) override {}
    void EntferneDatenRec(TLEEinstellungenCtrlRec&) override {}
    void GetLEEingabefeldListe(TStringList& l) override {
        // Gives 40 entries. The leading zero is always added, so the list runs from "01 (1) Feld
        // 1" to "040 (40) Feld 40".
        for (int i = 1; i <= 40; ++i) l.Add(u"0" + IntToStr(i) + u" (" + IntToStr(i) + u") Feld " + IntToStr(i));
    }
    bool CheckQRG(double) override { return true; }
    void SchriftFarbeStandard() override {}
    void Feldertausch() override {}
};

// One class serves for all embedded groups, each adding ten switches to the panel it sits in.
class TEmbedded : public TControlRechtsCtrlCustom {
public:
    TEmbedded(TqkForm* o) : TControlRechtsCtrlCustom(o, eFarbNrQSO, true) {}
    void EinstellungenRechts() override {
        // Without a panel nothing is added. The switches receive pointers into w, so this object
        // has to live as long as the elements that use them.
        if (TRechtsCtrlBasis* r = Rechts())
            for (int i = 0; i < 10; ++i)
                r->AddStdSwitch(u"Einstellung " + IntToStr(i), &w[i], TNotifyEvent(), false, true,
                                eRechtsCtrlEinstellungenMitte);
    }
    bool w[10] = {};
};

// Is both the form and the entry window as the panel sees it. Queries give fixed answers and
// actions do nothing, so each run meets the same state.
class TFenster : public TqkForm, public ILogEingabeRechts {
public:
    using TqkForm::TqkForm;
    // Not owned; null until Fenster has built the panel, and null again before the panel is
    // destroyed.
    TLogeingamControlRechtsCtrl* panel = nullptr;
    void DoFormInitRechtsCtrl() override {
        // The form may ask for its description while no panel is set; it then describes nothing.
        if (panel) panel->EinstellungenRechts();
    }
    bool nuroben() override { return false; }
    enumShowLogWas eShowLogWas() override { return eShowZuvuzev; }
    enumLELayoutMode aktlbmode() override { return eLELayoutStd; }
    TdbProject* aktdbProjectLE() override { return nullptr; }
    void AktualisiereEingabeVonRechts(Byte) override {}
    void menSchalterausblendenClick() override {}
    void menSchaltereinblendenClick() override {}
    void menLayoutumschaltung(enumLELayoutMode) override {}
    void btnLEHilfeClick() override {}
    void CATAnAus() override {}
    void KeyerEinAus() override {}
    void RotorEinAus() override {}
    void GPSEinAus() override {}
    void AktualisiereCWKeyer() override {}
    bool HatFAufteilung() override { return true; }
    // Map, statistics and cluster each have a position and the other positions are empty.
    // In_aktiveModule has to name the same three, or the two answers would contradict each other.
    enumLEFenster Get_aktiveModule(enumLEFensterPos p) override {
        return p == efunten1 ? efKarte : p == efunten2 ? efStat : p == efrechts1 ? efCluster : efNone;
    }
    bool In_aktiveModule(enumLEFenster f) override { return f == efKarte || f == efStat || f == efCluster; }
    void SetFenster(enumLEFensterPos, enumLEFenster) override {}
    void SchliesseTeilFenster(enumLEFenster) override {}
    bool ClusterKleinDown() override { return false; }
    bool KarteKleinDown() override { return false; }
    bool SatKleinDown() override { return true; }
    bool KarteExternVorhanden() override { return false; }
    bool WebbrowExternSichtbar() override { return false; }
    void setOptionenleiste(bool) override {}
    enumLEFelderLayout LEFelderLayout() override { return eLEFelderLayoutMax; }
    void ZeigeLogVorgabe(const String&) override {}
    Integer HoeheObenOuter() override { return 150; }
    Integer HoeheUntenAlle() override { return 360; }
    TColor FarbeEditor() override { return TColor(0xE0E0E0); }
    TColor FarbeButtons() override { return TColor(0x906030); }
    TColor FarbeMitteDaten() override { return TColor(0xC0C0C0); }
    TColor FarbeCall() override { return clWhite; }
    TColor FarbeDatum() override { return clWhite; }
};

// Stands in for the satellite module: its settings group is an embedded panel.
struct TSatellitenProbe final : ISatelliten {
    // Must be filled before the first call, since calling an empty std::function throws. Umgebung
    // does this before it puts the object into its role.
    std::function<TLERechtsPanel(TqkForm*, ILogEingabeRechts&)> panel;
    TLERechtsPanel ErstelleSatPanel(TqkForm* o, ILogEingabeRechts& f) override { return panel(o, f); }
};

// Stands in for the map module: its settings group is an embedded panel.
struct TKartenProbe final : TRechtsKartenNull {
    // The same rule as for the satellite substitute: Umgebung assigns the factory before the role
    // is filled.
    std::function<TLERechtsPanel(TqkForm*, ILogEingabeRechts&)> panel;
    TLERechtsPanel ErstelleKartePanel(TqkForm* o, ILogEingabeRechts& f) override { return panel(o, f); }
};

// The cluster's DX-alarm panel, of a module not built yet.
struct TCluster : kv::test::TDXClusterProbe {
    TLERechtsPanel ErstelleClusterPanel(TqkForm* o, ILogEingabeRechts&) override { return std::make_unique<TEmbedded>(o); }
};

struct Umgebung {
    TSatellitenProbe satelliten;
    // Declared after the object it refers to, so it would also be destroyed before it.
    std::unique_ptr<TRolleEinsatz<ISatelliten>> einsatz;
    TKartenProbe karten;
    std::unique_ptr<TRolleEinsatz<IRechtsKarten>> kartenEinsatz;
    TCluster cluster;
    Umgebung() {
        Application->Initialize();
        SetupsModulStart();
        ProgrammFktModulStart();
        UiModulStart();
        LayoutModulStart();
        RechtsModulStart();
        // Works on a copy of the settings and hands it back as a whole, so the other values stay
        // as they were.
        ToSetupWeitere w = *Setups().getWeitere();
        w.Rechts_Expertenmodus = true;
        Setups().setWeitere(w);
        TLERechtsHooks& h = LERechtsHooks();
        // The cast yields null for a form that is not a TFenster.
        h.LEFenster = [](TqkForm* f) -> ILogEingabeRechts* { return dynamic_cast<TFenster*>(f); };
        h.ErstelleEinstellungenCtrl = [](TqkForm*, TdbProject*) { return std::make_unique<TCtrl>(); };
        // One factory for both the map and the satellite group, as their panels differ only in
        // where they are embedded.
        auto neu = [](TqkForm* o, ILogEingabeRechts&) -> TLERechtsPanel { return std::make_unique<TEmbedded>(o); };
        karten.panel = neu;
        kartenEinsatz = std::make_unique<TRolleEinsatz<IRechtsKarten>>(RechtsKartenRolle(), karten);
        satelliten.panel = neu;
        einsatz = std::make_unique<TRolleEinsatz<ISatelliten>>(SatellitenRolle(), satelliten);
        h.ErstelleStatTabellePanel = [](TqkForm* o, ILogEingabeRechts&, bool) -> TLERechtsPanel {
            return std::make_unique<TEmbedded>(o);
        };
        h.ErstelleLogsPanel = [](TqkForm* o, ILogEingabeRechts&, TdbProject*, enumShowLogWas) -> TLERechtsPanel {
            return std::make_unique<TEmbedded>(o);
        };
    }
    ~Umgebung() {
        // Undone in reverse: first the hooks and roles that lead to objects of this struct, then
        // the modules, last started first ended.
        LERechtsHooks() = TLERechtsHooks{};
        einsatz.reset();
        kartenEinsatz.reset();
        RechtsModulEnde();
        LayoutModulEnde();
        UiModulEnde();
        ProgrammFktModulEnde();
        SetupsModulEnde();
    }
};

struct Fenster {
    std::unique_ptr<TFenster> f;
    std::unique_ptr<TLogeingamControlRechtsCtrl> p;
    Fenster() : f(std::make_unique<TFenster>(nullptr)) {
        f->SetBounds(0, 0, 1200, 800);
        f->Show();
        // Activated before the panel is created, and needed by R(), which reads the form's
        // RechtsCtrl.
        f->SetRechtsCtrlAktiv();
        p = std::make_unique<TLogeingamControlRechtsCtrl>(f.get(), false);
        f->panel = p.get();
    }
    ~Fenster() {
        // The pointer is cleared first, so a call from the form during the teardown cannot reach a
        // destroyed panel. The panel then goes before the form it was created on.
        f->panel = nullptr;
        p.reset();
        f.reset();
    }
    // Dereferences without a test: the form must already have its RechtsCtrl, and this must be a
    // TRechtsCtrlBasis.
    TRechtsCtrlBasis& R() { return *dynamic_cast<TRechtsCtrlBasis*>(f->RechtsCtrl()); }
};

void BM_LEPanelErstesOeffnen(benchmark::State& state) {
    Umgebung u;
    for (auto _ : state) {
        // The clock stands still while the window is made and later removed, so only the refresh
        // is measured. A new window per pass makes each opening a first one.
        state.PauseTiming();
        auto w = std::make_unique<Fenster>();
        state.ResumeTiming();
        w->R().Aktualisieren(false, true, false);
        state.PauseTiming();
        state.counters["Elemente"] = double(w->R().arr.size() - 1);
        w.reset();
        // Handles messages left over from the closed window here, outside the measured time of the
        // next pass.
        Application->ProcessMessages();
        state.ResumeTiming();
    }
}
// The fixed count keeps the library from repeating the costly window setup until its minimum time
// is reached.
BENCHMARK(BM_LEPanelErstesOeffnen)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LEPanelReaktion(benchmark::State& state) {
    Umgebung u;
    Fenster w;
    // The panel is built once before the loop, so the passes measure the reaction alone and not
    // the building.
    w.R().Aktualisieren(false, true, false);
    Application->ProcessMessages();
    TLogeingamControlRechtsCtrl& p = *w.p;
    // The reaction to a change of the default-values grid (no control of an element: nil).
    for (auto _ : state) p.RechtsAnpassen(nullptr);
    // A reaction may have left the save timer running; it is switched off so that it does not fire
    // during the teardown. The timer may also be null.
    if (p.TimerSpeichereRechts) p.TimerSpeichereRechts->SetEnabled(false);
}
BENCHMARK(BM_LEPanelReaktion)->Unit(benchmark::kMillisecond);

}  // namespace

// The foundation module spans the whole run, whereas the modules in Umgebung start and end with
// each benchmark.
int main(int argc, char** argv) {
    return kv::bench::LaufeMitModulen(argc, argv, {FoundationModule()});
}
