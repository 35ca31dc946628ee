// The quick search of a record list: delays, narrowing by key range and moving the bar, the
// "Zeile" switch, the year choice, the field's keys, the information panel, the count and the
// highlight of the field; and the hint panel of the data list.
#include "common/brow_fixture.h"

#include "foundation/string_toolkit.h"
#include "ui/widgets/qk_mousedbgrid.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"

#include <cstdlib>

using namespace browtest;

namespace {

// Works a bound record list through its own handlers and timers instead of real input. Tippe
// changes the field, Warte fires the delay by hand so that no real time passes, and the outcome is
// read back from the key bounds, the record count or the current record. SuchfeldChangePrim is the
// shortcut past the delay. For the hint panel a second fixture swaps the factory of the data list,
// so the test itself supplies text and anchor; that factory is global and has to be put back after
// each test.
class BrowSuche : public BrowTest {
protected:
    // Tabelle must have run before, as the list is bound to the fixture's table here. The checks
    // are EXPECT because an ASSERT cannot be used in a function that returns a value. With
    // mitSuche false, search parts such as the count label stay null.
    TqkBrow* Bereit(Word key = 1, bool mitSuche = true) {
        TqkBrow* b = Liste();
        EXPECT_TRUE(b->InitBrowser(7, tabelle.get(), key, nullptr, false, {}, {}, mitSuche, form.get(), true, true, true, true));
        b->InitFooterElemente(false);
        return b;
    }
    // The text typed, and the search its delay leads to.
    static void Tippe(TqkBrow* b, const String& s) { b->eFooterSuchFeld->SetText(s); }
    // A failed ASSERT leaves only this helper; the calling test goes on.
    static void Warte(TqkBrow* b) {
        ASSERT_NE(b->suchfeldtimer, nullptr);
        ASSERT_TRUE(b->suchfeldtimer->Enabled());
        b->suchfeldtimer->Fire();
        EXPECT_FALSE(b->suchfeldtimer->Enabled()) << "one tick, one search";
    }
    static String Tief(TqkBrow* b) { return kv::detail::KeyText(b->PBrowser->LowKey_); }
    static String Hoch(TqkBrow* b) { return kv::detail::KeyText(b->PBrowser->HighKey_); }
    // The table is moved to the list's current record first, since getPRec reads whatever record
    // the table stands on.
    String AktName(TqkBrow* b) {
        EXPECT_TRUE(tabelle->FindByRef(b->GetCurrentDatRef()));
        return Text(static_cast<TQsoSatz*>(tabelle->getPRec(true))->Name, 31);
    }
};

// A short text waits 700 ms, a longer or empty one 10 ms. Long mode raises the wait to 1500 ms and
// also applies it to a text with a blank: "abc def" needs 10 ms normally but 1500 ms here, while
// "abcdef" stays at 10 ms.
TEST_F(BrowSuche, DelayFollowsLengthBlanksAndLongMode) {
    Tabelle(3);
    TqkBrow* b = Bereit();
    struct Fall {
        bool lang;
        const char16_t* text;
        Cardinal ms;
    } faelle[] = {
        {false, u"ab", 700}, {false, u"abcd", 700}, {false, u"abcdef", 10}, {false, u"abc def", 10}, {false, u"", 10},
        {true, u"ab", 1500}, {true, u"abc def", 1500}, {true, u"abcdef", 10}, {true, u"", 10},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.lang << " '" << StringToUtf8(f.text) << "'");
        // Gives each case a filled field to start from, so that hiding the reset button for the
        // empty text is a real change. Only the second typing, after the mode is set, is measured.
        Tippe(b, u"x");
        b->suchfeldtimerintervallgross = f.lang;
        Tippe(b, f.text);
        ASSERT_NE(b->suchfeldtimer, nullptr);
        EXPECT_TRUE(b->suchfeldtimer->Enabled());
        EXPECT_EQ(b->suchfeldtimer->Interval(), f.ms);
        EXPECT_EQ(b->btnfootersuchereset->Visible(), !String(f.text).empty());
    }
}

TEST_F(BrowSuche, BurstOfTypingSearchesOnceWithTheLastText) {
    Tabelle(30);
    TqkBrow* b = Bereit();
    std::vector<String> suchen;
    // The comma expression stores the text and then returns true, which tells the list that the
    // search has been dealt with.
    b->OnSuchFeldChange = [&](const String& s) { return suchen.push_back(s), true; };
    for (const char16_t* s : {u"d", u"dl", u"dl1"}) Tippe(b, s);
    EXPECT_EQ(b->suchfeldtimer->Interval(), 700u);
    EXPECT_TRUE(suchen.empty());
    Warte(b);
    // One entry for three changes, and in upper case: the field held "dl1".
    EXPECT_EQ(suchen, (std::vector<String>{u"DL1"}));
    // The controller searched: the key range is untouched.
    EXPECT_TRUE(Tief(b).empty());
    EXPECT_TRUE(Hoch(b).empty());

    // Text written by the program starts nothing.
    b->Suchfelddontchange = true;
    Tippe(b, u"dl2");
    b->Suchfelddontchange = false;
    EXPECT_FALSE(b->suchfeldtimer->Enabled());
    // suchfelds holds the text last taken over from typing, so it can differ from the field, which
    // now shows "dl2".
    EXPECT_EQ(b->suchfelds, u"DL1");
    EXPECT_TRUE(b->btnfootersuchereset->Visible()) << "the reset button is left alone";

    // The reset button empties the field and searches almost at once.
    b->suchfeldtimerintervallgross = true;
    // An empty text gets 10 ms in both modes, so the interval alone would not show that the click
    // also ends long mode; the flag is checked for that.
    b->btnfootersuchereset->Click();
    EXPECT_TRUE(b->eFooterSuchFeld->Text().empty());
    EXPECT_FALSE(b->suchfeldtimerintervallgross);
    EXPECT_EQ(b->suchfeldtimer->Interval(), 10u);
    EXPECT_FALSE(b->btnfootersuchereset->Visible());
    Warte(b);
    EXPECT_EQ(suchen.back(), u"");
}

// Narrowing by key range: equal bounds for a number on a number key, otherwise the text and its
// upper bound, which takes in every key beginning with the text.
TEST_F(BrowSuche, NarrowModeSetsTheKeyRange) {
    Tabelle(30);
    // '~' comes after 'z' in character code, so an upper bound made by appending z's to "DL1"
    // would miss this row. It is the twelfth hit for "DL1" and the 31st record for the empty text.
    tabelle->Add("DL1~X", "20240301", 9999, "Zed");
    struct Fall {
        Word key;
        const char16_t* text;
        bool gleich;
        Integer anzahl;
    } faelle[] = {
        {2, u"120", true, 1},
        {1, u"DL1", false, 12},
        {1, u"", false, 31},
        {3, u"ANNA", false, 3},
        {2, u"DL", false, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.key << " " << StringToUtf8(f.text));
        // The key is fixed when the list is bound, so each case needs a list of its own.
        TqkBrow* b = Bereit(f.key);
        int nachSuche = 0;
        b->SetOnUpdateNachSuche([&] { ++nachSuche; });
        b->SuchfeldChangePrim(f.text);
        EXPECT_EQ(Tief(b), f.text);
        if (f.gleich) {
            EXPECT_EQ(Hoch(b), f.text);
        } else {
            // The upper bound starts with the text and is at least one character longer, so even
            // the empty text gets a non-empty upper bound.
            EXPECT_EQ(Hoch(b).substr(0, String(f.text).size()), f.text);
            EXPECT_GT(Hoch(b).size(), String(f.text).size());
            EXPECT_EQ(Hoch(b).find(u"zzzzzzz"), String::npos);
        }
        EXPECT_EQ(nachSuche, 1);
        EXPECT_TRUE(b->Suchmarkierung.empty());
        EXPECT_EQ(b->FilterCount(), f.anzahl);
    }
}

TEST_F(BrowSuche, MoveModeMovesTheBarAndKeepsTheRange) {
    Tabelle(16);
    TqkBrow* b = Bereit(3);
    ASSERT_NE(b->checkboxFooterSuchfeldSQL, nullptr);
    // A range is set before the switch so that its removal can be seen.
    b->SetLowHighKey(oStrings->Str2KeyStr(u"B"), oStrings->Str2KeyStr(u"Hzz"));
    b->checkboxFooterSuchfeldSQL->SetChecked(true);
    EXPECT_TRUE(Tief(b).empty()) << "switching to move mode removes the key range";
    int nachSuche = 0;
    b->SetOnUpdateNachSuche([&] { ++nachSuche; });
    // Any call fails the test; the true after the comma only satisfies the return type.
    b->OnSuchFeldChange = [&](const String&) { return ADD_FAILURE() << "not asked in move mode", true; };
    struct Fall {
        const char16_t* text;
        const char16_t* name;
    } faelle[] = {
        {u"CLAIRE", u"Claire"},
        {u"dieter", u"Dieter"},
        {u"EZ", u"Eva"},     // no key prefix: the last row before it
        {u"AA", u"Anna"},    // before the first record: the first
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(StringToUtf8(f.text));
        // Case does not matter, as "dieter" finds Dieter. "EZ" matches no name; EVA sorts before
        // it, so the bar stops on Eva.
        b->SuchfeldChangePrim(f.text);
        EXPECT_EQ(AktName(b), f.name);
    }
    // The callback that ran once per search when narrowing stays silent when only the bar moves.
    EXPECT_EQ(nachSuche, 0);
    EXPECT_TRUE(Hoch(b).empty());
    // Emptying the field in move mode changes nothing.
    Tippe(b, u"x");
    // Typing "x" armed the timer. It is stopped by hand, so that a running timer further down
    // could only come from emptying the field.
    b->suchfeldtimer->SetEnabled(false);
    Tippe(b, u"");
    EXPECT_FALSE(b->suchfeldtimer->Enabled());
    EXPECT_EQ(b->suchfelds, u"X");
}

TEST_F(BrowSuche, FieldKeysYearChoiceAndInformationPanel) {
    Tabelle(5);
    TqkBrow* b = Bereit();
    form->Show();
    Pumpe();
    int befehle = 0;
    b->OnProcessPostCommand = [&] { return ++befehle, true; };
    Tippe(b, u"abc");
    // 27 is Escape and 46 is Delete. The handler takes the key by reference and sets it to 0 once
    // used, hence the copy in k.
    for (Word taste : {Word(27), Word(46)}) {
        Word k = taste;
        b->SuchfeldOnKeyDown(b->eFooterSuchFeld, k, 0);
        EXPECT_EQ(k, 0);
        EXPECT_TRUE(b->eFooterSuchFeld->Text().empty());
        EXPECT_EQ(b->suchfeldtimer->Interval(), 10u);
        // Refills the field so that the second key has something to clear.
        Tippe(b, u"abc");
    }
    EXPECT_EQ(befehle, 0);
    // 40 is the down arrow.
    Word unten = 40;
    b->SuchfeldOnKeyDown(b->eFooterSuchFeld, unten, ssShift);
    EXPECT_EQ(befehle, 1) << "shift and the arrows go to the list";
    Word buchstabe = 'A';
    b->SuchfeldOnKeyDown(b->eFooterSuchFeld, buchstabe, 0);
    EXPECT_EQ(befehle, 1);
    // A letter keeps its value and so still reaches the field as normal input.
    EXPECT_EQ(buchstabe, 'A');

    // The year choice takes the place of an emptied field and searches at once on a change.
    std::vector<String> suchen;
    b->OnSuchFeldChange = [&](const String& s) { return suchen.push_back(s), true; };
    TComboBox* j = b->comboboxFooterSuchfeldJahr;
    j->Items().Add(u"2023");
    j->Items().Add(u"2024");
    j->SetItemIndex(1);
    j->SetVisible(true);
    b->cSuchfeldJahrVisible = false;
    // The list goes by its own flag, not by the box's Visible: the box is shown here, yet the
    // change is ignored while the flag is false.
    b->cSuchfeldJahrOnChange(j);
    EXPECT_TRUE(suchen.empty());
    b->cSuchfeldJahrVisible = true;
    b->cSuchfeldJahrOnChange(j);
    EXPECT_EQ(suchen, (std::vector<String>{u"2024"}));
    // The year is taken over while the field is being emptied; the timer is not fired for it.
    Tippe(b, u"");
    EXPECT_EQ(b->suchfelds, u"2024");
    // Typing the conversion leaves alone schedules nothing while the year box shows.
    b->suchfeldtimer->SetEnabled(false);
    Tippe(b, u"2023");
    EXPECT_FALSE(b->suchfeldtimer->Enabled());

    // The information panel opens above the frame's right end and closes again.
    b->AnpassungPanels();
    b->FootersucheinfoOnClick(b->btnFootersucheinfo);
    ASSERT_TRUE(b->pFootersucheinfo->Visible());
    EXPECT_EQ(b->lFootersucheinfotext->Caption().substr(0, 26), u"Gebe hier einen Suchbegrif");
    // The top right corner of the search frame goes from footer to screen to list coordinates,
    // because the panel is placed relative to the list. The panel's bottom right corner has to
    // meet that point.
    const TPoint ecke = b->FooterPanel->ClientToScreen({b->shapefootersucheklein->Left() + b->shapefootersucheklein->Width(),
                                                        b->shapefootersucheklein->Top()});
    const TPoint p = b->ScreenToClient(ecke);
    EXPECT_EQ(b->pFootersucheinfo->Left() + b->pFootersucheinfo->Width(), p.X);
    EXPECT_EQ(b->pFootersucheinfo->Top() + b->pFootersucheinfo->Height(), p.Y);
    EXPECT_EQ(b->btnFootersucheinfoschliessen->Left() + b->btnFootersucheinfoschliessen->Width(), b->pFootersucheinfo->Width());
    b->btnFootersucheinfoschliessen->Click();
    EXPECT_FALSE(b->pFootersucheinfo->Visible());
    form->Hide();
}

// Focus and hover colours of the field, and the parts a list without search field lacks.
TEST_F(BrowSuche, HighlightAndListsWithoutSearchParts) {
    Tabelle(3);
    TqkBrow* b = Bereit();
    form->Show();
    Pumpe();
    b->SuchfeldMouseEnter(b->eFooterSuchFeld);
    EXPECT_EQ(b->eFooterSuchFeld->Color(), clWhite);
    EXPECT_EQ(b->shapefootersucheklein->Brush().Color(), clWhite);
    // Puts the focus into the field, on which the next check depends: leaving with the mouse must
    // not undo the look of a focused field.
    b->AktivieresuchFeld();
    ASSERT_EQ(form->ActiveControl(), b->eFooterSuchFeld);
    b->SuchfeldMouseLeave(b->eFooterSuchFeld);
    EXPECT_EQ(b->eFooterSuchFeld->Color(), clWhite) << "the focused look stays";
    EXPECT_TRUE(b->suchfeldgross);
    EXPECT_TRUE(b->btnFootersucheinfo->Visible());
    b->SuchfeldOnExit(b->eFooterSuchFeld);
    form->SetActiveControl(b->BrowDBGridCtrl->Grid);
    // The same call that changed nothing above now has to end in the small look, because the grid
    // holds the focus.
    b->SuchfeldMouseLeave(b->eFooterSuchFeld);
    EXPECT_FALSE(b->suchfeldgross);
    EXPECT_FALSE(b->btnFootersucheinfo->Visible());
    EXPECT_EQ(b->eFooterSuchFeld->Color(), static_cast<TColor>(0x02F4F4F4));
    form->Hide();

    TqkBrow* ohne = Bereit(1, false);
    EXPECT_EQ(ohne->lFootersucheanzahl, nullptr);
    // The handlers are called directly although their parts were not created; getting through them
    // without a crash is the test.
    ohne->SetSucheAnzahl(5);
    ohne->SuchfeldMouseEnter(ohne->eFooterSuchFeld);
    ohne->SuchfeldOnEnter(ohne->eFooterSuchFeld);
    ohne->SuchfeldOnExit(ohne->eFooterSuchFeld);
    ohne->FootersucheinfoOnClick(nullptr);
    ohne->SuchfeldKlick(nullptr);
    EXPECT_EQ(ohne->shapefootersucheklein, nullptr);
}

// ---------------------------------------------------------------------------------------------
// Hint panel of the data list

class TSpurDBListe : public TqkBrowDBListeCtrl {
public:
    using TqkBrowDBListeCtrl::TqkBrowDBListeCtrl;
    // Stands in for the real cell lookup. It notes the mouse position and record asked for, and
    // leaves the anchor in HintAnker, from which the panel's place follows.
    String GetText(Integer x, Integer ref) override {
        gefragt.emplace_back(x, ref);
        HintAnker = anker;
        return text;
    }
    String text = u"Bernd aus Berlin";
    TPoint anker{40, 60};
    std::vector<std::pair<Integer, Integer>> gefragt;
};

class BrowHinweis : public BrowTest {
protected:
    TSpurDBListe* dl = nullptr;
    void SetUp() override {
        BrowTest::SetUp();
        // Runs when a list creates its data list. The list takes ownership; dl only watches, so it
        // is null before InitBrowser and must not be used once the list is gone.
        BrowAnzeigeDienste().DBListe = [this](TqkBrow* b) {
            auto c = std::make_unique<TSpurDBListe>(b);
            dl = c.get();
            return c;
        };
        oSetups->getLayout()->DBListe_HintLabel = true;
    }
    // The factory holds a lambda that captured this fixture. Resetting it keeps later tests from
    // calling into a destroyed object.
    void TearDown() override {
        BrowTest::TearDown();
        BrowAnzeigeDienste() = TBrowAnzeigeDienste{};
    }
};

TEST_F(BrowHinweis, PanelStandsAboveTheRecordInsideTheParent) {
    Tabelle(5);
    TqkBrow* b = Liste();
    // The layout has to be chosen before InitBrowser, which creates the data list for the short
    // layout.
    b->brLayout = ebrLayoutKurz;
    ASSERT_TRUE(b->InitBrowser(7, tabelle.get(), 1, nullptr, false, {}, {}, true, form.get(), true, true, true, true));
    ASSERT_EQ(b->getBrowTyp(), eBrowTypDBliste);
    form->Show();
    Pumpe();
    dl->Grid->SetPanelHeight(40);
    ASSERT_TRUE(tabelle->FindByRef(2));
    // Set by hand in place of a mouse move; GetText receives them as the pair (33, 2).
    dl->HintRef = 2;
    dl->lastMouseX = 33;

    EXPECT_TRUE(b->ShowHint(true));
    TqkPaintPanel* p = b->brHintPanel;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Parent(), form.get());
    EXPECT_TRUE(p->Visible());
    EXPECT_EQ(b->brHintLabel->Caption(), u"Bernd aus Berlin");
    EXPECT_EQ(dl->gefragt.back(), std::make_pair(Integer(33), Integer(2)));
    const TPoint P = form->ScreenToClient(dl->Grid->ClientToScreen(dl->anker));
    // The panel begins 5 pixels right of the anchor, and its bottom edge lies 5 pixels below it,
    // since Top + Height is P.Y + 5.
    EXPECT_EQ(p->Left(), P.X + 5);
    EXPECT_EQ(p->Top(), P.Y - p->Height() + 5);
    EXPECT_FALSE(b->ShowHint(true)) << "no move, no change";
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(form.get(), u"liste_hinweis"));

    // Near the right and the top edge the panel is pushed inside.
    dl->anker = {form->ClientWidth() + 100, 0};
    EXPECT_TRUE(b->ShowHint(true));
    EXPECT_EQ(p->Left(), form->ClientWidth() - p->Width());
    EXPECT_EQ(p->Top(), 0);
    dl->anker = {-300, 2000};
    b->ShowHint(true);
    EXPECT_EQ(p->Left(), 0);
    EXPECT_EQ(p->Top(), form->ClientHeight() - p->Height());

    // An empty cell part leaves it hidden; a record gone meanwhile hides it.
    dl->text.clear();
    // The result reports a change, not visibility: the panel was showing and is now hidden, so it
    // is true.
    EXPECT_TRUE(b->ShowHint(true));
    EXPECT_FALSE(p->Visible());
    dl->text = u"x";
    b->ShowHint(true);
    dl->HintRef = 999;
    // Unlike the empty text, a record that cannot be found gives false, although the panel is
    // hidden here too.
    EXPECT_FALSE(b->ShowHint(true));
    EXPECT_FALSE(p->Visible());

    // Hiding answers whether it was visible; with the setting off showing hides.
    dl->HintRef = 2;
    b->ShowHint(true);
    EXPECT_TRUE(b->ShowHint(false));
    EXPECT_FALSE(b->ShowHint(false));
    b->ShowHint(true);
    oSetups->getLayout()->DBListe_HintLabel = false;
    EXPECT_TRUE(b->ShowHint(true));
    EXPECT_FALSE(p->Visible());
    // Switched on again so that the false below comes from the long layout alone.
    oSetups->getLayout()->DBListe_HintLabel = true;
    b->brLayout = ebrLayoutLang;
    EXPECT_FALSE(b->ShowHint(true));
    form->Hide();
}

}  // namespace
