// The number edit: typed keys filtered, the arrow keys stepping, the value kept within its limits.
#include "common/vcl_test_support.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/spin_edit.h"

#include <gtest/gtest.h>

#include <memory>

using kv::test::Pump;

namespace {

// Drives a number edit on a shown, focused form and checks it from two sides: the text that
// survives typing and the number Value reports. The fixture builds a fresh form for each test and
// pumps events before the body runs. The form owns the edit, so the raw pointer is good only while
// the form lives.
struct SpinEditTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(100, 100, 300, 200);
        spin = new TSpinEdit(form.get());
        spin->SetParent(form.get());
        spin->SetBounds(10, 10, 80, 23);
        form->Show();
        spin->SetFocus();
        Pump(20);
    }
    std::unique_ptr<TForm> form;
    TSpinEdit* spin = nullptr;
};

TEST_F(SpinEditTest, TypedKeysAreDigitsOnlyAndTheValueStaysWithinItsLimits) {
    spin->SetMinValue(20);
    spin->SetMaxValue(300);
    spin->SetText(String());
    // The minus is dropped like the letter and the blank, as the minimum of 20 leaves no room for
    // negative numbers.
    for (Char c : {u'1', u'x', u'-', u'2', u' ', u'5'}) kv::test::TippeZeichen(spin, c);
    EXPECT_EQ(StringToUtf8(spin->Text()), "125");
    EXPECT_EQ(spin->Value(), 125);
    struct Fall {
        const char16_t* text;
        Integer wert;
    };
    // Value limits what it reads from the text: 5 rises to 20, 999 falls to 300, and text without
    // a number gives the minimum.
    for (Fall f : {Fall{u"5", 20}, Fall{u"999", 300}, Fall{u"", 20}, Fall{u"abc", 20}, Fall{u" 80 ", 80}}) {
        spin->SetText(f.text);
        EXPECT_EQ(spin->Value(), f.wert) << StringToUtf8(f.text);
    }
    spin->SetValue(1000);
    EXPECT_EQ(StringToUtf8(spin->Text()), "300");
}

TEST_F(SpinEditTest, TheArrowKeysStepByTheIncrementAndAMinusIsTypedOnlyWhereNegativeValuesAreAllowed) {
    spin->SetMinValue(-50);
    spin->SetMaxValue(50);
    spin->SetIncrement(10);
    spin->SetValue(45);
    kv::test::DrueckeTaste(spin, VK_UP);
    // 45 + 10 would be 55, so the step stops at 50; the two steps down then start from 50, not 55.
    EXPECT_EQ(spin->Value(), 50);
    kv::test::DrueckeTaste(spin, VK_DOWN);
    kv::test::DrueckeTaste(spin, VK_DOWN);
    EXPECT_EQ(spin->Value(), 30);
    spin->SetText(String());
    for (Char c : {u'-', u'7'}) kv::test::TippeZeichen(spin, c);
    EXPECT_EQ(spin->Value(), -7);
}

}  // namespace
