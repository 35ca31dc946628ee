// The source choice and the file recognition of the foreign-log reader.
#include "test_import_fixture.h"

namespace kvimport {
namespace {

TEST_F(ImportTest, TheOpenModeChoosesTheSource) {
    const String datei = Datei("log.ADI", "<CALL:5>DL1AA<EOR>");
    // Mode 0 with a preset file: no dialog.
    ASSERT_TRUE(Lies(datei, 0));
    for (const TDialogRequest& q : anfragen) EXPECT_NE(q.Kind, dkOpenFile);
    EXPECT_FALSE(lauf->UpdateDatei());
    // Mode 1 with a preset file reads it as a new file; 14 is an update of the stored one.
    Datei("log.ADI", "<CALL:5>DL2BB<EOR><CALL:5>DL3CC<EOR>");
    ASSERT_TRUE(Lies(datei, 1));
    EXPECT_FALSE(lauf->UpdateDatei());
    EXPECT_EQ(Zeilen().size(), 2u);
    Datei("log.ADI", "<CALL:5>DL4DD<EOR>");
    ASSERT_TRUE(Lies(String(), 14));
    EXPECT_TRUE(lauf->UpdateDatei());
    EXPECT_EQ(Zeilen().size(), 1u);
    // 12 and 13 change nothing.
    for (Integer m : {12, 13}) {
        EXPECT_FALSE(Lies(datei, m));
        EXPECT_EQ(Zeilen().size(), 1u);
    }
    // Without a file the dialog asks; cancelled, nothing happens.
    anfragen.clear();
    antwort = [](const TDialogRequest&) {
        TDialogAnswer a;
        a.Result = mrCancel;
        return a;
    };
    EXPECT_FALSE(Lies(String(), 0));
    ASSERT_EQ(anfragen.size(), 1u);
    EXPECT_EQ(anfragen[0].Kind, dkOpenFile);
}

TEST_F(ImportTest, FilesAreRecognisedByTheirNames) {
    struct Fall {
        const char* name;
        const char* programm;
        Byte ergebnis;
    };
    const Fall faelle[] = {
        {"log.ADI", "ADIF", 1},      {"lb60001.dat", "KORVANE3", 1}, {"LB60001.DB", "KORVANE7", 1},
        {"test.cbr", "CABRILLO", 1}, {"test.STF", "STF", 1},         {"test.edi", "EDI", 1},
        {"log.csv", "", 3},          {"lb99001.dat", "KORVANE", 1},  {"LBKV6001.DAT", "", 3},
    };
    for (const Fall& f : faelle) {
        TAssiRec_ a;
        a.ImportDatei = Datei(f.name, "x");
        Erkenne_Zuvuzevdatei(a, false);
        EXPECT_EQ(U8(a.ImportFilterName), f.programm) << f.name;
        EXPECT_EQ(a.ImpFilterErstellen, f.ergebnis) << f.name;
    }
    TAssiRec_ a;
    a.ImportDatei = Utf8ToString(tmp / "fehlt.adi");
    a.ImportFilterName = u"ALT";
    Erkenne_Zuvuzevdatei(a, false);
    EXPECT_EQ(U8(a.ImportFilterName), "");
    EXPECT_EQ(a.ImpFilterErstellen, 0);
}

TEST_F(ImportTest, AnEarlierGenerationsLogbookFileGetsTheFixedColumnsWithoutReading) {
    ASSERT_TRUE(Lies(Datei("lb60001.dat", std::string(64, 'x'))));
    EXPECT_EQ(U8(lauf->Assi().ImportFilterName), "KORVANE3");
    EXPECT_EQ(lauf->NeuerDateiTyp(), 9);
    const TLZuvuzev ll = LL();
    EXPECT_EQ(std::string(ll.Zuvuzevprogramm.view()), "KORVANE3");
    EXPECT_GT(+ll.RufZNr, 0);
    // Its update reads nothing and fails.
    EXPECT_FALSE(Lies(String(), 14));
}

TEST_F(ImportTest, DataOfThisProgramGetsTheFixedColumnsWithoutReading) {
    // A file named by no rule and a stored setting that says "data of this program".
    TdbImporteinstellung e(eImporteinstellung, eTreiberSQLite);
    e.Clear();
    e.setName(u"Eigene Daten");
    TImporteinstellung r = e.getRecImporteinstellung();
    r.assiDateiTyp = 5;
    e.setRecImporteinstellung(r);
    ASSERT_TRUE(e.Add());
    antwort = [](const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = q.Kind == dkMessage ? mrNo : mrOk;  // "Nein": the stored setting applies
        return a;
    };
    ASSERT_TRUE(Lies(Datei("daten.xyz", "irgendwelche Daten eines Programms"), 0, &e, true));
    EXPECT_EQ(lauf->NeuerDateiTyp(), 5);
    EXPECT_TRUE(Zeilen().empty());
    EXPECT_EQ(+LL().DateiTyp, 5);
    e.Loesche();
}

}  // namespace
}  // namespace kvimport
