// Keys of the entry: the key filter, moving between fields, Enter that saves, F12, the frequency
// scan, what goes before the window's keys (a modal map, another form, an open calendar), the
// accelerator letters with Alt; the last FT8 frequency per band; the listener pair carried into the
// next QSO; the locks of the log defaults.
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_fixture.h"

#include "ui/widgets/qk_panel.h"

#include "entry/window/le_auswahl.h"
#include "entry/window/le_karten_rolle.h"
#include "foundation/dictionary.h"
#include "tables/ref/band_table.h"
#include "ui/menus/tests/common/geraete_probe.h"
#include "ui/widgets/qk_datum.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

TEST_F(LogEingabeTest, TheKeyFilterRefusesAndReplacesWithThePlausibilityCheck) {
    struct TKlang : kv::test::TSoundProbe {
        int piep = 0;
        void Beep() override { ++piep; }
    } klang;
    kv::test::TGeraeteEinsatz geraete;
    geraete.sound = &klang;
    int& piep = klang.piep;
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

TEST_F(LogEingabeTest, AClickSelectsTheWholeTextOnlyWhileAutoSelectIsOn) {
    Oeffne();
    auto& f = w->Felder;
    f.ename->SetText(u"Hannelore");
    f.ename->SetAutoSelect(true);
    f.ename->SetSelStart(3);
    f.ename->SetSelLength(0);
    f.ename->Click();
    EXPECT_EQ(f.ename->SelStart(), 0);
    EXPECT_EQ(f.ename->SelLength(), 9);
    // The mouse press switches it off, so the click of the mouse places the cursor.
    kv::test::KlickeMaus(f.ename, 30, 5);
    EXPECT_FALSE(f.ename->AutoSelect());
    EXPECT_EQ(f.ename->SelLength(), 0);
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

TEST_F(LogEingabeTest, WithoutTheKeyerBarF10SavesF12ClearsAndTheSwitchTurnsEveryFunctionKeyOff) {
    Vorgabe().enterspeichern = 0;
    Vorgabe().UTCfAutoSpeichern = 1;  // the start time is taken at saving
    Oeffne();
    auto& f = w->Felder;
    auto taste = [&](Word vk, TShiftState shift = 0) {
        kv::test::DrueckeTaste(f.ecall, vk, shift);
        Application->ProcessMessages();
    };
    Tippe(f.ecall, "DL5FK");
    taste(VK_F12);
    EXPECT_TRUE(f.ecall->Text().empty());
    EXPECT_EQ(Zeilen(), alteAnzahl_);
    Tippe(f.ecall, "DL6FK");
    taste(VK_F10, ssAlt);  // Alt+F10 saves only with the keyer bar
    EXPECT_EQ(Zeilen(), alteAnzahl_);
    taste(VK_F10);
    EXPECT_EQ(Zeilen(), alteAnzahl_ + 1);
    EXPECT_TRUE(f.ecall->Text().empty());
    Warte(1100);  // past the second-save guard

    // Switched off, no function key does anything, with or without Alt.
    Setups().getWeitere()->LE_FTasten_Deaktivieren = true;
    Tippe(f.ecall, "DL7FK");
    const String ende = f.eutct->Text();
    for (auto [vk, shift] : {std::pair<Word, TShiftState>{VK_F10, 0}, {VK_F12, 0}, {VK_F2, ssAlt}, {VK_F10, ssAlt}}) {
        SCOPED_TRACE(std::to_string(vk) + "/" + std::to_string(shift));
        Word k = vk;
        w->FormKeyDown(w.get(), k, shift);
        EXPECT_EQ(k, 0);
        taste(vk, shift);
    }
    EXPECT_EQ(f.ecall->Text(), u"DL7FK");
    EXPECT_EQ(f.eutct->Text(), ende);
    EXPECT_EQ(Zeilen(), alteAnzahl_ + 1);
}

TEST_F(LogEingabeTest, TheArrowsStayAmongTheFieldsOfOnePanelAndWrapInsideTheFavourites) {
    Oeffne();
    auto& f = w->Felder;
    // The fields of a further page walk among themselves, not into the editor.
    w->pcontrolweitere->SetVisible(true);
    w->pControlweiterekv4->SetActivePage(w->tabWeitereLog);
    ASSERT_TRUE(f.eL[4]->CanFocus());
    f.eL[4]->SetFocus();
    kv::test::DrueckeTaste(f.eL[4], VK_DOWN);
    EXPECT_EQ(w->ActiveControl(), f.eL[5]);
    kv::test::DrueckeTaste(f.eL[5], VK_UP);
    EXPECT_EQ(w->ActiveControl(), f.eL[4]);
    // From the editor's last field Down wraps to its first.
    f.ecall->SetFocus();
    kv::test::DrueckeTaste(f.ecall, VK_UP);
    ASSERT_EQ(w->ActiveControl()->Parent(), f.ecall->Parent());

    // The tabbed layout: the favourites, each on its drag panel in a row of the box, in the tab
    // sequence; past the last the first.
    struct TTabs : TLENullLayout {
        enumLEFelderLayout LEFelderLayout() override { return eLEFelderLayoutTabs; }
    };
    w->LEControlLayout = std::make_unique<TTabs>();
    TScrollBox* box = w->ScrollBoxenQSO[0];
    ASSERT_NE(box, nullptr);
    box->SetParent(w->paneleditor);
    box->SetVisible(true);
    box->SetBounds(0, 0, 400, 120);
    auto panel = [&](TWinControl* parent, Integer top) {
        auto* p = new TPanel(w.get());
        p->SetParent(parent);
        p->SetBounds(0, top, 380, 50);
        return p;
    };
    TPanel* reihe1 = panel(box, 0);
    TPanel* reihe2 = panel(box, 55);
    for (auto [feld, ziel] : {std::pair{f.ename, panel(reihe1, 0)}, std::pair{f.eqth, panel(reihe1, 0)},
                              std::pair{f.eloc, panel(reihe2, 0)}}) {
        feld->SetParent(ziel);
        feld->SetBounds(2, 2, 100, 22);
    }
    box->BringToFront();
    f.ename->SetFocus();
    for (TEdit* erwartet : {static_cast<TEdit*>(f.eqth), static_cast<TEdit*>(f.eloc), static_cast<TEdit*>(f.ename)}) {
        kv::test::DrueckeTaste(w->ActiveControl(), VK_DOWN);
        EXPECT_EQ(w->ActiveControl(), erwartet) << StringToUtf8(erwartet->Name());
    }
    kv::test::DrueckeTaste(f.ename, VK_UP);
    EXPECT_EQ(w->ActiveControl(), f.eloc);
    EXPECT_EQ(w->NaechstesEingabefeld(f.eloc), f.ename);
    // Alone in the box a favourite keeps the focus.
    f.eqth->SetParent(w->paneleditor);
    f.eloc->SetParent(w->paneleditor);
    f.ename->SetFocus();
    kv::test::DrueckeTaste(f.ename, VK_DOWN);
    EXPECT_EQ(w->ActiveControl(), f.ename);
    w->LEControlLayout.reset();
}

TEST_F(LogEingabeTest, TheFrequencyScanStepsTheFieldAndEscapeReturns) {
    struct TRig : TLENullCat {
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

TEST_F(LogEingabeTest, KeysGoFirstToAnActiveMapOrFormAndEscapeClosesAnOpenCalendar) {
    Vorgabe().enterspeichern = 0;
    antwort = mrNo;
    Oeffne();
    auto& f = w->Felder;
    auto taste = [&](Word k) {
        w->FormKeyDown(w.get(), k, 0);
        Application->ProcessMessages();
        return k;
    };
    Tippe(f.ecall, "DL1AB");
    // A modal large map takes every key: F10 saves nothing, Escape asks nothing.
    struct TKartenFenster final : ILEKartenTasten {
        TLogEingabeAM* fenster = nullptr;
        std::vector<Word> tasten;
        bool KeyDownModal(TLogEingabeAM* owner, Word& k, TShiftState) override {
            EXPECT_EQ(owner, fenster);
            tasten.push_back(k);
            return true;
        }
    } karte;
    karte.fenster = w.get();
    {
        TRolleEinsatz<ILEKartenTasten> einsatz(LEKartenTastenRolle(), karte);
        EXPECT_EQ(taste(VK_F10), 0);
        EXPECT_EQ(taste(VK_ESCAPE), 0);
    }
    EXPECT_EQ(karte.tasten, (std::vector<Word>{VK_F10, VK_ESCAPE}));
    EXPECT_EQ(Zeilen(), alteAnzahl_);
    EXPECT_TRUE(fragen.empty());

    // An open calendar of the date field: Escape closes only the calendar.
    auto* datum = dynamic_cast<TqkDatum*>(f.eDate);
    ASSERT_NE(datum, nullptr);
    datum->WechsleKalenderOderZeitpicker();
    ASSERT_TRUE(datum->KalenderOderZeitpickerSichtbar());
    kv::test::DrueckeTaste(f.ecall, VK_ESCAPE);
    EXPECT_FALSE(datum->KalenderOderZeitpickerSichtbar());
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(f.ecall->Text(), u"DL1AB");
    // Closed, Escape asks to end the entry.
    kv::test::DrueckeTaste(f.ecall, VK_ESCAPE);
    EXPECT_EQ(fragen, (std::vector<std::string>{StringToUtf8(Uebersetze(u"QSO-Eingabe beenden?"))}));

    // Another form of the program is active: Escape is sent there and does nothing here.
    fragen.clear();
    TForm anderes(nullptr);
    std::vector<Word> dort;
    anderes.OnKeyDown = [&](TObject*, Word& k, TShiftState) { dort.push_back(k); };
    anderes.Show();
    Screen->SetActiveForm(&anderes);
    EXPECT_EQ(taste(VK_ESCAPE), 0);
    Screen->SetActiveForm(w.get());
    EXPECT_EQ(dort, std::vector<Word>{VK_ESCAPE});
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(f.ecall->Text(), u"DL1AB");
}

TEST_F(LogEingabeTest, AltShowsTheAcceleratorLettersAndGripsUntilALetterLetsTheButtonsAct) {
    const ToSetupLayout layout = *Setups().getLayout();
    Oeffne();
    auto& f = w->Felder;
    f.Label(f.ename)->SetCaption(u"&Name");
    auto alt = [&](Word k) {
        w->FormKeyDown(w.get(), k, ssAlt);
        return w->LEAccChar;
    };
    // Switched off: no letters, no grips, no accelerator.
    Setups().getLayout()->Fensteranfasser = false;
    EXPECT_FALSE(alt(VK_MENU));
    EXPECT_FALSE(alt(u'N'));
    EXPECT_EQ(f.ename->PAccChar(), nullptr);
    EXPECT_FALSE(w->anfasserda);

    Setups().getLayout()->Fensteranfasser = true;
    EXPECT_FALSE(alt(VK_MENU));
    ASSERT_NE(f.ename->PAccChar(), nullptr);
    EXPECT_TRUE(f.ename->PAccChar()->Visible());
    EXPECT_EQ(f.ename->PAccChar()->Caption(), u"N");
    EXPECT_TRUE(w->anfasserda);
    // A letter hides them and lets the buttons' accelerators act for this key only.
    EXPECT_TRUE(alt(u'N'));
    EXPECT_FALSE(f.ename->PAccChar()->Visible());
    EXPECT_FALSE(alt(VK_MENU));
    // Releasing the keys removes letters and grips.
    Word k = VK_MENU;
    w->FormKeyUp(w.get(), k, 0);
    EXPECT_EQ(f.ename->PAccChar(), nullptr);
    EXPECT_FALSE(w->anfasserda);
    *Setups().getLayout() = layout;
}

TEST_F(LogEingabeTest, LeavingAnFt8FrequencyKeepsOneLinePerBandInTheLastFt8File) {
    const std::filesystem::path datei = StringToUtf8(Setups().getDirs()->DirTemp + u"LastFT8Freq.dat");
    std::filesystem::remove(datei);
    Oeffne();
    auto& f = w->Felder;
    auto verlasse = [&](const char16_t* freq, const char16_t* mode) {
        f.eMode->SetText(mode);
        f.efreq1->SetText(String());
        Tippe(f.efreq1, StringToUtf8(freq));
        if (w->btnDatum->CanFocus()) w->btnDatum->SetFocus();
        Application->ProcessMessages();
    };
    verlasse(u"14,074", u"FT8");
    verlasse(u"7,074", u"FT8");
    verlasse(u"14,080", u"FT8");  // replaces the line of its band
    verlasse(u"3,573", u"CW");    // other modes are not kept
    std::ifstream in(datei, std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string b20 = StringToUtf8(String(1, Baender().BandName2Code(u"20m")));
    const std::string b40 = StringToUtf8(String(1, Baender().BandName2Code(u"40m")));
    EXPECT_EQ(inhalt, b20 + "14,080\r\n" + b40 + "7,074\r\n");
    std::filesystem::remove(datei);
}

TEST_F(LogEingabeTest, LeavingTheModeFieldOffersTheTypedModeForTheChoice) {
    std::vector<std::string> angeboten;
    LEAuswahlPanelHooks().NeuenModeEintragen = [&](TLogEingabeAM* owner, const String& mode) {
        EXPECT_EQ(owner, w.get());
        angeboten.push_back(StringToUtf8(mode));
    };
    Oeffne();
    auto& f = w->Felder;
    for (const char* mode : {"JS8 ", ""}) {
        f.eMode->SetText(String());
        Tippe(f.eMode, mode);
        if (w->btnDatum->CanFocus()) w->btnDatum->SetFocus();
        Application->ProcessMessages();
    }
    LEAuswahlPanelHooks().NeuenModeEintragen = nullptr;
    EXPECT_EQ(angeboten, std::vector<std::string>{"JS8"});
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

// With the slashed-zero setting a typed "0" shows as "Ø" in the fields the log defaults name, and
// the QSO stores the digit; a field outside that list, or the setting off, keeps the digit shown.
TEST_F(LogEingabeTest, TheSlashedZeroFollowsEachFieldsFlagAndTheQsoStoresTheDigit) {
    struct Fall {
        TqkEdit* (*feld)(TLEFelder&);
        Integer nr;
        std::string getippt, mitStrich;  // shown with the setting on ("" : as typed)
    };
    const std::vector<Fall> faelle = {
        {[](TLEFelder& f) { return f.eloc; }, 6, "JO30", "JO3\xC3\x98"},
        {[](TLEFelder& f) { return f.eremarks; }, 29, "R0 A", ""},  // text: "Ø" is a letter there
        {[](TLEFelder& f) { return f.especial; }, 38, "S10", "S1\xC3\x98"},
        {[](TLEFelder& f) { return f.eqslvia; }, 36, "DL0QSL", "DL\xC3\x98QSL"},
        {[](TLEFelder& f) { return f.ename; }, 19, "Nr0", ""},
    };
    Vorgabe().UTCfAutoSpeichern = 1;  // the start time is taken at saving
    Vorgabe().plauspruefung = 1;
    for (const bool an : {true, false}) {
        SCOPED_TRACE(an ? "slashed zero on" : "slashed zero off");
        Setups().getWeitere()->MitNull = an;
        Oeffne();
        auto& f = w->Felder;
        const std::string call = an ? "DL0AN" : "DL0AUS";
        Tippe(f.ecall, call);
        EXPECT_EQ(StringToUtf8(f.ecall->Text()), an ? (call.substr(0, 2) + "\xC3\x98" + call.substr(3)) : call);
        for (const Fall& fall : faelle) {
            TqkEdit* e = fall.feld(f);
            SCOPED_TRACE(StringToUtf8(e->Name()));
            e->SetText(String());
            Tippe(e, fall.getippt);
            EXPECT_EQ(StringToUtf8(e->Text()), an && !fall.mitStrich.empty() ? fall.mitStrich : fall.getippt);
        }
        F10(f.ename);
        auto q = LiesQSO(Utf8ToString(call));
        ASSERT_NE(q, nullptr);
        for (const Fall& fall : faelle) EXPECT_EQ(StringToUtf8(Trim(q->LbGet(fall.nr))), fall.getippt) << fall.nr;
        w.reset();
    }
}
