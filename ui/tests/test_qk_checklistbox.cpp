// The check list box: rows of their own height, toggling by a press on the text, check boxes in
// whole resolution steps, and the plain list with the feature switch off.
#include "ui_fixture.h"

#include "platform/vcl/input_sim.h"
#include "ui/widgets/qk_checklistbox.h"

namespace {

// Each test gets a form with four rows: 0 and 3 are plain, 1 is long enough to wrap and 2 is
// disabled. The form owns the list, so liste is valid only until the form is reset, and klicks
// counts the OnClickCheck calls.
class QkCheckListBoxTest : public UiTest {
protected:
    std::unique_ptr<TqkForm> form;
    TqkCheckListBox* liste = nullptr;
    int klicks = 0;

    // Kept apart from SetUp so that a test can build the form again after changing the settings it
    // is built under.
    void Baue() {
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"CheckForm");
        form->SetBounds(50, 50, 320, 380);
        liste = new TqkCheckListBox(form.get());
        liste->SetParent(form.get());
        liste->SetBounds(10, 10, 280, 320);
        liste->Items().Add(u"Kurzwelle");
        liste->Items().Add(u"UKW-Contest mit einer Beschreibung, die so lang ist, dass sie in der Liste "
                           u"auf mehrere Zeilen umbrochen werden muss");
        liste->Items().Add(u"Gesperrt");
        liste->Items().Add(u"Satellit");
        liste->SetItemEnabled(2, false);
        liste->OnClickCheck = [this](TObject*) { ++klicks; };
    }
    void SetUp() override {
        UiTest::SetUp();
        Baue();
    }
    void TearDown() override {
        form.reset();
        UiTest::TearDown();
    }
    void Zeige() {
        form->Show();
        WarteBis([&] { return form->Visible(); });
        Application->ProcessMessages();
    }
    void KlickeText(Integer i) {
        const TRect r = liste->ItemRect(i);
        // 120 pixels from the row's left edge lies past the check box, on the text, and the middle
        // of the row's own rectangle also fits a wrapped row.
        kv::test::KlickeMaus(liste, r.Left + 120, (r.Top + r.Bottom) / 2);
    }
};

TEST_F(QkCheckListBoxTest, RowsWrapTheirTextAndTakeItsHeight) {
    EXPECT_EQ(liste->Style(), lbOwnerDrawVariable);
    String lang;
    // 60 times 22 characters make 1320, far more lines at a width of 280 than 255 pixels can hold.
    for (int i = 0; i < 60; ++i) lang += u"Bake Relais Funkfeuer ";
    liste->Items().Add(lang);
    liste->SetChecked(0, true);
    liste->SetState(3, cbGrayed);
    Zeige();
    const Integer kurz = liste->ItemRect(0).Height(), zwei = liste->ItemRect(1).Height();
    EXPECT_GT(kurz, liste->Canvas().TextHeight(u"Wg"));
    EXPECT_GT(zwei, kurz + 8) << "the long text wraps onto further lines";
    EXPECT_EQ(liste->ItemRect(4).Height(), 255) << "a very long text stops at 255 pixels";
    kv::test::BewegeMaus(liste, 40, liste->ItemRect(0).Top + 4);
    EXPECT_EQ(liste->HotIndex, 0);
    SaveFormScreenshot(form.get(), u"qkchecklistbox");
}

TEST_F(QkCheckListBoxTest, PressOnTheTextTogglesAnEnabledItem) {
    Zeige();
    KlickeText(0);
    EXPECT_TRUE(liste->Checked(0));
    EXPECT_EQ(liste->ClickIndex, 0);
    EXPECT_EQ(klicks, 1);
    KlickeText(0);
    EXPECT_EQ(liste->State(0), cbUnchecked);
    liste->SetAllowGrayed(true);
    KlickeText(3);
    // With AllowGrayed the cycle runs unchecked, grayed, checked; without it the second press on
    // row 0 went straight back to unchecked.
    EXPECT_EQ(liste->State(3), cbGrayed);
    KlickeText(3);
    EXPECT_EQ(liste->State(3), cbChecked);

    // One counter covers both presses that follow, on the disabled row and below the last one.
    // ClickIndex then reads 3, the row toggled last.
    klicks = 0;
    KlickeText(2);
    EXPECT_EQ(liste->State(2), cbUnchecked) << "a disabled item stays";
    kv::test::KlickeMaus(liste, 120, liste->ItemRect(3).Bottom + 10);
    EXPECT_EQ(klicks, 0) << "below the last item nothing changes";
    EXPECT_EQ(liste->ClickIndex, 3);
}

TEST_F(QkCheckListBoxTest, CheckBoxesFollowWholeResolutionSteps) {
    // The expected values are steps, not the plain product: 96 at 130 % would be 124.8 but gives
    // 144, 96 at 120 % would be 115.2 but gives 96. A page scale of 60 % leaves 144 at 144.
    const struct {
        Integer ppi;
        Integer seitenSkal;
        Integer erwartet;
    } faelle[] = {{96, 130, 144}, {96, 120, 96}, {96, 100, 96}, {96, 170, 192}, {144, 60, 144}};
    for (const auto& f : faelle) {
        ToSetupLayout l = *oSetups->getLayout();
        l.PageSkal = f.seitenSkal;
        // The page scale must be stored before ScaleForPPI runs, so that the scaling works with
        // this case's value.
        oSetups->setLayout(l);
        form->ScaleForPPI(f.ppi);
        EXPECT_EQ(liste->GetCurrentPPI(), f.erwartet) << f.ppi << " dpi, " << f.seitenSkal << " %";
    }
}

TEST_F(QkCheckListBoxTest, WithTheSwitchOffItIsThePlainList) {
    // The form goes before the settings module ends, and Baue then creates a new list without the
    // module; the old liste pointer is dead by then.
    form.reset();
    SetupsModulEnde();
    Baue();
    EXPECT_EQ(liste->Style(), lbStandard);
    Zeige();
    KlickeText(0);
    EXPECT_FALSE(liste->Checked(0)) << "a press on the text does not toggle";
    EXPECT_EQ(liste->GetCurrentPPI(), 96);
    // Same order on the way back: first the form, then the module, so that the base TearDown finds
    // it running again. The form.reset() in TearDown then meets an empty pointer and does nothing.
    form.reset();
    SetupsModulStart();
}

}  // namespace
