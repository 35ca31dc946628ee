/*
 * Translates errno values into Windows error numbers by a fixed table in which several causes may
 * share one number.
 */
#include "platform/sys/sys_error.h"

#include <cerrno>

namespace kv::sys {

DWORD ErrorFromErrno(int err) {
    switch (err) {
    case 0: return ERROR_SUCCESS;
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES:
    case EPERM:
    case EROFS: return ERROR_ACCESS_DENIED;
    case EBADF: return ERROR_INVALID_HANDLE;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case EEXIST: return ERROR_ALREADY_EXISTS;
    case ENAMETOOLONG: return ERROR_INVALID_NAME;
    case EINVAL: return ERROR_INVALID_PARAMETER;
    // Unlisted values such as EIO still give a nonzero number, so a failure cannot pass for
    // success.
    default: return ERROR_ACCESS_DENIED;
    }
}

}  // namespace kv::sys
