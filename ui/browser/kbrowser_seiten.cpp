// Page building of TKBrowser: the first, last, next, previous and current page, the completion
// pass that builds the row texts, the H operations of the string-grid display with their
// recovery after a failure, and the position estimates of its vertical scroll bar.
#include "ui/browser/kbrowser.h"

#include "foundation/ssobject.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"

#include <algorithm>
#include <exception>
#include <vector>

using kv::detail::KeyText;

namespace {
// A key standing after every key: the text padded with the character 255 to 50 characters.
GenKeyStr NachAllen(GenKeyStr k) {
    if (k.size() < size_t(GenKeyStrMax)) k.append(size_t(GenKeyStrMax) - k.size(), char16_t(255));
    return k;
}
Word W(Integer i) { return static_cast<Word>(i); }
}  // namespace

// The lock is given back after a failed walk too, and the walk's own error goes before an error of
// the unlocking.
template <class F>
Integer TKBrowser::MitLeseSperre(F&& walk) {
    if (!UseReadLock) return walk();
    if (const Integer b = BRBeginReadLock()) return b;
    const Integer c = walk();
    const Integer e = BREndReadLock();
    return c != 0 ? c : e;
}

// ---------------------------------------------------------------------------------------------
// Row operations

void TKBrowser::ClearRowKey(RowRec& R) {
    R.IKS.clear();
    R.Ref = 0;
    R.Status = 0;
}

void TKBrowser::ClearRowText(RowRec& R) {
    R.RowModified = false;
    R.RowBuilt = false;
    R.Row.clear();
}

// Text and flags of D stay as they are, which leaves the old text in place for a later comparison.
void TKBrowser::CopyRowKey(const RowRec& S, RowRec& D) {
    D.IKS = S.IKS;
    D.Ref = S.Ref;
    D.Status = S.Status;
}

// Used where a row enters a slot whose old text still matters. If S brings a finished text equal
// to the slot's, RowModified is dropped, so the row does not count as changed.
void TKBrowser::StoreRow(RowRec& S, RowRec& D) {
    if (S.RowBuilt) {
        if (!RowTextDiffers(S, D)) S.RowModified = false;
        CopyRow(S, D);
    } else {
        // The slot keeps its old text for the completion pass to compare.
        CopyRowKey(S, D);
    }
}

// Rows outside the page are dropped silently; BuildNextPage relies on this when its additional
// rows reach past the bottom.
void TKBrowser::PutRow(Word n, const RowRec& S) {
    if (n >= 1 && n <= FNrOfDSRows) CopyRow(S, BSA[n]);
}

// Uses the next free slot, or moves the page up by one and loses row 1. With Zusaetzlich the page
// moves up even when a slot is free: with rows 1 to 4 of 5 in use, rows 2 to 4 go to 1 to 3 and S
// to row 4, so row 5 stays free for an additional row.
void TKBrowser::AppendRow(RowRec& S, Word Zusaetzlich) {
    const Word last = LastDSRow();
    if (last < FNrOfDSRows && Zusaetzlich == 0) {
        StoreRow(S, BSA[last + 1]);
        return;
    }
    // Upward order reads each row before it is overwritten. Whole rows move with their texts, so
    // BuildNextPage need complete only the new ones.
    for (Word i = 2; i <= FNrOfDSRows; ++i) CopyRow(BSA[i], BSA[i - 1]);
    CopyRow(S, BSA[Zusaetzlich == 0 ? FNrOfDSRows : std::max<Word>(last, 1)]);
}

// The slot above the occupied run is used while there is one; on an empty page that is the bottom
// row. Once row 1 is taken the page moves down and its bottom row drops out.
void TKBrowser::InsertRowAtTop(RowRec& S) {
    const Word first = FirstDSRow();
    if (first > 1) {
        StoreRow(S, BSA[first - 1]);
        return;
    }
    // Runs from the bottom up; the other direction would copy row 1 into all the rows.
    for (Word i = W(FNrOfDSRows - 1); i >= 1; --i) CopyRow(BSA[i], BSA[i + 1]);
    CopyRow(S, BSA[1]);
}

void TKBrowser::ClearRowModified(Word Start) {
    for (Word i = std::max<Word>(Start, 1); i <= AllocNrOfDSRows; ++i) BSA[i].RowModified = false;
}

// With rows 4 to 10 occupied the shift is 3: they go to 1 to 7, and from row 8 on the keys are
// cleared. The texts there stay, so that the completion pass finds them, removes them and reports
// a change. The cursor is not moved; callers set it to suit the packed page.
void TKBrowser::PackeNachOben() {
    const Word first = FirstDSRow();
    const Word last = LastDSRow();
    if (last == 0) return;
    if (first > 1) {
        const Word shift = W(first - 1);
        for (Word i = first; i <= last; ++i) CopyRow(BSA[i], BSA[i - shift]);
        EmptyBrowScreen(W(last - shift + 1), false);
    } else if (last < FNrOfDSRows) {
        EmptyBrowScreen(W(last + 1), false);
    }
}

// ---------------------------------------------------------------------------------------------
// Completion pass

Integer TKBrowser::CompletePass(TKBrowserBesitzer* Owner, bool& Changed, Word StartDSRow, Word EndDSRow) {
    Changed = false;
    StartDSRow = std::min(StartDSRow, AllocNrOfDSRows);
    EndDSRow = std::min(EndDSRow, AllocNrOfDSRows);
    TSqLiteDriver* sql = UsedDriver ? UsedDriver->SqLiteTreiber : nullptr;
    // Slot 0 is unused, so a start row of 0 is raised to 1.
    for (Word i = std::max<Word>(StartDSRow, 1); i <= EndDSRow; ++i) {
        RowRec& r = BSA[i];
        if (r.Ref <= 0) {
            // A stale text of an empty slot goes.
            if (!r.Row.empty()) {
                ClearRowText(r);
                ClearRowKey(r);
                Changed = true;
            }
            continue;
        }
        if (!r.RowBuilt) {
            // A Status of -10 or below skips the fetch, and the list builds the text without a
            // record read here.
            if (r.Status > -10) {
                if (sql) sql->SetLocatestattselect(true);
                const Integer g = BRGetRec(r, false, false);
                // Results 1 and 2 do not end the pass: the row is marked with Status -1 and still
                // handed to the list's builder. Higher numbers stop it at once.
                if (g > 2) return g;
                if (g == 1 || g == 2) r.Status = -1;
            }
            if (sql) sql->SetLocatestattselect(true);
            if (const Integer b = BuildBrowScreenRow(Owner, r)) return b;
        }
        // RowBuilt holds for one pass only. Left set, it would make the next completion skip the
        // row and keep a text that may be out of date.
        r.RowBuilt = false;
        Changed = Changed || r.RowModified;
    }
    // The marks have gone into Changed by now; leftovers would report the same change again in the
    // next pass.
    ClearRowModified(1);
    return 0;
}

Integer TKBrowser::CompleteThisPage(TKBrowserBesitzer* Owner, bool& Changed, Word StartDSRow, Word EndDSRow) {
    if (const Integer p = PreCompletePage(Owner)) return p;
    // Fetching the rows moves the driver's current record, so its position is saved before the
    // pass and put back after it. Restoring resets IsamStatus, which is why the pass's result is
    // kept in c.
    if (SaveStatus) BRLSaveStatus();
    const Integer c = MitLeseSperre([&] { return CompletePass(Owner, Changed, StartDSRow, EndDSRow); });
    if (SaveStatus) BRLRestoreStatus();
    if (c != 0) PostCompletePage(Owner);
    return c;
}

// ---------------------------------------------------------------------------------------------
// Walks

Integer TKBrowser::BuildFirstPage(TKBrowserBesitzer* Owner, bool& Changed) {
    Changed = true;
    const Integer c = MitLeseSperre([&]() -> Integer {
        // Only the keys go; the old texts remain for StoreRow and the completion pass to compare.
        EmptyBrowScreen(1, false);
        FCurDSRow = 1;
        RowRec R;
        R.IKS = KeyText(LowKey_);
        Integer k = BRFindKeyAndRef(Owner, R, 1);
        if (k != 0) return k;
        // The search may land behind the high key when the range holds no entry; that counts as
        // nothing to show.
        if (!InKeyRange(R.IKS)) return 1;
        Word i = 1;
        while (i <= FNrOfDSRows && InKeyRange(R.IKS) && k == 0) {
            StoreRow(R, BSA[i]);
            ClearRowText(R);
            // The next entry is read only while a slot is left for it. With 3 entries on a page of
            // 20, the read after row 3 gives 1, i becomes 4, and the rows from 4 on are cleared
            // with their texts.
            if (i + 1 <= FNrOfDSRows) {
                k = BRNextKey(Owner, R);
                if (k > 1) return k;
            }
            ++i;
        }
        EmptyBrowScreen(i, true);
        return 0;
    });
    if (c != 0) return c;
    return CompleteThisPage(Owner, Changed, 1, FNrOfDSRows);
}

Integer TKBrowser::BuildLastPage(TKBrowserBesitzer* Owner, bool& Changed) {
    Changed = true;
    const Integer c = MitLeseSperre([&]() -> Integer {
        // Has to be read before the keys are cleared. Filling starts at the row that was last in
        // use, so on an unchanged page the entries meet their own old texts.
        Word last = LastDSRow();
        if (last == 0) last = 1;
        EmptyBrowScreen(1, false);
        RowRec R;
        R.IKS = NachAllen(KeyText(HighKey_));
        R.Ref = BRRefNachAllen;
        Integer k = BRFindKeyAndRef(Owner, R, -1);
        if (k != 0) return k;
        if (!InKeyRange(R.IKS)) return 1;
        StoreRow(R, BSA[last]);
        for (Word n = 1; n + 1 <= FNrOfDSRows; ++n) {
            ClearRowText(R);
            k = BRPrevKey(Owner, R);
            if (k > 1) return k;
            // Reaching the start of the index or of the range is the normal end here, not a
            // failure.
            if (k != 0 || !InKeyRange(R.IKS)) break;
            InsertRowAtTop(R);
        }
        // With fewer entries than rows the run can end up below row 1. It is packed first, so that
        // the cursor then lands on the true last row.
        PackeNachOben();
        SetCurDSRow(LastDSRow());
        return 0;
    });
    if (c != 0) return c;
    return CompleteThisPage(Owner, Changed, 1, FNrOfDSRows);
}

Integer TKBrowser::BuildNextPage(TKBrowserBesitzer* Owner, Word Nr, Word& Moved, bool CompletePage, Word ModifyCurDSRow,
                                 bool& Changed, Word Zusaetzlich) {
    Changed = false;
    Moved = 0;
    if (!UsedDriver) return 0;
    Changed = true;
    const Integer c = MitLeseSperre([&]() -> Integer {
        Moved = 0;
        const Word last = LastDSRow();
        if (last == 0) return 1;
        // The walk starts from a copy of the last row, so the slot keeps its key if the search
        // changes R. The exact search puts the driver back on this entry, as other reads may have
        // moved it since.
        RowRec R = BSA[last];
        ClearRowText(R);
        R.Status = 0;
        Integer k = BRFindKeyAndRef(Owner, R, 0);
        if (k > 1) return k;
        if (k == 0) {
            k = BRNextKey(Owner, R);
        } else {
            // The last row has vanished: the walk goes on at the entry that followed it (the
            // SQLite driver's next entry follows its cursor, not the key handed to it).
            R = BSA[last];
            ClearRowText(R);
            R.Status = 0;
            k = BRFindKeyAndRef(Owner, R, 1);
        }
        if (k > 1) return k;
        Word n = 0;
        // Nr limits the rows that move the page. The read at the end of a round also fetches the
        // first additional row, hence the bound Nr + Zusaetzlich.
        for (Word i = 1; i <= Nr && InKeyRange(R.IKS) && k == 0; ++i) {
            AppendRow(R, Zusaetzlich);
            ClearRowText(R);
            ++n;
            if (i + 1 <= Nr + Zusaetzlich) {
                k = BRNextKey(Owner, R);
                if (k > 1) return k;
            }
        }
        // Additional rows go below the moved ones without moving the page. With rows 1 to 4 of 5
        // in use, Nr 1 and Zusaetzlich 1, the first new entry lands in row 4 and the second in row
        // 5, and Moved is 2.
        const Word last2 = LastDSRow();
        for (Word j = 1; j <= Zusaetzlich && InKeyRange(R.IKS) && k == 0; ++j) {
            PutRow(W(last2 + j), R);
            ClearRowText(R);
            ++n;
            if (j + 1 <= Zusaetzlich) {
                k = BRNextKey(Owner, R);
                if (k > 1) return k;
            }
        }
        Moved = n;
        // With 2 or more the cursor goes to the first new row: on a full page of 20 with 5 rows
        // taken, 20 - 5 + 1 = 16.
        if (ModifyCurDSRow > 0) {
            if (Moved == 0)
                SetCurDSRow(LastDSRow());
            else if (ModifyCurDSRow > 1)
                SetCurDSRow(W(LastDSRow() - Moved + 1));
        }
        EmptyBrowScreen(W(LastDSRow() + 1), true);
        return 0;
    });
    if (c != 0 || !CompletePage) return c;
    // Only the new rows need texts: with 20 rows and 5 moved the pass starts at row 16. With
    // nothing moved it starts behind the last row.
    const Word last = LastDSRow();
    return CompleteThisPage(Owner, Changed, Moved <= last ? W(last + 1 - Moved) : Word(1), FNrOfDSRows);
}

Integer TKBrowser::BuildPrevPage(TKBrowserBesitzer* Owner, Word Nr, Word& Moved, bool CompletePage, Word ModifyCurDSRow,
                                 bool& Changed) {
    Changed = true;
    Moved = 0;
    const Integer c = MitLeseSperre([&]() -> Integer {
        const Word first = FirstDSRow();
        // FirstDSRow gives one past the page when no row is occupied, so there is no entry to step
        // back from.
        if (first > FNrOfDSRows) return 1;
        RowRec R = BSA[first];
        ClearRowText(R);
        R.Status = 0;
        Integer k = BRFindKeyAndRef(Owner, R, -1);
        // The first row itself: on to the one before it; else the first row has vanished and the
        // entry found before its place is the first new row.
        if (k == 0 && R.Ref == BSA[first].Ref && R.IKS == BSA[first].IKS) k = BRPrevKey(Owner, R);
        if (k > 1) return k;
        Word n = 0;
        for (Word i = 1; i <= Nr && InKeyRange(R.IKS) && k == 0; ++i) {
            InsertRowAtTop(R);
            ClearRowText(R);
            ++n;
            if (i + 1 <= Nr) {
                k = BRPrevKey(Owner, R);
                if (k > 1) return k;
            }
        }
        Moved = n;
        // With 2 or more the cursor goes to row Moved, the lowest of the new rows: 5 rows put on
        // top of a full page give row 5.
        if (ModifyCurDSRow > 0) {
            if (Moved == 0)
                SetCurDSRow(1);
            else if (ModifyCurDSRow > 1)
                SetCurDSRow(Moved);
        }
        return 0;
    });
    if (c != 0 || !CompletePage) return c;
    // On a page that begins at row 1 the new rows are 1 to Moved; the rows pushed down brought
    // their texts along.
    return CompleteThisPage(Owner, Changed, 1, Moved);
}

// Rebuilds around the cursor's record: find it, fill the rows below, then those above, and use
// rows from the other side where the range ends early. The inner walks leave out the completion,
// which runs once at the end on the packed page.
Integer TKBrowser::BuildThisPage(TKBrowserBesitzer* Owner, bool& Changed) {
    Changed = true;
    const Word cur = std::clamp<Word>(FCurDSRow, 1, BRMaxRows);
    // Must be copied before the keys are cleared, as it is the only record of where the page
    // stood.
    RowRec R = BSA[cur];
    EmptyBrowScreen(1, false);
    R.Status = 0;
    Integer c = BRFindKeyAndRef(Owner, R, 0);
    if (c > 1) return c;
    if (c == 1) {
        // The row is gone: the entry after its place, else the one before (searched from the
        // place itself, which both drivers understand).
        const RowRec weg = R;
        c = BRFindKeyAndRef(Owner, R, 1);
        if (c > 1) return c;
        if (c != 0 || !InKeyRange(R.IKS)) {
            // The forward search has changed R, so the backward search starts again from the saved
            // place.
            R = weg;
            c = BRFindKeyAndRef(Owner, R, -1);
            if (c > 1) return c;
            if (c != 0 || !InKeyRange(R.IKS)) {
                EmptyBrowScreen(1, true);
                SetCurDSRow(1);
                return 1;
            }
        }
    }
    if (FCurDSRow < 1 || FCurDSRow > FNrOfDSRows) FCurDSRow = 1;
    // R still carries the old text of the cursor row, so the completion pass can tell whether it
    // changes.
    CopyRow(R, BSA[FCurDSRow]);
    bool lokal = false;
    Word m = 0;
    // Page of 10, cursor on row 4: 6 rows are wanted below. If only 2 exist, the next step asks
    // for 10 - 2 - 1 = 7 above; when all 7 are found the record ends on row 8 and the page is
    // full.
    c = BuildNextPage(Owner, W(FNrOfDSRows - FCurDSRow), m, false, 0, lokal, 0);
    if (c > 1) return c;
    const bool full = FNrOfDSRows - FCurDSRow == m;
    if (!full || FCurDSRow != 1) {
        Word m2 = 0;
        c = BuildPrevPage(Owner, W(FNrOfDSRows - m - 1), m2, false, 0, lokal);
        if (c > 1) return c;
        // Counts the rows now above the record, which is its row once the page is packed to row 1,
        // even if the run still starts lower down.
        SetCurDSRow(W(m2 + 1));
    }
    // Too few rows above: page of 10, cursor on 4, all 6 found below but only 1 above. The run
    // starts at row 3, so 2 more rows are fetched below; appending them moves the record to row 2,
    // where the cursor already is.
    if (full && FCurDSRow != cur) {
        Word m3 = 0;
        c = BuildNextPage(Owner, W(FirstDSRow() - 1), m3, false, 0, lokal, 0);
        if (c > 1) return c;
    }
    PackeNachOben();
    return CompleteThisPage(Owner, Changed, 1, FNrOfDSRows);
}

Integer TKBrowser::BuildNewPage(TKBrowserBesitzer* Owner, Word NewKeyNr, const GenKeyStr& NewKeyStr, Integer NewRef,
                                Word NewCurDSRow, Word NewNrOfDSRows) {
    bool Changed = false;
    if (NewNrOfDSRows > AllocNrOfDSRows) return 0;
    SetNrOfDSRows(NewNrOfDSRows);
    Word cur = NewCurDSRow;
    ClampRow(cur, false);
    // On an emptied page (the display empties it before it repositions) the record keeps the
    // row asked for; otherwise the row is limited to the rows the page holds.
    if (LastDSRow() == 0)
        FCurDSRow = cur;
    else
        SetCurDSRow(cur);
    KeyNr = NewKeyNr;
    GenKeyStr key = KeyText(NewKeyStr);
    Integer ref = NewRef;
    // A place outside the range is moved to its nearer end, so the rebuild starts where a
    // neighbouring entry can be found.
    ClampToKeyRange(key, ref);
    // BuildThisPage takes its starting place from the cursor slot. Only key and reference are
    // replaced; the old text stays for the comparison.
    RowRec& r = BSA[FCurDSRow];
    r.IKS = key;
    r.Ref = ref;
    return BuildThisPage(Owner, Changed);
}

// ---------------------------------------------------------------------------------------------
// H operations

void TKBrowser::SetStatus(Integer c) {
    // Cleared on each outcome, so the H moves set OtherAction after their last SetStatus. A result
    // of 1, nothing to show, also counts as not OK and makes the next move rebuild first.
    OtherAction = false;
    StatusOK = c == 0;
    if (c != 0) ShowErrorOccured(c);
}

void TKBrowser::HBuildFirstPage(TKBrowserBesitzer* Owner, bool& Changed) { SetStatus(BuildFirstPage(Owner, Changed)); }
void TKBrowser::HBuildLastPage(TKBrowserBesitzer* Owner, bool& Changed) { SetStatus(BuildLastPage(Owner, Changed)); }

void TKBrowser::HBuildThisPage(TKBrowserBesitzer* Owner, bool& Changed) {
    Changed = true;
    // After a failure the cursor may stand on no occupied row; with no record to build around, the
    // first page is taken.
    if (!StatusOK && (FCurDSRow == 0 || FCurDSRow > LastDSRow()))
        HBuildFirstPage(Owner, Changed);
    else
        SetStatus(BuildThisPage(Owner, Changed));
}

void TKBrowser::HBuildNextPage(TKBrowserBesitzer* Owner, Word Nr, Word& Moved, bool CompletePage, Word ModifyCurDSRow,
                               bool& Changed, Word Zusaetzlich) {
    bool rebuilt = false;
    Moved = 0;
    if (!StatusOK) {
        HBuildThisPage(Owner, Changed);
        rebuilt = true;
    }
    // Asked again because the rebuild may have failed too; then no step is made and Moved stays 0.
    if (StatusOK) SetStatus(BuildNextPage(Owner, Nr, Moved, CompletePage, ModifyCurDSRow, Changed, Zusaetzlich));
    OtherAction = rebuilt;
}

void TKBrowser::HBuildPrevPage(TKBrowserBesitzer* Owner, Word Nr, Word& Moved, bool CompletePage, Word ModifyCurDSRow,
                               bool& Changed) {
    bool rebuilt = false;
    Moved = 0;
    if (!StatusOK) {
        HBuildThisPage(Owner, Changed);
        rebuilt = true;
    }
    // As in HBuildNextPage, the step follows only a successful rebuild, and OtherAction tells the
    // caller that the page was rebuilt as well.
    if (StatusOK) SetStatus(BuildPrevPage(Owner, Nr, Moved, CompletePage, ModifyCurDSRow, Changed));
    OtherAction = rebuilt;
}

void TKBrowser::HBuildNewPage(TKBrowserBesitzer* Owner, Word NewKeyNr, const GenKeyStr& NewKeyStr, Integer NewRef, Word NewCurDSRow,
                              Word NewNrOfDSRows) {
    SetStatus(BuildNewPage(Owner, NewKeyNr, NewKeyStr, NewRef, NewCurDSRow, NewNrOfDSRows));
}

void TKBrowser::HShrinkPage(TKBrowserBesitzer* Owner, Word N) {
    if (StatusOK) {
        SetStatus(ShrinkPage(N));
    } else if (N != 0) {
        SetNrOfDSRows(N);
        bool Changed = false;
        HBuildThisPage(Owner, Changed);
    }
}

void TKBrowser::HExpandPage(TKBrowserBesitzer* Owner, Word N) {
    if (StatusOK) {
        SetStatus(ExpandPage(Owner, N));
    } else if (N <= AllocNrOfDSRows) {
        SetNrOfDSRows(N);
        bool Changed = false;
        HBuildThisPage(Owner, Changed);
    }
}

Integer TKBrowser::ShrinkPage(Word N) {
    if (N == 0) return 0;
    // Cursor on 15 and a new length of 10: the shift is 5, rows 6 to 15 become 1 to 10 and the
    // cursor stands on 10. With the cursor on 4 nothing shifts, and the rows below 10 are dropped.
    const Word shift = N < FCurDSRow ? W(FCurDSRow - N) : 0;
    SetNrOfDSRows(N);
    if (shift > 0) {
        FCurDSRow = W(FCurDSRow - shift);
        // Swapping carries key and text along without a read. The rows pushed out end up behind
        // the new length, where the next call clears them.
        for (Word i = 1; i <= FNrOfDSRows && i + shift <= BRMaxRows; ++i) std::swap(BSA[i], BSA[i + shift]);
    }
    EmptyBrowScreen(W(FNrOfDSRows + 1), true);
    return 0;
}

Integer TKBrowser::ExpandPage(TKBrowserBesitzer* Owner, Word N) {
    if (N > AllocNrOfDSRows) return 0;
    SetNrOfDSRows(N);
    // A page of 10 full rows enlarged to 15 needs 5. If only 2 follow below, 3 are taken from
    // above and the cursor moves down by 3 with its record.
    const Word need = W(FNrOfDSRows - LastDSRow());
    Word moved = 0;
    bool Changed = false;
    Integer c = BuildNextPage(Owner, need, moved, true, 0, Changed, 0);
    if (c != 0) return c;
    if (moved < need) {
        // The key range ended below: rows from above, the cursor stays on its record.
        Word moved2 = 0;
        c = BuildPrevPage(Owner, W(need - moved), moved2, true, 0, Changed);
        if (c == 0) FCurDSRow = W(FCurDSRow + moved2);
    }
    return c;
}

// ---------------------------------------------------------------------------------------------
// Position estimates

namespace {
// The key's columns in the order of the key, as the terms they sort by, when all of them sort
// upwards (else none).
std::vector<String> KeySpalten(TSqLiteDriver& d, Word KeyNr) { return d.SortAusdruecke(KeyNr); }
// Joins with commas and puts vor before each name; the same list is used on both sides of the
// comparison in SqlZaehleVor.
String Liste(const std::vector<String>& v, const String& vor) {
    String s;
    for (const String& x : v) s += (s.empty() ? String() : String(u",")) + vor + x;
    return s;
}
}  // namespace

bool TKBrowser::SqlZaehleVor(const GenKeyStr& KS, Integer Ref, Integer& Anzahl) {
    TSqLiteDriver* d = UsedDriver ? UsedDriver->SqLiteTreiber : nullptr;
    Anzahl = 0;
    if (!d || !d->FDConnection) return false;
    try {
        TFDQuery q;
        q.SetConnection(d->FDConnection);
        std::vector<String> spalten = KeySpalten(*d, KeyNr);
        // Without a record, or when the key's columns do not all sort upwards, the comparison of
        // column lists cannot be used and the key text decides instead.
        if (Ref > 0 && !spalten.empty()) {
            // The rows before the record in the order of the key, the row id after the key.
            if (spalten.back() != u"hrowID") spalten.push_back(u"hrowID");
            q.SQL().SetText(u"SELECT COUNT(*) FROM " + d->TabelleName + u" WHERE (" + Liste(spalten, u"") + u") < (SELECT " +
                            Liste(spalten, u"") + u" FROM " + d->TabelleName + u" WHERE hrowID = :kvref);");
            if (TFDParam* p = q.FindParam(u"kvref")) p->SetAsInteger(Ref);
        } else {
            const String bed = KS.empty() ? String() : d->AufbauWhere(KeyNr, KS, true, u"<", true);
            q.SQL().SetText(u"SELECT COUNT(*) FROM " + d->TabelleName + bed + u";");
            // Parameters exist only if a condition was built; an empty key gives a statement
            // without one.
            if (!bed.empty()) d->SetzeWhereParameterExtern(q);
        }
        q.Open();
        if (!q.IsEmpty()) Anzahl = q.Fields(0).AsInteger();
        return true;
    } catch (const std::exception& e) {
        // The estimate fails (IsamStatus); the scroll bar keeps its place.
        ProtokolliereAusnahme(u"TKBrowser.SqlZaehleVor", Utf8ToString(e.what()));
        return false;
    }
}

bool TKBrowser::SqlEintragBei(Integer Offset, GenKeyStr& KS, Integer& Ref) {
    TSqLiteDriver* d = UsedDriver ? UsedDriver->SqLiteTreiber : nullptr;
    if (!d || !d->FDConnection) return false;
    Integer id = 0;
    try {
        TFDQuery q;
        q.SetConnection(d->FDConnection);
        std::vector<String> spalten = KeySpalten(*d, KeyNr);
        String ordnung = d->AufbauOrder(KeyNr, u"", true, true);
        // The order has to match the one SqlZaehleVor counts in, with the row id behind the key,
        // or a position and its entry would not belong together. A key without an order of its own
        // goes by row id alone.
        if (ordnung.empty())
            ordnung = u" ORDER BY hrowID";
        else if (!spalten.empty() && spalten.back() != u"hrowID")
            ordnung += u",hrowID";
        q.SQL().SetText(u"SELECT hrowID FROM " + d->TabelleName + ordnung + u" LIMIT 1 OFFSET :kvpos;");
        if (TFDParam* p = q.FindParam(u"kvpos")) p->SetAsInteger(std::max<Integer>(Offset, 0));
        q.Open();
        // An offset behind the last row gives an empty result, which counts as no entry.
        if (q.IsEmpty()) return false;
        id = q.Fields(0).AsInteger();
    } catch (const std::exception& e) {
        // The estimate fails (IsamStatus); the list stays where it is.
        ProtokolliereAusnahme(u"TKBrowser.SqlEintragBei", Utf8ToString(e.what()));
        return false;
    }
    // The driver has to stand on the record first, because the key text is built from its current
    // record. Ref and KS are set only after that has succeeded.
    if (!UsedDriver->trFindByRef(id)) return false;
    Ref = id;
    KS = KeyText(UsedDriver->trBuildkeywithnumber(static_cast<Byte>(KeyNr & 0xFF)));
    return true;
}

Integer TKBrowser::BRGetApprKeyAndRef(Word RelPos, Word Scale, GenKeyStr& UserKey, Integer& UserDatRef) {
    IsamStatus = 0;
    if (!UsedDriver) return 0;
    if (UsedDriver->IsamTreiber) {
        if (!UsedDriver->IsamTreiber->trApprKeyAndRef(static_cast<Byte>(KeyNr & 0xFF), RelPos, Scale, UserKey, UserDatRef))
            IsamStatus = Fehler();
        else
            UserKey = KeyText(UserKey);
        return IsamStatus;
    }
    if (UsedDriver->SqLiteTreiber) {
        const Integer n = UsedDriver->trUsedRecs();
        if (n <= 0) return IsamStatus = 1;
        // Spreads 0 to Scale over the offsets 0 to n - 1, rounded to the nearest. With 101 rows,
        // Scale 200 and RelPos 50 it is (50 * 100 + 100) / 200 = 25, and RelPos 200 gives the last
        // offset, 100. The product is formed in 64 bits, as it can exceed an Integer.
        const Integer pos = Scale == 0 ? 0 : static_cast<Integer>((static_cast<long long>(std::min(RelPos, Scale)) * (n - 1) + Scale / 2) / Scale);
        if (!SqlEintragBei(pos, UserKey, UserDatRef)) IsamStatus = 1;
    }
    return IsamStatus;
}

Integer TKBrowser::BRGetApprRelPos(Word& RelPos, Word Scale, const GenKeyStr& UserKey, Integer UserDatRef) {
    IsamStatus = 0;
    if (!UsedDriver) return 0;
    if (UsedDriver->IsamTreiber) {
        if (!UsedDriver->IsamTreiber->trApprRelPos(static_cast<Byte>(KeyNr & 0xFF), RelPos, Scale, UserKey, UserDatRef))
            IsamStatus = Fehler();
        return IsamStatus;
    }
    if (UsedDriver->SqLiteTreiber) {
        // Rows whose key sorts before, spread over the scale from the first to the last row.
        const Integer n = UsedDriver->trUsedRecs();
        Integer vor = 0;
        if (!SqlZaehleVor(UserKey, UserDatRef, vor)) return IsamStatus = 1;
        // The reverse of the calculation in BRGetApprKeyAndRef: 25 rows before, Scale 200 and 101
        // rows give (25 * 200 + 50) / 100 = 50. A single row would divide by zero and is set to 0.
        RelPos = n <= 1 ? 0 : W(std::min<long long>(Scale, (static_cast<long long>(vor) * Scale + (n - 1) / 2) / (n - 1)));
    }
    return IsamStatus;
}

void TKBrowser::HGetApprRelPos(Word& RelPos, Word Scale, const GenKeyStr& UserKey, Integer UserDatRef) {
    RelPos = 0;
    SetStatus(BRBeginReadLock());
    if (!StatusOK) return;
    Integer n = 0;
    SetStatus(BRUsedKeys(n));
    // With fewer than two keys there is nothing to spread, and RelPos stays 0.
    if (StatusOK && n >= 2) {
        const Word d = kv::detail::ApprRand(Scale, n);
        Word pos = 0;
        SetStatus(BRGetApprRelPos(pos, W(Scale + d), UserKey, UserDatRef));
        // The margin lets the ends of the scale be reached. With Scale 100 and 50 keys d is 8 and
        // the driver is asked on 108: an answer of 58 becomes 54, answers up to 4 become 0 and
        // those from 104 on become 100.
        if (StatusOK) RelPos = pos <= d / 2 ? Word(0) : std::min<Word>(W(pos - d / 2), Scale);
    }
    SetStatus(BREndReadLock());
}

namespace kv::detail {
Word ApprRand(Word Scale, Integer n) {
    if (n < 2) return 2;
    // The fewer keys share the scale, the wider the margin. On Scale 100, 1000 keys give q = 0 and
    // a margin of 2, 50 keys give q = 2 and 8, and 3 keys give q = 33 and 200.
    const Integer q = Scale / n;
    // Gives about t, taken from whole divisions: Scale 100 and t = 8 give s = 12 and 100 / 12 = 8.
    // A scale shorter than t would make s zero and gets 2.
    auto teil = [&](Word t) -> Word {
        const Word s = W(Scale / t);
        return s == 0 ? Word(2) : W(Scale / s);
    };
    Word d = 2;
    if (q == 0)
        d = 2;
    else if (q == 1)
        d = teil(4);
    else if (q == 2)
        d = teil(8);
    else if (q <= 4)
        d = teil(10);
    else if (q <= 10)
        d = teil(25);
    else if (q <= 20)
        d = teil(50);
    else if (q <= 25)
        d = Scale;
    else if (q <= 33)
        d = W(2 * Scale);
    else
        d = W(4 * Scale);
    if (d < 2) d = 2;
    // Made even, so that half the margin taken off at each end is a whole number.
    return W(d & ~Word(1));
}
}  // namespace kv::detail

namespace {
// One point of the bisection: Pos is the position asked for, Rel the position estimated back for
// the entry found there. The two may differ, and the search compares Rel.
struct Probe {
    GenKeyStr Key;
    Integer Ref = 0;
    Word Pos = 0;
    Word Rel = 0;
};
}  // namespace

void TKBrowser::HGetApprKeyAndRef(TKBrowserBesitzer* Owner, Word RelPos, Word Scale, GenKeyStr& UserKey, Integer& UserDatRef) {
    if (RelPos == 0 || RelPos >= Scale) {
        // The first or last entry of the whole index (a later page around it brings it into the range).
        RowRec R;
        // At the top the search runs forwards from the empty key, at the bottom backwards from a
        // key of characters 255 with the largest reference.
        if (RelPos != 0) {
            R.IKS = GenKeyStr(size_t(GenKeyStrMax), char16_t(255));
            R.Ref = BRRefNachAllen;
        }
        SetStatus(BRFindKeyAndRef(Owner, R, RelPos == 0 ? 1 : -1));
        if (StatusOK) {
            UserKey = R.IKS;
            UserDatRef = R.Ref;
        }
        return;
    }
    UserKey.clear();
    UserDatRef = 0;
    if (UsedDriver && UsedDriver->SqLiteTreiber) {
        // The SQLite estimate is exact: the entry at the position itself, no bisection.
        GenKeyStr k;
        Integer r = 0;
        SetStatus(BRGetApprKeyAndRef(RelPos, Scale, k, r));
        if (StatusOK) {
            UserKey = k;
            UserDatRef = r;
        }
        return;
    }
    // Held over the whole search, so that the estimates refer to one state of the index; the begin
    // inside HGetApprRelPos is then only counted.
    SetStatus(BRBeginReadLock());
    if (StatusOK) {
        // The bounds start as the ends of the scale: lo at 0 with an empty key, hi at Scale behind
        // the last entry.
        Probe lo, hi, p;
        hi.Key = GenKeyStr(size_t(GenKeyStrMax), char16_t(255));
        hi.Ref = BRRefNachAllen;
        hi.Pos = hi.Rel = Scale;
        p.Pos = W(Scale / 2);
        const Probe* antwort = nullptr;
        for (;;) {
            SetStatus(BRGetApprKeyAndRef(p.Pos, Scale, p.Key, p.Ref));
            // Translates the found entry back into a position, since the estimate by position need
            // not land exactly where it was asked.
            if (StatusOK) HGetApprRelPos(p.Rel, Scale, p.Key, p.Ref);
            if (!StatusOK) break;
            if (p.Rel == RelPos) {
                antwort = &p;
                break;
            }
            if (p.Rel > RelPos)
                hi = p;
            else
                lo = p;
            // Both bounds on the same entry or the same estimated position cannot be told apart
            // any further, so the latest probe is the answer.
            if ((lo.Key == hi.Key && lo.Ref == hi.Ref) || lo.Rel == hi.Rel) {
                antwort = &p;
                break;
            }
            const Word naechste = W((lo.Pos + hi.Pos) / 2);
            // No position is left between the bounds. The nearest of the three probes wins, and p
            // on a tie: for RelPos 30 with lo at 27, hi at 34 and p at 34 it is lo. Otherwise the
            // interval shrinks with each round, which ends the loop.
            if (naechste == lo.Pos || naechste == hi.Pos) {
                auto abstand = [RelPos](const Probe& x) { return x.Rel > RelPos ? x.Rel - RelPos : RelPos - x.Rel; };
                antwort = &p;
                if (abstand(lo) < abstand(*antwort)) antwort = &lo;
                if (abstand(hi) < abstand(*antwort)) antwort = &hi;
                break;
            }
            p.Pos = naechste;
        }
        if (antwort) {
            UserKey = antwort->Key;
            UserDatRef = antwort->Ref;
        }
    }
    // A failure of the search stays the recorded outcome; the result of the unlocking counts only
    // after a search that went well.
    const bool warOk = StatusOK;
    const Integer e = BREndReadLock();
    if (warOk) SetStatus(e);
}
