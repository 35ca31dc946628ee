#include "platform/sys/paths.h"

#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/sys_error.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <vector>

namespace kv::sys {

struct FindState {
    std::vector<TSearchRec> entries;
    std::size_t next = 0;
};

}  // namespace kv::sys

namespace {

std::string u8(const String& s) { return StringToUtf8(s); }

// Position after the last "/" (0 when none).
std::size_t nameStart(std::u16string_view s) {
    std::size_t p = s.rfind(PathDelim);
    return p == std::u16string_view::npos ? 0 : p + 1;
}

// Position of the extension's dot within s, npos when the name part has none.
std::size_t extDot(std::u16string_view s) {
    std::size_t start = nameStart(s);
    std::size_t d = s.rfind(u'.');
    return (d == std::u16string_view::npos || d < start) ? std::u16string_view::npos : d;
}

TDateTime toDateTime(time_t t) {
    struct tm lt {};
    localtime_r(&t, &lt);
    // Days from 30 December 1899 to the local calendar day, plus the fraction of the day.
    int y = lt.tm_year + 1900, m = lt.tm_mon + 1, d = lt.tm_mday;
    y -= m <= 2;
    int era = (y >= 0 ? y : y - 399) / 400;
    int yoe = y - era * 400;
    int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    long days = static_cast<long>(era) * 146097 + doe - 719468;  // days since 1970-01-01
    return static_cast<double>(days + 25569) + (lt.tm_hour * 3600 + lt.tm_min * 60 + lt.tm_sec) / 86400.0;
}

bool matchFolded(std::u16string_view n, std::u16string_view m) {
    std::size_t ni = 0, mi = 0, starM = std::u16string_view::npos, starN = 0;
    while (ni < n.size()) {
        if (mi < m.size() && (m[mi] == u'?' || m[mi] == n[ni])) {
            ++ni;
            ++mi;
        } else if (mi < m.size() && m[mi] == u'*') {
            starM = mi++;
            starN = ni;
        } else if (starM != std::u16string_view::npos) {
            mi = starM + 1;
            ni = ++starN;
        } else {
            return false;
        }
    }
    while (mi < m.size() && m[mi] == u'*') ++mi;
    return mi == m.size();
}

bool statDir(const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<std::string> listNames(const std::string& folder) {
    std::vector<std::string> names;
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) names.emplace_back(e->d_name);
    ::closedir(d);
    return names;
}

}  // namespace

String PfadText(std::u16string_view s) {
    String r(s);
    if (r.size() >= 2 && r[1] == u':' && IsAsciiLetter(r[0])) r.erase(0, 2);
    std::replace(r.begin(), r.end(), u'\\', PathDelim);
    return r;
}

bool IsAbsolutePath(std::u16string_view s) { return !s.empty() && s[0] == PathDelim; }

String ExtractFilePath(std::u16string_view FileName) { return String(FileName.substr(0, nameStart(FileName))); }

String ExtractFileDir(std::u16string_view FileName) {
    std::size_t n = nameStart(FileName);
    if (n > 1) --n;  // without the trailing "/" unless it is the root
    return String(FileName.substr(0, n));
}

String ExtractFileName(std::u16string_view FileName) { return String(FileName.substr(nameStart(FileName))); }

String ExtractFileExt(std::u16string_view FileName) {
    std::size_t d = extDot(FileName);
    return d == std::u16string_view::npos ? String() : String(FileName.substr(d));
}

String ChangeFileExt(std::u16string_view FileName, std::u16string_view Extension) {
    std::size_t d = extDot(FileName);
    String r(d == std::u16string_view::npos ? FileName : FileName.substr(0, d));
    r += Extension;
    return r;
}

String IncludeTrailingPathDelimiter(std::u16string_view S) {
    String r(S);
    if (!r.empty() && r.back() != PathDelim) r += PathDelim;
    return r;
}

String ExcludeTrailingPathDelimiter(std::u16string_view S) {
    String r(S);
    if (r.size() > 1 && r.back() == PathDelim) r.pop_back();
    return r;
}

bool FileExists(const String& FileName) {
    struct stat st {};
    return !FileName.empty() && ::stat(u8(FileName).c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const String& Directory) { return !Directory.empty() && statDir(u8(Directory)); }

bool ForceDirectories(const String& Dir) {
    std::string d = u8(ExcludeTrailingPathDelimiter(Dir));
    if (d.empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    for (std::size_t i = 1; i <= d.size(); ++i) {
        if (i < d.size() && d[i] != '/') continue;
        std::string part = d.substr(0, i);
        if (statDir(part)) continue;
        if (::mkdir(part.c_str(), 0777) != 0 && !(errno == EEXIST && statDir(part))) {
            SetLastError(kv::sys::ErrorFromErrno(errno));
            return false;
        }
    }
    return true;
}

bool DeleteFile(const String& FileName) {
    std::string p = u8(FileName);
    struct stat st {};
    if (FileName.empty() || ::lstat(p.c_str(), &st) != 0) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return false;
    }
    if (S_ISDIR(st.st_mode)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    if (::unlink(p.c_str()) != 0) {
        SetLastError(kv::sys::ErrorFromErrno(errno));
        return false;
    }
    return true;
}

bool RenameFile(const String& OldName, const String& NewName) {
    if (OldName.empty() || NewName.empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    if (::rename(u8(OldName).c_str(), u8(NewName).c_str()) != 0) {
        SetLastError(kv::sys::ErrorFromErrno(errno));
        return false;
    }
    return true;
}

bool CreateDir(const String& Dir) {
    std::string d = u8(ExcludeTrailingPathDelimiter(Dir));
    if (d.empty()) {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    if (::mkdir(d.c_str(), 0777) == 0 || (errno == EEXIST && statDir(d))) return true;
    SetLastError(kv::sys::ErrorFromErrno(errno));
    return false;
}

bool RemoveDir(const String& Dir) {
    std::string d = u8(ExcludeTrailingPathDelimiter(Dir));
    if (!d.empty() && ::rmdir(d.c_str()) == 0) return true;
    SetLastError(d.empty() ? ERROR_INVALID_NAME : kv::sys::ErrorFromErrno(errno));
    return false;
}

String GetCurrentDir() {
    std::vector<char> buf(4096);
    while (::getcwd(buf.data(), buf.size()) == nullptr) {
        if (errno != ERANGE) return {};
        buf.resize(buf.size() * 2);
    }
    return Utf8ToString(buf.data());
}

bool SetCurrentDir(const String& Dir) {
    if (!Dir.empty() && ::chdir(u8(Dir).c_str()) == 0) return true;
    SetLastError(Dir.empty() ? ERROR_INVALID_NAME : kv::sys::ErrorFromErrno(errno));
    return false;
}

bool GetDiskFreeSpaceEx(const String& Directory, UInt64* FreeBytesAvailable, UInt64* TotalBytes,
                        UInt64* TotalFreeBytes) {
    struct statvfs v {};
    if (Directory.empty() || ::statvfs(u8(Directory).c_str(), &v) != 0) {
        SetLastError(Directory.empty() ? ERROR_PATH_NOT_FOUND : kv::sys::ErrorFromErrno(errno));
        return false;
    }
    const UInt64 unit = v.f_frsize ? v.f_frsize : v.f_bsize;
    if (FreeBytesAvailable) *FreeBytesAvailable = UInt64(v.f_bavail) * unit;
    if (TotalBytes) *TotalBytes = UInt64(v.f_blocks) * unit;
    if (TotalFreeBytes) *TotalFreeBytes = UInt64(v.f_bfree) * unit;
    return true;
}

Integer FindFirst(const String& Path, Integer Attr, TSearchRec& F) {
    FindClose(F);
    F.ExcludeAttr = ~Attr & (faHidden | faSysFile | faDirectory);
    String folder = ExtractFilePath(Path);
    String mask = ExtractFileName(Path);
    std::string folder8 = u8(folder);
    if (!statDir(folder8.empty() ? "." : folder8)) return static_cast<Integer>(ERROR_PATH_NOT_FOUND);
    if (mask.empty()) return static_cast<Integer>(ERROR_FILE_NOT_FOUND);
    if (mask == u"*.*") mask = u"*";
    String foldedMask = AnsiLowerCase(mask);
    auto state = std::make_shared<kv::sys::FindState>();
    for (const std::string& n : listNames(folder8)) {
        String name = Utf8ToString(n);
        if (!matchFolded(AnsiLowerCase(name), foldedMask)) continue;
        std::string full = (folder8.empty() ? std::string() : folder8) + n;
        struct stat st {};
        TSearchRec r;
        r.Name = name;
        bool dots = n == "." || n == "..";
        if (::stat(full.c_str(), &st) == 0) {
            if (S_ISDIR(st.st_mode)) r.Attr |= faDirectory;
            else if (!S_ISREG(st.st_mode)) r.Attr |= faSysFile;
            else r.Attr |= faArchive;
            if ((st.st_mode & S_IWUSR) == 0) r.Attr |= faReadOnly;
            r.Size = S_ISDIR(st.st_mode) ? 0 : static_cast<Int64>(st.st_size);
            r.TimeStamp = toDateTime(st.st_mtime);
        } else {
            r.Attr |= faSysFile;  // a link that leads nowhere
        }
        struct stat lst {};
        if (::lstat(full.c_str(), &lst) == 0 && S_ISLNK(lst.st_mode)) r.Attr |= faSymLink;
        if (!dots && n[0] == '.') r.Attr |= faHidden;
        if (r.Attr & F.ExcludeAttr) continue;
        r.ExcludeAttr = F.ExcludeAttr;
        state->entries.push_back(std::move(r));
    }
    if (state->entries.empty()) return static_cast<Integer>(ERROR_FILE_NOT_FOUND);
    std::sort(state->entries.begin(), state->entries.end(),
              [](const TSearchRec& a, const TSearchRec& b) { return a.Name < b.Name; });
    F.FindHandle = state;
    return FindNext(F);
}

Integer FindNext(TSearchRec& F) {
    kv::sys::FindState* s = F.FindHandle.get();
    if (!s || s->next >= s->entries.size()) return static_cast<Integer>(ERROR_NO_MORE_FILES);
    auto handle = F.FindHandle;
    F = s->entries[s->next++];
    F.FindHandle = handle;
    return 0;
}

void FindClose(TSearchRec& F) { F.FindHandle.reset(); }

namespace kv::sys {

bool MatchesMask(std::u16string_view Name, std::u16string_view Mask) {
    if (Mask == u"*.*") Mask = u"*";
    return matchFolded(AnsiLowerCase(Name), AnsiLowerCase(Mask));
}

String ResolveFileCase(const String& Path) {
    if (Path.empty()) return {};
    std::string p = u8(Path);
    struct stat st {};
    if (::lstat(p.c_str(), &st) == 0) return Path;
    std::string out = p[0] == '/' ? "/" : "";
    std::size_t i = p[0] == '/' ? 1 : 0;
    while (i <= p.size()) {
        std::size_t j = p.find('/', i);
        if (j == std::string::npos) j = p.size();
        std::string part = p.substr(i, j - i);
        if (!part.empty()) {
            std::string cand = out + part;
            if (::lstat(cand.c_str(), &st) != 0) {
                String want = AnsiLowerCase(Utf8ToString(part));
                std::vector<std::string> names = listNames(out);
                std::sort(names.begin(), names.end());
                auto it = std::find_if(names.begin(), names.end(), [&](const std::string& n) {
                    return n != "." && n != ".." && AnsiLowerCase(Utf8ToString(n)) == want;
                });
                if (it == names.end()) return {};
                cand = out + *it;
            }
            out = cand;
        }
        if (j < p.size()) out += '/';
        i = j + 1;
    }
    return Utf8ToString(out);
}

}  // namespace kv::sys
