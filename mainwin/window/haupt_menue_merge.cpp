// A label window's menu in the main window's bar (and its give-back), and the start page's picture
// switching: the next start picture, and the one-time change to another main picture.
#include "mainwin/window/haupt_fenster.h"

#include "core/settings/setups.h"
#include "core/store/setup_tabellen.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/menus.h"
#include "ui/layout/layout_basis.h"

namespace {

String OhneAmpersand(const String& s) {
    String r;
    for (Char c : s)
        if (c != u'&') r += c;
    return r;
}

}  // namespace

void TkvHauptWin::hauptmenuemerge(TMainMenu* tm, bool einfuegen) {
    inInitHauptMenue = true;
    Trace(u"TkvHauptWin.hauptmenuemerge in", 1);
    const bool startseiteEin = hauptmenuitemstartseiteenabled();
    struct TEnde {
        TkvHauptWin* w;
        ~TEnde() {
            w->Realign();
            // One pixel wider runs the layout of the new bar once more.
            w->SetWidth(w->Width() + 1);
            w->inInitHauptMenue = false;
            w->Trace(u"TkvHauptWin.hauptmenuemerge out", 2);
        }
    } ende{this};
    if (!einfuegen) {
        // The bar goes back to the main menu in full, whatever the label window's menu held.
        hauptMenuItemBarStartseite = nullptr;
        InitHauptMenue();
        return;
    }
    delete hauptmenuebar_;
    hauptmenuebar_ = nullptr;
    delete actionmanager;
    actionmanager = nullptr;
    hauptMenuItemBarStartseite = nullptr;
    actionmanager = new TActionManager(this);
    actionmanager->SetName(u"actionmanager");
    TActionBarItem* bar = actionmanager->ActionBars().Add();
    auto* mb = new TActionMainMenuBar(this);
    mb->SetName(u"hauptmenuebar");
    LayoutObjekt().LayoutHauptmenuBar(mb);
    mb->OnResize = [this](TObject*) { HauptmenueBarResize(); };
    mb->SetParent(this);
    mb->SetAlign(alTop);
    mb->SetTop(TitleBarPanel_ && TitleBarPanel_->Visible() ? TitleBarPanel_->Top() + TitleBarPanel_->Height() : 0);
    bar->SetActionBar(mb);
    hauptmenuebar_ = mb;
    if (!tm) return;
    const String startseite = Uebersetze(u"Startseite");
    // Each entry runs the label window's own item.
    auto aktion = [this](TMenuItem* m, const String& caption) {
        auto* a = new TAction(actionmanager);
        a->SetCaption(caption);
        a->SetEnabled(m->Enabled());
        a->SetVisible(m->Visible());
        a->SetChecked(m->Checked());
        a->SetTag(m->Tag());
        a->OnExecute = [m](TObject*) { m->Click(); };
        return a;
    };
    auto unter = [&](TActionClientItem* oben, TMenuItem* m) {
        if (!oben->HasItems()) oben->Items().Add()->SetVisible(false);
        TActionClientItem* c = oben->Items().Add();
        if (Trim(m->Caption()) == u"-") c->SetCaption(u"-");
        else c->SetAction(aktion(m, m->Caption()));
        return c;
    };
    TMenuItem& wurzel = tm->Items();
    for (Integer i = 0; i < wurzel.Count(); ++i) {
        TMenuItem* m = wurzel[i];
        String caption = m->Caption();
        if (Trim(caption) == u"&" + startseite) caption = Uebersetze(u"Übersicht");
        TActionClientItem* item = bar->Items().Add();
        item->SetAction(aktion(m, caption));
        if (OhneAmpersand(Trim(caption)) == startseite || Trim(caption) == startseite) {
            hauptMenuItemBarStartseite = item;
            EnableHauptmenueItemStartseite(startseiteEin);
        }
        for (Integer k = 0; k < m->Count(); ++k) {
            TActionClientItem* c1 = unter(item, (*m)[k]);
            for (Integer n = 0; n < (*m)[k]->Count(); ++n) unter(c1, (*(*m)[k])[n]);
        }
    }
}

void TkvHauptWin::Button1Click(TObject*) {
    if (!oSetups) return;
    auto& l = *oSetups->getLayout();
    if (l.StartBildNr == 9999) l.StartBildNr = 1;
    ++l.StartBildNr;
    SchreibeSetups(false, false);
    AnpassungStartBildschirm(false);
    panelStart->Repaint();
    // One pixel higher and back runs the deferred resize work.
    SetHeight(Height() + 1);
    SetHeight(Height() - 1);
}

void TkvHauptWin::Hauptbildndern1Click(TObject*) {
    if (!oSetups) return;
    auto& l = *oSetups->getLayout();
    if (l.Hauptfoto_geaendert) return;
    l.StartBildNr = 9999;
    l.Hauptfoto_geaendert = true;
    SchreibeSetups(false, false);
    Trace(u"TkvHauptWin.Hauptbildndern1Click pUntergrund.forcewechsel:=true");
    AnpassungStartBildschirm(true);
    // The change is made once: the photo gives up its menu.
    if (panelStart->PopupMenu() == PopupMenuImageFotos2) panelStart->SetPopupMenu(nullptr);
}
