#include "tables/qso/qso_tabelle.h"

#include "core/settings/setups.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_felder.h"
#include "storage/storage_hooks.h"
#include "foundation/message_boxes.h"
#include "tables/qso/qso_korrektur.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/str_driver_datei.h"
#include "test_qso_projekt.h"
#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>

namespace {

class QsoTabelleTest : public ::testing::Test {
protected:
    void SetUp() override { InitDatQSO(); }
    void TearDown() override {
        DoneDatQSO();
        tmp_.Schliesse();
    }
    std::vector<std::string> spalten(const String& tabelle) {
        TFDQuery q(oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev));
        q.Open(u"SELECT name FROM pragma_table_info('" + tabelle + u"') ORDER BY cid");
        std::vector<std::string> r;
        for (q.First(); !q.Eof(); q.Next()) r.push_back(StringToUtf8(q.Fields(0).AsString()));
        return r;
    }
    Integer zahl(const String& sql, enumTreiberTabelleGruppe art = eTreiberTabUserZuvuzev) {
        return static_cast<Integer>(oSQLiteDriverListe->FDConnection(art)->ExecSQLScalar(sql).AsLargeInt());
    }
    String text(const String& sql) {
        return oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev)->ExecSQLScalar(sql).AsString();
    }
    static void qso(TdbQSO& t, const String& call, const String& datum, const String& zeit) {
        t.Clear();
        t.LbSet(2, call);
        t.LbSet(1, datum);
        t.LbSet(28, zeit);
        t.LbSet(16, u"CW");
        t.LbSet(18, u"14.025");
    }

    TTabellenOrdner tmp_{"kvqso"};
    std::filesystem::path& dir_ = tmp_.dir;
    String& ordner = tmp_.ordner;
    std::vector<String>& meldungen = tmp_.meldungen;
    TTestProjekt projekt;
};

}  // namespace

TEST_F(QsoTabelleTest, LogbookTableAndItsColumns) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    EXPECT_EQ(t.GetTyp(), eQSOLKV3);
    auto s = spalten(u"LB600012");
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(s.front(), "hrowID");
    EXPECT_EQ(s[1], "CALL");
    EXPECT_EQ(s[2], "QSO_DATE");
    EXPECT_EQ(s.back(), "RecSize");
    EXPECT_EQ(projekt.getItemindex(eQSOLKV3), 1);
    EXPECT_EQ(projekt.letzterGrund_, u"_Init_qkZuvuzevTs1");

    // A second object of the same logbook uses the same slot.
    TdbQSO t2(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_TRUE(t2.istOffen());
    EXPECT_EQ(oDatQSO->SlotVon(&projekt, eQSOLKV3), 1);
}

TEST_F(QsoTabelleTest, AddChangeDeleteKeepRowIdAndCounters) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    qso(t, u"DL1ABC", u"24.12.2023", u"18:05");
    t.getAktRec().autore = 999;  // replaced by the row id
    ASSERT_TRUE(t.Add(eDBChangeStd, true));
    const Integer id = t.getAutore();
    EXPECT_GT(id, 0);
    EXPECT_NE(id, 999);
    EXPECT_EQ(Integer{t.puffer.iRecKv3.autore}, id);
    EXPECT_EQ(projekt.getZaehler(eZaehlerZuvuzev), 1);
    EXPECT_EQ(projekt.gespeicherteZaehler_[eZaehlerZuvuzev], 1);
    EXPECT_EQ(text(u"SELECT DatumESC FROM LB600012"), u"797687758195");
    EXPECT_EQ(text(u"SELECT QSO_DATE FROM LB600012"), u"20231224");

    qso(t, u"DK2XY", u"25.12.2023", u"09:00");
    ASSERT_TRUE(t.Add(eDBChangeStd, false));  // counter in memory only
    EXPECT_EQ(projekt.getZaehler(eZaehlerZuvuzev), 2);
    EXPECT_EQ(projekt.gespeicherteZaehler_[eZaehlerZuvuzev], 1);

    // Found again by call, the record carries its row id, so Change finds the row.
    ASSERT_TRUE(t.Search_(eKCall, u"DL1ABC", eDBLimit1, eDBSearchGleich, u""));
    EXPECT_EQ(t.LbGet(2), u"DL1ABC");
    EXPECT_EQ(t.getAutore(), id);
    ASSERT_TRUE(t.LbSet(19, u"Hans"));
    ASSERT_TRUE(t.Change(eDBChangeStd));
    EXPECT_EQ(text(u"SELECT NAME FROM LB600012 WHERE CALL='DL1ABC'"), u"Hans");
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012"), 2);

    ASSERT_TRUE(t.Erste(eKDatum, eDBLimitAll, u""));
    EXPECT_EQ(t.LbGet(2), u"DL1ABC");
    EXPECT_TRUE(t.Loesche());
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012"), 1);
    EXPECT_EQ(projekt.getZaehler(eZaehlerZuvuzev), 1);
    EXPECT_EQ(t.Zaehle(u"", u"*"), 1);

    // A changed record whose row is gone is not written.
    ASSERT_TRUE(t.Erste(eKAll, eDBLimitAll, u""));
    oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev)->ExecSQL(u"DELETE FROM LB600012");
    t.LbSet(19, u"Otto");
    EXPECT_FALSE(t.Change(eDBChangeStd));
    EXPECT_EQ(t.Zaehle(u"", u"*"), 0);
    EXPECT_EQ(projekt.getZaehler(eZaehlerZuvuzev), 0);
}

// A walk loads each row's image alone: a long QSO, then what the caller wrote into the working
// record, leave nothing behind in either buffer when the next, short row comes.
TEST_F(QsoTabelleTest, AShortRowAfterALongOneLeavesNothingOfItInTheBuffers) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    qso(t, u"DL1ABC", u"24.12.2023", u"18:05");
    for (Integer nr : {19, 20, 7, 47}) ASSERT_TRUE(t.LbSet(nr, String(200, u'w')));
    ASSERT_TRUE(t.Add(eDBChangeStd, true));
    qso(t, u"DK2XY", u"25.12.2023", u"09:00");
    ASSERT_TRUE(t.Add(eDBChangeStd, true));
    qso(t, u"F5AB", u"26.12.2023", u"10:00");
    ASSERT_TRUE(t.Add(eDBChangeStd, true));

    auto leerDahinter = [](const TZuvuzevTs& r) {
        const Byte* b = reinterpret_cast<const Byte*>(&r);
        return std::all_of(b + ZuvuzevKopf + Integer{r.LBLaenge}, b + sizeof r, [](Byte x) { return x == 0; });
    };
    ASSERT_TRUE(t.Erste(eKDatum, eDBLimitAll, u""));
    EXPECT_EQ(t.LbGet(19), String(200, u'w'));
    ASSERT_TRUE(t.Naechste(false, true));
    EXPECT_EQ(t.LbGet(2), u"DK2XY");
    EXPECT_EQ(t.LbGet(19), u"");
    EXPECT_TRUE(leerDahinter(t.puffer.neuRecKv3));
    EXPECT_TRUE(leerDahinter(t.puffer.iRecKv3));
    EXPECT_EQ(std::memcmp(&t.puffer.iRecKv3, &t.puffer.neuRecKv3, sizeof(TZuvuzevTs)), 0);
    ASSERT_TRUE(t.LbSet(20, String(200, u'q')));  // the caller's value, not stored
    ASSERT_TRUE(t.Naechste(false, true));
    EXPECT_EQ(t.LbGet(2), u"F5AB");
    EXPECT_EQ(t.LbGet(20), u"");
    EXPECT_TRUE(leerDahinter(t.puffer.neuRecKv3));
    EXPECT_EQ(std::memcmp(&t.puffer.iRecKv3, &t.puffer.neuRecKv3, sizeof(TZuvuzevTs)), 0);
}

// The buffers clear and copy only the part of a record that its field list used: after a long
// QSO, a clear leaves both buffers zero throughout, and a short QSO added and changed after it
// leaves nothing of the long one in the buffers or in the rows.
TEST_F(QsoTabelleTest, AddAndChangeAfterALongQSOLeaveNothingOfItBehind) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    auto nullen = [](const TZuvuzevTs& r, Integer ab) {
        const Byte* b = reinterpret_cast<const Byte*>(&r);
        return std::all_of(b + ab, b + sizeof r, [](Byte x) { return x == 0; });
    };
    auto hinter = [](const TZuvuzevTs& r) { return ZuvuzevKopf + Integer{r.LBLaenge}; };
    qso(t, u"DL1ABC", u"24.12.2023", u"18:05");
    for (Integer nr : {19, 20, 7, 47}) ASSERT_TRUE(t.LbSet(nr, String(200, u'w')));
    ASSERT_TRUE(t.Add(eDBChangeStd, true));
    const Integer lang = t.getAutore();
    t.Clear();
    EXPECT_TRUE(nullen(t.puffer.neuRecKv3, 0));
    EXPECT_TRUE(nullen(t.puffer.iRecKv3, 0));

    qso(t, u"DK2XY", u"25.12.2023", u"09:00");
    ASSERT_TRUE(t.Add(eDBChangeStd, true));
    const Integer kurz = t.getAutore();
    EXPECT_TRUE(nullen(t.puffer.iRecKv3, hinter(t.puffer.iRecKv3)));
    EXPECT_EQ(std::memcmp(&t.puffer.iRecKv3, &t.puffer.neuRecKv3, sizeof(TZuvuzevTs)), 0);

    // The long QSO loses its long fields by a change: the loaded image follows, zero behind.
    ASSERT_TRUE(t.FindByRef(lang));
    for (Integer nr : {19, 20, 7, 47}) ASSERT_TRUE(t.LbSet(nr, u""));
    ASSERT_TRUE(t.Change(eDBChangeStd));
    EXPECT_TRUE(nullen(t.puffer.iRecKv3, hinter(t.puffer.iRecKv3)));
    EXPECT_EQ(std::memcmp(&t.puffer.iRecKv3, &t.puffer.neuRecKv3, sizeof(TZuvuzevTs)), 0);
    t.Clear();
    EXPECT_TRUE(nullen(t.puffer.neuRecKv3, 0));
    EXPECT_TRUE(nullen(t.puffer.iRecKv3, 0));

    for (Integer ref : {lang, kurz}) {
        ASSERT_TRUE(t.FindByRef(ref));
        for (Integer nr : {19, 20, 7, 47}) EXPECT_EQ(t.LbGet(nr), u"") << ref << " " << nr;
        EXPECT_TRUE(nullen(t.puffer.neuRecKv3, hinter(t.puffer.neuRecKv3)));
    }
    EXPECT_EQ(zahl(u"SELECT count(*) FROM LB600012 WHERE RecSize >= 200 OR length(Rec) >= 200"), 0);
}

TEST_F(QsoTabelleTest, CountersByPurpose) {
    {
        TdbQSO u(&projekt, eLbUndo, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(u.istOffen());
        qso(u, u"DL1ABC", u"24.12.2023", u"18:05");
        EXPECT_TRUE(u.Add(eDBChangeStd, true));
        EXPECT_TRUE(projekt.zaehler_.empty() || projekt.getZaehler(eZaehlerZuvuzev) == 0);
        EXPECT_EQ(u.getAnzQSO(), 1);
    }
    TdbQSO lcs(&projekt, eLbLogLCS, eDBFlushNein, eTreiberSQLite);
    qso(lcs, u"DL1ABC", u"24.12.2023", u"18:05");
    ASSERT_TRUE(lcs.Add(eDBChangeStd, false));
    EXPECT_EQ(projekt.getZaehler(eZaehlerZuvuzev), 1);
    ASSERT_TRUE(lcs.Erste(eKAll, eDBLimitAll, u""));
    ASSERT_TRUE(lcs.Loesche());
    EXPECT_EQ(projekt.getZaehler(eZaehlerZuvuzev), 0);  // one counter for add and delete
    EXPECT_EQ(projekt.getZaehler(eZaehlerQSO), 0);
    // Deleting with a counter at 0 keeps it at 0.
    qso(lcs, u"DL1ABD", u"24.12.2023", u"18:06");
    ASSERT_TRUE(lcs.Add(eDBChangeStd, false));
    projekt.setZaehler(eZaehlerZuvuzev, 0);
    ASSERT_TRUE(lcs.Erste(eKAll, eDBLimitAll, u""));
    EXPECT_TRUE(lcs.LoescheSchnell());
    EXPECT_EQ(projekt.getZaehler(eZaehlerZuvuzev), 0);
}

TEST_F(QsoTabelleTest, KeysByName) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(t.Schluessel2key(eKAll), 1);
    EXPECT_EQ(t.Schluessel2key(eKDxccQSLrMCBCDatum), 3);
    EXPECT_EQ(t.Schluessel2key(eKCall), 5);
    EXPECT_EQ(t.Schluessel2key(eKDatum), 6);
    EXPECT_EQ(t.Schluessel2key(eKDatumESC), 36);
    TTestProjekt alt(5, u"KORVANE");
    TdbQSO a(&alt, eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(a.GetTyp(), eQSOLA2000);
    EXPECT_EQ(a.Schluessel2key(eKIOTA), 16);
    EXPECT_EQ(a.Schluessel2key(eKSpecial), 0);
    EXPECT_FALSE(a.Erste(eKSpecial, eDBLimitAll, u""));
}

TEST_F(QsoTabelleTest, SlotsAcrossOpenAndClose) {
    TdbTreiber* lokal = nullptr;
    ASSERT_TRUE(oDatQSO->Open(&projekt, QSOSet(eQSOLKV3), lokal, eTreiberSQLite));
    EXPECT_NE(oDatQSO->getDB(&projekt, eQSOLKV3, eTreiberSQLite, lokal), nullptr);
    oDatQSO->Close(&projekt, QSOSet(eQSOLKV3), false, lokal, eTreiberSQLite);
    EXPECT_EQ(oDatQSO->SlotVon(&projekt, eQSOLKV3), 1);  // kept

    TTestProjekt zweites;
    zweites.nr_ = 13;
    TdbTreiber* lokal2 = nullptr;
    ASSERT_TRUE(oDatQSO->Open(&zweites, QSOSet(eQSOLKV3), lokal2, eTreiberSQLite));
    EXPECT_EQ(oDatQSO->SlotVon(&zweites, eQSOLKV3), 2);
    EXPECT_EQ(spalten(u"LB600013").front(), "hrowID");

    oDatQSO->Close(&projekt, QSOSet(eQSOLKV3), true, lokal, eTreiberSQLite);
    EXPECT_EQ(oDatQSO->SlotVon(&projekt, eQSOLKV3), 0);  // freed
    oDatQSO->Close(&zweites, QSOSet(eQSOLKV3), true, lokal2, eTreiberSQLite);
    delete lokal;
    delete lokal2;

    // The dummy driver reserves the slot and opens no table; kinds 14 and 15 open nothing.
    TTestProjekt drittes;
    drittes.nr_ = 14;
    TdbTreiber* dummy = oDBFkt->Dummy();
    EXPECT_TRUE(oDatQSO->Open(&drittes, QSOSet(eQSOLKV3), dummy, eTreiberSQLite));
    EXPECT_GT(oDatQSO->SlotVon(&drittes, eQSOLKV3), 0);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM sqlite_master WHERE name='LB600014'"), 0);
    TdbTreiber* nichts = nullptr;
    EXPECT_TRUE(oDatQSO->Open(&drittes, QSOSet(eQSOImportA98) | QSOSet(eQSOLB6), nichts, eTreiberSQLite));
    EXPECT_EQ(nichts, nullptr);
}

// A complete close frees the slot, and the next logbook opened takes it while the first one's
// project still remembers its number: the first neither finds nor closes the other's table
// there, and finds its own again once it is open anew.
TEST_F(QsoTabelleTest, AFreedSlotServesOnlyTheLogbookThatHoldsItNow) {
    TdbTreiber *la = nullptr, *lb = nullptr, *lc = nullptr, *nichts = nullptr;
    ASSERT_TRUE(oDatQSO->Open(&projekt, QSOSet(eQSOLKV3), la, eTreiberSQLite));
    ASSERT_EQ(projekt.getItemindex(eQSOLKV3), 1);
    oDatQSO->Close(&projekt, QSOSet(eQSOLKV3), true, la, eTreiberSQLite);

    TTestProjekt zweites;
    zweites.nr_ = 13;
    ASSERT_TRUE(oDatQSO->Open(&zweites, QSOSet(eQSOLKV3), lb, eTreiberSQLite));
    ASSERT_EQ(oDatQSO->SlotVon(&zweites, eQSOLKV3), 1);
    TdbTreiber* geteilt = oDatQSO->getDat(&zweites, eQSOLKV3, nullptr);
    ASSERT_NE(geteilt, nullptr);
    EXPECT_EQ(projekt.getItemindex(eQSOLKV3), 1);  // still remembered
    EXPECT_FALSE(oDatQSO->HaeltSlot(&projekt, eQSOLKV3, 1));
    EXPECT_EQ(oDatQSO->EigenerSlot(&projekt, eQSOLKV3), 0);
    EXPECT_EQ(oDatQSO->getDat(&projekt, eQSOLKV3, nullptr), nullptr);

    // Closing the first logbook again leaves the second one's table open.
    oDatQSO->Close(&projekt, QSOSet(eQSOLKV3), true, nichts, eTreiberSQLite);
    EXPECT_EQ(oDatQSO->SlotVon(&zweites, eQSOLKV3), 1);
    EXPECT_EQ(oDatQSO->getDat(&zweites, eQSOLKV3, nullptr), geteilt);

    // Opened anew, the first logbook has a slot of its own and is found there.
    ASSERT_TRUE(oDatQSO->Open(&projekt, QSOSet(eQSOLKV3), lc, eTreiberSQLite));
    EXPECT_EQ(projekt.getItemindex(eQSOLKV3), 2);
    EXPECT_EQ(oDatQSO->EigenerSlot(&projekt, eQSOLKV3), 2);
    EXPECT_NE(oDatQSO->getDat(&projekt, eQSOLKV3, nullptr), nullptr);
    EXPECT_NE(oDatQSO->getDat(&projekt, eQSOLKV3, nullptr), geteilt);

    oDatQSO->Close(&projekt, QSOSet(eQSOLKV3), true, lc, eTreiberSQLite);
    oDatQSO->Close(&zweites, QSOSet(eQSOLKV3), true, lb, eTreiberSQLite);
    delete la;
    delete lb;
    delete lc;
}

// A driver opened on the slot without a context of its own (as a log list opens one) still reads
// its rows after a complete close freed the slot and another logbook took it.
TEST_F(QsoTabelleTest, ADriverWithoutAContextOfItsOwnOutlivesTheCompleteCloseOfItsSlot) {
    {
        TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
        qso(t, u"DL1ABC", u"24.12.2023", u"18:05");
        ASSERT_TRUE(t.Add(eDBChangeStd, true));
    }
    TdbTreiber *liste = nullptr, *nichts = nullptr, *lb = nullptr;
    ASSERT_TRUE(oDatQSO->Open(&projekt, QSOSet(eQSOLKV3), liste, eTreiberSQLite));
    ASSERT_NE(liste, nullptr);
    oDatQSO->Close(&projekt, QSOSet(eQSOLKV3), true, nichts, eTreiberSQLite);
    TTestProjekt zweites;
    zweites.nr_ = 13;
    ASSERT_TRUE(oDatQSO->Open(&zweites, QSOSet(eQSOLKV3), lb, eTreiberSQLite));
    ASSERT_TRUE(liste->trErste(1, eDBLimitAll, String()));
    auto* rec = static_cast<TZuvuzevTs*>(liste->trGetPRec(true));
    ASSERT_NE(rec, nullptr);
    EXPECT_GT(rec->autore, 0);
    oDatQSO->Close(&zweites, QSOSet(eQSOLKV3), true, lb, eTreiberSQLite);
    delete liste;
    delete lb;
}

TEST_F(QsoTabelleTest, QslViaAndLogNoteRecords) {
    TdbQSO v(&projekt, eQSOQSLviaKv2, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(v.istOffen());
    TQSLvia q{};
    q.qvCall = "DL1ABC";
    q.qvDatum = 154000;
    q.qvZeit = 3600;
    q.qvQSL_via = "DK0XX";
    v.setRec(q);
    ASSERT_TRUE(v.Add(eDBAddStd));
    TQSLvia q2{};
    q2.qvCall = "DL2XYZ";
    q2.qvDatum = 154001;
    v.setRec(q2);
    ASSERT_TRUE(v.Add(eDBAddStd));
    EXPECT_EQ(v.getAnzQSO(), 0);  // no counter on this kind
    ASSERT_TRUE(v.TdbBase::Erste(1, eDBLimitAll, u""));
    TQSLvia gelesen = v.getRecQSLviaKv2();
    EXPECT_EQ(std::string(gelesen.qvCall.view()), "DL1ABC");
    EXPECT_EQ(std::string(gelesen.qvQSL_via.view()), "DK0XX");
    EXPECT_EQ(v.getHauptKeyStr(), u"DL1ABC||154000||3600");
    // Change finds the row again by call, date and time.
    gelesen.qvQSL_via = "DF0YY";
    v.setRec(gelesen);
    ASSERT_TRUE(v.Change(eDBChangeStd));
    ASSERT_TRUE(v.TdbBase::Erste(1, eDBLimitAll, u""));
    EXPECT_EQ(std::string(v.getRecQSLviaKv2().qvQSL_via.view()), "DF0YY");

    TdbQSO n(&projekt, eQSOLogNotiz, eDBFlushNein, eTreiberSQLite);
    TLogNotiz ln{};
    ln.lnLogB = 12;
    ln.lnCall = "DL1ABC";
    std::memcpy(ln.lnNote, "Eine Notiz", 10);
    n.setRec(ln);
    ASSERT_TRUE(n.Add(eDBAddStd));
    n.Clear();
    ASSERT_TRUE(n.TdbBase::Erste(1, eDBLimitAll, u""));
    EXPECT_EQ(n.getLogNotiz(), u"Eine Notiz");
}

TEST_F(QsoTabelleTest, CopyBetweenTables) {
    TdbQSO log(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    qso(log, u"DL1ABC", u"24.12.2023", u"18:05");
    ASSERT_TRUE(log.Add(eDBChangeStd, false));
    ASSERT_TRUE(log.Erste(eKAll, eDBLimitAll, u""));

    TdbQSO work(&projekt, eLbQSO, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(work.istOffen());
    EXPECT_TRUE(work.CopyFrom(&log, eDBcopyPrim, false, u"", false));  // buffer only
    EXPECT_EQ(work.LbGet(2), u"DL1ABC");
    EXPECT_EQ(work.Zaehle(u"", u"*"), 0);
    ASSERT_TRUE(work.CopyFrom(&log, eDBcopyAdd, true, u"", false));
    EXPECT_EQ(work.Zaehle(u"", u"*"), 1);
    EXPECT_EQ(work.getAutore(), log.getAutore());  // the work table keeps the logbook's number
    EXPECT_EQ(projekt.getZaehler(eZaehlerQSO), 1);
    EXPECT_FALSE(work.CopyFrom(nullptr, eDBcopyAdd, true, u"", false));
}

TEST_F(QsoTabelleTest, StringDriverThroughTheEngine) {
    RegistriereStrDriver();
    TStrDriverDienste d;
    d.Fehler = [this](const String& t) { meldungen.push_back(t); };
    SetStrDriverDienste(d);
    const String datei = ordner + u"liste.txt";
    {
        ToDatBase layout;
        TdbTreiber* tr = nullptr;
        ASSERT_EQ(layout.initTreiberStr(tr, datei), 0);
        auto* s = dynamic_cast<StrDriverDatei*>(tr->StrTreiber);
        ASSERT_NE(s, nullptr);
        s->SetFlushAfterWrite_(true);
        s->SetDatenS(u"b;2");
        EXPECT_TRUE(tr->trAdd(eDBAddStd, 0));
        s->SetDatenS(u"a;1");
        EXPECT_TRUE(tr->trAdd(eDBAddStd, 0));
        EXPECT_TRUE(tr->trErste(1, eDBLimitAll, u""));
        EXPECT_EQ(s->GetDatenS(), u"a;1");
        EXPECT_EQ(tr->trUsedRecs(), 2);
        layout.SchliesseTreiber(eTreiberStr, tr, true, tr);
        delete tr;
    }
    EXPECT_TRUE(std::filesystem::exists(dir_ / "liste.txt"));
    SetStrDriverDienste({});
    DoneStrDriverListe();
}

TEST_F(QsoTabelleTest, LabelDesignsAndAwardEvaluationsUseTheLogbookTable) {
    class TLabel : public TTestProjekt {
    public:
        explicit TLabel(String n) : name_(std::move(n)) { nr_ = 500; }
        bool IstLabel() const override { return true; }
        Integer AktivesProjekt() const override { return 12; }
        String Gruppe() const override { return u"Karten"; }
        String Name() const override { return name_; }
        String name_;
    };
    TLabel a(u"Standard"), b(u"Gross");
    TdbTreiber* la = nullptr;
    TdbTreiber* lb = nullptr;
    ASSERT_TRUE(oDatQSO->Open(&a, QSOSet(eQSOLKV3), la, eTreiberSQLite));
    ASSERT_TRUE(oDatQSO->Open(&b, QSOSet(eQSOLKV3), lb, eTreiberSQLite));
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM sqlite_master WHERE name='LB600012'"), 1);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM sqlite_master WHERE name='LB600500'"), 0);
    EXPECT_EQ(oDatQSO->SlotVon(&a, eQSOLKV3), 1);
    EXPECT_EQ(oDatQSO->SlotVon(&b, eQSOLKV3), 2);
    oDatQSO->Close(&a, QSOSet(eQSOLKV3), true, la, eTreiberSQLite);
    oDatQSO->Close(&b, QSOSet(eQSOLKV3), true, lb, eTreiberSQLite);
    delete la;
    delete lb;

    class TAuswertung : public TTestProjekt {
    public:
        TAuswertung() : TTestProjekt(9, u"KORVANE7", true) { nr_ = 77; }
        bool IstAuswertung() const override { return true; }
        Integer RefLBProject() const override { return 12; }
    } aw;
    TdbQSO t(&aw, eLbFiGesamt, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM sqlite_master WHERE name='LB600077'"), 0);
    const Integer slot = aw.getItemindex(eQSOLKV3);
    EXPECT_GT(slot, 0);
    TdbQSO t2(&aw, eLbFiGesamt, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(aw.getItemindex(eQSOLKV3), slot);
}

TEST_F(QsoTabelleTest, OldFormatLogbook) {
    class TAlt : public TTestProjekt {
    public:
        TAlt() : TTestProjekt(5, u"KORVANE") {}
        String ImportDatei() const override { return u"LOGBUCH.DAT"; }
    } alt;
    TdbQSO t(&alt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    EXPECT_EQ(t.GetTyp(), eQSOLA2000);
    t.Clear();
    t.LbSet(2, u"DL1ABC");
    t.LbSet(1, u"24.12.2023");
    t.LbSet(44, u"18:05:00");
    t.LbSet(19, u"Hans");
    ASSERT_TRUE(t.Add(eDBChangeStd, true));
    EXPECT_EQ(alt.getZaehler(eZaehlerZuvuzev), 0);  // old-format tables count nothing
    EXPECT_EQ(t.getAnzQSO(), 1);
    t.Clear();
    ASSERT_TRUE(t.Erste(eKDatum, eDBLimitAll, u""));
    TZuvUzevN2000 r = t.getRecN2000();
    EXPECT_EQ(std::string(r.amCall.view()), "DL1ABC");
    EXPECT_EQ(t.LbGet(19), u"Hans");
    EXPECT_EQ(t.LbGet(44), u"18:05");
    EXPECT_EQ(t.getHauptKeyNr(), 2);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LOGBUCH", eTreiberTabUserImport), 1);
}

TEST_F(QsoTabelleTest, CopyVariantsByPurpose) {
    const struct {
        enumLbWas ziel, quelle;
        const char16_t* wer;
    } faelle[] = {
        {eLbQSO, eLbLog, u"QSO"},           {eLbQSO2, eLbLog, u"QSO"},
        {eLbFiEingereicht, eLbFiGesamt, u"LOG2DIPEBG"}, {eLbFiGesperrt, eLbFiAuswahl, u"DIP2DIPEBG"},
        {eLbFiVorauswahl, eLbFiGesamt, u"LOG2DIP"},     {eLbFiAuswahl, eLbFiBestaetigt, u"DIPEBG2DIP"},
        {eLbLog, eLbQSO, u""},              {eLbFiVorauswahl, eLbFiAuswahl, u""},
    };
    for (const auto& f : faelle) EXPECT_EQ(CopyAddSQLVariante(f.ziel, f.quelle), f.wer) << StringToUtf8(f.wer);
}

// CopyAddSQL appends the source's current row to this table (not the other way round).
TEST_F(QsoTabelleTest, CopyAddSQLAppendsTheSourceRowHere) {
    TdbQSO log(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    qso(log, u"DL1ABC", u"24.12.2023", u"18:05");
    ASSERT_TRUE(log.Add(eDBChangeStd, false));
    qso(log, u"DK2XY", u"25.12.2023", u"09:00");
    ASSERT_TRUE(log.Add(eDBChangeStd, false));
    ASSERT_TRUE(log.Search_(eKCall, u"DK2XY", eDBLimit1, eDBSearchGleich, u""));
    const Integer id = log.getAutore();

    TdbQSO work(&projekt, eLbQSO, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(work.CopyAddSQL(log, u"NAME:Otto"));
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012"), 2);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM QSO00012", eTreiberTabUserTempMem), 1);
    EXPECT_EQ(zahl(u"SELECT autore FROM QSO00012 WHERE CALL='DK2XY' AND NAME='Otto'", eTreiberTabUserTempMem), id);
    ASSERT_TRUE(work.Erste(eKAll, eDBLimitAll, u""));
    EXPECT_EQ(work.LbGet(2), u"DK2XY");
    EXPECT_EQ(work.LbGet(44), u"09:00:00");
    EXPECT_EQ(work.getAutore(), id);
    EXPECT_EQ(projekt.getZaehler(eZaehlerQSO), 0);  // CopyAddSQL alone moves no counter

    // Award lists of an evaluation: the logbook row goes into the "submitted" list.
    class TAuswertung : public TTestProjekt {
    public:
        TAuswertung() : TTestProjekt(9, u"KORVANE7", true) { nr_ = 77; }
        bool IstAuswertung() const override { return true; }
        Integer RefLBProject() const override { return 12; }
    } aw;
    TdbQSO gesamt(&aw, eLbFiGesamt, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(gesamt.Search_(eKCall, u"DL1ABC", eDBLimit1, eDBSearchGleich, u""));
    TdbQSO eingereicht(&aw, eLbFiEingereicht, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(eingereicht.CopyAddSQL(gesamt, u"ENDORSED:20240101"));
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM D000077E WHERE CALL='DL1ABC' AND ENDORSED='20240101' AND autore=" +
                       IntToStr(gesamt.getAutore()),
                   eTreiberTabUserDiplom2),
              1);
    ASSERT_TRUE(eingereicht.TdbBase::Erste(1, eDBLimitAll, u""));
    EXPECT_EQ(eingereicht.LbGet(2), u"DL1ABC");
}

// A logbook whose key fields differ from the layout the positional copy expects: CopyAddSQL
// refuses instead of shifting values (and the record image) into wrong columns, and CopyFrom
// copies through the record buffer.
TEST_F(QsoTabelleTest, CopyOfOtherColumnListsGoesThroughTheBuffer) {
    projekt.felder_[41].keylen = 0;  // LDK without key: one column less
    TdbQSO log(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    qso(log, u"DL1ABC", u"24.12.2023", u"18:05");
    log.LbSet(19, u"Hans");
    ASSERT_TRUE(log.Add(eDBChangeStd, false));
    ASSERT_TRUE(log.Erste(eKAll, eDBLimitAll, u""));
    TdbQSO work(&projekt, eLbQSO, eDBFlushNein, eTreiberSQLite);
    EXPECT_FALSE(work.CopyAddSQL(log, u""));
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM QSO00012", eTreiberTabUserTempMem), 0);
    ASSERT_TRUE(work.CopyFrom(&log, eDBcopyAdd, true, u"", false));
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM QSO00012 WHERE CALL='DL1ABC' AND NAME='Hans'", eTreiberTabUserTempMem), 1);
    ASSERT_TRUE(work.Erste(eKAll, eDBLimitAll, u""));
    EXPECT_EQ(work.LbGet(19), u"Hans");
    EXPECT_EQ(projekt.getZaehler(eZaehlerQSO), 1);
}

namespace {
// A logbook over a foreign text layout (format 7: one separated line per QSO).
class TFremdProjekt : public TTestProjekt {
public:
    TFremdProjekt() : TTestProjekt(7, u"FREMDLOG") {
        const struct {
            const char* name;
            Byte anz;
        } spalten[] = {{"CALL", 12}, {"QSO_DATE", 8}, {"MODE", 6}, {"IOTA", 6}, {"X); DROP", 4}};
        Byte i = 0;
        for (const auto& s : spalten) {
            ll_.DBBlock[i].s = s.name;
            ll_.DBBlock[i].anz = s.anz;
            ++i;
        }
        ll_.DBBlock[6].s = "STATE";  // behind an empty definition: not a sort item
        ll_.DBBlock[6].anz = 2;
        ll_.DateiTyp = 7;
        ll_.Trennz = ';';
        ll_._LBSchluessel[0] = 2;  // key 2: QSO_DATE
        ll_.LBIndexe = 2;
        ll_.QSOIndexe = 1;
    }
    const TLZuvuzev* LogLayout() const override { return &ll_; }
    void setLogLayout(const TLZuvuzev& ll) override { ll_ = ll; }
    TLZuvuzev ll_{};
};

void zeile(TdbQSO& t, const std::string& text) {
    t.Clear();
    TZuvuzevTs& r = t.getAktRec();
    std::memcpy(r.LB, text.data(), text.size());
    r.LBLaenge = static_cast<Integer>(text.size());
}
}  // namespace

// An image-only walk over a foreign layout (as the temporary logbook of an import) copies only
// each row's image into the buffers: after a long line, an empty and a short one leave nothing
// of it behind, and both buffers hold byte for byte what a walk over whole rows gives them.
TEST_F(QsoTabelleTest, AnImageOnlyWalkFillsTheBuffersAsAWholeRowWalk) {
    TFremdProjekt fremd;
    TdbQSO t(&fremd, eLbLog, eDBFlushNein, eTreiberSQLite);
    for (const std::string& s : {"DL1ABC;20240501;CW;EU-001;" + std::string(900, 'w'), std::string("F5AB;20240502;SSB;;"),
                                 std::string(), std::string("G3X;20240503;FT8;;")}) {
        zeile(t, s);
        ASSERT_TRUE(t.Add(eDBChangeStd, true));
    }
    auto lies = [&](bool nurBild) {
        t.SpaltenBeiBedarf(nurBild);
        t.NurBildLesen(nurBild);
        auto bytes = [](const TZuvuzevTs& x) { return std::string(reinterpret_cast<const char*>(&x), sizeof x); };
        std::vector<std::string> r;
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) {
            r.push_back(bytes(t.puffer.neuRecKv3));
            r.push_back(bytes(t.puffer.iRecKv3));
        }
        t.SpaltenBeiBedarf(false);
        t.NurBildLesen(false);
        return r;
    };
    const auto bild = lies(true);
    ASSERT_EQ(bild.size(), 8u);
    for (const std::string& b : bild)
        if (b.find("DL1ABC") == std::string::npos) EXPECT_EQ(b.find('w'), std::string::npos);
    EXPECT_TRUE(bild == lies(false));
}

TEST_F(QsoTabelleTest, ForeignLayoutKeysByFieldName) {
    TFremdProjekt fremd;
    TdbQSO t(&fremd, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    // Column names of the layout reach the table only as letters, digits and "_".
    EXPECT_EQ(spalten(u"LB600012"), (std::vector<std::string>{"hrowID", "CALL", "QSO_DATE", "MODE", "IOTA", "X___DROP",
                                                             "Rec", "RecSize"}));
    zeile(t, "DL1ABC;20231224;CW;EU-001");
    ASSERT_TRUE(t.Add(eDBChangeStd, false));
    zeile(t, "DA0XX;20220101;SSB;");
    ASSERT_TRUE(t.Add(eDBChangeStd, false));
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE CALL='DL1ABC' AND IOTA='EU-001'"), 1);

    // Opening the table rebuilt the key list from the sort items (the definitions up to the
    // first empty one), one key each behind the record-number key.
    EXPECT_EQ(std::vector<int>(fremd.ll_._LBSchluessel, fremd.ll_._LBSchluessel + 6), (std::vector<int>{1, 2, 3, 4, 5, 0}));
    EXPECT_EQ(Integer{fremd.ll_.LBIndexe}, 6);
    EXPECT_EQ(t.Schluessel2key(eKAll), 1);
    EXPECT_EQ(t.Schluessel2key(eKCall), 2);
    EXPECT_EQ(t.Schluessel2key(eKDatum), 3);
    EXPECT_EQ(t.Schluessel2key(eKIOTA), 5);
    ASSERT_TRUE(t.Erste(eKDatum, eDBLimitAll, u""));
    EXPECT_EQ(t.Zuvuzev_GetQSOStr(1), u"DA0XX");
    ASSERT_TRUE(t.Letzte(eKCall, eDBLimitAll));
    EXPECT_EQ(t.Zuvuzev_GetQSOStr(1), u"DL1ABC");
    ASSERT_TRUE(t.Search_(eKCall, u"DA0XX", eDBLimit1, eDBSearchGleich, u""));
    EXPECT_EQ(t.Zuvuzev_GetQSOStr(3), u"SSB");
    // Names the layout does not have, and key names without a field name, give no key.
    EXPECT_EQ(t.Schluessel2key(eKDOK), 0);
    EXPECT_EQ(t.Schluessel2key(eKSpecial), 0);
    EXPECT_FALSE(t.Erste(eKSpecial, eDBLimitAll, u""));

    // "STATE" is not in the key list: it is added to the layout, the project is saved and the
    // table opened again; the new key keeps its number across the reopen, and asking again finds
    // it in the list.
    const int gespeichert = fremd.gespeichert_;
    EXPECT_EQ(t.Schluessel2key(eKState), 7);
    EXPECT_EQ(fremd.ll_._LBSchluessel[5], 7);
    EXPECT_EQ(Integer{fremd.ll_.LBIndexe}, 7);
    EXPECT_EQ(fremd.gespeichert_, gespeichert + 1);
    EXPECT_EQ(t.Schluessel2key(eKState), 7);
    EXPECT_EQ(fremd.gespeichert_, gespeichert + 1);
    EXPECT_TRUE(t.istOffen());
    EXPECT_EQ(t.Schluessel2key(eKCall), 2);

    // The QSO work tables rebuild and use their own key list.
    TdbQSO w(&fremd, eLbQSO, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(w.Schluessel2key(eKDatum), 3);
    EXPECT_EQ(fremd.ll_._QSOSchluessel[0], 1);
    EXPECT_EQ(Integer{fremd.ll_.QSOIndexe}, 6);

    // A full key list has no room for another key.
    for (Integer j = 0; j < 52; ++j) fremd.ll_._LBSchluessel[j] = 50;
    EXPECT_EQ(t.Schluessel2key(eKDatum), 0);
}

// A logbook on the indexed-file driver, as the take-over of older installations reads it: the
// key builders index every record, key 1 numbers the records, and add, find, change and delete
// work through the shared driver.
TEST_F(QsoTabelleTest, LogbookOnIndexedFiles) {
    {
        TdbQSO t(&projekt, eLbLog, eDBFlushJa, eTreiberIsam);
        ASSERT_TRUE(t.istOffen());
        EXPECT_TRUE(std::filesystem::exists(dir_ / "LB600012.DAT"));
        qso(t, u"DL1ABC", u"24.12.2023", u"18:05");
        t.LbSet(7, u"B01");
        ASSERT_TRUE(t.Add(eDBChangeStd, false));
        const Integer a1 = t.getAutore();
        qso(t, u"DK2XY", u"25.12.2023", u"09:00");
        ASSERT_TRUE(t.Add(eDBChangeStd, false));
        EXPECT_EQ(t.getAutore(), a1 + 1);  // automatic key
        EXPECT_EQ(projekt.getZaehler(eZaehlerZuvuzev), 2);
        EXPECT_EQ(t.Zaehle(u"", u""), 2);

        ASSERT_TRUE(t.Erste(eKCall, eDBLimitAll, u""));
        EXPECT_EQ(t.LbGet(2), u"DK2XY");
        ASSERT_TRUE(t.Search_(eKCall, u"DL1ABC", eDBLimit1, eDBSearchGleich, u""));
        EXPECT_EQ(t.LbGet(2), u"DL1ABC");
        EXPECT_EQ(t.getAutore(), a1);
        ASSERT_TRUE(t.Letzte(eKDOK, eDBLimitAll));  // key 4: DOK, QSL, band, mode, date
        EXPECT_EQ(t.LbGet(7), u"B01");
        ASSERT_TRUE(t.Letzte(eKDatumESC, eDBLimitAll));  // reverse date: the oldest QSO last
        EXPECT_EQ(t.LbGet(2), u"DL1ABC");

        ASSERT_TRUE(t.LbSet(19, u"Hans"));
        ASSERT_TRUE(t.Change(eDBChangeStd));
        t.Clear();
        ASSERT_TRUE(t.Search_(eKCall, u"DL1ABC", eDBLimit1, eDBSearchGleich, u""));
        EXPECT_EQ(t.LbGet(19), u"Hans");

        ASSERT_TRUE(t.Loesche());
        EXPECT_EQ(projekt.getZaehler(eZaehlerZuvuzev), 1);
        EXPECT_EQ(t.Zaehle(u"", u""), 1);
        ASSERT_TRUE(t.Erste(eKAll, eDBLimitAll, u""));
        EXPECT_EQ(t.LbGet(2), u"DK2XY");

        // A run with the lock fixed works on the driver's own record buffer.
        TdbQSO zweite(&projekt, eLbLog, eDBFlushJa, eTreiberIsam);
        ASSERT_TRUE(zweite.istOffen());
        zweite.LockDB(true);
        ASSERT_NE(zweite.LockedRec, nullptr);
        EXPECT_EQ(zweite.GetDBRec(), zweite.LockedRec);
        EXPECT_EQ(t.GetDBRec(), static_cast<PZuvuzevTs>(t.getPRec(false)));
        ASSERT_TRUE(zweite.Erste(eKAll, eDBLimitAll, u""));
        EXPECT_EQ(zweite.LbGet(2), u"DK2XY");
        ASSERT_TRUE(zweite.LbSet(20, u"Bonn"));
        ASSERT_TRUE(zweite.Change(eDBChangeStd));
        zweite.LockDB(false);
        EXPECT_EQ(zweite.LockedRec, nullptr);
        ASSERT_TRUE(t.Erste(eKAll, eDBLimitAll, u""));
        EXPECT_EQ(t.LbGet(20), u"Bonn");
    }
    // The logbook opened on SQLite takes the old file over and moves it into the backup folder.
    TdbQSO s(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE CALL='DK2XY' AND SEL='Bonn'"), 1);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012"), 1);
    EXPECT_TRUE(std::filesystem::exists(dir_ / "KVOLD" / "LB600012.DAT"));
    EXPECT_FALSE(std::filesystem::exists(dir_ / "LB600012.DAT"));
    ASSERT_TRUE(s.Search_(eKCall, u"DK2XY", eDBLimit1, eDBSearchGleich, u""));
    EXPECT_EQ(s.LbGet(16), u"CW");
    // LockDB on SQLite does nothing.
    s.LockDB(true);
    EXPECT_EQ(s.LockedRec, nullptr);
    EXPECT_EQ(&s.getAktRec(), &s.puffer.neuRecKv3);
    EXPECT_EQ(s.GetDBRec(), &s.puffer.neuRecKv3);
}

// The row filler's direct path writes the same values as the row values it stands for, also in
// a listener logbook.
TEST_F(QsoTabelleTest, DirectRowFillerMatchesTheRowValues) {
    for (bool swl : {false, true}) {
        projekt.swl_ = swl;
        TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(t.istOffen());
        qso(t, u"DL1ABC/P", u"24.12.2023", u"00:00");
        t.LbSet(20, u"Bonn");
        t.LbSet(12, u"J");
        t.getAktRec().autore = 77;
        TSqliteFelder felder = t.getDB()->SqLiteTreiber->Felder;
        TQSOZeilenPlan plan;
        ASSERT_TRUE(QSOZeileFuellen9(projekt, eQSOLKV3, t.getAktRec(), felder, plan));
        std::map<Integer, String> erwartet;  // a column written twice keeps the later value
        for (const TQSOZellwert& z : QSOZeilenwerte(projekt, eQSOLKV3, &t.getAktRec())) {
            const Integer pos = z.pos > 0 ? z.pos : felder.IndexOf(z.name);
            if (pos != 0) erwartet[pos] = z.wert;
        }
        EXPECT_GT(erwartet.size(), 40u);
        for (const auto& [pos, wert] : erwartet) EXPECT_EQ(felder.getWert(static_cast<Byte>(pos)), wert) << pos;
        EXPECT_EQ(felder.getWert(String(u"SEL")), u"Bonn");
        EXPECT_EQ(felder.getWert(String(u"WKD")), swl ? String() : String(u"DL1ABC/P"));
        EXPECT_FALSE(QSOZeileFuellen9(projekt, eQSOLDXAW, t.getAktRec(), felder, plan));
    }
}

// The columns a change from one image to another must write are those whose row-filler values
// differ, with the new image's values, in column order: also for blocks that part half-way, name
// a field twice (the first entry counts) or end early at a damaged entry, and once more after the
// logbook turned into a listener log.
TEST_F(QsoTabelleTest, ChangedColumnsAreTheColumnsWhoseFilledValuesDiffer) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    qso(t, u"DL1ABC", u"24.12.2023", u"18:05");
    t.LbSet(19, u"Hans");
    t.LbSet(20, u"Bonn");
    t.LbSet(13, u"N");
    t.getAktRec().autore = 5;
    const TZuvuzevTs basis = t.getAktRec();
    const TSqliteFelder felder = t.getDB()->SqLiteTreiber->Felder;
    // A raw entry at the end of the block, as a foreign or damaged writer leaves it.
    auto anhaengen = [](TZuvuzevTs& r, Byte laenge, Byte nr, std::string_view w) {
        const Integer l = r.LBLaenge;
        r.LB[l] = laenge;
        r.LB[l + 1] = nr;
        std::memcpy(r.LB + l + 2, w.data(), w.size());
        r.LBLaenge = l + 2 + static_cast<Integer>(w.size());
    };
    auto feld = [](Byte nr, std::string_view w) {
        return [nr, w](TZuvuzevTs& r) { LBFeldSchreiben9(r, nr, w); };
    };
    struct Fall {
        const char* name;
        std::function<void(TZuvuzevTs&)> alt, neu;
    };
    auto nichts = [](TZuvuzevTs&) {};
    const Fall faelle[] = {
        {"alike", nichts, nichts},
        {"name", nichts, feld(19, "Otto")},
        {"call", nichts, feld(2, "DK2XY/P")},
        {"time", nichts, feld(44, "23:59")},
        // The date entry behind the time: the changed time's date column reads it from the tail
        // that both images share.
        {"time in front of the date", [&](TZuvuzevTs& r) { feld(1, "")(r); anhaengen(r, 12, 1, "24.12.2023"); },
         [&](TZuvuzevTs& r) {
             feld(1, "")(r);
             anhaengen(r, 12, 1, "24.12.2023");
             feld(44, "23:59")(r);
         }},
        {"first field removed", nichts, feld(1, "")},
        {"second entry of a field", nichts, [&](TZuvuzevTs& r) { anhaengen(r, 6, 19, "Otto"); }},
        {"second entry only in the old image", [&](TZuvuzevTs& r) { anhaengen(r, 6, 19, "Otto"); },
         [&](TZuvuzevTs& r) { anhaengen(r, 5, 29, "abc"); }},
        {"a new field behind the parting", [&](TZuvuzevTs& r) { anhaengen(r, 4, 29, "ab"); },
         [&](TZuvuzevTs& r) { anhaengen(r, 4, 29, "cd"); anhaengen(r, 6, 36, "DL1X"); }},
        {"zero length before a field", nichts, [&](TZuvuzevTs& r) { anhaengen(r, 0, 0, ""); anhaengen(r, 4, 29, "ab"); }},
        {"block cut", nichts, [](TZuvuzevTs& r) { r.LBLaenge = r.LBLaenge / 2; }},
        {"entry longer than the block", nichts, [&](TZuvuzevTs& r) { anhaengen(r, 200, 29, "ab"); }},
    };
    TQSOZeilenPlan plan;
    for (bool swl : {false, true}) {
        projekt.swl_ = swl;
        for (const Fall& f : faelle) {
            TZuvuzevTs alt = basis, neu = basis;
            f.alt(alt);
            f.neu(neu);
            auto gefuellt = [&](const TZuvuzevTs& r) {
                TSqliteFelder fe = felder;
                TQSOZeilenPlan p;
                EXPECT_TRUE(QSOZeileFuellen9(projekt, eQSOLKV3, r, fe, p));
                return fe;
            };
            const TSqliteFelder a = gefuellt(alt), n = gefuellt(neu);
            std::vector<std::pair<Byte, String>> erwartet, spalten;
            for (Integer pos = 1; pos <= felder.MaxIndex && pos <= 255; ++pos)
                if (a.getWert(static_cast<Byte>(pos)) != n.getWert(static_cast<Byte>(pos)))
                    erwartet.emplace_back(static_cast<Byte>(pos), n.getWert(static_cast<Byte>(pos)));
            ASSERT_TRUE(QSOGeaenderteSpalten9(projekt, eQSOLKV3, alt, neu, felder, plan, spalten)) << f.name;
            EXPECT_EQ(spalten, erwartet) << f.name << (swl ? " (listener log)" : "");
        }
    }
    projekt.swl_ = false;
}

namespace {
class TBenanntesProjekt : public TTestProjekt {
public:
    TBenanntesProjekt(Integer nr, String name) : name_(std::move(name)) { nr_ = nr; }
    String Name() const override { return name_; }
    String name_;
};
}  // namespace

// The correction of a logbook runs when its table is initialised for the first time after the
// start or after another logbook was corrected; never while the databases close quickly.
TEST_F(QsoTabelleTest, CorrectionWhenALogbookTableIsFirstInitialised) {
    // Every correction run asks the quick-close setting first; the answer "on" keeps the run
    // from touching the table.
    int laeufe = 0;
    std::function<void()> imLauf;
    TQSOKorrekturDienste d;
    d.Datenbankenschnellschliessen = [&] {
        ++laeufe;
        if (imLauf) imLauf();
        return true;
    };
    SetQSOKorrekturDienste(d);
    TBenanntesProjekt a(12, u"Hauptlog"), b(13, u"Contest");
    { TdbQSO t(&a, eLbLog, eDBFlushNein, eTreiberSQLite); }
    EXPECT_EQ(laeufe, 1);
    { TdbQSO t(&a, eLbLog, eDBFlushNein, eTreiberSQLite); }
    { TdbQSO t(&a, eLbQSO, eDBFlushNein, eTreiberSQLite); }
    EXPECT_EQ(laeufe, 1);
    { TdbQSO t(&b, eLbLog, eDBFlushNein, eTreiberSQLite); }
    EXPECT_EQ(laeufe, 2);
    { TdbQSO t(&a, eLbLog, eDBFlushNein, eTreiberSQLite); }
    EXPECT_EQ(laeufe, 3);

    // Only the logbook kind and the three running codes start it.
    TdbTreiber* lokal = nullptr;
    oDatQSO->Korrektur(eDBKorrekturStartPrim, QSOSet(eQSOLKV3), &a, eTreiberSQLite, lokal);
    oDatQSO->Korrektur(eDBKorrekturClose, QSOSet(eQSOQKV3), &a, eTreiberSQLite, lokal);
    EXPECT_EQ(laeufe, 3);
    oDatQSO->Korrektur(eDBKorrekturUpdate, QSOSet(eQSOLKV3) | QSOSet(eQSOQKV3), &a, eTreiberSQLite, lokal);
    EXPECT_EQ(laeufe, 4);
    // A correction started inside a running one does nothing.
    imLauf = [&] {
        TdbTreiber* l = nullptr;
        oDatQSO->Korrektur(eDBKorrekturClose, QSOSet(eQSOLKV3), &b, eTreiberSQLite, l);
    };
    oDatQSO->Korrektur(eDBKorrekturClose, QSOSet(eQSOLKV3), &a, eTreiberSQLite, lokal);
    EXPECT_EQ(laeufe, 5);
    EXPECT_FALSE(oDatQSO->inKorrektur);
    imLauf = nullptr;

    // With the quick close of the databases switched on nothing runs, not even on a new logbook.
    ToSetups setups;
    ToSetups* vorher = oSetups;
    oSetups = &setups;
    setups.getWeitere()->Upd.Datenbankenschnellschliessen = true;
    TBenanntesProjekt c(14, u"Neu");
    { TdbQSO t(&c, eLbLog, eDBFlushNein, eTreiberSQLite); }
    oDatQSO->Korrektur(eDBKorrekturClose, QSOSet(eQSOLKV3), &a, eTreiberSQLite, lokal);
    EXPECT_EQ(laeufe, 5);
    oSetups = vorher;
    SetQSOKorrekturDienste({});
}

// A Z6 QSO dated before the entity existed loses its DXCC prefix when the logbook is opened
// for the first time in a program run.
TEST_F(QsoTabelleTest, OpeningALogbookCorrectsItsData) {
    InitMatchQSO();
    std::vector<String> hinweise;
    TMessageDialogHooks m;
    m.Hinweis = [&](const String&, const String&, const String& text, bool, bool) {
        hinweise.push_back(text);
        return false;
    };
    SetMessageDialogHooks(m);
    TBenanntesProjekt a(12, u"Hauptlog");
    {
        TdbQSO t(&a, eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const char16_t* datum : {u"20.01.2018", u"21.01.2018"}) {
            qso(t, u"Z60A", datum, u"12:00");
            t.LbSet(3, u"Z6");
            t.LbSet(45, u"Z60A");
            t.LbSet(47, u"x");
            ASSERT_TRUE(t.Add(eDBChangeStd, false));
        }
    }
    ASSERT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE DXCC_PFX='Z6'"), 2);
    // The next program run.
    DoneDatQSO();
    InitDatQSO();
    { TdbQSO t(&a, eLbLog, eDBFlushNein, eTreiberSQLite); }
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE DXCC_PFX='Z6'"), 1);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE DXCC_PFX='Z6' AND QSO_DATE='20180121'"), 1);
    ASSERT_EQ(hinweise.size(), 1u);
    SetMessageDialogHooks({});
    DoneMatchQSO();
}

TEST_F(QsoTabelleTest, Search2ByKeyWithACondition) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    qso(t, u"DL1ABC", u"24.12.2023", u"18:05");
    ASSERT_TRUE(t.Add(eDBChangeStd, false));
    qso(t, u"DL1ABC", u"25.12.2023", u"09:00");
    t.LbSet(16, u"SSB");
    ASSERT_TRUE(t.Add(eDBChangeStd, false));
    qso(t, u"DL2XYZ", u"26.12.2023", u"10:00");
    t.LbSet(16, u"SSB");
    ASSERT_TRUE(t.Add(eDBChangeStd, false));

    ASSERT_TRUE(t.Search2_(eKCall, u"DL1ABC", eDBLimitAll, eDBSearchGleich, u"MODE='SSB'"));
    EXPECT_EQ(t.LbGet(1), u"25.12.2023");
    EXPECT_FALSE(t.Search2_(eKCall, u"DL2XYZ", eDBLimitAll, eDBSearchGleich, u"MODE='CW'"));
    ASSERT_TRUE(t.Search2_(eKCall, u"DL2XYZ", eDBLimit1, eDBSearchGleich, u""));
    EXPECT_EQ(t.LbGet(2), u"DL2XYZ");
    // A key name the logbook has no key for answers false without a search.
    TTestProjekt alt(5, u"KORVANE");
    TdbQSO a(&alt, eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_FALSE(a.Search2_(eKSpecial, u"X", eDBLimitAll, eDBSearchGleich, u""));
}

// A QSO copied from an old indexed file into a SQLite table goes unchanged through the driver:
// no counter moves and the project is not saved.
TEST_F(QsoTabelleTest, CopyFromAnIndexedFileAddsTheRecordUnchanged) {
    TdbQSO alt(&projekt, eLbLog, eDBFlushJa, eTreiberIsam);
    ASSERT_TRUE(alt.istOffen());
    qso(alt, u"DL1ABC", u"24.12.2023", u"18:05");
    alt.LbSet(19, u"Hans");
    ASSERT_TRUE(alt.Add(eDBChangeStd, false));
    ASSERT_TRUE(alt.Erste(eKAll, eDBLimitAll, u""));

    TTestProjekt ziel;
    ziel.nr_ = 13;
    TdbQSO neu(&ziel, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(neu.istOffen());
    const int gespeichert = ziel.gespeichert_;
    ASSERT_TRUE(neu.CopyFrom(&alt, eDBcopyAdd, false, u"", true));
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600013 WHERE CALL='DL1ABC' AND NAME='Hans' AND QSO_DATE='20231224'"), 1);
    EXPECT_EQ(ziel.getZaehler(eZaehlerZuvuzev), 0);
    EXPECT_EQ(ziel.gespeichert_, gespeichert);
    ASSERT_TRUE(neu.Search_(eKCall, u"DL1ABC", eDBLimit1, eDBSearchGleich, u""));
    EXPECT_EQ(neu.LbGet(19), u"Hans");
    // A change copy from the old file changes the current row and adds none.
    ASSERT_TRUE(alt.LbSet(19, u"Otto"));
    ASSERT_TRUE(neu.CopyFrom(&alt, eDBcopyChange, false, u"", false));
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600013"), 1);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600013 WHERE NAME='Otto'"), 1);
}

// A change of a QSO found by its key for a few fields stores, column by column and in its record,
// what the usual change of the same QSO stores; a change that leaves the record as it was writes
// nothing, and the row found so stays the one a delete takes.
TEST_F(QsoTabelleTest, AChangeByKeyStoresWhatTheUsualChangeStores) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev);
    // Every column of a row but its id, the record with its record number masked.
    auto zeile = [&](Integer id) {
        TFDQuery q(c);
        q.SQL().SetText(u"SELECT * FROM LB600012 WHERE hrowID=:id");
        q.ParamByName(u"id").SetAsInteger(id);
        q.Open();
        std::map<String, std::string> r;
        for (Integer i = 0; !q.IsEmpty() && i < q.FieldCount(); ++i) {
            const String n = q.Fields(i).FieldName();
            if (n == u"hrowID" || n == u"autore") continue;
            const TBytes b = q.Fields(i).IsNull() ? TBytes() : q.Fields(i).AsBytes();
            std::string s(b.begin(), b.end());
            if (n == u"Rec" && s.size() >= 8) std::memset(s.data() + 4, 0, 4);
            r[n] = s;
        }
        return r;
    };
    auto neu = [&] {
        qso(t, u"DL1ABC", u"24.12.2023", u"18:05");
        t.LbSet(19, u"Hans");
        t.LbSet(13, u"N");
        EXPECT_TRUE(t.Add(eDBChangeStd, false));
        return t.getAutore();
    };
    struct Fall {
        const char* name;
        std::vector<std::pair<Integer, String>> felder;
        bool swl = false;  // a listener log: the worked-call column does not follow the call
    };
    // The cases run on one open table, so that a listener case and the one after it find the
    // columns of the earlier cases' mode already worked out.
    const Fall faelle[] = {
        {"name", {{19, u"Otto"}}},
        {"call and mark", {{2, u"DK2XY/P"}, {13, u"S"}}},
        {"call in a listener log", {{2, u"DK2XY/P"}}, true},
        {"call back in an operator's log", {{2, u"DL2XY"}}},
        {"time", {{28, u"23:59"}}},
        {"date", {{1, u"2024-02-29"}}},
        {"frequency and mode", {{18, u"7.010"}, {16, u"FT8"}}},
        {"a longer record", {{29, String(200, u'x')}, {20, u"Bonn"}}},
        {"QSL received", {{12, u"J"}}},
    };
    for (const Fall& f : faelle) {
        projekt.swl_ = f.swl;
        const Integer schlank = neu(), ueblich = neu();
        ASSERT_TRUE(t.FindeZumAendern(IntToStr(schlank))) << f.name;
        EXPECT_EQ(t.LbGet(2), u"DL1ABC");
        for (const auto& [nr, w] : f.felder) t.LbSet(nr, w);
        ASSERT_TRUE(t.Change(eDBChangeStd)) << f.name;
        ASSERT_TRUE(t.FindByRef(ueblich));
        for (const auto& [nr, w] : f.felder) t.LbSet(nr, w);
        ASSERT_TRUE(t.Change(eDBChangeStd)) << f.name;
        const auto a = zeile(schlank), b = zeile(ueblich);
        ASSERT_GT(a.size(), 40u);
        for (const auto& [spalte, wert] : b) EXPECT_EQ(a.at(spalte), wert) << f.name << " " << StringToUtf8(spalte);
    }
    projekt.swl_ = false;

    // Setting a field to the value it holds stores nothing; the change still succeeds.
    const Integer id = neu();
    const Integer schreiben = static_cast<Integer>(c->ExecSQLScalar(u"SELECT total_changes()").AsLargeInt());
    ASSERT_TRUE(t.FindeZumAendern(id));
    t.LbSet(19, u"Hans");
    EXPECT_TRUE(t.Change(eDBChangeStd));
    EXPECT_EQ(static_cast<Integer>(c->ExecSQLScalar(u"SELECT total_changes()").AsLargeInt()), schreiben);

    // Keys that name no row find nothing and change nothing.
    const Integer vorher = zahl(u"SELECT COUNT(*) FROM LB600012");
    for (const String& k : {String(u"999999"), String(u"1' OR '1'='1"), String(u"0")})
        EXPECT_FALSE(t.FindeZumAendern(k)) << StringToUtf8(k);

    // The driver stood on the last row added: a delete after the find takes the row found.
    ASSERT_TRUE(t.Erste(eKAll, eDBLimitAll, u""));
    const Integer erste = t.getAutore();
    ASSERT_TRUE(t.FindeZumAendern(id));
    ASSERT_NE(erste, id);
    EXPECT_TRUE(t.Loesche());
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012"), vorher - 1);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE hrowID=" + IntToStr(id)), 0);
    EXPECT_EQ(zahl(u"SELECT COUNT(*) FROM LB600012 WHERE hrowID=" + IntToStr(erste)), 1);
    // A move after the find makes the next change the usual one, on the row moved to.
    ASSERT_TRUE(t.FindeZumAendern(erste));
    ASSERT_TRUE(t.FindByRef(erste + 1));
    t.LbSet(19, u"Eva");
    ASSERT_TRUE(t.Change(eDBChangeStd));
    EXPECT_EQ(text(u"SELECT NAME FROM LB600012 WHERE hrowID=" + IntToStr(erste + 1)), u"Eva");
    EXPECT_NE(text(u"SELECT NAME FROM LB600012 WHERE hrowID=" + IntToStr(erste)), u"Eva");
}

// The find by key reads only the row's image, yet leaves the working record and the loaded image
// byte for byte as the usual find leaves them: after a longer record, and after a change by key
// that shortened one.
TEST_F(QsoTabelleTest, AFindByKeyLeavesTheRecordsAsTheUsualFindLeavesThem) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    auto neu = [&](const String& bemerkung) {
        qso(t, u"DL1ABC", u"24.12.2023", u"18:05");
        if (!bemerkung.empty()) t.LbSet(29, bemerkung);
        EXPECT_TRUE(t.Add(eDBChangeStd, false));
        return t.getAutore();
    };
    const Integer lang = neu(String(400, u'x')), kurz = neu(String()), mittel = neu(String(40, u'y'));
    auto wieUeblich = [&](Integer ref, const char* fall) {
        ASSERT_TRUE(t.FindeZumAendern(ref)) << fall;
        const auto arbeit = std::make_unique<TZuvuzevTs>(t.puffer.neuRecKv3);
        const auto bild = std::make_unique<TZuvuzevTs>(t.puffer.iRecKv3);
        ASSERT_TRUE(t.FindByRef(ref)) << fall;
        EXPECT_EQ(std::memcmp(arbeit.get(), &t.puffer.neuRecKv3, sizeof(TZuvuzevTs)), 0) << fall;
        EXPECT_EQ(std::memcmp(bild.get(), &t.puffer.iRecKv3, sizeof(TZuvuzevTs)), 0) << fall;
    };
    wieUeblich(lang, "long");
    wieUeblich(kurz, "short after long");
    wieUeblich(mittel, "middle after short");
    wieUeblich(lang, "long after middle");
    ASSERT_TRUE(t.FindeZumAendern(lang));
    t.LbSet(29, u"z");
    ASSERT_TRUE(t.Change(eDBChangeStd));
    EXPECT_EQ(std::memcmp(&t.puffer.iRecKv3, &t.puffer.neuRecKv3, sizeof(TZuvuzevTs)), 0) << "the image follows the change";
    wieUeblich(kurz, "short after a shortened one");
    wieUeblich(lang, "the shortened one");
}
