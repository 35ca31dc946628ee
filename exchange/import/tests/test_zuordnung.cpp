// The complete field-mapping dialog on a real window offscreen: the columns of a foreign log
// dragged onto the fields, the buttons of the window, the stored names of an import setting and
// what OK stores.
#include "core/settings/setups.h"
#include "exchange/import/feldzuordnung_komplett.h"
#include "test_import_fixture.h"
#include "ui/menus/zeile_eingabe.h"
#include "ui/widgets/qk_edit.h"

namespace kvimport {
namespace {

// The mapping window is driven from inside the dialog responder: a test puts its clicks and checks
// into fensterAktion, Zuordnen opens the window, and fenster counts how often it really appeared.
// The import project holds the columns and their numbers, einstellung the stored names and
// defaults.
class Zuordnung : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        einstellung = std::make_unique<TdbImporteinstellung>(eImporteinstellung, eTreiberSQLite);
        einstellung->Clear();
        antwort = [this](const TDialogRequest& q) {
            TDialogAnswer a;
            a.Result = mrOk;
            if (auto* f = dynamic_cast<TLogImportFeldzuordnungKomplettForm*>(q.Form)) {
                ++fenster;
                if (fensterAktion) fensterAktion(f);
                // mrNone leaves the result to the button that fensterAktion clicked in the window,
                // so the action has to end with such a click.
                a.Result = mrNone;
                return a;
            }
            // The one-line input opens while the mapping window is still open, when a default
            // button is clicked. It receives eingabe and is confirmed, so a test must set eingabe
            // before Zuordnen.
            if (auto* z = dynamic_cast<TToolsZeileEingForm*>(q.Form)) {
                z->eZeile->SetText(eingabe);
                a.Result = mrNone;
                z->btnOK->Click();
            }
            return a;
        };
    }
    // The foreign log's columns in the import project; numbers: the reader's assignment.
    void Spalten(const std::vector<std::string>& namen, const std::map<enumFeldNr, Integer>& nummern = {}) {
        TLZuvuzev ll = projekt->getLL_();
        // Clears all the column slots, so a shorter list leaves no names of an earlier one behind.
        std::memset(static_cast<void*>(ll.DBBlock), 0, sizeof ll.DBBlock);
        for (size_t i = 0; i < namen.size(); ++i) ll.DBBlock[i].s.Assign(namen[i]);
        // 0 means that no column is assigned. Columns are numbered from 1, so the name in
        // DBBlock[0] is column 1.
        for (Integer f = 0; f < fnAnzahl; ++f) SetzeFeldNr(ll, static_cast<enumFeldNr>(f), 0);
        for (const auto& [f, n] : nummern) SetzeFeldNr(ll, f, n);
        projekt->setLL(ll);
        ASSERT_TRUE(projekt->Change(eDBChangeStd, u"test"));
    }
    bool Zuordnen(enumExtern woher = eExternNichts, Byte modus = 1) {
        return TImportFkt::DBFeldZuordnung(modus, projekt.get(), einstellung.get(), woher);
    }
    // Plays a drag by calling the edit's own two handlers, first the question whether it accepts
    // the column, then the drop. A failed ASSERT leaves only this helper, not the action that
    // called it.
    static void Ziehe(TLogImportFeldzuordnungKomplettForm* f, const String& spalte, const String& edit) {
        // A column that is already assigned is gone from the list, so dragging it a second time
        // would fail here.
        const Integer i = f->listefelder->Items().IndexOf(spalte);
        ASSERT_GE(i, 0) << U8(spalte);
        f->listefelder->SetItemIndex(i);
        TqkEdit* e = f->Edit(edit);
        ASSERT_NE(e, nullptr);
        // Starts as false, so the handler must accept the drag explicitly.
        bool an = false;
        e->OnDragOver(e, f->listefelder, 4, 4, dsDragMove, an);
        ASSERT_TRUE(an);
        e->OnDragDrop(e, f->listefelder, 4, 4);
    }
    static std::vector<std::string> Liste(TLogImportFeldzuordnungKomplettForm* f) {
        std::vector<std::string> r;
        for (Integer i = 0; i < f->listefelder->Items().Count(); ++i) r.push_back(U8(f->listefelder->Items()[i]));
        return r;
    }
    // The column name that the import setting remembers for a field; it is empty if none is
    // stored.
    String Name(enumFeldNr f) const { return AnsiToString(einstellung->getRecImporteinstellung().Txt[f].view()); }

    std::unique_ptr<TdbImporteinstellung> einstellung;
    std::function<void(TLogImportFeldzuordnungKomplettForm*)> fensterAktion;
    int fenster = 0;
    String eingabe;
};

TEST_F(Zuordnung, DraggedColumnsAreWhatOKStores) {
    // A copy, not a reference: the extra fields belong to the program's settings and are put back
    // from it at the end.
    const ToSetupZusatzfelder alt = *Setups().getZusatzfelder();
    ToSetupZusatzfelder z = alt;
    // Field 1 has no name and field 2 has one, which gives both cases for the check after OK.
    z.L[1].Name.clear();
    z.L[2].Name = u"Mein Feld";
    Setups().setZusatzfelder(z);
    Spalten({"RUFZ", "DATUM", "LOTW_QSL_RC", "XYZ", "ABCDEFGHIJK"});
    fensterAktion = [](TLogImportFeldzuordnungKomplettForm* f) {
        EXPECT_EQ(U8(f->Caption()), U8(Uebersetze(u"Importassistent")));
        // Hidden names never show; the list is sorted.
        EXPECT_EQ(Liste(f), (std::vector<std::string>{"ABCDEFGHIJK", "DATUM", "RUFZ", "XYZ"}));
        Ziehe(f, u"RUFZ", u"eRufzeichen");
        Ziehe(f, u"DATUM", u"eDatum");
        Ziehe(f, u"ABCDEFGHIJK", u"eQName");
        EXPECT_EQ(Liste(f), (std::vector<std::string>{"XYZ"}));
        Ziehe(f, u"XYZ", u"eL1");
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, u"import_feldzuordnung");
        f->btnOK->Click();
    };
    ASSERT_TRUE(Zuordnen());
    EXPECT_EQ(fenster, 1);
    // Read from a freshly fetched project, so the numbers checked are the stored ones and not
    // those of the object in memory.
    const TLZuvuzev ll = Projekt()->getLL_();
    EXPECT_EQ(FeldNr(ll, fnRufZ), 1);
    EXPECT_EQ(FeldNr(ll, fnDatum), 2);
    // The number is the place in the file, not in the sorted list: ABCDEFGHIJK stands first in the
    // list but is column 5.
    EXPECT_EQ(FeldNr(ll, fnName), 5);
    EXPECT_EQ(U8(Name(fnRufZ)), "RUFZ");
    EXPECT_EQ(U8(Name(fnName)), "ABCDEFGHIJK");
    // An extra field nobody named takes the name of its column; a named one keeps its name.
    EXPECT_EQ(U8(Setups().getZusatzfelder()->L[1].Name), "XYZ");
    EXPECT_TRUE(Setups().getZusatzfelder()->L[1].vis);
    EXPECT_EQ(U8(Setups().getZusatzfelder()->L[2].Name), "Mein Feld");
    Setups().setZusatzfelder(alt);
}

TEST_F(Zuordnung, KnownOriginsNeedNoWindowAndTheHotImportSavesAsOK) {
    // The reader has already assigned column 1 to fnRufZ; the hot import below takes the name CALL
    // from there.
    Spalten({"CALL", "MODE"}, {{fnRufZ, 1}});
    for (enumExtern w : {eExternLotw, eExternEQSLWeb, eExternOnlineLogWeb, eExternAppImport, eExternADIF})
        EXPECT_TRUE(Zuordnen(w)) << +w;
    EXPECT_EQ(fenster, 0);
    // The known origins return true without writing a name into the setting; only the hot import
    // does that.
    EXPECT_EQ(U8(Name(fnRufZ)), "");
    EXPECT_TRUE(Zuordnen(eExternHotImport));
    EXPECT_EQ(fenster, 0);
    EXPECT_EQ(U8(Name(fnRufZ)), "CALL");
}

TEST_F(Zuordnung, AbortCancelAndDefaults) {
    Spalten({"RUFZ", "DATUM"});
    // Longer than a default can be, to show the cut: of 150 characters 100 are kept.
    const std::string lang(150, 'x');
    // "gesamten Import abbrechen": false, nothing written.
    fensterAktion = [](TLogImportFeldzuordnungKomplettForm* f) {
        Ziehe(f, u"RUFZ", u"eRufzeichen");
        f->btnabbruchkomplett->Click();
    };
    EXPECT_FALSE(Zuordnen());
    EXPECT_EQ(FeldNr(Projekt()->getLL_(), fnRufZ), 0);
    // Cancel: true, the assignment stays as it was, but the default typed meanwhile is kept.
    eingabe = Utf8ToString(lang);
    fensterAktion = [](TLogImportFeldzuordnungKomplettForm* f) {
        Ziehe(f, u"RUFZ", u"eRufzeichen");
        // Opens the one-line input, which the responder fills at once. The caption then changes
        // from "..." to "V", the sign that the field has a default.
        f->vorgabe[0]->Click();
        EXPECT_EQ(U8(f->vorgabe[0]->Caption()), "V");
        f->btnabbruch->Click();
    };
    EXPECT_TRUE(Zuordnen());
    EXPECT_EQ(FeldNr(Projekt()->getLL_(), fnRufZ), 0);
    EXPECT_EQ(U8(Name(fnRufZ)), "");
    EXPECT_EQ(AnsiToString(einstellung->getRecImporteinstellung().VTxt[fnRufZ].view()).size(), 100u);
    // The clear button takes the column and the default.
    fensterAktion = [](TLogImportFeldzuordnungKomplettForm* f) {
        // The default from the cancelled run is still in einstellung, so the button shows "V" as
        // soon as the window opens.
        EXPECT_EQ(U8(f->vorgabe[0]->Caption()), "V");
        Ziehe(f, u"RUFZ", u"eRufzeichen");
        // Afterwards both the column and the default are empty, and the OK that follows stores the
        // empty default over the 100 characters.
        f->loeschen[0]->Click();
        EXPECT_EQ(U8(f->Edit(u"eRufzeichen")->Text()), "");
        EXPECT_EQ(U8(f->vorgabe[0]->Caption()), "...");
        f->btnOK->Click();
    };
    EXPECT_TRUE(Zuordnen());
    EXPECT_EQ(AnsiToString(einstellung->getRecImporteinstellung().VTxt[fnRufZ].view()), u"");
}

TEST_F(Zuordnung, StoredNamesOfASettingAreApplied) {
    // The reader has assigned three of the four columns; ZEIT is left open, so only the stored
    // name can bring it to fnUTC.
    Spalten({"CALL", "ZEIT", "NAME", "QTH"}, {{fnRufZ, 1}, {fnName, 3}, {fnQTH, 4}});
    TImporteinstellung& r = einstellung->neuRecImporteinstellung();
    r.autore = 5;
    r.Txt[fnRufZ].Assign(std::string_view("GONE"));  // missing from the file: red
    r.Txt[fnUTC].Assign(std::string_view("ZEIT"));   // found: assigned
    // NAME was left unassigned last time: its automatic column goes; QTH was not: it stays red.
    std::memcpy(r.tleer, "\x04NAME", 5);
    // The value copied into tleer above is a length byte of 4 followed by the four letters of
    // NAME, five bytes in all.
    fensterAktion = [](TLogImportFeldzuordnungKomplettForm* f) {
        EXPECT_EQ(f->Edit(u"eRufzeichen")->Color(), clRed);
        EXPECT_EQ(U8(f->Edit(u"eUTC")->Text()), "ZEIT");
        EXPECT_EQ(U8(f->Edit(u"eQName")->Text()), "");
        EXPECT_EQ(f->Edit(u"eQTH")->Color(), clRed);
        // CALL and QTH are not offered although their fields are red, so the red colour alone does
        // not put a column back into the list. NAME is back because its automatic assignment was
        // dropped.
        EXPECT_EQ(Liste(f), (std::vector<std::string>{"NAME"}));
        Ziehe(f, u"NAME", u"eQName");
        EXPECT_TRUE(Liste(f).empty());
        EXPECT_EQ(U8(f->lnichtzugeordnet->Caption()), U8(Uebersetze(u"alle Felder zugeordnet")));
        EXPECT_EQ(f->lnichtzugeordnet->Font().Color(), clGreen);
        EXPECT_TRUE(f->lnichtzugeordnet->Font().Style() & fsBold);
        f->btnOK->Click();
    };
    ASSERT_TRUE(Zuordnen());
    const TLZuvuzev ll = Projekt()->getLL_();
    EXPECT_EQ(FeldNr(ll, fnUTC), 2);
    // NAME gets number 3 again, this time from the drag and not from the reader.
    EXPECT_EQ(FeldNr(ll, fnName), 3);
}

}  // namespace
}  // namespace kvimport
