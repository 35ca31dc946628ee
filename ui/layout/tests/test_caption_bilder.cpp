// The caption-to-icon vocabulary of menu items: the caption tests and their numbers, the shown
// language, the pictures drawn in the classic and the generation-5 look, the assignments for
// styled menus and the QSL status squares.
#include "common/knopf_fixture.h"
#include "core/settings/setup_qsl.h"
#include "foundation/dictionary.h"

#include <set>

namespace {

using kv::detail::CaptionBildNummer;

class CaptionBilder : public KnopfTest {
protected:
    void SetUp() override {
        KnopfTest::SetUp();
        kv::detail::BuildTextTableFrom({});  // the German texts shown as they are
    }
    void TearDown() override {
        kv::detail::BuildTextTableFrom(UebersetzungsPaare);
        KnopfTest::TearDown();
    }
    TMenuItem* Eintrag(const String& caption, TMenu* m = nullptr) {
        auto* i = new TMenuItem(f.get());
        i->SetCaption(caption);
        if (m) m->Items().Add(i);
        return i;
    }
    // A white strip the item is drawn on.
    static std::unique_ptr<TBitmap> Streifen() {
        auto b = std::make_unique<TBitmap>();
        b->SetPixelFormat(pf24bit);
        b->SetSize(200, 30);
        b->Canvas().Brush().SetColor(clWhite);
        b->Canvas().FillRect(Rect(0, 0, 200, 30));
        return b;
    }
    // The bounds of the pixels that are no longer white (empty when none).
    static TRect Gezeichnet(TBitmap& b) {
        TRect r{1000, 1000, -1, -1};
        for (Integer y = 0; y < b.Height(); ++y)
            for (Integer x = 0; x < b.Width(); ++x)
                if (b.Canvas().Pixels(x, y) != clWhite) {
                    r.Left = std::min(r.Left, x);
                    r.Top = std::min(r.Top, y);
                    r.Right = std::max(r.Right, x + 1);
                    r.Bottom = std::max(r.Bottom, y + 1);
                }
        return r.Right < 0 ? TRect{} : r;
    }
    TRect Zeichne(TMenuItem* i, TBitmap& b, const TRect& r = Rect(10, 2, 190, 26)) {
        E().ZeichneCaptionBild(i, r, &b.Canvas(), f.get());
        return Gezeichnet(b);
    }
};

TEST_F(CaptionBilder, SeventyOneCaptionTestsGiveFortySixNumbers) {
    struct Fall {
        String caption;
        Integer nr;
    };
    const Fall faelle[] = {
        {u"Neu", 0}, {u"Neu erstellen", 0}, {u"\u00C4ndern", 1}, {u"\u00C4ndern / Bearbeiten", 1}, {u"Keplerdaten", 1},
        {u"L\u00F6schen", 2}, {u"Abmelden", 2}, {Uebersetze(u"erweiterte Suche"), 3}, {u"Drucken", 4}, {u"\u00DCbernehmen", 5},
        {u"DXCC-Statistik", 6}, {u"DXCC-Award", 6}, {u"Hilfe", 7}, {u"Abbrechen", 8}, {u"Tabelle", 9},
        {u"Statistik", 9}, {u"HTML", 10}, {u"Export", 11}, {u"Bild exportieren", 11}, {u"Liste", 12}, {u"Zoom", 12},
        {u"Eklipsen", 12}, {u"\u00DCberfl\u00FCge", 12}, {u"Bahninfos", 12}, {u"nur Zuvuzev", 12},
        {u"Eintrag aus Liste holen", 12}, {u"Einstellungen", 13}, {u"Fenster \"Optionen\" \u00F6ffnen", 13},
        {u"Spalten", 13}, {u"Auswertung starten", 14}, {u"Schlie\u00DFen", 15}, {u"Zur\u00FCck", 16},
        {u"zur\u00FCck", 16}, {u"Import", 17}, {u"Import Keplerdaten", 17}, {u"Auswahl", 18}, {u"Eingang", 18},
        {u"Sat.Karte", 19}, {u"SAT", 19}, {u"Label", 20}, {u"Karte", 21}, {u"Aktion f\u00FCr alle Eintr\u00E4ge", 22},
        {u"Runde", 23}, {u"DXCluster", 24}, {u"Ausschneiden", 25}, {u"Kopieren", 26}, {u"Einf\u00FCgen", 27},
        {u"Eingabefeld deaktivieren", 28}, {u"Eintrag f\u00FCr n\u00E4chste QSO behalten", 29},
        {u"Tabulatorreihenfolge", 30}, {u"Feld tauschen", 31}, {u"R\u00FCckg\u00E4ngig", 32},
        {u"QSO-Zusatzfenster", 33}, {u"QuickCheck", 34}, {u"Kalender", 35}, {u"Webbrowser", 36},
        {u"Webbrowser 1", 36}, {u"Webbrowser 2", 36}, {u"EM2008", 37}, {u"WM-Webbrowser", 37},
        {u"1.Zusatzfenster rechts", 38}, {u"2.Zusatzfenster rechts", 39}, {u"1.Zusatzfenster unten", 40},
        {u"2.Zusatzfenster unten", 41}, {u"3.Zusatzfenster unten", 42}, {Uebersetze(u"VU-Zed drucken"), 43},
        {u"Kopieren f\u00FCr Email", 44}, {u"Email senden", 44}, {u"E-Mail senden", 44},
        // "Suche" is tested for 3 and last for 45
        {u"Suche", 45},
        // nothing: another case, an extra character, a suffix not listed, a status caption
        {u"ZUR\u00DCCK", -1}, {u"Neu ", -1}, {u"Webbrowser 3", -1}, {u"", -1}, {u"QSLr = \" B \"", -1},
    };
    std::set<Integer> nummern;
    for (const Fall& c : faelle) {
        EXPECT_EQ(CaptionBildNummer(c.caption), c.nr) << U8(String(c.caption));
        if (c.nr >= 0) nummern.insert(c.nr);
    }
    EXPECT_EQ(kv::detail::CaptionBildTestAnzahl(), 71);
    EXPECT_EQ(nummern.size(), 46u);
}

TEST_F(CaptionBilder, TheShownLanguageDecides) {
    kv::detail::BuildTextTableFrom({{u"Neu", u"New"}, {u"Webbrowser", u"Web browser"}, {u"Suche", u"Search"}});
    EXPECT_EQ(CaptionBildNummer(u"New"), 0);
    EXPECT_EQ(CaptionBildNummer(u"Neu"), -1);
    EXPECT_EQ(CaptionBildNummer(u"Web browser 2"), 36);
    EXPECT_EQ(CaptionBildNummer(u"Search"), 45);
    EXPECT_EQ(CaptionBildNummer(u"EM2008"), 37);
}

TEST_F(CaptionBilder, PicturesOnTheCanvasInBothLooks) {
    // Classic look: the list image at W(20), H(2); greyed when disabled; no image from 38 on.
    Look(eFarbschemaBuntKV5, false);
    ASSERT_FALSE(E().layoutKv5());
    auto b = Streifen();
    TRect r = Zeichne(Eintrag(u"Hilfe"), *b);
    ASSERT_FALSE(r.IsEmpty());
    EXPECT_GE(r.Left, 30);
    EXPECT_LE(r.Right, 30 + 18);
    EXPECT_GE(r.Top, 4);
    auto grau = Streifen();
    TMenuItem* aus = Eintrag(u"Hilfe");
    aus->SetEnabled(false);
    Zeichne(aus, *grau);
    EXPECT_NE(KnopfTest::Pixel(*b), KnopfTest::Pixel(*grau));
    for (const char16_t* c : {u"Suche", u"E-Mail senden", u"1.Zusatzfenster rechts", u"Irgendwas"}) {
        auto leer = Streifen();
        EXPECT_TRUE(Zeichne(Eintrag(c), *leer).IsEmpty()) << U8(String(c));
    }

    // Generation 5 without a style: the picture at its own size 20 pixels in, the list image
    // where there is no picture; the enabled state does not change the picture.
    Look(eFarbschemaBuntKV5);
    ASSERT_TRUE(E().layoutKv5());
    ASSERT_FALSE(E().UseThemes());
    auto neu = Streifen();
    r = Zeichne(Eintrag(u"Suche"), *neu);
    ASSERT_FALSE(r.IsEmpty());
    const TGraphic* lupe = Bild(u"imgbtn15x15x45");
    EXPECT_GE(r.Left, 30);
    EXPECT_LE(r.Right, 30 + lupe->Width());
    auto neuAus = Streifen();
    TMenuItem* suche = Eintrag(u"Suche");
    suche->SetEnabled(false);
    Zeichne(suche, *neuAus);
    EXPECT_EQ(KnopfTest::Pixel(*neu), KnopfTest::Pixel(*neuAus));
    auto liste = Streifen();
    EXPECT_FALSE(Zeichne(Eintrag(u"Tabulatorreihenfolge"), *liste).IsEmpty());
    auto nichts = Streifen();
    EXPECT_TRUE(Zeichne(Eintrag(u"2.Zusatzfenster unten"), *nichts).IsEmpty());
}

// A style draws the menus: pictures and list images go into the one 15-pixel list, each once.
TEST_F(CaptionBilder, StyledMenusGetTheirImageListAndPositions) {
    Look(eFarbschemaNachtKV5);
    ASSERT_TRUE(E().UseThemes());
    auto* menue = new TPopupMenu(f.get());
    TMenuItem* neu = Eintrag(u"Neu", menue);
    TMenuItem* tab = Eintrag(u"Tabulatorreihenfolge", menue);
    TMenuItem* leer = Eintrag(u"1.Zusatzfenster rechts", menue);
    for (TMenuItem* i : {neu, tab, leer}) E().ZeichneCaptionBild(i, TRect{}, nullptr, f.get());
    EXPECT_EQ(menue->Images(), E().btnimagelist15);
    EXPECT_EQ(neu->ImageIndex(), 0);
    EXPECT_EQ(Allg()->Bild(u"imgbtn15x15x0")->Tag(), 1);
    EXPECT_EQ(tab->ImageIndex(), 1);
    EXPECT_TRUE(Sichtbar(E().btnimagelist15, 0));
    EXPECT_TRUE(Sichtbar(E().btnimagelist15, 1));
    EXPECT_EQ(leer->ImageIndex(), -1);
    // Position 0 is not added again, by the menus or by a button with the same picture list.
    E().ZeichneCaptionBild(neu, TRect{}, nullptr, f.get());
    EXPECT_EQ(E().btnimagelist15->Count(), 2);
    // A main menu too; an item of no menu gets its position only.
    auto* haupt = new TMainMenu(f.get());
    TMenuItem* hilfe = Eintrag(u"Hilfe", haupt);
    E().ZeichneCaptionBild(hilfe, TRect{}, nullptr, f.get());
    EXPECT_EQ(haupt->Images(), E().btnimagelist15);
    TMenuItem* allein = Eintrag(u"Hilfe");
    E().ZeichneCaptionBild(allein, TRect{}, nullptr, f.get());
    EXPECT_EQ(allein->ImageIndex(), hilfe->ImageIndex());
    EXPECT_EQ(E().btnimagelist15->Count(), 3);
}

TEST_F(CaptionBilder, QslStatusSquares) {
    Look(eFarbschemaBuntKV5);
    ToSetupQSL& q = *oSetups->getQSL();
    for (Integer k = 1; k <= 5; ++k) {
        q.QSLbestaetigt[k] = Char(u'0' + k);
        q.QSLversenden[k] = Char(u'a' + k);
        q.QSLgesendet[k] = Char(u'k' + k);
        q.QSLfarbe_gc[k] = TColor(0x000010 * k);
    }
    q.QSLbestaetigt[2] = u'B';
    q.QSLfarbe_gc[2] = TColor(0x000000FF);
    q.QSLgesendet[4] = u'S';
    q.QSLgesendet[5] = u'S';  // at two positions: the later colour
    q.QSLfarbe_gc[5] = TColor(0x0000FF00);
    struct Fall {
        const char16_t* caption;
        TColor innen;  // clWhite: nothing drawn
    };
    const TColor pinsel = 0x00FF8000;
    const Fall faelle[] = {
        {u"QSLr = \" B \"", TColor(0x000000FF)},
        {u"QSLr = \" N \"", pinsel},
        {u"QSLs = \" S \"", TColor(0x0000FF00)},
        {u"QSLs = \" N \"", pinsel},
        {u"QSLr = \" X \"", clWhite},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(String(c.caption)));
        auto b = Streifen();
        b->Canvas().Brush().SetColor(pinsel);
        E().ZeichneCaptionBild(Eintrag(c.caption), Rect(10, 2, 190, 26), &b->Canvas(), f.get());
        // The square from (25, 9) to (38, 22), outlined black.
        EXPECT_EQ(b->Canvas().Pixels(31, 15), c.innen);
        if (c.innen != clWhite) {
            EXPECT_EQ(b->Canvas().Pixels(25, 9), TColor(0));
            EXPECT_EQ(b->Canvas().Pixels(38, 22), clWhite);
        }
    }
    // Without a canvas (a styled form's adaptation) a status caption changes nothing.
    TMenuItem* i = Eintrag(u"QSLr = \" B \"");
    E().ZeichneCaptionBild(i, TRect{}, nullptr, f.get());
    EXPECT_EQ(i->ImageIndex(), -1);
}

}  // namespace
