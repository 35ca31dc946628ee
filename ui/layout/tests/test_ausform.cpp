// Greying a window's buttons while a child dialog is open and giving the focus back after it.
#include "common/layout_fixture.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/extctrls.h"
#include "ui/layout/label_rolle.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_buttons.h"

#include <vector>

namespace {

// The program's own button.
using Knopf = TqkBitBtn;

// A real panel that also answers the list interface. It remembers only the last editor mode it was
// given and starts at true, so ending the editor shows up as false.
struct Liste : TPanel, IqkBrowLayout {
    explicit Liste(TComponent* o) : TPanel(o) {}
    bool editor = true;
    void SetEditorModus(bool on) override { editor = on; }
    TFont* GridAnzeigeFont() override { return nullptr; }
    TFont* DatenListeFont() override { return nullptr; }
    double FScale() const override { return 1; }
    void ScaleBrow(double) override {}
};

// Creates a control and leaves it to its owner, which frees it; callers keep a plain pointer and
// must not delete it. Parent and name are optional: without a parent the control is owned but not
// placed, and an empty name skips SetName.
template <class T>
T* Neu(TComponent* owner, TWinControl* parent, const String& name = {}) {
    auto* c = new T(owner);
    if (parent) c->SetParent(parent);
    if (!name.empty()) static_cast<TComponent*>(c)->SetName(name);
    return c;
}

// A row of pixels across the middle of a picture.
std::vector<TColor> Zeile(const TPicture& p) {
    // The picture comes in const, so its pixels are read from a local copy. A picture of width 0
    // gives an empty row, which the callers have to rule out before comparing.
    TPicture kopie;
    kopie.Assign(p);
    std::vector<TColor> r;
    for (Integer x = 0; x < kopie.Width(); ++x) r.push_back(kopie.Bitmap().Canvas().Pixels(x, kopie.Height() / 2));
    return r;
}

// The nesting decides what gets greyed: the form holds unten, unten holds direkt and reihe, reihe
// holds inReihe and tiefer, and tiefer holds tief. The form owns all of them, whatever their
// parent.
class Ausgegraut : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        Schema(eFarbschemaBuntKV5);  // greying is part of the older layouts
        f = std::make_unique<TqkForm>(nullptr);
        f->SetBounds(100, 100, 400, 300);
        unten = Neu<TPanel>(f.get(), f.get());
        direkt = Neu<Knopf>(f.get(), unten);
        reihe = Neu<TPanel>(f.get(), unten);
        inReihe = Neu<Knopf>(f.get(), reihe);
        tiefer = Neu<TPanel>(f.get(), reihe);
        tief = Neu<Knopf>(f.get(), tiefer);
        edit = Neu<TEdit>(f.get(), f.get());
        liste = Neu<Liste>(f.get(), f.get());
    }
    void TearDown() override {
        // Destroying the form frees every control made in SetUp, while the base fixture is still
        // up. The plain pointers are dead from here on.
        f.reset();
        LayoutTest::TearDown();
    }
    // The order is from the outside in: direkt, inReihe, tief. So {true, true, false} means that
    // only the button in the innermost panel kept its look.
    std::vector<bool> Grau() const { return {direkt->qkDeaktiviert(), inReihe->qkDeaktiviert(), tief->qkDeaktiviert()}; }

    std::unique_ptr<TqkForm> f;
    TPanel *unten = nullptr, *reihe = nullptr, *tiefer = nullptr;
    Knopf *direkt = nullptr, *inReihe = nullptr, *tief = nullptr;
    TEdit* edit = nullptr;
    Liste* liste = nullptr;
};

TEST_F(Ausgegraut, APanelGreysItsButtonsOneLevelDeepAndTheFormAllItOwns) {
    E().AusForm(unten, liste);
    EXPECT_EQ(Grau(), (std::vector<bool>{true, true, false}));  // three panels deep: untouched
    EXPECT_FALSE(liste->editor);
    // Set back by hand, so the check after InForm would notice if that call switched the editor
    // off again.
    liste->editor = true;
    E().InForm(unten, nullptr);
    EXPECT_EQ(Grau(), (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(liste->editor);  // InForm leaves the list alone

    // Given the form itself, ownership counts and not nesting, so tief is reached too. The list
    // may be null.
    E().AusForm(f.get(), nullptr);
    EXPECT_EQ(Grau(), (std::vector<bool>{true, true, true}));
    // InForm keeps no memory: every button is shown normally again.
    E().InForm(f.get(), nullptr);
    EXPECT_EQ(Grau(), (std::vector<bool>{false, false, false}));
}

TEST_F(Ausgegraut, FocusGoesBackToAControlThatCanTakeIt) {
    f->Show();
    auto* anderes = Neu<TEdit>(f.get(), f.get());
    anderes->SetFocus();
    // Without this starting point the checks that the focus stays would prove nothing.
    ASSERT_EQ(f->ActiveControl(), anderes);
    edit->SetEnabled(false);
    E().InForm(unten, edit);  // disabled: the focus stays
    EXPECT_EQ(f->ActiveControl(), anderes);
    // One obstacle at a time: the field is enabled again before it is hidden, so the second
    // refusal can only come from its being invisible.
    edit->SetEnabled(true);
    edit->SetVisible(false);
    E().InForm(unten, edit);  // hidden: the focus stays
    EXPECT_EQ(f->ActiveControl(), anderes);
    edit->SetVisible(true);
    // Greying first lets the last two checks show that one InForm call both restores the buttons
    // and moves the focus.
    E().AusForm(unten, nullptr);
    E().InForm(unten, edit);
    EXPECT_EQ(f->ActiveControl(), edit);
    EXPECT_FALSE(direkt->qkDeaktiviert());
}

TEST_F(Ausgegraut, TheNewLayoutDoesNotGreyButStillEndsTheEditorAndMovesTheFocus) {
    Schema(eFarbschemaBuntKV7);
    f->Show();
    E().AusForm(unten, liste);
    EXPECT_EQ(Grau(), (std::vector<bool>{false, false, false}));
    EXPECT_FALSE(liste->editor);
    direkt->SetqkDeaktiviert(true);  // greyed for other reasons: the new layout leaves it
    E().InForm(unten, edit);
    EXPECT_TRUE(direkt->qkDeaktiviert());
    EXPECT_EQ(f->ActiveControl(), edit);
}

TEST_F(Ausgegraut, LabelWindowsGreyTheirHeadPictureLogoAndCaption) {
    auto* kopf = Neu<TImage>(f.get(), f.get(), u"imgFensterKopf1");
    auto* logo = Neu<TImage>(f.get(), f.get(), u"xximgLogoKleinxx");
    auto* caption = Neu<TLabel>(f.get(), f.get(), u"lCaption1l");
    // A known starting colour, so the change to silver and the way back can both be seen.
    caption->Font().SetColor(clWhite);
    TFormBildressourcenTS* ts = oBildressourcenFkt->TS();
    const std::vector<TColor> hell = Zeile(ts->Bild(u"imgFensterKopf")->Picture());
    const std::vector<TColor> grau = Zeile(ts->Bild(u"imgFensterKopfgrau")->Picture());
    // The expected rows come from the picture set itself. If they were empty or equal, the
    // comparisons below could not tell the bright head from the grey one.
    ASSERT_FALSE(hell.empty());
    ASSERT_NE(hell, grau);

    // Outside the label module's look the pictures stay.
    E().AusForm(f.get(), nullptr);
    // The image was created without a picture, so a width of 0 means that none was assigned.
    EXPECT_EQ(kopf->Picture().Width(), 0);
    EXPECT_TRUE(logo->Visible());
    E().InForm(f.get(), nullptr);

    // Declared before the role that refers to it, so it outlives that role.
    bool aktiv = true;
    struct TLabelAktiv final : TLabelDruckNull {
        bool& aktiv;
        explicit TLabelAktiv(bool& a) : aktiv(a) {}
        bool LabelModulAktiv() override { return aktiv; }
    } label(aktiv);
    // From here on the engine gets a label role that reports the module as active; the same
    // AusForm call as above now changes the pictures too.
    TRolleEinsatz<ILabelDruck> einsatz(LabelDruckRolle(), label);
    E().AusForm(f.get(), nullptr);
    EXPECT_EQ(Zeile(kopf->Picture()), grau);
    EXPECT_FALSE(logo->Visible());  // the name only has to contain the text
    EXPECT_EQ(caption->Font().Color(), clSilver);
    EXPECT_TRUE(tief->qkDeaktiviert());
    E().InForm(f.get(), nullptr);
    EXPECT_EQ(Zeile(kopf->Picture()), hell);
    EXPECT_TRUE(logo->Visible());
    EXPECT_EQ(caption->Font().Color(), clWhite);
    EXPECT_FALSE(tief->qkDeaktiviert());
}

}  // namespace
