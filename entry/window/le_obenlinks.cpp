// The upper left area of the entry: the fields with their tabs, buttons and bars sit in
// `panelobenlinks` inside `panelobeninner`, whose least width the field layout sets. The window
// split later puts the inner panel beside the right-hand panes.
#include "entry/window/logeingabe.h"

#include "platform/vcl/extctrls.h"

#include <vector>

void TLogEingabeAM::BaueObenLinks() {
    if (!paneluntenalle || FindComponent(u"panelobenlinks")) return;
    std::vector<TControl*> oben;
    for (Integer i = 0; i < paneluntenalle->ControlCount(); ++i)
        if (TControl* c = paneluntenalle->Controls(i); c != panelQuickCheck && c != paneluntenlinks) oben.push_back(c);
    auto panel = [this](const char16_t* name, TWinControl* parent) {
        auto* p = new TPanel(this);
        p->SetName(name);
        p->SetParent(parent);
        p->SetAlign(alClient);
        p->SetBevelOuter(bvNone);
        p->SetCaption(String());
        return p;
    };
    TPanel* innen = panel(u"panelobeninner", paneluntenalle);
    TPanel* links = panel(u"panelobenlinks", innen);
    for (TControl* c : oben) c->SetParent(links);
}
