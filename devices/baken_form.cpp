/*
 * Builds and runs the beacon window in two layouts: a base class holds the controls, timers and
 * map, and two derived classes supply the layout, the map markers and the marking of levels. Each
 * derived constructor calls FormCreate, which resets the tracker and then runs the derived
 * FormCreateLayout. DoOnFormShow starts the timers; from then on a new second fills the slot
 * table, queries the tracker through the controller and redraws the map. The controller's aktiv
 * gates this: while it is false, the timers do not keep running.
 */
#include "devices/baken_form.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "devices/baken.h"
#include "devices/baken_ctrl.h"
#include "devices/baken_rechts.h"
#include "devices/link/cat_ss.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/screen_service.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/sysutils.h"
#include "foundation/shell_open.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project_list.h"
#include "tables/ref/locator.h"
#include "ui/layout/layout_basis.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/control_bau.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/winskal.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Indexed by the heard level, so entry 0 stays empty and the loops over the levels start at 1.
const char16_t* const kStufe[5] = {u"", u" 100 W ", u" 10 W ", u" 1 W ", u" 0,1 W "};

// Pads to two digits, so that 7 becomes 07 and the clock text keeps its length.
String Zwei(Integer n) {
    char b[8];
    std::snprintf(b, sizeof b, "%02d", static_cast<int>(n));
    return Utf8ToString(b);
}

// "hh:mm:ss" of a time of day as the clock gives it.
String Uhrzeit(Integer t) {
    Byte h = 0, m = 0, s = 0;
    Dates().TimeDiff(t, 0, h, m, s);
    return Zwei(h) + u":" + Zwei(m) + u":" + Zwei(s);
}

// The owner o frees the label, the parent p shows it. The name counts later, when
// AnpassungNachZoom leaves out some labels by it.
TLabel* Beschrifte(TComponent* o, TWinControl* p, const String& name, const String& text) {
    auto* l = Neu<TLabel>(o, p, name);
    l->SetCaption(text);
    return l;
}

// Callers pass 1 when they enter a step and 2 when they leave it, so an early return between the
// two needs its own call with 2.
void BakenSpur(const String& s, Integer einaus) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

}  // namespace

// =============================================================================================
// Both layouts

TBakenFormBasis::TBakenFormBasis(TComponent* aowner, TBakenCtrl* ctrl, bool neu)
    : TqkForm(aowner, false), Ctrl(ctrl), neuesLayout(neu) {
    // Sets up controls and handlers only. Lists, sizes and the map follow in FormCreate, which the
    // derived constructors call, because a virtual call from this constructor would not reach
    // their FormCreateLayout.
    SetCaption(u"Baken verfolgen");
    SetHelpContext(kHilfeBaken);
    SetKeyPreview(true);
    Font().SetName(u"Arial");
    SetClientSize(1100, 700);

    pFormBaken = Neu<TqkPanel>(this, this, u"pFormBaken");
    pFormBaken->SetAlign(alClient);
    pFormBaken->SetBevelOuter(bvNone);

    panelbuttonskv4 = Neu<TqkPanel>(this, pFormBaken, u"panelbuttonskv4");
    panelbuttonskv4->SetAlign(alBottom);
    panelbuttonskv4->SetHeight(46);
    panelbuttonskv4->SetBevelOuter(bvNone);
    // Starts hidden. The newer layout moves the help button, the link and the cancel button into
    // panelSchalter_ on this strip.
    panelunten = Neu<TqkPanel>(this, pFormBaken, u"panelunten");
    panelunten->SetAlign(alBottom);
    panelunten->SetHeight(50);
    panelunten->SetBevelOuter(bvNone);
    panelunten->SetVisible(false);
    panelSchalter_ = Neu<TqkPanel>(this, panelunten, u"panelSchalter_");
    panelSchalter_->SetAlign(alClient);
    panelSchalter_->SetBevelOuter(bvNone);

    btnhilfekv4 = Neu<TqkBitBtn>(this, panelbuttonskv4, u"btnhilfekv4");
    btnhilfekv4->SetqkKind(bkHelp);
    btnhilfekv4->SetBounds(12, 8, 100, 30);
    btnhilfekv4->OnClick = [this](TObject*) { btnhilfekv4Click(); };
    Label12 = Beschrifte(this, panelbuttonskv4, u"Label12", u"NCDXF/IARU International Beacon Project  (IBP)");
    Label12->SetBounds(132, 16, 360, 18);
    Label12->Font().SetStyle(fsUnderline);
    Label12->Font().SetColor(clBlue);
    Label12->SetCursor(crHandPoint);
    Label12->OnClick = [this](TObject*) { Label12Click(); };
    btnabbruchkv4 = Neu<TqkBitBtn>(this, panelbuttonskv4, u"btnabbruchkv4");
    btnabbruchkv4->SetqkKind(bkCancel);
    btnabbruchkv4->SetCaption(u"Schließen");
    // 1100 is the client width set above; the right anchor then keeps the distance of 12 when the
    // width changes.
    btnabbruchkv4->SetBounds(1100 - 12 - 120, 8, 120, 30);
    btnabbruchkv4->SetAnchors(akRight | akTop);
    btnabbruchkv4->OnClick = [this](TObject*) { SetModalResult(mrCancel); };
    btnEndekv4 = Neu<TqkBitBtn>(this, panelunten, u"btnEndekv4");
    btnEndekv4->SetAlign(alRight);
    btnEndekv4->SetWidth(120);
    btnEndekv4->SetCaption(u"Schließen");
    btnEndekv4->OnClick = [this](TObject*) { btnEndekv4Click(); };

    // Left column: the settings and the slot table; right: the map.
    panelLinks = Neu<TqkPanel>(this, pFormBaken, u"panelLinks");
    panelLinks->SetAlign(alLeft);
    panelLinks->SetWidth(440);
    panelLinks->SetBevelOuter(bvNone);
    // The settings sit on a panel of their own inside a scroll box, so that a low window scrolls
    // them instead of cutting them off.
    sbLinks = Neu<TScrollBox>(this, panelLinks, u"sbLinks");
    sbLinks->SetAlign(alClient);
    sbLinks->SetBorderStyle(bsNone);
    pLinks = Neu<TqkPanel>(this, sbLinks, u"pLinks");
    pLinks->SetBounds(0, 0, 430, 665);
    pLinks->SetBevelOuter(bvNone);

    Label3 = Beschrifte(this, pLinks, u"Label3", u"Startfrequenz:");
    Label3->SetBounds(16, 14, 120, 18);
    cBaender = Neu<TComboBox>(this, pLinks, u"cBaender");
    cBaender->SetStyle(csDropDownList);
    cBaender->SetBounds(130, 10, 100, 24);
    cBaender->OnSelect = [this](TObject*) { cBaenderSelect(); };
    Label4 = Beschrifte(this, pLinks, u"Label4", u"Bake:");
    Label4->SetBounds(16, 46, 120, 18);
    cbaken = Neu<TComboBox>(this, pLinks, u"cbaken");
    cbaken->SetStyle(csDropDownList);
    // Room for the 18 beacons and the entry for all of them without scrolling.
    cbaken->SetDropDownCount(19);
    cbaken->SetBounds(130, 42, 260, 24);
    cbaken->OnSelect = [this](TObject*) { cbakenSelect(); };
    cweiter = Neu<TCheckBox>(this, pLinks, u"cweiter");
    cweiter->SetCaption(u"automatisch zum nächsten Band weiterschalten");
    cweiter->SetBounds(16, 76, 400, 20);
    btnstart = Neu<TqkBitBtn>(this, pLinks, u"btnstart");
    btnstart->SetCaption(u"Start");
    btnstart->SetBounds(16, 106, 110, 30);
    btnstart->OnClick = [this](TObject*) { Button1Click(); };
    btnstop = Neu<TqkBitBtn>(this, pLinks, u"btnstop");
    btnstop->SetCaption(u"Stop");
    btnstop->SetBounds(136, 106, 110, 30);
    btnstop->OnClick = [this](TObject*) { btnstopClick(); };
    lUTC = Beschrifte(this, pLinks, u"lUTC", String());
    lUTC->SetBounds(264, 112, 160, 20);
    lUTC->Font().SetStyle(fsBold);

    laktuellcall = Beschrifte(this, pLinks, u"laktuellcall", String());
    laktuellcall->SetBounds(16, 148, 400, 22);
    laktuellcall->Font().SetStyle(fsBold);
    laktuellWatt = Beschrifte(this, pLinks, u"laktuellWatt", String());
    laktuellWatt->SetBounds(16, 174, 400, 22);

    panelDaten = Neu<TqkPanel>(this, pLinks, u"panelDaten");
    panelDaten->SetBounds(8, 312, 416, 190);
    panelDaten->SetBevelOuter(bvNone);
    lTabelle = Beschrifte(this, panelDaten, u"lTabelle", u"Baken im aktuellen Zeitabschnitt");
    lTabelle->SetBounds(8, 0, 400, 17);
    lTabelle->Font().SetStyle(fsBold);
    grid = Neu<TStringGrid>(this, panelDaten, u"grid");
    grid->SetColCount(5);
    // One heading row and one row for each of the five bands.
    grid->SetRowCount(6);
    grid->SetFixedCols(0);
    grid->SetFixedRows(1);
    grid->SetScrollBars(ssNone);
    grid->SetOptions(goFixedVertLine | goFixedHorzLine | goVertLine | goHorzLine | goRowSelect);
    // For display only: Abfrage selects the row of the band now set, not the user.
    grid->SetEnabled(false);
    grid->SetDefaultRowHeight(25);
    grid->SetBounds(8, 20, 404, 6 * 26 + 4);

    lhoerbarkeit = Beschrifte(this, pLinks, u"lhoerbarkeit", u"Bake gehört bei:");
    lhoerbarkeit->SetBounds(16, 206, 300, 18);
    lhoerbarkeit->Font().SetStyle(fsBold);
    Panelhoerbarkeit = Neu<TqkPanel>(this, pLinks, u"Panelhoerbarkeit");
    Panelhoerbarkeit->SetBounds(8, 228, 416, 74);
    Panelhoerbarkeit->SetBevelOuter(bvNone);
    const char16_t* const shapeName[5] = {u"", u"shape100w", u"shape10w", u"shape1w", u"shape01w"};
    const char16_t* const btnName[5] = {u"", u"btn100W", u"btn10W", u"btn1W", u"btn01w"};
    for (Integer i = 1; i <= 4; ++i) {
        // The four columns start at 8, 110, 212 and 314; the last one ends at 410, inside the
        // panel's width of 416.
        const Integer x = 8 + (i - 1) * 102;
        shapePanels[i] = Neu<TqkPanel>(this, Panelhoerbarkeit, u"panelShape" + IntToStr(i));
        shapePanels[i]->SetBounds(x, 0, 96, 30);
        shapePanels[i]->SetBevelOuter(bvNone);
        shapes[i] = Neu<TShape>(this, shapePanels[i], shapeName[i]);
        shapes[i]->SetAlign(alClient);
        shapes[i]->Brush().SetColor(StufenFarbe(i));
        shapes[i]->Pen().SetColor(StufenFarbe(i));
        // The prefix lShape matters: AnpassungNachZoom leaves labels with it out of the
        // recolouring, because their text colour belongs to the level and not to the colour
        // scheme.
        auto* l = Beschrifte(this, shapePanels[i], u"lShape" + IntToStr(i), kStufe[i]);
        l->SetAlign(alClient);
        l->SetAlignment(taCenter);
        l->SetLayout(tlCenter);
        l->SetTransparent(true);
        l->Font().SetColor(MarkenTextFarbe(i));
        l->BringToFront();
        btnJa[i] = Neu<TqkBitBtn>(this, Panelhoerbarkeit, btnName[i]);
        btnJa[i]->SetCaption(u"Ja");
        btnJa[i]->SetTag(i);
        btnJa[i]->SetBounds(x, 38, 96, 30);
        // The level i is captured by value, so each button hands on its own number from 1 to 4.
        btnJa[i]->OnClick = [this, i](TObject*) { btnJaClick(i); };
    }

    // The map column with its legend.
    panelKarte = Neu<TqkPanel>(this, pFormBaken, u"panelKarte");
    panelKarte->SetAlign(alClient);
    panelKarte->SetBevelOuter(bvNone);
    panelkartekarte = Neu<TqkPanel>(this, panelKarte, u"panelkartekarte");
    panelkartekarte->SetAlign(alClient);
    panelkartekarte->SetBevelOuter(bvNone);
    panelkartekarte->OnResize = [this](TObject*) { panelkartekarteResize(); };
    panelLegende = Neu<TqkPanel>(this, panelkartekarte, u"panelLegende");
    // Four fields of 90 and a margin of 4 on either side.
    panelLegende->SetBounds(0, 0, 4 * 90 + 8, 26);
    panelLegende->SetBevelOuter(bvNone);
    for (Integer i = 1; i <= 4; ++i) {
        auto* s = Neu<TShape>(this, panelLegende, u"legende" + IntToStr(i));
        s->SetBounds(4 + (i - 1) * 90, 4, 86, 18);
        s->Brush().SetColor(StufenFarbe(i));
        s->Pen().SetColor(StufenFarbe(i));
        auto* l = Beschrifte(this, panelLegende, u"llegende" + IntToStr(i), kStufe[i]);
        l->SetBounds(4 + (i - 1) * 90, 4, 86, 18);
        l->SetAlignment(taCenter);
        l->SetTransparent(true);
        l->Font().SetColor(MarkenTextFarbe(i));
    }

    // The levels of one beacon.
    panelAnzeige = Neu<TqkPanel>(this, pFormBaken, u"panelAnzeige");
    panelAnzeige->SetBounds(560, 40, 300, 190);
    // Stays hidden until a marker on the map is clicked.
    panelAnzeige->SetVisible(false);
    panelanzeigeuebersicht = Neu<TqkPanel>(this, panelAnzeige, u"panelanzeigeuebersicht");
    panelanzeigeuebersicht->SetAlign(alTop);
    panelanzeigeuebersicht->SetHeight(26);
    panelanzeigeuebersicht->SetBevelOuter(bvNone);
    panelanzeigeuebersicht->SetColor(clSilver);
    qkBitBtn1 = Neu<TqkBitBtn>(this, panelanzeigeuebersicht, u"qkBitBtn1");
    qkBitBtn1->SetAlign(alRight);
    qkBitBtn1->SetWidth(26);
    qkBitBtn1->SetCaption(u"X");
    qkBitBtn1->OnClick = [this](TObject*) { qkBitBtn1Click(); };
    Memo1 = Neu<TMemo>(this, panelAnzeige, u"Memo1");
    Memo1->SetAlign(alClient);
    Memo1->SetReadOnly(true);

    // The three timers start switched off, since a tick before FormCreate would find neither data
    // nor map; DoOnFormShow switches them on. TimerBlinker gets its handler in the older layout
    // only.
    Timer = new TTimer(this);
    Timer->SetEnabled(false);
    Timer->SetInterval(500);
    Timer->OnTimer = [this](TObject*) { TimerTimer(); };
    TimerBlinker = new TTimer(this);
    TimerBlinker->SetEnabled(false);
    TimerBlinker->SetInterval(500);
    TimerResize = new TTimer(this);
    TimerResize->SetEnabled(false);
    TimerResize->SetInterval(100);
    TimerResize->OnTimer = [this](TObject*) { TimerResizeTimer(); };

    // Closing is always allowed; the query just serves as the place to stop the tracking before
    // the window goes.
    OnCloseQuery = [this](TObject*, bool& CanClose) {
        DoOnFormClose();
        CanClose = true;
    };
    OnShow = [this](TObject*) {
        DoOnFormShow();
        RescaleZweiterMonitor();
    };
}

TBakenFormBasis::~TBakenFormBasis() {
    // Timers first, so that no tick reaches a window that is half taken down. The map goes next,
    // while the panel it was made for still exists.
    if (Timer) Timer->SetEnabled(false);
    if (TimerBlinker) TimerBlinker->SetEnabled(false);
    if (TimerResize) TimerResize->SetEnabled(false);
    Karte_.reset();
}

// Turns design units into screen pixels with the width factor of the font; UH does the same with
// the height factor.
Integer TBakenFormBasis::U(Integer n) { return Wert2ScreenX(n, eFontFaktorWidth); }
Integer TBakenFormBasis::UH(Integer n) { return Wert2ScreenX(n, eFontFaktorHeight); }

// Shared by the level buttons, the legend and the markers, so that a colour means the same level
// everywhere: green for 100 W, yellow for 10 W, orange for 1 W, red for 0.1 W.
TColor TBakenFormBasis::StufenFarbe(Integer stufe) {
    switch (stufe) {
        case 1: return RGB(11, 208, 29);
        case 2: return RGB(248, 254, 31);
        case 3: return RGB(254, 154, 14);
        case 4: return RGB(255, 58, 50);
        default: return clWhite;
    }
}

// A beacon not heard yet has no level colour: the older layout shows it white, the newer one on
// the panel background of the colour scheme.
TColor TBakenFormBasis::MarkenFarbe(Integer stufe) const {
    if (stufe >= 1 && stufe <= 4) return StufenFarbe(stufe);
    return neuesLayout ? LayoutObjekt().ColorSwitch_gc(clWhite, u"Panel", u"Hintergrund") : clWhite;
}

// White text on orange and red, black on green and yellow. An unheard beacon in the newer layout
// has its text colour worked out from the background, because that depends on the colour scheme.
TColor TBakenFormBasis::MarkenTextFarbe(Integer stufe) const {
    if (stufe == 3 || stufe == 4) return clWhite;
    if (stufe == 0 && neuesLayout) return Grafik().GetColorSchwarzWeiss_gc(MarkenFarbe(0), 0);
    return clBlack;
}

void TBakenFormBasis::FormCreate() {
    SetScaled(Winskal().Skal10(this, false));
    // The first two columns are plain pixels. The other three follow the scale, so
    // AnpassungNachZoom has to set them again.
    grid->SetColWidths(0, 58);
    grid->SetColWidths(1, 66);
    grid->SetColWidths(2, U(90));
    grid->SetColWidths(3, U(64));
    grid->SetColWidths(4, U(115));
    const char16_t* const kopf[5] = {u"MHz", u"Bake", u"Land", u"Locator", u"QTH"};
    for (Integer c = 0; c < 5; ++c) grid->SetCells(c, 0, Uebersetze(kopf[c]));
    TBakenFkt& f = BakenFkt();
    // Each new window starts afresh: levels heard in an earlier window are cleared. The pickers
    // and the tracker's indexes are then set side by side to the first band and to all beacons,
    // since a change of ItemIndex by code does not reach the tracker by itself.
    f.Reinit();
    // The band column is filled once; the timer writes columns 1 to 4.
    for (Integer r = 1; r <= 5; ++r) grid->SetCells(0, r, (*f.tsBaender)[r - 1]);
    cBaender->Items().Assign(f.tsBaender.get());
    cBaender->SetItemIndex(0);
    f.SetBandindex(0);
    cbaken->Items().Assign(f.tsBaken.get());
    cbaken->SetItemIndex(0);
    f.SetBakenindex(0);
    grid->SetRow(1);
    // Runs the layout of the derived class, which also builds the map. PasseSpaltenAn comes after
    // it, because it measures the places that this step leaves behind.
    FormCreateLayout();
    PasseSpaltenAn();
    // True for the newer layout, which has moved the link to that panel; it goes right of the help
    // button in its present width.
    if (Label12->Parent() == panelSchalter_) Label12->SetLeft(btnhilfekv4->Left() + btnhilfekv4->Width() + U(20));
    // Set last: until then Neuzeichnen returns at once, so that fitting the map inside BaueKarte
    // draws nothing in a half-built window.
    forminitok = true;
}

void TBakenFormBasis::PasseSpaltenAn() {
    // The captions fill the room before their pickers, as high as the pickers.
    Label3->SetBounds(Label3->Left(), cBaender->Top(), cBaender->Left() - Label3->Left() - 4, cBaender->Height());
    Label4->SetBounds(Label4->Left(), cbaken->Top(), cbaken->Left() - Label4->Left() - 4, cbaken->Height());
    for (TLabel* l : {Label3, Label4}) l->SetLayout(tlCenter);
    // The table shows all its columns and rows; the column is as wide as the table needs.
    Integer breite = 4;
    // Each column brings one more pixel for its line; the 4 at the start is for the edge.
    for (Integer c = 0; c < grid->ColCount(); ++c) breite += grid->ColWidths(c) + 1;
    grid->SetWidth(breite);
    // Six rows of 25 give 6 * 26 + 4 = 160.
    grid->SetHeight(grid->RowCount() * (grid->DefaultRowHeight() + 1) + 4);
    // From here the sizes work outward from the table to its panel, the content panel and the left
    // column. Each rests on the one before, and they grow but do not shrink.
    panelDaten->SetWidth(std::max(panelDaten->Width(), grid->Left() + breite + 4));
    panelDaten->SetHeight(std::max(panelDaten->Height(), grid->Top() + grid->Height() + 4));
    const Integer rechts = std::max({panelDaten->Left() + panelDaten->Width(), cbaken->Left() + cbaken->Width(),
                                     Panelhoerbarkeit->Left() + Panelhoerbarkeit->Width()}) + U(8);
    if (pLinks->Width() < rechts) pLinks->SetWidth(rechts);
    if (panelLinks->Width() < rechts + U(10)) panelLinks->SetWidth(rechts + U(10));
}

void TBakenFormBasis::DoOnFormShow() {
    UnterdrueckeFlackern(false, true);
    // Has to be set before the timers run, because their handlers stop when it is false.
    // TimerResize then fires once and fits the map to the size the window has when shown.
    if (Ctrl) Ctrl->aktiv = true;
    Timer->SetEnabled(true);
    TimerBlinker->SetEnabled(true);
    TimerResize->SetEnabled(true);
}

void TBakenFormBasis::DoOnFormClose() {
    // Stopping comes first and puts the pickers back to all beacons. A resize tick still due
    // afterwards does nothing, because aktiv is false by then.
    btnstopClick();
    if (Ctrl) Ctrl->aktiv = false;
    Timer->SetEnabled(false);
    TimerBlinker->SetEnabled(false);
}

void TBakenFormBasis::TimerTimer() {
    // A hidden window's timer rests until the window shows again.
    if (!Ctrl || !Ctrl->aktiv) {
        Timer->SetEnabled(false);
        return;
    }
    BakenSpur(u"Baken TimerTimer in", 1);
    // Off while the tick works, so that a long tick, or one that handles messages, does not start
    // a second one inside itself.
    Timer->SetEnabled(false);
    TBakenFkt& f = BakenFkt();
    const Integer jetzt = f.Tageszeit();
    // The work is done once per second. The timer polls more often, every 100 ms after the first
    // pass, so that a new second shows with little delay.
    if (jetzt != alttime) {
        alttime = jetzt;
        const String zeit = Uebersetze(u"UTC") + u" " + Uhrzeit(Dates().CurrentTimeUTC());
        lUTC->SetCaption(neuesLayout ? u"(" + zeit + u")" : zeit);
        Integer minute = 0, sec = 0;
        f.Uhrzeit(minute, sec);
        // Fills the slot table for the display; the query below works it out again from its own
        // reading of the clock.
        f.BakenReihenfolge(minute, sec);
        for (Integer r = 1; r <= 5; ++r) {
            const String& call = f.CallAktuell[r];
            grid->SetCells(1, r, call);
            String land, loc, qth;
            // A call that is not in the table leaves the three texts empty, and the row then shows
            // blanks.
            for (Integer i = 1; i <= 18; ++i)
                if (f.arrBaken[i].Call == call) {
                    land = f.arrBaken[i].Land;
                    loc = f.arrBaken[i].Loc;
                    qth = f.arrBaken[i].QTH;
                }
            grid->SetCells(2, r, land);
            grid->SetCells(3, r, loc);
            grid->SetCells(4, r, qth);
        }
        // Comes before the query and after the cells are written, because the newer layout copies
        // them into its labels here.
        NachTick();
        Abfrage();
        zeichneKarte();
        Timer->SetInterval(100);
    }
    // Asked again, because the window may have been closed during the tick.
    if (Ctrl && Ctrl->aktiv) Timer->SetEnabled(true);
    BakenSpur(u"Baken TimerTimer out", 2);
}

void TBakenFormBasis::GridAuswahl(bool an) {
    if (an) grid->SetSelection(TGridRect{0, 0, 0, 0});
    else grid->SetSelection(TGridRect{-1, -1, -1, -1});
}

void TBakenFormBasis::Abfrage() {
    if (!Ctrl || !Ctrl->aktiv) return;
    BakenSpur(u"Baken Abfrage in", 1);
    bool hoerbar = false;
    String bandWatt, call;
    Integer bandindex = 0;
    Ctrl->Abfrage(doabfrage, cweiter->Checked(), hoerbar, bandWatt, call, bandindex);
    const bool alle = cbaken->ItemIndex() <= 0;
    // The level buttons show while all beacons are watched and one can be heard; with a single
    // beacon chosen they are hidden.
    lhoerbarkeit->SetVisible(alle && hoerbar);
    Panelhoerbarkeit->SetVisible(alle && hoerbar);
    SetzeBandAuswahl(bandindex);
    if (hoerbar) {
        GridAuswahl(true);
        grid->SetRow(bandindex + 1);
        Integer stufe = 0;
        // The level is read back from the display text. 0.1 W has to be tested before 1 W, because
        // it contains that text as well. In seconds 7 to 9 the line has no watt text, and the
        // level stays 0.
        if (bandWatt.find(u"100 W") != String::npos) stufe = 1;
        else if (bandWatt.find(u"10 W") != String::npos) stufe = 2;
        else if (bandWatt.find(u"0.1 W") != String::npos) stufe = 4;
        else if (bandWatt.find(u"1 W") != String::npos) stufe = 3;
        MarkiereStufe(stufe);
    } else {
        MarkiereStufe(0);
        GridAuswahl(false);
    }
    laktuellWatt->SetCaption(bandWatt);
    laktuellcall->SetCaption(call);
    // Painted at once instead of with the next paint message, since a power step lasts just one
    // second.
    laktuellWatt->Repaint();
    laktuellcall->Repaint();
    btnstart->SetVisible(true);
    BakenSpur(u"Baken Abfrage out", 2);
}

void TBakenFormBasis::Button1Click() {
    // StartCat also forgets the tuned band, so the next query sends the frequency even when the
    // band has not changed.
    BakenFkt().StartCat();
    doabfrage = true;
    NachStartStop();
}

void TBakenFormBasis::btnstopClick() {
    doabfrage = false;
    btnstart->SetVisible(true);
    cbaken->SetItemIndex(0);
    // Setting ItemIndex by code does not raise OnSelect, so the handler is called by hand to carry
    // the change to the tracker.
    cbakenSelect();
    NachStartStop();
}

// Notes the wish only; the next query tunes the transceiver.
void TBakenFormBasis::cBaenderSelect() { BakenFkt().SetBandindex(cBaender->ItemIndex()); }

void TBakenFormBasis::cbakenSelect() {
    TBakenFkt& f = BakenFkt();
    // An index of -1, no selection, counts as all beacons.
    f.SetBakenindex(std::max<Integer>(0, cbaken->ItemIndex()));
    cBaender->SetEnabled(true);
    if (cbaken->ItemIndex() <= 0) {
        cBaender->SetItemIndex(0);
        f.SetBandindex(0);
        // Band 0 makes the next query tune again, here to the first band.
        f.SetAktBand(0);
        cweiter->SetChecked(false);
    } else {
        // While one beacon is followed the tracker chooses the band, so the picker is emptied and
        // locked.
        cBaender->SetItemIndex(-1);
        cBaender->SetText(String());
        cBaender->SetEnabled(false);
        cweiter->SetChecked(true);
    }
    GridAuswahl(false);
}

void TBakenFormBasis::btnJaClick(Integer tag) {
    if (Ctrl) Ctrl->SetBakenWert(tag);
    // Redraws at once, so that the marker takes its new colour without waiting for the next
    // second.
    zeichneKarte();
}

// Shows the levels as they stand at the click; levels entered later appear with the next click on
// a marker.
void TBakenFormBasis::panelanzeigeuebersichtClick(const String& call) {
    panelAnzeige->SetVisible(true);
    panelAnzeige->BringToFront();
    panelanzeigeuebersicht->SetCaption(call);
    Memo1->Lines().Clear();
    Memo1->SetSelStart(0);
    if (Ctrl) Ctrl->GetBakeWerte(call, Memo1->Lines());
}

void TBakenFormBasis::qkBitBtn1Click() { panelAnzeige->SetVisible(false); }

// The hook goes first when one is set; otherwise the desktop opens the page.
void TBakenFormBasis::Label12Click() {
    // Only the project's fixed page.
    if (const auto& g = MessageDialogHooks().Go2Internet) g(kBakenProjektSeite);
    else kv::detail::OeffneMitDesktop(kBakenProjektSeite);
}

void TBakenFormBasis::btnhilfekv4Click() { Application->HelpContext(kHilfeBaken); }

void TBakenFormBasis::btnEndekv4Click() { ProgrammFkt().HauptwinPostMessage(WMHideall, 0, 0); }

// ---------------------------------------------------------------------------------------------
// The map

void TBakenFormBasis::BaueKarte() {
    // One map per window; a second call keeps the map that is there.
    if (Karte_) return;
    TBakenKarteArt art;
    art.panel = panelkartekarte;
    art.neuesLayout = neuesLayout;
    if (neuesLayout) {
        // The newer window names the main form as owner, or none when there is no program object;
        // the older dialog names itself.
        art.owner = oProgrammFkt ? oProgrammFkt->GetHauptSkalForm() : nullptr;
        art.rand = 0;
        art.seitenmuster = Setups().AktFarbschema() != eFarbschemaKV2;
    } else {
        art.owner = this;
        art.rand = 1;
    }
    Karte_ = BakenKarten().Erzeuge(art);
    // Getting no map is a case the window can live with: the map methods test Karte_ and return,
    // and the table works on without it.
    if (!Karte_) return;
    Karte_->SetStopZeichnen(false);
    ebenen = TBakenKartenEbenen{};
    ebenen.locator = true;
    Karte_->SetDarstellungsart(2, false);
    Karte_->initZeichnung(ebenen, 0, oProjecte ? oProjecte->getAktProject() : nullptr, false);
    Karte_->EnableMouseDown(false);
    RefitKarte();
}

void TBakenFormBasis::RefitKarte() {
    // A hidden panel is not fitted, so a caller has to show it first, as ZeigeSchmal does.
    if (!Karte_ || !panelkartekarte->Visible()) return;
    Karte_->EnableTimerResize(false);
    Karte_->SetZeigeLocators(String());
    Karte_->setKarteRect(0, 0, panelkartekarte->ClientWidth(), panelkartekarte->ClientHeight());
    Karte_->resetzoomfaktor();
    Karte_->SetZeigeLocators(String());
    Neuzeichnen(true);
}

void TBakenFormBasis::Neuzeichnen(bool zoomreset) {
    if (!Karte_ || !forminitok) return;
    if (zoomreset) {
        Karte_->SetNormalZeichenmodus();
        Karte_->setLocZoomOffset(0);
        Karte_->resetzoomfaktor();
    }
    zeichneKarte();
}

void TBakenFormBasis::panelkartekarteResize() {
    // The legend lies on the map without alignment, so its place at the lower edge is set by hand.
    panelLegende->SetTop(panelkartekarte->Height() - panelLegende->Height());
    // Off and on again restarts the 100 ms, so a run of resize events while the user drags the
    // edge ends in one fit.
    TimerResize->SetEnabled(false);
    TimerResize->SetEnabled(true);
}

void TBakenFormBasis::TimerResizeTimer() {
    // Works once per start; the next resize switches the timer on again.
    TimerResize->SetEnabled(false);
    if (!Ctrl || !Ctrl->aktiv || !Karte_) return;
    Karte_->setKarteRect(0, 0, panelkartekarte->ClientWidth(), panelkartekarte->ClientHeight());
    Karte_->resetzoomfaktor();
    zeichneKarte();
}

void TBakenFormBasis::zeichneKarte() {
    if (!Ctrl || !Ctrl->aktiv || !Karte_) return;
    BakenSpur(u"Baken zeichneKarte in", 1);
    TBakenFkt& f = BakenFkt();
    // The map is drawn first and the markers are then placed on it as controls of their own,
    // because their places follow from the map's present size and zoom.
    Karte_->initZeichnung(ebenen, 0, oProjecte ? oProjecte->getAktProject() : nullptr, false);
    Karte_->EnableTimerResize(false);
    if (neuesLayout) Karte_->SetFestlandFarbe(RGB(140, 195, 197));
    Karte_->zeichnealle();
    // Empty while all beacons are shown, otherwise the list entry, such as Peru  (OA4B).
    const String gewaehlt = cbaken->ItemIndex() > 0 ? cbaken->Items()[cbaken->ItemIndex()] : String();
    for (Integer i = 1; i <= 18; ++i) {
        // Markers are made with the first drawing and reused after that.
        if (!arrBakenUI[i].panel) ErstelleMarke(i);
        TBakenMarke& m = arrBakenUI[i];
        const TBake& b = f.arrBaken[i];
        double lon = 0, lat = 0;
        Locator().Loc2Grad(b.Loc, lon, lat);
        Integer x = 0, y = 0;
        // The locator was turned into degrees above; the map turns these into pixels of its panel.
        Karte_->longlat2xiyi(static_cast<float>(lon), static_cast<float>(lat), x, y);
        // 15 units to the left, and 7 upward below, put the middle of a marker of 30 by 15 units
        // about on the beacon.
        Integer links = x - U(15);
        // With its level square showing, the panel is wider on the left by its own height. The
        // shift keeps the call in its place on the map.
        if (neuesLayout && m.quadrat && m.quadrat->Visible()) links -= m.panel->Height();
        m.panel->SetLeft(links);
        m.panel->SetTop(y - UH(7));
        // The brackets are part of the search, so that a call cannot match a piece of a longer
        // one.
        m.panel->SetVisible(gewaehlt.empty() || gewaehlt.find(u"(" + b.Call + u")") != String::npos);
        Integer stufe = 0;
        // The highest number is the lowest power heard on any of the bands. Levels 0, 1, 3, 0 and
        // 0 give 3, so the marker turns orange.
        for (Integer n = 1; n <= 5; ++n) stufe = std::max(stufe, b.Watt[n]);
        FaerbeMarke(i, stufe);
        m.panel->BringToFront();
    }
    // Raised last, because each marker has just been raised above everything else on the map.
    panelLegende->BringToFront();
    BakenSpur(u"Baken zeichneKarte out", 2);
}

// =============================================================================================
// The older dialog

TBakenForm::TBakenForm(TComponent* aowner, TBakenCtrl* ctrl) : TBakenFormBasis(aowner, ctrl, false) {
    TComponent::SetName(u"BakenForm");
    SetBorderStyle(bsDialog);
    SetBorderIcons(biSystemMenu);
    SetPosition(poScreenCenter);
    // The blinking frame belongs to this layout; the newer one marks the beacon heard with a
    // coloured square instead.
    TimerBlinker->OnTimer = [this](TObject*) { TimerBlinkerTimer(); };
    InitForm();
    // By now the object is a TBakenForm, so FormCreate reaches the FormCreateLayout of this class.
    FormCreate();
}

void TBakenForm::FormCreateLayout() {
    kv::detail::DialogFormLayout(this);
    BaueKarte();
    panelbuttonskv4->SetVisible(true);
    panelunten->SetVisible(false);
    panelLegende->SetVisible(true);
}

void TBakenForm::DoOnFormShow() { TBakenFormBasis::DoOnFormShow(); }

void TBakenForm::DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) {
    TqkForm::DoFormAfterMonitorDpiChanged(Sender, OldDpi, NewDpi);
    // A new resolution changes the size of the panel, so the map is fitted and drawn again.
    RefitKarte();
}

void TBakenForm::SetzeBandAuswahl(Integer bandindex) { cBaender->SetItemIndex(bandindex); }

void TBakenForm::MarkiereStufe(Integer stufe) {
    for (Integer i = 1; i <= 4; ++i) {
        shapes[i]->Pen().SetStyle(i == stufe ? psSolid : psClear);
        shapes[i]->Pen().SetWidth(i == stufe ? 2 : 1);
        shapes[i]->Pen().SetColor(clBlack);
        // The default button follows the power step now being sent, so that Enter records the
        // beacon at that level.
        btnJa[i]->SetDefault(i == stufe);
    }
}

void TBakenForm::ErstelleMarke(Integer i) {
    TBakenMarke& m = arrBakenUI[i];
    m.panel = Neu<TqkPanel>(this, panelkartekarte, u"baken" + IntToStr(i));
    m.panel->SetBevelOuter(bvNone);
    // 30 units hold a five-letter call; a longer one widens its marker so that it shows whole.
    const Integer zeichen = std::max<Integer>(5, static_cast<Integer>(BakenFkt().arrBaken[i].Call.size()));
    // A call of six letters such as VK6RBP gets 36 units.
    m.panel->SetBounds(0, 0, U(6 * zeichen), UH(15));
    m.breite = m.panel->Width();
    m.rahmen = Neu<TShape>(this, m.panel);
    m.rahmen->SetAlign(alClient);
    m.rahmen->Pen().SetStyle(psClear);
    m.label = Neu<TLabel>(this, m.panel);
    m.label->SetAlign(alClient);
    m.label->SetCaption(BakenFkt().arrBaken[i].Call);
    m.label->SetAlignment(taCenter);
    m.label->SetLayout(tlCenter);
    m.label->SetTransparent(true);
    m.label->Font().SetColor(clBlack);
    // The size is meant for 96 pixels per inch and scaled to the window's resolution: at 120 the
    // factor is 1.25, rounded to a whole size.
    m.label->Font().SetSize(static_cast<Integer>(std::lround(RemFontX(0.8, nullptr) * PixelsPerInch() / 96.0)));
    m.label->SetCursor(crHandPoint);
    // The label fills the marker and lies above the frame, so a click anywhere on the marker
    // reaches it.
    m.label->BringToFront();
    TLabel* l = m.label;
    m.label->OnClick = [this, l](TObject*) { panelanzeigeuebersichtClick(l->Caption()); };
}

void TBakenForm::FaerbeMarke(Integer i, Integer stufe) {
    TBakenMarke& m = arrBakenUI[i];
    m.rahmen->Brush().SetColor(MarkenFarbe(stufe));
    m.label->Font().SetColor(MarkenTextFarbe(stufe));
}

void TBakenForm::TimerBlinkerTimer() {
    // Switched on again at the end while the window is active, so closing the window also ends the
    // blinking.
    TimerBlinker->SetEnabled(false);
    const String aktuell = laktuellcall->Caption();
    for (Integer i = 1; i <= 18; ++i) {
        TBakenMarke& m = arrBakenUI[i];
        if (!m.panel) continue;
        TPen& p = m.rahmen->Pen();
        // While the chosen beacon is not on the air the caption equals no call, and every frame is
        // cleared.
        if (m.label->Caption() == aktuell) {
            p.SetWidth(2);
            p.SetStyle(psSolid);
            // The pen's colour itself remembers the state of the blinking: red and white take
            // turns with each 500 ms tick.
            p.SetColor(p.Color() == clWhite ? clRed : clWhite);
        } else {
            p.SetWidth(1);
            p.SetColor(clWhite);
            p.SetStyle(psClear);
        }
        m.rahmen->Invalidate();
    }
    if (Ctrl && Ctrl->aktiv) TimerBlinker->SetEnabled(true);
}

// =============================================================================================
// The newer window

TBakenFormKV7::TBakenFormKV7(TComponent* aowner, TBakenCtrl* ctrl, bool aMitVorschaltBild)
    : TBakenFormBasis(aowner, ctrl, true), MitVorschaltBild(aMitVorschaltBild) {
    // The controls added here must exist before FormCreate at the end, whose layout step places
    // the matrix and sets up the title.
    TComponent::SetName(u"BakenFormKV7");
    panelTitel = Neu<TqkPanel>(this, pFormBaken, u"panelTitel");
    panelTitel->SetAlign(alTop);
    panelTitel->SetHeight(34);
    panelTitel->SetBevelOuter(bvNone);
    lTitel = Beschrifte(this, panelTitel, u"lTitel", u"Baken verfolgen");
    lTitel->SetBounds(16, 8, 400, 20);
    panelSchmal = Neu<TqkPanel>(this, pFormBaken, u"panelSchmal");
    panelSchmal->SetAlign(alTop);
    panelSchmal->SetHeight(30);
    panelSchmal->SetBevelOuter(bvNone);
    panelSchmal->SetVisible(false);
    // The two links show in a narrow window, where the settings and the map take turns.
    lSchmalEinstellungen = Beschrifte(this, panelSchmal, u"lSchmalEinstellungen", u"< Einstellungen");
    lSchmalEinstellungen->SetBounds(16, 6, 140, 20);
    lSchmalEinstellungen->Font().SetStyle(fsUnderline);
    lSchmalEinstellungen->SetCursor(crHandPoint);
    lSchmalEinstellungen->OnClick = [this](TObject*) { ZeigeSchmal(false); };
    lSchmalKarte = Beschrifte(this, panelSchmal, u"lSchmalKarte", u"< Karte");
    lSchmalKarte->SetBounds(170, 6, 100, 20);
    lSchmalKarte->Font().SetStyle(fsUnderline);
    lSchmalKarte->SetCursor(crHandPoint);
    lSchmalKarte->OnClick = [this](TObject*) { ZeigeSchmal(true); };
    // Takes over the map panel while the window is narrow.
    panelKarteSchmal = Neu<TqkPanel>(this, panelLinks, u"panelKarteSchmal");
    panelKarteSchmal->SetAlign(alTop);
    panelKarteSchmal->SetBevelOuter(bvNone);
    panelKarteSchmal->SetVisible(false);
    // These labels stand in for the grid, which this layout hides; row 0 holds the headings.
    for (Integer c = 0; c < 5; ++c)
        for (Integer r = 0; r < 6; ++r) {
            matrix[c][r] = Beschrifte(this, panelDaten, u"lMatrix" + IntToStr(c) + IntToStr(r), String());
            if (r == 0) matrix[c][r]->Font().SetStyle(fsBold);
        }
    pFormBaken->OnResize = [this](TObject*) { pFormBakenResize(); };
    sbLinks->OnResize = [this](TObject*) { sbLinksResize(); };
    panelLinks->OnResize = [this](TObject*) { panelLinksResize(); };
    sbLinks->OnMouseWheel = [](TObject* s, TShiftState sh, Integer d, TPoint p, bool& h) {
        LayoutObjekt().ScrollBoxMouseWheel(s, sh, d, p, h);
    };
    btnstart->SetHint(u"Frequenz am TRX einstellen");
    btnstart->SetShowHint(true);
    btnstop->SetHint(u"TRX-Einstellung anhalten");
    btnstop->SetShowHint(true);
    // Being shown on the main tab arrives as a message, and its handler does the work that OnShow
    // does for a window of its own.
    SetMessageHandler(FormShow_auf_Haupttab, [this](TMessage&) { FormShowAufHaupttab(); });
    InitForm();
    FormCreate();
}

// The controller for the right-hand column was given this window, so it goes before the window's
// own parts.
TBakenFormKV7::~TBakenFormKV7() { BakenControlRechtsCtrl.reset(); }

void TBakenFormKV7::FormCreateLayout() {
    if (MitVorschaltBild && oProgrammFkt)
        oProgrammFkt->SetVorschaltbild(u"Baken verfolgen", ePaintPSeiten, eThemaMusterIDBaken);
    // The hidden grid is still filled by the timer. It is the source of the matrix texts, and its
    // height is the measure for the left column.
    grid->SetVisible(false);
    for (TLabel* l : {laktuellcall, laktuellWatt}) l->Font().SetSize(Label3->Font().Size() + 2);
    panelLegende->SetVisible(false);
    BakenControlRechtsCtrl = std::make_unique<TBakenControlRechtsCtrl>(this);
    // GetBakeWerte pads the levels with spaces, which line up only in a font of fixed width.
    Memo1->Font().SetName(Setups().GetFontNameFixed());
    // The link, help and cancel buttons go to the switch panel of the lower strip.
    for (TControl* c : std::initializer_list<TControl*>{btnhilfekv4, Label12, btnabbruchkv4}) c->SetParent(panelSchalter_);
    // New places are needed, because the old ones were relative to the panel these controls have
    // just left.
    btnhilfekv4->SetBounds(12, 10, 100, 30);
    Label12->SetTop(18);
    btnabbruchkv4->SetVisible(false);
    panelbuttonskv4->SetVisible(false);
    // Locked until Freigaben has looked at the link and the own call.
    for (TWinControl* c : std::initializer_list<TWinControl*>{cbaken, cBaender, cweiter}) c->SetEnabled(false);
    PlatziereMatrix();
    BaueKarte();
    kv::detail::DialogFormLayout(this);
    // Without a layout object the title keeps its plain look.
    if (oLayout) {
        ToLayoutBasis& L = LayoutObjekt();
        if (L.Farbschema() == eFarbschemaKV2) {
            L.TitelLeisteNachZoomKV2(this, panelTitel, false);
        } else {
            // The small logo in the classic coloured schemes: the title has the height there that
            // the zoom step gives it again.
            L.ErstelleTitelGradientenKv5(this, panelTitel, false, true, !KV7Fkt(eKV7FktNurNeuLayout), false, false);
            // Kept so that a zoom can renew this label and the recolouring can leave it out.
            LastGradientLabel = L.LastGradientLabel;
        }
    }
    panelunten->SetVisible(false);
}

void TBakenFormKV7::PlatziereMatrix() {
    // The columns stand at their design places, further right where the column before needs the
    // room for its widest text (longer country names, a larger zoom).
    const Integer spalte[5] = {16, 77, 136, 222, 290};
    lTabelle->SetHeight(UH(17));
    Integer links = 0;
    for (Integer c = 0; c < 5; ++c) {
        Integer breite = 0;
        for (Integer r = 0; r < 6; ++r) {
            TLabel* l = matrix[c][r];
            TCanvas& cv = l->Canvas();
            // The label's font is set on the canvas before measuring, so that the width is that of
            // the text as it will be shown.
            cv.Font().Assign(l->Font());
            breite = std::max(breite, cv.TextWidth(l->Caption()));
        }
        // Widths grow but do not shrink here, so that the columns stay still while the beacons
        // change every ten seconds. AnpassungNachZoom starts them afresh.
        spaltenBreite_[c] = std::max(spaltenBreite_[c], breite + 2);
        // At scale 1 the third column begins at 136. A text of 90 pixels takes 92 there, and with
        // the gap of 6 the fourth column moves from 222 to 234.
        links = std::max(links, U(spalte[c]));
        for (Integer r = 0; r < 6; ++r)
            matrix[c][r]->SetBounds(links, UH(17) + UH(15) + r * UH(25), spaltenBreite_[c], UH(20));
        links += spaltenBreite_[c] + U(6);
    }
    // Only a table that has outgrown its panel widens the left column as well.
    if (panelDaten->Width() < links + U(4)) {
        panelDaten->SetWidth(links + U(4));
        PasseSpaltenAn();
    }
}

void TBakenFormKV7::NachTick() {
    for (Integer c = 0; c < 5; ++c)
        for (Integer r = 0; r < 6; ++r) matrix[c][r]->SetCaption(grid->Cells(c, r));
    // Comes after the captions, because the column widths are measured from them.
    PlatziereMatrix();
}

void TBakenFormKV7::DoOnFormShow() {
    TBakenFormBasis::DoOnFormShow();
    // The link may have been opened or closed while the window was hidden, so the locks are worked
    // out with each showing.
    Freigaben();
}

void TBakenFormKV7::Freigaben() {
    const bool offen = oCatSS && oCatSS->isOpen();
    // Start and stop go by the state of the link and not by whether the tracker is tuning.
    btnstart->SetEnabled(!offen);
    btnstop->SetEnabled(offen);
    bool frei = offen;
    if (!frei) {
        // Without an open link the pickers are free when the own call is in the configured list,
        // whatever its case or the spaces around it. An empty own call matches nothing.
        const String eig = Setups().GetGlobCall(false, false, nullptr);
        TStringList l;
        l.SetCommaText(BakenFkt().RufzeichenOhneCat());
        for (Integer i = 0; i < l.Count() && !frei; ++i) frei = !eig.empty() && SameText(Trim(l[i]), eig);
    }
    for (TWinControl* c : std::initializer_list<TWinControl*>{cbaken, cBaender, cweiter}) c->SetEnabled(frei);
    // While one beacon is followed the band picker stays locked, even with an open link.
    if (frei && cbaken->ItemIndex() > 0) cBaender->SetEnabled(false);
}

// Looks for the surrounding form: first the owner, then the owner of the control that carries the
// panel, and last this window itself, so the result is not null.
TqkForm* TBakenFormKV7::GetSkalForm() {
    if (auto* f = dynamic_cast<TqkForm*>(Owner())) return f;
    if (pFormBaken && pFormBaken->Parent())
        if (auto* f = dynamic_cast<TqkForm*>(pFormBaken->Parent()->Owner())) return f;
    return this;
}

void TBakenFormKV7::AktualisiereRechts() {
    if (!KV7Fkt(eKV7FktRechts)) return;
    BakenSpur(u"TBakenFormKV7.AktualisiereRechts in", 1);
    if (TqkForm* s = GetSkalForm()) s->AktualisiereRechtsCtrl();
    BakenSpur(u"TBakenFormKV7.AktualisiereRechts out", 2);
}

void TBakenFormKV7::DoFormInitRechtsCtrl() {
    // Needs an active window, so FormShowAufHaupttab calls DoOnShow before it asks for the
    // right-hand column.
    if (!KV7Fkt(eKV7FktRechts) || !Ctrl || !Ctrl->aktiv || !BakenControlRechtsCtrl) return;
    BakenSpur(u"TBakenFormKV7.DoFormInitRechtsCtrl in", 1);
    BakenControlRechtsCtrl->init(GetSkalForm());
    BakenControlRechtsCtrl->EinstellungenRechts();
    BakenSpur(u"TBakenFormKV7.DoFormInitRechtsCtrl out", 2);
}

void TBakenFormKV7::DoFormSpeichereRechtsCtrl(bool onclose_oder_neuaufbau) {
    // Unlike the init step this does not ask for aktiv, so the settings can still be saved after
    // Entferne has cleared it.
    if (!KV7Fkt(eKV7FktRechts) || !BakenControlRechtsCtrl) return;
    BakenSpur(u"TBakenFormKV7.DoFormSpeichereRechtsCtrl in", 1);
    BakenControlRechtsCtrl->SpeichereRechts(onclose_oder_neuaufbau);
    BakenSpur(u"TBakenFormKV7.DoFormSpeichereRechtsCtrl out", 2);
}

void TBakenFormKV7::FormShowAufHaupttab() {
    BakenSpur(u"TBakenFormKV7.FormShow_auf_Haupttab in", 1);
    if (oProgrammFkt)
        if (TCustomForm* h = oProgrammFkt->GetHauptSkalForm()) h->Repaint();
    // Sets aktiv and, through the window, starts the timers.
    if (Ctrl) Ctrl->DoOnShow();
    // Asks for the right-hand column just when the window stands inside another form.
    if (GetSkalForm() != this) AktualisiereRechts();
    BakenSpur(u"TBakenFormKV7.FormShow_auf_Haupttab out", 2);
}

void TBakenFormKV7::DoFormAfterMonitorDpiChanged(TObject* Sender, Integer OldDpi, Integer NewDpi) {
    TqkForm::DoFormAfterMonitorDpiChanged(Sender, OldDpi, NewDpi);
    AnpassungNachZoom(false);
}

void TBakenFormKV7::AnpassungNachZoom(bool erzwingen) {
    if (!KV7Fkt(eKV7FktZoom)) return;
    BakenSpur(u"TBakenFormKV7.AnpassungNachZoom in", 1);
    // A window that is not active notes the request in the flag and returns; erzwingen does the
    // work regardless.
    if ((!Ctrl || !Ctrl->aktiv) && !erzwingen) {
        Form_anpassungnachzoomvorgemerkt = true;
        BakenSpur(u"TBakenFormKV7.AnpassungNachZoom out", 2);
        return;
    }
    TqkForm::AnpassungNachZoom(erzwingen);
    Form_anpassungnachzoomvorgemerkt = false;
    ToLayoutBasis& L = LayoutObjekt();
    // The fonts change first, because the text widths measured further down depend on them.
    L.AnpassungFontsizeNachZoom(this, pFormBaken, nullptr, false);
    // The title: the oldest scheme's own bar, the gradient title of the other schemes.
    if (L.Farbschema() == eFarbschemaKV2) L.TitelLeisteNachZoomKV2(this, panelTitel, false);
    else if (LastGradientLabel) L.ChangeTitelGradientLabel(this, LastGradientLabel, lTitel->Caption());
    // The same design widths as in FormCreate, worked out for the new scale.
    grid->SetColWidths(2, U(90));
    grid->SetColWidths(3, U(64));
    grid->SetColWidths(4, U(115));
    // Forgetting the old widths lets the columns become narrower again after a smaller zoom.
    spaltenBreite_ = {};
    PlatziereMatrix();
    PasseSpaltenAn();
    for (Integer i = 1; i <= 4; ++i) shapes[i]->SetHeight(shapePanels[i]->Height());
    panelDaten->SetHeight(UH(400));
    pLinks->SetHeight(std::max(pLinks->Height(), UH(665)));
    // One text colour that suits the background. The loop below leaves out the map markers, the
    // legend, the link, the title and the level labels, which have colours of their own.
    const TColor text = Grafik().GetColorSchwarzWeiss_gc(pFormBaken->Color(), 0);
    for (Integer i = 0; i < ComponentCount(); ++i)
        if (auto* l = dynamic_cast<TLabel*>(Components(i)); l && l->Parent() && l->Parent()->Parent() != panelkartekarte &&
                                                            l->Parent() != panelLegende && l != Label12 &&
                                                            l->Parent() != panelTitel && l != LastGradientLabel)
            if (!l->Name().empty() && l->Name().rfind(u"lShape", 0) != 0) l->Font().SetColor(text);
    // One pixel more raises the resize handler, so that the narrow or wide arrangement is placed
    // anew.
    pFormBaken->SetWidth(pFormBaken->Width() + 1);
    BakenSpur(u"TBakenFormKV7.AnpassungNachZoom out", 2);
}

void TBakenFormKV7::SetzeBandAuswahl(Integer bandindex) {
    // Runs with each query, so it leaves an open list alone; otherwise the choice would jump back
    // while the user is still picking.
    if (cBaender->ItemIndex() != bandindex && !cBaender->DroppedDown()) cBaender->SetItemIndex(bandindex);
}

void TBakenFormKV7::MarkiereStufe(Integer stufe) {
    const bool nacht = Setups().AktFarbschema() == eFarbschemaNachtKV7;
    for (Integer i = 1; i <= 4; ++i) {
        shapes[i]->Pen().SetStyle(psSolid);
        shapes[i]->Pen().SetWidth(2);
        // The frame is 2 wide for each level, in black or in the level's own colour, so the boxes
        // keep their look while the step changes.
        shapes[i]->Pen().SetColor(i == stufe ? clBlack : StufenFarbe(i));
        btnJa[i]->SetDefault(i == stufe);
        if (nacht) {
            btnJa[i]->Font().SetStyle(i == stufe ? TFontStyles{fsBold} : TFontStyles{});
            if (i == stufe) btnJa[i]->Font().SetColor(clBlack);
        }
    }
    // The beacon heard gets the step's colour square on the map.
    const TColor c = stufe >= 1 && stufe <= 4 ? StufenFarbe(stufe) : clWhite;
    const String aktuell = laktuellcall->Caption();
    bool gesperrt = false;
    for (Integer i = 1; i <= 18; ++i) {
        TBakenMarke& m = arrBakenUI[i];
        if (!m.panel) continue;
        // Level 0, between the power steps and while waiting, picks no marker, so a square still
        // showing is taken away.
        const bool diese = m.label->Caption() == BakenFkt().aktCall && stufe > 0;
        (void)aktuell;
        if (diese || m.quadrat->Visible()) {
            // The lock waits for the first marker that needs work, so that a tick without any does
            // not lock the panel. One unlock follows after the loop.
            if (!gesperrt) gesperrt = ScreenSS().Lockwindow(panelkartekarte, u"Baken");
            ZeigeQuadrat(m, diese, c);
        }
    }
    if (gesperrt) ScreenSS().Unlockwindow(panelkartekarte, u"Baken");
}

void TBakenFormKV7::ZeigeQuadrat(TBakenMarke& m, bool an, TColor c) {
    if (an) {
        m.quadrat->Brush().SetColor(c);
        m.quadrat->Pen().SetColor(c);
        // With the square already there the new colour is enough; going on would widen the panel a
        // second time.
        if (m.quadrat->Visible()) return;
        // A panel at 100 with width 48 and height 18 moves to 82 and becomes 66 wide. The label
        // starts 18 further in, so the call stays at 100.
        m.panel->SetBounds(m.panel->Left() - m.panel->Height(), m.panel->Top(), m.breite + m.panel->Height(),
                           m.panel->Height());
        m.rahmen->SetWidth(m.panel->Width());
        m.label->SetLeft(m.panel->Height());
        m.label->SetWidth(m.breite);
        m.quadrat->SetVisible(true);
        m.quadrat->BringToFront();
        m.rahmen->Pen().SetColor(clBlack);
    } else {
        // Guards the way back too: without a square the panel has not been widened and must not
        // move.
        if (!m.quadrat->Visible()) return;
        m.quadrat->SetVisible(false);
        m.panel->SetBounds(m.panel->Left() + m.panel->Height(), m.panel->Top(), m.breite, m.panel->Height());
        m.rahmen->SetWidth(m.breite);
        m.label->SetLeft(0);
        m.label->SetWidth(m.breite);
        // The frame takes the fill colour and so can no longer be seen.
        m.rahmen->Pen().SetColor(m.rahmen->Brush().Color());
    }
}

void TBakenFormKV7::ErstelleMarke(Integer i) {
    TBakenMarke& m = arrBakenUI[i];
    m.panel = Neu<TqkPanel>(this, panelkartekarte, u"baken" + IntToStr(i));
    m.panel->SetBevelOuter(bvNone);
    m.panel->SetBevelInner(bvNone);
    m.panel->SetParentFont(true);
    m.panel->SetBounds(0, 0, U(48), UH(18));
    // The width without the square, to which ZeigeQuadrat returns.
    m.breite = m.panel->Width();
    // A taller map gets a thicker frame.
    const Integer rand = panelkartekarte->Height() > Screen2WertX(800, eFontFaktorWidth) ? 3 : 2;
    const TColor hg = MarkenFarbe(0);
    m.rahmen = Neu<TShape>(this, m.panel);
    m.rahmen->SetBounds(0, 0, m.breite, m.panel->Height());
    m.rahmen->Pen().SetStyle(psSolid);
    m.rahmen->Pen().SetWidth(rand);
    m.rahmen->Brush().SetColor(hg);
    // In the night scheme the frame is black from the start; elsewhere it has the fill colour and
    // does not show.
    m.rahmen->Pen().SetColor(Setups().AktFarbschema() == eFarbschemaNachtKV7 ? clBlack : hg);
    m.quadrat = Neu<TShape>(this, m.panel);
    m.quadrat->Pen().SetStyle(psClear);
    // Fits inside the frame: a height of 18 and a frame of 2 give 14 by 15.
    m.quadrat->SetBounds(rand, rand, m.panel->Height() - 2 * rand, m.panel->Height() - 2 * rand + 1);
    m.quadrat->SetVisible(false);
    m.label = Neu<TLabel>(this, m.panel);
    // The label keeps the marker's size instead of shrinking to its text, so that the whole marker
    // takes the click.
    m.label->SetAutoSize(false);
    m.label->SetBounds(0, 0, m.breite, m.panel->Height());
    m.label->SetCaption(BakenFkt().arrBaken[i].Call);
    m.label->SetAlignment(taCenter);
    m.label->SetLayout(tlCenter);
    m.label->SetTransparent(true);
    m.label->Font().SetSize(RemFontX(1, nullptr));
    m.label->Font().SetColor(clBlack);
    m.label->SetCursor(crHandPoint);
    m.label->BringToFront();
    TLabel* l = m.label;
    m.label->OnClick = [this, l](TObject*) { panelanzeigeuebersichtClick(l->Caption()); };
}

void TBakenFormKV7::FaerbeMarke(Integer i, Integer stufe) {
    TBakenMarke& m = arrBakenUI[i];
    const TColor fuell = MarkenFarbe(stufe);
    m.rahmen->Brush().SetColor(fuell);
    // While the square shows, the frame stays black as ZeigeQuadrat set it; in the night scheme it
    // is left alone altogether.
    if (!m.quadrat->Visible() && Setups().AktFarbschema() != eFarbschemaNachtKV7) m.rahmen->Pen().SetColor(fuell);
    m.label->Font().SetColor(MarkenTextFarbe(stufe));
}

void TBakenFormKV7::pFormBakenResize() {
    // With a left column of 440 the limit is 880: below that the map would be narrower than the
    // settings, and the two take turns instead.
    const bool schmal = pFormBaken->Width() < 2 * panelLinks->Width();
    // The rebuilding is done at the change between narrow and wide, so that the map panel does not
    // change its parent with each resize event.
    if (schmal != schmal_) {
        schmal_ = schmal;
        if (schmal) {
            panelKarte->SetVisible(false);
            // The same panel moves to another parent, so the map made for it is kept.
            panelkartekarte->SetParent(panelKarteSchmal);
            panelSchmal->SetVisible(true);
            // An aligned column could not be centred, which the code below does.
            panelLinks->SetAlign(alNone);
            ZeigeSchmal(false);
        } else {
            panelSchmal->SetVisible(false);
            panelKarteSchmal->SetVisible(false);
            sbLinks->SetVisible(true);
            // The way back: the map panel returns to its own column, and both columns show side by
            // side again.
            panelkartekarte->SetParent(panelKarte);
            panelLinks->SetAlign(alLeft);
            panelKarte->SetVisible(true);
            panelkartekarte->SetVisible(true);
        }
    }
    if (schmal_) {
        const Integer top = panelSchmal->Top() + panelSchmal->Height();
        const Integer unten = panelunten->Visible() ? panelunten->Height() : 0;
        // Centres the column between the links and the lower strip; the maxima keep the place and
        // the height from becoming negative.
        panelLinks->SetBounds(std::max<Integer>(0, (pFormBaken->ClientWidth() - panelLinks->Width()) / 2), top,
                              panelLinks->Width(), std::max<Integer>(0, pFormBaken->ClientHeight() - top - unten));
        lSchmalEinstellungen->SetLeft(panelLinks->Left() + U(8));
        lSchmalKarte->SetLeft(lSchmalEinstellungen->Left() + lSchmalEinstellungen->Width() + U(20));
        // The map is square in the narrow arrangement, so its height follows the column's width.
        if (panelKarteSchmal->Visible()) panelKarteSchmal->SetHeight(panelLinks->Width());
    }
}

void TBakenFormKV7::ZeigeSchmal(bool karte) {
    if (karte) {
        sbLinks->SetVisible(false);
        panelKarteSchmal->SetHeight(panelLinks->Width());
        panelKarteSchmal->SetVisible(true);
        panelkartekarte->SetVisible(true);
        // Comes last, because RefitKarte does nothing while the map panel is hidden.
        RefitKarte();
    } else {
        panelKarteSchmal->SetVisible(false);
        sbLinks->SetVisible(true);
    }
}

void TBakenFormKV7::sbLinksResize() {
    // The lower edge of the slot table within the content, at design size 312 + 20 + 160 = 492.
    const Integer tabelle = panelDaten->Top() + grid->Top() + grid->Height();
    pLinks->SetWidth(sbLinks->ClientWidth());
    // The content fills the visible height, but it stays high enough for the table to be reached
    // by scrolling.
    pLinks->SetHeight(std::max(sbLinks->ClientHeight(), tabelle + UH(10)));
}

void TBakenFormKV7::panelLinksResize() {
    const Integer tabelle = panelDaten->Top() + grid->Top() + grid->Height();
    // Half of the free height goes above the content, but at least 20 units. At scale 1, with a
    // height of 700 and no bottom margin, this is (700 - 492 - 40) / 2 = 84.
    const Integer rand = std::max(UH(20), (panelLinks->Height() - sbLinks->Margins().Bottom() - tabelle - UH(40)) / 2);
    // Margins count in the placing of an aligned control only when this is set.
    sbLinks->SetAlignWithMargins(true);
    sbLinks->Margins().SetTop(rand);
}
