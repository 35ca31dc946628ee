// The logbook functions and the logbook dialog on real logbooks of the test program: new, change,
// delete and activate, with the dialog shown as a real window.
#include "test_logbuecher_fixture.h"

#include "core/settings/setup_services.h"
#include "foundation/dictionary.h"
#include "log/list/logbuch_dialog.h"
#include "platform/sys/paths.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"

#include <fstream>

namespace logbuchtest {
namespace {

// Runs Neu, Aendern, Loeschen and AktivierenRef on stored logbooks and reads the outcome back
// through a newly opened TdbProject. Dialog tests put a lambda in modal, which gets the shown
// form, fills its fields, clicks BitBtn3 and hands the form's modal result back to the waiting
// function. Delete tests queue their replies in antworten and then compare the recorded fragen.
// The active logbook is state shared between these calls, so a test sets it before it checks it.
// Null pads on the left, so 12 with five places becomes 00012, and a number already long enough
// stays as it is.
String Null(Integer n, size_t stellen) {
    String s = IntToStr(n);
    while (s.size() < stellen) s.insert(s.begin(), u'0');
    return s;
}

// The stream is a temporary, so it is closed at the end of the statement and the one-byte file is
// on disk when the function returns.
void Schreibe(const String& pfad) { std::ofstream(StringToUtf8(pfad)) << "x"; }

using TDialog = TDatenProjectEingForm;

TEST_F(LogbuchTest, ANewLogbookTakesItsFileNameFromItsNumberAndBecomesActive) {
    modal = [](TCustomForm* f) {
        auto* d = dynamic_cast<TDialog*>(f);
        // A form of another type fails the cast and is answered with cancel, so an unexpected
        // window cannot hold up the test.
        if (!d) return mrCancel;
        // A new logbook has no number and no QSOs yet.
        EXPECT_FALSE(d->btnzaehlen->Visible() && KV7Fkt(eKV7FktAllg));
        d->eName->SetText(u"Neues Logbuch");
        SaveFormScreenshot(d, u"logbuch_dialog");
        d->BitBtn3Click();
        return d->ModalResult();
    };
    Integer nr = 0;
    ASSERT_TRUE(DatenProjectFkt().Neu(nr, nullptr));
    // Noted before the checks below, because a failing ASSERT leaves the test at once and the
    // number would be lost.
    neue.push_back(nr);
    // Number 12 gives LB600012.DAT: a three-character prefix and five digits, eight characters
    // before the extension.
    EXPECT_EQ(U8(Datei(nr)), U8(u"LB6" + Null(nr, 5) + u".DAT"));
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(nr));
    EXPECT_EQ(U8(p.Name()), "Neues Logbuch");
    EXPECT_EQ(p.ZuvuzevProgramm(), u"KORVANE7");
    EXPECT_EQ(p.getLL_().DateiTyp, 9);
    // The switch must show both in the running program and in the stored settings.
    EXPECT_EQ(Projecte().GlobAktProject, nr);
    EXPECT_EQ(Setups().getWeitere()->ProjectNr, nr);

    // The usual name taken in the logbook folder: the short form.
    const String belegt = Ordner() + u"LB6" + Null(nr + 1, 5) + u".DAT";
    // Occupies the name that the next logbook would get, on the assumption that numbers rise by
    // one; the check of nr2 below confirms it.
    Schreibe(belegt);
    Integer nr2 = 0;
    // The lambda set above is still in place and answers this dialog too.
    ASSERT_TRUE(DatenProjectFkt().Neu(nr2, nullptr));
    neue.push_back(nr2);
    DeleteFile(belegt);
    // The stand-in file is no old logbook: the program says that it could not take it over.
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_NE(fehler[0].find(U8(u"LB6" + Null(nr + 1, 5) + u".DAT")), std::string::npos);
    fehler.clear();
    // Must hold before the name is compared: with any other number the occupied file would not
    // have been in the way.
    ASSERT_EQ(nr2, nr + 1);
    // The short form has a longer prefix and three digits, again eight characters: 13 gives
    // LBKV6013.DAT.
    EXPECT_EQ(U8(Datei(nr2)), U8(u"LBKV6" + Null(nr2, 3) + u".DAT"));
}

TEST_F(LogbuchTest, AnEmptyNameKeepsTheDialogOpenAndBlanksAreAName) {
    // Collects the modal result after both clicks inside the one dialog call, since the form is
    // not at hand once Neu has returned.
    std::vector<TModalResult> nachKlick;
    modal = [&](TCustomForm* f) {
        auto* d = dynamic_cast<TDialog*>(f);
        if (!d) return mrCancel;
        d->eName->SetText(u"");
        d->BitBtn3Click();
        nachKlick.push_back(d->ModalResult());
        d->eName->SetText(u"   ");
        d->BitBtn3Click();
        nachKlick.push_back(d->ModalResult());
        return d->ModalResult();
    };
    Integer nr = 0;
    ASSERT_TRUE(DatenProjectFkt().Neu(nr, nullptr));
    neue.push_back(nr);
    ASSERT_EQ(nachKlick.size(), 2u);
    EXPECT_EQ(nachKlick[0], mrNone);
    EXPECT_EQ(nachKlick[1], mrOk);
    // Comparing the whole vector also proves that the second click, with the blanks, raised no
    // further notice.
    EXPECT_EQ(hinweise, std::vector<std::string>{StringToUtf8(Uebersetze(u"Kein Name angegeben."))});
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(nr));
    // The three blanks are stored untrimmed.
    EXPECT_EQ(U8(p.Name()), "   ");

    // Cancel adds nothing.
    modal = [](TCustomForm*) { return mrCancel; };
    // Starts at -1 so that the check below can tell an untouched number from one that was written.
    Integer nr2 = -1;
    EXPECT_FALSE(DatenProjectFkt().Neu(nr2, nullptr));
    EXPECT_EQ(nr2, -1);
}

// The preloaded dialog hides the number row and the count button while a new logbook is
// entered, and shows them again for the next change.
TEST_F(LogbuchTest, APreloadedDialogHidesTheNumberRowOnlyWhileANewLogbookIsEntered) {
    const auto schemaAlt = SetupHooks().Farbschema;
    // The scheme decides which KV7 functions are on; the two assertions make sure that preloading
    // and the general KV7 behaviour really apply here.
    SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    ASSERT_TRUE(KV7Fkt(eKV7FktAllg));
    TqkForm eigner(nullptr);
    // Has to come before the first Neu, so that the window is ready when it is asked for. The
    // owner form lives until the end of the test, past EntfernePreloads.
    DatenProjectFkt().StartePreloads(&eigner);
    std::vector<TCustomForm*> fenster;
    std::vector<bool> nummer, zaehlen;
    modal = [&](TCustomForm* f) {
        auto* d = dynamic_cast<TDialog*>(f);
        if (!d) return mrCancel;
        fenster.push_back(f);
        nummer.push_back(d->eNr->Visible() && d->lNummer->Visible());
        zaehlen.push_back(d->btnzaehlen->Visible());
        // Fills in a name where the field is empty; a name already shown is confirmed as it
        // stands.
        if (d->eName->Text().empty()) d->eName->SetText(u"Vorgeladen");
        d->BitBtn3Click();
        return d->ModalResult();
    };
    Integer nr = 0;
    ASSERT_TRUE(DatenProjectFkt().Neu(nr, nullptr));
    neue.push_back(nr);
    ASSERT_TRUE(DatenProjectFkt().Aendern(nr, nullptr));
    // Overwrites nr, which is why the first number was put into neue beforehand.
    ASSERT_TRUE(DatenProjectFkt().Neu(nr, nullptr));
    neue.push_back(nr);
    DatenProjectFkt().EntfernePreloads();
    SetupHooks().Farbschema = schemaAlt;
    ASSERT_EQ(fenster.size(), 3u);
    EXPECT_EQ(fenster[0], fenster[1]);  // one window for all three
    EXPECT_EQ(fenster[1], fenster[2]);
    // The order is new, change, new, so the middle entry alone is true.
    EXPECT_EQ(nummer, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(zaehlen, (std::vector<bool>{false, true, false}));
}

TEST_F(LogbuchTest, ChangingStoresNameRemarkAndOnlyTheCallAndLocatorTheUserChanged) {
    const Integer nr = Logbuch(u"Vorher");
    for (const char16_t* c : {u"DL1AA", u"DL1AB", u"DL1AC"}) QSO(nr, c, u"2024-03-05", u"12:00:00");
    {
        // The stored count differs from the rows: the count button counts them.
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(nr));
        TLZuvuzev ll = p.getLL_();
        ll.ZuvuzevAnzahl = 7;
        p.setLL(ll);
        ASSERT_TRUE(p.Change(eDBChangeStd, u"test"));
    }
    // The logbook has no call of its own yet, so the dialog is expected to show this one from the
    // settings.
    const String eigenCall = Setups().GetGlobCall(false, false, nullptr);
    const String eigenLoc = Setups().getEigDaten()->EigLoc;
    String gezeigtCall, gezeigtNr, gezaehlt;
    modal = [&](TCustomForm* f) {
        auto* d = dynamic_cast<TDialog*>(f);
        if (!d) return mrCancel;
        // Read before the fields are overwritten below, so these are the values the dialog opened
        // with.
        gezeigtCall = d->erufzeichen->Text();
        gezeigtNr = d->eNr->Text();
        EXPECT_TRUE(d->btnzaehlen->Visible());
        d->btnzaehlenClick();
        gezaehlt = d->lzaehlen->Caption();
        d->eName->SetText(u"Nachher");
        d->eBem->SetText(u"Bemerkung");
        d->erufzeichen->SetText(u"DL9XYZ");
        d->eLocator->SetText(u"JO40AB");
        d->BitBtn3Click();
        return d->ModalResult();
    };
    ASSERT_TRUE(DatenProjectFkt().Aendern(nr, nullptr));
    EXPECT_EQ(U8(gezeigtNr), U8(IntToStr(nr)));
    EXPECT_EQ(U8(gezeigtCall), U8(eigenCall));
    // Three QSO rows against a stored count of 7: a 3 shows that the button counted the rows.
    EXPECT_EQ(U8(gezaehlt), "3");
    // An ASSERT inside a lambda leaves just the lambda, so after a failed load the caller still
    // runs on with its own checks.
    auto lade = [nr](TdbProject& p) { ASSERT_TRUE(p.FindeNr(nr)); };
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        lade(p);
        EXPECT_EQ(U8(p.Name()), "Nachher");
        EXPECT_EQ(U8(p.Bemerkung()), "Bemerkung");
        EXPECT_EQ(U8(p.abweichendesRufzeichen()), "DL9XYZ");
        EXPECT_EQ(U8(AnsiToString(p.getLogVorgabe_().L_.amEigLoc.view())), "JO40AB");
    }

    // The station's own call stores empty (the fallback keeps working); an invalid locator is
    // not taken; untouched fields stay.
    modal = [&](TCustomForm* f) {
        auto* d = dynamic_cast<TDialog*>(f);
        if (!d) return mrCancel;
        d->erufzeichen->SetText(eigenCall);
        d->eLocator->SetText(u"XX");
        d->BitBtn3Click();
        return d->ModalResult();
    };
    ASSERT_TRUE(DatenProjectFkt().Aendern(nr, nullptr));
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        lade(p);
        EXPECT_EQ(U8(p.abweichendesRufzeichen()), "");
        // The locator from the first change is still there, so XX was dropped without clearing the
        // field.
        EXPECT_EQ(U8(AnsiToString(p.getLogVorgabe_().L_.amEigLoc.view())), "JO40AB");
        EXPECT_EQ(U8(p.Name()), "Nachher");
    }
    // With no own locator in the settings there is nothing to compare with, so this part is
    // skipped. Otherwise entering the station's own locator stores an empty one, just as with the
    // call.
    if (!eigenLoc.empty()) {
        modal = [&](TCustomForm* f) {
            auto* d = dynamic_cast<TDialog*>(f);
        if (!d) return mrCancel;
            d->eLocator->SetText(eigenLoc);
            d->BitBtn3Click();
            return d->ModalResult();
        };
        ASSERT_TRUE(DatenProjectFkt().Aendern(nr, nullptr));
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        lade(p);
        EXPECT_EQ(U8(AnsiToString(p.getLogVorgabe_().L_.amEigLoc.view())), "");
    }

    // Escape with a changed name stores nothing.
    modal = [](TCustomForm* f) {
        auto* d = dynamic_cast<TDialog*>(f);
        if (!d) return mrCancel;
        d->eName->SetText(u"Verworfen");
        Word k = VK_ESCAPE;
        d->FormKeyDown(d, k, 0);
        return d->ModalResult();
    };
    EXPECT_FALSE(DatenProjectFkt().Aendern(nr, nullptr));
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    lade(p);
    EXPECT_EQ(U8(p.Name()), "Nachher");
}

TEST_F(LogbuchTest, DeletingOneLogbookAsksTwiceAndRemovesItsTablesAndFiles) {
    // One run of Loeschen: the replies given, the preset answer expected for the questions
    // reached, and the return value. In the first case the No ends it after one question, so
    // vorgaben has one entry; a second question is preset to No.
    struct TFall {
        std::deque<bool> antworten;
        std::vector<bool> vorgaben;  // of the questions asked
        bool ergebnis;
    };
    const std::vector<TFall> faelle = {
        {{false}, {true}, false},
        {{true, false}, {true, false}, false},
        {{true, true}, {true, false}, true},
    };
    for (const TFall& f : faelle) {
        const Integer nr = Logbuch(u"Weg");
        // One QSO, so that a refused deletion can be seen to have kept the rows.
        QSO(nr, u"DL1AB", u"2024-03-05", u"12:00:00");
        const String dat = Ordner() + Datei(nr);
        const String ix = ChangeFileExt(dat, u".IX");
        Schreibe(dat);
        Schreibe(ix);
        fragen.clear();
        antworten = f.antworten;
        TStringList ts;
        ts.Add(IntToStr(nr));
        EXPECT_EQ(DatenProjectFkt().Loeschen(ts), f.ergebnis);
        // Stops here on a difference, because the loop below indexes both vectors with the same i.
        ASSERT_EQ(fragen.size(), f.vorgaben.size());
        EXPECT_EQ(fragen[0].text, "Weg: " + StringToUtf8(Uebersetze(u"Zuvuzev löschen?")));
        if (fragen.size() > 1) EXPECT_EQ(fragen[1].text, "Weg: " + StringToUtf8(Uebersetze(u"Zuvuzev wirklich löschen?")));
        for (size_t i = 0; i < fragen.size(); ++i) EXPECT_EQ(fragen[i].vorgabe, f.vorgaben[i]);
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        EXPECT_EQ(p.FindeNr(nr), !f.ergebnis);
        EXPECT_EQ(FileExists(dat), !f.ergebnis);
        EXPECT_EQ(FileExists(ix), !f.ergebnis);
        // After a refusal the two files are still there and the test removes them itself.
        if (!f.ergebnis) {
            EXPECT_EQ(Anzahl(nr), 1);
            DeleteFile(dat);
            DeleteFile(ix);
        }
        // The deleted logbook was not the active one, so the active number must not move.
        EXPECT_EQ(Projecte().GlobAktProject, start);
    }
    fragen.clear();
    TStringList leer;
    // An empty selection returns false without asking anything.
    EXPECT_FALSE(DatenProjectFkt().Loeschen(leer));
    EXPECT_TRUE(fragen.empty());
}

TEST_F(LogbuchTest, DeletingSeveralAsksOnceForAllAndThenForEachAndTheActiveMovesToTheFirst) {
    const Integer a = Logbuch(u"Erstes"), b = Logbuch(u"Zweites"), c = Logbuch(u"Drittes");
    // Makes the second of the three active, so that deleting it forces a switch.
    DatenProjectFkt().AktivierenRef(b, false);
    ASSERT_EQ(Projecte().GlobAktProject, b);
    // In order: yes to the question for all, yes for the first, yes for the second, no for the
    // third.
    antworten = {true, true, true, false};
    TStringList ts;
    for (Integer n : {a, b, c}) ts.Add(IntToStr(n));
    // True although the third was refused; the records checked below show which ones went.
    EXPECT_TRUE(DatenProjectFkt().Loeschen(ts));
    ASSERT_EQ(fragen.size(), 4u);
    EXPECT_EQ(fragen[0].text, StringToUtf8(Uebersetze(u"alle selektierten Einträge löschen?")));
    EXPECT_TRUE(fragen[0].vorgabe);
    EXPECT_EQ(fragen[1].text, "Erstes: " + StringToUtf8(Uebersetze(u"Zuvuzev wirklich löschen?")));
    EXPECT_EQ(fragen[2].text, "Zweites: " + StringToUtf8(Uebersetze(u"Zuvuzev wirklich löschen?")));
    EXPECT_EQ(fragen[3].text, "Drittes: " + StringToUtf8(Uebersetze(u"Zuvuzev wirklich löschen?")));
    for (size_t i = 1; i < 4; ++i) EXPECT_FALSE(fragen[i].vorgabe);
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    EXPECT_FALSE(p.FindeNr(a));
    EXPECT_FALSE(p.FindeNr(b));
    EXPECT_TRUE(p.FindeNr(c));
    // The active logbook went: the first one left is active now.
    ASSERT_TRUE(p.Erste(1, eDBLimit1, String()));
    EXPECT_EQ(Projecte().GlobAktProject, p.autore());
    // The number and the loaded record are held separately and have to agree after the switch.
    EXPECT_EQ(Projecte().getAktProject()->autore(), p.autore());
}

TEST_F(LogbuchTest, OnlyFilesNamedByTheirBaseNameInTheLogbookFolderAreDeleted) {
    const String draussen = Ordner() + u"../draussen.DAT";
    Schreibe(draussen);
    // A name with a path part in it is refused and the result is 0 deleted files; the backslash is
    // tested as well as the slash.
    EXPECT_EQ(LoescheLogbuchDateien(u"../draussen.DAT"), 0);
    EXPECT_EQ(LoescheLogbuchDateien(u"sub/x.DAT"), 0);
    EXPECT_EQ(LoescheLogbuchDateien(u"sub\\x.DAT"), 0);
    EXPECT_EQ(LoescheLogbuchDateien(u""), 0);
    EXPECT_TRUE(FileExists(draussen));
    DeleteFile(draussen);
    Schreibe(Ordner() + u"LBTEST.DAT");
    Schreibe(Ordner() + u"LBTEST.IX");
    // The result counts deleted files: the .DAT that was named and the .IX beside it make 2.
    EXPECT_EQ(LoescheLogbuchDateien(u"LBTEST.DAT"), 2);
    EXPECT_EQ(LoescheLogbuchDateien(u"LBTEST.DAT"), 0);  // missing files are skipped
}

TEST_F(LogbuchTest, ActivatingAnUnknownNumberTakesTheFirstAndANamelessRecordSwitchesNothing) {
    const Integer nr = Logbuch(u"Ziel");
    DatenProjectFkt().AktivierenRef(nr, false);
    EXPECT_EQ(Projecte().GlobAktProject, nr);
    EXPECT_EQ(U8(Projecte().getAktProject()->Name()), "Ziel");
    DatenProjectFkt().AktivierenRef(999999, false);
    TdbProject erste(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(erste.Erste(1, eDBLimit1, String()));
    EXPECT_EQ(Projecte().GlobAktProject, erste.autore());

    // Back to a named logbook, so that the attempt with the nameless one has a known state to
    // leave alone.
    DatenProjectFkt().AktivierenRef(nr, false);
    const Integer ohne = Logbuch(u"");
    DatenProjectFkt().AktivierenRef(ohne, false);
    EXPECT_EQ(Projecte().GlobAktProject, nr);
    // The active logbook's tables still work after the reopening.
    QSO(nr, u"DL1AB", u"2024-03-05", u"12:00:00");
    EXPECT_EQ(Anzahl(nr), 1);
}

}  // namespace
}  // namespace logbuchtest
