// Header and footer texts of a record list, its paint override and the grid mouse handlers.
#include "ui/browser/qkbrow.h"

#include "platform/rtl/textconv.h"

namespace kv::detail {
// The header of the short layout without its bracketed parts ("Nr[8] / Name" gives "Nr / Name").
// A "[" without a later "]" ends the header.
String OhneKlammern(String h) {
    // The search goes on at the same place because erasing moves the rest up. In "Nr[8][9]" the
    // first bracket at 2 is erased, and the second one is then found at 2 as well.
    for (size_t auf = h.find(u'['); auf != String::npos; auf = h.find(u'[', auf)) {
        const size_t zu = h.find(u']', auf);
        if (zu == String::npos) {
            h.erase(auf);
            break;
        }
        // The count takes in both brackets: in "Nr[8]" they stand at 2 and 4, so 3 characters go.
        h.erase(auf, zu - auf + 1);
    }
    return h;
}
}  // namespace kv::detail

// Hands the texts to the active display and then fits the page of PBrowser to the rows that are
// left, since a new header or footer may change the space. It does nothing while InitBrowser holds
// the lock.
void TqkBrow::SetHeaderFooter(const String& AHeader, const String& AFooter, TCol2key col2key, TbrFormat brFormat_,
                              const String& sFelder) {
    if (sperreheaderfooter) return;
    const String header = brLayout == ebrLayoutKurz ? kv::detail::OhneKlammern(AHeader) : AHeader;
    SetHeaderFooterPrim(header, AFooter, true, col2key, brFormat_, sFelder, false, !keineAktualisierung_bei_wechslesortierung);
    // Before a table is bound only the texts are set, as there are no records to fit to the page.
    if (!PBrowser || !PBrowser->UsedDriver) return;
    // Must be read before Reinit, which may work out a new page size. Going from 20 to 17 rows
    // shrinks the page to 17; an unchanged 20 goes to HExpandPage.
    const Word alt = BrowStringGridCtrl->lwFullPage;
    const enumBrowTyp typ = getBrowTyp();
    if (typ != eBrowTypDBliste) Reinit();
    if (typ == eBrowTypStringgrid) {
        const Word neu = BrowStringGridCtrl->lwFullPage;
        if (neu < alt)
            PBrowser->HShrinkPage(this, neu);
        else
            PBrowser->HExpandPage(this, neu);
        UpdateBrowserScreen();
    }
}

// Converts both texts to AnsiString once and passes them to the active display.
void TqkBrow::SetHeaderFooterPrim(const String& AHeader, const String& AFooter, bool Start, const TCol2key& col2key,
                                  const TbrFormat& brFormat_, const String& sFelder, bool updateerzwingen, bool aktualisierebrowser) {
    const AnsiString h = StringToAnsi(AHeader), f = StringToAnsi(AFooter);
    switch (getBrowTyp()) {
    case eBrowTypDBGrid:
        BrowDBGridCtrl->SetHeaderFooterPrim(h, f, Start, col2key, brFormat_, sFelder, updateerzwingen, aktualisierebrowser);
        break;
    case eBrowTypListView:
        BrowListviewCtrl->SetHeaderFooterPrim(h, f, Start, col2key, brFormat_, sFelder, updateerzwingen, aktualisierebrowser);
        break;
    case eBrowTypDBliste:
        BrowDBListeCtrl->SetHeaderFooterPrim(h, f, Start, col2key, brFormat_, sFelder, updateerzwingen, aktualisierebrowser);
        break;
    // All remaining types end at the string grid, and both update flags are passed as false
    // whatever the caller gave; SetHeaderFooter updates the screen for this grid itself.
    default: BrowStringGridCtrl->SetHeaderFooterPrim(h, f, Start, col2key, brFormat_, sFelder, false, false); break;
    }
}

// Draws the rows of the string grid from 1 to the full page and marks the one that is PBrowser's
// current row. For other displays it returns before the inherited Paint as well.
void TqkBrow::Paint() {
    if (getBrowTyp() != eBrowTypStringgrid) return;
    if (PBrowser)
        for (Integer i = 1; i <= BrowStringGridCtrl->lwFullPage; ++i) BrowStringGridCtrl->DisplayRow(i, i == PBrowser->FCurDSRow);
    TqkPaintPanel::Paint();
}

// Here the database grid is the default, unlike in SetHeaderFooterPrim, where it is the string
// grid. A new display type needs its own case in both.
void TqkBrow::BrowGridMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y) {
    switch (getBrowTyp()) {
    case eBrowTypStringgrid: BrowStringGridCtrl->BrowGridMouseMove(Sender, Shift, X, Y); break;
    case eBrowTypListView: BrowListviewCtrl->BrowGridMouseMove(Sender, Shift, X, Y); break;
    case eBrowTypDBliste: BrowDBListeCtrl->BrowGridMouseMove(Sender, Shift, X, Y); break;
    default: BrowDBGridCtrl->BrowGridMouseMove(Sender, Shift, X, Y); break;
    }
}

void TqkBrow::BrowGridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    switch (getBrowTyp()) {
    case eBrowTypStringgrid: BrowStringGridCtrl->BrowGridMouseDown(Sender, Button, Shift, X, Y); break;
    case eBrowTypListView: BrowListviewCtrl->BrowGridMouseDown(Sender, Button, Shift, X, Y); break;
    case eBrowTypDBliste: BrowDBListeCtrl->BrowGridMouseDown(Sender, Button, Shift, X, Y); break;
    default: BrowDBGridCtrl->BrowGridMouseDown(Sender, Button, Shift, X, Y); break;
    }
}

// LoescheImg runs at every release, whatever the display. Marking rows up to the clicked one needs
// Shift and is left out for the string grid and the data list; the mouse position is first turned
// into column and row.
void TqkBrow::BrowGridMouseUp(TObject*, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    Browinternselect->LoescheImg();
    const enumBrowTyp typ = getBrowTyp();
    if (typ != eBrowTypStringgrid && typ != eBrowTypDBliste && (Shift & ssShift)) {
        Integer acol = 0, arow = 0;
        GridMouseToCell(X, Y, acol, arow);
        Browinternselect->MarkiereAktuelleZeile(arow, acol, Button, Shift);
    }
}
