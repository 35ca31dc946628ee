// The spot grid controller over the running program's live spot table in a plain test form as the
// cluster window's host: the line splitter and the calculated fields, the format codes, window
// kinds with their key bounds and TNC commands, header and footer, the rows in the header's column
// order, clearing a window after its question, and the column widths and order in the settings.
#include "cluster/cluster_brow.h"
#include "cluster/cluster_klein.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_member.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/prefix/prefix_finder.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_form.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Drives the spot grid controller as its host window would: the fixture's Liste() builds a form, a
// grid and a table, wires the grid's events to the controller and pumps messages until the list
// stands. Rows are stored by Zeile() and read back by Feld() or by a built row, while
// ClusterBrowSortClick switches between the window kinds. Settings, layout, message hooks and the
// spot table are shared with the whole program, so SetUp puts them into a known state and TearDown
// restores them. The first three tests need no grid and check plain functions for lines, columns
// and colours.
std::string U(const String& s) { return StringToUtf8(s); }

// The grid works through posted messages, so a test has to pump them after each switch or jump
// before it reads the grid's state; the loop runs at least once.
void Warte(int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        Application->ProcessMessages();
    } while (std::chrono::steady_clock::now() < ende);
}

TEST(ClusterBrowZerlegen, TheSplitterTakesSpotterFrequencyAndRemarkOutOfTheLine) {
    struct TFall {
        const char16_t* zeile;
        const char* spotter;
        const char* digits;
        const char* remark;
    };
    // The first three lines differ in how the remark is bounded. The buzz line shows the cost of
    // the time rule: "good signal buzz" has 16 characters and keeps 10, "good signa".
    for (const TFall& f : {
             TFall{u"DX de DL1ABC:     14025.0  JA1ABC       CQ CQ DX     1530Z", "DL1ABC", "14025.0", "CQ CQ DX"},
             // Without the time there is no double blank: the whole rest is the remark.
             TFall{u"DX de DL1ABC:     14025.0  JA1ABC       CQ CQ DX", "DL1ABC", "14025.0", "CQ CQ DX"},
             TFall{u"DX de DL1ABC:     14025.0  JA1ABC  up 5 now", "DL1ABC", "14025.0", "up 5 now"},
             // A frequency word without digits drops one word only, taken as the call.
             TFall{u"DX de DL1ABC:     QRV JA1ABC loud", "DL1ABC", "", "JA1ABC loud"},
             // Ends right after the call: no remark.
             TFall{u"DX de DL1ABC:     14025.0  JA1ABC", "DL1ABC", "14025.0", ""},
             // A rest ending in 'z' that is no time still loses its last six characters.
             TFall{u"DX de DL1ABC:     14025.0  JA1ABC  good signal buzz", "DL1ABC", "14025.0", "good signa"},
             // Spotter with one blank behind the colon, and with none (normalised like the small list).
             TFall{u"DX de K1AB: 7005.0 JA1ABC cq", "K1AB", "7005.0", "cq"},
             TFall{u"DX de K1AB:7005.0 JA1ABC cq", "K1AB", "7005.0", "cq"},
         }) {
        const TClusterZeilenTeile t = ClusterZeileZerlegen(f.zeile);
        EXPECT_EQ(U(t.Spotter), f.spotter) << U(f.zeile);
        EXPECT_EQ(U(t.Digits), f.digits) << U(f.zeile);
        EXPECT_EQ(U(t.Remark), f.remark) << U(f.zeile);
    }
}

TEST(ClusterBrowSpalten, CaptionsGiveTheirCodesExactlyAndTheWidthTablesKeepSignedValues) {
    EXPECT_EQ(ClusterCaption2Nr(u" UTC "), 7);
    // Blanks around a caption are ignored but its case is not; a caption without a code gives 0.
    EXPECT_EQ(ClusterCaption2Nr(u"utc"), 0);
    EXPECT_EQ(ClusterCaption2Nr(u"L/E"), 0);
    EXPECT_EQ(ClusterCaption2Nr(u"DX de"), 8);
    // The caption goes through the dictionary first, so the code is found for the title in the
    // language shown.
    EXPECT_EQ(ClusterCaption2Nr(Uebersetze(u"Bemerkung")), 6);
    std::array<Byte, 200> t{};
    SetzeClusterSpaltenWert(t, 4, 1, 321);
    // The last pair of the 200 bytes. A negative value has to come back with its sign, so the two
    // bytes are read as a signed number.
    SetzeClusterSpaltenWert(t, 10, 10, -5);
    EXPECT_EQ(ClusterSpaltenWert(t, 4, 1), 321);
    EXPECT_EQ(ClusterSpaltenWert(t, 10, 10), -5);
    // Ten columns belong to each row: (4 - 1) * 10 + 1 = 31, so 30 pairs of two bytes lie in front
    // and the low byte stands at index 60, holding 65.
    EXPECT_EQ(t[60], 321 & 0xFF);  // [4, 1] is the 31st pair
    // Row 11 lies outside the table; the answer is 0 and no byte beyond the array is read.
    EXPECT_EQ(ClusterSpaltenWert(t, 11, 1), 0);
}

TEST(ClusterBrowBandplan, TheActivityScalesColourByTheCountOfSpots) {
    // TColor keeps red in the lowest byte and blue in the highest.
    auto rgb = [](Integer r, Integer g, Integer b) { return TColor(r | (g << 8) | (b << 16)); };
    EXPECT_EQ(ClusterBandplanFarbe(0, false), rgb(255, 255, 255));
    EXPECT_EQ(ClusterBandplanFarbe(2, false), rgb(192, 213, 254));
    EXPECT_EQ(ClusterBandplanFarbe(14, false), rgb(0, 128, 0));
    EXPECT_EQ(ClusterBandplanFarbe(27, false), rgb(255, 97, 7));
    EXPECT_EQ(ClusterBandplanFarbe(28, false), rgb(255, 58, 50));
    EXPECT_EQ(ClusterBandplanFarbe(7, true), rgb(9, 162, 23));
    EXPECT_EQ(ClusterBandplanFarbe(8, true), rgb(255, 221, 30));
    // The second scale reaches at 14 the colour that the first one reaches at 28.
    EXPECT_EQ(ClusterBandplanFarbe(14, true), rgb(255, 58, 50));
}

// The grid controller as the cluster window hosts it, on the live spot table.
class ClusterBrow : public ::testing::Test {
protected:
    void SetUp() override {
        Setups().InitCluster(false, false);
        // Copies, not pointers: the tests write into the live objects, and TearDown needs the
        // values from before.
        altCluster_ = *Setups().getCluster();
        altFenster_ = *Setups().getClusterFenster();
        altLayout_ = *Setups().getLayout();
        // The source tag, own alarm settings, column codes and automatic widths are reset, because
        // each of them changes the text or the layout the tests compare.
        Setups().getCluster()->Anzeige.TNCTelnet = false;
        Setups().getCluster()->Alarm = ToSetupClusterAlarm{};
        Setups().getClusterFenster()->BrowSpalten.clear();
        Setups().getClusterFenster()->SpaltenbreitenAuto = false;
        TdbCluster t(eCluster, eTreiberSQLite);
        t.LeereTabelle(false);
        TMessageDialogHooks h = MessageDialogHooks();
        altBoxen_ = h;
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            fragen.push_back(U(frage));
            return Integer(antwort ? 6 : 7);
        };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // The controller goes first, since it was given plain pointers to the grid, the table and
        // the form. The form takes the grid with it, and the table goes last.
        ctrl.reset();
        form.reset();
        tabelle.reset();
        SetMessageDialogHooks(altBoxen_);
        *Setups().getCluster() = altCluster_;
        *Setups().getClusterFenster() = altFenster_;
        Setups().setLayout(altLayout_);
        // One test pauses the link and leaves that to be undone here.
        Clusterss().angehalten = false;
        TdbCluster t(eCluster, eTreiberSQLite);
        t.LeereTabelle(false);
    }
    // Builds the host with the controller for window `welcher`. May be called once per test; the
    // pointer `brow` is valid as long as the form lives, because the form owns the grid.
    void Liste(Byte welcher = 1) {
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(10, 10, 900, 400);
        brow = new TqkBrow(form.get());
        brow->SetParent(form.get());
        brow->SetAlign(alClient);
        tabelle = std::make_unique<TdbCluster>(eCluster, eTreiberSQLite);
        ctrl = std::make_unique<TClusterBrowCtrl>(brow, welcher == 1 ? 66 : 37, false, tabelle.get(), welcher, false, form.get());
        // The events have to be wired before the form is shown and the list filled, because the
        // grid asks through them for its keys, header and rows.
        brow->OnBuildRow = [this](RowRec& rr) { ctrl->DoBrowBuildRow(rr); };
        brow->OnInitSortList = [this] { ctrl->DoBrowInitSortList(); };
        brow->OnSetHeaderFooter = [this] { ctrl->DoBrowSetHeaderFooter(welcher_ == 1, ctrl->aktgeraet); };
        brow->OnSortList2Key = [this](Integer i, TKeyStr& l, TKeyStr& h) { return ctrl->DoBrowSortList2Key(i, l, h); };
        // The header event reads this member and not the parameter, so it has to be set before the
        // first update.
        welcher_ = welcher;
        form->Show();
        ctrl->UpdateBrow();
        Warte(30);
    }
    // A stored row of "KVCI"; its auto key comes back.
    Integer Zeile(const String& s, Char dx, Char alarm = 0, Char suche = 0, Char option = 0, Char ann = 0) {
        // Stores the line as it stands and sets the columns beside it without parsing: the call is
        // JA1ABC and the country JA even if the text names another station. Flags left at 0 are
        // not set.
        TdbCluster t(eCluster, eTreiberSQLite);
        t.Clear();
        t.SetS(s);
        t.SetDX(dx);
        t.SetAlarm(alarm);
        t.SetSuche(suche);
        t.SetOption(option);
        t.SetANN(ann);
        t.SetDXCall(u"JA1ABC");
        t.SetDXCC(u"JA");
        // The two times differ by one minute, so a test can tell which of them a column shows.
        t.SetZeit(15 * 3600 + 30 * 60);
        t.SetZeit2(15 * 3600 + 31 * 60);
        t.SetKanal(u'0');
        t.SetCltel(1);
        EXPECT_TRUE(t.Add());
        return t.getWorkRefNr();
    }
    String Feld(Integer ref, const String& name, Byte key = 0) {
        // Reads the record anew on each call, so a change made through another table object is
        // seen.
        TdbCluster t(eCluster, eTreiberSQLite);
        EXPECT_TRUE(t.FindeZeile(ref));
        return ctrl->DoBrowGetCalcField(name, t, ctrl->dbPrefixbuildrow.get(), key);
    }
    std::unique_ptr<TqkForm> form;
    TqkBrow* brow = nullptr;
    std::unique_ptr<TdbCluster> tabelle;
    std::unique_ptr<TClusterBrowCtrl> ctrl;
    std::vector<std::string> fragen;
    bool antwort = true;
    Byte welcher_ = 1;

private:
    ToSetupCluster altCluster_;
    ToSetupClusterFenster altFenster_;
    ToSetupLayout altLayout_;
    TMessageDialogHooks altBoxen_;
};

TEST_F(ClusterBrow, CalculatedFieldsOfADXSpot) {
    Liste();
    const String zeile = u"DX de DL1ABC:     14025.0  JA1ABC       CQ CQ DX     1530Z";
    const Integer ref = Zeile(zeile, u'J');
    // The frequency comes from the text of the line, as Zeile() sets no frequency column; the
    // point is shown as a comma.
    EXPECT_EQ(U(Feld(ref, u"QRG kHz")), "14025,0");
    EXPECT_EQ(U(Feld(ref, u"Bemerkung")), "CQ CQ DX");
    EXPECT_EQ(U(Feld(ref, u"DX de")), "DL1ABC");
    EXPECT_EQ(U(Feld(ref, u"UTC")), "15:30");
    EXPECT_EQ(U(Feld(ref, u"s")), U(zeile));
    EXPECT_EQ(U(Feld(ref, u"unbekannt")), "");
    // The source tag only with the source column on.
    EXPECT_EQ(U(Feld(ref, u"_")), "");
    Setups().getCluster()->Anzeige.TNCTelnet = true;
    // Source number 1, as stored by Zeile(), is shown as Tel1.
    EXPECT_EQ(U(Feld(ref, u"_")), "Tel1");
    // A line that is no DX spot has no DX fields; its time is the receive time.
    const Integer ann = Zeile(u"To ALL de DL1ABC: hello", 0);
    EXPECT_EQ(U(Feld(ann, u"QRG kHz")), "");
    EXPECT_EQ(U(Feld(ann, u"UTC")), "15:31");

    // Member marks: one letter with a leading blank, both as "EL", none empty.
    TClusterMember& m = ClusterMember();
    // The member lists belong to the whole program and are put back once the marks are checked.
    const auto altE = m.eqslMembers, altL = m.lotwMembers;
    m.eqslMembers = {"JA1ABC"};
    m.lotwMembers = {};
    EXPECT_EQ(U(Feld(ref, u"@")), " E");
    m.lotwMembers = {"JA1ABC"};
    EXPECT_EQ(U(Feld(ref, u"@")), "EL");
    m.eqslMembers = m.lotwMembers = {};
    EXPECT_EQ(U(Feld(ref, u"@")), "");
    m.eqslMembers = altE, m.lotwMembers = altL;

    // The placeholder spotter adds the locator of the DX station to the remark.
    TdbCluster t(eCluster, eTreiberSQLite);
    // The line itself carries no locator; PM95 is written into the record below and has to appear
    // behind the remark.
    const Integer vu = Zeile(u"DX de VUZAZUV:     14025.0  JA1ABC  CQ  1530Z", u'J');
    ASSERT_TRUE(t.FindeZeile(vu));
    t.SetLoc(u"PM95");
    ASSERT_TRUE(t.Change());
    EXPECT_EQ(U(Feld(vu, u"Bemerkung")), "CQ PM95");
    // A new DXCC without the alarm cause shown leads the remark.
    Setups().getCluster()->Alarm.stat_nichtbandgearbeitet = true;
    ASSERT_TRUE(t.FindeZeile(ref));
    t.SetAlarmWo(30);
    ASSERT_TRUE(t.Change());
    EXPECT_EQ(U(Feld(ref, u"Bemerkung")), "(KV:DXCC neu) CQ CQ DX");
}

TEST_F(ClusterBrow, TheCountryNameOfSvalbardFollowsThePrefixHandle) {
    Liste();
    Setups().getClusterFenster()->DXCCname = true;
    TdbCluster t(eCluster, eTreiberSQLite);
    const Integer ref = Zeile(u"DX de DL1ABC:     14025.0  JW5X  CQ  1530Z", u'J');
    ASSERT_TRUE(t.FindeZeile(ref));
    // Zeile() stored JA for this row as well, so the country has to be changed before the name can
    // be checked.
    t.SetDXCC(u"JW");
    ASSERT_TRUE(t.Change());
    // Building this field also moves the controller's prefix table to the country found, which the
    // checks after it read.
    const String s = Feld(ref, u"DXCC");
    EXPECT_EQ(U(s), "JW Svalbard / Bear Isl.");
    EXPECT_EQ(U(ctrl->dbPrefixbuildrow->Prefix()), "JW");
    // The flag's country number comes with it; an entity without number draws no flag.
    EXPECT_NE(U(Feld(ref, u"ADIF")), "");
    EXPECT_NE(U(Feld(ref, u"ADIF")), "0");
}

TEST_F(ClusterBrow, FormatCodesDependOnTheWindowKind) {
    Liste();
    struct TFall {
        Char dx, alarm, suche, option, ann;
        Word key;
        Integer code;  // 0x20 for a blank
    };
    // The window key chooses the group of codes and the flags the code within it. In window 3 a
    // plain spot gives 4, an alarm 7, and an alarm that is also a search hit 6; in window 4 the
    // last two give 9 and 8.
    for (const TFall& f : {
             TFall{u'J', 0, 0, 0, 0, 3, 4},
             TFall{u'J', u'J', u'J', 0, 0, 3, 6},
             TFall{u'J', u'J', 0, 0, 0, 3, 7},
             TFall{u'J', u'J', u'J', 0, 0, 4, 8},
             TFall{u'J', u'J', 0, 0, 0, 4, 9},
             TFall{0, u'J', 0, 0, 0, 4, 5},
             TFall{u'J', 0, 0, 0, 0, 1, 1},
             TFall{0, 0, 0, 0, 0, 1, 0x20},
             // A talk line in the monitor is code 3 even as an alarm.
             TFall{0, u'J', 0, u'F', 0, 1, 3},
             TFall{u'J', 0, 0, 0, 0, 2, 0x20},
             TFall{u'J', 0, 0, 0, u'J', 2, 1},
         }) {
        const Integer ref = Zeile(u"DX de DL1ABC:  14025.0  JA1ABC  cq", f.dx, f.alarm, f.suche, f.option, f.ann);
        const String c = Feld(ref, u"Format", Byte(f.key));
        // The code is the character itself, not a digit; the length is checked first because the
        // next line reads c[0].
        ASSERT_EQ(c.size(), 1u);
        EXPECT_EQ(Integer(c[0]), f.code) << "key " << f.key << " dx " << int(f.dx) << " alarm " << int(f.alarm);
    }
    const Integer ref = Zeile(u"x", 0);
    // A window key outside the known kinds gives an empty text, not a blank.
    EXPECT_EQ(U(Feld(ref, u"Format", 5)), "");
}

// The TNC as the link writes to it: records the lines.
class TTNCAufnahme final : public IClusterQuelle {
public:
    bool open() override { return true; }
    void close(bool) override {}
    void stop() override {}
    bool isopen() override { return true; }
    // Answers success for each line, so the link goes on as with a working device.
    bool sende(const AnsiString& s) override {
        zeilen.push_back(s);
        return true;
    }
    void anhalten(bool) override {}
    Byte commerror() override { return 0; }
    std::vector<AnsiString> zeilen;
};

TEST_F(ClusterBrow, WindowKindsGiveKeysBoundsAndTheTNCCommands) {
    Liste();
    TKeyStr l{}, h{};
    EXPECT_EQ(ctrl->DoBrowSortList2Key(7, l, h, eDCD_Telnet2), 9);
    // Both bounds hold the same source digit, so the window shows the rows of Telnet 2 only.
    EXPECT_EQ(std::string(l.view()), "2");
    EXPECT_EQ(std::string(h.view()), "2");
    EXPECT_FALSE(Clusterss().ClusterSperre);
    // Bounds of the previous call must not remain, as the upper one is expected to be empty here.
    l = h = TKeyStr{};
    EXPECT_EQ(ctrl->DoBrowSortList2Key(2, l, h, eDCD_Alle), 3);
    EXPECT_EQ(std::string(l.view()), "J");
    EXPECT_EQ(std::string(h.view()), "");

    auto* tnc = new TTNCAufnahme;
    // The link takes ownership of the recorder and hands out the source it had. The plain pointer
    // tnc serves for looking into it and is valid only until the old source is set again at the
    // end of this test.
    std::unique_ptr<IClusterQuelle> alt = Clusterss().SetzeQuelle(eDCD_TNC, std::unique_ptr<IClusterQuelle>(tnc));
    const bool altOhne = Clusterss().OhneBefehle;
    Clusterss().altmeldung.clear();
    Clusterss().OhneBefehle = false;
    ctrl->DoBrowSortList2Key(1, l, h, eDCD_TNC);
    ctrl->DoBrowSortList2Key(2, l, h, eDCD_TNC);
    // Two window changes give three commands. They arrive with ESC already as the byte 0x1B, not
    // as the word.
    ASSERT_EQ(tnc->zeilen.size(), 3u);
    EXPECT_EQ(tnc->zeilen[0], "\x1bM N");
    EXPECT_EQ(tnc->zeilen[1], "\x1bs 1");
    EXPECT_EQ(tnc->zeilen[2], "\x1bM UISC");
    EXPECT_TRUE(Clusterss().NoMonitorverlangt == false);
    Clusterss().OhneBefehle = true;
    // With this switch on, the same window change sends nothing and the count stays at 3.
    ctrl->DoBrowSortList2Key(1, l, h, eDCD_TNC);
    EXPECT_EQ(tnc->zeilen.size(), 3u);
    Clusterss().OhneBefehle = altOhne;
    Clusterss().SetzeQuelle(eDCD_TNC, std::move(alt));
}

TEST_F(ClusterBrow, TheHeaderFollowsTheColumnCodesAndTheRowsStandUnderTheirTitles) {
    // Four column codes in display order: 8 is the spotter, 1 the call, 7 the time and 2 the
    // frequency. Header and rows have to follow the same order.
    Setups().getClusterFenster()->BrowSpalten = u"8172";
    Liste();
    const Integer ref = Zeile(u"DX de DL1ABC:     14025.0  JA1ABC       CQ CQ DX     1530Z", u'J');
    ctrl->ClusterBrowSortClick(2, true);
    Warte(30);
    ASSERT_EQ(brow->GetCurrentKeyNr(), 3);
    const auto& S = ::Strings();
    // The header starts with a blank where a row has its format code, so titles and fields begin
    // at the same place.
    const String kopf = u" " + S.PadCut(u"DX de", 15, true) + u";" + S.PadCut(u"Call", 15, true) + u";" +
                        S.PadCut(u"UTC", 7, true) + u";" + S.PadCut(u"QRG kHz", 14, true) + u";";
    EXPECT_EQ(U(brow->lwHeader), U(kopf));
    EXPECT_EQ(U(brow->lwFooter), "  DX ");
    RowRec rr{};
    rr.Ref = ref;
    ctrl->DoBrowBuildRow(rr);
    // Character 4 is the format code of a plain spot in this window. With column codes each field
    // ends in a semicolon, the last one too.
    EXPECT_EQ(AnsiToString(rr.Row), String(1, Char(4)) + u"DL1ABC;JA1ABC;15:30;14025,0;");
    // The fixed order without codes; a paused link marks every footer.
    Setups().getClusterFenster()->BrowSpalten.clear();
    ctrl->DoBrowBuildRow(rr);
    // In the fixed order the two fields behind the country are empty here, and no semicolon
    // follows the last field.
    EXPECT_EQ(AnsiToString(rr.Row), String(1, Char(4)) + u"JA1ABC;14025,0;JA;;;CQ CQ DX;15:30;DL1ABC");
    Clusterss().angehalten = true;
    for (Byte i : {0, 2, 3, 4}) {
        ctrl->ClusterBrowSortClick(i, true);
        Warte(10);
        EXPECT_NE(U(brow->lwFooter).find("  (" + U(Uebersetze(u"angehalten")) + ")"), std::string::npos) << int(i);
    }
}

TEST_F(ClusterBrow, ClearingAWindowAsksAndTakesOnlyItsFlags) {
    Liste();
    const Integer dx = Zeile(u"DX de DL1ABC:  14025.0  JA1ABC  cq", u'J', u'J');
    const Integer such = Zeile(u"DX de DL1ABC:  14025.0  JA2ABC  cq", u'J');
    {
        TdbCluster t(eCluster, eTreiberSQLite);
        ASSERT_TRUE(t.FindeZeile(such));
        // Makes the second row a search hit as well as a DX spot, so it belongs to both windows
        // that are cleared below.
        t.SetSuchergebnis(u'J');
        ASSERT_TRUE(t.Change());
    }
    // No current row: no question.
    ctrl->ClusterBrowSortClick(6, true);  // search results
    Warte(20);
    TdbCluster t(eCluster, eTreiberSQLite);
    ctrl->ClusterBrowSortClick(2, true);
    brow->SetAndUpdateBrowser(dx, eBrowRefExakt, true, u"");
    Warte(20);
    // Clearing needs a current row, so the test first makes sure the jump has arrived.
    ASSERT_TRUE(brow->iAktueller());
    ctrl->Loeschen();
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], U(Uebersetze(u"DX-Fenster leeren ?")));
    // The rows themselves stay; only their flags go. The second row loses its DX flag although it
    // was not the current one: the whole window is cleared.
    ASSERT_TRUE(t.FindeZeile(dx));
    EXPECT_NE(t.DX(), u'J');
    EXPECT_NE(t.Alarm(), u'J');
    ASSERT_TRUE(t.FindeZeile(such));
    EXPECT_NE(t.DX(), u'J');
    // The search results: only they are deleted.
    ctrl->ClusterBrowSortClick(6, true);
    brow->SetAndUpdateBrowser(such, eBrowRefExakt, true, u"");
    Warte(20);
    ASSERT_TRUE(brow->iAktueller());
    ctrl->Loeschen();
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_EQ(fragen[1], U(Uebersetze(u"Alle Datensätze im Fenster löschen ?")));
    // Here the record itself is deleted, while the row without the search mark stays.
    EXPECT_FALSE(t.FindeZeile(such));
    EXPECT_TRUE(t.FindeZeile(dx));
    // The monitor empties every window, after its question; No keeps everything.
    ctrl->ClusterBrowSortClick(0, true);
    brow->SetAndUpdateBrowser(dx, eBrowRefExakt, true, u"");
    Warte(20);
    antwort = false;
    ctrl->Loeschen();
    EXPECT_EQ(fragen.back(), U(Uebersetze(u"Alle Fenster leeren ?")));
    EXPECT_TRUE(t.FindeZeile(dx));
    antwort = true;
    ctrl->Loeschen();
    EXPECT_FALSE(t.FindeZeile(dx));
    // An empty condition counts the whole table, so no row of another window has been left behind.
    EXPECT_EQ(t.TdbBase::Zaehle(u"", u"*"), 0);
}

TEST_F(ClusterBrow, ColumnWidthsComeFromTheHostsTableWithinTheirBounds) {
    Liste();
    ctrl->ClusterBrowSortClick(3, true);  // alarm list
    Warte(20);
    ToSetupLayout l = *Setups().getLayout();
    // One table serves the full-screen and the other the reduced window. Row 4 of both belongs to
    // the alarm list chosen above, whose position 3 counts from 0.
    l.spalten.ClusterGrossSpaltenVollbild.fill(0);
    SetzeClusterSpaltenWert(l.spalten.ClusterGrossSpaltenVerkleinert, 4, 1, 77);
    SetzeClusterSpaltenWert(l.spalten.ClusterGrossSpaltenVollbild, 4, 2, 5000);
    Setups().setLayout(l);
    // The true asks for the reduced window's table, where 77 was stored for column 1.
    EXPECT_EQ(ctrl->DoBrowColWidthsEx(0, u"Call", true, false), 77);
    EXPECT_EQ(ctrl->DoBrowColWidthsEx(0, u"Frequenz", true, false), 0);
    // Never below 10; above 0.8 of the list's width back to 100 units.
    EXPECT_EQ(ctrl->DoBrowColWidths(1, false, false), 10);
    // The 5000 stored for column 2 is far wider than the list allows, so the default applies,
    // scaled to the screen as the form does it.
    EXPECT_EQ(ctrl->DoBrowColWidths(2, false, false), form->Wert2ScreenX(100, eFontFaktorWidth));
    // The monitor's single column spans the list.
    ctrl->ClusterBrowSortClick(0, true);
    Warte(20);
    EXPECT_EQ(ctrl->DoBrowColWidths(1, false, false), brow->Width());
    EXPECT_EQ(ctrl->DoBrowColWidthsEx(1, u"Call", false, false), 0);
}

TEST_F(ClusterBrow, ColumnsAreRememberedOnlyInThePlainGridAndMoveInTheirCodes) {
    // Set before Liste(), because the grid chooses its layout while it is built.
    Setups().getClusterFenster()->SpaltenbreitenAuto = true;  // the data list
    Liste();
    ctrl->ClusterBrowSortClick(2, true);
    Warte(20);
    ASSERT_EQ(brow->brLayout, ebrLayoutListe1);
    // A copy, since MerkeSpalten would otherwise change both sides of the comparison.
    const ToSetupLayoutSpalten vorher = Setups().getLayout()->spalten;
    ctrl->MerkeSpalten(false);
    EXPECT_EQ(Setups().getLayout()->spalten.ClusterGrossSpaltenVollbild, vorher.ClusterGrossSpaltenVollbild);

    // Catches the messages meant for all forms. It lives on the stack, so the old sink has to be
    // back before the test ends.
    class TMeldungen final : public IFormMeldungSink {
    public:
        bool ScreenExists() const override { return true; }
        void PostToAllForms(const TFormMeldung& m) override { liste.push_back(m); }
        std::vector<TFormMeldung> liste;
    } meldungen;
    IFormMeldungSink* alt = GetFormMeldungSink();
    SetFormMeldungSink(&meldungen);
    Setups().getClusterFenster()->BrowSpalten = u"1234";
    // Column 2 is taken out and a target beyond the end means the last place: 1234 becomes 1342.
    ctrl->VerschiebeSpalte(2, 9);
    EXPECT_EQ(U(Setups().getClusterFenster()->BrowSpalten), "1342");
    // Without its first code 1342 is 342; the code 1 then goes in at place 2 and gives 3142.
    ctrl->VerschiebeSpalte(1, 2);
    EXPECT_EQ(U(Setups().getClusterFenster()->BrowSpalten), "3142");
    ctrl->VerschiebeSpalte(7, 1);  // beyond the text: nothing
    EXPECT_EQ(U(Setups().getClusterFenster()->BrowSpalten), "3142");
    SetFormMeldungSink(alt);
    // Three moves but two messages: the one that changed nothing tells nobody.
    ASSERT_EQ(meldungen.liste.size(), 2u);
    EXPECT_EQ(meldungen.liste[0].Meldung, UINT(WM_APP + 506));
    EXPECT_EQ(meldungen.liste[0].lp, 1);
}

TEST_F(ClusterBrow, BandSwitchesAreCountedLaidOutAndEmphasised) {
    Liste();
    ToSetupCluster& sc = *Setups().getCluster();
    sc.DX = ToSetupClusterDX{};
    // With no band or mode on, two switches are still counted; the 23 set below bring it to 25.
    EXPECT_EQ(TClusterBrowCtrl::GetAnzBtnClusterBandPlan(), 2);
    ToSetupClusterDX alle;
    for (bool* b : {&alle.cw, &alle.ssbphone, &alle.ft8ft4, &alle.digirest, &alle.b160, &alle._b80, &alle.b60, &alle.b40,
                    &alle.b30, &alle.b20, &alle.b17, &alle.b15, &alle.b12, &alle.b10, &alle.b6, &alle.b4, &alle.b2, &alle.b07,
                    &alle.b023, &alle.b013, &alle.b009, &alle.b006, &alle.b003})
        *b = true;
    sc.DX = alle;
    EXPECT_EQ(TClusterBrowCtrl::GetAnzBtnClusterBandPlan(), 25);

    // Panels for 160 m, 80 m, 60 m, 40 m and 70 cm, the all-on/all-off switches and the legend.
    TPanel* leiste = new TPanel(form.get());
    leiste->SetParent(form.get());
    leiste->SetBounds(0, 0, 100, 40);
    std::vector<TPanel*> s;
    // The tag tells the controller which band a panel stands for; the captions are the plain band
    // names.
    for (auto [tag, cap] : {std::pair{1, u"160"}, {2, u"80"}, {3, u"60"}, {4, u"40"}, {14, u"70"}}) {
        TPanel* p = new TPanel(form.get());
        p->SetParent(leiste);
        p->SetTag(tag);
        p->SetCaption(cap);
        s.push_back(p);
    }
    TPanel* ein = new TPanel(form.get());
    TPanel* aus = new TPanel(form.get());
    ein->SetParent(leiste);
    aus->SetParent(leiste);
    sc.DXBPlan = ToSetupClusterDX{};
    sc.DXBPlan.b40 = true;
    // Unscaled (no list) so that the sizes are the design units.
    TqkBrow* b = ctrl->brow;
    // Taken away only for the call and put back at once, since the controller needs its list for
    // everything else.
    ctrl->brow = nullptr;
    ctrl->ResizeUndInitBtnClusterBandplan(leiste, ein, aus, nullptr, true, 100, 0, false, false, false);
    ctrl->brow = b;
    // The panels stand 32 units apart: 5, 37 and 69. A fourth would start at 101, beyond the width
    // of 100, so 40 m opens a second row at 5.
    EXPECT_EQ(s[0]->Left(), 5);
    EXPECT_EQ(s[1]->Left(), 37);
    EXPECT_EQ(s[2]->Left(), 69);
    EXPECT_EQ(s[3]->Left(), 5);
    EXPECT_GT(s[3]->Top(), s[0]->Top());
    EXPECT_EQ(U(s[4]->Caption()), "70c");
    // The only switch on is emphasised.
    EXPECT_TRUE(s[3]->Font().Style() & fsBold);
    EXPECT_TRUE(s[3]->Font().Style() & fsUnderline);
    // Red, as TColor has blue in the high byte.
    EXPECT_EQ(s[3]->Font().Color(), TColor(0x0000FF));
    EXPECT_FALSE(s[0]->Font().Style() & fsBold);
    // The same sizes again do nothing; a second switch on drops the emphasis once forced.
    sc.DXBPlan.b160 = true;
    ctrl->brow = nullptr;
    ctrl->ResizeUndInitBtnClusterBandplan(leiste, ein, aus, nullptr, true, 100, 0, false, false, false);
    // The settings have changed but the sizes have not, so without force the call ends early and
    // the old emphasis remains.
    EXPECT_TRUE(s[3]->Font().Style() & fsBold);
    ctrl->ResizeUndInitBtnClusterBandplan(leiste, ein, aus, nullptr, true, 100, 0, false, false, true);
    ctrl->brow = b;
    EXPECT_FALSE(s[3]->Font().Style() & fsBold);
    // With two bands on, a switch that is on is dark blue and one that is off, such as 60 m, is
    // grey.
    EXPECT_EQ(s[0]->Font().Color(), TColor(0x800000));
    EXPECT_EQ(s[2]->Font().Color(), TColor(0x808080));
    // The unit is not added again by the second layout.
    EXPECT_EQ(U(s[4]->Caption()), "70c");
}

}  // namespace
