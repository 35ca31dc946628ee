// The warning window: shown by ToMessages.qkAchtung through the widget library's start, its width
// rules, the wrapped long message, the scheme allowance and the screen-reader form.
#include "ui_fixture.h"

#include "foundation/message_boxes.h"
#include "platform/vcl/control_probe.h"
#include "platform/vcl/dialogs.h"
#include "ui/widgets/qk_achtung.h"

namespace {

// Each test hands the address of ctrl to the forms it builds as locals. Those forms are destroyed
// when the test body ends, so the controller outlives them.
class Achtung : public UiTest {
protected:
    TAchtungWinCtrl ctrl;
    // Sets only the title and the message; the other fields keep what the record's constructor
    // gave them.
    TAchtungWinRec Rec(const String& titel, const String& text) {
        TAchtungWinRec r;
        r.ueberschrift_text = titel;
        r.hinweis_text = text;
        return r;
    }
};

}  // namespace

TEST_F(Achtung, TheMessageBoxServiceShowsTheWarningWindow) {
    std::vector<String> gesehen;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (q.Kind == dkForm) {
            auto* f = dynamic_cast<TAchtungForm*>(q.Form);
            EXPECT_NE(f, nullptr);
            if (f) {
                // The captions are copied here because the form is checked after the call, when it
                // may be gone. If no warning form ever arrives, gesehen stays empty and the final
                // comparison fails.
                gesehen = {f->Caption(), f->Label1->Caption(), f->Label2->Caption()};
                EXPECT_EQ(f->FormStyle(), fsStayOnTop);
                SaveFormScreenshot(f, u"ui_achtung");
            }
            a.Button = u"&Continue";
        }
        return a;
    });
    Messages().qkAchtung(u"Logbuch", u"Das Logbuch ist schreibgeschützt.");
    // The responder holds references to locals of this test, so it has to be removed before they
    // go out of scope.
    SetDialogResponder(nullptr);
    EXPECT_EQ(gesehen, (std::vector<String>{Uebersetze(u"Achtung"), u"Logbuch", u"Das Logbuch ist schreibgeschützt."}));
}

TEST_F(Achtung, WidthFollowsMessageAndTitle) {
    TAchtungForm kurz(nullptr, &ctrl);
    kurz.DatenInForm(Rec(u"", u"Kurz."));
    EXPECT_EQ(kurz.ClientWidth(), 320);
    // An empty title is replaced by this default heading.
    EXPECT_EQ(kurz.Label1->Caption(), u"Achtung:");

    const String titel = u"Ein ungewöhnlich langer Titel für eine Warnung im Programm";
    TAchtungForm breitTitel(nullptr, &ctrl);
    breitTitel.DatenInForm(Rec(titel, u"Kurz."));
    // The window is as wide as the title plus 148, so 320 stops being the width once the label is
    // wider than 172.
    EXPECT_EQ(breitTitel.ClientWidth(), breitTitel.Label1->Width() + 128 + 20);
    EXPECT_GT(breitTitel.ClientWidth(), 320);

    TAchtungForm mittel(nullptr, &ctrl);
    mittel.DatenInForm(Rec(u"", u"Die Verbindung zum Cluster wurde unterbrochen und wird neu aufgebaut."));
    EXPECT_EQ(mittel.ClientWidth(), mittel.Label2->Width() + 128 + 20);
}

TEST_F(Achtung, ALongMessageIsWrappedAt580WithALineForEveryReturn) {
    String lang;
    for (int i = 0; i < 12; ++i) lang += u"Die Datei konnte nicht gelesen werden. ";
    TAchtungForm eine(nullptr, &ctrl);
    eine.DatenInForm(Rec(u"", lang));
    // The label in eine is already wrapped to 580, so the unwrapped width is measured on a second
    // form that never runs DatenInForm.
    const Integer breiteVorher = [&] {
        TAchtungForm probe(nullptr, &ctrl);
        probe.Label2->SetCaption(lang);
        return probe.Label2->Width();
    }();
    // Wrapping is only expected past this limit. If the fonts made the text narrower, the checks
    // below would mean nothing, so the test stops here.
    ASSERT_GT(breiteVorher + 128 + 20, 600);
    EXPECT_EQ(eine.Label2->Width(), 580);
    EXPECT_EQ(eine.ClientWidth(), 20 + 580 + 128);
    // Whole division gives the lines: an unwrapped width of 3000 yields 3000 / 580 + 1 = 6 lines,
    // hence 6 * 15 + 40 = 130.
    EXPECT_EQ(eine.Label2->Height(), 15 * (breiteVorher / 580 + 1) + 40);
    EXPECT_TRUE(eine.Label2_()->WordWrap());

    TAchtungForm zwei(nullptr, &ctrl);
    zwei.DatenInForm(Rec(u"", lang + u"\r\nZweite Zeile\r\nDritte Zeile"));
    const Integer breiteMit = [&] {
        TAchtungForm probe(nullptr, &ctrl);
        probe.Label2->SetCaption(lang + u"\r\nZweite Zeile\r\nDritte Zeile");
        return probe.Label2->Width();
    }();
    // Each of the two returns adds one line of 15, so a measured width of 3000 would give 130 + 30
    // = 160.
    EXPECT_EQ(zwei.Label2->Height(), 15 * (breiteMit / 580 + 1) + 2 * 15 + 40);
    // The window holds the message above the button bar.
    EXPECT_GE(zwei.Panel1->Height(), zwei.Panel2->Height() + zwei.Label2->Height() + zwei.Label2->Top());
}

TEST_F(Achtung, TheNewSchemesMakeTheWindowTenHigher) {
    schema = eFarbschemaKV2;
    TAchtungForm alt(nullptr, &ctrl);
    alt.DatenInForm(Rec(u"", u"Kurz."));
    schema = eFarbschemaBuntKV7;
    TAchtungForm neu(nullptr, &ctrl);
    neu.DatenInForm(Rec(u"", u"Kurz."));
    EXPECT_EQ(neu.Height(), alt.Height() + 10);
    // The second term is a floor of 143, which holds until the message label is higher than 29.
    const Integer h = std::max(66 + alt.Label2->Height() + 48, 66 + 16 + 61);
    EXPECT_EQ(alt.Height(), h + GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYDLGFRAME) + 10);
    // The button sits in the middle of its bar.
    EXPECT_EQ(alt.qkBitBtn1->Left(), alt.Panel2->ClientWidth() / 2 - alt.qkBitBtn1->Width() / 2);
    EXPECT_EQ(alt.qkBitBtn1->qkKind(), bkWeiter);
    EXPECT_TRUE(alt.qkBitBtn1->Cancel());
}

TEST_F(Achtung, ScreenReaderUsersGetFocusableTexts) {
    // Must be set before the message is raised, since the setting decides which form class the
    // responder gets to see.
    oSetups->getLayout()->Blinde = true;
    bool blinde = false;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (auto* f = dynamic_cast<TAchtungFormBlinde*>(q.Form)) {
            // Without this flag a wrong form class would skip the checks in this block unnoticed.
            blinde = true;
            EXPECT_TRUE(f->Label1_()->TabStop());
            EXPECT_TRUE(f->Label2_()->CanFocus());
            EXPECT_EQ(f->Label2_()->Caption(), u"Bitte prüfen.");
            EXPECT_NE(f->FormStyle(), fsStayOnTop);
            SaveFormScreenshot(f, u"ui_achtung_blinde");
            kv::test::Taste(f, VK_ESCAPE);
            EXPECT_NE(f->ModalResult(), mrNone);  // Escape closes the window
        }
        // No button is chosen here, as Escape has already set the modal result.
        a.Answered = false;
        return a;
    });
    Messages().qkAchtung(u"", u"Bitte prüfen.");
    SetDialogResponder(nullptr);
    oSetups->getLayout()->Blinde = false;
    EXPECT_TRUE(blinde);
}
