/*
 * Checks the keyer that forms Morse itself on the RTS and DTR lines of a serial port. Text is
 * first turned into a string of elements, which is tested alone; the other tests send through a
 * mock port that stamps each line change with its time. Sending blocks the caller until the keying
 * is over but serves the main thread's queue meanwhile, so tests read the edges right after the
 * call and use a second thread to queue work into a running text. Reading the edges also empties
 * the record, which is why a bare Flanken() call comes before many sends.
 */
#include "core/settings/setups.h"
#include "devices/keyer.h"
#include "devices/keyer_ptt.h"
#include "devices/link/rs232.h"
#include "devices/link/tests/common/pty_geraet.h"
#include "platform/rtl/mainthread.h"
#include "platform/serial/serial_kanal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <thread>

namespace {

using Flanke = TMockGeraet::TFlanke;
using Uhr = std::chrono::steady_clock;

double Ms(Uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

TEST(PTTElemente, TextsBecomeElementStrings) {
    const struct {
        const char* text;
        bool direkt, betrieb;
        // Dots and dashes, with 1 closing a letter and a blank between words adding 21. A speed
        // mark stays in the string as "+ " or "*200 ", and its own blank is used up with it.
        const char* elemente;
    } faelle[] = {
        {"CQ", false, false, "-.-.1--.-1"},
        {"A B", false, false, ".-121-...1"},
        {"AR", false, true, ".-.-.1"},
        {"AR", false, false, ".-1.-.1"},
        {"ARX", false, true, ".-1.-.1-..-1"},
        {"CARD", false, true, "-.-.1.-1.-.1-..1"},
        {"-A", false, false, "-....-1.-1"},
        {"+ CQ", false, false, "+ -.-.1--.-1"},
        {"-200 CQ", false, false, "*200 -.-.1--.-1"},
        {"TU+ 5NN", false, false, "-1..-1+ .....1-.1-.1"},
        {"CQ +", false, false, "-.-.1--.-121+ "},
        {"+ -", true, false, ".-.-.121-....-1"},
        {"a(", false, false, "11"},
    };
    for (const auto& f : faelle) EXPECT_EQ(PTTElemente(f.text, f.direkt, f.betrieb), f.elemente) << f.text;
}

class SerialKeyer : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = *Setups().getGeraete();
        kv::test::ComAuf(18, geraet_.Pfad());
        ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
        k.Keyer_Typ = eKeyerPTT;
        k.Keyer_PTT_RS232.Port = 18;
        k.Keyer_PTT_RS232.Baud = u"9600";
        k.Keyer_PTT_BPMSpeed = 100;
        k.Keyer_PTT_Line = 0;
        k.Betriebszeichen = false;
    }
    void TearDown() override {
        KeyerSS().close(false);
        // Closing the facade leaves a borrowed port open, so the keyer object and entry 1 are
        // closed here on their own, before the settings go back.
        oKeyerPTTSS->close(false);
        if (RS232Objekte[1]->bolOpenRs232) RS232Objekte[1]->CloseRs232();
        Setups().setGeraete(alt_);
    }
    // The key line's down and up times (ms after the PTT went on) and when PTT went off.
    struct TTakt {
        std::vector<std::pair<double, double>> key;  // down, length
        double pttAus = -1;
    };
    // Pairs each off edge with the last on edge of the same line. Times count from the PTT's on
    // edge, so the record must contain one; pttAus stays -1 if the PTT never dropped. It expects a
    // key that is down when its line is on, which does not hold for line setting 2.
    TTakt Lies(bool pttRts = true) {
        TTakt t;
        Uhr::time_point pttAn{}, unten{};
        for (const Flanke& f : geraet_.Flanken()) {
            const bool istPtt = f.rts == pttRts;
            if (istPtt && f.an) pttAn = f.zeit;
            else if (istPtt) t.pttAus = Ms(f.zeit - pttAn);
            else if (f.an) unten = f.zeit;
            else t.key.push_back({Ms(unten - pttAn), Ms(f.zeit - unten)});
        }
        return t;
    }
    TMockGeraet geraet_{"ptt_keyer"};
    ToSetupGeraete alt_;
};

TEST_F(SerialKeyer, CQKeysTheStandardTiming) {
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    geraet_.Flanken();
    KeyerSS().Sende("CQ", false);
    const TTakt t = Lies();
    // C: dash dot dash dot, Q: dash dash dot dash; one unit is 60 ms.
    const double laenge[] = {180, 60, 180, 60, 180, 180, 60, 180};
    // Each start is the one before plus its element and a gap of 60 ms, or 180 ms between letters:
    // C's last dot starts at 650, so Q starts at 650 + 60 + 180 = 890. The first 50 ms are the
    // lead of the PTT.
    const double start[] = {50, 290, 410, 650, 890, 1130, 1370, 1490};
    ASSERT_EQ(t.key.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_NEAR(t.key[i].first, start[i], 6) << i;
        EXPECT_NEAR(t.key[i].second, laenge[i], 3) << i;
    }
    // The last element, its gap and the letter's end: 60 + 120 ms, then PTT drops 50 ms later.
    EXPECT_NEAR(t.pttAus, 1490 + 180 + 180 + 50, 8);
}

TEST_F(SerialKeyer, SpeedTokensChangeTheUnitOfTheirWord) {
    const struct {
        const char* text;
        // The unit is 6000 / letters per minute, from a base of 100: a bare + gives 125 and 48 ms,
        // +10 gives 110 and 54.55 ms. +400 is held at 300 (20 ms) and -90 at 20 (300 ms), while
        // -200 leaves the base speed.
        double einheit;  // ms
    } faelle[] = {{"+ CQ", 48}, {"+10 CQ", 54.55}, {"-200 CQ", 60}, {"+400 CQ", 20}, {"-90 E", 300}};
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    for (const auto& f : faelle) {
        geraet_.Flanken();
        oKeyerPTTSS->SendCW(f.text, false);
        const TTakt t = Lies();
        ASSERT_FALSE(t.key.empty()) << f.text;
        // E begins with a dot, one unit; C begins with a dash, three units.
        const double u = f.text[strlen(f.text) - 1] == 'E' ? t.key[0].second : t.key[0].second / 3;
        EXPECT_NEAR(u, f.einheit, 1.5) << f.text;
    }
}

TEST_F(SerialKeyer, StopEndsAfterTheLetterAndTheWindowAnswersMeanwhile) {
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    geraet_.Flanken();
    std::atomic<double> antwort{-1};
    std::thread t([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(120));  // inside C's first dash
        const auto gefragt = Uhr::now();
        // Queued rather than called, so that Stop runs on the main thread, in the middle of the
        // send it ends. The time until it runs shows how long the keying keeps the window waiting:
        // under 25 ms, though a dash lasts 180.
        QueueOnMainThread([&, gefragt] {
            antwort = Ms(Uhr::now() - gefragt);
            KeyerSS().Stop();
        });
    });
    const auto start = Uhr::now();
    KeyerSS().Sende("CQ CQ", false);
    t.join();
    // One CQ alone takes 1900 ms, so the limit holds only if the rest is dropped. C with its
    // letter gap and the PTT's tail ends at about 940.
    EXPECT_LT(Ms(Uhr::now() - start), 1200);
    EXPECT_GE(antwort.load(), 0);
    EXPECT_LT(antwort.load(), 25);
    const TTakt takt = Lies();
    ASSERT_EQ(takt.key.size(), 4u);  // C only
    EXPECT_NEAR(takt.pttAus, 650 + 60 + 180 + 50, 8);
    EXPECT_FALSE(geraet_.RTS());
    EXPECT_FALSE(geraet_.DTR());
}

TEST_F(SerialKeyer, LineTwoRaisesDTROnOpenAndSwapsTheLinesForPTT) {
    Setups().getGeraete()->Keyer.Keyer_PTT_Line = 2;
    geraet_.Flanken();
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    EXPECT_TRUE(geraet_.DTR());
    geraet_.Flanken();
    KeyerSS().Sende("E", false);
    const std::vector<Flanke> f = geraet_.Flanken();
    // Guards the fixed indices below; the PTT's release is read from the end of the list.
    ASSERT_GE(f.size(), 4u);
    // PTT on: RTS set, then DTR cleared; the key is RTS low; PTT off: RTS cleared, DTR set.
    EXPECT_TRUE(f[0].rts && f[0].an);
    EXPECT_TRUE(!f[1].rts && !f[1].an);
    EXPECT_TRUE(f[2].rts && !f[2].an);
    EXPECT_TRUE(f[3].rts && f[3].an);
    EXPECT_TRUE(f[f.size() - 2].rts && !f[f.size() - 2].an);
    EXPECT_TRUE(!f.back().rts && f.back().an);
}

TEST_F(SerialKeyer, OnTheCATsPortTheKeyerBorrowsItsEntryAndLeavesItOpen) {
    // Entry 1 holds port 18 before the keyer opens. The keyer then works on that entry instead of
    // its own, number 6, and its close must not take the port from the entry's owner.
    ASSERT_TRUE(RS232Objekte[1]->OpenRs232(false, 2, 0, 18, 9600, false, true, 0, 0, 0, 0, 0, 0).empty());
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    EXPECT_EQ(oKeyerPTTSS->rs232nr, 1);
    EXPECT_FALSE(RS232Objekte[6]->bolOpenRs232);
    geraet_.Flanken();
    KeyerSS().Sende("E", false);
    EXPECT_EQ(Lies().key.size(), 1u);
    KeyerSS().close(false);
    EXPECT_TRUE(RS232Objekte[1]->bolOpenRs232);
    EXPECT_TRUE(oKeyerPTTSS->isOpen());
}

TEST_F(SerialKeyer, ASecondSendWhileOneRunsIsRefused) {
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    geraet_.Flanken();
    std::thread t([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(60));
        // Runs while E is still being sent, which takes 340 ms with the PTT's lead and tail. The
        // call is dropped, not kept for later: four dashes more would show in the count.
        QueueOnMainThread([] { oKeyerPTTSS->SendCW("TTTT", false); });
    });
    oKeyerPTTSS->SendCW("E", false);
    t.join();
    // Lets anything still queued run before the edges are counted.
    kv::test::Pumpe(50);
    EXPECT_EQ(Lies().key.size(), 1u);
}

TEST_F(SerialKeyer, TheCarrierKeysUntilSwitchedOffAndClosingDropsItFirst) {
    KeyerSS().Dauerstrich(true);  // a closed keyer opens for it
    ASSERT_TRUE(KeyerSS().isOpen());
    EXPECT_TRUE(KeyerSS().KannDauerstrich());
    EXPECT_TRUE(geraet_.RTS());
    EXPECT_TRUE(geraet_.DTR());
    KeyerSS().Dauerstrich(false);
    EXPECT_FALSE(geraet_.DTR());
    EXPECT_FALSE(geraet_.RTS());
    KeyerSS().Dauerstrich(true);
    geraet_.Flanken();
    // Closed with the carrier still on, so the close itself has to release both lines, key first.
    KeyerSS().close(false);
    const std::vector<Flanke> f = geraet_.Flanken();
    ASSERT_GE(f.size(), 2u);
    EXPECT_TRUE(!f[0].rts && !f[0].an);  // key up, then PTT off
    EXPECT_TRUE(f[1].rts && !f[1].an);
    EXPECT_FALSE(oKeyerPTTSS->isOpen());
}

}  // namespace
