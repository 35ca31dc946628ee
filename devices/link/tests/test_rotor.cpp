// The rotor: commands and replies of the four controller types, and the rotor on a
// pseudo-terminal with the test's own controllers.
#include "core/settings/setups.h"
#include "devices/link/rotor.h"
#include "devices/link/tests/common/rotor_steuerung.h"
#include "foundation/dictionary.h"
#include "platform/vcl/extctrls.h"

#include <gtest/gtest.h>

#include <atomic>

using kv::test::TPtyGeraet;
using kv::test::TRotorArt;
using kv::test::TRotorSteuerung;
using kv::test::TRotorVerhalten;

namespace {

const AnsiString kGS = "Yaesu GS232B";

// RotorZiffern returns false when nothing may be sent, and the command builders take the three
// digits it delivers.
TEST(RotorBefehle, ADirectionBecomesThreeDigitsOfItsNumber) {
    struct Fall {
        const char16_t* richtung;
        const char16_t* pfad;
        const char* ddd;  // nullptr: nothing is sent
    };
    // The long path is the opposite direction: 359 becomes 179, and 180 becomes 360 rather than 0.
    // Blanks around the number are ignored, 45.5 rounds up to 046, and 450 stays as it is instead
    // of wrapping to 90. 1000 does not fit three digits and is refused. The path name compares
    // exactly, so "long" leaves 10 unchanged.
    const Fall faelle[] = {
        {u"45", u"", "045"},      {u"7", u"", "007"},        {u"359", u"Long", "179"}, {u"180", u"Long", "360"},
        {u" 90 ", u"", "090"},    {u"45.5", u"", "046"},     {u"450", u"", "450"},     {u"4x", u"", nullptr},
        {u"", u"", nullptr},      {u"1000", u"", nullptr},   {u"10", u"long", "010"},
    };
    for (const Fall& f : faelle) {
        AnsiString ddd;
        EXPECT_EQ(RotorZiffern(f.richtung, f.pfad, ddd), f.ddd != nullptr) << StringToUtf8(f.richtung);
        if (f.ddd) EXPECT_EQ(ddd, f.ddd) << StringToUtf8(f.richtung);
    }
    EXPECT_EQ(RotorDrehBefehle(kGS, "045"), std::vector<AnsiString>{"M045\r"});
    // This type needs two commands: the first carries the direction, the second follows without
    // one.
    EXPECT_EQ(RotorDrehBefehle("Hygain DCU-1", "045"), (std::vector<AnsiString>{"AP1045;", "AM1;"}));
    // The literal is split because A is a hex digit: written in one piece, the escape would
    // swallow it and the first byte would no longer be 02.
    EXPECT_EQ(RotorDrehBefehle("CBOX 2003", "090"), std::vector<AnsiString>{"\x02" "AG090\r"});
    EXPECT_TRUE(RotorDrehBefehle("-", "090").empty());
    EXPECT_TRUE(RotorDrehBefehle("yaesu GS232B", "090").empty()) << "type names compare exactly";
    EXPECT_EQ(RotorAbfrageBefehl("Hygain DCU-3"), "AI1;");
    EXPECT_EQ(RotorStopBefehl("CBOX 2003"), "\x02" "AG977\r");
    EXPECT_EQ(RotorAbfrageBefehl("-"), "");
}

TEST(RotorBefehle, TheRepliesOfEachTypeGiveTheirDirection) {
    struct Fall {
        AnsiString typ, puffer, text;
    };
    // A reply counts when it is complete: "AZ=271" lacks its carriage return and "+012" lacks a
    // digit, so both read as empty. With both forms in the buffer the later "+0123" is taken. The
    // DCU-1 and the DCU-3 place the semicolon on opposite sides, and ";045" loses its leading zero
    // while "045;" keeps it.
    const Fall faelle[] = {
        {kGS, "+0123", "123"},
        {kGS, "AZ=271\r", "271"},
        {kGS, "AZ=271\r+0123", "123"},
        {kGS, "AZ=271", ""},
        {kGS, "+012", ""},
        {"Hygain DCU-1", ";045", "45"},
        {"Hygain DCU-3", "045;", "045"},
        {"CBOX 2003", "\x02" "A,?,123,1\r", "123"},
        {"CBOX 2003", "\x02" "A,?,123,1", ""},
        {"-", "+0123", ""},
    };
    for (const Fall& f : faelle) EXPECT_EQ(RotorRichtungAus(f.typ, f.puffer), f.text) << f.typ << " " << f.puffer;
}

// The rotor object is global, so a test calls Typ before it opens: that sets port and type and
// clears the direction left by the test before.
class RotorTest : public ::testing::Test {
protected:
    void Typ(const String& typ) {
        ToSetupGeraeteRotor& r = Setups().getGeraete()->Rotor;
        // The selection is 0 while port and type go into EinRotor[1], the entry that the open then
        // uses.
        r.Rotor_Nr = 0;
        r.Rotor_Timer = 1;
        r.Rotor_Intervall = 200;
        r.EinRotor[1].RS232.Port = 4;
        r.EinRotor[1].RS232.Baud = u"9600";
        r.EinRotor[1].Typ = typ;
        kv::test::ComAuf(4, pty.Pfad());
        // Without this reset a direction from an earlier test could pass for one read from the
        // controller.
        Rotor().strRichtungRotor_.clear();
        Rotor().aktrichtung = 0;
    }
    void TearDown() override { Rotor().close(nullptr, false); }
    TRotorSS& Rotor() { return *oRotorSS; }
    TPtyGeraet pty;
};

// The controller starts at 10, so b[0] is the query of the open. The turn to 45 then adds the move
// command M045 and a new query C, whose reply brings the direction back.
TEST_F(RotorTest, AGS232BTurnsToTheDirectionSentAndReportsItBack) {
    Typ(u"Yaesu GS232B");
    TRotorSteuerung s(pty, TRotorArt::GS232B, TRotorVerhalten::Antwortet, 10);
    TTimer timer;
    ASSERT_TRUE(Rotor().open(&timer, true)) << StringToUtf8(Rotor().Hinweis);
    EXPECT_TRUE(timer.Enabled());
    EXPECT_EQ(timer.Interval(), 1000u);
    EXPECT_EQ(Rotor().strRichtungRotor(), u"10") << "the first exchange reads the direction";
    Rotor().SendeRichtung(u"45");
    ASSERT_TRUE(kv::test::PumpeBis([&] { return Rotor().strRichtungRotor() == u"45"; }));
    auto b = s.Befehle();
    ASSERT_GE(b.size(), 3u);
    EXPECT_EQ(b[1].text, "M045\r");
    EXPECT_EQ(b[2].text, "C\r");
    Rotor().Minus();
    ASSERT_TRUE(kv::test::PumpeBis([&] { return Rotor().aktrichtung == 44; }));
    // The steps wrap at the ends of the circle: Plus takes 359 to 0 and Minus takes 0 to 359.
    Rotor().aktrichtung = 359;
    Rotor().Plus();
    // Both sides are checked: the controller must have received the turn and the rotor must show
    // the same direction.
    ASSERT_TRUE(kv::test::PumpeBis([&] { return s.Richtung() == 0 && Rotor().aktrichtung == 0; }));
    Rotor().aktrichtung = 0;
    Rotor().Minus();
    ASSERT_TRUE(kv::test::PumpeBis([&] { return Rotor().aktrichtung == 359; }));
    Rotor().SendeRichtung(u"4x");
    Rotor().StopRotor();
    // The list is tested for empty first, because back() on an empty vector is undefined.
    ASSERT_TRUE(kv::test::PumpeBis([&] { return !s.Befehle().empty() && s.Befehle().back().text == "S\r"; }));
    // The command before the stop is still the query of the last turn, so the refused text left no
    // trace in between.
    EXPECT_EQ(s.Befehle()[s.Befehle().size() - 2].text, "C\r") << "the typed 4x sent nothing";
}

TEST_F(RotorTest, ADcu1GetsItsSecondCommandAndTheQuery600msApart) {
    Typ(u"Hygain DCU-1");
    TRotorSteuerung s(pty, TRotorArt::DCU1);
    ASSERT_TRUE(Rotor().open(nullptr, true));
    Rotor().SendeRichtung(u"45");
    ASSERT_TRUE(kv::test::PumpeBis([&] { return Rotor().strRichtungRotor() == u"45"; }));
    const auto b = s.Befehle();
    // Exactly four: the query of the open, the two commands of the turn and the query after it.
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(b[1].text, "AP1045;");
    EXPECT_EQ(b[2].text, "AM1;");
    EXPECT_EQ(b[3].text, "AI1;");
    // The gaps before b[2] and b[3] are measured; the one before b[1] depends on when the test
    // sends. The bounds leave some play around 600 ms.
    for (int i : {2, 3}) {
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(b[i].wann - b[i - 1].wann).count();
        EXPECT_GE(ms, 580);
        EXPECT_LT(ms, 900);
    }
}

TEST_F(RotorTest, TheDcu3AndTheCboxReadTheirOwnReplies) {
    for (auto [typ, art] : {std::pair{u"Hygain DCU-3", TRotorArt::DCU3}, std::pair{u"CBOX 2003", TRotorArt::CBOX}}) {
        Typ(typ);
        TRotorSteuerung s(pty, art, TRotorVerhalten::Antwortet, 123);
        ASSERT_TRUE(Rotor().open(nullptr, true)) << StringToUtf8(typ);
        // Typ has set the direction to 0, so 123 can only come from the exchange during the open.
        EXPECT_EQ(Rotor().aktrichtung, 123);
        Rotor().SendeRichtung(u"90");
        ASSERT_TRUE(kv::test::PumpeBis([&] { return Rotor().aktrichtung == 90; })) << StringToUtf8(typ);
        // The port is closed before this controller goes away and the next one starts on the same
        // pseudo-terminal.
        Rotor().close(nullptr, false);
    }
}

TEST_F(RotorTest, AControllerThatReportsOnItsOwnKeepsTheBufferBounded) {
    Typ(u"Yaesu GS232B");
    TRotorSteuerung s(pty, TRotorArt::GS232B, TRotorVerhalten::Antwortet, 7);
    ASSERT_TRUE(Rotor().open(nullptr, true));
    // The block grows in steps of 7 bytes and ends at 504, so 40 blocks make 20160 bytes.
    std::string stueck;
    while (stueck.size() < 500) stueck += "+0270\r\n";
    for (int i = 0; i < 40; ++i) {  // 20 KB, taken by the UI thread as it comes
        pty.Sende(stueck);
        kv::test::Pumpe(5);
    }
    kv::test::Pumpe(300);
    EXPECT_LE(RS232Objekte[4]->strRs232Rx.size(), TRotorSS::kMaxPuffer);
    // The unasked reports also update the direction, from 7 at the open to 270.
    EXPECT_EQ(Rotor().aktrichtung, 270);
}

TEST_F(RotorTest, ATypeWithoutCommandsOpensWithoutWaitingAndSendsNothing) {
    Typ(u"-");
    TRotorSteuerung s(pty, TRotorArt::GS232B);
    const auto t = std::chrono::steady_clock::now();
    ASSERT_TRUE(Rotor().open(nullptr, true));
    // With no query for this type there is no reply to wait for, so the open returns quickly
    // although the controller has sent nothing.
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count(), 500);
    Rotor().SendeRichtung(u"45");
    Rotor().StopRotor();
    // Time for a command to reach the controller, so that the empty list means something.
    kv::test::Pumpe(100);
    EXPECT_TRUE(s.Befehle().empty());
}

TEST_F(RotorTest, ASilentRotorIsSwitchedOffAndOneThatStopsMidReplyLeavesTheLoopRunning) {
    Typ(u"Yaesu GS232B");
    {
        TRotorSteuerung s(pty, TRotorArt::GS232B, TRotorVerhalten::Stumm);
        TTimer timer;
        EXPECT_FALSE(Rotor().open(&timer, true));
        EXPECT_EQ(Rotor().Hinweis, Uebersetze(u"Rotor deaktiviert. Keine Verbindung."));
        EXPECT_FALSE(Rotor().isOpen());
        EXPECT_FALSE(timer.Enabled());
    }
    // The silent controller ended with its block, so this one has the pseudo-terminal to itself.
    // It breaks off in the middle of a reply, and the bytes that do arrive are enough for the
    // open.
    TRotorSteuerung s(pty, TRotorArt::GS232B, TRotorVerhalten::Abbruch);
    EXPECT_TRUE(Rotor().open(nullptr, true)) << "the half reply still arrives";
    // While the send waits, calls queued for the UI thread keep running.
    std::atomic<bool> ende{false};
    std::atomic<long long> groesste{0};
    // The thread keeps asking the UI thread to run an empty call and records the longest round
    // trip. That is how long the UI thread left queued calls waiting.
    std::thread ticker([&] {
        while (!ende) {
            const auto t = std::chrono::steady_clock::now();
            RunOnMainThreadAndWait([] {});
            const auto ms =
                std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
            // This thread is the sole writer, so the separate compare and store cannot lose a
            // larger value.
            if (ms > groesste) groesste = ms;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    });
    Rotor().SendeRichtung(u"45");
    ende = true;
    // The ticker may still be waiting for its last call. Without this pump the UI thread would
    // block in join while the ticker waits for the UI thread, and neither would go on.
    kv::test::PumpeBis([&] { return false; }, 50);
    ticker.join();
    EXPECT_LT(groesste.load(), 50);
    EXPECT_EQ(Rotor().strRichtungRotor(), u"") << "a half reply reads nothing";
}

}  // namespace
