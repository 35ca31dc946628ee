// The look of a plain window (content panel in a scroll box, caption lines, subtitle, bottom bar),
// the font and size adaption that ends every layout, and the bottom bar of the generation-5 look.
#include "common/beispiel_dialog.h"
#include "common/bildschirmfoto.h"
#include "common/layout_fixture.h"
#include "foundation/message_boxes.h"
#include "platform/vcl/gradient.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <string>

namespace {

// Runs the layout engine on small hand-built windows and compares the bounds, fonts, colours and
// parents it leaves behind with worked values. Tests that depend on the look first call Thema,
// then build the window, set its starting state and only then call the layout, because the
// expected results hold for the scheme active at that moment. The member d keeps the sample window
// alive between layout and checks; assigning it again replaces the previous window, which lets one
// test walk through several schemes.
class FormLayoutTest : public LayoutTest {
protected:
    // The sample form is destroyed before the base fixture takes down its own state, so the form
    // does not outlive it.
    void TearDown() override {
        d.f.reset();
        LayoutTest::TearDown();
    }
    // The scheme as the program starts with it: stored, then its style activated.
    void Thema(enumFarbschema s, bool layouts = true) {
        // Starts from the plain Windows style with the KV7 wish cleared, so a style activated by
        // an earlier call in the same test does not carry over. Schema has to come before
        // InitThemes, which works from the stored scheme.
        TStyleManager::SetStyle(u"Windows");
        SetKv7ColorMainGewuenscht(false);
        Schema(s, layouts);
        E().InitThemes(true);
    }
    TBeispielDialog d;
};

TEST_F(FormLayoutTest, ContentPanelEndsTopAlignedInABorderlessScrollBoxWithHiddenBars) {
    // Runs the same window through the older look and the generation-5 look. The scroll box has to
    // come out alike in both; only the margins around the content panel differ.
    for (bool gen5 : {false, true}) {
        SCOPED_TRACE(gen5);
        Thema(gen5 ? eFarbschemaBuntKV5 : eFarbschemaKV2, gen5);
        d = BaueBeispielDialog(3);
        E().FormLayout(d.f.get(), true, true);
        auto* sb = dynamic_cast<TScrollBox*>(static_cast<TObject*>(d.f->Form_scrollboxInhalt));
        // Stops the test here when the field is null or holds something other than a scroll box,
        // since the checks below dereference sb.
        ASSERT_NE(sb, nullptr);
        EXPECT_EQ(d.f->Form_ClientElement, d.inhalt);
        EXPECT_EQ(sb->Parent(), d.f.get());
        EXPECT_EQ(sb->Align(), alClient);
        EXPECT_EQ(sb->BorderStyle(), bsNone);
        EXPECT_TRUE(sb->AutoScroll());
        EXPECT_EQ(sb->VertScrollBar().Increment(), 30);
        EXPECT_EQ(sb->HorzScrollBar().Increment(), 50);
        EXPECT_FALSE(sb->VertScrollBar().Visible());
        EXPECT_FALSE(sb->HorzScrollBar().Visible());
        EXPECT_TRUE(sb->VertScrollBar().Tracking() && sb->HorzScrollBar().Tracking());
        EXPECT_EQ(d.inhalt->Parent(), sb);
        EXPECT_EQ(d.inhalt->Align(), alTop);
        EXPECT_TRUE(d.inhalt->AutoSize());
        EXPECT_EQ(d.inhalt->AlignWithMargins(), !gen5);
        if (!gen5) {
            EXPECT_EQ(d.inhalt->Margins().Left(), 8);
            EXPECT_EQ(d.inhalt->Margins().Right(), 8);
            EXPECT_EQ(d.inhalt->Margins().Top(), 0);
            EXPECT_EQ(d.inhalt->Padding().Bottom(), 2);
        }
        // The auto-sized panel reaches down to its lowest row.
        Integer unterkante = 0;
        // Finds the lowest bottom edge among the direct children, which is the height the
        // auto-sized panel has to offer at least.
        for (Integer i = 0; i < d.inhalt->ControlCount(); ++i)
            unterkante = std::max(unterkante, d.inhalt->Controls(i)->Top() + d.inhalt->Controls(i)->Height());
        EXPECT_GE(d.inhalt->ClientHeight(), unterkante);
        // The lowest edge must lie beyond 2 * 28 + 36 = 92. Without this bound a panel with no
        // children would give 0 and pass the comparison above.
        EXPECT_GT(unterkante, 2 * 28 + 36);
        EXPECT_EQ(d.f->Form_BottomElement, d.unten);
    }

    // A window that has its own scroll box keeps its content panel where it is.
    Thema(eFarbschemaBuntKV5);
    d = BaueBeispielDialog(2);
    // Set before the layout call, because FormLayout decides by it whether to wrap the content
    // panel. With the flag set, the panel keeps the form as parent and stays alClient instead of
    // becoming alTop.
    d.f->Form_HatScrollbox = true;
    E().FormLayout(d.f.get(), true, true);
    EXPECT_EQ(d.f->Form_scrollboxInhalt, nullptr);
    EXPECT_EQ(d.inhalt->Parent(), d.f.get());
    EXPECT_EQ(d.inhalt->Align(), alClient);
    EXPECT_EQ(d.f->Form_ClientElement, d.inhalt);
}

TEST_F(FormLayoutTest, BottomButtonBarHeightByLayoutSchemeAndWindowStyle) {
    struct Fall {
        enumFarbschema schema;
        bool layouts;
        const char16_t* stil;  // the window's style name
        bool mitpanelbuttonskv4;
        Integer vorher, nachher;
    };
    // The height 57 acts as a minimum: 40 is raised to it while 70 stays. The height 47 is exact:
    // 40 grows to it and, in the KV7 night scheme, 70 shrinks to it. The three BuntKV7 rows differ
    // only in style name, caller flag and starting height.
    const Fall faelle[] = {
        {eFarbschemaKV2, false, u"", true, 40, 40},                     // older layout: as designed
        {eFarbschemaBuntKV5, true, u"", true, 40, 57},                  // raised to 57
        {eFarbschemaBuntKV5, true, u"", true, 70, 70},                  // never lowered
        {eFarbschemaBuntKV7, true, u"KV7 Color Main", true, 40, 47},    // the window's style decides
        {eFarbschemaBuntKV7, true, u"KV7 Color Main", false, 40, 57},   // not allowed by the caller
        {eFarbschemaBuntKV7, true, u"Windows", true, 70, 70},
        {eFarbschemaNachtKV5, true, u"", true, 40, 57},
        {eFarbschemaNachtKV7, true, u"", true, 70, 47},
        {eFarbschemaKontrastKV7, true, u"", true, 40, 47},
    };
    for (const Fall& fall : faelle) {
        // Gives each row its own number in a failure message. The three BuntKV7 rows, for
        // instance, end in 140, 40 and 170.
        SCOPED_TRACE(int(fall.schema) * 1000 + fall.vorher + (fall.mitpanelbuttonskv4 ? 100 : 0));
        Thema(fall.schema, fall.layouts);
        d = BaueBeispielDialog(2);
        d.f->SetStyleName(fall.stil);
        // The bar starts unaligned and hidden, so the checks for alBottom and visibility below can
        // pass only if FormLayout sets both.
        d.unten->SetAlign(alNone);
        d.unten->SetVisible(false);
        d.unten->SetHeight(fall.vorher);
        E().FormLayout(d.f.get(), true, fall.mitpanelbuttonskv4);
        EXPECT_EQ(d.unten->Height(), fall.nachher);
        EXPECT_EQ(d.unten->Align(), alBottom);
        EXPECT_TRUE(d.unten->Visible());
        EXPECT_FALSE(d.unten->ParentFont());
        EXPECT_EQ(d.f->Form_BottomElement, d.unten);
    }
}

TEST_F(FormLayoutTest, CaptionLinesBecomeATitleStripOnlyInTheGeneration5Layouts) {
    Thema(eFarbschemaKV2, false);
    d = BaueBeispielDialog(2);
    E().FormLayout(d.f.get(), true, true);
    // A single child means that no gradient label was added to the caption panel.
    EXPECT_EQ(d.caption->ControlCount(), 1) << "the caption panel stays as designed";
    EXPECT_TRUE(d.caption1->Visible());
    EXPECT_EQ(d.f->Form_CaptionElement, d.caption1);
    EXPECT_TRUE(d.captions->AlignWithMargins());
    EXPECT_EQ(d.captions->Margins().Top(), 8);
    EXPECT_EQ(d.f->Caption(), u"Einstellungen");
    EXPECT_EQ(d.untertitel->Left(), 5) << "the subtitle is dressed only in the generation-5 looks";

    Thema(eFarbschemaBuntKV5);
    d = BaueBeispielDialog(2);
    E().FormLayout(d.f.get(), true, true);
    // The label is dereferenced below, so a layout that built no title strip ends the test here.
    ASSERT_NE(E().LastGradientLabel, nullptr);
    EXPECT_EQ(E().LastGradientPanel, d.caption);
    EXPECT_EQ(E().LastGradientLabel->Parent(), d.caption);
    EXPECT_EQ(E().LastGradientLabel->Caption(), u"QSO-Vorgaben");
    EXPECT_FALSE(d.caption1->Visible());
    EXPECT_EQ(d.f->Form_CaptionElement, d.caption1);  // the caption line comes later in owner order
    EXPECT_FALSE(d.captions->AlignWithMargins());
    EXPECT_EQ(d.caption->Height(), 40);
    // The subtitle: indented to 15, narrowed by what it moved, its text left and grey.
    EXPECT_EQ(d.untertitel->Left(), 15);
    // The left edge moves from 5 to 15, so the width gives up the same 10 pixels and the right
    // edge stays at 15 + 410 = 425.
    EXPECT_EQ(d.untertitel->Width(), 410);
    EXPECT_EQ(d.untertitel->Height(), 34);
    // The cast is unchecked and relies on the sample dialog placing the label as the first child
    // of the subtitle panel.
    auto* ut = static_cast<TLabel*>(d.untertitel->Controls(0));
    EXPECT_EQ(ut->Align(), alLeft);
    // The expected grey is computed from the window colour of the active scheme, so the check
    // follows a change of the scheme's colours.
    EXPECT_EQ(ut->Font().Color(), oGrafik->GetColorProzent_gc(L().HGColorEingFenster_gc, -60));
}

TEST_F(FormLayoutTest, AContentPanelNamedAsButtonPanelIsContentFirstAndButtonPanelAfterwards) {
    Thema(eFarbschemaNachtKV7);
    ASSERT_TRUE(E().UseThemes());
    d = BaueBeispielDialog(1);
    // Created after the sample dialog's own panels and owned by the same form, so it comes last in
    // owner order and replaces the dialog's content panel in Form_ClientElement.
    auto* beides = Neu<TPanel>(d.f.get(), d.f.get(), u"panelbuttons");
    beides->SetTag(10010);
    E().FormLayout(d.f.get(), true, true);
    // The content panel found last wins the field; it went into a scroll box of its own.
    EXPECT_EQ(d.f->Form_ClientElement, beides);
    EXPECT_NE(dynamic_cast<TScrollBox*>(beides->Parent()), nullptr);
    // seClient is left out, so the style does not paint the background and the panel's own Color,
    // checked below, is what shows.
    EXPECT_EQ(beides->StyleElements(), seFont | seBorder);
    EXPECT_FALSE(beides->ParentColor());
    EXPECT_EQ(beides->Color(), E().ColorSwitch_gc(L().EingPanelColor_gc, u"Button", u"Hintergrund"));
}

TEST_F(FormLayoutTest, AWindowWithoutNamedPartsGetsColoursFontsAndButtonRules) {
    Thema(eFarbschemaKV2, false);
    d.f = std::make_unique<TqkForm>(nullptr);
    auto* p = Neu<TPanel>(d.f.get(), d.f.get());
    p->Font().SetName(u"Arial");
    auto* andere = Neu<TButton>(d.f.get(), p);
    auto* vorgabe = Neu<TButton>(d.f.get(), p);
    vorgabe->SetDefault(true);
    auto* farbe = Neu<TZelkBtn>(d.f.get(), p);
    // Makes sure the default button starts in second place; otherwise the later check for tab
    // order 0 would prove nothing. The layout moves it to the front, which pushes the other button
    // from 0 to 1.
    ASSERT_EQ(vorgabe->TabOrder(), 1);
    E().FormLayout(d.f.get(), true, true);
    EXPECT_EQ(d.f->Color(), L().HGColorEingFenster_gc);
    EXPECT_EQ(d.f->Font().Name(), oSetups->GetFontName());
    EXPECT_EQ(p->Font().Name(), oSetups->GetFontName()) << "Arial is replaced by the program font";
    EXPECT_EQ(vorgabe->TabOrder(), 0);
    EXPECT_EQ(andere->TabOrder(), 1);
    EXPECT_EQ(farbe->zelkcolor, L().SchalterColor_gc);
    // None of the controls has a name the layout looks for, so the four part fields stay null and
    // code that reads them has to expect that.
    EXPECT_EQ(d.f->Form_scrollboxInhalt, nullptr);
    EXPECT_EQ(d.f->Form_ClientElement, nullptr);
    EXPECT_EQ(d.f->Form_BottomElement, nullptr);
    EXPECT_EQ(d.f->Form_CaptionElement, nullptr);
}

TEST_F(FormLayoutTest, TheStartLetsFoundationDialogsAskForTheirLayout) {
    Thema(eFarbschemaBuntKV5);
    // The hook has to be set before it is called further down, so an unset one ends the test here.
    ASSERT_TRUE(MessageDialogHooks().FormLayout);
    // A plain TForm instead of a TqkForm: it has none of the Form_ fields, yet it still gets
    // colours, the docked bar and the minimum bar height, here 30 raised to 57.
    TForm dialog(nullptr);
    auto* unten = Neu<TPanel>(&dialog, &dialog, u"panelbuttonskv4");
    unten->SetHeight(30);
    auto* inhalt = Neu<TPanel>(&dialog, &dialog, u"panelAllgemein");
    MessageDialogHooks().FormLayout(&dialog);
    EXPECT_EQ(dialog.Color(), L().HGColorEingFenster_gc);
    EXPECT_EQ(unten->Align(), alBottom);
    EXPECT_EQ(unten->Height(), 57);
    EXPECT_EQ(inhalt->Color(), L().EingPanelColor_gc);
    EXPECT_EQ(inhalt->Parent(), &dialog) << "no base form: no scroll box";
}

// --- FormKv4 and SkaliereElementeAufPanel

TEST_F(FormLayoutTest, FormKv4WithTheReferenceFontKeepsBoundsButSetsFontsAndStyles) {
    Thema(eFarbschemaBuntKV7);
    d = BaueBeispielDialog(2);
    auto* l = Neu<TLabel>(d.f.get(), d.inhalt);
    // With auto-size on, the label would fit itself to its text and the bounds check could not
    // tell whether scaling had touched it.
    l->SetAutoSize(false);
    l->SetBounds(10, 200, 90, 18);
    l->Font().SetName(u"Arial");
    auto* cb = Neu<TCheckBox>(d.f.get(), d.inhalt);
    // No scaling takes place at the reference font, so the label at 10, 200 with size 90 by 18
    // keeps its right edge at 100 and its bottom at 218. The font name is replaced all the same.
    EXPECT_FALSE(E().FormKv4(d.f.get(), true, false, nullptr));
    EXPECT_EQ(l->BoundsRect(), (TRect{10, 200, 100, 218}));
    EXPECT_EQ(l->Font().Name(), oSetups->GetFontName());
    EXPECT_EQ(d.f->Font().Size(), d.f->RemFontX(1, nullptr));
    EXPECT_EQ(cb->StyleName(), u"KV7 Color Main");
    // Without seFont the check box draws its text in its own font colour instead of the style's.
    EXPECT_EQ(cb->StyleElements() & seFont, 0u);
}

TEST_F(FormLayoutTest, FormKv4ScalesOwnFontsBoundsAndItemHeightsByTheFormsFactors) {
    Thema(eFarbschemaBuntKV5);
    d.f = std::make_unique<TqkForm>(nullptr);
    d.f->SetClientSize(400, 300);
    // Factors computed before (they stay while the font factor is not 1).
    d.f->Form_SkalFaktorFontFont = 1.25;
    d.f->Form_SkalFaktorFontWidth = 1.25;
    // Width and height factors differ on purpose, so a mix-up of the two axes shows in the
    // results: the client area goes from 400 by 300 to 500 by 450.
    d.f->Form_SkalFaktorFontHeight = 1.5;
    auto* p = Neu<TPanel>(d.f.get(), d.f.get());
    p->SetBounds(10, 20, 100, 50);
    p->Margins().SetBounds(2, 2, 2, 2);
    p->Font().SetSize(12);
    auto* geerbt = Neu<TLabel>(d.f.get(), p);
    geerbt->SetAutoSize(false);
    geerbt->SetBounds(5, 5, 40, 15);
    auto* liste = Neu<TCheckListBox>(d.f.get(), p);
    liste->SetItemHeight(16);
    // The list inherits its font, which is not scaled separately, but its item height still has to
    // grow by the height factor: 16 * 1.5 = 24.
    ASSERT_TRUE(liste->ParentFont());
    E().FormKv4(d.f.get(), true, false, nullptr);
    EXPECT_EQ(d.f->ClientWidth(), 500);
    EXPECT_EQ(d.f->ClientHeight(), 450);
    EXPECT_EQ(p->BoundsRect(), (TRect{12, 30, 12 + 125, 30 + 75}));  // 12.5 rounds to the even 12
    EXPECT_EQ(p->Margins().Left(), 2);  // 2.5 → 2
    EXPECT_EQ(p->Margins().Top(), 3);
    // An own font is scaled by the font factor: 12 * 1.25 = 15.
    EXPECT_EQ(p->Font().Size(), 15);
    EXPECT_TRUE(geerbt->ParentFont()) << "an inherited font is not scaled on its own";
    // Halves round to the even neighbour: the top 7.5 becomes 8, while the height 22.5 becomes 22.
    // The left edge 6.25 simply rounds down to 6.
    EXPECT_EQ(geerbt->BoundsRect(), (TRect{6, 8, 6 + 50, 8 + 22}));
    EXPECT_EQ(liste->ItemHeight(), 24);
}

TEST_F(FormLayoutTest, BitButtonMarginsFollowTheWidthFactorAboveOnePointTwo) {
    struct Fall {
        double fw;
        Integer margin, schrift, erwartet;
    };
    // The limit is exclusive, so at 1.2 the margin 4 stays. A margin of 0 is kept, and so is -1,
    // with which the VCL centres the glyph and text, even at a factor of 1.5.
    const Fall faelle[] = {{1.25, 4, 11, 6}, {1.2, 4, 11, 4}, {1.25, 0, 11, 0}, {1.5, -1, 12, -1}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.fw * 100 + fall.margin);
        TPanel p(nullptr);
        auto* b = Neu<TqkBitBtn>(&p, &p);
        b->Font().SetSize(fall.schrift);
        b->SetMargin(fall.margin);
        // The arguments after the panel are the width, height and font factors.
        E().SkaliereElementeAufPanel(&p, fall.fw, 1, 0);
        EXPECT_EQ(b->Margin(), fall.erwartet);
        EXPECT_EQ(b->Font().Size(), fall.schrift) << "font factor 0: fonts stay";
    }
}

TEST_F(FormLayoutTest, SkaliereElementeAufPanelScalesTheWholeTreeBelowThePanel) {
    TPanel p(nullptr);
    auto* innen = Neu<TPanel>(&p, &p);
    innen->SetBounds(10, 10, 200, 100);
    innen->Font().SetSize(10);
    auto* tief = Neu<TLabel>(&p, innen);
    tief->SetAutoSize(false);
    tief->SetBounds(4, 6, 50, 20);
    tief->Font().SetSize(8);
    // Child bounds are relative to the parent, so each level is multiplied once and not again
    // through its parent: the inner label's width goes from 50 to 75, not to 112. The top edges
    // use the height factor 2, giving 20 and 12.
    E().SkaliereElementeAufPanel(&p, 1.5, 2, 1.5);
    EXPECT_EQ(innen->BoundsRect(), (TRect{15, 20, 15 + 300, 20 + 200}));
    EXPECT_EQ(tief->BoundsRect(), (TRect{6, 12, 6 + 75, 12 + 40}));
    EXPECT_EQ(innen->Font().Size(), 15);
    EXPECT_EQ(tief->Font().Size(), 12);
}

TEST_F(FormLayoutTest, FormKv4NarrowsASizeableWindowThatAlmostFillsTheDesktop) {
    // A fixed desktop keeps the result independent of the machine's real screen. It has to be in
    // place before the form is laid out.
    Screen->SetMonitorList({{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}, true}});
    Thema(eFarbschemaBuntKV5);
    for (TWindowState zustand : {wsNormal, wsMaximized}) {
        TqkForm f(nullptr);
        f.SetBorderStyle(bsSizeable);
        f.SetBounds(0, 0, 1900, 600);
        f.SetWindowState(zustand);
        E().FormKv4(&f, true, false, nullptr);
        // In the normal state the width drops from 1900 to 1870 and the height stays. For the
        // maximized window only its state is checked, which the layout must not reset.
        if (zustand == wsNormal) {
            EXPECT_EQ(f.Width(), 1870);
            EXPECT_EQ(f.Height(), 600);
        } else {
            EXPECT_EQ(f.WindowState(), wsMaximized);
        }
    }
}

// --- the generation-5 bottom bar

TEST_F(FormLayoutTest, AnpassungPanelUntenFitsBottomPanelAndButtonPanelToTheScreen) {
    struct Fall {
        Integer h, bildschirm;
        Integer unten, top, hoehe;
    };
    // The cut on the 768 screen is no fixed amount: 170 loses 30, 120 loses 40 and 130 stays as it
    // is. On the 1080 screen the bottom panel keeps the given height, but the button panel can
    // still jump between neighbours, from 75 at 120 to 89 at 121.
    const Fall faelle[] = {
        {170, 768, 140, 32, 108}, {130, 768, 130, 10, 120}, {130, 1080, 130, 10, 120},
        {120, 768, 80, 10, 70},   {120, 1080, 120, 32, 75}, {121, 1080, 121, 32, 89},
        {160, 1080, 160, 10, 115}, {170, 1080, 170, 32, 125}, {180, 768, 150, 10, 140},  // 150 on a small screen
    };
    for (const Fall& fall : faelle) {
        // Height and screen combined into one number, so 170 on the 768 screen reads as 1700768.
        SCOPED_TRACE(fall.h * 10000 + fall.bildschirm);
        Screen->SetMonitorList({{TRect{0, 0, 1366, fall.bildschirm}, TRect{0, 0, 1366, fall.bildschirm - 40}, true}});
        TqkForm f(nullptr);
        f.SetBounds(10, 10, 600, 400);
        // Neither panel has a parent, so the checked heights and the top come from the call itself
        // and not from alignment.
        TPanel unten(nullptr), knoepfe(nullptr);
        E().AnpassungPanelUnten(&f, fall.h, &unten, &knoepfe);
        EXPECT_EQ(unten.Height(), fall.unten);
        EXPECT_EQ(knoepfe.Top(), fall.top);
        EXPECT_EQ(knoepfe.Height(), fall.hoehe);
    }
}

TEST_F(FormLayoutTest, FormLayoutKv5PaintsPatternsAndAGradientExceptUnderTheContrastScheme) {
    // A 1080 screen, on which the table above keeps a bottom height of 120.
    Screen->SetMonitorList({{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}, true}});
    for (enumFarbschema s : {eFarbschemaBuntKV5, eFarbschemaKontrastKV5}) {
        SCOPED_TRACE(int(s));
        Thema(s);
        TqkForm f(nullptr);
        f.SetBounds(0, 0, 600, 500);
        // The panels are nested as in a real window: the outer one fills the form, the bottom
        // panel docks inside it and the button panel sits inside the bottom panel. All are owned
        // by the form and go with it.
        auto* form = Neu<TqkPaintPanel>(&f, &f);
        form->SetAlign(alClient);
        auto* unten = Neu<TqkPaintPanel>(&f, form);
        unten->SetAlign(alBottom);
        auto* knoepfe = Neu<TqkPaintPanel>(&f, unten);
        auto* bevel = Neu<TBevel>(&f, &f);
        E().FormLayoutKv5(bevel, nullptr, unten, knoepfe, 0, form, nullptr, &f, false, true, false);
        // Counts the gradients among the bottom panel's direct children, for comparison with the
        // count after the second call.
        Integer verlauf = 0;
        for (Integer i = 0; i < unten->ControlCount(); ++i)
            if (dynamic_cast<TSRGradient*>(unten->Controls(i))) ++verlauf;
        EXPECT_FALSE(bevel->Visible());
        EXPECT_EQ(unten->Height(), 120);  // 0 means 120
        const bool kontrast = s == eFarbschemaKontrastKV5;
        EXPECT_EQ(verlauf, kontrast ? 0 : 1);
        EXPECT_EQ(form->Muster(), kontrast ? ePaintPNone : ePaintPSeiten);
        EXPECT_EQ(unten->Muster(), kontrast ? ePaintPNone : ePaintPSeitenHell);
        EXPECT_EQ(knoepfe->Muster(), kontrast ? ePaintPNone : ePaintPSeitenHell);
        // Built once: a second call adds no second gradient.
        E().FormLayoutKv5(nullptr, nullptr, unten, knoepfe, 0, form, nullptr, &f, false, true, false);
        Integer danach = 0;
        for (Integer i = 0; i < unten->ControlCount(); ++i)
            if (dynamic_cast<TSRGradient*>(unten->Controls(i))) ++danach;
        // Compared with the first count instead of with 1, so the check also holds under the
        // contrast scheme, where both counts are 0.
        EXPECT_EQ(danach, verlauf);
    }
}

// --- the sample dialog in every colour scheme, as the user sees it

TEST_F(FormLayoutTest, SampleDialogInEveryColourScheme) {
    // Relies on the scheme values following each other without gaps, because each number in the
    // range is cast to the enum.
    for (Integer s = eFarbschemaNo; s <= eFarbschemaKontrastKV7; ++s) {
        SCOPED_TRACE(s);
        const auto schema = enumFarbschema(s);
        Thema(schema, schema != eFarbschemaKV2);
        d = BaueBeispielDialog(5);
        E().FormLayout(d.f.get(), true, true);
        // The window is shown and its messages processed before anything is measured, so the
        // positions below are those of the finished layout.
        d.f->Show();
        PumpeLayout();
        Bildschirmfoto(d.f.get(), "formlayout_schema_" + std::to_string(s));
        // The bar lies at the bottom of the window, the content above it is not covered.
        const Integer knopf = d.ok->ClientToScreen(Point(0, 0)).Y - d.f->ClientToScreen(Point(0, 0)).Y;
        // The button's top lies below the bar's upper edge and its bottom within the client area,
        // so it sits fully inside the bar.
        EXPECT_GT(knopf, d.f->ClientHeight() - d.unten->Height());
        EXPECT_LE(knopf + d.ok->Height(), d.f->ClientHeight());
        auto* sb = static_cast<TScrollBox*>(static_cast<TObject*>(d.f->Form_scrollboxInhalt));
        // Scroll box and button bar are compared in screen coordinates, which holds whatever their
        // parents are. The content may touch the bar but not reach under it.
        EXPECT_LE(sb->ClientToScreen(Point(0, sb->Height())).Y, d.unten->ClientToScreen(Point(0, 0)).Y);
        // Hidden before the next pass replaces the form with a new one.
        d.f->Hide();
    }
}

}  // namespace
