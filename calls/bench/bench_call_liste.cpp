// The call list of KV_BENCH_CALLS entries (default 100,000), a tenth of them with a note, on the
// program's real tables:
// - a page of 50 rows in the long layout with the marker column (note and picture look-ups),
//   goal 20 ms;
// - the extended search over the whole list with the similar search on, goal 3 s;
// - the QSO list of one call across 20 logbooks of together KV_BENCH_QSO QSOs (default 200,000),
//   goal 200 ms.
#include "calls/call_eing_fkt.h"
#include "calls/call_liste.h"
#include "calls/call_suche.h"
#include "calls/calls_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "mainwin/window/tests/common/haupt_programm.h"
#include "online/web/web_modules.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "storage/table_family.h"
#include "tables/calls/call_table.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/lists_modules.h"
#include "ui/reftables/daten_liste.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// An unset, non-numeric, zero or negative variable yields the default, so the fill routines never
// get an empty or negative size.
Integer Zahl(const char* name, Integer vorgabe) {
    const char* v = std::getenv(name);
    return v && std::atoi(v) > 0 ? std::atoi(v) : vorgabe;
}

// Indexed with i % 14 in the call list and the logbooks; the divisor must follow the number of
// entries here, just as i % 8 follows kOrte.
const char16_t* const kNamen[] = {u"Hans",  u"Otto",   u"Karl",    u"Fritz", u"Peter", u"Uwe",     u"Jürgen",
                                  u"Klaus", u"Werner", u"Dieter",  u"Horst", u"Bernd", u"Wolfgang", u"Manfred"};
const char16_t* const kOrte[] = {u"Berlin", u"Bonn", u"Ulm", u"Köln", u"Essen", u"Kiel", u"Jena", u"Trier"};

// Builds a call from the index alone, so the list and its notes agree without a lookup. Prefix and
// digit come from i % 8 and i % 10, the three letters are i / 80 in base 26 with the lowest place
// first, and the rest is appended as a number. Call(0) is DL0AAA0, Call(81) is DK1BAA0.
String Call(Integer i) {
    static const char16_t* const praefix[] = {u"DL", u"DK", u"DJ", u"DF", u"DO", u"DB", u"DC", u"DD"};
    String s = String(praefix[i % 8]) + IntToStr(i % 10);
    for (Integer n = i / 80, k = 0; k < 3; ++k, n /= 26) s += static_cast<Char>(u'A' + n % 26);
    return s + IntToStr(i / (80 * 26 * 26 * 26));
}

// Empties and refills both tables, so a run does not build on the entries of an earlier one. The
// inner block ends the bracket on the list before the one on the notes opens.
void FuelleCallListe(Integer anzahl) {
    TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
    c.LeereTabelle(false);
    TdbCall n(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    n.LeereTabelle(false);
    {
        TCacheKlammer cache(c, false, true);
        for (Integer i = 0; i < anzahl; ++i) {
            // Remark and mail are set on some of the entries only, so each record has to start
            // from a cleared one.
            c.Clear();
            c.SetCall(Call(i));
            c.SetName(kNamen[i % 14]);
            c.SetQTH(kOrte[i % 8]);
            c.SetLoc(u"JO" + IntToStr(30 + i % 60));
            c.SetDOK(u"G" + IntToStr(i % 50));
            if (i % 7 == 0) c.SetCallBem(u"trifft sich Sonntags");
            if (i % 5 == 0) c.SetEMailwww(u"op" + IntToStr(i) + u"@example.org www.example.org");
            c.Add(eDBAddStd);
        }
    }
    TCacheKlammer cache(n, false, true);
    // The step of 10 takes the same indexes as the list loop, so each note belongs to a call that
    // is in the list.
    for (Integer i = 0; i < anzahl; i += 10) {
        n.Clear();
        n.SetCall(Call(i));
        n.SetNotiz(u"Notiz zum Call");
        n.Add(eDBAddStd);
    }
}

// 20 logbooks; a share of the QSOs with DL1AB and its portable calls.
std::vector<std::unique_ptr<TdbProject>> g_logbuecher;
// Spreads the QSOs evenly over the current project and up to 19 added ones. The added projects are
// kept in g_logbuecher, because the search needs them during the run and main deletes them at the
// end.
void FuelleLogbuecher(Integer qsos) {
    TdbProject* erstes = Projecte().getAktProject();
    std::vector<TdbProject*> alle{erstes};
    for (int k = 1; k < 20; ++k) {
        auto p = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        p->Clear();
        // The new logbook takes over the settings of the current one; the record number is reset
        // and the name replaced, so that Add stores a record of its own.
        p->neuRecProject() = erstes->neuRecProject();
        p->neuRecProject().autore = 0;
        p->setName(u"Log " + IntToStr(k));
        // A project that cannot be added is dropped here, and its share goes to the others because
        // the divisor below is the number really made.
        if (!p->Add(u"bench")) continue;
        // The plain pointer stays valid after the move on the next line, since only the ownership
        // changes and not the object's address.
        alle.push_back(p.get());
        g_logbuecher.push_back(std::move(p));
    }
    // 200,000 QSOs over 20 logbooks give 10,000 each; a remainder of the division is not written.
    const Integer je = qsos / static_cast<Integer>(alle.size());
    for (TdbProject* p : alle) {
        TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TCacheKlammer cache(q, false, true);
        for (Integer i = 0; i < je; ++i) {
            q.Clear();
            // Every 500th QSO is a hit, alternating between DL1AB and DL1AB/P. With 10,000 QSOs
            // that is 20 per logbook, 10 of each form. Call() puts three letters behind the digit
            // and so never produces DL1AB by itself.
            q.LbSet(2, i % 500 == 0 ? String(i % 1000 == 0 ? u"DL1AB" : u"DL1AB/P") : Call(i));
            q.LbSet(1, u"2024-05-1" + IntToStr(i % 9));
            q.LbSet(28, u"12:00");
            q.LbSet(16, u"CW");
            q.LbSet(17, u"20m");
            q.LbSet(19, kNamen[i % 14]);
            q.Add(eDBChangeFast, false);
        }
    }
}

// The call list reduced to what the page benchmark needs: its own table, the real list form and
// the real row builder.
class TBenchListe : public TDatenListeCtrl {
public:
    TBenchListe() {
        browdbfeld = new TdbCall(eCallCB, eTreiberSQLite, eDBFlushNein);
        Init(nullptr, false, u"liCBb", nullptr, false);
        Caption = u"Call-Liste";
    }
    void InitBrowCtrl() override {
        BrowCtrl = std::make_unique<TDatenCallCBBrowCtrl>(DatenListeForm->Brow, false, browdbfeld, DatenListeForm, ebrLayoutLang);
    }
    // The cast relies on InitBrowCtrl having put a TDatenCallCBBrowCtrl into BrowCtrl; it must not
    // be called before that.
    TDatenCallCBBrowCtrl& Ctrl() { return *static_cast<TDatenCallCBBrowCtrl*>(BrowCtrl.get()); }
};

// Times only the building of the rows. The form, the layout and the record numbers are prepared
// before the loop, so reading through the index does not count.
void BM_Seite(benchmark::State& state) {
    TBenchListe liste;
    liste.ErstelleForm(nullptr, false);
    TqkBrow& b = *liste.DatenListeForm->Brow;
    b.ChangebrLayout(ebrLayoutLang, 0, b.BrowID, false);
    std::vector<Integer> refs;
    TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
    // A page in the middle of the list.
    Integer i = 0;
    // The first 5000 entries are passed over and the next 50 collected. A list of 5000 or fewer
    // leaves refs empty, which shows as zeilen = 0.
    for (bool ok = c.Erste(1, eDBLimitAll, String()); ok && refs.size() < 50; ok = c.Naechste(true, true))
        if (++i > 5000) refs.push_back(c.getWorkRefNr());
    // The summed row length uses the results, so the compiler cannot drop the work as unneeded.
    std::size_t laenge = 0;
    for (auto _ : state) {
        for (Integer r : refs) {
            RowRec rr;
            rr.Ref = r;
            liste.Ctrl().DoBrowBuildRow(rr);
            laenge += rr.Row.size();
        }
    }
    benchmark::DoNotOptimize(laenge);
    state.counters["zeilen"] = static_cast<double>(refs.size());
    state.SetLabel("Ziel 20 ms");
    liste.DestroyForm();
}

void BM_Suche(benchmark::State& state) {
    TdbCall db(eCallCB, eTreiberSQLite, eDBFlushNein);
    TDatenSucheCallCtrl s(nullptr, &db);
    Integer treffer = 0;
    for (auto _ : state) {
        TDatenSucheRec r;
        s.InitDatenRec(r);
        // One letter short of the stored Wolfgang, so that the similar search has something to
        // find.
        r.ename_text = u"wolfgan";
        r.efuzzy_checked = true;
        s.DoSuche(r);
        // A search without a result list counts as no hits; the counter shows the last pass.
        treffer = r.ergebnisliste ? r.ergebnisliste->Count() : 0;
    }
    state.counters["treffer"] = treffer;
    state.SetLabel("Ziel 3 s");
}

void BM_QSOListe(benchmark::State& state) {
    Integer zeilen = 0;
    for (auto _ : state) {
        // A fresh list for each pass, so that rows of earlier passes cannot add up in the count.
        TStringList l;
        DatenCallCBEingFkt().FuelleLogListe(u"DL1AB", l);
        zeilen = l.Count();
    }
    state.counters["zeilen"] = zeilen;
    // The current project is not in g_logbuecher, hence the one more.
    state.counters["logbuecher"] = static_cast<double>(g_logbuecher.size() + 1);
    state.SetLabel("Ziel 200 ms");
}

}  // namespace

int main(int argc, char** argv) {
    if (!kv::bench::StarteBenchmarks(argc, argv)) return 1;
    kv::test::THauptProgramm programm;
    if (!kv::bench::StarteProgramm(programm, {UiListsModule(), OnlineWebModule(), CallsModule()}, "kv_calls_bench3_"))
        return 1;
    FuelleCallListe(Zahl("KV_BENCH_CALLS", 100000));
    FuelleLogbuecher(Zahl("KV_BENCH_QSO", 200000));
    benchmark::RegisterBenchmark("Call_Liste_Seite_50_Lang", BM_Seite)->Unit(benchmark::kMillisecond);
    // The pass count is fixed at three, as a single search over the whole list may take seconds.
    benchmark::RegisterBenchmark("Call_Suche_Aehnlich", BM_Suche)->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark("Call_QSO_Liste_20_Logbuecher", BM_QSOListe)->Unit(benchmark::kMillisecond);
    kv::bench::LaufeBenchmarks();
    // Removes the added logbooks while the program is still up: first the QSOs, then the project.
    // The vector is cleared only after the loop, because q works on the view inside p. The current
    // project is not in the vector and is left alone.
    programm.VorSchliessen = [] {
        for (auto& p : g_logbuecher) {
            TdbQSO q(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            q.LeereTabelle(false);
            p->Loesche();
        }
        g_logbuecher.clear();
    };
    programm.Ende();
    return 0;
}
