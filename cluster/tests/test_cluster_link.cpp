// The cluster link of the running program: pieces of text as the sources hand them in (split
// lines, the 1 s and 4 KB rule for an unended line, text under the lock, a source that closes), the
// messages to every form, opening and closing the sources, sending with its repeat question and
// echo row, and the cloud timer. The sources are recording stand-ins for the sessions that the link
// owns through its source interface.
#include "cluster/cluster_cloud_rolle.h"
#include "cluster/cluster_fkt.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_tabellen.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// Takes the place of the program's message sink and keeps each posted message in order, so a test
// can count by message and code.
class TMeldungen final : public IFormMeldungSink {
public:
    bool ScreenExists() const override { return true; }
    void PostToAllForms(const TFormMeldung& m) override { liste.push_back(m); }
    // Counts exact pairs of message and wp; lp and the text are left out and checked separately
    // where they matter.
    int Zahl(UINT meldung, std::uintptr_t wp) const {
        int n = 0;
        for (const TFormMeldung& m : liste) n += m.Meldung == meldung && m.wp == wp;
        return n;
    }
    std::vector<TFormMeldung> liste;
};

// A source as the link drives it: records what it is told and sent.
class TAufnahmeQuelle final : public IClusterQuelle {
public:
    bool open() override {
        ++geoeffnet;
        offen = true;
        return true;
    }
    void close(bool v) override {
        ++geschlossen;
        verzoegert = v;
        offen = false;
    }
    // Leaves offen untouched, so a test can tell a stopped source from a closed one.
    void stop() override { ++gestoppt; }
    bool isopen() override { return offen; }
    // A closed source refuses and records nothing. The link's rule that only a line that went out
    // is stored rests on this result.
    bool sende(const AnsiString& s) override {
        if (!offen) return false;
        gesendet.push_back(s);
        return true;
    }
    void anhalten(bool b) override { pausiert = b; }
    Byte commerror() override { return fehler; }

    // Tests set offen directly to get a running session without the link's opening steps;
    // geoeffnet then stays as it was.
    bool offen = false, verzoegert = false, pausiert = false;
    int geoeffnet = 0, geschlossen = 0, gestoppt = 0;
    Byte fehler = 0;
    std::vector<AnsiString> gesendet;
};

// Reports itself open at all times, so whether a query is made depends on the link's own state and
// timer alone.
class TCloud final : public IClusterCloud {
public:
    bool isopen() override { return true; }
    void Abfrage() override { ++abfragen; }
    int abfragen = 0;
};

// Drives the program's one link object with recorders in place of its three sessions. Text goes in
// through AuswertungClusterZeile; the results are read from the table with Zeilen(), from the
// posted messages and from what the recorders were sent. The link, settings, sink and tables
// outlive a test, so TearDown hands all of them back.
class ClusterLinkTest : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = *Setups().getCluster();
        Setups().InitCluster(false, false);
        ToSetupCluster c = *Setups().getCluster();
        c.Sonst.TNC = c.Sonst.KVClusterCloud = c.Sonst.Hintergrund = false;
        c.Sonst.Telnet1 = c.Sonst.Telnet2 = 0;
        c.Anzeige.wiederholung = 0;
        // Login and logoff lines run from index 1 to 20. They are blanked so that a recorder holds
        // only what the test itself causes.
        for (int i = 1; i <= 20; ++i) c.Sonst.Init[i] = c.Sonst.DeInit[i] = AnsiString();
        Setups().setCluster(c);
        vorher_ = GetFormMeldungSink();
        SetFormMeldungSink(&meldungen);
        auto t1 = std::make_unique<TAufnahmeQuelle>(), t2 = std::make_unique<TAufnahmeQuelle>(),
             tnc = std::make_unique<TAufnahmeQuelle>();
        // The plain pointers are taken before the move, since the link owns the recorders
        // afterwards. They stay valid until TearDown swaps the program's sources back in.
        telnet1 = t1.get();
        telnet2 = t2.get();
        this->tnc = tnc.get();
        programmQuellen_[0] = L().SetzeQuelle(eDCD_TNC, std::move(tnc));
        programmQuellen_[1] = L().SetzeQuelle(eDCD_Telnet1, std::move(t1));
        programmQuellen_[2] = L().SetzeQuelle(eDCD_Telnet2, std::move(t2));
        L().TetherSenden = [this](const String& n, const String& t) { tether.push_back(StringToUtf8(n + u" " + t)); };
        L().open(eDCD_Alle);  // every source off: the tables only
        // The opening above already sends a status to the companion app, so tables and records are
        // cleared after it and each test counts from zero.
        Leere();
        meldungen.liste.clear();
        tether.clear();
    }
    void TearDown() override {
        // Closes while the recorders are still in place, so the program's own sessions are not
        // told to close by a test.
        L().close(false, false, eDCD_Alle);
        L().ClusterSperre = false;
        // The function captures this fixture and must not outlive it.
        L().TetherSenden = nullptr;
        // SetzeQuelle returns the source it replaces; here the result is dropped, which destroys
        // the recorder.
        L().SetzeQuelle(eDCD_TNC, std::move(programmQuellen_[0]));
        L().SetzeQuelle(eDCD_Telnet1, std::move(programmQuellen_[1]));
        L().SetzeQuelle(eDCD_Telnet2, std::move(programmQuellen_[2]));
        SetFormMeldungSink(vorher_);
        Setups().setCluster(alt_);
        Leere();
    }
    static Tclusterss& L() { return Clusterss(); }
    static void Leere() {
        for (enumCluster k : {eCluster, eClusterDX, eClusterWWV}) TdbCluster(k, eTreiberSQLite).LeereTabelle(false);
    }
    // The texts of "KVCI" in the order they came.
    static std::vector<std::string> Zeilen() {
        std::vector<std::string> r;
        TdbCluster t(eCluster, eTreiberSQLite);
        // Erste fails on an empty table and the result stays empty; otherwise the loop collects
        // rows until Naechste finds no more.
        if (t.Erste(1, eDBLimitAll, {})) do
                r.push_back(StringToUtf8(t.getS()));
            while (t.Naechste(false, true));
        return r;
    }
    // Keeps messages and synchronized calls running while time passes. A plain sleep would block
    // this thread, and the link's timed steps would not happen.
    static void Warte(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < ende) {
            Application->ProcessMessages();
            CheckSynchronize(10);
        }
    }
    TMeldungen meldungen;
    IFormMeldungSink* vorher_ = nullptr;
    TAufnahmeQuelle *telnet1 = nullptr, *telnet2 = nullptr, *tnc = nullptr;
    std::array<std::unique_ptr<IClusterQuelle>, 3> programmQuellen_;  // the program's own, put back after
    std::vector<std::string> tether;
    ToSetupCluster alt_;
};

TEST_F(ClusterLinkTest, APieceIsCutIntoLinesAndAnUnendedLineWaitsForItsEnd) {
    // Four parts arrive: a whole line, a line too short to count, an empty one, and the start
    // "tw", which is held until the next piece brings "o" and the line end.
    L().AuswertungClusterZeile("To ALL de DL1ABC: one\r\nab\r\n\r\nTo ALL de DL1ABC: tw", eDCD_Telnet1, true);
    EXPECT_EQ(Zeilen(), std::vector<std::string>{"To ALL de DL1ABC: one"});  // "ab" and the empty line skipped
    L().AuswertungClusterZeile("o\r\n", eDCD_Telnet1, true);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"To ALL de DL1ABC: one", "To ALL de DL1ABC: two"}));

    // Code 2 comes once for each accepted line from whichever source, code 21 only for Telnet1.
    // Two lines give two of each; the skipped ones give none.
    EXPECT_EQ(meldungen.Zahl(WMClusterStatus, 2), 2);
    EXPECT_EQ(meldungen.Zahl(WMClusterStatus, 21), 2);
    EXPECT_EQ(meldungen.Zahl(WMClusterWin, 1), 2);
    for (const TFormMeldung& m : meldungen.liste)
        if (m.Meldung == WMClusterWin && m.wp == 1) EXPECT_EQ(m.lp, 1);
    const String lang(150, u'x');
    meldungen.liste.clear();
    L().AuswertungClusterZeile(StringToAnsi(lang + u"\r\n"), eDCD_Telnet1, true);
    ASSERT_FALSE(meldungen.liste.empty());
    ASSERT_TRUE(meldungen.liste[0].text);
    // The message carries at most 100 characters, here of 150. The line still counts as the third
    // row below.
    EXPECT_EQ(meldungen.liste[0].text->size(), 100u);

    // A login prompt without line end goes on after a second.
    L().AuswertungClusterZeile("login: ", eDCD_Telnet2, true);
    EXPECT_EQ(Zeilen().size(), 3u);
    Warte(1300);
    ASSERT_EQ(Zeilen().size(), 4u);
    EXPECT_EQ(Zeilen().back(), "login: ");
    // Beyond 4 KB at once, and when the source closes.
    L().AuswertungClusterZeile(AnsiString(5000, 'y'), eDCD_Telnet1, true);
    EXPECT_EQ(Zeilen().size(), 5u);
    L().AuswertungClusterZeile("To ALL de DL1ABC: bye", eDCD_Telnet1, true);
    // Closing hands on the unended rest, which would otherwise be lost with the session.
    L().QuelleGeschlossen(eDCD_Telnet1);
    EXPECT_EQ(Zeilen().back(), "To ALL de DL1ABC: bye");
}

TEST_F(ClusterLinkTest, TextUnderTheLockIsParsedInOrderWhenItClears) {
    L().ClusterSperre = true;
    // The first piece ends inside a word. Its rest comes in the next piece while the lock still
    // holds, so both have to be joined in the held text before "second" can appear ahead of the
    // Telnet2 line.
    L().AuswertungClusterZeile("To ALL de DL1ABC: first\r\nTo ALL de DL1ABC: sec", eDCD_Telnet1, true);
    L().AuswertungClusterZeile("ond\r\n", eDCD_Telnet1, true);
    L().AuswertungClusterZeile("To ALL de DL1ABC: third\r\n", eDCD_Telnet2, true);
    // Gives the link's timed steps a chance to run; the table has to stay empty in spite of it.
    Warte(300);
    EXPECT_TRUE(Zeilen().empty());
    L().ClusterSperre = false;
    Warte(300);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"To ALL de DL1ABC: first", "To ALL de DL1ABC: second",
                                                  "To ALL de DL1ABC: third"}));

    // Beyond 256 KB held the open sessions pause until the text went on.
    telnet1->offen = true;
    L().ClusterSperre = true;
    const AnsiString block = "To ALL de DL1ABC: " + AnsiString(4000, 'z') + "\r\n";
    // Each block has 18 + 4000 + 2 = 4020 bytes. 70 blocks make 281400, above the limit of 262144,
    // which the 66th block crosses.
    for (int i = 0; i < 70; ++i) L().AuswertungClusterZeile(block, eDCD_Telnet1, false);
    EXPECT_TRUE(telnet1->pausiert);
    L().ClusterSperre = false;
    Warte(300);
    EXPECT_FALSE(telnet1->pausiert);
    // The 3 rows from above plus 70 blocks: pausing a session loses none of the held text.
    EXPECT_EQ(Zeilen().size(), 73u);
    // The blocks came with false and asked for no refresh. After clearing, the one message counted
    // is that of the explicit call.
    meldungen.liste.clear();
    L().MeldeAktualisierung();
    EXPECT_EQ(meldungen.Zahl(WMClusterStatus, 5), 1);
}

// A received piece with new rows asks the lists for one refresh (WM_APP+450 code 5); a piece that
// asks for none, and every piece while the lists are paused, posts none.
TEST_F(ClusterLinkTest, APieceWithNewRowsAsksTheListsForOneRefreshUnlessTheyArePaused) {
    L().AuswertungClusterZeile("To ALL de DL1ABC: one\r\nTo ALL de DL1ABC: two\r\n", eDCD_Telnet1, true);
    // Two rows in one piece still give a single refresh.
    EXPECT_EQ(meldungen.Zahl(WMClusterStatus, 5), 1);
    L().AuswertungClusterZeile("To ALL de DL1ABC: three\r\n", eDCD_Telnet1, false);
    EXPECT_EQ(meldungen.Zahl(WMClusterStatus, 5), 1);
    L().AuswertungClusterZeile("ab", eDCD_Telnet1, true);  // no whole line: no new row
    EXPECT_EQ(meldungen.Zahl(WMClusterStatus, 5), 1);
    L().angehalten = true;
    // Completes the held "ab" to "abc", which is too short to be stored, and adds one real line.
    // That row is stored although the lists are paused; only the refresh is left out.
    L().AuswertungClusterZeile("c\r\nTo ALL de DL1ABC: four\r\n", eDCD_Telnet1, true);
    EXPECT_EQ(meldungen.Zahl(WMClusterStatus, 5), 1);
    // TearDown does not reset this flag, so it would carry over into the tests that follow.
    L().angehalten = false;
    EXPECT_EQ(Zeilen().size(), 4u);
}

TEST_F(ClusterLinkTest, APieceArrivingWhileOneIsParsedWaitsBehindIt) {
    // The parser lets messages through; a session's next piece then comes in the middle.
    bool einmal = false;
    // Runs in the middle of parsing, after a1 and before a2, and feeds a further piece from there.
    // The flag is set before the nested call, as b1 triggers the callback again and would
    // otherwise feed text without end.
    ClusterFkt().Rufe.UpdateClusterKlein = [&einmal] {
        if (einmal) return;
        einmal = true;
        L().AuswertungClusterZeile("To ALL de DL1ABC: b1\r\n", eDCD_Telnet1, true);
    };
    L().AuswertungClusterZeile("To ALL de DL1ABC: a1\r\nTo ALL de DL1ABC: a2\r\n", eDCD_Telnet1, true);
    // The callback refers to a local variable and has to be gone before the test returns.
    ClusterFkt().Rufe.UpdateClusterKlein = nullptr;
    // b1 arrived while a2 was still waiting, yet comes last: the new piece queues behind the one
    // in work.
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"To ALL de DL1ABC: a1", "To ALL de DL1ABC: a2", "To ALL de DL1ABC: b1"}));
}

TEST_F(ClusterLinkTest, OtherSourcesDeliverWholeLinesAndTheirOwnMonitorCode) {
    // Neither text has a line end, and both are stored at once: these sources hand over whole
    // lines, so nothing is held back for a rest.
    L().AuswertungClusterZeile("To ALL de DL1ABC: tnc", eDCD_TNC, true);
    L().AuswertungClusterZeile("To ALL de DL1ABC: digi", eDCD_Digi2, true);
    EXPECT_EQ(Zeilen(), (std::vector<std::string>{"To ALL de DL1ABC: tnc", "To ALL de DL1ABC: digi"}));
    // The TNC has monitor code 20 of its own. The digital source posts only the common code 2, so
    // the codes 21 to 24 stay at zero.
    EXPECT_EQ(meldungen.Zahl(WMClusterStatus, 20), 1);
    EXPECT_EQ(meldungen.Zahl(WMClusterStatus, 2), 2);
    for (std::uintptr_t code : {21u, 22u, 23u, 24u}) EXPECT_EQ(meldungen.Zahl(WMClusterStatus, code), 0) << code;
}

TEST_F(ClusterLinkTest, OpeningAndClosingFollowTheSwitchesTheBackgroundAndTheProgramsEnd) {
    // Every source off: nothing opens and the companion app hears "-".
    L().open(eDCD_Alle);
    EXPECT_EQ(telnet1->geoeffnet + telnet2->geoeffnet + tnc->geoeffnet, 0);
    EXPECT_EQ(tether, std::vector<std::string>{"ClusterConnect -"});

    // A reference to the live settings: each change below counts from the next open() without a
    // call of setCluster.
    ToSetupCluster& c = *Setups().getCluster();
    c.Sonst.Init[1] = "ESC M N";
    c.Sonst.Init[2] = "ESC I DL1ABC";
    // Opening one source by name works although its switch is off; only eDCD_Alle goes by the
    // switches. Of the 20 login lines the two filled ones are sent, in order.
    L().open(eDCD_TNC);
    EXPECT_EQ(tnc->geoeffnet, 1);
    EXPECT_EQ(tnc->gesendet, (std::vector<AnsiString>{"ESC M N", "ESC I DL1ABC"}));
    L().open(eDCD_TNC);  // without the background: closed and opened again with its lines
    EXPECT_EQ(tnc->geschlossen, 1);
    EXPECT_EQ(tnc->geoeffnet, 2);
    EXPECT_EQ(tnc->gesendet.size(), 4u);
    // With the background on, a source that is already open is left alone, so neither the opening
    // count nor the lines sent grow.
    c.Sonst.Hintergrund = true;
    L().open(eDCD_TNC);
    EXPECT_EQ(tnc->geoeffnet, 2);
    EXPECT_EQ(tnc->gesendet.size(), 4u);
    // One open source is enough for eDCD_Alle, as both Telnet sessions are closed here.
    EXPECT_TRUE(L().isopen(eDCD_Alle));
    EXPECT_TRUE(ClusterFkt().QuelleOffen);

    c.Sonst.Telnet1 = 1;
    L().open(eDCD_Alle);
    EXPECT_TRUE(telnet1->offen);
    L().close(false, false, eDCD_Telnet1);
    EXPECT_FALSE(telnet1->offen);
    EXPECT_TRUE(L().dbCluster);  // the tables stay

    // Marks the session as running again without a call of open(), ready for the closing at the
    // program's end.
    telnet1->offen = true;
    tether.clear();
    // At the program's end the Telnet session is only told to stop, the TNC is closed with its
    // delay flag set, the companion app hears nothing and the tables are let go.
    L().close(true, true, eDCD_Alle);
    EXPECT_EQ(telnet1->gestoppt, 1);
    EXPECT_TRUE(telnet1->offen);  // stopped, not closed
    EXPECT_TRUE(tnc->verzoegert);
    EXPECT_TRUE(tether.empty());
    EXPECT_FALSE(L().dbCluster);
    EXPECT_EQ(L().dbPrefix, nullptr);
    // Brings the tables back, so TearDown closes an open link as after the other tests.
    L().open(eDCD_Alle);
}

TEST_F(ClusterLinkTest, ALineIsStoredAsSentOnlyWhenItWentOutAndTheSameSpotAsksFirst) {
    std::vector<String> fragen;
    const TMessageDialogHooks alt = MessageDialogHooks();
    TMessageDialogHooks h = alt;
    // The dialog results are the Windows ones: 7 is No, 6 is Yes.
    Integer antwort = 7;
    // Answers in place of the dialog and notes the question. It refers to locals of this test, so
    // the old hooks go back in before the test ends.
    h.JaNeinFrage = [&](const String&, const String&, const String& frage, bool, bool) {
        fragen.push_back(frage);
        return antwort;
    };
    SetMessageDialogHooks(h);
    telnet1->offen = true;
    L().aktkanalverlangt = u'2';
    EXPECT_TRUE(L().schreibe("DX 14025.0 JA1ABC tnx\r\n", true, true, eDCD_Telnet1));
    // The row holds the line without its line end. The first sending asked nothing, as no equal
    // line was in the table.
    ASSERT_EQ(Zeilen(), std::vector<std::string>{"DX 14025.0 JA1ABC tnx"});
    {
        TdbCluster t(eCluster, eTreiberSQLite);
        ASSERT_TRUE(t.Letzte(1, eDBLimit1));
        // The row is marked as the user's own with F, and its channel is the one set in
        // aktkanalverlangt.
        EXPECT_EQ(t.Option(), u'F');
        EXPECT_EQ(t.Kanal(), u'2');
    }
    // The same spot is now in the table, so the question comes. The answer No leaves both the
    // recorder and the table at one entry.
    EXPECT_FALSE(L().schreibe("DX 14025.0 JA1ABC tnx\r\n", true, true, eDCD_Telnet1));  // No
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find(Uebersetze(u"Nochmal versenden?")), String::npos) << StringToUtf8(fragen[0]);
    EXPECT_NE(fragen[0].find(u"(DX 14025.0 JA1ABC tnx)"), String::npos) << StringToUtf8(fragen[0]);
    EXPECT_EQ(telnet1->gesendet.size(), 1u);
    EXPECT_EQ(Zeilen().size(), 1u);
    antwort = 6;
    EXPECT_TRUE(L().schreibe("DX 14025.0 JA1ABC tnx\r\n", true, true, eDCD_Telnet1));
    EXPECT_EQ(telnet1->gesendet.size(), 2u);
    SetMessageDialogHooks(alt);

    // A closed session, the cloud and a digital source send nothing and store nothing.
    EXPECT_FALSE(L().schreibe("hello\r\n", true, true, eDCD_Telnet2));
    EXPECT_FALSE(L().schreibe("hello\r\n", true, true, eDCD_ClusterCloud));
    EXPECT_FALSE(L().schreibe("hello\r\n", true, true, eDCD_Digi1));
    // Only the first sending and the confirmed repeat are stored; the three refused ones added no
    // row.
    EXPECT_EQ(Zeilen().size(), 2u);
}

TEST_F(ClusterLinkTest, TheCloudIsAskedAfterFiveSecondsThenEveryThirtyAndPausesAndErrorsShow) {
    TCloud cloud;
    TRolleEinsatz<IClusterCloud> einsatz(ClusterCloudRolle(), cloud);
    L().open(eDCD_ClusterCloud);
    EXPECT_TRUE(L().isopen(eDCD_ClusterCloud));
    EXPECT_EQ(meldungen.Zahl(WMClusterCloudStatus, 1), 1);
    EXPECT_TRUE(L().TimerClusterCloud->Enabled());
    EXPECT_EQ(L().TimerClusterCloud->Interval(), 5000u);
    // Fire() runs the timer's handler directly, so the test need not wait. The first query also
    // changes the interval from 5 to 30 seconds.
    L().TimerClusterCloud->Fire();
    EXPECT_EQ(cloud.abfragen, 1);
    EXPECT_EQ(L().TimerClusterCloud->Interval(), 30000u);
    L().anhalten(true);
    L().TimerClusterCloud->Fire();
    EXPECT_EQ(cloud.abfragen, 1);  // no query while paused
    L().anhalten(false);
    L().stop(eDCD_ClusterCloud);
    EXPECT_FALSE(L().isopen(eDCD_ClusterCloud));

    telnet2->offen = true;
    L().anhalten(true);
    EXPECT_TRUE(telnet2->pausiert);
    EXPECT_FALSE(telnet1->pausiert);  // not open
    L().anhalten(false);
    EXPECT_FALSE(telnet2->pausiert);
    telnet2->fehler = 2;
    tnc->fehler = 11;
    // The TNC is not open here, yet its error code 11 is reported ahead of the 2 from Telnet2.
    EXPECT_EQ(L().hascommerror(), 11);
}

}  // namespace
