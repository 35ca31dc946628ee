// Program start measured from outside, a fresh process each time: from the start of the program to
// its main window on the screen (offscreen), on a user folder made by an earlier start and on a
// new user's empty home. Figure: at most 0.3 s until the first window shows.
// The program is the build tree's apps/korvane (KV_KORVANE names another one).
#include <benchmark/benchmark.h>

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

bool Zeile(const fs::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    const std::string s((std::istreambuf_iterator<char>(in)), {});
    return s.find("Start 4 Hauptfenster") != std::string::npos;
}

// One start until the main window shows; the program is then ended (not timed). Answers the
// seconds, or a negative value when the window did not show within 30 s.
double EinStart(Ordner& o) {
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
        if (Zeile(o.cwd / "kvprotokoll.txt")) {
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

void Laufe(benchmark::State& state, bool neuerNutzer) {
    auto o = std::make_unique<Ordner>();
    if (!neuerNutzer) EinStart(*o);  // the user folder of an earlier start
    for (auto _ : state) {
        if (neuerNutzer) {
            state.PauseTiming();
            o = std::make_unique<Ordner>();
            state.ResumeTiming();
        }
        const double s = EinStart(*o);
        if (s < 0) {
            state.SkipWithError("the main window did not show");
            break;
        }
        state.SetIterationTime(s);
    }
}

void BM_StartBisHauptfenster(benchmark::State& state) { Laufe(state, false); }
void BM_ErsterStartBisHauptfenster(benchmark::State& state) { Laufe(state, true); }

}  // namespace

BENCHMARK(BM_StartBisHauptfenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ErsterStartBisHauptfenster)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
