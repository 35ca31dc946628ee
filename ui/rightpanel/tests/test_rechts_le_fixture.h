// The QSO entry side panel on a real window with a real right-hand panel, a real logbook in a
// temporary folder and the program settings; the entry window's side (ILogEingabeRechts), the
// entry-settings and favourites controllers and the embedded panels are stand-ins that write
// down what they were asked.
#pragma once

#include "foundation/dictionary.h"
#include "storage/project/project_tables.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/tests/common/tabellen_ordner.h"
#include "ui/layout/tests/common/bildschirmfoto.h"
#include "ui/rightpanel/karten_rolle.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_intern.h"
#include "ui/rightpanel/rechts_le.h"
#include "ui/rightpanel/rechts_modul.h"
#include "ui/rightpanel/satelliten_rolle.h"
#include "ui/rightpanel/tests/common/cluster_probe.h"
#include "ui/rightpanel/tests/common/rechts_rahmen_fixture.h"

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace kvtest_le {

// The stored entry settings of the stand-in controller, and what it was asked.
struct TLEStore {
    // Runs last in InitDatenRec, on top of the defaults set there, so a test fills in just the
    // fields it is about. Left empty, the defaults stand.
    std::function<void(TLEEinstellungenCtrlRec&)> fuelle;  // what InitDatenRec loads
    int geladen = 0, gespeichert = 0;
    TLEEinstellungenCtrlRec letzter;  // the record of the last store
    std::vector<String> felder{u"01 (1) Call", u"02 (2) Name", u"03 (3) QTH"};
    // Both ends are refused: 0 and 1000000 give false, 0.5 and 14074 give true. A test can put its
    // own check here.
    std::function<bool(double)> pruefeQRG = [](double f) { return f > 0 && f < 1e6; };
    int standard = 0, tausch = 0;
};

// Keeps a reference to the store and no data of its own. The fixture's hook builds a new
// controller on request, so counts and the last record have to live in the store, which must
// outlast the controllers.
class TTestLECtrl : public ILEEinstellungenCtrl {
public:
    explicit TTestLECtrl(TLEStore& s) : s_(s) {}
    void InitDatenRec(TLEEinstellungenCtrlRec& R, bool, bool) override {
        ++s_.geladen;
        // Empties the record first, so nothing from an earlier load or from the caller survives
        // into this one.
        R = TLEEinstellungenCtrlRec{};
        R.checkrstsbehalten_s = Uebersetze(u"RSTs");
        // A quoted comma list of four items; "---" is the first.
        R.RstFelder_s = u"\"---\",\"Name\",\"QTH\",\"Locator\"";
        if (s_.fuelle) s_.fuelle(R);
    }
    void SpeichereDatenRec(TLEEinstellungenCtrlRec& R) override {
        ++s_.gespeichert;
        s_.letzter = R;
    }
    // Drops just the field order list; the other fields of the record keep their values.
    void EntferneDatenRec(TLEEinstellungenCtrlRec& R) override { R.Feldreihenfolge_ts.reset(); }
    void GetLEEingabefeldListe(TStringList& l) override {
        for (const String& f : s_.felder) l.Add(f);
    }
    bool CheckQRG(double f) override { return s_.pruefeQRG(f); }
    void SchriftFarbeStandard() override { ++s_.standard; }
    void Feldertausch() override { ++s_.tausch; }

private:
    TLEStore& s_;
};

// Favourites data shared by successive controllers: links is what can be chosen, rechts what has
// been chosen, modi the save modes in the order they came. Saving with mode 1 or 6 rewrites
// rechts, and the next InitDatenRec hands out the new content.
struct TFavStore {
    std::vector<String> links{u"(01)  Call", u"(02)  Name", u"(03)  QTH"};
    std::vector<String> rechts;
    std::vector<int> modi;
};

class TTestFavCtrl : public IQSOFelderFavoritenAuswahlCtrl {
public:
    explicit TTestFavCtrl(TFavStore& s) : s_(s) {}
    void InitDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R) override {
        // New lists replace those the record held. Edits to them stay in the record until
        // SpeichereDatenRec copies them back.
        R.tsLinks = std::make_unique<TStringList>();
        R.tsrechts = std::make_unique<TStringList>();
        for (const String& e : s_.links) R.tsLinks->Add(e);
        for (const String& e : s_.rechts) R.tsrechts->Add(e);
    }
    void SpeichereDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R, Integer modus) override {
        // Logged before the modes are told apart, so a mode that changes nothing here still shows
        // up in modi.
        s_.modi.push_back(modus);
        // Mode 6 sets the chosen side to the single entry Call, whatever the record holds.
        if (modus == 6) s_.rechts = {u"(01)  Call"};
        // Mode 1 takes over the record's right-hand list. After EntferneDatenRec that pointer is
        // null, and the stored choice is then left as it was.
        if (modus == 1 && R.tsrechts) {
            // Without the clear, a second save would append to the first one instead of replacing
            // it.
            s_.rechts.clear();
            for (Integer i = 0; i < R.tsrechts->Count(); ++i) s_.rechts.push_back((*R.tsrechts)[i]);
        }
    }
    void EntferneDatenRec(TQSOFelderFavoritenAuswahlCtrlRec& R) override {
        R.tsLinks.reset();
        R.tsrechts.reset();
    }

private:
    TFavStore& s_;
};

// An embedded panel that adds one switch and counts its saves.
class TTestEingebettet : public TControlRechtsCtrlCustom {
public:
    // The log is borrowed and must outlive the panel; in LEPanelTest it is a member of the
    // fixture.
    TTestEingebettet(TqkForm* o, std::string n, std::vector<std::string>* log)
        : TControlRechtsCtrlCustom(o, eFarbNrQSO, true), name(std::move(n)), log_(log) {}
    void EinstellungenRechts() override {
        // The switch carries the panel's name as its caption and is bound to wert, so a test can
        // find it by either. The element list keeps the address of wert, so this object must live
        // as long as the list is used.
        if (TRechtsCtrlBasis* r = Rechts())
            r->AddStdSwitch(Utf8ToString(name), &wert, TNotifyEvent(), false, true, eRechtsCtrlEinstellungenMitte);
    }
    // Writes the name and the flag, for example "cluster:1" for true and "cluster:0" for false.
    void SpeichereRechts(bool flag) override { log_->push_back(name + (flag ? ":1" : ":0")); }
    std::string name;
    bool wert = false;

private:
    std::vector<std::string>* log_;
};

// The stand-in entry window.
class TLETestFenster : public TqkForm, public ILogEingabeRechts {
public:
    using TqkForm::TqkForm;
    // Not owned. LEPanelTest::Fenster sets it once the side panel exists; until then the two
    // DoForm calls below do nothing.
    TLogeingamControlRechtsCtrl* panel = nullptr;
    bool nuroben_ = false;
    enumLELayoutMode modus = eLELayoutStd;
    TdbProject* projekt = nullptr;
    std::vector<int> stufen;
    // Calls from the panel as short texts in the order they came; stufen above does the same for
    // the argument of AktualisiereEingabeVonRechts.
    std::vector<std::string> rufe;
    std::map<enumLEFensterPos, enumLEFenster> module;
    bool aufteilung = true, clusterKlein = false, karteKlein = false, satKlein = false;
    bool karteExtern = false, webExtern = false;
    Integer hoeheOben = 144, hoeheUnten = 360;
    enumLEFelderLayout felderLayout = eLEFelderLayoutMax;
    bool wirf = false;  // the button-bar switch raises

    void DoFormInitRechtsCtrl() override {
        if (panel) panel->EinstellungenRechts();
    }
    void DoFormSpeichereRechtsCtrl(bool flag) override {
        if (panel) panel->SpeichereRechts(flag);
    }
    bool nuroben() override { return nuroben_; }
    enumShowLogWas eShowLogWas() override { return eShowZuvuzev; }
    enumLELayoutMode aktlbmode() override { return modus; }
    TdbProject* aktdbProjectLE() override { return projekt; }
    void AktualisiereEingabeVonRechts(Byte s) override { stufen.push_back(s); }
    void menSchalterausblendenClick() override {
        // Raised before the call is logged, so a failed switch leaves no "ausblenden" in rufe.
        if (wirf) throw std::runtime_error("Schalter");
        rufe.push_back("ausblenden");
    }
    void menSchaltereinblendenClick() override { rufe.push_back("einblenden"); }
    // The mode is logged as the number of its enum value: a value of 2 gives "layout 2".
    void menLayoutumschaltung(enumLELayoutMode m) override { rufe.push_back("layout " + std::to_string(m)); }
    void btnLEHilfeClick() override { rufe.push_back("hilfe"); }
    void CATAnAus() override { rufe.push_back("cat"); }
    void KeyerEinAus() override { rufe.push_back("keyer"); }
    void RotorEinAus() override { rufe.push_back("rotor"); }
    void GPSEinAus() override { rufe.push_back("gps"); }
    void AktualisiereCWKeyer() override { rufe.push_back("keyer neu"); }
    bool HatFAufteilung() override { return aufteilung; }
    enumLEFenster Get_aktiveModule(enumLEFensterPos p) override {
        // The left position reports the log whatever SetFenster stored there. For other positions
        // find is used rather than operator[], so that asking does not add an entry to the map.
        if (p == eflinks) return efLog;
        auto it = module.find(p);
        return it == module.end() ? efNone : it->second;
    }
    // Searches just the stored map. The fixed log on the left is not in it, so efLog gives false
    // unless a test has set it somewhere.
    bool In_aktiveModule(enumLEFenster f) override {
        for (auto& [p, m] : module)
            if (m == f) return true;
        return false;
    }
    void SetFenster(enumLEFensterPos p, enumLEFenster f) override { module[p] = f; }
    void SchliesseTeilFenster(enumLEFenster f) override {
        // The header has no increment because erase already returns the next position; stepping on
        // from an erased iterator would be invalid. A module stored at two positions is removed
        // from both.
        for (auto it = module.begin(); it != module.end();)
            it = it->second == f ? module.erase(it) : std::next(it);
        // Logged even if the module was not open.
        rufe.push_back("schliesse " + std::to_string(f));
    }
    bool ClusterKleinDown() override { return clusterKlein; }
    bool KarteKleinDown() override { return karteKlein; }
    bool SatKleinDown() override { return satKlein; }
    bool KarteExternVorhanden() override { return karteExtern; }
    bool WebbrowExternSichtbar() override { return webExtern; }
    void setOptionenleiste(bool z) override { rufe.push_back(z ? "optionenleiste an" : "optionenleiste aus"); }
    enumLEFelderLayout LEFelderLayout() override { return felderLayout; }
    void ZeigeLogVorgabe(const String&) override { rufe.push_back("logvorgabe"); }
    Integer HoeheObenOuter() override { return hoeheOben; }
    Integer HoeheUntenAlle() override { return hoeheUnten; }
    // The editor, button and data colours differ from one another, so a painted area can be traced
    // back to its source. Call and date are both plain white.
    TColor FarbeEditor() override { return TColor(0xE8E0D8); }
    TColor FarbeButtons() override { return TColor(0x906030); }
    TColor FarbeMitteDaten() override { return TColor(0xC0B0A0); }
    TColor FarbeCall() override { return clWhite; }
    TColor FarbeDatum() override { return clWhite; }
};

class LEPanelTest : public LayoutTest {
protected:
    TTabellenOrdner tabellen{"kvrechts_le"};
    // The stores and the log are declared before the window and the panel. Members are destroyed
    // in reverse order, so whatever still refers to them goes first.
    TLEStore store;
    TFavStore fav;
    std::vector<std::string> eingebettetLog;
    // Counts the cluster, map, satellite and statistics panels built. The logs panel is not
    // counted, though it writes to eingebettetLog like the others.
    int erstellt = 0;
    std::unique_ptr<TLETestFenster> f;
    std::unique_ptr<TLogeingamControlRechtsCtrl> panel;
    Integer logNr = 0;
    // Stands in for the satellite module: its settings group is an embedded test panel.
    struct TSatellitenProbe final : ISatelliten {
        // Filled in SetUp before the probe is put into its role; calling it while empty would
        // throw.
        std::function<TLERechtsPanel(TqkForm*, ILogEingabeRechts&)> panel;
        TLERechtsPanel ErstelleSatPanel(TqkForm* o, ILogEingabeRechts& f) override { return panel(o, f); }
    } satelliten;
    std::unique_ptr<TRolleEinsatz<ISatelliten>> satellitenEinsatz;
    // Stands in for the map module: its settings group is an embedded test panel.
    struct TKartenProbe final : TRechtsKartenNull {
        std::function<TLERechtsPanel(TqkForm*, ILogEingabeRechts&)> panel;
        TLERechtsPanel ErstelleKartePanel(TqkForm* o, ILogEingabeRechts& f) override { return panel(o, f); }
    } karten;
    std::unique_ptr<TRolleEinsatz<IRechtsKarten>> kartenEinsatz;
    // The DX-alarm panel of the cluster, which is not built yet.
    struct TCluster : kv::test::TDXClusterProbe {
        // Just stored by the constructor, because the fixture itself is still being constructed at
        // that moment. The counter and the log are reached later, when a panel is requested.
        LEPanelTest& t;
        explicit TCluster(LEPanelTest& test) : t(test) {}
        TLERechtsPanel ErstelleClusterPanel(TqkForm* o, ILogEingabeRechts&) override {
            ++t.erstellt;
            return std::make_unique<TTestEingebettet>(o, "cluster", &t.eingebettetLog);
        }
    } cluster{*this};

    void SetUp() override {
        LayoutTest::SetUp();
        Schema(eFarbschemaBuntKV7);
        RechtsModulStart();
        // Folders, project table and project list are set up in this order, and TearDown takes
        // them down in the reverse one.
        tabellen.Unterordner({"DirZuvuzev", "DirDaten", "DirTemp"});
        ErzeugeDatProject();
        ErzeugeProjecte();
        {
            // The block ends the life of p before the new project is made the current one; its
            // number is what remains, in logNr.
            TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
            p.Clear();
            p.setName(u"Test");
            p.neuRecProject().LL.ImportDatei = "LB600001.DAT";
            // A failed ASSERT leaves SetUp at once. The test body is then skipped but TearDown
            // still runs, so it must cope with members that were never filled.
            ASSERT_TRUE(p.Add(u"test"));
            logNr = p.autore();
        }
        ASSERT_TRUE(oProjecte->setAktProject(logNr, false));
        TLERechtsHooks& h = LERechtsHooks();
        // A form of another class gives null here.
        h.LEFenster = [](TqkForm* form) -> ILogEingabeRechts* { return dynamic_cast<TLETestFenster*>(form); };
        // Each request gets its own controller, but they share store, so the counts add up over
        // several requests.
        h.ErstelleEinstellungenCtrl = [this](TqkForm*, TdbProject*) { return std::make_unique<TTestLECtrl>(store); };
        h.ErstelleFavoritenCtrl = [this](TdbProject*, enumShowLogWas) { return std::make_unique<TTestFavCtrl>(fav); };
        // Makes a creator function for the given panel name. The name is captured by value because
        // the returned function outlives this call, and the trailing pack lets it also fit
        // signatures with more arguments.
        auto neu = [this](std::string n) {
            return [this, n](TqkForm* o, ILogEingabeRechts&, auto&&...) -> TLERechtsPanel {
                ++erstellt;
                return std::make_unique<TTestEingebettet>(o, n, &eingebettetLog);
            };
        };
        h.ErstelleLogsPanel = [this](TqkForm* o, ILogEingabeRechts&, TdbProject*, enumShowLogWas) -> TLERechtsPanel {
            return std::make_unique<TTestEingebettet>(o, "logs", &eingebettetLog);
        };
        karten.panel = neu("karte");
        kartenEinsatz = std::make_unique<TRolleEinsatz<IRechtsKarten>>(RechtsKartenRolle(), karten);
        satelliten.panel = neu("sat");
        satellitenEinsatz = std::make_unique<TRolleEinsatz<ISatelliten>>(SatellitenRolle(), satelliten);
        h.ErstelleStatTabellePanel = [this](TqkForm* o, ILogEingabeRechts&, bool) -> TLERechtsPanel {
            ++erstellt;
            return std::make_unique<TTestEingebettet>(o, "stat", &eingebettetLog);
        };
    }
    void TearDown() override {
        // The side panel was built on the window's pointer, so it goes first and the window after
        // it.
        panel.reset();
        f.reset();
        // The hooks capture this fixture; emptying them keeps a later test from calling into a
        // destroyed one.
        LERechtsHooks() = TLERechtsHooks{};
        satellitenEinsatz.reset();
        kartenEinsatz.reset();
        RechtsModulEnde();
        oProjecte->closeAktProject();
        FreigebeProjecte();
        FreigebeDatProject();
        tabellen.Schliesse();
        LayoutTest::TearDown();
    }
    // The window with its right-hand panel and side panel (not built yet).
    void Fenster(bool nuroben = false, enumLELayoutMode modus = eLELayoutStd) {
        f = std::make_unique<TLETestFenster>(nullptr);
        f->SetBounds(0, 0, 1200, 800);
        // The window's answers are set before the side panel is constructed, so whatever that asks
        // while being built gets the test's values.
        f->nuroben_ = nuroben;
        f->modus = modus;
        // Borrowed from the project list. TearDown destroys the window before it closes the
        // project.
        f->projekt = oProjecte->getAktProject();
        f->Show();
        f->SetRechtsCtrlAktiv();
        panel = std::make_unique<TLogeingamControlRechtsCtrl>(f.get(), false);
        f->panel = panel.get();
        PumpeLayout();
    }
    // Needs a window from Fenster. The reference ends with that window, so it must not be kept
    // across a second call.
    TRechtsCtrlBasis& R() { return *dynamic_cast<TRechtsCtrlBasis*>(f->RechtsCtrl()); }
    // Describes the panel as a build does (element list only).
    void Beschreibe() {
        // Leaves just the blank entry, so IDs start at 1 again and a second call does not append
        // to the first description.
        R().ResetArr(false);
        panel->EinstellungenRechts();
    }
    // Builds and opens the panel in the window.
    bool Oeffne() {
        R().Aktualisieren(false, true, false);
        return kvtest_rechts::WarteBis([&] {
            // True once the split view exists, reports itself open and the opening phase has
            // ended; a test that touched the controls earlier would meet a half-open panel.
            return R().Form_SplitViewRechts && R().Form_SplitViewRechts->Opened() && !R().beimoeffnen;
        });
    }
    void Experte(bool an) {
        // Changes one field in a copy of the stored settings and writes the whole record back, so
        // the others keep their values.
        ToSetupWeitere w = *Setups().getWeitere();
        w.Rechts_Expertenmodus = an;
        Setups().setWeitere(w);
    }
    // Index of the first element whose caption is s, after `ab`; 0 when there is none.
    Integer Finde(const String& s, Integer ab = 0) {
        // Starts after ab, so passing the last hit finds the next element with the same caption,
        // and the blank entry 0 is never returned. The text matches as given or translated.
        for (Integer i = ab + 1; i < Integer(R().arr.size()); ++i)
            if (R().arr[i].Caption == s || R().arr[i].Caption == Uebersetze(s)) return i;
        return 0;
    }
    // The element bound to v; 0 when none.
    Integer Element(const void* v) {
        // Compares addresses, not contents, and looks at varpointer alone, not at varpointer2. If
        // several elements share a variable, the first one wins.
        for (Integer i = 1; i < Integer(R().arr.size()); ++i)
            if (R().arr[i].varpointer == v) return i;
        return 0;
    }
    // The items of check list id in order.
    std::vector<String> Items(Integer id) { return kv::detail::rechts::KommaListe(R().arr[id].Caption); }
    // Every component of the panel's areas, at any depth, that stands for element id.
    std::vector<TComponent*> Komponenten(Integer id) {
        std::vector<TComponent*> r;
        auto imPanel = [&](TComponent* x) {
            // The search below follows ownership through the whole window, so this climbs the
            // parents to see whether a hit really sits in the panel. Components that are not
            // controls have no parent and are left out.
            for (auto* c = dynamic_cast<TControl*>(x); c; c = c->Parent())
                if (c == R().Form_SplitViewRechts) return true;
            return false;
        };
        std::function<void(TComponent*)> geh = [&](TComponent* c) {
            for (Integer k = 0; k < c->ComponentCount(); ++k) {
                TComponent* x = c->Components(k);
                // A control's Tag is its element ID plus one: element 5 is looked up as Tag 6. An
                // untagged component, with Tag 0, therefore matches no ID.
                if (x->Tag() == id + 1 && imPanel(x)) r.push_back(x);
                geh(x);
            }
        };
        geh(f.get());
        return r;
    }
    // Opens the group and the chapter that hold element id, as their buttons do.
    void Oeffne(Integer id) {
        if (id <= 0 || id >= Integer(R().arr.size())) return;
        Integer g = R().arr[id].GruppeNr;
        // GruppeNr is the ID of the group head, and its button lies just before it: head 2 is
        // opened through button 1. A chapter's button lies just after it, so chapter 3 uses button
        // 4.
        if (g > 1) R().OeffneGruppeManuell(g - 1);
        PumpeLayout();
        Integer k = R().arr[id].KapitelNr;
        // Switched only while the element has no component, so that a chapter already showing it
        // is left alone. The layout is pumped before, because opening the group may have built the
        // control already.
        if (k > 0 && Komponenten(id).empty()) R().KapitelEinAus(k + 1);
        PumpeLayout();
    }
    // The control of element id of the given class (its group opened first).
    template <class C>
    C* Control(Integer id) {
        // The first pass takes a control that is already there; on a miss the group and chapter
        // are opened and the search runs once more. The result is null if no control of that class
        // turns up, so callers must check it.
        for (int versuch = 0; versuch < 2; ++versuch) {
            for (TComponent* c : Komponenten(id))
                if (auto* x = dynamic_cast<C*>(c)) return x;
            Oeffne(id);
        }
        return nullptr;
    }
    static std::string U(const String& s) { return StringToUtf8(s); }
};

}  // namespace kvtest_le
