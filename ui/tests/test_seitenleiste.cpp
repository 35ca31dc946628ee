// Side-bar colours of a form (labels, panels, record lists one level down, side-bar picture and
// panel) and the pattern switches of the painted panel.
#include "ui_fixture.h"

#include "platform/vcl/extctrls.h"
#include "ui/widgets/qk_panel.h"

#include <memory>

namespace {

// Stands in for a record list and notes the colours it is given. Being a panel too, it also shows
// whether the form wrongly colours it like one.
struct FakeBrow : TPanel, IqkBrowFormteil {
    TColor panel = 0, grid = 0, schrift = 0;
    int aufrufe = 0;
    explicit FakeBrow(TComponent* o) : TPanel(o) {}
    void GridFontsNeu() override {}
    // Keeps the colours of the latest call; the counter tells a list that was reached from one
    // that was passed over.
    void SetzeSeitenleistenFarben(TColor p, TColor g, TColor s) override {
        panel = p;
        grid = g;
        schrift = s;
        ++aufrufe;
    }
};

// All five values differ, so a failed comparison shows which colour arrived. kAlt is the colour
// the controls have beforehand and means untouched.
constexpr TColor kEingFenster = 0x334455;
constexpr TColor kSchrift = 0x010203;
constexpr TColor kUeberschrift = 0x0000AA;
constexpr TColor kMenue = 0x808080;
constexpr TColor kAlt = 0x123123;

class Seitenleiste : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The layout is copied, changed in four colours and set again, so its other values stay as
        // the base fixture left them.
        ToSetupLayout l = *oSetups->getLayout();
        l.HGColorEingFenster_gc = kEingFenster;
        l.SchriftColor_gc = kSchrift;
        l.UeberschriftColorKlassisch_gc = kUeberschrift;
        l.MenueColor_gc = kMenue;
        oSetups->setLayout(l);
        GlobListenFarbe2 = 0x00EEDD;
        GlobListenSchriftFarbe = 0x000011;
        // Inverts the colour for the grid cell and passes all others through. 0x00EEDD becomes
        // 0xFF1122, which proves that a colour went through the switch.
        QkFormDienste().ColorSwitch_gc = [](TColor c, const String& e, const String& t) {
            return e == u"Grid" && t == u"Zelle" ? c ^ 0xFFFFFF : c;
        };
    }
    TLabel* Label(TqkForm& f, NativeInt tag, const String& text, Integer breite) {
        auto* l = new TLabel(&f);
        l->SetParent(&f);
        // Automatic sizing would adapt the width to the caption and spoil the widths that the
        // tests set and compare.
        l->SetAutoSize(false);
        l->SetCaption(text);
        l->SetTag(tag);
        l->SetWidth(breite);
        l->Font().SetColor(kAlt);
        return l;
    }
    // Owner and parent are separate because the form owns every control, however deeply it is
    // nested. The old colour is set so that a later change can be seen.
    template <class T>
    T* Kind(TComponent* owner, TWinControl* parent, NativeInt tag = 0) {
        auto* c = new T(owner);
        c->SetParent(parent);
        c->SetTag(tag);
        c->SetColor(kAlt);
        return c;
    }
};

}  // namespace

TEST_F(Seitenleiste, LabelsByTheirTags) {
    TqkForm f(nullptr);
    f.SetBounds(0, 0, 500, 400);
    TLabel* t98 = Label(f, 98, u"bleibt", 50);
    TLabel* t99 = Label(f, 99, u"Überschrift", 50);
    TLabel* t0 = Label(f, 0, u"Text", 50);
    TLabel* breit300 = Label(f, 300, u"    Wort", 200);
    TLabel* schmal300 = Label(f, 300, u"    Wort", 100);
    TLabel* backup = Label(f, 150, u"Datensicherung (Backup)", 200);
    TLabel* liste = Label(f, 200, u"Zuvuzev als Liste öffnen", 200);
    TLabel* t2000 = Label(f, 2000, u"    Wort", 300);
    f.SetzeSeitenleistenFarben(nullptr, nullptr, nullptr);
    EXPECT_EQ(f.Color(), oSetups->HintergrundColor_gc(true, eFarbschemaNo));
    // Tag 98 keeps the old colour, 99 gets the heading colour and 0 the normal text colour.
    EXPECT_EQ(t98->Font().Color(), kAlt);
    EXPECT_EQ(t99->Font().Color(), kUeberschrift);
    EXPECT_EQ(t0->Font().Color(), kSchrift);
    // Both labels with tag 300 end up 156 wide, but the one that was 200 wide loses its leading
    // blanks while the one that was 100 wide keeps them.
    EXPECT_EQ(breit300->Caption(), u"Wort");
    EXPECT_EQ(breit300->Width(), 156);
    EXPECT_EQ(schmal300->Caption(), u"    Wort");
    EXPECT_EQ(schmal300->Width(), 156);
    // Long captions are shortened: with tag 150 to the word in brackets, with tag 200 by the verb
    // at the end.
    EXPECT_EQ(backup->Caption(), u"Backup");
    EXPECT_EQ(liste->Caption(), u"Zuvuzev als Liste");
    // Tag 2000 leaves caption, width and font colour alone, although its text has the same leading
    // blanks as the labels with tag 300.
    EXPECT_EQ(t2000->Caption(), u"    Wort");
    EXPECT_EQ(t2000->Width(), 300);
    EXPECT_EQ(t2000->Font().Color(), kAlt);
    // Tags 100 and above keep their font colour.
    EXPECT_EQ(breit300->Font().Color(), kAlt);
}

TEST_F(Seitenleiste, PanelsAndRecordListsOneLevelDown) {
    TqkForm f(nullptr);
    f.SetBounds(0, 0, 600, 400);
    // Nesting: p lies on the form and holds brow1, p99 and p0. p0 in turn holds brow2, p99unten
    // and p0unten, and brow3 lies inside the last of these.
    auto* p = Kind<TPanel>(&f, &f);
    p->SetAlign(alClient);
    auto* brow1 = Kind<FakeBrow>(&f, p);
    auto* p99 = Kind<TPanel>(&f, p, 99);
    auto* p0 = Kind<TPanel>(&f, p, 0);
    auto* brow2 = Kind<FakeBrow>(&f, p0);
    auto* p99unten = Kind<TPanel>(&f, p0, 99);
    auto* p0unten = Kind<TPanel>(&f, p0, 0);
    auto* brow3 = Kind<FakeBrow>(&f, p0unten);  // two levels down: not reached
    f.SetzeSeitenleistenFarben(nullptr, nullptr, nullptr);
    // Directly on the form a panel is coloured even with tag 0. Further down it takes tag 99,
    // which is why p0 and p0unten keep the old colour below.
    EXPECT_EQ(p->Color(), kEingFenster);
    EXPECT_EQ(brow1->aufrufe, 1);
    EXPECT_EQ(brow1->panel, kEingFenster);
    EXPECT_EQ(brow1->grid, GlobListenFarbe2 ^ 0xFFFFFF);  // through the colour switch
    EXPECT_EQ(brow1->schrift, GlobListenSchriftFarbe);
    EXPECT_EQ(brow1->Color(), kAlt);  // a record list is not coloured as a panel
    EXPECT_EQ(p99->Color(), kEingFenster);
    EXPECT_EQ(p0->Color(), kAlt);
    EXPECT_EQ(brow2->grid, GlobListenFarbe2);  // one level further: the list colour itself
    EXPECT_EQ(p99unten->Color(), kEingFenster);
    EXPECT_EQ(p0unten->Color(), kAlt);
    EXPECT_EQ(brow3->aufrufe, 0);
}

TEST_F(Seitenleiste, SideBarPictureShadePanelAndProductNotice) {
    TqkForm f(nullptr);
    f.SetBounds(0, 0, 600, 450);
    auto* bild = new TImage(&f);
    bild->SetParent(&f);
    auto* hinweis = new TLabel(&f);
    hinweis->SetParent(&f);
    hinweis->SetTag(2500);
    auto* leiste = new TqkPaintPanel(&f);
    leiste->SetParent(&f);
    leiste->SetBounds(0, 420, 600, 30);
    leiste->SetTag(2500);
    f.SetzeSeitenleistenFarben(bild, hinweis, leiste);

    // The expected colours come from the same layout that the form reads. The shade is the menu
    // colour changed by -25 percent.
    const TColor hg = oSetups->HintergrundColor_gc(true, eFarbschemaNo);
    const TColor schatten = SetupColorProzent(kMenue, -25);
    EXPECT_EQ(hinweis->Caption(), ProduktHinweis());
    // The bitmap serves only to measure text in the label's own font. The width expected is that
    // of one word with its trailing blank, not that of the caption.
    TBitmap mass(1, 1);
    mass.Canvas().Font().Assign(hinweis->Font());
    EXPECT_EQ(hinweis->Width(), mass.Canvas().TextWidth(u"Velmora "));

    TBitmap& b = bild->Picture().Bitmap();
    // The picture is a strip of 170 by 14 pixels, sampled in its middle row. Columns 5 and 160
    // show the background, 16 and 155 the shade, so the shaded band begins after 5 and ends before
    // 160.
    ASSERT_EQ(b.Width(), 170);
    ASSERT_EQ(b.Height(), 14);
    // The mask drops the highest byte, so just the three colour bytes are compared.
    EXPECT_EQ(b.Canvas().Pixels(5, 7), hg & 0xFFFFFF);
    EXPECT_EQ(b.Canvas().Pixels(16, 7), schatten & 0xFFFFFF);
    EXPECT_EQ(b.Canvas().Pixels(155, 7), schatten & 0xFFFFFF);
    EXPECT_EQ(b.Canvas().Pixels(160, 7), hg & 0xFFFFFF);
    EXPECT_EQ(bild->Width(), 170);
    // The control takes the form's whole client height although its bitmap is just 14 rows high.
    EXPECT_EQ(bild->Height(), f.ClientHeight());
    EXPECT_EQ(leiste->Color(), schatten);
    // Without style elements a visual style does not replace the panel's own colour.
    EXPECT_EQ(leiste->StyleElements(), 0u);
    f.Show();
    SaveFormScreenshot(&f, u"ui_seitenleiste");
}

TEST_F(Seitenleiste, CoreReachesTheMainWindowThroughTheHook) {
    TqkForm f(nullptr);
    auto* l = new TLabel(&f);
    l->SetParent(&f);
    // Checked first, since calling an empty hook would end the test with an exception instead of a
    // plain failure.
    ASSERT_TRUE(static_cast<bool>(oProgrammFkt->Dienste().SetzeSeitenleistenFarben));
    oProgrammFkt->Dienste().SetzeSeitenleistenFarben(&f, nullptr, l, nullptr);
    EXPECT_EQ(l->Caption(), ProduktHinweis());
    TForm plain(nullptr);  // not a base form: nothing happens
    oProgrammFkt->Dienste().SetzeSeitenleistenFarben(&plain, nullptr, nullptr, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Painted panel

TEST_F(Seitenleiste, PatternRemappingByColourScheme) {
    // One row of the table: the colour scheme, the pattern asked for and the pattern the panel
    // should then report.
    struct Fall {
        enumFarbschema s;
        Byte wert;
        Byte ergebnis;
    };
    // In the contrast scheme 18 and 22 move down by 5 to 13 and 17, while 4 and 27 become 0. The
    // colourful scheme maps 37 and 38 to 3 and 4 but leaves 18 alone, which the oldest look turns
    // into 0.
    const Fall faelle[] = {
        {eFarbschemaKontrastKV5, 18, 13}, {eFarbschemaKontrastKV5, 22, 17}, {eFarbschemaKontrastKV5, 4, 0},
        {eFarbschemaKontrastKV5, 27, 0},  {eFarbschemaNachtKV5, 4, 3},      {eFarbschemaBuntKV7, 37, 3},
        {eFarbschemaBuntKV7, 38, 4},      {eFarbschemaBuntKV7, 18, 18},     {eFarbschemaKV2, 18, 0},
    };
    for (const Fall& c : faelle) {
        // The scheme has to be set before SetMuster, which maps the value. A new panel for each
        // row keeps the previous pattern out of the result.
        schema = c.s;
        TqkPaintPanel p(nullptr);
        p.SetMuster(static_cast<enumPaintPanelMuster>(c.wert));
        // The casts print the values as numbers; a byte would appear in the message as a
        // character.
        EXPECT_EQ(p.Muster(), c.ergebnis) << int(c.s) << " " << int(c.wert);
    }
    // The same value again changes nothing.
    schema = eFarbschemaBuntKV7;
    // Setting the pattern switches double buffering on. Switching it off by hand leaves a mark: it
    // stays off if the second, equal call returns without doing the work again.
    TqkPaintPanel p(nullptr);
    p.SetMuster(ePaintPSeiten);
    EXPECT_TRUE(p.DoubleBuffered());
    p.SetDoubleBuffered(false);
    p.SetMuster(ePaintPSeiten);
    EXPECT_FALSE(p.DoubleBuffered());
}

TEST_F(Seitenleiste, ThemePatternIdForcesARebuildOnlyWhenItChanges) {
    TqkPaintPanel p(nullptr);
    // A new panel already has no theme pattern, so setting none is no change and forces nothing.
    p.SetThemaMusterID(eThemaMusterIDNone, false);
    EXPECT_FALSE(p.forcewechsel);
    p.SetThemaMusterID(eThemaMusterIDIOTA, false);
    EXPECT_TRUE(p.forcewechsel);
    EXPECT_EQ(p.GetThemaMusterID(), eThemaMusterIDIOTA);
    schema = eFarbschemaKontrastKV7;
    // A new panel is needed, as p already carries the pattern and the raised flag. Here the
    // pattern is refused: the ID stays at none and no rebuild is asked for.
    TqkPaintPanel q(nullptr);
    q.SetThemaMusterID(eThemaMusterIDIOTA, true);
    EXPECT_FALSE(q.forcewechsel);
    EXPECT_EQ(q.GetThemaMusterID(), eThemaMusterIDNone);
}

TEST_F(Seitenleiste, PaintGoesThroughThePatternPainterExceptInTheOldestLook) {
    int gemalt = 0, onPaint = 0;
    // Replaces the pattern painter with a counter. It returns true, and the panel's own OnPaint is
    // still called.
    QkFormDienste().PaintPanel = [&](TqkPaintPanel*, TCanvas&) {
        ++gemalt;
        return true;
    };
    TqkForm f(nullptr);
    f.SetBounds(0, 0, 300, 200);
    auto* p = new TqkPaintPanel(&f);
    p->SetParent(&f);
    p->SetAlign(alClient);
    p->OnPaint = [&] { ++onPaint; };
    f.Show();
    p->ZeichneNeu();
    // Painting comes with a later message, so the test waits for it instead of checking right
    // after the request.
    ASSERT_TRUE(WarteBis([&] { return gemalt > 0; }));
    EXPECT_GT(onPaint, 0);
    schema = eFarbschemaKV2;
    // Cleared after the change of scheme, so what is counted from here on belongs to the oldest
    // look.
    gemalt = onPaint = 0;
    p->ZeichneNeu();
    // There is no event to wait for when nothing should be painted, so the pending messages are
    // handled once and both counters must still be 0.
    Application->ProcessMessages();
    EXPECT_EQ(gemalt, 0);
    EXPECT_EQ(onPaint, 0);
}
