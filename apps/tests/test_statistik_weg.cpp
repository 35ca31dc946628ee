// The statistics counters on the road of one QSO through the real program: a QSO saved with F10
// puts its rows into the logbook's counter table, a changed band moves them, the log pane's delete
// takes them out, a restart keeps them, and a counter database that refuses writes costs one error
// box while the QSO is stored.
#include "apps/tests/common/laufendes_programm.h"

#include "entry/panes/logpane_form.h"
#include "entry/settings/logpane_ctrl.h"
#include "foundation/dictionary.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/input_sim.h"
#include "statistics/db_statistik.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class StatistikWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_stat_weg_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
    }
    // The counter rows "STyp|SName|Modecode|Bandcode|worked" of a kind, read by a connection of
    // its own from the statistics database file.
    std::vector<std::string> Zeilen(const std::string& typ) const {
        std::vector<std::string> r;
        std::filesystem::path datei;
        for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel / "home/data/korvane"))
            if (e.path().filename() == "userstatistik.db") datei = e.path();
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 5000);
            const std::string sql = "SELECT STyp||'|'||SName||'|'||Modecode||'|'||Bandcode||'|'||worked FROM KVST" +
                                    Nummer() + " WHERE STyp='" + typ + "' AND amcs='0' ORDER BY Modecode, Bandcode";
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) r.push_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return r;
    }
    std::string Nummer() const {
        std::string n = std::to_string(Projecte().getAktProject()->autore());
        return std::string(4 - n.size(), '0') + n;
    }
    static void Tippe(TEdit* feld, const String& text) {
        feld->SetText(String());
        kv::test::TippeText(feld, text);
    }
    void Speichere(TLogEingabeAM& le, TEdit* feld) {
        kv::test::DrueckeTaste(feld, VK_F10);
        Pumpe();
        le.TimerSpeichern->SetEnabled(false);  // the next save is no double click
    }
    void Neu(TLogEingabeAM& le, const char16_t* call, const char16_t* freq) {
        Tippe(le.Felder.ecall, call);
        kv::test::DrueckeTaste(le.Felder.ecall, VK_TAB);
        Pumpe();
        Tippe(le.Felder.eMode, u"CW");
        Tippe(le.Felder.efreq1, freq);
        Speichere(le, le.Felder.eMode);
    }
};

TEST_F(StatistikWeg, SavedChangedAndDeletedQSOsMoveTheirCounterRows) {
    TLogEingabeAM& le = OeffneEingabe();
    Neu(le, u"DL1ABC", u"14,025");
    ASSERT_TRUE(boxen.empty()) << boxen.front();
    EXPECT_EQ(Zeilen("X"), (std::vector<std::string>{"X|DL|a|e|1", "X|DL|z|z|1"}));

    // The band changed and saved again: the old rows go, the new ones come.
    ASSERT_TRUE(le.aktdbQSOLEHaupt()->Search_(eKCall, u"DL1ABC", eDBLimit1, eDBSearchGleich, String()));
    le.PreEingabe(true, false, false, false, false, true);
    Tippe(le.Felder.efreq1, u"7,025");
    Speichere(le, le.Felder.efreq1);
    ASSERT_TRUE(boxen.empty()) << boxen.front();
    EXPECT_EQ(Zeilen("X"), (std::vector<std::string>{"X|DL|a|c|1", "X|DL|z|z|1"}));
    Neu(le, u"DK2XY", u"7,030");
    EXPECT_EQ(Zeilen("X"), (std::vector<std::string>{"X|DL|a|c|2", "X|DL|z|z|2"}));

    // After a restart the counts are the same.
    Neustart();
    TLogEingabeAM& le2 = OeffneEingabe();
    EXPECT_EQ(Zeilen("X"), (std::vector<std::string>{"X|DL|a|c|2", "X|DL|z|z|2"}));

    // Deleting both from the log pane leaves no row of them.
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
        boxen.push_back(U8(frage));
        return Integer(mrYes);
    };
    SetMessageDialogHooks(h);
    auto* log = dynamic_cast<TLEControlLog*>(le2.LEControlLog.get());
    ASSERT_TRUE(log && log->LogForm);
    for (const char16_t* call : {u"DL1ABC", u"DK2XY"}) {
        TdbQSO q(&Projecte().getAktProject()->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(q.Search_(eKCall, call, eDBLimit1, eDBSearchGleich, String()));
        log->LogForm->BrowZuvuzev->SetAndUpdateBrowser(q.getWorkRefNr(), eBrowRefExakt, true, u"");
        Pumpe();
        log->LogForm->Loeschen();
        Pumpe();
    }
    EXPECT_EQ(Abfrage("SELECT COUNT(*) FROM LB6" + std::string("0") + Nummer()), std::vector<std::string>{"0"});
    EXPECT_TRUE(Zeilen("X").empty());
    EXPECT_TRUE(Zeilen("C").empty());
}

TEST_F(StatistikWeg, ACounterDatabaseThatRefusesWritesCostsOneBoxAndTheQSOIsStored) {
    TdbProject* logbuch = Projecte().getAktProject();
    logbuch->setStatversion(u"7.0");
    logbuch->Change(eDBChangeStd, u"test");
    TLogEingabeAM& le = OeffneEingabe();
    Neu(le, u"DL1ABC", u"14,025");
    ASSERT_EQ(Zeilen("X").size(), 2u);
    {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.getDB()->SqLiteTreiber->FDConnection->ExecSQL(u"PRAGMA query_only=1");
    }
    Neu(le, u"F1ABC", u"14,030");
    EXPECT_EQ(boxen, std::vector<std::string>{U8(Uebersetze(u"Statistik konnte nicht aktualisiert werden!"))});
    EXPECT_EQ(Abfrage("SELECT CALL FROM LB6" + std::string("0") + Nummer() + " ORDER BY CALL"),
              (std::vector<std::string>{"DL1ABC", "F1ABC"}));
    EXPECT_EQ(Zeilen("X"), (std::vector<std::string>{"X|DL|a|e|1", "X|DL|z|z|1"}));
    EXPECT_EQ(U8(Projecte().getAktProject()->statversion()), "");
    {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.getDB()->SqLiteTreiber->FDConnection->ExecSQL(u"PRAGMA query_only=0");
    }
}

}  // namespace
