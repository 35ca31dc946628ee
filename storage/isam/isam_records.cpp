// Fixed and variable-length data records and the counts of a file set.
#include "storage/isam/isam_internal.h"

#include <algorithm>

using namespace kv::detail;

namespace {

Int64 RecPos(IsamFileBlock* fb, Integer nr) { return Int64(nr) * fb->DIDPtr[0].Len; }

// Adds one physical record; in save mode the data header goes through the journal.
Integer AddRecPrim(IsamFileBlock* fb, const void* buf) {
    auto& d = fb->DIDPtr[0];
    MarkChanged(fb);
    if (fb->SaveFB) {
        JnlBegin(fb);
        JnlHeader(fb, 0);
    }
    const Integer oldHead = d.FreeHead, oldCount = d.FreeCount, oldHigh = d.HighNr;
    Integer nr = AllocNumber(fb, 0);
    bool ok = IsamSuccess;
    if (ok && fb->SaveFB) ok = JnlFlushPending(fb);
    if (ok) ok = IsamFileWrite(fb->DatF, RecPos(fb, nr), static_cast<std::size_t>(d.Len), buf);
    if (!ok) {
        d.FreeHead = oldHead;
        d.FreeCount = oldCount;
        d.HighNr = oldHigh;
    }
    if (fb->SaveFB) {
        if (ok) {
            ok = WriteDataHeader(fb, true) && (!NotSharedOrSingle(fb) || IsamFileFlush(fb->DatF, fb->Shared));
        }
        JnlEnd(fb, 10001);
    }
    return IsamSuccess ? nr : 0;
}

void DeleteRecPrim(IsamFileBlock* fb, Integer nr) {
    MarkChanged(fb);
    if (fb->SaveFB) {
        JnlBegin(fb);
        JnlHeader(fb, 0);
        JnlFlushPending(fb);
    }
    if (IsamSuccess && FreeNumber(fb, 0, nr) && fb->SaveFB && WriteDataHeader(fb, true) && NotSharedOrSingle(fb))
        IsamFileFlush(fb->DatF, fb->Shared);
    if (fb->SaveFB) {
        JnlEnd(fb, 10002);
        if (IsamErrorCode == 10002) {
            // The journal restores the chain; the record itself is in use again.
            auto st = IsamSaveStatus();
            Byte zero[4] = {0, 0, 0, 0};
            IsamClearStatus();
            IsamFileWrite(fb->DatF, RecPos(fb, nr), 4, zero);
            IsamRestoreStatus(st);
        }
    }
}

bool PutRecPrim(IsamFileBlock* fb, Integer nr, const void* buf) {
    auto& d = fb->DIDPtr[0];
    // Writing behind the last record would leave a data file of the wrong length.
    if (nr <= 0 || nr > d.HighNr) {
        SetError(10130);
        return false;
    }
    MarkChanged(fb);
    if (!IsamFileWrite(fb->DatF, RecPos(fb, nr), static_cast<std::size_t>(d.Len), buf)) return false;
    if (fb->SaveFB && NotSharedOrSingle(fb)) return IsamFileFlush(fb->DatF, fb->Shared);
    return true;
}

bool ReadStatus(IsamFileBlock* fb, Integer nr, Integer& status) {
    Byte b[4];
    if (!IsamFileRead(fb->DatF, RecPos(fb, nr), 4, b)) return false;
    status = GetI32(b);
    return true;
}

}  // namespace

void IsamAddRec(IsamFileBlockPtr fb, Integer& refNr, const void* buf) {
    refNr = 0;
    if (IsamEnter(fb, 0x900)) refNr = AddRecPrim(fb, buf);
    IsamLeave(fb);
}

void IsamGetRec(IsamFileBlockPtr fb, Integer refNr, void* buf) {
    if (IsamEnter(fb, 0)) {
        if (refNr < 0) SetError(10070);
        else IsamFileRead(fb->DatF, RecPos(fb, refNr), static_cast<std::size_t>(fb->DIDPtr[0].Len), buf);
    }
    IsamLeave(fb);
}

void IsamGetRecLocked(IsamFileBlockPtr fb, Integer refNr, void* buf) {
    if (IsamEnter(fb, 0)) {
        const auto len = static_cast<std::size_t>(fb->DIDPtr[0].Len);
        if (refNr < 0) {
            SetError(10070);
        } else if (!IsamFileRead(fb->DatF, RecPos(fb, refNr), len, buf) && IsamErrorCode == 10140) {
            IsamClearStatus();
            if (IsamFileRead(fb->DatF, RecPos(fb, refNr) + 4, len - 4, static_cast<Byte*>(buf) + 4)) SetError(10205);
        }
    }
    IsamLeave(fb);
}

void IsamPutRec(IsamFileBlockPtr fb, Integer refNr, const void* buf) {
    if (IsamEnter(fb, 0x800)) PutRecPrim(fb, refNr, buf);
    IsamLeave(fb);
}

void IsamDeleteRec(IsamFileBlockPtr fb, Integer refNr) {
    if (IsamEnter(fb, 0x900)) {
        Integer status = 0;
        if (refNr < 1 || refNr > fb->DIDPtr[0].HighNr) {
            SetError(10135);
        } else if (ReadStatus(fb, refNr, status)) {
            // A record that is not in use is already in the chain; deleting it again would loop it.
            if (status != 0) SetError(10135);
            else DeleteRecPrim(fb, refNr);
        }
    }
    IsamLeave(fb);
}

Integer IsamGetStartingLongInt(IsamFileBlockPtr fb, Integer refNr) {
    Integer v = 0;
    if (IsamEnter(fb, 0)) {
        if (refNr < 0) SetError(10070);
        else ReadStatus(fb, refNr, v);
    }
    IsamLeave(fb);
    return v;
}

Integer IsamUsedRecs(IsamFileBlockPtr fb) {
    Integer v = 0;
    if (IsamEnter(fb, 0x200)) v = fb->DIDPtr[0].HighNr - fb->DIDPtr[0].FreeCount;
    IsamLeave(fb);
    return v;
}

Integer IsamFreeRecs(IsamFileBlockPtr fb) {
    Integer v = 0;
    if (IsamEnter(fb, 0x200)) v = fb->DIDPtr[0].FreeCount;
    IsamLeave(fb);
    return v;
}

Integer IsamFileLen(IsamFileBlockPtr fb) {
    Integer v = 0;
    if (IsamEnter(fb, 0x200)) v = fb->DIDPtr[0].HighNr + 1;
    IsamLeave(fb);
    return v;
}

namespace {
template <class F>
Integer PeekQuery(IsamFileBlockPtr fb, bool peek, F f) {
    auto st = IsamSaveStatus();
    Integer v = 0;
    if (IsamEnter(fb, 0)) v = f();
    IsamLeave(fb);
    if (peek && IsamSuccess) IsamRestoreStatus(st);
    return v;
}
}  // namespace

Integer IsamDatRecordSize(IsamFileBlockPtr fb, bool peek) {
    return PeekQuery(fb, peek, [&] { return fb->DIDPtr[0].Len; });
}

Integer IsamKeyRecordSize(IsamFileBlockPtr fb, bool peek) {
    return PeekQuery(fb, peek, [&] { return fb->BlockLen; });
}

Integer IsamMinimumDatKeys(IsamFileBlockPtr fb, Int64 space, bool peek) {
    return PeekQuery(fb, peek, [&]() -> Integer {
        Integer p = fb->NrOfKeys > 0 ? fb->DIDPtr[1].PageItems : 62;
        Integer half = std::max<Integer>(1, p / 2);  // a capacity of 1 would divide by zero
        Int64 div = fb->DIDPtr[0].Len + fb->BlockLen / half;
        Int64 v = (space - 2 * Int64(fb->BlockLen) - fb->DIDPtr[0].Len) / div;
        return static_cast<Integer>(std::clamp<Int64>(v, 0, 0x7FFFFFFF));
    });
}

int IsamNrOfKeys(IsamFileBlockPtr fb) { return IsRegistered(fb) ? fb->NrOfKeys : 0; }

IsamKeyDef IsamKeyDefOf(IsamFileBlockPtr fb, int keyNr) {
    if (!IsRegistered(fb) || keyNr < 1 || keyNr > fb->NrOfKeys) return {0, false};
    return {fb->DIDPtr[keyNr].KeyLen, fb->DIDPtr[keyNr].AllowDupKey};
}

// ---------------------------------------------------------------------------------------------
// Variable-length records: sections of RecLen bytes with a trailer (used length, next section).

namespace {

bool VBufferOk(IsamFileBlock* fb) {
    if (static_cast<Integer>(VRecBuffer().size()) < fb->DIDPtr[0].Len) {
        SetError(10040);
        return false;
    }
    return true;
}

int MaxSections(Integer s) { return (65525 - s) / (s - 6) + 2; }

// Stores bytes from..L-1 in continuation sections; the number of the first one (0 without tail).
Integer StoreTail(IsamFileBlock* fb, const Byte* buf, Word L) {
    const Integer S = fb->DIDPtr[0].Len, P1 = S - 6, P2 = S - 7;
    if (L <= P1) return 0;
    const Integer tail = L - P1;
    const Integer chunks = (tail + P2 - 1) / P2;
    Byte* sec = VRecBuffer().data();
    Integer next = 0;
    for (Integer c = chunks - 1; c >= 0; --c) {
        Integer off = P1 + c * P2;
        Integer n = std::min<Integer>(P2, L - off);
        std::fill_n(sec, S, Byte{0});
        sec[0] = 1;
        std::memcpy(sec + 1, buf + off, static_cast<std::size_t>(n));
        PutU16(sec + S - 6, static_cast<Word>(n));
        PutI32(sec + S - 4, next);
        next = AddRecPrim(fb, sec);
        if (!IsamSuccess) return 0;
    }
    return next;
}

void FirstSection(IsamFileBlock* fb, const Byte* buf, Word L, Integer next) {
    const Integer S = fb->DIDPtr[0].Len, P1 = S - 6;
    Byte* sec = VRecBuffer().data();
    std::fill_n(sec, S, Byte{0});
    Integer n = std::min<Integer>(L, P1);
    std::memcpy(sec, buf, static_cast<std::size_t>(n));
    PutU16(sec + S - 6, static_cast<Word>(n));
    PutI32(sec + S - 4, next);
}

bool ReadNext(IsamFileBlock* fb, Integer nr, Integer& next) {
    Byte b[4];
    if (!IsamFileRead(fb->DatF, RecPos(fb, nr) + fb->DIDPtr[0].Len - 4, 4, b)) return false;
    next = GetI32(b);
    return true;
}

// Deletes the sections starting at nr.
void DeleteChain(IsamFileBlock* fb, Integer nr) {
    const int maxSec = MaxSections(fb->DIDPtr[0].Len);
    for (int i = 0; nr != 0 && IsamSuccess; ++i) {
        if (i > maxSec || nr < 1 || nr > fb->DIDPtr[0].HighNr) {
            SetError(10415);
            return;
        }
        Integer next = 0;
        if (!ReadNext(fb, nr, next)) return;
        DeleteRecPrim(fb, nr);
        nr = next;
    }
}

void GetVRecPrim(IsamFileBlock* fb, Integer refNr, void* out, Word& len, bool locked) {
    const Integer S = fb->DIDPtr[0].Len, P1 = S - 6, P2 = S - 7;
    Byte* sec = VRecBuffer().data();
    const Word want = len;
    len = 0;
    bool lockedRead = false;
    if (refNr < 0) {
        SetError(10070);
        return;
    }
    if (!IsamFileRead(fb->DatF, RecPos(fb, refNr), static_cast<std::size_t>(S), sec)) {
        if (!locked || IsamErrorCode != 10140) return;
        IsamClearStatus();
        if (!IsamFileRead(fb->DatF, RecPos(fb, refNr) + 4, static_cast<std::size_t>(S - 4), sec + 4)) return;
        std::fill_n(sec, 4, Byte{0});
        lockedRead = true;
    }
    auto* dst = static_cast<Byte*>(out);
    Integer used = GetU16(sec + S - 6), next = GetI32(sec + S - 4);
    if (used > P1) {
        SetError(10415);
        return;
    }
    Integer n = std::min<Integer>(used, want);
    std::memcpy(dst, sec, static_cast<std::size_t>(n));
    Integer total = n;
    const int maxSec = MaxSections(S);
    for (int i = 1; next != 0 && total < want; ++i) {
        if (i >= maxSec || next < 1 || next > fb->DIDPtr[0].HighNr) {
            SetError(10415);
            return;
        }
        if (!IsamFileRead(fb->DatF, RecPos(fb, next), static_cast<std::size_t>(S), sec)) return;
        used = GetU16(sec + S - 6);
        if (used > P2 || sec[0] != 1) {
            SetError(10415);
            return;
        }
        n = std::min<Integer>(used, want - total);
        std::memcpy(dst + total, sec + 1, static_cast<std::size_t>(n));
        total += n;
        next = GetI32(sec + S - 4);
    }
    len = static_cast<Word>(total);
    if (lockedRead) SetError(10205);
}

}  // namespace

void IsamAddVRec(IsamFileBlockPtr fb, Integer& refNr, const void* buf, Word len) {
    refNr = 0;
    if (IsamEnter(fb, 0x900) && VBufferOk(fb)) {
        Integer next = StoreTail(fb, static_cast<const Byte*>(buf), len);
        if (IsamSuccess) {
            FirstSection(fb, static_cast<const Byte*>(buf), len, next);
            Integer nr = AddRecPrim(fb, VRecBuffer().data());
            if (IsamSuccess) {
                refNr = nr;
            } else if (next != 0) {
                auto st = IsamSaveStatus();
                IsamClearStatus();
                DeleteChain(fb, next);
                IsamRestoreStatus(st);
            }
        }
    }
    IsamLeave(fb);
}

void IsamGetVRec(IsamFileBlockPtr fb, Integer refNr, void* buf, Word& len) {
    bool ownLock = IsRegistered(fb) && fb->NSP &&
                   std::find(fb->NSP->LockEntryRec.begin(), fb->NSP->LockEntryRec.end(), refNr) !=
                       fb->NSP->LockEntryRec.end();
    if (IsamEnter(fb, ownLock ? 0 : 0x200) && VBufferOk(fb)) GetVRecPrim(fb, refNr, buf, len, false);
    else len = 0;
    IsamLeave(fb);
}

void IsamGetVRecLocked(IsamFileBlockPtr fb, Integer refNr, void* buf, Word& len) {
    bool ownLock = IsRegistered(fb) && fb->NSP &&
                   std::find(fb->NSP->LockEntryRec.begin(), fb->NSP->LockEntryRec.end(), refNr) !=
                       fb->NSP->LockEntryRec.end();
    if (IsamEnter(fb, ownLock ? 0 : 0x200) && VBufferOk(fb)) GetVRecPrim(fb, refNr, buf, len, true);
    else len = 0;
    IsamLeave(fb);
}

void IsamPutVRec(IsamFileBlockPtr fb, Integer refNr, const void* buf, Word len) {
    if (IsamEnter(fb, 0x900) && VBufferOk(fb)) {
        Integer oldNext = 0;
        if (refNr <= 0 || refNr > fb->DIDPtr[0].HighNr) SetError(10130);
        else if (ReadNext(fb, refNr, oldNext)) DeleteChain(fb, oldNext);
        Integer next = IsamSuccess ? StoreTail(fb, static_cast<const Byte*>(buf), len) : 0;
        if (IsamSuccess) {
            FirstSection(fb, static_cast<const Byte*>(buf), len, next);
            PutRecPrim(fb, refNr, VRecBuffer().data());
        }
    }
    IsamLeave(fb);
}

void IsamDeleteVRec(IsamFileBlockPtr fb, Integer refNr) {
    if (IsamEnter(fb, 0x900)) {
        Integer status = 0;
        if (refNr < 1 || refNr > fb->DIDPtr[0].HighNr) SetError(10135);
        else if (ReadStatus(fb, refNr, status)) {
            if (status != 0) SetError(10135);
            else DeleteChain(fb, refNr);
        }
    }
    IsamLeave(fb);
}
