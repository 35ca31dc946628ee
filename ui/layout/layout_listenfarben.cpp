// Colours of everything that lists things: the caption and footer panels of a list, the
// alternating row colour, control lists, selection-grid tiles, the area colours of the modules,
// left-hand menu items and hint panels.
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_farben_intern.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/winskal.h"

using namespace kv::detail;

namespace {

// For controls whose colours are set by code: without style elements the style does not paint its
// own colours over Color and Font.
void OhneStil(TControl* c) {
    c->SetStyleName(u"Windows");
    c->SetStyleElements(0);
}

}  // namespace

// Later lines win over earlier ones, so their order matters. The first block chooses by MitStyles;
// the three tests at the end apply with and without styles, and the KV2 and KV7 contrast schemes
// get their final colour there.
TColor ToLayoutBasis::KV7GridFooterpanelColor(bool MitStyles) {
    const enumFarbschema s = Farbschema();
    const TColor B = Seitenhintergrund();
    TColor a = 0x00808080;
    if (MitStyles) {
        if (s == eFarbschemaKV2 || s == eFarbschemaBuntKV5) a = clBtnFace;
        else a = ColorSwitch_gc(Prozent(B, 20), u"Panel", u"Hintergrund");
        if (s == eFarbschemaNachtKV7) a = Prozent(a, -30);
    } else if (s == eFarbschemaKontrastKV5) {
        a = 0x00FFFFFF;
    } else if (s == eFarbschemaNachtKV5 || s == eFarbschemaNachtKV7) {
        a = B;
    } else if (s == eFarbschemaBuntKV5) {
        a = clBtnFace;
    } else if (s == eFarbschemaBuntKV7) {
        a = Prozent(B, 30);
    }
    // Taken when the contrast colour for the page background is black. It replaces the scheme's
    // colour from above, with a fixed grey while IstDatenpflegeCall holds.
    if (Kontrastfarbe(B, 2) == 0) a = oSetups && oSetups->IstDatenpflegeCall() ? TColor(0x00999999) : Prozent(B, -8);
    if (s == eFarbschemaKV2) a = B;
    if (s == eFarbschemaKontrastKV7) a = Prozent(B, -8);
    return a;
}

// Goes with KV7GridFooterpanelColor: the pattern appears where that function leaves the BuntKV7
// scheme its own tint. When the contrast colour is black, another colour was chosen there and the
// pattern is off.
enumPaintPanelMuster ToLayoutBasis::KV7GridFooterpanelMuster() {
    return Farbschema() == eFarbschemaBuntKV7 && Kontrastfarbe(Seitenhintergrund(), 2) != 0 ? ePaintPSeitenHell
                                                                                          : ePaintPNone;
}

// Layered like the footer colour, but based on g, a shadow of the page background, and the test
// for black contrast asks about g as well. The last two assignments are final for KV2 and the KV7
// contrast scheme, whatever MitStyles says.
TColor ToLayoutBasis::KV7GridCaptionpanelColor(bool MitStyles) {
    const enumFarbschema s = Farbschema();
    const TColor g = Schatten(Seitenhintergrund(), 0.8f);
    TColor a;
    if (MitStyles) {
        a = s == eFarbschemaKV2             ? g
            : s == eFarbschemaBuntKV5       ? clBtnFace
            : s == eFarbschemaKontrastKV7   ? TColor(0x02DFDFDF)
                                            : ColorSwitch_gc(g, u"Panel", u"Hintergrund");
    } else {
        a = s == eFarbschemaBuntKV5 ? clBtnFace : s == eFarbschemaKontrastKV5 ? TColor(0x00FFFFFF) : g;
    }
    if (Kontrastfarbe(g, 2) == 0) a = GrafikHelfer().GetColorProzent_tc(g, -15);
    if (s == eFarbschemaKV2) a = clBtnFace;
    if (s == eFarbschemaKontrastKV7) a = 0x02DFDFDF;
    return a;
}

TColor ToLayoutBasis::GridWechselfarbe(TColor hauptfarbe, bool GridHatHintergrundbild) {
    const TColor c = hauptfarbe;
    if (c == 0x00FFFFFF) return Schatten(c, GridHatHintergrundbild ? 0.95f : 0.93f);
    if (c == 0) return GridHatHintergrundbild ? Schatten(c, 1.05f) : Prozent(c, 30);
    if (!IstHell(c)) return Prozent(c, -30);
    return Prozent(c, GridHatHintergrundbild ? 70 : 80);
}

// Asks GetColorsGridRowDB for one sample row per state, so a control list follows the colours of
// the database grid rows. The current row's brush is then derived from the marked one and replaces
// the value just fetched; its pen and font remain.
void ToLayoutBasis::GetControllistColor(TColor& rectbrushcolorallg1, TColor& rectpencolorallg1, TColor& fontcolorallg1,
                                        TColor& rectbrushcolorallg2, TColor& rectpencolorallg2, TColor& fontcolorallg2,
                                        TColor& rectbrushcolorcurrent, TColor& rectpencolorcurrent,
                                        TColor& fontcolorcurrent, TColor& rectbrushcolormouseover,
                                        TColor& rectpencolormouseover, TColor& fontcolormouseover,
                                        TColor& rectbrushcolormark, TColor& rectpencolormark, TColor& fontcolormark,
                                        bool MitStyles) {
    // The numbers 1 and 2 stand for the two alternating rows. The call also fills s, w and ps,
    // which are dropped here.
    auto zeile = [&](bool current, bool mouseover, bool mark, Integer nr, TColor& brush, TColor& pen, TColor& font) {
        TColor s = 0, w = 0;
        TPenStyle ps = psSolid;
        GetColorsGridRowDB(current, mouseover, mark, nr, brush, pen, s, w, font, ps, false, false, 0, 0, 0, MitStyles);
    };
    zeile(false, false, false, 1, rectbrushcolorallg1, rectpencolorallg1, fontcolorallg1);
    zeile(false, false, false, 2, rectbrushcolorallg2, rectpencolorallg2, fontcolorallg2);
    zeile(true, false, false, 1, rectbrushcolorcurrent, rectpencolorcurrent, fontcolorcurrent);
    zeile(false, true, false, 1, rectbrushcolormouseover, rectpencolormouseover, fontcolormouseover);
    zeile(false, false, true, 1, rectbrushcolormark, rectpencolormark, fontcolormark);
    // The current row shows a lighter or darker variant of the marked colour.
    const enumFarbschema sch = Farbschema();
    const bool nacht = sch == eFarbschemaNachtKV5 || sch == eFarbschemaNachtKV7;
    rectbrushcolorcurrent = IstHell(rectbrushcolormark) && !nacht ? Prozent(rectbrushcolormark, 50)
                                                                  : Prozent(rectbrushcolormark, -60);
}

// Colours one label of an item. The style is removed first because it would override the font
// colour; the contrast check comes last, as it works on the colour just set. Without selection or
// hover the label takes the list's own font colour.
void ToLayoutBasis::ControllistSetFontColor(TControlList* controllist, Integer aindex, TOwnerDrawState astate,
                                            TLabel* tl) {
    if (!controllist || !tl) return;
    OhneStil(tl);
    TControlListItemSelectionOptions& o = controllist->ItemSelectionOptions();
    TColor farbe = controllist->Font().Color();
    // Decided by ItemIndex rather than by astate, so the current item has this colour whatever
    // state is passed, and it goes before hover.
    if (aindex == controllist->ItemIndex()) farbe = o.FocusedFontColor;
    else if (astate & odHotLight) farbe = o.HotFontColor;
    tl->Font().SetColor(farbe);
    CheckStyleKontrast(tl->Font(), true);
}

// For eFarbschemaNo nothing is assigned, so the caller must fill the nine variables beforehand, as
// AuswahlGridBeforeDrawItem does. Mind the order: the parameters go normal, selected, hot, but the
// helper setze takes normal, hot, selected.
void ToLayoutBasis::AuswahlGridGetColors(TColor& untergrundnormal, TColor& untergrundselected, TColor& untergrundhot,
                                         TColor& rahmennormal, TColor& rahmenselected, TColor& rahmenhot,
                                         Integer& rahmenstaerkenormal, Integer& rahmenstaerkeselected,
                                         Integer& rahmenstaerkehot) {
    const enumFarbschema s = Farbschema();
    const TColor B = Seitenhintergrund();
    auto setze = [&](TColor un, TColor uh, TColor us, TColor rn, TColor rh, TColor rs, Integer sn, Integer sh,
                     Integer ss) {
        untergrundnormal = un, untergrundhot = uh, untergrundselected = us;
        rahmennormal = rn, rahmenhot = rh, rahmenselected = rs;
        rahmenstaerkenormal = sn, rahmenstaerkehot = sh, rahmenstaerkeselected = ss;
    };
    switch (s) {
        case eFarbschemaKV2:
        case eFarbschemaBuntKV5:
        case eFarbschemaBuntKV7: {
            const TColor hell = Prozent(B, 10), tief = Schatten(B, 0.9f);
            setze(hell, tief, tief, 0x00FFFFFF, Kontrastfarbe(hell), Kontrastfarbe(hell), 1, 0, 2);
            break;
        }
        case eFarbschemaNachtKV5:
        case eFarbschemaNachtKV7: {
            const TColor p = ColorSwitch_gc(oSetups ? oSetups->getLayout()->EingPanelColor_gc : 0, u"Panel",
                                            u"Hintergrund");
            // In the night schemes a tile keeps one background in the three states; the border, 0
            // against 2 wide, shows hover and selection.
            setze(p, p, p, 0, 0x026D9CC6, 0x02ED8766, 0, 2, 2);
            break;
        }
        case eFarbschemaKontrastKV5:
        case eFarbschemaKontrastKV7:
            setze(0x00FFFFFF, 0x02551500, 0x02FFC9B7, 0x02551500, 0, 0x00000002, 1, 0, 0);
            break;
        case eFarbschemaNo:
            break;
    }
}

// Loads defaults, lets the scheme replace them, then picks one set for the tile, selection before
// hover. The button is shown for a hovered or selected tile even if there is no shape.
void ToLayoutBasis::AuswahlGridBeforeDrawItem(TqkForm* f, TShape* shape, TControlListButton* btn, bool mouseover,
                                              bool markiert, bool) {
    // Scheme 0 defines no tile colours of its own; its tiles take those of the other day schemes.
    const TColor B = Seitenhintergrund();
    const TColor hell = Prozent(B, 10), tief = Schatten(B, 0.9f);
    TColor un = hell, us = tief, uh = tief, rn = 0x00FFFFFF, rs = Kontrastfarbe(hell), rh = rs;
    Integer sn = 1, ss = 2, sh = 0;
    AuswahlGridGetColors(un, us, uh, rn, rs, rh, sn, ss, sh);
    if (btn) btn->SetVisible(mouseover || markiert);
    if (!shape) return;
    TColor u = un, r = rn;
    Integer st = sn;
    if (markiert) u = us, r = rs, st = ss;
    else if (mouseover) u = uh, r = rh, st = sh;
    shape->Pen().SetStyle(psSolid);
    shape->Pen().SetWidth(f ? f->Wert2ScreenX(st, eFontFaktorHeight) : st);
    shape->Pen().SetColor(r);
    shape->Brush().SetColor(u);
    // A pen of width 0 would still draw a line one pixel wide, so it is switched off, as for the
    // hovered tile of the day schemes. Setting psSolid above brings the line back when the same
    // shape is drawn in another state.
    if (shape->Pen().Width() == 0) shape->Pen().SetStyle(psClear);
    shape->Invalidate();
}

// For a module, bereich is the index into its stored shades; the general area has one stored
// colour, and its other two shades are computed with 0.9 and 1.2. Without setups, with an index
// above 2 and for eFarbNrAktiv the result is 0, which also reads as black.
TColor ToLayoutBasis::eFarbNrFarbe(enumFarbNr nr, enumFarbNrBereich bereich) {
    if (!oSetups) return 0;
    const ToSetupLayout& l = *oSetups->getLayout();
    const auto i = static_cast<std::size_t>(bereich);
    if (i > 2) return 0;
    switch (nr) {
        case eFarbNrNone:
        case eFarbNrAllg:
            return bereich == eFarbNrBereichMittel ? l.HintergrundStd_gc
                                                   : Schatten(l.HintergrundStd_gc,
                                                              bereich == eFarbNrBereichDunkel ? 0.9f : 1.2f);
        case eFarbNrQSO: return l.ColorQSO[i];
        case eFarbNrLogCheck: return l.ColorLogCheck[i];
        case eFarbNrStatistik: return l.ColorStatistik[i];
        case eFarbNrKarten: return l.ColorKarten[i];
        case eFarbNrZARador: return l.ColorZARador[i];
        case eFarbNrSat: return l.ColorSat[i];
        case eFarbNrQSL: return l.ColorQSL[i];
        case eFarbNrLexikon: return l.ColorLexikon[i];
        case eFarbNrKalender: return l.ColorKalender[i];
        case eFarbNrWeitere: return l.ColorWeitere[i];
        case eFarbNrAktiv: break;
    }
    return 0;
}

// An active item goes before hover. Items with a picture take the module colour for nr, dark when
// active and medium on hover, except in the KV7 contrast scheme. Those without compute a general
// colour, which the night and contrast schemes then replace. In the remaining state ugcolor is
// kept, passed through ColorSwitch_gc in the KV7 contrast scheme.
TColor ToLayoutBasis::LinksMenue_GetColor(TColor ugcolor, enumFarbNr nr, bool Bild, bool MouseOver, bool akt) {
    const enumFarbschema s = Farbschema();
    const TColor B = Seitenhintergrund();
    TColor r = 0x00FFFFFF;
    if (akt && !Bild) {
        r = ColorSwitch_gc(oSetups ? oSetups->getLayout()->EingCaptionPanelColor_gc : 0, u"Menu", u"ItemHighlight");
        if (s == eFarbschemaNachtKV7) r = 0x02734C4B;
        else if (s == eFarbschemaNachtKV5) r = Prozent(B, 10);
        else if (s == eFarbschemaKontrastKV5) r = 0x02909795;
        else if (s == eFarbschemaKontrastKV7) r = 0x02FA7B3E;
    } else if (akt) {
        r = s == eFarbschemaKontrastKV7 ? TColor(0x020173FF) : eFarbNrFarbe(nr, eFarbNrBereichDunkel);
    } else if (MouseOver && Bild) {
        r = s == eFarbschemaKontrastKV7 ? TColor(0x02FFC9B7) : eFarbNrFarbe(nr, eFarbNrBereichMittel);
    } else if (MouseOver) {
        r = IstHell(B) ? Prozent(B, -10) : Prozent(B, 60);
        if (s == eFarbschemaNachtKV7) r = 0x023D2928;
        else if (s == eFarbschemaNachtKV5) r = Prozent(B, 20);
        else if (s == eFarbschemaKontrastKV5) r = Prozent(0x02909795, -30);
        else if (s == eFarbschemaKontrastKV7) r = 0x02AFCDFA;
    } else {
        r = s == eFarbschemaKontrastKV7 ? ColorSwitch_gc(ugcolor, u"Panel", u"Hintergrund") : ugcolor;
    }
    return r;
}

void ToLayoutBasis::SetColorHintPanel(TqkForm* f, TPanel* p, double fontfaktor, bool grid) {
    if (!p) return;
    OhneStil(p);
    p->SetColor(clYellow);
    p->SetBevelInner(bvNone);
    p->SetBevelOuter(bvNone);
    const enumFarbschema s = Farbschema();
    const TColor B = Seitenhintergrund();
    // With grid the brightness of the page is not asked; otherwise a dark page gets a white panel.
    // The two KV7 schemes below replace the colour in either case.
    TColor farbe = grid ? Prozent(B, 10) : !IstHell(B) ? TColor(0x00FFFFFF) : Prozent(B, -30);
    if (s == eFarbschemaKontrastKV7) farbe = 0x02AFCDFA;
    else if (s == eFarbschemaNachtKV7) farbe = 0x026D9CC6;
    p->SetColor(farbe);
    for (Integer i = 0; i < p->ControlCount(); ++i) {
        auto* l = dynamic_cast<TLabel*>(p->Controls(i));
        if (!l) continue;
        OhneStil(l);
        l->Font().SetColor(Kontrastfarbe(farbe));
        if (f) l->Font().SetSize(f->RemFontX(fontfaktor, nullptr));
        CheckStyleKontrast(l->Font(), false);
        TFontStyles st = l->Font().Style() & ~TFontStyles(fsBold);
        // A label with Tag 1 is made bold; the others lose bold but keep styles such as italic or
        // underline.
        if (l->Tag() == 1) st |= fsBold;
        l->Font().SetStyle(st);
    }
}

namespace kv::detail {

// The lambdas fetch LayoutObjekt() at the time of the call and hold no pointer to it. The two
// popup hooks take a canvas pointer and do nothing when it is null, so the measuring hook then
// leaves w and h as passed.
void ListenHooksFuellen() {
    TqkLayoutDienste& l = QkLayoutDienste();
    l.LinksMenue_GetColor = [](TColor hg, enumFarbNr nr, bool Bild, bool MouseOver, bool akt) {
        return LayoutObjekt().LinksMenue_GetColor(hg, nr, Bild, MouseOver, akt);
    };
    l.KV7GridCaptionpanelColor = [](bool mitStyles) { return LayoutObjekt().KV7GridCaptionpanelColor(mitStyles); };
    l.GlobPopupMeasureItemallg = [](TMenuItem* item, TCanvas* canvas, Integer& w, Integer& h, TqkForm* f) {
        if (canvas) LayoutObjekt().GlobPopupMeasureItemallg(item, *canvas, w, h, f);
    };
    l.GlobPopupDrawItemallg = [](TMenuItem* item, TCanvas* canvas, const TRect& r, bool sel, TqkForm* f, bool datum) {
        if (canvas) LayoutObjekt().GlobPopupDrawItemallg(item, *canvas, r, sel, f, datum);
    };
    QkPaintDienste().eFarbNrFarbe = [](enumFarbNr nr, enumFarbNrBereich b) { return LayoutObjekt().eFarbNrFarbe(nr, b); };
}

// Has to name the same five hooks as ListenHooksFuellen; one forgotten here would stay callable
// after the others are gone.
void ListenHooksLeeren() {
    TqkLayoutDienste& l = QkLayoutDienste();
    l.LinksMenue_GetColor = nullptr;
    l.KV7GridCaptionpanelColor = nullptr;
    l.GlobPopupMeasureItemallg = nullptr;
    l.GlobPopupDrawItemallg = nullptr;
    QkPaintDienste().eFarbNrFarbe = nullptr;
}

}  // namespace kv::detail
