// The import wizard's window offscreen, driven by clicks: its page flow, the folder page's checks,
// the stored settings, the data-loss warning, the progress handlers and a run stopped by the user.
#include "exchange/import/log_import.h"
#include "foundation/string_toolkit.h"
#include "ui/menus/frage_einfuegen.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/listview.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/richedit.h"
#include "storage/isam/special_debug_stack.h"
#include "test_lauf_fixture.h"
#include "ui/menus/meldungen.h"
#include "ui/widgets/qk_achtung.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"

#include <algorithm>
#include <cstdio>

namespace kvimport {
namespace {

// Runs the import wizard on its real window without a user. A test puts its clicks into aktion and
// starts the run with Assistent_; each window or message that opens reaches Antwort, which calls
// aktion for the wizard itself and answers the others from ja, gewaehlt and frageEinfuegen. The
// texts shown on the way collect in texte, to be compared after the run. Some tests leave the
// window out and call the controller or the form's handlers directly. Settings stored by a test
// must be listed in angelegt, because TearDown deletes by that list.
class Assistent : public LaufTest {
protected:
    // The base fixture must be set up first: it provides startAktiv, and the responder has to be
    // installed after it so that Antwort is the one in force.
    void SetUp() override {
        LaufTest::SetUp();
        urAktiv = startAktiv;
        SetDialogResponder([this](const TDialogRequest& q) { return Antwort(q); });
    }
    // The active project is put back and the test's settings are deleted before the base fixture
    // is taken down. FindeName guards the deletion, so a name that is no longer stored is passed
    // over.
    void TearDown() override {
        Projecte().setAktProject(urAktiv, false);
        TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
        for (const String& n : angelegt)
            if (t.FindeName(n)) t.Loesche();
        LaufTest::TearDown();
    }
    // Called for each dialog while the code under test waits inside it, so clicks made here run
    // nested in that code. The form's type picks the branch; a request that matches none is
    // answered with mrOk.
    TDialogAnswer Antwort(const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = mrOk;
        if (auto* f = dynamic_cast<TLogImportForm*>(q.Form)) {
            if (aktion) aktion(f);
            // When the clicks gave the window no modal result, mrCancel ends it, so a test that
            // stops halfway cannot hang. Otherwise mrNone is answered and the result set by the
            // clicks stands.
            a.Result = f->ModalResult() == mrNone ? mrCancel : mrNone;
            return a;
        }
        if (auto* f = dynamic_cast<TToolsFrageEinfuegenForm*>(q.Form)) {
            // The hook runs before the button is clicked, while the import is still waiting for
            // this answer; the cancel test relies on that moment.
            if (frageEinfuegen) frageEinfuegen();
            a.Result = mrNone;
            f->BitBtn[2]->Click();
            return a;
        }
        if (auto* f = dynamic_cast<TAchtungForm*>(q.Form)) {
            texte.push_back(S8(f->Label2_()->Caption()));
            a.Result = mrNone;
            a.Button = f->qkBitBtn1->Caption();
            return a;
        }
        if (auto* f = dynamic_cast<TMeldungFormBasis*>(q.Form)) {
            // Heading and text are joined by "|" into one entry, the form in which the tests write
            // their expected messages.
            texte.push_back(S8(f->Label1->Caption()) + "|" + S8(f->Label2->Caption()));
            // The click itself closes the message. The first button answers when ja is set, and
            // also when there is no second button, since a plain notice can be closed in no other
            // way.
            a.Result = mrNone;
            (ja || !f->qkBitBtn2 ? f->qkBitBtn1 : f->qkBitBtn2)->Click();
            return a;
        }
        if (q.Kind == dkOpenFile) {
            // The filter is kept for the folder page test, which compares it after the window has
            // closed.
            filter = S8(q.Filter);
            a.Value = gewaehlt;
        }
        return a;
    }
    // One wizard from the menu (origin 0) or another origin; aktion drives the window.
    bool Assistent_(enumExtern woher = eExternNichts, const String& impname = String(), const String& datei = String()) {
        // The controller receives a pointer to this project, so p is declared before c and
        // outlives it.
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(p.FindeNr(nr));
        TLogImportCtrl c;
        c.Init(Application, nullptr, woher, impname, datei, &p);
        return c.Execute();
    }
    // The component name identifies the page, not its caption, so the comparisons hold in each
    // language.
    static std::string Seite(TLogImportForm* f) { return S8(f->pages->ActivePage()->Name()); }
    // A caption that is not in the list leaves the selection as it was, without an error; with
    // duplicates the last one wins.
    static void Waehle(TListView* l, const String& text) {
        for (Integer i = 0; i < l->Items().Count(); ++i)
            if (l->Items()[i]->Caption() == text) l->SetItemIndex(i);
    }
    static std::vector<std::string> Eintraege(TListView* l) {
        std::vector<std::string> r;
        for (Integer i = 0; i < l->Items().Count(); ++i) r.push_back(S8(l->Items()[i]->Caption()));
        return r;
    }
    // To the folder page with the kind of the caption.
    static void ZumVerzeichnis(TLogImportForm* f, const String& art) {
        // Expects the window on its first page. The two clicks pass tabanfang and tabauswahl, the
        // kind is chosen on tabauswahllog, and the third click opens tabverzeichnis.
        f->btnweiter->Click();
        f->btnweiter->Click();
        Waehle(f->ListViewauswahllog, art);
        f->btnweiter->Click();
    }
    // Stores a setting directly in the table, past the wizard. The name is noted for TearDown
    // after Add has succeeded; a failed ASSERT leaves this helper but not the calling test.
    void Einstellung(const String& name, Byte art, const String& bemerkung = String()) {
        TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
        t.Clear();
        t.neuRecImporteinstellung().iFormimportart = art;
        t.setName(name);
        t.setBemerkung(bemerkung);
        ASSERT_TRUE(t.Add());
        angelegt.push_back(name);
    }
    // Reads the stored names in the table's own order, so comparing two results shows a moved
    // entry as well as a missing or added one.
    static std::vector<std::string> Namen() {
        std::vector<std::string> r;
        TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) r.push_back(S8(t.Name()));
        return r;
    }

    // Set before the wizard starts. The tests' lambdas capture their locals by reference, so it
    // must not be called once the test body has returned.
    std::function<void(TLogImportForm*)> aktion;
    std::function<void()> frageEinfuegen;
    // Message texts in the order shown. Tests that check a later step clear it first, so that
    // index 0 belongs to that step.
    std::vector<std::string> texte;
    // Names to delete in TearDown; a setting saved through the wizard has to be added by hand.
    std::vector<String> angelegt;
    std::string filter;
    String gewaehlt;
    // The answer to yes/no questions; false presses the second button.
    bool ja = false;
    Integer urAktiv = 0;
};

TEST_F(Assistent, TheMenuWalksThePagesOfAFileKindAndOffersTheKindsInTheirOrder) {
    const String datei = Datei("log.adi", "<EOH>\n");
    std::vector<std::string> seiten, arten;
    aktion = [&](TLogImportForm* f) {
        auto merke = [&] { seiten.push_back(Seite(f)); };
        merke();
        f->btnweiter->Click();
        merke();
        f->btnweiter->Click();
        merke();
        arten = Eintraege(f->ListViewauswahllog);
        Waehle(f->ListViewauswahllog, Uebersetze(u"ADIF-Datei"));
        // The list scaled up with the window: the chosen row's bar reaches its right edge (within
        // the frame and a scroll bar).
        TListView* l = f->ListViewauswahllog;
        l->SetWidth(l->Width() * 3 / 2);
        // Lets the messages caused by the resize be handled before the bar is measured; the fixed
        // count keeps the test from waiting forever.
        for (int i = 0; i < 20; ++i) Application->ProcessMessages();
        // A list widened from 300 to 450 pixels, for example, must have its bar end between 426
        // and 450. A bar still laid out for the old width would end near 300 and fail.
        EXPECT_GE(l->Selected()->DisplayRect(drBounds).Right, l->Width() - 24);
        EXPECT_LE(l->Selected()->DisplayRect(drBounds).Right, l->Width());
        f->btnweiter->Click();
        merke();
        f->everzeichnis->SetText(datei);
        f->btnweiter->Click();
        merke();
        // the field choices and back: "Einstellungen speichern?" answered "Nein" discards them
        f->btnabgleichbearbeitenallg->Click();
        merke();
        // The box is flipped from whatever state it has, so a discarded change can be told from a
        // stored one without knowing the default.
        const bool vorher = f->eName->Checked();
        f->eName->SetChecked(!vorher);
        f->btnzurueck->Click();
        merke();
        EXPECT_EQ(Setups().getWeitere()->Abgleich.aktal_Name, vorher);
        f->rImportneulog->SetChecked(true);
        f->btnweiter->Click();
        merke();
        EXPECT_EQ(S8(f->btnweiter->Caption()), S8(Uebersetze(u"Fertigstellen")));
        f->btnabbruch->Click();
    };
    EXPECT_FALSE(Assistent_());
    // Eight pages for eight calls of merke; tabbearbeitenallg appears twice because the way back
    // from tababgleich returns to it.
    EXPECT_EQ(seiten, (std::vector<std::string>{"tabanfang", "tabauswahl", "tabauswahllog", "tabverzeichnis",
                                                "tabbearbeitenallg", "tababgleich", "tabbearbeitenallg", "tabzf"}));
    ASSERT_FALSE(texte.empty());
    EXPECT_NE(texte[0].find(S8(Uebersetze(u"Einstellungen speichern?"))), std::string::npos);
    std::vector<std::string> erwartet;
    // The order of the choice list, which is not numerical. A kind whose Typ is empty is left out
    // here as in the list, so a new or moved kind has to be entered at its place.
    for (Integer k : {8, 12, 10, 17, 13, 5, 4, 11, 3, 9, 14, 15, 16}) {
        TLogImportCtrl c;
        c.Init(Application, nullptr, eExternNichts, String(), String(), nullptr);
        if (!c.Typ(k).empty()) erwartet.push_back(S8(c.Typ(k)));
    }
    EXPECT_EQ(arten, erwartet);
}

TEST_F(Assistent, OtherOriginsOpenPastTheChoicePages) {
    struct TFall {
        enumExtern woher;
        const char* seite;
    };
    // Gives the hot import a stored setting to find under the name passed below.
    Einstellung(u"Heiss", 8);
    for (const TFall& fall : {TFall{eExternLotw, "tabbearbeiteneqsl"}, TFall{eExternEQSLWeb, "tabbearbeiteneqsl"},
                              TFall{eExternQRZCom, "tabbearbeiteneqsl"}, TFall{eExternHotImport, "tabzf"},
                              TFall{eExternOnlineLogWeb, "tabzf"},
                              TFall{eExternIcon, "tabauswahl"}}) {
        std::string seite;
        aktion = [&](TLogImportForm* f) {
            // Read on the first callback, before a click, so it is the page the window opened on.
            // The cancel then ends the run without importing.
            seite = Seite(f);
            f->btnabbruch->Click();
        };
        Assistent_(fall.woher, u"Heiss", u"datei.adi");
        // The origin's number is added to the message, since several cases expect the same page
        // and a failure could not be told apart otherwise.
        EXPECT_EQ(seite, fall.seite) << int(fall.woher);
    }
}

TEST_F(Assistent, TheFolderPageChecksTheFileOfEachKind) {
    struct TFall {
        Integer art;
        std::string datei;  // in the temporary folder when not empty
        bool weiter;
        std::string zeile;  // the second explanation line, "%" the file typed
    };
    // fehlt.adi is deliberately not created. andere.exe does exist, so its refusal for kinds 3 and
    // 11 comes from the name, not from a missing file.
    Datei("korvane.exe", "");
    Datei("andere.exe", "");
    Datei("da.adi", "<EOH>\n");
    // Kind 8 takes an existing file of the given name, while kinds 3 and 11 look for one
    // particular program. The lower-case korvane.exe is accepted although the message writes the
    // name in capitals.
    const std::vector<TFall> faelle = {
        {8, "fehlt.adi", false, S8(Uebersetze(u"Datei nicht gefunden!")) + " (%)"},
        {8, "da.adi", true, ""},
        {3, "korvane.exe", true, ""},
        {3, "andere.exe", false, S8(Uebersetze(u"Datei nicht gefunden!")) + " (KORVANE.EXE)"},
        {11, "andere.exe", false, S8(Uebersetze(u"Datei PILVO.EXE nicht gefunden!"))},
    };
    for (const TFall& fall : faelle) {
        SCOPED_TRACE(fall.datei + " " + std::to_string(fall.art));
        std::string zeile;
        bool weiter = false;
        const std::string pfad = std::string(tmp / fall.datei);
        aktion = [&](TLogImportForm* f) {
            TLogImportCtrl c;
            c.Init(Application, nullptr, eExternNichts, String(), String(), nullptr);
            ZumVerzeichnis(f, c.Typ(fall.art));
            // Entering the text alone triggers the check: the explanation line and the Next button
            // are read right after it, with no click between.
            f->everzeichnis->SetText(Utf8ToString(pfad));
            zeile = S8(f->lverzeichnisaendern2->Caption());
            weiter = f->btnweiter->Enabled();
            // The file dialog is opened after the line and the button state have been read, so it
            // cannot affect them.
            if (fall.art == 8) {
                gewaehlt.clear();
                f->btnverzeichnisaendern->Click();
            }
            f->btnabbruch->Click();
        };
        texte.clear();
        Assistent_();
        // The path is known only at run time, so the table holds "%" for it: "... (%)" becomes the
        // message with the full path in brackets.
        std::string erwartet = fall.zeile;
        if (const size_t p = erwartet.find('%'); p != std::string::npos) erwartet.replace(p, 1, pfad);
        EXPECT_EQ(zeile, erwartet);
        EXPECT_EQ(weiter, fall.weiter);
        if (fall.art == 8) {
            EXPECT_EQ(filter, S8(Uebersetze(u"ADIF-Dateien")) + " (*.adi; *.adif)|*.adi;*.adif|" +
                                  S8(Uebersetze(u"alle Dateien")) + " (*.*)|*.*");
        }
    }
}

TEST_F(Assistent, StoredSettingsAreWrittenOnlyBySaveAndAnExistingNameKeepsItsPlace) {
    // Beta lies between two others, so a save that removed it and added it again at the end would
    // show up in the order of the names.
    Einstellung(u"Alpha", 10, u"erste");
    Einstellung(u"Beta", 10, u"zweite");
    Einstellung(u"Gamma", 10);
    // Settings that were there before the test are included, hence the comparison with this list
    // instead of three fixed names.
    const std::vector<std::string> vorher = Namen();
    const String datei = Datei("log.adi", "<EOH>\n");
    aktion = [&](TLogImportForm* f) {
        f->btnweiter->Click();
        // deleting without a choice, and deleting the default entry
        f->ListViewAuswahl->ClearSelection();
        f->aktuelleEinstellunglschen1->Click();
        f->ListViewAuswahl->SetItemIndex(0);
        f->aktuelleEinstellunglschen1->Click();
        // The list holds the stored settings plus the entry for a new one at index 0: three stored
        // settings make four lines. Both deletions above must have left it unchanged.
        EXPECT_EQ(Eintraege(f->ListViewAuswahl).size(), vorher.size() + 1);
        Waehle(f->ListViewAuswahl, u"Beta");
        EXPECT_EQ(S8(f->lauswahlerklaerung->Caption()), "zweite");
        f->btnweiter->Click();
        // Beta was stored with kind 10, and choosing it preselects that kind on the next page.
        EXPECT_EQ(S8(f->ListViewauswahllog->Selected()->Caption()), S8(Uebersetze(u"DBF-Datei")));
        Waehle(f->ListViewauswahllog, Uebersetze(u"ADIF-Datei"));
        f->btnweiter->Click();
        f->everzeichnis->SetText(datei);
        f->btnweiter->Click();
        f->cDataumbenennenFT4->SetState(cbChecked);
        f->cDataumbenennenVara->SetState(cbChecked);
        f->rImportneulog->SetChecked(true);
        f->btnweiter->Click();
        // nothing stored before the save page
        EXPECT_EQ(Namen(), vorher);
        f->btnabbruch->Click();
    };
    ja = false;
    EXPECT_FALSE(Assistent_());
    ASSERT_GE(texte.size(), 2u);
    EXPECT_EQ(texte[0], S8(Uebersetze(u"Löschen fehlgeschlagen")) + "|" +
                            S8(Uebersetze(u"Es wurde kein Eintrag ausgewählt. Der zu löschende Eintrag muß erst "
                                          u"angeklickt werden.")));
    EXPECT_EQ(texte[1], S8(Uebersetze(u"Einstellungen")) + "|" +
                            S8(Uebersetze(u"Diese Standardenstellung kann nicht gelöscht werden")));

    // The same walk saved under "Beta": replaced in place with its new kind, FT4 1 and VARA 2.
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(nr));
    TLogImportCtrl c;
    c.Init(Application, nullptr, eExternNichts, String(), String(), &p);
    // Here the window is driven without Execute, so it stays alive after saving and can be used
    // again. It works on c, which is declared first and so destroyed last.
    std::unique_ptr<TLogImportForm> f = std::make_unique<TLogImportForm>(Application, &c);
    f->Show();
    f->pages->SetActivePage(f->tabauswahl);
    // As in the VCL, setting the active page from code does not raise the change event, so the
    // page's entry work has to be called by hand each time.
    f->pagesChange();
    Waehle(f->ListViewAuswahl, u"Beta");
    // Stands for choosing the kind in the list; TempSpeicherWerteImportart then takes it over into
    // the setting.
    Setups().getWeitere()->ImportArtTemp = 8;
    c.TempSpeicherWerteImportart();
    f->pages->SetActivePage(f->tabbearbeitenallg);
    f->pagesChange();
    f->cDataumbenennenFT4->SetState(cbChecked);
    f->cDataumbenennenVara->SetState(cbChecked);
    // Takes the two boxes from the page into the setting; without it the save page would write the
    // values from before the ticks.
    c.TempSpeicherWerteBearbeitenAndere();
    f->pages->SetActivePage(f->tabspeichern);
    f->pagesChange();
    EXPECT_EQ(S8(f->espeichernname->Text()), "Beta");
    f->espeichernbemerkung->SetText(u"neu");
    EXPECT_TRUE(f->btnBeenden->Enabled());
    f->btnBeenden->Click();
    // The same names in the same order: saving under the existing name made no second Beta and did
    // not move the first.
    EXPECT_EQ(Namen(), vorher);
    // A table object of its own reads the record back, so the values come from storage and not
    // from the wizard's memory.
    TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
    ASSERT_TRUE(t.FindeName(u"Beta"));
    EXPECT_EQ(+t.getRecImporteinstellung().iFormimportart, 8);
    // The same tick is stored differently: 1 for FT4, 2 for VARA. The unary plus turns the byte
    // into an int, so a failure prints a number.
    EXPECT_EQ(+t.getRecImporteinstellung().iFormDataumbenennenFT4, 1);
    EXPECT_EQ(+t.getRecImporteinstellung().iFormDataumbenennenVara, 2);
    EXPECT_EQ(S8(t.Bemerkung()), "neu");
    // A new name is added.
    f->espeichernname->SetText(u"Delta");
    f->btnBeenden->Click();
    // This one was stored by the wizard, not by Einstellung, so it must be noted for TearDown
    // here.
    angelegt.push_back(u"Delta");
    EXPECT_EQ(Namen().size(), vorher.size() + 1);
    // A lost name: the message and a cleared record.
    texte.clear();
    c.AuswahlImportEinstellung(u"Verschwunden");
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_NE(texte[0].find(S8(Uebersetze(u"Importeinstellung nicht gefunden"))), std::string::npos);
    EXPECT_EQ(+c.Einstellung().getRecImporteinstellung().iFormimportart, 0);
}

// In English the choice list shows the new setting in English; choosing it is still the new
// setting (no stored setting of that name is looked for), and it cannot be deleted.
TEST_F(Assistent, InEnglishTheNewSettingIsStillTheNewSetting) {
    Einstellung(u"Alpha", 10);
    // Switches the language for the whole test and puts it back in the destructor, so an ASSERT
    // that leaves early cannot leave later tests in English. The member initializer saves the old
    // value before the constructor body overwrites it.
    struct TSprache {
        Byte alt = SpracheDeutsch;
        TSprache() { SpracheDeutsch = 0; }
        ~TSprache() { SpracheDeutsch = alt; }
    } englisch;
    aktion = [&](TLogImportForm* f) {
        f->btnweiter->Click();
        // A failed ASSERT leaves only this lambda; Antwort then closes the window with mrCancel.
        ASSERT_GE(f->ListViewAuswahl->Items().Count(), 2);
        EXPECT_EQ(S8(f->ListViewAuswahl->Items()[0]->Caption()), "new setting");
        // Another entry is chosen first, so that going to index 0 is a real change of selection.
        Waehle(f->ListViewAuswahl, u"Alpha");
        f->ListViewAuswahl->SetItemIndex(0);
        f->aktuelleEinstellunglschen1->Click();
        f->btnweiter->Click();
        EXPECT_EQ(Seite(f), "tabauswahllog");
        f->btnabbruch->Click();
    };
    EXPECT_FALSE(Assistent_());
    // Exactly one message, the refused deletion. If the English caption were looked up as a stored
    // name, a second message would follow.
    ASSERT_EQ(texte.size(), 1u);
    EXPECT_EQ(texte[0], S8(Uebersetze(u"Einstellungen")) + "|" +
                            S8(Uebersetze(u"Diese Standardenstellung kann nicht gelöscht werden")));
}

TEST_F(Assistent, TheSummaryOfATakeoverListsItsSevenOptionsAndAFileImportItsTarget) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(nr));
    struct TFall {
        Byte art;
        bool neu;
    };
    // Kind 13 is the takeover with its options; kind 8 runs twice, into the existing log and into
    // a new one.
    for (const TFall& fall : {TFall{13, false}, TFall{8, false}, TFall{8, true}}) {
        SCOPED_TRACE(+fall.art);
        TLogImportCtrl c;
        c.Init(Application, nullptr, eExternNichts, String(), String(), &p);
        Setups().getWeitere()->ImportArtTemp = fall.art;
        TImporteinstellung e = c.Einstellung().getRecImporteinstellung();
        e.iFormimportart = fall.art;
        e.iFormoptionen[0] = 1;  // DOK taken over; contests (stored inverted) too
        e.iForminneulog = fall.neu;
        c.Einstellung().setRecImporteinstellung(e);
        std::vector<std::string> zeilen;
        bool fett = false;
        // Collects the texts and notes whether the kind's name appears as a bold line.
        for (const TLogImportCtrl::TZeile& z : c.Zusammenfassung()) {
            zeilen.push_back(S8(z.text));
            fett = fett || (z.fett && z.text == c.Typ(fall.art));
        }
        EXPECT_TRUE(fett);
        const std::string ja = " " + S8(Uebersetze(u"Ja")), nein = " " + S8(Uebersetze(u"Nein"));
        // The option lines: after "Optionen", up to the blank line, each ending in ": Ja" or ": Nein" form.
        int optionen = 0;
        auto it = std::find(zeilen.begin(), zeilen.end(), S8(Uebersetze(u"Optionen")));
        // Without the heading the iterator stays at the end and the count is 0. Otherwise counting
        // starts on the line after it and stops at the first blank line or the end.
        for (it = it == zeilen.end() ? it : it + 1; it != zeilen.end() && !it->empty(); ++it)
            if (it->find(":" + ja) != std::string::npos || it->find(":" + nein) != std::string::npos) ++optionen;
        const auto hat = [&](const char16_t* t) {
            return std::find(zeilen.begin(), zeilen.end(), S8(Uebersetze(t))) != zeilen.end();
        };
        if (fall.art == 13) {
            EXPECT_EQ(optionen, 7);
            EXPECT_TRUE(std::find(zeilen.begin(), zeilen.end(),
                                  S8(Uebersetze(u"DOK- und LDK-Daten vom bisherigen Korvane übernehmen, statt neu zu "
                                                u"installieren:")) + ja) != zeilen.end());
        } else {
            // The line about a new log must be there when neu is set and absent when it is not, so
            // both cases of kind 8 are needed.
            EXPECT_EQ(hat(u"QSO importieren in: eine neue Zuvuzevdatei"), fall.neu);
        }
    }
}

TEST_F(Assistent, ACompleteTakeoverWarnsOfDataLossAboveTwoProjectsOrFiveQSOs) {
    // The program's own logbook and this test's: two projects.
    TdbProject zaehler(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    const Integer projekte = zaehler.Zaehle(String(), String());
    ASSERT_LE(projekte, 2) << "more logbooks than the test expects";
    // Each call uses a fresh project and controller and clears texte, so the result tells whether
    // this one attempt showed a message. Kind 5 is the complete takeover.
    auto warnt = [&] {
        texte.clear();
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(p.FindeNr(nr));
        TLogImportCtrl c;
        c.Init(Application, nullptr, eExternNichts, String(), String(), &p);
        Setups().getWeitere()->ImportArtTemp = 5;
        c.TempSpeicherWerteImportart();
        return !texte.empty();
    };
    // Five QSOs are the most allowed without a warning, and the sixth below crosses the limit. The
    // calls DL0AA to DL4AA differ, as date, time, band and mode are the same.
    for (int i = 0; i < 5; ++i) Speichere(u"DL" + IntToStr(i) + u"AA", u"2024-05-01", u"10:00:00", u"20M", u"CW");
    if (projekte == 2) EXPECT_FALSE(warnt());
    Speichere(u"DL9AA", u"2024-05-01", u"10:00:00", u"20M", u"CW");
    EXPECT_TRUE(warnt());
    EXPECT_NE(texte[0].find("Korvane"), std::string::npos);
}

TEST_F(Assistent, TheProgressPageShowsEveryHundredthPositionAndTheIndexRebuild) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(nr));
    TLogImportCtrl c;
    c.Init(Application, nullptr, eExternNichts, String(), String(), &p);
    // The window is never shown; its handlers are called directly, as the engine would call them
    // during a run.
    TLogImportForm f(Application, &c);
    bool stop = false;
    f.FortschrittImport(eImportFInit, 0, 1000, String(), 0, 0, String(), stop);
    // With a size of 1000, position 2300 wraps round to 300. The next call, 2345, is not a full
    // hundred, so the bar stays at 300 instead of moving to 345.
    f.FortschrittImport(eImportFProgress, 2300, 0, String(), 0, 0, String(), stop);
    EXPECT_EQ(f.ProgressBar->Position(), 300);
    f.FortschrittImport(eImportFProgress, 2345, 0, String(), 0, 0, String(), stop);
    EXPECT_EQ(f.ProgressBar->Position(), 300);
    std::vector<std::string> gezeigt;
    // The comma joins both calls into one loop body. 99 shows nothing yet, 100 appears, 150 leaves
    // 100 standing and 200 replaces it; the closing call then shows the exact 234.
    for (Integer n : {99, 100, 150, 200})
        f.FortschrittImport(eImportFAndereProgress, n, 0, String(), 0, 0, String(), stop),
            gezeigt.push_back(S8(f.lanzimportiert->Caption()));
    f.FortschrittImport(eImportFAndereEnd, 234, 0, String(), 0, 0, String(), stop);
    gezeigt.push_back(S8(f.lanzimportiert->Caption()));
    const std::string t = S8(Uebersetze(u"QSO importiert:")) + " ";
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"", t + "100", t + "100", t + "200", t + "234"}));
    // A pass of the reconciliation without a size shows the plain position.
    f.FortschrittAbgleich(eAbgleichFInit, 1, 0, 0, stop);
    f.FortschrittAbgleich(eAbgleichFProgress1, 1, 400, 0, stop);
    EXPECT_EQ(f.ProgressBar->Position(), 400);
    EXPECT_FALSE(stop);
    // The index rebuild: saved, moved and restored.
    f.lbeendet2->SetCaption(u"vorher");
    f.ProgressBar->SetMax(777);
    // The message carries a pointer to this string, so it must live until Perform returns; Perform
    // handles the message before returning.
    std::string text = "QSO-Index";
    f.Perform(WM_IndexaufbauFortschritt, 1, reinterpret_cast<LPARAM>(&text));
    EXPECT_EQ(S8(f.lbeendet2->Caption()), "QSO-Index");
    EXPECT_EQ(f.ProgressBar->Max(), 10000);
    f.Perform(WM_IndexaufbauFortschritt, 2, 4321);
    EXPECT_EQ(f.ProgressBar->Position(), 4321);
    // Step 3 brings back the caption and maximum saved in step 1, but sets the position to 0 and
    // not to the 400 it had.
    f.Perform(WM_IndexaufbauFortschritt, 3, 0);
    EXPECT_EQ(S8(f.lbeendet2->Caption()), "vorher");
    EXPECT_EQ(f.ProgressBar->Max(), 777);
    EXPECT_EQ(f.ProgressBar->Position(), 0);
}

TEST_F(Assistent, CancelDuringTheRunOnlyAsksTheEngineToStopAndTheWindowClosesAfterIt) {
    // Matches the row for i = 50 in call, date, time, band and mode, so the question about an
    // existing QSO comes in the middle of the file.
    Speichere(u"DL50X", u"2024-05-01", u"10:50:00", u"20M", u"CW");
    std::string text = "<ADIF_VER:5>3.1.4\n<EOH>\n";
    for (int i = 0; i < 300; ++i) {
        char zeit[8];
        // One row a minute from 10:00: i = 50 gives "1050" and the last, i = 299, gives "1459".
        // Four digits and the terminator fit the buffer.
        std::snprintf(zeit, sizeof zeit, "%02d%02d", 10 + i / 60, i % 60);
        text += Adif({{"CALL", "DL" + std::to_string(i) + "X"}, {"QSO_DATE", "20240501"}, {"TIME_ON", zeit},
                      {"BAND", "20m"}, {"MODE", "CW"}});
    }
    const String datei = Datei("lang.adi", text);
    TLogImportForm* fenster = nullptr;
    bool offenNachClose = false, laeuftNachKlick = false;
    frageEinfuegen = [&] {
        // The existing-QSO question comes while the run is on: the user presses "Abbruch" and
        // closes the window by its frame, then skips the QSO.
        fenster->btnabbruch->Click();
        fenster->Close();
        offenNachClose = fenster->Visible();
        // Read while the engine is still waiting for the answer: the run goes on, but the wish to
        // stop is noted.
        laeuftNachKlick = fenster->ImportLaeuft() && fenster->AbbruchAngefordert();
    };
    aktion = [&](TLogImportForm* f) {
        // Kept for the hook above, which gets no form of its own; it is set before the run can
        // raise the question.
        fenster = f;
        ZumVerzeichnis(f, Uebersetze(u"ADIF-Datei"));
        f->everzeichnis->SetText(datei);
        f->btnweiter->Click();
        f->cTestVorhanden->SetChecked(true);
        f->btnweiter->Click();
        // The second click starts the import and returns when the engine has finished, so the
        // question and the cancel happen inside it.
        f->btnweiter->Click();
        // The engine has returned: the window closes now.
        EXPECT_FALSE(f->ImportLaeuft());
        EXPECT_EQ(f->ModalResult(), mrCancel);
    };
    EXPECT_FALSE(Assistent_());
    EXPECT_TRUE(offenNachClose);
    EXPECT_TRUE(laeuftNachKlick);
    // Stopped at the next progress call after row 51: the rows before it stay.
    const auto qsos = QSOs({2});
    // Rows 0 to 49 were imported before the question, which gives the lower bound of 50. The upper
    // bound proves that the rest was not read to the end.
    EXPECT_GE(qsos.size(), 50u);
    EXPECT_LT(qsos.size(), 300u);
}

TEST_F(Assistent, AConfirmationImportFromTheWindowAsksAboutTheUnmatchedQSOs) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(nr));
    // The wizard is given no file for this origin; it looks in the import folder for this name
    // made from the project's, so the test must build it the same way.
    const String ziel = ImportOrdner() + u"lotw_" + Strings().Konvert2Filename(p.Name()) + u".adi";
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the import opens it. DL1ABC has a partner in the log, DL9ZZZ has none.
    std::ofstream(S8(ziel), std::ios::binary)
        << "<ADIF_VER:5>3.1.4\n<EOH>\n" +
               Adif({{"CALL", "DL1ABC"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1000"}, {"BAND", "20M"},
                     {"MODE", "CW"}, {"QSL_RCVD", "Y"}}) +
               Adif({{"CALL", "DL9ZZZ"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1000"}, {"BAND", "20M"},
                     {"MODE", "CW"}, {"QSL_RCVD", "Y"}});
    Speichere(u"DL1ABC", u"2024-05-01", u"10:00:00", u"20M", u"CW");
    std::vector<std::string> seiten;
    aktion = [&](TLogImportForm* f) {
        seiten.push_back(Seite(f));
        f->btnweiter->Click();
        seiten.push_back(Seite(f));
        f->btnweiter->Click();
        seiten.push_back(Seite(f));
        EXPECT_TRUE(f->btnBeenden2->Visible());
        f->btnBeenden2->Click();
    };
    // Declines the offer to show the unmatched QSO, so no further window opens after the question.
    ja = false;
    ImportFkt().DoImport(nullptr, eExternLotw, &p);
    EXPECT_EQ(seiten, (std::vector<std::string>{"tabbearbeiteneqsl", "tabzf", "tabbrausgabe"}));
    const std::string frage = S8(Uebersetze(u"QSO-Vergleich")) + "|1 " +
                              S8(Uebersetze(u"QSOs wurden neu mit dem Log abgeglichen")) + "\r\n1 " +
                              S8(Uebersetze(u"QSO(s) konnte(n) nicht dem Log zugeordnet werden. QSOs anzeigen?"));
    EXPECT_NE(std::find(texte.begin(), texte.end(), frage), texte.end()) << ::testing::PrintToString(texte);
    // The file lies in the import folder and was not made by Datei, so the test removes it itself.
    DeleteFile(ziel);
}

TEST_F(Assistent, WithoutAWindowTheLotwImportReadsItsFileIntoTheLogbook) {
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(nr));
    const String ziel = ImportOrdner() + u"lotw_" + Strings().Konvert2Filename(p.Name()) + u".adi";
    std::ofstream(S8(ziel), std::ios::binary)
        << "<ADIF_VER:5>3.1.4\n<EOH>\n" +
               Adif({{"CALL", "DL1ABC"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1000"}, {"BAND", "20M"},
                     {"MODE", "CW"}, {"QSL_RCVD", "Y"}, {"APP_LOTW_RXQSL", "2024-06-01"}}) +
               Adif({{"CALL", "DL9ZZZ"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1000"}, {"BAND", "20M"},
                     {"MODE", "CW"}, {"QSL_RCVD", "Y"}});
    Speichere(u"DL1ABC", u"2024-05-01", u"10:00:00", u"20M", u"CW");
    // Starting at -1 shows that both counts were really written, even if one came back as 0.
    Integer fehler = -1, neu = -1;
    bool ok = false;
    {
        TLogImportCtrl c;
        c.Init(Application, nullptr, eExternLotw, String(), String(), &p);
        // Empty callbacks take the place of the progress window. The counts mirror the two rows:
        // one matched and one without a partner.
        ok = c.ExecuteStill(PFortschrittImport(), PFortschrittEinlesenLB(), fehler, neu, false);
    }
    EXPECT_TRUE(ok);
    EXPECT_EQ(Setups().getWeitere()->ImportDateiTemp, ziel);
    EXPECT_EQ(fehler, 1);
    EXPECT_EQ(neu, 1);
    const auto qsos = QSOs({2, 12});
    // Still a single QSO: the row without a partner was counted but not added to the log.
    ASSERT_EQ(qsos.size(), 1u);
    EXPECT_FALSE(qsos[0].at(12).empty());
    DeleteFile(ziel);
}

}  // namespace
}  // namespace kvimport
