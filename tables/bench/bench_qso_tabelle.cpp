// QSO tables of a large logbook: bulk Add inside the cache bracket beside raw SQLite inserts of
// the same rows, a single Add with its project save, and finds by call, date and time.
// KV_BENCH_QSO sets the logbook size (default 500000).
#include "tables/qso/qso_tabelle.h"

#include "foundation/dates.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <vector>

namespace {

class TBenchProjekt : public TQSOProjekt {
public:
    TBenchProjekt() {
        const Byte nr[] = {2, 1, 44, 16, 18, 6, 30, 31, 19, 20, 13, 12, 3, 7, 10, 4, 21, 5, 29, 42, 68, 83};
        const Byte key[] = {14, 8, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 6, 8, 6, 2, 2, 2, 0, 0, 6, 8};
        for (size_t i = 0; i < sizeof nr; ++i) felder_.push_back({nr[i], key[i], u"F", 0});
    }
    Integer getAutore() const override { return 1; }
    Byte DateiTyp() const override { return 9; }
    String ZuvuzevProgramm() const override { return u"KORVANE7"; }
    const std::vector<TQSOLBFeld>& Feldliste() const override { return felder_; }
    Integer getZaehler(enumQSOZaehler z) const override { return z == eZaehlerZuvuzev ? anzahl_ : 0; }
    void setZaehler(enumQSOZaehler z, Integer n) override {
        if (z == eZaehlerZuvuzev) anzahl_ = n;
    }
    Integer getItemindex(enumQSO) const override { return slot_; }
    void setItemindex(enumQSO, Integer i) override { slot_ = i; }
    // The project save: one row of a project table in the same database.
    bool Change(enumDBChangeTyp, const String&) override {
        if (TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev)) {
            c->ExecSQL(u"CREATE TABLE IF NOT EXISTS BENCHPROJ (nr INTEGER PRIMARY KEY, anzahl INTEGER)");
            c->ExecSQL(u"INSERT OR REPLACE INTO BENCHPROJ VALUES (1, ?)", {TDBValue(static_cast<Int64>(anzahl_))});
        }
        return true;
    }
    std::vector<TQSOLBFeld> felder_;
    Integer anzahl_ = 0;
    Integer slot_ = 0;
};

Integer logbuchGroesse() {
    const char* e = std::getenv("KV_BENCH_QSO");
    Integer n = e != nullptr ? std::atoi(e) : 500000;
    return n > 0 ? n : 500000;
}

String call(Integer i) { return u"DL" + Strings().Str(i % 10, 0) + Strings().NullStr(i / 10, 5); }

void fuelleQSO(TdbQSO& t, Integer i) {
    t.Clear();
    t.LbSet(2, call(i));
    Integer tag = 1 + i % 28, monat = 1 + (i / 28) % 12, jahr = 2000 + (i / 336) % 24;
    t.LbSet(1, Strings().NullStr(tag, 2) + u"." + Strings().NullStr(monat, 2) + u"." + Strings().NullStr(jahr, 4));
    t.LbSet(28, Strings().NullStr((i / 60) % 24, 2) + u":" + Strings().NullStr(i % 60, 2));
    t.LbSet(16, i % 2 ? u"CW" : u"SSB");
    t.LbSet(18, u"14.025");
    t.LbSet(30, u"599");
    t.LbSet(31, u"579");
    t.LbSet(19, u"Name");
    t.LbSet(6, u"JO30RN");
}

struct TUmgebung {
    TUmgebung() {
        dir = std::filesystem::temp_directory_path() / ("kvqsobench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ordner = Utf8ToString(dir.string()) + u"/";
        TStorageHooks h;
        h.ProgrammOrdner = [this] { return ordner; };
        h.SetupDir = [this](const String&) { return ordner; };
        h.Meldung = [](const String&) {};
        SetStorageHooks(h);
        FreigebeSQLiteDriverListe();
        ErzeugeSQLiteDriverListe();
        InitDatQSO();
    }
    ~TUmgebung() {
        DoneDatQSO();
        FreigebeSQLiteDriverListe();
        SetStorageHooks({});
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    String ordner;
};

double sekunden(std::chrono::steady_clock::time_point a) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
}

// Raw inserts of the same row values into a table of the same columns, one transaction.
double rohEinfuegen(const std::filesystem::path& datei, const std::vector<std::vector<TQSOZellwert>>& zeilen,
                    const std::vector<std::vector<Byte>>& bilder) {
    sqlite3* db = nullptr;
    sqlite3_open(datei.string().c_str(), &db);
    size_t n = zeilen.front().size();
    std::string create = "CREATE TABLE roh (hrowID INTEGER PRIMARY KEY AUTOINCREMENT";
    std::string ins = "INSERT INTO roh VALUES (NULL";
    for (size_t i = 0; i < n; ++i) {
        create += ", c" + std::to_string(i) + " VARCHAR";
        ins += ",?";
    }
    create += ", Rec BLOB)";
    ins += ",?)";
    sqlite3_exec(db, "DROP TABLE IF EXISTS roh", nullptr, nullptr, nullptr);
    sqlite3_exec(db, create.c_str(), nullptr, nullptr, nullptr);
    auto start = std::chrono::steady_clock::now();
    sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, ins.c_str(), -1, &st, nullptr);
    for (size_t z = 0; z < zeilen.size(); ++z) {
        for (size_t i = 0; i < n; ++i) {
            std::string v = StringToUtf8(zeilen[z][i].wert);
            sqlite3_bind_text(st, static_cast<int>(i + 1), v.c_str(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
        }
        sqlite3_bind_blob(st, static_cast<int>(n + 1), bilder[z].data(), static_cast<int>(bilder[z].size()), SQLITE_STATIC);
        sqlite3_step(st);
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
    double s = sekunden(start);
    sqlite3_close(db);
    return s;
}

void BM_QSOAddImCache(benchmark::State& state) {
    const Integer n = static_cast<Integer>(state.range(0));
    TUmgebung u;
    TBenchProjekt p;
    double qsoProS = 0, rohProS = 0;
    for (auto _ : state) {
        TdbQSO t(&p, eLbLog, eDBFlushNein, eTreiberSQLite);
        t.LeereTabelle(false);  // empties the table; true would drop it and every Add would fail
        std::vector<std::vector<TQSOZellwert>> zeilen;
        std::vector<std::vector<Byte>> bilder;
        zeilen.reserve(static_cast<size_t>(n));
        bilder.reserve(static_cast<size_t>(n));
        for (Integer i = 0; i < n; ++i) {  // the rows, prepared outside the timing
            fuelleQSO(t, i);
            zeilen.push_back(QSOZeilenwerte(p, eQSOLKV3, &t.puffer.neuRecKv3));
            const Byte* b = reinterpret_cast<const Byte*>(&t.puffer.neuRecKv3);
            bilder.emplace_back(b, b + ZuvuzevKopf + t.puffer.neuRecKv3.LBLaenge);
        }
        auto start = std::chrono::steady_clock::now();
        Integer gut = 0;
        t.StartCache(true, true);
        for (Integer i = 0; i < n; ++i) {
            fuelleQSO(t, i);
            if (t.Add(eDBChangeFast, false)) ++gut;
        }
        t.EndCache(true);
        double s = sekunden(start);
        state.SetIterationTime(s);
        if (gut != n || t.UsedRecs() != n) {
            state.SkipWithError("not every QSO was stored");
            return;
        }
        qsoProS = n / s;
        rohProS = n / rohEinfuegen(u.dir / "roh.db", zeilen, bilder);
    }
    state.counters["QSO/s"] = qsoProS;
    state.counters["roh/s"] = rohProS;
    state.counters["roh_je_QSO"] = rohProS / qsoProS;
}
BENCHMARK(BM_QSOAddImCache)->Arg(logbuchGroesse())->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

void BM_QSOEinzelAddMitProjekt(benchmark::State& state) {
    TUmgebung u;
    TBenchProjekt p;
    TdbQSO t(&p, eLbLog, eDBFlushNein, eTreiberSQLite);
    Integer i = 0;
    for (auto _ : state) {
        fuelleQSO(t, i++);
        benchmark::DoNotOptimize(t.Add(eDBChangeStd, true));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_QSOEinzelAddMitProjekt)->Unit(benchmark::kMicrosecond);

// FindeCallDatumUTC-style: positioned search by call, then the QSO with that date and time.
void BM_QSOFindeCallDatumUTC(benchmark::State& state) {
    const Integer n = static_cast<Integer>(state.range(0));
    TUmgebung u;
    TBenchProjekt p;
    TdbQSO t(&p, eLbLog, eDBFlushNein, eTreiberSQLite);
    t.StartCache(true, true);
    for (Integer i = 0; i < n; ++i) {
        fuelleQSO(t, i);
        t.Add(eDBChangeFast, false);
    }
    t.EndCache(true);
    std::vector<double> zeiten;
    Integer k = 0, gefunden = 0;
    for (auto _ : state) {
        Integer i = static_cast<Integer>((static_cast<Int64>(k++) * 7919) % n);
        fuelleQSO(t, i);
        String datum = t.LbGet(1), zeit = t.LbGet(44);
        auto start = std::chrono::steady_clock::now();
        bool ok = t.Search_(eKCall, call(i), eDBLimit1, eDBSearchGleich,
                            u"QSO_DATE='" + Dates().DMY2YMD(datum) + u"'");
        if (ok && t.LbGet(44) == zeit) ++gefunden;
        zeiten.push_back(sekunden(start));
    }
    std::sort(zeiten.begin(), zeiten.end());
    state.counters["median_us"] = zeiten[zeiten.size() / 2] * 1e6;
    state.counters["p99_us"] = zeiten[std::min(zeiten.size() - 1, zeiten.size() * 99 / 100)] * 1e6;
    state.counters["gefunden"] = static_cast<double>(gefunden) / static_cast<double>(zeiten.size());
}
BENCHMARK(BM_QSOFindeCallDatumUTC)->Arg(logbuchGroesse())->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
