// The band-by-mode matrix data over the counters of the real logbook: single matrices, the DOK and
// the DXCC overview, aborts, and a recount of random QSO changes.
#include "test_statistik_zaehler_fixture.h"

#include "foundation/dictionary.h"
#include "platform/rtl/classes.h"
#include "statistics/stat_matrix_ctrl.h"
#include "statistics/stat_matrix_fkt.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

#include <functional>
#include <random>
#include <set>
#include <tuple>

namespace sttest {
namespace {

using ::testing::ElementsAre;

// A 20 m CW QSO with Germany.
TQSO DL(TQSO mehr = {}) {
    // The base QSO holds call, DXCC, continent, mode and frequency. Each entry of mehr then
    // overwrites the field with the same number or adds a new one. DL({{18, "7.020"}}) therefore
    // stays a CW QSO with DL1ABC but moves to 40 m, and {7, "A01"} adds a DOK that the base lacks.
    TQSO q = {{2, "DL1ABC"}, {3, "DL"}, {5, "EU"}, {16, "CW"}, {18, "14.025"}};
    for (auto& [k, v] : mehr) q[k] = v;
    return q;
}

// Tag of band code bc and mode column m.
Integer Tag(Char bc, Integer m) { return (Integer(bc) - 97) * 6 + m; }

// The tests fill the counters with Add and Sub of the base fixture, hand the choice to m through
// Init, and then let m compute an overview or a single matrix. Init has to come after the settings
// a test relies on and before each change of statistics type, since the matrix calls carry no type
// of their own.
class StatMatrixTest : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        Setups().getWeitere()->DOK = u"DOK";
        // With this flag set, the first InitWerte reports new values even if the choice equals the
        // one m starts with.
        m.ForceReset = true;
        // FT8 in the FT8/FT4 group of its own (the mode settings put it among the digital modes).
        ft8 = Modi().GetModeCode(u"FT8");
        // The old group has to be read before the next line overwrites it, because TearDown writes
        // it back.
        ft8Gruppe = Modi().GetModeGruppe(ft8);
        Modi().SetModeGruppe(ft8, eModeGruppeFT8FT4);
    }
    // The mode table outlives the single test, so the group changed in SetUp has to go back or
    // later tests would see FT8 in another column.
    void TearDown() override {
        Modi().SetModeGruppe(ft8, ft8Gruppe);
        StatistikTest::TearDown();
    }
    // The empty first argument makes InitWerte use the marks of the QSL settings. Its report of
    // new values ends in a local variable, so a test that needs that answer calls InitWerte
    // itself.
    void Init(enumStatTyp typ, bool mit = false, const String& dxcc = String(), bool alle = false) {
        bool neu = false;
        m.InitWerte(String(), logbuch, StatSet(typ), dxcc, mit, neu, alle);
    }
    // Line n (1-based) of the single matrix.
    std::string Zeile(Integer n) { return U8((*m.tsmatrix)[n - 1]); }
    // The mark of an entity in the single DXCC matrix.
    std::string Marke(const std::string& prefix) {
        // The semicolon belongs to the compared text, so "F" cannot match a longer prefix that
        // begins with F. Entities may also be listed with "(-)" after the prefix. The mark is the
        // last character of the line: "x" confirmed, "o" worked, blank for neither. An entity
        // without a line gives "?", which none of the expected marks equals.
        for (const String& z : *m.tsmatrix)
            if (Beginnt(z, S16(prefix + ";")) || Beginnt(z, S16(prefix + "(-);"))) return U8(z.substr(z.size() - 1));
        return "?";
    }
    // A text shorter than the prefix compares unequal and does not throw, because the start
    // position 0 is valid even for an empty string.
    static bool Beginnt(const String& s, const String& p) { return s.compare(0, p.size(), p) == 0; }
    // Gives the 1-based place of an entity in the sorted prefix list, the number DxIndex expects,
    // or 0 if the list lacks it. Sorting comes before the search, and the place shifts when
    // entities are added to the prefix table, so it has to be asked for afresh after such a
    // change.
    Integer Position(const std::string& prefix) {
        TStringList ts;
        Prefix().getPrefixListe(ts, false, true, false, false, false);
        ts.Sort();
        Integer i = -1;
        return Prefix().FindeInPrefixListe(S16(prefix), ts, false, i) ? i + 1 : 0;
    }
    // `runden` random steps through the counters: a new QSO, one replaced by a new one (taken out,
    // the new one put in), or one removed; `log` keeps the QSOs left.
    template <class Neu>
    void ZufallsAenderungen(std::vector<TQSO>& log, std::mt19937& zufall, int runden, Neu neu) {
        for (int i = 0; i < runden; ++i) {
            // An empty log forces an addition, which also keeps the modulo by log.size() below
            // from dividing by zero. Otherwise 0 adds, 1 replaces and 2 removes.
            const unsigned art = log.empty() ? 0 : zufall() % 3;
            if (art == 0) {
                log.push_back(neu());
                Add(log.back());
            } else {
                const size_t k = zufall() % log.size();
                // The counters have to be reduced with the stored QSO while it is still in the
                // log. After the assignment or the erase below, its old values would be gone and
                // the counters would keep them.
                Sub(log[k]);
                if (art == 1) {
                    log[k] = neu();
                    Add(log[k]);
                } else {
                    log.erase(log.begin() + std::ptrdiff_t(k));
                }
            }
        }
    }
    TStatControlMatrixFkt m;
    Char ft8 = 0;
    enumModeGruppe ft8Gruppe = eModeGruppeNotDef;
};

// Tags start at 1 and each band takes six of them, with Mixed as the sixth. Tag 6 thus still
// belongs to band a (0 * 6 + 6), and tag 7 opens band b (1 * 6 + 1). A plain division by 6 would
// put tag 6 into the next band.
TEST_F(StatMatrixTest, TagsNameTheirBandAndModeColumn) {
    EXPECT_EQ(TStatControlMatrixFkt::BandCodeVonTag(6), u'a');
    EXPECT_EQ(TStatControlMatrixFkt::BandCodeVonTag(7), u'b');
    Init(stDOK);
    const std::string dok = "DOK-Matrix [";
    // The pairs cover the DOK columns 1 CW, 2 FM, 3 Phone, 4 Digital and 6 Mixed. Band names come
    // from the band table and the word for all bands from the dictionary, so the expectations
    // follow both.
    const std::pair<Integer, std::string> faelle[] = {
        {6, dok + "Mixed-" + U8(Baender().Code2BandName(u'a', false)) + "]"},
        {7, dok + "CW-" + U8(Baender().Code2BandName(u'b', false)) + "]"},
        {Tag(u'e', 2), dok + "FM-" + U8(Baender().Code2BandName(u'e', false)) + "]"},
        {Tag(u'e', 3), dok + "Phone-" + U8(Baender().Code2BandName(u'e', false)) + "]"},
        {Tag(u'e', 4), dok + "Digital-" + U8(Baender().Code2BandName(u'e', false)) + "]"},
        // Band position 30 is every band (mended: it named no band before).
        {29 * 6 + 6, dok + "Mixed-" + U8(Uebersetze(u"alle")) + "]"},
    };
    for (const auto& [tag, caption] : faelle) {
        m.EinzelMatrixDB(tag);
        EXPECT_EQ(U8(m.sCaption), caption) << tag;
    }
    Init(stDXCC);
    // 29 * 6 + 1 = 175 is the CW column of band position 30. The DXCC matrix uses other columns
    // than the DOK matrix: column 4, Digital there, is SAT here.
    m.EinzelMatrixDB(29 * 6 + 1);
    EXPECT_EQ(U8(m.sCaption), "DXCC-Matrix [CW-" + U8(Uebersetze(u"alle")) + "]");
    m.EinzelMatrixDB(Tag(u'e', 4));
    EXPECT_EQ(U8(m.sCaption), "DXCC-Matrix [SAT-" + U8(Baender().Code2BandName(u'e', false)) + "]");
    // -1 repeats the last matrix.
    m.EinzelMatrixDB(-1);
    EXPECT_EQ(m.matrixtag, Tag(u'e', 4));
}

TEST_F(StatMatrixTest, TheSingleDOKMatrixHas99LinesOf25DistrictsWithoutJ) {
    Add(DL({{7, "A01"}, {12, "B"}}));
    Add(DL({{7, "K05"}}));
    Add(DL({{7, "Z99"}, {16, "SSB"}, {18, "14.200"}}));
    Add(DL({{7, "J07"}}));
    Add(DL({{7, "B02"}, {18, "7.020"}}));
    Init(stDOK);
    // Tag 25 is CW on 20 m. A01 has the mark B in field 12 and shows "x", while K05 has no mark
    // and shows "o".
    m.EinzelMatrixDB(Tag(u'e', 1));
    ASSERT_EQ(m.tsmatrix->Count(), 99);
    for (Integer i = 1; i <= 99; ++i) EXPECT_EQ(Zeile(i).size(), 25u);
    EXPECT_EQ(Zeile(1), "x" + std::string(24, ' '));
    // The district after I is K: column 10.
    EXPECT_EQ(Zeile(5), std::string(9, ' ') + "o" + std::string(15, ' '));
    // J07 has no column; Z99 was Phone, B02 on 40 m.
    EXPECT_EQ(Zeile(7), std::string(25, ' '));
    EXPECT_EQ(Zeile(99), std::string(25, ' '));
    EXPECT_EQ(Zeile(2), std::string(25, ' '));
    m.EinzelMatrixDB(Tag(u'e', 6));
    EXPECT_EQ(Zeile(99), std::string(24, ' ') + "o");
    m.EinzelMatrixDB(29 * 6 + 6);
    EXPECT_EQ(Zeile(2), " o" + std::string(23, ' '));
}

TEST_F(StatMatrixTest, AnAbortKeepsTheLinesDoneAndStillSendsTheEnd) {
    Add(DL({{7, "A01"}}));
    Init(stDOK);
    std::vector<enumMatrixFortschritt> modi;
    m.OnFortschritt = [&](enumMatrixFortschritt mode, Integer pos, Integer, bool& abbruch) {
        modi.push_back(mode);
        if (mode == eMatrixFProgress && pos == 3) abbruch = true;
    };
    m.EinzelMatrixDB(Tag(u'e', 1));
    EXPECT_EQ(m.tsmatrix->Count(), 2);
    EXPECT_EQ(Zeile(1)[0], u'o');
    EXPECT_THAT(modi, ElementsAre(eMatrixFInit, eMatrixFProgress, eMatrixFProgress, eMatrixFProgress, eMatrixFEnd));
    // The busy flag has to be released after an abort too. The same object goes straight on to an
    // overview below.
    EXPECT_FALSE(m.InMatrix);
    modi.clear();
    // This handler replaces the first one and aborts at the first progress step of the overview,
    // which reports with its own set of modes. The list was emptied before, so it holds the second
    // run alone.
    m.OnFortschritt = [&](enumMatrixFortschritt mode, Integer, Integer, bool& abbruch) {
        modi.push_back(mode);
        abbruch = mode == eMatrixUebersichtFProgress;
    };
    m.UebersichtDB();
    EXPECT_THAT(modi, ElementsAre(eMatrixUebersichtFInit, eMatrixUebersichtFProgress, eMatrixUebersichtFEnd));
}

TEST_F(StatMatrixTest, NewValuesAreReportedAfterAForcedResetOrAChangedChoice) {
    // A separate object is used here because the test needs to see what each InitWerte call
    // reports and whether it drops the data.
    TStatControlMatrixFkt f;
    f.ForceReset = true;
    bool neu = false;
    f.InitWerte(String(), logbuch, StatSet(stDOK), String(), false, neu, false);
    EXPECT_TRUE(neu);
    // The overview allocates dokarray. Without it, the checks below could not tell data that was
    // kept from data that was dropped.
    f.UebersichtDB();
    ASSERT_NE(f.dokarray, nullptr);
    // The same choice, the empty marks standing for the QSL settings' marks, keeps the data.
    f.InitWerte(String(), logbuch, StatSet(stDOK), String(), false, neu, true);
    EXPECT_FALSE(neu);
    EXPECT_NE(f.dokarray, nullptr);
    // The empty argument has been replaced by the marks from the settings, so a comparison with
    // the raw argument would wrongly see a change.
    EXPECT_EQ(U8(f.statbestaetigtzeichen), "BELQ");
    // "L" differs from "BELQ". The array counted with the old marks no longer fits and has to go.
    f.InitWerte(u"L", logbuch, StatSet(stDOK), String(), false, neu, true);
    EXPECT_TRUE(neu);
    EXPECT_EQ(f.dokarray, nullptr);
    // The marks are the same as in the call before; the switch for special DOKs alone has changed,
    // and that is enough to report new values.
    f.InitWerte(u"L", logbuch, StatSet(stDOK), String(), true, neu, true);
    EXPECT_TRUE(neu);
}

TEST_F(StatMatrixTest, TheDOKOverviewCountsEachDOKOncePerColumnAndOnceInMixed) {
    // Band positions count from a = 1, so code e gives 101 - 96 = 5.
    const Integer e = u'e' - 96;
    // The first two QSOs share DOK and Digital column though their modes differ. They count as one
    // worked DOK, and the mark E of the second confirms it for both.
    Add(DL({{7, "A01"}, {16, "PSK63"}, {18, "14.071"}}));
    Add(DL({{7, "A01"}, {16, "PSK31"}, {18, "14.070"}, {12, "E"}}));
    Add(DL({{7, "A01"}}));
    Add(DL({{7, "B01"}, {16, "FM"}, {18, "14.290"}}));
    Add(DL({{7, "C1"}}));
    Add(DL({{7, "ABCD"}}));
    Add(DL({{2, "OE1XYZ"}, {3, "OE"}, {7, "D01"}}));
    Init(stDOK);
    m.UebersichtDB();
    EXPECT_EQ(U8(m.sCaption), "DOK-Matrix");
    struct Fall {
        Integer spalte, gearbeitet, bestaetigt;
    };
    // Worked in CW are A01 and D01, which gives 2; C1 and ABCD are left out as special DOKs. Mixed
    // holds A01, B01 and D01, which gives 3 and not the sum 1 + 2 + 1 of the columns, because A01
    // was worked in both CW and Digital.
    for (const Fall& f : {Fall{4, 1, 1}, Fall{1, 2, 0}, Fall{2, 1, 0}, Fall{3, 0, 0}, Fall{6, 3, 1}}) {
        EXPECT_EQ(m.DOKAnzahl(e, f.spalte, false), f.gearbeitet) << f.spalte;
        EXPECT_EQ(m.DOKAnzahl(e, f.spalte, true), f.bestaetigt) << f.spalte;
    }
    // Special DOKs (one letter and one digit, four characters) count only when asked for.
    Init(stDOK, true);
    m.UebersichtDB();
    // With special DOKs, CW gains C1 and ABCD: 2 + 2 = 4, and Mixed 3 + 2 = 5.
    EXPECT_EQ(m.DOKAnzahl(e, 1, false), 4);
    EXPECT_EQ(m.DOKAnzahl(e, 6, false), 5);
    // A DXCC restriction drops the DOK of the other country.
    Init(stDOK, false, u"DL");
    m.UebersichtDB();
    // Without D01 from OE, CW keeps A01, and Mixed keeps A01 and B01.
    EXPECT_EQ(m.DOKAnzahl(e, 1, false), 1);
    EXPECT_EQ(m.DOKAnzahl(e, 6, false), 2);
    // Nothing is counted on the all-bands row.
    EXPECT_EQ(m.DOKAnzahl(30, 6, false), 0);
}

TEST_F(StatMatrixTest, TheDXCCOverviewSetsItsFlagsPerEntityBandAndColumn) {
    const Integer e = u'e' - 96;
    // FM and SSB fall into the same DXCC column 2, Phone. The mark Q on the SSB QSO therefore
    // confirms France in that column although the FM QSO has none.
    Add(DL({{2, "F1AB"}, {3, "F"}, {16, "FM"}, {18, "14.290"}}));
    Add(DL({{2, "F1AB"}, {3, "F"}, {16, "SSB"}, {18, "14.200"}, {12, "Q"}}));
    Add(DL({{2, "G4AA"}, {3, "G"}, {16, "FT8"}, {18, "14.074"}}));
    Add(DL({{2, "DL2AA"}, {18, "7.020"}, {12, "X"}}));
    Init(stDXCC);
    m.UebersichtDB();
    EXPECT_EQ(U8(m.sCaption), "DXCC-Matrix");
    const Integer f = Position("F"), g = Position("G"), dl = Position("DL");
    ASSERT_GT(f, 0);
    ASSERT_GT(g, 0);
    // The last index picks the side: 1 holds worked, 0 confirmed.
    auto flag = [&](Integer ent, Integer band, Integer spalte, Integer seite) {
        return (*m.dxarray)[size_t(DxIndex(ent, band, spalte, seite))];
    };
    EXPECT_TRUE(flag(f, e, 2, 0));
    EXPECT_TRUE(flag(f, e, 2, 1));
    EXPECT_TRUE(flag(f, 30, 6, 0));
    // FT8 has column 5 to itself and also counts in Mixed, but must not set Digital, column 3.
    // This depends on the group chosen in SetUp.
    EXPECT_TRUE(flag(g, e, 5, 1));
    EXPECT_TRUE(flag(g, e, 6, 1));
    EXPECT_FALSE(flag(g, e, 3, 1));
    EXPECT_FALSE(flag(g, e, 6, 0));
    EXPECT_TRUE(flag(dl, u'c' - 96, 1, 1));
    // Field 12 is filled here, but X is not among the confirming marks, so Germany stays merely
    // worked.
    EXPECT_FALSE(flag(dl, u'c' - 96, 1, 0));
    // Position 30 gathers the entities of all bands once each: F, G and DL make 3, and France
    // alone is confirmed. On 20 m Phone, its two QSOs count as one.
    EXPECT_EQ(m.DXAnzahl(30, 6, false), 3);
    EXPECT_EQ(m.DXAnzahl(30, 6, true), 1);
    EXPECT_EQ(m.DXAnzahl(e, 2, false), 1);

    m.EinzelMatrixDB(Tag(u'e', 2));
    EXPECT_EQ(Marke("F"), "x");
    EXPECT_EQ(Marke("G"), " ");
    // Mixed on 20 m shows G through its FT8 QSO, while DL was worked on 40 m and shows up when all
    // bands are joined.
    m.EinzelMatrixDB(Tag(u'e', 6));
    EXPECT_EQ(Marke("G"), "o");
    EXPECT_EQ(Marke("DL"), " ");
    m.EinzelMatrixDB(29 * 6 + 6);
    EXPECT_EQ(Marke("DL"), "o");
}

TEST_F(StatMatrixTest, NoRecordIsCountedOutsideTheThirtyBandPositions) {
    // "~" has code 126 and 126 - 96 = 30, the last position. Code 200 would give 104, outside the
    // thirty positions, so the copied rows must be skipped before anything is indexed with them.
    Add(DL({{7, "A01"}, {12, "B"}}));
    // A row of a band code beyond "~", as a foreign program could leave it.
    for (const char* typ : {"O", "X"})
        SQL(u"INSERT INTO " + Tabelle() +
            u" (STyp,SName,Modecode,Bandcode,ModeS,amcs,DXCC,worked,confirmed,confirms,EUWorked,EUconfirm,ModecodeModeS)"
            u" SELECT STyp,SName,Modecode,char(200),ModeS,amcs,DXCC,worked,confirmed,confirms,EUWorked,EUconfirm,"
            u"ModecodeModeS FROM " + Tabelle() + u" WHERE STyp='" + S16(typ) + u"' AND Bandcode='e' AND amcs='0'");
    Init(stDOK);
    m.UebersichtDB();
    Integer summe = 0;
    // The sum over all positions shows that the copied row was not moved to some valid band
    // either: the real A01 on 20 m is the one count.
    for (Integer b = 1; b <= 30; ++b) summe += m.DOKAnzahl(b, 6, false);
    EXPECT_EQ(summe, 1);
    Init(stDXCC, false, String(), true);
    m.UebersichtDB();
    EXPECT_EQ(m.DXAnzahl(30, 6, false), 1);
}

TEST_F(StatMatrixTest, AnEntityBeyondPosition500OfThePrefixListIsNotCounted) {
    // Further current entities until the list holds more than 500 (taken out again at the end:
    // the prefix tables serve the whole test program).
    auto name = [](Integer i) { return u"ZZ" + Strings().IntToStr(1000 + i).substr(1); };
    // The cleanup sits in a destructor because a failed ASSERT leaves the test function at once,
    // and the added entities would otherwise stay in the shared tables.
    struct TWeg {
        std::function<String(Integer)> name;
        ~TWeg() {
            TdbPrefix p(ePrefix);
            for (Integer i = 1; i <= 250; ++i)
                if (p.FindeDXCCPrefix(name(i), name(i))) p.Delete();
            Prefix().LeereCaches();
        }
    };
    // The temporary passed to make_unique runs the same destructor at the end of this statement.
    // It finds nothing to delete as long as this stands before the loop that adds the entities;
    // placed after it, it would remove them all.
    auto weg = std::make_unique<TWeg>(TWeg{name});
    {
        TdbPrefix p(ePrefix);
        for (Integer i = 1; i <= 250; ++i) {
            p.Clear();
            // The number is padded to three digits, 7 giving ZZ007 and 250 giving ZZ250, so the
            // names sort in the order of their numbers.
            p.SetPrefix(name(i));
            p.SetDXCC(name(i));
            p.SetCountry(u"Test " + name(i));
            p.SetSel(u'H');
            ASSERT_TRUE(p.Add());
        }
    }
    // The prefix lists are cached. Without this, Position would search a list from before the
    // additions.
    Prefix().LeereCaches();
    String innen, aussen;
    for (Integer i = 1; i <= 250; ++i) {
        const Integer pos = Position(U8(name(i)));
        ASSERT_GT(pos, 0) << U8(name(i));
        // innen ends as the last added name within the limit, and aussen keeps the first one
        // beyond it.
        if (pos <= 500) innen = name(i);
        else if (aussen.empty()) aussen = name(i);
    }
    // Both must exist, or the added names would not straddle position 500 and the test would prove
    // nothing about the limit.
    ASSERT_FALSE(innen.empty());
    ASSERT_FALSE(aussen.empty());
    Add(DL({{2, "ZZ1A"}, {3, U8(innen)}}));
    Add(DL({{2, "ZZ2A"}, {3, U8(aussen)}}));
    // Both are in the counters; the overview leaves the one beyond 500 out.
    const auto namen = Namen("X");
    ASSERT_NE(std::find(namen.begin(), namen.end(), U8(aussen)), namen.end());
    Init(stDXCC);
    m.UebersichtDB();
    const Integer e = u'e' - 96;
    EXPECT_TRUE((*m.dxarray)[size_t(DxIndex(Position(U8(innen)), e, 1, 1))]);
    EXPECT_EQ(m.DXAnzahl(e, 1, false), 1);
    EXPECT_EQ(m.DXAnzahl(30, 6, false), 1);
    // Running the cleanup here, before the end of the test, lets the last check confirm that the
    // entities are gone.
    weg.reset();
    TdbPrefix p(ePrefix);
    EXPECT_FALSE(p.FindeDXCCPrefix(aussen, aussen));
}

TEST(StatMatrixStufen, AwardLevelsOfTheOverviewCells) {
    struct Fall {
        Integer band, spalte, n;
        const char* text;
    };
    const Integer e = u'e' - 96, a = 1;
    // On a single band the award appears in Mixed but not in CW: 312 on band 5 gives DXCC310 in
    // column 6 and nothing in column 1. Position 30 awards CW and Digital too. Exactly 100 is not
    // enough and 101 is, whereas 331 earns its own level. Position 11 still has awards, position
    // 12 has none.
    const Fall dx[] = {
        {e, 6, 312, "DXCC310"}, {e, 1, 312, ""},     {e, 6, 100, ""},      {e, 6, 101, "DXCC100"},
        {e, 6, 160, "DXCC150"}, {e, 6, 280, "DXCC275"}, {e, 6, 301, "DXCC300"}, {e, 6, 331, "DXCC331"},
        {a, 6, 130, "DXCC125"}, {a, 6, 257, "DXCC255"}, {a, 6, 212, "DXCC210"}, {a, 6, 205, "DXCC200"},
        {30, 1, 176, "DXCC150"}, {30, 3, 151, "DXCC150"}, {11, 6, 299, "DXCC295"}, {12, 6, 299, ""},
    };
    for (const Fall& f : dx)
        EXPECT_EQ(U8(TStatControlMatrixCtrl::DXAward(u"DXCC", f.band, f.spalte, f.n)), f.text) << f.band << "/" << f.n;
    EXPECT_EQ(U8(TStatControlMatrixCtrl::DOKAward(100)), "");
    EXPECT_EQ(U8(TStatControlMatrixCtrl::DOKAward(101)), "DLD100");
    EXPECT_EQ(U8(TStatControlMatrixCtrl::DOKAward(245)), "DLD200");
    // The first numbers not issued: A54 … Z95, K after I.
    EXPECT_EQ(TStatControlMatrixCtrl::ErsteFreieNummer(1), 54);
    EXPECT_EQ(TStatControlMatrixCtrl::ErsteFreieNummer(10), 55);
    EXPECT_EQ(TStatControlMatrixCtrl::ErsteFreieNummer(25), 95);
}

TEST_F(StatMatrixTest, TheOverviewBandsFallBackToTheDefaultWithoutBandsTheListLacks) {
    // The whole settings record is copied, since the test empties both band choices and has to put
    // them back.
    ToSetupStatistik alt = *Setups().getStatistik();
    Setups().getStatistik()->MatrixBaenderDOK = String();
    Setups().getStatistik()->MatrixBaenderDXCC = String();
    std::string dok = "rwabvcdefghijukylxmnopqst";
    // Both letters are in the literal, so find always succeeds and erase gets a valid place.
    for (char c : {'y', 'x'})
        if (!Baender().Mitband(Char(c))) dok.erase(dok.find(c), 1);
    EXPECT_EQ(U8(TStatControlMatrixCtrl::UebersichtBaender(true)), dok);
    EXPECT_EQ(U8(TStatControlMatrixCtrl::UebersichtBaender(false)), "abvcdefghijuk");
    // A stored choice is returned in its own order, "ec", and not sorted like the default.
    Setups().getStatistik()->MatrixBaenderDXCC = u"ec";
    EXPECT_EQ(U8(TStatControlMatrixCtrl::UebersichtBaender(false)), "ec");
    *Setups().getStatistik() = alt;
}

// After random adds, changes and deletes of QSOs through the counters' own hooks, the overview and
// the single matrices answer what a recount of the kept QSOs gives.
TEST_F(StatMatrixTest, OverviewAndSingleMatrixAgreeWithARecountOfTheQSOs) {
    // The fixed seed makes each run use the same sequence, so a failure can be repeated.
    std::mt19937 zufall(138);
    // The DOKs share a district (A01, A02) and lie on both sides of the missing J, so a column
    // shifted by one would show.
    const char* doks[] = {"A01", "A02", "B01", "K05", "Z95", "Y44"};
    struct Mode {
        const char *mode, *freq20, *freq40;
        Integer spalte;
    };
    const Mode modi[] = {{"CW", "14.025", "7.020", 1}, {"FM", "14.290", "7.150", 2}, {"SSB", "14.200", "7.100", 3},
                         {"PSK31", "14.070", "7.035", 4}, {"FT8", "14.074", "7.074", 5}};
    const char* qsl[] = {"", "B", "X", "Q"};
    std::vector<TQSO> log;
    auto neu = [&] {
        const Mode& md = modi[zufall() % 5];
        const bool b40 = zufall() % 2;
        // The elements of a braced list are evaluated from left to right, which keeps the order of
        // the random draws the same on every compiler.
        return DL({{7, doks[zufall() % 6]}, {16, md.mode}, {18, b40 ? md.freq40 : md.freq20}, {12, qsl[zufall() % 4]}});
    };
    ZufallsAenderungen(log, zufall, 60, neu);
    // The recount: (DOK, band position, column) worked and confirmed.
    std::set<std::tuple<std::string, Integer, Integer>> gearb, best;
    for (const TQSO& q : log) {
        Integer spalte = 0;
        for (const Mode& md : modi)
            if (q.at(16) == md.mode) spalte = md.spalte;
        // The test data knows two bands, so the first digit decides: "7.020" is position 3,
        // anything else position 5.
        const Integer b = q.at(18)[0] == '7' ? u'c' - 96 : u'e' - 96;
        const bool bestaetigt = q.at(12).find_first_of("BELQ") != std::string::npos;
        // Each QSO goes into its own column and into Mixed. The sets drop repeats, just as a DOK
        // counts once per cell.
        for (Integer s : {spalte, 6}) {
            gearb.insert({q.at(7), b, s});
            if (bestaetigt) best.insert({q.at(7), b, s});
        }
    }
    auto zaehle = [](const std::set<std::tuple<std::string, Integer, Integer>>& menge, Integer b, Integer s) {
        Integer n = 0;
        for (const auto& [d, bb, ss] : menge) n += bb == b && ss == s;
        return n;
    };
    Init(stDOK);
    m.UebersichtDB();
    for (Integer b : {u'c' - 96, u'e' - 96})
        for (Integer s = 1; s <= 6; ++s) {
            EXPECT_EQ(m.DOKAnzahl(b, s, false), zaehle(gearb, b, s)) << b << "/" << s;
            EXPECT_EQ(m.DOKAnzahl(b, s, true), zaehle(best, b, s)) << b << "/" << s;
        }
    // The single matrices of CW, FM, Phone, Digital and Mixed (FT8 only counts in Mixed there).
    for (Integer b : {u'c' - 96, u'e' - 96})
        for (Integer s : {1, 2, 3, 4, 6}) {
            m.EinzelMatrixDB((b - 1) * 6 + s);
            for (const char* d : doks) {
                const Integer n = std::stoi(std::string(d + 1));
                const Integer distrikt = d[0] <= 'I' ? d[0] - 'A' + 1 : d[0] == 'Z' ? 25 : d[0] - 'A';
                // Confirmed is tested first, because every confirmed entry is also in the worked
                // set and would otherwise show "o".
                const char erwartet = best.count({d, b, s}) ? 'x' : gearb.count({d, b, s}) ? 'o' : ' ';
                EXPECT_EQ(Zeile(n)[size_t(distrikt - 1)], erwartet) << d << " " << b << "/" << s;
            }
        }
}

}  // namespace
}  // namespace sttest

namespace sttest {
namespace {

// The DXCC overview and single matrices after random QSO changes against a recount.
TEST_F(StatMatrixTest, TheDXCCOverviewAgreesWithARecountOfTheQSOs) {
    std::mt19937 zufall(1381);
    // Countries and calls belong together by index, so both are picked with the same random
    // number.
    const char* laender[] = {"DL", "F", "G", "OE", "SM"};
    const char* calls[] = {"DL1AB", "F1AB", "G4AB", "OE1AB", "SM5AB"};
    struct Mode {
        const char *mode, *freq20, *freq40;
        Integer spalte;
    };
    // Unlike in the DOK test, SSB shares column 2 with FM and PSK31 moves to 3. No mode here leads
    // to column 4, so the loop over all six columns also checks that it stays empty.
    const Mode modi[] = {{"CW", "14.025", "7.020", 1}, {"FM", "14.290", "7.150", 2}, {"SSB", "14.200", "7.100", 2},
                         {"PSK31", "14.070", "7.035", 3}, {"FT8", "14.074", "7.074", 5}};
    const char* qsl[] = {"", "B", "X"};
    std::vector<TQSO> log;
    auto neu = [&] {
        const Mode& md = modi[zufall() % 5];
        const unsigned l = zufall() % 5;
        const bool b40 = zufall() % 2;
        return TQSO{{2, calls[l]}, {3, laender[l]}, {5, "EU"}, {16, md.mode}, {18, b40 ? md.freq40 : md.freq20},
                    {12, qsl[zufall() % 3]}};
    };
    ZufallsAenderungen(log, zufall, 50, neu);
    std::set<std::tuple<std::string, Integer, Integer>> gearb, best;
    for (const TQSO& q : log) {
        Integer spalte = 0;
        for (const Mode& md : modi)
            if (q.at(16) == md.mode) spalte = md.spalte;
        const Integer b = q.at(18)[0] == '7' ? u'c' - 96 : u'e' - 96;
        const bool bestaetigt = q.at(12) == "B";
        // Each QSO sets four cells: its band and position 30, each in its own column and in Mixed.
        // A CW QSO on 20 m gives (5,1), (5,6), (30,1) and (30,6).
        for (Integer bb : {b, Integer(30)})
            for (Integer s : {spalte, Integer(6)}) {
                gearb.insert({q.at(3), bb, s});
                if (bestaetigt) best.insert({q.at(3), bb, s});
            }
    }
    Init(stDXCC, false, String(), true);
    m.UebersichtDB();
    for (const char* l : laender) {
        const Integer e = Position(l);
        ASSERT_GT(e, 0) << l;
        for (Integer b : {u'c' - 96, u'e' - 96, 30})
            for (Integer s = 1; s <= 6; ++s) {
                // Side 1 is compared with the worked set and side 0 with the confirmed one.
                // Swapping them would go unnoticed only where both agree.
                EXPECT_EQ((*m.dxarray)[size_t(DxIndex(e, b, s, 1))], gearb.count({l, b, s}) > 0) << l << " " << b << "/" << s;
                EXPECT_EQ((*m.dxarray)[size_t(DxIndex(e, b, s, 0))], best.count({l, b, s}) > 0) << l << " " << b << "/" << s;
            }
    }
    for (Integer b : {u'c' - 96, u'e' - 96})
        for (Integer s : {1, 2, 3, 6}) {
            // The tag is built as in Tag: band 3 with column 2 gives 2 * 6 + 2 = 14.
            m.EinzelMatrixDB((b - 1) * 6 + (s == 6 ? 6 : s));
            for (const char* l : laender) {
                const char erwartet = best.count({l, b, s}) ? 'x' : gearb.count({l, b, s}) ? 'o' : ' ';
                EXPECT_EQ(Marke(l), std::string(1, erwartet)) << l << " " << b << "/" << s;
            }
        }
}

}  // namespace
}  // namespace sttest
