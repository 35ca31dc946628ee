// The telnet session against a node server of the test's own on 127.0.0.1: node entries, the
// login lines, the refusal of the node's option requests, pieces as they come, the remote close,
// stop, and entries that open nothing.
#include "cluster/cluster_telnet.h"
#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/tcp_server.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

// CheckSynchronize runs what other threads have queued for the main thread, so without this loop
// no session event would arrive during a test. Returns false when the time is up; a condition that
// already holds returns at once.
bool PumpeBis(const std::function<bool()>& fertig, int ms = 5000) {
    const UInt64 bis = GetTickCount64() + static_cast<UInt64>(ms);
    while (!fertig()) {
        if (GetTickCount64() > bis) return false;
        CheckSynchronize(5);
    }
    return true;
}
// The condition never holds, so this pumps for the whole time. It is used to show that nothing
// happens, or to keep two sends apart.
void Pumpe(int ms) { PumpeBis([] { return false; }, ms); }

TEST(ClusterTelnet, ANodeEntryGivesAHostAndAPortOrNothing) {
    struct TFall {
        const char16_t* eintrag;
        const char* host;
        const char* port;
    };
    // A null host marks an entry that must be refused, such as port 0, 65536 or "23x". Without a
    // port the service name "telnet" is used, and the old DB0SUE address is replaced by another
    // host and port.
    for (const TFall& f : {TFall{u"TEST;127.0.0.1:8000;comment", "127.0.0.1", "8000"},
                           TFall{u"dx.example.org:8000", "dx.example.org", "8000"},
                           TFall{u"dx.example.org", "dx.example.org", "telnet"},
                           TFall{u"TEST;dx.example.org;comment", "dx.example.org", "telnet"},
                           TFall{u"DB0SUE;db0sue.de:8000;alt", "db0erf.de", "41113"},
                           TFall{u"TEST;bad host:23;", nullptr, nullptr}, TFall{u"TEST;h:0;", nullptr, nullptr},
                           TFall{u"TEST;h:65536;", nullptr, nullptr}, TFall{u"TEST;h:23x;", nullptr, nullptr},
                           TFall{u"TEST;:23;", nullptr, nullptr}, TFall{u"", nullptr, nullptr}}) {
        SCOPED_TRACE(StringToUtf8(f.eintrag));
        TTelnetKnoten k;
        ASSERT_EQ(TelnetKnotenAus(f.eintrag, k), f.host != nullptr);
        if (!f.host) continue;
        EXPECT_EQ(k.host, f.host);
        EXPECT_EQ(k.port, f.port);
    }
}

TEST(ClusterTelnet, LoginLinesJoinAtAPlusInPlaceTwentyExceptOnTheLastLine) {
    const AnsiString zwanzig = "set/name Hans Mueller+";  // 22: no continuation
    Arr1<AnsiString, 10> z;
    z[1] = "DL1ABC";
    z[2] = AnsiString(19, 'a') + "+";  // 20 with "+": goes on with line 3
    z[3] = "bcdef";
    z[4] = AnsiString(18, 'x') + "+";  // 19: unchanged
    z[6] = zwanzig;
    z[10] = AnsiString(19, 'z') + "+";
    std::vector<int> nr;
    const std::vector<AnsiString> r = TelnetAnmeldeZeilen(z, &nr);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], "DL1ABC\r\n");
    EXPECT_EQ(r[1], AnsiString(19, 'a') + "bcdef\r\n");
    EXPECT_EQ(r[1].size(), 24u + 2u);
    EXPECT_EQ(r[2], AnsiString(18, 'x') + "+\r\n");
    EXPECT_EQ(r[3], zwanzig + "\r\n");
    EXPECT_EQ(r[4], AnsiString(19, 'z') + "+\r\n");
    // The numbers of the lines at which each sent line began: 3 is missing because it was joined
    // to 2.
    EXPECT_EQ(nr, (std::vector<int>{1, 2, 4, 6, 10}));
}

// Collects what the forms would get.
class TFormen : public IFormMeldungSink {
public:
    bool ScreenExists() const override { return true; }
    void PostToAllForms(const TFormMeldung& m) override { meldungen.push_back(m); }
    std::vector<TFormMeldung> meldungen;
};

// Gives each test a listening server and a session 1 whose settings point to it. The server is
// declared before the session and so outlives it.
class ClusterTelnetKnoten : public ::testing::Test {
protected:
    void SetUp() override {
        Setups().InitCluster(false, false);
        alt_ = *Setups().getCluster();
        ToSetupClusterSonst& so = Setups().getCluster()->Sonst;
        so.Telnet1Host = u"TEST;127.0.0.1:" + IntToStr(server.Port()) + u";lokaler Knoten";
        for (AnsiString& z : so.Tel1Init) z.clear();
        so.Tel1Init[1] = "DL1ABC";
        so.Tel1Init[2] = "sh/dx";
        so.Tel1Init[3] = "set/pw geheim123";
        // Keeps the pieces one by one as well as joined, since the tests check both how the text
        // was split and what it says.
        s.Empfaenger = [this](const AnsiString& a) {
            stuecke.push_back(a);
            text += a;
        };
        s.Getrennt = [this] { ++getrennt; };
    }
    void TearDown() override {
        // Closes first, while the members that the callbacks write to still exist; they are
        // declared after the session and are destroyed before it.
        s.close();
        *Setups().getCluster() = alt_;
        ProtokollAktiv = false;
    }
    // open() returns before the connection stands, so the events have to be pumped until it does.
    bool Oeffne() {
        s.open();
        return PumpeBis([&] { return s.isopen(); });
    }

    kvtest::TcpServer server;
    TTelnetSS s{1};
    std::vector<AnsiString> stuecke;
    AnsiString text;
    int getrennt = 0;

private:
    ToSetupCluster alt_;
};

TEST_F(ClusterTelnetKnoten, TheLoginGoesOutAtOnceAndTheProtocolNamesItsLinesOnlyByNumber) {
    ProtokollAktiv = true;
    // Removes an older protocol, so that the searches below see only what this session wrote.
    std::remove(ProtokollDateiPfad().c_str());
    ASSERT_TRUE(Oeffne());
    EXPECT_EQ(s.hasCommError(), 0);
    // The password is the last login line, so once it has arrived the server has the whole login.
    ASSERT_TRUE(server.WarteAuf("geheim123\r\n"));
    EXPECT_EQ(server.Empfangen(), "DL1ABC\r\nsh/dx\r\nset/pw geheim123\r\n");

    EXPECT_TRUE(s.sende("sh/dx 20\r\n"));
    EXPECT_TRUE(server.WarteAuf("sh/dx 20\r\n"));
    std::ifstream f(ProtokollDateiPfad(), std::ios::binary);
    std::stringstream inhalt;
    inhalt << f.rdbuf();
    EXPECT_EQ(inhalt.str().find("geheim123"), std::string::npos);
    EXPECT_EQ(inhalt.str().find("DL1ABC"), std::string::npos);
    // A login line appears only by its number, here the one with the password, while ordinary
    // commands are written out in full.
    EXPECT_NE(inhalt.str().find("1 schreibe ok Anmeldezeile 3"), std::string::npos);
    EXPECT_NE(inhalt.str().find("1 schreibe oksh/dx 20"), std::string::npos);
}

TEST_F(ClusterTelnetKnoten, TheNodesOptionRequestsAreRefusedAndPiecesArriveAsTheyCameWithoutThem) {
    TFormen formen;
    IFormMeldungSink* alt = GetFormMeldungSink();
    SetFormMeldungSink(&formen);
    ASSERT_TRUE(Oeffne());
    ASSERT_TRUE(server.WarteAuf("geheim123\r\n"));
    // Drops the login, so that what the server receives from here on is only the answers to the
    // option requests.
    server.Leere();
    // DO ECHO split after its IAC, WILL SUPPRESS-GO-AHEAD, then a line split in the middle.
    server.Sende("\xFF");
    server.Sende("\xFD\x01\xFF\xFB\x03login: ");
    // The pauses let each part arrive as a read of its own.
    Pumpe(100);
    server.Sende("DX de K1ABC:  14025.0  JA1");
    Pumpe(100);
    server.Sende("ABC  CQ  1530Z\r\n");
    ASSERT_TRUE(PumpeBis([&] { return text.find("1530Z\r\n") != AnsiString::npos; }));
    SetFormMeldungSink(alt);
    EXPECT_EQ(text, "login: DX de K1ABC:  14025.0  JA1ABC  CQ  1530Z\r\n");
    // At least three, because TCP may split the text further but the pauses keep these parts from
    // being joined.
    EXPECT_GE(stuecke.size(), 3u);
    // IAC WONT ECHO answers the DO, and IAC DONT SUPPRESS-GO-AHEAD answers the WILL.
    EXPECT_EQ(server.Empfangen(), "\xFF\xFC\x01\xFF\xFE\x03");
    int lampen = 0;
    for (const TFormMeldung& m : formen.meldungen)
        if (m.Meldung == WMTelnet1Status && m.wp == 2) ++lampen;
    // The forms get one status message with the value 2 for each piece handed on.
    EXPECT_EQ(lampen, int(stuecke.size()));

    server.Trenne();
    ASSERT_TRUE(PumpeBis([&] { return getrennt == 1; }));
    EXPECT_FALSE(s.isopen());
}

TEST_F(ClusterTelnetKnoten, AStoppedSessionNeitherSendsNorTakesWhileTheConnectionStillStands) {
    ASSERT_TRUE(Oeffne());
    ASSERT_TRUE(server.WarteAuf("geheim123\r\n"));
    server.Leere();
    // stop() leaves the connection open, unlike close(): the session refuses to send and drops
    // what arrives, yet isopen() stays true.
    s.stop();
    EXPECT_FALSE(s.sende("sh/dx\r\n"));
    server.Sende("DX de K1ABC:  14025.0  JA1ABC  CQ  1530Z\r\n");
    Pumpe(300);
    EXPECT_TRUE(s.isopen());
    EXPECT_EQ(text, "");
    EXPECT_EQ(server.Empfangen(), "");
}

TEST_F(ClusterTelnetKnoten, AServerThatNeverAnswersStillGetsTheLoginAndTheUIThreadWaitsForNothing) {
    const UInt64 t0 = GetTickCount64();
    s.open();
    // Connecting must not hold up the calling thread; the result becomes visible only through the
    // pumping below.
    EXPECT_LT(GetTickCount64() - t0, 100u);
    EXPECT_FALSE(s.isopen());
    EXPECT_EQ(s.hasCommError(), 3);  // the connect is under way
    ASSERT_TRUE(PumpeBis([&] { return s.isopen(); }));
    EXPECT_TRUE(server.WarteAuf("geheim123\r\n"));
    Pumpe(200);
    // The server has sent nothing, so the login cannot have waited for a prompt.
    EXPECT_TRUE(stuecke.empty());
}

TEST_F(ClusterTelnetKnoten, EntriesThatAreNoHostAndPortOpenNothingAndAnUnknownHostShowsItsBoxOnlyWhenAsked) {
    std::vector<String> boxen;
    const TMessageDialogHooks altHooks = MessageDialogHooks();
    TMessageDialogHooks h = altHooks;
    h.Fehler = [&](const String& t) { boxen.push_back(t); };
    SetMessageDialogHooks(h);
    ToSetupClusterSonst& so = Setups().getCluster()->Sonst;
    for (const char16_t* e : {u"TEST;bad host:23;", u"TEST;127.0.0.1:70000;", u"TEST;127.0.0.1:0;"}) {
        so.Telnet1Host = e;
        s.open();
        // The entry itself is refused, so the error is there right after open(), without pumping
        // and without a connection attempt.
        EXPECT_EQ(s.hasCommError(), 2) << StringToUtf8(e);
    }
    Pumpe(100);
    EXPECT_EQ(server.Verbindungen(), 0);
    EXPECT_TRUE(boxen.empty());

    // Has the form of host and port but an empty part in the name, so it fails only at the lookup,
    // and the error has to be waited for.
    so.Telnet1Host = u"TEST;a..b:23;";
    s.open(false);
    ASSERT_TRUE(PumpeBis([&] { return s.hasCommError() == 2; }));
    EXPECT_TRUE(boxen.empty());
    s.open(true);
    ASSERT_TRUE(PumpeBis([&] { return !boxen.empty(); }));
    // The hook refers to the local list, so the old hooks are put back before that list goes away.
    SetMessageDialogHooks(altHooks);
    EXPECT_NE(StringToUtf8(boxen[0]).find("a..b"), std::string::npos);
    EXPECT_EQ(s.hasCommError(), 2);
    EXPECT_FALSE(s.isopen());
}

}  // namespace
