/*
 * Wraps the engine's calls on one file set as driver methods that mostly report an error class,
 * with 0 for success. Many of them go through Retry, which repeats a call while it fails with a
 * lock error. The outcome lives in the global IsamSuccess and IsamErrorCode, which ForceCode also
 * sets for errors found here, so it must be read before another engine call replaces it.
 * biOpenFileBlock supplies the FileBlockPtr that record, key and lock calls work on. A record
 * normally travels from the temp buffer to the work and save buffers, while writes take WorkRefNr
 * and the work buffer.
 */
#include "storage/isam/ifbi_driver.h"

#include <algorithm>
#include <cstring>
#include <random>

Word IsamDriverRetryCounter = 0;
int IsamDriverWaitBase = 30;
// One-shot request to keep a read out of the work and save buffers. It is set before hbiGetRec,
// which clears it again whatever the result.
bool IsamDriverLeaveBuffers = false;

namespace {
int gPageBuffers = 0;

std::mt19937& Rng() {
    static std::mt19937 r(std::random_device{}());
    return r;
}
// The guard matters because uniform_int_distribution requires its lower bound not to exceed its
// upper one, which n - 1 would break for n = 0.
int Random(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(Rng()); }

// Puts a code into the engine's own status, so that errors detected by the driver reach callers
// the same way as engine errors. Code 0 sets success.
void ForceCode(Integer code) {
    IsamSuccess = code == 0;
    IsamErrorCode = code;
}
}  // namespace

// Codes below 12288 (0x3000) are classified by the engine. Above that the top hex digit decides: 3
// to 7 become classes 1 to 5, so 12289 (0x3001) is class 1 and 24578 (0x6002) is class 4. 28770 is
// tested first because its digit 7 would otherwise make it class 5. Anything else gives 99.
int IsamDriverClassOf(Integer c) {
    if (c == 0) return 0;
    if (c < 12288) return IsamErrorClass(c);
    if (c == 28770) return 1;
    int hi = (c >> 12) & 0xF;
    if (c <= 0xFFFF && hi >= 3 && hi <= 7) return hi - 2;
    return 99;
}

int IsamDriverErrorClass() { return IsamSuccess ? 0 : IsamDriverClassOf(IsamErrorCode); }

// Strips the class digit from codes of 12288 and up: 28743 is 0x7047, which leaves 0x047, or 71.
Integer IsamDriverErrorNumber(Integer n) { return n < 12288 ? n : (n & 0xFFF); }

// Random(base) yields 0 to base - 1, so the wait is never zero for a positive base. With base 30,
// a negative n waits 1 to 30 and any other n 1 to 90. The random spread keeps competing stations
// from retrying in step.
void IsamDriverWait(int n) {
    const int base = IsamDriverWaitBase;
    if (n < 0) IsamWarte(base - Random(base));
    else IsamWarte(3 * base - Random(3 * base));
}

Integer IsamDriverStart(int mode, int pageBuffers) {
    gPageBuffers = IsamStartEngine(mode, pageBuffers);
    return gPageBuffers;
}

// The buffer count is kept when the stop fails, so IsamDriverPageBuffers still reports the value
// from the start.
void IsamDriverStop() {
    IsamStopEngine();
    if (IsamSuccess) gPageBuffers = 0;
}

int IsamDriverPageBuffers() { return gPageBuffers; }

std::string IsamDriverVersion() { return "05.53"; }

// Probes the engine by entering and leaving it without a file block. With peek, a successful probe
// puts the earlier status back; a failed one leaves its own error visible.
bool IsamDriverCheck(bool peek) {
    auto st = IsamSaveStatus();
    bool ok = IsamEnter(IsamNoFileBlock, 0);
    IsamLeave(IsamNoFileBlock);
    if (peek && ok) IsamRestoreStatus(st);
    return ok;
}

void IsamDriverClearStatus() { IsamClearStatus(); }
bool IsamDriverCreateVRecBuffer(Word size) { return IsamCreateVRecBuffer(size); }
void IsamDriverFreeVRecBuffer() { IsamFreeVRecBuffer(); }

// Runs op at least once and ends on success, on an error that is not a lock error, or after
// IsamDriverMaxAttempts. Since op may run several times, it must be repeatable and set up its own
// inputs. The class returned belongs to the last attempt.
template <class Op>
int IFbiDriver::Retry(Op op, bool lockOp) {
    // Lock requests start the counter at about seven eighths of Retries: 16 gives 14, while values
    // below 8 stay whole because the division yields 0.
    IsamDriverRetryCounter = lockOp ? static_cast<Word>(Retries - Retries / 8) : 0;
    // Bounded: a Retries value meant as "without end" must not hang the program.
    for (int attempt = 1;; ++attempt) {
        op();
        if (IsamSuccess || attempt >= IsamDriverMaxAttempts || !IsLockError()) break;
    }
    return IsamDriverErrorClass();
}

std::vector<IsamKeyDef> IFbiDriver::KeyList() const {
    std::vector<IsamKeyDef> keys;
    for (int k = 0; k < NrOfKeys && k < static_cast<int>(KeyDescr.size()); ++k)
        keys.push_back({KeyDescr[std::size_t(k)].KeyLen, KeyDescr[std::size_t(k)].AllowDupKey});
    return keys;
}

// Without a callback the key is empty. Longer keys are cut to IsamMaxKeyLen.
IFDKeyStr IFbiDriver::BuildKey(const void* datS, int keyNr) {
    IFDKeyStr k = UserBuildKey ? UserBuildKey(datS, keyNr) : IFDKeyStr();
    if (k.size() > IsamMaxKeyLen) k.resize(IsamMaxKeyLen);
    return k;
}

// Returns the code of the first failed check, or 0. The size of KeyDescr is tested before the loop
// indexes it, and a key must be defined before its length is judged.
Integer IFbiDriver::CheckIFDriver() const {
    if (FileName.empty()) return 28677;
    if (!WorkBuffer) return 28679;
    if (!TempBuffer) return 28680;
    if (!SaveBuffer) return 28681;
    if (DatSLen <= 21) return 28682;
    if (NrOfKeys > IsamMaxKeys) return 28683;
    if (NrOfKeys > 0) {
        if (KeyDescr.size() < NrOfKeys) return 28678;
        for (int k = 0; k < NrOfKeys; ++k) {
            const auto& d = KeyDescr[std::size_t(k)];
            if (!d.Initialized) return 28710;
            if (d.KeyLen == 0) return 28717;
            if (d.KeyLen > IsamMaxKeyLen) return 28685;
        }
    }
    return 0;
}

int IFbiDriver::biOpenFileBlock() {
    if (Integer e = CheckIFDriver()) {
        ForceCode(e);
        return IsamDriverErrorClass();
    }
    int c = Retry([&] { FileBlockPtr = IsamOpenFileBlock(FileName, ReadOnly, AllReadOnly, Save, Net, MitMem); }, true);
    if (c != 0 || !FileBlockPtr) return c;
    // An opened file must agree with the driver in record size, number of keys, and each key's
    // length and duplicate rule. Otherwise buffers and built keys would not fit the data. Engine
    // key numbers start at 1, KeyDescr indexes at 0.
    Integer mismatch = 0;
    if (IsamDatRecordSize(FileBlockPtr) != DatSLen) mismatch = 24591;
    else if (IsamNrOfKeys(FileBlockPtr) != NrOfKeys) mismatch = 24653;
    else
        for (int k = 1; k <= NrOfKeys; ++k) {
            IsamKeyDef d = IsamKeyDefOf(FileBlockPtr, k);
            if (d.KeyLen != KeyDescr[std::size_t(k - 1)].KeyLen ||
                d.AllowDupKey != KeyDescr[std::size_t(k - 1)].AllowDupKey)
                mismatch = 24653;
        }
    if (mismatch) {
        // Closing overwrites the engine status, so the mismatch code is forced only afterwards; a
        // failed close replaces it with 24590. The pointer is cleared because FileIsClosedPrim
        // takes a null pointer to mean closed.
        IsamCloseFileBlock(FileBlockPtr);
        if (!IsamSuccess) mismatch = 24590;
        FileBlockPtr = nullptr;
        ForceCode(mismatch);
    }
    return IsamDriverErrorClass();
}

int IFbiDriver::biCreateFileBlock() {
    if (Integer e = CheckIFDriver()) {
        ForceCode(e);
        return IsamDriverErrorClass();
    }
    auto keys = KeyList();
    return Retry([&] { IsamMakeFileBlock(FileName, DatSLen, NrOfKeys, keys); }, false);
}

int IFbiDriver::biCloseFileBlock() {
    return Retry([&] { IsamCloseFileBlock(FileBlockPtr); }, false);
}

int IFbiDriver::biDeleteFileBlock() {
    return Retry([&] { IsamDeleteFileBlock(FileName); }, false);
}

void IFbiDriver::biFlushBuffer() { IsamFlushFileBlock(FileBlockPtr); }

int IFbiDriver::biGetRec(Integer refNr) {
    TempRefNr = refNr;
    // Both tests only peek. Under a read lock or a full lock, the Locked variants of the read
    // calls are used below.
    const bool locked = IsamFileBlockIsReadLocked(FileBlockPtr, true) || IsamFileBlockIsLocked(FileBlockPtr, true);
    // Memory mode reads straight into the work buffer, except for a read that must leave the
    // buffers alone (a secondary link): that one goes to the temp buffer as always.
    Byte* const direct = MitMem && !IsamDriverLeaveBuffers ? WorkBuffer : TempBuffer;
    Retry(
        [&] {
            if (VarRec) {
                // The limit is the smaller of the requested length and the buffer: the default
                // 65520 with a 4000-byte buffer gives 4000. It is set inside the lambda so that a
                // retry starts from the full limit again.
                Word len = std::min(ReadWorkLen, BufferSize);
                if (locked) IsamGetVRecLocked(FileBlockPtr, refNr, direct, len);
                else IsamGetVRec(FileBlockPtr, refNr, direct, len);
                TempLen = len;
            } else if (locked) {
                // also a locked read goes where the buffer copy of memory mode expects it
                IsamGetRecLocked(FileBlockPtr, refNr, direct);
            } else {
                IsamGetRec(FileBlockPtr, refNr, direct);
            }
        },
        false);
    // Code 10205 counts as a successful read. The first four bytes are zeroed so that the check
    // below does not reject the record.
    if (!IsamSuccess && IsamErrorCode == 10205) {
        IsamClearStatus();
        std::memset(direct, 0, 4);
    }
    if (IsamSuccess) {
        // WorkRefNr moves before the record is checked, so it also points at a record that is then
        // refused with 12289.
        WorkRefNr = TempRefNr;
        Integer st;
        // A record is valid only if its leading 32-bit value is 0, the same rule the sequential
        // search uses. Any other value turns the read into 12289, class 1.
        std::memcpy(&st, direct, 4);
        if (st != 0) ForceCode(12289);
    }
    return IsamDriverErrorClass();
}

int IFbiDriver::biAddRec() {
    int c;
    if (VarRec) {
        // Variable records need WriteWorkLen set before every write, because ResetUserWorkLen
        // returns it to 0 after each one. This early exit leaves WorkRefNr as it was.
        if (WriteWorkLen == 0) {
            ForceCode(28743);
            return IsamDriverErrorClass();
        }
        c = Retry([&] { IsamAddVRec(FileBlockPtr, WorkRefNr, WorkBuffer, WriteWorkLen); }, false);
        WorkLen = WriteWorkLen;
    } else {
        c = Retry([&] { IsamAddRec(FileBlockPtr, WorkRefNr, WorkBuffer); }, false);
    }
    // A failed add leaves no usable record number, so -1 prevents the old one from being taken for
    // the new record.
    if (c != 0) WorkRefNr = -1;
    ResetUserWorkLen();
    return c;
}

int IFbiDriver::biPutRec() {
    int c;
    if (VarRec) {
        if (WriteWorkLen == 0) {
            ForceCode(28743);
            return IsamDriverErrorClass();
        }
        c = Retry([&] { IsamPutVRec(FileBlockPtr, WorkRefNr, WorkBuffer, WriteWorkLen); }, false);
        WorkLen = WriteWorkLen;
    } else {
        c = Retry([&] { IsamPutRec(FileBlockPtr, WorkRefNr, WorkBuffer); }, false);
    }
    ResetUserWorkLen();
    return c;
}

int IFbiDriver::biDeleteRec() {
    int c = Retry(
        [&] {
            if (VarRec) IsamDeleteVRec(FileBlockPtr, WorkRefNr);
            else IsamDeleteRec(FileBlockPtr, WorkRefNr);
        },
        false);
    ResetUserWorkLen();
    return c;
}

int IFbiDriver::biFindKey(int k, Integer& r, const IFDKeyStr& key) {
    return Retry([&] { IsamFindKey(FileBlockPtr, k, r, key); }, false);
}
int IFbiDriver::biSearchKey(int k, Integer& r, IFDKeyStr& key) {
    return Retry([&] { IsamSearchKey(FileBlockPtr, k, r, key); }, false);
}
int IFbiDriver::biFindKeyAndRef(int k, Integer& r, IFDKeyStr& key, int dir) {
    return Retry([&] { IsamFindKeyAndRef(FileBlockPtr, k, r, key, dir); }, false);
}
int IFbiDriver::biSearchKeyAndRef(int k, Integer& r, IFDKeyStr& key) {
    return Retry([&] { IsamSearchKeyAndRef(FileBlockPtr, k, r, key); }, false);
}
int IFbiDriver::biNextKey(int k, Integer& r, IFDKeyStr& key) {
    return Retry([&] { IsamNextKey(FileBlockPtr, k, r, key); }, false);
}
int IFbiDriver::biPrevKey(int k, Integer& r, IFDKeyStr& key) {
    return Retry([&] { IsamPrevKey(FileBlockPtr, k, r, key); }, false);
}
int IFbiDriver::biNextDiffKey(int k, Integer& r, IFDKeyStr& key) {
    return Retry([&] { IsamNextDiffKey(FileBlockPtr, k, r, key); }, false);
}
int IFbiDriver::biPrevDiffKey(int k, Integer& r, IFDKeyStr& key) {
    return Retry([&] { IsamPrevDiffKey(FileBlockPtr, k, r, key); }, false);
}
int IFbiDriver::biClearKey(int k) {
    return Retry([&] { IsamClearKey(FileBlockPtr, k); }, false);
}
int IFbiDriver::biDeleteKey(int k, Integer r, const IFDKeyStr& key) {
    return Retry([&] { IsamDeleteKey(FileBlockPtr, k, r, key); }, false);
}
int IFbiDriver::biDeleteAllKeys(int k) {
    return Retry([&] { IsamDeleteAllKeys(FileBlockPtr, k); }, false);
}
int IFbiDriver::biAddKey(int k, Integer r, const IFDKeyStr& key) {
    return Retry([&] { IsamAddKey(FileBlockPtr, k, r, key); }, false);
}
int IFbiDriver::biKeyExists(int k, Integer r, const IFDKeyStr& key, bool& found) {
    return Retry([&] { found = IsamKeyExists(FileBlockPtr, k, r, key); }, false);
}

// Searches with a copy, so the caller's key stays unchanged, then compares only the prefix. For
// "AB", a hit on "ABC" counts as found, while "AC" gives 12292, class 1. An empty key matches
// whatever the search returns. As found is also false on other errors, the returned class tells
// the cases apart.
int IFbiDriver::biSubKeyExists(int k, const IFDKeyStr& userKey, bool& found) {
    Integer r = 0;
    IFDKeyStr key = userKey;
    int c = biFindKeyAndRef(k, r, key, 1);
    if (c == 0 && key.compare(0, userKey.size(), userKey) != 0) {
        ForceCode(12292);
        c = IsamDriverErrorClass();
    }
    found = c == 0;
    return c;
}

int IFbiDriver::biUsedKeys(Integer& uk, int k) {
    return Retry([&] { uk = IsamUsedKeys(FileBlockPtr, k); }, false);
}
int IFbiDriver::biGetApprRelPos(int k, Word& relPos, Word scale, const IFDKeyStr& key, Integer r) {
    return Retry([&] { IsamGetApprRelPos(FileBlockPtr, k, relPos, scale, key, r); }, false);
}
int IFbiDriver::biGetApprKeyAndRef(int k, Word relPos, Word scale, IFDKeyStr& key, Integer& r) {
    return Retry([&] { IsamGetApprKeyAndRef(FileBlockPtr, k, relPos, scale, key, r); }, false);
}

int IFbiDriver::biUsedRecs(Integer& ur) {
    return Retry([&] { ur = IsamUsedRecs(FileBlockPtr); }, false);
}
int IFbiDriver::biFreeRecs(Integer& fr) {
    return Retry([&] { fr = IsamFreeRecs(FileBlockPtr); }, false);
}
int IFbiDriver::biFileLen(Integer& fl) {
    return Retry([&] { fl = IsamFileLen(FileBlockPtr); }, false);
}

int IFbiDriver::biLockFileBlock() {
    return Retry([&] { IsamLockFileBlock(FileBlockPtr); }, true);
}
int IFbiDriver::biReadLockFileBlock() {
    return Retry([&] { IsamReadLockFileBlock(FileBlockPtr); }, true);
}
int IFbiDriver::biUnLockFileBlock() {
    // Without network mode this reports success and leaves the engine status untouched.
    if (!Net) return 0;
    IsamUnLockFileBlock(FileBlockPtr);
    return IsamDriverErrorClass();
}
int IFbiDriver::biLockRec(Integer rec) {
    Retry([&] { IsamLockRec(FileBlockPtr, rec); }, true);
    // Recoded so that this failure falls into class 4 by the digit rule of IsamDriverClassOf.
    if (!IsamSuccess && IsamErrorCode == 10337) ForceCode(24578);
    return IsamDriverErrorClass();
}
int IFbiDriver::biUnLockRec(Integer rec) {
    IsamUnLockRec(FileBlockPtr, rec);
    return IsamDriverErrorClass();
}
int IFbiDriver::biUnLockAllRecs() {
    IsamUnLockAllRecs(FileBlockPtr);
    return IsamDriverErrorClass();
}
bool IFbiDriver::biRecIsLocked(Integer rec, bool peek) { return IsamRecIsLocked(FileBlockPtr, rec, peek); }
bool IFbiDriver::biaRecIsLocked(bool peek) { return IsamAnyRecIsLocked(FileBlockPtr, peek); }
bool IFbiDriver::biFileBlockIsLocked(bool peek) { return IsamFileBlockIsLocked(FileBlockPtr, peek); }
bool IFbiDriver::biFileBlockIsReadLocked(bool peek) { return IsamFileBlockIsReadLocked(FileBlockPtr, peek); }
Integer IFbiDriver::biMinimumDatKeys(Int64 space, bool peek) { return IsamMinimumDatKeys(FileBlockPtr, space, peek); }
Integer IFbiDriver::biKeyRecordSize(bool peek) { return IsamKeyRecordSize(FileBlockPtr, peek); }
Integer IFbiDriver::biDatRecordSize(bool peek) { return IsamDatRecordSize(FileBlockPtr, peek); }
Word IFbiDriver::biGetInternalDialogID() { return IsamGetInternalDialogID(FileBlockPtr); }

// Reads a record and, unless IsamDriverLeaveBuffers is set, spreads it to the work and save
// buffers. The flag and the user lengths apply to this one read and are reset even when it fails.
int IFbiDriver::hbiGetRec(Integer refNr) {
    int c = biGetRec(refNr);
    if (c == 0 && !IsamDriverLeaveBuffers) CopyTempBuffer();
    ResetUserWorkLen();
    IsamDriverLeaveBuffers = false;
    return c;
}

int IFbiDriver::hbiDeleteRec() {
    int c = biDeleteRec();
    // Done whatever the result, so a caller that still needs the record number must keep a copy
    // beforehand.
    WorkRefNr = -1;
    return c;
}

// Key and reference both come from the current work record. When deleting, the buffer must
// therefore still hold the values the stored key was built from.
int IFbiDriver::hbiAddKey(int k) { return biAddKey(k, WorkRefNr, BuildKey(WorkBuffer, k)); }
int IFbiDriver::hbiDeleteKey(int k) { return biDeleteKey(k, WorkRefNr, BuildKey(WorkBuffer, k)); }

void IFbiDriver::CopyTempBuffer() {
    if (!MitMem) {
        WorkRefNr = SaveRefNr = TempRefNr;
        std::size_t n = VarRec ? TempLen : DatSLen;
        // Limits the copy to the buffer: a TempLen of 300 with a BufferSize of 256 copies 256
        // bytes. A BufferSize of 0 means no limit.
        n = std::min<std::size_t>(n, BufferSize ? BufferSize : n);
        std::memcpy(WorkBuffer, TempBuffer, n);
        std::memcpy(SaveBuffer, TempBuffer, n);
        if (VarRec) WorkLen = SaveLen = TempLen;
    } else {
        // In memory mode biGetRec has already read into the work buffer, so only the save buffer
        // is filled here. Copying from the temp buffer would overwrite the record with older data.
        WorkLen = TempLen;
        WorkRefNr = SaveRefNr = TempRefNr;
        std::size_t n = VarRec ? TempLen : DatSLen;
        std::memcpy(SaveBuffer, WorkBuffer, n);
        if (VarRec) SaveLen = TempLen;
    }
}

void IFbiDriver::SaveWorkBuffer() {
    SaveRefNr = WorkRefNr;
    std::size_t n = VarRec ? WorkLen : DatSLen;
    std::memcpy(SaveBuffer, WorkBuffer, n);
    if (VarRec) SaveLen = WorkLen;
}

// Makes user-set lengths last for one operation. A write length of 0 means not set, which
// variable-record writes refuse, and 65520 leaves the read limit to BufferSize.
void IFbiDriver::ResetUserWorkLen() {
    WriteWorkLen = 0;
    ReadWorkLen = 65520;
}

// Returns the raw error code, not a class. Code 10070 is still returned but cleared from the
// engine status, so a search that ends on it leaves no error behind.
Integer IFbiDriver::iGetStartingLongInt(Integer refNr, Integer& buf) {
    Retry([&] { buf = IsamGetStartingLongInt(FileBlockPtr, refNr); }, false);
    Integer e = IsamSuccess ? 0 : IsamErrorCode;
    if (e == 10070) IsamClearStatus();
    return e;
}

bool IFbiDriver::iThisRecIsValid(Integer nRef) {
    Integer st = 0;
    return iGetStartingLongInt(nRef, st) == 0 && st == 0;
}

// Starts with the record after nRef: from 4, with record 5 marked and 6 valid, it returns 6. On
// false, nRef holds the number that could not be read, so callers should not go on using it as a
// position.
bool IFbiDriver::iFindNextValidRec(Integer& nRef) {
    for (;;) {
        ++nRef;
        Integer st = 0;
        if (iGetStartingLongInt(nRef, st) != 0) return false;
        if (st == 0) return true;
    }
}

// Record 0 is never offered as a result: starting from 1, pRef drops to 0 and the search fails.
bool IFbiDriver::iFindPrevValidRec(Integer& pRef) {
    if (pRef <= 0) return false;
    for (;;) {
        --pRef;
        if (pRef <= 0) return false;
        Integer st = 0;
        if (iGetStartingLongInt(pRef, st) != 0) return false;
        if (st == 0) return true;
    }
}

namespace {
// The engine takes plain functions with a context pointer. The driver passes itself as that
// context, and these two functions turn it back into a driver to reach its callbacks.
void ProgressTrampoline(void* ctx, int keyNr, Integer read, Integer written, const void* rec, Word len) {
    auto* d = static_cast<IFbiDriver*>(ctx);
    if (d->ProcReXUser) d->ProcReXUser(d->DriverName, ReXPerform, keyNr, read, written, rec, len);
}
IFDKeyStr BuildTrampoline(void* ctx, const void* rec, int keyNr) {
    auto* d = static_cast<IFbiDriver*>(ctx);
    return d->UserBuildKey ? d->UserBuildKey(rec, keyNr) : IFDKeyStr();
}
}  // namespace

// Registers this driver as progress context, so it must stay alive until iStopReXUserProc removes
// the hook. ProcReXUser must also stay set until then, since the stop returns early without it.
void IFbiDriver::iStartReXUserProc() {
    if (!ProcReXUser) return;
    IsamSetProgressProc(ProgressTrampoline, this);
    ProcReXUser(DriverName, ReXFirst, 0, 0, 0, WorkBuffer, 0);
}

void IFbiDriver::iStopReXUserProc() {
    if (!ProcReXUser) return;
    // The user callback may call the engine itself, so the status of the rebuild is saved around
    // it.
    auto st = IsamSaveStatus();
    ProcReXUser(DriverName, ReXFinal, 0, 0, 0, WorkBuffer, 0);
    IsamRestoreStatus(st);
    IsamSetProgressProc(nullptr, nullptr);
}

// Works by file name, not through FileBlockPtr, and takes the new keys from BuildTrampoline. The
// start and stop calls stand outside Retry, so the user sees one first and one final notice even
// when the rebuild is attempted several times.
int IFbiDriver::biRebuild() {
    auto keys = KeyList();
    iStartReXUserProc();
    int c = Retry(
        [&] {
            if (VarRec) IsamReorgVFileBlock(FileName, DatSLen, NrOfKeys, keys, BuildTrampoline, this);
            else IsamReorgFileBlock(FileName, DatSLen, NrOfKeys, keys, BuildTrampoline, this);
        },
        false);
    iStopReXUserProc();
    return c;
}
