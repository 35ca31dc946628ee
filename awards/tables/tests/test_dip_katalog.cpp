// The award catalogue's record classes on real "KVDIPD" and "KVDIPDT" tables: the empty record,
// texts cut to their fields, the row number after Add, a change of a row another object deleted,
// the award-number key of each kind and the marks never set.
#include "test_awards_tables_fixture.h"

#include "awards/tables/dip_katalog.h"
#include "foundation/string_toolkit.h"

#include <array>
#include <cstring>

namespace {

class DipKatalogTest : public awtest::AwardTabellenTest {};

TEST_F(DipKatalogTest, ClearEmptiesTheRecordAndTextsAreCutToTheirFields) {
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    TDiplom t{};
    t.DipNr = 12;
    t.Name = "Name";
    t.dummy[99] = 1;
    d.SetRec(t);
    d.setEigene(u'E');
    d.Clear();
    const TDiplom leer = d.GetRec();
    std::array<Byte, sizeof(TDiplom)> null{};
    EXPECT_EQ(std::memcmp(&leer, null.data(), sizeof leer), 0);
    EXPECT_EQ(sizeof leer, 787u);

    d.setDipText(u"12345678901");
    d.setEigText(u"ÄÖÜäöüß123X");
    EXPECT_EQ(d.DipText(), u"1234567890");
    EXPECT_EQ(d.EigText(), u"ÄÖÜäöüß123");
    // A mark never given is the zero character; a given one comes back.
    EXPECT_EQ(d.Worked(), Char(0));
    EXPECT_EQ(d.Eigene(), Char(0));
    d.setWorked(u'J');
    d.setEigene(u'E');
    EXPECT_EQ(d.Worked(), u'J');
    EXPECT_EQ(d.GetRec().Eigene, 'E');
}

TEST_F(DipKatalogTest, AddGivesTheRowNumberAndAChangedRowIsFoundAgain) {
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    for (Integer nr : {501, 502}) {
        d.Clear();
        d.setDipNr(nr);
        TDiplom t = d.GetRec();
        t.Name = "WAE";
        t.DAusgeber = "DARC";
        d.SetRec(t);
        ASSERT_TRUE(d.Add(eDBAddStd));
    }
    EXPECT_EQ(d.getAutore(), 2);
    EXPECT_EQ(d.getHauptKeyStr(), Strings().link2KeyStr(2, false));
    EXPECT_EQ(Zahl(u"SELECT DipNr FROM KVDIPD WHERE hrowID = 2", eTreiberTabUserTempMem), 502);

    TdbDipDiplom e(eDipDiplomEig, eTreiberSQLite);
    ASSERT_TRUE(e.FindeDipNr(501));
    EXPECT_EQ(e.getAutore(), 1);
    e.setWorked(u'N');
    ASSERT_TRUE(e.Change(eDBChangeFast));
    TdbDipDiplom f(eDipDiplomEig, eTreiberSQLite);
    ASSERT_TRUE(f.FindeNr(1));
    EXPECT_EQ(f.Worked(), u'N');
    EXPECT_EQ(f.Name(), u"WAE");

    // Deleted by another object: the change answers false and writes nothing.
    ASSERT_TRUE(f.Loesche());
    e.setWorked(u'J');
    EXPECT_FALSE(e.Change(eDBChangeStd));
    EXPECT_EQ(Zahl(u"SELECT count(*) FROM KVDIPD", eTreiberTabUserTempMem), 1);
    EXPECT_EQ(Zahl(u"SELECT count(*) FROM KVDIPD WHERE hrowID = 1", eTreiberTabUserTempMem), 0);
    EXPECT_EQ(e.Worked(), u'J');  // the edit copy keeps what was to be written
}

TEST_F(DipKatalogTest, EachKindFindsTheAwardNumberOnItsOwnKey) {
    // An issuer that reads like the number: key 2 of the working catalogue would find it.
    struct Fall {
        enumDipDiplom art;
        enumTreiberTabelleGruppe gruppe;
    } faelle[] = {{eDipDiplomEig, eTreiberTabUserTempMem}, {eDipDiplomBrantek, eTreiberTabUserDiplom}};
    for (const Fall& f : faelle) {
        TdbDipDiplom d(f.art, eTreiberSQLite);
        d.Clear();
        d.setDipNr(77);
        TDiplom t = d.GetRec();
        t.DAusgeber = "00000042";
        d.SetRec(t);
        ASSERT_TRUE(d.Add(eDBAddStd));
        d.Clear();
        d.setDipNr(42);
        ASSERT_TRUE(d.Add(eDBAddStd));
        TdbDipDiplom s(f.art, eTreiberSQLite);
        ASSERT_TRUE(s.FindeDipNr(42)) << f.art;
        EXPECT_EQ(s.getAutore(), 2) << f.art;
        EXPECT_EQ(s.DipNr(), 42) << f.art;
        EXPECT_FALSE(s.FindeDipNr(43)) << f.art;
        EXPECT_TRUE(s.FindeNr(1));
        EXPECT_EQ(s.DipNr(), 77);
        EXPECT_EQ(Zahl(u"SELECT count(*) FROM " + ToDatDipDiplom::GetDatName(f.art), f.gruppe), 2);
    }
}

}  // namespace
