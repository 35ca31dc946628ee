// The free search over the real logbook: the condition text of the 14 rows, the frequency column
// put right before every search, the first QSO per call, one QSO per base call, the extra result
// value, the abort and the count kept in the logbook record.
#include "test_log_check_fixture.h"

#include <filesystem>
#include <fstream>

using namespace lctest;

namespace {

class FreieSucheTest : public LogCheckTest {};

TEST_F(FreieSucheTest, ConditionTextOfTheRows) {
    const std::string datei = (std::filesystem::temp_directory_path() / "kv_lc_werte_zwei.txt").string();
    {
        std::ofstream f(datei);
        f << "dl1aa\n  F5XY  \n\n";
    }
    struct Fall {
        const char* name;
        std::vector<TRecLogCheckValueErweitert> zeilen;
        bool schnell;
        bool vollstaendig;
        std::vector<std::string> enthaelt;  // empty list: no text at all
    } faelle[] = {
        {"no row", {}, false, true, {}},
        {"DIG number is no column", {Zeile(24, 6, "")}, false, false, {}},
        {"band name with = becomes the band code", {Zeile(17, 1, "20m")}, false, true, {"BC"}},
        {"frequency in quick search", {Zeile(18, 3, "14.1")}, true, false, {}},
        {"frequency in a full run", {Zeile(18, 3, "14.1")}, false, true, {"FREQ"}},
        {"distance", {Zeile(68, 4, "1000")}, false, false, {}},
        {"quotes doubled", {Zeile(19, 1, "O'Neil")}, false, true, {"'O''NEIL'"}},
        {"operator 0", {{Pos(19), 0, u"Hans"}}, false, true, {}},
        {"operator 16", {{Pos(19), 16, u"Hans"}}, false, true, {}},
        {"empty needs no value", {Zeile(19, 5, "")}, false, true, {"NAME"}},
        {"value file", {Zeile(2, 12, datei)}, false, true, {"'DL1AA'", "'F5XY'"}},
        {"two rows joined", {Zeile(19, 9, "Ha"), Zeile(16, 1, "CW")}, false, true, {" AND ", "'CW'", "'HA%'"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        TRecLogCheckValuesErweitert14 w{};
        for (std::size_t i = 0; i < f.zeilen.size(); ++i) w[i] = f.zeilen[i];
        bool vollst = !f.vollstaendig;
        const std::string t = U8(LogCheckFkt().GetSQLZusatzFrei(logbuch, nullptr, &w, vollst, f.schnell, false));
        EXPECT_EQ(vollst, f.vollstaendig) << t;
        if (f.enthaelt.empty()) {
            EXPECT_EQ(t, "");
            continue;
        }
        EXPECT_EQ(t.front(), '(');
        EXPECT_EQ(t.back(), ')');
        for (const std::string& e : f.enthaelt) EXPECT_NE(t.find(e), std::string::npos) << e << " in " << t;
    }
    // The stored form gives the same text as the working form.
    TRecLogCheckValuesErweitert14 w = Bedingungen({Zeile(19, 1, "O'Neil")});
    TRecLogCheckValues14 gespeichert{};
    LCWerteSpeicherform(w, gespeichert);
    bool v1 = false, v2 = false;
    EXPECT_EQ(LogCheckFkt().GetSQLZusatzFrei(logbuch, &gespeichert, nullptr, v1, false, false),
              LogCheckFkt().GetSQLZusatzFrei(logbuch, nullptr, &w, v2, false, false));
    EXPECT_EQ(U8(TLogCheckFkt::WerteAusDatei(S16(datei))), "dl1aa,F5XY");
    EXPECT_EQ(U8(TLogCheckFkt::WerteAusDatei(u"/nicht/da.txt")), "");
    std::filesystem::remove(datei);
}

TEST_F(FreieSucheTest, ValueFilesJoinTheirLinesWithOneComma) {
    const std::string datei = (std::filesystem::temp_directory_path() / "kv_lc_werte.txt").string();
    struct Fall {
        const char* inhalt;
        const char* liste;
    } faelle[] = {
        {"DL1AA\nF5XY\n", "DL1AA,F5XY"},
        {"DL1AA,OE1X,\nF5XY\r\n", "DL1AA,OE1X,F5XY"},  // a line with commas is taken as it stands
        {"DL1AA,OE1X\nF5XY", "DL1AA,OE1XF5XY"},
        {"", ""},
    };
    for (const Fall& f : faelle) {
        std::ofstream(datei, std::ios::binary) << f.inhalt;
        EXPECT_EQ(U8(TLogCheckFkt::WerteAusDatei(S16(datei))), f.liste) << f.inhalt;
    }
    std::filesystem::remove(datei);
}

TEST_F(FreieSucheTest, RowsThatSQLCannotExpressStillFilterEachQSO) {
    Schreibe({{{2, "DL1AA"}}, {{2, "DL2BB"}}, {{2, "OE1X"}}});
    Call(u"DL1AA", u"1234");
    Call(u"OE1X", u"");
    EXPECT_EQ(U8(Frei(Bedingungen({Zeile(24, 6, "")}), true, u"DIG")), "1");
    EXPECT_EQ(Treffer(true), (std::vector<std::string>{"DL1AA=1234"}));
    // No row at all: every QSO is a hit.
    EXPECT_EQ(U8(Frei({})), "3");
}

TEST_F(FreieSucheTest, EverySearchPutsDecimalCommasOfTheFrequencyColumnRight) {
    Schreibe({{{2, "DL1AA"}, {18, "14.074"}}, {{2, "DL2BB"}, {18, "14,074"}}, {{2, "OE1X"}, {18, "7,0105"}}});
    // The record and the column keep the frequency with the decimal comma the record writes; rows
    // written otherwise keep their point.
    EXPECT_EQ(SQL(u"UPDATE " + Tabelle() + u" SET FREQ = REPLACE(FREQ, ',', '.') WHERE CALL = 'DL1AA'"), 1);
    EXPECT_EQ(Spalte(u"FREQ"), (std::vector<std::string>{"14.074", "14,074", "7,0105"}));
    Frei(Bedingungen({Zeile(18, 1, "14.074")}));
    EXPECT_EQ(Spalte(u"FREQ"), (std::vector<std::string>{"14.074", "14.074", "7.0105"}));
    EXPECT_EQ(Sortiert(Treffer()), (std::vector<std::string>{"DL1AA", "DL2BB"}));
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(LogCheckFkt().NormalisiereFreq(q), 0);  // nothing left to change
}

TEST_F(FreieSucheTest, FirstQSOPerCallAndOneQSOPerBaseCall) {
    Schreibe({{{2, "DL1AA"}, {1, "2024-05-03"}},
              {{2, "DL1AA"}, {1, "2023-01-02"}},
              {{2, "DL1AA/P"}, {1, "2024-06-01"}},
              {{2, "F/DL1AA"}, {1, "2022-01-01"}},
              {{2, "OE1X"}, {1, "2024-02-02"}},
              {{2, "OE1X"}, {1, "2021-12-24"}}});
    auto mitDatum = [&] {
        std::vector<std::string> r;
        TdbQSO s(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        for (bool ok = s.Erste(eKAll, eDBLimitAll, String()); ok; ok = s.Naechste(false, true))
            r.push_back(U8(Trim(s.LbGet(2))) + " " + U8(s.LbGet(1)));
        return Sortiert(r);
    };
    Frei({}, true, String(), true);
    EXPECT_EQ(mitDatum(), (std::vector<std::string>{"DL1AA 02.01.2023", "DL1AA/P 01.06.2024", "F/DL1AA 01.01.2022",
                                                  "OE1X 24.12.2021"}));
    // One QSO per base call: the first of DL1AA, DL1AA/P and F/DL1AA in natural order stays.
    EXPECT_EQ(U8(Frei({}, false)), "2");
    EXPECT_EQ(Treffer(), (std::vector<std::string>{"DL1AA", "OE1X"}));
}

TEST_F(FreieSucheTest, ExtraResultValueAbortAndTheCountInTheLogbookRecord) {
    Schreibe({{{2, "DL1AA"}, {10, "EU-005"}}, {{2, "OE1X"}, {10, "EU-001"}}, {{2, "F5XY"}}, {{2, "JA1ZZ"}, {10, "AS-007"}}});
    Frei({}, true, u"IOTA");
    EXPECT_EQ(Treffer(true), (std::vector<std::string>{"DL1AA=EU-005", "OE1X=EU-001", "F5XY=", "JA1ZZ=AS-007"}));
    EXPECT_EQ(GespeicherteAnzahl(), 4);
    Frei({}, true, u"gibt es nicht");
    EXPECT_EQ(Treffer(true), (std::vector<std::string>{"DL1AA=", "OE1X=", "F5XY=", "JA1ZZ="}));

    // Abort at the first call (the start): nothing found, the caption as it was.
    EXPECT_EQ(U8(Frei({}, true, String(), false, 0)), "unverändert");
    EXPECT_TRUE(Treffer().empty());
    EXPECT_EQ(meldungen, 2);  // start and end
    EXPECT_EQ(GespeicherteAnzahl(), 0);
    // Abort at the third row: the two hits before it stay.
    EXPECT_EQ(U8(Frei({}, true, String(), false, 3)), "2");
    EXPECT_EQ(Treffer(), (std::vector<std::string>{"DL1AA", "OE1X"}));
    EXPECT_EQ(GespeicherteAnzahl(), 2);
}

}  // namespace
