// The panes' menus, the focus cycle of Ctrl+F6 and the separate pane windows of the entry split.
#include "test_aufteilung_fixture.h"
#include "foundation/dictionary.h"
#include "entry/panes/le_webpanes_rolle.h"

#include "platform/vcl/input_sim.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/tests/common/cluster_probe.h"

namespace {

std::vector<std::string> Texte(const TMenuItem& m) {
    std::vector<std::string> r;
    for (Integer i = 0; i < m.Count(); ++i) r.push_back(StringToUtf8(m.Items(i)->Caption()));
    return r;
}
// The captions as the dictionary gives them.
std::vector<std::string> Uebersetzt(std::vector<std::string> v) {
    for (std::string& t : v) t = StringToUtf8(Uebersetze(Utf8ToString(t)));
    return v;
}
TMenuItem* Wechsel(TPopupMenu* m) {
    for (Integer i = 0; i < m->Items().Count(); ++i)
        if (m->Items().Items(i)->Count() > 0) return m->Items().Items(i);
    return nullptr;
}

TEST_F(AufteilungTest, APaneMenuNeverOffersItsOwnKindAndTheLogMenuHasNoSwitchList) {
    Oeffne(efStat, efNone, efNone, efKarte, efNone);
    EXPECT_EQ(Texte(a->PopUp3strichMenue(efKarte)->Items()),
              Uebersetzt(std::vector<std::string>{"Einstellungen für Karte ...", "-", StringToUtf8(Uebersetze(u"Teilfenster wechseln")) + "   >",
                                        "Karte separat öffnen", "Fensteraufteilung ...", "Karte schließen"}));
    TMenuItem* liste = Wechsel(a->PopUp3strichMenue(efKarte));
    ASSERT_NE(liste, nullptr);
    EXPECT_EQ(Texte(*liste), Uebersetzt(std::vector<std::string>{StringToUtf8(Uebersetze(u"Statistik")), "DX-Alarm", "SAT", "Runde", "QSO-Zusatzfenster",
                                                       "QuickCheck", "Webbrowser"}));
    EXPECT_TRUE(liste->Items(0)->Checked());  // the statistics table sits in a place
    EXPECT_FALSE(liste->Items(2)->Checked());
    for (enumLEFenster f : {efStat, efCluster, efSat, efRunde, efWeitere, efQuickCheck, efWebBrowserHaupt1}) {
        TMenuItem* l = Wechsel(a->PopUp3strichMenue(f));
        ASSERT_NE(l, nullptr) << int(f);
        for (const std::string& t : Texte(*l)) EXPECT_NE(Utf8ToString(t), LEFensterTitel(f)) << int(f);
    }
    EXPECT_EQ(Wechsel(a->PopUp3strichMenue(efLog)), nullptr);
    EXPECT_EQ(Texte(a->PopUp3strichMenue(efLog)->Items()),
              Uebersetzt(std::vector<std::string>{"Einstellungen für QSO-Liste ...", "-", "Multimedia-Browser anzeigen",
                                        "Fensteraufteilung ..."}));
}

TEST_F(AufteilungTest, SwitchingTheMapToTheStatisticsMovesTheTableIntoTheMapsPlace) {
    Oeffne(efStat, efSat, efNone, efKarte, efNone);
    TMenuItem* liste = Wechsel(a->PopUp3strichMenue(efKarte));
    ASSERT_NE(liste, nullptr);
    liste->Items(0)->Click();  // "Statistik"
    Warte(10);
    EXPECT_EQ(Plaetze(), (std::vector<int>{efStat, efSat, efNone, efNone, efNone}));
    EXPECT_EQ(Gespeichert(), Plaetze());
    // Closing through the menu of the pane.
    TPopupMenu* m = a->PopUp3strichMenue(efStat);
    m->Items().Items(m->Items().Count() - 1)->Click();  // "Statistik-Tabelle schließen"
    Warte(10);
    EXPECT_EQ(Plaetze(), (std::vector<int>{efNone, efSat, efNone, efNone, efNone}));
}

TEST_F(AufteilungTest, CtrlF6MovesFromPaneToDockedPaneAndWrapsToTheCallField) {
    Oeffne(efStat, efNone, efNone, efQuickCheck, efNone);
    w->Felder.ecall->SetFocus();
    auto f6 = [&] {
        kv::test::DrueckeTaste(w->LEActiveControl(), VK_F6, ssCtrl);
        Application->ProcessMessages();
    };
    f6();  // the log list (no form here: the focus stays, the pane is the active one)
    f6();  // the statistics table
    f6();  // the map, satellite and others are skipped: the quick check list
    EXPECT_EQ(w->LEActiveControl(), w->browgridQuickcheck);
    f6();
    EXPECT_EQ(w->LEActiveControl(), w->Felder.ecall);
}

struct TExternZaehler {
    int karteAuf = 0, karteZu = 0, clusterAuf = 0, clusterZu = 0, webAuf = 0, webZu = 0;
    bool offenlassen = false;
    std::string suffix;
};

TEST_F(AufteilungTest, SeparateWindowsFollowTheFlagsAndZeroLeavesThemButStoresThePosition) {
    TExternZaehler z;
    TLEAufteilungDiensteHooks& d = LEAufteilungDiensteHooks();
    d.KarteExtern = [&](TLogEingabeAM&, const String& s) {
        ++z.karteAuf;
        z.suffix = StringToUtf8(s);
    };
    d.KarteCloseExtern = [&](TLogEingabeAM&) { ++z.karteZu; };
    d.ClusterExtern = [&](TLogEingabeAM&, const String&) { ++z.clusterAuf; };
    // The online services' separate browser window.
    struct TWebPanes final : ILEWebPanes {
        TExternZaehler& z;
        TRolleEinsatz<ILEWebPanes> einsatz;
        explicit TWebPanes(TExternZaehler& zaehler) : z(zaehler), einsatz(LEWebPanesRolle(), *this) {}
        std::unique_ptr<TLETeilfenster> ErstelleWebPane(Integer, TLogEingabeAM&, TLEControlFAufteilung&) override {
            return nullptr;
        }
        void WebbrowExtern(TLogEingabeAM&, const String&) override { ++z.webAuf; }
        void WebbrowExternSchliessen() override { ++z.webZu; }
        bool WebbrowExternSichtbar(TLogEingabeAM&) override { return false; }
    } web(z);
    struct TCluster : kv::test::TDXClusterProbe {
        TExternZaehler& z;
        explicit TCluster(TExternZaehler& zaehler) : z(zaehler) {}
        void SchliesseClusterLE(bool offen, const String&) override {
            ++z.clusterZu;
            z.offenlassen = offen;
        }
    } cluster(z);
    logbuch->setexternauto(0, eLELayoutStd);
    Oeffne(efStat, efKarte, efNone, efNone, efNone);
    // The window's show ran it with the stored 0: nothing opened or closed, "FEHW" stored.
    EXPECT_EQ(z.karteAuf + z.karteZu + z.clusterAuf + z.clusterZu + z.webAuf + z.webZu, 0);
    const String suffix = a->ExternSuffix();
    EXPECT_EQ(StringToUtf8(suffix), "_" + StringToUtf8(logbuch->Name()) + "_0");
    TqkForm probe(nullptr);
    EXPECT_TRUE(oLayout->LeseFensterPosition(&probe, u"FEHW" + suffix));

    logbuch->setexternclusternichtschliessen(1, eLELayoutStd);
    a->TeilfensterNachExtern(efKarte);  // closes the docked map, sets bit 1, applies the flags
    EXPECT_EQ(logbuch->externauto(eLELayoutStd), 1);
    EXPECT_FALSE(a->In_aktiveModule(efKarte));
    EXPECT_EQ(z.karteAuf, 1);
    EXPECT_EQ(z.suffix, StringToUtf8(suffix));
    EXPECT_EQ(z.clusterZu, 1);
    EXPECT_TRUE(z.offenlassen);
    EXPECT_EQ(z.webZu, 1);
    a->TeilfensterNachExtern(efKarte);  // already separate: nothing
    a->TeilfensterNachExtern(efStat);   // no separate window for it
    EXPECT_EQ(z.karteAuf, 1);
    a->FensteraufteilungExtern(6, false);
    EXPECT_EQ(z.karteZu, 1);
    EXPECT_EQ(z.clusterAuf, 1);
    EXPECT_EQ(z.webAuf, 1);
}

}  // namespace

namespace {

// An entry closed while separate pane windows open automatically keeps its place for that mode
// under "FELE" and returns to its ordinary place of "FEHW".
TEST_F(AufteilungTest, ClosingWithAutomaticSeparateWindowsStoresFELEAndReturnsToFEHW) {
    LEAufteilungDiensteHooks() = TLEAufteilungDiensteHooks{};  // no separate window opens
    logbuch->setexternauto(0, eLELayoutStd);
    Oeffne(efLog, efNone, efNone, efNone, efNone);
    const String suffix = a->ExternSuffix();
    // Places inside the offscreen screen, which a stored place is fitted into.
    w->Constraints().MinHeight = 0;
    w->SetBounds(10, 10, 760, 560);
    a->FensteraufteilungExtern(0, true);  // as at the show: the ordinary place under "FEHW"
    logbuch->setexternauto(2, eLELayoutStd);
    w->SetBounds(60, 40, 700, 500);  // moved while the separate cluster window is open
    w->DoFormCloseOderHide();
    TqkForm probe(nullptr);
    ASSERT_TRUE(oLayout->LeseFensterPosition(&probe, u"FELE" + suffix));
    EXPECT_EQ(std::vector<int>({probe.Left(), probe.Top(), probe.Width(), probe.Height()}),
              std::vector<int>({60, 40, 700, 500}));
    EXPECT_EQ(std::vector<int>({w->Left(), w->Top(), w->Width(), w->Height()}), std::vector<int>({10, 10, 760, 560}));
}

}  // namespace
