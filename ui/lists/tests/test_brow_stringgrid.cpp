// The string-grid display over an indexed file set of QSO-like records: the cell mapping of the
// three layouts, writing row texts into cells, line and page moves by key with the browser
// command codes, and the vertical scroll bar's scale and position.
#include "common/daten_liste.h"

#include "platform/vcl/input_sim.h"
#include "storage/isam/if_driver.h"
#include "storage/project/isam_branch.h"
#include "ui/lists/brow_stringgrid.h"

#include <cstdint>
#include <cstdio>

using namespace listentest;

namespace {

#pragma pack(push, 1)
struct TSatz {
    std::int32_t dele;
    char Call[11];
    std::int32_t Nr;
    char Rest[109];
};
#pragma pack(pop)

std::string CallKey(const void* rec, int) {
    std::string s(static_cast<const TSatz*>(rec)->Call, 10);
    s.resize(strnlen(s.c_str(), 10));
    s.resize(10, ' ');
    return s;
}

class TIsamLog : public TdbBase {
public:
    TIsamLog(const String& ordner, const String& name) : TdbBase(eTreiberIsam) {
        ToKeys keys;
        keys.add(10, true, u"Call");
        ergebnis = initTreiberIsamMitKey(tr, sizeof(TSatz), sizeof(TSatz), name, ordner + name, 1, false, &keys, &CallKey);
    }
    ~TIsamLog() override { SchliesseIsamTreiber(tr); }
    TdbTreiber* getDB() override { return tr.IsamTreiber ? &tr : nullptr; }
    void Fuelle(int n) {
        for (int i = 1; i <= n; ++i) {
            tr.trClear();
            auto* r = static_cast<TSatz*>(tr.trGetPRec(false));
            std::memset(r, 0, sizeof *r);
            char c[12];
            std::snprintf(c, sizeof c, "K%04d", i);
            browtest::Setze(r->Call, sizeof r->Call, c);
            r->Nr = i;
            ASSERT_TRUE(tr.trAdd(eDBAddStd, sizeof(TSatz)));
        }
    }
    Integer Nr() { return static_cast<TSatz*>(tr.trGetPRec(false))->Nr; }
    TdbTreiber tr;
    Byte ergebnis = 2;
};

class StringGridTest : public DatenListeTest {
protected:
    std::unique_ptr<TIsamLog> isam;
    TqkBrow* b = nullptr;
    void TearDown() override {
        form.reset();
        isam.reset();
        String offen;
        IsamDatenbankenStopp(offen);
        DatenListeTest::TearDown();
    }
    // A shown list over n records in the order of the call.
    void Oeffne(int n, enumbrLayoutInhalt layout = ebrLayoutLang, const String& name = u"GRIDISAM") {
        isam = std::make_unique<TIsamLog>(ordner->ordner, name);
        ASSERT_LT(isam->ergebnis, 2);
        isam->Fuelle(n);
        b = Liste(640, 300);
        b->brLayout = layout;
        b->OnSetHeaderFooter = [this] { b->SetHeaderFooter(u"Call      ;Nr    ", u"\xFE", {}, {}, u""); };
        b->OnBuildRow = [this](RowRec& rr) { rr.Row = StringToAnsi(Trim(rr.IKS)) + ";" + std::to_string(isam->Nr()); };
        ASSERT_TRUE(b->InitBrowser(5, isam.get(), 1, nullptr, false, {}, {}, true, form.get(), false, true, true, true));
        form->Show();
        Pumpe();
        b->FirstPage();
    }
    TqkBrowStringGrid& S() { return *dynamic_cast<TqkBrowStringGrid*>(b->BrowStringGridCtrl.get()); }
    TStringGrid& G() { return *b->BrowStringGridCtrl->Grid; }
    Integer CursorNr() {
        TKBrowser& p = *b->PBrowser;
        return StrToIntDef(Trim(p.BSA[p.FCurDSRow].IKS).substr(1), -1);
    }
    Integer ErsteNr() { return StrToIntDef(Trim(b->PBrowser->BSA[1].IKS).substr(1), -1); }
    Word Befehl(TShiftState s, Word k) {
        EXPECT_TRUE(b->iProcessPostCommand(s, k, false));
        return b->GetLastCommand();
    }
};

TEST_F(StringGridTest, CellMappingOfTheLayouts) {
    Oeffne(0);
    struct Fall {
        enumbrLayoutInhalt layout;
        Integer zeilen, spalten;
        Word d, row, col;
    } faelle[] = {
        {ebrLayoutLang, 21, 3, 1, 1, 0},   {ebrLayoutLang, 21, 3, 20, 20, 0},  {ebrLayoutKurz, 11, 4, 15, 5, 1},
        {ebrLayoutKurz, 11, 4, 10, 10, 0}, {ebrLayoutIcons, 5, 4, 6, 2, 1},    {ebrLayoutIcons, 5, 4, 4, 1, 3},
        {ebrLayoutListe1, 9, 1, 3, 3, 0},
    };
    for (const Fall& f : faelle) {
        b->brLayout = f.layout;
        G().SetRowCount(f.zeilen);
        G().SetColCount(f.spalten);
        const TbrRowCol rc = S().DSRow2RowCol(f.d);
        EXPECT_EQ(rc.Row, f.row) << int(f.layout) << " " << f.d;
        EXPECT_EQ(rc.Col, f.col) << int(f.layout) << " " << f.d;
        EXPECT_EQ(S().RowCol2DSRow_(rc.Row, rc.Col), f.d) << int(f.layout);
    }
}

TEST_F(StringGridTest, RowTextsGoIntoTheCellsTheLayoutGivesThem) {
    Oeffne(3);
    G().SetColCount(4);
    G().SetRowCount(6);
    auto zeile = [&](Integer r) {
        std::vector<String> v;
        for (Integer c = 0; c < G().ColCount(); ++c) v.push_back(G().Cells(c, r));
        return v;
    };
    using V = std::vector<String>;
    S().WriteStringOut("a;b;c;d", 2);
    EXPECT_EQ(zeile(2), (V{u"a", u"b", u"c", u"d"}));
    // Fewer pieces: the last column is cleared, the others between keep their texts.
    S().WriteStringOut("x", 2);
    EXPECT_EQ(zeile(2), (V{u"x", u"b", u"c", u""}));
    S().WriteStringOut("", 2);
    EXPECT_EQ(zeile(2), (V{u"", u"", u"", u""}));
    // Short layout: one record per cell; an empty text clears only that cell.
    b->brLayout = ebrLayoutKurz;
    S().WriteStringOut("p;q", 2);
    S().WriteStringOut("r", 7);  // column 1, row 2
    EXPECT_EQ(zeile(2), (V{u"p;q", u"r", u"", u""}));
    S().WriteStringOut("", 7);
    EXPECT_EQ(zeile(2), (V{u"p;q", u"", u"", u""}));
    // List layouts: the text in the first column; an empty one leaves the row.
    b->brLayout = ebrLayoutListe2;
    S().WriteStringOut("", 2);
    EXPECT_EQ(zeile(2), (V{u"p;q", u"", u"", u""}));
    // A footer of chr(254) is no footer.
    EXPECT_TRUE(b->lwFooter.empty());
}

TEST_F(StringGridTest, KeysMoveThePageAndLeaveTheirCommand) {
    Oeffne(30);
    TKBrowser& p = *b->PBrowser;
    EXPECT_EQ(G().Cells(0, 1), u"K0001");
    EXPECT_EQ(G().Cells(1, 2), u"2");
    G().SetFocus();
    Pumpe();
    // Down in the middle of the page: one row on, the page stays.
    EXPECT_EQ(Befehl(0, VK_DOWN), 13);
    EXPECT_EQ(CursorNr(), 2);
    EXPECT_EQ(p.FCurDSRow, 2);
    EXPECT_EQ(ErsteNr(), 1);
    EXPECT_EQ(G().Row(), 2);
    // Page Down: the next page (as long as the grid shows rows), the cursor on the same page row.
    const Word seite = S().lwFullPage;
    ASSERT_GT(seite, 3);
    ASSERT_LT(seite, 30);
    EXPECT_EQ(p.NrOfDSRows(), seite);
    EXPECT_EQ(Befehl(0, VK_NEXT), 15);
    EXPECT_EQ(ErsteNr(), 1 + seite);
    // Ctrl+End: the last page, the cursor on the last record; Down there moves nothing.
    EXPECT_EQ(Befehl(ssCtrl, VK_END), 0);
    EXPECT_EQ(CursorNr(), 30);
    EXPECT_EQ(Befehl(0, VK_DOWN), 13);
    EXPECT_EQ(CursorNr(), 30);
    EXPECT_EQ(p.LastDSRow(), seite);
    // Up at the top of the first page stays; Ctrl+Home goes there.
    EXPECT_EQ(Befehl(ssCtrl, VK_HOME), 0);
    EXPECT_EQ(CursorNr(), 1);
    EXPECT_EQ(Befehl(0, VK_UP), 12);
    EXPECT_EQ(CursorNr(), 1);
    // Keys the display does not use reach the window with their code.
    Word gelesen = 0;
    b->OnProcessPostCommand = [&] { return gelesen = b->GetLastCommand(), true; };
    EXPECT_EQ(Befehl(ssCtrl, 'A'), 183);
    EXPECT_EQ(gelesen, 183);
    EXPECT_EQ(Befehl(0, 'D'), 1003);
    EXPECT_EQ(gelesen, 1003);
    // Escape with the focus: the close question, and the key is used.
    EXPECT_EQ(Befehl(0, VK_ESCAPE), 4);
    EXPECT_TRUE(b->CloseFrage);
    // Left and Right without the focus leave the key to others.
    form->Hide();
    Pumpe();
    EXPECT_FALSE(b->iProcessPostCommand(0, VK_LEFT, false));
    EXPECT_FALSE(b->iProcessPostCommand(0, VK_RIGHT, false));
}

// Headings with a sort order sort the list when clicked, others do nothing; with the default
// drawing off the layout engine paints the cells, the row under the mouse in the hover look.
TEST_F(StringGridTest, HeadingClicksAndPaintedCells) {
    Oeffne(12);
    b->tsSortList->Add(u"Call");
    b->OnSortList2Key = [](Integer, TKeyStr&, TKeyStr&) { return 1; };
    TCol2key k{};
    k[0] = 1;
    b->SetHeaderFooter(u"Call      ;Nr    ", u"", k, {}, u"");
    b->sortlistitemindexmanuell = -5;
    auto klick = [&](Integer spalte) {
        const TRect r = G().CellRect(spalte, 0);
        kv::test::KlickeMaus(&G(), (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
        Pumpe();
    };
    klick(1);
    EXPECT_EQ(b->sortlistitemindexmanuell, -5);
    klick(0);
    EXPECT_EQ(b->sortlistitemindexmanuell, 0);
    EXPECT_EQ(b->GetCurrentKeyNr(), 1);
    // A click on a row makes it current.
    const TRect r = G().CellRect(0, 4);
    kv::test::KlickeMaus(&G(), r.Left + 5, r.Top + 3);
    Pumpe();
    EXPECT_EQ(CursorNr(), 4);
    b->kv5layout = true;
    b->GridSetDefaultdrawing(false);
    const TRect h = G().CellRect(1, 6);
    kv::test::BewegeMaus(&G(), h.Left + 5, h.Top + 3);
    Pumpe();
    EXPECT_EQ(b->HintLastRowCol.Row, 6);
    EXPECT_TRUE(S().IsMouseOverRowCol(6, 0));
    G().Repaint();
    Pumpe();
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(form.get(), u"stringgrid"));
}

TEST_F(StringGridTest, VerticalScaleAndPosition) {
    struct Fall {
        int n;
        Integer max;
    } faelle[] = {{0, 0}, {40, 39}, {3000, 247}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.n);
        Oeffne(f.n, ebrLayoutLang, u"GRID" + IntToStr(f.n));
        S().UpdateVertScrollBar();
        EXPECT_EQ(b->VertScrollBar->Max(), f.max);
        if (f.n > 0) {
            EXPECT_EQ(b->VertScrollBar->Position(), 0);
            b->LastPage();
            EXPECT_GE(b->VertScrollBar->Position(), f.max - 2);
            // A position in the middle brings a page around the record there.
            S().MoveToVertPos(f.max / 2);
            EXPECT_NEAR(CursorNr(), f.n / 2, f.n / 10 + 2);
        }
        form.reset();
        isam.reset();
    }
}

}  // namespace
