/*
 * Connects a TqkBrow list to the control that shows it: creates the control, passes its events to
 * the list, fills in captions, columns and rows, and finds the current record. The string grid
 * shows the rows the page engine keeps in BSA, and its height sets the engine's page size. The
 * data grid instead turns the engine's key range and the list's filter into a SELECT and moves
 * through its own query. Header, fields and filter are kept in Owner. InitBrow has to come first,
 * and the data grid needs InitDataSource before Oeffne can read rows.
 */
#include "ui/browser/brow_anzeige.h"

#include "core/settings/setups.h"
#include "foundation/ssobject.h"
#include "platform/db/data_source.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/listview.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "platform/rtl/sysutils.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_mousedbgrid.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <algorithm>
#include <cmath>

TBrowAnzeigeDienste& BrowAnzeigeDienste() {
    // One instance for the whole program, made at the first call. It is returned by reference, so
    // what one caller sets the others see.
    static TBrowAnzeigeDienste d;
    return d;
}

// ---------------------------------------------------------------------------------------------
// What every display shares

bool TqkBrowAnzeigeCtrl::iProcessPostCommand(TShiftState BS, Word BK, bool Status) {
    (void)Status;
    // Without a page engine the key counts as not handled.
    if (!Owner->PBrowser) return false;
    // The command of a key is its key code; keys with a modifier carry none.
    Owner->brLastComm = BS == 0 ? BK : 0;
    // Plain Delete removes a record only when the focus is in the display, the footer's search
    // field or the list itself; elsewhere it goes on as an ordinary command. The cast gives null
    // for a missing control and for one that cannot take the focus.
    if (BK == VK_DELETE && BS == 0) {
        auto* c = dynamic_cast<TWinControl*>(DBControl());
        const bool fokus = (c && c->Focused()) || (Owner->eFooterSuchFeld && Owner->eFooterSuchFeld->Focused()) || Owner->Focused();
        if (fokus) {
            Owner->iLoeschen_Datensatz();
            return true;
        }
    }
    return Owner->ProcessPostCommand();
}

// Drops the blanks so that a field list can be compared with captions that had theirs removed too:
// "Call alt:CALL" becomes "Callalt:CALL". The string grid overrides this with another form.
String TqkBrowAnzeigeCtrl::FelderText(const String& sFelder) const {
    String s;
    for (char16_t c : sFelder)
        if (c != u' ') s += c;
    return s;
}

// Stores header, footer, fields and formats in the list. The derived versions call this first and
// then read Owner->lwHeader and Owner->FDFelder, so these must be set before columns are built.
void TqkBrowAnzeigeCtrl::SetHeaderFooterPrim(const AnsiString& AHeader, const AnsiString& AFooter, bool Start,
                                             const TCol2key& col2key, const TbrFormat& brFormat, const String& sFelder,
                                             bool updateerzwingen, bool aktualisierebrowser) {
    (void)Start, (void)updateerzwingen, (void)aktualisierebrowser;
    if (!Owner->PBrowser || !Owner->PBrowser->UsedDriver) return;
    Owner->brCol2Key = col2key;
    Owner->brFormat = brFormat;
    Owner->lwHeader = AnsiToString(AHeader);
    Owner->FDFelder = FelderText(sFelder);
    if (DBControl()) Owner->FDHeader = Owner->lwHeader;
    // A footer of the single byte FE means the same as an empty one.
    if (AFooter.empty() || AFooter == "\xFE")
        Owner->lwFooter.clear();
    else
        Owner->lwFooter = AnsiToString(AFooter);
}

// ---------------------------------------------------------------------------------------------
// String grid

void TqkBrowStringGridCtrl::InitBrow() {
    // The grid belongs to the list by VCL ownership, so it is not deleted here; the parent only
    // decides where it appears.
    Grid = new TStringGrid(Owner);
    Grid->SetParent(Owner->GridUntergrund);
    Grid->SetAlign(alClient);
    Grid->SetFixedCols(0);
    Grid->SetFixedRows(1);
    Grid->SetColCount(1);
    // One caption row and one row of data, the least the grid shows until Reinit knows its height.
    Grid->SetRowCount(2);
    // The list's own scroll bars stand for the page engine's position.
    Grid->SetScrollBars(ssNone);
    Grid->SetVisible(false);
    // The handlers capture the list and not this controller, so they depend only on the list's
    // lifetime.
    TqkBrow* b = Owner;
    Grid->OnKeyDown = [b](TObject* s, Word& k, TShiftState sh) { b->BrowGridOnKeyDown(s, k, sh); };
    Grid->OnDblClick = [b](TObject* s) { b->BrowGridOnDoubleClick(s); };
    Grid->OnMouseEnter = [b](TObject* s) { b->BrowGridOnMouseEnter(s); };
    Grid->OnMouseLeave = [b](TObject* s) { b->BrowGridOnMouseLeave(s); };
}

// Fits the page to the grid's height: 400 pixels at 20 a row with one caption row give 400 / 20 -
// 1 = 19 rows. At least one row is kept for a grid without height, and at most BRMaxRows.
void TqkBrowStringGridCtrl::Reinit() {
    if (!Owner->PBrowser || !Grid) return;
    const Integer hoehe = std::max<Integer>(1, Grid->DefaultRowHeight());
    const Integer zeilen = Grid->ClientHeight() / hoehe - Grid->FixedRows();
    lwFullPage = static_cast<Word>(std::clamp<Integer>(zeilen, 1, BRMaxRows));
    // Engine and grid must agree on the number of rows: DisplayRow drops a row that the grid does
    // not have.
    Owner->PBrowser->SetNrOfDSRows(lwFullPage);
    Grid->SetRowCount(lwFullPage + Grid->FixedRows());
}

// A row with an error status gets a fixed text and returns 1 before the handler is called, so
// OnBuildRow does not see a record that could not be read.
Integer TqkBrowStringGridCtrl::BuildRow(RowRec& RR) {
    if (RR.Status != 0) {
        RR.Row = " ***** Datensatz nicht lesbar *****";
        return 1;
    }
    if (Owner->OnBuildRow) Owner->OnBuildRow(RR);
    return 0;
}

Integer TqkBrowStringGridCtrl::PerformFilter(RowRec& RR, bool& UseIt) {
    // Set before the handler runs: without a handler, or when it leaves the flag alone, the row is
    // kept.
    UseIt = true;
    if (Owner->OnPerformFilter) Owner->OnPerformFilter(RR, UseIt);
    return 0;
}

Integer TqkBrowStringGridCtrl::PreCompletePage() {
    if (Owner->OnPreCompletePage) Owner->OnPreCompletePage();
    return 0;
}

Integer TqkBrowStringGridCtrl::PostCompletePage() {
    if (Owner->OnPostCompletePage) Owner->OnPostCompletePage();
    return 0;
}

void TqkBrowStringGridCtrl::DisplayRow(Integer I, bool Inverse) {
    if (!Grid || !Owner->PBrowser || I < 1 || I > BRMaxRows) return;
    const Integer zeile = I - 1 + Grid->FixedRows();
    if (zeile >= Grid->RowCount()) return;
    // The row text holds the columns separated by ";".
    const String text = AnsiToString(Owner->PBrowser->BSA[static_cast<size_t>(I)].Row);
    // With "DL1ABC;20240101" and three columns the first part ends at 6, the second starts at 7
    // and takes the rest. The start then becomes 16, one past the size of 15, and the third cell
    // is cleared. A start equal to the size is still valid: it is the empty part after a final
    // ";".
    size_t von = 0;
    for (Integer c = 0; c < Grid->ColCount(); ++c) {
        const size_t bis = text.find(u';', von);
        Grid->SetCells(c, zeile, von <= text.size() ? text.substr(von, bis == String::npos ? String::npos : bis - von) : String());
        von = bis == String::npos ? text.size() + 1 : bis + 1;
    }
    // Only moves the selection to this row; a call without Inverse leaves the selection where it
    // was.
    if (Inverse) Grid->SetRow(zeile);
}

// The string grid keeps the field names apart with commas where the base class drops the blanks:
// "Call Datum" becomes "Call,Datum".
String TqkBrowStringGridCtrl::FelderText(const String& sFelder) const {
    String s = sFelder;
    for (char16_t& c : s)
        if (c == u' ') c = u',';
    return s;
}

void TqkBrowStringGridCtrl::SetHeaderFooterPrim(const AnsiString& AHeader, const AnsiString& AFooter, bool Start,
                                                const TCol2key& col2key, const TbrFormat& brFormat, const String& sFelder,
                                                bool updateerzwingen, bool aktualisierebrowser) {
    // Repeated from the base class, which returns without a result: going on would build the
    // columns from the old header.
    if (!Owner->PBrowser || !Owner->PBrowser->UsedDriver) return;
    TqkBrowAnzeigeCtrl::SetHeaderFooterPrim(AHeader, AFooter, Start, col2key, brFormat, sFelder, updateerzwingen, aktualisierebrowser);
    // Without Start only the stored texts change, and the columns keep their captions and widths.
    if (!Start || !Grid) return;
    std::vector<String> titel;
    const String h = Owner->lwHeader;
    size_t von = 0;
    // The end is included on purpose: an empty header gives one empty caption, and "A;B;" gives
    // three, the last one empty.
    while (von <= h.size()) {
        const size_t bis = h.find(u';', von);
        titel.push_back(h.substr(von, bis == String::npos ? String::npos : bis - von));
        if (bis == String::npos) break;
        von = bis + 1;
    }
    Grid->SetColCount(std::max<Integer>(1, static_cast<Integer>(titel.size())));
    const Integer zeichen = std::max<Integer>(1, Grid->Canvas().TextWidth(u"0"));
    Integer summe = 0;
    for (Integer c = 0; c < static_cast<Integer>(titel.size()); ++c) {
        Grid->SetCells(c, 0, titel[static_cast<size_t>(c)]);
        // Room for the caption and one more character: "Call" at 8 pixels a digit is (4 + 1) * 8 =
        // 40.
        Integer w = (static_cast<Integer>(titel[static_cast<size_t>(c)].size()) + 1) * zeichen;
        if (Owner->OnBrowColWidths)
            if (const Integer b = Owner->OnBrowColWidths(c); b > 0) w = b;  // 0: no stored width
        Grid->SetColWidths(c, w);
        summe += w;
    }
    // The last column fills the grid.
    const Integer rest = Grid->ClientWidth() - summe;
    // With 400 pixels of width and a sum of 300 the last column grows by 100. If the columns are
    // already wider than the grid, they stay as they are.
    if (rest > 0 && !titel.empty()) {
        const Integer letzte = static_cast<Integer>(titel.size()) - 1;
        Grid->SetColWidths(letzte, Grid->ColWidths(letzte) + rest);
    }
}

// Reads the record of the current row. 5 means the engine cannot be called now, 1 that no filled
// row is current; otherwise the result of BRGetRec is returned. The check against LastDSRow comes
// before BSA is indexed.
Integer TqkBrowStringGridCtrl::GetCurrentRec() {
    if (!Owner->CanCallLowBrowser()) return 5;
    TKBrowser& b = *Owner->PBrowser;
    const Word cur = b.FCurDSRow;
    if (cur < 1 || cur > b.LastDSRow()) return 1;
    return b.BRGetRec(b.BSA[cur], true, true);
}

bool TqkBrowStringGridCtrl::iProcessPostCommand(TShiftState BS, Word BK, bool Status) {
    if (!Owner->PBrowser) return false;
    // Escape is handled ahead of the base class: it is stored as the command even with a modifier
    // held, and CloseFrage is set from Status before the command is processed.
    if (BK == VK_ESCAPE && ((Grid && Grid->Focused()) || Owner->Focused())) {
        Owner->brLastComm = BK;
        Owner->CloseFrage = !Status;
        return Owner->ProcessPostCommand();
    }
    return TqkBrowAnzeigeCtrl::iProcessPostCommand(BS, BK, Status);
}

TControl* TqkBrowStringGridCtrl::DBControl() { return Grid; }
bool TqkBrowStringGridCtrl::GetEditorModus() { return Grid && (Grid->Options() & goAlwaysShowEditor); }
// Row selection and the open editor replace each other, and the other options are kept.
// GetEditorModus recognises the mode by goAlwaysShowEditor, so both must use that flag.
void TqkBrowStringGridCtrl::UmschaltungEditMode(bool anaus) {
    if (!Grid) return;
    TGridOptions o = Grid->Options();
    if (anaus)
        o = (o & ~goRowSelect) | goEditing | goAlwaysShowEditor;
    else
        o = (o & ~(goEditing | goAlwaysShowEditor)) | goRowSelect;
    Grid->SetOptions(o);
}

// ---------------------------------------------------------------------------------------------
// Data grid, list view, data list

TqkBrowDBGridCtrl::TqkBrowDBGridCtrl(TqkBrow* owner) : TqkBrowAnzeigeCtrl(owner) {}

// The grid is not owned here and may outlive this object, so it must let go of the data source,
// and the source of the query, before the two are freed. The grid itself must still exist at this
// point.
TqkBrowDBGridCtrl::~TqkBrowDBGridCtrl() {
    if (Grid) Grid->SetDataSource(nullptr);
    if (quelle_) quelle_->SetDataSet(nullptr);
}

void TqkBrowDBGridCtrl::InitBrow() {
    Grid = new TqkMouseDBGrid(Owner);
    Grid->SetParent(Owner->GridUntergrund);
    Grid->SetAlign(alClient);
    TqkBrow* b = Owner;
    Grid->OnKeyDown = [b](TObject* s, Word& k, TShiftState sh) { b->BrowGridOnKeyDown(s, k, sh); };
    Grid->OnDblClick = [b](TObject* s) { b->BrowGridOnDoubleClick(s); };
    Grid->OnMouseEnter = [b](TObject* s) { b->BrowGridOnMouseEnter(s); };
    Grid->OnMouseLeave = [b](TObject* s) { b->BrowGridOnMouseLeave(s); };
    Grid->OnCellClick = [b](TColumn* c) { b->BrowGridOnCellclick(c); };
}
TControl* TqkBrowDBGridCtrl::DBControl() { return Grid; }
bool TqkBrowDBGridCtrl::GetEditorModus() { return Grid && (Grid->Options() & dgAlwaysShowEditor); }

namespace {
// Null when there is no engine, no driver, or no SQLite driver in it; callers test only this one
// pointer.
TSqLiteDriver* SqlTreiber(TqkBrow* b) {
    return b->PBrowser && b->PBrowser->UsedDriver ? b->PBrowser->UsedDriver->SqLiteTreiber : nullptr;
}
}  // namespace

// Creates query and data source on the first call and reuses them later. The query is left closed;
// Oeffne opens it. With reinit the old columns go, and SetHeaderFooterPrim with Start builds new
// ones.
void TqkBrowDBGridCtrl::InitDataSource(bool reinit) {
    TSqLiteDriver* d = SqlTreiber(Owner);
    if (!d || !d->FDConnection) return;
    if (!query_) {
        query_ = std::make_unique<TFDQuery>();
        quelle_ = std::make_unique<TDataSource>();
        quelle_->SetDataSet(query_.get());
    }
    query_->Close();
    if (reinit && Grid) Grid->Columns().Clear();
    query_->SetConnection(d->FDConnection);
    if (Grid) Grid->SetDataSource(quelle_.get());
    Owner->keineAktualisierung_bei_wechslesortierung = false;
}

// Builds the statement from key range, filter, grouping, order and limit and opens it. False means
// that no rows were read: no SQLite driver, InitDataSource not yet called, access locked, or an
// error from the database.
bool TqkBrowDBGridCtrl::Oeffne() {
    TSqLiteDriver* d = SqlTreiber(Owner);
    if (!d || !query_ || Owner->Datenzugriff_gesperrt) return false;
    const Integer key = Owner->GetCurrentKeyNr();
    // The key range as bound parameters; the list's filter is a condition written by the program.
    const String low = kv::detail::KeyText(Owner->PBrowser->LowKey_), high = kv::detail::KeyText(Owner->PBrowser->HighKey_);
    String bed = low.empty() && high.empty() ? String() : Trim(d->AufbauWhere(key, low, high, false));
    // The brackets keep an "or" inside either condition from reaching into the other: range r and
    // filter "a or b" give "(r) and (a or b)".
    if (!Owner->FDFilter.empty()) bed = bed.empty() ? Owner->FDFilter : u"(" + bed + u") and (" + Owner->FDFilter + u")";
    String sql = u"SELECT * FROM " + d->TabelleName + (bed.empty() ? String() : u" WHERE " + bed);
    if (!Owner->FDGroupBy.empty()) sql += u" GROUP BY " + Owner->FDGroupBy;
    // A negative limit reads from the other end: without a key order, -100 gives "ORDER BY hrowID
    // DESC LIMIT 100", the 100 highest ids with the highest first. Zero sets no limit.
    String ordnung = d->AufbauOrder(key, Owner->FDLimit < 0 ? u"<" : u"", true, true);
    if (ordnung.empty()) ordnung = Owner->FDLimit < 0 ? u" ORDER BY hrowID DESC" : u" ORDER BY hrowID";
    sql += ordnung;
    if (Owner->FDLimit != 0) sql += u" LIMIT " + IntToStr(Owner->FDLimit < 0 ? -Owner->FDLimit : Owner->FDLimit);
    // Kept before the attempt, so that after an error it still holds the statement that failed.
    LetzteAbfrage = sql;
    try {
        query_->Close();
        // The text has to be set before the values are bound, since the parameters come from it,
        // and the values before Open.
        query_->SQL().SetText(sql);
        if (!bed.empty()) d->SetzeWhereParameterExtern(*query_);
        Owner->BindeFDFilterWerte(*query_);
        query_->Open();
        return true;
    } catch (const std::exception& e) {
        // The grid stays empty; the list goes on.
        ProtokolliereAusnahme(u"TqkBrowDBGridCtrl.Oeffne", Utf8ToString(e.what()));
        return false;
    }
}

void TqkBrowDBGridCtrl::SetAndUpdateBrowserEx(const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode, bool) {
    Owner->Browinternselect->LoescheAlleMarker();
    // Read before Oeffne, because reopening the query loses the row it stood on.
    const Integer vorher = GetCurrentDatRef();
    gefunden_ = false;
    if (!Oeffne() || query_->IsEmpty()) return;
    switch (RefMode) {
    // A reference of 0 or less asks for the row shown before.
    case eBrowRefExakt: gefunden_ = query_->Locate(u"hrowID", TDBValue(NewRef > 0 ? NewRef : vorher)); break;
    case eBrowRefErste:
        query_->First();
        gefunden_ = true;
        break;
    case eBrowRefLetzte:
        query_->Last();
        gefunden_ = true;
        break;
    case eBrowRefNaechste: {
        // The first row whose key is at or after the key given.
        TSqLiteDriver* d = SqlTreiber(Owner);
        const String ziel = kv::detail::KeyText(NewKeyStr);
        // Goes through the rows in their display order and compares keys as text, so a late match
        // costs a walk over much of the result. Without a match the last row becomes current, but
        // gefunden_ stays false.
        for (query_->First(); !query_->Eof(); query_->Next())
            if (d->BuildKeyWithNumberExtern(Owner->GetCurrentKeyNr(), query_.get()) >= ziel) {
                gefunden_ = true;
                break;
            }
        if (!gefunden_) query_->Last();
        break;
    }
    case eBrowRefNone: break;
    }
}

// Returns 0 for no row: query closed or empty, or hrowID missing or null. Callers take only values
// above 0 as a record.
Integer TqkBrowDBGridCtrl::GetCurrentDatRef() {
    if (!query_ || !query_->Active() || query_->IsEmpty()) return 0;
    TField* f = query_->FindField(u"hrowID");
    return f && !f->IsNull() ? static_cast<Integer>(f->AsLargeInt()) : 0;
}

// 0 means the record was found, 1 that no row is shown or the table no longer has it.
Integer TqkBrowDBGridCtrl::GetCurrentRec() {
    const Integer id = GetCurrentDatRef();
    // The table stands on the row shown, so that what is done to the current record meets it.
    if (id <= 0 || !Owner->dbFeld || !Owner->dbFeld->FindByRef(id)) return 1;
    return 0;
}

TDataSet* TqkBrowDBGridCtrl::GetDataSet() { return query_.get(); }

Integer TqkBrowDBGridCtrl::FilterCount() { return query_ && query_->Active() ? query_->RecordCount() : 0; }

// Notes the id, reads the rows again and returns to it. False can also mean that the rows are
// fresh but the record has left the result or none was current.
bool TqkBrowDBGridCtrl::refresh_Position(bool) {
    const Integer id = GetCurrentDatRef();
    if (!Oeffne()) return false;
    return id > 0 && query_->Locate(u"hrowID", TDBValue(id));
}

void TqkBrowDBGridCtrl::SetHeaderFooterPrim(const AnsiString& AHeader, const AnsiString& AFooter, bool Start,
                                            const TCol2key& col2key, const TbrFormat& brFormat, const String& sFelder,
                                            bool updateerzwingen, bool aktualisierebrowser) {
    if (!Owner->PBrowser || !Owner->PBrowser->UsedDriver) return;
    TqkBrowAnzeigeCtrl::SetHeaderFooterPrim(AHeader, AFooter, Start, col2key, brFormat, sFelder, updateerzwingen, aktualisierebrowser);
    if (Start && Grid) {
        Grid->Columns().Clear();
        const String& h = Owner->lwHeader;
        size_t von = 0;
        Integer nr = 0;
        // Unlike in the string grid, an empty header gives no column here, and a final ";" adds
        // none.
        while (von < h.size()) {
            size_t bis = h.find(u';', von);
            if (bis == String::npos) bis = h.size();
            const String roh = h.substr(von, bis - von);
            const String titel = Trim(roh);
            // The field of a caption: "caption:field" in the field list.
            String feld;
            const String& fl = Owner->FDFelder;
            // Stops at the first match. For the caption "Call alt" the entry "Callalt:CALL" fits
            // once the caption's blanks are dropped, and the field is CALL.
            for (size_t a = 0; a < fl.size() && feld.empty();) {
                size_t e = fl.find(u';', a);
                if (e == String::npos) e = fl.size();
                const String teil = fl.substr(a, e - a);
                const size_t dp = teil.find(u':');
                if (dp != String::npos) {
                    String c;
                    for (char16_t z : titel)
                        if (z != u' ') c += z;
                    if (teil.substr(0, dp) == c) feld = teil.substr(dp + 1);
                }
                a = e + 1;
            }
            // A caption without a field gets no column but is still counted in nr. For "A;B;C"
            // with no field for B, C has nr 2 but is column 1, and stored widths go by the column.
            if (!feld.empty()) {
                TColumn* col = Grid->Columns().Add();
                col->SetFieldName(feld);
                col->Title().Caption = titel;
                // The untrimmed caption is measured, so blanks in the header widen a column:
                // "Call" with two blanks counts 6 + 1 digits.
                Integer breite = Owner->OnBrowColWidthsEx ? Owner->OnBrowColWidthsEx(nr, titel)
                                                          : (static_cast<Integer>(roh.size()) + 1) * Grid->Canvas().TextWidth(u"0");
                // A width stored with the list's state for this key number wins.
                const Integer key = Owner->GetCurrentKeyNr();
                const Integer spalte = Grid->Columns().Count() - 1;
                // The limits keep both indexes inside the stored table. A stored 80 at a scale of
                // 1.5 and a font factor of 1 gives 120; a scale of 0 counts as 1.
                if (key >= 1 && key <= 60 && spalte <= 50)
                    if (const Integer w = Owner->RegArr.Spalten[static_cast<size_t>(key)][static_cast<size_t>(spalte)]; w > 0)
                        breite = static_cast<Integer>(std::lround(w * (Owner->FScale() == 0 ? 1.0 : Owner->FScale()) *
                                                                  (oSetups ? oSetups->GetFontSkalFaktor() : 1.0)));
                col->SetWidth(breite);
                col->Changed();
            }
            ++nr;
            von = bis + 1;
        }
    }
    // The columns may belong to another order: the rows are read again in it.
    if (aktualisierebrowser) Oeffne();
}

// Rows on one page, less one for the captions: 400 pixels at 20 a row give 19. It is at least 1,
// so paging always moves.
Integer TqkBrowDBGridCtrl::Zeilen() const {
    const Integer h = Grid ? std::max<Integer>(1, Grid->DefaultRowHeight()) : 1;
    return Grid ? std::max<Integer>(1, Grid->ClientHeight() / h - 1) : 1;
}
// This and the moves below do nothing while the query is closed, so keys may arrive before the
// first Oeffne.
void TqkBrowDBGridCtrl::FirstPage() {
    if (query_ && query_->Active()) query_->First();
}
void TqkBrowDBGridCtrl::LastPage() {
    if (query_ && query_->Active()) query_->Last();
}
void TqkBrowDBGridCtrl::PageDown() {
    // MoveBy stops at the last or first row when fewer rows are left than a page holds.
    if (query_ && query_->Active()) query_->MoveBy(Zeilen());
}
void TqkBrowDBGridCtrl::PageUp() {
    if (query_ && query_->Active()) query_->MoveBy(-Zeilen());
}
void TqkBrowDBGridCtrl::LineUp() {
    if (query_ && query_->Active()) query_->Prior();
}
void TqkBrowDBGridCtrl::LineDown() {
    if (query_ && query_->Active()) query_->Next();
}

void TqkBrowListViewCtrl::InitBrow() {
    TextListe = new TListView(Owner);
    TextListe->SetParent(Owner->GridUntergrund);
    TextListe->SetAlign(alClient);
    TextListe->SetVisible(false);
}
TControl* TqkBrowListViewCtrl::DBControl() { return TextListe; }
// The text list shows only when the display is visible and not in picture mode; InitBrow leaves it
// hidden until then.
void TqkBrowListViewCtrl::SetBildText(bool bildtext, bool vis) {
    BildText = bildtext;
    if (TextListe) TextListe->SetVisible(vis && !bildtext);
}

void TqkBrowDBListeCtrl::InitBrow() {
    Grid = new TqkPaintDBCtrlGrid(Owner);
    Grid->SetParent(Owner->GridUntergrund);
    Grid->SetAlign(alClient);
    Grid->SetVisible(false);
}
TControl* TqkBrowDBListeCtrl::DBControl() { return Grid; }
// Only stores the values; the row height of the grid is not changed here.
void TqkBrowDBListeCtrl::SetDefaultRowHeightFaktor(Integer h_unskaliert, double FScale, double Rowheightfaktor) {
    DefaultrowheightUnskaliert = h_unskaliert;
    RowheightScale = FScale;
    LiRowheightfaktor = Rowheightfaktor;
}
