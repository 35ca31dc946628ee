/*
 * Draws a splitter bar to suit the colour scheme and adds two grips in the neighbouring panels by
 * which the bar can be dragged. MitMuster turns on hover tracking: entering or leaving starts a
 * timer, HoverCheck sets Aktiv from the pointer's position, and Paint chooses between the quiet
 * pattern and the bevelled look by it. ErstelleAnfasser finds the panels and builds the grips,
 * PositioniereAnfasser places them, and ZeigeAnfasser shows them and connects their mouse events.
 * A grip passes its mouse events on to the bar as positions on the bar itself, so the bar's usual
 * drag does the work.
 */
#include "ui/widgets/qk_splitter.h"

#include "core/settings/setups.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paint.h"

namespace {

// Without oGrafik the result is 0, so Farben treats the parent as not white.
TColor SW(TColor c) { return oGrafik ? oGrafik->GetColorSchwarzWeiss_gc(c, 0) : 0; }

const TGraphic* Griffbild(const char16_t* name) {
    if (!oBildressourcenFkt) return nullptr;
    TFormBildressourcen* f = oBildressourcenFkt->Allg();
    return f ? f->Grafik(name) : nullptr;
}

}  // namespace

TqkSplitter::TqkSplitter(TComponent* AOwner) : TSplitter(AOwner) {}

void TqkSplitter::Notification(TComponent* component, TOperation operation) {
    TSplitter::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == p1) p1 = nullptr;
    if (component == p2) p2 = nullptr;
    if (component == panel1) panel1 = nullptr;
    if (component == panel2) panel2 = nullptr;
    // Freeing the picture ends its drag, since the move and release handlers act only for the
    // picture stored here.
    if (ziehBild_ && component == ziehBild_) ziehBild_ = nullptr;
}

void TqkSplitter::MitMuster(bool b) {
    if (b) {
        OnMouseEnter = [this](TObject* s) { DoOnMouseEnter(s); };
        OnMouseLeave = [this](TObject* s) { DoOnMouseLeave(s); };
        SetBeveled(true);
    } else {
        OnMouseEnter = nullptr;
        OnMouseLeave = nullptr;
    }
    MitMuster_b = b;
}

void TqkSplitter::DoOnMouseEnter(TObject*) {
    // The timer is created on the first hover and belongs to the bar, which frees it.
    if (!Timer) {
        Timer = new TTimer(this);
        Timer->SetEnabled(false);
        Timer->SetInterval(50);
        Timer->OnTimer = [this](TObject*) { HoverCheck(); };
    }
    Timer->SetEnabled(true);
}

void TqkSplitter::DoOnMouseLeave(TObject*) {
    // Leaving does not clear Aktiv itself. The next tick looks where the pointer really is and
    // decides.
    if (Timer) Timer->SetEnabled(true);
}

void TqkSplitter::HoverCheck() {
    TPoint p;
    GetCursorPos(p);
    const TPoint lo = ClientToScreen({0, 0});
    // The comparison is made in screen co-ordinates, because GetCursorPos returns those.
    Aktiv = p.X >= lo.X && p.X <= lo.X + Width() && p.Y >= lo.Y && p.Y <= lo.Y + Height();
    // While the pointer is over the bar the timer goes on and repaints it every 50 milliseconds.
    // The first tick outside clears Aktiv, stops the timer and repaints once more in the quiet
    // look.
    if (!Aktiv && Timer) Timer->SetEnabled(false);
    Repaint();
}

void TqkSplitter::Farben(TColor& hell, TColor& dunkel, TColor& linie) {
    hell = clBtnHighlight;
    dunkel = clBtnShadow;
    // The colours depend on what lies around the bar: the parent's colour, or the bar's own when
    // it has no parent.
    const TColor elterFarbe = Parent() ? Parent()->Color() : Color();
    const bool weiss = SW(elterFarbe) == clWhite;
    switch (QkFarbschema()) {
    case eFarbschemaBuntKV7:
        hell = dunkel = MitMuster_b ? (weiss ? 0xFFFFFF : 0x808080) : 0x021A92FF;
        break;
    case eFarbschemaNachtKV7: hell = dunkel = 0x02ED8766; break;
    case eFarbschemaKontrastKV7: hell = dunkel = 0x02FA7B3E; break;
    default: break;
    }
    // The line is derived from the parent's colour, with 40 for a white parent and -20 for any
    // other. Without oGrafik it equals the parent's colour and cannot be seen on it.
    linie = oGrafik ? oGrafik->GetColorProzent_gc(elterFarbe, weiss ? 40 : -20) : elterFarbe;
    if (QkFarbschema() == eFarbschemaKontrastKV7 && MitMuster_b) linie = 0x02551500;
}

void TqkSplitter::Paint() {
    TColor hell, dunkel, linie;
    Farben(hell, dunkel, linie);
    auto* elter = dynamic_cast<TqkPaintPanel*>(Parent());
    // True for a bar that lies across the top or bottom: its thickness is Height and its length is
    // Width. For other bars it is the other way round.
    const bool senkrecht = Align() == alTop || Align() == alBottom;
    TCanvas& cv = Canvas();
    if (MitMuster_b && elter && !Aktiv && QkFarbschema() != eFarbschemaKV2) {
        // A bar paints its own area on this platform: the parent's colour stands for what lies
        // behind it, where the pattern painter draws nothing (and when no pattern is drawn).
        cv.Brush().SetStyle(bsSolid);
        cv.Brush().SetColor(elter->Color());
        cv.FillRect(ClientRect());
        if (elter->Muster() == ePaintPNone || !oSetups || !oSetups->KV7Fkt(eKV7FktLayout)) return;
        // The distance of the line from both ends of the bar, scaled when the owner is a TqkForm.
        // With 10, a bar 400 wide gets a line from 10 to 390.
        Integer e = 10;
        if (auto* f = dynamic_cast<TqkForm*>(Owner())) e = f->Wert2ScreenX(10, eFontFaktorHeight);
        PaintFkt().Paint(elter->Muster(), eThemaMusterIDNone, this, &cv, 0, nullptr, 0, 0);
        cv.Pen().SetStyle(psSolid);
        cv.Pen().SetWidth(1);
        cv.Pen().SetColor(linie);
        if (senkrecht) {
            cv.MoveTo(e, Height() / 2);
            cv.LineTo(Width() - e, Height() / 2);
        } else {
            cv.MoveTo(Width() / 2, e);
            cv.LineTo(Width() / 2, Height() - e);
        }
        return;
    }
    // Without the new layout the standard splitter does the drawing.
    if (!oSetups || !oSetups->KV7Fkt(eKV7FktNurNeuLayout)) {
        TSplitter::Paint();
        return;
    }
    TRect r = ClientRect();
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(QkUseThemes() && (StyleElements() & seClient) ? QkColorSwitch(clBtnFace, u"Panel", u"Hintergrund")
                                                                        : Color());
    cv.FillRect(r);
    if (Beveled()) {
        const Integer dicke = senkrecht ? Height() : Width();
        // The frame is made longer than the bar so that its end lines fall outside and only the
        // long lines show. For a bar of 200 by 6 the rectangle becomes (-2, 1, 202, 5). The light
        // frame is drawn one pixel further on, with lines at y 2 and 5, and the dark one two
        // pixels back, with lines at 0 and 3.
        if (senkrecht) InflateRect(r, 2, dicke <= 2 ? 0 : -1);
        else InflateRect(r, dicke <= 2 ? 0 : -1, 2);
        OffsetRect(r, 1, 1);
        // Frame3D shrinks the rectangle it is given, so it works on a copy and r stays whole for
        // the second frame.
        TRect a = r;
        Frame3D(cv, a, hell, hell, 1);
        OffsetRect(r, -2, -2);
        TRect b = r;
        Frame3D(cv, b, dunkel, dunkel, 1);
    }
}

// --- grips

TImage* TqkSplitter::BildVon(TqkTransPanel* p) const {
    if (!p) return nullptr;
    for (Integer i = 0; i < p->ControlCount(); ++i)
        if (auto* b = dynamic_cast<TImage*>(p->Controls(i))) return b;
    return nullptr;
}

void TqkSplitter::ErstelleAnfasser() {
    // Existing grips are kept; EntferneAnfasser has to run before new ones can be built.
    if (p1 || p2) return;
    if (!Parent()) return;
    // If either panel is not set yet, the parent's panels are searched. The one that fills the
    // client area becomes panel1, and the first one aligned like the bar becomes panel2, unless
    // that is already set.
    if (!panel1 || !panel2) {
        for (Integer i = 0; i < Parent()->ControlCount(); ++i) {
            auto* p = dynamic_cast<TPanel*>(Parent()->Controls(i));
            if (!p) continue;
            if (p->Align() == alClient) panel1 = p;
            else if (!panel2 && p->Align() == Align() && (Align() == alTop || Align() == alBottom || Align() == alLeft ||
                                                          Align() == alRight))
                panel2 = p;
        }
        for (TPanel* p : {panel1, panel2})
            if (p) p->FreeNotification(this);
    }
    // Grip pictures exist for the four edge alignments only; other bars get no grips.
    const char16_t* b1 = nullptr;
    const char16_t* b2 = nullptr;
    switch (Align()) {
    case alTop: b1 = u"imgbtnanfasseru32"; b2 = u"imgbtnanfassero32"; break;
    case alBottom: b1 = u"imgbtnanfassero32"; b2 = u"imgbtnanfasseru32"; break;
    case alLeft: b1 = u"imgbtnanfasserr32"; b2 = u"imgbtnanfasserl32"; break;
    case alRight: b1 = u"imgbtnanfasserl32"; b2 = u"imgbtnanfasserr32"; break;
    default: return;
    }
    auto neu = [this](TPanel* panel, const char16_t* bildname) -> TqkTransPanel* {
        if (!panel) return nullptr;
        // The grip belongs to its panel and is freed with it; the notification requested below
        // then clears p1 or p2. It stays hidden until ZeigeAnfasser shows it.
        auto* g = new TqkTransPanel(panel);
        g->SetVisible(false);
        g->SetBevelInner(bvNone);
        g->SetBevelOuter(bvNone);
        g->SetParent(panel);
        auto* bild = new TImage(g);
        bild->SetParent(g);
        bild->SetAutoSize(true);
        bild->SetCursor(crHandPoint);
        if (const TGraphic* gr = Griffbild(bildname)) bild->Picture().SetGraphic(gr);
        // The grip is made exactly as big as its picture, and PositioniereAnfasser relies on that
        // size.
        bild->SetBounds(0, 0, bild->Picture().Width(), bild->Picture().Height());
        g->SetBounds(g->Left(), g->Top(), bild->Width(), bild->Height());
        g->FreeNotification(this);
        return g;
    };
    p1 = neu(panel1, b1);
    p2 = neu(panel2, b2);
    PositioniereAnfasser();
}

void TqkSplitter::PositioniereAnfasser() {
    auto setze = [](TqkTransPanel* g, Integer l, Integer t) {
        // A position is written only when it differs, so repeated calls do not move the grip
        // again.
        if (g->Left() != l) g->SetLeft(l);
        if (g->Top() != t) g->SetTop(t);
    };
    auto rechts = [](TPanel* p, TControl* g) { return p->Width() - g->Width(); };
    auto unten = [](TPanel* p, TControl* g) { return p->Height() - g->Height(); };
    if (p1 && panel1) {
        // Each grip sits in a corner of its panel that touches the bar: at the right end of a
        // horizontal bar, at the lower end of a vertical one. For alLeft, a panel2 of 300 by 400
        // with a grip of 16 by 32 puts p2 at (284, 368).
        switch (Align()) {
        case alTop: setze(p1, rechts(panel1, p1), 0); break;
        case alBottom: setze(p1, rechts(panel1, p1), unten(panel1, p1)); break;
        case alLeft: setze(p1, 0, unten(panel1, p1)); break;
        case alRight: setze(p1, rechts(panel1, p1), unten(panel1, p1)); break;
        default: break;
        }
    }
    if (p2 && panel2) {
        switch (Align()) {
        case alTop: setze(p2, rechts(panel2, p2), unten(panel2, p2)); break;
        case alBottom: setze(p2, rechts(panel2, p2), 0); break;
        case alLeft: setze(p2, rechts(panel2, p2), unten(panel2, p2)); break;
        case alRight: setze(p2, 0, unten(panel2, p2)); break;
        default: break;
        }
    }
}

void TqkSplitter::ZeigeAnfasser(bool b) {
    // Showing needs the bar and both panels to be visible; hiding works in any case.
    if (b && (!Visible() || !panel1 || !panel1->Visible() || !panel2 || !panel2->Visible())) return;
    for (TqkTransPanel* g : {p1, p2}) {
        TPanel* panel = g == p1 ? panel1 : panel2;
        // A grip already in the wanted state is skipped, so its handlers are set again only when
        // its visibility changes.
        if (!g || !panel || g->Visible() == b) continue;
        g->SetVisible(b);
        if (g == p1) g->BringToFront();
        else g->Update();
        if (TImage* bild = BildVon(g)) {
            bild->Update();
            bild->OnMouseDown = [this, g, bild](TObject*, TMouseButton btn, TShiftState sh, Integer x, Integer y) {
                if (btn == mbLeft) AnfasserDown(g, bild, sh, x, y);
            };
            bild->OnMouseMove = [this, bild](TObject*, TShiftState sh, Integer x, Integer y) { AnfasserMove(bild, sh, x, y); };
            bild->OnMouseUp = [this, bild](TObject*, TMouseButton btn, TShiftState sh, Integer x, Integer y) {
                if (btn == mbLeft) AnfasserUp(bild, sh, x, y);
            };
        }
    }
}

void TqkSplitter::EntferneAnfasser() {
    // The drag is forgotten first, because deleting a grip also frees the picture it owns.
    ziehBild_ = nullptr;
    delete p1;
    p1 = nullptr;
    delete p2;
    p2 = nullptr;
}

// A press on a grip starts the bar's own drag at a point on the bar, 2 pixels off its middle line,
// level with the grip; the pointer stays where the user grabbed. While the button is held the
// grip's pointer movements move the bar by the same distance.
void TqkSplitter::AnfasserDown(TqkTransPanel* p, TImage* bild, TShiftState Shift, Integer X, Integer Y) {
    const bool erster = p == p1;
    TPoint punkt;
    // For alLeft, a bar 6 wide and a grip at Top 368 that is 32 high give the point (1, 384) for
    // p1 and (5, 384) for p2.
    switch (Align()) {
    case alTop: punkt = {p->Left() + p->Width() / 2, Height() / 2 + (erster ? -2 : 2)}; break;
    case alBottom: punkt = {p->Left() + p->Width() / 2, Height() / 2 + (erster ? 2 : -2)}; break;
    case alLeft: punkt = {Width() / 2 + (erster ? -2 : 2), p->Top() + p->Height() / 2}; break;
    case alRight: punkt = {Width() / 2 + (erster ? 2 : -2), p->Top() + p->Height() / 2}; break;
    default: return;
    }
    ziehBild_ = bild;
    // Both starting points are kept in screen co-ordinates, which stay valid when the bar and the
    // grips move.
    ziehStart_ = bild->ClientToScreen({X, Y});
    ziehPunkt_ = ClientToScreen(punkt);
    bild->FreeNotification(this);
    MouseDown(mbLeft, Shift | ssLeft, punkt.X, punkt.Y);
}

void TqkSplitter::AnfasserMove(TImage* bild, TShiftState Shift, Integer X, Integer Y) {
    // Moves of the other grip, or without the left button, are ignored.
    if (bild != ziehBild_ || !(Shift & ssLeft)) return;
    // The distance from the point of the press is added to the starting point on the bar: pressed
    // at x 500 and now at 520, a bar point of 480 becomes 500.
    const TPoint jetzt = bild->ClientToScreen({X, Y});
    // The bar moves while it is dragged: the point is taken in its current co-ordinates.
    const TPoint p = ScreenToClient({ziehPunkt_.X + jetzt.X - ziehStart_.X, ziehPunkt_.Y + jetzt.Y - ziehStart_.Y});
    MouseMove(Shift, p.X, p.Y);
}

void TqkSplitter::AnfasserUp(TImage* bild, TShiftState Shift, Integer X, Integer Y) {
    if (bild != ziehBild_) return;
    const TPoint jetzt = bild->ClientToScreen({X, Y});
    // The drag counts as over before the release is passed on, so a grip move arriving during
    // MouseUp is ignored.
    ziehBild_ = nullptr;
    const TPoint p = ScreenToClient({ziehPunkt_.X + jetzt.X - ziehStart_.X, ziehPunkt_.Y + jetzt.Y - ziehStart_.Y});
    MouseUp(mbLeft, Shift, p.X, p.Y);
}
