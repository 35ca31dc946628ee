// The memo dialog through the tool facade: plain-text mode (text over lines, Cancel, the window
// rectangle), file mode with a rich-text and a plain file rewritten in their own format, save-as,
// the CFD proposal, the two ways of mailing, and printing.
#include "common/listen_fixture.h"

#include "foundation/message_boxes.h"
#include "ui/menus/tests/common/internet_einsatz.h"
#include "ui/menus/druck_dialog.h"
#include "ui/menus/memo_dialog.h"
#include "ui/menus/tools_fkt.h"
#include "ui/menus/zeile_eingabe.h"

#include <filesystem>

namespace {

// Fixture for dialogs that load and write real files: it points the program's temp directory at
// the test's own folder, so files written by the dialog and by the test lie side by side.
class Memo : public ListenTest {
protected:
    void SetUp() override {
        ListenTest::SetUp();
        // The trailing slash belongs to the value, which is kept as a directory prefix.
        oSetups->getDirs()->DirTemp = Utf8ToString(tmp.path()) + u"/";
    }
    void Schreibe(const std::string& name, const std::string& inhalt) {
        // Binary mode keeps "\r\n" as written on every platform. The temporary stream closes at
        // the end of the statement, so the content is on disk before a dialog loads it.
        std::ofstream(tmp / name, std::ios::binary) << inhalt;
    }
};

TEST_F(Memo, PlainTextModeGivesTheEditedTextBackOnlyAfterOK) {
    struct Fall {
        std::vector<String> zeilen;
        String text;
        TModalResult ende;
        String erwartet;  // text afterwards
    };
    // The second row has both sources, and the text wins over the lines. In the third the text is
    // empty, so the line is shown; after Cancel the caller's text is still empty.
    const Fall faelle[] = {
        {{}, u"", mrOk, u""},
        {{u"aus den Zeilen"}, u"aus dem Text", mrOk, u"aus dem Text\r\nneu"},
        {{u"eins"}, u"", mrCancel, u""},
    };
    for (const Fall& f : faelle) {
        TStringList zeilen;
        for (const String& z : f.zeilen) zeilen.Add(z);
        String text = f.text, gezeigt;
        TRect pos{0, 0, 0, 0};
        Antworten a;
        // The handler is tied to the form class, so one Antworten object can serve several kinds
        // of dialog in a run, as the mail and print tests do.
        a.Auf<TToolsMemoForm>([&](TToolsMemoForm* m) {
            gezeigt = m->memo1->Text();
            EXPECT_TRUE(m->memo1->Visible() && !m->richedit1->Visible());
            EXPECT_FALSE(m->btndruckkv4->Visible() || m->btnSpeichernKv4->Visible() || m->bkEMailKv4->Visible());
            // The first row gets no edit, which shows that OK on an untouched empty memo gives an
            // empty text back.
            if (!f.zeilen.empty()) m->memo1->Lines().Add(u"neu");
            (f.ende == mrOk ? m->btnEndekv4 : m->btnabbruchkv4)->Click();
        });
        a.Installiere();
        // An empty file name selects the plain-text mode. The three flags stand for save, print
        // and mail in this order, and with all of them false the three buttons are hidden.
        const bool ok = oToolsFkt->EingabeMemo(u"", &zeilen, text, u"", false, false, false, u"", &pos, u"");
        EXPECT_EQ(ok, f.ende == mrOk);
        // Both sides are trimmed because a memo may end its text with a line break that the input
        // did not have.
        EXPECT_EQ(Trim(gezeigt), Trim(f.text.empty() ? (f.zeilen.empty() ? String() : f.zeilen[0]) : f.text));
        EXPECT_EQ(Trim(text), Trim(f.erwartet));
        // A rectangle with Bottom 0 is not used, but it is filled in after the dialog.
        EXPECT_GT(pos.Bottom, pos.Top);
        EXPECT_GT(pos.Right, pos.Left);
    }
}

TEST_F(Memo, FileModeRewritesTheFileInItsOwnFormat) {
    // A small rich-text file with one bold run, so that a rewrite which dropped the formatting
    // would show.
    Schreibe("notiz.rtf", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Anfang {\\b fett}\\par}");
    Schreibe("notiz.txt", "Zeile 1\r\nZeile 2\r\n");
    for (const char* name : {"notiz.rtf", "notiz.txt"}) {
        const bool rtf = std::string(name).ends_with(".rtf");
        Antworten a;
        a.Auf<TToolsMemoForm>([&](TToolsMemoForm* m) {
            EXPECT_TRUE(m->richedit1->Visible() && !m->memo1->Visible());
            // The "ü" is there on purpose: it is the character whose bytes reveal the encoding of
            // the rewritten file.
            m->richedit1->Lines().Add(u"Nachtrag für DL1ABC");
            if (rtf) SaveFormScreenshot(m, u"menus_memo");
            m->btnEndekv4->Click();
        });
        a.Installiere();
        String text;
        // Neither a line list nor a rectangle is needed in file mode; null is passed for both.
        EXPECT_TRUE(oToolsFkt->EingabeMemo(u"Regeln", nullptr, text, Pfad(name), true, true, true, u"", nullptr, u"Hinweis"));
        EXPECT_NE(text.find(u"Nachtrag für DL1ABC"), String::npos);
        const std::string inhalt = LiesDatei(tmp / name);
        if (rtf) {
            EXPECT_TRUE(inhalt.starts_with("{\\rtf")) << inhalt;
            EXPECT_NE(inhalt.find("\\b"), std::string::npos) << inhalt;  // the bold run stays
            // The search stops before the "ü", which rich text may write as an escape sequence.
            EXPECT_NE(inhalt.find("Nachtrag f"), std::string::npos);
        } else {
            // 0xFC is "ü" as a single byte in the Windows Western code page; in UTF-8 it would be
            // two bytes. The plain file thus keeps its one-byte encoding and its line ends.
            EXPECT_EQ(inhalt, "Zeile 1\r\nZeile 2\r\nNachtrag f\xFCr DL1ABC\r\n");
        }
    }
    // A file that cannot be loaded: false before anything is shown.
    Antworten b;
    bool gezeigt = false;
    b.Auf<TToolsMemoForm>([&](TToolsMemoForm* m) {
        gezeigt = true;
        // Should the dialog appear after all, this closes it, so the test fails at the flag
        // instead of hanging.
        m->btnabbruchkv4->Click();
    });
    b.Installiere();
    String text;
    EXPECT_FALSE(oToolsFkt->EingabeMemo(u"", nullptr, text, Pfad("fehlt.txt"), false, false, false, u"", nullptr, u""));
    EXPECT_FALSE(gezeigt);
}

TEST_F(Memo, SaveAsLeavesTheLoadedFileAndTheCFDTitleProposesTheOwnCall) {
    Schreibe("log.txt", "alt\r\n");
    Antworten a;
    // The name with which the save dialog is answered.
    a.datei = Pfad("kopie.txt");
    // The order matters: the edit comes first, then save-as, then OK. OK must not write the edit
    // back to the file that was loaded.
    a.Auf<TToolsMemoForm>([](TToolsMemoForm* m) {
        m->richedit1->Lines().Add(u"neu");
        m->btnSpeichernKv4->Click();
        m->btnEndekv4->Click();
    });
    a.Installiere();
    String text;
    EXPECT_TRUE(oToolsFkt->EingabeMemo(u"", nullptr, text, Pfad("log.txt"), true, false, false, u"", nullptr, u""));
    EXPECT_EQ(LiesDatei(tmp / "log.txt"), "alt\r\n");
    EXPECT_EQ(LiesDatei(tmp / "kopie.txt"), "alt\r\nneu\r\n");

    Antworten b;
    // Given without an extension, so the ".CFD" in the name read back below was added by the
    // program.
    b.datei = Pfad("auswertung");
    b.Auf<TToolsMemoForm>([](TToolsMemoForm* m) {
        m->btnSpeichernKv4->Click();
        m->btnabbruchkv4->Click();
    });
    b.Installiere();
    String cfd = u"CFD-Inhalt";
    // The title switches the proposal on: it is the translated "CFD-Datei", so the test passes it
    // through the same translation.
    oToolsFkt->EingabeMemo(Uebersetze(u"CFD-Datei"), nullptr, cfd, u"", true, false, false, u"", nullptr, u"");
    ASSERT_FALSE(b.anfragen.empty());
    const TDialogRequest* speichern = nullptr;
    // Other requests, such as the memo itself, are recorded too, so the save dialog is picked out
    // by kind; the last one counts.
    for (const auto& q : b.anfragen)
        if (q.Kind == dkSaveFile) speichern = &q;
    ASSERT_TRUE(speichern);
    EXPECT_TRUE(speichern->Value.ends_with(u"DL1ABC.CFD")) << StringToUtf8(speichern->Value);
    EXPECT_EQ(LiesDatei(tmp / "auswertung.CFD"), "CFD-Inhalt\r\n");  // written though cancelled after
}

TEST_F(Memo, MailWritesTheFileHandsItOnAndOKRewritesIt) {
    struct Gesendet {
        String betreff, an, anhang;
    };
    std::vector<Gesendet> gesendet;
    TInternetEinsatz internet;
    // Records the mail and reports success, so nothing leaves the machine.
    internet.Mail = [&](const String& betreff, const String&, const String&, const String& an, const String& anhang,
                        const String&, bool, bool) {
        gesendet.push_back({betreff, an, anhang});
        return true;
    };
    std::vector<String> geoeffnet;
    // The current hooks are copied and one entry is replaced, so the others keep working.
    TMessageDialogHooks h = MessageDialogHooks();
    h.Go2Internet = [&](const String& z) { geoeffnet.push_back(z); };
    SetMessageDialogHooks(h);
    for (TModalResult mapi : {mrYes, mrNo}) {
        // The second name holds an "&", which would split the query of a mailto link unless it is
        // encoded.
        const String datei = Pfad(mapi == mrYes ? "mail 1.txt" : "mail&2.txt");
        Antworten a;
        a.datei = datei;
        Integer fragen = 0;
        a.Auf<TToolsZeileEingForm>([](TToolsZeileEingForm* z) {
            z->eZeile->SetText(u"op@example.org");
            z->btnOK->Click();
        });
        a.Auf<TToolsMemoForm>([&](TToolsMemoForm* m) {
            m->bkEMailKv4->Click();
            // Counted straight after the mail click, so later messages do not come into it: one
            // question whether to send, one whether to use MAPI.
            fragen = Integer(a.meldungen.size());
            m->memo1->Lines().Add(u"danach");
            m->btnEndekv4->Click();
        });
        // The answers are used in this order, so the mode of the pass has to come second.
        a.jaNeinFolge = {mrYes, mapi};  // send it; by MAPI or not
        a.Installiere();
        String text = u"Inhalt";
        EXPECT_TRUE(oToolsFkt->EingabeMemo(u"", nullptr, text, u"", false, false, true, u"", nullptr, u""));
        EXPECT_EQ(fragen, 2);
        // "danach" was typed after the mail had gone, so finding it here shows that OK wrote the
        // same file a second time.
        EXPECT_EQ(LiesDatei(StringToUtf8(datei)), "Inhalt\r\ndanach\r\n");
        if (mapi == mrYes) {
            ASSERT_EQ(gesendet.size(), 1u);
            EXPECT_EQ(gesendet[0].an, u"SMTP:op@example.org");
            EXPECT_EQ(gesendet[0].anhang, datei);
            EXPECT_EQ(gesendet[0].betreff, Uebersetze(u"Datei") + u" DL1ABC");
        } else {
            // The list lives across both passes, so a size of 1 also shows that the MAPI pass
            // opened no link.
            ASSERT_EQ(geoeffnet.size(), 1u);
            const String& link = geoeffnet[0];
            EXPECT_TRUE(link.starts_with(u"mailto:op@example.org?subject=Datei%20von%20DL1ABC&body=")) << StringToUtf8(link);
            EXPECT_NE(link.find(u"mail%262.txt"), String::npos);  // the "&" of the file stays in the body
        }
    }
    // The hook refers to a local list and must not outlive this test.
    h.Go2Internet = nullptr;
    SetMessageDialogHooks(h);
}

TEST_F(Memo, PrintingGoesThroughThePrintDialogIntoItsMargins) {
    for (bool drucken : {false, true}) {
        // Removes the output of earlier runs, so a file found afterwards was printed in this pass;
        // a missing file is no error here.
        std::filesystem::remove(pdf);
        bool frei = false;
        Antworten a;
        // This dialog opens inside the memo's handler, while the click on print is still being
        // handled.
        a.Auf<TToolsDruckDialogForm>([&](TToolsDruckDialogForm* d) {
            EXPECT_FALSE(d->erechts->Enabled());
            (drucken ? d->btnEndekv4 : d->btnabbruchkv4)->Click();
        });
        a.Auf<TToolsMemoForm>([&](TToolsMemoForm* m) {
            m->btndruckkv4->Click();
            // Read after the print dialog has closed. The buttons must be usable again after
            // cancelling as well as after printing.
            frei = m->btnEndekv4->Enabled() && m->btndruckkv4->Enabled();
            m->btnabbruchkv4->Click();
        });
        a.Installiere();
        String text = u"Druckzeile eins\r\nDruckzeile zwei";
        oToolsFkt->EingabeMemo(u"", nullptr, text, u"", false, true, false, u"", nullptr, u"");
        EXPECT_TRUE(frei);
        EXPECT_EQ(std::filesystem::exists(pdf), drucken);
        if (!drucken) continue;
        const auto w = PdfWoerter(pdf);
        // The word stands in the second line alone, so finding it shows that printing did not stop
        // after the first.
        const PdfWort* z = FindeWort(w, "zwei");
        ASSERT_TRUE(z);
        // Left margin 15 mm (from the printer's edge, as the page rectangle is given).
        EXPECT_NEAR(FindeWort(w, "Druckzeile")->x0 * 25.4 / 72, 15, 3.0);
    }
}

}  // namespace
