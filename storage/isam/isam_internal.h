// Internal structures of the indexed record file engine.
#pragma once

#include "platform/files/file_io.h"
#include "storage/isam/isam_engine.h"

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace kv::detail {

// File-call codes recorded in IsamOsFunction.
enum : Word {
    kFnClose = 0x3E00,
    kFnRead = 0x3F00,
    kFnWrite = 0x4000,
    kFnDelete = 0x4100,
    kFnSeek = 0x4200,
    kFnSize = 0x4202,
    kFnExists = 0x4300,
    kFnRename = 0x5600,
    kFnLock = 0x5C00,
    kFnUnlock = 0x5C01,
    kFnFlush = 0x6800,
    kFnOpen = 0x6C00,
};

struct LockRange {
    Int64 start;
    Int64 len;
    int count;
};

struct IsamFile {
    kv::files::File f;
    std::string name;
    std::optional<std::vector<Byte>> mem;  // image in memory mode
    bool mitmem = false;
    bool memChanged = false;  // the image was written since it was loaded
    kv::files::ReadOnlyMapping map;
    std::vector<LockRange> locks;  // ranges held through the lock list
    bool shared = false;
    bool IsOpen() const { return f.IsOpen(); }
    // False when another open file holds a lock over part of the range (shared files only).
    bool locksFree(Int64 pos, std::size_t len) {
        return !shared || len == 0 || !f.IsLockedByOther(pos, static_cast<Int64>(len));
    }
};

// Descriptor 0 is the data file (HighNr = HighRecNr, Len = RecLen); 1..n the keys.
struct IsamDescr {
    Integer FreeHead = -1;
    Integer FreeCount = 0;
    Integer HighNr = 0;
    Integer Len = 0;
    Integer RootPage = 0;
    Integer UsedKeys = 0;
    bool AllowDupKey = false;
    Byte Reserved = 0;
    Word PageItems = 62;
    int KeyLen = 0;
    Integer KeyBase = 0;
    bool HeaderChanged = false;
    bool TookFromFree = false;
    bool NotifyPending = false;
    bool RepositionAllowed = true;
    bool CursorValid = false;
    int CursorDepth = 0;
    struct Level {
        Integer page;
        int index;
    } Path[8] = {};
};

struct IsamEntry {
    Integer RefNr;
    Integer RightPage;
    Byte Len;
    Byte Key[IsamMaxKeyLen];
};

struct IsamPage {
    Word ItemCount;
    Integer LeftPage;
    IsamEntry E[IsamMaxPageItems + 1];  // 1-based: E[1..ItemCount]
};

struct IsamNetSupport {
    bool Locked = false;
    bool ReadLocked = false;
    bool FlagSetReadLocked = false;
    bool AllStationsReadOnly = false;
    bool ReloadAll = false;
    bool SaveFileBlockRepaired = false;
    Integer DiaLenM3 = 0;
    Word SetLen = 1;
    Word LocalWSNr = 0;
    Word SupNrOfWS = 0;
    std::vector<Integer> LockEntryRec;
};

// Journal bookkeeping of the running changing operation (save mode).
struct IsamOpJournal {
    bool active = false;
    std::vector<std::pair<int, Integer>> pages;  // (key, page) already imaged
    struct Hdr {
        int fileNr;
        IsamDescr before;
        Integer link;
        bool written;
    };
    std::vector<Hdr> hdrs;
};

}  // namespace kv::detail

struct IsamFileBlock {
    Integer ValidSign = 0;
    kv::detail::IsamFile DatF, IndF, DiaF;
    int NrOfKeys = 0;
    Integer BlockLen = 0;
    Integer MaxPages = 0;
    std::vector<kv::detail::IsamDescr> DIDPtr;
    bool DataBuffered = false;
    bool ReadOnlyFB = false;
    bool SaveFB = false;
    bool Shared = false;
    std::unique_ptr<kv::detail::IsamNetSupport> NSP;
    kv::detail::IsamOpJournal Jnl;
    Int64 JnlLen = 1;  // append position of the journal
};

namespace kv::detail {

inline Integer GetI32(const Byte* p) {
    std::uint32_t v = std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 |
                      std::uint32_t(p[3]) << 24;
    return static_cast<Integer>(v);
}
inline Word GetU16(const Byte* p) { return static_cast<Word>(p[0] | p[1] << 8); }
inline void PutI32(Byte* p, Integer v) {
    auto u = static_cast<std::uint32_t>(v);
    p[0] = Byte(u);
    p[1] = Byte(u >> 8);
    p[2] = Byte(u >> 16);
    p[3] = Byte(u >> 24);
}
inline void PutU16(Byte* p, Word v) {
    p[0] = Byte(v);
    p[1] = Byte(v >> 8);
}

// Status helpers: the first failure since the last clear stands unless overwritten on purpose.
void SetError(Integer code);
void ForceError(Integer code);
void RecordOsFailure(Word func, DWORD osErr);

// File layer.
bool IsamFileOpen(IsamFile& f, const std::string& name, bool shared, bool readOnly, bool memory);
bool IsamFileCreate(IsamFile& f, const std::string& name, bool memory);
void IsamFileClose(IsamFile& f);
bool IsamFileDelete(const std::string& name);
bool IsamFileRename(const std::string& from, const std::string& to);
bool IsamFileCopy(const std::string& from, const std::string& to, bool deleteSource);
bool IsamFileExists(const std::string& name);
bool IsamFileRead(IsamFile& f, Int64 pos, std::size_t len, void* buf);
bool IsamFileWrite(IsamFile& f, Int64 pos, std::size_t len, const void* buf);
Int64 IsamFileSize(IsamFile& f);
bool IsamFileFlush(IsamFile& f, bool reopenNotAllowed);
bool IsamFileMapMemory(IsamFile& f);
void IsamFileUnmapMemory(IsamFile& f);
// Writes the memory image over the file on disk (same size afterwards) and flushes it.
bool IsamFileStoreImage(IsamFile& f);

// Lock list and lock functions.
bool IsamLockRange(IsamFile& f, Int64 start, Int64 len, int timeout, int delay);
bool IsamUnlockRange(IsamFile& f, Int64 start, Int64 len);
void IsamReleaseAllRanges(IsamFile& f);
bool IsamTryLockRaw(IsamFile& f, Int64 start, Int64 len);  // no wait, outside the list
bool IsamUnlockRaw(IsamFile& f, Int64 start, Int64 len);

// Engine internals.
bool IsRegistered(IsamFileBlock* fb);
std::vector<IsamFileBlock*> RegisteredSets();
bool EngineSingleUser();
bool NotSharedOrSingle(IsamFileBlock* fb);
void MarkChanged(IsamFileBlock* fb);
bool WriteDataHeader(IsamFileBlock* fb, bool clearMark);
bool WriteKeyHeader(IsamFileBlock* fb, int k);
// Reads a header again; a data header whose counts do not fit the file is damaged (10010).
bool ReadHeader(IsamFileBlock* fb, int fileNr);
// The counts of a data header fit the file: free count within 0..highest number, the highest
// number below the allocation limit and all its records inside the file's length.
bool DataHeaderFits(const IsamDescr& d, Int64 fileSize);
void PackKeyHeader(const IsamDescr& d, Byte* out28);
void PackDataHeader(const IsamDescr& d, int nrOfKeys, Byte* out21);
bool WriteAllChanged(IsamFileBlock* fb);  // pages and headers
Integer AllocNumber(IsamFileBlock* fb, int fileNr);
bool FreeNumber(IsamFileBlock* fb, int fileNr, Integer nr);
void RegisterFileBlock(IsamFileBlock* fb);
void UnregisterFileBlock(IsamFileBlock* fb);

// Page cache.
bool CacheInit(int buffers);
int CacheSize();
void CacheFree();
const IsamPage* GetPage(IsamFileBlock* fb, int k, Integer page);
IsamPage* GetPageForChange(IsamFileBlock* fb, int k, Integer page, bool fresh);
bool WriteChangedPages(IsamFileBlock* fb, int k /* 0 = all keys */);
void ReleasePages(IsamFileBlock* fb, int k /* 0 = all keys */);
void ReleaseOnePage(IsamFileBlock* fb, int k, Integer page);
void ClearJournalPending();
void PackPage(const IsamPage& pg, int keyLen, Byte* out);
void UnpackPage(const Byte* in, int keyLen, IsamPage& pg);
int ComparePackedKey(const IsamEntry& e, const Byte* key, int len);

// Journal.
void JnlBegin(IsamFileBlock* fb);
void JnlHeader(IsamFileBlock* fb, int fileNr);
void JnlNoteFreeLink(IsamFileBlock* fb, int fileNr, Integer link);
bool JnlPageImage(IsamFileBlock* fb, int k, Integer page, const IsamPage& before);
bool JnlFlushPending(IsamFileBlock* fb);
// Ends a changing operation: on success writes everything and resets the journal; on failure replays
// and turns the failure into `undoneCode`.
void JnlEnd(IsamFileBlock* fb, Integer undoneCode);
bool JnlReplay(IsamFileBlock* fb);
bool JnlReset(IsamFileBlock* fb);

// Network part.
bool NetRefresh(IsamFileBlock* fb, bool underExclusive);
bool NetNotify(IsamFileBlock* fb);
bool NetTakeReadLockForCall(IsamFileBlock* fb);
bool NetReleaseReadLockForCall(IsamFileBlock* fb);
bool NetPickWorkstation(IsamFileBlock* fb);
bool NetReleaseWorkstation(IsamFileBlock* fb);
bool NetOthersPresent(IsamFile& dia);

// Variable-record buffer.
std::vector<Byte>& VRecBuffer();

// Progress routine of the rebuilds.
bool CallProgress(int keyNr, Integer read, Integer written, const void* rec, Word len);

}  // namespace kv::detail
