// The award window's right-hand panel in a real window with its panel builder: the switches of
// the QSO list pages and the award pages and the window's handlers they run, the log settings
// sub-panel replaced for another list, nothing stored while the panel is being built, the import
// menu at the switch and the help page of each page. The window is a stand-in of the award window
// that notes which of its handlers ran.
#include "common/fenster_umgebung.h"

#include "awards/window/dip_rechts.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "entry/settings/logs_rechts.h"
#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/panels.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_form.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

// Popup stores the requested screen position instead of opening a menu, so a test can compare the
// point with the corner of the switch, and the size of orte tells how often the menu was asked
// for.
class TMerkMenu final : public TPopupMenu {
public:
    using TPopupMenu::TPopupMenu;
    void Popup(Integer X, Integer Y) override { orte.push_back({X, Y}); }
    std::vector<TPoint> orte;
};

// The award window as its panel sees it.
class TDiplomFenster final : public TqkForm, public IFilterDipForm {
public:
    // Both panels and the menu are created with the window as owner, so they are released with it.
    // The award panel lies inside the main panel and both fill their parent.
    TDiplomFenster() : TqkForm(nullptr) {
        SetName(u"FilterDipForm");
        SetBounds(0, 0, 1100, 720);
        menu = new TMerkMenu(this);
        haupt = new TPanel(this);
        haupt->SetParent(this);
        haupt->SetAlign(alClient);
        diplome = new TPanel(this);
        diplome->SetParent(haupt);
        diplome->SetAlign(alClient);
    }
    // The answer relies on the order of the enum: every page up to and including
    // eFilterDipGesperrt counts as a QSO list page, the later ones as award pages. A page added to
    // the enum must go on the right side of that value.
    bool ZeigtQSOListen() override { return seite <= eFilterDipGesperrt; }
    enumFilterDipSeite AktuelleSeite() override { return seite; }
    bool GesamtLogInBalken() override { return false; }
    // Each handler appends a fixed name to lief in the order of the calls. A test can therefore
    // check with one vector comparison which handler ran, how often and in what order.
    void btnLogGesamtExportKv3Click(TObject*) override { lief.push_back("GesamtExport"); }
    void btnLogVorauswahlExportKv3Click(TObject*) override { lief.push_back("VorauswahlExport"); }
    void btnLogAuswahlExportKv3Click(TObject*) override { lief.push_back("AuswahlExport"); }
    void btnLogEingereichtExportKv3Click(TObject*) override { lief.push_back("EingereichtExport"); }
    void btnLogBestaetigtExportKv3Click(TObject*) override { lief.push_back("BestaetigtExport"); }
    void btnLogGesperrtExportKv3Click(TObject*) override { lief.push_back("GesperrtExport"); }
    void btnLogGesamtDruckKv3Click(TObject*) override { lief.push_back("GesamtDruck"); }
    void btnLogVorauswahlDruckKv3Click(TObject*) override { lief.push_back("VorauswahlDruck"); }
    void btnLogAuswahlDruckKv3Click(TObject*) override { lief.push_back("AuswahlDruck"); }
    void btnLogEingereichtDruckKv3Click(TObject*) override { lief.push_back("EingereichtDruck"); }
    void btnLogBestaetigtDruckKv3Click(TObject*) override { lief.push_back("BestaetigtDruck"); }
    void btnLogGesperrtDruckKv3Click(TObject*) override { lief.push_back("GesperrtDruck"); }
    void btnFilterImportKv3Click(TObject*) override { lief.push_back("FilterImport"); }
    TPopupMenu* PopupDiplomeEinlesen() override { return menu; }
    TPanel* pFormFilter() override { return haupt; }
    TPanel* DiplomPanel() override { return diplome; }
    // The panel is created after the window and released before it, so the window exists for a
    // while without one. Both forwarding methods test the pointer for that reason.
    void DoFormInitRechtsCtrl() override {
        if (panel) panel->EinstellungenRechts();
    }
    void DoFormSpeichereRechtsCtrl(bool b) override {
        if (panel) panel->SpeichereRechts(b);
    }

    enumFilterDipSeite seite = eFilterDipAuswertungen;
    std::vector<std::string> lief;
    TMerkMenu* menu;
    TPanel *haupt, *diplome;
    std::unique_ptr<TDiplomControlRechtsCtrl> panel;
};

// The trace monitor as far as the panel writes to it.
class TSpur final : public TFormSQLMonitor {
public:
    // The monitor registers itself on construction and signs off in the destructor, so the program
    // facade keeps no pointer to a TSpur that has gone out of scope.
    TSpur() { oProgrammFkt->RegistriereSQLMonitor(this); }
    ~TSpur() override { oProgrammFkt->EntferneSQLMonitor(this); }
    bool HatBox(enumSQLMonitorBox) const override { return true; }
    bool Checked(enumSQLMonitorBox b) const override { return b == eSQLBoxAnzeigen; }
    void SetChecked(enumSQLMonitorBox, bool) override {}
    void prot(const String& s, Integer, double) override { zeilen.push_back(StringToUtf8(s)); }
    // Searches for a part of a line, so a test can give the method name and the start of the
    // message without knowing the rest of the trace line.
    bool Hat(const std::string& s) const {
        for (const std::string& z : zeilen)
            if (z.find(s) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> zeilen;
};

class DipRechtsTest : public ::testing::Test {
protected:
    // The colour scheme hook is replaced first, because the check that the right-hand panel is
    // available depends on it. The panel builder r is fetched from the window after the panel was
    // set and activated; without it no test can run.
    void SetUp() override {
        // The right-hand panel belongs to the newer layouts.
        SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
        ASSERT_TRUE(KV7Fkt(eKV7FktRechts));
        f = std::make_unique<TDiplomFenster>();
        logs = 0;
        listen = 0;
        f->panel = std::make_unique<TDiplomControlRechtsCtrl>(f.get(), [this](bool, bool) { ++logs; }, [this] { ++listen; });
        f->Show();
        f->SetRechtsCtrlAktiv();
        r = dynamic_cast<TRechtsCtrlBasis*>(f->TqkForm::RechtsCtrl());
        ASSERT_NE(r, nullptr);
    }
    // The panel goes before the window, since it was given a plain pointer to it. Colour scheme,
    // help opener and help file are global and would otherwise carry over into the next test.
    void TearDown() override {
        if (f) f->panel.reset();
        f.reset();
        SetupHooks().Farbschema = schemaAlt_;
        SetHelpOpener(nullptr);
        Application->SetHelpFile(String());
    }
    // Builds the panel for a page as the builder does.
    void Baue(enumFilterDipSeite s) {
        // The page is set first because the panel asks the window for it while building. Clear
        // drops the elements of the previous page, and inaufbau is held true during the build as a
        // sign that changes now are not the user's.
        f->seite = s;
        r->Clear();
        r->inaufbau = true;
        f->panel->EinstellungenRechts();
        r->inaufbau = false;
    }
    // The last element of that caption (the panel's own come after its sub-panels').
    Integer Finde(const char16_t* s) const {
        // The search runs from the end down to index 1, so 0 is free to mean "not found". The
        // caption matches either translated or as written, which covers elements whose text was
        // not put through the dictionary.
        for (Integer i = Integer(r->arr.size()) - 1; i >= 1; --i)
            if (r->arr[i].Caption == Uebersetze(s) || r->arr[i].Caption == s) return i;
        return 0;
    }
    void Klicke(const char16_t* s, TObject* sender = nullptr) {
        // A failed ASSERT here leaves only this helper and not the calling test, so the caption is
        // printed with the failure to show which switch was missing or had no handler.
        const Integer i = Finde(s);
        ASSERT_GT(i, 0) << StringToUtf8(s);
        ASSERT_TRUE(r->arr[i].OnClick) << StringToUtf8(s);
        r->arr[i].OnClick(sender);
    }

    std::unique_ptr<TDiplomFenster> f;
    TRechtsCtrlBasis* r = nullptr;
    int logs = 0, listen = 0;

private:
    // Initialised when the fixture object is constructed, which is before SetUp replaces the hook;
    // it therefore holds the scheme that TearDown has to put back.
    std::function<enumFarbschema()> schemaAlt_ = SetupHooks().Farbschema;
};

TEST_F(DipRechtsTest, QSOListPagesOfferExportAndPrintOfTheListShown) {
    struct Fall {
        enumFilterDipSeite seite;
        const char16_t* exportText;
        const char16_t* druckText;
        const char* exportFkt;
        const char* druckFkt;
        enumShowLogWas art;
    } faelle[] = {
        {eFilterDipGesamt, u"Export des gesamten Logs", u"Druck des gesamten Logs", "GesamtExport", "GesamtDruck", eShowFiGesamt},
        {eFilterDipEingereicht, u"Export der eingereichten QSOs", u"Druck der eingereichten QSOs", "EingereichtExport",
         "EingereichtDruck", eShowFiEingereicht},
        {eFilterDipBestaetigt, u"Export der bestätigten QSOs", u"Druck der bestätigten QSOs", "BestaetigtExport",
         "BestaetigtDruck", eShowFiBestaetigt},
        {eFilterDipGesperrt, u"Export der gesperrten QSOs", u"Druck der gesperrten QSOs", "GesperrtExport", "GesperrtDruck",
         eShowFiGesperrt},
        {eFilterDipAuswahl, u"Export der QSOs im Auswahl-Log", u"Druck der QSOs im Auswahl-Log", "AuswahlExport",
         "AuswahlDruck", eShowFiAuswahl},
    };
    // One round per list: build the page, press export, then print. lief is emptied after the
    // build, so the comparison demands exactly these two handlers in this order.
    for (const Fall& c : faelle) {
        Baue(c.seite);
        f->lief.clear();
        EXPECT_EQ(r->hauptUeberschrift, Uebersetze(u"Einstellungen für das angezeigte Log"));
        EXPECT_GT(Finde(u"QSO-Listen-Einstellungen"), 0);
        Klicke(c.exportText);
        Klicke(c.druckText);
        EXPECT_EQ(f->lief, (std::vector<std::string>{c.exportFkt, c.druckFkt})) << int(c.seite);
        ASSERT_NE(f->panel->LogsControlRechtsCtrl, nullptr);
        EXPECT_EQ(f->panel->LogsControlRechtsCtrl->eShowLogWas, c.art);
        EXPECT_EQ(f->panel->LogsControlRechtsCtrl->BrowID, 40);
    }
    // The page is looked up when the switch is pressed; a rebuild for another list replaces the
    // log sub-panel.
    Baue(eFilterDipAuswahl);
    // The raw address is kept for comparison and is not dereferenced after the rebuild, when the
    // object behind it may be gone.
    const TLogsControlRechtsCtrl* alt = f->panel->LogsControlRechtsCtrl.get();
    // The window's page changes here without a rebuild, so the switch still carries the caption of
    // the selection log. Pressing it must nevertheless run the export of the preselection, the
    // page now current.
    f->seite = eFilterDipVorauswahl;
    f->lief.clear();
    Klicke(u"Export der QSOs im Auswahl-Log");
    EXPECT_EQ(f->lief, std::vector<std::string>{"VorauswahlExport"});
    Baue(eFilterDipVorauswahl);
    EXPECT_GT(Finde(u"Export der QSOs im Vorauswahl-Log"), 0);
    EXPECT_NE(f->panel->LogsControlRechtsCtrl.get(), alt);
    EXPECT_EQ(f->panel->LogsControlRechtsCtrl->eShowLogWas, eShowFiVorauswahl);
    // An award page leaves the log sub-panel in place.
    const TLogsControlRechtsCtrl* bleibt = f->panel->LogsControlRechtsCtrl.get();
    Baue(eFilterDipDiplome);
    EXPECT_EQ(f->panel->LogsControlRechtsCtrl.get(), bleibt);
    EXPECT_EQ(Finde(u"QSO-Listen-Einstellungen"), 0);
}

TEST_F(DipRechtsTest, AwardPagesImportMenuAndHelp) {
    const std::filesystem::path ordner = std::filesystem::temp_directory_path() / "kv_dip_hilfe";
    std::filesystem::create_directories(ordner);
    {
        // Each line of the map assigns a help number to a page. The map lies in the same folder as
        // the help file named below; kv.chm itself is not created, as its path is enough here.
        std::ofstream map(ordner / "helpmap.txt");
        map << "700003001=filter.html\n700002001=diplome.html\n700005009=bestaetigt.html\n700005001=auswertungen.html\n";
    }
    Application->SetHelpFile(Utf8ToString((ordner / "kv.chm").string()));
    std::vector<std::string> hilfe;
    // The opener collects the addresses instead of showing them. It refers to the local hilfe, so
    // it must not outlive this test; TearDown removes it.
    SetHelpOpener([&](const String& url) {
        hilfe.push_back(StringToUtf8(url));
        return true;
    });
    Baue(eFilterDipFilter);
    EXPECT_EQ(r->hauptUeberschrift, Uebersetze(u"Einstellungen für Diplom-Filter"));
    EXPECT_GT(Finde(u"Listeneinstellungen"), 0);
    Klicke(u"Filter importieren");
    EXPECT_EQ(f->lief, std::vector<std::string>{"FilterImport"});
    Klicke(u"Programmhilfe zum Thema");

    Baue(eFilterDipDiplome);
    EXPECT_EQ(r->hauptUeberschrift, Uebersetze(u"Einstellungen für Diplom-Ausschreibungen"));
    Klicke(u"Programmhilfe zum Thema");
    // The import menu opens at the lower left corner of the switch.
    auto* schalter = new TPanel(f.get());
    // The switch is 32 high, so its lower left corner is the client point (0, 32). Converted to
    // screen coordinates, this must be the place where the menu was asked to open.
    schalter->SetParent(f->haupt);
    schalter->SetBounds(300, 200, 180, 32);
    Klicke(u"Brantek-Datenbank einlesen", schalter);
    ASSERT_EQ(f->menu->orte.size(), 1u);
    const TPoint soll = schalter->ClientToScreen(TPoint{0, 32});
    EXPECT_EQ(f->menu->orte[0].X, soll.X);
    EXPECT_EQ(f->menu->orte[0].Y, soll.Y);

    Baue(eFilterDipBestaetigt);
    EXPECT_EQ(r->arr[Finde(u"Programmhilfe zum Thema")].wo, eRechtsCtrlHilfeUnten);
    Klicke(u"Programmhilfe zum Thema");
    Baue(eFilterDipAuswertungen);
    EXPECT_EQ(r->hauptUeberschrift, Uebersetze(u"Einstellungen für Diplom-Auswertungen"));
    EXPECT_EQ(Finde(u"Zusatzfunktionen"), 0);
    Klicke(u"Programmhilfe zum Thema");
    // Help was pressed once on each of four pages, in the order filter, awards, confirmed QSOs,
    // evaluations, and the entries below are checked in that order.
    ASSERT_EQ(hilfe.size(), 4u);
    EXPECT_NE(hilfe[0].find("filter.html"), std::string::npos);
    EXPECT_NE(hilfe[1].find("diplome.html"), std::string::npos);
    EXPECT_NE(hilfe[2].find("bestaetigt.html"), std::string::npos);
    EXPECT_NE(hilfe[3].find("auswertungen.html"), std::string::npos);
    std::filesystem::remove_all(ordner);
}

TEST_F(DipRechtsTest, NothingIsStoredWhileThePanelIsBeingBuilt) {
    Baue(eFilterDipFilter);
    // The monitor is created after the first build, so the lines written during that build are not
    // in it and cannot satisfy or spoil the checks.
    TSpur spur;
    r->inaufbau = true;
    f->panel->RechtsAnpassen(nullptr);
    r->inaufbau = false;
    EXPECT_FALSE(spur.Hat("TDiplomControlRechtsCtrl.SpeichereRechts"));
    // The lock must be free after both the refused and the executed call; if it stayed set after
    // the first, the second call could not show that storing works again.
    EXPECT_FALSE(r->gesperrt);
    f->panel->RechtsAnpassen(nullptr);
    EXPECT_TRUE(spur.Hat("TDiplomControlRechtsCtrl.RechtsAnpassen in"));
    EXPECT_TRUE(spur.Hat("TDiplomControlRechtsCtrl.SpeichereRechts in nein"));
    EXPECT_FALSE(r->gesperrt);
    // Before the first build nothing is stored.
    TDiplomControlRechtsCtrl neu(f.get(), nullptr, nullptr);
    // The earlier lines are dropped so that an empty list proves that the new, never built panel
    // wrote no trace at all when told to store.
    spur.zeilen.clear();
    neu.SpeichereRechts(true);
    EXPECT_TRUE(spur.zeilen.empty());
}

TEST_F(DipRechtsTest, ThePanelInTheWindow) {
    f->seite = eFilterDipDiplome;
    // Here the window opens the panel through its real path instead of Baue, so the elements
    // become actual controls that can be searched and clicked.
    f->OeffneRechts(0, 0);
    kv::test::DiplomWarte(200);
    EXPECT_TRUE(f->panel->DatenInitialisiert);
    SaveFormScreenshot(f.get(), u"dip_rechts_diplome");
    // The switch of the built panel opens the import menu at its lower left corner.
    TControl* schalter = nullptr;
    // Walks the tree of owned components depth first and stops as soon as a control with the
    // translated caption and a click handler is found. The handler is required so that a plain
    // label with the same text is not taken.
    std::function<void(TComponent*)> suche = [&](TComponent* c) {
        for (Integer i = 0; i < c->ComponentCount() && !schalter; ++i) {
            TComponent* x = c->Components(i);
            if (auto* k = dynamic_cast<TControl*>(x); k && k->Caption() == Uebersetze(u"Brantek-Datenbank einlesen") && k->OnClick)
                schalter = k;
            suche(x);
        }
    };
    suche(f.get());
    ASSERT_NE(schalter, nullptr);
    // Click passes the real control on to the handler, so the menu position comes from the place
    // the builder gave the switch and not from fixed numbers.
    schalter->Click();
    ASSERT_EQ(f->menu->orte.size(), 1u);
    const TPoint ecke = schalter->ClientToScreen(TPoint{0, schalter->Height()});
    EXPECT_EQ(f->menu->orte[0].X, ecke.X);
    EXPECT_EQ(f->menu->orte[0].Y, ecke.Y);
    f->seite = eFilterDipEingereicht;
    // The page change alone does not alter the visible panel; the refresh rebuilds it for the
    // submitted QSOs before the second picture is taken.
    f->AktualisiereRechtsCtrl();
    kv::test::DiplomWarte(200);
    SaveFormScreenshot(f.get(), u"dip_rechts_eingereicht");
}

}  // namespace
