// The tables of the own statistic lists on the test program's real databases: the definitions in
// "userstatistik2.db" read back byte for byte through a fresh object and by plain SQL, the result
// lines and the value set in the in-memory database, the band and mode numbering.
#include "test_statistik_zaehler_fixture.h"

#include "statistics/stat_eigen_tabellen.h"

#include <cstring>

namespace sttest {
namespace {

// Works on the tables directly, without counters or evaluation. The definitions are emptied before
// and after each test, because the database file outlasts a single test.
class StatEigenTabellen : public ::testing::Test {
protected:
    void SetUp() override {
        // Fetching the logbook comes first: without it there are no databases to test, and the
        // ASSERT ends the set-up before Leere touches a table.
        ASSERT_NE(kv::test::StatistikLogbuch(), nullptr);
        Leere();
    }
    void TearDown() override { Leere(); }
    void Leere() {
        TdbStatListe l(eStatListe, eTreiberSQLite);
        l.LeereTabelle(false);
    }
    // The stored BLOB of a definition, by plain SQL with bound values.
    std::string Blob(const String& typ, const String& name) {
        // Borrows the connection of a table object but reads the column itself, so a mistake made
        // alike in writing and reading cannot hide. No matching row gives an empty string.
        TdbStatListe l(eStatListe, eTreiberSQLite);
        TFDQuery q(l.getDB()->SqLiteTreiber->FDConnection);
        q.SQL().SetText(u"SELECT Rec FROM KV6STATL WHERE ListTyp=:t AND Name=:n");
        q.ParamByName(u"t").SetAsString(typ);
        q.ParamByName(u"n").SetAsString(name);
        q.Open();
        if (q.Eof()) return {};
        const TBytes b = q.Fields(0).AsBytes();
        return std::string(b.begin(), b.end());
    }
};

TEST_F(StatEigenTabellen, ADefinitionIsStoredAsItsImageAndReadBackWhole) {
    {
        TdbStatListe l(eStatListe, eTreiberSQLite);
        ASSERT_NE(l.getDB(), nullptr);
        l.Clear();
        l.SetListTyp(u'X');
        // "Bänder's " has 9 characters, so of the 69 in total 41 x remain after the cut to 50. The
        // quote and the umlaut test the binding and the character set.
        l.SetName(u"Bänder's " + String(60, u'x'));  // cut to 50, the quote kept as itself
        l.setBaender(5, true);
        l.setBaender(0, true);    // outside: nothing
        l.setBaender(101, true);  // outside: nothing
        l.setModi(13, true);
        l.setSpalten_(1, 120);
        // A negative width in the last element shows that the values are signed and that number
        // 100 still fits.
        l.setSpalten_(100, -7);
        l.setLocUmkreis(500.5);
        l.setAuchLeere(true);
        l.setTemplate(false);
        l.setState(u"NYX");
        l.SetStatBestaetigtZeichen(u"JE");
        l.setAlleBaender(true);
        ASSERT_TRUE(l.Add(eDBAddStd));
    }
    const String name = u"Bänder's " + String(41, u'x');
    const std::string b = Blob(u"X", name);
    // The image has a fixed size, and the offsets below depend on it: moving or resizing a field
    // would make definitions already stored unreadable.
    ASSERT_EQ(b.size(), 574u);
    auto byte = [&](size_t o) { return Byte(b[o]); };
    // Texts have a length byte in front: 50 at offset 4, the characters from 5 on, so offset 6 is
    // the second letter.
    EXPECT_EQ(byte(4), 50);
    EXPECT_EQ(byte(6), Byte(0xE4));  // "ä" in Windows-1252
    EXPECT_EQ(b[55], 'X');
    // The flag of band n lies at 55 + n, that of mode n at 155 + n. A set flag is 0xFF, an unset
    // one 0.
    EXPECT_EQ(byte(55 + 5), 0xFF);
    EXPECT_EQ(byte(55 + 4), 0x00);
    EXPECT_EQ(byte(155 + 13), 0xFF);
    EXPECT_EQ(byte(267), 0xFF);
    std::int16_t s1, s100;
    // Width n lies at 271 + 2n, an odd offset, so memcpy is used instead of reading through a
    // 16-bit pointer.
    std::memcpy(&s1, b.data() + 271 + 2, 2);
    std::memcpy(&s100, b.data() + 271 + 200, 2);
    EXPECT_EQ(s1, 120);
    EXPECT_EQ(s100, -7);
    float f;
    std::memcpy(&f, b.data() + 476, 4);
    EXPECT_FLOAT_EQ(f, 500.5f);
    // The length byte again, here for the confirmation marks; the state at 493 is built the same
    // way.
    EXPECT_EQ(byte(480), 2);
    EXPECT_EQ(b.substr(481, 2), "JE");
    EXPECT_EQ(byte(491), 0xFF);
    EXPECT_EQ(byte(492), 0x00);
    EXPECT_EQ(byte(493), 2);
    EXPECT_EQ(b.substr(494, 2), "NY");

    TdbStatListe l(eStatListe, eTreiberSQLite);
    ASSERT_TRUE(l.FindeTypName(u'X', name));
    // The record read by a fresh object must match the stored bytes in full, including the ones
    // not checked singly above.
    EXPECT_EQ(std::memcmp(&l.iRecStatListe, b.data(), 574), 0);
    EXPECT_EQ(l.Name(), name);
    EXPECT_TRUE(l.getBaender(5));
    EXPECT_FALSE(l.getBaender(0));
    EXPECT_FALSE(l.getBaender(101));
    EXPECT_EQ(l.getSpalten(100), -7);
    EXPECT_EQ(l.State(), u"NY");
    EXPECT_FALSE(l.FindeTypName(u'O', name));  // another kind
    // A flag byte other than 0xFF still reads as set.
    l.neuRecStatListe.Gitter = 1;
    EXPECT_TRUE(l.Gitter());
}

TEST_F(StatEigenTabellen, NamesDifferingInCaseAreTwoDefinitionsAndChangeWritesTheRowBack) {
    TdbStatListe l(eStatListe, eTreiberSQLite);
    // Both names must be accepted, so the key compares upper and lower case as different.
    for (const char16_t* n : {u"Erstes QSO", u"erstes qso"}) {
        l.Clear();
        l.SetListTyp(u'X');
        l.SetName(n);
        ASSERT_TRUE(l.Add(eDBAddStd)) << U8(n);
    }
    l.Clear();
    l.SetListTyp(u'X');
    l.SetName(u"Erstes QSO");
    EXPECT_FALSE(l.Add(eDBAddStd));  // same kind and name: the key refuses it
    ASSERT_TRUE(l.FindeTypName(u'X', u"erstes qso"));
    // The search has loaded the lower-case row; Change must write the mark back to that one alone.
    l.setNullChar(u'-');
    ASSERT_TRUE(l.Change());
    TdbStatListe m(eStatListe, eTreiberSQLite);
    ASSERT_TRUE(m.FindeTypName(u'X', u"erstes qso"));
    EXPECT_EQ(m.NullChar(), u'-');
    ASSERT_TRUE(m.FindeTypName(u'X', u"Erstes QSO"));
    // The other row still has no mark. Had the update ignored case, it would show "-" as well.
    EXPECT_EQ(m.NullChar(), Char(0));
}

TEST_F(StatEigenTabellen, BandAndModeNumbersFollowTheirCodes) {
    // r and s are swapped against the alphabet: r would be letter 18 but has number 19, and s has
    // 18. The remaining numbers are covered by the round trip below.
    EXPECT_EQ(TdbStatListe::BandCode2StatlisteNr(u'r'), 19);
    EXPECT_EQ(TdbStatListe::BandCode2StatlisteNr(u's'), 18);
    EXPECT_EQ(TdbStatListe::BandCode2StatlisteNr(u'a'), 1);
    EXPECT_EQ(TdbStatListe::BandCode2StatlisteNr(u'z'), 26);
    // Capital letters are not band codes, and 0 means no number.
    EXPECT_EQ(TdbStatListe::BandCode2StatlisteNr(u'A'), 0);
    for (Integer i = 1; i <= 26; ++i)
        EXPECT_EQ(TdbStatListe::BandCode2StatlisteNr(TdbStatListe::StatlisteNr2BandCode(i)), i);
    EXPECT_EQ(TdbStatListe::StatlisteNr2BandCode(27), u' ');
    EXPECT_EQ(TdbStatListe::StatlisteNr2BandCode(0), u' ');
    EXPECT_EQ(TdbStatListe::ModeCode2StatlisteNr(u'm'), 13);
    EXPECT_EQ(TdbStatListe::ModeCode2StatlisteNr(u'n'), 0);
    EXPECT_EQ(TdbStatListe::StatlisteNr2ModeCode(1), u'a');

    TdbStatListe l(eStatListe, eTreiberSQLite);
    l.Clear();
    EXPECT_EQ(l.GetBaenderSortiert(), u"");
    // Set out of order on purpose. The codes come back from the lowest frequency up: 2189 m (r),
    // 630 m (w), 160 m (a), 6 m (j).
    for (Integer nr : {10, 1, 23, 19}) l.setBaender(nr, true);  // 6 m, 160 m, 630 m, 2189 m
    EXPECT_EQ(l.GetBaenderSortiert(), u"rwaj");
    // Modes are sorted by number instead: 1, 2, 13 give a, b, m.
    for (Integer nr : {13, 2, 1}) l.setModi(nr, true);
    EXPECT_EQ(l.GetModiSortiert(), u"abm");
}

TEST_F(StatEigenTabellen, ResultLinesKeepTheirTextUpTo1020AndLongIdentifiersWhole) {
    TdbStatListe t(eStatListeTemp, eTreiberSQLite);
    ASSERT_NE(t.getDB(), nullptr);
    t.LeereTabelle(false);
    String lang;
    // A running alphabet instead of one repeated letter, so a shifted or damaged text would show
    // and not just a wrong length.
    for (int i = 0; i < 1100; ++i) lang += Char(u'a' + i % 26);
    for (const char16_t* id : {u"DL/AL-001", u"DL/AL-002"}) {
        t.Clear();
        t.SetStat(id);
        t.SetZeile(lang);
        t.SetDXCC(u"DL");
        t.setDel(true);
        ASSERT_TRUE(t.Add(eDBAddFastChecked)) << U8(id);
    }
    EXPECT_EQ(t.UsedRecs(), 2);
    ASSERT_TRUE(t.Erste(1, eDBLimitAll, String()));
    EXPECT_EQ(t.Stat(), u"DL/AL-001");
    // Of the 1100 characters the first 1020 remain; the rest is dropped without the Add failing.
    EXPECT_EQ(t.Zeile(), lang.substr(0, 1020));
    EXPECT_TRUE(t.Del());
    EXPECT_EQ(t.DXCC(), u"DL");
    ASSERT_TRUE(t.Naechste(true, true));
    EXPECT_EQ(t.Stat(), u"DL/AL-002");
    // The line table has no list fields and the definitions no line fields.
    EXPECT_EQ(t.Name(), u"");
    // Setting a field the table does not have is ignored, and reading it gives an empty text.
    t.SetName(u"x");
    EXPECT_EQ(t.Name(), u"");
    TdbStatListe l(eStatListe, eTreiberSQLite);
    l.SetStat(u"x");
    EXPECT_EQ(l.Stat(), u"");
    EXPECT_EQ(ToDatStatListe::GetDatName(eStatListeKv2), u"KVSTATL");
    t.LeereTabelle(false);
}

TEST_F(StatEigenTabellen, TheValueSetHoldsEachValueOnceAndWhole) {
    TdbSpecTemp v(eTreiberSQLite);
    ASSERT_NE(v.getDB(), nullptr);
    v.LeereTabelle(false);
    for (const char16_t* w : {u"DL/AL-001", u"DL/AL-002", u"abc"}) {
        v.Clear();
        v.setWert(w);
        ASSERT_TRUE(v.Add(eDBAddStd)) << U8(w);
    }
    v.Clear();
    v.setWert(u"abc");
    // The refusal is what makes the table a set: a caller can add blindly and a repeated value
    // leaves the count at 3.
    EXPECT_FALSE(v.Add(eDBAddStd));
    EXPECT_TRUE(v.FindeWert(u"DL/AL-002"));
    EXPECT_EQ(v.Wert(), u"DL/AL-002");
    // The beginning of two stored values is not a hit; the search compares the whole text.
    EXPECT_FALSE(v.FindeWert(u"DL/AL-00"));
    EXPECT_EQ(v.UsedRecs(), 3);
    EXPECT_EQ(ToDatSpecTemp::GetDatName(eSpecTemp), u"KV6SPTMP");
    v.LeereTabelle(false);
}

}  // namespace
}  // namespace sttest
