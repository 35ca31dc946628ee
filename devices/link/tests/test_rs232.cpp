// The serial port table on pseudo-terminals and the mock device: line flags, reception and its
// hand-over, the traffic messages, stop and reopen, waits and the close during a hand-over, and the
// comm component.
#include "devices/link/comm_async.h"
#include "devices/link/rs232.h"
#include "devices/link/tests/common/pty_geraet.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "mainwin/window/program_messages.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

using kv::test::ComAuf;
using kv::test::PumpeBis;
using kv::test::TPtyGeraet;

namespace {

using Uhr = std::chrono::steady_clock;

// Whole milliseconds on the steady clock, so a change of the system time does not disturb the
// limits.
long long MsSeit(Uhr::time_point t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now() - t).count();
}

// Catches the messages for every form while it lives.
class TMeldungen final : public IFormMeldungSink {
public:
    // The previous sink is kept and put back by the destructor, so nested catchers have to end in
    // reverse order.
    TMeldungen() : vorher_(GetFormMeldungSink()) { SetFormMeldungSink(this); }
    ~TMeldungen() override { SetFormMeldungSink(vorher_); }
    bool ScreenExists() const override { return true; }
    void PostToAllForms(const TFormMeldung& m) override { liste.push_back(m); }
    // The text of the first message `nr` with state `zustand`; "-" when there is none.
    String Text(Cardinal nr, std::uintptr_t zustand) const {
        // A message that is found but has no text gives an empty string, which keeps it apart from
        // the "-" of a missing one.
        for (const auto& m : liste)
            if (m.Meldung == nr && m.wp == zustand) return m.text ? *m.text : String();
        return u"-";
    }
    std::vector<TFormMeldung> liste;

private:
    IFormMeldungSink* vorher_;
};

// The device side of entries 1 and 3 in these tests: counts the hand-overs and what they saw.
class TZaehler final : public IPortEmpfaenger {
public:
    void Empfangen(TRS232Object& port) override {
        ++anzahl;
        // The buffer is copied and stays in the port, so a test can still read strRs232Rx
        // afterwards and see the arrivals add up.
        gesehen = port.strRs232Rx;
    }
    int anzahl = 0;
    AnsiString gesehen;
};

// The tests share the global port table. Oeffne returns the error text of the open, which is empty
// on success.
class RS232Test : public ::testing::Test {
protected:
    TRS232Object& Eintrag(int nr) { return *RS232Objekte[static_cast<size_t>(nr)]; }
    // The line itself is fixed at 9600 baud with one stop bit, and the zeros leave data bits and
    // parity at their defaults. A test that needs another line calls OpenRs232 itself.
    String Oeffne(int nr, int com, Byte make = 0, Byte wandle = 0, bool vcc = false, Byte brts = 0, Byte bdtr = 0,
                  AnsiChar hs = 0, bool komponente = false) {
        return Eintrag(nr).OpenRs232(komponente, make, wandle, static_cast<Byte>(com), 9600, vcc, true, brts, bdtr, 0,
                                     0, 0, hs);
    }
    void TearDown() override {
        for (int i = 1; i <= 10; ++i) {
            Eintrag(i).CloseRs232();
            // The counters are locals of the test bodies and already gone here, so no entry may
            // keep its pointer to one.
            Eintrag(i).SetEmpfaenger(nullptr);
        }
        // The devices of the module take their entries back.
    }
};

// The word starts from the entry, the make, the supply and the handshake letter; an explicit brts
// or bdtr then takes the place of the bits chosen that way.
TEST(RS232Flags, TheFlagWordFollowsEntryMakeSupplyHandshakeAndExplicitControl) {
    struct Fall {
        Byte nr, make;
        bool vcc;
        Byte brts, bdtr;
        AnsiChar hs;
        Cardinal flags;
    };
    // Examples: entry 1 with make 1 gives 0x0001, and the supply raises it to 0x1021, while makes
    // 2 and 6 give 0x1005 without and with it. On entry 4 the letter 'h' turns 0x0011 into 0x0012,
    // keeping the 0x0010 of the entry. An explicit brts of 2 turns the 0x1005 of make 2 into
    // 0x1001, which drops the CTS flow. With brts 5 and bdtr 2 the 'h' no longer counts: 0x3011.
    const Fall faelle[] = {
        {4, 0, false, 0, 0, 0, 0x0011},   {5, 0, false, 0, 0, 0, 0x0011},   {1, 1, true, 0, 0, 0, 0x1021},
        {1, 3, true, 0, 0, 0, 0x1021},    {1, 1, false, 0, 0, 0, 0x0001},   {1, 2, false, 0, 0, 0, 0x1005},
        {1, 6, true, 0, 0, 0, 0x1005},    {2, 0, true, 0, 0, 0, 0x1021},    {3, 0, false, 0, 0, 'h', 0x0002},
        {4, 0, false, 0, 0, 'h', 0x0012}, {5, 0, false, 0, 0, 'h', 0x0012}, {3, 0, false, 0, 0, 's', 0x0010},
        {6, 0, false, 0, 0, 0, 0x0001},   {1, 2, false, 2, 0, 0, 0x1001},   {1, 1, true, 2, 3, 0, 0x1021},
        {4, 0, false, 2, 4, 0, 0x1029},   {3, 0, false, 5, 2, 'h', 0x3011}, {1, 0, false, 4, 0, 0, 0x2005},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(RS232LineFlags(f.nr, f.make, f.vcc, f.brts, f.bdtr, f.hs), f.flags)
            << int(f.nr) << " make " << int(f.make) << " brts " << int(f.brts) << " bdtr " << int(f.bdtr);
}

TEST_F(RS232Test, TheMockDeviceShowsTheLinesAndFlowTheFlagWordMapsTo) {
    TMockGeraet geraet("rs232-linien");
    ComAuf(21, geraet.Pfad());
    struct Fall {
        int nr;
        Byte make, brts, bdtr;
        AnsiChar hs;
        bool dtr, rts, cts, paritaet;
    };
    // Each row leads to a different flag word, and the last four columns are what the device must
    // then show.
    const Fall faelle[] = {
        {4, 0, 0, 0, 0, true, false, false, false},  // 0x0011
        {1, 2, 0, 0, 0, false, true, true, false},   // 0x1005: RTS on, CTS flow
        {3, 0, 0, 0, 'h', false, false, false, true},  // 0x0002
        {1, 0, 3, 2, 0, true, true, true, false},     // 0x2011: RTS handshake is RTS/CTS flow
        {1, 0, 5, 0, 0, false, false, false, false},  // 0x3001: RTS toggle has no form, RTS stays off
    };
    for (const Fall& f : faelle) {
        ASSERT_EQ(Oeffne(f.nr, 21, f.make, 0, false, f.brts, f.bdtr, f.hs), u"");
        const TLeitungsEinstellung e = geraet.Einstellung();
        EXPECT_EQ(geraet.DTR(), f.dtr) << f.nr;
        EXPECT_EQ(geraet.RTS(), f.rts) << f.nr;
        EXPECT_EQ(e.CtsFluss, f.cts) << f.nr;
        EXPECT_EQ(e.ParitaetPruefen, f.paritaet) << f.nr;
        // GetRTS tells what was asked for, not the state of the line: in the toggle row it is true
        // while the device shows RTS off.
        EXPECT_EQ(Eintrag(f.nr).GetRTS(), f.rts || f.brts == 5) << f.nr;
        // All rows use the same port, and a port still held would refuse the next entry.
        Eintrag(f.nr).CloseRs232();
        EXPECT_FALSE(geraet.DTR()) << "the close drops DTR";
    }
    // Entry 6 opens with the word 0x0001, which raises neither line, so what the device shows next
    // comes from the two setters.
    ASSERT_EQ(Oeffne(6, 21), u"");
    Eintrag(6).SetDTR(true);
    Eintrag(6).SetRTS(true);
    EXPECT_TRUE(geraet.DTR());
    EXPECT_TRUE(geraet.RTS());
    Eintrag(6).SetRTS(false);
    EXPECT_FALSE(geraet.RTS());
}

TEST_F(RS232Test, AHexEntryTurnsABurstIntoDigitsAndTheTrafficMessagesCarryBothDirections) {
    TPtyGeraet pty;
    ComAuf(22, pty.Pfad());
    TMeldungen meldungen;
    TZaehler cat;
    Eintrag(1).SetEmpfaenger(&cat);
    // The second 1 switches on the conversion: each byte received is stored as two hex digits.
    ASSERT_EQ(Oeffne(1, 22, 1, 1), u"");
    std::string burst;
    // The values run from 0 to 255 and start again, so the last four bytes are 40 to 43, the
    // digits 28292A2B at the end.
    for (int i = 0; i < 300; ++i) burst += static_cast<char>(i % 256);
    pty.Sende(burst);
    // 300 bytes make 600 digits; the wait allows for a burst that arrives in several pieces.
    ASSERT_TRUE(PumpeBis([&] { return Eintrag(1).strRs232Rx.size() >= 600; }));
    EXPECT_EQ(Eintrag(1).strRs232Rx.size(), 600u);
    EXPECT_EQ(Eintrag(1).strRs232Rx.substr(0, 8), "00010203");
    EXPECT_EQ(Eintrag(1).strRs232Rx.substr(592), "28292A2B");
    EXPECT_GE(cat.anzahl, 1);
    // State 2 marks received data and state 3 written data. The first reception message is
    // expected with 100 characters, although the whole burst makes 600.
    EXPECT_EQ(meldungen.Text(WMPort1Daten, 2).substr(0, 20), u"00010203040506070809");
    EXPECT_EQ(meldungen.Text(WMPort1Daten, 2).size(), 100u);
    Eintrag(1).WriteStringRS232("\xFE\xFE");
    // Bytes that cannot be printed appear as h and two hex digits in the message, while the device
    // gets the bytes themselves. Printable text such as $PA is shown as it is.
    EXPECT_EQ(meldungen.Text(WMPort1Daten, 3), u"hFEhFE");
    EXPECT_EQ(pty.Empfange(2), "\xFE\xFE");
    Eintrag(1).WriteStringRS232("$PA");
    EXPECT_EQ(meldungen.liste.back().text ? *meldungen.liste.back().text : String(), u"$PA");
}

TEST_F(RS232Test, TheTncEntryHandsOverOnlyWithTheArrivalThatBringsACarriageReturn) {
    TPtyGeraet pty;
    ComAuf(23, pty.Pfad());
    TZaehler tnc;
    Eintrag(3).SetEmpfaenger(&tnc);
    ASSERT_EQ(Oeffne(3, 23), u"");
    pty.Sende("DL1ABC de ");
    ASSERT_TRUE(PumpeBis([&] { return Eintrag(3).strRs232Rx.size() == 10; }));
    // The ten characters are in the buffer, but without a carriage return the receiver is not
    // called.
    EXPECT_EQ(tnc.anzahl, 0);
    pty.Sende("DK0XX\r");
    ASSERT_TRUE(PumpeBis([&] { return tnc.anzahl == 1; }));
    // The one hand-over shows both arrivals joined, so the first part was kept until the line was
    // complete.
    EXPECT_EQ(tnc.gesehen, "DL1ABC de DK0XX\r");
}

TEST_F(RS232Test, AfterStopArrivalsAreIgnoredAndAReopenReceivesAgainOnTheSameEntry) {
    TPtyGeraet pty;
    ComAuf(24, pty.Pfad());
    ASSERT_EQ(Oeffne(1, 24), u"");
    // The search gives the number of the entry that holds the port, and 0 when there is none.
    EXPECT_EQ(FindOpenRs232(24), 1);
    EXPECT_EQ(FindOpenRs232(25), 0);
    Eintrag(1).Stop();
    pty.Sende("FA00014074000;");
    // Long enough for the bytes to arrive if the entry still received.
    kv::test::Pumpe(300);
    EXPECT_EQ(Eintrag(1).strRs232Rx, "");
    Eintrag(1).CloseRs232();
    EXPECT_EQ(FindOpenRs232(24), 0);
    ASSERT_EQ(Oeffne(1, 24), u"");
    EXPECT_EQ(FindOpenRs232(24), 1);
    pty.Sende("IF;");
    // The buffer must equal "IF;" exactly, so nothing sent after the stop turns up again.
    ASSERT_TRUE(PumpeBis([&] { return Eintrag(1).strRs232Rx == "IF;"; }));
    Eintrag(1).CloseRs232();
    EXPECT_EQ(FindOpenRs232(24), 0);
}

// A pseudo-terminal keeps eight data bits without parity whatever it is told: those two are
// shown on the mock device, rate and stop bits on the terminal.
TEST_F(RS232Test, TheLineTakesAnyRateDataBitsParityAndStopBits) {
    TPtyGeraet pty;
    ComAuf(29, pty.Pfad());
    // 31250 is not one of the named termios rates; the mock device further down shows that it is
    // set as given. The false after the supply asks for two stop bits, 'g' for even parity.
    ASSERT_EQ(Eintrag(3).OpenRs232(false, 0, 0, 29, 31250, false, false, 0, 0, 0, 7, 'g', 0), u"");
    termios t = pty.Einstellung();
    EXPECT_TRUE(t.c_cflag & CSTOPB);
    EXPECT_FALSE(t.c_lflag & ICANON) << "raw bytes, no line editing";
    Eintrag(3).CloseRs232();
    // True asks for one stop bit, and 'u' stands for odd parity. The 0 for the data bits means 8,
    // as the mock device shows below.
    ASSERT_EQ(Eintrag(3).OpenRs232(false, 0, 0, 29, 4800, false, true, 0, 0, 0, 0, 'u', 0), u"");
    t = pty.Einstellung();
    EXPECT_FALSE(t.c_cflag & CSTOPB);
    EXPECT_EQ(cfgetospeed(&t), speed_t(B4800));
    Eintrag(3).CloseRs232();

    TMockGeraet geraet("rs232-bits");
    // The same port number now leads to the mock device, so the entry had to be closed first.
    ComAuf(29, geraet.Pfad());
    ASSERT_EQ(Eintrag(3).OpenRs232(false, 0, 0, 29, 31250, false, false, 0, 0, 0, 7, 'g', 0), u"");
    EXPECT_EQ(geraet.Einstellung().Baud, 31250u);
    EXPECT_EQ(geraet.Einstellung().Datenbits, 7);
    EXPECT_EQ(geraet.Einstellung().Paritaet, TParitaet::Gerade);
    EXPECT_EQ(geraet.Einstellung().Stopbits, 2);
    Eintrag(3).CloseRs232();
    ASSERT_EQ(Eintrag(3).OpenRs232(false, 0, 0, 29, 9600, false, true, 0, 0, 0, 0, 'u', 0), u"");
    EXPECT_EQ(geraet.Einstellung().Datenbits, 8);
    EXPECT_EQ(geraet.Einstellung().Paritaet, TParitaet::Ungerade);
}

TEST_F(RS232Test, APortAlreadyHeldIsRefusedWithItsMessageAndError2) {
    TPtyGeraet pty;
    ComAuf(3, pty.Pfad());
    // Entry 2 keeps the port open while entry 4 asks for it.
    ASSERT_EQ(Oeffne(2, 3), u"");
    EXPECT_EQ(Oeffne(4, 3), Uebersetze(u"COM-Port (COM 3) kann nicht geöffnet werden. Evtl. greift ein anderes Programm "
                                       u"auf diesen COM-Port zu."));
    EXPECT_EQ(Eintrag(4).commerror, 2);
    EXPECT_FALSE(Eintrag(4).bolOpenRs232);
    // The path resolves to /dev/null, which exists, so a missing file is not the reason for the
    // refusal.
    ComAuf(26, "/tmp/../dev/null");
    EXPECT_NE(Oeffne(5, 26), u"") << "a path outside the device folder is no device";
    EXPECT_EQ(Eintrag(5).commerror, 2);
}

TEST_F(RS232Test, WaitForFinishTimesOutAfterTenSilentSlicesAndEndsWhenThePortCloses) {
    TPtyGeraet pty;
    ComAuf(27, pty.Pfad());
    ASSERT_EQ(Oeffne(1, 27), u"");
    // Left in the buffer on purpose: the time-out has to clear it.
    pty.Sende("rest");
    ASSERT_TRUE(PumpeBis([&] { return Eintrag(1).strRs232Rx == "rest"; }));
    auto t = Uhr::now();
    Eintrag(1).WaitForFinish();
    EXPECT_TRUE(Eintrag(1).bolTimeOut);
    EXPECT_EQ(Eintrag(1).strRs232Rx, "");
    // Ten slices add up to about one second; the upper limit leaves room for a busy machine.
    EXPECT_GE(MsSeit(t), 950);
    EXPECT_LT(MsSeit(t), 1600);

    // A reply handler that signals ends the wait at once; a close during the wait ends it too.
    QueueOnMainThread([this] { Eintrag(1).SetEventhndRxFinish(); });
    // The wait itself takes the calls queued for the UI thread. That is why a call queued before
    // it can end it, although both run on the same thread.
    Eintrag(1).WaitForFinish();
    EXPECT_FALSE(Eintrag(1).bolTimeOut);
    // A close counts as a regular end, so bolTimeOut stays false and the wait is far shorter than
    // the full second.
    QueueOnMainThread([this] { Eintrag(1).CloseRs232(); });
    t = Uhr::now();
    Eintrag(1).WaitForFinish();
    EXPECT_FALSE(Eintrag(1).bolTimeOut);
    EXPECT_LT(MsSeit(t), 500);
}

// The receive thread waits for the UI thread, which is the one that closes. If the close waited
// for the hand-over to finish, both would block for good.
TEST_F(RS232Test, CloseReturnsAtOnceWhileTheReceiveThreadWaitsForItsHandOver) {
    TPtyGeraet pty;
    ComAuf(28, pty.Pfad());
    TZaehler cat;
    Eintrag(1).SetEmpfaenger(&cat);
    ASSERT_EQ(Oeffne(1, 28), u"");
    pty.Sende("FA;");
    // The thread has handed the arrival over; the UI thread does not take it.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // The sleep does not run queued calls, so a pending one proves that the receive thread is
    // inside its hand-over.
    ASSERT_GT(PendingMainThreadCalls(), 0);
    const auto t = Uhr::now();
    Eintrag(1).CloseRs232();
    EXPECT_LT(MsSeit(t), 1000);
    // The abandoned call gets its chance to run here, otherwise the count of 0 would prove
    // nothing.
    kv::test::Pumpe(100);
    EXPECT_EQ(cat.anzahl, 0) << "the abandoned hand-over does not reach the closed port";
}

TEST_F(RS232Test, TheComponentPathReceivesThroughItsWatchThreadAndHasNoQueueCount) {
    TPtyGeraet pty;
    ComAuf(9, pty.Pfad());
    TZaehler cat;
    Eintrag(1).SetEmpfaenger(&cat);
    // The last argument chooses the path through the comm component, which accepts the ports 1 to
    // 10.
    ASSERT_EQ(Oeffne(1, 9, 2, 0, false, 0, 0, 0, true), u"");
    EXPECT_TRUE(Eintrag(1).mcatcomm2);
    // The same word as on the direct path for entry 1 with make 2.
    EXPECT_EQ(Eintrag(1).catcomm2->Flags(), 0x1005u);
    pty.Sende("FA00007074000;");
    ASSERT_TRUE(PumpeBis([&] { return cat.anzahl > 0 && Eintrag(1).strRs232Rx.size() == 14; }));
    // Zero is this path's fixed answer and does not mean that nothing was received: 14 characters
    // have just arrived.
    EXPECT_EQ(Eintrag(1).InQueRs232(), 0);
    Eintrag(1).WriteStringRS232("IF;");
    EXPECT_EQ(pty.Empfange(3), "IF;");
    Eintrag(1).CloseRs232();
    // The close gives up the component as well, so its pointer must not be used after a close.
    EXPECT_EQ(Eintrag(1).catcomm2, nullptr);
    // Port 11 is outside the range of the component. This path has its own message without the
    // port number and sets error 1, where the direct path sets 2.
    EXPECT_EQ(Oeffne(1, 11, 0, 0, false, 0, 0, 0, true), Uebersetze(u"COM-Port kann nicht geöffnet werden."));
    EXPECT_EQ(Eintrag(1).commerror, 1);
}

TEST_F(RS232Test, TheComponentRefusesPortsOutsideItsRangeASecondOpenAndWaitsNotWhenClosed) {
    TPtyGeraet pty;
    ComAuf(2, pty.Pfad());
    TComm c(nullptr);
    // Values outside the range are ignored without an error and the last valid one stays, so a
    // caller has to read Port back to know.
    for (Byte p : {Byte(0), Byte(11), Byte(2)}) c.SetPort(p);
    EXPECT_EQ(c.Port(), 2);
    c.SetPort(0);
    c.SetPort(11);
    EXPECT_EQ(c.Port(), 2);
    // A closed component has nothing to wait for and reports true at once.
    EXPECT_TRUE(c.Waitforfinish());
    ASSERT_TRUE(c.Open());
    EXPECT_FALSE(c.Open());
    c.SetPort(3);
    EXPECT_EQ(c.Port(), 2) << "no port change while connected";
    // Choosing a parity also switches on the parity check.
    c.SetParity(cpMARK);
    EXPECT_EQ(c.Einstellung().Paritaet, TParitaet::Mark);
    EXPECT_TRUE(c.Einstellung().ParitaetPruefen);
    c.SetFlowControl(cfcXonXoff);
    EXPECT_EQ(c.FlowControl(), cfcXonXoff);
    EXPECT_TRUE(c.Einstellung().XonXoffAus && c.Einstellung().XonXoffEin);
    c.SetFlowControl(cfcHardware);
    EXPECT_EQ(c.FlowControl(), cfcHardware);
    // While the port is open and nothing signals the end, the wait runs out and reports false.
    EXPECT_FALSE(c.Waitforfinish());
    c.Close();
    EXPECT_TRUE(c.Waitforfinish());
}

// A comm component on a mock device that logs its events in the order the UI thread saw them:
// "E<mask>" for a line error, "C<count>" for arrived characters (it reads exactly that many).
struct TCommProbe {
    // The handlers keep a pointer to this probe, so it has to stay where it was created.
    explicit TCommProbe(const char* name, int com) : geraet(name), c(nullptr) {
        ComAuf(com, geraet.Pfad());
        c.SetPort(static_cast<Byte>(com));
        c.OnCommError = [this](TObject*, Cardinal maske) { log.push_back("E" + std::to_string(maske)); };
        c.OnCharReceived = [this](TObject*, Cardinal n) {
            log.push_back("C" + std::to_string(n));
            std::string b(n, '\0');
            // Shortened to what Read delivered, so a short read adds no zero bytes to the text.
            b.resize(c.Read(b.data(), n));
            gelesen += b;
        };
    }
    // Declared before the component, so the component is destroyed first and the device is still
    // there until then.
    TMockGeraet geraet;
    TComm c;
    std::vector<std::string> log;
    std::string gelesen;
};

TEST_F(RS232Test, AnInjectedFrameErrorRaisesTheErrorEventOnceWithItsMask) {
    TCommProbe p("comm-fehler", 5);
    ASSERT_TRUE(p.c.Open());
    p.geraet.MeldeFehler(CE_FRAME);
    ASSERT_TRUE(PumpeBis([&] { return !p.log.empty(); }));
    // More time after the first event, so that a second report of the same error would show up in
    // the log.
    kv::test::Pumpe(300);
    EXPECT_EQ(p.log, std::vector<std::string>{"E8"}) << "read and cleared: reported once, no characters";
    // The masks are combined in one event: overrun 2 and break 16 give E18, written in decimal.
    p.geraet.MeldeFehler(CE_OVERRUN | CE_BREAK);
    ASSERT_TRUE(PumpeBis([&] { return p.log.size() == 2; }));
    EXPECT_EQ(p.log[1], "E18");
}

// "a" is announced as C1 while the UI thread sleeps. The error and "bc" then arrive during that
// hand-over. Once the UI thread runs, C1 reads one character, although three may be waiting, and
// the next round reports the error 8 + 4 as E12 before the two characters as C2.
TEST_F(RS232Test, AnErrorTogetherWithCharactersComesFirstThenTheCharacters) {
    TCommProbe p("comm-fehler-zeichen", 6);
    ASSERT_TRUE(p.c.Open());
    p.geraet.Sende("a");
    // The first hand-over waits for the UI thread; meanwhile an error and more bytes arrive.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    p.geraet.MeldeFehler(CE_FRAME | CE_RXPARITY);
    p.geraet.Sende("bc");
    // Both the error and the bytes have to be there before the first hand-over ends, or they would
    // be reported in separate rounds.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_TRUE(PumpeBis([&] { return p.gelesen == "abc"; }));
    EXPECT_EQ(p.log, (std::vector<std::string>{"C1", "E12", "C2"}));
}

TEST_F(RS232Test, AnErrorWithoutAHandlerStillLetsTheNextHandOverThrough) {
    TCommProbe p("comm-ohne-handler", 7);
    // Removed before the open, so the error meets no handler from the start.
    p.c.OnCommError = nullptr;
    ASSERT_TRUE(p.c.Open());
    p.geraet.MeldeFehler(CE_FRAME);
    kv::test::Pumpe(200);
    p.geraet.Sende("FA;");
    ASSERT_TRUE(PumpeBis([&] { return p.gelesen == "FA;"; }));
    // The error leaves no entry, and the three characters come as one arrival, so the receive
    // thread did not get stuck on the missing handler.
    EXPECT_EQ(p.log, std::vector<std::string>{"C3"});
}

TEST_F(RS232Test, TheProtocolNamesTheEntryAndShowsWrittenAndReadBytesInTheirForms) {
    TPtyGeraet pty;
    ComAuf(34, pty.Pfad());
    // The file of an earlier run would already contain the lines looked for below.
    std::filesystem::remove(ProtokollDateiPfad());
    ProtokollAktiv = true;
    ASSERT_EQ(Oeffne(1, 34), u"");
    Eintrag(1).WriteStringRS232("\xFE\xFE");
    pty.Sende("A$");
    // The read has to be logged before the close, since the check below looks for its line.
    ASSERT_TRUE(PumpeBis([&] { return Eintrag(1).strRs232Rx == "A$"; }));
    Eintrag(1).CloseRs232();
    // Switched off after the close, so that the closing line is still written.
    ProtokollAktiv = false;
    std::ifstream f(ProtokollDateiPfad());
    const std::string text((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // The bytes appear as they are, in the hex form and as decimal numbers: FE is 254, A is 65 and
    // $ is 36. The line for the write is looked for in two pieces, which leaves the raw FE bytes
    // between them out of the comparison.
    for (const char* zeile : {"rs232ss 1 openrs232 in 0-34-9600", "rs232ss TET.create",
                              "rs232ss 1 writestringrs232 in (", ")(hex:hFEhFE)(a:#254#254)",
                              "rs232ss 1 readstringrs232 out (A$)(hex:A$)(a:#65#36)", "rs232ss 1 closers232 out"})
        EXPECT_NE(text.find(StringToUtf8(AnsiToString(zeile))), std::string::npos) << zeile;
}

TEST(QPCCounter, ADelayOf100UnitsWaitsOneMillisecond) {
    TQPCCounter q;
    q.Start();
    // One unit is 10 microseconds, so 100 units make one millisecond.
    q.Delay(100, false);
    q.Stop();
    // FWaitTime is in seconds. The lower limit is strict, while the upper one allows for a late
    // wake-up.
    EXPECT_GE(q.FWaitTime, 0.001);
    EXPECT_LT(q.FWaitTime, 0.02);
}

}  // namespace
