// Rollback journal, shared access (slot table, workstation numbers, file-set and record locks).
#include "storage/isam/isam_internal.h"

#include <algorithm>
#include <random>

using namespace kv::detail;

namespace kv::detail {

// ---------------------------------------------------------------------------------------------
// Journal

void JnlBegin(IsamFileBlock* fb) {
    // Applies in save mode only; without SaveFB the journal functions do nothing and a failed
    // operation is not undone.
    if (!fb->SaveFB) return;
    auto& j = fb->Jnl;
    j.active = true;
    j.pages.clear();
    j.hdrs.clear();
    // A JnlLen of 1 means an empty journal, since byte 0 lies outside the records. Anything left
    // behind it, such as the slot table written by WriteSlots, must go first, or a replay would
    // read it ahead of this operation's records.
    if (fb->JnlLen != 1) JnlReset(fb);
}

// Keeps a copy of the descriptor in memory as it is at the first call for this file in the
// operation. It must therefore be called before the first change to the header; later calls keep
// the older copy. A link of -2 means that no free-list link has been noted.
void JnlHeader(IsamFileBlock* fb, int fileNr) {
    auto& j = fb->Jnl;
    if (!fb->SaveFB || !j.active) return;
    for (auto& h : j.hdrs)
        if (h.fileNr == fileNr) return;
    j.hdrs.push_back({fileNr, fb->DIDPtr[fileNr], -2, false});
}

// Notes the link stored in the free-list head before that record or page is reused, so that
// JnlReplay can put it back. The first link counts, because it belongs to the FreeHead in the
// saved descriptor. Once the header record is written, a link comes too late.
void JnlNoteFreeLink(IsamFileBlock* fb, int fileNr, Integer link) {
    if (!fb->SaveFB || !fb->Jnl.active) return;
    for (auto& h : fb->Jnl.hdrs)
        if (h.fileNr == fileNr && !h.written && h.link == -2) h.link = link;
}

bool JnlPageImage(IsamFileBlock* fb, int k, Integer page, const IsamPage& before) {
    auto& j = fb->Jnl;
    // The page is noted even if no image follows, so an empty page also counts as handled for this
    // operation.
    j.pages.emplace_back(k, page);
    if (before.ItemCount < 1 || before.ItemCount > IsamMaxPageItems) return true;  // nothing to restore
    const int kl = fb->DIDPtr[k].KeyLen;
    // An entry takes KeyLen + 9 bytes, and 14 bytes surround the entries: count, key number and
    // two zero bytes in front, page number and left page behind. With KeyLen 10 and 3 items, n is
    // 57 and the record 71 bytes long.
    const std::size_t n = std::size_t(before.ItemCount) * std::size_t(kl + 9);
    std::vector<Byte> rec(n + 14, 0);
    PutU16(rec.data(), before.ItemCount);
    PutU16(rec.data() + 2, static_cast<Word>(k));
    std::vector<Byte> packed(6 + n);
    PackPage(before, kl, packed.data());
    // Skips the packed page's own 6-byte head, because count and left page have their own places
    // in the record.
    std::memcpy(rec.data() + 6, packed.data() + 6, n);
    PutI32(rec.data() + 6 + n, page);
    PutI32(rec.data() + 10 + n, before.LeftPage);
    if (!IsamFileWrite(fb->DiaF, fb->JnlLen, rec.size(), rec.data())) return false;
    // Moves on only after a successful write, so a record that failed halfway is overwritten by
    // the next one.
    fb->JnlLen += static_cast<Int64>(rec.size());
    return true;
}

// Appends the header copies that are not yet in the journal. This has to happen before the changed
// headers reach their files, because afterwards the old values exist only in memory.
bool JnlFlushPending(IsamFileBlock* fb) {
    if (!fb->SaveFB) return true;
    for (auto& h : fb->Jnl.hdrs) {
        if (h.written) continue;
        Byte rec[36] = {};
        // Page images start with their item count, so 1000 in the same place tells JnlReplay that
        // this is a header record. The header follows at offset 4 and the link at offset 32, which
        // makes 36 bytes.
        PutU16(rec, 1000);
        PutU16(rec + 2, static_cast<Word>(h.fileNr));
        if (h.fileNr == 0) PackDataHeader(h.before, fb->NrOfKeys, rec + 4);
        else PackKeyHeader(h.before, rec + 4);
        PutI32(rec + 32, h.link);
        if (!IsamFileWrite(fb->DiaF, fb->JnlLen, sizeof rec, rec)) return false;
        fb->JnlLen += sizeof rec;
        h.written = true;
    }
    if (NotSharedOrSingle(fb)) return IsamFileFlush(fb->DiaF, fb->Shared);
    return true;
}

bool JnlReset(IsamFileBlock* fb) {
    // The write of length zero cuts the file at offset 1, which removes the records and keeps byte
    // 0.
    if (!IsamFileWrite(fb->DiaF, 1, 0, nullptr)) return false;
    fb->JnlLen = 1;
    if (NotSharedOrSingle(fb)) return IsamFileFlush(fb->DiaF, fb->Shared);
    return true;
}

void JnlEnd(IsamFileBlock* fb, Integer undoneCode) {
    auto& j = fb->Jnl;
    if (!fb->SaveFB || !j.active) return;
    if (IsamSuccess) {
        // The order makes the undo possible: the old headers go to the journal first, then pages
        // and headers are overwritten, then index and data are flushed. Until all of that has
        // succeeded, the journal remains the way back, so it is reset last. A failure in any step
        // leads to the replay below.
        bool ok = JnlFlushPending(fb) && WriteAllChanged(fb) &&
                  (fb->NrOfKeys == 0 || !NotSharedOrSingle(fb) || IsamFileFlush(fb->IndF, fb->Shared)) &&
                  (!NotSharedOrSingle(fb) || IsamFileFlush(fb->DatF, fb->Shared));
        if (ok) {
            j.active = false;
            ClearJournalPending();
            // If the reset fails, JnlLen keeps its value and the next JnlBegin tries again.
            JnlReset(fb);
            return;
        }
    }
    // With active off, JnlHeader and JnlNoteFreeLink ignore calls made while the old state is
    // being written back.
    j.active = false;
    // JnlReplay tests IsamSuccess itself, so the operation's failure must be put aside for the
    // time of the replay.
    auto st = IsamSaveStatus();
    IsamClearStatus();
    if (JnlReplay(fb)) {
        IsamRestoreStatus(st);
        IsamSuccess = false;
        // undoneCode tells the caller that the operation failed but the files are back in their
        // earlier state. If the replay fails too, the original error stands instead.
        IsamErrorCode = undoneCode;
    } else {
        IsamRestoreStatus(st);
    }
}

bool JnlReplay(IsamFileBlock* fb) {
    if (fb->ReadOnlyFB) {
        SetError(10430);
        return false;
    }
    // Cached pages may hold the very contents that are being undone.
    ReleasePages(fb, 0);
    Byte zero = 0;
    // Makes the file at least one byte long, and fails before data or index are touched if the
    // journal cannot be written.
    if (!IsamFileWrite(fb->DiaF, 0, 1, &zero)) return false;
    const Int64 size = IsamFileSize(fb->DiaF);
    if (!IsamSuccess) return false;
    auto bad = [] {
        SetError(10180);
        return false;
    };
    Int64 pos = 1;
    std::vector<Byte> buf;
    for (;;) {
        if (pos + 2 > size) break;
        Byte t[2];
        if (!IsamFileRead(fb->DiaF, pos, 2, t)) return false;
        const Word type = GetU16(t);
        // 2000 is the sign of the slot table, which shares this file with the journal, so there is
        // nothing to replay from here on.
        if (type == 2000) break;
        if (type >= 1 && type <= IsamMaxPageItems) {
            if (pos + 4 > size) break;
            Byte kb[2];
            if (!IsamFileRead(fb->DiaF, pos + 2, 2, kb)) return false;
            const int k = GetU16(kb);
            // The item count and key number come from disk. They are checked before they determine
            // a length or a position in the index file.
            if (k < 1 || k > fb->NrOfKeys || type > fb->DIDPtr[k].PageItems) return bad();
            const int kl = fb->DIDPtr[k].KeyLen;
            const std::size_t n = std::size_t(type) * std::size_t(kl + 9);
            const Int64 len = Int64(n) + 14;
            if (pos + len > size) break;  // incomplete last record
            buf.assign(static_cast<std::size_t>(len), 0);
            if (!IsamFileRead(fb->DiaF, pos, buf.size(), buf.data())) return false;
            const Integer page = GetI32(buf.data() + 6 + n);
            std::vector<Byte> out(6 + n);
            // Rebuilds the page as it lies in the index file: count at 0, left page at 2, entries
            // at 6.
            PutU16(out.data(), type);
            std::memcpy(out.data() + 2, buf.data() + 10 + n, 4);
            std::memcpy(out.data() + 6, buf.data() + 6, n);
            if (page < 1) return bad();
            // Pages of all keys share blocks of BlockLen bytes, and KeyBase is the key's place
            // inside the block. With BlockLen 2048 and KeyBase 512, page 3 starts at 3 * 2048 +
            // 512 = 6656.
            if (!IsamFileWrite(fb->IndF, Int64(page) * fb->BlockLen + fb->DIDPtr[k].KeyBase, out.size(), out.data()))
                return false;
            pos += len;
        } else if (type == 1000) {
            // As with page images, a record cut short at the end of the file ends the replay
            // without an error.
            if (pos + 36 > size) break;
            Byte rec[36];
            if (!IsamFileRead(fb->DiaF, pos, 36, rec)) return false;
            const int f = GetU16(rec + 2);
            if (f > fb->NrOfKeys) return bad();
            const Byte* h = rec + 4;
            auto& d = fb->DIDPtr[f];
            const Integer freeHead = GetI32(h), high = GetI32(h + 8), len = GetI32(h + 12), link = GetI32(rec + 32);
            if (len != d.Len) return bad();  // an image of another file
            if (high < 0 || GetI32(h + 4) < 0 || GetI32(h + 4) > high) return bad();
            // The old free-list head had been taken into use, which overwrote the link in its
            // first four bytes. Restoring FreeHead alone would leave a chain that continues with
            // record contents.
            if (link != -2) {
                if (freeHead < 1 || freeHead > high) return bad();
                Byte lb[4];
                PutI32(lb, link);
                Int64 at = f == 0 ? Int64(freeHead) * d.Len : Int64(freeHead) * fb->BlockLen + d.KeyBase;
                if (!IsamFileWrite(f == 0 ? fb->DatF : fb->IndF, at, 4, lb)) return false;
            }
            d.FreeHead = freeHead;
            d.FreeCount = GetI32(h + 4);
            d.HighNr = high;
            if (f == 0) {
                d.HeaderChanged = true;
                if (!WriteDataHeader(fb, true)) return false;
            } else {
                d.RootPage = GetI32(h + 16);
                d.AllowDupKey = h[20] == 1;
                d.UsedKeys = GetI32(h + 22);
                d.HeaderChanged = true;
                if (!WriteKeyHeader(fb, f)) return false;
                // MaxPages covers the highest page of any key and is only raised here, never
                // lowered.
                fb->MaxPages = std::max(fb->MaxPages, d.HighNr);
            }
            pos += 36;
        } else {
            return bad();
        }
    }
    if (NotSharedOrSingle(fb)) {
        if (!WriteDataHeader(fb, true) || !IsamFileFlush(fb->DatF, fb->Shared)) return false;
        if (fb->NrOfKeys > 0 && !IsamFileFlush(fb->IndF, fb->Shared)) return false;
    }
    // Cursor paths name pages and indexes that the restored tree may no longer have.
    for (int k = 1; k <= fb->NrOfKeys; ++k) {
        fb->DIDPtr[k].CursorValid = false;
        fb->DIDPtr[k].CursorDepth = 0;
    }
    fb->DataBuffered = false;
    // The journal is emptied last. A replay that breaks off earlier can simply be run again, since
    // it writes the same old contents each time.
    return JnlReset(fb);
}

// ---------------------------------------------------------------------------------------------
// Slot table

namespace {

constexpr Int64 kWsBase = 2147483647;

// Three bytes precede the slots: byte 0 and the two-byte sign. With SetLen 2, slot 4 starts at 4 *
// 2 + 3 = 11.
Int64 SlotPos(const IsamNetSupport& ns, int w) { return Int64(w) * ns.SetLen + 3; }

// In a slot, bit 0 stands for the data file, bits 1 to NrOfKeys for the keys, and bit NrOfKeys + 1
// says that there is news at all. Bit 10 is bit 2 of byte 1. SetLen must have room for NrOfKeys +
// 2 bits.
void SetBit(std::vector<Byte>& s, int i) { s[std::size_t(i / 8)] |= Byte(1u << (i % 8)); }
bool Bit(const std::vector<Byte>& s, int i) { return (s[std::size_t(i / 8)] >> (i % 8)) & 1u; }

bool ReloadHeaders(IsamFileBlock* fb, const std::vector<Byte>& bits) {
    for (int i = 0; i <= fb->NrOfKeys; ++i) {
        if (!Bit(bits, i)) continue;
        if (!ReadHeader(fb, i)) {
            // NetRefresh may already have cleared the slot on disk, so the notice would be lost.
            // ReloadAll makes the next refresh treat everything as changed.
            fb->NSP->ReloadAll = true;
            return false;
        }
        if (i > 0) {
            fb->DIDPtr[i].CursorValid = false;
            fb->MaxPages = std::max(fb->MaxPages, fb->DIDPtr[i].HighNr);
            ReleasePages(fb, i);
        }
    }
    return true;
}

// Leaves notices for the other workstations. New bits are added to those already in a slot,
// because its owner may not have read the earlier ones yet. The own slot becomes zero. With
// allOnes the old area is not read, since it may hold journal records instead of slots.
bool WriteSlots(IsamFileBlock* fb, const std::vector<Byte>& bits, bool allOnes) {
    auto& ns = *fb->NSP;
    std::vector<Byte> area(static_cast<std::size_t>(ns.DiaLenM3), 0);
    if (!allOnes && !IsamFileRead(fb->DiaF, 3, area.size(), area.data())) return false;
    for (int w = 1; w <= ns.SupNrOfWS; ++w) {
        Byte* s = area.data() + std::size_t(w) * ns.SetLen;
        for (int b = 0; b < ns.SetLen; ++b) s[b] = w == ns.LocalWSNr ? 0 : Byte(allOnes ? 0xFF : (s[b] | bits[std::size_t(b)]));
    }
    Byte sign[2];
    PutU16(sign, 2000);
    if (!IsamFileWrite(fb->DiaF, 1, 2, sign)) return false;
    // Slot 0 belongs to nobody and is left as it is.
    if (ns.DiaLenM3 > ns.SetLen &&
        !IsamFileWrite(fb->DiaF, 3 + ns.SetLen, area.size() - ns.SetLen, area.data() + ns.SetLen))
        return false;
    if (fb->SaveFB) {
        // The journal may have been longer than the table.
        if (IsamFileSize(fb->DiaF) > Int64(ns.DiaLenM3) + 3 && !IsamFileWrite(fb->DiaF, Int64(ns.DiaLenM3) + 3, 0, nullptr))
            return false;
        // The append position is now behind the table and thus not 1, so the next JnlBegin clears
        // the file before it writes records.
        fb->JnlLen = Int64(ns.DiaLenM3) + 3;
    }
    return IsamSuccess;
}

// Does not wait for a slot that is in use. Even on failure, taken lists the slots locked so far,
// and the caller must release them with UnlockSlots.
bool LockOtherSlots(IsamFileBlock* fb, std::vector<int>& taken) {
    auto& ns = *fb->NSP;
    for (int w = 1; w <= ns.SupNrOfWS; ++w) {
        if (w == ns.LocalWSNr) continue;
        if (!IsamLockRange(fb->DiaF, SlotPos(ns, w), ns.SetLen, 0, 0)) return false;
        taken.push_back(w);
    }
    return true;
}

void UnlockSlots(IsamFileBlock* fb, const std::vector<int>& taken) {
    auto& ns = *fb->NSP;
    for (int w : taken) IsamUnlockRange(fb->DiaF, SlotPos(ns, w), ns.SetLen);
}

}  // namespace

// Brings headers and cache up to date with what other workstations wrote. The caller holds either
// its own slot or, with underExclusive, the whole table, so no notice can be added between reading
// and clearing the slot. If the file holds no slot table, its contents are replayed as a journal.
bool NetRefresh(IsamFileBlock* fb, bool underExclusive) {
    auto& ns = *fb->NSP;
    std::vector<Byte> slot(ns.SetLen, 0);
    Byte head[3] = {0, 0, 0};
    const Int64 size = IsamFileSize(fb->DiaF);
    if (!IsamSuccess) return false;
    if (size >= 3 && !IsamFileRead(fb->DiaF, 0, 3, head)) return false;
    const int news = fb->NrOfKeys + 1;
    if (size >= 3 && GetU16(head + 1) == 2000) {
        if (!IsamFileRead(fb->DiaF, SlotPos(ns, ns.LocalWSNr), slot.size(), slot.data())) return false;
        if (ns.ReloadAll) {
            std::fill(slot.begin(), slot.end(), Byte{0xFF});
            ns.ReloadAll = false;
        }
        // Without the news bit nobody has changed anything, and headers and cached pages remain
        // valid.
        if (!Bit(slot, news)) return true;
        if (!fb->ReadOnlyFB) {
            std::vector<Byte> zero(ns.SetLen, 0);
            if (!IsamFileWrite(fb->DiaF, SlotPos(ns, ns.LocalWSNr), zero.size(), zero.data())) {
                ns.ReloadAll = true;
                return false;
            }
        }
        return ReloadHeaders(fb, slot);
    }
    // A journal left by a workstation that broke off.
    std::vector<int> taken;
    // The replay rewrites files that others may be reading, so all other slots must be free. One
    // slot in use is enough to give up with 10330.
    if (!underExclusive && !LockOtherSlots(fb, taken)) {
        UnlockSlots(fb, taken);
        SetError(10330);
        return false;
    }
    const bool wasSave = fb->SaveFB;
    bool ok = JnlReplay(fb);
    if (ok) {
        std::fill(slot.begin(), slot.end(), Byte{0xFF});
        ok = ReloadHeaders(fb, slot);
    }
    if (ok) {
        // In save mode under the exclusive lock, IsamLockFileBlock empties this file right
        // afterwards, so a table written now would be lost. The flag makes a later NetNotify
        // outside save mode mark everything as changed.
        if (underExclusive && wasSave) ns.SaveFileBlockRepaired = true;
        else ok = WriteSlots(fb, slot, true);
    }
    UnlockSlots(fb, taken);
    return ok;
}

// Publishes the changes before an exclusive lock is given up. In save mode JnlEnd has already
// written pages and headers, so only the table remains to be written, with all bits set. Otherwise
// the buffered changes go to disk first, because others reload as soon as they see the bits.
bool NetNotify(IsamFileBlock* fb) {
    auto& ns = *fb->NSP;
    std::vector<Byte> bits(ns.SetLen, 0);
    bool allOnes = fb->SaveFB;
    if (!fb->SaveFB) {
        if (!fb->DataBuffered) return true;
        if (!WriteChangedPages(fb, 0)) return false;
        for (int k = 1; k <= fb->NrOfKeys; ++k)
            if (fb->DIDPtr[k].HeaderChanged && !WriteKeyHeader(fb, k)) return false;
        if (fb->DIDPtr[0].HeaderChanged) {
            if (!WriteDataHeader(fb, true)) return false;
        } else {
            Byte zero = 0;
            if (!IsamFileWrite(fb->DatF, 20, 1, &zero)) return false;
        }
        if (ns.SaveFileBlockRepaired) {
            allOnes = true;
            ns.SaveFileBlockRepaired = false;
        } else {
            // With 3 keys and a change to key 2 alone, bits 4 and 2 are set, which gives 0x14.
            SetBit(bits, fb->NrOfKeys + 1);
            for (int i = 0; i <= fb->NrOfKeys; ++i)
                if (fb->DIDPtr[i].HeaderChanged || fb->DIDPtr[i].NotifyPending) SetBit(bits, i);
        }
    }
    if (!WriteSlots(fb, bits, allOnes)) return false;
    // Cleared only once the table is written, so a failed call can be repeated without losing a
    // notice.
    for (auto& d : fb->DIDPtr) d.NotifyPending = false;
    fb->DataBuffered = false;
    return true;
}

void ReadLockPrim(IsamFileBlock* fb);

// ReadLockPrim reports only through the status, so the call must start with a clear one. fb must
// have an NSP, because the flag is stored there.
bool NetTakeReadLockForCall(IsamFileBlock* fb) {
    ReadLockPrim(fb);
    if (!IsamSuccess) return false;
    fb->NSP->FlagSetReadLocked = true;
    return true;
}

bool NetReleaseReadLockForCall(IsamFileBlock* fb) {
    auto& ns = *fb->NSP;
    ns.FlagSetReadLocked = false;
    if (!ns.ReadLocked) return true;
    ns.ReadLocked = false;
    return IsamUnlockRange(fb->DiaF, SlotPos(ns, ns.LocalWSNr), ns.SetLen);
}

bool NetPickWorkstation(IsamFileBlock* fb) {
    auto& ns = *fb->NSP;
    if (ns.SupNrOfWS == 0) {
        SetError(10306);
        return false;
    }
    static std::mt19937 rng(std::random_device{}());
    // Starts at a random number and counts down in a circle, trying each number once. With 5
    // workstations and a start at 2 the order is 2, 1, 5, 4, 3. The lock on byte kWsBase - w
    // reserves the number until NetReleaseWorkstation.
    int w = std::uniform_int_distribution<int>(1, ns.SupNrOfWS)(rng);
    for (int i = 0; i < ns.SupNrOfWS; ++i) {
        if (IsamTryLockRaw(fb->DiaF, kWsBase - w, 1)) {
            ns.LocalWSNr = static_cast<Word>(w);
            return true;
        }
        w = w == 1 ? ns.SupNrOfWS : w - 1;
    }
    // A taken number is an expected result, so the failed attempts should not appear as an
    // operating system error beside 10306.
    IsamOsFunction = 0;
    IsamOsError = 0;
    SetError(10306);
    return false;
}

bool NetReleaseWorkstation(IsamFileBlock* fb) {
    auto& ns = *fb->NSP;
    bool ok = IsamUnlockRaw(fb->DiaF, kWsBase - ns.LocalWSNr, 1);
    ns.LocalWSNr = 0;
    if (!ok) SetError(10341);
    return ok;
}

bool NetOthersPresent(IsamFile& dia) {
    auto st = IsamSaveStatus();
    // The range runs from 2147418113 to 2147483647 and so covers the bytes of workstations 1 to
    // 65534. It can be locked as a whole only if none of them is held.
    bool free = IsamTryLockRaw(dia, 2147418113, 65535);
    if (free) IsamUnlockRaw(dia, 2147418113, 65535);
    IsamRestoreStatus(st);
    return !free;
}

}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------
// File-set locks

namespace {
// Without network support, or if all stations only read, the lock functions return without locking
// and without an error.
bool NetActive(IsamFileBlock* fb) { return fb->NSP && !fb->NSP->AllStationsReadOnly; }
}  // namespace

void IsamLockFileBlock(IsamFileBlockPtr fb) {
    if (!IsamEnter(fb, 0)) return IsamLeave(fb);
    if (NetActive(fb) && !fb->NSP->Locked) {
        auto& ns = *fb->NSP;
        // The own slot lies inside the range locked below, so the read lock has to go first.
        // Changes made by others in the gap are picked up by NetRefresh.
        if (ns.ReadLocked) {
            if (!IsamUnlockRange(fb->DiaF, SlotPos(ns, ns.LocalWSNr), ns.SetLen)) {
                ForceError(10340);
                return IsamLeave(fb);
            }
            ns.ReadLocked = false;
            ns.FlagSetReadLocked = false;
        }
        if (!IsamLockRange(fb->DiaF, 3, ns.DiaLenM3, IsamLockTimeout * IsamOpenFactor, IsamDelayBetwLocks)) {
            SetError(10330);
            return IsamLeave(fb);
        }
        // In save mode the slot table now gives way to an empty journal; NetNotify writes the
        // table again when the lock is released.
        bool ok = NetRefresh(fb, true) && (!fb->SaveFB || JnlReset(fb));
        if (!ok) {
            auto st = IsamSaveStatus();
            IsamUnlockRange(fb->DiaF, 3, ns.DiaLenM3);
            IsamRestoreStatus(st);
            return IsamLeave(fb);
        }
        ns.Locked = true;
        for (auto& d : fb->DIDPtr) d.NotifyPending = false;
    }
    IsamLeave(fb);
}

void IsamReadLockFileBlock(IsamFileBlockPtr fb) {
    if (IsamEnter(fb, 0)) ReadLockPrim(fb);
    IsamLeave(fb);
}

void kv::detail::ReadLockPrim(IsamFileBlock* fb) {
    if (!NetActive(fb) || fb->NSP->ReadLocked) return;
    auto& ns = *fb->NSP;
    if (ns.Locked) {
        // If publishing fails, the exclusive lock stays, so nobody reads files whose changes have
        // not been announced.
        if (!fb->ReadOnlyFB && !NetNotify(fb)) return;
        if (!IsamUnlockRange(fb->DiaF, 3, ns.DiaLenM3)) {
            ForceError(10340);
            return;
        }
        ns.Locked = false;
        if (!EngineSingleUser()) fb->DataBuffered = false;
    }
    // Each reader locks only its own slot, so readers do not hinder one another, while any of them
    // keeps a writer from locking the whole table.
    if (!IsamLockRange(fb->DiaF, SlotPos(ns, ns.LocalWSNr), ns.SetLen, IsamLockTimeout, IsamDelayBetwLocks)) {
        SetError(10332);
        return;
    }
    if (!NetRefresh(fb, false)) {
        auto st = IsamSaveStatus();
        IsamUnlockRange(fb->DiaF, SlotPos(ns, ns.LocalWSNr), ns.SetLen);
        IsamRestoreStatus(st);
        if (IsamErrorCode == 10140) ForceError(10332);
        return;
    }
    ns.ReadLocked = true;
}

void IsamUnLockFileBlock(IsamFileBlockPtr fb) {
    if (!IsamEnter(fb, 0)) return IsamLeave(fb);
    if (NetActive(fb)) {
        auto& ns = *fb->NSP;
        if (ns.Locked) {
            if (!fb->ReadOnlyFB && !NetNotify(fb)) return IsamLeave(fb);
            if (!IsamUnlockRange(fb->DiaF, 3, ns.DiaLenM3)) {
                ForceError(10340);
                return IsamLeave(fb);
            }
            ns.Locked = false;
            if (!EngineSingleUser()) fb->DataBuffered = false;
        } else if (ns.ReadLocked) {
            ns.ReadLocked = false;
            ns.FlagSetReadLocked = false;
            if (!IsamUnlockRange(fb->DiaF, SlotPos(ns, ns.LocalWSNr), ns.SetLen)) ForceError(10340);
        }
    }
    IsamLeave(fb);
}

namespace {
template <class F>
bool PeekBool(IsamFileBlockPtr fb, bool peek, F f) {
    // With peek, a successful query leaves the caller's earlier status as it was; an error of the
    // query itself stays visible.
    auto st = IsamSaveStatus();
    bool v = false;
    if (IsamEnter(fb, 0)) v = f();
    IsamLeave(fb);
    if (peek && IsamSuccess) IsamRestoreStatus(st);
    return v;
}
}  // namespace

bool IsamFileBlockIsLocked(IsamFileBlockPtr fb, bool peek) {
    return PeekBool(fb, peek, [&] { return fb->NSP && fb->NSP->Locked; });
}

bool IsamFileBlockIsReadLocked(IsamFileBlockPtr fb, bool peek) {
    return PeekBool(fb, peek, [&] { return fb->NSP && fb->NSP->ReadLocked; });
}

void IsamLockRec(IsamFileBlockPtr fb, Integer refNr) {
    if (IsamEnter(fb, 0) && NetActive(fb)) {
        auto& l = fb->NSP->LockEntryRec;
        // A record already in the list is not locked again, so a single IsamUnLockRec releases it
        // however often it was locked.
        if (std::find(l.begin(), l.end(), refNr) == l.end()) {
            try {
                // Entered before locking, so that running out of memory cannot leave a lock that
                // the list does not know. If the lock fails, the entry is removed again.
                l.push_back(refNr);
            } catch (...) {
                SetError(10337);
            }
            // Four bytes at the start of the record stand for the whole of it: with a record
            // length of 100, record 7 locks bytes 700 to 703.
            if (IsamSuccess && !IsamLockRange(fb->DatF, Int64(refNr) * fb->DIDPtr[0].Len, 4, IsamLockTimeout,
                                              IsamDelayBetwLocks)) {
                l.pop_back();
                SetError(10335);
            }
        }
    }
    IsamLeave(fb);
}

namespace {
bool UnlockRecPrim(IsamFileBlock* fb, Integer refNr) {
    auto& l = fb->NSP->LockEntryRec;
    auto it = std::find(l.begin(), l.end(), refNr);
    // An unlisted record counts as released. Otherwise the last entry fills the gap, as the order
    // of the list has no meaning.
    if (it == l.end()) return true;
    *it = l.back();
    l.pop_back();
    if (!IsamUnlockRange(fb->DatF, Int64(refNr) * fb->DIDPtr[0].Len, 4)) {
        SetError(10345);
        return false;
    }
    return true;
}
}  // namespace

void IsamUnLockRec(IsamFileBlockPtr fb, Integer refNr) {
    if (IsamEnter(fb, 0) && NetActive(fb)) UnlockRecPrim(fb, refNr);
    IsamLeave(fb);
}

void IsamUnLockAllRecs(IsamFileBlockPtr fb) {
    if (IsamEnter(fb, 0) && NetActive(fb)) {
        auto& l = fb->NSP->LockEntryRec;
        // Each pass removes one entry, so the loop ends. It stops at the first failed unlock and
        // leaves the remaining records listed.
        while (!l.empty() && UnlockRecPrim(fb, l.front())) {
        }
    }
    IsamLeave(fb);
}

bool IsamRecIsLocked(IsamFileBlockPtr fb, Integer refNr, bool peek) {
    return PeekBool(fb, peek, [&] {
        if (!fb->NSP) return false;
        auto& l = fb->NSP->LockEntryRec;
        return std::find(l.begin(), l.end(), refNr) != l.end();
    });
}

bool IsamAnyRecIsLocked(IsamFileBlockPtr fb, bool peek) {
    return PeekBool(fb, peek, [&] { return fb->NSP && !fb->NSP->LockEntryRec.empty(); });
}

Word IsamGetInternalDialogID(IsamFileBlockPtr fb) {
    // Registration is tested before fb is dereferenced. The result is 0 without network support or
    // while no workstation number is held, and the status is not touched.
    return IsRegistered(fb) && fb->NSP ? fb->NSP->LocalWSNr : 0;
}
