/*
 * Starts a child process from an argument vector, collects its standard output through a pipe
 * under a deadline and reports its exit code. FuehreAus resolves the name with FindeProgramm
 * first, so an unknown program costs neither a pipe nor a process. NetzVerbunden stands apart and
 * matches the kernel's route tables against the interface list.
 */
#include "platform/sys/prozess_lauf.h"

#include "platform/rtl/textconv.h"

#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

extern char** environ;

String FindeProgramm(const String& name) {
    const std::string n = StringToUtf8(name);
    if (n.empty()) return String();
    // A folder can carry the execute bit too, so the regular-file test is needed beside access().
    auto ausfuehrbar = [](const std::string& p) {
        struct stat st {};
        return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
    };
    if (n.find('/') != std::string::npos) return ausfuehrbar(n) ? name : String();
    const char* pfad = std::getenv("PATH");
    std::stringstream ss(pfad ? pfad : "/usr/bin:/bin");
    std::string teil;
    while (std::getline(ss, teil, ':')) {
        // An empty PATH entry stands for the current folder by Unix custom; here it is passed
        // over.
        if (teil.empty()) continue;
        const std::string p = teil + "/" + n;
        if (ausfuehrbar(p)) return Utf8ToString(p);
    }
    return String();
}

int FuehreAus(const String& program, const std::vector<String>& args, String* ausgabe, int ms) {
    const String pfad = FindeProgramm(program);
    if (pfad.empty()) return -1;
    std::vector<std::string> a{StringToUtf8(pfad)};
    for (const String& s : args) a.push_back(StringToUtf8(s));
    // argv only points into the strings of a, so a must not change from here until the spawn.
    std::vector<char*> argv;
    for (std::string& s : a) argv.push_back(s.data());
    argv.push_back(nullptr);
    int rohr[2];
    // O_CLOEXEC keeps the pipe's own descriptors out of the started program; the copy that dup2
    // puts on descriptor 1 stays open there.
    if (::pipe2(rohr, O_CLOEXEC) != 0) return -1;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, rohr[1], 1);
    posix_spawn_file_actions_addopen(&fa, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int e = ::posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    // The parent must also give up its write end, otherwise read() would never report the end of
    // the output.
    posix_spawn_file_actions_destroy(&fa);
    ::close(rohr[1]);
    if (e != 0) {
        ::close(rohr[0]);
        return -1;
    }
    std::string aus;
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    bool zeitUm = false;
    for (;;) {
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now());
        if (rest.count() <= 0) {
            zeitUm = true;
            break;
        }
        pollfd p{rohr[0], POLLIN, 0};
        // A timeout or an interrupted poll goes back to the clock test above, which alone decides
        // that time is up.
        if (::poll(&p, 1, int(rest.count())) <= 0) continue;
        char buf[4096];
        const ssize_t n = ::read(rohr[0], buf, sizeof buf);
        if (n <= 0) break;
        // Output beyond the limit is still read but dropped, so that a talkative program does not
        // block on a full pipe. The last block may overshoot 65536 bytes, hence the cut below.
        if (aus.size() < 65536) aus.append(buf, size_t(n));
    }
    ::close(rohr[0]);
    if (zeitUm) ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    if (ausgabe) *ausgabe = Utf8ToString(aus.substr(0, 65536));
    if (zeitUm || !WIFEXITED(status)) return -1;
    return WEXITSTATUS(status);
}

bool NetzVerbunden() {
    // Interfaces that carry a route (IPv4 and IPv6 tables of the kernel).
    std::set<std::string> mitRoute;
    for (const char* datei : {"/proc/net/route", "/proc/net/ipv6_route"}) {
        std::ifstream f(datei);
        std::string zeile;
        while (std::getline(f, zeile)) {
            std::istringstream z(zeile);
            std::string erstes, wort, letztes;
            z >> erstes;
            letztes = erstes;
            while (z >> wort) letztes = wort;
            // route: the interface first; ipv6_route: the interface last.
            mitRoute.insert(std::string(datei).find("ipv6") != std::string::npos ? letztes : erstes);
        }
    }
    ifaddrs* liste = nullptr;
    if (::getifaddrs(&liste) != 0) return false;
    bool ja = false;
    // The search stops at the first interface that is up, running, not loopback and named in a
    // route table.
    for (ifaddrs* i = liste; i && !ja; i = i->ifa_next)
        if (i->ifa_name && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK))
            ja = mitRoute.count(i->ifa_name) > 0;
    ::freeifaddrs(liste);
    return ja;
}
