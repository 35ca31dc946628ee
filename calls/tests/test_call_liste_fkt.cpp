// The call list's data functions on the running program's call list: delete with its questions,
// new entries through the entry window's operation, and the maintenance export.
#include "foundation/dictionary.h"
#include "calls/call_liste_fkt.h"

#include "calls/call_eingabe_form.h"
#include "platform/vcl/forms.h"

#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "tables/calls/call_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Runs delete, new entry and export against the real call table while hooks stand in for the user.
// The fixture empties the table, records questions and notes as text, and answers questions from
// antwortJa. Each test then acts through DatenCallCBFkt and reads the result back with a fresh
// table object or from the exported file. Hooks, own call and maintenance list are global state,
// so they are saved before and restored after each test.
std::string U8(const String& s) { return StringToUtf8(s); }

class CallListeFkt : public ::testing::Test {
protected:
    void SetUp() override {
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        c.LeereTabelle(false);
        alt = MessageDialogHooks();
        // Starting from a copy keeps the hooks that are not replaced here; alt stays untouched for
        // the restore.
        TMessageDialogHooks h = alt;
        h.JaNeinFrage = [this](const String& cap, const String& kopf, const String& frage, bool, bool) {
            fragen.push_back(U8(cap + u" | " + kopf + u" | " + frage));
            // 6 is the dialog's answer for yes, 7 for no.
            return antwortJa ? 6 : 7;
        };
        h.Hinweis = [this](const String&, const String& kopf, const String& text, bool, bool) {
            hinweise.push_back(U8(kopf + u" | " + text));
            return false;
        };
        SetMessageDialogHooks(h);
        call = oSetups->GlobCall_;
        pflege = Setups().getWeitere()->DatenpflegeCalls;
    }
    void TearDown() override {
        SetMessageDialogHooks(alt);
        // The form hook of the new-entry test refers to that test's local variables, so it must
        // not outlive the test and run for a later window.
        SetFormShownHook(nullptr);
        oSetups->GlobCall_ = call;
        Setups().getWeitere()->DatenpflegeCalls = pflege;
    }
    // Adds an entry and then searches for its exact call, so that the returned record number
    // belongs to the stored row.
    static Integer Lege(const String& call, const String& name) {
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        c.SetCall(call);
        c.SetName(name);
        EXPECT_TRUE(c.Add(eDBAddStd));
        EXPECT_TRUE(c.SearchCall(Trim(call), eDBSearchGleich));
        return c.getWorkRefNr();
    }
    // A new table object looks the call up, so the answer does not depend on a record some other
    // object still holds.
    static bool Da(const String& call) {
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        return c.FindeCall(call, false);
    }
    TMessageDialogHooks alt;
    std::vector<std::string> fragen, hinweise;
    bool antwortJa = true;
    String call, pflege;
};

TEST_F(CallListeFkt, DeleteAsksOnceAndDeletesExactlyTheNumbers) {
    const Integer a = Lege(u"DL1AB", u"Otto"), b = Lege(u"DL2CD", u"Hans"), c = Lege(u"DL3EF", u"Fritz");
    const Integer d = Lege(u"DL4GH", u"Karl");
    TStringList eins;
    eins.Add(IntToStr(a));
    antwortJa = false;
    EXPECT_FALSE(DatenCallCBFkt().Loeschen(eins));
    EXPECT_TRUE(Da(u"DL1AB"));
    antwortJa = true;
    EXPECT_TRUE(DatenCallCBFkt().Loeschen(eins));
    EXPECT_FALSE(Da(u"DL1AB"));
    TStringList drei;
    for (Integer r : {b, c, d}) drei.Add(IntToStr(r));
    EXPECT_TRUE(DatenCallCBFkt().Loeschen(drei));
    EXPECT_FALSE(Da(u"DL2CD") || Da(u"DL3EF") || Da(u"DL4GH"));
    // Three questions for three calls with entries: the refused one, the confirmed one and a
    // single one for the three numbers together. One number puts the call in the question; several
    // give the general wording.
    ASSERT_EQ(fragen.size(), 3u);
    const std::string kopf = U8(Uebersetze(u"Löschen")) + " | " + U8(Uebersetze(u"Sicherheitsabfrage")) + " | ";
    EXPECT_EQ(fragen[0], kopf + U8(Uebersetze(u"Call löschen?")) + " (DL1AB)");
    EXPECT_EQ(fragen[2], kopf + U8(Uebersetze(u"alle selektierten Einträge löschen?")));
    EXPECT_FALSE(DatenCallCBFkt().Loeschen(TStringList{}));
}

TEST_F(CallListeFkt, NewAnswersTheNewRecordOnlyWhenWritten) {
    Integer ref = -1;
    bool schreiben = false;
    int gezeigt = 0;
    // The hook runs once the window is shown and ends it by clicking a button, without which the
    // modal Neu would wait for a user. Other forms and non-modal showings are passed over.
    SetFormShownHook([&](TCustomForm* f) {
        auto* w = dynamic_cast<TDatenCallCBEingForm*>(f);
        if (!w || !w->IsModal()) return;
        ++gezeigt;
        EXPECT_EQ(U8(w->eCLCall->Text()), "");  // a new entry starts empty
        w->eCLCall->SetText(u"DL7XY");
        // The page is changed in both runs, but only the confirmed one carries the 2 over to
        // lasttab; after the cancel it is still 0.
        w->SetTab(2);
        if (schreiben) w->btnendekv4->Click();
        else w->btnabbruchkv4->Click();
    });
    EXPECT_FALSE(DatenCallCBFkt().Neu(ref, nullptr));
    EXPECT_FALSE(Da(u"DL7XY"));
    EXPECT_EQ(DatenCallCBFkt().lasttab, 0);
    schreiben = true;
    ASSERT_TRUE(DatenCallCBFkt().Neu(ref, nullptr));
    EXPECT_EQ(gezeigt, 2);
    TdbCall t(eCallCB, eTreiberSQLite, eDBFlushNein);
    ASSERT_TRUE(t.FindByRef(ref));
    EXPECT_EQ(U8(Trim(t.Call())), "DL7XY");
    // The page confirmed on is where the next window opens.
    EXPECT_EQ(DatenCallCBFkt().lasttab, 2);
    // lasttab outlives this test in the shared function object, so it goes back to the first page.
    DatenCallCBFkt().lasttab = 0;
}

TEST_F(CallListeFkt, ExportOnlyForAMaintenanceCall) {
    const std::filesystem::path datei = std::filesystem::path(StringToUtf8(Setups().DirDaten())) / "KV6CBUCH.CSV";
    // A file left by an earlier run would make the check for "no export" fail.
    std::filesystem::remove(datei);
    {
        TdbCall c(eCallCB, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        // Blanks around the values and small letters are deliberate: the file must hold the call,
        // locator, DOK and LDK in capitals and without outer blanks, while the name keeps its
        // case, as "hans" shows.
        c.SetCall(u" dl1ab");
        c.SetName(u" Jürgen;Otto ");
        c.SetLoc(u"jo30ab");
        c.SetDOK(u"g24");
        c.SetLDK(u"ko");
        ASSERT_TRUE(c.Add(eDBAddStd));
    }
    Lege(u"DK2XX", u"hans");
    oSetups->GlobCall_ = u"DL1TST";
    Setups().getWeitere()->DatenpflegeCalls.clear();
    DatenCallCBFkt().ExportAlle();
    EXPECT_FALSE(std::filesystem::exists(datei));
    EXPECT_TRUE(hinweise.empty());
    // The own call DL1TST is the second of two calls separated by a blank, so the list is not
    // compared as one whole text. With the empty list above there was neither a file nor a note.
    Setups().getWeitere()->DatenpflegeCalls = u"DK0XX DL1TST";
    DatenCallCBFkt().ExportAlle();
    std::ifstream f(datei, std::ios::binary);
    std::stringstream inhalt;
    inhalt << f.rdbuf();
    // Windows-1252, CR LF, table order; a ";" inside a value becomes ",".
    EXPECT_EQ(inhalt.str(), "DL1AB;JO30AB;G24;KO;J\xFCrgen,Otto\r\nDK2XX;;;;hans\r\n");
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], " | " + U8(Uebersetze(u"Export beendet. Datei KV6CBUCH.CSV im Ordner Daten abgelegt.")));
}

}  // namespace
