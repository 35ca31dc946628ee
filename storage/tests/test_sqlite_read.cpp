// Reading, paging both ways, finding, searching, counting and key texts of the SQLite driver.
#include "test_sqlite_fixture.h"
#include "common/sqlite_einblick.h"

#include <algorithm>

using namespace sqltest;

namespace {

using E = TSqLiteDriverEinblick;

class SqliteRead : public SqliteTest {
protected:
    // 230 rows: calls C000..C229 (not in insertion order), dates cycling over 7 values, Nr = i.
    void Fuellen(TTestTabelle& t, int n = 230) {
        t.StartCache(false, false);
        for (int i = 0; i < n; ++i) {
            int k = (i * 37) % n;
            char call[16];
            std::snprintf(call, sizeof call, "C%03d", k);
            ASSERT_TRUE(t.AddSatz(call, "2023010" + std::to_string(i % 7), i));
        }
        t.EndCache(true);
    }
    std::vector<std::string> SollReihenfolge(int n = 230) {
        std::vector<std::string> v;
        for (int k = 0; k < n; ++k) {
            char call[16];
            std::snprintf(call, sizeof call, "C%03d", k);
            v.push_back(call);
        }
        return v;
    }
};

TEST_F(SqliteRead, WalksAllPagesForwardAndBackInKeyOrder) {
    TTestTabelle t(ordner);
    Fuellen(t);
    std::vector<std::string> vor;
    ASSERT_TRUE(t.Erste(1, eDBLimitCache, {}));
    do vor.push_back(t.AktCall());
    while (t.Naechste(false, true));
    EXPECT_EQ(vor, SollReihenfolge());
    EXPECT_TRUE(MonitorHat(u"sql -naechste (0)"));

    // From the last page back to the first, row by row.
    ASSERT_TRUE(t.Letzte(1, eDBLimitCache));
    std::vector<std::string> zurueck;
    do zurueck.push_back(t.AktCall());
    while (t.Vorige());
    std::reverse(zurueck.begin(), zurueck.end());
    EXPECT_EQ(zurueck, SollReihenfolge());

    // Forward two pages, then back across the page border.
    ASSERT_TRUE(t.Erste(1, eDBLimitCache, {}));
    for (int i = 0; i < 120; ++i) ASSERT_TRUE(t.Naechste(false, true));
    EXPECT_EQ(t.AktCall(), "C120");
    for (int i = 0; i < 75; ++i) ASSERT_TRUE(t.Vorige());
    EXPECT_EQ(t.AktCall(), "C045");
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(t.Naechste(false, true));
    EXPECT_EQ(t.AktCall(), "C055");
}

// Rows without a value in the leading key column sort first; a walk back from the end reaches
// them after every row with a value, across page borders, as the walk forward starts with them.
TEST_F(SqliteRead, WalkBackReachesRowsWithoutAKeyValue) {
    TTestTabelle t(ordner);
    Fuellen(t, 120);
    Scalar(u"UPDATE QSOTEST SET Call = NULL WHERE Nr < 55");
    std::vector<Integer> vor;
    ASSERT_TRUE(t.Erste(1, eDBLimitCache, {}));
    do vor.push_back(t.getWorkRefNr());
    while (t.Naechste(false, true));
    ASSERT_EQ(vor.size(), 120u);
    ASSERT_TRUE(t.Letzte(1, eDBLimitCache));
    std::vector<Integer> zurueck;
    do zurueck.push_back(t.getWorkRefNr());
    while (t.Vorige());
    std::reverse(zurueck.begin(), zurueck.end());
    EXPECT_EQ(zurueck, vor);
}

TEST_F(SqliteRead, PagingFollowsDescendingKeyAndCondition) {
    TTestTabelle t(ordner);
    Fuellen(t);
    // Key 3 is "Datum DESC": newest date first, ties by row id.
    std::vector<Integer> nr;
    EXPECT_FALSE(t.Erste(3, eDBLimitCache, u"Nr >= :ab"));  // fragment without value: :ab binds NULL
    EXPECT_EQ(t.D().AnzGefunden, 0);
    t.D().SetZusatzParameter(u"ab", TDBValue(100));
    ASSERT_TRUE(t.Erste(3, eDBLimitCache, u"Nr >= :ab"));
    do nr.push_back(Integer(t.rec.Nr));
    while (t.Naechste(false, true));
    t.D().LoescheZusatzParameter();
    ASSERT_EQ(nr.size(), 130u);
    for (size_t i = 1; i < nr.size(); ++i) {
        auto datum = [](Integer n) { return n % 7; };
        ASSERT_TRUE(datum(nr[i - 1]) > datum(nr[i]) || (datum(nr[i - 1]) == datum(nr[i]) && nr[i - 1] < nr[i])) << i;
    }
    EXPECT_EQ(nr.front() % 7, 6);
}

TEST_F(SqliteRead, FindSearchAndStatementReuse) {
    TTestTabelle t(ordner);
    Fuellen(t);
    TSqLiteDriver& d = t.D();
    ASSERT_TRUE(t.FindeSatz(u"C010", 1, true, eDBLimit1, {}));
    EXPECT_EQ(std::string(t.rec.Call), "C010");
    String text = E::altsqltext(d)[0];
    ASSERT_TRUE(t.FindeSatz(u"C020", 1, true, eDBLimit1, {}));
    EXPECT_EQ(std::string(t.rec.Call), "C020");
    EXPECT_EQ(E::altsqltext(d)[0], text);  // same statement, new values
    ASSERT_TRUE(t.SearchMitIndex(u"C020||2", 1, eDBLimit1, eDBSearchAlle, {}));
    EXPECT_EQ(std::string(t.rec.Call), "C020");
    EXPECT_NE(text.find(u"(Call = :Call)"), String::npos);

    // 10,000 finds by key prepare their statement once at most (the query may have kept it).
    Integer vorher = d.Query(0)->PrepareCount();
    for (int i = 0; i < 10000; ++i) {
        char call[16];
        std::snprintf(call, sizeof call, "C%03d", i % 230);
        ASSERT_TRUE(t.FindeSatz(Utf8ToString(call), 1, false, eDBLimit1, {}));
    }
    EXPECT_LE(d.Query(0)->PrepareCount() - vorher, 1);

    // Search positions on the first key at or after the value, like with a pattern.
    EXPECT_TRUE(t.SearchMitIndex(u"C1005", 1, eDBLimitCache, eDBSearchAlle, {}));
    EXPECT_EQ(std::string(t.rec.Call), "C101");
    EXPECT_TRUE(t.SearchMitIndex(u"C22%", 1, eDBLimitCache, eDBSearchAlle, {}));
    EXPECT_EQ(d.AnzGefunden, 10);
    EXPECT_FALSE(t.SearchMitIndex(u"C1005", 1, eDBLimitCache, eDBSearchCheckedGleich, {}));  // find, not search
    EXPECT_FALSE(t.FindeSatz(u"D", 1, true, eDBLimit1, {}));

    // A hostile key value is a value, nothing else.
    ASSERT_TRUE(t.AddSatz("x') OR 1=1;--", "20230101", 999));
    EXPECT_TRUE(t.FindeSatz(u"x') OR 1=1;--", 1, true, eDBLimitAll, {}));
    EXPECT_EQ(d.AnzGefunden, 1);
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST"), 231);
}

// The quoted texts of a condition reach SQLite as values: a condition of the same form with
// other texts keeps the slot's statement, and texts SQLite takes only as written (a table name in
// quotes, a blob literal) or a broken condition run as they stand.
TEST_F(SqliteRead, QuotedTextsOfAConditionAreBoundAndKeepTheStatement) {
    TTestTabelle t(ordner);
    Fuellen(t);
    ASSERT_TRUE(t.AddSatz("O'Neil", "20230101", 900, eDBAddFastChecked, "a -- b /* c"));
    TSqLiteDriver& d = t.D();
    ASSERT_TRUE(t.Erste(2, eDBLimit1, u"Call = 'C000'"));
    const Integer vorher = d.Query(0)->PrepareCount();
    for (int i = 1; i < 230; i += 7) {
        char call[16];
        std::snprintf(call, sizeof call, "C%03d", i);
        ASSERT_TRUE(t.Erste(2, eDBLimit1, u"Call = '" + Utf8ToString(call) + u"'")) << call;
        EXPECT_EQ(std::string(t.rec.Call), call);
    }
    ASSERT_TRUE(t.Erste(2, eDBLimit1, u"Call = 'O''Neil'"));
    EXPECT_EQ(Integer(t.rec.Nr), 900);
    EXPECT_FALSE(t.Erste(2, eDBLimit1, u"Call = 'x'' OR ''1''=''1'"));
    EXPECT_EQ(d.Query(0)->PrepareCount(), vorher);

    // Fuellen gives call Ck the number i with 37 i = k (mod 230).
    auto nr = [](int k) {
        int i = 0;
        while (i * 37 % 230 != k) ++i;
        return Integer(i);
    };
    struct Fall {
        const char16_t* bed;
        Integer nr;
    };
    const Fall faelle[] = {
        {u"Bem = 'a -- b /* c' AND Call <> ''", 900},
        {u"\"Call\" = 'C005'", nr(5)},
        {u"hrowID IN (SELECT hrowID FROM 'QSOTEST' WHERE Call = 'C010')", nr(10)},
        {u"Call = 'C011' AND Rec <> X'00'", nr(11)},
    };
    for (const Fall& f : faelle) {
        ASSERT_TRUE(t.Erste(2, eDBLimit1, f.bed)) << StringToUtf8(f.bed);
        EXPECT_EQ(Integer(t.rec.Nr), f.nr) << StringToUtf8(f.bed);
    }
    EXPECT_TRUE(meldungen.empty());
    EXPECT_FALSE(t.Erste(2, eDBLimit1, u"Call = 'C012' AND ("));
    EXPECT_FALSE(meldungen.empty());
}

TEST_F(SqliteRead, CountCacheAndCounts) {
    TTestTabelle t(ordner);
    Fuellen(t, 20);
    TSqLiteDriver& d = t.D();
    EXPECT_EQ(d.zaehle({}, u"*"), 20);
    monitor.clear();
    EXPECT_EQ(d.zaehle({}, u"*"), 20);
    EXPECT_FALSE(MonitorHat(u"sql -zaehle"));
    EXPECT_EQ(d.zaehle(u"Nr < 5", u"*"), 5);
    EXPECT_EQ(d.zaehle(u"Nr < 5", u"*"), 5);
    EXPECT_EQ(std::count_if(monitor.begin(), monitor.end(), [](const String& m) { return m.find(u"sql -zaehle") != String::npos; }), 2);
    EXPECT_EQ(d.zaehle({}, u"Datum"), 7);
    // An exact find that finds nothing keeps the count; a search that finds nothing empties it.
    d.zaehle({}, u"*");
    d.Finde(1, u"NIX", true, false, {});
    EXPECT_EQ(E::iusedrecs_i(d), 20);
    d.Search(1, u"ZZZ", true, false, {});
    EXPECT_EQ(E::iusedrecs_i(d), -1);
    EXPECT_GT(d.UsedKeys(3), 0);
    EXPECT_EQ(E::iusedrecs_s(d), u"usedkeys");
}

TEST_F(SqliteRead, RowIdLastKeyStringsAndRecordImage) {
    TTestTabelle t(ordner);
    Fuellen(t, 20);
    TSqLiteDriver& d = t.D();
    ASSERT_TRUE(t.FindByRef(5));
    EXPECT_EQ(t.getWorkRefNr(), 5);
    EXPECT_EQ(Integer(t.rec.Nr), 4);
    for (size_t i = 0; i < sizeof t.rec.Rest; ++i) ASSERT_EQ(t.rec.Rest[i], static_cast<Byte>(4 + i));
    EXPECT_FALSE(t.FindByRef(999));
    EXPECT_TRUE(t.Letzte(1, eDBLimit1));
    EXPECT_EQ(std::string(t.rec.Call), "C019");
    EXPECT_TRUE(t.Letzte(2, eDBLimitAll));
    EXPECT_EQ(Integer(t.rec.Nr), 19);
    EXPECT_TRUE(t.Erste(1, eDBLimit1, {}));
    EXPECT_EQ(t.getCurrentKeyStr(1), u"C000||20230100");
    Integer ref = 0;
    String ks;
    EXPECT_TRUE(t.TreiberLocal->trNextKey(1, ref, ks));
    EXPECT_EQ(ks.substr(0, 6), u"C001||");
    Integer ref2 = ref;
    String ks2;
    EXPECT_TRUE(d.FindKeyAndRef(1, ref2, ks2, false));
    EXPECT_EQ(ref2, ref);
    EXPECT_EQ(ks2, ks);

    // A short image leaves no bytes of the record read before.
    ASSERT_TRUE(t.FindByRef(3));
    t.getPRec(true);
    oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev)->ExecSQL(u"UPDATE QSOTEST SET Rec=zeroblob(10) WHERE hrowID=4");
    ASSERT_TRUE(t.FindByRef(4));
    auto* p = static_cast<TTestRec*>(t.getPRec(true));
    EXPECT_EQ(d.BlobError, 4);
    EXPECT_EQ(p->Rest[50], 0);
    EXPECT_EQ(std::string(p->Call), "C011");  // the columns are read all the same
}

// The entry of a key and row id itself, the first at or after it, the last at or before it;
// equal keys follow each other by row id.
TEST_F(SqliteRead, FindKeyAndRefInEveryDirection) {
    TTestTabelle t(ordner);
    const char* calls[] = {"A", "B", "C", "D"};
    const Integer nummern[] = {10, 20, 20, 30};
    std::vector<Integer> ids;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(t.AddSatz(calls[i], "20230101", nummern[i]));
        ids.push_back(t.getWorkRefNr());
    }
    TSqLiteDriver& d = t.D();
    struct Fall {
        const char16_t* key;
        Integer ref;
        Integer nfsd;
        int erwartet;  // index into ids, -1: none
    } faelle[] = {
        {u"20", ids[2], 0, 2}, {u"20", ids[1], 0, 1}, {u"20", 0, 0, 1}, {u"20", ids[3], 0, -1}, {u"25", 0, 0, -1},
        {u"20", 0, 1, 1},      {u"20", ids[2], 1, 2}, {u"25", 0, 1, 3}, {u"35", 0, 1, -1},
        {u"25", 0, -1, 2},     {u"20", ids[1], -1, 1}, {u"99", 0, -1, 3}, {u"5", 0, -1, -1},
    };
    for (const Fall& f : faelle) {
        Integer ref = f.ref;
        String ks = f.key;
        const bool ok = d.FindKeyAndRef(2, ref, ks, f.nfsd);
        SCOPED_TRACE(StringToUtf8(String(f.key)) + " " + std::to_string(f.nfsd));
        ASSERT_EQ(ok, f.erwartet >= 0);
        if (!ok) continue;
        EXPECT_EQ(ref, ids[static_cast<size_t>(f.erwartet)]);
        EXPECT_EQ(ks, IntToStr(nummern[f.erwartet]));
    }
    // From the entry found the walk goes on over the whole key, also back before the key searched.
    Integer ref = 0;
    String ks = u"25";
    ASSERT_TRUE(d.FindKeyAndRef(2, ref, ks, 1));
    ASSERT_TRUE(d.PrevKey(2, ref, ks));
    EXPECT_EQ(ref, ids[2]);
    ASSERT_TRUE(d.PrevKey(2, ref, ks));
    EXPECT_EQ(ref, ids[1]);
}

TEST_F(SqliteRead, ViewsLinkedDatasetAndVariableRecords) {
    TTestTabelle t(ordner);
    Fuellen(t, 14);
    TSqLiteDriver& d = t.D();
    ASSERT_TRUE(d.CreateView(u"_v", u"*", u"WHERE Nr < 4"));
    d.SetView(u"_v");
    EXPECT_EQ(d.zaehle({}, u"*"), 4);
    d.SetView(u"anders");
    EXPECT_EQ(d.zaehle({}, u"*"), 14);

    TFDQuery aussen(oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev));
    aussen.Open(u"SELECT * FROM QSOTEST WHERE Nr = 9");
    aussen.First();
    t.LinkTable(&aussen);
    EXPECT_EQ(Integer(t.rec.Nr), 9);
    EXPECT_EQ(E::aktid(d)[0], 10);
    t.UnLinkTable();

    // Records of varying length: "RecSize" says how much of the image is valid.
    TdbTreiber* tr = nullptr;
    TTestLayout l;
    ASSERT_EQ(l.Open(tr, ordner, u"VARTEST", eTreiberTabUserZuvuzev, TestSpalten(), 100), 0);
    TSqLiteDriver& v = *tr->SqLiteTreiber;
    EXPECT_TRUE(v.varrec);
    std::memset(v.WorkBuffer, 0x55, sizeof(TTestRec));
    v.Felder.SetWert(String(u"RecSize"), u"9000");
    ASSERT_TRUE(v.Add(0, false));  // dataset path caps at the record size
    EXPECT_EQ(Scalar(u"SELECT RecSize FROM VARTEST"), 200);
    oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev)->ExecSQL(u"UPDATE VARTEST SET RecSize=150");
    ASSERT_TRUE(v.getrecbyrefnr(1));
    auto* p = static_cast<Byte*>(v.getPRec(true));
    EXPECT_EQ(p[149], 0x55);
    EXPECT_EQ(p[150], 0);
    delete tr;
}

TEST_F(SqliteRead, LabelTableValuesAreBoundToo) {
    TTestTabelle t(ordner, u"KVLABELS");
    ASSERT_TRUE(t.AddSatz("AB%CD", "20230101", 1));
    ASSERT_TRUE(t.AddSatz("ABX", "20230101", 2));
    TSqLiteDriver& d = t.D();
    ASSERT_TRUE(d.Search(1, u"AB%", true, false, {}));  // no pattern search on label tables: ">="
    EXPECT_EQ(std::string(static_cast<TTestRec*>(t.getPRec(true))->Call), "AB%CD");
    EXPECT_NE(E::altsqltext(d)[0].find(u"(Call >= :Call)"), String::npos);
    EXPECT_EQ(E::altsqltext(d)[0].find(u"AB%"), String::npos);
}

TEST_F(SqliteRead, KeyConditionsAndOrderTexts) {
    TTestTabelle t(ordner);
    TSqLiteDriver& d = t.D();
    EXPECT_EQ(d.AufbauWhere(1, u"TEST1||20230101", true, u">=", false), u" WHERE (Call = 'TEST1') AND (Datum >= '20230101')");
    EXPECT_EQ(d.AufbauWhere(1, u"TEST1", true, u">=", false), u" WHERE (Call >= 'TEST1')");
    EXPECT_EQ(d.AufbauWhere(1, u"", true, u">=", false), u" WHERE (Datum >= '')");
    EXPECT_EQ(d.AufbauWhere(1, u"TEST1||20230101", true, u">=", true), u" WHERE (Call = :Call) AND (Datum >= :Datum)");
    EXPECT_EQ(E::arrwhere(d)[0][0].Wert, u"TEST1");
    EXPECT_EQ(d.AufbauWhere(1, u"X||Y", true, u">=", true), u" WHERE (Call = :Call) AND (Datum >= :Datum)");
    EXPECT_EQ(E::arrwhere(d)[0][1].Wert, u"Y");
    // Fewer parts than the kept condition has terms: built anew, no term left demanding "".
    EXPECT_EQ(d.AufbauWhere(1, u"X", true, u">=", true), u" WHERE (Call >= :Call)");
    ASSERT_EQ(E::arrwhere(d)[0].size(), 1u);
    EXPECT_EQ(E::arrwhere(d)[0][0].Wert, u"X");
    EXPECT_EQ(d.AufbauWhere(1, u"[", true, u"=", false), u" WHERE (Call = 'ZZZZZZZZZZ')");
    EXPECT_EQ(d.AufbauWhere(1, u"ABzzzzzzz||X", true, u"like", true), u" WHERE (Call = :Call) AND (Datum like :Datum)");
    EXPECT_EQ(E::arrwhere(d)[0][0].Wert, u"AB%");
    EXPECT_EQ(d.AufbauWhere(2, u"zzzzzzz", true, u"like", true), u" WHERE (Nr like :Nr)");
    EXPECT_EQ(E::arrwhere(d)[0][0].Wert, u"zzzzzzz");
    EXPECT_EQ(d.AufbauOrder(1, u"<", true, true), u" ORDER BY Call DESC,Datum DESC");
    EXPECT_EQ(d.AufbauOrder(3, u"", true, false), u" INDEXED BY QSOTEST_index2");
    EXPECT_EQ(d.AufbauOrder(9, u"", true, true), u"");
    EXPECT_EQ(d.AufbauGroupBy(1), u" GROUP BY Call");
    String r = d.AufbauWhere(1, u"A", u"B", true);
    EXPECT_EQ(r, u" WHERE ((Call >= :Call_von)) AND ((Call <= :Call_bis))");
    ASSERT_EQ(E::arrwhere(d)[0].size(), 2u);
    EXPECT_EQ(E::arrwhere(d)[0][1].Wert, u"B");
    // A bound in blank-padded key form compares the column padded on the left to its width.
    EXPECT_EQ(d.AufbauWhere(2, u"    1", u"", true), u" WHERE (printf('%5s', Nr) >= :Nr_von)");
    EXPECT_EQ(E::arrwhere(d)[0][0].Wert, u"    1");
    // The upper bound of a typed text pads to the text's width, not to the filler after it.
    EXPECT_EQ(d.AufbauWhere(2, u"    7", u"    7\xFF\xFF\xFF", true),
              u" WHERE ((printf('%5s', Nr) >= :Nr_von)) AND ((printf('%5s', Nr) <= :Nr_bis))");
}

// A right-aligned key orders numbers kept as texts by their value ("7" before "10"), in its
// bounds, its seeks from page to page both ways and its index, and gives its key texts padded;
// the index an older layout made on the bare column is made anew.
TEST_F(SqliteRead, ARightAlignedKeyOrdersNumberTextsByValue) {
    TFDConnection* c = nullptr;
    {
        TTestTabelle alt(ordner);
        ASSERT_EQ(alt.ergebnis, 0);
        alt.StartCache(false, false);
        for (int i = 0; i < 230; ++i) ASSERT_TRUE(alt.AddSatz("C" + std::to_string(i), "20230101", i, eDBAddFastChecked,
                                                               std::to_string((i * 37) % 230)));
        alt.EndCache(true);
        c = oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev);
        c->ExecSQL(u"CREATE INDEX QSOTEST_index3 ON QSOTEST (Bem)");
    }
    TTestTabelle t(ordner, u"QSOTEST", true);
    ASSERT_EQ(t.ergebnis, 0);
    TSqLiteDriver& d = t.D();
    c = oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev);
    EXPECT_NE(c->ExecSQLScalar(u"SELECT sql FROM sqlite_master WHERE name='QSOTEST_index3'").AsString().find(u"printf('%5s',Bem)"),
              String::npos);
    auto bem = [&] { return std::stoi(StringToUtf8(Text(static_cast<TTestRec*>(t.getPRec(true))->Bem, 40))); };
    // Forward and back over the driver's pages of 50 rows, each value once.
    std::vector<int> vor, zurueck, soll;
    for (int k = 0; k < 230; ++k) soll.push_back(k);
    ASSERT_TRUE(t.Erste(4, eDBLimitCache, {}));
    do vor.push_back(bem());
    while (t.Naechste(false, true));
    EXPECT_EQ(vor, soll);
    ASSERT_TRUE(t.Letzte(4, eDBLimitCache));
    do zurueck.push_back(bem());
    while (t.Vorige());
    std::reverse(zurueck.begin(), zurueck.end());
    EXPECT_EQ(zurueck, soll);
    EXPECT_EQ(d.AufbauOrder(4, u"<", true, true), u" ORDER BY printf('%5s',Bem) DESC");

    // Searches and key texts: padded, in the order of the values.
    ASSERT_TRUE(d.Search(4, u"   10", true, false, {}));
    EXPECT_EQ(d.BuildKeyWithNumber(4), u"   10");
    ASSERT_TRUE(d.Search(4, u"8", true, false, {}));
    EXPECT_EQ(d.BuildKeyWithNumber(4), u"    8");

    // The bounds compare both sides padded: "    7" to "    7" and the highest characters holds
    // 7 alone, "    1" leaves out only 0.
    auto bereich = [&](const String& low, const String& high) {
        const String bed = d.AufbauWhere(4, low, high, true);
        TFDQuery q(c);
        q.SQL().SetText(u"SELECT Bem FROM QSOTEST" + bed + d.AufbauOrder(4, u"", true, true));
        d.SetzeWhereParameterExtern(q);
        q.Open();
        std::vector<std::string> v;
        for (q.First(); !q.Eof(); q.Next()) v.push_back(StringToUtf8(q.Fields(0).AsString()));
        return v;
    };
    EXPECT_EQ(d.AufbauWhere(4, u"    7", u"    7\xFF\xFF", true),
              u" WHERE ((printf('%5s',Bem) >= printf('%5s',:Bem_von))) AND ((printf('%5s',Bem) <= printf('%5s',:Bem_bis)))");
    EXPECT_EQ(bereich(u"    7", u"    7\xFF\xFF"), (std::vector<std::string>{"7"}));
    EXPECT_EQ(bereich(u"   99", u"  101"), (std::vector<std::string>{"99", "100", "101"}));
    EXPECT_EQ(bereich(u"    1", u"").size(), 229u);

    // The list's query in this order reads the index, without sorting.
    TFDQuery plan(c);
    plan.SQL().SetText(u"EXPLAIN QUERY PLAN SELECT * FROM QSOTEST" + d.AufbauWhere(4, u"    1", u"", true) +
                       d.AufbauOrder(4, u"", true, true) + u" LIMIT 50");
    d.SetzeWhereParameterExtern(plan);
    plan.Open();
    String details;
    for (plan.First(); !plan.Eof(); plan.Next()) details += plan.FieldByName(u"detail").AsString() + u" | ";
    EXPECT_NE(details.find(u"QSOTEST_index3"), String::npos) << StringToUtf8(details);
    EXPECT_EQ(details.find(u"TEMP B-TREE"), String::npos) << StringToUtf8(details);
}

TEST_F(SqliteRead, RepeatedFirstRewindsAndSqlPassThrough) {
    TTestTabelle t(ordner);
    Fuellen(t, 12);
    TSqLiteDriver& d = t.D();
    ASSERT_TRUE(t.Erste(2, eDBLimitCache, {}));
    Integer prep = d.Query(0)->PrepareCount();
    ASSERT_TRUE(t.Naechste(false, true));
    ASSERT_TRUE(t.Erste(2, eDBLimitCache, {}));
    EXPECT_EQ(Integer(t.rec.Nr), 0);
    EXPECT_EQ(d.Query(0)->PrepareCount(), prep);
    ASSERT_TRUE(t.DoSQL(u"SELECT * FROM QSOTEST WHERE Nr > 9 ORDER BY Nr"));
    EXPECT_EQ(Integer(t.rec.Nr), 10);
    EXPECT_TRUE(t.NaechsteSQL());
    EXPECT_FALSE(t.NaechsteSQL());
    TStringList ts;
    EXPECT_TRUE(d.DoSQLAlsTabelle(u"SELECT Call, Nr FROM QSOTEST WHERE Nr < 3 ORDER BY Nr", ts));
    ASSERT_EQ(ts.Count(), 3);
    EXPECT_EQ(ts.Strings(0), u"C000;0;");
    EXPECT_EQ(d.DoExecuteSQL(u"UPDATE QSOTEST SET Bem='x' WHERE Nr < 4"), 4);
    ASSERT_TRUE(t.DoGroupBy(3, {}, {}));
    EXPECT_EQ(d.RecordCount(), 7);
    t.ResetGroupBy(false);
    EXPECT_FALSE(E::istgroupby(d));
}

}  // namespace

// Columns on demand, for a reader that takes its values from the image: a row read converts no
// column; one asked for on its row gives its value, one asked for after the cursor moved on
// gives the value of the row it came from, and a write after such a read keeps every column.
TEST_F(SqliteRead, ColumnsOnDemandGiveTheValuesOfTheirOwnRowAndAWriteKeepsThem) {
    auto Strings3 = [](int k) {
        char s[8];
        std::snprintf(s, sizeof s, "%03d", k);
        return Utf8ToString(s);
    };
    TTestTabelle t(ordner);
    Fuellen(t, 120);
    TSqLiteDriver& d = t.D();
    d.FelderZuordnen = nullptr;
    d.SetSpaltenBeiBedarf(true);
    ASSERT_TRUE(t.Erste(2, eDBLimitAll, {}));
    EXPECT_EQ(d.Felder.Offene(), 4) << "Call, Datum, Nr and Bem wait";
    EXPECT_EQ(d.Felder.getWert(String(u"Nr")), u"0");
    EXPECT_EQ(d.Felder.Offene(), 3) << "only the column asked for is converted";
    // Over the driver's pages; the image is read all the same.
    for (int i = 1; i <= 60; ++i) ASSERT_TRUE(t.Naechste(false, true));
    EXPECT_EQ(Integer(t.rec.Nr), 60);
    ASSERT_TRUE(d.Naechste(2));  // the cursor moves on; the values are still those of Nr 60
    EXPECT_EQ(d.Felder.getWert(String(u"Call")), u"C" + Strings3(60 * 37 % 120));
    EXPECT_EQ(d.Felder.getWert(String(u"Datum")), u"2023010" + IntToStr(60 % 7));
    EXPECT_EQ(d.Felder.getWert(String(u"Nr")), u"60");
    EXPECT_EQ(d.Felder.Offene(), 0);

    // A write with no mapper setting the columns stores the row's own values, never empty ones.
    ASSERT_TRUE(t.FindByRef(11));
    EXPECT_GT(d.Felder.Offene(), 0);
    ASSERT_TRUE(t.ChangePrim(eDBChangeStd, 0));
    EXPECT_EQ(Scalar(u"SELECT COUNT(*) FROM QSOTEST WHERE hrowID=11 AND Nr=10 AND Call='C" +
                     Strings3(10 * 37 % 120) + u"' AND Datum='20230103'"),
              1);

    // Without it every column is read with its row, as before.
    d.SetSpaltenBeiBedarf(false);
    ASSERT_TRUE(t.FindByRef(12));
    EXPECT_EQ(d.Felder.Offene(), 0);
    EXPECT_EQ(d.Felder.arr[size_t(d.Felder.IndexOf(String(u"Nr")) - 1)].Wert, u"11");
}

// An image-only walk selects the row id and the image alone and reads every row of the walk in
// key order; a column asked for comes by its row id, on the row and after the cursor moved on. A
// page-limited walk and a read by reference keep whole rows.
TEST_F(SqliteRead, AnImageOnlyWalkReadsEveryRowAndItsColumnsByRowId) {
    TTestTabelle t(ordner);
    Fuellen(t, 120);
    TSqLiteDriver& d = t.D();
    d.FelderZuordnen = nullptr;
    d.SetSpaltenBeiBedarf(true);
    d.SetNurBildLesen(true);
    ASSERT_TRUE(t.Erste(1, eDBLimitAll, {}));
    EXPECT_TRUE(MonitorHat(u"SELECT hrowID,")) << "the walk selects the image columns only";
    std::vector<std::string> calls;
    std::vector<Integer> nr;
    do {
        calls.push_back(t.AktCall());
        nr.push_back(Integer(t.rec.Nr));
    } while (t.Naechste(false, true));
    EXPECT_EQ(calls, SollReihenfolge(120));
    for (size_t k = 0; k < nr.size(); ++k) EXPECT_EQ((nr[k] * 37) % 120, Integer(k)) << k;

    ASSERT_TRUE(t.Erste(1, eDBLimitAll, {}));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(t.Naechste(false, true));
    EXPECT_EQ(d.Felder.getWert(String(u"Call")), u"C005");
    ASSERT_TRUE(t.Naechste(false, true));
    ASSERT_TRUE(d.Naechste(1));  // the cursor moves on; the values are still those of C006
    EXPECT_EQ(d.Felder.getWert(String(u"Call")), u"C006");
    EXPECT_EQ(d.Felder.getWert(String(u"Nr")), IntToStr(Integer(t.rec.Nr)));

    ASSERT_TRUE(t.Erste(1, eDBLimitCache, {}));
    EXPECT_EQ(d.Felder.Offene(), 4) << "a page reads whole rows, its columns open as before";
    std::vector<std::string> seiten;
    do seiten.push_back(t.AktCall());
    while (t.Naechste(false, true));
    EXPECT_EQ(seiten, SollReihenfolge(120));
    ASSERT_TRUE(t.FindByRef(12));
    EXPECT_EQ(d.Felder.getWert(String(u"Nr")), u"11");
    d.SetNurBildLesen(false);
}

// An image-only walk clears only what the image before left behind a short one: whatever the
// buffer held before (a longer image, a caller that wrote into it through getPRec or straight
// into the work buffer, a change, a walk begun anew), the bytes behind each image read zero. Its
// row count is that of its condition, counted when the walk begins.
TEST_F(SqliteRead, AnImageOnlyWalkReadsZeroBehindEveryShortImageAndCountsItsCondition) {
    TTestTabelle t(ordner);
    Fuellen(t, 8);
    TSqLiteDriver& d = t.D();
    d.FelderZuordnen = nullptr;
    // Images by Nr (row id Nr + 1): the full 200 bytes, or the first bytes of the row's own image.
    std::vector<Integer> laengen = {200, 30, 200, 200, 5, 0, 120, 1};
    for (Integer nr = 0; nr < 8; ++nr)
        if (laengen[size_t(nr)] < 200)
            ASSERT_EQ(d.DoExecuteSQL(u"UPDATE QSOTEST SET Rec=substr(Rec,1," + IntToStr(laengen[size_t(nr)]) +
                                     u") WHERE Nr=" + IntToStr(nr)),
                      1);
    d.SetSpaltenBeiBedarf(true);
    d.SetNurBildLesen(true);
    auto nr = [&] { return d.GetWorkRefNr() - 1; };
    auto pruefe = [&](const char* wann) {
        const auto* b = static_cast<const Byte*>(t.getPRec(false));
        const Integer l = laengen.at(size_t(nr()));
        Integer dahinter = 0;
        for (Integer i = l; i < d.SizeRec; ++i) dahinter += b[i] != 0;
        EXPECT_EQ(dahinter, 0) << wann << ": Nr " << nr() << ", image of " << l << " bytes";
        if (l >= 30) EXPECT_EQ(Integer(t.rec.Nr), nr()) << wann;
    };
    ASSERT_TRUE(t.Erste(2, eDBLimitAll, {}));
    EXPECT_EQ(d.RecordCount(), 8);
    EXPECT_EQ(t.RecordCount(), 8);
    Integer zeilen = 0;
    do {
        EXPECT_EQ(nr(), zeilen);
        ++zeilen;
        pruefe("walk");
    } while (t.Naechste(false, true));
    EXPECT_EQ(zeilen, 8);

    // A caller that fills the buffer it got (to write it, say) before the walk goes on.
    ASSERT_TRUE(t.Erste(2, eDBLimitAll, u"Nr >= 4"));
    EXPECT_EQ(d.RecordCount(), 4);
    EXPECT_EQ(nr(), 4);
    std::memset(t.getPRec(false), 0xAB, size_t(d.SizeRec));
    ASSERT_TRUE(t.Naechste(false, true));
    EXPECT_EQ(nr(), 5);
    pruefe("after a write through getPRec");
    // One that writes straight into the work buffer between two walks.
    std::memset(d.WorkBuffer, 0xCD, size_t(d.SizeRec));
    ASSERT_TRUE(t.Erste(2, eDBLimitAll, u"Nr >= 5"));
    EXPECT_EQ(nr(), 5);
    pruefe("a new walk");
    // The full image of a row written through the driver, and a short one after it.
    ASSERT_TRUE(t.Naechste(false, true));
    EXPECT_EQ(nr(), 6);
    t.Fuelle("C006", "20230106", 6, "a remark that fills the record");
    ASSERT_TRUE(t.ChangePrim(eDBChangeStd, 0));
    laengen[6] = 200;
    ASSERT_TRUE(t.Naechste(false, true));
    EXPECT_EQ(nr(), 7);
    pruefe("after a change");
    EXPECT_FALSE(t.Naechste(false, true));

    // A condition with quoted texts counts with its values, and a row added is counted by the
    // next walk.
    ASSERT_TRUE(t.Erste(2, eDBLimitAll, u"Call >= 'C005'"));
    EXPECT_EQ(d.RecordCount(), 3);
    d.FelderZuordnen = &TestZuordnen;
    ASSERT_TRUE(t.AddSatz("C100", "20230101", 8, eDBAddStd));
    d.FelderZuordnen = nullptr;
    laengen.push_back(200);
    ASSERT_TRUE(t.Erste(2, eDBLimitAll, u"Call >= 'C005'"));
    EXPECT_EQ(t.RecordCount(), 4);
    zeilen = 0;
    do ++zeilen;
    while (t.Naechste(false, true));
    EXPECT_EQ(zeilen, 4);
    d.SetNurBildLesen(false);
    d.SetSpaltenBeiBedarf(false);
}
