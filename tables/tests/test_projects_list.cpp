// The project list on real SQLite tables: the active logbook, the choice list and the logbook
// names, the active label design with its file-name repair, and the start-up logbook.
#include "test_projects_ops_fixture.h"

#include "foundation/dictionary.h"
#include "platform/rtl/classes.h"

namespace {

using ProjectListTest = ProjectOpsTest;

TEST_F(ProjectListTest, FreshStartGivesFirstLogbookInKeyOrder) {
    const Integer a = NeuesLog(u"Erstes");
    NeuesLog(u"Zweites");
    TdbProject* p = oProjecte->getAktProject();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->autore(), a);
    EXPECT_EQ(p->Name(), u"Erstes");
    // Callers get the pointer to a single shared object, so a change made through one of them is
    // seen by the others until the object is replaced.
    EXPECT_EQ(oProjecte->getAktProject(), p);  // one shared object
}

TEST_F(ProjectListTest, SetAktProjectMovesAndRefusesUnknownNumbers) {
    const Integer a = NeuesLog(u"A");
    const Integer b = NeuesLog(u"B");
    EXPECT_TRUE(oProjecte->setAktProject(b, false));
    EXPECT_EQ(oProjecte->GlobAktProject, b);
    EXPECT_EQ(oProjecte->getAktProject()->Name(), u"B");

    // A number that is not in the table: refused, nothing moves, the stored number stays.
    EXPECT_FALSE(oProjecte->setAktProject(b + 100, false));
    EXPECT_EQ(oProjecte->GlobAktProject, b);
    EXPECT_EQ(oProjecte->getAktProject()->Name(), u"B");
    EXPECT_EQ(oProjecte->getAktProject()->autore(), b);
    // ...and the object still writes to its own row.
    oProjecte->getAktProject()->setBemerkung(u"nach Fehlgriff");
    EXPECT_TRUE(oProjecte->getAktProject()->Change(eDBChangeStd, u"test"));
    // The row number in the query matters: had the failed search moved the object, Change would
    // have written the remark into another row or none.
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE Bemerkung='nach Fehlgriff' AND hrowID=" + IntToStr(b)), 1);

    EXPECT_TRUE(oProjecte->setAktProject(a, false));
    EXPECT_EQ(oProjecte->getAktProject()->Name(), u"A");
}

TEST_F(ProjectListTest, SetAktProjectZeroWritesProtocolAndKeepsRecord) {
    const Integer a = NeuesLog(u"A");
    ASSERT_TRUE(oProjecte->setAktProject(a, false));
    // Number 0 clears the stored number but leaves the loaded record in place, so code holding the
    // object can still use it.
    EXPECT_TRUE(oProjecte->setAktProject(0, false));
    EXPECT_EQ(oProjecte->GlobAktProject, 0);
    EXPECT_EQ(oProjecte->getAktProject()->autore(), a);
    EXPECT_NE(Protokoll().find("setAktProject 0"), std::string::npos);
}

TEST_F(ProjectListTest, SetAktProjectOnEmptyTableFails) {
    EXPECT_FALSE(oProjecte->setAktProject(5, false));
    EXPECT_EQ(oProjecte->GlobAktProject, 0);
}

TEST_F(ProjectListTest, AltspeichernSavesTheActiveLogbookBeforeMoving) {
    const Integer a = NeuesLog(u"A");
    const Integer b = NeuesLog(u"B");
    for (bool speichern : {false, true}) {
        // Moving back to A reads its row again, so the second round starts without the remark
        // discarded in the first. The flag passed when moving to B decides whether the edit is
        // written or lost.
        ASSERT_TRUE(oProjecte->setAktProject(a, false));
        oProjecte->getAktProject()->setBemerkung(speichern ? u"gespeichert" : u"verworfen");
        ASSERT_TRUE(oProjecte->setAktProject(b, speichern));
    }
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE Bemerkung='verworfen'"), 0);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE Bemerkung='gespeichert' AND hrowID=" + IntToStr(a)), 1);
}

TEST_F(ProjectListTest, ReloadAndCloseAktProject) {
    const Integer a = NeuesLog(u"A");
    ASSERT_TRUE(oProjecte->setAktProject(a, false));
    {
        // This second object writes the same row behind the back of the shared one, which keeps
        // its old image until reloadAktProject reads it again.
        TdbProject eigen(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(eigen.FindeNr(a));
        eigen.setBemerkung(u"von anderswo");
        ASSERT_TRUE(eigen.Change(eDBChangeStd, u"test"));
    }
    EXPECT_EQ(oProjecte->getAktProject()->Bemerkung(), u"");
    oProjecte->reloadAktProject(a);
    EXPECT_EQ(oProjecte->getAktProject()->Bemerkung(), u"von anderswo");

    oProjecte->getAktProject()->setBemerkung(u"beim Schliessen");
    oProjecte->closeAktProject();
    EXPECT_EQ(oProjecte->aktProject, nullptr);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE Bemerkung='beim Schliessen'"), 1);

    TdbProject* fremd = oProjecte->getAktProject();
    // AktProjectNil drops the list's pointer without deleting the object, so getAktProject builds
    // a new one, and the test owns the old one and deletes it. closeAktProject, by contrast,
    // writes unsaved changes first.
    oProjecte->AktProjectNil();
    EXPECT_NE(oProjecte->getAktProject(), nullptr);
    delete fremd;
}

TEST_F(ProjectListTest, ChoiceListShowsNameAndShortFileName) {
    const Integer a = NeuesLog(u"Haupt", "LB600001.DAT");
    const Integer b = NeuesLog(u"Fremd", "export/alt.adi");
    NeuesLog(u"Klein", "lb600012.dat");
    ASSERT_TRUE(oProjecte->setAktProject(b, false));
    TStringList l;
    Integer idx = -1;
    oProjecte->getListeLogs(l, idx, 0);
    ASSERT_EQ(l.Count(), 3);
    // For names of the LB6 form the list shows the last four digits, whatever the case of the
    // letters: lb600012.dat gives (0012). Another file name is shown unchanged.
    EXPECT_EQ(l[0], u"Haupt  (0001)");
    EXPECT_EQ(l[1], u"Fremd  (export/alt.adi)");
    EXPECT_EQ(l[2], u"Klein  (0012)");
    // The index tells where the active logbook, Fremd, stands: 1 in this order, 0 when sorted by
    // name. It must be taken anew after the order changes.
    EXPECT_EQ(idx, 1);

    // Key order 2 is by name.
    oProjecte->getListeLogs(l, idx, 2);
    ASSERT_EQ(l.Count(), 3);
    EXPECT_EQ(l[0], u"Fremd  (export/alt.adi)");
    EXPECT_EQ(idx, 0);
    (void)a;
}

TEST_F(ProjectListTest, LogNameOfAFileName) {
    // A logbook without a file name comes first in the table, so a lookup that took the empty name
    // as a match would answer with it. Folder and letter case do not matter; a name without a
    // logbook comes back unchanged.
    NeuesLog(u"Ohne Datei", "");
    NeuesLog(u"Haupt", "LB600001.DAT");
    NeuesLog(u"Zweit", "LB600002");
    EXPECT_EQ(oProjecte->GetKVLogName(u"/daten/lb600001.dat"), u"Haupt");
    EXPECT_EQ(oProjecte->GetKVLogName(u"LB600002"), u"Zweit");
    EXPECT_EQ(oProjecte->GetKVLogName(u"C:\\nirgends.adi"), u"C:\\nirgends.adi");
}

TEST_F(ProjectListTest, ActiveLabelRepairsItsFileNameOnce) {
    // The first design carries the prefix LB7 and is corrected to LB6 with the same digits; the
    // second already has LB6.
    NeuesLabel(eProjectLabel, "QSL", "Standard", 0, "KORVANE7", "LB700003.DAT");
    NeuesLabel(eProjectLabel, "QSL", "Zweit", 0, "KORVANE7", "LB600004.DAT");
    TdbProject* l = oProjecte->getAktLabel();
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Name(), u"Standard");
    EXPECT_EQ(l->neuRecLabel().LL.ImportDatei, std::string_view("LB600003.DAT"));
    {
        TdbProject t(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(t.FindeGruppeName(u"QSL", u"Standard", 0));
        EXPECT_EQ(t.neuRecLabel().LL.ImportDatei, std::string_view("LB600003.DAT"));  // saved at once
    }

    EXPECT_TRUE(oProjecte->setAktLabel(u"QSL", u"Zweit"));
    EXPECT_EQ(oProjecte->getAktLabel()->Name(), u"Zweit");
    EXPECT_TRUE(oProjecte->setAktLabel(u"", u""));  // empty: stays
    EXPECT_EQ(oProjecte->getAktLabel()->Name(), u"Zweit");

    // Unlike a failed setAktProject, a failed search here leaves an empty record behind;
    // ReopenAktLabel is the way back to a filled one.
    EXPECT_FALSE(oProjecte->setAktLabel(u"QSL", u"Fehlt"));
    EXPECT_EQ(oProjecte->getAktLabel()->Name(), u"");
    oProjecte->ReopenAktLabel();
    EXPECT_EQ(oProjecte->getAktLabel()->Name(), u"Standard");  // the first design
    oProjecte->closeAktLabel();
    EXPECT_EQ(oProjecte->aktLabel, nullptr);
}

TEST_F(ProjectListTest, EmptyLabelTableStillGivesAnObject) {
    TdbProject* l = oProjecte->getAktLabel();
    // Callers get an object even when the table has no rows; an empty name tells them that there
    // is no design.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->Name(), u"");
    EXPECT_FALSE(oProjecte->setAktLabel(u"QSL", u"X"));
}

TEST_F(ProjectListTest, StartWithEmptyTableCreatesNeuesLog) {
    // The wanted number 7 is not kept: with an empty table a logbook is created and its own number
    // returned, 1 here, as the file name LB600001.DAT shows.
    const Integer nr = oProjecte->StartAktProject(7);
    ASSERT_GT(nr, 0);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO"), 1);
    TdbProject* p = oProjecte->getAktProject();
    EXPECT_EQ(p->autore(), nr);
    EXPECT_EQ(p->Name(), Uebersetze(u"Neues Log"));
    EXPECT_EQ(p->ImportDatei(), u"LB600001.DAT");
    EXPECT_EQ(p->DateiTyp(), 9);
    EXPECT_EQ(p->ZuvuzevProgramm(), u"KORVANE7");
    Integer belegt = 0;
    for (const TLBFeld& f : p->neuRecProject().LBFelder_50) belegt += f.Wert != 0;
    for (const TLBFeld& f : p->neuRecProject().LBFelder_10) belegt += f.Wert != 0;
    EXPECT_EQ(belegt, 53);  // 56 rows, three of them reserved (number 0)
    EXPECT_EQ(p->neuRecProject().LBFelder_10[5].Wert, 87);  // row 56
}

TEST_F(ProjectListTest, StartFallsBackToFirstLogbook) {
    const Integer a = NeuesLog(u"A");
    const Integer b = NeuesLog(u"B");
    EXPECT_EQ(oProjecte->StartAktProject(b), b);
    oProjecte->closeAktProject();
    // A missing number leads to the first logbook and not to a new one; the row count stays 2.
    EXPECT_EQ(oProjecte->StartAktProject(b + 50), a);
    EXPECT_EQ(oProjecte->getAktProject()->Name(), u"A");
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO"), 2);
}

TEST_F(ProjectListTest, DefaultColumnListIsTheLabelVariant) {
    const TLBFeld* f = oProjecte->KV3LBFelder;
    EXPECT_EQ(f[0].FeldName, std::string_view("Call"));
    EXPECT_EQ(f[47].FeldName, std::string_view("res"));
    EXPECT_EQ(f[47].benutzt, 0);
    EXPECT_EQ(f[55].Wert, 87);
    for (int i = 56; i < 100; ++i) EXPECT_EQ(f[i].Wert, 0) << i;
}

}  // namespace
