// The data list's query over a logbook's QSO table: the statement from key range, filter, limit,
// grouping and order; the count; rebuilding only on change; positioning; refreshes that keep the
// row or lose it; a faulty condition; and the calculated fields and field values.
#include "test_dbliste_fixture.h"

#include "platform/db/data_source.h"

using namespace dblistetest;

namespace {

// Checks which statement, rows, counts and cursor position the list yields as key range, filter,
// limit, grouping and order change. Each test fills the table, opens the list under one sort key,
// changes settings on the list and applies them, either through Neu, which shows the list anew, or
// through a direct SetDataQuery call. The results are then read from the open data set, the last
// statement and the list's own count, so expectations belong after the applying call.
class DBListeAbfrageTest : public DBListeTest {
protected:
    // Shows the list anew with the list's current settings.
    void Neu(enumBrowRefMode m = eBrowRefErste) { liste->SetAndUpdateBrowser(0, m, true, u""); }
    // Reads from the row the cursor stands on, so it also tells where the list is positioned.
    String Call() { return D().GetFeldWert(u"CALL"); }
    void Loesche(Integer ref) {
        // A query of its own on the same connection removes the record, so the list's data set is
        // not told and still holds the row until it reads again. The table name is joined into the
        // text because SQL takes parameters for values only.
        TFDQuery q(Treiber().FDConnection);
        q.SQL().SetText(u"DELETE FROM " + Treiber().TabelleName + u" WHERE hrowID = :id");
        q.ParamByName(u"id").SetAsInteger(ref);
        q.ExecSQL();
    }
};

TEST_F(DBListeAbfrageTest, TheStatementFollowsRangeFilterLimitAndOrder) {
    Fuelle(30);
    Liste(5);  // the call-sign key
    const String t = Treiber().TabelleName;
    const String bereich = u"((CALL >= :CALL_von)) AND ((CALL <= :CALL_bis))";
    // The second column is compared with the same two parameters as the first, so one pair of
    // bound values serves both halves of the OR.
    const String wkd = u"((WKD >= :CALL_von)) AND ((WKD <= :CALL_bis))";
    const String ordnung = u" ORDER BY CALL,QSO_DATE,TIME_ON";
    // Calls sort as text, so DL10A comes before DL1A and DL9A is last. The range DL1 to DL2 holds
    // DL1A and DL10A to DL19A, which makes 11 rows; DL2A is already above DL2. Six of these have
    // an odd number and thus the mode CW.
    struct Fall {
        const char16_t *von, *bis, *filter;
        Integer limit;
        String sql;
        Integer zeilen, anzahl;
        const char16_t* erste;
    } faelle[] = {
        {u"", u"", u"", 0, u"select * from " + t + ordnung, 30, 30, u"DL10A"},
        {u"", u"", u"MODE = 'CW'", 0, u"select * from " + t + u" WHERE MODE = 'CW'" + ordnung, 15, 15, u"DL11A"},
        {u"DL1", u"DL2", u"", 0, u"select * from " + t + u" WHERE (" + bereich + u") OR (" + wkd + u")" + ordnung, 11, 11, u"DL10A"},
        {u"DL1", u"DL2", u"MODE = 'CW'", 0,
         u"select * from " + t + u" WHERE ((" + bereich + u") OR (" + wkd + u")) and (MODE = 'CW')" + ordnung, 6, 6, u"DL11A"},
        // The last ten rows, newest first; the count still reports every matching row.
        {u"", u"", u"", -10, u"select * from " + t + u" ORDER BY CALL DESC,QSO_DATE DESC,TIME_ON DESC Limit 10", 10, 30, u"DL9A"},
        {u"", u"", u"", 10, u"select * from " + t + ordnung + u" Limit 10", 10, 30, u"DL10A"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(StringToUtf8(f.sql));
        // One list serves all cases, so each case sets range, filter and limit even when empty;
        // otherwise the previous case's settings would carry over.
        liste->SetLowHighKey(oStrings->Str2KeyStr(f.von), oStrings->Str2KeyStr(f.bis));
        liste->SetFDFilter(f.filter, false);
        liste->SetFDLimit(f.limit);
        Neu();
        EXPECT_EQ(D().LetzteAbfrage, f.sql);
        // Stops here if the statement failed to open, as the row checks below need an open data
        // set.
        ASSERT_TRUE(D().GetDataSet()->Active());
        EXPECT_EQ(D().GetDataSet()->RecordCount(), f.zeilen);
        EXPECT_EQ(liste->FilterCount(), f.anzahl);
        EXPECT_EQ(Call(), f.erste);
    }
    // The range values are bound, never in the text.
    EXPECT_EQ(D().LetzteAbfrage.find(u"DL1"), String::npos);
}

// A filter's values are bound parameters: the same condition with other values reads the list
// again, and a value that looks like SQL matches nothing.
TEST_F(DBListeAbfrageTest, AFiltersBoundValuesChangeTheRowsNotTheStatement) {
    Fuelle(30);
    Liste(5);
    struct Fall {
        const char16_t* wert;
        Integer anzahl;
        // Null where no row is expected, which skips the check of the first call. CW comes again
        // at the end to show that the list recovers from an empty result.
        const char16_t* erste;
    } const faelle[] = {{u"CW", 15, u"DL11A"}, {u"SSB", 15, u"DL10A"}, {u"CW' OR '1'='1", 0, nullptr}, {u"CW", 15, u"DL11A"}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(StringToUtf8(f.wert));
        liste->SetFDFilter(u"MODE = :mode", false, {{u"mode", f.wert}});
        // The condition's text is the same in each pass and the call is not forced, so only the
        // changed bound value can make the list read again.
        D().SetDataQuery(false, TKeyStr{}, 0, eBrowRefErste);
        EXPECT_EQ(D().LetzteAbfrage.find(f.wert), String::npos);
        EXPECT_EQ(liste->FilterCount(), f.anzahl);
        if (f.erste) EXPECT_EQ(Call(), f.erste);
    }
}

// A row limit on the date order, which carries the later-stored-first tie-break and the
// downward variant: the limit takes the newest or oldest rows whichever way the order runs.
TEST_F(DBListeAbfrageTest, LimitsOnTheDateOrderTakeTheNewestOrTheOldest) {
    Fuelle(30);
    Liste(6);
    const String von = u"select * from " + Treiber().TabelleName + u" ORDER BY ";
    // The sign of the limit picks the direction: -5 runs downward and 5 upward whatever the flag
    // says, while the flag decides whether hrowID takes part. DL1A and DL9A share the earliest
    // date and time, so the tie-break puts the later stored DL9A first, and without it DL1A leads.
    struct Fall {
        bool desc;
        Integer limit;
        const char16_t* order;
        const char16_t* erste;
    } faelle[] = {
        {false, 0, u"QSO_DATE,TIME_ON,hrowID DESC", u"DL9A"},
        {false, -5, u"QSO_DATE DESC,TIME_ON DESC,hrowID", u"DL30A"},
        {false, 5, u"QSO_DATE,TIME_ON,hrowID DESC", u"DL9A"},
        {true, -5, u"QSO_DATE DESC,TIME_ON DESC", u"DL30A"},
        {true, 5, u"QSO_DATE,TIME_ON", u"DL1A"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(StringToUtf8(f.order));
        liste->SearchDESC = f.desc;
        liste->SetFDLimit(f.limit);
        Neu();
        // Both -5 and 5 end in the same Limit 5, since the sign has already gone into the order.
        EXPECT_EQ(D().LetzteAbfrage, von + f.order + (f.limit ? u" Limit 5" : u""));
        EXPECT_EQ(Call(), f.erste);
    }
}

TEST_F(DBListeAbfrageTest, AGroupedListCountsItsGroups) {
    Fuelle(30);
    Liste(1);
    // The 30 rows hold two modes, so the count must be 2 and not 30; the CW filter below leaves
    // one group.
    liste->SetFDGroupBy(u"MODE");
    Neu();
    EXPECT_EQ(D().GetDataSet()->RecordCount(), 2);
    EXPECT_EQ(liste->FilterCount(), 2);
    liste->SetFDFilter(u"MODE = 'CW'", false);
    Neu();
    EXPECT_EQ(liste->FilterCount(), 1);
}

TEST_F(DBListeAbfrageTest, UnchangedSettingsKeepTheOpenQueryAndAForcedCallRereadsIt) {
    Fuelle(30);
    Liste(1);
    TDataSet* ds = D().GetDataSet();
    int oeffnungen = 0;
    // The handler already in place is kept and called from the new one, so counting the openings
    // does not cut off the list's own work.
    auto alt = ds->BeforeOpen;
    ds->BeforeOpen = [&](TDataSet* q) {
        ++oeffnungen;
        alt(q);
    };
    // Standing on the fifth row makes an unwanted jump back to the first row visible.
    ds->MoveBy(4);
    const Integer ref = D().GetCurrentDatRef();
    D().SetDataQuery(false, TKeyStr{}, 0, eBrowRefNone);
    EXPECT_EQ(oeffnungen, 0);
    EXPECT_EQ(D().GetCurrentDatRef(), ref);
    // Even the forced call must not open the query a second time, and the cursor stays on its
    // record.
    D().SetDataQuery(true, TKeyStr{}, 0, eBrowRefNone);
    EXPECT_EQ(oeffnungen, 0);
    EXPECT_EQ(D().GetCurrentDatRef(), ref);
    liste->SetFDLimit(20);
    D().SetDataQuery(false, TKeyStr{}, 0, eBrowRefNone);
    EXPECT_EQ(oeffnungen, 1);
    // While data access is locked nothing changes.
    liste->Datenzugriff_gesperrt = true;
    liste->SetFDLimit(0);
    // Limit and mode both ask for a change here, yet the count of openings stays 1 and the 20 rows
    // of the earlier limit remain.
    D().SetDataQuery(true, TKeyStr{}, 0, eBrowRefErste);
    EXPECT_EQ(oeffnungen, 1);
    EXPECT_EQ(D().GetDataSet()->RecordCount(), 20);
}

TEST_F(DBListeAbfrageTest, PositioningByRowIdKeyOrModeAlone) {
    Fuelle(30);
    Liste(5);
    TDataSet* ds = D().GetDataSet();
    ds->MoveBy(7);
    const Integer mitte = D().GetCurrentDatRef();
    const String mitteCall = Call();
    // With neither row id nor key the mode alone decides: exact falls back to the first row, next
    // goes to the last, and none leaves the cursor on the eighth row.
    struct Fall {
        enumBrowRefMode m;
        const char16_t* call;  // nullptr: stays
    } faelle[] = {{eBrowRefExakt, u"DL10A"}, {eBrowRefErste, u"DL10A"}, {eBrowRefLetzte, u"DL9A"},
                  {eBrowRefNaechste, u"DL9A"}, {eBrowRefNone, nullptr}};
    for (const Fall& f : faelle) {
        ds->First();
        ds->MoveBy(7);
        D().SetDataQuery(false, TKeyStr{}, 0, f.m);
        EXPECT_EQ(Call(), f.call ? String(f.call) : mitteCall) << int(f.m);
    }
    // Moves away from the wanted row, so that finding it again proves a real search.
    ds->First();
    D().SetDataQuery(false, TKeyStr{}, mitte, eBrowRefExakt);
    EXPECT_TRUE(D().LastResultLocate());
    EXPECT_EQ(D().GetCurrentDatRef(), mitte);
    // By key: the first row whose key is not below it.
    D().SetDataQuery(false, oStrings->Str2KeyStr(u"DL25"), 0, eBrowRefNaechste);
    // DL24A is below DL25 and DL25A is above it, so DL25A is the first match.
    EXPECT_EQ(Call(), u"DL25A");
}

TEST_F(DBListeAbfrageTest, ALostRowLeavesTheFirstRowAndTheRefreshSaysSo) {
    Fuelle(30);
    Liste(1);
    TDataSet* ds = D().GetDataSet();
    ds->MoveBy(5);
    const Integer weg = D().GetCurrentDatRef();
    Loesche(weg);
    EXPECT_FALSE(D().refresh_Position(true));
    EXPECT_NE(D().GetCurrentDatRef(), weg);
    // The condition holds for every row; it only changes the statement, so that the query is built
    // again and looks for the deleted record.
    liste->SetFDFilter(u"MODE <> 'X'", false);
    D().SetDataQuery(false, TKeyStr{}, weg, eBrowRefExakt);
    EXPECT_FALSE(D().LastResultLocate());
    EXPECT_EQ(ds->RecNo(), 1);
    // A list of one row only reads it again.
    liste->SetFDFilter(u"CALL = 'DL3A'", false);
    Neu();
    EXPECT_TRUE(D().refresh_Position(true));
    EXPECT_EQ(Call(), u"DL3A");
}

TEST_F(DBListeAbfrageTest, AFaultyConditionShowsNothingAndTheNextCallTriesAgain) {
    Fuelle(10);
    Liste(1);
    // The doubled equals sign is a syntax error, so the statement fails when it is opened.
    liste->SetFDFilter(u"MODE = = 'CW'", false);
    Neu();
    EXPECT_FALSE(D().GetDataSet()->Active());
    EXPECT_EQ(liste->FilterCount(), 0);
    EXPECT_EQ(liste->GetCurrentDatRef(), 0);
    // Both locks must be released after a failed opening too, or they would still hold for the
    // next query.
    EXPECT_FALSE(liste->sperreafterscroll);
    EXPECT_FALSE(liste->sperrecalcfields);
    ASSERT_EQ(meldungen.size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this checks that the
    // message begins with the table name.
    EXPECT_EQ(meldungen[0].rfind(Treiber().TabelleName + u" ", 0), 0u);
    // The condition is unchanged, yet a second message must come: a failed statement does not
    // count as the current one.
    Neu();
    EXPECT_EQ(meldungen.size(), 2u);
    liste->SetFDFilter(u"MODE = 'CW'", false);
    Neu();
    EXPECT_EQ(liste->FilterCount(), 5);
}

TEST_F(DBListeAbfrageTest, CalculatedFieldsForHeadingsThatAreNoColumns) {
    Fuelle(5);
    TqkBrow* b = Liste(1);
    std::vector<String> berechnet;
    b->OnCalcFields = [&](TDataSet* ds) {
        // The field is looked up first because the handler must also cope with a data set that has
        // no such field.
        if (TField* f = ds->FindField(u"Land")) f->SetAsString(u"L" + ds->FieldByName(u"CALL").AsString());
    };
    b->OnSetHeaderFooter = [b] {
        b->SetHeaderFooter(u"CALL;NAME;Land;Land;Info", u"", TCol2key{}, TbrFormat{}, u"Info : MODE; Land:Land");
    };
    b->Wechsle_Sortierung(true);
    EXPECT_EQ(b->FDFelder, u"Info:MODE;Land:Land");
    // Land stands twice in the header but gets one field, and Info gets none because it is mapped
    // to the column MODE. The hidden field makes the second.
    EXPECT_EQ(D().FDAnzCalcFields, 2);
    EXPECT_EQ(D().FDCalcFields, u";Land;calcfieldunsichtbar");
    EXPECT_EQ(D().GetFeldWert(u"Land"), u"LDL1A");
    // Field names are matched by case here, so the lower-case spelling yields an empty text.
    EXPECT_EQ(D().GetFeldWert(u"land"), u"");
    EXPECT_EQ(D().GetFeldWert(u"CALL"), u"DL1A");
    // Opening again with the same header builds nothing.
    TField* land = D().GetDataSet()->FindField(u"Land");
    // The new limit makes the list open its query again; the same field pointer afterwards shows
    // that the calculated fields were kept.
    liste->SetFDLimit(3);
    b->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    EXPECT_EQ(D().GetDataSet()->FindField(u"Land"), land);
    // This position counts from 0, unlike RecNo, which is 1 on the first row.
    EXPECT_EQ(D().GetCurrentRec(), 0);
}

}  // namespace
