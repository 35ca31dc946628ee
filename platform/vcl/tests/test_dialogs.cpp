// Message boxes and system dialogs answered by the test responder.
#include "common/vcl_test_support.h"
#include "platform/gfx/printers.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/texts.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

namespace {

// Paths in these tests are built with Qt but handed to and read from dialog properties of type
// String, so they are converted here before being set or compared.
String Q2S(const QString& s) { return kv::detail::FromQString(s); }

// Installs a responder for one test and removes it afterwards.
struct Responder {
    // The callable usually captures locals by reference, so declare those before the Responder:
    // destruction runs in reverse order, and the responder is then removed while they still exist.
    explicit Responder(TDialogResponder r) { SetDialogResponder(std::move(r)); }
    // Sets the responder to nullptr instead of putting back an earlier one, so a second Responder
    // nested inside the first would leave none installed when it ends.
    ~Responder() { SetDialogResponder(nullptr); }
};

// Stock captions go through the program's translation hook; without one the German texts show.
TEST(Dialogs, StockTextsPassThroughTheTranslator) {
    Application->Initialize();
    EXPECT_EQ(ButtonCaption(mbYes), u"&Ja");
    EXPECT_EQ(ButtonCaption(mbCancel), u"Abbrechen");
    // The key is the whole German caption including its "&", so "&Ja" is found where "Ja" would
    // not be. Unknown texts come back unchanged, which is what the mbNo check further down relies
    // on.
    kv::SetVclTranslator([](const String& s) {
        if (s == u"&Ja") return String(u"&Yes");
        if (s == u"Bestätigung") return String(u"Confirm");
        if (s == u"Abbrechen") return String(u"Cancel");
        return s;
    });
    std::vector<TDialogRequest> seen;
    TDialogAnswer answer;
    // The answer is matched against the translated caption: "yes" fits "&Yes" once "&" and case
    // are ignored, while the German "&Ja" would not fit.
    answer.Button = u"yes";
    {
        Responder r([&](const TDialogRequest& q) {
            // The request is copied for later checks, and the answer is read afresh on every call,
            // so changing the local variable between two dialogs changes the next reply.
            seen.push_back(q);
            return answer;
        });
        EXPECT_EQ(MessageDlg(u"?", mtConfirmation, mbYesNoCancel, 0), mrYes);
        answer.Button = u"cancel";
        EXPECT_EQ(MessageDlg(u"?", mtConfirmation, mbYesNoCancel, 0), mrCancel);
    }
    ASSERT_FALSE(seen.empty());
    // MessageDlg was given no caption. It derives "Bestätigung" from mtConfirmation, and that text
    // goes through the same hook as the button captions.
    EXPECT_EQ(seen[0].Caption, u"Confirm");
    EXPECT_EQ(ButtonCaption(mbNo), u"&Nein");  // not in the dictionary: as written
    TBitBtn b(nullptr);
    // Setting the kind fills in the stock caption, so this has to happen while the translator is
    // still installed.
    b.SetKind(TBitBtnKind::bkYes);
    EXPECT_EQ(b.Caption(), u"&Yes");
    // The translator is global and would outlive the test. Other tests here compare against the
    // German texts, such as "Bestätigung", and would fail if it stayed in place.
    kv::SetVclTranslator(nullptr);
    EXPECT_EQ(ButtonCaption(mbYes), u"&Ja");
}

TEST(Dialogs, MessageDlgAnsweredByResultOrCaption) {
    Application->Initialize();
    std::vector<TDialogRequest> seen;
    TDialogAnswer answer;
    Responder r([&](const TDialogRequest& q) {
        seen.push_back(q);
        return answer;
    });
    answer.Result = mrYes;
    EXPECT_EQ(MessageDlg(u"Löschen?", mtConfirmation, mbYesNo, 0), mrYes);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Kind, dkMessage);
    EXPECT_EQ(seen[0].Text, u"Löschen?");
    EXPECT_EQ(seen[0].Caption, u"Bestätigung");
    EXPECT_EQ(seen[0].Buttons, mbYesNo);

    // Clears the mrYes from the previous step, so that the caption alone decides the result.
    answer = {};
    answer.Button = u"nein";  // "&Nein", ignoring "&" and case
    EXPECT_EQ(MessageDlg(u"?", mtConfirmation, mbYesNoCancel, 0), mrNo);
    answer.Button = u"Cancel";
    EXPECT_EQ(MessageDlg(u"?", mtConfirmation, mbYesNoCancel, 0), mrCancel);

    // A button the box does not have (or no choice at all) counts as closing it: the cancel
    // button's answer, No when there is no Cancel.
    answer = {};
    // mrOk is not among the buttons in mbYesNo, so the box treats it as closed. There is no Cancel
    // either, which leaves mrNo.
    answer.Result = mrOk;
    EXPECT_EQ(MessageDlg(u"?", mtWarning, mbYesNo, 0), mrNo);
    answer.Result = mrNone;
    EXPECT_EQ(MessageDlg(u"?", mtWarning, mbYesNoCancel, 0), mrCancel);
    // A box with OK alone has neither Cancel nor No to fall back on, so closing it without a
    // choice yields mrOk.
    EXPECT_EQ(MessageDlgPos(u"?", mtError, mbOK, 0, 10, 10), mrOk);

    answer.Result = mrOk;
    // ShowMessage has no dialog type to take a caption from; it shows the application title
    // instead.
    Application->SetTitle(u"Korvane");
    ShowMessage(u"Fertig");
    EXPECT_EQ(seen.back().Caption, u"Korvane");
    EXPECT_EQ(seen.back().Buttons, unsigned(mbOK));
}

TEST(Dialogs, InputQueryKeepsTheValueOnCancel) {
    Application->Initialize();
    TDialogAnswer answer;
    TDialogRequest last;
    Responder r([&](const TDialogRequest& q) {
        last = q;
        return answer;
    });
    String v = u"DL1ABC";
    // Result stays at its default, which an input dialog takes as accepted. A message box, by
    // contrast, treats a missing choice as being closed.
    answer.Value = u"DK2XYZ";
    EXPECT_TRUE(InputQuery(u"Rufzeichen", u"Call:", v));
    EXPECT_EQ(v, u"DK2XYZ");
    EXPECT_EQ(last.Kind, dkInput);
    // The request carries the text that was in v before the call, so the same variable supplies
    // the initial value and receives the new one.
    EXPECT_EQ(last.Value, u"DL1ABC");
    answer.Result = mrCancel;
    EXPECT_FALSE(InputQuery(u"Rufzeichen", u"Call:", v));
    EXPECT_EQ(v, u"DK2XYZ");
    // The answer still holds "DK2XYZ" together with mrCancel. Getting "default" back shows that
    // the entered text is dropped when the dialog is cancelled.
    EXPECT_EQ(InputBox(u"a", u"b", u"default"), u"default");
}

TEST(Dialogs, FilterTextsSplitIntoPairs) {
    // The text is split at each "|" and read alternately as description and pattern: four parts
    // here make two pairs.
    auto f = ParseDialogFilter(u"ADIF files (*.adi)|*.adi|All files|*.*");
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[0].first, u"ADIF files (*.adi)");
    EXPECT_EQ(f[0].second, u"*.adi");
    EXPECT_EQ(f[1].second, u"*.*");
    // A semicolon separates patterns within one entry and does not split it. Three parts still
    // give two pairs, since a last description without a pattern is kept as an entry.
    auto g = ParseDialogFilter(u"Bilder|*.jpg;*.png|Nur Name");
    ASSERT_EQ(g.size(), 2u);
    EXPECT_EQ(g[0].second, u"*.jpg;*.png");
    EXPECT_EQ(g[1].first, u"Nur Name");
    EXPECT_TRUE(ParseDialogFilter(u"").empty());
}

TEST(Dialogs, OpenAndSaveDialogs) {
    Application->Initialize();
    QTemporaryDir dir;
    // Creates an empty log.adi on disk. The ofFileMustExist check and the overwrite question
    // further down both depend on this file being there.
    QFile existing(dir.filePath("log.adi"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    std::vector<TDialogRequest> seen;
    std::vector<TDialogAnswer> answers;
    Responder r([&](const TDialogRequest& q) {
        seen.push_back(q);
        // Each dialog uses up one queued answer, and front() on an empty vector is undefined.
        // Before every Execute, the queue therefore needs one entry for each box the call will
        // open, follow-up messages included.
        TDialogAnswer a = answers.front();
        answers.erase(answers.begin());
        return a;
    });

    TOpenDialog open(nullptr);
    open.SetFilter(u"ADIF files (*.adi)|*.adi|All files|*.*");
    open.SetFilterIndex(2);
    open.SetInitialDir(Q2S(dir.path()));
    open.SetOptions(ofFileMustExist | ofPathMustExist);
    TDialogAnswer a;
    a.Value = u"log.adi";  // a bare name lies in the start folder
    a.FilterIndex = 1;
    answers = {a};
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName(), Q2S(dir.filePath("log.adi")));
    EXPECT_EQ(open.FilterIndex(), 1);
    EXPECT_EQ(seen[0].Kind, dkOpenFile);
    // The request was recorded before the answer was applied, so it shows the preset index 2,
    // while the dialog itself now holds the answered 1.
    EXPECT_EQ(seen[0].FilterIndex, 2);
    EXPECT_EQ(seen[0].Filter, open.Filter());

    // A missing file with ofFileMustExist: an error box and no result.
    a.Value = u"missing.adi";
    TDialogAnswer ok;
    ok.Result = mrOk;
    // Two boxes open in this call: the file dialog and then the error message. The second entry
    // answers the message.
    answers = {a, ok};
    EXPECT_FALSE(open.Execute());
    EXPECT_EQ(seen.back().Kind, dkMessage);
    // The failed call leaves the name from the earlier successful one untouched.
    EXPECT_EQ(open.FileName(), Q2S(dir.filePath("log.adi")));

    // Several files.
    open.SetOptions(ofAllowMultiSelect);
    TDialogAnswer multi;
    multi.Files = {Q2S(dir.filePath("a.adi")), Q2S(dir.filePath("b.adi"))};
    answers = {multi};
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.Files().Count(), 2);
    // With several files chosen, FileName gives the first of them.
    EXPECT_EQ(open.FileName(), multi.Files[0]);

    TDialogAnswer cancel;
    cancel.Result = mrCancel;
    answers = {cancel};
    EXPECT_FALSE(open.Execute());

    // Save: the default extension is added; an existing file asks before it is replaced.
    TSaveDialog save(nullptr);
    save.SetInitialDir(Q2S(dir.path()));
    save.SetDefaultExt(u"adi");
    save.SetOptions(ofOverwritePrompt);
    TDialogAnswer name;
    name.Value = u"export";
    // One answer is enough: "export" becomes "export.adi", which does not exist, so no question
    // follows.
    answers = {name};
    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), Q2S(dir.filePath("export.adi")));
    // The existence check uses the name after the extension is added: "log" turns into "log.adi",
    // the file created at the start, so a second answer is needed for the question.
    name.Value = u"log";
    TDialogAnswer no;
    no.Result = mrNo;
    answers = {name, no};
    EXPECT_FALSE(save.Execute());
    EXPECT_EQ(seen.back().DlgType, mtWarning);
    TDialogAnswer yes;
    yes.Result = mrYes;
    answers = {name, yes};
    EXPECT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), Q2S(dir.filePath("log.adi")));
}

TEST(Dialogs, FolderFontAndColour) {
    Application->Initialize();
    QTemporaryDir dir;
    TDialogAnswer answer;
    TDialogRequest last;
    Responder r([&](const TDialogRequest& q) {
        last = q;
        return answer;
    });
    String folder = u"/does/not/exist";
    // The trailing slash is there on purpose: the chosen folder is expected back without it.
    answer.Value = Q2S(dir.path() + "/");
    ASSERT_TRUE(SelectDirectory(u"Ordner wählen:", String(), folder));
    EXPECT_EQ(folder, Q2S(dir.path()));
    EXPECT_EQ(last.Kind, dkFolder);
    answer.Value = u"/does/not/exist";  // not a folder: nothing chosen
    EXPECT_FALSE(SelectDirectory(u"x", String(), folder));
    EXPECT_EQ(folder, Q2S(dir.path()));

    TFontDialog fd(nullptr);
    fd.Font().SetName(u"Arial");
    fd.Font().SetSize(9);
    // The default Result counts as accepted for the font dialog, so the font fields alone are
    // enough for an answer.
    answer = {};
    answer.FontName = u"Courier New";
    answer.FontSize = 12;
    answer.FontStyle = fsBold;
    answer.FontColor = clRed;
    ASSERT_TRUE(fd.Execute());
    // The request shows the font as it was before the dialog, Arial in size 9. The answered values
    // are written to Font() only afterwards.
    EXPECT_EQ(last.FontName, u"Arial");
    EXPECT_EQ(last.FontSize, 9);
    EXPECT_EQ(fd.Font().Name(), u"Courier New");
    EXPECT_EQ(fd.Font().Size(), 12);
    EXPECT_EQ(fd.Font().Style(), TFontStyles(fsBold));
    EXPECT_EQ(fd.Font().Color(), clRed);

    TColorDialog cd(nullptr);
    cd.SetColor(clBlue);
    answer = {};
    answer.Color = clLime;
    ASSERT_TRUE(cd.Execute());
    EXPECT_EQ(last.Color, clBlue);
    EXPECT_EQ(cd.Color(), clLime);
    answer.Result = mrCancel;
    EXPECT_FALSE(cd.Execute());
    EXPECT_EQ(cd.Color(), clLime);
}

TEST(Dialogs, ModalFormsAnsweredByTheResponder) {
    Application->Initialize();
    TForm f(nullptr);
    f.SetCaption(u"Frage");
    // The button sits inside a panel, not directly on the form, so the search for a caption has to
    // descend into nested controls.
    auto* panel = new TPanel(&f);
    panel->SetParent(&f);
    auto* save = new TButton(&f);
    save->SetParent(panel);
    save->SetCaption(u"&Speichern");
    save->SetModalResult(mrYes);
    int clicked = 0;
    save->OnClick = [&](TObject*) { ++clicked; };
    TDialogAnswer answer;
    // Answering by caption presses the matching button: its OnClick runs once, and its modal
    // result mrYes becomes the return value of ShowModal.
    answer.Button = u"speichern";
    TCustomForm* seenForm = nullptr;
    Responder r([&](const TDialogRequest& q) {
        if (q.Kind == dkForm) seenForm = q.Form;
        return answer;
    });
    EXPECT_EQ(f.ShowModal(), mrYes);
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(seenForm, &f);
    answer = {};
    // A plain Result ends the form without needing a button for it; no control here carries
    // mrAbort.
    answer.Result = mrAbort;
    EXPECT_EQ(f.ShowModal(), mrAbort);
}


// The print dialog keeps the page range within MinPage..MaxPage and the copies of the printer.
TEST(Dialogs, PrintDialogPageRangeAndCopies) {
    Application->Initialize();
    // Picks the last printer in the list. The size is converted before subtracting, so an empty
    // list gives -1 and not a huge unsigned number.
    Printer().SetPrinterIndex(Integer(Printer().Printers().size()) - 1);
    TDialogAnswer answer;
    answer.Copies = 3;
    // The answered range 4 to 9 meets the limits 1 to 5: 4 lies inside and stays, 9 is cut down to
    // 5.
    answer.FromPage = 4;
    answer.ToPage = 9;
    TDialogRequest seen;
    Responder r([&](const TDialogRequest& q) {
        seen = q;
        return answer;
    });
    TPrintDialog d(nullptr);
    d.SetOptions(poPageNums);
    d.SetMinPage(1);
    d.SetMaxPage(5);
    ASSERT_TRUE(d.Execute());
    EXPECT_EQ(seen.Kind, dkPrint);
    EXPECT_EQ(seen.MaxPage, 5);
    EXPECT_EQ(seen.Printers, Printer().Printers());
    EXPECT_EQ(d.PrintRange(), prPageNums);
    EXPECT_EQ(d.FromPage(), 4);
    EXPECT_EQ(d.ToPage(), 5);
    EXPECT_EQ(d.Copies(), 3);
    EXPECT_EQ(Printer().Copies(), 3);
    // Without poPageNums a range is not taken: all pages.
    d.SetOptions(0);
    ASSERT_TRUE(d.Execute());
    EXPECT_EQ(d.PrintRange(), prAllPages);
    // The dialog wrote its 3 copies into the shared printer object, which outlives this test, so
    // the count is put back to 1.
    Printer().SetCopies(1);
}

}  // namespace
