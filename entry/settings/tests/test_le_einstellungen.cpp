// The entry-settings controller on the running program: the record from and into a logbook's
// presets (end time offset, split texts, SWL, station, DOK, exchange fields), texts the 8-bit
// presets cannot hold, the tab order of a real entry window, the named presets and the choosers.
#include "entry/settings/log_vorgaben.h"
#include "test_le_einstellungen_fixture.h"
#include "entry/window/modul_le.h"
#include "platform/rtl/sysutils.h"
#include "tables/qso/qso_records.h"
#include "ui/menus/tests/common/geraete_probe.h"

#include <algorithm>
#include <filesystem>

namespace {

using namespace kvtest_le;

// Tests TLEEinstellungenCtrl directly, without showing its settings form. The usual path sets raw
// values through Vorgabe(), loads them into a TLEEinstellungenCtrlRec with Lade, changes the
// record, writes it with SpeichereDatenRec and reads the result through Gespeichert(). Questions
// and system dialogs are answered by the fixture's antwort and dialogAntwort, which must be set
// before the call, while fragen, fehler, hinweise and anfragen collect what was asked or reported.
// A record can own a field list, which EntferneDatenRec releases.
class Controller : public LEEinstellungenTest {};

TEST_F(Controller, TheEndTimeOffsetLoadsAndStoresByItsThreeMeanings) {
    // One stored byte carries three meanings: 0 is off, 99 is on with the end time taken at
    // saving, and another number such as 15 is on with that offset. The table gives the two flags
    // and the offset text expected for each.
    struct Fall {
        Byte gespeichert;
        bool auto_, beimSpeichern;
        const char* offset;
    } const laden[] = {{0, false, false, "0"}, {99, true, true, ""}, {15, true, false, "15"}};
    TLEEinstellungenCtrl c(nullptr, logbuch, eLEVZiel_tab, String());
    for (const Fall& f : laden) {
        Vorgabe().UTCtOffset = f.gespeichert;
        const TLEEinstellungenCtrlRec R = Lade(c);
        EXPECT_EQ(R.eVEndAuto_b, f.auto_) << int(f.gespeichert);
        EXPECT_EQ(R.eVEndEnd_b, f.beimSpeichern) << int(f.gespeichert);
        EXPECT_EQ(U(R.eVUTCOffset_s), f.offset) << int(f.gespeichert);
        // The offset field is enabled exactly when the automatic end time is on.
        EXPECT_EQ(R.eVUTCOffset_e, f.auto_);
    }
    // The way back: switched off, the typed "33" is dropped and 0 stored; the choice at saving
    // wins over "12" and stores 99; "7" is stored as 7; "x" is no number and ends as 0.
    struct Speichern {
        bool auto_, beimSpeichern;
        const char* offset;
        Byte erwartet;
    } const speichern[] = {{false, false, "33", 0}, {true, true, "12", 99}, {true, false, "7", 7}, {true, false, "x", 0}};
    for (const Speichern& s : speichern) {
        // Loads afresh for each case, so no field carries over from the case before except through
        // the stored presets.
        TLEEinstellungenCtrlRec R = Lade(c);
        R.eVEndAuto_b = s.auto_;
        R.eVEndEnd_b = s.beimSpeichern;
        R.eVUTCOffset_s = Utf8ToString(s.offset);
        c.SpeichereDatenRec(R);
        EXPECT_EQ(Gespeichert().UTCtOffset, s.erwartet) << s.offset;
    }
    EXPECT_FALSE(Lade(c).eVEndAuto_b);  // on without a number loads back as off
}

TEST_F(Controller, SplitTextsAreStoredInTheirTwoPartsAndLoadBackWhole) {
    TLEEinstellungenCtrl c(nullptr, logbuch, eLEVZiel_tab, String());
    TLEEinstellungenCtrlRec R = Lade(c);
    // The first part takes 10 characters, "599 012/DL", and the addition takes the remaining
    // "1ABC".
    R.eVRSTs_s = u"599 012/DL1ABC";  // 14 characters
    // Twelve characters, split the other way round: the first part holds 2, "K3", and the second
    // the remaining 10.
    R.eVStation_s = u"K3-Heimstati";
    // An empty QSL text is stored as character 0, which is why it comes back as a blank and not as
    // an empty string.
    R.eVQSLs_s = String();
    R.eVQRG1_s = u"14,025";
    c.SpeichereDatenRec(R);
    const TLogVorgabe v = Gespeichert();
    EXPECT_EQ(std::string(v.L_.amRSTs.view()), "599 012/DL");
    EXPECT_EQ(std::string(v.amrstszusatz.view()), "1ABC");
    EXPECT_EQ(std::string(v.Stations_1.view()), "K3");
    EXPECT_EQ(std::string(v.Stations_2.view()), "-Heimstati");
    EXPECT_EQ(v.L_.amQSL_w, 0);
    // The 48-bit real has fewer digits than a double, so the comparison needs a tolerance.
    EXPECT_NEAR(Real48ToDouble(v.L_.amFreq1_r48), 14.025, 1e-9);
    const TLEEinstellungenCtrlRec L = Lade(c);
    EXPECT_EQ(U(L.eVRSTs_s), "599 012/DL1ABC");
    EXPECT_EQ(U(L.eVStation_s), "K3-Heimstati");
    EXPECT_EQ(U(L.eVQSLs_s), " ");  // a NUL shows as one blank
    EXPECT_EQ(U(L.eVQRG1_s), "14,025");
}

TEST_F(Controller, ATextThe8BitPresetsCannotHoldIsNamed) {
    TLEEinstellungenCtrl c(nullptr, logbuch, eLEVZiel_tab, String());
    TLEEinstellungenCtrlRec R = Lade(c);
    R.eVRem_s = u"Köln";  // Windows-1252 holds it
    EXPECT_TRUE(TLEEinstellungenCtrl::NichtSpeicherbar(R).empty());
    R.eVRem_s = u"Контест";
    // Index 2 is reported as "L3", since the names shown to the user count from 1. Both failing
    // fields appear in one text, separated by a comma.
    R.eVL_s[2] = u"✓";
    EXPECT_EQ(U(TLEEinstellungenCtrl::NichtSpeicherbar(R)), U(Uebersetze(u"Remarks")) + ", L3");
}

TEST_F(Controller, SWLStationDOKAndExchangeFieldsFollowThePresets) {
    TLEEinstellungenCtrl c(nullptr, logbuch, eLEVZiel_tab, String());
    Vorgabe().swlmode = 1;
    // The three own-equipment texts are emptied so that the station alone is filled; station and
    // equipment lock each other.
    Vorgabe().amMyAnt_ = std::string_view("");
    Vorgabe().amMyTRX_ = std::string_view("");
    Vorgabe().amMyPwr_ = std::string_view("");
    Vorgabe().Stations_1 = std::string_view("K1");
    Vorgabe().DLDOK = 3;
    Vorgabe().RSTFeld2 = 5;  // no exchange value
    Vorgabe().RSTFeld3 = 7;  // DOK
    Setups()._GlobDOKDXCC = u"DL";
    TLEEinstellungenCtrlRec R = Lade(c);
    // In SWL mode both report fields and their labels are hidden, and the remaining keep box takes
    // over the caption "RSTr".
    EXPECT_FALSE(R.eVRSTs_v || R.lVRSTs_v || R.eVRSTr_v || R.lVRSTr_v || R.checkrstrbehalten_v);
    EXPECT_EQ(R.checkrstsbehalten_s, Uebersetze(u"RSTr"));
    EXPECT_FALSE(R.checkrstsdeaktivieren_e || R.checkrstrdeaktivieren_e || R.checkenddeaktivieren_e);
    EXPECT_TRUE(R.eVStation_e);
    EXPECT_FALSE(R.eVEigAnt_e || R.eVEigTRX_e || R.eVEigPwr_e);
    EXPECT_EQ(R.edldok_i, 0);
    EXPECT_TRUE(R.edldok_e);
    // The stored codes are turned into list positions: 5 has no position and becomes 0, while 7
    // becomes position 2.
    EXPECT_EQ(R.RSTFeld2_i, 0);
    EXPECT_EQ(R.RSTFeld3_i, 2);
    // Storing turns positions back into codes. Position 2 gives 7 again, but the unknown 5 was
    // loaded as position 0 and is now replaced by 0.
    c.SpeichereDatenRec(R);
    EXPECT_EQ(Gespeichert().RSTFeld2, 0);
    EXPECT_EQ(Gespeichert().RSTFeld3, 7);

    // The station "K1" is still set; with both filled, the equipment stays editable and the
    // station is locked.
    Vorgabe().amMyAnt_ = std::string_view("Dipol");
    // With "OE" in place of "DL" the DOK choice is disabled and shows position 0, although the
    // presets hold 2.
    Setups()._GlobDOKDXCC = u"OE";
    Vorgabe().DLDOK = 2;
    R = Lade(c);
    EXPECT_FALSE(R.eVStation_e);
    EXPECT_TRUE(R.eVEigAnt_e);
    EXPECT_EQ(R.edldok_i, 0);
    EXPECT_FALSE(R.edldok_e);
}

TEST_F(Controller, TheTabOrderListFollowsTheWindowOrTheStoredOrderAndIsStoredBack) {
    // The list is built from the fields of a real window, so one has to be open before the
    // controller is created.
    Oeffne();
    TLEEinstellungenCtrl c(w.get(), logbuch, eLEVZiel_tab, String());
    Vorgabe().LogEditorLayout_b = 0;
    std::fill(std::begin(Vorgabe().tabarray_std), std::end(Vorgabe().tabarray_std), 0);
    Vorgabe().tabarray_std[0] = Vorgabe().tabarray_std[1] = 12;  // two equal entries: no stored order
    TLEEinstellungenCtrlRec R;
    c.InitDatenRec(R, true, true);
    ASSERT_TRUE(R.Feldreihenfolge_ts);
    const Integer n = R.Feldreihenfolge_ts->Count();
    ASSERT_GE(n, 3);
    const String erste = (*R.Feldreihenfolge_ts)[0];
    // Each line ends in the tag as "(012)", five characters, so the bracket is expected at the
    // fifth place from the end.
    EXPECT_EQ(erste.size() > 24 ? erste.substr(erste.size() - 5, 1) : String(), u"(");

    // Reversed, stored and listed again in that order, numbered from 00.
    std::vector<String> zeilen;
    // Reversing gives an order that differs from the window's own, so the second listing can only
    // match if the stored order was used.
    for (Integer i = n - 1; i >= 0; --i) zeilen.push_back((*R.Feldreihenfolge_ts)[i]);
    R.Feldreihenfolge_ts->Clear();
    for (const String& z : zeilen) R.Feldreihenfolge_ts->Add(z);
    c.SpeichereDatenRec(R);
    // Takes the three digits after the last bracket, so a bracket inside a caption does no harm:
    // "(012)" gives 12.
    const auto tag = [](const String& z) { return StrToInt(z.substr(z.rfind(u'(') + 1, 3)); };
    EXPECT_EQ(Gespeichert().tabarray_std[0], tag(zeilen[0]));
    TLEEinstellungenCtrlRec L;
    c.InitDatenRec(L, false, false);
    // A field with several labels had a line for each; the stored order lists it once, and a
    // field without a tag not at all.
    std::vector<Integer> erwartet;
    // Builds the expected order from the reversed lines, keeping the first occurrence of each tag
    // and leaving out tag 0.
    for (const String& z : zeilen)
        if (tag(z) != 0 && std::find(erwartet.begin(), erwartet.end(), tag(z)) == erwartet.end())
            erwartet.push_back(tag(z));
    std::vector<Integer> gelesen;
    // Compares tags and not whole lines, because the numbers in front are given anew.
    for (Integer i = 0; i < L.Feldreihenfolge_ts->Count(); ++i) gelesen.push_back(tag((*L.Feldreihenfolge_ts)[i]));
    EXPECT_EQ(gelesen, erwartet);
    EXPECT_EQ(U((*L.Feldreihenfolge_ts)[1]).substr(0, 4), "02  ");  // numbered from 01
    // Releases the list and leaves the pointer empty, so the record no longer refers to it.
    c.EntferneDatenRec(L);
    EXPECT_FALSE(L.Feldreihenfolge_ts);

    // Without an entry window there is no list and the stored order stays.
    TLEEinstellungenCtrl ohne(nullptr, logbuch, eLEVZiel_tab, String());
    // The record still gets a list object, only an empty one, so callers may ask for its count.
    TLEEinstellungenCtrlRec O = Lade(ohne);
    EXPECT_EQ(O.Feldreihenfolge_ts->Count(), 0);
    // Going back to the standard order puts 0 into the first place.
    c.StandardTabReihenfolge();
    EXPECT_EQ(Vorgabe().tabarray_std[0], 0);
    c.EntferneDatenRec(R);
}

TEST_F(Controller, TheLineOfAFieldCarriesPositionCaptionAndTag) {
    // The accelerator mark is dropped from the caption, the position is filled to two digits and
    // the tag to three.
    EXPECT_EQ(U(LEFeldreihenfolgeZeile(3, u"&Name", 12)), "03  Name                 (012)");
    // The bare caption "r" would say nothing in a list, so the line shows "QSL r".
    EXPECT_EQ(U(LEFeldreihenfolgeZeile(7, u"r", 5)), "07  QSL r                 (005)");
}

TEST_F(Controller, NamedPresetsAreListedSavedReplacedChosenAndDeleted) {
    TLEEinstellungenCtrl c(nullptr, logbuch, eLEVZiel_tab, String());
    const TLogVorgabe gespeichertVorher = Gespeichert();
    // A name containing "--" is stored but must not turn up in the list, which the loop below
    // checks.
    SpeichereLogVorgabe(u"7--Std", TLogVorgabe{});
    TLEEinstellungenCtrlRec R = Lade(c);
    R.eVMode_s = u"CW";
    // The result tells whether the name is new: true for the first save, false when an existing
    // preset is overwritten.
    EXPECT_TRUE(c.VorgabeSpeichernAls(R, u"Fieldday"));
    R.eVMode_s = u"FT8";
    EXPECT_FALSE(c.VorgabeSpeichernAls(R, u"Fieldday"));  // replaced
    // The logbook's own row is not written before OK.
    EXPECT_EQ(std::string(Gespeichert().L_.amMode.view()), std::string(gespeichertVorher.L_.amMode.view()));

    // Makes the preset the logbook's chosen one, so that GetVorgabenListe can report its position;
    // -1 would mean it was not found.
    logbuch->setAndereLogVorgabe(u"Fieldday");
    TStringList l;
    Integer pos = -1;
    c.GetVorgabenListe(l, pos);
    for (Integer i = 0; i < l.Count(); ++i) EXPECT_EQ(l[i].find(u"--"), String::npos);
    ASSERT_GE(pos, 0);
    EXPECT_EQ(U(l[pos]), "Fieldday");

    // A third mode in the record, so the "FT8" expected next can only come from the preset as it
    // was replaced.
    R.eVMode_s = u"SSB";
    ASSERT_TRUE(c.VorgabeAuswaehlen(R, u"Fieldday"));
    EXPECT_EQ(U(R.eVMode_s), "FT8");
    EXPECT_EQ(U(logbuch->andereLogVorgabe()), "Fieldday");
    EXPECT_FALSE(c.VorgabeAuswaehlen(R, u"fehlt"));

    // The scripted answer decides: No keeps the preset, Yes deletes it, and the repeated call
    // returns false because the name is gone.
    antwort = mrNo;
    EXPECT_FALSE(c.VorgabeLoeschen(u"Fieldday"));
    antwort = mrYes;
    EXPECT_TRUE(c.VorgabeLoeschen(u"Fieldday"));
    EXPECT_FALSE(c.VorgabeLoeschen(u"Fieldday"));
    EXPECT_EQ(fragen.back(), U(Uebersetze(u"Markierte Einstellung löschen?")));
    c.EntferneDatenRec(R);
}

TEST_F(Controller, BlackInTheColourChoosersStoresTheStandardColours) {
    TLEEinstellungenCtrl c(nullptr, logbuch, eLEVZiel_tab, String());
    TLEEinstellungenCtrlRec R = Lade(c);
    // 0 in the presets means that no colour is chosen.
    Vorgabe().LogListeColor1 = 0;
    dialogAntwort.Result = mrOk;
    // Black has the value 0 as well and so cannot be stored as a colour of its own; the standard
    // colour takes its place.
    dialogAntwort.Color = 0;
    ASSERT_TRUE(c.FarbeZuvuzev(R));
    EXPECT_EQ(static_cast<std::uint32_t>(Vorgabe().LogListeColor1), 0x02EFFFFFu);
    EXPECT_EQ(static_cast<std::uint32_t>(R.panelFarbeZuvuzev_gc), 0x02EFFFFFu);
    EXPECT_EQ(hinweise.size(), 1u);  // the note on black, as no colour was set
    // For the entry window the replacement for black is the background colour of the layout
    // settings.
    Setups().getLayout()->HGColorEingFenster_gc = 0x00C0FFEE;
    ASSERT_TRUE(c.FarbeFenster(R));
    EXPECT_EQ(Integer(Vorgabe().LogEingColor), 0x00C0FFEE);
    // Any value other than 0 is stored unchanged; 0x00123456 stands for such a colour.
    dialogAntwort.Color = 0x00123456;
    ASSERT_TRUE(c.FarbeZuvuzev(R));
    EXPECT_EQ(Integer(Vorgabe().LogListeColor1), 0x00123456);
    dialogAntwort.Result = mrCancel;
    EXPECT_FALSE(c.FarbeFenster(R));

    // A font choice goes into the presets and the record.
    dialogAntwort = TDialogAnswer();
    dialogAntwort.Result = mrOk;
    dialogAntwort.FontName = u"DejaVu Sans";
    dialogAntwort.FontSize = 13;
    dialogAntwort.FontStyle = fsBold;
    ASSERT_TRUE(c.SchriftCallName(R));
    EXPECT_EQ(std::string(Vorgabe().fontcnameName.view()), "DejaVu Sans");
    EXPECT_EQ(R.lSchriftCallnamefsizeWert_i, 13);
    // Back to standard empties the font name and sets the colour to 0, the mark for none chosen.
    c.SchriftFarbeStandard();
    EXPECT_TRUE(Vorgabe().fontcnameName.empty());
    EXPECT_EQ(Integer(Vorgabe().LogListeColor1), 0);
    Setups().getLayout()->FontSize_ = 9;
    EXPECT_EQ(Lade(c).lSchriftCallnamefsizeWert_i, 9);  // size 0 loads as the program's size
}

TEST_F(Controller, AFrequencyOutsideEveryBandIsReportedWithAMorseQuestionMark) {
    TLEEinstellungenCtrl c(nullptr, logbuch, eLEVZiel_tab, String());
    // Records the Morse texts instead of sounding them. It is declared before `geraete`, which
    // gets a pointer to it, and so outlives it.
    struct TKlang : kv::test::TSoundProbe {
        std::vector<std::string> morse;
        void Morse(const String& s) override { morse.push_back(StringToUtf8(s)); }
    } klang;
    kv::test::TGeraeteEinsatz geraete;
    geraete.sound = &klang;
    std::vector<std::string>& morse = klang.morse;
    Setups().getAnimation()->CWTon = true;
    // 0 stands for no frequency and passes without a check against the bands.
    EXPECT_TRUE(c.CheckQRG(0));
    EXPECT_TRUE(c.CheckQRG(14.025));
    EXPECT_TRUE(c.CheckQRG(5.3));
    EXPECT_TRUE(fehler.empty());
    // 8.5 MHz lies between the 40 m and 30 m bands.
    EXPECT_FALSE(c.CheckQRG(8.5));
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0], U(Uebersetze(u"Frequenz außerhalb Radioamateurband")));
    // Exactly one question mark: the three accepted frequencies made no sound.
    EXPECT_EQ(morse, std::vector<std::string>{"?"});
    Setups().getAnimation()->CWTon = false;
}

TEST_F(Controller, ExpressFilesRoundTripAndAShortFileSetsWhatItHolds) {
    TLEEinstellungenCtrl c(nullptr, logbuch, eLEVZiel_tab, String());
    TLEEinstellungenCtrlRec R = Lade(c);
    R.eVRem_s = u"CQ WW.DX/2";
    R.eVQRG1_s = u"14,025";
    R.eVRSTs_s = u"599 001";
    R.checkdokdeaktivieren_b = true;
    R.cvm_b[9] = true;
    R.RSTFeld2_i = 1;
    const std::string datei = (std::filesystem::temp_directory_path() / "kv_le_test.xpr").string();
    dialogAntwort.Result = mrOk;
    // The file dialog's answer carries the path; the export and all later imports in this test use
    // the same file.
    dialogAntwort.Value = Utf8ToString(datei);
    c.ExportXPress(R);
    ASSERT_FALSE(anfragen.empty());
    // The suggested name comes from the remarks: the blank stays, while the dot and the slash in
    // "CQ WW.DX/2" each become an underscore.
    EXPECT_EQ(U(anfragen.back().Value).substr(U(anfragen.back().Value).rfind('/') + 1), "CQ WW_DX_2.xpr");
    TStringList ts;
    ts.LoadFromFile(Utf8ToString(datei));
    ASSERT_EQ(ts.Count(), 82);
    EXPECT_EQ(U(Trim(ts[69])).substr(0, 6), "14,025");  // as the toolkit formats it

    // Loaded from the logbook, where the changes to R were never stored, so the values checked
    // below can only come from the file.
    TLEEinstellungenCtrlRec I = Lade(c);
    ASSERT_TRUE(c.ImportXPress(I));
    EXPECT_TRUE(I.checkdokdeaktivieren_b);
    EXPECT_TRUE(I.cvm_b[9]);
    EXPECT_EQ(I.RSTFeld2_i, 1);
    EXPECT_EQ(U(I.eVRSTs_s), "599 001");
    // Compared with the line in the file, not with the typed "14,025", because the export formats
    // the number anew.
    EXPECT_EQ(I.eVQRG1_s, ts[69]);

    ts.Put(3, u" 1");  // only exactly "1" sets a flag
    ts.SaveToFile(Utf8ToString(datei));
    ASSERT_TRUE(c.ImportXPress(I));
    EXPECT_FALSE(I.checkrstsdeaktivieren_b);
    // Index 40 holds the second exchange choice; 99 is no position in its list and falls back to
    // 0.
    ts.Put(40, u"99");  // no position of the exchange list
    // Index 70 holds the mode, which is cut to six characters: "VERYLONGMODE" becomes "VERYLO".
    ts.Put(70, u"VERYLONGMODE");
    ts.SaveToFile(Utf8ToString(datei));
    ASSERT_TRUE(c.ImportXPress(I));
    EXPECT_EQ(I.RSTFeld3_i, 0);
    EXPECT_EQ(U(I.eVMode_s), "VERYLO");
    // A short file sets what it holds and leaves the rest.
    ts.Put(3, u"1");
    while (ts.Count() > 40) ts.Delete(ts.Count() - 1);
    ts.SaveToFile(Utf8ToString(datei));
    I.eVMode_s = u"RTTY";
    I.RSTFeld2_i = 5;
    I.cvm_b[9] = false;
    EXPECT_TRUE(c.ImportXPress(I));
    EXPECT_TRUE(I.checkrstsdeaktivieren_b);
    EXPECT_EQ(I.RSTFeld2_i, 1);
    EXPECT_EQ(U(I.eVMode_s), "RTTY");
    EXPECT_FALSE(I.cvm_b[9]);
    // A serial number goes with the report 599 in the express file; an exchange value such as IOTA
    // supplies no report.
    EXPECT_EQ(U(c.GetXPressRSTWert(Uebersetze(u"lfd.Nummer"))), "599");
    EXPECT_TRUE(c.GetXPressRSTWert(u"IOTA").empty());
    std::filesystem::remove(datei);
    c.EntferneDatenRec(R);
    c.EntferneDatenRec(I);
}

}  // namespace
