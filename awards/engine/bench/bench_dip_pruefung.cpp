// The award check of a QSO being entered and the evaluation summary on a logbook of KV_BENCH_QSO
// QSOs (default 100000): one check against 5 evaluations of 20 rules each, with the quick check
// (goal: at most 50 ms) and with the full check over 5,000 QSOs in each evaluation's lists (goal:
// at most 200 ms); the summary of an evaluation of 20 rules over 10,000 list QSOs (goal: 5 s).
#include "awards/engine/dip_eingabe_check.h"
#include "awards/engine/dip_zusammenfassung.h"
#include "awards/tables/award_tables_modules.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_regel.h"
#include "entry/panes/panes_modules.h"
#include "entry/window/tests/common/le_programm.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/richedit.h"
#include "storage/table_family.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/lists/lists_modules.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

// Shared by the helpers and the benchmark functions, which use the pointer without a null check,
// so main has to fill all three before it starts the benchmarks.
TdbProject* g_logbuch = nullptr;
std::vector<Integer> g_auswertungen;
Integer g_zf = 0;

// An unset variable, text without a leading number, zero and negative values all fall back to
// `vorgabe`; "500" gives 500.
Integer Zahl(const char* name, Integer vorgabe) {
    const char* e = std::getenv(name);
    const Integer n = e ? std::atoi(e) : 0;
    return n > 0 ? n : vorgabe;
}

// Tries the positions 1 to 100 of the logbook's field list and returns the first one that maps to
// field `nr`. 0 means not found, which cannot be mistaken for a position because they start at 1.
Byte Pos(Integer nr) {
    for (Integer p = 1; p <= 100; ++p)
        if (g_logbuch->Matchliste2GlobCNr(p, false, false) == nr) return static_cast<Byte>(p);
    return 0;
}

// An own filter in the working table with 20 rules: rule B on DXCC, DOK and band in turn, each
// with a condition on the call's start, and every fifth an A rule.
Integer Filter(Integer ref) {
    TdbDipFilter f(eDipFilter, eTreiberSQLite);
    f.Clear();
    f.setName(u"Bench " + IntToStr(ref));
    f.setEig(u'E');
    // `ref` is the key that ties the parts together: each rule carries it in RefFilter, and
    // Auswertung stores it with setRefFilterOrig. Each filter therefore needs a number of its own.
    f.setRefOrig(ref);
    f.SpeicherFilter(true, false);
    static const Integer felder[3] = {3, 7, 17};
    for (Integer i = 0; i < 20; ++i) {
        TdbDipRegel r(eDipRegelEig, eTreiberSQLite);
        r.Clear();
        TRegel x{};
        x.RefFilter = ref;
        recPHListE l{};
        // Odd rules: the call begins with "D"; even ones: any call.
        l.arr[0].opNr = i % 2 ? 9 : 6;
        l.arr[0].FeldNr = Pos(2);
        l.arr[0].bedingung = i % 2 ? "D" : "";
        // True for i = 4, 9, 14 and 19, which gives 4 A rules and 16 B rules; AEinzelAnz[0] of
        // those four becomes 2, 1, 3 and 2.
        if (i % 5 == 4) {
            x.RegelTyp = 'A';
            x.AAnzahl = 100;
            x.AEinzelAnz[0] = 1 + i % 3;
            l.Kennz = 7;
        } else {
            x.RegelTyp = 'B';
            // Counts from 0, while FeldNr above takes the position from 1 as Pos returns it. The
            // field has to be in the logbook's list, since a result of 0 would become -1 here.
            x.BFeldNr = Pos(felder[i % 3]) - 1;
            x.BAnzahl = 340;
            l.Kennz = 1;
        }
        r.setRec(x);
        r.SetRegelBedRec(l);
        r.SpeicherRegel(true, false);
    }
    return ref;
}

Integer Auswertung(Integer ref, const String& name) {
    TdbProjectBase d(eProjectAuswertung, 0, eTreiberSQLite);
    d.setName(name);
    d.setRefLBProject(g_logbuch->autore());
    d.setFilterEig(u'E');
    d.setRefFilterOrig(ref);
    *d.getLLP() = *g_logbuch->getLLP();
    // The evaluation gets the logbook's own field list, because the rules hold positions that Pos
    // looked up in that list.
    TLBFeld felder[100];
    g_logbuch->getLBFelder(felder, false);
    d.setLBFelder(felder);
    d.Add();
    return d.autore();
}

// `n` logbook QSOs spread over the lists 12 to 15 (or 12 to 16) of the evaluation.
void FuelleListen(Integer ausw, Integer n, int listen) {
    // Declared before the list tables, which are built on its view, so it is destroyed after them.
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    a.FindeNr(ausw);
    static const enumLbWas arten[5] = {eLbFiVorauswahl, eLbFiAuswahl, eLbFiEingereicht, eLbFiBestaetigt, eLbFiGesperrt};
    std::unique_ptr<TdbQSO> l[5];
    for (int i = 0; i < listen; ++i) l[i] = std::make_unique<TdbQSO>(&a.QSOSicht(), arten[i], eDBFlushNein, eTreiberSQLite);
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    Integer k = 0;
    // Deals the QSOs out in turn: 5000 over 5 lists puts 1000 in each, 10000 over 4 puts 2500 in
    // each. A logbook with fewer than `n` QSOs ends the loop early and leaves the lists shorter.
    // `listen` must be 1 to 5; the unused slots stay null and are not reached, as k % listen stays
    // below it.
    for (bool ok = q.Erste(eKAll, eDBLimitAll, String()); ok && k < n; ok = q.Naechste(false, true), ++k)
        l[k % listen]->CopyFrom(&q, eDBcopyAdd, true, String(), false);
}

// Writes the flags into the stored evaluations, so they outlast the call and each benchmark sets
// them anew. Only the evaluations in g_auswertungen are touched, not g_zf.
void SetzeChecks(bool schnell, bool voll) {
    for (Integer nr : g_auswertungen) {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        if (!a.FindeNr(nr)) continue;
        a.setcheckQSOLE_schnell(schnell);
        a.setcheckQSOLE_voll(voll);
        a.Change(eDBChangeStd);
    }
}

// Exactly one of the two checks is on for a run. The QSO is only filled in memory and not added to
// the logbook, so each iteration meets the same data.
void Check(benchmark::State& state, bool voll) {
    SetzeChecks(!voll, voll);
    TdbQSO qso(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    qso.Clear();
    qso.LbSet(1, u"2024-05-01");
    qso.LbSet(2, u"DL1NEU");
    qso.LbSet(3, u"DL");
    // main writes only the values A00 to A98 into this field, so Z99 occurs nowhere in the
    // logbook.
    qso.LbSet(7, u"Z99");
    qso.LbSet(16, u"SSB");
    qso.LbSet(18, u"14.200");
    qso.LbSet(28, u"12:00");
    TRichEdit box(nullptr);
    TdbQSO* const keine[eDipListenAnz] = {};
    bool treffer = false;
    for (auto _ : state) {
        // Without clearing, the text of earlier iterations would pile up in the box; the clearing
        // is part of the measured time.
        box.Clear();
        treffer = PruefeQSOInAuswertungen(*g_logbuch, qso, keine, &box);
    }
    // A run in which nothing counted would show a meaningless time, so it is reported as an error.
    if (!treffer) state.SkipWithError("no evaluation counted the QSO");
    state.SetLabel(voll ? "Ziel 200 ms" : "Ziel 50 ms");
}

void BM_SchnellCheck(benchmark::State& state) { Check(state, false); }
void BM_VollCheck(benchmark::State& state) { Check(state, true); }

void BM_Zusammenfassung(benchmark::State& state) {
    // Switches off what the check benchmarks left stored in the five evaluations.
    SetzeChecks(false, false);
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    a.FindeNr(g_zf);
    TdbQSO* const listen[eZFListenAnz] = {};
    TRichEdit box(nullptr);
    for (auto _ : state) {
        box.Clear();
        ErstelleAuswertungZusammenfassung(a, listen, nullptr, nullptr, &box, nullptr, nullptr, nullptr, false, false, nullptr);
    }
    if (box.Lines().Count() < 20) state.SkipWithError("the summary wrote no report");
    state.SetLabel("Ziel 5 s");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    // The country file has to be set before the program starts; its path is derived from this
    // source file's location.
    SetzeCtyDatei(Utf8ToString((std::filesystem::path(__FILE__).parent_path() / "../../../data/cty/cty.csv").string()));
    kv::test::TLEProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), EntryPanesModule(), AwardsTablesModule()})) return 1;
    // Starts from the hooks already set and replaces only the error box, whose text then goes to
    // stderr.
    TMessageDialogHooks boxen = MessageDialogHooks();
    boxen.Fehler = [](const String& s) { std::fprintf(stderr, "error box: %s\n", StringToUtf8(s).c_str()); };
    SetMessageDialogHooks(boxen);
    g_logbuch = Projecte().getAktProject();
    const Integer n = Zahl("KV_BENCH_QSO", 100000);
    {
        static const char16_t* const dxcc[] = {u"DL", u"F", u"G", u"I", u"EA", u"OE", u"HB", u"ON", u"PA", u"OK"};
        static const char16_t* const freq[] = {u"1.830", u"3.520", u"7.020", u"14.020", u"21.020", u"28.020"};
        TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.LeereTabelle(false);
        // Lives until the end of this block, so it is closed before FuelleListen reads the
        // logbook.
        TCacheKlammer c(q, true, true);
        // The values follow from i alone, so every run gets the same logbook. i = 37 gives the
        // call ON137, the date 2013-02-10, CW, 3.520 and A37. Days stop at 28, which keeps the
        // date valid in every month.
        for (Integer i = 0; i < n; ++i) {
            q.Clear();
            const String p = dxcc[i % 10];
            q.LbSet(2, p + u"1" + IntToStr(i));
            q.LbSet(1, Strings().NullStr(2000 + i % 24, 4) + u"-" + Strings().NullStr(1 + i % 12, 2) + u"-" +
                           Strings().NullStr(1 + i % 28, 2));
            q.LbSet(28, u"12:00");
            q.LbSet(16, i % 2 ? u"CW" : u"SSB");
            q.LbSet(18, freq[i % 6]);
            q.LbSet(3, p);
            q.LbSet(7, u"A" + Strings().NullStr(i % 99, 2));
            q.Add(eDBChangeFast, false);
        }
    }
    for (Integer i = 0; i < 5; ++i) {
        const Integer nr = Auswertung(Filter(9000 + i), u"Bench " + IntToStr(i));
        g_auswertungen.push_back(nr);
        FuelleListen(nr, 5000, 5);
    }
    // Kept out of g_auswertungen and filled over four lists only, 2500 QSOs in each when the
    // logbook has at least 10000.
    g_zf = Auswertung(Filter(9100), u"Zusammenfassung");
    FuelleListen(g_zf, 10000, 4);
    benchmark::RegisterBenchmark("DipEingabe_Schnell_5x20", BM_SchnellCheck)->Unit(benchmark::kMillisecond)->Iterations(10);
    benchmark::RegisterBenchmark("DipEingabe_Voll_5x20_5000", BM_VollCheck)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark::RegisterBenchmark("DipZusammenfassung_20_10000", BM_Zusammenfassung)->Unit(benchmark::kMillisecond)->Iterations(1);
    // The registered functions run here, so the program and its logbook must stay open until this
    // returns.
    kv::bench::LaufeBenchmarks();
    programm.Ende();
    return 0;
}
