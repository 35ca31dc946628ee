// Saving from the entry window: the guards before a QSO is stored (second save, no call, own call),
// a failed add or commit, the times set at saving, changes of stored QSOs and saving every tab.
// kv-test-einzeln: LogEingabeTest (its tests store QSOs in the one logbook of the process and look them up by call, so each needs a logbook no earlier test wrote to).
#include "test_logeingabe_fixture.h"
#include "mainwin/window/tests/common/online_einsatz.h"

#include "foundation/dictionary.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/sysutils.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/calls/call_table.h"
#include "ui/rightpanel/statistik_rolle.h"
#include "ui/rightpanel/tests/common/cluster_probe.h"

namespace {

// Stands in for the statistics module: counts the QSOs added to the counters.
struct TZaehler final : TStatistikNull {
    int& n;
    explicit TZaehler(int& z) : n(z) {}
    void StatistikAdd(TdbProject*, TdbQSO&) override { ++n; }
};

// The save lock reads the tick count: the clock is set to `ms` after the start of the first save.
void UhrNach(UInt64 start, UInt64 ms) {
    kv::detail::SetTickOffsetForTest(0);
    kv::detail::SetTickOffsetForTest(start + ms - GetTickCount64());
}

TEST_F(LogEingabeTest, ASecondSaveWithinASecondIsIgnored) {
    struct Fall {
        int abstandMs;
        int neueZeilen;
    };
    for (const Fall& fall : {Fall{900, 1}, Fall{1100, 2}}) {
        SCOPED_TRACE(fall.abstandMs);
        Oeffne();
        Tippe(w->Felder.ecall, "DL1AA");
        // No messages run between the saves, so the lock's own timer cannot tick in real time:
        // only the clock set by the test moves it. The call field is left before the clock is
        // set, so that its processing does not count.
        kv::test::DrueckeTaste(w->Felder.ecall, VK_F10);
        const UInt64 start = w->speichernSeit;
        ASSERT_NE(start, 0u);
        UhrNach(start, 0);
        w->Felder.ecall->SetText(u"DL2BB");
        w->btnSpeichern->SetFocus();
        UhrNach(start, fall.abstandMs);
        kv::test::DrueckeTaste(w->btnSpeichern, VK_F10);
        EXPECT_EQ(Zeilen(), alteAnzahl_ + fall.neueZeilen);
        // An ignored save leaves the typed call where it is.
        EXPECT_EQ(w->Felder.ecall->Text(), fall.neueZeilen == 1 ? u"DL2BB" : u"");
        if (fall.neueZeilen == 1) {
            // The ignored save did not move the lock: 1100 ms after the first save it stores.
            UhrNach(start, 1100);
            kv::test::DrueckeTaste(w->btnSpeichern, VK_F10);
            EXPECT_EQ(Zeilen(), alteAnzahl_ + 2);
            EXPECT_EQ(w->Felder.ecall->Text(), u"");
        }
        kv::detail::SetTickOffsetForTest(0);
        Application->ProcessMessages();
        w.reset();
    }
}

// A QSO without a call is never stored: Yes puts the focus into the call field, No says that
// nothing is stored, Cancel does nothing; what was typed stays in every case.
TEST_F(LogEingabeTest, AQsoWithoutCallIsNeverStored) {
    struct Fall {
        Integer antwort;
        std::vector<std::string> hinweise;
    };
    for (const Fall& fall : {Fall{mrYes, {}}, Fall{mrCancel, {}}, Fall{mrNo, {"A QSO without a call sign is not possible"}}}) {
        SCOPED_TRACE(fall.antwort);
        fragen.clear();
        achtung.clear();
        antwort = fall.antwort;
        Oeffne();
        Tippe(w->Felder.ename, "Otto");
        F10(w->Felder.ename);
        EXPECT_EQ(fragen, std::vector<std::string>{"No call sign given. Enter the call sign now?"});
        EXPECT_EQ(achtung, fall.hinweise);
        EXPECT_EQ(Zeilen(), alteAnzahl_);
        if (fall.antwort == mrYes) EXPECT_EQ(w->ActiveControl(), w->Felder.ecall);
        EXPECT_EQ(w->Felder.ename->Text(), u"Otto");
        w.reset();
    }
}

TEST_F(LogEingabeTest, TheOwnCallIsRefusedUnlessItIsAMaintenanceCall) {
    const String altCall = Setups().GlobCall_;
    Setups().GlobCall_ = u"DK5XY";
    int gesendet = 0, gezaehlt = 0;
    TOnlineLogEinsatz onlineLog;
    onlineLog.Senden = [&](TdbQSO&, Integer) { ++gesendet; };
    TZaehler zaehler(gezaehlt);
    TRolleEinsatz<IStatistik> statistik(StatistikRolle(), zaehler);
    for (bool wartung : {false, true}) {
        SCOPED_TRACE(wartung);
        achtung.clear();
        LogEingabeHooks().IstWartungsCall = [wartung](const String& c) { return wartung && c == u"DK5XY"; };
        Oeffne();
        Tippe(w->Felder.ecall, "DK5XY/P");
        F10(w->Felder.ecall);
        if (!wartung) {
            EXPECT_EQ(achtung, std::vector<std::string>{"A QSO with your own call sign is not possible"});
            EXPECT_EQ(Zeilen(), alteAnzahl_);
            EXPECT_EQ(w->Felder.ecall->Text(), u"DK5XY/P");
            // Saving every tab skips it silently.
            w->SpeichernAlle();
            EXPECT_EQ(Zeilen(), alteAnzahl_);
            EXPECT_EQ(gesendet, 0);
            EXPECT_EQ(gezaehlt, 0);
        } else {
            EXPECT_TRUE(achtung.empty());
            EXPECT_EQ(Zeilen(), alteAnzahl_ + 1);
            EXPECT_EQ(gesendet, 1);  // a new QSO: its add, no delete of an empty one
            EXPECT_EQ(gezaehlt, 1);
        }
        w.reset();
    }
    Setups().GlobCall_ = altCall;
}

TEST_F(LogEingabeTest, AnAddThatKeepsFailingLeavesTheQsoInTheEntry) {
    Oeffne();
    int gezaehlt = 0, gesendet = 0;
    TOnlineLogEinsatz onlineLog;
    onlineLog.Senden = [&](TdbQSO&, Integer) { ++gesendet; };
    TZaehler zaehler(gezaehlt);
    TRolleEinsatz<IStatistik> statistik(StatistikRolle(), zaehler);
    // Every insert into the logbook table fails, as a full disk or a key collision would.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(kv::test::LELogbuchDatei().c_str(), &db), SQLITE_OK);
    const std::string sperre = "CREATE TRIGGER sperre BEFORE INSERT ON " + Tabelle() + " BEGIN SELECT RAISE(ABORT, 'voll'); END";
    ASSERT_EQ(sqlite3_exec(db, sperre.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    Tippe(w->Felder.ecall, "DL3CC");
    Tippe(w->Felder.ename, "Erna");
    F10(w->Felder.ename);
    sqlite3_exec(db, "DROP TRIGGER sperre", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    EXPECT_EQ(Zeilen(), alteAnzahl_);
    // The driver reports each refused insert itself; the entry says that the QSO was not stored.
    ASSERT_FALSE(fehler.empty());
    EXPECT_EQ(fehler.back(), StringToUtf8(Uebersetze(u"Das QSO konnte nicht gespeichert werden.")));
    EXPECT_EQ(w->Felder.ecall->Text(), u"DL3CC");
    EXPECT_EQ(w->Felder.ename->Text(), u"Erna");
    EXPECT_EQ(gezaehlt, 0);
    EXPECT_EQ(gesendet, 0);
    // Once the table takes rows again the same entry is stored.
    Warte(1100);
    F10(w->Felder.ename);
    EXPECT_EQ(Zeilen(), alteAnzahl_ + 1);
    EXPECT_EQ(gezaehlt, 1);
}

TEST_F(LogEingabeTest, ACommitThatFailsTakesTheRowBackAndKeepsTheQsoInTheEntry) {
    Oeffne();
    int gezaehlt = 0;
    TZaehler zaehler(gezaehlt);
    TRolleEinsatz<IStatistik> statistik(StatistikRolle(), zaehler);
    // The logbook's connection checks foreign keys; a trigger adds with every new row one that
    // breaks a deferred key, so the insert goes through and its commit fails.
    TFDConnection* c = w->aktdbQSOLEHaupt()->getDB()->SqLiteTreiber->FDConnection;
    ASSERT_NE(c, nullptr);
    c->ExecSQL(u"PRAGMA foreign_keys=on");
    c->ExecSQL(u"CREATE TABLE eltern (id INTEGER PRIMARY KEY)");
    c->ExecSQL(u"CREATE TABLE kind (eid INTEGER REFERENCES eltern(id) DEFERRABLE INITIALLY DEFERRED)");
    c->ExecSQL(Utf8ToString("CREATE TRIGGER bricht AFTER INSERT ON " + Tabelle() + " BEGIN INSERT INTO kind VALUES (42); END"));
    Tippe(w->Felder.ecall, "DK2CMT");
    Tippe(w->Felder.ename, "Dora");
    F10(w->Felder.ename);
    EXPECT_FALSE(c->InTransaction());
    EXPECT_EQ(Zeilen(), alteAnzahl_);
    EXPECT_EQ(Abfrage("SELECT COUNT(*) FROM kind"), std::vector<std::string>{"0"});
    ASSERT_FALSE(fehler.empty());
    EXPECT_EQ(fehler.back(), StringToUtf8(Uebersetze(u"Das QSO konnte nicht gespeichert werden.")));
    EXPECT_EQ(w->Felder.ecall->Text(), u"DK2CMT");
    EXPECT_EQ(gezaehlt, 0);
    c->ExecSQL(u"DROP TRIGGER bricht");
    c->ExecSQL(u"DROP TABLE kind");
    c->ExecSQL(u"DROP TABLE eltern");
    c->ExecSQL(u"PRAGMA foreign_keys=off");
    Warte(1100);
    F10(w->Felder.ename);
    EXPECT_EQ(Zeilen(), alteAnzahl_ + 1);
    EXPECT_EQ(gezaehlt, 1);
    auto q = LiesQSO(u"DK2CMT");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->LbGet(19), u"Dora");
}

TEST_F(LogEingabeTest, WithTheKeyerBarTheClusterPausesDuringTheSaveAndTheCallGetsItsNote) {
    struct TCluster : kv::test::TDXClusterProbe {
        std::vector<bool> anhalten;
        void Anhalten(bool a) override { anhalten.push_back(a); }
    } cluster;
    std::vector<bool>& anhalten = cluster.anhalten;
    Oeffne();
    for (bool keyer : {false, true}) {
        SCOPED_TRACE(keyer);
        anhalten.clear();
        w->showCW = keyer;
        Tippe(w->Felder.ecall, keyer ? "DL4NOT" : "DL3NOT");
        // With the keyer bar the function keys key the rig: the button saves.
        w->btnSpeichern->Click();
        Warte(1050);
        EXPECT_EQ(anhalten, keyer ? (std::vector<bool>{true, false}) : std::vector<bool>{});
    }
    TdbCall notiz(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
    EXPECT_TRUE(notiz.FindeCall(u"DL3NOT", false));
    EXPECT_TRUE(notiz.FindeCall(u"DL4NOT", false));
}

TEST_F(LogEingabeTest, TimesOfANewQsoFollowTheLogDefaults) {
    FesteUhr();
    const std::string heute = StringToUtf8(Dates().TodayStringUTC(u"yyyy-mm-dd"));
    const Integer jetzt = Dates().CurrentTimeUTC();
    const std::string von = StringToUtf8(Dates().TimeToTimeString(jetzt, u"hh:mm"));
    const std::string plus5 = StringToUtf8(Dates().TimeToTimeString(Dates().IncTime(jetzt, 0, 5, 0), u"hh:mm"));
    struct Fall {
        Byte datumAuto, utcfAuto, beimSpeichern, offset;
        std::string datum, beginn, ende;           // shown in the new QSO
        std::string gespeichertBeginn, gespeichertEnde;  // in the saved row
    };
    const std::vector<Fall> faelle = {
        {1, 1, 0, 5, heute, von, plus5, von, plus5},
        {1, 1, 0, 99, heute, von, "", von, von},
        {1, 1, 1, 0, heute, "", "", von, ""},
        {0, 0, 0, 0, "", "", "", "-", "-"},  // no start time: not stored
    };
    int n = 0;
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(int(fall.offset) * 10 + fall.beimSpeichern);
        Vorgabe().DatumAuto = fall.datumAuto;
        Vorgabe().UTCfAuto = fall.utcfAuto;
        Vorgabe().UTCfAutoSpeichern = fall.beimSpeichern;
        Vorgabe().UTCtOffset = fall.offset;
        Oeffne();
        EXPECT_EQ(StringToUtf8(w->Felder.eDate->Text()), fall.datum);
        EXPECT_EQ(StringToUtf8(w->Felder.eutcf->Text()), fall.beginn);
        EXPECT_EQ(StringToUtf8(w->Felder.eutct->Text()), fall.ende);
        const String call = u"DL" + IntToStr(++n) + u"ZZ";
        Tippe(w->Felder.ecall, StringToUtf8(call));
        achtung.clear();
        F10(w->Felder.ecall);
        w.reset();
        auto q = LiesQSO(call);
        if (fall.gespeichertBeginn == "-") {
            EXPECT_EQ(q, nullptr);
            ASSERT_EQ(achtung.size(), 1u);
            EXPECT_NE(achtung[0].find(": " + StringToUtf8(Uebersetze(u"Keine Uhrzeit angegeben."))), std::string::npos) << achtung[0];
            continue;
        }
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(StringToUtf8(q->LbGet(28)), fall.gespeichertBeginn);
        EXPECT_EQ(StringToUtf8(q->LbGet(37)), fall.gespeichertEnde);
    }
}

TEST_F(LogEingabeTest, AChangedQsoLandsOnItsOwnRow) {
    Oeffne();
    for (const char* call : {"DL4DD", "DL5EE"}) {
        Tippe(w->Felder.ecall, call);
        Tippe(w->Felder.ename, "Alt");
        F10(w->Felder.ename);
        Warte(1050);
    }
    const int zeilen = Zeilen();
    // Opened for change as the log pane does: the working QSO on the stored row.
    ASSERT_TRUE(w->aktdbQSOLEHaupt()->Search_(eKCall, u"DL4DD", eDBLimit1, eDBSearchGleich, String()));
    w->PreEingabe(true, false, false, false, false, true);
    EXPECT_EQ(w->Tab().ewie_, eLEMaendern);
    EXPECT_EQ(w->Felder.ecall->Text(), u"DL4DD");
    w->Felder.ename->SetText(String());
    Tippe(w->Felder.ename, "Neu");
    F10(w->Felder.ename);
    EXPECT_TRUE(fehler.empty());
    EXPECT_EQ(Zeilen(), zeilen);
    EXPECT_EQ(Abfrage("SELECT NAME FROM " + Tabelle() + " WHERE CALL IN ('DL4DD','DL5EE') ORDER BY CALL"),
              (std::vector<std::string>{"Neu", "Alt"}));
    EXPECT_EQ(w->Tab().ewie_, eLEMneu);

    // The opened row is gone and the working QSO stands elsewhere: the change is refused instead
    // of landing on the other QSO.
    Warte(1050);
    ASSERT_TRUE(w->aktdbQSOLEHaupt()->Search_(eKCall, u"DL4DD", eDBLimit1, eDBSearchGleich, String()));
    w->PreEingabe(true, false, false, false, false, true);
    {
        auto weg = LiesQSO(u"DL4DD");
        ASSERT_NE(weg, nullptr);
        ASSERT_TRUE(weg->Loesche());
    }
    ASSERT_TRUE(w->aktdbQSOLEHaupt()->Search_(eKCall, u"DL5EE", eDBLimit1, eDBSearchGleich, String()));
    Tippe(w->Felder.ename, "Falsch");
    F10(w->Felder.ename);
    EXPECT_EQ(fehler, std::vector<std::string>{StringToUtf8(Uebersetze(u"Originaleintrag nicht gefunden"))});
    EXPECT_EQ(Abfrage("SELECT NAME FROM " + Tabelle() + " WHERE CALL='DL5EE'"), std::vector<std::string>{"Alt"});
}

TEST_F(LogEingabeTest, AChangeOpenedFromASearchResultAlsoChangesTheLogbook) {
    Oeffne();
    Tippe(w->Felder.ecall, "DL8HH");
    Tippe(w->Felder.ename, "Alt");
    F10(w->Felder.ename);
    w.reset();
    // The log search put the QSO into its result table.
    {
        auto log = LiesQSO(u"DL8HH");
        ASSERT_NE(log, nullptr);
        TdbQSO such(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(such.CopyFrom(log.get(), eDBcopyAdd, false, String(), false));
    }
    auto suchName = [this] {
        TdbQSO such(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        return such.Search_(eKCall, u"DL8HH", eDBLimit1, eDBSearchGleich, String()) ? StringToUtf8(such.LbGet(19)) : "-";
    };
    auto aendere = [this](const char* name) {
        ASSERT_TRUE(w->aktdbQSOLEHaupt()->Search_(eKCall, u"DL8HH", eDBLimit1, eDBSearchGleich, String()));
        w->PreEingabe(true, false, false, false, false, true);
        w->Felder.ename->SetText(String());
        Tippe(w->Felder.ename, name);
        F10(w->Felder.ename);
    };
    w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowLogCheckKomfortsuche, eLEMaendern, false, logbuch, false, false);
    w->Show();
    Warte(50);
    EXPECT_EQ(w->eLbWas, eLbQSO);
    aendere("Neu");
    EXPECT_TRUE(fehler.empty()) << fehler.front();
    EXPECT_EQ(suchName(), "Neu");
    EXPECT_EQ(Abfrage("SELECT NAME FROM " + Tabelle() + " WHERE CALL='DL8HH'"), std::vector<std::string>{"Neu"});
    // The logbook row is gone: the result table keeps the change, the user learns why the logbook did not.
    {
        auto log = LiesQSO(u"DL8HH");
        ASSERT_NE(log, nullptr);
        ASSERT_TRUE(log->Loesche());
    }
    Warte(1050);
    aendere("Neuer");
    EXPECT_EQ(fehler, std::vector<std::string>{StringToUtf8(Uebersetze(u"Originaleintrag nicht gefunden"))});
    EXPECT_EQ(suchName(), "Neuer");
    EXPECT_TRUE(Abfrage("SELECT NAME FROM " + Tabelle() + " WHERE CALL='DL8HH'").empty());
}

TEST_F(LogEingabeTest, SavingEveryTabStoresEachTabWithACall) {
    Oeffne();
    Tippe(w->Felder.ecall, "DL6FF");
    ASSERT_TRUE(w->NeuerPlusReiter());
    ASSERT_TRUE(w->NeuerPlusReiter());
    w->SetzeTab(1);
    Tippe(w->Felder.ecall, "DL7GG");
    w->SetzeTab(2);  // stays empty
    w->EditorInQSO();
    w->SpeichernAlle();
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(Zeilen(), alteAnzahl_ + 2);
    EXPECT_EQ(Abfrage("SELECT CALL FROM " + Tabelle() + " WHERE CALL LIKE 'DL_%' AND CALL IN ('DL6FF','DL7GG') ORDER BY CALL"),
              (std::vector<std::string>{"DL6FF", "DL7GG"}));
    EXPECT_EQ(w->TabIndex(), 2);
}

}  // namespace
