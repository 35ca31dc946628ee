// The data list over a logbook of KV_BENCH_QSO QSOs (default 500,000) with the layout of a new
// logbook: the first page of a freshly built query (count, open, the panels of the first page
// painted) in the row-id order and in the call-sign order, and Page Down with its panels painted;
// beside them the raw statements of the same first page (the count and the first rows of the same
// order, every column read) for comparison. Goals: first page at most 300 ms, Page Down at most
// 30 ms. KV_BENCH_DB names a database folder to keep between runs.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "core/core_modules.h"
#include "foundation/bench/common/bench_start.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/folder_list.h"
#include "foundation/foundation_modules.h"
#include "storage/storage_modules.h"
#include "tables/prefix/prefix_modules.h"
#include "tables/ref/ref_modules.h"
#include "ui/layout/layout_modules.h"
#include "ui/menus/menus_modules.h"
#include "ui/widgets/widgets_modules.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "storage/db_treiber.h"
#include "storage/project/project_tables.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_hooks.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/lists/lists_modules.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// atoi gives 0 for a text without a leading number, so such a value, a zero and a negative size
// all fall back to 500,000.
Integer Groesse() {
    const char* e = std::getenv("KV_BENCH_QSO");
    const Integer n = e ? std::atoi(e) : 500000;
    return n > 0 ? n : 500000;
}

// Runs a statement whose rows nobody reads and turns a failure into an exception that names the
// SQL. SQLite allocates the message itself, so it is copied into m before sqlite3_free and the
// throw.
void Exec(sqlite3* db, const std::string& sql) {
    char* f = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &f) != SQLITE_OK) {
        std::string m = f ? f : "";
        sqlite3_free(f);
        throw std::runtime_error(m + ": " + sql);
    }
}

// A logbook as the program makes one, its QSO table filled, and a list on a shown form.
struct TUmgebung {
    // The steps build on one another: the folders come before the driver and project lists, these
    // before the logbook, and the logbook before the QSO table and the list that shows it.
    TUmgebung() {
        const char* behalten = std::getenv("KV_BENCH_DB");
        // The process id in the folder name keeps two runs at the same time from filling the same
        // database.
        dir = behalten ? std::filesystem::path(behalten) : std::filesystem::temp_directory_path() / ("kv_dbliste_bench_" + std::to_string(::getpid()));
        eigen = !behalten;
        std::filesystem::create_directories(dir);
        ordner = Utf8ToString(dir.string()) + u"/";
        VerzeichnisHooks().ProgrammOrdner = [this] { return ordner; };
        SetzeEinstellungenDirs(VerzeichnisDirsIn(ordner));
        FreigebeSQLiteDriverListe();
        ErzeugeSQLiteDriverListe();
        ErzeugeDatProject();
        ErzeugeProjecte();
        InitDatQSO();
        logbuch = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        // A kept folder already has its logbook here, so NeuesLogAnlegen runs just for an empty
        // one.
        if (logbuch->UsedRecs() == 0 && !NeuesLogAnlegen(*logbuch)) throw std::runtime_error("no new logbook");
        qso = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        Fuelle();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(20, 20, 900, 700);
        // The form is the owner of the list, so liste is a plain pointer that ends with
        // form.reset(); d points to the list's own controller and ends with it.
        liste = new TqkBrow(form.get());
        liste->SetAlign(alClient);
        liste->brLayout = ebrLayoutListe1;
        liste->OnSetHeaderFooter = [this] {
            liste->SetHeaderFooter(u"Call;Datum;Name", u"", TCol2key{}, TbrFormat{}, u"Call:CALL;Datum:QSO_DATE;Name:NAME");
        };
        liste->InitBrowser(7, qso.get(), 1, nullptr, false, TKeyStr{}, TKeyStr{}, true, form.get(), true, true, true, true);
        d = dynamic_cast<TqkBrowDBListe*>(liste->BrowDBListeCtrl.get());
        // A list controller's painting: three text columns a row.
        d->Grid->OnPaintPanel = [this](TDBCtrlGrid*, Integer i) {
            Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
            TColor mc = 0;
            TGridDrawState st = 0;
            TRect r{};
            // Either preparation step can decline the panel; it then gets no text.
            if (!d->VorbereitungPaintPanel(false, i, aref, mc, st, r, t1, t2, tm)) return;
            if (!d->PaintPanelVorTextout(aref, st, mc, r, -1, i)) return;
            Integer left = d->GetTextLinks(4, 50);
            d->DoText(d->GetFeldWert(u"CALL"), left, 30, 150, true, false, true, 0, false, false);
            d->DoText(d->GetFeldWert(u"QSO_DATE"), left, 20, 100, false, false, true, 0, false, false);
            d->DoText(d->GetFeldWert(u"NAME"), left, 100, 1000, false, false, true, 0, false, false);
        };
        form->Show();
        // Works off the messages that showing the form has queued, so that they do not fall into
        // the first timed iteration.
        Application->ProcessMessages();
    }
    // Takes things down against the order of building: the list reads from qso, and qso was made
    // on a view of logbuch, so the form goes first and the logbook after the table.
    ~TUmgebung() {
        form.reset();
        qso.reset();
        DoneDatQSO();
        logbuch.reset();
        FreigebeProjecte();
        FreigebeDatProject();
        FreigebeSQLiteDriverListe();
        StorageHooks() = {};
        // A folder named by KV_BENCH_DB stays for the next run; the temporary one is removed after
        // the logbook has let go of its files.
        if (eigen) std::filesystem::remove_all(dir);
    }
    // 1,000 QSOs through the table, then copies of them (calls varied) up to the size.
    void Fuelle() {
        const Integer n = Groesse();
        // A kept database that already holds n QSOs is used as it is, which saves the filling on
        // later runs.
        if (qso->UsedRecs() >= n) return;
        TSqLiteDriver& t = *qso->getDB()->SqLiteTreiber;
        qso->StartCache(true, true);
        // The remainders give valid, spread values: i = 61 gives day 1 + 61 % 28 = 6, month 1 +
        // (61 / 28) % 12 = 3, hour 1 and minute 1. Days end at 28, so every month can hold them.
        for (Integer i = 0; i < 1000; ++i) {
            qso->Clear();
            qso->LbSet(2, u"DL" + IntToStr(i % 10) + oStrings->NullStr(i, 5));
            qso->LbSet(1, oStrings->NullStr(1 + i % 28, 2) + u"." + oStrings->NullStr(1 + (i / 28) % 12, 2) + u".2020");
            qso->LbSet(44, oStrings->NullStr((i / 60) % 24, 2) + u":" + oStrings->NullStr(i % 60, 2));
            qso->LbSet(16, i % 2 ? u"CW" : u"SSB");
            qso->LbSet(18, u"14.025");
            qso->LbSet(19, u"Name" + IntToStr(i));
            qso->LbSet(3, u"DL");
            qso->Add(eDBChangeFast, false);
        }
        // The cache is closed before the raw statements below read the same table over the same
        // connection.
        qso->EndCache(true);
        sqlite3* db = t.FDConnection->Handle();
        const std::string tab = StringToUtf8(t.TabelleName);
        std::string spalten;
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, ("PRAGMA table_info(" + tab + ")").c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const std::string c = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
            // Column 1 of table_info is the column's name. hrowID is left out, so that a copy does
            // not try to take over the row id of its source.
            if (c != "hrowID") spalten += (spalten.empty() ? "" : ",") + c;
        }
        sqlite3_finalize(st);
        std::string auswahl = spalten;
        auto ersetze = [&](const std::string& c, const std::string& durch) {
            // The commas on both sides make whole names match, so CALL is not found inside a
            // longer name. In "QSO_DATE,CALL" the hit is at 9 in the text with the leading comma,
            // which is just where CALL starts in auswahl.
            const size_t p = ("," + auswahl + ",").find("," + c + ",");
            if (p != std::string::npos) auswahl.replace(p, c.size(), durch);
        };
        // Appends a number taken from the source row, so that copies differ in their call: a
        // source with hrowID 100 adds 100 % 97 = 3.
        ersetze("CALL", "CALL || (hrowID % 97)");
        // One transaction around the copying spares a commit for each INSERT.
        Exec(db, "BEGIN");
        // The table doubles in each pass until the rest is smaller: for 500,000 it goes 1,000,
        // 2,000 and so on to 256,000 after eight passes, and the ninth adds the missing 244,000.
        for (Integer zahl = 1000; zahl < n;) {
            const Integer mehr = std::min(zahl, n - zahl);
            Exec(db, "INSERT INTO " + tab + " (" + spalten + ") SELECT " + auswahl + " FROM " + tab + " ORDER BY hrowID LIMIT " +
                         std::to_string(mehr));
            zahl += mehr;
        }
        Exec(db, "COMMIT");
        // Gives SQLite's planner statistics of the filled table before anything is measured.
        Exec(db, "ANALYZE");
    }
    std::filesystem::path dir;
    bool eigen = true;
    String ordner;
    std::unique_ptr<TdbProject> logbuch;
    std::unique_ptr<TdbQSO> qso;
    std::unique_ptr<TqkForm> form;
    TqkBrow* liste = nullptr;
    TqkBrowDBListe* d = nullptr;
};

TUmgebung* gU = nullptr;
// Builds the environment at the first call and shares it among the benchmarks. They call it ahead
// of their timing loop, so the filling is not measured.
TUmgebung& U() {
    if (!gU) gU = new TUmgebung();
    return *gU;
}

void BM_ErsteSeite(benchmark::State& state) {
    TUmgebung& u = U();
    u.liste->SetKeyNr(static_cast<Word>(state.range(0)), false);
    for (auto _ : state) {
        u.d->InitDataSource(false);  // forgets the open query: the next one is built anew
        u.liste->Wechsle_Sortierung(true);
        // Repaint paints at once instead of waiting for a message, so the painting falls inside
        // the measured time.
        u.d->Grid->Repaint();
    }
    state.counters["QSOs"] = u.liste->FilterCount();
    state.counters["Panels"] = static_cast<double>(u.d->arrZellen.size());
}
BENCHMARK(BM_ErsteSeite)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_SeiteRunter(benchmark::State& state) {
    TUmgebung& u = U();
    u.liste->SetKeyNr(static_cast<Word>(state.range(0)), false);
    u.liste->Wechsle_Sortierung(true);
    TDataSet* ds = u.d->GetDataSet();
    for (auto _ : state) {
        u.d->PageDown();
        u.d->Grid->Repaint();
        // Starts again from the first page after row 20,000, so that a long run does not reach the
        // end of the default logbook, where Page Down would have nothing to move. The way back is
        // not timed.
        if (ds->RecNo() > 20000) {
            state.PauseTiming();
            u.d->FirstPage();
            state.ResumeTiming();
        }
    }
    state.counters["RecNo"] = ds->RecNo();
}
BENCHMARK(BM_SeiteRunter)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

// The same first page straight from SQLite: the count and the first 25 rows of the order, every
// column read.
void BM_RohErsteSeite(benchmark::State& state) {
    TUmgebung& u = U();
    TSqLiteDriver& t = *u.qso->getDB()->SqLiteTreiber;
    sqlite3* db = t.FDConnection->Handle();
    const std::string tab = StringToUtf8(t.TabelleName);
    // The arguments 1 and 5 are the key numbers the list benchmarks use; here they pick the
    // matching ORDER BY.
    const std::string order = state.range(0) == 1 ? "hrowID" : "CALL,QSO_DATE,TIME_ON";
    for (auto _ : state) {
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(db, ("select count(*) from " + tab).c_str(), -1, &st, nullptr);
        sqlite3_step(st);
        // Without DoNotOptimize the compiler could drop a value that nothing uses.
        benchmark::DoNotOptimize(sqlite3_column_int(st, 0));
        sqlite3_finalize(st);
        sqlite3_prepare_v2(db, ("select * from " + tab + " ORDER BY " + order + " LIMIT 25").c_str(), -1, &st, nullptr);
        while (sqlite3_step(st) == SQLITE_ROW)
            for (int c = 0; c < sqlite3_column_count(st); ++c) benchmark::DoNotOptimize(sqlite3_column_blob(st, c));
        sqlite3_finalize(st);
    }
}
BENCHMARK(BM_RohErsteSeite)->Arg(1)->Arg(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    // Takes the benchmark's own options out of argv; what is left over ends the program before a
    // module is started.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    Application->Initialize();
    TModulLauf lauf({FoundationModule(), StorageModule(), CoreModule(), TablesRefModule(), TablesPrefixModule(), UiWidgetsModule(),
                     UiLayoutModule(), UiMenusModule(), UiListsModule()});
    lauf.Start();
    kv::bench::LaufeBenchmarks();
    // The environment needs the running modules for its teardown, so it goes before lauf.Ende().
    // If no benchmark has built it, gU is null and the delete does nothing.
    delete gU;
    gU = nullptr;
    lauf.Ende();
    return 0;
}
