// Copying, moving, renaming and deleting files and folders in the shape of the shell's file
// operation (SHFileOperation). There is no progress window; where the Windows shell would ask the
// user (replacing or deleting without FOF_NOCONFIRMATION) the operation asks `Bestaetigen`.
// A replaced file is written beside its target first and then renamed over it, so an interrupted
// copy never leaves a half-written target in place of the old file.
#pragma once

#include "platform/rtl/types.h"

#include <functional>
#include <vector>

inline constexpr Cardinal FO_MOVE = 1;
inline constexpr Cardinal FO_COPY = 2;
inline constexpr Cardinal FO_DELETE = 3;
inline constexpr Cardinal FO_RENAME = 4;

inline constexpr Word FOF_MULTIDESTFILES = 0x0001;
inline constexpr Word FOF_SILENT = 0x0004;
inline constexpr Word FOF_NOCONFIRMATION = 0x0010;
inline constexpr Word FOF_ALLOWUNDO = 0x0040;
inline constexpr Word FOF_FILESONLY = 0x0080;
inline constexpr Word FOF_SIMPLEPROGRESS = 0x0100;
inline constexpr Word FOF_NOCONFIRMMKDIR = 0x0200;
inline constexpr Word FOF_NOERRORUI = 0x0400;

inline constexpr Integer ERROR_CANCELLED = 1223;

struct SHFILEOPSTRUCT {
    NativeUInt hwnd = 0;             // not used
    Cardinal wFunc = 0;
    std::vector<String> pFrom;       // the sources; the last level may be a mask ("/a/*.*")
    std::vector<String> pTo;         // one target, or one per source with FOF_MULTIDESTFILES
    Word fFlags = 0;
    bool fAnyOperationsAborted = false;
    String lpszProgressTitle;        // not shown
    // Asked with the path before an existing file is replaced or an item is deleted, when
    // FOF_NOCONFIRMATION is not set; false skips that item (fAnyOperationsAborted is then set).
    std::function<bool(const String& path)> Bestaetigen;
};

// 0 when every item was handled (skipped ones included, see fAnyOperationsAborted);
// ERROR_CANCELLED when a confirmation was needed and nobody could be asked; otherwise the error
// number of the first failure (the items before it are done, the rest are left untouched).
// Sources that are the root folder, and copies or moves of a folder into itself, are refused
// with ERROR_INVALID_PARAMETER.
Integer SHFileOperation(SHFILEOPSTRUCT& op);
