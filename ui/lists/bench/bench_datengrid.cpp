// A record list in the table layout over a logbook of 100,000 QSOs with 8 KB record images
// ("Rec"): the list bound to the table, its columns set, the query opened on its last row, the
// form shown and painted. Reported: the time, the peak resident set size (VmHWM) and the rows of
// the result; the list must open in under 1 s and 200 MB. The logbook (about 850 MB) is built once
// in the temporary folder by plain inserts of the rows the table would write.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/folder_list.h"
#include "foundation/foundation_modules.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_hooks.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_modul.h"
#include "ui/lists/lists_modules.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/ui_modul.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// Used for building the logbook and again for the check at the end that the list holds every row.
constexpr int kRows = 100000;

#pragma pack(push, 1)
// Packed, so there is no padding: Nr follows directly after the 16 + 9 bytes of Call and Datum.
// The struct goes into the Rec column byte for byte and its size is passed to the driver, so a
// changed field changes the stored record.
struct Satz {
    char Call[16];
    char Datum[9];
    Integer Nr;
    char Name[31];
    char Rest[8000];  // the rest of a QSO's record image
};
#pragma pack(pop)

// Clears the whole field first and copies at most n - 1 bytes, so the text always ends in a zero
// and longer text is cut. n must be at least 1, since n - 1 is unsigned.
void Setze(char* z, size_t n, const std::string& s) {
    std::memset(z, 0, n);
    std::memcpy(z, s.data(), std::min(n - 1, s.size()));
}

// Works in both directions: with InBuffer false the record's values go to the fields, with true
// the fields go into the record. Rest has no field and is left alone. strnlen stops at the field
// size even without a closing zero, and a number that cannot be read becomes 0.
void Zuordnen(void*& buf, TSqliteFelder& F, bool InBuffer, TSqLiteDriver&) {
    auto* r = static_cast<Satz*>(buf);
    if (!InBuffer) {
        F.SetWert(String(u"Call"), AnsiToString(std::string(r->Call, strnlen(r->Call, 16))));
        F.SetWert(String(u"Datum"), AnsiToString(std::string(r->Datum, strnlen(r->Datum, 9))));
        F.SetWert(String(u"Nr"), IntToStr(r->Nr));
        F.SetWert(String(u"Name"), AnsiToString(std::string(r->Name, strnlen(r->Name, 31))));
    } else {
        Setze(r->Call, 16, StringToAnsi(F.getWert(String(u"Call"))));
        Setze(r->Datum, 9, StringToAnsi(F.getWert(String(u"Datum"))));
        r->Nr = StrToIntDef(F.getWert(String(u"Nr")), 0);
        Setze(r->Name, 31, StringToAnsi(F.getWert(String(u"Name"))));
    }
}

// Takes the first line that starts with the key. stol skips the blanks before the number and stops
// at the unit, so "VmHWM:   1234 kB" gives 1234. Without such a line the result is -1.
long StatusKiB(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line, k = key;
    while (std::getline(in, line))
        if (line.rfind(k, 0) == 0) return std::stol(line.substr(k.size()));
    return -1;
}

class Logbuch : public TdbBase {
public:
    Logbuch() : TdbBase(eTreiberSQLite) {
        // The process number in the folder name keeps two runs at the same time from sharing a
        // logbook.
        dir_ = std::filesystem::temp_directory_path() / ("kv_datengrid_bench_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        ordner_ = Utf8ToString(dir_.string()) + u"/";
        VerzeichnisHooks().ProgrammOrdner = [this] { return ordner_; };
        SetzeEinstellungenDirs(VerzeichnisDirsIn(ordner_));
        ErzeugeSQLiteDriverListe();
        ToKeys keys;
        keys.add(30, true, u"Call,Datum");
        keys.add(10, true, u"Nr");
        TdbTreiber* shared = nullptr;
        layout_.initTreiber(eTreiberSQLite, shared, sizeof(Satz), sizeof(Satz), u"QSOBENCH", ordner_ + u"QSOBENCH", 2, nullptr,
                            false, eTreiberTabUserZuvuzev, eTreiberKonvertNo,
                            {u"Call:string", u"Datum:string[8]", u"Nr:longint:KEY", u"Name:string", u"Rec:BLOB:"}, &Zuordnen,
                            TreiberLocal, nullptr, &keys, nullptr);
        // shared starts as null, and delete does nothing on null, so this holds whether or not the
        // call has put a driver there.
        delete shared;
        TSqLiteDriver& d = *TreiberLocal->SqLiteTreiber;
        TFDConnection& c = *d.FDConnection;
        TFDQuery ins(&c);
        ins.SQL().SetText(u"INSERT INTO QSOBENCH (Call, Datum, Nr, Name, Rec) VALUES (:c, :d, :n, :m, :r)");
        Satz s{};
        // One transaction around all the inserts. Otherwise SQLite would commit each row on its
        // own, which would make building the logbook many times slower.
        c.StartTransaction();
        for (int i = 1; i <= kRows; ++i) {
            // The full number at the end makes each call sign unique: row 12345 becomes DL5A12345.
            Setze(s.Call, 16, "DL" + std::to_string(i % 10) + "A" + std::to_string(i));
            // The month runs from 01 to 12, with a leading zero below 10: row 100 has 100 % 12 = 4
            // and so gets 20240515. That is 8 characters, which with the closing zero fill the 9
            // bytes.
            Setze(s.Datum, 9, "2024" + std::string(i % 12 < 9 ? "0" : "") + std::to_string(1 + i % 12) + "15");
            s.Nr = i;
            Setze(s.Name, 31, "Name " + std::to_string(i % 977));
            std::memset(s.Rest, ' ', sizeof s.Rest);
            ins.ParamByName(u"c").SetAsString(AnsiToString(s.Call));
            ins.ParamByName(u"d").SetAsString(AnsiToString(s.Datum));
            ins.ParamByName(u"n").SetAsInteger(s.Nr);
            ins.ParamByName(u"m").SetAsString(AnsiToString(s.Name));
            ins.ParamByName(u"r").SetAsBytes(TBytes(reinterpret_cast<Byte*>(&s), reinterpret_cast<Byte*>(&s) + sizeof s));
            ins.ExecSQL();
        }
        c.Commit();
    }
    ~Logbuch() override {
        TdbTreiber* shared = nullptr;
        // The driver is closed before the driver list is freed and the folder with its files
        // removed. The error code version of remove_all keeps a failed deletion from throwing out
        // of the destructor.
        layout_.SchliesseTreiber(eTreiberSQLite, shared, false, TreiberLocal);
        FreigebeSQLiteDriverListe();
        StorageHooks() = {};
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TdbTreiber* getDB() override { return TreiberLocal && TreiberLocal->SqLiteTreiber ? TreiberLocal : nullptr; }
    void reload_(bool, bool, bool) override {}

private:
    class Layout : public ToDatBase {};
    Layout layout_;
    std::filesystem::path dir_;
    String ordner_;
};

std::unique_ptr<Logbuch> gLog;

void BM_OpenQsoListInTableLayout(benchmark::State& state) {
    // Built before the timing loop, so its cost is not in the measured time, and kept for later
    // calls of this function.
    if (!gLog) gLog = std::make_unique<Logbuch>();
    double worst = 0;
    Integer zeilen = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        auto form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(20, 20, 900, 600);
        auto* b = new TqkBrow(form.get());
        b->SetAlign(alClient);
        // Set before InitBrowser, so the columns are available as soon as the list asks for them.
        b->OnSetHeaderFooter = [b] {
            TCol2key k{};
            k[0] = 1;
            k[2] = 2;
            b->SetHeaderFooter(u"Call          ;Datum     ;Nr      ;Name                ", u"", k, {},
                               u"Call:Call;Datum:Datum;Nr:Nr;Name:Name");
        };
        if (!b->InitBrowser(7, gLog.get(), 2, nullptr, false, TKeyStr{}, TKeyStr{}, true, form.get(), true, true, true, true)) {
            state.SkipWithError("the list did not open");
            break;
        }
        b->SetAndUpdateBrowser(0, eBrowRefLetzte, true, u"");
        form->Show();
        form->Repaint();
        // Handles the messages still waiting after showing and painting, so that this work counts
        // as part of opening.
        Application->ProcessMessages();
        zeilen = b->GetFilterCount();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        // The limit applies to the slowest opening, not to the average that the library reports.
        worst = std::max(worst, s);
        benchmark::DoNotOptimize(b->GetCurrentDatRef());
        // The window is freed after s has been taken, so closing it does not count against the
        // limit of 1 s.
        form.reset();
    }
    // VmHWM is the highest value since the process started, so building the logbook counts too.
    // The value is in KiB, hence 200 * 1024 for the limit below.
    const long peak = StatusKiB("VmHWM:");
    state.counters["peak_rss_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["rows"] = static_cast<double>(zeilen);
    // A list that loaded only part of the rows would look fast, so the time counts only with the
    // full number.
    if (zeilen != kRows) state.SkipWithError("not every QSO in the list");
    if (worst >= 1.0) state.SkipWithError("the list took 1 s or more to open");
    if (peak >= 200 * 1024) state.SkipWithError("peak RSS of 200 MB or more");
}
BENCHMARK(BM_OpenQsoListInTableLayout)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

// The service objects start before the benchmarks run and stop after them; the list module gives
// the lists their data grid.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    // Returns before any service has started, so there is nothing to stop.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Application->Initialize();
    TModulLauf lauf({FoundationModule()});
    lauf.Start();
    SetupsModulStart();
    ProgrammFktModulStart();
    UiModulStart();
    LayoutModulStart();
    TModulListe listen = UiListsModule();
    for (TModul& m : listen) m.Start();
    kv::bench::LaufeBenchmarks();
    // The logbook still needs the storage drivers to close its table, so it goes before the
    // modules stop and is not left to the end of the program.
    gLog.reset();
    // The groups stop in the reverse order of their start, so a group ends before those started
    // ahead of it.
    for (TModul& m : listen) m.Ende();
    LayoutModulEnde();
    UiModulEnde();
    ProgrammFktModulEnde();
    SetupsModulEnde();
    lauf.Ende();
    return 0;
}
