// The contest formats: the Cabrillo 3.0 and STF headers by the station data, the EDI file in its
// REG1TEST order, and the QSO columns of the three with the exchange groups, empty values and a
// QSO without date.
#include "test_export_fixture.h"

#include "foundation/dictionary.h"

#include <algorithm>

namespace exporttest {
namespace {

class Contest : public ExportTest {
protected:
    // Sets only the station fields the headers read. The blanks around the name are deliberate,
    // since the headers must give it trimmed. Empty country and DOK values drive the cases with
    // lines left out.
    void Station(const char16_t* land, const char16_t* dok) {
        ToSetupEigDaten e = *oSetups->getEigDaten();
        e.Name_ = u" Hans Muster ";
        e.VStrasse = u"Hauptstr. 1";
        e.VOrt = u"12345 Berlin";
        e.VLand = land;
        e.VDOK = dok;
        e.VEMail = u"dl1abc@example.org";
        e.CallPrefix = String();
        oSetups->setEigDaten(e);
    }
    static std::vector<std::string> Liste(const TStrings& l) {
        std::vector<std::string> r;
        for (Integer i = 0; i < l.Count(); ++i) r.push_back(U8(l.Get(i)));
        return r;
    }
};

TEST_F(Contest, TheCabrilloHeaderFollowsTheStationData) {
    Station(u"Germany", u"D01");
    TLogExportFormate f(logbuch);
    TStringList l;
    f.SchreibeKopfADIF(eExportartCabrillo, eExternNichts, l, 0);
    const std::vector<std::string> erwartet = {
        "START-OF-LOG: 3.0", "CONTEST: ", "CALLSIGN: DL1ABC", "CATEGORY-OPERATOR: SINGLE-OP",
        "CATEGORY-BAND: ALL", "CATEGORY-MODE: MIXED", "CATEGORY-POWER: HIGH", "CATEGORY-STATION: FIXED",
        "CATEGORY-TRANSMITTER: ONE", "CATEGORY-ASSISTED: NON-ASSISTED", "LOCATION: DX",
        "CREATED-BY: Korvane (Rel.7.5.0) https://korvane.example", "NAME: Hans Muster", "CLUB: DARC",
        "SPECIFIC: D01", "ADDRESS: Hauptstr. 1", "ADDRESS: 12345 Berlin", "ADDRESS: Germany",
        "EMAIL: dl1abc@example.org", "OPERATORS: DL1ABC", "SOAPBOX: ", "SOAPBOX: "};
    EXPECT_EQ(Liste(l), erwartet);
    // Without country and DOK the header loses exactly two lines: the club line and the third
    // address line. The list shrinks from 22 to 20, so the SPECIFIC line stays even though there
    // is no DOK.
    Station(u"", u"");
    TStringList ohne;
    f.SchreibeKopfCabrillo(ohne);
    const std::vector<std::string> o = Liste(ohne);
    EXPECT_EQ(std::count(o.begin(), o.end(), "CLUB: DARC"), 0);
    EXPECT_EQ(std::count_if(o.begin(), o.end(), [](const std::string& s) { return s.rfind("ADDRESS: ", 0) == 0; }), 2);
    EXPECT_EQ(o.size(), erwartet.size() - 2);
}

TEST_F(Contest, TheSTFHeaderSplitsTheTownAndNamesTheExchangeColumns) {
    Station(u"Germany", u"D01");
    TLogExportFormate f(logbuch);
    TStringList l;
    // The second argument decides whether the exchange columns Sent and Rcvd are named. With 1
    // they stand after their reports, with 0 the column line holds the two reports only.
    f.SchreibeKopfSTF(l, 1);
    const std::vector<std::string> z = Liste(l);
    ASSERT_EQ(z.size(), 23u);
    EXPECT_EQ(z[0], "STF1");
    EXPECT_EQ(z[5], "MyCall       DL1ABC");
    // The town field "12345 Berlin" is split at the blank and written as two address lines, the
    // town before the postcode.
    EXPECT_EQ(z[10], "MailAddress  Berlin");
    EXPECT_EQ(z[11], "MailAddress  12345");
    EXPECT_EQ(z[12], "MailAddress  Germany");
    EXPECT_EQ(z[19], "QsoOrder     Date Time Band Mode Call SRst Sent RRst Rcvd ");
    EXPECT_EQ(z[22], "QsoList");
    Station(u"", u"");
    TStringList ohne;
    f.SchreibeKopfSTF(ohne, 0);
    ASSERT_EQ(ohne.Count(), 22);
    // The column line moves from index 19 to 18 because the empty country drops its address line,
    // which also makes the list 22 lines long instead of 23.
    EXPECT_EQ(U8(ohne.Get(18)), "QsoOrder     Date Time Band Mode Call SRst RRst ");
}

TEST_F(Contest, TheEDIFileStartsWithItsSectionAndCountsItsRecords) {
    TLogExportFormate f(logbuch);
    TStringList l;
    f.SchreibeKopfEDI(l, u"JO62QM");
    const std::vector<std::string> z = Liste(l);
    ASSERT_GT(z.size(), 40u);
    EXPECT_EQ(z[0], "[REG1TEST;1]");
    EXPECT_EQ(z[1], "TName=");
    EXPECT_EQ(z[37], "CODXC=");
    EXPECT_EQ(z[38], "[Remarks]");
    EXPECT_NE(std::find(z.begin(), z.end(), "Locator:JO62QM"), z.end());
    EXPECT_EQ(z.back(), "[QSORecords;0]");
    // The record count is not known when the header is written, so the header ends with a count of
    // 0 and this call replaces it afterwards. The section line has to be the last one of the list.
    TLogExportFormate::SetzeEDIAnzahl(l, 17);
    EXPECT_EQ(U8(l.Get(l.Count() - 1)), "[QSORecords;17]");
}

TEST_F(Contest, TheQSOColumnsOfTheThreeFormats) {
    // Column 30 holds the sent report and column 31 the received one, each with its exchange
    // behind it. Columns 6 and 7 deliberately hold other values than the received exchange, so a
    // line shows which source was used: X99 and KP20, or 017 and K03.
    QSO({{1, u"2024-03-15"}, {44, u"12:34:00"}, {2, u"OH2BBB"}, {16, u"SSB"}, {18, u"14.200"},
         {30, u"599 001/F05"}, {31, u"579 017/K03"}, {6, u"KP20"}, {7, u"X99"}});
    QSO({{1, u"2024-03-16"}, {44, u"01:02:00"}, {2, u"G4AAA"}, {16, u"RTTY"}, {18, u"7.040"}, {30, u"599001/JO62"}});
    QSO({{1, u"2024-03-17"}, {44, u"01:03:00"}, {2, u"SP1AA"}, {16, u"PSK"}, {18, u"3.580"}});
    TExportZeilenOptionen o = Art(eExportartCabrillo);
    // With NurRST off the received exchange comes from the QSO's own columns named by RST2 and
    // RST3, here X99 and KP20. The STF case below turns it on and gets 017K03 out of the report
    // text.
    o.NurRST = false;
    o.RST2 = Uebersetze(u"DOK");
    o.RST3 = Uebersetze(u"Locator");
    o.RST4 = u"---";
    Spalten({18, 16, 1, 44, 30, 2, 31});
    std::vector<String> z = Zeilen(o).zeilen;
    ASSERT_EQ(z.size(), 3u);
    // The frequency becomes its band's start in kHz, 14.200 to 14000, and SSB becomes PH. Column
    // 30 puts the own call in front of the sent report, whose exchange 001/F05 is split at the
    // slash into two padded parts.
    EXPECT_EQ(U8(z[0]), " 14000 PH  2024-03-15 1234 DL1ABC 599 001      F05       OH2BBB         579 X99      KP20     ");
    // A missing value gives "-" (report and received exchange), the received values "-" in their slots.
    EXPECT_EQ(U8(z[2]), " 3500  RY  2024-03-17 0103 DL1ABC -                      SP1AA          -   -        -        ");
    o.RST2 = o.RST3 = u"---";
    z = Zeilen(o).zeilen;
    // With no exchange named, the received part disappears and the sent parts are joined without
    // padding, 001/F05 to 001F05.
    EXPECT_EQ(U8(z[0]), " 14000 PH  2024-03-15 1234 DL1ABC 599 001F05 OH2BBB         579 ");

    o = Art(eExportartSTF);
    o.NurRST = true;
    Spalten({1, 44, 18, 16, 2, 30, 31});
    z = Zeilen(o).zeilen;
    // The exchange from the reports; the log defaults name no exchange, so the parts stay unpadded.
    EXPECT_EQ(U8(z[0]), " 20240315 1234 20    SSB    OH2BBB         599 001F05 579 017K03");

    o = Art(eExportartEDI);
    Spalten({1, 44, 2, 16, 30, 31, 7, 6, 68});
    z = Zeilen(o).zeilen;
    EXPECT_EQ(U8(z[0]), "240315;1234;OH2BBB;1;599;001;579;017;X99;KP20;;;;;");
    // The report and number are separated by position when no blank stands between them: 599001
    // gives 599 and 001. What follows the slash is not written, and RTTY has the mode number 7
    // where SSB has 1.
    EXPECT_EQ(U8(z[1]), "240316;0102;G4AAA;7;599;001;;;;;;;;;");
    EXPECT_EQ(U8(z[2]).substr(0, 25), "240317;0103;SP1AA;0;;;;;;");
}

TEST_F(Contest, AQSOWithoutDateKeepsItsColumns) {
    QSO({{2, u"OH2BBB"}, {16, u"CW"}, {18, u"14.020"}});
    Spalten({1, 2});
    const std::vector<String> cab = Zeilen(Art(eExportartCabrillo)).zeilen;
    ASSERT_EQ(cab.size(), 1u);
    // An empty date still fills its width, so the call starts where it does in dated lines.
    // Cabrillo keeps ten characters with the two dashes of yyyy-mm-dd in place, STF keeps eight
    // with one dash in the middle.
    EXPECT_EQ(U8(cab[0]), "     -  -   OH2BBB        ");
    EXPECT_EQ(U8(Zeilen(Art(eExportartSTF)).zeilen.at(0)), "     -    OH2BBB        ");
}

}  // namespace
}  // namespace exporttest
