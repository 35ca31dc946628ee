// The counter table of the test program's real logbook: QSOs written through the QSO table with the
// country file of the source tree, counted through TdbStatistik, the rows read back by plain SQL on
// the statistics database.
#pragma once

#include "common/statistik_umgebung.h"

#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "statistics/db_statistik.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace sttest {

inline std::string U8(const String& s) { return StringToUtf8(s); }
inline String S16(const std::string& s) { return Utf8ToString(s); }

// A QSO of the fixture: field number -> text.
using TQSO = std::map<Integer, std::string>;

class StatistikTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::StatistikLogbuch();
        ASSERT_NE(logbuch, nullptr);
        weitereAlt = *Setups().getWeitere();
        qslAlt = *Setups().getQSL();
        Setups().getQSL()->BestaetigtZeichen = u"BELQ";
        vorgabeAlt = *logbuch->getLogVorgabeP();
        llAlt = logbuch->getLL_();
        boxenAlt = MessageDialogHooks();
        TMessageDialogHooks h = boxenAlt;
        h.Fehler = [this](const String& s) { boxen.push_back(U8(s)); };
        SetMessageDialogHooks(h);
        Leere();
    }
    void TearDown() override {
        Leere();
        SQL(u"DROP TRIGGER IF EXISTS kvtest_fehler");
        *Setups().getWeitere() = weitereAlt;
        *Setups().getQSL() = qslAlt;
        *logbuch->getLogVorgabeP() = vorgabeAlt;
        logbuch->setLL(llAlt);
        SetMessageDialogHooks(boxenAlt);
    }
    void Leere() {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.LeereTabelle(false);
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.LeereTabelle(false);
    }
    // A new QSO object holding the QSO (not stored); without mode or frequency SSB on 14.200.
    std::unique_ptr<TdbQSO> QSO(TQSO x) {
        auto q = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        x.try_emplace(1, "2024-05-01");
        x.try_emplace(28, "12:00");
        x.try_emplace(16, "SSB");
        x.try_emplace(18, "14.200");
        q->Clear();
        for (const auto& [nr, text] : x)
            if (!text.empty()) {
                EXPECT_TRUE(q->LbSet(nr, S16(text))) << nr << " " << text;
            }
        return q;
    }
    // Counts one QSO in through its own object (outside a bracket).
    void Add(const TQSO& x) {
        auto q = QSO(x);
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.AddStatistik2(q.get());
    }
    void Sub(const TQSO& x) {
        auto q = QSO(x);
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        s.SubStatistik(q.get());
    }
    String Tabelle() { return ToDatStatistik::TabellenName(logbuch->autore()); }
    // A statement on the statistics database's connection.
    Integer SQL(const String& sql) {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        return s.getDB()->SqLiteTreiber->FDConnection->ExecSQL(sql);
    }
    // The rows "STyp|SName|Modecode|Bandcode|ModeS|amcs|DXCC|worked|confirmed|confirms|EUWorked|EUconfirm"
    // of a kind: per DXCC and name the total row, then the mode-code rows, then the mode-name rows.
    std::vector<std::string> Zeilen(const char* typ = nullptr) {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        TFDQuery q(s.getDB()->SqLiteTreiber->FDConnection);
        String sql = u"SELECT STyp||'|'||SName||'|'||Modecode||'|'||Bandcode||'|'||ModeS||'|'||amcs||'|'||DXCC||'|'||"
                     u"worked||'|'||confirmed||'|'||confirms||'|'||EUWorked||'|'||EUconfirm FROM " +
                     Tabelle();
        if (typ) sql += u" WHERE STyp='" + S16(typ) + u"'";
        sql += u" ORDER BY STyp, DXCC, SName, (Modecode='z' AND Bandcode='z') DESC, amcs, ModecodeModeS, Bandcode";
        q.SQL().SetText(sql);
        q.Open();
        std::vector<std::string> r;
        for (; !q.Eof(); q.Next()) r.push_back(U8(q.Fields(0).AsString()));
        return r;
    }
    // The names of a kind's total rows, by DXCC and name.
    std::vector<std::string> Namen(const char* typ) {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        TFDQuery q(s.getDB()->SqLiteTreiber->FDConnection);
        q.SQL().SetText(u"SELECT SName FROM " + Tabelle() + u" WHERE STyp=:t AND Modecode='z' AND Bandcode='z' ORDER BY DXCC, SName");
        q.ParamByName(u"t").SetAsString(S16(typ));
        q.Open();
        std::vector<std::string> r;
        for (; !q.Eof(); q.Next()) r.push_back(U8(q.Fields(0).AsString()));
        return r;
    }

    TdbProject* logbuch = nullptr;
    std::vector<std::string> boxen;
    ToSetupWeitere weitereAlt;
    ToSetupQSL qslAlt;
    TLogVorgabe vorgabeAlt{};
    TLZuvuzev llAlt{};
    TMessageDialogHooks boxenAlt;
};

}  // namespace sttest
