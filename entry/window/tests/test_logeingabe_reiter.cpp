// Entry tabs, the start timer and the clock of the entry window.
#include "test_logeingabe_fixture.h"

#include "foundation/dictionary.h"

namespace {

TEST_F(LogEingabeTest, TabsKeepTheirOwnQsoAndTheirCaptions) {
    Oeffne();
    auto& f = w->Felder;
    EXPECT_EQ(w->leTabs->Pages(0)->Caption(), u"   &1: [" + Uebersetze(u"QSO leer+") + u"]   ");
    Tippe(f.ecall, "DL1ABC");
    Tippe(f.ename, "Hans");  // the focus stays in the name field
    ASSERT_TRUE(w->NeuerPlusReiter());
    EXPECT_EQ(w->leTabs->Pages(1)->Caption(), kLEPlusTab);
    // Entering the "+" tab gives an empty entry.
    kv::test::KlickeMaus(w->leTabs, w->leTabs->TabRect(1).Left + 10, w->leTabs->TabRect(1).Top + 5);
    Application->ProcessMessages();
    ASSERT_EQ(w->TabIndex(), 1);
    EXPECT_TRUE(f.ecall->Text().empty());
    EXPECT_TRUE(f.ename->Text().empty());
    EXPECT_EQ(w->leTabs->Pages(1)->Caption(), u"   &2: [" + Uebersetze(u"QSO leer+") + u"]   ");
    Tippe(f.ecall, "F5XYZ");
    // Back on the first tab: its QSO and its focused field come back.
    kv::test::KlickeMaus(w->leTabs, w->leTabs->TabRect(0).Left + 10, w->leTabs->TabRect(0).Top + 5);
    Application->ProcessMessages();
    ASSERT_EQ(w->TabIndex(), 0);
    EXPECT_EQ(f.ecall->Text(), u"DL1ABC");
    EXPECT_EQ(f.ename->Text(), u"Hans");
    EXPECT_EQ(w->ActiveControl(), f.ename);
    EXPECT_EQ(w->leTabs->Pages(0)->Caption(), u"   &1:  DL1ABC    ");
    w->SetzeTab(1);
    EXPECT_EQ(f.ecall->Text(), u"F5XYZ");
    // A tab with a logbook of another name shows it, a named tab its name.
    w->Tab(1).TabSettings.sonst.reitername = u"Pile-up";
    w->ChangeReiterAufschrift();
    EXPECT_EQ(w->leTabs->Pages(1)->Caption(), u"   &2:  F5XYZ    (Pile-up)   ");
}

TEST_F(LogEingabeTest, NoTabBeyondTheHundredAndFirst) {
    Oeffne();
    while (w->NeuerPlusReiter()) {
    }
    EXPECT_EQ(w->TabAnzahl(), kLEMaxTabs);
    w->SetzeTab(kLEMaxTabs - 1);
    Tippe(w->Felder.ecall, "DL9LAST");
    w->EditorInQSO();
    EXPECT_EQ(w->LEGet(2), u"DL9LAST");
}

TEST_F(LogEingabeTest, TheStartTimerMakesTheWindowReadyUnlessACloseWasAsked) {
    for (bool close : {false, true}) {
        SCOPED_TRACE(close);
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        EXPECT_FALSE(w->aktiv);
        EXPECT_EQ(w->timerstart->Interval(), 3000u);
        w->closeverlangt = close;
        w->timerstart->SetEnabled(true);
        w->timerstart->Fire();
        EXPECT_FALSE(w->timerstart->Enabled());
        EXPECT_EQ(w->aktiv, !close);
        EXPECT_EQ(w->wartimerstart, !close);
        w.reset();
    }
}

TEST_F(LogEingabeTest, TheClockWritesTheTitleAndTheOwnCall) {
    FesteUhr();
    const String altCall = Setups().GlobCall_;
    Setups().GlobCall_ = u"DK5XY";
    Oeffne();
    w->UTCTimerTimer(nullptr);
    EXPECT_EQ(w->lCall->Caption(), u"DK5XY");
    const String titel = w->Caption();
    const String erwartet = Uebersetze(u"QSO-Eingabe") + u"   akt.Log: " + logbuch->Name() + u"     " + String(37, u' ') +
                            Dates().TodayStringUTC(u"yyyy-mm-dd") + String(6, u' ') +
                            Dates().CurrentTimeStringUTC(u"hh:mm") + u" UTC";
    EXPECT_EQ(titel.substr(titel.size() - erwartet.size()), erwartet);
    Setups().GlobCall_ = altCall;
}

TEST_F(LogEingabeTest, RefreshRequestsWithinATenthOfASecondGiveOneRefresh) {
    Oeffne();
    Warte(200);
    const Integer vorher = w->UpdateallesZaehler;
    w->Start_UpdateallesTimer(true);
    w->Start_UpdateallesTimer(false);
    w->Start_UpdateallesTimer(false);
    EXPECT_TRUE(w->TimerUpdateAllesneueinlesen);
    Warte(250);
    EXPECT_EQ(w->UpdateallesZaehler, vorher + 1);
    EXPECT_FALSE(w->TimerUpdateAllesneueinlesen);
}

}  // namespace

namespace {

TEST_F(LogEingabeTest, ASeriesOfSizeChangesGivesOneLayoutPassAfterTheLast) {
    Oeffne();
    Warte(200);
    const Integer vorher = w->ResizeZaehler;
    // Back to back: every change restarts the 100 ms timer. A loaded machine may leave a longer
    // gap between two changes; only such a gap may let a pass run inside the series. The timer
    // restarted somewhere in the previous step, so a gap counts from that step's start.
    int langeLuecken = 0;
    Integer vorLetzter = vorher;
    auto vorigerBeginn = std::chrono::steady_clock::now();
    for (int i = 0; i < 10; ++i) {
        const auto beginn = std::chrono::steady_clock::now();
        w->SetWidth(900 + 10 * i);
        if (i == 9) vorLetzter = w->ResizeZaehler;
        Application->ProcessMessages();
        if (i > 0 && std::chrono::steady_clock::now() - vorigerBeginn >= std::chrono::milliseconds(90)) ++langeLuecken;
        vorigerBeginn = beginn;
    }
    EXPECT_LE(vorLetzter - vorher, langeLuecken);
    // Then one pass after the last change; the timer may come late, but only once.
    for (int i = 0; i < 60 && w->ResizeZaehler == vorLetzter; ++i) Warte(50);
    Warte(300);
    EXPECT_EQ(w->ResizeZaehler, vorLetzter + 1);
    // The fields follow the new width: the first row still starts at the left edge.
    EXPECT_LT(w->Felder.ecall->Left(), 20);
}

TEST_F(LogEingabeTest, TheLogbookTakesTheOwnLocatorOfTheSettings) {
    Setups().getEigDaten()->EigLoc = u"JO31AB12";
    Vorgabe().L_.amEigLoc = std::string_view("");
    Vorgabe().nabfrageLoc = 0;
    Oeffne();
    EXPECT_EQ(Vorgabe().L_.amEigLoc.Ansi(), "JO31AB");  // taken silently
    EXPECT_TRUE(fragen.empty());
    w.reset();
    // A different one is asked about; No stops the question for this logbook.
    Vorgabe().L_.amEigLoc = std::string_view("JO40XX");
    antwort = mrNo;
    Oeffne();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find("(JO31AB)"), std::string::npos);
    EXPECT_EQ(Vorgabe().L_.amEigLoc.Ansi(), "JO40XX");
    EXPECT_EQ(Vorgabe().nabfrageLoc, 255);
    w.reset();
    Oeffne();
    EXPECT_EQ(fragen.size(), 1u);
    w.reset();
    // Yes takes the settings' locator.
    Vorgabe().nabfrageLoc = 0;
    antwort = mrYes;
    Oeffne();
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_EQ(Vorgabe().L_.amEigLoc.Ansi(), "JO31AB");
}

}  // namespace
