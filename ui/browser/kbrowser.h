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

    // Page length: shorter pages keep the rows that end with the cursor row (no table reads);
    // longer ones grow at the bottom and take rows from above when the key range ends. After a
    // failed operation only the length is set.
    void HShrinkPage(TKBrowserBesitzer* Owner, Word NewNrOfDSRows);
    void HExpandPage(TKBrowserBesitzer* Owner, Word NewNrOfDSRows);
    Integer ShrinkPage(Word N);
    Integer ExpandPage(TKBrowserBesitzer* Owner, Word N);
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
};

namespace kv::detail {
// A key text of at most 50 one-byte characters; a TKeyStr as such a text.
GenKeyStr KeyText(const String& s);
GenKeyStr KeyText(const TKeyStr& k);
}  // namespace kv::detail
