#include "platform/sys/shell.h"

#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <thread>

extern char** environ;

namespace {

std::mutex openProgramLock;
std::string openProgramOverride;

bool isExecutableFile(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
}

// A program name as a path: names with "/" stay, others are looked up in PATH.
std::string findProgram(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return name;
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t i = 0;
    while (i <= dirs.size()) {
        std::size_t j = dirs.find(':', i);
        if (j == std::string::npos) j = dirs.size();
        std::string dir = dirs.substr(i, j - i);
        if (!dir.empty()) {
            std::string cand = dir + "/" + name;
            if (isExecutableFile(cand)) return cand;
        }
        i = j + 1;
    }
    return {};
}

std::string openProgram() {
    {
        std::lock_guard<std::mutex> g(openProgramLock);
        if (!openProgramOverride.empty()) return openProgramOverride;
    }
    const char* env = std::getenv("KORVANE_XDG_OPEN");
    if (env && *env) return env;
    return "xdg-open";
}

void setError(String* error, const String& text) {
    if (error) *error = text;
}

String errnoText(int err) { return Utf8ToString(std::strerror(err)); }

// The argument vector of execve over the texts (which must outlive it).
std::vector<char*> argvVon(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// A pipe closed on exec, then fork: the parent gets the child's id, closes fds[1] and reads from
// fds[0]; the child (id 0, its signal mask cleared) writes an exec failure into fds[1]; -1 with
// err when no child was made.
pid_t forkMitMeldeRohr(int fds[2], int& err) {
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        err = errno;
        return -1;
    }
    const pid_t pid = ::fork();
    if (pid < 0) {
        err = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        return -1;
    }
    if (pid == 0) {
        ::close(fds[0]);
        sigset_t none;
        sigemptyset(&none);
        ::sigprocmask(SIG_SETMASK, &none, nullptr);
    }
    return pid;
}

// In the child: tells the parent the failure e and ends.
[[noreturn]] void meldeUndEnde(int fd, int e) {
    ssize_t w = ::write(fd, &e, sizeof e);
    (void)w;
    ::_exit(127);
}

// In the parent: whether the child reported a failed exec (then childErr holds it); closes fd.
bool execGescheitert(int fd, int& childErr) {
    ssize_t n;
    do n = ::read(fd, &childErr, sizeof childErr); while (n < 0 && errno == EINTR);
    ::close(fd);
    return n == static_cast<ssize_t>(sizeof childErr);
}

// In the parent after the fork of a child that stays ours: the child's id, or -1 with err when its
// exec failed (the failed child is reaped here).
pid_t kindNachExec(pid_t pid, int fds[2], int& err) {
    ::close(fds[1]);
    int childErr = 0;
    if (execGescheitert(fds[0], childErr)) {
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
        err = childErr;
        return -1;
    }
    return pid;
}

// fork, new session, fork again and exec: the started program is no child of ours. A pipe closed
// on exec tells whether the exec worked.
bool spawnDetached(const std::string& path, const std::vector<std::string>& args, const std::string& dir, int& err) {
    std::vector<char*> argv = argvVon(args);
    int fds[2];
    const pid_t pid = forkMitMeldeRohr(fds, err);
    if (pid < 0) return false;
    if (pid == 0) {
        ::setsid();
        pid_t grandchild = ::fork();
        if (grandchild == 0) {
            int e = 0;
            if (!dir.empty() && ::chdir(dir.c_str()) != 0) {
                e = errno;
            } else {
                ::execve(path.c_str(), argv.data(), environ);
                e = errno;
            }
            meldeUndEnde(fds[1], e);
        }
        if (grandchild < 0) {
            int e = errno;
            ssize_t w = ::write(fds[1], &e, sizeof e);
            (void)w;
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    int childErr = 0;
    if (execGescheitert(fds[0], childErr)) {
        err = childErr;
        return false;
    }
    return true;
}

// fork, new session and exec: the started program stays our child, so that its end can be seen.
// A pipe closed on exec tells whether the exec worked; a failed one is reaped at once.
pid_t spawnChild(const std::string& path, const std::vector<std::string>& args, const std::string& dir, int& err) {
    std::vector<char*> argv = argvVon(args);
    int fds[2];
    const pid_t pid = forkMitMeldeRohr(fds, err);
    if (pid < 0) return -1;
    if (pid == 0) {
        ::setsid();
        int e = 0;
        if (!dir.empty() && ::chdir(dir.c_str()) != 0) {
            e = errno;
        } else {
            ::execve(path.c_str(), argv.data(), environ);
            e = errno;
        }
        meldeUndEnde(fds[1], e);
    }
    return kindNachExec(pid, fds, err);
}

// The watcher: our child, in a session of its own, forks and execs the program and ends with the
// program's exit status when the program ends within `fristSek` seconds; otherwise its alarm ends
// it (SIGALRM) and the program goes on as a child of init. A pipe closed on exec tells whether
// the exec worked; a failed one ends the watcher at once, and it is reaped here.
pid_t spawnWatched(const std::string& path, const std::vector<std::string>& args, unsigned fristSek, int& err) {
    std::vector<char*> argv = argvVon(args);
    int fds[2];
    const pid_t pid = forkMitMeldeRohr(fds, err);
    if (pid < 0) return -1;
    if (pid == 0) {
        struct sigaction dfl {};
        dfl.sa_handler = SIG_DFL;
        ::sigaction(SIGALRM, &dfl, nullptr);
        ::setsid();
        pid_t program = ::fork();
        if (program == 0) {
            ::execve(path.c_str(), argv.data(), environ);
            int e = errno;
            meldeUndEnde(fds[1], e);
        }
        if (program < 0) {
            int e = errno;
            meldeUndEnde(fds[1], e);
        }
        ::close(fds[1]);
        ::alarm(fristSek);
        int status = 0;
        while (::waitpid(program, &status, 0) < 0 && errno == EINTR) {}
        if (WIFEXITED(status)) ::_exit(WEXITSTATUS(status));
        ::_exit(128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0));
    }
    return kindNachExec(pid, fds, err);
}

std::atomic<int> laufendeWachen{0};

// What the watcher's end says of the opener: empty when it worked or still runs.
String oeffnerGrund(int status) {
    if (WIFSIGNALED(status)) return WTERMSIG(status) == SIGALRM ? String() : u"Der Öffner wurde beendet.";
    if (!WIFEXITED(status)) return {};
    switch (WEXITSTATUS(status)) {
    case 0: return {};
    case 1: return u"Der Öffner wurde falsch aufgerufen (Status 1).";
    case 2: return u"Die Datei wurde nicht gefunden (Status 2).";
    case 3: return u"Kein Programm dafür gefunden (Status 3).";
    case 4: return u"Das Öffnen ist fehlgeschlagen (Status 4).";
    default:
        if (WEXITSTATUS(status) > 128) return u"Der Öffner wurde beendet.";
        return u"Der Öffner endete mit Status " + IntToStr(Integer(WEXITSTATUS(status))) + u".";
    }
}

NativeInt shellError(int err) {
    switch (err) {
    case ENOENT: return SE_ERR_FNF;
    case ENOTDIR: return SE_ERR_PNF;
    case EACCES:
    case EPERM: return SE_ERR_ACCESSDENIED;
    case ENOMEM: return SE_ERR_OOM;
    default: return SE_ERR_NOASSOC;
    }
}

bool isUrl(const String& s) {
    std::size_t colon = s.find(u':');
    if (colon == String::npos || colon < 2) return false;  // "C:" is no scheme
    for (std::size_t i = 0; i < colon; ++i) {
        Char c = s[i];
        if (!(IsAsciiLetter(c) || IsDigit(c) || c == u'+' || c == u'-' || c == u'.')) return false;
    }
    return true;
}

bool startProgram(const std::string& path, const std::vector<String>& args, const String& directory, int& err) {
    std::vector<std::string> argv{path};
    for (const String& a : args) argv.push_back(StringToUtf8(a));
    return spawnDetached(path, argv, StringToUtf8(directory), err);
}

// The opener as found in PATH and its arguments for the target; false (ENOENT) when there is none.
bool openerCall(const String& target, std::string& prog, std::vector<std::string>& argv, int& err) {
    prog = findProgram(openProgram());
    if (prog.empty()) {
        err = ENOENT;
        return false;
    }
    std::string t = StringToUtf8(target);
    // A name beginning with "-" would be taken for an option.
    if (!t.empty() && t[0] == '-') t = "./" + t;
    argv = {prog, t};
    return true;
}

bool openWith(const String& target, int& err) {
    std::string prog;
    std::vector<std::string> argv;
    return openerCall(target, prog, argv, err) && spawnDetached(prog, argv, {}, err);
}

}  // namespace

namespace kv::sys {

void SetShellOpenProgram(const std::string& program) {
    std::lock_guard<std::mutex> g(openProgramLock);
    openProgramOverride = program;
}

std::vector<String> SplitCommandLine(const String& params) {
    std::vector<String> out;
    std::size_t i = 0, n = params.size();
    while (true) {
        while (i < n && (params[i] == u' ' || params[i] == u'\t')) ++i;
        if (i >= n) break;
        String arg;
        bool quoted = false;
        while (i < n) {
            Char c = params[i];
            if (c == u'\\') {
                std::size_t k = i;
                while (k < n && params[k] == u'\\') ++k;
                std::size_t count = k - i;
                if (k < n && params[k] == u'"') {
                    arg.append(count / 2, u'\\');
                    if (count % 2) {
                        arg += u'"';
                        i = k + 1;
                    } else {
                        i = k;  // the quote is handled below
                    }
                } else {
                    arg.append(count, u'\\');
                    i = k;
                }
                continue;
            }
            if (c == u'"') {
                if (quoted && i + 1 < n && params[i + 1] == u'"') {
                    arg += u'"';
                    i += 2;
                    continue;
                }
                quoted = !quoted;
                ++i;
                continue;
            }
            if (!quoted && (c == u' ' || c == u'\t')) break;
            arg += c;
            ++i;
        }
        out.push_back(std::move(arg));
    }
    return out;
}

bool StarteProgramm(const String& program, const std::vector<String>& args, const String& directory, String* error) {
    std::string path = findProgram(StringToUtf8(program));
    if (path.empty() || !isExecutableFile(path)) {
        setError(error, u"Programm nicht gefunden: " + program);
        return false;
    }
    int err = 0;
    if (!startProgram(path, args, directory, err)) {
        setError(error, u"Programm konnte nicht gestartet werden: " + program + u" (" + errnoText(err) + u")");
        return false;
    }
    return true;
}

TProzessWache::~TProzessWache() {
    // A program still running when its watch goes is left alone; it is reaped if it has ended.
    if (pid_ > 0) ::waitpid(pid_, nullptr, WNOHANG);
}

TProzessWache& TProzessWache::operator=(TProzessWache&& o) noexcept {
    if (this != &o) {
        if (pid_ > 0) ::waitpid(pid_, nullptr, WNOHANG);
        pid_ = o.pid_;
        o.pid_ = 0;
    }
    return *this;
}

bool TProzessWache::Laeuft() {
    if (pid_ <= 0) return false;
    int status = 0;
    pid_t r;
    do r = ::waitpid(pid_, &status, WNOHANG); while (r < 0 && errno == EINTR);
    if (r == 0) return true;
    pid_ = 0;  // ended (and reaped), or no child of ours any more
    return false;
}

bool StarteProgrammBeobachtet(const String& program, const std::vector<String>& args, const String& directory,
                              TProzessWache& wache, String* error) {
    wache = TProzessWache();
    std::string path = findProgram(StringToUtf8(program));
    if (path.empty() || !isExecutableFile(path)) {
        setError(error, u"Programm nicht gefunden: " + program);
        return false;
    }
    std::vector<std::string> argv{path};
    for (const String& a : args) argv.push_back(StringToUtf8(a));
    int err = 0;
    const pid_t pid = spawnChild(path, argv, StringToUtf8(directory), err);
    if (pid <= 0) {
        setError(error, u"Programm konnte nicht gestartet werden: " + program + u" (" + errnoText(err) + u")");
        return false;
    }
    wache.pid_ = pid;
    return true;
}

bool OeffneMitProgramm(const String& fileOrUrl, String* error) {
    if (fileOrUrl.empty()) {
        setError(error, u"Keine Datei angegeben.");
        return false;
    }
    int err = 0;
    if (!openWith(fileOrUrl, err)) {
        setError(error, u"Datei konnte nicht geöffnet werden: " + fileOrUrl + u" (" + errnoText(err) + u")");
        return false;
    }
    return true;
}

bool OeffneMitProgrammBeobachtet(const String& fileOrUrl, std::function<void(const String& grund)> misslungen,
                                 String* error) {
    if (fileOrUrl.empty()) {
        setError(error, u"Keine Datei angegeben.");
        return false;
    }
    int err = 0;
    std::string prog;
    std::vector<std::string> argv;
    pid_t pid = -1;
    if (openerCall(fileOrUrl, prog, argv, err)) pid = spawnWatched(prog, argv, kOeffnerFristSek, err);
    if (pid <= 0) {
        setError(error, u"Datei konnte nicht geöffnet werden: " + fileOrUrl + u" (" + errnoText(err) + u")");
        return false;
    }
    ++laufendeWachen;
    // The watcher ends at the latest when its alarm comes, so the thread waits that long at most.
    std::thread([pid, misslungen = std::move(misslungen)]() mutable {
        int status = 0;
        pid_t r;
        do r = ::waitpid(pid, &status, 0); while (r < 0 && errno == EINTR);
        const String grund = r == pid ? oeffnerGrund(status) : String();
        if (!grund.empty() && misslungen) QueueOnMainThread([misslungen, grund] { misslungen(grund); });
        --laufendeWachen;
    }).detach();
    return true;
}

int LaufendeOeffnerWachen() { return laufendeWachen.load(); }

}  // namespace kv::sys

NativeInt ShellExecute(NativeUInt /*wnd*/, const String& Operation, const String& File, const String& Parameters,
                       const String& Directory, Integer /*ShowCmd*/) {
    if (File.empty()) return SE_ERR_FNF;
    String op = LowerCase(Operation);
    if (!(op.empty() || op == u"open" || op == u"runas" || op == u"edit" || op == u"explore")) return SE_ERR_NOASSOC;
    int err = 0;
    if (isUrl(File)) return openWith(File, err) ? 42 : shellError(err);
    std::string file = StringToUtf8(File);
    struct stat st {};
    bool exists = ::stat(file.c_str(), &st) == 0;
    if (op != u"explore") {
        std::string prog = exists ? (isExecutableFile(file) ? file : std::string())
                                  : (file.find('/') == std::string::npos ? findProgram(file) : std::string());
        if (!prog.empty()) {
            return startProgram(prog, kv::sys::SplitCommandLine(Parameters), Directory, err) ? 42 : shellError(err);
        }
    }
    if (!exists) return SE_ERR_FNF;
    return openWith(File, err) ? 42 : shellError(err);
}
