// The entry's satellite pane: the pass list's interval rule, the keyer and re-entry guards, the
// current row and the start satellite, the header of a low window, and the small view's choice.
#include "entry/window/le_teile_null.h"
#include "test_karte_fixture.h"

#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/logeingabe.h"
#include "entry/panes/le_satelliten_rolle.h"
#include "foundation/dictionary.h"
#include "entry/panes/logeingam_fkt.h"
#include "platform/rtl/classes.h"
#include "ui/menus/tests/common/geraete_probe.h"

using kv::test::SatZeile;
using kv::test::TSatProbe;

namespace {

// The entry layout object as far as the pane asks for it (the layout module sits above this one).
struct TLayoutProbe : TLENullLayout {
    enumLEFelderLayout layout = eLEFelderLayoutMax;
    enumLEFelderLayout LEFelderLayout() override { return layout; }
};

class SatTest : public AufteilungTest {
protected:
    void SetUp() override {
        AufteilungTest::SetUp();
        teileHooks_ = LETeileHooks();
        zusatzHooks_ = LEZusatzHooks();
        sat_ = *Setups().getSat();
        Setups().getSat()->globaktsat.clear();
        Setups().getSat()->LEStartSat.clear();
        LETeileHooks().ErstelleLayout = [](TLogEingabeAM&) -> std::unique_ptr<TLELayout> {
            return std::make_unique<TLayoutProbe>();
        };
        satelliten_.erzeuge = [this](enumSatVonWo wo, TLogEingabeAM& w, TWinControl* p) -> std::unique_ptr<TLESatVerfolgung> {
            auto s = std::make_unique<TSatProbe>();
            s->zeilen = zeilen;
            s->bildPanel = new TqkPaintPanel(&w);
            s->bildPanel->SetParent(p);
            s->bildPanel->SetAlign(alClient);
            s->bildPanel->SetCaption(String());
            s->bildPanel->OnPaint = [z = s.get()] { z->Male(); };
            (wo == eSatVonWoLEgross ? gross : klein) = s.get();
            return s;
        };
        einsatz_ = std::make_unique<TRolleEinsatz<ILESatelliten>>(LESatellitenRolle(), satelliten_);
        vorgabe_ = *logbuch->getLogVorgabeP();
    }
    void TearDown() override {
        TLogVorgabe lv = vorgabe_;
        logbuch->setLogVorgabe(lv);
        AufteilungTest::TearDown();
        einsatz_.reset();
        LETeileHooks() = teileHooks_;
        LEZusatzHooks() = zusatzHooks_;
        *Setups().getSat() = sat_;
    }
    // The pane below the fields, or right of them (rechts) where the window may be low.
    void OeffneMitSat(bool rechts = false) {
        if (rechts)
            Oeffne(efNone, efNone, efNone, efSat, efNone);
        else
            Oeffne(efSat, efNone, efNone, efNone, efNone);
        sat = LEControlSat(w.get());
        ASSERT_NE(sat, nullptr);
        ASSERT_NE(gross, nullptr);
        w->aktiv = true;
        sat->satcombo->Items().Add(u"AO-91");
        sat->satcombo->Items().Add(u"ISS");
        sat->satcombo->Items().Add(u"SO-50");
    }
    std::vector<std::string> Ausgewaehlt() const {
        std::vector<std::string> r;
        for (Integer i = 0; i < sat->satListBox->Count(); ++i)
            if (sat->satListBox->Selected(i)) r.push_back(StringToUtf8(sat->satListBox->Items()[i].substr(25)));
        return r;
    }

    std::vector<String> zeilen = {SatZeile(u"09:41", false, u"09:53", u"AO-91"),
                                  SatZeile(u"10:02", true, u"10:14", u"ISS"),
                                  SatZeile(u"11:30", true, u"11:42", u"SO-50")};
    Integer anzahl = 3;
    TLEControlSat* sat = nullptr;
    TSatProbe *gross = nullptr, *klein = nullptr;
    // From here on the satellite module is missing.
    void OhneSatellitenModul() { einsatz_.reset(); }

private:
    // Stands in for the satellite module: its views are probes, its table has `anzahl` rows.
    struct TSatelliten final : TLESatellitenNull {
        SatTest& t;
        std::function<std::unique_ptr<TLESatVerfolgung>(enumSatVonWo, TLogEingabeAM&, TWinControl*)> erzeuge;
        explicit TSatelliten(SatTest& test) : t(test) {}
        std::unique_ptr<TLESatVerfolgung> Erzeuge(enumSatVonWo wo, TLogEingabeAM& w, TWinControl* p, bool,
                                                  const String&) override {
            return erzeuge(wo, w, p);
        }
        Integer AnzahlSatelliten() override { return t.anzahl; }
    } satelliten_{*this};
    std::unique_ptr<TRolleEinsatz<ILESatelliten>> einsatz_;
    TLETeileHooks teileHooks_;
    TLEZusatzHooks zusatzHooks_;
    ToSetupSat sat_;
    TLogVorgabe vorgabe_{};
};

// Without the satellite module the "SAT" button's large map says that it is missing.
TEST_F(SatTest, TheLargeMapSaysThatTheSatelliteModuleIsMissing) {
    OeffneMitSat();
    OhneSatellitenModul();
    hinweise.clear();
    sat->ZeigeSatGross();
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find("\u201CSatellite operation\u201D"), std::string::npos)
        << hinweise[0];
}

TEST_F(SatTest, TheIntervalGrowsToTenMinutesOnlyForMoreThanAHundredSatellites) {
    OeffneMitSat();
    EXPECT_TRUE(sat->infosattimer->Enabled());
    EXPECT_EQ(sat->infosattimer->Interval(), 30000u);
    for (const auto& [n, intervall] : {std::pair{100, 60000u}, std::pair{101, 600000u}, std::pair{3, 60000u}}) {
        SCOPED_TRACE(n);
        anzahl = n;
        sat->infosattimerTimer();
        EXPECT_EQ(sat->infosattimer->Interval(), intervall);
    }
    // With exactly 100 a resize does not recompute the list; with fewer it does.
    anzahl = 100;
    const int vorher = gross->listen;
    sat->OnResizeTimer();
    EXPECT_EQ(gross->listen, vorher);
    anzahl = 99;
    sat->OnResizeTimer();
    EXPECT_EQ(gross->listen, vorher + 1);
}

TEST_F(SatTest, TheTrackingStartsWithTheEntrysStartTimer) {
    OeffneMitSat();
    EXPECT_FALSE(w->wartimerstart);
    EXPECT_FALSE(gross->timer);
    ASSERT_TRUE([&] {
        for (int i = 0; i < 80 && !gross->timer; ++i) Warte(100);
        return gross->timer;
    }());
    EXPECT_TRUE(w->wartimerstart);
    EXPECT_TRUE(sat->infosattimer->Enabled());
    sat->TimerGrossAus();
    EXPECT_FALSE(gross->timer);
    EXPECT_FALSE(sat->infosattimer->Enabled());
}

TEST_F(SatTest, NothingIsComputedWhileTheKeyerSendsOrTheWindowCloses) {
    OeffneMitSat();
    struct TKeyer : kv::test::TKeyerProbe {
        bool sendet = true;
        bool Sending() override { return sendet; }
    } keyer;
    bool& sendet = keyer.sendet;
    kv::test::TGeraeteEinsatz geraete;
    geraete.keyer = &keyer;
    const int vorher = gross->listen;
    sat->infosattimerTick();
    EXPECT_EQ(gross->listen, vorher);
    sendet = false;
    w->closeverlangt = true;
    sat->infosattimerTick();
    EXPECT_EQ(gross->listen, vorher);
    w->closeverlangt = false;
    sat->infosattimerTick();
    EXPECT_EQ(gross->listen, vorher + 1);
    // A failing computation is written down and leaves the guard open for the next one.
    gross->werfen = true;
    sat->infosattimerTick();
    EXPECT_FALSE(sat->inInfosattimer);
    gross->werfen = false;
    sat->infosattimerTick();
    EXPECT_EQ(gross->listen, vorher + 3);
}

TEST_F(SatTest, VisibleRowsAreMarkedAndTheCurrentRowChoosesTheStartSatelliteOnce) {
    OeffneMitSat();
    sat->infosattimerTimer();
    EXPECT_EQ(Ausgewaehlt(), (std::vector<std::string>{"ISS", "SO-50"}));
    EXPECT_EQ(sat->satListBox->ItemIndex(), 1);
    EXPECT_EQ(StringToUtf8(Setups().getSat()->globaktsat), "ISS");
    EXPECT_EQ(StringToUtf8(gross->gewaehlt), "ISS");
    EXPECT_TRUE(sat->satfirsttimer);
    // With a current satellite set, the first visible row of it is current.
    Setups().getSat()->globaktsat = u"SO-50";
    sat->infosattimerTimer();
    EXPECT_EQ(sat->satListBox->ItemIndex(), 2);
    EXPECT_EQ(gross->wahlen, 1);  // the start satellite is chosen once
    sat->satmonitor();
    EXPECT_EQ(StringToUtf8(sat->lsatelevation_wert->Caption()), "17");
    gross->bildPanel->Invalidate();
    Foto(w.get(), "sat_pane");
}

TEST_F(SatTest, WithNoSatelliteAboveTheHorizonTheListGoesToTheLastRowOfTheCurrentOne) {
    zeilen = {SatZeile(u"09:41", false, u"09:53", u"ISS"), SatZeile(u"10:02", false, u"10:14", u"AO-91"),
              SatZeile(u"11:30", false, u"11:42", u"ISS")};
    OeffneMitSat();
    sat->infosattimerTimer();  // no current satellite: no row, no start satellite
    EXPECT_EQ(sat->satListBox->ItemIndex(), -1);
    EXPECT_FALSE(sat->satfirsttimer);
    Setups().getSat()->globaktsat = u"ISS";
    sat->infosattimerTimer();
    EXPECT_EQ(sat->satListBox->ItemIndex(), 2);
    EXPECT_TRUE(sat->satfirsttimer);
}

TEST_F(SatTest, ALowWindowWithoutTheListNamesTheVisibleSatellitesInTheHeader) {
    OeffneMitSat(true);
    w->Constraints().MinHeight = 0;  // as a compact entry has it
    w->SetBounds(0, 0, 1400, 500);
    Warte(20);
    ASSERT_LT(w->Height(), w->Wert2ScreenX(600, eFontFaktorHeight));
    sat->satListBox->SetVisible(false);
    sat->infosattimerTimer();
    EXPECT_EQ(StringToUtf8(sat->satlistkopflabel->Caption()),
              StringToUtf8(Uebersetze(u"sichtbare Satelliten:")) + " ISS(10:02-10:14)  SO-50(11:30-11:42)  ");
    // In a taller window the header keeps its column captions.
    sat->satlistkopflabel->SetCaption(u"kopf");
    w->SetBounds(0, 0, 1400, 860);
    Warte(20);
    sat->infosattimerTimer();
    EXPECT_EQ(StringToUtf8(sat->satlistkopflabel->Caption()), "kopf");
}

TEST_F(SatTest, ASatelliteChosenInTheSmallViewBecomesTheLogbooksStartSatellite) {
    OeffneMitSat();
    sat->SatKleinAn();
    ASSERT_NE(klein, nullptr);
    ASSERT_NE(sat->satcomboklein, nullptr);
    // A right click shows the choice and "Auswahl:", a left click brings the map back.
    sat->SATkleinMouseDown(mbRight);
    EXPECT_TRUE(sat->satcomboklein->Visible());
    EXPECT_TRUE(sat->lsatklein_->Visible());
    EXPECT_FALSE(klein->bildPanel->Visible());
    sat->SATkleinMouseDown(mbLeft);
    EXPECT_FALSE(sat->satcomboklein->Visible());
    EXPECT_TRUE(klein->bildPanel->Visible());
    // A choice in the large view is no start satellite.
    sat->satcombo->SetItemIndex(2);
    sat->satcomboChange();
    EXPECT_TRUE(Setups().getSat()->LEStartSat.empty());
    sat->satcomboklein->Items().Add(u"AO-91");
    sat->satcomboklein->Items().Add(u"SO-50");
    sat->satcomboklein->SetItemIndex(1);
    sat->satcombokleinChange();
    EXPECT_EQ(StringToUtf8(Setups().getSat()->LEStartSat), "SO-50");
    EXPECT_EQ(std::string(logbuch->getLogVorgabeP()->satname.view()), "SO-50");
}

TEST_F(SatTest, TheFunctionsFillTheChoiceAndSelectTheLastItemOfTheCurrentSatellite) {
    OeffneMitSat();
    sat->SatKleinAn();
    ASSERT_NE(sat->satcomboklein, nullptr);
    TStringList liste;
    for (const char16_t* n : {u"ISS", u"SO-50", u"ISS", u"AO-7"}) liste.Add(n);
    TLogeingamFkt::SetSatauswahlliste(w.get(), &liste, false);
    ASSERT_EQ(sat->satcomboklein->Items().Count(), 4);
    EXPECT_EQ(sat->satcombo->Items().Count(), 3);  // the large view's choice stays
    Setups().getSat()->globaktsat = u"ISS";
    TLogeingamFkt::SetSatauswahlItem(w.get(), false);
    EXPECT_EQ(sat->satcomboklein->ItemIndex(), 2);
    Setups().getSat()->globaktsat = u"iss";  // exact names only
    sat->satcomboklein->SetItemIndex(-1);
    TLogeingamFkt::SetSatauswahlItem(w.get(), false);
    EXPECT_EQ(sat->satcomboklein->ItemIndex(), -1);
    sat->SATkleinMouseDown(mbRight);
    TLogeingamFkt::SatAfterAuswahl(w.get());
    EXPECT_FALSE(sat->lsatklein_->Visible());
}

}  // namespace
