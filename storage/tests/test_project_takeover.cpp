// Take-over of old indexed record files when a table opens: all or nothing, files moved into
// "KVOLD" only after the copy committed, everything left in place when it fails. The old files are
// laid down byte by byte (common/project_old_files).
#include "storage/project/isam_branch.h"
#include "foundation/dictionary.h"
#include "storage/project/project_tables.h"
#include "storage/project/take_over.h"

#include "common/project_old_files.h"
#include "test_sqlite_fixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace sqltest;
namespace fs = std::filesystem;

namespace {

// ---- a table family other than the project store: 64-byte records ----

#pragma pack(push, 1)
struct TAltRec {
    // Zero for a record in use, as AltBild leaves it; one test writes -1 here to take a record out
    // of use.
    Integer dele;      // status word
    Integer Nr;
    char Call[16];     // length byte + 15
    char Bem[40];      // length byte + 39
};
#pragma pack(pop)
// The record length in the file set and the offsets in AltBild are built on this size; padding
// would shift the fields against the images.
static_assert(sizeof(TAltRec) == 64);

// The cast keeps a length above 127 from turning negative where char is signed.
std::string Feld(const char* f) { return std::string(f + 1, static_cast<unsigned char>(f[0])); }
// Cuts as well as fills: the result has exactly n characters, as a key of fixed width needs.
// "DL5ABC" padded to 10 gains four blanks.
std::string Pad(std::string s, size_t n) {
    s.resize(n, ' ');
    return s;
}

// Used both to build the index of the old files and to read them, so both sides agree on the key
// bytes. A key number other than 1 or 2 gives an empty text.
String AltKey(const void* rec, Integer k) {
    const auto* r = static_cast<const TAltRec*>(rec);
    if (k == 1) return KeyBytesZuText(altdatei::Link(r->Nr));
    if (k == 2) return AnsiToString(Pad(Feld(r->Call), 10));
    return {};
}

// Fills the columns from the record when a row is written. In the other direction it returns at
// once and leaves the record buffer as it is.
void AltZuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<TAltRec*>(buf);
    if (InBuffer) return;
    F.SetWert(String(u"Nr"), IntToStr(r->Nr));
    F.SetWert(String(u"Call"), AnsiToString(Feld(r->Call)));
    F.SetWert(String(u"Bem"), AnsiToString(Feld(r->Bem)));
}

// Describes the 64-byte table to the general open routine, to show that the take-over does not
// depend on the project layout.
class TAltLayout : public ToDatBase {
public:
    Byte Open(TdbTreiber*& TrLocal, const String& datei, const String& name, enumDBKonvertTyp konv = eTreiberKonvertStd) {
        return Open(TrLocal, datei, name, konv, &AltKey);
    }
    // The full form lets a test leave out the key builder or pass a table object along; the short
    // form above always uses AltKey.
    Byte Open(TdbTreiber*& TrLocal, const String& datei, const String& name, enumDBKonvertTyp konv, FuncBuildKey key,
              TObject* zusatz = nullptr) {
        ToKeys keys;
        // Number, length and order of the keys must match the list in AltSatz, since the old index
        // files are written from that one.
        keys.add(5, false, u"Nr");
        keys.add(10, true, u"Call");
        // The open routine asks for a shared driver besides the local one. The tests work with
        // TrLocal only, so this one is released here; deleting a null pointer does nothing.
        TdbTreiber* shared = nullptr;
        const Byte r = initTreiber(eTreiberSQLite, shared, sizeof(TAltRec), sizeof(TAltRec), name, datei, 2, key, true,
                                   eTreiberTabUserZuvuzev, konv, {u"Nr:longint:KEY", u"Call:string:KEY", u"Bem:string", u"Rec:BLOB:"},
                                   &AltZuordnen, TrLocal, zusatz, &keys, nullptr);
        delete shared;
        return r;
    }
};

// The offsets follow TAltRec: number at 4, call at 8, remark at 24. The zeroed status word marks
// the record as in use.
std::vector<std::uint8_t> AltBild(Integer nr, const std::string& call, const std::string& bem) {
    std::vector<std::uint8_t> b(sizeof(TAltRec), 0);
    altdatei::PutI32(b, 4, nr);
    altdatei::PutText(b, 8, call);
    altdatei::PutText(b, 24, bem);
    return b;
}

// Describes a complete old file set: the records, the number of deleted ones to mix in, and with
// dia also the third file with the ending DIA.
altdatei::DateiSatz AltSatz(int anzahl, int geloescht = 0) {
    altdatei::DateiSatz d;
    d.RecLen = sizeof(TAltRec);
    d.keys = {{5, false}, {10, true}};
    d.key = [](const std::vector<std::uint8_t>& r, int k) { return KeyTextZuBytes(AltKey(r.data(), k)); };
    // The remainder by 7 yields only seven different calls, so key 2 gets many duplicates while
    // key 1 stays unique. Record 33 becomes "DL5ABC", since 33 % 7 is 5.
    for (int i = 1; i <= anzahl; ++i) d.saetze.push_back(AltBild(i, "DL" + std::to_string(i % 7) + "ABC", "Satz " + std::to_string(i)));
    d.geloescht = geloescht;
    d.dia = true;
    return d;
}

// ---- project records with their trailing block ----

std::vector<std::uint8_t> ProjektBild(Integer autore, const std::string& name, const std::string& datei, const std::string& block) {
    auto r = std::make_unique<TRecProject>();
    std::memset(static_cast<void*>(r.get()), 0, sizeof(TRecProject));
    r->autore = autore;
    r->Name = name;
    r->LL.ImportDatei = datei;
    r->LBlockGroesse = static_cast<Integer>(block.size());
    std::memcpy(r->LBB, block.data(), block.size());
    const auto* p = reinterpret_cast<const std::uint8_t*>(r.get());
    // Only the fixed part and the used block go into the image, not the full record: a block of 5
    // bytes gives 14699 + 5 = 14704.
    return std::vector<std::uint8_t>(p, p + ProjectFestGroesse + block.size());
}

altdatei::DateiSatz ProjektSatz(int anzahl) {
    altdatei::DateiSatz d;
    d.RecLen = ProjectFestGroesse;
    // Marks the records as longer than RecLen, so that the block behind the fixed part has to be
    // stored in further sections.
    d.VarRec = true;
    d.keys = {{5, false}, {20, true}, {8, true}, {20, true}};
    // The image is shorter than TRecProject, so the key builder may only read fields of the fixed
    // part and the block that is really there.
    d.key = [](const std::vector<std::uint8_t>& b, int k) {
        const auto* r = reinterpret_cast<const TRecProject*>(b.data());
        switch (k) {
        case 1: return altdatei::Link(r->autore);
        // Uses the first eight characters, so "LB600001.DAT" is indexed as "LB600001" without its
        // ending.
        case 2: return Pad(std::string(r->Name.view()), 20);
        case 3: return Pad(std::string(r->LL.ImportDatei.view()).substr(0, 8), 8);
        default: return Pad(std::string(r->Bemerkung.view()), 20);
        }
    };
    for (int i = 1; i <= anzahl; ++i)
        d.saetze.push_back(ProjektBild(i, "Projekt " + std::to_string(i), "LB60000" + std::to_string(i) + ".DAT", "BLOCK"));
    return d;
}

// Same lengths in the same order as in ProjektSatz; a difference would make the engine read the
// index with the wrong key layout.
ToKeys ProjektKeys() {
    ToKeys keys;
    keys.add(5, false, u"autore AUTOKEY");
    keys.add(20, true, u"Name");
    keys.add(8, true, u"LL_Importdatei");
    keys.add(20, true, u"Bemerkung");
    return keys;
}

// Offers two ways to open a table and report what happened: OeffneProjekt through the project
// layout and OeffneAlt through TAltLayout. Both close the table again, so files and rows can be
// checked afterwards.
class TakeOverTest : public SqliteTest {
protected:
    void SetUp() override {
        SqliteTest::SetUp();
        tmp_.Unterordner({});
        fs::create_directories(dir_ / "DirZuvuzev");
        ProjectHooks() = {};
        kv::detail::UebernahmeNachSatz = nullptr;
    }
    void TearDown() override {
        // The hook is global and some tests let it capture their local variables by reference;
        // left in place it would later run on variables that no longer exist.
        kv::detail::UebernahmeNachSatz = nullptr;
        SqliteTest::TearDown();
    }
    std::string P(const std::string& rel) const { return (dir_ / rel).string(); }
    bool Da(const std::string& rel) const { return fs::exists(dir_ / rel); }

    // Opens the project table as a table object does and answers its row count.
    Integer OeffneProjekt(Byte* marker = nullptr) {
        ToDatProject layout;
        TdbTreiber* tl = nullptr;
        EXPECT_TRUE(layout.Open(ProjectSet(eProjectProject), tl, 0, eTreiberSQLite));
        // -1 stands for "no open table", which keeps a failed open apart from an empty table with
        // 0 rows.
        Integer n = tl && tl->SqLiteTreiber ? tl->trUsedRecs() : -1;
        // Read before the driver is deleted. The tests see 1 after a take-over, 2 when there were
        // no old files, and 0 when nothing was to be done or the take-over failed.
        if (marker) *marker = tl ? tl->wurdekonvertiert : 0;
        layout.Close(ProjectSet(eProjectProject), false, tl, eTreiberSQLite);
        delete tl;
        return n;
    }
    // Opens the 64-byte table "name" in the temp folder; answers its row count.
    Integer OeffneAlt(const std::string& name, Byte* marker = nullptr, enumDBKonvertTyp konv = eTreiberKonvertStd) {
        TAltLayout layout;
        TdbTreiber* tl = nullptr;
        // Expected to be 0 even where the take-over fails: the table must open in any case.
        EXPECT_EQ(layout.Open(tl, ordner + Utf8ToString(name), Utf8ToString(name), konv), 0);
        Integer n = tl && tl->SqLiteTreiber ? tl->trUsedRecs() : -1;
        if (marker) *marker = tl ? tl->wurdekonvertiert : 0;
        TdbTreiber* shared = nullptr;
        // Only the local driver is to be closed, so an empty pointer stands in for the shared one;
        // the object itself is deleted afterwards.
        layout.SchliesseTreiber(eTreiberSQLite, shared, false, tl);
        delete tl;
        return n;
    }
};

// The byte-made file set is one the engine accepts: records, deleted ones skipped, both keys in
// order through a two-level tree, and variable-length records put together from their sections.
TEST_F(TakeOverTest, ByteMadeFileSetsOpenInTheEngine) {
    // Tests the helper before the take-over tests rely on it: the old files are opened directly by
    // the engine, without a SQLite table.
    altdatei::Schreibe(P("KVTEST"), AltSatz(150, 2));
    {
        ToKeys keys;
        keys.add(5, false, u"Nr");
        keys.add(10, true, u"Call");
        TdbTreiber t;
        ASSERT_EQ(initTreiberIsamMitKey(t, sizeof(TAltRec), sizeof(TAltRec), u"KVTEST", ordner + u"KVTEST", 2, false, &keys, &AltKey, false), 0);
        EXPECT_EQ(t.trUsedRecs(), 150);
        EXPECT_EQ(t.trUsedKeys(1), 150);
        Integer n = 0, vorige = 0;
        // Walks key 1 from the start; beginning with 0 and asking for the next number each time
        // proves 1 to 150 without a gap.
        for (bool da = t.trErste(1, eDBLimitAll, {}); da; da = t.trNaechste(1)) {
            const auto* r = static_cast<const TAltRec*>(t.trGetPRec(false));
            // The unary plus makes a plain copy, so that no reference to a member of the packed
            // record enters the macro.
            EXPECT_EQ(+r->Nr, vorige + 1);
            vorige = r->Nr;
            ++n;
        }
        EXPECT_EQ(n, 150);
        std::string vorher;
        n = 0;
        for (bool da = t.trErste(2, eDBLimitAll, {}); da; da = t.trNaechste(2), ++n) {
            const std::string c = Feld(static_cast<const TAltRec*>(t.trGetPRec(false))->Call);
            // Less or equal, because the 150 records share seven calls and equal keys follow each
            // other.
            EXPECT_LE(vorher, c);
            vorher = c;
        }
        EXPECT_EQ(n, 150);
        // The search text has to be built exactly as AltKey builds it, from the link bytes of the
        // number.
        ASSERT_TRUE(t.trFinde(1, KeyBytesZuText(altdatei::Link(77)), eDBLimit1, {}));
        EXPECT_EQ(Feld(static_cast<const TAltRec*>(t.trGetPRec(false))->Bem), "Satz 77");
        SchliesseIsamTreiber(t);
    }

    altdatei::Schreibe(P("DirZuvuzev/KV6PRO"), ProjektSatz(3));
    ToKeys keys = ProjektKeys();
    TdbTreiber t;
    // Two different sizes this time: the full TRecProject, which leaves room for the block, and
    // the fixed part as record length. For the 64-byte records both are the same.
    ASSERT_EQ(initTreiberIsamMitKey(t, sizeof(TRecProject), ProjectFestGroesse, u"KV6PRO", ordner + u"DirZuvuzev/KV6PRO", 4, false, &keys,
                                    &ProjectKey, false),
              0);
    ASSERT_TRUE(t.trFinde(1, KeyBytesZuText(altdatei::Link(2)), eDBLimit1, {}));
    const auto* r = static_cast<const TRecProject*>(t.trGetPRec(false));
    EXPECT_EQ(r->Name.view(), "Projekt 2");
    EXPECT_EQ(+r->LBlockGroesse, 5);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(r->LBB), 5), "BLOCK");
    SchliesseIsamTreiber(t);
}

// Any table family takes over when it opens (initTreiber), not only the project store.
TEST_F(TakeOverTest, NonProjectTableTakesOverWhenItOpens) {
    altdatei::Schreibe(P("KVTEST"), AltSatz(70, 2));
    Byte marker = 0;
    EXPECT_EQ(OeffneAlt("KVTEST", &marker), 70);
    // Together with the row count this separates a real take-over from a table that was already
    // filled.
    EXPECT_EQ(marker, 1);
    for (const char* f : {"KVTEST.DAT", "KVTEST.IX", "KVTEST.DIA"}) {
        EXPECT_FALSE(Da(f)) << f;
        EXPECT_TRUE(Da(std::string("KVOLD/") + f)) << f;
    }
    // One record checked across its columns: 33 % 7 is 5, hence "DL5ABC".
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVTEST WHERE Nr=33 AND Call='DL5ABC' AND Bem='Satz 33'"), 1);
    EXPECT_TRUE(meldungen.empty());
    // Open again: the table holds records, nothing more happens.
    EXPECT_EQ(OeffneAlt("KVTEST", &marker), 70);
    EXPECT_EQ(marker, 0);
}

// A layout without key builder (tables that never write indexed files) still takes every record
// over: they are read in the order of the data file.
TEST_F(TakeOverTest, WithoutKeyBuilderEveryRecordComesOver) {
    altdatei::Schreibe(P("KVTEST"), AltSatz(70, 3));
    TAltLayout layout;
    TdbTreiber* tl = nullptr;
    // Null in place of the key builder: without it the index cannot be followed by key.
    ASSERT_EQ(layout.Open(tl, ordner + u"KVTEST", u"KVTEST", eTreiberKonvertStd, nullptr), 0);
    EXPECT_EQ(tl->trUsedRecs(), 70);
    EXPECT_EQ(tl->wurdekonvertiert, 1);
    TdbTreiber* shared = nullptr;
    layout.SchliesseTreiber(eTreiberSQLite, shared, false, tl);
    delete tl;
    // Distinct numbers, so a record read twice cannot make up for a missing one; the three deleted
    // ones must not appear either.
    EXPECT_EQ(Scalar(u"SELECT COUNT(DISTINCT Nr) FROM KVTEST"), 70);
    EXPECT_TRUE(Da("KVOLD/KVTEST.DAT"));
}

// A table object handed over with the open is announced as IsamProject while its records come over.
TEST_F(TakeOverTest, TableObjectIsAnnouncedDuringTheCopy) {
    altdatei::Schreibe(P("KVTEST"), AltSatz(3));
    std::vector<TObject*> angesagt;
    // Works on a copy of the current hooks and adds one, so those set up before stay in force.
    auto h = StorageHooks();
    h.IsamProject = [&](TObject* t) { angesagt.push_back(t); };
    StorageHooks() = h;
    TObject* waehrend = nullptr;
    // Runs after each copied record and notes the object announced last at that moment, which
    // shows that the announcement comes before the copy and still holds during it.
    kv::detail::UebernahmeNachSatz = [&](Integer) { waehrend = angesagt.empty() ? nullptr : angesagt.back(); };
    TdbBase tabelle(eTreiberSQLite);
    TAltLayout layout;
    ASSERT_EQ(layout.Open(tabelle.TreiberLocal, ordner + u"KVTEST", u"KVTEST", eTreiberKonvertStd, &AltKey, &tabelle), 0);
    EXPECT_EQ(tabelle.TreiberLocal->trUsedRecs(), 3);
    EXPECT_EQ(waehrend, &tabelle);
    // Exactly two calls: the table object before the copy and a null pointer after it, so no stale
    // pointer stays announced.
    ASSERT_EQ(angesagt.size(), 2u);
    EXPECT_EQ(angesagt.back(), nullptr);
    TdbTreiber* shared = nullptr;
    // No delete follows, unlike for the drivers the other tests hold in tl: TreiberLocal is a
    // member of the table object.
    layout.SchliesseTreiber(eTreiberSQLite, shared, false, tabelle.TreiberLocal);
}

TEST_F(TakeOverTest, ProjectTableCopiesAllRecordsThenMovesTheFiles) {
    altdatei::Schreibe(P("DirZuvuzev/KV6PRO"), ProjektSatz(3));
    Byte marker = 0;
    EXPECT_EQ(OeffneProjekt(&marker), 3);
    EXPECT_EQ(marker, 1);
    EXPECT_FALSE(Da("DirZuvuzev/KV6PRO.DAT"));
    EXPECT_TRUE(Da("DirZuvuzev/KVOLD/KV6PRO.DAT"));
    EXPECT_TRUE(Da("DirZuvuzev/KVOLD/KV6PRO.IX"));
    // The size shows that the block came along: fixed part 14699 plus the 5 bytes of "BLOCK".
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KV6PRO WHERE Name='Projekt 2' AND LL_Importdatei='LB600002.DAT' AND RecSize=14704"), 1);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(OeffneProjekt(&marker), 3);
    // The second open finds a filled table and no old files, so it reports neither a take-over nor
    // a missing set.
    EXPECT_EQ(marker, 0);
}

TEST_F(TakeOverTest, NoOldFilesMarksTwoAndCreatesNoBackup) {
    Byte marker = 0;
    EXPECT_EQ(OeffneProjekt(&marker), 0);
    EXPECT_EQ(marker, 2);
    EXPECT_EQ(OeffneAlt("KVTEST", &marker), 0);
    EXPECT_EQ(marker, 2);
    // The backup folder may only appear when there is something to move into it.
    EXPECT_FALSE(Da("DirZuvuzev/KVOLD"));
    EXPECT_FALSE(Da("KVOLD"));
}

TEST_F(TakeOverTest, OldSetWithoutRecordsMarksOneAndMovesTheFiles) {
    // No record in use but one deleted: the file set exists, so it counts as taken over although
    // no row results.
    altdatei::Schreibe(P("KVTEST"), AltSatz(0, 1));
    Byte marker = 0;
    EXPECT_EQ(OeffneAlt("KVTEST", &marker), 0);
    EXPECT_EQ(marker, 1);
    EXPECT_TRUE(Da("KVOLD/KVTEST.DAT"));
}

TEST_F(TakeOverTest, InMemoryProjectTableLeavesOldFilesAlone) {
    altdatei::Schreibe(P("DirZuvuzev/KV6PRO"), ProjektSatz(2));
    ToDatProject layout;
    TdbTreiber* tl = nullptr;
    // The temporary kind has the same table name as the permanent one. If it took the files over,
    // the records would exist only in memory and vanish on closing, with the files already moved
    // away.
    ASSERT_TRUE(layout.Open(ProjectSet(eProjectProjectTemp), tl, 0, eTreiberSQLite));
    EXPECT_EQ(tl->trUsedRecs(), 0);
    layout.Close(ProjectSet(eProjectProjectTemp), false, tl, eTreiberSQLite);
    delete tl;
    EXPECT_TRUE(Da("DirZuvuzev/KV6PRO.DAT"));
    EXPECT_FALSE(Da("DirZuvuzev/KVOLD"));
}

// Name fallbacks when the table's own data file is missing.
TEST_F(TakeOverTest, FallbackNames) {
    // The name of the table to open, the name the old files carry, and whether the table may take
    // them.
    struct Fall { const char* tabelle; const char* alt; bool uebernommen; };
    const Fall faelle[] = {
        {"KV6ALT", "KV7ALT", true},          // 6 -> 7
        {"LB600003", "LB700003", true},      // LB60 -> LB70
        {"XLB61", "XLB71", false},           // contains LB and 6 but not LB60: no fallback
    };
    for (const auto& f : faelle) {
        altdatei::Schreibe(P(f.alt), AltSatz(2));
        Byte marker = 0;
        // A file set under a name that is no fallback is treated as if there were none: no rows,
        // marker 2, and the files stay where they are.
        EXPECT_EQ(OeffneAlt(f.tabelle, &marker), f.uebernommen ? 2 : 0) << f.tabelle;
        EXPECT_EQ(marker, f.uebernommen ? 1 : 2) << f.tabelle;
        EXPECT_EQ(Da(std::string("KVOLD/") + f.alt + ".DAT"), f.uebernommen) << f.tabelle;
    }
    // The project table's own fallback: "KV6PRO" from "KV7PRO".
    altdatei::Schreibe(P("DirZuvuzev/KV7PRO"), ProjektSatz(2));
    EXPECT_EQ(OeffneProjekt(), 2);
    EXPECT_TRUE(Da("DirZuvuzev/KVOLD/KV7PRO.DAT"));
}

// "KV6IOTA" takes the data file of "KV5IOTA" under its own name; the old index keeps its name, so
// the set needs an index rebuild first. Unless the user agrees to it nothing is taken over and
// nothing is lost: the renamed data file stays for the next start.
TEST_F(TakeOverTest, IotaTableRenamesTheFifthGenerationDataFile) {
    altdatei::Schreibe(P("KV5IOTA"), AltSatz(4));
    Byte marker = 9;
    // Data file and index no longer share a name after the renaming, so the set cannot be read yet
    // and the table opens empty.
    EXPECT_EQ(OeffneAlt("KV6IOTA", &marker), 0);
    EXPECT_EQ(marker, 0);
    EXPECT_FALSE(Da("KV5IOTA.DAT"));
    EXPECT_TRUE(Da("KV6IOTA.DAT"));
    EXPECT_TRUE(Da("KV5IOTA.IX"));
    EXPECT_FALSE(Da("KVOLD"));
    // One message, not one for each step that fails.
    EXPECT_EQ(meldungen.size(), 1u);
}

// A copy failing halfway leaves no row behind and the files in place; the next open retries.
TEST_F(TakeOverTest, FailureHalfwayLeavesEverythingInPlace) {
    altdatei::Schreibe(P("DirZuvuzev/KV6PRO"), ProjektSatz(3));
    // Throws after the second of three records, when rows have already been written. Only a
    // rollback of the whole copy brings the count back to 0.
    kv::detail::UebernahmeNachSatz = [](Integer n) {
        if (n == 2) throw Exception(u"Testabbruch");
    };
    // Starts with a value the open never reports, so the 0 below must have been set by it.
    Byte marker = 9;
    EXPECT_EQ(OeffneProjekt(&marker), 0);
    EXPECT_EQ(marker, 0);
    EXPECT_TRUE(Da("DirZuvuzev/KV6PRO.DAT"));
    EXPECT_TRUE(Da("DirZuvuzev/KV6PRO.IX"));
    EXPECT_FALSE(Da("DirZuvuzev/KVOLD"));
    ASSERT_EQ(meldungen.size(), 1u);
    // The message has to name the old file, so the user knows which data was not taken over.
    EXPECT_NE(meldungen[0].find(u"KV6PRO.DAT"), String::npos);

    kv::detail::UebernahmeNachSatz = nullptr;
    meldungen.clear();
    // With the hook gone the same files are copied from the beginning: three rows, so nothing of
    // the first attempt was left to count twice.
    EXPECT_EQ(OeffneProjekt(&marker), 3);
    EXPECT_EQ(marker, 1);
    EXPECT_TRUE(Da("DirZuvuzev/KVOLD/KV6PRO.DAT"));
    EXPECT_TRUE(meldungen.empty());
}

// An index entry pointing at a record that is not in use breaks the walk off early: that is a
// failure too, not a short take-over.
TEST_F(TakeOverTest, WalkBreakingOffIsAFailure) {
    altdatei::Schreibe(P("KVTEST"), AltSatz(5));
    {
        std::fstream f(P("KVTEST.DAT"), std::ios::binary | std::ios::in | std::ios::out);
        // Records are counted from 1 and slot 0 lies in front of them, so record 3 starts at byte
        // 3 * 64 = 192.
        f.seekp(3 * sizeof(TAltRec));  // status word of record 3
        const Integer geloescht = -1;
        // Only the data file is changed; the index still leads to record 3, which makes the walk
        // stop there.
        f.write(reinterpret_cast<const char*>(&geloescht), 4);
    }
    Byte marker = 9;
    // 0 instead of the records in front of the break: a partial copy must not stay in the table.
    EXPECT_EQ(OeffneAlt("KVTEST", &marker), 0);
    EXPECT_EQ(marker, 0);
    EXPECT_TRUE(Da("KVTEST.DAT"));
    EXPECT_FALSE(Da("KVOLD"));
    EXPECT_EQ(meldungen.size(), 1u);
}

TEST_F(TakeOverTest, UnreadableOldSetStaysAndTableOpensEmpty) {
    {
        // Just a data file with text in it and no index beside it, so the engine cannot open the
        // set.
        std::ofstream f(dir_ / "DirZuvuzev" / "KV6PRO.DAT", std::ios::binary);
        f << "kein Datensatzformat";
    }
    Byte marker = 9;
    EXPECT_EQ(OeffneProjekt(&marker), 0);
    EXPECT_EQ(marker, 0);
    EXPECT_TRUE(Da("DirZuvuzev/KV6PRO.DAT"));
    EXPECT_FALSE(Da("DirZuvuzev/KVOLD"));
    EXPECT_EQ(meldungen.size(), 1u);
}

TEST_F(TakeOverTest, FilledTableIsNotTouchedUnlessAlways) {
    altdatei::Schreibe(P("KVTEST"), AltSatz(2));
    {
        TAltLayout layout;
        // Keeps this open from taking the files over, so the table gets a row of its own while the
        // old files still lie beside it.
        layout.nichtkonvertieren = true;
        TdbTreiber* tl = nullptr;
        ASSERT_EQ(layout.Open(tl, ordner + u"KVTEST", u"KVTEST"), 0);
        tl->trClear();
        auto b = AltBild(99, "NEU", "neu");
        // The image must be as long as the record buffer the layout declared, 64 bytes; trClear
        // before it resets the buffer.
        std::memcpy(tl->trGetPRec(false), b.data(), b.size());
        ASSERT_TRUE(tl->trAdd(eDBAddStd, 0));
        TdbTreiber* shared = nullptr;
        layout.SchliesseTreiber(eTreiberSQLite, shared, false, tl);
        delete tl;
    }
    EXPECT_EQ(OeffneAlt("KVTEST"), 1);
    // This conversion type does not override the rule either: a table holding a row is left alone.
    EXPECT_EQ(OeffneAlt("KVTEST", nullptr, eTreiberKonvertAutokey), 1);
    EXPECT_TRUE(Da("KVTEST.DAT"));
    // Always: the table is emptied and filled from the old files, in one go.
    Byte marker = 0;
    // 2 and not 3: the old row is removed before the copy, as the query for "NEU" confirms.
    EXPECT_EQ(OeffneAlt("KVTEST", &marker, eTreiberKonvertImmer), 2);
    EXPECT_EQ(marker, 1);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVTEST WHERE Call='NEU'"), 0);
}

// The display: the start window when it is shown; otherwise a progress window only for more than
// 100 records, moved every 100 records.
TEST_F(TakeOverTest, ProgressDisplay) {
    struct Fall { int anzahl; bool startfenster; int fenster; int schritte; int startzeilen; };
    // The borders of the rule: 100 records show no window, 101 show one with a single step, 250
    // bring steps at 100 and 200. With the start window shown, the progress window stays away.
    const Fall faelle[] = {{100, false, 0, 0, 0}, {101, false, 1, 1, 0}, {250, false, 1, 2, 0}, {250, true, 0, 0, 3}};
    int nr = 0;
    for (const auto& f : faelle) {
        // Counted afresh for each case. The hooks below hold references to these variables, so
        // they are set anew in each pass as well.
        int fenster = 0, schritte = 0, zu = 0, startzeilen = 0;
        std::vector<String> texte;
        auto h = StorageHooks();
        h.Startfenster = [&](const String& t, Integer, Integer max) {
            // Answering false says that the start window is not shown, and the copy then turns to
            // the progress window.
            if (!f.startfenster) return false;
            if (max == 50000) ++startzeilen;
            texte.push_back(t);
            return true;
        };
        h.FortschrittZeigen = [&](const String& caption, const String& text, Integer max) {
            ++fenster;
            texte.push_back(caption + u"|" + text + u"|" + IntToStr(max));
        };
        h.FortschrittSchritt = [&](const String& t, Integer) {
            ++schritte;
            texte.push_back(t);
        };
        // Compared with the number of opened windows below, so a window left open would fail the
        // test.
        h.FortschrittSchliessen = [&] { ++zu; };
        StorageHooks() = h;
        // A new name for each case, because a table filled by the previous one would not take
        // anything over again.
        const std::string name = "KVP" + std::to_string(++nr);
        altdatei::Schreibe(P(name), AltSatz(f.anzahl));
        EXPECT_EQ(OeffneAlt(name), f.anzahl);
        EXPECT_EQ(fenster, f.fenster) << f.anzahl;
        EXPECT_EQ(zu, f.fenster) << f.anzahl;
        EXPECT_EQ(schritte, f.schritte) << f.anzahl;
        EXPECT_EQ(startzeilen, f.startzeilen) << f.anzahl;
        if (f.fenster) {
            EXPECT_EQ(texte.front(), Uebersetze(u"Konvertiere") + u" " + Utf8ToString(name) + u"|" + Utf8ToString(name) + u"|5000");
            // The last text carries the last full hundred, not the total: 250 records end with
            // "(200)".
            EXPECT_EQ(texte.back(), Utf8ToString(name) + u" (" + IntToStr(f.schritte * 100) + u")");
        }
    }
}

}  // namespace
