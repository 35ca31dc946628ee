/*
 * Sets up a borderless grid row and fills it with columns given as short texts. A layout starts
 * with BeginUpdateAll, adds its columns from left to right with AddSpalte and ends with
 * EndUpdateAll, which lifts the three update locks again. The hint serves as storage for the
 * column texts and is therefore never displayed.
 */
#include "ui/rightpanel/zeile_panel.h"

#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "ui/widgets/qk_form.h"

TZeilePanel::TZeilePanel(TComponent* aowner) : TGridPanel(aowner) {
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetBorderStyle(bsNone);
    SetParentColor(true);
    SetStyleElements(0);
    SetDoubleBuffered(true);
    SetHeight(0);
    SetTabStop(false);
    SetShowHint(false);
}

void TZeilePanel::BeginUpdateAll() {
    BeginUpdate();
    RowCollection().BeginUpdate();
    ColumnCollection().BeginUpdate();
    // Rows and columns are cleared while both collections are locked, so the grid is not realigned
    // in a half-empty state.
    RowCollection().Clear();
    ColumnCollection().Clear();
    TCellItem* r = RowCollection().Add();
    r->SetSizeStyle(ssAbsolute);
    r->SetValue(0);
}

void TZeilePanel::AddSpalte(const String& Breite, TqkForm* f) {
    TCellItem* c = ColumnCollection().Add();
    // "auto" is tested before the letter a; otherwise it would be taken for an absolute width with
    // "uto" as its number.
    if (Breite == u"auto") {
        c->SetSizeStyle(ssAuto);
        c->SetValue(100);
    } else if (!Breite.empty() && Breite[0] == u'a') {
        c->SetSizeStyle(ssAbsolute);
        Integer n = oStrings->StrToInt_(StringView(Breite).substr(1));
        // "a200" gives 200 design units, which the form converts to screen pixels. Without a form
        // the number is used unchanged.
        c->SetValue(f ? f->Wert2ScreenX(n, false, eFontFaktorNo) : n);
    } else if (!Breite.empty() && Breite[0] == u'p') {
        c->SetSizeStyle(ssPercent);
        try {
            c->SetValue(oStrings->StrToFloat(StringView(Breite).substr(1)));
        } catch (const Exception& e) {
            // The column stays (percent, 0) but the spec is not recorded, as the row's layout
            // cannot read it back.
            ProtokolliereAusnahme(u"TZeilePanel.AddSpalte", e.Message());
            return;
        }
    }
    // Appended in the order of the calls, so the position of a text in the hint matches its
    // column.
    SetHint(Hint() + Breite + u";");
    SetShowHint(false);
}

void TZeilePanel::EndUpdateAll() {
    RowCollection().EndUpdate();
    ColumnCollection().EndUpdate();
    EndUpdate();
}

// Controls takes the column first and then the row. The search goes on after a match, and a row
// without a label is passed over.
void TZeilePanel::EnableLabel(bool e, TControl* control) {
    for (Integer r = 0; r < RowCollection().Count(); ++r) {
        if (ControlCollection().Controls(1, r) != control) continue;
        if (TControl* l = ControlCollection().Controls(0, r)) l->SetEnabled(e);
    }
}
