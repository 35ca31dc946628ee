// The search box on a real form (offscreen): the search delay after typing and Enter at once, the
// hit count, suggestions, Escape, the hint, and the earlier searches kept in the registry.
#include "core/facade/program_facade.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/registry_strings.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/stdctrls.h"
#include "foundation/dictionary.h"
#include "ui/lists/such_panel.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/ui_modul.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Converts to UTF-8 so that comparisons run on std::string, which gtest can print readably when
// one fails.
std::string U8(const String& s) { return StringToUtf8(s); }

// The loop body runs before the deadline is checked, so Pumpe() with 0 ms still makes one full
// pass over messages and main-thread calls. A positive value keeps pumping until the deadline, so
// timers can fire meanwhile.
void Pumpe(int ms = 0) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        Application->ProcessMessages();
        // Runs calls queued for the main thread. The 2 ms timeout also keeps the loop from
        // spinning at full load while it waits.
        CheckSynchronize(2);
    } while (std::chrono::steady_clock::now() < ende);
}

// The form as a picture under KORVANE_SCREENS, to be looked at.
void Bild(TCustomForm* f, const String& name) {
    // Handles pending paint and layout messages first, so the picture shows the settled form.
    Application->ProcessMessages();
    SaveFormScreenshot(f, name);
}

// Polls the condition and pumps messages between the checks, so timers and posted work can make it
// true. The condition is called many times and must therefore have no side effects.
template <class F>
bool WarteBis(F&& bedingung, int ms) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!bedingung() && std::chrono::steady_clock::now() < ende) Pumpe();
    // Asked once more after the loop, so a condition that came true in the last pass still counts
    // although the time is up.
    return bedingung();
}

// The record list the box serves: a panel as the list and an edit as the control of its rows.
class TListe : public IqkSuchListe {
public:
    // Both controls get the parent as owner and are freed with it. This object only keeps plain
    // pointers to them, which become invalid once the form is gone.
    explicit TListe(TWinControl* parent) {
        liste = new TPanel(parent);
        liste->SetParent(parent);
        liste->SetBounds(0, 80, 700, 300);
        zeilen = new TEdit(parent);
        zeilen->SetParent(liste);
        zeilen->SetBounds(10, 10, 200, 23);
    }
    TWinControl* ListenControl() override { return liste; }
    // The control inside the panel, not the panel itself: the tests expect the focus here when
    // Enter or Down leaves the search field.
    TWinControl* GetDBControl() override { return zeilen; }
    bool HatDataSet() override { return true; }
    bool DataSetIstTabelle() override { return false; }
    bool browmax() override { return maximiert; }
    // Only remembers the pointer, so that a test can check that InitSuche announced the box to its
    // list.
    void SetExternSuchpanel(TqkSuchPanel* p) override { suchpanel = p; }
    TPanel* liste = nullptr;
    TEdit* zeilen = nullptr;
    TqkSuchPanel* suchpanel = nullptr;
    bool maximiert = false;
};

// Each test gets a form with one client-aligned panel, and Baue puts the box on it. Every search
// the box runs calls back into the fixture and appends its text to suchen, so the size of that
// vector is the number of searches and its entries are their texts in order. Tests clear it before
// a step whose searches they want to count alone.
class SuchPanelTest : public ::testing::Test {
protected:
    kvtest::TempFolder tmp;
    // Initialised from tmp.path(), so tmp has to stay declared before it. Members are destroyed in
    // reverse order, so the folder also outlives this setting.
    kvtest::ScopedEnv cfg{"XDG_CONFIG_HOME", tmp.path()};
    std::unique_ptr<TqkForm> form;
    TPanel* bereich = nullptr;
    // Owned by the form, not by the fixture: the pointer is valid only until the form is reset or
    // a test deletes the box.
    TqkSuchPanel* box = nullptr;
    std::unique_ptr<TListe> liste;
    std::vector<String> suchen;  // the rule manager's text at every search

    // The settings module starts first because oSetups is used further down, and TearDown ends the
    // modules in the reverse order. Some tests call SetUp and TearDown themselves to start over
    // with a fresh form.
    void SetUp() override {
        Application->Initialize();
        SetupsModulStart();
        ProgrammFktModulStart();
        UiModulStart();
        // Showing and saving earlier searches are separate settings. Both are switched on here
        // because the registry checks depend on them; one test later switches saving off.
        oSetups->getWeitere()->letzteSuchbegriffe_anzeigen = true;
        oSetups->getWeitere()->letzteSuchbegriffe_speichern = true;
        form = std::make_unique<TqkForm>(nullptr);
        form->SetName(u"SuchForm");
        form->SetBounds(40, 40, 760, 420);
        bereich = new TPanel(form.get());
        bereich->SetParent(form.get());
        bereich->SetAlign(alClient);
        bereich->SetBevelOuter(bvNone);
    }
    // The form goes first, and with it the box, which was given a plain pointer to the list
    // object. Resetting liste before the form would leave the box with a dangling pointer while it
    // is being destroyed.
    void TearDown() override {
        form.reset();
        liste.reset();
        // Works off messages still queued after the form is gone, while the modules are still
        // running.
        Pumpe();
        UiModulEnde();
        ProgrammFktModulEnde();
        SetupsModulEnde();
    }
    // The box above the list (mitListe) or on its own.
    void Baue(bool mitListe, Integer anzfrueher = 5, Integer browid = 77, const String& info = u"Suchhilfe") {
        // Has to exist before InitSuche, which receives liste.get(). Without a list that pointer
        // is null and the box works on its own.
        if (mitListe) liste = std::make_unique<TListe>(bereich);
        box = new TqkSuchPanel(form.get());
        box->SetParent(bereich);
        // The callback reads box when a search runs, not when it is created, so box must already
        // be assigned. With the default arguments the box keeps up to 5 earlier searches for list
        // number 77.
        box->InitSuche(u"Suche in allen Feldern (Call, Name, QTH, DOK, Locator)", bereich, 20,
                       [this](TObject*) { suchen.push_back(box->RegelMgr->GetSuchbegriff()); }, anzfrueher, browid,
                       info, false, liste.get(), true);
        form->Show();
        WarteBis([&] { return form->Visible(); }, 2000);
        // Lays the box out again after the form has become visible, so the positions fit the size
        // it is shown at.
        box->Resize();
        Pumpe(20);
    }
    // Reads back what the box stored: the list number becomes part of the value name, so 77 gives
    // "Suche77". The value is one string with the entries separated by commas, newest first.
    String Gespeichert(Integer browid = 77) {
        String s;
        LeseRegistryString(u"KV", u"7", u"Suche" + Strings().IntToStr(browid), s);
        return s;
    }
    // Enter makes the search run and count as an earlier search at once, so callers can check
    // Gespeichert() directly afterwards without waiting for a delay.
    void SucheMitEnter(const String& text) {
        box->SetEingabe(text);
        kv::test::DrueckeTaste(box->Edit(), VK_RETURN);
        Pumpe();
    }
};

TEST_F(SuchPanelTest, TypingSearchesAfterTwoSecondsEnterAtOnceInCapitals) {
    Baue(true);
    EXPECT_EQ(liste->suchpanel, box);
    ASSERT_NE(box->SuchTimer(), nullptr);
    EXPECT_EQ(box->SuchTimer()->Interval(), 2000u);
    // Taken before the typing, so the measured time covers the whole delay of the timer that the
    // typing starts.
    const auto start = std::chrono::steady_clock::now();
    kv::test::TippeText(box->Edit(), u"dl1abc");
    EXPECT_TRUE(box->SuchTimer()->Enabled());
    EXPECT_TRUE(box->Lupe()->Enabled());
    // Typing alone only arms the timer; no search may have run yet.
    EXPECT_TRUE(suchen.empty());
    ASSERT_TRUE(WarteBis([&] { return !suchen.empty(); }, 4000));
    // The limit is 100 ms below the interval of 2000 ms, which leaves room for coarse timers but
    // still catches a search that comes too early.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
    ASSERT_EQ(suchen.size(), 1u);
    EXPECT_EQ(U8(suchen[0]), "dl1abc");  // the text as typed
    EXPECT_FALSE(box->SuchTimer()->Enabled());
    // The automatic search starts the delay before the text counts as an earlier search.
    ASSERT_NE(box->FrueherTimer(), nullptr);
    EXPECT_EQ(box->FrueherTimer()->Interval(), 5000u);
    EXPECT_TRUE(box->FrueherTimer()->Enabled());

    // Appended to the text already there, which makes "dl1abc/p". Enter then follows before the
    // new delay is over.
    kv::test::TippeText(box->Edit(), u"/p");
    EXPECT_FALSE(box->FrueherTimer()->Enabled()) << "a change stops the earlier-search delay";
    kv::test::DrueckeTaste(box->Edit(), VK_RETURN);
    Pumpe();
    // Exactly two: Enter replaces the pending delayed search instead of adding a third one.
    ASSERT_EQ(suchen.size(), 2u);
    // Enter hands the rule manager the text in capitals, while the registry check below finds the
    // same search as it was typed.
    EXPECT_EQ(U8(suchen[1]), "DL1ABC/P");
    EXPECT_FALSE(box->SuchTimer()->Enabled());
    EXPECT_EQ(form->ActiveControl(), liste->zeilen) << "Enter moves the focus into the list";
    EXPECT_EQ(U8(Gespeichert()), "dl1abc/p") << "a search started with Enter counts at once";
}

// A box without a list searches 100 ms after typing. In list mode, or with OhneTimer set, typing
// starts no timer and only Enter searches.
TEST_F(SuchPanelTest, TimerKindsAndEmptyText) {
    struct Fall {
        bool mitListe, mitListeModus, ohneTimer;
        Integer intervall;  // 0: no timer runs on typing
    };
    const Fall faelle[] = {{false, false, false, 100}, {true, true, false, 0}, {true, false, true, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.mitListe << f.mitListeModus << f.ohneTimer);
        // gtest has already run SetUp once, so every pass first takes down the existing form and
        // builds a new one. Its own TearDown after the test then ends the last pass, which keeps
        // starts and ends paired: four of each for three cases.
        TearDown();
        SetUp();
        suchen.clear();
        if (f.mitListe) liste = std::make_unique<TListe>(bereich);
        box = new TqkSuchPanel(form.get());
        box->SetParent(bereich);
        // Set before InitSuche, so that it is already in force when the box is set up.
        box->OhneTimer = f.ohneTimer;
        box->InitSuche(u"Suche", bereich, 20, [this](TObject*) { suchen.push_back(box->RegelMgr->GetSuchbegriff()); },
                       0, 0, String(), f.mitListeModus, liste.get(), true);
        form->Show();
        Pumpe(20);
        kv::test::DrueckeTaste(box->Edit(), VK_RETURN);
        Pumpe();
        EXPECT_TRUE(suchen.empty()) << "Enter in an empty field runs no search";
        kv::test::TippeText(box->Edit(), u"g4");
        if (f.intervall == 0) {
            // A box without a delay may have no timer object at all or one that is switched off;
            // both are accepted.
            EXPECT_TRUE(!box->SuchTimer() || !box->SuchTimer()->Enabled());
            // Three times the shortest delay of 100 ms, so a short timer started by mistake would
            // have fired by now.
            Pumpe(300);
            EXPECT_TRUE(suchen.empty());
            kv::test::DrueckeTaste(box->Edit(), VK_RETURN);
            Pumpe();
            ASSERT_EQ(suchen.size(), 1u);
            EXPECT_EQ(U8(suchen[0]), "G4");
        } else {
            EXPECT_EQ(box->SuchTimer()->Interval(), static_cast<Cardinal>(f.intervall));
            ASSERT_TRUE(WarteBis([&] { return !suchen.empty(); }, 1500));
            EXPECT_EQ(U8(suchen[0]), "g4");
            // Emptying the field searches again, with the empty text (all entries).
            box->SetEingabe(String());
            // Waits for the second entry, because the search for "g4" is still in the vector and a
            // test for "not empty" would succeed at once.
            ASSERT_TRUE(WarteBis([&] { return suchen.size() == 2; }, 1500));
            EXPECT_EQ(U8(suchen[1]), "");
            EXPECT_FALSE(box->Lupe()->Enabled());
        }
    }
}

TEST_F(SuchPanelTest, HitCountSuggestionsAndEscape) {
    Baue(true);
    box->setAnzahl(5);
    // The expected word goes through Uebersetze as well, so the check does not depend on the
    // language.
    EXPECT_EQ(U8(box->AnzahlLabel()->Caption()), "5 " + U8(Uebersetze(u"Treffer")));
    box->setAnzahl(0);
    EXPECT_EQ(U8(box->AnzahlLabel()->Caption()), "0 " + U8(Uebersetze(u"Treffer")));
    // A negative number stands for "no count" and blanks the label, whereas 0 is a real result and
    // is shown.
    box->setAnzahl(-1);
    EXPECT_EQ(U8(box->AnzahlLabel()->Caption()), "");
    // Puts a count back, so that the typing on the next line has something to clear.
    box->setAnzahl(12);
    kv::test::TippeText(box->Edit(), u"d");
    EXPECT_EQ(U8(box->AnzahlLabel()->Caption()), "") << "typing clears the count";

    for (const char16_t* s : {u"DL1ABC", u"DL2XYZ", u"OE1AAA"}) box->RegelMgr->AddSuchvorschlag(s);
    // The field now holds "dl", which fits two of the three suggestions, DL1ABC and DL2XYZ,
    // regardless of upper or lower case.
    kv::test::TippeText(box->Edit(), u"l");
    TListBox* lb = box->Vorschlaege();
    ASSERT_NE(lb, nullptr);
    ASSERT_TRUE(lb->Visible());
    ASSERT_EQ(lb->Items().Count(), 2);
    // Two entries give a list three rows high, one row more than it has entries.
    EXPECT_EQ(lb->Height(), 3 * lb->ItemHeight());
    // Down selects the first suggestion, searches for it when the timer fires, focus in the list.
    kv::test::DrueckeTaste(box->Edit(), VK_DOWN);
    Pumpe();
    EXPECT_EQ(lb->ItemIndex(), 0);
    EXPECT_EQ(U8(box->RegelMgr->GetSuchbegriff()), "DL1ABC");
    EXPECT_EQ(form->ActiveControl(), lb);
    EXPECT_TRUE(box->SuchTimer()->Enabled());
    // Escape first closes the suggestions, then resets the search, then is the window's.
    form->SetActiveControl(box->Edit());
    // Shown again by hand, so that the first CloseSuche has a list to close.
    lb->SetVisible(true);
    suchen.clear();
    // CloseSuche returns true while it still found something to undo. The first call hides the
    // list without searching, the second empties the field, and the third finds nothing and
    // returns false.
    EXPECT_TRUE(box->CloseSuche());
    EXPECT_FALSE(lb->Visible());
    EXPECT_TRUE(suchen.empty());
    EXPECT_TRUE(box->CloseSuche());
    EXPECT_EQ(U8(box->GetEingabe()), "");
    // There is no pumping before this check, so the reset has to search within the call itself and
    // not through the timer.
    ASSERT_EQ(suchen.size(), 1u) << "the reset shows all entries again";
    EXPECT_EQ(U8(suchen[0]), "");
    EXPECT_FALSE(box->CloseSuche());
    // Without suggestions Down goes into the list's rows.
    form->SetActiveControl(box->Edit());
    // The reset left the field empty, so the text is just "zz", which fits none of the three
    // suggestions and keeps the list hidden.
    kv::test::TippeText(box->Edit(), u"zz");
    EXPECT_FALSE(lb->Visible());
    kv::test::DrueckeTaste(box->Edit(), VK_DOWN);
    Pumpe();
    EXPECT_EQ(form->ActiveControl(), liste->zeilen);
}

TEST_F(SuchPanelTest, EarlierSearchesKeepTheLastFiveNewestFirst) {
    Baue(true);
    // Searching for A a second time moves it to the front instead of adding it twice, which gives
    // "A,B".
    for (const char16_t* s : {u"A", u"B", u"A"}) SucheMitEnter(s);
    EXPECT_EQ(U8(Gespeichert()), "A,B");
    // C, D and E fill the list to "E,D,C,A,B"; F then pushes out B, the oldest.
    for (const char16_t* s : {u"C", u"D", u"E", u"F"}) SucheMitEnter(s);
    EXPECT_EQ(U8(Gespeichert()), "F,E,D,C,A") << "the sixth removes the oldest";
    SucheMitEnter(u"davon 20m");
    EXPECT_EQ(U8(Gespeichert()), "F,E,D,C,A") << "a search within the result is not kept";
    SucheMitEnter(u"dl seit 2020 auf 20m");
    EXPECT_EQ(U8(Gespeichert()), "dl seit 2020 auf 20m,F,E,D,C");
    // Four words: in the menu, but no link.
    ASSERT_EQ(box->FrueherMenue()->Items().Count(), 5);
    EXPECT_EQ(U8(box->FrueherMenue()->Items().Items(0)->Caption()), "dl seit 2020 auf 20m");
    // Label 0 is the heading, so the links count from 1. The long text gets no link, which makes F
    // the first link although it is only the second entry in the menu.
    EXPECT_EQ(U8(box->FrueherLabel(1)->Caption()), "F");
    EXPECT_EQ(U8(box->FrueherLabel(0)->Caption()), U8(Uebersetze(u"Letzte Suche")) + ":  ");
    // A link runs its search.
    suchen.clear();
    box->FrueherLabel(2)->Click();
    Pumpe();
    ASSERT_EQ(suchen.size(), 1u);
    EXPECT_EQ(U8(suchen[0]), "E");
    // Running an earlier search moves it to the front: E leaves its old place behind F, and the
    // others keep their order.
    EXPECT_EQ(U8(Gespeichert()), "E,dl seit 2020 auf 20m,F,D,C");
    // A menu item too.
    suchen.clear();
    // Menu positions count from 0 and include the long text, which is now second.
    box->FrueherMenue()->Items().Items(1)->Click();
    Pumpe();
    ASSERT_EQ(suchen.size(), 1u);
    EXPECT_EQ(U8(suchen[0]), "DL SEIT 2020 AUF 20M");
    // A text with a comma is written as typed and read back as several entries.
    // Recording it again (every layout pass does) keeps it once, and the list stays at five.
    SucheMitEnter(u"DL,ON");
    box->Resize();
    box->AktualisiereFrueher();
    // Read back, "DL,ON" counts as two entries. Together with the long text, E and F that makes
    // five, so D and C drop out.
    EXPECT_EQ(U8(Gespeichert()), "DL,ON,dl seit 2020 auf 20m,E,F");
    box->SetEingabe(String());
    box->AktualisiereFrueher();
    EXPECT_EQ(U8(Gespeichert()), "DL,ON,dl seit 2020 auf 20m,E,F") << "an empty field records nothing";
    EXPECT_EQ(box->FrueherMenue()->Items().Count(), 5);
}

// Two cases in which nothing may stay in the registry: a list with number 0, and a list whose
// earlier searches exist while saving is switched off.
TEST_F(SuchPanelTest, EarlierSearchesOfAListWithoutNumberOrWhenNotKept) {
    Baue(true, 5, 0);
    SucheMitEnter(u"A");
    SucheMitEnter(u"B");
    EXPECT_EQ(box->FrueherMenue()->Items().Count(), 1) << "without a list number only the current text";
    EXPECT_EQ(U8(Gespeichert(0)), "");

    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", u"Suche78", u"X,Y", 0));
    // Emptied so that the second InitSuche finds no text in the field that it could record.
    box->SetEingabe(String());
    oSetups->getWeitere()->letzteSuchbegriffe_speichern = false;
    // Sets up the same box again for list 78. Saving is already off at this point, and the test
    // expects that this call alone removes the "X,Y" stored above.
    box->InitSuche(u"Suche", bereich, 20, nullptr, 5, 78, String(), false, liste.get(), false);
    EXPECT_EQ(U8(Gespeichert(78)), "") << "the kept searches are erased";
}

TEST_F(SuchPanelTest, LongHintIsCutAtAWordAndTheBoxLooksRight) {
    Baue(true);
    const String hint = box->Edit()->TextHint();
    ASSERT_FALSE(hint.empty());
    // A wide field may hold the whole hint, so the cut is only checked when the field is narrower
    // than 420 pixels.
    if (box->Edit()->Width() < 420) {
        EXPECT_EQ(hint.substr(hint.size() - 4), u" ...");
    }
    // Without a blank there is no place to cut, so the text stays whole even though it is too
    // long.
    box->setTextHint(u"Ohne_Trennzeichen_ein_sehr_langer_Hinweis_der_nicht_passt_und_nicht_passt_und_nicht_passt");
    EXPECT_EQ(U8(box->Edit()->TextHint()), "Ohne_Trennzeichen_ein_sehr_langer_Hinweis_der_nicht_passt_und_nicht_passt_und_nicht_passt");
    box->setTextHint(u"Suche");
    EXPECT_EQ(U8(box->Edit()->TextHint()), "Suche");

    // The frame lies centred in the box, the earlier searches below it, nothing overlaps.
    SucheMitEnter(u"DL1ABC");
    SucheMitEnter(u"OE");
    box->setAnzahl(3);
    form->SetActiveControl(box->Edit());
    Pumpe(50);
    const TqkPaintPanel* rahmen = box->paneleingabe;
    EXPECT_GT(rahmen->Width(), 300);
    EXPECT_GE(rahmen->Left(), 0);
    EXPECT_LE(rahmen->Left() + rahmen->Width(), box->ClientWidth());
    TLabel* l0 = box->FrueherLabel(0);
    TLabel* l1 = box->FrueherLabel(1);
    ASSERT_TRUE(l0->Visible());
    ASSERT_TRUE(l1->Visible());
    EXPECT_GE(l0->Top(), rahmen->Top() + rahmen->Height());
    EXPECT_LE(l0->Top() + l0->Height(), box->Height());
    EXPECT_GE(l1->Left(), l0->Left() + l0->Width());
    EXPECT_TRUE(box->ResetButton()->Visible());
    EXPECT_TRUE(box->InfoButton()->Visible());
    // The + 1 allows the two to touch: a right edge at 300 beside a button starting at 300 passes,
    // 301 does not.
    EXPECT_LT(box->Edit()->Left() + box->Edit()->Width(), box->ResetButton()->Left() + 1);
    Bild(form.get(), u"suchpanel");

    // The information window opens under the frame and closes again.
    box->InfoButton()->Click();
    EXPECT_TRUE(box->InfoFenster()->Visible());
    Bild(form.get(), u"suchpanel_info");
    box->InfoButton()->Click();
    EXPECT_FALSE(box->InfoFenster()->Visible());
}

TEST_F(SuchPanelTest, OnlyInSortOrderCheckBoxSearchesAgain) {
    Baue(true);
    box->SetCheckboxNurCaption_(u"Call");
    EXPECT_EQ(box->CheckBoxNur->Caption(), Uebersetze(u"nur") + u" Call");
    SucheMitEnter(u"DL");
    // Drops the search for "DL", so that only the one caused by the check box is counted.
    suchen.clear();
    box->CheckBoxNur->SetChecked(true);
    Pumpe();
    EXPECT_TRUE(box->Checkboxnur_checked());
    EXPECT_EQ(U8(box->Edit()->TextHint()), U8(Uebersetze(u"Suchbegriff")) + "   (Call)");
    EXPECT_EQ(suchen.size(), 1u);
    Bild(form.get(), u"suchpanel_nur");
}

// The frame in the colour schemes: the field's colour in the normal look and the highlighted one
// while the field has the focus (the night schemes darken it).
TEST_F(SuchPanelTest, FrameColoursFollowTheScheme) {
    struct Fall {
        enumFarbschema schema;
        const char* name;
    };
    const Fall faelle[] = {{eFarbschemaBuntKV7, "bunt"}, {eFarbschemaNachtKV7, "nacht"}, {eFarbschemaKontrastKV7, "kontrast"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // The scheme is switched between TearDown and SetUp, so the modules, the form and the box
        // are all created under the new one. The hook captures the value itself and does not
        // depend on the loop variable.
        TearDown();
        SetupHooks().Farbschema = [s = f.schema] { return s; };
        SetUp();
        Baue(true);
        // Puts the focus into the list first, so that the colour read next is the one without
        // focus.
        form->SetActiveControl(liste->zeilen);
        Pumpe(20);
        const TColor normal = box->paneleingabe->Color();
        EXPECT_EQ(box->Edit()->Color(), normal);
        form->SetActiveControl(box->Edit());
        Pumpe(20);
        if (f.schema == eFarbschemaNachtKV7) {
            EXPECT_EQ(box->paneleingabe->Color(), TColor(0x00322525));
            EXPECT_EQ(box->Edit()->Color(), TColor(0x00322525));
        }
        EXPECT_TRUE(box->paneleingabe->SpezialRahmenfarbeNutzen);
        Bild(form.get(), u"suchpanel_" + Utf8ToString(f.name));
    }
    // The hook does not belong to the fixture, so it is cleared here to keep the last scheme from
    // reaching later tests.
    SetupHooks().Farbschema = nullptr;
}

// The box is deleted while the form, the list and the surrounding panel live on. Before that its
// suggestions and its information window are opened, so that both exist when it goes.
TEST_F(SuchPanelTest, ABoxFreedOnItsOwnLeavesNothingBehind) {
    Baue(true);
    for (const char16_t* s : {u"DL1ABC", u"DL2XYZ"}) box->RegelMgr->AddSuchvorschlag(s);
    kv::test::TippeText(box->Edit(), u"dl");
    ASSERT_TRUE(box->Vorschlaege()->Visible());
    box->InfoButton()->Click();
    const Integer vorher = bereich->ControlCount();
    delete box;
    box = nullptr;
    EXPECT_LT(bereich->ControlCount(), vorher) << "the suggestion list went with the box";
    // Changes both sizes and pumps afterwards, so a resize handler that still pointed to the
    // deleted box would run here.
    bereich->SetHeight(bereich->Height() - 20);
    form->SetWidth(form->Width() - 30);
    Pumpe(150);
}

}  // namespace
