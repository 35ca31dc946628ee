/*
 * Checks the amateur band table by looking up fixed values and comparing codes, names, frequencies
 * and list texts with literals. The fixture tests each work on their own ToBaender, so region
 * limits switched in one test do not reach the next; the last test instead takes the object shared
 * through Baender(). Settings and the translation table are shared by the whole program, so a test
 * that changes them depends on their being put back afterwards. Bands are identified by one-letter
 * codes, with a blank meaning "no band". Frequencies are in MHz, except in the FT8/FT4 calling
 * frequency checks, which use kHz.
 */
#include "tables/ref/band_table.h"

#include "foundation/dictionary.h"
#include "tables/ref/ref_settings.h"
#include "tables/tests/common/frische_setups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Narrows each character to one byte, which is enough for the plain ASCII inputs it prints in
// failure messages; other characters would be garbled.
std::string U8(const String& s) { return std::string(s.begin(), s.end()); }

class BandTable : public ::testing::Test {
protected:
    ToBaender b;  // a fresh object starts with the region 1 limits
    void TearDown() override { FrischeSetups(); }
};

// The stored lower limit is exclusive and the upper one inclusive: 13.9999 is outside 20 m while
// 14.35 is still inside. That is why 0.472 finds no band but 0.4721 does. 60 m differs, with both
// 5.25 and 5.45 belonging to it.
TEST_F(BandTable, FrequencyToBandCodeAtTheEdges) {
    struct Case {
        double mhz;
        char16_t code;
    };
    const Case cases[] = {
        {14.0, u'e'},   {13.9999, u' '}, {14.35, u'e'},   {14.3501, u' '}, {0.472, u' '},   {0.4721, u'w'},
        {5.3, u'v'},    {5.46, u' '},    {5.25, u'v'},    {5.45, u'v'},    {5.357, u'v'},   {1.81, u'a'},
        {1.805, u' '},  {7.25, u' '},    {425, u' '},     {144.3, u'k'},   {432.1, u'l'},   {47088, u't'},
        {0.137, u'r'},  {24.89, u'h'},   {0, u' '},       {-14.1, u' '},   {1e9, u' '},     {10368, u'q'},
    };
    for (const Case& c : cases) EXPECT_EQ(b.Freq2Code(c.mhz), c.code) << c.mhz;
}

// The calls build on each other because the limits stay in b until another known region replaces
// them. 7.25 MHz shows the switch best: it is 40 m in region 2 and no band in regions 1 and 3.
TEST_F(BandTable, RegionsSwitchTheLimits) {
    b.SetBandgrenzenIARU(2);
    EXPECT_EQ(b.Freq2Code(7.25), u'c');
    EXPECT_EQ(b.Freq2Code(425), u'l');
    EXPECT_EQ(b.Freq2Code(1.805), u'a');
    EXPECT_EQ(b.Freq2Code(3.95), u'b');
    EXPECT_EQ(b.Freq2Code(3350), u'o');
    b.SetBandgrenzenIARU(7);  // unknown region: limits stay those of region 2
    EXPECT_EQ(b.Freq2Code(7.25), u'c');
    b.SetBandgrenzenIARU(3);
    EXPECT_EQ(b.Freq2Code(7.25), u' ');
    EXPECT_EQ(b.Freq2Code(425), u' ');
    EXPECT_EQ(b.Freq2Code(1.805), u'a');
    EXPECT_EQ(b.Freq2Code(147), u'k');
    b.SetBandgrenzenIARU(1);
    EXPECT_EQ(b.Freq2Code(1.805), u' ');
    EXPECT_EQ(b.Freq2Code(147), u' ');
    b.SetBandgrenzenIARU(0);
    EXPECT_EQ(b.Freq2Code(7.25), u' ');
    EXPECT_EQ(b.Freq2Code(5.3), u'v');  // the 60 m rule holds in every region
}

TEST_F(BandTable, FrequencyTextsReadWithCommaOrPoint) {
    EXPECT_EQ(b.FreqS2Code(u"14,074"), u'e');
    EXPECT_EQ(b.FreqS2Code(u" 7.1 "), u'c');
    EXPECT_EQ(b.FreqS2Code(u"abc"), u' ');
    EXPECT_EQ(b.FreqS2Code(u"-7.1"), u' ');
    EXPECT_EQ(b.FreqS2Code(u""), u' ');
    EXPECT_EQ(b.Freq2BandName(u"14,2", eBandnameADIF), u"20m");
    // Typed band edges: the upper limit belongs to the band, the stored lower limit does not.
    TFormatSettings punkt;
    // The separator is set explicitly so that the edge texts do not depend on the default format
    // settings.
    punkt.DecimalSeparator = u'.';
    // Each limit goes to text and back, so an upper limit must still compare as inside after the
    // conversion. The lower limit is only required not to give this row's code.
    for (Integer i = b.MinIndex(); i <= b.MaxIndex(); ++i) {
        const TKv5Band& row = b.Band(i);
        EXPECT_EQ(b.FreqS2Code(FloatToStr(row.dFreqMax, punkt)), row.cCode) << i;
        if (row.cCode != u'v') {  // 60 m: the lower limit lies inside the 5.25 to 5.45 rule
            EXPECT_NE(b.FreqS2Code(FloatToStr(row.dFreqMin, punkt)), row.cCode) << i;
        }
    }
}

// u'0' stands for all bands and u'#' for a code that is not in the table. Cabrillo names exist in
// two forms, such as "144" and "2M" for the same band, and reading accepts both without regard to
// case.
TEST_F(BandTable, CodesAndNamesBothWays) {
    EXPECT_EQ(b.Code2BandName(u'0', false), u"all");
    EXPECT_EQ(b.Code2BandName(u'#', true), u"???");
    EXPECT_EQ(b.Code2BandName(u'l', true), u"70cm");
    EXPECT_EQ(b.Code2BandName(u'l', false), u"70 cm");
    EXPECT_EQ(b.Code2CabName(u'0', false), u"ALL");
    EXPECT_EQ(b.Code2CabName(u'#', false), u"-");
    EXPECT_EQ(b.Code2CabName(u'k', true), u"144");
    EXPECT_EQ(b.Code2CabName(u'k', false), u"2M");
    EXPECT_EQ(b.CabName2Code(u"aLl"), u'0');
    EXPECT_EQ(b.CabName2Code(u"144"), u'k');
    EXPECT_EQ(b.CabName2Code(u"2m"), u'k');
    EXPECT_EQ(b.CabName2Code(u"14000"), u'e');
    EXPECT_EQ(b.CabName2Code(u"nix"), u' ');
    EXPECT_EQ(b.CabName2Code(u""), u' ');
    // The 26 bands occupy the indexes 0 to 25, so -1 and 26 are the first values outside. The
    // index follows the order of alleBaender(), where u'e' stands at position 18.
    EXPECT_EQ(b.Index2BandCode(-1), u' ');
    EXPECT_EQ(b.Index2BandCode(26), u' ');
    EXPECT_EQ(b.Index2BandCode(18), u'e');
    EXPECT_EQ(b.BandC2Index(u'e'), 18);
    EXPECT_EQ(b.BandCode2Index(u'#'), -1);
    EXPECT_EQ(b.BandCode2Freqname(u'b'), u"3,5 MHz");
    EXPECT_EQ(b.BandCode2Freqname(u'#'), u"");
    EXPECT_EQ(b.Index2Bandname(26, eBandnameNormal), u"");
    EXPECT_EQ(b.Index2Bandname(18, eBandnameMin), u"20");
    EXPECT_EQ(b.Index2Bandname(9, eBandnameMin), u"1.25");
    EXPECT_EQ(b.Index2Bandname(23, eBandnameOhneLZ), u"160m");
    EXPECT_EQ(b.Index2Bandname(8, eBandnameADIF), u"70cm");
    EXPECT_EQ(b.Index2Bandname(8, eBandname5Zeichen), u"70 cm");
}

TEST_F(BandTable, BandNameLookUps) {
    struct Case {
        const char16_t* name;
        char16_t code;
    };
    // A bare number can fit two bands: "1.25" gives the 1.25 cm band u's', and only the unit in
    // "1.25m" leads to u'y'. Blanks around the name are ignored, but a frequency name such as "14
    // MHz" is not accepted as a band name.
    const Case cases[] = {
        {u"20 m", u'e'}, {u"20M", u'e'},    {u" 20 ", u'e'},  {u"1.25", u's'}, {u"1.25m", u'y'},
        {u"33cm", u'x'}, {u"   ", u' '},    {u"", u' '},      {u"2", u'k'},    {u"70 cm", u'l'},
        {u"6mm", u't'},  {u"2190m", u'r'},  {u"2189", u'r'},  {u"160m", u'a'}, {u"14 MHz", u' '},
        {u"60M", u'v'},  {u"1,2 cm", u's'}, {u"banana", u' '},
    };
    for (const Case& c : cases) EXPECT_EQ(b.BandName2Code(c.name), c.code) << U8(c.name);

    // Unlike BandName2Code, the group lookup also takes frequency names and Cabrillo names. 630 m
    // has no group and gives an empty text.
    EXPECT_EQ(b.BandName2Gruppe(u"33 cm"), u"SHF");
    EXPECT_EQ(b.BandName2Gruppe(u"14 MHz"), u"KW");
    EXPECT_EQ(b.BandName2Gruppe(u"630m"), u"");
    EXPECT_EQ(b.BandName2Gruppe(u"432"), u"UKW");  // Cabrillo name
    EXPECT_EQ(b.FreqName2BandName(u"14 MHZ"), u"20m");
    EXPECT_EQ(b.FreqName2BandName(u"14mhz"), u"20m");
    EXPECT_EQ(b.FreqName2BandName(u" 14 MHz"), u"");  // no trimming here
    EXPECT_EQ(b.FreqName2BandName(u""), u"");
    // The result is the band's frequency from the table, not the number in the text: "1,3 GHz"
    // gives 1240, not 1300.
    EXPECT_DOUBLE_EQ(b.FreqName2Freq(u"1,3 GHz"), 1240);
    EXPECT_DOUBLE_EQ(b.FreqName2Freq(u"x"), 0);
}

TEST_F(BandTable, BandValuesAndFrequencies) {
    EXPECT_DOUBLE_EQ(b.Band2Freq(20, u""), 14);
    EXPECT_DOUBLE_EQ(b.Band2Freq(20, u"FT8"), 14.071);
    EXPECT_DOUBLE_EQ(b.Band2Freq(20, u"ft8"), 14);  // mode compared as written
    EXPECT_DOUBLE_EQ(b.Band2Freq(80, u"FT4"), 3.575);
    EXPECT_DOUBLE_EQ(b.Band2Freq(40, u"CW"), 7);
    EXPECT_DOUBLE_EQ(b.Band2Freq(40, u"FT8"), 7.071);
    EXPECT_DOUBLE_EQ(b.Band2Freq(60, u"FT4"), 5.352);  // no FT4 slot on 60 m
    EXPECT_DOUBLE_EQ(b.Band2Freq(3, u""), 10000);
    EXPECT_DOUBLE_EQ(b.Band2Freq(2189, u""), 0.137);
    // The 13 cm band is found both in metres (0.13) and by its centimetre number (13).
    EXPECT_DOUBLE_EQ(b.Band2Freq(0.13, u""), 2400);
    EXPECT_DOUBLE_EQ(b.Band2Freq(13, u""), 2400);
    EXPECT_DOUBLE_EQ(b.Band2Freq(0, u""), 0);
    EXPECT_DOUBLE_EQ(b.Band2Freq(21, u""), 0);
    EXPECT_EQ(b.Band2Code(0.7), u'l');
    // Band values are compared with a small tolerance, so a rounding difference in the sixth
    // decimal still finds 70 cm.
    EXPECT_EQ(b.Band2Code(0.700001), u'l');
    EXPECT_EQ(b.Band2Code(3), u' ');  // alternative values count only in Band2Freq
    EXPECT_EQ(b.Band2Name(2, true), u"2m");
    EXPECT_EQ(b.Band2Name(2, false), u"2 m");
    EXPECT_EQ(b.Band2Name(7, false), u"");
    EXPECT_DOUBLE_EQ(b.Freq2Band(14.0), 20);
    EXPECT_DOUBLE_EQ(b.Freq2Band(13.9999), 20);  // both limits inclusive here
    EXPECT_DOUBLE_EQ(b.Freq2Band(5.3), 60);
    EXPECT_DOUBLE_EQ(b.Freq2Band(0), 0);
    EXPECT_DOUBLE_EQ(b.Freq2Band(12), 0);
    // The second letter picks the frequency inside the band: on 80 m u'a' gives 3.52 and u'b'
    // gives 3.61.
    EXPECT_DOUBLE_EQ(b.Code2Freq(u'b', u'a'), 3.52);
    EXPECT_DOUBLE_EQ(b.Code2Freq(u'b', u'b'), 3.61);
    EXPECT_DOUBLE_EQ(b.Code2Freq(u'e', u'b'), 14.126);
    EXPECT_DOUBLE_EQ(b.Code2Freq(u'e', u'a'), 14);
    EXPECT_DOUBLE_EQ(b.Code2Freq(u'#', u'a'), 0);
    EXPECT_DOUBLE_EQ(b.BandName2Freq(u"20 m", u"FT8"), 14.071);
    EXPECT_DOUBLE_EQ(b.BandName2Freq(u"", u""), 0);
    EXPECT_EQ(b.BandName2FreqS(u"20 m", u""), u"14");
    EXPECT_EQ(b.BandName2FreqS(u"160 m", u""), u"1,815");
    EXPECT_EQ(b.BandName2FreqS(u"", u""), u"");
    EXPECT_EQ(b.BandName2FreqS(u"nix", u""), u"");
}

TEST_F(BandTable, BandNameOfAFrequencyInEveryForm) {
    struct Case {
        double mhz;
        enumBandname form;
        const char16_t* text;
    };
    // The fixed-width forms keep their width even without a band: 0.2 MHz gives five or four
    // blanks. Short names are padded on the left, while "1.25 m" is one character too long and is
    // cut to "1.25 ".
    const Case cases[] = {
        {14.2, eBandnameADIF, u"20m"},           {14.2, eBandname5Zeichen, u" 20 m"},
        {14.2, eBandName4Zeichen, u" 20m"},      {14.2, eBandnameOhneLZ, u"20m"},
        {14.2, eBandnameMitFrageZeichen, u"20 m"}, {14.2, eBandnameNormal, u"20 m"},
        {223, eBandname5Zeichen, u"1.25 "},      {1.9, eBandName4Zeichen, u"160m"},
        {0.2, eBandnameMitFrageZeichen, u"???"}, {0.2, eBandname5Zeichen, u"     "},
        {0.2, eBandName4Zeichen, u"    "},       {0.2, eBandnameADIF, u""},
        {0.2, eBandnameNormal, u""},             {5.3, eBandnameADIF, u"60m"},
    };
    for (const Case& c : cases) EXPECT_EQ(b.Freq2BandName(c.mhz, c.form), c.text) << c.mhz << " " << int(c.form);
}

TEST_F(BandTable, TypedFrequenciesAreNormalised) {
    struct Case {
        double f;
        bool kannBand, zehn;
        double mhz;
    };
    // The same number can be a band or a frequency: 10 becomes 28 MHz when kannBand is set, but
    // 10.1 MHz otherwise. Values slightly below a band move to its working frequency, as 24.8 to
    // 24.89. Large values are taken as kHz only where that fits, so 1999 becomes 1.999 while
    // 1808.9 and 320000 stay as they are.
    const Case cases[] = {
        {10, false, true, 10.1},  {10, true, false, 28},      {10, false, false, 10.1}, {14074, false, false, 14.074},
        {432100, false, false, 432.1}, {144.3, true, false, 144.3}, {20, true, false, 14}, {2, true, false, 144},
        {18, false, false, 18.1}, {1.8, false, false, 1.815}, {24.8, false, false, 24.89}, {24, false, false, 24.89},
        {0, true, true, 0},       {1808.9, false, false, 1808.9}, {1999, false, false, 1.999}, {5300, false, false, 5.3},
        {69999, false, false, 69.999}, {320000, false, false, 320000}, {7150, true, false, 7.15},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(b.FreqGrenzen(c.f, c.kannBand, c.zehn, u""), c.mhz) << c.f;
    EXPECT_DOUBLE_EQ(b.FreqGrenzen(40, true, false, u"FT8"), 7.071);
    // Text that is not a number comes back unchanged. Numbers are written with a point and five
    // decimals, even when typed with a comma.
    EXPECT_EQ(b.FreqGrenzenStr(u"abc", true, true, u""), u"abc");
    EXPECT_EQ(b.FreqGrenzenStr(u"14074", false, false, u""), u"14.07400");
    EXPECT_EQ(b.FreqGrenzenStr(u"14,2", false, false, u""), u"14.20000");
    EXPECT_EQ(b.FreqGrenzenStr(u"", false, false, u""), u"");
}

TEST_F(BandTable, CallingFrequencies) {
    EXPECT_TRUE(b.TestFT8Freq(14074));
    EXPECT_FALSE(b.TestFT8Freq(14074.5));
    EXPECT_FALSE(b.TestFT8Freq(0));
    EXPECT_TRUE(b.TestFT8Freq(432174));
    EXPECT_TRUE(b.TestFT8Freq(18100));
    EXPECT_TRUE(b.TestFT4Freq(3575));
    EXPECT_FALSE(b.TestFT4Freq(14074));
    EXPECT_DOUBLE_EQ(b.RoundFT8Freq(14073), 14074);
    // 14072.5 lies exactly 1.5 kHz from both 14071 and 14074, and the tie goes to the lower one.
    // 14073 is nearer to 14074.
    EXPECT_DOUBLE_EQ(b.RoundFT8Freq(14072.5), 14071);
    EXPECT_DOUBLE_EQ(b.RoundFT8Freq(1e7), 1e7);  // nothing within 100000 kHz
    EXPECT_DOUBLE_EQ(b.RoundFT4Freq(7000), 7047);
    EXPECT_DOUBLE_EQ(b.RoundFT4Freq(400000), 400000);
}

TEST_F(BandTable, BandsOfTheRegionFollowTheSetting) {
    EXPECT_FALSE(b.Mitband(u'x'));
    EXPECT_FALSE(b.Mitband(u'y'));
    EXPECT_TRUE(b.Mitband(u'e'));
    // Mitband follows the program setting, not the limits held in b: SetBandgrenzenIARU is not
    // called here, yet the answer changes. The fixture's TearDown restores the setting.
    Setups().getWeitere()->BandgrenzenIARU = 2;
    EXPECT_TRUE(b.Mitband(u'x'));
    EXPECT_TRUE(b.Mitband(u'y'));
}

TEST_F(BandTable, ListTexts) {
    EXPECT_EQ(b.alleBaender(), u"tsqponmxlykujzihgfedcvbawr");
    TStringList ts;
    // The old entry must be gone afterwards, which shows that the list is replaced and not
    // extended.
    ts.Add(u"alt");
    b.getListeFreqnamen(ts);
    std::vector<String> liste;
    for (Integer i = 0; i < ts.Count(); ++i) liste.push_back(ts[i]);
    const std::vector<String> expected{u"50 MHz", u"70 MHz", u"145 MHz", u"222 MHz", u"435 MHz",
                                       u"920 MHz", u"1,3 GHz", u"2,3 GHz", u"3,4 GHz", u"5,7 GHz",
                                       u"10 GHz", u"24 GHz", u"47 GHz"};
    EXPECT_EQ(liste, expected);
}

TEST_F(BandTable, ShortCaptionOfABandSelection) {
    // Group captions get angle brackets so that a translated group name can be told apart from
    // text that was merely passed through.
    kv::detail::BuildTextTableFrom({{u"alle", u"<alle>"}, {u"KW", u"<KW>"}, {u"UKW", u"<UKW>"}, {u"SHF", u"<SHF>"}});
    String alle;
    for (Char c : b.alleBaender()) alle += u"\"" + b.Code2BandName(c, false) + u"\",";
    struct Case {
        String liste;
        bool komplett;
        const char16_t* text;
    };
    // With komplett set, "KW" needs all nine bands from 160 m to 10 m; 60 m may be present or
    // absent, but alone it is written out. Without it, entries carry + or -, and only + entries
    // appear. A group then needs no full set, but a - entry prevents it: "40 m-" keeps 160 m and
    // 80 m written separately, whereas 20 m and 15 m alone become "KW".
    const Case cases[] = {
        {alle, true, u"<alle>"},
        {u"\"160 m\",\"80 m\",\"40 m\",\"30 m\",\"20 m\",\"17 m\",\"15 m\",\"12 m\",\"10 m\"", true, u"<KW>"},
        {u"\"160 m\",\"80 m\",\"60 m\",\"40 m\",\"30 m\",\"20 m\",\"17 m\",\"15 m\",\"12 m\",\"10 m\"", true, u"<KW>"},
        {u"\"60 m\"", true, u"60 m"},
        {u"\"630 m\",2190m", true, u"2190m, 630 m"},
        {u"\"160 m\",\"80 m\",\"2 m\",\"6 m\",\"70 cm\",\"4 m\",\"23 cm\"", true, u"160 m, 80 m, <UKW>"},  // 23 cm is written only without "UKW"
        {u"", true, u""},
        {u"\"160 m+\",\"80 m+\",\"40 m-\",\"6 m+\",\"2 m+\",\"630 m+\"", false, u"<UKW>, 160 m, 80 m, 630 m"},
        {u"\"20 m+\" \"15 m+\"", false, u"<KW>"},
        {u"\"20 m-\",\"15 m-\"", false, u""},
        {u"\"20 m+\",\"13 cm+\",\"nix+\"", false, u"<KW>, <SHF>, nix"},
        {u"", false, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(b.VerkuerzeBandliste(c.liste, c.komplett), c.text) << U8(c.liste);
    // The table is shared by the whole program, so later tests would see the bracketed captions
    // without this. A failed EXPECT does not leave the test, so the line is still reached.
    kv::detail::BuildTextTableFrom(UebersetzungsPaare);
}

TEST_F(BandTable, SearchWordsForBands) {
    struct Case {
        const char16_t* wort;
        Byte art;
        const char16_t* codes;
    };
    // A bare band number such as "20" returns 1, while a unit, a frequency or a group word returns
    // 2. Numbers with two separators, as "14,0,74", are rejected. The codes are compared in order,
    // and that order differs from alleBaender(): "UHF" gives "mnxl".
    const Case cases[] = {
        {u"20m", 2, u"e"},      {u"20", 1, u"e"},          {u"14,074", 2, u"e"},     {u"2 Meter", 2, u"k"},
        {u"1.296.000", 0, u""}, {u"145 MHz", 2, u"k"},     {u"VHF/UHF", 2, u"ykujmnxl"}, {u"hf", 2, u"ihgfedcvba"},
        {u"xyz", 0, u""},       {u"SHF", 2, u"sqponmx"},   {u"ukw", 2, u"lykujz"},   {u"UHF", 2, u"mnxl"},
        {u"14 Megahertz", 2, u"e"}, {u"70 Zentimeter", 2, u"l"}, {u"14,0,74", 0, u""}, {u"99999", 0, u""},
        {u"", 0, u""},
    };
    for (const Case& c : cases) {
        // The old text makes sure that a failed search empties the result instead of leaving it
        // untouched.
        String r = u"alt";
        EXPECT_EQ(b.strTest(c.wort, r), c.art) << U8(c.wort);
        EXPECT_EQ(r, c.codes) << U8(c.wort);
    }
}

// Both calls must return the same object, since limits set through one caller have to be visible
// to the others.
TEST(BandObject, OneProgramWideObject) {
    EXPECT_EQ(&Baender(), &Baender());
    EXPECT_EQ(Baender().Freq2Code(14.1), u'e');
}

}  // namespace
