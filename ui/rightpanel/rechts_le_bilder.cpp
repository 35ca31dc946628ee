// The QSO entry side panel: the three preview pictures (window split, field layout, colours and
// fonts), the clicks into the window-split chooser and its module menu.
#include "ui/rightpanel/rechts_le.h"

#include "core/settings/setups.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_farben_intern.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"

#include <cmath>

namespace {

String T(const char16_t* s) { return Uebersetze(s); }

// Rounds to the nearest integer; in the default rounding mode a half goes to the even neighbour,
// so 7.5 becomes 8 but 2.5 becomes 2.
Integer Rund(double v) { return Integer(std::nearbyint(v)); }

TColor Switch(TColor c, const char16_t* element, const char16_t* teil) {
    return LayoutObjekt().ColorSwitch_gc(c, element, teil);
}
TColor Prozent(TColor c, float p) { return kv::detail::GrafikHelfer().GetColorProzent_gc(c, p); }
TColor SchwarzWeiss(TColor c) { return kv::detail::GrafikHelfer().GetColorSchwarzWeiss_gc(c, 0); }

// A work bitmap with boxes in percent of its size.
struct TSkizze {
    TBitmap bmp;
    Integer W, H;
    TqkForm* form;
    // Width and height are raised to at least 1, so callers may pass zero or negative sizes, as
    // happens when there is no image and no panel to measure.
    TSkizze(Integer w, Integer h, TqkForm* f) : W(std::max<Integer>(w, 1)), H(std::max<Integer>(h, 1)), form(f) {
        bmp.SetPixelFormat(pf32bit);
        bmp.SetSize(W, H);
    }
    TCanvas& C() { return bmp.Canvas(); }
    // Scales a pixel measure to the form's screen factor; without a form the value stays as it is.
    Integer s(Integer v) const { return form ? form->Wert2ScreenX(v, eFontFaktorHeight) : v; }
    TRect Box(double x, double y, double w, double h) const {
        // Position and size are rounded separately. With W = 150, x = 5 and w = 4 the left edge is
        // 7.5, rounded to 8, and the width 6, so the box ends at 14. Neighbouring boxes can
        // therefore overlap or gap by a pixel.
        Integer l = Rund(W * x / 100), t = Rund(H * y / 100);
        return TRect(l, t, l + Rund(W * w / 100), t + Rund(H * h / 100));
    }
    void Fuelle(const TRect& r, TColor c) {
        C().Brush().SetColor(c);
        C().FillRect(r);
    }
    void Kasten(double x, double y, double w, double h, TColor c) { Fuelle(Box(x, y, w, h), c); }
    void Balken(double x, double y, double w, Integer p, TColor c) {
        // x, y and w are percentages, but p is a height in pixels scaled by s(). Box therefore
        // gets height 0 and Bottom is set afterwards, at least one pixel below Top so that a bar
        // stays visible on small scales.
        TRect r = Box(x, y, w, 0);
        r.Bottom = r.Top + std::max<Integer>(s(p), 1);
        Fuelle(r, c);
    }
    // A box with a centred text, on two lines when it is wider than 90 % of the box.
    void Beschriftet(double x, double y, double w, double h, TColor c, const String& text) {
        TRect r = Box(x, y, w, h);
        Fuelle(r, c);
        // An empty text leaves just the filled box; the small unlabelled blocks of the layout
        // sketch use this.
        if (text.empty()) return;
        TCanvas& cv = C();
        cv.Font().SetColor(SchwarzWeiss(c));
        // The text must not paint its own background over the fill. The brush goes back to solid
        // at the end, because the fills that follow rely on it.
        cv.Brush().SetStyle(bsClear);
        const Integer bw = r.Right - r.Left, mitte = (r.Top + r.Bottom) / 2;
        if (cv.TextWidth(text) > bw * 9 / 10) {
            // The split is at the first hyphen, otherwise at the first space, and the separator
            // stays on the upper line: "DXCC-Daten" becomes "DXCC-" and "Daten". A text with
            // neither goes whole onto the upper line, and the lower one is empty. The parts are
            // not measured again, so one wider than the box starts left of it.
            size_t k = text.find(u'-');
            if (k == String::npos) k = text.find(u' ');
            String a = k == String::npos ? text : text.substr(0, k + 1);
            String b = k == String::npos ? String() : text.substr(k + 1);
            cv.TextOut(r.Left + (bw - cv.TextWidth(a)) / 2, mitte - cv.TextHeight(a), a);
            cv.TextOut(r.Left + (bw - cv.TextWidth(b)) / 2, mitte, b);
        } else {
            cv.TextOut(r.Left + (bw - cv.TextWidth(text)) / 2, mitte - cv.TextHeight(text) / 2, text);
        }
        cv.Brush().SetStyle(bsSolid);
    }
};

// Position and size in percent of the sketch, as TSkizze::Box expects them.
struct TBlock {
    double x, y, w, h;
};

// The blocks of the window's field layout (as in the window-split sketch).
std::vector<TBlock> Bloecke(enumLEFelderLayout l) {
    // MaleFensteraufteilung and MaleFarben both draw these blocks, so a change shows in both
    // pictures. MaleLELayout keeps its own tables with labels and slightly different positions. A
    // layout value without a case gets the default blocks.
    switch (l) {
    case eLEFelderLayoutEasy:
        return {{0, 68, 62, 27}, {82, 20, 17, 75}, {76, 68, 5, 6}, {76, 76, 5, 6}, {76, 84, 5, 6}, {76, 92, 5, 6}};
    case eLEFelderLayoutKlein: return {{45, 30, 20, 65}, {75, 30, 20, 65}, {68, 30, 5, 10}, {68, 45, 5, 10}};
    case eLEFelderLayoutTabs: return {{0, 68, 62, 27}, {69, 68, 28, 27}};
    default:
        return {{0, 68, 62, 27}, {69, 68, 28, 27}, {63, 68, 5, 6}, {63, 76, 5, 6}, {63, 84, 5, 6}, {63, 92, 5, 6}};
    }
}

// Frames the work bitmap into the target: a rounded rectangle around it, the work at (2, 2).
void Rahmen(TBitmap& ziel, TSkizze& w, TqkForm* f) {
    auto sw = [f](Integer v) { return f ? f->Wert2ScreenX(v, eFontFaktorWidth) : v; };
    auto sh = [f](Integer v) { return f ? f->Wert2ScreenX(v, eFontFaktorHeight) : v; };
    ziel.SetPixelFormat(pf32bit);
    // The target is larger than the work bitmap by the scaled 4 in each direction. MaleLELayout
    // and MaleFarben subtract the same amount beforehand, so an image 300 wide at scale 1 gives a
    // work bitmap of 296 and a framed picture of 300 again. Change both places together.
    ziel.SetSize(w.W + sw(4), w.H + sh(4));
    TCanvas& c = ziel.Canvas();
    c.Brush().SetColor(Switch(clBtnFace, u"Panel", u"Hintergrund"));
    // The whole area is filled first, because RoundRect leaves the corners outside its curve
    // untouched.
    c.FillRect(TRect(0, 0, ziel.Width(), ziel.Height()));
    TColor rand = Switch(clBlack, u"Edit", u"Hintergrund");
    c.Brush().SetColor(rand);
    c.Pen().SetColor(rand);
    c.RoundRect(0, 0, ziel.Width(), ziel.Height(), sw(8), sh(8));
    c.Draw(sw(2), sh(2), w.bmp);
}

}  // namespace

// --- the window-split sketch

void TLogeingamControlRechtsCtrl::MaleFensteraufteilung(TObject*) {
    ILogEingabeRechts* f = Fenster();
    // Without an entry window there are no colours or layout to draw from, so an earlier picture
    // stays unchanged.
    if (!f) return;
    const Integer a = f->HoeheObenOuter();
    const Integer H = a / 3;
    // The sketch is a third of HoeheObenOuter high and keeps the ratio of the form's width to that
    // height: 1200 wide and 600 high gives H = 200 and W = 400. The test for a > 0 avoids a
    // division by zero; TSkizze then turns the size 0 into 1.
    const Integer W = a > 0 ? Rund(double(RechtsOwner->Width()) / a * H) : 0;
    // The bitmap is created on the first drawing and reused later; RechtsRec owns it.
    if (!RechtsRec.BitmapFensteraufteilung) RechtsRec.BitmapFensteraufteilung = std::make_unique<TBitmap>();
    TSkizze w(W, H, RechtsOwner);
    w.Kasten(0, 0, 100, 100, Switch(f->FarbeEditor(), u"Panel", u"Hintergrund"));
    const TColor oben = Switch(f->FarbeButtons(), u"Button", u"Hintergrund");
    const TColor block = Switch(f->FarbeMitteDaten(), u"Button", u"Hintergrund");
    const TColor feld = Switch(Prozent(SchwarzWeiss(f->FarbeEditor()), 60), u"Edit", u"Hintergrund");
    w.Kasten(0, 0, 100, 18, oben);
    // x and bw are percentages of the sketch width, while p is the bar height in scaled pixels for
    // Balken.
    struct TBar {
        double x, bw;
        Integer p;
    };
    std::vector<TBar> bars;
    // The tops of the three field rows in percent. eLEFelderLayoutKlein replaces them with rows
    // spread further down, since its blocks stand to the right of the fields and not below them.
    std::vector<double> zeilen{33, 42, 51};
    const enumLEFelderLayout fl = f->LEFelderLayout();
    switch (fl) {
    case eLEFelderLayoutEasy: bars = {{5, 4, 4}, {15, 20, 3}, {40, 20, 3}, {63, 10, 3}}; break;
    case eLEFelderLayoutKlein:
        bars = {{5, 4, 3}, {15, 10, 2}, {27, 15, 2}};
        zeilen = {43, 62, 81};
        break;
    case eLEFelderLayoutTabs: bars = {{14, 10, 3}, {27, 10, 3}, {40, 10, 3}, {53, 8, 3}, {64, 10, 3}, {77, 10, 3}}; break;
    default: bars = {{5, 4, 4}, {15, 27, 3}, {47, 27, 3}, {77, 18, 3}}; break;
    }
    for (double y : zeilen)
        for (const TBar& b : bars) w.Balken(b.x, y, b.bw, b.p, feld);
    // The blocks come from the same layout value as the bars, so both parts of the sketch match.
    for (const TBlock& b : Bloecke(fl)) w.Kasten(b.x, b.y, b.w, b.h, block);
    TBitmap& ziel = *RechtsRec.BitmapFensteraufteilung;
    ziel.SetPixelFormat(pf32bit);
    ziel.SetSize(w.W, w.H);
    ziel.Canvas().Draw(0, 0, w.bmp);
    // The picture is drawn even without a panel or with ID 0, when the build left the image out;
    // just the caption update is skipped then.
    if (TRechtsCtrlBasis* r = Rechts(); r && IDRec.ID_Image_Fensteraufteilung > 0)
        r->ChangeCaption(IDRec.ID_Image_Fensteraufteilung, TextFensteraufteilung(), true);
}

// --- the field-layout sketch

void TLogeingamControlRechtsCtrl::MaleLELayout(TObject* Sender) {
    ILogEingabeRechts* f = Fenster();
    if (!f) return;
    const TLERechtsRec& R = RechtsRec;
    // The value indexes teiler, hoehe and labelHoehe, which have four entries each, so it has to
    // stay within 0 to 3. A new layout needs an entry in all three tables and a case below.
    const Integer layout = std::clamp<Integer>(R.LE.rLELayout_i, 0, 3);
    static const Integer teiler[] = {5, 6, 8, 6};
    // The divisor sets the sketch height from the form height. With layout 0 and a form 600 high,
    // the flag gives 600 / 5 = 120, and without it 600 / 4 = 150.
    const Integer div = std::max<Integer>(teiler[layout] - (R.nLE_EditAbstandGross_b ? 0 : 1), 1);
    // The flag also picks the second column of hoehe, whose boxes take a larger percentage of the
    // sketch.
    const bool eng = R.nLE_EditAbstandGross_b;
    Integer H = RechtsOwner->Height() / div;
    Integer W = 0;
    // The width comes from the image that sent the event. For any other sender it is 85 % of the
    // panel's inner width, and without a panel it stays 0 and ends up as 1 in TSkizze.
    if (auto* img = dynamic_cast<TControl*>(Sender); img && dynamic_cast<TImage*>(img))
        W = img->Width();
    else if (TRechtsCtrlBasis* r = Rechts())
        W = Rund(0.85 * r->getinnerwidth());
    // Room for the border that Rahmen adds around the work bitmap.
    W -= RechtsOwner->Wert2ScreenX(4, eFontFaktorWidth);
    H -= RechtsOwner->Wert2ScreenX(4, eFontFaktorHeight);
    if (!RechtsRec.BitmapLELayout) RechtsRec.BitmapLELayout = std::make_unique<TBitmap>();
    TSkizze w(W, H, RechtsOwner);
    w.Kasten(0, 0, 100, 100, Switch(f->FarbeEditor(), u"Panel", u"Hintergrund"));
    const TColor oben = Switch(f->FarbeButtons(), u"Button", u"Hintergrund");
    const TColor block = Switch(f->FarbeMitteDaten(), u"Button", u"Hintergrund");
    const TColor kasten = Switch(clWhite, u"Edit", u"Hintergrund");
    const TColor label = Prozent(SchwarzWeiss(f->FarbeEditor()), 60);
    w.Beschriftet(0, 0, 100, 18, oben, T(u"Schalter"));
    static const Integer hoehe[4][2] = {{4, 5}, {5, 7}, {7, 12}, {7, 9}};
    static const Integer labelHoehe[] = {4, 5, 6, 6};
    // Box height in percent of the sketch, whereas labelHoehe holds scaled pixels.
    const Integer h = hoehe[layout][eng ? 1 : 0];
    // One field: a label bar at lx and its box at bx, y - 1, with the box width.
    auto feld = [&](double lx, double bx, double y, double bw, Integer p = 0) {
        // The bar is 3 % wide in every field. p = 0 takes the label height of the layout; any
        // other value replaces it for this one field.
        w.Balken(lx, y, 3, p ? p : labelHoehe[layout], label);
        w.Kasten(bx, y - 1, bw, h, kasten);
    };
    struct TSpalte {
        double lx, bx;
        std::vector<std::pair<double, double>> felder;  // y, box width
    };
    // Cases 0 to 2 fill the columns, which are drawn after the switch. The default case draws its
    // fields directly and leaves this list empty.
    std::vector<TSpalte> spalten;
    std::vector<std::tuple<String, TBlock>> bloecke;
    switch (layout) {
    case 0:
        // Read as label x, box x, then pairs of y and box width: the first entry puts a label at 1
        // and a box at 5, with its top at 23 and a width of 18. Columns may skip rows, so each
        // field carries its own y.
        spalten = {{1, 5, {{24, 18}, {30, 18}, {36, 9}, {42, 18}, {48, 18}, {54, 35}}},
                   {16, 20, {{36, 3}}},
                   {25, 29, {{24, 26}, {30, 26}, {36, 11}, {42, 11}, {48, 11}}},
                   {42, 46, {{36, 9}, {42, 9}, {48, 9}, {54, 26}}},
                   {58, 62, {{24, 10}, {30, 10}, {36, 10}, {42, 10}, {48, 10}}},
                   {75, 80, {{24, 19}, {30, 19}, {36, 19}, {42, 19}, {48, 5}, {54, 5}}},
                   {87, 92, {{48, 7}, {54, 7}}}};
        bloecke = {{T(u"DXCC-Daten"), {0, 68, 62, 27}}, {T(u"Flagge etc"), {69, 68, 28, 27}},
                   {String(), {63, 68, 5, 6}},        {String(), {63, 75, 5, 6}},
                   {String(), {63, 82, 5, 6}},        {String(), {63, 89, 5, 6}}};
        break;
    case 1:
        spalten = {{1, 5, {{24, 18}, {32, 18}, {48, 18}, {56, 18}}},
                   {25, 29, {{24, 26}, {32, 26}, {40, 11}, {48, 11}, {56, 26}}},
                   {42, 47, {{40, 8}, {48, 8}}},
                   {60, 64, {{24, 16}, {32, 16}, {40, 16}, {48, 16}, {56, 4}}},
                   {70, 75, {{56, 4}}}};
        // This row is missing from the first column above because its label is lower than the
        // layout's usual 5. The bar on the next line stands in the same row without a box.
        feld(1, 5, 40, 9, 4);
        w.Balken(16, 40, 7, 4, label);
        bloecke = {{T(u"DXCC-Daten"), {1, 68, 62, 27}}, {T(u"Flagge etc"), {82, 20, 17, 75}},
                   {String(), {76, 68, 5, 6}},        {String(), {76, 75, 5, 6}},
                   {String(), {76, 82, 5, 6}},        {String(), {76, 89, 5, 6}}};
        break;
    case 2:
        spalten = {{1, 5, {{24, 18}, {38, 18}, {52, 18}, {66, 18}, {80, 8}}},
                   {15, 20, {{80, 3}}},
                   {25, 30, {{24, 14}, {38, 14}, {52, 31}, {66, 31}, {80, 14}}},
                   {46, 51, {{24, 10}, {38, 10}, {80, 3}}}};
        // Drawn by hand instead of through feld, whose bar of 3 would reach from 55 to 58 and
        // touch the box. This one is 2 wide and leaves a gap.
        w.Balken(55, 80, 2, labelHoehe[layout], label);
        w.Kasten(58, 79, 3, h, kasten);
        bloecke = {{T(u"DXCC-Daten"), {62, 24, 17, 75}}, {T(u"Flagge etc"), {84, 24, 15, 75}},
                   {String(), {80, 24, 3, 10}},        {String(), {80, 39, 3, 10}}};
        break;
    default: {
        // With checktexthint_b the label bar lies inside the box; otherwise it stands to its left.
        const bool innen = R.Fav.checktexthint_b;
        // The column distance follows from that: inside labels put the columns at 7, 20, 33, 46
        // and 59, while outside labels need 18 each and put the last box at 84 to 94.
        const double d = innen ? 13 : 18;
        for (int k = 0; k < 5; ++k) {
            const double x = 7 + k * d;
            // The first three columns have three rows and the last two have two, which makes 13
            // fields. Here y is the top of the box itself, not of the label as in feld.
            std::vector<double> ys = k < 3 ? std::vector<double>{23, 33, 43} : std::vector<double>{23, 33};
            for (double y : ys) {
                if (innen) {
                    // The box has to come first, as the label bar is painted on top of it.
                    w.Kasten(x, y, 10, h, kasten);
                    w.Balken(x + 2, y + 2, 3, 6, label);
                } else {
                    w.Balken(x, y + 1, 3, 6, label);
                    w.Kasten(x + 5, y, 10, h, kasten);
                }
            }
        }
        bloecke = {{T(u"DXCC-Daten"), {0, 68, 62, 27}}, {T(u"Flagge etc"), {65, 68, 30, 27}}};
        break;
    }
    }
    for (const TSpalte& sp : spalten)
        for (const auto& [y, bw] : sp.felder) feld(sp.lx, sp.bx, y, bw);
    for (const auto& [text, b] : bloecke) w.Beschriftet(b.x, b.y, b.w, b.h, block, text);
    Rahmen(*RechtsRec.BitmapLELayout, w, RechtsOwner);
    if (TRechtsCtrlBasis* r = Rechts(); r && IDRec.ID_Image_LELayout > 0)
        r->ChangeCaption(IDRec.ID_Image_LELayout, TextLELayout(), true);
}

// --- the colours-and-fonts sketch

void TLogeingamControlRechtsCtrl::MaleFarben(TObject* Sender) {
    ILogEingabeRechts* f = Fenster();
    if (!f) return;
    const TLERechtsRec& R = RechtsRec;
    // The colours and fonts of the settings are read from the working record, so a choice shows in
    // the picture before it is saved.
    const TLEEinstellungenCtrlRec& LE = R.LE;
    const bool themes = LayoutObjekt().UseThemes();
    Integer H = RechtsOwner->Height() / 6;
    Integer W = 0;
    if (auto* img = dynamic_cast<TImage*>(Sender))
        W = img->Width();
    else if (TRechtsCtrlBasis* r = Rechts())
        W = Rund(0.85 * r->getinnerwidth());
    W -= RechtsOwner->Wert2ScreenX(4, eFontFaktorWidth);
    H -= RechtsOwner->Wert2ScreenX(4, eFontFaktorHeight);
    if (!RechtsRec.BitmapFarben) RechtsRec.BitmapFarben = std::make_unique<TBitmap>();
    TSkizze w(W, H, RechtsOwner);
    const TColor eingPanel = Setups().getLayout()->EingPanelColor_gc;
    TColor hg = Switch(LE.panelFarbeFenster_gc, u"Panel", u"Hintergrund");
    // The entry panel colour replaces the background just when no theme is in use. This must
    // happen before block is derived from hg; oben is derived from the window colour and is not
    // affected.
    if (R.EingabebereichColorWeiss_b && !themes) hg = eingPanel;
    w.Kasten(0, 0, 100, 100, hg);
    const TColor block = Switch(Prozent(hg, 40), u"Button", u"Hintergrund");
    const TColor oben = Switch(Prozent(LE.panelFarbeFenster_gc, 15), u"Button", u"Hintergrund");
    TCanvas& c = w.C();
    auto schrift = [&](const String& name, Integer size, TFontStyles st, TColor farbe) {
        // An empty name keeps the font name set last on this canvas, so the result then depends on
        // the order of the calls. A size of 0 or less counts as 10 before scaling.
        if (!name.empty()) c.Font().SetName(name);
        c.Font().SetSize(std::max<Integer>(RechtsOwner->Wert2ScreenX(size > 0 ? size : 10, eFontfaktorSchrift), 1));
        c.Font().SetStyle(st);
        c.Font().SetColor(Switch(farbe, u"Panel", u"Text"));
    };
    w.Kasten(0, 0, 100, 18, oben);
    schrift(LE.lSchriftSchalterfname_s, LE.lSchriftSchalterfsizeWert_i, LE.lSchriftSchalterfstyle_f,
            LE.lSchriftSchalterfcolor_gc);
    c.Brush().SetStyle(bsClear);
    c.TextOut(Rund(W * 0.05), Rund(H * 0.02), T(u"Schalter"));
    c.Brush().SetStyle(bsSolid);
    auto probe = [&](double x, double y, const String& lab, const String& text, bool callFont, TColor feldfarbe) {
        schrift(LE.lSchriftTextfname_s, LE.lSchriftTextfsizeWert_i, LE.lSchriftTextfstyle_f, LE.lSchriftTextfcolor_gc);
        // The brush colour is the background that TextOut paints behind the label, as the brush is
        // solid here.
        c.Brush().SetColor(Switch(R.EingabebereichColorWeiss_b ? eingPanel : LE.panelFarbeFenster_gc, u"Panel",
                                  u"Hintergrund"));
        c.TextOut(Rund(W * x / 100), Rund(H * (y + 1) / 100), lab);
        // With the flag set, both samples share one light grey instead of the window's own field
        // colours.
        TColor fb = R.EingabebereichColorWeiss_b ? TColor(0xF4F4F4) : feldfarbe;
        c.Brush().SetColor(Switch(fb, u"Edit", u"Hintergrund"));
        // The font must be chosen before the box is measured, because TextHeight and TextWidth
        // below use the current font.
        if (callFont)
            schrift(LE.lSchriftCallnamefname_s, LE.lSchriftCallnamefsizeWert_i, LE.lSchriftCallnamefstyle_f,
                    LE.lSchriftCallnamefcolor_gc);
        else
            schrift(LE.lSchriftEingabefelderfname_s, LE.lSchriftEingabefelderfsizeWert_i,
                    LE.lSchriftEingabefelderfstyle_f, LE.lSchriftEingabefelderfcolor_gc);
        TRect r = w.Box(x + 20, y, 30, 10);
        const Integer zw = Rund(W * 0.02), zh = Rund(H * 0.02);
        // The box grows downwards and to the right when the sample does not fit, so its top left
        // corner and the text position stay put. With W = 300 the box of the first sample runs
        // from 120 to 210 and zw is 6; a text 100 wide needs more than the 84 left, so Right
        // becomes 226.
        if (r.Bottom - r.Top - zh < c.TextHeight(u"X")) r.Bottom = r.Top + c.TextHeight(u"X") + zh;
        if (r.Right - r.Left - zw < c.TextWidth(text)) r.Right = r.Left + c.TextWidth(text) + zw;
        c.FillRect(r);
        c.Brush().SetStyle(bsClear);
        c.TextOut(Rund(W * (x + 22) / 100), Rund(H * (y + 2) / 100), text);
        c.Brush().SetStyle(bsSolid);
    };
    probe(20, 25, T(u"Call"), T(u"Beispiel"), true, f->FarbeCall());
    probe(20, 45, T(u"Datum"), Dates().TodayString(u"yyyy-mm-dd"), false, f->FarbeDatum());
    // These blocks follow the layout the window uses now, not the one chosen in the working
    // record, which MaleLELayout shows.
    for (const TBlock& b : Bloecke(f->LEFelderLayout())) w.Kasten(b.x, b.y, b.w, b.h, block);
    Rahmen(*RechtsRec.BitmapFarben, w, RechtsOwner);
    if (TRechtsCtrlBasis* r = Rechts(); r && IDRec.ID_Image_Farben > 0)
        r->ChangeCaption(IDRec.ID_Image_Farben, TextFarben(), true);
}

// --- clicks into the chooser

namespace {
// Translates the tag of a chooser cell into a window position. Every tag without a case, positive
// ones included, ends up as efrechts1, so a new cell needs its own case.
enumLEFensterPos PositionVonZelle(NativeInt tag) {
    switch (tag) {
    case -24: return efunten3;
    case -23: return efunten2;
    case -22: return efunten1;
    case -13: return efrechts2;
    default: return efrechts1;
    }
}
}  // namespace

void TLogeingamControlRechtsCtrl::FensteraufteilungClick(TObject* Sender) {
    ILogEingabeRechts* f = Fenster();
    auto* c = dynamic_cast<TControl*>(Sender);
    if (!f || !c) return;
    NativeInt zelle = c->Tag();
    const bool schliessen = dynamic_cast<TqkBitBtn*>(Sender) != nullptr;
    // A label or button inside a cell does not carry the cell's number itself; the tag of its
    // parent does. Without a parent the sender's own tag is kept.
    if ((dynamic_cast<TLabel*>(Sender) || dynamic_cast<TButton*>(Sender) || schliessen) && c->Parent())
        zelle = c->Parent()->Tag();
    // A TqkBitBtn in a cell with a negative tag closes the module there and never opens the menu,
    // even if the window has no split. With any other tag it goes on to the menu like the other
    // controls.
    if (schliessen && zelle < 0) {
        if (f->HatFAufteilung()) f->SchliesseTeilFenster(f->Get_aktiveModule(PositionVonZelle(zelle)));
        return;
    }
    if (!popupFensteraufteilung) {
        // Built on the first click and reused for all cells. The form owns the menu, and the menu
        // owns its items.
        popupFensteraufteilung = new TPopupMenu(RechtsOwner);
        popupFensteraufteilung->SetAutoHotkeys(maManual);
        popupFensteraufteilung->SetOwnerDraw(!(LayoutObjekt().UseThemes()));
        static const enumLEFenster reihe[] = {efStat, efCluster, efKarte, efSat, efRunde, efWeitere, efQuickCheck,
                                              efWebBrowserHaupt1};
        for (enumLEFenster m : reihe) {
            auto* it = new TMenuItem(popupFensteraufteilung);
            it->SetCaption(ModulName(m));
            // The item carries its module as a number, which FensteraufteilungMenuClick casts back
            // to enumLEFenster.
            it->SetTag(NativeInt(m));
            it->OnClick = [this](TObject* s) { FensteraufteilungMenuClick(s); };
            popupFensteraufteilung->Items().Add(it);
        }
    }
    // The menu is shared, so it has to remember the clicked cell before it opens; the item's
    // handler reads the tag to find the position.
    popupFensteraufteilung->SetTag(zelle);
    // The menu opens at the left edge of the control, half way down, converted to screen
    // coordinates.
    TPoint p = c->ClientToScreen(TPoint(0, c->Height() / 2));
    popupFensteraufteilung->Popup(p.X, p.Y);
}

void TLogeingamControlRechtsCtrl::FensteraufteilungMenuClick(TObject* Sender) {
    auto* it = dynamic_cast<TMenuItem*>(Sender);
    if (!it || !popupFensteraufteilung) return;
    ILogEingabeRechts* f = Fenster();
    // The module comes from the item's tag and the position from the menu's tag. Without a window
    // split nothing is placed, but the caption below is still refreshed.
    if (f && f->HatFAufteilung())
        f->SetFenster(PositionVonZelle(popupFensteraufteilung->Tag()), enumLEFenster(it->Tag()));
    if (TRechtsCtrlBasis* r = Rechts(); r && IDRec.ID_Image_Fensteraufteilung > 0)
        r->ChangeCaption(IDRec.ID_Image_Fensteraufteilung, TextFensteraufteilung(), true);
}

void TLogeingamControlRechtsCtrl::ZusatzfensterNeuObenClick(TObject*) {
    // The flag is raised before TextFensteraufteilung runs and lowered after ChangeCaption, so it
    // holds for this one refresh. Keep that order, and add no early return in between, or the flag
    // stays set for later refreshes.
    RechtsRec.ZusatzFensterO = true;
    if (TRechtsCtrlBasis* r = Rechts(); r && IDRec.ID_Image_Fensteraufteilung > 0)
        r->ChangeCaption(IDRec.ID_Image_Fensteraufteilung, TextFensteraufteilung(), true);
    RechtsRec.ZusatzFensterO = false;
}

void TLogeingamControlRechtsCtrl::ZusatzfensterNeuUntenClick(TObject*) {
    // Works as in ZusatzfensterNeuObenClick, with the flag for the lower side.
    RechtsRec.ZusatzFensterU = true;
    if (TRechtsCtrlBasis* r = Rechts(); r && IDRec.ID_Image_Fensteraufteilung > 0)
        r->ChangeCaption(IDRec.ID_Image_Fensteraufteilung, TextFensteraufteilung(), true);
    RechtsRec.ZusatzFensterU = false;
}
