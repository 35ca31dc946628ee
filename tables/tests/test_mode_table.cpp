/*
 * Pins down how ToModi turns mode names into one-letter codes and from there into groups, award
 * classes, ADIF names, signal reports and search words. A name is first looked up in the lists the
 * user has configured and then among fixed words, so many tests fill a list and ask again to see
 * the answer change. Every fixture test has its own ToModi, but the digital report defaults live
 * in Setups() and the translations in a program-wide text table, and both have to be put back.
 * Most cases are tables of input and expected result, including inputs that must remain untouched.
 */
#include "tables/ref/mode_table.h"

#include "foundation/dictionary.h"
#include "tables/ref/ref_settings.h"
#include "tables/tests/common/frische_setups.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string U8(const String& s) { return std::string(s.begin(), s.end()); }

class ModeTable : public ::testing::Test {
protected:
    ToModi m;
    // The report tests write their defaults into Setups(), which outlives m; without the renewal
    // they would reach the next test.
    void TearDown() override { FrischeSetups(); }
};

TEST_F(ModeTable, CodesRowsAndGroups) {
    // Codes run from a to m for the indexes 1 to 13, so e is 5. Index 0 and the blank stand for no
    // mode, and anything outside the range falls back to them.
    EXPECT_EQ(m.Index2ModeCode(0), u' ');
    EXPECT_EQ(m.Index2ModeCode(14), u' ');
    EXPECT_EQ(m.Index2ModeCode(1), u'a');
    EXPECT_EQ(m.Index2ModeCode(13), u'm');
    EXPECT_EQ(m.ModeCode2Index(u'n'), 0);
    EXPECT_EQ(m.ModeCode2Index(u'e'), 5);
    EXPECT_EQ(m.GetMaxModeCode(), u'm');
    EXPECT_EQ(m.GetModeGruppe(u'n'), eModeGruppeNotDef);
    EXPECT_EQ(m.GetModeGruppe(u'j'), eModeGruppePhone);
    EXPECT_EQ(m.GetModeCode2Cab(u'k'), u"");
    EXPECT_EQ(m.GetModeCode2Cab(u'j'), u"PH");
    EXPECT_EQ(m.GetModeCode2Cab(u'e'), u"RY");
    EXPECT_EQ(m.GetModeCode2Cab(u'a'), u"CW");
    EXPECT_EQ(m.GetModeCode2Cab(u'd'), u"FM");
    EXPECT_EQ(m.GetModeCode2Cab(u'#'), u"");
    EXPECT_EQ(m.alleModi(), u"abcdefghijklm");
    EXPECT_EQ(m.alleModiDigital(), u"efghilm");
    // Moving l to the FT8/FT4 group takes it out of alleModiDigital and empties its Cab text, yet
    // ModeIstDigital still says yes for PSK31, which has code l. The two answers are not
    // interchangeable.
    m.SetModeGruppe(u'l', eModeGruppeFT8FT4);
    m.SetModeGruppe(u'#', eModeGruppeCW);  // no mode code: nothing happens
    EXPECT_EQ(m.alleModiDigital(), u"efghim");
    EXPECT_EQ(m.GetModeCode2Cab(u'l'), u"");
    EXPECT_TRUE(m.ModeIstDigital(u"PSK31"));  // FT8/FT4 group counts as digital
    EXPECT_TRUE(m.ModeIstDigital(u"RTTY"));
    EXPECT_FALSE(m.ModeIstDigital(u"CW"));
    EXPECT_FALSE(m.ModeIstDigital(u"xyz"));
}

TEST_F(ModeTable, AwardClasses) {
    // The flag widens the classes: FM counts as phone and FT8 as digital only when it is true.
    // Names are trimmed but compared with case, so ft8 lands in the remaining class even then.
    EXPECT_EQ(m.GetModeCodeAward(u"SSB", false), eDXAWModePhone);
    EXPECT_EQ(m.GetModeCodeAward(u"FM", true), eDXAWModePhone);
    EXPECT_EQ(m.GetModeCodeAward(u"FM", false), eDXAWModeAndere);
    EXPECT_EQ(m.GetModeCodeAward(u"FT8", false), eDXAWModeAndere);
    EXPECT_EQ(m.GetModeCodeAward(u"FT8", true), eDXawModeDigital);
    EXPECT_EQ(m.GetModeCodeAward(u"ft8", true), eDXAWModeAndere);
    EXPECT_EQ(m.GetModeCodeAward(u" HELL ", true), eDXawModeDigital);
    EXPECT_EQ(m.GetModeCodeAward(u"VARA HF", true), eDXawModeDigital);
    EXPECT_EQ(m.GetModeCodeAward(u"CW", true), eDXAWModeCW);
    EXPECT_EQ(m.GetModeCodeAward(u"RTTY", false), eDXawModeDigital);
    EXPECT_EQ(m.GetModeCodeAward(u"", false), eDXAWModeAndere);

    // The characters do not map back one to one. Mixed and Keiner are both written as 0, and 0 is
    // read as Keiner, so Mixed is lost on a round trip. An unused digit such as 4 reads as Andere,
    // a letter as Keiner.
    const enumDXAwMode alle[] = {eDXAWModeCW, eDXAWModePhone, eDXAWModeMixed,
                                 eDXAWModeAndere, eDXAwModeKeiner, eDXawModeDigital};
    const char16_t zeichen[] = {u'2', u'1', u'0', u'9', u'0', u'3'};
    const enumDXAwMode zurueck[] = {eDXAWModeCW, eDXAWModePhone, eDXAwModeKeiner,
                                    eDXAWModeAndere, eDXAwModeKeiner, eDXawModeDigital};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(ToModi::DXAwMode2Char(alle[i]), zeichen[i]) << i;
        EXPECT_EQ(ToModi::Char2DXAwMode(zeichen[i]), zurueck[i]) << i;
    }
    EXPECT_EQ(ToModi::Char2DXAwMode(u'4'), eDXAWModeAndere);
    EXPECT_EQ(ToModi::Char2DXAwMode(u'x'), eDXAwModeKeiner);
}

TEST_F(ModeTable, DisplayTextAndFt8FromFrequency) {
    EXPECT_EQ(m.GetModeCode2string(u'e', u""), u"RTTY");
    m.setModeRTTY(u"RTTY/FSK");
    EXPECT_EQ(m.GetModeCode2string(u'e', u""), u"RTTY/FSK");
    // A configured name may be a comma list; only its first entry is displayed.
    m.setModeRTTY(u"RTTY, HELL");
    EXPECT_EQ(m.GetModeCode2string(u'e', u"14074"), u"RTTY");  // FT8 in no list yet
    // List indexes start at 0 while code indexes start at 1: list 4 belongs to RTTY, whose code e
    // has index 5. The frequency turns the text into FT8 only once a list holds that name.
    m.AddModiZus(u"FT8", 4);
    EXPECT_EQ(m.GetModeCode2string(u'e', u"14074"), u"FT8");
    EXPECT_EQ(m.GetModeCode2string(u'e', u"14080"), u"RTTY");
    EXPECT_EQ(m.GetModeCode2string(u'e', u""), u"RTTY");
    m.AddModiZus(u"FT8;FT4", 4);
    EXPECT_EQ(m.GetModeCode2string(u'e', u"14080"), u"FT4");
    EXPECT_EQ(m.GetModeCode2string(u'd', u"14074"), u"FM");  // only codes above 'd'
    EXPECT_EQ(m.GetModeCode2string(u'#', u""), u"");
    // This replaces the translation table for the whole program. The check in between is an
    // EXPECT, which does not leave the test, so the rebuild below still runs after a mismatch.
    kv::detail::BuildTextTableFrom({{u"sonstige", u"other"}});
    EXPECT_EQ(m.GetModeCode2string(u'k', u""), u"other");
    kv::detail::BuildTextTableFrom(UebersetzungsPaare);

    EXPECT_EQ(m.SpecialFreq2Modestring(u"14074"), u"FT8");
    // A comma is accepted as the decimal sign. 14074,4 still counts as 14074, 14074,6 no longer
    // does.
    EXPECT_EQ(m.SpecialFreq2Modestring(u"14074,4"), u"FT8");
    EXPECT_EQ(m.SpecialFreq2Modestring(u"14074,6"), u"");
    EXPECT_EQ(m.SpecialFreq2Modestring(u"7047"), u"FT4");
    EXPECT_EQ(m.SpecialFreq2Modestring(u""), u"");
    EXPECT_EQ(m.SpecialFreq2Modestring(u"abc"), u"");
}

TEST_F(ModeTable, ConfiguredListsAndTables) {
    // Repeated and empty names take no slot, so a single FT8 is stored.
    m.AddModiZusTab(u"FT8");
    m.AddModiZusTab(u"FT8");
    m.AddModiZusTab(u"");
    EXPECT_EQ(m.GetModiZusTab(0), u"FT8");
    EXPECT_EQ(m.GetModiZusTab(1), u"");
    // FT8 holds slot 0 and M1 to M19 fill slots 1 to 19. That is the limit of 20, and a further
    // name is dropped without moving the others.
    for (int i = 1; i < 20; ++i) m.AddModiZusTab(u"M" + IntToStr(i));
    m.AddModiZusTab(u"ZU_VIEL");
    EXPECT_EQ(m.GetModiZusTab(19), u"M19");
    for (int i = 0; i < 20; ++i) EXPECT_NE(m.GetModiZusTab(i), u"ZU_VIEL");
    m.ClearModiZusTab();
    EXPECT_EQ(m.GetModiZusTab(0), u"");

    m.AddEinzelModiAlt(u"CW");
    // Duplicates are compared with case, so CW and cw are two entries while the second CW is
    // ignored.
    m.AddEinzelModiAlt(u"cw");
    m.AddEinzelModiAlt(u"CW");
    EXPECT_EQ(m.AnzEinzelModiAlt(), 2);
    EXPECT_EQ(m.GetEinzelModiAlt(1), u"cw");
    EXPECT_EQ(m.GetEinzelModiAlt(2), u"");
    m.ClearEinzelModiAlt();
    EXPECT_EQ(m.AnzEinzelModiAlt(), 0);

    m.AddModiZus(u"X", 13);  // out of range: ignored, nothing overwritten
    EXPECT_EQ(m.GetModiZus(13), u"");
    EXPECT_EQ(m.GetModiZus(-1), u"");
}

TEST_F(ModeTable, ModeTextToCode) {
    struct Case {
        const char16_t* text;
        char16_t code;
    };
    // The text is trimmed, compared without case and freed of a leading 2X: 2xssb gives b, and 2X
    // alone leaves nothing. FT8 is not a fixed word, so it stays without a code until a list names
    // it.
    const Case cases[] = {
        {u"  ssb  ", u'b'}, {u"2XSSB", u'b'}, {u"2xssb", u'b'}, {u"", u' '},      {u"PSK-31", u'l'},
        {u"AMTOR", u'f'},   {u"CLOVER", u'e'}, {u"A1A", u'a'},  {u"usb", u'b'},   {u"JT65", u'l'},
        {u"FT8", u' '},     {u"RTTY", u'e'},  {u"pactor", u'g'}, {u"sonstige", u'k'}, {u"SAT", u'k'},
        {u"PR", u'm'},      {u"TOR", u'g'},   {u"2X", u' '},    {u"   ", u' '},   {u"xyz", u' '},
        {u"RTTY, HELL, MFSK, FSK, WSJT, FSK441, MT63, RY", u'e'},
    };
    for (const Case& c : cases) EXPECT_EQ(m.GetModeCode(c.text), c.code) << U8(c.text);
}

TEST_F(ModeTable, UserListsComeFirstAndAreTextSearches) {
    m.AddModiZus(u"FT8;JT65", 4);
    EXPECT_EQ(m.GetModeCode(u"FT8"), u'e');
    EXPECT_EQ(m.GetModeCode(u"jt65"), u'e');  // list before fixed words
    EXPECT_EQ(m.GetModeCode(u"T8"), u'e');    // "T8;" occurs
    EXPECT_EQ(m.GetModeCode(u"65"), u'e');    // the list ends with it
    m.ClearModiZus();
    // FT8 stands in lists 4 and 11, and the lower index wins, giving e and not l.
    m.AddModiZus(u"FT8;FT4", 4);
    m.AddModiZus(u"FT8", 11);
    EXPECT_EQ(m.GetModeCode(u"FT8"), u'e');
    m.ClearModiZus();
    m.AddModiZus(u"FT8, JS8, FST4", 11);
    EXPECT_EQ(m.GetModeCode(u"JS8"), u'l');
    EXPECT_EQ(m.GetModeCode(u"FT8"), u'l');
    EXPECT_EQ(m.GetModeCode(u"FST4"), u'l');
    // S8 sits inside JS8 but is not found in this comma list, unlike T8 in the semicolon list
    // above. The separator decides how far partial names match.
    EXPECT_EQ(m.GetModeCode(u"S8"), u' ');
    m.setModeAMTOR(u"SITOR");
    EXPECT_EQ(m.GetModeCode(u"sitor"), u'f');
    EXPECT_EQ(m.GetModeCode(u"AMTOR"), u'l');  // now only a fixed word
}

TEST_F(ModeTable, OneModeCountsAsAnother) {
    EXPECT_TRUE(m.InMode(u"CW/QRP", u"A1A"));
    EXPECT_TRUE(m.InMode(u"USB", u"LSB"));
    EXPECT_FALSE(m.InMode(u"SSB", u"CW"));
    // An empty second mode fits everything, so a caller without a mode filter gets true.
    EXPECT_TRUE(m.InMode(u"SSB", u""));
    EXPECT_TRUE(m.InMode(u" ssb ", u"SSB"));
    EXPECT_TRUE(m.InMode(u"F3", u"fm"));
    EXPECT_FALSE(m.InMode(u"RTTY", u"FT8"));
    EXPECT_FALSE(m.InMode(u"CW", u"JT65"));
    // JT65 is not CW by the fixed words; the entry in list 0 is what turns the answer. The search
    // in it ignores case and accepts parts of a name.
    m.AddModiZus(u"FT8,JT65", 0);
    EXPECT_TRUE(m.InMode(u"CW", u"JT65"));
    EXPECT_TRUE(m.InMode(u"CW", u"jt"));  // occurs in the list
}

TEST_F(ModeTable, AddingAModeName) {
    // The first addition finds the table empty and therefore fills in the 13 basic names before
    // FT8, which lands in slot 13. The same call also puts FT8 into list 4, that of RTTY.
    m.ModeHinzufuegen(u"FT8", u"RTTY");
    EXPECT_EQ(m.GetModiZus(4), u"FT8");
    const char16_t* erwartet[] = {u"CW", u"SSB", u"AM", u"FM", u"RTTY", u"AMTOR", u"PACTOR",
                                  u"FAX", u"ATV", u"SSTV", u"sonstige", u"PSK", u"PACKET", u"FT8"};
    for (int i = 0; i < 14; ++i) EXPECT_EQ(m.GetModiZusTab(i), erwartet[i]) << i;
    EXPECT_EQ(m.GetModiZusTab(14), u"");
    // Adding the same name again must change neither the list nor the table.
    m.ModeHinzufuegen(u"FT8", u"RTTY");
    EXPECT_EQ(m.GetModiZus(4), u"FT8");
    EXPECT_EQ(m.GetModiZusTab(14), u"");
    m.ModeHinzufuegen(u"JS8", u"RTTY");
    EXPECT_EQ(m.GetModiZus(4), u"FT8,JS8");
    EXPECT_EQ(m.GetModeCode(u"JS8"), u'e');
    // The target mode is compared with case. For rtty no list takes FT4, but the name still gets
    // the next table slot, 15, after JS8 in 14.
    m.ModeHinzufuegen(u"FT4", u"rtty");
    for (int i = 0; i < 13; ++i) EXPECT_EQ(Pos(u"FT4", m.GetModiZus(i)), 0) << i;
    EXPECT_EQ(m.GetModiZusTab(15), u"FT4");
    m.ModeHinzufuegen(u"", u"CW");
    EXPECT_EQ(m.GetModiZus(0), u"");
    // PCW contains CW but is a name of its own and must be stored.
    m.ModeHinzufuegen(u"PCW", u"CW");
    EXPECT_EQ(m.GetModiZus(0), u"PCW");
    m.setModeSSTV(u"SSTV");
    m.ModeHinzufuegen(u"ROBOT36", u"SSTV");
    EXPECT_EQ(m.GetModiZus(9), u"ROBOT36");
}

TEST_F(ModeTable, AdifModeAndSubmode) {
    struct Case {
        const char16_t* wert;
        const char16_t* mode;
        const char16_t* sub;
    };
    // The return value is the main mode and sub the finer one. ft4 becomes MFSK with FT4, and
    // BPSK63 becomes PSK with PSK63. Case is ignored, some names are shortened (PACTOR II to PAC
    // and PAC2), and names without a finer form come back in both places.
    const Case cases[] = {
        {u"FT8", u"FT8", u"FT8"},             {u"ft4", u"MFSK", u"FT4"},           {u"PSK-31", u"PSK", u"PSK-31"},
        {u"PACTOR II", u"PAC", u"PAC2"},      {u"USB", u"SSB", u"USB"},            {u"Hellschreiber", u"HELL", u"HELL"},
        {u"FELDHELL", u"HELL", u"FELDHELL"},  {u"JT44", u"JT44", u"JT44"},         {u"ROS-16", u"ROS", u"ROS-16"},
        {u"PSK2K", u"PSK2K", u"PSK2K"},       {u"QRA64", u"QRA", u"QRA64"},        {u"CLOVER", u"CLO", u"CLO"},
        {u"phone", u"SSB", u"SSB"},           {u"ASCII", u"RTTY", u"ASCI"},        {u"BPSK63", u"PSK", u"PSK63"},
        {u"PSK", u"PSK", u"PSK"},             {u"AMTOR", u"TOR", u"TOR"},          {u"THROB", u"THRB", u"THRB"},
        {u"JT65B", u"JT65", u"JT65B"},        {u"VARA HF", u"DYNAMIC", u"VARA HF"}, {u"FSK", u"FSK31", u"FSK"},
        {u"PACKET", u"PKT", u"PACKET"},       {u"CW", u"CW", u"CW"},               {u"", u"", u""},
    };
    for (const Case& c : cases) {
        // The preset text must be overwritten every time; for an empty input sub has to end up
        // empty too.
        String sub = u"alt";
        EXPECT_EQ(m.ModeErsetzung(c.wert, sub), c.mode) << U8(c.wert);
        EXPECT_EQ(sub, c.sub) << U8(c.wert);
    }
}

TEST_F(ModeTable, ReportsFollowTheMode) {
    struct Case {
        const char16_t* vorher;
        const char16_t* mode;
        const char16_t* vorgabe;
        const char16_t* digi;
        const char16_t* nachher;
    };
    // Only a report that looks like a default is replaced; a typed one stays. 599 turns into 59
    // for SSB, but 58 for CW and -05 for SSB remain. -10 gives way to 59 only because it equals
    // the digital default of that row. FT8 takes that default, or -01 if it is empty. A given
    // vorgabe goes before 59 and 599 and is cut to two digits for phone: 579 becomes 57.
    const Case cases[] = {
        {u"599", u"SSB", u"", u"", u"59"},     {u"-05", u"SSB", u"", u"", u"-05"},  {u"59", u"CW", u"", u"", u"599"},
        {u"-01", u"CW", u"", u"", u"599"},     {u"599", u"FT8", u"", u"-10", u"-10"}, {u"599", u"FT8", u"", u"", u"-01"},
        {u"599", u"SSB", u"57", u"", u"57"},   {u"-1", u"FM", u"", u"", u"59"},     {u"-10", u"SSB", u"", u"-10", u"59"},
        {u"579", u"SSB", u"579", u"", u"57"},  {u"57", u"RTTY", u"579", u"", u"579"}, {u"", u"FT8", u"", u"", u"-01"},
        {u"59", u"FT8", u"", u"", u"-01"},     {u"-07", u"FT8", u"", u"", u"-07"},  {u"58", u"CW", u"", u"", u"58"},
        {u"599", u"CW", u"", u"", u"599"},     {u"59", u"ssb", u"", u"", u"599"},  // modes compare exactly    {u"599", u"ssb", u"", u"", u"599"},
    };
    for (const Case& c : cases) {
        // Set anew for each row, also when empty, because the previous row's value would otherwise
        // decide the next result.
        Setups().getWeitere()->LE_VRSTsdigi = c.digi;
        String r = c.vorher;
        m.Mode59(r, c.mode, false, false, c.vorgabe);
        EXPECT_EQ(r, c.nachher) << U8(c.vorher) << " " << U8(c.mode);
    }
}

TEST_F(ModeTable, ReportsUseTheSentOrReceivedDefault) {
    Setups().getWeitere()->LE_VRSTrdigi = u"-12";
    Setups().getWeitere()->LE_VRSTsdigi = u"-08";
    String s = u"599", r = u"599";
    m.Mode59(s, u"FT4", false, false, u"");
    // The fourth argument selects the default: false reads LE_VRSTsdigi, true reads LE_VRSTrdigi.
    m.Mode59(r, u"FT4", false, true, u"");
    EXPECT_EQ(s, u"-08");
    EXPECT_EQ(r, u"-12");
}

TEST_F(ModeTable, ContestReportsKeepTheSerialNumber) {
    struct Case {
        const char16_t* vorher;
        const char16_t* mode;
        const char16_t* vorgabe;
        const char16_t* nachher;
    };
    // With the third argument true, the report is split from the number behind it and only the
    // front is exchanged: 599001 for SSB is 599 + 001 and becomes 59001. A blank between them is
    // kept. A text without a recognised report, such as 123, stays whole. Here -15 does give way
    // to 59, whereas the plain form above keeps -05.
    const Case cases[] = {
        {u"599001", u"SSB", u"", u"59001"},    {u"59001", u"SSB", u"", u"59001"},    {u"59001", u"CW", u"", u"599001"},
        {u"599001", u"CW", u"", u"599001"},    {u"-01 012", u"CW", u"", u"599 012"}, {u"-15 012", u"SSB", u"", u"59 012"},
        {u"599123", u"FT8", u"", u"-01123"},   {u"59123", u"FT8", u"", u"-01123"},   {u"-01123", u"FT8", u"", u"-01123"},
        {u"59 007", u"RTTY", u"579", u"579 007"}, {u"599", u"SSB", u"", u"59"},      {u"59", u"CW", u"", u"599"},
        {u"", u"SSB", u"", u""},               {u"123", u"CW", u"", u"123"},        {u"599001", u"CW", u"579", u"599001"},
        {u"57001", u"CW", u"579", u"579001"},  {u"-10 5", u"RTTY", u"", u"599 5"},
    };
    for (const Case& c : cases) {
        String r = c.vorher;
        m.Mode59(r, c.mode, true, false, c.vorgabe);
        EXPECT_EQ(r, c.nachher) << U8(c.vorher) << " " << U8(c.mode);
    }
    // Twice in a row changes nothing more.
    String r = u"599045";
    m.Mode59(r, u"SSB", true, false, u"");
    m.Mode59(r, u"SSB", true, false, u"");
    EXPECT_EQ(r, u"59045");
}

TEST_F(ModeTable, ModeFromFrequency) {
    struct Case {
        const char16_t* freq;
        const char16_t* mode;
    };
    // Frequencies are in MHz with a dot or a comma. Inside a known band CW is what remains when
    // neither the digital nor the phone part fits, which is why 3.9 and 29.4 give CW. Bands
    // without an entry, like 144.300 and 5.357, and unreadable text give an empty result. 14.069
    // against 14.080 and 7.0349 against 7.045 lie on either side of a lower digital limit.
    const Case cases[] = {
        {u"14.080", u"RTTY"}, {u"14.200", u"SSB"}, {u"14.020", u"CW"},  {u"10.145", u"RTTY"}, {u"10.120", u"CW"},
        {u"21.130", u"CW"},   {u"21.100", u"RTTY"}, {u"21.300", u"SSB"}, {u"144.300", u""},    {u"5.357", u""},
        {u"29.250", u"RTTY"}, {u"28.500", u"SSB"}, {u"29.600", u"SSB"}, {u"29.400", u"CW"},   {u"28.050", u"CW"},
        {u"1,839", u"RTTY"},  {u"3.7", u"SSB"},    {u"3,6", u"RTTY"},   {u"3.9", u"CW"},      {u"7.1", u"SSB"},
        {u"abc", u""},        {u"", u""},          {u"24.95", u"SSB"},  {u"18.105", u"RTTY"},
        {u"14.112", u"RTTY"}, {u"14.069", u"CW"},  {u"14.35", u"SSB"},  {u"7.0349", u"CW"},   {u"7.045", u"RTTY"},
    };
    for (const Case& c : cases) EXPECT_EQ(m.ModeAusFreq(c.freq), c.mode) << U8(c.freq);
    // The result is the configured name, not a constant, so renaming RTTY changes it.
    m.setModeRTTY(u"DIGI");
    EXPECT_EQ(m.ModeAusFreq(u"14.080"), u"DIGI");
}

TEST_F(ModeTable, SearchWordsForModes) {
    struct Case {
        bool mitBC;
        const char16_t* wort;
        Byte art;
        const char16_t* ergebnis;
    };
    // The return value tells how to read the text: 4 means a string of mode codes, 2 a mode name
    // in capitals, 0 no hit with an empty text. Search words are tried only with mitBC true: CW
    // then gives a, otherwise CW. A1A is no search word, so even with true it comes back as a
    // name.
    const Case cases[] = {
        {true, u"CW", 4, u"a"},          {true, u"Digital", 4, u"efghilm"}, {true, u"Morse-Telegrafie", 4, u"a"},
        {true, u"FT8", 0, u""},          {false, u"ssb", 2, u"SSB"},        {false, u"xyz", 0, u""},
        {true, u"phone", 4, u"bcj"},     {true, u"alle fm", 4, u"d"},       {true, u"pkt", 4, u"m"},
        {false, u"CW", 2, u"CW"},        {true, u"A1A", 2, u"A1A"},         {true, u"", 0, u""},
    };
    for (const Case& c : cases) {
        String r = u"alt";
        EXPECT_EQ(m.strTest(c.mitBC, c.wort, r), c.art) << U8(c.wort);
        EXPECT_EQ(r, c.ergebnis) << U8(c.wort);
    }
}

TEST(ModeObject, OneProgramWideObject) {
    EXPECT_EQ(&Modi(), &Modi());
    // The shared object knows the fixed words without any list being loaded first.
    EXPECT_EQ(Modi().GetModeCode(u"CW"), u'a');
}

}  // namespace
