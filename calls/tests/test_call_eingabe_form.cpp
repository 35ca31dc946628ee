// The call list entry window shown by the call list functions on the running program's call,
// background and note tables: new and changed entries, values taken from the background data, the
// first letter of name and QTH, the refused empty call, the note page's question and save buttons,
// and the links found in the e-mail text.
#include "calls/call_eingabe_form.h"
#include "calls/call_liste_fkt.h"

#include "core/settings/general_switches.h"
#include "core/settings/setup_services.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/calls/call_table.h"
#include "ui/widgets/qk_hyperlink.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// The tests run against the program's own tables, and the call that opens the window blocks until
// it is closed. Each test therefore hands its clicks and checks to ImFenster first and then calls
// Neu or Aendern, while message boxes are answered by the hooks and recorded.
class CallEingabe : public ::testing::Test {
protected:
    void SetUp() override {
        for (enumCall k : {eCallCB, eCallHG, eCallCBNotiz}) {
            TdbCall c(k, eTreiberSQLite, eDBFlushNein);
            c.LeereTabelle(false);
        }
        // Starting from a copy of the present hooks leaves every hook that is not replaced below
        // working as before.
        TMessageDialogHooks h = alt;
        // The question is recorded as heading and text joined by " | ". The result is 6 for yes
        // and 7 for no, chosen by antwortJa at the moment of asking, so a test can change its
        // answer while the window is open.
        h.JaNeinFrage = [this](const String&, const String& kopf, const String& frage, bool, bool) {
            fragen.push_back(U8(kopf + u" | " + frage));
            return antwortJa ? 6 : 7;
        };
        h.Achtung = [this](const String&, const String& text) { meldungen.push_back(U8(text)); };
        h.Fehler = [this](const String& text) { meldungen.push_back(U8(text)); };
        SetMessageDialogHooks(h);
        // The call list functions remember the last page from one window to the next. Without this
        // reset a test could open on the page that the previous one left.
        DatenCallCBFkt().lasttab = 0;
    }
    void TearDown() override {
        // The hook holds a function with references to local variables of a finished test. It has
        // to go before another window is shown.
        SetFormShownHook(nullptr);
        SetMessageDialogHooks(alt);
        DatenCallCBFkt().lasttab = 0;
    }
    // Runs `tun` on the entry window each time it is shown modally.
    void ImFenster(std::function<void(TDatenCallCBEingForm&)> tun) {
        // The function is copied into the hook and so outlives this call, but the variables it
        // refers to must live until the window has closed. The cast passes over other forms, and
        // IsModal passes over a showing that is not modal. A further call replaces the earlier
        // function.
        SetFormShownHook([tun](TCustomForm* f) {
            if (auto* w = dynamic_cast<TDatenCallCBEingForm*>(f); w && w->IsModal()) tun(*w);
        });
    }
    // After adding, the call is searched again so that the table object stands on the stored
    // record. The reference number returned is the one that Aendern needs.
    static Integer Lege(enumCall k, const String& call, const String& name) {
        TdbCall c(k, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        c.SetCall(call);
        c.SetName(name);
        EXPECT_TRUE(c.Add(eDBAddStd));
        EXPECT_TRUE(c.FindeCall(call, false));
        return c.getWorkRefNr();
    }
    static Integer Anzahl() {
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        Integer n = 0;
        for (bool ok = c.Erste(1, eDBLimitAll, String()); ok; ok = c.Naechste(true, true)) ++n;
        return n;
    }
    // Each read opens a new table object, so the value comes from the stored record and not from
    // one still held by the window. The text "<fehlt>" keeps a missing record apart from an empty
    // field.
    static String Feld(const String& call, String (TdbCall::*f)() const) {
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        return c.FindeCall(call, false) ? (c.*f)() : String(u"<fehlt>");
    }
    // Initialised when the fixture is constructed, before SetUp installs its own hooks, so it
    // holds the set that TearDown puts back.
    TMessageDialogHooks alt = MessageDialogHooks();
    std::vector<std::string> fragen, meldungen;
    bool antwortJa = true;
};

TEST_F(CallEingabe, NewEntryCancelAddsNothingOkAddsOneAndAnEmptyCallIsRefused) {
    // Counts the windows across the three calls of Neu: cancel, refused OK, accepted OK.
    int schritt = 0;
    ImFenster([&](TDatenCallCBEingForm& w) {
        ++schritt;
        if (schritt == 1) {
            kv::test::TippeText(w.eCLCall, u"dl1ab");
            w.btnabbruchkv4->Click();
        } else if (schritt == 2) {
            // OK with a blank call: refused, the window stays open.
            kv::test::TippeText(w.eCLCall, u"  ");
            w.btnendekv4->Click();
            // A modal result of mrNone keeps the window open. The cancel that follows is needed to
            // end it, or Neu would not return.
            EXPECT_EQ(w.ModalResult(), mrNone);
            w.btnabbruchkv4->Click();
        } else {
            kv::test::TippeText(w.eCLCall, u"dl1ab");
            kv::test::TippeText(w.eCLName, u"otto");
            // The heading follows the typing at once and shows the call in upper case before
            // anything is saved.
            EXPECT_EQ(U8(w.labelcall->Caption()), "DL1AB");
            w.btnendekv4->Click();
        }
    });
    Integer ref = 0;
    EXPECT_FALSE(DatenCallCBFkt().Neu(ref, nullptr));
    EXPECT_EQ(Anzahl(), 0);
    EXPECT_FALSE(DatenCallCBFkt().Neu(ref, nullptr));
    EXPECT_EQ(Anzahl(), 0);
    // Exactly one message after two windows: the blank call was reported, and the plain cancel in
    // the first window said nothing.
    EXPECT_EQ(meldungen, (std::vector<std::string>{U8(Uebersetze(u"kein Call angegeben"))}));
    ASSERT_TRUE(DatenCallCBFkt().Neu(ref, nullptr));
    EXPECT_EQ(Anzahl(), 1);
    EXPECT_EQ(U8(Trim(Feld(u"DL1AB", &TdbCall::Name))), "Otto");
}

TEST_F(CallEingabe, TheFirstLetterOfNameAndQthIsUpperCasedOnlyForAToZ) {
    // One record serves all the cases, and each pass overwrites the name and QTH of the pass
    // before.
    const Integer ref = Lege(eCallCB, u"DL2CD", u"x");
    struct Fall {
        const char16_t* eingabe;
        // The stored text differs from the input only where the first character is a small letter
        // from a to z. The umlaut in "ärger" and the digit in "1abc" stay as entered, and "Eva"
        // already begins with a capital.
        const char* gespeichert;
    } const faelle[] = {{u"otto", "Otto"}, {u"zeno", "Zeno"}, {u"ärger", "ärger"}, {u"1abc", "1abc"}, {u"Eva", "Eva"}};
    for (const Fall& f : faelle) {
        ImFenster([&](TDatenCallCBEingForm& w) {
            w.eCLName->SetText(f.eingabe);
            w.eCLQTH->SetText(f.eingabe);
            w.btnendekv4->Click();
        });
        EXPECT_TRUE(DatenCallCBFkt().Aendern(ref, nullptr));
        EXPECT_EQ(U8(Trim(Feld(u"DL2CD", &TdbCall::Name))), f.gespeichert);
        EXPECT_EQ(U8(Trim(Feld(u"DL2CD", &TdbCall::QTH))), f.gespeichert);
    }
}

// Both tables hold DL3XY, but only the background record has a name. The window is confirmed
// without touching a field, so the name found afterwards in the call table can only have come from
// the value filled in on opening.
TEST_F(CallEingabe, AnEmptyNameShowsTheBackgroundNameAndOkWritesIt) {
    Lege(eCallHG, u"DL3XY", u"Karl");
    const Integer ref = Lege(eCallCB, u"DL3XY", u"");
    std::string gezeigt;
    ImFenster([&](TDatenCallCBEingForm& w) {
        gezeigt = U8(Trim(w.eCLName->Text()));
        w.btnendekv4->Click();
    });
    EXPECT_TRUE(DatenCallCBFkt().Aendern(ref, nullptr));
    EXPECT_EQ(gezeigt, "Karl");
    EXPECT_EQ(U8(Trim(Feld(u"DL3XY", &TdbCall::Name))), "Karl");
}

TEST_F(CallEingabe, LeavingTheNotePageWithChangesAsksAndTheSaveButtonsStoreAtOnce) {
    const Integer ref = Lege(eCallCB, u"DL4NO", u"Otto");
    DatenCallCBEingFkt().SaveCallNotiz(u"DL4NO", u"alt");
    std::string behalten, nachSpeichern;
    ImFenster([&](TDatenCallCBEingForm& w) {
        // ZeigeSeite takes the Tag of the page, so the test does not depend on fixed page numbers.
        w.ZeigeSeite(w.TabNotiz->Tag());
        EXPECT_EQ(U8(w.MemoCallnotiz->Text()), "alt");
        EXPECT_FALSE(w.lSaveNotizkv4->Enabled());
        // The typed text goes in front of what is there: "neu " and "alt" become "neu alt", the
        // text expected further down.
        kv::test::TippeText(w.MemoCallnotiz, u"neu ");
        EXPECT_TRUE(w.lSaveNotizkv4->Enabled());
        // No: the stored note stays, the window keeps the edited text.
        antwortJa = false;
        // Leaving the page is what raises the question. It is asked through the hook during this
        // call, so antwortJa has to be set beforehand.
        w.ZeigeSeite(w.taballgemein->Tag());
        EXPECT_EQ(U8(DatenCallCBEingFkt().GetCallNotiz(u"DL4NO")), "alt");
        behalten = U8(w.MemoCallnotiz->Text());
        // Yes on the next change.
        w.ZeigeSeite(w.TabNotiz->Tag());
        antwortJa = true;
        // Nothing was typed since the refusal. The question comes a second time because the text
        // kept in the window still counts as unsaved.
        w.ZeigeSeite(w.taballgemein->Tag());
        nachSpeichern = U8(DatenCallCBEingFkt().GetCallNotiz(u"DL4NO"));
        // Emptied and saved with the button: the note record goes, and leaving asks nothing.
        w.ZeigeSeite(w.TabNotiz->Tag());
        w.MemoCallnotiz->SetText(u"");
        w.MemoCallnotiz->SetModified(true);  // as the emptying keys leave it
        w.lSaveNotizkv4->Click();
        w.ZeigeSeite(w.taballgemein->Tag());
        w.btnabbruchkv4->Click();
    });
    // Cancel makes Aendern return false, yet the notes saved on the way remain stored. Saving a
    // note does not wait for OK.
    EXPECT_FALSE(DatenCallCBFkt().Aendern(ref, nullptr));
    EXPECT_EQ(behalten, "neu alt");
    EXPECT_EQ(nachSpeichern, "neu alt");
    // The vector holds the same question twice, once for the no and once for the yes. A third
    // entry would mean that leaving the page after the save button had asked again.
    EXPECT_EQ(fragen, (std::vector<std::string>(
                          2, U8(Uebersetze(u"Der Notiztext wurde geändert.") + u" | " + Uebersetze(u"Notizänderungen speichern?")))));
    TdbCall n(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    EXPECT_FALSE(n.FindeCall(u"DL4NO", false));
}

// Here the page is not changed. OK itself has to ask about the open note, and antwortJa is still
// true from the fixture, so the single question leads to a stored note.
TEST_F(CallEingabe, OkOnTheNotePageOffersTheUnsavedNote) {
    const Integer ref = Lege(eCallCB, u"DL6NO", u"Otto");
    ImFenster([&](TDatenCallCBEingForm& w) {
        w.ZeigeSeite(w.TabNotiz->Tag());
        kv::test::TippeText(w.MemoCallnotiz, u"neu");
        w.btnendekv4->Click();
    });
    EXPECT_TRUE(DatenCallCBFkt().Aendern(ref, nullptr));
    EXPECT_EQ(fragen.size(), 1u);
    EXPECT_EQ(U8(DatenCallCBEingFkt().GetCallNotiz(u"DL6NO")), "neu");
}

TEST_F(CallEingabe, APreloadedWindowServesEveryCallAndKeepsItsPage) {
    const auto altSchema = SetupHooks().Farbschema;
    // The preload switch depends on the colour scheme, which is read through this hook. The
    // assertion below makes sure that it is really on before the preload is started.
    SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    const Integer a = Lege(eCallCB, u"DL7AA", u"Anton"), b = Lege(eCallCB, u"DL7BB", u"Berta");
    DatenCallCBFkt().StartePreloads(nullptr);
    ASSERT_NE(DatenCallCBFkt().DatenCallCBEingCtrl, nullptr);
    std::vector<TDatenCallCBEingForm*> fenster;
    std::vector<std::string> namen;
    std::vector<Integer> seiten;
    ImFenster([&](TDatenCallCBEingForm& w) {
        fenster.push_back(&w);
        namen.push_back(U8(Trim(w.eCLName->Text())));
        seiten.push_back(w.GetTab());
        w.ZeigeSeite(w.tabMitgliedschaften->Tag());
        w.btnendekv4->Click();
    });
    EXPECT_TRUE(DatenCallCBFkt().Aendern(a, nullptr));
    EXPECT_TRUE(DatenCallCBFkt().Aendern(b, nullptr));
    ASSERT_EQ(fenster.size(), 2u);
    // The same address twice shows that one window was used again and not rebuilt. The names prove
    // that its fields were nevertheless loaded anew for the second call.
    EXPECT_EQ(fenster[0], fenster[1]);
    EXPECT_EQ(namen, (std::vector<std::string>{"Anton", "Berta"}));
    // The first window opens on page 0 because SetUp reset lasttab. It is closed on the membership
    // page, and the second opens there, on page 1.
    EXPECT_EQ(seiten, (std::vector<Integer>{0, 1}));
    DatenCallCBFkt().EntfernePreloads();
    EXPECT_EQ(DatenCallCBFkt().DatenCallCBEingCtrl, nullptr);
    SetupHooks().Farbschema = altSchema;
}

TEST_F(CallEingabe, TheLinksOfTheEMailText) {
    const Integer ref = Lege(eCallCB, u"DL5WW", u"Otto");
    struct Fall {
        const char16_t* text;
        const char* mail;
        const char* web;
    } const faelle[] = {
        {u"otto@example.org, mehr", "otto@example.org", ""},
        {u"Mail otto@example.org/x siehe https://example.org/a/b;weiter", "otto@example.org", "https://example.org/a/b"},
        {u"www.example.org/qsl, dann", "", "www.example.org/qsl"},
    };
    std::vector<std::string> mail, web;
    ImFenster([&](TDatenCallCBEingForm& w) {
        // Nothing sets the links before the text is edited.
        EXPECT_EQ(U8(w.lCL_Mail->Caption()), "");
        w.ZeigeSeite(w.TabZusatz->Tag());
        for (const Fall& f : faelle) {
            // All the cases go through the same window one after another. The third therefore also
            // has to remove the mail link left by the second.
            w.eCLEMail->SetText(f.text);
            mail.push_back(U8(w.lCL_Mail->Caption()));
            web.push_back(U8(w.lCL_Web->Caption()));
        }
        // The web link opens as an address with its scheme.
        EXPECT_EQ(U8(w.lCL_Web->URL()), "http://www.example.org/qsl");
        w.btnabbruchkv4->Click();
    });
    DatenCallCBFkt().Aendern(ref, nullptr);
    // The later loop reads by index, so the count is checked first. It also shows that the window
    // really opened and ran every case.
    ASSERT_EQ(mail.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        // A text without "@" clears the mail link.
        EXPECT_EQ(mail[i], faelle[i].mail) << i;
        EXPECT_EQ(web[i], faelle[i].web) << i;
    }
}

}  // namespace
