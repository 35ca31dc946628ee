// The map data object: its caches built from real point tables in a temporary data folder and
// loaded again from their files, the polygon readers with their visibility tests, the places,
// lighthouses, zones and entity colours.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "maps/engine/karte_db.h"
#include "platform/rtl/mainthread.h"
#include "platform/sys/paths.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/pictures/tables_common.h"
#include "tables/prefix/prefix_finder.h"
#include "platform/db/db_connection.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"
#include "ui/layout/layout_modul.h"
#include "ui/reftables/karte_lade_fortschritt.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/ui_modul.h"
#include "ui/widgets/winskal.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The order is minx, maxx, miny, maxy, while the readers take maxx, maxy, minx, miny. Swapping two
// values in an initialiser still compiles, so check the order when adding a box.
struct TBox {
    float minx, maxx, miny, maxy;
};

// Drives TKarteDB through real tables and files. Fixture fills the tables and writes the point
// files, Init then builds or loads the caches, and Welt, Physis and DL walk a First/Next reader
// pair to its end and return the polygon numbers, so that a test can compare short lists. Altern,
// Neu and the SQL monitor tell a rebuilt cache from a loaded one.
class KarteDBTest : public ::testing::Test {
protected:
    // The running program of this test binary holds the data folder and its connections: each
    // test starts on empty point, place and colour tables, without point files or caches.
    void SetUp() override {
        const ToSetupDirs& d = *Setups().getDirs();
        daten = fs::path(StringToUtf8(IncludeTrailingPathDelimiter(d.DirDaten)));
        temp = fs::path(StringToUtf8(IncludeTrailingPathDelimiter(d.DirTemp)));
        fs::create_directories(temp);
        // A file that does not exist is no error for fs::remove, so this also works on a fresh
        // folder.
        for (const char* f : {"kvp.dat", "kvpp.dat", "kvpd.dat"}) fs::remove(daten / f);
        for (int k = 1; k <= 6; ++k) fs::remove(Cache(k));
        PrefixDatenbank()[ePrefixADIFFarbe].LeereCache();
        for (const char16_t* t : {u"KVP", u"KVPC", u"KVPI", u"KVPP", u"KVPD", u"KVOD", u"KVLH", u"KVA"}) Leere(t);
        ToSetupKarten& k = *Setups().getKarten();
        // The point file sizes remembered from the last build. Zero matches none of the files
        // Fixture writes; after Init the first test expects the real sizes here.
        k.qvpgroesse = k.qvppgroesse = k.qvpdgroesse = 0;
        // The tables report their statements while the caches are built: whether the progress
        // window was open then is noted (the test's monitor counts as an open monitor window).
        monitorVorher_ = StorageHooks().SQLMonitor;
        offenVorher_ = StorageHooks().SQLMonitorOffen;
        StorageHooks().SQLMonitorOffen = [] { return true; };
        // The hook captures this, so TearDown has to put the old one back before the fixture is
        // destroyed. The previous monitor is captured by value and still receives each statement.
        StorageHooks().SQLMonitor = [this, alt = monitorVorher_](const String& s, int a, bool b) {
            // The cast gives null for other kinds of form. The flag is only ever set here, never
            // cleared, so a test that looks at it twice must reset it in between.
            for (Integer i = 0; i < Screen->FormCount(); ++i)
                if (auto* f = dynamic_cast<TKarteLadeFortschrittForm*>(Screen->Forms(i)); f && f->Visible()) fensterOffen = true;
            if (alt) alt(s, a, b);
        };
    }
    void TearDown() override {
        StorageHooks().SQLMonitor = monitorVorher_;
        StorageHooks().SQLMonitorOffen = offenVorher_;
        PrefixDatenbank()[ePrefixADIFFarbe].LeereCache();
        // Runs what is still queued for the main thread until nothing is left, so that no call
        // from this test lands in the next one.
        while (CheckSynchronize(0)) {
        }
        Application->ProcessMessages();
    }
    static void Leere(const char16_t* tabelle) {
        TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabDaten);
        // A DELETE on a table that was never created would fail, so the schema is asked first. The
        // table name can be bound as a value here but not in the DELETE, where it has to be joined
        // into the text.
        if (c->ExecSQLScalar(u"SELECT COUNT(*) FROM sqlite_master WHERE type='table' AND name=?", std::vector<TDBValue>{TDBValue(String(tabelle))}).AsLargeInt() > 0)
            c->ExecSQL(u"DELETE FROM " + String(tabelle));
    }
    static Integer Scalar(const String& sql) {
        return static_cast<Integer>(oSQLiteDriverListe->FDConnection(eTreiberTabDaten)->ExecSQLScalar(sql).AsLargeInt());
    }

    // Stores the box and the points independently: the points do not trace the box but run along
    // its lower y in steps of 0.001. With minx 0.50 and n = 4 they lie at 0.500, 0.501, 0.502 and
    // 0.503, which lets a test predict any single point.
    static void Umriss(enumPunkte art, Integer nr, Integer adif, TBox b, Integer n, Byte farbe) {
        TdbPunkte t(art, eTreiberSQLite);
        t.Clear();
        t.Rec().li_Nummer = nr;
        t.setLi_ADIF(adif);
        t.setLi_AnzPunkte(n);
        t.Rec().sg_minx = b.minx;
        t.Rec().sg_maxx = b.maxx;
        t.Rec().sg_miny = b.miny;
        t.Rec().sg_maxy = b.maxy;
        t.setb_Farbe(farbe);
        for (Integer i = 0; i < n; ++i) t.Rec().arr_TP[i] = {b.minx + float(i) * 0.001f, b.miny};
        // ASSERT_TRUE leaves only this helper; the calling test records the failure and goes on.
        ASSERT_TRUE(t.Add());
    }
    static void Farbe(Integer adif, Byte farbe) {
        TdbPrefix p(ePrefixADIFFarbe);
        p.Clear();
        p.SetADIFNr(adif);
        p.SetFarbe(farbe);
        ASSERT_TRUE(p.Add());
    }
    // Returns the new record number, which is also the index of the place in the loaded arrays.
    // EXPECT is used because ASSERT needs a function that returns nothing.
    static Integer Ort(enumOrte art, StringView name, Integer zoom, Integer x, Integer y) {
        TdbOrte t(art, eTreiberSQLite);
        t.Clear();
        t.setName(name);
        t.setZoom(zoom);
        t.setPosoffsetx(x);
        t.setPosoffsety(y);
        t.setLongitude(13.4);
        t.setLatitude(52.5);
        EXPECT_TRUE(t.Add());
        return t.autore();
    }
    static void Leuchtturm(StringView nummer, StringView name) {
        TdbOrte t(eLighthouse, eTreiberSQLite);
        t.Clear();
        t.setNummer(nummer);
        t.setName(name);
        t.setDXCC(u"DL");
        ASSERT_TRUE(t.Add());
    }
    // The content is mere filler; the tests vary only the length, which is what Init compares with
    // the remembered size.
    void Punktdatei(const char* name, size_t bytes) {
        std::ofstream f(daten / name, std::ios::binary | std::ios::trunc);
        f << std::string(bytes, 'p');
    }

    // World: a box in the middle, one across the seam, a sliver, one in the south-east.
    // Physical: three boxes; Germany: eight alike.
    void Fixture() {
        Umriss(ePunkte, 1, 230, {0.50f, 0.55f, 0.25f, 0.30f}, 4, 201);
        // Spans 0.05..0.95 in x; the header reader is expected to return this box with its x
        // limits exchanged.
        Umriss(ePunkte, 2, 281, {0.05f, 0.95f, 0.40f, 0.50f}, 3, 202);
        // Only 0.0001 wide but 0.10 high, so a resolution of 0.01 drops it on its width alone.
        Umriss(ePunkte, 3, 1, {0.10f, 0.1001f, 0.10f, 0.20f}, 2, 203);
        Umriss(ePunkte, 4, 100, {0.80f, 0.85f, 0.70f, 0.80f}, 5, 204);
        Umriss(ePunktePhysis, 11, 0, {0.30f, 0.40f, 0.20f, 0.30f}, 6, 7);
        Umriss(ePunktePhysis, 12, 0, {0.80f, 0.90f, 0.20f, 0.30f}, 2, 8);
        Umriss(ePunktePhysis, 13, 0, {0.45f, 0.46f, 0.50f, 0.51f}, 1, 9);
        // Boxes in degrees, unlike the fractions above. Eight are needed to see anything, because
        // the reader leaves out the last five index entries and so delivers three.
        for (Integer i = 1; i <= 8; ++i) Umriss(ePunkteDL, 100 + i, 0, {6, 14, 48, 54}, 3, Byte(i));
        // Nothing is stored for 206, yet the colour test expects 17 for it, the value of this row.
        Farbe(227, 17);
        Farbe(230, 5);
        Farbe(1000, 9);
        Punktdatei("kvp.dat", 100);
        Punktdatei("kvpp.dat", 200);
        Punktdatei("kvpd.dat", 300);
    }

    // Collects the polygon numbers in delivery order. First and Next get the same arguments, so
    // one filter holds for the whole walk, and the same record is filled again at each step.
    static std::vector<Integer> Welt(TKarteDB& db, TBox fenster, float aufl, Byte durchgang, enumKarteZeichneModus modus,
                                     Byte art) {
        std::vector<Integer> r;
        auto p = std::make_unique<TDLPunktRec>();
        for (bool ok = db.WeltPunkteFirstRec(fenster.maxx, fenster.maxy, fenster.minx, fenster.miny, aufl, aufl, durchgang, modus, art,
                                             0.5, *p);
             ok; ok = db.WeltPunkteNextRec(fenster.maxx, fenster.maxy, fenster.minx, fenster.miny, aufl, aufl, durchgang, modus, art,
                                           0.5, *p))
            r.push_back(p->_nummer);
        return r;
    }
    static std::vector<Integer> Alle(TKarteDB& db) { return Welt(db, {0, 1, 0, 1}, 0, 2, eKarteZeichneModusNormal, 0); }
    static std::vector<Integer> Physis(TKarteDB& db, TBox f, Byte art, double mitte) {
        std::vector<Integer> r;
        auto p = std::make_unique<TDLPunktRec>();
        for (bool ok = db.WeltPhysisPunkteFirstRec(f.maxx, f.maxy, f.minx, f.miny, 0, 0, art, mitte, *p); ok;
             ok = db.WeltPhysisPunkteNextRec(f.maxx, f.maxy, f.minx, f.miny, 0, 0, art, mitte, *p))
            r.push_back(p->_nummer);
        return r;
    }
    // The window 0..20 by 40..60 encloses the fixture's boxes, so a polygon missing from the
    // result was not lost to the window test.
    static std::vector<Integer> DL(TKarteDB& db) {
        std::vector<Integer> r;
        auto p = std::make_unique<TDLPunktRec>();
        for (bool ok = db.DLPunkteFirstRec(20, 60, 0, 40, 0, 0, *p); ok; ok = db.DLPunkteNextRec(20, 60, 0, 40, 0, 0, *p))
            r.push_back(p->_nummer);
        return r;
    }

    // Dates every cache file back, so that a rewrite shows; answers the files written since.
    void Altern() {
        // last_write_time throws for a missing file, so all six caches must exist before Altern is
        // called.
        for (int k = 1; k <= 6; ++k)
            fs::last_write_time(Cache(k), fs::file_time_type::clock::now() - std::chrono::hours(24 * 365));
    }
    std::set<int> Neu() {
        std::set<int> r;
        // A day lies far from both the year-old stamps and a fresh write, so coarse file times
        // cannot blur the result.
        const auto grenze = fs::file_time_type::clock::now() - std::chrono::hours(24);
        for (int k = 1; k <= 6; ++k)
            if (fs::last_write_time(Cache(k)) > grenze) r.insert(k);
        return r;
    }
    // Numbers go in pairs, odd for data and even for the index: 1 and 2 physical, 3 and 4 world, 5
    // and 6 Germany.
    fs::path Cache(int k) const { return temp / ("kvtemp" + std::to_string(k) + ".dat"); }

    fs::path daten, temp;
    std::function<void(const String&, int, bool)> monitorVorher_;
    std::function<bool()> offenVorher_;
    bool fensterOffen = false;
};

// Builds the caches once from nothing, then repeats Init after one change at a time. Neu must name
// exactly the pair concerned, and the progress window must have been seen only when something was
// rebuilt.
TEST_F(KarteDBTest, CachesAreBuiltOnceThenLoadedAndOnlyAChangedPairIsBuiltAgain) {
    Fixture();
    {
        TKarteDB db;
        db.Init(false);
        EXPECT_TRUE(fensterOffen);
        EXPECT_TRUE(db.MapinitPunkte);
        // Init covers the polygons only; the flag turns true after InitRest.
        EXPECT_FALSE(db.MapinitVollstaendig);
        for (int k = 1; k <= 6; ++k) EXPECT_TRUE(fs::exists(Cache(k))) << k;
        // Four polygons with a header of 29 bytes each, and 4 + 3 + 2 + 5 = 14 points of 8 bytes:
        // 228 bytes.
        EXPECT_EQ(fs::file_size(Cache(3)), size_t(4 * 29 + 8 * 14));
        // Eight index entries of 20 bytes. The index holds all eight polygons, although the reader
        // delivers only three.
        EXPECT_EQ(fs::file_size(Cache(6)), size_t(8 * 20));
        const ToSetupKarten& k = *Setups().getKarten();
        EXPECT_EQ(k.qvpgroesse, 100);
        EXPECT_EQ(k.qvppgroesse, 200);
        EXPECT_EQ(k.qvpdgroesse, 300);
        EXPECT_EQ(Alle(db), (std::vector<Integer>{1, 2, 3, 4}));
    }

    struct TFall {
        const char* was;
        std::function<void()> aendern;
        std::set<int> neu;
    };
    // The cases build on each other and their order matters: kvpd.dat keeps its 333 bytes and
    // kvp.dat stays gone, which must cause no further rebuild in later cases. Cutting a cache may
    // itself refresh its file time, so there the other half of the pair is what proves the
    // rebuild.
    const std::vector<TFall> faelle = {
        {"nothing changed", [] {}, {}},
        {"kvpd.dat grew", [this] { Punktdatei("kvpd.dat", 333); }, {5, 6}},
        {"an index cache is gone", [this] { fs::remove(Cache(2)); }, {1, 2}},
        {"kvp.dat is gone (size 0)", [this] { fs::remove(daten / "kvp.dat"); }, {3, 4}},
        {"a data cache was cut short", [this] { fs::resize_file(Cache(3), 40); }, {3, 4}},
        {"an index cache points past its data", [this] { fs::resize_file(Cache(5), 30); }, {5, 6}},
        {"a physical polygon more, its point file as it was", [] { Umriss(ePunktePhysis, 14, 0, {0.6f, 0.7f, 0.2f, 0.3f}, 2, 9); },
         {1, 2}},
    };
    for (const TFall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Must come before the change: afterwards a removed cache would make it throw, and a fresh
        // write would be dated back.
        Altern();
        f.aendern();
        // The monitor only sets this flag, so the result of the previous round has to be cleared.
        fensterOffen = false;
        TKarteDB db;
        db.Init(false);
        EXPECT_EQ(Neu(), f.neu);
        EXPECT_EQ(fensterOffen, !f.neu.empty());
        EXPECT_EQ(Alle(db), (std::vector<Integer>{1, 2, 3, 4}));
        // Compares with the number of 20-byte index entries rather than a fixed list, because the
        // last case adds a fourth physical polygon.
        EXPECT_EQ(Physis(db, {0, 1, 0, 1}, 0, 0).size(), db.aMem1->Size() / 20);
        EXPECT_EQ(DL(db), (std::vector<Integer>{101, 102, 103}));
    }
    // What the cases left behind: the grown file, 0 for the removed one and an unchanged 200.
    EXPECT_EQ(Setups().getKarten()->qvpdgroesse, 333);
    EXPECT_EQ(Setups().getKarten()->qvpgroesse, 0);
    EXPECT_EQ(Setups().getKarten()->qvppgroesse, 200);
}

TEST_F(KarteDBTest, WorldReaderTestsWindowSizeAndDisplayKind) {
    Fixture();
    TKarteDB db;
    db.Init(false);
    struct TFall {
        const char* was;
        TBox fenster;
        float aufl;
        Byte durchgang;
        enumKarteZeichneModus modus;
        Byte art;
        std::vector<Integer> erwartet;
    };
    // The fixture's world boxes lie within 0..1, so none can meet nirgends; whatever is delivered
    // there passed without a window test.
    const TBox alles{0, 1, 0, 1}, mitte{0.45f, 0.6f, 0, 1}, nirgends{2, 3, 2, 3};
    // The middle window 0.45..0.6 meets box 1 (0.50..0.55) and box 2 (0.05..0.95), but neither box
    // 3 near 0.10 nor box 4 from 0.80. At a resolution of 0.01 polygon 3 falls out for its width
    // of 0.0001, while the others, at least 0.05 on each side, stay.
    const std::vector<TFall> faelle = {
        {"flat, whole map", alles, 0, 2, eKarteZeichneModusNormal, 0, {1, 2, 3, 4}},
        {"flat, window in the middle", mitte, 0, 2, eKarteZeichneModusNormal, 0, {1, 2}},
        {"flat, the sliver too small", alles, 0.01f, 2, eKarteZeichneModusNormal, 0, {1, 2, 4}},
        {"flat, pass 3 of the physical ADIF mode drops the size", alles, 0.01f, 3, eKarteZeichneModusPhysischAktADIF, 0, {1, 2, 3, 4}},
        {"flat, pass 2 of that mode keeps it", alles, 0.01f, 2, eKarteZeichneModusPhysischAktADIF, 0, {1, 2, 4}},
        {"globe, every polygon whatever the window", nirgends, 0.5f, 2, eKarteZeichneModusNormal, 1, {1, 2, 3, 4}},
        {"azimuthal, size alone", nirgends, 0.01f, 2, eKarteZeichneModusNormal, 2, {1, 2, 4}},
    };
    for (const TFall& f : faelle) EXPECT_EQ(Welt(db, f.fenster, f.aufl, f.durchgang, f.modus, f.art), f.erwartet) << f.was;

    // A delivered polygon: its number, entity, points and colour from the data, its box from the index.
    auto p = std::make_unique<TDLPunktRec>();
    ASSERT_TRUE(db.WeltPunkteFirstRec(1, 1, 0, 0, 0, 0, 2, eKarteZeichneModusNormal, 0, 0.5, *p));
    ASSERT_TRUE(db.WeltPunkteNextRec(1, 1, 0, 0, 0, 0, 2, eKarteZeichneModusNormal, 0, 0.5, *p));
    EXPECT_EQ(p->_nummer, 2);
    EXPECT_EQ(p->adif, 281);
    EXPECT_EQ(p->punkti, 3);
    // The third point follows the rule in Umriss: minx plus two steps of 0.001.
    EXPECT_FLOAT_EQ(p->punkted[2].sg_x, 0.05f + 0.002f);
    EXPECT_EQ(p->farbe_tc, 202);
    EXPECT_FLOAT_EQ(p->maxx, 0.95f);

    // The header reader: every polygon in cache order, the seam-crossing one turned round.
    std::vector<std::array<float, 2>> kasten;
    Integer nr = 0, adif = 0;
    float minx, miny, maxx, maxy;
    for (bool ok = db.WeltPunkteMinFirstRec(nr, adif, minx, miny, maxx, maxy); ok; ok = db.WeltPunkteMinNextRec(nr, adif, minx, miny, maxx, maxy))
        kasten.push_back({minx, maxx});
    ASSERT_EQ(kasten.size(), 4u);
    // Here minx is greater than maxx, which marks the box as crossing the seam. Code using this
    // reader must not assume that the limits are sorted.
    EXPECT_FLOAT_EQ(kasten[1][0], 0.95f);
    EXPECT_FLOAT_EQ(kasten[1][1], 0.05f);
    EXPECT_FLOAT_EQ(kasten[0][0], 0.50f);
}

TEST_F(KarteDBTest, PhysicalAndGermanyReaders) {
    Fixture();
    TKarteDB db;
    db.Init(false);
    // Polygon 11 covers 0.30..0.40 and reaches only partly into the window from 0.35; partial
    // overlap is enough.
    EXPECT_EQ(Physis(db, {0.35f, 0.5f, 0, 1}, 0, 0), (std::vector<Integer>{11, 13}));
    // Globe centred at 0.5: the far side (0.8..0.9) is hidden; a latitude band above every box hides all.
    EXPECT_EQ(Physis(db, {0, 1, -90, 90}, 1, 0.5), (std::vector<Integer>{11, 13}));
    // A fraction y corresponds to the latitude 90 − 180·y, so the northernmost box edge at 0.2
    // lies at 54 degrees, below the band that starts at 60.
    EXPECT_EQ(Physis(db, {0, 1, 60, 90}, 1, 0.5), (std::vector<Integer>{}));
    // Kind 2 ignores the window: all three are delivered although 5..6 lies outside the map.
    EXPECT_EQ(Physis(db, {5, 6, 5, 6}, 2, 0), (std::vector<Integer>{11, 12, 13}));
    // Eight Germany polygons: the last five index entries are never delivered.
    EXPECT_EQ(DL(db), (std::vector<Integer>{101, 102, 103}));
    auto p = std::make_unique<TDLPunktRec>();
    ASSERT_TRUE(db.DLPunkteFirstRec(20, 60, 0, 40, 0, 0, *p));
    EXPECT_EQ(p->farbe_tc, 1);
    EXPECT_EQ(p->punkti, 3);
    // Germany points come back in the degrees they were stored in.
    EXPECT_FLOAT_EQ(p->punkted[0].sg_y, 48.0f);
}

TEST_F(KarteDBTest, DamagedStreamsEndTheReadersWithoutACrash) {
    Fixture();
    struct TFall {
        const char* was;
        std::function<void(TKarteDB&)> schaden;
        std::vector<Integer> erwartet;
    };
    // Copies bytes instead of writing through an integer pointer, because positions such as 29 +
    // 32 + 24 = 85 are not aligned.
    auto setze = [](TMemoryStream& s, Int64 pos, std::int32_t v) { std::memcpy(s.Memory() + pos, &v, 4); };
    // The offsets follow from the layout. An index entry has 20 bytes, the box first and the data
    // offset at byte 16, so 40 + 16 is the offset of the third entry. In the data the first
    // polygon takes 29 + 4 · 8 = 61 bytes, and the point count sits at byte 24 of the next header.
    // An index of 50 bytes holds two whole entries and half of a third.
    const std::vector<TFall> faelle = {
        {"an all-zero index entry ends it", [](TKarteDB& db) { std::memset(db.aMem2->Memory() + 20, 0, 20); }, {1}},
        {"a negative offset ends it", [&](TKarteDB& db) { setze(*db.aMem2, 40 + 16, -5); }, {1, 2}},
        {"an implausible box ends it", [](TKarteDB& db) {
             const float f = 2e9f;
             std::memcpy(db.aMem2->Memory() + 20 + 4, &f, 4);
         }, {1}},
        {"more than 8000 points end it", [&](TKarteDB& db) { setze(*db.vcache2, 29 + 32 + 24, 8001); }, {1}},
        {"data cut in the second polygon", [](TKarteDB& db) { db.vcache2->SetSize(29 + 32 + 30); }, {1}},
        {"no data at all", [](TKarteDB& db) { db.vcache2->SetSize(0); }, {}},
        {"an index cut within an entry", [](TKarteDB& db) { db.aMem2->SetSize(50); }, {1, 2}},
    };
    for (const TFall& f : faelle) {
        TKarteDB db;
        // The damage goes into the streams in memory, not into the cache files, so each case
        // starts from intact data again.
        db.Init(false);
        f.schaden(db);
        // Display kind 1 drops nothing for window or size, so a shorter list can only come from
        // the damage.
        EXPECT_EQ(Welt(db, {0, 1, 0, 1}, 0, 1, eKarteZeichneModusNormal, 1), f.erwartet) << f.was;
    }
    // After DeInit every reader ends at once.
    TKarteDB db;
    db.Init(true);
    db.DeInit();
    EXPECT_EQ(Alle(db), (std::vector<Integer>{}));
    EXPECT_EQ(Physis(db, {0, 1, 0, 1}, 0, 0), (std::vector<Integer>{}));
    EXPECT_EQ(DL(db), (std::vector<Integer>{}));
    Integer nr, adif;
    float a, b, c, d;
    EXPECT_FALSE(db.WeltPunkteMinFirstRec(nr, adif, a, b, c, d));
    EXPECT_EQ(db.OrteFirstRec(), nullptr);
    EXPECT_EQ(db.CQFirstRec(), nullptr);
    EXPECT_EQ(db.LightHouseFirstRec(), nullptr);
    // The table still holds 5 for this entity; the 0 shows that the answer comes from loaded data.
    EXPECT_EQ(db.GetADIFFarbe(230), 0);
}

TEST_F(KarteDBTest, EntityColoursZonesPlacesAndLighthouses) {
    Fixture();
    // More points than the record takes: 600 are expected back as 500, and the 300 of the ITU zone
    // below as 250. The second zone with 7 stays whole.
    Umriss(ePunkteCQ, 1, 0, {-10, 10, 40, 60}, 600, 0);
    Umriss(ePunkteCQ, 2, 0, {-10, 10, 40, 60}, 7, 0);
    Umriss(ePunkteITU, 1, 0, {-10, 10, 40, 60}, 300, 0);
    const Integer berlin = Ort(eOrteWelt, u"Berlin", 8, 1, 2);
    const Integer wien = Ort(eOrteWelt, u"Wien", 8, 0, 0);
    const Integer dorf = Ort(eOrteDL, u"Dorf", 32, 5, 6);
    const Integer stadt = Ort(eOrteDL, u"Stadt", 8, 3, 4);
    const Integer atlas = Ort(eOrteDL2, u"Stadt", 8, 0, 0);
    Leuchtturm(u"0396", u"Roter Sand");
    Leuchtturm(u"-", u"Rest");

    TKarteDB db;
    db.Init(false);
    EXPECT_EQ(db.OrteFirstRec(), nullptr);  // places come with the rest
    db.InitRest();
    EXPECT_TRUE(db.MapinitVollstaendig);

    // Numbers outside the range, such as −3 and 1001, answer 0, as does 281, which has no row;
    // 1000 is still valid.
    for (auto [adif, farbe] : std::vector<std::pair<Integer, Integer>>{{0, 0}, {1001, 0}, {-3, 0}, {230, 5}, {206, 17}, {1000, 9}, {281, 0}})
        EXPECT_EQ(db.GetADIFFarbe(adif), farbe) << adif;

    TPunktecq* cq = db.CQFirstRec();
    ASSERT_NE(cq, nullptr);
    EXPECT_EQ(cq->li_AnzPunkte, 500);
    EXPECT_FLOAT_EQ(cq->sg_maxy, 60);
    ASSERT_NE(cq = db.CQNextRec(), nullptr);
    EXPECT_EQ(cq->li_AnzPunkte, 7);
    // Two records have been read already, hence the start at 2. Only two zones were stored, yet
    // the reader goes through all 46 entries.
    int zonen = 2;
    while (db.CQNextRec()) ++zonen;
    EXPECT_EQ(zonen, 46);
    TPunkteITU* itu = db.ITUFirstRec();
    ASSERT_NE(itu, nullptr);
    EXPECT_EQ(itu->li_AnzPunkte, 250);

    // Entry 0 and numbers without a record are empty; a place sits at its record number.
    TOrtRec* o = db.OrteFirstRec();
    ASSERT_NE(o, nullptr);
    // The caption is a short string whose first byte is its length, so 0 there means an empty
    // entry; the loops below use the same test.
    EXPECT_EQ(Integer(o->caption[0]), 0);
    std::vector<Integer> gefuellt;
    int eintraege = 1;
    // Entry 0 was read by OrteFirstRec, so i begins at 1 and stays equal to the record number. The
    // count includes entry 0, which makes 20001 for the numbers 0 to 20000.
    for (Integer i = 1; (o = db.OrteNextRec()); ++i, ++eintraege)
        if (o->caption[0]) gefuellt.push_back(i);
    EXPECT_EQ(eintraege, 20001);
    EXPECT_EQ(gefuellt, (std::vector<Integer>{berlin, wien}));
    EXPECT_EQ(kv::detail::LiesShortString((*db.p_Ortearray)[size_t(berlin)].caption), u"Berlin");
    EXPECT_EQ(Integer((*db.p_Ortearray)[size_t(berlin)].posoffsety), 2);

    // A Germany place shown from zoom 32 loses its label offsets, in the array and in the table.
    EXPECT_EQ(Integer((*db.p_OrtearrayDL)[size_t(dorf)].posoffsetx), 0);
    EXPECT_EQ(Integer((*db.p_OrtearrayDL)[size_t(stadt)].posoffsetx), 3);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVOD"), 2);
    {
        // A new table object reads the stored row, which proves that the offsets 5 and 6 were
        // cleared there as well.
        TdbOrte t(eOrteDL, eTreiberSQLite);
        ASSERT_TRUE(t.FindeName(u"Dorf", true));
        EXPECT_EQ(t.posoffsetx(), 0);
        EXPECT_EQ(t.posoffsety(), 0);
    }
    // Changes both the array and the table. The row is then looked up by number, since two places
    // are called Stadt.
    db.OrteDLSetZoom(atlas, 64);
    EXPECT_EQ(Integer((*db.p_OrtearrayDL)[size_t(atlas)].zoom), 64);
    {
        TdbOrte t(eOrteDL2, eTreiberSQLite);
        ASSERT_TRUE(t.FindeNr(atlas));
        EXPECT_EQ(t.Zoom(), 64);
    }

    // Lighthouses at their numbers; the one numbered "-" is still shown once and leaves the table.
    std::vector<String> lh;
    for (TLighthouseRec* l = db.LightHouseFirstRec(); l; l = db.LightHouseNextRec())
        if (l->caption[0]) lh.push_back(kv::detail::LiesShortString(l->caption));
    // Number, name and entity are each followed by a space, the last one included.
    EXPECT_EQ(lh, (std::vector<String>{u"0396 Roter Sand DL ", u"- Rest DL "}));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM KVLH"), 1);

    // A second InitRest leaves the loaded places alone.
    db.OrteSetPosOffset(berlin, 40, 50);
    db.InitRest();
    EXPECT_EQ(Integer((*db.p_Ortearray)[size_t(berlin)].posoffsetx), 40);
}

// The left map edge lies at −168.75 degrees and the full width is 360, so 0.5 gives −168.75 + 180
// = 11.25. The value 0.96875 lands exactly on 180, 1 wraps back to the left edge, and fractions
// outside 0..1 are expected to give that edge too.
TEST(KarteDBSkalar, FractionsToDegrees) {
    struct TFall {
        double x, lon;
    } faelle[] = {{0, -168.75}, {-0.5, -168.75}, {0.5, 11.25}, {0.96875, 180.0}, {1, -168.75}, {2, -168.75}, {0.25, -78.75}};
    for (const TFall& f : faelle) EXPECT_DOUBLE_EQ(skalarx2long(f.x), f.lon) << f.x;
    EXPECT_DOUBLE_EQ(skalary2lat(0), 90);
    EXPECT_DOUBLE_EQ(skalary2lat(0.25), 45);
    EXPECT_DOUBLE_EQ(skalary2lat(1), -90);
}

}  // namespace
