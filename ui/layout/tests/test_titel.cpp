// Title panels (strips and full-page titles), their later text and zoom changes, the small logo,
// the module picture chosen from a title, and the subtitle, side image and shadow strip.
#include "common/beispiel_dialog.h"
#include "common/bildschirmfoto.h"
#include "common/layout_fixture.h"
#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/gradient.h"
#include "platform/vcl/image_controls.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"

#include <string>
#include <vector>

namespace {

// Looks at direct children only, in the order of the control list. A control on the patterned
// background of a full-page title is therefore not found from the title panel; the tests ask the
// background itself. No match gives an empty vector.
template <class T>
std::vector<T*> Kinder(TWinControl* w) {
    std::vector<T*> v;
    for (Integer i = 0; i < w->ControlCount(); ++i)
        if (auto* c = dynamic_cast<T*>(w->Controls(i))) v.push_back(c);
    return v;
}

// The rows of a picture as colours.
std::vector<TColor> Pixel(TPicture& p) {
    // Row by row, so the pixel at x, y lands at index y * Width + x. A picture of width or height
    // 0 gives an empty vector.
    std::vector<TColor> v;
    for (Integer y = 0; y < p.Height(); ++y)
        for (Integer x = 0; x < p.Width(); ++x) v.push_back(p.Bitmap().Canvas().Pixels(x, y));
    return v;
}

// Each test gets its own window f, whose caption is the text a title falls back to. Panels made
// with Panel() are owned by f and lie on it, so they go when TearDown frees the window.
class TitelTest : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // Titles and keys compared as written: no dictionary entries.
        kv::detail::BuildTextTableFrom({});
        Bildschirm(1080);
        f = std::make_unique<TqkForm>(nullptr);
        f->SetName(u"Fenster");
        f->SetCaption(u"Fenstertitel");
        f->SetBounds(20, 20, 700, 500);
    }
    void TearDown() override {
        // The window goes first, while the base fixture is still set up. Then the usual dictionary
        // pairs come back, because SetUp emptied the table and one test fills it with pairs of its
        // own.
        f.reset();
        kv::detail::BuildTextTableFrom(UebersetzungsPaare);
        LayoutTest::TearDown();
    }
    // One monitor, 1920 wide, with a work area 40 lower than the monitor. The limited title
    // heights follow the full height: 900 / 15 gives the expected 60, whereas the work area of 860
    // would give 57.
    void Bildschirm(Integer hoehe) {
        Screen->SetMonitorList({{TRect{0, 0, 1920, hoehe}, TRect{0, 0, 1920, hoehe - 40}, true}});
    }
    void Thema(enumFarbschema s, bool layouts = true) {
        // A test may switch schemes several times, so the style goes back to Windows before the
        // new scheme is set; otherwise the previous one would still be in force at that point.
        // InitThemes comes last so that it works with the new scheme.
        TStyleManager::SetStyle(u"Windows");
        SetKv7ColorMainGewuenscht(false);
        Schema(s, layouts);
        E().InitThemes(true);
    }
    // The panel starts 60 high. A strip is expected to be 40 high afterwards, so that value shows
    // that the call has resized it.
    TPanel* Panel(const String& name = {}) {
        auto* p = Neu<TPanel>(f.get(), f.get(), name);
        p->SetBounds(0, 0, 700, 60);
        return p;
    }
    std::unique_ptr<TqkForm> f;
};

TEST_F(TitelTest, TitleHeightsByKindLogoLayoutAndScreen) {
    struct Fall {
        enumFarbschema schema;
        bool vollseite, logo;
        Integer bildschirm, hoehe;
    };
    // A full page is 60 high, or 80 with the logo, and the new layout makes that 100 or 120. The
    // division by 15 counts only on low screens: 990 gives 66, but 1080 keeps 120 although 1080 /
    // 15 is 72, and 1200 keeps 100 although 1200 / 15 is 80.
    const Fall faelle[] = {
        {eFarbschemaBuntKV5, false, true, 1080, 40},   // a strip
        {eFarbschemaBuntKV5, true, true, 1080, 80},    // full page, older layout
        {eFarbschemaBuntKV5, true, false, 1080, 60},
        {eFarbschemaBuntKV5, true, true, 768, 80},     // older layouts are not limited
        {eFarbschemaBuntKV7, false, true, 900, 40},
        {eFarbschemaBuntKV7, true, true, 1080, 120},   // the new layout adds 40
        {eFarbschemaBuntKV7, true, false, 1200, 100},
        {eFarbschemaBuntKV7, true, true, 900, 60},     // 900 div 15 on a small screen
        {eFarbschemaNachtKV7, true, false, 990, 66},
    };
    for (const Fall& fall : faelle) {
        // The last digit of the trace is the full-page flag and the digits before it are the
        // screen height: a full page at 1080 ends in 10801, and the scheme stands in front of
        // that.
        SCOPED_TRACE(int(fall.schema) * 100000 + fall.bildschirm * 10 + fall.vollseite);
        Thema(fall.schema);
        // The screen must be set before the title is built, because the height of a full page in
        // the new layout depends on it.
        Bildschirm(fall.bildschirm);
        TPanel* p = Panel();
        E().ErstelleTitelGradientenKv5(f.get(), p, false, fall.vollseite, fall.logo, false, false);
        EXPECT_EQ(p->Height(), fall.hoehe);
        EXPECT_EQ(E().LastGradientPanel, p);
        EXPECT_EQ(f->Form_CaptionElement, p);
        EXPECT_EQ(p->Align(), fall.vollseite ? alNone : alTop);
        const auto baender = Kinder<TSRGradient>(p);
        // Both kinds of title create the two bands. A full page only keeps them hidden, so they
        // are counted before the branch, and the assertion protects the index access below.
        ASSERT_EQ(baender.size(), 2u);
        if (fall.vollseite) {
            EXPECT_EQ(baender[0]->Height(), fall.hoehe / 2);
            EXPECT_FALSE(baender[0]->Visible() || baender[1]->Visible());
            ASSERT_EQ(Kinder<TqkPaintPanel>(p).size(), 1u);
            TqkPaintPanel* b = Kinder<TqkPaintPanel>(p)[0];
            EXPECT_EQ(E().LastGradientLabel->Parent(), b);
            // The new layout shows its title picture in a TVirtualImage and the older ones in a
            // TImage, so the sum covers both. The logo adds one more picture to the title picture.
            EXPECT_EQ(Kinder<TImage>(b).size() + Kinder<TVirtualImage>(b).size(), fall.logo ? 2u : 1u);
        } else {
            EXPECT_EQ(baender[0]->Height(), 13);
            EXPECT_EQ(E().LastGradientLabel->Parent(), p);
        }
        // The panel stays on the window until TearDown. Hidden, it no longer takes part in the
        // alignment, so an old strip at the top does not push the next row's panel down.
        p->SetVisible(false);
    }
}

TEST_F(TitelTest, StripTextComesFromTheCaptionLabelAChildPanelOrTheWindowCaption) {
    Thema(eFarbschemaBuntKV5);
    // Nothing designed: the window's caption, which the window gives up.
    TPanel* p = Panel();
    // The label has no text yet, so the title has to fall back to the window's caption.
    auto* l1 = Neu<TLabel>(f.get(), p, u"lCaption1");
    E().ErstelleTitelGradientenKv5(f.get(), p, false, false, true, false, false);
    EXPECT_EQ(E().LastGradientLabel->Caption(), u"Fenstertitel");
    EXPECT_EQ(f->Caption(), u"");
    EXPECT_FALSE(l1->Visible()) << "the designed labels are hidden";

    // A labelled child panel gives its text; the caption label's text comes first.
    f->SetCaption(u"Fenstertitel");
    l1->SetCaption(u"Aus dem Label");
    // l1 lies on p, yet its text is expected in the title built on q: the caption label is looked
    // up through the window and not among the children of the panel being built.
    TPanel* q = Panel();
    E().ErstelleTitelGradientenKv5(f.get(), q, false, false, true, false, false);
    EXPECT_EQ(E().LastGradientLabel->Caption(), u"Aus dem Label");
    auto* kind = Neu<TPanel>(f.get(), q);
    Neu<TLabel>(f.get(), kind)->SetCaption(u"Aus dem Kind");
    // l1 still holds its text here, but the child panel's text wins in this call. The window keeps
    // its caption, because the title did not take its text from there.
    E().ErstelleTitelGradientenKv5(f.get(), q, false, false, true, true, false);
    EXPECT_EQ(E().LastGradientLabel->Caption(), u"Aus dem Kind");
    EXPECT_EQ(f->Caption(), u"Fenstertitel");
    // A title that changes later is findable by name; built again, the new label has it.
    EXPECT_EQ(f->FindComponent(u"lCaption1l" + q->Name()), E().LastGradientLabel);
    // Component names are unique within an owner, so the label of the first build must have given
    // up the name before the second one can take it. Otherwise the lookup could not return the new
    // label.
    E().ErstelleTitelGradientenKv5(f.get(), q, false, false, true, true, false);
    EXPECT_EQ(f->FindComponent(u"lCaption1l" + q->Name()), E().LastGradientLabel);

    // Over the pages of a stepped window the window keeps its caption.
    l1->SetCaption(u"");
    TPanel* r = Panel();
    E().ErstelleTitelGradientenKv5(f.get(), r, true, false, true, false, false);
    EXPECT_EQ(E().LastGradientLabel->Caption(), u"Fenstertitel");
    EXPECT_EQ(f->Caption(), u"Fenstertitel");
    EXPECT_EQ(E().LastGradientLabel->Left(), 20);
    // Without a designed panel a new one at the top of the window.
    E().ErstelleTitelGradientenKv5(f.get(), nullptr, false, false, true, false, false);
    EXPECT_EQ(E().LastGradientPanel->Parent(), f.get());
    EXPECT_EQ(E().LastGradientLabel->Left(), 20);
}

TEST_F(TitelTest, StripColoursBySchemeAndTheAccentBar) {
    Thema(eFarbschemaKontrastKV5);
    TPanel* p = Panel();
    E().ErstelleTitelGradientenKv5(f.get(), p, false, false, true, false, false);
    const TColor hg = oSetups->HintergrundColor_gc(true, eFarbschemaKontrastKV5);
    // Start and end colour are the same, so each band is a plain area in this scheme instead of a
    // gradient. The panel behind has that colour too.
    for (TSRGradient* b : Kinder<TSRGradient>(p)) {
        EXPECT_EQ(b->StartColor(), hg);
        EXPECT_EQ(b->EndColor(), hg);
        EXPECT_TRUE(b->Visible());
    }
    EXPECT_EQ(p->Color(), hg);
    // An empty set means that a VCL style paints no part of the label, so the font colour set for
    // the title stays in force.
    EXPECT_EQ(E().LastGradientLabel->StyleElements(), 0u);
    EXPECT_TRUE(Kinder<TShape>(p).empty());

    for (enumFarbschema s : {eFarbschemaNachtKV7, eFarbschemaKontrastKV7}) {
        SCOPED_TRACE(int(s));
        Thema(s);
        TPanel* q = Panel();
        E().ErstelleTitelGradientenKv5(f.get(), q, false, false, true, false, false);
        const auto baender = Kinder<TSRGradient>(q);
        ASSERT_EQ(baender.size(), 2u);
        for (TSRGradient* b : baender) {
            // With the bands hidden, the panel itself has to show their colour, so both are
            // compared instead of expecting a fixed value for each scheme.
            EXPECT_FALSE(b->Visible());
            EXPECT_EQ(q->Color(), b->StartColor()) << "the panel carries the band colour";
        }
        if (s == eFarbschemaKontrastKV7) EXPECT_EQ(q->Color(), TColor(0x02551500));
        const auto balken = Kinder<TShape>(q);
        ASSERT_EQ(balken.size(), 1u);
        EXPECT_FALSE(balken[0]->Visible()) << "shown on Windows 11 only";
        EXPECT_EQ(balken[0]->Width(), 6);
        EXPECT_EQ(balken[0]->Height(), q->Height() - 2);
        EXPECT_EQ(balken[0]->Brush().Color(), s == eFarbschemaNachtKV7 ? TColor(0x026D9CC6) : TColor(0x020173FF));
        EXPECT_EQ(E().LastGradientLabel->Left(), 30);
    }
}

TEST_F(TitelTest, FullPageTitleShowsTheModulePictureAndTheTextInCapitals) {
    Thema(eFarbschemaBuntKV7);
    TPanel* p = Panel(u"paintpanelvollseite");
    p->SetWidth(680);
    Neu<TLabel>(f.get(), p)->SetCaption(u"Satelliten");
    E().ErstelleTitelGradientenKv5(f.get(), p, false, true, true, false, false);
    TLabel* l = E().LastGradientLabel;
    EXPECT_EQ(l->Caption(), u"SATELLITEN");
    TqkPaintPanel* b = Kinder<TqkPaintPanel>(p)[0];
    EXPECT_EQ(b->Muster(), ePaintPSeitenHell);
    const auto v = Kinder<TVirtualImage>(b);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0]->ImageName(), u"Caption\\caption-Satelliten");
    EXPECT_EQ(v[0]->Height(), 72);  // 0.6 of 120
    // Centred vertically: (120 - 72) / 2 = 24.
    EXPECT_EQ(v[0]->Top(), 24);
    // Picture and text are centred across the panel with a gap of 30.
    EXPECT_EQ(l->Left(), v[0]->Left() + v[0]->Width() + 30);
    // Picture, gap and text are centred as one group. A client width of 680 with a picture 72 wide
    // and a text 200 wide would give (680 - 72 - 200 - 30) / 2 = 189 for the left edge.
    EXPECT_EQ(v[0]->Left(), (b->ClientWidth() - v[0]->Width() - l->Width() - 30) / 2);
    EXPECT_EQ(l->Top(), v[0]->Top() + (v[0]->Height() - l->Height()) / 2);
    // The text reads on its background.
    EXPECT_EQ(l->Font().Color(), oGrafik->GetColorProzent_gc(clBlack, 10));

    // The older layouts show a copy of the large picture instead.
    Thema(eFarbschemaBuntKV5);
    TPanel* q = Panel(u"vollseite2");
    // Placed below the first title, which reaches down to 120, so that both can be seen in the
    // screenshot taken at the end.
    q->SetBounds(0, 200, 680, 60);
    Neu<TLabel>(f.get(), q)->SetCaption(u"Satelliten");
    // Built without the logo, so the title picture is the only TImage on the background and the
    // count of 1 below holds.
    E().ErstelleTitelGradientenKv5(f.get(), q, false, true, false, false, false);
    TqkPaintPanel* b2 = Kinder<TqkPaintPanel>(q)[0];
    EXPECT_EQ(b2->Muster(), ePaintPSeiten);
    const auto bilder = Kinder<TImage>(b2);
    ASSERT_EQ(bilder.size(), 1u);
    TImage* quelle = oBildressourcenFkt->Allg()->Bild(u"imghauptsatwgross");
    ASSERT_NE(quelle, nullptr);
    EXPECT_EQ(Pixel(bilder[0]->Picture()), Pixel(quelle->Picture()));
    EXPECT_EQ(bilder[0]->Left(), 30);
    EXPECT_LE(bilder[0]->Height(), q->Height());
    EXPECT_EQ(E().LastGradientLabel->Caption(), u"Satelliten") << "older layouts keep the text as it is";
    f->Show();
    Bildschirmfoto(f.get(), "titel_vollseite");
}

TEST_F(TitelTest, ChangeTitelGradientLabelSetsTheTextAndLaysTheTitleOut) {
    Thema(eFarbschemaBuntKV7);
    TPanel* p = Panel();
    E().ErstelleTitelGradientenKv5(f.get(), p, false, true, true, true, false);
    TLabel* l = E().LastGradientLabel;
    E().ChangeTitelGradientLabel(f.get(), l, u"Diplome");
    EXPECT_EQ(l->Caption(), u"DIPLOME");
    // The label's parent is the background and the panel is one level above it, so the new layout
    // has to climb two levels to reach p. Right after building, the heights test expects 120 for a
    // full page with logo; the later change lays it out at 100.
    EXPECT_EQ(p->Height(), 100) << "the grandparent behind the patterned background";
    // An empty text does not blank the title. It falls back to the window's title, again in
    // capitals.
    E().ChangeTitelGradientLabel(f.get(), l, u"");
    EXPECT_EQ(l->Caption(), u"FENSTERTITEL");
    // No label, or a label without parent: nothing happens.
    E().ChangeTitelGradientLabel(f.get(), nullptr, u"X");
    // The label has no owner and no parent. Its unchanged text shows that the call returns before
    // it sets anything, not just before the layout.
    TLabel frei(nullptr);
    frei.SetCaption(u"frei");
    E().ChangeTitelGradientLabel(f.get(), &frei, u"X");
    EXPECT_EQ(frei.Caption(), u"frei");
}

TEST_F(TitelTest, ZoomLayoutOfAStripAndTheSmallLogo) {
    Thema(eFarbschemaBuntKV5);
    TPanel* p = Panel();
    E().ErstelleTitelGradientenKv5(f.get(), p, false, false, true, false, false);
    f->Font().SetSize(10);
    E().TitelLeisteNachZoomKV2(f.get(), p, true);
    EXPECT_EQ(p->Height(), 34);
    TLabel* l = E().LastGradientLabel;
    EXPECT_EQ(l->Font().Size(), 12);
    // The label spans the strip with 24 free on either side and takes the full height of 34, so
    // tlCenter is what centres the text vertically.
    EXPECT_EQ(l->BoundsRect(), (TRect{24, 0, p->Width() - 24, 34}));
    EXPECT_EQ(l->Layout(), tlCenter);
    for (TSRGradient* g : Kinder<TSRGradient>(p))
        if (g->Align() == alTop) EXPECT_EQ(g->Height(), 10);  // the lower band fills the rest
    // The last entry of the control list is the frontmost one. If the bands came after the label,
    // they would cover the text.
    EXPECT_EQ(p->Controls(p->ControlCount() - 1), l) << "the label lies in front";

    TqkPaintPanel grund(nullptr);
    E().LogokleinObenrechts(f.get(), &grund, u"x");
    E().LogokleinObenrechts(f.get(), &grund, u"x");
    const auto logos = Kinder<TImage>(&grund);
    ASSERT_EQ(logos.size(), 1u) << "a panel with a right-aligned picture gets no second logo";
    EXPECT_EQ(logos[0]->Align(), alRight);
    EXPECT_EQ(logos[0]->Margins().Top(), 40);
    EXPECT_EQ(logos[0]->Margins().Right(), 20);
    EXPECT_GT(logos[0]->Picture().Width(), 0);
}

TEST_F(TitelTest, SetTitelBildChoosesTheLastMatchingRow) {
    // Every row runs in both layouts. The new layout may change only the TVirtualImage and the
    // older ones only the TImage, so each row carries one expectation for each of them.
    struct Fall {
        const char16_t* titel;
        const char16_t* neu;   // image name in the new layout, empty: untouched
        const char16_t* alt;   // picture in the older layouts, none: untouched
    };
    const Fall faelle[] = {
        {u"EINSTELLUNGEN", u"Caption\\caption-Label", u"imghauptdruckenwgross"},
        {u"VORLAGEN", u"Caption\\caption-Bibliothek", u"imghauptdruckenwgross"},
        {u"DOK/GEBIET1", u"Caption\\caption-Dateneditor", u"imghauptlistewgross"},
        {u"QSO-DRUCKAUSWAHL", u"Caption\\caption-Datenabgleich", u"imghauptdruckenwgross"},
        {u"ZUVUZEV-AUSWAHL", u"Caption\\caption-Zuvuzev", u"imghauptdiplomwgross"},
        {u"TANDROL CHAT", u"Caption\\caption-Chat", nullptr},
        {u"BAKEN VERFOLGEN", u"Caption\\caption-Baken", nullptr},
        {u"QSL-BIBLIOTHEKEN", u"Caption\\caption-QSO-Foto", nullptr},
        {u"DX-CLUSTER", u"Caption\\caption-DX-Alarm", u"imghauptdxclusterwgross"},
        {u"Einstellungen", u"", nullptr},                                 // small letters: no equal key
        {u"Meine IOTA-Liste", u"Caption\\caption-Dateneditor", u"imghauptlistewgross"},  // contained
        {u"", u"", nullptr},
        {u"UNBEKANNT", u"", nullptr},
    };
    for (bool neu : {true, false}) {
        Thema(neu ? eFarbschemaBuntKV7 : eFarbschemaBuntKV5);
        for (const Fall& fall : faelle) {
            SCOPED_TRACE(std::to_string(neu) + " " + StringToUtf8(fall.titel));
            // Fresh controls for each row: an untouched one then shows as an empty image name or a
            // picture of width 0, and nothing is left over from the row before.
            TImage bild(nullptr);
            TVirtualImage vbild(nullptr);
            E().SetTitelBild(&bild, &vbild, fall.titel);
            if (neu) {
                EXPECT_EQ(vbild.ImageName(), fall.neu);
                EXPECT_EQ(bild.Picture().Width(), 0);
            } else {
                EXPECT_EQ(vbild.ImageName(), u"");
                if (fall.alt)
                    EXPECT_EQ(Pixel(bild.Picture()), Pixel(oBildressourcenFkt->Allg()->Bild(fall.alt)->Picture()));
                else
                    EXPECT_EQ(bild.Picture().Width(), 0);
            }
        }
    }
    // A missing control for the layout in force is left out; the other one is never touched.
    Thema(eFarbschemaBuntKV7);
    // The title has a picture in the new layout, but the control for it is missing. The TImage
    // must stay empty and not serve as a substitute.
    TImage bild(nullptr);
    E().SetTitelBild(&bild, nullptr, u"SATELLITEN");
    EXPECT_EQ(bild.Picture().Width(), 0);
}

TEST_F(TitelTest, SetTitelBildComparesWithTheDictionarysTexts) {
    Thema(eFarbschemaBuntKV7);
    // The second pair is there to be ignored: it shows that a translated cluster title finds
    // nothing while the German key still works.
    kv::detail::BuildTextTableFrom({{u"Diplome", u"Awards"}, {u"DX-Cluster", u"DX cluster"}});
    TImage bild(nullptr);
    TVirtualImage vbild(nullptr);
    E().SetTitelBild(&bild, &vbild, u"AWARDS");
    EXPECT_EQ(vbild.ImageName(), u"Caption\\caption-Diplom");
    // Cleared so that the next call, which should find no match, can be told apart from the
    // picture set before.
    vbild.SetImageName(u"");
    E().SetTitelBild(&bild, &vbild, u"DX CLUSTER");
    EXPECT_EQ(vbild.ImageName(), u"") << "the cluster keys skip the dictionary";
    E().SetTitelBild(&bild, &vbild, u"DX-CLUSTER");
    EXPECT_EQ(vbild.ImageName(), u"Caption\\caption-DX-Alarm");
    // A title without a match leaves the control as it is, so the name from the DX-CLUSTER call is
    // still there. It is not cleared.
    E().SetTitelBild(&bild, &vbild, u"DIPLOME");
    EXPECT_EQ(vbild.ImageName(), u"Caption\\caption-DX-Alarm") << "the German text no longer matches";
}

// --- subtitle, side image, shadow strip

TEST_F(TitelTest, SubtitleIsIndentedAndGrowsOnlyWithALabel) {
    struct Fall {
        Integer links, breite;
        bool mitLabel;
        Integer nLinks, nBreite, nHoehe;
    };
    // The left edge is at least 15, and the width gives up what the shift takes: 5 becomes 15 and
    // 300 becomes 290, so the right edge stays at 305. A panel at 30 is not moved. The height goes
    // from 24 to 34 only with a label.
    const Fall faelle[] = {{30, 300, true, 30, 300, 34}, {5, 300, true, 15, 290, 34}, {5, 300, false, 15, 290, 24}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.links * 10 + fall.mitLabel);
        TPanel* p = Panel();
        p->SetBounds(fall.links, 10, fall.breite, 24);
        // Set on purpose, so that bsNone below can only come from the call.
        p->SetBorderStyle(bsSingle);
        TLabel* l = fall.mitLabel ? Neu<TLabel>(f.get(), p) : nullptr;
        E().ErstelleUntertitelKv5(f.get(), p, true);
        EXPECT_EQ(p->BoundsRect(), (TRect{fall.nLinks, 10, fall.nLinks + fall.nBreite, 10 + fall.nHoehe}));
        EXPECT_EQ(p->BorderStyle(), bsNone);
        EXPECT_TRUE(p->ParentColor());
        EXPECT_EQ(p->Font().Color(), oGrafik->GetColorProzent_gc(L().HGColorEingFenster_gc, -60));
        if (l) {
            EXPECT_EQ(l->Align(), alLeft);
            EXPECT_EQ(l->Font().Size(), 13);
        }
    }
}

TEST_F(TitelTest, ShadowStripMovesTheButtonsAndDrawsLineAndShadowByScheme) {
    struct Fall {
        enumFarbschema schema;
        size_t linien, schatten;
    };
    // The contrast scheme draws nothing, the night scheme only the line, and the colourful one
    // both line and shadow. The buttons move in each of the three.
    const Fall faelle[] = {{eFarbschemaKontrastKV5, 0, 0}, {eFarbschemaNachtKV5, 1, 0}, {eFarbschemaBuntKV5, 1, 1}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(int(fall.schema));
        Thema(fall.schema);
        TPanel* p = Panel();
        auto* oben = Neu<TButton>(f.get(), p);
        oben->SetTop(0);
        auto* tiefer = Neu<TButton>(f.get(), p);
        tiefer->SetTop(4);
        E().SchattenLeiste(f.get(), p, true, true, false);
        // The shift is not uniform: the button at 0 moves by 7 and the one at 4 by 5. Both end up
        // at or below the lower edge of a shadow 7 high.
        EXPECT_EQ(oben->Top(), 7);
        EXPECT_EQ(tiefer->Top(), 9);
        EXPECT_EQ(Kinder<TShape>(p).size(), fall.linien);
        EXPECT_EQ(Kinder<TSRGradient>(p).size(), fall.schatten);
        if (fall.schatten) {
            TSRGradient* g = Kinder<TSRGradient>(p)[0];
            EXPECT_EQ(g->Height(), 7);
            // The shadow ends in the panel's own colour, so it fades out without a visible edge.
            EXPECT_EQ(g->EndColor(), p->Color());
        }
    }
    // Along the left edge.
    Thema(eFarbschemaBuntKV5);
    TPanel* p = Panel();
    auto* b = Neu<TButton>(f.get(), p);
    b->SetLeft(1);
    // The first flag chooses the edge: true gave the top edge above, false gives the left one.
    // Here the button moves sideways, from 1 to 8.
    E().SchattenLeiste(f.get(), p, false, true, false);
    EXPECT_EQ(b->Left(), 8);
    EXPECT_EQ(Kinder<TShape>(p)[0]->Align(), alLeft);
}

TEST_F(TitelTest, SideImageIsShadedOnlyWithoutAStyle) {
    Thema(eFarbschemaNachtKV5);
    // Makes sure that a style really is in force; without one the missing picture below would
    // prove nothing.
    ASSERT_TRUE(E().UseThemes());
    TPanel* p = Panel();
    E().ImageLinksKv5(f.get(), p, false);
    EXPECT_TRUE(Kinder<TImage>(p).empty());

    Thema(eFarbschemaBuntKV5);
    TPanel* q = Panel();
    q->SetBounds(0, 0, 100, 200);
    q->SetColor(0x00804020);
    E().ImageLinksKv5(f.get(), q, false);
    const auto bilder = Kinder<TImage>(q);
    ASSERT_EQ(bilder.size(), 1u);
    EXPECT_EQ(bilder[0]->Align(), alClient);
    TPicture& bild = bilder[0]->Picture();
    // The size is asserted before pixels are read, because the points below reach up to 99, 199.
    ASSERT_EQ(bild.Width(), 100);
    ASSERT_EQ(bild.Height(), 200);
    // x := (W − i)·50/W + j·70/H, then +17 above 20, then −30 above 85.
    auto erwartet = [&](Integer i, Integer j) {
        double x = double(100 - i) * 50 / 100 + double(j) * 70 / 200;
        if (x > 20) x += 17;
        // This compares the value already raised by 17, so the order of the two steps matters. At
        // 99, 199 x is 0.5 + 69.65 = 70.15, becomes 87.15 and only then exceeds 85, which gives
        // 57.15.
        if (x > 85) x -= 30;
        return oGrafik->GetColorProzent_gc(0x00804020, float(x));
    };
    // The points cover each path: 99, 0 (0.5) and 70, 10 (18.5) stay as they are, 0, 0 goes from
    // 50 to 67 and 50, 100 from 60 to 77, and the two at row 199 are raised and then lowered.
    for (auto [i, j] : {std::pair{0, 0}, {99, 0}, {70, 10}, {50, 100}, {0, 199}, {99, 199}})
        EXPECT_EQ(bild.Bitmap().Canvas().Pixels(i, j), erwartet(i, j)) << i << "," << j;
    // With the stored picture: one picture over the whole panel.
    TPanel* r = Panel();
    E().ImageLinksKv5(f.get(), r, true);
    EXPECT_EQ(Kinder<TImage>(r).size(), 1u);
}

}  // namespace
