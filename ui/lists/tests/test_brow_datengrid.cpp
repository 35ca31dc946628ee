// The data-grid display: columns from the heading text, the query with its limit and filter,
// paging and keys, keeping the current record on a refresh, and the cell editor writing through
// the table; the grid as the user sees it.
#include "foundation/dictionary.h"
#include "common/daten_liste.h"

#include "platform/vcl/input_sim.h"

#include <cstdlib>

using namespace listentest;

namespace {

class DatenGridTest : public DatenListeTest {};

// An empty heading gives one column "0" without a field; two titles give their translated
// captions, each bound to its field when the query opens; the footer "þ" clears the footer.
TEST_F(DatenGridTest, ColumnsFollowTheHeadingText) {
    TqkBrow* b = GridListe(12);
    TqkBrowDatenGridCtrl& c = Ctrl(b);
    TqkMouseDBGrid* g = G(b);
    ASSERT_EQ(g->Columns().Count(), 3);
    EXPECT_EQ(g->Columns().Items(2)->Title().Caption, u"Name");
    EXPECT_EQ(g->Columns().Items(2)->FieldName(), u"Name");

    b->StartOhneAktualisierung = true;
    c.SetHeaderFooterPrim("", "Fuss", true, {}, {}, u"", true, false);
    ASSERT_EQ(g->Columns().Count(), 1);
    EXPECT_EQ(g->Columns().Items(0)->Title().Caption, u"0");
    EXPECT_TRUE(g->Columns().Items(0)->FieldName().empty());
    EXPECT_EQ(b->GetFooter(), u"Fuss");

    c.SetHeaderFooterPrim(" Nr ;Rufzeichen", "\xFE", true, {}, {}, u"Rufzeichen : Call", true, true);
    ASSERT_EQ(g->Columns().Count(), 2);
    EXPECT_EQ(g->Columns().Items(0)->Title().Caption, Uebersetze(u"Nr"));
    EXPECT_EQ(g->Columns().Items(1)->Title().Caption, Uebersetze(u"Rufzeichen"));
    EXPECT_EQ(g->Columns().Items(0)->FieldName(), u"Nr");
    EXPECT_EQ(g->Columns().Items(1)->FieldName(), u"Call");
    ASSERT_TRUE(g->Columns().Items(1)->Field());
    EXPECT_TRUE(b->GetFooter().empty());
    EXPECT_EQ(c.FilterCount(), 12);
}

// The row count is the opened query's own: limited by the list's row limit, narrowed by its
// filter; the order follows the key, a negative limit takes the last rows.
TEST_F(DatenGridTest, FilterCountFollowsLimitAndFilter) {
    TqkBrow* b = GridListe(40);
    struct Fall {
        Integer limit;
        const char16_t* filter;
        Integer anzahl, erste;
    } faelle[] = {
        {0, u"", 40, 10}, {5, u"", 5, 10}, {-5, u"", 5, 400}, {0, u"Nr > 300", 10, 310}, {3, u"Nr > 300", 3, 310},
    };
    for (const Fall& f : faelle) {
        b->SetFDLimit(f.limit);
        b->SetFDFilter(f.filter, false);
        b->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        EXPECT_EQ(b->GetFilterCount(), f.anzahl) << f.limit << " " << String(f.filter).size();
        EXPECT_EQ(Nr(b), f.erste) << f.limit;
    }
}

// Page moves go by the rows that fit less one; the arrow keys move a record, Right and Left the
// first shown column while the grid has the focus; Shift+Left is left to the list.
TEST_F(DatenGridTest, PagesAndKeysMoveTheCursor) {
    TqkBrow* b = GridListe(80);
    TqkMouseDBGrid* g = G(b);
    const Integer seite = g->ClientHeight() / g->DefaultRowHeight() - 1;
    ASSERT_GT(seite, 2);
    b->PageDown();
    EXPECT_EQ(Nr(b), 10 * (1 + seite));
    b->PageUp();
    EXPECT_EQ(Nr(b), 10);

    b->internselect = eInternSelectIntern;
    EXPECT_TRUE(b->iProcessPostCommand(0, VK_DOWN, false));
    EXPECT_EQ(Nr(b), 20);
    EXPECT_EQ(MarkierteNr(b), (std::vector<Integer>{20}));
    EXPECT_TRUE(b->iProcessPostCommand(ssShift, VK_DOWN, false));
    EXPECT_EQ(MarkierteNr(b), (std::vector<Integer>{20, 30}));
    EXPECT_TRUE(b->iProcessPostCommand(ssCtrl, VK_END, false));
    EXPECT_EQ(Nr(b), 800);
    EXPECT_EQ(b->internselect_anzmarkiert(), 0);

    for (Integer i = 0; i < g->Columns().Count(); ++i) g->Columns().Items(i)->SetWidth(400);
    EXPECT_FALSE(b->iProcessPostCommand(0, VK_RIGHT, false));  // not focused
    g->SetFocus();
    Pumpe();
    ASSERT_TRUE(g->Focused());
    const Integer links = g->LeftCol();
    EXPECT_TRUE(b->iProcessPostCommand(0, VK_RIGHT, false));
    EXPECT_EQ(g->LeftCol(), links + 1);
    EXPECT_FALSE(b->iProcessPostCommand(ssShift, VK_LEFT, false));
    EXPECT_EQ(g->LeftCol(), links + 1);
}

// A refresh after rows were added before the current one stays on the same record; the marks,
// whose places other records now hold, go.
TEST_F(DatenGridTest, RefreshKeepsTheCurrentRecordAndDropsShiftedMarks) {
    TqkBrow* b = GridListe(30);
    b->internselect = eInternSelectIntern;
    TqkBrowMarken& m = *BrowMarken(b);
    b->lwLineDown();
    m.markiere_Current(0, 1);
    for (int i = 0; i < 5; ++i) b->lwLineDown();
    m.markiere_Current(0, 1);
    ASSERT_EQ(Nr(b), 70);
    const Integer ref = b->GetCurrentDatRef();
    ASSERT_TRUE(tabelle->Add("DL0NEU", "20240101", 5, "Vorne"));
    ASSERT_TRUE(tabelle->Add("DL0NEU", "20240101", 6, "Vorne"));
    EXPECT_TRUE(b->RefreshBrow(false));
    EXPECT_EQ(b->GetCurrentDatRef(), ref);
    EXPECT_EQ(b->GetFilterCount(), 32);
    EXPECT_EQ(b->internselect_anzmarkiert(), 0);
    // Without a change of the rows they stay.
    m.markiere_Current(0, 1);
    EXPECT_TRUE(b->RefreshBrow(false));
    EXPECT_EQ(MarkierteNr(b), (std::vector<Integer>{70}));
}

// A value typed into the cell editor reaches the stored record through the table: its column and
// its record image change together, and the grid shows the new value.
TEST_F(DatenGridTest, CellEditChangesTheStoredRecord) {
    TqkBrow* b = GridListe(10);
    TqkBrowDatenGridCtrl& c = Ctrl(b);
    TqkMouseDBGrid* g = G(b);
    b->lwLineDown();
    const Integer ref = b->GetCurrentDatRef();
    g->SetSelectedIndex(2);
    c.UmschaltungEditMode(true);
    EXPECT_TRUE(c.GetEditorModus());
    EXPECT_FALSE(g->Options() & dgEditing);
    EXPECT_TRUE(b->EditorModusEdit_->Visible());
    EXPECT_EQ(c.EditorModusEditFieldname, u"Name");
    EXPECT_EQ(b->EditorModusEdit_->Text(), u"Claire");
    b->EditorModusEdit_->SetText(u"Zoe");
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(form.get(), u"datengrid_editor"));
    c.UmschaltungEditMode(false);
    EXPECT_FALSE(c.GetEditorModus());
    EXPECT_EQ(b->GetCurrentDatRef(), ref);
    EXPECT_EQ(c.GetFeldWert(u"Name"), u"Zoe");

    ASSERT_TRUE(tabelle->FindByRef(ref));
    char name[32] = {};
    std::memcpy(name, static_cast<char*>(tabelle->getPRec(true)) + offsetof(browtest::TQsoSatz, Name), 31);
    EXPECT_STREQ(name, "Zoe");
    EXPECT_EQ(tabelle->AktCall(), u"DL2ABC");
    EXPECT_EQ(ordner->Scalar(u"SELECT COUNT(*) FROM QSOLISTE WHERE Name = 'Zoe'"), 1);

    // An unchanged text stores nothing, not even through the list's save event.
    int gespeichert = 0;
    b->OnBrowEditorModusSave = [&](TObject*, const String&, const String&) { ++gespeichert; };
    c.UmschaltungEditMode(true);
    c.UmschaltungEditMode(false);
    EXPECT_EQ(gespeichert, 0);
}

// A click in the middle of a title with a sort order sorts the list by it; a click within 5
// pixels of a column border does not. Such titles show the hand cursor. In the cell editor a
// click on a row leaves the marks alone.
TEST_F(DatenGridTest, TitleClicksSortAndEditorClicksMarkNothing) {
    TqkBrow* b = GridListe(12);
    b->tsSortList->Add(u"Call");
    b->tsSortList->Add(u"Nummer");
    b->OnSortList2Key = [](Integer i, TKeyStr&, TKeyStr&) { return i + 1; };
    TqkMouseDBGrid* g = G(b);
    const TRect titel = g->CellRect(1, 0);
    kv::test::KlickeMaus(g, titel.Right - 2, (titel.Top + titel.Bottom) / 2);
    Pumpe();
    EXPECT_EQ(b->GetCurrentKeyNr(), 2);
    kv::test::BewegeMaus(g, (titel.Left + titel.Right) / 2, (titel.Top + titel.Bottom) / 2);
    Pumpe();
    EXPECT_EQ(g->Cursor(), crHandPoint);
    kv::test::KlickeMaus(g, (titel.Left + titel.Right) / 2, (titel.Top + titel.Bottom) / 2);
    Pumpe();
    EXPECT_EQ(b->GetCurrentKeyNr(), 1);
    b->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    EXPECT_EQ(Ctrl(b).GetFeldWert(u"Call"), u"DL10ABC");

    b->internselect = eInternSelectIntern;
    Ctrl(b).UmschaltungEditMode(true);
    const TPoint p = Zelle(b, 3);
    kv::test::KlickeMaus(g, p.X, p.Y);
    Pumpe();
    EXPECT_EQ(b->internselect_anzmarkiert(), 0);
    Ctrl(b).UmschaltungEditMode(false);
}

// The long layout as the user sees it, with three marked rows and the row under the mouse.
TEST_F(DatenGridTest, GridAsTheUserSeesIt) {
    TqkBrow* b = GridListe(40, 560, 360);
    b->internselect = eInternSelectIntern;
    TqkMouseDBGrid* g = G(b);
    for (Integer z : {2, 3, 5}) {
        const TPoint p = Zelle(b, z);
        kv::test::KlickeMaus(g, p.X, p.Y, mbLeft, z == 2 ? 0 : ssCtrl);
        Pumpe();
    }
    const TPoint p = Zelle(b, 7);
    kv::test::BewegeMaus(g, p.X, p.Y);
    Pumpe();
    EXPECT_EQ(b->internselect_anzmarkiert(), 3);
    EXPECT_EQ(g->MouseRow, 7);
    if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(form.get(), u"datengrid"));
}

}  // namespace
