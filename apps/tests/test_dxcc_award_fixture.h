// The DXCC award tests' running program: a fresh data folder, the country file of the source tree
// as the prefix tables, the active logbook with its award settings set directly, QSOs written
// through the QSO table, award rows written through the award table, and the statistics database
// read by a connection of its own. Notices are noted; modal forms are answered by the test.
#pragma once

#include "apps/tests/common/laufendes_programm.h"

#include "awards/manage/dxcc_award_datum.h"
#include "awards/manage/dxcc_award_druck.h"
#include "awards/manage/dxcc_award_fkt.h"
#include "awards/manage/dxcc_award_setup.h"
#include "awards/tables/dxcc_award_tabelle.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "log/list/ueb_log.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/stdctrls.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_record.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace dxaw {

inline std::string U8(const String& s) { return StringToUtf8(s); }

// SetUp starts the program and fetches the active logbook, which every table helper below uses, so
// a derived fixture has to run this SetUp before its own work. Tests then write through QSO, Zeile
// or Schreibe, and read back through Zeilen and Nummern (the program's table objects) or Abfrage
// (plain SQL).
class DXCCAwardTest : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_dxaw_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        // The hooks are read, changed in one place and set back whole, so the others keep their
        // values. The notice returns the check state it was given, which leaves a tick box as the
        // caller preset it.
        TMessageDialogHooks h = MessageDialogHooks();
        h.Hinweis = [this](const String&, const String&, const String& text, bool, bool check) {
            hinweise.push_back(U8(text));
            return check;
        };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // Cleared before the program shuts down, because a test's responder captures locals by
        // reference that no longer exist here.
        SetDialogResponder(nullptr);
        kvtest::TLaufendesProgramm::TearDown();
    }

    static Integer Tag(Integer d, Integer m, Integer y) { return Dates().DMYtoDate(d, m, y); }
    std::string Tabelle() const { return U8(ToDatDXCCAward::TabellenName(logbuch->autore())); }

    // The award settings of the logbook, set directly (split bytes cleared).
    void Setze(Byte dip1, Byte dip2, Byte sonst, const String& qslr = u"J") {
        // Calling with three arguments also puts the QSL setting back to "J". The bytes are bit
        // fields, so several categories can be set at once, as with 0x20 | 0x80 in the first one.
        logbuch->setDXCCSetupDip1(dip1);
        logbuch->setDXCCSetupDip2(dip2);
        logbuch->setDXCCSetupSonst(sonst);
        logbuch->setDXCCSetupBand1(0);
        logbuch->setDXCCSetupBand2(0);
        logbuch->setDXCCSetupMode(0);
        logbuch->setDXCCSetupQSLr(qslr);
    }

    void QSO(TdbQSO& q, const String& call, const String& datum, const String& mode, const String& freq, const String& dxcc,
             const String& qslr, const String& sat = String()) {
        // The same object may be used for several QSOs: Clear removes what the last one left,
        // including a satellite, which is written only when given. The fixed time 12:34 equals the
        // one in Zeile, so an award row with the same call and date agrees with its QSO in time as
        // well.
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(1, datum);
        q.LbSet(28, u"12:34");
        q.LbSet(16, mode);
        q.LbSet(18, freq);
        q.LbSet(3, dxcc);
        q.LbSet(12, qslr);
        if (!sat.empty()) q.LbSet(35, sat);
        // A failing ASSERT leaves only this helper; the calling test runs on.
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    void QSO(const String& call, const String& datum, const String& mode, const String& freq, const String& dxcc,
             const String& qslr, const String& sat = String()) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        QSO(q, call, datum, mode, freq, dxcc, qslr, sat);
    }

    // An award row written through the table object.
    void Zeile(TdbDXCCAward& t, const String& dxcc, Char band, enumDXAwMode mode, const String& call, Integer datum,
               Integer eDatum = 0, Integer bDatum = 0, const String& land = String()) {
        // The end of validity is not set here, and Zeilen shows such a row with "0", as in
        // "DL1AB:DL:0". A submitted or confirmed date of 0 means none. After Add the object still
        // holds the row, so a test can alter a field and call Change.
        t.Clear();
        t.SetDXCC(dxcc);
        t.SeteBand(band);
        t.SeteMode(mode);
        t.SeteQSOCall(call);
        t.SeteQSODatum(datum);
        t.SeteQSOZeit(Dates().HMStoTime(12, 34, 0));
        t.SeteDatum(eDatum);
        t.SetbDatum(bDatum);
        t.SeteLand_(land);
        t.SeteQSOMode(u'a');
        ASSERT_TRUE(t.Add(eDBAddStd));
    }
    void Schreibe(const String& call, const String& dxcc, Char band) {
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        Zeile(t, dxcc, band, eDXAWModeCW, call, Tag(1, 1, 2020));
    }

    // "call:prefix:end of validity" of every row, by call.
    std::vector<std::string> Zeilen() {
        // Sorting by text makes the result independent of the key walked. An end of validity of 10
        // March 2024 appears as "20240310".
        std::vector<std::string> r;
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true))
            r.push_back(U8(t.eQSOCall() + u":" + t.DXCC() + u":" +
                           (t.bis() > 0 ? Dates().DateToDateString(t.bis(), u"yyyymmdd") : String(u"0"))));
        std::sort(r.begin(), r.end());
        return r;
    }
    // The running numbers in the order of key 1.
    std::vector<Integer> Nummern() {
        // Left unsorted on purpose of the check: the order of the numbers is itself the result.
        std::vector<Integer> r;
        TdbDXCCAward t(eDXCCAward, logbuch, eTreiberSQLite);
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) r.push_back(t.Nummer());
        return r;
    }
    void SchliesseKomplett() {
        TdbTreiber* keiner = nullptr;
        DatDXCCAward().Close(logbuch, DXCCAwardSet(eDXCCAward), true, keiner, eTreiberSQLite);
    }

    // Takes the first match under either file name, at any depth; an empty path means that none
    // was found.
    std::filesystem::path StatistikDatei() const {
        for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel / "home/data/korvane"))
            if (e.path().filename() == "userstatistik2.db" || e.path().filename() == "userstatistics2.db") return e.path();
        return {};
    }
    // Rows of a query's first column on the statistics database, by a connection of its own.
    std::vector<std::string> Abfrage(const std::string& sql) const {
        // A failed open or prepare gives an empty vector, just like a query without rows. SQL NULL
        // becomes an empty string.
        std::vector<std::string> r;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(StatistikDatei().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            // The running program may hold a lock on the same file, so the read waits up to five
            // seconds instead of failing at once.
            sqlite3_busy_timeout(db, 5000);
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) {
                    const unsigned char* t = sqlite3_column_text(st, 0);
                    r.push_back(t ? reinterpret_cast<const char*>(t) : "");
                }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return r;
    }
    bool Ausfuehren(const std::string& sql) const {
        // Changes the rows past the program's own table objects. The handle is closed on failure
        // too, since SQLite may hand one out even when opening fails.
        sqlite3* db = nullptr;
        bool ok = sqlite3_open_v2(StatistikDatei().c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_busy_timeout(db, 5000);
            ok = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        }
        sqlite3_close(db);
        return ok;
    }

    TdbProject* logbuch = nullptr;
    // Holds the bare text here; a derived fixture that sets its own hook may store another form.
    std::vector<std::string> hinweise;
};

}  // namespace dxaw
