// The start page's side panel in the main window's right-hand panel: its value texts, the save
// timer, the second-instance marker, the quick-start reset, the offsets, the font, and the colour
// preview that leaves the settings alone.
#include "mainwin/window/tests/test_haupt_fixture.h"
#include "mainwin/window/startseite_rolle.h"

#include "mainwin/window/haupt_rechts.h"

#include "foundation/dates.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

#include <fstream>
#include <vector>

namespace {

using kv::test::THauptTest;

// These tests fill the side panel's record as its controls would, run a save or a redraw, and
// compare the program's settings, globals or drawn pixels with what the record asked for. Saves go
// through a short timer: a request starts it, and its handler moves the record into the settings.
// Most tests skip the wait by calling the handler themselves; those about the timing pump messages
// instead. The preview goes the other way, drawing from the record without touching the settings.
// The time offsets are program-wide globals, so the fixture keeps and restores them.
class HauptRechts : public THauptTest {
protected:
    void SetUp() override {
        THauptTest::SetUp();
        // The panel has to be made active before it is fetched and opened; its data is filled in
        // only once it is open, which the last assertion confirms.
        haupt->SetRechtsCtrlAktiv();
        rechts = dynamic_cast<TRechtsCtrlBasis*>(haupt->TqkForm::RechtsCtrl());
        ASSERT_NE(rechts, nullptr);
        haupt->OeffneRechts(0, 0);
        Pumpe(5);
        panel = haupt->HauptControlRechtsCtrl.get();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->DatenInitialisiert);
        // The base fixture does not look after these three globals.
        utc_ = UTCDiffMinuten;
        local_ = LocalDiffMinuten;
        auto_ = UTCDiffAutomatisch;
    }
    void TearDown() override {
        UTCDiffMinuten = utc_;
        LocalDiffMinuten = local_;
        UTCDiffAutomatisch = auto_;
        THauptTest::TearDown();
    }
    // One save now, as the timer runs it.
    void Speichere() {
        panel->SpeichereRechts(false);
        panel->TimerSpeichereRechtsTimer(nullptr);
    }
    // Gives the marker's path by the rule the tests rely on: the configured data folder first, and
    // the program's own data folder when that is empty.
    std::filesystem::path Marke() const {
        String d = oSetups->getExtern()->Programme.KorvanePfadDaten;
        if (d.empty()) d = oSetups->DirDaten();
        return std::filesystem::path(StringToUtf8(IncludeTrailingPathDelimiter(d))) / "kvmehrfach.dat";
    }

    TRechtsCtrlBasis* rechts = nullptr;
    TKVHauptwinControlRechtsCtrl* panel = nullptr;

private:
    Integer utc_ = 0, local_ = 0;
    bool auto_ = false;
};

TEST_F(HauptRechts, TheMainAreaValueTextNamesWhatTheStartPageShows) {
    // The texts in the program's language: the heading, then the parts joined by ", ".
    struct {
        bool logname, globus, bild, eigbild, eigordner;
        std::vector<const char16_t*> teile;
    } const faelle[] = {
        {false, false, false, false, false, {u"nur UTC"}},
        {true, false, true, false, false, {u"UTC", u"Logname", u"DXCC-Foto"}},
        {false, true, true, true, false, {u"UTC", u"Globus", u"eigenes Bild"}},
        {false, false, true, false, true, {u"UTC", u"eigene Bilder"}},
        {true, true, false, true, true, {u"UTC", u"Logname", u"Globus"}},
    };
    for (const auto& f : faelle) {
        TKVHauptwinRec& r = panel->RechtsRec;
        r.Logname_b = f.logname, r.Globus_b = f.globus, r.Bild_b = f.bild, r.EigBild_b = f.eigbild,
        r.EigOrdner_b = f.eigordner;
        String text = Uebersetze(u"<b>eingestellt:</b>");
        // The separator is left out before the first part; each part is translated by itself, not
        // the joined text.
        for (size_t i = 0; i < f.teile.size(); ++i) text += (i ? u", " : u"") + Uebersetze(f.teile[i]);
        EXPECT_EQ(panel->WerteHauptbereich(), text);
    }
    panel->RechtsRec.eautobackup_b = false;
    EXPECT_EQ(panel->WerteAutobackup(), Uebersetze(u"<b>Nicht aktiviert!</b>"));
}

TEST_F(HauptRechts, TwoRequestsWithin100msGiveOneSaveWithTheLastFlag) {
    ASSERT_EQ(panel->Speicherungen, 0);
    panel->SpeichereRechts(true);
    panel->SpeichereRechts(false);
    // The tag carries the flag of the waiting save. The second request asked with false, so 0 has
    // replaced the value of the first.
    EXPECT_EQ(panel->TimerSpeichereRechts->Tag(), 0);
    // Well over the 100 ms delay, so a second save, if one were pending, would have run by now.
    PumpeMS(350);
    EXPECT_EQ(panel->Speicherungen, 1);
    EXPECT_FALSE(panel->TimerSpeichereRechts->Enabled());
    // While the main window closes nothing is saved.
    haupt->Felder().closeverlangt = true;
    panel->SpeichereRechts(false);
    PumpeMS(250);
    EXPECT_EQ(panel->Speicherungen, 1);
    haupt->Felder().closeverlangt = false;
}

TEST_F(HauptRechts, TheSecondInstanceSwitchCreatesAndDeletesTheMarker) {
    // A marker from an earlier run would make the first check pass without the save doing
    // anything.
    std::filesystem::remove(Marke());
    panel->RechtsRec.Doppelaufruf_b = true;
    Speichere();
    ASSERT_TRUE(std::filesystem::exists(Marke()));
    // A marker that is there already stays as it is.
    std::ofstream(Marke()) << "x";
    Speichere();
    EXPECT_EQ(std::filesystem::file_size(Marke()), 1u);
    panel->RechtsRec.Doppelaufruf_b = false;
    Speichere();
    EXPECT_FALSE(std::filesystem::exists(Marke()));
    // A new build reads the state from the file.
    std::ofstream(Marke()).put('\n');
    // The switch in the record is still off from the save above, so it can turn on only through
    // the file.
    panel->EinstellungenRechts();
    EXPECT_TRUE(panel->RechtsRec.Doppelaufruf_b);
    std::filesystem::remove(Marke());
}

TEST_F(HauptRechts, TheQuickStartResetLeavesTheButtonsOneToSeven) {
    // Fills the slots with 59 down to 10. No slot holds its expected result beforehand, so the
    // reset must have written each of them.
    for (Integer i = 1; i <= 50; ++i) oSetups->getLayout()->toolbarArr[i] = 60 - i;
    panel->SchnellstartReset(nullptr);
    // The reset is stored through the save timer, which needs this time to run.
    PumpeMS(250);
    const auto& ids = oSetups->getLayout()->toolbarArr;
    // Slots count from 1: 1 to 7 hold their own number and 8 to 50 are empty, which is stored as
    // 0.
    for (Integer i = 1; i <= 50; ++i) EXPECT_EQ(ids[i], i <= 7 ? i : 0) << i;
}

TEST_F(HauptRechts, QuickStartCaptionsBecomeIdsAndUnknownOnesAreSkipped) {
    struct TStart final : TStartseiteNull {
        std::vector<TSchnellstartKnopf> Schnellstartknoepfe() override {
            // Each button has an id, a group and a caption. The ids 4 and 9 differ from the
            // positions in the list, so a mix-up of the two would show.
            return {{4, 1, u"QSO-Eingabe"}, {9, 3, u"Statistik"}, {12, 0, u"Verborgen"}};
        }
    } start;
    TRolleEinsatz<IStartseite> einsatz(StartseiteRolle(), start);
    panel->RechtsRec.Toolbar_s = u"\"Statistik\",\"Fehlt\",\"QSO-Eingabe\"";
    Speichere();
    const auto& ids = oSetups->getLayout()->toolbarArr;
    // The order of the text decides: Statistik gives 9 and QSO-Eingabe gives 4. The unknown
    // caption between them leaves no gap, and the next slot is 0.
    EXPECT_EQ(ids[1], 9);
    EXPECT_EQ(ids[2], 4);
    EXPECT_EQ(ids[3], 0);
    panel->BaueToolbarText();
    // Built back from the stored ids, the text has lost the caption that matched no button.
    EXPECT_EQ(panel->RechtsRec.Toolbar_s, u"\"Statistik\",\"QSO-Eingabe\"");
    // The chooser groups the buttons from the last group to the first; group 0 is not offered.
    const String wahl = panel->SchnellstartAuswahl();
    // The heading of the last group appears even though none of the three buttons belongs to it.
    EXPECT_TRUE(wahl.starts_with(Uebersetze(u"Weitere") + u",;"));
    EXPECT_NE(wahl.find(Uebersetze(u"Statistik") + u",Statistik,;"), String::npos);
    EXPECT_TRUE(wahl.ends_with(Uebersetze(u"QSO") + u",QSO-Eingabe,;"));
    EXPECT_EQ(wahl.find(u"Verborgen"), String::npos);
}

TEST_F(HauptRechts, AnOffsetThatIsNoWholeNumberKeepsTheOldValue) {
    SetUTCDiffStunden(-2);
    struct {
        const char16_t* text;
        Integer stunden;
        bool gueltig;
    } const faelle[] = {{u"3", 3, true}, {u"1,5", 3, false}, {u"", 3, false}, {u"abc", 3, false}, {u" -1 ", -1, true}};
    for (const auto& f : faelle) {
        panel->RechtsRec.eUTCDiff_s = f.text;
        panel->RechtsRec.checksommerzeit_b = false;
        Speichere();
        // Entered in hours and kept in minutes, so 3 gives 180 and -1 gives -60.
        EXPECT_EQ(UTCDiffMinuten, f.stunden * 60) << StringToUtf8(f.text);
        // A refused text shows the value in force again.
        if (!f.gueltig) EXPECT_EQ(panel->RechtsRec.eUTCDiff_s, IntToStr(f.stunden)) << StringToUtf8(f.text);
    }
}

TEST_F(HauptRechts, TheSaveStoresBandPlanPictureAndFullName) {
    TKVHauptwinRec& r = panel->RechtsRec;
    r.cBandgrenzenDL_b = true;
    r.cbBandgrenzenIARU_i = 2;
    r.Bild_b = false;
    // The name must be empty at first, as the save fills it only then.
    oSetups->getEigDaten()->Name_.clear();
    r.eVName_s = u"Erika";
    r.eNName_s = u"Muster";
    Speichere();
    // The checked DL box wins over the list choice: 0 is stored although entry 2 is selected.
    EXPECT_EQ(oSetups->getWeitere()->BandgrenzenIARU, 0);
    // Without a picture the layout stores 4; the own picture below stores 1 together with its file
    // name.
    EXPECT_EQ(oSetups->getLayout()->EigBild, 4);
    EXPECT_EQ(oSetups->getEigDaten()->Name_, u"Erika Muster");
    r.cBandgrenzenDL_b = false;
    r.cbBandgrenzenIARU_i = 1;
    r.Bild_b = r.EigBild_b = true;
    r.BildnameBild_s = u"/bilder/mein.jpg";
    r.eVName_s = u"Max";
    Speichere();
    // With the box off, the list index is stored one higher, so entry 1 becomes 2 and 0 stays free
    // for the DL box.
    EXPECT_EQ(oSetups->getWeitere()->BandgrenzenIARU, 2);
    EXPECT_EQ(oSetups->getLayout()->EigBild, 1);
    EXPECT_EQ(oSetups->getLayout()->Bildname, u"/bilder/mein.jpg");
    // The first name is now Max, but a name already present is not overwritten.
    EXPECT_EQ(oSetups->getEigDaten()->Name_, u"Erika Muster");
}

TEST_F(HauptRechts, TheFourthLayoutWithoutAnOlderOneSwitchesToColourfulKV5AndClosesThePanel) {
    // States that no earlier layout is remembered, which is what leads the fourth choice (index 3)
    // to the fallback scheme.
    oSetups->getLayout()->LastKV6Layout = eFarbschemaNo;
    panel->RechtsRec.Farbschema_i = 3;
    panel->Aktualisierungsstufe = 1;
    Speichere();
    EXPECT_EQ(oSetups->getLayout()->FarbschemaIntern, eFarbschemaBuntKV5);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0].substr(0, hinweise[0].find('|')), StringToUtf8(Uebersetze(u"Programm-Einstellungen verändert")));
}

TEST_F(HauptRechts, ThePreviewLeavesTheSettingsAsTheyWere) {
    // A landscape window (the test screen is square, where a new user's window is maximised).
    haupt->SetWindowState(wsNormal);
    haupt->SetBounds(0, 0, 1180, 760);
    Pumpe(2);
    // A full copy, so it keeps the old values even if drawing changes the live layout for a while.
    const ToSetupLayout vorher = *oSetups->getLayout();
    // The list colours live in globals outside the layout and have to be compared separately.
    const TColor l1 = GlobListenFarbe1, l2 = GlobListenFarbe2, ls = GlobListenSchriftFarbe, lm = GlobZellenMarkierFarbe;
    // Several layouts in a row, since a value left behind by one drawing would show after the
    // next.
    for (Integer i : {1, 2, 0, 5}) {
        panel->RechtsRec.Farbschema_i = i;
        panel->ZeichneFarbvorschau(0);
        const ToSetupLayout& n = *oSetups->getLayout();
        EXPECT_EQ(n.FarbschemaIntern, vorher.FarbschemaIntern);
        EXPECT_EQ(n.LayoutKv5_intern, vorher.LayoutKv5_intern);
        EXPECT_EQ(n.HintergrundStd_gc, vorher.HintergrundStd_gc);
        EXPECT_EQ(GlobListenFarbe1, l1);
        EXPECT_EQ(GlobListenFarbe2, l2);
        EXPECT_EQ(GlobListenSchriftFarbe, ls);
        EXPECT_EQ(GlobZellenMarkierFarbe, lm);
    }
    TBitmap* b = panel->RechtsRec.BitmapFarben.get();
    ASSERT_NE(b, nullptr);
    // Equality with the smaller of the two means that the picture is no higher than a sixth of the
    // window: at a height of 760 that is 126 pixels.
    EXPECT_EQ(b->Height(), std::min(haupt->Height() / 6, b->Height()));
    EXPECT_GT(b->Width(), b->Height());
}

TEST_F(HauptRechts, DarkDrawsWhiteQueryTextAndContrastGreyButtons) {
    // Draws the preview for one layout and reads a pixel at a place given in percent of the area
    // inside the border, so the places hold at any preview size. The mask keeps the three colour
    // bytes and drops the top one.
    auto farbeBei = [&](Integer index, double xp, double yp) {
        panel->RechtsRec.Farbschema_i = index;
        panel->ZeichneFarbvorschau(0);
        TBitmap& b = *panel->RechtsRec.BitmapFarben;
        const Integer rand = haupt->Wert2ScreenX(2, eFontFaktorWidth);
        const Integer iw = b.Width() - 2 * rand, ih = b.Height() - 2 * rand;
        return b.Canvas().Pixels(rand + Integer(xp * iw / 100), rand + Integer(yp * ih / 100)) & 0xFFFFFF;
    };
    // Query box x 10, y 30, w 35, h 64: a text bar at y + 0.5 h, the first button at x + 0.65 w.
    EXPECT_EQ(farbeBei(1, 10 + 0.4 * 35, 30 + 0.505 * 64), 0xFFFFFF);
    // This is 32.75 percent across and 90.8 percent down, on the button. The grey has three equal
    // bytes, so their order does not matter.
    EXPECT_EQ(farbeBei(2, 10 + 0.65 * 35, 30 + 0.95 * 64), 0xCCCCCC);
    EXPECT_EQ(farbeBei(2, 10 + 0.4 * 35, 30 + 0.505 * 64), 0);
    BildSpeichern(*panel->RechtsRec.BitmapFarben, "hauptfenster_farbvorschau_kontrast");
    // Grey quick-start buttons: the squares are grey whatever the layout.
    oSetups->getLayout()->Schnellstartleiste = 1;
    // One pixel inside the left edge of a square, so that the reading hits its filling and not the
    // edge.
    const Integer links = haupt->Wert2ScreenX(4, eFontFaktorWidth) + 1;
    panel->RechtsRec.Farbschema_i = 0;
    panel->ZeichneFarbvorschau(0);
    TBitmap& b = *panel->RechtsRec.BitmapFarben;
    EXPECT_EQ(b.Canvas().Pixels(haupt->Wert2ScreenX(2, eFontFaktorWidth) + links, b.Height() / 2) & 0xFFFFFF, 0x9D9D9D);
    oSetups->getLayout()->Schnellstartleiste = 0;
}

TEST_F(HauptRechts, ThePreviewShowsTheSamplePhotoCopiedOnceAndDropsItWhenUnchecked) {
    // The middle of the photo's place (27 to 80 across, 4 to 90 down), left of the list window.
    auto mitte = [&] {
        panel->ZeichneFarbvorschau(0);
        TBitmap& b = *panel->RechtsRec.BitmapFarben;
        const Integer rand = haupt->Wert2ScreenX(2, eFontFaktorWidth);
        const Integer iw = b.Width() - 2 * rand, ih = b.Height() - 2 * rand;
        std::vector<TColor> p;
        for (double y : {10.0, 20.0, 50.0, 80.0}) p.push_back(b.Canvas().Pixels(rand + iw * 50 / 100, rand + Integer(y * ih / 100)) & 0xFFFFFF);
        return p;
    };
    panel->RechtsRec.Farbschema_i = 1;
    panel->RechtsRec.Bild_b = false;
    // The plain drawing is the reference for the later one with the photo switched off again.
    const std::vector<TColor> ohne = mitte();
    panel->RechtsRec.Bild_b = true;
    const std::vector<TColor> mit = mitte();
    ASSERT_NE(panel->RechtsRec.BitmapRechtsVorschau, nullptr);
    EXPECT_NE(mit, ohne);
    BildSpeichern(*panel->RechtsRec.BitmapFarben, "hauptfenster_farbvorschau_foto");
    // The address is remembered to show that switching the photo on again uses the same bitmap and
    // does not make a new one.
    const TBitmap* foto = panel->RechtsRec.BitmapRechtsVorschau.get();
    panel->RechtsRec.Bild_b = false;
    // The bitmap may stay in memory, but the drawing must be the same as before the photo was ever
    // shown.
    EXPECT_EQ(mitte(), ohne);
    panel->RechtsRec.Bild_b = true;
    EXPECT_EQ(mitte(), mit);
    EXPECT_EQ(panel->RechtsRec.BitmapRechtsVorschau.get(), foto);
    // The version-7 layouts lay their pattern over the background; the dark one is plain.
    panel->RechtsRec.Bild_b = false;
    panel->RechtsRec.Farbschema_i = 0;
    panel->ZeichneFarbvorschau(0);
    ASSERT_NE(panel->RechtsRec.BitmapRechtsTransparent, nullptr);
    BildSpeichern(*panel->RechtsRec.BitmapFarben, "hauptfenster_farbvorschau_muster");
}

TEST_F(HauptRechts, ThePanelShowsInTheMainWindow) {
    SaveFormScreenshot(haupt, u"hauptfenster_startseite_rechts");
    EXPECT_TRUE(rechts->IstSichtbar());
    EXPECT_GT(panel->IDRec.ID_Gruppe_Farblayout, 0);
    // The button's id directly follows that of its chapter, so the two were added one after the
    // other.
    EXPECT_EQ(panel->IDRec.ID_KapitelBtn_FarblayoutWerte, panel->IDRec.ID_Kapitel_Farblayout + 1);
    // In the state the fixture leaves, these four ids are expected to be 0, while the layout group
    // above has a positive one.
    for (Integer id : {panel->IDRec.ID_Absatz_Bildname, panel->IDRec.ID_Absatz_Ordnername,
                       panel->IDRec.ID_Checklistbox_weitere, panel->IDRec.ID_CheckboxGlobus})
        EXPECT_EQ(id, 0);
}

}  // namespace
