/*
 * Checks sending Morse by CAT commands at three levels: the functions that turn text, speed and
 * stop into command strings, the keyer on a serial link of its own, and the program's shared CAT
 * link. The fixtures copy the device settings, point a COM number at a simulated rig and put the
 * copy back afterwards. Most checks wait for a number of bytes and then compare the whole text
 * received, so bytes of an earlier step have to be emptied out first.
 */
#include "core/settings/setups.h"
#include "devices/keyer.h"
#include "devices/keyer_cat.h"
#include "devices/link/cat_ss.h"
#include "devices/link/tests/common/pty_rig.h"
#include "devices/link/rs232.h"
#include "devices/tests/common/keyer_geraete.h"
#include "foundation/dictionary.h"

#include <gtest/gtest.h>

namespace {

constexpr Byte kIcom = 1, kKenwood = 2, kYaesu = 3, kElecraft = 4, kTentec = 5, kPowerSdr = 6;

// One KY command is 3 + 24 + 1 = 28 bytes. The block may not exceed 24 characters: the unsigned
// subtraction would wrap round and the string constructor throw.
std::string Ky(const std::string& block) { return "KY " + block + std::string(24 - block.size(), ' ') + ";"; }

std::string Alle(const std::vector<AnsiString>& v) {
    std::string s;
    for (const AnsiString& b : v) s += b;
    return s;
}

// A text is cut after the last blank within 24 characters: in the case with UVW that blank is the
// 22nd, so UVW opens the second block. The two bytes \xC4\xDF become blanks, hence three before
// DE. In the kPowerSdr case the semicolons become blanks too, since the first would otherwise end
// the ZZKY command early. kTentec of type 2 gets one command per character, between *CK1 and *CK0.
TEST(CatCW, TextsBecomeTheFamilysCommands) {
    const std::string dreissig = "ABCDEFGHIJ KLMNOPQRSTUV XYZ123";  // 30 characters, blank at 24
    const struct {
        Byte h, typ;
        std::string text, befehle;
    } faelle[] = {
        {kKenwood, 1, "599 TU BK", Ky("599 TU \\")},
        {kKenwood, 1, "TU", Ky("TU")},
        {kKenwood, 1, "BK", Ky("\\")},
        {kKenwood, 1, "AR SK BT KN", Ky("_ > [ ]")},
        {kKenwood, 1, "CQ * TEST", Ky("CQ [ TEST")},
        {kKenwood, 1, "cq \xC4\xDF" "de", Ky("CQ   DE")},
        {kKenwood, 1, "ABCDEFGHIJ KLMNOPQRST UVW XYZ123", Ky("ABCDEFGHIJ KLMNOPQRST ") + Ky("UVW XYZ123")},
        {kKenwood, 1, dreissig, Ky("ABCDEFGHIJ KLMNOPQRSTUV ") + Ky("XYZ123")},
        // A run without a blank is cut hard after 24 characters.
        {kKenwood, 1, std::string(30, 'E'), Ky(std::string(24, 'E')) + Ky("EEEEEE")},
        {kElecraft, 1, "5NN", Ky("5NN")},
        {kPowerSdr, 1, "5NN*TU;ZZFA;", "ZZKY 5NN-TU ZZFA " + std::string(12, ' ') + ";"},
        {kTentec, 2, "T*", "*CK1\r/T\r/-\r*CK0\r"},
        {kTentec, 1, "TU", ""},
        {kIcom, 1, "TU", ""},
        {kYaesu, 1, "TU", ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(Alle(CatCWBloecke(f.h, f.typ, f.text)), f.befehle) << f.text << " " << int(f.h);
}

// The speed is divided by 5 and then limited: 100 gives 020, 1000 would give 200 and is held at
// 060, 5 would give 1 and is raised to 004.
TEST(CatCW, SpeedAndStopCommands) {
    EXPECT_EQ(CatCWSpeedBefehl(kKenwood, 1, 100), "KS020;");
    EXPECT_EQ(CatCWSpeedBefehl(kElecraft, 1, 1000), "KS060;");
    EXPECT_EQ(CatCWSpeedBefehl(kPowerSdr, 1, 5), "ZZKS004;");
    EXPECT_EQ(CatCWSpeedBefehl(kTentec, 2, 100), "*CS20\r");
    EXPECT_EQ(CatCWSpeedBefehl(kIcom, 1, 100), "");
    EXPECT_EQ(CatCWStopBefehl(kKenwood, 1), "KY " + std::string(24, ' ') + ";");
    EXPECT_EQ(CatCWStopBefehl(kElecraft, 1), "KY @" + std::string(23, ' ') + ";");
    EXPECT_EQ(CatCWStopBefehl(kPowerSdr, 1), "ZZSS;");
    EXPECT_EQ(CatCWStopBefehl(kTentec, 2), "*CK0\r");
    EXPECT_EQ(CatCWStopBefehl(kYaesu, 1), "");
}

// The keyer's own CAT link to a rig of the test's own.
class CatKeyer : public ::testing::Test {
protected:
    // Transceiver number 0 selects the keyer's own link. The port field counts from 0, so 19 is
    // the COM20 mapped to the rig.
    void SetUp() override {
        alt_ = *Setups().getGeraete();
        kv::test::ComAuf(20, rig_.Pfad());
        ToSetupGeraeteKeyer& k = Setups().getGeraete()->Keyer;
        k.Keyer_Typ = eKeyerCat;
        k.Keyer_CAT_TRXNr = 0;
        k.Keyer_CAT_CAT.Hersteller = kKenwood;
        k.Keyer_CAT_CAT.Typ = 3;
        k.Keyer_CAT_CAT.RS232.Port = 19;  // COM20
        k.Keyer_CAT_CAT.RS232.Baud = u"9600";
        k.Keyer_CAT_BPMSpeed = 100;
    }
    void TearDown() override {
        KeyerSS().close(false);
        Setups().setGeraete(alt_);
    }
    kv::test::TSchreibGeraet rig_{kv::test::TSchreibGeraet::Art::Rig};
    ToSetupGeraete alt_;
};

TEST_F(CatKeyer, OpenAsksTheRigAndSetsTheSpeed) {
    // The reply must be set before the open, which asks for the ID and fails without an answer.
    // Passing eKeyerNone leaves the choice to Keyer_Typ. The 10 bytes are ";ID;" and "KS020;".
    rig_.SetzeAntwort("ID019;");
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    ASSERT_TRUE(rig_.WarteAuf(10));
    EXPECT_EQ(rig_.Text(), ";ID;KS020;");
    EXPECT_EQ(KeyerSS().GetSpeed(), 100);
}

// No reply is set, so the open has to give up by itself. It is called on oKeyerCatSS directly to
// get at the hint.
TEST_F(CatKeyer, ARigThatStaysSilentIsNotOpenedWhateverItsType) {
    for (Byte typ : {Byte(1), Byte(3)}) {
        Setups().getGeraete()->Keyer.Keyer_CAT_CAT.Typ = typ;
        String hint;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_FALSE(oKeyerCatSS->open(hint, true)) << int(typ);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(3));
        EXPECT_EQ(hint, Uebersetze(u"CAT deaktiviert. Keine Verbindung mit TRX."));
        EXPECT_EQ(oKeyerCatSS->commerror, 12);
        EXPECT_FALSE(oKeyerCatSS->isOpen());
    }
}

// The mark adds 10 for one word: 110 / 5 gives KS022, and KS020 returns before TU. That is why the
// two words travel in separate KY commands.
TEST_F(CatKeyer, ASpeedMarkAppliesToItsWordAndTheSpeedReturns) {
    rig_.SetzeAntwort("ID019;");
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    ASSERT_TRUE(rig_.WarteAuf(10));
    rig_.Leere();
    rig_.SetzeAntwort("");
    KeyerSS().Sende("+10 5NN TU", false);
    const std::string erwartet = "KS022;" + Ky("5NN") + "KS020;" + Ky("TU");
    ASSERT_TRUE(rig_.WarteAuf(erwartet.size()));
    EXPECT_EQ(rig_.Text(), erwartet);
    EXPECT_EQ(KeyerSS().GetSpeed(), 100);
    rig_.Leere();
    KeyerSS().Stop();
    ASSERT_TRUE(rig_.WarteAuf(28));
    EXPECT_EQ(rig_.Text(), "KY " + std::string(24, ' ') + ";");
}

// The rig stays silent here as well, yet the open succeeds, as kIcom gets no ID query. Nothing is
// emptied before the check, so it covers open, send and stop.
TEST_F(CatKeyer, FamiliesWithoutCWCommandsGetNothingAndKeepTheirSpeed) {
    Setups().getGeraete()->Keyer.Keyer_CAT_CAT.Hersteller = kIcom;
    Setups().getGeraete()->Keyer.Keyer_CAT_BPMSpeed = 140;
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    KeyerSS().Sende("CQ TEST", false);
    KeyerSS().Stop();
    kv::test::Pumpe(100);
    EXPECT_EQ(rig_.Text(), "");
    EXPECT_EQ(KeyerSS().GetSpeed(), 140);
}

}  // namespace

namespace {

// The CAT link's own CW operations on port entry 1, opened on a rig of the test's own.
TEST_F(CatKeyer, OnTheCATLinkASpeedMarkHoldsAndABusyLinkDropsTheText) {
    ASSERT_TRUE(RS232Objekte[1]->OpenRs232(false, kKenwood, 0, 20, 9600, false, true, 0, 0, 0, 0, 0, 0).empty());
    bool beimsenden = false;
    Integer bpm = 0;
    const TCatCWLink l{*RS232Objekte[1], kKenwood, 3, beimsenden, bpm};
    EXPECT_EQ(CatLinkGetCWSpeed(l), 100);
    CatLinkSetCWSpeed(l, 100);
    ASSERT_TRUE(rig_.WarteAuf(6));
    rig_.Leere();
    // Unlike on the keyer's own link, the mark holds: one KS022, both words in one KY command, and
    // 110 remains the speed.
    CatLinkSendCW(l, "+10 5NN TU", false);
    const std::string erwartet = "KS022;" + Ky("5NN TU");
    ASSERT_TRUE(rig_.WarteAuf(erwartet.size()));
    EXPECT_EQ(rig_.Text(), erwartet);
    EXPECT_EQ(CatLinkGetCWSpeed(l), 110);
    rig_.Leere();
    // The link sees this change of the test's variable, and the text is dropped.
    beimsenden = true;
    CatLinkSendCW(l, "TEST", false);
    kv::test::Pumpe(50);
    EXPECT_EQ(rig_.Text(), "");
    beimsenden = false;
    RS232Objekte[1]->CloseRs232();
    CatLinkSetCWSpeed(l, 130);  // closed: only stored
    EXPECT_EQ(CatLinkGetCWSpeed(l), 130);
}

}  // namespace

namespace {

// CW over the program's CAT link, on CAT transceiver 2, a KENWOOD rig of the test's own.
class CatLinkKeyer : public ::testing::Test {
protected:
    // CAT_Nr starts at 1 while the keyer wants transceiver 2, so opening the keyer has to switch
    // over.
    void SetUp() override {
        alt_ = *Setups().getGeraete();
        kv::test::ComAuf(22, rig_.Pfad());
        ToSetupGeraete& g = *Setups().getGeraete();
        g.CAT.CAT_Nr = 1;
        g.CAT.CAT_Timer = 0;
        ToSetupGeraeteEinCAT& e = g.CAT.EinCAT[2];
        e.Hersteller = kKenwood;
        e.Typ = 3;
        e.RS232.Port = 21;  // COM22
        e.RS232.Baud = u"9600";
        g.Keyer.Keyer_Typ = eKeyerCat;
        g.Keyer.Keyer_CAT_TRXNr = 2;
        g.Keyer.Keyer_CAT_BPMSpeed = 100;
    }
    // Closing the keyer leaves a link open that was open before it, so the link is closed
    // separately.
    void TearDown() override {
        KeyerSS().close(false);
        if (oCatSS->isOpen()) oCatSS->close_(false, u"test", true);
        Setups().setGeraete(alt_);
    }
    kv::test::TPtyRig rig_{kKenwood, 3};
    ToSetupGeraete alt_;
};

TEST_F(CatLinkKeyer, TheKeyerSwitchesToItsTransceiverInMemoryAndGivesItBack) {
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    EXPECT_TRUE(oCatSS->isOpen());
    EXPECT_EQ(Setups().getGeraete()->CAT.CAT_Nr, 2);
    EXPECT_EQ(KeyerSS().GetSpeed(), 100);
    // Lets the traffic of the opening arrive, so that it can be thrown away before the text's
    // bytes are counted.
    kv::test::Pumpe(100);
    rig_.Leeren();
    KeyerSS().Sende("+10 5NN TU", false);
    const std::string erwartet = "KS022;" + Ky("5NN TU");
    ASSERT_TRUE(rig_.WarteAuf(erwartet.size()));
    EXPECT_EQ(rig_.Empfangen(), erwartet);
    EXPECT_EQ(KeyerSS().GetSpeed(), 110);
    EXPECT_FALSE(oCatSS->anhalten);
    KeyerSS().close(false);
    EXPECT_FALSE(oCatSS->isOpen());
    EXPECT_EQ(Setups().getGeraete()->CAT.CAT_Nr, 1);
}

// catwaroffen records that the link was open before the keyer; close then leaves it open, unlike
// in the test above.
TEST_F(CatLinkKeyer, ALinkThatRigControlHadOpenStaysOpen) {
    Setups().getGeraete()->CAT.CAT_Nr = 2;
    String z;
    ASSERT_TRUE(oCatSS->open_(z, {}, true));
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    EXPECT_TRUE(KeyerSS().catwaroffen);
    KeyerSS().close(false);
    EXPECT_TRUE(oCatSS->isOpen());
}

// Both starting values are tried, because an end that simply cleared anhalten would pass with
// false alone.
TEST_F(CatLinkKeyer, WhileSendingThePollsPauseAndTheirStateReturns) {
    ASSERT_TRUE(KeyerSS().OpenArt(eKeyerNone, 1, {}));
    for (bool vorher : {false, true}) {
        oCatSS->anhalten = vorher;
        KeyerSS().SendenStart();
        EXPECT_TRUE(oCatSS->anhalten);
        KeyerSS().SendenBeendet();
        EXPECT_EQ(oCatSS->anhalten, vorher);
    }
    // oCatSS outlives the test, and the loop's last round left it paused.
    oCatSS->anhalten = false;
}

}  // namespace
