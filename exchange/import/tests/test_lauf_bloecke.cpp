// The walk stores its QSOs in blocks, and a block cut by a stop or by a QSO the storage refuses
// settles its rows as if each had been stored on its own; the duplicate test finds the QSOs of the
// open block too.
#include "test_lauf_fixture.h"

#include "platform/db/db_connection.h"
#include "storage/sqlite/sqlite_connections.h"
#include "tables/qso/qso_layout.h"

namespace kvimport {
namespace {

class LaufBloecke : public LaufTest {
protected:
    // n QSOs of different calls and times, the calls of `calls` in the rows named there.
    static std::string Zeilen(int n, const std::map<int, std::string>& calls = {}) {
        std::string s;
        for (int i = 1; i <= n; ++i) {
            char zeit[8];
            std::snprintf(zeit, sizeof zeit, "%02d%02d", i / 60 % 24, i % 60);
            const auto c = calls.find(i);
            s += Adif({{"CALL", c != calls.end() ? c->second : "DL" + std::to_string(i % 10) + "X" + std::to_string(i)},
                       {"QSO_DATE", "202405" + std::string(i % 28 < 9 ? "0" : "") + std::to_string(i % 28 + 1)},
                       {"TIME_ON", zeit},
                       {"BAND", i % 3 ? "20m" : "40m"},
                       {"MODE", i % 2 ? "CW" : "SSB"},
                       {"RST_SENT", "599"},
                       {"NAME", "Op " + std::to_string(i)},
                       {"GRIDSQUARE", "JO40HC"},
                       {"COMMENT", "QSO " + std::to_string(i)}});
        }
        return s;
    }
    // The conversion of the file with a progress answerer, as the wizard runs it.
    bool ImportiereMit(const std::string& text, const PFortschrittImport& fortschritt, Integer& ersteNr) {
        Setups().getWeitere()->ImportDateiTemp = Datei("bloecke.adi", "<ADIF_VER:5>3.1.4\n<EOH>\n" + text);
        TdbImporteinstellung e(eImporteinstellung, eTreiberSQLite);
        e.Clear();
        e.neuRecImporteinstellung().iFormimportart = 8;
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(p.FindeNr(nr));
        Integer zielNr = 0;
        ersteNr = 0;
        return ImportFkt().EinlesenUndKonvertierenAndereAlsKV(&p, rec, &e, eExternNichts, zuordnungsfehler, neuZaehler,
                                                               fortschritt, PFortschrittEinlesenLB(), zielNr, false,
                                                               false, ersteNr);
    }
    Integer QSOZaehler(Integer logbuch) const {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (!p.FindeNr(logbuch)) return -1;
        TdbQSO t(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        return t.getAnzQSO();
    }
    // The row numbers listed with grund, in the list's order.
    std::vector<Integer> Saetze(const String& grund) const {
        std::vector<Integer> r;
        for (const TImportVermerk& v : Ergebnis().vermerke)
            if (v.Grund == grund) r.push_back(v.Satz);
        return r;
    }
    static std::vector<Integer> Von(Integer a, Integer b) {
        std::vector<Integer> r;
        for (Integer i = a; i <= b; ++i) r.push_back(i);
        return r;
    }
};

// Stored in blocks or one by one (the QSL suggestion on, which the logbook does not make, keeps
// them one by one; the duplicate test on an empty logbook asks nothing): the same QSOs with the
// same fields, in the same order.
TEST_F(LaufBloecke, TheQSOsStoredInBlocksAreThoseStoredOneByOne) {
    const std::string text = Zeilen(300);
    ASSERT_TRUE(ImportiereAdif(text));
    EXPECT_EQ(Ergebnis().hinzugefuegt, 300);
    rec.cTestVorhanden_b = true;
    rec.eautoqsl_b = true;
    rec.rImportneulog_b = true;
    ASSERT_TRUE(ImportiereAdif(text));
    ASSERT_GT(neuNr, 0);
    EXPECT_EQ(Ergebnis().hinzugefuegt, 300);
    EXPECT_TRUE(fragen.empty());
    std::vector<Integer> felder;
    for (Integer f = 1; f < 100; ++f) felder.push_back(f);
    const auto blockweise = QSOs(felder), einzeln = QSOs(felder, neuNr);
    ASSERT_EQ(blockweise.size(), 300u);
    EXPECT_EQ(blockweise, einzeln);
    EXPECT_EQ(blockweise[299].at(19), "Op 300");
    EXPECT_EQ(QSOZaehler(nr), 300);
    EXPECT_EQ(QSOZaehler(neuNr), 300);
}

// The duplicate test on: a QSO repeated a few minutes later in the same block is found although
// its first is still kept in the block, and the answer skips it.
TEST_F(LaufBloecke, TheDuplicateTestFindsAQSOOfTheOpenBlock) {
    std::string text;
    const std::string zeilen = Zeilen(300);
    size_t von = 0;
    for (int i = 1; i <= 300; ++i) {
        const size_t bis = zeilen.find("<EOR>\n", von) + 6;
        text += zeilen.substr(von, bis - von);
        von = bis;
        // row 10 again, two minutes later, as row 21
        if (i == 20)
            text += Adif({{"CALL", "DL0X10"}, {"QSO_DATE", "20240511"}, {"TIME_ON", "0012"}, {"BAND", "20m"}, {"MODE", "SSB"}});
    }
    rec.cTestVorhanden_b = true;
    einfuegen = {3};  // skip this one
    ASSERT_TRUE(ImportiereAdif(text));
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(Ergebnis().hinzugefuegt, 300);
    EXPECT_EQ(Saetze(Uebersetze(u"QSO existiert bereits, übersprungen")), std::vector<Integer>{21});
    EXPECT_EQ(QSOZaehler(nr), 300);
    PruefeBilanz();
}

// A stop asked for in the middle of a block: the QSOs up to it are stored and counted, the run
// names the first one's record, and every row behind it is listed as not reached.
TEST_F(LaufBloecke, AStopInsideABlockKeepsTheQSOsSoFarAndListsTheRest) {
    Integer ersteNr = 0;
    const bool ok = ImportiereMit(Zeilen(300),
                                  [](enumImportFortschritt m, Integer akt, Integer, const String&, Integer, Integer,
                                     const String&, bool& abbruch) {
                                      if (m == eImportFAndereProgress && akt == 150) abbruch = true;
                                  },
                                  ersteNr);
    ASSERT_TRUE(ok);
    const auto qsos = QSOs({2, 19});
    ASSERT_EQ(qsos.size(), 150u);
    EXPECT_EQ(qsos[149].at(19), "Op 150");
    EXPECT_EQ(Ergebnis().hinzugefuegt, 150);
    EXPECT_TRUE(Ergebnis().fehler.empty());
    EXPECT_EQ(Saetze(Uebersetze(u"nach Abbruch nicht erreicht")), Von(151, 300));
    PruefeBilanz();
    EXPECT_EQ(QSOZaehler(nr), 150);
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(nr));
    TdbQSO t(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.Erste(1, eDBLimitAll, String()));
    EXPECT_EQ(ersteNr, t.getAutore());
}

// The storage refuses the 200th QSO, inside the second block: the walk ends there as it would
// had each QSO been stored on its own. The QSOs before it stay (a row listed for its call before
// it keeps its reason), it is listed with the storage's error, and every row behind it as not
// reached after the failure, also one that would have been listed for its call; the logbook's
// QSO count follows the QSOs stored.
TEST_F(LaufBloecke, AQSORefusedInsideABlockEndsTheWalkThere) {
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(nr));
        TdbQSO t(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        EXPECT_EQ(t.Zaehle(String(), String()), 0);  // the table is there
    }
    TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev);
    ASSERT_NE(c, nullptr);
    const String tab = QSOTabellenName(eQSOLKV3, nr);
    c->ExecSQL(u"CREATE TEMP TRIGGER block_nein BEFORE INSERT ON main." + tab +
               u" WHEN NEW.CALL = 'DL0NEIN' BEGIN SELECT RAISE(ABORT, 'nein'); END");
    const bool ok = ImportiereAdif(Zeilen(300, {{150, "ERROR1"}, {200, "DL0NEIN"}, {250, "ERROR2"}}));
    c->ExecSQL(u"DROP TRIGGER IF EXISTS temp.block_nein");
    ASSERT_TRUE(ok);
    const String refused = Uebersetze(u"QSO konnte nicht gespeichert werden");
    const auto qsos = QSOs({2, 19});
    ASSERT_EQ(qsos.size(), 198u);
    EXPECT_EQ(qsos.back().at(19), "Op 199");
    const TImportLaufErgebnis& e = Ergebnis();
    EXPECT_EQ(e.hinzugefuegt, 198);
    EXPECT_EQ(S8(e.fehler), S8(refused));
    ASSERT_GE(e.vermerke.size(), 2u);
    EXPECT_EQ(e.vermerke[0].Satz, 150);
    EXPECT_EQ(S8(e.vermerke[0].Grund), S8(Uebersetze(u"Rufzeichen ausgeschlossen (ERROR oder SWL)")));
    EXPECT_EQ(Saetze(refused), std::vector<Integer>{200});
    EXPECT_EQ(Saetze(Uebersetze(u"nach einem Speicherfehler nicht erreicht")), Von(201, 300));
    PruefeBilanz();
    EXPECT_EQ(QSOZaehler(nr), 198);
    EXPECT_NE(Lies(Ergebnis().listeDatei).find("200;DL0NEIN;" + S8(refused)), std::string::npos);
}

}  // namespace
}  // namespace kvimport
