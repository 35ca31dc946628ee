// Owner-drawn menus measured and painted onto real canvases: popup items with their markers,
// colours and icon column, and the main menu's bar and drop-down items.
#include "common/layout_fixture.h"
#include "foundation/dictionary.h"
#include "platform/vcl/menus.h"
#include "ui/layout/layout_farben_intern.h"
#include "ui/widgets/grafik_farben.h"
#include "ui/widgets/qk_layout_dienste.h"

namespace {

TColor P(TColor c, float p) {
    ToGrafikFarben g;
    return g.GetColorProzent_gc(c, p);
}
TColor Sicht(TColor c) { return c & 0x00FFFFFF; }

struct StartHauptwin : FakeHauptWin {
    bool start = true;
    bool hauptmenuitemstartseiteenabled() const override { return start; }
};

class Menues : public LayoutTest {
protected:
    static constexpr Integer kW = 260, kH = 30;
    void SetUp() override {
        LayoutTest::SetUp();
        form = std::make_unique<TqkForm>(nullptr);
        menue = new TPopupMenu(form.get());
    }
    void TearDown() override {
        if (oProgrammFkt) oProgrammFkt->EntferneHauptWin(&haupt);
        form.reset();
        LayoutTest::TearDown();
    }
    TMenuItem* Item(const String& caption) {
        auto* i = new TMenuItem(form.get());
        i->SetCaption(caption);
        menue->Items().Add(i);
        return i;
    }
    // One item drawn by the painter into a fresh picture.
    std::unique_ptr<TBitmap> Popup(TMenuItem* i, bool sel, Integer w = kW, Integer h = kH) {
        auto b = std::make_unique<TBitmap>(w, h);
        b->Canvas().Brush().SetColor(0x00123456);
        b->Canvas().FillRect(TRect{0, 0, w, h});
        E().GlobPopupDrawItem(i, b->Canvas(), TRect{0, 0, w, h}, sel, form.get());
        return b;
    }
    enum class Art { Popup, Bar, DropDown };
    std::unique_ptr<TBitmap> Zeichne(Art a, TMenuItem* i, bool sel, Integer w = kW, Integer h = kH) {
        if (a == Art::Popup) return Popup(i, sel, w, h);
        auto b = std::make_unique<TBitmap>(w, h);
        b->Canvas().Brush().SetColor(0x00123456);
        b->Canvas().FillRect(TRect{0, 0, w, h});
        b->Canvas().Brush().SetStyle(bsClear);  // as the menu framework leaves it for the bar
        if (a == Art::Bar) E().GlobHauptmenueDrawItemw(i, b->Canvas(), TRect{0, 0, w, h}, sel, form.get());
        else E().GlobHauptmenueDrawItem(i, b->Canvas(), TRect{0, 0, w, h}, sel, form.get());
        return b;
    }
    static std::vector<TColor> Band(TBitmap& b, Integer x0, Integer x1) {
        std::vector<TColor> m;
        for (Integer y = 0; y < b.Height(); ++y)
            for (Integer x = x0; x < x1; ++x) m.push_back(b.Canvas().Pixels(x, y));
        return m;
    }
    static Integer Zaehle(TBitmap& b, const TRect& r, TColor c) {
        Integer n = 0;
        for (Integer y = r.Top; y < r.Bottom; ++y)
            for (Integer x = r.Left; x < r.Right; ++x) n += b.Canvas().Pixels(x, y) == Sicht(c);
        return n;
    }
    Integer W(Integer n) { return form->Wert2ScreenX(n, eFontFaktorWidth); }
    Integer H(Integer n) { return form->Wert2ScreenX(n, eFontFaktorHeight); }
    TCanvas& Messcanvas() { return mess.Canvas(); }

    std::unique_ptr<TqkForm> form;
    TPopupMenu* menue = nullptr;
    TBitmap mess{10, 10};
    StartHauptwin haupt;
};

TEST_F(Menues, PopupMeasure) {
    Integer w = 0, h = 0;
    E().GlobPopupMeasureItem(Item(u"-"), Messcanvas(), w, h, form.get());
    EXPECT_EQ(h, H(20));
    EXPECT_EQ(w, W(120));
    // The caption as stored counts, markers included.
    const String lang = u"<h>Eine recht lange Gruppenüberschrift >";
    E().GlobPopupMeasureItem(Item(lang), Messcanvas(), w, h, form.get());
    EXPECT_EQ(w, Messcanvas().TextWidth(lang) + W(20) + W(40));
    EXPECT_EQ(h, Messcanvas().TextHeight(u"X") + H(8));
    EXPECT_EQ(Messcanvas().Font().Size(), form->RemFontX(1.1, &Messcanvas()));
    // The widget library's popup hook measures through the engine.
    Integer w2 = 0, h2 = 0;
    QkPopupMessen(menue->Items().Items(1), &Messcanvas(), w2, h2, form.get());
    EXPECT_EQ(w2, w);
}

TEST_F(Menues, PopupSeparatorsBySchemes) {
    for (auto [s, grau] : {std::pair{eFarbschemaNachtKV5, 0x808080}, std::pair{eFarbschemaNachtKV7, 0x808080},
                           std::pair{eFarbschemaNo, 0xC0C0C0}, std::pair{eFarbschemaKontrastKV7, 0xC0C0C0}}) {
        SCOPED_TRACE(int(s));
        Schema(s);
        auto b = Popup(Item(u"-"), false);
        const Integer y = H(1) + (kH - H(1) - H(1)) / 2;
        const Integer x0 = W(2) + W(10), x1 = kW - W(1);
        EXPECT_EQ(b->Canvas().Pixels(x0, y), TColor(grau));
        EXPECT_EQ(b->Canvas().Pixels(x1 - 1, y), TColor(grau));
        EXPECT_NE(b->Canvas().Pixels(x0 - 1, y), TColor(grau));
        EXPECT_EQ(Zaehle(*b, TRect{0, 0, kW, kH}, grau), x1 - x0);  // the line, nothing else
    }
}

TEST_F(Menues, PopupCaptionMarkers) {
    Schema(eFarbschemaBuntKV7);
    const Integer links = W(2) + W(30), pfeil = kW - W(1) - W(20);
    struct Fall {
        const char16_t* caption;
        const char16_t* wie;  // drawn like this caption
        bool pfeil;
    };
    const Fall faelle[] = {
        {u"<h>Gruppe", u"GRUPPE", false},
        {u"Weiter >", u"Weiter ", true},
        {u"a>b>", u"a>b>", false},
        {u">", u"", true},
    };
    auto leer = Popup(Item(u""), false);
    auto pruefe = [&](const String& caption, const String& wie, bool mitPfeil) {
        SCOPED_TRACE(StringToUtf8(caption));
        auto a = Popup(Item(caption), false);
        auto b = Popup(Item(wie), false);
        EXPECT_EQ(Band(*a, links, pfeil - 2), Band(*b, links, pfeil - 2));
        EXPECT_EQ(Band(*a, pfeil, kW) != Band(*leer, pfeil, kW), mitPfeil);
    };
    for (const Fall& f : faelle) pruefe(f.caption, f.wie, f.pfeil);
    // The two date sort orders by their shown texts; a caption that only begins so stays.
    const String datum = Uebersetze(u"Datum");
    pruefe(datum, datum + u" \u25B3", false);
    pruefe(Uebersetze(u"Datum Esc"), datum + u" \u25BD", false);
    pruefe(datum + u"x", datum + u"x", false);
    auto d = Popup(Item(datum + u"x"), false);
    EXPECT_NE(Band(*d, links, pfeil), Band(*Popup(Item(datum + u"x \u25B3"), false), links, pfeil));
    // A selected heading keeps the normal background and gets no bar.
    auto kopf = Popup(Item(u"<h>Gruppe"), true);
    const TColor N = E().ColorSwitch_gc(0xFFFFFF, u"Menu", u"ItemNormal");
    EXPECT_EQ(kopf->Canvas().Pixels(2, 2), Sicht(N));
}

TEST_F(Menues, PopupColoursAndBars) {
    struct Fall {
        enumFarbschema s;
        bool sel, checked, enabled;
        TColor bar, hg;
    };
    const TColor E7 = 0x020173FF;
    const Fall faelle[] = {
        {eFarbschemaKontrastKV7, true, false, true, E7, 0x02FFC9B7},
        {eFarbschemaKontrastKV7, false, true, true, E7, P(E7, 70)},
        {eFarbschemaKontrastKV7, true, true, true, E7, 0x02FFC9B7},   // selected wins over checked
        {eFarbschemaKontrastKV7, true, false, false, E7, 0xFFFFFF},   // disabled: normal background
        {eFarbschemaNachtKV7, false, false, true, 0, 0x023D2928},
        {eFarbschemaNachtKV7, false, true, true, 0x02ED8766, 0x02734C4B},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(int(f.s) * 100 + f.sel * 10 + f.checked);
        Schema(f.s);
        TMenuItem* i = Item(u"Eintrag");
        i->SetChecked(f.checked);
        i->SetEnabled(f.enabled);
        auto b = Popup(i, f.sel);
        EXPECT_EQ(b->Canvas().Pixels(kW - 3, kH / 2), Sicht(f.hg));
        EXPECT_EQ(b->Canvas().Pixels(W(5), kH / 2), Sicht(f.bar ? f.bar : f.hg));
    }
    // A disabled item's text in the disabled colour.
    Schema(eFarbschemaKontrastKV7);
    TMenuItem* i = Item(u"WWWWWW");
    i->SetEnabled(false);
    auto b = Popup(i, true);
    EXPECT_GT(Zaehle(*b, TRect{W(32), 0, kW, kH}, 0x808080), 5);
}

// A whole popup menu drawn item below item, saved for a look when KORVANE_SCREENS is set.
TEST_F(Menues, PopupMenuPicture) {
    for (enumFarbschema s : {eFarbschemaNo, eFarbschemaBuntKV5, eFarbschemaNachtKV7, eFarbschemaKontrastKV7}) {
        Schema(s);
        const char16_t* captions[] = {u"<h>Sortierung", u"Rufzeichen", u"-", u"Weiter >", u"Datum", u"Gesperrt"};
        std::vector<std::pair<TMenuItem*, Integer>> items;
        Integer hoehe = 0, breite = 0;
        for (const char16_t* c : captions) {
            TMenuItem* i = Item(c == String(u"Datum") ? Uebersetze(u"Datum") : String(c));
            Integer w = 0, h = 0;
            E().GlobPopupMeasureItem(i, Messcanvas(), w, h, form.get());
            items.emplace_back(i, h);
            hoehe += h;
            breite = std::max(breite, w);
        }
        items[1].first->SetChecked(true);
        items[5].first->SetEnabled(false);
        TBitmap b(breite, hoehe);
        Integer y = 0;
        for (std::size_t k = 0; k < items.size(); ++k) {
            QkPopupZeichnen(items[k].first, &b.Canvas(), TRect{0, y, breite, y + items[k].second}, k == 3, form.get(),
                            false);
            y += items[k].second;
        }
        // The rows differ from the canvas's start: every item painted its whole rectangle.
        EXPECT_NE(b.Canvas().Pixels(breite - 1, hoehe - 1), TColor(0));
        TPngImage png;
        png.Assign(b);
        if (const char* dir = std::getenv("KORVANE_SCREENS"); dir && *dir)
            png.SaveToFile(Utf8ToString(std::string(dir) + "/menue_popup_" + std::to_string(int(s)) + ".png"));
    }
}

TEST_F(Menues, PopupIconColumnByLook) {
    const Integer icons = W(32);  // the column left of the text
    auto spalte = [&](const String& caption, bool sel = false) { return Band(*Popup(Item(caption), sel), 0, icons); };
    const String status = u"QSLr = \" N \"";
    // The new look: only the QSL status captions get their mark.
    Schema(eFarbschemaNo);
    EXPECT_EQ(spalte(Uebersetze(u"Drucken")), spalte(u"Nichtsda"));
    EXPECT_NE(spalte(status), spalte(u"Nichtsda"));
    // The older look: the strip, the frame of a selected item and the icon of every item.
    Schema(eFarbschemaBuntKV5);
    L().EingCaptionPanelColor_gc = 0x0055BFFF;
    auto b = Popup(Item(u"Nichtsda"), false);
    EXPECT_EQ(b->Canvas().Pixels(W(3) + 1, kH / 2), Sicht(P(GlobZellenMarkierFarbe, 20)));
    auto s = Popup(Item(Uebersetze(u"Drucken")), true);
    EXPECT_EQ(s->Canvas().Pixels(0, kH / 2), Sicht(P(0x55BFFF, -20)));
    EXPECT_NE(spalte(Uebersetze(u"Drucken")), spalte(u"Nichtsda"));
    // With a style in force neither strip nor icon.
    TStyleManager::SetStyle(u"Windows");
    SetKv7ColorMainGewuenscht(false);
    Schema(eFarbschemaNachtKV5);
    E().InitThemes(true);
    ASSERT_TRUE(E().UseThemes());
    EXPECT_EQ(spalte(Uebersetze(u"Drucken")), spalte(u"Nichtsda"));
}

TEST_F(Menues, MainMenuMeasure) {
    Integer w = 0, h = 0;
    E().GlobHauptmenueMeasureItem(Item(u"Neu"), Messcanvas(), w, h, form.get());
    EXPECT_EQ(w, W(120) + W(30));
    EXPECT_EQ(h, RundeGerade(Messcanvas().TextHeight(u"X") * 1.3));
    const String lang = u"  Eine recht lange Überschrift für das Menü";
    E().GlobHauptmenueMeasureItem(Item(lang), Messcanvas(), w, h, form.get());
    EXPECT_EQ(w, Messcanvas().TextWidth(lang) + W(20) + W(30));
    E().GlobHauptmenueMeasureItem(Item(u" - "), Messcanvas(), w, h, form.get());
    EXPECT_EQ(h, H(5));
}

TEST_F(Menues, MainMenuBarItems) {
    oProgrammFkt->RegistriereHauptWin(&haupt);
    // "&&" is drawn as one ampersand, a single "&" as itself.
    EXPECT_EQ(Band(*Zeichne(Art::Bar, Item(u"A&&B"), false), 0, kW), Band(*Zeichne(Art::Bar, Item(u"A&B"), false), 0, kW));
    // The home item: its icon and text, "Start" when the cell is too narrow, nothing while the
    // main window's home item is disabled.
    const TColor fuell = ColorToRGB(E().ColorSwitch_gc(clBtnFace, u"Menu", u"ItemNormal"));
    auto home = Zeichne(Art::Bar, Item(Uebersetze(u"Startseite")), false);
    EXPECT_LT(Zaehle(*home, TRect{0, 0, kW, kH}, fuell), kW * kH);
    const Integer eng = W(25) + W(2) + W(3) + Messcanvas().TextWidth(Uebersetze(u"Startseite").substr(0, 7));
    auto schmal = Zeichne(Art::Bar, Item(Uebersetze(u"Startseite")), false, eng);
    auto start = Zeichne(Art::Bar, Item(Uebersetze(u"Start")), false, eng);
    EXPECT_EQ(Band(*schmal, W(27), eng), Band(*start, W(2), eng - W(25)));
    haupt.start = false;
    auto aus = Zeichne(Art::Bar, Item(Uebersetze(u"Startseite")), false);
    EXPECT_EQ(Zaehle(*aus, TRect{0, 0, kW, kH}, fuell), kW * kH);
    // A bar separator: a silver line from W(2) on.
    auto sep = Zeichne(Art::Bar, Item(u"-"), false);
    EXPECT_EQ(sep->Canvas().Pixels(W(2), H(3)), TColor(0xC0C0C0));
    EXPECT_EQ(sep->Canvas().Pixels(W(2) - 1, H(3)), fuell);
}

TEST_F(Menues, MainMenuDropDownItems) {
    Schema(eFarbschemaBuntKV7);
    oSetups->globBrowColorkv5_gc = 0x00705010;
    L().EingCaptionPanelColor_gc = 0x0055BFFF;
    L().MenueColor_gc = 0x00A66C50;
    // Separator: icon column and a silver line across.
    auto sep = Zeichne(Art::DropDown, Item(u"-"), false);
    EXPECT_EQ(sep->Canvas().Pixels(W(5), kH - 2), TColor(0x705010));
    EXPECT_EQ(sep->Canvas().Pixels(0, H(3)), TColor(0xC0C0C0));
    EXPECT_EQ(sep->Canvas().Pixels(kW - 1, H(3)), TColor(0xC0C0C0));
    // A checked item shows the small square, an unchecked one not.
    TMenuItem* c = Item(u"Eintrag");
    c->SetChecked(true);
    const TColor m = P(0xA66C50, 70);
    const Integer tl = W(2) + W(15) + W(5) + W(3);
    EXPECT_GT(Zaehle(*Zeichne(Art::DropDown, c, false), TRect{tl, 0, tl + W(5), kH}, m), 0);
    EXPECT_EQ(Zaehle(*Zeichne(Art::DropDown, Item(u"Eintrag"), false), TRect{tl, 0, tl + W(5), kH}, m), 0);
    // A selected heading keeps its fill and white text and gets the highlight frame.
    auto kopf = Zeichne(Art::DropDown, Item(u"  " + Uebersetze(u"Zusatzfunktionen")), true);
    EXPECT_EQ(kopf->Canvas().Pixels(kW / 2, kH - 3), Sicht(P(0x705010, -1)));
    EXPECT_EQ(kopf->Canvas().Pixels(0, kH / 2), Sicht(P(0x55BFFF, -20)));
    Integer hell = 0;
    for (Integer y = 0; y < kH; ++y)
        for (Integer x = W(30); x < kW; ++x) {
            const TColor c = kopf->Canvas().Pixels(x, y);
            hell += (c & 0xFF) > 0xD0 && ((c >> 8) & 0xFF) > 0xD0 && ((c >> 16) & 0xFF) > 0xD0;
        }
    EXPECT_GT(hell, 5);
    // A disabled item is written black like an enabled one.
    TMenuItem* d = Item(u"WWWW");
    d->SetEnabled(false);
    EXPECT_EQ(Band(*Zeichne(Art::DropDown, d, false), W(22), kW), Band(*Zeichne(Art::DropDown, Item(u"WWWW"), false), W(22), kW));
    // Icons by the shown caption: "Monitor" has one, "Optionen..." none; the two captions of
    // number 2 share it.
    auto ohne = Zeichne(Art::DropDown, Item(Uebersetze(u"Optionen") + u"..."), false);
    auto opt = Zeichne(Art::DropDown, Item(Uebersetze(u"Optionen")), false);
    auto prog = Zeichne(Art::DropDown, Item(Uebersetze(u"Programm-Optionen")), false);
    auto mon = Zeichne(Art::DropDown, Item(Uebersetze(u"Monitor")), false);
    const Integer ix = W(1) + W(5);
    auto icon = [&](TBitmap& b) { return Band(b, ix, ix + W(18)); };
    auto nichts = Zeichne(Art::DropDown, Item(u""), false);
    EXPECT_EQ(icon(*ohne), icon(*nichts));
    EXPECT_NE(icon(*opt), icon(*nichts));
    EXPECT_EQ(icon(*opt), icon(*prog));
    EXPECT_NE(icon(*mon), icon(*nichts));
}

}  // namespace
