// The award catalogue: the working catalogue rebuilt from 5,000 supplied awards and an own awards
// file of 200 awards (goal: at most 1 s), and the import of a "DIPLOME.DBF" of 5,000 records with
// a memo each in "DIPLOME.DBT", with its progress reported, followed by the rebuild the user sees
// after it (goal: at most 5 s).
#include "awards/manage/award_manage_modules.h"
#include "awards/manage/dip_katalog_fkt.h"
#include "awards/manage/tests/common/dip_listen_probe.h"
#include "awards/tables/award_tables_modules.h"
#include "core/core_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/foundation_modules.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "storage/record_text.h"
#include "storage/tests/common/tabellen_ordner.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Takes the place of the award lists service while the benchmarks run; main puts it under the
// role.
awtest::TDipListenProbe g_listen;

// The file name is appended directly to the folder setting, so the setting has to end with a path
// separator.
fs::path Pfad(const char16_t* name) { return fs::path(StringToUtf8(EinstellungenDir(u"DirDiplom") + name)); }

// Replaces the supplied awards with n rows numbered 1 to n. The table is emptied before the cache
// bracket opens, and the bracket spans all the additions.
void FuelleGeliefert(Integer n) {
    TdbDipDiplom d(eDipDiplomBrantek, eTreiberSQLite);
    d.LeereTabelle(false);
    TCacheKlammer c(d, false, true);
    for (Integer i = 1; i <= n; ++i) {
        d.Clear();
        TDiplom r{};
        r.DipNr = i;
        kv::detail::Setze(r.Name, u"Diplom " + IntToStr(i));
        kv::detail::Setze(r.DAusgeber, u"Verband");
        kv::detail::Setze(r.Kurztext, u"Kurztext des Diploms " + IntToStr(i));
        d.SetRec(r);
        d.Add(eDBAddStd);
    }
}

// 200 own awards: 100 overlay supplied ones, 100 have numbers of their own.
void SchreibeEigene() {
    // Binary mode keeps the written line ends as they are; text mode on Windows would turn each
    // "\r\n" into "\r\r\n".
    std::ofstream f(Pfad(u"KVDIPEIG.DAT"), std::ios::binary);
    for (Integer i = 0; i < 200; ++i) {
        TDiplom d{};
        // The first hundred give 1, 51, 101 up to 4951 and so hit supplied numbers; the rest run
        // from 10100 to 10199, above the 5,000 supplied ones.
        d.DipNr = i < 100 ? 1 + i * 50 : 10000 + i;
        kv::detail::Setze(d.Name, u"Eigenes Diplom " + IntToStr(i));
        kv::detail::Setze(d.Kurztext, u"eigener Kurztext; mit Semikolon");
        f << DipEigeneZeile(d) << "\r\n";
    }
}

// The dBase table (header 802 bytes, 318-byte records) and its memo file, one memo per record.
void SchreibeDatenbank(Integer n) {
    std::string h(802, '\0');
    h[0] = 3;
    // The record count goes in with its lowest byte first: 5000 is 0x1388, so bytes 4 to 7 become
    // 0x88, 0x13, 0, 0. The header and record lengths below are split the same way into two bytes.
    for (int i = 0; i < 4; ++i) h[4 + i] = static_cast<char>(n >> (8 * i));
    h[8] = static_cast<char>(802 & 0xff);
    h[9] = static_cast<char>(802 >> 8);
    h[10] = static_cast<char>(kDBFSatz & 0xff);
    h[11] = static_cast<char>(kDBFSatz >> 8);
    // The first 512 bytes are the memo file's own header block. Memo i therefore starts at i *
    // 512, and i is the block number its record has to carry.
    std::string memo(512, ' ');
    for (Integer i = 1; i <= n; ++i) {
        // A record starts as blanks, and position 0 stays blank because the first field begins at
        // 1. In dBase a blank there marks a record that is not deleted.
        std::string r(kDBFSatz, ' ');
        // Replaces as many characters as v has, so the record keeps its length. A value longer
        // than its field would run into the next one.
        auto setze = [&r](std::size_t pos, const std::string& v) { r.replace(pos, v.size(), v); };
        setze(1, "Diplom aus der Datenbank " + std::to_string(i));
        setze(61, "20200131");
        setze(206, "kurz " + std::to_string(i));
        setze(275, std::to_string(i));
        setze(285, std::to_string(i));
        h += r;
        // The two 0x1a bytes end the memo text. The padding to 512 bytes keeps the next memo on a
        // block boundary.
        std::string b = "Ausschreibung " + std::to_string(i) + "\r\nzweite Zeile\x1a\x1a";
        b.resize(512, ' ');
        memo += b;
    }
    // Both streams are temporaries that close at the end of their statement, so the files are
    // complete on disk before the import opens them.
    std::ofstream(Pfad(u"DIPLOME.DBF"), std::ios::binary) << h;
    std::ofstream(Pfad(u"DIPLOME.DBT"), std::ios::binary) << memo;
}

void BM_Neuaufbau(benchmark::State& state) {
    // Only the rebuild is timed; the row count for the counter is read after the loop.
    for (auto _ : state) DipDiplomFkt().DiplomeEinlesen(false);
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    state.counters["Diplome"] = static_cast<double>(d.UsedRecs());
    state.SetLabel("Ziel 1 s");
}

void BM_Import(benchmark::State& state) {
    Integer berichte = 0;
    // The handler holds a reference to the local counter, so it has to be taken off again before
    // this function returns.
    DipDiplomFkt().OnFortschritt = [&berichte](Integer, Integer, Integer, bool&) { ++berichte; };
    for (auto _ : state) DipDiplomFkt().DiplomeEinlesen(true);
    DipDiplomFkt().OnFortschritt = nullptr;
    TdbDipDiplom d(eDipDiplomBrantek, eTreiberSQLite);
    if (d.UsedRecs() != 5000) state.SkipWithError("the import did not take every record");
    // The counter covers all passes, so it is divided down to the reports of one import.
    state.counters["Fortschritt"] = static_cast<double>(berichte) / static_cast<double>(state.iterations());
    state.SetLabel("Ziel 5 s");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    TModulListe module;
    for (TModul& m : CoreModule())
        if (m.Name != "core.program") module.push_back(std::move(m));
    for (TModulListe t : {AwardsTablesModule(), AwardsManageModule()})
        for (TModul& m : t) {
            // The dependencies are cut to the core facade because the modules named in the
            // original list are not all loaded here. Without the data steps the module run neither
            // reads nor saves the catalogue by itself, and the benchmarks alone decide when it is
            // read.
            m.Braucht = {"core.facade"};
            m.DatenOffen = nullptr;
            m.DatenZu = nullptr;
            module.push_back(std::move(m));
        }
    TModulLauf lauf({FoundationModule(), std::move(module)});
    lauf.Start();
    {
        // This block ends before lauf.Ende, so the folder and the replaced role are gone while the
        // modules are still up.
        TTabellenOrdner ordner("kvawkatbench");
        ordner.Unterordner({"DirDiplom", "DirTemp"});
        TRolleEinsatz<IDipListen> einsatz(DipListenRolle(), g_listen);
        // The import's question is answered yes, its notice taken.
        const TMessageDialogHooks alt = MessageDialogHooks();
        // The changes go into a copy, so that the saved hooks can be put back unchanged after the
        // runs.
        TMessageDialogHooks h = alt;
        h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(6); };
        h.Hinweis = [](const String&, const String&, const String&, bool, bool) { return true; };
        SetMessageDialogHooks(h);
        // The rebuild needs the supplied table and the own file, the import needs the DBF and DBT
        // pair, so all of them are written before a benchmark runs.
        FuelleGeliefert(5000);
        SchreibeEigene();
        SchreibeDatenbank(5000);
        benchmark::RegisterBenchmark("Diplomkatalog/Neuaufbau_5000_und_200_eigene", BM_Neuaufbau)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("Diplomkatalog/Import_DBF_5000_mit_Memos", BM_Import)->Unit(benchmark::kMillisecond)->Iterations(3);
        kv::bench::LaufeBenchmarks();
        SetMessageDialogHooks(alt);
        ordner.Schliesse();
    }
    lauf.Ende();
    return 0;
}
