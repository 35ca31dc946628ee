// The confirmation import: downloaded confirmations matched against the stored QSOs, never added,
// and the protocol files of the confirmation service read back.
#include "test_lauf_fixture.h"

namespace kvimport {
namespace {

class Abgleich : public LaufTest {
protected:
    void SetUp() override {
        LaufTest::SetUp();
        rec.eqslrc_c = u'L';
        rec.ceqslrsetzen_b = true;
        Speichere(u"DL1ABC", u"2024-05-01", u"10:00:00", u"20M", u"CW");
        Speichere(u"DL1ABC", u"2024-05-01", u"10:20:00", u"20M", u"CW");
    }
    String LogName() const override { return u"DL/Test"; }
    std::string Zeile(const std::string& zeit, const std::string& band = "20m", const std::string& rem = "") {
        std::map<std::string, std::string> f{{"CALL", "DL1ABC"}, {"QSO_DATE", "20240501"}, {"TIME_ON", zeit},
                                             {"BAND", band}, {"MODE", "CW"}, {"QSL_RCVD", "Y"}};
        if (!rem.empty()) f["COMMENT"] = rem;
        return Adif(f);
    }
    std::string Datei(const char* teil) const { return Lies(ImportOrdner() + Utf8ToString(teil)); }
};

TEST_F(Abgleich, TheNearestQSOOnTheBandIsConfirmedAndNothingIsAdded) {
    const std::string datei = Zeile("1015") + Zeile("1015", "40m") + Zeile("1315") + Zeile("1316", "20m", "SWL report");
    ASSERT_TRUE(ImportiereAdif(datei, 12, eExternLotw));
    auto qsos = QSOs({12, 44});
    ASSERT_EQ(qsos.size(), 2u);
    EXPECT_EQ(qsos[0].at(12), "");
    EXPECT_EQ(qsos[1].at(44), "10:20:00");
    EXPECT_EQ(qsos[1].at(12), "L");
    EXPECT_EQ(Ergebnis().hinzugefuegt, 0);
    EXPECT_EQ(Ergebnis().abgeglichen, 1);
    EXPECT_EQ(zuordnungsfehler, 2);  // the SWL entry is no assignment error
    EXPECT_EQ(neuZaehler, 1);
    PruefeBilanz();
    const std::string neu = Datei("LOTWIMPORTNEU_DL_Test.TXT");
    EXPECT_EQ(neu, "DL1ABC;01.05.2024;10:15:00;20 m;CW;;\r\n");
    const std::string nicht = Datei("LOTWIMPORT_DL_Test.TXT");
    EXPECT_EQ(nicht, "DL1ABC;01.05.2024;10:15:00;40 m;CW;\r\nDL1ABC;01.05.2024;13:15:00;20 m;CW;\r\n");
    EXPECT_TRUE(FileExists(ImportOrdner() + u"LOTWIMPORTSTAT_DL_Test.TXT"));

    // The second run: the confirmed QSO stays untouched, the entries not assigned are listed and
    // counted once.
    Speichere(u"DL1ABC", u"2024-05-01", u"10:20:30", u"80M", u"CW");
    ASSERT_TRUE(ImportiereAdif(datei, 12, eExternLotw));
    qsos = QSOs({12, 44});
    ASSERT_EQ(qsos.size(), 3u);
    EXPECT_EQ(qsos[1].at(12), "L");
    EXPECT_EQ(zuordnungsfehler, 0);
    EXPECT_EQ(Ergebnis().abgeglichen, 1);
    EXPECT_EQ(Datei("LOTWIMPORT_DL_Test.TXT"), nicht);
    EXPECT_EQ(neuZaehler, 0);
    PruefeBilanz();
    for (const char* f : {"LOTWIMPORT_DL_Test.TXT", "LOTWIMPORTNEU_DL_Test.TXT", "LOTWIMPORTSTAT_DL_Test.TXT",
                          "LOTWIMPORTLISTE_DL_Test.TXT"})
        DeleteFile(ImportOrdner() + Utf8ToString(f));
}

TEST_F(Abgleich, TheOriginGivesTheProtocolPrefix) {
    const std::pair<enumExtern, const char*> faelle[] = {
        {eExternLotw, "LOTW"},       {eExternEQSLWeb, "EQSL"}, {eExternEQSLApi, "EQSL"},
        {eExternOnlineLogApi, "ONLINELOG"}, {eExternQRZCom, "QRZCOM"}, {eExternADIF, "EXT"},
        {eExternNichts, ""},         {eExternHotImport, ""}};
    for (const auto& [w, k] : faelle) EXPECT_EQ(S8(TImportFkt::ImportDateiKuerzel(w)), k) << +w;
    EXPECT_EQ(S8(TImportFkt::ProtokollName(u"a/b\\c:d..")), "a_b_c_d..");
}

}  // namespace
}  // namespace kvimport
