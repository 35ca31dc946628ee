// Statistics counter tables of the logbooks.
#include "tables/small/statistics_tables.h"
#include "tables/tests/common/frische_setups.h"

#include "core/settings/setups.h"
#include "tables/projects/project_base.h"

#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>

namespace {

// Logbooks and the repair hook live in this fixture because both must outlast the table objects a
// test creates. korrekturen receives the number of each logbook handed to the hook, so a test can
// tell how often a repair ran and for which logbook.
class StatisticsTablesTest : public TTabellenTest {
protected:
    void SetUp() override {
        tmp_.Unterordner({"DirStatistik"});
        TStatistikHooks s;
        s.Korrektur = [this](TdbProjectBase* p, enumTreiberTyp) {
            korrekturen.push_back(p->autore());
            // The repair opens the table itself; that open must not start a second repair.
            TdbStatistikBase t(p, eStatistikKV, eTreiberSQLite);
        };
        // The hook captures this, so TearDown replaces it with an empty set before the fixture
        // goes away.
        SetStatistikHooks(s);
        // The quick-close switch is read from the settings.
        SetupsModulStart();
        ErzeugeDatStatistik();
    }
    void TearDown() override {
        // The shared table object is released first, while the logbooks and the folder it worked
        // with still exist.
        FreigebeDatStatistik();
        FrischeSetups();
        SetStatistikHooks({});
        logbuecher.clear();
        TTabellenTest::TearDown();
    }
    // Each call makes a new project object, even for a number used before, so Logbuch(1) called
    // twice gives two objects with the same autore. The vector owns them through pointers, which
    // keeps earlier references valid when it grows.
    TdbProjectBase& Logbuch(Integer nr) {
        logbuecher.push_back(std::make_unique<TdbProjectBase>(eProjectProjectTemp, 0, eTreiberSQLite));
        logbuecher.back()->neuRecProject().autore = nr;
        return *logbuecher.back();
    }
    // Reads the column straight from the database, so an expectation does not depend on the
    // getters of the table class.
    String Text(const String& sql) {
        return oSQLiteDriverListe->FDConnection(eTreiberTabUserStatistik)->ExecSQLScalar(sql).AsString();
    }

    std::vector<std::unique_ptr<TdbProjectBase>> logbuecher;
    std::vector<Integer> korrekturen;
};

TEST_F(StatisticsTablesTest, TableNames) {
    // Numbers are padded with zeros to four digits; a longer number such as 12345 is kept whole,
    // not cut.
    EXPECT_EQ(ToDatStatistik::TabellenName(7), u"KVST0007");
    EXPECT_EQ(ToDatStatistik::TabellenName(123), u"KVST0123");
    EXPECT_EQ(ToDatStatistik::TabellenName(12345), u"KVST12345");
    EXPECT_EQ(ToDatStatistik::GetDatName(eStatistikKV), u"KVST");
    EXPECT_EQ(ToDatStatistik::GetDatName(eStatistikAlt), u"");
}

TEST_F(StatisticsTablesTest, RowsHoldTheirFieldsAsColumns) {
    TdbProjectBase& lb = Logbuch(7);
    TdbStatistikBase t(&lb, eStatistikKV, eTreiberSQLite);
    ASSERT_TRUE(t.getDB());
    t.Clear();
    t.setSTyp(u'D');
    t.setSName(u"DL-Distrikt-Nord-12");  // 19 characters, 15 kept
    // This is the character with code 1, not the digit. The column holds "1", and after a reload
    // mcs() returns the digit u'1'.
    t.setMcs(char16_t(1));
    t.setModeS(u"JT65");
    t.setBandCode(u'e');
    t.setDXCC(u"DL");
    t.setWorked(3);
    t.setConfirm(2);
    // Six letters go in and five are kept, so the S is missing in the checks below.
    t.setConfirms(u"LEPQRS");
    t.setEuWorked(1);
    t.setEuConfirm(1);
    ASSERT_TRUE(t.Add(eDBAddStd));
    EXPECT_GT(Integer(t.iRecStatistik.autore), 0);

    // Without clearing, the second row would inherit the values of the first; the C queries below
    // expect "0" and empty text for fields left unset.
    t.Clear();
    t.setSTyp(u'C');
    t.setSName(u"14");
    ASSERT_TRUE(t.Add(eDBAddStd));

    EXPECT_EQ(Text(u"SELECT amcs FROM KVST0007 WHERE STyp='D'"), u"1");
    EXPECT_EQ(Text(u"SELECT ModecodeModeS FROM KVST0007 WHERE STyp='D'"), u"JT65");
    EXPECT_EQ(Text(u"SELECT SName FROM KVST0007 WHERE STyp='D'"), u"DL-Distrikt-Nor");
    EXPECT_EQ(Text(u"SELECT confirms FROM KVST0007 WHERE STyp='D'"), u"LEPQR");
    // The record writes leave the counts per letter unknown (the counters keep them).
    EXPECT_EQ(Text(u"SELECT confirmsAnzahl IS NULL FROM KVST0007 WHERE STyp='D'"), u"1");
    EXPECT_EQ(Text(u"SELECT amcs FROM KVST0007 WHERE STyp='C'"), u"0");
    EXPECT_EQ(Text(u"SELECT ModecodeModeS FROM KVST0007 WHERE STyp='C'"), u"");
    EXPECT_EQ(Text(u"SELECT Modecode FROM KVST0007 WHERE STyp='C'"), u"");

    // Key 1 (index 0) walks C before D.
    ASSERT_TRUE(t.Erste(0, eDBLimitAll, u""));
    t.reload_(true, true, true);
    EXPECT_EQ(t.STyp(), u'C');
    ASSERT_TRUE(t.Naechste(true, true));
    t.reload_(true, true, true);
    EXPECT_EQ(t.STyp(), u'D');
    EXPECT_EQ(t.mcs(), u'1');
    EXPECT_EQ(t.ModeS(), u"JT65");
    EXPECT_EQ(t.SName(), u"DL-Distrikt-Nor");
    EXPECT_EQ(t.Confirms(), u"LEPQR");
    EXPECT_EQ(t.worked(), 3);
    EXPECT_EQ(t.confirm(), 2);
    EXPECT_EQ(t.BandCode(), u'e');
    EXPECT_EQ(t.DXCC(), u"DL");

    // The walk ended on the D row, so that is the row Change writes.
    t.setWorked(4);
    ASSERT_TRUE(t.Change(eDBChangeStd));
    EXPECT_EQ(Text(u"SELECT worked FROM KVST0007 WHERE STyp='D'"), u"4");
    EXPECT_EQ(t.getHauptKeyStr(), IntToStr(Integer(t.iRecStatistik.autore)));
    // The key text is the number of the row, while the key number is that of the logbook.
    EXPECT_EQ(t.getHauptKeyNr(), 7);
}

TEST_F(StatisticsTablesTest, OldKindHasNoTable) {
    TdbProjectBase& lb = Logbuch(8);
    TdbStatistikBase t(&lb, eStatistikAlt, eTreiberSQLite);
    EXPECT_EQ(t.getDB(), nullptr);
    // With no table behind the object, setters have no effect and getters return zero or empty
    // text.
    t.setWorked(5);
    t.setSName(u"x");
    EXPECT_EQ(t.worked(), 0);
    EXPECT_EQ(t.SName(), u"");
    EXPECT_FALSE(t.Add(eDBAddStd));
    EXPECT_FALSE(t.Change(eDBChangeStd));
    TdbTreiber* keiner = nullptr;
    // A kind without a table counts as opened successfully, but it yields no driver and takes no
    // slot.
    EXPECT_TRUE(oDatStatistik->Open(&lb, StatistikSet(eStatistikAlt), keiner, false, eTreiberSQLite));
    EXPECT_EQ(keiner, nullptr);
    EXPECT_EQ(oDatStatistik->SlotVon(8), 0);
}

TEST_F(StatisticsTablesTest, SlotsPerLogbookAndTheHundredFirstIsRefused) {
    {
        // Slots go by logbook number, not by object: a and b share slot 1, and logbook 2 gets slot
        // 2.
        TdbStatistikBase a(&Logbuch(1), eStatistikKV, eTreiberSQLite);
        TdbStatistikBase b(&Logbuch(1), eStatistikKV, eTreiberSQLite);
        TdbStatistikBase c(&Logbuch(2), eStatistikKV, eTreiberSQLite);
        EXPECT_EQ(oDatStatistik->SlotVon(1), 1);
        EXPECT_EQ(oDatStatistik->SlotVon(2), 2);
    }
    // A slot freed by a complete close is the next one taken.
    TdbTreiber* lokal = nullptr;
    ASSERT_TRUE(oDatStatistik->Open(&Logbuch(1), StatistikSet(eStatistikKV), lokal, false, eTreiberSQLite));
    oDatStatistik->Close(&Logbuch(1), StatistikSet(eStatistikKV), true, lokal, eTreiberSQLite);
    delete lokal;
    EXPECT_EQ(oDatStatistik->SlotVon(1), 0);
    { TdbStatistikBase d(&Logbuch(3), eStatistikKV, eTreiberSQLite); }
    // Logbook 2 still holds slot 2, so logbook 3 lands in the freed slot 1.
    EXPECT_EQ(oDatStatistik->SlotVon(3), 1);

    // Numbers 100 to 197 are 98 logbooks. With logbooks 2 and 3 they fill exactly 100 slots.
    for (Integer nr = 100; nr < 198; ++nr) {
        TdbStatistikBase t(&Logbuch(nr), eStatistikKV, eTreiberSQLite);
        ASSERT_TRUE(t.getDB()) << nr;
    }
    // Emptied here so that the count below covers the refused open alone; the failing Add brings
    // no second message.
    meldungen.clear();
    TdbStatistikBase zuviel(&Logbuch(500), eStatistikKV, eTreiberSQLite);
    EXPECT_EQ(zuviel.getDB(), nullptr);
    EXPECT_FALSE(zuviel.Add(eDBAddStd));
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(oDatStatistik->SlotVon(500), 0);
    // Logbooks that have a slot still open.
    TdbStatistikBase wieder(&Logbuch(150), eStatistikKV, eTreiberSQLite);
    // Logbook 150 got its slot in the loop and kept it after its table object was destroyed, so a
    // full slot list does not stop it.
    EXPECT_TRUE(wieder.getDB());
}

TEST_F(StatisticsTablesTest, RepairRunsOnceOnAFreshOpenUnlessQuickClose) {
    { TdbStatistikBase t(&Logbuch(9), eStatistikKV, eTreiberSQLite); }
    // The hook opens the table of logbook 9 again; a nested repair would have left a second 9 in
    // the list.
    EXPECT_EQ(korrekturen, (std::vector<Integer>{9}));
    Setups().getWeitere()->Upd.Datenbankenschnellschliessen = true;
    { TdbStatistikBase t(&Logbuch(10), eStatistikKV, eTreiberSQLite); }
    // The count stays at one because the open of logbook 10 ran with quick close switched on.
    EXPECT_EQ(korrekturen.size(), 1u);
    EXPECT_FALSE(oDatStatistik->inKorrektur);
}

}  // namespace
