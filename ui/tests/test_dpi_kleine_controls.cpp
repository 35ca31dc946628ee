// The font-scaled check box, the separator line under a caption and its field, the flat rounded
// button and the process DPI awareness.
#include "ui_fixture.h"

#include "common/form_bild.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/dpi_awareness.h"
#include "ui/widgets/kleine_controls.h"

#include <memory>

namespace {

// The hooks reached through Shcore() and the remembered DPI request outlive a single test, so the
// fixture puts both back.
class DpiKleineControls : public UiTest {
protected:
    void TearDown() override {
        // The last test stores lambdas here that refer to its own locals. Those are gone once its
        // body ends, so an empty TShcore has to replace them before anything else asks for the
        // awareness.
        kv::detail::Shcore() = kv::detail::TShcore{};
        kv::detail::ResetDpiAwareness();
        UiTest::TearDown();
    }
    // The caller owns the form. Controls created with f.get() as owner are freed with it, which is
    // why the tests hold them as plain pointers.
    std::unique_ptr<TqkForm> Form(Integer ppi = 96) {
        auto f = std::make_unique<TqkForm>(nullptr);
        f->SetName(u"KleineControls");
        f->SetBounds(20, 20, 360, 200);
        if (ppi != 96) f->ChangeDPI(ppi);
        return f;
    }
    // Changes the percentage on a copy of the current layout and stores that copy, so the other
    // layout values stay as they were.
    void Schriftskala(Integer prozent) {
        ToSetupLayout l = *oSetups->getLayout();
        l.PageSkal = prozent;
        oSetups->setLayout(l);
    }
};

}  // namespace

TEST_F(DpiKleineControls, CheckBoxDensityFollowsTheFontScaleInSteps) {
    struct Fall {
        Integer ppi, skala, erwartet;
    };
    // skala 0: no font scale (factor 1).
    const Fall faelle[] = {{96, 0, 96},   {120, 0, 144},  {96, 120, 96}, {96, 130, 144},
                           {144, 60, 144}, {192, 0, 192}, {96, 170, 192}};
    for (const Fall& c : faelle) {
        // The scale has to be in the setup before the check box gets its parent, because the
        // density is read right after that.
        Schriftskala(c.skala);
        auto f = Form(c.ppi);
        auto* cb = new TqkCheckBox(f.get());
        cb->SetParent(f.get());
        EXPECT_EQ(cb->GetCurrentPPI(), c.erwartet) << c.ppi << " dpi, scale " << c.skala;
    }
    // Without resetting the scale, the 170 percent of the last case would still act on the heights
    // below.
    Schriftskala(0);
    // The base height of 15 grows with the density: 15 * 1.5 = 22.5 is expected as 22, and 15 * 2
    // as 30.
    for (auto [ppi, hoehe] : {std::pair{96, 15}, {144, 22}, {192, 30}}) {
        auto f = Form(ppi);
        auto* cb = new TqkCheckBox(f.get());
        cb->SetParent(f.get());
        EXPECT_EQ(cb->CheckHeight(), hoehe) << ppi;
    }
    TqkCheckBox lose(nullptr);  // on no form: the screen's density
    EXPECT_EQ(lose.CheckHeight(), 15);
}

TEST_F(DpiKleineControls, CheckBoxLinesUpWithItsLabel) {
    auto f = Form(144);
    auto* l = new TLabel(f.get());
    l->SetParent(f.get());
    l->SetAutoSize(false);
    l->SetBounds(10, 10, 120, 31);
    l->SetCaption(u"Mit Bestätigung");
    auto* cb = new TqkCheckBox(f.get());
    cb->SetParent(f.get());
    // The height of 40 is deliberately wrong for 144 dpi; lining up has to replace it with the 22
    // pixels of the check mark.
    cb->SetBounds(10, 0, 22, 40);
    cb->PositioniereZuLabel(l);
    EXPECT_EQ(cb->Height(), 22);
    // The difference of 9 is halved as an integer, so the top is 10 + 4 = 14.
    EXPECT_EQ(cb->Top(), 10 + (31 - 22) / 2);
    // The label moves to 43, which leaves 11 pixels after the check box ending at 10 + 22 = 32.
    EXPECT_EQ(l->Left(), 10 + 33);
    cb->PositioniereZuLabel(nullptr);  // nothing to line up with
    EXPECT_EQ(cb->Top(), 14);
}

TEST_F(DpiKleineControls, SeparatorLinePlacesItselfUnderItsOwners) {
    auto f = Form();
    auto* l = new TLabel(f.get());
    l->SetParent(f.get());
    l->SetAutoSize(false);
    l->SetBounds(10, 30, 80, 15);
    l->SetCaption(u"Rufzeichen");
    auto* e = new TEdit(f.get());
    e->SetParent(f.get());
    e->SetBounds(100, 25, 150, 23);
    auto* z = new TZelkLinie(f.get());
    z->SetParent(f.get());
    EXPECT_EQ(z->Height(), 1);
    EXPECT_EQ(z->Brush().Style(), bsClear);
    EXPECT_EQ(z->StyleElements(), 0u);

    z->SetOwnerLeft(l);
    EXPECT_EQ(z->Left(), 10);
    EXPECT_EQ(z->Width(), 90);  // only a left owner: its width + 10
    // Setting the second owner moves the label as well: its top goes from 30 to 29, while the
    // field stays where it is.
    z->SetOwnerRight(e);
    EXPECT_EQ(l->Top(), 25 + (23 - 15) / 2);  // the caption centred on the field
    EXPECT_EQ(z->Left(), 10);
    EXPECT_EQ(z->Top(), 25 + 23 - 1);         // along the field's bottom row
    // The line runs from 10 to 94 and is therefore 84 wide.
    EXPECT_EQ(z->Left() + z->Width(), 100 - 6);  // ending 6 pixels before the field
    EXPECT_EQ(z->Height(), 1);
    f->Show();
    Pumpe();
    auto bild = FormBild(f.get(), "zelklinie");
    ASSERT_TRUE(bild);
    // x = 50 lies inside the line. The second probe, two rows lower, shows that the colour belongs
    // to a thin line and not to the background.
    EXPECT_EQ(bild->Canvas().Pixels(50, z->Top()), 0xDDDDDD);  // colourful scheme without themes
    EXPECT_NE(bild->Canvas().Pixels(50, z->Top() + 2), 0xDDDDDD);

    delete l;  // an owner that goes is forgotten
    EXPECT_EQ(z->OwnerLeft(), nullptr);
    // With only the field left, the line starts 10 pixels before it and runs to its right edge: 90
    // + 160 = 250 = 100 + 150.
    z->Update();
    EXPECT_EQ(z->Left(), 100 - 10);
    EXPECT_EQ(z->Width(), 160);
    EXPECT_EQ(z->Top(), 25 + 23 - 1);
}

TEST_F(DpiKleineControls, SeparatorLineColourFollowsTheScheme) {
    struct Fall {
        enumFarbschema schema;
        bool themen;
        TColor farbe;
    };
    // The night and contrast colours are the same with and without themes. The two colourful rows
    // differ in both scheme and themes flag.
    const Fall faelle[] = {{eFarbschemaNachtKV5, false, 0x555555},   {eFarbschemaNachtKV7, true, 0x555555},
                           {eFarbschemaKontrastKV5, true, 0xCCCCCC}, {eFarbschemaKontrastKV7, false, 0xCCCCCC},
                           {eFarbschemaBuntKV7, true, 0x808080},     {eFarbschemaBuntKV5, false, 0xDDDDDD}};
    TZelkLinie z(nullptr);
    EXPECT_EQ(z.Pen().Color(), 0x2EFEFEF);  // until the first update
    for (const Fall& c : faelle) {
        schema = c.schema;
        QkFormDienste().UseThemes = [&c] { return c.themen; };
        // The colour is chosen during Update, so the scheme and the themes hook must both be set
        // first.
        z.Update();
        EXPECT_EQ(z.Pen().Color(), c.farbe) << int(c.schema);
    }
}

TEST_F(DpiKleineControls, FlatButtonIsARoundedSoftFaceWithItsCaptionCentred) {
    auto f = Form();
    // White differs from the face and from the frame, so the corner pixel below can show that the
    // form shines through.
    f->SetColor(clWhite);
    auto* b = new TZelkBtn(f.get());
    b->SetParent(f.get());
    b->SetBounds(20, 20, 120, 32);
    b->SetCaption(u"Übernehmen");
    auto* aus = new TZelkBtn(f.get());
    aus->SetParent(f.get());
    aus->SetBounds(160, 20, 120, 32);
    aus->SetCaption(u"Gesperrt");
    aus->SetEnabled(false);
    aus->zelkcolor = 0xE0E0E0;
    EXPECT_TRUE(b->Flat());
    EXPECT_EQ(b->zelkcolor, 0xAADFFF);
    f->Show();
    Pumpe();
    auto bild = FormBild(f.get(), "zelkbtn");
    ASSERT_TRUE(bild);
    TCanvas& c = bild->Canvas();
    // Pixel positions are the button's origin plus an offset inside it, here (8, 4) from (20, 20).
    EXPECT_EQ(c.Pixels(20 + 8, 20 + 4), 0xAADFFF);     // face
    EXPECT_EQ(c.Pixels(20 + 60, 20 + 1), clBlack);     // frame, top edge
    EXPECT_EQ(c.Pixels(20 + 1, 20 + 1), clWhite);      // outside the rounded corner
    EXPECT_EQ(c.Pixels(160 + 60, 20 + 1), clSilver);   // disabled: silver frame
    bool schrift = false;                               // dark caption pixels in the middle
    // Scans x from 50 to 109 and y from 30 to 41 until the first hit. The low byte of a TColor is
    // red; it is 0xFF in the face, so a value below 0x80 can't come from the face itself.
    for (Integer x = 20 + 30; x < 20 + 90 && !schrift; ++x)
        for (Integer y = 20 + 10; y < 20 + 22 && !schrift; ++y) schrift = c.Pixels(x, y) != 0xAADFFF && (c.Pixels(x, y) & 0xFF) < 0x80;
    EXPECT_TRUE(schrift);
}

TEST_F(DpiKleineControls, DpiAwarenessWithAndWithoutTheLibrary) {
    // Without the library nothing is set and both questions answer false.
    EXPECT_EQ(QueryProcessDpiAwareness(true), -1);
    EXPECT_FALSE(ProcessPerMonitorDpiAware(true));
    EXPECT_FALSE(ProcessSystemDpiAware(false));
    EXPECT_EQ(ToWinskal().SkalMode, eSkalModeNone);

    // gesetzt records the requested awareness, prozess is what the fake library reports, and
    // antwort is the result code of the request.
    Integer gesetzt = -1, prozess = 0;
    LongInt antwort = 0;
    auto& lib = kv::detail::Shcore();
    lib.SetProcessDpiAwareness = [&](Integer a) {
        gesetzt = a;
        return antwort;
    };
    lib.GetProcessDpiAwareness = [&](Integer& a) {
        // The out parameter arrives holding 3, a value that differs from the awareness values 1
        // and 2 reported here.
        EXPECT_EQ(a, 3);
        a = prozess;
        return LongInt(0);
    };
    // The manifest fixed system awareness already: the request is refused, the awareness read.
    prozess = 1;
    antwort = static_cast<LongInt>(0x80070005u);
    // The refused request does not count as failure here: the awareness is still read, and it is 1
    // rather than the per-monitor value 2.
    EXPECT_FALSE(ProcessPerMonitorDpiAware(true));
    EXPECT_EQ(gesetzt, 2);
    EXPECT_TRUE(ProcessSystemDpiAware(true));
    EXPECT_EQ(gesetzt, 2);  // per-monitor is asked for here as well
    EXPECT_EQ(ToWinskal().SkalMode, eSkalModeWin7);
    prozess = 2;
    antwort = 0;
    EXPECT_EQ(ToWinskal().SkalMode, eSkalModeWin10);
    antwort = static_cast<LongInt>(0x80004005u);  // any other failure
    // This call and the next differ only in their argument: with true the failed request yields
    // -1, with false the reported 2 comes through.
    EXPECT_EQ(QueryProcessDpiAwareness(true), -1);
    EXPECT_EQ(QueryProcessDpiAwareness(false), 2);  // only read
    kv::detail::ResetDpiAwareness();
    antwort = 0;
    EXPECT_EQ(QueryProcessDpiAwareness(true), -1);  // nothing requested yet
}
