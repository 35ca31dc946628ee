// The contest log reader on Cabrillo, STF and EDI files.
#include "test_import_fixture.h"

namespace kvimport {
namespace {

// Reads small contest logs in three layouts with one reader and checks what it makes of them. Lies
// runs the reader on a file; Spalten gives the columns found, LL the layout record with file type
// and column numbers, Zeilen and Wert the values. Lines the reader drops are looked up in
// Vermerke. The layouts differ in where the meaning of a field comes from: fixed places, an order
// line or the header.
TEST_F(ImportTest, ACabrilloLogGivesItsContestColumns) {
    ASSERT_TRUE(Lies(Datei("test.cbr", "START-OF-LOG: 3.0\r\nCALLSIGN: DL1ABC\r\n"
                                       "QSO: 14025 CW 2024-05-01 1205 DL1ABC 599 001 OK1XYZ 599 017\r\n"
                                       "QSO: 7012 CW 2024-05-01 1206 DL1ABC 599 002 - 599 018\r\n"
                                       "QSO: 21025 CW 2024-05-01 1207 DL1ABC 599 003 B OK2AA 599 019 A\r\n"
                                       "END-OF-LOG:\r\n")));
    EXPECT_EQ(U8(lauf->Assi().ImportFilterName), "CABRILLO");
    EXPECT_EQ(Spalten(), (std::vector<std::string>{"CALL", "QSO_DATE", "TIME_ON", "BAND", "FREQ", "MODE", "RST_SENT",
                                                   "SENTall", "RST_RCVD", "RCVD2", "RCVD3", "RCVDall"}));
    const TLZuvuzev ll = LL();
    EXPECT_EQ(+ll.DateiTyp, 14);
    EXPECT_EQ(+ll.ZuvuzevAnzahl, 2);
    EXPECT_EQ(std::string(ll.DBBlock[1].Format.view()), "yyyymmdd");
    EXPECT_EQ(std::string(ll.DBBlock[2].Format.view()), "hhmm");
    EXPECT_EQ(+ll.RufZNr, 1);
    // Column numbers count from 1: FREQ is the fifth name in Spalten.
    EXPECT_EQ(+ll.FreqNr, 5);
    EXPECT_EQ(+ll.RSTsNr, 7);
    // 14025 becomes 14.025 and gives the band 20M.
    EXPECT_EQ(Zeilen()[0], (std::vector<std::string>{"OK1XYZ", "20240501", "1205", "20M", "14.025", "CW", "599", "599 001",
                                                     "599", "017", "", "599 017"}));
    EXPECT_EQ(Wert(1, "CALL"), "OK2AA");
    // The single letter after the sent number is joined on with a slash.
    EXPECT_EQ(Wert(1, "SENTall"), "599 003/B");
    EXPECT_EQ(Wert(1, "FREQ"), "21.025");
    ASSERT_EQ(lauf->Vermerke().size(), 1u);
    // Lines count from 1, header included: two header lines and one good QSO come before the one
    // with "-" as call.
    EXPECT_EQ(lauf->Vermerke()[0].Satz, 4);
    EXPECT_EQ(U8(lauf->Vermerke()[0].Grund), U8(Uebersetze(u"Contest-Zeile ohne Rufzeichen")));
}

TEST_F(ImportTest, AnStfLogReadsItsQsoListByItsOrder) {
    // The first line looks like a QSO but stands before QSOLIST, so OK9ZZZ must not appear.
    ASSERT_TRUE(Lies(Datei("test.stf", "20240501 1205 20M CW OK9ZZZ\n"
                                       "QSOORDER DATE TIME BAND MODE CALL SRST SENT RRST RCVD\n"
                                       "QSOLIST\n20240501 1205 20M CW OK1XYZ 599 001 599 017\nENDQSOLIST\n")));
    EXPECT_EQ(+LL().DateiTyp, 15);
    const auto z = Zeilen();
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(Wert(0, "CALL"), "OK1XYZ");
    EXPECT_EQ(Wert(0, "BAND"), "20M");
}

TEST_F(ImportTest, AnEdiLogTakesTheBandOfItsHeader) {
    ASSERT_TRUE(Lies(Datei("test.edi", "[REG1TEST;1]\nPBand=144 MHz\nPWWLo=JO62QM\n[QSORecords;2]\n"
                                       "240501;1205;OK1XYZ;1;59;001;59;017;;JN79AB;120;;N;N;\n"
                                       "240501;1206;OK2AA;2;599;002;599;018;;JN89CD;130;;N;N;\n"
                                       "[END; Korvane]\n")));
    const TLZuvuzev ll = LL();
    EXPECT_EQ(+ll.DateiTyp, 16);
    EXPECT_EQ(+ll.ZuvuzevAnzahl, 2);
    const Integer g = Spalte("GRIDSQUARE");
    ASSERT_GT(g, 0);
    EXPECT_EQ(+ll.LocatorNr, g);
    // g counts from 1, DBBlock from 0.
    EXPECT_EQ(+ll.DBBlock[g - 1].anz, 6);
    for (size_t i = 0; i < 2; ++i) {
        // The records carry no band; 144 MHz in PBand gives 2M for both.
        EXPECT_EQ(Wert(i, "BAND"), "2M");
        EXPECT_FALSE(Wert(i, "FREQ").empty());
    }
    EXPECT_EQ(Wert(1, "GRIDSQUARE"), "JN89CD");
    // The mode comes from the fourth field, here 2.
    EXPECT_EQ(Wert(1, "MODE"), "CW");
    EXPECT_TRUE(lauf->Vermerke().empty());
}

}  // namespace
}  // namespace kvimport
