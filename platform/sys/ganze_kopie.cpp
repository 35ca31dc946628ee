#include "platform/sys/ganze_kopie.h"

#include "platform/rtl/textconv.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <memory>
#include <string>

namespace {

// Unnamed files (O_TMPFILE) were refused by a file system here: every later copy goes the named way.
std::atomic<bool> ohneUnbenannt{false};
// sendfile between two files was refused here: every later copy goes through the buffer.
std::atomic<bool> ohneSendfile{false};

bool UnbenanntNichtDa(int e) { return e == EOPNOTSUPP || e == EISDIR || e == EINVAL || e == ENOSYS; }

bool SchreibeAlles(int fd, const char* p, ssize_t n) {
    while (n > 0) {
        const ssize_t w = ::write(fd, p, static_cast<size_t>(n));
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= w;
    }
    return true;
}

// The source's bytes into fd; gkOk, gkZielFehler (read or write failed) or gkAbgebrochen.
TGanzeKopie KopiereInhalt(int quelle, int ziel, const struct stat& st, Integer block,
                          const std::function<bool(Int64, Int64)>& weiter) {
    const size_t n = static_cast<size_t>(std::max<Integer>(block, 1));
    std::unique_ptr<char[]> puffer;
    if (weiter && !weiter(0, st.st_size)) return gkAbgebrochen;
    // The bytes the file had when it was opened; a file that shrinks meanwhile ends early.
    Int64 summe = 0;
    // The kernel copies the blocks itself while it can: one call per block instead of a read and
    // a write through the buffer. Where it refuses before moving a byte, the buffer takes over.
    bool imKern = !ohneSendfile.load(std::memory_order_relaxed);
    while (summe < st.st_size) {
        const size_t wunsch = static_cast<size_t>(std::min<Int64>(Int64(n), st.st_size - summe));
        if (imKern) {
            const ssize_t r = ::sendfile(ziel, quelle, nullptr, wunsch);
            if (r < 0 && errno == EINTR) continue;
            if (r < 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
                ohneSendfile = true;
                imKern = false;
                continue;
            }
            if (r < 0) return gkZielFehler;
            if (r == 0) break;
            summe += r;
            if (weiter && !weiter(summe, st.st_size)) return gkAbgebrochen;
            continue;
        }
        if (!puffer) puffer.reset(new char[n]);
        const ssize_t r = ::read(quelle, puffer.get(), wunsch);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return gkZielFehler;
        if (r == 0) break;
        if (!SchreibeAlles(ziel, puffer.get(), r)) return gkZielFehler;
        summe += r;
        if (weiter && !weiter(summe, st.st_size)) return gkAbgebrochen;
    }
    const struct timespec zeiten[2] = {{0, UTIME_OMIT}, st.st_mtim};
    ::futimens(ziel, zeiten);
    return gkOk;
}

}  // namespace

TGanzeKopie CopyFileWhole(const String& Source, const String& Dest, Integer Block,
                          const std::function<bool(Int64, Int64)>& Weiter) {
    const std::string von = StringToUtf8(Source), nach = StringToUtf8(Dest);
    if (von.empty() || nach.empty()) return von.empty() ? gkQuelleFehlt : gkZielFehler;
    int quelle = ::open(von.c_str(), O_RDONLY | O_CLOEXEC);
    if (quelle < 0) return gkQuelleFehlt;
    struct stat st {};
    if (::fstat(quelle, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(quelle);
        return gkQuelleFehlt;
    }
    if (st.st_size == 0) {
        ::close(quelle);
        return gkQuelleLeer;
    }
    const std::string teil = nach + ".kvpart";
    TGanzeKopie r = gkZielFehler;
    bool erledigt = false;
    // Small files go the unnamed way, which spares the second name's directory work that
    // dominates their copy; large ones the named way, which measured no slower there.
    constexpr off_t kUnbenanntBis = off_t(1) << 20;
    if (st.st_size < kUnbenanntBis && !ohneUnbenannt.load(std::memory_order_relaxed)) {
        const size_t k = nach.rfind('/');
        const std::string ordner = k == std::string::npos ? std::string(".") : k == 0 ? std::string("/") : nach.substr(0, k);
        const int ziel = ::open(ordner.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (ziel < 0) {
            if (UnbenanntNichtDa(errno)) ohneUnbenannt = true;
        } else {
            r = KopiereInhalt(quelle, ziel, st, Block, Weiter);
            erledigt = true;
            if (r == gkOk) {
                // The file gets its name only now; a name already there is replaced by a rename.
                const std::string fd = "/proc/self/fd/" + std::to_string(ziel);
                if (::linkat(AT_FDCWD, fd.c_str(), AT_FDCWD, nach.c_str(), AT_SYMLINK_FOLLOW) != 0) {
                    if (errno == EEXIST) {
                        ::unlink(teil.c_str());
                        if (::linkat(AT_FDCWD, fd.c_str(), AT_FDCWD, teil.c_str(), AT_SYMLINK_FOLLOW) != 0 ||
                            ::rename(teil.c_str(), nach.c_str()) != 0) {
                            ::unlink(teil.c_str());
                            r = gkZielFehler;
                        }
                    } else {
                        // No way to name it here (no /proc): this copy and the later ones by name.
                        ohneUnbenannt = true;
                        erledigt = false;
                        ::lseek(quelle, 0, SEEK_SET);
                    }
                }
            }
            ::close(ziel);
        }
    }
    if (!erledigt) {
        const int ziel = ::open(teil.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (ziel >= 0) {
            r = KopiereInhalt(quelle, ziel, st, Block, Weiter);
            if (::close(ziel) != 0 && r == gkOk) r = gkZielFehler;
            if (r == gkOk && ::rename(teil.c_str(), nach.c_str()) != 0) r = gkZielFehler;
            if (r != gkOk) ::unlink(teil.c_str());
        } else {
            r = gkZielFehler;
        }
    }
    ::close(quelle);
    return r;
}

