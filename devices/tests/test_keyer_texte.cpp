/*
 * Checks the stored key texts: their defaults, the reset of a set and the reading of one field. A
 * set is a single line with the texts separated by semicolons, and labels, flags and the two
 * automatic keys lie beside it in the settings. The tests change these global settings directly,
 * so the fixture restores them after each.
 */
#include "core/settings/setups.h"
#include "devices/keyer_texte.h"
#include "foundation/dictionary.h"

#include <gtest/gtest.h>

namespace {

class KeyerTexte : public ::testing::Test {
protected:
    void SetUp() override { alt_ = *Setups().getGeraete(); }
    void TearDown() override { Setups().setGeraete(alt_); }
    ToSetupGeraeteKeyer& K() { return Setups().getGeraete()->Keyer; }
    ToSetupGeraete alt_;
};

TEST_F(KeyerTexte, ResetOfSetOneWritesTheDefaultsAndKeepsTheFlagsOfF1ToF10) {
    // Values the reset must treat differently: the flags of keys 3 and 7 survive, those of 11 are
    // switched on, and the old label of 12 is cleared.
    K().Frei1[3] = true;
    K().Merken1[7] = true;
    K().Frei1[11] = false;
    K().Merken1[11] = false;
    K().Kuerzel1[12] = u"x";
    CWKeyerEingFkt().ResetTexte(1);
    EXPECT_EQ(K().Texte1, u"#CQ DE #ECALL #ECALL #CQ;#ECALL;#FCALL;#RSTS;#FCALL #RSTS - #CTRLNR BK;QSO B4;QRZ?;?;AGN;CFM "
                          u"TU;;;");
    const String erwartet[12] = {u"CQ",     u"Ecall",  u"Partner", u"RST geg", u"RST + Nr", u"QSO b4",
                                 u"QRZ ?",  u"?",      u"AGN",     u"Ende",    u"Frei",     u""};
    for (Integer i = 1; i <= 12; ++i) {
        const String& e = erwartet[i - 1];
        // Only these labels pass through the dictionary; the others are stored as written. The
        // settings count keys from 1, the array here from 0.
        const bool uebersetzt = i == 3 || i == 4 || i == 5 || i == 10 || i == 11;
        EXPECT_EQ(K().Kuerzel1[i], uebersetzt ? Uebersetze(e) : e) << i;
    }
    // The automatic keys point at fields of the line above: the fifth holds the report and number,
    // the tenth "CFM TU".
    EXPECT_EQ(K().autoATaste1, 5);
    EXPECT_EQ(K().autoETaste1, 10);
    EXPECT_TRUE(K().Frei1[11]);
    EXPECT_TRUE(K().Merken1[11]);
    EXPECT_TRUE(K().Frei1[3]);
    EXPECT_TRUE(K().Merken1[7]);
    EXPECT_FALSE(K().Frei1[4]);
    EXPECT_FALSE(K().Merken1[3]);
}

TEST_F(KeyerTexte, OtherNumbersChangeNothing) {
    K().Texte1 = u"A;B;";
    K().Texte3 = u"C;";
    // The numbers just below and above the valid sets 1 to 3.
    for (Byte nr : {Byte(0), Byte(4)}) {
        CWKeyerEingFkt().ResetTexte(nr);
        EXPECT_EQ(K().Texte1, u"A;B;");
        EXPECT_EQ(K().Texte3, u"C;");
    }
}

TEST_F(KeyerTexte, DefaultLinesReadBackTwelveTextsWithTheirDoubleBlanks) {
    for (Byte nr = 1; nr <= 3; ++nr) {
        const String z = KeyerStandardZeile(nr);
        for (Integer k = 1; k <= 10; ++k) EXPECT_FALSE(KeyerText(z, k).empty()) << nr << "/" << k;
        EXPECT_TRUE(KeyerText(z, 11).empty());
        EXPECT_TRUE(KeyerText(z, 12).empty());
    }
    // Compares the last 8 characters, the length of "OK ?  BK"; a shorter text would make substr
    // throw. The two blanks have to survive the split.
    EXPECT_EQ(KeyerText(KeyerStandardZeile(2), 2).substr(KeyerText(KeyerStandardZeile(2), 2).size() - 8), u"OK ?  BK");
    EXPECT_EQ(KeyerText(KeyerStandardZeile(2), 3).substr(KeyerText(KeyerStandardZeile(2), 3).size() - 9), u"#ECALL  K");
    EXPECT_EQ(KeyerText(KeyerStandardZeile(3), 2).substr(0, 10), u"#FCALL  UR");
    CWKeyerEingFkt().ResetTexte(3);
    EXPECT_EQ(K().Texte3, KeyerStandardZeile(3));
    EXPECT_EQ(K().autoATaste3, 2);
    EXPECT_EQ(K().autoETaste3, 7);
}

TEST_F(KeyerTexte, ALineOfOnlySeparatorsAndBlanksIsEmpty) {
    const struct {
        const char16_t* zeile;
        // A field of blanks alone counts as empty, but one letter in any field, even the last,
        // makes the line count as filled.
        bool leer;
    } faelle[] = {{u"", true}, {u";;; ;  ;", true}, {u"CQ;;;", false}, {u";;;;K", false}};
    for (const auto& f : faelle) EXPECT_EQ(KeyerSatzLeer(f.zeile), f.leer) << Integer(&f - faelle);
}

}  // namespace
