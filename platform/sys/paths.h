// Path texts and file-system routines in the runtime's shape.
//
// Path convention of the program (followed everywhere):
// - The separator is "/" (PathDelim). There are no drive letters; a path is absolute when it
//   begins with "/" (IsAbsolutePath).
// - Folder texts of the program always end with "/".
// - Folder and file literals written in the Windows form ("Daten\", "Backup\auto\", "C:\x\") are
//   turned into program paths by PfadText where they enter the code: backslashes become "/" and a
//   leading drive ("C:") is dropped. No other routine converts separators.
// - Windows file names are case-blind, Linux ones are not: ResolveFileCase finds "KV6PRO.DAT" as
//   "kv6pro.dat". FileExists and the other routines take names exactly as given.
//
// The routines take and give the program's texts (UTF-16); the system sees UTF-8.
#pragma once

#include "platform/rtl/types.h"

#include <memory>
#include <string_view>

inline constexpr Char PathDelim = u'/';

// A Windows folder or file text as program path: "\" -> "/", a leading "X:" dropped.
String PfadText(std::u16string_view s);
bool IsAbsolutePath(std::u16string_view s);

// "a/b/c.txt": path "a/b/", dir "a/b", name "c.txt", ext ".txt" (from the last dot of the name).
String ExtractFilePath(std::u16string_view FileName);
String ExtractFileDir(std::u16string_view FileName);
String ExtractFileName(std::u16string_view FileName);
String ExtractFileExt(std::u16string_view FileName);
// Replaces the extension (from the last dot of the name) by Extension, which carries its own dot;
// a name without one gets Extension appended.
String ChangeFileExt(std::u16string_view FileName, std::u16string_view Extension);
// Appends "/" when missing. The empty text stays empty (it must not turn into the root folder).
String IncludeTrailingPathDelimiter(std::u16string_view S);
// Removes one trailing "/"; the root folder "/" stays as it is.
String ExcludeTrailingPathDelimiter(std::u16string_view S);

// A file (not a folder) of that name exists; links are followed.
bool FileExists(const String& FileName);
// A folder of that name exists; links are followed.
bool DirectoryExists(const String& Directory);
// Creates the folder with all missing parents; true when it exists afterwards.
bool ForceDirectories(const String& Dir);
// Deletes a file; false when it does not exist or cannot be deleted (GetLastError tells why).
bool DeleteFile(const String& FileName);
// Renames a file or folder; an existing target file is replaced in one step (rename(2)).
bool RenameFile(const String& OldName, const String& NewName);

// One folder level; true when it exists afterwards. RemoveDir removes an empty folder.
bool CreateDir(const String& Dir);
bool RemoveDir(const String& Dir);
// The current folder (without trailing "/", except the root) and changing it.
String GetCurrentDir();
bool SetCurrentDir(const String& Dir);
// Space of the file system that holds `Directory`, in bytes: free for the user, total, free in
// all. False (figures untouched) when the folder cannot be examined.
bool GetDiskFreeSpaceEx(const String& Directory, UInt64* FreeBytesAvailable, UInt64* TotalBytes,
                        UInt64* TotalFreeBytes);

// Directory listing. Attributes as the runtime has them; folders, hidden entries (names beginning
// with ".") and system entries are listed only when Attr asks for them ("." and ".." too).
inline constexpr Integer faReadOnly = 0x01;
inline constexpr Integer faHidden = 0x02;
inline constexpr Integer faSysFile = 0x04;
inline constexpr Integer faVolumeID = 0x08;
inline constexpr Integer faDirectory = 0x10;
inline constexpr Integer faArchive = 0x20;
inline constexpr Integer faNormal = 0x80;
inline constexpr Integer faSymLink = 0x400;
inline constexpr Integer faAnyFile = 0x1FF;

namespace kv::sys { struct FindState; }

struct TSearchRec {
    TDateTime TimeStamp = 0;  // modification time, local
    Int64 Size = 0;
    Integer Attr = 0;
    String Name;              // without folder
    Integer ExcludeAttr = 0;
    std::shared_ptr<kv::sys::FindState> FindHandle;
};

// Path is a folder and a mask with "*" and "?" ("/data/*.DAT"); the mask matches without regard
// to case, "*.*" matches every name. Entries come in name order. 0 when an entry was found (in F);
// otherwise ERROR_FILE_NOT_FOUND, or ERROR_PATH_NOT_FOUND when the folder cannot be listed.
Integer FindFirst(const String& Path, Integer Attr, TSearchRec& F);
// 0 when a further entry was found; ERROR_NO_MORE_FILES at the end.
Integer FindNext(TSearchRec& F);
void FindClose(TSearchRec& F);

namespace kv::sys {

// The path as it exists on disk, each level looked up without regard to case when it does not
// exist as given (an exact match wins; among several others the first in name order). Empty when
// some level has no match.
String ResolveFileCase(const String& Path);
// Whether a name matches a mask of "*" and "?" without regard to case.
bool MatchesMask(std::u16string_view Name, std::u16string_view Mask);

}  // namespace kv::sys
