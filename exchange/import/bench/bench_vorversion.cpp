// The takeover of an earlier installation against plain file copies on the same disk, timed in
// one run each:
// - a generation-6 installation whose database files total KV_BENCH_MB megabytes (default 1024)
//   taken over by the folder walk, goal at least 0.8 times the rate of plain copies of the same
//   files (`verhaeltnis`); the safety copy of the current databases is timed apart (`sicherung_s`);
// - the walk over 10,000 small files of a generation-5 installation (award data files), which
//   decides and copies each one, goal at least 0.8 times the rate of plain copies (`verhaeltnis`);
//   the fastest of five rounds of each side. The takeover's copies keep their source's
//   modification time; `verhaeltnis_mit_zeit` compares with plain copies that do the same.
// The current folders point into a scratch folder, so the program's own databases stay as they are.
#include "core/settings/setups.h"
#include "exchange/import/import_modules.h"
#include "exchange/import/vorversion.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "storage/sqlite/sqlite_connections.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

fs::path g_ordner;

double Sek(Uhr::duration d) { return std::chrono::duration<double>(d).count(); }

void Schreibe(const fs::path& p, size_t groesse) {
    fs::create_directories(p.parent_path());
    std::ofstream o(p, std::ios::binary | std::ios::trunc);
    std::vector<char> block(1 << 20);
    for (size_t i = 0; i < block.size(); ++i) block[i] = static_cast<char>(i * 131 + 7);
    while (groesse > 0) {
        const size_t n = std::min(groesse, block.size());
        o.write(block.data(), static_cast<std::streamsize>(n));
        groesse -= n;
    }
}

// Every current folder into the scratch folder.
// Both sides write into fresh folders: deleting thousands of files just before slows the next
// creates on ext4 and would weigh on whichever side comes second.
void ZielOrdner(const fs::path& ziel) {
    ToSetupDirs& d = *Setups().getDirs();
    int i = 0;
    for (String* f : {&d.DirDaten, &d.DirEinstellungen, &d.DirZuvuzev, &d.DirStatistik, &d.DirContest, &d.DirDiplom,
                      &d.DirTemp, &d.DirUpdate, &d.DirImport}) {
        const fs::path p = ziel / ("ordner" + std::to_string(++i));
        fs::create_directories(p);
        *f = Utf8ToString(p.string()) + u"/";
    }
}

// With mitZeit each copy gets its source's modification time, as the takeover's copies do.
double PlainCopies(const fs::path& quelle, const fs::path& ziel, bool mitZeit = false) {
    fs::create_directories(ziel);
    const auto start = Uhr::now();
    for (const auto& e : fs::recursive_directory_iterator(quelle))
        if (e.is_regular_file()) {
            const fs::path z = ziel / e.path().filename();
            fs::copy_file(e.path(), z, fs::copy_options::overwrite_existing);
            if (mitZeit) fs::last_write_time(z, fs::last_write_time(e.path()));
        }
    return Sek(Uhr::now() - start);
}

void BM_Generation6(benchmark::State& state) {
    size_t mb = 1024;
    if (const char* n = std::getenv("KV_BENCH_MB")) mb = static_cast<size_t>(std::atoi(n));
    const fs::path alt = g_ordner / "gen6";
    const char* namen[] = {"USERDATEN.DB", "USERDIPLOM.DB", "USERSTATISTIK.DB", "USERCONTEST.DB", "DIPLOM.DB", "UPDATE.DB",
                           "USERCALLS.DB", "USERDIPLOM2.DB"};
    const size_t je = mb * (1 << 20) / std::size(namen);
    for (const char* n : namen) Schreibe(alt / n, je);
    const ToSetupDirs vorher = *Setups().getDirs();
    for (auto _ : state) {
        String sicherung, fehler;
        const auto s0 = Uhr::now();
        SichereAktuelleDatenbanken(sicherung, fehler);
        const double sicherungS = Sek(Uhr::now() - s0);
        const double plain = PlainCopies(alt, g_ordner / "plain6");
        ZielOrdner(g_ordner / "ziel6");
        TVorversionLauf l;
        l.Art = 17;
        l.Ablage = Utf8ToString((g_ordner / "ziel6").string()) + u"/";
        l.Arbeitsordner = u"/nirgends/";
        const auto start = Uhr::now();
        KopiereOrdner(l, Utf8ToString(alt.string()) + u"/", Setups().getDirs()->DirDaten, false);
        const double walk = Sek(Uhr::now() - start);
        *Setups().getDirs() = vorher;
        if (l.Kopiert != static_cast<Integer>(std::size(namen))) {
            state.SkipWithError("files not copied");
            return;
        }
        state.counters["uebernahme_s"] = walk;
        state.counters["kopie_s"] = plain;
        state.counters["sicherung_s"] = sicherungS;
        state.counters["verhaeltnis"] = plain / walk;
        fs::remove_all(fs::path(StringToUtf8(sicherung)));
    }
    state.SetLabel("Ziel verhaeltnis >= 0.8");
}

void BM_KleineDateien(benchmark::State& state) {
    const fs::path alt = g_ordner / "gen5";
    // Award files of generation 3, each of which the walk renames to a name of its own (D3… to D7…):
    // digits without 3, 4 and 5 behind the generation, so that no two land on the same target.
    static const char ziffern[] = "012689";
    static const char art[] = "ABEGV";
    for (int i = 0; i < 10000; ++i) {
        std::string name = "D3";
        for (int k = 0, r = i % 1296; k < 4; ++k, r /= 6) name += ziffern[r % 6];
        name += i / 1296 % 2 ? 'Y' : 'X';
        name += art[i / 2592];
        Schreibe(alt / "Diplom" / (name + ".DAT"), 300);
    }
    const ToSetupDirs vorher = *Setups().getDirs();
    // Five rounds, the three sides taking turns in going first, each into folders of its own; the
    // fastest round of each side counts, so that a burst of load on the shared machine weighs on
    // no side alone.
    auto gehe = [&](const std::string& n) {
        ZielOrdner(g_ordner / ("ziel5_" + n));
        TVorversionLauf l;
        l.Art = 13;
        l.Ziffer = VorversionZiffer(13);
        l.Ablage = Utf8ToString((g_ordner / ("ziel5_" + n)).string()) + u"/";
        l.Arbeitsordner = u"/nirgends/";
        const auto start = Uhr::now();
        KopiereOrdner(l, Utf8ToString((alt / "Diplom").string()) + u"/", Setups().getDirs()->DirDiplom, false);
        const double s = Sek(Uhr::now() - start);
        *Setups().getDirs() = vorher;
        return l.Kopiert == 10000 ? s : -1.0;
    };
    for (auto _ : state) {
        double walk = 1e30, plain = 1e30, plainZeit = 1e30;
        for (int runde = 0; runde < 5; ++runde) {
            const std::string n = std::to_string(runde);
            for (int k = 0; k < 3; ++k) {
                const int seite = (runde + k) % 3;
                if (seite == 0) {
                    const double w = gehe(n);
                    if (w < 0) {
                        state.SkipWithError("files not copied");
                        return;
                    }
                    walk = std::min(walk, w);
                } else if (seite == 1) {
                    plain = std::min(plain, PlainCopies(alt, g_ordner / ("plain5_" + n)));
                } else {
                    plainZeit = std::min(plainZeit, PlainCopies(alt, g_ordner / ("plainzeit5_" + n), true));
                }
            }
        }
        state.counters["uebernahme_s"] = walk;
        state.counters["kopie_s"] = plain;
        state.counters["kopie_mit_zeit_s"] = plainZeit;
        state.counters["verhaeltnis"] = plain / walk;
        state.counters["verhaeltnis_mit_zeit"] = plainZeit / walk;
    }
    state.SetLabel("Ziel verhaeltnis >= 0.8");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {ExchangeImportModule()}, "kv_vorversion_bench_")) return 1;
    SetDialogResponder([](const TDialogRequest& q) {
        std::fprintf(stderr, "box: %s %s\n", StringToUtf8(q.Caption).c_str(), StringToUtf8(q.Text).c_str());
        TDialogAnswer a;
        a.Result = mrOk;
        return a;
    });
    g_ordner = fs::temp_directory_path() / ("kv_vorversion_bench_" + std::to_string(::getpid()));
    fs::create_directories(g_ordner);
    benchmark::RegisterBenchmark("Uebernahme_Generation6_gegen_Kopie", BM_Generation6)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("Uebernahme_10000_Dateien_gegen_Kopie", BM_KleineDateien)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    kv::bench::LaufeBenchmarks();
    std::error_code ec;
    fs::remove_all(g_ordner, ec);
    programm.Ende();
    return 0;
}
