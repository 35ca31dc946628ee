// The classic log search window on a real form offscreen, and saving and loading all inputs of
// both search windows through the real save/load dialog and the real settings database.
#include "test_lc_abfrage_fixture.h"

#include "core/settings/setup_services.h"
#include "log/check/lc_klassisch.h"
#include "log/check/lc_werte.h"
#include "log/list/speicher_lade_dialog.h"
#include "platform/vcl/extctrls.h"

namespace {

using namespace lctest;

// Runs tests against the real form. Dialogs that would wait for a user are answered here: notes
// land in hinweise, questions in fragen, and the save/load dialog is driven by speicher. A test
// therefore sets speicher, mostly through Speichere or Lade, before it clicks the button that
// opens the dialog.
class LCKlassisch : public LCFensterTest {
protected:
    void SetUp() override {
        LCFensterTest::SetUp();
        // The setup hooks are shared by the whole program, so the previous colour scheme function
        // is kept and put back in TearDown.
        schemaAlt_ = SetupHooks().Farbschema;
        SetupHooks().Farbschema = [] { return eFarbschemaBuntKV5; };
        TMessageDialogHooks h = MessageDialogHooks();
        h.Achtung = [this](const String&, const String& t) { hinweise.push_back(U8(t)); };
        // Records title and question as "title|question" and drops the text in between. The answer
        // follows ja at the moment of asking: 6 for yes, 7 for no, so a test can change its mind
        // between two key presses.
        h.JaNeinFrage = [this](const String& c, const String&, const String& f, bool, bool) {
            fragen.push_back(U8(c) + "|" + U8(f));
            return ja ? 6 : 7;
        };
        SetMessageDialogHooks(h);
        Leere();
        // Placed in front of the responder already installed. A save/load form is answered here,
        // with mrCancel while speicher is empty, and other requests go on to altR_. The lambda
        // reads altR_ through this when it is called, so it does not matter that altR_ gets its
        // value only after the lambda is built.
        altR_ = SetDialogResponder([this](const TDialogRequest& r) {
            if (r.Kind == dkForm)
                if (auto* f = dynamic_cast<TSpeicherLadeAusListeTemplateForm*>(r.Form)) {
                    TDialogAnswer a;
                    a.Result = speicher ? speicher(*f) : mrCancel;
                    return a;
                }
            return altR_(r);
        });
    }
    void TearDown() override {
        // The window goes first, while the responder and the hooks it may still call are in place.
        // The base class, set up first, is torn down last.
        k.reset();
        SetDialogResponder(altR_);
        Leere();
        SetupHooks().Farbschema = schemaAlt_;
        LCFensterTest::TearDown();
    }
    // No named setting stored.
    static void Leere() {
        // Deletes the first record until Erste finds none. A failed delete leaves the function
        // through the assertion; without it the loop would meet the same record for ever.
        TdbLCWerte t(eLCWerte14, eTreiberSQLite);
        while (t.Erste(1, eDBLimit1, String())) ASSERT_TRUE(t.Loesche());
    }
    TLogCheckForm_& Klassisch(Integer breite = 1300, Integer hoehe = 900) {
        // The new window is built before reset destroys the old one. A reference returned by an
        // earlier call is dangling after this line, so callers that open several windows fetch the
        // reference anew each time.
        k.reset(TLogCheckForm_::initDirekt(nullptr, false, logbuch));
        k->SetBounds(0, 0, breite, hoehe);
        k->Show();
        kv::test::CheckWarte(30);
        return *k;
    }
    // The save dialog stores under the name; the load dialog loads the name (empty: nothing chosen).
    void Speichere(const String& name) {
        // The name is captured by value because the lambda runs later, when the window opens its
        // dialog, and by then the caller's argument may be gone.
        speicher = [name](TSpeicherLadeAusListeTemplateForm& f) {
            f.eName->SetText(name);
            f.btnSpeichernkv4->Click();
            return mrNone;
        };
    }
    void Lade(const String& name) {
        speicher = [name](TSpeicherLadeAusListeTemplateForm& f) {
            // Looks the name up by its text. If the list does not hold it, the selection stays as
            // it was and the load button is clicked all the same.
            for (Integer i = 0; i < f.Liste->Items().Count(); ++i)
                if (f.Liste->Items()[i] == name) {
                    f.Liste->SetItemIndex(i);
                    // The handler is called directly after the index is set, so the form takes
                    // note of the choice as it would after a mouse click.
                    f.ListeClick();
                }
            f.btnLadenkv4->Click();
            return mrNone;
        };
    }
    // Fills row z, counted from 0, the way a choice by the user leaves it: the tags carry the
    // numbers and the texts what is shown. Field is a global field number, op counts from 1.
    void Zeile(TLogCheckFormBasis& f, Integer z, Integer feld, Integer op, const String& wert) {
        f.eF[z]->SetTag(Pos(feld));
        f.eF[z]->SetText(Trim(logbuch->GlobCNr2Feldname(feld, false, 1, false, false)));
        f.eO[z]->SetTag(op);
        // The operator number counts from 1 and the list from 0, so operator 9 shows Items()[8].
        f.eO[z]->SetText(f.tLCO->Items()[op - 1]);
        f.eLCW[z]->SetText(wert);
    }
    // One row as a test sees it: the operator's tag and the value text. After a load a row without
    // an operator has the tag -1.
    struct TZeile {
        Integer tag;
        std::string wert;
    };
    static std::vector<TZeile> Zeilen(const TLogCheckFormBasis& f) {
        std::vector<TZeile> r;
        for (Integer z = 0; z < 14; ++z)
            r.push_back({static_cast<Integer>(f.eO[z]->Tag()), U8(f.eLCW[z]->Text())});
        return r;
    }
    std::unique_ptr<TLogCheckForm_> k;
    // What the next save/load dialog does; its return value becomes the dialog's modal result. It
    // stays set until replaced, so a test that saves and then loads must exchange it in between.
    std::function<TModalResult(TSpeicherLadeAusListeTemplateForm&)> speicher;

private:
    decltype(TSetupHooks::Farbschema) schemaAlt_;
    TDialogResponder altR_;
};

TEST_F(LCKlassisch, TheRowsComeBackInTheirRowsWithLongValuesCut) {
    TLogCheckForm_Abfrage& f = Fenster();
    f.pcLC->SetActivePage(f.psFrei);
    // Ten characters more than a stored value can hold, so the save has to cut it to 50 and name
    // the row in a note. The note counts rows from 1, hence " 5" for index 4.
    const String lang(60, u'A');
    Zeile(f, 0, 2, 9, u"DL");     // row 1: Call begins with DL
    Zeile(f, 4, 19, 7, lang);     // row 5: Name contains a 60-character text
    Zeile(f, 8, 20, 5, u"");      // row 9: QTH empty, needs no value
    Zeile(f, 10, 19, 1, u"");     // "gleich" without a value is no complete row
    Speichere(u"Drei Zeilen");
    f.btnspeichernalleClick();
    ASSERT_TRUE(LCEinstellungenSpeichernFkt().GibtEs(u"Drei Zeilen"));
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find(U8(Uebersetze(u"Werte von mehr als 50 Zeichen wurden gekürzt gespeichert, Zeile:")) + " 5"),
              std::string::npos);

    // Empties the rows and shows the other page, so that whatever is found afterwards, the active
    // page included, can only come from the load.
    f.btnLogcheckresetKlassischClick();
    f.pcLC->SetActivePage(f.psklassisch);
    Lade(u"Drei Zeilen");
    f.btnLadenalleClick();
    EXPECT_EQ(f.pcLC->ActivePage(), f.psFrei);
    const std::vector<TZeile> z = Zeilen(f);
    for (Integer i = 0; i < 14; ++i) {
        // The rows keep their places and do not close up: index 4 comes back at 4, not at 1. Index
        // 10, which had an operator but no value, comes back as -1 like a row never filled.
        const Integer erwartet = i == 0 ? 9 : i == 4 ? 7 : i == 8 ? 5 : -1;
        EXPECT_EQ(z[i].tag, erwartet) << "row " << i + 1;
    }
    EXPECT_EQ(z[0].wert, "DL");
    EXPECT_EQ(z[4].wert, std::string(50, 'A'));
    EXPECT_EQ(z[8].wert, "");
    EXPECT_EQ(U8(f.eF[4]->Text()), U8(Trim(logbuch->GlobCNr2Feldname(19, false, 1, false, false))));
    EXPECT_EQ(f.eF[4]->Tag(), Pos(19));
    EXPECT_EQ(U8(f.eO[0]->Text()), U8(f.tLCO->Items()[8]));
    EXPECT_FALSE(f.tLCFsortiert->Visible());
}

TEST_F(LCKlassisch, ALoadThatBringsNothingLeavesEveryInput) {
    TLogCheckForm_Abfrage& f = Fenster();
    f.pcLC->SetActivePage(f.psklassisch);
    f.eCall->SetText(u"DL1");
    // Stores DL1 on the psklassisch page. The test then types DK5 and turns to psFrei, so a load
    // that wrongly took effect would show both in the call field and in the active page.
    Speichere(u"Nur Call");
    f.btnspeichernalleClick();
    // Typed since the save: stays whether the dialog is cancelled or ends without a choice.
    f.eCall->SetText(u"DK5");
    f.pcLC->SetActivePage(f.psFrei);
    Zeile(f, 2, 2, 9, u"OE");
    for (bool abbrechen : {true, false}) {
        speicher = [abbrechen](TSpeicherLadeAusListeTemplateForm& g) {
            if (abbrechen) return mrCancel;
            // OK with nothing chosen: the dialog answers true and loads nothing.
            g.Liste->SetItemIndex(-1);
            g.eName->SetText(String());
            return mrOk;
        };
        f.btnLadenalleClick();
        EXPECT_EQ(U8(f.eCall->Text()), "DK5") << abbrechen;
        EXPECT_EQ(U8(f.eLCW[2]->Text()), "OE") << abbrechen;
        EXPECT_EQ(f.eO[2]->Tag(), 9) << abbrechen;
        EXPECT_EQ(f.pcLC->ActivePage(), f.psFrei) << abbrechen;
    }
}

// Both windows share one store: the setting is saved in a TLogCheckForm_ and loaded in a
// TLogCheckForm_Abfrage, which must turn from psFrei to psklassisch by itself.
TEST_F(LCKlassisch, ASearchFieldsSettingOpensThatPageInTheOtherWindow) {
    {
        TLogCheckForm_& c = Klassisch();
        // Nothing stored yet: the classic window cannot load.
        EXPECT_FALSE(c.btnLadenalle->Enabled());
        c.pcLC->SetActivePage(c.psklassisch);
        c.eDXCC->SetText(u"dl1abc");
        c.eName->SetText(u"Hans");
        Speichere(u"Suchfelder");
        c.btnspeichernalleClick();
        // The first save enables loading at once, without reopening the window.
        EXPECT_TRUE(c.btnLadenalle->Enabled());
    }
    // Copied before k.reset(), because the record belongs to the window. The expected text is
    // taken from there since saving changes what was typed.
    const std::string dxcc = U8(AnsiToString(AnsiString(k->RecLCListe.DXCC.view())));
    k.reset();
    // A freshly built window finds the stored setting on its own, with no save in its lifetime.
    EXPECT_TRUE(Klassisch().btnLadenalle->Enabled());
    k.reset();
    TLogCheckForm_Abfrage& f = Fenster();
    f.pcLC->SetActivePage(f.psFrei);
    Lade(u"Suchfelder");
    f.btnLadenalleClick();
    EXPECT_EQ(f.pcLC->ActivePage(), f.psklassisch);
    EXPECT_EQ(U8(f.eName->Text()), "Hans");
    EXPECT_EQ(U8(f.eDXCC->Text()), dxcc);
    EXPECT_NE(dxcc, "DL1ABC");  // normalised when saved
}

TEST_F(LCKlassisch, TheShownPageSetsTheHelpTextAndItsExamples) {
    TLogCheckForm_& c = Klassisch();
    struct Fall {
        TTabSheet* seite;
        const char16_t* anfang;
        bool frei;
    };
    for (const Fall& x : {Fall{c.psFrei, u"Wählen Sie zuerst", true}, Fall{c.psklassisch, u"Tragen Sie in", false}}) {
        c.pcLC->SetActivePage(x.seite);
        // As the VCL raises no change event when the page is set in code, the handler is called by
        // hand; the help text and examples depend on it.
        c.pcLCChange();
        // find gives 0 when the caption begins with this text, which is wanted on psFrei, and npos
        // when the text does not occur at all, which is wanted on psklassisch.
        EXPECT_EQ(c.llogchecktext->Caption().find(Uebersetze(u"Mit dieser Funktion kann man alle QSO nach verschiedenen "
                                                             u"Suchkriterien auflisten. Wählen Sie zuerst das zu "
                                                             u"durchsuchende QSO-Feld aus. Nach Wahl des Operators muß "
                                                             u"der entsprechende zu suchende Wert eingegeben werden.")),
                  x.frei ? 0u : String::npos);
        EXPECT_TRUE(c.llogchecktext->Showing());
        // The two sets of example labels exclude each other: one shows on psFrei, the other on
        // psklassisch.
        for (TLabel* l : {c.lLogCheckBsp1, c.lLogCheckBsp2, c.lLogCheckBsp3}) EXPECT_EQ(l->Showing(), x.frei);
        for (TLabel* l : {c.lckbsp1, c.lckbsp2, c.lckbsp3}) EXPECT_EQ(l->Showing(), !x.frei);
        Bild(&c, x.frei ? u"lc_klassisch_erweitert" : u"lc_klassisch_klassisch");
    }
    EXPECT_EQ(c.psFrei->Caption(), Uebersetze(u"Erweitert"));
    EXPECT_EQ(c.psklassisch->Caption(), Uebersetze(u"Klassisch"));
}

// Escape is judged in a fixed order: an open calendar closes, then a running search is asked
// about, and only then leaving the window. Each step here removes the reason for the one before.
TEST_F(LCKlassisch, EscapeAsksWhatTheWindowIsDoing) {
    TLogCheckForm_& c = Klassisch();
    c.pcLC->SetActivePage(c.psklassisch);
    c.pcLCChange();
    // An open calendar only closes.
    c.dDatumvon->WechsleKalenderOderZeitpicker();
    kv::test::CheckWarte(20);
    ASSERT_TRUE(c.dDatumvon->KalenderOderZeitpickerSichtbar());
    kv::test::DrueckeTaste(c.eCall, VK_ESCAPE);
    EXPECT_FALSE(c.dDatumvon->KalenderOderZeitpickerSichtbar());
    EXPECT_TRUE(fragen.empty());
    // While a search runs its close button is off: the question is about the search.
    c.btnLogCheckEndeKv4->SetEnabled(false);
    // Cleared first, because the flag lives outside the window and could still be set from an
    // earlier search.
    Suchabbruchangefordert = false;
    kv::test::DrueckeTaste(c.eCall, VK_ESCAPE);
    EXPECT_TRUE(Suchabbruchangefordert);
    c.btnLogCheckEndeKv4->SetEnabled(true);
    // On the search page: leaving, answered no, keeps the window.
    ja = false;
    kv::test::DrueckeTaste(c.eCall, VK_ESCAPE);
    EXPECT_TRUE(c.Visible());
    ja = true;
    kv::test::DrueckeTaste(c.eCall, VK_ESCAPE);
    kv::test::CheckWarte(20);
    EXPECT_FALSE(c.Visible());
    // The questions in the order asked: the search, the refused leaving and the accepted one. The
    // calendar adds none.
    EXPECT_EQ(fragen, (std::vector<std::string>{U8(Uebersetze(u"Suche") + u"|" + Uebersetze(u"Suche abbrechen?")),
                                                U8(Uebersetze(u"Beenden") + u"|" + Uebersetze(u"LogCheck verlassen?")),
                                                U8(Uebersetze(u"Beenden") + u"|" + Uebersetze(u"LogCheck verlassen?"))}));
}

TEST_F(LCKlassisch, FromLabelPrintingCloseClosesTheWindow) {
    // Built by hand because Klassisch() passes false for the second argument, the one that sets
    // AufrufVonLabel. k still owns the window, so TearDown frees it.
    k.reset(TLogCheckForm_::initDirekt(nullptr, true, logbuch));
    k->SetBounds(0, 0, 1300, 900);
    k->Show();
    kv::test::CheckWarte(20);
    EXPECT_TRUE(k->AufrufVonLabel);
    k->btnEndekv4Abfrage->Click();
    kv::test::CheckWarte(20);
    EXPECT_FALSE(k->Visible());
}

TEST_F(LCKlassisch, HoveringLightsTheLabelAndEnteringAFieldResetsIt) {
    TLogCheckForm_& c = Klassisch();
    c.pcLC->SetActivePage(c.psklassisch);
    c.pcLCChange();
    // Finds the label that belongs to an edit field through FocusControl, among the controls of
    // the same parent. It gives nullptr if there is none, which is asserted before the labels are
    // used.
    auto label = [](TqkEdit* e) -> TLabel* {
        TWinControl* p = e->Parent();
        for (Integer i = 0; i < p->ControlCount(); ++i)
            if (auto* l = dynamic_cast<TLabel*>(p->Controls(i)); l && l->FocusControl() == e) return l;
        return nullptr;
    };
    TLabel* name = label(c.eName);
    TLabel* qth = label(c.eQTH);
    ASSERT_NE(name, nullptr);
    ASSERT_NE(qth, nullptr);
    kv::test::BewegeMaus(name, 3, 3);
    EXPECT_EQ(name->Font().Color(), clMaroon);
    // Pointing at the input box lights its label just as pointing at the label does, and the label
    // lit before goes back to black.
    kv::test::BewegeMaus(c.eQTH, 3, 3);
    EXPECT_EQ(name->Font().Color(), clBlack);
    EXPECT_EQ(qth->Font().Color(), clMaroon);
    // edoppelt has no separate label here: its own font takes the colour.
    kv::test::BewegeMaus(c.edoppelt, 3, 3);
    EXPECT_EQ(qth->Font().Color(), clBlack);
    EXPECT_EQ(c.edoppelt->Font().Color(), clMaroon);
    // Entering a field: the others back to black, the entered one's label red (checked before
    // the pointer, still over the box, lights it again).
    c.eName->SetFocus();
    EXPECT_EQ(c.ActiveControl(), c.eName);
    EXPECT_EQ(c.edoppelt->Font().Color(), clBlack);
    EXPECT_EQ(name->Font().Color(), clRed);
    // The active field's label is not lit by hovering.
    kv::test::BewegeMaus(name, 3, 3);
    EXPECT_EQ(name->Font().Color(), clRed);
}

// The layout by the window's size: the help font and example spacing by the height (bottom bar
// taken off), the section titles below H 600, the help column's width beside the inner panel.
TEST_F(LCKlassisch, TheSearchPageLaysItselfOutByTheWindowsSize) {
    // abstand 0 skips the checks on spacing and font, and spaltenbreite counts only where spalte
    // is true.
    struct Fall {
        Integer breite, hoehe;
        Integer abstand;  // between the free examples' tops
        bool titel, spalte;
        Integer spaltenbreite;
    };
    for (const Fall& x : {Fall{1000, 1100, 22, true, false, 0}, Fall{1000, 800, 18, false, false, 0},
                          Fall{1000, 560, 18, false, false, 0}, Fall{1300, 1100, 0, true, true, 220},
                          Fall{1800, 1100, 0, true, true, 300}}) {
        TLogCheckForm_& c = Klassisch(x.breite, x.hoehe);
        c.pcLC->SetActivePage(c.psFrei);
        c.pcLCChange();
        kv::test::CheckWarte(20);
        const std::string fall = std::to_string(x.breite) + "x" + std::to_string(x.hoehe);
        // Measured on the shown window, since the layout goes by the panel's height less the
        // bottom bar and not by the size asked for.
        const Integer H = c.pFormLogcheck->Height(), B = c.paneluntenAbfrage->Height();
        if (x.abstand) {
            EXPECT_EQ(c.lLogCheckBsp2->Top() - c.lLogCheckBsp1->Top(), x.abstand) << fall;
            EXPECT_EQ(c.lLogCheckBsp3->Top() - c.lLogCheckBsp2->Top(), x.abstand) << fall;
            EXPECT_EQ(c.lckbsp1->Top(), c.lLogCheckBsp1->Top()) << fall;
            // The factor changes above 750: a usable height of 751 gives 1.2, exactly 750 still
            // 1.1.
            EXPECT_EQ(c.llogchecktext->Font().Size(), c.RemFontX(H - B > 750 ? 1.2 : 1.1, nullptr)) << fall;
        }
        EXPECT_EQ(c.pTitelWerte->Visible(), x.titel) << fall;
        if (x.spalte) {
            EXPECT_EQ(c.llogchecktext->Width(), x.spaltenbreite) << fall;
            EXPECT_EQ(c.lLogCheckBsp1->Left(), c.llogchecktext->Left()) << fall;
            EXPECT_LT(c.llogchecktext->Left() + c.llogchecktext->Width(), c.panelLogCheckAbfrageInnen->Left()) << fall;
        }
        // The inner panel ends above the bottom bar.
        EXPECT_LE(c.panelLogCheckAbfrageInnen->Top() + c.panelLogCheckAbfrageInnen->Height(), c.paneluntenAbfrage->Top())
            << fall;
        if (x.breite == 1300) Bild(&c, u"lc_klassisch_spalte");
    }
}

// A zoom while the window is not active is only noted; applied (or forced) the window takes the
// program's font size and puts the rows of the free page one under the other again.
TEST_F(LCKlassisch, AZoomIsNotedWhileInactiveAndRestacksTheRowsWhenApplied) {
    TLogCheckForm_& c = Klassisch();
    c.pcLC->SetActivePage(c.psFrei);
    c.pcLCChange();
    kv::test::CheckWarte(20);
    // The scale belongs to the whole program, so it is kept here and put back at the end for the
    // tests that follow.
    const Integer skalAlt = Setups().getLayout()->PageSkal;
    Setups().getLayout()->PageSkal = 125;
    const Integer neu = Setups().GetFontSize();
    ASSERT_NE(c.Font().Size(), neu);
    // Rows 2, 6 and 14 are pushed out of place, so it shows whether the rows were stacked again or
    // left alone.
    for (Integer z : {1, 5, 13}) c.eF[z]->SetTop(3);
    c.aktiv = false;
    c.AnpassungNachZoom(false);
    EXPECT_TRUE(c.Form_anpassungnachzoomvorgemerkt);
    EXPECT_NE(c.Font().Size(), neu);
    EXPECT_EQ(c.eF[5]->Top(), 3);
    // The two ways to an applied zoom: an active window without force, and an inactive one with
    // it. In the second round the font already fits, so the moved rows are what proves the work
    // was done.
    for (bool aktiv : {true, false}) {
        SCOPED_TRACE(aktiv);
        for (Integer z : {1, 5, 13}) c.eF[z]->SetTop(3);
        c.aktiv = aktiv;
        c.AnpassungNachZoom(!aktiv);
        EXPECT_FALSE(c.Form_anpassungnachzoomvorgemerkt);
        EXPECT_EQ(c.Font().Size(), neu);
        for (Integer z = 1; z < 14; ++z) {
            // Each row starts where the one above ends plus a scaled gap of 2. With a top of 10, a
            // height of 24 and a gap of 3 on screen, the next row starts at 37.
            const Integer y = c.eF[z - 1]->Top() + c.eF[z - 1]->Height() + c.Wert2ScreenX(2, eFontFaktorHeight);
            EXPECT_EQ(c.eF[z]->Top(), y) << z;
            EXPECT_EQ(c.eO[z]->Top(), y) << z;
            EXPECT_EQ(c.eLCW[z]->Top(), y) << z;
        }
    }
    Setups().getLayout()->PageSkal = skalAlt;
}

TEST_F(LCKlassisch, F10SearchesAndTheHitsShowOnTheResultPage) {
    // Field 2 is the call. Two of the three begin with DL, so the search must count 2; the caption
    // is expected with a leading blank.
    Schreibe({{{2, "DL1AA"}}, {{2, "DL2BB"}}, {{2, "OE1CC"}}});
    TLogCheckForm_& c = Klassisch();
    c.pcLC->SetActivePage(c.psklassisch);
    c.pcLCChange();
    c.cSchnellsuche->SetChecked(false);
    c.eCall->SetFocus();
    kv::test::TippeText(c.eCall, u"DL");
    kv::test::DrueckeTaste(c.eCall, VK_F10);
    kv::test::CheckWarte(100);
    ASSERT_TRUE(c.isVisibleP(c.panelZuvuzev_));
    EXPECT_EQ(U8(c.lLogcheckEintraege_Wert->Caption()), " 2");
    EXPECT_FALSE(c.llogchecktext->Showing());
    EXPECT_TRUE(c.btnaktionalleKv4->Visible());
    Bild(&c, u"lc_klassisch_ergebnis");
    // Closing the result page leads back to the search page of the same window.
    c.btnZuvuzevEndeKv4->Click();
    EXPECT_TRUE(c.isVisibleP(c.panelLogCheckAbfrageInnen));
    EXPECT_FALSE(c.isVisibleP(c.panelZuvuzev_));
}

}  // namespace
