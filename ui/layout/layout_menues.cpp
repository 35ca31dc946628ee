// Owner-drawn menus: the popup menus of every window (tall items in the program font, scheme
// colours, an accent bar, group headings, arrows, date sort marks, separators, the icon column of
// the older schemes) and the main menus (the items of the bar with the home icon, the drop-down
// items with their icon column, icons by caption, group headings and check squares).
#include "core/facade/main_window.h"
#include "core/facade/program_facade.h"
#include "core/settings/setup_layout.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_farben_intern.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/winskal.h"

#include <array>
#include <tuple>
#include <vector>

using namespace kv::detail;

namespace {

// The shown texts of the captions the painters compare with, looked up once per dictionary build.
struct TMenueTexte {
    Integer stand = -1;
    // Only compared, never read through: a different list forces a reload even if stand is equal.
    const void* liste = nullptr;
    String datum, datumEsc, startseite, start, kopf1, kopf2;
    // The drop-down vocabulary: a shown caption and its icon number.
    std::vector<std::pair<String, Integer>> vokabular;
};

// Returns a cache that is refreshed in place when the dictionary's build or list has changed. The
// reference stays valid, but its texts can change with a later call, so the painters fetch it anew
// for each item.
const TMenueTexte& Texte() {
    static TMenueTexte t;
    if (t.stand == WoerterbuchStand() && t.liste == UebersetzungsListe) return t;
    t.stand = WoerterbuchStand();
    t.liste = UebersetzungsListe;
    t.datum = Uebersetze(u"Datum");
    t.datumEsc = Uebersetze(u"Datum Esc");
    t.startseite = Uebersetze(u"Startseite");
    t.start = Uebersetze(u"Start");
    t.kopf1 = Uebersetze(u"myKorvane");
    t.kopf2 = Uebersetze(u"Zusatzfunktionen");
    // The number is the index both into the picture table of GlobHauptmenueDrawItem and into the
    // image list. Several captions may share one, as Programm-Optionen and Optionen share 2.
    static const std::pair<const char16_t*, Integer> v[] = {
        {u"\u00DCbersicht", 0},  {u"Inhalt", 1},         {u"Programm-Optionen", 2}, {u"Optionen", 2},
        {u"QSO-Eingabe", 3},     {u"Eintragen", 3},      {u"LogCheck", 4},          {u"Beenden", 5},
        {u"SAT-Liste", 6},       {u"Weltkarte", 7},      {u"Eingabefenster", 8},    {u"Monitor", 9},
        {u"Beenden und zur Startseite", 10}, {u"Startseite", 10},
    };
    // Otherwise the captions of the previous dictionary would remain in front and still match.
    t.vokabular.clear();
    for (const auto& [de, nr] : v) t.vokabular.emplace_back(Uebersetze(de), nr);
    return t;
}

Integer W(TqkForm* f, Integer n) { return f ? f->Wert2ScreenX(n, eFontFaktorWidth) : n; }
Integer H(TqkForm* f, Integer n) { return f ? f->Wert2ScreenX(n, eFontFaktorHeight) : n; }

// The item's first ">" is its last character.
bool FuehrtWeiter(const String& s) {
    // So "Mehr>" counts, while "a>b>" does not, because its first sign is in the middle.
    const std::size_t p = s.find(u'>');
    return p != String::npos && p + 1 == s.size();
}

const ToSetupLayout* Layout() { return oSetups ? oSetups->getLayout() : nullptr; }
TColor Eingabefarbe() { return Layout() ? Layout()->EingCaptionPanelColor_gc : TColor(0x0055BFFF); }

// The program font on a menu canvas at factor times the program size.
void Schrift(ToLayoutBasis& e, TCanvas& cv, TqkForm* f, double faktor) {
    // Without a form, or if RemFontX gives 0 or less, the canvas keeps its present size.
    GrafikHelfer().gallSetFontName(cv, oSetups ? oSetups->GetFontName() : String(u"Segoe UI"));
    e.CheckStyleKontrast(cv.Font(), false);
    if (f) {
        const Integer gr = f->RemFontX(faktor, &cv);
        if (gr > 0) cv.Font().SetSize(gr);
    }
}

struct TPopupFarben {
    // PopupFarben fills these by position, so their order must not change. A colours the accent
    // bar of a selected item, C that of a checked one; N is the normal background and chk the
    // background of a checked item.
    TColor A, C, N, sel, chk, kopfGrau, trenn;
    bool kopfGrauNormal = false;  // a disabled heading keeps the ordinary text colour
};

TPopupFarben PopupFarben(ToLayoutBasis& e) {
    const TColor E = Eingabefarbe();
    const TColor N = e.ColorSwitch_gc(0x00FFFFFF, u"Menu", u"ItemNormal");
    const TColor hl = e.ColorSwitch_gc(clHighlight, u"All", u"clHighlight");
    auto chk = [&](TColor a) { return e.ColorSwitch_gc(Prozent(a, 70), u"Menu", u"ItemHighlight"); };
    switch (e.Farbschema()) {
        case eFarbschemaNachtKV5: {
            const TColor A = 0x02C9780C;
            return {A, Schatten(A, 1.6f), 0x021F1F1F, 0x02715C5B, chk(A), hl, 0x808080};
        }
        case eFarbschemaNachtKV7:
            return {0x026D9CC6, 0x02ED8766, 0x023D2928, 0x02715C5B, 0x02734C4B, 0x026D9CC6, 0x808080};
        case eFarbschemaKontrastKV5: return {E, E, N, 0x02909795, chk(E), hl, 0xC0C0C0};
        case eFarbschemaKontrastKV7: {
            // The 0 for kopfGrau is never drawn, because kopfGrauNormal makes the painter skip it.
            TPopupFarben p{0x020173FF, 0x020173FF, N, 0x02FFC9B7, chk(0x020173FF), 0, 0xC0C0C0};
            p.kopfGrauNormal = true;
            return p;
        }
        default:
            return {E, E, N, e.ColorSwitch_gc(Prozent(E, 60), u"Menu", u"ItemHighlight"), chk(E), hl, 0xC0C0C0};
    }
}

}  // namespace

// Uses the same font factor 1.1 as GlobPopupDrawItem; if the two differed, the text might no
// longer fit its item. The width adds 60 units and is at least 120: without scaling a text of 50
// gives 110 and so 120, one of 100 gives 160. A sender that is no menu item leaves both values as
// they were.
void ToLayoutBasis::GlobPopupMeasureItem(TObject* sender, TCanvas& acanvas, Integer& Width, Integer& Height,
                                         TqkForm* f) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item) return;
    if (f) changefontdpi(f, acanvas.Font(), 0, 0);
    Schrift(*this, acanvas, f, 1.1);
    Width = acanvas.TextWidth(item->Caption()) + W(f, 20) + W(f, 40);
    Height = acanvas.TextHeight(u"X") + H(f, 8);
    if (item->Caption() == u"-") Height = H(f, 20);
    if (Width < W(f, 120)) Width = W(f, 120);
}

void ToLayoutBasis::GlobPopupMeasureItemallg(TObject* sender, TCanvas& acanvas, Integer& Width, Integer& Height,
                                             TqkForm* f) {
    GlobPopupMeasureItem(sender, acanvas, Width, Height, f);
}

void ToLayoutBasis::GlobPopupDrawItemallg(TObject* sender, TCanvas& acanvas, const TRect& arect, bool Selected,
                                          TqkForm* f, bool DatumZeichen) {
    (void)DatumZeichen;
    GlobPopupDrawItem(sender, acanvas, arect, Selected, f);
}

// Turns the caption into the shown text, picks background and text colour from the item's state,
// then paints in layers: background, accent bar, picture, and last the separator or the text. The
// brush colour is set again after a bar or frame, so that the later layers start from the item's
// background.
void ToLayoutBasis::GlobPopupDrawItem(TObject* sender, TCanvas& acanvas, const TRect& arect, bool Selected,
                                      TqkForm* f) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item) return;
    TCanvas& cv = acanvas;
    TRect R = arect;
    if (f) changefontdpi(f, cv.Font(), 0, 0);
    const TPopupFarben p = PopupFarben(*this);
    const TMenueTexte& tx = Texte();
    const bool neuerLook = NurNeuLayout();

    const String& caption = item->Caption();
    String T = caption;
    bool kopf = false;
    // Whatever precedes the heading mark is dropped along with it. This has to come before
    // FuehrtWeiter, which would otherwise find the ">" of the mark first.
    if (const std::size_t h = T.find(u"<h>"); h != String::npos) {
        T = T.substr(h + 3);
        kopf = true;
    }
    if (FuehrtWeiter(T)) T.pop_back();
    // Compares with the translated captions, so the sort mark follows the dictionary; the second
    // caption is shown as the plain date word with a downward triangle.
    if (T == tx.datum) T = tx.datum + u" \u25B3";
    else if (T == tx.datumEsc) T = tx.datum + u" \u25BD";
    // Comes after the comparisons, which need the original spelling.
    if (kopf) T = AnsiUpperCase(T);

    TColor hg = p.N;
    if (!Selected || kopf) hg = item->Checked() ? p.chk : p.N;
    else hg = p.sel;
    TColor schrift = Kontrastfarbe(hg);
    // A disabled item falls back to the normal background even if it is selected or checked, but
    // unless it is a heading it still gets its accent bar below.
    if (!item->Enabled()) {
        if (kopf) {
            if (!p.kopfGrauNormal) schrift = p.kopfGrau;
        } else {
            schrift = ColorSwitch_gc(0x808080, u"Menu", u"ItemDisabledText");
        }
        hg = p.N;
    }
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(hg);
    cv.FillRect(R);
    if (!kopf && (Selected || item->Checked())) {
        const TColor bar = Selected ? p.A : p.C;
        GrafikHelfer().Rectangle_gc(cv, R.Left, R.Top, R.Left + W(f, 10), R.Bottom, bar, bar, true, true);
        cv.Brush().SetColor(hg);
    }
    auto bild = [&] { ZeichneCaptionBild(item, R, &cv, f); };
    if (neuerLook) {
        if (T.find(u"QSLr =") != String::npos || T.find(u"QSLs =") != String::npos) bild();
    } else {
        if (Selected) {
            const TColor rahmen = ColorSwitch_gc(Prozent(Eingabefarbe(), -20), u"Menu", u"ItemHighlight");
            GrafikHelfer().Rectangle_gc(cv, R, rahmen, hg, true, true);
        }
        if (!UseThemes()) {
            if (!Selected && !item->Checked())
                GrafikHelfer().Rectangle_gc(cv, R.Left + W(f, 3), R.Top, R.Left + W(f, 15), R.Bottom, 0,
                                            Prozent(GlobZellenMarkierFarbe, 20), false, true);
            cv.Brush().SetColor(hg);
            bild();
        }
    }
    // The text starts 32 units from the left edge, clear of the bar, which is 10 wide. A separator
    // reaches back to 32 - 30 + 10 = 12, just right of the bar.
    R.Left += W(f, 2) + W(f, 30);
    R.Top += H(f, 1);
    R.Right -= W(f, 1);
    R.Bottom -= H(f, 1);
    if (T == u"-") {
        GrafikHelfer().Line_gc(cv, R.Left - W(f, 30) + W(f, 10), R.Top + (R.Bottom - R.Top) / 2, R.Right,
                               R.Top + (R.Bottom - R.Top) / 2, p.trenn);
        return;
    }
    Schrift(*this, cv, f, 1.1);
    if (f && (Selected || cv.TextHeight(u"X") == f->Canvas().TextHeight(u"X"))) {
        // Set anew through another size, so that the device takes the font afresh.
        const Integer gr = cv.Font().Size();
        cv.Font().SetSize(8);
        cv.Font().SetHeight(-8);
        cv.Font().SetSize(gr);
    }
    cv.Brush().SetStyle(bsSolid);
    cv.Brush().SetColor(hg);
    cv.Font().SetColor(schrift);
    // Centred by the height of an X rather than of the text itself, so the items line up: in a row
    // of 24 with a text height of 16 the text starts 4 below the top.
    const Integer y = R.Top + (R.Bottom - R.Top - cv.TextHeight(u"X")) / 2;
    cv.TextRect(R, R.Left, y, T);
    // Asks the full caption, since T has already lost its ">". Font name and brush style are set
    // back because the canvas belongs to the caller.
    if (FuehrtWeiter(caption)) {
        const String alt = cv.Font().Name();
        cv.Font().SetName(u"Arial");
        cv.Brush().SetStyle(bsClear);
        cv.TextOut(R.Left + (R.Right - R.Left) - W(f, 20), R.Top + (R.Bottom - R.Top - cv.TextHeight(u"X")) / 2,
                   u"\u25BA");
        cv.Font().SetName(alt);
        cv.Brush().SetStyle(bsSolid);
    }
}

// The minimum of 120 applies before the further 30 units are added, so an item is at least 150
// units wide: without scaling a text of 70 gives 90, then 120, then 150. The height is 1.3 times
// the text height, 26 for 20; a separator gets 5 units.
void ToLayoutBasis::GlobHauptmenueMeasureItem(TObject* sender, TCanvas& acanvas, Integer& Width, Integer& Height,
                                              TqkForm* f) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item) return;
    Schrift(*this, acanvas, f, 1.0);
    Width = acanvas.TextWidth(item->Caption()) + W(f, 20);
    Height = RundeGerade(acanvas.TextHeight(u"X") * 1.3);
    if (Width < W(f, 120)) Width = W(f, 120);
    Width += W(f, 30);
    if (Trim(item->Caption()) == u"-") Height = H(f, 5);
}

// Paints an item of the menu bar. The start page item is special: without a main window, or while
// that window reports it as not enabled, its text is cleared and just the background remains.
void ToLayoutBasis::GlobHauptmenueDrawItemw(TObject* sender, TCanvas& acanvas, const TRect& arect, bool Selected,
                                            TqkForm* f) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item) return;
    TCanvas& cv = acanvas;
    Integer L = arect.Left, T = arect.Top;
    const Integer R = arect.Right, B = arect.Bottom;
    String text = item->Caption();
    // A pair becomes one sign, so "A && B" gives "A & B"; p then steps past the kept sign so that
    // it is not paired again.
    for (std::size_t p = 0; (p = text.find(u"&&", p)) != String::npos; ++p) text.erase(p, 1);
    Schrift(*this, cv, f, 1.0);
    TColor fuell = ColorSwitch_gc(clBtnFace, u"Menu", u"ItemNormal");
    TColor schrift = ColorSwitch_gc(clBlack, u"Menu", u"ItemNormalText");
    if (Selected && item->Enabled()) {
        const TColor E = Eingabefarbe();
        fuell = ColorSwitch_gc(E, u"Menu", u"ItemHighlight");
        schrift = ColorSwitch_gc(Kontrastfarbe(E), u"Menu", u"ItemHighlightText");
    }
    GrafikHelfer().Rectangle_gc(cv, arect, fuell, fuell, false, true);
    const TMenueTexte& tx = Texte();
    if (Trim(text) == tx.startseite) {
        IKVHauptWin* hw = ProgrammFkt().HauptWin();
        if (!hw || !hw->hauptmenuitemstartseiteenabled()) {
            text.clear();
        } else {
            TFormBildressourcen* res = BildressourcenFkt().Allg();
            if (const TGraphic* g = res ? res->Grafik(u"imgbtnhome16") : nullptr)
                cv.Draw(L + W(f, 5), T + H(f, 1) + (B - T - g->Height()) / 2, *g);
            // Measured before L moves past the icon. In an item 90 wide, without scaling, 65
            // remain beside the icon, so a text of 70 is replaced by the short form.
            if (R - L - W(f, 25) < cv.TextWidth(text)) text = tx.start;
            L += W(f, 25);
        }
    }
    L += W(f, 2);
    if (const std::size_t p = text.find(u"&&"); p != String::npos) text.erase(p, 1);
    if (text != u"-") GrafikHelfer().TextRect_gc(cv, TRect{L, T, R, B}, L + W(f, 3), T + H(f, 3), text, schrift);
    else GrafikHelfer().Line_gc(cv, L, T + H(f, 3), R, T + H(f, 3), 0xC0C0C0);
}

// Paints one drop-down item: fill, icon column, icon, text or line, and the check square. Headings
// are recognised by their translated caption, not by a mark as in the popup menus, and their fill
// and text colour do not react to selection.
void ToLayoutBasis::GlobHauptmenueDrawItem(TObject* sender, TCanvas& acanvas, const TRect& arect, bool Selected,
                                           TqkForm* f) {
    auto* item = dynamic_cast<TMenuItem*>(sender);
    if (!item) return;
    TCanvas& cv = acanvas;
    const Integer L = arect.Left, T = arect.Top, R = arect.Right, B = arect.Bottom;
    const String t = Trim(item->Caption());
    Schrift(*this, cv, f, 1.0);
    const TMenueTexte& tx = Texte();
    const TColor E = Eingabefarbe();
    const TColor liste = oSetups ? oSetups->globBrowColorkv5_gc : TColor(0);
    const bool kopf = t == tx.kopf1 || t == tx.kopf2;
    TColor fuell = ColorSwitch_gc(0x00FFFFFF, u"Menu", u"ItemNormal");
    TColor schrift = clBlack;
    if (kopf) {
        fuell = ColorSwitch_gc(Prozent(liste, -1), u"Menu", u"ItemNormal");
        schrift = ColorSwitch_gc(0x00FFFFFF, u"Menu", u"ItemNormalText");
    } else if (Selected) {
        fuell = ColorSwitch_gc(Prozent(E, 30), u"Menu", u"ItemHighlight");
        schrift = ColorSwitch_gc(Kontrastfarbe(E), u"Menu", u"ItemHighlightText");
    }
    const TColor rahmen = ColorSwitch_gc(Prozent(E, -20), u"Menu", u"ItemHighlight");
    GrafikHelfer().Rectangle_gc(cv, arect, rahmen, fuell, Selected, true);
    if (!UseThemes() && !Selected && !kopf)
        GrafikHelfer().Rectangle_gc(cv, L - W(f, 1), T, L + W(f, 14), B, 0, liste, false, true);

    Integer nr = -1;
    for (const auto& [text, n] : tx.vokabular)
        if (t == text) {
            nr = n;
            break;
        }
    TFormBildressourcen* res = BildressourcenFkt().Allg();
    if (res && nr >= 0) {
        // The pictures of layout generation 5 with their design sizes; 9 has none.
        static const std::array<std::tuple<const char16_t*, Integer, Integer>, 11> bilder{{
            {u"imgbtn18x16x0", 14, 18}, {u"imgbtn15x15x7", 15, 15}, {u"imgbtn18x16x2", 16, 18},
            {u"imgbtn15x15x1b", 18, 18}, {u"imgbtn15x15x4b", 15, 18}, {u"imgbtn18x16x5", 18, 18},
            {u"imgbtn18x16x6", 18, 16}, {u"imgbtn18x16x7", 16, 18}, {u"imgbtn18x16x8", 18, 18},
            {nullptr, 0, 0}, {u"imgbtnhome16", 17, 16},
        }};
        // The index is not checked here, so the numbers of the vocabulary must keep to 0 to 10; a
        // higher one needs a further entry in the table.
        const auto& [name, bw, bh] = bilder[static_cast<std::size_t>(nr)];
        const Integer x = L + W(f, 1) + W(f, 5), y = T + H(f, 1);
        const TGraphic* g = (layoutKv5() || layoutTS5()) && name ? res->Grafik(name) : nullptr;
        // The image list steps in when another layout generation is active, when the entry has no
        // name, as 9, or when the resource gives no picture.
        if (g) cv.StretchDraw(TRect{x, y, x + W(f, bw), y + H(f, bh)}, *g);
        else if (res->ImageListMenueh && nr < res->ImageListMenueh->Count())
            res->ImageListMenueh->Draw(cv, x, y, nr, item->Enabled());
    }
    // The rectangle starts at 22 units and the text 10 further in, at 32. A picture from the table
    // ends at 24 at most, and the check square lies between the two, from 25 to 29.
    const TRect text{L + W(f, 2) + W(f, 15) + W(f, 5), T + H(f, 1), R - W(f, 1), B - H(f, 1)};
    cv.Brush().SetStyle(bsClear);
    if (t == u"-") GrafikHelfer().Line_gc(cv, L, T + H(f, 3), R, T + H(f, 3), 0xC0C0C0);
    else GrafikHelfer().TextRect_gc(cv, text, text.Left + W(f, 10), text.Top, t, schrift);
    if (item->Checked()) {
        const TColor m = ColorSwitch_gc(Layout() ? Layout()->MenueColor_gc : TColor(0), u"Menu", u"ItemNormal");
        GrafikHelfer().Rectangle_gc(cv, text.Left + W(f, 3), text.Top + H(f, 9), text.Left + W(f, 7),
                                    text.Top + H(f, 13), Prozent(m, 40), Prozent(m, 70), true, true);
    }
}
