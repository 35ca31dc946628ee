// The project record class on real SQLite tables: stored lengths, images, main keys and the
// header accessors of each record kind.
#include "tables/projects/project_base.h"

#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

// The fixture makes the data folders first and then calls ErzeugeDatProject, so the folders exist
// when the project data is set up. ProjectHooks is shared state outside the fixture; it is reset
// before and after a test so that a hook set in one test cannot change the next.
class ProjectBaseTest : public TTabellenTest {
protected:
    void SetUp() override {
        tmp_.Unterordner({"DirZuvuzev", "DirDaten", "DirDiplom", "DirImport"});
        ProjectHooks() = {};
        ErzeugeDatProject();
    }
    void TearDown() override {
        FreigebeDatProject();
        ProjectHooks() = {};
        TTabellenTest::TearDown();
    }
    static const Byte* Bytes(const void* p) { return static_cast<const Byte*>(p); }
};

TEST_F(ProjectBaseTest, AddStoresFixedPartPlusUsedBlockAndAssignsNumber) {
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    ASSERT_TRUE(p.getDB());
    EXPECT_TRUE(p.OpenedTable());
    const struct {
        const char16_t* name;
        Integer block;
        // The expected size is the fixed part of 14699 bytes plus the used block: 14699 + 0 for
        // the first case, 14699 + 1200 = 15899 for the second.
        Integer stored;
    } faelle[] = {{u"Ohne", 0, 14699}, {u"Mit", 1200, 15899}};
    for (const auto& f : faelle) {
        p.Clear();
        p.setName(f.name);
        p.setLBlockgroesse(f.block);
        // The block is filled in both cases, also where its length is 0. The first case therefore
        // shows that the length field decides how much is stored, and not what stands in the
        // buffer.
        std::memset(p.neuRecProject().LBB, 'x', 1200);
        ASSERT_TRUE(p.Add()) << f.block;
        EXPECT_EQ(Scalar(u"SELECT RecSize FROM KV6PRO WHERE Name='" + String(f.name) + u"'"), f.stored);
        EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM KV6PRO WHERE Name='" + String(f.name) + u"'"), f.stored);
        EXPECT_GT(p.autore(), 0);
        EXPECT_EQ(Scalar(u"SELECT rowid FROM KV6PRO WHERE Name='" + String(f.name) + u"'"), p.autore());
        EXPECT_EQ(p.iRecProject().autore, p.autore());
        EXPECT_EQ(std::memcmp(&p.iRecProject(), &p.neuRecProject(), sizeof(TRecProject)), 0);
        EXPECT_EQ(p.getHauptKeyStr(), IntToStr(p.autore()));
    }
}

TEST_F(ProjectBaseTest, DamagedBlockLengthIsRefusedAndNothingStored) {
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    // A negative length, one above the accepted size and the largest 32-bit value. Adding the
    // fixed 14699 bytes to 0x7fffffff would overflow, so a length has to be judged before it
    // enters the size sum.
    for (Integer falsch : {-1, 40001, 0x7fffffff}) {
        p.Clear();
        p.setName(u"Kaputt");
        p.setLBlockgroesse(falsch);
        EXPECT_FALSE(p.Add()) << falsch;
        EXPECT_EQ(p.iRecProject().autore, 0);
    }
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO"), 0);
    EXPECT_FALSE(meldungen.empty());
}

TEST_F(ProjectBaseTest, ChangeWritesWorkingImageAndReloadKeepsUnsavedChanges) {
    TdbProjectBase p(eProjectProject, 0, eTreiberSQLite);
    p.setName(u"Alt");
    ASSERT_TRUE(p.Add());
    p.setBemerkung(u"Neue Bemerkung");
    ASSERT_TRUE(p.Change(eDBChangeStd));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO"), 1);
    EXPECT_EQ(p.iRecProject().Bemerkung, std::string_view("Neue Bemerkung"));

    // An unsaved change survives a reload of the current image only.
    p.setName(u"Ungespeichert");
    // The first argument decides whether the working image is overwritten. With false the row is
    // read into the current image alone, so the two names differ; with true the edit is dropped
    // and the stored name is back.
    p.reload_(false, true, true);
    EXPECT_EQ(p.Name(), u"Ungespeichert");
    EXPECT_EQ(p.iRecProject().Name, std::string_view("Alt"));
    p.reload_(true, true, true);
    EXPECT_EQ(p.Name(), u"Alt");
}

TEST_F(ProjectBaseTest, OldGenerationLogbookIsReadOnly) {
    TdbProjectBase p(eProjectProjectKv2, 0, eTreiberSQLite);
    p.neuRecProject().abweichendesRufzeichen = "DL1ABC";
    p.neuRecProject()._lfdNummer = 7;
    EXPECT_EQ(p.abweichendesRufzeichen(), u"DL1ABC");
    EXPECT_EQ(p.lfdNummer(), 0);  // running number serves kinds 0 and 11 only
    p.setName(u"Gelesen");
    EXPECT_EQ(p.Name(), u"Gelesen");
    EXPECT_FALSE(p.Add());
    EXPECT_FALSE(p.Change(eDBChangeStd));
}

TEST_F(ProjectBaseTest, HeaderTextsAtTheirOffsetsInWindows1252) {
    TdbProjectBase p(eProjectProjectTemp, 0, eTreiberSQLite);
    p.setName(u"Übungslogbuch mit langem Namen");  // 30 characters, 20 kept
    p.setBemerkung(u"Grüße");
    p.setAbweichendesRufzeichen(u"DL1ABC/P9");
    p.setAbweichendeRegnummer(u"Reg-1234567890");
    p.setlfdNummer(0x01020304);
    p.setDSAnzahl(5);
    p.setLBlockgroesse(6);
    // A text field is a length byte followed by its characters, one byte each in Windows-1252. The
    // name has its length at 8 and its first character at 9; the call sign has its length at
    // 14546, so its 8 characters end at 14554 and the next field begins at 14555.
    const Byte* b = Bytes(&p.neuRecProject());
    EXPECT_EQ(b[8], 20);
    EXPECT_EQ(b[9], 0xDC);  // Ü
    EXPECT_EQ(p.Name(), u"Übungslogbuch mit la");
    EXPECT_EQ(b[11231], 5);
    EXPECT_EQ(b[11231 + 4], 0xDF);  // ß
    EXPECT_EQ(p.Bemerkung(), u"Grüße");
    EXPECT_EQ(b[14546], 8);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 14547), 8), "DL1ABC/P");
    EXPECT_EQ(b[14555], 11);
    EXPECT_EQ(p.abweichendeRegnummer(), u"Reg-1234567");
    // The number 0x01020304 is stored low byte first: 4 at 3110 and 1 at 3113. The block length at
    // 3102, the record count at 3106 and this number follow each other in steps of four bytes.
    EXPECT_EQ(b[3110], 4);
    EXPECT_EQ(b[3113], 1);
    EXPECT_EQ(b[3106], 5);
    EXPECT_EQ(b[3102], 6);
    EXPECT_EQ(p.abweichendesRufzeichen(), u"DL1ABC/P");
}

TEST_F(ProjectBaseTest, AccessorsServeOnlyTheirKinds) {
    const String lang = u"Ein Name mit genau dreissig Ze";  // 30 characters
    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    d.setName(lang);
    EXPECT_EQ(d.Name(), lang);
    EXPECT_EQ(Bytes(&d.neuRecAuswertung())[8], 30);
    d.setBemerkung(u"Diplom");
    EXPECT_EQ(Bytes(&d.neuRecAuswertung())[109], 6);
    // A setter for a field this kind lacks does nothing and the getter answers empty or 0, so
    // callers need not test the kind first.
    d.setAbweichendesRufzeichen(u"DL1ABC");
    EXPECT_EQ(d.abweichendesRufzeichen(), u"");
    d.setLBlockgroesse(9);
    EXPECT_EQ(d.LBlockgroesse(), 0);

    TdbProjectBase l(eProjectLabelTemp, 3, eTreiberSQLite);
    l.setName(lang);
    EXPECT_EQ(l.Name(), lang.substr(0, 20));
    EXPECT_EQ(Bytes(&l.neuRecLabel())[19], 20);
    l.setBemerkung(u"nichts");
    EXPECT_EQ(l.Bemerkung(), u"");
    EXPECT_EQ(l.abweichendeRegnummer(), u"");
    l.setlfdNummer(2);
    EXPECT_EQ(Bytes(&l.neuRecLabel())[3183], 2);
    EXPECT_FALSE(l.AutoCheck());
}

TEST_F(ProjectBaseTest, LabelMainKeyText) {
    TdbProjectBase l(eProjectLabelTemp, 1, eTreiberSQLite);
    // The key text is built from the current image, so the test fills iRecLabel and leaves the
    // working image untouched. A key taken from unsaved edits would not match the stored row.
    l.iRecLabel().Gruppe = "QSL";
    l.iRecLabel().Name = "Standard";
    l.iRecLabel().lfdNummer = 2;
    EXPECT_EQ(l.getHauptKeyStr(), u"QSL||Standard||2");
    EXPECT_EQ(l.getHauptKeyNr(), 1);
}

TEST_F(ProjectBaseTest, NoteStoresFixedPartPlusText) {
    TdbProjectBase n(eProjectAuswertungNotiz, 0, eTreiberSQLite);
    ASSERT_TRUE(n.getDB());
    n.neuRecNotiz().Laenge = 11;
    std::memcpy(n.neuRecNotiz().LBB, "Hallo Welt!", 11);
    ASSERT_TRUE(n.Add());
    // 1027 is the fixed part of 1016 bytes plus the 11 characters. Notes live in a database of
    // their own, hence the second argument of Scalar.
    EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM KVDIPAN", eTreiberTabUserDiplom2), 1027);
    n.neuRecNotiz().Laenge = 60001;
    EXPECT_FALSE(n.Add());
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVDIPAN", eTreiberTabUserDiplom2), 1);
}

TEST_F(ProjectBaseTest, KindWithoutLayoutHasNoDriverAndWritesNothing) {
    TdbProjectBase x(static_cast<enumProject>(12), 0, eTreiberSQLite);
    EXPECT_EQ(x.getDB(), nullptr);
    EXPECT_FALSE(x.Add());
    EXPECT_EQ(x.getHauptKeyStr(), u"");
    EXPECT_EQ(x.Name(), u"");
    x.Clear();
}

}  // namespace

namespace {

TEST_F(ProjectBaseTest, NoteTextIsOneByteACharacterWithoutCodePage) {
    TdbProjectBase n(eProjectLabelNotiz, 0, eTreiberSQLite);
    ASSERT_TRUE(n.setSNotiz(u"Zeile 1\r\nZeile 2 \u20AC und zwanzig"));
    // 7 characters, 2 for the line end, 7 and a blank, the euro sign at index 17 and 12 more make
    // 30. The code 0x20AC loses its high byte and leaves 0xAC, which is 172.
    EXPECT_EQ(n.neuRecNotiz().Laenge, 30);
    const String zurueck = n.SNotiz();
    EXPECT_EQ(zurueck.substr(0, 9), u"Zeile 1\r\n");
    EXPECT_EQ(zurueck[17], char16_t(172));  // the euro sign keeps its low 8 bits
    ASSERT_TRUE(n.setSNotiz(u"Kurz"));
    EXPECT_EQ(n.SNotiz(), u"Kurz");
    EXPECT_EQ(n.neuRecNotiz().LBB[4], 'e');  // old bytes behind the length stay
    ASSERT_TRUE(n.setSNotiz(u""));
    EXPECT_EQ(n.SNotiz(), u"");

    // Too long: refused, the note keeps its text.
    ASSERT_TRUE(n.setSNotiz(u"bleibt"));
    EXPECT_FALSE(n.setSNotiz(String(60001, u'x')));
    EXPECT_EQ(n.SNotiz(), u"bleibt");
    EXPECT_TRUE(n.setSNotiz(String(60000, u'x')));
    EXPECT_EQ(n.SNotiz().size(), 60000u);

    // A damaged stored length is reported and never read past the block.
    meldungen.clear();
    for (Integer falsch : {-5, 60001}) {
        n.neuRecNotiz().Laenge = falsch;
        EXPECT_EQ(n.SNotiz(), u"") << falsch;
    }
    EXPECT_EQ(meldungen.size(), 2u);

    TdbProjectBase l(eProjectLabelTemp, 2, eTreiberSQLite);
    EXPECT_FALSE(l.setSNotiz(u"x"));
    EXPECT_EQ(l.SNotiz(), u"");
}

}  // namespace
