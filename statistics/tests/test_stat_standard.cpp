// The standard statistic list over the real logbook's counters: the all and details views, the
// text header and rows, the footer search of a filtered list, the range of its outputs and the
// two-file export.
#include "test_statistik_zaehler_fixture.h"

#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/mainthread.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/forms.h"
#include "statistics/stat_standard.h"
#include "statistics/statistiken.h"
#include "tables/districts/dok_ldk.h"
#include "tables/ref/band_table.h"
#include "ui/browser/kbrowser.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_form.h"

#include <filesystem>
#include <map>
#include <fstream>

namespace sttest {
namespace {

using ::testing::ElementsAre;

// Builds a QSO as a map from field number to text: 2 is the call, 3 the entity, 16 the mode and 18
// the frequency in MHz. A field given in mehr replaces the default, so {{16, "SSB"}, {18,
// "14.200"}} turns the CW contact on 14.025 into an SSB one and leaves field 5 at "EU".
TQSO Q(const std::string& call, const std::string& dxcc, TQSO mehr = {}) {
    TQSO q = {{2, call}, {3, dxcc}, {5, "EU"}, {16, "CW"}, {18, "14.025"}};
    // Assigning through operator[] overwrites a default; insert would keep the value already
    // there.
    for (auto& [k, v] : mehr) q[k] = v;
    return q;
}

// Puts a statistic list on a real form over the counters that Add fills and reads it back in two
// steps: Refs walks the query for the row references, and Zeilen has the control build the text of
// each. The tests change layout and statistic settings through shared pointers, so SetUp copies
// both and TearDown writes the copies back. The tests call Add before Liste, so the list opens on
// finished counters.
class StatStandard : public StatistikTest {
protected:
    void SetUp() override {
        StatistikTest::SetUp();
        // The getters return pointers to the live settings, so the values are copied; a saved
        // pointer would show the test's own changes in TearDown.
        layoutAlt = *Setups().getLayout();
        statAlt = *Setups().getStatistik();
        // The text view, whose rows the list keeps as texts.
        Setups().getLayout()->Blinde = true;
    }
    void TearDown() override {
        // The control was built with raw pointers to brow, the table and the form, so it goes
        // first. The form then takes brow with it, and the table goes last.
        ctrl.reset();
        form.reset();
        tabelle.reset();
        *Setups().getLayout() = layoutAlt;
        *Setups().getStatistik() = statAlt;
        // The base class comes last, after the objects that were built on its logbook are gone.
        StatistikTest::TearDown();
    }
    static void Pumpe() {
        // CheckSynchronize returns true as long as it ran a queued call, so the loop empties the
        // main thread's queue before the window messages are handled.
        while (CheckSynchronize(0)) {
        }
        Application->ProcessMessages();
    }
    // The list of the kind in list 53 on a shown form, in the all view (or with a filter).
    TStatistikBrowCtrl& Liste(enumsetStatTyp was, const String& dxcc = u"DL", const String& filter = String(), Integer id = 53) {
        // A test may call Liste twice. The old control must be gone before the next line replaces
        // the form, because that destroys the browser it points to.
        ctrl.reset();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(20, 20, 900, 700);
        brow = new TqkBrow(form.get());
        brow->SetAlign(alClient);
        tabelle = std::make_unique<TdbStatistik>(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        ctrl = std::make_unique<TStatistikBrowCtrl>(brow, false, logbuch, tabelle.get(), form.get(), 57, was);
        form->Show();
        String knopf, caption;
        // An empty filter asks for the all view, a filter for the filtered list. The texts
        // returned in knopf and caption are not used here.
        ctrl->ReInit(id, false, was, knopf, filter.empty(), caption, dxcc, filter);
        brow->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        Pumpe();
        return *ctrl;
    }
    // The references of the rows the list's query holds, in its order.
    std::vector<Integer> Refs() {
        // Reads the references through a second record linked to the query's current row. Without
        // a query the result is empty.
        std::vector<Integer> r;
        auto* q = brow->GetDataSet();
        if (!q) return r;
        // The walk moves the query's cursor, so its position is kept and put back at the end.
        // Otherwise a check of the current row after Refs or Zeilen would see the end of the list.
        const Integer n = q->RecNo();
        TdbStatistik t(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        for (q->First(); !q->Eof(); q->Next()) {
            // The record is linked for one row at a time and released before Next moves the query.
            t.LinkTable(q);
            r.push_back(t.getWorkRefNr());
            t.UnLinkTable();
        }
        if (n > 0) q->SetRecNo(n);
        return r;
    }
    // The rows the list shows, trimmed on the right.
    std::vector<std::string> Zeilen() {
        // Builds the text through the control's own DoBrowBuildRow from nothing but the reference,
        // so a test compares list text without reading the screen.
        std::vector<std::string> r;
        for (Integer ref : Refs()) {
            RowRec rr;
            rr.Ref = ref;
            ctrl->DoBrowBuildRow(rr);
            r.push_back(U8(TrimRight(AnsiToString(rr.Row))));
        }
        return r;
    }
    // The first field of each row (the entity's name).
    std::vector<std::string> ListNamen() {
        // Cuts the row at its first ";" and trims the padding: " DL             ;..." gives "DL".
        std::vector<std::string> r;
        for (const std::string& z : Zeilen()) r.push_back(U8(Trim(S16(z.substr(0, z.find(';'))))));
        return r;
    }
    // Makes the row with this name the current one. The blank after the name stops "F" from
    // matching a longer name that starts with F; it also means a name that fills its column
    // completely is not found.
    void Waehle(const std::string& name) {
        for (Integer ref : Refs()) {
            RowRec rr;
            rr.Ref = ref;
            ctrl->DoBrowBuildRow(rr);
            if (U8(Trim(AnsiToString(rr.Row))).rfind(name + " ", 0) == 0) {
                brow->SetAndUpdateBrowser(rr.Ref, eBrowRefExakt, true, u"");
                Pumpe();
                return;
            }
        }
        // ADD_FAILURE marks the test as failed but lets it run on, with the current row unchanged.
        ADD_FAILURE() << "no row " << name;
    }
    // Saves a screenshot only when the environment variable is set and not empty, so a normal run
    // writes no picture.
    static void Bild(TCustomForm* f, const char16_t* name) {
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(f, name));
    }

    ToSetupLayout layoutAlt;
    ToSetupStatistik statAlt;
    std::unique_ptr<TqkForm> form;
    // Owned by the form, so it is valid only as long as form holds the object it was created with.
    TqkBrow* brow = nullptr;
    std::unique_ptr<TdbStatistik> tabelle;
    // Declared last and therefore destroyed first, the same order that TearDown keeps by hand.
    std::unique_ptr<TStatistikBrowCtrl> ctrl;
};

// Two DL contacts, one of them with "B" in field 12, must give 2 worked and 1 confirmed, and the
// single F contact 1 and 0. The different modes of the DL contacts must not split the entity into
// two rows.
TEST_F(StatStandard, TheDxccAllViewListsOneTotalsRowPerEntityWithItsCounts) {
    Add(Q("DL1AA", "DL", {{12, "B"}}));
    Add(Q("DL2BB", "DL", {{16, "SSB"}, {18, "14.200"}}));
    Add(Q("F5XY", "F"));
    TStatistikBrowCtrl& c = Liste(StatSet(stDXCC));
    const std::vector<std::string> z = Zeilen();
    ASSERT_EQ(z.size(), 2u);
    // One blank, the name padded to 15 characters and the separator make 17 characters.
    EXPECT_EQ(z[0].substr(0, 17), " DL             ;");
    EXPECT_NE(z[0].find(";       2;       1"), std::string::npos) << z[0];
    EXPECT_NE(z[1].find(";       1;       0"), std::string::npos) << z[1];
    EXPECT_EQ(U8(c.getBtnCaptionAlleOderDetails()), U8(Statistiken().GetStatString(StatSet(stDXCC), 1)));
    // The all view runs on key 3, the details and filtered views on key 1; other tests here check
    // the switch between them.
    EXPECT_EQ(brow->GetCurrentKeyNr(), 3);
}

// Names that sort outside "0" to "zzzzzz" are listed too.
TEST_F(StatStandard, TheAllViewListsLogFieldValuesWhateverTheirFirstCharacter) {
    // The four contacts share one entity and differ in field 60, which stLog1 counts, so four rows
    // can come only from that field.
    Add(Q("DL1AA", "DL", {{60, "Österreich"}}));
    Add(Q("DL2BB", "DL", {{60, "#1"}}));
    Add(Q("DL3CC", "DL", {{60, "~x"}}));
    Add(Q("DL4DD", "DL", {{60, "Wien"}}));
    Liste(StatSet(stLog1));
    std::vector<std::string> n = ListNamen();
    // Both sides are sorted the same way, because the database may order "Ö", "#" and "~"
    // differently from std::sort. The test is about which names appear, not their order.
    std::sort(n.begin(), n.end());
    std::vector<std::string> erwartet;
    for (const std::string& s : StatistikTest::Namen("A")) erwartet.push_back(s);
    std::sort(erwartet.begin(), erwartet.end());
    EXPECT_EQ(n, erwartet);
    // The expected names come from the counters themselves, so this fixed number catches a name
    // that is missing on both sides.
    EXPECT_EQ(n.size(), 4u);
}

TEST_F(StatStandard, ADokListShowsTheDoksOfItsCountryOnly) {
    Setups().getWeitere()->DOK = u"DOK";
    logbuch->getLogVorgabeP()->DLDOK = 2;
    Add(Q("DL1AA", "DL", {{7, "B01"}}));
    Add(Q("DL2BB", "DL", {{7, "A02"}}));
    // This contact has a district too, but its entity is OE, so the list opened for DL must leave
    // it out.
    Add(Q("OE1XY", "OE", {{7, "W01"}}));
    Liste(StatSet(stDOK), u"DL");
    const auto z = Zeilen();
    ASSERT_EQ(z.size(), 2u) << (z.empty() ? "" : z[0]);
    // A02 comes first although B01 was logged first: the rows are ordered by district. The 24
    // characters are a blank, the country in 6, the district in 15 and two separators.
    EXPECT_EQ(z[0].substr(0, 24), " DL    ;A02            ;");
    EXPECT_EQ(z[1].substr(0, 24), " DL    ;B01            ;");
}

// Goes from the all view to the details of F, changes the sort list there and goes back. The
// return must land on the totals row of F even though the cursor stood on a different kind of row
// in between.
TEST_F(StatStandard, DetailsShowTheEntitysRowsAndSwitchingBackFindsItsTotalsRow) {
    Add(Q("DL1AA", "DL"));
    Add(Q("DL2BB", "DL", {{16, "SSB"}, {18, "50.150"}}));
    Add(Q("F5XY", "F"));
    Add(Q("OE1AB", "OE"));
    TStatistikBrowCtrl& c = Liste(StatSet(stDXCC));
    Waehle("F");
    c.WechsleZuAlleOderDetails();
    Pumpe();
    EXPECT_FALSE(c.alleanzeigen);
    EXPECT_EQ(U8(c.getBtnCaptionAlleOderDetails()), U8(Statistiken().GetStatString(StatSet(stDXCC), 2)));
    EXPECT_EQ(brow->GetCurrentKeyNr(), 1);
    std::vector<std::string> z = Zeilen();
    // One contact gives two detail rows, the totals row and the row of its band and mode.
    ASSERT_EQ(z.size(), 2u);
    for (const std::string& s : z) EXPECT_EQ(s.substr(0, 17), " F              ;") << s;
    Bild(form.get(), u"stat_standard_details");
    // The single modes: their names in the Mode column.
    brow->SetSortlistItemIndex(2);
    brow->SortListChangePrim(nullptr, true, true, true, 0);
    Pumpe();
    z = Zeilen();
    // Under the single modes the totals row is gone, which leaves the CW row alone.
    ASSERT_EQ(z.size(), 1u);
    EXPECT_NE(z[0].find(";CW     ;"), std::string::npos) << z[0];
    c.WechsleZuAlleOderDetails();
    Pumpe();
    EXPECT_TRUE(c.alleanzeigen);
    EXPECT_EQ(brow->GetCurrentKeyNr(), 3);
    EXPECT_EQ(Zeilen().size(), 3u);
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(s.FindByRef(brow->GetCurrentDatRef()));
    EXPECT_EQ(U8(Trim(s.SName())), "F");
    // Mode code z marks a totals row, so the cursor is not on a band row of F.
    EXPECT_EQ(s.ModeCode(), u'z');
}

// Band code "z" is also the 8 m band's: only the totals row reads "Alle" and "Mixed".
TEST_F(StatStandard, TheTotalsRowReadsAllAndMixedAndAnEightMetreRowItsBand) {
    // 40.680 MHz lies in the 8 m band, whose code z is the one the totals row also carries.
    Add(Q("DL1AA", "DL", {{18, "40.680"}}));
    TStatistikBrowCtrl& c = Liste(StatSet(stDXCC));
    Waehle("DL");
    c.WechsleZuAlleOderDetails();
    Pumpe();
    const std::vector<std::string> z = Zeilen();
    ASSERT_EQ(z.size(), 2u);
    // Mode and band are searched as one string with their separators, so the words must stand in
    // the same row. Each pattern has to match exactly one of the two rows.
    const std::string alle = ";Mixed  ;" + U8(Strings().PadCut(Uebersetze(u"Alle"), 6, true)) + ";";
    const std::string acht = ";CW     ;" + U8(Strings().PadCut(Baender().Code2BandName(u'z', false), 6, true)) + ";";
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [&](const std::string& r) { return r.find(alle) != std::string::npos; }), 1);
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [&](const std::string& r) { return r.find(acht) != std::string::npos; }), 1);
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    // The record is filled by hand and not read from the table. With band z kept, changing the
    // mode from a to z alone must switch the text from the band's name to "Alle".
    s.setBandCode(u'z');
    s.setModeCode(u'a');
    EXPECT_EQ(U8(c.DoBrowGetCalcField(u"Band", s)), U8(Baender().Code2BandName(u'z', false)));
    s.setModeCode(u'z');
    EXPECT_EQ(U8(c.DoBrowGetCalcField(u"Band", s)), U8(Uebersetze(u"Alle")));
    EXPECT_EQ(U8(c.DoBrowGetCalcField(u"ModeS", s)), "Mixed  ");
    // The print row has blanks where the screen has ";".
    RowRec rr;
    rr.Ref = Refs().at(0);
    c.DoBrowBuildRowDruck(rr);
    EXPECT_EQ(AnsiToString(rr.Row).find(u';'), String::npos);
    // Building a print row must not leave the print flag set, or the next screen row would be
    // built with it.
    EXPECT_FALSE(c.druck);
}

TEST_F(StatStandard, TheTextHeaderFollowsTheKindAndBindsModeAndBandToTheirKeys) {
    Add(Q("DL1AA", "DL", {{11, "DL"}, {6, "JO31"}}));
    // Passing a filter skips the all view, so the header is the one with the Mode and Band
    // columns.
    Liste(StatSet(stWAE), u"DL", u"STyp='E'");
    EXPECT_EQ(brow->GetCurrentKeyNr(), 1);
    const String art = Strings().PadCut(Statistiken().GetStatString(StatSet(stWAE), 0), 15, true);
    EXPECT_EQ(U8(brow->lwHeader), U8(art + u";" + Strings().PadCut(Uebersetze(u"Name"), 6, true) + u";" + Uebersetze(u"Mode") +
                                      u"   ;" + Uebersetze(u"Band") + u"  ;worked  ;confirmed;" + String(255, u' ')));
    // Columns count from 0. The WAE list has a name column at 1, so Mode is column 2 and Band
    // column 3; the locator list below has none, and both move one to the left.
    EXPECT_EQ(brow->brCol2Key[2], 1);
    EXPECT_EQ(brow->brCol2Key[3], 2);
    Liste(StatSet(stLoc4), u"DL", u"STyp='M'");
    EXPECT_EQ(brow->brCol2Key[1], 1);
    EXPECT_EQ(brow->brCol2Key[2], 2);
}

TEST_F(StatStandard, WithOnlyConfirmedDoksAMarkedDokShowsAStar) {
    Setups().getWeitere()->DOK = u"DOK";
    logbuch->getLogVorgabeP()->DLDOK = 2;
    Setups().getStatistik()->nurbestaetigtDOK = true;
    Add(Q("DL1AA", "DL", {{7, "B01"}}));
    TStatistikBrowCtrl& c = Liste(StatSet(stDOK), u"DL");
    const auto z = Zeilen();
    ASSERT_EQ(z.size(), 1u);
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(s.FindByRef(Refs().at(0)));
    TdbDOKLDK d(eDOK, eTreiberSQLite, eDBFlushNein);
    // The expected star is worked out from the DOK table itself, so the test holds whether or not
    // B01 is in it or marked there. A DOK that is not found counts as not confirmed.
    const bool best = d.FindeDXCCDOK(u"DL", u"B01") && d.Bestaetigt();
    EXPECT_EQ(U8(c.DoBrowGetCalcField(u"best.", s)), best ? "*" : "");
    EXPECT_NE(U8(brow->lwHeader).find(";best."), std::string::npos);
}

// With "only confirmed DOKs" the outputs walk only the DOKs marked confirmed in the DOK table.
TEST_F(StatStandard, WithOnlyConfirmedDoksTheOutputsListTheMarkedDoksAlone) {
    Setups().getWeitere()->DOK = u"DOK";
    logbuch->getLogVorgabeP()->DLDOK = 2;
    Setups().getStatistik()->nurbestaetigtDOK = true;
    {
        TdbDOKLDK d(eDOK, eTreiberSQLite, eDBFlushNein);
        for (const char16_t* nr : {u"Y01", u"Y02"}) {
            // An earlier run may have left these DOKs in the table, so they are added only when
            // they are not found.
            if (d.FindeDXCCDOK(u"DL", nr)) continue;
            d.Clear();
            d.SetDXCC(u"DL");
            d.SetNr(nr);
            d.SetName(nr);
            d.SetBestaetigt(String(nr) == u"Y01");
            ASSERT_TRUE(d.Add(eDBAddStd));
        }
        // Both marks are set again explicitly, because an entry that already existed was skipped
        // above and may carry either mark.
        ASSERT_TRUE(d.FindeDXCCDOK(u"DL", u"Y02"));
        d.SetBestaetigt(false);
        d.Change(eDBChangeStd);
        ASSERT_TRUE(d.FindeDXCCDOK(u"DL", u"Y01"));
        d.SetBestaetigt(true);
        d.Change(eDBChangeStd);
    }
    Add(Q("DL1AA", "DL", {{7, "Y01"}}));
    Add(Q("DL2BB", "DL", {{7, "Y02"}}));
    TStatistikBrowCtrl& c = Liste(StatSet(stDOK), u"DL");
    // The list on screen still shows both DOKs; only the output range below leaves out Y02.
    ASSERT_EQ(Zeilen().size(), 2u);
    TdbStatistik o(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    TZDVonBisStatistik b(c, logbuch, &o, u"DOK-Statistik", StatSet(stDOK));
    std::vector<std::string> r;
    // Check returns 0 for a row to print, after which the caller moves on with Naechste. On 1 the
    // loop calls Check again without moving, so it relies on Check to advance by itself. Any other
    // value ends the walk.
    for (bool ok = b.Erste(); ok;) {
        RowRec rr;
        const Byte e = b.Check(rr);
        if (e == 0) {
            r.push_back(U8(Trim(AnsiToString(rr.Row))).substr(0, 10));
            ok = b.Naechste();
        } else if (e != 1) {
            break;
        }
    }
    EXPECT_EQ(r, (std::vector<std::string>{"DL    ;Y01"}));
}

// The footer search of a filtered list: a beginning in any case, a text with a blank the name
// alone, LIKE's wildcards typed match only themselves.
TEST_F(StatStandard, TheFooterSearchOfAFilteredListBindsItsText) {
    // The names are chosen against the search texts: XA and %A would both match "_A" if the
    // underscore worked as a wildcard, and O'B would end a quoted SQL text early.
    for (const char* n : {"DL1", "DL12", "DL1X", "DL2", "%A", "XA", "O'B"}) Add(Q("DL1AA", "DL", {{60, n}}));
    Liste(StatSet(stLog1), u"DL", u"(STyp='A') AND (Modecode='z')");
    ASSERT_EQ(ListNamen().size(), 7u);
    struct Fall {
        const char16_t* text;
        std::vector<std::string> namen;
    };
    // "dl1" finds three names by their beginning, while "DL1 " with its blank finds DL1 alone. The
    // empty text must bring back all seven, which also shows that the earlier searches left
    // nothing behind.
    for (const Fall& f : std::vector<Fall>{{u"dl1", {"DL1", "DL12", "DL1X"}},
                                           {u"DL1 ", {"DL1"}},
                                           {u"%", {"%A"}},
                                           {u"_A", {}},
                                           {u"O'B", {"O'B"}},
                                           {u"", {"%A", "DL1", "DL12", "DL1X", "DL2", "O'B", "XA"}}}) {
        ASSERT_NE(brow->eFooterSuchFeld, nullptr);
        // The flag is up just while SetText runs; the test then makes the two search calls itself,
        // in the order key first, change second.
        brow->Suchfelddontchange = true;
        brow->eFooterSuchFeld->SetText(f.text);
        brow->Suchfelddontchange = false;
        ctrl->DoBrowSuchFeld2KeyStr();
        ctrl->DoOnSuchfeldchange(String());
        Pumpe();
        std::vector<std::string> n = ListNamen();
        std::sort(n.begin(), n.end());
        EXPECT_EQ(n, f.namen) << U8(f.text);
    }
}

// The outputs walk exactly the rows the list shows, also in the details view.
TEST_F(StatStandard, TheOutputRangeHoldsTheRowsOfTheListInEveryView) {
    Add(Q("DL1AA", "DL"));
    Add(Q("DL2BB", "DL", {{16, "SSB"}, {18, "7.100"}}));
    Add(Q("F5XY", "F"));
    TStatistikBrowCtrl& c = Liste(StatSet(stDXCC));
    // Walks the output range over the view the control shows at that moment, with a fresh record
    // and range on each call. The result is compared with Zeilen as a vector, so the order must
    // agree as well as the rows.
    auto walk = [&] {
        TdbStatistik o(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        TZDVonBisStatistik b(c, logbuch, &o, u"DXCC-Statistik", StatSet(stDXCC));
        EXPECT_TRUE(b.Initialisiert);
        EXPECT_EQ(b.Laenge, 15);
        EXPECT_EQ(U8(b.FrageName), U8(Statistiken().GetStatString(StatSet(stDXCC), 0)));
        std::vector<std::string> r;
        for (bool ok = b.Erste(); ok;) {
            RowRec rr;
            const Byte e = b.Check(rr);
            if (e == 0) {
                r.push_back(U8(TrimRight(AnsiToString(rr.Row))));
                ok = b.Naechste();
            } else if (e != 1) {
                break;
            }
        }
        return r;
    };
    EXPECT_EQ(walk(), Zeilen());
    Waehle("DL");
    c.WechsleZuAlleOderDetails();
    Pumpe();
    // The totals row plus 20 m CW and 40 m SSB make three rows.
    ASSERT_EQ(Zeilen().size(), 3u);
    EXPECT_EQ(walk(), Zeilen());
}

TEST_F(StatStandard, ExportNamesPutTheSuffixBeforeTheFileNamesExtension) {
    struct Fall {
        const char16_t *name, *erwartet;
    };
    // The dot in the folder "a.b" must not be taken for the extension, and of two dots in
    // "x.y.csv" the last one counts. A name without an extension gets the suffix at its end.
    for (const Fall& f : {Fall{u"/tmp/a.b/loc.txt", u"/tmp/a.b/loc_gearbeitet.txt"}, Fall{u"/tmp/a.b/loc", u"/tmp/a.b/loc_gearbeitet"},
                          Fall{u"loc.txt", u"loc_gearbeitet.txt"}, Fall{u"x.y.csv", u"x.y_gearbeitet.csv"}})
        EXPECT_EQ(U8(StatistikExportName(f.name, u"_gearbeitet")), U8(f.erwartet));
}

TEST_F(StatStandard, TheTwoFileExportWritesWorkedAndConfirmedRowsAndNamesAFileItCannotCreate) {
    Add(Q("DL1AA", "DL", {{6, "JO31AB"}, {12, "B"}}));
    Add(Q("DL2BB", "DL", {{6, "JO40CD"}}));
    Add(Q("DL3CC", "DL", {{6, "JO40EF"}}));
    TStatistikBrowCtrl& c = Liste(StatSet(stLoc4));
    kvtest::TempFolder tmp;
    const String name = Utf8ToString(tmp / "loc.txt");
    // Reads a file as lines without their carriage returns, so the comparison does not depend on
    // the line ending. A file that cannot be opened gives an empty list.
    auto lies = [](const std::string& p) {
        std::vector<std::string> r;
        std::ifstream f(p);
        for (std::string l; std::getline(f, l);) {
            if (!l.empty() && l.back() == '\r') l.pop_back();
            r.push_back(l);
        }
        return r;
    };
    // An empty result means both files were written; otherwise the result is the name of the file
    // that could not be created.
    EXPECT_EQ(U8(ExportiereStatistikDateien(c, name, false)), "");
    // JO40CD and JO40EF fall together in JO40 with 2 worked, and JO31 has the one confirmed
    // contact, so it alone appears in the second file.
    EXPECT_THAT(lies(tmp / "loc_gearbeitet.txt"), ElementsAre("JO31                   1        1", "JO40                   2        0"));
    EXPECT_THAT(lies(tmp / "loc_bestaetigt.txt"), ElementsAre("JO31                   1        1"));
    // With true the rows are the full six-character locators, three instead of two. Exactly three
    // lines also show that the file was replaced and not appended to.
    EXPECT_EQ(U8(ExportiereStatistikDateien(c, name, true)), "");
    EXPECT_EQ(lies(tmp / "loc_gearbeitet.txt").size(), 3u);
    EXPECT_EQ(lies(tmp / "loc_gearbeitet.txt")[0].substr(0, 6), "JO31AB");
    // The folder does not exist, so the first of the two files already fails and its name is
    // returned.
    const String fehlt = Utf8ToString(tmp / "fehlt/loc.txt");
    EXPECT_EQ(U8(ExportiereStatistikDateien(c, fehlt, false)), U8(StatistikExportName(fehlt, u"_gearbeitet")));
}

// After a random run of adds and removals the all view lists exactly the entities of a recount of
// the QSOs still counted, with their worked and confirmed counts, and the export files the same.
TEST_F(StatStandard, AfterRandomAddsAndRemovalsTheAllViewMatchesARecount) {
    const char* const laender[] = {"DL", "F", "OE", "G", "I"};
    std::vector<TQSO> drin;
    // The fixed start value makes the run repeat exactly. Unsigned overflow wraps by definition,
    // and the upper bits are used because the low bits of such a generator repeat after a short
    // period.
    unsigned zustand = 12345;
    auto zufall = [&](unsigned n) {
        zustand = zustand * 1103515245u + 12345u;
        return (zustand >> 16) % n;
    };
    for (int schritt = 0; schritt < 60; ++schritt) {
        // About one step in three removes a contact, provided there is one to remove.
        if (!drin.empty() && zufall(3) == 0) {
            const size_t i = zufall(static_cast<unsigned>(drin.size()));
            // The counters are reduced before erase, while drin[i] is still the contact to be
            // removed.
            Sub(drin[i]);
            drin.erase(drin.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            const std::string land = laender[zufall(5)];
            TQSO q = Q(land + std::to_string(schritt), land);
            if (zufall(2) == 0) q[12] = "B";
            Add(q);
            drin.push_back(q);
        }
    }
    std::map<std::string, std::pair<int, int>> erwartet;
    for (const TQSO& q : drin) {
        auto& e = erwartet[q.at(3)];
        ++e.first;
        // Q leaves field 12 out, so its mere presence means that "B" was set.
        if (q.count(12)) ++e.second;
    }
    TStatistikBrowCtrl& c = Liste(StatSet(stDXCC));
    std::map<std::string, std::pair<int, int>> gelistet;
    for (Integer ref : Refs()) {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(s.FindByRef(ref));
        // Rows with nothing worked are left out, because erwartet has no entry for an entity whose
        // contacts were all removed.
        if (s.worked() > 0) gelistet[U8(Trim(s.SName()))] = {s.worked(), s.confirm()};
    }
    EXPECT_EQ(gelistet, erwartet);
    kvtest::TempFolder tmp;
    ASSERT_EQ(U8(ExportiereStatistikDateien(c, Utf8ToString(tmp / "x.txt"), false)), "");
    std::ifstream f(tmp / "x_gearbeitet.txt");
    size_t n = 0;
    for (std::string l; std::getline(f, l);) ++n;
    EXPECT_EQ(n, Refs().size());
}

// The footer field of the all view finds the typed name among the kind's totals rows.
TEST_F(StatStandard, TheFooterFieldOfTheAllViewFindsTheTypedName) {
    for (const char* land : {"DL", "F", "OE"}) Add(Q(std::string(land) + "1AA", land));
    Liste(StatSet(stDXCC));
    ASSERT_NE(brow->eFooterSuchFeld, nullptr);
    brow->Suchfelddontchange = true;
    brow->eFooterSuchFeld->SetText(u"oe");
    brow->Suchfelddontchange = false;
    const String key = Strings().KeyStr2Str(ctrl->DoBrowSuchFeld2KeyStr());
    // The typed "oe" is turned into capitals, and the two z parts are the codes of a totals row,
    // so the key cannot land on a band row.
    EXPECT_EQ(U8(key), "X||z||z||OE");
    brow->SuchfeldChangePrim(key);
    Pumpe();
    TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(s.FindByRef(brow->GetCurrentDatRef()));
    EXPECT_EQ(U8(Trim(s.SName())), "OE");
    // The search also narrows the list to the match; emptying the field below must bring the other
    // two entities back.
    EXPECT_EQ(ListNamen(), (std::vector<std::string>{"OE"}));
    brow->Suchfelddontchange = true;
    brow->eFooterSuchFeld->SetText(u"");
    brow->Suchfelddontchange = false;
    brow->SuchfeldChangePrim(Strings().KeyStr2Str(ctrl->DoBrowSuchFeld2KeyStr()));
    Pumpe();
    EXPECT_EQ(ListNamen().size(), 3u);
}

}  // namespace
}  // namespace sttest
