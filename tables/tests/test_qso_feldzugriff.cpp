/*
 * Writes and reads the fields of a QSO record by number through TQSOFeldZugriff and checks texts,
 * answers and record bytes. The access works directly on the records it is given, the format-9 one
 * or the older one, and asks the project which fields exist, so the tests change the project to
 * change what can be stored. Lookups such as the county name come in through the global
 * QSOFeldDienste. Further tests cover read windows, the texts of the old format, the record
 * buffers of TQSOPuffer and foreign layouts with fixed columns.
 */
#include "tables/qso/qso_feldzugriff.h"
#include "tables/qso/qso_puffer.h"

#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "test_qso_projekt.h"

#include <gtest/gtest.h>

#include <bitset>
#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <utility>
#include <vector>

namespace {

class FeldTest : public ::testing::Test {
protected:
    // The services are global, and one test installs a lambda that refers to its local list; left
    // in place, it would be called with that list already gone.
    void TearDown() override { QSOFeldDienste() = TQSOFeldDienste{}; }
    TTestProjekt projekt;
    TZuvuzevTs rec{};
    TZuvUzevN2000 alt{};
    // Must stay behind the three members above: members are built in order of declaration, and
    // this one is bound to them.
    TQSOFeldZugriff f{&projekt, rec, alt};
};

// Builds the expected distance text: the long way is 40000 minus the short one, and the rounded
// number is set flush right in six characters, so 480 becomes three blanks and "480". Distances
// have at most five digits, so the padding count cannot go below zero.
String entfernung(const String& eig, const String& geg, bool langerWeg) {
    double e = 0, b = 0;
    Locator().LocLoc2Entf(eig, geg, u"", e, b);
    if (langerWeg) e = 40000 - e;
    String s = Utf8ToString(std::to_string(std::lround(e)));
    return String(6 - s.size(), u' ') + s;
}

}  // namespace

TEST_F(FeldTest, TimesDatesAndSameText) {
    // Fields 28 and 44 show the same stored time, without and with seconds; a write without
    // seconds sets them to 00.
    EXPECT_TRUE(f.LbSet(28, u"12:34"));
    EXPECT_EQ(f.LbGet(44), u"12:34:00");
    EXPECT_EQ(f.LbGet(28), u"12:34");
    EXPECT_TRUE(f.LbSet(44, u"18:05"));  // five characters: treated as 28
    EXPECT_EQ(f.LbGet(44), u"18:05:00");
    EXPECT_TRUE(f.LbSet(28, u"18:05:30"));  // eight characters: 44
    EXPECT_EQ(f.LbGet(44), u"18:05:30");

    EXPECT_TRUE(f.LbSet(1, u" 2023-12-24 "));
    EXPECT_EQ(f.LbGet(1), u"24.12.2023");
    // A text that is not a date is refused, and the date stored before stays.
    EXPECT_FALSE(f.LbSet(1, u"kein Datum"));
    EXPECT_EQ(f.LbGet(1), u"24.12.2023");
    bool istDatum = false;
    Integer wert = 0;
    // Besides the text, the read reports that the field is a date and hands out its day number.
    f.Zuvuzev_GetQSOStr(1, String(), istDatum, wert);
    EXPECT_TRUE(istDatum);
    EXPECT_EQ(wert, Dates().DMYtoDate(24, 12, 2023));

    // Writing the same text again answers true and leaves the record as it is.
    TZuvuzevTs vorher = rec;
    EXPECT_TRUE(f.LbSet(1, u"24.12.2023"));
    // The whole record is compared, so rewriting the same value may not even change the order of
    // the stored fields.
    EXPECT_EQ(std::memcmp(&vorher, &rec, sizeof rec), 0);

    // A field the logbook's field list does not carry is never stored.
    projekt.entferneFeld(19);
    EXPECT_FALSE(f.LbSet(19, u"Hans"));
    EXPECT_EQ(f.LbGet(19), u"");
    // Clearing a field that is not kept answers true, since nothing is lost; only a real value is
    // refused.
    EXPECT_TRUE(f.LbSet(19, u""));

    // Without a project there is no field list to ask, so writes are refused and reads give empty
    // text.
    TQSOFeldZugriff ohne(nullptr, rec, alt);
    EXPECT_FALSE(ohne.LbSet(2, u"DL1ABC"));
    EXPECT_EQ(ohne.LbGet(1), u"");
}

TEST_F(FeldTest, FrequencyAndBand) {
    EXPECT_TRUE(f.LbSet(18, u"14.200"));
    EXPECT_EQ(f.LbGet(18), u"14,200");
    // The band is not stored but worked out from the frequency on reading.
    EXPECT_EQ(f.LbGet(17), Baender().Freq2BandName(14.2, eBandnameNormal));

    // The mode is set before the band because the frequency filled in for a band depends on both.
    f.LbSet(16, u"CW");
    String erwartet = Baender().BandName2FreqS(u"40m", u"CW");
    ASSERT_FALSE(erwartet.empty());
    EXPECT_TRUE(f.LbSet(17, u"40m"));
    EXPECT_EQ(f.LbGet(18), erwartet);
    EXPECT_TRUE(f.LbSet(17, u"keinband"));  // unknown band clears the frequency
    EXPECT_EQ(f.LbGet(18), u"");

    // A band given by name is also accepted in the frequency field and is turned into its number
    // there.
    double fb = Baender().FreqName2Freq(u"14 MHz");
    ASSERT_GT(fb, 0);
    EXPECT_TRUE(f.LbSet(18, u"14 MHz"));
    EXPECT_EQ(f.LbGet(18), ::Strings().FloatToStr(fb));
}

TEST_F(FeldTest, LongLogNoteIsSplit) {
    String note(300, u'n');
    // Two different letters show where the cut falls: 250 characters stay in field 66 and the
    // remaining 50 go to 87.
    for (int i = 250; i < 300; ++i) note[i] = u'r';
    EXPECT_TRUE(f.LbSet(66, note));
    EXPECT_EQ(f.LbGet(66), String(250, u'n'));
    EXPECT_EQ(f.LbGet(87), String(50, u'r'));
    EXPECT_TRUE(f.LbSet(66, u"kurz"));
    EXPECT_EQ(f.LbGet(66), u"kurz");
    // A short note must also empty the continuation field, or the end of the old note would hang
    // on to the new one.
    EXPECT_EQ(f.LbGet(87), u"");
}

TEST_F(FeldTest, CountyCodeBecomesName) {
    QSOFeldDienste().CountyName = [](const String& code, String& name) {
        if (code != u"AK,ALE") return false;
        name = u"Aleutians East";
        return true;
    };
    EXPECT_TRUE(f.LbSet(50, u"AK,ALE"));
    // A known code is stored as its name in field 9, and field 50 itself stays empty.
    EXPECT_EQ(f.LbGet(9), u"Aleutians East");
    EXPECT_EQ(f.LbGet(50), u"");
    // Puts 50 into the field list, so that a code the lookup does not know can be kept as it
    // stands.
    projekt.neuesFeld(50);
    EXPECT_TRUE(f.LbSet(50, u"XX,YYY"));
    EXPECT_EQ(f.LbGet(50), u"XX,YYY");
}

TEST_F(FeldTest, DistanceFollowsLocators) {
    f.LbSet(3, u"F");
    f.LbSet(6, u"JN18EU");  // no own locator yet: distance unchanged
    EXPECT_EQ(f.LbGet(68), u"");
    f.LbSet(42, u"JO30RN");
    // Writing either locator works out the distance again once both are known.
    EXPECT_EQ(f.LbGet(68), entfernung(u"JO30RN", u"JN18EU", false));
    // Four characters are not precise enough for a distance, so the old one is removed rather than
    // left wrong.
    f.LbSet(6, u"JO51");
    EXPECT_EQ(f.LbGet(68), u"");
    // The word longpath in this field selects the long way round. Locator 6 is then written again
    // because JO51 had cleared the distance.
    f.LbSet(29, u"via longpath");
    f.LbSet(6, u"JN18EU");
    EXPECT_EQ(f.LbGet(68), entfernung(u"JO30RN", u"JN18EU", true));

    // 49 while 6 holds a locator changes only 49.
    String vorher = f.LbGet(68);
    f.LbSet(49, u"KP20");
    EXPECT_EQ(f.LbGet(49), u"KP20");
    EXPECT_EQ(f.LbGet(68), vorher);
    f.LbSet(42, u"");
    EXPECT_EQ(f.LbGet(68), u"");
}

// The write onto a field known to be empty stores what LbSet stores, for the plain fields and
// for those whose write normalises the text or fills others, and answers the same.
TEST_F(FeldTest, AWriteOntoAnEmptyFieldStoresWhatLbSetStores) {
    QSOFeldDienste().CountyName = [](const String& code, String& name) {
        if (code != u"AK,ALE") return false;
        name = u"Aleutians East";
        return true;
    };
    std::vector<String> buch;
    // Both accesses report into this one list, so the entries of one case end up next to each
    // other.
    QSOFeldDienste().CallBuchSetzen = [&](const String&, Integer nr, const String& w, TdbCall*) {
        buch.push_back(IntToStr(nr) + u"=" + w);
        return true;
    };
    // Makes 19 a field that is not kept, so the pair for it below is refused on both ways.
    projekt.entferneFeld(19);
    TZuvuzevTs rec2{};
    TZuvUzevN2000 alt2{};
    TQSOFeldZugriff leer{&projekt, rec2, alt2};
    // The order matters: 42 comes before 6 so that a distance arises, and 16 before 17 so that the
    // band finds its mode. The last pair is a date text that both ways must refuse.
    const std::pair<Integer, String> faelle[] = {
        {2, u"DL1ABC"},   {1, u" 2023-12-24 "}, {28, u"12:34"},  {3, u"F"},      {42, u"JO30RN"},
        {6, u"JN18EU"},   {16, u"CW"},          {17, u"40m"},    {41, u"7.010"}, {50, u"AK,ALE"},
        {66, String(300, u'n')},                {13, u"J"},      {19, u"Hans"},  {20, u""},
        {23, u"Fritz"},   {60, u"L1"},          {1, u"kein Datum"}};
    for (const auto& [nr, v] : faelle) {
        const size_t vorher = buch.size();
        const bool a = f.LbSet(nr, v);
        const bool b = leer.LbSetAufLeer(nr, v);
        EXPECT_EQ(a, b) << nr;
        // A case adds either two equal entries, one from each access, or none. A single entry
        // would mean that only one of the ways reports the value, and the else branch catches it.
        if (buch.size() == vorher + 2) EXPECT_EQ(buch[vorher], buch[vorher + 1]) << nr;
        else EXPECT_EQ(buch.size(), vorher) << nr;
    }
    EXPECT_EQ(std::memcmp(&rec, &rec2, sizeof rec), 0);
    for (Integer nr = 1; nr < 100; ++nr) EXPECT_EQ(f.LbGet(nr), leer.LbGet(nr)) << nr;
    // Equal results could also be equally empty ones, so the distance and the county name are
    // checked to have really been filled in on the side.
    EXPECT_FALSE(leer.LbGet(68).empty());
    EXPECT_EQ(leer.LbGet(9), u"Aleutians East");
}

TEST_F(FeldTest, FullBlockAnswersFalse) {
    for (int nr = 100; nr < 132; ++nr) projekt.neuesFeld(static_cast<Byte>(nr));
    // Each value takes 255 bytes, 253 characters and 2 more, so 31 fields fill 31 * 255 = 7905
    // bytes and a further one of that size no longer fits.
    for (int nr = 100; nr < 131; ++nr) ASSERT_TRUE(f.LbSet(nr, String(253, u'x')));
    EXPECT_EQ(Integer{rec.LBLaenge}, 31 * 255);
    EXPECT_FALSE(f.LbSet(131, String(253, u'y')));
    EXPECT_EQ(f.LbGet(131), u"");
    // Eight bytes, six characters and 2 more, still find room.
    EXPECT_TRUE(f.LbSet(2, u"DL1ABC"));
    // The old value may not be removed before the new one is known to fit, or a refused write
    // would lose the call.
    EXPECT_FALSE(f.LbSet(2, String(200, u'D')));  // no room for the longer value
    EXPECT_EQ(f.LbGet(2), u"DL1ABC");
}

TEST_F(FeldTest, AReadWindowGivesTheRecordsValuesAndItsOwnWrites) {
    f.LbSet(1, u"2023-12-24");
    f.LbSet(2, u"DL1ABC");
    f.LbSet(44, u"18:05:30");
    f.LbSet(16, u"CW");
    f.LbSet(18, u"14.025");
    f.LbSet(19, u"J\u00FCrgen");
    f.LbSet(50, u"AK,ALE");
    const Integer felder[] = {1, 2, 3, 9, 14, 15, 16, 17, 18, 19, 28, 44, 50, 66, 87, 200};
    std::vector<String> ohne;
    // Read without a window first, as the reference for the reads inside one.
    for (Integer nr : felder) ohne.push_back(f.LbGet(nr));
    // The stored value's read answers only inside a window, and then as LbGet does, for the
    // fields of the list it takes (the worked-out ones 14, 15, 17, 28 and 50 go through LbGet).
    String gespeichert = u"unverändert";
    EXPECT_FALSE(f.LbGetGespeichert(2, gespeichert));
    // A refused read leaves the caller's string untouched, so the answer must be checked before
    // the string is used.
    EXPECT_EQ(gespeichert, u"unverändert");
    {
        const TQSOLeseFenster fenster(f);
        for (size_t i = 0; i < std::size(felder); ++i) EXPECT_EQ(f.LbGet(felder[i]), ohne[i]) << felder[i];
        std::vector<Integer> genommen;
        for (size_t i = 0; i < std::size(felder); ++i) {
            String v(40, u'x');  // a longer value before: the read replaces it whole
            if (!f.LbGetGespeichert(felder[i], v)) continue;
            genommen.push_back(felder[i]);
            EXPECT_EQ(v, ohne[i]) << felder[i];
        }
        // 3, 66 and 87 were not written and are still taken: true means that the field is served
        // this way, not that it holds text. 200 is not taken.
        EXPECT_EQ(genommen, (std::vector<Integer>{1, 2, 3, 9, 16, 18, 19, 44, 66, 87}));
        // A write through the access is read back at once, also inside a nested window.
        const TQSOLeseFenster innen(f);
        EXPECT_TRUE(f.LbSet(2, u"DL2XYZ"));
        EXPECT_TRUE(f.LbSet(19, u""));
        EXPECT_EQ(f.LbGet(2), u"DL2XYZ");
        EXPECT_EQ(f.LbGet(19), u"");
        ASSERT_TRUE(f.LbGetGespeichert(2, gespeichert));
        EXPECT_EQ(gespeichert, u"DL2XYZ");
        EXPECT_EQ(f.LbGet(44), u"18:05:30");
        // Another record put in reads as that one.
        TZuvuzevTs anderer{};
        // Written straight into the record, past the access, and before setRec makes it the
        // current one.
        ASSERT_EQ(LBFeldSchreiben9(anderer, 2, "OH1ZZ"), enumLBSchreiben::eLBGeschrieben);
        f.setRec(anderer);
        EXPECT_EQ(f.LbGet(2), u"OH1ZZ");
        EXPECT_EQ(f.LbGet(44), u"");
        // The access reads the record it was given and not a copy, so it must point back to rec
        // before anderer ends with this block. The checks further down rely on it too.
        f.setRec(rec);
    }
    // A change of the record made while no window is open is seen by the next window.
    ASSERT_EQ(LBFeldSchreiben9(rec, 2, "G4AAA"), enumLBSchreiben::eLBGeschrieben);
    const TQSOLeseFenster fenster(f);
    EXPECT_EQ(f.LbGet(2), u"G4AAA");
    EXPECT_EQ(f.LbGet(16), u"CW");
}

TEST_F(FeldTest, AReadWindowTakesTheFieldListItIsGivenOnlyWhileItIsOpen) {
    f.LbSet(2, u"DL1ABC");
    f.LbSet(16, u"CW");
    std::bitset<256> liste;
    f.FeldlisteNummern(liste);
    EXPECT_TRUE(liste.test(2) && liste.test(16));
    {
        // The list is handed over by address and therefore declared outside the block, so that it
        // outlives the window.
        const TQSOLeseFenster fenster(f, &liste);
        EXPECT_EQ(f.LbGet(16), u"CW");
    }
    // Only the list changes; the value CW stays in the record, as the last check of this test
    // shows.
    liste.reset(16);  // a list without the mode: its field reads as one the logbook does not keep
    {
        const TQSOLeseFenster fenster(f, &liste);
        const TQSOLeseFenster innen(f);  // a nested window keeps the outer one's list
        EXPECT_EQ(f.LbGet(2), u"DL1ABC");
        EXPECT_EQ(f.LbGet(16), u"");
    }
    // The next window without a list looks at the logbook's own again.
    const TQSOLeseFenster fenster(f);
    EXPECT_EQ(f.LbGet(16), u"CW");
}

TEST(QsoAltformat, FieldTexts) {
    TZuvUzevN2000 r{};
    bool d = true;
    Integer w = 0;
    EXPECT_EQ(getQSOA2000(r, 1, u"", d, w), u"");
    EXPECT_FALSE(d);
    // The frequency is a column of fixed width, so even an empty one keeps its eight characters.
    EXPECT_EQ(getQSOA2000(r, 4, u"", d, w), String(8, u' '));  // zero frequency: blanks
    EXPECT_EQ(getQSOA2000(r, 11, u"", d, w), u"");             // 00:00 with the zero-time setting off

    r.amCall = "DL1ABC";
    r.amDatum = Dates().DMYtoDate(24, 12, 2023);
    // The time is stored as seconds since midnight: 18 * 3600 + 5 * 60 = 65100, read as 18:05.
    r.amUTCf = 18 * 3600 + 5 * 60;
    r.amLOC = "JO3";
    EXPECT_EQ(getQSOA2000(r, 2, u"", d, w), u"2023-12-24");
    EXPECT_TRUE(d);
    EXPECT_EQ(w, Integer{r.amDatum});
    EXPECT_EQ(getQSOA2000(r, 3, u"", d, w), u"18:05");
    EXPECT_FALSE(d);
    struct Fall {
        // Formats cut the call DL1ABC: "-3" runs from the third character to the end, "x-2" gives
        // the first two and "x-2-" only the second. Each X in a row prints the next character, and
        // a blank between them is copied.
        const char16_t* fmt;
        const char16_t* ergebnis;
    } faelle[] = {{u"-3", u"1ABC"}, {u"XXXX", u"DL1A"}, {u"XX XX", u"DL 1A"}, {u"x-2-", u"L"}, {u"x-2", u"DL"}};
    for (const auto& f : faelle) EXPECT_EQ(getQSOA2000(r, 1, f.fmt, d, w), f.ergebnis) << StringToUtf8(f.fmt);
    EXPECT_EQ(getQSOA2000(r, 15, u"QRBJO30RN", d, w), u"");  // 4-character locator
    EXPECT_EQ(getQSOA2000(r, 44, u"", d, w), u"");
    EXPECT_EQ(getQSOA2000(r, 48, u"", d, w), u"");

    r.amFreq1_r48 = DoubleToReal48(14.2);
    String fr = getQSOA2000(r, 4, u"", d, w);
    EXPECT_EQ(fr.size(), 8u);
    EXPECT_NE(fr.find(u"14"), String::npos);
    // The expected band comes from the stored six-byte number converted back, so both sides start
    // from the same rounded value.
    EXPECT_EQ(getQSOA2000(r, 47, u"", d, w), Baender().Freq2BandName(Real48ToDouble(r.amFreq1_r48), eBandnameNormal));
}

TEST(QsoAltformat, LbSetOnOldFormatLogbook) {
    TTestProjekt p(5, u"KORVANE");
    TZuvuzevTs rec{};
    TZuvUzevN2000 alt{};
    TQSOFeldZugriff f(&p, rec, alt);
    // With the old format the same calls write into alt instead of rec.
    EXPECT_TRUE(f.LbSet(2, u"DL1ABC"));
    EXPECT_EQ(AnsiToString(alt.amCall.view()), u"DL1ABC");
    EXPECT_TRUE(f.LbSet(44, u"18:05:30"));
    EXPECT_EQ(Integer{alt.amUTCf}, 18 * 3600 + 5 * 60 + 30);
    EXPECT_TRUE(f.LbSet(1, u"2023-12-24"));
    EXPECT_EQ(Integer{alt.amDatum}, Dates().DMYtoDate(24, 12, 2023));
    f.LbSet(16, u"SSB");
    EXPECT_TRUE(f.LbSet(17, u"20m"));  // the band is stored as frequency
    // The six-byte number keeps fewer digits than a double, hence a tolerance instead of equality.
    EXPECT_NEAR(Real48ToDouble(alt.amFreq1_r48), ::Strings().Str2Double(Baender().BandName2FreqS(u"20m", u"SSB")), 1e-9);
    EXPECT_FALSE(f.LbSet(57, u"x"));  // no such field
    // The format-9 list must still be all zero: no write may have gone to both records.
    EXPECT_EQ(std::all_of(rec.LB, rec.LB + LBGroesse, [](Byte b) { return b == 0; }), true);
}

TEST(QsoPuffer, KindsKeysAndNotes) {
    TQSOPuffer n(eQSOLogNotiz);
    // The note fills its array to the last byte without an end mark, so the read must stop at the
    // array's size of 282.
    std::memset(n.neuRecLognotiz.lnNote, 'a', sizeof n.neuRecLognotiz.lnNote);
    EXPECT_EQ(n.getLogNotiz(), String(282, u'a'));
    // Byte 26 ends the text; in the first place it makes the whole note empty.
    n.neuRecLognotiz.lnNote[0] = 26;
    EXPECT_EQ(n.getLogNotiz(), u"");
    EXPECT_EQ(n.Abgleich(), u'\0');
    // A log note has no such mark: the setter does nothing and the getter gives zero.
    n.setAbgleich(u'\1');
    EXPECT_EQ(n.Abgleich(), u'\0');

    TQSOPuffer q(eQSOLKV3);
    q.setAbgleich(u'\1');
    EXPECT_EQ(q.neuRecKv3.abgleich, 1);
    q.neuRecKv3.autore = 77;
    LBFeldSchreiben9(q.neuRecKv3, 2, "DL1ABC");
    TZuvuzevTs ziel{};
    // The answer is the used length: 23 bytes of header plus 8 for the call, 6 characters and 2
    // more.
    EXPECT_EQ(q.ArbeitsRecNach(&ziel), 23 + 8);
    // The key given by the insert replaces the 77 in the working record and goes into the loaded
    // image as well, so both agree on the new row.
    q.NachAdd(5);
    EXPECT_EQ(Integer{q.neuRecKv3.autore}, 5);
    EXPECT_EQ(Integer{q.iRecKv3.autore}, 5);
    EXPECT_EQ(q.getHauptKeyStr(false, u"||"), u"5");
    EXPECT_EQ(q.getHauptKeyNr(), 1);

    TQSOPuffer v(eQSOQSLviaKv2);
    v.iRecQSLviaKv2.qvCall = "DL1ABC";
    v.iRecQSLviaKv2.qvDatum = 154000;
    v.iRecQSLviaKv2.qvZeit = 3600;
    // The key parts are taken from the loaded image, the only one filled here, and joined in the
    // order call, date, time.
    EXPECT_EQ(v.getHauptKeyStr(false, u"||"), u"DL1ABC||154000||3600");
    EXPECT_EQ(TQSOPuffer(eQSOLA2000).getHauptKeyNr(), 2);
    EXPECT_EQ(TQSOPuffer(eQSOImportA98).getHauptKeyStr(false, u"||"), u"");
    // -1 says that this kind cannot give a format-9 record; 0 would look like a length.
    EXPECT_EQ(TQSOPuffer(eQSOImportA98).ArbeitsRecNach(&ziel), -1);

    TQSOPuffer lb6(eQSOLB6);
    lb6.neuRecKv3.autore = 3;
    lb6.iRecKv3.autore = 3;
    lb6.Clear();
    EXPECT_EQ(Integer{lb6.neuRecKv3.autore}, 0);
    EXPECT_EQ(lb6.ArbeitsRecNach(&ziel), -1);

    TQSOPuffer r(eQSOLKV3);
    TZuvuzevTs quelle{};
    quelle.autore = 9;
    // The two switches choose the images to fill, first the working record and then the loaded
    // one; here only the loaded one is asked for.
    r.Lade(&quelle, false, true);
    EXPECT_EQ(Integer{r.iRecKv3.autore}, 9);
    EXPECT_EQ(Integer{r.neuRecKv3.autore}, 0);
}

// A load of a format-9 image takes only its bytes: whatever the buffers held behind it before, a
// long record, a grown working list, a copy or a whole-record load, must read as zero after it.
TEST(QsoPuffer, AShortImageAfterALongOneReadsClearedBehindIt) {
    // Builds a record with the given number of 200-character values, each taking 202 bytes, and
    // can fill everything behind the list with a pattern.
    auto bild = [](Integer werte, Byte fuellung) {
        TZuvuzevTs r{};
        r.autore = 40 + werte;
        for (Integer i = 1; i <= werte; ++i) LBFeldSchreiben9(r, static_cast<Byte>(i), std::string(200, char('A' + i % 26)));
        // Bytes behind the list, as a positional record or a foreign row may carry them.
        if (fuellung != 0) std::memset(r.LB + r.LBLaenge, fuellung, static_cast<size_t>(LBGroesse - r.LBLaenge));
        return r;
    };
    auto laenge = [](const TZuvuzevTs& r) { return ZuvuzevKopf + Integer{r.LBLaenge}; };
    // The lists take 38 * 202 = 7676, 202 and 606 bytes, so the long one reaches far behind the
    // end of the short one.
    const TZuvuzevTs lang = bild(38, 0), kurz = bild(1, 0), roh = bild(3, 0x5A);
    const struct {
        const char* fall;
        std::function<void(TQSOPuffer&)> vorher;
    } faelle[] = {
        {"long image", [&](TQSOPuffer& p) { p.Lade(&lang, true, true, laenge(lang)); }},
        {"working list grown after the load",
         [&](TQSOPuffer& p) {
             p.Lade(&kurz, true, true, laenge(kurz));
             // Thirty more values of 252 bytes grow the working list well past the length that was
             // loaded, so clearing by the loaded length alone would leave old bytes behind.
             for (Byte nr = 60; nr < 90; ++nr) LBFeldSchreiben9(p.neuRecKv3, nr, std::string(250, 'x'));
         }},
        {"long working record taken as loaded",
         [&](TQSOPuffer& p) {
             p.Lade(&kurz, true, true, laenge(kurz));
             p.neuRecKv3 = lang;
             // Takes the working record over as the loaded one, so now both images hold the long
             // list although only the short length was ever loaded.
             p.NachChange();
         }},
        {"record set", [&](TQSOPuffer& p) { p.setRec(roh); }},
        {"whole-record load", [&](TQSOPuffer& p) { p.Lade(&roh, true, true); }},
        {"load of the working record only", [&](TQSOPuffer& p) { p.Lade(&roh, true, false); }},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.fall);
        TQSOPuffer p(eQSOLKV3);
        f.vorher(p);
        p.Lade(&kurz, true, true, laenge(kurz));
        // Compares the whole struct, not just the used part. kurz was built on a zeroed record, so
        // any byte left over from before shows up here.
        EXPECT_EQ(std::memcmp(&p.iRecKv3, &kurz, sizeof kurz), 0);
        EXPECT_EQ(std::memcmp(&p.neuRecKv3, &kurz, sizeof kurz), 0);
    }
    // Without a length the whole record is taken, bytes behind the list included.
    TQSOPuffer p(eQSOLKV3);
    p.Lade(&roh, true, true);
    EXPECT_EQ(std::memcmp(&p.neuRecKv3, &roh, sizeof roh), 0);
    EXPECT_EQ(std::memcmp(&p.iRecKv3, &roh, sizeof roh), 0);
}

TEST(QsoFremdformat, PositionalLayoutsByIndexAndName) {
    // A foreign logbook with fixed columns: a call of 10 characters and a date of 8. Field numbers
    // are mapped to column positions counted from 1, and 0 means that there is no such column.
    class TFremd : public TTestProjekt {
    public:
        TFremd() : TTestProjekt(1, u"FREMD") {
            block[0].s = "CALL";
            block[0].anz = 10;
            block[1].s = "QSO_DATE";
            block[1].formattyp = 'D';
            block[1].anz = 8;
        }
        const DBFeld* DBBlock() const override { return block; }
        Integer GlobCNr2Feldindex(Integer nr) const override { return nr == 2 ? 1 : nr == 1 ? 2 : 0; }
        DBFeld block[52] = {};
    } p;
    TZuvuzevTs rec{};
    TZuvUzevN2000 alt{};
    TQSOFeldZugriff f(&p, rec, alt);
    EXPECT_TRUE(f.LbSet(2, u"DL1ABC"));
    EXPECT_TRUE(f.LbSet(1, u"24.12.2023"));
    // The columns start at the second byte of the block. The call is padded with blanks to 10, and
    // the date follows in the column's own form, 20231224.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(rec.LB + 1), 18), "DL1ABC    20231224");
    EXPECT_EQ(f.LbGet(2), u"DL1ABC");
    // The search by column name ignores case, and it returns the stored form of the date, not the
    // display form.
    EXPECT_EQ(f.getADIFPrim(u"qso_date"), u"20231224");
    EXPECT_EQ(f.getADIFPrim(u"NAME"), u"");
    EXPECT_FALSE(f.LbSet(19, u"Hans"));  // the layout has no such column
}
