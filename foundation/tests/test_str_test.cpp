/*
 * Checks strTest, which decides whether a text fits a given kind such as a zone, a state, a
 * locator or a QSL mark. It returns 0 for no match or a small number that depends on kind and
 * form, and writes the normalised text to its last argument. Locators, bands and prefixes are
 * decided by hooks, which the fixture fills with small functions of its own, and the QSL marks
 * come from a settings hook. Most tests are tables run by Check; the rest look at trace lines,
 * kind names and the behaviour without hooks.
 */
#include "common/test_clock.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/services.h"
#include "foundation/string_toolkit.h"

#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// The length is checked first so that the indexing stays in range. Only capitals pass, so a
// lower-case input such as jo31a has to be converted before it gets here.
bool Maidenhead(const String& l) {
    auto in = [](Char c, Char a, Char b) { return c >= a && c <= b; };
    if (l.size() != 4 && l.size() != 6) return false;
    if (!in(l[0], u'A', u'R') || !in(l[1], u'A', u'R') || !in(l[2], u'0', u'9') || !in(l[3], u'0', u'9')) return false;
    return l.size() == 4 || (in(l[4], u'A', u'X') && in(l[5], u'A', u'X'));
}

class Recognizer : public ::testing::Test {
protected:
    void SetUp() override {
        TReferenzHooks ref;
        ref.CheckLocPrim = Maidenhead;
        ref.BandStrTest = [](const String& s, String& r) -> Byte { if (s == u"20m") { r = u"20M"; return 2; } return 0; };
        // Keeps the kind it was called with, which lets a test see that strTest passes it on
        // unchanged.
        ref.PrefixStrTest = [this](enumStrTest e, const String& s, String& r, bool) -> Byte { lastPrefixKind = e; r = s; return 1; };
        SetReferenzHooks(ref);
        TraceHooks().SQLMonitor = [this](const String& s) { trace.push_back(s); };
        // The three arrays belong together by index: eQSL stands at 1, so its mark is E when sent
        // and Q when confirmed. The empty entries at the end have the mark 0.
        EinstellungenHooks().QSL = [] {
            TQSLEinstellungen q;
            q.QSLart = {u"Karte", u"eQSL", u"LotW", u"", u""};
            q.QSLgesendet = {u'J', u'E', u'L', 0, 0};
            q.QSLbestaetigt = {u'B', u'Q', u'W', 0, 0};
            return q;
        };
    }
    void TearDown() override {
        SetReferenzHooks({});
        TraceHooks() = {};
        EinstellungenHooks() = {};
    }
    struct Case { enumStrTest e; const char16_t* in; Byte r; const char16_t* out; };
    void Check(std::initializer_list<Case> cases) {
        for (const Case& c : cases) {
            // Starts with a text that no case expects, so an output left untouched shows up as a
            // failure.
            String out = u"alt";
            EXPECT_EQ(Strings().strTest(c.e, c.in, out), c.r) << U8(Strings().str(c.e)) << " " << U8(c.in);
            EXPECT_EQ(U8(out), U8(c.out)) << U8(Strings().str(c.e)) << " " << U8(c.in);
        }
    }
    std::vector<String> trace;
    enumStrTest lastPrefixKind = eStrNoTest;
};

TEST_F(Recognizer, ZonesStatesContinents) {
    // Zones are filled to two digits and end at 75 for ITU and 40 for CQ; 0 is refused. States are
    // found by code or by name in any case, and the spellings ADAHO and NEW MEXIKO count as well.
    Check({{eStrITU, u"5", 1, u"05"}, {eStrITU, u"75", 1, u"75"}, {eStrITU, u"76", 0, u""}, {eStrITU, u"0", 0, u""},
           {eStrITU, u"5a", 0, u""}, {eStrCQ, u"40", 1, u"40"}, {eStrCQ, u"41", 0, u""},
           {eStrUSStaat, u"ny", 2, u"NY"}, {eStrUSStaat, u"New York", 2, u"NY"}, {eStrUSStaat, u"WASHINGTON", 2, u"DC"},
           {eStrUSStaat, u"Idaho", 2, u"ID"}, {eStrUSStaat, u"Louisiana", 2, u"LA"}, {eStrUSStaat, u"new hampshire", 2, u"NH"},
           {eStrUSStaat, u"New Mexico", 2, u"NM"}, {eStrUSStaat, u"Rhode Island", 2, u"RI"},
           {eStrUSStaat, u"ADAHO", 2, u"ID"}, {eStrUSStaat, u"NEW MEXIKO", 2, u"NM"}, {eStrUSStaat, u"XX", 0, u""},
           {estrKontinent, u"europa", 2, u"EU"}, {estrKontinent, u"Südamerika", 2, u"SA"}, {estrKontinent, u"oc", 2, u"OC"},
           {estrKontinent, u"Atlantis", 0, u""}});
}

TEST_F(Recognizer, DistrictsAndNames) {
    // A letter with two digits gives 2, and the name of a district gives # with its letter and 1.
    // For eStrName and eStrOrt a refused text still comes back in capitals, as Hans2 does, so
    // callers must go by the result and not by the output.
    Check({{eStrDOK, u"A01", 2, u"A01"}, {eStrDOK, u"Z99", 2, u"Z99"}, {eStrDOK, u"Baden", 1, u"#A"},
           {eStrDOK, u"Sachsen", 1, u"#S"}, {eStrDOK, u"Nord", 1, u"#R"}, {eStrDOK, u"Bayern", 1, u"#C"},
           {eStrDOK, u"westfalen-süd", 1, u"#O"}, {eStrDOK, u"Thüringen", 1, u"#X"}, {eStrDOK, u"sachsen-anhalt", 1, u"#W"},
           {eStrDOK, u"123", 0, u""}, {eStrDOK, u"X 1", 0, u""}, {eStrDOK, u"ABC12", 1, u"ABC12"},
           {eStrLDK, u"ab", 1, u"AB"}, {eStrLDK, u"a1", 0, u""}, {eStrLDK, u"abcd", 0, u""}, {eStrLDK, u"12", 0, u""},
           {eStrName, u"Hans", 1, u"HANS"}, {eStrName, u"Hans2", 0, u"HANS2"}, {eStrOrt, u"a/b", 0, u"A/B"},
           {eStrDatenStreng, u"Köln-Ost 2", 1, u"KÖLN-OST 2"}, {eStrDatenStreng, u"a;b", 0, u""},
           {eStrString, u"x", 0, u""}});
}

TEST_F(Recognizer, LocatorsIotaLighthouses) {
    // eStrLoc4 cuts JO31AB to JO31. eStrLoc6 completes jo31a with an M to JO31AM, but takes the
    // four characters of JO31 as they are and reports 4. For IOTA a bare continent gives 3 and a
    // full number 2, with the hyphen removed.
    Check({{eStrLoc4, u"JO31AB", 4, u"JO31"}, {eStrLoc6, u"jo31a", 2, u"JO31AM"}, {eStrLoc6, u"JO31", 4, u"JO31"},
           {eStrLoc, u"JO31AB", 2, u"JO31AB"}, {eStrLoc4, u"JO3", 0, u""}, {eStrLoc, u"ZZ31AB", 0, u""},
           {eStrIOTA, u"EU-001", 2, u"EU001"}, {eStrIOTA, u"EU", 3, u"EU"}, {eStrIOTA, u"EU-X", 0, u""},
           {eStrIOTA, u"XX-001", 0, u""}, {estrLighthouse, u"12", 1, u"0012"}, {estrLighthouse, u"LH-0123", 2, u"LH0123"},
           {estrLighthouse, u"LHX", 0, u""}, {estrLighthouse, u"1a", 0, u""}});
}

TEST_F(Recognizer, QslWordsAndMarks) {
    // A general word such as sent yields all marks in use, here JEL, while eqsl yields just its
    // own. The marks of the two directions are kept apart: B belongs to the confirmed ones and is
    // refused for eStrQSLS.
    Check({{eStrQSLS, u"sent", 2, u"JEL"}, {eStrQSLS, u"eqsl", 2, u"E"}, {eStrQSLS, u"Karte", 0, u""},
           {eStrQSLS, u"J", 2, u"J"}, {eStrQSLS, u"B", 0, u""}, {eStrQSLR, u"cfm", 2, u"BQW"}, {eStrQSLR, u"lotw", 2, u"W"},
           {eStrQSLR, u"Bestätigt", 2, u"BQW"}, {eStrQSLR, u"q", 2, u"Q"}});
}

TEST_F(Recognizer, DelegatesAndTraces) {
    FixedClock clock(2024, 5, 17);
    Check({{eStrBand, u"20m", 2, u"20M"}, {eStrBand, u"21m", 0, u""}, {eStrMode, u"CW", 0, u""},
           {eStrDatumStd, u"heute", 4, u"AKTTAG"}, {eStrDXCC3, u"dl", 1, u"dl"}});
    EXPECT_EQ(lastPrefixKind, eStrDXCC3);
    trace.clear();
    String out;
    EXPECT_EQ(Strings().strTest(eStrITU, u"  ", out), 0);
    // A blank text is turned away before anything is traced.
    EXPECT_TRUE(trace.empty());
    Strings().strTest(eStrITU, u"5", out);
    ASSERT_EQ(trace.size(), 1u);
    EXPECT_EQ(trace[0], u"ToStrings.strTest (e:eStrITU / result:1 / sresult:05)");
    trace.clear();
    Strings().strTest(eStrIOTA, u"EU-001", out);
    // One IOTA check leaves three trace lines where a zone leaves one; a change to its inner steps
    // shows up here.
    EXPECT_EQ(trace.size(), 3u);
}

TEST(RecognizerNames, KindNames) {
    EXPECT_EQ(Strings().str(eStrNoTest), u"eStrNoTest");
    // The returned names differ from the enumerators in upper and lower case, for example estrM1
    // and eStrM1, so they cannot be generated from the identifiers.
    EXPECT_EQ(Strings().str(estrM1), u"eStrM1");
    EXPECT_EQ(Strings().str(estrM10), u"eStrM10");
    EXPECT_EQ(Strings().str(eStrLoc4), u"estrLoc4");
    EXPECT_EQ(Strings().str(eStrLoc), u"estrLoc");
    EXPECT_EQ(Strings().str(eStrTeil), u"estrTeil");
    // The last kind is 57, so 58 and -1 lie just outside the range and get the placeholder name.
    EXPECT_EQ(Strings().str(58), u"strtest?");
    EXPECT_EQ(Strings().str(-1), u"strtest?");
    EXPECT_EQ(static_cast<int>(eStrTeil), 57);
}

TEST(RecognizerDefaults, UnregisteredServicesRecogniseNothing) {
    String out = u"x";
    EXPECT_EQ(Strings().strTest(eStrCall, u"DL1ABC", out), 0);
    EXPECT_EQ(out, u"");
    EXPECT_EQ(Strings().strTest(eStrLoc, u"JO31AB", out), 0);
    // The word is still recognised and gives 2, but without settings there are no marks to return,
    // so the output is empty.
    EXPECT_EQ(Strings().strTest(eStrQSLS, u"sent", out), 2);
    EXPECT_EQ(out, u"");
}

}  // namespace
