// Award evaluation record accessors.
#include "test_projects_rec_fixture.h"

using namespace rectest;

namespace {

using AwardRecordTest = ProjectRecTest;

// One object fills an award record through its setters and adds it, a second object reads the row
// back. The raw byte checks pin the stored layout, so a moved field fails here even when setter
// and getter still agree with each other.
TEST_F(AwardRecordTest, FieldsAtTheirOffsetsSurviveTheTable) {
    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    d.setName(u"WAE");
    d.setRefFilterOrig(0x01020304);
    d.setRefLBProject(12);
    d.setMark(u'M');
    d.setKennz(u'\u00C4');
    d.setRefNotiz(33);
    d.setFilterEig(u'E');
    // The first and last of the 52 entries are set, so both ends of the array are checked. Each
    // index takes one byte: entry 51 lands at 433 + 51 = 484.
    TSpaltenIndexe idx{};
    idx[0] = 5;
    idx[51] = 7;
    d.setGesperrtSpaltenIndexe(idx);
    d.setBestaetigtAnzahl(99);
    d.setEingereichtAktSchluessel(4);
    TSpaltenBreiten br{};
    br[0] = -2;
    br[51] = 300;
    d.setAuswahlSpalten_(br);
    d.setcheckQSOLE_schnell(true);
    d.setcheckQSOLE_voll(true);
    d.setErgebnis(100);
    d.setDName(u"Worked All Europe");
    d.setDMOrt(u"Köln");
    d.setDGCR(true);
    d.setDBereich(2);
    d.setDBereichVon(1000);
    d.setDBereichBis(2000);
    ASSERT_TRUE(d.Add());

    TdbProjectBase q(eProjectAuswertung, 0, eTreiberSQLite);
    ASSERT_TRUE(q.Erste(1, eDBLimitAll, u""));
    q.reload_(true, true, true);
    const Byte* b = Bytes(&q.neuRecAuswertung());
    // Integers are stored low byte first: 0x01020304 puts 4 at offset 210 and 1 at 213.
    EXPECT_EQ(b[210], 4);
    EXPECT_EQ(b[213], 1);
    EXPECT_EQ(b[214], 12);
    EXPECT_EQ(b[218], 'M');
    EXPECT_EQ(b[219], 0xC4);
    EXPECT_EQ(b[220], 33);
    EXPECT_EQ(b[224], 'E');
    EXPECT_EQ(b[433], 5);
    EXPECT_EQ(b[484], 7);
    EXPECT_EQ(b[497], 99);
    EXPECT_EQ(b[9580], 4);
    // Widths are signed 16-bit values, low byte first, so -2 becomes FE FF. Entry 51 starts 51 * 2
    // = 102 bytes further on, where 300 is stored as 44 and 1 (44 + 256).
    EXPECT_EQ(b[9687], 0xFE);
    EXPECT_EQ(b[9688], 0xFF);
    EXPECT_EQ(b[9687 + 102] | b[9687 + 103] << 8, 300);
    EXPECT_EQ(b[10361], 1);
    EXPECT_EQ(b[10362], 100);
    EXPECT_EQ(TextBei(b, 10363), "Worked All Europe");
    EXPECT_EQ(b[10769], 1);
    EXPECT_EQ(b[10770], 2);
    EXPECT_EQ(b[12107], 1);

    EXPECT_EQ(q.RefFilterOrig(), 0x01020304);
    EXPECT_EQ(q.RefLBProject(), 12);
    EXPECT_EQ(q.Kennz(), u'\u00C4');
    EXPECT_EQ(q.RefNotiz(), 33);
    EXPECT_EQ(q.FilterEig(), u'E');
    EXPECT_EQ(q.GesperrtSpaltenIndexe(), idx);
    EXPECT_EQ(q.BestaetigtAnzahl(), 99);
    EXPECT_EQ(q.EingereichtAktSchluessel(), 4);
    EXPECT_EQ(q.AuswahlSpalten_(), br);
    EXPECT_TRUE(q.checkQSOLE_schnell());
    EXPECT_TRUE(q.checkQSOLE_voll());
    EXPECT_EQ(q.Ergebnis(), 100);
    EXPECT_EQ(q.DName(), u"Worked All Europe");
    EXPECT_EQ(q.DMOrt(), u"Köln");
    EXPECT_TRUE(q.DGCR());
    EXPECT_FALSE(q.DLinien());
    EXPECT_EQ(q.DBereichVon(), 1000);
    EXPECT_EQ(q.DBereichBis(), 2000);
}

// Column positions count from 1 while the returned array counts from 0, so position 1 is read back
// as entry 0. The setter answers true only when the stored width really changes.
TEST_F(AwardRecordTest, SingleColumnWidthSaysWhetherItChanged) {
    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    ASSERT_TRUE(d.setAuswahlSpalte(1, 120));
    EXPECT_FALSE(d.setAuswahlSpalte(1, 120));
    EXPECT_EQ(d.AuswahlSpalten_()[0], 120);
    EXPECT_TRUE(d.setAuswahlSpalte(1, 0));
    EXPECT_EQ(d.AuswahlSpalten_()[0], 0);
    EXPECT_TRUE(d.setVorauswahlSpalte_(52, 70000));  // cut to 16 bits: 4464
    EXPECT_EQ(d.VorauswahlSpalten_()[51], 4464);
    EXPECT_EQ(Bytes(&d.neuRecAuswertung())[9583 + 102], 4464 & 0xFF);
    // Valid positions are 1 to 52. The value 5 would be a change, so false here means the position
    // was refused.
    for (Integer falsch : {0, 53}) EXPECT_FALSE(d.setGesperrtSpalte(falsch, 5)) << falsch;
    EXPECT_EQ(Bytes(&d.neuRecAuswertung())[9999 + 104], 0);  // nothing behind the array

    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    EXPECT_FALSE(p.setEingereichtSpalte(1, 5));
    EXPECT_FALSE(p.setBestaetigtSpalte(1, 5));
    TSpaltenBreiten vorgabe{};
    vorgabe[3] = 9;
    EXPECT_EQ(p.BestaetigtSpalten_(vorgabe), vorgabe);
    // The record kinds have different layouts, so a refused award setter must leave every byte of
    // the logbook record untouched.
    for (size_t i = 0; i < sizeof(TRecProject); ++i) ASSERT_EQ(Bytes(&p.neuRecProject())[i], 0) << i;
}

// Setters for a field the kind lacks do nothing, and the getters then answer 0 or an empty text.
TEST_F(AwardRecordTest, NoteReferenceOfLabelsAndOtherKinds) {
    TdbProjectBase l(eProjectLabelVorlage2, 0, eTreiberSQLite);
    l.setRefNotiz(8);
    EXPECT_EQ(l.RefNotiz(), 8);
    EXPECT_EQ(Bytes(&l.neuRecLabel())[3210], 8);
    l.setRefLBProject(4);
    EXPECT_EQ(l.RefLBProject(), 0);
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    p.setRefNotiz(8);
    p.setDName(u"x");
    p.setMark(u'x');
    EXPECT_EQ(p.RefNotiz(), 0);
    EXPECT_EQ(p.DName(), u"");
    EXPECT_EQ(p.Mark(), 0);
}

}  // namespace
