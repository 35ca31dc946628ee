// The look-up edits and the completing combo box, typed into with real keys.
#include "ui_fixture.h"

#include "platform/vcl/input_sim.h"
#include "ui/widgets/combobox98.h"
#include "ui/widgets/qk_hole.h"

namespace {

using kv::test::DrueckeTaste;
using kv::test::TippeText;

// The form owns the edit under test, while the word list stays a member of the fixture that the
// edit only points to. Every test gets a fresh pair, so rules or handlers set in one test do not
// reach the next.
class QkHoleTest : public UiTest {
protected:
    std::unique_ptr<TqkForm> form;
    TqkEditAutoHole* mode = nullptr;
    TStringList modi;

    void SetUp() override {
        UiTest::SetUp();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"HoleForm");
        form->SetBounds(50, 50, 320, 200);
        mode = new TqkEditAutoHole(form.get());
        mode->SetName(u"eMode");
        mode->SetParent(form.get());
        mode->SetBounds(20, 20, 140, 23);
        // The order matters to the tests: "c" fits both CW and CONTESTI and must give the earlier
        // CW, while "co" fits CONTESTI alone.
        for (const char16_t* m : {u"CW", u"CONTESTI", u"SSB"}) modi.Add(m);
        mode->List = &modi;
    }
    void TearDown() override {
        // The form goes first, taking the edit with it, while modi still exists and the base
        // fixture is still up.
        form.reset();
        UiTest::TearDown();
    }
    // Needed before typing, since the tests send real keys to the edit. The last message run
    // handles what showing the form has queued.
    void Zeige() {
        form->Show();
        WarteBis([&] { return form->Visible(); });
        Application->ProcessMessages();
    }
    template <class E>
    std::pair<String, String> Zustand(E* e) {
        // Text first, then its selected part. A completion leaves the appended letters selected,
        // so the second value shows what the next key will overwrite; it is empty when nothing was
        // completed.
        return {e->Text(), e->Text().substr(size_t(e->SelStart()), size_t(e->SelLength()))};
    }
    using Z = std::pair<String, String>;
};

TEST_F(QkHoleTest, TypingCompletesFromTheListAndOverwritesTheAppendedPart) {
    Zeige();
    TippeText(mode, u"c");
    EXPECT_EQ(Zustand(mode), Z(u"CW", u"W"));
    SaveFormScreenshot(form.get(), u"qkhole-vervollstaendigt");
    // The "o" replaces the selected W, so the edit searches for CO and finds CONTESTI; typing "x"
    // then replaces NTESTI and leaves COX, which fits no entry.
    TippeText(mode, u"o");
    EXPECT_EQ(Zustand(mode), Z(u"CONTESTI", u"NTESTI"));
    TippeText(mode, u"x");
    EXPECT_EQ(Zustand(mode), Z(u"COX", u""));

    mode->SetText(String());
    TippeText(mode, u"c");
    DrueckeTaste(mode, VK_BACK, 0, 8);
    EXPECT_EQ(Zustand(mode), Z(u"C", u"")) << "Backspace removes the appended part and does not complete again";
    TippeText(mode, u"o");
    EXPECT_EQ(Zustand(mode), Z(u"CONTESTI", u"NTESTI")) << "the next letter completes again";
}

TEST_F(QkHoleTest, MinimumLengthCaseRulesAndTheCompletionHandler) {
    Zeige();
    mode->SetMinLengthComplete(3);
    TippeText(mode, u"co");
    EXPECT_EQ(Zustand(mode), Z(u"co", u"")) << "below the minimum length nothing happens, not even the case rule";
    TippeText(mode, u"n");
    EXPECT_EQ(Zustand(mode), Z(u"CONTESTI", u"TESTI"));

    // Back to 0 so that a single letter is enough again and only the case rule decides.
    mode->SetMinLengthComplete(0);
    mode->SetUpCaseText(0);
    mode->SetText(String());
    TippeText(mode, u"c");
    EXPECT_EQ(Zustand(mode), Z(u"c", u"")) << "rule 0: lower case finds no upper-case entry";
    mode->SetUpCaseText(1);
    mode->SetText(String());
    TippeText(mode, u"s");
    EXPECT_EQ(Zustand(mode), Z(u"SSB", u"SB")) << "rule 1: the first letter in upper case";

    mode->SetUpCaseText(2);
    // The handler can veto through tun or replace the text to append through mit. It compares with
    // a capital S although a small s is typed, and C plus its Q gives CQ although the list would
    // offer CW.
    mode->OnComplete = [](TObject*, Word key, String& mit, bool& tun) {
        if (key == 'S') tun = false;
        else mit = u"Q";
    };
    mode->SetText(String());
    TippeText(mode, u"s");
    EXPECT_EQ(Zustand(mode), Z(u"S", u"")) << "the handler cancelled it";
    mode->SetText(String());
    TippeText(mode, u"c");
    EXPECT_EQ(Zustand(mode), Z(u"CQ", u"Q")) << "the handler's own text is appended";
}

TEST_F(QkHoleTest, AltDownAndTheButtonAskTheOwnerForAValue) {
    std::vector<TObject*> rufe;
    // Keeping the sender tells the two ways apart: the key reports the edit itself, the mouse
    // reports the button.
    mode->OnDblClick = [&](TObject* s) { rufe.push_back(s); };
    Zeige();
    ASSERT_NE(mode->btn, nullptr);
    EXPECT_TRUE(mode->btn->Visible());
    EXPECT_EQ(mode->btn->Left() + mode->btn->Width(), mode->Width() - 3);
    // Of these three key presses just the first may count: Ctrl held as well, or no Alt at all,
    // must not ask for a value.
    DrueckeTaste(mode, VK_DOWN, ssAlt);
    DrueckeTaste(mode, VK_DOWN, ssAlt | ssCtrl);
    DrueckeTaste(mode, VK_DOWN);
    ASSERT_EQ(rufe.size(), 1u);
    EXPECT_EQ(rufe[0], mode);
    kv::test::KlickeMaus(mode->btn, 3, 3);
    ASSERT_EQ(rufe.size(), 2u);
    EXPECT_EQ(rufe[1], mode->btn);
    // Without a handler the key must simply do nothing.
    mode->OnDblClick = nullptr;
    EXPECT_NO_THROW(DrueckeTaste(mode, VK_DOWN, ssAlt));

    mode->SetEnabled(false);
    EXPECT_FALSE(mode->btn->Visible()) << "a disabled look-up edit hides its button";
    mode->SetEnabled(true);
    EXPECT_TRUE(mode->btn->Visible());
}

TEST_F(QkHoleTest, ComboBoxCompletesFromItsItems) {
    auto* qrg = new TComboBox98(form.get());
    qrg->SetParent(form.get());
    qrg->SetBounds(20, 60, 140, 23);
    // 14074 stands before 14195, so "14" completes to the former and only a third digit can reach
    // the latter. The lower-case "cw" is there for the case rule.
    for (const char16_t* q : {u"14074", u"14195", u"21074", u"cw"}) qrg->Items().Add(q);
    auto* liste = new TComboBox98(form.get());
    liste->SetParent(form.get());
    liste->SetBounds(20, 100, 140, 23);
    liste->SetStyle(csDropDownList);
    liste->Items().Add(u"14074");
    Zeige();
    // The "1" already completes to 14074 with 4074 selected; the "4" replaces that part and
    // completes again, leaving 074 selected.
    TippeText(qrg, u"14");
    EXPECT_EQ(Zustand(qrg), Z(u"14074", u"074"));
    SaveFormScreenshot(form.get(), u"qkhole-combobox");
    TippeText(qrg, u"1");
    EXPECT_EQ(Zustand(qrg), Z(u"14195", u"95")) << "141 begins 14195, the first item that fits";
    TippeText(qrg, u"9");
    EXPECT_EQ(Zustand(qrg), Z(u"14195", u"5"));
    qrg->SetText(String());
    TippeText(qrg, u"c");
    EXPECT_EQ(Zustand(qrg), Z(u"C", u"")) << "rule 2 upper-cases first, so lower-case items never match";

    TippeText(liste, u"1");
    EXPECT_NE(liste->Text(), u"14074x");
    EXPECT_EQ(liste->SelLength(), 0) << "a list-only combo box never completes";
}

}  // namespace
