// The dialog "Log-Vorgabeoptionen" and its pages on Qt's offscreen platform: shown modally by the
// controller (start page, XPress menu, Escape, cancel putting the presets back, pages never shown),
// and shown as a window to work its pages (exchange text, frequency check, greying rules, the
// tab-order list) and to save a picture of every page.
#include "test_le_einstellungen_fixture.h"

#include "entry/panes/logeingam_fkt.h"
#include "entry/settings/log_vorgaben.h"
#include "core/settings/general_switches.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "tables/projects/project_list.h"

namespace {

using namespace kvtest_le;

// Works the settings form in two ways. For a modal run a test puts its actions into aufDialog,
// which receives the form during Execute or ShowLEEinstellungen and returns the modal result. For
// work on single pages, Zeige creates controller and form, fills the form from the logbook and
// opens a page, and Gelesen collects the form's values into a new record. The layout mode belongs
// to the logbook and outlasts a test, so it is saved in SetUp and put back in TearDown.
class Dialog : public LEEinstellungenTest {
protected:
    void TearDown() override {
        // The form was given a plain pointer to the controller, so it has to go while `ctrl` still
        // exists.
        f.reset();
        logbuch->setaktlbmode(altMode_);
        LEEinstellungenTest::TearDown();
    }
    void SetUp() override {
        LEEinstellungenTest::SetUp();
        altMode_ = logbuch->aktlbmode();
    }
    // The dialog as a window on a page, filled from the logbook as the controller fills it.
    void Zeige(enumLELayoutMode m, const String& seite) {
        // The mode is set in the logbook before the controller is built, and the same mode is
        // passed to the form, so both agree.
        logbuch->setaktlbmode(m);
        // Replaces the previous controller at once, so a form from an earlier call must be
        // released before Zeige is called again.
        ctrl = std::make_unique<TLEEinstellungenCtrl>(w.get(), logbuch, eLEVZiel_tab, seite);
        f = std::make_unique<TLEEinstellungenForm>(nullptr, ctrl.get(), eLEVZiel_tab, String(), m);
        ctrl->InitDatenRec(R, true, true);
        f->DatenInForm(R, false);
        f->Show();
        // A failed assertion here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(f->ZeigeSeite(seite));
        Warte(20);
    }
    TLEEinstellungenCtrlRec Gelesen() {
        TLEEinstellungenCtrlRec r;
        f->DatenAusForm(r);
        return r;
    }
    // Declared before the form, so that destruction in reverse order also removes the form first.
    std::unique_ptr<TLEEinstellungenCtrl> ctrl;
    std::unique_ptr<TLEEinstellungenForm> f;
    TLEEinstellungenCtrlRec R;

private:
    enumLELayoutMode altMode_ = eLELayoutStd;
};

TEST_F(Dialog, OpenedAtAPageTheDialogShowsThatPageAndTellsTheLastPage) {
    TLEEinstellungenCtrl c(nullptr, logbuch, eLEVZiel_tab, u"TabDeaktivieren");
    // Shows that the handler really ran; without it the checks inside would be skipped unnoticed
    // if no dialog opened.
    bool gesehen = false;
    aufDialog = [&](TLEEinstellungenForm& d) {
        gesehen = true;
        EXPECT_EQ(U(d.AktiveSeite()), "TabDeaktivieren");
        EXPECT_NE(d.FormDeaktivieren, nullptr);
        // The page exists and has been filled, not merely selected.
        EXPECT_TRUE(d.FormDeaktivieren->Dateninit);
        if (KV7Fkt(eKV7FktRechts)) EXPECT_FALSE(d.panelmenue->Visible());  // a single page
        return Integer(mrCancel);
    };
    // Cancel makes Execute return false, yet the last page is still recorded in lasttab.
    EXPECT_FALSE(c.Execute());
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(U(c.lasttab), "TabDeaktivieren");
}

TEST_F(Dialog, TheEntryFunctionsKeepTheControllerAndOpenAtThePageAsked) {
    std::vector<TLEEinstellungenForm*> formen;
    aufDialog = [&](TLEEinstellungenForm& d) {
        formen.push_back(&d);
        EXPECT_EQ(U(d.AktiveSeite()), "TabFarben");
        return Integer(mrCancel);
    };
    // Passed as a variable, as the call can hand a page name back through it.
    String seite = u"TabFarben";
    EXPECT_FALSE(LogeingamFkt().ShowLEEinstellungen(nullptr, logbuch, seite));
    EXPECT_EQ(U(seite), "TabFarben");
    EXPECT_FALSE(LogeingamFkt().ShowLEEinstellungen(nullptr, logbuch, seite));
    ASSERT_EQ(formen.size(), 2u);
    EXPECT_EQ(formen[0], formen[1]);  // kept between uses in the current look
    // 1 is the value of mrOk, so this run stores.
    aufDialog = [&](TLEEinstellungenForm&) { return 1; };
    // Changed only in the loaded presets; the OK below has to carry it into the stored row.
    Vorgabe().UTCtOffset = 15;
    EXPECT_TRUE(LogeingamFkt().ShowLEEinstellungen(nullptr, logbuch, seite));
    EXPECT_EQ(Gespeichert().UTCtOffset, 15);
}

// The held controller fits one logbook, layout mode and settings generation; the idle-time build
// makes one only when none fitting is held.
TEST_F(Dialog, APreloadedControllerIsBuiltOnceAndRebuiltForAnotherModeOrSettings) {
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    // The preload takes no logbook as argument, so the test requires that its own is the active
    // project.
    ASSERT_EQ(Projecte().getAktProject(), logbuch);
    TLogeingamFkt& fkt = LogeingamFkt();
    logbuch->setaktlbmode(eLELayoutStd);
    // Drops a controller left over from an earlier test, so that the first build below really is
    // one.
    fkt.EntfernePreloads();
    // True means that a controller was built now, false that a fitting one was already held.
    EXPECT_TRUE(fkt.LadeVorLEEinstellungen());
    EXPECT_FALSE(fkt.LadeVorLEEinstellungen());
    aufDialog = [](TLEEinstellungenForm&) { return Integer(mrCancel); };
    String seite;
    logbuch->setaktlbmode(eLELayoutPapier);
    EXPECT_FALSE(fkt.ShowLEEinstellungen(nullptr, logbuch, seite));  // held: built for the paper mode
    // Back in the standard mode the controller held for the paper mode no longer fits, so the next
    // preload has to build again.
    logbuch->setaktlbmode(eLELayoutStd);
    EXPECT_TRUE(fkt.LadeVorLEEinstellungen());
    // Raises the settings generation, which makes the held controller outdated although logbook
    // and mode are unchanged.
    Setups().IncSetupID();
    EXPECT_TRUE(fkt.LadeVorLEEinstellungen());
    EXPECT_FALSE(fkt.LadeVorLEEinstellungen());
    fkt.EntfernePreloads();
    EXPECT_TRUE(fkt.LadeVorLEEinstellungen());
    // Leaves no held controller behind for the tests that follow.
    fkt.EntfernePreloads();
}

TEST_F(Dialog, XPressOffersOnlyTheFieldsAndThePresets) {
    logbuch->setaktlbmode(eLELayoutXPress);
    TLEEinstellungenCtrl c(nullptr, logbuch, eLEVZiel_tab, String());
    aufDialog = [&](TLEEinstellungenForm& d) {
        EXPECT_EQ(U(d.menue[3]->Caption()), "    " + U(Uebersetze(u"Felder")));
        // The order on screen differs from the index order: the fields entry, index 3, stands
        // above the presets entry, index 1.
        EXPECT_LT(d.menue[3]->Top(), d.menue[1]->Top());
        // A tag of 0 marks a menu entry that is not offered; in this mode only 1 and 3 carry one.
        for (Integer i = 0; i < 9; ++i) EXPECT_EQ(d.menue[i]->Tag() != 0, i == 1 || i == 3) << i;
        EXPECT_TRUE(d.panelXPressImportExport->Visible());
        const String vorher = d.AktiveSeite();
        // Calls the handler directly with an entry whose tag is 0; the active page has to stay.
        d.MenueClick(d.menue[4]);  // no reaction
        EXPECT_EQ(d.AktiveSeite(), vorher);
        d.MenueClick(d.menue[3]);
        EXPECT_EQ(U(d.AktiveSeite()), "TabDeaktivieren");
        EXPECT_TRUE(d.FormDeaktivieren->panelcontest->Visible());
        return Integer(mrCancel);
    };
    c.Execute();
}

TEST_F(Dialog, EscapeAsksAndYesStoresNoCancelsAndCancelStaysOpen) {
    Vorgabe().DatumAuto = 0;
    // Cancel leaves the dialog open, No closes it without storing, Yes closes and stores. Yes has
    // to come last, since it stores DatumAuto as 1 and the other cases expect 0.
    struct Fall {
        Integer antwort;
        bool offen, gespeichert;
    } const faelle[] = {{mrCancel, true, false}, {mrNo, false, false}, {mrYes, false, true}};
    for (const Fall& fall : faelle) {
        TLEEinstellungenCtrl c(nullptr, logbuch, eLEVZiel_tab, u"TabDatum");
        aufDialog = [&](TLEEinstellungenForm& d) {
            d.FormDatum->eVDatumAuto->SetChecked(true);
            antwort = fall.antwort;
            // 27 is the code of the Escape key; the handler takes it by reference and so needs a
            // variable.
            Word k = 27;
            d.FormKeyDown(&d, k, 0);
            // mrNone means that no result was set and the dialog would stay open.
            EXPECT_EQ(d.ModalResult() == mrNone, fall.offen);
            // In the Cancel case there is no result yet, so mrCancel is returned here to end the
            // modal run without storing.
            return d.ModalResult() == mrNone ? Integer(mrCancel) : Integer(d.ModalResult());
        };
        // Emptied for each case, so that exactly one question per Escape can be checked.
        fragen.clear();
        EXPECT_EQ(c.Execute(), fall.gespeichert);
        ASSERT_EQ(fragen.size(), 1u);
        EXPECT_EQ(fragen[0], U(Uebersetze(u"LogVorgaben speichern?")));
        EXPECT_EQ(Gespeichert().DatumAuto, fall.gespeichert ? 1 : 0) << fall.antwort;
    }
}

TEST_F(Dialog, CancelPutsThePresetsBackAndPagesNeverShownKeepTheirValues) {
    TLogVorgabe named = Vorgabe();
    named.L_.amMode = std::string_view("RTTY");
    SpeichereLogVorgabe(u"Contest", named);
    Vorgabe().UTCtOffset = 15;
    Vorgabe().vName = 1;
    Vorgabe().L_.amMode = std::string_view("CW");
    logbuch->setAndereLogVorgabe(u"alt");
    TLEEinstellungenCtrl c(nullptr, logbuch, eLEVZiel_tab, String());
    aufDialog = [&](TLEEinstellungenForm& d) {
        d.eListe->SetItemIndex(d.eListe->Items().IndexOf(u"Contest"));
        // Choosing a preset takes effect while the dialog is open: the logbook's loaded presets
        // change at once, not only at OK.
        d.btnEAuswahlClick();
        EXPECT_EQ(std::string(Vorgabe().L_.amMode.view()), "RTTY");
        EXPECT_EQ(U(d.eName->Text()), "Contest");
        return Integer(mrCancel);
    };
    // Cancel therefore has to restore both the presets, from "RTTY" back to "CW", and the name of
    // the chosen preset.
    EXPECT_FALSE(c.Execute());
    EXPECT_EQ(std::string(Vorgabe().L_.amMode.view()), "CW");
    EXPECT_EQ(U(logbuch->andereLogVorgabe()), "alt");

    // OK at once: only the general page was filled, the others keep what is stored.
    aufDialog = [&](TLEEinstellungenForm& d) {
        // A page is created only when it is first shown, so there are no controls here from which
        // a value could be read.
        EXPECT_EQ(d.FormDatum, nullptr);
        return 1;
    };
    // OK must not write empty values for such pages: the offset 15 and vName 1 survive.
    EXPECT_TRUE(c.Execute());
    EXPECT_EQ(Gespeichert().UTCtOffset, 15);
    EXPECT_EQ(Gespeichert().vName, 1);
    EXPECT_EQ(std::string(Gespeichert().L_.amMode.view()), "CW");
}

TEST_F(Dialog, AValueTypedOnAPageSurvivesSwitchingPagesThroughTheMenu) {
    Vorgabe().DatumAuto = 0;
    Zeige(eLELayoutStd, u"TabDatum");
    f->FormDatum->eVDatumAuto->SetChecked(true);
    // The menu entries used here lead to the presets page at index 1 and back to the date page at
    // index 2.
    f->MenueClick(f->menue[1]);
    EXPECT_EQ(U(f->AktiveSeite()), "TabVorgaben");
    f->MenueClick(f->menue[2]);
    EXPECT_EQ(U(f->AktiveSeite()), "TabDatum");
    EXPECT_TRUE(f->FormDatum->eVDatumAuto->Checked());
    // The value has to be in the collected record too, not just in the box on the page.
    EXPECT_TRUE(Gelesen().eVDatumAuto_b);
}

TEST_F(Dialog, SavingAPresetAddsANewNameOnlyOnce) {
    Zeige(eLELayoutStd, u"TabAllgemein");
    const Integer vorher = f->eListe->Count();
    f->eName->SetText(u"Urlaub");
    f->btnESpeichernClick();
    // The second save under the same name replaces the preset and must not add another row.
    f->btnESpeichernClick();
    EXPECT_EQ(f->eListe->Count(), vorher + 1);
    ASSERT_GE(f->eListe->ItemIndex(), 0);
    EXPECT_EQ(U(f->eListe->Items()[f->eListe->ItemIndex()]), "Urlaub");
    // The answer to the question asked by the delete button has to be set before the click.
    antwort = mrYes;
    f->btnELoeschenClick();
    EXPECT_EQ(f->eListe->Count(), vorher);
}

TEST_F(Dialog, TheXPressExchangeIsComposedAndSplitAgain) {
    Zeige(eLELayoutXPress, u"TabVorgaben");
    TLEEinstellungenFormVorgaben* v = f->FormVorgaben;
    ASSERT_NE(v, nullptr);
    // In XPress mode separate fields for the parts of the exchange stand in place of the single
    // report field.
    EXPECT_TRUE(v->erstscontest1->Visible());
    EXPECT_FALSE(v->eVRSTs->Visible());
    EXPECT_FALSE(v->eVRem->Enabled());
    // Each case gives the parts and the text composed from them. The serial number is filled to
    // three digits, an empty report becomes "59", and without a number the blank after it remains.
    // An empty first value keeps its slash, which is why "59 003//B07" can be split again
    // correctly.
    struct Fall {
        const char16_t *rst, *lfd, *w1, *w2;
        bool mitLfd;
        const char* text;
    } const faelle[] = {{u"599", u"12", u"DL1", u"", true, "599 012/DL1"},
                        {u"", u"", u"", u"", false, "59 "},
                        {u"", u"3", u"", u"B07", true, "59 003//B07"}};
    for (const Fall& fall : faelle) {
        v->clfdnrcontest->SetChecked(fall.mitLfd);
        v->erstscontest1->SetText(fall.rst);
        v->erstscontestlfdnr->SetText(fall.lfd);
        v->erstscontest3->SetText(fall.w1);
        v->erstscontest4->SetText(fall.w2);
        // Entered again in three digits, so 12 reads "012" and 3 reads "003".
        if (fall.mitLfd) v->erstscontestlfdnr->SetText(Strings().NullStr(StrToInt(fall.lfd), 3));
        TLEEinstellungenCtrlRec r = Gelesen();
        EXPECT_EQ(U(r.eVRSTs_s), fall.text);
        // Feeds the composed text back into the page, which has to split it into the same two
        // values.
        v->DatenInForm(r);
        EXPECT_EQ(v->erstscontest3->Text(), String(fall.w1)) << fall.text;
        EXPECT_EQ(v->erstscontest4->Text(), String(fall.w2)) << fall.text;
        EXPECT_EQ(v->erstscontestlfdnr->Visible(), fall.mitLfd);
    }
    // "lfd.Nummer" as first value ticks the serial-number box and shows "001".
    v->clfdnrcontest->SetChecked(false);
    v->erstscontest3->SetText(String());
    f->ZeigeSeite(u"TabDeaktivieren");
    TComboBox* erster = f->FormDeaktivieren->crst2;
    erster->SetItemIndex(erster->Items().IndexOf(Uebersetze(u"lfd.Nummer")));
    // Setting the index in code does not count as a user's choice, so the change handler is called
    // by hand.
    erster->OnChange(erster);
    EXPECT_TRUE(v->clfdnrcontest->Checked());
    EXPECT_TRUE(v->erstscontestlfdnr->Visible());
    EXPECT_EQ(U(v->erstscontestlfdnr->Text()), "001");
}

TEST_F(Dialog, TheDeactivationShortcutTicksAllButTheExchange) {
    Zeige(eLELayoutXPress, u"TabDeaktivieren");
    TLEEinstellungenFormDeaktivieren* d = f->FormDeaktivieren;
    // Makes DOK part of the exchange; its box is then one of those the shortcut has to leave
    // unticked.
    d->crst2->SetItemIndex(d->crst2->Items().IndexOf(Uebersetze(u"DOK")));
    d->ccontestdeaktivieren->SetChecked(true);
    EXPECT_FALSE(d->checkdokdeaktivieren->Checked());
    EXPECT_FALSE(d->checkrstrdeaktivieren->Checked());
    EXPECT_TRUE(d->checkrstsdeaktivieren->Checked());
    EXPECT_TRUE(d->checknamedeaktivieren->Checked());
    // With only the report exchanged, DOK is no longer needed and gets ticked as well.
    d->cNurRST->SetChecked(true);
    EXPECT_TRUE(d->checkdokdeaktivieren->Checked());
    // Taking the shortcut back clears all boxes on the panel, which the loop checks one by one.
    d->ccontestdeaktivieren->SetChecked(false);
    for (Integer i = 0; i < d->panelDeaktivieren->ControlCount(); ++i)
        if (auto* k = dynamic_cast<TCheckBox*>(d->panelDeaktivieren->Controls(i))) EXPECT_FALSE(k->Checked());
}

TEST_F(Dialog, PagesFollowTheirDependentBoxesAndTheFrequencyCheck) {
    Zeige(eLELayoutStd, u"TabVorgaben");
    TLEEinstellungenFormVorgaben* v = f->FormVorgaben;
    // 8,5 lies outside the amateur bands: leaving the field reports the error and replaces the
    // text by 0. The handler is called directly, as the focus does not move here.
    v->eVQRG1->SetText(u"8,5");
    v->eVQRG1->OnExit(v->eVQRG1);
    EXPECT_EQ(U(v->eVQRG1->Text()), "0");
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0], U(Uebersetze(u"Frequenz außerhalb Radioamateurband")));
    v->eVQRG1->OnExit(v->eVQRG1);  // 0 passes
    EXPECT_EQ(fehler.size(), 1u);
    // Station and own equipment exclude each other: a filled station locks the three equipment
    // fields, and a filled power field locks the station.
    v->eVStation->SetText(u"K1");
    EXPECT_FALSE(v->eVEigAnt->Enabled() || v->eVEigTRX->Enabled() || v->eVEigPwr->Enabled());
    v->eVStation->SetText(String());
    v->eVEigPwr->SetText(u"100");
    EXPECT_FALSE(v->eVStation->Enabled());
    EXPECT_TRUE(v->eVEigAnt->Enabled());

    // Both pages have to be shown once, because they do not exist before and are used through
    // their pointers below.
    f->ZeigeSeite(u"TabSWLSatDok");
    f->ZeigeSeite(u"TabDeaktivieren");
    // One box on this page changes the others: the report fields on the presets page and the end
    // time box on the deactivation page follow it.
    f->FormSWLSatDok->checkswl->SetChecked(true);
    EXPECT_FALSE(v->eVRSTs->Visible());
    EXPECT_FALSE(v->checkrstrbehalten->Visible());
    EXPECT_EQ(v->checkrstsbehalten->Caption(), Uebersetze(u"RSTr"));
    EXPECT_FALSE(f->FormDeaktivieren->checkEnddeaktivieren->Enabled());
    EXPECT_TRUE(Gelesen().checkswl_b);

    f->ZeigeSeite(u"TabDatum");
    TLEEinstellungenFormDatum* d = f->FormDatum;
    // Ticked and then unticked, so that a change takes place whatever the stored state was.
    d->eVZeitAuto->SetChecked(true);
    d->eVZeitAuto->SetChecked(false);
    EXPECT_FALSE(d->eVZeitSpeichern->Enabled() || d->eVZeitCall->Enabled());
    d->eVEndAuto->SetChecked(true);
    d->eVEndAuto->SetChecked(false);
    EXPECT_FALSE(d->eVEndEnd->Enabled() || d->eVUTCOffset->Enabled() || d->lVUTCOffset->Enabled());
    EXPECT_EQ(d->eVUTCOffset->MaxLength(), 2);
    // A fill restores the stored enabled states.
    TLEEinstellungenCtrlRec r = Gelesen();
    // The box in charge is off, yet the record says enabled: a fill has to take the state from the
    // record and not work it out again.
    r.eVZeitSpeichern_e = true;
    d->DatenInForm(r);
    EXPECT_TRUE(d->eVZeitSpeichern->Enabled());

    f->ZeigeSeite(u"TabFensterelemente");
    TLEEinstellungenFormFensterelemente* e = f->FormFensterelemente;
    e->checkbtnausblenden->SetChecked(true);
    e->checkbtnausblenden->SetChecked(false);
    EXPECT_FALSE(e->checkbtneinblenden->Enabled() || e->checkbtnanimiert->Enabled());
    r = Gelesen();
    // Empties all options first, so that only entry 9 can appear ticked.
    r.checklistoptionenleiste_b = {};
    r.checklistoptionenleiste_b[9] = true;
    e->DatenInForm(r);
    EXPECT_TRUE(e->checklistOptionenleiste->Checked(9));
    EXPECT_EQ(e->checklistOptionenleiste->Items()[9], Uebersetze(u"Layoutumschaltung"));
}

TEST_F(Dialog, ADropMovesTheEntryAndRenumbersTheList) {
    Zeige(eLELayoutStd, u"Tabtabreihenfolge");
    TLEEinstellungenFormTabreihenfolge* t = f->FormTabreihenfolge;
    TListBox* l = t->ListeFeldreihenfolge;
    l->Clear();
    for (const char16_t* z : {u"01  Call  (002)", u"02  Name  (012)", u"03  QTH  (013)", u"04  Loc  (006)"})
        l->Items().Add(z);
    // The selected row is the one being dragged: index 2, "QTH".
    l->SetItemIndex(2);
    const TRect erster = l->ItemRect(0);
    // The point lies just inside the first row, so QTH moves from index 2 to 0, the entries before
    // it move down one place and all numbers are given anew.
    t->ListeDragDrop(erster.Left + 2, erster.Top + 2);
    std::vector<std::string> zeilen;
    for (Integer i = 0; i < l->Count(); ++i) zeilen.push_back(U(l->Items()[i]));
    EXPECT_EQ(zeilen, (std::vector<std::string>{"01  QTH  (013)", "02  Call  (002)", "03  Name  (012)", "04  Loc  (006)"}));
    l->SetItemIndex(0);
    t->ListeDragDrop(2, l->Height() - 2);  // below the last entry: to the end
    ASSERT_EQ(l->Count(), 4);
    EXPECT_EQ(U(l->Items()[3]), "04  QTH  (013)");
    EXPECT_EQ(U(l->Items()[0]), "01  Call  (002)");
    // The standard button empties the list, and the collected record then holds a list with no
    // entries, not a missing one.
    t->btnstandardTabreihenfolge->Click();
    EXPECT_EQ(l->Count(), 0);
    const TLEEinstellungenCtrlRec r = Gelesen();
    ASSERT_TRUE(r.Feldreihenfolge_ts);
    EXPECT_EQ(r.Feldreihenfolge_ts->Count(), 0);
}

TEST_F(Dialog, EveryPageDrawsInBothModes) {
    // The tab-order page lists the fields of an entry window, so one is opened before the pages
    // are drawn.
    Oeffne();
    static const char16_t* const seiten[] = {u"TabAllgemein", u"TabVorgaben", u"TabDatum", u"TabDeaktivieren",
                                             u"TabFarben", u"TabSWLSatDok", u"TabWeitere2", u"Tabtabreihenfolge",
                                             u"TabFensterelemente"};
    for (enumLELayoutMode m : {eLELayoutStd, eLELayoutXPress}) {
        Zeige(m, u"TabAllgemein");
        if (m == eLELayoutStd) f->lAnzeigen->OnClick(f->lAnzeigen);
        for (const char16_t* s : seiten) {
            ASSERT_TRUE(f->ZeigeSeite(s));
            Warte(10);
            EXPECT_EQ(f->AktiveSeite(), String(s));
            // The mode goes into the file name, so the second round does not overwrite the
            // pictures of the first.
            SaveFormScreenshot(f.get(), String(u"le_einstellungen_") + s + (m == eLELayoutXPress ? u"_xpress" : u""));
        }
        // Releases the form before the next round, in which Zeige replaces the controller the form
        // points to.
        f.reset();
    }
}

}  // namespace
