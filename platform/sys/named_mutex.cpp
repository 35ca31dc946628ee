#include "platform/sys/named_mutex.h"

#include "platform/rtl/textconv.h"
#include "platform/sys/known_folders.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

struct TNamedMutexHandle {
    int fd = -1;
    bool owner = false;
};

namespace {

bool makeFolder(const std::string& dir) {
    std::string cur;
    for (std::size_t i = 1; i <= dir.size(); ++i) {
        if (i == dir.size() || dir[i] == '/') {
            cur = dir.substr(0, i);
            if (::mkdir(cur.c_str(), 0700) != 0 && errno != EEXIST) return false;
        }
    }
    // The lock folder must be our own real folder (in /tmp another user could have made it).
    struct stat st {};
    if (::lstat(dir.c_str(), &st) != 0) return false;
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) {
        errno = EACCES;
        return false;
    }
    return true;
}

}  // namespace

namespace kv::sys {

std::string MutexLockFile(const String& name) {
    std::string folder = StringToUtf8(RuntimeFolder());
    std::string enc;
    for (unsigned char c : StringToUtf8(name)) {
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            (c == '.' && !enc.empty())) {
            enc += static_cast<char>(c);
        } else {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            enc += buf;
        }
    }
    return folder + "mutex-" + enc + ".lock";
}

}  // namespace kv::sys

TMutexHandle CreateMutex(const void* /*lpMutexAttributes*/, bool /*bInitialOwner*/, const String& lpName) {
    if (lpName.empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    std::string file = kv::sys::MutexLockFile(lpName);
    if (!makeFolder(file.substr(0, file.rfind('/')))) {
        SetLastError(kv::sys::ErrorFromErrno(errno));
        return nullptr;
    }
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        SetLastError(kv::sys::ErrorFromErrno(errno));
        return nullptr;
    }
    auto* h = new TNamedMutexHandle{fd, false};
    int rc;
    do rc = ::flock(fd, LOCK_EX | LOCK_NB); while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        h->owner = true;
        SetLastError(ERROR_SUCCESS);
    } else if (errno == EWOULDBLOCK) {
        SetLastError(ERROR_ALREADY_EXISTS);
    } else {
        int err = errno;
        ::close(fd);
        delete h;
        SetLastError(kv::sys::ErrorFromErrno(err));
        return nullptr;
    }
    return h;
}

bool ReleaseMutex(TMutexHandle hMutex) {
    if (!hMutex || !hMutex->owner) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    ::flock(hMutex->fd, LOCK_UN);
    hMutex->owner = false;
    return true;
}

bool CloseHandle(TMutexHandle hObject) {
    if (!hObject) {
        SetLastError(ERROR_INVALID_HANDLE);
        return false;
    }
    // Closing the descriptor ends the lock; the file stays, so a waiting opener never races an unlink.
    ::close(hObject->fd);
    delete hObject;
    return true;
}

namespace kv::sys {

bool NamedMutex::TryLock() {
    if (handle_) return true;
    TMutexHandle h = CreateMutex(nullptr, true, name_);
    error_ = GetLastError();
    if (!h) return false;
    if (error_ == ERROR_ALREADY_EXISTS) {
        CloseHandle(h);
        return false;
    }
    handle_ = h;
    return true;
}

void NamedMutex::Unlock() {
    if (!handle_) return;
    CloseHandle(handle_);
    handle_ = nullptr;
}

}  // namespace kv::sys
