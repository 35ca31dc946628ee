// The hyperlink label: addresses by type, opening through the desktop's opener (only web and mail
// addresses and existing documents), the copy menu, the hand cursor and the hover colours.
#include "ui_fixture.h"
#include "ui_oeffner.h"

#include "foundation/shell_open.h"
#include "platform/vcl/clipbrd.h"
#include "platform/vcl/control_probe.h"
#include "platform/vcl/dialogs.h"
#include "ui/widgets/qk_hyperlink.h"

#include <fstream>

namespace {

// Drives hyperlink labels with simulated mouse events and checks what leaves them. Link places
// labels on one shared form; a click ends in the recording opener, which lists the addresses
// handed over, while menus and messages end in the dialog responder, which stores each request in
// anfragen and answers menus with menueWahl. A test must therefore set menueWahl before it presses
// the right button. Some tests replace the opener program to provoke a failure or to let a click
// run without effect.
class Hyperlink : public UiTest {
protected:
    TOeffnerAufzeichnung oeffner;
    std::vector<TDialogRequest> anfragen;
    String menueWahl;
    TForm* form = nullptr;

    void SetUp() override {
        UiTest::SetUp();
        // The responder captures this, so it may not outlive the fixture; TearDown removes it.
        // Only menus get a chosen button, other dialogs a default answer.
        SetDialogResponder([this](const TDialogRequest& q) {
            anfragen.push_back(q);
            TDialogAnswer a;
            if (q.Kind == dkMenu) a.Button = menueWahl;
            return a;
        });
        form = new TForm(nullptr);
        form->SetBounds(0, 0, 400, 200);
        form->Show();
    }
    void TearDown() override {
        // The form has no owner, so it is deleted here, and the labels it owns go with it. This
        // happens while the responder is still installed.
        delete form;
        SetDialogResponder(nullptr);
        UiTest::TearDown();
    }
    TFPUrlLabel* Link(TLabelType typ, const String& caption, const String& url = String()) {
        auto* l = new TFPUrlLabel(form);
        l->SetParent(form);
        // The count already includes the new label, as its parent is set first: the first label
        // sits at 10 + 22 = 32, the eighth at 10, and the ninth shares the place of the first. The
        // lowest ends at 184, inside the form's 200.
        l->SetBounds(10, 10 + 22 * (form->ControlCount() % 8), 200, 20);
        l->SetLabelType(typ);
        l->SetCaption(caption);
        l->SetURL(url);
        return l;
    }
    size_t Anfragen(TDialogKind k) const {
        size_t n = 0;
        for (const auto& q : anfragen) n += q.Kind == k;
        return n;
    }
};

}  // namespace

TEST_F(Hyperlink, TheAddressTakesTheSchemeOfTheTypeAndAnEncodedSubject) {
    struct Fall {
        TLabelType typ;
        const char16_t *caption, *url, *betreff, *adresse;
    };
    // A URL, where one is set, wins over the caption, which is then only display text. In the
    // subject, ü becomes its two UTF-8 bytes (%C3%BC), and & is encoded because a bare one would
    // begin another mail field. Custom targets stay as they are.
    const Fall faelle[] = {
        {hmHTTP, u"www.example.org", u"", u"", u"http://www.example.org"},
        {hmHTTP, u"Unsere Seite", u"www.example.org/qsl", u"", u"http://www.example.org/qsl"},
        {hmMAIL, u"dl1abc@example.org", u"", u"", u"mailto:dl1abc@example.org?subject="},
        {hmMAIL, u"Mail", u"dl1abc@example.org", u"QSL für DL1ABC & mehr?",
         u"mailto:dl1abc@example.org?subject=QSL%20f%C3%BCr%20DL1ABC%20%26%20mehr%3F"},
        {hmFTP, u"ftp.example.org", u"", u"", u"ftp://ftp.example.org"},
        {hmNews, u"news.example.org", u"", u"", u"news://news.example.org"},
        {hmCUSTOM, u"/tmp/liste.txt", u"", u"", u"/tmp/liste.txt"},
    };
    for (const Fall& f : faelle) {
        TFPUrlLabel* l = Link(f.typ, f.caption, f.url);
        l->SetMailSubject(f.betreff);
        EXPECT_EQ(l->Adresse(), f.adresse);
    }
}

TEST_F(Hyperlink, AClickOpensWebAndMailAddressesAndExistingDocumentsOnly) {
    const std::string dok = oeffner.Ordner() + "/Logbuch Export.adi";
    // The temporary stream is closed at the end of this statement, so the document exists before
    // the click.
    std::ofstream(dok) << "x";
    kv::test::MausKlick(Link(hmHTTP, u"www.example.org"), mbLeft, 5, 5);
    kv::test::MausKlick(Link(hmMAIL, u"dl1abc@example.org"), mbLeft, 5, 5);
    kv::test::MausKlick(Link(hmCUSTOM, Utf8ToString(dok)), mbLeft, 5, 5);
    // The calls arrive in click order. The path with a blank stays one argument, and a mail label
    // without a subject still carries the subject field.
    EXPECT_EQ(oeffner.Aufrufe(3), (std::vector<String>{u"http://www.example.org", u"mailto:dl1abc@example.org?subject=",
                                                       Utf8ToString(dok)}));
    // Other schemes, missing files and option-like texts are not handed over, and stay silent.
    for (const char16_t* ziel : {u"file:///etc/passwd", u"javascript:alert(1)", u"--help", u"/kein/solches/dokument",
                                 u"relativ.txt", u"https://ok\nzweite Zeile"})
        Link(hmCUSTOM, ziel)->Click();
    Link(hmFTP, u"ftp.example.org")->Click();
    EXPECT_EQ(oeffner.Aufrufe().size(), 3u);
    // A refused target shows no message; only an accepted one whose start fails does, as the next
    // test checks.
    EXPECT_EQ(Anfragen(dkMessage), 0u);
    // The scheme is compared without regard to case.
    EXPECT_TRUE(kv::detail::IstOeffnbarerLink(u"HTTPS://example.org"));
}

TEST_F(Hyperlink, ALinkThatCannotBeOpenedSaysSoNamingTheAddress) {
    // The program does not exist, so starting it fails although both addresses are acceptable.
    kv::sys::SetShellOpenProgram("/kein/solches/programm");
    Link(hmHTTP, u"www.example.org")->Click();
    Link(hmMAIL, u"dl1abc@example.org")->Click();
    // ASSERT ends the test here, since the next lines index the vector and would read past its end
    // if a message were missing.
    ASSERT_EQ(Anfragen(dkMessage), 2u);
    // Comparing with the text function keeps the test free of the wording, but still ties each
    // message to its address.
    EXPECT_EQ(anfragen[0].Text, kv::detail::OeffnenFehlgeschlagenText(u"http://www.example.org"));
    EXPECT_EQ(anfragen[1].Text, kv::detail::OeffnenFehlgeschlagenText(u"mailto:dl1abc@example.org?subject="));
}

TEST_F(Hyperlink, TheCopyMenuPutsTheBareTargetOnTheClipboard) {
    // The choice must match the menu caption including its & mark.
    menueWahl = u"&Copy";
    kv::test::MausDruecken(Link(hmHTTP, u"Unsere Seite", u"www.example.org/qsl"), mbRight, 5, 5);
    ASSERT_EQ(Anfragen(dkMenu), 1u);
    EXPECT_EQ(Clipboard()->AsText(), u"www.example.org/qsl");
    kv::test::MausDruecken(Link(hmMAIL, u"dl1abc@example.org"), mbRight, 5, 5);
    EXPECT_EQ(Clipboard()->AsText(), u"dl1abc@example.org");
    // Custom and FTP labels have no menu.
    kv::test::MausDruecken(Link(hmCUSTOM, u"/tmp/x"), mbRight, 5, 5);
    kv::test::MausDruecken(Link(hmFTP, u"ftp.example.org"), mbRight, 5, 5);
    EXPECT_EQ(Anfragen(dkMenu), 2u);
    // The right button must not open the link.
    EXPECT_TRUE(oeffner.Aufrufe().empty());
}

TEST_F(Hyperlink, ALabelInstallsTheHandCursorAndShowsItsColours) {
    // Empties the cursor slot first, so the check below can only pass if creating a label fills
    // it.
    Screen->SetCursors(crHandPoint, 0);
    TFPUrlLabel* l = Link(hmHTTP, u"www.example.org");
    EXPECT_NE(Screen->Cursors(crHandPoint), 0u);
    EXPECT_EQ(l->Cursor(), crHandPoint);
    EXPECT_EQ(l->Font().Color(), clBlue);
    EXPECT_TRUE(l->Font().Style() & fsUnderline);

    // With this setting the label moves one unit down while pressed and must return to its old
    // place on release.
    l->SetAllowDown(true);
    const Integer top = l->Top();
    // Releasing the button completes a click and opens the address, so the opener is a program
    // that does nothing.
    kv::sys::SetShellOpenProgram("/bin/true");
    kv::test::MausDruecken(l, mbLeft, 5, 5);
    EXPECT_EQ(l->Font().Color(), clRed);
    EXPECT_EQ(l->Top(), top + 1);
    kv::test::MausLoslassen(l, mbLeft, 5, 5);
    EXPECT_EQ(l->Font().Color(), clBlue);
    EXPECT_EQ(l->Top(), top);

    // The hover effect: underlined and in the pressed colour only while the mouse is over it.
    l->SetEffect98(true);
    // Switching the effect on removes the underline at once, before the mouse has entered.
    EXPECT_FALSE(l->Font().Style() & fsUnderline);
    kv::test::MausHinein(l);
    EXPECT_TRUE(l->Font().Style() & fsUnderline);
    EXPECT_EQ(l->Font().Color(), clRed);
    kv::test::MausHinaus(l);
    EXPECT_FALSE(l->Font().Style() & fsUnderline);
    EXPECT_EQ(l->Font().Color(), clBlue);
    TFPUrlLabel* eigen = Link(hmCUSTOM, u"/tmp/x");
    eigen->SetEffect98(true);
    eigen->SetEffect98(false);
    // Switching the effect off again must not give a custom label the underline that a web label
    // has.
    EXPECT_FALSE(eigen->Font().Style() & fsUnderline);
    SaveFormScreenshot(form, u"ui_hyperlink");
}
