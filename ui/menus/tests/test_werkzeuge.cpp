// The single-line input and the insert question through the tool facade: defaults of title and
// prompt, the length limit, the history written after OK only, live keying in the order typed,
// the e-mail look-up and its consent, Escape; the seven answers of the insert question and a
// close from the window system.
#include "common/callbook_einsatz.h"
#include "common/dialog_fixture.h"
#include "common/geraete_probe.h"

#include "foundation/message_boxes.h"
#include "platform/vcl/input_sim.h"
#include "ui/menus/frage_einfuegen.h"
#include "ui/menus/tools_fkt.h"
#include "ui/menus/zeile_eingabe.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Fixture that reads back files the dialogs leave in the test's folder, byte for byte.
class Zeile : public DialogTest {
protected:
    std::string Datei(const std::string& name) {
        // A missing file yields an empty string and no error, so a search in the result simply
        // fails.
        std::ifstream in(std::filesystem::path(tmp.path()) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
};

}  // namespace

TEST_F(Zeile, EmptyTitleAndPromptGetTheirDefaultsAndTheLimitHolds) {
    struct Fall {
        String caption, prompt;
        Integer max;
        String titel, frage;
    };
    // A maximum of 0 means no limit. The typed line has 25 characters; with a limit of 15 it ends
    // as "DL0ABC Fieldday", which is exactly 15.
    const Fall faelle[] = {{u"", u"", 0, u"Korvane", Uebersetze(u"Eingabe Text:")},
                           {u"Neuer Contest", u"Name:", 15, u"Neuer Contest", u"Name:"}};
    for (const Fall& f : faelle) {
        String titel, frage, zeile;
        Integer max = -1;
        Antworte<TToolsZeileEingForm>([&](TToolsZeileEingForm* form) {
            titel = form->Caption();
            frage = form->lcaption->Caption();
            max = form->eZeile->MaxLength();
            // No address file is passed, so the button that opens it stays hidden.
            EXPECT_FALSE(form->btnemail->Visible());
            // Typed key by key instead of set as a whole, because the length limit of an edit
            // field acts on typing.
            kv::test::TippeText(form->eZeile, u"DL0ABC Fieldday Nord 2026");
            zeile = form->eZeile->Text();
            SaveFormScreenshot(form, u"menus_zeile");
            form->btnOK->Click();
        });
        String text = u"";
        EXPECT_TRUE(oToolsFkt->EingabeZeile(f.caption, f.prompt, text, u"", false, 0, f.max, u""));
        EXPECT_EQ(titel, f.titel);
        EXPECT_EQ(frage, f.frage);
        EXPECT_EQ(max, f.max);
        // The caller gets what the field held, so the cut happens in the field and not on the way
        // back.
        EXPECT_EQ(text, zeile);
        EXPECT_EQ(text.size(), f.max ? size_t(f.max) : size_t(25));
    }
}

TEST_F(Zeile, TheHistoryIsWrittenAfterOKOnlyAndOffersTheLineNextTime) {
    // Starts with a value of its own, so the test can tell an untouched text from an emptied one
    // after Escape.
    String text = u"alt";
    Antworte<TToolsZeileEingForm>([](TToolsZeileEingForm* f) {
        f->eZeile->SetText(u"verworfen");
        kv::test::Taste(f, VK_ESCAPE);
    });
    EXPECT_FALSE(oToolsFkt->EingabeZeile(u"", u"", text, u"", false, 0, 0, u"feldvorgabe"));
    EXPECT_EQ(text, u"alt");
    // The last argument names the history, and ".txt" is added to it. This check has to come
    // before the run with OK, which creates the file.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(tmp.path()) / "feldvorgabe.txt"));

    Antworte<TToolsZeileEingForm>([](TToolsZeileEingForm* f) {
        f->eZeile->SetText(u"599");
        f->btnOK->Click();
    });
    EXPECT_TRUE(oToolsFkt->EingabeZeile(u"", u"", text, u"", false, 0, 0, u"feldvorgabe"));
    EXPECT_EQ(text, u"599");
    EXPECT_NE(Datei("feldvorgabe.txt").find("599"), std::string::npos);

    std::vector<String> liste;
    Antworte<TToolsZeileEingForm>([&](TToolsZeileEingForm* f) {
        // The field need not have a drop-down box. If there is none, the list stays empty and the
        // search at the end fails.
        if (TComboBox* b = f->eZeile->Auswahlbox())
            for (Integer i = 0; i < b->Items().Count(); ++i) liste.push_back(b->Items()[i]);
        f->btnabbruch->Click();
    });
    String leer;
    EXPECT_FALSE(oToolsFkt->EingabeZeile(u"", u"", leer, u"", false, 0, 0, u"feldvorgabe"));
    EXPECT_NE(std::find(liste.begin(), liste.end(), String(u"599")), liste.end());
}

TEST_F(Zeile, LiveKeyingSendsEachCharacterAfterItsKeyPressInOrder) {
    // A keyer that records instead of sending. It reports itself closed until open is called, so
    // the dialog has to open it, and that call reveals the scheme it was given.
    struct TKeyer : kv::test::TKeyerProbe {
        std::vector<String> gesendet;
        bool offen = false;
        Byte schema = 0;
        bool isOpen() override { return offen; }
        bool open(Byte s, std::function<void()>) override {
            schema = s;
            return offen = true;
        }
        void SendeKeyerDirekt(const AnsiString& s) override { gesendet.push_back(AnsiToString(s)); }
    } keyer;
    // Declared after the keyer it points to, so it is destroyed first.
    kv::test::TGeraeteEinsatz geraete;
    geraete.keyer = &keyer;
    std::vector<String>& gesendet = keyer.gesendet;
    const Byte& schema = keyer.schema;
    String hinweis;
    Antworte<TToolsZeileEingForm>([&](TToolsZeileEingForm* f) {
        hinweis = f->lUntereingabe->Caption();
        kv::test::TippeText(f->eZeile, u"C");
        EXPECT_TRUE(gesendet.empty());  // not before the key press has been handled
        // The character goes out in a later message, after the key press is done. Without pumping
        // between the keys the test could not tell sending in step from sending all at the end.
        PumpeDialoge();
        kv::test::TippeText(f->eZeile, u"Q");
        PumpeDialoge();
        f->btnOK->Click();
    });
    String text;
    // The true switches live keying on, and the 3 after it is the scheme that arrives at open.
    EXPECT_TRUE(oToolsFkt->EingabeZeile(u"CW", u"Text:", text, u"", true, 3, 0, u""));
    EXPECT_EQ(gesendet, (std::vector<String>{u"C", u"Q"}));
    EXPECT_EQ(schema, 3);
    EXPECT_EQ(hinweis, Uebersetze(u"Betriebszeichen: - = Bindestrich | + = Ende"));

    // Without live keying nothing goes out.
    gesendet.clear();
    Antworte<TToolsZeileEingForm>([&](TToolsZeileEingForm* f) {
        kv::test::TippeText(f->eZeile, u"CQ");
        PumpeDialoge();
        f->btnOK->Click();
    });
    EXPECT_TRUE(oToolsFkt->EingabeZeile(u"", u"", text, u"", false, 0, 0, u""));
    EXPECT_TRUE(gesendet.empty());
}

TEST_F(Zeile, TheEMailLookUpFillsTheLineAndReachesTheCallCloudOnlyWithConsent) {
    oSetups->getExtern()->Programme.NutzeTessaro = true;
    // The consent governs the call cloud alone: the look-up and the filled line are expected in
    // both passes.
    for (bool zustimmung : {false, true}) {
        oSetups->getExtern()->Web.Webabfragen = zustimmung;
        String gesucht;
        std::vector<String> cloud;
        TCallbookEinsatz callbook;
        // Answers at once, from within the call. The browser object is a local and is valid for
        // the length of the callback only.
        callbook.Suche = [&](const String& call, TWinControl*, TEMailAdresseFertig fertig) {
            gesucht = call;
            TObject browser;
            fertig(&browser, true, u"op@example.org");
        };
        callbook.Cloud = [&](const String& call, const String& a) { cloud.push_back(call + u" " + a); };
        String zeile;
        Antworte<TToolsZeileEingForm>([&](TToolsZeileEingForm* f) {
            zeile = f->eZeile->Text();
            f->btnOK->Click();
        });
        String text;
        // The translated words in the prompt are the marker that starts the look-up, and the call
        // sign is taken from what follows. " DLØXYZ " is searched as "DL0XYZ": the blanks are cut
        // off and the "Ø" becomes a zero.
        EXPECT_TRUE(oToolsFkt->EingabeZeile(u"", Uebersetze(u"E-Mail-Adresse für") + u" DLØXYZ ", text, u"", false, 0, 0, u""));
        EXPECT_EQ(gesucht, u"DL0XYZ");
        EXPECT_EQ(zeile, u"op@example.org");
        // One entry with consent and none without; the list is new in each pass.
        EXPECT_EQ(cloud.size(), zustimmung ? 1u : 0u);
    }
    // A prompt without the marker starts no look-up.
    bool gestartet = false;
    TCallbookEinsatz callbook;
    // The callback of the look-up is ignored, since being called at all is already the failure.
    callbook.Suche = [&](const String&, TWinControl*, TEMailAdresseFertig) { gestartet = true; };
    Antworte<TToolsZeileEingForm>([](TToolsZeileEingForm* f) { f->btnabbruch->Click(); });
    String text;
    oToolsFkt->EingabeZeile(u"", u"Empfänger:", text, u"", false, 0, 0, u"");
    EXPECT_FALSE(gestartet);
}

TEST_F(Zeile, TheAddressFileButtonOpensTheFile) {
    std::vector<String> geoeffnet;
    TMessageDialogHooks h = MessageDialogHooks();
    // Records what would be opened, so no outside program starts.
    h.Go2Internet = [&](const String& z) { geoeffnet.push_back(z); };
    SetMessageDialogHooks(h);
    Antworte<TToolsZeileEingForm>([](TToolsZeileEingForm* f) {
        EXPECT_TRUE(f->btnemail->Visible());
        f->btnemail->Click();
        f->btnabbruch->Click();
    });
    String text;
    // The fourth argument is the address file. Its being filled makes the button visible, and its
    // path reaches the hook unchanged.
    EXPECT_FALSE(oToolsFkt->EingabeZeile(u"", u"", text, u"/daten/adressen.txt", false, 0, 0, u""));
    EXPECT_EQ(geoeffnet, (std::vector<String>{u"/daten/adressen.txt"}));
    // Taken out again because it refers to a local list of this test.
    h.Go2Internet = nullptr;
    SetMessageDialogHooks(h);
}

TEST_F(Zeile, TheInsertQuestionAnswersEachButtonAndACloseCancels) {
    // The answers count from 1 and the buttons from 0, so answer 3 belongs to BitBtn[2].
    for (Integer knopf = 1; knopf <= 7; ++knopf) {
        String frage;
        Antworte<TToolsFrageEinfuegenForm>([&](TToolsFrageEinfuegenForm* f) {
            frage = f->Label1->Caption();
            // The first button has the focus at the start, so the keyboard acts on it first.
            EXPECT_EQ(f->ActiveControl(), f->BitBtn[0]);
            if (knopf == 1) SaveFormScreenshot(f, u"menus_frage_einfuegen");
            f->BitBtn[knopf - 1]->Click();
        });
        EXPECT_EQ(oToolsFkt->FrageEinfuegen(u"DL1ABC    2026-05-01    12:00"), knopf);
        EXPECT_EQ(frage, u"DL1ABC    2026-05-01    12:00");
    }
    // Escape does nothing; a close asked for by the window system cancels the run.
    Antworte<TToolsFrageEinfuegenForm>([](TToolsFrageEinfuegenForm* f) {
        kv::test::Taste(f, VK_ESCAPE);
        EXPECT_EQ(f->ModalResult(), mrNone);
        // With the result still mrNone after Escape, it is this close that ends the dialog.
        f->Close();
    });
    // Closing the window gives the same answer as the seventh button, so a caller has one value to
    // check for cancelling.
    EXPECT_EQ(oToolsFkt->FrageEinfuegen(u"x"), 7);
}
