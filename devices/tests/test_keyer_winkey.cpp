/*
 * Checks the bytes that reach a WinKeyer, from its opening to expanded texts, and how the facade
 * behaves on top of it. A simulated device on port 17 records each byte with its time and can
 * answer, stay silent or send status bytes without pause. Bytes arrive some time after a call, so
 * tests wait for a count, compare, and empty the record before the next step. The expected strings
 * mix characters with control bytes that set the speed, merge letters or stop the keyer.
 */
#include "cluster/cluster_link.h"
#include "core/settings/setups.h"
#include "devices/keyer.h"
#include "devices/keyer_winkey.h"
#include "devices/link/rs232.h"
#include "devices/tests/common/keyer_geraete.h"
#include "foundation/dictionary.h"

#include <gtest/gtest.h>

namespace {

using kv::test::TSchreibGeraet;
using Art = TSchreibGeraet::Art;

// Builds the string byte by byte, so zero bytes stay in it; a C string literal would end at the
// first one.
std::string H(std::initializer_list<int> b) {
    std::string s;
    for (int c : b) s += static_cast<char>(c);
    return s;
}

class WinKeyer : public ::testing::Test {
protected:
    void SetUp() override { alt_ = *Setups().getGeraete(); }
    void TearDown() override {
        KeyerSS().close(false);
        Setups().setGeraete(alt_);
    }
    // Opens the facade on a WinKeyer of kind `art` at `bpm`.
    bool Oeffne(TSchreibGeraet& g, Integer bpm, String* zustand = nullptr) {
        kv::test::ComAuf(17, g.Pfad());
        ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
        k.Keyer_Typ = eKeyerWinKey;
        k.Keyer_Winkey_RS232.Port = 17;
        k.Keyer_Winkey_RS232.Baud = u"1200";
        k.Keyer_WinKey_BPMSpeed = bpm;
        // With `zustand` the keyer object is opened directly, as its status message is wanted;
        // otherwise the facade opens it.
        if (zustand) return oKeyerWinkeySS->open(*zustand);
        return KeyerSS().OpenArt(eKeyerNone, 2, {});
    }
    ToSetupGeraete alt_;
};

TEST_F(WinKeyer, OpenWakesTheKeyerOpensTheHostAndSetsTheSpeed) {
    TSchreibGeraet g(Art::Antwortet);
    String zustand;
    ASSERT_TRUE(Oeffne(g, 100, &zustand));
    EXPECT_EQ(zustand, Uebersetze(u"KeyerWinKey aktiviert."));
    ASSERT_TRUE(g.WarteAuf(7));
    const auto b = g.Bytes();
    // Three wake bytes, 00 02 to open the host mode, then 02 with the speed. The keyer counts
    // words per minute, five letters each: 100 / 5 = 20.
    ASSERT_EQ(g.Text(), H({0x13, 0x13, 0x13, 0x00, 0x02, 0x02, 20}));
    using std::chrono::milliseconds;
    // The keyer gets a pause of about 200 ms after the wake bytes and again after the host open,
    // before the next command.
    EXPECT_GE(b[3].zeit - b[2].zeit, milliseconds(190));
    EXPECT_GE(b[5].zeit - b[4].zeit, milliseconds(190));
    EXPECT_EQ(oKeyerWinkeySS->GetCWSpeed(), 100);
    oKeyerWinkeySS->close(false);
    ASSERT_TRUE(g.WarteAuf(9));
    // The first seven bytes belong to the opening.
    EXPECT_EQ(g.Text().substr(7), H({0x00, 0x03}));
    EXPECT_FALSE(oKeyerWinkeySS->isOpen());
}

TEST_F(WinKeyer, TextsGoOutAsCharactersMergedSignsAndBufferedSpeedChanges) {
    const struct {
        Integer bpm;
        std::string text;
        std::string bytes;
    } faelle[] = {
        {100, "+10 5NN TU", H({0x1C, 0x16}) + "5NN " + H({0x1E}) + "TU"},
        {290, "+25 TU", H({0x1C, 0x3C}) + "TU" + H({0x1E})},
        {30, "-25 TU", H({0x1C, 0x04}) + "TU" + H({0x1E})},
        {100, "TEST + 5NN TU", "TEST " + H({0x1C, 0x19}) + "5NN " + H({0x1E}) + "TU"},
        {100, "a=b*c", "A" + H({0x1B, 'B', 'T'}) + "B" + H({0x1B, 'B', 'T'}) + "C"},
        {100, "CQ (AR) <", "CQ " + H({0x1B, 'K', 'N'}) + "AR" + H({0x1B, 'K', 'K'}) + " " + H({0x1B, 'A', 'R'})},
        // Control bytes are the keyer's commands: a text never carries them.
        {100, H({'A', 0x0A, 0x00, 0x02, 'B', 0x7F}), "AB"},
    };
    TSchreibGeraet g(Art::Antwortet);
    ASSERT_TRUE(Oeffne(g, 100));
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.text);
        oKeyerWinkeySS->SetCWSpeed(f.bpm);
        // Setting the speed sends two bytes of its own; they must be in before the record is
        // emptied, or they would precede the text.
        ASSERT_TRUE(g.WarteAuf(2));
        g.Leere();
        oKeyerWinkeySS->SendCW(f.text, false);
        ASSERT_TRUE(g.WarteAuf(f.bytes.size()));
        // Gives surplus bytes time to arrive, so that the comparison would see them.
        kv::test::Pumpe(30);
        EXPECT_EQ(g.Text(), f.bytes);
        g.Leere();
    }
    oKeyerWinkeySS->StopCW();
    ASSERT_TRUE(g.WarteAuf(1));
    // 0A empties the keyer's buffer at once, one reason why a text must not carry it through.
    EXPECT_EQ(g.Text(), H({0x0A}));
}

TEST_F(WinKeyer, WithoutAPortNothingOpensAndNothingIsSaid) {
    // Port 0 means that none is chosen. Opening fails without a message, unlike the timeout of a
    // port that is set.
    Setups().getGeraete()->Keyer.Keyer_Winkey_RS232.Port = 0;
    String zustand;
    EXPECT_FALSE(oKeyerWinkeySS->open(zustand));
    EXPECT_TRUE(zustand.empty());
    EXPECT_FALSE(oKeyerWinkeySS->isOpen());
}

TEST_F(WinKeyer, AKeyerThatNeverAnswersIsReportedAfterASecond) {
    TSchreibGeraet g(Art::Stumm);
    String zustand;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(Oeffne(g, 100, &zustand));
    // A loose upper limit: the wait for an answer must end by itself.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    EXPECT_EQ(zustand, Uebersetze(u"KeyerWinkey deaktiviert. Keine Verbindung. (Timeout)"));
    EXPECT_FALSE(oKeyerWinkeySS->isOpen());
}

TEST_F(WinKeyer, AKeyerSendingStatusBytesAllTheTimeNeverHoldsTheSender) {
    TSchreibGeraet g(Art::Plappert);
    ASSERT_TRUE(Oeffne(g, 100));
    ASSERT_TRUE(g.WarteAuf(7));
    g.Leere();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) KeyerSS().Sende("CQ TEST", false);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
    // Five texts of 7 characters. The steady input must neither delay the sender nor lose or
    // reorder a byte.
    ASSERT_TRUE(g.WarteAuf(35));
    EXPECT_EQ(g.Text(), "CQ TESTCQ TESTCQ TESTCQ TESTCQ TEST");
}

// The facade on a WinKeyer: its speed rules, the send bracket and the expansion of a stored text.
TEST_F(WinKeyer, FacadeSpeedRules) {
    TSchreibGeraet g(Art::Antwortet);
    ASSERT_TRUE(Oeffne(g, 100));
    const struct {
        Integer setze;
        Integer erwartet;
    } faelle[] = {{0, 100}, {700, 500}, {3, 20}, {120, 120}};
    for (const auto& f : faelle) {
        KeyerSS().SetSpeed(f.setze);
        EXPECT_EQ(KeyerSS().GetSpeed(), f.erwartet) << f.setze;
    }
    KeyerSS().SetSpeed(22);
    // One step is 5 letters per minute: 22 - 5 would be 17, so it stops at 20. Upwards, 100
    // becomes 105, sent as 105 / 5 = 21.
    KeyerSS().ChangeSpeedPgUpDown(false);
    EXPECT_EQ(KeyerSS().GetSpeed(), 20);
    KeyerSS().SetSpeed(100);
    KeyerSS().ChangeSpeedProzent_(25);
    EXPECT_EQ(KeyerSS().GetSpeed(), 125);
    // The step is added, not taken as a share: 125 less 25 percent would be 93.75, not 100.
    KeyerSS().ChangeSpeedProzent_(-25);
    EXPECT_EQ(KeyerSS().GetSpeed(), 100);
    g.Leere();
    KeyerSS().ChangeSpeedPgUpDown(true);
    ASSERT_TRUE(g.WarteAuf(2));
    EXPECT_EQ(g.Text(), H({0x02, 21}));
}

TEST_F(WinKeyer, TheSendBracketPausesTheClusterAndRestoresIt) {
    TSchreibGeraet g(Art::Antwortet);
    ASSERT_TRUE(Oeffne(g, 100));
    // Both earlier states are tried, because the end of the bracket must bring back the state it
    // found and not simply release the cluster.
    for (bool vorher : {false, true}) {
        Clusterss().anhalten(vorher);
        bool waehrend = !vorher;
        KeyerSS().SendenStart();
        waehrend = Clusterss().angehalten;
        EXPECT_TRUE(KeyerSS().Sending());
        KeyerSS().SendenBeendet();
        EXPECT_TRUE(waehrend);
        EXPECT_EQ(Clusterss().angehalten, vorher);
        EXPECT_FALSE(KeyerSS().Sending());
    }
    Clusterss().anhalten(false);
}

TEST_F(WinKeyer, SetTwoF2GoesOutExpandedWithEachSeparatorAsBT) {
    TSchreibGeraet g(Art::Antwortet);
    ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
    k.Texte2 = u"CQ CQ DE #ECALL CQ DE #ECALL #ECALL AR K;#FCALL DE #ECALL * GD DR OP * UR RST IS #RSTS * MY NAME IS "
               u"#ENAME * QTH IS #EQTH * OK ?  BK;;";
    k.Frei2[2] = false;
    // With the flag off the stored text is used, not a remembered one.
    k.Merken2[2] = false;
    k.NullNeun = true;
    ASSERT_TRUE(Oeffne(g, 100));
    // Without this wait the opening's bytes would count towards the text's length below.
    ASSERT_TRUE(g.WarteAuf(7));
    g.Leere();
    TLEKeyerZeile z;
    z.Taste = 2;
    z.Schema = 2;
    z.FCall = "dl1abc";
    z.ECall = "DK0XY";
    z.RSTNr = "599";
    z.EName = "Hans";
    z.EQTH = "Bonn";
    KeyerSS().SendeZeile(z);
    const std::string bt = H({0x1B, 'B', 'T'});
    // The call and name go out in upper case, 599 as 5NN through NullNeun, and each * as a merged
    // BT with its blanks kept on both sides. The two blanks before BK also stay.
    const std::string erwartet = "DL1ABC DE DK0XY " + bt + " GD DR OP " + bt + " UR RST IS 5NN " + bt + " MY NAME IS HANS " +
                                 bt + " QTH IS BONN " + bt + " OK ?  BK";
    ASSERT_TRUE(g.WarteAuf(erwartet.size()));
    EXPECT_EQ(g.Text(), erwartet);
}

}  // namespace
