// Painting the data list on a real offscreen form: a list controller's row painting through the
// preparation, background and column primitives, the cell texts kept for the hint, the row under
// a point, the panels inside a rectangle, the short layout's own painting, and right-aligned
// numbers that do not fit.
#include "test_dbliste_fixture.h"

#include "platform/vcl/headerctrl.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/stdctrls.h"

#include <iterator>
#include <map>

using namespace dblistetest;

namespace {

// Extends the fixture with a row painter that leaves traces: links takes the left edge of each
// painted row's first cell, gemalt counts the rows that got past both checks. Both add up over
// repaints, so tests look at the first entry or at "more than none", not at exact totals.
class DBListeMalenTest : public DBListeTest {
protected:
    // The row painting of a list controller in list layout 1: call, name, an amount, the rest.
    void Zeilenmaler() {
        // Two gates come before any text. VorbereitungPaintPanel fills the row's reference, state,
        // colour and rectangle, and PaintPanelVorTextout needs them for the background; if either
        // answers false, the row gets no text and is not counted.
        D().Grid->OnPaintPanel = [this](TDBCtrlGrid*, Integer i) {
            Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
            TColor mc = 0;
            TGridDrawState st = 0;
            TRect r{};
            if (!D().VorbereitungPaintPanel(false, i, aref, mc, st, r, t1, t2, tm)) return;
            if (!D().PaintPanelVorTextout(aref, st, mc, r, -1, i)) return;
            // The same 4 and 50 stand in the first entry of the heading definitions, and the
            // DoText pairs such as 30,150 repeat the column entries. Change both together, or
            // cells and headings drift apart.
            Integer left = D().GetTextLinks(4, 50);
            // Noted before the first DoText, since the calls share left and it moves on from cell
            // to cell.
            links.push_back(left);
            D().DoText(D().GetFeldWert(u"CALL"), left, 30, 150, true, false, true, 0, false, false);
            D().DoText(D().GetFeldWert(u"NAME"), left, 30, 150, false, false, true, 0, false, false);
            D().DoText(u"12.500", left, 10, 60, false, false, false, 0, true, false);
            D().DoText(u"A&B " + D().GetFeldWert(u"MODE"), left, 100, 1000, false, false, true, 0, false, false);
            ++gemalt;
        };
    }
    // Handlers, colours and headings must be set before this runs. The first pump lets the form
    // settle; the repaint then paints the rows once more in that state, so handlers can run more
    // than once per row.
    void Zeige() {
        form->Show();
        Pumpe();
        D().Grid->Repaint();
        Pumpe();
    }
    std::vector<Integer> links;
    int gemalt = 0;
};

TEST_F(DBListeMalenTest, AControllerPaintsItsRowsAndTheCellTextsServeTheHint) {
    Fuelle(6);
    TqkBrow* b = Liste(1, 700, 360);
    b->brLayoutListe1Ueberschrift = u" ,4,50;Rufzeichen,30,150,5;Name,30,150;Betrag,10,60,-r;Bemerkung,100,1000;";
    // The entries used here go in groups of five, with the brush first and the font last: 0 and 4,
    // 5 and 9. Grey fills the rest, so an entry picked by mistake stands out in the screenshot.
    std::array<TColor, 25> farben{};
    farben.fill(static_cast<TColor>(0xC0C0C0));
    farben[0] = static_cast<TColor>(0xFFFFFF);   // allg1 brush
    farben[5] = static_cast<TColor>(0xF4EEE8);   // allg2 brush
    farben[4] = farben[9] = farben[19] = farben[24] = clBlack;
    D().SetDBListeColor(farben, true, true, false);
    b->Suchmarkierung = u"NAME3";
    Zeilenmaler();
    Zeige();
    SaveFormScreenshot(form.get(), u"dbliste_liste1");
    ASSERT_GT(gemalt, 0);
    ASSERT_GE(D().arrZellen.size(), 6u);
    const TZellenArrayCtrl& z = D().arrZellen[0];
    const Integer l0 = links.front();
    EXPECT_EQ(z.index, 0);
    // A row's cells are kept as text{left,width} joined by semicolons. The width is the 150 handed
    // to DoText, not the painted width, so with a left edge of 28 the first cell reads
    // "DL1A{28,150}".
    EXPECT_EQ(z.text.substr(0, z.text.find(u';')), u"DL1A{" + IntToStr(l0) + u",150}");
    // QSO 1 has an odd number and so the mode CW; the ampersand must come through as a plain
    // character.
    EXPECT_NE(z.text.find(u"A&B CW{"), String::npos);
    // The hint text under a point: nothing left of the first cell, else the cell's text.
    EXPECT_EQ(D().GetText(l0 - 1, z.hrowID), u"");
    EXPECT_EQ(D().GetText(l0 + 1, z.hrowID), u"DL1A");
    const size_t zweite = z.text.find(u"Name1{");
    ASSERT_NE(zweite, String::npos);
    // "Name1{" has six characters, so the number starts at zweite + 6 and ends before the next
    // comma. In "DL1A{28,150};Name1{178,150}" zweite is 13 and the comma is at 22, which leaves 22
    // - 13 - 6 = 3 digits: 178.
    const Integer l1 = StrToIntDef(z.text.substr(zweite + 6, z.text.find(u',', zweite) - zweite - 6), 0);
    EXPECT_EQ(D().GetText(l1 + 2, z.hrowID), u"Name1");
    // What is remembered is the left edge of the cell that was found, not the point asked for,
    // which lay two pixels further right.
    EXPECT_EQ(D().lastHintX, l1);
    // The header carries the definition's sections.
    EXPECT_EQ(D().HeaderControl->Sections().Count(), 5);
}

TEST_F(DBListeMalenTest, TheOwnersRowColourAndMarkAreWhatTheRowIsPaintedWith) {
    Fuelle(6);
    TqkBrow* b = Liste(1, 700, 360);
    b->brLayoutListe1Ueberschrift = u" ,4,50;Rufzeichen,30,150,5;Name,30,150;";
    std::array<TColor, 25> farben{};
    farben.fill(static_cast<TColor>(0xC0C0C0));
    // Both brushes are the same white, so the expected background does not depend on which of the
    // two a row gets.
    farben[0] = farben[5] = static_cast<TColor>(0xFFFFFF);  // allg1, allg2 brush
    farben[20] = static_cast<TColor>(0x804000);              // mark brush
    farben[4] = farben[9] = clBlack;                         // allg1, allg2 font
    farben[24] = clWhite;                                    // mark font
    D().SetDBListeColor(farben, true, true, false);
    // Font and brush of each row as the controller's texts are drawn with them.
    std::map<Integer, std::pair<TColor, TColor>> gesehen;
    D().Grid->OnPaintPanel = [&](TDBCtrlGrid*, Integer i) {
        Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
        TColor mc = 0;
        TGridDrawState st = 0;
        TRect r{};
        if (!D().VorbereitungPaintPanel(false, i, aref, mc, st, r, t1, t2, tm)) return;
        if (!D().PaintPanelVorTextout(aref, st, mc, r, -1, i)) return;
        // The colours are read only after PaintPanelVorTextout has set them. The grid's current
        // panel is left out, so its state cannot disturb the comparison. With the reference as
        // key, a repaint overwrites a row's entry instead of adding one.
        if (i != D().Grid->PanelIndex()) gesehen[aref] = {D().Grid->Canvas().Font().Color(), D().Grid->Canvas().Brush().Color()};
    };
    Zeige();
    ASSERT_GE(gesehen.size(), 3u);
    // The map is sorted by reference, so these are the three lowest rows seen, whatever the order
    // of painting.
    const Integer rot = gesehen.begin()->first, marke = std::next(gesehen.begin())->first,
                  frei = std::next(gesehen.begin(), 2)->first;
    EXPECT_EQ(gesehen[rot].first, clBlack);
    // The owner colours one row's text and marks another; the third keeps the list's colours.
    D().OnZeilenFarbe = [&](Integer aref, TColor& schrift, bool& markiert) {
        if (aref == rot) schrift = clRed;
        if (aref == marke) {
            schrift = clRed;  // a marked row keeps the mark's colours
            markiert = true;
        }
    };
    // Emptied so that the colours checked below can only come from a paint with the owner's
    // handler in place.
    gesehen.clear();
    D().Grid->Repaint();
    Pumpe();
    // Checked first because operator[] would create an empty entry for a row that was not painted,
    // and the comparisons would then fail for a misleading reason.
    ASSERT_TRUE(gesehen.count(rot) && gesehen.count(marke) && gesehen.count(frei));
    EXPECT_EQ(gesehen[rot].first, clRed);
    EXPECT_EQ(gesehen[rot].second, static_cast<TColor>(0xFFFFFF));
    // The mark wins over the owner's red: font and brush come from entries 24 and 20 of the colour
    // table.
    EXPECT_EQ(gesehen[marke].first, clWhite);
    EXPECT_EQ(gesehen[marke].second, static_cast<TColor>(0x804000));
    EXPECT_EQ(gesehen[frei].first, clBlack);
    EXPECT_EQ(gesehen[frei].second, static_cast<TColor>(0xFFFFFF));
    SaveFormScreenshot(form.get(), u"dbliste_zeilenfarben");
    // The handler refers to local variables of this test, while the form lives on until TearDown.
    D().OnZeilenFarbe = nullptr;
}

TEST_F(DBListeMalenTest, TheRowUnderAPoint) {
    Fuelle(4);
    Liste(1, 600, 400);
    Zeilenmaler();
    Zeige();
    TqkPaintDBCtrlGrid* g = D().Grid;
    const Integer H = g->PanelHeight();
    ASSERT_GE(D().arrZellen.size(), 4u);
    const Integer ref2 = D().arrZellen[1].hrowID;
    // H + 3 lies three pixels inside the second row, which is cell 1 counted from zero. The hit
    // also leaves that index in LastIndexMouseover.
    EXPECT_EQ(D().getRefFromXY(10, H + 3, true), ref2);
    EXPECT_EQ(D().LastIndexMouseover, 1);
    // Below the last painted row: the last painted cell, or none when asked exactly.
    const Integer unten = 4 * H + H / 2;
    EXPECT_EQ(D().getRefFromXY(10, unten, false), D().arrZellen.back().hrowID);
    EXPECT_EQ(D().getRefFromXY(10, unten, true), -1);
    // The left edge belongs to the first panel, a point beyond the panels to none.
    EXPECT_EQ(D().getRefFromXY(0, 3, true), D().arrZellen[0].hrowID);
    EXPECT_EQ(D().getRefFromXY(g->ClientWidth() + 5, 3, true), -1);
}

// The marks of a list, written down.
class TSpurSelect : public TqkBrowSelect {
public:
    // Keeps a reference to the caller's vector, which must therefore outlive the list. The
    // override only writes down row and button and does not call the base class, so no row is
    // really marked.
    TSpurSelect(TqkBrow* b, std::vector<std::pair<Integer, TMouseButton>>& s) : TqkBrowSelect(b), spur(s) {}
    void MarkiereAktuelleZeile(Integer arow, Integer, TMouseButton Button, TShiftState) override { spur.push_back({arow, Button}); }
    std::vector<std::pair<Integer, TMouseButton>>& spur;
};

TEST_F(DBListeMalenTest, APressMarksTheRowUnderThePointerUnlessTheGridHasItsOwnMenu) {
    std::vector<std::pair<Integer, TMouseButton>> marken;
    // Must be set before Liste, so that the list gets the recording object when it starts.
    BrowAnzeigeDienste().Select = [&](TqkBrow* b) { return std::make_unique<TSpurSelect>(b, marken); };
    // The service is shared beyond this test and its function refers to marken. The destructor
    // also runs when an ASSERT leaves the test early, and, being declared after marken, it runs
    // before the vector is gone.
    struct Zurueck {
        ~Zurueck() { BrowAnzeigeDienste().Select = nullptr; }
    } zurueck;
    Fuelle(4);
    Liste(1, 600, 400);
    Zeilenmaler();
    Zeige();
    const Integer H = D().Grid->PanelHeight();
    ASSERT_GE(D().arrZellen.size(), 2u);
    const Integer ref2 = D().arrZellen[1].hrowID;
    D().BrowGridMouseDown(D().Grid, mbLeft, 0, 10, H + 3);
    D().BrowGridMouseDown(D().Grid, mbRight, 0, 10, H + 3);
    // The marks carry the row's reference, not its panel index, and both buttons mark.
    EXPECT_EQ(marken, (std::vector<std::pair<Integer, TMouseButton>>{{ref2, mbLeft}, {ref2, mbRight}}));
    EXPECT_FALSE(D().inMousedown);
    // The form owns the menu and frees it, so taking it off the grid below does not leak it.
    D().Grid->SetPopupMenu(new TPopupMenu(form.get()));
    D().BrowGridMouseDown(D().Grid, mbRight, 0, 10, H + 3);
    EXPECT_EQ(marken.size(), 2u);
    D().Grid->SetPopupMenu(nullptr);
    // An empty list: the hit test finds no row, nothing is marked.
    liste->SetFDFilter(u"CALL = 'X'", false);
    // No call is "X", so the filter leaves no rows. The cells of the earlier paint are cleared by
    // hand, as the hit test would otherwise still find them.
    liste->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    D().arrZellen.clear();
    D().BrowGridMouseDown(D().Grid, mbLeft, 0, 10, 3);
    EXPECT_EQ(marken.size(), 2u);
}

TEST_F(DBListeMalenTest, HoveringARowShowsItsCellTextAfterTheDelay) {
    Fuelle(4);
    Liste(1, 600, 400);
    oSetups->getLayout()->DBListe_HintLabel = true;
    Zeilenmaler();
    Zeige();
    const Integer H = D().Grid->PanelHeight();
    ASSERT_GE(D().arrZellen.size(), 3u);
    // The row painter starts its first cell with the same call, so x is two pixels inside the
    // call's column.
    const Integer x = D().GetTextLinks(4, 50) + 2;
    D().BrowGridMouseMove(D().Grid, 0, x, 2 * H + 3);
    ASSERT_NE(D().TimerHint, nullptr);
    EXPECT_TRUE(D().TimerHint->Enabled());
    EXPECT_EQ(D().TimerHint->Interval(), 1000u);
    EXPECT_EQ(D().HintRef, D().arrZellen[2].hrowID);
    // Runs the timer's handler at once, so the test does not wait out the 1000 ms.
    D().TimerHint->Fire();
    ASSERT_NE(liste->brHintPanel, nullptr);
    EXPECT_TRUE(liste->brHintPanel->Visible());
    EXPECT_EQ(liste->brHintLabel->Caption(), u"DL3A");
    // The hint is anchored to the top of the row, not to the pointer three pixels below it.
    EXPECT_EQ(D().HintAnker.Y, 2 * H);
    // Another row hides it; the same position again is not handled twice.
    D().BrowGridMouseMove(D().Grid, 0, x, H + 3);
    EXPECT_FALSE(liste->brHintPanel->Visible());
    EXPECT_EQ(D().HintRef, D().arrZellen[1].hrowID);
    // A made-up value as a probe: had the repeated move been handled, it would have been replaced
    // by the row's reference.
    D().HintRef = -5;
    D().BrowGridMouseMove(D().Grid, 0, x, H + 3);
    EXPECT_EQ(D().HintRef, -5);
}

TEST_F(DBListeMalenTest, PanelsInsideARectangle) {
    Fuelle(12);
    Liste(1);
    TqkPaintDBCtrlGrid* g = D().Grid;
    const Integer W = g->ClientWidth() / 3, H = 30;
    g->SetPanelWidth(W);
    g->SetPanelHeight(H);
    D().arrZellen.clear();
    // Nine cells made by hand, with references 100 to 108, stand for three rows of three panels;
    // nothing needs to be painted.
    for (Integer i = 0; i < 9; ++i) D().arrZellen.push_back({i, 100 + i, false, {}});
    // The first rectangle spans three columns and two rows, so it collects the six panels 100 to
    // 105, row by row. The second covers only the first panel, and that one alone comes out
    // marked.
    D().ErstelleArrMarkierungImBereich(1, 1, 3 * W, 2 * H, 1, 1, W, H);
    ASSERT_EQ(D().arrMarkierung.size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(D().arrMarkierung[i].hrowID, 100 + static_cast<Integer>(i));
        EXPECT_EQ(D().arrMarkierung[i].mark, i == 0) << i;
    }
}

TEST_F(DBListeMalenTest, ShortLayoutPaintsItsTilesItself) {
    Fuelle(8);
    TqkBrow* b = Liste(1, 760, 300);
    // The "[10]" closes the first cell and is not part of its text: for reference 3 the row gives
    // the cells "DL3ABC" and "Name 3".
    b->OnBuildRow = [](RowRec& r) { r.Row = "DL" + std::to_string(r.Ref) + "ABC[10]Name " + std::to_string(r.Ref); };
    b->brLayout = ebrLayoutKurz;
    b->brLayoutUeberschriftKurz = u"Call[10] / Name";
    D().Reinit_();
    bool handler = false;
    D().Grid->OnPaintPanel = [&](TDBCtrlGrid* g, Integer i) {
        Integer aref = -1, t1 = 0, t2 = 0, tm = 0;
        TColor mc = 0;
        TGridDrawState st = 0;
        TRect r{};
        // The preparation paints the tile and answers false to the controller's handler.
        handler = handler || D().VorbereitungPaintPanel(false, i, aref, mc, st, r, t1, t2, tm);
        (void)g;
    };
    Zeige();
    SaveFormScreenshot(form.get(), u"dbliste_kurz");
    EXPECT_FALSE(handler);
    ASSERT_FALSE(D().arrZellen.empty());
    const String& t = D().arrZellen[0].text;
    const Integer ref = D().arrZellen[0].hrowID;
    EXPECT_EQ(t.substr(0, t.find(u'{')), u"DL" + IntToStr(ref) + u"ABC");
    EXPECT_NE(t.find(u"Name " + IntToStr(ref) + u"{"), String::npos);
}

TEST_F(DBListeMalenTest, AnEmptyListPaintsNothing) {
    Liste(1);
    Zeilenmaler();
    Zeige();
    EXPECT_EQ(gemalt, 0);
    EXPECT_TRUE(D().arrZellen.empty());
    // Even the inexact question finds nothing, as there is no last painted cell to fall back on.
    EXPECT_EQ(D().getRefFromXY(5, 5, false), -1);
}

// Right-aligned numbers that do not fit lose only the zeros of their fraction, one digit stays:
// "1.000" may be a thousand and never becomes "1"; grouped numbers stay as they are.
TEST(DBListeZahlKuerzen, OnlyFractionZerosGo) {
    auto breite = [](const String& s) { return static_cast<Integer>(s.size()) * 10; };
    struct Fall {
        const char16_t* zahl;
        Integer platz;
        const char16_t* erwartet;
    } faelle[] = {
        {u"12.500", 60, u"12.500"}, {u"12.500", 50, u"12.50"}, {u"12.500", 40, u"12.5"}, {u"12.500", 10, u"12.5"},
        {u"100.000", 50, u"100.0"}, {u"1.000", 10, u"1.0"},      {u"14,250", 50, u"14,25"}, {u"1.234,50", 10, u"1.234,50"},
        {u"12.05", 10, u"12.05"},   {u"DL1ABC", 10, u"DL1ABC"},  {u"120", 10, u"120"},
    };
    // At 50, "12.500" loses one zero, at 40 two; at 10 it still stops at "12.5", because the 5 is
    // no zero. The result may thus be wider than the room. "1.234,50" has two separators and "120"
    // no fraction, so both stay.
    for (const Fall& f : faelle) EXPECT_EQ(kv::detail::DBListeZahlKuerzen(f.zahl, f.platz, breite), f.erwartet) << StringToUtf8(f.zahl);
}

TEST(DBListeDatum, ACenturyGoesThenTheDateBreaksAfterDayAndMonth) {
    auto breite = [](const String& s) { return static_cast<Integer>(s.size()) * 10; };
    struct Fall {
        const char16_t* text;
        Integer platz;
        bool umbruch;
        const char16_t* erwartet;
    } faelle[] = {
        {u"24.12.2023", 100, true, u"24.12.2023"}, {u"24.12.2023", 90, false, u"24.12.23"}, {u"24.12.2023", 80, true, u"24.12.23"},
        {u"24.12.2023", 70, true, u"24.12. 2023"}, {u"24.12.23", 70, true, u"24.12. 23"},   {u"2023-12-24", 50, true, u"2023-12-24"},
    };
    // "24.12.2023" measures 100. In 90 or 80 the short year is enough. In 70 even that is too
    // wide, so the full year stays and a blank after the month gives the place to break. The date
    // that starts with the year is left alone.
    for (const Fall& f : faelle)
        EXPECT_EQ(kv::detail::DBListeDatum(f.text, f.platz, f.umbruch, breite), f.erwartet) << StringToUtf8(f.text) << " " << f.platz;
}

TEST(DBListeOrder, LimitsParseTheOrderList) {
    struct Fall {
        const char16_t* order;
        Integer limit;
        const char16_t* erwartet;
    } faelle[] = {
        {u"A,B", -10, u"A DESC,B DESC"},
        {u"A DESC,B DESC", 10, u"A,B"},
        {u"A DESC,B DESC", -10, u"A DESC,B DESC"},
        {u"A,B", 10, u"A,B"},
        {u"A,B", 0, u"A,B"},
        {u"QSO_DATE,TIME_ON,hrowID DESC", -5, u"QSO_DATE DESC,TIME_ON DESC,hrowID"},
        {u"DESCRIPTION,QSLDESC", 10, u"DESCRIPTION,QSLDESC"},
        {u"DESCRIPTION,QSLDESC", -10, u"DESCRIPTION DESC,QSLDESC DESC"},
    };
    // The cases fit one rule: a negative limit wants the first term descending, any other
    // ascending, and if it differs, each term is turned. So "hrowID DESC" becomes "hrowID" when
    // the terms before it gain DESC, which mirrors the whole order. DESC counts only as a word of
    // its own, not inside DESCRIPTION or QSLDESC.
    for (const Fall& f : faelle)
        EXPECT_EQ(kv::detail::DBListeOrderFuerLimit(f.order, f.limit), f.erwartet) << StringToUtf8(f.order) << " " << f.limit;
}

}  // namespace
