/*
 * Tests TFontScaleCtrl first on a small hand-built form, then on the entry window. The form cases
 * follow a fixed order of calls: NotiereEinWC records the geometry, SetEinWC enlarges it by a
 * factor that means growth, so 0.5 makes it half as large again, and ResetEinWC goes back to the
 * record. The window cases set the scale of the logbook and look at font sizes, the font buttons
 * and the geometry after repeated layout passes.
 */
#include "entry/layout/font_scale.h"
#include "entry/layout/tests/test_layout_fixture.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_form.h"

namespace {

// A form with a panel of a label, an edit, an image and a sub-panel with one edit.
class FontScaleTest : public ::testing::Test {
protected:
    void SetUp() override {
        f = std::make_unique<TqkForm>(nullptr);
        f->SetClientSize(400, 300);
        p = Neu<TPanel>(u"pFeld", f.get());
        p->SetBounds(0, 0, 400, 300);
        l = Neu<TLabel>(u"lFeld", p);
        l->SetBounds(10, 50, 60, 21);
        e = Neu<TEdit>(u"eFeld", p);
        e->SetBounds(80, 50, 100, 21);
        e->Font().SetSize(12);
        bild = Neu<TImage>(u"iFeld", p);
        bild->SetBounds(200, 50, 30, 21);
        innen = Neu<TPanel>(u"pInnen", p);
        innen->SetBounds(0, 100, 400, 60);
        e2 = Neu<TEdit>(u"eInnen", innen);
        e2->SetBounds(4, 10, 80, 21);
    }
    template <class T>
    T* Neu(const char16_t* name, TWinControl* parent) {
        // The form owns the nested controls too, so they are freed with f; the parent only decides
        // where they sit.
        auto* c = new T(f.get());
        c->SetName(name);
        c->SetParent(parent);
        return c;
    }
    std::unique_ptr<TqkForm> f;
    TPanel *p = nullptr, *innen = nullptr;
    TLabel* l = nullptr;
    TEdit *e = nullptr, *e2 = nullptr;
    TImage* bild = nullptr;
};

}  // namespace

// The expected values fit 0.08 for each point above 10: 15 gives 5 x 0.08 = 0.4, while 10 and less
// give 0.
TEST(FontScaleFaktor, GrowsFromElevenPoints) {
    struct {
        Integer fsize;
        double faktor;
    } faelle[] = {{0, 0}, {9, 0}, {10, 0}, {12, 0.16}, {15, 0.4}};
    for (const auto& c : faelle) EXPECT_DOUBLE_EQ(TFontScaleCtrl::getAfaktor(c.fsize), c.faktor) << c.fsize;
}

TEST_F(FontScaleTest, ScalingTruncatesAndAResetGivesBackTheNotesExactly) {
    TFontScaleCtrl s(f.get());
    EXPECT_FALSE(s.notiert());
    s.NotiereEinWC(p, nullptr, false);
    EXPECT_TRUE(s.notiert());
    EXPECT_FALSE(s.getGeaendert(e));
    const std::vector<String> notizen = s.Notizen();
    // A note reads top, height, left, width and font size after the name; the panel's last place
    // below is empty.
    EXPECT_NE(std::find(notizen.begin(), notizen.end(), String(u"-eFeld;50;21;80;100;12")), notizen.end());
    EXPECT_NE(std::find(notizen.begin(), notizen.end(), String(u"-pInnen;100;60;0;400;")), notizen.end());

    s.SetEinWC(p, TFontScaleCtrl::getAfaktor(12), 0, true, false, {}, nullptr, false);
    EXPECT_EQ(e->Height(), 24);  // 21 x 1.16 = 24.36
    EXPECT_EQ(e->Top(), 57);     // 50 x 1.16 lies just below 58
    // Font sizes round where geometry truncates: 12 x 1.16 = 13.92 becomes 14.
    EXPECT_EQ(e->Font().Size(), 14);
    EXPECT_EQ(bild->Height(), 21);  // an image keeps its height
    EXPECT_EQ(bild->Top(), 57);
    EXPECT_EQ(e2->Top(), 11);  // inside the sub-panel too
    EXPECT_EQ(e->Width(), 100);
    EXPECT_TRUE(s.getGeaendert(e));

    // Dividing back would miss the start, as 24 / 1.16 = 20.69 truncates to 20 and not 21; the
    // notes give the exact values.
    s.ResetEinWC(p, true, true, {}, nullptr, false);
    EXPECT_EQ(e->BoundsRect(), Bounds(80, 50, 100, 21));
    EXPECT_EQ(e->Font().Size(), 12);
    EXPECT_EQ(bild->BoundsRect(), Bounds(200, 50, 30, 21));
    EXPECT_EQ(e2->BoundsRect(), Bounds(4, 10, 80, 21));
    EXPECT_FALSE(s.getGeaendert(e));
    s.reinit();
    EXPECT_FALSE(s.notiert());
    EXPECT_TRUE(s.getGeaendert(e));  // no note: counts as changed
}

TEST_F(FontScaleTest, ExcludedControlsKeepTheirGeometryAndSoDoesWhatIsInside) {
    TFontScaleCtrl s(f.get());
    s.NotiereEinWC(p, nullptr, false);
    TFontScaleAusser a;
    // ausser shields a control with its children, topausser only the Top of the control itself.
    a.ausser = {innen};
    a.topausser = {l};
    s.SetEinWC(p, 0.5, 0.5, false, true, a, nullptr, false);
    EXPECT_EQ(innen->BoundsRect(), Bounds(0, 100, 400, 60));
    EXPECT_EQ(e2->BoundsRect(), Bounds(4, 10, 80, 21));
    EXPECT_EQ(l->Top(), 50);  // top kept, height scaled
    EXPECT_EQ(l->Height(), 31);
    EXPECT_EQ(e->Left(), 120);
    EXPECT_EQ(e->Width(), 150);
    EXPECT_EQ(e->Font().Size(), 12);  // without fonts
}

TEST_F(LayoutTest, TheEntryScaleOfTheLogbookSetsTheFieldFontSize) {
    Oeffne();
    TFontScaleCtrl& s = *Layout().FontScaleCtrl;
    logbuch->setLEScaleFelder(false);
    logbuch->setLEScaleI(125);
    EXPECT_EQ(s.getFSize(1, 0, true, logbuch), 10);
    logbuch->setLEScaleFelder(true);
    // A second argument of 0 picks a base size: 10 when the third is true, 9 when it is false,
    // since 9 x 1.25 = 11.25.
    EXPECT_EQ(s.getFSize(1, 0, true, logbuch), 12);   // 12.5 to even
    EXPECT_EQ(s.getFSize(1, 0, false, logbuch), 11);  // 11.25
    EXPECT_EQ(s.getFSize(1, 14, false, logbuch), 18);  // 17.5 to even
    // With 2 as first argument the 125 percent is not applied.
    EXPECT_EQ(s.getFSize(2, 14, false, logbuch), 14);
}

TEST_F(LayoutTest, TheFontButtonsStepByTenPercentWithinFiftyAndFourHundred) {
    Oeffne();
    TLEControlLayout& l = Layout();
    logbuch->setLEScaleFelder(false);
    logbuch->setLEScaleListe(false);
    logbuch->setLEScaleAndere(false);
    logbuch->setLEScaleI(0);
    std::vector<Integer> gross;
    for (int i = 0; i < 4; ++i) {
        l.btnSchriftgross();
        gross.push_back(logbuch->LEScaleI());
    }
    // A stored 0 counts as 100 and each step is rounded: 121 x 1.1 = 133.1 gives 133, then 146.3
    // gives 146.
    EXPECT_EQ(gross, (std::vector<Integer>{110, 121, 133, 146}));
    EXPECT_TRUE(logbuch->LEScaleFelder());
    logbuch->setLEScaleI(100);
    l.btnSchriftklein();
    // The way down divides by 1.1, so 100 gives 90.9 and thus 91, not 90.
    EXPECT_EQ(logbuch->LEScaleI(), 91);
    // Forty presses are more than either way needs: about 16 from 91 to 400 and 22 from 400 to 50.
    for (int i = 0; i < 40; ++i) l.btnSchriftgross();
    EXPECT_EQ(logbuch->LEScaleI(), 400);
    for (int i = 0; i < 40; ++i) l.btnSchriftklein();
    EXPECT_EQ(logbuch->LEScaleI(), 50);
}

// Big fields grow from the noted design on every pass: passes in a row give the same geometry,
// and a control of the editor that the descriptors do not cover (the window's worked-before mark)
// keeps its own.
TEST_F(LayoutTest, RepeatedPassesWithABigFieldScaleGiveTheSameGeometry) {
    logbuch->setLEScaleFelder(true);
    logbuch->setLEScaleI(150);
    Oeffne(1400, 700);
    TLEControlLayout& l = Layout();
    ASSERT_FALSE(l.HatDescriptor(w->imglocneu));
    const TRect marke = w->imglocneu->BoundsRect();
    auto geometrie = [&] {
        std::vector<TRect> r;
        for (Integer i = 0; i < Editor()->ControlCount(); ++i) r.push_back(Editor()->Controls(i)->BoundsRect());
        return r;
    };
    l.AnpassungLayout();
    const std::vector<TRect> erste = geometrie();
    EXPECT_GT(w->Felder.ecall->Height(), w->Wert2ScreenX(20, eFontFaktorHeight));  // the fields grew
    // Were a pass to scale the current geometry and not the notes, the fields would grow further
    // with every round.
    for (int i = 0; i < 4; ++i) l.AnpassungLayout();
    EXPECT_EQ(geometrie(), erste);
    EXPECT_EQ(w->imglocneu->Height(), marke.Height());
}
