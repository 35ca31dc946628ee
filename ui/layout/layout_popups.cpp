/*
 * Switches a menu to owner drawing, then walks its item tree depth first and gives the items
 * measure and draw handlers that forward to the layout object.
 */
#include "ui/layout/layout_popups.h"

#include "platform/vcl/menus.h"
#include "ui/layout/layout_basis.h"

namespace {

void Zeichne(TMenuItem& eltern, const std::function<TqkForm*()>& skalform) {
    for (Integer i = 0; i < eltern.Count(); ++i) {
        TMenuItem* m = eltern.Items(i);
        if (!m->OnMeasureItem)
            m->OnMeasureItem = [skalform](TObject* s, TCanvas* c, Integer& w, Integer& h) {
                if (c) LayoutObjekt().GlobPopupMeasureItem(s, *c, w, h, skalform ? skalform() : nullptr);
            };
        // Either draw event counts as the item's own drawing. Handlers set by an earlier pass also
        // count, so they keep their first skalform.
        if (!m->OnDrawItem && !m->OnAdvancedDrawItem)
            m->OnDrawItem = [skalform](TObject* s, TCanvas* c, const TRect& r, bool sel) {
                if (c) LayoutObjekt().GlobPopupDrawItem(s, *c, r, sel, skalform ? skalform() : nullptr);
            };
        Zeichne(*m, skalform);
    }
}

}  // namespace

void PopupImProgrammstil(TMenu* menue, std::function<TqkForm*()> skalform) {
    if (!menue) return;
    menue->SetOwnerDraw(true);
    Zeichne(menue->Items(), skalform);
}
