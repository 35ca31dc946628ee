// Error numbers of the system services, in the Windows numbering the callers test for, and the
// per-thread "last error" that the services leave behind (GetLastError after CreateMutex etc.).
#pragma once

#include "platform/rtl/types.h"

inline constexpr DWORD ERROR_SUCCESS = 0;
inline constexpr DWORD ERROR_FILE_NOT_FOUND = 2;
inline constexpr DWORD ERROR_PATH_NOT_FOUND = 3;
inline constexpr DWORD ERROR_ACCESS_DENIED = 5;
inline constexpr DWORD ERROR_INVALID_HANDLE = 6;
inline constexpr DWORD ERROR_NOT_ENOUGH_MEMORY = 8;
inline constexpr DWORD ERROR_NO_MORE_FILES = 18;
inline constexpr DWORD ERROR_INVALID_PARAMETER = 87;
inline constexpr DWORD ERROR_INVALID_NAME = 123;
inline constexpr DWORD ERROR_ALREADY_EXISTS = 183;

namespace kv::detail {
inline thread_local DWORD lastError = ERROR_SUCCESS;
}  // namespace kv::detail

// Last error of the calling thread, set by the services of platform/sys and by the file access
// of platform/files (kv::files::LastError is the same value). Inline, so that both libraries
// share it without linking each other.
inline DWORD GetLastError() { return kv::detail::lastError; }
inline void SetLastError(DWORD err) { kv::detail::lastError = err; }

namespace kv::sys {
// Windows error number for an errno value.
DWORD ErrorFromErrno(int err);
}  // namespace kv::sys
