// Engine status, file layer, lock list and lock functions, engine start/stop, entry and exit checks.
#include "storage/isam/isam_internal.h"

#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"

#include <algorithm>
#include <chrono>
#include <thread>

using namespace kv::detail;
namespace kf = kv::files;

// Keeps the status of the last engine call, wraps the files of a set so that the same calls work
// on disk, on a memory image or on a mapping, and holds the list of open sets. A public call
// starts with IsamEnter, which clears the status and checks the set, and ends with IsamLeave,
// which adjusts the error code and gives back a read lock taken for the call. In between, the
// helpers return false on failure and SetError keeps the first code. IsamStartEngine must come
// before the calls that use IsamEnter, and IsamStopEngine closes the sets and frees the page
// cache.
bool IsamSuccess = true;
Integer IsamErrorCode = 0;
Word IsamOsFunction = 0;
Word IsamOsError = 0;

// Milliseconds, used up in steps of IsamDelayBetwLocks. IsamOpenFileBlock multiplies it by
// IsamOpenFactor, so the opening lock is tried for 768 * 4 = 3072.
int IsamLockTimeout = 768;
int IsamDelayBetwLocks = 64;
int IsamOpenFactor = 4;

std::string IsamDatExtension = "DAT";
std::string IsamIxExtension = "IX";
std::string IsamDiaExtension = "DIA";
std::string IsamSavExtension = "SAV";
std::string IsamMsgExtension = "MSG";

namespace {

struct Engine {
    bool started = false;
    // 0 is single user, 2 is network. EngineSingleUser treats everything but 2 as single user, so
    // a stopped engine counts as single user too.
    int mode = 0;
    // Raw pointers to the open sets. IsamCloseFileBlock removes the entry before it deletes the
    // block.
    std::vector<IsamFileBlock*> sets;
    std::vector<Byte> vrec;
    IsamProgressProc progress = nullptr;
    void* progressCtx = nullptr;
};

// Kept for the whole run so that the closing at program end finds it intact.
Engine& Eng() {
    // A static object first built after gGuard would be destroyed before it, and the guard would
    // then work on a dead list. What the pointer refers to is not destroyed at exit.
    static Engine* e = new Engine;
    return *e;
}

// Closes what is still open when the program ends.
struct EngineGuard {
    ~EngineGuard() {
        if (Eng().started) {
            IsamCloseAllFileBlocks();
            IsamClearStatus();
        }
    }
} gGuard;

// Old file sets may be on disk in another case ("KV6PRO.DAT" as "kv6pro.dat").
std::string ResolveCase(const std::string& name) {
    // An exact match wins. If the search finds nothing the name comes back unchanged, so the
    // following open or delete fails with its ordinary error code.
    if (name.empty() || kf::FileExists(name)) return name;
    String r = kv::sys::ResolveFileCase(Utf8ToString(name));
    return r.empty() ? name : StringToUtf8(r);
}

// Turns a system error into an engine code that depends on the operation. Error 2 on a normal open
// gives 9903, which IsamOpenFileBlock takes as "no dialog file yet", while on a create it falls
// through to the general 10140.
Integer MapOs(Word func, DWORD e, bool create) {
    if (func == kFnOpen) {
        if (create) {
            if (e == 3) return 9900;
            if (e == 4) return 9901;
            return 10140;
        }
        switch (e) {
        case 2: return 9903;
        case 3: return 9900;
        case 4: return 9901;
        case 12: return 9908;
        default: return 10140;
        }
    }
    if (func == kFnDelete || func == kFnRename) {
        if (e == 2) return 9903;
        if (e == 3) return 9900;
        return 10140;
    }
    return e == 6 ? 9904 : 10140;
}

// Records the raw system error along with the engine code. Both keep the first failure, so calling
// this during cleanup does not hide the original cause.
void FileFail(Word func, DWORD e, bool create = false) {
    RecordOsFailure(func, e);
    SetError(MapOs(func, e, create));
}

}  // namespace

namespace kv::detail {

// The first error wins until the status is cleared. After a short read has set 10070,
// SetError(10010) changes nothing, so code that wants to replace a code calls ForceError.
void SetError(Integer code) {
    if (IsamSuccess) {
        IsamSuccess = false;
        IsamErrorCode = code;
    }
}

// Overwrites whatever code is set, and code 0 turns the status back to success. The two system
// error fields stay as they are.
void ForceError(Integer code) {
    IsamSuccess = code == 0;
    IsamErrorCode = code;
}

// IsamOsFunction == 0 means that nothing is recorded yet, so later failures leave the first pair
// untouched.
void RecordOsFailure(Word func, DWORD osErr) {
    if (IsamOsFunction == 0) {
        IsamOsFunction = func;
        IsamOsError = static_cast<Word>(osErr);
    }
}

// Opens an existing file and, for memory mode, reads it completely into f.mem. A failure after the
// open closes the handle again, so false means there is nothing for the caller to close.
bool IsamFileOpen(IsamFile& f, const std::string& name, bool shared, bool readOnly, bool memory) {
    f.name = ResolveCase(name);
    f.mem.reset();
    f.memChanged = false;
    f.mitmem = memory;
    f.locks.clear();
    f.shared = shared;
    // Read-only opens let others read and write as well. Only a writable, unshared open asks for
    // the file exclusively.
    auto share = (shared || readOnly) ? kf::Share::ReadWrite : kf::Share::None;
    if (!f.f.Open(f.name, readOnly ? kf::Access::Read : kf::Access::ReadWrite, share, kf::Disposition::OpenExisting)) {
        FileFail(kFnOpen, f.f.Error());
        return false;
    }
    if (memory) {
        Int64 size = 0;
        if (!f.f.Size(&size)) {
            FileFail(kFnSize, f.f.Error());
            f.f.Close();
            return false;
        }
        f.mem.emplace(static_cast<std::size_t>(size));
        std::size_t n = 0;
        // A short read counts as a failure here, since a partial image would later be taken for
        // the whole file.
        if (size > 0 && (!f.f.ReadAt(0, f.mem->data(), f.mem->size(), &n) || n != f.mem->size())) {
            FileFail(kFnRead, f.f.Error());
            f.mem.reset();
            f.f.Close();
            return false;
        }
    }
    return true;
}

bool IsamFileCreate(IsamFile& f, const std::string& name, bool memory) {
    f.name = name;
    f.mem.reset();
    f.memChanged = false;
    f.mitmem = memory;
    f.locks.clear();
    f.shared = false;
    if (!f.f.Open(name, kf::Access::ReadWrite, kf::Share::None, kf::Disposition::CreateAlways)) {
        FileFail(kFnOpen, f.f.Error(), true);
        return false;
    }
    // An empty image, not a missing one: from here on writes go to memory and the file on disk
    // stays empty until the image is stored.
    if (memory) f.mem.emplace();
    return true;
}

// Drops the image without writing it. Changes made in memory must be saved through
// IsamFileBlockSaveMemory before this point.
void IsamFileClose(IsamFile& f) {
    f.mem.reset();
    f.memChanged = false;
    f.map.Unmap();
    f.locks.clear();
    if (f.f.IsOpen() && !f.f.Close()) FileFail(kFnClose, f.f.Error());
}

bool IsamFileDelete(const std::string& name) {
    if (!kf::DeleteFile(ResolveCase(name))) {
        FileFail(kFnDelete, kf::LastError());
        return false;
    }
    return true;
}

bool IsamFileRename(const std::string& from, const std::string& to) {
    if (!kf::RenameFile(ResolveCase(from), to)) {
        FileFail(kFnRename, kf::LastError());
        return false;
    }
    return true;
}

bool IsamFileCopy(const std::string& from, const std::string& to, bool deleteSource) {
    // An existing target is refused with 10075 rather than overwritten. The source is deleted only
    // after the copy has succeeded.
    if (IsamFileExists(to) || !kf::CopyFile(ResolveCase(from), to, true)) {
        SetError(10075);
        return false;
    }
    if (deleteSource) return IsamFileDelete(from);
    return true;
}

bool IsamFileExists(const std::string& name) { return kf::FileExists(ResolveCase(name)); }

// Reads exactly len bytes or fails. The mapping is asked first, then the image, then the file, and
// a read past the end gives 10070 with no system error recorded.
bool IsamFileRead(IsamFile& f, Int64 pos, std::size_t len, void* buf) {
    if (f.map.IsMapped() || f.mem) {
        const Byte* data = f.map.IsMapped() ? f.map.Data() : f.mem->data();
        std::size_t size = f.map.IsMapped() ? f.map.Size() : f.mem->size();
        // Bytes left from pos to the end, 0 for a negative or too large pos. With size 100, pos 90
        // and len 21, avail is 10: ten bytes are copied and the call still fails with 10070.
        std::size_t avail = pos < 0 || static_cast<std::size_t>(pos) >= size ? 0 : size - static_cast<std::size_t>(pos);
        std::size_t n = std::min(avail, len);
        if (n) std::memcpy(buf, data + pos, n);
        if (n < len) {
            SetError(10070);
            return false;
        }
        return true;
    }
    // Byte ranges locked by another open file cannot be read, as on the system the files come from.
    if (!f.locksFree(pos, len)) {
        FileFail(kFnRead, kf::kErrLockViolation);
        return false;
    }
    std::size_t n = 0;
    if (!f.f.ReadAt(pos, buf, len, &n)) {
        FileFail(kFnRead, f.f.Error());
        return false;
    }
    if (n < len) {
        SetError(10070);
        return false;
    }
    return true;
}

// Writes len bytes at pos, and a len of 0 sets the file size to pos instead. IsamOpenFileBlock
// uses that to cut the dialog file behind a new slot table.
bool IsamFileWrite(IsamFile& f, Int64 pos, std::size_t len, const void* buf) {
    if (f.mem) {
        // The mapping shows the file as it was; from the first change on the image serves the reads.
        if (f.map.IsMapped()) f.map.Unmap();
        f.memChanged = true;
        if (len == 0) {
            f.mem->resize(static_cast<std::size_t>(pos));
            return true;
        }
        // Grows the image when the write ends past it. resize fills the gap with zeros, and a
        // write inside the image leaves its size alone.
        if (f.mem->size() < static_cast<std::size_t>(pos) + len) f.mem->resize(static_cast<std::size_t>(pos) + len);
        std::memcpy(f.mem->data() + pos, buf, len);
        return true;
    }
    if (len == 0) {
        if (!f.f.SetSize(pos)) {
            FileFail(kFnWrite, f.f.Error());
            return false;
        }
        return true;
    }
    if (!f.locksFree(pos, len)) {
        FileFail(kFnWrite, kf::kErrLockViolation);
        return false;
    }
    std::size_t n = 0;
    if (!f.f.WriteAt(pos, buf, len, &n)) {
        FileFail(kFnWrite, f.f.Error());
        return false;
    }
    if (n < len) {
        SetError(10075);
        return false;
    }
    return true;
}

// Returns 0 on failure, which is also the size of an empty file, so callers look at IsamSuccess
// afterwards.
Int64 IsamFileSize(IsamFile& f) {
    if (f.map.IsMapped()) return static_cast<Int64>(f.map.Size());
    if (f.mem) return static_cast<Int64>(f.mem->size());
    Int64 size = 0;
    if (!f.f.Size(&size)) {
        FileFail(kFnSize, f.f.Error());
        return 0;
    }
    return size;
}

// Memory files have nothing to flush. When the system reports too many open files, the file is
// closed and opened again instead of flushed.
bool IsamFileFlush(IsamFile& f, bool reopenNotAllowed) {
    if (f.mem) return true;
    if (f.f.Flush()) return true;
    DWORD e = f.f.Error();
    if (e == kf::kErrTooManyOpenFiles) {
        // The reopen asks for exclusive access, which does not suit a shared file. Callers
        // therefore pass fb->Shared here and get 10150 in that case.
        if (reopenNotAllowed) {
            RecordOsFailure(kFnFlush, e);
            SetError(10150);
            return false;
        }
        std::string name = f.name;
        f.f.Close();
        if (!f.f.Open(name, kf::Access::ReadWrite, kf::Share::None, kf::Disposition::OpenExisting)) {
            FileFail(kFnOpen, f.f.Error());
            return false;
        }
        return true;
    }
    FileFail(kFnFlush, e);
    return false;
}

// Gives an open file an image and, where possible, a mapping. A file that is not open counts as
// success, because a set without keys has no index file.
bool IsamFileMapMemory(IsamFile& f) {
    if (!f.IsOpen()) return true;
    if (!f.mem) {
        Int64 size = 0;
        if (!f.f.Size(&size)) {
            FileFail(kFnSize, f.f.Error());
            return false;
        }
        f.mem.emplace(static_cast<std::size_t>(size));
        std::size_t n = 0;
        if (size > 0 && (!f.f.ReadAt(0, f.mem->data(), f.mem->size(), &n) || n != f.mem->size())) {
            FileFail(kFnRead, f.f.Error());
            f.mem.reset();
            return false;
        }
    }
    f.mitmem = true;
    if (!f.map.IsMapped()) f.map.Map(f.f);  // without a view the image serves the reads
    return true;
}

void IsamFileUnmapMemory(IsamFile& f) {
    f.map.Unmap();
    f.mem.reset();
    f.memChanged = false;
    f.mitmem = false;
}

// Writes the whole image over the file and flushes it. memChanged stays set, as the caller clears
// it only when the complete save has worked.
bool IsamFileStoreImage(IsamFile& f) {
    if (!f.mem || !f.IsOpen()) return true;
    const std::vector<Byte>& img = *f.mem;
    std::size_t n = 0;
    if (!img.empty() && !f.f.WriteAt(0, img.data(), img.size(), &n)) {
        FileFail(kFnWrite, f.f.Error());
        return false;
    }
    if (n != img.size()) {
        SetError(10075);
        return false;
    }
    // Cuts off the old tail when the file on disk was longer than the image.
    if (!f.f.SetSize(static_cast<Int64>(img.size()))) {
        FileFail(kFnWrite, f.f.Error());
        return false;
    }
    if (!f.f.Flush()) {
        FileFail(kFnFlush, f.f.Error());
        return false;
    }
    return true;
}

// Lock functions: single user always succeeds; network tries until the timeout is used up.
bool IsamTryLockRaw(IsamFile& f, Int64 start, Int64 len) {
    if (EngineSingleUser()) return true;
    if (f.f.Lock(start, len)) return true;
    RecordOsFailure(kFnLock, f.f.Error());
    return false;
}

bool IsamUnlockRaw(IsamFile& f, Int64 start, Int64 len) {
    if (EngineSingleUser()) return true;
    if (f.f.Unlock(start, len)) return true;
    RecordOsFailure(kFnUnlock, f.f.Error());
    return false;
}

namespace {
// Tries at least once, even with a timeout of 0. With timeout 768 and delay 64, s runs 64, 128 up
// to 768: 12 attempts with 11 waits between them, about 704 ms. The delay must be above 0 when
// there is a timeout, since s grows by nothing else.
bool LockFunction(IsamFile& f, Int64 start, Int64 len, int timeout, int delay) {
    if (EngineSingleUser()) return true;
    int s = 0;
    do {
        s += delay;
        if (f.f.Lock(start, len)) return true;
        RecordOsFailure(kFnLock, f.f.Error());
        if (s < timeout) IsamWarte(delay);
    } while (s < timeout);
    return false;
}
}  // namespace

// Locks a range once at the system and counts further requests for the same range. It sets no
// engine code on failure, so the caller chooses one, such as 10355 for the opening lock.
bool IsamLockRange(IsamFile& f, Int64 start, Int64 len, int timeout, int delay) {
    auto it = std::find_if(f.locks.begin(), f.locks.end(), [&](const LockRange& r) { return r.start == start; });
    if (it != f.locks.end()) {
        // Ranges are found by their start alone. The same start with another length is refused,
        // because the count would then stand for two different ranges.
        if (it->len != len) return false;
        ++it->count;
        return true;
    }
    if (f.locks.size() >= 4000) return false;
    if (!LockFunction(f, start, len, timeout, delay)) return false;
    LockRange r{start, len, 1};
    // Keeps the list sorted by start.
    f.locks.insert(std::upper_bound(f.locks.begin(), f.locks.end(), r,
                                    [](const LockRange& a, const LockRange& b) { return a.start < b.start; }),
                   r);
    return true;
}

// Start and length must match the entry exactly. Two locks on a range need two unlocks, and only
// the second one reaches the system.
bool IsamUnlockRange(IsamFile& f, Int64 start, Int64 len) {
    auto it = std::find_if(f.locks.begin(), f.locks.end(), [&](const LockRange& r) { return r.start == start; });
    if (it == f.locks.end() || it->len != len) return false;
    if (--it->count > 0) return true;
    f.locks.erase(it);
    return IsamUnlockRaw(f, start, len);
}

// Ignores the counts: a range locked three times is released with one system call.
void IsamReleaseAllRanges(IsamFile& f) {
    for (auto& r : f.locks) IsamUnlockRaw(f, r.start, r.len);
    f.locks.clear();
}

// Compares addresses and does not read the block, so it can be asked about a pointer whose set has
// already been closed.
bool IsRegistered(IsamFileBlock* fb) {
    auto& s = Eng().sets;
    return fb && fb != IsamNoFileBlock && std::find(s.begin(), s.end(), fb) != s.end();
}

std::vector<IsamFileBlock*> RegisteredSets() { return Eng().sets; }

bool EngineSingleUser() { return Eng().mode != 2; }

bool NotSharedOrSingle(IsamFileBlock* fb) { return !fb->Shared || EngineSingleUser(); }

void RegisterFileBlock(IsamFileBlock* fb) { Eng().sets.push_back(fb); }

void UnregisterFileBlock(IsamFileBlock* fb) {
    auto& s = Eng().sets;
    s.erase(std::remove(s.begin(), s.end(), fb), s.end());
}

std::vector<Byte>& VRecBuffer() { return Eng().vrec; }

// The callback stops the operation by leaving IsamSuccess false, and its code is replaced by
// 10460. The status must be clear before the call, or an earlier error would be reported as a
// stop.
bool CallProgress(int keyNr, Integer read, Integer written, const void* rec, Word len) {
    if (!Eng().progress) return true;
    Eng().progress(Eng().progressCtx, keyNr, read, written, rec, len);
    if (!IsamSuccess) {
        ForceError(10460);
        return false;
    }
    return true;
}

}  // namespace kv::detail

void IsamClearStatus() {
    IsamSuccess = true;
    IsamErrorCode = 0;
    IsamOsFunction = 0;
    IsamOsError = 0;
}

IsamStatus IsamSaveStatus() { return {IsamSuccess, IsamErrorCode, IsamOsFunction, IsamOsError}; }

void IsamRestoreStatus(const IsamStatus& s) {
    IsamSuccess = s.Success;
    IsamErrorCode = s.ErrorCode;
    IsamOsFunction = s.OsFunction;
    IsamOsError = s.OsError;
}

void IsamWarte(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

// A dot counts only when it comes after the last path separator. "cust.old" becomes "cust.DAT",
// while "data.v2\cust" has its dot in the folder name and becomes "data.v2\cust.DAT".
std::string IsamForceExtension(const std::string& name, const std::string& ext) {
    auto dot = name.find_last_of('.');
    auto sep = name.find_last_of("\\/");
    if (dot != std::string::npos && (sep == std::string::npos || dot > sep)) return name.substr(0, dot + 1) + ext;
    return name + "." + ext;
}

// Returns the number of page buffers obtained, or 0 with an error set. A second start without a
// stop in between gives 10450.
Integer IsamStartEngine(int mode, int pageBuffers) {
    IsamClearStatus();
    auto& e = Eng();
    if (e.started) {
        SetError(10450);
        return 0;
    }
    if (pageBuffers < 8) {
        SetError(10451);
        return 0;
    }
    if (mode != 0 && mode != 2) {
        SetError(10310);
        return 0;
    }
    e.mode = mode;
    // The cache may come up smaller than requested, so its real size is checked against the
    // minimum of 8 as well. The mode is put back so that the engine looks stopped again.
    if (!CacheInit(pageBuffers) || CacheSize() < 8) {
        CacheFree();
        e.mode = 0;
        SetError(10000);
        return 0;
    }
    e.started = true;
    return CacheSize();
}

void IsamStopEngine() {
    IsamClearStatus();
    auto& e = Eng();
    if (!e.started) {
        SetError(10455);
        return;
    }
    IsamCloseAllFileBlocks();
    // With a close error the engine stays started and keeps its cache, so that sets still open can
    // be dealt with and the stop repeated.
    if (!IsamSuccess) return;
    CacheFree();
    e.started = false;
    e.mode = 0;
}

bool IsamEngineStarted() { return Eng().started; }
int IsamEngineMode() { return Eng().mode; }

void IsamSetProgressProc(IsamProgressProc proc, void* ctx) {
    Eng().progress = proc;
    Eng().progressCtx = ctx;
}

// The low byte of flags is a key number, checked when 0x400 is set. 0x800 refuses read-only sets,
// 0x100 demands a lock on a shared set, and 0x200 takes a read lock for this call if none is held.
// For example 0x602 checks key 2 and makes sure of a read lock. With IsamNoFileBlock only the
// engine state is checked.
bool IsamEnter(IsamFileBlock* fb, int flags) {
    IsamClearStatus();
    if (!Eng().started) {
        SetError(10455);
        return false;
    }
    if (fb == IsamNoFileBlock) return true;
    // The list is searched first, because ValidSign may be read only if the block still exists.
    if (!IsRegistered(fb) || fb->ValidSign != IsamValidSign) {
        SetError(10445);
        return false;
    }
    if ((flags & 0x800) && fb->ReadOnlyFB) {
        SetError(10065);
        return false;
    }
    // Sets in memory mode work on their own image, so the lock demands below do not apply to them.
    const bool memData = fb->DatF.mem.has_value();
    if ((flags & 0x100) && !memData && fb->Shared && fb->NSP && !fb->NSP->Locked) {
        SetError(10398);
        return false;
    }
    if (flags & 0x400) {
        int k = flags & 0xFF;
        if (k == 0 || k > fb->NrOfKeys) {
            SetError(10164);
            return false;
        }
    }
    if ((flags & 0x200) && !memData && fb->Shared && fb->NSP && !fb->NSP->Locked && !fb->NSP->ReadLocked &&
        !fb->NSP->AllStationsReadOnly) {
        if (!NetTakeReadLockForCall(fb)) {
            if (IsamErrorCode == 10140) ForceError(10399);
            return false;
        }
    }
    return true;
}

void IsamLeave(IsamFileBlock* fb) {
    // After 10445 the pointer was refused by IsamEnter, so nothing in the block may be touched.
    if (!Eng().started || IsamErrorCode == 10445 || fb == IsamNoFileBlock || !IsRegistered(fb)) return;
    // Replaces the general 10140 by 10397 where other users or read-only access may be the reason.
    // IsamErrorClass then answers 2 instead of 4.
    if (IsamErrorCode == 10140 && (fb->ReadOnlyFB || fb->Shared || fb->NSP)) ForceError(10397);
    if (fb->NSP && fb->NSP->FlagSetReadLocked) {
        // The release runs on a clean status so that its own failure can be seen. An error of the
        // call itself takes precedence, and 10341 appears only if the call had succeeded.
        auto st = IsamSaveStatus();
        IsamClearStatus();
        bool ok = NetReleaseReadLockForCall(fb);
        if (!st.Success) IsamRestoreStatus(st);
        else if (!ok) ForceError(10341);
    }
}

bool IsamCreateVRecBuffer(Word size) {
    try {
        VRecBuffer().assign(size, 0);
    } catch (...) {
        return false;  // the caller reports it as the engine's out-of-memory error
    }
    return true;
}

// Swapping with an empty vector gives the memory back, whereas clear() would keep the capacity.
void IsamFreeVRecBuffer() { std::vector<Byte>().swap(VRecBuffer()); }

bool IsamFileBlockToMemory(IsamFileBlockPtr fb) {
    if (!IsamEnter(fb, 0)) return false;
    // Changes still in the page cache belong to the files: they are written before the images
    // are taken, so that leaving memory mode without saving keeps them.
    bool ok = true;
    if (!fb->DatF.mem && !fb->ReadOnlyFB) {
        // WriteAllChanged writes the data header only if it changed. The extra write also clears
        // the mark that MarkChanged put at byte 20, so the image starts without it.
        ok = WriteAllChanged(fb) && (!fb->DataBuffered || WriteDataHeader(fb, true));
        if (ok) fb->DataBuffered = false;
    }
    // The data file comes last because DatF.mem is what the other functions take as the sign of
    // memory mode. If the index image fails, that sign is not set.
    ok = ok && IsamFileMapMemory(fb->IndF) && IsamFileMapMemory(fb->DatF);
    IsamLeave(fb);
    return ok && IsamSuccess;
}

// Leaves the status alone, as it does not go through IsamEnter. DataBuffered is included because
// changes may still sit in the page cache and not yet in an image.
bool IsamFileBlockMemoryChanged(IsamFileBlockPtr fb) {
    if (!fb || fb == IsamNoFileBlock || !IsRegistered(fb)) return false;
    return (fb->DatF.mem && fb->DatF.memChanged) || (fb->IndF.mem && fb->IndF.memChanged) || fb->DataBuffered;
}

bool IsamFileBlockSaveMemory(IsamFileBlockPtr fb) {
    if (!IsamEnter(fb, 0)) return false;
    IsamFile& dat = fb->DatF;
    IsamFile& ind = fb->IndF;
    if (!dat.mem) {
        IsamLeave(fb);
        return true;
    }
    // Pages and headers still in the cache go into the images first.
    bool ok = WriteAllChanged(fb) && (!fb->DataBuffered || WriteDataHeader(fb, true));
    const bool datChanged = dat.memChanged, indChanged = ind.mem && ind.memChanged;
    // Without changes the disk is not touched. The size test makes sure that byte 20, the mark,
    // exists.
    if (ok && (datChanged || indChanged) && dat.mem->size() > 20) {
        // While the files are rewritten the data header carries the "buffered" mark on disk: a
        // break-off between the two files leaves a set whose index is rebuilt at the next open.
        const Byte mark = 1, clean = (*dat.mem)[20];
        std::size_t n = 0;
        // Goes straight to the file, past the image, and is flushed before any content is
        // overwritten. Otherwise the system could write the new data first.
        ok = dat.f.WriteAt(20, &mark, 1, &n) && n == 1 && dat.f.Flush();
        if (!ok) FileFail(kFnWrite, dat.f.Error());
        // The image carries the mark while it is stored, because IsamFileStoreImage starts at
        // offset 0 and would otherwise clear it on disk before the index is written.
        if (ok && datChanged) {
            (*dat.mem)[20] = mark;
            ok = IsamFileStoreImage(dat);
            (*dat.mem)[20] = clean;
        }
        if (ok && indChanged) ok = IsamFileStoreImage(ind);
        if (ok) {
            ok = dat.f.WriteAt(20, &clean, 1, &n) && n == 1 && dat.f.Flush();
            if (!ok) FileFail(kFnWrite, dat.f.Error());
        }
        // Reached only when both files and the final unmarking succeeded. After a failure the
        // flags stay set, so the save can be repeated.
        if (ok) dat.memChanged = ind.memChanged = false;
    }
    if (ok) fb->DataBuffered = false;
    IsamLeave(fb);
    return ok && IsamSuccess;
}

void IsamFileBlockToDisk(IsamFileBlockPtr fb) {
    if (IsamEnter(fb, 0)) {
        ReleasePages(fb, 0);  // pages changed in memory are dropped with the images
        IsamFileUnmapMemory(fb->IndF);
        IsamFileUnmapMemory(fb->DatF);
        // The headers in memory may contain counts and roots from the dropped changes, so they are
        // read again from disk. Cursors may point into dropped pages and become invalid.
        for (int i = 0; i <= fb->NrOfKeys; ++i) {
            ReadHeader(fb, i);
            if (i > 0) fb->DIDPtr[std::size_t(i)].CursorValid = false;
        }
        fb->DataBuffered = false;
    }
    IsamLeave(fb);
}

// Groups codes into classes 0 to 4, where 0 is success and 4 takes whatever is not listed. 9903
// gives 1, 10399 from a failed read lock gives 2, and 10010 gives 4 because the range for class 3
// ends at 10009.
int IsamErrorClass(Integer c) {
    if (c == 0) return 0;
    if (c == 9903 || (c >= 10200 && c <= 10299) || c == 10410) return 1;
    switch (c) {
    case 9900: case 10065: case 10110: case 10306: case 10330: case 10332: case 10335: case 10355: case 10360:
    case 10390: case 10397: case 10399:
        return 2;
    default: break;
    }
    if (c >= 10001 && c <= 10009) return 3;
    return 4;
}
