// The export lines of a large logbook (KV_BENCH_QSO QSOs, default 100000) with 20 export columns:
// every QSO read from the logbook in date order as the export writer reads it, its line built and
// the file saved in the 8-bit code page with CR LF. Reported per run with the counter "QSOs/s" (goal 200000 QSOs/s):
// - Export_ADIF: the ADIF header, one record per QSO with "<EOR>", the file saved.
// - Export_CSV: the heading line with the first QSO, one ";"-separated line per QSO, saved.
// - Export_Lesen: for comparison, the walk over the logbook alone (each QSO read with its call).
// Run it from a release build: build/bench/exchange/export/kv_exchange_export_bench_export_zeilen.
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "exchange/export/export_datei.h"
#include "exchange/export/export_modules.h"
#include "exchange/export/log_export_zeile.h"
#include "foundation/bench/common/bench_start.h"
#include "log/list/list_modules.h"
#include "ui/lists/lists_modules.h"

#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "storage/project/project_records.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

Integer Groesse() {
    const char* e = std::getenv("KV_BENCH_QSO");
    const Integer n = e ? std::atoi(e) : 100000;
    return n > 0 ? n : 100000;
}

TdbProject* g_logbuch = nullptr;
Integer g_qsos = 0;
std::filesystem::path g_ordner;

// n QSOs over ten years with twelve countries, QSL marks, names, remarks and reports.
void Fuelle(TdbProject& logbuch, Integer n) {
    static const char16_t* const praefixe[] = {u"DL", u"G", u"F", u"I", u"EA", u"OH", u"SM", u"JA", u"W", u"VK", u"JW", u"ZS"};
    TdbQSO t(&logbuch.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    t.StartCache(true, true);
    for (Integer i = 0; i < n; ++i) {
        const Integer land = i % 12, tag = i % 3650;
        t.Clear();
        t.LbSet(2, String(praefixe[land]) + Strings().Str(i % 10, 0) + Strings().NullStr(i / 10 % 100000, 5));
        t.LbSet(1, IntToStr(2015 + tag / 365) + u"-" + Strings().NullStr(1 + tag % 365 / 31 % 12, 2) + u"-" +
                       Strings().NullStr(1 + tag % 28, 2));
        t.LbSet(44, Strings().NullStr(i / 60 % 24, 2) + u":" + Strings().NullStr(i % 60, 2) + u":00");
        t.LbSet(16, i % 3 == 0 ? u"FT8" : i % 2 ? u"CW" : u"SSB");
        t.LbSet(18, u"14.025");
        t.LbSet(3, praefixe[land]);
        t.LbSet(19, u"Jürgen");
        t.LbSet(20, u"Berlin");
        t.LbSet(6, u"JO62QM");
        t.LbSet(30, u"599");
        t.LbSet(31, u"579");
        t.LbSet(29, u"tnx; 73");
        if (i % 3 == 0) t.LbSet(12, u"J");
        t.LbSet(13, u"N");
        if (land == 0) t.LbSet(7, u"B01");
        t.Add(eDBChangeFast, false);
    }
    t.EndCache(true);
    // 20 export columns.
    TLZuvuzev ll = logbuch.getLL_();
    const Byte spalten[] = {1, 44, 2, 16, 18, 17, 3, 4, 5, 6, 7, 19, 20, 30, 31, 12, 13, 29, 21, 37};
    std::memset(ll.ExportSpaltenIndexe, 0, sizeof ll.ExportSpaltenIndexe);
    std::memset(ll.ExportSpaltenIndexe2, 0, sizeof ll.ExportSpaltenIndexe2);
    std::memcpy(ll.ExportSpaltenIndexe, spalten, sizeof spalten);
    logbuch.setLL(ll);
    logbuch.Change(eDBChangeStd, u"bench");
}

// The table reads as the export writer reads it (the record image first, any other column by row
// id when asked for), and the logbook's shared driver reads whole rows again afterwards.
struct TLeseWieDerSchreiber {
    TdbQSO& q;
    explicit TLeseWieDerSchreiber(TdbQSO& t) : q(t) {
        q.SpaltenBeiBedarf(true);
        q.NurBildLesen(true);
    }
    ~TLeseWieDerSchreiber() {
        q.NurBildLesen(false);
        q.SpaltenBeiBedarf(false);
    }
};

void Exportiere(benchmark::State& state, enumExportArt art, const char* datei) {
    TdbPrefix prefix(ePrefix);
    Integer zeilen = 0;
    for (auto _ : state) {
        TLogExportFormate f(g_logbuch);
        TStringList l;
        f.SchreibeKopfADIF(art, eExternNichts, l, 0);
        TExportZeilenOptionen o;
        o.art = art;
        o.dbPrefix = &prefix;
        o.checkstationcallsign_checked = true;
        TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TLeseWieDerSchreiber lesen(q);
        zeilen = 0;
        for (bool da = q.Erste(eKDatum, eDBLimitAll, String()); da; da = q.Naechste(0, 1)) {
            String kopf, anzeige;
            String z = f.GetExportZeile(q, o, kopf, anzeige);
            if (!kopf.empty()) l.Add(kopf);
            if (z.empty()) continue;
            if (IstADIFArt(art)) z += u"<EOR>";
            l.Add(z);
            ++zeilen;
            ++o.lfdNr;
        }
        SpeichereExportDatei(l, Utf8ToString((g_ordner / datei).string()), false);
    }
    if (zeilen != g_qsos) state.SkipWithError("not every QSO gave a line");
    state.counters["QSOs/s"] = benchmark::Counter(double(zeilen) * double(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["Bytes"] = double(std::filesystem::file_size(g_ordner / datei));
    state.SetLabel("Ziel 200000 QSOs/s");
}

// For comparison: the walk over the logbook alone, each QSO read with its call.
void BM_Lesen(benchmark::State& state) {
    Integer n = 0;
    for (auto _ : state) {
        TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TLeseWieDerSchreiber lesen(q);
        n = 0;
        for (bool da = q.Erste(eKDatum, eDBLimitAll, String()); da; da = q.Naechste(0, 1)) n += q.LbGet(2).empty() ? 0 : 1;
    }
    state.counters["QSOs/s"] = benchmark::Counter(double(n) * double(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_ADIF(benchmark::State& state) { Exportiere(state, eExportartADIF, "bench.adi"); }
void BM_CSV(benchmark::State& state) { Exportiere(state, eExportartCSV, "bench.csv"); }

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    SetzeCtyDatei(Utf8ToString((std::filesystem::path(__FILE__).parent_path() / "../../../data/cty/cty.csv").string()));
    TMessageDialogHooks boxen = MessageDialogHooks();
    boxen.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrNo); };
    boxen.Achtung = [](const String&, const String&) {};
    boxen.Fehler = [](const String&) {};
    SetMessageDialogHooks(boxen);
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), EntryPanesModule(), LogListModule(),
                                   ExchangeExportModule()}))
        return 1;
    g_logbuch = Projecte().getAktProject();
    g_ordner = programm.wurzel / "export";
    std::filesystem::create_directories(g_ordner);
    Setups().GlobCall_ = u"DL1ABC";
    Fuelle(*g_logbuch, Groesse());
    g_qsos = TdbQSO(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite).Zaehle(String(), String());
    benchmark::RegisterBenchmark("Export_Lesen", BM_Lesen)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Export_ADIF", BM_ADIF)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Export_CSV", BM_CSV)->Unit(benchmark::kMillisecond)->Iterations(3);
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
