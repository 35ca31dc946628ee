#include "entry/layout/tests/test_layout_fixture.h"
#include "ui/widgets/qk_edit.h"

#include <tuple>

TEST_F(LayoutTest, TheSwapTableMovesAFurtherFieldIntoItsSlotAndSkipsMissingFields) {
    Oeffne();
    // The satellite field holds slot 1 of the editor; M1 sits on the page of the further call fields.
    TqkEdit* slot = w->Felder.esat_;
    TqkEdit* m1 = w->Felder.eM[0];
    TLabel* lm1 = w->Felder.Label(m1);
    TWinControl* seite = m1->Parent();
    ASSERT_EQ(slot->Tag2(), 1);
    ASSERT_EQ(slot->Parent(), Editor());
    ASSERT_EQ(seite->Name(), u"paneltabweiterecallM");
    ASSERT_EQ(m1->Tag(), 108);
    Vorgabe().feldtausch_std[0] = 108;
    Vorgabe().feldtausch_std[1] = 250;  // no such further field: skipped
    Vorgabe().tabarray_std[5] = slot->Tag();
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
    t.LEFelderLayout = eLEFelderLayoutTabs;
    t.ControlsInDictFelderStrukturOderReset();
    t.FeldtauschKomplett(true);
    EXPECT_TRUE(t.Feldtauschok);
}

// The window's fields carry the numbers, slots and pages the finders and the swap table address.
TEST_F(LayoutTest, TheFindersReachTheWindowsFieldsByNumberSlotAndPage) {
    for (Byte& t : Vorgabe().feldtausch_std) t = 0;  // every field in its own place
    Oeffne();
    TLEControlLayout& l = Layout();
    auto& f = w->Felder;
    for (bool struktur : {false, true}) {
        SCOPED_TRACE(struktur);
        for (auto [nr, e] : std::initializer_list<std::pair<Integer, TqkEdit*>>{
                 {1, f.ecall}, {2, f.eDate}, {28, f.eRSTwkd}, {33, f.eagcw}, {34, f.edig}, {35, f.eexcall},
                 {36, f.emf}, {37, f.ecallrem}, {46, f.estn}}) {
            EXPECT_EQ(l.GetEditMitNummerTag(nr, struktur), e) << nr;
            EXPECT_EQ(l.GetEditMitNummerTagBeiWeitere(nr, struktur), nullptr) << nr;
        }
        // Further fields: on their pages only, each with its own label.
        for (auto [nr, e, label] : std::initializer_list<std::tuple<Integer, TqkEdit*, const char16_t*>>{
                 {101, f.eLDK_, u"leLDK"}, {102, f.eL[0], u"leL1"}, {137, f.eL[9], u"leL10"},
                 {108, f.eM[0], u"lM1"}, {133, f.eM[9], u"lm10"}, {121, f.eEigLoc, u"lEigLoc"},
                 {123, f.eMyTRX, u"lMyTRX"}}) {
            EXPECT_EQ(l.GetEditMitNummerTag(nr, struktur), nullptr) << nr;
            EXPECT_EQ(l.GetEditMitNummerTagBeiWeitere(nr, struktur), e) << nr;
            TLabel* lb = l.GetLabelMitNummerTagBeiWeitere(nr, struktur);
            ASSERT_NE(lb, nullptr) << nr;
            EXPECT_EQ(lb->Name(), String(label));
        }
        // The ten slots; slot 7 belongs to the IOTA field first.
        const TqkEdit* slots[] = {f.esat_, f.edok_, f.edig, f.eagcw, f.emf, f.eexcall, f.eIOTANr, f.eqslvia, f.especial, f.epwr};
        for (Integer s = 1; s <= 10; ++s) {
            const TqkEdit* e = l.GetEditMitNummerTag2(s, struktur);
            EXPECT_EQ(e, slots[s - 1]) << s << " " << (e ? StringToUtf8(e->Name()) : "");
            TLabel* lb = l.GetLabelMitNummerTag2(s, struktur);
            EXPECT_TRUE(lb && lb->FocusControl() == slots[s - 1]) << s;
        }
    }
    EXPECT_EQ(f.eMyPWR->Tag(), 0);  // never swapped
    f.eIOTANr->SetTag2(0);
    EXPECT_EQ(l.GetEditMitNummerTag2(7, false), f.estate);
    f.eIOTANr->SetTag2(7);
    // The field menus find their field through the layout object.
    EXPECT_EQ(w->FeldZuNummer(29), f.eIOTANr);
    EXPECT_EQ(w->FeldZuNummer(108), f.eM[0]);
    EXPECT_EQ(w->FeldZuNummer(250), nullptr);
}
