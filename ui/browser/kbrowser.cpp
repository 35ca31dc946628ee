/*
 * Supplies the basic steps the page walks are made of: occupied slots are told by a nonzero Ref,
 * keys are tested against the low and high key, and the driver moves entry by entry until the
 * list's filter accepts one. The list behind Owner provides the filter and the row texts, while
 * the driver holds the current record, so a record is fetched before its row is built. A failed
 * driver call comes back as 1 or as a higher error number and stays in IsamStatus. Read locks may
 * nest, and a long walk opens its lock briefly between entries.
 */
#include "ui/browser/kbrowser.h"

#include "platform/rtl/datetime.h"
#include "storage/db_treiber.h"
#include "storage/isam/if_driver.h"

#include <algorithm>
#include <vector>

namespace kv::detail {
GenKeyStr KeyText(const String& s) { return s.size() > size_t(GenKeyStrMax) ? s.substr(0, GenKeyStrMax) : s; }
// The cast through unsigned char keeps a byte such as 255 as character 255. Where char is signed,
// a direct cast would give a different character, and comparisons with keys padded with 255 would
// go wrong.
GenKeyStr KeyText(const TKeyStr& k) {
    const std::string_view v = k.view();
    String s;
    s.reserve(v.size());
    for (char c : v) s += static_cast<char16_t>(static_cast<unsigned char>(c));
    return KeyText(s);
}
}  // namespace kv::detail

using kv::detail::KeyText;

namespace {
// The first n characters of s (all of s when shorter).
String Vorne(const String& s, size_t n) { return s.size() > n ? s.substr(0, n) : s; }
}  // namespace

TKBrowser::TKBrowser(TdbTreiber* DrvOrFileBlockPtr, Word NumberOfEltsPerRow, Word NumberOfDSRows, Word AKeyNr,
                     const TKeyStr& LKey_, const TKeyStr& HKey_, bool SaveStat, const void*, bool) {
    EnableRelinks = false;
    UsedDriver = DrvOrFileBlockPtr;
    // The page lives inside the object: longer pages than its slots cannot be served.
    if (NumberOfDSRows > BRMaxRows) throw EConstructorInvalid(u"Speicherallocierung fehlgeschlagen!");
    VarRecMaxReadLen = 65520;
    KeyNr = 0;
    NoReadLockCount = 0;
    ReadLockOpersCount = 0;
    DelayTimeOnGetRec = 6;
    RetriesOnGetRec = 6;
    AllocNrOfEltsPerRow = NumberOfEltsPerRow;
    AllocNrOfDSRows = NumberOfDSRows;
    bool rl = false;
    if (UsedDriver) BRSetReadLockUsage(rl);
    UseReadLock = rl;
    // Needs AllocNrOfDSRows, which bounds the slots it clears.
    EmptyBrowScreen(1, true);
    // The default length of 20 is cut to the allocated rows: with 12 allocated rows it becomes 12.
    Word d = 20;
    AdjustNrOfDSRows(d);
    DefNrOfDSRows = d;
    KeyNr = AKeyNr;
    LowKey_ = LKey_;
    HighKey_ = HKey_;
    SaveStatus = SaveStat;
    SetNrOfDSRows(AllocNrOfDSRows);
    NrOfEltsPerRow = AllocNrOfEltsPerRow;
    FCurDSRow = 1;
    // Starting as not OK makes the first H move build a page before it steps.
    StatusOK = false;
    OtherAction = false;
}

// ---------------------------------------------------------------------------------------------
// Page geometry

void TKBrowser::AdjustNrOfDSRows(Word& NOR) const {
    // Zero stands for "as long as possible", so it gives the same result as a length that is too
    // large.
    if (NOR == 0 || NOR > AllocNrOfDSRows) NOR = AllocNrOfDSRows;
}

void TKBrowser::SetNrOfDSRows(Word NewValue) {
    AdjustNrOfDSRows(NewValue);
    FNrOfDSRows = NewValue;
}

void TKBrowser::SetCurDSRow(Word NewValue) {
    ClampRow(NewValue, true);
    FCurDSRow = NewValue;
}

// With UseLast the row is also held to the occupied rows: row 9 becomes 5 when row 5 is the last
// one in use, and 1 on an empty page. Without it only the page length limits the row, so a cursor
// can be placed on a page that is still empty.
void TKBrowser::ClampRow(Word& Row, bool UseLast) const {
    if (Row == 0) {
        Row = 1;
        return;
    }
    if (UseLast) {
        const Word last = LastDSRow();
        if (Row > last) Row = last == 0 ? 1 : last;
    }
    if (Row > FNrOfDSRows) Row = FNrOfDSRows;
}

// Returns 0 for an empty page. Gaps are not noticed: the search runs from the bottom and stops at
// the first nonzero Ref.
Word TKBrowser::LastDSRow() const {
    for (Word i = std::min<Word>(FNrOfDSRows, BRMaxRows); i >= 1; --i)
        if (BSA[i].Ref != 0) return i;
    return 0;
}

// An empty page gives one past the page length, not 0, so callers test for a result above
// FNrOfDSRows. InsertRowAtTop relies on this to start filling at the bottom row.
Word TKBrowser::FirstDSRow() const {
    const Word n = std::min<Word>(FNrOfDSRows, BRMaxRows);
    for (Word i = 1; i <= n; ++i)
        if (BSA[i].Ref != 0) return i;
    return static_cast<Word>(FNrOfDSRows + 1);
}

void TKBrowser::GetBrowScreenState(BrowScreenState& BST) const {
    BST.STCurDSRow = FCurDSRow;
    BST.STNrOfDSRows = FNrOfDSRows;
    BST.STLastDSRow = LastDSRow();
}

bool TKBrowser::BrowScreenStateChanged(const BrowScreenState& BST) const {
    return BST.STCurDSRow != FCurDSRow || BST.STNrOfDSRows != FNrOfDSRows || BST.STLastDSRow != LastDSRow();
}

GenKeyStr TKBrowser::GetCurrentKeyStr() const {
    if (FCurDSRow >= 1 && FCurDSRow <= LastDSRow()) return BSA[FCurDSRow].IKS;
    return {};
}

Integer TKBrowser::GetCurrentDatRef_() const {
    if (FCurDSRow >= 1 && FCurDSRow <= LastDSRow()) return BSA[FCurDSRow].Ref;
    return 0;
}

// With EmptyRow false the old texts stay in the slots, so that the completion pass can compare
// them with the new ones and report whether anything visible changed. Slots beyond the current
// page length are cleared too, up to the allocated rows.
void TKBrowser::EmptyBrowScreen(Word Start, bool EmptyRow) {
    for (Word i = std::max<Word>(Start, 1); i <= std::min<Word>(AllocNrOfDSRows, BRMaxRows); ++i) {
        RowRec& r = BSA[i];
        r.IKS.clear();
        r.Ref = 0;
        r.Status = 0;
        if (EmptyRow) {
            r.Row.clear();
            r.RowModified = false;
            r.RowBuilt = false;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Key range

bool TKBrowser::InKeyRange(const GenKeyStr& Key) const {
    // Each bound is compared over its own length only. With the bounds "B" and "D" the key "Dxyz"
    // is inside, because its first character equals the high key; an empty bound lets every key
    // pass.
    String L = KeyText(LowKey_);
    const String H = KeyText(HighKey_);
    String K = Key;
    if (UsedDriver && UsedDriver->SqLiteTreiber && K.find(u',') != String::npos) {
        // A composite key compares by its first part, as long as the low key.
        const size_t lk = L.find(u',');
        // With the low key "12,5" and the key "1234,7", "12" is compared with "12"; the key "1,7"
        // is padded to "1 " so that both sides have the same length.
        if (lk != String::npos) L = L.substr(0, lk);
        K = K.substr(0, K.find(u','));
        if (K.size() < L.size())
            K.append(L.size() - K.size(), u' ');
        else
            K.resize(L.size());
    }
    return Vorne(K, L.size()) >= L && Vorne(K, H.size()) <= H;
}

// A key below the range becomes the low key with reference 0, from where a forward search meets
// the first entry. A key above it becomes the high key padded with 255 and the largest reference,
// a place behind the range's entries.
void TKBrowser::ClampToKeyRange(GenKeyStr& K, Integer& Ref) const {
    if (InKeyRange(K)) return;
    const String L = KeyText(LowKey_);
    if (Vorne(K, L.size()) < L) {
        K = L;
        Ref = 0;
    } else {
        K = KeyText(HighKey_);
        // KeyText has already limited the key to GenKeyStrMax, so this subtraction cannot wrap.
        K.append(size_t(GenKeyStrMax) - K.size(), char16_t(255));
        Ref = BRRefNachAllen;
    }
}

// ---------------------------------------------------------------------------------------------
// Rows and records

Integer TKBrowser::Fehler() const {
    // Numbers 0 and 1 of the indexed driver are both reported as 1, so a failed call is not
    // mistaken for success; without that driver the answer is 1 as well.
    if (UsedDriver && UsedDriver->IsamTreiber) {
        const Integer n = UsedDriver->IsamTreiber->Fehlernummer();
        if (n > 1) return n;
    }
    return 1;
}

// Takes only the reference from RR and leaves the row unchanged; the record becomes the driver's
// current one. Retries and delay apply only to the indexed driver without a question to the user.
Integer TKBrowser::BRGetRec(RowRec& RR, bool AskUser, bool ReadFull) {
    (void)ReadFull;  // the indexed driver reads whole records
    IsamStatus = 0;
    if (!UsedDriver) return IsamStatus = 1;
    bool ok = false;
    if (UsedDriver->IsamTreiber && !AskUser)
        ok = UsedDriver->IsamTreiber->trFindByRefOhneFrage(RR.Ref, RetriesOnGetRec, DelayTimeOnGetRec);
    else
        ok = UsedDriver->trFindByRef(RR.Ref);
    if (!ok) IsamStatus = Fehler();
    return IsamStatus;
}

Integer TKBrowser::BRFilterRow(TKBrowserBesitzer* Owner, RowRec& R, bool& UseIt) {
    // The row now stands for another entry, so a text built for the previous one no longer counts.
    R.RowBuilt = false;
    UseIt = true;
    const Integer c = PerformFilter(Owner, R, UseIt);
    if (c != 0) return c;
    // Accepted and rejected entries both count, so a filter that rejects long stretches still
    // opens the lock after 64 entries. BRBeginReadLock restarts the count.
    if (++ReadLockOpersCount >= 64) {
        ReadLockOpersCount = 0;
        if (UseReadLock && BRIsLocked()) {
            // Let other stations write for a moment.
            if (Integer r = BRDoUnLock()) return r;
            Sleep(ReadLockPauseMs);
            if (Integer r = BRDoReadLock()) return r;
        }
    }
    return 0;
}

// Steps until an entry passes the filter or the driver finds no more. Without a filter event an
// entry beyond the high key can be returned with 0, so callers test InKeyRange themselves.
Integer TKBrowser::BRNextKey(TKBrowserBesitzer* Owner, RowRec& RR) {
    if (!UsedDriver) return IsamStatus = 1;
    const bool mitFilter = Owner && Owner->BrowFilterGesetzt();
    bool UseIt = false;
    Integer c = 0;
    do {
        IsamStatus = 0;
        String key = RR.IKS;
        if (!UsedDriver->trNextKey(static_cast<Byte>(KeyNr & 0xFF), RR.Ref, key)) IsamStatus = 1;
        RR.IKS = KeyText(key);
        c = IsamStatus;
        if (c == 0) {
            // Past the high key a filter is not asked: the walk reads on to the end of the index.
            if (mitFilter && !InKeyRange(RR.IKS))
                UseIt = false;
            else
                c = BRFilterRow(Owner, RR, UseIt);
        }
    } while (!UseIt && c == 0);
    return c;
}

// The range is not looked at here: entries before the low key go through the filter too, and the
// caller has to stop at the range's start.
Integer TKBrowser::BRPrevKey(TKBrowserBesitzer* Owner, RowRec& RR) {
    if (!UsedDriver) return IsamStatus = 1;
    bool UseIt = false;
    Integer c = 0;
    do {
        IsamStatus = 0;
        String key = RR.IKS;
        if (!UsedDriver->trPrevKey(static_cast<Byte>(KeyNr & 0xFF), RR.Ref, key)) IsamStatus = 1;
        RR.IKS = KeyText(key);
        c = IsamStatus;
        if (c == 0) c = BRFilterRow(Owner, RR, UseIt);
    } while (!UseIt && c == 0);
    return c;
}

// NFSD also decides what happens when the filter rejects the entry found: below 0 the walk goes on
// backwards, above 0 forwards, and with 0 the entry counts as not found (1).
Integer TKBrowser::BRFindKeyAndRef(TKBrowserBesitzer* Owner, RowRec& RR, Integer NFSD) {
    if (!UsedDriver) return IsamStatus = 1;
    IsamStatus = 0;
    String key = RR.IKS;
    if (!UsedDriver->trFindKeyAndRef(static_cast<Byte>(KeyNr & 0xFF), RR.Ref, key, NFSD)) IsamStatus = 1;
    RR.IKS = KeyText(key);
    if (IsamStatus != 0) return IsamStatus;
    bool UseIt = false;
    const Integer c = BRFilterRow(Owner, RR, UseIt);
    if (c != 0 || UseIt) return c;
    if (NFSD < 0) return BRPrevKey(Owner, RR);
    if (NFSD > 0) return BRNextKey(Owner, RR);
    return 1;
}

Integer TKBrowser::BuildRow(RowRec& RR, TKBrowserBesitzer* Owner) { return Owner ? Owner->BrowBuildRow(RR) : 1; }

Integer TKBrowser::BuildBrowScreenRow(TKBrowserBesitzer* Owner, RowRec& RR) {
    // The old text has to be saved before the list overwrites RR.Row, since RowModified comes from
    // comparing the two.
    const AnsiString vorher = RR.Row;
    const Integer c = BuildRow(RR, Owner);
    if (c == 0) {
        RR.RowModified = RR.Row != vorher;
        RR.RowBuilt = true;
    }
    return c;
}

Integer TKBrowser::GetRowMatchingRec(TKBrowserBesitzer* Owner, RowRec& RR, bool AskUser, bool ReadFull, bool& Match) {
    Match = false;
    TSqLiteDriver* sql = UsedDriver ? UsedDriver->SqLiteTreiber : nullptr;
    if (sql) sql->SetLocatestattselect(true);
    Integer c = BRGetRec(RR, AskUser, ReadFull);
    if (c != 0) return c;
    // The text is built in a copy, so RR keeps the text on display; Match tells whether the record
    // as stored now still gives that text.
    RowRec kopie = RR;
    if (sql) sql->SetLocatestattselect(true);
    c = BuildRow(kopie, Owner);
    if (c == 0) Match = kopie.Row == RR.Row;
    return c;
}

Integer TKBrowser::PerformFilter(TKBrowserBesitzer* Owner, RowRec& RR, bool& UseIt) {
    // Preset for a missing owner: without one, entries are accepted.
    UseIt = true;
    return Owner ? Owner->BrowPerformFilter(RR, UseIt) : 0;
}

Integer TKBrowser::PreCompletePage(TKBrowserBesitzer* Owner) { return Owner ? Owner->BrowPreCompletePage() : 0; }
Integer TKBrowser::PostCompletePage(TKBrowserBesitzer* Owner) { return Owner ? Owner->BrowPostCompletePage() : 0; }

Integer TKBrowser::BRUsedKeys(Integer& Anzahl) {
    // Every SQLite row has one entry in each key order: its row count is the key count.
    if (UsedDriver && UsedDriver->SqLiteTreiber)
        Anzahl = UsedDriver->trUsedRecs();
    else
        Anzahl = UsedDriver ? UsedDriver->trUsedKeys(static_cast<Byte>(KeyNr & 0xFF)) : 0;
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Read locks and driver position

Integer TKBrowser::BRSetReadLockUsage(bool& UseRL) {
    // Only the indexed driver in network mode needs read locks; otherwise MitLeseSperre runs its
    // walks without them.
    UseRL = UsedDriver && UsedDriver->IsamTreiber && UsedDriver->IsamTreiber->IstNetz();
    return 0;
}

Integer TKBrowser::BRDoReadLock() {
    if (!UsedDriver || !UsedDriver->IsamTreiber) return 0;
    IsamStatus = UsedDriver->IsamTreiber->ReadLockFileBlock() ? 0 : Fehler();
    return IsamStatus;
}

Integer TKBrowser::BRDoUnLock() {
    if (!UsedDriver || !UsedDriver->IsamTreiber) return 0;
    IsamStatus = UsedDriver->IsamTreiber->UnLockFileBlock() ? 0 : Fehler();
    return IsamStatus;
}

bool TKBrowser::BRIsLocked() { return UsedDriver && UsedDriver->IsamTreiber && UsedDriver->IsamTreiber->DateiblockGesperrt(); }

// A begin under a held lock is only counted, and the matching end takes the count back. Outer
// begin, inner begin (count 1), inner end (count 0), outer end: only the last one unlocks, so an
// inner step cannot drop the lock of its caller.
Integer TKBrowser::BRBeginReadLock() {
    ReadLockOpersCount = 0;
    if (BRIsLocked()) {
        ++NoReadLockCount;
        return 0;
    }
    return BRDoReadLock();
}

Integer TKBrowser::BREndReadLock() {
    if (NoReadLockCount == 0) return BRDoUnLock();
    --NoReadLockCount;
    return 0;
}

Integer TKBrowser::BRLSaveStatus() {
    if (UsedDriver && UsedDriver->IsamTreiber) SaveRecord = UsedDriver->IsamTreiber->SichereStatus();
    return 0;
}

// Also sets IsamStatus to 0, so an error of the work in between must be kept in the caller's own
// result.
Integer TKBrowser::BRLRestoreStatus() {
    if (!UsedDriver || !UsedDriver->IsamTreiber) return 0;
    UsedDriver->IsamTreiber->SetzeStatus(SaveRecord);
    return IsamStatus = 0;
}

bool TKBrowser::BREngineIdle() { return !IFDFunktionAktiv(); }
