// Pane animation: the panes below the entry (call-book pane, quick check, statistics, log, net
// and cluster) are split views that collapse to a small bar and open when the mouse enters them,
// unless the logbook keeps the switch bars always visible.
#include "entry/window/logeingabe.h"

#include "core/settings/setups.h"
#include "entry/window/le_zusatz_intern.h"
#include "storage/project/project_records.h"
#include "tables/projects/project.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_mousedbgrid.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_splitview.h"

namespace {

// A missing project counts as switched off, so callers may pass the result of a project lookup
// unchecked.
bool Vorgabe(TdbProject* p, Byte TLogVorgabe::*feld) { return p && p->getLogVorgabe_().*feld != 0; }

template <class T>
T* K(TLogEingabeAM& w, const char16_t* name) {
    // Null means either that no component has the name or that it is of another class, so callers
    // have to test the result.
    return dynamic_cast<T*>(w.FindComponent(name));
}

// The split view directly inside a pane, or none.
TqkHorizSplitView* SplitIn(TWinControl* p) {
    if (!p) return nullptr;
    // Only direct children are looked at and the first split view wins; one nested in a further
    // panel is not found.
    for (Integer i = 0; i < p->ControlCount(); ++i)
        if (auto* s = dynamic_cast<TqkHorizSplitView*>(p->Controls(i))) return s;
    return nullptr;
}

// Replaces whatever handlers the control had; empty events therefore switch its mouse reaction
// off. The control must not be null.
void Setze(TControl* c, const TNotifyEvent& enter, const TNotifyEvent& leave) {
    c->OnMouseEnter = enter;
    c->OnMouseLeave = leave;
}

}  // namespace

// Walks the pane's controls recursively and gives the lists, split views, mouse panels and buttons
// the same pair of handlers, so that moving from one to the other inside the pane keeps reaching
// the same split view. A null pane is ignored.
void TLogEingabeAM::setPanelAnimation(TWinControl* panel, TPanel* panelmin, TNotifyEvent enterproc,
                                      TNotifyEvent leaveproc) {
    if (!panel) return;
    const bool immer = Vorgabe(dbProjectLEHaupt(), &TLogVorgabe::btnnausblenden);
    // The walk still runs with empty events, because it has to remove handlers that an earlier
    // call may have set.
    if (immer) enterproc = leaveproc = nullptr;
    const bool einblenden = Vorgabe(aktdbProjectLE(), &TLogVorgabe::btneinblenden);
    for (Integer i = 0; i < panel->ControlCount(); ++i) {
        TControl* c = panel->Controls(i);
        if (auto* b = dynamic_cast<TqkBrow*>(c)) {
            Setze(b, enterproc, leaveproc);
            // The grids are looked up among the components the list owns, and need the handlers
            // themselves because the mouse is over them and not over the list.
            for (Integer k = 0; k < b->ComponentCount(); ++k)
                if (auto* g = dynamic_cast<TqkMouseDBGrid*>(b->Components(k))) Setze(g, enterproc, leaveproc);
            continue;  // a list is no panel to walk
        }
        if (auto* s = dynamic_cast<TqkHorizSplitView*>(c)) {
            Setze(s, enterproc, leaveproc);
            // With a minimum bar 24 high and both switches off, the split view closes to a strip
            // of 24. In the other cases it collapses, as no strip has to stay for the bar.
            if (immer || einblenden || !panelmin) {
                s->SetCloseStyle(hsvcCollapse);
            } else {
                s->SetCloseStyle(hsvcCompact);
                s->SetCompactHeight(panelmin->Height());
            }
            s->SetPlacement(hsvpBottom);
        } else if (auto* m = dynamic_cast<TqkMousePanel*>(c)) {
            Setze(m, enterproc, leaveproc);
        } else if (auto* k = dynamic_cast<TqkBitBtn*>(c); k && k->Name() != u"btnAktBandMode") {
            Setze(k, enterproc, leaveproc);
        }
        // Stands outside the chain above, so a control that already got handlers and is also a
        // TPanel is still walked.
        if (auto* p = dynamic_cast<TPanel*>(c)) setPanelAnimation(p, panelmin, enterproc, leaveproc);
    }
}

// Builds the handlers from the switches as they are now and spreads them over the panes. The
// handlers keep copies of the switches, so a changed switch takes effect only when this runs
// again.
void TLogEingabeAM::setAllPanelAnimation() {
    LEZusatzTrace(u"TLogEingabeAM.setAllPanelAnimation in", 1);
    const bool immer = Vorgabe(dbProjectLEHaupt(), &TLogVorgabe::btnnausblenden);
    const bool einblenden = Vorgabe(dbProjectLEHaupt(), &TLogVorgabe::btneinblenden);
    // A pane with a split view opens on enter when the panes open by themselves, or while its
    // minimum bar is hidden; it closes on leave.
    auto paar = [&](TWinControl* pane, TPanel* min) {
        // The handlers hold this pointer, so they must not outlive the split view. A pane without
        // one gets handlers that do nothing.
        TqkHorizSplitView* s = SplitIn(pane);
        TNotifyEvent enter = [s, min, immer, einblenden](TObject*) {
            if (s && (einblenden || ((!min || !min->Visible()) && !immer))) s->Open(false);
        };
        TNotifyEvent leave = [s](TObject*) {
            if (s) s->Close(false);
        };
        setPanelAnimation(pane, min, enter, leave);
        // The pair is handed back for single controls that are wired by name further down and have
        // to drive the same split view.
        return std::pair{enter, leave};
    };
    auto [cbEnter, cbLeave] = paar(K<TWinControl>(*this, u"tabWeitereRAC"), K<TPanel>(*this, u"panelcallbookuntenmin_"));
    if (LEControlRunde) LEControlRunde->SetPanelAnimationBrow();
    if (LEControlCluster) LEControlCluster->SetPanelAnimationBrow();
    if (LEControlLog) LEControlLog->SetPanelAnimationBrow();
    TWinControl* quick = K<TWinControl>(*this, u"paneluntenrechtsQuickcheck");
    if (!quick) quick = panelQuickCheck;
    auto [qcEnter, qcLeave] = paar(quick, K<TPanel>(*this, u"panelQuickcheckuntenmin_"));
    // LEControlStat is read when the event fires, not when the handler is made, so a pane made or
    // dropped in between is respected.
    TNotifyEvent statEnter = [this, immer, einblenden](TObject*) {
        if (LEControlStat && (einblenden || !immer)) LEControlStat->AnimationEnter();
    };
    TNotifyEvent statLeave = [this](TObject*) {
        if (LEControlStat) LEControlStat->AnimationLeave();
    };
    const std::pair<TControl*, std::pair<TNotifyEvent, TNotifyEvent>> einzeln[] = {
        {browgridQuickcheck, {qcEnter, qcLeave}},
        {K<TControl>(*this, u"eCBQTH"), {cbEnter, cbLeave}},
        {K<TControl>(*this, u"qkStatTabelle_"), {statEnter, statLeave}}};
    // These controls get their events directly, so the emptying that setPanelAnimation does for
    // its own walk has to be repeated here.
    for (const auto& [c, ev] : einzeln)
        if (c) Setze(c, immer ? TNotifyEvent() : ev.first, immer ? TNotifyEvent() : ev.second);
    TWinControl* stat = K<TWinControl>(*this, u"paneluntenrechtsstat");
    setPanelAnimation(stat, K<TPanel>(*this, u"panelstatuntenmin"), statEnter, statLeave);
    LEZusatzTrace(u"TLogEingabeAM.setAllPanelAnimation out", 2);
}

// Opens or closes the panes together without any mouse event, and so does not ask for the switches
// that setAllPanelAnimation builds into its handlers.
void TLogEingabeAM::startPanelAnimationalle(bool enter) {
    // The current scheme generation shows the panes without animation.
    const bool sofort = oSetups && Setups().KV7Fkt(eKV7FktNurNeuLayout);
    if (LEControlRunde) LEControlRunde->StartPanelAnimationBrow(enter, sofort);
    if (LEControlCluster) LEControlCluster->StartPanelAnimationBrow(enter, sofort);
    if (LEControlLog) LEControlLog->StartPanelAnimationBrow(enter, sofort);
    TWinControl* quick = K<TWinControl>(*this, u"paneluntenrechtsQuickcheck");
    if (!quick) quick = panelQuickCheck;
    // Either entry may be null when the pane or its split view does not exist; the loops below
    // test for it.
    TqkHorizSplitView* views[] = {SplitIn(quick), SplitIn(K<TWinControl>(*this, u"tabWeitereRAC"))};
    if (enter) {
        if (LEControlStat) LEControlStat->AnimationEnter();
        for (TqkHorizSplitView* s : views)
            if (s) s->Open(true);
    } else {
        if (LEControlStat) LEControlStat->AnimationLeave();
        for (TqkHorizSplitView* s : views)
            if (s) s->Close(sofort);
    }
}
