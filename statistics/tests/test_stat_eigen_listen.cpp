// The evaluation of own statistic lists on the test program's real logbook: QSOs stored in the QSO
// table and counted through the real counters, entities from the real prefix, DOK and county
// tables; the first-QSO search, the cell texts, the listing rules and the entry dialog's record.
#include "test_statistik_zaehler_fixture.h"

#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/vcl/dialogs.h"
#include "statistics/stat_eigen_eingabe.h"
#include "statistics/stat_eigen_listen.h"
#include "statistics/stat_eigen_tabellen.h"
#include "statistics/statistiken.h"
#include "tables/districts/dok_ldk.h"
#include "tables/ref/band_table.h"

#include <stdexcept>

namespace sttest {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// Builds a QSO as field number and text. The continent is fixed to "EU"; an empty qslr leaves the
// QSO unconfirmed.
TQSO Q(const char* datum, const char* call, const char* dxcc, const char* freq, const char* qslr = "",
       const char* mode = "SSB") {
    return {{1, datum}, {2, call}, {3, dxcc}, {5, "EU"}, {16, mode}, {18, freq}, {12, qslr}};
}

// Base for the evaluation tests and, through a derived class, for those of the entry dialog. Tests
// store QSOs with Speichere, build a definition with Def, and compare the lines that Werte
// returns, picked out by Zeile or Text.
class StatEigenListe : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        // A set of single marks: a QSO counts as confirmed when its QSL field holds J or E.
        Setups().getQSL()->BestaetigtZeichen = u"JE";
    }
    // Stored and counted.
    void Speichere(const TQSO& x) {
        // A QSO has to reach both places: the table row serves the search for the first QSO, the
        // Add after it feeds the counters. An ASSERT in here leaves this helper but not the
        // calling test.
        auto q = QSO(x);
        ASSERT_TRUE(q->Add(eDBChangeStd, false)) << x.at(2);
        Add(x);
    }
    // What a search hands back. The start values, date 0 and empty texts, are what a test sees
    // when nothing was found.
    struct TFund {
        String call, qslr;
        Integer datum = 0;
    };
    // mc is the mode code and bc the band code. "z" stands for no restriction in either; for the
    // mode a blank or a zero character does the same. nurBest accepts confirmed QSOs alone,
    // nurNicht unconfirmed ones, and marken replaces the marks of the QSL settings when it is
    // given.
    TFund Erstes(enumStatTyp t, Char mc, Char bc, const String& id, bool nurBest = false, bool nurNicht = false,
                 const String& dx = String(), const String& marken = String()) {
        TFund f;
        // Out-parameters the call requires but these tests do not look at.
        String n1, n2, n3, n4, n5;
        StatEigListenFkt().FindeLogEintrag(StatSet(t), mc, bc, id, nurBest, nurNicht, f.datum, f.call, n1, n2, n3, n4,
                                           n5, f.qslr, dx, marken, logbuch, nullptr);
        return f;
    }
    // A definition of the kind with the bands (list numbers), all modes together.
    std::unique_ptr<TdbStatListe> Def(enumStatTyp t, std::initializer_list<Integer> baender) {
        // The definition lives just in this object and is not added to the table. With all modes
        // together there is one column per band.
        auto d = std::make_unique<TdbStatListe>(eStatListe, eTreiberSQLite);
        TStatEigListenFkt::SetzeVorgaben(*d, Statistiken().GetStatChar(t));
        for (Integer b : baender) d->setBaender(b, true);
        d->setAlleModi(true);
        return d;
    }
    // The text lines "identifier;name;" + line text.
    std::vector<std::string> Werte(TdbStatListe& d, enumStatTyp t, const String& dx = String()) {
        // With a string list as the last argument the evaluation delivers its lines there. The
        // callback adds up the start and end messages, since a progress display relies on getting
        // each of them exactly once.
        TStringList ts;
        Integer inits = 0, enden = 0;
        StatEigListenFkt().InitStatTemp(
            d, StatSet(t), dx,
            [&](enumStatEigListenFortschritt m, Integer, Integer, const String&, bool&) {
                inits += m == eStatEigListenFInit;
                enden += m == eStatEigListenFEnd;
            },
            logbuch, &ts);
        EXPECT_EQ(inits, 1);
        EXPECT_EQ(enden, 1);
        std::vector<std::string> r;
        for (Integer i = 0; i < ts.Count(); ++i) r.push_back(U8(ts[i]));
        return r;
    }
    // The semicolon belongs to the comparison: without it, "DL" would also match a line of "DLDM".
    // A missing line gives "(none)", which differs from a line that exists but has no cells.
    static std::string Zeile(const std::vector<std::string>& v, const std::string& id) {
        for (const auto& z : v)
            if (z.rfind(id + ";", 0) == 0) return z;
        return "(none)";
    }
    // Uses the program's own Center. A mark in a cell of 20 leaves 19 blanks, and the expected
    // text must split that odd number the same way.
    static std::string Mitte(const char* s, int breite) {
        return U8(Txt(Strings().Center(qkstring255(std::string_view(s)), Byte(breite))));
    }
    static String Txt(const qkstring255& q) { return AnsiToString(q.view()); }
    // The line's text after its identifier and name.
    static std::string Text(const std::vector<std::string>& v, const std::string& id) {
        // The search for the second semicolon starts behind the first. In "F;France;;05-03-01:
        // F1AA" it starts at position 2 and finds position 8, so ";05-03-01: F1AA" is returned,
        // with the empty field before the first column kept. "(none)" has no semicolon and comes
        // back unchanged.
        const std::string z = Zeile(v, id);
        const size_t p = z.find(';', id.size() + 1);
        return p == std::string::npos ? z : z.substr(p + 1);
    }
};

TEST_F(StatEigenListe, TheFirstQsoIsTheEarliestThatPassesBandModeAndConfirmation) {
    // The QSOs are stored out of date order: the oldest, on 40 m in CW, comes last. A search that
    // took the first row instead of the earliest date would fail.
    Speichere(Q("2003-07-21", "DL1AA", "DL", "14.200", "N"));
    Speichere(Q("2004-01-02", "DL2BB", "DL", "14.200", "E"));
    Speichere(Q("2002-05-05", "DL3CC", "DL", "7.050", "", "CW"));
    const Char e = Baender().BandName2Code(u"20m");
    // Any band and mode: the earliest.
    EXPECT_EQ(Erstes(stDXCC, u' ', u'z', u"DL").call, u"DL3CC");
    // A zero character as the mode code restricts nothing, just like the blank above.
    EXPECT_EQ(Erstes(stDXCC, Char(0), u'z', u"DL").call, u"DL3CC");
    // 20 m only.
    const TFund f = Erstes(stDXCC, u'z', e, u"DL");
    // DL3CC is older but was on 40 m, so with the band fixed the QSO of 2003 is the earliest left.
    EXPECT_EQ(f.call, u"DL1AA");
    EXPECT_EQ(f.datum, Dates().DateStringToDate(u"2003-07-21", u"yyyy-mm-dd"));
    // The marks of the QSL settings: "E" confirms, "N" does not.
    EXPECT_EQ(Erstes(stDXCC, u'z', e, u"DL", true).call, u"DL2BB");
    // Unconfirmed QSOs alone: DL1AA carries "N", which is not among the marks J and E.
    EXPECT_EQ(Erstes(stDXCC, u'z', e, u"DL", false, true).call, u"DL1AA");
    // Marks of the list instead.
    EXPECT_EQ(Erstes(stDXCC, u'z', e, u"DL", true, false, String(), u"N").call, u"DL1AA");
    // Nothing found: the out-parameters keep their values.
    EXPECT_EQ(Erstes(stDXCC, u'z', e, u"F").call, u"");
    // Here the entity has QSOs, but none on 80 m.
    EXPECT_EQ(Erstes(stDXCC, u'z', Baender().BandName2Code(u"80m"), u"DL").call, u"");
}

TEST_F(StatEigenListe, AnIotaOfTheLettersLAndAQsoWithoutDateAreNeverTheFirst) {
    // This QSO is four years older than the next, so it would win the search for EU-005 if the
    // extra L were overlooked or the text were matched in part.
    Speichere({{1, "2001-01-01"}, {2, "G1AA"}, {3, "G"}, {10, "LEU-005"}, {18, "14.200"}});
    Speichere({{1, "2005-01-01"}, {2, "G2BB"}, {3, "G"}, {10, "EU-005"}, {18, "14.200"}});
    EXPECT_EQ(Erstes(stIOTA, u'z', u'z', u"EU-005").call, u"G2BB");
    // Asking for the value itself finds nothing either, although a QSO with exactly this text is
    // stored.
    EXPECT_EQ(Erstes(stIOTA, u'z', u'z', u"LEU-005").call, u"");
}

TEST_F(StatEigenListe, CellsShowTheFirstQsoOrTheNullMarkPerBand) {
    Speichere(Q("2003-07-21", "DL1AA", "DL", "14.200"));
    Speichere(Q("2005-03-01", "F1AA", "F", "7.080", "J"));
    auto d = Def(stDXCC, {5, 3});  // 20 m, 40 m
    const auto v = Werte(*d, stDXCC);
    // An empty cell is as wide as a cell with date and call, 20 characters; without these two
    // entries the width is 5.
    const std::string strich = Mitte("-", 20);
    // Columns by frequency: 40 m, then 20 m.
    EXPECT_EQ(Text(v, "DL"), ";" + strich + ";03-07-21: DL1AA") << Zeile(v, "DL");
    EXPECT_EQ(Text(v, "F"), ";05-03-01: F1AA;" + strich);
    // The whole line: identifier, name, an empty field, then one field per column.
    EXPECT_EQ(Zeile(v, "F"), "F;France;;05-03-01: F1AA;" + strich);
    EXPECT_EQ(v.size(), 2u);  // only worked entities

    // With neither call nor date to show, the cell falls back to a letter: c for F because of its
    // "J", w for DL.
    d->setEintragCall(false);
    d->setEintragDatum(false);
    const auto w = Werte(*d, stDXCC);
    EXPECT_EQ(Zeile(w, "F"), "F;France;;" + Mitte("c", 5) + ";" + Mitte("-", 5));
    EXPECT_EQ(Text(w, "DL"), ";" + Mitte("-", 5) + ";" + Mitte("w", 5));
}

TEST_F(StatEigenListe, TheNotWorkedFormsListWhatTheyPromise) {
    Speichere(Q("2003-07-21", "DL1AA", "DL", "14.200", "J"));
    Speichere(Q("2003-07-21", "F1AA", "F", "14.200"));
    Speichere(Q("2003-07-21", "I1AA", "I", "7.080"));  // worked only on another band
    auto d = Def(stDXCC, {5});
    d->setEintragCall(false);
    d->setEintragDatum(false);
    // Adds the entities without a QSO, so the list grows to the size of the prefix table and ZS
    // shows the null mark.
    d->setAuchLeere(true);
    auto v = Werte(*d, stDXCC);
    EXPECT_GT(v.size(), 300u);
    EXPECT_EQ(Text(v, "ZS"), ";" + Mitte("-", 5));
    d->setAuchLeere(false);
    d->setNurnichtgearbeitet(true);
    v = Werte(*d, stDXCC);
    // An empty text means that the line is there but has no cells; a missing line would give
    // "(none)".
    EXPECT_EQ(Text(v, "ZS"), "");
    EXPECT_EQ(Text(v, "I"), "");
    EXPECT_EQ(Zeile(v, "DL"), "(none)");
    EXPECT_EQ(Zeile(v, "F"), "(none)");
    d->setNurnichtgearbeitet(false);
    // Keeps what was worked but lacks a confirmation: F remains with w, DL is left out.
    d->setNurNichtBestaetigt(true);
    v = Werte(*d, stDXCC);
    EXPECT_EQ(Text(v, "F"), ";" + Mitte("w", 5));
    EXPECT_EQ(Zeile(v, "DL"), "(none)");  // confirmed
}

TEST_F(StatEigenListe, The8mColumnShowsOnlyEntitiesWorkedOn8m) {
    Speichere(Q("2003-07-21", "DL1AA", "DL", "14.200"));
    // Number 26 has the band code "z", the same character that means any band in the search for
    // the first QSO. Taken in that sense, the 8 m column would show the 20 m QSO as worked.
    auto d = Def(stDXCC, {26, 5});  // 8 m ("z") and 20 m
    d->setEintragCall(false);
    d->setEintragDatum(false);
    const auto v = Werte(*d, stDXCC);
    const std::string z = Zeile(v, "DL");
    // Columns by frequency: 20 m, then 8 m.
    EXPECT_EQ(Text(v, "DL"), ";" + Mitte("w", 5) + ";" + Mitte("-", 5)) << z;
}

TEST_F(StatEigenListe, SpecialValuesStayWholeAndLocatorsFollowTheRadius) {
    // The two references differ in their ninth and last character; cut to eight, both would be
    // "DL/AL-00" and fall into one line.
    Speichere({{1, "2003-07-21"}, {2, "DL1AA"}, {3, "DL"}, {38, "DL/AL-001"}, {18, "14.200"}});
    Speichere({{1, "2003-07-22"}, {2, "DL2BB"}, {3, "DL"}, {38, "DL/AL-002"}, {18, "14.200"}});
    auto d = Def(stSpecial, {5});
    auto v = Werte(*d, stSpecial);
    EXPECT_EQ(Zeile(v, "DL/AL-001"), "DL/AL-001;;;03-07-21: DL1AA");
    EXPECT_EQ(Zeile(v, "DL/AL-002"), "DL/AL-002;;;03-07-22: DL2BB");

    // The radius is measured from the own locator of the logbook, so it has to be set before the
    // evaluation.
    logbuch->getLogVorgabePL()->amEigLoc = "JO31AA";
    auto l = Def(stLoc4, {5});
    // No QSO with a locator is stored. The squares within the radius appear just because empty
    // ones are listed too.
    l->setAuchLeere(true);
    l->setLocUmkreis(500);
    TdbStatListe zeilen(eStatListeTemp, eTreiberSQLite);
    v = Werte(*l, stLoc4);
    EXPECT_THAT(v, Contains(::testing::StartsWith("JO31;")));
    EXPECT_EQ(Zeile(v, "JO52").substr(0, 5), "JO52;");  // about 380 km
    EXPECT_EQ(Zeile(v, "JO62"), "(none)");              // about 510 km
    EXPECT_EQ(Zeile(v, "KN01"), "(none)");
    EXPECT_LT(v.size(), 400u);
    // A radius of 1 lifts the limit instead of leaving JO31 alone: 18 x 18 fields of 10 x 10
    // squares give the 32400 lines.
    l->setLocUmkreis(1);
    v = Werte(*l, stLoc4);
    EXPECT_EQ(v.size(), 32400u);
}

TEST_F(StatEigenListe, ADokListForDLListsOnlyGermanDistrictsAndCountsDLDM) {
    {
        // The inner block ends the table object before the evaluation opens the districts.
        TdbDOKLDK t(eDOK, eTreiberSQLite, eDBFlushNein);
        t.LeereTabelle(false);
        // Z99 belongs to DLDM, which a list for DL includes, and X01 to OE, which it leaves out.
        for (auto [nr, dx] : {std::pair{u"B01", u"DL"}, {u"B02", u"DL"}, {u"Z99", u"DLDM"}, {u"X01", u"OE"}}) {
            t.Clear();
            t.SetNr(nr);
            t.SetName(String(u"Ort ") + nr);
            t.SetDXCC(dx);
            ASSERT_TRUE(t.Add(eDBAddStd));
        }
    }
    // The QSO is logged under DLDM, yet it has to mark B01 as worked in the list for DL.
    Speichere({{1, "2003-07-21"}, {2, "DL1AA"}, {3, "DLDM"}, {7, "B01"}, {18, "14.200"}});
    auto d = Def(stDOK, {5});
    d->setEintragCall(false);
    d->setEintragDatum(false);
    d->setAuchLeere(true);
    const auto v = Werte(*d, stDOK, u"DL");
    EXPECT_EQ(Zeile(v, "B01"), "B01;Ort B01;;" + Mitte("w", 5));
    EXPECT_EQ(Zeile(v, "B02"), "B02;Ort B02;;" + Mitte("-", 5));
    // Listed from the district table without a QSO, so the cell shows the null mark.
    EXPECT_EQ(Zeile(v, "Z99"), "Z99;Ort Z99;;" + Mitte("-", 5));
    EXPECT_EQ(Zeile(v, "X01"), "(none)");
    // Another country: the values of the log, without names.
    Speichere({{1, "2003-07-21"}, {2, "OE1AA"}, {3, "OE"}, {7, "W"}, {18, "14.200"}});
    // The same value in lower case: with the one above it must give one line, not two.
    Speichere({{1, "2003-07-22"}, {2, "OE2AA"}, {3, "OE"}, {7, "w"}, {18, "14.200"}});
    const auto o = Werte(*d, stDOK, u"OE");
    // Each value once, letter case ignored; B01 of the German QSO is a value of the log too.
    EXPECT_THAT(o, ElementsAre("B01;;;" + Mitte("-", 5), "W;;;" + Mitte("w", 5)));
    // The district rows are not part of the log, so the test clears them away itself.
    TdbDOKLDK t(eDOK, eTreiberSQLite, eDBFlushNein);
    t.LeereTabelle(false);
}


// Model check: random adds and deletes of QSOs through the real counter routines; the cells of a
// DXCC list split by band equal a recount of the QSOs kept, and every first-QSO cell names the
// earliest QSO of its cell.
TEST_F(StatEigenListe, CellsFollowARecountAfterRandomAddsAndDeletes) {
    const char* dxcc[] = {"DL", "F", "I", "SM"};
    const char* call[] = {"DL1AA", "F1AA", "I1AA", "SM1AA"};
    const char* freq[] = {"14.200", "7.080", "21.200"};
    // One QSO of the model: the fields as stored, the indexes of entity and band, and what the
    // expected cells are built from.
    struct TQ {
        TQSO q;
        int d, b;
        std::string datum, call;
        bool conf;
    };
    std::vector<TQ> da;
    // The fixed start value makes the generator give the same numbers on each run, so a failure
    // can be repeated. The product may overflow, which for unsigned simply wraps around.
    unsigned x = 12345;
    auto zufall = [&x](unsigned n) {
        x = x * 1103515245u + 12345u;
        // Takes the upper bits because the low bits of such a generator repeat after a short
        // period. The result lies between 0 and n - 1.
        return (x >> 16) % n;
    };
    for (int i = 0; i < 40; ++i) {
        // About one round in four deletes, provided there is something to delete; the other rounds
        // add a QSO.
        if (!da.empty() && zufall(4) == 0) {
            const size_t k = zufall(unsigned(da.size()));
            auto q = QSO(da[k].q);
            TdbQSO t(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            // The stored QSO leaves the table and the counters.
            ASSERT_TRUE(t.Erste(eKCall, eDBLimitAll, String()));
            bool weg = false;
            // Walks the log until the call matches. Calls carry the round number, so a match can
            // only be the chosen QSO.
            for (bool ok = true; ok && !weg; ok = t.Naechste(true, true))
                if (U8(t.LbGet(2)) == da[k].call) weg = t.Loesche();
            ASSERT_TRUE(weg);
            // Table, counters and model have to lose the same QSO; if one of them kept it, the
            // recount at the end would differ.
            Sub(da[k].q);
            da.erase(da.begin() + std::ptrdiff_t(k));
            continue;
        }
        const int d = int(zufall(4)), b = int(zufall(3));
        char datum[16];
        // Years 2010 to 2019, and days up to 28 so that the date exists in any month.
        std::snprintf(datum, sizeof datum, "20%02u-%02u-%02u", 10 + zufall(10), 1 + zufall(12), 1 + zufall(28));
        const bool conf = zufall(3) == 0;
        // Appending the round number keeps calls apart: entity 1 in round 7 gives "F1AA7".
        const std::string c = std::string(call[d]) + std::to_string(i);
        TQ q{Q(datum, c.c_str(), dxcc[d], freq[b], conf ? "J" : ""), d, b, datum, c, conf};
        Speichere(q.q);
        da.push_back(q);
    }
    auto d = Def(stDXCC, {5, 3, 7});  // 20 m, 40 m, 15 m
    d->setEintragCall(false);
    d->setEintragDatum(false);
    d->setAuchLeere(false);
    const auto v = Werte(*d, stDXCC);
    // A second list over the same log with call and date left on, so its cells name the first QSO
    // instead of showing a letter.
    auto dat = Def(stDXCC, {5, 3, 7});
    const auto w = Werte(*dat, stDXCC);
    // Maps the index in freq to the column: 14.200 has index 0 and stands second, 7.080 has index
    // 1 and stands first, 21.200 stays third.
    const int spalte[3] = {1, 0, 2};  // by frequency: 40 m, 20 m, 15 m
    for (int e = 0; e < 4; ++e) {
        std::string zellen[3], erste[3];
        bool gearbeitet = false;
        for (int b = 0; b < 3; ++b) {
            bool wkd = false, conf = false;
            const TQ* fr = nullptr;
            for (const TQ& q : da)
                if (q.d == e && q.b == b) {
                    wkd = true;
                    // One confirmed QSO is enough for the cell to show c.
                    conf = conf || q.conf;
                    // Dates written year, month, day sort correctly as text. With equal dates the
                    // QSO added earlier stays.
                    if (!fr || q.datum < fr->datum) fr = &q;
                }
            gearbeitet = gearbeitet || wkd;
            zellen[spalte[b]] = Mitte(wkd ? (conf ? "c" : "w") : "-", 5);
            // Cuts off the century, as the cells do: "2013-05-07" with F1AA7 becomes "13-05-07:
            // F1AA7".
            erste[spalte[b]] = fr ? fr->datum.substr(2) + ": " + fr->call : Mitte("-", 20);
        }
        // An entity without a remaining QSO, for instance because all were deleted again, must not
        // have a line, since empty ones are switched off.
        if (!gearbeitet) {
            EXPECT_EQ(Zeile(v, dxcc[e]), "(none)");
            continue;
        }
        EXPECT_EQ(Text(v, dxcc[e]), ";" + zellen[0] + ";" + zellen[1] + ";" + zellen[2]) << dxcc[e];
        EXPECT_EQ(Text(w, dxcc[e]), ";" + erste[0] + ";" + erste[1] + ";" + erste[2]) << dxcc[e];
    }
}

// ---------------------------------------------------------------- entry dialog

class StatEigenEingabe : public StatEigenListe {
protected:
    // Fills the dialog's record without showing a form. The controller remembers the definition,
    // so a later SpeichereDatenRec writes to the one passed here last, which must still exist.
    TStatEigListenEingabeCtrlRec Rec(TdbStatListe& d, enumStatTyp t, const String& dx = String()) {
        ctrl.Init(nullptr, &d, StatSet(t), dx);
        TStatEigListenEingabeCtrlRec r;
        ctrl.InitDatenRec(r);
        return r;
    }
    TStatEigListenEingabeCtrl ctrl;
};

TEST_F(StatEigenEingabe, TheKindLockAndTheNotWorkedRulesSetTheBoxes) {
    auto d = Def(stDOK, {5});
    d->setAuchLeere(true);
    d->setNurNichtBestaetigt(true);
    for (const char16_t* dx : {u"", u"DL"}) {
        // In the record, the ending _b is the tick of a box, _e whether it can be used, and _s a
        // text.
        const auto r = Rec(*d, stDOK, dx);
        EXPECT_TRUE(r.enurnichtgearbeitet_e == false && r.enurnichtbestaetigt_e) << U8(dx);  // locked by "nur nicht bestätigt"
        EXPECT_TRUE(r.enichtgearbeitet_b && r.enurnichtbestaetigt_b);
    }
    // With OE the three boxes are locked and also cleared, although the definition itself still
    // has two of the flags set.
    const auto oe = Rec(*d, stDOK, u"OE");
    EXPECT_FALSE(oe.enichtgearbeitet_e || oe.enurnichtbestaetigt_e || oe.enurnichtgearbeitet_e);
    EXPECT_FALSE(oe.enichtgearbeitet_b || oe.enurnichtbestaetigt_b || oe.enurnichtgearbeitet_b);

    auto n = Def(stDXCC, {5});
    // Listing just what was not worked leaves nothing to choose for date, call, upper band or
    // confirmed QSOs, so those boxes are locked as well.
    n->setNurnichtgearbeitet(true);
    auto r = Rec(*n, stDXCC);
    EXPECT_TRUE(r.enichtgearbeitet_b);
    EXPECT_FALSE(r.enichtgearbeitet_e || r.eDatum_e || r.eCall_e || r.ebandoben_e || r.enurbestaetigteQSO_e);
    // Even with the tick taken out of the record, saving sets the flag: a list of what is not
    // worked needs the empty entities.
    r.enichtgearbeitet_b = false;
    ASSERT_TRUE(ctrl.SpeichereDatenRec(r));
    EXPECT_TRUE(n->AuchLeere());
}

TEST_F(StatEigenEingabe, SavingClearsColumnWidthsKeepsOrTakesTheRadiusAndCutsTheState) {
    auto d = Def(stLoc4, {5});
    d->setEintragCall(false);
    d->setEintragDatum(false);
    // A stored width, to see whether saving keeps or clears it.
    d->setSpalten_(1, 90);
    d->setLocUmkreis(250);
    auto r = Rec(*d, stLoc4);
    EXPECT_EQ(r.elocumkreisState_s, u"250,0");
    EXPECT_EQ(r.llocumkreisState_s, Uebersetze(u"Umkreis in km"));
    // The cells change from a letter to a call, so the old width no longer fits and is cleared.
    r.eCall_b = true;
    // Text that is no number leaves the radius at 250, whereas the empty text further down sets it
    // to 0.
    r.elocumkreisState_s = u"abc";
    ctrl.SpeichereDatenRec(r);
    EXPECT_EQ(d->getSpalten(1), 0);
    EXPECT_DOUBLE_EQ(d->LocUmkreis(), 250);
    d->setSpalten_(1, 90);
    r = Rec(*d, stLoc4);
    r.eDatum_b = true;  // call was on already
    r.elocumkreisState_s = u"";
    ctrl.SpeichereDatenRec(r);
    EXPECT_EQ(d->getSpalten(1), 90);
    EXPECT_DOUBLE_EQ(d->LocUmkreis(), 0);

    // For counties the same input field takes the state instead of the radius, and its label
    // changes with it.
    auto c = Def(stCounty, {5});
    r = Rec(*c, stCounty);
    EXPECT_EQ(r.llocumkreisState_s, Uebersetze(u"Nur State (Kürzel)"));
    r.elocumkreisState_s = u"NYC";
    ctrl.SpeichereDatenRec(r);
    EXPECT_EQ(c->State(), u"NY");
    // Empty marks show and store those of the QSL settings.
    EXPECT_EQ(r.estatbestaetigtzeichen_s, u"JE");
    EXPECT_EQ(c->StatBestaetigtZeichen(), u"JE");
}

TEST_F(StatEigenEingabe, TheDialogRefusesAnEmptyTitleAndAFailureStoresNothing) {
    auto d = Def(stDXCC, {5});
    d->SetName(u"alt");
    int runde = 0;
    std::vector<std::string> warnungen;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Achtung = [&](const String&, const String& hinweis) { warnungen.push_back(U8(hinweis)); };
    SetMessageDialogHooks(h);
    // Stands in for the user: it gets the form that Execute wants to show and works its controls.
    // Requests for other dialogs are answered with cancel.
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = mrCancel;
        if (q.Kind != dkForm || !q.Form) return a;
        auto* f = dynamic_cast<TStatEigListenEingabeForm*>(q.Form);
        if (!f) return a;
        ++runde;
        if (runde == 1) {
            // An empty title must give a warning and leave the form open; after that a title and
            // band 3 are entered, and the second click closes it with OK.
            f->eName->SetText(u"");
            f->btnBeendenClick();
            EXPECT_NE(f->ModalResult(), mrOk);  // stays open
            f->eName->SetText(u"Neue Liste");
            f->band[3]->SetChecked(true);
            f->btnBeendenClick();
            a.Result = f->ModalResult();
        } else {
            // The title is changed before the exception is thrown, so the test can tell whether a
            // half-finished entry reaches the definition.
            f->eName->SetText(u"kaputt");
            throw std::runtime_error("Fehler beim Zeigen");
        }
        return a;
    });
    ctrl.Init(nullptr, d.get(), StatSet(stDXCC), String());
    EXPECT_TRUE(ctrl.Execute());
    EXPECT_EQ(d->Name(), u"Neue Liste");
    EXPECT_TRUE(d->getBaender(3));
    EXPECT_THAT(warnungen, ElementsAre(U8(Uebersetze(u"kein Titel angegeben"))));
    // The exception must not come out of Execute: the call returns false, as for a dialog without
    // a result.
    EXPECT_FALSE(ctrl.Execute());
    EXPECT_EQ(d->Name(), u"Neue Liste");  // the edit image as it was
    EXPECT_EQ(boxen.size(), 1u);          // the failure was reported
    // The responder refers to local variables of this test, so the previous one is put back before
    // they go out of scope.
    SetDialogResponder(alt);
}

}  // namespace
}  // namespace sttest
