// Colours of lists: the row colours by state, scheme and layout, the alternating row colour, the
// footer and caption panels, area colours, selection tiles, left-hand menu items, hint panels and
// the grouped list items.
#include "common/layout_bild.h"
#include "common/layout_fixture.h"
#include "platform/vcl/controllist.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/grafik_farben.h"

namespace {

// Checks which colours the layout engine picks for lists and their surroundings, depending on
// colour scheme, row state and a few global settings. A test sets the scheme through Schema or
// Stil, adjusts globals or the look L(), then asks the engine through E(). Expected shades are
// calculated with the helpers P, Sch and Kontrast on ToGrafikFarben, so a test fixes the base
// colour and the percentage rather than the resulting number. Row tests go through Farben, which
// returns a fresh Zeile. The last test paints a real list box and counts pixels instead of
// comparing returned colours.
TColor P(TColor c, float p) {
    ToGrafikFarben g;
    return g.GetColorProzent_gc(c, p);
}
TColor Sch(TColor c, float f) {
    ToGrafikFarben g;
    return g.GetSchattenHSL(c, f);
}

TColor Kontrast(TColor c) {
    ToGrafikFarben g;
    return g.GetColorSchwarzWeiss_gc(c, 0);
}
// Depends on the order of enumFarbschema: everything up to eFarbschemaBuntKV7 counts as a day
// scheme, for which no style is expected. A value inserted before it would be counted as one too.
bool Tag(enumFarbschema s) { return s <= eFarbschemaBuntKV7; }

struct Zeile {
    // Marker values, not colours to be used: a field that still holds 0x12345 after the call was
    // not written by the engine. The pen style psDot serves the same purpose.
    TColor brush = 0x12345, pen = 0x12345, sline = 0x12345, wline = 0x12345, font = 0x12345;
    TPenStyle stil = psDot;
};

class Listenfarben : public LayoutTest {
protected:
    // The list colours are globals and some tests overwrite them without putting them back, so
    // every test has to start from the values set here.
    void SetUp() override {
        LayoutTest::SetUp();
        // The program's list colours as a reset leaves them, with the selection colour of a reset.
        GlobZellenMarkierFarbe = 0x00800000;
        // The byte 02 at the top belongs to the value and is compared as well; 0x00EFFFFF would
        // not be equal.
        GlobListenFarbe2 = 0x02EFFFFF;
        GlobListenFarbe1 = 0x00FFFFFF;
        GlobListenSchriftFarbe = 0;
    }
    // The scheme with its style in force.
    void Stil(enumFarbschema s) {
        // Goes back to the plain style first, so that a style from an earlier call does not
        // linger. InitThemes comes last because it has to see the scheme set just before.
        TStyleManager::SetStyle(u"Windows");
        SetKv7ColorMainGewuenscht(false);
        Schema(s);
        E().InitThemes(true);
    }
    Zeile Farben(bool current, bool maus, bool mark, Integer nr, bool LE = false, bool muster = false,
                 TColor le = 0, TColor le2 = 0, TColor leGrid = 0) {
        // A new set of markers for each call, so that no colour from an earlier row can pass for a
        // result.
        Zeile z;
        E().GetColorsGridRowDB(current, maus, mark, nr, z.brush, z.pen, z.sline, z.wline, z.font, z.stil, LE, muster,
                               le, le2, leGrid, true);
        return z;
    }
};

TEST_F(Listenfarben, ClassicRowsAlternateAndTheCurrentRowKeepsTheSelectionColour) {
    Schema(eFarbschemaKV2, false);
    // Odd rows take GlobListenFarbe2 and even rows GlobListenFarbe1, with counting from 1.
    const TColor erwartet[] = {0x02EFFFFF, 0x00FFFFFF, 0x02EFFFFF, 0x00FFFFFF};
    for (Integer nr = 1; nr <= 4; ++nr) {
        SCOPED_TRACE(nr);
        const Zeile z = Farben(false, false, false, nr);
        EXPECT_EQ(z.brush, erwartet[nr - 1]);
        // The mouse changes nothing in the classic layout.
        EXPECT_EQ(Farben(false, true, false, nr).brush, erwartet[nr - 1]);
        // The lines are the same in all four rows: white darkened by 10 percent, even where the
        // row itself is tinted.
        EXPECT_EQ(z.sline, P(0xFFFFFF, -10));
        EXPECT_EQ(z.wline, z.sline);
        EXPECT_EQ(z.pen, TColor(0x12345));  // the frame stays as the caller had it
        EXPECT_EQ(z.stil, psDot);
    }
    // Row 3 would be 0x02EFFFFF when idle. Being current replaces that with the selection colour
    // and turns the text white; a marked row gets the same background without being current.
    const Zeile c = Farben(true, false, false, 3);
    EXPECT_EQ(c.brush, TColor(0x800000));
    EXPECT_EQ(c.font, TColor(0xFFFFFF));
    EXPECT_EQ(Farben(false, false, true, 2).brush, TColor(0x800000));
    // Without a second row colour the lines keep the caller's colours.
    GlobListenFarbe1 = 0;
    EXPECT_EQ(Farben(false, false, false, 1).sline, TColor(0x12345));
}

TEST_F(Listenfarben, ClassicEntryListStripes) {
    Schema(eFarbschemaKV2, false);
    struct Fall {
        TColor le, le2, grid, gerade;
    };
    // How an even row is chosen, in order of the rows: a second entry colour wins; without one, a
    // grid colour equal to the entry colour gives the plain list colour; otherwise the entry
    // colour is lightened by 40 percent.
    const Fall faelle[] = {
        {0x00C0FFC0, 0x00AAAAAA, 0x1, 0x00AAAAAA},
        {0x00C0FFC0, 0, 0x00C0FFC0, 0x00FFFFFF},
        {0x00C0FFC0, 0, 0x1, P(0x00C0FFC0, 40)},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(Farben(false, false, false, 2, true, true, f.le, f.le2, f.grid).brush, f.gerade);
        // Odd rows ignore the entry colours in the classic layout and keep the list colour.
        EXPECT_EQ(Farben(false, false, false, 3, true, true, f.le, f.le2, f.grid).brush, TColor(0x02EFFFFF));
        // Without the striped pattern the list colours stay.
        EXPECT_EQ(Farben(false, false, false, 2, true, false, f.le, f.le2, f.grid).brush, TColor(0xFFFFFF));
    }
}

TEST_F(Listenfarben, NewLayoutRowUnderTheMouse) {
    // The selection colour 0x800000 lightened by 90 percent and then darkened by 10. The order of
    // the two steps matters for the result.
    const TColor hover = P(P(0x800000, 90), -10);
    Schema(eFarbschemaNo);  // new-layout-only switch on
    Zeile z = Farben(false, true, false, 3);
    EXPECT_EQ(z.brush, hover);
    EXPECT_EQ(z.pen, hover);
    EXPECT_EQ(z.wline, hover);
    // Only this line keeps the undiluted selection colour; background, frame and the other line
    // share the hover shade.
    EXPECT_EQ(z.sline, TColor(0x800000));
    EXPECT_EQ(z.stil, psSolid);
    Schema(eFarbschemaBuntKV5);  // switch off: the frame is the selection colour darkened
    z = Farben(false, true, false, 3);
    EXPECT_EQ(z.brush, hover);
    EXPECT_EQ(z.pen, P(0x800000, -5));
    // Another selection colour is lifted by half.
    GlobZellenMarkierFarbe = 0x00604020;
    // The lift by 90 percent belongs to 0x800000 alone. For 0x604020 it is 50, followed by the
    // same darkening by 10.
    EXPECT_EQ(Farben(false, true, false, 3).brush, P(P(0x604020, 50), -10));
}

TEST_F(Listenfarben, NewLayoutIdleRowsAndTextBySchemes) {
    struct Fall {
        enumFarbschema s;
        Integer nr;
        TColor brush, font;
    };
    const Fall faelle[] = {
        {eFarbschemaNo, 1, 0x02EFFFFF, 0x111111},          // black text becomes 0x111111
        {eFarbschemaBuntKV7, 2, 0x00FFFFFF, 0x111111},
        // Night and contrast schemes with their styles: fixed stripes, texts by contrast.
        {eFarbschemaKontrastKV5, 2, 0xF3F3F3, 0},
        {eFarbschemaKontrastKV7, 2, 0x02EEEEEE, 0},
        {eFarbschemaNachtKV7, 2, 0x02322525, 0xFFFFFF},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.s) * 10 + f.nr);
        Stil(f.s);
        // Makes sure the style is really in force, or really absent, before the colours are
        // judged; otherwise a wrong colour could simply come from a style that was not loaded.
        EXPECT_EQ(E().UseThemes(), !Tag(f.s));
        const Zeile z = Farben(false, false, false, f.nr);
        EXPECT_EQ(z.brush, f.brush);
        EXPECT_EQ(z.font, f.font);
    }
    // Odd rows of the styled schemes take the style's cell colour.
    Stil(eFarbschemaNachtKV7);
    // The expected value is asked from the style instead of written down, because the cell colour
    // belongs to the style.
    EXPECT_EQ(Farben(false, false, false, 1).brush, E().ColorSwitch_gc(0xFFFFFF, u"Grid", u"Zelle"));
    // Equal row colours: the contrast scheme's even rows keep them, and so do its lines.
    GlobListenFarbe1 = GlobListenFarbe2;
    Stil(eFarbschemaKontrastKV7);
    const Zeile z = Farben(false, false, false, 2);
    // The counterpart to the table above, where the same row 2 in this scheme was 0x02EEEEEE. With
    // both row colours equal the stripe disappears and the cell colour remains.
    EXPECT_EQ(z.brush, E().ColorSwitch_gc(0xFFFFFF, u"Grid", u"Zelle"));
    EXPECT_EQ(z.sline, TColor(0x02DFDFDF));
    EXPECT_EQ(z.wline, TColor(0x02DFDFDF));
}

TEST_F(Listenfarben, NightSchemeWeakerContrastGreysWhiteText) {
    Stil(eFarbschemaNachtKV7);
    EXPECT_EQ(Farben(false, false, false, 2).font, TColor(0xFFFFFF));
    // Only idle rows are greyed by this setting. The current row goes on choosing its text by
    // contrast to its own background.
    L().Nacht_KontrastSchwaecher = true;
    EXPECT_EQ(Farben(false, false, false, 2).font, TColor(0x02BBBBBB));
    EXPECT_EQ(Farben(true, false, false, 2).font, Kontrast(Farben(true, false, false, 2).brush));  // not idle
    // The weaker contrast is still switched on here, so the white text shows that Kontrast takes
    // precedence over it.
    L().Kontrast = true;
    EXPECT_EQ(Farben(false, false, false, 2).font, TColor(0xFFFFFF));
}

TEST_F(Listenfarben, NewLayoutEntryListColours) {
    Schema(eFarbschemaNo);
    // Unlike the classic layout, odd rows take the full entry colour here. Even rows follow the
    // familiar choice: second colour, plain list colour if the grid colour equals the entry
    // colour, or 40 percent lighter.
    EXPECT_EQ(Farben(false, false, false, 1, true, true, 0xC0FFC0, 0, 0x1).brush, TColor(0xC0FFC0));
    EXPECT_EQ(Farben(false, false, false, 2, true, true, 0xC0FFC0, 0, 0x1).brush, P(0xC0FFC0, 40));
    EXPECT_EQ(Farben(false, false, false, 2, true, true, 0xC0FFC0, 0xAAAAAA, 0x1).brush, TColor(0xAAAAAA));
    EXPECT_EQ(Farben(false, false, false, 2, true, true, 0xC0FFC0, 0, 0xC0FFC0).brush, TColor(0xFFFFFF));
    // No stripes without the pattern, except in the contrast schemes.
    EXPECT_EQ(Farben(false, false, false, 2, true, false, 0xC0FFC0, 0, 0x1).brush, TColor(0xC0FFC0));
    Schema(eFarbschemaKontrastKV5);
    // The grid colour equals the entry colour and there is no pattern, yet the fixed stripe of the
    // contrast scheme is used.
    EXPECT_EQ(Farben(false, false, false, 2, true, false, 0xC0FFC0, 0, 0xC0FFC0).brush, TColor(0xF3F3F3));
}

TEST_F(Listenfarben, AlternatingRowColour) {
    struct Fall {
        TColor c;
        bool bild;
        TColor r;
    };
    // Pure white and pure black have fixed answers, since shading by percent starts from other
    // colours. A dark colour such as 0x400000 is shifted by -30, a light one such as 0xC0FFFF by
    // 80, or by 70 when bild is set.
    const Fall faelle[] = {
        {0xFFFFFF, false, 0x00EDEDED}, {0xFFFFFF, true, 0x00F2F2F2}, {0, false, 0x004C4C4C}, {0, true, 0},
        {0x00400000, false, P(0x400000, -30)}, {0x00C0FFFF, false, P(0xC0FFFF, 80)},
        {0x00C0FFFF, true, P(0xC0FFFF, 70)},
        // A palette-flagged white is not white here.
        {0x02FFFFFF, false, P(0x02FFFFFF, 80)},
    };
    for (const Fall& f : faelle) EXPECT_EQ(E().GridWechselfarbe(f.c, f.bild), f.r) << std::hex << f.c;
}

TEST_F(Listenfarben, FooterAndCaptionPanels) {
    for (enumFarbschema s : {eFarbschemaNo, eFarbschemaKV2, eFarbschemaBuntKV5, eFarbschemaBuntKV7,
                             eFarbschemaNachtKV5, eFarbschemaNachtKV7, eFarbschemaKontrastKV5, eFarbschemaKontrastKV7}) {
        SCOPED_TRACE(int(s));
        Schema(s);
        L().HintergrundStd_gc = 0x00F0E0D0;  // light in the day schemes
        // Read back through the setup instead of assuming 0x00F0E0D0, because the scheme may have
        // its own say in the background.
        const TColor B = oSetups->HintergrundColor_gc(true, eFarbschemaNo);
        ToGrafikFarben g;
        // A contrast colour of black means that the background is light. The branches below assert
        // only the combinations with a known rule and pass over the others.
        const bool hell = g.GetColorSchwarzWeiss_gc(B, 2) == 0;
        for (bool styles : {false, true}) {
            const TColor f = E().KV7GridFooterpanelColor(styles);
            if (s == eFarbschemaKV2) {
                EXPECT_EQ(f, B);
            } else if (hell || s == eFarbschemaKontrastKV7) {
                EXPECT_EQ(f, P(B, -8));
            }
        }
        if (!hell && s == eFarbschemaNachtKV7) {
            // Two steps again: 20 percent lighter, then 30 percent darker, and only asserted with
            // styles switched on.
            EXPECT_EQ(E().KV7GridFooterpanelColor(true), P(P(B, 20), -30));
        }
        if (!hell && s == eFarbschemaNachtKV5) {
            EXPECT_EQ(E().KV7GridFooterpanelColor(false), B);
        }
        // The caption colour starts from a shade of the background at 0.8, and it is the
        // brightness of that shade, not of the background, that decides the branch below.
        const TColor g8 = Sch(B, 0.8f);
        const TColor cap = E().KV7GridCaptionpanelColor(true);
        // The order of the branches is the order of precedence: the classic scheme and the
        // contrast scheme 7 have fixed colours, whatever the brightness.
        if (s == eFarbschemaKV2) {
            EXPECT_EQ(cap, TColor(clBtnFace));
        } else if (s == eFarbschemaKontrastKV7) {
            EXPECT_EQ(cap, TColor(0x02DFDFDF));
        } else if (g.GetColorSchwarzWeiss_gc(g8, 2) == 0) {
            EXPECT_EQ(cap, P(g8, -15));
        } else if (s == eFarbschemaBuntKV5) {
            EXPECT_EQ(cap, TColor(clBtnFace));
        }
        EXPECT_EQ(E().KV7GridFooterpanelMuster(), ePaintPNone);
        // The widget library's lists ask the engine for their caption panels.
        EXPECT_EQ(QkKV7GridCaptionpanelColor(true), cap);
    }
    // The data-maintainer call signs turn the light footer grey; none are set by default.
    Schema(eFarbschemaBuntKV7);
    L().HintergrundStd_gc = 0x00F0E0D0;
    oSetups->GlobCall_ = u"dl1abc";
    EXPECT_EQ(oSetups->getWeitere()->DatenpflegeCalls, String());
    EXPECT_NE(E().KV7GridFooterpanelColor(true), TColor(0x999999));
    // The list mixes separators, blanks and capitals, and the call sign was set as dl1abc. It has
    // to be found all the same; with the empty list just before, the grey must not appear.
    oSetups->getWeitere()->DatenpflegeCalls = u"DK0XX; DL1ABC,DF2YY";
    EXPECT_EQ(E().KV7GridFooterpanelColor(true), TColor(0x999999));
    // A dark background in scheme 3 gives the footer the light page pattern.
    L().HintergrundStd_gc = 0x00402010;
    EXPECT_EQ(E().KV7GridFooterpanelMuster(), ePaintPSeitenHell);
}

TEST_F(Listenfarben, AreaColoursAndLeftMenuItems) {
    Schema(eFarbschemaBuntKV7);
    L().HintergrundStd_gc = 0x00A06040;
    // Without an area number the background colour itself comes back. The general number shades it
    // by area, with 0.9 for dark and 1.2 for light.
    EXPECT_EQ(E().eFarbNrFarbe(eFarbNrNone, eFarbNrBereichMittel), TColor(0x00A06040));
    EXPECT_EQ(E().eFarbNrFarbe(eFarbNrAllg, eFarbNrBereichDunkel), Sch(0xA06040, 0.9f));
    EXPECT_EQ(E().eFarbNrFarbe(eFarbNrAllg, eFarbNrBereichHell), Sch(0xA06040, 1.2f));
    // Areas with colours of their own keep them in arrays ordered dark, middle, light, at index 0,
    // 1 and 2.
    EXPECT_EQ(E().eFarbNrFarbe(eFarbNrQSL, eFarbNrBereichDunkel), L().ColorQSL[0]);
    EXPECT_EQ(E().eFarbNrFarbe(eFarbNrWeitere, eFarbNrBereichHell), L().ColorWeitere[2]);
    for (auto b : {eFarbNrBereichDunkel, eFarbNrBereichMittel, eFarbNrBereichHell})
        EXPECT_EQ(E().eFarbNrFarbe(eFarbNrAktiv, b), TColor(0));
    // A number without a colour gives 0 rather than an error, so a caller cannot tell it from
    // black.
    EXPECT_EQ(E().eFarbNrFarbe(static_cast<enumFarbNr>(13), eFarbNrBereichMittel), TColor(0));

    // Idle items keep the caller's colour whatever the picture says (scheme 7 through its style).
    EXPECT_EQ(E().LinksMenue_GetColor(0x123456, eFarbNrQSO, true, false, false), TColor(0x123456));
    EXPECT_EQ(E().LinksMenue_GetColor(0x123456, eFarbNrQSO, false, false, false), TColor(0x123456));
    // In scheme 7 the last flag selects the dark entry of the area's colours and the one before it
    // the middle entry. With both false the item is idle.
    EXPECT_EQ(E().LinksMenue_GetColor(0, eFarbNrQSO, true, false, true), L().ColorQSO[0]);
    EXPECT_EQ(E().LinksMenue_GetColor(0, eFarbNrQSO, true, true, false), L().ColorQSO[1]);
    Schema(eFarbschemaKontrastKV7);
    // In the contrast scheme the colours are fixed and no longer come from the area, and here the
    // third argument does make a difference: 0x02FA7B3E without it, 0x020173FF with it.
    EXPECT_EQ(E().LinksMenue_GetColor(0, eFarbNrQSO, false, false, true), TColor(0x02FA7B3E));
    EXPECT_EQ(E().LinksMenue_GetColor(0, eFarbNrQSO, true, false, true), TColor(0x020173FF));
    EXPECT_EQ(E().LinksMenue_GetColor(0, eFarbNrQSO, false, true, false), TColor(0x02AFCDFA));
    Schema(eFarbschemaNachtKV7);
    EXPECT_EQ(E().LinksMenue_GetColor(0, eFarbNrQSO, false, true, false), TColor(0x023D2928));
    // The widget library's left-hand menus ask the engine.
    EXPECT_EQ(QkLinksMenueFarbe(0, eFarbNrQSO, false, true, false), TColor(0x023D2928));
    EXPECT_EQ(QkFarbNrFarbe(eFarbNrQSL, eFarbNrBereichMittel), L().ColorQSL[1]);
}

TEST_F(Listenfarben, SelectionTiles) {
    auto form = std::make_unique<TqkForm>(nullptr);
    // The form is the owner of the controls and destroys them, so they are not deleted here.
    auto* shape = new TShape(form.get());
    shape->SetParent(form.get());
    auto* btn = new TControlListButton(form.get());
    btn->SetParent(form.get());
    Schema(eFarbschemaKontrastKV7);
    for (auto [maus, mark] : {std::pair{true, false}, std::pair{false, true}}) {
        E().AuswahlGridBeforeDrawItem(form.get(), shape, btn, maus, mark, false);
        EXPECT_EQ(shape->Pen().Style(), psClear);
        EXPECT_TRUE(btn->Visible());
        // Tiles under the mouse and marked tiles are both filled without a frame and show the
        // button; only the fill colour tells them apart.
        EXPECT_EQ(shape->Brush().Color(), mark ? TColor(0x02FFC9B7) : TColor(0x02551500));
    }
    // The last flag alone gives a frame instead: a solid pen in the colour that fills a tile under
    // the mouse, and no button.
    E().AuswahlGridBeforeDrawItem(form.get(), shape, btn, false, false, true);
    EXPECT_EQ(shape->Pen().Style(), psSolid);
    EXPECT_EQ(shape->Pen().Width(), form->Wert2ScreenX(1, eFontFaktorHeight));
    EXPECT_EQ(shape->Pen().Color(), TColor(0x02551500));
    EXPECT_FALSE(btn->Visible());
    // Scheme 0 writes none of the colours.
    Schema(eFarbschemaNo);
    // Different small numbers in each variable, so that an untouched one can be recognised. The
    // same variables go into the second call, where w[0] changes from 7 to 0.
    TColor c[6] = {1, 2, 3, 4, 5, 6};
    Integer w[3] = {7, 8, 9};
    E().AuswahlGridGetColors(c[0], c[1], c[2], c[3], c[4], c[5], w[0], w[1], w[2]);
    EXPECT_EQ(c[0], TColor(1));
    EXPECT_EQ(w[2], 9);
    Schema(eFarbschemaNachtKV5);
    E().AuswahlGridGetColors(c[0], c[1], c[2], c[3], c[4], c[5], w[0], w[1], w[2]);
    EXPECT_EQ(c[4], TColor(0x02ED8766));
    EXPECT_EQ(c[5], TColor(0x026D9CC6));
    EXPECT_EQ(w[0], 0);
}

TEST_F(Listenfarben, HintPanelAndGroupedItems) {
    auto form = std::make_unique<TqkForm>(nullptr);
    form->SetBounds(0, 0, 300, 200);
    auto* p = new TPanel(form.get());
    p->SetParent(form.get());
    auto* l1 = new TLabel(form.get());
    l1->SetParent(p);
    auto* l2 = new TLabel(form.get());
    l2->SetParent(p);
    // The tag 1 is what makes this label bold; l1 without it must stay normal in the same panel.
    l2->SetTag(1);
    Schema(eFarbschemaKontrastKV7);
    E().SetColorHintPanel(form.get(), p, 1.0, true);
    EXPECT_EQ(p->Color(), TColor(0x02AFCDFA));
    EXPECT_EQ(p->BevelOuter(), bvNone);
    EXPECT_EQ(l1->Font().Color(), TColor(0));
    EXPECT_FALSE(l1->Font().Style() & TFontStyles(fsBold));
    EXPECT_TRUE(l2->Font().Style() & TFontStyles(fsBold));
    EXPECT_EQ(l1->StyleName(), u"Windows");
    Schema(eFarbschemaBuntKV7);
    L().HintergrundStd_gc = 0x00F0E0D0;
    E().SetColorHintPanel(form.get(), p, 1.0, false);
    // Outside the contrast scheme the panel colour is derived from the main background, darkened
    // by 30 percent.
    EXPECT_EQ(p->Color(), P(oSetups->HintergrundColor_gc(true, eFarbschemaNo), -30));

    // A grouped list box drawn by the handler.
    auto* lb = new TListBox(form.get());
    lb->SetParent(form.get());
    lb->SetBounds(0, 0, 200, 100);
    lb->Items().Add(u"Logbuch");
    lb->Items().Add(u"(12)Rufzeichen");
    // An opening bracket that is never closed, next to an entry with a complete number in
    // brackets: the handler has to cope with both.
    lb->Items().Add(u"(Name ohne Ende");
    lb->SetStyle(lbOwnerDrawFixed);
    lb->OnDrawItem = [&](TWinControl* c, Integer i, const TRect& r, TOwnerDrawState st) {
        E().GruppenFeldOnDrawItem(c, i, r, st);
    };
    Schema(eFarbschemaNachtKV7);
    form->Show();
    // Painting happens in the message loop, so the picture may only be taken after the messages
    // have been processed.
    Application->ProcessMessages();
    auto bild = FormBild(form.get(), "listenfarben_gruppen");
    ASSERT_TRUE(bild);
    // Heading and entries are measured in strips 150 wide. For the heading more than half the
    // pixels must match, since its text covers some of them; at a row height of 16 that is more
    // than 1200 of 2400.
    const TRect r0 = lb->ItemRect(0), r2 = lb->ItemRect(2);
    // The heading row in the scheme's heading colour, the entries not.
    EXPECT_GT(ZaehleFarbe(*bild, form.get(), lb, TRect{r0.Left, r0.Top, 150, r0.Bottom}, 0x6D9CC6),
              150 * (r0.Bottom - r0.Top) / 2);
    // Starts one pixel below the heading and reaches to the end of the last entry, so a single
    // pixel in the heading colour fails the test.
    EXPECT_EQ(ZaehleFarbe(*bild, form.get(), lb, TRect{r0.Left, r0.Bottom + 1, 150, r2.Bottom}, 0x6D9CC6), 0);
    // The second handler keeps the QSO colour for headings in every scheme.
    lb->OnDrawItem = [&](TWinControl* c, Integer i, const TRect& r, TOwnerDrawState st) {
        E().GruppenFeldOnDrawItem2(c, i, r, st);
    };
    // Exchanging the handler does not repaint the list by itself; without this the second picture
    // would still show the first handler's work.
    lb->Invalidate();
    Application->ProcessMessages();
    bild = FormBild(form.get(), "listenfarben_gruppen2");
    ASSERT_TRUE(bild);
    // The top byte is masked off because the pixels of the picture carry only the three colour
    // parts.
    EXPECT_GT(ZaehleFarbe(*bild, form.get(), lb, TRect{r0.Left, r0.Top, 150, r0.Bottom}, L().ColorQSO[0] & 0xFFFFFF),
              150 * (r0.Bottom - r0.Top) / 2);
}

}  // namespace
