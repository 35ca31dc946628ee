// Writing records: add on both paths, change, change by condition, delete, empty the table,
// the row copy between tables, the column check and the error report texts.
#include "test_sqlite_fixture.h"
#include "foundation/dictionary.h"
#include "common/sqlite_einblick.h"
#include "foundation/ssobject.h"

#include <fstream>
#include <iterator>

using namespace sqltest;

namespace {

using E = TSqLiteDriverEinblick;

class SqliteWrite : public SqliteTest {};

TEST_F(SqliteWrite, AddOnBothPathsStoresColumnsAndImage) {
    TTestTabelle t(ordner);
    TSqLiteDriver& d = t.D();
    ASSERT_TRUE(t.AddSatz("DL1FAST", "20230101", 7, eDBAddFastChecked, "schnell"));
    EXPECT_EQ(t.getWorkRefNr(), 1);
    EXPECT_TRUE(MonitorHat(u"sql -add fast (0)"));
    String insert = E::altsqltext(d)[0];
    EXPECT_EQ(insert, u"INSERT INTO QSOTEST(Call,Datum,Nr,Bem,Rec) VALUES (:Call,:Datum,:Nr,:Bem,:Rec)");
    ASSERT_TRUE(t.AddSatz("DL2FAST", "20230102", 8, eDBAddFastChecked));
    EXPECT_EQ(E::altsqltext(d)[0], insert);
    ASSERT_TRUE(t.AddSatz("DL3STD", "20230103", 9, eDBAddFast));  // not checked: dataset path
    EXPECT_TRUE(MonitorHat(u"sql -add std (0)"));
    EXPECT_EQ(t.getWorkRefNr(), 3);
    EXPECT_EQ(Scalar(u"SELECT Nr FROM QSOTEST WHERE Call='DL3STD'"), 9);
    EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM QSOTEST WHERE hrowID=3"), 200);
    EXPECT_EQ(Scalar(u"SELECT typeof(Nr)='integer' FROM QSOTEST WHERE hrowID=1"), 1);

    // worklen above the record size stores the record size only.
    t.Fuelle("DL4LEN", "20230104", 10);
    ASSERT_TRUE(t.AddPrim(eDBAddFastChecked, 100));
    EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM QSOTEST WHERE Call='DL4LEN'"), 100);
    t.Fuelle("DL5LEN", "20230104", 11);
    ASSERT_TRUE(t.AddPrim(eDBAddFastChecked, 5000));
    EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM QSOTEST WHERE Call='DL5LEN'"), 200);

    ASSERT_TRUE(t.FindByRef(1));
    EXPECT_EQ(std::string(t.rec.Bem), "schnell");
    EXPECT_EQ(t.rec.Rest[3], static_cast<Byte>(7 + 3));
}

// Rows added one by one reuse their statement, its parameters and the buffers of their texts: a
// read on the same slot in between gives the slot another statement, after which the next add
// binds every column afresh, and a shorter value after a longer one keeps nothing of it.
TEST_F(SqliteWrite, FastAddsBetweenReadsStoreEachRowsOwnValues) {
    TTestTabelle t(ordner);
    ASSERT_TRUE(t.AddSatz("DL1LANGERCALL", "20230101", 1, eDBAddFastChecked, "eine lange Bemerkung mit Umlaut \xe4"));
    ASSERT_TRUE(t.AddSatz("DL2K", "20230102", 2, eDBAddFastChecked, "kurz"));
    ASSERT_TRUE(t.FindByRef(1));
    EXPECT_EQ(t.AktCall(), "DL1LANGERCALL");
    ASSERT_TRUE(t.AddSatz("DL3", "20230103", 3, eDBAddFastChecked, ""));
    ASSERT_TRUE(t.Erste(2, eDBLimitAll, String()));
    ASSERT_TRUE(t.AddSatz("DL4ABC", "20230104", 4, eDBAddFastChecked, "vier"));
    struct Fall {
        Integer nr;
        const char16_t* call;
        const char16_t* bem;
    };
    for (const Fall& f : {Fall{1, u"DL1LANGERCALL", u"eine lange Bemerkung mit Umlaut \u00e4"}, Fall{2, u"DL2K", u"kurz"},
                          Fall{3, u"DL3", u""}, Fall{4, u"DL4ABC", u"vier"}}) {
        SCOPED_TRACE(f.nr);
        EXPECT_EQ(Scalar(u"SELECT count(*) FROM QSOTEST WHERE Nr=" + IntToStr(f.nr) + u" AND Call='" + f.call + u"' AND Bem='" +
                         f.bem + u"'"),
                  1);
        EXPECT_EQ(Scalar(u"SELECT length(Rec) FROM QSOTEST WHERE Nr=" + IntToStr(f.nr)), 200);
    }
    EXPECT_EQ(Scalar(u"SELECT count(*) FROM QSOTEST"), 4);
}

// Fast adds and fast changes take turns on one slot: each statement binds its own columns by the
// plan made for it, so every row holds its own values; with the monitor off nothing else changes,
// and with it on the line of an add names the values.
TEST_F(SqliteWrite, FastAddsAndChangesTakingTurnsOnOneSlotStoreEachRowsValues) {
    TTestTabelle t(ordner);
    TSqLiteDriver& d = t.D();
    auto aendere = [&](Integer id, Integer nr, const std::string& bem) {
        ASSERT_TRUE(t.FindByRef(id));
        t.getPRec(true);
        t.Puffer().Nr = nr;
        SetzeText(t.Puffer().Bem, sizeof t.Puffer().Bem, bem);
        ASSERT_TRUE(t.ChangePrim(eDBChangeFastChecked, 0));
    };
    for (const bool still : {false, true}) {
        d.keinSQLMonitor = still;
        const std::string v = still ? "S" : "M";
        const Integer basis = still ? 3 : 0;
        ASSERT_TRUE(t.AddSatz("DL1" + v, "20230101", 1, eDBAddFastChecked, "eins"));
        aendere(basis + 1, 11, "eins neu");
        ASSERT_TRUE(t.AddSatz("DL2" + v, "20230102", 2, eDBAddFastChecked, "zwei"));
        ASSERT_TRUE(t.AddSatz("DL3" + v, "20230103", 3, eDBAddFastChecked, ""));
        aendere(basis + 2, 22, "");
    }
    d.keinSQLMonitor = false;
    struct Fall {
        Integer id, nr;
        const char16_t* call;
        const char16_t* bem;
    };
    for (const Fall& f : {Fall{1, 11, u"DL1M", u"eins neu"}, Fall{2, 22, u"DL2M", u""}, Fall{3, 3, u"DL3M", u""},
                          Fall{4, 11, u"DL1S", u"eins neu"}, Fall{5, 22, u"DL2S", u""}, Fall{6, 3, u"DL3S", u""}}) {
        SCOPED_TRACE(f.id);
        EXPECT_EQ(Scalar(u"SELECT count(*) FROM QSOTEST WHERE hrowID=" + IntToStr(f.id) + u" AND Nr=" + IntToStr(f.nr) +
                         u" AND Call='" + f.call + u"' AND Bem='" + f.bem + u"' AND length(Rec)=200"),
                  1);
    }
    EXPECT_EQ(Scalar(u"SELECT count(*) FROM QSOTEST"), 6);
    EXPECT_TRUE(MonitorHat(u"DL2M,20230102,2,zwei"));
    EXPECT_FALSE(MonitorHat(u"DL2S"));
}

// The program's monitor hook is there all the time; the lines of an add and a read are made only
// while its window is open.
TEST_F(SqliteWrite, DriverLinesAreMadeOnlyWhileTheMonitorWindowIsOpen) {
    bool offen = false;
    tmp_.Erweitere([&](TStorageHooks& h) { h.SQLMonitorOffen = [&offen] { return offen; }; });
    {
        TTestTabelle t(ordner);
        ASSERT_TRUE(t.AddSatz("DL1ZU", "20230101", 1, eDBAddFastChecked, "zu"));
        ASSERT_TRUE(t.Erste(2, eDBLimitAll, u""));
        EXPECT_TRUE(monitor.empty());
        offen = true;
        ASSERT_TRUE(t.AddSatz("DL2AUF", "20230102", 2, eDBAddFastChecked, "auf"));
        ASSERT_TRUE(t.Erste(2, eDBLimitAll, u""));
        ASSERT_TRUE(t.Naechste(false, true));
        EXPECT_TRUE(MonitorHat(u"DL2AUF,20230102,2,auf"));
        EXPECT_TRUE(MonitorHat(u"sql -naechste"));
        EXPECT_FALSE(MonitorHat(u"DL1ZU"));
    }
    tmp_.Erweitere([](TStorageHooks& h) { h.SQLMonitorOffen = nullptr; });
    EXPECT_EQ(Scalar(u"SELECT count(*) FROM QSOTEST"), 2);
}

// Inside the cache bracket an add without the fast switch stores what the dataset path stores and
// answers the same; the slot stands on the new row: it reads back, a change edits it, the walk
// goes on behind it.
TEST_F(SqliteWrite, AddInTheCacheBracketActsAsTheDatasetPath) {
    TTestTabelle a(ordner, u"QA");  // outside the bracket: the dataset path
    TTestTabelle b(ordner, u"QB");
    b.StartCache(true, true);
    for (Integer i = 1; i <= 3; ++i) {
        const std::string call = "DL" + std::to_string(i) + "ABC";
        ASSERT_TRUE(a.AddSatz(call, "2023010" + std::to_string(i), i * 10, eDBAddFast, "Bem"));
        ASSERT_TRUE(b.AddSatz(call, "2023010" + std::to_string(i), i * 10, eDBAddFast, "Bem"));
        EXPECT_EQ(b.getWorkRefNr(), a.getWorkRefNr());
        EXPECT_EQ(b.AktCall(), call);
    }
    EXPECT_FALSE(MonitorHat(u"sql -add fast"));
    for (TTestTabelle* t : {&a, &b}) {
        SetzeText(t->Puffer().Bem, sizeof t->Puffer().Bem, "geaendert");
        ASSERT_TRUE(t->ChangePrim(eDBChangeStd, 0));
        ASSERT_TRUE(t->AddSatz("DL4XYZ", "20230104", 40, eDBAddFast));
        ASSERT_TRUE(t->Erste(2, eDBLimitAll, u""));
        ASSERT_TRUE(t->Naechste(false, true));
        EXPECT_EQ(std::string(t->rec.Call), "DL2ABC");
    }
    b.EndCache(true);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QA a JOIN QB b USING (hrowID) WHERE a.Call IS b.Call AND a.Datum IS b.Datum "
                     u"AND a.Nr IS b.Nr AND a.Bem IS b.Bem AND a.Rec IS b.Rec AND typeof(a.Nr) = typeof(b.Nr)"),
              4);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QB WHERE Bem='geaendert' AND hrowID=3"), 1);

    // Records of varying length: a "RecSize" above the record size stores the whole record and
    // the record size, also with a shorter worklen, on both paths.
    TTestLayout l;
    TdbTreiber* va = nullptr;
    TdbTreiber* vb = nullptr;
    ASSERT_EQ(l.Open(va, ordner, u"VA", eTreiberTabUserZuvuzev, TestSpalten(), 100), 0);
    ASSERT_EQ(l.Open(vb, ordner, u"VB", eTreiberTabUserZuvuzev, TestSpalten(), 100), 0);
    vb->trStartCache(true, true);
    for (TdbTreiber* tr : {va, vb})
        for (Integer worklen : {0, 100}) {
            TSqLiteDriver& v = *tr->SqLiteTreiber;
            std::memset(v.WorkBuffer, 0x55, sizeof(TTestRec));
            v.Felder.SetWert(String(u"RecSize"), u"9000");
            ASSERT_TRUE(v.Add(worklen, false));
        }
    vb->trEndcache(true);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM VA a JOIN VB b USING (hrowID) WHERE a.RecSize IS b.RecSize AND a.Rec IS b.Rec "
                     u"AND a.RecSize = 200 AND length(b.Rec) = 200"),
              2);
    delete va;
    delete vb;
}

TEST_F(SqliteWrite, ChangeBothPathsAndRefusedWithoutRowId) {
    TTestTabelle t(ordner);
    TSqLiteDriver& d = t.D();
    ASSERT_TRUE(t.AddSatz("DL1A", "20230101", 1));
    ASSERT_TRUE(t.AddSatz("DL1B", "20230101", 2));
    ASSERT_TRUE(t.FindeSatz(u"DL1B", 1, true, eDBLimit1, {}));
    t.getPRec(true);
    t.Puffer().Nr = 22;
    ASSERT_TRUE(t.ChangePrim(eDBChangeFastChecked, 0));
    EXPECT_EQ(Scalar(u"SELECT Nr FROM QSOTEST WHERE hrowID=2"), 22);
    EXPECT_EQ(Scalar(u"SELECT Nr FROM QSOTEST WHERE hrowID=1"), 1);

    ASSERT_TRUE(t.FindeSatz(u"DL1A", 1, true, eDBLimit1, {}));
    t.getPRec(true);
    t.Puffer().Nr = 11;
    ASSERT_TRUE(t.ChangePrim(eDBChangeStd, 0));
    EXPECT_EQ(Scalar(u"SELECT Nr FROM QSOTEST WHERE hrowID=1"), 11);
    EXPECT_TRUE(MonitorHat(u"sql -change std (0)"));

    // A record read through another slot without its own row id must not take one from slot 0.
    d.InitQuery(3);
    d.setAktFDQuery(3);
    ASSERT_TRUE(t.FindeSatz(u"DL1B", 1, true, eDBLimit1, {}));
    d.setAktFDQuery(0);
    ASSERT_TRUE(t.FindeSatz(u"DL1A", 1, true, eDBLimit1, {}));
    d.setAktFDQuery(3);
    d.Clear();
    d.Felder.SetWert(String(u"hrowID"), u"");
    t.Fuelle("FREMD", "20230109", 99);
    TSqliteFelder& f = d.Felder;
    void* buf = d.WorkBuffer;
    TestZuordnen(buf, f, false, d);
    d.Felder.SetWert(String(u"hrowID"), u"");
    d.FelderZuordnen = nullptr;  // keep the emptied row id
    EXPECT_FALSE(d.Change(0, true));
    d.FelderZuordnen = &TestZuordnen;
    d.setAktFDQuery(0);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE Call='FREMD'"), 0);
    d.setAktFDQuery(10);
    EXPECT_EQ(E::aktFDQuery(d), 0);
}

TEST_F(SqliteWrite, AChangeOfTheChangedColumnsWritesThemWithTheImageAndTheNextReadSeesThem) {
    TTestTabelle t(ordner);
    TSqLiteDriver& d = t.D();
    ASSERT_TRUE(t.AddSatz("DL1A", "20230101", 1, eDBAddFastChecked, "eins"));
    ASSERT_TRUE(t.AddSatz("DL1B", "20230102", 2, eDBAddFastChecked, "zwei"));
    d.SetSpaltenBeiBedarf(true);
    d.SetNurGeaenderteSpalten(true);
    for (int runde = 0; runde < 2; ++runde) {
        ASSERT_TRUE(t.FindByRef(2));
        ASSERT_EQ(Integer(t.rec.Nr), runde == 0 ? 2 : 22);
        t.getPRec(false);
        if (runde == 0) t.Puffer().Nr = 22;  // the second round changes the image alone
        t.Puffer().Rest[0] = static_cast<Byte>(0xE0 + runde);
        ASSERT_TRUE(t.ChangePrim(eDBChangeStd, 0)) << runde;
        EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE hrowID=2 AND Nr=22 AND Call='DL1B' AND "
                         u"Datum='20230102' AND Bem='zwei'"),
                  1)
            << runde;
        // The same table object reads the row as it is now, not as it was before the change.
        auto* p = static_cast<TTestRec*>(t.getPRec(true));
        EXPECT_EQ(Integer(p->Nr), 22) << runde;
        EXPECT_EQ(Integer(p->Rest[0]), 0xE0 + runde) << runde;
        EXPECT_EQ(d.Felder.getWert(String(u"Nr")), u"22") << runde;
    }
    ASSERT_TRUE(t.FindByRef(2));
    EXPECT_EQ(Integer(t.rec.Rest[0]), 0xE1);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE hrowID=1 AND Nr=1 AND Bem='eins'"), 1);

    // A row found by a search.
    ASSERT_TRUE(t.FindeSatz(u"DL1A", 1, true, eDBLimit1, {}));
    t.getPRec(true);
    t.Puffer().Nr = 11;
    ASSERT_TRUE(t.ChangePrim(eDBChangeStd, 0));
    EXPECT_EQ(Scalar(u"SELECT Nr FROM QSOTEST WHERE hrowID=1"), 11);

    // Columns not read yet stay unread through the change (here no mapper reads them; the test
    // sets Nr as a mapper would); where the change cannot name the row's result (here closed) it
    // writes every column, and those not read keep their values.
    d.FelderZuordnen = nullptr;
    for (bool zu : {false, true}) {
        ASSERT_TRUE(t.FindByRef(2));
        EXPECT_GT(d.Felder.Offene(), 0) << zu;
        d.Felder.SetWert(String(u"Nr"), zu ? u"24" : u"23");
        if (zu) d.Query(0)->Close();
        ASSERT_TRUE(t.ChangePrim(eDBChangeStd, 0)) << zu;
        if (!zu) {
            EXPECT_GT(d.Felder.Offene(), 0) << "the change converted no column it did not write";
            EXPECT_EQ(d.Felder.getWert(String(u"Bem")), u"zwei");
        }
        EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE hrowID=2 AND Nr=" + IntToStr(zu ? 24 : 23) +
                         u" AND Call='DL1B' AND Datum='20230102' AND Bem='zwei'"),
                  1)
            << zu;
    }
}

// The image of one row read by its id, and a few columns written with the image by the id: they
// touch that row alone, refuse what is no value column, and keep working when the connection
// is closed and opened again under them.
TEST_F(SqliteWrite, ARowsImageAndColumnsByItsIdTouchThatRowAloneAlsoAfterTheConnectionReopened) {
    TTestTabelle t(ordner);
    TSqLiteDriver& d = t.D();
    ASSERT_TRUE(t.AddSatz("DL1A", "20230101", 1, eDBAddFastChecked, "eins"));
    ASSERT_TRUE(t.AddSatz("DL1B", "20230102", 2, eDBAddFastChecked, "zwei"));
    const Byte bem = static_cast<Byte>(d.Felder.IndexOf(u"Bem")), nr = static_cast<Byte>(d.Felder.IndexOf(u"Nr"));
    ASSERT_GT(bem, 0);
    for (int runde = 0; runde < 2; ++runde) {
        if (runde == 1) {
            d.FDConnection->Close();
            d.FDConnection->Open();
        }
        TTestRec r{};
        std::memset(&r, 0x5A, sizeof r);
        ASSERT_TRUE(d.LiesBild(2, &r)) << runde;
        EXPECT_EQ(std::string(r.Call), "DL1B");
        EXPECT_EQ(Integer(r.Rest[0]), runde == 0 ? 2 : 0xE0) << "the image as the first round wrote it";
        const std::string b = "neu" + std::to_string(runde);
        SetzeText(r.Bem, sizeof r.Bem, b);
        r.Rest[0] = static_cast<Byte>(0xE0 + runde);
        ASSERT_TRUE(d.SchreibeSpalten(2, {{bem, Utf8ToString(b)}}, &r, sizeof r)) << runde;
        EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE hrowID=2 AND Bem='" + Utf8ToString(b) + u"' AND Nr=2"), 1);
        EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE hrowID=1 AND Bem='eins'"), 1);
        ASSERT_TRUE(t.FindByRef(2));
        EXPECT_EQ(Integer(t.rec.Rest[0]), 0xE0 + runde);
        EXPECT_EQ(std::string(t.rec.Bem), b);
    }
    TTestRec r{};
    EXPECT_FALSE(d.LiesBild(99, &r));
    ASSERT_TRUE(d.LiesBild(1, &r));
    const size_t vorher = meldungen.size();
    // No row of that id; a column named twice; the row id, the image or a position beyond the
    // columns: nothing written.
    EXPECT_FALSE(d.SchreibeSpalten(99, {{bem, u"x"}}, &r, sizeof r));
    EXPECT_FALSE(d.SchreibeSpalten(1, {{bem, u"x"}, {nr, u"7"}, {bem, u"y"}}, &r, sizeof r));
    for (const String& n : {String(u"hrowID"), String(u"Rec")})
        EXPECT_FALSE(d.SchreibeSpalten(1, {{static_cast<Byte>(d.Felder.IndexOf(n)), u"7"}}, &r, sizeof r)) << StringToUtf8(n);
    EXPECT_FALSE(d.SchreibeSpalten(1, {{static_cast<Byte>(d.Felder.arr.size() + 1), u"7"}}, &r, sizeof r));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE hrowID=1 AND Bem='eins' AND Nr=1"), 1);
    EXPECT_EQ(meldungen.size(), vorher) << "refusals and a missing row are no database errors";
}

TEST_F(SqliteWrite, ChangeSqlDeleteAndEmpty) {
    TTestTabelle t(ordner);
    TSqLiteDriver& d = t.D();
    for (int i = 0; i < 60; ++i) ASSERT_TRUE(t.AddSatz("K" + std::to_string(100 + i), "20230101", i));
    t.Fuelle("NEU", "20230202", 500);
    ASSERT_TRUE(d.ChangeSQL(1, u"K105", {}));
    EXPECT_EQ(Scalar(u"SELECT Nr FROM QSOTEST WHERE hrowID=6"), 500);
    // A quote in a value stays a value.
    t.Fuelle("O'NEIL", "20230202", 501);
    ASSERT_TRUE(d.ChangeSQL(1, u"K106", {}));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE Call='O''NEIL'"), 1);

    d.SetZusatzParameter(u"grenze", TDBValue(50));
    EXPECT_TRUE(t.LoescheSQL(u"Nr >= :grenze AND Nr < 100"));
    d.LoescheZusatzParameter();
    EXPECT_EQ(t.UsedRecs(), 50);

    // Delete with "next": the first page of the same result is current afterwards.
    ASSERT_TRUE(t.Erste(2, eDBLimitCache, {}));
    EXPECT_TRUE(d.Loesche(true, 2));
    EXPECT_EQ(Integer(t.getWorkRefNr()), 2);
    EXPECT_TRUE(t.Loesche());
    EXPECT_EQ(t.UsedRecs(), 48);

    t.LeereTabelle(false);
    EXPECT_EQ(t.UsedRecs(), 0);
    ASSERT_TRUE(t.AddSatz("DANACH", "20230101", 1));
    EXPECT_EQ(t.getWorkRefNr(), 1);
    t.LeereTabelle(true);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM sqlite_master WHERE name='QSOTEST'"), 0);
}

TEST_F(SqliteWrite, RowCopyKindsAndFixedValues) {
    // 61 value columns: positions 0 (hrowID) .. 60.
    std::vector<String> sp;
    for (int i = 1; i <= 60; ++i) sp.push_back(u"F" + IntToStr(i) + u":string");
    TdbTreiber* a = nullptr;
    TdbTreiber* b = nullptr;
    TTestLayout l;
    ASSERT_EQ(l.Open(a, ordner, u"QUELLE", eTreiberTabUserDiplom, sp), 0);
    ASSERT_EQ(l.Open(b, ordner, u"ZIEL", eTreiberTabUserDiplom, sp), 0);
    TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabUserDiplom);
    String cols, vals;
    for (int i = 1; i <= 60; ++i) {
        cols += (i > 1 ? u"," : u"") + (u"F" + IntToStr(i));
        vals += (i > 1 ? u",'s" : u"'s") + IntToStr(i) + u"'";
    }
    c->ExecSQL(u"INSERT INTO QUELLE (hrowID," + cols + u") VALUES (77," + vals + u")");
    TSqLiteDriver& q = *a->SqLiteTreiber;
    TSqLiteDriver& z = *b->SqLiteTreiber;
    ASSERT_TRUE(q.getrecbyrefnr(77));

    auto zeile = [&](Integer id) {
        std::vector<String> v;
        TFDQuery r(c);
        r.SQL().SetText(u"SELECT * FROM ZIEL WHERE hrowID=:i");
        r.ParamByName(u"i").SetAsInteger(id);
        r.Open();
        for (Integer i = 0; i < r.FieldCount(); ++i) v.push_back(r.Fields(i).AsString());
        return v;
    };
    ASSERT_TRUE(z.Copy(q, u"QSO", {}));
    auto v = zeile(z.GetWorkRefNr());
    EXPECT_EQ(v[1], u"s1");
    EXPECT_EQ(v[41], u"s41");
    EXPECT_EQ(v[42], u"77");
    EXPECT_EQ(v[43], u"s42");
    EXPECT_EQ(v[60], u"s59");

    ASSERT_TRUE(z.Copy(q, u"DIP2DIPEBG", u"F2:fest;F5:auch"));
    v = zeile(z.GetWorkRefNr());
    EXPECT_EQ(v[28], u"");
    EXPECT_EQ(v[30], u"");
    EXPECT_EQ(v[31], u"s28");
    EXPECT_EQ(v[2], u"fest");
    EXPECT_EQ(v[5], u"auch");

    ASSERT_TRUE(z.Copy(q, u"", {}));
    v = zeile(z.GetWorkRefNr());
    EXPECT_EQ(v[60], u"s60");
    EXPECT_TRUE(MonitorHat(u"sql -copy (0)"));
    delete a;
    delete b;
}

TEST_F(SqliteWrite, ColumnCheckAndErrorReports) {
    TTestTabelle t(ordner);
    TSqLiteDriver& d = t.D();
    ASSERT_TRUE(t.AddSatz("DL1A", "20230101", 1));
    ASSERT_TRUE(t.Erste(1, eDBLimitCache, {}));
    EXPECT_TRUE(t.FeldVorhanden(d.Query(0), u"Call"));
    EXPECT_FALSE(t.FeldVorhanden(d.Query(0), u"call"));
    EXPECT_FALSE(t.FeldVorhanden(nullptr, u"Call"));
    EXPECT_TRUE(meldungen.empty());

    d.Query(0)->Close();
    oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev)->ExecSQL(u"DROP TABLE QSOTEST");
    SetProtokollHooks({[this] { return ordner; }, {}});
    EXPECT_FALSE(t.Erste(1, eDBLimitCache, {}));
    ASSERT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(meldungen[0], Uebersetze(u"Tabelle") + u" \"QSOTEST\" " + Uebersetze(u"nicht in Datenbank gefunden") + u":\"\r\n" + ordner +
                               u"userlogbuch.db\"");
    // The protocol line names the operation that caught the error, and its table.
    {
        std::ifstream in(ProtokollDateiPfad(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find(" exception TSqLiteDriver.Erste QSOTEST "), std::string::npos) << text;
        EXPECT_NE(text.find("no such table"), std::string::npos) << text;
    }
    SetProtokollHooks({});

    meldungen.clear();
    d.ZeigeDBFehler(u"[SQLite] kaputt (11)");
    EXPECT_EQ(meldungen.back(), u"QSOTEST [SQLite] kaputt (11)");
    TSqliteFelder f;
    TSqLiteDriver ohne(10, nullptr, u"OHNE", f, nullptr, false, nullptr);
    ohne.ZeigeDBFehler(u"[FireDAC][Comp][Clnt]-512 x");
    EXPECT_EQ(meldungen.back(), u"OHNE [FireDAC][Comp][Clnt]-512 x");
}

}  // namespace
