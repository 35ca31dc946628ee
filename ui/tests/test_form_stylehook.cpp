// The frame style hook of the base form: its registration, the colours the frame parts take from
// the window's panels, and its painting on a frame canvas.
#include "ui_fixture.h"

#include "platform/gfx/color_math.h"
#include "platform/vcl/gradient.h"
#include "ui/widgets/qk_formstylehook.h"
#include "ui/widgets/qk_panel.h"

#include <memory>

namespace {

class FormStyleHook : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(10, 10, 400, 300);
        hook = std::make_unique<TqkFormStyleHook>(form.get());
    }
    void TearDown() override {
        hook.reset();
        form.reset();
        UiTest::TearDown();
    }
    template <class T>
    T* Neu(TWinControl* parent, TColor farbe = clBtnFace) {
        auto* c = new T(form.get());
        c->SetParent(parent);
        c->SetColor(farbe);
        return c;
    }
    std::unique_ptr<TqkForm> form;
    std::unique_ptr<TqkFormStyleHook> hook;
};

}  // namespace

TEST_F(FormStyleHook, RegisteredForEveryBaseFormAtTheStart) {
    TqkForm f(nullptr);
    TForm fremd(nullptr);
    std::unique_ptr<TStyleHook> h = TStyleManager::CreateStyleHook(&f);
    EXPECT_NE(dynamic_cast<TqkFormStyleHook*>(h.get()), nullptr);
    h = TStyleManager::CreateStyleHook(&fremd);
    EXPECT_EQ(dynamic_cast<TqkFormStyleHook*>(h.get()), nullptr);
    RegistriereFormStyleHook();  // a second registration is swallowed
    EntferneFormStyleHook();
    EXPECT_EQ(dynamic_cast<TqkFormStyleHook*>(TStyleManager::CreateStyleHook(&f).get()), nullptr);
    RegistriereFormStyleHook();
    EXPECT_NE(dynamic_cast<TqkFormStyleHook*>(TStyleManager::CreateStyleHook(&f).get()), nullptr);
}

TEST_F(FormStyleHook, ElementColours) {
    ASSERT_EQ(form->StyleName(), u"KV7 Color Main");
    bool themen = false;
    QkFormDienste().UseThemes = [&] { return themen; };
    QkFormDienste().ColorSwitch_gc = [](TColor c, const String& e, const String& t) {
        return e == u"Panel" && t == u"Hintergrund" ? TColor(0x112233) : c;
    };
    const TColor bg = oSetups->HintergrundColor_gc(true, eFarbschemaBuntKV7);
    auto* p = Neu<TPanel>(form.get(), 0x445566);
    auto* pp = Neu<TqkPaintPanel>(form.get(), 0x445566);
    struct Fall {
        const char* was;
        bool themen;
        TControl* el;
        TColor farbe;
        String styleName;
        enumPaintPanelMuster muster;
        TColor erwartet;
    };
    const Fall faelle[] = {
        {"themed panel", true, p, 0x445566, u"", ePaintPNone, 0x112233},
        {"panel in the system style", true, p, 0x445566, u"Windows", ePaintPNone, 0x445566},
        {"button face, colourful style, no themes", false, p, clBtnFace, u"", ePaintPNone, 0xFFFFFF},
        {"other colour, no themes", false, p, 0x445566, u"", ePaintPNone, 0x445566},
        {"page pattern, themes", true, pp, 0x445566, u"", ePaintPSeiten, bg},
        {"page pattern, no themes", false, pp, 0x445566, u"", ePaintPSeiten, ColorProzent(bg, 30)},
        {"light page pattern, no themes", false, pp, 0x445566, u"", ePaintPSeitenHell, ColorProzent(bg, 70)},
        {"other pattern, no themes", false, pp, 0x445566, u"", ePaintPNone, 0x445566},
    };
    for (const Fall& c : faelle) {
        themen = c.themen;
        c.el->SetColor(c.farbe);
        c.el->SetStyleName(c.styleName);
        if (c.el == pp) pp->SetMusterPrim(c.muster);
        EXPECT_EQ(hook->ElementFarbe(c.el), c.erwartet) << c.was;
    }
    form->SetStyleName(u"");  // another scheme's style: the button face stays
    p->SetColor(clBtnFace);
    p->SetStyleName(u"");
    EXPECT_EQ(hook->ElementFarbe(p), clBtnFace);
    EXPECT_EQ(hook->ElementFarbe(nullptr), 0);
}

TEST_F(FormStyleHook, CaptionBandColourAndPlace) {
    const TRect B = Rect(8, 31, 8, 8);
    auto bar = [&](TWinControl* parent, TColor start) {
        auto* g = new TSRGradient(form.get());
        g->SetParent(parent);
        g->SetStartColor(start);
        return g;
    };
    auto kopf = [&](TWinControl* e) {
        form->Form_CaptionElement = e;
        return hook->Kopfband(B);
    };
    // A plain caption panel: its own colour over its height.
    auto* e = Neu<TPanel>(form.get(), 0x0A0B0C);
    e->SetStyleElements(0);
    e->SetBounds(0, 0, 400, 30);
    TqkFormStyleHook::TKopfband k = kopf(e);
    EXPECT_EQ(k.Farbe, 0x0A0B0C);
    EXPECT_EQ(k.R, Rect(0, 31, 400, 61));
    // Two gradient bars and a marker shape: the first bar's start colour.
    bar(e, 0x00AA00);
    bar(e, 0x0000AA);
    auto* marke = new TShape(form.get());
    marke->SetParent(e);
    marke->SetVisible(false);
    Neu<TPanel>(e);
    EXPECT_EQ(kopf(e).Farbe, 0x00AA00);
    // A visible painted panel filling the caption panel takes its place.
    auto* fuellung = Neu<TqkPaintPanel>(e, 0x123456);
    fuellung->SetStyleElements(0);
    fuellung->SetAlign(alClient);
    k = kopf(e);
    EXPECT_EQ(k.Farbe, 0x123456);
    EXPECT_EQ(k.Element, fuellung);

    // "panelCaption1" inside a panel: the last gradient bar of that panel, or no colour.
    auto* aussen = Neu<TPanel>(form.get(), 0x777777);
    aussen->SetBounds(0, 0, 400, 44);
    auto* cap = Neu<TPanel>(aussen, 0x0A0B0C);
    cap->SetName(u"panelCaption1");
    EXPECT_EQ(kopf(cap).Farbe, 0);
    bar(aussen, 0x010101);
    bar(aussen, 0x020202);
    k = kopf(cap);
    EXPECT_EQ(k.Farbe, 0x020202);
    EXPECT_EQ(k.R, Rect(0, 31, 400, 75));

    // A hidden caption panel: its parent panel's colour and height.
    auto* huelle = Neu<TPanel>(form.get(), 0x0D0E0F);
    huelle->SetStyleElements(0);
    huelle->SetBounds(0, 0, 400, 50);
    auto* versteckt = Neu<TPanel>(huelle, 0x444444);
    versteckt->SetVisible(false);
    k = kopf(versteckt);
    EXPECT_EQ(k.Farbe, 0x0D0E0F);
    EXPECT_EQ(k.R, Rect(0, 31, 400, 81));

    // A gradient title: one child panel of four whose first is a gradient bar.
    auto* titelhalter = Neu<TPanel>(form.get());
    titelhalter->SetStyleElements(0);
    auto* titel = Neu<TPanel>(titelhalter);
    titel->SetBounds(0, 0, 400, 36);
    bar(titel, 0x0000EE);
    for (int i = 0; i < 3; ++i) Neu<TPanel>(titel);
    k = kopf(titelhalter);
    EXPECT_EQ(k.Farbe, 0x0000EE);
    EXPECT_EQ(k.R, Rect(0, 31, 400, 67));

    form->Form_CaptionElement = new TPanel(form.get());  // without a parent: no caption band
    EXPECT_EQ(hook->Kopfband(B).Farbe, 0);
}

TEST_F(FormStyleHook, PaintsTheFramePartsOnAFrameCanvas) {
    form->SetBorderStyle(bsSizeable);
    Integer l, t, r, b;
    form->NonClientSize(l, t, r, b);
    ASSERT_GT(l, 2);
    ASSERT_GT(b, 2);
    const Integer W = form->Width(), H = form->Height();
    // The frame as the window manager would leave it: an outer line, the caption, the borders and
    // the client area in four colours.
    TBitmap rahmen(W, H);
    TCanvas& cv = rahmen.Canvas();
    cv.Brush().SetColor(0x000001);
    cv.FillRect(Rect(0, 0, W, H));
    cv.Brush().SetColor(0x404040);
    cv.FillRect(Rect(1, 1, W - 1, H - 1));
    cv.Brush().SetColor(0x808080);
    cv.FillRect(Rect(1, 1, W - 1, t));
    cv.Brush().SetColor(0xF0F0F0);
    cv.FillRect(Rect(l, t, W - r, H - b));

    auto* inhalt = Neu<TPanel>(form.get(), 0x00AA00);
    inhalt->SetStyleElements(0);
    auto* unten = Neu<TPanel>(form.get(), 0x0000AA);
    unten->SetStyleElements(0);
    unten->SetHeight(40);
    auto* kopf = Neu<TPanel>(form.get(), 0xAA0000);
    kopf->SetStyleElements(0);
    kopf->SetHeight(30);
    auto* marke = new TShape(form.get());
    marke->SetParent(kopf);
    marke->SetVisible(false);
    marke->Brush().SetColor(0x3366FF);
    marke->Pen().SetColor(0x3366FF);
    form->Form_ClientElement = inhalt;
    form->Form_BottomElement = unten;
    form->Form_CaptionElement = kopf;
    hook->PaintNC(cv);

    const Integer obenUnten = H - b - 40;
    EXPECT_EQ(cv.Pixels(1, t + 40), 0x00AA00);           // borders beside the content: its colour
    EXPECT_EQ(cv.Pixels(W - 2, t + 40), 0x00AA00);
    EXPECT_EQ(cv.Pixels(W - 2, t + 5), 0xAA0000);        // the caption band runs over them
    EXPECT_EQ(cv.Pixels(1, obenUnten + 5), 0x0000AA);    // below the bottom panel's top: its colour
    EXPECT_EQ(cv.Pixels(W / 2, H - 2), 0x0000AA);
    EXPECT_EQ(cv.Pixels(W / 2, obenUnten), 0x0000AA);    // the dividing line
    EXPECT_EQ(cv.Pixels(W / 2, t + 10), 0xAA0000);       // caption band
    EXPECT_EQ(cv.Pixels(4, t + 10), 0x3366FF);           // marker strip
    EXPECT_EQ(cv.Pixels(W / 2, t / 2), 0x808080);        // the caption itself stays
    EXPECT_EQ(cv.Pixels(0, H / 2), 0x000001);            // the outer line too
    EXPECT_EQ(cv.Pixels(W / 2, t + 100), 0xF0F0F0);      // and the client area

    // A minimised form that is not the main form gets nothing more.
    TBitmap zweit(W, H);
    zweit.Canvas().Brush().SetColor(0x404040);
    zweit.Canvas().FillRect(Rect(0, 0, W, H));
    form->SetWindowState(wsMinimized);
    hook->PaintNC(zweit.Canvas());
    EXPECT_EQ(zweit.Canvas().Pixels(1, t + 5), 0x404040);
}
