// The worked/confirmed panel over QSOs counted in the real logbook: the cell rules, the grid filled
// from the counters and from the QSOs of a call, the bands and modes shown, and the panel itself on
// an offscreen form: its drawing read back by pixel, its tabs, stored tab, buttons and marker.
#include "test_statistik_zaehler_fixture.h"

#include "foundation/dictionary.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "statistics/stat_tabelle.h"
#include "statistics/stat_tabelle_modul.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_kleine_controls.h"

namespace sttest {
namespace {

// TColor keeps red in its lowest byte, so these are pure red, green and blue.
constexpr TColor kArt1 = 0x0000FF, kArt2 = 0x00FF00, kArt3 = 0xFF0000;

// Field 12 is set even when qslr is empty, so an unconfirmed contact has the field with no letters
// in it.
TQSO Q(const char* call, const char* dxcc, const char* mode, const char* freq, const char* qslr = "") {
    return {{2, call}, {3, dxcc}, {5, "EU"}, {16, mode}, {18, freq}, {12, qslr}};
}

// Turns a band name into the 0-based index used for bb, bbok and the first dimension of the grid.
Integer BI(const char* name) { return Baender().BandC2Index(Baender().BandName2Code(S16(name))); }
// Mode group codes are letters from a on, so subtracting a gives the 0-based mode index of the
// grid; CW has code a and index 0.
Integer MP(const char* gruppe) { return Modi().GetModeCode(S16(gruppe)) - u'a'; }

// Stores contacts in the logbook and its counters, fills grids directly or through a panel on a
// form, and collects the notices the panel would show. Settings, logbook switches and dialog hooks
// are changed for each test and put back in TearDown.
class StatTabelle : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        statistikAlt = *Setups().getStatistik();
        recAlt = logbuch->neuRecProject();
        // X, B and Q confirm a contact but belong to none of the kinds set below, which gives the
        // tests letters that are confirmed without a kind.
        Setups().getQSL()->BestaetigtZeichen = u"JLEXBQ";
        Setups().getWeitere()->DOK = u"DOK";
        Setups().getWeitere()->LDK = u"LDK";
        clusterAlt = Setups().getCluster()->Sonst.LEStatActivePage;
        ToSetupQSL& q = *Setups().getQSL();
        q.QSLbestaetigt[1] = u'J';
        q.QSLbestaetigt[2] = u'L';
        q.QSLbestaetigt[3] = u'E';
        // Kinds 4 and 5 stay unused, except in the tests that set them.
        q.QSLbestaetigt[4] = 0;
        q.QSLbestaetigt[5] = 0;
        q.QSLfarbe_gc[1] = kArt1;
        q.QSLfarbe_gc[2] = kArt2;
        q.QSLfarbe_gc[3] = kArt3;
        hinweiseAlt = MessageDialogHooks();
        // The copy keeps the other hooks as they are and replaces just the notice.
        TMessageDialogHooks h = MessageDialogHooks();
        // Records the three texts joined with "|" and returns at once, so no dialog stops the run.
        // The lambda holds this, so the old hooks must be back before the fixture is destroyed.
        h.Hinweis = [this](const String& c, const String& u, const String& t, bool, bool) {
            hinweise.push_back(U8(c) + "|" + U8(u) + "|" + U8(t));
            return false;
        };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // The form owns the panel and deletes it; the pointer is cleared first so that it does not
        // dangle.
        panel = nullptr;
        form.reset();
        SetMessageDialogHooks(hinweiseAlt);
        Setups().setStatistik(statistikAlt);
        Setups().getCluster()->Sonst.LEStatActivePage = clusterAlt;
        logbuch->neuRecProject() = recAlt;
        StatistikTest::TearDown();
    }
    // Writes the contact to the logbook and also counts it, because the call tab reads the QSOs
    // while the other tabs read the counters. A failed ASSERT leaves just this helper, so the
    // contact is then not counted and the test goes on.
    void Speichere(const TQSO& x) {
        auto q = QSO(x);
        ASSERT_TRUE(q->Add(eDBChangeStd, false)) << x.at(2);
        Add(x);
    }
    TStatGitter Gitter(enumStatTyp c, const char* name, const char* dxcc = "", bool einzel = false) {
        TStatGitter g;
        FuelleStatGitter(g, c, S16(dxcc), S16(name), einzel, logbuch, nullptr, nullptr);
        return g;
    }
    // Lists the filled cells as band/mode=value with the mode counted from 1: a cell at 20 m and
    // CW with value 106 becomes "20/1=106". Empty cells are left out, so a comparison also catches
    // cells that should not be filled.
    static std::vector<std::string> Zellen(const TStatGitter& g) {
        std::vector<std::string> r;
        for (Integer b = 0; b < 26; ++b)
            for (Integer m = 0; m < 30; ++m)
                if (g[size_t(b)][size_t(m)])
                    r.push_back(U8(Baender().Index2Bandname(b, eBandnameMin)) + "/" + std::to_string(m + 1) + "=" +
                                std::to_string(g[size_t(b)][size_t(m)]));
        return r;
    }
    // The panel on a shown offscreen form, initialised for the logbook.
    TqkStatTabelle& Panel(enumStatTab typ = eStatTabLE, Integer breite = 700, Integer hoehe = 420) {
        // Replacing the form also deletes the panel of an earlier call, so references from that
        // call are no longer valid.
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, breite, hoehe);
        panel = new TqkStatTabelle(form.get(), form.get());
        form->Show();
        // Answers the panel's requests from daten, which a test can change between refreshes. The
        // whole record is copied first, since the copy would otherwise overwrite the kind, logbook
        // and name set after it.
        panel->onGetDaten = [this](enumStatTyp e, TaktStatRec& r, bool) {
            ++anfragen;
            r = daten;
            r.stattyp = e;
            r.projectFest = logbuch;
            r.statname = e == stCall ? daten.lecall : e == stDOK ? daten.ledok : daten.dxcc;
        };
        panel->Init(stNone, logbuch, typ, clWhite, clSilver, false);
        return *panel;
    }
    // Reads the bitmap the panel drew into, so the result does not depend on what the screen
    // shows.
    TColor Pixel(Integer x, Integer y) { return panel->PaintImage->Picture().Bitmap().Canvas().Pixels(x, y); }
    // The shown column of a band and row of a mode group.
    Integer Spalte(const char* band) {
        // Counts the shown bands up to and including this one, which gives a column from 1 on;
        // column 0 holds the mode labels. The band must be shown itself, or the result is the
        // column of the one before it.
        Integer n = 0;
        for (Integer i = 0; i <= BI(band); ++i) n += panel->bbok[size_t(i)] ? 1 : 0;
        return n;
    }
    Integer Reihe(const char* gruppe) {
        // Works like Spalte for the rows, and likewise needs a mode group that is shown.
        Integer n = 0;
        for (Integer i = 0; i <= MP(gruppe); ++i) n += panel->mmok[size_t(i)] ? 1 : 0;
        return n;
    }
    std::unique_ptr<TqkForm> form;
    TqkStatTabelle* panel = nullptr;
    TaktStatRec daten;
    int anfragen = 0;
    std::vector<std::string> hinweise;

private:
    ToSetupStatistik statistikAlt;
    TRecProject recAlt;
    Byte clusterAlt = 0;
    TMessageDialogHooks hinweiseAlt;
};

// A cell is 0 when empty, 1 when worked and 101 when confirmed by a letter of no kind. With kinds
// it is 100 plus 2 to the power of each kind's number: J and L give 100 + 2 + 4 = 106, and E adds
// 8 to make 114.
TEST_F(StatTabelle, CellRulesJoinTheKindsOfRowsAndQSOsAndNeverPassTheTopValue) {
    struct TFall {
        const char* was;
        Byte alt;
        Integer conf, wkd;
        const char* zeichen;
        Byte erwartet;
    };
    // The last two cases show that 101 is not a bit to be added: a kind replaces it with 108, not
    // 109, and a letter of no kind leaves 104 as it is.
    const TFall faelle[] = {
        {"kinds 1 and 2", 0, 2, 2, "JL", 106},
        {"letters of no kind", 0, 1, 1, "X", 101},
        {"worked", 0, 0, 3, "", 1},
        {"second row adds kind 3", 106, 1, 1, "E", 114},
        {"same kinds twice stay", 106, 1, 1, "LJ", 106},
        {"worked row keeps confirmed", 106, 0, 5, "", 106},
        {"no kind over a kind keeps it", 104, 1, 1, "Q", 104},
        {"kind over no kind", 101, 1, 1, "E", 108},
    };
    // The cases run separately from each other, each starting from its own old value.
    for (const TFall& f : faelle) EXPECT_EQ(StatZelleZeile(f.alt, f.conf, f.wkd, S16(f.zeichen)), f.erwartet) << f.was;
    // All five kinds, twice: at most 162.
    ToSetupQSL& q = *Setups().getQSL();
    q.QSLbestaetigt[4] = u'B';
    q.QSLbestaetigt[5] = u'Q';
    // The kinds are joined as bits, not summed: 100 + 2 + 4 + 8 + 16 + 32 is 162, and the second
    // pass changes nothing. That keeps the value within a Byte.
    EXPECT_EQ(StatZelleZeile(StatZelleZeile(0, 1, 1, u"JLEBQ"), 1, 1, u"JLEBQ"), 162);

    // QSOs of the call tab.
    EXPECT_EQ(StatZelleQSO(0, u"n"), 1);
    EXPECT_EQ(StatZelleQSO(0, u""), 1);
    EXPECT_EQ(StatZelleQSO(StatZelleQSO(0, u"J"), u"L"), 106);
    EXPECT_EQ(StatZelleQSO(0, u"X"), 101);
    EXPECT_EQ(StatZelleQSO(StatZelleQSO(0, u"X"), u"E"), 108);
    // A contact that is only worked must not lower a confirmed cell.
    EXPECT_EQ(StatZelleQSO(106, u"N"), 106);
}

TEST_F(StatTabelle, TheGridOfANameComesFromItsCounterRowsAndTheTotalRowFillsNoCell) {
    // The 40 m SSB cell gets one plain and one X contact and must read 101. The 8 m contact shares
    // band code z with the totals row, so its cell must hold just its own 108. The F contact must
    // not show up under DL.
    Speichere(Q("DL1AA", "DL", "CW", "14.025", "JL"));
    Speichere(Q("DL2BB", "DL", "SSB", "7.080"));
    Speichere(Q("DL3CC", "DL", "SSB", "7.090", "X"));
    Speichere(Q("DL4DD", "DL", "CW", "40.680", "E"));
    Speichere(Q("F1AA", "F", "CW", "21.020", "J"));
    // The name is given in small letters and must still find DL.
    EXPECT_THAT(Zellen(Gitter(stDXCC, "dl")),
                ::testing::UnorderedElementsAre("20/" + std::to_string(MP("CW") + 1) + "=106",
                                                "40/" + std::to_string(MP("SSB") + 1) + "=101",
                                                "8/" + std::to_string(MP("CW") + 1) + "=108"));
    // Names that are SQL to a careless statement find nothing and break nothing.
    for (const char* n : {"A'01", "%", "D%"}) EXPECT_TRUE(Zellen(Gitter(stDXCC, n)).empty()) << n;
    // Finding F afterwards shows that the odd names above did no harm to the counters.
    EXPECT_EQ(Zellen(Gitter(stDXCC, "F")).size(), 1u);
}

TEST_F(StatTabelle, DistrictsAreLookedUpUnderTheirCountryAndLocatorsByTheirBigSquare) {
    Setups()._GlobDOKDXCC = u"DL";
    TQSO a = Q("DL1AA", "DL", "CW", "14.025");
    // Field 7 is the DOK, 6 the locator and, below, 69 the LDK.
    a[7] = "B01";
    a[6] = "JO31AB";
    Speichere(a);
    TQSO b = Q("DL2AA", "DL", "SSB", "7.080", "L");
    b[69] = "XY";
    Speichere(b);
    // A district is counted under its country; "DLDM" in the data is looked up as "DL". The
    // single-mode rows carry the country always.
    const auto dok = Zellen(Gitter(stDOK, "B01", "DL", true));
    ASSERT_EQ(dok.size(), 1u);
    EXPECT_EQ(Zellen(Gitter(stDOK, "B01", "DLDM", true)), dok);
    // The same district name under another country must find nothing.
    EXPECT_TRUE(Zellen(Gitter(stDOK, "B01", "F", true)).empty());
    const auto ldk = Zellen(Gitter(stLDK, "XY", "DL", true));
    ASSERT_EQ(ldk.size(), 1u);
    EXPECT_EQ(Zellen(Gitter(stLDK, "XY", "DLDM", true)), ldk);
    // The six-character locator is cut to JO31 for the lookup, and its unconfirmed contact gives
    // 1.
    EXPECT_THAT(Zellen(Gitter(stLoc4, "JO31AB")), ::testing::ElementsAre("20/" + std::to_string(MP("CW") + 1) + "=1"));
}

TEST_F(StatTabelle, TheCallTabCountsOnlyTheQSOsOfExactlyThatCall) {
    // DL1AB, DL1AB/P and DL1ABC begin alike, so a search by prefix would mix their contacts. The
    // contacts are spread over different bands to make such a mix visible.
    for (const TQSO& x : {Q("DL1AB/P", "DL", "CW", "14.025", "J"), Q("DL1AB", "DL", "CW", "7.025", "J"),
                          Q("DL1AB", "DL", "CW", "7.026", "L"), Q("DL1AB/P", "DL", "SSB", "21.200"),
                          Q("DL1AB", "DL", "SSB", "3.700", "n"), Q("DL1ABC", "DL", "SSB", "28.500")})
        Speichere(x);
    const std::string cw = std::to_string(MP("CW") + 1), ssb = std::to_string(MP("SSB") + 1);
    // The two 40 m contacts join J and L to 106, while the n on 80 m stays at 1.
    EXPECT_THAT(Zellen(Gitter(stCall, "dl1ab")), ::testing::UnorderedElementsAre("40/" + cw + "=106", "80/" + ssb + "=1"));
    EXPECT_THAT(Zellen(Gitter(stCall, "DL1AB/P")),
                ::testing::UnorderedElementsAre("20/" + cw + "=102", "15/" + ssb + "=1"));
}

TEST_F(StatTabelle, BandColumnsAndModeRowsFollowTheLogbookSwitchesAndTheOwnersLimits) {
    TdbProjectBase& p = *logbuch;
    // The switches with an n are reversed, so true hides the band; the other three show their band
    // when true. After this call no band is chosen.
    auto alleAus = [&] {
        for (auto setze : {&TdbProjectBase::setStabn3c, &TdbProjectBase::setStabn6c, &TdbProjectBase::setStabn9c,
                           &TdbProjectBase::setStabn13c, &TdbProjectBase::setStabn23c, &TdbProjectBase::setStabn33c,
                           &TdbProjectBase::setStabn70c_, &TdbProjectBase::setStabn1p25m, &TdbProjectBase::setStabn2m,
                           &TdbProjectBase::setStabn4m, &TdbProjectBase::setStabn6m, &TdbProjectBase::setStabn10m,
                           &TdbProjectBase::setStabn12m, &TdbProjectBase::setStabn15m, &TdbProjectBase::setStabn17m,
                           &TdbProjectBase::setStabn20m, &TdbProjectBase::setStabn30m, &TdbProjectBase::setStabn40m,
                           &TdbProjectBase::setStabn60m, &TdbProjectBase::setStabn80m, &TdbProjectBase::setStabn160m,
                           &TdbProjectBase::setStabn630m, &TdbProjectBase::setStabn2189m})
            (p.*setze)(true);
        p.setStab0p6c(false);
        p.set_stab1p2c(false);
        p.setStab8m(false);
    };
    // Kept as a copy so that each part of the test can start again from the switches of a new
    // logbook.
    const TRecProject neu = p.neuRecProject();
    alleAus();
    // With no band chosen the table shows all 26 columns instead of an empty grid.
    EXPECT_EQ(WaehleStatSpaltenZeilen(p, eStatTabLE, false, String(), String()).spalten, 26);
    // The allowed band codes "eg" pick their two columns even though the switches choose nothing.
    TStatSpaltenZeilen eg = WaehleStatSpaltenZeilen(p, eStatTabLE, false, u"eg", String());
    EXPECT_EQ(eg.spalten, 2);
    EXPECT_TRUE(eg.bb[size_t(BI("20m"))] && eg.bb[size_t(BI("15m"))]);
    p.neuRecProject() = neu;
    // With the switches of a new logbook: "eg" keeps 20 m and 15 m only.
    eg = WaehleStatSpaltenZeilen(p, eStatTabLE, false, u"eg", String());
    EXPECT_EQ(eg.spalten, 2);
    // The last argument limits the mode groups in the same way, here to two rows.
    EXPECT_EQ(WaehleStatSpaltenZeilen(p, eStatTabLE, false, String(), u"ab").zeilen, 2);

    // Every band switched on: 33 cm and 1.25 m are bands only under the limits of IARU region 2.
    alleAus();
    for (auto setze : {&TdbProjectBase::setStabn3c, &TdbProjectBase::setStabn6c, &TdbProjectBase::setStabn9c,
                       &TdbProjectBase::setStabn13c, &TdbProjectBase::setStabn23c, &TdbProjectBase::setStabn33c,
                       &TdbProjectBase::setStabn70c_, &TdbProjectBase::setStabn1p25m, &TdbProjectBase::setStabn2m,
                       &TdbProjectBase::setStabn4m, &TdbProjectBase::setStabn6m, &TdbProjectBase::setStabn10m,
                       &TdbProjectBase::setStabn12m, &TdbProjectBase::setStabn15m, &TdbProjectBase::setStabn17m,
                       &TdbProjectBase::setStabn20m, &TdbProjectBase::setStabn30m, &TdbProjectBase::setStabn40m,
                       &TdbProjectBase::setStabn60m, &TdbProjectBase::setStabn80m, &TdbProjectBase::setStabn160m,
                       &TdbProjectBase::setStabn630m, &TdbProjectBase::setStabn2189m})
        (p.*setze)(false);
    p.setStab0p6c(true);
    p.set_stab1p2c(true);
    p.setStab8m(true);
    const Byte region = Setups().getWeitere()->BandgrenzenIARU;
    // The two regions differ by exactly the two bands named above, 24 columns against 26, and code
    // x is one of them.
    for (const auto& [r, spalten] : {std::pair<Byte, Integer>{1, 24}, {2, 26}}) {
        Setups().getWeitere()->BandgrenzenIARU = r;
        const TStatSpaltenZeilen a = WaehleStatSpaltenZeilen(p, eStatTabLE, false, String(), String());
        EXPECT_EQ(a.spalten, spalten) << int(r);
        EXPECT_EQ(a.bb[size_t(Baender().BandC2Index(u'x'))], r == 2);
    }
    // The IARU region is not among the settings this class restores in TearDown, so it is put back
    // here.
    Setups().getWeitere()->BandgrenzenIARU = region;
    p.neuRecProject() = neu;

    // The cluster kinds never show 0.6 cm, 1.2 cm and 8 m only by their own switches.
    p.setStab0p6c(true);
    p.set_stab1p2c(true);
    p.setStab8m(true);
    // The logbook's own switches for these bands are on, so a hidden column shows that the cluster
    // kinds ignore them. Index 0 is 0.6 cm, 1 is 1.2 cm and 13 is 8 m.
    for (enumStatTab t : {eStatTabClusterHaupt, eStatTabClusterEine, eStatTabLECluster}) {
        p.setStabcl1p2c(false);
        p.setStabcl8m(false);
        TStatSpaltenZeilen c = WaehleStatSpaltenZeilen(p, t, false, String(), String());
        EXPECT_FALSE(c.bb[0] || c.bb[1] || c.bb[13]) << int(t);
        p.setStabcl1p2c(true);
        p.setStabcl8m(true);
        c = WaehleStatSpaltenZeilen(p, t, false, String(), String());
        EXPECT_TRUE(!c.bb[0] && c.bb[1] && c.bb[13]) << int(t);
    }

    // Single modes: the slots "CW" and "FT8" give those two rows.
    for (const char16_t* m : {u"CW", u"SSB", u"FT8"}) Modi().AddEinzelModiAlt(m);
    // The slots are numbered from 1 to 30, while the rows of mm count from 0.
    for (Integer s = 1; s <= 30; ++s) p.setStabEinzelModi(s, String());
    p.setStabEinzelModi(1, u"CW");
    p.setStabEinzelModi(2, u"FT8");
    const TStatSpaltenZeilen e = WaehleStatSpaltenZeilen(p, eStatTabLE, true, String(), String());
    EXPECT_EQ(e.zeilen, 2);
    for (Integer m = 0; m < 30; ++m)
        if (e.mm[size_t(m)]) EXPECT_TRUE(Modi().GetEinzelModiAlt(m) == u"CW" || Modi().GetEinzelModiAlt(m) == u"FT8");
    // No slot: only the positions that have a mode.
    for (Integer s = 1; s <= 30; ++s) p.setStabEinzelModi(s, String());
    // The grid has 30 mode rows, so a longer list of modes is cut there.
    EXPECT_EQ(WaehleStatSpaltenZeilen(p, eStatTabLE, true, String(), String()).zeilen,
              std::min<Integer>(30, Modi().AnzEinzelModiAlt()));
}

TEST_F(StatTabelle, TheDrawnSquareShowsTheKindsColoursLeftAndRightAndItsBorder) {
    Speichere(Q("DL1AA", "DL", "CW", "14.025", "J"));
    Speichere(Q("DL2AA", "DL", "CW", "14.030", "E"));
    Speichere(Q("DL3AA", "DL", "SSB", "7.080"));
    TqkStatTabelle& t = Panel();
    daten.dxcc = u"DL";
    daten.caption = u"DL (Fed. Rep. of Germany)";
    t.UpdateLEStatWin(true, 0, eAktStatNone, false);
    // J is kind 1 and E kind 3, so the cell reads 100 + 2 + 8 = 110 and the square has two
    // colours.
    ASSERT_EQ(t.LEStatBA[0][size_t(BI("20m"))][size_t(MP("CW"))], 110);
    SaveFormScreenshot(form.get(), u"stat_tabelle_panel");
    // Squares of 3 pixels or less have no border, and the pixel checks below count on one.
    ASSERT_GT(t.Panelhoehe, 3);
    const TRect q = t.ZellQuadrat(Spalte("20m"), Reihe("CW"));
    const Integer mitteY = (q.Top + q.Bottom) / 2;
    // Left is the border itself and Right lies just outside the square, so Left + 1 and Right - 2
    // are the outermost pixels of the fill.
    EXPECT_EQ(Pixel(q.Left + 1, mitteY), kArt1);
    EXPECT_EQ(Pixel(q.Right - 2, mitteY), kArt3);
    // The border is not the fill; the worked cell carries the worked colour.
    EXPECT_NE(Pixel(q.Left, mitteY), kArt1);
    const TRect w = t.ZellQuadrat(Spalte("40m"), Reihe("SSB"));
    // The mask drops the top byte of the colour value, which a pixel read back does not carry.
    EXPECT_EQ(Pixel((w.Left + w.Right) / 2, (w.Top + w.Bottom) / 2), Setups().FarbeStatEmpfang_gc & 0xFFFFFF);
    EXPECT_EQ(U8(t.btnLogListeKv4->Caption()), U8(Uebersetze(u"Log-Einträge") + u"|" + Uebersetze(u"für") + u" DL"));
    // Besides the band columns the width has room for 12 characters.
    EXPECT_EQ(t.panelwidth_, (t.GesAnzSpalten * t.Anzzeichen + 12) * t.Zeichenwidth);
    // Any centimetre band widens every column to four characters.
    EXPECT_EQ(t.Anzzeichen, t.bbok[2] || t.bbok[3] || t.bbok[4] || t.bbok[5] || t.bbok[6] || t.bbok[7] || t.bbok[8] ? 4 : 3);
    t.Baender_erlaubt = u"ec";
    t.DrawLEStatTabelle(nullptr);
    // The width is worked out again on each drawing: with "ec" the columns need three characters,
    // and with "ecm" below they need four.
    EXPECT_EQ(t.Anzzeichen, 3);
    logbuch->setStabn23c(false);
    t.Baender_erlaubt = u"ecm";
    t.DrawLEStatTabelle(nullptr);
    EXPECT_EQ(t.Anzzeichen, 4);
}

TEST_F(StatTabelle, TheNightAndContrastSchemesGiveTheRowsTheirOwnColours) {
    Speichere(Q("DL1AA", "DL", "CW", "14.025", "J"));
    Speichere(Q("DL3AA", "DL", "SSB", "7.080"));
    daten.dxcc = u"DL";
    const enumFarbschema alt = Setups().getLayout()->FarbschemaIntern;
    struct TFall {
        enumFarbschema schema;
        const char16_t* bild;
        TColor ungerade;
    };
    for (const TFall& f : {TFall{eFarbschemaBuntKV5, u"stat_tabelle_panel_kv5", clSilver},
                           TFall{eFarbschemaNachtKV7, u"stat_tabelle_panel_nacht", TColor(0x322525)},
                           TFall{eFarbschemaKontrastKV7, u"stat_tabelle_panel_kontrast", TColor(0xEEEEEE)}}) {
        // The scheme is set before the panel is built, so each round starts with a new panel in
        // that scheme.
        Setups().getLayout()->FarbschemaIntern = f.schema;
        TqkStatTabelle& t = Panel();
        t.UpdateLEStatWin(true, 0, eAktStatNone, false);
        SaveFormScreenshot(form.get(), f.bild);
        // The first scheme's colour is not compared here; for it the test just checks that the row
        // is painted in the colour the panel holds.
        if (f.schema != eFarbschemaBuntKV5) EXPECT_EQ(t.GrauColor_gc, f.ungerade) << int(f.schema);
        // The row under CW (odd) in its colour, left of the mode label's text.
        const TRect z = t.ZellRechteck(0, Reihe("CW"));
        EXPECT_EQ(Pixel(z.Left, z.Bottom - 1), t.GrauColor_gc & 0xFFFFFF) << int(f.schema);
    }
    // TearDown of this class does not restore the layout, so the scheme is put back here.
    Setups().getLayout()->FarbschemaIntern = alt;
}

TEST_F(StatTabelle, FiveKindsSplitTheSquareAsTheTableSays) {
    TBitmap b;
    b.SetSize(40, 40);
    ToSetupQSL& q = *Setups().getQSL();
    // Kinds count from 1, so entry 0 is a filler. The five colours differ so that each part can be
    // told apart.
    const TColor f[6] = {0, 0x000011, 0x000022, 0x000033, 0x000044, 0x000055};
    for (size_t k = 1; k <= 5; ++k) q.QSLfarbe_gc[k] = f[k];
    // o = 13: a = round(12/3 + 1) = 5, h = round(12/2 + 1) = 7.
    ZeichneStatQuadrat(b.Canvas(), TRect(10, 10, 23, 23), 162, clWhite);
    TCanvas& c = b.Canvas();
    EXPECT_EQ(c.Pixels(10, 22), f[1]);   // left third, full height
    EXPECT_EQ(c.Pixels(15, 10), f[2]);   // [L+a, L+2a) top
    EXPECT_EQ(c.Pixels(22, 16), f[3]);   // [L+2a-1, R) top
    EXPECT_EQ(c.Pixels(15, 17), f[4]);   // bottom middle
    EXPECT_EQ(c.Pixels(22, 22), f[5]);   // bottom right
    // 101 has no kind, so the square is filled with the colour passed in. Pixel 16,16 had the
    // colour of kind 2 before, which shows that the square was painted over.
    ZeichneStatQuadrat(c, TRect(10, 10, 23, 23), 101, clWhite);
    EXPECT_EQ(c.Pixels(16, 16), clWhite);
}

TEST_F(StatTabelle, SmallSquaresHaveNoBordersAndTheFontShrinksOnlyWhenAskedAndNotBelowEight) {
    Speichere(Q("DL1AA", "DL", "CW", "14.025", "J"));
    daten.dxcc = u"DL";
    Setups().getStatistik()->StatTabelleSchriftAnpassen = false;
    TqkStatTabelle& t = Panel(eStatTabLE, 200, 120);
    t.iFontSize2 = 14;
    t.UpdateLEStatWin(true, 0, eAktStatNone, false);
    // The size without fitting is the measure for the next drawing. The form is small on purpose,
    // so that the font has to shrink once fitting is on.
    const Integer ohne = t.SchriftGroesse;
    Setups().getStatistik()->StatTabelleSchriftAnpassen = true;
    t.DrawLEStatTabelle(nullptr);
    EXPECT_LT(t.SchriftGroesse, ohne);
    EXPECT_GE(t.SchriftGroesse, 8);
    // A tiny square: its pixels are all the fill, no border and no current-cell frame.
    t.FScale = 0.3;
    // The current cell is the very square examined below, so a frame would have to appear around
    // it.
    daten.bandcode = Baender().BandName2Code(u"20m");
    daten.modecode = u'a';
    t.UpdateLEStatWin(true, 0, eAktStatNone, false);
    ASSERT_LE(t.Panelhoehe, 3);
    const TRect q = t.ZellQuadrat(Spalte("20m"), Reihe("CW"));
    for (Integer x = q.Left; x < q.Right; ++x)
        for (Integer y = q.Top; y < q.Bottom; ++y) EXPECT_EQ(Pixel(x, y), kArt1) << x << "," << y;
    // A frame around the current cell would lie just outside its square.
    EXPECT_NE(Pixel(q.Left - 2, q.Top - 2), clRed);
}

TEST_F(StatTabelle, RefreshesWaitForInitAndTheContestKindMarksNoCurrentCell) {
    // Built by hand instead of through Panel, because Panel calls Init and this part needs a panel
    // before that.
    form = std::make_unique<TqkForm>(nullptr);
    panel = new TqkStatTabelle(form.get(), form.get());
    panel->onGetDaten = [this](enumStatTyp, TaktStatRec&, bool) { ++anfragen; };
    panel->UpdateLEStatWin(true, 0, eAktStatNone, false);
    EXPECT_EQ(anfragen, 0);
    form.reset();
    daten.dxcc = u"DL";
    daten.bandcode = u'e';
    daten.modecode = u'a';
    TqkStatTabelle& t = Panel(eStatTabWAG);
    // The data are the same in both calls. With false the contest kind clears band and mode, so no
    // cell is marked; with true the band of the contact is taken over.
    t.UpdateLEStatWin(false, 0, eAktStatNone, false);
    EXPECT_EQ(t.aktdaten.bandcode, 0);
    EXPECT_EQ(t.aktdaten.modecode, 0);
    t.UpdateLEStatWin(true, 0, eAktStatNone, false);
    EXPECT_EQ(t.aktdaten.bandcode, u'e');
}

TEST_F(StatTabelle, TabsFollowTheKindTheSwitchesAndTheContactsData) {
    // With this off, a district tab is hidden as long as the contact has no value for it.
    Setups().getStatistik()->ReiterImmer = false;
    TqkStatTabelle& t = Panel();
    auto sichtbar = [&](const char16_t* name) {
        for (TTabSheet* s : t.tabs)
            if (s->Name() == name) return s->TabVisible();
        // An unknown name also gives false, so a misspelt page would pass a check for hidden.
        return false;
    };
    daten.dxcc = u"DL";
    t.UpdateLEStatWin(true, 0, eAktStatNone, false);
    EXPECT_FALSE(sichtbar(u"ptabDOK"));
    EXPECT_TRUE(sichtbar(u"ptabDXCC") && sichtbar(u"ptabLocator") && sichtbar(u"ptabCall"));
    daten.ledok = u"B01";
    // The page can be opened now because the contact has a DOK.
    t.setactivepagename(u"ptabDOK");
    EXPECT_EQ(U8(t.getactivepagename()), "ptabDOK");
    daten.ledok.clear();
    t.UpdateLEStatWin(false, 0, eAktStatNone, false);
    EXPECT_TRUE(sichtbar(u"ptabDOK"));  // the active page stays
    // Once another page is active, the next setTabVisible hides the DOK tab, whose value is still
    // empty.
    t.setactivepagename(u"ptabDXCC");
    t.setTabVisible();
    EXPECT_FALSE(sichtbar(u"ptabDOK"));
    // An unknown name still refreshes.
    const int vorher = anfragen;
    t.setactivepagename(u"ptabGibtEsNicht");
    EXPECT_GT(anfragen, vorher);

    // The cluster kinds: DXCC, WAE, WAZ, IOTA and Locator by their switches; Call as it was.
    logbuch->setStabclniota(true);
    // The cluster kinds leave the Call tab alone, so the test compares with its state before and
    // not with a fixed value.
    const bool call = sichtbar(u"ptabCall");
    t.SeteTyp(eStatTabLECluster);
    EXPECT_TRUE(sichtbar(u"ptabDXCC") && sichtbar(u"ptabWAE") && sichtbar(u"ptabCQ") && sichtbar(u"ptabLocator"));
    EXPECT_FALSE(sichtbar(u"ptabIOTA") || sichtbar(u"ptabDOK") || sichtbar(u"ptabLog1"));
    EXPECT_EQ(sichtbar(u"ptabCall"), call);
    // The owl kind keeps its kind; one statistic of a kind without a tab shows none.
    t.SeteTyp(eStatTabEule);
    EXPECT_EQ(t.eTyp, eStatTabLECluster);
    // The kind is set directly in the field, so nothing happens until setTabVisible runs.
    t.eTyp = eStatTabStatistikEine;
    t.Reiter = stLoc6;
    t.setTabVisible();
    for (TTabSheet* s : t.tabs) EXPECT_FALSE(s->TabVisible()) << U8(s->Name());
}

TEST_F(StatTabelle, TheLogbookLabelShowsOnlyInTheClusterWindowsWithTheNameCutAtTen) {
    const String name = logbuch->Name();
    logbuch->setName(u"Ein langes Logbuch");
    for (auto [typ, sichtbar] : {std::pair{eStatTabClusterHaupt, true}, {eStatTabClusterEine, true}, {eStatTabLE, false},
                                 {eStatTabLECluster, false}, {eStatTabWAG, false}}) {
        TqkStatTabelle& t = Panel(typ);
        EXPECT_EQ(t.lLogname->Visible(), sichtbar) << int(typ);
        // The caption is set for all five kinds and just its visibility differs. "Ein langes" is
        // exactly ten characters, after which the dots follow.
        EXPECT_EQ(U8(t.lLogname->Caption()), U8(Uebersetze(u"Log")) + ": Ein langes... ") << int(typ);
    }
    logbuch->setName(u"Kurz");
    // A name of up to ten characters stays whole and gets no dots.
    EXPECT_EQ(U8(Panel(eStatTabClusterHaupt).lLogname->Caption()), U8(Uebersetze(u"Log")) + ": Kurz ");
    logbuch->setName(name);
}

TEST_F(StatTabelle, TheSearchResultPanelHasNoTabsAndShowsTheContactSetByHand) {
    Speichere(Q("DL1AA", "DL", "CW", "14.025", "J"));
    form = std::make_unique<TqkForm>(nullptr);
    form->SetBounds(0, 0, 500, 300);
    form->Show();
    // The function returns a more general type, so the cast is needed to reach the panel's own
    // members.
    auto* t = dynamic_cast<TqkStatTabelle*>(ErzeugeEulenStatTabelle(form.get(), form.get()));
    ASSERT_NE(t, nullptr);
    EXPECT_FALSE(t->pcStat->Visible());
    EXPECT_FALSE(t->panelobensname->Visible());
    TaktStatRec r;
    r.projectFest = logbuch;
    r.dxcc = r.statname = u"DL";
    r.stattyp = stDXCC;
    // This panel has no onGetDaten here, so the contact comes from the record passed in by hand.
    t->setDatenManuell(r);
    t->UpdateLEStatWin(true, 0, eAktStatNone, false);
    EXPECT_EQ(t->LEStatBA[0][size_t(BI("20m"))][size_t(MP("CW"))], 102);
    // A second panel of the same owner is not named again.
    auto* zweite = ErzeugeEulenStatTabelle(form.get(), form.get());
    // Component names must be unique within an owner, and VCL raises an exception for a duplicate.
    // The second panel therefore stays unnamed, and the search by name still finds the first.
    EXPECT_NE(zweite, nullptr);
    EXPECT_EQ(form->FindComponent(u"qkStatTabelle_"), t);
}

TEST_F(StatTabelle, TheStoredTabCodeOpensItsPageAndUnknownCodesChangeNothing) {
    TqkStatTabelle& t = Panel();
    TLogVorgabe& lv = *logbuch->getLogVorgabeP();
    t.pcStat->SetActivePage(t.tabs[7]);  // Locator
    t.SpeichereStatTab();
    // The code stored for the Locator page equals its index in tabs.
    EXPECT_EQ(lv.stattab_, 7);
    // The order matters. Code 0 is tried while Locator is open, so DXCC must really be opened, and
    // the unknown 23 follows code 1, so DXCC has to stay open.
    for (auto [code, seite] : {std::pair<Byte, const char*>{0, "ptabDXCC"}, {22, "ptabCall"}, {1, "ptabDXCC"},
                               {23, "ptabDXCC"}, {7, "ptabLocator"}}) {
        lv.stattab_ = code;
        t.StatTab2ActivePage();
        EXPECT_EQ(U8(t.getactivepagename()), seite) << int(code);
    }
    // Other kinds keep it in the cluster settings.
    t.eTyp = eStatTabLECluster;
    t.pcStat->SetActivePage(t.tabs[3]);
    t.SpeichereStatTab();
    EXPECT_EQ(Setups().getCluster()->Sonst.LEStatActivePage, 3);
}

TEST_F(StatTabelle, ButtonsWithoutDataAndTheMarkerOverAnEmptyCellSayWhyNothingOpens) {
    TqkStatTabelle& t = Panel();
    t.UpdateLEStatWin(true, 0, eAktStatNone, false);
    EXPECT_EQ(U8(t.btnLogListeKv4->Caption()), U8(Uebersetze(u"alle Log-Einträge")));
    // The click handler is called directly, and its notice lands in hinweise through the hook from
    // SetUp.
    t.btnLogListeKv3Click(nullptr);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0], "Korvane|" + U8(Uebersetze(u"Statistik")) + "|" + U8(Uebersetze(u"keine QSO-Daten ausgewählt")));
    daten.dxcc = u"DL";
    t.UpdateLEStatWin(true, 0, eAktStatNone, false);
    const TRect z = t.ZellRechteck(2, 3);
    // The point lies just inside column 2, row 3. The marker keeps the cell in its Tag as column
    // times 100 plus row, which gives 203.
    t.PaintImageMouseMove(z.Left + 1, z.Top + 1);
    EXPECT_EQ(t.btnaktbandmode->Tag(), 203);
    // No contact was stored in this test, so the marked cell is empty and the click gives a notice
    // instead of a list.
    t.btnAktBandModeClick(nullptr);
    ASSERT_EQ(hinweise.size(), 2u);
    EXPECT_EQ(hinweise[1], "Korvane|" + U8(Uebersetze(u"Statistik")) + "|" + U8(Uebersetze(u"keine QSO-Daten vorhanden")));
    // Left of the grid hits column 1, above it row 1.
    t.PaintImageMouseMove(0, 0);
    EXPECT_EQ(t.btnaktbandmode->Tag(), 101);
}

}  // namespace
}  // namespace sttest
