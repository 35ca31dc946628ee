// The asynchronous TCP client against a server of the test's own on 127.0.0.1, and the telnet
// filter over a node's option requests.
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/sys/tcp_client.h"
#include "platform/sys/telnet_filter.h"
#include "platform/sys/tests/common/tcp_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

// Runs the calls queued for the main thread until fertig holds. The condition is tested before the
// clock, so one that already holds returns true without pumping. With a condition that is never
// true it simply pumps for ms milliseconds, which the tests use to show that nothing arrives.
bool PumpeBis(const std::function<bool()>& fertig, int ms = 5000) {
    const UInt64 bis = GetTickCount64() + static_cast<UInt64>(ms);
    while (!fertig()) {
        if (GetTickCount64() > bis) return false;
        CheckSynchronize(5);
    }
    return true;
}

// Collects what the client reports. The callbacks hold this, so the tests declare the record
// before the client, which is then destroyed first.
struct TProtokoll {
    std::vector<int> verbunden;
    std::string daten;
    int geschlossen = 0;
    // Once false it stays false, so one check at the end covers the earlier connect and data
    // callbacks.
    bool aufUIThread = true;

    TTcpClient::TEreignisse Ereignisse() {
        return {[this](enumTcpFehler f) {
                    aufUIThread = aufUIThread && IsMainThread();
                    verbunden.push_back(f);
                },
                [this](std::string_view d) {
                    aufUIThread = aufUIThread && IsMainThread();
                    daten += d;
                },
                [this] { ++geschlossen; }};
    }
};

TEST(TcpClient, ConnectsSendsReceivesInPiecesOnTheUIThreadAndSeesTheRemoteClose) {
    kvtest::TcpServer server;
    TProtokoll p;
    TTcpClient c;
    ASSERT_TRUE(c.Verbinde("127.0.0.1", std::to_string(server.Port()), p.Ereignisse()));
    // Verbinde only starts the attempt; the outcome arrives as a callback while pumping.
    ASSERT_TRUE(PumpeBis([&] { return !p.verbunden.empty(); }));
    EXPECT_EQ(p.verbunden, std::vector<int>{eTcpOk});
    EXPECT_TRUE(c.Verbunden());

    ASSERT_TRUE(c.Sende("DL1ABC\r\n"));
    EXPECT_TRUE(server.WarteAuf("DL1ABC\r\n"));

    // Two sends of 10 and 20 bytes cut a call sign in half. How TCP divides them is open, so the
    // test waits for 30 bytes in total and compares the joined text.
    server.Sende("DX de K1AB");
    server.Sende("C:  14025.0 JA1ABC\r\n");
    ASSERT_TRUE(PumpeBis([&] { return p.daten.size() == 30; }));
    EXPECT_EQ(p.daten, "DX de K1ABC:  14025.0 JA1ABC\r\n");

    server.Trenne();
    ASSERT_TRUE(PumpeBis([&] { return p.geschlossen == 1; }));
    EXPECT_FALSE(c.Verbunden());
    EXPECT_FALSE(c.Sende("x"));
    EXPECT_TRUE(p.aufUIThread);
}

TEST(TcpClient, AFailedConnectSaysWhy) {
    struct TFall {
        std::string host, port;
        int fehler;
    };
    // A port nobody listens on (the server's, once it is gone), a service name nobody knows, a
    // name that cannot be a host.
    int frei = 0;
    {
        kvtest::TcpServer s;
        frei = s.Port();
    }
    for (const TFall& f : {TFall{"127.0.0.1", std::to_string(frei), eTcpVerbindung},
                           TFall{"127.0.0.1", "keindienst", eTcpPort}, TFall{"a..b", "23", eTcpHostUnbekannt}}) {
        SCOPED_TRACE(f.host + ":" + f.port);
        TProtokoll p;
        TTcpClient c;
        // Accepted even though the attempt will fail: the reason comes through the callback,
        // exactly once. Only the empty host further down is turned away by the return value.
        ASSERT_TRUE(c.Verbinde(f.host, f.port, p.Ereignisse()));
        ASSERT_TRUE(PumpeBis([&] { return !p.verbunden.empty(); }));
        EXPECT_EQ(p.verbunden, std::vector<int>{f.fehler});
        EXPECT_FALSE(c.Verbunden());
    }
    TTcpClient c;
    EXPECT_FALSE(c.Verbinde("", "23", {}));
}

TEST(TcpClient, APausedClientDeliversNothingUntilItGoesOnAndAClosedOneNothingAtAll) {
    kvtest::TcpServer server;
    TProtokoll p;
    TTcpClient c;
    ASSERT_TRUE(c.Verbinde("127.0.0.1", std::to_string(server.Port()), p.Ereignisse()));
    ASSERT_TRUE(PumpeBis([&] { return c.Verbunden(); }));
    c.Pause();
    server.Sende("eins\r\n");
    PumpeBis([] { return false; }, 300);
    EXPECT_EQ(p.daten, "");
    c.Fortsetzen();
    ASSERT_TRUE(PumpeBis([&] { return p.daten == "eins\r\n"; }));

    // Received but not taken when it closes: nothing more arrives, not even the close.
    server.Sende("zwei\r\n");
    // Sleeps instead of pumping, because pumping would deliver the bytes that have to be still
    // waiting when the client closes. Gives up after about 500 times 5 ms, or 2.5 seconds.
    for (int i = 0; i < 500 && c.Ausstehend() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_GT(c.Ausstehend(), 0u);
    c.Schliesse();
    server.Trenne();
    PumpeBis([] { return false; }, 200);
    EXPECT_EQ(p.daten, "eins\r\n");
    // Closing from this side is not reported as a close.
    EXPECT_EQ(p.geschlossen, 0);
}

TEST(TcpClient, AServerThatAcceptsAndNeverAnswersLeavesTheUIThreadFree) {
    kvtest::TcpServer server;
    TProtokoll p;
    TTcpClient c;
    const UInt64 t0 = GetTickCount64();
    ASSERT_TRUE(c.Verbinde("127.0.0.1", std::to_string(server.Port()), p.Ereignisse()));
    // Verbinde must return without waiting for the connection.
    EXPECT_LT(GetTickCount64() - t0, 50u);
    ASSERT_TRUE(PumpeBis([&] { return c.Verbunden(); }));
    PumpeBis([] { return false; }, 200);
    EXPECT_EQ(p.daten, "");
    const UInt64 t1 = GetTickCount64();
    c.Schliesse();
    // The server is silent and still connected, so closing must not wait for data or for a close
    // from the other side.
    EXPECT_LT(GetTickCount64() - t1, 300u);
}

TEST(TelnetFilter, RefusesEveryOfferAndRequestAlsoWhenSplitAndKeepsADoubledIAC) {
    const std::string IAC = "\xFF", DO = "\xFD", WILL = "\xFB", WONT = "\xFC", DONT = "\xFE", SB = "\xFA", SE = "\xF0";
    TTelnetFilter f;
    std::string antwort;
    // DO ECHO, WILL SUPPRESS-GO-AHEAD, a sub-negotiation and IAC IAC, the WILL split after IAC.
    std::string daten = f.Filtere("login: " + IAC + DO + "\x01" + "ab" + IAC, antwort);
    // The first call ended with a lone IAC, so the same filter object has to remember it and read
    // this WILL as its continuation.
    daten += f.Filtere(WILL + "\x03" + IAC + SB + "\x18\x01" + IAC + SE + "c" + IAC + IAC + "d", antwort);
    // DONT and WONT get no reply; the expected answer below holds just the two refusals, for DO
    // and for WILL.
    daten += f.Filtere(IAC + DONT + "\x01" + IAC + WONT + "\x03" + "e", antwort);
    // The doubled IAC arrives as one 0xFF data byte. The literal is split because d and e would
    // otherwise be read as further hex digits.
    EXPECT_EQ(daten, "login: abc\xFF" "de");
    // Replies are appended across the calls: DO 1 is met with WONT 1, WILL 3 with DONT 3.
    EXPECT_EQ(antwort, IAC + WONT + "\x01" + IAC + DONT + "\x03");
}

}  // namespace
