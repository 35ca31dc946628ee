// Condition lists, their SQL, the list state and the date and time windows.
#include "test_dip_fixture.h"
#include "foundation/dictionary.h"

#include "foundation/dates.h"

using namespace dipt;

namespace {

using DipBedingungen = DipTest;

TEST_F(DipBedingungen, OperatorsThreeAndFourAreSmallerAndGreaterAndUnknownOnesHold) {
    Neu({{fCall, "DL5XYZ"}, {fDOK, "M05"}});
    // Without the list tables. Each call of Pruefung replaces the fixture's object, so this
    // reference only lives until the next call.
    TDipPruefung& pr = Pruefung(false);
    struct {
        Byte op;
        const char* wert;
        bool haelt;
    } faelle[] = {{3, "N01", true}, {3, "A01", false}, {4, "A01", true}, {4, "N01", false},
                  {1, "M05", true}, {2, "M05", false}, {0, "X", true},    {9, "M", true}};
    // Traced with the DOK M05: operator 3 holds against N01 because M05 sorts before it, and
    // operator 4 holds against A01. Operator 0 holds although X has nothing in common with M05.
    for (const auto& f : faelle)
        EXPECT_EQ(PruefeBedingungsliste(pr, *qso, Bedingungen(1, {{f.op, fDOK, f.wert}}), 0), f.haelt) << int(f.op) << f.wert;
    // A list whose first field is 0 holds for every QSO and gives no SQL.
    recPHListE leer = Bedingungen(1, {{1, 0, "XX"}, {1, fDOK, "A01"}});
    // The second condition alone would fail, as M05 is not A01; the list holds because the leading
    // field 0 decides first.
    EXPECT_TRUE(PruefeBedingungsliste(pr, *qso, leer, 0));
    bool ok = true;
    // Empty SQL with ok still true means no restriction, unlike a refusal, which sets ok to false.
    EXPECT_EQ(BedingungslisteAlsSQL(pr, leer, 0, ok), u"");
    EXPECT_TRUE(ok);
}

TEST_F(DipBedingungen, ValueFilesJoinTheirLinesAndOnlyPlainNamesAreRead) {
    Datei("a.txt", "ONE\r\nTWO,THREE,\r\nFOUR\r\n");
    Datei("b.txt", "ONE\r\nTWO,THREE\r\nFOUR\r\n");
    Datei("DOK.txt", "M05\r\n");
    Neu({{fCall, "DL5XYZ"}, {fDOK, "FOUR"}});
    TDipPruefung& pr = Pruefung(false);
    EXPECT_TRUE(PruefeBedingungsliste(pr, *qso, Bedingungen(1, {{12, fDOK, "a.txt"}}), 0));
    EXPECT_EQ(pr.wertdateiText, u"ONE,TWO,THREE,FOUR");
    // The comma before FOUR must come from the file itself. b.txt has none after THREE, so the two
    // lines merge into THREEFOUR and the DOK FOUR is no longer found.
    EXPECT_FALSE(PruefeBedingungsliste(pr, *qso, Bedingungen(1, {{12, fDOK, "b.txt"}}), 0));
    EXPECT_EQ(pr.wertdateiText, u"ONE,TWO,THREEFOUR");
    // A name with a folder part is a value, never a file outside the award folder.
    Neu({{fCall, "DL5XYZ"}, {fDOK, "../DOK.txt"}});
    EXPECT_TRUE(PruefeBedingungsliste(pr, *qso, Bedingungen(1, {{12, fDOK, "../DOK.txt"}}), 0));
    Neu({{fCall, "DL5XYZ"}, {fDOK, "M05"}});
    // DOK.txt does contain M05, so a match here would mean that the path had been followed; the
    // plain name in the next check finds it.
    EXPECT_FALSE(PruefeBedingungsliste(pr, *qso, Bedingungen(1, {{12, fDOK, "../DOK.txt"}}), 0));
    EXPECT_TRUE(PruefeBedingungsliste(pr, *qso, Bedingungen(1, {{12, fDOK, "DOK.txt"}}), 0));
}

TEST_F(DipBedingungen, AnEmptyValueComesFromTheLastValueLineOfItsKey) {
    Neu({{fCall, "DL5XYZ"}, {fDOK, "B02"}});
    TDipPruefung& pr = Pruefung(false);
    pr.wertzeilen.Add(u"       0  1 3A01");
    pr.wertzeilen.Add(u"       0  1 2X99");
    pr.wertzeilen.Add(u"       0  1 3B02");
    // The third condition gets B02 from the last line whose key ends in 3; the older A01 line
    // under the same key does not count.
    EXPECT_TRUE(PruefeBedingungsliste(pr, *qso, Bedingungen(1, {{9, fCall, "DL"}, {6, fDOK, ""}, {1, fDOK, ""}}), 0));
    pr.wertzeilen.Add(u"       0  1 3A01");
    // A01 is now the newest line of that key, so the unchanged DOK B02 fails.
    EXPECT_FALSE(PruefeBedingungsliste(pr, *qso, Bedingungen(1, {{9, fCall, "DL"}, {6, fDOK, ""}, {1, fDOK, ""}}), 0));
}

TEST_F(DipBedingungen, SqlIsRefusedForLongValueFilesAndBandsCompareOnlyForEquality) {
    std::string v900, v901;
    for (int i = 0; i < 900; ++i) v900 += (i ? "," : "") + std::to_string(i);
    v901 = v900 + ",X";
    Datei("v900.txt", v900);
    Datei("v901.txt", v901);
    TDipPruefung& pr = Pruefung(false);
    bool ok = true;
    // 900 values are the most that still become SQL; the one extra value in v901.txt turns ok to
    // false.
    EXPECT_FALSE(BedingungslisteAlsSQL(pr, Bedingungen(1, {{12, fDOK, "v900.txt"}}), 0, ok).empty());
    EXPECT_TRUE(ok);
    BedingungslisteAlsSQL(pr, Bedingungen(1, {{12, fDOK, "v901.txt"}}), 0, ok);
    EXPECT_FALSE(ok);
    for (Integer feld : {fBand}) {
        // Set again for each field, as the refusal before it left ok false.
        ok = true;
        EXPECT_FALSE(BedingungslisteAlsSQL(pr, Bedingungen(1, {{1, feld, "20M"}}), 0, ok).empty()) << feld;
        EXPECT_TRUE(ok) << feld;
        BedingungslisteAlsSQL(pr, Bedingungen(1, {{9, feld, "20"}}), 0, ok);
        EXPECT_FALSE(ok) << feld;
    }
    // A value reaches SQL only as a quoted literal.
    ok = true;
    const String sql = BedingungslisteAlsSQL(pr, Bedingungen(1, {{1, fDOK, "A'); DROP TABLE x; --"}}), 0, ok);
    // The apostrophe after the A comes out doubled, so the rest of the text stays inside the
    // literal.
    EXPECT_NE(sql.find(u"''"), String::npos) << U8(sql);
}

TEST_F(DipBedingungen, DateAndTimeWindows) {
    const Integer bis = Dates().DateStringToDate(u"2024-06-20", u"yyyy-mm-dd");
    filter->setDatumVon(Dates().DateStringToDate(u"2024-06-01", u"yyyy-mm-dd"));
    filter->setDatumBis(bis);
    struct {
        Byte index;
        const char* datum;
        bool gilt;
        std::string meldung;
    } faelle[] = {
        {5, "2024-06-20", true, ""},        {5, "2024-06-21", false, StringToUtf8(Uebersetze(u"QSO-Datum zu gross"))},
        {2, "2024-06-21", true, ""},        {5, "2024-05-31", false, StringToUtf8(Uebersetze(u"QSO-Datum zu klein"))},
        {0, "", false, StringToUtf8(Uebersetze(u"kein Datum im QSO"))},     {5, "", false, StringToUtf8(Uebersetze(u"kein Datum im QSO"))},
    };
    for (const auto& f : faelle) {
        // The report is compared as a whole, so lines of the case before must go.
        box->Clear();
        filter->setDatumIndex(f.index);
        // Neu fills in defaults only for fields missing from the map; an empty date counts as
        // given and is kept.
        Neu({{fCall, "DL1AB"}, {fDatum, f.datum}});
        if (!*f.datum) qso->LbSet(fDatum, u"");
        TDipPruefung& pr = Pruefung(false);
        // Index 5 applies both bounds and includes the 20th itself. Index 2 ignores the upper
        // bound, so the 21st passes. A QSO without a date fails even with index 0.
        EXPECT_EQ(PruefeDatum(pr, *qso), f.gilt) << f.datum << int(f.index);
        if (!f.meldung.empty()) {
            EXPECT_EQ(Text(), "          " + f.meldung + "\n");
        }
    }
    // Row 3 ("am"): only that day.
    filter->setDatumIndex(3);
    filter->setDatumVon(bis);
    for (auto [datum, gilt] : {std::pair{"2024-06-20", true}, {"2024-06-21", false}, {"2024-06-19", false}}) {
        Neu({{fCall, "DL1AB"}, {fDatum, datum}});
        EXPECT_EQ(PruefeDatum(Pruefung(false), *qso), gilt) << datum;
    }
    const String sql = DatumAlsSQL(*filter, *logbuch);
    EXPECT_NE(sql.find(u"20240620"), String::npos) << U8(sql);
    EXPECT_NE(sql.find(u"AND"), String::npos) << U8(sql);

    // Index 0 sets no window but still demands a time; 00:00 is a real time and must not be taken
    // for a missing one.
    filter->setZeitIndex(0);
    for (auto [zeit, gilt] : {std::pair{"00:00", true}, {"", false}}) {
        Neu({{fCall, "DL1AB"}, {fZeit, zeit}});
        if (!*zeit) qso->LbSet(fZeit, u"");
        box->Clear();
        EXPECT_EQ(PruefeZeit(Pruefung(false), *qso), gilt) << zeit;
        if (!gilt) {
            EXPECT_EQ(Text(), "          " + StringToUtf8(Uebersetze(u"keine Zeit im QSO")) + "\n");
        }
    }
    filter->setZeitIndex(1);
    filter->setZeitVon(Dates().TimeStringToTime(u"20:00", u"hh:mm"));
    filter->setZeitBis(Dates().TimeStringToTime(u"04:00", u"hh:mm"));
    for (const char* zeit : {"21:00", "02:00", "12:00"}) {
        Neu({{fCall, "DL1AB"}, {fZeit, zeit}});
        // The window does not wrap over midnight: 21:00 lies after the end at 04:00, 02:00 before
        // the start at 20:00, and 12:00 misses both, so no time fits.
        EXPECT_FALSE(PruefeZeit(Pruefung(false), *qso)) << zeit;
    }
}

TEST_F(DipBedingungen, AQsoInTheSelectionAndTheConfirmedListIsReportedInTheSelectionOnly) {
    Schreibe({{fCall, "DL1AB"}}, eDipAuswahl);
    // Schreibe leaves the table on the new row, so this puts the same QSO into a second list.
    Liste(eDipBestaetigt).CopyFrom(qso.get(), eDBcopyAdd, false, String(), true);
    TDipPruefung& pr = Pruefung();
    EXPECT_TRUE(PruefeListenStatus(pr, *qso));
    EXPECT_EQ(Text(), "          bereits in Auswahl\n");
    Schreibe({{fCall, "DL2CD"}}, eDipBestaetigt);
    box->Clear();
    EXPECT_TRUE(PruefeListenStatus(pr, *qso));
    EXPECT_EQ(Text(), "         bereits bestätigt\n");
    Schreibe({{fCall, "DL3EF"}});
    // DL3EF stands in the logbook only, which does not count as a list.
    EXPECT_FALSE(PruefeListenStatus(pr, *qso));
}

}  // namespace
