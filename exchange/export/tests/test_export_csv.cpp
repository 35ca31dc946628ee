// The CSV, online-log, SOTA and fixed-width text lines: the heading line with the first QSO only,
// remarks made one cell, the QSL letters by the letter sets, the text kind's widths, the SOTA
// version 2 lines, and a real save in the 8-bit code page with CR LF.
#include "test_export_fixture.h"

namespace exporttest {
namespace {

class CSV : public ExportTest {};

TEST_F(CSV, TheHeadingComesOnceAndARemarkStaysInOneCell) {
    Spalten({1, 2, 16, 29});
    QSO({{1, u"2024-03-15"}, {2, u"DL2XYZ"}, {16, u"SSB"}, {29, u"gut; sehr\r\ngut"}});
    QSO({{1, u"2024-03-16"}, {2, u"OH2BBB"}, {16, u"CW"}, {29, u"Jürgen"}});
    const TErgebnis r = Zeilen(Art(eExportartCSV));
    ASSERT_EQ(r.zeilen.size(), 2u);
    EXPECT_EQ(U8(r.kopf), "Datum;Call;Mode;Remarks;");
    EXPECT_EQ(U8(r.zeilen[0]), "15.03.2024;DL2XYZ;SSB;gut, sehr  gut;");
    EXPECT_EQ(U8(r.zeilen[1]), "16.03.2024;OH2BBB;CW;Jürgen;");
    EXPECT_EQ(U8(r.anzeige[1]), "16.03.2024");  // as the QSO table renders it
    // The file: heading, lines, each ended by CR LF, in the 8-bit code page.
    TStringList datei;
    datei.Add(r.kopf);
    for (const String& z : r.zeilen) datei.Add(z);
    EXPECT_EQ(Gespeichert(datei, "liste.csv"),
              "Datum;Call;Mode;Remarks;\r\n15.03.2024;DL2XYZ;SSB;gut, sehr  gut;\r\n16.03.2024;OH2BBB;CW;J\xFCrgen;\r\n");
}

TEST_F(CSV, QSLLettersFollowTheLetterSetsExceptInTheOnlineLog) {
    Spalten({2, 12, 13, 16});
    QSO({{1, u"2024-03-15"}, {2, u"A1"}, {12, u"R"}, {13, u"X"}, {16, u"PSK"}});
    QSO({{1, u"2024-03-16"}, {2, u"A2"}, {12, u"N"}, {13, u"Y"}, {16, u"SSB"}});
    QSO({{1, u"2024-03-17"}, {2, u"A3"}, {12, u"X"}, {13, u"XY"}, {16, u"CW"}});
    const struct {
        enumExportArt art;
        const char16_t *r, *y, *n;
        std::vector<std::string> zeilen;
    } faelle[] = {
        {eExportartCSV, u"R", u"", u"", {"A1;J;X;RTTY;", "A2;N;Y;SSB;", "A3;X;XY;CW;"}},
        {eExportartCSV, u"YJ", u"YJ", u"", {"A1;R;X;RTTY;", "A2;N;Y;SSB;", "A3;X;XY;CW;"}},
        // A sent letter in both sets gives N.
        {eExportartCSV, u"", u"XY", u"Y", {"A1;R;J;RTTY;", "A2;N;N;SSB;", "A3;X;N;CW;"}},
        {eExportartCSVOnlineLog, u"R", u"X", u"Y", {"A1;R;X;PSK;", "A2;N;Y;SSB;", "A3;X;XY;CW;"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(int(f.art));
        TExportZeilenOptionen o = Art(f.art);
        o.ExportQSLr_s = f.r;
        o.ExportQSLszuY_s = f.y;
        o.ExportQSLszuN_s = f.n;
        o.checkfsk_checked = true;
        std::vector<std::string> ist;
        for (const String& z : Zeilen(o).zeilen) ist.push_back(U8(z));
        EXPECT_EQ(ist, f.zeilen);
    }
}

TEST_F(CSV, TheTextKindCutsAndFillsToTheNamesWidths) {
    Spalten({2, 16, 12});
    QSO({{1, u"2024-03-15"}, {2, u"DL2XYZ/P"}, {16, u"OLIVIA8-500"}, {12, u"J"}});
    TExportZeilenOptionen o = Art(eExportartTXT);
    o.checkstationcallsign_checked = true;
    const TErgebnis r = Zeilen(o);
    ASSERT_EQ(r.zeilen.size(), 1u);
    // The heading keeps the names in their format widths; the QSL column's value takes "QSLr".
    EXPECT_EQ(U8(r.kopf), "Call           Mode   Q ");
    EXPECT_EQ(U8(r.zeilen[0]), "DL2XYZ/P       OLIVIA J    DL1ABC               ");
}

TEST_F(CSV, SotaLinesCarryTheOwnCallAndTheirDates) {
    Spalten({2, 1, 17, 16, 29});
    QSO({{1, u"2024-03-05"}, {2, u"OH2BBB"}, {18, u"24.900"}, {16, u"CW"}, {29, u"S2S OH/OH-001"}});
    logbuch->setExportStationcallsignZusatz(u"P");
    TExportZeilenOptionen o = Art(eExportartCSVSota2);
    EXPECT_EQ(U8(Zeile(o)), "V2,DL1ABC/P,OH2BBB,,05/03/24,24MHz,CW,\"S2S OH/OH-001\"");
    o.art = eExportartCSVSota;
    EXPECT_EQ(U8(Zeile(o)), "OH2BBB,05/03/2024,24MHz,CW,S2S OH/OH-001");
}

}  // namespace
}  // namespace exporttest
