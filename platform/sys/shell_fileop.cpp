/*
 * Expands the sources into a list of items, checks them, works out one target per item and then
 * carries out the operation item by item. One Run object serves the whole call and keeps its first
 * error. Its tree methods return false to stop everything, while a declined item counts as
 * handled: confirm returns false in both cases, and the caller tells a plain no from a failure by
 * looking at error. Deleting needs no targets and returns before they are planned.
 */
#include "platform/sys/shell_fileop.h"

#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/sys_error.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Holds the caller's structure by reference, so an abort noted here is visible to the caller
// directly.
struct Run {
    SHFILEOPSTRUCT& op;
    Integer error = 0;

    // Only the first error is kept, so a later failure cannot hide the cause. The result is always
    // false, which lets callers fail and return in one statement.
    bool fail(Integer e) {
        if (!error) error = e;
        return false;
    }
    bool failEc(const std::error_code& ec) { return fail(static_cast<Integer>(kv::sys::ErrorFromErrno(ec.value()))); }

    // True when the item may be replaced or deleted.
    bool confirm(const fs::path& p) {
        // Three outcomes: true to go on, false with error still 0 when the user said no, false
        // with ERROR_CANCELLED when no question could be asked. Callers must check error to tell
        // the last two apart.
        if (op.fFlags & FOF_NOCONFIRMATION) return true;
        if (!op.Bestaetigen) {
            op.fAnyOperationsAborted = true;
            fail(ERROR_CANCELLED);
            return false;
        }
        if (op.Bestaetigen(Utf8ToString(p.string()))) return true;
        op.fAnyOperationsAborted = true;
        return false;
    }

    // Copies one file: into a temporary file beside the target, then renamed over it.
    bool copyFile(const fs::path& from, const fs::path& to) {
        std::error_code ec;
        if (fs::exists(to, ec)) {
            // A file copied onto itself, also by way of a link, is refused before anyone is asked.
            if (fs::equivalent(from, to, ec)) return fail(static_cast<Integer>(ERROR_ACCESS_DENIED));
            if (fs::is_directory(to, ec)) return fail(static_cast<Integer>(ERROR_ALREADY_EXISTS));
            // A declined file gives true here, so that copyTree goes on with the next entry; only
            // ERROR_CANCELLED stops the tree.
            if (!confirm(to)) return error == 0;
        }
        fs::path tmp = to;
        // The temporary file must lie in the target's folder, because a rename replaces a file in
        // one step only within one file system. The process id keeps two processes from writing
        // the same temporary name.
        tmp += ".kvtmp" + std::to_string(::getpid());
        if (!fs::copy_file(from, tmp, fs::copy_options::overwrite_existing, ec)) {
            fs::remove(tmp, ec);
            return failEc(ec ? ec : std::make_error_code(std::errc::io_error));
        }
        fs::last_write_time(tmp, fs::last_write_time(from, ec), ec);
        int fd = ::open(tmp.c_str(), O_RDONLY | O_CLOEXEC);
        // The contents are forced to disk before the rename; otherwise a crash could leave the
        // final name pointing to data that was never written.
        bool synced = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
        if (!synced) {
            fs::remove(tmp, ec);
            return fail(static_cast<Integer>(ERROR_ACCESS_DENIED));
        }
        fs::rename(tmp, to, ec);
        if (ec) {
            std::error_code ignore;
            fs::remove(tmp, ignore);
            return failEc(ec);
        }
        return true;
    }

    // Merges into an existing folder: with /a/x going to /b/x, the entry /a/x/f is copied to
    // /b/x/f, and entries found only in /b/x stay.
    bool copyTree(const fs::path& from, const fs::path& to) {
        std::error_code ec;
        if (!fs::is_directory(from, ec)) return copyFile(from, to);
        if (!fs::exists(to, ec) && !fs::create_directories(to, ec)) return failEc(ec);
        if (!fs::is_directory(to, ec)) return fail(static_cast<Integer>(ERROR_ALREADY_EXISTS));
        for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
            if (!copyTree(e.path(), to / e.path().filename())) return false;
        }
        // If the folder could not be opened, the iterator equals the end iterator, the loop body
        // does not run and the reason is still in ec.
        return ec ? failEc(ec) : true;
    }

    // With no target in the way a whole tree moves by a single rename. If both sides are folders
    // they are merged entry by entry, and each entry takes the same decision again.
    bool moveTree(const fs::path& from, const fs::path& to) {
        std::error_code ec;
        bool exists = fs::exists(to, ec);
        if (!exists) {
            fs::rename(from, to, ec);
            if (!ec) return true;
            if (ec.value() != EXDEV) return failEc(ec);
            // Another file system: copy, then delete the source.
            if (!copyTree(from, to)) return false;
            fs::remove_all(from, ec);
            return ec ? failEc(ec) : true;
        }
        if (fs::is_directory(from, ec) && fs::is_directory(to, ec)) {
            for (const fs::directory_entry& e : fs::directory_iterator(from, ec)) {
                if (!moveTree(e.path(), to / e.path().filename())) return false;
            }
            // The removal is not recursive, so it cannot take entries that are still there. Once
            // any item was declined, the source folder is kept.
            if (!op.fAnyOperationsAborted) fs::remove(from, ec);  // empty now
            return true;
        }
        if (fs::is_directory(to, ec)) return fail(static_cast<Integer>(ERROR_ALREADY_EXISTS));
        if (!confirm(to)) return error == 0;
        if (!copyFile(from, to)) return false;  // replaces the target in one step
        fs::remove(from, ec);
        return ec ? failEc(ec) : true;
    }
};

bool hasMask(const String& s) {
    String name = ExtractFileName(s);
    return name.find_first_of(u"*?") != String::npos;
}

// The path is resolved first, so that "/tmp/.." is recognised as the root too. An empty path
// counts as the root, and if resolving fails the path is compared as given.
bool isRoot(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return p.empty() || (ec ? p : c) == c.root_path();
}

// Compares whole path levels, not characters: /a/bc is not inside /a/b, while /a/b/c and /a/b
// itself are. Both paths are resolved first, and the inner one need not exist yet.
bool inside(const fs::path& inner, const fs::path& outer) {
    std::error_code ec;
    fs::path i = fs::weakly_canonical(inner, ec), o = fs::weakly_canonical(outer, ec);
    auto oi = o.begin(), ii = i.begin();
    for (; oi != o.end(); ++oi, ++ii) {
        if (oi->empty()) continue;  // trailing separator
        if (ii == i.end() || *ii != *oi) return false;
    }
    return true;
}

}  // namespace

Integer SHFileOperation(SHFILEOPSTRUCT& op) {
    op.fAnyOperationsAborted = false;
    Run run{op};
    // Sources with masks expanded.
    struct Item { fs::path from; bool fromMask; };
    // The list is completed before anything is changed, so the operation cannot come across its
    // own results while a mask is being searched. A mask without a match adds no item and is no
    // error.
    std::vector<Item> items;
    for (const String& s : op.pFrom) {
        if (s.empty()) return static_cast<Integer>(ERROR_INVALID_PARAMETER);
        if (hasMask(s)) {
            TSearchRec f;
            Integer attr = faAnyFile & ~((op.fFlags & FOF_FILESONLY) ? faDirectory : 0);
            for (Integer rc = FindFirst(s, attr, f); rc == 0; rc = FindNext(f)) {
                if (f.Name == u"." || f.Name == u"..") continue;
                items.push_back({fs::path(StringToUtf8(ExtractFilePath(s) + f.Name)), true});
            }
            FindClose(f);
        } else {
            fs::path p(StringToUtf8(ExcludeTrailingPathDelimiter(s)));
            std::error_code ec;
            // The link itself is looked at, not what it points to, so a dangling link is still a
            // valid source.
            if (!fs::exists(fs::symlink_status(p, ec))) return static_cast<Integer>(ERROR_FILE_NOT_FOUND);
            items.push_back({p, false});
        }
    }
    // All items are checked before the first one is touched; one root among the sources refuses
    // the whole operation.
    for (const Item& it : items) {
        if (isRoot(it.from)) return static_cast<Integer>(ERROR_INVALID_PARAMETER);
    }

    if (op.wFunc == FO_DELETE) {
        // The question is asked once per item, not for each file in a folder. A no moves on to the
        // next item, an error ends the loop.
        for (const Item& it : items) {
            if (!run.confirm(it.from)) {
                if (run.error) break;
                continue;
            }
            std::error_code ec;
            fs::remove_all(it.from, ec);
            if (ec) {
                run.failEc(ec);
                break;
            }
        }
        return run.error;
    }

    if (op.pTo.empty() || op.pTo[0].empty()) return static_cast<Integer>(ERROR_INVALID_PARAMETER);
    // The sizes are compared after the masks are expanded. If they differ, the flag has no effect
    // and pTo[0] serves all items.
    const bool multi = (op.fFlags & FOF_MULTIDESTFILES) && op.pTo.size() == items.size();
    std::vector<fs::path> targets;
    for (std::size_t i = 0; i < items.size(); ++i) {
        fs::path to(StringToUtf8(ExcludeTrailingPathDelimiter(multi ? op.pTo[i] : op.pTo[0])));
        std::error_code ec;
        // A single plain source a.txt with target /b becomes /b/a.txt if /b is a folder, otherwise
        // /b is its new name. With several items or a mask, /b is taken as a folder and created if
        // needed.
        bool intoFolder = !multi && (fs::is_directory(to, ec) || items.size() > 1 || items[i].fromMask);
        if (op.wFunc == FO_RENAME) intoFolder = false;
        if (intoFolder) {
            if (!fs::exists(to, ec) && !fs::create_directories(to, ec)) return static_cast<Integer>(kv::sys::ErrorFromErrno(ec.value()));
            to /= items[i].from.filename();
        }
        // Without this check a recursive copy would keep finding the entries it has just created.
        if (fs::is_directory(items[i].from, ec) && inside(to, items[i].from)) return static_cast<Integer>(ERROR_INVALID_PARAMETER);
        targets.push_back(to);
    }

    for (std::size_t i = 0; i < items.size(); ++i) {
        const fs::path& from = items[i].from;
        const fs::path& to = targets[i];
        bool ok = true;
        std::error_code ec;
        switch (op.wFunc) {
        case FO_COPY: ok = run.copyTree(from, to); break;
        case FO_MOVE: ok = run.moveTree(from, to); break;
        case FO_RENAME:
            // A rename would silently replace an existing file, so the target is tested first; a
            // dangling link also counts as existing.
            if (fs::exists(fs::symlink_status(to, ec))) {
                ok = run.fail(static_cast<Integer>(ERROR_ALREADY_EXISTS));
            } else {
                fs::rename(from, to, ec);
                ok = ec ? run.failEc(ec) : true;
            }
            break;
        default: return static_cast<Integer>(ERROR_INVALID_PARAMETER);
        }
        if (!ok || run.error) break;
    }
    return run.error;
}
