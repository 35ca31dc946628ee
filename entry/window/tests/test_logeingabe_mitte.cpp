// The strip below the entry fields (middle switch column, small-window buttons, small spot list),
// the web pane's buttons under the mouse, the e-mail result, the pane animation, the pick lists of
// the list fields and the resize a reused window skips.
#include "entry/window/le_teile_null.h"
#include "test_logeingabe_teile_fixture.h"

#include "entry/window/le_zusatz_hooks.h"
#include "entry/window/tests/common/le_callbook_einsatz.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/rightpanel/tests/common/cluster_probe.h"
#include "ui/widgets/qk_panel.h"
#include "ui/widgets/qk_splitview.h"

namespace {

// A layout object of a chosen field layout that may suspend the page resizes.
class TLayoutArt : public TLENullLayout {
public:
    // Both answers are plain fields, so a test can change them between two calls without opening
    // the window again.
    enumLEFelderLayout art = eLEFelderLayoutMax;
    bool sperre = false;
    enumLEFelderLayout LEFelderLayout() override { return art; }
    bool Resizesperren() override { return sperre; }
};

// A split that holds only web pane 1.
class TWebAufteilung : public TLENullAufteilung {
public:
    // With this split, pane 1 is the one module reported as active, which the mouse test uses.
    bool In_aktiveModule(enumLEFenster f) const override { return f == efWebBrowserHaupt1; }
};

// Keeps copies of the hooks and of two settings objects that the tests overwrite, and registers
// the layout part so that every window opened here gets the changeable one.
class LEMitteTest : public LogEingabeTest {
protected:
    void SetUp() override {
        LogEingabeTest::SetUp();
        zusatz_ = LEZusatzHooks();
        felder_ = *Setups().getZusatzfelder();
        extern_ = *Setups().getExtern();
        // Registered during SetUp because the window picks up its parts when it opens; the tests
        // reach the created object through the member pointer.
        SetzeTeil(LETeileHooks().ErstelleLayout, layout);
    }
    // The base teardown comes first and the saved values go back after it, so the next test starts
    // from the settings this one found.
    void TearDown() override {
        LogEingabeTest::TearDown();
        LEZusatzHooks() = zusatz_;
        *Setups().getZusatzfelder() = felder_;
        *Setups().getExtern() = extern_;
    }
    // A control of the window by name, made when the window has none.
    template <class T>
    T* Teil(const char16_t* name, bool sichtbar) {
        auto* c = dynamic_cast<T*>(w->FindComponent(name));
        if (!c) {
            // The window becomes the owner and frees the control, so a test does not delete what
            // it gets from here.
            c = new T(w.get());
            // The qualified call runs the TComponent version even if T brings its own SetName.
            c->TComponent::SetName(name);
            c->SetParent(w.get());
        }
        c->SetVisible(sichtbar);
        return c;
    }
    TLayoutArt* layout = nullptr;

private:
    TLEZusatzHooks zusatz_;
    ToSetupZusatzfelder felder_;
    ToSetupExtern extern_;
};

// Runs the column's layout against combinations of editor panels and options-bar CAT button. The
// column gives up its own CAT and control-centre buttons only when that other button is visible
// together with an editor panel, at the bottom or at the right.
TEST_F(LEMitteTest, TheMiddleColumnSharesItsHeightAmongFourButtonsOrThree) {
    Oeffne();
    ASSERT_NE(w->panelMitteSchalter, nullptr);
    const Integer hoehe = w->panelMitteSchalter->Height();
    const Integer hoechstens = w->Wert2ScreenX(36, eFontFaktorHeight);
    struct TFall {
        bool unten, rechts, catKnopf, zwei;
    };
    // The options bar's CAT button stands for the column's only while an editor panel shows.
    const TFall faelle[] = {{false, false, false, true},
                            {false, false, true, true},
                            {true, false, false, true},
                            {true, false, true, false},
                            {false, true, true, false}};
    for (const TFall& f : faelle) {
        Teil<TPanel>(u"panelOptionenleisteEditorUnten", f.unten);
        Teil<TPanel>(u"panelOptionenleisteEditorRechts", f.rechts);
        Teil<TButton>(u"btnOptionenleisteCAT", f.catKnopf);
        w->AnpassungPanelMitteSchalter(false, true);
        EXPECT_EQ(w->btncat_->Visible(), f.zwei) << f.unten << f.rechts << f.catKnopf;
        EXPECT_EQ(w->btncontrolcenter_->Visible(), f.zwei);
        // Each button gets an equal share of the column up to a cap. At a scale of 1 a column 120
        // high gives min(30, 36) = 30 with four buttons and min(40, 36) = 36 with three.
        const Integer h = std::min(hoehe / (f.zwei ? 4 : 3), hoechstens);
        // The height is checked on hidden buttons as well; the sizing does not depend on their
        // visibility.
        for (TButton* b : {w->btncat_, w->btncw_, w->btncontrolcenter_}) EXPECT_EQ(b->Height(), h);
    }
    w->SetClientSize(1160, 760);
    w->panelmitteKleineFensterResize();
    SaveFormScreenshot(w.get(), u"qso_entry_middle");
    // Without a layout object nothing is sized.
    w->btncw_->SetHeight(5);
    w->LEControlLayout.reset();
    w->AnpassungPanelMitteSchalter(false, true);
    EXPECT_EQ(w->btncw_->Height(), 5);
}

// Checks two results of one resize: the card panel's width, which depends on the panel's width and
// the layout, and the position of the four buttons, which the easy layout leaves alone.
TEST_F(LEMitteTest, TheSmallWindowButtonsStackAndTheCardPanelStaysInside) {
    Oeffne();
    TPanel* p = w->panelmitteKleineFenster;
    TPanel* card = w->cardpanelKleineFensterUG;
    ASSERT_NE(p, nullptr);
    p->SetAlign(alNone);  // the strip gives it its width otherwise
    TSpeedButton* knoepfe[] = {w->btnLEKarteKlein, w->btnLEFlaggeKlein, w->btnLESatKlein, w->btnLEClusterklein};
    struct TFall {
        enumLEFelderLayout art;
        bool sperre;
        Integer breite, cardLinks, cardBreite;
    };
    // The expected widths follow from the panel: 263 - 34 = 229 where the card has room. Where it
    // is cut, the result is panel width minus card position minus 1, so 200 - 34 - 1 = 165 and 200
    // - 60 - 1 = 139. With resizes suspended it stays 200 - 34 = 166, even though the card starts
    // at 60.
    const TFall faelle[] = {
        {eLEFelderLayoutMax, false, 263, 34, 229},   // room for the card beside the buttons
        {eLEFelderLayoutMax, false, 200, 34, 165},   // its right edge would pass: cut at the edge
        {eLEFelderLayoutMax, false, 200, 60, 139},
        {eLEFelderLayoutMax, true, 200, 60, 166},    // resizes suspended: the width as computed
        {eLEFelderLayoutEasy, false, 263, 34, 226},  // easy layout: the card keeps its width
    };
    for (const TFall& f : faelle) {
        layout->art = f.art;
        layout->sperre = f.sperre;
        // A marker position: the easy layout has to leave it at 3, the others have to replace it.
        for (TSpeedButton* b : knoepfe) b->SetTop(3);
        p->SetWidth(f.breite);
        // Resets the card to width 226, so no case inherits the result of the one before; 226 is
        // also what the easy layout must keep.
        card->SetBounds(f.cardLinks, card->Top(), 226, card->Height());
        w->panelmitteKleineFensterResize();
        EXPECT_EQ(card->Width(), f.cardBreite) << f.breite << " " << f.cardLinks;
        if (f.art == eLEFelderLayoutEasy) {
            for (TSpeedButton* b : knoepfe) EXPECT_EQ(b->Top(), 3);
            continue;
        }
        // Four equal buttons, capped and centred as one block. At a scale of 1 and a panel height
        // of 200, h is min(32, 50) = 32 and the first top (200 - 128) / 2 = 36, followed by 68,
        // 100 and 132.
        const Integer h = std::min(w->Wert2ScreenX(32, eFontFaktorHeight), p->Height() / 4);
        Integer top = (p->Height() - 4 * h) / 2;
        for (TSpeedButton* b : knoepfe) {
            EXPECT_EQ(b->Top(), top);
            EXPECT_EQ(b->Height(), h);
            top += h;
        }
    }
}

TEST_F(LEMitteTest, TheSmallSpotListShowsTheLinesThatFitAndKeepsTheCountWhenNoneFits) {
    // Catches the line counts the window reports. It is set up before the window opens, so counts
    // sent while opening land here too and have to be cleared before each measurement.
    struct TCluster : kv::test::TDXClusterProbe {
        std::vector<Integer> gemeldet;
        void MaxLabelLEKlein(Integer n) override { gemeldet.push_back(n); }
    } cluster;
    std::vector<Integer>& gemeldet = cluster.gemeldet;
    Oeffne();
    TPanel* p = w->pFensterKleinCluster;
    ASSERT_NE(p, nullptr);
    p->SetAlign(alNone);
    // The lines are 15 high from top 2: h holds the lines whose bottom (17 + 15 i) fits.
    for (auto [h, n] : {std::pair{108, 7}, std::pair{17, 1}, std::pair{400, 15}}) {
        // Height 108 holds seven lines, as the seventh ends at 17 + 15 * 6 = 107 and the eighth at
        // 122. Height 17 just holds the first. Height 400 would hold 26, but the count stops at
        // 15.
        gemeldet.clear();
        p->SetHeight(h);
        w->pFensterKleinClusterResize(nullptr);
        // Stops the test here if nothing was reported, because back() on an empty vector is
        // undefined.
        ASSERT_FALSE(gemeldet.empty()) << h;
        EXPECT_EQ(gemeldet.back(), n) << h;
    }
    gemeldet.clear();
    // One less than the first line's bottom of 17. The resize then reports nothing at all, not a
    // count of 0, so the list keeps its last value.
    p->SetHeight(16);
    w->pFensterKleinClusterResize(nullptr);
    EXPECT_TRUE(gemeldet.empty());
}

TEST_F(LEMitteTest, TheWebPanesButtonsShowWhileThePositionIsOnThePane) {
    TWebAufteilung* aufteilung = nullptr;
    SetzeTeil(LETeileHooks().ErstelleFAufteilung, aufteilung);
    Oeffne();
    ASSERT_NE(w->qkWebbrowHaupt1, nullptr);
    w->aktiv = true;
    // The pane is placed directly in the window at a known size, so the positions below can be
    // given relative to its corner.
    w->qkWebbrowHaupt1->SetParent(w.get());
    w->qkWebbrowHaupt1->SetVisible(true);
    w->qkWebbrowHaupt1->SetBounds(100, 100, 300, 200);
    const TPoint o = w->qkWebbrowHaupt1->ClientToScreen(TPoint{0, 0});
    const TPoint f = w->ClientToScreen(TPoint{0, 0});
    // The pane's corner in window coordinates, taken as the difference of two screen positions, so
    // it holds wherever the window stands and whatever its border adds.
    const Integer x0 = o.X - f.X, y0 = o.Y - f.Y;
    struct TFall {
        Integer x, y;
        bool zeigen;
    };
    // Edges belong to the pane.
    const TFall faelle[] = {{x0 + 50, y0 + 50, true}, {x0 - 1, y0 + 50, false}, {x0, y0, true},
                            {x0 + 300, y0 + 200, true}, {x0 + 301, y0 + 50, false}, {x0 + 50, y0 + 201, false}};
    // The pane is 300 by 200 and its range is closed on both ends: offsets 0, 300 and 200 still
    // count as inside, while -1, 301 and 201 are outside.
    for (const TFall& c : faelle) {
        w->FormMouseMove(w.get(), TShiftState(), c.x, c.y);
        EXPECT_EQ(w->qkWebbrowHaupt1->ButtonsSichtbar(), c.zeigen) << c.x << "/" << c.y;
    }
    // Not while the window is inactive.
    w->aktiv = false;
    // The first case showed the buttons at this same point. The last case left them hidden, so
    // here the move must not bring them back.
    w->FormMouseMove(w.get(), TShiftState(), x0 + 50, y0 + 50);
    EXPECT_FALSE(w->qkWebbrowHaupt1->ButtonsSichtbar());
}

TEST_F(LEMitteTest, AnEMailResultShowsOnlyWhenFoundAndTheProgramUsesIt) {
    std::vector<std::string> wolke;
    TLECallbookEinsatz callbook;
    callbook.Cloud = [&](TObject*, bool ok, const String& a) {
        wolke.push_back((ok ? "ja " : "nein ") + StringToUtf8(a));
    };
    Oeffne();
    ASSERT_NE(w->eemailadresse_, nullptr);
    // A bare object is enough as the page: the cases differ only in whether one is passed, and
    // that decides whether the call cloud is told.
    TObject seite;
    struct TFall {
        bool mitSeite, ok, nutzen;
        const char* adresse;
        bool gezeigt;
    };
    // Each of the first three cases fails one condition: the program's switch is off, the address
    // is empty, or the search reports no success. The last meets all three and needs no page to
    // show its address.
    const TFall faelle[] = {{false, true, false, "dl1abc@example.org", false},
                            {true, true, true, "", false},
                            {true, false, true, "dl1abc@example.org", false},
                            {false, true, true, "dl1abc@example.org", true}};
    for (const TFall& f : faelle) {
        // Back to the state before a result, with the caption visible and the field hidden and
        // empty, since the fourth case's outcome must not depend on what earlier ones left.
        w->eemailadresse_->SetVisible(false);
        w->eemailadresse_->SetText(String());
        w->lemailadresse_->SetVisible(true);
        wolke.clear();
        Setups().getExtern()->Programme.NutzeTessaro = f.nutzen;
        w->EMailAdresseErmittelt(f.mitSeite ? &seite : nullptr, f.ok, Utf8ToString(f.adresse));
        EXPECT_EQ(w->eemailadresse_->Visible(), f.gezeigt) << f.adresse;
        // Caption and address field swap places, so exactly one of them is visible after every
        // result.
        EXPECT_EQ(w->lemailadresse_->Visible(), !f.gezeigt);
        EXPECT_EQ(StringToUtf8(w->eemailadresse_->Text()), f.gezeigt ? f.adresse : "");
        // The call cloud hears of every search of a page, also of an empty one.
        EXPECT_EQ(wolke.size(), f.mitSeite ? 1u : 0u);
    }
}

// Builds a pane by hand with a split view, two buttons and a nested mouse panel, then wires it
// under three settings of the logbook's switches. The settings decide both whether the controls
// react to the mouse and how the split view closes.
TEST_F(LEMitteTest, ThePaneAnimationWiresTheMouseAndFollowsTheLogbooksSwitchBars) {
    Oeffne();
    auto* p = new TPanel(w.get());
    p->SetParent(w.get());
    auto* sv = new TqkHorizSplitView(w.get());
    sv->SetParent(p);
    // Same class and parent as the next button; it differs by its name, and the wiring has to
    // leave it without a mouse handler.
    auto* bandmode = new TqkBitBtn(w.get());
    bandmode->TComponent::SetName(u"btnAktBandMode");
    bandmode->SetParent(p);
    auto* knopf = new TqkBitBtn(w.get());
    knopf->SetParent(p);
    auto* innen = new TPanel(w.get());
    innen->SetParent(p);
    // Sits one level deeper than the other controls, so it is reached only if the wiring also
    // descends into child panels.
    auto* maus = new TqkMousePanel(w.get());
    maus->SetParent(innen);
    auto* min = new TPanel(w.get());
    // This height returns below as the split view's compact height, which shows that the compact
    // size is taken from the panel passed in.
    min->SetHeight(20);
    Integer enter = 0;
    // Sets both switches anew on each call and repeats the wiring on the same controls, so a later
    // call also has to undo what an earlier one attached.
    auto an = [&](bool nausblenden, bool einblenden) {
        TLogVorgabe& v = logbuch->neuRecProject().LogVorgabe;
        v.btnnausblenden = nausblenden ? 255 : 0;
        v.btneinblenden = einblenden ? 255 : 0;
        w->setPanelAnimation(p, min, [&](TObject*) { ++enter; }, [](TObject*) {});
    };
    an(false, false);
    for (TControl* c : {static_cast<TControl*>(sv), static_cast<TControl*>(knopf), static_cast<TControl*>(maus)}) {
        ASSERT_TRUE(c->OnMouseEnter);
        // The handler is called directly, without a real mouse; one call for each of the three
        // controls makes the count 3.
        c->OnMouseEnter(c);
    }
    EXPECT_EQ(enter, 3);
    EXPECT_FALSE(bandmode->OnMouseEnter);
    EXPECT_EQ(sv->CloseStyle(), hsvcCompact);
    EXPECT_EQ(sv->CompactHeight(), 20);
    EXPECT_EQ(sv->Placement(), hsvpBottom);
    an(false, true);  // panes that open by themselves collapse completely
    EXPECT_EQ(sv->CloseStyle(), hsvcCollapse);
    EXPECT_TRUE(maus->OnMouseEnter);
    an(true, false);  // switch bars always visible: no pane reacts to the mouse
    EXPECT_EQ(sv->CloseStyle(), hsvcCollapse);
    for (TControl* c : {static_cast<TControl*>(sv), static_cast<TControl*>(knopf), static_cast<TControl*>(maus)})
        EXPECT_FALSE(c->OnMouseEnter);
    // The whole entry: the quick check follows the same switch.
    w->setAllPanelAnimation();
    // The switch is still set from the last an(true, false), so the quick check must have no
    // handler; clearing it and wiring again brings the handler back.
    EXPECT_FALSE(w->browgridQuickcheck->OnMouseEnter);
    logbuch->neuRecProject().LogVorgabe.btnnausblenden = 0;
    w->setAllPanelAnimation();
    EXPECT_TRUE(w->browgridQuickcheck->OnMouseEnter);
    delete min;
}

// Follows pick lists from the stored definitions into the fields and back again when the window
// closes. The definitions count from 1 and the fields from 0, so L[1] belongs to eL[0].
TEST_F(LEMitteTest, TheListFieldsKeepTheirPickListsInTheirDefinitions) {
    ToSetupZusatzfelder z = *Setups().getZusatzfelder();
    z.L[1].auto_ = true;
    z.L[1].Liste = u"Alpha;Beta";
    z.L[2].auto_ = false;
    z.L[2].Liste = u"Fest";
    // The definitions have to be stored before the window opens, because the fields already hold
    // their lists right after it.
    Setups().setZusatzfelder(z);
    Oeffne();
    TqkEdit* l1 = w->Felder.eL[0];
    ASSERT_NE(l1, nullptr);
    ASSERT_NE(l1->Auswahlbox(), nullptr);
    ASSERT_EQ(l1->Auswahlbox()->Items().Count(), 2);
    EXPECT_EQ(StringToUtf8(l1->Auswahlbox()->Items()[0]), "Alpha");  // in the stored order
    // A new entry goes to the front, so the stored list becomes "Gamma;Alpha;Beta".
    l1->AddAuswahl(u"Gamma");
    // The second field has auto_ off: closing must leave its stored list at "Fest" in spite of the
    // added entry.
    w->Felder.eL[1]->AddAuswahl(u"nicht gespeichert");
    w->DoFormCloseOderHide();
    EXPECT_EQ(StringToUtf8(Setups().getZusatzfelder()->L[1].Liste), "Gamma;Alpha;Beta");
    EXPECT_EQ(StringToUtf8(Setups().getZusatzfelder()->L[2].Liste), "Fest");
}

TEST_F(LEMitteTest, AReusedWindowWithTheRightGeometrySkipsOneResize) {
    Oeffne();
    const Integer vorher = w->ResizeZaehler;
    // This flag works once: the next resize is skipped and clears it, so the one after that counts
    // again.
    w->SperreNaechstesFormResize = true;
    w->FormResizePrim();
    EXPECT_EQ(w->ResizeZaehler, vorher);
    EXPECT_FALSE(w->SperreNaechstesFormResize);
    w->FormResizePrim();
    EXPECT_EQ(w->ResizeZaehler, vorher + 1);
    // The other lock also stops the resize, so the counter stays one above its starting value.
    w->SperreFormResize = true;
    w->FormResizePrim();
    EXPECT_EQ(w->ResizeZaehler, vorher + 1);
}

TEST_F(LEMitteTest, TheActivationGivesTheWebPanesTheirTitleColoursByScheme) {
    const enumFarbschema alt = Setups().getLayout()->FarbschemaIntern;
    Oeffne();
    ASSERT_NE(w->qkWebbrowHaupt1, nullptr);
    ASSERT_NE(w->qkWebbrowHaupt2, nullptr);
    w->aktiv = true;
    // The narrow setting belongs to the logbook and is kept by mode, so it is read and later
    // restored with the same mode.
    const bool engVorher = logbuch->LEFenstereng(w->aktlbmode);
    struct TFall {
        enumFarbschema schema;
        bool eng, kontrast7;
        Byte titelstil;
    };
    // The wide titles need a scheme of the newer looks and panes that are not drawn narrow.
    const TFall faelle[] = {{eFarbschemaBuntKV7, false, false, 3},
                            {eFarbschemaBuntKV7, true, false, 0},
                            {eFarbschemaKontrastKV7, false, true, 3},
                            {eFarbschemaKV2, false, false, 0}};
    for (const TFall& f : faelle) {
        Setups().getLayout()->FarbschemaIntern = f.schema;
        logbuch->setLEFenstereng(f.eng, w->aktlbmode);
        w->ActivateFenster(efWebBrowserHaupt1, false, true);
        // A reference into the window, so it shows the colours set by the activation just made.
        const auto& ff = w->FensterFarben;
        EXPECT_EQ(ff.titelstil, f.titelstil) << int(f.schema);
        // Exact colours are checked for the contrast scheme alone; the other cases compare the
        // panes with whatever the window computed.
        if (f.kontrast7) {
            EXPECT_EQ(ff.caption, clWhite);
            EXPECT_EQ(ff.verlauf1, TColor(0x020173FF));
        }
        EXPECT_TRUE(w->qkWebbrowHaupt1->TitelAktiv());
        EXPECT_EQ(w->qkWebbrowHaupt1->Color(), ff.verlauf1);
        // Pane 2 must stay inactive, so just one of the two web panes carries the active title.
        EXPECT_FALSE(w->qkWebbrowHaupt2->TitelAktiv());
        // Back to the fields: pane 1 shows the caption colour as its inactive title.
        w->ActivateFenster(efEingabe, false, true);
        EXPECT_FALSE(w->qkWebbrowHaupt1->TitelAktiv());
        EXPECT_EQ(w->qkWebbrowHaupt1->Color(), w->FensterFarben.caption);
    }
    Setups().getLayout()->FarbschemaIntern = alt;
    // This fixture's TearDown restores neither the scheme nor the narrow setting, so the test puts
    // both back itself.
    logbuch->setLEFenstereng(engVorher, w->aktlbmode);
}

}  // namespace
