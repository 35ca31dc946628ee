// The message dialogs behind ToMessages: the answers of the yes/no question, the sizes of the
// windows, the notice's check box and its non-modal and not-on-top forms, the error, and the
// screen-reader forms.
#include "common/dialog_fixture.h"
#include "foundation/dictionary.h"

#include "foundation/message_boxes.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "ui/menus/dialoge_dienste.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/qk_layout_dienste.h"
#include "platform/vcl/window_effects.h"
#include "ui/widgets/qk_buttons.h"

namespace {

// Fixture that adds a text measure to DialogTest, so the tests can derive expected window sizes
// from the real font instead of from pixel counts that hold on one machine.
class Meldungen : public DialogTest {
protected:
    // Width of a text in the dialog's text font, measured by a fresh label as the form does.
    static Integer TextBreite(const String& s) {
        // The controller is declared before the form because the form takes a pointer to it; on
        // return the form is destroyed first.
        TJaNeinFrageWinCtrl c;
        TJaNeinFrageForm f(nullptr, &c);
        // Label2 is a plain TLabel in the normal form but a windowed control in the screen-reader
        // form, so this cast, whose result is used at once, holds for the normal form alone.
        auto* l = dynamic_cast<TLabel*>(f.Label2);
        l->SetCaption(s);
        // Width is read right after the caption is set and thus relies on the label sizing itself
        // to its text. The form is not shown, so no wrapping from a sizing pass comes into it.
        return l->Width();
    }
};

// Ten times a 46-character sentence with its trailing blank, 460 characters without a line break.
// Extra lines in the window can therefore come from word wrap alone.
String Lang() {
    String s;
    for (int i = 0; i < 10; ++i) s += u"Die Verbindung zum Server wurde unterbrochen. ";
    return s;
}

}  // namespace

TEST_F(Meldungen, TheQuestionAnswersYesOnlyForSixAndEscapeGivesTwo) {
    struct Fall {
        const char* wie;
        bool mitCancel;
        Integer ergebnis;
    };
    // The results are the Windows message box codes: 6 is yes, 7 is no and 2 is cancel. Escape
    // gives 2 even in the row without a Cancel button, so a caller must not take "not 7" for yes.
    const Fall faelle[] = {{"Ja", false, 6}, {"Nein", false, 7}, {"Escape", false, 2},
                           {"Escape", true, 2}, {"Abbrechen", true, 2}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::string(f.wie) + (f.mitCancel ? " mit Abbruch" : ""));
        String titel;
        // One responder serves both dialogs of a pass, the one from the controller and the one
        // from Messages() further down. It picks the button from the row, so both calls get the
        // same answer.
        Antworte<TJaNeinFrageForm>([&](TJaNeinFrageForm* form) {
            titel = form->Caption();
            EXPECT_EQ(form->FormStyle(), fsStayOnTop);
            EXPECT_EQ(form->qkBitBtn3->Visible(), f.mitCancel);
            const std::string wie = f.wie;
            if (wie == "Ja") form->qkBitBtn1->Click();
            else if (wie == "Nein") form->qkBitBtn2->Click();
            else if (wie == "Abbrechen") form->qkBitBtn3->Click();
            else kv::test::Taste(form, VK_ESCAPE);
        });
        TJaNeinFrageWinCtrl c;
        c.InitDirekt(u"Logbuch", u"Löschen?", Uebersetze(u"QSO löschen?"), true, f.mitCancel);
        // The controller hands back the raw code, so all three values can be told apart here.
        EXPECT_EQ(c.Execute(), f.ergebnis);
        // With Cancel, Messages() passes the code through. Without it the answer shrinks to a bool
        // that is true for 6 alone, so No (7) and Escape (2) both come back as false.
        if (f.mitCancel)
            EXPECT_EQ(Messages().qkJaNeinAbbruchFrage(u"Logbuch", u"Löschen?", Uebersetze(u"QSO löschen?"), true), f.ergebnis);
        else
            EXPECT_EQ(Messages().qkJaNeinFrage(u"Logbuch", u"Löschen?", Uebersetze(u"QSO löschen?"), true), f.ergebnis == 6);
        // The new layout puts three blanks before the title.
        EXPECT_EQ(titel, u"   Logbuch");
    }
}

TEST_F(Meldungen, NoAsDefaultHasTheFocusAndEnterAnswersNo) {
    bool gesehen = false;
    Antworte<TJaNeinFrageForm>([&](TJaNeinFrageForm* f) {
        gesehen = true;
        EXPECT_FALSE(f->qkBitBtn1->Default());
        EXPECT_TRUE(f->qkBitBtn2->Default());
        EXPECT_EQ(f->ActiveControl(), f->qkBitBtn2);
        // Enter goes to the No button, which has the focus. An answer of 7 shows that the default
        // given to InitDirekt decides, and not the order of the buttons.
        kv::test::Taste(f->qkBitBtn2, VK_RETURN);
    });
    TJaNeinFrageWinCtrl c;
    c.InitDirekt(u"", u"", u"Wirklich?", false, false);
    EXPECT_EQ(c.Execute(), 7);
    // The expectations inside the responder count for nothing if the form never appears; this flag
    // proves that they ran.
    EXPECT_TRUE(gesehen);
}

TEST_F(Meldungen, WindowWidthsFollowTheTextWithTheirMinimaAndLongTextsWrap) {
    const String kurz = u"Kurz.";
    const String mittel = u"Die Verbindung zum Cluster wurde unterbrochen.";
    // Normal question as it shows: the second sizing pass at show decides.
    struct Fall {
        String text;
        bool mitCancel;
        Integer breite;  // client width expected; 0: text left + width + 20; below 0: text left − breite + 20
    };
    // 320 and 420 are the minimum client widths without and with Cancel, reached by the short
    // text. The medium text sets the width itself. For the long one, -580 means text left + 580 +
    // 20, the text being capped at 580 pixels.
    const Fall faelle[] = {{kurz, false, 320}, {kurz, true, 420}, {mittel, false, 0}, {Lang(), false, -580}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(U8s(fall.text.substr(0, 20)) + (fall.mitCancel ? " +cancel" : ""));
        // The start values of -1 are impossible sizes, so a form that never came up cannot pass by
        // chance.
        Integer breite = -1, textbreite = -1, texthoehe = -1, panelhoehe = -1, texttop = -1, textlinks = -1;
        bool umbruch = false;
        // The sizes are copied out while the window is up, because the form need not outlast
        // Execute; whether it is kept depends on the preload switch.
        Antworte<TJaNeinFrageForm>([&](TJaNeinFrageForm* f) {
            breite = f->ClientWidth();
            auto* l = dynamic_cast<TLabel*>(f->Label2);
            textbreite = l->Width();
            texthoehe = l->Height();
            texttop = l->Top();
            textlinks = l->Left();  // as the window layout placed it
            umbruch = l->WordWrap();
            panelhoehe = f->Panel1->Height();
            SaveFormScreenshot(f, fall.text == Lang() ? u"menus_janein_lang" : u"menus_janein");
            f->qkBitBtn1->Click();
        });
        TJaNeinFrageWinCtrl c;
        c.InitDirekt(u"Frage", u"Überschrift", fall.text, true, fall.mitCancel);
        EXPECT_EQ(c.Execute(), 6);
        // A positive entry is a fixed minimum, a negative one the wrapped case, and 0 compares
        // with the unwrapped width of the same text measured on a separate form.
        if (fall.breite > 0) EXPECT_EQ(breite, fall.breite);
        else if (fall.breite < 0) EXPECT_EQ(breite, textlinks - fall.breite + 20);
        else EXPECT_EQ(breite, textlinks + TextBreite(fall.text) + 20);
        if (fall.text == Lang()) {
            EXPECT_TRUE(umbruch);
            EXPECT_EQ(textbreite, 580);
            // The height is an estimate from the unwrapped width: 15 pixels a line, and 40 to
            // spare. A text 1300 pixels wide gives 1300 / 580 = 2 by integer division, plus 1
            // makes 3 lines, so 45 + 40 = 85.
            EXPECT_EQ(texthoehe, 15 * (TextBreite(fall.text) / 580 + 1) + 40);
        }
        // The text stands above the button bar.
        EXPECT_GE(panelhoehe, texttop + texthoehe + 66);
    }
    // Notice: a long header widens the window; carriage returns add lines.
    THinweisWinCtrl hc;
    // This form is filled directly and not shown, so what is tested is the sizing done by
    // DatenInForm without any later pass at show.
    THinweisForm h(nullptr, &hc);
    THinweisWinRec r;
    r.ueberschrift_text = u"Eine ungewöhnlich lange Überschrift";
    r.hinweis_text = kurz;
    h.DatenInForm(r);
    EXPECT_EQ(h.ClientWidth(), h.Label1->Left() + h.Label1->Width() + 20);
    // Without this check the equality above could also hold for a header that fits the minimum
    // width, and nothing would show that the header widened the window.
    EXPECT_GT(h.ClientWidth(), 320);
    THinweisForm zeilen(nullptr, &hc);
    // The record is used again, so the long header has to go before the text lines are measured.
    r.ueberschrift_text.clear();
    r.hinweis_text = Lang() + u"\r\nzwei\r\ndrei";
    zeilen.DatenInForm(r);
    // The two line breaks add 15 pixels apiece to the wrap estimate. For a measured width of 2000
    // that is 2000 / 580 = 3, plus 1 makes 4 lines: 60 + 30 + 40 = 130.
    EXPECT_EQ(zeilen.Label2->Height(), 15 * (TextBreite(r.hinweis_text) / 580 + 1) + 2 * 15 + 40);
}

TEST_F(Meldungen, AnEmptyHeaderInTheNewLayoutMovesTheTextUpAndCentresItOnThePicture) {
    // Both start at the same value, so the "greater than" at the end also fails if the responder
    // never ran.
    Integer texttop = -1, kopftop = -1;
    bool kopfSchrift = false;
    Antworte<TJaNeinFrageForm>([&](TJaNeinFrageForm* f) {
        EXPECT_EQ(f->Caption(), u"");
        EXPECT_EQ(f->Label1->Caption(), u"");
        auto* l = dynamic_cast<TLabel*>(f->Label2);
        texttop = l->Top();
        kopftop = f->Label1->Top();
        // The header's size and style (the window layout gave the header its semi-bold face).
        kopfSchrift = l->Font().Size() == f->Label1->Font().Size() && l->Font().Style() == f->Label1->Font().Style();
        // The new layout shows its picture in VirtualImage1 and hides Image1; exactly one of the
        // two may be visible.
        EXPECT_TRUE(f->VirtualImage1->Visible());
        EXPECT_FALSE(f->Image1->Visible());
        SaveFormScreenshot(f, u"menus_janein_ohne_kopf");
        f->qkBitBtn2->Click();
    });
    EXPECT_FALSE(Messages().qkJaNeinFrage(u"", u"", u"Speichern?", true));
    EXPECT_TRUE(kopfSchrift);
    EXPECT_GT(texttop, kopftop);  // centred on the 64 high picture
}

TEST_F(Meldungen, TheNoticeReturnsItsCheckBoxAndContinueReplacesClose) {
    // Both states are run because the return value must follow the box; a fixed result would pass
    // one of them.
    for (bool ankreuzen : {false, true}) {
        Antworte<THinweisForm>([&](THinweisForm* f) {
            EXPECT_TRUE(f->ccheck->Visible());
            EXPECT_EQ(f->ccheck->Caption(), Uebersetze(u"Meldung nicht mehr anzeigen"));
            f->ccheck->SetChecked(ankreuzen);
            SaveFormScreenshot(f, u"menus_hinweis");
            f->qkBitBtn1->Click();
        });
        // The return value is the state of the check box, not the way the notice was closed. The
        // last argument makes the box visible.
        EXPECT_EQ(Messages().qkHinweis(u"Import", u"Fertig", u"Alle QSOs wurden übernommen.", true), ankreuzen);
    }
    // Starts as the kind that must not be found, so an untouched value fails the final check.
    TqkBitBtnKind art = bkClose;
    String knopf;
    Antworte<THinweisForm>([&](THinweisForm* f) {
        art = f->qkBitBtn1->qkKind();
        knopf = f->qkBitBtn1->Caption();
        EXPECT_FALSE(f->ccheck->Visible());
        // Escape closes this form, unlike the not-on-top one. With the box hidden the result is
        // false.
        kv::test::Taste(f, VK_ESCAPE);
    });
    EXPECT_FALSE(Messages().qkWeiter(u"", u"", u"Weiter geht's.", false));
    // The continue kind, or, once the layout engine turned it into its icon form, its caption.
    EXPECT_TRUE(art == bkWeiter || (art == bkCustom && !knopf.empty())) << int(art);
}

TEST_F(Meldungen, ANonModalNoticeComesBackWithItsFirstTextAndTheNotOnTopOneIgnoresEscape) {
    THinweisWinCtrl c;
    c.InitDirekt(u"QSO-Check", u"", u"Erster Text", false, false);
    // With the first argument false, Execute returns true at once and leaves the window open, so
    // the test goes on beside it.
    EXPECT_TRUE(c.Execute(false, false));
    ASSERT_NE(c.FormNonModal, nullptr);
    EXPECT_TRUE(c.FormNonModal->Visible());
    c.FormNonModal->Close();
    EXPECT_FALSE(c.FormNonModal->Visible());  // closing hides it
    // The new text reaches the controller but not the hidden window: the second Execute shows the
    // same form again without refilling it, which is why the label is expected to read the first
    // text.
    c.InitMitDaten(u"QSO-Check", u"", u"Zweiter Text", false, false);
    EXPECT_TRUE(c.Execute(false, false));
    EXPECT_TRUE(c.FormNonModal->Visible());
    EXPECT_EQ(c.FormNonModal->Label2->Caption(), u"Erster Text");

    THinweisWinCtrl n;
    n.InitDirekt(u"", u"", u"Nicht oben", false, false);
    Antworte<THinweisFormNichtOnTop>([&](THinweisFormNichtOnTop* f) {
        EXPECT_NE(f->FormStyle(), fsStayOnTop);
        kv::test::Taste(f, VK_ESCAPE);
        // Escape must leave the modal result at mrNone, so the run goes on until the button click
        // ends it.
        EXPECT_EQ(f->ModalResult(), mrNone);
        f->qkBitBtn1->Click();
    });
    EXPECT_FALSE(n.Execute(true, true));
}

TEST_F(Meldungen, TheErrorAnswersTrueAndScreenReadersGetFocusableTextsInFreshForms) {
    bool gesehen = false;
    Antworte<TFehlerForm>([&](TFehlerForm* f) {
        gesehen = true;
        EXPECT_EQ(f->Label2->Caption(), u"Datei fehlt.");
        EXPECT_EQ(f->qkBitBtn1->Caption(), Uebersetze(u"&Abbrechen"));
        SaveFormScreenshot(f, u"menus_fehler");
        kv::test::Taste(f, VK_ESCAPE);
    });
    TFehlerWinCtrl e;
    e.Init(u"Datei fehlt.");
    // Escape ended the error window, yet the answer is true: the result does not tell how the
    // message was dismissed.
    EXPECT_TRUE(e.Execute());
    EXPECT_TRUE(gesehen);

    // An "&" in the text (an address to open by hand) shows as written, not as a shortcut mark:
    // the text is wider than the same text without its "&".
    Integer gezeigt = 0, ohne = 0;
    Antworte<TFehlerForm>([&](TFehlerForm* f) {
        // Both widths come from the same label in the same window, so font and layout cannot
        // differ. Taken as shortcut marks, the two "&" would vanish from the drawn text and the
        // widths would be equal.
        gezeigt = f->Label2->Width();
        f->Label2->SetCaption(u"https://example.invalid/a?b=1c=2d=3");
        ohne = f->Label2->Width();
        kv::test::Taste(f, VK_ESCAPE);
    });
    e.Init(u"https://example.invalid/a?b=1&c=2&d=3");
    EXPECT_TRUE(e.Execute());
    EXPECT_GT(gezeigt, ohne);

    // From here on the controller builds the screen-reader form, so the checks of the normal error
    // form have to come before this line.
    oSetups->getLayout()->Blinde = true;
    std::vector<TCustomForm*> formen;
    SetDialogResponder([&](const TDialogRequest& q) -> TDialogAnswer {
        TDialogAnswer a;
        if (auto* f = dynamic_cast<TJaNeinFrageFormBlinde*>(q.Form)) {
            formen.push_back(f);
            auto* kopf = dynamic_cast<TWinControl*>(f->Label1);
            auto* text = dynamic_cast<TWinControl*>(f->Label2);
            // The answer is set before the casts are checked, so the early return still closes the
            // question and the test cannot hang in it.
            a.Result = mrNo;
            if (!kopf || !text) {
                ADD_FAILURE() << "no static texts";
                return a;
            }
            EXPECT_TRUE(kopf->TabStop());
            EXPECT_TRUE(text->TabStop());
            // The header has to come before the text in tab order, since that is the order in
            // which a user tabbing through the form meets them.
            EXPECT_LT(kopf->TabOrder(), text->TabOrder());
            EXPECT_EQ(f->ClientWidth(), 420);  // with Cancel
            SaveFormScreenshot(f, u"menus_janein_blinde");
            a.Result = mrNo;
        }
        return a;
    });
    TJaNeinFrageWinCtrl c;
    c.InitDirekt(u"", u"Frage", u"Noch einmal?", true, true);
    EXPECT_EQ(c.Execute(), 7);
    EXPECT_EQ(c.Form, nullptr);  // the screen-reader form is not kept
    EXPECT_EQ(c.Execute(), 7);
    // Entries are counted rather than addresses compared, because the second form may be given the
    // memory of the freed first one.
    EXPECT_EQ(formen.size(), 2u);
}

TEST_F(Meldungen, ThePreloadSwitchKeepsTheNormalFormForTheNextQuestion) {
    for (enumFarbschema s : {eFarbschemaBuntKV7, eFarbschemaBuntKV5}) {
        // The scheme is set in the fixture's own variable as well as in the setup, so both agree
        // during the pass.
        schema = s;
        oSetups->getLayout()->FarbschemaIntern = s;
        Antworte<TJaNeinFrageForm>([](TJaNeinFrageForm* f) { f->qkBitBtn1->Click(); });
        TJaNeinFrageWinCtrl c;
        c.InitDirekt(u"", u"", u"Eins?", true, false);
        EXPECT_EQ(c.Execute(), 6);
        // The expectation asks the switch itself instead of naming a scheme, so the test stays
        // right whichever schemes have preloading on.
        EXPECT_EQ(c.Form != nullptr, oSetups->KV7Fkt(eKV7FktPreload));
        TMeldungFormBasis* erste = c.Form;
        c.InitMitDaten(u"", u"", u"Zwei?", true, false);
        EXPECT_EQ(c.Execute(), 6);
        // The pointers can be compared because a kept form is still alive. Without preloading,
        // erste is null and there is nothing to compare.
        if (erste) EXPECT_EQ(c.Form, erste);
    }
}

TEST_F(Meldungen, TheStartGivesTheDialogsTheLayoutEnginesWindowLooks) {
    // Both hooks are called below, so the test stops here if one was not installed at start.
    ASSERT_TRUE(DialogeDienste().FormKv4);
    ASSERT_TRUE(QkLayoutDienste().FormLayout);
    TqkForm f(nullptr);
    auto* l = new TLabel(&f);
    l->SetParent(&f);
    l->Font().SetName(u"Arial");
    DialogeDienste().FormKv4(&f, true, false);
    EXPECT_EQ(f.Font().Name(), oSetups->GetFontName());
    auto* unten = new TPanel(&f);
    unten->SetParent(&f);
    // Before FormLayout the panel has no alignment, just a parent and this name. Afterwards it is
    // docked at the bottom and registered as the form's bottom element.
    unten->SetName(u"panelbuttonskv4");
    QkLayoutDienste().FormLayout(&f, true, true);
    EXPECT_EQ(unten->Align(), alBottom);
    EXPECT_EQ(f.Form_BottomElement, unten);
}

TEST_F(Meldungen, TheFocusedYesButtonKeepsPictureAndBoldCaptionInsideItsFocusFrame) {
    // The platform's screen font is taller than the one the button row was drawn for.
    // Yes as the default (bold caption) and No as the default, the focus moved to Yes.
    for (bool jaVorgabe : {true, false}) {
        SCOPED_TRACE(jaVorgabe ? "Ja ist Vorgabe" : "Nein ist Vorgabe");
        Antworte<TJaNeinFrageForm>([&](TJaNeinFrageForm* f) {
            TqkBitBtn* ja = f->qkBitBtn1;
            TqkBitBtn* nein = f->qkBitBtn2;
            ja->SetFocus();
            // Lets the focus change and the repaint it causes be handled before the button is
            // captured.
            PumpeDialoge();
            SaveFormScreenshot(f, jaVorgabe ? u"menus_janein_fokus_ja" : u"menus_janein_fokus_ja_nein_vorgabe");
            TBitmap bild(ja->Width(), ja->Height());
            // The capture has to succeed before the text rectangle is read; the pixels themselves
            // are not compared.
            ASSERT_TRUE(GrabControl(ja, Rect(0, 0, ja->Width(), ja->Height()), bild));
            // The caption stands clear of the dotted frame at 4 pixels from the edge.
            const TRect t = ja->qkTextRect;
            EXPECT_FALSE(t.IsEmpty());
            EXPECT_GE(t.Top, 5);
            // The same 5 pixels as at the top, 4 to the frame and 1 beyond it: on a button 30 high
            // the text must end at 25 or above.
            EXPECT_LE(t.Bottom, ja->Height() - 5);
            // The row stays one row: both buttons as high, both inside the button bar.
            EXPECT_EQ(nein->Height(), ja->Height());
            EXPECT_EQ(nein->Top(), ja->Top());
            EXPECT_LE(ja->Top() + ja->Height(), f->Panel2->ClientHeight());
            EXPECT_GE(ja->Top(), f->Bevel1->Top() + f->Bevel1->Height());
            // The window shows the whole bar.
            EXPECT_LE(f->Panel2->Top() + f->Panel2->Height(), f->Panel1->ClientHeight());
            f->qkBitBtn2->Click();
        });
        TJaNeinFrageWinCtrl c;
        c.InitDirekt(u"", u"", u"Wirklich?", jaVorgabe, false);
        // The click on No decides, although the focus is on Yes and Yes is the default in the
        // first pass.
        EXPECT_EQ(c.Execute(), 7);
    }
}
