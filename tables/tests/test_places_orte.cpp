// The places tables: accessors per kind, keys given by Add, the name look-ups (exact and by part,
// with the searched text bound) and the once-only corrections run on a complete close.
#include "common/tabellen_ordner.h"
#include "tables/pictures/tables_common.h"
#include "tables/places/places_table.h"
#include "tables/tests/common/frische_setups.h"

#include <memory>

namespace {

// Fixture for the places tables. One class, TdbOrte, serves several kinds of table, and accessors
// that a kind does not have do nothing or return an empty value.
class OrteTest : public TTabellenTest {
protected:
    void SetUp() override {
    }
    void TearDown() override {
        FrischeSetups();
        TTabellenTest::TearDown();
    }
    void Ort(TdbOrte& t, StringView name, Integer adif = 0) {
        t.Clear();
        t.setName(name);
        t.setADIF(adif);
        ASSERT_TRUE(t.Add());
    }
    // Tells whether a name is there, as 1 or 0, and not how many rows carry it; duplicates need a
    // count in SQL. Any table name other than KVO is read as eOrteDL2.
    Integer Anzahl(const String& tab, const String& name) {
        TdbOrte t(tab == u"KVO" ? eOrteWelt : eOrteDL2, eTreiberSQLite);
        return t.FindeName(name, true) ? 1 : 0;
    }
};

TEST_F(OrteTest, AccessorsAndNewKeys) {
    TdbOrte z(eITUCQ, eTreiberSQLite);
    // This kind has no name: the setter is ignored, the getter gives an empty text and the search
    // by name fails. ePLZ has no name either but does keep a longitude.
    z.setName(u"Zone");
    EXPECT_EQ(z.Name(), u"");
    EXPECT_FALSE(z.FindeName(u"x", false));
    TdbOrte p(ePLZ, eTreiberSQLite);
    p.setName(u"x");
    EXPECT_EQ(p.Name(), u"");
    p.setLongitude(13.5);
    EXPECT_EQ(p.Longitude(), 13.5);

    TdbOrte w(eOrteWelt, eTreiberSQLite);
    Ort(w, u"Berlin", 230);
    const Integer a1 = w.autore();
    EXPECT_GT(a1, 0);
    Ort(w, u"Bonn", 230);
    // Clear and Add on the same object give the next number, so autore always follows the row just
    // added.
    EXPECT_EQ(w.autore(), a1 + 1);
    EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM KVO LIMIT 1", eTreiberTabDaten), 282);
}

TEST_F(OrteTest, FindByNameExactAndByPart) {
    TdbOrte w(eOrteWelt, eTreiberSQLite);
    // The names are added out of order, so a result in name order cannot come from the order of
    // the rows.
    Ort(w, u"Zwickau");
    Ort(w, u"Wien");
    Ort(w, u"Bad Kissingen");
    Ort(w, u"O'Higgins");
    TdbOrte f(eOrteWelt, eTreiberSQLite);
    EXPECT_TRUE(f.FindeName(u"Wien", true));
    ASSERT_TRUE(f.FindeName(u"i", false));  // first in name order containing "i"
    EXPECT_EQ(f.Name(), u"Bad Kissingen");
    // The search by part ignores case: ICKA is found inside Zwickau.
    ASSERT_TRUE(f.FindeName(u"ICKA", false));
    EXPECT_EQ(f.Name(), u"Zwickau");
    ASSERT_TRUE(f.FindeName(u"o'h", false));  // a quote in the text is a value, not SQL
    EXPECT_EQ(f.Name(), u"O'Higgins");
    // Placed into the SQL itself, this text would end the condition and match every row. As a
    // bound value it is only a text that no name contains.
    EXPECT_FALSE(f.FindeName(u"')>0) OR (1=1", false));
}

TEST_F(OrteTest, LighthouseCaptionAndZoneSearch) {
    TdbOrte l(eLighthouse, eTreiberSQLite);
    l.Clear();
    l.setNummer(u"0396");
    l.setName(u"Roter Sand");
    l.setDXCC(u"DL");
    ASSERT_TRUE(l.Add());
    TdbOrte f(eLighthouse, eTreiberSQLite);
    // The number is a text, so the leading zero counts.
    ASSERT_TRUE(f.FindeNr(StringView(u"0396")));
    TLighthouseRec r;
    f.Rec2LighthouseRec(r);
    // Number, name and DXCC are each followed by a space, which leaves one at the end. tag carries
    // the key of the row back to the caller.
    EXPECT_EQ(kv::detail::LiesShortString(r.caption), u"0396 Roter Sand DL ");
    EXPECT_EQ(Integer{r.tag}, f.autore());

    TdbOrte z(eITUCQ, eTreiberSQLite);
    z.Clear();
    z.setITUCQ(u"C");
    z.setNummer(u"14");
    ASSERT_TRUE(z.Add());
    TdbOrte zf(eITUCQ, eTreiberSQLite);
    EXPECT_TRUE(zf.SearchTyp(u"C||14", eDBLimit1));
    EXPECT_FALSE(zf.SearchTyp(u"I||14", eDBLimit1));
}

TEST_F(OrteTest, CorrectionsRunOnceOnCompleteClose) {
    {
        TdbOrte w(eOrteWelt, eTreiberSQLite);
        Ort(w, u"BOLANZO");
        Ort(w, u"Yugoslavia");
        TdbOrte d(eOrteDL2, eTreiberSQLite);
        Ort(d, u"Marxwalde");
        Ort(d, u"Brunsb\u00FCttel");
    }
    TdbTreiber* slot = nullptr;
    // Fast close skips the correction even on a complete close, so Albania has not been added yet.
    Setups().getWeitere()->Upd.Datenbankenschnellschliessen = true;
    oDatOrte->Close(OrteSet(eOrteWelt), true, slot, eTreiberSQLite);
    EXPECT_EQ(Anzahl(u"KVO", u"Albania"), 0);
    Setups().getWeitere()->Upd.Datenbankenschnellschliessen = false;

    // Now both tables are corrected: BOLANZO becomes Bolzano, Albania and Kosovo are added, and
    // Yugoslavia gives way to Serbia and Montenegro. In the second table Neu Hardenberg and
    // Weidenberg appear.
    oDatOrte->Close(OrteSet(eOrteWelt) | OrteSet(eOrteDL2), true, slot, eTreiberSQLite);
    EXPECT_EQ(Anzahl(u"KVO", u"Bolzano"), 1);
    EXPECT_EQ(Anzahl(u"KVO", u"Albania"), 1);
    EXPECT_EQ(Anzahl(u"KVO", u"Kosovo"), 1);
    EXPECT_EQ(Anzahl(u"KVO", u"Yugoslavia"), 0);
    EXPECT_EQ(Anzahl(u"KVOD2", u"Neu Hardenberg"), 1);
    EXPECT_EQ(Anzahl(u"KVOD2", u"Weidenberg"), 1);
    {
        TdbOrte w(eOrteWelt, eTreiberSQLite);
        ASSERT_TRUE(w.FindeName(u"Serbia and Montenegro", true));
        EXPECT_EQ(w.posoffsetx(), -100);
        ASSERT_TRUE(w.FindeName(u"Albania", true));
        EXPECT_EQ(w.was(), 7);
        EXPECT_EQ(w.posoffsetx(), -140);
        // Puts the misspelt name back as a probe. If the correction ran again, it would be changed
        // to Bolzano.
        Ort(w, u"BOLANZO");  // a table holding "Albania" is left alone
    }
    oDatOrte->Close(OrteSet(eOrteWelt), true, slot, eTreiberSQLite);
    EXPECT_EQ(Anzahl(u"KVO", u"BOLANZO"), 1);
    // Counts in SQL because Anzahl would also answer 1 if Albania had been added twice.
    EXPECT_EQ(Scalar(u"SELECT count(*) FROM KVO WHERE Name='Albania'", eTreiberTabDaten), 1);
    EXPECT_EQ(Scalar(u"SELECT count(*) FROM QVOD2 WHERE Name='Weidenberg'", eTreiberTabDaten), 1);
}

}  // namespace
