// The footer of a record list: its elements, the layout of the classic and the button-bar footer
// with the deferred resize, the scaling and row heights, and the footer images.
#include "common/brow_fixture.h"

#include "foundation/dictionary.h"
#include "foundation/screen_service.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/toolbar.h"
#include "ui/browser/brow_fussbilder.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_mousedbgrid.h"

#include <cmath>
#include <cstdlib>
#include <set>

using namespace browtest;

namespace {

class BrowFusszeile : public BrowTest {
protected:
    // A list bound to the table, offering the given layouts, with three sort orders.
    TqkBrow* Bereit(enumsetbrLayoutInhalt layouts, bool mitSuche = true, Integer breite = 640, Integer id = 7) {
        TqkBrow* b = Liste(breite);
        b->brLayoutSet = layouts;
        for (const char16_t* s : {u"Call", u"Nummer", u"Name"}) b->tsSortList->Add(s);
        b->OnSortList2Key = [](Integer i, TKeyStr&, TKeyStr&) { return i + 1; };
        EXPECT_TRUE(b->InitBrowser(id, tabelle.get(), 1, nullptr, false, {}, {}, mitSuche, form.get(), true, true, true, true));
        form->Show();
        // The rows have the focus, not the search field (the display of the layout the list
        // started in: without a stored state the new look starts in the first list layout).
        form->SetActiveControl(dynamic_cast<TWinControl*>(b->GetDBControl()));
        Pumpe();
        return b;
    }
    // Expected sizes go through the list's own conversion, so a check such as W(b, 100) holds at
    // whatever scale the list uses and does not mean 100 pixels.
    Integer W(TqkBrow* b, Integer n) { return b->Wert2ScreenX(n, eFontFaktorWidth); }
    Integer H(TqkBrow* b, Integer n) { return b->Wert2ScreenX(n, eFontFaktorHeight); }
    // The first list layout in the set selects the button-bar footer; tests of the classic footer
    // pass ebrLayoutLang alone.
    static constexpr enumsetbrLayoutInhalt kListen = brLayoutBit(ebrLayoutLang) | brLayoutBit(ebrLayoutListe1);
};

// The older look, the search parts and the cell-editor button exist by the state at the first
// pass; a second pass makes nothing twice.
TEST_F(BrowFusszeile, ElementsDependOnTheFirstPassAndAreMadeOnce) {
    Tabelle(5);
    // The older elements follow the layout set and the search parts follow mitSuche. The edit
    // button needs more than a list that takes cell text: the third case has the handler and still
    // gets no button.
    struct Fall {
        enumsetbrLayoutInhalt layouts;
        bool mitSuche;
        enumbrLayoutInhalt layout;
        bool editierbar;
        bool alt, suche, edit;
    } faelle[] = {
        {brLayoutBit(ebrLayoutLang), true, ebrLayoutLang, true, true, true, true},
        {kListen, true, ebrLayoutLang, false, false, true, false},
        {kListen, false, ebrLayoutKurz, true, false, false, false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.layouts << " " << f.mitSuche);
        TqkBrow* b = Liste();
        b->brLayoutSet = f.layouts;
        b->brLayout = f.layout;
        b->MitSuche = f.mitSuche;
        // The handler does nothing; that it is assigned at all is what marks the cells as
        // editable.
        if (f.editierbar) b->OnBrowTextausZelle = [](TObject*, Integer, Integer, const String&) {};
        b->InitFooterElemente(false);
        EXPECT_EQ(b->ToolbarFooterHR != nullptr, f.alt);
        EXPECT_EQ(b->checkboxFooterSuchfeldSQL != nullptr, f.alt);
        EXPECT_EQ(b->ImageFooterSortierung_alt != nullptr, f.alt);
        for (void* p : {static_cast<void*>(b->shapefootersucheklein), static_cast<void*>(b->btnfootersuchereset),
                        static_cast<void*>(b->lFootersucheanzahl), static_cast<void*>(b->btnFootersucheinfo),
                        static_cast<void*>(b->pFootersucheinfo)})
            EXPECT_EQ(p != nullptr, f.suche);
        EXPECT_EQ(b->btnFooterEdit != nullptr, f.edit);
        ASSERT_NE(b->btnFooterSortListNeu, nullptr);
        EXPECT_EQ(b->SortLabel->FocusControl(), b->btnFooterSortListNeu);

        // Both numbers are taken because a control made twice would show up as a further child of
        // the panel or as a further component owned by the list.
        const Integer kinder = b->FooterPanel->ControlCount(), teile = b->ComponentCount();
        TqkBitBtn* sortknopf = b->btnFooterSortListNeu;
        // Cleared on purpose: the second pass creates nothing, but it must still restore the link
        // from the label to the existing button.
        b->SortLabel->SetFocusControl(nullptr);
        b->InitFooterElemente(false);
        EXPECT_EQ(b->FooterPanel->ControlCount(), kinder);
        EXPECT_EQ(b->ComponentCount(), teile);
        EXPECT_EQ(b->btnFooterSortListNeu, sortknopf);
        EXPECT_EQ(b->SortLabel->FocusControl(), sortknopf) << "the label points to the button again";
    }
}

TEST_F(BrowFusszeile, OlderLookPagingBarAndLineSwitch) {
    // The list is never bound in this test. The six buttons must nevertheless raise OnBrowScroll,
    // so the event may not depend on an open table.
    Tabelle(5);
    TqkBrow* b = Liste();
    std::vector<std::string> rufe;
    b->OnBrowScroll = [&] { rufe.push_back("scroll"); };
    b->MitSuche = true;
    b->InitFooterElemente(false);
    TToolBar* t = b->ToolbarFooterHR;
    ASSERT_EQ(t->ButtonCount(), 6);
    const char16_t* hints[] = {u"Dateianfang", u"vorige Seite", u"voriger Datensatz", u"nächster Datensatz", u"nächste Seite", u"Dateiende"};
    // Picture and position go together: button i shows image i, so a change to the order of the
    // buttons also needs a change to the image list.
    for (Integer i = 0; i < 6; ++i) {
        EXPECT_EQ(t->Buttons(i)->ImageIndex(), i);
        EXPECT_EQ(t->Buttons(i)->Hint(), hints[i]);
        t->Buttons(i)->Click();
    }
    EXPECT_EQ(rufe.size(), 6u) << "every paging click raises OnBrowScroll first";
    EXPECT_EQ(b->checkboxFooterSuchfeldSQL->Caption(), Uebersetze(u"Zeile"));
    EXPECT_EQ(b->checkboxFooterSuchfeldSQL->Hint(),
              Uebersetze(u"Anzeige in der Liste bei Sucheingabe") + u"\n" +
                  Uebersetze(u"Standard: es werden nur die Einträge angezeigt, die dem Suchfeld entsprechen") + u"\n" +
                  Uebersetze(u"Zeile: der Balken bewegt sich zu der nächsten gefundenen Zeile"));
    EXPECT_FALSE(b->comboboxFooterSuchfeldJahr->Visible());
    EXPECT_EQ(b->comboboxFooterSuchfeldJahr->Style(), csDropDownList);
    // Without the icon font the search buttons carry no caption.
    const bool symbole = ScreenSS().fontexists(kBrowSymbolFont);
    // Whether the font is installed depends on the machine, so the expectation is derived from the
    // screen service: with the font both buttons carry a caption, without it neither does.
    EXPECT_EQ(b->btnfootersuchereset->Caption().empty(), !symbole);
    EXPECT_EQ(b->btnFootersucheinfo->Caption().empty(), !symbole);
}

// ---------------------------------------------------------------------------------------------
// Deferred resize

TEST_F(BrowFusszeile, ResizeBurstLaysOutOnceAfterTheLastChange) {
    Tabelle(3);
    TqkBrow* b = Bereit(brLayoutBit(ebrLayoutLang));
    int laeufe = 0;
    b->OnResize = [&](TObject*) { ++laeufe; };
    // Ten widths from 500 to 590 follow one another without messages being pumped, so the timer is
    // armed and no layout has run yet.
    for (Integer w = 500; w < 600; w += 10) b->SetWidth(w);
    ASSERT_TRUE(b->TimerResizeEnabled());
    EXPECT_EQ(b->TimerResize->Interval(), 100u);
    EXPECT_EQ(laeufe, 0);
    // Fire runs the tick directly, which spares the test the wait of 100 ms and makes the moment
    // of the layout exact.
    b->TimerResize->Fire();
    EXPECT_EQ(laeufe, 1);
    EXPECT_FALSE(b->TimerResizeEnabled());

    // DoResize runs a pending layout at once and nothing without one.
    b->SetWidth(520);
    // Callers that need the final geometry at once use this instead of waiting for the tick. It
    // also stops the timer, so the same change is not laid out a second time, and the next call
    // without a pending change does nothing.
    b->DoResize();
    EXPECT_EQ(laeufe, 2);
    EXPECT_FALSE(b->TimerResizeEnabled());
    b->DoResize();
    EXPECT_EQ(laeufe, 2);

    // Forced: every change at once, no tick pending.
    b->resizeerzwingen = true;
    b->SetWidth(540);
    // How many runs a forced change causes is left open; it must be at least one, and it must have
    // happened before SetWidth returns.
    EXPECT_GT(laeufe, 2);
    const int direkt = laeufe;
    b->SetWidth(560);
    EXPECT_GT(laeufe, direkt);
    EXPECT_FALSE(b->TimerResizeEnabled());
    b->resizeerzwingen = false;
    // The exact count is unknown after the forced changes, so it is set to a fixed number that the
    // next block can compare with.
    laeufe = 4;

    // keinresize: the tick only stops the timer.
    b->keinresize = true;
    const Integer hoehe = b->FooterPanel->Height();
    b->SetWidth(580);
    b->TimerResize->Fire();
    EXPECT_EQ(laeufe, 4);
    EXPECT_FALSE(b->TimerResizeEnabled());
    EXPECT_EQ(b->FooterPanel->Height(), hoehe);
    b->keinresize = false;
    // Both guards must be down again after every path, including the tick that skipped its layout;
    // a guard left up would outlast the resize that raised it.
    EXPECT_FALSE(b->inanpassungpanel);
    EXPECT_FALSE(b->BrowWindowLocked);
}

// ---------------------------------------------------------------------------------------------
// Button-bar footer

TEST_F(BrowFusszeile, ButtonBarFoldsIntoTheMoreButtonAtTheGivenWidths) {
    Tabelle(3);
    // The limit depends on what has to fit. At 480 the buttons fold with a search field and stay
    // without one, at 380 they fold even without it, and the enlarged field folds them at 700,
    // where the normal one leaves room.
    struct Fall {
        Integer breite;
        bool mitSuche, gross;
        bool faltet;
    } faelle[] = {
        {700, true, false, false}, {480, true, false, true},  {480, false, false, false},
        {380, false, false, true}, {700, true, true, true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.breite << " " << f.mitSuche << " " << f.gross);
        TqkBrow* b = Bereit(kListen | brLayoutBit(ebrLayoutKurz), f.mitSuche, f.breite);
        b->suchfeldgross = f.gross;
        b->AnpassungPanels();
        // The width is only approximate because the form may take some pixels. If it were far off,
        // the widths in the table would say nothing, so the test stops here.
        ASSERT_LT(std::abs(b->FooterPanel->Width() - f.breite), 20);
        EXPECT_EQ(b->btnFooterbrowweitere->Visible(), f.faltet);
        EXPECT_EQ(b->btnFooterbrLayoutListe->Visible(), !f.faltet);
        EXPECT_EQ(b->btnFooterbrLayoutKurz->Visible(), !f.faltet);
        EXPECT_FALSE(b->btnFooterbrLayoutIcons->Visible()) << "not offered";
        // The paging buttons share the fate of the layout buttons: they are shown and folded
        // together.
        EXPECT_EQ(b->btnFooternachoben->Visible(), !f.faltet);
        // The layouts stay reachable in the more menu.
        EXPECT_TRUE(b->menbrLayoutListe->Visible());
        EXPECT_TRUE(b->menbrLayoutKurz->Visible());
        EXPECT_FALSE(b->menbrLayoutIcons->Visible());
        EXPECT_EQ(b->eFooterSuchFeld->Visible(), f.mitSuche);
        EXPECT_EQ(b->FooterPanel->Height(), H(b, 40));
        // The enlarged field grows only up to 400 units, however wide the footer is.
        if (f.gross) EXPECT_LE(b->eFooterSuchFeld->Width(), W(b, 400));
    }
}

TEST_F(BrowFusszeile, ButtonBarMetricsLayoutButtonsAndHint) {
    Tabelle(3);
    // A single layout: no layout button and no menu item.
    TqkBrow* b = Bereit(brLayoutBit(ebrLayoutListe1));
    b->AnpassungPanels();
    for (TSpeedButton* k : {b->btnFooterbrLayoutListe, b->btnFooterbrLayoutDetails, b->btnFooterbrLayoutKurz, b->btnFooterbrLayoutIcons})
        EXPECT_FALSE(k->Visible());
    EXPECT_FALSE(b->menbrLayoutListe->Visible());

    // Lists 37 to 39 are compact.
    for (Integer id : {36, 37, 39, 40}) {
        SCOPED_TRACE(id);
        b = Bereit(kListen, true, 700, id);
        b->AnpassungPanels();
        // 36 and 40 lie just outside the range and 37 and 39 on its ends, so a limit shifted by
        // one is noticed. Compact lists get a height of 32 units instead of 40 and buttons of 27
        // instead of 30.
        const bool kompakt = id >= 37 && id <= 39;
        EXPECT_EQ(b->FooterPanel->Height(), H(b, kompakt ? 32 : 40));
        EXPECT_EQ(b->btnFooterbrLayoutListe->Width(), W(b, kompakt ? 27 : 30));
        EXPECT_EQ(b->btnFooternachoben->Margins().Top(), H(b, kompakt ? 3 : 5));
        EXPECT_EQ(b->btnFooterSortListNeuUG->Margins().Top(), kompakt ? 0 : H(b, 2));
        // The table layout's button is visible: the list layout is not the recommended one.
        EXPECT_EQ(b->btnFooterbrLayoutListe->Hint(),
                  Uebersetze(u"Ansicht als") + u" " + b->brLayoutListe1Name + u" " +
                      Uebersetze(u"mit automatischen Spaltenbreiten") + u" (" + Uebersetze(u"empfohlen") + u")");
    }

    // The minimal footer hides the layout buttons, the menu still follows the offered layouts.
    b = Bereit(kListen);
    b->MinSchalterVisible = true;
    b->AnpassungPanels();
    EXPECT_FALSE(b->btnFooterbrLayoutDetails->Visible());
    EXPECT_TRUE(b->menbrLayoutDetails->Visible());
    // The recommendation is part of the hint only while the Details button is visible too; with
    // that button hidden there is nothing to recommend the list against.
    EXPECT_EQ(b->btnFooterbrLayoutListe->Hint().find(u"empfohlen"), String::npos);
    // A fixed height does not apply to the button bar.
    b->footerpanelfestheight = 77;
    b->AnpassungPanels();
    EXPECT_EQ(b->FooterPanel->Height(), H(b, 40));
}

// ---------------------------------------------------------------------------------------------
// Classic footer

TEST_F(BrowFusszeile, ClassicFooterGivesWayFromTheSortImageToTheToolBar) {
    Tabelle(3);
    TqkBrow* b = Bereit(brLayoutBit(ebrLayoutLang));
    b->AnpassungPanels();
    EXPECT_TRUE(b->SortLabel->Visible());
    EXPECT_TRUE(b->ToolbarFooterHR->Visible());
    // The field of 100w holds the reset and information buttons inside its frame.
    auto feld = [&] {
        // The reset and information buttons lie inside the search frame, so the usable width runs
        // from the left edge of the field to the right edge of the information button plus 5 units
        // of padding, not just over the edit control.
        return b->btnFootersucheinfo->Left() + b->btnFootersucheinfo->Width() + W(b, 5) - b->eFooterSuchFeld->Left();
    };
    EXPECT_EQ(feld(), W(b, 100));
    EXPECT_GT(b->eFooterSuchFeld->Left(), b->SortLabel->Left() + b->SortLabel->Width());
    EXPECT_GE(b->shapefootersucheklein->Left(), b->btnFooterSortListNeuUG->Left() + b->btnFooterSortListNeuUG->Width());
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(form.get(), u"liste_fuss_klassisch"));

    // Narrowing the footer: the field shrinks to 60w, then the sort label and finally the tool
    // bar give way, in this order; the field itself stays.
    bool labelWeg = false, leisteWeg = false;
    // Steps of 5 pixels pass through the widths at which something gives way, down to 205 units.
    // The form is the same throughout, so each layout starts from the result of the previous one.
    for (Integer breite = 640; breite >= W(b, 205); breite -= 5) {
        SCOPED_TRACE(breite);
        form->SetClientWidth(breite);
        b->AnpassungPanels();
        ASSERT_EQ(b->FooterPanel->ClientWidth(), breite);
        EXPECT_TRUE(b->eFooterSuchFeld->Visible());
        EXPECT_GE(feld(), W(b, 60));
        EXPECT_LE(feld(), W(b, 100));
        // The label may disappear only after the field has reached its minimum of 60 units; before
        // that the field has to give up its own width.
        if (!b->SortLabel->Visible()) {
            labelWeg = true;
            EXPECT_EQ(feld(), W(b, 60));
        }
        if (!b->ToolbarFooterHR->Visible()) {
            leisteWeg = true;
            EXPECT_FALSE(b->SortLabel->Visible()) << "the tool bar goes last";
        }
        // What has once given way may not come back while the footer keeps shrinking, otherwise
        // the parts would flicker during a resize.
        EXPECT_FALSE(labelWeg && b->SortLabel->Visible());
        EXPECT_FALSE(leisteWeg && b->ToolbarFooterHR->Visible());
    }
    // The checks inside the loop also hold if nothing is ever hidden, so these two prove that the
    // sweep really reached both limits.
    EXPECT_TRUE(labelWeg);
    EXPECT_TRUE(leisteWeg);

    // A single sort order shows no sort label; a fixed height holds.
    b = Liste();
    b->tsSortList->Add(u"Call");
    ASSERT_TRUE(Init(b));
    // The fixed height is taken as it stands, 31 pixels without scaling, and only the classic
    // footer respects it.
    b->footerpanelfestheight = 31;
    b->AnpassungPanels();
    EXPECT_FALSE(b->SortLabel->Visible());
    EXPECT_EQ(b->FooterPanel->Height(), 31);
}

// ---------------------------------------------------------------------------------------------
// Scaling and rows

TEST_F(BrowFusszeile, RowHeightFactorBySpacingAndNarrowRows) {
    // Narrow lists go by abstand: 0 gives 1.25, 1 gives 1.4, 2 gives 1.7, 3 gives 2.2, and 4 falls
    // through to 1.0. They ignore gross, as list 33 shows. Lists such as 7 and 40 ignore abstand
    // and take 1.7 with gross and 1.25 without, but under the KV5 scheme they stay at 1.25 even
    // with gross.
    struct Fall {
        Integer id;
        Byte abstand;
        bool gross;
        enumFarbschema schema;
        double faktor;
    } faelle[] = {
        {25, 0, false, eFarbschemaBuntKV7, 1.25}, {33, 1, true, eFarbschemaBuntKV7, 1.4},  {68, 2, false, eFarbschemaBuntKV7, 1.7},
        {39, 3, false, eFarbschemaBuntKV7, 2.2},  {39, 4, false, eFarbschemaBuntKV7, 1.0}, {7, 3, true, eFarbschemaBuntKV7, 1.7},
        {7, 3, false, eFarbschemaBuntKV7, 1.25},  {7, 0, true, eFarbschemaBuntKV5, 1.25}, {40, 0, true, eFarbschemaNachtKV7, 1.7},
    };
    // One list serves all cases, since the factor is worked out from the current BrowID and
    // settings at each call and not kept.
    TqkBrow* b = Liste();
    for (const Fall& f : faelle) {
        SCOPED_TRACE(testing::Message() << f.id << " " << int(f.abstand) << " " << f.gross << " " << int(f.schema));
        oSetups->getLayout()->zeilenabstandAltUndLog = f.abstand;
        oSetups->getLayout()->zeilenabstandGrossAllg = f.gross;
        oSetups->getLayout()->FarbschemaIntern = f.schema;
        b->BrowID = f.id;
        EXPECT_DOUBLE_EQ(b->GetRowHeightFaktor(), f.faktor);
    }
    const std::set<Integer> eng = {25, 26, 28, 33, 34, 35, 36, 37, 38, 39, 41, 42, 43, 45, 47, 54, 66, 67, 68};
    // Running over all ids from 0 to 79 also catches a list that is wrongly treated as narrow, for
    // example 40 or 44 in the gaps of the set.
    for (Integer id = 0; id < 80; ++id) {
        b->BrowID = id;
        EXPECT_EQ(b->BrowHatEngeZeilen(), eng.count(id) == 1) << id;
    }
}

TEST_F(BrowFusszeile, ZoomFontsAndDefaultRowHeight) {
    Tabelle(3);
    // Fixes the row factor at 1.25, which the expected heights below contain as a plain number.
    oSetups->getLayout()->zeilenabstandGrossAllg = false;
    TqkBrow* b = Liste();
    ASSERT_TRUE(Init(b));
    TStringGrid* sg = b->BrowStringGridCtrl->Grid;
    TqkMouseDBGrid* dg = b->BrowDBGridCtrl->Grid;
    // The size is copied to the canvas first because TextHeight measures with the canvas font,
    // which need not follow the font of the grid.
    auto zeile = [&] {
        // The height of "X" in the grid's font, unzoomed, times zoom and row factor.
        sg->Canvas().Font().SetSize(sg->Font().Size());
        const Integer x = sg->Canvas().TextHeight(u"X");
        return x;
    };

    // A zoom of 0 counts as not set and must become 1.0; as a factor it would reduce the row
    // height to nothing.
    b->FScale_ = 0;
    b->GridSetFontSettingsX(u"", 0, fsBold);
    EXPECT_EQ(b->FScale(), 1.0);
    EXPECT_EQ(dg->Font().Name(), oSetups->GetFontName());
    EXPECT_EQ(dg->Font().Style(), 0u) << "the grids always take the plain style";
    // With an "X" 16 pixels high the rows become 16 × 1.25 = 20 pixels.
    EXPECT_EQ(dg->DefaultRowHeight(), static_cast<Integer>(std::lround(zeile() * 1.25)));

    b->GridSetFontSettingsX(u"courier", 0, 0);
    EXPECT_EQ(dg->Font().Name(), u"Courier New");
    b->GridSetFontSettingsX(u"-", 0, 0);
    EXPECT_EQ(dg->Font().Name(), u"Courier New") << "\"-\" keeps the data grid's font";

    // At 200 % the canvas "X" is twice as high; the row height is ZH × 2 × 1.25.
    b->ScaleBrow(2.0);
    EXPECT_EQ(b->FScale(), 2.0);
    // The unzoomed height is rounded before it is multiplied again, and that order matters: 33
    // pixels give 17, then 17 × 2 × 1.25 = 42.5, so 43, while 33 × 1.25 taken directly would give
    // 41.
    const Integer zh = static_cast<Integer>(std::lround(sg->Canvas().TextHeight(u"X") / 2.0));
    EXPECT_EQ(dg->DefaultRowHeight(), static_cast<Integer>(std::lround(zh * 2 * 1.25)));
    EXPECT_GT(dg->Font().Size(), oSetups->GetFontSize());
}

TEST_F(BrowFusszeile, MaximiseButtonAndLayoutButtons) {
    Tabelle(3);
    TqkBrow* b = Bereit(kListen);
    // Both conditions must hold. Details and icons cannot be maximised even with MitMax, the short
    // and the third list layout can, and the last case fails because MitMax is off.
    struct Fall {
        enumbrLayoutInhalt l;
        bool mitMax, moeglich;
    } faelle[] = {{ebrLayoutLang, true, false}, {ebrLayoutIcons, true, false}, {ebrLayoutKurz, true, true},
                  {ebrLayoutListe3, true, true}, {ebrLayoutListe1, false, false}};
    for (const Fall& f : faelle) {
        b->brLayout = f.l;
        b->MitMax = f.mitMax;
        EXPECT_EQ(b->BrowMaxMoeglich(), f.moeglich) << int(f.l);
    }

    struct TSuchpanel : IqkBrowSuchpanel {
        int n = 0;
        void AnpassungMaxMin() override { ++n; }
    } panel;
    b->ExternSuchpanel = &panel;
    int owner = 0;
    // Adds one only if the sender is the list itself, so a call with another sender leaves the
    // count behind.
    b->SetOnDoBrowMax([&](TObject* s) { owner += s == b; });
    b->Setbrowmax();
    EXPECT_TRUE(b->browmax);
    EXPECT_TRUE(b->btnFooterbrowmax->Down());
    EXPECT_EQ(panel.n, 1);
    EXPECT_EQ(owner, 0) << "restoring the state raises no owner event";
    // A click takes the same way as a user: it toggles the state, tells the search panel and,
    // unlike Setbrowmax, also the owner.
    b->btnFooterbrowmax->Click();
    EXPECT_FALSE(b->browmax);
    EXPECT_EQ(panel.n, 2);
    EXPECT_EQ(owner, 1);
    // The list keeps a plain pointer to a local object of this test, so it has to be detached
    // before that object goes out of scope.
    b->ExternSuchpanel = nullptr;

    // The second and third list layout have no button of their own and show up on the one for the
    // list.
    for (enumbrLayoutInhalt l : {ebrLayoutListe2, ebrLayoutListe3}) {
        b->SetbrLayoutSchalter(l);
        EXPECT_TRUE(b->btnFooterbrLayoutListe->Down());
        EXPECT_TRUE(b->menbrLayoutListe->Checked());
        EXPECT_FALSE(b->btnFooterbrLayoutDetails->Down());
        // Speed buttons with the same non-zero group index release one another, which keeps a
        // single layout button pressed.
        EXPECT_EQ(b->btnFooterbrLayoutListe->GroupIndex(), 1991);
    }
    b->SetbrLayoutSchalter(ebrLayoutLang);
    EXPECT_TRUE(b->btnFooterbrLayoutDetails->Down());
    EXPECT_FALSE(b->btnFooterbrLayoutListe->Down());
}

// ---------------------------------------------------------------------------------------------
// Images

TEST_F(BrowFusszeile, ImageNamesBySchemeAndShade) {
    using namespace kv::detail;
    const TBrowFussBild nacht = BrowSchemaBild(u"BrowSortierung", eFarbschemaNachtKV7, false, 22);
    EXPECT_EQ(nacht, (TBrowFussBild{u"Brow\\BrowSortierung_n", 22, u"Brow\\BrowSortierung_n_mo", u"", u"Brow\\BrowSortierung_n_p", u""}));
    // This scheme gets "_k", or "_b" with the flag set, and in the plain case no pictures for the
    // other states. The contrast scheme also uses "_k" but adds a hover picture with "_mo".
    EXPECT_EQ(BrowSchemaBild(u"BrowSortierung", eFarbschemaBuntKV7, false, 17), (TBrowFussBild{u"Brow\\BrowSortierung_k", 17}));
    EXPECT_EQ(BrowSchemaBild(u"BrowLayoutListe", eFarbschemaBuntKV7, true, 22).bild, u"Brow\\BrowLayoutListe_b");
    EXPECT_EQ(BrowSchemaBild(u"BrowLayoutListe", eFarbschemaKontrastKV7, false, 22).hot, u"Brow\\BrowLayoutListe_k_mo");

    // Gives a pointer into the list passed in, or null if the button has no entry. The loop binds
    // by reference for that reason, and the lists are kept in named variables because a temporary
    // would be gone before the pointer is used.
    auto finde = [](const auto& liste, enumBrowFussKnopf k) -> const TBrowFussBild* {
        for (const auto& [kk, b] : liste)
            if (kk == k) return &b;
        return nullptr;
    };
    // Light footer, page buttons, no icon font.
    auto hell = BrowKnopfBilder(eFarbschemaBuntKV7, false, true, false);
    EXPECT_EQ(finde(hell, eBrowFussNachOben)->bild, u"Brow\\brow_top2_grau");
    EXPECT_EQ(finde(hell, eBrowFussSeiteRunter)->disabled, u"Brow\\brow_bottom_grau_inaktiv");
    EXPECT_EQ(*finde(hell, eBrowFussMax), (TBrowFussBild{u"Brow\\brow_max_grau", 20, u"", u"Brow\\brow_normal_grau", u"Brow\\brow_normal_grau", u""}));
    EXPECT_EQ(*finde(hell, eBrowFussLinks), (TBrowFussBild{u"Pfeile\\pfeil_normal-fett_links_dgrau", 15}));
    // No entry means that the button gets no picture at all; the contrast list further down does
    // have one for the sort button.
    EXPECT_EQ(finde(hell, eBrowFussSortierung), nullptr);
    // With the icon font the arrows get none; without page buttons those get none.
    auto symbol = BrowKnopfBilder(eFarbschemaBuntKV7, true, false, true);
    // After the scheme the arguments say whether the footer is dark, whether there are page
    // buttons and whether the icon font is present. Here the font draws the arrows, so their
    // pictures drop out.
    EXPECT_EQ(finde(symbol, eBrowFussLinks), nullptr);
    EXPECT_EQ(finde(symbol, eBrowFussSeiteHoch), nullptr);
    EXPECT_EQ(finde(symbol, eBrowFussNachOben)->bild, u"Brow\\brow_top_weiss");
    // Contrast scheme on a dark footer: the grey hover images and the sort picture.
    auto kontrast = BrowKnopfBilder(eFarbschemaKontrastKV7, true, true, false);
    EXPECT_EQ(*finde(kontrast, eBrowFussSortierung), (TBrowFussBild{u"Brow\\brow_sortierung_grau_weisserUG", 20}));
    EXPECT_EQ(finde(kontrast, eBrowFussNachUnten)->hot, u"Brow\\brow2_bottom_grau");
    EXPECT_EQ(finde(kontrast, eBrowFussNachUnten)->selected, u"Brow\\brow_bottom2_grau");
    EXPECT_EQ(finde(kontrast, eBrowFussMax)->disabled, u"Brow\\brow_max_grau");
    EXPECT_EQ(finde(kontrast, eBrowFussRechts)->hot, u"Pfeile\\pfeil_normal-fett_rechts_grau");
    EXPECT_EQ(BrowLupenBild(eFarbschemaNachtKV7), u"weitere\\lupe-links_weiss");
    EXPECT_EQ(BrowLupenBild(eFarbschemaBuntKV7), u"weitere\\lupe-links_grau");
}

// The button-bar footer as the user sees it, with the search field focused and a count.
TEST_F(BrowFusszeile, ButtonBarFooterOnScreen) {
    Tabelle(30);
    TqkBrow* b = Bereit(kListen | brLayoutBit(ebrLayoutKurz), true, 760);
    b->BaueMenues(false);
    // Index 0 is "Call", the first order that Bereit adds, and it becomes the second part of the
    // button caption after the bar.
    b->SetSortlistItemIndex(0);
    b->AnpassungPanels();
    EXPECT_EQ(b->btnFooterSortListNeu->Caption(), Uebersetze(u"Sortieren nach:") + u"|Call");
    EXPECT_TRUE(b->imgFootersucheneu->Visible());
    EXPECT_TRUE(b->shapefootersucheklein->Visible());
    // The frame holds the field and its buttons and lies right of the magnifier.
    const TRect rahmen = b->shapefootersucheklein->BoundsRect();
    EXPECT_LE(rahmen.Left, b->eFooterSuchFeld->Left());
    EXPECT_GE(rahmen.Right, b->btnFootersucheinfo->Left() + b->btnFootersucheinfo->Width());
    // Together with the check below this fixes the order from left to right without overlap: sort
    // button, search frame, button block.
    EXPECT_LT(rahmen.Right, b->pFooterpanelButtons->Left());
    EXPECT_GE(b->eFooterSuchFeld->Left(), b->btnFooterSortListNeuUG->Left() + b->btnFooterSortListNeuUG->Width());
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(form.get(), u"liste_fuss_knopfleiste"));

    b->AktivieresuchFeld();
    EXPECT_EQ(form->ActiveControl(), b->eFooterSuchFeld);
    // Focusing the field through this call enlarges it. That is why the buttons fold at a width of
    // 760, although they have room next to the normal field.
    EXPECT_TRUE(b->suchfeldgross);
    b->SetSucheAnzahl(12);
    EXPECT_EQ(b->lFootersucheanzahl->Caption(), u"12");
    EXPECT_TRUE(b->lFootersucheanzahl->Visible());
    EXPECT_TRUE(b->btnFootersucheinfo->Visible());
    EXPECT_TRUE(b->btnFooterbrowweitere->Visible()) << "the enlarged field folds the layout buttons";
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env)
        EXPECT_TRUE(SaveFormScreenshot(form.get(), u"liste_fuss_suche_aktiv"));
    // Zero hits is a result and is shown as "0"; only a negative number means that there is no
    // count and empties the label.
    b->SetSucheAnzahl(0);
    EXPECT_EQ(b->lFootersucheanzahl->Caption(), u"0");
    b->SetSucheAnzahl(-1);
    EXPECT_EQ(b->lFootersucheanzahl->Caption(), u"");

    // Hiding the footer gives the grid its height.
    const Integer vorher = b->GridUntergrund->Height();
    b->setfooterpanelvisible(false);
    // Hiding the footer only leaves a layout pending. Running it here lets the new grid height be
    // read without waiting for the timer.
    b->DoResize();
    EXPECT_GT(b->GridUntergrund->Height(), vorher);
    form->Hide();
}

}  // namespace
