/*
 * Writes a complete temporary file with owner-only rights, flushes it to disk and then renames it
 * over the target.
 */
#include "foundation/private_file.h"

#include "platform/rtl/streams.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

void SchreibeNurFuerEigentuemer(const String& datei, std::string_view bytes) {
    static std::atomic<unsigned> serial{0};
    const std::string ziel = StringToUtf8(datei);
    // Process id and counter keep parallel writers apart; lying in the same folder lets the rename
    // replace the target in one step.
    const std::string tmp = ziel + ".~" + std::to_string(::getpid()) + "_" + std::to_string(++serial);
    auto fehler = [&datei](int err) {
        return EFCreateError(u"Cannot create file \"" + datei + u"\". " + Utf8ToString(std::strerror(err)));
    };
    // O_EXCL refuses an existing file or link, so the rights given here apply from the first byte.
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) throw fehler(errno);
    // The umask may only take rights away; set them anyway, in case the folder's defaults add some.
    bool gut = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    size_t geschrieben = 0;
    while (gut && geschrieben < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
        // An interrupted write is simply repeated, and a partial one continues after the bytes
        // already written.
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) gut = false;
        else geschrieben += size_t(n);
    }
    // Saved now because close and unlink may overwrite errno.
    const int err = errno;
    gut = gut && ::fsync(fd) == 0;
    ::close(fd);
    if (!gut) {
        ::unlink(tmp.c_str());
        throw EWriteError(u"Stream write error " + Utf8ToString(std::strerror(err)));
    }
    if (::rename(tmp.c_str(), ziel.c_str()) != 0) {
        const int e = errno;
        ::unlink(tmp.c_str());
        throw fehler(e);
    }
}
