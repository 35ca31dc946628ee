/*
 * Checks the message boxes with no user present: the fixture's responder hands each dialog request
 * to a lambda that the test sets, which inspects it and returns the answer. Where the test
 * registers controllers in the message hooks, those are asked instead of the responder. The error
 * window is examined from inside the answer, while its form is still open, and the targets it
 * opens are collected in geoeffnet. The last test checks on its own how such a target is formed.
 */
#include "foundation/dictionary.h"
#include "foundation/error_info_form.h"
#include "foundation/message_boxes.h"
#include "platform/vcl/dialogs.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class Meldungen : public ::testing::Test {
protected:
    void SetUp() override {
        Application->Initialize();
        // The lambda is looked up at each request, so a test may assign it after this. It must do
        // so before the first box, because calling an empty std::function throws.
        alt = SetDialogResponder([this](const TDialogRequest& r) { return antwort(r); });
        // Only the internet hook is filled in. The question and note controllers stay empty, so
        // these boxes go to the responder.
        TMessageDialogHooks h;
        h.Go2Internet = [this](const String& z) { geoeffnet.push_back(z); };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        SetDialogResponder(alt);
        SetMessageDialogHooks({});
    }
    std::function<TDialogAnswer(const TDialogRequest&)> antwort;
    TDialogResponder alt;
    std::vector<String> geoeffnet;
};

// Answers by result code alone; the other fields keep their defaults.
TDialogAnswer Ergebnis(TModalResult r) {
    TDialogAnswer a;
    a.Result = r;
    return a;
}

TEST_F(Meldungen, QuestionsAnswerAsTheUserChose) {
    ToMessages& m = Messages();
    TDialogRequest frage;
    TModalResult wahl = mrYes;
    // Both variables are captured by reference: frage holds the latest request, and a change to
    // wahl takes effect at the next box.
    antwort = [&](const TDialogRequest& r) {
        frage = r;
        return Ergebnis(wahl);
    };
    EXPECT_TRUE(m.qkJaNeinFrage(u"Titel", u"Überschrift", u"Weiter?", true));
    EXPECT_EQ(frage.Kind, dkMessage);
    EXPECT_EQ(frage.Buttons, mbYes | mbNo);
    EXPECT_NE(frage.Text.find(u"Weiter?"), String::npos);
    // A question with just Yes and No has no third outcome, so closing the box counts as No.
    wahl = mrCancel;  // closed without choosing
    EXPECT_FALSE(m.qkJaNeinFrage(u"Titel", u"", u"Weiter?", true));
    // The three-way question returns 6 for Yes and 7 for No, and passes a cancel through as its
    // own result code.
    struct { TModalResult wahl; Integer erwartet; } faelle[] = {{mrYes, 6}, {mrNo, 7}, {mrCancel, mrCancel}};
    for (auto f : faelle) {
        wahl = f.wahl;
        EXPECT_EQ(m.qkJaNeinAbbruchFrage(u"T", u"U", u"F", false), f.erwartet);
        EXPECT_EQ(frage.Buttons, mbYes | mbNo | mbCancel);
    }
    wahl = mrYes;
    EXPECT_TRUE(m.qkJaNeinFragePos(u"Hier?", 10, 20));
    wahl = mrOk;
    EXPECT_FALSE(m.qkHinweis(u"T", u"U", u"Hinweis", true));
    m.qkFehler(u"kaputt");
    EXPECT_EQ(frage.DlgType, mtError);
    EXPECT_EQ(frage.Text, u"kaputt");
    m.qkAchtung(u"Achtung", u"heiss");
    EXPECT_EQ(frage.DlgType, mtWarning);
    // The texts below must still be readable after the preloads are released.
    m.EntfernePreloads();
    EXPECT_EQ(m.caEingabe, Uebersetze(u"Eingabedaten unvollständig!"));
    EXPECT_EQ(m.caUngueltig, Uebersetze(u"Ungültige Daten!"));
}

TEST_F(Meldungen, ControllersOfTheStandardDialogsAreUsedWhenRegistered) {
    // The lambda antwort is left empty in this test, so a box that went to the responder would
    // throw. That it passes shows the controllers gave the answers.
    TMessageDialogHooks h;
    std::vector<bool> weiter;
    // The answer encodes the arguments: 7 if a cancel button was asked for, otherwise 6 or 7 after
    // the preset. So the first question below gives true and the one with cancel gives 7.
    h.JaNeinFrage = [](const String&, const String&, const String&, bool vorgabe, bool mitCancel) {
        return mitCancel ? 7 : (vorgabe ? 6 : 7);
    };
    // Returning the last argument shows which caller set it: qkWeiter gets true back, and
    // qkHinweis gets false.
    h.Hinweis = [&](const String&, const String&, const String&, bool w, bool check) {
        weiter.push_back(w);
        return check;
    };
    SetMessageDialogHooks(h);
    ToMessages& m = Messages();
    EXPECT_TRUE(m.qkJaNeinFrage(u"", u"", u"", true));
    EXPECT_EQ(m.qkJaNeinAbbruchFrage(u"", u"", u"", true), 7);
    EXPECT_TRUE(m.qkWeiter(u"", u"", u"", true));
    EXPECT_FALSE(m.qkHinweis(u"", u"", u"", false));
    m.qkFertig(u"", u"");
    EXPECT_EQ(weiter, (std::vector<bool>{true, false, false}));
}

TEST_F(Meldungen, ErrorInfoWindowSizesAndOpensItsTarget) {
    // Carries the measurements out of the lambda, because they are taken while the form is open
    // and checked after the call has returned.
    struct Fenster {
        Integer clientW = 0, hoehe = 0;
        String caption, info;
    } f;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        EXPECT_EQ(r.Kind, dkForm);
        auto* form = dynamic_cast<TFehlerInfoForm*>(r.Form);
        EXPECT_NE(form, nullptr);
        // The check above records a failure but doesn't stop, so without this return the next line
        // would use a null pointer.
        if (!form) return Ergebnis(mrCancel);
        f = {form->ClientWidth(), form->Height(), form->Caption(), form->qkBitBtn2->Caption()};
        // The click reaches the Go2Internet hook, which notes the target. The request is still
        // unanswered at this point, so the window must remain visible.
        form->qkBitBtn2->Click();  // the window stays open
        EXPECT_TRUE(form->Visible());
        EXPECT_EQ(form->qkBitBtn2->Left(), form->Panel2->Width() - form->qkBitBtn2->Width() - 5);
        // The answer names a button by its caption, which has to be translated in the same way as
        // on the form.
        a.Button = Uebersetze(u"&Abbrechen");
        return a;
    };
    ToMessages& m = Messages();
    m.qkFehlerInfo(u"kurz", u"Mehr Info", u"hilfe@korvane.example");
    EXPECT_EQ(f.clientW, 320);
    EXPECT_EQ(f.caption, Uebersetze(u"Fehler"));
    EXPECT_EQ(f.info, u"Mehr Info");
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], u"mailto:hilfe@korvane.example");

    String lang(400, u'w');
    m.qkFehlerInfo(lang, u"Web", u"https://www.korvane.example/hilfe");
    // 400 characters stretch the window to 670, against 320 for the short text.
    EXPECT_EQ(f.clientW, 70 + 580 + 20);
    Integer hoeheEinfach = f.hoehe;
    m.qkFehlerInfo(lang + u"\r\r", u"Web", u"");  // each line break adds 15 of height
    EXPECT_EQ(f.hoehe, hoeheEinfach + 30);
    // Three windows were shown and the button was clicked in each, yet only two targets were
    // noted.
    ASSERT_EQ(geoeffnet.size(), 2u);  // an empty target opens nothing
    EXPECT_EQ(geoeffnet[1], u"https://www.korvane.example/hilfe");
}

TEST(FehlerInfoZiel, MailAddressesGetTheirScheme) {
    EXPECT_EQ(FehlerInfoZiel(u"a@b.de"), u"mailto:a@b.de");
    EXPECT_EQ(FehlerInfoZiel(u"MailTo:a@b.de"), u"MailTo:a@b.de");
    EXPECT_EQ(FehlerInfoZiel(u"https://x.de/@y"), u"https://x.de/@y");
    EXPECT_EQ(FehlerInfoZiel(u"/hilfe/seite.html"), u"/hilfe/seite.html");
}

}  // namespace
