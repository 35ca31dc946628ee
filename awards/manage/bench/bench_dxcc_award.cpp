// The DXCC award on a logbook of KV_BENCH_QSO QSOs (default 100000) over 300 entities, six bands
// and three modes, all confirmed: "Aktualisieren" with Mixed, 5BDXCC Mixed and the 160, 80 and
// 40 m awards, taking without asking, on an empty award table (goal: at most 10 s, the progress
// pump every 20 QSOs under 10 % of it); the numbering of 10,000 rows (goal: at most 200 ms); the
// CSV export of 10,000 rows (goal: at most 500 ms).
#include "awards/manage/dxcc_award_druck.h"
#include "awards/manage/dxcc_award_fkt.h"
#include "awards/manage/dxcc_award_modul.h"
#include "awards/tables/dxcc_award_modul.h"
#include "awards/tables/dxcc_award_tabelle.h"
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/dates.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "storage/table_family.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Not owned here. main sets it from the project list after the program start, and the helpers and
// benchmarks rely on it being set.
TdbProject* g_logbuch = nullptr;
std::filesystem::path g_ordner;

// Takes a positive number from the environment. An unset variable, text such as "abc" (atoi gives
// 0), zero and negative numbers all lead to the default.
Integer Zahl(const char* name, Integer vorgabe) {
    const char* e = std::getenv(name);
    const Integer n = e ? std::atoi(e) : 0;
    return n > 0 ? n : vorgabe;
}

void LeereAward() {
    TdbDXCCAward t(eDXCCAward, g_logbuch, eTreiberSQLite);
    t.LeereTabelle(false);
}

// n award rows over the entities, bands and modes.
void FuelleAward(Integer n) {
    LeereAward();
    TdbDXCCAward t(eDXCCAward, g_logbuch, eTreiberSQLite);
    TCacheKlammer c(t, false, true);
    for (Integer i = 0; i < n; ++i) {
        t.Clear();
        // 997, 11 and 2 have no common factor, so entity, band and mode together repeat only after
        // 997 * 11 * 2 = 21,934 rows. The 10,000 rows used here are therefore all different
        // combinations.
        t.SetDXCC(u"D" + IntToStr(i % 997));
        t.SeteBand(Char(u'a' + i % 11));
        t.SeteMode(i % 2 ? eDXAWModeCW : eDXAWModePhone);
        t.SeteQSOCall(u"DL" + IntToStr(i));
        // Days stay within 1 to 28, so each day and month pair is a real date: i = 27 gives 28
        // March 2020.
        t.SeteQSODatum(Dates().DMYtoDate(1 + i % 28, 1 + i % 12, 2020));
        t.SeteLand_(u"Land " + IntToStr(i % 997));
        t.Add(eDBAddFast);
    }
}

void BM_Aktualisieren(benchmark::State& state) {
    TDXCCAwardFkt& f = DXCCAwardFkt();
    double pumpe = 0;
    // Counts the time spent in the message pump alone, and only for progress messages; other kinds
    // return at once. It writes to a local of this function, so it is removed after the loop.
    f.OnFortschrittDXCCAward = [&](enumDXCCAwardFortschritt m, const String&, const String&, bool&) {
        if (m != eDXCCAwardFProgress) return;
        const auto a = std::chrono::steady_clock::now();
        Application->ProcessMessages();
        pumpe += std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
    };
    Integer zeilen = 0;
    double gesamt = 0;
    for (auto _ : state) {
        // The award table is refilled with the clock stopped, so that the reported time covers the
        // update alone.
        state.PauseTiming();
        FuelleAward(1);  // not empty: no setup dialog
        pumpe = 0;
        state.ResumeTiming();
        const auto a = std::chrono::steady_clock::now();
        f.Aktualisieren(g_logbuch);
        // Assigned, not added up, while pumpe is reset in each pass. Both values therefore belong
        // to the last pass and can be set against each other.
        gesamt = std::chrono::duration<double>(std::chrono::steady_clock::now() - a).count();
        state.PauseTiming();
        zeilen = TdbDXCCAward(eDXCCAward, g_logbuch, eTreiberSQLite).UsedRecs();
        state.ResumeTiming();
    }
    f.OnFortschrittDXCCAward = nullptr;
    std::fprintf(stderr, "Aktualisieren: %d rows in %.2f s, pump %.3f s\n", int(zeilen), gesamt, pumpe);
    if (zeilen < 300) state.SkipWithError("the run entered too few rows");
    state.SetLabel("Ziel 10 s, Pumpe unter 10 %");
    state.counters["Zeilen"] = double(zeilen);
    // The pump's share of the run: 0.5 s of pumping in 8 s gives 6.25 %. The test avoids a
    // division by zero.
    state.counters["Pumpe_Prozent"] = gesamt > 0 ? 100.0 * pumpe / gesamt : 0;
}

void BM_Neunummerierung(benchmark::State& state) {
    FuelleAward(10000);
    // The table is filled once; later passes number rows that already have their numbers.
    for (auto _ : state) DXCCAwardFkt().Neunummerierung(g_logbuch);
    TdbDXCCAward t(eDXCCAward, g_logbuch, eTreiberSQLite);
    // With 10,000 rows numbered without gaps the last one must carry 10000, so a look at this one
    // row is enough.
    if (!t.Letzte(1, eDBLimit1) || t.Nummer() != 10000) state.SkipWithError("the rows were not numbered");
    state.SetLabel("Ziel 200 ms");
}

void BM_CSVExport(benchmark::State& state) {
    FuelleAward(10000);
    const std::filesystem::path datei = g_ordner / "dxccaward_bench.csv";
    // The save dialog gets the file; from the second run on it asks to replace it: yes.
    SetDialogResponder([&](const TDialogRequest& q) {
        // Both kinds of dialog are answered here, so the export never waits for a user. The lambda
        // refers to the local path, which is why the responder is cleared before the function
        // ends.
        TDialogAnswer a;
        a.Result = q.Kind == dkMessage ? mrYes : mrOk;
        a.Value = Utf8ToString(datei.string());
        return a;
    });
    TDxccawardDruckRec R;
    // Eleven band boxes and two modes are ticked, to match the eleven band letters and two modes
    // that FuelleAward writes.
    R.e160_checked = R.e80_checked = R.e40_checked = R.e30_checked = R.e20_checked = R.e17_checked = R.e15_checked =
        R.e12_checked = R.e10_checked = R.e6_checked = R.e2_checked = true;
    R.ePhone_checked = R.eCW_checked = true;
    R.eDruckart_itemindex = 4;
    for (auto _ : state)
        if (!DxccawardDruckFkt().Drucke(R, 1, g_logbuch)) {
            state.SkipWithError("the export wrote no file");
            // Marking the state as failed does not leave the loop body by itself, so the break is
            // needed.
            break;
        }
    SetDialogResponder(nullptr);
    // A rough lower limit of 20 bytes a row, 200,000 bytes in all, which shows up an export that
    // stopped early.
    if (std::filesystem::file_size(datei) < 10000 * 20) state.SkipWithError("the file lacks rows");
    state.SetLabel("Ziel 500 ms");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    // The country file is found from the path of this source and is set before the program starts.
    SetzeCtyDatei(Utf8ToString((std::filesystem::path(__FILE__).parent_path() / "../../../data/cty/cty.csv").string()));
    kv::test::TLEProgramm programm;
    g_ordner = kv::bench::Basis();
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), EntryPanesModule(), {DXCCAwardTabellenModul(), DXCCAwardModul()}}))
        return 1;
    TMessageDialogHooks boxen = MessageDialogHooks();
    // Returns its own check argument at once, so that a notice cannot hold up a run.
    boxen.Hinweis = [](const String&, const String&, const String&, bool, bool check) { return check; };
    SetMessageDialogHooks(boxen);
    g_logbuch = Projecte().getAktProject();
    // The entities: the first 300 main entries of the country file without a "/" in their prefix.
    std::vector<String> dxcc;
    {
        std::ifstream cty(std::filesystem::path(__FILE__).parent_path() / "../../../data/cty/cty.csv");
        // Takes the text before the first comma as the prefix. Lines with no comma, an empty
        // prefix or a leading "*" are passed over. find gives npos, the largest value, when there
        // is no "/", so the last test drops only lines whose "/" comes before the comma, such as
        // "AB/C,".
        for (std::string z; dxcc.size() < 300 && std::getline(cty, z);)
            if (const size_t k = z.find(','); k != std::string::npos && k > 0 && z[0] != '*' && z.find('/') > k)
                dxcc.push_back(Utf8ToString(z.substr(0, k)));
    }
    // An empty list would make the remainder by dxcc.size() below a division by zero.
    if (dxcc.empty()) {
        std::fprintf(stderr, "no entities in the country file\n");
        return 1;
    }
    const Integer n = Zahl("KV_BENCH_QSO", 100000);
    {
        static const char16_t* const freq[] = {u"1.830", u"3.520", u"7.020", u"14.020", u"21.020", u"28.020"};
        static const char16_t* const modi[] = {u"CW", u"SSB", u"RTTY"};
        // The block closes the logbook table and its cache bracket before the benchmarks open the
        // logbook.
        TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TCacheKlammer c(q, true, true);
        for (Integer i = 0; i < n; ++i) {
            q.Clear();
            // The call of the entity, so that the QSO keeps its prefix.
            const String& p = dxcc[size_t(i) % dxcc.size()];
            String suffix;
            // Writes i in base 26 with the lowest digit first, always four letters: 0 gives AAAA,
            // 27 gives BBAA. The suffixes repeat only after 456,976 QSOs.
            for (Integer k = i; suffix.size() < 4; k /= 26) suffix += Char(u'A' + k % 26);
            // A prefix that does not end in a digit gets a "1", so DL becomes DL1AAAA; one that
            // ends in a digit takes the suffix directly.
            q.LbSet(2, p + (p.back() >= u'0' && p.back() <= u'9' ? u"" : u"1") + suffix);
            q.LbSet(1, Strings().NullStr(2000 + i % 24, 4) + u"-" + Strings().NullStr(1 + i % 12, 2) + u"-" +
                           Strings().NullStr(1 + i % 28, 2));
            q.LbSet(28, u"12:00");
            // Each entity on every band and in every mode.
            const Integer runde = i / Integer(dxcc.size());
            q.LbSet(16, modi[(runde / 6) % 3]);
            q.LbSet(18, freq[runde % 6]);
            q.LbSet(3, p);
            // The same letter is given to setDXCCSetupQSLr below, which is what makes these QSOs
            // count as confirmed.
            q.LbSet(12, u"J");
            q.Add(eDBChangeFast, false);
        }
    }
    // Four bits here and one in the second value select the five awards of the run.
    g_logbuch->setDXCCSetupDip1(0x01 | 0x20 | 0x40 | 0x80);
    g_logbuch->setDXCCSetupDip2(0x10);
    g_logbuch->setDXCCSetupSonst(4);
    g_logbuch->setDXCCSetupQSLr(u"J");
    // The update runs just once because it works through the whole logbook; the two shorter
    // benchmarks run three times each.
    benchmark::RegisterBenchmark("DXCCAward_Aktualisieren", BM_Aktualisieren)->Unit(benchmark::kMillisecond)->Iterations(1);
    benchmark::RegisterBenchmark("DXCCAward_Neunummerierung_10000", BM_Neunummerierung)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("DXCCAward_CSV_10000", BM_CSVExport)->Unit(benchmark::kMillisecond)->Iterations(3);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
