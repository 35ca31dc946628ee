// The repair pass of the label tables on real SQLite tables: program generations and file names
// of label designs, duplicate field names of imported descriptions, label examples, duplicate
// templates with their continuation records kept, the group rename, the quick-close switch and
// damaged records.
#include "tables/tests/common/frische_setups.h"
#include "test_projects_ops_fixture.h"

#include <cstring>
#include <map>

namespace {

using ProjectRepairTest = ProjectOpsTest;

// Plain string copies, so the values stay usable after the table object they were read from is
// gone.
struct TLabelStand {
    std::string programm, datei, gruppe;
};

// Group, name and running number → program, file and group of every record of a kind.
std::map<std::string, TLabelStand> Stand(enumProject art) {
    std::map<std::string, TLabelStand> m;
    TdbProject p(art, 0, eDBFlushNein, eTreiberSQLite);
    for (bool ok = p.Erste(1, eDBLimitAll, String()); ok; ok = p.Naechste(false, true)) {
        const TRecLabel& r = p.neuRecLabel();
        // The key holds only name and running number, for example "Drei/0"; the group is found in
        // the value. A second record with the same pair gets "+" appended, so duplicates stay
        // visible and countable instead of overwriting one another.
        std::string key = std::string(r.Name.view()) + "/" + std::to_string(Integer(r.lfdNummer));
        while (m.count(key)) key += "+";
        m[key] = {std::string(r.LL.Zuvuzevprogramm.view()), std::string(r.LL.ImportDatei.view()), std::string(r.Gruppe.view())};
    }
    return m;
}

// Opens a table object of its own for the pass, so the repair works on the stored rows and not on
// a record that a test still holds. Stand later reads through yet another object.
void Korrektur(enumProject art, Byte pass) {
    TdbProject p(art, 0, eDBFlushNein, eTreiberSQLite);
    p.Korrektur(pass);
}

TEST_F(ProjectRepairTest, LabelDesignsGetTheCurrentGeneration) {
    NeuesLabel(eProjectLabel, "QSL", "Drei", 0, "KORVANE3", "LB300001.DAT");
    NeuesLabel(eProjectLabel, "QSL", "Vier", 0, "KORVANE4", "lb400002.dat");
    NeuesLabel(eProjectLabel, "QSL", "Fuenf", 0, "KORVANE5", "x/LB50LB50.DAT");
    // The counter-case: a record already marked KORVANE6 keeps its program and also LB300009.DAT.
    // The file name is rewritten only together with an outdated program name.
    NeuesLabel(eProjectLabel, "QSL", "Sechs", 0, "KORVANE6", "LB300009.DAT");
    Korrektur(eProjectLabel, 1);
    auto s = Stand(eProjectLabel);
    EXPECT_EQ(s["Drei/0"].programm, "KORVANE7");
    EXPECT_EQ(s["Drei/0"].datei, "LB600001.DAT");
    EXPECT_EQ(s["Vier/0"].programm, "KORVANE7");
    EXPECT_EQ(s["Vier/0"].datei, "lb400002.dat");  // the replacement matches case exactly
    // Both occurrences are replaced, not only the first, and the path in front does not hinder the
    // match.
    EXPECT_EQ(s["Fuenf/0"].datei, "x/LB60LB60.DAT");
    EXPECT_EQ(s["Sechs/0"].programm, "KORVANE6");
    EXPECT_EQ(s["Sechs/0"].datei, "LB300009.DAT");

    // Pass 2 and other kinds leave the generation alone.
    NeuesLabel(eProjectLabel, "QSL", "Spaet", 0, "KORVANE3", "LB300003.DAT");
    // Pass 1 on this kind would have raised the new record to KORVANE7, so the unchanged KORVANE3
    // covers both calls at once.
    Korrektur(eProjectLabel, 2);
    Korrektur(eProjectLabelTemp, 1);
    EXPECT_EQ(Stand(eProjectLabel)["Spaet/0"].programm, "KORVANE3");
}

TEST_F(ProjectRepairTest, DuplicateFieldNamesOfImportedDescriptions) {
    TdbProject p(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
    p.Clear();
    p.neuRecLabel().Gruppe = "QSL";
    p.neuRecLabel().Name = "Import";
    TLZuvuzev& ll = p.neuRecLabel().LL;
    // This type value marks the description as an imported one. The second record below has the
    // same duplicate names under type 9 and must be left alone.
    ll.DateiTyp = 7;
    // Slot 3 with another name lies between the equal ones, so the search may not compare
    // neighbours only.
    for (int i : {2, 5, 9}) ll.DBBlock[i].s = "QSL_SENT";
    ll.DBBlock[3].s = "CALL";
    ASSERT_TRUE(p.Add(u"test"));
    TdbProject fremd(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
    fremd.Clear();
    fremd.neuRecLabel().Gruppe = "QSL";
    fremd.neuRecLabel().Name = "Eigen";
    fremd.neuRecLabel().LL.DateiTyp = 9;
    fremd.neuRecLabel().LL.DBBlock[0].s = "QSL_SENT";
    fremd.neuRecLabel().LL.DBBlock[1].s = "QSL_SENT";
    ASSERT_TRUE(fremd.Add(u"test"));

    // Emptied here so that the count below covers the repair alone and not the two inserts.
    monitor.clear();
    Korrektur(eProjectLabel, 2);
    size_t schreiben = 0;
    for (const auto& m : monitor) schreiben += m.find(u"change std") != String::npos;
    EXPECT_EQ(schreiben, 2u);

    TdbProject t(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.FindeGruppeName(u"QSL", u"Import", 0));
    const TLZuvuzev& r = t.neuRecLabel().LL;
    EXPECT_EQ(r.DBBlock[2].s, std::string_view("QSL_SENT"));
    // Slot 2, the first holder, keeps the plain name; the later holders in slots 5 and 9 each get
    // one underscore.
    EXPECT_EQ(r.DBBlock[5].s, std::string_view("QSL_SENT_"));
    EXPECT_EQ(r.DBBlock[9].s, std::string_view("QSL_SENT_"));
    EXPECT_EQ(r.DBBlock[3].s, std::string_view("CALL"));
    ASSERT_TRUE(t.FindeGruppeName(u"QSL", u"Eigen", 0));
    EXPECT_EQ(t.neuRecLabel().LL.DBBlock[1].s, std::string_view("QSL_SENT"));  // not an import
}

TEST_F(ProjectRepairTest, LabelExamplesGetTheCurrentGeneration) {
    NeuesLabel(eProjectLabelBsp, "BSP", "Alt", 0, "KORVANE4", "LB400001.DAT");
    NeuesLabel(eProjectLabelBsp, "BSP", "Neu", 0, "KORVANE6", "LB400001.DAT");
    Korrektur(eProjectLabelBsp, 1);
    auto s = Stand(eProjectLabelBsp);
    EXPECT_EQ(s["Alt/0"].programm, "KORVANE7");
    // Unlike a label design, where LB300001 becomes LB600001, an outdated example does not keep
    // its number: LB400001 ends as LB600000.
    EXPECT_EQ(s["Alt/0"].datei, "LB600000.DAT");
    EXPECT_EQ(s["Neu/0"].programm, "KORVANE6");
    EXPECT_EQ(s["Neu/0"].datei, "LB400001.DAT");
}

TEST_F(ProjectRepairTest, DuplicateTemplatesGoContinuationRecordsStay) {
    for (int i = 0; i < 3; ++i) NeuesLabel(eProjectLabelVorlage, "QSL", "Doppelt", 0);
    // A template over three records, stored twice.
    for (int mal = 0; mal < 2; ++mal)
        for (Integer lfd : {0, 1, 2}) NeuesLabel(eProjectLabelVorlage, "QSL", "Gross", lfd);
    NeuesLabel(eProjectLabelVorlage, "EMail", "Brief", 0);
    NeuesLabel(eProjectLabelVorlage, "EMail", "Brief", 1);
    NeuesLabel(eProjectLabelVorlage, "QSL", "Einzeln", 0);
    Korrektur(eProjectLabelVorlage, 1);
    auto s = Stand(eProjectLabelVorlage);
    std::vector<std::string> namen;
    for (const auto& [k, v] : s) namen.push_back(k);
    // Twelve records went in and seven remain. A duplicate left behind would appear as an extra
    // key such as "Doppelt/0+". The names come in sorted order because the map is walked by key.
    EXPECT_EQ(namen, (std::vector<std::string>{"Brief/0", "Brief/1", "Doppelt/0", "Einzeln/0", "Gross/0", "Gross/1",
                                               "Gross/2"}));
    // The group rename reaches the continuation record too; otherwise the parts of one template
    // would lie in two groups.
    EXPECT_EQ(s["Brief/0"].gruppe, "E-Mail");
    EXPECT_EQ(s["Brief/1"].gruppe, "E-Mail");
    EXPECT_EQ(s["Einzeln/0"].gruppe, "QSL");
}

TEST_F(ProjectRepairTest, QuickCloseSkipsEveryRepair) {
    NeuesLabel(eProjectLabel, "QSL", "Drei", 0, "KORVANE3", "LB300001.DAT");
    NeuesLabel(eProjectLabelVorlage, "QSL", "Doppelt", 0);
    NeuesLabel(eProjectLabelVorlage, "QSL", "Doppelt", 0);
    // Set after the records are stored and just before the two passes, each of which would
    // otherwise find something to repair.
    Setups().getWeitere()->Upd.Datenbankenschnellschliessen = true;
    Korrektur(eProjectLabel, 1);
    Korrektur(eProjectLabelVorlage, 1);
    EXPECT_EQ(Stand(eProjectLabel)["Drei/0"].programm, "KORVANE3");
    // Both copies are still there, the second one under the key "Doppelt/0+".
    EXPECT_EQ(Stand(eProjectLabelVorlage).size(), 2u);
    FrischeSetups();
}

TEST_F(ProjectRepairTest, DamagedRecordIsReportedAndSkipped) {
    NeuesLabel(eProjectLabel, "QSL", "Gut", 0, "KORVANE3", "LB300001.DAT");
    NeuesLabel(eProjectLabel, "QSL", "Kaputt", 0, "KORVANE3", "LB300002.DAT");
    // Its stored block length (offset 3175) is made 70000, more than the block holds.
    TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabUserLabel);
    // SQLite's substr counts from 1: the first part covers offsets 0 to 3174, the four new bytes
    // take 3175 to 3178, and position 3180 continues at offset 3179. 70000 is 0x00011170, stored
    // low byte first as 70 11 01 00. The cast is needed because || yields text.
    c->ExecSQL(u"UPDATE KVLABELS SET Rec = CAST(substr(Rec, 1, 3175) || X'70110100' || substr(Rec, 3180) AS BLOB) "
               u"WHERE Name = 'Kaputt'");
    // An unchanged total length shows that four bytes were swapped and none lost, so the stored
    // length is the only damage under test.
    ASSERT_EQ(Scalar(u"SELECT length(Rec) FROM KVLABELS WHERE Name = 'Kaputt'", eTreiberTabUserLabel), 3317);
    meldungen.clear();
    Korrektur(eProjectLabel, 1);
    EXPECT_FALSE(meldungen.empty());
    auto s = Stand(eProjectLabel);
    // The outdated program name would have become KORVANE7 if the record had been processed.
    EXPECT_EQ(s["Kaputt/0"].programm, "KORVANE3");
    EXPECT_EQ(s["Gut/0"].programm, "KORVANE7");  // the walk went on
}

TEST_F(ProjectRepairTest, OpeningTheLabelTableRunsTheRepairOnce) {
    NeuesLabel(eProjectLabel, "QSL", "Drei", 0, "KORVANE3", "LB300001.DAT");
    // A new run of the project store: the first open of the label table repairs it.
    FreigebeDatProject();
    ErzeugeDatProject();
    // There is no Korrektur call in this test: Stand opens the table itself and already reads the
    // repaired record.
    EXPECT_EQ(Stand(eProjectLabel)["Drei/0"].programm, "KORVANE7");
}

}  // namespace
