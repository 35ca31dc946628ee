// The chart tab of the statistics window: its panels and their layout, the choice of the chart
// kind, the settings, export and print buttons, and the dashboard of several charts. The charts
// themselves are the chart pane's (stat_diagramm_ctrl.h).
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_diagramm_ctrl.h"
#include "statistics/statistik_fenster.h"
#include "platform/vcl/activity_indicator.h"
#include "statistics/statistiken.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_flowpanel.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cmath>

namespace {

// Without a program facade the message is dropped, so tracing works at any stage of start-up or
// shutdown.
void Spur(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
}
// Neu() without a type argument asks for the layout switch, while Neu<T>(owner, parent, name)
// creates a control. The switch is read afresh on each call.
bool Neu() { return KV7Fkt(eKV7FktNurNeuLayout); }

// The meaning of groesse depends on the alignment: a width for alLeft and alRight, otherwise a
// height. So alBottom with 57 gives a bar 57 high, and alClient with 0 leaves the size to the
// alignment.
TqkPaintPanel* Flaeche(TComponent* o, TWinControl* parent, const char16_t* name, TAlign a, Integer groesse) {
    auto* p = Neu<TqkPaintPanel>(o, parent, name);
    p->SetAlign(a);
    if (a == alLeft || a == alRight) p->SetWidth(groesse);
    else if (groesse > 0) p->SetHeight(groesse);
    p->SetBevelOuter(bvNone);
    // A VCL panel takes its name as caption when it is named, so the caption is emptied after
    // creation or the name would be painted.
    p->SetCaption(String());
    return p;
}
// Follows the same size rule as Flaeche but builds a TqkPanel. Callers using alNone pass 0 and
// then place the panel with SetBounds.
TqkPanel* Platte(TComponent* o, TWinControl* parent, const char16_t* name, TAlign a, Integer groesse) {
    auto* p = Neu<TqkPanel>(o, parent, name);
    p->SetAlign(a);
    if (a == alLeft || a == alRight) p->SetWidth(groesse);
    else if (groesse > 0) p->SetHeight(groesse);
    p->SetBevelOuter(bvNone);
    p->SetCaption(String());
    return p;
}
// The height is fixed at 18 and the caption is used as given, so the caller translates it first.
TLabel* Beschriftung(TComponent* o, TWinControl* parent, const char16_t* name, const String& caption, Integer l, Integer t,
             Integer w) {
    auto* x = Neu<TLabel>(o, parent, name);
    x->SetCaption(caption);
    x->SetBounds(l, t, w, 18);
    return x;
}
// An empty caption means that the text is left to the button kind. The width of 180 is only a
// starting value, as panelDiagrammNeuuntenResize shares out the real space.
TqkBitBtn* Taste(TComponent* o, TWinControl* parent, const char16_t* name, const String& caption, TqkBitBtnKind k) {
    auto* b = Neu<TqkBitBtn>(o, parent, name);
    // The kind is set before the caption, so that a caption passed in has the last word.
    b->SetqkKind(k);
    if (!caption.empty()) b->SetCaption(caption);
    b->SetAlign(alRight);
    b->SetWidth(180);
    return b;
}

// The letter of the dashboard to the chart kind.
enumDiagrammTyp DashboardTyp(Char c) {
    // eDiagrammTypStart stands for "no chart" here: the dashboard layout skips any letter that
    // ends in the default branch.
    switch (c) {
        case u'A': return eDiagrammTypZeitAlle;
        case u'B': return eDiagrammTypBand;
        case u'K': return eDiagrammTypZeitKumm;
        case u'M': return eDiagrammTypMode;
        case u'N': return eDiagrammTypZeitNeu;
        case u'R': return eDiagrammTypZeitraum;
        default: return eDiagrammTypStart;
    }
}

}  // namespace

// Builds the controls of both layouts, the classic one with a single chart and the dashboard.
// Which of them is seen is decided later in PanelDiagrammNeuResize. The chart pane itself is not
// created here but by InitDiagramm on first use, so handlers attached here have to cope with its
// absence.
void TStatistiken::BaueDiagrammTab() {
    TTabSheet* t = tabDiagrammneu;
    PanelDiagrammNeu = Flaeche(this, t, u"PanelDiagrammNeu", alClient, 0);
    PanelDiagrammNeu->OnResize = [this](TObject* s) { PanelDiagrammNeuResize(s); };
    panelDiagrammNeuunten = Flaeche(this, PanelDiagrammNeu, u"panelDiagrammNeuunten", alBottom, 57);
    panelDiagrammNeuunten->OnResize = [this](TObject* s) { panelDiagrammNeuuntenResize(s); };
    Panel13 = Flaeche(this, PanelDiagrammNeu, u"Panel13", alBottom, 20);
    Panel13->OnResize = [this](TObject* s) { Panel13Resize(s); };
    fortschrittdiagrammneu = Neu<TProgressBar>(this, Panel13, u"fortschrittdiagrammneu");
    // The width of 200 lasts only until Panel13Resize fits the bar to the chart area.
    fortschrittdiagrammneu->SetBounds(0, 3, 200, 14);
    fortschrittdiagrammneu->SetVisible(false);
    panelAbstandDiagrammNeu = Platte(this, PanelDiagrammNeu, u"panelAbstandDiagrammNeu", alTop, 20);
    PanelDiagrammNeuOben = Flaeche(this, PanelDiagrammNeu, u"PanelDiagrammNeuOben", alTop, 33);
    // The VCL stacks alTop panels by their Top. The value 20 is the height of the spacer above,
    // which puts the heading below it.
    PanelDiagrammNeuOben->SetTop(20);
    lDiagrammNeuCaption = Beschriftung(this, PanelDiagrammNeuOben, u"lDiagrammNeuCaption", Uebersetze(u"Diagramm"), 20, 7, 400);
    lDiagrammNeuCaption->Font().SetSize(12);
    panelDiagrammNeuUntergrund = Platte(this, PanelDiagrammNeu, u"panelDiagrammNeuUntergrund", alClient, 0);

    // The chart choice of the classic layout.
    paneldiagrammneulinks = Flaeche(this, panelDiagrammNeuUntergrund, u"paneldiagrammneulinks", alLeft, 209);
    // Holds the address of the member pointer, not its value, so the loop below can store each new
    // box in its member.
    struct TWahl {
        TCheckBox** box;
        const char16_t* name;
        const char16_t* caption;
    };
    const TWahl wahl[] = {{&rDiagrammNeuBand, u"rDiagrammNeuBand", u"Bandauswertung"},
                          {&rDiagrammNeuMode, u"rDiagrammNeuMode", u"Modeauswertung"},
                          {&rDiagrammNeuZeit, u"rDiagrammNeuZeit", u"Zeitauswertung"},
                          {&rDiagrammNeuZeitraum, u"rDiagrammNeuZeitraum", u"Zeitraumauswertung"}};
    Integer y = 20;
    // The four boxes share one handler, which tells them apart by Sender and makes them exclude
    // each other, something check boxes do not do by themselves.
    for (const TWahl& w : wahl) {
        *w.box = Neu<TqkCheckBox>(this, paneldiagrammneulinks, w.name);
        (*w.box)->SetCaption(Uebersetze(w.caption));
        (*w.box)->SetBounds(16, y, 180, 20);
        (*w.box)->OnClick = [this](TObject* s) { rDiagrammNeuBandClick(s); };
        // The boxes sit at 20, 48, 76 and 104. After the loop y is 132, so the Call/QSO panel
        // below starts at 142.
        y += 28;
    }
    pdiagrammneuuebersichtcallqso = Platte(this, paneldiagrammneulinks, u"pdiagrammneuuebersichtcallqso", alNone, 0);
    pdiagrammneuuebersichtcallqso->SetBounds(16, y + 10, 180, 24);
    // VCL radio buttons exclude each other within one parent, which is why this pair has a panel
    // of its own.
    rdiagrammneuuebersichtcall_ = Neu<TRadioButton>(this, pdiagrammneuuebersichtcallqso, u"rdiagrammneuuebersichtcall_");
    rdiagrammneuuebersichtcall_->SetCaption(u"Call");
    rdiagrammneuuebersichtcall_->SetBounds(0, 2, 70, 20);
    // Ticked before OnClick is attached further down, because setting Checked would fire the
    // handler and start an evaluation while the tab is still being built.
    rdiagrammneuuebersichtcall_->SetChecked(true);
    rdiagrammneuuebersichtqso_ = Neu<TRadioButton>(this, pdiagrammneuuebersichtcallqso, u"rdiagrammneuuebersichtqso_");
    rdiagrammneuuebersichtqso_->SetCaption(u"QSO");
    rdiagrammneuuebersichtqso_->SetBounds(80, 2, 70, 20);
    rdiagrammneuuebersichtcall_->OnClick = [this](TObject* s) { rDiagrammNeuBandClick(s); };
    rdiagrammneuuebersichtqso_->OnClick = [this](TObject* s) { rDiagrammNeuBandClick(s); };

    // The chart area: the classic chart and the dashboard.
    panelDiagrammNeuUntergrundMitte = Flaeche(this, panelDiagrammNeuUntergrund, u"panelDiagrammNeuUntergrundMitte", alClient, 0);
    panelDiagrammNeuUntergrundMitte->OnResize = [this](TObject* s) { panelDiagrammNeuUntergrundMitteResize(s); };
    panelDiagrammNeuMitte = Platte(this, panelDiagrammNeuUntergrundMitte, u"panelDiagrammNeuMitte", alNone, 0);
    panelDiagrammNeuMitte->SetColor(clWhite);
    // The top of 24 keeps a strip free for the legend, which reaches from 2 to 22.
    panelDiagrammNeuMitte->SetBounds(4, 24, 600, 400);
    imgDiagrammNeu_ = Neu<TImage>(this, panelDiagrammNeuMitte, u"imgDiagrammNeu_");
    imgDiagrammNeu_->SetAlign(alClient);
    // The first argument of imgmousemove is the chart number. The classic chart reports as number
    // 1, the same number as the first dashboard panel. Before InitDiagramm has run there is no
    // pane and the movement is ignored.
    imgDiagrammNeu_->OnMouseMove = [this](TObject*, TShiftState, Integer x, Integer y) {
        if (statcontrolDiagramm) statcontrolDiagramm->imgmousemove(1, x, y);
    };
    panellegende = Platte(this, panelDiagrammNeuUntergrundMitte, u"panellegende", alNone, 0);
    panellegende->SetBounds(4, 2, 700, 20);
    panellegende->SetVisible(false);
    for (Integer i = 1; i <= 6; ++i) {
        pLegende[i] = Neu<TPanel>(this, panellegende, u"pLegende" + IntToStr(i));
        // Each legend entry takes 110 pixels. For i = 3 the colour field is at 220 and its label
        // runs from 236 to 326, just short of the next entry at 330.
        pLegende[i]->SetBounds((i - 1) * 110, 4, 12, 12);
        pLegende[i]->SetCaption(String());
        llegende[i] = Neu<TLabel>(this, panellegende, u"llegende" + IntToStr(i));
        llegende[i]->SetBounds((i - 1) * 110 + 16, 2, 90, 18);
    }
    scrollDiagrammDashBoard = Neu<TScrollBox>(this, panelDiagrammNeuUntergrundMitte, u"scrollDiagrammDashBoard");
    // Fills the same area as the classic chart, so the two must not be visible together.
    // PanelDiagrammNeuResize keeps them opposite.
    scrollDiagrammDashBoard->SetAlign(alClient);
    scrollDiagrammDashBoard->SetVisible(false);
    flowDiagrammDashBoard = Neu<TqkPaintFlowPanel>(this, scrollDiagrammDashBoard, u"flowDiagrammDashBoard");
    // alTop fixes only the width. The height is set in panelDiagrammNeuUntergrundMitteResize, and
    // once it exceeds the scroll box the dashboard can be scrolled.
    flowDiagrammDashBoard->SetAlign(alTop);
    flowDiagrammDashBoard->SetBevelOuter(bvNone);
    flowDiagrammDashBoard->SetCaption(String());
    // The empty first entry lets the index run from 1 to 6, like the panel numbers.
    const char16_t* dashCaption[] = {u"", u"B", u"M", u"A", u"N", u"K", u"Z"};
    for (Byte n = 1; n <= 6; ++n) {
        // Created with an owner but no parent, so the panel exists without being shown anywhere.
        // The resize handler of the chart area gives a parent to those named in the settings.
        auto* p = Neu<TqkPaintPanel>(this, nullptr, u"pDiagrammDashBoard" + IntToStr(n));
        p->SetCaption(dashCaption[n]);
        p->SetBevelOuter(bvNone);
        p->SetVisible(false);
        auto* img = Neu<TImage>(this, p, u"imgDiagrammDashBoard" + IntToStr(n));
        img->SetAlign(alClient);
        // n is captured by value, since the handler outlives the loop and each picture must keep
        // its own number.
        img->OnMouseMove = [this, n](TObject*, TShiftState, Integer x, Integer y) {
            if (statcontrolDiagramm) statcontrolDiagramm->imgmousemove(n, x, y);
        };
        pDiagrammDashBoard[n] = p;
    }
    // The value hint over a chart.
    DiagrammHintPanel = Platte(this, panelDiagrammNeuUntergrundMitte, u"DiagrammHintPanel", alNone, 0);
    DiagrammHintPanel->SetVisible(false);
    DiagrammHintPanel->SetColor(clWhite);
    DiagrammHintPanelRahmen = Neu<TShape>(this, DiagrammHintPanel, u"DiagrammHintPanelRahmen");
    // A clear brush leaves only the outline, so the frame does not fill the hint panel.
    DiagrammHintPanelRahmen->Brush().SetStyle(bsClear);
    DiagrammHintLabel = Neu<TLabel>(this, DiagrammHintPanel, u"DiagrammHintLabel");
    DiagrammHintShape = Neu<TShape>(this, panelDiagrammNeuUntergrundMitte, u"DiagrammHintShape");
    DiagrammHintShape->SetVisible(false);

    // The button bar.
    panelbuttonsDiagrammNeu = Flaeche(this, panelDiagrammNeuunten, u"panelbuttonsDiagrammNeu", alClient, 0);
    btnDiagrammNeuhilfekv4 = Neu<TqkBitBtn>(this, panelbuttonsDiagrammNeu, u"btnDiagrammNeuhilfekv4");
    btnDiagrammNeuhilfekv4->SetqkKind(bkGHelp);
    btnDiagrammNeuhilfekv4->SetAlign(alLeft);
    btnDiagrammNeuhilfekv4->SetWidth(100);
    // If the help call reports failure, the user gets a message instead of a button that seems
    // dead.
    btnDiagrammNeuhilfekv4->OnClick = [](TObject*) {
        if (!Application->HelpContext(kStatistikHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
    };
    // 720 is four buttons of 180 each.
    panelbuttonsDiagrammNeurechtsKv4 = Flaeche(this, panelbuttonsDiagrammNeu, u"panelbuttonsDiagrammNeurechtsKv4", alRight, 720);
    // The empty caption leaves the text to the kind. That kind is chosen once, while building, and
    // does not follow a later change of the layout switch.
    btnDiagrammNeuEndeKv4 = Taste(this, panelbuttonsDiagrammNeurechtsKv4, u"btnDiagrammNeuEndeKv4", String(),
                                  Neu() ? bkGHome : bkGClose);
    btnDiagrammNeuEndeKv4->OnClick = [this](TObject* s) { MenueBeendenClick(s); };
    btnDiagrammNeuEinstellungen = Taste(this, panelbuttonsDiagrammNeurechtsKv4, u"btnDiagrammNeuEinstellungen",
                                        Uebersetze(u"&Einstellungen"), bkGOption);
    btnDiagrammNeuEinstellungen->OnClick = [this](TObject* s) { btnDiagrammNeuEinstellungenClick(s); };
    btnDiagrammNeuDruck = Taste(this, panelbuttonsDiagrammNeurechtsKv4, u"btnDiagrammNeuDruck", Uebersetze(u"&Drucken"),
                                bkGDruck);
    btnDiagrammNeuDruck->OnClick = [this](TObject* s) { btnDiagrammNeuDruckClick(s); };
    btnDiagrammNeuExport = Taste(this, panelbuttonsDiagrammNeurechtsKv4, u"btnDiagrammNeuExport",
                                 Uebersetze(u"Bild &exportieren"), bkGExport);
    btnDiagrammNeuExport->OnClick = [this](TObject* s) { btnDiagrammNeuExportClick(s); };
    // Takes the space between the help button and the four on the right, for the notice about
    // restricted settings.
    panelbuttonsmitteDiagramm = Flaeche(this, panelbuttonsDiagrammNeu, u"panelbuttonsmitteDiagramm", alClient, 0);
    imgachtungDiagramm = Neu<TImage>(this, panelbuttonsmitteDiagramm, u"imgachtungDiagramm");
    imgachtungDiagramm->SetBounds(10, 16, 24, 24);
    imgachtungDiagramm->SetVisible(false);
    lachtungDiagramm = Beschriftung(this, panelbuttonsmitteDiagramm, u"lachtungDiagramm",
                            Uebersetze(u"Anzeige in Einstellungen eingeschränkt."), 40, 20, 260);
    lachtungDiagramm->SetVisible(false);
    // The casts give both entries the same type. An initializer list of TImage* and TLabel* would
    // not compile here.
    for (TControl* c : {static_cast<TControl*>(imgachtungDiagramm), static_cast<TControl*>(lachtungDiagramm)}) {
        c->SetHint(Uebersetze(u"In den Einstellungen rechts wurde die Auswahl der Statistikeinträge eingeschränkt."));
        c->SetShowHint(true);
    }
    // Picture and text of the notice lead to the same settings as the button, so the user can lift
    // the restriction from there.
    imgachtungDiagramm->OnClick = [this](TObject* s) { btnDiagrammNeuEinstellungenClick(s); };
    lachtungDiagramm->OnClick = [this](TObject* s) { btnDiagrammNeuEinstellungenClick(s); };
}

// Creates the chart pane on first use and returns at once on later calls. The click handlers of
// this tab call it before they touch statcontrolDiagramm.
void TStatistiken::InitDiagramm() {
    if (statcontrolDiagramm) return;
    Spur(u"TStatistiken.InitDiagramm in");
    statcontrolDiagramm = std::make_unique<TStatControlDiagrammCtrl>(this);
    // The dashboard is drawn once its layout has settled.
    if (TimerZeigeDiagrammDashboard)
        TimerZeigeDiagrammDashboard->OnTimer = [this](TObject*) {
            if (!TimerLauf(TimerZeigeDiagrammDashboard)) return;
            // The pane can be used without a test, because this handler is attached only after it
            // has been created.
            statcontrolDiagramm->ZeichneAlleDiagramme();
        };
    initfarbenDiagramm();
    Spur(u"TStatistiken.InitDiagramm out");
}

// Serves the four chart boxes and the Call/QSO buttons. The type of Sender selects the branch, and
// both end in Auswertung with the chart kind. A Sender of another type only makes sure that the
// pane exists.
void TStatistiken::rDiagrammNeuBandClick(TObject* Sender) {
    InitDiagramm();
    const ToSetupStatistik& st = *Setups().getStatistik();
    // The cumulative setting takes precedence: with both settings on, the result is
    // eDiagrammTypZeitKumm. With neither, it is eDiagrammTypZeitAlle.
    auto zeitTyp = [&] {
        if (st.AnzeigeKummulativImDiagramm_alt) return eDiagrammTypZeitKumm;
        if (st.NurNeu) return eDiagrammTypZeitNeu;
        return eDiagrammTypZeitAlle;
    };
    TCheckBox* boxen[] = {rDiagrammNeuBand, rDiagrammNeuMode, rDiagrammNeuZeit, rDiagrammNeuZeitraum};
    if (auto* box = dynamic_cast<TCheckBox*>(Sender)) {
        // The click has already unticked the box at this point, so all four may now be empty. The
        // radio button branch below deals with that state.
        if (!box->Checked()) return;  // clicking the current choice again leaves the chart
        for (TCheckBox* b : boxen) {
            // SetChecked fires OnClick, which would enter this method again for the other boxes.
            // The handler is therefore taken off and put back around the change.
            const TNotifyEvent h = b->OnClick;
            b->OnClick = nullptr;
            b->SetChecked(b == box);
            b->OnClick = h;
        }
        // This value stands if the time box was clicked, as none of the comparisons below applies
        // to it.
        enumDiagrammTyp typ = zeitTyp();
        if (box == rDiagrammNeuBand) typ = eDiagrammTypBand;
        else if (box == rDiagrammNeuMode) typ = eDiagrammTypMode;
        else if (box == rDiagrammNeuZeitraum) typ = eDiagrammTypZeitraum;
        statcontrolDiagramm->Auswertung(typ);
    } else if (auto* radio = dynamic_cast<TRadioButton*>(Sender)) {
        // Only the button that is now ticked starts an evaluation.
        if (!radio->Checked()) return;
        enumDiagrammTyp typ = zeitTyp();
        if (rDiagrammNeuZeitraum->Checked()) typ = eDiagrammTypZeitraum;
        else if (rDiagrammNeuMode->Checked()) typ = eDiagrammTypMode;
        else if (rDiagrammNeuBand->Checked()) typ = eDiagrammTypBand;
        // typ still equals zeitTyp() only if none of the other three boxes was ticked. Together
        // with an empty time box this means that all four are empty.
        if (!rDiagrammNeuZeit->Checked() && typ == zeitTyp()) {
            // No choice yet: the time chart is recomputed; it shows once its box is ticked.
            const TNotifyEvent h = rDiagrammNeuZeit->OnClick;
            // Without detaching the handler, ticking the box would run the check box branch and
            // evaluate the chart twice.
            rDiagrammNeuZeit->OnClick = nullptr;
            rDiagrammNeuZeit->SetChecked(true);
            rDiagrammNeuZeit->OnClick = h;
        }
        statcontrolDiagramm->Auswertung(typ);
    }
}

// Sender is handed on to the pane. It may be the settings button or the picture or text of the
// notice.
void TStatistiken::btnDiagrammNeuEinstellungenClick(TObject* Sender) {
    InitDiagramm();
    statcontrolDiagramm->Einstellungen(Sender);
}

void TStatistiken::btnDiagrammNeuExportClick(TObject*) {
    // The export goes through the pane, which InitDiagramm has created by now even if no chart was
    // ever chosen.
    InitDiagramm();
    statcontrolDiagramm->ExportBild();
}

void TStatistiken::btnDiagrammNeuDruckClick(TObject*) {
    InitDiagramm();
    statcontrolDiagramm->Drucke();
}

// Switches between the classic chart with its choice column and the dashboard, then redraws the
// classic chart. Visibility is set anew at every resize, so a heading hidden in a low window
// returns when the window grows.
void TStatistiken::PanelDiagrammNeuResize(TObject*) {
    if (!PanelDiagrammNeuOben) return;
    PanelDiagrammNeuOben->SetVisible(!KV7Fkt(eKV7FktAllg));
    paneldiagrammneulinks->SetVisible(!Neu());
    panelDiagrammNeuMitte->SetVisible(!Neu());
    scrollDiagrammDashBoard->SetVisible(Neu());
    // The dashboard is laid out by panelDiagrammNeuUntergrundMitteResize and drawn by the timer,
    // so nothing is drawn here for it.
    if (Neu()) return;
    // Without a layout object the scheme counts as eFarbschemaNo, and the height limit below then
    // applies.
    const enumFarbschema s = oLayout ? LayoutObjekt().Farbschema() : eFarbschemaNo;
    if (s != eFarbschemaKV2 && pFormStatistik && pFormStatistik->Height() < Wert2ScreenX(530, eFontFaktorHeight))
        PanelDiagrammNeuOben->SetVisible(false);
    if (statcontrolDiagramm) statcontrolDiagramm->ZeichneAlleDiagramme();
}

// Lays out the dashboard: takes all panels out, works out one common size from the number of
// letters and the space, puts the chosen panels back in the order of the letters and lets the
// timer draw them. Does nothing in the classic layout, while another tab is active or while one of
// the two blocking flags is set.
void TStatistiken::panelDiagrammNeuUntergrundMitteResize(TObject*) {
    if (!Neu() || !Pages || Pages->ActivePage() != tabDiagrammneu || keinresize_ || keinDiagrammResize) return;
    Spur(u"TStatistiken.panelDiagrammNeuUntergrundMitteResize in");
    try {
        // Stopped here and started again at the end, so a quick run of resize events puts off the
        // drawing until the last one.
        TimerZeigeDiagrammDashboard->SetEnabled(false);
        for (Byte n = 1; n <= 6; ++n) {
            TqkPaintPanel* p = pDiagrammDashBoard[n];
            if (!p) continue;
            if (TControl* ind = DiagrammIndicator[n]; ind && ind->Visible() && p->Visible()) {
                // The animation is stopped before the indicator is hidden, so it does not go on
                // running unseen.
                if (auto* a = dynamic_cast<TActivityIndicator*>(ind)) a->SetAnimate(false);
                ind->SetVisible(false);
            }
            p->SetVisible(false);
            // Every panel leaves its parent, so that adding them again below gives the order of
            // the letters and drops charts no longer chosen.
            p->SetParent(nullptr);
        }
        String d = Setups().getStatistik()->DiagrammDashboard;
        // An empty setting still shows one chart, the time chart of kind eDiagrammTypZeitAlle.
        if (d.empty()) d = u"A";
        const Integer n = Integer(d.size());
        const Integer W = panelDiagrammNeuUntergrundMitte->Width(), H = panelDiagrammNeuUntergrundMitte->Height();
        const Integer m = Wert2ScreenX(20, eFontFaktorHeight);
        const Integer breit = Wert2ScreenX(1000, eFontFaktorWidth), sehrBreit = Wert2ScreenX(1600, eFontFaktorWidth);
        const Integer hoch = Wert2ScreenX(700, eFontFaktorHeight);
        // The height of a chart when there is more than one row. At a scale of 1, H = 900 gives
        // 900 / 2 - 20 = 430, so two rows fit. H = 600 is below the limit of 700 and gives 400,
        // which keeps charts readable at the price of scrolling.
        const Integer h = H > hoch ? H / 2 - m : Integer(std::lround(H * 2.0 / 3.0));
        // -1 means "no size": with more than six letters the switch sets nothing and the panels
        // keep their present size.
        Integer pw = -1, ph = -1;
        // Not a column count but a width class: 0 is widest with room for three charts side by
        // side, 1 for two, 2 for one.
        const Integer spalte = W > sehrBreit ? 0 : W > breit ? 1 : 2;
        switch (n) {
            case 1: pw = W - m, ph = H - m; break;
            case 2: spalte == 2 ? (pw = W - m, ph = h) : (pw = W / 2 - m, ph = H - m); break;
            // Example at a scale of 1 with H = 900: W = 1800 gives three charts of 580 x 880 in
            // one row, W = 1200 gives 580 x 430 with the third in a second row, and W = 900 gives
            // 880 x 430 below each other.
            case 3:
                if (spalte == 0) pw = W / 3 - m, ph = H - m;
                else if (spalte == 1) pw = W / 2 - m, ph = h;
                else pw = W - m, ph = h;
                break;
            case 4: spalte == 2 ? (pw = W - m, ph = h) : (pw = W / 2 - m, ph = h); break;
            case 5:
            case 6:
                if (spalte == 0) pw = W / 3 - m, ph = h;
                else if (spalte == 1) pw = W / 2 - m, ph = h;
                else pw = W - m, ph = h;
                break;
            default: break;
        }
        for (Char c : d) {
            const enumDiagrammTyp typ = DashboardTyp(c);
            if (typ == eDiagrammTypStart) continue;
            // The pane translates the kind into the panel number. As long as there is no pane, the
            // numeric value of the enum is the index.
            TqkPaintPanel* p = pDiagrammDashBoard[statcontrolDiagramm ? statcontrolDiagramm->Diagrammtyp2Nr(typ)
                                                                      : Byte(typ)];
            if (pw > 0 && ph > 0) p->SetBounds(p->Left(), p->Top(), pw, ph);
            // A repeated letter leads to the same panel again, so its chart appears once.
            p->SetParent(flowDiagrammDashBoard);
            p->SetVisible(true);
        }
        Integer fh = panelDiagrammNeuUntergrundMitte->Height();
        // A first height equal to the visible area lets the flow panel arrange its children, whose
        // positions are then measured for the final height.
        flowDiagrammDashBoard->SetHeight(fh);
        for (Byte k = 1; k <= 6; ++k)
            if (pDiagrammDashBoard[k] && pDiagrammDashBoard[k]->Visible() && pDiagrammDashBoard[k]->Parent())
                fh = std::max(fh, pDiagrammDashBoard[k]->Top() + pDiagrammDashBoard[k]->Height());
        // Never lower than the scroll box, so the flow panel also covers the area below a few
        // small charts.
        fh = std::max(fh, scrollDiagrammDashBoard->Height());
        // Six charts in two columns, each 430 high, need three rows and thus at least 1290. With a
        // visible height of 900 the scroll box then scrolls.
        flowDiagrammDashBoard->SetHeight(fh);
        TimerZeigeDiagrammDashboard->SetEnabled(true);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TStatistiken.panelDiagrammNeuUntergrundMitteResize");
    }
    // Placed after the try block, so the stop flag is cleared even if the layout failed and was
    // only logged.
    if (oStatistiken) Statistiken().GlobReportStop = false;
    Spur(u"TStatistiken.panelDiagrammNeuUntergrundMitteResize out");
}

// Aligns the progress bar with the left edge of the chart area. With a panel 1000 wide, the choice
// column of 209 and a scale of 1, the width is 1000 - 10 - 209 = 781. The lower limit of 1 avoids
// a negative width in a very narrow window.
void TStatistiken::Panel13Resize(TObject*) {
    if (!fortschrittdiagrammneu || !panelDiagrammNeuUntergrundMitte) return;
    const Integer l = panelDiagrammNeuUntergrundMitte->Left();
    fortschrittdiagrammneu->SetBounds(l, 3, std::max(1, Panel13->ClientWidth() - Wert2ScreenX(10, eFontFaktorWidth) - l),
                                      14);
}

void TStatistiken::panelDiagrammNeuuntenResize(TObject*) {
    // The panel may be resized while the tab is still being built, before its buttons exist.
    if (!panelbuttonsDiagrammNeu) return;
    panelbuttonsDiagrammNeu->SetWidth(panelDiagrammNeuunten->ClientWidth());
    // The four buttons on the right share what the help button leaves, 180 each at most.
    const Integer frei = std::max(4, panelDiagrammNeuunten->ClientWidth() - btnDiagrammNeuhilfekv4->Width() - 10);
    // At a scale of 1 and a help button of 100, a bar 700 wide leaves 590, so each button gets
    // 147. At 1000 the quarter would be 222 and the limit of 180 applies. As at least 4 pixels are
    // shared out, the quarter is never below 1.
    const Integer breite = std::min(Wert2ScreenX(180, eFontFaktorWidth), frei / 4);
    // Uses the rounded button width, so the panel encloses the four buttons exactly, with no gap
    // from the division.
    panelbuttonsDiagrammNeurechtsKv4->SetWidth(4 * breite);
    for (TqkBitBtn* b : {btnDiagrammNeuEndeKv4, btnDiagrammNeuEinstellungen, btnDiagrammNeuDruck, btnDiagrammNeuExport})
        b->SetWidth(breite);
}

void TStatistiken::initfarbenDiagramm() {
    Spur(u"TStatistiken.initfarbenDiagramm in");
    AnpassungBereich(panelDiagrammNeuunten, panelbuttonsDiagrammNeu);
    // With eKV7FktAllg on, the bar is hidden only if eKV7FktRechts is on and eKV7FktStartschalter
    // is off. With eKV7FktAllg off, its visibility is left as it is.
    if (KV7Fkt(eKV7FktAllg))
        panelDiagrammNeuunten->SetVisible(!KV7Fkt(eKV7FktRechts) || KV7Fkt(eKV7FktStartschalter));
    Spur(u"TStatistiken.initfarbenDiagramm out");
}
