// The dialogs of the search settings and of the result list on real forms: saving asks before it
// replaces, the close button saves nothing, a setting gone meanwhile is reported, values cut for
// storing are named; the delete question's answers, its heading and its disabled choice.
#include "common/check_umgebung.h"

#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "log/check/lc_frage_loeschen.h"
#include "log/check/lc_werte.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/control_probe.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

// Runs the dialogs for stored search settings and the delete question without a user. The fixture
// replaces the message hooks and the dialog responder, so a form opened by a controller is handed
// to a callback that types, picks and clicks on it. A test sets imDialog or inFrage, calls
// Execute, and then checks the answer, the stored setting and the texts gathered in fragen and
// hinweise. The settings lie in a table that outlives a single test, so it is emptied before and
// after each one.
std::string U8(const String& s) { return StringToUtf8(s); }

void Bild(TCustomForm* f, const char16_t* name) {
    // Without a non-empty KORVANE_SCREENS no picture is written, and a failed screenshot cannot
    // fail the test.
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
            EXPECT_TRUE(SaveFormScreenshot(f, name));
        }
}

class LCDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::CheckLogbuch();
        Leere();
        alteHooks_ = MessageDialogHooks();
        // Starting from a copy keeps the hooks that are not replaced here.
        TMessageDialogHooks h = alteHooks_;
        h.JaNeinFrage = [this](const String&, const String&, const String& f, bool, bool) {
            fragen.push_back(U8(f));
            // 6 and 7 are the Windows answers IDYES and IDNO. The member ja is read when the
            // question comes up, so a test can change the answer between two saves.
            return ja ? 6 : 7;
        };
        h.Achtung = [this](const String&, const String& t) { hinweise.push_back(U8(t)); };
        SetMessageDialogHooks(h);
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            // A dialog for which no callback is set is cancelled instead of waiting for input.
            a.Result = mrCancel;
            if (r.Kind != dkForm) return a;
            // A callback that clicks a button returns mrNone, which leaves the result to the
            // click; any other value is used as the dialog's result.
            if (auto* f = dynamic_cast<TSpeicherLadeAusListeTemplateForm*>(r.Form); f && imDialog) a.Result = imDialog(*f);
            if (auto* f = dynamic_cast<TLCFrageLoeschenForm*>(r.Form); f && inFrage) a.Result = inFrage(*f);
            return a;
        });
    }
    void TearDown() override {
        // The responder and the hooks capture this fixture, so the previous ones must be back
        // before it is destroyed.
        SetDialogResponder(alt_);
        SetMessageDialogHooks(alteHooks_);
        Leere();
    }
    static void Leere() {
        // Fetches the first record anew after each delete until none is left. A failed delete
        // leaves through the assertion, as the loop would otherwise meet the same record forever.
        TdbLCWerte t(eLCWerte14, eTreiberSQLite);
        while (t.Erste(1, eDBLimit1, String())) ASSERT_TRUE(t.Loesche());
    }
    static TRecLogCheckValuesErweitert14 Werte(const String& wert) {
        TRecLogCheckValuesErweitert14 w{};
        // Only the first row is filled, the one that Gespeichert reads back.
        w[0] = {2, 9, wert};
        return w;
    }
    static TLCListe Liste(const char* call) {
        TLCListe l{};
        l.CALL.Assign(call);
        return l;
    }
    // Saves through the dialog: the name typed, then "Speichern".
    bool Speichere(const char16_t* name, const String& wert, Byte art = 1) {
        // This replaces any callback set earlier, so a test installs its own only after its saves.
        imDialog = [name](TSpeicherLadeAusListeTemplateForm& f) {
            f.eName->SetText(name);
            f.btnSpeichernkv4->Click();
            return mrNone;
        };
        TLCEinstellungenSpeichernCtrl c(nullptr, 1, art, Werte(wert), Liste("DL1AA"), logbuch);
        // Both are needed: Execute can return true while Erledigt stays false, as when a picked
        // setting has vanished.
        return c.Execute() && c.Erledigt;
    }
    static std::string Gespeichert(const char16_t* name) {
        TRecLogCheckValues14 v{};
        Byte art = 0;
        TLCListe l{};
        // Reads past the dialog, straight from the store; "-" tells a missing setting from one
        // with an empty value.
        if (!LCEinstellungenSpeichernFkt().LadeLCWerte(name, v, art, l)) return "-";
        return std::string(v[0].w.view());
    }

    TdbProject* logbuch = nullptr;
    std::function<TModalResult(TSpeicherLadeAusListeTemplateForm&)> imDialog;
    std::function<TModalResult(TLCFrageLoeschenForm&)> inFrage;
    // Both lists grow through the whole test, so a size check counts all messages since its start.
    std::vector<std::string> fragen, hinweise;
    bool ja = true;

private:
    TMessageDialogHooks alteHooks_;
    TDialogResponder alt_;
};

TEST_F(LCDialogTest, SavingUnderAnExistingNameAsksFirst) {
    ASSERT_TRUE(Speichere(u"DX", u"DL"));
    EXPECT_TRUE(fragen.empty());
    ja = false;
    // The refused question makes the save fail, and the stored value stays "DL" until the same
    // save is repeated with yes.
    EXPECT_FALSE(Speichere(u"DX", u"JA"));
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_NE(fragen[0].find("DX"), std::string::npos);
    EXPECT_EQ(Gespeichert(u"DX"), "DL");
    ja = true;
    EXPECT_TRUE(Speichere(u"DX", u"JA"));
    EXPECT_EQ(Gespeichert(u"DX"), "JA");
    EXPECT_TRUE(hinweise.empty());

    // The close button closes without saving, whatever was typed.
    imDialog = [](TSpeicherLadeAusListeTemplateForm& f) {
        f.eName->SetText(u"Geschlossen");
        // Hands back the button's own modal result instead of clicking it, so the typed name is
        // there when the dialog closes.
        return f.qkBitBtn1->ModalResult();
    };
    TLCEinstellungenSpeichernCtrl c(nullptr, 1, 1, Werte(u"F"), Liste(""), logbuch);
    EXPECT_FALSE(c.Execute());
    EXPECT_EQ(Gespeichert(u"Geschlossen"), "-");

    // A value too long for the stored form is cut, and its row named.
    ASSERT_TRUE(Speichere(u"Lang", String(60, u'L')));
    // Sixty characters go in and fifty come back; the message counts rows from one, so index 0 is
    // reported as 1.
    EXPECT_EQ(Gespeichert(u"Lang"), std::string(50, 'L'));
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find("1"), std::string::npos);
}

TEST_F(LCDialogTest, LoadingAPickedSettingAndOneDeletedMeanwhile) {
    ASSERT_TRUE(Speichere(u"Europa", u"DL", 1));
    ASSERT_TRUE(Speichere(u"Asien", u"JA", 0));
    auto lade = [&](const char16_t* name, bool vorherLoeschen) {
        imDialog = [=](TSpeicherLadeAusListeTemplateForm& f) {
            EXPECT_TRUE(f.btnLadenkv4->Visible());
            EXPECT_EQ(f.Liste->Items().Count(), 2);
            // "Asien" was saved second but stands first, so the list does not follow the order of
            // saving.
            EXPECT_EQ(U8(f.Liste->Items()[0]), "Asien");
            f.Liste->SetItemIndex(f.Liste->Items().IndexOf(name));
            // Setting the index from code raises no click event, so the handler is called by hand.
            f.ListeClick();
            Bild(&f, u"lc_einstellung_laden");
            // The entry is deleted after the list was filled and the row picked, so the load
            // button meets a name that is still shown but no longer stored.
            if (vorherLoeschen) LCEinstellungenSpeichernFkt().LoescheLCWerte(name);
            f.btnLadenkv4->Click();
            return mrNone;
        };
        // "vorher" and kind 7 occur in neither stored setting, so an overwritten field can be told
        // from an untouched one.
        TRecLogCheckValuesErweitert14 w = Werte(u"vorher");
        auto c = std::make_unique<TLCEinstellungenSpeichernCtrl>(nullptr, 2, 7, w, Liste("vorher"), logbuch);
        EXPECT_TRUE(c->Execute());
        return c;
    };
    auto c = lade(u"Asien", false);
    EXPECT_TRUE(c->Erledigt);
    // The kind goes from 7 to the stored 0, and the call list becomes the "DL1AA" that Speichere
    // always passes.
    EXPECT_EQ(c->altLCArt, 0);
    EXPECT_EQ(c->altLogCheckValues[0].w.view(), "JA");
    EXPECT_EQ(c->altLCListe.CALL.view(), "DL1AA");
    EXPECT_TRUE(hinweise.empty());

    // The first load removed nothing, so this dialog still opens with two entries. Execute returns
    // true, yet kind, values and list keep what was passed in.
    c = lade(u"Europa", true);
    EXPECT_FALSE(c->Erledigt);
    EXPECT_EQ(c->altLCArt, 7);
    EXPECT_EQ(c->altLogCheckValues[0].w.view(), "vorher");
    EXPECT_EQ(c->altLCListe.CALL.view(), "vorher");
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find("Europa"), std::string::npos);
}

TEST_F(LCDialogTest, DeleteRemovesTheSelectedEntryNotTheTypedName) {
    ASSERT_TRUE(Speichere(u"Europa", u"DL"));
    ASSERT_TRUE(Speichere(u"Asien", u"JA"));
    imDialog = [](TSpeicherLadeAusListeTemplateForm& f) {
        f.Liste->SetItemIndex(f.Liste->Items().IndexOf(u"Asien"));
        f.ListeClick();
        // Typed after the pick, so that the name field and the selection disagree and only the
        // selection can explain which entry goes.
        f.eName->SetText(u"Europa");
        f.btnLoeschenkv4->Click();
        EXPECT_EQ(f.Liste->Items().Count(), 1);
        // The dialog ends as cancelled, but the delete has already taken effect and is not undone.
        return mrCancel;
    };
    TLCEinstellungenSpeichernCtrl c(nullptr, 1, 1, Werte(u"F"), Liste(""), logbuch);
    EXPECT_FALSE(c.Execute());
    EXPECT_EQ(Gespeichert(u"Asien"), "-");
    EXPECT_EQ(Gespeichert(u"Europa"), "DL");
}

TEST_F(LCDialogTest, DeleteQuestionAnswers) {
    struct Fall {
        const char* name;
        bool vorgabeListe, nurLog;
        const char16_t* frage;
        std::function<TModalResult(TLCFrageLoeschenForm&)> tue;
        // In these cases 0 means no delete, 1 the list only and 2 the logbook.
        Byte ergebnis;
    } faelle[] = {
        {"list only preselected, OK", true, false, u"",
         [](TLCFrageLoeschenForm& f) {
             EXPECT_TRUE(f.rListe->Checked());
             EXPECT_TRUE(f.rListe->Enabled());
             // An empty question falls back to this standard text; the next case passes its own
             // and sees it unchanged.
             EXPECT_EQ(U8(f.lCaption2->Caption()), U8(Uebersetze(u"aktuellen Eintrag löschen")));
             f.btnEndeKv4->Click();
             return mrNone;
         },
         1},
        {"list and logbook chosen", true, false, u"3 QSO löschen?",
         [](TLCFrageLoeschenForm& f) {
             EXPECT_EQ(U8(f.lCaption2->Caption()), "3 QSO löschen?");
             // Choosing the logbook overrides the preselected list, so the answer changes from 1
             // to 2.
             f.rLog->SetChecked(true);
             Bild(&f, u"lc_frage_loeschen");
             f.btnEndeKv4->Click();
             return mrNone;
         },
         2},
        {"only the logbook may be chosen", false, true, u"",
         [](TLCFrageLoeschenForm& f) {
             EXPECT_TRUE(f.rListe->Visible());
             // The list choice stays visible but disabled, and with no list preselection the
             // logbook is already checked.
             EXPECT_FALSE(f.rListe->Enabled());
             EXPECT_TRUE(f.rLog->Checked());
             f.btnEndeKv4->Click();
             return mrNone;
         },
         2},
        {"list preselected although disabled", true, true, u"",
         [](TLCFrageLoeschenForm& f) {
             // Disabling the choice does not move the preselection: with both flags true, OK still
             // answers 1.
             EXPECT_FALSE(f.rListe->Enabled());
             f.btnEndeKv4->Click();
             return mrNone;
         },
         1},
        {"Abbrechen", false, false, u"",
         [](TLCFrageLoeschenForm& f) {
             f.btnabbruchkv4->Click();
             return mrNone;
         },
         0},
        {"close box", false, false, u"", [](TLCFrageLoeschenForm&) { return mrCancel; }, 0},
        {"Escape", false, false, u"",
         [](TLCFrageLoeschenForm& f) {
             // The key goes to the form itself, so closing with 0 has to come from the form's own
             // key handling.
             kv::test::Taste(&f, VK_ESCAPE);
             return mrNone;
         },
         0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        inFrage = f.tue;
        // A new controller for each case keeps one case's choice out of the next.
        TLCFrageLoeschenCtrl c;
        c.Init(nullptr, f.frage, f.vorgabeListe, f.nurLog);
        EXPECT_EQ(c.Execute(), f.ergebnis);
    }
}

}  // namespace
