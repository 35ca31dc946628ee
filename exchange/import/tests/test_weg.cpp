// The road of an import as the engine starts it: the file chosen in the open-file dialog, read
// into the import project, and the project reopened.
#include "test_import_fixture.h"

namespace kvimport {
namespace {

// Tests set the dialog answers with Waehle, start the import with Importiere and then check the
// columns, rows and header data of the import project.
class Weg : public ImportTest {
protected:
    // The path typed into the open-file dialog.
    void Waehle(const String& datei) {
        // The path is captured by value, because the answer is called long after Waehle has
        // returned. Dialogs other than the file dialog are simply confirmed.
        antwort = [datei](const TDialogRequest& q) {
            TDialogAnswer a;
            a.Result = mrOk;
            if (q.Kind == dkOpenFile) a.Value = datei;
            return a;
        };
    }
    bool Importiere() {
        const bool r = TImportFkt::EinlesenZuvuzev(0, false, String(), true, eExternNichts, projekt.get(), nullptr,
                                                    PFortschrittEinlesenLB(), false);
        // The project is fetched anew after the run, even after a failed one; the result is kept
        // in r until then.
        projekt = Projekt();
        return r;
    }
};

TEST_F(Weg, AnAdifFileChosenInTheDialogFillsTheImportProject) {
    Waehle(Datei("auswahl.adi", "<ADIF_VER:5>3.1.4\n<EOH>\n"
                                "<CALL:5>DL1AA<MODE:2>CW<EOR><CALL:5>DL2BB<MODE:3>SSB<EOR><CALL:5>DL3CC<MODE:2>FM<EOR>\n"
                                "<CALL:5>DL4DD\n<MODE:3>FT8 <Eor>\n"));
    ASSERT_TRUE(Importiere());
    // The file dialog, then the field mapping, confirmed.
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[0].Kind, dkOpenFile);
    ASSERT_NE(anfragen[1].Form, nullptr);
    // DXCC and GRIDSQUARE do not occur in the file, yet they are expected as columns behind its
    // own two.
    EXPECT_EQ(Spalten(), (std::vector<std::string>{"CALL", "MODE", "DXCC", "GRIDSQUARE"}));
    const auto z = Zeilen();
    ASSERT_EQ(z.size(), 4u);
    // The fourth record runs over two lines and ends in "<Eor>", so neither line breaks nor the
    // case of the tag may matter.
    EXPECT_EQ(z[3][0], "DL4DD");
    EXPECT_EQ(z[3][1], "FT8");
    const TLZuvuzev ll = LL();
    EXPECT_EQ(+ll.DateiTyp, 7);
    EXPECT_EQ(std::string(ll.Zuvuzevprogramm.view()), "ADIF");
    EXPECT_EQ(+ll.ZuvuzevAnzahl, 4);
}

TEST_F(Weg, A60ColumnDbaseFileShowsTheWarningAndGives52Columns) {
    std::string b(32, '\0');
    b[0] = 0x03;
    const std::int32_t n = 1;
    // The header takes 32 + 32 * 60 + 1 = 1953 bytes, a record 1 + 60 = 61: the deletion mark and
    // sixty fields of one character.
    const std::uint16_t kopf = 32 + 32 * 60 + 1, satz = 1 + 60;
    std::memcpy(&b[4], &n, 4);
    std::memcpy(&b[8], &kopf, 2);
    std::memcpy(&b[10], &satz, 2);
    for (int i = 1; i <= 60; ++i) {
        std::string d(32, '\0');
        const std::string name = "S" + std::to_string(i);
        std::memcpy(&d[0], name.data(), name.size());
        d[11] = 'C';
        d[16] = 1;
        b += d;
    }
    b += '\x0D';
    // The leading blank marks the record as not deleted; 0x1A ends the file.
    b += " " + std::string(60, 'z') + "\x1A";
    const String datei = Datei("breit.dbf", b);
    Waehle(datei);
    // Replaces the answer that Waehle has just set, so the path has to be given again here.
    antwort = [datei, this](const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = mrOk;
        if (q.Kind == dkOpenFile) a.Value = datei;
        if (auto* f = dynamic_cast<TAchtungForm*>(q.Form)) {
            achtungen.push_back(U8(f->Label2_()->Caption()));
            if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(f, u"import_achtung_52_spalten");
            // With mrNone the answer is carried by the button, named by its caption.
            a.Result = mrNone;
            a.Button = f->qkBitBtn1->Caption();
        }
        return a;
    };
    ASSERT_TRUE(Importiere());
    EXPECT_EQ(achtungen.size(), 1u);
    EXPECT_EQ(Spalten().size(), 52u);
    EXPECT_EQ(Zeilen().size(), 1u);
}

TEST_F(Weg, ACabrilloFileGivesItsContestColumns) {
    Waehle(Datei("contest.CBR", "START-OF-LOG: 3.0\nQSO: 3525 CW 2024-05-01 1205 DL1ABC 599 001 OK1XYZ 599 017\n"));
    ASSERT_TRUE(Importiere());
    EXPECT_EQ(+LL().DateiTyp, 14);
    EXPECT_EQ(Spalten().size(), 11u);
    EXPECT_EQ(Wert(0, "BAND"), "80M");
    // 3525 kHz become 3.525 MHz, which lies in the 80 m band.
    EXPECT_EQ(Wert(0, "FREQ"), "3.525");
}

}  // namespace
}  // namespace kvimport
