// The log search over the test program's real logbook: QSOs written through the QSO table, call
// background records in the real call table, the engine run as the windows run it, and the hits
// read back from the logbook's scratch table.
#pragma once

#include "common/check_umgebung.h"

#include "core/settings/setups.h"
#include "log/check/log_check_fkt.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/calls/call_table.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace lctest {

inline std::string U8(const String& s) { return StringToUtf8(s); }
inline String S16(const std::string& s) { return Utf8ToString(s); }

// A QSO of the fixture: field number -> text.
using TQSO = std::map<Integer, std::string>;

class LogCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::CheckLogbuch();
        ASSERT_NE(logbuch, nullptr);
        Leere();
        weitereAlt = *Setups().getWeitere();
    }
    void TearDown() override {
        *Setups().getWeitere() = weitereAlt;
        Leere();
    }
    void Leere() {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.LeereTabelle(false);
        TdbQSO s(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        s.LeereTabelle(false);
        TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
        cb.LeereTabelle(false);
    }
    // Writes the QSOs; a QSO without date, time, mode or frequency gets 2024-05-01, 12:00, SSB, 14.200.
    void Schreibe(const std::vector<TQSO>& qsos) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (TQSO x : qsos) {
            x.try_emplace(1, "2024-05-01");
            x.try_emplace(28, "12:00");
            x.try_emplace(16, "SSB");
            x.try_emplace(18, "14.200");
            q.Clear();
            for (const auto& [nr, text] : x) ASSERT_TRUE(q.LbSet(nr, S16(text))) << nr;
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    void Call(const char16_t* call, const char16_t* dig) {
        TdbCall cb(eCallCB, eTreiberSQLite, eDBFlushNein);
        cb.Clear();
        cb.SetCall(call);
        cb.SetDIG(dig);
        ASSERT_TRUE(cb.Add(eDBAddStd));
    }
    // Runs a statement on the logbook's own connection (for rows as older versions wrote them).
    Integer SQL(const String& sql) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TSqLiteDriver* d = q.getDB()->SqLiteTreiber;
        return d->FDConnection->ExecSQL(sql);
    }
    String Tabelle(enumLbWas was = eLbLog) {
        TdbQSO q(&logbuch->QSOSicht(), was, eDBFlushNein, eTreiberSQLite);
        return q.getDB()->SqLiteTreiber->TabelleName;
    }
    std::vector<std::string> Spalte(const String& spalte, enumLbWas was = eLbLog) {
        TdbQSO q(&logbuch->QSOSicht(), was, eDBFlushNein, eTreiberSQLite);
        TFDConnection* c = q.getDB()->SqLiteTreiber->FDConnection;
        std::vector<std::string> r;
        const Integer n = static_cast<Integer>(c->ExecSQLScalar(u"SELECT count(*) FROM " + Tabelle(was)).AsInteger());
        for (Integer i = 0; i < n; ++i)
            r.push_back(U8(c->ExecSQLScalar(u"SELECT " + spalte + u" FROM " + Tabelle(was) + u" ORDER BY hrowID LIMIT 1 OFFSET " +
                                            IntToStr(i))
                               .AsString()));
        return r;
    }
    // The hits: "call" or "call=LogCheck" for each scratch row, in the order copied.
    std::vector<std::string> Treffer(bool mitZusatz = false) {
        std::vector<std::string> r = Spalte(u"WKD", eLbQSO);
        if (mitZusatz) {
            const std::vector<std::string> z = Spalte(u"LogCheck", eLbQSO);
            for (std::size_t i = 0; i < r.size(); ++i) r[i] += "=" + z[i];
        }
        return r;
    }
    static std::vector<std::string> Sortiert(std::vector<std::string> v) {
        std::sort(v.begin(), v.end());
        return v;
    }
    // The position of global field nr among the logbook's named fields (the free search's f).
    Byte Pos(Integer nr) {
        for (Integer p = 1; p <= 100; ++p)
            if (logbuch->Matchliste2GlobCNr(p, false, false) == nr) return static_cast<Byte>(p);
        ADD_FAILURE() << "field " << nr << " is not in the logbook";
        return 0;
    }
    TRecLogCheckValuesErweitert14 Bedingungen(std::initializer_list<TRecLogCheckValueErweitert> zeilen) {
        TRecLogCheckValuesErweitert14 w{};
        std::size_t i = 0;
        for (const auto& z : zeilen) w[i++] = z;
        return w;
    }
    TRecLogCheckValueErweitert Zeile(Integer nr, Byte op, const std::string& wert) {
        return {Pos(nr), op, S16(wert)};
    }
    // The free search over the working form; the progress calls are counted.
    String Frei(const TRecLogCheckValuesErweitert14& w, bool rzdoppeltfrei = true, const String& kstring = String(),
                bool erstqso = false, int abbruchBei = -1) {
        String caption = u"unverändert";
        meldungen = 0;
        LogCheckFkt().DoLogCheck(caption, nullptr, &w, rzdoppeltfrei, kstring, erstqso, logbuch,
                                 [&](enumLogCheckFortschritt, Integer, Integer, const String&, bool& abbruch) {
                                     if (meldungen++ == abbruchBei) abbruch = true;
                                 });
        return caption;
    }

    // The scratch table's row count as the stored logbook record holds it.
    Integer GespeicherteAnzahl() {
        TdbProject frisch(eProjectProject, 0, eDBFlushJa, eTreiberSQLite);
        EXPECT_TRUE(frisch.FindeNr(logbuch->autore()));
        return frisch.QSOSicht().getZaehler(eZaehlerQSO);
    }

    TdbProject* logbuch = nullptr;
    ToSetupWeitere weitereAlt;
    int meldungen = 0;
};

}  // namespace lctest
