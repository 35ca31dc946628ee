// The hint panel of the data-list display: a small panel with the text of the cell part under the
// mouse, shown just above the hovered record and kept inside the list's parent.
#include "ui/browser/qkbrow.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/string_toolkit.h"
#include "storage/db_base.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

// Decides on each call whether the hint is shown, moved or hidden. A request to show becomes a
// request to hide unless the data list is the active display and the hint setting of the layout is
// on; when hiding, the result tells whether the panel was visible until then. Panel and label are
// created once, kept for later calls and moved along when the list gets another parent. The record
// comes from HintRef, the text from GetText and the place from HintAnker. The text must be set
// before the place is worked out, because the panel's height enters into it.
bool TqkBrow::ShowHint(bool vis) {
    bool result = false;
    if (getBrowTyp() != eBrowTypDBliste || !oSetups || !oSetups->getLayout()->DBListe_HintLabel) vis = false;
    if (!vis) {
        if (brHintPanel) {
            result = brHintPanel->Visible();
            brHintPanel->SetVisible(false);
        }
        return result;
    }
    TWinControl* eltern = Parent();
    if (!eltern) return false;
    if (!brHintPanel) {
        // The list owns the panel and the panel owns the label, so neither is deleted here.
        brHintPanel = new TqkPaintPanel(this);
        brHintPanel->SetParent(eltern);
        brHintPanel->SetAutoSize(true);
        brHintPanel->SetVisible(false);
        brHintLabel = new TLabel(brHintPanel);
        brHintLabel->SetParent(brHintPanel);
        brHintLabel->SetAlignWithMargins(true);
        brHintLabel->SetAlign(alClient);
        brHintLabel->SetAutoSize(true);
        brHintLabel->SetWordWrap(true);
    } else if (brHintPanel->Parent() != eltern) {
        brHintPanel->SetParent(eltern);
    }
    LayoutObjekt().SetColorHintPanel(GetSkalForm(), brHintPanel, 1.5, true);

    TqkBrowDBListeCtrl* dl = BrowDBListeCtrl.get();
    if (!dbFeld || !dbFeld->FindByRef(dl->HintRef)) {
        brHintLabel->SetCaption(u"");
        brHintPanel->SetVisible(false);
        return false;
    }
    brHintLabel->Margins().SetBounds(Wert2ScreenX(10, eFontFaktorWidth), Wert2ScreenX(4, eFontFaktorHeight),
                                     Wert2ScreenX(10, eFontFaktorWidth), Wert2ScreenX(4, eFontFaktorHeight));
    brHintLabel->Constraints().MaxWidth = Wert2ScreenX(250, eFontFaktorWidth);
    // Sizing and wrapping are off while the caption changes and come back afterwards, so the label
    // is measured anew with the finished text. MaxWidth, set just before, makes longer text wrap.
    brHintLabel->SetWordWrap(false);
    brHintLabel->SetAutoSize(false);
    brHintLabel->SetCaption(dl->GetText(dl->lastMouseX, dl->HintRef));
    brHintLabel->SetAutoSize(true);
    brHintLabel->SetWordWrap(true);
    // Switching off and on again forces the panel to fit itself to the label; setting true over
    // true would change nothing.
    brHintPanel->SetAutoSize(false);
    brHintPanel->SetAutoSize(true);

    const bool mitText = !brHintLabel->Caption().empty();
    TControl* grid = dl->DBControl();
    const TPoint anker = dl->HintAnker;
    const TPoint P = grid ? eltern->ScreenToClient(grid->ClientToScreen(anker)) : anker;
    // An eighth of the record height as offset: with 80 it is 10, so an anchor at 40,100 and a
    // panel 30 high give x = 50 and y = 80.
    const Integer d = dl->Grid ? dl->Grid->PanelHeight() / 8 : 0;
    Integer x = P.X + d, y = P.Y - brHintPanel->Height() + d;
    result = x != brHintPanel->Left() || y != brHintPanel->Top() || brHintPanel->Visible() != mitText;
    if (x < 0) x = 0;
    // Inside the parent's client area (a form's outer size holds its frame).
    if (x + brHintPanel->Width() > eltern->ClientWidth()) x = eltern->ClientWidth() - brHintPanel->Width();
    if (y < 0) y = 0;
    if (y + brHintPanel->Height() > eltern->ClientHeight()) y = eltern->ClientHeight() - brHintPanel->Height();
    brHintPanel->SetLeft(x);
    brHintPanel->SetTop(y);
    if (mitText) {
        auto z = [](Integer i) { return IntToStr(i); };
        oProgrammFkt->SQLMonitor(u"brHintPanel " + z(brHintPanel->Width()) + u"," + z(brHintPanel->Height()) + u".." + z(anker.X) +
                                     u"," + z(anker.Y) + u"->" + z(P.X) + u"," + z(P.Y) + u"->" + z(x) + u"," + z(y),
                                 0);
    }
    brHintPanel->SetVisible(mitText);
    if (mitText) brHintPanel->BringToFront();
    return result;
}
