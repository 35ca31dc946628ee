/*
 * Sizes a two-level tree to its shown rows and tracks the row under the mouse.
 * AnpassungZeilenhoehe turns the design row height into a scaled one, and GetItemheight hands it
 * to resizetreeview and TreeMouseMove. Both walk the top-level entries and the children of
 * expanded ones in the same order, so a change to the row geometry in one has to be made in the
 * other.
 */
#include "ui/widgets/qk_treeview.h"

#include "core/settings/setups.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_linksmenue.h"
#include "ui/widgets/winskal.h"

TqkPaintTreeview::TqkPaintTreeview(TComponent* AOwner, Integer itemheight_) : TTreeView(AOwner) {
    itemheight = itemheight_;
    SetShowLines(false);
    SetShowRoot(false);
    SetShowButtons(false);
    SetRowSelect(true);
    SetReadOnly(true);
    SetAutoExpand(true);
    SetDoubleBuffered(true);
    mouseoverindex = -1;
    OnMouseMove = [this](TObject* s, TShiftState sh, Integer x, Integer y) { TreeMouseMove(s, sh, x, y); };
    OnMouseLeave = [this](TObject* s) { TreeMouseLeave(s); };
    OnExpanded = [this](TObject*, TTreeNode*) { resizetreeview(); };
    OnCollapsed = [this](TObject*, TTreeNode*) { resizetreeview(); };
    OnDeletion = [](TObject*, TTreeNode*) {};
    CreateWnd();
}

void TqkPaintTreeview::CreateWnd() {
    // The base call comes first because the row height is sent to the window, and a window built
    // again has lost the height set before.
    TTreeView::CreateWnd();
    AnpassungZeilenhoehe(0);
}

void TqkPaintTreeview::AnpassungZeilenhoehe(Integer itemheight_) {
    if (itemheight_ != 0) itemheight = itemheight_;
    else if (itemheight == 0) itemheight = 50;
    auto* f = dynamic_cast<TqkForm*>(Owner());
    // The scaled value is computed from the stored design height, so repeated DPI changes do not
    // multiply up.
    if (f) itemheight_skaliert = f->Wert2ScreenX(itemheight, eFontFaktorHeight);
    else if (oWinskal) itemheight_skaliert = oWinskal->Wert2ScreenX(itemheight, nullptr, false, eFontFaktorHeight, nullptr);
    else itemheight_skaliert = itemheight;
    if (f) Perform(TVM_SETITEMHEIGHT, WPARAM(itemheight_skaliert), 0);
}

void TqkPaintTreeview::resizetreeview() {
    if (!Owner()) return;
    const Integer zeile = GetItemheight();
    Integer h = 0;
    for (TTreeNode* n = Items().GetFirstNode(); n; n = n->GetNextSibling()) {
        h += zeile;
        // Three top-level entries, one of them expanded with four children, give 7 rows: 350 at a
        // row height of 50.
        if (n->Expanded()) h += zeile * n->Count();
    }
    SetHeight(h);
}

void TqkPaintTreeview::SetAktuell(Integer index) {
    try {
        ClearSelection();
        for (TTreeNode* n = Items().GetFirstNode(); n; n = n->GetNextSibling()) {
            TTreeNode* treffer = n->AbsoluteIndex() == index ? n : nullptr;
            // AbsoluteIndex also counts the children of collapsed entries, so they are searched
            // whether the entry is expanded or not.
            for (Integer i = 0; !treffer && i < n->Count(); ++i)
                if (n->Item(i)->AbsoluteIndex() == index) treffer = n->Item(i);
            if (treffer) {
                SetSelected(treffer);
                break;
            }
        }
        Repaint();
    } catch (const Exception&) {
        // A node that went away while selecting leaves the tree without selection.
    }
}

void TqkPaintTreeview::SetMuster(enumPaintPanelMuster Value) {
    const enumFarbschema s = QkFarbschema();
    if (s == eFarbschemaKV2) return;
    if (s == eFarbschemaKontrastKV5 && (Value == ePaintPSeiten || Value == ePaintPSeitenHell)) Value = ePaintPNone;
    fMuster = Value;
    SetDoubleBuffered(true);
    Repaint();
}

void TqkPaintTreeview::SetThemaMusterID(enumThemaMusterID id) {
    if (!oSetups || !oSetups->KV7Fkt(eKV7FktNurNeuLayout)) return;
    const enumFarbschema s = QkFarbschema();
    if (s == eFarbschemaKV2 || s == eFarbschemaNachtKV5 || s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7)
        return;
    ThemaMusterID = id;
}

void TqkPaintTreeview::AfterDpiChange() {
    AnpassungZeilenhoehe(itemheight);
    if (auto* m = dynamic_cast<TqkLinksMenue*>(Owner())) m->ReinitLayout();
}

void TqkPaintTreeview::TreeMouseMove(TObject*, TShiftState, Integer, Integer Y) {
    const Integer zeile = GetItemheight();
    Integer oben = 0;
    TTreeNode* heiss = nullptr;
    for (TTreeNode* n = Items().GetFirstNode(); n && !heiss; n = n->GetNextSibling()) {
        // A row excludes its upper bound and includes its lower one: at a height of 50, Y 50 is in
        // the first row and 51 in the second.
        if (Y > oben && Y <= oben + zeile) heiss = n;
        oben += zeile;
        if (!heiss && n->Expanded())
            for (Integer i = 0; i < n->Count() && !heiss; ++i) {
                if (Y > oben && Y <= oben + zeile) heiss = n->Item(i);
                oben += zeile;
            }
    }
    // Below the last row the previous hot row is kept; repainting just on a change spares the tree
    // a redraw per mouse move.
    if (heiss && heiss->AbsoluteIndex() != mouseoverindex) {
        mouseoverindex = heiss->AbsoluteIndex();
        Repaint();
    }
}

void TqkPaintTreeview::TreeMouseLeave(TObject*) {
    mouseoverindex = -1;
    Repaint();
}
