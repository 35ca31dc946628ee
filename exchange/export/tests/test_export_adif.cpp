// The ADIF header and records: the header byte for byte after a real save, the fields of a rich
// QSO in their order with the extra fields before their column, times, the satellite of a LoTW
// upload, the QSL letters and flags, the byte counts of the 8-bit file, user field names as tags
// and the mark of a damaged record.
#include "test_export_fixture.h"

#include "storage/sqlite/sqlite_driver.h"

#include <regex>
#include <tuple>

namespace exporttest {
namespace {

class ADIF : public ExportTest {
protected:
    void SetUp() override {
        ExportTest::SetUp();
        ToSetupWeitere w = *oSetups->getWeitere();
        w.DOK = u"DOK";
        w.AnzNachkomma = 3;
        w.NullZeit = false;
        oSetups->setWeitere(w);
        ToSetupQSL q = *oSetups->getQSL();
        for (Integer i = 1; i <= 5; ++i) q.QSLart[i] = String(), q.QSLbestaetigt[i] = 0, q.QSLgesendet[i] = 0;
        q.QSLart[1] = u"LotW";
        q.QSLbestaetigt[1] = u'L';
        q.QSLgesendet[1] = u'l';
        q.QSLart[2] = u"EQSL";
        q.QSLbestaetigt[2] = u'E';
        q.QSLgesendet[2] = u'e';
        oSetups->setQSL(q);
    }
};

TEST_F(ADIF, TheHeaderIsWrittenByteForByteAndEachKindGetsItsOwn) {
    TLogExportFormate f(logbuch);
    TStringList kopf;
    f.SchreibeKopfADIF(eExportartADIF, eExternNichts, kopf, 0);
    ASSERT_EQ(kopf.Count(), 6);
    const std::string bytes = Gespeichert(kopf, "kopf.adi");
    const std::regex muster(
        "#ADIF-Export generated with Velmora Korvane \\(Rel\\.7\\.5\\.0\\) https://korvane\\.example\r\n"
        "<CREATED_TIMESTAMP:15>[0-9]{8} [0-9]{6}\r\n"
        "<PROGRAMID:7>Korvane\r\n"
        "<PROGRAMVERSION:1>7\r\n"
        "<ADIF_Ver:1>2\r\n"
        "<EOH>\r\n");
    EXPECT_TRUE(std::regex_match(bytes, muster)) << bytes;

    TStringList contest, csv, txt;
    f.SchreibeKopfADIF(eExportartADIFContest, eExternNichts, contest, 0);
    EXPECT_EQ(U8(contest.Text()), "#ADIF-Export generated with Velmora Korvane https://korvane.example\r\n<EOH>\r\n");
    f.SchreibeKopfADIF(eExportartCSV, eExternNichts, csv, 0);
    f.SchreibeKopfADIF(eExportartTXT, eExternNichts, txt, 0);
    EXPECT_EQ(csv.Count() + txt.Count(), 0);
}

TEST_F(ADIF, ARichQSOGivesItsFieldsInColumnOrderWithTheExtraFieldsInFront) {
    Spalten({1, 44, 2, 16, 18, 17, 3, 7, 9, 10, 19, 12, 13, 29});
    QSO({{1, u"2024-03-15"}, {44, u"12:34:56"}, {2, u"DL2XYZ"}, {16, u"FT4"}, {18, u"14.080"}, {3, u"DL"},
         {7, u"B01"}, {8, u"NY"}, {9, u"Kings"}, {10, u"EU001"}, {19, u"Jürgen"}, {12, u"jLE"}, {13, u"Nl"},
         {29, u"gut; sehr\r\ngut"}});
    logbuch->setExportStationcallsignZusatz(u"P");
    TExportZeilenOptionen o = Art(eExportartADIF);
    o.checkstationcallsign_checked = true;
    const std::string vorne = "<QSO_DATE:8>20240315 <TIME_ON:4>1234 <CALL:6>DL2XYZ ";
    const std::string hinten =
        "<FREQ:6>14.080 <BAND:3>20m <DXCC:3>230  <DXCC_PFX:2>DL <DARC_DOK:3>B01  <DOK:3>B01 <CNTY:8>NY,Kings "
        "<IOTA:6>EU-001 <NAME:6>Jürgen <QSL_RCVD:1>Y <LOTW_QSL_RCVD:1>Y <EQSL_QSL_RCVD:1>Y <QSL_RKV:3>jLE "
        "<QSL_SENT:1>N <LOTW_QSL_SENT:1>Y <QSL_SKV:2>Nl <COMMENT:13>gut; sehr gut <STATION_CALLSIGN:8>DL1ABC/P  ";
    EXPECT_EQ(U8(Zeile(o)), vorne + "<MODE:3>FT4 " + hinten);
    o.checkft4varasubmode_checked = true;
    EXPECT_EQ(U8(Zeile(o)), vorne + "<SUBMODE:3>FT4  <MODE:4>MFSK " + hinten);
    // The same QSO to eQSL: the mode mapped always, the remark without report cleared, and the
    // raw QSL letters not repeated.
    o = Art(eExportartADIFeQSL);
    const std::string eqsl = U8(Zeile(o));
    EXPECT_NE(eqsl.find("<SUBMODE:3>FT4  <MODE:4>MFSK "), std::string::npos) << eqsl;
    EXPECT_EQ(eqsl.find("COMMENT"), std::string::npos) << eqsl;
    EXPECT_EQ(eqsl.find("QSL_RKV"), std::string::npos) << eqsl;
    // Written and read back: the file holds the record in the 8-bit code page, "Jürgen" as six bytes.
    TStringList datei;
    datei.Add(Zeile(Art(eExportartADIF)) + u"<EOR>");
    const std::string bytes = Gespeichert(datei, "satz.adi");
    EXPECT_NE(bytes.find("<NAME:6>J\xFCrgen "), std::string::npos);
    EXPECT_EQ(bytes.substr(bytes.size() - 7), "<EOR>\r\n");
    EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), 1);
}

// The entity numbers are looked up once per prefix and run: QSOs whose countries alternate each
// carry their own, and an unknown prefix gives none.
TEST_F(ADIF, EachQSOOfARunCarriesItsOwnCountrysEntityNumber) {
    Spalten({2, 3});
    const struct {
        const char16_t* datum;
        const char16_t* call;
        const char16_t* pfx;
    } qsos[] = {{u"2024-03-01", u"DL1AA", u"DL"}, {u"2024-03-02", u"OE1AA", u"OE"}, {u"2024-03-03", u"DL2AA", u"DL"},
                {u"2024-03-04", u"QQ1AA", u"QQ"}, {u"2024-03-05", u"OE2AA", u"OE"}};
    for (const auto& q : qsos) QSO({{1, q.datum}, {2, q.call}, {3, q.pfx}});
    const TErgebnis r = Zeilen(Art(eExportartADIF));
    ASSERT_EQ(r.zeilen.size(), 5u);
    TdbPrefix prefix(ePrefix);
    const std::string dl = U8(Trim(prefix._FindeADIFNr(u"DL"))), oe = U8(Trim(prefix._FindeADIFNr(u"OE")));
    ASSERT_FALSE(dl.empty());
    ASSERT_FALSE(oe.empty());
    ASSERT_NE(dl, oe);
    auto mit = [](const char* call, const std::string& nr, const char* pfx) {
        return std::string("<CALL:5>") + call + " <DXCC:" + std::to_string(nr.size()) + ">" + nr + "  <DXCC_PFX:2>" + pfx + " ";
    };
    EXPECT_EQ(U8(r.zeilen[0]), mit("DL1AA", dl, "DL"));
    EXPECT_EQ(U8(r.zeilen[1]), mit("OE1AA", oe, "OE"));
    EXPECT_EQ(U8(r.zeilen[2]), mit("DL2AA", dl, "DL"));
    EXPECT_EQ(U8(r.zeilen[3]), "<CALL:5>QQ1AA <DXCC_PFX:2>QQ ");
    EXPECT_EQ(U8(r.zeilen[4]), mit("OE2AA", oe, "OE"));
}

TEST_F(ADIF, ValuesAndTheirMends) {
    ToSetupZusatzfelder z = *oSetups->getZusatzfelder();
    z.L[1].Name = u"Mein Feld";
    z.L[1].vis = true;
    z.L[2].Name = u"   ";
    z.L[2].vis = true;
    oSetups->setZusatzfelder(z);
    Spalten({2, 44, 37, 19, 10, 17, 7, 60, 61, 12, 13});
    const struct {
        const char* wozu;
        TFelder felder;
        std::string erwartet;
    } faelle[] = {
        {"a character the code page lacks is one byte",
         {{2, u"SP1AA"}, {19, u"Ołeg"}}, "<CALL:5>SP1AA <TIME_ON:4>0000 <NAME:4>O?eg "},
        {"start time 0000 is written, end time 0000 is not",
         {{2, u"G4AAA"}, {44, u"00:00:00"}, {37, u"00:00"}}, "<CALL:5>G4AAA <TIME_ON:4>0000 "},
        {"an IOTA with its dash, 1.2cm as 1.25cm",
         {{2, u"G4AAB"}, {44, u"10:11:12"}, {10, u"EU-001"}, {18, u"24048.0"}},
         "<CALL:5>G4AAB <TIME_ON:4>1011 <IOTA:6>EU-001 <BAND:6>1.25cm "},
        {"a DOK outside DL gives no DARC_DOK; user fields are tags or nothing",
         {{2, u"OE1AA"}, {44, u"10:11:12"}, {3, u"OE"}, {7, u"W01"}, {60, u"abc"}, {61, u"x"}},
         "<CALL:5>OE1AA <TIME_ON:4>1011 <DOK:3>W01 <Mein_Feld:3>abc "},
        {"received j, sent R in both sets",
         {{2, u"OE1AB"}, {44, u"10:11:12"}, {12, u"j"}, {13, u"R"}},
         "<CALL:5>OE1AB <TIME_ON:4>1011 <QSL_RCVD:1>Y <QSL_RKV:1>j <QSL_SENT:1>N <QSL_SKV:1>R "},
        {"received n, sent X in neither set",
         {{2, u"OE1AC"}, {44, u"10:11:12"}, {12, u"n"}, {13, u"X"}},
         "<CALL:5>OE1AC <TIME_ON:4>1011 <QSL_RCVD:1>N <QSL_RKV:1>n <QSL_SENT:1>X <QSL_SKV:1>X "},
        {"received R stays R",
         {{2, u"OE1AD"}, {44, u"10:11:12"}, {12, u"R"}}, "<CALL:5>OE1AD <TIME_ON:4>1011 <QSL_RCVD:1>R <QSL_RKV:1>R "},
    };
    TExportZeilenOptionen o = Art(eExportartADIF);
    o.ExportQSLszuY_s = u"RY";
    o.ExportQSLszuN_s = u"R";
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.wozu);
        Leere();
        TFelder felder = f.felder;
        felder.push_back({1, u"2024-03-15"});
        QSO(felder);
        EXPECT_EQ(U8(Zeile(o)), f.erwartet);
    }
}

TEST_F(ADIF, ALoTWSatelliteQSOGetsItsSatelliteInTheFirstEmptyColumn) {
    Spalten({2, 0, 16});
    QSO({{1, u"2024-03-15"}, {2, u"EA1AA"}, {16, u"SSB"}, {35, u"QO-100"}});
    EXPECT_EQ(U8(Zeile(Art(eExportartADIFLotW))), "<CALL:5>EA1AA <PROP_MODE:3>SAT  <SAT_MODE:2>SX  <SAT_NAME:6>QO-100 <MODE:3>SSB ");
    // Other satellites get no SAT_MODE; a chosen satellite column keeps its place; other kinds
    // add nothing.
    Leere();
    QSO({{1, u"2024-03-15"}, {2, u"EA1AA"}, {16, u"SSB"}, {35, u"AO-91"}});
    Spalten({2, 16, 35});
    EXPECT_EQ(U8(Zeile(Art(eExportartADIFLotW))), "<CALL:5>EA1AA <MODE:3>SSB <PROP_MODE:3>SAT  <SAT_NAME:5>AO-91 ");
    Spalten({2, 0, 16});
    EXPECT_EQ(U8(Zeile(Art(eExportartADIF))), "<CALL:5>EA1AA <MODE:3>SSB ");
}

TEST_F(ADIF, ADamagedRecordIsMarkedWithItsTrueLength) {
    Spalten({2});
    QSO({{1, u"2024-03-15"}, {2, u"EA1AA"}});
    TLogExportFormate f(logbuch);
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.Erste(eKDatum, eDBLimitAll, String()));
    TSqLiteDriver* d = q.getDB() ? q.getDB()->SqLiteTreiber : nullptr;
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->BlobError, 0);
    String kopf, anzeige;
    // The driver's number of an image read short, as its reader sets it.
    d->BlobError = 12;
    const String z = f.GetExportZeile(q, Art(eExportartADIF), kopf, anzeige);
    d->BlobError = 0;
    EXPECT_EQ(U8(z), "<CALL:5>EA1AA <error:2>12");
}

// A foreign logbook (a separated line table with its own column definitions, as the import
// leaves it) names its columns by their place in the definition: there column 28 is the start
// time when the definition puts it there, and it keeps its six digits; only the own logbook's
// start time column (44) is cut to hhmm.
TEST_F(ADIF, AForeignLogbooksStartTimeInColumn28KeepsItsSixDigits) {
    TdbProject fremd(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    fremd.Clear();
    fremd.setName(u"Fremdlog");
    TLZuvuzev ll = fremd.getLL_();
    ll.Zuvuzevprogramm.Assign("ADIF");
    ll.DateiTyp = 7;
    ll.Trennz = ';';
    auto spalte = [&](Integer nr, const std::string& name, char typ, const char* format, Byte breite) {
        DBFeld& d = ll.DBBlock[nr - 1];
        d.s.Assign(name);
        d.formattyp = typ;
        d.Format.Assign(format);
        d.anz = breite;
    };
    spalte(1, "QSO_DATE", 'D', "yyyymmdd", 8);
    spalte(2, "CALL", 0, "", 10);
    for (Integer nr = 3; nr < 28; ++nr) spalte(nr, "APP_X" + std::to_string(nr), 0, "", 1);
    spalte(28, "TIME_ON", 'T', "hhmmss", 6);
    ll.DatumNr = 1;
    ll.RufZNr = 2;
    ll.UTCNr = 28;
    std::memset(ll.ExportSpaltenIndexe, 0, sizeof ll.ExportSpaltenIndexe);
    std::memset(ll.ExportSpaltenIndexe2, 0, sizeof ll.ExportSpaltenIndexe2);
    const Byte export_[] = {2, 28};
    std::memcpy(ll.ExportSpaltenIndexe, export_, sizeof export_);
    fremd.setLL(ll);
    ASSERT_TRUE(fremd.Add(u"test"));
    {
        TdbQSO t(&fremd.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(t.istOffen());
        for (const auto& [call, datum, zeit] : {std::tuple{"DL1ABC", "20240501", "120530"}, std::tuple{"OK1XYZ", "20240502", "0815"}}) {
            const std::string zeile = std::string(datum) + ";" + call + std::string(26, ';') + zeit;
            t.Clear();
            TZuvuzevTs& r = t.puffer.neuRecKv3;
            std::memcpy(r.LB, zeile.data(), zeile.size());
            r.LBLaenge = static_cast<Integer>(zeile.size());
            ASSERT_TRUE(t.Add(eDBChangeFast, false));
        }
    }
    TdbPrefix prefix(ePrefix);
    TExportZeilenOptionen o = Art(eExportartADIF);
    o.dbPrefix = &prefix;
    std::vector<std::string> zeilen;
    {
        TLogExportFormate f(&fremd);
        TdbQSO q(&fremd.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool da = q.Erste(1, eDBLimitAll, String()); da; da = q.Naechste(0, 1)) {
            String kopf, anzeige;
            zeilen.push_back(U8(f.GetExportZeile(q, o, kopf, anzeige)));
        }
        q.LeereTabelle(true);
    }
    fremd.Loesche();
    ASSERT_EQ(zeilen.size(), 2u);
    EXPECT_EQ(zeilen[0], "<CALL:6>DL1ABC <TIME_ON:6>120530 ");
    EXPECT_EQ(zeilen[1], "<CALL:6>OK1XYZ <TIME_ON:4>0815 ");
}

}  // namespace
}  // namespace exporttest
