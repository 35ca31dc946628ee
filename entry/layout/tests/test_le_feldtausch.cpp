#include "entry/layout/tests/test_layout_fixture.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_edit.h"

namespace {

template <class T>
T* Neu(TComponent* owner, const char16_t* name, TWinControl* parent) {
    auto* c = new T(owner);
    c->TComponent::SetName(String(name));
    c->SetParent(parent);
    return c;
}

}  // namespace

TEST_F(LayoutTest, TheSwapTableMovesAFurtherFieldIntoItsSlotAndSkipsMissingFields) {
    Oeffne();
    // A slot field of the editor and a further call field on its page, as the window's form has them.
    auto* slot = Neu<TqkEdit>(w.get(), u"eSlotTest", Editor());
    slot->SetTag(77);
    slot->SetTag2(1);
    slot->SetBounds(368, 67, 73, 20);
    slot->SetTabOrder(12);
    auto* lslot = Neu<TLabel>(w.get(), u"leSlotTest", Editor());
    lslot->SetFocusControl(slot);
    lslot->SetBounds(322, 67, 44, 20);
    auto* weitere = Neu<TPanel>(w.get(), u"pcontrolweitere", w->paneluntenalle);
    auto* seite = Neu<TPanel>(w.get(), u"paneltabweiterecallM", weitere);
    auto* m1 = Neu<TqkEdit>(w.get(), u"eM1", seite);
    m1->SetTag(108);
    m1->SetBounds(8, 24, 115, 20);
    auto* lm1 = Neu<TLabel>(w.get(), u"lM1", seite);
    lm1->SetFocusControl(m1);
    lm1->SetBounds(8, 8, 115, 16);
    Vorgabe().feldtausch_std[0] = 108;
    Vorgabe().feldtausch_std[1] = 250;  // no such further field: skipped
    Vorgabe().tabarray_std[5] = 77;
    Vorgabe().feldtausch_easy[0] = 0;

    TLEControlLayout l(*w);
    l.ControlsInDictFelderStrukturOderReset();
    const TFeldAngabenRec vorher = l.GetFeldangaben(slot).akt;
    l.FeldtauschKomplett(true);
    const TFeldAngabenRec neu = l.GetFeldangaben(m1).akt;
    EXPECT_EQ(neu.parent, Editor());
    EXPECT_EQ(neu.left, vorher.left);
    EXPECT_EQ(neu.top, vorher.top);
    EXPECT_EQ(neu.taborder, vorher.taborder);  // the tab place of the field it replaced
    EXPECT_EQ(neu.tag2, 1);
    EXPECT_EQ(l.GetFeldangaben(slot).akt.tag2, 0);
    EXPECT_EQ(l.GetFeldangaben(slot).akt.parent, seite);
    EXPECT_EQ(l.GetFeldangaben(lm1).akt.parent, Editor());
    EXPECT_EQ(Vorgabe().tabarray_std[5], 108);
    EXPECT_EQ(static_cast<bool>(neu.onkeypress), static_cast<bool>(w->Felder.ecall->OnKeyPress));
    EXPECT_TRUE(l.Feldtauschok);

    l.DictFelderStrukturInControls(false);
    EXPECT_EQ(m1->Parent(), Editor());
    EXPECT_EQ(m1->Tag2(), 1);
    EXPECT_EQ(l.GetEditMitNummerTag2(1, false), m1);

    // The next build starts from the recorded places and gives the same result.
    l.ControlsInDictFelderStrukturOderReset();
    l.FeldtauschKomplett(true);
    EXPECT_EQ(l.GetFeldangaben(m1).akt.parent, Editor());

    // The tabbed layout swaps nothing.
    TLEControlLayout t(*w);
    t.LEFelderLayout_ = eLEFelderLayoutTabs;
    t.ControlsInDictFelderStrukturOderReset();
    t.FeldtauschKomplett(true);
    EXPECT_TRUE(t.Feldtauschok);
}
