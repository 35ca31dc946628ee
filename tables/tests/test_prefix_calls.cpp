// Call split, station suffixes, special pairs, ADIF entity numbers, WPX prefix, the older split
// and the input test without tables.
#include "tables/prefix/prefix_object.h"

#include "foundation/services.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

namespace {

// A new ToPrefix belongs to each test, while the hooks are global and have to be emptied in SetUp.
struct PrefixFixture : ::testing::Test {
    ToPrefix p;
    void SetUp() override {
        // The question is never asked in these tests (no permission); no data folder.
        PrefixHooks() = {};
    }
};

TEST_F(PrefixFixture, AdifNumbersBothWays) {
    EXPECT_EQ(p.DXCC2ADIFNr(u"Z6"), 522);
    // The codes come back padded with blanks, and the width differs: five characters for "Z6",
    // seven for "P5". Callers have to trim before they compare. The way back trims by itself, as "
    // DL " shows.
    EXPECT_EQ(p.ADIFNr2DXCC(u"522"), String(u"Z6   "));
    EXPECT_EQ(p.DXCC2ADIFNr(u" DL "), 230);
    EXPECT_EQ(p.DXCC2ADIFNr(u"DMY2"), 229);
    EXPECT_EQ(p.DXCC2ADIFNr(u"SV/A"), 180);
    EXPECT_EQ(p.DXCC2ADIFNr(u"P5"), 344);
    EXPECT_EQ(p.ADIFNrInt2DXCC(344), String(u"P5     "));
    EXPECT_EQ(p.ADIFNrInt2DXCC(230), String(u"DL   "));
    EXPECT_EQ(p.DXCC2ADIFNr(u"XYZ"), 0);
    // Unassigned numbers are blank: a blank or empty code names none of them.
    EXPECT_EQ(p.DXCC2ADIFNr(u""), 0);
    EXPECT_EQ(p.DXCC2ADIFNr(u"   "), 0);
    // Number 73 lies within the range but is unassigned and gives blanks, while 0 and 523 lie
    // outside it and give an empty string.
    EXPECT_EQ(p.ADIFNrInt2DXCC(73), String(u"     "));
    // Text that is not a whole number from 1 to 522 gives an empty string. A partly numeric text
    // such as "12a" is refused as a whole, not read as 12.
    for (const char16_t* s : {u"0", u"523", u"-5", u"12a", u"", u" "}) EXPECT_EQ(p.ADIFNr2DXCC(s), String()) << String(s).size();
    EXPECT_EQ(p.ADIFNrInt2DXCC(0), String(u""));
    EXPECT_EQ(p.ADIFNrInt2DXCC(523), String(u""));
    // Every assigned entry maps back to its own number.
    int belegt = 0;
    // Trimming turns the blanks of an unassigned number into an empty string, which is skipped.
    // The count of 402 makes sure that the loop cannot pass by skipping entries that should be
    // there.
    for (int n = 1; n <= 522; ++n) {
        const String d = Strings().trim(p.ADIFNrInt2DXCC(n));
        if (d.empty()) continue;
        ++belegt;
        EXPECT_EQ(p.DXCC2ADIFNr(d), n) << n;
    }
    EXPECT_EQ(belegt, 402);
}

// One input with the two parts expected from it. Both parts are the same text where the input
// holds no separate prefix.
struct SplitFall {
    const char16_t* eingabe;
    const char16_t* call;
    const char16_t* prefix;
};

TEST_F(PrefixFixture, CallSplitWithoutQuestion) {
    const SplitFall faelle[] = {
        {u"DL1ABC", u"DL1ABC", u"DL1ABC"},
        {u"dl1abc", u"DL1ABC", u"DL1ABC"},
        {u"DL/G3ABC", u"G3ABC", u"DL"},           // the shorter first part is the prefix
        {u"G3ABC/DL", u"G3ABC", u"DL"},           // no permission: the suffix decides
        {u"DL1ABC/P", u"DL1ABC", u"DL1ABC"},
        {u"DL1ABC/A", u"DL1ABC", u"DL1ABC"},
        {u"DL1ABC/M", u"DL1ABC/M", u"DL1ABC/M"},  // a single letter keeps the pair together
        {u"DL1ABC/MM", u"DL1ABC", u"DL1ABC"},
        {u"DL1ABC/AM", u"DL1ABC", u"DL1ABC"},
        {u"DL1ABC/QRP", u"DL1ABC", u"DL1ABC"},
        {u"DL1ABC/4", u"DL1ABC/4", u"DL1ABC/4"},
        {u"DL1ABC/SP3/M", u"DL1ABC", u"SP3"},
        {u"DL1ABC//P", u"DL1ABC", u"DL1ABC"},     // doubled separator
        {u"DL1ABC/", u"DL1ABC", u"DL1ABC"},       // trailing separator
        {u"DL1ABC/ P", u"DL1ABC", u"DL1ABC"},     // any non-call character separates
        {u"SV1ABC/A", u"SV1ABC/A", u"SV1ABC/A"},
        {u"FO5ABC/M/P", u"FO5ABC/M", u"FO5ABC/M"},
        {u"FO/M/F5ABC/P", u"F5ABC", u"FO/M"},
        {u"PA/DL1ABC/P", u"DL1ABC", u"PA"},
        {u"D\u00D8ABC", u"D0ABC", u"D0ABC"},
        {u"", u"", u""},
    };
    // The parts are judged together, not one by one. In "DL1ABC/SP3/M" the M is dropped because
    // SP3 is the prefix, while "DL1ABC/M" alone stays whole. In "FO/M/F5ABC/P" the P goes, FO and
    // M stay together as a special pair, and F5ABC is the call.
    for (const auto& f : faelle) {
        EXPECT_EQ(p.CallAusCall(f.eingabe), String(f.call)) << String(f.eingabe).size();
        EXPECT_EQ(p.PrefAusCall(f.eingabe), String(f.prefix)) << String(f.eingabe).size();
    }
    // Only a prefix part of its own counts. A station suffix such as /P is removed and leaves
    // nothing that differs from the call.
    EXPECT_TRUE(p.CallhatPrefix(u"DL/G3ABC"));
    EXPECT_FALSE(p.CallhatPrefix(u"DL1ABC/P"));
    EXPECT_FALSE(p.CallhatPrefix(u"DL1ABC"));
}

TEST_F(PrefixFixture, StationSuffixMarks) {
    // 0 marks the suffixes whose contacts are not counted. 255 stands both for a suffix without
    // that mark and for a call without a suffix.
    EXPECT_EQ(p.GetCallSuffixNoStat(u"DL1ABC/MM"), 0);
    EXPECT_EQ(p.GetCallSuffixNoStat(u"DL1ABC/AM"), 0);
    EXPECT_EQ(p.GetCallSuffixNoStat(u"DL1ABC/QRP"), 255);
    EXPECT_EQ(p.GetCallSuffixNoStat(u"DL1ABC/P"), 255);
    EXPECT_EQ(p.GetCallSuffixNoStat(u"DL1ABC"), 255);

    // Entry 10 is a free place in the suffix table. Once "XY" stands there, the split drops it
    // like a built-in suffix and its mark 0 is reported.
    p.setCallSuffix(10, TCallSuffix{u"qrpp", 0});
    EXPECT_EQ(p.getCallSuffix(10).C, String(u"QRP"));  // cut to three characters, upper case
    p.setCallSuffix(10, TCallSuffix{u"XY", 0});
    EXPECT_EQ(p.CallAusCall(u"DL1ABC/XY"), String(u"DL1ABC"));
    EXPECT_EQ(p.GetCallSuffixNoStat(u"DL1ABC/XY"), 0);
    p.setCallSuffix(0, TCallSuffix{u"ZZ", 0});   // ignored
    p.setCallSuffix(19, TCallSuffix{u"ZZ", 0});  // ignored
    // The valid places are 1 to 18. A write outside them is ignored, and a read above them is
    // answered from place 18.
    EXPECT_EQ(p.getCallSuffix(99).C, p.getCallSuffix(18).C);
    // The reset empties the places filled by the caller and keeps the built-in ones, such as "AM"
    // in place 2.
    p.resetCallSuffix();
    EXPECT_EQ(p.getCallSuffix(10).C, String(u""));
    EXPECT_EQ(p.getCallSuffix(2).C, String(u"AM"));
    EXPECT_EQ(p.getCallSuffix(2).D, 0);
}

TEST_F(PrefixFixture, PrefixAndSuffixMarkFromOneSplit) {
    p.setCallSuffix(10, TCallSuffix{u"XY", 0});
    for (const char16_t* c : {u"DL1ABC", u"dl1abc", u"DL1ABC/MM", u"dl1abc/am", u"DL1ABC/XY", u"DL1ABC/QRP", u"DL/G3ABC",
                              u"G3ABC/DL", u"DL1ABC/SP3/MM", u"DL-1#", u"D\u00D8ABC", u"DL1ABC/ P", u""}) {
        // The start value 7 is neither of the two possible marks, so a path that forgets to write
        // the mark is noticed.
        Byte mark = 7;
        // The combined method has to agree with the two single ones for every input, including
        // lower case, an invalid character and the empty call.
        EXPECT_EQ(p.PrefAusCallMitSuffix(c, mark), p.PrefAusCall(c)) << StringToUtf8(c);
        EXPECT_EQ(mark, p.GetCallSuffixNoStat(c)) << StringToUtf8(c);
    }
    p.resetCallSuffix();
}

TEST_F(PrefixFixture, SpecialPairs) {
    // laenge is the number of characters of c1 that form the prefix: 2 for "SV1ABC" with "A",
    // which is SV, and 6 for "DL1ABC" with "M", where the whole call stays. vorne is passed on to
    // SpecialCall and can change the answer: the same pair with "M" is refused when it is set.
    struct F {
        const char16_t* c1;
        const char16_t* c2;
        bool vorne;
        bool ja;
        int laenge;
    };
    const F faelle[] = {
        {u"SV1ABC", u"A", false, true, 2},  {u"FO5ABC", u"M", false, true, 2}, {u"3D2AB", u"C", false, true, 3},
        {u"VK9ABC", u"X", false, true, 3},  {u"KH8AB", u"S", false, true, 3},  {u"DL1ABC", u"A", false, false, 0},
        {u"DL1ABC", u"P", false, false, 0}, {u"DL1ABC", u"M", false, true, 6}, {u"DL1ABC", u"M", true, false, 0},
        {u"DL1ABC", u"B", true, true, 6},   {u"GM3ABC", u"SH", false, true, 2}, {u"DL1ABC", u"FF", false, true, 6},
        {u"DL1ABC", u"MM", false, false, 0}, {u"DL1ABC", u"4", false, true, 6}, {u"DL1ABC", u"59ABC", false, true, 6},
        {u"DL1ABC", u"SP3", false, false, 0},
    };
    for (const auto& f : faelle) {
        // SpecialCall has to write the length even when it refuses the pair. The start value 99
        // would show through if it did not.
        Byte l = 99;
        EXPECT_EQ(p.SpecialCall(f.c1, f.c2, l, f.vorne), f.ja) << String(f.c1).size() << " " << String(f.c2).size();
        EXPECT_EQ(l, f.laenge);
    }
}

TEST_F(PrefixFixture, WpxPrefix) {
    struct F {
        const char16_t* call;
        bool wpx;
        const char16_t* r;
    };
    // With the flag set, all digits after the letters are kept, so "DL10ABC" gives "DL10". Without
    // it the same call gives "DL1". A text without a digit comes back whole.
    const F faelle[] = {
        {u"DL1ABC", true, u"DL1"},  {u"DL10ABC", true, u"DL10"}, {u"DL10ABC", false, u"DL1"},
        {u"K1ABC", true, u"K1"},    {u"K10ABC", false, u"K10"},  {u"3DA0RS", true, u"3DA0"},
        {u"ABCDEF", true, u"ABCDEF"}, {u"K", true, u"K"},        {u"", true, u""},
    };
    for (const auto& f : faelle) EXPECT_EQ(p.HolePrefixAusCall(f.call, f.wpx), String(f.r));
}

TEST_F(PrefixFixture, PrefixFormAndOlderSplit) {
    // A single letter is accepted only if it is not also a suffix: "K" passes, "M" and "A" do not.
    // With a digit behind it, as in "M0", the letter is a prefix again. The form alone does not
    // decide, since "D4" passes and "C7" does not.
    EXPECT_TRUE(p.SiehtAusWiePrefix(u"K", u"DL1ABC"));
    EXPECT_TRUE(p.SiehtAusWiePrefix(u"KH6", u"DL1ABC"));
    EXPECT_FALSE(p.SiehtAusWiePrefix(u"M", u"DL1ABC"));
    EXPECT_TRUE(p.SiehtAusWiePrefix(u"M0", u"DL1ABC"));
    EXPECT_FALSE(p.SiehtAusWiePrefix(u"MM", u"DL1ABC"));
    EXPECT_TRUE(p.SiehtAusWiePrefix(u"3A", u"DL1ABC"));
    EXPECT_FALSE(p.SiehtAusWiePrefix(u"C7", u"DL1ABC"));
    EXPECT_TRUE(p.SiehtAusWiePrefix(u"D4", u"DL1ABC"));
    EXPECT_FALSE(p.SiehtAusWiePrefix(u"A", u"SV1ABC"));
    EXPECT_FALSE(p.SiehtAusWiePrefix(u"", u"DL1ABC"));

    // The flag selects the half: true gives the call, false the prefix. Both are the same if there
    // is nothing to split, and a special pair such as "SV1ABC/A" is not taken apart.
    EXPECT_EQ(p.GetCallA98(u"DL1ABC", true), String(u"DL1ABC"));
    EXPECT_EQ(p.GetCallA98(u"DL1ABC", false), String(u"DL1ABC"));
    EXPECT_EQ(p.GetCallA98(u"dl/g3abc", true), String(u"G3ABC"));
    EXPECT_EQ(p.GetCallA98(u"dl/g3abc", false), String(u"DL"));
    EXPECT_EQ(p.GetCallA98(u"SV1ABC/A", true), String(u"SV1ABC/A"));
}

TEST_F(PrefixFixture, InputTestWithoutTables) {
    struct F {
        enumStrTest e;
        const char16_t* s;
        Byte r;
        const char16_t* res;  // nullptr: not checked
    };
    // 0 means refused. For a call, 3 stands for the service words such as QRP, 2 for a plain call
    // and 1 for a call with a prefix in front. For a prefix or an entity code, 1 means accepted.
    // "DL1ABC/P" gives 2, because the suffix is removed before the kind is chosen.
    const F faelle[] = {
        {eStrCall, u"qrp", 3, u"QRP"},
        {eStrCall, u"maritim", 3, u"MARITIM"},
        {eStrCall, u"DL1ABCDEFGHIJKLMNOPQ", 0, nullptr},  // 20 characters
        {eStrCall, u"D4C", 2, u"D4C"},
        {eStrCall, u"dl1abc", 2, u"DL1ABC"},
        {eStrCall, u"ABCDEF", 0, nullptr},
        {eStrCall, u"DL", 0, nullptr},
        {eStrCall, u"DL1AB-C", 0, nullptr},
        {eStrCall, u"DL/G3ABC", 1, u"DL/G3ABC"},
        {eStrCall, u"DL1ABC/P", 2, u"DL1ABC"},
        {eStrPrefix, u"33", 0, nullptr},
        {eStrPrefix, u"3A", 1, u"3A"},
        {eStrPrefix, u"DL1", 1, u"DL1"},
        {eStrPrefix, u"DLL", 0, nullptr},
        {eStrPrefix, u"DL1AB", 0, nullptr},
        {eStrPrefix, u"DL1ABC", 0, nullptr},
        {eStrDXCC, u"dl", 1, u"DL"},
        {eStrDXCC, u"33", 0, nullptr},
        {eStrDXCC, u"USA", 0, nullptr},
        {eStrDXCC, u"KH6", 1, u"KH6"},
        {eStrBand, u"20m", 0, nullptr},
        {eStrCall, u"", 0, nullptr},
    };
    for (const auto& f : faelle) {
        // The text filled in beforehand makes sure that an accepted result was really written. The
        // last argument false keeps the table search out of it.
        String r = u"unverändert";
        EXPECT_EQ(p.strTest(f.e, f.s, r, false), f.r) << int(f.e) << " " << String(f.s).size();
        if (f.res) {
            EXPECT_EQ(r, String(f.res));
        }
    }
}

TEST(PrefixHooks, StringServiceReachesTheSplitAndTheInputTest) {
    // The hooks are emptied first, so those found further down can only come from the
    // registration.
    SetReferenzHooks({});
    RegistrierePrefixTabellen();
    String r;
    // The blanks around the input are removed on this way, too.
    EXPECT_EQ(Strings().strTest(eStrCall, u" dl1abc ", r), 2);
    EXPECT_EQ(r, String(u"DL1ABC"));
    // Stops the test before an unset hook would be called.
    ASSERT_TRUE(ReferenzHooks().CallAusCall);
    EXPECT_EQ(ReferenzHooks().CallAusCall(u"DL/G3ABC"), String(u"G3ABC"));
    EXPECT_EQ(ReferenzHooks().PrefAusCall(u"DL/G3ABC"), String(u"DL"));
    SetReferenzHooks({});
}

}  // namespace
