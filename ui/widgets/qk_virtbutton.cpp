/*
 * Shows a symbol on a button panel, as a font glyph where the font exists and as a picture
 * otherwise. SetImageName and SetCaption store what to show and call ErstelleElemente, which
 * creates the label and, if needed, the picture; both start hidden, and Paint decides which one is
 * visible and matches it to the current font colour. Because these two children cover the button,
 * clicks, hover events and hints are handed on to them, and mouse presses and releases are passed
 * up to the panels around the button.
 */
#include "ui/widgets/qk_virtbutton.h"

#include "core/facade/program_facade.h"
#include "foundation/screen_service.h"
#include "platform/gfx/icon_fonts.h"
#include "platform/rtl/sysutils.h"
#include "ui/widgets/qk_nachbarn.h"

#include <cmath>

namespace {

// Maps a picture name to its base name without the colour part, to the glyph drawn instead of it
// (0: none) and to its size before scaling.
struct TBildEintrag {
    const char16_t* name;
    const char16_t* basis;
    Char assets;
    Integer w, h;
};

constexpr TBildEintrag kBilder[] = {
    {u"Pfeile\\pfeil_nav_links_dgrau", u"Pfeile\\pfeil_nav_links", 0xE00E, 9, 12},
    {u"Pfeile\\pfeil_nav_rechts_dgrau", u"Pfeile\\pfeil_nav_rechts", 0xE00F, 9, 12},
    {u"Pfeile\\pfeil_nav_unten_dgrau", u"Pfeile\\pfeil_nav_unten", 0xE011, 12, 9},
    {u"Pfeile\\pfeil_nav_oben_dgrau", u"Pfeile\\pfeil_nav_oben", 0xE010, 12, 9},
    {u"Rechts\\Zahnrad_mittelgrau", u"Rechts\\Zahnrad", 0, 20, 20},
    {u"Rechts\\Zahnrad_hellgrau", u"Rechts\\Zahnrad", 0, 20, 20},
    {u"Rechts\\Zahnrad", u"Rechts\\Zahnrad", 0, 20, 20},
    {u"weitere\\schliessen-x_dgrau", u"weitere\\schliessen-x", 0xE10A, 20, 20},
};

bool FontDa(const char16_t* name) { return ScreenSS().fontexists(name); }

String Ersetze(const String& s, const String& alt, const String& neu) {
    String r = s;
    // The search goes on behind the inserted text, so a neu that contains alt is not replaced
    // again. alt must not be empty, as find would then match at every position without end.
    for (size_t p = r.find(alt); p != String::npos; p = r.find(alt, p + neu.size())) r.replace(p, alt.size(), neu);
    return r;
}

bool Nacht() {
    const enumFarbschema s = QkFarbschema();
    return s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7;
}

}  // namespace

// A name with a grey suffix keeps it, or swaps it for another one with a white font or in a night
// scheme; iname is not used then. Any other name is built from iname and a suffix chosen by the
// font colour: Rechts\Zahnrad with black gives Rechts\Zahnrad_schwarz.
String VirtButtonBildname(const String& imgname, const String& iname, TColor fontfarbe) {
    const bool weiss = fontfarbe == 0x00FFFFFF || Nacht();
    if (imgname.find(u"_dgrau") != String::npos) return weiss ? Ersetze(imgname, u"_dgrau", u"_weiss") : imgname;
    if (imgname.find(u"_mittelgrau") != String::npos)
        return weiss ? Ersetze(imgname, u"_mittelgrau", u"_weiss") : imgname;
    if (imgname.find(u"_hellgrau") != String::npos)
        return weiss ? Ersetze(imgname, u"_hellgrau", u"_mittelgrau") : imgname;
    const char16_t* suffix = u"_schwarz";
    // The whole value is compared, high byte included: 0x02666666 gives _mittelgrau, while
    // 0x00666666 ends at _schwarz.
    switch (fontfarbe) {
    case 0x00FFFFFF: suffix = u"_weiss"; break;
    case 0x020173FF: suffix = u"_kontrastorange"; break;
    case 0x0203D032: suffix = u"_menuegruen"; break;
    case 0x02551500: suffix = u"_kontrastdblau"; break;
    case 0x02666666:
    case 0x02858585:
    case 0x02AAAAAA: suffix = u"_mittelgrau"; break;
    case 0x026D9CC6: suffix = u"_nachtgold"; break;
    case 0x02DDDDDD: suffix = u"_hellgrau"; break;
    case 0x02ED8766: suffix = u"_nachtblau"; break;
    case 0x02FA7B3E: suffix = u"_kontrasthblaustark"; break;
    case 0x02FFC9B7: suffix = u"_kontrasthblau"; break;
    default: break;
    }
    return iname + suffix;
}

TqkVirtButton::TqkVirtButton(TComponent* AOwner) : TqkPaintBtnPanel(AOwner) {}

// Can run repeatedly: the children are created once, while their properties and handlers are
// applied again on each call.
void TqkVirtButton::ErstelleElemente() {
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetParentColor(true);
    SetParentFont(true);
    SetStyleElements(0);
    SetStyleName(String());
    if (!lbl) {
        lbl = new TLabel(this);
        lbl->SetParent(this);
        lbl->SetAlign(alClient);
        lbl->SetAlignment(taCenter);
        lbl->SetLayout(tlCenter);
        lbl->SetVisible(false);
    }
    lbl->SetAutoSize(false);
    // The glyph lies on the button's painted shape.
    lbl->SetTransparent(true);
    lbl->SetParentFont(true);
    lbl->SetStyleElements(0);
    lbl->SetStyleName(u"Windows");
    if (!vimg && (!FontDa(kv::gfx::kFontMDL2) || cAssets == 0)) {
        vimg = new TVirtualImage(this);
        vimg->SetParent(this);
        vimg->SetAlign(alClient);
        vimg->SetCenter(true);
        vimg->SetProportional(true);
        vimg->SetImageCollection(oProgrammFkt ? oProgrammFkt->imagecollectionrechts() : nullptr);
        vimg->SetVisible(false);
    }
    // Assigns the stored handler again so that children created just now receive it.
    SetOnClick(OnClick);
    OnMouseDown = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) { VirtMouseDown(s, b, sh, x, y); };
    OnMouseUp = [this](TObject* s, TMouseButton b, TShiftState sh, Integer x, Integer y) { VirtMouseUp(s, b, sh, x, y); };
    // The glyph and the picture cover the whole button, so they forward the release too: without
    // it the rows holding the button would stay pressed after every click on the symbol.
    lbl->OnMouseDown = OnMouseDown;
    lbl->OnMouseUp = OnMouseUp;
    if (vimg) {
        vimg->OnMouseDown = OnMouseDown;
        vimg->OnMouseUp = OnMouseUp;
    }
    SetOnMouseEnter(OnMouseEnter);
    SetOnMouseLeave(OnMouseLeave);
    RundungOhneRahmen = true;
}

void TqkVirtButton::SetOnClick(TNotifyEvent e) {
    OnClick = e;
    for (TControl* c : {static_cast<TControl*>(lbl), static_cast<TControl*>(vimg)}) {
        if (!c) continue;
        c->OnClick = e;
        c->SetCursor(e ? crHandPoint : crDefault);
    }
}

void TqkVirtButton::SetOnMouseEnter(TNotifyEvent e) {
    OnMouseEnter = e;
    if (lbl) lbl->OnMouseEnter = e;
    if (vimg) vimg->OnMouseEnter = e;
}

void TqkVirtButton::SetOnMouseLeave(TNotifyEvent e) {
    OnMouseLeave = e;
    if (lbl) lbl->OnMouseLeave = e;
    if (vimg) vimg->OnMouseLeave = e;
}

void TqkVirtButton::SetHint(const String& s) {
    TControl::SetHint(s);
    SetShowHint(!s.empty());
    for (TControl* c : {static_cast<TControl*>(lbl), static_cast<TControl*>(vimg)}) {
        if (!c) continue;
        c->SetHint(Hint());
        c->SetShowHint(ShowHint());
    }
}

void TqkVirtButton::SetImageName(const String& s, double skalfaktor) {
    imgname = s;
    Integer w = 0, h = 0;
    for (const TBildEintrag& e : kBilder)
        if (s == e.name) {
            iname = e.basis;
            cAssets = e.assets;
            w = e.w;
            h = e.h;
            break;
        }
    // Called after cAssets is set, because that value helps decide whether a picture control is
    // created.
    ErstelleElemente();
    if (vimg) {
        // Rounds to the nearest pixel, halves upwards: a 9 x 12 arrow at a factor of 1.5 becomes
        // 14 x 18.
        vimg->SetImageWidth(Integer(std::lround(skalfaktor * w)));
        vimg->SetImageHeight(Integer(std::lround(skalfaktor * h)));
    }
    Invalidate();
}

// cAssetc is preferred; cSymbol is the fallback from the second font, used when the first font is
// missing or cAssetc is 0.
void TqkVirtButton::SetCaption(Char cAssetc, Char cSymbol) {
    ErstelleElemente();
    imgname.clear();
    iname.clear();
    cAssets = cAssetc;
    csymbol = cSymbol;
    Invalidate();
}

void TqkVirtButton::Paint() {
    auto zeigeGlyphe = [this](const char16_t* font, Char c) {
        // Properties are written only when they differ, since setting them invalidates the label
        // and would cause a further paint from inside this one.
        if (lbl->Font().Name() != font) lbl->Font().SetName(font);
        if (lbl->Font().Color() != Font().Color()) lbl->Font().SetColor(Font().Color());
        if (lbl->Font().Style() != 0) lbl->Font().SetStyle(0);
        const String text(1, c);
        if (lbl->Caption() != text) lbl->SetCaption(text);
        if (!lbl->Visible()) lbl->SetVisible(true);
        if (vimg && vimg->Visible()) vimg->SetVisible(false);
    };
    if (lbl && cAssets != 0 && FontDa(kv::gfx::kFontMDL2)) {
        zeigeGlyphe(kv::gfx::kFontMDL2, cAssets);
    } else if (lbl && csymbol != 0 && FontDa(kv::gfx::kFontUISymbol)) {
        zeigeGlyphe(kv::gfx::kFontUISymbol, csymbol);
    } else if (vimg) {
        if (!vimg->Visible()) vimg->SetVisible(true);
        if (lbl && lbl->Visible()) lbl->SetVisible(false);
        // Resolved at paint time, so the picture follows a change of font colour or scheme.
        const String name = VirtButtonBildname(imgname, iname, Font().Color());
        if (vimg->ImageName() != name) vimg->SetImageName(name);
    }
    TqkPaintBtnPanel::Paint();
}

void TqkVirtButton::VirtMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    auto* p = dynamic_cast<TqkPaintBtnPanel*>(Parent());
    // The panel that reacts may be the parent or the one above it, so both are called. X and Y are
    // passed on unconverted and refer to Sender, not to the receiving panel.
    if (p && p->OnMouseDown) p->OnMouseDown(Sender, Button, Shift, X, Y);
    auto* pp = Parent() ? dynamic_cast<TqkPaintBtnPanel*>(Parent()->Parent()) : nullptr;
    if (pp && pp->OnMouseDown) pp->OnMouseDown(Sender, Button, Shift, X, Y);
}

void TqkVirtButton::VirtMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    auto* p = dynamic_cast<TqkPaintBtnPanel*>(Parent());
    if (p && p->OnMouseUp) p->OnMouseUp(Sender, Button, Shift, X, Y);
    // Goes to the same two levels as the press, so a panel that got the press can also end it.
    auto* pp = Parent() ? dynamic_cast<TqkPaintBtnPanel*>(Parent()->Parent()) : nullptr;
    if (pp && pp->OnMouseUp) pp->OnMouseUp(Sender, Button, Shift, X, Y);
}
