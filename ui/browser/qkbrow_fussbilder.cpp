// The images of the button-bar footer: by colour scheme, footer shade, page-button setting and
// icon font, the names the sort, layout, navigation, maximise and arrow buttons and the magnifier
// ask for.
#include "ui/browser/qkbrow.h"
#include "ui/browser/brow_fussbilder.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "foundation/screen_service.h"
#include "platform/gfx/imagecollection.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_buttons.h"

#include <algorithm>

namespace kv::detail {

// Picks the letter that goes into a picture name and reports through mitHot whether hover and
// pressed variants belong to it. The scheme is tested before the shade, so a dark footer under
// eFarbschemaNachtKV7 still gives n. The letter k comes out in two cases that only mitHot tells
// apart: true for eFarbschemaKontrastKV7, false for a light footer in the remaining schemes.
String BrowBildBuchstabe(enumFarbschema schema, bool dunkel, bool& mitHot) {
    mitHot = true;
    if (schema == eFarbschemaNachtKV7) return u"n";
    if (schema == eFarbschemaKontrastKV7) return u"k";
    if (dunkel) return u"b";
    mitHot = false;
    return u"k";
}

// Joins folder, basis and letter: BrowSortierung under eFarbschemaNachtKV7 gives
// Brow\BrowSortierung_n, with Brow\BrowSortierung_n_mo as hot and Brow\BrowSortierung_n_p as
// selected. When mitHot comes back false, only the base name is filled in. G is passed on
// unscaled.
TBrowFussBild BrowSchemaBild(const String& basis, enumFarbschema schema, bool dunkel, Integer G) {
    bool mitHot = false;
    const String name = u"Brow\\" + basis + u"_" + BrowBildBuchstabe(schema, dunkel, mitHot);
    TBrowFussBild b{name, G};
    if (mitHot) {
        b.hot = name + u"_mo";
        b.selected = name + u"_p";
    }
    return b;
}

// Builds the list in two passes: the general pictures first, then the replacements for the dark
// contrast footer, so the later block has to stay last. A light footer without page buttons and
// with the symbol font yields three entries: up, down and maximise. A button that is not in the
// list keeps the images it has, because the caller only walks these entries.
std::vector<std::pair<enumBrowFussKnopf, TBrowFussBild>> BrowKnopfBilder(enumFarbschema schema, bool dunkel, bool seiten,
                                                                        bool symbolfont) {
    std::vector<std::pair<enumBrowFussKnopf, TBrowFussBild>> r;
    auto add = [&](enumBrowFussKnopf k, TBrowFussBild b) {
        // A button already in the list is overwritten in its place, so it occurs once and the last
        // add for it wins.
        for (auto& e : r)
            if (e.first == k) {
                e.second = std::move(b);
                return;
            }
        r.emplace_back(k, std::move(b));
    };
    const String topInaktiv = u"Brow\\brow_top_grau_inaktiv", bottomInaktiv = u"Brow\\brow_bottom_grau_inaktiv";
    const String farbe = dunkel ? u"weiss" : u"grau";
    auto bild = [](const String& n, Integer g, const String& disabled) {
        TBrowFussBild b{n, g};
        b.disabled = disabled;
        return b;
    };
    // With page buttons present, the plain top and bottom pictures move to them, and the up and
    // down buttons take the top2 and bottom2 pictures instead. Without them, up and down use the
    // plain pictures and the page buttons get no entry.
    if (seiten) {
        add(eBrowFussNachOben, bild(u"Brow\\brow_top2_" + farbe, 13, topInaktiv));
        add(eBrowFussNachUnten, bild(u"Brow\\brow_bottom2_" + farbe, 13, bottomInaktiv));
        add(eBrowFussSeiteHoch, bild(u"Brow\\brow_top_" + farbe, 13, topInaktiv));
        add(eBrowFussSeiteRunter, bild(u"Brow\\brow_bottom_" + farbe, 13, bottomInaktiv));
    } else {
        add(eBrowFussNachOben, bild(u"Brow\\brow_top_" + farbe, 13, topInaktiv));
        add(eBrowFussNachUnten, bild(u"Brow\\brow_bottom_" + farbe, 13, bottomInaktiv));
    }
    TBrowFussBild max{u"Brow\\brow_max_" + farbe, 20};
    // Pressed and selected share one picture, so the button looks the same while held down and
    // while it stays down; on a light footer that is Brow\brow_normal_grau.
    max.pressed = max.selected = u"Brow\\brow_normal_" + farbe;
    add(eBrowFussMax, max);
    // With the symbol font installed the left and right buttons get no picture here, which leaves
    // room for a character as their caption.
    const bool pfeile = !symbolfont;
    if (pfeile) {
        // Dark grey is the disabled look on a dark footer but the normal look on a light one, so
        // the light branch sets no separate disabled picture.
        if (dunkel) {
            add(eBrowFussLinks, bild(u"Pfeile\\pfeil_normal-fett_links_weiss", 15, u"Pfeile\\pfeil_normal-fett_links_dgrau"));
            add(eBrowFussRechts, bild(u"Pfeile\\pfeil_normal-fett_rechts_weiss", 15, u"Pfeile\\pfeil_normal-fett_rechts_dgrau"));
        } else {
            add(eBrowFussLinks, TBrowFussBild{u"Pfeile\\pfeil_normal-fett_links_dgrau", 15});
            add(eBrowFussRechts, TBrowFussBild{u"Pfeile\\pfeil_normal-fett_rechts_dgrau", 15});
        }
    }
    // Both conditions are needed: the contrast scheme on a light footer keeps the general entries
    // from above. The block also adds the sort button, which has no general entry, at the fixed
    // size 20 instead of the caller's G.
    if (schema == eFarbschemaKontrastKV7 && dunkel) {
        add(eBrowFussSortierung, TBrowFussBild{u"Brow\\brow_sortierung_grau_weisserUG", 20});
        auto grau = [&](const String& n, const String& hot, const String& sel, const String& dis, Integer g) {
            TBrowFussBild b{n, g};
            b.hot = hot;
            b.selected = sel;
            b.disabled = dis;
            return b;
        };
        if (seiten) {
            add(eBrowFussNachOben, grau(u"Brow\\brow_top2_weiss", u"Brow\\brow_top2_grau", u"Brow\\brow_top2_grau", topInaktiv, 13));
            add(eBrowFussNachUnten,
                grau(u"Brow\\brow_bottom2_weiss", u"Brow\\brow2_bottom_grau", u"Brow\\brow_bottom2_grau", bottomInaktiv, 13));
            add(eBrowFussSeiteHoch, grau(u"Brow\\brow_top_weiss", u"Brow\\brow_top_grau", u"Brow\\brow_top_grau", topInaktiv, 13));
            add(eBrowFussSeiteRunter,
                grau(u"Brow\\brow_bottom_weiss", u"Brow\\brow_bottom_grau", u"Brow\\brow_bottom_grau", bottomInaktiv, 13));
        } else {
            add(eBrowFussNachOben, grau(u"Brow\\brow_top_weiss", u"Brow\\brow_top_grau", u"Brow\\brow_top_grau", topInaktiv, 13));
            add(eBrowFussNachUnten,
                grau(u"Brow\\brow_bottom_weiss", u"Brow\\brow_bottom_grau", u"Brow\\brow_bottom_grau", bottomInaktiv, 13));
        }
        TBrowFussBild m{u"Brow\\brow_max_weiss", 20};
        m.hot = m.disabled = u"Brow\\brow_max_grau";
        m.pressed = m.selected = u"Brow\\brow_normal_weiss";
        add(eBrowFussMax, m);
        if (pfeile) {
            add(eBrowFussLinks, grau(u"Pfeile\\pfeil_normal-fett_links_weiss", u"Pfeile\\pfeil_normal-fett_links_grau",
                                     u"Pfeile\\pfeil_normal-fett_links_grau", u"Pfeile\\pfeil_normal-fett_links_dgrau", 15));
            add(eBrowFussRechts, grau(u"Pfeile\\pfeil_normal-fett_rechts_weiss", u"Pfeile\\pfeil_normal-fett_rechts_grau",
                                      u"Pfeile\\pfeil_normal-fett_rechts_grau", u"Pfeile\\pfeil_normal-fett_rechts_dgrau", 15));
        }
    }
    return r;
}

}  // namespace kv::detail

namespace {
// The picture of a name in the right-hand image collection (also under its base name after the
// folder), at g × g pixels; none when the collection does not hold it.
std::unique_ptr<TBitmap> Bild(const String& name, Integer g) {
    TImageCollection* c = ProgrammFkt().imagecollectionrechts();
    if (!c || name.empty() || g <= 0) return nullptr;
    Integer i = c->GetIndexByName(name);
    // The full name is tried first; only if that fails is the part after the first backslash
    // looked up, so Brow\brow_top_grau is also found as brow_top_grau.
    if (const size_t p = name.find(u'\\'); i < 0 && p != String::npos) i = c->GetIndexByName(name.substr(p + 1));
    return i >= 0 ? c->GetBitmap(i, g, g) : nullptr;
}

// Buttons take their images through the layout engine; the speed buttons of this window layer
// show a glyph instead, drawn from the collection.
void Setze(TqkBrow* brow, TControl* b, const kv::detail::TBrowFussBild& i) {
    // A missing button is skipped, so callers may pass members that were not created.
    if (!b) return;
    LayoutObjekt().SetBtnImagesUndName(b, i.bild, i.groesse, i.hot, i.pressed, i.selected, i.disabled, false);
    // The layout engine received the unscaled size above, while the glyph needs real pixels and is
    // therefore requested at the scaled size. If the collection lacks the picture, the glyph stays
    // as it was.
    if (auto* s = dynamic_cast<TSpeedButton*>(b))
        if (auto bmp = Bild(i.bild, brow->Wert2ScreenX(i.groesse, eFontFaktorHeight))) {
            s->Glyph().Assign(bmp.get());
            // The glyph holds a single picture, not a strip with one part per button state.
            s->SetNumGlyphs(1);
            s->GlyphChanged();
        }
}

// A button without picture and caption still shows what it does.
void Ersatz(TSpeedButton* b, const char16_t* zeichen) {
    // Once a character is set the caption is no longer empty, so calling this again changes
    // nothing.
    if (b && b->Glyph().Empty() && b->Caption().empty()) b->SetCaption(zeichen);
}
}  // namespace

void TqkBrow::FooterBilderSortierung(Integer G, bool dunkel) {
    Setze(this, btnFooterSortListNeu, kv::detail::BrowSchemaBild(u"BrowSortierung", QkFarbschema(), dunkel, G));
}

void TqkBrow::FooterBilderKnoepfe(Integer G, bool dunkel) {
    using namespace kv::detail;
    const enumFarbschema schema = QkFarbschema();
    Setze(this, btnFooterbrLayoutKurz, BrowSchemaBild(u"BrowLayoutKurz", schema, dunkel, G));
    Setze(this, btnFooterbrLayoutDetails, BrowSchemaBild(u"BrowLayoutTabelle", schema, dunkel, G));
    Setze(this, btnFooterbrLayoutListe, BrowSchemaBild(u"BrowLayoutListe", schema, dunkel, G));
    Setze(this, btnFooterbrLayoutIcons, BrowSchemaBild(u"BrowLayoutIcons", schema, dunkel, G));
    // Without settings the footer is treated as having no page buttons.
    const bool seiten = oSetups && oSetups->getLayout()->Liste_SeiteHochrunter;
    const bool symbole = ScreenSS().fontexists(kBrowSymbolFont);
    for (const auto& [k, bild] : BrowKnopfBilder(schema, dunkel, seiten, symbole)) {
        // Stays null for a key without a case, and Setze then does nothing.
        TControl* b = nullptr;
        switch (k) {
        case eBrowFussSortierung: b = btnFooterSortListNeu; break;
        case eBrowFussNachOben: b = btnFooternachoben; break;
        case eBrowFussNachUnten: b = btnFooternachunten; break;
        case eBrowFussSeiteHoch: b = btnFooterSeiteHoch; break;
        case eBrowFussSeiteRunter: b = btnFooterSeiteRunter; break;
        case eBrowFussMax: b = btnFooterbrowmax; break;
        case eBrowFussLinks: b = btnFooternachlinks; break;
        case eBrowFussRechts: b = btnFooternachrechts; break;
        }
        Setze(this, b, bild);
    }
    // The substitutes must follow all Setze calls, because Ersatz decides by whether a glyph has
    // arrived by then.
    Ersatz(btnFooterbrLayoutListe, u"\x2630");
    Ersatz(btnFooterbrLayoutDetails, u"\x25A6");
    Ersatz(btnFooterbrLayoutKurz, u"\x2261");
    Ersatz(btnFooterbrLayoutIcons, u"\x25A3");
    Ersatz(btnFooternachoben, u"\x21D1");
    Ersatz(btnFooternachunten, u"\x21D3");
    Ersatz(btnFooterSeiteHoch, u"\x25B2");
    Ersatz(btnFooterSeiteRunter, u"\x25BC");
    Ersatz(btnFooterbrowmax, u"\x25A1");
    Ersatz(btnFooternachlinks, u"\x25C0");
    Ersatz(btnFooternachrechts, u"\x25B6");
    // The font colour matters where the arrows are shown as characters: white on a dark footer,
    // grey on a light one.
    const TColor pfeilFarbe = dunkel ? clWhite : clGray;
    btnFooternachlinks->Font().SetColor(pfeilFarbe);
    btnFooternachrechts->Font().SetColor(pfeilFarbe);

    // The magnifier, from the right-hand image collection when it holds the picture.
    const String lupe = BrowLupenBild(schema);
    // The name of the last magnifier is remembered, so repeated calls under the same scheme do not
    // load it again. It is stored before the lookup, which means a picture the collection lacks is
    // not searched for again until the name changes.
    if (imgFootersucheneu && lupenbild != lupe) {
        lupenbild = lupe;
        if (auto bmp = Bild(lupe, Wert2ScreenX(16, eFontFaktorHeight))) {
            imgFootersucheneu->Picture().Assign(bmp.get());
            imgFootersucheneu->SetCenter(true);
        }
    }
}
