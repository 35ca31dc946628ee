#include "tables/qso/qso_finder.h"

#include "foundation/dates.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"
#include "tables/qso/qso_matcher.h"
#include "tables/qso/qso_suchen.h"
#include "test_qso_projekt.h"
#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace {

std::string u8(const String& s) { return StringToUtf8(s); }

class QsoFinderTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitDatQSO();
        InitMatchQSO();
    }
    void TearDown() override {
        DoneMatchQSO();
        DoneDatQSO();
        tmp_.Schliesse();
    }
    struct Q {
        const char16_t *call, *datum, *zeit, *dxcc, *loc, *mode;
    };
    void fuelle(TdbQSO& t) {
        const Q qsos[] = {
            {u"DL1ABC", u"24.12.2024", u"10:15", u"DL", u"JO31CD", u"CW"},
            {u"DL1ABC", u"24.12.2024", u"", u"DL", u"JO31CD", u"CW"},
            {u"F5AA", u"15.06.2023", u"14:00", u"F", u"JN18AA", u"SSB"},
            {u"G4BBB", u"01.01.2025", u"00:00", u"G", u"IO91", u"CW"},
            {u"OE3ZZ", u"02.01.2025", u"08:00", u"OE", u"JN88", u"CW"},
        };
        for (const Q& q : qsos) {
            t.Clear();
            t.LbSet(2, q.call);
            t.LbSet(1, q.datum);
            if (*q.zeit) t.LbSet(28, q.zeit);
            t.LbSet(3, q.dxcc);
            t.LbSet(6, q.loc);
            t.LbSet(16, q.mode);
            t.LbSet(18, u"14.025");
            ASSERT_TRUE(t.Add(eDBChangeStd, false)) << u8(q.call);
            nummern_.push_back(t.getAutore());
        }
    }
    String call(TdbQSO& t) { return Strings().trim(t.LbGet(2)); }

    TTabellenOrdner tmp_{"kvfind"};
    std::filesystem::path& dir_ = tmp_.dir;
    String& ordner = tmp_.ordner;
    TTestProjekt projekt;
    std::vector<Integer> nummern_;
};

TEST_F(QsoFinderTest, FindeCallDatumUTCReadsBothDateFormsAndTimelessQSOs) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    fuelle(t);
    ASSERT_TRUE(FindeCallDatumUTC(t, u"DL1ABC", u"24.12.2024", u"10:15"));
    EXPECT_EQ(t.getAutore(), nummern_[0]);
    ASSERT_TRUE(FindeCallDatumUTC(t, u"DL1ABC", u"2024-12-24", u"10:15:30"));
    EXPECT_EQ(t.getAutore(), nummern_[0]);
    // 00:00 also finds the QSO of that date stored without a time ...
    ASSERT_TRUE(FindeCallDatumUTC(t, u"DL1ABC", u"24.12.2024", u"00:00"));
    EXPECT_EQ(t.getAutore(), nummern_[1]);
    // ... but never another QSO of that day.
    EXPECT_FALSE(FindeCallDatumUTC(t, u"F5AA", u"15.06.2023", u"00:00"));
    ASSERT_TRUE(FindeCallDatumUTC(t, u"G4BBB", u"01.01.2025", u"00:00"));
    EXPECT_EQ(t.getAutore(), nummern_[3]);
    EXPECT_FALSE(FindeCallDatumUTC(t, u"DL1ABC", u"24.12.2024", u"10:16"));
    EXPECT_FALSE(FindeCallDatumUTC(t, u"DL1ABC", u"kein Datum", u"10:15"));
    // From day and time numbers.
    const Integer d = Dates().DateStringToDate(u"15.06.2023", u"dd.mm.yyyy");
    ASSERT_TRUE(FindeCallDatumUTC(t, u"F5AA", d, Dates().TimeStringToTime(u"14:00", u"hh:mm")));
    EXPECT_EQ(call(t), u"F5AA");
    // Call and date, call, date and time through key 5.
    ASSERT_TRUE(SearchCallDatum(t, u"F5AA", u"15.06.2023", eDBLimit1, eDBSearchCheckedGleich));
    EXPECT_EQ(call(t), u"F5AA");
    EXPECT_FALSE(SearchCallDatum(t, u"F5AA", u"16.06.2023", eDBLimit1, eDBSearchCheckedGleich));
    ASSERT_TRUE(SearchCallDatumUTC(t, u"F5AA", d, Dates().TimeStringToTime(u"13:00", u"hh:mm"), eDBLimit1, eDBSearchAlle));
    EXPECT_EQ(call(t), u"F5AA");
    EXPECT_FALSE(SearchCallDatumUTC(t, u"F5AA", d, Dates().TimeStringToTime(u"14:01", u"hh:mm"), eDBLimit1, eDBSearchAlle));
}

TEST_F(QsoFinderTest, DatesNumbersAndKeys) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    fuelle(t);
    const Integer d1 = Dates().DateStringToDate(u"25.12.2024", u"dd.mm.yyyy");
    const Integer d2 = Dates().DateStringToDate(u"01.01.2025", u"dd.mm.yyyy");
    // Without an upper bound the first QSO from the date on; with one, none after it.
    ASSERT_TRUE(SearchDatum(t, d1, 0, eDBLimit1, eDBSearchAlle));
    EXPECT_EQ(call(t), u"G4BBB");
    ASSERT_TRUE(SearchDatum(t, d2 + 1, 0, eDBLimit1, eDBSearchAlle));
    EXPECT_EQ(call(t), u"OE3ZZ");
    EXPECT_FALSE(SearchDatum(t, d2 + 1, d2, eDBLimit1, eDBSearchAlle));
    ASSERT_TRUE(SearchDatum(t, d2 + 1, d2 + 1, eDBLimit1, eDBSearchAlle));
    ASSERT_TRUE(SearchDatum(t, d1, d2, eDBLimitAll, eDBSearchAlle));
    EXPECT_EQ(call(t), u"G4BBB");
    EXPECT_FALSE(t.Naechste(true, true));

    ASSERT_TRUE(FindeNr(t, nummern_[2]));
    EXPECT_EQ(call(t), u"F5AA");
    EXPECT_FALSE(FindeNr(t, nummern_.back() + 10));
    ASSERT_TRUE(SearchAbNr(t, nummern_[3], eDBLimit1));
    EXPECT_EQ(t.getAutore(), nummern_[3]);
    EXPECT_FALSE(SearchAbNr(t, nummern_.back() + 1, eDBLimit1));

    ASSERT_TRUE(SearchCall_(t, u"F5AA", eDBLimit1, eDBSearchCheckedGleich, u""));
    EXPECT_EQ(call(t), u"F5AA");
    EXPECT_FALSE(SearchCall_(t, u"F5A", eDBLimit1, eDBSearchCheckedGleich, u""));
    ASSERT_TRUE(SearchCall2(t, u"F5", eDBLimit1, eDBSearchAlle, u""));
    EXPECT_EQ(call(t), u"F5AA");
    ASSERT_TRUE(SearchDXCC(t, u"OE", eDBLimit1, eDBSearchCheckedGleich, u""));
    EXPECT_EQ(call(t), u"OE3ZZ");
    // The big square of a full locator finds the other QSOs of that square.
    ASSERT_TRUE(SearchMLoc(t, u"JN88XX", eDBLimit1, eDBSearchAlle, u""));
    EXPECT_EQ(Strings().trim(t.LbGet(6)), u"JN88");
    EXPECT_FALSE(SearchLoc(t, u"JO31CE", eDBLimit1, eDBSearchCheckedGleich, u""));
    ASSERT_TRUE(SearchLoc(t, u"JO31CD", eDBLimit1, eDBSearchCheckedGleich, u""));
    EXPECT_EQ(call(t), u"DL1ABC");
}

TEST_F(QsoFinderTest, KindsWithoutTheKeysAnswerFalse) {
    TTestProjekt alt(5, u"KORVANE");
    TdbQSO t(&alt, eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(t.GetTyp(), eQSOLA2000);
    EXPECT_FALSE(FindeNr(t, 1));
    EXPECT_FALSE(FindeCallDatumUTC(t, u"DL1ABC", u"24.12.2024", u"10:15"));
    EXPECT_FALSE(SearchCallDatumUTCminuteModeBand_alt(t, u"DL1ABC", u"24.12.2024", u"10:15", u"CW", u"", eDBLimit1));
}

// The QSL-via table is found by its own key: the call as written, the day number and the time
// to the second, from numbers or from texts.
TEST_F(QsoFinderTest, QslViaTableByCallDateAndTime) {
    TdbQSO via(&projekt, eQSOQSLviaKv2, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(via.istOffen());
    const Integer tag = Dates().DMYtoDate(1, 2, 2021);
    const struct {
        const char* call;
        Integer zeit;
        const char* manager;
    } eintraege[] = {{"DL1ABC/P", 3600, "DL9XYZ"}, {"DL1ABC/P", 3660, "DJ2AB"}, {"F5AA", 3600, "F6ZZ"}};
    for (const auto& e : eintraege) {
        TQSLvia r;
        r.qvCall = AnsiString(e.call);
        r.qvDatum = tag;
        r.qvZeit = e.zeit;
        r.qvQSL_via = AnsiString(e.manager);
        via.setRec(r);
        ASSERT_TRUE(via.Add(eDBChangeFast, false)) << e.call;
    }
    const struct {
        const char16_t* call;
        Integer datum, zeit;
        const char* manager;  // nullptr: not found
    } faelle[] = {{u"DL1ABC/P", tag, 3600, "DL9XYZ"}, {u"DL1ABC/P", tag, 3660, "DJ2AB"}, {u"F5AA", tag, 3600, "F6ZZ"},
                  {u"DL1ABC/P", tag, 3601, nullptr},  {u"DL1ABC", tag, 3600, nullptr},    {u"F5AA", tag + 1, 3600, nullptr}};
    for (const auto& f : faelle) {
        const bool gefunden = FindeCallDatumUTC(via, f.call, f.datum, f.zeit);
        EXPECT_EQ(gefunden, f.manager != nullptr) << u8(f.call) << " " << f.zeit;
        if (gefunden && f.manager) {
            EXPECT_EQ(std::string(via.getRecQSLviaKv2().qvQSL_via.view()), f.manager);
        }
    }
    ASSERT_TRUE(FindeCallDatumUTC(via, u"F5AA", u"2021-02-01", u"01:00"));
    EXPECT_EQ(std::string(via.getRecQSLviaKv2().qvQSL_via.view()), "F6ZZ");
    ASSERT_TRUE(FindeCallDatumUTC(via, u"DL1ABC/P", u"01.02.2021", u"01:01:00"));
    EXPECT_EQ(std::string(via.getRecQSLviaKv2().qvQSL_via.view()), "DJ2AB");
    EXPECT_FALSE(FindeCallDatumUTC(via, u"F5AA", u"kein Datum", u"01:00"));
}

// The duplicate test on the indexed-file driver: same call, date, minute, mode and band.
TEST_F(QsoFinderTest, DuplicateTestOnIndexedFiles) {
    TdbQSO t(&projekt, eLbLog, eDBFlushJa, eTreiberIsam);
    ASSERT_TRUE(t.istOffen());
    fuelle(t);
    ASSERT_TRUE(FindeNr(t, nummern_[2]));
    EXPECT_EQ(call(t), u"F5AA");
    const String band = Strings().trim(t.LbGet(17));
    struct C {
        const char16_t *call, *datum, *utc, *mode;
        bool gefunden;
    };
    const C faelle[] = {
        {u"DL1ABC", u"24.12.2024", u"10:15", u"cw", true},
        {u"DL1ABC", u"2024-12-24", u"10:15:40", u"CW", true},
        {u"DL1ABC", u"24.12.2024", u"10:15", u"SSB", false},
        {u"DL1ABC", u"24.12.2024", u"10:16", u"CW", false},
        {u"DL1ABC", u"25.12.2024", u"10:15", u"CW", false},
        {u"F5AA", u"15.06.2023", u"14:00", u"SSB", true},
        {u"F5AA", u"15.06.2023", u"14:00", u"", false},  // an empty mode matches only an empty mode
    };
    for (const C& c : faelle)
        EXPECT_EQ(SearchCallDatumUTCminuteModeBand(t, c.call, c.datum, c.utc, c.mode, band, eDBLimitAll, 5), c.gefunden)
            << u8(c.call) << " " << u8(c.datum) << " " << u8(c.utc) << " " << u8(c.mode) << " " << u8(band);
    if (!band.empty()) {
        EXPECT_FALSE(SearchCallDatumUTCminuteModeBand(t, u"F5AA", u"15.06.2023", u"14:00", u"SSB", u"", eDBLimitAll, 5));
    }
}

}  // namespace

namespace {
// A search from a call on in call order with a date condition: the first QSO of that date from
// that call on, in the order of call, date, time and entry, without the call's case mattering; the
// plan reads that order from the call index and sorts nothing itself.
TEST_F(QsoFinderTest, TheCallSearchWithADateConditionKeepsItsAnswerAndReadsTheCallIndexInOrder) {
    TdbQSO t(&projekt, eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(t.istOffen());
    fuelle(t);
    const Q mehr[] = {{u"OE3ZZ", u"02.01.2025", u"07:30", u"OE", u"JN88", u"SSB"},
                      {u"DL2XYZ", u"25.12.2024", u"12:00", u"DL", u"JO40", u"CW"}};
    for (const Q& q : mehr) {
        t.Clear();
        t.LbSet(2, q.call);
        t.LbSet(1, q.datum);
        t.LbSet(28, q.zeit);
        t.LbSet(16, q.mode);
        ASSERT_TRUE(t.Add(eDBChangeStd, false));
        nummern_.push_back(t.getAutore());
    }
    std::vector<String> sql;
    const auto alt = StorageHooks().SQLMonitor;
    StorageHooks().SQLMonitor = [&](const String& s, int, bool) { sql.push_back(s); };
    auto suche = [&](const String& call, const String& ymd) {
        return t.Search_(eKCall, call, eDBLimit1, eDBSearchGleich, u"QSO_DATE='" + ymd + u"'");
    };
    // The case of the call does not matter; of the two QSOs that day, the one without a time comes first.
    ASSERT_TRUE(suche(u"dl1abc", u"20241224"));
    EXPECT_EQ(t.getAutore(), nummern_[1]);
    // Several QSOs of one call on one day: by time, not by entry; the next one follows.
    ASSERT_TRUE(suche(u"OE3ZZ", u"20250102"));
    EXPECT_EQ(t.getAutore(), nummern_[5]);
    ASSERT_TRUE(t.Naechste(true, true));
    EXPECT_EQ(t.getAutore(), nummern_[4]);
    // A date the call lacks: the next call that has a QSO on it, past the call's other days.
    ASSERT_TRUE(suche(u"DL1ABC", u"20241225"));
    EXPECT_EQ(call(t), u"DL2XYZ");
    EXPECT_FALSE(suche(u"DL1ABC", u"19990101"));
    EXPECT_FALSE(suche(u"G4BBB", u"20241224"));
    StorageHooks().SQLMonitor = alt;

    // The plan of the search as the driver sent it (the call parameter left unbound).
    const auto such = std::find_if(sql.begin(), sql.end(), [](const String& s) { return s.find(u"findesearch") != String::npos; });
    ASSERT_NE(such, sql.end());
    const String& zeile = *such;
    const auto von = zeile.find(u"SELECT "), bis = zeile.rfind(u" - ");
    ASSERT_TRUE(von != String::npos && bis != String::npos && bis > von) << u8(zeile);
    TSqLiteDriver* d = t.getDB()->SqLiteTreiber;
    ASSERT_NE(d, nullptr);
    TStringList plan;
    ASSERT_TRUE(d->DoSQLAlsTabelle(u"EXPLAIN QUERY PLAN " + zeile.substr(von, bis - von), plan));
    String details;
    for (Integer i = 0; i < plan.Count(); ++i) details += plan[i] + u" | ";
    EXPECT_NE(details.find(u"USING INDEX " + t.getDB()->SqLiteTreiber->TabelleName + u"_index4 (CALL>?)"), String::npos)
        << u8(details);
    EXPECT_EQ(details.find(u"TEMP B-TREE"), String::npos) << u8(details);
}
}  // namespace
