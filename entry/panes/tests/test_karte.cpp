// The entry's map pane: when an update draws, where the contact comes from, what leaves for the
// companion app, the prefix record per tab, the floating bar, and the shading thread's hand-over
// and hand-back on the module's window.
#include "test_karte_fixture.h"
#include "mainwin/window/tests/common/online_einsatz.h"

#include "core/facade/program_facade.h"
#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"
#include "entry/panes/le_karte_thread.h"
#include "entry/panes/le_karten_rolle.h"
#include "entry/panes/stat_pane.h"
#include "entry/panes/tests/common/le_cluster_probe.h"
#include "entry/window/le_threads.h"
#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/modul_le.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/qso/qso_tabelle.h"

#include <atomic>

using kv::test::TKartenProbe;

namespace {

// The trace monitor window, recording the lines.
struct TSpur : TFormSQLMonitor {
    std::vector<std::string> zeilen;
    bool HatBox(enumSQLMonitorBox) const override { return true; }
    bool Checked(enumSQLMonitorBox) const override { return false; }
    void SetChecked(enumSQLMonitorBox, bool) override {}
    void prot(const String& s, Integer, double) override { zeilen.push_back(StringToUtf8(s)); }
};

class KarteTest : public AufteilungTest {
protected:
    void SetUp() override {
        AufteilungTest::SetUp();
        statHooks_ = LEStatHooks();
        zusatzHooks_ = LEZusatzHooks();
        extern_ = *Setups().getExtern();
        karten_ = *Setups().getKarten();
        einsatz_ = std::make_unique<TRolleEinsatz<ILEKarten>>(LEKartenRolle(), karten);
    }
    void TearDown() override {
        if (modul) KVModulLEFkt().EntfernePreloads();
        EXPECT_EQ(LEKarteThread, nullptr);
        AufteilungTest::TearDown();
        einsatz_.reset();
        LEStatHooks() = statHooks_;
        LEZusatzHooks() = zusatzHooks_;
        *Setups().getExtern() = extern_;
        *Setups().getKarten() = karten_;
    }
    void OeffneMitKarte() {
        Oeffne(efKarte, efNone, efNone, efNone, efNone);
        karte = LEControlKarte(w.get());
        ASSERT_NE(karte, nullptr);
        ASSERT_NE(gross, nullptr);
        w->forminitok = true;
    }
    static bool WarteBis(const std::function<bool()>& fertig) {
        for (int i = 0; i < 600 && !fertig(); ++i) Warte(10);
        return fertig();
    }

    TLEControlKarte* karte = nullptr;
    TKartenProbe *gross = nullptr, *klein = nullptr;
    TLogEingabeAM* modul = nullptr;
    // Stands in for the map module: each map panel is a probe (the first the large one), and the
    // shading is the test's.
    struct TKarten final : TLEKartenNull {
        KarteTest& t;
        std::function<void(const TGrayLineRec&, const TBitmap32&, TBitmap32&)> zeichne;
        explicit TKarten(KarteTest& test) : t(test) {}
        std::unique_ptr<TLEKartenPanel> ErzeugePanel(TLogEingabeAM& w, TWinControl* p) override {
            auto k = std::make_unique<TKartenProbe>(w, p);
            (t.gross ? t.klein : t.gross) = k.get();
            return k;
        }
        void ZeichneGraylineAusRec(const TGrayLineRec& r, const TBitmap32& basis, TBitmap32& ziel, double,
                                   double) override {
            if (zeichne) zeichne(r, basis, ziel);
        }
    } karten{*this};

private:
    std::unique_ptr<TRolleEinsatz<ILEKarten>> einsatz_;
    TLEStatHooks statHooks_;
    TLEZusatzHooks zusatzHooks_;
    ToSetupExtern extern_;
    ToSetupKarten karten_;
};

TEST_F(KarteTest, ARepeatedReferenceDrawsOnceAndOnlyChangedValuesRedraw) {
    OeffneMitKarte();
    EXPECT_TRUE(gross->init);
    EXPECT_EQ(gross->engine.zoomPlus, 1);  // the entry map opens one step in
    w->Felder.ecall->SetText(u"K1ABC");
    w->Felder.eloc->SetText(u"FN42");
    gross->updates = 0;
    karte->updateLEKarte(false, 0, false);
    EXPECT_EQ(gross->updates, 1);
    EXPECT_EQ(StringToUtf8(gross->loc), "FN42");
    EXPECT_EQ(StringToUtf8(karte->lKartecaption_->Caption()), StringToUtf8(Uebersetze(u"Karte (QSO)")));
    karte->updateLEKarte(false, 0, false);  // nothing changed
    EXPECT_EQ(gross->updates, 1);
    const Integer vorher = karte->anzupdatekarteorig;
    karte->updateLEKarte(false, 4711, false);  // a reference from the cluster without the cluster pane
    karte->updateLEKarte(false, 4711, false);
    EXPECT_EQ(karte->anzupdatekarteorig, vorher + 1);
    karte->updateLEKarte(false, -1, false);
    EXPECT_EQ(karte->altUpdateKarteRef, -1);
    EXPECT_EQ(karte->aktkarteref, 0);
    karte->updateLEKarte(true, 0, false);  // forced
    EXPECT_EQ(gross->updates, 2);
    w->Felder.eloc->SetText(u"FN43");
    karte->updateLEKarte(false, 0, false);
    EXPECT_EQ(gross->updates, 3);
    Foto(w.get(), "karte_pane");
}

TEST_F(KarteTest, TheWindowsRefreshAfterAChangeOfTheEntryRedrawsTheMap) {
    OeffneMitKarte();
    w->aktiv = true;
    w->Felder.eloc->SetText(u"KP20");
    const int vorher = gross->updates;
    w->Updatealles(false);
    EXPECT_EQ(gross->updates, vorher + 1);
    EXPECT_EQ(StringToUtf8(gross->loc), "KP20");
    w->Updatealles(false);  // nothing changed
    EXPECT_EQ(gross->updates, vorher + 1);
}

TEST_F(KarteTest, WithoutAnActiveMapNothingDrawsAndTheAppGetsOnlyWhatItsSwitchAllows) {
    Oeffne(efStat, efNone, efNone, efNone, efNone);
    karte = LEControlKarte(w.get());
    ASSERT_NE(karte, nullptr);
    w->forminitok = true;
    std::vector<std::string> gesendet;
    TAppLinkEinsatz app;
    app.Offen = [] { return true; };
    app.Senden = [&](const String& k, const String& t, Integer) {
        gesendet.push_back(StringToUtf8(k) + "|" + StringToUtf8(t));
    };
    w->Felder.ecall->SetText(u"K1ABC");
    w->Felder.eloc->SetText(u"FN42");
    w->Felder.eDXCC_wert->SetText(u"K");
    Setups().getExtern()->Programme.NutzeApp = false;
    TSpur spur;
    oProgrammFkt->RegistriereSQLMonitor(&spur);
    karte->updateLEKarte(false, 0, false);
    oProgrammFkt->EntferneSQLMonitor(&spur);
    EXPECT_EQ(spur.zeilen, (std::vector<std::string>{"TLEControlKarte.updateLEKarte in",
                                                     "TLEControlKarte.updateLEKarte out (nicht aktiv)"}));
    EXPECT_EQ(karte->anzupdatekarteorig, 1);
    EXPECT_EQ(karte->altzeigelocators, u"ÄÄÄÄ");  // not drawn
    EXPECT_TRUE(gesendet.empty());
    Setups().getExtern()->Programme.NutzeApp = true;
    karte->updateLEKarte(false, 0, false);
    ASSERT_EQ(gesendet.size(), 1u);
    EXPECT_EQ(gesendet[0], "LEKarte|FN42;K;;FN42;K1ABC");
    karte->updateLEKarte(true, 4711, true);  // a spot: the app link does not count
    EXPECT_EQ(gesendet.size(), 1u);
}

TEST_F(KarteTest, TheContactComesFromTheLogRowTheSpotOrTheEntryByTheActivePane) {
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushJa, eTreiberSQLite);
    q.Clear();
    q.LbSet(1, u"2026-03-01");
    q.LbSet(2, u"OH2XYZ");
    q.LbSet(3, u"OH");
    q.LbSet(6, u"KP20");
    ASSERT_TRUE(q.Add(eDBAddStd));
    const Integer ref = q.getWorkRefNr();
    kv::test::TLEClusterProbe cluster;
    cluster.spot = [](TLogEingabeAM&, Integer, TLEStatSpot& s) {
        s.call = u"JW7QIA";
        s.dxcc = u"JW";
        return true;
    };
    OeffneMitKarte();
    w->Felder.ecall->SetText(u"DL1AB");
    w->Felder.eloc->SetText(u"JO62");
    w->Felder.eEigLoc->SetText(String());
    struct TFall {
        enumLEFenster aktiv;
        Integer ref;
        std::string caption; const char *call, *loc;
    };
    const TFall faelle[] = {
        {efLog, ref, StringToUtf8(Uebersetze(u"Karte (Log)")), "OH2XYZ", "KP20"},
        {efKarte, ref, StringToUtf8(Uebersetze(u"Karte (Log)")), "OH2XYZ", "KP20"},
        {efEingabe, ref, StringToUtf8(Uebersetze(u"Karte (QSO)")), "DL1AB", "JO62"},  // a log row counts only in the log or map pane
        {efCluster, 99, StringToUtf8(Uebersetze(u"Karte (DXCluster)")), "JW7QIA", "JO62"},  // a spot keeps the entry's locator
        {efEingabe, 0, StringToUtf8(Uebersetze(u"Karte (QSO)")), "DL1AB", "JO62"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.caption);
        w->activatedFenster = f.aktiv;
        karte->updateLEKarte(true, f.ref, false);
        EXPECT_EQ(StringToUtf8(karte->lKartecaption_->Caption()), f.caption);
        EXPECT_EQ(StringToUtf8(gross->call), f.call);
        EXPECT_EQ(StringToUtf8(gross->loc), f.loc);
    }
}

TEST_F(KarteTest, AnEmptyOwnLocatorFieldFallsBackToTheLogDefaultsThenToTheStationData) {
    OeffneMitKarte();
    const String station = Setups().getEigDaten()->EigLoc;
    struct TFall {
        const char16_t *feld, *vorgabe, *station, *erwartet;
    };
    const TFall faelle[] = {
        {u"JO40", u"JN48", u"JO31", u"JO40"},
        {u"", u"JN48", u"JO31", u"JN48"},
        {u"", u"", u"JO31", u"JO31"},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(StringToUtf8(f.erwartet));
        w->Felder.eEigLoc->SetText(f.feld);
        logbuch->neuRecProject().LogVorgabe.L_.amEigLoc = StringToAnsi(f.vorgabe);
        Setups().getEigDaten()->EigLoc = f.station;
        karte->updateLEKarte(true, 0, false);
        EXPECT_EQ(gross->eigloc, String(f.erwartet));
    }
    Setups().getEigDaten()->EigLoc = station;
}

TEST_F(KarteTest, OwnSpecialAndCountryFilePrefixesCarryTheirEntitysAdifNumberPerTab) {
    OeffneMitKarte();
    TdbPrefix haupt(ePrefix);
    ASSERT_EQ(haupt.FindeDXCC(u"DL", true), 0);
    const SmallInt adif = haupt.GetRecPrefix().ADIFNr;
    ASSERT_NE(adif, 0);
    TdbPrefix eigen(ePrefixEig);
    TPrefix r;
    r.Prefix = u"DR1";
    r.DXCC = u"DL";
    r.ADIFNr = 0;
    eigen.SetRecPrefixES(r);
    karte->SetPrefix(&eigen);
    EXPECT_EQ(karte->GetPrefix().ADIFNr, adif);
    EXPECT_EQ(gross->prefix.ADIFNr, adif);
    // A main-table record keeps its own number.
    TPrefix m = haupt.GetRecPrefix();
    m.ADIFNr = 1234;
    haupt.SetRecPrefixP(m);
    karte->SetPrefix(&haupt);
    EXPECT_EQ(karte->GetPrefix().ADIFNr, 1234);
    // Each entry tab keeps its own record, and the next update hands that one to the map.
    if (w->TabAnzahl() < 2) ASSERT_TRUE(w->NeuerPlusReiter());
    w->SetzeTab(1);
    ASSERT_EQ(w->TabIndex(), 1);
    EXPECT_TRUE(karte->GetPrefix().DXCC.empty());
    TdbPrefix oh(ePrefix);
    ASSERT_EQ(oh.FindeDXCC(u"OH", true), 0);
    karte->SetPrefix(&oh);
    w->SetzeTab(0);
    EXPECT_EQ(StringToUtf8(karte->GetPrefix().DXCC), "DL");
    w->Felder.eDXCC_wert->SetText(String());
    karte->updateLEKarte(true, 0, false);
    EXPECT_EQ(StringToUtf8(gross->prefix.DXCC), "DL");
    w->SetzeTab(1);
    EXPECT_EQ(StringToUtf8(karte->GetPrefix().DXCC), "OH");
    karte->ResetPrefix();
    EXPECT_TRUE(karte->GetPrefix().DXCC.empty());
}

TEST_F(KarteTest, TheBarOpensAndClosesTwoHundredMillisecondsAfterTheMouse) {
    OeffneMitKarte();
    ASSERT_FALSE(karte->StackPanelKarteButtons->Visible());
    karte->MausRein();
    Warte(80);
    EXPECT_FALSE(karte->StackPanelKarteButtons->Visible());
    Warte(250);
    EXPECT_TRUE(karte->StackPanelKarteButtons->Visible());
    EXPECT_TRUE(karte->btnkartezoom->Visible());
    Foto(w.get(), "karte_pane_leiste");
    // Leaving the map for a bar button inside 200 ms changes nothing.
    karte->MausRaus();
    Warte(50);
    karte->MausRein();
    Warte(300);
    EXPECT_TRUE(karte->StackPanelKarteButtons->Visible());
    karte->MausRaus();
    Warte(300);
    EXPECT_FALSE(karte->StackPanelKarteButtons->Visible());
    // The bar's buttons reach the engine.
    karte->moveButtons[0]->Click();
    karte->btnZoomminus->Click();
    EXPECT_EQ(gross->engine.moves, 1);
    EXPECT_EQ(gross->engine.zoomMinus, 1);
    karte->TimerAus();
    EXPECT_FALSE(gross->engine.positionTimer);
}

// The shading thread on the module's window: a job is handed over once, drawn off the UI thread
// and shown; a picture for a changed call or for a removed small map is dropped; the close waits
// for the thread.
TEST_F(KarteTest, TheShadingThreadHandsItsPictureBackOnlyToTheMapAndCallItWasMadeFor) {
    // The drawing waits at a gate so that the test can change the entry while a job is on its way.
    std::atomic<int> gezeichnet{0};
    std::atomic<bool> imZeichnen{false}, frei{true}, aufUIThread{true};
    karten.zeichne = [&](const TGrayLineRec& r, const TBitmap32&, TBitmap32& ziel) {
        aufUIThread = TThread::IsMainThreadNow();
        imZeichnen = true;
        for (int i = 0; i < 500 && !frei; ++i) TThread::Sleep(10);
        imZeichnen = false;
        ziel.Clear(TColor32(0xFF102030));
        if (r.Breite == 40) ++gezeichnet;
    };
    Setups().getKarten()->StartGraylineMitte = true;
    ASSERT_TRUE(KVModulLEFkt().LadeVorKomplett(nullptr, eShowZuvuzev, logbuch));
    modul = KVModulLEFkt().kvlogeingabeam;
    modul->Show();
    Warte(30);
    TLEControlKarte* k = LEControlKarte(modul);
    ASSERT_NE(k, nullptr);
    gross = klein = nullptr;
    k->createLEKarteKlein();
    TKartenProbe* kl = gross;  // the first panel made here is the small map
    ASSERT_NE(kl, nullptr);
    modul->LESet(2, u"K1ABC");

    kl->updateKarte(true, nullptr);  // asks for a job
    ASSERT_NE(LEKarteThread, nullptr);
    EXPECT_TRUE(k->leKarteThreadangefordert);
    ASSERT_TRUE(WarteBis([&] { return kl->redraws == 1; }));
    EXPECT_FALSE(k->leKarteThreadangefordert);
    EXPECT_FALSE(aufUIThread);
    EXPECT_EQ(gezeichnet, 1);
    EXPECT_EQ(kl->sichtbar.Pixel(0, 0), TColor32(0xFF102030));

    // The call changes while the picture is on its way.
    frei = false;
    Integer jobs = LEKarteThread->anzthreadabfrage;
    kl->updateKarte(true, nullptr);
    ASSERT_TRUE(WarteBis([&] { return imZeichnen.load(); }));
    modul->LESet(2, u"K2XYZ");
    frei = true;
    ASSERT_TRUE(WarteBis([&] { return LEKarteThread && LEKarteThread->anzthreadabfrage > jobs; }));
    EXPECT_EQ(kl->redraws, 1);

    // The small map is removed and made anew while the picture is on its way.
    frei = false;
    jobs = LEKarteThread->anzthreadabfrage;
    kl->updateKarte(true, nullptr);
    ASSERT_TRUE(WarteBis([&] { return imZeichnen.load(); }));
    const UInt64 alt = k->kleinNr;
    k->EntferneKarten();
    k->createLEKarteKlein();
    EXPECT_NE(k->kleinNr, alt);
    frei = true;
    ASSERT_TRUE(WarteBis([&] { return LEKarteThread && LEKarteThread->anzthreadabfrage > jobs; }));
    EXPECT_EQ(kl->redraws, 1);
    EXPECT_EQ(gezeichnet, 3);

    // The entry's thread stop ends it, and the wait sees it gone.
    modul->BeendeLEThreads();
    EXPECT_TRUE(WarteAufLEThreads(3000));
    EXPECT_EQ(LEKarteThread, nullptr);
    EXPECT_FALSE(LEZusatzHooks().KarteThread(false));
}

TEST_F(KarteTest, TheWebDetailMapAsksForTheEmbeddedBrowserWhileItIsOff) {
    OeffneMitKarte();
    Setups().getExtern()->Web.Edge = false;
    std::vector<std::string> fragen;
    TMessageDialogHooks h = MessageDialogHooks();
    const TMessageDialogHooks alt = h;
    h.JaNeinFrage = [&fragen](const String&, const String& u, const String&, bool, bool) {
        fragen.push_back(StringToUtf8(u));
        return 6;
    };
    SetMessageDialogHooks(h);
    karte->KarteDetails(true);
    SetMessageDialogHooks(alt);
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_TRUE(Setups().getExtern()->Web.Edge);
    // Only the question: the bar is unchanged.
    EXPECT_NE(karte->panelKarteunten->Align(), alTop);
    // With the browser on, the detail map takes the bar's top and hides the buttons until it goes.
    karte->KarteDetails(true);
    EXPECT_EQ(karte->panelKarteunten->Align(), alTop);
    EXPECT_FALSE(karte->StackPanelKarteButtons->Visible());
    karte->KarteDetails(false);
    EXPECT_EQ(karte->panelKarteunten->Align(), alNone);
    EXPECT_TRUE(karte->StackPanelKarteButtons->Visible());
}


// Without the maps the map commands a user reaches say that the maps are missing: the large map
// (F3), the map pane's settings button and its button for a map window of its own.
TEST_F(AufteilungTest, WithoutTheMapsTheMapButtonsSayTheMapsAreMissing) {
    ASSERT_FALSE(LEKartenRolle().Registriert());
    Oeffne(efKarte, efNone, efNone, efNone, efNone);
    TLEControlKarte* k = LEControlKarte(w.get());
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->qkKarte, nullptr);
    w->forminitok = true;
    w->timerstart->SetEnabled(false);
    struct Fall {
        const char* was;
        std::function<void()> klick;
        const char* funktion;
    };
    const Fall faelle[] = {
        {"F3", [&] { w->btnLEKarte->Click(); }, "Karte"},
        {"settings", [&] { k->btnKarteEinstellungen->Click(); }, "Karte-Einstellungen"},
        {"own window", [&] { k->btnkartezoom->Click(); }, "Karte in neuem Fenster öffnen"},
    };
    for (const Fall& fall : faelle) {
        hinweise.clear();
        fall.klick();
        ASSERT_EQ(hinweise.size(), 1u) << fall.was;
        // The notice's sentence in the shown language, with the function's name in its place.
        String satz = Uebersetze(u"Die Funktion \u201Exxxx\u201C ist noch nicht Teil dieses Programms.");
        satz.replace(satz.find(u"xxxx"), 4, Uebersetze(Utf8ToString(fall.funktion)));
        EXPECT_NE(hinweise[0].find(StringToUtf8(satz)), std::string::npos) << fall.was << ": " << hinweise[0];
    }
}

}  // namespace
