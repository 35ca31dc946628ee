// Positioned file access with Windows-style share modes, byte-range locks and error numbers.
// Locks are held per open file (open-file-description locks): two opens of the same file in one
// process exclude each other as two processes do, and ranges may lie beyond the end of the file.
#pragma once

#include "platform/rtl/types.h"
#include "platform/sys/sys_error.h"

#include <cstddef>
#include <functional>
#include <string>

namespace kv::files {

// The Windows error numbers the callers test for.
enum : DWORD {
    kErrSuccess = 0,
    kErrFileNotFound = 2,
    kErrPathNotFound = 3,
    kErrTooManyOpenFiles = 4,
    kErrAccessDenied = 5,
    kErrInvalidHandle = 6,
    kErrNotEnoughMemory = 8,
    kErrInvalidAccess = 12,
    kErrWriteFault = 29,
    kErrReadFault = 30,
    kErrGenFailure = 31,
    kErrSharingViolation = 32,
    kErrLockViolation = 33,
    kErrHandleEof = 38,
    kErrHandleDiskFull = 39,
    kErrFileExists = 80,
    kErrInvalidParameter = 87,
    kErrDiskFull = 112,
    kErrAlreadyExists = 183,
    kErrNotLocked = 158,
    kErrIoDevice = 1117,
};

// Maps an errno value to the Windows error number; `path` (optional) tells a missing file from a
// missing folder.
DWORD WinErrorFromErrno(int err, const std::string& path = {});

enum class Access { Read, ReadWrite };
// What other opens of the same file may do while this one is open.
enum class Share { None, Read, ReadWrite };
enum class Disposition { OpenExisting, CreateAlways, CreateNew, OpenAlways };

class File {
public:
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    File(File&& o) noexcept;
    File& operator=(File&& o) noexcept;

    bool Open(const std::string& path, Access access, Share share, Disposition disp);
    bool Close();
    bool IsOpen() const { return fd_ >= 0; }
    const std::string& Path() const { return path_; }
    int Fd() const { return fd_; }

    // Positioned read/write; `done` receives the bytes moved. A short read is not a failure.
    bool ReadAt(Int64 pos, void* buf, std::size_t len, std::size_t* done);
    bool WriteAt(Int64 pos, const void* buf, std::size_t len, std::size_t* done);
    bool SetSize(Int64 size);
    bool Size(Int64* size);
    bool Flush();

    // Exclusive byte-range lock without waiting; kErrLockViolation when another open holds it.
    bool Lock(Int64 start, Int64 len);
    bool Unlock(Int64 start, Int64 len);
    // True when another open file holds a lock touching the range.
    bool IsLockedByOther(Int64 start, Int64 len);

    // Error of the last failed call on this file (also left in LastError()).
    DWORD Error() const { return error_; }

private:
    bool Fail(DWORD err);
    bool FailErrno(int err);
    bool TakeShareLocks(Access access, Share share);

    int fd_ = -1;
    bool writable_ = false;
    std::string path_;
    DWORD error_ = 0;
};

// Read-only view of a whole file.
class ReadOnlyMapping {
public:
    ReadOnlyMapping() = default;
    ~ReadOnlyMapping();
    ReadOnlyMapping(const ReadOnlyMapping&) = delete;
    ReadOnlyMapping& operator=(const ReadOnlyMapping&) = delete;
    bool Map(File& f);
    void Unmap();
    const Byte* Data() const { return data_; }
    std::size_t Size() const { return size_; }
    bool IsMapped() const { return mapped_; }

private:
    const Byte* data_ = nullptr;
    std::size_t size_ = 0;
    bool mapped_ = false;
};

// Error of the last failed call of this thread: the thread's GetLastError.
inline DWORD LastError() { return ::GetLastError(); }
inline void SetLastError(DWORD err) { ::SetLastError(err); }

bool FileExists(const std::string& path);
bool DeleteFile(const std::string& path);
bool RenameFile(const std::string& from, const std::string& to);
// Copies a file; fails with kErrFileExists when `to` exists and failIfExists is set.
bool CopyFile(const std::string& from, const std::string& to, bool failIfExists);

// Fault injection for tests: when set, called before every write (and size change, len 0);
// a non-zero answer fails the call with that error number and writes nothing.
using WriteFaultHook = std::function<DWORD(const std::string& path, Int64 pos, std::size_t len)>;
void SetWriteFaultHook(WriteFaultHook hook);

}  // namespace kv::files
