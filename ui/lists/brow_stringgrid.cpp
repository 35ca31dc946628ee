/*
 * Runs a record list on a string grid whose cells mirror one page of records held by the owner's
 * browser object. A move sets the cursor row inside the page or has the browser object build
 * another page; the rows are then copied into the cells, the grid selection follows the cursor row
 * and the scroll bars are recomputed. Two mapping functions convert between 1-based page rows and
 * grid cells, which differ by layout: short fills columns first, icons fill rows first, the others
 * use one grid row per record. Mouse and key handling end in these moves and keep the marks in
 * step.
 */
#include "ui/lists/brow_stringgrid.h"

#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/grids.h"
#include "storage/db_treiber.h"
#include "ui/browser/qkbrow.h"
#include "ui/layout/layout_basis.h"
#include "ui/lists/brow_marken.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/lists/brow_tasten.h"

#include <algorithm>
#include <cmath>

namespace {
// The cast checks no range: a negative number would wrap to a large row number. Results that may
// drop below 1 are therefore clamped with std::max first, as in LineUp and PageUp.
Word W(Integer i) { return static_cast<Word>(i); }
}  // namespace

// ---------------------------------------------------------------------------------------------
// Set-up and size

void TqkBrowStringGrid::InitBrow() {
    // The base set-up has to run first, since Grid is used right below without a null test.
    TqkBrowStringGridCtrl::InitBrow();
    TStringGrid* g = Grid;
    g->SetParentFont(true);
    g->SetColCount(10);
    g->SetRowCount(20);
    g->SetFixedCols(0);
    // Row 0 carries the headings, so records start at grid row 1 and FR() turns up in each
    // conversion between page and grid.
    g->SetFixedRows(1);
    g->SetColor(clWhite);
    g->SetFixedColor(clBtnFace);
    g->SetGridLineWidth(1);
    g->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goDrawFocusSelected | goColSizing | goRowSelect |
                  goThumbTracking);
    const Integer h = std::max<Integer>(1, g->Canvas().TextHeight(u"X"));
    // Row height is 1.4 times the text height, rounded: a text 13 high gives 18.2 and so 18. The
    // minimum of 1 above keeps the height from becoming 0.
    g->SetDefaultRowHeight(static_cast<Integer>(std::nearbyint(1.4 * h)));
    TqkBrow* b = Owner;
    // Mouse events take the way through the owner, while scrolling, drawing and cell editing below
    // come straight here. The lambdas hold bare pointers, so the grid must not raise events once
    // the owner or this object is gone.
    g->OnMouseDown = [b](TObject* s, TMouseButton k, TShiftState sh, Integer x, Integer y) { b->BrowGridMouseDown(s, k, sh, x, y); };
    g->OnMouseUp = [b](TObject* s, TMouseButton k, TShiftState sh, Integer x, Integer y) { b->BrowGridMouseUp(s, k, sh, x, y); };
    g->OnMouseMove = [b](TObject* s, TShiftState sh, Integer x, Integer y) { b->BrowGridMouseMove(s, sh, x, y); };
    g->OnTopLeftChanged = [this](TObject* s) { BrowGridTopLeftChanged(s); };
    g->OnDrawCell = [this](TObject* s, Integer c, Integer r, const TRect& rect, TGridDrawState) { BrowGridOnDrawCell(s, c, r, rect); };
    g->OnGetEditText = [this](TObject* s, Integer c, Integer r, String& v) { BrowGridOnTextInZelle(s, c, r, v); };
    g->OnSetEditText = [this](TObject* s, Integer c, Integer r, const String& v) { BrowGridOnTextausZelle(s, c, r, v); };
    g->OnSelectCell = [this](TObject* s, Integer c, Integer r, bool& ok) { BrowGridOnTextSelectCell(s, c, r, ok); };
}

bool TqkBrowStringGrid::Kurz() const { return Owner->brLayout == ebrLayoutKurz; }
bool TqkBrowStringGrid::Icons() const { return Owner->brLayout == ebrLayoutIcons; }
bool TqkBrowStringGrid::ListenLayout() const { return Owner->brLayout >= ebrLayoutListe1 && Owner->brLayout <= ebrLayoutListe3; }
// Without a grid FR and FC fall back to the values InitBrow sets, one fixed row and no fixed
// column.
Integer TqkBrowStringGrid::FR() const { return Grid ? Grid->FixedRows() : 1; }
Integer TqkBrowStringGrid::FC() const { return Grid ? Grid->FixedCols() : 0; }

// Measures how many rows and columns fit. AHeight and AWidth are in-out: they grow by one default
// row or column when not even one fits, and the caller decides whether to apply that. FullPage
// stays as passed in the list layouts. Returns false only without a grid.
bool TqkBrowStringGrid::BerechneAnzRows(Word& FullPage, Integer& RowProPage_, Integer& ColProPage_, Integer& AHeight, Integer& AWidth) {
    if (!Grid) return false;
    TStringGrid& g = *Grid;
    const Integer h = (g.Options() & goHorzLine) ? 1 : 0;
    const Integer v = (g.Options() & goVertLine) ? 1 : 0;
    const Integer fr = g.FixedRows(), fc = g.FixedCols();
    // With a client height of 400, a grid line of 1 and heading and rows 18 high, this is (400 - 1
    // - 18) / 19 = 20 rows.
    RowProPage_ = (g.ClientHeight() - h - fr * g.RowHeights(0)) / (g.DefaultRowHeight() + h);
    // A width of 500 with columns of 120 and a line of 1 gives 499 / 121 = 4. In the short layout
    // 4 * 121 = 484 is still below 499, so the partly visible fifth column counts too. The
    // std::max keeps the divisor from being 0.
    if (KurzOderIcons()) {
        if (fc == 1)
            ColProPage_ = (g.ClientWidth() - g.ColWidths(0) + v) / std::max<Integer>(1, g.ColWidths(fc) + v) + fc;
        else
            ColProPage_ = (g.ClientWidth() - v) / std::max<Integer>(1, g.ColWidths(0) + v);
        // A partly visible column counts in the short layout.
        if (Kurz() && (g.ColWidths(fc) + v) * ColProPage_ < g.ClientWidth() - v) ++ColProPage_;
        // Up to here the count includes the fixed column; callers expect the scrolling columns
        // alone and add FC() again themselves.
        if (ColProPage_ > 0) ColProPage_ -= fc;
    }
    if (RowProPage_ <= 0) {
        RowProPage_ = 1;
        AHeight += g.DefaultRowHeight();
    }
    if (ColProPage_ <= 0) {
        ColProPage_ = 1;
        AWidth += g.DefaultColWidth();
    }
    // An oversized row count falls back to one row before it is narrowed to a Word below.
    if (RowProPage_ > 65520) RowProPage_ = 1;
    if (!ListenLayout()) FullPage = KurzOderIcons() ? W(RowProPage_ * ColProPage_) : W(RowProPage_);
    return true;
}

// Measures into the members and brings the browser's page size and the grid's counts in line with
// them. ResizeBrow measures into locals first, because it still needs the old page size for
// comparison.
void TqkBrowStringGrid::Reinit() {
    if (!Owner->PBrowser || !Grid) return;
    Integer hoehe = Owner->Height(), breite = Owner->Width();
    Owner->AnpassungPanels();
    if (!BerechneAnzRows(lwFullPage, RowProPage, ColProPage, hoehe, breite)) return;
    TKBrowser& p = *Owner->PBrowser;
    p.AdjustNrOfDSRows(lwFullPage);
    p.SetNrOfDSRows(lwFullPage);
    if (KurzOderIcons()) {
        Grid->SetRowCount(RowProPage + FR());
        Grid->SetColCount(ColProPage + FC());
        // The column count was computed from the width of the first scrolling column alone, so the
        // columns after it must take the same width for the result to hold.
        for (Integer c = FC() + 1; c < Grid->ColCount(); ++c) Grid->SetColWidths(c, Grid->ColWidths(FC()));
    } else if (!ListenLayout()) {
        Grid->SetRowCount(lwFullPage + FR());
    }
    // The height differs only if not even one row fitted.
    if (hoehe != Owner->Height()) Owner->SetHeight(hoehe);
    // Outside the short and icon layouts no column count is computed, so a width grown there
    // carries no meaning and is not applied.
    if (KurzOderIcons() && breite != Owner->Width()) Owner->SetWidth(breite);
    Grid->Invalidate();
}

// Adapts the page to a new size: the browser first drops or loads records for the new page size,
// then Reinit takes that size over into the members and the grid.
void TqkBrowStringGrid::ResizeBrow() {
    if (!Owner->CanCallLowBrowser() || !Grid) return;
    // Starts from the old page size, because the list layouts leave it untouched; there voll
    // equals alt and the page is neither shrunk nor expanded.
    Word voll = lwFullPage;
    Integer r = 0, c = 0, h = Owner->Height(), w = Owner->Width();
    if (!BerechneAnzRows(voll, r, c, h, w)) return;
    TKBrowser& p = *Owner->PBrowser;
    const Word alt = lwFullPage;
    if (voll < alt)
        p.HShrinkPage(Owner, voll);
    else if (voll > alt)
        p.HExpandPage(Owner, voll);
    Reinit();
    if (KurzOderIcons()) {
        Grid->SetRowCount(r + FR());
        Grid->SetColCount(c + FC());
    } else if (!ListenLayout()) {
        Grid->SetRowCount(r + FR());
    }
    // Reinit has stored the new page size by now, hence the comparison with the copy taken
    // earlier. An unchanged size needs no rewriting of the cells.
    if (lwFullPage != alt) InvalidateBrowserScreen(false);
}

// ---------------------------------------------------------------------------------------------
// Cell mapping

Word TqkBrowStringGrid::RowCol2DSRow_(Word ARow, Word ACol) const {
    // Grid cell to 1-based page row. With 20 record rows below one heading, cell row 3, column 2
    // is 2 * 20 + 2 + 1 = 43 in the short layout; with 5 icon columns it is 2 * 5 + 2 + 1 = 13.
    // The result may lie beyond the filled rows, so callers compare it with LastDSRow().
    const Integer fr = FR(), fc = FC();
    const Integer R = Grid ? Grid->RowCount() : fr + 1, C = Grid ? Grid->ColCount() : fc + 1;
    if (Kurz()) return W((ACol - fc) * (R - fr) + (ARow - fr) + 1);
    if (Icons()) return W((ARow - fr) * (C - fc) + (ACol - fc) + 1);
    return W(ARow - fr + 1);
}

// The inverse of RowCol2DSRow_: 43 in the short layout gives column 42 / 20 = 2 and row 42 % 20 +
// 1 = 3. Page rows start at 1; in the long layout 0 would land on the heading row. The result is
// not checked against the grid, so callers that write or select test it first.
TbrRowCol TqkBrowStringGrid::DSRow2RowCol(Word d) const {
    const Integer fr = FR(), fc = FC();
    const Integer R = Grid ? Grid->RowCount() : fr + 1, C = Grid ? Grid->ColCount() : fc + 1;
    TbrRowCol rc;
    if (Kurz()) {
        // At least 1, so that a grid holding nothing but its fixed rows does not lead to a
        // division by zero.
        const Integer n = std::max<Integer>(1, R - fr);
        rc.Col = W((d - 1) / n + fc);
        rc.Row = W((d - 1) % n + fr);
    } else if (Icons()) {
        const Integer n = std::max<Integer>(1, C - fc);
        rc.Row = W((d - 1) / n + fr);
        rc.Col = W((d - 1) % n + fc);
    } else {
        rc.Row = W(d + fr - 1);
        rc.Col = 0;
    }
    return rc;
}

// Outside the short and icon layouts one record fills a whole grid row, so the column is ignored
// and each cell of that row counts as the cursor.
bool TqkBrowStringGrid::isCurRowCol(Word ARow, Word ACol) {
    if (!Owner->PBrowser) return false;
    const TbrRowCol rc = DSRow2RowCol(Owner->PBrowser->FCurDSRow);
    return rc.Row == ARow && (!KurzOderIcons() || rc.Col == ACol);
}

// Compares with the cell that BrowGridMouseMove stored last, under the same column rule as
// isCurRowCol.
bool TqkBrowStringGrid::IsMouseOverRowCol(Word ARow, Word ACol) {
    const TbrRowCol& h = Owner->HintLastRowCol;
    return h.Row == ARow && (!KurzOderIcons() || h.Col == ACol);
}

// ---------------------------------------------------------------------------------------------
// Rows

void TqkBrowStringGrid::DisplayRow(Integer I, bool Inverse) {
    if (!Grid || !Owner->PBrowser || I < 1 || I > BRMaxRows) return;
    // Inverse moves the grid selection to the row before its text is written. In the list layouts
    // the selection is left alone.
    if (Inverse) {
        const TbrRowCol rc = DSRow2RowCol(W(I));
        if (KurzOderIcons()) {
            if (rc.Row < Grid->RowCount() && rc.Col < Grid->ColCount()) {
                Grid->SetRow(rc.Row);
                Grid->SetCol(rc.Col);
            }
        } else if (!ListenLayout() && I + FR() - 1 < Grid->RowCount()) {
            Grid->SetRow(I + FR() - 1);
        }
    }
    WriteStringOut(Owner->PBrowser->BSA[static_cast<size_t>(I)].Row, W(I));
}

// Writes one record's text into its cell or cells. Rows and columns outside the grid are skipped,
// which matters while page size and grid counts are being changed one after the other. The result
// is 0 on each path.
Integer TqkBrowStringGrid::WriteStringOut(const AnsiString& S, Word LineNr) {
    if (!Grid || !Owner->PBrowser || LineNr == 0) return 0;
    TStringGrid& g = *Grid;
    const TbrRowCol rc = DSRow2RowCol(LineNr);
    if (rc.Row >= g.RowCount()) return 0;
    if (KurzOderIcons() && rc.Col >= g.ColCount()) return 0;
    auto setze = [&](Integer c, Integer r, const String& t) {
        // An unchanged text is not set again, so a full pass over the page touches only the cells
        // that differ.
        if (g.Cells(c, r) != t) g.SetCells(c, r, t);
        if (g.Objects(c, r)) g.SetObjects(c, r, nullptr);
    };
    const String text = AnsiToString(S);
    // An empty text clears the record's cells, except in the list layouts, where they keep what
    // they hold.
    if (text.empty()) {
        if (KurzOderIcons())
            setze(rc.Col, rc.Row, String());
        else if (!ListenLayout())
            for (Integer c = 0; c < g.ColCount(); ++c) setze(c, rc.Row, String());
        return 0;
    }
    if (KurzOderIcons() || ListenLayout()) {
        // These layouts show the text undivided, semicolons included, in a single cell.
        setze(KurzOderIcons() ? rc.Col : FC(), rc.Row, text);
        return 0;
    }
    // Long: the last column is always cleared first; then one ";" piece per column.
    setze(g.ColCount() - 1, rc.Row, String());
    size_t von = 0;
    // With three columns, "A;B;" fills the first two; the loop ends after the trailing semicolon
    // without an empty piece, and the third column is blank only because it was cleared
    // beforehand. Pieces beyond the last column are dropped.
    for (Integer k = 0; von < text.size() || k == 0; ++k) {
        const size_t bis = text.find(u';', von);
        const String teil = text.substr(von, bis == String::npos ? String::npos : bis - von);
        if (FC() + k < g.ColCount()) setze(FC() + k, rc.Row, teil);
        if (bis == String::npos) break;
        von = bis + 1;
    }
    return 0;
}

// Copies the records already held by the browser object into the cells and reads nothing anew;
// UpdateBrowserScreen does that. The flag komplett merely adds a repaint of the whole grid.
void TqkBrowStringGrid::InvalidateBrowserScreen(bool komplett) {
    if (!Grid) return;
    if (komplett) Grid->Invalidate();
    // What the list's paint does: every page row into the grid, the cursor row selected.
    if (Owner->PBrowser)
        for (Integer i = 1; i <= lwFullPage; ++i) DisplayRow(i, i == Owner->PBrowser->FCurDSRow);
    Owner->Invalidate();
}

// ---------------------------------------------------------------------------------------------
// Header, columns, footer

void TqkBrowStringGrid::SetHeaderFooterPrim(const AnsiString& AHeader, const AnsiString& AFooter, bool Start, const TCol2key& col2key,
                                            const TbrFormat& brFormat, const String& sFelder, bool updateerzwingen,
                                            bool aktualisierebrowser) {
    if (!Owner->PBrowser || !Owner->PBrowser->UsedDriver) return;
    // The base runs first, and the titles are then taken from the owner's lwHeader, not from
    // AHeader.
    TqkBrowAnzeigeCtrl::SetHeaderFooterPrim(AHeader, AFooter, Start, col2key, brFormat, sFelder, updateerzwingen, aktualisierebrowser);
    if (!Grid) return;
    TStringGrid& g = *Grid;
    std::vector<String> titel;
    const String& h = Owner->lwHeader;
    // Splits the header at the semicolons: "A;;B" gives three titles with an empty one in the
    // middle, while a trailing semicolon adds none.
    for (size_t von = 0; von < h.size();) {
        size_t bis = h.find(u';', von);
        if (bis == String::npos) bis = h.size();
        titel.push_back(h.substr(von, bis - von));
        von = bis + 1;
    }
    const Integer w = std::max<Integer>(1, Owner->brzBreite());
    const Integer fc = FC();
    const bool lang = Owner->brLayout == ebrLayoutLang;
    // Column count, widths and titles change only with Start. At least one scrolling column
    // remains, even for an empty header.
    if (Start) g.SetColCount(std::max<Integer>(fc + 1, fc + static_cast<Integer>(titel.size())));
    Integer total = 5;
    for (size_t k = 1; k <= titel.size(); ++k) {
        const Integer c = fc + static_cast<Integer>(k) - 1;
        if (c >= g.ColCount()) break;
        if (Start) {
            // The default width is one character more than the title: 9 characters at a width of 7
            // give 70.
            const Integer eigen = (static_cast<Integer>(titel[k - 1].size()) + 1) * w;
            Integer breite = eigen;
            // In the long layout the callback has precedence over the remembered widths, which are
            // not consulted once it is set. A result of 0 means the default width.
            if (Owner->OnBrowColWidths && lang) {
                breite = Owner->OnBrowColWidths(static_cast<Integer>(k));
                if (breite == 0) breite = eigen;
            } else if (lang) {
                // The width remembered for the column under the current key.
                const Integer key = Owner->GetCurrentKeyNr();
                // The limits guard both indexes into the remembered widths.
                if (key >= 1 && key <= 60 && c <= 50) {
                    const Integer s = Owner->RegArr.Spalten[static_cast<size_t>(key)][static_cast<size_t>(c)];
                    // A remembered width counts only if it is positive and narrower than the grid;
                    // otherwise the default from the title stays.
                    if (s > 0 && s < g.Width()) breite = s;
                }
            }
            g.SetColWidths(c, breite);
            g.SetCells(c, 0, titel[k - 1]);
        }
        total += g.ColWidths(c) + g.GridLineWidth();
    }
    // The last column takes up the free space: a total of 405 in a client width of 500 widens it
    // by 95.
    if (Start && lang && total < g.ClientWidth()) {
        const Integer letzte = g.ColCount() - 1;
        g.SetColWidths(letzte, g.ColWidths(letzte) + g.ClientWidth() - total);
    }
    if (TScrollBar* s = Owner->HorizScrollBar) {
        if (lang) {
            Integer summe = 0;
            for (Integer c = 0; c < g.ColCount(); ++c) summe += g.ColWidths(c);
            // In the long layout the bar shows only when the columns are wider than the client
            // area and there is more than one to move between.
            s->SetVisible(summe > g.ClientWidth() && g.ColCount() > 1);
        } else {
            s->SetVisible(!Icons());
        }
    }
}

// Vertical scrolling raises this event too, so the left column is compared with the last one seen.
// Start is passed as false to keep the present column widths and titles.
void TqkBrowStringGrid::BrowGridTopLeftChanged(TObject*) {
    if (!Grid) return;
    if (Grid->LeftCol() != LastLeftCol && Owner->brLayout == ebrLayoutLang)
        SetHeaderFooterPrim(StringToAnsi(Owner->lwHeader), StringToAnsi(Owner->lwFooter), false, Owner->brCol2Key, Owner->brFormat,
                            Owner->FDFelder, false, false);
    LastLeftCol = Grid->LeftCol();
}

// ---------------------------------------------------------------------------------------------
// Scroll bars

void TqkBrowStringGrid::UpdateVertScrollBar() {
    TScrollBar* s = Owner->VertScrollBar;
    if (!s || !s->Visible() || !Owner->PBrowser || !Owner->PBrowser->UsedDriver || !Grid) return;
    TKBrowser& p = *Owner->PBrowser;
    const Integer n = p.UsedDriver->trUsedRecs();
    // Below 3000 records the scale is the count minus one, so 500 records give 499. From 3000 on
    // it stays at 247 and one step covers several records. MoveToVertPos needs this same scale to
    // turn a position back into a record, so both must use lwVertScale.
    lwVertScale = n <= 0 ? Word(0) : (n >= 3000 ? Word(247) : W(n - 1));
    s->SetMax(lwVertScale);
    const Integer gross = Grid->VisibleRowCount() - FR() - 1;
    if (gross > 0) s->SetLargeChange(gross);
    s->SetSmallChange(1);
    Word pos = 0;
    // The browser object supplies the approximate position of the current key and reference on
    // that scale.
    p.HGetApprRelPos(pos, lwVertScale, kv::detail::KeyText(Owner->GetCurrentKeyStr()), Owner->GetCurrentDatRef());
    s->SetPosition(pos);
}

void TqkBrowStringGrid::UpdateHorizScrollbar() {
    if (TScrollBar* s = Owner->HorizScrollBar; s && s->Visible() && Grid) s->SetMax(Grid->ColCount() - 1);
}

void TqkBrowStringGrid::BeideLeisten() {
    UpdateVertScrollBar();
    UpdateHorizScrollbar();
}

// Jumps to the record that roughly matches a scroll position; a negative position counts as 0. The
// scale must be the one last set by UpdateVertScrollBar, or the position would lead to another
// part of the list.
void TqkBrowStringGrid::MoveToVertPos(Integer Pos) {
    if (!Owner->PBrowser) return;
    GenKeyStr key;
    Integer ref = 0;
    Owner->PBrowser->HGetApprKeyAndRef(Owner, W(std::max<Integer>(Pos, 0)), lwVertScale, key, ref);
    SetAndUpdateBrowserEx(oStrings->Str2KeyStr(key), ref, eBrowRefExakt, true);
}

// Vertical codes move through the records. Horizontal ones mostly shift the columns, but LeftHome
// and RightHome go to the first and last page in the icon layout.
void TqkBrowStringGrid::OnScroll(TObject* Sender, TScrollCode ScrollCode, Integer& ScrollPos) {
    if (Owner->OnBrowScroll) Owner->OnBrowScroll();
    if (Sender && Sender == Owner->VertScrollBar) {
        switch (ScrollCode) {
        case scLineUp:
            LineUp();
            // ScrollPos is a reference: the line step has already repositioned the bar, and
            // handing its value back keeps the older position from being applied over it.
            ScrollPos = Owner->VertScrollBar->Position();
            break;
        case scLineDown:
            LineDown();
            ScrollPos = Owner->VertScrollBar->Position();
            break;
        // Only the icon layout pages here; the other layouts go to the position the bar proposes.
        case scPageUp: Icons() ? PageUp() : MoveToVertPos(ScrollPos); break;
        case scPageDown: Icons() ? PageDown() : MoveToVertPos(ScrollPos); break;
        case scPosition:
        case scTrack:
        case scTop:
        case scBottom: MoveToVertPos(ScrollPos); break;
        case scEndScroll: break;
        }
    } else if (Sender && Sender == Owner->HorizScrollBar) {
        switch (ScrollCode) {
        case scLineUp:
        case scPageUp: PageLeft(); break;
        case scLineDown:
        case scPageDown: PageRight(); break;
        case scPosition:
            if (Owner->PBrowser && Grid) {
                // With ten columns and none fixed the position stays within 0 to 9. The inner
                // std::max keeps the upper bound from falling below the lower one, which
                // std::clamp requires.
                Grid->SetLeftCol(std::clamp<Integer>(ScrollPos, FC(), std::max<Integer>(FC(), Grid->ColCount() - 1)));
                UpdateHorizScrollbar();
            }
            break;
        case scTop: LeftHome(); break;
        case scBottom: RightHome(); break;
        case scTrack:
        case scEndScroll: break;
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Moves

void TqkBrowStringGrid::GridFolgt(bool mitSpalte) {
    // Puts the grid selection on the browser's cursor row; a cell outside the grid leaves it where
    // it is. mitSpalte has an effect only in the list layouts, where it also returns the selection
    // to column 0.
    if (!Grid || !Owner->PBrowser) return;
    const TbrRowCol rc = DSRow2RowCol(Owner->PBrowser->FCurDSRow);
    if (rc.Row >= Grid->RowCount()) return;
    if (KurzOderIcons()) {
        if (rc.Col < Grid->ColCount()) {
            Grid->SetRow(rc.Row);
            Grid->SetCol(rc.Col);
        }
    } else {
        Grid->SetRow(rc.Row);
        if (mitSpalte && ListenLayout()) Grid->SetCol(0);
    }
}

// Rebuilds the page around the current record. Callers must have checked PBrowser, since it is not
// tested here.
void TqkBrowStringGrid::NeuUmAktuellen() {
    // The reference has to be read before the page is emptied, as the rebuild searches for exactly
    // this record.
    const Integer ref = Owner->GetCurrentDatRef();
    Owner->PBrowser->EmptyBrowScreen(1, true);
    Owner->SetAndUpdateBrowser(ref, eBrowRefExakt, true, u"");
    BeideLeisten();
}

// Moves the cursor down by a record, or by a grid row in the icon layout. Inside the page only the
// cursor row changes; at its end the browser object is asked for further records. Both ways finish
// with a rebuild around the record reached.
void TqkBrowStringGrid::LineDown() {
    if (!Owner->PBrowser || !Grid) return;
    TKBrowser& p = *Owner->PBrowser;
    const Integer R = Grid->RowCount(), C = Grid->ColCount();
    // Taken before the move, because selecting another cell can scroll the grid.
    const Integer merkLinks = Grid->LeftCol(), merkOben = Grid->TopRow();
    const Word last = p.LastDSRow();
    // An empty page, the last filled row and, for icons, the bottom grid row all call for more
    // records.
    const bool amEnde = last == 0 || p.FCurDSRow >= last || (Icons() && Grid->Row() >= R - 1);
    if (amEnde) {
        // The request is a full grid column in the short layout, a full grid row for icons and one
        // record otherwise: with 21 grid rows and one heading the short layout asks for 20.
        const Word n = Kurz() ? W(R - FR()) : (Icons() ? W(C - FC()) : Word(1));
        Word moved = 0;
        bool changed = false;
        p.HBuildNextPage(Owner, n, moved, true, 0, changed, 0);
        if (p.StatusOK) {
            if (p.OtherAction) {
                InvalidateBrowserScreen(true);
            } else if (moved == 1 && lwFullPage != 1) {
                // An unchanged last row means that the full page slid by one: the rows hold other
                // records and the cursor row already stands on the next one. Otherwise the page
                // grew by a row and the cursor steps onto it.
                if (p.LastDSRow() == last) {
                    InvalidateBrowserScreen(true);
                } else {
                    p.SetCurDSRow(W(p.FCurDSRow + 1));
                    GridFolgt(true);
                }
            }
        }
    } else {
        const Word schritt = Icons() ? W(C - FC()) : Word(1);
        // The step is capped at the last filled row: with 5 icon columns, cursor 8 and last row
        // 11, it goes to 11 instead of 13.
        p.SetCurDSRow(std::min<Word>(W(p.FCurDSRow + schritt), last));
        GridFolgt(true);
    }
    // The grid itself does not scroll: its left column (long) or top row (short) stays.
    if (Kurz())
        Grid->SetTopRow(merkOben);
    else if (!Icons())
        Grid->SetLeftCol(merkLinks);
    NeuUmAktuellen();
}

// The counterpart of LineDown: the cursor moves within the page while there is room above it,
// otherwise earlier records are fetched. The rebuild at the end follows either way.
void TqkBrowStringGrid::LineUp() {
    if (!Owner->PBrowser || !Grid) return;
    TKBrowser& p = *Owner->PBrowser;
    const Integer R = Grid->RowCount(), C = Grid->ColCount();
    const Integer merkLinks = Grid->LeftCol(), merkOben = Grid->TopRow();
    Word moved = 0;
    bool changed = false;
    if (Icons()) {
        if (Grid->Row() > FR()) {
            // The subtraction runs in Integer, so a result below 1 is caught by std::max before W
            // narrows it.
            p.SetCurDSRow(W(std::max<Integer>(1, p.FCurDSRow - (C - FC()))));
        } else {
            p.HBuildPrevPage(Owner, W(C - FC()), moved, true, 0, changed);
        }
        GridFolgt(false);
        if (changed) InvalidateBrowserScreen(true);
    } else if (p.FCurDSRow <= 1) {
        p.HBuildPrevPage(Owner, Kurz() ? W(R - FR()) : Word(1), moved, true, 0, changed);
        if (p.StatusOK && (p.OtherAction || (moved == 1 && lwFullPage != 1))) InvalidateBrowserScreen(true);
    } else {
        p.SetCurDSRow(W(p.FCurDSRow - 1));
        GridFolgt(false);
    }
    // The grid itself does not scroll: its left column (long) or top row (short) stays.
    if (Kurz())
        Grid->SetTopRow(merkOben);
    else if (!Icons())
        Grid->SetLeftCol(merkLinks);
    NeuUmAktuellen();
}

// In the icon layout the first press goes to the bottom grid row, and only from there are further
// records fetched. The other layouts move a full page each time.
void TqkBrowStringGrid::PageDown() {
    if (!Owner->PBrowser || !Grid) return;
    TKBrowser& p = *Owner->PBrowser;
    Word moved = 0;
    bool changed = false;
    if (Icons()) {
        const Integer C = Grid->ColCount(), R = Grid->RowCount();
        if (Grid->Row() < R - 1) {
            // Keeps the column within the last grid row: for 20 records in 5 columns, column 2
            // gives 20 - 5 + 2 + 1 = 18, which is again column 2.
            const Integer ziel = p.LastDSRow() - (C - FC()) + Grid->Col() + 1;
            p.SetCurDSRow(W(std::max<Integer>(1, ziel)));
            GridFolgt(false);
        } else {
            p.HBuildNextPage(Owner, W(std::max<Integer>(1, lwFullPage - (C - FR()) - 1)), moved, true, 1, changed, 0);
            InvalidateBrowserScreen(true);
        }
    } else {
        p.HBuildNextPage(Owner, lwFullPage, moved, true, 1, changed, 0);
        InvalidateBrowserScreen(true);
    }
    BeideLeisten();
}

// Mirrors PageDown: icons go to the top grid row first and fetch earlier records only from there.
void TqkBrowStringGrid::PageUp() {
    if (!Owner->PBrowser || !Grid) return;
    TKBrowser& p = *Owner->PBrowser;
    Word moved = 0;
    bool changed = false;
    if (Icons()) {
        const Integer C = Grid->ColCount();
        if (Grid->Row() > FR()) {
            // Same column in the top row: with the first page row 1, column 2 gives page row 3.
            p.SetCurDSRow(W(std::max<Integer>(1, p.FirstDSRow() + Grid->Col() - FC())));
            GridFolgt(false);
        } else {
            p.HBuildPrevPage(Owner, W(std::max<Integer>(1, lwFullPage - (C - FR()) - 1)), moved, true, 1, changed);
            InvalidateBrowserScreen(true);
        }
    } else {
        p.HBuildPrevPage(Owner, lwFullPage, moved, true, 1, changed);
        InvalidateBrowserScreen(true);
    }
    BeideLeisten();
}

void TqkBrowStringGrid::FirstPage() {
    if (!Owner->PBrowser) return;
    bool changed = false;
    Owner->PBrowser->HBuildFirstPage(Owner, changed);
    InvalidateBrowserScreen(true);
    BeideLeisten();
}

void TqkBrowStringGrid::LastPage() {
    if (!Owner->PBrowser) return;
    bool changed = false;
    Owner->PBrowser->HBuildLastPage(Owner, changed);
    InvalidateBrowserScreen(true);
    BeideLeisten();
}

// Has the browser object build the present page anew before copying it into the cells. The scroll
// bars are updated only if that succeeded.
void TqkBrowStringGrid::UpdateBrowserScreen() {
    if (!Owner->CanCallLowBrowser()) return;
    bool changed = false;
    Owner->PBrowser->HBuildThisPage(Owner, changed);
    InvalidateBrowserScreen(true);
    if (Owner->PBrowser->StatusOK) BeideLeisten();
}

// Builds a page for the given key and reference; the last two parameters have no influence here.
// NeuUmAktuellen and the line moves go through the owner instead.
void TqkBrowStringGrid::SetAndUpdateBrowserEx(const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode, bool) {
    if (!Owner->CanCallLowBrowser()) return;
    TKBrowser& p = *Owner->PBrowser;
    p.HBuildNewPage(Owner, p.KeyNr, kv::detail::KeyText(NewKeyStr), NewRef, p.FCurDSRow, p.FNrOfDSRows);
    InvalidateBrowserScreen(true);
    if (p.StatusOK) {
        // Marks do not survive a successful jump; clearing them calls for another build and
        // redraw. If the build fails, marks and scroll bars stay as they were.
        if (Owner->internselect_anzmarkiert() > 0) {
            Owner->internselect_LoescheAlleMarker();
            UpdateBrowserScreen();
        }
        BeideLeisten();
    }
}

// Short: one grid column to the right, fetching records at the right edge. Icons: the next record.
// Otherwise only the visible columns shift and the cursor record stays.
void TqkBrowStringGrid::LineRight() {
    if (!Owner->PBrowser || !Grid) return;
    TKBrowser& p = *Owner->PBrowser;
    TStringGrid& g = *Grid;
    const Integer R = g.RowCount(), C = g.ColCount();
    Word moved = 0;
    bool changed = false;
    if (Kurz()) {
        if (g.Col() < C - 1) {
            // With one heading, R - 1 is the number of records per grid column: 21 grid rows take
            // cursor 3 to 23, the same grid row one column on. The cap keeps it on a filled row.
            p.SetCurDSRow(std::min<Word>(W(p.FCurDSRow + R - 1), p.LastDSRow()));
            GridFolgt(false);
            if (g.Col() < C - FR()) g.SetLeftCol(FC());
        } else {
            p.HBuildNextPage(Owner, W(R - FR()), moved, true, 0, changed, 0);
            InvalidateBrowserScreen(true);
        }
    } else if (Icons()) {
        const Word alt = p.FCurDSRow;
        if (alt + 1 <= p.LastDSRow()) {
            p.SetCurDSRow(W(alt + 1));
        } else {
            p.HBuildNextPage(Owner, W(C - FC()), moved, true, 0, changed, 0);
            // After the page has slid by one grid row, the old record stands that much earlier:
            // with 5 columns and the cursor at 20 it is now at 15, so its successor is at 16.
            if (changed) p.SetCurDSRow(std::min<Word>(W(std::max<Integer>(1, alt - (C - FC()) + 1)), p.LastDSRow()));
        }
        GridFolgt(false);
        if (changed) InvalidateBrowserScreen(true);
    } else if (g.LeftCol() < C - 1) {
        g.SetLeftCol(g.LeftCol() + 1);
    }
    UpdateHorizScrollbar();
}

// Mirrors LineRight: back by a grid column in the short layout, by one record for icons, and by
// one visible column otherwise.
void TqkBrowStringGrid::LineLeft() {
    if (!Owner->PBrowser || !Grid) return;
    TKBrowser& p = *Owner->PBrowser;
    TStringGrid& g = *Grid;
    const Integer R = g.RowCount(), C = g.ColCount();
    Word moved = 0;
    bool changed = false;
    if (Kurz()) {
        if (g.Col() > FC()) {
            p.SetCurDSRow(W(std::max<Integer>(p.FirstDSRow(), p.FCurDSRow - (R - 1))));
            GridFolgt(false);
            g.SetLeftCol(FC());
        } else {
            p.HBuildPrevPage(Owner, W(R - FR()), moved, true, 0, changed);
            InvalidateBrowserScreen(true);
        }
    } else if (Icons()) {
        const Word alt = p.FCurDSRow;
        if (alt > p.FirstDSRow()) {
            p.SetCurDSRow(W(alt - 1));
        } else {
            p.HBuildPrevPage(Owner, W(C - FC()), moved, true, 0, changed);
            // Earlier records push the old one down: with 5 columns and the cursor at 1 it now
            // stands at 6, and its predecessor at 5.
            if (changed) p.SetCurDSRow(W(std::max<Integer>(p.FirstDSRow(), alt + (C - FC()) - 1)));
        }
        GridFolgt(false);
        if (changed) InvalidateBrowserScreen(true);
    } else if (g.LeftCol() > FC()) {
        g.SetLeftCol(g.LeftCol() - 1);
    }
    UpdateHorizScrollbar();
}

// For icons this leads to the first page of records; the other layouts only bring the first
// scrolling column to the left edge.
void TqkBrowStringGrid::LeftHome() {
    if (!Owner->PBrowser || !Grid) return;
    if (Icons()) {
        FirstPage();
        return;
    }
    if (Grid->LeftCol() != FC()) Grid->SetLeftCol(FC());
    UpdateHorizScrollbar();
}

void TqkBrowStringGrid::RightHome() {
    if (!Owner->PBrowser || !Grid) return;
    if (Icons()) {
        LastPage();
        return;
    }
    if (Grid->LeftCol() != Grid->ColCount() - 1) Grid->SetLeftCol(Grid->ColCount() - 1);
    UpdateHorizScrollbar();
}

// ---------------------------------------------------------------------------------------------
// Keys, current record, mouse

bool TqkBrowStringGrid::Fokus() const { return Owner->Focused() || (Grid && Grid->Focused()); }

// Handles the list's own keys and passes the rest to the owner's ProcessPostCommand. Branches that
// return early leave the search field as it is; those that reach the end empty it.
bool TqkBrowStringGrid::iProcessPostCommand(TShiftState BS, Word BK, bool Status) {
    if (!Owner->PBrowser) return false;
    Owner->brLastComm = 0;
    // The command is stored before the key is examined, so that ProcessPostCommand finds it in
    // brLastComm.
    BrowTasteZuBefehl(Owner->brLastComm, BS, BK);
    TqkBrow& b = *Owner;
    const bool intern = b.internselect == eInternSelectIntern;
    bool suchfeldLassen = false;
    auto weiter = [&] { return b.ProcessPostCommand(); };
    auto suchfeldFokus = [&] { return b.eFooterSuchFeld && b.eFooterSuchFeld->Focused(); };
    bool r = true;
    if (BS == 0) {
        switch (BK) {
        case VK_PRIOR:
        case VK_NEXT:
        case VK_UP:
        case VK_DOWN:
            // A plain move gives up the old marks before moving. With internal marking the record
            // reached is then marked, so exactly the new row remains selected.
            b.internselect_LoescheAlleMarker();
            if (BK == VK_PRIOR) PageUp();
            if (BK == VK_NEXT) PageDown();
            if (BK == VK_UP) LineUp();
            if (BK == VK_DOWN) LineDown();
            if (intern) b.AddSelectRow_Current(3);
            break;
        case VK_END: RightHome(); break;
        case VK_HOME: LeftHome(); break;
        case VK_LEFT:
        case VK_RIGHT:
            // Without the focus on the list the key is reported as not handled, and
            // ProcessPostCommand is not tried either.
            if (!Fokus()) return false;
            BK == VK_LEFT ? LineLeft() : LineRight();
            break;
        case VK_DELETE:
            if (Fokus() || suchfeldFokus()) {
                b.iLoeschen_Datensatz();
            } else {
                return weiter();
            }
            break;
        case VK_RETURN:
            if (Fokus() && b.OnBrowEnter) {
                b.OnBrowEnter();
            } else if (suchfeldFokus()) {
                if (b.OnBrowSuchfeldEnter) {
                    b.OnBrowSuchfeldEnter();
                    // When the search field's own Enter handler has run, its text is kept; the
                    // block at the end would otherwise erase it.
                    suchfeldLassen = true;
                } else if (b.OnBrowEnter) {
                    b.OnBrowEnter();
                } else {
                    return weiter();
                }
            } else {
                return weiter();
            }
            break;
        case VK_ESCAPE:
            if (!Fokus()) return weiter();
            // CloseFrage must be set before the command runs. The command's result is ignored, and
            // the key counts as handled.
            b.CloseFrage = !Status;
            b.ProcessPostCommand();
            break;
        default: return weiter();
        }
    } else if (BS == ssCtrl) {
        switch (BK) {
        case VK_PRIOR:
        case VK_HOME:
            b.internselect_LoescheAlleMarker();
            b.FirstPage();
            break;
        case VK_NEXT:
        case VK_END:
            b.internselect_LoescheAlleMarker();
            LastPage();
            break;
        case VK_LEFT: PageLeft(); break;
        case VK_RIGHT: PageRight(); break;
        default: return weiter();
        }
    } else if (BS == ssShift) {
        switch (BK) {
        // Page and end keys mark the whole range from the anchor, since they skip records; the
        // single steps of the arrow keys below mark just the record reached.
        case VK_PRIOR: PageUp(); b.AddSelectRow_Current(2); break;
        case VK_NEXT: PageDown(); b.AddSelectRow_Current(2); break;
        case VK_END: LastPage(); b.AddSelectRow_Current(2); break;
        case VK_HOME: b.FirstPage(); b.AddSelectRow_Current(2); break;
        case VK_UP: LineUp(); b.AddSelectRow_Current(3); break;
        case VK_DOWN: LineDown(); b.AddSelectRow_Current(3); break;
        default: return weiter();
        }
    } else {
        return weiter();
    }
    if (r && !suchfeldLassen && b.eFooterSuchFeld) {
        // The search field is emptied without starting a search.
        const bool alt = b.Suchfelddontchange;
        b.Suchfelddontchange = true;
        b.eFooterSuchFeld->SetText(u"");
        // The former value is put back instead of false, so that a block already set by a caller
        // stays in force.
        b.Suchfelddontchange = alt;
    }
    return r;
}

// Returns 5 if the browser object cannot be called and 1 if the cursor is on no filled row; BSA is
// indexed only after that range test. Otherwise the result comes from matching the cursor row with
// its record.
Integer TqkBrowStringGrid::GetCurrentRec() {
    if (!Owner->CanCallLowBrowser()) return 5;
    TKBrowser& p = *Owner->PBrowser;
    const Word cur = p.FCurDSRow;
    if (cur < 1 || cur > p.LastDSRow()) return 1;
    bool match = false;
    return p.GetRowMatchingRec(Owner, p.BSA[cur], true, true, match);
}

// The order matters: marks and band first, then a heading click, which returns early, and only
// then the cursor and the marking of the clicked row.
void TqkBrowStringGrid::BrowGridMouseDown(TObject*, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    if (!Owner->CanCallLowBrowser() || !Grid) return;
    TKBrowser& p = *Owner->PBrowser;
    if (p.SperreNachUebernahme) return;
    Integer col = -1, row = -1;
    Grid->MouseToCell(X, Y, col, row);
    // Outside the cells MouseToCell leaves a negative index.
    if (col < 0 || row < 0) return;
    auto* marken = dynamic_cast<TqkBrowMarken*>(Owner->Browinternselect.get());
    if (Owner->internselect == eInternSelectIntern && marken) {
        // Ctrl and Alt leave the marks alone here, so that Ctrl can add to them; a double click
        // clears them even on a marked cell.
        if (Button == mbLeft && !(Shift & (ssAlt | ssCtrl))) {
            // A click on a marked cell drags the marks; any other clears them.
            if (Owner->internselect_istmarkiert_ColRow(col, row) && !(Shift & ssDouble))
                Grid->BeginDrag(false, 5);
            else
                Owner->internselect_LoescheAlleMarker();
        }
        marken->ErstelleImg(X, Y, Shift);
    }
    if (row < FR()) {
        // A heading with a sort order sorts the list in it.
        const Integer pos = Owner->GetCol2KeyVis(col - FC());
        // A negative position means that the column has no sort order, and the click then changes
        // nothing in the list.
        if (pos >= 0) {
            Owner->sortlistitemindexmanuell = pos;
            Owner->ResetBrow(static_cast<Byte>(pos), 0, u"", u"", true, true, eBrowRefExakt);
        }
        return;
    }
    const Word d = RowCol2DSRow_(W(row), W(col));
    // A click below the last filled row leaves the cursor where it is.
    if (d < 1 || d > p.LastDSRow()) return;
    // Set before the marking call, which thereby finds the clicked record as the current one.
    p.SetCurDSRow(d);
    Owner->Browinternselect->MarkiereAktuelleZeile(row, col, Button, Shift);
    BeideLeisten();
    if (!Owner->OhneDrag && Button != mbRight) Owner->BeginDrag(false, -1);
    InvalidateBrowserScreen(false);
}

// Serves three things on each move: the rubber band, the hint for cut-off text and the hover look.
void TqkBrowStringGrid::BrowGridMouseMove(TObject*, TShiftState Shift, Integer X, Integer Y) {
    if (!Owner->CanCallLowBrowser() || !Grid) return;
    TStringGrid& g = *Grid;
    g.SetShowHint(false);
    Integer col = -1, row = -1;
    g.MouseToCell(X, Y, col, row);
    if (col < 0 || row < 0) {
        g.SetCursor(crDefault);
        return;
    }
    auto* marken = dynamic_cast<TqkBrowMarken*>(Owner->Browinternselect.get());
    Integer cl = 0, rt = 0, cr = 0, rb = 0;
    const bool links = (Shift & ssLeft) != 0 && marken;
    // The band is resized before the heading test, so it keeps following the mouse over the
    // headings. The cell bounds returned here are used only at the end, for marking.
    if (links) marken->ImgSetBounds(X, Y, cl, rt, cr, rb);
    if (row < FR()) {
        // A heading with a sort order shows the hand.
        g.SetCursor(Owner->brLayout == ebrLayoutLang && Owner->GetCol2KeyVis(col - FC()) >= 0 ? crHandPoint : crDefault);
        return;
    }
    const String text = g.Cells(col, row);
    g.SetHint(text);
    // The hint shows only when the text is wider than its column; it was switched off at the start
    // of the method.
    if (!KurzOderIcons()) g.SetShowHint(g.Canvas().TextWidth(text) > g.ColWidths(col));
    TbrRowCol& alt = Owner->HintLastRowCol;
    // Repainting is tied to a change of cell, not to each mouse movement.
    if (alt.Row != row || alt.Col != col) {
        // A copy is needed: alt refers to the owner's field, which is overwritten before the old
        // cell is repainted.
        const TbrRowCol vorher = alt;
        alt.Row = W(row);
        alt.Col = W(col);
        if (Owner->kv5layout) {
            // The hover look: the old and the new row (or cell) are painted again.
            if (KurzOderIcons()) {
                g.InvalidateCell(vorher.Col, vorher.Row);
                g.InvalidateCell(col, row);
            } else if (vorher.Row != row) {
                for (Integer c = 0; c < g.ColCount(); ++c) {
                    g.InvalidateCell(c, vorher.Row);
                    g.InvalidateCell(c, row);
                }
            }
        }
    }
    if (links) marken->MarkiereUnterMaus(cl, rt, cr, rb);
    g.SetCursor(crDefault);
}

// The sign tests must come before the narrowing, since W would turn -1 into a large positive
// number.
bool TqkBrowStringGrid::AufCursor(Integer ACol, Integer ARow) {
    return ACol >= 0 && ARow >= 0 && isCurRowCol(W(ARow), W(ACol));
}

// The trimmed heading from row 0, handed to the cell selection callback; empty for a column
// outside the grid.
String TqkBrowStringGrid::Ueberschrift(Integer ACol) const {
    return Grid && ACol >= 0 && ACol < Grid->ColCount() ? Trim(Grid->Cells(ACol, 0)) : String();
}

void TqkBrowStringGrid::BrowGridOnDrawCell(TObject*, Integer Col, Integer Row, const TRect& Rect) {
    // With default drawing on, the grid paints its cells itself and nothing is added here.
    if (!Grid || Grid->DefaultDrawing() || !Owner->PBrowser) return;
    TStringGrid& g = *Grid;
    TRect text = Rect;
    text.Right -= 2;
    if (Row == 0) {
        LayoutObjekt().ZeichneStringGridHeader(&g, Rect, Col, 1.0, Owner->GetCol2CurKeyVis(Col), Owner->FBitmap.get(), Owner->vbitmap.get(), true);
        return;
    }
    const bool cursor = AufCursor(Col, Row);
    // In editor mode the cursor cells are painted here and not by the layout object. Red shows
    // that the callback refuses the cell; without a callback it counts as allowed.
    if (cursor && Owner->GetEditorModus()) {
        bool erlaubt = true;
        if (Owner->OnBrowTextSelectCell) erlaubt = Owner->OnBrowTextSelectCell(&g, Col, Row, Ueberschrift(Col));
        const TColor fuellung = erlaubt ? TColor(14013951) : clRed;
        TCanvas& cv = g.Canvas();
        cv.Brush().SetColor(fuellung);
        cv.FillRect(Rect);
        cv.Font().SetColor(Grafik().GetColorSchwarzWeiss_gc(fuellung, 0));
        cv.TextRect(text, Rect.Left + 5, Rect.Top + 2, g.Cells(Col, Row));
        return;
    }
    LayoutObjekt().ZeichneStringGridRow(&g, Rect, Row, Col, Owner->FBitmap.get(), Owner->vbitmap.get(), cursor,
                                  IsMouseOverRowCol(W(Row), W(Col)), false);
}

// The callback is asked only for cells on the cursor and only if iAktueller succeeds, which is
// tried last. Otherwise Value keeps what the grid passed in.
void TqkBrowStringGrid::BrowGridOnTextInZelle(TObject* Sender, Integer ACol, Integer ARow, String& Value) {
    if (Owner->OnBrowTextinZelle && AufCursor(ACol, ARow) && Owner->iAktueller()) Owner->OnBrowTextinZelle(Sender, ACol, ARow, Value);
}

void TqkBrowStringGrid::BrowGridOnTextEditMask(TObject* Sender, Integer ACol, Integer ARow, String& Value) {
    // Cleared first, so that without a callback or away from the cursor no mask applies.
    Value.clear();
    if (Owner->OnBrowTextEditmask && AufCursor(ACol, ARow) && Owner->iAktueller()) Owner->OnBrowTextEditmask(Sender, ACol, ARow, Value);
}

void TqkBrowStringGrid::BrowGridOnTextausZelle(TObject* Sender, Integer ACol, Integer ARow, const String& Value) {
    if (!Owner->OnBrowTextausZelle) return;
    // Reset before the cursor test, so the flag is also false after a write to a cell away from
    // the cursor, where the callback is not run.
    Owner->TextausZelleChanged = false;
    if (AufCursor(ACol, ARow)) Owner->OnBrowTextausZelle(Sender, ACol, ARow, Value);
}

// Selection is allowed unless editor mode is on and the callback objects. BrowGridOnDrawCell asks
// the same callback, so a cell refused here is the one shown in red there.
void TqkBrowStringGrid::BrowGridOnTextSelectCell(TObject* Sender, Integer ACol, Integer ARow, bool& CanSelect) {
    CanSelect = true;
    if (GetEditorModus() && Owner->OnBrowTextSelectCell) CanSelect = Owner->OnBrowTextSelectCell(Sender, ACol, ARow, Ueberschrift(ACol));
}
