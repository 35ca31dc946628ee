#include "ui/browser/brow_anzeige.h"

#include "foundation/ssobject.h"
#include "platform/db/data_source.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/listview.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_mousedbgrid.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

TBrowAnzeigeDienste& BrowAnzeigeDienste() {
    static TBrowAnzeigeDienste d;
    return d;
}

// ---------------------------------------------------------------------------------------------
// What every display shares

bool TqkBrowAnzeigeCtrl::iProcessPostCommand(TShiftState BS, Word BK, bool Status) {
    (void)Status;
    if (!Owner->PBrowser) return false;
    // The command of a key is its key code; keys with a modifier carry none.
    Owner->brLastComm = BS == 0 ? BK : 0;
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

String TqkBrowAnzeigeCtrl::FelderText(const String& sFelder) const {
    String s;
    for (char16_t c : sFelder)
        if (c != u' ') s += c;
    return s;
}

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
    if (AFooter.empty() || AFooter == "\xFE")
        Owner->lwFooter.clear();
    else
        Owner->lwFooter = AnsiToString(AFooter);
}

// ---------------------------------------------------------------------------------------------
// String grid

void TqkBrowStringGridCtrl::InitBrow() {
    Grid = new TStringGrid(Owner);
    Grid->SetParent(Owner->GridUntergrund);
    Grid->SetAlign(alClient);
    Grid->SetFixedCols(0);
    Grid->SetFixedRows(1);
    Grid->SetColCount(1);
    Grid->SetRowCount(2);
    Grid->SetVisible(false);
}

void TqkBrowStringGridCtrl::Reinit() {
    if (!Owner->PBrowser || !Grid) return;
    const Integer hoehe = std::max<Integer>(1, Grid->DefaultRowHeight());
    const Integer zeilen = Grid->ClientHeight() / hoehe - Grid->FixedRows();
    lwFullPage = static_cast<Word>(std::clamp<Integer>(zeilen, 1, BRMaxRows));
    Owner->PBrowser->SetNrOfDSRows(lwFullPage);
    Grid->SetRowCount(lwFullPage + Grid->FixedRows());
}

Integer TqkBrowStringGridCtrl::BuildRow(RowRec& RR) {
    if (RR.Status != 0) {
        RR.Row = " ***** Datensatz nicht lesbar *****";
        return 1;
    }
    if (Owner->OnBuildRow) Owner->OnBuildRow(RR);
    return 0;
}

Integer TqkBrowStringGridCtrl::PerformFilter(RowRec& RR, bool& UseIt) {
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
    size_t von = 0;
    for (Integer c = 0; c < Grid->ColCount(); ++c) {
        const size_t bis = text.find(u';', von);
        Grid->SetCells(c, zeile, von <= text.size() ? text.substr(von, bis == String::npos ? String::npos : bis - von) : String());
        von = bis == String::npos ? text.size() + 1 : bis + 1;
    }
    if (Inverse) Grid->SetRow(zeile);
}

String TqkBrowStringGridCtrl::FelderText(const String& sFelder) const {
    String s = sFelder;
    for (char16_t& c : s)
        if (c == u' ') c = u',';
    return s;
}

void TqkBrowStringGridCtrl::SetHeaderFooterPrim(const AnsiString& AHeader, const AnsiString& AFooter, bool Start,
                                                const TCol2key& col2key, const TbrFormat& brFormat, const String& sFelder,
                                                bool updateerzwingen, bool aktualisierebrowser) {
    if (!Owner->PBrowser || !Owner->PBrowser->UsedDriver) return;
    TqkBrowAnzeigeCtrl::SetHeaderFooterPrim(AHeader, AFooter, Start, col2key, brFormat, sFelder, updateerzwingen, aktualisierebrowser);
    if (!Start || !Grid) return;
    std::vector<String> titel;
    const String h = Owner->lwHeader;
    size_t von = 0;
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
        Integer w = (static_cast<Integer>(titel[static_cast<size_t>(c)].size()) + 1) * zeichen;
        if (Owner->OnBrowColWidths) w = Owner->OnBrowColWidths(c);
        Grid->SetColWidths(c, w);
        summe += w;
    }
    // The last column fills the grid.
    const Integer rest = Grid->ClientWidth() - summe;
    if (rest > 0 && !titel.empty()) {
        const Integer letzte = static_cast<Integer>(titel.size()) - 1;
        Grid->SetColWidths(letzte, Grid->ColWidths(letzte) + rest);
    }
}

Integer TqkBrowStringGridCtrl::GetCurrentRec() {
    if (!Owner->CanCallLowBrowser()) return 5;
    TKBrowser& b = *Owner->PBrowser;
    const Word cur = b.FCurDSRow;
    if (cur < 1 || cur > b.LastDSRow()) return 1;
    return b.BRGetRec(b.BSA[cur], true, true);
}

TControl* TqkBrowStringGridCtrl::DBControl() { return Grid; }
bool TqkBrowStringGridCtrl::GetEditorModus() { return Grid && (Grid->Options() & goAlwaysShowEditor); }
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

void TqkBrowDBGridCtrl::InitBrow() {
    Grid = new TqkMouseDBGrid(Owner);
    Grid->SetParent(Owner->GridUntergrund);
    Grid->SetAlign(alClient);
}
TControl* TqkBrowDBGridCtrl::DBControl() { return Grid; }
bool TqkBrowDBGridCtrl::GetEditorModus() { return Grid && (Grid->Options() & dgAlwaysShowEditor); }

void TqkBrowListViewCtrl::InitBrow() {
    TextListe = new TListView(Owner);
    TextListe->SetParent(Owner->GridUntergrund);
    TextListe->SetAlign(alClient);
    TextListe->SetVisible(false);
}
TControl* TqkBrowListViewCtrl::DBControl() { return TextListe; }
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
void TqkBrowDBListeCtrl::SetDefaultRowHeightFaktor(Integer h_unskaliert, double FScale, double Rowheightfaktor) {
    DefaultrowheightUnskaliert = h_unskaliert;
    RowheightScale = FScale;
    LiRowheightfaktor = Rowheightfaktor;
}
