/*
 * Arranges the panes around the QSO entry fields of the window: two places at the right of the
 * fields and three in the bottom area beside the log list. The constructor builds the nested
 * panels and splitters, and FensteraufteilungBeimStart then replays the assignment stored in the
 * project through Set_aktiveModule. Set_aktiveModule keeps both groups packed, calling itself to
 * move other panes away, and Andocken swaps the panels and computes the sizes. The array
 * aktiveModule is the shared state that the rules, menus and focus cycle read. Dragged splitters
 * write their sizes to the project, where GespeicherteBreite finds them for the next docking.
 */
#include "entry/panes/le_aufteilung.h"
#include "entry/panes/le_webpanes_rolle.h"
#include "ui/widgets/qk_webbrowser_extern.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/grids.h"

#include <filesystem>
#include <system_error>
#include "entry/panes/logpane_form.h"

#include "core/settings/setups.h"
#include "entry/panes/le_intern.h"
#include "entry/panes/logeingam_fkt.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/cluster_rolle.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <exception>

using kv::detail::LEProt;
using kv::detail::LETrace;

namespace {

// Both callback tables are shared by all windows of the process and filled through the accessors
// below. An unset member is allowed: a missing pane factory leads to TEigenesTeilfenster, and the
// services are tested before each call.
TLETeilfensterHooks g_teilHooks;
TLEAufteilungDiensteHooks g_dienste;

// The places that can hold a changing pane. eflinks is left out because it stands for the log
// list, which has a fixed panel. The users only look for a match, so the sequence here has no
// effect on them.
constexpr enumLEFensterPos kPlaetze[5] = {efrechts1, efunten1, efunten3, efrechts2, efunten2};

bool Rechts(enumLEFensterPos wo) { return wo == efrechts1 || wo == efrechts2; }

// Names of the content panels and their home pages, by kind.
const char16_t* InhaltName(enumLEFenster f) {
    // The result is also the stem for the names of the pane's title strip and its buttons:
    // "panelRunde" leads to "panelRundeoben", "panelRundemenue" and "panelRundeschliessen". A kind
    // without a content panel of its own, such as efLog, gives null.
    switch (f) {
    case efRunde: return u"panelRunde";
    case efWeitere: return u"pcontrolweitere";
    case efCluster: return u"panelCluster";
    case efStat: return u"paneluntenrechtsstat";
    case efSat: return u"panelUntenrechtsSAT";
    case efKarte: return u"panelUntenrechtsKarte";
    case efQuickCheck: return u"paneluntenrechtsQuickcheck";
    case efWebBrowserHaupt1: return u"paneluntenrechtsWebbrowser";
    case efWebBrowserHaupt2: return u"paneluntenrechtsWebbrowser3";
    default: return nullptr;
    }
}
const char16_t* HeimName(enumLEFenster f) {
    // Null means that the kind gets no home page: Teilfenster then creates no tab sheet, and
    // Andocken has nowhere to move the panel when it is displaced.
    switch (f) {
    case efRunde: return u"tabcontainerrunde";
    case efWeitere: return u"tabcontainerweitere";
    case efCluster: return u"tabcontainerdxcluster";
    case efStat: return u"tabcontainerstat";
    case efSat: return u"tabcontainersat";
    case efKarte: return u"tabcontainerkarte";
    case efQuickCheck: return u"tabcontainerQuickcheck";
    case efWebBrowserHaupt1: return u"tabcontainerwebbrowser";
    case efWebBrowserHaupt2: return u"tabcontainerwebbrowser3";
    default: return nullptr;
    }
}
// Title of a pane's strip.
const char16_t* StreifenTitel(enumLEFenster f) {
    switch (f) {
    case efRunde: return u"Runde";
    case efWeitere: return u"QSO-Zusatzfenster";
    case efCluster: return u"DX-Alarm";
    case efStat: return u"Statistik";
    case efSat: return u"SAT";
    case efKarte: return u"Karte";
    case efQuickCheck: return u"QuickCheck";
    case efWebBrowserHaupt1: return u"Webbrowser";
    case efWebBrowserHaupt2: return u"Webbrowser 2";
    default: return u"";
    }
}

TLETeilfensterFabrik Fabrik(enumLEFenster f) {
    // The hook is looked up when a pane is first requested. An empty function as the result sends
    // Teilfenster to its fallback, which is the regular route for efWeitere and efQuickCheck, as
    // they have no factory here.
    const TLETeilfensterHooks& h = g_teilHooks;
    switch (f) {
    case efRunde: return h.Runde;
    case efCluster: return h.Cluster;
    case efStat: return h.Stat;
    case efSat: return h.Sat;
    case efKarte: return h.Karte;
    case efWebBrowserHaupt1:
    case efWebBrowserHaupt2:
        // Both browser kinds share one creator and differ by the captured number, 1 or 2. This
        // function is never empty, so a missing browser pane shows itself by a null result of the
        // call, which Teilfenster also handles.
        return [nr = f == efWebBrowserHaupt1 ? 1 : 2](TLogEingabeAM& w, TLEControlFAufteilung& a) {
            return LEWebPanes().ErstelleWebPane(nr, w, a);
        };
    default: return nullptr;
    }
}

TPanel* NeuesPanel(TComponent* owner, const String& name, TWinControl* parent, TAlign a) {
    // The owner is responsible for freeing the panel, so callers keep plain pointers. The caption
    // is cleared last because, in the VCL, naming a panel can also set its caption, and the name
    // would then show on the panel.
    auto* p = new TPanel(owner);
    p->SetName(name);
    p->SetParent(parent);
    p->SetAlign(a);
    p->SetBevelOuter(bvNone);
    p->SetCaption(String());
    return p;
}

// The outer width (height) of a control: with its margins when it aligns with them.
Integer AussenBreite(TControl* c) {
    // Null counts as width 0, so that a sum needs no test of its own. A splitter 8 wide with
    // margins of 10 at the left and right gives 28 when it aligns with margins, otherwise 8.
    if (!c) return 0;
    return c->Width() + (c->AlignWithMargins() ? c->Margins().Left() + c->Margins().Right() : 0);
}
Integer AussenHoehe(TControl* c) {
    if (!c) return 0;
    return c->Height() + (c->AlignWithMargins() ? c->Margins().Top() + c->Margins().Bottom() : 0);
}
// The margins alone, without the control's width. KorrekturFensteraufteilungOben needs the two
// apart, because it changes widths while the margins stay as they are.
Integer RandLR(TControl* c) { return c && c->AlignWithMargins() ? c->Margins().Left() + c->Margins().Right() : 0; }

// The largest visible control below c that takes the focus (the log pane's list rather than its
// buttons); none without one.
TWinControl* ErstesFokusControl(TWinControl* c) {
    // The search goes through the whole tree below c and compares areas: a list of 600 by 300
    // (180000) wins against a button of 80 by 25 (2000). Of two equal areas the first one found
    // stays. An invisible control is skipped together with its children.
    TWinControl* best = nullptr;
    std::function<void(TWinControl*)> suche = [&](TWinControl* p) {
        for (Integer i = 0; i < p->ControlCount(); ++i) {
            auto* w = dynamic_cast<TWinControl*>(p->Controls(i));
            if (!w || !w->Visible()) continue;
            if (w->TabStop() && w->CanFocus() && (!best || w->Width() * w->Height() > best->Width() * best->Height()))
                best = w;
            suche(w);
        }
    };
    if (c) suche(c);
    return best;
}

// Rounding to the nearest integer, halves to the even neighbour.
Integer Rund(double d) { return static_cast<Integer>(std::nearbyint(d)); }

}  // namespace

// The table can be changed by the caller. A factory has to be set before the pane is first
// requested, since Teilfenster keeps the pane it has made and does not ask the factory again.
TLETeilfensterHooks& LETeilfensterHooks() { return g_teilHooks; }
TLEAufteilungDiensteHooks& LEAufteilungDiensteHooks() { return g_dienste; }

String LEFensterTitel(enumLEFenster f) {
    // These titles are separate from those of StreifenTitel: the cluster is "DXCluster" here but
    // "DX-Alarm" on its strip. A kind that is not listed, the second browser among them, gives an
    // empty string.
    switch (f) {
    case efRunde: return Uebersetze(u"Runde");
    case efWeitere: return Uebersetze(u"QSO-Zusatzfenster");
    case efCluster: return Uebersetze(u"DXCluster");
    case efStat: return Uebersetze(u"Statistik");
    case efSat: return Uebersetze(u"SAT");
    case efKarte: return Uebersetze(u"Karte");
    case efQuickCheck: return Uebersetze(u"QuickCheck");
    case efWebBrowserHaupt1: return Uebersetze(u"Webbrowser");
    default: return String();
    }
}

TLEControlFAufteilung* LEAufteilung(TLogEingabeAM* w) {
    // Null comes back for a null window, for a window whose arrangement has not been created yet,
    // and for an object of another type, so callers have to test the result.
    return w ? dynamic_cast<TLEControlFAufteilung*>(w->LEControlFAufteilung.get()) : nullptr;
}

// ------------------------------------------------------------------------------------------------
// A pane that no module's factory makes: the window's own QSO extra window or quick check frame, or
// for another kind an empty panel; each with the pane's title strip.

struct TLEControlFAufteilung::TEigenesTeilfenster : TLETeilfenster {
    // Existing frames of the window are adopted, and a new panel is made for the remaining cases.
    // In each case the controls belong to the window; this object holds plain pointers and frees
    // nothing. The container is just the first parent, as Teilfenster moves the panel to its home
    // page right afterwards.
    TEigenesTeilfenster(TLEControlFAufteilung& a, enumLEFenster f) {
        TLogEingabeAM& w = a.LE();
        // The entry's QSO extra window brings its title strip.
        if (f == efWeitere && w.pcontrolweitere) {
            panel = w.pcontrolweitere;
            panel->SetParent(a.container);
            panel->SetAlign(alClient);
            oben = w.panelWeitereoben;
            if (oben && oLogeingamFkt) {
                LogeingamFkt().DoLayoutPanelOben(&w, oben, 0, f);
                LogeingamFkt().DoLayoutPanelOben(&w, oben, 1, f);
            }
            // The frame is complete with its own strip, so titel and fokus stay null. FokusControl
            // therefore returns null for this pane, a case that DeaktiviereBeiF6 and FokusWeiter
            // are prepared for.
            return;
        }
        // The entry's own quick check frame is the content of its pane.
        const bool quick = f == efQuickCheck && w.panelQuickCheck;
        if (quick) {
            panel = w.panelQuickCheck;
            panel->SetParent(a.container);
            panel->SetAlign(alClient);
            panel->SetVisible(true);
            fokus = w.browgridQuickcheck;
        } else {
            panel = NeuesPanel(&w, InhaltName(f), a.container, alClient);
            panel->SetBevelOuter(bvLowered);
            panel->SetColor(clWhite);
        }
        // The title strip: the pane's menu button at the left, its title, the close button at the
        // right, styled as the pane frames style every title bar; above everything of the frame.
        oben = new TqkPaintPanel(&w);
        oben->SetName(quick ? String(u"panelQuickCheckoben") : String(InhaltName(f)) + u"oben");
        oben->SetParent(panel);
        // Among controls aligned to the top, the one with the smallest Top is placed first. The
        // value -1 puts the strip above controls that already stand at 0.
        oben->SetTop(-1);
        oben->SetAlign(alTop);
        oben->SetBevelOuter(bvNone);
        oben->SetCaption(String());
        oben->SetHeight(w.Wert2ScreenX(22, eFontFaktorHeight));
        auto* menue = new TButton(&w);
        menue->TComponent::SetName(String(String(InhaltName(f)) + u"menue"));
        menue->SetParent(oben);
        menue->SetAlign(alLeft);
        menue->SetWidth(w.Wert2ScreenX(22, eFontFaktorWidth));
        menue->SetCaption(u"\u2261");
        // The menu is looked up at the moment of the click, so the button shows the latest rebuilt
        // content. A kind without a menu gives null and the click does nothing. The handler refers
        // to the arrangement, which must outlive the button. The menu opens at the lower left
        // corner of the button, given in screen coordinates.
        menue->OnClick = [&a, f, menue](TObject*) {
            if (TPopupMenu* m = a.PopUp3strichMenue(f)) {
                const TPoint p = menue->ClientToScreen(TPoint{0, menue->Height()});
                m->Popup(p.X, p.Y);
            }
        };
        titel = new TLabel(&w);
        titel->SetParent(oben);
        titel->SetBounds(menue->Width() + w.Wert2ScreenX(6, eFontFaktorWidth), w.Wert2ScreenX(3, eFontFaktorHeight),
                         w.Wert2ScreenX(200, eFontFaktorWidth), w.Wert2ScreenX(16, eFontFaktorHeight));
        titel->SetCaption(Uebersetze(StreifenTitel(f)));
        auto* zu = new TqkBitBtn(&w);
        zu->TComponent::SetName(String(String(InhaltName(f)) + u"schliessen"));
        zu->SetParent(oben);
        zu->SetCaption(u"x");
        zu->SetLeft(oben->ClientWidth() - w.Wert2ScreenX(18, eFontFaktorWidth));
        // With the layout service present, the strip is handed to it in two passes. Without it,
        // the close button gets its action here and goes straight to SchliesseTeilFenster.
        if (oLogeingamFkt) {
            LogeingamFkt().DoLayoutPanelOben(&w, oben, 0, f);
            LogeingamFkt().DoLayoutPanelOben(&w, oben, 1, f);
        } else {
            zu->OnClick = [&a, f](TObject*) { a.SchliesseTeilFenster(f); };
        }
    }
    TPanel* Hauptpanel() override { return panel; }
    void VorAndocken(enumLEFensterPos) override {}
    void NachAndocken(enumLEFensterPos) override {}
    // The content exists from construction on. Andocken asks this before it sends a displaced
    // panel home, so these panes can be moved at once.
    bool FormDa() const override { return true; }
    TWinControl* FokusControl() override { return fokus; }
    // These panes have no timer of their own, so the pausing that Set_aktiveModule does around a
    // move has nothing to do here.
    void TimerAus() override {}
    void TimerAn() override {}
    TControl* PanelOben() override { return oben; }
    TPanel* panel = nullptr;
    TqkPaintPanel* oben = nullptr;
    TLabel* titel = nullptr;
    TWinControl* fokus = nullptr;
};

// ------------------------------------------------------------------------------------------------
// build

TLEControlFAufteilung::TLEControlFAufteilung(TLogEingabeAM& w) : w_(w) {
    TPanel* alle = w.paneluntenalle;
    // The window's build holds its upper part in the inner and left panels already.
    auto* vorInnen = dynamic_cast<TPanel*>(w.FindComponent(u"panelobeninner"));
    auto* vorLinks = dynamic_cast<TPanel*>(w.FindComponent(u"panelobenlinks"));
    // The controls are gathered before anything is created or moved. Giving a control another
    // parent changes the old parent's list, and the new panels would otherwise be taken for fields
    // of the window.
    std::vector<TControl*> alt;
    if (vorLinks)
        for (Integer i = 0; i < vorLinks->ControlCount(); ++i) alt.push_back(vorLinks->Controls(i));
    for (Integer i = 0; i < alle->ControlCount(); ++i)
        if (alle->Controls(i) != vorInnen) alt.push_back(alle->Controls(i));

    auto splitter = [&](const char16_t* name, TWinControl* parent, TAlign a) {
        // A splitter at the top or bottom separates heights, so its 8 units are a height; at the
        // left or right they are a width. The minimum of 40 units keeps a neighbouring area from
        // being dragged shut and is scaled along the same axis.
        auto* s = new TqkSplitter(&w);
        s->SetName(name);
        s->SetParent(parent);
        s->SetAlign(a);
        if (a == alTop || a == alBottom) s->SetHeight(W2S(8, false));
        else s->SetWidth(W2S(8, true));
        s->SetMinSize(W2S(40, a != alTop && a != alBottom));
        return s;
    };
    // The top part takes the height the window's fields, tabs, values and buttons need.
    Integer oben = 0;
    for (TControl* c : alt) {
        // These two do not belong to the upper area: the quick check frame is docked as a pane,
        // and the lower left panel holds the log list. Their heights would make the top part too
        // tall.
        if (c == w.panelQuickCheck || c == w.paneluntenlinks) continue;
        if (c == w.paneleditor) {
            for (Integer i = 0; i < w.paneleditor->ControlCount(); ++i) {
                // Inside the editor the lowest edge of the visible fields counts rather than the
                // height of the panel, since the panel may be larger than its fields.
                TControl* f = w.paneleditor->Controls(i);
                if (f->Visible()) oben = std::max(oben, f->Top() + f->Height());
            }
            oben += W2S(8, false);
        }
        else if (c->Align() == alTop || c->Align() == alBottom) oben += c->Height();
    }
    panelObenOuter = NeuesPanel(&w, u"panelObenOuter", alle, alTop);
    panelObenOuter->SetHeight(std::max(W2S(200, false), oben));
    // This height and the height of the tab strip are the base for SplitterObenUntenMoved, which
    // stores the dragged height as a percentage of it. They have to be taken here, before the user
    // or a stored layout changes the panel.
    origpanelobenheight = panelObenOuter->Height();
    origpaneleditortop = w.leTabsuntergrundoben ? w.leTabsuntergrundoben->Height() : 0;
    SplitterObenUnten = splitter(u"SplitterObenUnten", alle, alTop);
    // Controls aligned to the same edge are ordered by their position. Placing the splitter just
    // below the top panel makes it follow that panel instead of moving above it.
    SplitterObenUnten->SetTop(panelObenOuter->Top() + panelObenOuter->Height() + 1);
    panelUnten = NeuesPanel(&w, u"panelUnten", alle, alClient);

    // An inner panel that the window has already built is taken over with its content, and a new
    // one is made only if there is none. Parent and alignment are set again below, since the
    // existing one may hang elsewhere.
    panelobeninner = vorInnen ? vorInnen : NeuesPanel(&w, u"panelobeninner", panelObenOuter, alClient);
    panelobeninner->SetParent(panelObenOuter);
    panelobeninner->SetAlign(alClient);
    panelobenrechts = NeuesPanel(&w, u"panelobenrechts", panelobeninner, alRight);
    // Of the controls aligned to the right, the one furthest right is placed at the edge first.
    // The panel gets a very large Left and its splitter gets 0, so the splitter ends up on the
    // inner side, between the panel and the area it resizes. The pairs below use the same pattern.
    panelobenrechts->SetLeft(W2S(10000, true));
    splitterrechts1 = splitter(u"splitterrechts1", panelobeninner, alRight);
    splitterrechts1->SetLeft(0);
    panelobenlinks = vorLinks ? vorLinks : NeuesPanel(&w, u"panelobenlinks", panelobeninner, alClient);
    panelobenlinks->SetParent(panelobeninner);
    panelobenrechts2 = NeuesPanel(&w, u"panelobenrechts2", panelobenrechts, alRight);
    panelobenrechts2->SetLeft(W2S(10000, true));
    Splitterrechts2 = splitter(u"Splitterrechts2", panelobenrechts, alRight);
    Splitterrechts2->SetLeft(0);
    panelobenrechts1 = NeuesPanel(&w, u"panelobenrechts1", panelobenrechts, alClient);

    paneluntenrechts = NeuesPanel(&w, u"paneluntenrechts", panelUnten, alRight);
    paneluntenrechts->SetLeft(W2S(10000, true));
    SplitterUnten1 = splitter(u"SplitterUnten1", panelUnten, alRight);
    SplitterUnten1->SetLeft(0);
    // The log list: the window's lower left panel, where its log pane lives.
    paneluntenlinks = w.paneluntenlinks ? w.paneluntenlinks : NeuesPanel(&w, u"paneluntenlinks", panelUnten, alClient);
    // The log list keeps its panel throughout and fills what the bottom places leave free. It is
    // moved under the new bottom panel together with the log pane inside it.
    paneluntenlinks->SetParent(panelUnten);
    paneluntenlinks->SetAlign(alClient);
    // The panel with the trailing underscore is a frame around the second and third bottom places
    // and the splitter between them. The first place lies beside it or, when stacked, above it, so
    // one size of this frame covers both inner places.
    paneluntenrechts2_ = NeuesPanel(&w, u"paneluntenrechts2_", paneluntenrechts, alRight);
    paneluntenrechts2_->SetLeft(W2S(10000, true));
    SplitterUnten2 = splitter(u"SplitterUnten2", paneluntenrechts, alRight);
    SplitterUnten2->SetLeft(0);
    paneluntenrechts1 = NeuesPanel(&w, u"paneluntenrechts1", paneluntenrechts, alClient);
    paneluntenrechts3 = NeuesPanel(&w, u"paneluntenrechts3", paneluntenrechts2_, alRight);
    paneluntenrechts3->SetLeft(W2S(10000, true));
    SplitterUnten3 = splitter(u"SplitterUnten3", paneluntenrechts2_, alRight);
    SplitterUnten3->SetLeft(0);
    paneluntenrechts2 = NeuesPanel(&w, u"paneluntenrechts2", paneluntenrechts2_, alClient);
    auto rand = [&](const char16_t* name, TWinControl* in, TAlign a) {
        // Narrow strips that close the edge of a place, 3 units thick across their direction.
        // Randstreifen shows or hides some of them depending on the docked pane.
        TPanel* p = NeuesPanel(&w, name, in, a);
        if (a == alTop || a == alBottom)
            p->SetHeight(W2S(3, false));
        else
            p->SetWidth(W2S(3, true));
        return p;
    };
    panelobenrechtsrandoben = rand(u"panelobenrechtsrandoben", panelobenrechts1, alTop);
    panelobenrechtsrandunten = rand(u"panelobenrechtsrandunten", panelobenrechts1, alBottom);
    panelobenrechtsrandrechts = rand(u"panelobenrechtsrandrechts", panelobenrechts1, alRight);
    panelobenrechts2randoben = rand(u"panelobenrechts2randoben", panelobenrechts2, alTop);
    paneluntenrechtsrandrechts = rand(u"paneluntenrechtsrandrechts", paneluntenrechts1, alRight);
    for (TControl* c : {static_cast<TControl*>(panelobenrechts), static_cast<TControl*>(splitterrechts1),
                        static_cast<TControl*>(paneluntenrechts), static_cast<TControl*>(SplitterUnten1)})
        c->SetVisible(false);

    // An invisible page control as the parking area. Each pane with a home page waits there while
    // it is not docked, so its content lives on and can be shown again without being rebuilt.
    container = new TPageControl(&w);
    container->SetName(u"container");
    container->SetParent(alle);
    container->SetVisible(false);

    // The fields, tabs, buttons and values of the window go into the top left area.
    for (TControl* c : alt) {
        // Both have been given other places: the log panel hangs under panelUnten, and the quick
        // check frame stays hidden until it is docked.
        if (c == w.panelQuickCheck || c == w.paneluntenlinks) continue;
        c->SetParent(panelobenlinks);
    }
    if (w.panelQuickCheck) w.panelQuickCheck->SetVisible(false);

    // The handlers are attached after the panels have been built, so the sizes set during the
    // build are not written to the project as if the user had dragged them.
    SplitterObenUnten->OnMoved = [this](TObject* s) { SplitterObenUntenMoved(s); };
    for (TqkSplitter* s : {splitterrechts1, Splitterrechts2})
        s->OnMoved = [this](TObject* x) { splitterrechtsMoved(x); };
    for (TqkSplitter* s : {SplitterUnten1, SplitterUnten2, SplitterUnten3})
        s->OnMoved = [this](TObject* x) { SplitterUntenMoved(x); };

    // Only the state is set up here. All places are empty after this call, and the stored panes
    // appear with FensteraufteilungBeimStart.
    Init(w.eShowLogWas, w.dbProjectLEHaupt(), w.aktlbmode, w.nuroben);
    AktualisierePopUp3strichMenue();
}

// Menu entries queue their action with this object as the key. Removing what is still waiting
// keeps such an action from running on an arrangement that no longer exists.
TLEControlFAufteilung::~TLEControlFAufteilung() { RemoveQueuedCalls(this); }

void TLEControlFAufteilung::Init(enumShowLogWas show, TdbProject* p, enumLELayoutMode mode, bool oben) {
    eShowLogWas = show;
    dbProjectLEHaupt_ = p;
    aktlbmode = mode;
    nuroben = oben;
    // This member is a copy of the setting, taken when Init runs. The window has a flag of the
    // same name, and the methods below ask one or the other, so a change of the alarm mode has to
    // consider both.
    IsTopAlarm = oSetups && Setups().getCluster()->Anzeige.TopAlarm;
    aktiveModule.fill(efNone);
}

Integer TLEControlFAufteilung::W2S(Integer n, bool breite) const {
    // Width and height have separate scale factors, so the second argument has to match the axis.
    // Sizes in the project are kept in unscaled units: W2S is applied after reading, S2W before
    // storing.
    return w_.Wert2ScreenX(n, breite ? eFontFaktorWidth : eFontFaktorHeight);
}
Integer TLEControlFAufteilung::S2W(Integer n, bool breite) const {
    return w_.Screen2WertX(n, breite ? eFontFaktorWidth : eFontFaktorHeight);
}

bool TLEControlFAufteilung::LogCheck() const {
    return eShowLogWas == eShowLogCheckKomfortsuche || eShowLogWas == eShowLogCheckSchnellsuche;
}
bool TLEControlFAufteilung::Maximiert() const { return w_.WindowState() == wsMaximized; }

bool TLEControlFAufteilung::Sperre(bool nurSichtbar) {
    // True is returned only to the call that took the lock. A nested call finds LELocked set and
    // gets false, so its Entsperre does nothing and the window stays locked until the outermost
    // caller has finished. False also comes back without the screen service, for a hidden window
    // if asked, and when locking fails.
    if (w_.LELocked || !oScreenSS) return false;
    if (nurSichtbar && !w_.Visible()) return false;
    w_.LELocked = ScreenSS().Lockwindow(&w_, u"LE Aufteilung");
    return w_.LELocked;
}
void TLEControlFAufteilung::Entsperre(bool gesperrt) {
    // The argument has to be the result of the matching Sperre. Passing true without owning the
    // lock would release that of an outer caller halfway through its work.
    if (!gesperrt) return;
    if (oScreenSS) ScreenSS().Unlockwindow(&w_, u"LE Aufteilung");
    w_.LELocked = false;
}

TPanel* TLEControlFAufteilung::Slot(enumLEFensterPos wo) const {
    switch (wo) {
    case efrechts1: return panelobenrechts1;
    case efrechts2: return panelobenrechts2;
    case efunten1: return paneluntenrechts1;
    case efunten2: return paneluntenrechts2;
    case efunten3: return paneluntenrechts3;
    // eflinks ends here as well: its panel is the one with the log list.
    default: return paneluntenlinks;
    }
}

TWinControl* TLEControlFAufteilung::PlatzPanel(enumLEFensterPos wo) { return Slot(wo); }

TTabSheet* TLEControlFAufteilung::Heimseite(enumLEFenster f) const { return f < heim_.size() ? heim_[f] : nullptr; }

TLETeilfenster* TLEControlFAufteilung::Teilfenster(enumLEFenster f) {
    // The kinds without a pane object are sorted out first, together with values beyond the array.
    // The log list gives null too, though later: it has no factory, and the fallback below
    // excludes it.
    if (f >= teile_.size() || f == efNone || f == efEingabe || f == efSchnelleingabe) return nullptr;
    if (!teile_[f]) {
        // The home page is made before the pane and only once. The pane comes from its factory, or
        // from TEigenesTeilfenster when there is no factory or it returned nothing. For efWeitere
        // this means the page "tabcontainerweitere", no factory, and then the window's own frame.
        if (HeimName(f) && !heim_[f]) {
            auto* t = new TTabSheet(&w_);
            t->SetName(HeimName(f));
            t->SetPageControl(container);
            heim_[f] = t;
        }
        if (TLETeilfensterFabrik fab = Fabrik(f)) teile_[f] = fab(w_, *this);
        if (!teile_[f] && f != efLog) teile_[f] = std::make_unique<TEigenesTeilfenster>(*this, f);
        if (teile_[f] && heim_[f])
            if (TPanel* p = teile_[f]->Hauptpanel()) {
                // A new pane starts on its home page, whatever parent its creator chose. Andocken
                // fetches it from there in a second step, so creating a pane alone does not change
                // what the window shows.
                p->SetParent(heim_[f]);
                p->SetAlign(alClient);
            }
        // A pane made after the window's build gets the close button the build gives the panes.
        if (teile_[f]) w_.AufbauSchliessKnoepfe();
    }
    return teile_[f].get();
}

// ------------------------------------------------------------------------------------------------
// the assignment

enumLEFenster TLEControlFAufteilung::Get_aktiveModule(enumLEFensterPos wo) const {
    // The log place is answered before the array is touched, as it has no changing content.
    return wo == eflinks ? efLog : aktiveModule[wo];
}

bool TLEControlFAufteilung::In_aktiveModule(enumLEFenster f) const {
    for (enumLEFensterPos p : kPlaetze)
        if (aktiveModule[p] == f) return true;
    // The search covers the five places, not the fixed log panel. efLog is therefore found only
    // when it is entered at a place, normally efunten1, and efNone is found as soon as one place
    // is empty.
    return false;
}

Integer TLEControlFAufteilung::AnzTeilfenster() const {
    // Kinds are counted, not places, so empty places add nothing. With the log list entered at
    // efunten1 and the map at efrechts1 the result is 2.
    Integer n = 0;
    for (enumLEFenster f : {efLog, efStat, efCluster, efKarte, efSat, efRunde, efWeitere, efQuickCheck, efWebBrowserHaupt1})
        if (In_aktiveModule(f)) ++n;
    return n;
}

enumLEFenster TLEControlFAufteilung::Gespeichert(enumLEFensterPos wo) const {
    TdbProject* p = dbProjectLEHaupt_;
    // The assignment is kept separately for each layout mode, hence aktlbmode in every access.
    // Without a project the place counts as empty.
    if (!p) return efNone;
    switch (wo) {
    case efrechts1: return p->LEAnzeigerechts1(aktlbmode);
    case efrechts2: return p->LEAnzeigerechts2(aktlbmode);
    case efunten1: return p->LEAnzeigeUnten1(aktlbmode);
    case efunten2: return p->LEAnzeigeUnten2(aktlbmode);
    case efunten3: return p->LEAnzeigeUnten3(aktlbmode);
    default: return efNone;
    }
}

void TLEControlFAufteilung::SpeichereStelle(enumLEFensterPos wo, enumLEFenster f) {
    TdbProject* p = dbProjectLEHaupt_;
    // The value is only set in the project object here. The callers follow with Change on the
    // project, so several places can be set before one notification.
    if (!p) return;
    switch (wo) {
    case efrechts1: p->setLEAnzeigerechts1(f, aktlbmode); break;
    case efrechts2: p->setLEAnzeigerechts2(f, aktlbmode); break;
    case efunten1: p->setLEAnzeigeUnten1(f, aktlbmode); break;
    case efunten2: p->setLEAnzeigeUnten2(f, aktlbmode); break;
    case efunten3: p->setLEAnzeigeUnten3(f, aktlbmode); break;
    default: break;
    }
}

String LEWebStartseite() {
    const String etc = oSetups ? Setups().getDirs()->DirEtc : String();
    auto da = [&](const char16_t* name) {
        // The variant with an error code is used so that an unreadable folder gives false instead
        // of an exception. The file name is appended directly, so the folder has to end with its
        // separator.
        std::error_code ec;
        return !etc.empty() && std::filesystem::is_regular_file(std::filesystem::u8path(StringToUtf8(etc + name)), ec);
    };
    // The page for the night colours comes first, then the ordinary one. If the night page is
    // missing, the ordinary page serves there too, and without either the browser gets an empty
    // page.
    if (LayoutObjekt().Farbschema() == eFarbschemaNachtKV7 && da(u"webbrown.htm")) return etc + u"webbrown.htm";
    if (da(u"webbrow.htm")) return etc + u"webbrow.htm";
    return u"about:blank";
}

// Puts f at a place, or empties it with efNone. To make room the method calls itself for other
// places with a null sender. Only a call with a sender locks the window and runs FormResize at the
// end, so inner steps and callers that hold their own lock pass null.
void TLEControlFAufteilung::Set_aktiveModule(enumLEFensterPos wo, enumLEFenster f, TObject* sender) {
    if (wo == eflinks) return;
    // 1, 2: the two refusals
    if (wo == efunten2 && f != efNone && aktiveModule[efunten1] == f) {
        Messages().qkHinweis(Uebersetze(u"QSO-Eingabe"), Uebersetze(u"Fensteraufteilung"),
                             Uebersetze(u"Dieses Fenster ist bereits aktiv."), false);
        return;
    }
    // In these search modes only the first right place may take a pane, plus the log list while
    // the window is maximised. Emptying a place is allowed anywhere, so f is tested against
    // efNone.
    if (LogCheck() && f != efNone && wo != efrechts1 && !(f == efLog && Maximiert())) {
        Messages().qkFehler(Uebersetze(u"gewünschte Aufteilung im LogCheck-Modul nicht verfügbar."));
        return;
    }
    // 3: a pane moves towards the first place of its group, never away from it
    if (wo == efunten3 && (aktiveModule[efunten1] == f || aktiveModule[efunten2] == f)) return;
    // The tests also end calls with efNone: if the first place of a packed group is empty, the
    // later ones are empty as well and there is nothing to remove.
    if (wo == efunten2 && aktiveModule[efunten1] == f) return;
    if (wo == efrechts2 && aktiveModule[efrechts1] == f) return;
    // 4
    if (aktiveModule[wo] == f && !nuroben) {
        // The pane is already there, but the space may have changed, so the widths at the right
        // are corrected before leaving. When only the upper part is shown, the shortcut is not
        // taken and the docking runs again.
        if (Rechts(wo)) KorrekturFensteraufteilungOben();
        return;
    }
    // 5: the cluster link closes unless a cluster shows it
    if (IDXCluster& c = DXCluster(); !c.Hintergrund() && c.IstOffen() && !In_aktiveModule(efCluster) && f != efCluster)
        c.Schliessen();
    // 6
    const bool warWeb1 = In_aktiveModule(efWebBrowserHaupt1), warWeb2 = In_aktiveModule(efWebBrowserHaupt2);
    for (enumLEFenster t : {efKarte, efSat})
        if (teile_[t]) teile_[t]->TimerAus();
    // 7
    const bool gesperrt = sender ? Sperre(true) : false;
    // Set when the bottom area turns out to be closed already. Nothing was changed in that case,
    // so nothing is stored either.
    bool zurueck = false;
    try {
        // 8: free f elsewhere and keep the groups packed
        if (f != efNone) {
            if (Rechts(wo)) {
                // A pane meant for the second right place goes to the first one while that is
                // empty. The stored second place is cleared too, otherwise the next start would
                // read a pane there that was docked elsewhere.
                if (wo == efrechts2 && aktiveModule[efrechts1] == efNone) {
                    wo = efrechts1;
                    if (!IsTopAlarm && dbProjectLEHaupt_) dbProjectLEHaupt_->setLEAnzeigerechts2(efNone, aktlbmode);
                }
                if (wo == efrechts1 && aktiveModule[efrechts2] == f) Set_aktiveModule(efrechts2, efNone, nullptr);
                if (aktiveModule[efunten3] == f) Set_aktiveModule(efunten3, efNone, nullptr);
                if (aktiveModule[efunten2] == f) {
                    // The third pane moves up when the second leaves. With statistics, map and SAT
                    // at the bottom and the map going right, the nested call puts SAT at efunten2
                    // and clears efunten3 itself. The second test is for the case that nothing
                    // moved up.
                    if (aktiveModule[efunten3] != efNone) Set_aktiveModule(efunten2, aktiveModule[efunten3], nullptr);
                    if (aktiveModule[efunten2] == f) Set_aktiveModule(efunten2, efNone, nullptr);
                }
                if (aktiveModule[efunten1] == f) {
                    // With A, B, C at the bottom and A going right, the nested call for B first
                    // moves C to the second place and then docks B at the first: B, C and an empty
                    // third place remain. If A was alone, the log list takes over, which keeps the
                    // bottom area open.
                    if (aktiveModule[efunten2] != efNone) Set_aktiveModule(efunten1, aktiveModule[efunten2], nullptr);
                    if (aktiveModule[efunten1] == f) Set_aktiveModule(efunten1, efLog, nullptr);
                }
            } else {
                // Together with the next step this pulls a pane to the first free place. In a
                // window with nothing but the log list, a pane meant for efunten3 becomes one for
                // efunten2 here and one for efunten1 below. From then on wo is the place really
                // used, also for storing.
                if (wo == efunten3 && aktiveModule[efunten2] == efNone) {
                    if (!IsTopAlarm && dbProjectLEHaupt_) dbProjectLEHaupt_->setLEAnzeigeUnten3(efNone, aktlbmode);
                    wo = efunten2;
                }
                // The log list alone at the first bottom place leaves it free for a pane.
                if ((wo == efunten2 || wo == efunten3) &&
                    (aktiveModule[efunten1] == efNone || aktiveModule[efunten1] == efLog)) {
                    if (!IsTopAlarm && dbProjectLEHaupt_) dbProjectLEHaupt_->setLEAnzeigeUnten2(efNone, aktlbmode);
                    wo = efunten1;
                }
                if (aktiveModule[efrechts2] == f) Set_aktiveModule(efrechts2, efNone, nullptr);
                if (aktiveModule[efrechts1] == f) {
                    // The same packing for the right side: if the first right pane moves to the
                    // bottom, the second takes its place, and the nested call clears the place it
                    // came from.
                    if (aktiveModule[efrechts2] != efNone) Set_aktiveModule(efrechts1, aktiveModule[efrechts2], nullptr);
                    if (aktiveModule[efrechts1] == f) Set_aktiveModule(efrechts1, efNone, nullptr);
                }
                if ((wo == efunten1 || wo == efunten2) && aktiveModule[efunten3] == f)
                    Set_aktiveModule(efunten3, efNone, nullptr);
                if (wo == efunten1 && aktiveModule[efunten2] == f) {
                    // f moves from the second to the first bottom place, so the third pane fills
                    // the gap. The third place is then cleared; if the nested call has done that
                    // already, this call returns at once.
                    Set_aktiveModule(efunten2, aktiveModule[efunten3], nullptr);
                    Set_aktiveModule(efunten3, efNone, nullptr);
                }
            }
        }
        // 9: dock
        if (f != efNone) {
            // The pane is created here on its first use. The log list has no pane object, so t
            // stays null for it and only Andocken runs.
            TLETeilfenster* t = Teilfenster(f);
            if (t) t->VorAndocken(wo);
            Andocken(wo, f);
            // A browser docked anew shows its start page.
            TqkWebbrowSystem* web = f == efWebBrowserHaupt1 && !warWeb1   ? w_.qkWebbrowHaupt1
                                    : f == efWebBrowserHaupt2 && !warWeb2 ? w_.qkWebbrowHaupt2
                                                                          : nullptr;
            if (web) {
                // Only the first browser has a start page; the second starts empty. Before the
                // window is fully set up the address is merely noted with setURL, afterwards the
                // browser navigates at once.
                const String seite = f == efWebBrowserHaupt1 ? LEWebStartseite() : String(u"about:blank");
                if (w_.forminitok) web->NavigateTo(seite);
                else web->setURL(seite);
            }
            if (t) t->NachAndocken(wo);
            if (f != efLog) Randstreifen(wo, f);
            // The quick check list: its column widths, then its rows for the focused field.
            if (f == efQuickCheck && w_.browgridQuickcheck) {
                // Column widths in unscaled units, passed through W2S and the scale of the entry
                // window. If W2S gives 55 and LEScaleAlle is 1.5, the column becomes 83 wide, as
                // lround takes 82.5 upwards. The grid is brought to nine columns first so that
                // each index exists.
                static constexpr Integer kBreiten[9] = {55, 70, 40, 40, 40, 22, 22, 60, 1000};
                w_.LayoutQuickCheck();
                w_.panelQuickCheckResize(w_.panelQuickCheck);
                TStringGrid* g = w_.browgridQuickcheck;
                if (g->ColCount() < 9) g->SetColCount(9);
                for (Integer i = 0; i < 9; ++i)
                    g->SetColWidths(i, static_cast<Integer>(std::lround(w_.LEScaleAlle * W2S(kBreiten[i], true))));
                w_.UpdateQuickCheck(0);
            }
        }
        // 10: minimum height
        if (!nuroben && aktiveModule[efunten1] != efNone && !IsTopAlarm) w_.Constraints().MinHeight = W2S(600, false);
        // 11: emptying
        if (f == efNone) {
            // Emptying the first bottom place means closing the whole bottom area, including the
            // log list, and shrinking the window by it.
            if (wo == efunten1) {
                if (!paneluntenlinks->Visible()) {
                    zurueck = true;
                } else {
                    // The lower limit has to go first, since it would stop the window from
                    // shrinking. The new upper limit then keeps the user from pulling the window
                    // open over an area that has no content.
                    w_.Constraints().MinHeight = 0;
                    const Integer unten = paneluntenlinks->Height();
                    if (!w_.IsTopAlarm) w_.Constraints().MaxHeight = w_.Height() - unten;
                    Andocken(wo, efNone);
                    // Noted after Andocken on purpose: a value above 0 tells Andocken that the
                    // closed area must be restored, and it would reopen what is being closed.
                    // Andocken also makes the bottom panel visible, so the hiding has to follow
                    // it.
                    paneluntenheight = unten;
                    panelUnten->SetVisible(false);
                    SplitterObenUnten->SetVisible(false);
                    // The bracket is the part of the client area outside paneluntenalle. With an
                    // upper part of 260, a client height of 700 and 650 for paneluntenalle, the
                    // new height is 260 + 50 = 310.
                    w_.SetClientHeight(panelObenOuter->Height() + (w_.ClientHeight() - w_.paneluntenalle->ClientHeight()));
                }
            } else if (wo == efunten2 || wo == efunten3) {
                // If the first place is already empty, the whole area is closed, and docking here
                // would show it again.
                if (aktiveModule[efunten1] != efNone) Andocken(wo, efNone);
            } else {
                Andocken(wo, efNone);
            }
        }
        // 12: store
        if (!zurueck && !w_.IsTopAlarm && !nuroben && !LogCheck() && dbProjectLEHaupt_) {
            // The entry is read back from aktiveModule because wo may have been redirected above.
            // The fixed arrangements of the alarm window, the search modes and the top-only window
            // are not stored, so they leave the user's own arrangement untouched.
            SpeichereStelle(wo, aktiveModule[wo]);
            if (wo == efunten1 && f == efLog) dbProjectLEHaupt_->setLEAnzeigeUnten2(efNone, aktlbmode);
            dbProjectLEHaupt_->Change(eDBChangeStd, u"LE Aufteilung");
        }
    } catch (const std::exception&) {
        // The exception ends here after being logged. The steps below therefore still run, and the
        // window does not stay locked.
        ProtokolliereAusnahme(u"TLEControlFAufteilung.Set_aktiveModule");
    }
    // 13: finish
    if (In_aktiveModule(efSat) && teile_[efSat]) teile_[efSat]->TimerAn();
    if (sender) {
        // The sizes are settled while the window is still locked; unlocking first would show the
        // intermediate states.
        w_.FormResize();
        Entsperre(gesperrt);
    }
}

void TLEControlFAufteilung::Randstreifen(enumLEFensterPos wo, enumLEFenster f) {
    auto zeige = [](TControl* c, bool v) {
        // Tolerates a missing strip and touches the visibility only when it differs, which saves
        // needless realigning.
        if (c && c->Visible() != v) c->SetVisible(v);
    };
    const bool rechts = Rechts(wo);
    if (f == efQuickCheck) zeige(w_.panelQuickCheckuntenrandlinks, false);
    // Panes with a frame of their own close the right column on its right.
    const bool rahmen = f == efQuickCheck ? rechts
                                          : wo == efrechts1 && (f == efCluster || f == efRunde || f == efWebBrowserHaupt2);
    if (rahmen) {
        zeige(panelobenrechtsrandrechts, true);
        zeige(panelobenrechtsrandunten, false);
    }
    if (wo == efrechts1) zeige(panelobenrechtsrandoben, false);
    if (wo == efrechts2) zeige(panelobenrechts2randoben, false);
}

void TLEControlFAufteilung::Andocken(enumLEFensterPos wo, enumLEFenster f) {
    const bool rechts = Rechts(wo);
    const bool mitPane = f != efNone && f != efLog;
    // b1 and b2 are the widths of the two right places, s1 to s3 the sizes of the bottom places,
    // and v1 to v3 tell which place will be visible. They start from the present state, so places
    // that are not concerned keep their size.
    Integer b1 = 0, b2 = 0, s1 = 0, s2 = 0, s3 = 0;
    bool v1 = false, v2 = false, v3 = false;
    const bool stacked = Fensteraufteilung_istvertikal;
    // 1: note the group's sizes and hide it
    if (rechts) {
        // Measured before the group is hidden, and with the old entries of aktiveModule. After
        // hiding, the visibility flags would say nothing about the former state.
        v1 = panelobenrechts1->Visible() && panelobenrechts->Visible() && aktiveModule[efrechts1] != efNone;
        v2 = panelobenrechts2->Visible() && aktiveModule[efrechts2] != efNone;
        b1 = v1 ? panelobenrechts1->Width() : 0;
        b2 = v2 ? panelobenrechts2->Width() : 0;
        panelobenrechts->SetVisible(false);
        splitterrechts1->SetVisible(false);
        Splitterrechts2->SetVisible(false);
    } else {
        if (paneluntenheight > 0) {
            // The bottom area returns: the height limit of the top-only window goes.
            w_.Constraints().MaxHeight = 0;
            panelUnten->SetVisible(true);
            SplitterObenUnten->SetVisible(true);
            // The reverse of the closing in Set_aktiveModule: with 350 noted for the bottom, 260
            // at the top and 50 outside paneluntenalle, the client area grows back to 660. The
            // note is then cleared so that the window grows only once. The height limit must be
            // lifted before this.
            w_.SetClientHeight(paneluntenheight + panelObenOuter->Height() +
                               (w_.ClientHeight() - w_.paneluntenalle->ClientHeight()));
            paneluntenheight = 0;
        }
        panelUnten->SetVisible(true);
        SplitterObenUnten->SetVisible(true);
        paneluntenlinks->SetVisible(true);
        // The log list entered at the first place does not count as a pane, because it is shown in
        // its own panel at the left. Each further place requires the one before it, in line with
        // the packing.
        v1 = paneluntenrechts->Visible() && aktiveModule[efunten1] != efNone && aktiveModule[efunten1] != efLog;
        v2 = v1 && aktiveModule[efunten2] != efNone;
        v3 = v2 && aktiveModule[efunten3] != efNone;
        if (stacked) {
            // When stacked, the panes share one column: s1 is the width of that column, while s2
            // and s3 are heights. Side by side all three are widths.
            s1 = v1 ? paneluntenrechts->Width() : 0;
            s2 = v2 ? paneluntenrechts2->Height() : 0;
            s3 = v3 ? paneluntenrechts3->Height() : 0;
        } else {
            s1 = v1 ? paneluntenrechts1->Width() : 0;
            s2 = v2 ? paneluntenrechts2->Width() : 0;
            s3 = v3 ? paneluntenrechts3->Width() : 0;
        }
        paneluntenrechts->SetVisible(false);
        SplitterUnten1->SetVisible(false);
        SplitterUnten2->SetVisible(false);
        SplitterUnten3->SetVisible(false);
    }
    // 2: the slot
    TPanel* slot = Slot(wo);
    // The client size is the base for the default widths. While the window is still being set up,
    // the size of the form in VonForm is used instead, if there is one.
    Integer W = w_.ClientWidth(), H = w_.ClientHeight();
    if (!w_.forminitok && w_.VonForm) {
        W = w_.VonForm->ClientWidth();
        H = w_.VonForm->ClientHeight();
    }
    const Integer min = W2S(100, true);
    // A stored width counts only if it leaves more than 100 units for the rest. At scale 1 and a
    // width of 1200 that accepts 101 to 1099. A missing value arrives as 0 and fails here, so the
    // defaults below apply.
    auto gueltig = [&](Integer b) { return min < b && b < W - min; };
    if (mitPane) {
        const Integer stored = GespeicherteBreite(wo, f);
        switch (wo) {
        case efrechts1:
            v1 = true;
            b1 = gueltig(stored) ? stored : W2S(280, true);
            break;
        case efrechts2:
            // Without a usable stored width both right places get 280 units, so the new pane does
            // not sit beside a much wider first one.
            v2 = true;
            if (gueltig(stored)) b2 = stored;
            else b1 = b2 = W2S(280, true);
            break;
        case efunten1:
            v1 = true;
            if (gueltig(stored)) s1 = stored;
            else if (stacked) s1 = W / 3;
            else {
                // Defaults by the number of panes, the log list taking an equal share. With W =
                // 1220 and splitters of 10, one pane gets 1220 / 3 - 10 = 396, two get (1220 - 20)
                // / 3 = 400 each, and three get (1220 - 30) / 4 = 297 each.
                s1 = W / 3 - SplitterUnten1->Width();
                if (v2) s1 = s2 = (W - AussenBreite(SplitterUnten1) - AussenBreite(SplitterUnten2)) / 3;
                if (v3)
                    s1 = s2 = s3 = (W - AussenBreite(SplitterUnten1) - AussenBreite(SplitterUnten2) -
                                    AussenBreite(SplitterUnten3)) / 4;
            }
            break;
        case efunten2:
            v2 = true;
            if (stacked) {
                const Integer lh = paneluntenlinks->ClientHeight();
                Integer h = stored;
                // No stored height: the column is divided evenly. With 510 available and splitters
                // of 10, two panes share it at 250 each and three at 163. A stored height is kept
                // within limits instead, at least 40 units, and with 70 units left over when it is
                // too tall.
                if (h <= 0) {
                    h = (lh - AussenHoehe(SplitterUnten2)) / 2;
                    if (v3) h = s3 = (lh - AussenHoehe(SplitterUnten2) - AussenHoehe(SplitterUnten3)) / 3;
                } else if (h < W2S(40, false)) h = W2S(40, false);
                else if (h > H - panelObenOuter->Height() - W2S(70, false)) h = lh - W2S(70, false);
                s2 = h;
            } else if (gueltig(stored)) s2 = stored;
            else {
                s2 = s1 = (W - AussenBreite(SplitterUnten1) - AussenBreite(SplitterUnten2)) / 3;
                if (v3)
                    s2 = s1 = s3 = (W - AussenBreite(SplitterUnten1) - AussenBreite(SplitterUnten2) -
                                    AussenBreite(SplitterUnten3)) / 4;
            }
            break;
        case efunten3:
            v3 = true;
            if (stacked) {
                // As for the second place, except that three panes are certain here, so the
                // default sets the second and third heights to a third each. The limits refer to
                // the height of the log list, which equals that of the column.
                const Integer lh = paneluntenlinks->ClientHeight();
                Integer h = stored;
                if (h <= 0) h = s2 = (lh - AussenHoehe(SplitterUnten2) - AussenHoehe(SplitterUnten3)) / 3;
                else if (h < W2S(40, false)) h = W2S(40, false);
                else if (h > lh - W2S(70, false)) h = lh - W2S(70, false);
                s3 = h;
            } else if (gueltig(stored)) s3 = stored;
            else
                s3 = s1 = s2 = (W - AussenBreite(SplitterUnten1) - AussenBreite(SplitterUnten2) -
                                AussenBreite(SplitterUnten3)) / 4;
            break;
        default: break;
        }
    }
    // Every content panel on this slot that is not f's goes home.
    for (Integer i = slot->ControlCount() - 1; i >= 0; --i) {
        // The loop runs from the end because sending a panel home removes it from this list, and
        // the controls behind it move up.
        TControl* c = slot->Controls(i);
        for (Byte k = efRunde; k < teile_.size(); ++k) {
            TLETeilfenster* t = teile_[k].get();
            if (!t || k == f || t->Hauptpanel() != c) continue;
            // A pane whose form does not exist yet is left where it is.
            if (!t->FormDa()) continue;
            // Hidden before the move, so that it does not flash up elsewhere. A pane without a
            // home page stays in the slot, but invisible.
            c->SetVisible(false);
            if (heim_[k]) c->SetParent(heim_[k]);
        }
    }
    if (mitPane) {
        if (TLETeilfenster* t = Teilfenster(f))
            if (TPanel* p = t->Hauptpanel()) {
                p->SetParent(slot);
                p->SetAlign(alClient);
                p->SetVisible(true);
            }
    } else {
        // Reached for emptying and also for the log list, since neither puts a pane into the slot.
        // At the first bottom place both clear the whole group, including the entries of the
        // second and third places, because nothing may stand behind an empty first place.
        switch (wo) {
        case efrechts1: v1 = false; break;
        case efrechts2: v2 = false; break;
        case efunten1:
            v1 = v2 = v3 = false;
            aktiveModule[efunten2] = efNone;
            aktiveModule[efunten3] = efNone;
            break;
        case efunten2: v2 = false; break;
        case efunten3: v3 = false; break;
        default: break;
        }
    }
    // The entry changes only now, as the measuring at the start depended on the old content. What
    // follows, such as the width correction at the top, reads the new one.
    aktiveModule[wo] = f;
    // 3, 4: sizes and visibility of the group
    if (rechts) {
        // A second place without a first is not shown, whatever its entry says.
        if (!v1) v2 = false;
        // The outer panel has to hold both places and the splitter between them. With widths of
        // 300 and 200 and a splitter of 28 including its margins it becomes 528; the first place
        // fills what the second leaves.
        panelobenrechts->SetWidth(b1 + (v2 ? b2 + AussenBreite(Splitterrechts2) : 0));
        panelobenrechts2->SetWidth(b2);
        panelobenrechts1->SetVisible(v1);
        panelobenrechts2->SetVisible(v2);
        panelobenrechts->SetVisible(v1);
        panelobenrechts->SetLeft(W2S(10000, true));
        splitterrechts1->SetLeft(0);
        // Called only after the right area has been made visible, because the correction returns
        // at once for a hidden one.
        KorrekturFensteraufteilungOben();
        splitterrechts1->SetVisible(v1);
        Splitterrechts2->SetVisible(v2);
        Splitterrechts2->SetLeft(0);
        LEProt(u"LE setefrechts1 " + IntToStr(panelobenrechts->Width()));
        LayoutAnpassen();
    } else {
        if (!v1) v2 = false;
        if (!v2) v3 = false;
        if (stacked) {
            paneluntenrechts->SetWidth(s1);
            // The frame holds the second place and, if shown, the third with its splitter. The
            // first pane takes the rest of the column above it.
            paneluntenrechts2_->SetHeight(s2 + (v3 ? s3 + AussenHoehe(SplitterUnten3) : 0));
            paneluntenrechts2->SetHeight(s2);
            paneluntenrechts3->SetHeight(s3);
        } else {
            // With 300, 200 and 150 for the places and splitters of 10, the whole right area
            // becomes 300 + 210 + 160 = 670 and the inner frame 200 + 160 = 360. If the splitters
            // were left out, the first place would lose their width.
            paneluntenrechts->SetWidth(s1 + (v2 ? s2 + AussenBreite(SplitterUnten2) : 0) +
                                       (v3 ? s3 + AussenBreite(SplitterUnten3) : 0));
            paneluntenrechts2_->SetWidth(s2 + (v3 ? s3 + AussenBreite(SplitterUnten3) : 0));
            paneluntenrechts1->SetWidth(s1);
            paneluntenrechts2->SetWidth(s2);
            paneluntenrechts3->SetWidth(s3);
        }
        paneluntenrechts->SetVisible(v1);
        paneluntenrechts1->SetVisible(v1);
        // The strip at the right edge of the first place is needed only while no second place
        // follows.
        if (paneluntenrechtsrandrechts) paneluntenrechtsrandrechts->SetVisible(!v2);
        SplitterUnten1->SetVisible(v1);
        paneluntenrechts2_->SetVisible(v2);
        paneluntenrechts2->SetVisible(v2);
        SplitterUnten2->SetVisible(v2);
        paneluntenrechts3->SetVisible(v3);
        SplitterUnten3->SetVisible(v3);
        // Showing and resizing can change the order at an edge, so the positions are set again:
        // panel far out, splitter inside. When stacked, the inner pairs are ordered by Top instead
        // of Left.
        paneluntenrechts->SetLeft(W2S(10000, true));
        SplitterUnten1->SetLeft(0);
        if (stacked) {
            paneluntenrechts2_->SetTop(W2S(10000, false));
            SplitterUnten2->SetTop(0);
            paneluntenrechts3->SetTop(W2S(10000, false));
            SplitterUnten3->SetTop(0);
        } else {
            paneluntenrechts2_->SetLeft(W2S(10000, true));
            SplitterUnten2->SetLeft(0);
            paneluntenrechts3->SetLeft(W2S(10000, true));
            SplitterUnten3->SetLeft(0);
        }
    }
}

Integer TLEControlFAufteilung::GespeicherteBreite(enumLEFensterPos wo, enumLEFenster f) const {
    TdbProject* p = dbProjectLEHaupt_;
    if (!p) return 0;
    // Stacked and side-by-side sizes are stored separately, per pane and per mode, so changing the
    // direction does not spoil the other set. Stacked, the first value is a width and the other
    // two are heights, which decides the axis for W2S. The result 0 means there is no value and
    // leads to the defaults in Andocken.
    const bool stacked = Fensteraufteilung_istvertikal;
    switch (wo) {
    case efrechts1: return W2S(p->getSplitterrechts1(f, aktlbmode), true);
    case efrechts2: return W2S(p->getSplitterrechts2(f, aktlbmode), true);
    case efunten1:
        return stacked ? W2S(p->getsplitteruntenv1(f, aktlbmode), true) : W2S(p->getsplitterunten1(f, aktlbmode), true);
    case efunten2:
        return stacked ? W2S(p->getsplitteruntenv2(f, aktlbmode), false) : W2S(p->getsplitterunten2(f, aktlbmode), true);
    case efunten3:
        return stacked ? W2S(p->getsplitteruntenv3(f, aktlbmode), false) : W2S(p->getsplitterunten3(f, aktlbmode), true);
    default: return 0;
    }
}

void TLEControlFAufteilung::SchliesseTeilFenster(enumLEFenster f) {
    const bool gesperrt = Sperre(true);
    try {
        // The places are worked through from the last to the first in each group, so a pane can
        // move up before its old place is cleared.
        if (aktiveModule[efrechts2] == f) Set_aktiveModule(efrechts2, efNone, nullptr);
        if (aktiveModule[efrechts1] == f) {
            // The second right pane takes over the first place; if there is none, the same call
            // empties it. The test afterwards clears the place when the move was refused and f is
            // still there.
            Set_aktiveModule(efrechts1, aktiveModule[efrechts2], nullptr);
            if (aktiveModule[efrechts1] == f) Set_aktiveModule(efrechts1, efNone, nullptr);
        }
        if (aktiveModule[efunten3] == f) Set_aktiveModule(efunten3, efNone, nullptr);
        if (aktiveModule[efunten2] == f) {
            Set_aktiveModule(efunten2, aktiveModule[efunten3], nullptr);
            if (aktiveModule[efunten2] == f) Set_aktiveModule(efunten2, efNone, nullptr);
        }
        if (aktiveModule[efunten1] == f) {
            // Kept aside because the next line overwrites the second place. Closing A in A, B, C
            // gives: B is remembered, C moves to the second place, then B goes to the first. If A
            // was alone, the log list takes the first place, so the bottom area stays open.
            const enumLEFenster zwei = aktiveModule[efunten2];
            Set_aktiveModule(efunten2, aktiveModule[efunten3], nullptr);
            Set_aktiveModule(efunten1, zwei != efNone ? zwei : efLog, nullptr);
            if (aktiveModule[efunten1] == f) Set_aktiveModule(efunten1, efLog, nullptr);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLEControlFAufteilung.SchliesseTeilFenster");
    }
    Entsperre(gesperrt);
    AktualisierePopUp3strichMenue();
}

void TLEControlFAufteilung::alleZusatzfensterSchliessen() {
    const bool gesperrt = Sperre(true);
    try {
        Set_aktiveModule(efrechts1, efNone, nullptr);
        Set_aktiveModule(efrechts2, efNone, nullptr);
        // The log list is entered instead of efNone, which would close the bottom area and shrink
        // the window. Docking it also clears the entries of the other two bottom places.
        Set_aktiveModule(efunten1, efLog, nullptr);
        Set_aktiveModule(efunten2, efNone, nullptr);
        Set_aktiveModule(efunten3, efNone, nullptr);
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLEControlFAufteilung.alleZusatzfensterSchliessen");
    }
    Entsperre(gesperrt);
}

void TLEControlFAufteilung::Wechsle(enumLEFenster von, enumLEFenster zu) {
    // SetFenster rebuilds the arrangement inside this loop, so the later steps compare with the
    // new content of aktiveModule, not with the state at the start.
    for (enumLEFensterPos p : {efunten1, efunten2, efunten3, efrechts1, efrechts2})
        if (aktiveModule[p] == von) SetFenster(p, zu);
}

void TLEControlFAufteilung::SetFenster(enumLEFensterPos pos, enumLEFenster zu) {
    // The change takes the way through the project: the place is stored first and the whole
    // arrangement is then replayed from the stored values. Without a project there is nothing to
    // replay, so nothing happens.
    if (!dbProjectLEHaupt_) return;
    SpeichereStelle(pos, zu);
    dbProjectLEHaupt_->Change(eDBChangeStd, u"LE SetFenster");
    FensteraufteilungBeimStart(false);
    AktualisierePopUp3strichMenue();
}

void TLEControlFAufteilung::FensteraufteilungBeimStart(bool erzwingen) {
    LETrace(u"TLEControlFAufteilung.FensteraufteilungBeimStart in");
    // Forgetting the present assignment makes Set_aktiveModule dock each pane anew. Otherwise it
    // would return early for panes it believes to be in place.
    if (erzwingen) aktiveModule.fill(efNone);
    const bool gesperrt = Sperre(true);
    try {
        Rahmenstil();
        TdbProject* p = dbProjectLEHaupt_;
        if (p && p->LEEingabeunten(aktlbmode) && !nuroben) {
            panelObenOuter->SetAlign(alBottom);
            SplitterObenUnten->SetAlign(alBottom);
            // With the fields at the bottom, the order at that edge counts from below: the panel
            // gets the larger Top and lies lowest, and the splitter at 0 comes to rest above it.
            SplitterObenUnten->SetTop(0);
            panelObenOuter->SetTop(W2S(1000, false));
        } else {
            panelObenOuter->SetAlign(alTop);
            SplitterObenUnten->SetAlign(alTop);
            panelObenOuter->SetTop(0);
            SplitterObenUnten->SetTop(panelObenOuter->Height() + 1);
        }
        if (LogCheck() || nuroben) {
            // These windows show only the extra window at the right. Emptying the first bottom
            // place closes the bottom area and shrinks the window.
            Set_aktiveModule(efrechts1, efWeitere, nullptr);
            Set_aktiveModule(efrechts2, efNone, nullptr);
            Set_aktiveModule(efunten1, efNone, nullptr);
            Set_aktiveModule(efunten2, efNone, nullptr);
            Set_aktiveModule(efunten3, efNone, nullptr);
        } else if (w_.IsTopAlarm) {
            // The requested places are not the final ones. As the log list alone leaves the first
            // place free, the cluster is moved on to efunten1, and the statistics, asked for at
            // efunten3, then go to efunten2. TopAlarmAnordnung therefore searches for the two
            // panes instead of assuming their places.
            Set_aktiveModule(efunten1, efLog, nullptr);
            Set_aktiveModule(efunten2, efCluster, nullptr);
            Set_aktiveModule(efunten3, efStat, nullptr);
            Set_aktiveModule(efrechts1, efNone, nullptr);
            Set_aktiveModule(efrechts2, efNone, nullptr);
            if (p && p->splittervh_unten(aktlbmode)) {
                Fensteraufteilung_isthorizontal = false;
                Fensteraufteilung_istvertikal = true;
                FensteraufteilungVertikal();
            } else if (Fensteraufteilung_istvertikal) {
                Fensteraufteilung_isthorizontal = true;
                Fensteraufteilung_istvertikal = false;
                FensteraufteilungHorizontal();
            }
            TopAlarmAnordnung();
        } else if (p) {
            const bool vh = p->splittervh_unten(aktlbmode);
            // On the first run neither direction is set. The flags and alignments must be right
            // before the first docking, because Andocken reads the flag to tell widths from
            // heights.
            if (!Fensteraufteilung_isthorizontal && !Fensteraufteilung_istvertikal) {
                Fensteraufteilung_isthorizontal = !vh;
                Fensteraufteilung_istvertikal = vh;
                for (TPanel* c : {paneluntenrechts2_, paneluntenrechts3})
                    c->SetAlign(vh ? alBottom : alRight);
                for (TqkSplitter* s : {SplitterUnten2, SplitterUnten3}) {
                    s->SetAlign(vh ? alBottom : alRight);
                    if (vh) s->SetHeight(W2S(8, false));
                    else s->SetWidth(W2S(8, true));
                }
            }
            // An empty first place would close the bottom area, so a project without an entry
            // starts with the log list.
            if (p->LEAnzeigeUnten1(aktlbmode) == efNone) p->setLEAnzeigeUnten1(efLog, aktlbmode);
            // All five values are read before the first docking. Set_aktiveModule stores places as
            // it goes and may clear others, so a later read could return a changed value.
            const enumLEFenster u1 = p->LEAnzeigeUnten1(aktlbmode), u2 = p->LEAnzeigeUnten2(aktlbmode),
                                u3 = p->LEAnzeigeUnten3(aktlbmode), r1 = p->LEAnzeigerechts1(aktlbmode),
                                r2 = p->LEAnzeigerechts2(aktlbmode);
            Set_aktiveModule(efunten1, u1, nullptr);
            Set_aktiveModule(efunten2, u2, nullptr);
            Set_aktiveModule(efunten3, u3, nullptr);
            Set_aktiveModule(efrechts1, r1, nullptr);
            Set_aktiveModule(efrechts2, r2, nullptr);
            if (vh) {
                // The flag is set before the call, since the rearranging docks the panes again and
                // Andocken depends on it. The side-by-side arrangement is rebuilt only when the
                // panes were stacked before.
                Fensteraufteilung_isthorizontal = false;
                Fensteraufteilung_istvertikal = true;
                FensteraufteilungVertikal();
            } else if (Fensteraufteilung_istvertikal) {
                Fensteraufteilung_isthorizontal = true;
                Fensteraufteilung_istvertikal = false;
                FensteraufteilungHorizontal();
            } else {
                Fensteraufteilung_isthorizontal = true;
                Fensteraufteilung_istvertikal = false;
            }
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"TLEControlFAufteilung.FensteraufteilungBeimStart");
    }
    Entsperre(gesperrt);
    AktualisierePopUp3strichMenue();
    LETrace(u"TLEControlFAufteilung.FensteraufteilungBeimStart out");
}

void TLEControlFAufteilung::TopAlarmAnordnung() {
    TWinControl* alle = panelObenOuter->Parent();
    if (!alle) return;
    auto panel = [&](TPanel*& p, const char16_t* name, TWinControl* parent) {
        // Created on the first call and kept in the referenced member, so a later run reuses the
        // same panel instead of stacking up new ones.
        if (!p) p = NeuesPanel(&w_, name, parent, alClient);
        return p;
    };
    auto splitter = [&](TqkSplitter*& s, const char16_t* name) {
        if (!s) {
            s = new TqkSplitter(&w_);
            s->SetName(name);
            s->SetParent(panelTopAlarmAlle);
        }
        return s;
    };
    panel(panelTopAlarmAlle, u"panelTopAlarmAlle", alle);
    panel(w_.panelTopAlarmLog, u"panelTopAlarmLog", panelTopAlarmAlle);
    panel(panelTopAlarmCluster, u"panelTopAlarmCluster", panelTopAlarmAlle);
    panel(w_.panelTopAlarmStat, u"panelTopAlarmStat", panelTopAlarmAlle);
    splitter(SplitterTopAlarm1, u"SplitterTopAlarm1");
    splitter(SplitterTopAlarm2, u"SplitterTopAlarm2");
    TPanel *log = w_.panelTopAlarmLog, *stat = w_.panelTopAlarmStat;
    // The places that hold the cluster and the statistics.
    auto platzVon = [this](enumLEFenster f) -> TPanel* {
        // The place is found by its content, as the packing may have put the pane at an earlier
        // place than was asked for.
        for (enumLEFensterPos p : {efunten1, efunten2, efunten3})
            if (aktiveModule[p] == f) return Slot(p);
        return nullptr;
    };
    TPanel *cluster = platzVon(efCluster), *statistik = platzVon(efStat);
    // The slot panels move with their content, so the panes inside need no docking of their own.
    // The normal bottom area is hidden afterwards, as its places now stand elsewhere.
    paneluntenlinks->SetParent(log);
    if (cluster) cluster->SetParent(panelTopAlarmCluster);
    if (statistik) statistik->SetParent(stat);
    SplitterObenUnten->SetVisible(false);
    panelUnten->SetVisible(false);
    TControl* inhaltStat = Teilfenster(efStat) ? Teilfenster(efStat)->Hauptpanel() : nullptr;
    for (TControl* c : {static_cast<TControl*>(panelTopAlarmAlle), static_cast<TControl*>(statistik),
                        static_cast<TControl*>(cluster), static_cast<TControl*>(paneluntenlinks), inhaltStat})
        if (c) c->SetAlign(alClient);
    for (TControl* c : {statistik, cluster, paneluntenlinks})
        if (c) c->SetVisible(true);
    // The upper part is taken out of the alignment and the alarm panel is brought to the front, so
    // the latter fills the whole area.
    panelObenOuter->SetAlign(alNone);
    panelTopAlarmAlle->SetVisible(true);
    panelTopAlarmAlle->BringToFront();
    // The panes' own title strips give way to the alarm window's.
    for (enumLEFenster f : {efStat, efCluster})
        if (TLETeilfenster* t = Teilfenster(f))
            if (TControl* oben = t->PanelOben()) oben->SetVisible(false);
    if (TLogeingam_LogForm* lf = TLogeingam_LogForm::Von(&w_))
        if (lf->panelZuvuzevOben) lf->panelZuvuzevOben->SetVisible(false);
    const ToSetupWeitere* we = oSetups ? Setups().getWeitere() : nullptr;
    if (we && we->topalarmwidth != 0) {
        // A saved layout exists. In the upright form the log list lies at the top and the
        // statistics at the bottom, otherwise left and right; the cluster fills the middle. Each
        // splitter gets a position that puts it on the inner side of its panel.
        const bool hoch = we->topalarmhochkant;
        log->SetAlign(hoch ? alTop : alLeft);
        stat->SetAlign(hoch ? alBottom : alRight);
        SplitterTopAlarm1->SetAlign(hoch ? alTop : alLeft);
        SplitterTopAlarm2->SetAlign(hoch ? alBottom : alRight);
        if (hoch) {
            log->SetHeight(W2S(we->topalarmlinks, false));
            SplitterTopAlarm1->SetHeight(8);
            SplitterTopAlarm1->SetTop(W2S(1000, false));
            stat->SetHeight(W2S(we->topalarmrechts, false));
            SplitterTopAlarm2->SetHeight(8);
            SplitterTopAlarm2->SetTop(0);
        } else {
            log->SetWidth(W2S(we->topalarmlinks, true));
            SplitterTopAlarm1->SetWidth(8);
            SplitterTopAlarm1->SetLeft(W2S(1000, true));
            stat->SetWidth(W2S(we->topalarmrechts, true));
            SplitterTopAlarm2->SetWidth(8);
            SplitterTopAlarm2->SetLeft(0);
        }
        panelTopAlarmCluster->SetAlign(alClient);
    } else if (g_dienste.RealignTopAlarm && g_dienste.RealignTopAlarm(w_)) {
    } else {
        // Side by side in thirds.
        const Integer drittel = std::max<Integer>(W2S(100, true), panelTopAlarmAlle->ClientWidth() / 3);
        log->SetAlign(alLeft);
        log->SetWidth(drittel);
        SplitterTopAlarm1->SetAlign(alLeft);
        SplitterTopAlarm1->SetWidth(8);
        SplitterTopAlarm1->SetLeft(W2S(1000, true));
        stat->SetAlign(alRight);
        stat->SetWidth(drittel);
        SplitterTopAlarm2->SetAlign(alRight);
        SplitterTopAlarm2->SetWidth(8);
        SplitterTopAlarm2->SetLeft(0);
        panelTopAlarmCluster->SetAlign(alClient);
    }
}

namespace {
void Anordnung(TLEControlFAufteilung& a, bool vertikal) {
    LETrace(vertikal ? u"TLEControlFAufteilung.FensteraufteilungVertikal in"
                     : u"TLEControlFAufteilung.FensteraufteilungHorizontal in");
    // The three bottom panes are remembered, the bottom is reduced to the log list, the frames are
    // turned, and the panes are docked again. Turning them while docked would keep widths as
    // heights and the reverse.
    const enumLEFenster u1 = a.aktiveModule[efunten1], u2 = a.aktiveModule[efunten2], u3 = a.aktiveModule[efunten3];
    bool gesperrt = false;
    // The same rule as in Sperre: the lock is taken only if nobody holds it, and only the one who
    // took it releases it at the end.
    if (!a.LE().LELocked && a.LE().Visible() && oScreenSS)
        gesperrt = a.LE().LELocked = ScreenSS().Lockwindow(&a.LE(), u"LE Anordnung");
    a.Set_aktiveModule(efunten1, efLog, nullptr);
    a.Set_aktiveModule(efunten2, efNone, nullptr);
    a.Set_aktiveModule(efunten3, efNone, nullptr);
    const TAlign al = vertikal ? alBottom : alRight;
    for (TPanel* c : {a.paneluntenrechts2_, a.paneluntenrechts3}) c->SetAlign(al);
    for (TqkSplitter* s : {a.SplitterUnten2, a.SplitterUnten3}) {
        s->SetAlign(al);
        if (vertikal) s->SetHeight(a.LE().Wert2ScreenX(8, eFontFaktorHeight));
        else s->SetWidth(a.LE().Wert2ScreenX(8, eFontFaktorWidth));
    }
    // Docked in ascending order, because Set_aktiveModule would otherwise pull a later pane into a
    // free earlier place. An empty first place becomes the log list, which keeps the bottom area
    // open.
    a.Set_aktiveModule(efunten1, u1 == efNone ? efLog : u1, nullptr);
    a.Set_aktiveModule(efunten2, u2, nullptr);
    a.Set_aktiveModule(efunten3, u3, nullptr);
    const bool kontrast = LayoutObjekt().Farbschema() == eFarbschemaKontrastKV5;
    if (vertikal) {
        a.SplitterUnten2->SetBeveled(kontrast);
        a.SplitterUnten3->SetBeveled(kontrast);
    } else if (!kontrast) {
        a.SplitterUnten2->SetBeveled(false);
    }
    if (TdbProject* p = a.dbProjectLEHaupt()) {
        // The direction is stored with the project, where the next FensteraufteilungBeimStart
        // reads it.
        p->setSplittervh_unten(vertikal, a.Modus());
        p->Change(eDBChangeStd, u"LE Anordnung");
    }
    a.ResizeSplitter();
    if (gesperrt) {
        ScreenSS().Unlockwindow(&a.LE(), u"LE Anordnung");
        a.LE().LELocked = false;
    }
    LETrace(vertikal ? u"TLEControlFAufteilung.FensteraufteilungVertikal out"
                     : u"TLEControlFAufteilung.FensteraufteilungHorizontal out");
}
}  // namespace

// Neither method sets the direction flags. The caller must have switched
// Fensteraufteilung_istvertikal beforehand, since docking and splitter margins are computed from
// it.
void TLEControlFAufteilung::FensteraufteilungVertikal() { Anordnung(*this, true); }
void TLEControlFAufteilung::FensteraufteilungHorizontal() { Anordnung(*this, false); }

// ------------------------------------------------------------------------------------------------
// sizes and splitters

void TLEControlFAufteilung::SplitterObenUntenMoved(TObject* Sender) {
    auto* s = dynamic_cast<TqkSplitter*>(Sender);
    // A hidden splitter moves through aligning, not through the user, and the alarm window has
    // sizes of its own; neither may change the stored value.
    if (!s || !s->Visible() || IsTopAlarm || !dbProjectLEHaupt_) return;
    // The height the fields were built for stands for 100 per cent.
    const Integer nenner = std::max(1, origpanelobenheight - origpaneleditortop);
    // With a built height of 260, tabs of 20 and a panel dragged to 320, the stored value is 300 *
    // 100 / 240 = 125. The divisor is at least 1, so equal start values cannot lead to a division
    // by zero.
    Integer wert = Rund((panelObenOuter->Height() - origpaneleditortop) * 100.0 / nenner);
    if (wert == 135 && oSetups && Setups().getLayout()->LE_EditAbstandGross) wert = 0;
    dbProjectLEHaupt_->setsplitterobenunten_(wert, aktlbmode);
    dbProjectLEHaupt_->Change(eDBChangeStd, u"LE SplitterObenUnten");
    LayoutObjekt().AktualisiereSplitterAnfasser(w_.paneluntenalle);
}

void TLEControlFAufteilung::SplitterUntenMoved(TObject* Sender) {
    auto* s = dynamic_cast<TqkSplitter*>(Sender);
    TdbProject* p = dbProjectLEHaupt_;
    if (!s || !s->Visible() || IsTopAlarm || !p) return;
    const enumLEFenster u1 = aktiveModule[efunten1], u2 = aktiveModule[efunten2], u3 = aktiveModule[efunten3];
    // The first place has a size of its own only with a real pane in it. With the log list there,
    // the right area is hidden and its width means nothing.
    const bool hat1 = paneluntenrechts1->Visible() && paneluntenrechts->Visible() && u1 != efNone && u1 != efLog;
    if (Fensteraufteilung_istvertikal) {
        // The counterpart of GespeicherteBreite: stacked, the width of the column and two heights
        // are stored, otherwise three widths. Both methods must use the same axis for each value,
        // or sizes would change with every docking.
        if (hat1) p->setsplitteruntenv1(u1, S2W(paneluntenrechts->Width(), true), aktlbmode);
        if (paneluntenrechts2->Visible() && u2 != efNone)
            p->setsplitteruntenv2(u2, S2W(paneluntenrechts2->Height(), false), aktlbmode);
        if (paneluntenrechts3->Visible() && u3 != efNone)
            p->setsplitteruntenv3(u3, S2W(paneluntenrechts3->Height(), false), aktlbmode);
    } else {
        if (hat1) p->setsplitterunten1(u1, S2W(paneluntenrechts1->Width(), true), aktlbmode);
        if (paneluntenrechts2->Visible() && u2 != efNone)
            p->setsplitterunten2(u2, S2W(paneluntenrechts2->Width(), true), aktlbmode);
        if (paneluntenrechts3->Visible() && u3 != efNone)
            p->setsplitterunten3(u3, S2W(paneluntenrechts3->Width(), true), aktlbmode);
    }
    p->Change(eDBChangeStd, u"LE SplitterUnten");
    LayoutObjekt().AktualisiereSplitterAnfasser(w_.paneluntenalle);
}

void TLEControlFAufteilung::splitterrechtsMoved(TObject* Sender) {
    auto* s = dynamic_cast<TqkSplitter*>(Sender);
    TdbProject* p = dbProjectLEHaupt_;
    if (!s || !s->Visible() || IsTopAlarm || !p) return;
    LETrace(u"TLEControlFAufteilung.splitterrechtsMoved in");
    bool geaendert = false;
    if (panelobenrechts1->Visible() && aktiveModule[efrechts1] != efNone) {
        // The values are stored in any case, but the layout is adapted only if a width differs
        // from the one noted last. Adapting it on each event would repeat the work without any
        // effect.
        geaendert = geaendert || panelobenrechts1->Width() != altpanelobenrechts1width;
        altpanelobenrechts1width = panelobenrechts1->Width();
        p->setsplitterrechts1(aktiveModule[efrechts1], S2W(altpanelobenrechts1width, true), aktlbmode);
    }
    if (panelobenrechts2->Visible() && aktiveModule[efrechts2] != efNone) {
        geaendert = geaendert || panelobenrechts2->Width() != altpanelobenrechts2width;
        altpanelobenrechts2width = panelobenrechts2->Width();
        p->setsplitterrechts2(aktiveModule[efrechts2], S2W(altpanelobenrechts2width, true), aktlbmode);
    }
    p->Change(eDBChangeStd, u"LE splitterrechts");
    if (geaendert) {
        LayoutAnpassen();
        LayoutObjekt().AktualisiereSplitterAnfasser(w_.paneluntenalle);
    }
    LETrace(u"TLEControlFAufteilung.splitterrechtsMoved out");
}

void TLEControlFAufteilung::KorrekturFensteraufteilungOben() {
    TdbProject* p = dbProjectLEHaupt_;
    // Nothing is corrected for a hidden right area, for the top-only window or when the project
    // asks for the narrow style without margins.
    if (!panelobenrechts->Visible() || nuroben || (p && p->LEFenstereng(aktlbmode))) return;
    LETrace(u"TLEControlFAufteilung.KorrekturFensteraufteilungOben in");
    TWinControl* eltern = w_.paneluntenalle->Parent();
    // A is the width available for the fields and the right places. The client width of the parent
    // is used, less the margins of the inner panel, so that the sum further down can be compared
    // with it directly.
    const Integer A = (eltern ? eltern->ClientWidth() : w_.ClientWidth()) - RandLR(panelobeninner);
    const Integer B = RandLR(panelobenlinks);
    const Integer C = AussenBreite(splitterrechts1);
    const Integer E = panelobenrechts2->Visible() ? AussenBreite(Splitterrechts2) : 0;
    const Integer F = 0;  // the option bar at the right belongs to the options bar's module
    // A stored width counts only within the bounds of the docking; else the slot keeps its width.
    const Integer grenze = W2S(100, true);
    auto gueltig = [&](Integer b) { return grenze < b && b < A - grenze; };
    Integer H = p ? W2S(p->getSplitterrechts1(aktiveModule[efrechts1], aktlbmode), true) : 0;
    // Falls back to the present width of the place, so a missing or unsuitable stored value does
    // not collapse it.
    if (!gueltig(H)) H = panelobenrechts1->Width();
    const Integer G = RandLR(panelobenrechts1);
    Integer M = 0;
    if (panelobenrechts2->Visible()) {
        M = p ? W2S(p->getSplitterrechts2(aktiveModule[efrechts2], aktlbmode), true) : 0;
        if (!gueltig(M)) M = panelobenrechts2->Width();
    }
    const Integer L = RandLR(panelobenrechts2);
    const Integer O = std::max(panelobenlinks->Constraints().MinWidth, A - C - H - G - E - M - L - F - B);
    // If the sum is too wide, the second right place gives way first, then the first one. With A =
    // 1400, fields needing 800, splitters of 28 each, no margins and places of 400 and 300, the
    // sum is 1556; the second shrinks to 144 and the rest fits. The minimum widths still apply, so
    // the sum may stay too large.
    if (B + O + C + H + G + E + M + L + F > A) {
        if (M > 0) M = std::max(panelobenrechts2->Constraints().MinWidth, A - O - B - C - H - G - E - L - F);
        if (B + O + C + H + G + E + M + L + F > A && H > 0)
            H = std::max(panelobenrechts1->Constraints().MinWidth, A - O - B - C - G - E - M - L - F);
    }
    if (panelobenrechts2->Visible()) panelobenrechts2->SetWidth(M);
    // Only the outer width and that of the second place are set. The first place fills the
    // remainder and so gets H.
    panelobenrechts->SetWidth(G + H + M + L + E);
    LETrace(u"TLEControlFAufteilung.KorrekturFensteraufteilungOben out");
}

void TLEControlFAufteilung::AnpassungPanelObenRechtsBeiFormResize() {
    const bool neu = oSetups && Setups().KV7Fkt(eKV7FktNurNeuLayout);
    // The right area needs a pane at its first place and, unless the new layout is switched on, a
    // window wider than 950 units. In a smaller window it is only hidden: the assignment stays and
    // the pane returns when the window grows.
    const bool an = aktiveModule[efrechts1] != efNone && (neu || w_.Width() > W2S(950, true));
    if (panelobenrechts->Visible() != an) panelobenrechts->SetVisible(an);
    if (splitterrechts1->Visible() != an) splitterrechts1->SetVisible(an);
    splitterrechts1->SetLeft(0);
}

void TLEControlFAufteilung::ResizeSplitter() {
    LETrace(u"TLEControlFAufteilung.ResizeSplitter in");
    // The margin follows the height of the area, a fortieth of it: 800 gives 20.
    const Integer m = w_.paneluntenalle->Height() / 40;
    auto obenUnten = [&](TqkSplitter* s) {
        const Integer b = s->Parent() ? s->Parent()->Width() : 0;
        // Two fifths on each side leave the middle fifth for the visible grip: a parent 1000 wide
        // gives margins of 400 and a grip of 200. Upright splitters use the height in the same
        // way.
        s->Margins().SetBounds(Rund(2.0 * b / 5), m, Rund(2.0 * b / 5), m);
    };
    auto nebeneinander = [&](TqkSplitter* s) {
        const Integer h = s->Parent() ? s->Parent()->Height() : 0;
        s->Margins().SetBounds(m, Rund(2.0 * h / 5), m, Rund(2.0 * h / 5));
    };
    obenUnten(SplitterObenUnten);
    nebeneinander(splitterrechts1);
    nebeneinander(Splitterrechts2);
    nebeneinander(SplitterUnten1);
    for (TqkSplitter* s : {SplitterUnten2, SplitterUnten3})
        Fensteraufteilung_istvertikal ? obenUnten(s) : nebeneinander(s);
    // Beside a visible right area the splitter provides the distance, so the log list needs no
    // margin there. Without that area it keeps twice the margin to the window edge.
    paneluntenlinks->Margins().SetRight(paneluntenrechts->Visible() ? 0 : 2 * m);
    LETrace(u"TLEControlFAufteilung.ResizeSplitter out");
}

void TLEControlFAufteilung::Rahmenstil() {
    TdbProject* p = dbProjectLEHaupt_;
    const bool eng = nuroben || (p && p->LEFenstereng(aktlbmode));
    TPanel* panels[] = {panelobeninner, panelObenOuter, panelobenrechts1, panelobenrechts2, paneluntenlinks,
                        paneluntenrechts1, paneluntenrechts2, paneluntenrechts3};
    TqkSplitter* splitter[] = {SplitterObenUnten, splitterrechts1, Splitterrechts2, SplitterUnten1, SplitterUnten2,
                               SplitterUnten3};
    if (eng) {
        // The narrow style uses no margins and no pattern on the splitters, so the panels touch
        // each other.
        for (TPanel* c : panels) c->SetAlignWithMargins(false);
        paneluntenrechts->SetAlignWithMargins(false);
        for (TqkSplitter* s : splitter) {
            s->SetAlignWithMargins(false);
            s->MitMuster(false);
        }
    } else {
        // At least 1, because the area may still have no useful height when this first runs.
        const Integer m = std::max(1, w_.paneluntenalle->Height() / 40);
        panelobeninner->SetAlignWithMargins(true);
        panelobeninner->Margins().SetBounds(m, 0, m, 0);
        const bool unten = p && p->LEEingabeunten(aktlbmode);
        panelObenOuter->SetAlignWithMargins(true);
        paneluntenlinks->SetAlignWithMargins(true);
        paneluntenrechts->SetAlignWithMargins(true);
        if (unten) {
            // The margins lie on the outer edges of the window, and the side facing the splitter
            // stays at 0. With the fields at the bottom, top and bottom are therefore exchanged.
            panelObenOuter->Margins().SetBounds(0, 0, 0, m);
            paneluntenlinks->Margins().SetBounds(m, m, 0, 0);
            paneluntenrechts->Margins().SetBounds(0, m, m, 0);
        } else {
            panelObenOuter->Margins().SetBounds(0, m, 0, 0);
            paneluntenlinks->Margins().SetBounds(m, 0, 0, m);
            paneluntenrechts->Margins().SetBounds(0, 0, m, m);
        }
        for (TqkSplitter* s : splitter) {
            s->SetAlignWithMargins(true);
            s->MitMuster(true);
        }
        for (TqkSplitter* s : {splitterrechts1, Splitterrechts2, SplitterUnten1}) s->SetWidth(W2S(8, true));
        for (TqkSplitter* s : {SplitterUnten2, SplitterUnten3})
            Fensteraufteilung_istvertikal ? s->SetHeight(W2S(8, false)) : s->SetWidth(W2S(8, true));
        // Called after the thickness has been set and margins are switched on, as it computes the
        // margins that the splitters use from then on.
        ResizeSplitter();
    }
    for (TqkSplitter* s : splitter) s->DoOnMouseEnter(s);
}

void TLEControlFAufteilung::LayoutAnpassen() {
    if (w_.LEControlLayout) w_.LEControlLayout->AnpassungLayout();
}

void TLEControlFAufteilung::NachFormResize() {
    // The order matters: first it is decided whether the right area is shown, since the correction
    // skips a hidden one. The splitter margins come last and follow the final sizes.
    AnpassungPanelObenRechtsBeiFormResize();
    KorrekturFensteraufteilungOben();
    ResizeSplitter();
}

// ------------------------------------------------------------------------------------------------
// menus

TPopupMenu* TLEControlFAufteilung::PopUp3strichMenue(enumLEFenster f) const {
    // Null for a kind whose menu has not been created and for values beyond the array.
    return f < menues_.size() ? menues_[f] : nullptr;
}

TPopupMenu* TLEControlFAufteilung::NeuesMenue(enumLEFenster f) {
    // The menu object is created once and belongs to the window. A rebuild replaces only its
    // entries, so a pointer held elsewhere stays usable. Being owner-drawn, it depends on the
    // measure and draw handlers that each entry gets.
    if (!menues_[f]) {
        auto* m = new TPopupMenu(&w_);
        m->SetOwnerDraw(true);
        menues_[f] = m;
    }
    return menues_[f];
}

void TLEControlFAufteilung::MeldeRechtsAktualisieren() {
    ProgrammFkt().MeldunganAlle(WMLERechtsAktualisieren, 0, 0, String());
}

void TLEControlFAufteilung::ErstellePopUp3strichMenue(enumLEFenster von, TPopupMenu* m) {
    if (!m) return;
    m->Items().Clear();
    TqkForm* form = &w_;
    auto eintrag = [&](TMenuItem* ziel, const String& caption, std::function<void()> klick) {
        // An entry without an action gets no click handler; the separator line uses this. The tag
        // carries the pane that the menu belongs to.
        auto* it = new TMenuItem(m);
        it->SetCaption(caption);
        it->SetTag(von);
        // The action runs after the click: it may rebuild this menu.
        if (klick) it->OnClick = [this, klick](TObject*) { QueueOnMainThread(klick, this); };
        it->OnMeasureItem = [form](TObject* s, TCanvas* c, Integer& wd, Integer& ht) {
            if (c) LayoutObjekt().GlobPopupMeasureItem(s, *c, wd, ht, form);
        };
        it->OnDrawItem = [form](TObject* s, TCanvas* c, const TRect& r, bool sel) {
            if (c) LayoutObjekt().GlobPopupDrawItem(s, *c, r, sel, form);
        };
        ziel->Add(it);
        return it;
    };
    TMenuItem* wechsel = nullptr;
    if (von != efLog) {
        // The submenu is filled before it is known whether the menu uses it, and has no parent
        // until untermenue adds it. The log list has no such submenu, because it cannot be
        // exchanged for another pane.
        wechsel = new TMenuItem(m);
        wechsel->SetCaption(Uebersetze(u"Teilfenster wechseln") + u"   >");
        wechsel->SetTag(von);
        const std::pair<enumLEFenster, const char16_t*> liste[] = {
            {efStat, u"Statistik"}, {efCluster, u"DX-Alarm"}, {efKarte, u"Karte"}, {efSat, u"SAT"},
            {efRunde, u"Runde"}, {efWeitere, u"QSO-Zusatzfenster"}, {efQuickCheck, u"QuickCheck"},
            {efWebBrowserHaupt1, u"Webbrowser"}};
        for (const auto& [k, text] : liste) {
            if (k == von) continue;
            TMenuItem* it = eintrag(wechsel, Uebersetze(text), [this, von, k = k] {
                Wechsle(von, k);
                MeldeRechtsAktualisieren();
            });
            // The tick shows the assignment at the time of building. A change of the panes
            // therefore has to be followed by AktualisierePopUp3strichMenue.
            it->SetChecked(In_aktiveModule(k));
        }
    }
    auto einstellungen = [this, von] {
        // The service is tested when the entry is used, not while the menu is built, so it may be
        // registered later.
        if (g_dienste.PaneEinstellungen) g_dienste.PaneEinstellungen(w_, von);
    };
    auto schliessen = [this, von] {
        SchliesseTeilFenster(von);
        MeldeRechtsAktualisieren();
    };
    auto aufteilung = [this] { ZeigeFensteraufteilung(); };
    auto strich = [&] { eintrag(&m->Items(), u"-", nullptr); };
    auto untermenue = [&] { m->Items().Add(wechsel); };
    auto separat = [&](const char16_t* text, enumLEFenster k) {
        eintrag(&m->Items(), Uebersetze(text), [this, k] { TeilfensterNachExtern(k); });
    };
    switch (von) {
    case efLog:
        eintrag(&m->Items(), Uebersetze(u"Einstellungen für QSO-Liste ..."), einstellungen);
        strich();
        eintrag(&m->Items(), Uebersetze(u"Multimedia-Browser anzeigen"), [this] {
            if (TLogeingam_LogForm* f = TLogeingam_LogForm::Von(&w_)) f->ZusatzBrowserAnAus();
        });
        eintrag(&m->Items(), Uebersetze(u"Fensteraufteilung ..."), aufteilung);
        break;
    case efRunde:
        eintrag(&m->Items(), Uebersetze(u"Einstellungen für Runde ..."), einstellungen);
        strich();
        untermenue();
        eintrag(&m->Items(), Uebersetze(u"Fensteraufteilung ..."), aufteilung);
        eintrag(&m->Items(), Uebersetze(u"Runde-Fenster schließen"), schliessen);
        break;
    case efWeitere:
    case efQuickCheck:
        eintrag(&m->Items(), Uebersetze(u"Einstellungen ..."), einstellungen);
        strich();
        untermenue();
        eintrag(&m->Items(), Uebersetze(u"Fensteraufteilung ..."), aufteilung);
        eintrag(&m->Items(), Uebersetze(von == efWeitere ? u"Teilfenster schließen" : u"Chickcheck schließen"),
                schliessen);
        break;
    case efCluster:
        eintrag(&m->Items(), Uebersetze(u"Einstellungen für DX-Alarm ..."), einstellungen);
        strich();
        untermenue();
        separat(u"DX-Alarm separat öffnen", efCluster);
        eintrag(&m->Items(), Uebersetze(u"Fensteraufteilung ..."), aufteilung);
        eintrag(&m->Items(), Uebersetze(u"DX-Alarm schließen"), schliessen);
        break;
    case efStat:
        if (In_aktiveModule(efCluster)) {
            eintrag(&m->Items(), Uebersetze(u"Einstellungen für Statistik-Tabelle (Log) ..."), einstellungen);
            eintrag(&m->Items(), Uebersetze(u"Einstellungen für Statistik-Tabelle (Cluster) ..."), einstellungen);
        } else {
            eintrag(&m->Items(), Uebersetze(u"Einstellungen für Statistik-Tabelle ..."), einstellungen);
        }
        strich();
        untermenue();
        eintrag(&m->Items(), Uebersetze(u"Fensteraufteilung ..."), aufteilung);
        eintrag(&m->Items(), Uebersetze(u"Statistik-Tabelle schließen"), schliessen);
        break;
    case efSat:
        eintrag(&m->Items(), Uebersetze(u"SAT-Einstellungen ..."), einstellungen);
        strich();
        untermenue();
        eintrag(&m->Items(), Uebersetze(u"Fensteraufteilung ..."), aufteilung);
        eintrag(&m->Items(), Uebersetze(u"SAT-Fenster schließen"), schliessen);
        break;
    case efKarte:
        eintrag(&m->Items(), Uebersetze(u"Einstellungen für Karte ..."), einstellungen);
        strich();
        untermenue();
        separat(u"Karte separat öffnen", efKarte);
        eintrag(&m->Items(), Uebersetze(u"Fensteraufteilung ..."), aufteilung);
        eintrag(&m->Items(), Uebersetze(u"Karte schließen"), schliessen);
        break;
    case efWebBrowserHaupt1:
        eintrag(&m->Items(), Uebersetze(u"Einstellungen für Webbrowser ..."), einstellungen);
        strich();
        untermenue();
        separat(u"Webbrowser separat öffnen", efWebBrowserHaupt1);
        eintrag(&m->Items(), Uebersetze(u"Fensteraufteilung ..."), aufteilung);
        eintrag(&m->Items(), Uebersetze(u"Webbrowser schließen"), schliessen);
        break;
    default: break;
    }
    // An entry that was never added belongs to no menu level, which happens for a kind without a
    // case above, and is deleted here.
    if (wechsel && !wechsel->Parent()) delete wechsel;
}

void TLEControlFAufteilung::AktualisierePopUp3strichMenue() {
    // All menus are rebuilt together, because a change of one pane affects the ticks in the others
    // and the entries of the statistics menu. The second browser is not in the list, so its menu
    // lookup gives null.
    for (enumLEFenster f : {efWeitere, efStat, efKarte, efCluster, efSat, efRunde, efQuickCheck, efWebBrowserHaupt1, efLog})
        ErstellePopUp3strichMenue(f, NeuesMenue(f));
}

// ------------------------------------------------------------------------------------------------
// focus cycle

enumLEFenster TLEControlFAufteilung::FensterVon(TControl* c) const {
    // Climbs from the control to its parents until one of the known panels is met, so a control
    // deep inside a pane still leads to that pane. Outside these panels, and for null, the result
    // is efNone.
    for (TControl* x = c; x; x = x->Parent()) {
        if (x == panelobenlinks) return efEingabe;
        if (x == paneluntenlinks) return efLog;
        for (enumLEFensterPos p : kPlaetze)
            if (x == Slot(p)) return aktiveModule[p];
    }
    return efNone;
}

void TLEControlFAufteilung::DeaktiviereBeiF6(enumLEFenster f) {
    static constexpr enumLEFenster kReihe[] = {efEingabe, efLog,     efRunde,      efWeitere,          efCluster,
                                               efStat,    efSat,     efKarte,      efQuickCheck,       efWebBrowserHaupt1,
                                               efWebBrowserHaupt2};
    constexpr int n = static_cast<int>(std::size(kReihe));
    // Stays -1 for a pane outside the row. The search then begins at index 0, which is the entry
    // field area.
    int start = -1;
    for (int i = 0; i < n; ++i)
        if (kReihe[i] == f) start = i;
    enumLEFenster ziel = efEingabe;
    for (int k = 1; k <= n; ++k) {
        // Runs once round the row and skips panes that are not docked. From efLog with only the
        // statistics docked, indices 2 to 4 are passed over and efStat at 5 is taken; from there
        // the search wraps round to efEingabe. The entry area and the log list are accepted
        // without a test, so there is a target in each round.
        const int i = (start + k) % n;
        if (start >= 0 && i == start) break;
        const enumLEFenster e = kReihe[i];
        if (e == efEingabe || e == efLog || In_aktiveModule(e)) {
            ziel = e;
            break;
        }
    }
    TWinControl* fokus = nullptr;
    if (ziel == efEingabe) fokus = w_.Felder.ecall;
    else if (ziel == efLog) fokus = ErstesFokusControl(paneluntenlinks);
    else if (TLETeilfenster* t = Teilfenster(ziel)) fokus = t->FokusControl();
    if (fokus && fokus->CanFocus()) fokus->SetFocus();
    // The target is remembered even if it had no control to take the focus, together with the
    // control that has the focus now. FokusWeiter needs both to go on from that pane.
    aktiviert_ = ziel;
    aktivFokus_ = w_.LEActiveControl();
}

void TLEControlFAufteilung::FokusWeiter() {
    // If the focus has not moved since the last step, the remembered pane is the starting point.
    // Deriving it from the focused control would lead back to the previous pane, and the cycle
    // would stick at a pane without a focus control.
    TControl* c = w_.LEActiveControl();
    // A pane reached without a control for the focus stays the active one until the focus moves.
    enumLEFenster f = c == aktivFokus_ && aktiviert_ != efNone ? aktiviert_ : FensterVon(c);
    if (f == efNone) f = efEingabe;
    DeaktiviereBeiF6(f);
}

// ------------------------------------------------------------------------------------------------
// separate windows

String TLEControlFAufteilung::ExternSuffix() const {
    // Makes the stored window positions distinct per project and mode: a project named "Heim" in
    // mode 0 gives "_Heim_0". Without a project the name part is empty.
    const String name = dbProjectLEHaupt_ ? dbProjectLEHaupt_->Name() : String();
    return u"_" + name + u"_" + IntToStr(static_cast<Integer>(aktlbmode));
}

void TLEControlFAufteilung::FensteraufteilungExtern(Byte bexternauto, bool beistart) {
    if (nuroben) return;
    const String suffix = ExternSuffix();
    if (beistart) LayoutObjekt().SpeicherFensterPosition(&w_, u"FEHW" + suffix);
    // With no bit set the method ends before the closing branches, so windows that are already
    // open stay open.
    if (bexternauto == 0) return;
    if (beistart) LayoutObjekt().LeseFensterPosition(&w_, u"FELE" + suffix);
    // Each bit stands for one separate window: 1 the map, 2 the cluster, 4 the browser. A cleared
    // bit closes its window, so 5 opens the map and the browser and closes the cluster. The map
    // and cluster windows open only if their service is registered.
    if (bexternauto & 1) {
        if (g_dienste.KarteExtern) g_dienste.KarteExtern(w_, suffix);
    } else if (g_dienste.KarteCloseExtern) {
        g_dienste.KarteCloseExtern(w_);
    }
    if (bexternauto & 2) {
        if (g_dienste.ClusterExtern) g_dienste.ClusterExtern(w_, suffix);
    } else {
        const bool offen = dbProjectLEHaupt_ && dbProjectLEHaupt_->externclusternichtschliessen(aktlbmode) == 1;
        DXCluster().SchliesseClusterLE(offen, suffix);
    }
    if (bexternauto & 4)
        LEWebPanes().WebbrowExtern(w_, suffix);
    else
        LEWebPanes().WebbrowExternSchliessen();
}

void TLEControlFAufteilung::TeilfensterNachExtern(enumLEFenster f) {
    if (!dbProjectLEHaupt_) return;
    Byte b = dbProjectLEHaupt_->externauto(aktlbmode);
    Byte bit = 0;
    if (f == efWebBrowserHaupt1) bit = 4;
    else if (f == efCluster) bit = 2;
    else if (f == efKarte) bit = 1;
    // Nothing to do for a kind without a separate window or one whose bit is already set.
    if (!bit || (b & bit)) return;
    // The docked pane is closed before the separate window opens. The new bit is then added to the
    // others, for example 1 | 4 = 5, and stored, so that windows already open are not closed by
    // the call below. The false argument keeps that call from saving or reading the position of
    // this window.
    SchliesseTeilFenster(f);
    b = static_cast<Byte>(b | bit);
    dbProjectLEHaupt_->setexternauto(b, aktlbmode);
    FensteraufteilungExtern(dbProjectLEHaupt_->externauto(aktlbmode), false);
    MeldeRechtsAktualisieren();
}
