// Page cache and the B-tree operations of the keys.
#include "storage/isam/isam_internal.h"

#include <algorithm>
#include <new>

using namespace kv::detail;

namespace {

// One cache slot. A null owner marks it free; otherwise owner, key and page together identify the
// page held. changed means the file is behind the slot, jpend that the page's before-image still
// has to be flushed to the journal, and tick is the time of last use.
struct Buf {
    IsamFileBlock* owner = nullptr;
    int key = 0;
    Integer page = 0;
    bool changed = false;
    bool jpend = false;
    std::uint64_t tick = 0;
    IsamPage pg;
};

// Kept for the whole run so that the closing at program end finds it intact.
std::vector<std::unique_ptr<Buf>>& Cache() {
    static auto* c = new std::vector<std::unique_ptr<Buf>>;
    return *c;
}
// Counts page uses. The slot with the smallest tick has been idle longest and is replaced first.
std::uint64_t gTick = 0;

// Pages of the keys lie side by side in blocks of BlockLen bytes, each key at its own KeyBase.
// With BlockLen 4096 and KeyBase 512, page 3 starts at 3 * 4096 + 512 = 12800. The product is
// formed in 64 bits so that large files don't overflow it.
Int64 PagePos(IsamFileBlock* fb, int k, Integer page) {
    return Int64(page) * fb->BlockLen + fb->DIDPtr[k].KeyBase;
}

bool WriteBuf(Buf& b) {
    IsamFileBlock* fb = b.owner;
    // The before-image must be in the journal file before the page overwrites the old content;
    // otherwise a crash between the two writes would leave nothing to restore from. If the flush
    // fails, the page is not written and stays changed.
    if (b.jpend && fb->SaveFB && NotSharedOrSingle(fb)) {
        if (!JnlFlushPending(fb)) return false;
        ClearJournalPending();
    }
    const int kl = fb->DIDPtr[b.key].KeyLen;
    std::vector<Byte> out(static_cast<std::size_t>(fb->DIDPtr[b.key].Len), 0);
    PackPage(b.pg, kl, out.data());
    // Header of 6 bytes plus the entries in use; the unused tail of the page is not written. With
    // KeyLen 10 and 4 entries that is 6 + 4 * 19 = 82 bytes.
    std::size_t n = 6 + std::size_t(b.pg.ItemCount) * std::size_t(kl + 9);
    if (!IsamFileWrite(fb->IndF, PagePos(fb, b.key, b.page), n, out.data())) return false;
    // Cleared after the write has succeeded, so a failed page keeps its mark and can be written
    // again later.
    b.changed = false;
    return true;
}

Buf* Find(IsamFileBlock* fb, int k, Integer page) {
    for (auto& b : Cache())
        if (b->owner == fb && b->key == k && b->page == page) return b.get();
    return nullptr;
}

// Supplies a slot for another page: a free one if there is one, else the least recently used,
// written back first when changed. The cache must hold at least one slot. After this call, a page
// pointer handed out earlier may refer to a reused slot.
Buf* Victim() {
    Buf* v = nullptr;
    for (auto& b : Cache()) {
        if (!b->owner) return b.get();
        if (!v || b->tick < v->tick) v = b.get();
    }
    // On a write error the slot keeps its owner and its changed content, so nothing is lost by the
    // failed replacement.
    if (v->changed && !WriteBuf(*v)) return nullptr;
    v->owner = nullptr;
    return v;
}

// Page numbers run from 1 to HighNr; 0 means no page in the links. Checking before the read keeps
// a damaged link from leading to a foreign part of the file.
bool PageNrOk(IsamFileBlock* fb, int k, Integer page) {
    if (page < 1 || page > fb->DIDPtr[k].HighNr) {
        SetError(10010);  // a link outside the key's pages: the index must be rebuilt
        return false;
    }
    return true;
}

// Returns the slot of a page, from the cache or read from the file, and null with the error set on
// failure. It makes the page the most recently used one.
Buf* Fetch(IsamFileBlock* fb, int k, Integer page) {
    if (Buf* b = Find(fb, k, page)) {
        b->tick = ++gTick;
        return b;
    }
    if (!PageNrOk(fb, k, page)) return nullptr;
    Buf* b = Victim();
    if (!b) return nullptr;
    const auto& d = fb->DIDPtr[k];
    std::vector<Byte> in(static_cast<std::size_t>(d.Len));
    if (!IsamFileRead(fb->IndF, PagePos(fb, k, page), in.size(), in.data())) return nullptr;
    UnpackPage(in.data(), d.KeyLen, b->pg);
    // UnpackPage caps a wild count at IsamMaxPageItems + 1, which is still too large for this test
    // to pass. A page that fails here is reported as index damage.
    if (b->pg.ItemCount > d.PageItems) {
        SetError(10010);
        return nullptr;
    }
    // Comparing and returning keys reads Len bytes of Key, so a length above KeyLen must not get
    // past this point.
    for (int i = 1; i <= b->pg.ItemCount; ++i)
        if (b->pg.E[i].Len > d.KeyLen) {
            SetError(10010);
            return nullptr;
        }
    // The slot gets its identity after the read and the checks. A failure above leaves it
    // ownerless, so Find can't return the half-filled page.
    b->owner = fb;
    b->key = k;
    b->page = page;
    b->changed = false;
    b->jpend = false;
    b->tick = ++gTick;
    return b;
}

}  // namespace

namespace kv::detail {

// Builds up to the wanted number of slots and succeeds with fewer as long as there is one. The old
// slots are dropped first without writing, so changed pages have to be written before this is
// called.
bool CacheInit(int buffers) {
    auto& c = Cache();
    c.clear();
    for (int i = 0; i < buffers; ++i) {
        try {
            c.push_back(std::make_unique<Buf>());
        } catch (const std::bad_alloc&) {
            break;  // fewer buffers; none at all is the engine's out-of-memory error
        }
    }
    return !c.empty();
}

int CacheSize() { return static_cast<int>(Cache().size()); }
// Writes nothing back: pages still marked changed are lost unless WriteChangedPages ran before.
// Page pointers are dead afterwards.
void CacheFree() { Cache().clear(); }

// Page layout in the file: entry count (2 bytes), left page (4), then per entry the reference
// number (4), right page (4), key length (1) and kl key bytes. Hence the stride of kl + 9.
// UnpackPage must mirror any change here.
void PackPage(const IsamPage& pg, int kl, Byte* out) {
    PutU16(out, pg.ItemCount);
    PutI32(out + 2, pg.LeftPage);
    Byte* p = out + 6;
    for (int i = 1; i <= pg.ItemCount; ++i, p += kl + 9) {
        const auto& e = pg.E[i];
        PutI32(p, e.RefNr);
        PutI32(p + 4, e.RightPage);
        p[8] = e.Len;
        // Copies the full key width, not just Len bytes, so that entries keep a fixed stride.
        std::memcpy(p + 9, e.Key, static_cast<std::size_t>(kl));
    }
}

void UnpackPage(const Byte* in, int kl, IsamPage& pg) {
    // The count comes from the file and is capped before use. The cap is one above the maximum so
    // that Fetch can still recognise the page as bad, while the loop below stays inside the array.
    pg.ItemCount = std::min<Word>(GetU16(in), IsamMaxPageItems + 1);
    pg.LeftPage = GetI32(in + 2);
    const Byte* p = in + 6;
    int n = std::min<int>(pg.ItemCount, IsamMaxPageItems);
    for (int i = 1; i <= n; ++i, p += kl + 9) {
        auto& e = pg.E[i];
        e.RefNr = GetI32(p);
        e.RightPage = GetI32(p + 4);
        e.Len = p[8];
        std::memset(e.Key, 0, sizeof e.Key);
        std::memcpy(e.Key, p + 9, static_cast<std::size_t>(kl));
    }
}

// The pointer leads into the cache and holds until the next call that may fetch a page. Take out
// what is needed, or copy the page with Load, before going on.
const IsamPage* GetPage(IsamFileBlock* fb, int k, Integer page) {
    Buf* b = Fetch(fb, k, page);
    return b ? &b->pg : nullptr;
}

// Returns a page for writing and marks it changed. With fresh set, the page is zeroed without
// reading the file. Otherwise, while a journal is active, the old content is logged before the
// caller gets to touch it. The pointer is as short-lived as that of GetPage.
IsamPage* GetPageForChange(IsamFileBlock* fb, int k, Integer page, bool fresh) {
    Buf* b = nullptr;
    if (fresh) {
        b = Find(fb, k, page);
        if (!b && !(b = Victim())) return nullptr;
        std::memset(&b->pg, 0, sizeof b->pg);
        b->owner = fb;
        b->key = k;
        b->page = page;
        b->jpend = false;
        b->tick = ++gTick;
        // Listing the page here keeps later calls in the same operation from logging an image of
        // it.
        if (fb->SaveFB && fb->Jnl.active) fb->Jnl.pages.emplace_back(k, page);  // no before-image
    } else {
        b = Fetch(fb, k, page);
        if (!b) return nullptr;
        if (fb->SaveFB && fb->Jnl.active) {
            // One before-image per page and operation: a second one would record a state from the
            // middle of the change.
            bool had = std::find(fb->Jnl.pages.begin(), fb->Jnl.pages.end(), std::make_pair(k, page)) !=
                       fb->Jnl.pages.end();
            if (!had) {
                // If the image can't be logged, the page is refused and remains unmodified.
                if (!JnlPageImage(fb, k, page, b->pg)) return nullptr;
                b->jpend = true;
            }
        }
    }
    b->changed = true;
    return &b->pg;
}

// Writes back the changed pages of one key, or of the whole file block when k is 0. It stops at
// the first failure; the pages not yet written keep their mark, so a repeated call goes on with
// them.
bool WriteChangedPages(IsamFileBlock* fb, int k) {
    for (auto& b : Cache())
        if (b->owner == fb && b->changed && (k == 0 || b->key == k) && !WriteBuf(*b)) return false;
    return true;
}

// Forgets cached pages without writing them, for one key or for the file block when k is 0. The
// next access reads the file again.
void ReleasePages(IsamFileBlock* fb, int k) {
    for (auto& b : Cache())
        if (b->owner == fb && (k == 0 || b->key == k)) {
            b->owner = nullptr;
            b->changed = false;
            b->jpend = false;
        }
}

void ReleaseOnePage(IsamFileBlock* fb, int k, Integer page) {
    if (Buf* b = Find(fb, k, page)) {
        b->owner = nullptr;
        b->changed = false;
        b->jpend = false;
        // The slot is free for Victim at once, whatever its tick was before.
        b->tick = 0;
    }
}

void ClearJournalPending() {
    for (auto& b : Cache()) b->jpend = false;
}

}  // namespace kv::detail

// ---------------------------------------------------------------------------------------------
// Tree operations

namespace {

// Search key as raw bytes with its length, in the form that CmpKey compares with an entry.
struct KeyVal {
    Byte len;
    Byte b[IsamMaxKeyLen];
};

KeyVal ToKey(const IFDKeyStr& s) {
    KeyVal k{};
    // Longer strings are cut to the array size. IsamAddKey rejects keys above KeyLen before
    // converting, while the searches take the cut key.
    k.len = static_cast<Byte>(std::min<std::size_t>(s.size(), IsamMaxKeyLen));
    std::memcpy(k.b, s.data(), k.len);
    return k;
}

IFDKeyStr FromEntry(const IsamEntry& e) { return IFDKeyStr(reinterpret_cast<const char*>(e.Key), e.Len); }

// Orders keys by unsigned bytes, not by language rules. If one key is the beginning of the other,
// the shorter comes first: AB sorts before ABC.
int CmpKey(const KeyVal& k, const IsamEntry& e) {
    int n = std::min<int>(k.len, e.Len);
    int c = std::memcmp(k.b, e.Key, static_cast<std::size_t>(n));
    if (c != 0) return c < 0 ? -1 : 1;
    if (k.len != e.Len) return k.len < e.Len ? -1 : 1;
    return 0;
}

// With useRef, entries of equal key are ordered by reference number, which makes duplicates
// distinct and gives them a fixed order. Without it, equal keys count as a match.
int CompareKeyRef(const KeyVal& k, Integer ref, const IsamEntry& e, bool useRef) {
    int c = CmpKey(k, e);
    if (c != 0 || !useRef) return c;
    // The difference is taken unsigned because a signed one could overflow. Its sign gives the
    // order for numbers less than 2^31 apart: 5 against 8 yields -3.
    return static_cast<Integer>(static_cast<std::uint32_t>(ref) - static_cast<std::uint32_t>(e.RefNr));
}

// Bisection on one page: true and mid when found, else hi (entries below).
bool Bisect(const IsamPage& pg, const KeyVal& k, Integer ref, bool useRef, int& mid, int& hi) {
    int lo = 1;
    hi = pg.ItemCount;
    mid = 0;
    // A match moves both bounds past mid and ends the loop with lo - hi = 2; a miss ends with lo -
    // hi = 1. For entries 10, 20, 30, key 20 gives mid 2, while key 25 ends with hi 2: two entries
    // below, and child 2 is where to go on. An empty page gives hi 0.
    while (hi >= lo) {
        mid = (lo + hi) / 2;
        int c = CompareKeyRef(k, ref, pg.E[mid], useRef);
        if (c <= 0) hi = mid - 1;
        if (c >= 0) lo = mid + 1;
    }
    return lo - hi >= 2;
}

// Child i lies between entries i and i + 1, and child 0 left of the first entry. On a leaf the
// result is 0.
Integer ChildAt(const IsamPage& pg, int i) { return i == 0 ? pg.LeftPage : pg.E[i].RightPage; }

void SetEntry(IsamEntry& e, const KeyVal& k, Integer ref, Integer right) {
    e.RefNr = ref;
    e.RightPage = right;
    e.Len = k.len;
    // Bytes behind the key are zeroed because PackPage writes the whole key width to the file.
    std::memset(e.Key, 0, sizeof e.Key);
    std::memcpy(e.Key, k.b, k.len);
}

// Search with the cursor; true when (key, ref) was hit.
bool CursorSearch(IsamFileBlock* fb, int k, const KeyVal& key, Integer ref, bool useRef, Integer& foundRef) {
    auto& d = fb->DIDPtr[k];
    // The path is rebuilt from the root. CursorValid stays false until the search is through, so a
    // read error can't leave a half-built path in use.
    d.CursorDepth = 0;
    d.CursorValid = false;
    Integer p = d.RootPage;
    while (p != 0) {
        // Eight levels is the limit of the path. It also ends the walk if damaged links form a
        // circle.
        if (d.CursorDepth >= 8) {
            SetError(10010);
            return false;
        }
        const IsamPage* pg = GetPage(fb, k, p);
        if (!pg) return false;
        auto& lv = d.Path[d.CursorDepth++];
        lv.page = p;
        int mid, hi;
        if (Bisect(*pg, key, ref, useRef, mid, hi)) {
            lv.index = mid;
            foundRef = pg->E[mid].RefNr;
            d.CursorValid = true;
            return true;
        }
        // On a miss the level keeps the number of entries below the key, so an index of 0 means
        // there is none on that page.
        lv.index = hi;
        p = ChildAt(*pg, hi);
    }
    while (d.CursorDepth > 0 && d.Path[d.CursorDepth - 1].index == 0) --d.CursorDepth;
    // After the loop above, the cursor stands on the greatest entry below the key, or at depth 0
    // in front of the first entry. Both are valid positions for NextPrim and PrevPrim. The result
    // false together with IsamSuccess means not found rather than failed.
    d.CursorValid = true;
    return false;
}

// Reads the entry the cursor stands on. The depth must be at least 1 and the index at least 1,
// which the callers ensure first.
bool EntryAtCursor(IsamFileBlock* fb, int k, Integer& ref, IFDKeyStr& key) {
    auto& d = fb->DIDPtr[k];
    auto& lv = d.Path[d.CursorDepth - 1];
    const IsamPage* pg = GetPage(fb, k, lv.page);
    if (!pg) return false;
    ref = pg->E[lv.index].RefNr;
    key = FromEntry(pg->E[lv.index]);
    return true;
}

// Puts the cursor back by the caller's last key and reference. The search result is ignored: if
// the entry is gone, the cursor stands on its predecessor, and the following step forward is still
// right. Just a real error counts as failure.
bool Reposition(IsamFileBlock* fb, int k, Integer ref, const IFDKeyStr& key) {
    Integer r;
    CursorSearch(fb, k, ToKey(key), ref, fb->DIDPtr[k].AllowDupKey, r);
    return IsamSuccess;
}

// Steps to the next entry in key order and returns it. ref and key are read as input when the
// cursor is invalid and repositioning is allowed; without that permission the call ends with
// 10255.
bool NextPrim(IsamFileBlock* fb, int k, Integer& ref, IFDKeyStr& key) {
    auto& d = fb->DIDPtr[k];
    if (!d.CursorValid) {
        if (!d.RepositionAllowed) {
            SetError(10255);
            return false;
        }
        if (!Reposition(fb, k, ref, key)) return false;
    }
    Integer sub;
    // Depth 0 stands before the first entry, so the walk starts at the root and comes down to the
    // smallest key.
    if (d.CursorDepth == 0) {
        sub = d.RootPage;
    } else {
        auto& lv = d.Path[d.CursorDepth - 1];
        const IsamPage* pg = GetPage(fb, k, lv.page);
        if (!pg) return false;
        sub = ChildAt(*pg, lv.index);
    }
    // The successor is the leftmost entry of the subtree to the right of the current one. The
    // levels are entered with index 0, and the step below moves to entry 1.
    while (sub != 0) {
        if (d.CursorDepth >= 8) {
            SetError(10010);
            return false;
        }
        const IsamPage* pg = GetPage(fb, k, sub);
        if (!pg) return false;
        d.Path[d.CursorDepth++] = {sub, 0};
        sub = pg->LeftPage;
    }
    // Climbs until a page has an entry left. On leaf [10, 20], standing on 20, the leaf is used
    // up; its parent [30] was left at index 0, moves to 1 and returns 30.
    while (d.CursorDepth > 0) {
        auto& lv = d.Path[d.CursorDepth - 1];
        const IsamPage* pg = GetPage(fb, k, lv.page);
        if (!pg) return false;
        if (lv.index < pg->ItemCount) {
            ++lv.index;
            ref = pg->E[lv.index].RefNr;
            key = FromEntry(pg->E[lv.index]);
            return true;
        }
        if (d.CursorDepth == 1) break;
        --d.CursorDepth;
    }
    // Past the end the cursor returns to depth 0 and stays valid. Another step forward begins with
    // the first key, and a step back gives the last one.
    d.CursorDepth = 0;
    SetError(10250);
    return false;
}

bool FindKeyAndRefPrim(IsamFileBlock* fb, int k, Integer& ref, IFDKeyStr& key, int dir);

// Steps to the previous entry, the mirror image of NextPrim. When the cursor is invalid, the
// caller's key and reference are looked up first; they stay unchanged if the call fails.
bool PrevPrim(IsamFileBlock* fb, int k, Integer& ref, IFDKeyStr& key) {
    auto& d = fb->DIDPtr[k];
    if (!d.CursorValid) {
        if (!d.RepositionAllowed) {
            SetError(10265);
            return false;
        }
        Integer r = ref;
        IFDKeyStr kk = key;
        // An exact hit only restores the position, and the real step follows below. If the entry
        // is gone, the nearest entry below it is already the wanted predecessor, so that result is
        // returned without a further step.
        if (!FindKeyAndRefPrim(fb, k, r, kk, 0)) {
            if (IsamErrorCode != 10270) return false;
            IsamClearStatus();
            r = ref;
            kk = key;
            bool ok = FindKeyAndRefPrim(fb, k, r, kk, -1);
            if (ok) {
                ref = r;
                key = kk;
            }
            return ok;
        }
    }
    Integer sub;
    if (d.CursorDepth == 0) {
        sub = d.RootPage;
    } else {
        auto& lv = d.Path[d.CursorDepth - 1];
        const IsamPage* pg = GetPage(fb, k, lv.page);
        if (!pg) return false;
        // Moving one back selects the child left of the entry. If there is no child, the index
        // itself is the answer, or 0 when the page has nothing further to the left.
        --lv.index;
        sub = ChildAt(*pg, lv.index);
    }
    // The predecessor is the rightmost entry of that subtree, so the levels are entered at their
    // last entry.
    while (sub != 0) {
        if (d.CursorDepth >= 8) {
            SetError(10010);
            return false;
        }
        const IsamPage* pg = GetPage(fb, k, sub);
        if (!pg) return false;
        d.Path[d.CursorDepth++] = {sub, pg->ItemCount};
        sub = pg->ItemCount > 0 ? pg->E[pg->ItemCount].RightPage : 0;
    }
    while (d.CursorDepth > 0 && d.Path[d.CursorDepth - 1].index == 0) --d.CursorDepth;
    // Levels at index 0 were dropped above. With none left there is no smaller entry, and the
    // cursor again stands before the first one.
    if (d.CursorDepth == 0) {
        SetError(10260);
        return false;
    }
    return EntryAtCursor(fb, k, ref, key);
}

// Exact lookup with a choice on a miss: dir of 1 or more takes the next entry, a negative dir the
// previous one, 0 reports 10270. The reference number takes part in the match when the key allows
// duplicates.
bool FindKeyAndRefPrim(IsamFileBlock* fb, int k, Integer& ref, IFDKeyStr& key, int dir) {
    auto& d = fb->DIDPtr[k];
    KeyVal kv = ToKey(key);
    Integer found = 0;
    if (CursorSearch(fb, k, kv, ref, d.AllowDupKey, found)) return EntryAtCursor(fb, k, ref, key);
    if (!IsamSuccess) return false;
    // After a miss the cursor stands on the predecessor, so one step forward gives the smallest
    // entry above, and for a negative dir no step is needed at all.
    if (dir >= 1) return NextPrim(fb, k, ref, key);
    if (dir < 0) {
        if (d.CursorDepth == 0) {
            SetError(10260);
            return false;
        }
        return EntryAtCursor(fb, k, ref, key);
    }
    SetError(10270);
    return false;
}

// Finds the first entry whose key is equal or greater. With duplicates it searches for reference
// 0, which sorts before the positive numbers, so the step forward lands on the first entry of that
// key.
bool SearchPrim(IsamFileBlock* fb, int k, Integer& ref, IFDKeyStr& key) {
    auto& d = fb->DIDPtr[k];
    Integer found = 0;
    KeyVal kv = ToKey(key);
    if (CursorSearch(fb, k, kv, 0, d.AllowDupKey, found)) return EntryAtCursor(fb, k, ref, key);
    if (!IsamSuccess) return false;
    if (!NextPrim(fb, k, ref, key)) {
        // The end of the index has its own code for a search, so that callers can tell it from a
        // plain step past the end.
        if (IsamErrorCode == 10250) ForceError(10210);
        return false;
    }
    return true;
}

// Separates real failures from the not-found results. Callers replace the latter by their own code
// but must pass these on unchanged, or a damaged index or a failed read would look like a missing
// key.
bool IoOrLockError() {
    int c = IsamErrorClass(IsamErrorCode);
    return IsamErrorCode == 10140 || IsamErrorCode == 10397 || IsamErrorCode == 10010 || c == 2 ||
           (IsamErrorCode >= 9900 && IsamErrorCode <= 9910);
}

// ---- adding

bool Load(IsamFileBlock* fb, int k, Integer p, IsamPage& out) {
    const IsamPage* x = GetPage(fb, k, p);
    if (!x) return false;
    out = *x;
    return true;
}

// Carries an insertion that didn't fit up to the parent: the entry and the position after which it
// belongs in the full child.
struct Ovf {
    bool ovf = false;
    IsamEntry e;
    int pos = 0;
};

// Entries of a page with `e` inserted after `pos`, into `list` (0-based).
int Spread(const IsamPage& pg, const IsamEntry* e, int pos, IsamEntry* list) {
    int n = 0;
    for (int i = 1; i <= pg.ItemCount; ++i) {
        list[n++] = pg.E[i];
        if (e && i == pos) list[n++] = *e;
    }
    // The loop starts at entry 1 and can't insert in front of it, so position 0 is handled by
    // shifting.
    if (e && pos == 0) {
        std::memmove(list + 1, list, sizeof(IsamEntry) * static_cast<std::size_t>(n));
        list[0] = *e;
        ++n;
    }
    return n;
}

// Takes a page number and a zeroed cache page for it. The header is logged before AllocNumber
// changes it. Returns 0 on failure, with the error set.
Integer NewPage(IsamFileBlock* fb, int k) {
    JnlHeader(fb, k);
    Integer p = AllocNumber(fb, k);
    if (!IsamSuccess) return 0;
    if (!GetPageForChange(fb, k, p, true)) return 0;
    return p;
}

// The full child `c` (index s in parent page P) must take (e after pos): redistribute with a
// neighbour that has room, else split; a split yields an entry for P.
bool Overflow(IsamFileBlock* fb, int k, Integer P, int s, Integer c, const Ovf& co, bool& promote,
              IsamEntry& up) {
    const auto& d = fb->DIDPtr[k];
    const int m = d.PageItems;
    promote = false;
    IsamPage par, cp, bp;
    if (!Load(fb, k, P, par) || !Load(fb, k, c, cp)) return false;
    // The right neighbour is used where there is one; the last child takes the left. sepIdx is the
    // parent entry between the two pages.
    const bool right = s < par.ItemCount;
    const int sepIdx = right ? s + 1 : s;
    const Integer nb = right ? par.E[s + 1].RightPage : ChildAt(par, s - 1);
    if (!Load(fb, k, nb, bp)) return false;
    static thread_local IsamEntry list[2 * IsamMaxPageItems + 4];
    // Moving entries to a neighbour avoids a new page and leaves the parent's entry count as it
    // is, so nothing travels further up.
    if (bp.ItemCount < m) {
        int n = 0;
        IsamPage *L, *R;
        Integer Lnr, Rnr;
        if (right) {
            n = Spread(cp, &co.e, co.pos, list);
            // The separator comes down into the row of entries, with the right page's leftmost
            // child as its right link. The row is then one gapless ordered sequence that can be
            // cut anew anywhere.
            list[n] = par.E[sepIdx];
            list[n++].RightPage = bp.LeftPage;
            n += Spread(bp, nullptr, 0, list + n);
            L = &cp;
            R = &bp;
            Lnr = c;
            Rnr = nb;
        } else {
            n = Spread(bp, nullptr, 0, list);
            list[n] = par.E[sepIdx];
            list[n++].RightPage = cp.LeftPage;
            n += Spread(cp, &co.e, co.pos, list + n);
            L = &bp;
            R = &cp;
            Lnr = nb;
            Rnr = c;
        }
        // The overflowing page keeps ceil((m + k + 1) / 2) entries; n = m + k + 2.
        const int full = n / 2;
        // With m = 4 and a neighbour of 2 entries, n is 8 and full is 4: the overflowing page
        // keeps 4, one entry becomes the separator and the neighbour ends up with 3, on whichever
        // side it lies.
        int leftCount = right ? full : n - 1 - full;
        L->ItemCount = static_cast<Word>(leftCount);
        for (int i = 0; i < leftCount; ++i) L->E[i + 1] = list[i];
        IsamEntry sep = list[leftCount];
        // The new separator's child moves to the front of the right page, and the separator itself
        // then links to that page. In the other order the child link would be overwritten.
        R->LeftPage = sep.RightPage;
        sep.RightPage = Rnr;
        R->ItemCount = static_cast<Word>(n - 1 - leftCount);
        for (int i = 0; i < R->ItemCount; ++i) R->E[i + 1] = list[leftCount + 1 + i];
        par.E[sepIdx] = sep;
        IsamPage* w;
        // The pages are stored one after another, and each pointer is used before the next
        // request, because that may reuse the slot.
        if (!(w = GetPageForChange(fb, k, Lnr, false))) return false;
        *w = *L;
        if (!(w = GetPageForChange(fb, k, Rnr, false))) return false;
        *w = *R;
        if (!(w = GetPageForChange(fb, k, P, false))) return false;
        *w = par;
        return true;
    }
    // split
    int n = Spread(cp, &co.e, co.pos, list);
    Integer np = NewPage(fb, k);
    if (!IsamSuccess) return false;
    // With m = 4 the five entries are divided into 2 that stay, 1 that goes up and 2 for the new
    // page. An odd m of 5 gives 2, 1 and 3.
    const int stay = m / 2;
    IsamPage npg{};
    cp.ItemCount = static_cast<Word>(stay);
    for (int i = 0; i < stay; ++i) cp.E[i + 1] = list[i];
    // The middle entry goes to the parent and not into either half. Its child becomes the left
    // page of the new page, which is to hang on the entry's right.
    up = list[stay];
    npg.LeftPage = up.RightPage;
    up.RightPage = np;
    npg.ItemCount = static_cast<Word>(n - stay - 1);
    for (int i = 0; i < npg.ItemCount; ++i) npg.E[i + 1] = list[stay + 1 + i];
    IsamPage* w;
    if (!(w = GetPageForChange(fb, k, c, false))) return false;
    *w = cp;
    // The new page is requested again because its slot may have been reused since NewPage.
    if (!(w = GetPageForChange(fb, k, np, false))) return false;
    *w = npg;
    promote = true;
    return true;
}

// The root has no neighbour to give entries to, so it is split at once. It keeps its page number
// as the left half; a second page takes the right half and a third becomes the new root with one
// entry. The tree gains a level this way.
bool SplitRoot(IsamFileBlock* fb, int k, Integer root, const Ovf& o) {
    auto& d = fb->DIDPtr[k];
    IsamPage cp;
    if (!Load(fb, k, root, cp)) return false;
    static thread_local IsamEntry list[IsamMaxPageItems + 2];
    int n = Spread(cp, &o.e, o.pos, list);
    Integer np = NewPage(fb, k);
    if (!IsamSuccess) return false;
    const int stay = d.PageItems / 2;
    IsamPage npg{};
    cp.ItemCount = static_cast<Word>(stay);
    for (int i = 0; i < stay; ++i) cp.E[i + 1] = list[i];
    IsamEntry up = list[stay];
    npg.LeftPage = up.RightPage;
    up.RightPage = np;
    npg.ItemCount = static_cast<Word>(n - stay - 1);
    for (int i = 0; i < npg.ItemCount; ++i) npg.E[i + 1] = list[stay + 1 + i];
    IsamPage* w;
    if (!(w = GetPageForChange(fb, k, root, false))) return false;
    *w = cp;
    if (!(w = GetPageForChange(fb, k, np, false))) return false;
    *w = npg;
    Integer nr = NewPage(fb, k);
    if (!IsamSuccess) return false;
    if (!(w = GetPageForChange(fb, k, nr, false))) return false;
    w->ItemCount = 1;
    w->LeftPage = root;
    w->E[1] = up;
    // Set last, when both halves and the new root are complete.
    d.RootPage = nr;
    return true;
}

// Descends to the leaf and inserts there; on the way back each level deals with a child that
// overflowed. If this page is full too, it is left as it is and the entry goes to the caller in
// out.
bool InsertInto(IsamFileBlock* fb, int k, Integer p, const KeyVal& key, Integer ref, Ovf& out, int depth) {
    auto& d = fb->DIDPtr[k];
    if (depth >= 8) {
        SetError(10010);
        return false;
    }
    const IsamPage* pg = GetPage(fb, k, p);
    if (!pg) return false;
    int mid, hi;
    // The match is detected on the way down, before a page has been changed. IsamAddKey relies on
    // this when it drops the journal after 10230.
    if (Bisect(*pg, key, ref, d.AllowDupKey, mid, hi)) {
        SetError(10230);
        return false;
    }
    Integer child = ChildAt(*pg, hi);
    IsamEntry ins;
    bool have = false;
    if (child == 0) {
        SetEntry(ins, key, ref, 0);
        have = true;
    } else {
        Ovf co;
        if (!InsertInto(fb, k, child, key, ref, co, depth + 1)) return false;
        // have becomes true if Overflow had to split; then ins is the entry to be placed here.
        // After a mere redistribution this level is finished.
        if (co.ovf && !Overflow(fb, k, p, hi, child, co, have, ins)) return false;
    }
    if (!have) return true;
    // Requested anew, since the recursion may have displaced the page read above. hi still fits
    // because the entries of this page haven't moved.
    IsamPage* w = GetPageForChange(fb, k, p, false);
    if (!w) return false;
    if (w->ItemCount < d.PageItems) {
        // Inserting 20 into [10, 30] has hi = 1: entry 2 moves to 3 and 20 takes place 2. The
        // right links travel with their entries.
        std::memmove(&w->E[hi + 2], &w->E[hi + 1], sizeof(IsamEntry) * static_cast<std::size_t>(w->ItemCount - hi));
        w->E[hi + 1] = ins;
        ++w->ItemCount;
        return true;
    }
    out.ovf = true;
    out.e = ins;
    out.pos = hi;
    return true;
}

// ---- deleting

bool Underflow(IsamFileBlock* fb, int k, Integer P, int s, bool& parentUnder) {
    const auto& d = fb->DIDPtr[k];
    const int n = d.PageItems / 2;
    IsamPage par, cp, bp;
    if (!Load(fb, k, P, par)) return false;
    const Integer c = ChildAt(par, s);
    if (!Load(fb, k, c, cp)) return false;
    const bool right = s < par.ItemCount;
    const int sepIdx = right ? s + 1 : s;
    const Integer nb = right ? par.E[s + 1].RightPage : ChildAt(par, s - 1);
    if (!Load(fb, k, nb, bp)) return false;
    const int mb = bp.ItemCount;
    // Half of what the neighbour has above the minimum, rounded up. With PageItems 4 and n = 2, a
    // neighbour of 3 gives (3 - 2 + 1) / 2 = 1, and one of 2 gives 0, which means merging.
    const int kk = (mb - n + 1) / 2;
    parentUnder = false;
    static thread_local IsamEntry list[2 * IsamMaxPageItems + 4];
    IsamPage *L = right ? &cp : &bp, *R = right ? &bp : &cp;
    const Integer Lnr = right ? c : nb, Rnr = right ? nb : c;
    int cnt = Spread(*L, nullptr, 0, list);
    list[cnt] = par.E[sepIdx];
    list[cnt++].RightPage = R->LeftPage;
    cnt += Spread(*R, nullptr, 0, list + cnt);
    IsamPage* w;
    // For child [10], separator 20 and right neighbour [30, 40, 50], leftCount is 1 + 1 = 2. The
    // result is [10, 20], separator 30 and [40, 50]; the parent keeps its count.
    if (kk > 0) {
        // The neighbour gives kk entries (one of them becomes the separator).
        int leftCount = right ? cp.ItemCount + kk : mb - kk;
        L->ItemCount = static_cast<Word>(leftCount);
        for (int i = 0; i < leftCount; ++i) L->E[i + 1] = list[i];
        IsamEntry sep = list[leftCount];
        R->LeftPage = sep.RightPage;
        sep.RightPage = Rnr;
        R->ItemCount = static_cast<Word>(cnt - 1 - leftCount);
        for (int i = 0; i < R->ItemCount; ++i) R->E[i + 1] = list[leftCount + 1 + i];
        par.E[sepIdx] = sep;
        if (!(w = GetPageForChange(fb, k, Lnr, false))) return false;
        *w = *L;
        if (!(w = GetPageForChange(fb, k, Rnr, false))) return false;
        *w = *R;
        if (!(w = GetPageForChange(fb, k, P, false))) return false;
        *w = par;
        return true;
    }
    // merge into the left page
    L->ItemCount = static_cast<Word>(cnt);
    for (int i = 0; i < cnt; ++i) L->E[i + 1] = list[i];
    if (!(w = GetPageForChange(fb, k, Lnr, false))) return false;
    *w = *L;
    // Removing the separator also removes the parent's link to the right page, which it carried.
    // The page number can be given back after that.
    std::memmove(&par.E[sepIdx], &par.E[sepIdx + 1],
                 sizeof(IsamEntry) * static_cast<std::size_t>(par.ItemCount - sepIdx));
    --par.ItemCount;
    if (!(w = GetPageForChange(fb, k, P, false))) return false;
    *w = par;
    // Logged before FreeNumber, as in NewPage, because the free list is part of what it changes.
    JnlHeader(fb, k);
    if (!FreeNumber(fb, k, Rnr)) return false;
    parentUnder = par.ItemCount < n;
    return true;
}

// Takes the greatest entry out of the subtree at q, to replace a deleted entry further up. It
// follows the last child to the leaf and repairs pages that became too small on the way back.
bool DelGreatest(IsamFileBlock* fb, int k, Integer q, IsamEntry& out, bool& under, int depth) {
    const auto& d = fb->DIDPtr[k];
    if (depth >= 8) {
        SetError(10010);
        return false;
    }
    const IsamPage* pg = GetPage(fb, k, q);
    if (!pg) return false;
    // A page without entries can't occur below the root of an intact tree, so this is reported as
    // index damage.
    if (pg->ItemCount == 0) {
        SetError(10010);
        return false;
    }
    Integer r = pg->E[pg->ItemCount].RightPage;
    int n = pg->ItemCount;
    if (r != 0) {
        bool ur = false;
        if (!DelGreatest(fb, k, r, out, ur, depth + 1)) return false;
        under = false;
        // n was saved before the recursion as the index of the last child, because the page
        // pointer may no longer hold here.
        if (ur) return Underflow(fb, k, q, n, under);
        return true;
    }
    IsamPage* w = GetPageForChange(fb, k, q, false);
    if (!w) return false;
    out = w->E[w->ItemCount];
    --w->ItemCount;
    under = w->ItemCount < d.PageItems / 2;
    return true;
}

// Finds the entry and removes it, and passes up through under whether this page fell below half.
// Without duplicates the key alone decides, and ref returns the number that was stored.
bool DeleteFrom(IsamFileBlock* fb, int k, Integer p, const KeyVal& key, Integer& ref, bool& under, int depth) {
    const auto& d = fb->DIDPtr[k];
    if (depth >= 8) {
        SetError(10010);
        return false;
    }
    under = false;
    const IsamPage* pg = GetPage(fb, k, p);
    if (!pg) return false;
    int mid, hi;
    if (Bisect(*pg, key, ref, d.AllowDupKey, mid, hi)) {
        if (!d.AllowDupKey) ref = pg->E[mid].RefNr;
        if (pg->LeftPage == 0) {
            IsamPage* w = GetPageForChange(fb, k, p, false);
            if (!w) return false;
            std::memmove(&w->E[mid], &w->E[mid + 1], sizeof(IsamEntry) * static_cast<std::size_t>(w->ItemCount - mid));
            --w->ItemCount;
            under = w->ItemCount < d.PageItems / 2;
            return true;
        }
        // An entry with children can't simply be taken out, as its right link would go with it.
        // The greatest entry of the left subtree takes its place, which keeps the order.
        Integer q = ChildAt(*pg, mid - 1);
        IsamEntry rep;
        bool uq = false;
        if (!DelGreatest(fb, k, q, rep, uq, depth + 1)) return false;
        IsamPage* w = GetPageForChange(fb, k, p, false);
        if (!w) return false;
        // The replacement brings along the link from its old leaf and must take over the link of
        // the entry it replaces.
        rep.RightPage = w->E[mid].RightPage;
        w->E[mid] = rep;
        // Runs after the replacement has been stored, because Underflow loads this page afresh and
        // moves its entries.
        if (uq) return Underflow(fb, k, p, mid - 1, under);
        return true;
    }
    Integer child = ChildAt(*pg, hi);
    // Reached before a page has been altered, so the caller can drop the journal after 10220.
    if (child == 0) {
        SetError(10220);
        return false;
    }
    bool uc = false;
    if (!DeleteFrom(fb, k, child, key, ref, uc, depth + 1)) return false;
    if (uc) return Underflow(fb, k, p, hi, under);
    return true;
}

// Like CursorSearch but leaves the cursor alone, so that an existence test doesn't disturb a
// running sequential read. The result is false on errors only; a missing key is reported through
// found.
bool SearchNoCursor(IsamFileBlock* fb, int k, const KeyVal& key, Integer ref, bool useRef, bool& found) {
    found = false;
    Integer p = fb->DIDPtr[k].RootPage;
    for (int depth = 0; p != 0; ++depth) {
        if (depth >= 8) {
            SetError(10010);
            return false;
        }
        const IsamPage* pg = GetPage(fb, k, p);
        if (!pg) return false;
        int mid, hi;
        if (Bisect(*pg, key, ref, useRef, mid, hi)) {
            found = true;
            return true;
        }
        p = ChildAt(*pg, hi);
    }
    return true;
}

// Start and end of a changing key operation.
void BeginChange(IsamFileBlock* fb, int k) {
    MarkChanged(fb);
    if (fb->SaveFB) {
        JnlBegin(fb);
        JnlHeader(fb, k);
    }
    fb->DIDPtr[k].CursorValid = false;
}

// undone is the error code handed to the journal for this kind of change; the callers pass a
// different one per operation.
void EndChange(IsamFileBlock* fb, Integer undone) {
    if (fb->SaveFB) JnlEnd(fb, undone);
}

// A change that found nothing to do: the journal is dropped and the number stands.
void DropChange(IsamFileBlock* fb, Integer code) {
    // Without a journal there is nothing to drop, and the error already set remains in place.
    if (!fb->SaveFB) return;
    fb->Jnl.active = false;
    // The status is cleared so that JnlReset doesn't start with the old error, and code is set
    // again afterwards for the caller.
    IsamClearStatus();
    JnlReset(fb);
    ForceError(code);
}

// Puts the key number into the low byte of the call's flags: key 3 with base 0x600 gives 0x603.
// The changing operations use 0xD00, the reading ones 0x600.
int KeyFlags(int k, int base) { return base + (k & 0xFF); }

}  // namespace

void IsamAddKey(IsamFileBlockPtr fb, int keyNr, Integer refNr, const IFDKeyStr& key) {
    if (IsamEnter(fb, KeyFlags(keyNr, 0xD00))) {
        auto& d = fb->DIDPtr[keyNr];
        // Checked before BeginChange, so a key that is too long neither opens a journal nor
        // invalidates the cursor.
        if (static_cast<int>(key.size()) > d.KeyLen) {
            SetError(10125);
        } else {
            KeyVal kv = ToKey(key);
            BeginChange(fb, keyNr);
            bool ok = true;
            // The first key of an empty index gets a page of its own, which becomes root and leaf
            // at once.
            if (d.RootPage == 0) {
                Integer p = NewPage(fb, keyNr);
                IsamPage* w = IsamSuccess ? GetPageForChange(fb, keyNr, p, false) : nullptr;
                if (w) {
                    w->ItemCount = 1;
                    w->LeftPage = 0;
                    SetEntry(w->E[1], kv, refNr, 0);
                    d.RootPage = p;
                } else {
                    ok = false;
                }
            } else {
                Ovf o;
                // An overflow that comes back from the top level has no parent left to take it, so
                // the root is split.
                ok = InsertInto(fb, keyNr, d.RootPage, kv, refNr, o, 0) && (!o.ovf || SplitRoot(fb, keyNr, d.RootPage, o));
            }
            if (ok) {
                // Counted after the tree has taken the entry; a rejected or failed insertion
                // leaves the number alone.
                ++d.UsedKeys;
                d.HeaderChanged = true;
            }
            if (IsamErrorCode == 10230) {
                DropChange(fb, 10230);  // nothing was changed
            } else {
                EndChange(fb, 10003);
            }
        }
    }
    IsamLeave(fb);
}

void IsamDeleteKey(IsamFileBlockPtr fb, int keyNr, Integer refNr, const IFDKeyStr& key) {
    if (IsamEnter(fb, KeyFlags(keyNr, 0xD00))) {
        auto& d = fb->DIDPtr[keyNr];
        KeyVal kv = ToKey(key);
        BeginChange(fb, keyNr);
        bool under = false;
        Integer ref = refNr;
        bool ok = d.RootPage != 0 && DeleteFrom(fb, keyNr, d.RootPage, kv, ref, under, 0);
        // An empty index has nothing to delete and gets the same code as a missing key.
        if (d.RootPage == 0) SetError(10220);
        if (ok) {
            const IsamPage* root = GetPage(fb, keyNr, d.RootPage);
            // Happens when the root was a leaf with its last entry gone, or when its last two
            // children were merged. In the second case the merged page is its left page and
            // becomes the root; in the first LeftPage is 0 and the index is empty. The root may
            // otherwise hold fewer than half, so under is not looked at.
            if (root && root->ItemCount == 0) {
                Integer old = d.RootPage;
                d.RootPage = root->LeftPage;
                JnlHeader(fb, keyNr);
                ok = FreeNumber(fb, keyNr, old);
            }
            if (ok && IsamSuccess) {
                --d.UsedKeys;
                d.HeaderChanged = true;
            }
        }
        if (IsamErrorCode == 10220) {
            DropChange(fb, 10220);
        } else {
            EndChange(fb, 10004);
        }
    }
    IsamLeave(fb);
}

void IsamDeleteAllKeys(IsamFileBlockPtr fb, int keyNr) {
    if (IsamEnter(fb, KeyFlags(keyNr, 0xD00))) {
        auto& d = fb->DIDPtr[keyNr];
        BeginChange(fb, keyNr);
        // The cached pages are dropped unwritten, since no link leads to them any more. Nothing is
        // deleted entry by entry; resetting the header values empties the tree.
        ReleasePages(fb, keyNr);
        d.UsedKeys = 0;
        d.FreeHead = -1;
        d.FreeCount = 0;
        // Numbering starts over, and until new pages are allocated PageNrOk refuses old page
        // numbers.
        d.HighNr = 0;
        d.RootPage = 0;
        d.CursorDepth = 0;
        d.HeaderChanged = true;
        EndChange(fb, 10005);
    }
    IsamLeave(fb);
}

void IsamFindKey(IsamFileBlockPtr fb, int keyNr, Integer& refNr, const IFDKeyStr& key) {
    if (IsamEnter(fb, KeyFlags(keyNr, 0x600))) {
        auto& d = fb->DIDPtr[keyNr];
        KeyVal kv = ToKey(key);
        Integer found = 0;
        if (CursorSearch(fb, keyNr, kv, 0, d.AllowDupKey, found)) {
            refNr = found;
        } else if (IsamSuccess) {
            Integer r = 0;
            IFDKeyStr k2 = key;
            // With duplicates the search for reference 0 normally ends just before the first entry
            // of the key, so the next entry decides. It counts if its key is equal, compared with
            // the length ToKey kept.
            if (d.AllowDupKey && NextPrim(fb, keyNr, r, k2) && k2 == key.substr(0, kv.len)) {
                // Taken over on a match; otherwise the caller's number stays as it was.
                refNr = r;
            } else if (IsamSuccess || !IoOrLockError()) {
                ForceError(10200);
            }
        }
    }
    IsamLeave(fb);
}

// Returns the first entry with an equal or greater key, so key may differ from what was asked for
// and has to be compared by the caller.
void IsamSearchKey(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key) {
    if (IsamEnter(fb, KeyFlags(keyNr, 0x600))) SearchPrim(fb, keyNr, refNr, key);
    IsamLeave(fb);
}

void IsamFindKeyAndRef(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key, int direction) {
    if (IsamEnter(fb, KeyFlags(keyNr, 0x600))) FindKeyAndRefPrim(fb, keyNr, refNr, key, direction);
    IsamLeave(fb);
}

void IsamSearchKeyAndRef(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key) {
    if (IsamEnter(fb, KeyFlags(keyNr, 0x600))) {
        // Works on copies, so that the step back below starts from the caller's own values.
        Integer r = refNr;
        IFDKeyStr k2 = key;
        if (FindKeyAndRefPrim(fb, keyNr, r, k2, 1)) {
            refNr = r;
            // An exact match or, failing that, the next entry above.
            key = k2;
        } else if (IsamErrorCode == 10250) {
            IsamClearStatus();
            // Nothing lies above the wanted entry, so the last one in the index is returned: from
            // depth 0 a step back leads there. An empty index ends with 10260.
            fb->DIDPtr[keyNr].CursorDepth = 0;
            PrevPrim(fb, keyNr, refNr, key);
        }
    }
    IsamLeave(fb);
}

void IsamNextKey(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key) {
    if (IsamEnter(fb, KeyFlags(keyNr, 0x600))) NextPrim(fb, keyNr, refNr, key);
    IsamLeave(fb);
}

void IsamPrevKey(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key) {
    if (IsamEnter(fb, KeyFlags(keyNr, 0x600))) PrevPrim(fb, keyNr, refNr, key);
    IsamLeave(fb);
}

// Skips the remaining duplicates by searching for the smallest key value above the current one,
// instead of stepping over them one by one.
void IsamNextDiffKey(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key) {
    if (IsamEnter(fb, KeyFlags(keyNr, 0x600))) {
        auto& d = fb->DIDPtr[keyNr];
        IFDKeyStr k2 = key.substr(0, std::min<std::size_t>(key.size(), static_cast<std::size_t>(d.KeyLen)));
        bool wrapped = false;
        if (static_cast<int>(k2.size()) < d.KeyLen) {
            // A shorter key followed by a zero byte is its direct successor: nothing sorts between
            // AB and AB with a zero appended.
            k2.push_back('\0');
        } else {
            // A key of full length is counted up from its last byte with carry. With KeyLen 3, A,
            // B, 255 becomes A, C, 0.
            int i = d.KeyLen - 1;
            for (;;) {
                auto b = static_cast<Byte>(k2[static_cast<std::size_t>(i)]);
                k2[static_cast<std::size_t>(i)] = static_cast<char>(static_cast<Byte>(b + 1));
                if (b != 255) break;
                if (--i < 0) {
                    wrapped = true;
                    break;
                }
            }
        }
        // The key consisted of 255 bytes throughout, so no greater one exists. The cursor goes to
        // depth 0, as after a step past the end.
        if (wrapped) {
            d.CursorDepth = 0;
            d.CursorValid = true;
            SetError(10240);
        } else if (SearchPrim(fb, keyNr, refNr, k2)) {
            key = k2;
        } else if (!IoOrLockError()) {
            ForceError(10240);
        }
    }
    IsamLeave(fb);
}

void IsamPrevDiffKey(IsamFileBlockPtr fb, int keyNr, Integer& refNr, IFDKeyStr& key) {
    if (IsamEnter(fb, KeyFlags(keyNr, 0x600))) {
        Integer r = 0;
        IFDKeyStr k2 = key;
        // Places the cursor on the first entry with this key or a greater one, so that a single
        // step back leaves its duplicates behind.
        if (!SearchPrim(fb, keyNr, r, k2)) {
            if (IoOrLockError()) {
                IsamLeave(fb);
                return;
            }
            // No entry is equal or greater. The search has left the cursor at depth 0, from where
            // the step back gives the last key of the index.
            IsamClearStatus();
        }
        if (PrevPrim(fb, keyNr, r, k2)) {
            refNr = r;
            key = k2;
        } else if (IsamErrorCode == 10260) {
            // Nothing smaller exists. The code differs from that of a plain step back, and the
            // caller's key and number stay unchanged.
            ForceError(10245);
        }
    }
    IsamLeave(fb);
}

// Puts the cursor at neither end: the following IsamNextKey returns the first key, IsamPrevKey the
// last.
void IsamClearKey(IsamFileBlockPtr fb, int keyNr) {
    if (IsamEnter(fb, KeyFlags(keyNr, 0x600))) {
        fb->DIDPtr[keyNr].CursorDepth = 0;
        fb->DIDPtr[keyNr].CursorValid = true;
    }
    IsamLeave(fb);
}

// A refNr of 0 asks for the key with whatever reference number. Another number is compared only
// where duplicates are allowed. The cursor is not moved, and an error gives false, so check the
// status to tell it from a missing key.
bool IsamKeyExists(IsamFileBlockPtr fb, int keyNr, Integer refNr, const IFDKeyStr& key) {
    bool found = false;
    if (IsamEnter(fb, KeyFlags(keyNr, 0x600)))
        SearchNoCursor(fb, keyNr, ToKey(key), refNr, refNr != 0 && fb->DIDPtr[keyNr].AllowDupKey, found);
    IsamLeave(fb);
    return found && IsamSuccess;
}

Integer IsamUsedKeys(IsamFileBlockPtr fb, int keyNr) {
    Integer v = 0;
    if (IsamEnter(fb, KeyFlags(keyNr, 0x600))) v = fb->DIDPtr[keyNr].UsedKeys;
    IsamLeave(fb);
    return v;
}

void IsamSetRepositionAllowed(IsamFileBlockPtr fb, int keyNr, bool allowed) {
    // IsRegistered comes first so that the other tests don't follow an unknown pointer. Unsuitable
    // arguments are ignored without an error.
    if (IsRegistered(fb) && keyNr >= 1 && keyNr <= fb->NrOfKeys) fb->DIDPtr[keyNr].RepositionAllowed = allowed;
}

// Estimates where a key lies on a scale from 0 to scale, reading the root and at most one page
// below it. It is cheap on large indexes, but the deeper levels and the real fill of the other
// pages don't enter into it.
void IsamGetApprRelPos(IsamFileBlockPtr fb, int keyNr, Word& relPos, Word scale, const IFDKeyStr& key, Integer refNr) {
    relPos = 0;
    if (IsamEnter(fb, KeyFlags(keyNr, 0x600))) {
        auto& d = fb->DIDPtr[keyNr];
        if (scale == 0) {
            SetError(10425);
        } else if (d.RootPage == 0) {
            SetError(10285);
        } else if (const IsamPage* root = GetPage(fb, keyNr, d.RootPage)) {
            // Pages are taken to be three quarters full: with PageItems 8, c is 6, so a root entry
            // and the child before it count for 7 places.
            const Word c = static_cast<Word>(d.PageItems - d.PageItems / 4);
            KeyVal kv = ToKey(key);
            int mid, hi;
            bool f = Bisect(*root, kv, refNr, d.AllowDupKey, mid, hi);
            Word r = root->ItemCount, i1 = static_cast<Word>(f ? mid : hi), e = c, i2 = 0;
            Integer child = f ? 0 : ChildAt(*root, hi);
            bool ok = true;
            if (child != 0) {
                if (const IsamPage* pg = GetPage(fb, keyNr, child)) {
                    bool f2 = Bisect(*pg, kv, refNr, d.AllowDupKey, mid, hi);
                    // The position inside the child is scaled by that page's real count; an empty
                    // page falls back to c to avoid a division by zero.
                    e = pg->ItemCount ? pg->ItemCount : c;
                    i2 = static_cast<Word>(f2 ? mid : hi);
                } else {
                    ok = false;
                }
            }
            if (ok) {
                Word h;
                if (i1 == 0 && i2 == 1) {
                    h = 1;
                } else {
                    Word x = static_cast<Word>((2u * i2 * (c + 1u)) / e);
                    // x holds twice the position, and subtracting its half rounds the result up.
                    h = static_cast<Word>((c + 1u) * i1 + x - x / 2u);
                }
                Word div = static_cast<Word>((c + 1u) * (r + 1u));
                // With c = 6, a root of 3 entries and a hit on entry 2, h is 14 and div is 28. For
                // scale 100 this gives 101 * 14 / 28 = 50. The result is then limited to scale.
                std::uint32_t v = div ? (std::uint32_t(scale) + 1u) * h / div : scale;
                relPos = static_cast<Word>(std::min<std::uint32_t>(scale, v));
            }
        }
    }
    IsamLeave(fb);
}

// Counterpart of IsamGetApprRelPos: turns a relative position into an entry near it, with the same
// assumption about page fill. The cursor is not moved.
void IsamGetApprKeyAndRef(IsamFileBlockPtr fb, int keyNr, Word relPos, Word scale, IFDKeyStr& key, Integer& refNr) {
    if (IsamEnter(fb, KeyFlags(keyNr, 0x600))) {
        auto& d = fb->DIDPtr[keyNr];
        if (scale == 0 || relPos > scale) {
            SetError(10420);
        } else if (d.RootPage == 0) {
            SetError(10280);
        } else if (const IsamPage* rp = GetPage(fb, keyNr, d.RootPage)) {
            // Copied because fetching the child below may displace the root page from the cache.
            IsamPage root = *rp;
            const std::uint32_t g = root.LeftPage != 0 ? Word(d.PageItems - d.PageItems / 4) : 0;
            const std::uint32_t h = (g + 1) * (root.ItemCount + 1u);
            // The second part adds half a step, so that the hit lies in the middle of the span
            // rather than at its start. With PageItems 8, a root of 3 entries, scale 100 and
            // relPos 50, h is 28 and l is 1400 / 101 = 13.
            std::uint32_t l = (h * relPos) / (scale + 1u) + h / scale - (h / scale) / 2;
            if (l > h - 1) l = h - 1;
            // i1 selects the root entry and o the place in the child behind it. The 13 from above
            // gives i1 = 1 and o = 6, the last place before root entry 2.
            const std::uint32_t i1 = l / (g + 1), o = l % (g + 1);
            if (root.LeftPage == 0 || o == 0) {
                if (i1 == 0) {
                    // The position lies before the first entry. The call still succeeds, with an
                    // empty key and reference 0.
                    key.clear();
                    refNr = 0;
                } else {
                    refNr = root.E[i1].RefNr;
                    key = FromEntry(root.E[i1]);
                }
            } else {
                Integer ch = ChildAt(root, static_cast<int>(i1));
                if (const IsamPage* cp = GetPage(fb, keyNr, ch)) {
                    std::uint32_t u;
                    if (o == 2 && i1 == 0) {
                        u = 2;
                    } else {
                        // Converts the assumed place into a real one, rounded up: o = 6 of g = 6
                        // in a child with 4 entries gives x = 8 and u = 4.
                        std::uint32_t x = (2 * o * cp->ItemCount) / g;
                        u = x - x / 2;
                    }
                    // Entries count from 1, so the result is kept between the first entry and the
                    // last one of the page.
                    if (u == 0) u = 1;
                    if (u > cp->ItemCount) u = cp->ItemCount;
                    refNr = cp->E[u].RefNr;
                    key = FromEntry(cp->E[u]);
                }
            }
        }
    }
    IsamLeave(fb);
}
