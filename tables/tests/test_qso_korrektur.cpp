/*
 * Runs the logbook correction on a SQLite table and checks that a prefix dated too early is
 * removed, that emptied derived columns are refilled, and that a run ends without matcher or
 * message hooks. The fixture routes notices and progress calls into vectors. A test adds QSOs
 * through the table object, empties columns with plain SQL, calls Korrektur and counts the stored
 * rows. The hooks and the notice flag are program-wide state, so SetUp sets them for each test and
 * TearDown takes the hooks away.
 */
#include "tables/qso/qso_korrektur.h"
#include "foundation/dictionary.h"

#include "core/settings/setups.h"
#include "foundation/message_boxes.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"
#include "tables/qso/qso_matcher.h"
#include "test_qso_projekt.h"
#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

struct Hinweis {
    String caption, ueberschrift, text;
    bool weiter;
};

class QsoKorrekturTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitDatQSO();
        InitMatchQSO();
        TMessageDialogHooks m;
        m.Hinweis = [this](const String& c, const String& u, const String& t, bool weiter, bool) {
            hinweise.push_back({c, u, t, weiter});
            return false;
        };
        SetMessageDialogHooks(m);
        TQSOKorrekturDienste d;
        d.FortschrittStart = [this](const String& c, Integer max) { fortschritt.push_back(u"start " + c + u" " + Strings().IntToStr(max)); };
        d.FortschrittPosition = [this](Integer i) { fortschritt.push_back(Strings().IntToStr(i)); };
        d.FortschrittEnde = [this] { fortschritt.push_back(u"ende"); };
        // Read through this at the time of the call, so a test can flip schnell between two runs.
        d.Datenbankenschnellschliessen = [this] { return schnell; };
        SetQSOKorrekturDienste(d);
        // The flag outlives the fixture. Left set by an earlier test in the same process, it would
        // swallow the notice the next test waits for.
        kv::detail::QSONeueFelderHinweisGezeigt() = false;
        projekt.name_ = u"Urlaub";
    }
    void TearDown() override {
        // The lambdas capture this, so they must be gone before the fixture is destroyed.
        SetQSOKorrekturDienste({});
        SetMessageDialogHooks({});
        DoneMatchQSO();
        DoneDatQSO();
        tmp_.Schliesse();
    }
    // Adds one QSO at 12:00. A failed ASSERT leaves only this helper, so the test itself runs on
    // with a row too few.
    void qso(TdbQSO& t, const String& call, const String& datum, const String& dxcc) {
        t.Clear();
        t.LbSet(2, call);
        t.LbSet(1, datum);
        t.LbSet(28, u"12:00");
        t.LbSet(3, dxcc);
        ASSERT_TRUE(t.Add(eDBChangeFast, false));
    }
    // Asks the driver list's connection instead of the table object, so it sees what is stored and
    // not the record TdbQSO holds.
    Integer zahl(const String& sql) {
        TFDQuery q(oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev));
        q.Open(sql);
        return q.Fields(0).AsInteger();
    }
    void sql(const String& s) {
        TFDQuery q(oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev));
        q.ExecSQL(s);
    }

    // Gives the project a settable name, since the notice heading and the progress caption contain
    // it.
    struct Projekt : TTestProjekt {
        String Name() const override { return name_; }
        String name_;
    };
    // Must stay ahead of dir_ and ordner, which are references into it and are bound in
    // declaration order.
    TTabellenOrdner tmp_{"kvkorr"};
    std::filesystem::path& dir_ = tmp_.dir;
    String& ordner = tmp_.ordner;
    Projekt projekt;
    std::vector<Hinweis> hinweise;
    std::vector<String> fortschritt;
    bool schnell = false;
};

// The dates lie on both sides of the border: Z61A of 20.01.2018 and Z61C of 2017 lose Z6, Z61B of
// 21.01.2018 keeps it, so three rows become one. YU1A is older than the border too and shows that
// another prefix is left alone.
TEST_F(QsoKorrekturTest, Z6BeforeTheEntityExistedLosesItsPrefix) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    qso(t, u"Z61A", u"20.01.2018", u"Z6");
    qso(t, u"Z61B", u"21.01.2018", u"Z6");
    qso(t, u"Z61C", u"03.05.2017", u"Z6");
    qso(t, u"YU1A", u"01.01.2017", u"YU");

    schnell = true;  // databases closed quickly: no correction at all
    Korrektur(t, false);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE DXCC_PFX='Z6'"), 3);
    EXPECT_TRUE(hinweise.empty());

    schnell = false;
    Korrektur(t, false);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE DXCC_PFX='Z6'"), 1);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE DXCC_PFX='Z6' AND CALL='Z61B'"), 1);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE DXCC_PFX='YU'"), 1);
    ASSERT_EQ(hinweise.size(), 1u);  // the columns are filled: no new-field check
    EXPECT_EQ(hinweise[0].caption, u"Korvane");
    EXPECT_EQ(hinweise[0].ueberschrift, u"Zuvuzev Urlaub");
    EXPECT_EQ(hinweise[0].text.substr(0, 4), u"Z6: ");
    EXPECT_FALSE(hinweise[0].weiter);
    // A second run has nothing to change and says nothing.
    Korrektur(t, false);
    EXPECT_EQ(hinweise.size(), 1u);

    // Other table kinds are never corrected.
    TdbQSO w(&projekt, eLbQSO, eDBFlushNein, eTreiberSQLite);
    Korrektur(w, true);
    EXPECT_EQ(hinweise.size(), 1u);
}

TEST_F(QsoKorrekturTest, NewFieldsAreFilledByTheRewrite) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    // An empty logbook has nothing to check.
    Korrektur(t, true);
    EXPECT_TRUE(hinweise.empty());
    EXPECT_TRUE(fortschritt.empty());

    t.StartCache(true, false);
    // 2500 rows hold two full thousands, so the progress reports 1000 and 2000 and ends without a
    // step for the last 500.
    for (int i = 0; i < 2500; ++i) qso(t, u"DL" + Strings().IntToStr(i), u"24.12.2024", u"DL");
    t.EndCache(true);
    // A table from before the update: the derived columns are empty.
    sql(u"UPDATE LB600012 SET WKD='', DatumESC=''");
    Korrektur(t, false);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0].caption, Uebersetze(u"Datenüberprüfung"));
    EXPECT_EQ(hinweise[0].ueberschrift, Uebersetze(u"Das aktuelle Zuvuzev wird jetzt geprüft."));
    EXPECT_TRUE(hinweise[0].weiter);
    EXPECT_EQ(hinweise[0].text.substr(0, 20), u"Die Überprüfung find");
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE WKD<>'' AND DatumESC<>''"), 2500);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012"), 2500);
    const std::vector<String> erwartet = {u"start " + Uebersetze(u"Überprüfe Zuvuzev") + u" Urlaub ... 2500", u"1000", u"2000", u"ende"};
    EXPECT_EQ(fortschritt, erwartet);

    // Filled columns: nothing to do; forced, the calls are counted too and agree.
    fortschritt.clear();
    Korrektur(t, true);
    EXPECT_TRUE(fortschritt.empty());

    // The notice comes once per program run, even when another logbook is rewritten.
    sql(u"UPDATE LB600012 SET WKD='' WHERE hrowID <= 10");
    Korrektur(t, true);
    EXPECT_EQ(hinweise.size(), 1u);
    // Start, two steps and end again: the pass covers the whole logbook although at most ten rows
    // were emptied.
    EXPECT_EQ(fortschritt.size(), 4u);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE WKD=''"), 0);
}

// Without the program-wide matcher and without the message hooks the run still ends: the
// conditions come from a local matcher and the notices from the platform's box.
TEST_F(QsoKorrekturTest, RunsWithoutMatcherAndMessageHooks) {
    // TearDown calls DoneMatchQSO once more, so it has to bear a call when the matcher is already
    // gone.
    DoneMatchQSO();
    SetMessageDialogHooks({});
    std::vector<String> boxen;
    SetDialogResponder([&](const TDialogRequest& r) {
        boxen.push_back(r.Text);
        return TDialogAnswer{};
    });
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    qso(t, u"Z61A", u"20.01.2018", u"Z6");
    qso(t, u"Z61C", u"03.05.2017", u"Z6");
    qso(t, u"Z61B", u"21.01.2018", u"Z6");
    Korrektur(t, false);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE DXCC_PFX='Z6'"), 1);
    sql(u"UPDATE LB600012 SET WKD='', DatumESC=''");
    Korrektur(t, false);
    SetDialogResponder({});
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE WKD<>'' AND DatumESC<>''"), 3);
    // One box a run. The first run finds filled columns and reports just the prefix; in the second
    // the only Z6 left is the valid one, so just the field check speaks.
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_NE(boxen[0].find(u"Z6: "), String::npos);
    EXPECT_NE(boxen[1].find(u"Die Überprüfung find"), String::npos);
}

}  // namespace
