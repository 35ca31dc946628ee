#include "tables/qso/qso_tabelle.h"

#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"
#include "tables/qso/str_driver_datei.h"
#include "test_qso_projekt.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <random>

namespace {

class QsoTabelleTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("kvqso_" + std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        ordner = Utf8ToString(dir_.string()) + u"/";
        TStorageHooks h;
        h.Meldung = [this](const String& s) { meldungen.push_back(s); };
        h.ProgrammOrdner = [this] { return ordner; };
        h.SetupDir = [this](const String&) { return ordner; };
        SetStorageHooks(h);
        FreigebeSQLiteDriverListe();
        ErzeugeSQLiteDriverListe();
        InitDatQSO();
    }
    void TearDown() override {
        DoneDatQSO();
        FreigebeSQLiteDriverListe();
        SetStorageHooks({});
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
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

    std::filesystem::path dir_;
    String ordner;
    std::vector<String> meldungen;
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
