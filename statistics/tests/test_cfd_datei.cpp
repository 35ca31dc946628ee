// The CFD file on the test program's real logbook: the confirmed QSOs give the
// entity lines with their marks per band and mode group, the country file's current entities fill
// in the rest, renamed prefixes share a line, deleted entities stay out, and the confirmation marks
// follow the QSL kinds of the settings.
#include "statistics/tests/test_statistik_zaehler_fixture.h"

#include "foundation/dates.h"
#include "statistics/cfd_datei.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/ref/mode_table.h"

#include <algorithm>
#include <regex>

namespace {

// The name table of the source tree.
String NamenDatei() { return Utf8ToString(KV_TEST_SOURCE_DIR "/data/cfd/cfd_namen.csv"); }

using sttest::S16;
using sttest::TQSO;
using sttest::U8;

// The head of the text, byte for byte, for the own call "DL1ABC".
const std::vector<std::string> kKopf = {
    "DL1ABC",
    "--------------------------------------------------------------",
    "Korvane - Confirmed Entities für DARC Most Wanted",
    "(M=Mixed C=CW F=Fone R=Rest)",
    "--------------------------------------------------------------",
    " ",
    "Entity                \\          MHz:   ALL   1.8   3.5     7    10    14    18    21    24    28    50",
    "-------------------------------------------------------------------------------------------------------",
};

class CFDDatei : public sttest::StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        callAlt = Setups().GlobCall_;
        prefixAlt = Setups().getEigDaten()->CallPrefix;
        Setups().GlobCall_ = u"DL1ABC";
        Setups().getEigDaten()->CallPrefix.clear();
        abweichendAlt = logbuch->abweichendesRufzeichen();
        logbuch->setAbweichendesRufzeichen(String());
        ToSetupQSL& q = *Setups().getQSL();
        for (Integer i = 1; i <= 5; ++i) {
            q.QSLart[i].clear();
            q.QSLbestaetigt[i] = 0;
        }
    }
    void TearDown() override {
        for (const String& p : neuePrefixe) {
            TdbPrefix t(ePrefix);
            if (t.FindePrefixPrim(p)) t.Delete();
        }
        Setups().GlobCall_ = callAlt;
        Setups().getEigDaten()->CallPrefix = prefixAlt;
        logbuch->setAbweichendesRufzeichen(abweichendAlt);
        StatistikTest::TearDown();
    }
    // A stored QSO: DXCC prefix, mode, frequency, QSL received.
    void Speichere(const char* dxcc, const char* mode, const char* freq, const char* qslr) {
        auto q = QSO({{2, "XX1AB"}, {3, dxcc}, {16, mode}, {18, freq}, {12, qslr}});
        ASSERT_TRUE(q->Add(eDBChangeStd, true));
    }
    // A main entity record of the prefix table, valid from seit until bis (0: open).
    void Entitaet(const char16_t* dxcc, Integer seit, Integer bis) {
        TdbPrefix t(ePrefix);
        t.Clear();
        t.SetPrefix(dxcc);
        t.SetDXCC(dxcc);
        t.SetCountry(u"Test entity");
        t.SetSel(u'H');
        t.SetSeit(seit);
        t.SetBis(bis);
        ASSERT_TRUE(t.Add());
        neuePrefixe.push_back(dxcc);
    }
    std::vector<std::string> Text(bool ausQSOs) {
        TCFDDatei cfd(NamenDatei());
        EXPECT_EQ(cfd.AnzahlNamen(), 340u);
        std::vector<String> z;
        EXPECT_TRUE(cfd.Erstelle(logbuch, ausQSOs, z, nullptr));
        std::vector<std::string> r;
        for (const String& s : z) r.push_back(U8(s));
        return r;
    }
    static std::string ZeileVon(const std::vector<std::string>& t, const std::string& prefix) {
        for (const std::string& z : t)
            if (z.compare(0, 7, (prefix + std::string(7, ' ')).substr(0, 7)) == 0) return z;
        return {};
    }
    // The common frame: head, entity lines of 105 characters in text order, empty line, checksum.
    static void PruefeRahmen(const std::vector<std::string>& t) {
        ASSERT_GT(t.size(), kKopf.size() + 300);
        EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + kKopf.size()), kKopf);
        EXPECT_EQ(kKopf[6].size(), 103u);
        EXPECT_EQ(t[t.size() - 2], "");
        EXPECT_EQ(t.back(), "Checksum: 0");
        const std::vector<std::string> zeilen(t.begin() + kKopf.size(), t.end() - 2);
        auto gross = [](std::string s) {
            for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
            return s;
        };
        EXPECT_TRUE(std::is_sorted(zeilen.begin(), zeilen.end(),
                                   [&](const std::string& a, const std::string& b) { return gross(a) < gross(b); }));
        const std::regex form(R"(^.{7}.{28,}  ((M|-)(C|-)(F|-)(R|-)  ){11}$)");
        for (const std::string& z : zeilen) {
            EXPECT_TRUE(std::regex_match(z, form)) << z;
            EXPECT_GE(S16(z).size(), 105u) << z;
        }
    }
    std::vector<String> neuePrefixe;
    String callAlt, prefixAlt, abweichendAlt;
};

TEST_F(CFDDatei, RenamedPrefixesFollowTheTable) {
    const std::pair<const char16_t*, const char16_t*> faelle[] = {
        {u"VP8S", u"VP8/H"}, {u"VP8W", u"VP8/S"}, {u"RA-EU", u"UA"}, {u"RA-AS", u"UA9"}, {u"HB9", u"HB"},
        {u"TX0", u"FK/C"},   {u"dl", u"DL"},      {u"UA", u"UA"},     {u"FR/G", u"FT/G"}, {u"KL7", u"KL"},
    };
    for (const auto& [alt, neu] : faelle) EXPECT_EQ(U8(TCFDDatei::CFDPrefix(alt)), U8(neu)) << U8(alt);
    TCFDDatei cfd(NamenDatei());
    EXPECT_EQ(U8(cfd.CFDLandName(u"3B6")), "Agalega + St. Brandon");
    EXPECT_EQ(U8(cfd.CFDLandName(u"ZS8")), "Pr. Edward + Marion Is.");
    EXPECT_EQ(U8(cfd.CFDLandName(u"VP8/H")), "South Shetland Islands");
    EXPECT_EQ(U8(cfd.CFDLandName(u"XX9ZZ")), "");
}

TEST_F(CFDDatei, ConfirmedQSOsMarkTheirBandsAndModesAndTheRestStaysOut) {
    // A mode of the "other" award group.
    const char* andere = nullptr;
    for (const char* m : {"DSTAR", "C4FM", "DV", "DIGITALVOICE"})
        if (Modi().GetModeCodeAward(S16(m), true) == eDXAWModeAndere) {
            andere = m;
            break;
        }
    ASSERT_NE(andere, nullptr);
    Speichere("DL", "CW", "7.010", "L");      // 7 MHz CW, LoTW
    Speichere("DL", "SSB", "14.200", "E");    // 14 MHz phone, eQSL
    Speichere("DL", "FT8", "50.313", "J");    // 50 MHz digital, paper
    Speichere("DL", "CW", "144.050", "L");    // 2 m: counts nowhere
    Speichere("F", "CW", "3.510", "");        // unconfirmed
    Speichere("F", andere, "14.230", "L");    // other mode: M only
    Speichere("RA-EU", "CW", "21.020", "E");  // shares the line of UA
    Speichere("UA", "SSB", "28.500", "L");
    Speichere("", "CW", "14.020", "L");       // no prefix
    const auto t = Text(true);
    PruefeRahmen(t);
    EXPECT_EQ(ZeileVon(t, "DL"), "DL     Fed. Rep. of Germany  ........  MCFR  ----  ----  MC--  ----  M-F-  ----  ----  "
                                 "----  ----  M--R  ");
    EXPECT_EQ(ZeileVon(t, "F"), "F      France  ......................  M---  ----  ----  ----  ----  M---  ----  ----  "
                                "----  ----  ----  ");
    EXPECT_EQ(ZeileVon(t, "UA"), "UA     European Russia  .............  MCF-  ----  ----  ----  ----  ----  ----  MC--  "
                                 "----  M-F-  ----  ");
    EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& z) { return z.rfind("UA ", 0) == 0; }), 1);
    // An entity without a counted QSO keeps its line with eleven empty groups.
    EXPECT_EQ(ZeileVon(t, "JA"), "JA     Japan  .......................  ----  ----  ----  ----  ----  ----  ----  ----  "
                                 "----  ----  ----  ");
}

TEST_F(CFDDatei, TheConfirmationMarksFollowTheQSLKinds) {
    Speichere("DL", "CW", "7.010", "X");
    Speichere("F", "CW", "7.010", "J");
    // Without a kind named "PAPIER" the paper mark is "J".
    EXPECT_EQ(ZeileVon(Text(true), "DL").substr(39, 6), "----  ");
    EXPECT_EQ(ZeileVon(Text(true), "F").substr(39, 6), "MC--  ");
    ToSetupQSL& q = *Setups().getQSL();
    q.QSLart[3] = u"Papier";
    q.QSLbestaetigt[3] = u'X';
    const auto t = Text(true);
    EXPECT_EQ(ZeileVon(t, "DL").substr(39, 6), "MC--  ");
    EXPECT_EQ(ZeileVon(t, "F").substr(39, 6), "----  ");
}

TEST_F(CFDDatei, DeletedAndNotYetValidEntitiesStayOutAndUnnamedOnesHaveDots) {
    const Integer heute = Dates().Today();
    Entitaet(u"ZZ8", 0, heute - 400);  // deleted
    Entitaet(u"ZZ9", heute + 400, 0);  // not yet valid
    Entitaet(u"ZZ7", 0, heute + 400);  // still valid
    Speichere("ZZ8", "CW", "7.010", "L");
    Speichere("ZZ9", "CW", "7.010", "L");
    Speichere("VP8S", "SSB", "1.850", "L");
    const auto t = Text(true);
    PruefeRahmen(t);
    EXPECT_EQ(ZeileVon(t, "ZZ8"), "");
    EXPECT_EQ(ZeileVon(t, "ZZ9"), "");
    EXPECT_EQ(ZeileVon(t, "VP8/H"), "VP8/H  South Shetland Islands  ......  M-F-  M-F-  ----  ----  ----  ----  ----  ----  "
                                    "----  ----  ----  ");
    // Unknown to the name table: an empty name.
    EXPECT_EQ(ZeileVon(t, "ZZ7"), "ZZ7      ............................  ----  ----  ----  ----  ----  ----  ----  ----  "
                                  "----  ----  ----  ");
}

TEST_F(CFDDatei, TheOwnCallCarriesTheCountryPrefixAndTheLogbooksOwnCallWins) {
    Setups().getEigDaten()->CallPrefix = u"OE";
    EXPECT_EQ(Text(true).front(), "OE/DL1ABC");
    logbuch->setAbweichendesRufzeichen(u"DL0XYZ");
    EXPECT_EQ(Text(true).front(), "DL0XYZ");
}

// More distinct prefixes than the thousand rows of a fixed table all keep their lines.
TEST_F(CFDDatei, MoreThanAThousandPrefixesAreAllKept) {
    TCFDDatei cfd(NamenDatei());
    for (Integer i = 0; i < 1200; ++i) ASSERT_TRUE(cfd.WerteEintragAus(u"Q" + IntToStr(i), eDXAWModeCW, u'e', true));
    const std::vector<String> z = cfd.EntitaetsZeilen();
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const String& s) { return s[0] == u'Q'; }), 1200);
}

}  // namespace
