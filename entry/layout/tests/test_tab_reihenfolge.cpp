/*
 * Checks the dialog that orders the entry fields for the Tab key, from the text lines it lists to
 * the bytes it stores in the log defaults. A line carries its field number in brackets, and that
 * number is what gets stored, so the tests follow a line by it. Dialog tests hand Zeige a step
 * that moves lines or clicks a button on the shown form, then check the stored arrays once Execute
 * has returned.
 */
#include "foundation/dictionary.h"
#include "entry/layout/tab_reihenfolge.h"
#include "entry/layout/tests/test_layout_fixture.h"
#include "platform/vcl/stdctrls.h"

#include <cstdlib>

namespace {

// Runs the dialog with `schritt` applied to the shown form.
bool Zeige(TTabReihenfolgeCtrl& c, const std::function<void(TTabReihenfolgeForm&)>& schritt) {
    // The hook runs for a shown form of whatever type, so the cast lets others pass untouched. A
    // step has to end with a button that closes the dialog, and the result of Execute then tells
    // OK from Cancel. The screenshot comes before the step and shows the list unchanged.
    SetFormShownHook([&](TCustomForm* f) {
        auto* d = dynamic_cast<TTabReihenfolgeForm*>(f);
        if (!d) return;
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(d, u"entry_tab_reihenfolge");
        schritt(*d);
    });
    const bool ok = c.Execute();
    // The hook holds references to locals of this call, so it must not outlive it.
    SetFormShownHook(nullptr);
    return ok;
}

// Reads the field numbers in list order; the two digits at the start of a line give only its
// position and change with a move.
std::vector<Integer> Nummern(TListBox* l) {
    std::vector<Integer> r;
    for (Integer i = 0; i < l->Items().Count(); ++i) r.push_back(TabReihenfolgeFeldnummer(l->Items().Strings(i)));
    return r;
}

}  // namespace

TEST(TabReihenfolgeZeile, TheFieldNumberFollowsTheLastBracket) {
    EXPECT_EQ(TabReihenfolgeFeldnummer(u"03  Name                 (008)"), 8);
    EXPECT_EQ(TabReihenfolgeFeldnummer(u"04  Pwr (W)                 (014)"), 14);  // a caption with "("
    // A bracket without a number and a line without a bracket both give 0 rather than an error.
    EXPECT_EQ(TabReihenfolgeFeldnummer(u"05  kaputt                 (x1)"), 0);
    EXPECT_EQ(TabReihenfolgeFeldnummer(u"ohne Klammer"), 0);
}

TEST_F(LayoutTest, TheTabOrderListShowsTheEditorFieldsInTheirOrderWithoutAccessKeys) {
    // Wide: the long captions; narrow: the captions stand inside the edits and the list takes them
    // from there.
    for (Integer breite : {1400, 900}) {
        Oeffne(breite);
        SCOPED_TRACE(breite);
        const std::vector<String> l = TabReihenfolgeListe(Editor(), 0);
        ASSERT_GE(l.size(), 20u);
        // A line is a two-digit position, two blanks, the caption, 17 blanks and the three-digit
        // field number in brackets.
        EXPECT_EQ(l[0], u"00  Call" + String(17, u' ') + u"(001)");
        EXPECT_EQ(l[1].substr(0, 4 + Uebersetze(u"Datum").size()), u"01  " + Uebersetze(u"Datum"));
        // The second argument is the position given to the first line, so counting can start at 1.
        EXPECT_EQ(TabReihenfolgeListe(Editor(), 1)[0].substr(0, 4), u"01  ");
        for (const String& z : l) EXPECT_EQ(z.find(u'&'), String::npos) << StringToUtf8(z);
    }
    // A second label of the call field gives a second line for it, its caption without "&".
    auto* zweite = new TLabel(w.get());
    zweite->SetParent(Editor());
    zweite->SetCaption(u"&Rufzeichen");
    zweite->SetFocusControl(w->Felder.ecall);
    const std::vector<String> l = TabReihenfolgeListe(Editor(), 0);
    EXPECT_EQ(l[0], u"00  Call" + String(17, u' ') + u"(001)");
    EXPECT_EQ(l[1], u"01  Rufzeichen" + String(17, u' ') + u"(001)");
    delete zweite;
    EXPECT_TRUE(TabReihenfolgeListe(nullptr, 0).empty());
}

TEST_F(LayoutTest, DropsMoveLinesAndOkStoresTheFieldNumbersOfTheLayout) {
    Oeffne();
    std::vector<Integer> vorher;
    TTabReihenfolgeCtrl c(w.get(), logbuch, eLEFelderLayoutMax);
    EXPECT_TRUE(Zeige(c, [&](TTabReihenfolgeForm& d) {
        TListBox* l = d.Liste;
        // The list exists only while the dialog runs, so its first order is kept outside for the
        // checks after Execute.
        vorher = Nummern(l);
        const Integer n = l->Items().Count();
        l->SetItemIndex(2);
        d.ListeDragDrop(5, 2);  // on the first line
        EXPECT_EQ(TabReihenfolgeFeldnummer(l->Items().Strings(0)), vorher[2]);
        EXPECT_EQ(l->Items().Strings(0).substr(0, 2), u"00");
        EXPECT_EQ(l->Items().Strings(2).substr(0, 2), u"02");
        l->SetItemIndex(0);
        // The line just moved to the top now goes to the end. From v0, v1, v2, v3 the first drop
        // makes v2, v0, v1, v3 and this one v0, v1, v3, v2, which is why the stored bytes begin
        // with vorher[0] and end with vorher[2].
        d.ListeDragDrop(5, 10000);  // below the last line
        EXPECT_EQ(l->Items().Count(), n);
        EXPECT_EQ(TabReihenfolgeFeldnummer(l->Items().Strings(n - 1)), vorher[2]);
        d.btnEndekv4->Click();
    }));
    const Byte* a = Vorgabe().tabarray_std;
    EXPECT_EQ(a[0], vorher[0]);
    EXPECT_EQ(a[vorher.size() - 1], vorher[2]);

    // Max keeps 50 numbers, Easy 30, Klein 20: further lines touch nothing after the array; the
    // tabbed layout stores none; Cancel stores nothing.
    std::vector<String> viele;
    // 60 lines exceed the largest array, and their numbers 100 to 159 still fit into a Byte.
    for (int i = 0; i < 60; ++i) viele.push_back(u"00  X (" + IntToStr(100 + i) + u")");
    struct {
        enumLEFelderLayout art;
        Byte* feld;
        Integer n;
        const Byte* danach;  // the byte after the array in the log defaults
    } faelle[] = {{eLEFelderLayoutMax, Vorgabe().tabarray_std, 50, Vorgabe().tabarray_2},
                  {eLEFelderLayoutKlein, Vorgabe().tabarray_2, 20, Vorgabe().tabarray_easy},
                  {eLEFelderLayoutEasy, Vorgabe().tabarray_easy, 30, Vorgabe().feldtausch_std}};
    // The loop overwrites the order stored by the dialog; this copy brings it back for the checks
    // on vorher[0] further down.
    const TLogVorgabe gemerkt = Vorgabe();
    for (const auto& f : faelle) {
        SCOPED_TRACE(static_cast<int>(f.art));
        Vorgabe() = gemerkt;
        // All arrays start at zero, so a write past the end of one shows up as a nonzero byte in
        // its neighbour.
        std::fill(std::begin(Vorgabe().tabarray_std), std::end(Vorgabe().tabarray_std), Byte(0));
        std::fill(std::begin(Vorgabe().tabarray_2), std::end(Vorgabe().tabarray_2), Byte(0));
        std::fill(std::begin(Vorgabe().tabarray_easy), std::end(Vorgabe().tabarray_easy), Byte(0));
        std::fill(std::begin(Vorgabe().feldtausch_std), std::end(Vorgabe().feldtausch_std), Byte(0));
        TTabReihenfolgeCtrl c2(w.get(), logbuch, f.art);
        c2.ReihenfolgeSpeichern(viele);
        EXPECT_EQ(f.feld[0], 100);
        // The last place of Max holds 100 + 50 - 1 = 149, that of Klein 119 and that of Easy 129.
        EXPECT_EQ(f.feld[f.n - 1], 100 + f.n - 1);
        EXPECT_EQ(*f.danach, 0);
    }
    Vorgabe() = gemerkt;
    TTabReihenfolgeCtrl tabs(w.get(), logbuch, eLEFelderLayoutTabs);
    tabs.ReihenfolgeSpeichern(viele);
    EXPECT_EQ(Vorgabe().tabarray_std[0], vorher[0]);
    // Moving the first line to the end would change the first stored byte, so an unchanged
    // vorher[0] shows that the move was dropped.
    EXPECT_FALSE(Zeige(c, [](TTabReihenfolgeForm& d) {
        d.Liste->SetItemIndex(0);
        d.ListeDragDrop(5, 10000);
        d.btnabbruchkv4->Click();
    }));
    EXPECT_EQ(Vorgabe().tabarray_std[0], vorher[0]);
}

TEST_F(LayoutTest, StandardClearsTheOrderOfTheLayoutAndClosesWithOk) {
    Oeffne();
    // Different values in two layouts show that only the array of the dialog's own layout is
    // cleared.
    Vorgabe().tabarray_std[0] = 8;
    Vorgabe().tabarray_easy[0] = 9;
    TTabReihenfolgeCtrl c(w.get(), logbuch, eLEFelderLayoutMax);
    EXPECT_TRUE(Zeige(c, [](TTabReihenfolgeForm& d) { d.btnstandard->Click(); }));
    EXPECT_EQ(Vorgabe().tabarray_std[0], 0);
    EXPECT_EQ(Vorgabe().tabarray_easy[0], 9);
}
