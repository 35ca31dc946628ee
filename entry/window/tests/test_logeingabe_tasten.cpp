// Keys of the entry: the key filter, moving between fields, Enter that saves, F12, the frequency
// scan; the listener pair carried into the next QSO; the locks of the log defaults.
#include "test_logeingabe_fixture.h"

namespace {

TEST_F(LogEingabeTest, TheKeyFilterRefusesAndReplacesWithThePlausibilityCheck) {
    int piep = 0;
    LogEingabeHooks().Beep = [&] { ++piep; };
    struct Fall {
        TqkEdit* TLEFelder::*feld;
        std::string getippt, erwartet;
        int piepser;
    };
    const std::vector<Fall> faelle = {
        {&TLEFelder::ecall, "DL\xC3\xA4" "1A", "DL1A", 1},  // "ä" is no call character
        {&TLEFelder::eutcf, "1o.3o", "10:30", 0},
        {&TLEFelder::eDate, "2o26", "2026", 1},
        {&TLEFelder::efreq1, "14x.07", "14.07", 1},
    };
    Vorgabe().plauspruefung = 1;
    Vorgabe().UTCfAuto = 0;
    Vorgabe().DatumAuto = 0;
    Oeffne();
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.getippt);
        piep = 0;
        Tippe(w->Felder.*fall.feld, fall.getippt);
        EXPECT_EQ(StringToUtf8((w->Felder.*fall.feld)->Text()), fall.erwartet);
        EXPECT_EQ(piep, fall.piepser);
    }
}

TEST_F(LogEingabeTest, EnterAndArrowsWalkTheFieldsAndEnterSavesWhenAsked) {
    Vorgabe().DatumAuto = 1;
    Vorgabe().UTCfAuto = 1;
    Vorgabe().enterspeichern = 0;
    Oeffne();
    auto& f = w->Felder;
    // Enter after the call skips date and time of a new QSO.
    Tippe(f.ecall, "DL1AB");
    kv::test::DrueckeTaste(f.ecall, VK_RETURN);
    EXPECT_EQ(w->ActiveControl(), w->NaechstesEingabefeld(w->NaechstesEingabefeld(w->NaechstesEingabefeld(f.ecall))));
    // Up from the first field wraps to the last, Down from there back to the first.
    f.ecall->SetFocus();
    kv::test::DrueckeTaste(f.ecall, VK_UP);
    TWinControl* letztes = w->ActiveControl();
    EXPECT_NE(letztes, f.ecall);
    kv::test::DrueckeTaste(letztes, VK_DOWN);
    EXPECT_EQ(w->ActiveControl(), f.ecall);
    EXPECT_EQ(Zeilen(), alteAnzahl_);
    w.reset();
    // With enterspeichern Enter saves from any field, F12 keeps the entry, Escape clears it.
    Vorgabe().enterspeichern = 1;
    Oeffne();
    Tippe(w->Felder.ecall, "DL2CD");
    Tippe(w->Felder.ename, "Eva");
    kv::test::DrueckeTaste(w->Felder.ename, VK_RETURN);
    Application->ProcessMessages();
    EXPECT_EQ(Zeilen(), alteAnzahl_ + 1);
    EXPECT_TRUE(w->Felder.ecall->Text().empty());
    Tippe(w->Felder.ecall, "DL3EF");
    kv::test::DrueckeTaste(w->Felder.ecall, VK_F12);
    EXPECT_EQ(w->Felder.ecall->Text(), u"DL3EF");
    kv::test::DrueckeTaste(w->Felder.ecall, VK_ESCAPE);
    EXPECT_TRUE(fragen.empty());
    EXPECT_TRUE(w->Felder.ecall->Text().empty());
}

TEST_F(LogEingabeTest, TheFrequencyScanStepsTheFieldAndEscapeReturns) {
    struct TRig : TLECat {
        bool CatIsOpen() override { return offen; }
        void FreqModeZuCAT(double mhz, const String&) override { gesendet = mhz; }
        bool offen = true;
        double gesendet = 0;
    }* rig = nullptr;
    SetzeTeil(LETeileHooks().ErstelleCat, rig);
    Vorgabe().enterspeichern = 1;
    Oeffne();
    ASSERT_NE(rig, nullptr);
    const double& gesendet = rig->gesendet;
    auto& f = w->Felder;
    w->freqscan = true;
    Tippe(f.efreq1, "14.0740");
    for (int i = 0; i < 3; ++i) kv::test::DrueckeTaste(f.efreq1, VK_UP);
    EXPECT_EQ(f.efreq1->Text(), u"14,0743");
    EXPECT_DOUBLE_EQ(gesendet, 14.0743);
    kv::test::DrueckeTaste(f.efreq1, VK_ESCAPE);
    EXPECT_EQ(f.efreq1->Text(), u"14,0740");
    EXPECT_DOUBLE_EQ(gesendet, 14.074);
    // Without the rig link the arrows move between fields.
    rig->offen = false;
    kv::test::DrueckeTaste(f.efreq1, VK_UP);
    EXPECT_NE(w->ActiveControl(), f.efreq1);
}

TEST_F(LogEingabeTest, AListenerPairIsCarriedIntoTheNextQsoWithTheStationsSwapped) {
    Vorgabe().swlmode = 1;
    Vorgabe().swleinfach = 0;
    Vorgabe().UTCfAuto = 0;
    Oeffne();
    ASSERT_TRUE(logbuch->SWLMode());
    auto& f = w->Felder;
    EXPECT_TRUE(f.eRSTwkd->Visible());
    Tippe(f.ecall, "DL1AA");
    Tippe(f.eDate, "2026-03-14");
    Tippe(f.eutcf, "12:00");
    Tippe(f.erstr, "57");
    Tippe(f.ersts, "DL2BB");
    Tippe(f.eRSTwkd, "59");
    Tippe(f.efreq1, "7.030");
    Tippe(f.eMode, "CW");
    F10(f.eMode);
    ASSERT_EQ(Zeilen(), alteAnzahl_ + 1);
    EXPECT_EQ(f.ecall->Text(), u"DL2BB");
    EXPECT_EQ(f.ersts->Text(), u"DL1AA");
    EXPECT_EQ(f.erstr->Text(), u"59");
    EXPECT_EQ(f.eRSTwkd->Text(), u"57");
    EXPECT_EQ(w->LEGet(44), u"12:00:00");
    EXPECT_EQ(f.eDate->Text(), u"2026-03-14");
    EXPECT_EQ(f.eMode->Text(), u"CW");
    Warte(1100);  // past the second-save guard
    F10(f.eMode);
    ASSERT_EQ(Zeilen(), alteAnzahl_ + 2);
    // The pair is complete: the third entry starts empty.
    EXPECT_TRUE(f.ecall->Text().empty());
    EXPECT_TRUE(f.ersts->Text().empty());
    SaveFormScreenshot(w.get(), u"qso_entry_listener");
}

TEST_F(LogEingabeTest, LocksDisableFieldAndCaptionAndDefaultsFillAFreshQso) {
    Vorgabe().vName = 1;
    Vorgabe().vQRG1 = 1;
    Vorgabe().amRemarks_ = StringToAnsi(u"Vorgabe");
    Vorgabe().L_.amMode = StringToAnsi(u"SSB");
    Oeffne();
    auto& f = w->Felder;
    EXPECT_FALSE(f.ename->Enabled());
    EXPECT_FALSE(f.Label(f.ename)->Enabled());
    EXPECT_FALSE(f.efreq1->Enabled());
    EXPECT_TRUE(f.eqth->Enabled());
    EXPECT_EQ(f.eremarks->Text(), u"Vorgabe");
    EXPECT_EQ(f.eMode->Text(), u"SSB");
}

}  // namespace
