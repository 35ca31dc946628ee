// The band-by-mode matrix over the counters of a logbook of 100,000 QSOs (KV_BENCH_QSO sets the
// size): the DXCC and the DOK overview counted from the counters (goal 200 ms each), the DXCC
// overview drawn (goal 100 ms), and the single DOK matrix and the single DXCC matrix of about 400
// entities built and drawn, creating and freeing their labels (goal 300 ms each).
#include "entry/window/tests/common/le_programm.h"
#include "foundation/message_boxes.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "statistics/db_statistik.h"
#include "statistics/stat_matrix_ctrl.h"
#include "statistics/stat_matrix_fkt.h"
#include "statistics/stat_matrix_form.h"
#include "statistics/bench/common/stat_bench_programm.h"
#include "statistics/statistics_modules.h"
#include "statistics/statistik_fenster.h"
#include "tables/prefix/prefix_object.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/widgets/qk_panel.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

// Writes and counts a generated logbook in one pass, opens the statistics window with its matrix
// form and times the counting and the drawing of the matrix separately. The benchmarks share the
// form and the one StatControlMatrixFkt object, so each calls Init first to bring that object to
// its own statistic. g_fenster owns the window; g_form belongs to the window and is a plain
// pointer.
TdbProject* g_logbuch = nullptr;
Integer g_anzahl = 100000;
std::unique_ptr<TStatistiken> g_fenster;
TStatistiken_MatrixForm* g_form = nullptr;

String Z(Integer i) { return IntToStr(i); }

// QSOs over the entities of the prefix list, the DOKs of every district and number, six bands and
// five modes, counted as the rebuild counts them.
void SchreibeLogbuch() {
    TStringList prefixe;
    // The list must not be empty, because its count is a divisor in the loop.
    Prefix().getPrefixListe(prefixe, false, true, false, false, false);
    static const char16_t* const freq[] = {u"14.025", u"7.010", u"21.074", u"3.550", u"28.400", u"144.300"};
    static const char16_t* const mode[] = {u"CW", u"SSB", u"FT8", u"RTTY", u"FM"};
    static const char16_t* const qsl[] = {u"L", u"E", u"", u"J", u"N"};
    // 25 letters, without J. With the numbers 01 to 99 they give the 2,475 DOKs that the loop
    // below counts with.
    static const char16_t distrikte[] = u"ABCDEFGHIKLMNOPQRSTUVWXYZ";
    TdbQSO q(&g_logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    q.LeereTabelle(false);
    TdbStatistik st(eStatistikKV, g_logbuch, eDBFlushNein, eTreiberSQLite);
    st.LeereTabelle(false);
    // Both tables are emptied before either cache is opened, and both caches stay open over the
    // whole loop.
    st.StartCache(false, true);
    TCacheKlammer cache(q, false, true);
    for (Integer i = 0; i < g_anzahl; ++i) {
        q.Clear();
        // Even numbers become German QSOs with a DOK, odd ones go through the prefix list; both
        // halves advance by i / 2.
        const bool dl = i % 2 == 0;
        const String& e = prefixe[(i / 2) % prefixe.Count()];
        q.LbSet(2, u"DL" + Z(1 + i % 9) + u"A" + Z(i));
        // The entity is the part of the entry before the first semicolon; without a semicolon find
        // gives npos and the whole entry is taken.
        q.LbSet(3, dl ? String(u"DL") : e.substr(0, e.find(u';')));
        // Each DOK and entity comes back on other bands and modes.
        const Integer n = (i / 2) % 2475, k = i / 2 / 2475, e2 = (i / 2) % prefixe.Count(), k2 = i / 2 / prefixe.Count();
        // The letter changes fastest, the number every 25 DOKs: i = 200 gives n = 100, so letter A
        // and number 5, "A05".
        if (dl) q.LbSet(7, String(1, distrikte[n % 25]) + (n / 25 + 1 < 10 ? u"0" : u"") + Z(n / 25 + 1));
        q.LbSet(1, u"20" + Z(10 + i % 14) + u"-0" + Z(1 + i % 9) + u"-1" + Z(i % 9));
        q.LbSet(28, u"12:00");
        // k and k2 count the finished rounds through the DOKs and the entities. A DOK alternates
        // between two modes from round to round, while an entity moves on through all five.
        q.LbSet(16, mode[dl ? (k % 2 + n) % 5 : (k2 + e2) % 5]);
        // A DOK changes between two bands every second round, so it fills four cells: n = 0 gets
        // CW and SSB on 14.025 in rounds 0 and 1, then both on 7.010 in rounds 2 and 3. An entity
        // moves to the next of the six bands every third round.
        q.LbSet(18, freq[dl ? (k / 2 % 2 + n) % 6 : (k2 / 3 + e2) % 6]);
        q.LbSet(12, qsl[(i / 3) % 5]);
        q.Add(eDBChangeFast, false);
        // Counts the QSO while the record still holds it; the next Clear empties the fields.
        st.AddStatistik2(&q);
    }
    // Ends the counter cache before the query below reads the table.
    st.EndCache(true);
    TFDQuery z(st.getDB()->SqLiteTreiber->FDConnection);
    z.SQL().SetText(u"SELECT COUNT(*) FROM " + ToDatStatistik::TabellenName(g_logbuch->autore()));
    z.Open();
    std::fprintf(stderr, "%s counter rows\n", StringToUtf8(z.Fields(0).AsString()).c_str());
}

void Init(enumStatTyp typ) {
    bool neu = false;
    // Must be set before InitWerte, so that the shared object starts afresh and does not keep what
    // an earlier benchmark left in it.
    StatControlMatrixFkt().ForceReset = true;
    StatControlMatrixFkt().InitWerte(String(), g_logbuch, StatSet(typ), String(), false, neu, false);
}

void BM_UebersichtDXCC(benchmark::State& state) {
    Init(stDXCC);
    for (auto _ : state) StatControlMatrixFkt().UebersichtDB();
}

void BM_UebersichtDOK(benchmark::State& state) {
    Init(stDOK);
    for (auto _ : state) StatControlMatrixFkt().UebersichtDB();
}

void BM_ZeichneDXCC(benchmark::State& state) {
    Init(stDXCC);
    // The drawing shows what this call has counted; it runs once, outside the timed loop.
    StatControlMatrixFkt().UebersichtDB();
    TqkPanel* p = g_form->panelmatrixuebersichtoben;
    // Each round first frees the labels of the last one, and that is part of the time. They are
    // deleted from the end: a component takes itself off its owner's list, so the count falls
    // until the loop stops.
    for (auto _ : state) {
        while (p->ComponentCount() > 0) delete p->Components(p->ComponentCount() - 1);
        g_form->statcontrolMatrix->GUI_ZeichneUebersichtDXCC();
    }
}

void BM_EinzelDOK(benchmark::State& state) {
    Init(stDOK);
    // 'e' is 101, so the argument is (101 - 97) * 6 + 6 = 30. The DXCC benchmark passes the same
    // value, so the two differ in the statistic set by Init.
    for (auto _ : state) g_form->statcontrolMatrix->DoEinzelMatrix((u'e' - 97) * 6 + 6);
}

void BM_EinzelDXCC(benchmark::State& state) {
    Init(stDXCC);
    for (auto _ : state) g_form->statcontrolMatrix->DoEinzelMatrix((u'e' - 97) * 6 + 6);
    state.counters["Entitaeten"] = double(StatControlMatrixFkt().tsmatrix->Count());
}

}  // namespace

int main(int argc, char** argv) {
    // Set before the start, so that the prefix list is there when SchreibeLogbuch asks for it. The
    // path comes from __FILE__, so the source tree must still lie where it was compiled.
    SetzeCtyDatei(Utf8ToString((std::filesystem::path(__FILE__).parent_path() / "../../data/cty/cty.csv").string()));
    kvbench::TStatBenchProgramm start;
    if (!start.Starte(argc, argv, g_anzahl, 1000)) return 1;
    g_logbuch = Projecte().getAktProject();
    SchreibeLogbuch();
    std::fprintf(stderr, "%d QSOs written\n", int(g_anzahl));
    g_fenster.reset(TStatistiken::InitDirekt(Application, g_logbuch, StatSet(stDXCC), false));
    g_form = new TStatistiken_MatrixForm(g_fenster.get());
    g_form->SetBounds(0, 0, 1200, 900);
    // Going by way of the second page makes the step to the first a real page change, even if the
    // first was active already.
    g_form->PageControl1->SetActivePage(g_form->TabSheet2);
    g_form->PageControl1->SetActivePage(g_form->TabSheet1);
    benchmark::RegisterBenchmark("StatMatrix/UebersichtDB_DXCC", BM_UebersichtDXCC)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatMatrix/UebersichtDB_DOK", BM_UebersichtDOK)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatMatrix/ZeichneUebersichtDXCC", BM_ZeichneDXCC)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatMatrix/EinzelMatrixDOK", BM_EinzelDOK)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("StatMatrix/EinzelMatrixDXCC", BM_EinzelDXCC)->Unit(benchmark::kMillisecond);
    kvbench::TStatBenchProgramm::Laufe();
    // Called while the window and its matrix form still exist; the reset after it then frees both.
    g_fenster->PreFormDestroy();
    g_fenster.reset();
    return 0;
}
