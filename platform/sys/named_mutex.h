// Named mutexes between processes of one user, in the shape of CreateMutex: an exclusive flock on
// a lock file in the user's runtime folder (RuntimeFolder(): $XDG_RUNTIME_DIR/korvane/, else
// /tmp/korvane-<uid>/). The lock goes with the process: it ends when the handle is closed or the
// process ends, also by a crash. Two opens of the same name exclude each other also inside one
// process.
//
// CreateMutex answers a handle and leaves in GetLastError():
//   ERROR_SUCCESS        - this handle holds the mutex;
//   ERROR_ALREADY_EXISTS - another handle (usually another process) holds it; the handle answered
//                          does not hold it and is only there to be closed;
// or answers nullptr with another error when the lock file cannot be made, also when the lock
// folder is a link or belongs to another user (the caller goes on without a lock).
#pragma once

#include "platform/rtl/types.h"
#include "platform/sys/sys_error.h"

struct TNamedMutexHandle;
using TMutexHandle = TNamedMutexHandle*;

// lpMutexAttributes is not used; bInitialOwner is accepted for the shape: a handle that does not
// report ERROR_ALREADY_EXISTS always owns the mutex.
TMutexHandle CreateMutex(const void* lpMutexAttributes, bool bInitialOwner, const String& lpName);
// Gives the mutex up; the handle stays valid until it is closed.
bool ReleaseMutex(TMutexHandle hMutex);
bool CloseHandle(TMutexHandle hObject);

namespace kv::sys {

// The lock file of a mutex name (UTF-8 path). Characters other than letters, digits, "-", "_" and
// "." are written as "%XX" bytes, so no name reaches outside the runtime folder.
std::string MutexLockFile(const String& name);

// The mutex as an object: held from a successful TryLock until Unlock or destruction.
class NamedMutex {
public:
    explicit NamedMutex(String name) : name_(std::move(name)) {}
    ~NamedMutex() { Unlock(); }
    NamedMutex(const NamedMutex&) = delete;
    NamedMutex& operator=(const NamedMutex&) = delete;

    // True when this object now holds the mutex (or already did). False with AlreadyHeld() when
    // another holder has it; false with Error() set otherwise.
    bool TryLock();
    void Unlock();
    bool Held() const { return handle_ != nullptr; }
    bool AlreadyHeld() const { return error_ == ERROR_ALREADY_EXISTS; }
    DWORD Error() const { return error_; }

private:
    String name_;
    TMutexHandle handle_ = nullptr;
    DWORD error_ = ERROR_SUCCESS;
};

}  // namespace kv::sys
