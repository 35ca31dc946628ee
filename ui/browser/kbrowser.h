// TKBrowser: the page engine of a record list. It holds the list's key number, key range and
// driver, walks one key of the table forwards and backwards through the driver object (indexed
// files and SQLite alike), fetches records and keeps the geometry of one screen page of at most
// 255 rows. Row texts, the row filter and the events around a page completion come from the
// list that owns the engine (TKBrowserBesitzer, implemented by TqkBrow).
//
// Integer results: 0 success, 1 nothing (more) to show, above 1 an error number of the indexed
// driver.
#pragma once

#include "foundation/qkstring.h"
#include "platform/rtl/types.h"
#include "ui/browser/brow_typen.h"

#include <array>
#include <memory>

class TdbTreiber;

// What the engine asks of its list: the string-grid display's row builder, row filter and page
// completion events, and whether the list's row filter event is set.
class TKBrowserBesitzer {
public:
    virtual ~TKBrowserBesitzer() = default;
    virtual Integer BrowBuildRow(RowRec& RR) = 0;
    virtual Integer BrowPerformFilter(RowRec& RR, bool& UseIt) = 0;
    virtual bool BrowFilterGesetzt() = 0;
    virtual Integer BrowPreCompletePage() = 0;
    virtual Integer BrowPostCompletePage() = 0;
};

class EConstructorInvalid : public Exception {
public:
    using Exception::Exception;
};

using BRBrowScreen = std::array<RowRec, BRMaxRows + 1>;  // rows 1..255; slot 0 unused

// Largest reference: a search row standing after every entry of its key.
constexpr Integer BRRefNachAllen = 2147483647;

class TKBrowser {
public:
    // DatS and IsVarRec are accepted and not used. Raises EConstructorInvalid for a page longer
    // than 255 rows.
    TKBrowser(TdbTreiber* DrvOrFileBlockPtr, Word NumberOfEltsPerRow, Word NumberOfDSRows, Word AKeyNr,
              const TKeyStr& LKey_, const TKeyStr& HKey_, bool SaveStat, const void* DatS = nullptr, bool IsVarRec = false);
    TKBrowser(const TKBrowser&) = delete;
    TKBrowser& operator=(const TKBrowser&) = delete;

    // Page geometry.
    void AdjustNrOfDSRows(Word& NOR) const;
    void SetNrOfDSRows(Word NewValue);
    void SetCurDSRow(Word NewValue);
    void ClampRow(Word& Row, bool UseLast) const;
    Word LastDSRow() const;
    Word FirstDSRow() const;
    Word CurDSRow() const { return FCurDSRow; }
    Word NrOfDSRows() const { return FNrOfDSRows; }
    void GetBrowScreenState(BrowScreenState& BST) const;
    bool BrowScreenStateChanged(const BrowScreenState& BST) const;
    GenKeyStr GetCurrentKeyStr() const;
    Integer GetCurrentDatRef_() const;
    void EmptyBrowScreen(Word Start, bool EmptyRow);

    // Key range.
    bool InKeyRange(const GenKeyStr& K) const;
    void ClampToKeyRange(GenKeyStr& K, Integer& Ref) const;

    // Rows and records.
    Integer BRGetRec(RowRec& RR, bool AskUser, bool ReadFull);
    Integer BRNextKey(TKBrowserBesitzer* Owner, RowRec& RR);
    Integer BRPrevKey(TKBrowserBesitzer* Owner, RowRec& RR);
    Integer BRFindKeyAndRef(TKBrowserBesitzer* Owner, RowRec& RR, Integer NFSD);
    Integer BuildRow(RowRec& RR, TKBrowserBesitzer* Owner);
    Integer BuildBrowScreenRow(TKBrowserBesitzer* Owner, RowRec& RR);
    Integer GetRowMatchingRec(TKBrowserBesitzer* Owner, RowRec& RR, bool AskUser, bool ReadFull, bool& Match);
    Integer PerformFilter(TKBrowserBesitzer* Owner, RowRec& RR, bool& UseIt);
    Integer PreCompletePage(TKBrowserBesitzer* Owner);
    Integer PostCompletePage(TKBrowserBesitzer* Owner);
    void ShowErrorOccured(Integer EClass) { (void)EClass; }
    Integer BRFilterRow(TKBrowserBesitzer* Owner, RowRec& R, bool& UseIt);
    Integer BRUsedKeys(Integer& Anzahl);

    // Page building. Changed reports whether a row's text changed; Moved the rows taken.
    // ModifyCurDSRow: 0 leaves the cursor, 1 moves it only when nothing moved, 2 or more onto the
    // new rows. A walk ends normally with 1; above 1 it stops at once.
    Integer CompleteThisPage(TKBrowserBesitzer* Owner, bool& Changed, Word StartDSRow, Word EndDSRow);
    Integer BuildFirstPage(TKBrowserBesitzer* Owner, bool& Changed);
    Integer BuildLastPage(TKBrowserBesitzer* Owner, bool& Changed);
    Integer BuildNextPage(TKBrowserBesitzer* Owner, Word Nr, Word& Moved, bool CompletePage, Word ModifyCurDSRow, bool& Changed,
                          Word Zusaetzlich);
    Integer BuildPrevPage(TKBrowserBesitzer* Owner, Word Nr, Word& Moved, bool CompletePage, Word ModifyCurDSRow, bool& Changed);
    Integer BuildThisPage(TKBrowserBesitzer* Owner, bool& Changed);
    Integer BuildNewPage(TKBrowserBesitzer* Owner, Word NewKeyNr, const GenKeyStr& NewKeyStr, Integer NewRef, Word NewCurDSRow,
                         Word NewNrOfDSRows);

    // Row operations of the page.
    static void ClearRowKey(RowRec& R);
    static void ClearRowText(RowRec& R);
    static void CopyRow(const RowRec& S, RowRec& D) { D = S; }
    static void CopyRowKey(const RowRec& S, RowRec& D);
    static bool RowTextDiffers(const RowRec& A, const RowRec& B) { return A.Row != B.Row; }
    static void StoreRow(RowRec& S, RowRec& D);
    void PutRow(Word n, const RowRec& S);
    void AppendRow(RowRec& S, Word Zusaetzlich);
    void InsertRowAtTop(RowRec& S);
    void ClearRowModified(Word Start);

    // The display's operations: each wraps one page building and records its outcome in
    // StatusOK; a move after a failure first rebuilds the page around the cursor (OtherAction).
    void HBuildFirstPage(TKBrowserBesitzer* Owner, bool& Changed);
    void HBuildLastPage(TKBrowserBesitzer* Owner, bool& Changed);
    void HBuildThisPage(TKBrowserBesitzer* Owner, bool& Changed);
    void HBuildNextPage(TKBrowserBesitzer* Owner, Word Nr, Word& Moved, bool CompletePage, Word ModifyCurDSRow, bool& Changed,
                        Word Zusaetzlich);
    void HBuildPrevPage(TKBrowserBesitzer* Owner, Word Nr, Word& Moved, bool CompletePage, Word ModifyCurDSRow, bool& Changed);
    void HBuildNewPage(TKBrowserBesitzer* Owner, Word NewKeyNr, const GenKeyStr& NewKeyStr, Integer NewRef, Word NewCurDSRow,
                       Word NewNrOfDSRows);
    // Page length: shorter pages keep the rows that end with the cursor row (no table reads);
    // longer ones grow at the bottom and take rows from above when the key range ends. After a
    // failed operation the new length is set and the page rebuilt around the cursor.
    void HShrinkPage(TKBrowserBesitzer* Owner, Word NewNrOfDSRows);
    void HExpandPage(TKBrowserBesitzer* Owner, Word NewNrOfDSRows);
    Integer ShrinkPage(Word N);
    Integer ExpandPage(TKBrowserBesitzer* Owner, Word N);
    // Position estimates for the vertical scroll bar: the key and reference at about RelPos of
    // Scale (0 the first, Scale and above the last entry of the index), and the position of a key.
    // The indexed driver estimates from its index pages; over SQLite the estimate is exact, from
    // the number of rows whose key sorts before.
    void HGetApprKeyAndRef(TKBrowserBesitzer* Owner, Word RelPos, Word Scale, GenKeyStr& UserKey, Integer& UserDatRef);
    void HGetApprRelPos(Word& RelPos, Word Scale, const GenKeyStr& UserKey, Integer UserDatRef);
    Integer BRGetApprKeyAndRef(Word RelPos, Word Scale, GenKeyStr& UserKey, Integer& UserDatRef);
    Integer BRGetApprRelPos(Word& RelPos, Word Scale, const GenKeyStr& UserKey, Integer UserDatRef);
    // Records the outcome of an H operation.
    void SetStatus(Integer c);

    // Read locks of a shared indexed file and the driver position around a page completion.
    Integer BRSetReadLockUsage(bool& UseRL);
    Integer BRDoReadLock();
    Integer BRDoUnLock();
    bool BRIsLocked();
    Integer BRBeginReadLock();
    Integer BREndReadLock();
    Integer BRLSaveStatus();
    Integer BRLRestoreStatus();
    // No function of the indexed driver layer is running.
    static bool BREngineIdle();

    Word VarRecMaxReadLen = 65520;
    Word DelayTimeOnGetRec = 6;
    Word RetriesOnGetRec = 6;
    std::shared_ptr<void> SaveRecord;
    bool EnableRelinks = false;
    Word ReadLockOpersCount = 0;
    Word NoReadLockCount = 0;
    bool UseReadLock = false;
    Word NrOfEltsPerRow = 0;
    Word DefNrOfDSRows = 20;
    bool SaveStatus = false;
    Word FCurDSRow = 1;
    Word FNrOfDSRows = 0;
    Word KeyNr = 0;
    BRBrowScreen BSA{};
    TdbTreiber* UsedDriver = nullptr;
    Word AllocNrOfDSRows = 0;
    Word AllocNrOfEltsPerRow = 0;
    TKeyStr LowKey_{};
    TKeyStr HighKey_{};
    bool OtherAction = false;
    bool StatusOK = false;
    bool SperreNachUebernahme = false;
    // The status of the last driver call as the engine saw it (0, 1 not found, or the indexed
    // driver's error number).
    Integer IsamStatus = 0;
    // The pause between releasing and retaking the read lock during a long walk (ms).
    Cardinal ReadLockPauseMs = 50;

private:
    Integer Fehler() const;
    // Runs a walk under the read lock when the engine uses it.
    template <class F>
    Integer MitLeseSperre(F&& walk);
    Integer CompletePass(TKBrowserBesitzer* Owner, bool& Changed, Word StartDSRow, Word EndDSRow);
    // Moves the occupied run up to row 1; the rows after it lose their keys.
    void PackeNachOben();
    // The SQLite estimate: rows before a key, and the entry at an offset of the key order.
    bool SqlZaehleVor(const GenKeyStr& KS, Integer Ref, Integer& Anzahl);
    bool SqlEintragBei(Integer Offset, GenKeyStr& KS, Integer& Ref);
};

namespace kv::detail {
// A key text of at most 50 one-byte characters; a TKeyStr as such a text.
GenKeyStr KeyText(const String& s);
GenKeyStr KeyText(const TKeyStr& k);
// The margin of the position estimate for n keys on the scale: the driver is asked on the scale
// Scale + margin and the answer shifted down by half of it (16-bit, even, at least 2).
Word ApprRand(Word Scale, Integer n);
}  // namespace kv::detail
