// The painted button panel: its five states driven by the mouse, the propagation between tiles,
// headings and rows, the records of the pattern table and the look they give; the virtual button
// with its glyph or picture.
#include "ui/tests/paint_fixture.h"

#include "foundation/screen_service.h"
#include "platform/gfx/icon_fonts.h"
#include "ui/widgets/qk_btnpanel.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "ui/widgets/qk_virtbutton.h"

namespace {

// The form is shown at a fixed place because releasing a button is judged by the pointer's
// position on the screen, which needs real screen coordinates.
class BtnPanelTest : public PaintTest {
protected:
    void SetUp() override {
        PaintTest::SetUp();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(40, 40, 700, 500);
        form->SetColor(clWhite);
        form->Show();
    }
    void TearDown() override {
        form.reset();
        // A test may have installed a service that captures its own local variables, so the
        // services are reset before another test can call them.
        QkLayoutDienste() = TqkLayoutDienste{};
        PaintTest::TearDown();
    }
    template <class P = TqkPaintBtnPanel>
    P* Btn(TWinControl* parent, enumPaintBtnPanelMuster m, const TRect& r) {
        // The pattern is set last, once parent and bounds are known. Children added after this
        // call miss the handlers that SetBtnMuster hands out, so a test that needs them builds its
        // panel by hand.
        auto* b = new P(form.get());
        b->SetParent(parent);
        b->SetBoundsRect(r);
        b->SetBtnMuster(m);
        return b;
    }
    // Releases the button with the pointer at the point of the panel.
    void LoslassenBei(TqkPaintBtnPanel* b, Integer x, Integer y) {
        // The real pointer is moved as well as the coordinates passed on, because the state after
        // the release follows from where the pointer is.
        const TPoint s = b->ClientToScreen({x, y});
        SetCursorPos(s.X, s.Y);
        b->MouseUp(mbLeft, 0, x, y);
    }
    TColor HG() const { return oSetups->HintergrundColor_gc(true, eFarbschemaNo); }
    std::unique_ptr<TqkForm> form;
};

TEST_F(BtnPanelTest, MouseDrivesTheStatesAndTheEdgesCountAsInside) {
    auto* b = Btn(form.get(), ePaintBtnGruenAufSeite, Bounds(20, 20, 120, 40));
    EXPECT_EQ(b->GetZustand(), ePaintBtnNormal);
    b->MouseEnter();
    EXPECT_EQ(b->GetZustand(), ePaintBtnHot);
    b->MouseLeave();
    EXPECT_EQ(b->GetZustand(), ePaintBtnNormal);
    // The panel is 120 x 40, so its last pixel is (119, 39), yet (120, 40) still counts as inside.
    // The range is 0 to the width and 0 to the height, both ends included; 121, 41 and -1 are
    // outside.
    struct Fall {
        Integer x, y;
        enumPaintBtnPanelZustand danach;
    } faelle[] = {{119, 39, ePaintBtnHot}, {120, 40, ePaintBtnHot}, {0, 0, ePaintBtnHot}, {121, 20, ePaintBtnNormal},
                  {60, 41, ePaintBtnNormal}, {-1, 10, ePaintBtnNormal}};
    for (const Fall& f : faelle) {
        // Each case starts with a press, so that the release has to decide between hot and normal
        // anew.
        b->MouseDown(mbLeft, ssLeft, 5, 5);
        EXPECT_EQ(b->GetZustand(), ePaintBtnPressed);
        LoslassenBei(b, f.x, f.y);
        EXPECT_EQ(b->GetZustand(), f.danach) << f.x << "," << f.y;
        // Back to normal, so that one case does not colour the next.
        b->ChangeZustand(ePaintBtnNormal, true, false);
    }
}

TEST_F(BtnPanelTest, ChildrenPressTheButtonAndLockedOrDisabledPanelsKeepTheirState) {
    // Built without the Btn helper, because the label and the picture must already be children
    // when SetBtnMuster passes the mouse handlers on.
    auto* b = new TqkPaintBtnPanel(form.get());
    b->SetParent(form.get());
    b->SetBounds(20, 20, 160, 40);
    auto* l = new TLabel(form.get());
    l->SetParent(b);
    l->SetCaption(u"Text");
    bool eigener = false;
    auto* bild = new TImage(form.get());
    bild->SetParent(b);
    // Assigned before the pattern is set: a child that already has a handler keeps it, while the
    // label without one gets the panel's.
    bild->OnMouseDown = [&](TObject*, TMouseButton, TShiftState, Integer, Integer) { eigener = true; };
    b->SetBtnMuster(ePaintBtnListeAufSeite);
    l->MouseDown(mbLeft, ssLeft, 1, 1);
    EXPECT_EQ(b->GetZustand(), ePaintBtnPressed) << "the label got the panel's handler";
    bild->MouseDown(mbLeft, ssLeft, 1, 1);
    EXPECT_TRUE(eigener) << "a handler of its own stays";
    // Passes the panel's handlers to the children once more; a press on the label must still reach
    // the panel afterwards.
    b->SetElementMouseFktGleichMouseFkt();
    eigener = false;
    b->ChangeZustand(ePaintBtnNormal, true, false);
    l->MouseDown(mbLeft, ssLeft, 1, 1);
    EXPECT_EQ(b->GetZustand(), ePaintBtnPressed);

    // The third argument locks the state. Enter and leave are then ignored until another
    // ChangeZustand passes false, as the next change here does.
    b->ChangeZustand(ePaintBtnAlternativ, false, true);
    b->MouseEnter();
    b->MouseLeave();
    EXPECT_EQ(b->GetZustand(), ePaintBtnAlternativ) << "locked against enter and leave";
    b->ChangeZustand(ePaintBtnNormal, false, false);
    b->MouseEnter();
    EXPECT_EQ(b->GetZustand(), ePaintBtnHot) << "the next change unlocks";

    // The state was hot when the panel was disabled, and a change asked for afterwards must leave
    // it there.
    b->SetEnabled(false);
    b->ChangeZustand(ePaintBtnPressed, false, false);
    EXPECT_EQ(b->GetZustand(), ePaintBtnHot) << "no change while disabled";

    // ePaintBtnNone turns the state handling off, so neither entering nor pressing has an effect.
    auto* ohne = Btn(form.get(), ePaintBtnNone, Bounds(20, 80, 100, 30));
    ohne->MouseEnter();
    ohne->MouseDown(mbLeft, ssLeft, 1, 1);
    EXPECT_EQ(ohne->GetZustand(), ePaintBtnNormal) << "without a pattern the panel never changes";
}

// A tile (5) holding a heading (6) and two buttons (7) beside a second tile.
struct Kachel {
    TqkPaintBtnPanel *tile, *kopf, *b1, *b2, *nachbar;
};

// The states travel between panels through their parents and their patterns, so these tests need a
// whole group of panels rather than a single one.
class PropagationTest : public BtnPanelTest {
protected:
    Kachel Baue() {
        Kachel k{};
        k.tile = Btn(form.get(), ePaintBtnUebersichtGross, Bounds(10, 10, 300, 200));
        k.nachbar = Btn(form.get(), ePaintBtnUebersichtGross, Bounds(320, 10, 300, 200));
        // The heading and the buttons have the tile as parent, which is how the propagation finds
        // them, although the form owns them all.
        k.kopf = Btn(k.tile, ePaintBtnUebersichtUeberschrift, Bounds(10, 10, 280, 40));
        k.b1 = Btn(k.tile, ePaintBtnUebersichtBtns, Bounds(10, 60, 130, 40));
        k.b2 = Btn(k.tile, ePaintBtnUebersichtBtns, Bounds(150, 60, 130, 40));
        // The Tag picks out the button that is marked together with the heading when the pointer
        // enters the tile; b1 keeps the default and stays normal.
        k.b2->SetTag(1);
        for (auto* p : {k.tile, k.nachbar, k.kopf, k.b1, k.b2}) Abbild(p);  // records filled by a paint
        return k;
    }
};

TEST_F(PropagationTest, ButtonInATileMakesTheTileHotAndShowsAlternativeWhenLeftWhileTheTileStaysHot) {
    Kachel k = Baue();
    // Entering the tile itself marks the heading and b2 as alternative, but leaves b1 and the
    // neighbouring tile alone.
    k.tile->MouseEnter();
    EXPECT_EQ(k.tile->GetZustand(), ePaintBtnHot);
    EXPECT_EQ(k.kopf->GetZustand(), ePaintBtnAlternativ) << "the heading is marked";
    EXPECT_EQ(k.b2->GetZustand(), ePaintBtnAlternativ) << "the button with Tag 1 is marked";
    EXPECT_EQ(k.b1->GetZustand(), ePaintBtnNormal);
    EXPECT_EQ(k.nachbar->GetZustand(), ePaintBtnNormal);

    // Moving on to a button keeps the tile hot and takes the marks off the heading and off b2, so
    // that b1 alone stands out.
    k.b1->MouseEnter();
    EXPECT_EQ(k.b1->GetZustand(), ePaintBtnHot);
    EXPECT_EQ(k.tile->GetZustand(), ePaintBtnHot);
    EXPECT_EQ(k.kopf->GetZustand(), ePaintBtnNormal);
    EXPECT_EQ(k.b2->GetZustand(), ePaintBtnNormal);
    // On leaving, b1 falls back to alternative instead of normal, because its tile is still hot.
    k.b1->MouseLeave();
    EXPECT_EQ(k.b1->GetZustand(), ePaintBtnAlternativ);

    // Returning the tile to normal resets its children as well, including b1, which was still
    // alternative.
    k.tile->ChangeZustand(ePaintBtnNormal, false, false);
    for (auto* p : {k.kopf, k.b1, k.b2}) EXPECT_EQ(p->GetZustand(), ePaintBtnNormal);
}

TEST_F(PropagationTest, HoveredTileTurnsItsSiblingsAlternativeOnlyInContrastSchemes) {
    // One case: the scheme, its sub-scheme and the state expected of the neighbour. The contrast
    // schemes give alternative with sub-scheme 0, while sub-scheme 1 behaves like the coloured and
    // night schemes.
    struct Fall {
        enumFarbschema s;
        Integer sub;
        enumPaintBtnPanelZustand nachbar;
    } faelle[] = {{eFarbschemaKontrastKV7, 0, ePaintBtnAlternativ},
                  {eFarbschemaKontrastKV5, 0, ePaintBtnAlternativ},
                  {eFarbschemaKontrastKV7, 1, ePaintBtnNormal},
                  {eFarbschemaBuntKV7, 0, ePaintBtnNormal},
                  {eFarbschemaNachtKV7, 0, ePaintBtnNormal}};
    for (const Fall& f : faelle) {
        schema = f.s;
        // The service captures the loop variable by reference, so it is valid for this case and is
        // replaced in the next.
        QkLayoutDienste().FarbSubSchema = [&f] { return f.sub; };
        Kachel k = Baue();
        // The neighbour starts hot, so that an expected normal is a real change and not merely the
        // state it was created with.
        k.nachbar->ChangeZustand(ePaintBtnHot, true, false);
        k.tile->MouseEnter();
        EXPECT_EQ(k.nachbar->GetZustand(), f.nachbar) << int(f.s) << "/" << f.sub;
        // Deleting a tile frees the heading and buttons inside it too. Tiles left behind would be
        // siblings in the next case.
        for (auto* p : {k.tile, k.nachbar}) delete p;
    }
}

TEST_F(PropagationTest, GroupRowsMarkTheirInnerButtonsAndVirtRowsCarryTheirParent) {
    // The outer row holds a Virt button and a text row, the two kinds of inner panel that pass
    // their state to the parent.
    auto* zeile = Btn(form.get(), ePaintBtnKapitelRechtsZu, Bounds(10, 10, 300, 40));
    auto* innen = Btn(zeile, ePaintBtnVirtKapitelRechtsZu, Bounds(260, 5, 30, 30));
    auto* text = Btn(zeile, ePaintBtnGruppeText0Rechts, Bounds(10, 5, 200, 30));
    // Downwards, a hot row shows its inner panels as alternative, and leaving it sets them back to
    // normal.
    zeile->MouseEnter();
    EXPECT_EQ(innen->GetZustand(), ePaintBtnAlternativ);
    EXPECT_EQ(text->GetZustand(), ePaintBtnAlternativ);
    zeile->MouseLeave();
    EXPECT_EQ(innen->GetZustand(), ePaintBtnNormal);

    // Upwards, the pressed text row takes its parent along, and the parent passes the state to the
    // Virt button: text, then zeile, then innen.
    text->ChangeZustand(ePaintBtnPressed, false, false);
    EXPECT_EQ(zeile->GetZustand(), ePaintBtnPressed) << "a Virt or text row carries its parent";
    EXPECT_EQ(innen->GetZustand(), ePaintBtnPressed) << "and the parent its other rows";
    // Alternative is what a parent gives its children, so it is not carried upwards and the row
    // remains pressed.
    text->ChangeZustand(ePaintBtnAlternativ, false, false);
    EXPECT_EQ(zeile->GetZustand(), ePaintBtnPressed) << "not to alternative";
}

// --- the pattern table

struct Erwartet {
    // The fields follow TqkBtnZustandRec: panel pattern, frame with width and colour, fill with
    // colour, and last the panel's own colour.
    enumPaintPanelMuster m;
    bool rahmen;
    Integer breite;
    TColor rahmenfarbe;
    bool fuellung;
    TColor fuellfarbe;
    TColor self;
};

// EXPECT throughout, so one wrong record reports all of its differing fields. Colours are compared
// as hexadecimal text to make a failure readable, and the last argument names the case.
void Pruefe(const TqkBtnZustandRec& r, const Erwartet& e, const std::string& was) {
    EXPECT_EQ(r.Muster, e.m) << was;
    EXPECT_EQ(r.Rahmen, e.rahmen) << was;
    EXPECT_EQ(r.Rahmenbreite, e.breite) << was;
    EXPECT_EQ(Hex(r.RahmenFarbe), Hex(e.rahmenfarbe)) << was;
    EXPECT_EQ(r.Fuellung, e.fuellung) << was;
    EXPECT_EQ(Hex(r.FuellFarbe), Hex(e.fuellfarbe)) << was;
    EXPECT_EQ(Hex(r.SelfFarbe), Hex(e.self)) << was;
}

TEST_F(BtnPanelTest, PatternTableSpotChecks) {
    // The green that several rows use as fill; P derives the shades from it, so P(G, -5) is the
    // hot fill of the same button.
    const TColor G = 0x000DC61F;
    auto P = [](TColor c, float n) { return oGrafik->GetColorProzent_gc(c, n); };
    // Stand-ins for the scheme's background colour and its black-or-white text colour.
    constexpr TColor kHG = -7, kSWHG = -8;
    struct Fall {
        enumFarbschema s;
        enumPaintBtnPanelMuster m;
        enumPaintBtnPanelZustand z;
        Erwartet e;
    };
    // The first three rows read as one button going through its states: the frame grows from 1 to
    // 2 when hot and stays at 2 when pressed, while the fill goes from G to P(G, -5) and back to
    // G.
    const Fall faelle[] = {
        {eFarbschemaBuntKV7, ePaintBtnGruenAufSeite, ePaintBtnNormal, {ePaintPSeitenAbgerundet, true, 1, kSWHG, true, G, 0}},
        {eFarbschemaBuntKV7, ePaintBtnGruenAufSeite, ePaintBtnHot, {ePaintPSeitenAbgerundet, true, 2, kSWHG, true, P(G, -5), 0}},
        {eFarbschemaBuntKV7, ePaintBtnGruenAufSeite, ePaintBtnPressed, {ePaintPSeitenAbgerundet, true, 2, kSWHG, true, G, 0}},
        {eFarbschemaNachtKV7, ePaintBtnGruenAufHG, ePaintBtnNormal, {ePaintPAbgerundetUG, true, 1, 0xFFFFFF, true, 0x0271C207, 0}},
        {eFarbschemaKontrastKV7, ePaintBtnHellGruenAufHG, ePaintBtnDisabled, {ePaintPAbgerundetUG, true, 1, 0x808080, true, clWhite, clWhite}},
        {eFarbschemaBuntKV7, ePaintBtnHellGruenAufHG, ePaintBtnNormal, {ePaintPAbgerundetUG, true, 1, 0xFFFFFF, true, 0xC7E2C8, 0}},
        {eFarbschemaKV2, ePaintBtnGruenAufSeite, ePaintBtnHot, {ePaintPSeitenAbgerundet, true, 2, kSWHG, true, P(G, -5), P(G, -5)}},
        {eFarbschemaNachtKV7, ePaintBtnUebersichtGross, ePaintBtnNormal, {ePaintPColorItemVollFett, false, 0, 0, true, 0x3D2929, kHG}},
        {eFarbschemaKontrastKV7, ePaintBtnUebersichtGross, ePaintBtnAlternativ, {ePaintPColorItemVollFett, true, 1, 0x02A6A6A6, true, 0xFFF1ED, 0}},
        {eFarbschemaBuntKV7, ePaintBtnListeAufSeite, ePaintBtnAlternativ, {ePaintPSeitenAbgerundet, true, 1, 0xFFFFFF, true, P(0x800000, 15), 0}},
        {eFarbschemaNachtKV5, ePaintBtnKapitelRechtsAuf, ePaintBtnPressed, {ePaintPAbgerundetUG, true, 2, 0x02ED8766, true, 0x02ED8766, QkColorSwitch(0, u"Panel", u"Hintergrund")}},
        {eFarbschemaKontrastKV7, ePaintBtnGruppe0Rechts, ePaintBtnNormal, {ePaintPAbgerundetUG, true, 1, clWhite, true, clWhite, clWhite}},
        {eFarbschemaBuntKV7, ePaintBtnVirtZeileRechts, ePaintBtnHot, {ePaintPAbgerundetUG, true, 1, 0x02FBFBF9, true, 0x02FBFBF9, 0x02FBFBF9}},
    };
    for (const Fall& f : faelle) {
        // The scheme must be set before the records are filled, as they are worked out for the
        // scheme in force at that moment.
        schema = f.s;
        auto* b = Btn(form.get(), f.m, Bounds(10, 10, 100, 40));
        // Some records take over the panel's own colour, for instance the disabled one in the
        // contrast scheme, so it is fixed to white before InitZustaende.
        b->SetColor(clWhite);
        // Fills the records directly, so no paint is needed here.
        b->InitZustaende();
        Erwartet e = f.e;
        // The two markers can be resolved only now, since both depend on the scheme just set.
        // Frame colour and own colour are looked at; a marker used as fill colour would be
        // compared as it stands.
        for (TColor* c : {&e.rahmenfarbe, &e.self})
            if (*c == kHG) *c = HG();
            else if (*c == kSWHG) *c = oGrafik->GetColorSchwarzWeiss_gc(HG(), 0);
        Pruefe(b->Rec(f.z), e, "scheme " + std::to_string(f.s) + " pattern " + std::to_string(f.m) + " state " +
                                   std::to_string(f.z));
        delete b;
    }
}

// Here the disabled look depends on the panel's own colour, so the records are filled twice, once
// for a dark and once for a white panel.
TEST_F(BtnPanelTest, DisabledPattern3FramesInTheReadableColourOfItsOwnColour) {
    auto* b = Btn(form.get(), ePaintBtnHellGruenAufSeite, Bounds(10, 10, 100, 40));
    b->SetColor(0x202020);
    b->InitZustaende();
    EXPECT_EQ(Hex(b->Rec(ePaintBtnDisabled).RahmenFarbe), "FFFFFF") << "white on a dark colour";
    // The fill is the panel's own colour, which leaves the frame as the visible part.
    EXPECT_EQ(Hex(b->Rec(ePaintBtnDisabled).FuellFarbe), "202020");
    b->SetColor(clWhite);
    b->InitZustaende();
    // Compared as a full number, so the leading 02 counts as well.
    EXPECT_EQ(unsigned(b->Rec(ePaintBtnDisabled).RahmenFarbe), 0x02EEEEEEu) << "light grey instead of black";
}

TEST_F(BtnPanelTest, SchemeSwitchTakesEffectAtTheNextPaintAndKV2KeepsPattern7) {
    auto* tile = Btn(form.get(), ePaintBtnUebersichtGross, Bounds(10, 10, 200, 100));
    Abbild(tile);
    // A copy, not a reference, because the next paint fills the same record again.
    const TqkBtnZustandRec bunt = tile->Rec(ePaintBtnNormal);
    // Setting the scheme alone changes nothing in the records; the paint that follows notices the
    // switch and fills them anew.
    schema = eFarbschemaNachtKV7;
    Abbild(tile);
    EXPECT_NE(tile->Rec(ePaintBtnNormal).FuellFarbe, bunt.FuellFarbe);
    EXPECT_EQ(Hex(tile->Rec(ePaintBtnNormal).FuellFarbe), "3D2929");
    EXPECT_EQ(Hex(tile->Rec(ePaintBtnNormal).SelfFarbe), Hex(HG()));

    auto* b7 = Btn(tile, ePaintBtnUebersichtBtns, Bounds(10, 10, 80, 30));
    Abbild(b7);
    // Copied after a paint in the night scheme, so that there are real values which the oldest
    // scheme could overwrite.
    const TqkBtnZustandRec vorher = b7->Rec(ePaintBtnHot);
    schema = eFarbschemaKV2;
    // For this pattern the call leaves the records untouched in this scheme, so fill and pattern
    // are still those of the night scheme.
    b7->InitZustaende();
    EXPECT_EQ(b7->Rec(ePaintBtnHot).FuellFarbe, vorher.FuellFarbe) << "pattern 7 sets nothing in the oldest scheme";
    EXPECT_EQ(b7->Rec(ePaintBtnHot).Muster, vorher.Muster);
}

TEST_F(BtnPanelTest, VirtPatternsLookAlikeHotAndAlternative) {
    for (auto m : {ePaintBtnVirtGruppe0Rechts, ePaintBtnVirtGruppeXRechts, ePaintBtnVirtKapitelRechtsZu,
                   ePaintBtnVirtKapitelRechtsAuf, ePaintBtnVirtZeileRechts})
        for (auto s : {eFarbschemaBuntKV7, eFarbschemaNachtKV7, eFarbschemaKontrastKV5}) {
            schema = s;
            auto* b = Btn(form.get(), m, Bounds(10, 10, 40, 40));
            b->InitZustaende();
            // Both references point into the button and end with the delete below.
            const TqkBtnZustandRec& h = b->Rec(ePaintBtnHot);
            const TqkBtnZustandRec& a = b->Rec(ePaintBtnAlternativ);
            // Comparing the tuples checks six fields at once; a failure names the pattern and the
            // scheme.
            EXPECT_EQ(std::tie(h.Muster, h.Rahmen, h.Rahmenbreite, h.RahmenFarbe, h.FuellFarbe, h.SelfFarbe),
                      std::tie(a.Muster, a.Rahmen, a.Rahmenbreite, a.RahmenFarbe, a.FuellFarbe, a.SelfFarbe))
                << int(m) << "/" << int(s);
            // These patterns do not use the automatic font colour.
            EXPECT_FALSE(b->FontAuto);
            delete b;
        }
}

TEST_F(BtnPanelTest, PaintShowsTheStateFillAndBoldTextForVirtRows) {
    auto* b = Btn(form.get(), ePaintBtnGruenAufSeite, Bounds(20, 20, 160, 50));
    auto* l = new TLabel(form.get());
    // The label covers x 40 to 139 and y 15 to 34, so the samples at (20, 40) hit the bare fill
    // and no text.
    l->SetParent(b);
    l->SetBounds(40, 15, 100, 20);
    l->SetTransparent(true);
    l->SetCaption(u"Übernehmen");
    auto normal = Abbild(b);
    EXPECT_EQ(Hex(Pixel(*normal, 20, 40)), Hex(0x0DC61F)) << "the green fill";
    EXPECT_EQ(l->Font().Color(), oGrafik->GetColorSchwarzWeiss_gc(oSetups->HintergrundColor_gc(true, eFarbschemaNo), 0))
        << "automatic font on a pattern that is not a page pattern: the fill decides";
    b->ChangeZustand(ePaintBtnHot, true, false);
    auto hot = Abbild(b);
    EXPECT_EQ(Hex(Pixel(*hot, 20, 40)), Hex(oGrafik->GetColorProzent_gc(0x0DC61F, -5)));
    // Disabling changes what is painted but not the stored state, so the button can return to its
    // earlier look when it is enabled again.
    b->SetEnabled(false);
    auto aus = Abbild(b);
    EXPECT_EQ(b->GetZustand(), ePaintBtnHot) << "painted disabled, the state stays";
    EXPECT_NE(Hex(Pixel(*aus, 20, 40)), Hex(Pixel(*hot, 20, 40)));
    SpeichereBild(*normal, "btnpanel_gruen_normal");
    SpeichereBild(*hot, "btnpanel_gruen_hot");
    SpeichereBild(*aus, "btnpanel_gruen_disabled");

    auto* v = Btn(form.get(), ePaintBtnVirtGruppe0Rechts, Bounds(20, 100, 160, 40));
    v->SetCaption(u"Gruppe");
    Abbild(v);
    // The paint itself sets the bold style, which is why the panel is painted before its font is
    // read.
    EXPECT_EQ(v->Font().Style(), TFontStyles(fsBold));
}

TEST_F(BtnPanelTest, MarkedLabelsKeepTheirFixedColourInTextAndChapterRows) {
    // One case: the pattern of the row and the fixed colour a marked label gets in it.
    struct Fall {
        enumPaintBtnPanelMuster m;
        TColor erwartet;
    } faelle[] = {{ePaintBtnGruppeText0Rechts, 0x02D56A00}, {ePaintBtnKapitelRechtsAuf, 0x00999999}};
    for (const Fall& f : faelle) {
        auto* b = Btn(form.get(), f.m, Bounds(10, 10, 200, 40));
        auto* fett = new TLabel(form.get());
        fett->SetParent(b);
        // The hint text <b> is the mark. The second label has none and follows the colour of the
        // panel's state.
        fett->SetHint(u"<b>");
        auto* plain = new TLabel(form.get());
        plain->SetParent(b);
        Abbild(b);
        EXPECT_EQ(unsigned(fett->Font().Color()), unsigned(f.erwartet)) << int(f.m);
        EXPECT_EQ(plain->Font().Color(), b->GetFontFarbe());
        // When pressed, the marked label gives up its fixed colour, so both labels then have the
        // same one.
        b->ChangeZustand(ePaintBtnPressed, true, false);
        Abbild(b);
        EXPECT_EQ(fett->Font().Color(), b->GetFontFarbe()) << "pressed rows use the state's colour";
        delete b;
    }
}

// --- virtual button

TEST_F(BtnPanelTest, VirtButtonPictureFollowsTheFontColour) {
    // One case: the picture asked for, the font colour, the scheme and the picture expected.
    // Examples: the dark grey arrow stays with black text, but turns white with white text and
    // also with black text in the night scheme; the plain gear becomes schwarz for 0x00112233 and
    // nachtblau for 0x02ED8766.
    struct Fall {
        const char16_t* name;
        TColor font;
        enumFarbschema s;
        const char16_t* bild;
    } faelle[] = {
        {u"Pfeile\\pfeil_nav_links_dgrau", 0x000000, eFarbschemaBuntKV7, u"Pfeile\\pfeil_nav_links_dgrau"},
        {u"Pfeile\\pfeil_nav_links_dgrau", 0xFFFFFF, eFarbschemaBuntKV7, u"Pfeile\\pfeil_nav_links_weiss"},
        {u"Pfeile\\pfeil_nav_links_dgrau", 0x000000, eFarbschemaNachtKV5, u"Pfeile\\pfeil_nav_links_weiss"},
        {u"Rechts\\Zahnrad_mittelgrau", 0xFFFFFF, eFarbschemaBuntKV7, u"Rechts\\Zahnrad_weiss"},
        {u"Rechts\\Zahnrad_hellgrau", 0x123456, eFarbschemaNachtKV7, u"Rechts\\Zahnrad_mittelgrau"},
        {u"Rechts\\Zahnrad", 0x02ED8766, eFarbschemaBuntKV7, u"Rechts\\Zahnrad_nachtblau"},
        {u"Rechts\\Zahnrad", 0x02858585, eFarbschemaBuntKV7, u"Rechts\\Zahnrad_mittelgrau"},
        {u"Rechts\\Zahnrad", 0x00112233, eFarbschemaBuntKV7, u"Rechts\\Zahnrad_schwarz"},
    };
    for (const Fall& f : faelle) {
        schema = f.s;
        auto* v = new TqkVirtButton(form.get());
        v->SetParent(form.get());
        v->SetBounds(10, 10, 30, 30);
        // SetImageName fills imgname and iname, from which the name is worked out below.
        v->SetImageName(f.name, 1.0);
        v->SetBtnMuster(ePaintBtnVirtZeileRechts);
        // The font colour is passed in from the table, so the result does not depend on the
        // button's own font or on a paint.
        EXPECT_EQ(U8(VirtButtonBildname(v->imgname, v->iname, f.font)), U8(f.bild)) << U8(f.name);
        delete v;
    }
}

TEST_F(BtnPanelTest, VirtButtonShowsAGlyphOrAPictureAndClicksReachOneHandler) {
    auto* zeile = Btn(form.get(), ePaintBtnKapitelRechtsZu, Bounds(10, 10, 300, 40));
    auto* v = new TqkVirtButton(form.get());
    v->SetParent(zeile);
    v->SetBounds(260, 5, 30, 30);
    int klicks = 0;
    v->SetImageName(u"Rechts\\Zahnrad", 1.5);
    // Repeated on purpose: a second call must reuse the label and the picture instead of adding
    // another pair.
    v->SetImageName(u"Rechts\\Zahnrad", 1.5);
    Integer kinder = v->ControlCount();
    EXPECT_EQ(kinder, 2) << "label and picture, once";
    // One handler serves the button and both its children, so the three clicks below, one on each,
    // must add up to 3.
    v->SetOnClick([&](TObject*) { ++klicks; });
    v->SetBtnMuster(ePaintBtnVirtKapitelRechtsZu);
    ASSERT_NE(v->vimg, nullptr);
    EXPECT_EQ(v->vimg->ImageWidth(), 30);
    Abbild(zeile);
    Abbild(zeile);  // the picture follows the font colour the previous paint left
    EXPECT_TRUE(v->vimg->Visible()) << "a gear never shows a glyph";
    EXPECT_FALSE(v->lbl->Visible());
    // The expected name is worked out from the font colour the paint has left on the button, so it
    // holds for whatever colour the row chose.
    EXPECT_EQ(U8(v->vimg->ImageName()), U8(VirtButtonBildname(v->imgname, v->iname, v->Font().Color())));
    v->Click();
    v->vimg->Click();
    v->lbl->Click();
    EXPECT_EQ(klicks, 3);
    EXPECT_EQ(v->vimg->Cursor(), crHandPoint);

    // The press travels from the picture through the virtual button to the row that carries it.
    v->vimg->MouseDown(mbLeft, ssLeft, 2, 2);
    EXPECT_EQ(zeile->GetZustand(), ePaintBtnPressed) << "the press goes to the row";
    // The point lies inside the row but left of the button, which starts at 260. The release is
    // therefore judged against the row's area, not the picture's, and leaves the row hot.
    const TPoint innen = zeile->ClientToScreen({100, 20});
    SetCursorPos(innen.X, innen.Y);
    v->vimg->MouseUp(mbLeft, 0, 2, 2);
    EXPECT_EQ(zeile->GetZustand(), ePaintBtnHot) << "and so does the release";

    auto* pfeil = new TqkVirtButton(form.get());
    pfeil->SetParent(zeile);
    pfeil->SetBounds(220, 5, 30, 30);
    // An arrow may be drawn as a glyph, unlike the gear above, which keeps its picture.
    pfeil->SetImageName(u"Pfeile\\pfeil_nav_unten_dgrau", 1.0);
    pfeil->SetBtnMuster(ePaintBtnVirtKapitelRechtsZu);
    auto bild = Abbild(zeile);
    SpeichereBild(*bild, "virtbutton_zeile");
    // Which of the two appears depends on the fonts installed on the machine, so the test accepts
    // the glyph with the font and the picture without it.
    if (ScreenSS().fontexists(kv::gfx::kFontMDL2)) {
        EXPECT_TRUE(pfeil->lbl->Visible());
        // The caption is a single character, the code of the arrow in that font.
        EXPECT_EQ(pfeil->lbl->Caption(), String(1, Char(0xE011)));
        EXPECT_EQ(U8(pfeil->lbl->Font().Name()), U8(kv::gfx::kFontMDL2));
    } else {
        ASSERT_NE(pfeil->vimg, nullptr);
        EXPECT_TRUE(pfeil->vimg->Visible());
    }
}

}  // namespace
