// Heights for tests that look at a built panel before it is laid out: every row of the eight areas
// gets, per grid row, the height of its tallest control, and every container panel around a stack
// the stack's height.
#pragma once

#include "platform/vcl/panels.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/zeile_panel.h"

#include <algorithm>

inline void SetzeZeilenHoehen(TRechtsCtrlBasis& p) {
    for (TWinControl* box : {p.Form_PanelRechtsEinstellungenObenInner, p.Form_ScrollboxRechtsEinstellungenBox,
                             p.Form_PanelRechtsEinstellungenUntenInner, p.Form_PanelRechtsHilfeObenInner,
                             p.Form_PanelRechtsHilfeUntenInner, p.Form_PanelRechtsInfosObenInner,
                             p.Form_PanelRechtsInfosUntenInner, p.Form_PanelRechtsSuchergebnisInner}) {
        if (!box) continue;
        for (Integer k = 0; k < box->ComponentCount(); ++k) {
            auto* z = dynamic_cast<TZeilePanel*>(box->Components(k));
            if (!z) continue;
            Integer gesamt = 0;
            for (Integer r = 0; r < z->RowCollection().Count(); ++r) {
                Integer h = 0;
                for (Integer c = 0; c < z->ColumnCollection().Count(); ++c)
                    if (TControl* ctl = z->ControlCollection().Controls(c, r); ctl && ctl->Visible())
                        h = std::max(h, ctl->Height() + (ctl->AlignWithMargins()
                                                             ? ctl->Margins().Top() + ctl->Margins().Bottom()
                                                             : 0));
                h = std::max<Integer>(h, 20);
                z->RowCollection().Items(r)->SetValue(h);
                gesamt += h;
            }
            z->SetHeight(gesamt);
        }
        for (Integer k = box->ComponentCount() - 1; k >= 0; --k) {
            auto* c = dynamic_cast<TPanel*>(box->Components(k));
            if (!c || dynamic_cast<TZeilePanel*>(c) || c->ControlCount() != 1) continue;
            if (auto* st = dynamic_cast<TStackPanel*>(c->Controls(0)))
                c->SetHeight(st->Height() + st->Margins().Top() + st->Margins().Bottom());
        }
    }
}
