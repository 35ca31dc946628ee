// File sets: creating, opening, closing, flushing; headers, number allocation and data records.
#include "storage/isam/isam_internal.h"

#include <algorithm>
#include <new>

using namespace kv::detail;

namespace kv::detail {

// Creates, opens, flushes and closes file sets, and hands out record and page numbers. Each set
// keeps its headers in DIDPtr, entry 0 for the data file and the rest for the keys; AllocNumber
// and FreeNumber change them in memory and WriteAllChanged writes them back. Byte 20 of the data
// header marks buffered changes: MarkChanged sets it, WriteDataHeader clears it because the packed
// header has 0 there, and IsamOpenFileBlock refuses a set where it is still set. Opening goes
// through numbered steps with one common way back, and closing writes the changes before it
// releases the files.
void PackDataHeader(const IsamDescr& d, int nrOfKeys, Byte* out) {
    PutI32(out + 0, d.FreeHead);
    PutI32(out + 4, d.FreeCount);
    PutI32(out + 8, d.HighNr);
    PutI32(out + 12, d.Len);
    PutI32(out + 16, nrOfKeys);
    out[20] = 0;
}

// Fills 28 bytes whose offsets must agree with ReadHeader and IsamOpenFileBlock. The key length is
// not stored: KeyGeometryOk works it out from Len and PageItems.
void PackKeyHeader(const IsamDescr& d, Byte* out) {
    PutI32(out + 0, d.FreeHead);
    PutI32(out + 4, d.FreeCount);
    PutI32(out + 8, d.HighNr);
    PutI32(out + 12, d.Len);
    PutI32(out + 16, d.RootPage);
    out[20] = d.AllowDupKey ? 1 : 0;
    out[21] = d.Reserved;
    PutI32(out + 22, d.UsedKeys);
    PutU16(out + 26, d.PageItems);
}

// Writes the mark on the first change only, and later calls return at once until DataBuffered is
// reset. Sets opened with save set the flag but write no mark. A failed write shows only in the
// status.
void MarkChanged(IsamFileBlock* fb) {
    if (fb->DataBuffered) return;
    fb->DataBuffered = true;
    if (!fb->SaveFB) {
        Byte one = 1;
        IsamFileWrite(fb->DatF, 20, 1, &one);
    }
}

bool WriteDataHeader(IsamFileBlock* fb, bool /*clearMark*/) {
    Byte h[21];
    PackDataHeader(fb->DIDPtr[0], fb->NrOfKeys, h);
    if (!IsamFileWrite(fb->DatF, 0, sizeof h, h)) return false;
    // HeaderChanged is reset by the write, so NotifyPending remembers that the header was
    // different.
    if (fb->DIDPtr[0].HeaderChanged) fb->DIDPtr[0].NotifyPending = true;
    fb->DIDPtr[0].HeaderChanged = false;
    return true;
}

bool WriteKeyHeader(IsamFileBlock* fb, int k) {
    Byte h[28];
    auto& d = fb->DIDPtr[k];
    PackKeyHeader(d, h);
    if (!IsamFileWrite(fb->IndF, d.KeyBase, sizeof h, h)) return false;
    if (d.HeaderChanged) d.NotifyPending = true;
    d.HeaderChanged = false;
    return true;
}

// Record nr lies at nr * Len and number 0 is the header, so HighNr records need HighNr + 1 places.
// With Len 100 and HighNr 9 the file must have at least 1000 bytes. The product is formed in 64
// bits, and the upper limit leaves room for HighNr + 1.
bool DataHeaderFits(const IsamDescr& d, Int64 fileSize) {
    if (d.HighNr < 0 || d.HighNr >= 0x7FFFFFFE) return false;
    if (d.FreeCount < 0 || d.FreeCount > d.HighNr) return false;
    return (Int64(d.HighNr) + 1) * d.Len <= fileSize;
}

// Refreshes the changing part of a header from the file. Len, KeyBase and PageItems are kept from
// the open, so this works only on a set whose geometry is already loaded.
bool ReadHeader(IsamFileBlock* fb, int i) {
    auto& d = fb->DIDPtr[i];
    if (i == 0) {
        Byte h[16];
        if (!IsamFileRead(fb->DatF, 0, sizeof h, h)) return false;
        d.FreeHead = GetI32(h);
        d.FreeCount = GetI32(h + 4);
        d.HighNr = GetI32(h + 8);
        d.HeaderChanged = false;
        const Int64 size = IsamFileSize(fb->DatF);
        // IsamFileSize returns 0 on failure, so the status tells a read error from a damaged
        // header.
        if (!IsamSuccess) return false;
        if (!DataHeaderFits(d, size)) {
            SetError(10010);
            return false;
        }
        return true;
    }
    Byte h[28];
    if (!IsamFileRead(fb->IndF, d.KeyBase, sizeof h, h)) return false;
    d.FreeHead = GetI32(h);
    d.FreeCount = GetI32(h + 4);
    d.HighNr = GetI32(h + 8);
    d.RootPage = GetI32(h + 16);
    d.AllowDupKey = h[20] == 1;
    d.UsedKeys = GetI32(h + 22);
    d.HeaderChanged = false;
    return true;
}

// Pages go first, then the key headers, and the data header last, since writing it clears the mark
// at byte 20. If an earlier write fails, the mark stays in the file.
bool WriteAllChanged(IsamFileBlock* fb) {
    if (!WriteChangedPages(fb, 0)) return false;
    for (int k = 1; k <= fb->NrOfKeys; ++k)
        if (fb->DIDPtr[k].HeaderChanged && !WriteKeyHeader(fb, k)) return false;
    // Writes nothing if the data header is unchanged. Callers that must clear the mark test
    // DataBuffered and call WriteDataHeader themselves.
    if (fb->DIDPtr[0].HeaderChanged && !WriteDataHeader(fb, true)) return false;
    return true;
}

namespace {
IsamFile& FileOf(IsamFileBlock* fb, int fileNr) { return fileNr == 0 ? fb->DatF : fb->IndF; }
// The index consists of blocks of BlockLen bytes with one page for each key, and block 0 holds the
// key headers. With key lengths 10 and 20 the pages are 1184 and 1804 bytes and BlockLen is 2988,
// so page 2 of key 2 lies at 2 * 2988 + 1184 = 7160.
Int64 PosOf(IsamFileBlock* fb, int fileNr, Integer nr) {
    if (fileNr == 0) return Int64(nr) * fb->DIDPtr[0].Len;
    return Int64(nr) * fb->BlockLen + fb->DIDPtr[fileNr].KeyBase;
}
}  // namespace

// Returns a free record or page number, or 0 with an error set; 0 is the header's place and so
// cannot be a valid number. Freed numbers are used before the file grows.
Integer AllocNumber(IsamFileBlock* fb, int fileNr) {
    auto& d = fb->DIDPtr[fileNr];
    d.HeaderChanged = true;
    if (d.FreeHead == -1) {
        if (d.HighNr < 0 || d.HighNr >= 0x7FFFFFFE) {  // a damaged header
            SetError(10170);
            return 0;
        }
        Integer nr = d.HighNr + 1;
        d.HighNr = nr;
        d.TookFromFree = false;
        // A block has a page for every key, so the index grows only when this key passes the
        // highest page number so far. If MaxPages is 5 and this key goes from 3 to 4, the page
        // exists already; going from 5 to 6 appends a zeroed block.
        if (fileNr > 0 && nr > fb->MaxPages) {
            std::vector<Byte> zero(static_cast<std::size_t>(fb->BlockLen), 0);
            if (!IsamFileWrite(fb->IndF, Int64(fb->MaxPages + 1) * fb->BlockLen, zero.size(), zero.data())) {
                // Takes the number back, so HighNr does not count a page that the file does not
                // have.
                d.HighNr = nr - 1;
                return 0;
            }
            ++fb->MaxPages;
        }
        return nr;
    }
    if (d.FreeHead > 0 && d.FreeHead <= d.HighNr) {
        Integer nr = d.FreeHead;
        Byte link[4];
        if (!IsamFileRead(FileOf(fb, fileNr), PosOf(fb, fileNr, nr), 4, link)) return 0;
        Integer next = GetI32(link);
        // The link must be -1 for the end of the list or a number from 1 to HighNr. Following
        // anything else would hand out places outside the file.
        if (next == 0 || next < -1 || next > d.HighNr) {
            SetError(10170);
            return 0;
        }
        // Called while d.FreeHead still holds the old head.
        JnlNoteFreeLink(fb, fileNr, next);
        d.FreeHead = next;
        // The list itself decides what is free. The count follows it and is kept from going below
        // 0.
        if (d.FreeCount > 0) --d.FreeCount;
        d.TookFromFree = true;
        return nr;
    }
    SetError(10170);
    return 0;
}

// Puts nr at the front of the free list by writing the old head into its first four bytes. Freeing
// 5 and then 8 into an empty list gives 8, 5, -1, and the next AllocNumber returns 8.
bool FreeNumber(IsamFileBlock* fb, int fileNr, Integer nr) {
    auto& d = fb->DIDPtr[fileNr];
    d.HeaderChanged = true;
    if (fileNr > 0) {
        // The page's contents go to the journal before its first bytes become the link.
        if (fb->SaveFB && !GetPageForChange(fb, fileNr, nr, false)) return false;
        if (fb->SaveFB && !JnlFlushPending(fb)) return false;
        // The link is written directly to the file, past the page cache, so the cached page is
        // released first.
        ReleaseOnePage(fb, fileNr, nr);
    }
    Byte link[4];
    PutI32(link, d.FreeHead);
    // The link reaches the file before FreeHead changes. If the write fails, the list in memory
    // still starts at the old head.
    if (!IsamFileWrite(FileOf(fb, fileNr), PosOf(fb, fileNr, nr), 4, link)) return false;
    d.FreeHead = nr;
    // Limited to HighNr, because DataHeaderFits rejects a header whose free count is larger.
    d.FreeCount = static_cast<Integer>(std::clamp<Int64>(Int64(d.FreeCount) + 1, 0, d.HighNr));
    return true;
}

}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------
// Creating, opening, closing

namespace {

struct SetNames {
    std::string dat, ix, dia;
};

SetNames NamesOf(const std::string& name) {
    std::string d = name, i = name;
    auto p = name.find(';');
    if (p != std::string::npos) {
        d = name.substr(0, p);
        i = name.substr(p + 1);
        auto q = i.find(';');
        if (q != std::string::npos) i = i.substr(0, q);
    }
    return {IsamForceExtension(d, IsamDatExtension), IsamForceExtension(i, IsamIxExtension),
            IsamForceExtension(d, IsamDiaExtension)};
}

// Solves Len = PageItems * (KeyLen + 9) + 6 for KeyLen. The factor 10000 makes a remainder visible
// in integers: Len 1184 with 62 items gives f = 190000, g = 100000 and KeyLen 10, while Len 1185
// gives g = 100161 and is refused with 10120.
bool KeyGeometryOk(IsamDescr& d) {
    if (d.PageItems == 0) d.PageItems = 62;
    if (d.PageItems >= 63) {
        SetError(10122);
        return false;
    }
    Int64 f = (Int64(d.Len) * 10000 - 60000) / d.PageItems;
    Int64 g = f - 90000;
    if (g % 10000 != 0) {
        SetError(10120);
        return false;
    }
    // Limits the key length to 1 through 50: f below 100000 means less than 1, g above 500000 more
    // than 50.
    if (g > 500000 || f < 100000) {
        SetError(10121);
        return false;
    }
    d.KeyLen = static_cast<int>(g / 10000);
    return true;
}

// Used where a missing or undeletable file must not change the result. The status is put back as
// it was, even if the deletion fails.
void DeleteQuiet(const std::string& n) {
    auto st = IsamSaveStatus();
    if (IsamFileExists(n)) IsamFileDelete(n);
    IsamRestoreStatus(st);
}

}  // namespace

// Creates an empty set and deletes files of the same name first, so an existing set is replaced
// without a question. If a step fails, the new files are deleted again.
void IsamMakeFileBlock(const std::string& name, Integer recLen, int nrOfKeys, const std::vector<IsamKeyDef>& keys) {
    if (!IsamEnter(IsamNoFileBlock, 0)) return;
    Integer err = 0;
    // The header takes 21 bytes and sits in the place of record 0, so a shorter record could not
    // hold it.
    if (recLen <= 20) err = 10020;
    if (nrOfKeys > IsamMaxKeys || nrOfKeys < 0 || static_cast<int>(keys.size()) < nrOfKeys) err = 10050;
    if (recLen > 65535) err = 10020;
    if (err) {
        SetError(err);
        return;
    }
    auto n = NamesOf(name);
    DeleteQuiet(n.ix);
    DeleteQuiet(n.dia);
    DeleteQuiet(n.dat);
    kv::detail::IsamFile dat, ix;
    bool ok = IsamFileCreate(dat, n.dat, false);
    if (ok) {
        IsamDescr d;
        d.Len = recLen;
        // The header is padded to a full record. The new file is then exactly one record long,
        // which is what DataHeaderFits asks for with HighNr 0.
        std::vector<Byte> rec0(static_cast<std::size_t>(recLen), 0);
        PackDataHeader(d, nrOfKeys, rec0.data());
        ok = IsamFileWrite(dat, 0, rec0.size(), rec0.data());
        IsamFileClose(dat);
    }
    if (ok && nrOfKeys > 0) {
        std::vector<IsamDescr> ds(static_cast<std::size_t>(nrOfKeys));
        Integer blockLen = 0;
        for (int k = 0; k < nrOfKeys && ok; ++k) {
            if (keys[k].KeyLen < 1 || keys[k].KeyLen > IsamMaxKeyLen) {
                SetError(10055);
                ok = false;
                break;
            }
            // Page length for 62 items, the counterpart of KeyGeometryOk: key length 10 gives 62 *
            // 19 + 6 = 1184.
            ds[k].Len = 62 * (keys[k].KeyLen + 9) + 6;
            ds[k].KeyBase = blockLen;
            ds[k].AllowDupKey = keys[k].AllowDupKey;
            blockLen += ds[k].Len;
        }
        if (ok && (ok = IsamFileCreate(ix, n.ix, false))) {
            // Block 0: each key header starts where that key's page would lie in the block, and
            // the rest stays zero.
            std::vector<Byte> block(static_cast<std::size_t>(blockLen), 0);
            for (auto& d : ds) PackKeyHeader(d, block.data() + d.KeyBase);
            ok = IsamFileWrite(ix, 0, block.size(), block.data());
            IsamFileClose(ix);
        }
    }
    if (!ok) {
        DeleteQuiet(n.ix);
        DeleteQuiet(n.dat);
    }
}

// Opens the files step by step in a block owned by fb, and hands it to the caller only at the end.
// Each failure after the block is created goes through fail, which undoes the steps done so far
// and returns nullptr with the error set.
IsamFileBlockPtr IsamOpenFileBlock(const std::string& name, bool readOnly, bool allReadOnly, bool save, bool net,
                                   bool memory) {
    if (!IsamEnter(IsamNoFileBlock, 0)) return nullptr;
    const bool A = allReadOnly;
    // allReadOnly includes readOnly, and read-only access switches save off.
    const bool R = readOnly || A;
    const bool V = save && !R;
    const bool shared = net && !EngineSingleUser();
    const bool participating = shared && !A;
    // A network set needs the dialog file unless all stations only read. Without network it is
    // needed only for save.
    const bool dialogRequired = net ? !A : V;
    auto n = NamesOf(name);

    std::unique_ptr<IsamFileBlock> fb;
    try {
        fb = std::make_unique<IsamFileBlock>();
    } catch (const std::bad_alloc&) {
        SetError(10100);
        return nullptr;
    }
    fb->Shared = shared;
    bool diaOpen = false, diaCreated = false, diaExisted = false, openLock = false, registered = false;

    // Saves the status first, because closing and deleting can set errors of their own. The
    // opening lock is released before its file is closed, and the dialog file is deleted only if
    // this call created it.
    auto fail = [&]() -> IsamFileBlockPtr {
        auto st = IsamSaveStatus();
        if (registered) UnregisterFileBlock(fb.get());
        ReleasePages(fb.get(), 0);
        fb->NSP.reset();
        IsamFileClose(fb->IndF);
        IsamFileClose(fb->DatF);
        if (openLock) IsamUnlockRange(fb->DiaF, 3, 1);
        IsamFileClose(fb->DiaF);
        if (diaCreated) DeleteQuiet(n.dia);
        IsamRestoreStatus(st);
        if (net && IsamErrorCode == 10140) ForceError(10355);
        return nullptr;
    };

    // 2. dialog file
    if (IsamFileOpen(fb->DiaF, n.dia, shared, R, false)) {
        // Code 9903 means that the dialog file is missing, which is not an error in itself. Any
        // other open failure ends the call.
        diaOpen = diaExisted = true;
    } else if (IsamErrorCode == 9903) {
        IsamClearStatus();
        if (dialogRequired) {
            if (R) {
                SetError(10440);
                return fail();
            }
            Byte zero = 0;
            // A new dialog file is a single zero byte, which step 5 recognizes by its length of 1.
            // It is created exclusively and then opened again with the sharing this set needs.
            if (!IsamFileCreate(fb->DiaF, n.dia, false) || !IsamFileWrite(fb->DiaF, 0, 1, &zero)) return fail();
            diaCreated = true;
            IsamFileClose(fb->DiaF);
            if (!IsamFileOpen(fb->DiaF, n.dia, shared, R, false)) return fail();
            diaOpen = true;
        }
    } else {
        return fail();
    }
    // 3. opening lock
    if (participating) {
        // Byte 3 of the dialog file serves as the lock, so stations go through the following steps
        // one at a time. The wait is longer than for ordinary locks: 3072 in steps of 64, up to 48
        // attempts.
        if (!IsamLockRange(fb->DiaF, 3, 1, IsamLockTimeout * IsamOpenFactor, IsamDelayBetwLocks)) {
            SetError(10355);
            return fail();
        }
        openLock = true;
    }
    // 4. data and index file
    if (!IsamFileOpen(fb->DatF, n.dat, shared, R, memory)) return fail();
    Byte h[21];
    if (!IsamFileRead(fb->DatF, 0, sizeof h, h)) {
        // A file too short for its header is reported as damaged. ForceError is needed because
        // 10070 is already set.
        if (IsamErrorCode == 10070) ForceError(10010);
        return fail();
    }
    fb->NrOfKeys = h[16];
    if (fb->NrOfKeys > IsamMaxKeys) {
        SetError(10060);
        return fail();
    }
    try {
        // One entry more than there are keys, as entry 0 describes the data file.
        fb->DIDPtr.resize(static_cast<std::size_t>(fb->NrOfKeys) + 1);
    } catch (const std::bad_alloc&) {
        SetError(10030);
        return fail();
    }
    auto& d0 = fb->DIDPtr[0];
    d0.FreeHead = GetI32(h);
    d0.FreeCount = GetI32(h + 4);
    d0.HighNr = GetI32(h + 8);
    d0.Len = GetI32(h + 12);
    if (d0.Len < 21 || d0.Len > 65535 || d0.HighNr < 0) {  // not a data file of this format
        SetError(10010);
        return fail();
    }
    {
        const Int64 size = IsamFileSize(fb->DatF);
        if (!IsamSuccess) return fail();
        if (!DataHeaderFits(d0, size)) {  // counts that cannot belong to this file: damaged
            SetError(10010);
            return fail();
        }
    }
    if (fb->NrOfKeys > 0) {
        if (!IsamFileOpen(fb->IndF, n.ix, shared, R, memory)) {
            // Any index failure except 9901 is reported as 10010, the code for a damaged set.
            if (IsamErrorCode != 9901) ForceError(10010);
            return fail();
        }
        Integer base = 0;
        // The key headers follow each other at the distance of the page lengths. Key lengths 10
        // and 20 give bases 0 and 1184, and the final sum 2988 becomes BlockLen.
        for (int k = 1; k <= fb->NrOfKeys; ++k) {
            auto& d = fb->DIDPtr[k];
            d.KeyBase = base;
            Byte kh[28];
            if (!IsamFileRead(fb->IndF, base, sizeof kh, kh)) {
                if (IsamErrorCode == 10070) ForceError(10010);
                return fail();
            }
            d.FreeHead = GetI32(kh);
            d.FreeCount = GetI32(kh + 4);
            d.HighNr = GetI32(kh + 8);
            d.Len = GetI32(kh + 12);
            d.RootPage = GetI32(kh + 16);
            d.AllowDupKey = kh[20] == 1;
            d.Reserved = kh[21];
            d.UsedKeys = GetI32(kh + 22);
            d.PageItems = GetU16(kh + 26);
            if (!KeyGeometryOk(d)) return fail();
            d.CursorValid = false;
            d.CursorDepth = 0;
            d.RepositionAllowed = true;
            base += d.Len;
            // Blocks are shared by the keys, so the largest HighNr tells how many the index holds.
            // AllocNumber relies on this when it decides whether to append one.
            fb->MaxPages = std::max(fb->MaxPages, d.HighNr);
        }
        fb->BlockLen = base;
    }
    // The mark is still set, so buffered changes were not completed with a data header write. The
    // set is not opened in that condition.
    if (h[20] != 0) {
        SetError(10010);
        return fail();
    }
    // From here on fail has to take the block off the list again. IsamEnter still refuses it until
    // ValidSign is set at the end.
    RegisterFileBlock(fb.get());
    registered = true;
    // 5./6. dialog state
    const Word setLen = static_cast<Word>((fb->NrOfKeys + 1) / 8 + 1);
    const int ws = EngineSingleUser() ? 0 : 5;
    int state = 0;
    Int64 diaLen = 0;
    if (diaOpen) {
        diaLen = IsamFileSize(fb->DiaF);
        if (!IsamSuccess) return fail();
        bool validTable = false;
        if (diaLen >= 3) {
            Byte b[3];
            if (!IsamFileRead(fb->DiaF, 0, 3, b)) return fail();
            // The table is a 3-byte head followed by equal slots. With setLen 1 a file of 9 bytes
            // has 6 slots, which is valid in a network, while single user accepts exactly one.
            Int64 slots = (diaLen - 3) / setLen;
            validTable = GetU16(b + 1) == 2000 && (diaLen - 3) % setLen == 0 &&
                         (EngineSingleUser() ? slots == 1 : slots >= 2);
        }
        // State 1 is a fresh one-byte file, 0 a usable slot table, and 2 any other content, which
        // goes to JnlReplay below. A read-only open can neither replay nor build a table and ends
        // with 10440.
        state = diaLen == 1 ? 1 : validTable ? 0 : 2;
        if (R && (state == 2 || (state == 1 && dialogRequired))) {
            SetError(10440);
            return fail();
        }
    } else {
        state = dialogRequired ? 1 : 0;
    }
    // 7.
    if (participating && state != 0 && NetOthersPresent(fb->DiaF)) {
        SetError(10360);
        return fail();
    }
    // 8.
    fb->ReadOnlyFB = R;
    fb->SaveFB = V;
    if (state == 2) {
        // After a successful replay the dialog file is treated like a fresh one, and a network
        // open then builds a new table in step 9.
        if (!JnlReplay(fb.get())) return fail();
        state = 1;
        diaLen = 1;
    }
    fb->JnlLen = diaOpen ? diaLen : 1;
    if (net) {
        fb->NSP = std::make_unique<IsamNetSupport>();
        auto& ns = *fb->NSP;
        ns.AllStationsReadOnly = A;
        ns.SetLen = setLen;
        // Length of the table about to be written: network mode with setLen 1 gives 6 * 1 + 3 = 9.
        // SupNrOfWS is one less than the number of slots, here 5.
        if (state == 1) diaLen = Int64(ws + 1) * setLen + 3;
        ns.DiaLenM3 = static_cast<Integer>(diaLen - 3);
        ns.SupNrOfWS = static_cast<Word>((diaLen - 3) / setLen - 1);
        // Comes before step 9, because the new table needs LocalWSNr to find this station's own
        // slot.
        if (shared && !A && !NetPickWorkstation(fb.get())) return fail();
        // 9. a fresh slot table: everybody else reloads
        if (state == 1 && diaOpen) {
            std::vector<Byte> t(static_cast<std::size_t>(diaLen), 0xFF);
            t[0] = 0;
            PutU16(t.data() + 1, 2000);
            // Only the own slot is cleared, as the headers have just been read. With setLen 1 and
            // LocalWSNr 2 that is byte 5.
            std::fill_n(t.begin() + 3 + std::ptrdiff_t(ns.LocalWSNr) * setLen, setLen, Byte{0});
            // The second write has length 0 and cuts the file at the end of the table.
            if (!IsamFileWrite(fb->DiaF, 0, t.size(), t.data()) ||
                !IsamFileWrite(fb->DiaF, static_cast<Int64>(t.size()), 0, nullptr))
                return fail();
            fb->JnlLen = diaLen;
            if (V && (!shared || EngineSingleUser()) && !IsamFileFlush(fb->DiaF, shared)) return fail();
        }
    }
    // 10.
    if (openLock) {
        if (!IsamUnlockRange(fb->DiaF, 3, 1)) {
            SetError(10342);
            return fail();
        }
        openLock = false;
    }
    // 11.
    if (diaOpen && !dialogRequired) {
        IsamFileClose(fb->DiaF);
        // A dialog file left from earlier is deleted when this open does not need one, but not by
        // a read-only open.
        if (diaExisted && !R) DeleteQuiet(n.dia);
    }
    fb->ValidSign = IsamValidSign;
    return fb.release();
}

// An error before the files are released, such as a lock that cannot be given back, leaves the set
// open and registered. After that point the block is deleted and fb set to null in any case, and
// errors are reported together as 10160.
void IsamCloseFileBlock(IsamFileBlockPtr& fb) {
    if (!IsamEnter(IsamNoFileBlock, 0)) return;
    if (!IsRegistered(fb)) {
        SetError(10080);
        return;
    }
    if (fb->NSP) {
        IsamUnLockAllRecs(fb);
        if (!IsamSuccess) {
            ForceError(10323);
            return;
        }
        if (fb->NSP->Locked || fb->NSP->ReadLocked) {
            IsamUnLockFileBlock(fb);
            if (!IsamSuccess) {
                ForceError(10322);
                return;
            }
        }
        IsamClearStatus();
    }
    // Network and save sets skip this write. In memory mode it ends in the images, which are
    // dropped on closing, so IsamFileBlockSaveMemory must be called first to keep the changes.
    if ((!fb->NSP || EngineSingleUser()) && !fb->SaveFB && !fb->ReadOnlyFB) {
        if (!WriteAllChanged(fb)) return;
        if (fb->DataBuffered || fb->DIDPtr[0].HeaderChanged) {
            if (!WriteDataHeader(fb, true)) return;
        }
        fb->DataBuffered = false;
    }
    bool ok = true;
    // Needs the dialog file, so it comes before the files are closed. A failure does not stop the
    // closing.
    if (fb->NSP && fb->Shared && fb->NSP->LocalWSNr != 0) ok = NetReleaseWorkstation(fb);
    auto st = IsamSaveStatus();
    ReleasePages(fb, 0);
    IsamFileClose(fb->DiaF);
    IsamFileClose(fb->IndF);
    IsamFileClose(fb->DatF);
    ok = ok && IsamSuccess;
    UnregisterFileBlock(fb);
    fb->ValidSign = 0;
    delete fb;
    fb = nullptr;
    if (!ok || !st.Success) {
        // Clears the status so that SetError can put 10160 in place of the code from the failed
        // step.
        IsamClearStatus();
        SetError(10160);
    }
}

// Tries each registered set once, even if others fail, and reports the first failure. Only the
// local pointer is set to null, so pointers held by callers must not be used afterwards.
void IsamCloseAllFileBlocks() {
    Integer first = 0;
    IsamStatus firstSt{true, 0, 0, 0};
    // The list changes while closing; take a copy.
    std::vector<IsamFileBlock*> all;
    for (;;) {
        IsamFileBlock* fb = nullptr;
        // Find any registered set not yet tried.
        for (auto* s : RegisteredSets())
            if (std::find(all.begin(), all.end(), s) == all.end()) {
                fb = s;
                break;
            }
        if (!fb) break;
        // Remembered before the close, since a set that could not be closed stays in the list and
        // would otherwise be tried forever.
        all.push_back(fb);
        IsamCloseFileBlock(fb);
        // Each close clears the status when it starts, so the first error has to be kept here.
        if (!IsamSuccess && first == 0) {
            first = IsamErrorCode;
            firstSt = IsamSaveStatus();
        }
    }
    if (first) IsamRestoreStatus(firstSt);
    else IsamClearStatus();
}

// Only the data file counts for the result: if it is missing the call gives 9903. A set without
// index or dialog file is deleted without an error.
void IsamDeleteFileBlock(const std::string& name) {
    if (!IsamEnter(IsamNoFileBlock, 0)) return;
    auto n = NamesOf(name);
    DeleteQuiet(n.ix);
    DeleteQuiet(n.dia);
    IsamFileDelete(n.dat);
}

// Does nothing for read-only and save sets, nor for a network set that is not locked. DataBuffered
// is reset only after all steps have succeeded, so a failed flush can be repeated.
void IsamFlushFileBlock(IsamFileBlockPtr fb) {
    if (!IsamEnter(fb, 0)) return;
    if (fb->SaveFB || fb->ReadOnlyFB) return IsamLeave(fb);
    // Decided before the writes below and used to skip the index file when there was no change.
    const bool changed = fb->DataBuffered;
    if (fb->NSP) {
        if (!fb->NSP->Locked) return IsamLeave(fb);
        if (changed && !NetNotify(fb)) return IsamLeave(fb);
        if (!IsamFileFlush(fb->DatF, fb->Shared)) return IsamLeave(fb);
        if (changed && fb->DiaF.IsOpen() && !IsamFileFlush(fb->DiaF, fb->Shared)) return IsamLeave(fb);
    } else {
        if (changed && !WriteAllChanged(fb)) return IsamLeave(fb);
        // The header is written even if its counts are unchanged, because this clears the mark at
        // byte 20 before the file is flushed.
        if (!WriteDataHeader(fb, true) || !IsamFileFlush(fb->DatF, false)) return IsamLeave(fb);
    }
    if (fb->NrOfKeys > 0 && changed && !IsamFileFlush(fb->IndF, fb->Shared)) return IsamLeave(fb);
    fb->DataBuffered = false;
    IsamLeave(fb);
}
