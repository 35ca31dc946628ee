// The QSO matcher: ExecuteVergleich evaluations per second by field class, and a filtered count
// of a logbook through the filter SQL of the same conditions.
// KV_BENCH_QSO sets the logbook size of the count (default 10000; 500000 for the large figure).
#include "core/core_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/folder_list.h"
#include "foundation/foundation_modules.h"
#include "storage/storage_modules.h"
#include "tables/prefix/prefix_modules.h"
#include "tables/ref/ref_modules.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"

#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// A project held in memory that also keeps the state a table writes back: the QSO counter and the
// item index. TLogbuch hands it to its TdbQSO, while BM_ExecuteVergleich uses its own instance
// just for the field list.
class TBenchProjekt : public TQSOProjekt {
public:
    TBenchProjekt() {
        const Byte nr[] = {2, 1, 44, 16, 18, 6, 30, 31, 19, 20, 13, 12, 3, 7, 10, 4, 21, 5, 29, 32, 42, 68, 83};
        const Byte key[] = {14, 8, 0, 0, 0, 6, 0, 0, 0, 0, 0, 0, 6, 8, 6, 2, 2, 2, 0, 6, 0, 6, 8};
        // nr and key are parallel arrays: field 2 gets key 14, field 32 gets key 6. An entry added
        // to one needs its partner at the same position in the other, since the loop takes its
        // bound from nr alone.
        for (size_t i = 0; i < sizeof nr; ++i) felder_.push_back({nr[i], key[i], u"F", 0});
    }
    Integer getAutore() const override { return 1; }
    Byte DateiTyp() const override { return 9; }
    String ZuvuzevProgramm() const override { return u"KORVANE7"; }
    const std::vector<TQSOLBFeld>& Feldliste() const override { return felder_; }
    Integer getZaehler(enumQSOZaehler z) const override { return z == eZaehlerZuvuzev ? anzahl_ : 0; }
    // Just the eZaehlerZuvuzev counter is stored; writes to another counter are dropped, and
    // getZaehler answers 0 for it.
    void setZaehler(enumQSOZaehler z, Integer n) override {
        if (z == eZaehlerZuvuzev) anzahl_ = n;
    }
    Integer getItemindex(enumQSO) const override { return slot_; }
    // One slot serves all enumQSO values, so setting the index for one of them changes it for the
    // others too.
    void setItemindex(enumQSO, Integer i) override { slot_ = i; }
    std::vector<TQSOLBFeld> felder_;
    Integer anzahl_ = 0;
    Integer slot_ = 0;
};

Integer logbuchGroesse() {
    const char* e = std::getenv("KV_BENCH_QSO");
    const Integer n = e != nullptr ? std::atoi(e) : 10000;
    // Text that does not parse, zero and negative numbers all fall back to 10000.
    return n > 0 ? n : 10000;
}

// One comparison: the QSO's value, the condition it is tested against (which may be a list), the
// field number and the operator.
struct TFall {
    const char16_t* wert;
    const char16_t* bedingung;
    Integer nr;
    enumMatchOperator op;
};

// One condition of each field class, with lists where the callers use them.
const TFall kFaelle[] = {
    {u"DL1ABC", u"DL1ABC, F5AA, G4BBB", 2, eMatchGleich},
    {u"DL1ABC", u"DL", 2, eMatchBeginntMit},
    {u"14.025", u"14;21;28", 18, eMatchGroesserGleich},
    {u"24.12.2024", u"01.01.2024", 1, eMatchGroesserAls},
    {u"18:30", u"12:00", 28, eMatchKleinerAls},
    {u"1,5 KW", u"100", 32, eMatchGroesserAls},
    {u"20M", u"40m", 17, eMatchKleinerAls},
    {u"JÜRGEN", u"jü", 19, eMatchEnthaelt},
};

void BM_ExecuteVergleich(benchmark::State& state) {
    ToMatchQSO m;
    TBenchProjekt p;
    const TFall& f = kFaelle[state.range(0)];
    // The texts become String objects before the loop, so that this conversion is not timed with
    // the comparison.
    const String wert = f.wert, bed = f.bedingung;
    for (auto _ : state) {
        bool r = m.ExecuteVergleich(wert, bed, f.nr, f.op, &p);
        benchmark::DoNotOptimize(r);
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel("field " + std::to_string(f.nr));
}
// DenseRange includes both ends, hence the minus one. The argument is the index into kFaelle, so a
// case added there is picked up by itself.
BENCHMARK(BM_ExecuteVergleich)->DenseRange(0, static_cast<int>(std::size(kFaelle)) - 1);

// A logbook of KV_BENCH_QSO QSOs, built once for the count benchmarks.
struct TLogbuch {
    TLogbuch() {
        // The process id keeps simultaneous runs apart; remove_all clears what an earlier process
        // with the same id may have left.
        dir = std::filesystem::temp_directory_path() / ("kvmatchbench_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        ordner = Utf8ToString(dir.string()) + u"/";
        // The hook captures this, so the object must stay at its address while the hook is in use.
        // The static in logbuch() ensures that it is never moved.
        VerzeichnisHooks().ProgrammOrdner = [this] { return ordner; };
        SetzeEinstellungenDirs(VerzeichnisDirsIn(ordner));
        FreigebeSQLiteDriverListe();
        ErzeugeSQLiteDriverListe();
        InitDatQSO();
        InitMatchQSO();
        t = std::make_unique<TdbQSO>(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
        const ToStrings& st = Strings();
        const char16_t* modi[] = {u"CW", u"SSB", u"FT8", u"RTTY"};
        const char16_t* freq[] = {u"3.525", u"7.030", u"14.025", u"21.074", u"28.400"};
        const char16_t* pwr[] = {u"100", u"5 W", u"1 kW", u"QRP", u""};
        t->StartCache(true, false);
        for (Integer i = 0; i < logbuchGroesse(); ++i) {
            t->Clear();
            // The last digit and the remaining digits of i both enter the call, so different QSOs
            // get different calls: 12345 is split into 5 and 1234.
            t->LbSet(2, u"DL" + st.Str(i % 10, 0) + st.NullStr(i / 10, 5));
            // The date moves on one day per QSO through months of 28 days, and 336 is 28 times 12.
            // For i = 1000 it is 21.12.2002; after 24 years, or 8,064 QSOs, the dates start again.
            const Integer tag = 1 + i % 28, monat = 1 + (i / 28) % 12, jahr = 2000 + (i / 336) % 24;
            t->LbSet(1, st.NullStr(tag, 2) + u"." + st.NullStr(monat, 2) + u"." + st.NullStr(jahr, 4));
            t->LbSet(28, st.NullStr((i / 60) % 24, 2) + u":" + st.NullStr(i % 60, 2));
            t->LbSet(16, modi[i % 4]);
            // Frequency and power both follow i % 5, so they come in fixed pairs: 3.525 is stored
            // with 100, and 28.400 with an empty power.
            t->LbSet(18, freq[i % 5]);
            t->LbSet(32, pwr[i % 5]);
            // Every third QSO, starting with the first, is Jürgen; these are the names containing
            // the "rg" that the name filter looks for.
            t->LbSet(19, i % 3 ? u"Hans" : u"Jürgen");
            t->Add(eDBChangeFast, false);
        }
        t->EndCache(true);
    }
    ~TLogbuch() {
        // The table goes first, before the matcher, the QSO data and the driver list are taken
        // down, and the folder is deleted last, once the database in it has been released.
        t.reset();
        DoneMatchQSO();
        DoneDatQSO();
        FreigebeSQLiteDriverListe();
        StorageHooks() = {};
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
    String ordner;
    TBenchProjekt projekt;
    std::unique_ptr<TdbQSO> t;
};

// Built on the first call, so a run limited to BM_ExecuteVergleich does not pay for the logbook,
// and repeated calls of the count benchmark share the same one.
TLogbuch& logbuch() {
    static TLogbuch l;
    return l;
}

struct TFilter {
    const char* name;
    Integer nr;
    enumMatchOperator op;
    const char16_t* bedingung;
};

// The conditions are matched to the data from TLogbuch: the mode list names two of the four modes,
// and the date bound is first reached at i = 1008, where the year becomes 2003.
const TFilter kFilter[] = {
    {"mode", 16, eMatchGleich, u"CW; FT8"},
    {"freq", 18, eMatchGroesserGleich, u"14"},
    {"datum", 1, eMatchGroesserGleich, u"01.01.2003"},
    {"leistung", 32, eMatchGroesserAls, u"50"},
    {"name", 19, eMatchEnthaelt, u"rg"},
};

void BM_GefilterteZaehlung(benchmark::State& state) {
    TLogbuch& l = logbuch();
    const TFilter& f = kFilter[state.range(0)];
    // The SQL is built once, so the loop times the count alone. logbuch() has to come first,
    // because its constructor calls InitMatchQSO before oMatchQSO is used here.
    const String bed = oMatchQSO->ErstelleSQL(f.nr, f.op, f.bedingung, &l.projekt, false, eStrNoTest);
    Integer n = 0;
    for (auto _ : state) {
        n = l.t->Zaehle(bed, String());
        benchmark::DoNotOptimize(n);
    }
    // Items are logbook rows, not counts: 200 iterations over 10,000 QSOs report 2,000,000 items.
    state.SetItemsProcessed(state.iterations() * logbuchGroesse());
    state.counters["QSOs"] = logbuchGroesse();
    state.counters["gefunden"] = n;
    state.SetLabel(f.name);
}
BENCHMARK(BM_GefilterteZaehlung)->DenseRange(0, static_cast<int>(std::size(kFilter)) - 1)->Unit(benchmark::kMillisecond);

}  // namespace

// The modules start before the benchmarks run and stop after them.
int main(int argc, char** argv) {
    return kv::bench::LaufeMitModulen(
        argc, argv, {FoundationModule(), StorageModule(), CoreModule(), TablesRefModule(), TablesPrefixModule()});
}
