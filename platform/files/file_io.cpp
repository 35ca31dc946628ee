/*
 * Gives POSIX files the behaviour of Windows ones: share modes, byte-range locks, positioned reads
 * and writes, and Windows error codes. File::Open publishes its access and share mode as locks on
 * marker bytes, and later openers probe those bytes to learn whether they may proceed. Failures go
 * through errno translation to SetLastError, and File also keeps the code in error_. Writes and
 * size changes first consult a process-wide fault hook. Mapping, rename, delete and copy are built
 * on the same pieces.
 */
#include "platform/files/file_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kv::files {

namespace {

std::mutex& HookMutex() {
    static std::mutex m;
    return m;
}
WriteFaultHook& Hook() {
    static WriteFaultHook h;
    return h;
}

// A nonzero answer is the error code the write must fail with. The hook runs while the mutex is
// held, and the mutex isn't recursive, so a hook must not call SetWriteFaultHook, WriteAt or
// SetSize itself.
DWORD AskHook(const std::string& path, Int64 pos, std::size_t len) {
    std::lock_guard<std::mutex> g(HookMutex());
    return Hook() ? Hook()(path, pos, len) : 0;
}

// Share modes are kept as read locks on four marker bytes far beyond any data.
constexpr off_t kShareBase = static_cast<off_t>(0x7FFFFFFFFFFFFF00LL);
// Offsets from kShareBase. The first two say what a handle does, the last two what it forbids to
// others. Read locks don't exclude each other, so many handles can hold the same marker.
enum { kAccRead = 0, kAccWrite = 1, kDenyRead = 2, kDenyWrite = 3 };

// Open file description locks belong to the open file, not to the process, so two File objects in
// one process conflict as two processes would. The kernel requires l_pid to be 0, which the memset
// ensures. The call never waits.
bool OfdLock(int fd, short type, off_t start, off_t len, int* err) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    if (fcntl(fd, F_OFD_SETLK, &fl) == 0) return true;
    *err = errno;
    return false;
}

// True when another open file description holds a lock that conflicts with `type`.
bool OfdConflict(int fd, short type, off_t start, off_t len) {
    struct flock fl;
    std::memset(&fl, 0, sizeof fl);
    fl.l_type = type;
    fl.l_whence = SEEK_SET;
    fl.l_start = start;
    fl.l_len = len;
    if (fcntl(fd, F_OFD_GETLK, &fl) != 0) return false;
    // The kernel sets l_type to F_UNLCK if the lock could be placed, and otherwise describes the
    // lock in the way. Locks of fd's own open file don't count.
    return fl.l_type != F_UNLCK;
}

// "a.db" gives ".", "/a.db" gives "/", and "/x/a.db" gives "/x".
std::string ParentOf(const std::string& path) {
    auto p = path.find_last_of('/');
    if (p == std::string::npos) return ".";
    if (p == 0) return "/";
    return path.substr(0, p);
}

bool IsDir(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

}  // namespace

DWORD WinErrorFromErrno(int err, const std::string& path) {
    switch (err) {
    case 0: return kErrSuccess;
    // Windows tells a missing file from a missing folder, but ENOENT covers both, so the parent is
    // looked up. An empty path counts as a missing file.
    case ENOENT: return (!path.empty() && !IsDir(ParentOf(path))) ? kErrPathNotFound : kErrFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kErrPathNotFound;
    case EMFILE:
    case ENFILE: return kErrTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return kErrAccessDenied;
    case EBADF: return kErrInvalidHandle;
    case ENOMEM: return kErrNotEnoughMemory;
    case EAGAIN:
    case EDEADLK: return kErrLockViolation;
    case EEXIST: return kErrFileExists;
    case ENOSPC:
    case EDQUOT: return kErrDiskFull;
    case EFBIG: return kErrHandleDiskFull;
    case EINVAL: return kErrInvalidParameter;
    case EIO: return kErrIoDevice;
    default: return kErrGenFailure;
    }
}

void SetWriteFaultHook(WriteFaultHook hook) {
    std::lock_guard<std::mutex> g(HookMutex());
    Hook() = std::move(hook);
}

File::~File() { Close(); }

File::File(File&& o) noexcept
    : fd_(std::exchange(o.fd_, -1)), writable_(o.writable_), path_(std::move(o.path_)), error_(o.error_) {}

// The current descriptor is closed first, otherwise it and its locks would leak. The source is
// left with -1, so its destructor closes nothing.
File& File::operator=(File&& o) noexcept {
    if (this != &o) {
        Close();
        fd_ = std::exchange(o.fd_, -1);
        writable_ = o.writable_;
        path_ = std::move(o.path_);
        error_ = o.error_;
    }
    return *this;
}

bool File::Fail(DWORD err) {
    error_ = err;
    SetLastError(err);
    return false;
}

bool File::FailErrno(int err) { return Fail(WinErrorFromErrno(err, path_)); }

// Markers are taken before probing, so of two simultaneous openers at least one sees the other;
// probing first could let both through. Example: a ReadWrite handle with Share::Read holds markers
// 0, 1 and 3. A second ReadWrite open with Share::ReadWrite takes 0 and 1, finds 3 held and gets a
// sharing violation. On failure the markers stay held until Open closes the descriptor.
bool File::TakeShareLocks(Access access, Share share) {
    const bool wantWrite = access == Access::ReadWrite;
    const bool denyRead = share == Share::None;
    const bool denyWrite = share != Share::ReadWrite;
    int err = 0;
    auto hold = [&](int which) { return OfdLock(fd_, F_RDLCK, kShareBase + which, 1, &err); };
    if (!hold(kAccRead) || (wantWrite && !hold(kAccWrite)) || (denyRead && !hold(kDenyRead)) ||
        (denyWrite && !hold(kDenyWrite)))
        return FailErrno(err);
    // Probing with a write lock detects the read locks others hold on a marker.
    auto other = [&](int which) { return OfdConflict(fd_, F_WRLCK, kShareBase + which, 1); };
    if (other(kDenyRead) || (wantWrite && other(kDenyWrite)) || (denyRead && other(kAccRead)) ||
        (denyWrite && other(kAccWrite)))
        return Fail(kErrSharingViolation);
    return true;
}

bool File::Open(const std::string& path, Access access, Share share, Disposition disp) {
    Close();
    path_ = path;
    int flags = O_CLOEXEC;
    switch (disp) {
    case Disposition::OpenExisting: break;
    // O_TRUNC is left out on purpose: the file is emptied only after the share check, so a refused
    // open leaves its contents alone.
    case Disposition::CreateAlways: flags |= O_CREAT; break;
    case Disposition::CreateNew: flags |= O_CREAT | O_EXCL; break;
    case Disposition::OpenAlways: flags |= O_CREAT; break;
    }
    if (IsDir(path)) return Fail(kErrAccessDenied);
    // Opened for writing whenever the system allows it, so that exclusive byte-range locks work on
    // files the caller only reads; writes are refused through writable_.
    int fd = ::open(path.c_str(), flags | O_RDWR, 0644);
    // Only a Read open may fall back to a read-only descriptor; a ReadWrite open fails instead.
    if (fd < 0 && access == Access::Read && (errno == EACCES || errno == EROFS || errno == EPERM))
        fd = ::open(path.c_str(), flags | O_RDONLY, 0644);
    if (fd < 0) return FailErrno(errno);
    fd_ = fd;
    writable_ = access == Access::ReadWrite;
    if (!TakeShareLocks(access, share)) {
        DWORD e = error_;
        ::close(fd_);
        fd_ = -1;
        return Fail(e);
    }
    if (disp == Disposition::CreateAlways && ::ftruncate(fd_, 0) != 0) {
        // Saved first because close may overwrite errno.
        int e = errno;
        ::close(fd_);
        fd_ = -1;
        return FailErrno(e);
    }
    error_ = 0;
    return true;
}

bool File::Close() {
    if (fd_ < 0) return true;
    int r = ::close(fd_);  // releases every lock of this open file
    // Cleared even if close failed, so the same number is never closed twice; it could already
    // belong to another file.
    fd_ = -1;
    if (r != 0) return FailErrno(errno);
    return true;
}

// Reaching the end of the file is success with a short count: 64 bytes requested at position 60 of
// a 100-byte file give true and *done = 40. Callers that need the full length must compare *done.
bool File::ReadAt(Int64 pos, void* buf, std::size_t len, std::size_t* done) {
    if (done) *done = 0;
    if (fd_ < 0) return Fail(kErrInvalidHandle);
    if (pos < 0) return Fail(kErrInvalidParameter);
    std::size_t total = 0;
    auto* p = static_cast<char*>(buf);
    while (total < len) {
        ssize_t n = ::pread(fd_, p + total, len - total, static_cast<off_t>(pos + static_cast<Int64>(total)));
        if (n < 0) {
            if (errno == EINTR) continue;
            if (done) *done = total;
            return FailErrno(errno);
        }
        if (n == 0) break;
        total += static_cast<std::size_t>(n);
    }
    if (done) *done = total;
    return true;
}

bool File::WriteAt(Int64 pos, const void* buf, std::size_t len, std::size_t* done) {
    if (done) *done = 0;
    if (fd_ < 0) return Fail(kErrInvalidHandle);
    if (!writable_) return Fail(kErrAccessDenied);
    if (pos < 0) return Fail(kErrInvalidParameter);
    // Asked before any byte is written, so an injected fault leaves the file unchanged and *done
    // at 0.
    if (DWORD e = AskHook(path_, pos, len)) return Fail(e);
    std::size_t total = 0;
    auto* p = static_cast<const char*>(buf);
    while (total < len) {
        ssize_t n = ::pwrite(fd_, p + total, len - total, static_cast<off_t>(pos + static_cast<Int64>(total)));
        if (n < 0) {
            if (errno == EINTR) continue;
            if (done) *done = total;
            return FailErrno(errno);
        }
        total += static_cast<std::size_t>(n);
    }
    if (done) *done = total;
    return true;
}

bool File::SetSize(Int64 size) {
    if (fd_ < 0) return Fail(kErrInvalidHandle);
    if (!writable_) return Fail(kErrAccessDenied);
    // The hook sees a size change as a write of length 0 at the new size.
    if (DWORD e = AskHook(path_, size, 0)) return Fail(e);
    if (::ftruncate(fd_, static_cast<off_t>(size)) != 0) return FailErrno(errno);
    return true;
}

bool File::Size(Int64* size) {
    if (fd_ < 0) return Fail(kErrInvalidHandle);
    struct stat st;
    if (::fstat(fd_, &st) != 0) return FailErrno(errno);
    *size = st.st_size;
    return true;
}

bool File::Flush() {
    if (fd_ < 0) return Fail(kErrInvalidHandle);
    // EINVAL means that this kind of file can't be synchronised, which counts as success.
    if (::fdatasync(fd_) != 0 && errno != EINVAL) return FailErrno(errno);
    return true;
}

bool File::Lock(Int64 start, Int64 len) {
    if (fd_ < 0) return Fail(kErrInvalidHandle);
    // A length of 0 must be refused: fcntl takes it as "to the end of the file", which would also
    // cover the share markers.
    if (start < 0 || len <= 0) return Fail(kErrInvalidParameter);
    int err = 0;
    if (OfdLock(fd_, F_WRLCK, static_cast<off_t>(start), static_cast<off_t>(len), &err)) return true;
    if (err == EBADF && OfdLock(fd_, F_RDLCK, static_cast<off_t>(start), static_cast<off_t>(len), &err))
        return true;  // read-only descriptor: the best the system offers
    // A lock held elsewhere may be reported as EACCES or EAGAIN; both must become
    // kErrLockViolation, not access denied.
    return FailErrno(err == EACCES ? EAGAIN : err);
}

bool File::Unlock(Int64 start, Int64 len) {
    if (fd_ < 0) return Fail(kErrInvalidHandle);
    if (start < 0 || len <= 0) return Fail(kErrInvalidParameter);
    int err = 0;
    if (OfdLock(fd_, F_UNLCK, static_cast<off_t>(start), static_cast<off_t>(len), &err)) return true;
    return FailErrno(err);
}

// Finds shared locks as well as exclusive ones, but not those taken through this File.
bool File::IsLockedByOther(Int64 start, Int64 len) {
    if (fd_ < 0) return false;
    return OfdConflict(fd_, F_WRLCK, static_cast<off_t>(start), static_cast<off_t>(len));
}

ReadOnlyMapping::~ReadOnlyMapping() { Unmap(); }

// The mapping outlives f's descriptor, so f may be closed afterwards. The file must not shrink
// meanwhile, since touching pages past its end raises SIGBUS.
bool ReadOnlyMapping::Map(File& f) {
    Unmap();
    Int64 size = 0;
    if (!f.Size(&size)) return false;
    // mmap rejects length 0, so an empty file counts as mapped with null data and size 0.
    if (size == 0) {
        mapped_ = true;
        return true;
    }
    void* p = ::mmap(nullptr, static_cast<std::size_t>(size), PROT_READ, MAP_PRIVATE, f.Fd(), 0);
    if (p == MAP_FAILED) {
        SetLastError(WinErrorFromErrno(errno));
        return false;
    }
    data_ = static_cast<const Byte*>(p);
    size_ = static_cast<std::size_t>(size);
    mapped_ = true;
    return true;
}

void ReadOnlyMapping::Unmap() {
    if (data_) ::munmap(const_cast<Byte*>(data_), size_);
    data_ = nullptr;
    size_ = 0;
    mapped_ = false;
}

bool FileExists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool DeleteFile(const std::string& path) {
    if (IsDir(path)) {
        SetLastError(kErrAccessDenied);
        return false;
    }
    if (::unlink(path.c_str()) != 0) {
        SetLastError(WinErrorFromErrno(errno, path));
        return false;
    }
    return true;
}

bool RenameFile(const std::string& from, const std::string& to) {
    // With the source checked first, a later ENOENT is judged against the target, so a missing
    // target folder gives kErrPathNotFound.
    if (!FileExists(from)) {
        SetLastError(WinErrorFromErrno(ENOENT, from));
        return false;
    }
    if (FileExists(to)) {  // as on Windows, a rename never replaces a file
        SetLastError(kErrAlreadyExists);
        return false;
    }
    if (::rename(from.c_str(), to.c_str()) != 0) {
        SetLastError(WinErrorFromErrno(errno, to));
        return false;
    }
    return true;
}

bool CopyFile(const std::string& from, const std::string& to, bool failIfExists) {
    File src;
    if (!src.Open(from, Access::Read, Share::Read, Disposition::OpenExisting)) return false;
    if (failIfExists && FileExists(to)) {
        SetLastError(kErrFileExists);
        return false;
    }
    File dst;
    // Copying a file onto itself fails here with a sharing violation, before truncation, because
    // src already holds conflicting markers.
    if (!dst.Open(to, Access::ReadWrite, Share::None, Disposition::CreateAlways)) return false;
    std::string buf(1 << 16, '\0');
    Int64 pos = 0;
    for (;;) {
        std::size_t n = 0;
        if (!src.ReadAt(pos, buf.data(), buf.size(), &n)) return false;
        // 150000 bytes are copied as 65536, 65536 and 18928, and the next read returns 0.
        if (n == 0) break;
        std::size_t w = 0;
        if (!dst.WriteAt(pos, buf.data(), n, &w)) return false;
        if (w != n) {
            SetLastError(kErrWriteFault);
            return false;
        }
        pos += static_cast<Int64>(n);
    }
    // Closed explicitly so that a close error reaches the caller; the destructor would drop the
    // result.
    return dst.Close();
}

}  // namespace kv::files
