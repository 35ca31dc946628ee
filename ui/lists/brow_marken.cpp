/*
 * Keeps the marks (multiple selection) of a record list in each of its three displays and changes
 * them by single record, by range and by a rubber band drawn with the mouse. The data grid holds
 * its marks as selected rows of the grid control, so there the data set's cursor has to stand on a
 * record before it is marked or asked about; the other displays hold record references in
 * internselectarray, where 0 is a free slot. A click goes through MarkiereAktuelleZeile to
 * AddSelectRow_Current, which marks one record or walks from a remembered start to the clicked
 * one. AddSelectRow_dbSelect does the same with marks stored as rows of a select table. The band
 * runs as ErstelleImg, then ImgSetBounds and MarkiereUnterMaus for a mouse move, then LoescheImg.
 * A walk over the marks begins with erste, goes on with naechste and loads the record with
 * getDBFeld.
 */
#include "ui/lists/brow_marken.h"

#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/grids.h"
#include "storage/db_base.h"
#include "tables/small/select_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_mousedbgrid.h"

#include <algorithm>

namespace {

// Answers 0 when there is no open data set, no row, no such field or a NULL in it. Callers can
// pass that on as a reference, because 0 is not stored as a mark.
Integer HRowID(TDataSet* ds) {
    if (!ds || !ds->Active() || ds->IsEmpty()) return 0;
    TField* f = ds->FindField(u"hrowID");
    return f && !f->IsNull() ? static_cast<Integer>(f->AsLargeInt()) : 0;
}

// Disables a data set's controls for a scope.
class TGesperrt {
public:
    // While the controls are disabled the grid does not follow the cursor, so a search or walk
    // through the rows neither scrolls nor flickers. The calls are counted by the data set, so
    // scopes may be nested. A null data set is accepted.
    explicit TGesperrt(TDataSet* ds) : ds_(ds) {
        if (ds_) ds_->DisableControls();
    }
    ~TGesperrt() {
        if (ds_) ds_->EnableControls();
    }
    // A copy would enable the controls a second time and upset the data set's count.
    TGesperrt(const TGesperrt&) = delete;
    TGesperrt& operator=(const TGesperrt&) = delete;

private:
    TDataSet* ds_;
};

}  // namespace

// Null when there is no list, or when its selection object is of another class; callers have to
// test the result.
TqkBrowMarken* BrowMarken(TqkBrow* b) { return b ? dynamic_cast<TqkBrowMarken*>(b->Browinternselect.get()) : nullptr; }

TqkBrowMarken::TqkBrowMarken(TqkBrow* owner) : TqkBrowSelect(owner) {}

TqkBrowMarken::~TqkBrowMarken() {
    // The band image is a component of the list; while the list is being freed it goes with it.
    internselect_img_ = nullptr;
    internselectarray.clear();
}

enumBrowTyp TqkBrowMarken::Typ() const { return Owner->getBrowTyp(); }
TqkMouseDBGrid* TqkBrowMarken::Grid() const { return Owner->BrowDBGridCtrl ? Owner->BrowDBGridCtrl->Grid : nullptr; }
TDataSet* TqkBrowMarken::GridDaten() const {
    TqkMouseDBGrid* g = Grid();
    return g && g->DataSource() ? g->DataSource()->DataSet() : nullptr;
}
TDataSet* TqkBrowMarken::ListeDaten() const { return Owner->BrowDBListeCtrl ? Owner->BrowDBListeCtrl->GetDataSet() : nullptr; }

void TqkBrowMarken::Ereignis() {
    if (Owner->OnInternselect) Owner->OnInternselect();
}

// Empties the array once it holds nothing but freed slots. Single zeros are left in place, since
// internselect_zaehler is an index into the array and removing an entry would shift the ones
// behind it.
void TqkBrowMarken::Aufraeumen() {
    if (!internselectarray.empty() && std::all_of(internselectarray.begin(), internselectarray.end(), [](Integer v) { return v == 0; }))
        internselectarray.clear();
}

bool TqkBrowMarken::DBGridSelektiert() {
    TqkMouseDBGrid* g = Grid();
    return g && g->SelectedRows().CurrentRowSelected();
}

// Brings the cursor to a screen row by the distance from the grid's current row: with row 3
// current and row 7 wanted, the data set moves by 4. False means there is no row to stand on.
bool TqkBrowMarken::GridAufZeile(Integer arow) {
    TqkMouseDBGrid* g = Grid();
    TDataSet* ds = GridDaten();
    if (!g || !ds || !ds->Active() || ds->IsEmpty()) return false;
    if (arow != g->Row()) ds->MoveBy(arow - g->Row());
    return true;
}

// ---------------------------------------------------------------------------------------------
// One record

void TqkBrowMarken::markiere_Current(Integer aref, Byte wie) {
    if (Typ() == eBrowTypDBGrid) {
        TqkMouseDBGrid* g = Grid();
        if (!g || !GridDaten()) return;
        const bool sel = g->SelectedRows().CurrentRowSelected();
        if (sel && wie == 1) return;
        if (!sel && wie == 0) return;
        g->SelectedRows().SetCurrentRowSelected(!sel);
        Ereignis();
        return;
    }
    // A mark is removed by zeroing its slot, and a new one takes the first zero before the array
    // grows: {5, 0, 9} becomes {5, 7, 9} when 7 is marked, and {0, 7, 9} when 5 is then unmarked.
    for (Integer& s : internselectarray)
        if (s == aref) {
            if (wie == 1) return;
            s = 0;
            Ereignis();
            return;
        }
    Aufraeumen();
    // Reference 0 means no record and is also the sign of a free slot, so it cannot be stored as a
    // mark.
    if (wie == 0 || aref == 0) return;
    auto frei = std::find(internselectarray.begin(), internselectarray.end(), 0);
    if (frei != internselectarray.end())
        *frei = aref;
    else
        internselectarray.push_back(aref);
    Ereignis();
}

// For callers that know only the reference. In the data grid the record is located first, and the
// cursor stays on it afterwards; the other displays need no cursor for marking.
void TqkBrowMarken::markiere_FindRef(Integer aref, Byte wie) {
    if (Typ() != eBrowTypDBGrid) {
        markiere_Current(aref, wie);
        return;
    }
    TDataSet* ds = GridDaten();
    if (!ds || !ds->Active()) return;
    bool gefunden = false;
    {
        TGesperrt sperre(ds);
        gefunden = ds->Locate(u"hrowID", TDBValue(aref));
        // A reference the list does not hold marks nothing (not the row that happens to be current).
        if (gefunden) markiere_Current(aref, wie);
    }
}

// In the data grid this answers for the current row whatever aref is; use istmarkiert_FindRef for
// another record. Otherwise the list's internselect setting decides whether the array or the
// external select table is asked.
bool TqkBrowMarken::istmarkiert_(Integer aref) {
    if (Typ() == eBrowTypDBGrid) return DBGridSelektiert();
    switch (Owner->internselect) {
    case eInternSelectIntern: {
        const bool da = std::find(internselectarray.begin(), internselectarray.end(), aref) != internselectarray.end() && aref != 0;
        Aufraeumen();
        return da;
    }
    case eInternSelectdbSelect: return externdbselect && externdbselect->FindeRef(aref);
    default: return false;
    }
}

// Unlike markiere_FindRef this puts the cursor back, as a question must not change the current
// record. After a failed Locate there is nothing to restore, because the cursor has not moved.
bool TqkBrowMarken::istmarkiert_FindRef(Integer aref) {
    if (Typ() != eBrowTypDBGrid) return istmarkiert_(aref);
    TDataSet* ds = GridDaten();
    if (!ds || !ds->Active()) return false;
    TGesperrt sperre(ds);
    const TBookmark b = ds->GetBookmark();
    const bool gefunden = ds->Locate(u"hrowID", TDBValue(aref));
    const bool r = gefunden && istmarkiert_(aref);
    if (gefunden && !b.empty() && ds->BookmarkValid(b)) ds->GotoBookmark(b, false);
    return r;
}

bool TqkBrowMarken::istmarkiert_ColRow(Integer acol, Integer arow) {
    switch (Typ()) {
    case eBrowTypStringgrid: {
        if (!Owner->PBrowser || !Owner->BrowStringGridCtrl->Grid) return false;
        // Turns a grid row into an index of the page array, which counts from 1: with one title
        // row, grid row 1 gives 1 - 1 + 1 = 1. Title rows give 0 or less and are refused.
        const Integer zeile = arow - Owner->BrowStringGridCtrl->Grid->FixedRows() + 1;
        if (zeile < 1 || zeile > BRMaxRows) return false;
        return istmarkiert_(Owner->PBrowser->BSA[static_cast<size_t>(zeile)].Ref);
    }
    case eBrowTypDBGrid: {
        TqkMouseDBGrid* g = Grid();
        TDataSet* ds = GridDaten();
        if (arow < 1 || acol < 1 || !g || !ds || !ds->Active() || ds->IsEmpty()) return false;
        if (arow == g->Row()) return DBGridSelektiert();
        // The row of another grid line is looked at without leaving the current one.
        TGesperrt sperre(ds);
        const TBookmark b = ds->GetBookmark();
        const Integer bewegt = ds->MoveBy(arow - g->Row());
        // MoveBy answers how far it really went. With row 3 current and row 6 asked for, a result
        // of 2 means the data ended before that line, and the row reached instead must not answer
        // for it.
        const bool r = bewegt == arow - g->Row() && DBGridSelektiert();
        if (!b.empty()) ds->GotoBookmark(b, false);
        return r;
    }
    default: return false;
    }
}

// ---------------------------------------------------------------------------------------------
// Counting, walking, clearing

Integer TqkBrowMarken::anzmarkiert() {
    if (Typ() == eBrowTypDBGrid) return Grid() ? Grid()->SelectedRows().Count() : 0;
    return static_cast<Integer>(std::count_if(internselectarray.begin(), internselectarray.end(), [](Integer v) { return v > 0; }));
}

// Tells whether there is a real multiple selection. In the data grid one selected row is not
// enough; in the other displays a single mark counts only when it lies on a record other than the
// current one. Two or more marks always count.
bool TqkBrowMarken::markiert() {
    if (Typ() == eBrowTypDBGrid) return anzmarkiert() > 1;
    const Integer n = anzmarkiert();
    if (n != 1) return n >= 2;
    const Integer mark = *std::find_if(internselectarray.begin(), internselectarray.end(), [](Integer v) { return v > 0; });
    if (Typ() == eBrowTypDBliste) return mark != HRowID(ListeDaten());
    TdbBase* db = Owner->dbFeld;
    if (!db) return true;
    db->reload_(true, true, true);
    return mark != db->getWorkRefNr();
}

// Starts a walk and answers whether there is a mark at all. The counter is an index into the
// grid's selected rows or into internselectarray, depending on the display, and -1 means no walk
// is running.
bool TqkBrowMarken::erste() {
    internselect_zaehler = -1;
    if (Typ() == eBrowTypDBGrid) {
        if (anzmarkiert() > 0) internselect_zaehler = 0;
    } else {
        for (size_t i = 0; i < internselectarray.size(); ++i)
            if (internselectarray[i] > 0) {
                internselect_zaehler = static_cast<Integer>(i);
                break;
            }
    }
    return internselect_zaehler != -1;
}

// Skips freed slots: with {0, 7, 0, 9} erste stops at index 1, naechste at index 3, and the next
// call answers false and leaves the counter at 3.
bool TqkBrowMarken::naechste() {
    if (internselect_zaehler < 0) return false;
    if (Typ() == eBrowTypDBGrid) {
        if (internselect_zaehler + 1 >= anzmarkiert()) return false;
        ++internselect_zaehler;
        return true;
    }
    for (size_t i = static_cast<size_t>(internselect_zaehler) + 1; i < internselectarray.size(); ++i)
        if (internselectarray[i] > 0) {
            internselect_zaehler = static_cast<Integer>(i);
            return true;
        }
    return false;
}

// Loads the record of the walk's current mark into the list's table object. In the data grid the
// cursor is moved to the marked row and stays there, which setMarker relies on. A slot whose mark
// was taken off meanwhile gives false.
bool TqkBrowMarken::getDBFeld() {
    if (internselect_zaehler < 0 || !Owner->dbFeld) return false;
    if (Typ() == eBrowTypDBGrid) {
        TqkMouseDBGrid* g = Grid();
        TDataSet* ds = GridDaten();
        if (!g || !ds || internselect_zaehler >= g->SelectedRows().Count()) return false;
        try {
            // A bookmark can outlive its row, and going to it then raises; the failure is logged
            // and this mark is reported as not loadable.
            ds->GotoBookmark(g->SelectedRows().Items(internselect_zaehler));
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TqkBrowSelect.getDBFeld");
            return false;
        }
        return Owner->dbFeld->FindByRef(HRowID(ds));
    }
    if (internselect_zaehler >= static_cast<Integer>(internselectarray.size())) return false;
    const Integer ref = internselectarray[static_cast<size_t>(internselect_zaehler)];
    return ref != 0 && Owner->dbFeld->FindByRef(ref);
}

// Changes the mark at which the walk stands. In the data grid the current row is changed, so
// getDBFeld has to come first. Elsewhere the slot is only zeroed, so the walk can go on with
// naechste from the same index.
void TqkBrowMarken::setMarker(bool markiert_) {
    Integer ref = 0;
    if (Typ() != eBrowTypDBGrid && internselect_zaehler >= 0 && internselect_zaehler < static_cast<Integer>(internselectarray.size()))
        ref = internselectarray[static_cast<size_t>(internselect_zaehler)];
    markiere_Current(ref, markiert_ ? 1 : 0);
}

// Also ends a running walk, whose index would point at nothing. OnInternselect is not raised here,
// and marks in an external select table are not touched.
void TqkBrowMarken::LoescheAlleMarker() {
    internselect_zaehler = -1;
    if (Typ() == eBrowTypDBGrid) {
        if (Grid()) Grid()->SelectedRows().Clear();
    } else {
        internselectarray.clear();
    }
}

// ---------------------------------------------------------------------------------------------
// Click marking

void TqkBrowMarken::MarkiereAktuelleZeile(Integer arow, Integer acol, TMouseButton Button, TShiftState Shift) {
    if (Owner->AktiveAnzeige()->GetEditorModus()) return;
    const enumBrowTyp typ = Typ();
    const bool intern = Owner->internselect == eInternSelectIntern;
    const bool kurz = Owner->brLayout == ebrLayoutKurz || Owner->brLayout == ebrLayoutIcons;
    if (typ == eBrowTypDBGrid) {
        if ((Shift & ssCtrl) && intern) return;
        if (!GridAufZeile(arow)) return;
        TqkMouseDBGrid* g = Grid();
        // Taken after the cursor has moved, so it names the clicked row. A Shift click leaves it
        // alone: it is the end of a range, and the start must survive until DatenLauf has used it.
        if (!(Shift & ssShift)) internselectbookmark = GridDaten()->GetBookmark();
        if (kurz) g->SetCol(acol);
    } else if (typ == eBrowTypDBliste) {
        TDataSet* ds = ListeDaten();
        if (!(Shift & ssShift) && ds && ds->Active()) internselectbookmark = ds->GetBookmark();
    } else if (typ == eBrowTypStringgrid) {
        TStringGrid* g = Owner->BrowStringGridCtrl->Grid;
        if (!g || !Owner->PBrowser) return;
        g->SetRow(arow);
        if (kurz) g->SetCol(acol);
    }
    if (typ == eBrowTypStringgrid) {
        const Integer zeile = arow - Owner->BrowStringGridCtrl->Grid->FixedRows() + 1;
        if (zeile < 1 || zeile > Owner->PBrowser->LastDSRow()) return;
        Owner->PBrowser->SetCurDSRow(static_cast<Word>(zeile));
    }
    // The order decides when conditions overlap: Ctrl with Shift toggles instead of marking a
    // range. With internal marks a plain left click gives 3, while a right click gives 3 in the
    // string grid and 0 in the other displays.
    Integer mode = 0;
    if (Shift & ssCtrl)
        mode = 1;
    else if (Button == mbRight && !intern)
        mode = 1;
    else if (Shift & ssShift)
        mode = 2;
    else if (intern && !(Button == mbRight && typ != eBrowTypStringgrid))
        mode = 3;
    // Called for mode 0 too: nothing is marked then, but in the string grid the call still records
    // the clicked record's key as the start of the next range.
    Owner->AddSelectRow_Current(mode);
    if (typ == eBrowTypStringgrid) Owner->BrowStringGridCtrl->DisplayRow(Owner->PBrowser->FCurDSRow, true);
}

// The key under which the list is sorted at the moment. Comparing two of these tells which record
// comes first on screen, which main keys would not.
String TqkBrowMarken::ListenKey(TdbBase* db) { return db->getCurrentKeyStr(static_cast<Byte>(Owner->GetCurrentKeyNr())); }

// Marks the records from the anchor to the target, both included, by walking the table in the
// list's key order. The anchor is found by its main key; its list key compared with zielkey gives
// the direction. The table object's current record moves on the way, so callers read the target's
// key and reference beforehand.
template <class F>
void TqkBrowMarken::SchluesselLauf(TdbBase* db, const String& anker, const String& zielkey, Integer zielref, bool nurGezeigte,
                                   F markiere) {
    if (!db->FindWithHauptKeyStr(anker)) return;
    const Byte key = static_cast<Byte>(Owner->GetCurrentKeyNr());
    const Integer vergleich = oStrings->strCmp(ListenKey(db), zielkey);
    if (nurGezeigte && Owner->PBrowser) {
        // The list's own walk: its page engine steps over the records outside its key range or
        // refused by its row filter, so only what the list shows gets a mark.
        TKBrowser& p = *Owner->PBrowser;
        RowRec rr;
        rr.IKS = ListenKey(db);
        rr.Ref = db->getWorkRefNr();
        const Integer richtung = vergleich <= 0 ? 1 : -1;
        if (p.BRFindKeyAndRef(Owner, rr, richtung) != 0) return;
        for (;;) {
            // The mark is set before the test for the end, so the target itself is included. A
            // record outside the key range is stepped over without ending the walk.
            if (p.InKeyRange(rr.IKS)) markiere(rr.Ref);
            if (rr.Ref == zielref || vergleich == 0) return;
            if ((richtung > 0 ? p.BRNextKey(Owner, rr) : p.BRPrevKey(Owner, rr)) != 0) return;
        }
    }
    markiere(db->getWorkRefNr());
    if (vergleich == 0) return;
    const bool vor = vergleich < 0;
    for (;;) {
        if (!(vor ? db->NaechstePrim(key) : db->VorigePrim(key))) return;
        const Integer ref = db->getWorkRefNr();
        markiere(ref);
        if (ref == zielref) return;
    }
}

// The same range walk for displays with a data set, from internselectbookmark to the current row.
// For example, with the anchor on row 3 and the cursor on row 6 the loop marks 3, 4 and 5, and the
// step after it marks 6.
template <class F>
bool TqkBrowMarken::DatenLauf(TDataSet* ds, bool liste, F markiere) {
    if (!ds || !ds->Active() || ds->IsEmpty()) return false;
    TGesperrt sperre(ds);
    const TBookmark aktuell = ds->GetBookmark();
    // Without a usable start there is no range: the current row becomes the start for next time
    // and false tells the caller that nothing was walked.
    if (internselectbookmark.empty() || !ds->BookmarkValid(internselectbookmark)) {
        internselectbookmark = aktuell;
        return false;
    }
    try {
        auto* dl = liste ? dynamic_cast<IqkDBListeMarken*>(Owner->BrowDBListeCtrl.get()) : nullptr;
        if (!dl || !dl->GeheZuBookmark(internselectbookmark)) ds->GotoBookmark(internselectbookmark, false);
        // A negative comparison means the anchor lies before the current row, so the walk goes
        // down; otherwise it goes up.
        const Integer schritt = ds->CompareBookmarks(internselectbookmark, aktuell) < 0 ? 1 : -1;
        for (Integer n = 0; ds->CompareBookmarks(ds->GetBookmark(), aktuell) != 0; ++n) {
            markiere();
            if (ds->MoveBy(schritt) == 0) break;
        }
        // Brings the cursor back to the row where the walk began, also when MoveBy ran out of rows
        // early, and marks that last row.
        ds->GotoBookmark(aktuell, false);
        markiere();
    } catch (const std::exception&) {
        // The walk ends where it failed; the marks made so far stay and the list goes on.
        ProtokolliereAusnahme(u"TqkBrowSelect.AddSelectRow");
    }
    return true;
}

// Modes: 1 toggles, 2 marks the range from the remembered start, 3 marks, 4 unmarks; other values
// mark nothing. The string grid finds its range by keys, the other two displays by bookmarks.
void TqkBrowMarken::AddSelectRow_Current(Integer Mode) {
    const enumBrowTyp typ = Typ();
    TdbBase* db = Owner->dbFeld;
    Integer ziel = 0;
    String zielkey, anker;
    if (typ == eBrowTypStringgrid) {
        if (Owner->GetCurrentRec() != 0 || !db) return;
        db->reloadRef(Owner->GetCurrentDatRef());
        zielkey = ListenKey(db);
        ziel = db->getWorkRefNr();
        // The old start has to be read before the next line replaces it with the current record.
        // As every call replaces it, a second Shift click in the string grid goes on from the
        // previous click, whereas the bookmark displays keep their first start.
        anker = oStrings->KeyStr2Str(internSelectkeystr_);
        internSelectkeystr_ = oStrings->Str2KeyStr(db->getHauptKeyStr());
    } else if (typ == eBrowTypDBliste) {
        if (!db) return;
        ziel = HRowID(ListeDaten());
    } else if (typ == eBrowTypDBGrid) {
        ziel = HRowID(GridDaten());
    }
    switch (Mode) {
    case 1: markiere_Current(ziel, 2); return;
    case 3: markiere_Current(ziel, 1); return;
    case 4: markiere_Current(ziel, 0); return;
    case 2: break;
    default: return;
    }
    if (typ == eBrowTypStringgrid) {
        SchluesselLauf(db, anker, zielkey, ziel, true, [this](Integer ref) { markiere_FindRef(ref, 1); });
    } else if (typ == eBrowTypDBGrid) {
        TDataSet* ds = GridDaten();
        if (DatenLauf(ds, false, [this] { markiere_Current(0, 1); }) && Owner->BrowDBGridCtrl) Owner->BrowDBGridCtrl->refresh_Position(false);
    } else if (typ == eBrowTypDBliste) {
        TDataSet* ds = ListeDaten();
        DatenLauf(ds, true, [this, ds] { markiere_FindRef(HRowID(ds), 1); });
        if (auto* dl = dynamic_cast<IqkDBListeMarken*>(Owner->BrowDBListeCtrl.get())) dl->Neuzeichnen();
    }
}

// Here a mark is a row of dbSelect. The modes are those of AddSelectRow_Current, plus 0, which
// only remembers the record. MitBrowser takes the record from the list and redraws it afterwards;
// otherwise adbFeld's own current record is used.
void TqkBrowMarken::AddSelectRow_dbSelect(TdbSelect* dbSelect, TdbBase* adbFeld, Integer i, bool MitBrowser) {
    if (!dbSelect || !adbFeld) return;
    // A record is marked once: a second row would outlive the first one's removal and keep the
    // record marked after the user took the mark off.
    auto add = [dbSelect](Integer ref) {
        if (dbSelect->FindeRef(ref)) return;
        dbSelect->Clear();
        dbSelect->SetRef(ref);
        dbSelect->Add(eDBAddFast);
    };
    Integer ziel = 0;
    String zielkey, anker = oStrings->KeyStr2Str(dbselectSelectkeystr_);
    if (MitBrowser) {
        if (Owner->GetCurrentRec() != 0) return;
        adbFeld->reloadRef(Owner->GetCurrentDatRef());
        zielkey = ListenKey(adbFeld);
        ziel = adbFeld->getWorkRefNr();
        dbselectSelectkeystr_ = oStrings->Str2KeyStr(adbFeld->getHauptKeyStr());
        // A record remembered by mode 0 is marked together with the next one: mode 0 on record 12
        // and then mode 3 on record 15 leaves both marked. It is used once and then forgotten.
        if (lastaktref > 0 && (i == 1 || i == 3)) {
            add(lastaktref);
            lastaktref = 0;
        }
    } else {
        ziel = adbFeld->getWorkRefNr();
        dbselectSelectkeystr_ = oStrings->Str2KeyStr(adbFeld->getHauptKeyStr());
    }
    const enumBrowTyp typ = Typ();
    bool gelaufen = false;
    switch (i) {
    case 0: lastaktref = ziel; return;
    case 1:
        if (dbSelect->FindeRef(ziel))
            dbSelect->Loesche();
        else
            add(ziel);
        break;
    case 3: add(ziel); break;
    case 4:
        if (dbSelect->FindeRef(ziel)) dbSelect->Loesche();
        break;
    case 2:
        if (MitBrowser && (typ == eBrowTypDBGrid || typ == eBrowTypDBliste)) {
            TDataSet* ds = typ == eBrowTypDBGrid ? GridDaten() : ListeDaten();
            gelaufen = DatenLauf(ds, typ == eBrowTypDBliste, [&] { add(HRowID(ds)); });
            if (gelaufen && typ == eBrowTypDBGrid && Owner->BrowDBGridCtrl) Owner->BrowDBGridCtrl->refresh_Position(false);
            if (typ == eBrowTypDBliste)
                if (auto* dl = dynamic_cast<IqkDBListeMarken*>(Owner->BrowDBListeCtrl.get())) dl->Neuzeichnen();
        } else {
            SchluesselLauf(adbFeld, anker, zielkey, ziel, MitBrowser, add);
        }
        break;
    default: return;
    }
    if (!MitBrowser) return;
    // A range walk has already refreshed the grid's position, so the query is read again only for
    // the other changes.
    if (typ == eBrowTypDBGrid && !gelaufen) Owner->RefreshBrow(true);
    Owner->UpdateBrowserScreen();
}

// ---------------------------------------------------------------------------------------------
// The rubber band

void TqkBrowMarken::ErstelleImg(Integer x, Integer y, TShiftState shift) {
    delete internselect_img_;
    internselect_img_ = nullptr;
    internselect_rect_vis = false;
    if (shift & ssDouble) return;
    if (Typ() == eBrowTypDBliste) {
        internselect_rect = TRect(x, y, x + 1, y + 1);
        internselect_rect_vis = true;
        altimgl = x;
        altimgt = y;
        altimgr = x + 1;
        altimgb = y + 1;
    } else if (TControl* c = Owner->AktiveAnzeige()->DBControl()) {
        internselect_img_ = new TImage(Owner);
        TWinControl* parent = dynamic_cast<TWinControl*>(c);
        if (oSetups && oSetups->KV7Fkt(eKV7FktAllg) && c->Parent()) parent = c->Parent();
        if (parent) internselect_img_->SetParent(parent);
        internselect_img_->SetBounds(x, y, 1, 1);
        internselect_img_->SetVisible(false);
        internselect_img_->SetStretch(true);
        internselect_img_->SetAutoSize(false);
    }
    internselect_img_x = x;
    internselect_img_y = y;
    // The memory of cells belongs to one band. Left over from the last one, it would make this
    // band skip cells it has to mark.
    MausFeldLeeren();
}

namespace {
// The band from the anchor to the mouse point: left of or above the anchor it starts one pixel
// after the point.
TRect BandBis(Integer ax, Integer ay, Integer x, Integer y) {
    TRect r{};
    // The width is never negative and equals the distance moved: from anchor 100 to mouse 140 the
    // band is 100 to 140, and to mouse 60 it is 61 to 101.
    if (x < ax)
        r.Left = x + 1, r.Right = r.Left + (ax - x);
    else
        r.Left = ax, r.Right = ax + (x - ax);
    if (y < ay)
        r.Top = y + 1, r.Bottom = r.Top + (ay - y);
    else
        r.Top = ay, r.Bottom = ay + (y - ay);
    return r;
}
}  // namespace

// Stretches the band to the mouse point and hands back the cells at the corners of the old one.
// They have to be read before the bounds change, as MarkiereUnterMaus needs them to find the cells
// the band has left.
void TqkBrowMarken::ImgSetBounds(Integer x, Integer y, Integer& acolleft, Integer& arowtop, Integer& acolright, Integer& arowbottom) {
    TRect alt{};
    if (Typ() == eBrowTypDBliste) {
        if (!internselect_rect_vis) return;
        alt = internselect_rect;
    } else {
        if (!internselect_img_) return;
        alt = TRect(internselect_img_->Left(), internselect_img_->Top(), internselect_img_->Left() + internselect_img_->Width(),
                    internselect_img_->Top() + internselect_img_->Height());
    }
    Owner->GridMouseToCell(alt.Left, alt.Top, acolleft, arowtop);
    Owner->GridMouseToCell(alt.Right, alt.Bottom, acolright, arowbottom);
    const TRect neu = BandBis(internselect_img_x, internselect_img_y, x, y);
    if (Typ() == eBrowTypDBliste)
        internselect_rect = neu;
    else
        internselect_img_->SetBounds(neu.Left, neu.Top, neu.Right - neu.Left, neu.Bottom - neu.Top);
}

// Goes over the old and the new band together, marking what lies inside the new one and unmarking
// the rest. If the band shrinks from rows 2 to 5 to rows 2 to 3, rows 2 and 3 get mode 3, rows 4
// and 5 mode 4. A mark set earlier is lost too when the band passes over it and leaves.
void TqkBrowMarken::MarkiereUnterMaus(Integer acolleft, Integer arowtop, Integer acolright, Integer arowbottom) {
    if (Typ() == eBrowTypDBliste) {
        if (!internselect_rect_vis) return;
        const TRect& b = internselect_rect;
        const TRect gesamt(std::min(altimgl, b.Left), std::min(altimgt, b.Top), std::max(altimgr, b.Right), std::max(altimgb, b.Bottom));
        std::vector<std::pair<Integer, bool>> arr;
        if (auto* dl = dynamic_cast<IqkDBListeMarken*>(Owner->BrowDBListeCtrl.get())) arr = dl->MarkierungImBereich(gesamt, b);
        altimgl = b.Left;
        altimgt = b.Top;
        altimgr = b.Right;
        altimgb = b.Bottom;
        // The record list has no grid rows, so the record's reference is passed in place of the
        // row; AddSelectRow_ColRow uses it unchanged as the target.
        for (const auto& [ref, drin] : arr) AddSelectRow_ColRow(drin ? 3 : 4, 1, ref);
        return;
    }
    if (!internselect_img_) return;
    const Integer l = internselect_img_->Left(), t = internselect_img_->Top();
    Integer cl = 0, rt = 0, cr = 0, rb = 0;
    Owner->GridMouseToCell(l, t, cl, rt);
    Owner->GridMouseToCell(l + internselect_img_->Width(), t + internselect_img_->Height(), cr, rb);
    const Integer c0 = std::min({acolleft, cl}), c1 = std::max({acolright, cr});
    const Integer r0 = std::min({arowtop, rt}), r1 = std::max({arowbottom, rb});
    auto* c = dynamic_cast<TDrawGrid*>(Owner->AktiveAnzeige()->DBControl());
    const bool lang = Owner->brLayout == ebrLayoutLang;
    for (Integer r = r0; r <= r1; ++r) {
        for (Integer col = c0; col <= c1; ++col) {
            if (c) c->InvalidateCell(col, r);
            if (!lang) AddSelectRow_ColRow(col >= cl && col <= cr && r >= rt && r <= rb ? 3 : 4, col, r);
        }
        // In the long layout a grid row is one record, so it is handled once with column 1; in the
        // other layouts the cells are handled singly.
        if (lang) AddSelectRow_ColRow(r >= rt && r <= rb ? 3 : 4, 1, r);
    }
}

// Answers whether the cell already got this mode during the band, and otherwise notes it. This
// spares a cursor move per cell on every mouse move. Positions outside 0 to 100 are not
// remembered, so they are worked on each time.
bool TqkBrowMarken::MausFeldGesetzt(Integer Mode, Integer ACol, Integer ARow) {
    if (ACol < 0 || ARow < 0 || ACol > 100 || ARow > 100) return false;
    Byte& f = MausFeld[static_cast<size_t>(ARow)][static_cast<size_t>(ACol)];
    if (f == Mode) return true;
    f = static_cast<Byte>(Mode);
    return false;
}

// Applies the band to one cell, with 3 to mark and 4 to unmark; a record already in the wanted
// state is left alone. In the data grid this moves the cursor to the row.
void TqkBrowMarken::AddSelectRow_ColRow(Integer Mode, Integer ACol, Integer ARow) {
    const enumBrowTyp typ = Typ();
    if (typ == eBrowTypStringgrid) {
        if (!Owner->PBrowser || !Owner->BrowStringGridCtrl->Grid) return;
        const Integer zeile = ARow - Owner->BrowStringGridCtrl->Grid->FixedRows() + 1;
        if (zeile < 1 || zeile > BRMaxRows) return;
        const Integer ref = Owner->PBrowser->BSA[static_cast<size_t>(zeile)].Ref;
        const bool da = istmarkiert_(ref);
        if ((Mode == 3 && !da) || (Mode == 4 && da)) {
            markiere_Current(ref, Mode == 3 ? 1 : 0);
            Owner->BrowStringGridCtrl->DisplayRow(zeile, zeile == Owner->PBrowser->FCurDSRow);
        }
        return;
    }
    if (Mode != 3 && Mode != 4) return;
    if (MausFeldGesetzt(Mode, ACol, ARow)) return;
    Integer ziel = ARow;
    if (typ == eBrowTypDBGrid) {
        if (ARow < 1 || !GridAufZeile(ARow)) return;
        ziel = HRowID(GridDaten());
    }
    const bool da = typ == eBrowTypDBGrid ? DBGridSelektiert() : istmarkiert_(ziel);
    if (Mode == 3 && !da) markiere_Current(ziel, 1);
    if (Mode == 4 && da) markiere_Current(ziel, 0);
}

// Paints the part of the band that falls into one cell, whose rectangle is LeftTop. For a cell
// from 0 to 100 and a band starting at 80 with width 50, that is 80 to 100. Where they do not
// overlap, the edges cross and nothing is drawn.
void TqkBrowMarken::ZeichneImg(TCanvas& acanvas, const TRect& LeftTop) {
    if (Typ() == eBrowTypDBliste || !internselect_img_) return;
    try {
        const Integer bl = internselect_img_->Left(), bt = internselect_img_->Top();
        TRect r;
        r.Left = std::max(LeftTop.Left, bl);
        r.Top = std::max(LeftTop.Top, bt);
        r.Right = std::min(LeftTop.Right, bl + internselect_img_->Width() - 1);
        r.Bottom = std::min(LeftTop.Bottom, bt + internselect_img_->Height() - 1);
        if (r.Left < r.Right && r.Top < r.Bottom) Grafik().RectTransparent(acanvas, r, static_cast<TColor>(0xECCAA8), 80);
    } catch (const std::exception&) {
        // A band that cannot be painted leaves the cell as it is; the next paint tries again.
        ProtokolliereAusnahme(u"TqkBrowSelect.ZeichneImg");
    }
}

void TqkBrowMarken::LoescheImg() {
    if (internselect_img_) {
        delete internselect_img_;
        internselect_img_ = nullptr;
        internselect_rect = TRect{};
        // The band was painted into the cells themselves, so freeing the image does not remove it
        // from the screen; the cells have to be painted again.
        if (TControl* c = Owner->AktiveAnzeige()->DBControl()) c->Invalidate();
        MausFeldLeeren();
    }
    // For the record list this flag is the whole band: once it is off, ImgSetBounds and
    // MarkiereUnterMaus return at once.
    internselect_rect_vis = false;
}
