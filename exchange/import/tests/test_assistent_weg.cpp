// The import assistant on the road of an import: a file of no known type chosen in the reader's
// file dialog goes through the assistant into the import project, a stored import setting is
// asked for and applied or handed to the assistant, and the conversion run puts the QSOs of a
// CSV file into a logbook.
#include "test_assistent_fixture.h"
#include "test_lauf_fixture.h"
#include "tables/qso/zeilen_maske.h"

#include <sys/stat.h>

namespace kvimport {
namespace {

constexpr const char* kCSV =
    "CALL;QSO_DATE;TIME_ON;MODE;BAND;NAME\r\n"
    "\"DL1ABC\";\"01.02.2021\";\"1820\";\"CW\";\"20m\";\"Hans; Otto\"\r\n"
    "\"F5XYZ\";\"02.02.2021\";\"0905\";\"SSB\";\"40m\";\"Pierre\"\r\n"
    "\"OE3AA\";\"03.02.2021\";\"2359\";\"FT8\";\"10m\";\"Fritz\"\r\n";

// The user's way through the assistant for kCSV: first line 1, ";" with the quotation mark,
// the names from the first line and the date's notation; pictures of the five pages.
void DurchDenAssistenten(TLogEinlesenAssiForm* f, bool bilder) {
    auto bild = [&](const char16_t* n) {
        if (bilder && std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, n);
    };
    bild(u"assistent_weg_anfang");
    f->btnweiter->Click();
    EXPECT_TRUE(f->eGetrennt->Checked());
    f->eErsteZeile->SetText(u"1");
    bild(u"assistent_weg_seite1");
    f->btnweiter->Click();
    ASSERT_EQ(f->pages->ActivePage(), f->tab2a);
    f->eSemikolon->SetChecked(true);
    Waehle(f->eTextZeichen, 0);
    bild(u"assistent_weg_seite2a");
    f->btnweiter->Click();
    ASSERT_EQ(f->pages->ActivePage(), f->tab3);
    f->eErste->SetChecked(true);
    const Integer datum = f->Zuordnung(u"eDatum")->ItemIndex();
    EXPECT_EQ(datum, 1);
    f->eNummer->SetItemIndex(datum);
    f->eNummer->NativeSelectionChanged();
    Waehle(f->eFormat, u"01.02.2021");
    bild(u"assistent_weg_seite3");
    f->btnBeenden->Click();
}

class AssiWeg : public AssiTest {
protected:
    bool Importiere() {
        const bool r = TImportFkt::EinlesenZuvuzev(0, false, String(), true, eExternNichts, projekt.get(),
                                                    einstellung.get(), PFortschrittEinlesenLB(), false);
        projekt = Projekt();
        return r;
    }
    // A stored setting for kCSV as the assistant leaves it.
    void Gespeichert() {
        einstellung->setName(u"CSV");
        TImporteinstellung r = E();
        r.assiDateiTyp = 2;
        r.assiTrennz = ';';
        r.assiTextzeichen = '"';
        r.assiErsteZeile = 1;
        const char* namen[] = {"CALL", "QSO_DATE", "TIME_ON", "MODE", "BAND", "NAME"};
        for (int i = 0; i < 6; ++i) r.assiDBBlock[i].s.Assign(namen[i]);
        SetzeAssiFeldNr(r, fnRufZ, 1);
        einstellung->setRecImporteinstellung(r);
        ASSERT_TRUE(einstellung->Add());
    }
    std::vector<std::vector<std::string>> Zeilen3() const {
        auto p = Projekt();
        TdbQSO t(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        std::vector<std::vector<std::string>> r;
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) {
            std::vector<std::string> z;
            for (const String& w : LBFelderLesenGetrennt(t.getRecKv3(), u';', true)) z.push_back(U8(w));
            r.push_back(z);
        }
        return r;
    }
};

TEST_F(AssiWeg, AFileChosenInTheDialogGoesThroughTheAssistantIntoTheImportProject) {
    waehleDatei = Datei("fremd.csv", kCSV);
    struct stat vorher {};
    ::stat(U8(waehleDatei).c_str(), &vorher);
    aktion = [](TLogEinlesenAssiForm* f) { DurchDenAssistenten(f, true); };
    ASSERT_TRUE(Importiere());
    EXPECT_EQ(fenster, 1);
    EXPECT_TRUE(fragen.empty());
    EXPECT_TRUE(achtungen.empty());  // no warning meant for dBase files
    const TLZuvuzev ll = LL();
    EXPECT_EQ(+ll.DateiTyp, 2);
    EXPECT_EQ(ll.Trennz, ';');
    EXPECT_EQ(Spalten(), (std::vector<std::string>{"CALL", "QSO_DATE", "TIME_ON", "MODE", "BAND", "NAME"}));
    EXPECT_EQ(FeldNr(ll, fnRufZ), 1);
    EXPECT_EQ(FeldNr(ll, fnDatum), 2);
    EXPECT_EQ(std::string(ll.DBBlock[1].Format.view()), "01.02.20");
    EXPECT_EQ(+ll.ZuvuzevAnzahl, 3);
    const auto z = Zeilen3();
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[0], (std::vector<std::string>{"DL1ABC", "01.02.2021", "1820", "CW", "20m", "Hans; Otto"}));
    EXPECT_EQ(z[2][0], "OE3AA");
    // The assistant's result is the run's setting now.
    EXPECT_EQ(E().assiDateiTyp, 2);
    EXPECT_EQ(Integer{E().assiErsteZeile}, 1);
    struct stat nachher {};
    ::stat(U8(waehleDatei).c_str(), &nachher);
    EXPECT_EQ(vorher.st_mtim.tv_nsec, nachher.st_mtim.tv_nsec);
    EXPECT_EQ(vorher.st_size, nachher.st_size);
}

TEST_F(AssiWeg, AStoredSettingIsAskedForAndNoAppliesIt) {
    Gespeichert();
    waehleDatei = Datei("fremd.csv", kCSV);
    ASSERT_TRUE(Importiere());
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0].substr(0, fragen[0].find('|')), U8(Uebersetze(u"Gespeicherte Importeinstellung")));
    EXPECT_NE(fragen[0].find(U8(Uebersetze(u"Wählen Sie"))), std::string::npos);
    EXPECT_EQ(fenster, 0);
    EXPECT_EQ(Zeilen3().size(), 3u);
    EXPECT_EQ(Spalten().front(), "CALL");
}

TEST_F(AssiWeg, YesOpensTheAssistantOnTheStoredSettingAndCancelChangesNothing) {
    Gespeichert();
    ja = true;
    waehleDatei = Datei("fremd.csv", kCSV);
    aktion = [](TLogEinlesenAssiForm* f) {
        f->btnweiter->Click();
        EXPECT_EQ(U8(f->eErsteZeile->Text()), "1");
        f->btnweiter->Click();
        EXPECT_TRUE(f->eSemikolon->Checked());
        EXPECT_EQ(f->eTextZeichen->ItemIndex(), 0);
        f->btnabbruch->Click();
    };
    const TImporteinstellung vorher = E();
    EXPECT_FALSE(Importiere());
    EXPECT_EQ(fenster, 1);
    EXPECT_EQ(std::memcmp(&vorher, &E(), sizeof vorher), 0);
    EXPECT_EQ(+LL().DateiTyp, 0);

    // Finished, its result becomes the run's setting.
    aktion = [](TLogEinlesenAssiForm* f) {
        f->btnweiter->Click();
        f->eErsteZeile->SetText(u"2");
        f->btnweiter->Click();
        f->btnweiter->Click();
        Waehle(f->eFormat, 0);
        f->btnBeenden->Click();
    };
    ASSERT_TRUE(Importiere());
    EXPECT_EQ(Integer{E().assiErsteZeile}, 2);
    EXPECT_EQ(Integer{E().autore}, Integer{vorher.autore});
    EXPECT_EQ(Zeilen3().size(), 2u);
}

TEST_F(AssiWeg, NamesFromAnyFirstLineGiveAReadableLineTable) {
    TImporteinstellung r = E();
    r.assiDateiTyp = 2;
    r.assiTrennz = ';';
    einstellung->setRecImporteinstellung(r);
    aktion = [](TLogEinlesenAssiForm* f) {
        f->btnweiter->Click();
        f->btnweiter->Click();
        f->btnweiter->Click();
        f->eErste->SetChecked(true);
        f->btnBeenden->Click();
    };
    const std::string inhalt = "L\xE4nge;Call Sign;x\" OR 1=1 --;L\xE4nge\nDL1ABC;F5XYZ;a;b\nOE3AA;G4ABC;c;d\n";
    ASSERT_TRUE(Assistent(inhalt));
    // Inside the line blanks, umlauts and quotes become "_"; the last field keeps its text.
    std::vector<std::string> namen;
    for (int i = 0; i < 4; ++i) namen.push_back(U8(AnsiToString(E().assiDBBlock[i].s.view())));
    EXPECT_EQ(namen, (std::vector<std::string>{"F1_L_nge", "F2_Call_Sig", "F3_x__OR_1_", "Länge"}));
    ASSERT_TRUE(einstellung->Add());
    waehleDatei = datei;
    ASSERT_TRUE(Importiere());
    const auto z = Zeilen3();
    ASSERT_EQ(z.size(), 3u);
    EXPECT_EQ(z[2], (std::vector<std::string>{"OE3AA", "G4ABC", "c", "d"}));
}

// The conversion run of the engine on a CSV file: the assistant's layout read into the temporary
// logbook and its QSOs put into the target logbook.
class AssiLauf : public LaufTest {
protected:
    void SetUp() override {
        LaufTest::SetUp();
        SetDialogResponder([this](const TDialogRequest& q) {
            if (auto* f = dynamic_cast<TLogEinlesenAssiForm*>(q.Form)) {
                ++fenster;
                DurchDenAssistenten(f, false);
                TDialogAnswer a;
                a.Result = f->ModalResult() == mrNone ? mrCancel : mrNone;
                return a;
            }
            return Antworte(q);
        });
    }
    int fenster = 0;
};

TEST_F(AssiLauf, TheQSOsOfACsvFileReachTheLogbook) {
    ASSERT_TRUE(Importiere(Datei("fremd.csv", kCSV), 8));
    EXPECT_EQ(fenster, 1);
    const auto qsos = QSOs({1, 2, 16, 17, 19, 44});
    ASSERT_EQ(qsos.size(), 3u);
    EXPECT_EQ(qsos[0].at(2), "DL1ABC");
    EXPECT_EQ(qsos[0].at(1), "01.02.2021");
    EXPECT_EQ(qsos[0].at(16), "CW");
    EXPECT_EQ(qsos[0].at(19), "Hans; Otto");
    EXPECT_EQ(qsos[2].at(2), "OE3AA");
    EXPECT_EQ(Ergebnis().hinzugefuegt, 3);
    PruefeBilanz();
}

}  // namespace
}  // namespace kvimport
