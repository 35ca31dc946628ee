// Colour schemes, the visual style behind each and the colour roles of the styles.
#include "core/facade/main_window.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "ui/layout/label_rolle.h"
#include "foundation/lifetime.h"
#include "foundation/screen_service.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_intern.h"
#include "ui/layout/layout_nachbarn.h"

ToLayout* oLayout = nullptr;

ToLayout& LayoutObjekt() { return Gestartet(oLayout, "ToLayout"); }

namespace {

// While this is set, UseThemes answers false whatever style is active, and the colour lookups hand
// back the caller's own colours.
bool g_kv7ColorMainGewuenscht = false;

const String kWindows = u"Windows";
const String kKv7ColorMain = u"KV7 Color Main";

// These three tests sort the schemes into the families InitThemes chooses styles for;
// eFarbschemaNo counts as light. A new scheme must join one of them, or InitThemes leaves the
// active style as it is.
bool Hell(enumFarbschema s) { return s == eFarbschemaNo || s == eFarbschemaBuntKV5 || s == eFarbschemaBuntKV7; }
bool Nacht(enumFarbschema s) { return s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7; }
bool Kontrast(enumFarbschema s) { return s == eFarbschemaKontrastKV5 || s == eFarbschemaKontrastKV7; }

const String& AktiverStil() { return TStyleManager::ActiveStyle().Name(); }

// Activates a style; a main window locked against drawing is unlocked meanwhile.
bool Aktiviere(const String& name) {
    // The lock state is sampled once, before the constructor body runs, and the destructor locks
    // again only if it was locked then. Since the destructor runs after the return expression, the
    // style change happens entirely unlocked. oScreenSS is tested again because it may be gone by
    // that time.
    struct Sperre {
        bool war = oScreenSS && oScreenSS->hauptwinlocked;
        Sperre() {
            if (war) oScreenSS->UnlockHauptwin(u"ToLayoutBasis.InitThemes");
        }
        ~Sperre() {
            if (war && oScreenSS) oScreenSS->LockHauptWin(u"ToLayoutBasis.InitThemes");
        }
    } sperre;
    // A StilSetzen hook, if set, replaces the style manager completely. TrySetStyle reports
    // failure as false instead of raising, and InitThemes relies on that to try the next style.
    const auto& setzen = kv::detail::LayoutSystem().StilSetzen;
    return setzen ? setzen(name) : TStyleManager::TrySetStyle(name, true);
}

// The parameter c is both the default and the output: the call's own result is ignored, so a
// colour the style does not supply comes back as the caller's default.
template <class T>
TColor Element(T teil, TElementColor welche, TColor c) {
    StyleServices().GetElementColor(TCustomStyleServices::GetElementDetails(teil), welche, c);
    return c;
}

// clNone means the style has no colour for this role; the caller's colour then stands in.
// SchriftFarbe follows the same rule for fonts.
TColor StilFarbe(TStyleColor sc, TColor c) {
    const TColor v = StyleServices().GetStyleColor(sc);
    return v == clNone ? c : v;
}

TColor SchriftFarbe(TStyleFont sf, TColor c) {
    const TColor v = StyleServices().GetStyleFontColor(sf);
    return v == clNone ? c : v;
}

TColor System(TColor c) { return StyleServices().GetSystemColor(c); }

}  // namespace

namespace kv::detail {
// The function-local static is built on first use, so the hooks can be reached regardless of the
// order in which globals are initialised.
TLayoutSystem& LayoutSystem() {
    static TLayoutSystem s;
    return s;
}

// Messages are dropped while oProgrammFkt is null. Callers pass 1 on entering a method and 2 on
// leaving it.
void LayoutSpur(const String& s, Integer art) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, art);
}
}  // namespace kv::detail

bool Kv7ColorMainGewuenscht() { return g_kv7ColorMainGewuenscht; }
void SetKv7ColorMainGewuenscht(bool v) { g_kv7ColorMainGewuenscht = v; }

bool ToLayoutBasis::layoutKv5() { return oSetups && oSetups->getLayout()->LayoutKv5_intern != 0; }

bool ToLayoutBasis::layoutTS5() { return LabelDruck().LabelModulAktiv(); }

enumFarbschema ToLayoutBasis::Farbschema() {
    if (!oSetups) return eFarbschemaNo;
    const enumFarbschema s = oSetups->getLayout()->FarbschemaIntern;
    // The substitute counts only while the stored scheme is the one it was set for. If
    // eFarbschemaNachtKV7 was replaced by eFarbschemaNachtKV5 and the setting then changes to
    // eFarbschemaBuntKV7, the new choice is returned at once, even before InitThemes runs again.
    return hatErsatz_ && s == ersatzFuer_ ? ersatz_ : s;
}

bool ToLayoutBasis::UseThemes() {
    const String& n = AktiverStil();
    // The plain Windows style and KV7 Color Main count as unthemed: under both, the program's own
    // colours apply.
    return !n.empty() && n != kWindows && n != kKv7ColorMain && !g_kv7ColorMainGewuenscht;
}

bool ToLayoutBasis::UseEditThemes() {
    // A pure white input panel colour also switches this on, without any visual style.
    return UseThemes() || (oSetups && oSetups->getLayout()->EingPanelColor_gc == 0x00FFFFFF);
}

TColor ToLayoutBasis::ColorSwitch_gc(TColor Color, TStyleColor styleColor) {
    return UseThemes() ? StilFarbe(styleColor, Color) : Color;
}

TColor ToLayoutBasis::ColorSwitch_gc(TColor Color, TStyleFont styleFont) {
    return UseThemes() ? SchriftFarbe(styleFont, Color) : Color;
}

// Maps a pair of element and part to a colour of the active style. Without themes, or for a pair
// not listed, Color comes back unchanged, so a misspelt pair raises no error and only shows as a
// wrong colour.
TColor ToLayoutBasis::ColorSwitch_gc(TColor Color, const String& Element_, const String& Teil) {
    if (!UseThemes()) return Color;
    const enumFarbschema s = Farbschema();
    auto ist = [&](const char16_t* e, const char16_t* t) { return Element_ == e && Teil == t; };
    if (ist(u"Grid", u"Zelle")) return Element(tgCellNormal, ecFillColor, Color);
    if (ist(u"Grid", u"ZelleHighlight")) {
        TColor r = Color;
        // The style is asked twice with opposite defaults. Only if white and black both come back
        // does it lack a fill colour for selected cells; with a single default, a style that
        // really uses that colour could not be told apart.
        const TColor weiss = Element(tgCellSelected, ecFillColor, TColor(0x00FFFFFF));
        const TColor schwarz = Element(tgCellSelected, ecFillColor, TColor(0));
        if (weiss == 0x00FFFFFF && schwarz == 0) r = StilFarbe(scButtonFocused, Color);
        // Dark and contrast schemes override whatever was found above with the system highlight.
        if (Nacht(s) || Kontrast(s)) r = System(clHighlight);
        return r;
    }
    if (ist(u"Edit", u"TextDisabled")) return Element(teEditTextDisabled, ecTextColor, Color);
    if (ist(u"Grid", u"Hintergrund")) return Element(tgGridRoot, ecFillColor, Color);
    if (ist(u"Grid", u"ZelleText")) return Element(tgCellNormal, ecTextColor, Color);
    if (ist(u"Grid", u"ZelleTextHighlight")) return SchriftFarbe(sfGridItemSelected, Color);
    if (ist(u"Grid", u"Header")) return Element(tgFixedCellNormal, ecFillColor, Color);
    if (ist(u"Grid", u"HeaderText")) return SchriftFarbe(sfGridItemFixedNormal, Color);
    if (ist(u"Menu", u"ItemNormal")) {
        if (s == eFarbschemaNachtKV7) return System(clWindow);
        // StreifenBand in layout_titel.cpp uses the same value for this scheme, so menu and title
        // strip match only if both change together.
        if (s == eFarbschemaKontrastKV7) return 0x02551500;
        return Element(tmMenuItemNormal, ecFillColor, Color);
    }
    if (ist(u"Menu", u"ItemHighlight")) return System(clHighlight);
    if (ist(u"Menu", u"ItemDisabled")) return Element(tmMenuBarItemDisabled, ecFillColor, Color);
    if (ist(u"Menu", u"ItemNormalText")) {
        if (s == eFarbschemaNachtKV7 || s == eFarbschemaKontrastKV7) return SchriftFarbe(sfPanelTextNormal, Color);
        return Element(tmMenuItemNormal, ecTextColor, Color);
    }
    if (ist(u"Menu", u"ItemHighlightText")) {
        if (s == eFarbschemaNachtKV7) return SchriftFarbe(sfPanelTextNormal, Color);
        if (s == eFarbschemaKontrastKV7) return 0x00FFFFFF;
        return Element(tmMenuItemSelected, ecTextColor, Color);
    }
    if (ist(u"Menu", u"ItemDisabledText")) return Element(tmMenuBarItemDisabled, ecTextColor, Color);
    if (ist(u"Panel", u"Hintergrund")) return Element(tpPanelBackground, ecFillColor, Color);
    if (ist(u"Panel", u"Text")) return SchriftFarbe(sfPanelTextNormal, Color);
    if (ist(u"Panel", u"TextDisabled")) return SchriftFarbe(sfPanelTextDisabled, Color);
    if (ist(u"MemoRTF", u"Text")) return System(clWindowText);
    if (ist(u"MemoRTF", u"Hintergrund")) {
        if (oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout)) return StilFarbe(scEdit, Color);
        return System(clWindow);
    }
    if (ist(u"Shape", u"Frame"))
        return s == eFarbschemaKontrastKV5 ? StilFarbe(scGenericBackground, Color) : System(clHighlight);
    if (ist(u"Button", u"Hintergrund")) return StilFarbe(scButtonNormal, Color);
    if (ist(u"Edit", u"Hintergrund")) return StilFarbe(scEdit, Color);
    if (ist(u"Dialog", u"Menu")) return System(clInfoBk);
    if (ist(u"Seite", u"Top")) return oSetups ? oSetups->HintergrundColor_gc(true, eFarbschemaNo) : Color;
    if (ist(u"Toolbar", u"Hintergrund")) {
        // Takes the live colour of the main window's toolbar; before that window or its toolbar
        // exists, the caller's colour is used.
        IKVHauptWin* h = ProgrammFkt().HauptWin();
        TControl* t = h ? h->ToolBarHaupt() : nullptr;
        return t ? t->Color() : Color;
    }
    if (ist(u"Tabs", u"ItemHighlightText"))
        return s == eFarbschemaKontrastKV5 ? System(clHighlight) : Element(tmMenuItemSelected, ecTextColor, Color);
    if (ist(u"All", u"clHighlight")) return System(clHighlight);
    return Color;
}

void ToLayoutBasis::InitThemes(bool) {
    if (!oSetups) return;
    ToSetupLayout* l = oSetups->getLayout();
    // Each run starts from the stored scheme again; without this reset an earlier substitute would
    // survive a style that now loads.
    hatErsatz_ = false;
    if (l->LayoutKv5_intern == 0) {
        if (AktiverStil() != kWindows) Aktiviere(kWindows);
    } else {
        kv::detail::LayoutSpur(u"ToLayoutBasis.InitThemes in", 1);
        const enumFarbschema s = l->FarbschemaIntern;
        // A scheme whose own style fails runs in the older scheme of its family, for this run only:
        // the stored choice stays, so the next start tries its style again.
        auto ersetze = [this](enumFarbschema fuer, enumFarbschema durch) {
            hatErsatz_ = true;
            ersatzFuer_ = fuer;
            ersatz_ = durch;
        };
        if (Hell(s)) {
            bool ok = false;
            if (oSetups->KV7Fkt(eKV7FktNurNeuLayout)) {
                // Noted before the attempt and kept if it fails. UseThemes is false either way,
                // since the fallback is the Windows style.
                g_kv7ColorMainGewuenscht = true;
                ok = Aktiviere(kKv7ColorMain);
            }
            if (!ok && AktiverStil() != kWindows) Aktiviere(kWindows);
        } else if (Nacht(s)) {
            // The short circuit means eFarbschemaNachtKV5 never tries the newer style and goes
            // straight to its own below. Only the newer scheme needs a substitute entry. The
            // contrast family works the same way.
            const bool ok = s == eFarbschemaNachtKV7 && Aktiviere(u"KV7 Dark Main");
            if (!ok) {
                if (s == eFarbschemaNachtKV7) ersetze(s, eFarbschemaNachtKV5);
                Aktiviere(u"Charcoal Dark Slate");
            }
        } else if (Kontrast(s)) {
            const bool ok = s == eFarbschemaKontrastKV7 && Aktiviere(u"KV7 Kontrast Main");
            if (!ok) {
                if (s == eFarbschemaKontrastKV7) ersetze(s, eFarbschemaKontrastKV5);
                Aktiviere(u"Windows10");
                // The style is looked up by name and may be null if it is not registered. Its
                // panel and background colours are replaced inside the style itself, so everything
                // drawn with it is affected.
                if (TCustomStyleServices* w = TStyleManager::Style(u"Windows10")) {
                    w->SetStyleColor(scPanel, 0x00FFFFFF);
                    w->SetStyleColor(scGenericBackground, 0x00E6E6E6);
                }
            }
        }
    }
    // Comes last in both branches, when the active style and any substitute scheme are settled.
    oSetups->InitThemenFarben();
    kv::detail::LayoutSpur(u"ToLayoutBasis.InitThemes out", 2);
}
