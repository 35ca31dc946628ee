// What the entry window shows beside its fields: the drawn tab strip and its header, the small flag
// window, the small-window buttons and statistics page of each tab, the rig following a tab, and
// the own station taken from the station list.
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_fixture.h"

#include "entry/window/le_anzeige.h"
#include "entry/window/le_anzeige_hooks.h"
#include "entry/window/le_referenzdaten_rolle.h"
#include "foundation/dictionary.h"
#include "platform/vcl/control_probe.h"
#include "platform/vcl/dialogs.h"
#include "ui/menus/logbuch_auswahl.h"
#include "ui/reftables/flagge.h"
#include "ui/reftables/flaggen_rolle.h"

#include <map>

namespace {

// A rig that is open and notes where the window tunes it.
class TOffenerCat : public TLENullCat {
public:
    bool CatIsOpen() override { return true; }
    void FreqModeZuCAT(double mhz, const String& mode) override { abgestimmt.push_back({mhz, StringToUtf8(mode)}); }
    std::vector<std::pair<double, std::string>> abgestimmt;
};

// A statistics pane with named pages.
class TSeitenStat : public TLENullStat {
public:
    // Counts forced updates only; the second argument is ignored.
    void UpdateLEStatWinTimer(bool erzwingen, bool) override { erzwungen += erzwingen ? 1 : 0; }
    // seite plays the pane's active page: the window reads it when a tab is left and sets it when
    // a tab is entered, so a test can change it to act as the user choosing a page.
    String getactivepagename() override { return seite; }
    void setactivepagename(const String& name) override { seite = name; }
    void StatTab2ActivePage() override { ++ausgewaehlt; }
    String seite = u"DXCC";
    int erzwungen = 0, ausgewaehlt = 0;
};

// A cluster pane that counts its small windows.
class TKleinCluster : public TLENullCluster {
public:
    void ClusterKleinAn(TPanel*, TLabel*, TLabel*) override { ++an; }
    int an = 0;
};

// A map pane whose current country is fixed.
class TFesteKarte : public TLENullKarte {
public:
    // Only ADIFNr is set, from adif; a test changes adif to move the map to another country, and 0
    // stands for none.
    TPrefix GetPrefix() override {
        TPrefix p;
        p.ADIFNr = adif;
        return p;
    }
    void EingabeFlagge() override { ++eingaben; }
    SmallInt adif = 0;
    int eingaben = 0;
};

// Flag pictures of some entities.
class TFlaggenBilder : public IFlaggeBilder {
public:
    explicit TFlaggenBilder(std::vector<Integer> da) : da_(std::move(da)) {}
    Integer ADIF() const override { return akt_; }
    // akt_ moves only on a hit; after a miss ADIF() still names the entity found before.
    bool FindeMitADIF(Integer adif) override {
        for (Integer a : da_)
            if (a == adif) {
                akt_ = a;
                return true;
            }
        return false;
    }
    // The picture is the same red area of 90 by 60 whichever entity is current, so tests can tell
    // flags apart by number but not by picture.
    bool LadeInBMP(TBitmap& bmp) override {
        bmp.SetSize(90, 60);
        bmp.Canvas().Brush().SetColor(clRed);
        bmp.Canvas().FillRect(Rect(0, 0, 90, 60));
        return true;
    }

private:
    std::vector<Integer> da_;
    Integer akt_ = 0;
};

// The station list: number, transceiver, antenna, power, remark.
class TStationsListe : public ILEStation {
public:
    struct Zeile {
        String nr, trx, ant, pwr, bem;
    };
    explicit TStationsListe(std::vector<Zeile> z) : z_(std::move(z)) {}
    // A miss leaves pos_ where it was, so the getters go on showing the earlier row; callers must
    // look at the result first.
    bool FindeNr(const String& nr) override {
        for (size_t i = 0; i < z_.size(); ++i)
            if (z_[i].nr == nr) return (pos_ = i), true;
        return false;
    }
    // Sets the position and then tests it, so an empty list answers false.
    bool Erste() override { return (pos_ = 0) < z_.size(); }
    bool Naechste() override { return ++pos_ < z_.size(); }
    String Nr() override { return pos_ < z_.size() ? z_[pos_].nr : String(); }
    String TRX() override { return pos_ < z_.size() ? z_[pos_].trx : String(); }
    String Ant() override { return pos_ < z_.size() ? z_[pos_].ant : String(); }
    String Pwr() override { return pos_ < z_.size() ? z_[pos_].pwr : String(); }
    String Bem() override { return pos_ < z_.size() ? z_[pos_].bem : String(); }

private:
    std::vector<Zeile> z_;
    // Before the first move the position is the largest size_t, which lies past any list, so the
    // getters return empty strings. Naechste wraps it to 0 and so lands on the first row even
    // without Erste.
    size_t pos_ = size_t(-1);
};

class LEAnzeigeTest : public LogEingabeTest {
protected:
    // The picked small-window button is kept on the logbook and not in the window, so it would
    // outlast the test; 0 lets the next one begin with the flag card.
    void TearDown() override {
        LogEingabeTest::TearDown();
        logbuch->setLEbtnKlein(0);
    }
};

// Draws the strip into a bitmap and judges it by pixels, first with tab 0 active and then with tab
// 1, when the two background colours must have changed places.
TEST_F(LEAnzeigeTest, TheTabStripIsDrawnWhiteForTheActiveTabWithTheCaptionAfterItsNumber) {
    Oeffne();
    ASSERT_TRUE(w->leTabs->OwnerDraw());
    Tippe(w->Felder.ecall, "DL1ABC");
    ASSERT_TRUE(w->NeuerPlusReiter());
    Warte(50);
    TBitmap b;
    ASSERT_TRUE(kv::test::ControlBild(w->leTabs, b));
    // Three pixels in from the corner lies the tab's background, clear of the caption.
    auto farbe = [&](Integer tab) {
        const TRect r = w->leTabs->TabRect(tab);
        return ColorToRGB(b.Canvas().Pixels(r.Left + 3, r.Top + 3));
    };
    // Dark text pixels in the middle of a tab: its caption is drawn there.
    auto text = [&](Integer tab) {
        // Only the middle half of the width is searched: on a tab 100 wide, x runs from 25 to 74.
        // A pixel counts as dark when its red part is below 100.
        const TRect r = w->leTabs->TabRect(tab);
        int dunkel = 0;
        for (Integer y = r.Top; y < r.Bottom; ++y)
            for (Integer x = r.Left + r.Width() / 4; x < r.Right - r.Width() / 4; ++x)
                if (GetRValue(ColorToRGB(b.Canvas().Pixels(x, y))) < 100) ++dunkel;
        return dunkel;
    };
    EXPECT_EQ(farbe(0), ColorToRGB(clWhite));
    EXPECT_EQ(farbe(1), ColorToRGB(clBtnFace));
    EXPECT_GT(text(0), 10);
    EXPECT_GT(text(1), 5);
    EXPECT_EQ(w->leTabs->TabRect(0).Height(), w->leTabs->TabHeight());
    w->SetzeTab(1);
    // The lambdas hold b by reference and read whatever it last received, so the strip must be
    // drawn into it again after the switch.
    ASSERT_TRUE(kv::test::ControlBild(w->leTabs, b));
    EXPECT_EQ(farbe(0), ColorToRGB(clBtnFace));
    EXPECT_EQ(farbe(1), ColorToRGB(clWhite));
    SaveFormScreenshot(w.get(), u"le_reiter_gezeichnet");
}

// Follows the renaming of a tab: the click replaces the label by an input field with the focus,
// Return takes the text over into the tab's settings and its caption, and the first tab stays as
// it was.
TEST_F(LEAnzeigeTest, ATabIsNamedThroughItsHeaderAndOnlyFurtherTabsOfferAnotherLogbook) {
    Oeffne();
    EXPECT_EQ(w->leditorLogName->Caption(), Uebersetze(u"Log") + u": " + Trim(logbuch->Name()));
    EXPECT_FALSE(w->lEditorLogAendern->Visible());
    ASSERT_TRUE(w->NeuerPlusReiter());
    w->SetzeTab(1);
    EXPECT_TRUE(w->lEditorLogAendern->Visible());
    EXPECT_GE(w->lEditorReiternameAendern->Left(), w->lEditorLogAendern->Left() + w->lEditorLogAendern->Width());
    Tippe(w->Felder.ecall, "F5XYZ");
    w->lEditorReiternameAendern->Click();
    ASSERT_TRUE(w->eReitername->Visible());
    EXPECT_TRUE(w->btnreitername->Visible());
    EXPECT_FALSE(w->lEditorReiternameAendern->Visible());
    EXPECT_EQ(w->ActiveControl(), w->eReitername);
    Tippe(w->eReitername, "Pile-up");
    kv::test::DrueckeTaste(w->eReitername, VK_RETURN);
    // The input field is looked at only after the queue has been worked off, so that messages
    // posted by the key have taken effect.
    Application->ProcessMessages();
    EXPECT_FALSE(w->eReitername->Visible());
    EXPECT_TRUE(w->lEditorReiternameAendern->Visible());
    EXPECT_EQ(w->Tab(1).TabSettings.sonst.reitername, u"Pile-up");
    // The caption joins the tab's number, marked by & as the access key, the call typed in it and
    // its own name in brackets.
    EXPECT_EQ(w->leTabs->Pages(1)->Caption(), u"   &2:  F5XYZ    (Pile-up)   ");
    // Back on the first tab: no other logbook, its own name.
    w->SetzeTab(0);
    EXPECT_FALSE(w->lEditorLogAendern->Visible());
    EXPECT_EQ(w->leTabs->Pages(0)->Caption().find(u"Pile-up"), String::npos);
}

// Tab 0 is left with the flag card and page DXCC, tab 1 with button 1 and page Locator. Each
// switch must store the state of the tab being left and bring back that of the tab entered.
TEST_F(LEAnzeigeTest, EachTabKeepsItsSmallWindowAndStatisticsPageAndANewQsoTunesTheRig) {
    TOffenerCat* cat = nullptr;
    TSeitenStat* stat = nullptr;
    SetzeTeil(LETeileHooks().ErstelleCat, cat);
    SetzeTeil(LETeileHooks().ErstelleStat, stat);
    Oeffne();
    ASSERT_TRUE(cat && stat);
    Tippe(w->Felder.ecall, "DL1ABC");
    Tippe(w->Felder.efreq1, "14,074");
    Tippe(w->Felder.eMode, "FT8");
    ASSERT_TRUE(w->NeuerPlusReiter());
    w->SetzeTab(1);
    w->DrueckeKleinenSchalter(1);
    stat->seite = u"Locator";
    // Emptied so that the single entry expected below can only come from the switch back to tab 0.
    cat->abgestimmt.clear();
    w->SetzeTab(0);
    EXPECT_EQ(w->Tab(1).TabSettings.editor.btnklein, 1);
    EXPECT_EQ(w->Tab(1).TabSettings.sonst.stattabname, u"Locator");
    EXPECT_TRUE(w->btnLEFlaggeKlein->Down());
    EXPECT_FALSE(w->btnLEKarteKlein->Down());
    EXPECT_EQ(stat->seite, u"DXCC");
    // One tuning per switch, with the values typed in tab 0: 14,074 with a decimal comma arrives
    // as the number 14.074.
    ASSERT_EQ(cat->abgestimmt.size(), 1u);
    EXPECT_DOUBLE_EQ(cat->abgestimmt[0].first, 14.074);
    EXPECT_EQ(cat->abgestimmt[0].second, "FT8");
    EXPECT_EQ(w->AktiveKleineKarte(), w->FensterKleinFlagge);
    w->SetzeTab(1);
    EXPECT_EQ(w->AktiveKleineKarte(), w->FensterKleinKarte);
    EXPECT_TRUE(w->btnLEKarteKlein->Down());
    EXPECT_FALSE(w->btnLEFlaggeKlein->Down());
    EXPECT_EQ(stat->seite, u"Locator");
    // A tab with a stored QSO being changed leaves the rig alone.
    w->Tab(0).ewie_ = eLEMaendern;
    // Emptied once more, so that an empty list after the switch shows that nothing was sent to the
    // rig.
    cat->abgestimmt.clear();
    w->SetzeTab(0);
    EXPECT_TRUE(cat->abgestimmt.empty());
    w->Tab(0).ewie_ = eLEMneu;
    // The show asked the statistics pane for an update and its page.
    EXPECT_GE(stat->erzwungen, 1);
    EXPECT_GE(stat->ausgewaehlt, 1);
}

// Pictures exist for entity 230 alone. The flag first follows the map's country, then the suffix
// of the call, and finally stays put while its panel is hidden.
TEST_F(LEAnzeigeTest, TheFlagShowsTheMapsCountryOrTheMobileKindOfTheCall) {
    struct TQSL final : IFlaggenBilder {
        std::unique_ptr<IFlaggeBilder> NeueFlaggenBilder() override {
            return std::make_unique<TFlaggenBilder>(std::vector<Integer>{230});
        }
    } qsl;
    // Declared after qsl, so it is destroyed before the object it refers to.
    TRolleEinsatz<IFlaggenBilder> qslEinsatz(FlaggenBilderRolle(), qsl);
    TFesteKarte* karte = nullptr;
    SetzeTeil(LETeileHooks().ErstelleKarte, karte);
    logbuch->setLEbtnKlein(0);
    Oeffne();
    ASSERT_TRUE(karte);
    // The first show opened the flag card with the map's country.
    EXPECT_TRUE(w->btnLEFlaggeKlein->Down());
    EXPECT_TRUE(w->pFensterKleinFlagge->Visible());
    ASSERT_NE(w->LEDXFlagge_->Flagge(), nullptr);
    EXPECT_TRUE(w->LEDXFlagge_->Flagge()->Visible());
    EXPECT_EQ(w->DXFlaggeADIF, 0);
    // Changing the map's country has no effect by itself in this test; the click on the flag
    // button makes the window ask the map again.
    karte->adif = 230;
    w->btnLEFlaggeKlein->Click();
    EXPECT_EQ(w->DXFlaggeADIF, 230);
    const TFlagge* f = w->LEDXFlagge_->Flagge();
    // Both centres come from integer division, which can drop half a unit each, hence the
    // tolerance of 1.
    EXPECT_NEAR(f->Left() + f->Width() / 2, w->pFensterKleinFlagge->ClientWidth() / 2, 1);
    SaveFormScreenshot(w.get(), u"le_dxflagge");
    // A call whose country has no flag shows the flag of its mobile kind.
    struct Fall {
        const char16_t* call;
        Integer adif;
    };
    // The suffixes /P and /M share 10000, /AM gives 10001 and /MM gives 10002; a call without a
    // suffix gives 0. That case comes last and so leaves 0 for the check with the hidden panel.
    for (const Fall& fall : {Fall{u"DL1ABC/P", 10000}, Fall{u"DL1ABC/MM", 10002}, Fall{u"DL1ABC/M", 10000},
                             Fall{u"W1AW/AM", 10001}, Fall{u"DL1ABC", 0}}) {
        SCOPED_TRACE(StringToUtf8(fall.call));
        w->LESet(2, fall.call);
        w->LESet(3, String());
        w->UpdateDXFlagge();
        EXPECT_EQ(w->DXFlaggeADIF, fall.adif);
    }
    // The flag's menu opens the map's flag settings.
    w->fmEigenschaftenClick(nullptr);
    EXPECT_EQ(karte->eingaben, 1);
    // Another card in front: the flag is not drawn anew.
    w->pFensterKleinFlagge->SetVisible(false);
    // The same call gave 10000 in the loop; with the panel hidden the number must stay at the 0
    // left by the last case.
    w->LESet(2, u"DL1ABC/P");
    w->UpdateDXFlagge();
    EXPECT_EQ(w->DXFlaggeADIF, 0);
}

// Built directly and not through Oeffne, because the constructor arguments matter: eLEMaendern and
// true, where the start timer test passes eLEMneu and false.
TEST_F(LEAnzeigeTest, AReducedWindowOpensNoClusterCardAndNoSchliessen) {
    logbuch->setLEbtnKlein(3);
    w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMaendern, true, logbuch, false, false);
    w->Show();
    Warte(50);
    // The window replaces the stored 3, the cluster button, by 0 on the logbook itself, and the
    // flag button goes down in its place.
    EXPECT_EQ(logbuch->LEbtnKlein(), 0);
    EXPECT_FALSE(w->btnLEClusterklein->Visible());
    EXPECT_TRUE(w->btnLEFlaggeKlein->Down());
    EXPECT_FALSE(w->btnLEEnde->Visible());
    EXPECT_TRUE(w->buttonskleinenabled);
    EXPECT_TRUE(w->aktiv);
}

// Works in both directions: a station number fills transceiver and power of a new entry, and the
// transceiver, antenna and power of a QSO lead back to a station number.
TEST_F(LEAnzeigeTest, TheOwnStationComesFromTheStationListAndIsFoundFromAChangedQso) {
    struct TStationen final : TLEReferenzdatenNull {
        std::unique_ptr<ILEStation> ErstelleStation() override {
            return std::make_unique<TStationsListe>(std::vector<TStationsListe::Zeile>{
                {u"A1", u"IC-7300", u"Dipol", u"100", u"Heimstation"}, {u"B2", u"FT-817", u"Vertikal", u"5", u"Portabel"}});
        }
    } stationen;
    TRolleEinsatz<ILEReferenzdaten> einsatz(LEReferenzdatenRolle(), stationen);
    struct Fall {
        const char* s1;
        const char* s2;
        const char16_t* trx;
        const char16_t* pwr;
    };
    // The two settings together form the number: B and 2 find station B2 with the FT-817 and 5
    // watts. Z9 is not in the list and an empty number names no station, so both leave the fields
    // empty.
    for (const Fall& fall : {Fall{"B", "2", u"FT-817", u"5"}, Fall{"A", "1", u"IC-7300", u"100"},
                             Fall{"Z", "9", u"", u""}, Fall{"", "", u"", u""}}) {
        SCOPED_TRACE(fall.s1);
        Vorgabe().Stations_1 = std::string_view(fall.s1);
        Vorgabe().Stations_2 = std::string_view(fall.s2);
        // The defaults must be set before the window opens, so each case gets a window of its own.
        Oeffne();
        EXPECT_EQ(w->LEGet(34), fall.trx);
        EXPECT_EQ(w->LEGet(32), fall.pwr);
        EXPECT_EQ(w->Felder.eMyTRX->Text(), fall.trx);
        w.reset();
    }
    // A QSO opened for change finds its station by transceiver, antenna and power.
    Vorgabe().Stations_1 = std::string_view("");
    Vorgabe().Stations_2 = std::string_view("");
    Oeffne();
    // All three values must match: FT-817, Vertikal and 5 are station B2, while Beam with the same
    // transceiver and power fits no row. The map runs in key order, so Beam comes first.
    for (const auto& [ant, nr] : std::map<String, String>{{u"Vertikal", u"B2"}, {u"Beam", u""}}) {
        SCOPED_TRACE(StringToUtf8(ant));
        w->LESet(34, u"FT-817");
        w->LESet(33, ant);
        w->LESet(32, u"5");
        w->PreEingabe(true, false, false, false, false, false);
        EXPECT_EQ(w->Tab().REStns, nr);
    }
}

// Creates a second logbook, picks it for tab 1 through the chooser and saves a QSO there; the
// window's own logbook must not receive it.
TEST_F(LEAnzeigeTest, ATabSwitchedToAnotherLogbookShowsItAndSavesItsQsoThere) {
    TdbProject zweites(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    // A logbook like the window's (its fields), under a new number and name.
    zweites.Clear();
    zweites.neuRecProject() = logbuch->neuRecProject();
    // The copied record carries the number of the window's logbook; it is cleared before Add, and
    // the number of the new logbook is read afterwards.
    zweites.neuRecProject().autore = 0;
    zweites.setName(u"Kontest-Log 2026");
    ASSERT_TRUE(zweites.Add(u"test"));
    const Integer nr = zweites.autore();
    // The chooser takes the line of the logbook named `wahl`.
    String wahl = u"Kontest";
    int gefragt = 0;
    // Acts as the user in the chooser: selects the line, presses the form's button and counts the
    // call. Answered stays false because the form has been dealt with through its own button.
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (auto* f = q.Kind == dkForm ? dynamic_cast<TZuvuzevAuswahlListeForm*>(q.Form) : nullptr) {
            ++gefragt;
            // rfind with position 0 tests for a prefix, so Kontest matches a line that begins with
            // Kontest-Log 2026.
            for (Integer i = 0; i < f->ListBox1->Items().Count(); ++i)
                if (f->ListBox1->Items()[i].rfind(wahl, 0) == 0) f->ListBox1->SetItemIndex(i);
            f->btnEndeKv4->Click();
            a.Answered = false;
        }
        return a;
    });
    Oeffne();
    w->lEditorLogAendern->Click();  // hidden on the first tab, and refused there
    EXPECT_EQ(gefragt, 0);
    ASSERT_TRUE(w->NeuerPlusReiter());
    w->SetzeTab(1);
    w->lEditorLogAendern->Click();
    // The responder refers to the locals wahl and gefragt, so it is taken out once the chooser has
    // been used.
    SetDialogResponder(nullptr);
    ASSERT_EQ(gefragt, 1);
    ASSERT_NE(w->aktdbProjectLE(), logbuch);
    EXPECT_EQ(w->aktdbProjectLE()->autore(), nr);
    EXPECT_EQ(w->leditorLogName->Caption(), Uebersetze(u"Log") + u": Kontest-Log 2026");
    EXPECT_TRUE(w->neuschrifteinstellung);
    Tippe(w->Felder.ecall, "OK1XYZ");
    // The logbook's name is cut to ten characters: Kontest-Log 2026 becomes Kontest-Lo.
    EXPECT_EQ(w->leTabs->Pages(1)->Caption(), u"   &2:  OK1XYZ    (L:Kontest-Lo)   ");
    Tippe(w->Felder.ename, "Jan");
    F10(w->Felder.ename);
    // The row is in the tab's logbook, not in the window's.
    TdbQSO q(&w->Tab(1).dbProjectLE->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_TRUE(q.Search_(eKCall, u"OK1XYZ", eDBLimit1, eDBSearchGleich, String()));
    EXPECT_TRUE(fehler.empty() && achtung.empty() && fragen.empty());
    // The counter-check to the search above: the QSO must be absent from the window's logbook.
    EXPECT_EQ(LiesQSO(u"OK1XYZ"), nullptr);
    // The first tab still works on the window's logbook.
    w->SetzeTab(0);
    EXPECT_EQ(w->aktdbProjectLE(), logbuch);
    EXPECT_EQ(w->leditorLogName->Caption(), Uebersetze(u"Log") + u": " + Trim(logbuch->Name()));
}

// The easy field layout.
class TEasyLayout : public TLENullLayout {
public:
    enumLEFelderLayout LEFelderLayout() override { return eLEFelderLayoutEasy; }
};

// The home country is set to DL for the test. A station there gets the label MEZ, others get UTC
// with the signed offset, and an offset of 0 is shown without a number.
TEST_F(LEAnzeigeTest, InTheEasyLayoutTheCountryLabelShowsTheLocalTimeWithItsOffset) {
    FesteUhr();  // 18:05 UTC
    TEasyLayout* layout = nullptr;
    SetzeTeil(LETeileHooks().ErstelleLayout, layout);
    const String heimat = Setups()._GlobDOKDXCC;
    Setups()._GlobDOKDXCC = u"DL";
    Oeffne();
    ASSERT_TRUE(layout);
    struct Fall {
        Integer offset;
        const char16_t* dxcc;
        const char16_t* text;
        const char16_t* zeit;
    };
    for (const Fall& fall : {Fall{9, u"JA", u": UTC+9 =", u"03:05"}, Fall{-5, u"W", u": UTC-5 =", u"13:05"},
                             Fall{0, u"G", u": UTC =", u"18:05"}, Fall{1, u"DL", u" (MEZ) : ", u"19:05"}}) {
        SCOPED_TRACE(fall.offset);
        w->Tab().aktZeitGStn = TaktZeitGStn{fall.offset, fall.dxcc};
        w->UTCTimerTimer(nullptr);
        EXPECT_EQ(w->llandinfo10->Caption(), Uebersetze(u"Ortszeit") + fall.text);
        EXPECT_EQ(w->llandinfo11->Caption(), fall.zeit);
        // The time must begin at or after the end of its label, whose width changes with each
        // case.
        EXPECT_GE(w->llandinfo11->Left(), w->llandinfo10->Left() + w->llandinfo10->Width());
    }
    // No time-zone data: nothing is written.
    w->Tab().aktZeitGStn = TaktZeitGStn{};
    w->UTCTimerTimer(nullptr);
    // 19:05 is left over from the DL case; a label that had been rewritten or cleared would
    // differ.
    EXPECT_EQ(w->llandinfo11->Caption(), u"19:05");
    // Setups is shared by the tests of the program, so the former home country is put back.
    Setups()._GlobDOKDXCC = heimat;
}

// Fires both timers by hand, so the two stages can be checked apart: the first presses the cluster
// button and arms TimerVonformVisible, and only the second hides the calling window.
TEST_F(LEAnzeigeTest, TheStartTimerPressesTheClusterCardAgainAndHidesTheCallingWindowLater) {
    auto aufruf = std::make_unique<TForm>(nullptr);
    aufruf->Show();
    const bool weg = Setups().getAnimation()->HauptfensterWegbeiLE;
    Setups().getAnimation()->HauptfensterWegbeiLE = true;
    // Must be stored before the window is built; after the show the cluster pane has still not
    // been asked, and its count rises to 1 only when the start timer fires.
    logbuch->setLEbtnKlein(3);
    TKleinCluster* cluster = nullptr;
    SetzeTeil(LETeileHooks().ErstelleCluster, cluster);
    w = std::make_unique<TLogEingabeAM>(nullptr, aufruf.get(), eShowZuvuzev, eLEMneu, false, logbuch, false, false);
    w->Show();
    Warte(20);
    ASSERT_TRUE(cluster);
    EXPECT_EQ(cluster->an, 0);
    w->timerstart->Fire();
    EXPECT_EQ(cluster->an, 1);
    EXPECT_EQ(w->AktiveKleineKarte(), w->FensterKleinCluster);
    EXPECT_TRUE(w->btnLEClusterklein->Down());
    EXPECT_FALSE(w->btnLEFlaggeKlein->Down());
    EXPECT_EQ(w->timerstart->Tag(), 1);
    ASSERT_NE(w->TimerVonformVisible, nullptr);
    EXPECT_TRUE(w->TimerVonformVisible->Enabled());
    EXPECT_TRUE(aufruf->Visible());
    w->TimerVonformVisible->Fire();
    EXPECT_FALSE(aufruf->Visible());
    // The window was given a pointer to aufruf, a local of this test, so it must go before aufruf
    // does.
    w.reset();
    Setups().getAnimation()->HauptfensterWegbeiLE = weg;
}

}  // namespace
