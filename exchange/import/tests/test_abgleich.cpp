// The confirmation import: downloaded confirmations matched against the stored QSOs, never added,
// and the protocol files of the confirmation service read back.
#include "exchange/import/import_nachbereitung.h"
#include "mainwin/window/tests/common/online_einsatz.h"
#include "test_lauf_fixture.h"

namespace kvimport {
namespace {

// Matches confirmations against a small log and checks both the stored QSOs and the protocol
// files. Every test of the fixture starts with two CW QSOs with DL1ABC on 20 m, twenty minutes
// apart, and feeds in ADIF records built by Zeile for the same call and day, so only time, band
// and comment decide the match. Datei reads a protocol from the import folder, where the log name
// DL/Test appears as DL_Test. These protocols outlast a run, so the tests delete them at their
// end.
class Abgleich : public LaufTest {
protected:
    void SetUp() override {
        LaufTest::SetUp();
        // This is the mark the tests later look for in column 12 of a confirmed QSO. The base
        // SetUp has to run before the settings are changed and the QSOs are stored.
        rec.eqslrc_c = u'L';
        rec.ceqslrsetzen_b = true;
        Speichere(u"DL1ABC", u"2024-05-01", u"10:00:00", u"20M", u"CW");
        Speichere(u"DL1ABC", u"2024-05-01", u"10:20:00", u"20M", u"CW");
    }
    String LogName() const override { return u"DL/Test"; }
    std::string Zeile(const std::string& zeit, const std::string& band = "20m", const std::string& rem = "") {
        std::map<std::string, std::string> f{{"CALL", "DL1ABC"}, {"QSO_DATE", "20240501"}, {"TIME_ON", zeit},
                                             {"BAND", band}, {"MODE", "CW"}, {"QSL_RCVD", "Y"}};
        // An empty remark leaves the COMMENT field out altogether instead of writing it with
        // length zero.
        if (!rem.empty()) f["COMMENT"] = rem;
        return Adif(f);
    }
    std::string Datei(const char* teil) const { return Lies(ImportOrdner() + Utf8ToString(teil)); }
};

TEST_F(Abgleich, TheNearestQSOOnTheBandIsConfirmedAndNothingIsAdded) {
    // Four entries, four outcomes. 10:15 on 20 m is 15 minutes from the first QSO and 5 from the
    // second, so the second is confirmed. The one on 40 m has no stored QSO on its band, 13:15 is
    // almost three hours off, and the last is marked as a listener's report by its comment.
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
    // The protocol carries the time of the confirmation, 10:15:00, not the stored 10:20:00.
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
    // The two misses of the first run are already in the list, so they no longer count as errors
    // and the list keeps its content. The match still counts in abgeglichen, but no longer as new.
    EXPECT_EQ(zuordnungsfehler, 0);
    EXPECT_EQ(Ergebnis().abgeglichen, 1);
    EXPECT_EQ(Datei("LOTWIMPORT_DL_Test.TXT"), nicht);
    EXPECT_EQ(neuZaehler, 0);
    PruefeBilanz();
    // The second run above shows that old lists change the counts. The other test uses the same
    // log name, so leftovers would reach it.
    for (const char* f : {"LOTWIMPORT_DL_Test.TXT", "LOTWIMPORTNEU_DL_Test.TXT", "LOTWIMPORTSTAT_DL_Test.TXT",
                          "LOTWIMPORTLISTE_DL_Test.TXT"})
        DeleteFile(ImportOrdner() + Utf8ToString(f));
}

TEST_F(Abgleich, TheConfirmedTimeReplacesTheStoredOneAndTheOnlineLogGetsTheQSOAgain) {
    TOnlineLogEinsatz online;
    std::vector<std::string> gesendet;
    // Records the kind of each transfer with the time the QSO has at that moment, so the order and
    // the old and new times can be compared.
    online.Senden = [&](TdbQSO& q, Integer art) { gesendet.push_back(std::to_string(art) + " " + S8(q.LbGet(44))); };
    rec.ceqslutcsetzen_b = true;
    // 10:20:00 is confirmed at 10:19:30; the second file confirms 10:00:00 at its own time.
    ASSERT_TRUE(ImportiereAdif(Zeile("101930"), 12, eExternLotw));
    // The delete must go out first and with the old time, because the entry in the online log
    // still stands under 10:20:00; only then is the QSO added with 10:19:30.
    const std::vector<std::string> erwartet{std::to_string(eExternSendenDeleteOL) + " 10:20:00",
                                            std::to_string(eExternSendenAddImportOL) + " 10:19:30"};
    EXPECT_EQ(gesendet, erwartet);
    auto qsos = QSOs({12, 44});
    ASSERT_EQ(qsos.size(), 2u);
    EXPECT_EQ(qsos[1].at(44), "10:19:30");
    EXPECT_EQ(qsos[1].at(12), "L");
    gesendet.clear();
    // The confirmed time equals the stored one, so nothing is sent, yet the mark is still set. The
    // front() in the next check is evaluated only if that check fails, when the list is not empty.
    ASSERT_TRUE(ImportiereAdif(Zeile("100000"), 12, eExternLotw));
    EXPECT_TRUE(gesendet.empty()) << gesendet.front();
    EXPECT_EQ(QSOs({12, 44})[0].at(12), "L");
    for (const char* f : {"LOTWIMPORT_DL_Test.TXT", "LOTWIMPORTNEU_DL_Test.TXT", "LOTWIMPORTSTAT_DL_Test.TXT",
                          "LOTWIMPORTLISTE_DL_Test.TXT"})
        DeleteFile(ImportOrdner() + Utf8ToString(f));
}

TEST_F(Abgleich, TheOriginGivesTheProtocolPrefix) {
    const std::pair<enumExtern, const char*> faelle[] = {
        {eExternLotw, "LOTW"},       {eExternEQSLWeb, "EQSL"}, {eExternEQSLApi, "EQSL"},
        {eExternOnlineLogApi, "ONLINELOG"}, {eExternQRZCom, "QRZCOM"}, {eExternADIF, "EXT"},
        {eExternNichts, ""},         {eExternHotImport, ""}};
    // The unary plus turns the enum into a number, so a failure message names the origin by its
    // value.
    for (const auto& [w, k] : faelle) EXPECT_EQ(S8(TImportFkt::ImportDateiKuerzel(w)), k) << +w;
    EXPECT_EQ(S8(TImportFkt::ProtokollName(u"a/b\\c:d..")), "a_b_c_d..");
}

// The summary block counts each line once per kind, for the first category it names, with the
// kinds named by the statistics.
TEST(StatistikBlock, EachKindCountsALineOnceForItsFirstCategory) {
    class TNamen final : public IImportStatistik {
    public:
        void InitStatistikWennLeer(TdbProject&, const PFortschrittStatistikAufbau&) override {}
        void InitStatistik(TdbProject&, const PFortschrittStatistikAufbau&) override {}
        std::unique_ptr<IQSLStatistik> QSLZaehler(TdbProject&) override { return nullptr; }
        // Only three bits have a name; every other category gets an empty one, which must not
        // match any line.
        String StatName(Cardinal was) override {
            return was == 1u ? u"DXCC-Gebiet" : was == (1u << 1) ? u"DOK" : was == (1u << 28) ? u"Rufzeichen" : u"";
        }
    } namen;
    // namen is declared before einsatz, so it is destroyed after it and the role does not point to
    // a dead object.
    TRolleEinsatz<IImportStatistik> einsatz(ImportStatistikRolle(), namen);
    TStringList l;
    for (const char16_t* z : {u"DL1ABC;DXCC-Gebiet neu auf Band/Mode;DOK erstmals bestätigt",
                              u"DL2ABC;DXCC-Gebiet neu auf Band/Mode", u"DL3ABC;DXCC-Gebiet neu",
                              u"DL4ABC;Rufzeichen erstmals auf Band bestätigt", u"DL5ABC;Log1 neu"})
        l.Add(z);
    // Works on the list in place: the counts go to the top, then an empty line, then the old lines
    // unchanged. DL1ABC counts once as new and once as confirmed, which together with DL2ABC gives
    // the 2 for the band/mode line. Log1 is no known name, so DL5ABC is not counted.
    TImportFkt::StatistikZusammenfassung(l);
    std::vector<std::string> zeilen;
    for (Integer i = 0; i < l.Count(); ++i) zeilen.push_back(S8(l[i]));
    const std::vector<std::string> erwartet{";;;;1;DXCC-Gebiet neu",
                                            ";;;;2;DXCC-Gebiet neu auf Band/Mode",
                                            ";;;;1;DOK erstmals bestätigt",
                                            ";;;;1;Rufzeichen erstmals auf Band bestätigt",
                                            "",
                                            "DL1ABC;DXCC-Gebiet neu auf Band/Mode;DOK erstmals bestätigt",
                                            "DL2ABC;DXCC-Gebiet neu auf Band/Mode",
                                            "DL3ABC;DXCC-Gebiet neu",
                                            "DL4ABC;Rufzeichen erstmals auf Band bestätigt",
                                            "DL5ABC;Log1 neu"};
    EXPECT_EQ(zeilen, erwartet);
    // Nothing named: no block.
    TStringList leer;
    leer.Add(u"DL5ABC;Log1 neu");
    TImportFkt::StatistikZusammenfassung(leer);
    EXPECT_EQ(leer.Count(), 1);
}

}  // namespace
}  // namespace kvimport
