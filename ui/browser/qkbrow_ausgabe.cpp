/*
 * Answers the questions of the list outputs about layout, columns and font by passing them on to
 * one record list. It holds only a reference, so the list must outlive it.
 */
#include "ui/browser/qkbrow_ausgabe.h"

#include "platform/vcl/dbgrids.h"
#include "platform/vcl/grids.h"
#include "ui/browser/brow_anzeige.h"
#include "ui/browser/qkbrow.h"

enumbrLayoutInhalt TqkBrowListenausgabe::brLayout() const { return liste_.GetbrLayout(); }

bool TqkBrowListenausgabe::brLayoutErlaubt(enumbrLayoutInhalt l) const { return (liste_.brLayoutSet & brLayoutBit(l)) != 0; }

void TqkBrowListenausgabe::ChangebrLayout(enumbrLayoutInhalt neubrLayout, bool Editmodus, Integer aid, bool keinTestbrlayout) {
    // The list's ChangebrLayout takes this byte without reading it.
    liste_.ChangebrLayout(neubrLayout, Editmodus ? 1 : 0, aid, keinTestbrlayout);
}

Integer TqkBrowListenausgabe::getBrowTyp() const { return Integer(liste_.getBrowTyp()); }

Integer TqkBrowListenausgabe::GridColCount() const { return liste_.GridColCount(); }

Integer TqkBrowListenausgabe::GridColWidths(Integer index, bool fuerSpeichern, bool formskaliert) const {
    return liste_.GridColWidths(index, fuerSpeichern, formskaliert);
}

// A string grid has its titles in row 0, other displays in the columns of the data grid. A missing
// grid or an index outside the columns gives an empty text: with five columns, index 5 already
// does.
String TqkBrowListenausgabe::GridColCaption(Integer index) const {
    if (liste_.getBrowTyp() == eBrowTypStringgrid) {
        TStringGrid* g = liste_.BrowStringGridCtrl ? liste_.BrowStringGridCtrl->Grid : nullptr;
        return g && index >= 0 && index < g->ColCount() ? g->Cells(index, 0) : String();
    }
    TDBGrid* g = liste_.DatenGrid();
    return g && index >= 0 && index < g->Columns().Count() ? g->Columns().Items(index)->Title().Caption : String();
}

// 0 means that there is no display font.
Integer TqkBrowListenausgabe::GridFontSize() const {
    TFont* f = liste_.GridAnzeigeFont();
    return f ? f->Size() : 0;
}
