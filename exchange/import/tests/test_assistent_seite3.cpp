// Page 3 of the import assistant on its real window: the column names typed, chosen or taken
// from the first line, the notations, the lists of the main fields, the finish and its check.
#include "test_assistent_fixture.h"

namespace kvimport {
namespace {

class Seite3 : public AssiTest {
protected:
    void Getrennt(char trennz, char textz = 0) {
        TImporteinstellung r = E();
        r.assiDateiTyp = 2;
        r.assiTrennz = trennz;
        r.assiTextzeichen = textz;
        einstellung->setRecImporteinstellung(r);
    }
    static void ZuSeite3(TLogEinlesenAssiForm* f) {
        while (f->pages->ActivePage() != f->tab3 && f->btnweiter->Enabled()) f->btnweiter->Click();
    }
    static std::vector<std::string> Namen(TLogEinlesenAssiForm* f, Integer n) {
        std::vector<std::string> r;
        for (Integer c = 1; c <= n; ++c) r.emplace_back(f->Spalte(c).s.view());
        return r;
    }
    // A click on column c in the number list.
    static void Spalte(TLogEinlesenAssiForm* f, Integer c) {
        f->eNummer->SetItemIndex(c - 1);
        f->eNummer->NativeSelectionChanged();
    }
};

constexpr const char* kKopf = "call;Datum;Zeit;Rufzeichen Gegenstation;QTH\nDL1ABC;01.02.2021;1820;F5XYZ;Paris\n";

TEST_F(Seite3, NamesFromTheFirstLineAndTypedNamesLabelTheLists) {
    Getrennt(';');
    aktion = [&](TLogEinlesenAssiForm* f) {
        ZuSeite3(f);
        ASSERT_EQ(f->eNummer->Items().Count(), 5);
        EXPECT_EQ(U8(f->eNummer->Items()[0]), " 1");
        EXPECT_EQ(Namen(f, 5), (std::vector<std::string>{"Feld01", "Feld02", "Feld03", "Feld04", "Feld05"}));
        f->eErste->SetChecked(true);
        EXPECT_EQ(Namen(f, 5), (std::vector<std::string>{"CALL", "F2_Datum", "F3_Zeit", "F4_Rufzeich", "QTH"}));
        EXPECT_EQ(f->Zuordnung(u"eRufzeichen")->ItemIndex(), 0);
        EXPECT_EQ(f->Zuordnung(u"eQTH")->ItemIndex(), 4);
        EXPECT_EQ(f->Zuordnung(u"eDatum")->ItemIndex(), -1);
        Bild(f, u"assistent_seite3_namen");

        // A typed name relabels entry 3 of every list; "CALL" also selects it in "Call".
        Spalte(f, 3);
        EXPECT_EQ(U8(f->eName->Text()), "F3_Zeit");
        f->eName->SetText(u"CALL");
        for (const TAssiZuordnung& z : kAssiZuordnung) EXPECT_EQ(U8(f->Zuordnung(z.name)->Items()[2]), " 3  CALL");
        EXPECT_EQ(f->Zuordnung(u"eRufzeichen")->ItemIndex(), 2);
        f->eName->SetText(u"BAND");
        EXPECT_EQ(U8(f->Zuordnung(u"eBand")->Items()[2]), " 3  BAND");
        EXPECT_EQ(f->Zuordnung(u"eBand")->ItemIndex(), -1);
        EXPECT_EQ(f->Zuordnung(u"eRufzeichen")->ItemIndex(), 2);

        // The notations: a date marks its column, a time leaves the mark as it was.
        Spalte(f, 2);
        Waehle(f->eFormat, u"01.02.2021");
        EXPECT_EQ(std::string(f->Spalte(2).Format.view()), "01.02.20");
        EXPECT_EQ(f->Spalte(2).formattyp, 'd');
        Spalte(f, 3);
        Waehle(f->eFormat, u"0123");
        EXPECT_EQ(std::string(f->Spalte(3).Format.view()), "0123");
        EXPECT_EQ(f->Spalte(3).formattyp, 0);
        Spalte(f, 2);
        EXPECT_EQ(U8(f->eFormat->Items()[f->eFormat->ItemIndex()]), "01.02.2021");

        // A name from the list fills and locks the edit; "<anderer Name>" unlocks it.
        Spalte(f, 4);
        Waehle(f->eNameList, u"QSO_DATE");
        EXPECT_EQ(U8(f->eName->Text()), "QSO_DATE");
        EXPECT_FALSE(f->eName->Enabled());
        EXPECT_EQ(f->Zuordnung(u"eDatum")->ItemIndex(), 3);
        Waehle(f->eNameList, Uebersetze(u"<anderer Name>"));
        EXPECT_TRUE(f->eName->Enabled());

        // Entering the page again gives the columns their plain names.
        f->btnzurueck->Click();
        f->btnweiter->Click();
        EXPECT_EQ(Namen(f, 5), (std::vector<std::string>{"Feld01", "Feld02", "Feld03", "Feld04", "Feld05"}));
    };
    EXPECT_FALSE(Assistent(kKopf));
}

TEST_F(Seite3, AFixedWidthHeaderNamesTheColumnsWithTheirBlanks) {
    TImporteinstellung r = E();
    r.assiDateiTyp = 3;
    r.assiqkTrenner[0] = 9;
    r.assiqkTrenner[1] = 20;
    einstellung->setRecImporteinstellung(r);
    aktion = [&](TLogEinlesenAssiForm* f) {
        ZuSeite3(f);
        ASSERT_EQ(f->eNummer->Items().Count(), 3);
        f->eErste->SetChecked(true);
        EXPECT_EQ(Namen(f, 3), (std::vector<std::string>{"CALL    ", "Rufzeichen ", "QTH"}));
        EXPECT_EQ(f->Zuordnung(u"eRufzeichen")->ItemIndex(), 0);
        EXPECT_EQ(f->Zuordnung(u"eQTH")->ItemIndex(), 2);
        Bild(f, u"assistent_seite3_fest");
    };
    EXPECT_FALSE(Assistent("CALL    Rufzeichen QTH\nDL1ABC  F5XYZ      Paris\n"));
}

TEST_F(Seite3, FinishingWantsTheDateNotationAndStoresThePage) {
    Getrennt(';');
    TImporteinstellung r = E();
    SetzeAssiFeldNr(r, fnRem, 5);
    SetzeAssiFeldNr(r, fnM7, 4);
    einstellung->setRecImporteinstellung(r);
    int beendet = 0;
    aktion = [&](TLogEinlesenAssiForm* f) {
        ZuSeite3(f);
        f->eErste->SetChecked(true);
        Waehle(f->Zuordnung(u"eDatum"), 1);
        Spalte(f, 1);
        f->btnBeenden->Click();
        ++beendet;
        // Refused: the date column is chosen and the notation list open.
        EXPECT_EQ(f->ModalResult(), mrNone);
        EXPECT_EQ(f->pages->ActivePage(), f->tab3);
        EXPECT_EQ(f->eNummer->ItemIndex(), 1);
        EXPECT_TRUE(f->eFormat->DroppedDown());
        f->eFormat->SetDroppedDown(false);
        Spalte(f, 2);
        Waehle(f->eFormat, u"01.02.2021");
        f->btnBeenden->Click();
    };
    ASSERT_TRUE(Assistent(kKopf));
    EXPECT_EQ(beendet, 1);
    ASSERT_EQ(achtungen.size(), 1u);
    EXPECT_EQ(achtungen[0], U8(Uebersetze(u"Bestimmen Sie die Schreibweise des Datums im Auswahlfeld \"Format\"!")));
    EXPECT_EQ(std::string(E().assiDBBlock[0].s.view()), "CALL");
    EXPECT_EQ(std::string(E().assiDBBlock[1].s.view()), "F2_Datum");
    EXPECT_EQ(std::string(E().assiDBBlock[1].Format.view()), "01.02.20");
    EXPECT_EQ(AssiFeldNr(E(), fnRufZ), 1);
    EXPECT_EQ(AssiFeldNr(E(), fnDatum), 2);
    EXPECT_EQ(AssiFeldNr(E(), fnQTH), 5);
    EXPECT_EQ(E().assiNr[4], 2);  // the date's byte of the stored setting
    // The numbers the page has no list for come back as they were.
    EXPECT_EQ(AssiFeldNr(E(), fnRem), 5);
    EXPECT_EQ(AssiFeldNr(E(), fnM7), 4);
    EXPECT_EQ(E().assiKeinZuvuzev, 0);
}

TEST_F(Seite3, MoreOpensTheFullAssignmentAndNoLogStoresNoColumns) {
    Getrennt(';');
    zuordnung = [](TLogImportFeldzuordnungKomplettForm* f) {
        // The assistant's columns are offered: the call column by name.
        EXPECT_EQ(U8(f->Edit(u"eRufzeichen")->Text()), "CALL");
        f->Edit(u"eRem")->SetText(u"QTH");
        f->Edit(u"eRem")->SetTag(5);
    };
    aktion = [&](TLogEinlesenAssiForm* f) {
        ZuSeite3(f);
        f->eErste->SetChecked(true);
        f->Button1->Click();
        // Page 3 is filled again from the setting: the lists keep what was stored.
        EXPECT_EQ(f->Zuordnung(u"eRufzeichen")->ItemIndex(), 0);
        EXPECT_EQ(AssiFeldNr(E(), fnRem), 5);
        f->LogCheck->SetChecked(true);
        EXPECT_FALSE(f->ZuordGroup->Enabled());
        f->LogCheck->SetChecked(false);
        EXPECT_TRUE(f->ZuordGroup->Enabled());
        f->LogCheck->SetChecked(true);
        f->btnBeenden->Click();
    };
    ASSERT_TRUE(Assistent(kKopf));
    EXPECT_NE(E().assiKeinZuvuzev, 0);
    for (Integer f = 0; f < fnAnzahl; ++f) EXPECT_EQ(AssiFeldNr(E(), static_cast<enumFeldNr>(f)), 0) << f;
}

}  // namespace
}  // namespace kvimport
