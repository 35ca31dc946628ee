/*
 * Runs the DOK and LDK tables on a real SQLite database and covers field lengths, finders, copies,
 * deletion by country and the corrections made at closing. Rows go in through one helper and are
 * mostly read back by a new table object or by SQL, so the checks see what was stored and not what
 * an object still holds. The correction tests need a fixed order: fill the tables, let the objects
 * go, close at program end, then read.
 */
#include "tables/districts/dok_ldk.h"

#include "test_districts_fixture.h"

namespace {

// The DOK tables are set up after the base fixture and taken down before it, since they use its
// database.
class DOKTest : public DistriktTest {
protected:
    void SetUp() override {
        DistriktTest::SetUp();
        InitDatDOKLDK();
    }
    void TearDown() override {
        DoneDatDOKLDK();
        DistriktTest::TearDown();
    }
    // Clearing first keeps values of the previous row out of the new one. The last argument marks
    // a row as the user's own with 'Z', which the corrections respect. The function returns void
    // because ASSERT_TRUE needs that.
    static void Eintrag(TdbDOKLDK& t, const String& dxcc, const String& nr, const String& name, Char geaendert = 0) {
        t.Clear();
        t.SetDXCC(dxcc);
        t.SetNr(nr);
        t.SetName(name);
        t.SetGeaendert(geaendert);
        ASSERT_TRUE(t.Add(eDBAddFast));
    }
    // Closes both kinds in one call, as at the end of the program. The corrections run inside this
    // call.
    void ProgrammEnde() {
        TdbTreiber* keiner = nullptr;
        oDatDOKLDK->Close(DOKLDKSet(eDOK) | DOKLDKSet(eLDK), true, keiner, eTreiberSQLite);
    }
    // Reads through a new object, so no earlier record can answer. The text "<fehlt>" tells a
    // missing row from one with an empty name.
    String NameVon(const String& dxcc, const String& nr, enumDOKLDK k = eDOK) {
        TdbDOKLDK t(k, eTreiberSQLite, eDBFlushNein);
        return t.FindeDXCCDOK(dxcc, nr) ? t.Name() : String(u"<fehlt>");
    }
};

TEST_F(DOKTest, LongNumbersSplitAndChangeHitsTheirOwnRow) {
    TdbDOKLDK t(eDOK, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(t.getDB());
    Eintrag(t, u"DL", u"ABCDEFGHIJ1234", u"lang");
    // The record splits the 14 characters into ten and four, while the database column holds the
    // whole number.
    EXPECT_EQ(t.neuRecDOKLDK.Nr.view(), "ABCDEFGHIJ");
    EXPECT_EQ(t.neuRecDOKLDK.Nr2.view(), "1234");
    EXPECT_EQ(Text(u"SELECT Nr FROM KV6DOK"), u"ABCDEFGHIJ1234");
    // Two numbers that agree in their first ten characters: a change reaches only its own row.
    Eintrag(t, u"DL", u"ABCDEFGHIJ5678", u"zweiter");
    ASSERT_TRUE(t.FindeDXCCDOK(u"DL", u"ABCDEFGHIJ5678"));
    EXPECT_EQ(t.Nr(), u"ABCDEFGHIJ5678");
    // The key carries the full number. With the first ten characters alone both rows would have
    // the same key.
    EXPECT_EQ(t.getHauptKeyStr(), u"DL||ABCDEFGHIJ5678");
    t.SetName(u"geaendert");
    ASSERT_TRUE(t.Change(eDBChangeFast));
    EXPECT_EQ(NameVon(u"DL", u"ABCDEFGHIJ1234"), u"lang");
    EXPECT_EQ(NameVon(u"DL", u"ABCDEFGHIJ5678"), u"geaendert");
    t.SetDXCC(u"RA-EUXX");
    // The country keeps six characters, so the seventh is cut off.
    EXPECT_EQ(t.DXCC(), u"RA-EUX");
    t.SetBestaetigt(true);
    // True is stored as 255, but any value other than 0 reads as true, as 7 shows.
    EXPECT_EQ(t.neuRecDOKLDK.bestaetigt, 255);
    t.neuRecDOKLDK.bestaetigt = 7;
    EXPECT_TRUE(t.Bestaetigt());
    EXPECT_EQ(ToDatDOKLDK::GetDatName(3), u"");
}

// This kind has no remark, country or change mark: setting them does nothing and reading them
// gives empty values. Name and number exist but are shorter, 30 and 8 characters.
TEST_F(DOKTest, OldRecordKindServesOnlyItsFields) {
    TdbDOKLDK t(eDOKKv2, eTreiberSQLite, eDBFlushNein);
    t.SetBemerkung(u"x");
    t.SetDXCC(u"DL");
    t.SetGeaendert(u'Z');
    EXPECT_EQ(t.Bemerkung(), u"");
    EXPECT_EQ(t.DXCC(), u"");
    EXPECT_EQ(t.Geaendert(), 0);
    t.SetName(u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789");
    EXPECT_EQ(t.Name(), u"ABCDEFGHIJKLMNOPQRSTUVWXYZ0123");
    t.SetNr(u"123456789");
    EXPECT_EQ(t.Nr(), u"12345678");
}

TEST_F(DOKTest, FindersAndCopies) {
    TdbDOKLDK t(eDOK, eTreiberSQLite, eDBFlushNein);
    Eintrag(t, u"DL", u"F76", u"Baunatal");
    Eintrag(t, u"OE", u"ADL101", u"Wien");
    Eintrag(t, u"OE", u"ADL102", u"Graz");
    Eintrag(t, u"OE", u"F76", u"Doppelt");
    // An empty country searches by number alone. F76 exists for DL and OE, and the DL row is
    // found.
    EXPECT_TRUE(t.FindeDXCCDOK(u"", u"F76"));
    EXPECT_EQ(t.Name(), u"Baunatal");
    EXPECT_FALSE(t.FindeDXCCDOK(u"DL", u""));
    EXPECT_EQ(t.Name(), u"Baunatal");  // the current record stays
    EXPECT_TRUE(t.FindeNr(u"F76"));
    // The number may be a pattern: ADL% fits two rows, and the limit of one gives the first,
    // ADL101.
    EXPECT_TRUE(t.SearchDXCCDOK(u"OE", u"ADL%", eDBLimit1, eDBSearchCheckedAlle));
    EXPECT_EQ(t.Nr(), u"ADL101");
    // The countries one row each.
    std::vector<String> laender;
    // Repeating the same call moves on to the next country until it returns false. OE has three
    // rows but appears once.
    for (bool r = t.SearchDXCC({}, true, eDBLimitAll, eDBSearchAlle); r; r = t.SearchDXCC({}, true, eDBLimitAll, eDBSearchAlle))
        laender.push_back(t.DXCC());
    EXPECT_EQ(laender, (std::vector<String>{u"DL", u"OE"}));
    // An LDK record over the current DOK record; eDBcopyPrim writes nothing.
    TdbDOKLDK l(eLDK, eTreiberSQLite, eDBFlushNein);
    Eintrag(l, u"DL", u"F76", u"aus LDK");
    // The target row must be current before the copy, because eDBcopyChange writes over the
    // current record.
    ASSERT_TRUE(t.FindeDXCCDOK(u"DL", u"F76"));
    ASSERT_TRUE(t.CopyFrom(&l, eDBcopyChange));
    EXPECT_EQ(NameVon(u"DL", u"F76"), u"aus LDK");
    l.SetName(u"nur kopiert");
    EXPECT_TRUE(t.CopyFrom(&l, eDBcopyPrim));
    // The object now holds the new name while the table keeps the old one, as the next line shows.
    EXPECT_EQ(t.Name(), u"nur kopiert");
    EXPECT_EQ(NameVon(u"DL", u"F76"), u"aus LDK");
    TdbDOKLDK alt(eDOKKv2, eTreiberSQLite, eDBFlushNein);
    // A record of the old kind is refused as a source.
    EXPECT_FALSE(t.CopyFrom(&alt, eDBcopyAdd));
}

TEST_F(DOKTest, LoescheDXCCBindsTheCountry) {
    TdbDOKLDK t(eDOK, eTreiberSQLite, eDBFlushNein);
    Eintrag(t, u"OE", u"ADL101", u"Wien");
    Eintrag(t, u"DL", u"F76", u"Baunatal");
    Eintrag(t, u"O'E", u"X1", u"Quote");
    // The text is compared as a value. Were it pasted into the statement, its condition would be
    // true for each row and empty the table. The result is true although nothing was deleted, so
    // it reports a successful run and not a hit.
    EXPECT_TRUE(t.LoescheDXCC(u"x' OR '1'='1"));
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KV6DOK"), 3);
    EXPECT_TRUE(t.LoescheDXCC(u"O'E"));
    EXPECT_TRUE(t.LoescheDXCC(u"OE"));
    // Of three rows O'E and OE are gone. The quote in the first did not disturb the statement.
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KV6DOK"), 1);
    EXPECT_TRUE(t.FindeDXCCDOK(u"DL", u"F76"));
}

TEST_F(DOKTest, CorrectionsOnceGuardedByTheMarkerAndKeepUserRows) {
    {
        TdbDOKLDK t(eDOK, eTreiberSQLite, eDBFlushNein);
        // The rows cover the kinds of correction: renaming, deleting, and leaving alone what does
        // not fit or carries the user's mark.
        Eintrag(t, u"DL", u"F76", u"alt");
        Eintrag(t, u"DL", u"D22", u"Wuhlheide (bis 31.10.90)");  // differs in case: stays
        Eintrag(t, u"DL", u"ADL001", u"weg");
        Eintrag(t, u"DL", u"ADL002", u"vom Benutzer", u'Z');
        Eintrag(t, u"DL", u"ADL003", u"weg");
        Eintrag(t, u"DL", u"B01", u"bleibt");
        Eintrag(t, u"1A", u"01", u"weg");
        Eintrag(t, u"1A", u"02", u"weg");
        Eintrag(t, u"", u"X1", u"weg");
        Eintrag(t, u"", u"X2", u"Benutzer", u'Z');
        // The next three rows test that the ending "(old)" stands exactly once afterwards: it is
        // added here, reduced from two to one in 103 and left as it is in 105.
        Eintrag(t, u"OH", u"102", u"Alastaro");
        Eintrag(t, u"OH", u"103", u"Askainen (old) (old)");
        Eintrag(t, u"OH", u"105", u"Dragsfjärd (old)");
        Eintrag(t, u"OH", u"124", u"Kimito");
        // This row is replaced, not renamed: GE disappears and GI with the name Girona takes its
        // place.
        Eintrag(t, u"EA", u"GE", u"Gerona");
        TdbDOKLDK l(eLDK, eTreiberSQLite, eDBFlushNein);
        Eintrag(l, u"DL", u"A01", u"Landkreis");
    }
    // The block above has ended, so the table objects are gone before the tables are closed.
    ProgrammEnde();
    struct Fall {
        const char16_t* dxcc;
        const char16_t* nr;
        const char16_t* name;
    } faelle[] = {
        {u"DL", u"F76", u"Baunatal"},
        {u"DL", u"D22", u"Wuhlheide (bis 31.10.90)"},
        {u"DL", u"ADL001", u"<fehlt>"},
        {u"DL", u"ADL002", u"vom Benutzer"},
        {u"DL", u"ADL003", u"<fehlt>"},
        {u"DL", u"B01", u"bleibt"},
        {u"1A", u"01", u"<fehlt>"},
        {u"1A", u"02", u"<fehlt>"},
        {u"OH", u"102", u"Alastaro (old)"},
        {u"OH", u"103", u"Askainen (old)"},
        {u"OH", u"105", u"Dragsfjärd (old)"},
        {u"OH", u"124", u"Kemiösaari"},
        {u"EA", u"GE", u"<fehlt>"},
        {u"EA", u"GI", u"Girona"},
        {u"DL", u"65DARC", u"65 Jahre DARC"},
        {u"OE", u"ADL864", u"Amateurfunkclub Spittal"},
        {u"RA-EU", u"SE", u"R6R-Stadt Sevastopol"},
        {u"OH", u"854", u"Siikalatva"},
    };
    for (const auto& f : faelle) EXPECT_EQ(NameVon(f.dxcc, f.nr), f.name) << StringToUtf8(f.nr);
    // Of the two rows without a country the unmarked one is deleted, and X2 with its 'Z' remains.
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KV6DOK WHERE DXCC=''"), 1);
    EXPECT_EQ(NameVon(u"RA-EU", u"RK", eLDK), u"R6K-Republik Krim");
    EXPECT_EQ(NameVon(u"DL", u"A01", eLDK), u"Landkreis");
    // The counts after the first run are kept to compare with those after the second.
    const Integer dok = Zahl(u"SELECT COUNT(*) FROM KV6DOK");
    const Integer ldk = Zahl(u"SELECT COUNT(*) FROM KV6LDK");
    EXPECT_EQ(ldk, 3);
    // The marker rows stop a second run: a renamed row stays as the user left it.
    {
        TdbDOKLDK t(eDOK, eTreiberSQLite, eDBFlushNein);
        ASSERT_TRUE(t.FindeDXCCDOK(u"DL", u"F76"));
        t.SetName(u"Benutzer");
        ASSERT_TRUE(t.Change(eDBChangeFast));
    }
    ProgrammEnde();
    // The first run turned "alt" into "Baunatal" and a second would do so again with this name.
    // The equal row counts show that nothing was added or deleted either.
    EXPECT_EQ(NameVon(u"DL", u"F76"), u"Benutzer");
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KV6DOK"), dok);
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KV6LDK"), ldk);
}

TEST_F(DOKTest, QuickCloseChangesNothing) {
    {
        TdbDOKLDK t(eDOK, eTreiberSQLite, eDBFlushNein);
        Eintrag(t, u"DL", u"F76", u"alt");
        TdbDOKLDK l(eLDK, eTreiberSQLite, eDBFlushNein);
    }
    // With quick closing the corrections are skipped. F76 keeps its old name, and the counts of 1
    // and 0 show that no new rows were written to either table.
    Setups().getWeitere()->Upd.Datenbankenschnellschliessen = true;
    ProgrammEnde();
    EXPECT_EQ(NameVon(u"DL", u"F76"), u"alt");
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KV6DOK"), 1);
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KV6LDK"), 0);
}

}  // namespace
