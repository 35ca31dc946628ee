// Program start measured from outside, a fresh process each time: from the start of the program to
// its start window and to its main window on the screen (offscreen), on a user folder made by an
// earlier start, on a new user's empty home and with a logbook of 100,000 QSOs. Figures: the start
// window shows within 0.3 s, the main window with the large logbook within 1.5 s.
// The program is the build tree's apps/korvane (KV_KORVANE names another one).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cctype>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path Programm() {
    if (const char* p = std::getenv("KV_KORVANE")) return p;
    // <build>/mainwin/window/<this program> -> <build>/apps/korvane
    return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "apps/korvane";
}

struct Ordner {
    fs::path w, home, cwd;
    std::vector<std::string> env;
    Ordner() {
        std::string muster = (fs::temp_directory_path() / "kv_bench_start_XXXXXX").string();
        w = mkdtemp(muster.data());
        home = w / "home";
        cwd = w / "cwd";
        fs::create_directories(home);
        fs::create_directories(cwd);
        fs::create_directories(w / "run");
        fs::permissions(w / "run", fs::perms::owner_all, fs::perm_options::replace);
        for (const char* v : {"PATH", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
            if (const char* e = std::getenv(v)) env.push_back(std::string(v) + "=" + e);
        env.push_back("HOME=" + home.string());
        env.push_back("XDG_RUNTIME_DIR=" + (w / "run").string());
        env.push_back("QT_QPA_PLATFORM=offscreen");
    }
    ~Ordner() {
        std::error_code ec;
        fs::remove_all(w, ec);
    }
};

bool Zeile(const fs::path& datei, const char* marke) {
    std::ifstream in(datei, std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(in)), {});
    return s.find(marke) != std::string::npos;
}

const char* const kStartfenster = "Start 3.1 Startfenster";
const char* const kHauptfenster = "Start 4 Hauptfenster";

// Fills the logbook that an earlier start made with n QSOs: the table with the most columns among
// the databases of the user folder is the QSO table of the new logbook.
bool FuelleLogbuch(Ordner& o, int n) {
    std::string bestDb, bestTab;
    int bestSpalten = 0;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(o.home, ec); it != fs::recursive_directory_iterator(); ++it) {
        if (it->path().extension() != ".db") continue;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(it->path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            std::vector<std::string> tabellen;
            if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) tabellen.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
            for (const std::string& t : tabellen) {
                if (sqlite3_prepare_v2(db, ("SELECT * FROM \"" + t + "\" LIMIT 0").c_str(), -1, &st, nullptr) == SQLITE_OK &&
                    sqlite3_column_count(st) > bestSpalten) {
                    bestSpalten = sqlite3_column_count(st);
                    bestDb = it->path().string();
                    bestTab = t;
                }
                sqlite3_finalize(st);
            }
        }
        sqlite3_close(db);
    }
    if (bestSpalten < 20) return false;
    sqlite3* db = nullptr;
    if (sqlite3_open(bestDb.c_str(), &db) != SQLITE_OK) return false;
    // Column values by declared type: calls numbered, numbers from the row, texts short.
    std::string spalten, werte;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, ("PRAGMA table_info(\"" + bestTab + "\")").c_str(), -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW) {
        if (sqlite3_column_int(st, 5) != 0) continue;  // the row number
        const std::string name = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        std::string typ = sqlite3_column_text(st, 2) ? reinterpret_cast<const char*>(sqlite3_column_text(st, 2)) : "";
        for (char& c : typ) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        std::string v = "''";
        if (name.find("CALL") != std::string::npos || name.find("Call") != std::string::npos) v = "'DL' || x";
        else if (typ.find("INT") != std::string::npos) v = "x % 50";
        else if (typ.find("REAL") != std::string::npos || typ.find("FLOA") != std::string::npos ||
                 typ.find("DOUB") != std::string::npos)
            v = "14.025";
        else if (typ.find("BLOB") != std::string::npos) v = "NULL";
        spalten += (spalten.empty() ? "\"" : ",\"") + name + "\"";
        werte += (werte.empty() ? "" : ",") + v;
    }
    sqlite3_finalize(st);
    const std::string sql = "WITH RECURSIVE c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < " +
                            std::to_string(n) + ") INSERT INTO \"" + bestTab + "\" (" + spalten + ") SELECT " + werte +
                            " FROM c";
    const bool ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    sqlite3_close(db);
    return ok;
}

// One start until the main window shows; the program is then ended (not timed). Answers the
// seconds, or a negative value when the window did not show within 30 s.
double EinStart(Ordner& o, const char* marke = kHauptfenster) {
    std::error_code ec;
    fs::remove(o.home / ".local/share/korvane/start.tmp", ec);  // the restart guard
    fs::remove(o.cwd / "kvprotokoll.txt", ec);
    std::ofstream(o.cwd / "kvprotokoll.dat").put('\n');  // the program protocol for this run
    const fs::path prog = Programm();
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addchdir_np(&fa, o.cwd.c_str());
    posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    std::vector<char*> argv{const_cast<char*>(prog.c_str()), nullptr};
    std::vector<char*> envp;
    for (auto& e : o.env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const auto t0 = std::chrono::steady_clock::now();
    const bool gestartet = posix_spawn(&pid, prog.c_str(), &fa, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&fa);
    if (!gestartet) return -1;
    double s = -1;
    while (std::chrono::steady_clock::now() - t0 < std::chrono::seconds(30)) {
        if (Zeile(o.cwd / "kvprotokoll.txt", marke)) {
            s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return -1;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return s;
}

void Laufe(benchmark::State& state, bool neuerNutzer, const char* marke = kHauptfenster, int qsos = 0) {
    auto o = std::make_unique<Ordner>();
    if (!neuerNutzer) EinStart(*o);  // the user folder of an earlier start
    if (qsos > 0 && !FuelleLogbuch(*o, qsos)) {
        state.SkipWithError("the logbook could not be filled");
        return;
    }
    for (auto _ : state) {
        if (neuerNutzer) {
            state.PauseTiming();
            o = std::make_unique<Ordner>();
            state.ResumeTiming();
        }
        const double s = EinStart(*o, marke);
        if (s < 0) {
            state.SkipWithError("the window did not show");
            break;
        }
        state.SetIterationTime(s);
    }
}

void BM_StartBisStartfenster(benchmark::State& state) { Laufe(state, false, kStartfenster); }
void BM_ErsterStartBisStartfenster(benchmark::State& state) { Laufe(state, true, kStartfenster); }
void BM_StartBisHauptfenster(benchmark::State& state) { Laufe(state, false); }
void BM_ErsterStartBisHauptfenster(benchmark::State& state) { Laufe(state, true); }
void BM_Start100000QSOsBisHauptfenster(benchmark::State& state) { Laufe(state, false, kHauptfenster, 100000); }

}  // namespace

BENCHMARK(BM_StartBisStartfenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ErsterStartBisStartfenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_StartBisHauptfenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ErsterStartBisHauptfenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_Start100000QSOsBisHauptfenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
