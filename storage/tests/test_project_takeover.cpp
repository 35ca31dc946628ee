// Take-over of old indexed record files into the project table: all or nothing, files moved into
// "KVOLD" only after the copy committed, everything left in place when it fails.
#include "storage/project/isam_branch.h"
#include "storage/project/project_tables.h"
#include "storage/project/take_over.h"

#include "test_sqlite_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace sqltest;
namespace fs = std::filesystem;

namespace {

class TakeOverTest : public SqliteTest {
protected:
    void SetUp() override {
        SqliteTest::SetUp();
        auto h = StorageHooks();
        h.SetupDir = [this](const String& feld) { return ordner + feld + u"/"; };
        h.Protokoll = [this](const String& z) { protokoll.push_back(z); };
        SetStorageHooks(h);
        fs::create_directories(dir_ / "DirZuvuzev");
        SetProjectHooks({});
        kv::detail::UebernahmeNachSatz = nullptr;
    }
    void TearDown() override {
        kv::detail::UebernahmeNachSatz = nullptr;
        SqliteTest::TearDown();
    }

    // An old project file set written through the indexed-file engine.
    void SchreibeAlt(const std::string& base, int anzahl) {
        ToKeys keys;
        keys.add(5, false, u"autore AUTOKEY");
        keys.add(20, true, u"Name");
        keys.add(8, true, u"LL_Importdatei");
        keys.add(20, true, u"Bemerkung");
        TdbTreiber t;
        ASSERT_EQ(initTreiberIsamMitKey(t, sizeof(TRecProject), ProjectFestGroesse, Utf8ToString(base),
                                        Utf8ToString((dir_ / "DirZuvuzev" / base).string()), 4, false, &keys, &ProjectKey),
                  0)
            << (protokoll.empty() ? std::string() : StringToUtf8(protokoll.back()));
        for (int i = 1; i <= anzahl; ++i) {
            t.trClear();
            auto* r = static_cast<TRecProject*>(t.trGetPRec(false));
            r->autore = i;
            r->Name = "Projekt " + std::to_string(i);
            r->LL.ImportDatei = "LB60000" + std::to_string(i) + ".DAT";
            r->LBlockGroesse = 5;
            std::memcpy(r->LBB, "BLOCK", 5);
            ASSERT_TRUE(t.trAdd(eDBAddStd, ProjectFestGroesse + 5)) << i << (protokoll.empty() ? std::string() : StringToUtf8(protokoll.back()));
        }
        ASSERT_GT(t.trUsedRecs(), 0);
        SchliesseIsamTreiber(t);
    }
    std::vector<String> protokoll;
    bool Da(const std::string& rel) const { return fs::exists(dir_ / rel); }

    // Opens the project table as a table object does and answers its row count.
    Integer Oeffne(Byte* marker = nullptr) {
        ToDatProject layout;
        TdbTreiber* tl = nullptr;
        EXPECT_TRUE(layout.Open(ProjectSet(eProjectProject), tl, 0, eTreiberSQLite));
        Integer n = tl && tl->SqLiteTreiber ? tl->trUsedRecs() : -1;
        if (marker) *marker = tl ? tl->wurdekonvertiert : 0;
        layout.Close(ProjectSet(eProjectProject), false, tl, eTreiberSQLite);
        delete tl;
        return n;
    }
};

TEST_F(TakeOverTest, CopiesAllRecordsThenMovesTheFiles) {
    SchreibeAlt("KV6PRO", 3);
    ASSERT_TRUE(Da("DirZuvuzev/KV6PRO.DAT"));
    Byte marker = 0;
    EXPECT_EQ(Oeffne(&marker), 3);
    EXPECT_EQ(marker, 1);
    EXPECT_FALSE(Da("DirZuvuzev/KV6PRO.DAT"));
    EXPECT_TRUE(Da("DirZuvuzev/KVOLD/KV6PRO.DAT"));
    EXPECT_TRUE(Da("DirZuvuzev/KVOLD/KV6PRO.IX"));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE Name='Projekt 2' AND LL_Importdatei='LB600002.DAT' AND RecSize=14704"), 1);
    EXPECT_TRUE(meldungen.empty());
    // A second open finds the table filled: no take-over is attempted.
    EXPECT_EQ(Oeffne(&marker), 3);
    EXPECT_EQ(marker, 0);
}

TEST_F(TakeOverTest, NoOldFilesMarksTwoAndCreatesNoBackup) {
    Byte marker = 0;
    EXPECT_EQ(Oeffne(&marker), 0);
    EXPECT_EQ(marker, 2);
    EXPECT_FALSE(Da("DirZuvuzev/KVOLD"));
}

TEST_F(TakeOverTest, InMemoryProjectTableLeavesOldFilesAlone) {
    SchreibeAlt("KV6PRO", 2);
    ToDatProject layout;
    TdbTreiber* tl = nullptr;
    ASSERT_TRUE(layout.Open(ProjectSet(eProjectProjectTemp), tl, 0, eTreiberSQLite));
    EXPECT_EQ(tl->trUsedRecs(), 0);
    layout.Close(ProjectSet(eProjectProjectTemp), false, tl, eTreiberSQLite);
    delete tl;
    EXPECT_TRUE(Da("DirZuvuzev/KV6PRO.DAT"));
    EXPECT_FALSE(Da("DirZuvuzev/KVOLD"));
}

TEST_F(TakeOverTest, FallbackNameWithSevenForSix) {
    SchreibeAlt("KV7PRO", 2);
    Byte marker = 0;
    EXPECT_EQ(Oeffne(&marker), 2);
    EXPECT_EQ(marker, 1);
    EXPECT_TRUE(Da("DirZuvuzev/KVOLD/KV7PRO.DAT"));
}

// A copy failing halfway leaves no row behind and the files in place; the next open retries.
TEST_F(TakeOverTest, FailureHalfwayLeavesEverythingInPlace) {
    SchreibeAlt("KV6PRO", 3);
    kv::detail::UebernahmeNachSatz = [](Integer n) {
        if (n == 2) throw Exception(u"Testabbruch");
    };
    Byte marker = 9;
    EXPECT_EQ(Oeffne(&marker), 0);
    EXPECT_EQ(marker, 0);
    EXPECT_TRUE(Da("DirZuvuzev/KV6PRO.DAT"));
    EXPECT_TRUE(Da("DirZuvuzev/KV6PRO.IX"));
    EXPECT_FALSE(Da("DirZuvuzev/KVOLD"));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_NE(meldungen[0].find(u"KV6PRO.DAT"), String::npos);

    kv::detail::UebernahmeNachSatz = nullptr;
    meldungen.clear();
    EXPECT_EQ(Oeffne(&marker), 3);
    EXPECT_EQ(marker, 1);
    EXPECT_TRUE(Da("DirZuvuzev/KVOLD/KV6PRO.DAT"));
    EXPECT_TRUE(meldungen.empty());
}

TEST_F(TakeOverTest, UnreadableOldSetStaysAndTableOpensEmpty) {
    {
        std::ofstream f(dir_ / "DirZuvuzev" / "KV6PRO.DAT", std::ios::binary);
        f << "kein Datensatzformat";
    }
    Byte marker = 9;
    EXPECT_EQ(Oeffne(&marker), 0);
    EXPECT_EQ(marker, 0);
    EXPECT_TRUE(Da("DirZuvuzev/KV6PRO.DAT"));
    EXPECT_FALSE(Da("DirZuvuzev/KVOLD"));
    EXPECT_EQ(meldungen.size(), 1u);
}

TEST_F(TakeOverTest, FilledTableIsNotTouchedUnlessAlways) {
    SchreibeAlt("KV6PRO", 2);
    {
        ToDatProject layout;
        layout.nichtkonvertieren = true;
        TdbTreiber* tl = nullptr;
        ASSERT_TRUE(layout.Open(ProjectSet(eProjectProject), tl, 0, eTreiberSQLite));
        tl->trClear();
        static_cast<TRecProject*>(tl->trGetPRec(false))->Name = "Neu";
        ASSERT_TRUE(tl->trAdd(eDBAddStd, 0));
        layout.Close(ProjectSet(eProjectProject), false, tl, eTreiberSQLite);
        delete tl;
    }
    EXPECT_EQ(Oeffne(), 1);
    EXPECT_TRUE(Da("DirZuvuzev/KV6PRO.DAT"));

    ToDatProject layout;
    TdbTreiber* tl = nullptr;
    ASSERT_TRUE(layout.Open(ProjectSet(eProjectProject), tl, 0, eTreiberSQLite));
    ToKeys keys;
    keys.add(5, false, u"autore AUTOKEY");
    keys.add(20, true, u"Name");
    keys.add(8, true, u"LL_Importdatei");
    keys.add(20, true, u"Bemerkung");
    TUebernahme u;
    u.AnzKey = 4;
    u.arrKey = &keys;
    u.TrLocal = tl;
    u.SizeRec = sizeof(TRecProject);
    u.SizeVarRec = ProjectFestGroesse;
    u.DateiName = ordner + u"DirZuvuzev/KV6PRO";
    u.KeyFunc = &ProjectKey;
    u.Konverttyp = eTreiberKonvertImmer;
    EXPECT_TRUE(UebernehmeAlteDateien(u));
    EXPECT_EQ(tl->trUsedRecs(), 2);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE Name='Neu'"), 0);
    layout.Close(ProjectSet(eProjectProject), false, tl, eTreiberSQLite);
    delete tl;
}

}  // namespace
