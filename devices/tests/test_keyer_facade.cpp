/*
 * Checks how a key's text is expanded and which text the keyer facade sends for a key press. The
 * expansion is tested as a plain function, row by row; the facade runs on a simulated WinKeyer
 * that records the bytes it gets. The setup lies in process-wide settings, so the fixture saves
 * them, writes its own keyer entry, opens the keyer and drops the opening's bytes before a test
 * compares anything.
 */
#include "core/settings/setups.h"
#include "devices/keyer.h"
#include "devices/keyer_winkey.h"
#include "devices/tests/common/keyer_geraete.h"

#include <gtest/gtest.h>

namespace {

TEST(KeyerErsetze, PlaceholdersAndTheirSwitches) {
    struct TFall {
        const char* text;
        const char* oSlash;
        const char* mSlash;
        const char* rst;
        const char* fname;
        bool nullNeun, nullNeun2, slash, slash2;
        const char* cq;
        const char* erwartet;
    };
    // Placeholder names match in either case. With nullNeun 599 becomes 5NN; with nullNeun2 0905
    // becomes TNT5, while B01, a group with a letter, keeps its zero. slash picks the form of the
    // number with the slash; slash2 adds one after each report unless it already holds one, as
    // 59/9 does. The first name ends at the hyphen, and #CQ gives TEST when the cq argument is
    // empty.
    const TFall faelle[] = {
        {"#rsts", "", "", "599", "", true, false, false, false, "", "5NN"},
        {"#ctrlnr", "001 0905", "001/0905", "599", "", false, true, false, false, "", "TT1 TNT5"},
        {"#CTRLNR", "001 B01", "001/B01", "599", "", false, true, false, false, "", "TT1 B01"},
        {"#CTRLNR", "001 B01", "001/B01", "599", "", false, true, true, false, "", "TT1/B01"},
        {"#RSTS #RSTS", "", "", "599", "", false, false, false, true, "", "599/ 599/"},
        {"#RSTS", "", "", "59/9", "", false, false, false, true, "", "59/9"},
        {"TU #FNAME", "", "", "", "Hans-Peter Meier", false, false, false, false, "", "TU Hans"},
        {"#CQ DE #ECALL", "", "", "", "", false, false, false, false, "", "TEST DE DK0XY"},
        {"#CQ", "", "", "", "", false, false, false, false, "CQWW", "CQWW"},
        // BK stays a word of its own; other '#' signs go.
        {"OK ?  BK #X", "", "", "", "", false, false, false, false, "", "OK ?  BK X"},
    };
    for (const TFall& f : faelle) {
        TLEKeyerZeile z;
        z.RSTs_oSlash = f.oSlash;
        z.RSTs_mSlash = f.mSlash;
        z.RSTNr = f.rst;
        z.FName = f.fname;
        z.ECall = "DK0XY";
        ToSetupGeraeteKeyer k;
        k.NullNeun = f.nullNeun;
        k.NullNeun2 = f.nullNeun2;
        k.Slash = f.slash;
        k.Slash2 = f.slash2;
        EXPECT_EQ(KeyerErsetze(f.text, z, k, f.cq), f.erwartet) << f.text;
    }
}

// The facade on a WinKeyer of the test's own: which stored text goes out, and when none.
class KeyerFacade : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = *Setups().getGeraete();
        kv::test::ComAuf(19, g_.Pfad());
        ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
        k = ToSetupGeraeteKeyer{};
        k.Keyer_Typ = eKeyerWinKey;
        k.Keyer_Winkey_RS232.Port = 19;
        k.Keyer_WinKey_BPMSpeed = 100;
        k.Texte1 = u"CQ TEST;;TU;;;";
        k.autoATaste1 = 3;
        k.autoETaste1 = 0;
        ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
        // All seven bytes of the opening must be in before they are dropped; a late one would turn
        // up in the first text a test reads.
        ASSERT_TRUE(g_.WarteAuf(7));
        g_.Leere();
    }
    void TearDown() override {
        KeyerSS().close(false);
        Setups().setGeraete(alt_);
    }
    std::string Zeile(Integer taste) {
        TLEKeyerZeile z;
        z.Taste = taste;
        z.Schema = 1;
        KeyerSS().SendeZeile(z);
        // A fixed wait, since a key that sends nothing gives no byte to wait for.
        kv::test::Pumpe(60);
        const std::string s = g_.Text();
        g_.Leere();
        return s;
    }
    kv::test::TSchreibGeraet g_{kv::test::TSchreibGeraet::Art::Antwortet};
    ToSetupGeraete alt_;
};

// Key 0 asks for the automatic answer, -1 for the end text. Key 0 goes through autoATaste1 = 3 to
// the third field of Texte1, "TU"; autoETaste1 = 0 names no field, so -1 stays silent even when
// switched on.
TEST_F(KeyerFacade, TheAutomaticTextsFollowTheirSwitches) {
    ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
    EXPECT_EQ(Zeile(0), "");  // answer text switched off
    EXPECT_EQ(Zeile(-1), "");
    k.Antwortauto = true;
    k.Endeauto = true;
    EXPECT_EQ(Zeile(0), "TU");
    EXPECT_EQ(Zeile(-1), "");  // no end key chosen
    EXPECT_EQ(Zeile(1), "CQ TEST");
    EXPECT_EQ(Zeile(2), "");  // empty, without an input line
}

TEST_F(KeyerFacade, ARememberedLineReplacesTheStoredText) {
    ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
    k.Merken1[1] = true;
    k.TempTexte1[1] = u"QRL?";
    EXPECT_EQ(Zeile(1), "QRL?");
    // The flag alone decides: TempTexte1 still holds "QRL?" here.
    k.Merken1[1] = false;
    EXPECT_EQ(Zeile(1), "CQ TEST");
}

TEST_F(KeyerFacade, TextsAreKeyedInUpperCaseWithTheSlashedZeroAsZero) {
    // The literal is split because a hex escape takes in every hex digit after it, and "e" is one.
    KeyerSS().Sende("cq \xD8" "e", false);
    ASSERT_TRUE(g_.WarteAuf(5));
    EXPECT_EQ(g_.Text(), "CQ 0E");
}

TEST_F(KeyerFacade, AClosedKeyerSendsNothingAndStopsAtOnce) {
    KeyerSS().close(false);
    EXPECT_FALSE(KeyerSS().isOpen());
    KeyerSS().Sende("TEST", false);
    EXPECT_FALSE(KeyerSS().Sending());
    kv::test::Pumpe(50);
    // The length is given because the first byte is zero and would end a plain C string.
    EXPECT_EQ(g_.Text(), std::string("\x00\x03", 2));  // host close only
}

}  // namespace
