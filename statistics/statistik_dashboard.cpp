// The statistics window's dashboards and map page: how they are built (the new layout's scrolled
// flows with the map cells, the classic layout's single map), and the operator's interaction with
// the maps and charts (the hover magnifier, the wheel, the map's hint, chart hints). UI thread.
#include "statistics/statistik_fenster.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/modul_fehlt.h"
#include "foundation/ssobject.h"
#include "platform/vcl/activity_indicator.h"
#include "platform/vcl/dragdrop.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_diagramm_pane.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_flowpanel.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>

// Builds the maps and dashboards for one of two layouts, then serves the mouse on them. The build
// creates the controls, and for each map hands out callbacks that come back here with its number,
// 1 to 6. Redraws mostly go through timers, which end in DoKarteStat or in the chart control. The
// magnifier moves a map's drawing panel onto an overlay and back, so the panel's current parent is
// the state that tells whether it is enlarged. The handlers capture the window, so
// LoeseKartenUndDashboards has to detach them and release the maps before the window goes.
bool TStatistiken::KarteLocEuropa = true;

namespace {

// Tells the new layout from the classic one. The build and KarteInteraktivGeaendert both branch on
// it, so a change here affects which controls exist as well as which redraws are started.
bool Neu7() { return KV7Fkt(eKV7FktNurNeuLayout); }

// A height of 0 leaves the height alone: for panels that fill their parent, or that get their
// bounds or size later. The caption is emptied because a VCL panel otherwise shows its name as
// text.
TqkPanel* Flach(TComponent* owner, TWinControl* parent, const String& name, TAlign a, Integer hoehe) {
    auto* p = Neu<TqkPanel>(owner, parent, name);
    p->SetAlign(a);
    if (hoehe > 0) p->SetHeight(hoehe);
    p->SetBevelOuter(bvNone);
    p->SetCaption(String());
    return p;
}

// A cell takes its parent's colour by default. Callers that want the page colour on the cell
// itself switch ParentColor off again and then set the colour, as the map cells do.
TqkPaintPanel* Zelle(TComponent* owner, TWinControl* parent, const String& name) {
    auto* p = Neu<TqkPaintPanel>(owner, parent, name);
    p->SetBevelOuter(bvNone);
    p->SetBevelInner(bvNone);
    p->SetCaption(String());
    p->SetParentColor(true);
    p->SetMuster(ePaintPSeiten);
    return p;
}

// The click handler is left to the caller. The width passed in is used as it is, so callers scale
// it for the screen first.
TqkBitBtn* Knopf(TComponent* owner, TWinControl* parent, const String& name, const String& caption, TAlign a,
                 Integer breite) {
    auto* b = Neu<TqkBitBtn>(owner, parent, name);
    b->SetCaption(caption);
    b->SetAlign(a);
    b->SetWidth(breite);
    b->SetAlignWithMargins(true);
    return b;
}

// The box fills its parent, and its content is expected to be aligned to the top with a height of
// its own. Tracking makes the content follow while the bar's thumb is dragged, not just on
// release.
TqkPaintScrollBox* Rollkasten(TComponent* owner, TWinControl* parent, const String& name) {
    auto* s = Neu<TqkPaintScrollBox>(owner, parent, name);
    s->SetBorderStyle(bsNone);
    s->SetAlign(alClient);
    s->VertScrollBar().SetIncrement(40);
    s->VertScrollBar().SetTracking(true);
    // The cells are sized to the box's width: only the vertical bar scrolls.
    s->HorzScrollBar().SetVisible(false);
    return s;
}

}  // namespace

// The map page comes first and is common to both layouts; the classic layout then returns early,
// and the rest is for the new one. The tabs, the content block, the timers and btnReportKarte must
// already exist, since they are used without a test.
void TStatistiken::BaueKartenUndDashboards() {
    NurUIThread("TStatistiken.BaueKartenUndDashboards");
    // The flag is static and outlives a window, so each build puts it back to Europe instead of
    // taking over what an earlier window left.
    KarteLocEuropa = true;
    const bool neu = Neu7();
    const TColor seite = Setups().HintergrundColor_gc(false, QkFarbschema());

    // The map page: title, map area, the US picture, the button bar; the hint and the overlay of
    // an enlarged map.
    PanelKarte2oben = Flach(this, TabKarte2, u"PanelKarte2oben", alTop, 34);
    lKarte2Caption = Neu<TLabel>(this, PanelKarte2oben, u"lKarte2Caption");
    lKarte2Caption->SetCaption(Uebersetze(u"Karte"));
    lKarte2Caption->SetBounds(10, 8, 400, 18);
    panelKarte2Unten = Flach(this, TabKarte2, u"panelKarte2Unten", alBottom, Wert2ScreenX(59, eFontFaktorHeight));
    // This handler is attached before the button panel below is created, and a resize can come in
    // between; hence the test.
    panelKarte2Unten->OnResize = [this](TObject*) {
        if (panelbuttonsKarte2) panelbuttonsKarte2->SetWidth(panelKarte2Unten->ClientWidth());
    };
    panelbuttonsKarte2 = Flach(this, panelKarte2Unten, u"panelbuttonsKarte2", alClient, 0);
    const Integer bb = Wert2ScreenX(110, eFontFaktorWidth);
    btnKarte2Hilfe = Knopf(this, panelbuttonsKarte2, u"btnKarte2Hilfe", Uebersetze(u"Hilfe"), alLeft, bb);
    // When no help can be opened, the operator gets a message instead of a click without effect.
    btnKarte2Hilfe->OnClick = [](TObject*) {
        if (!Application->HelpContext(kStatistikHilfe)) ZeigeModulFehlt(Uebersetze(u"Hilfe"));
    };
    btnPrefixEigEndeKv4 = Knopf(this, panelbuttonsKarte2, u"btnPrefixEigEndeKv4", Uebersetze(u"Beenden"), alRight, bb);
    btnPrefixEigEndeKv4->OnClick = [this](TObject* s) { MenueBeendenClick(s); };
    btnKarte2zurueck = Knopf(this, panelbuttonsKarte2, u"btnKarte2zurueck", Uebersetze(u"&Zurück"), alRight, bb);
    btnKarte2zurueck->OnClick = [this](TObject* s) { ShowTab(s, TabKarte1); };
    btnKarte2Druck = Knopf(this, panelbuttonsKarte2, u"btnKarte2Druck", Uebersetze(u"&Drucken"), alRight, bb);
    btnKarte2Druck->OnClick = [this](TObject* s) { btnKarte2DruckClick(s); };
    btnKarte2Export = Knopf(this, panelbuttonsKarte2, u"btnKarte2Export", Uebersetze(u"Bild &exportieren"), alRight,
                            Wert2ScreenX(150, eFontFaktorWidth));
    btnKarte2Export->OnClick = [this](TObject* s) { btnKarte2ExportClick(s); };
    btnKarte2Erweitert = Knopf(this, panelbuttonsKarte2, u"btnKarte2Erweitert", Uebersetze(u"erweitert"), alRight, bb);
    btnKarte2Erweitert->SetVisible(false);
    btnKarte2Erweitert->OnClick = [this](TObject*) {
        // The large map knows locators and DXCC entities; other kinds have no large map.
        if (StatIn(stLoc4, StatWas)) StatKartenRolle()().ZeigeKarteModal(1);
        else if (StatIn(stDXCC, StatWas)) StatKartenRolle()().ZeigeKarteModal(2);
    };
    btnKarteLocEu = Knopf(this, panelbuttonsKarte2, u"btnKarteLocEu", Uebersetze(u"Europa"), alRight, bb);
    btnKarteLocEu->SetVisible(false);
    // The Europe and the world button share one handler, which receives the pressed button as its
    // sender.
    btnKarteLocEu->OnClick = [this](TObject* s) { btnKarteLocEuClick(s); };
    btnKarteLocWelt = Knopf(this, panelbuttonsKarte2, u"btnKarteLocWelt", Uebersetze(u"Welt"), alRight, bb);
    btnKarteLocWelt->SetVisible(false);
    btnKarteLocWelt->OnClick = [this](TObject* s) { btnKarteLocEuClick(s); };

    panelkarte1untergrund = Flach(this, TabKarte1, u"panelkarte1untergrund", alClient, 0);
    panelkarte1untergrund->SetAlignWithMargins(true);
    panelkarte1untergrund->Margins().SetBounds(20, 20, 20, 20);
    ScrollBoxStatKarte = Neu<TScrollBox>(this, TabKarte2, u"ScrollBoxStatKarte");
    ScrollBoxStatKarte->SetBorderStyle(bsNone);
    ScrollBoxStatKarte->SetVisible(false);
    // In the new layout the map area fills the page around the scrolled flow. In the classic
    // layout it is not aligned, so its bounds have to be set by code.
    panelStatKarteUG = Flach(this, TabKarte2, u"panelStatKarteUG", neu ? alClient : alNone, 0);
    panelStatKarteUG->OnResize = [this](TObject* s) { PanelKarte2UGResize(s); };
    PanelKarteUS = Flach(this, TabKarte2, u"PanelKarteUS", alNone, 0);
    PanelKarteUS->SetVisible(false);
    ImageKarteUS = Neu<TImage>(this, PanelKarteUS, u"ImageKarteUS");
    ImageKarteUS->SetAlign(alClient);
    ImageKarteUS->SetStretch(true);
    ImageKarteUS->SetProportional(true);
    shapeKarteusbox = Neu<TShape>(this, TabKarte2, u"shapeKarteusbox");
    shapeKarteusbox->Brush().SetStyle(bsClear);
    shapeKarteusbox->SetVisible(false);
    imgdruck = Neu<TImage>(this, TabKarte2, u"imgdruck");
    imgdruck->SetVisible(false);
    KarteHintPanel = Flach(this, TabKarte2, u"KarteHintPanel", alNone, 0);
    // The panel sizes itself to the label inside it. KarteHintZeigen relies on this: it sets the
    // text first and then reads the panel's width and height to place the hint.
    KarteHintPanel->SetAutoSize(true);
    KarteHintPanel->SetVisible(false);
    KarteHintPanelRahmen = Neu<TShape>(this, KarteHintPanel, u"KarteHintPanelRahmen");
    KarteHintPanelRahmen->Brush().SetStyle(bsClear);
    KarteHintLabel = Neu<TLabel>(this, KarteHintPanel, u"KarteHintLabel");
    KarteHintLabel->SetAlign(alClient);
    KarteHintLabel->SetAlignWithMargins(true);
    KarteHintShape = Neu<TShape>(this, TabKarte2, u"KarteHintShape");
    KarteHintShape->SetVisible(false);
    // The parent is the form's panel, not the map tab, so an enlarged map can spread over the
    // whole window. KarteVergroessern works out the bounds in the coordinates of this same parent.
    panelKartevergroessert = Flach(this, pFormStatistik, u"panelKartevergroessert", alNone, 0);
    panelKartevergroessert->SetVisible(false);

    btnReportKarte->OnClick = [this](TObject* s) { btnReportKarteClick(s); };
    // The map timers: map 1 (statkartetimer), every visible map (statkartetimer2), the map in the
    // tag (statkartetimer3), the delayed layout; each waits while the window is inactive.
    statkartetimer->SetInterval(1000);
    statkartetimer->OnTimer = [this](TObject*) {
        if (!TimerLauf(statkartetimer)) return;
        // The stop set while the operator resized or switched ends with this redraw; after a close
        // request the map stays stopped.
        if (statKarte[1] && !closeverlangt) statKarte[1]->SetStopZeichnen(false);
        DoKarteStat(1);
    };
    statkartetimer2->OnTimer = [this](TObject*) {
        if (!TimerLauf(statkartetimer2)) return;
        // Maps are numbered from 1, the same numbers that index the cells, the zoom boxes and the
        // zoom timers; slot 0 of these arrays is not used here.
        for (Byte nr = 1; nr <= 6; ++nr)
            if (KarteDashboardSichtbar(nr)) DoKarteStat(nr);
    };
    statkartetimer3->OnTimer = [this](TObject*) {
        // The number of the map travels in the timer's tag, so whoever starts this timer sets the
        // tag before enabling it, as KarteInteraktivGeaendert does.
        if (TimerLauf(statkartetimer3)) DoKarteStat(Byte(statkartetimer3->Tag()));
    };
    TimerResizeKarteDashboard->OnTimer = [this](TObject*) {
        if (TimerLauf(TimerResizeKarteDashboard)) ResizeKarteDashboard();
    };
    // Makes one callback per map. The number is captured by value, so each map goes on reporting
    // its own number after the loop below has moved on.
    auto interaktiv = [this](Byte nr) { return [this, nr] { KarteInteraktivGeaendert(nr); }; };
    auto hintZeigen = [this](TWinControl* c, const String& t, Integer x1, Integer y1, Integer x2, Integer y2) {
        KarteHintZeigen(c, t, x1, y1, x2, y2);
    };
    auto hintAus = [this] { KarteHintAus(); };

    // The links of the content block.
    panelEinzelnLinks = Flach(this, paneleinzelnInhalt, u"panelEinzelnLinks", alBottom, 24);
    // The links stay the block's lowest row, below the explanatory texts.
    panelEinzelnLinks->SetTop(10000);
    Integer links = 10;
    // Places the links in a row: each starts where the one before ends, plus 20. With a first
    // label 100 wide, the lefts are 10 and 130. The caption has to be set before the width is
    // read, or the next link would be placed by the width of an empty label. The running position
    // is shared by reference, while the handler is copied because it is called long after this
    // function has ended.
    auto link = [&](TLabel*& l, const char16_t* name, const char16_t* text, void (TStatistiken::*klick)(TObject*)) {
        l = Neu<TLabel>(this, panelEinzelnLinks, name);
        l->SetCaption(Uebersetze(text));
        l->SetLeft(links);
        l->SetTop(4);
        l->SetCursor(crHandPoint);
        l->Font().SetStyle(fsUnderline);
        l->OnClick = [this, klick](TObject* s) { (this->*klick)(s); };
        links += l->Width() + 20;
    };
    link(lZeigeKarte, u"lZeigeKarte", u"hier Karte anzeigen", &TStatistiken::lZeigeKarteClick);
    link(lKarteverbergen, u"lKarteverbergen", u"Karte verbergen", &TStatistiken::lKarteverbergenClick);
    link(lZeigeStandardListe, u"lZeigeStandardListe", u"hier Standardliste anzeigen",
         &TStatistiken::lZeigeStandardListeClick);
    link(lListeverbergen, u"lListeverbergen", u"Liste verbergen", &TStatistiken::lListeverbergenClick);
    // The two hiding links start invisible, since there is nothing to hide yet. Their places in
    // the row were already counted, so the other links do not move when they appear.
    lKarteverbergen->SetVisible(false);
    lListeverbergen->SetVisible(false);

    // The return in this branch also skips SetzeNeuLayoutKnoepfe and leaves the scroll boxes, zoom
    // boxes and maps 2 to 6 uncreated. Code that serves both layouts therefore has to test these
    // pointers, as LoeseKartenUndDashboards does.
    if (!neu) {
        // The classic layout: one world map on the map area; no dashboards.
        statKarte[1] = StatKartenRolle()().ErzeugeKarte(this, panelStatKarteUG);
        statKarte[1]->SetInteraktiv(true, interaktiv(1));
        statKarte[1]->SetHintCallbacks(hintZeigen, hintAus);
        // The content block follows the tab's size.
        TabEinzeln->OnResize = [this](TObject* s) { PanelEinzelnResize(s); };
        return;
    }

    // The single-statistics tab: the content block and the three dashboards in a scrolled flow.
    scrollAllDashBoard = Rollkasten(this, TabEinzeln, u"scrollAllDashBoard");
    scrollAllDashBoard->SetColor(seite);
    scrollAllDashBoard->OnMouseWheel = [this](TObject* s, TShiftState sh, Integer d, TPoint p, bool& h) {
        DashBoardMouseWheel(s, sh, d, p, h);
    };
    flowAllDashBoard = Zelle(this, scrollAllDashBoard, u"flowAllDashBoard");
    // Aligned to the top, not to the whole area: the width follows the box, but the height can
    // grow beyond it, which is what gives the vertical bar something to scroll.
    flowAllDashBoard->SetAlign(alTop);
    paneleinzelnInhaltAll = Zelle(this, flowAllDashBoard, u"paneleinzelnInhaltAll");
    // The existing content block is moved into the flow, not rebuilt. The link panel created on it
    // above moves along, as do its handlers.
    paneleinzelnInhalt->SetParent(paneleinzelnInhaltAll);
    paneleinzelnInhalt->SetAlign(alClient);
    paneleinzelnInhalt->SetAlignWithMargins(true);
    paneleinzelnInhalt->Margins().SetBounds(20, 20, 20, 20);
    pAllDashBoardKarte = Zelle(this, flowAllDashBoard, u"pAllDashBoardKarte");
    pAllDashBoardListe = Zelle(this, flowAllDashBoard, u"pAllDashBoardListe");
    pAllDashBoardDiagramm = Zelle(this, flowAllDashBoard, u"pAllDashBoardDiagramm");
    for (TqkPaintPanel* p : {pAllDashBoardKarte, pAllDashBoardListe, pAllDashBoardDiagramm}) p->SetVisible(false);
    // The busy indicator of the chart dashboard: a sector ring, still and hidden until a chart is drawn.
    pAllDashBoardDiagrammIndicator = Neu<TActivityIndicator>(this, pAllDashBoardDiagramm, u"pAllDashBoardDiagrammIndicator");
    pAllDashBoardDiagrammIndicator->SetIndicatorType(aitSectorRing);
    pAllDashBoardDiagrammIndicator->SetFrameDelay(80);
    pAllDashBoardDiagrammIndicator->SetAnimate(false);
    pAllDashBoardDiagrammIndicator->SetVisible(false);
    // The night and contrast schemes set a colour of their own for the ring; under the other
    // schemes it keeps the control's default.
    switch (QkFarbschema()) {
    case eFarbschemaNachtKV5:
    case eFarbschemaNachtKV7: pAllDashBoardDiagrammIndicator->SetIndicatorColor(TColor(0x02ED8766)); break;
    case eFarbschemaKontrastKV5:
    case eFarbschemaKontrastKV7: pAllDashBoardDiagrammIndicator->SetIndicatorColor(TColor(0x02551500)); break;
    default: break;
    }
    pAllDashBoardKarte->OnResize = [this](TObject* s) { pAllDashBoardKarteResize(s); };
    pAllDashBoardDiagramm->OnResize = [this](TObject* s) { pAllDashBoardDiagrammResize(s); };
    // The time chart on its dashboard: the first run in the window's life draws it empty and the
    // chart with its values follows one interval later; later runs draw it with its values.
    TimerZeigeAllDashboardDiagramm->SetTag(0);
    TimerZeigeAllDashboardDiagramm->OnTimer = [this](TObject*) {
        if (!TimerLauf(TimerZeigeAllDashboardDiagramm) || !statcontrolDiagramm) return;
        const bool leer = TimerZeigeAllDashboardDiagramm->Tag() == 0;
        statcontrolDiagramm->GUI_Resize(statcontrolDiagramm->Diagrammtyp2Nr(eDiagrammTypZeitAlle), leer);
        if (leer) {
            TimerZeigeAllDashboardDiagramm->SetTag(1);
            TimerZeigeAllDashboardDiagramm->SetEnabled(true);
        }
    };
    // A resize redraws the chart with its values at once and leaves the tag of the other timer
    // untouched, so it does not count as the first, empty run.
    TimerResizeDiagramm->OnTimer = [this](TObject*) {
        if (TimerLauf(TimerResizeDiagramm) && statcontrolDiagramm)
            statcontrolDiagramm->GUI_Resize(statcontrolDiagramm->Diagrammtyp2Nr(eDiagrammTypZeitAlle), false);
    };
    // The six chart cells of the chart tab: in its flow, on the page colour, each picture inside
    // a small margin.
    for (Byte i = 1; i <= 6; ++i) {
        // A cell may be missing and is then skipped. Without the flow panel the cell stays on its
        // present parent but still gets its colours and margins.
        TqkPaintPanel* z = pDiagrammDashBoard[i];
        if (!z) continue;
        if (flowDiagrammDashBoard) z->SetParent(flowDiagrammDashBoard);
        z->SetParentColor(false);
        z->SetColor(seite);
        z->SetBevelOuter(bvNone);
        z->SetBevelInner(bvNone);
        // Only the pictures directly on the cell get the margin; other controls there keep their
        // placing. The margin lets the page colour show around the chart.
        for (Integer k = 0; k < z->ControlCount(); ++k)
            if (auto* bild = dynamic_cast<TImage*>(z->Controls(k))) {
                bild->SetAlignWithMargins(true);
                bild->Margins().SetBounds(Wert2ScreenX(5, eFontFaktorWidth), Wert2ScreenX(4, eFontFaktorHeight),
                                          Wert2ScreenX(5, eFontFaktorWidth), Wert2ScreenX(4, eFontFaktorHeight));
            }
    }
    TabEinzeln->OnResize = [this](TObject* s) { PanelEinzelnResize(s); };

    // The map tab: six map cells in a scrolled flow.
    scrollKarteDashBoard = Rollkasten(this, panelStatKarteUG, u"scrollKarteDashBoard");
    scrollKarteDashBoard->SetColor(seite);
    scrollKarteDashBoard->OnMouseWheel = [this](TObject* s, TShiftState sh, Integer d, TPoint p, bool& h) {
        DashBoardMouseWheel(s, sh, d, p, h);
    };
    flowKarteDashBoard = Neu<TqkPaintFlowPanel>(this, scrollKarteDashBoard, u"flowKarteDashBoard");
    flowKarteDashBoard->SetAlign(alTop);
    flowKarteDashBoard->SetBevelOuter(bvNone);
    flowKarteDashBoard->SetParentColor(true);
    flowKarteDashBoard->SetMuster(ePaintPSeiten);
    // Without the program facade the collection is null; the zoom images are still created, since
    // the enter and leave events that start the magnifier hang on them.
    TImageCollection* bilder = oProgrammFkt ? oProgrammFkt->imagecollectionrechts() : nullptr;
    const Integer zoom = Wert2ScreenX(20, eFontFaktorWidth);
    for (Byte i = 1; i <= 6; ++i) {
        const String n = IntToStr(i);
        TqkPaintPanel* z = Zelle(this, flowKarteDashBoard, u"pKarteDashBoard" + n);
        z->SetParentColor(false);
        z->SetColor(seite);
        z->SetAlignWithMargins(true);
        z->Margins().SetBounds(10, 10, 10, 10);
        z->SetVisible(false);
        pKarteDashBoard[i] = z;
        // KarteVerkleinern looks this panel up by exactly this name to put the map back, so the
        // name must be changed in both places or in neither.
        TqkPanel* innen = Flach(this, z, u"pKarteDashBoardInnen" + n, alClient, 0);
        innen->SetParentColor(true);
        statKarte[i] = StatKartenRolle()().ErzeugeKarte(this, innen);
        statKarte[i]->SetInteraktiv(true, interaktiv(i));
        statKarte[i]->SetHintCallbacks(hintZeigen, hintAus);
        // The zoom box lies on the cell beside the inner panel, not inside it. It thus stays in
        // place when the map's drawing panel moves to the overlay, and the timer can go on
        // comparing the mouse with it.
        TqkPanel* box = Flach(this, z, u"panelKarteZoom" + n, alNone, 0);
        box->SetBounds(0, 0, zoom, zoom);
        box->SetParentColor(false);
        box->SetTag(9);
        KarteZoomBox[i] = box;
        // Both images fill the same small box, and one of them is visible at a time. The helper is
        // used within this pass of the loop, so it may capture by reference; its click handler
        // outlives the pass and copies the number.
        auto bild = [&](const char16_t* name, const String& bildname, bool sichtbar) {
            auto* v = Neu<TVirtualImage>(this, box, name + n);
            v->SetImageCollection(bilder);
            v->SetImageWidth(30);
            v->SetImageHeight(30);
            v->SetImageName(bildname);
            v->SetAlign(alClient);
            v->SetCenter(true);
            v->SetProportional(true);
            v->SetTag(i);
            v->SetVisible(sichtbar);
            v->OnClick = [this, i](TObject*) { KarteZoomInOutTimer[i]->SetEnabled(true); };
            return v;
        };
        VirtImageKarteZoomOut[i] = bild(u"VirtImageKarteZoomOut", u"weitere\\zoom_out_grau", true);
        VirtImageKarteZoomIn[i] = bild(u"VirtImageKarteZoomIn", u"weitere\\zoom_in_grau", false);
        // ZoomOut is the image shown while the map is small, ZoomIn the one shown while it is
        // enlarged. Entering the first and leaving the second both just start the timer, which
        // then decides by the mouse position what to do.
        VirtImageKarteZoomOut[i]->OnMouseEnter = [this, i](TObject*) { KarteZoomInOutTimer[i]->SetEnabled(true); };
        VirtImageKarteZoomIn[i]->OnMouseLeave = [this, i](TObject*) { KarteZoomInOutTimer[i]->SetEnabled(true); };
        auto* t = new TTimer(this);
        t->TComponent::SetName(u"KarteZoomInOutTimer" + n);
        // Half a second of delay, so a mouse that merely crosses the box does not enlarge the map.
        // The timer starts disabled and is switched on by the images' events.
        t->SetInterval(500);
        t->SetEnabled(false);
        t->SetTag(i);
        t->OnTimer = [this, i](TObject*) { KarteZoomInOutTimerTimer(i); };
        KarteZoomInOutTimer[i] = t;
    }
    SetzeNeuLayoutKnoepfe();
}

// Takes the handlers off first and releases the maps last, because a resize, wheel turn or timer
// tick arriving in between would reach for a map that is gone. Each pointer is tested, since the
// classic layout creates just some of these controls. The maps' own callbacks into the window end
// with the maps.
void TStatistiken::LoeseKartenUndDashboards() {
    for (TControl* c : std::initializer_list<TControl*>{TabEinzeln, pAllDashBoardKarte, pAllDashBoardDiagramm,
                                                        panelStatKarteUG, panelKarte2Unten})
        if (c) c->OnResize = nullptr;
    for (TqkPaintScrollBox* s : {scrollAllDashBoard, scrollKarteDashBoard})
        if (s) s->OnMouseWheel = nullptr;
    for (TTimer* t : {statkartetimer, statkartetimer2, statkartetimer3, TimerResizeKarteDashboard,
                      TimerZeigeAllDashboardDiagramm, TimerResizeDiagramm})
        if (t) t->OnTimer = nullptr;
    // The zoom timers are stopped as well as detached. The images' enter and leave events go next,
    // since they would switch these timers on again.
    for (TTimer* t : KarteZoomInOutTimer)
        if (t) {
            t->SetEnabled(false);
            t->OnTimer = nullptr;
        }
    for (TVirtualImage* v : VirtImageKarteZoomOut)
        if (v) v->OnMouseEnter = nullptr;
    for (TVirtualImage* v : VirtImageKarteZoomIn)
        if (v) v->OnMouseLeave = nullptr;
    for (auto& k : statKarte) k.reset();
}

// Shows or hides the buttons by two switches: rechts removes the settings, help, print and export
// buttons, start keeps the back and close buttons. With rechts on and start off both groups vanish
// and so do the two bottom panels; with both on, panelEinzelnUnten stays for the close button's
// group. Missing controls are passed over.
void TStatistiken::SetzeNeuLayoutKnoepfe() {
    const bool rechts = KV7Fkt(eKV7FktRechts);
    const bool start = KV7Fkt(eKV7FktStartschalter);
    auto zeige = [](TControl* c, bool v) {
        if (c) c->SetVisible(v);
    };
    zeige(btnKarte2zurueck, start);
    for (TControl* c : std::initializer_list<TControl*>{btnUebersichtEinstellungen, btnStatAllHilfeKv4, btnKarte2Hilfe,
                                                        btnDXCCAwardKv4, btnReportDruckalleKv4, btnReportHTMLalleKv4,
                                                        btnKarte2Export, btnKarte2Druck, btnCFDDatei})
        zeige(c, !rechts);
    for (TControl* c : std::initializer_list<TControl*>{btnEinzelnEinstellungen, btnEinzelnHilfekv4}) zeige(c, !rechts);
    for (TControl* c : std::initializer_list<TControl*>{btnUebersichtEndeKv4, btnPrefixEigEndeKv4, btnPrefixEndekv4})
        zeige(c, start);
    if (!start && rechts) zeige(panelUebersichtUnten, false);
    zeige(panelEinzelnUnten, !rechts || start);
    for (TControl* c : std::initializer_list<TControl*>{btnLadenalle, btnspeichernalle, ltabsleft}) zeige(c, false);
    if (tabaufgaben) tabaufgaben->SetTabVisible(QkFarbschema() == eFarbschemaKV2);
    if (btnReportKarte) btnReportKarte->SetAlign(alBottom);
    if (ltabsErweitert_) ltabsErweitert_->SetCaption(Uebersetze(u"weitere Listen"));
    // With 1 millisecond the start timer fires practically as soon as messages are handled again.
    if (Starttimer) Starttimer->SetInterval(1);
    if (btnKarte2Erweitert) btnKarte2Erweitert->SetCaption(Uebersetze(u"Erweiterte Auswertungen auf der großen Orbelle-Karte"));
}

// --- magnifier

void TStatistiken::KarteZoomInOutTimerTimer(Byte Nr) {
    if (!aktiv || Nr < 1 || Nr > 6 || !KarteZoomBox[Nr]) return;
    try {
        TPoint maus;
        GetCursorPos(maus);
        TqkPanel* box = KarteZoomBox[Nr];
        const TPoint a = box->ClientToScreen(TPoint{0, 0});
        const TPoint b = box->ClientToScreen(TPoint{box->Width(), box->Height()});
        if (maus.X >= a.X && maus.X <= b.X && maus.Y >= a.Y && maus.Y <= b.Y) {
            KarteVergroessern(Nr);
        } else {
            // Stopped before the map is shrunk, so that an exception from shrinking does not come
            // back at each tick.
            KarteZoomInOutTimer[Nr]->SetEnabled(false);
            KarteVerkleinern(Nr);
        }
    } catch (const std::exception&) {
        // A map gone while the timer ran: the next tick or the next hover starts over.
        ProtokolliereAusnahme(u"TStatistiken.KarteZoomInOutTimerTimer");
    }
}

// Moves the map's own drawing panel to the overlay, so its settings go with it and no second map
// is needed. If the panel is already there the call ends at once, which matters because the timer
// calls this every half second while the mouse rests on the box.
void TStatistiken::KarteVergroessern(Byte Nr) {
    if (Nr < 1 || Nr > 6 || !statKarte[Nr] || !KarteZoomBox[Nr]) return;
    TWinControl* zeichen = statKarte[Nr]->OwnerPanel();
    if (!zeichen || zeichen->Parent() == panelKartevergroessert) return;
    const Integer y = KarteZoomBox[Nr]->ClientToParent(TPoint{1, 1}, pFormStatistik).Y;
    const Integer H = pFormStatistik->Height(), W = pFormStatistik->Width();
    const Integer r = Wert2ScreenX(20, eFontFaktorHeight);
    // The overlay takes the larger side, above or below the zoom box, and leaves the box itself
    // free. With H 800 and r 20, a box at y 300 gives top 320 and height 480, down to the lower
    // edge; at y 600 it gives top 20 and height 580, ending at the box. Covering the box would
    // hide the image whose leave event ends the magnifier.
    if (y <= H - y) panelKartevergroessert->SetBounds(0, y + r, 0, H - y - r);
    else panelKartevergroessert->SetBounds(0, r, 0, y - r);
    const Integer rl = Wert2ScreenX(20, eFontFaktorWidth);
    panelKartevergroessert->SetLeft(rl);
    panelKartevergroessert->SetWidth(W - 2 * rl);
    zeichen->SetParent(panelKartevergroessert);
    panelKartevergroessert->SetVisible(true);
    panelKartevergroessert->BringToFront();
    VirtImageKarteZoomOut[Nr]->SetVisible(false);
    VirtImageKarteZoomIn[Nr]->SetVisible(true);
    // Drawn last, once the panel has its new parent and the overlay its final bounds, so the map
    // is drawn for the enlarged size.
    DoKarteStat(Nr);
}

// The reverse of KarteVergroessern. It acts only if this map's panel is on the overlay, so a timer
// tick for a map that was not enlarged changes nothing and causes no redraw.
void TStatistiken::KarteVerkleinern(Byte Nr) {
    if (Nr < 1 || Nr > 6 || !statKarte[Nr]) return;
    TWinControl* zeichen = statKarte[Nr]->OwnerPanel();
    if (!zeichen || zeichen->Parent() != panelKartevergroessert) return;
    panelKartevergroessert->SetVisible(false);
    // The drawing panel sits on the inner panel of its cell.
    TWinControl* heim = pKarteDashBoard[Nr] ? dynamic_cast<TWinControl*>(pKarteDashBoard[Nr]->FindChildControl(
                                                  u"pKarteDashBoardInnen" + IntToStr(Nr)))
                                            : nullptr;
    // If the inner panel is not found, the map goes directly onto the cell. There it would be a
    // neighbour of the zoom box and could cover it, which is why the box is brought to the front
    // next.
    zeichen->SetParent(heim ? heim : pKarteDashBoard[Nr]);
    if (KarteZoomBox[Nr]) KarteZoomBox[Nr]->BringToFront();
    VirtImageKarteZoomOut[Nr]->SetVisible(true);
    VirtImageKarteZoomIn[Nr]->SetVisible(false);
    DoKarteStat(Nr);
}

// --- wheel, map hints, chart hints

void TStatistiken::DashBoardMouseWheel(TObject* Sender, TShiftState Shift, Integer WheelDelta, TPoint MousePos,
                                       bool& Handled) {
    TPoint maus;
    if (!GetCursorPos(maus)) maus = MousePos;
    TControl* unter = FindDragTarget(maus, true);
    if (aktiv && unter)
        for (const auto& k : statKarte)
            if (k && static_cast<TControl*>(k->KarteImage()) == unter) return;  // the map uses the wheel itself
    if (auto* s = dynamic_cast<TqkPaintScrollBox*>(Sender)) s->ScrollBoxMouseWheel(Sender, Shift, WheelDelta, MousePos, Handled);
}

// Called by a map after the operator changed its view; in the new layout it does nothing. In the
// classic layout it starts a timer instead of drawing directly. On the single-statistics tab that
// is the timer of map 1, on the map tab the one that reads the number from its tag, except for the
// stState statistic.
void TStatistiken::KarteInteraktivGeaendert(Byte Nr) {
    if (Neu7()) return;
    TTabSheet* s = Pages->ActivePage();
    if (s == TabEinzeln) {
        statkartetimer->SetEnabled(true);
    } else if (s == TabKarte2 && !StatIn(stState, StatWas)) {
        statkartetimer3->SetTag(Nr);
        statkartetimer3->SetEnabled(true);
    }
}

// The rectangle is given relative to c and turned into coordinates of c's parent: with c at 10, 20
// and a rectangle from 30, 40 to 50, 55 the red mark sits at 40, 60 and is 20 by 15. Hint and mark
// are moved to that parent on each call, so they also appear over an enlarged map.
void TStatistiken::KarteHintZeigen(TWinControl* c, const String& text, Integer x1, Integer y1, Integer x2, Integer y2) {
    if (!c || !c->Parent()) return;
    TWinControl* eltern = c->Parent();
    KarteHintLabel->Margins().SetBounds(Wert2ScreenX(14, eFontFaktorWidth), Wert2ScreenX(8, eFontFaktorHeight),
                                  Wert2ScreenX(14, eFontFaktorWidth), Wert2ScreenX(8, eFontFaktorHeight));
    KarteHintLabel->Font().SetSize(RemFontX(1.5, nullptr));
    LayoutObjekt().CheckStyleKontrast(KarteHintLabel->Font(), false);
    KarteHintLabel->Constraints().MaxWidth = Wert2ScreenX(250, eFontFaktorWidth);
    // Wrapping is off while the text is set, so the label first takes its natural width up to the
    // maximum, and wrapping then adds lines. Otherwise a long text could be squeezed into the
    // narrow width of the one before.
    KarteHintLabel->SetWordWrap(false);
    KarteHintLabel->SetCaption(text);
    KarteHintLabel->SetWordWrap(true);
    // The frame still has the size of the last hint and would count when the panel sizes itself to
    // its content. It is hidden until the new size is known and then fitted to it.
    KarteHintPanelRahmen->SetVisible(false);
    KarteHintPanel->SetParent(eltern);
    KarteHintPanel->SetVisible(true);
    KarteHintPanelRahmen->SetBounds(0, 0, KarteHintPanel->Width(), KarteHintPanel->Height());
    KarteHintPanelRahmen->SetVisible(true);
    KarteHintPanel->BringToFront();
    KarteHintShape->Brush().SetStyle(bsSolid);
    KarteHintShape->Brush().SetColor(clRed);
    KarteHintShape->Pen().SetStyle(psSolid);
    KarteHintShape->Pen().SetColor(clRed);
    KarteHintShape->SetParent(eltern);
    KarteHintShape->SetBounds(c->Left() + x1, c->Top() + y1, x2 - x1, y2 - y1);
    KarteHintShape->SetVisible(true);
    KarteHintShape->BringToFront();
    // The mark has to be placed before this, as the hint is set above it: a mark at top 60 and a
    // hint 30 high with a gap of 9 give top 21.
    KarteHintPanel->SetTop(KarteHintShape->Top() - KarteHintPanel->Height() - Wert2ScreenX(9, eFontFaktorHeight));
    Integer links = KarteHintShape->Left();
    // A hint that would run past the right edge is moved left. With a parent 300 wide, a hint of
    // 280 and a mark at 40, the sum 320 is too much, so the hint starts at 300 - 280 - 5 = 15.
    if (links + KarteHintPanel->Width() > eltern->Width())
        links = eltern->Width() - KarteHintPanel->Width() - Wert2ScreenX(5, eFontFaktorWidth);
    KarteHintPanel->SetLeft(links);
}

// Hides both parts and leaves them on their last parent; the next KarteHintZeigen sets parent,
// text and place anew. The tests allow a call before the controls are built.
void TStatistiken::KarteHintAus() {
    if (KarteHintPanel) KarteHintPanel->SetVisible(false);
    if (KarteHintShape) KarteHintShape->SetVisible(false);
}

// One handler for all six charts: the number is that of the cell on which the picture directly
// sits. A sender elsewhere leaves it at 0 and the move is ignored. X and Y are passed on
// unchanged, relative to the picture.
void TStatistiken::DiagrammImageMouseMove(TObject* Sender, TShiftState, Integer X, Integer Y) {
    if (!statcontrolDiagramm) return;
    auto* c = dynamic_cast<TControl*>(Sender);
    Byte nr = 0;
    for (Byte i = 1; i <= 6; ++i)
        if (c && pDiagrammDashBoard[i] && c->Parent() == pDiagrammDashBoard[i]) nr = i;
    if (nr > 0) statcontrolDiagramm->imgmousemove(nr, X, Y);
}
