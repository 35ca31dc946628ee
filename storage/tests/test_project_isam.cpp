// The project store on indexed files: automatic numbers, the first logbook's file name, shared file
// sets, flush-after-write, locks and key walks of the table object; the same operations on SQLite.
#include "foundation/einstellungen_hooks.h"
#include "storage/isam/debug_stack.h"
#include "storage/isam/if_driver.h"
#include "storage/project/isam_branch.h"
#include "storage/project/project_tables.h"

#include "common/project_old_files.h"
#include "test_sqlite_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

using namespace sqltest;
namespace fs = std::filesystem;

namespace {

std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

std::vector<std::uint8_t> ProjektBild(Integer autore, const std::string& name, const std::string& datei) {
    auto r = std::make_unique<TRecProject>();
    std::memset(static_cast<void*>(r.get()), 0, sizeof(TRecProject));
    r->autore = autore;
    r->Name = name;
    r->LL.ImportDatei = datei;
    const auto* p = reinterpret_cast<const std::uint8_t*>(r.get());
    return std::vector<std::uint8_t>(p, p + ProjectFestGroesse);
}

void SchreibeProjekte(const std::string& basis, const std::vector<std::vector<std::uint8_t>>& saetze) {
    altdatei::DateiSatz d;
    d.RecLen = ProjectFestGroesse;
    d.VarRec = true;
    d.keys = {{5, false}, {20, true}, {8, true}, {20, true}};
    d.key = [](const std::vector<std::uint8_t>& b, int k) {
        const auto* r = reinterpret_cast<const TRecProject*>(b.data());
        switch (k) {
        case 1: return altdatei::Link(r->autore);
        case 2: return Pad(std::string(r->Name.view()), 20);
        case 3: return Pad(std::string(r->LL.ImportDatei.view()).substr(0, 8), 8);
        default: return Pad(std::string(r->Bemerkung.view()), 20);
        }
    };
    d.saetze = saetze;
    altdatei::Schreibe(basis, d);
}

class TProjTab : public TdbBase {
public:
    TProjTab(ToDatProject& l, enumProject a, enumTreiberTyp typ) : TdbBase(typ), layout(l), art(a) {
        offen = layout.Open(ProjectSet(a), TreiberLocal, 0, typ);
    }
    ~TProjTab() override { layout.Close(ProjectSet(art), false, TreiberLocal, TreiberTyp); }
    TdbTreiber* getDB() override { return layout.GetDB(art, TreiberTyp, TreiberLocal, true); }
    void reload_(bool, bool, bool) override {
        ++reloads;
        getWorkRefNr();  // an engine call of its own
    }
    String getHauptKeyStr() override { return getCurrentKeyStr(1); }
    TRecProject& Rec() { return *static_cast<TRecProject*>(getPRec(true)); }

    ToDatProject& layout;
    enumProject art;
    bool offen = false;
    int reloads = 0;
};

class ProjectIsamTest : public SqliteTest {
protected:
    void SetUp() override {
        SqliteTest::SetUp();
        tmp_.Unterordner({});
        for (auto d : {"DirEinstellungen", "DirZuvuzev", "DirDaten"}) fs::create_directories(dir_ / d);
        ProjectHooks() = {};
        ErzeugeDatProject();
    }
    void TearDown() override {
        ProjectHooks() = {};
        EinstellungenHooks() = {};
        kv::detail::ResetVerzeichnisSpeicher();
        SqliteTest::TearDown();
    }
    std::string P(const std::string& rel) const { return (dir_ / rel).string(); }
    ToDatProject layout;
};

// A fresh open of the indexed project table numbers new records itself and repairs the first
// logbook's file name "LB600000.DAT".
TEST_F(ProjectIsamTest, AutoNumberAndFirstLogbookFileName) {
    SchreibeProjekte(P("DirEinstellungen/KV6PRO"), {ProjektBild(1, "Erstes", "LB600000.DAT"), ProjektBild(2, "Zweites", "LB600002.DAT")});
    {
        TProjTab t(layout, eProjectProject, eTreiberIsam);
        ASSERT_TRUE(t.offen);
        ASSERT_TRUE(t.FindeSatz(KeyBytesZuText(altdatei::Link(1)), 1, true, eDBLimit1, {}));
        EXPECT_EQ(t.Rec().LL.ImportDatei.view(), "LB600001.DAT");
        ASSERT_TRUE(t.FindeSatz(KeyBytesZuText(altdatei::Link(2)), 1, true, eDBLimit1, {}));
        EXPECT_EQ(t.Rec().LL.ImportDatei.view(), "LB600002.DAT");

        t.ClearPrim();
        t.Rec().Name = "Drittes";
        ASSERT_TRUE(t.AddPrim(eDBAddStd, ProjectFestGroesse));
        EXPECT_EQ(+t.Rec().autore, 3);
        EXPECT_EQ(t.Zaehle({}, {}), 3);
    }
    layout.Close(ProjectSet(eProjectProject), true, layout.dbTreiberProject, eTreiberIsam);
    // The repair was written to the file: a second run finds it done.
    TProjTab t(layout, eProjectProject, eTreiberIsam);
    ASSERT_TRUE(t.FindeSatz(KeyBytesZuText(altdatei::Link(1)), 1, true, eDBLimit1, {}));
    EXPECT_EQ(t.Rec().LL.ImportDatei.view(), "LB600001.DAT");
}

// The automatic number by the field's offset in the record: the records are numbered; an offset
// outside the record is refused and the records keep their own numbers.
TEST_F(ProjectIsamTest, AutoKeyByFieldOffset) {
    ToKeys keys;
    keys.add(5, false, u"autore AUTOKEY");
    keys.add(20, true, u"Name");
    keys.add(8, true, u"LL_Importdatei");
    keys.add(20, true, u"Bemerkung");
    for (std::size_t ofs : {sizeof(TRecProject) + 8, offsetof(TRecProject, autore)}) {
        const bool gueltig = ofs < sizeof(TRecProject);
        const String name = gueltig ? u"KVAUTO1" : u"KVAUTO2";
        TdbTreiber tr;
        ASSERT_EQ(initTreiberIsamMitKey(tr, sizeof(TRecProject), ProjectFestGroesse, name, ordner + u"DirDaten/" + name, 4,
                                        false, &keys, &ProjectKey),
                  0);
        layout.SetAutoKeyAt_(&tr, 1, ofs, eTreiberIsam);
        EXPECT_EQ(IFDStack().NrOfErrorsPending() == 0, gueltig);
        auto* r = static_cast<TRecProject*>(tr.trGetPRec(false));
        Integer eigene = 7;  // without the automatic number the records bring their own
        for (const char* n : {"Erster", "Zweiter"}) {
            tr.trClear();
            r->autore = gueltig ? 0 : eigene++;
            r->Name = n;
            ASSERT_TRUE(tr.trAdd(eDBAddStd, ProjectFestGroesse));
        }
        EXPECT_EQ(+r->autore, gueltig ? 2 : 8);
        EXPECT_EQ(tr.trUsedRecs(), 2);
        SchliesseIsamTreiber(tr);
    }
}

// Opens of the same indexed table share its file set; a complete close ends all of them.
TEST_F(ProjectIsamTest, SharedFileSetAndCompleteClose) {
    TdbTreiber* a = nullptr;
    TdbTreiber* b = nullptr;
    TdbTreiber* c = nullptr;
    for (TdbTreiber** t : {&a, &b, &c}) ASSERT_TRUE(layout.Open(ProjectSet(eProjectProject), *t, 0, eTreiberIsam));
    ASSERT_NE(layout.dbTreiberProject, nullptr);
    TdbIsamTreiber* satz = layout.dbTreiberProject->IsamTreiber;
    ASSERT_NE(satz, nullptr);
    layout.Close(ProjectSet(eProjectProject), false, a, eTreiberIsam);
    EXPECT_EQ(layout.dbTreiberProject->IsamTreiber, satz);
    // Another record opening the same name shares the set and lets go of it alone.
    TdbTreiber fremd;
    ToKeys keys;
    keys.add(5, false, u"autore AUTOKEY");
    keys.add(20, true, u"Name");
    keys.add(8, true, u"LL_Importdatei");
    keys.add(20, true, u"Bemerkung");
    EXPECT_EQ(initTreiberIsamMitKey(fremd, sizeof(TRecProject), ProjectFestGroesse, u"KV6PRO", ordner + u"DirEinstellungen/KV6PRO", 4,
                                    true, &keys, &ProjectKey),
              1);
    EXPECT_EQ(fremd.IsamTreiber, satz);
    EXPECT_FALSE(SchliesseIsamTreiber(fremd));
    EXPECT_EQ(fremd.IsamTreiber, nullptr);

    layout.Close(ProjectSet(eProjectProject), true, b, eTreiberIsam);
    EXPECT_EQ(layout.dbTreiberProject, nullptr);
    // The set is closed: the name can be opened afresh.
    TdbTreiber neu;
    EXPECT_EQ(initTreiberIsamMitKey(neu, sizeof(TRecProject), ProjectFestGroesse, u"KV6PRO", ordner + u"DirEinstellungen/KV6PRO", 4,
                                    true, &keys, &ProjectKey),
              0);
    SchliesseIsamTreiber(neu);
    delete a;
    delete b;
    delete c;
}

// The label table flushes after every write; setFlushPrim tells whether it changed anything.
TEST_F(ProjectIsamTest, FlushAfterWriteOfTheLabelTable) {
    TProjTab t(layout, eProjectLabel, eTreiberIsam);
    ASSERT_TRUE(t.offen);
    EXPECT_EQ(t.getFlushPrim(), eDBFlushJa);
    EXPECT_FALSE(t.setFlushPrim(nullptr, eDBFlushJa));
    EXPECT_TRUE(t.setFlushPrim(eDBFlushNein));
    EXPECT_EQ(t.getFlushPrim(), eDBFlushNein);
    EXPECT_FALSE(t.setFlushPrim(eDBFlushNein));
    EXPECT_TRUE(t.setFlushPrim(eDBFlushJa));
}

// Key walks, counts, locks and the re-find of the main key on an indexed table.
TEST_F(ProjectIsamTest, KeyWalksCountsLocksAndRefind) {
    SchreibeProjekte(P("DirEinstellungen/KV6PRO"),
                     {ProjektBild(1, "Berta", "A.DAT"), ProjektBild(2, "Anton", "B.DAT"), ProjektBild(3, "C\xE4sar", "C.DAT")});
    TProjTab t(layout, eProjectProject, eTreiberIsam);
    ASSERT_TRUE(t.offen);
    EXPECT_EQ(t.Zaehle({}, {}), 3);
    // Records, not sections: record 1 takes two sections of the data file.
    EXPECT_EQ(t.UsedRecs(), 3);
    EXPECT_EQ(t.RecordCount(), 3);
    EXPECT_EQ(t.ZaehleKeys(2, {}, {}), 3);
    EXPECT_EQ(t.ZaehleKeys(2, u"B", {}), 2);
    EXPECT_EQ(t.ZaehleKeys(2, u"Z", {}), 0);

    Integer ref = -5;
    String key;
    ASSERT_TRUE(t.ErsteKey(2, ref, key));
    EXPECT_EQ(key, u"Anton" + String(15, u' '));
    EXPECT_EQ(ref, 3);  // the physical number: record 1 takes two sections
    ASSERT_TRUE(t.NaechsteKey(2, ref, key));
    EXPECT_EQ(key.substr(0, 5), u"Berta");
    ASSERT_TRUE(t.NaechsteKey(2, ref, key));
    EXPECT_EQ(key.substr(0, 5), AnsiToString("C\xE4sar"));
    EXPECT_FALSE(t.NaechsteKey(2, ref, key));
    EXPECT_EQ(key.substr(0, 5), AnsiToString("C\xE4sar"));

    EXPECT_TRUE(t.LockFileBlock());
    EXPECT_TRUE(t.UnLockFileBlock());
    EXPECT_TRUE(t.ReadLockFileBlock());
    EXPECT_TRUE(t.UnLockFileBlock());

    // Stand on Anton by name, delete it: the delete re-finds the record by its main key first.
    ASSERT_TRUE(t.FindeSatz(Utf8ToString(Pad("Anton", 20)), 2, true, eDBLimit1, {}));
    EXPECT_EQ(t.laufindex, 2);
    EXPECT_TRUE(t.FindeHauptKey(true));
    EXPECT_EQ(t.laufindex, 2);
    ASSERT_TRUE(t.Loesche());
    EXPECT_EQ(t.Zaehle({}, {}), 2);
    EXPECT_EQ(t.UsedRecs(), 2);
    EXPECT_FALSE(t.FindeSatz(KeyBytesZuText(altdatei::Link(2)), 1, true, eDBLimit1, {}));
}

// The caller sees the engine's status of the positioning, not that of what the reload did.
TEST_F(ProjectIsamTest, StatusOfThePositioningSurvivesTheReload) {
    SchreibeProjekte(P("DirEinstellungen/KV6PRO"), {ProjektBild(1, "Berta", "A.DAT")});
    TProjTab t(layout, eProjectProject, eTreiberIsam);
    ASSERT_TRUE(t.offen);
    const int vorher = t.reloads;
    EXPECT_FALSE(t.FindeSatz(KeyBytesZuText(altdatei::Link(9)), 1, true, eDBLimit1, {}));
    EXPECT_GT(t.reloads, vorher);
    EXPECT_GT(IFDStack().NrOfErrorsPending(), 0);
    EXPECT_TRUE(t.FindeSatz(KeyBytesZuText(altdatei::Link(1)), 1, true, eDBLimit1, {}));
    EXPECT_EQ(IFDStack().NrOfErrorsPending(), 0);
}

// On SQLite the indexed-file operations answer their neutral values, and a count without distinct
// column counts the rows.
TEST_F(ProjectIsamTest, SqliteTableAnswersNeutrally) {
    TProjTab t(layout, eProjectProject, eTreiberSQLite);
    ASSERT_TRUE(t.offen);
    for (const char* n : {"A", "B", "B"}) {
        t.ClearPrim();
        t.Rec().Name = n;
        ASSERT_TRUE(t.AddPrim(eDBAddStd, 0));
    }
    EXPECT_EQ(t.Zaehle({}, {}), 3);
    EXPECT_EQ(t.Zaehle(u"Name='B'", {}), 2);
    EXPECT_EQ(t.Zaehle({}, u"Name"), 2);
    EXPECT_EQ(t.ZaehleKeys(2, u"B", {}), 3);
    Integer ref = 7;
    String key = u"x";
    EXPECT_FALSE(t.ErsteKey(2, ref, key));
    EXPECT_EQ(ref, 0);
    EXPECT_FALSE(t.NaechsteKey(2, ref, key));
    EXPECT_FALSE(t.LockFileBlock());
    EXPECT_EQ(t.getFlushPrim(), eDBFlushJa);
    EXPECT_FALSE(t.setFlushPrim(eDBFlushNein));
    EXPECT_TRUE(t.FindeHauptKey(true));
}

}  // namespace

namespace {

// The database start installs the engine; the stop at the end also ends it while a table is still
// open and names that table's file.
TEST_F(ProjectIsamTest, DatabaseStartAndForcedStop) {
    ASSERT_TRUE(oDBFkt->Initialisiere_Datenbanken());
    EXPECT_TRUE(layout.DBIstInitialisiert(eTreiberIsam));
    EXPECT_EQ(IFDStack().GetErrorFileName(), "IFD.ERR");
    TdbTreiber* tl = nullptr;
    ASSERT_TRUE(layout.Open(ProjectSet(eProjectProject), tl, 0, eTreiberIsam));
    String offen = u"x";
    oDBFkt->Schliesse_Datenbanken(offen);
    EXPECT_NE(offen.find(u"KV6PRO"), String::npos);
    EXPECT_FALSE(layout.DBIstInitialisiert(eTreiberIsam));
    // A close after the stop does nothing; the layout frees its records at the end.
    layout.Close(ProjectSet(eProjectProject), true, tl, eTreiberIsam);
    delete tl;
    ForcedShutdown = false;
}

}  // namespace

namespace {

// The driver-type tests for the tables shared with the label and the atlas program.
TEST_F(ProjectIsamTest, DriverTypeTestsOfTheSiblingPrograms) {
    struct Fall { bool an; const char* datei; bool atlas; enumTreiberTyp typ; };
    const Fall faelle[] = {
        {false, nullptr, false, eTreiberSQLite},     {true, nullptr, false, eTreiberSQLite},
        {true, "TESSARO4.EXE", false, eTreiberIsam}, {false, "TESSARO4.EXE", false, eTreiberSQLite},
        {false, "TESSARO5.EXE", false, eTreiberIsam},  // generation 5 counts without the switch
        {false, "ORBELLE4.EXE", true, eTreiberSQLite}, {true, "ORBELLE4.EXE", true, eTreiberIsam},
    };
    int nr = 0;
    for (const auto& f : faelle) {
        const fs::path ordner = dir_ / ("prog" + std::to_string(++nr));
        fs::create_directories(ordner);
        if (f.datei) std::ofstream(ordner / f.datei) << "x";
        TVerzeichnisExtern e;
        e.TessaroPfadProg = e.OrbellePfadProg = Utf8ToString(ordner.string());  // without the trailing separator
        SetzeEinstellungenExtern(e);
        EinstellungenHooks().NutzeTessaro = EinstellungenHooks().NutzeOrbelle = [&] { return f.an; };
        EXPECT_EQ(f.atlas ? oDBFkt->TestOBTreiber() : oDBFkt->TestTSTreiber(), f.typ) << nr;
    }
    EinstellungenHooks() = {};
    kv::detail::ResetVerzeichnisSpeicher();
}

}  // namespace
