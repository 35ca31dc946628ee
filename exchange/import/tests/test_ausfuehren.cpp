// The run of one import as the wizard starts it: its reports, the new logbook and the active one
// after it, the reconciliation after it and the upload queue of the new QSOs.
#include "exchange/import/datenabgleich_rolle.h"
#include "mainwin/window/tests/common/online_einsatz.h"
#include "test_lauf_fixture.h"
#include "ui/menus/meldungen.h"

#include <algorithm>
#include <functional>

namespace kvimport {
namespace {

// Runs whole imports through ImportExecute and judges them by what they leave behind: the sequence
// of reports, the active logbook, the QSOs in the tables, the reconciliations asked for and the
// QSOs handed to the upload. A test sets the options in rec, calls Fuehre with a file and a kind,
// then reads berichte, letzter and the logbooks. The target is logbook nr, unless rec asks for a
// new one. A test that needs to look into a running import hangs a function on beiBericht. Since
// runs and tests change the active logbook, SetUp remembers the first one and TearDown puts it
// back.
class Ausfuehren : public LaufTest {
protected:
    void SetUp() override {
        LaufTest::SetUp();
        // Kept apart from startAktiv because some tests overwrite that with nr; without this copy
        // the way back to the first logbook would be lost.
        urAktiv = startAktiv;
    }
    void TearDown() override {
        // Comes before the base class takes its fixture down, so that a logbook made active by a
        // test or a run is no longer the active one by then.
        Projecte().setAktProject(urAktiv, false);
        LaufTest::TearDown();
    }
    // One run of kind art on the file, from the target logbook; the Gesamt reports noted.
    bool Fuehre(const String& datei, Integer art, enumExtern woher = eExternNichts) {
        // The file reaches the run through the shared setup, not as an argument, so it has to be
        // set before ImportExecute.
        Setups().getWeitere()->ImportDateiTemp = datei;
        TdbImporteinstellung e(eImporteinstellung, eTreiberSQLite);
        e.Clear();
        // The kind is stored in one byte, so art must lie within 0 to 255; the tests use 8, 12 and
        // 17.
        e.neuRecImporteinstellung().iFormimportart = static_cast<Byte>(art);
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        // EXPECT and not ASSERT, because an ASSERT returns without a value and does not compile in
        // a function that returns bool.
        EXPECT_TRUE(p.FindeNr(nr));
        // A test may run several imports; clearing here lets each comparison with kGesamt see just
        // the latest run.
        berichte.clear();
        PFortschrittImport f = [this](enumImportFortschritt m, Integer, Integer, const String&, Integer, Integer,
                                      const String&, bool&) {
            // Relies on the order of the enum: steps declared before eImportFGesamtKopierenStart
            // are left out of berichte. letzter takes them too, so it also shows a lesser report
            // arriving after the last Gesamt one.
            if (m >= eImportFGesamtKopierenStart) berichte.push_back(m);
            letzter = m;
            // Empty in most tests; calling an empty std::function would throw.
            if (beiBericht) beiBericht(m);
        };
        Integer fehler = 0, neu = 0;
        // The callbacks for copying, reconciliation, statistics and reading are passed empty;
        // progress is watched through f alone.
        const bool ok = ImportFkt().ImportExecute(nullptr, &p, woher, &e, rec, f, PFortschrittKopie(),
                                                  PFortschrittAbgleich(), PFortschrittStatistikAufbau(),
                                                  PFortschrittEinlesenLB(), fehler, neu, false, false);
        return ok;
    }
    String ZweiQSOs() {
        return Datei("zwei.adi", "<ADIF_VER:5>3.1.4\n<EOH>\n" +
                                     Adif({{"CALL", "DL1AA"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1205"},
                                           {"BAND", "20m"}, {"MODE", "CW"}}) +
                                     Adif({{"CALL", "DL2BB"}, {"QSO_DATE", "20240501"}, {"TIME_ON", "1210"},
                                           {"BAND", "40m"}, {"MODE", "SSB"}}));
    }
    // Walks the project table and returns the number of the first logbook of that name, or 0 if
    // there is none, which is why callers check for a value above 0.
    Integer Logbuch(const String& name) const {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        for (bool ok = p.Erste(1, eDBLimitAll, String()); ok; ok = p.Naechste(true, true))
            if (p.Name() == name) return p.autore();
        return 0;
    }

    // Empties the QSO table while the project record that leads to it still exists, and closes the
    // table object before the record is deleted. An unknown number changes nothing.
    static void Loesche(Integer n) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (!p.FindeNr(n)) return;
        {
            TdbQSO t(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            t.LeereTabelle(true);
        }
        p.Loesche();
    }

    std::vector<enumImportFortschritt> berichte;
    enumImportFortschritt letzter = eImportFInit;
    std::function<void(enumImportFortschritt)> beiBericht;
    Integer urAktiv = 0;
};

// Compared as a whole vector, so a missing, doubled or swapped report fails the test. The same six
// are expected of a good run, a failed one and the takeover.
const std::vector<enumImportFortschritt> kGesamt = {eImportFGesamtKopierenStart,   eImportFGesamtKopierenBeendet,
                                                    eImportFGesamtIndexStart,      eImportFGesamtIndexBeendet,
                                                    eImportFGesamtAbgleichStart,   eImportFGesamtAbgleichBeendet};

TEST_F(Ausfuehren, EveryRunEndsWithTheReconciliationReportAlsoWhenTheFileCannotBeRead) {
    ASSERT_TRUE(Fuehre(ZweiQSOs(), 8));
    EXPECT_EQ(berichte, kGesamt);
    EXPECT_EQ(letzter, eImportFGesamtAbgleichBeendet);
    EXPECT_EQ(QSOs({2}).size(), 2u);
    EXPECT_EQ(Projecte().GlobAktProject, startAktiv);

    // The missing file makes the run return false, yet the six reports still come, so a caller
    // waiting for the last one is not left hanging.
    EXPECT_FALSE(Fuehre(Utf8ToString(tmp / "fehlt.adi"), 8));
    EXPECT_EQ(berichte, kGesamt);
    EXPECT_EQ(letzter, eImportFGesamtAbgleichBeendet);
    EXPECT_EQ(Projecte().GlobAktProject, startAktiv);
    meldungen.clear();  // the reader's notice of the missing file
}

TEST_F(Ausfuehren, ANewLogbookTakesTheGivenNameAndBecomesActiveOnlyWhenAskedTo) {
    // The pass without switching comes first: it leaves startAktiv active, the second makes the
    // new logbook active. Each pass uses its own name, so Logbuch cannot find the other's.
    for (bool wechseln : {false, true}) {
        SCOPED_TRACE(wechseln);
        Projecte().setAktProject(startAktiv, false);
        rec.rImportneulog_b = true;
        rec.cwechselinneulog_b = wechseln;
        rec.eImportneulog_s = wechseln ? u"Gewechselt" : u"Daneben";
        ASSERT_TRUE(Fuehre(ZweiQSOs(), 8));
        const Integer neu = Logbuch(rec.eImportneulog_s);
        ASSERT_GT(neu, 0);
        EXPECT_EQ(QSOs({2}, neu).size(), 2u);
        // The target stays empty: with a new logbook asked for, both QSOs go there and not to nr.
        EXPECT_EQ(QSOs({2}).size(), 0u);
        EXPECT_EQ(Projecte().GlobAktProject, wechseln ? neu : startAktiv);
        Loesche(neu);
    }
    // The second pass left the new logbook active and then deleted it, so the active one must be
    // set to a logbook that still exists.
    Projecte().setAktProject(startAktiv, false);
}

// Into a new logbook the run closes the active logbook's QSO tables for its time and opens them
// again at its end; a table object of the active logbook that lives through the run still writes
// into its own logbook, never into the new one.
TEST_F(Ausfuehren, TheActiveLogbooksTablesCloseForARunIntoANewLogbookAndOpenAgainAfterIt) {
    Projecte().setAktProject(startAktiv, false);
    // Looks the slot up afresh at each call; above 0 the QSO table is open, 0 means closed.
    auto slotAktiv = [] { return oDatQSO->SlotVon(&Projecte().getAktProject()->QSOSicht(), eQSOLKV3); };
    TdbProject eigen(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(eigen.FindeNr(startAktiv));
    // Opened before the run and used again after it, through a project object of its own, so it
    // lives through the closing and reopening.
    TdbQSO offen(&eigen.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    const size_t vorher = QSOs({2}, startAktiv).size();
    ASSERT_GT(slotAktiv(), 0);
    // -1 tells a report that never came from a slot of 0, the value expected during the run.
    Integer slotImLauf = -1;
    beiBericht = [&](enumImportFortschritt m) {
        if (m == eImportFGesamtKopierenStart) slotImLauf = slotAktiv();
    };
    rec.rImportneulog_b = true;
    rec.cwechselinneulog_b = false;
    rec.eImportneulog_s = u"Daneben offen";
    ASSERT_TRUE(Fuehre(ZweiQSOs(), 8));
    // The function refers to locals of this test, so it is taken off once the run is over.
    beiBericht = nullptr;
    const Integer neu = Logbuch(rec.eImportneulog_s);
    ASSERT_GT(neu, 0);
    EXPECT_EQ(slotImLauf, 0);
    EXPECT_EQ(Projecte().GlobAktProject, startAktiv);
    EXPECT_GT(slotAktiv(), 0);

    offen.Clear();
    offen.LbSet(2, u"DL9OFF");
    offen.LbSet(1, u"02.05.2024");
    offen.LbSet(16, u"CW");
    ASSERT_TRUE(offen.Add(eDBChangeStd, false));
    // The old object's QSO must show up here as one more, while the new logbook keeps its two; a
    // write into the wrong logbook would break both counts.
    EXPECT_EQ(QSOs({2}, startAktiv).size(), vorher + 1);
    EXPECT_EQ(QSOs({2}, neu).size(), 2u);
    // Takes the added QSO out again, so the active logbook is left with the QSOs it had.
    EXPECT_TRUE(offen.Loesche());
    Loesche(neu);
}

// Records the reconciliations the run asks for.
struct TAbgleichProbe final : IImportDatenabgleich {
    std::vector<std::string> logbuecher;
    bool gelingt = true;
    bool Execute(TdbProject& p, bool, const PFortschrittAbgleich&) override {
        logbuecher.push_back(S8(p.Name()));
        // Setting gelingt to false lets a test play a failed reconciliation; the name is noted
        // either way.
        return gelingt;
    }
};

TEST_F(Ausfuehren, TheReconciliationRunsAfterAFileImportButNotAfterAConfirmationImport) {
    TAbgleichProbe probe;
    TRolleEinsatz<IImportDatenabgleich> einsatz(ImportDatenabgleichRolle(), probe);
    rec.cDatenabgleich_b = true;
    Projecte().setAktProject(nr, false);
    startAktiv = nr;
    ASSERT_TRUE(Fuehre(ZweiQSOs(), 8));
    // The target (active, and marked by the conversion), and any other logbook still marked.
    TdbProject ziel(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(ziel.FindeNr(nr));
    // The target qualifies twice, as active and as marked logbook, but must be reconciled just
    // once.
    EXPECT_EQ(std::count(probe.logbuecher.begin(), probe.logbuecher.end(), S8(ziel.Name())), 1);
    // May be more than 1 if other logbooks were marked too, so the later checks count from here.
    const std::size_t erste = probe.logbuecher.size();
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(nr));
        EXPECT_FALSE(p.abgleichnachimport());
    }
    // A failed reconciliation says so and leaves the mark for the next import.
    probe.gelingt = false;
    ASSERT_TRUE(Fuehre(ZweiQSOs(), 8));
    // One further call: the target again, this time failing.
    EXPECT_EQ(probe.logbuecher.size(), erste + 1);
    ASSERT_EQ(jaNeinFragen, 1);
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(nr));
        EXPECT_TRUE(p.abgleichnachimport());
    }
    // A confirmation file runs no reconciliation.
    ASSERT_TRUE(Fuehre(Datei("bestaetigt.adi", "<ADIF_VER:5>3.1.4\n<EOH>\n" +
                                                   Adif({{"CALL", "DL1AA"}, {"QSO_DATE", "20240501"},
                                                         {"TIME_ON", "1205"}, {"BAND", "20m"}, {"MODE", "CW"},
                                                         {"QSL_RCVD", "Y"}})),
                       12, eExternLotw));
    // The count stands still although the option is on and the target still carries the mark of
    // the failed run.
    EXPECT_EQ(probe.logbuecher.size(), erste + 1);
}

TEST_F(Ausfuehren, AGeneration6TakeoverRunsNoReconciliationAndAsksForARestart) {
    TAbgleichProbe probe;
    TRolleEinsatz<IImportDatenabgleich> einsatz(ImportDatenabgleichRolle(), probe);
    std::vector<std::string> hinweise;
    // The answerer goes with the test: it writes into this test's list.
    struct TZurueck {
        TDialogResponder alt;
        // Runs on every way out, also when an ASSERT leaves the test early. hinweise is declared
        // before zurueck and so still exists when the answerer is taken off.
        ~TZurueck() { SetDialogResponder(std::move(alt)); }
    } zurueck;
    zurueck.alt = SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = mrOk;
        if (auto* f = dynamic_cast<TMeldungFormBasis*>(q.Form)) {
            hinweise.push_back(S8(f->Label1->Caption()));
            // A message form is closed by clicking its button, so the answer itself carries
            // mrNone; other dialogs get mrOk.
            a.Result = mrNone;
            f->qkBitBtn1->Click();
        }
        return a;
    });
    rec.cDatenabgleich_b = true;
    const String alt = Setups().getWeitere()->ImportPfadTemp;
    Setups().getWeitere()->ImportPfadTemp.clear();  // a blank folder: the takeover itself takes nothing
    EXPECT_TRUE(Fuehre(String(), 17));
    Setups().getWeitere()->ImportPfadTemp = alt;
    // The reconciliation reports come even though none is run; they mark the stage, not the work.
    EXPECT_EQ(berichte, kGesamt);
    EXPECT_TRUE(probe.logbuecher.empty());
    EXPECT_NE(std::find(hinweise.begin(), hinweise.end(), S8(Uebersetze(u"Korvane bitte neu starten"))), hinweise.end())
        << ::testing::PrintToString(hinweise);
}

TEST_F(Ausfuehren, TheNewQSOsAreQueuedForUploadUnlessTheyCameFromTheOnlineLog) {
    TOnlineLogEinsatz online;
    std::vector<std::string> gesendet;
    // Stands in for the sending and notes column 2, the call, in the order in which the QSOs are
    // handed over.
    online.Senden = [&](TdbQSO& q, Integer art) {
        EXPECT_EQ(art, eExternSendenAddImportMehrere);
        gesendet.push_back(S8(q.LbGet(2)));
    };
    Projecte().setAktProject(nr, false);
    startAktiv = nr;
    ASSERT_TRUE(Fuehre(ZweiQSOs(), 8, eExternNichts));
    EXPECT_EQ(gesendet, (std::vector<std::string>{"DL1AA", "DL2BB"}));
    gesendet.clear();
    ASSERT_TRUE(Fuehre(Datei("online.adi", "<ADIF_VER:5>3.1.4\n<EOH>\n" +
                                               Adif({{"CALL", "DL3CC"}, {"QSO_DATE", "20240502"}, {"TIME_ON", "1205"},
                                                     {"BAND", "20m"}, {"MODE", "CW"}})),
                       8, eExternOnlineLogWeb));
    // The QSO from the online log is stored, as the count of 3 shows, but not sent back to where
    // it came from.
    EXPECT_TRUE(gesendet.empty());
    EXPECT_EQ(QSOs({2}).size(), 3u);
    // Into a logbook that holds QSOs: only the new one.
    ASSERT_TRUE(Fuehre(Datei("neu.adi", "<ADIF_VER:5>3.1.4\n<EOH>\n" +
                                            Adif({{"CALL", "DL4DD"}, {"QSO_DATE", "20240503"}, {"TIME_ON", "0905"},
                                                  {"BAND", "40m"}, {"MODE", "SSB"}})),
                       8, eExternNichts));
    // Three QSOs were there before this run; none of them is sent a second time.
    EXPECT_EQ(gesendet, (std::vector<std::string>{"DL4DD"}));
    EXPECT_EQ(QSOs({2}).size(), 4u);
}

}  // namespace
}  // namespace kvimport
