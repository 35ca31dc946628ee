// The tree view: node order and absolute indexes, custom-drawn rows in their rectangles with
// their state, selection and expansion events, deletion.
#include "common/vcl_test_support.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/treeview.h"

#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QImage>
#include <QPixmap>

#include <map>
#include <memory>
#include <string>
#include <vector>

using kv::test::Pump;

namespace {

// Builds one small tree and checks it through node indexes, row rectangles, painted pixels and a
// log of events. Each test starts with Log, QSL with its children eingang and ausgang, and
// Kontest, with QSL still collapsed. The handlers write one line per event, so comparing the log
// checks order and number together. Node texts are narrowed character by character, which suits
// the plain ASCII names used here; a null node reads as nil.
std::string Text(const TTreeNode* n) { return n ? std::string(n->Text().begin(), n->Text().end()) : "nil"; }

struct TreeTest : ::testing::Test {
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetBounds(0, 0, 300, 300);
        tree = new TTreeView(form.get());
        tree->SetParent(form.get());
        tree->SetBounds(10, 10, 200, 250);
        // Without a border, rows start at the very top and span the full width of 200.
        tree->SetBorderStyle(bsNone);
        tree->SetShowRoot(false);
        tree->SetItemHeight(30);
        // Shared with the handlers, which hold copies of the pointer: the members are destroyed in
        // reverse order, log before form, and the tree may still report deletions as the form
        // goes.
        log = std::make_shared<std::vector<std::string>>();
        tree->OnChange = [l = log](TObject*, TTreeNode* n) { l->push_back("change " + Text(n)); };
        tree->OnExpanded = [l = log](TObject*, TTreeNode* n) { l->push_back("expanded " + Text(n)); };
        tree->OnCollapsed = [l = log](TObject*, TTreeNode* n) { l->push_back("collapsed " + Text(n)); };
        tree->OnDeletion = [l = log](TObject*, TTreeNode* n) { l->push_back("deleted " + Text(n)); };
        TTreeNodes& items = tree->Items();
        logNode = items.Add(nullptr, u"Log");
        // Add makes a sibling of the node it is given, so QSL is a top-level node beside Log and
        // not its child.
        qsl = items.Add(logNode, u"QSL");
        in = items.AddChild(qsl, u"eingang");
        out = items.AddChild(qsl, u"ausgang");
        contest = items.Add(nullptr, u"Kontest");
        form->Show();
    }
    std::unique_ptr<TForm> form;
    TTreeView* tree = nullptr;
    TTreeNode *logNode = nullptr, *qsl = nullptr, *in = nullptr, *out = nullptr, *contest = nullptr;
    std::shared_ptr<std::vector<std::string>> log;
};

TEST_F(TreeTest, NodesCountDepthFirst) {
    TTreeNodes& items = tree->Items();
    EXPECT_EQ(items.Count(), 5);
    // Absolute indexes run depth first and count the children of collapsed nodes: Log 0, QSL 1,
    // eingang 2, ausgang 3, Kontest 4.
    EXPECT_EQ(out->AbsoluteIndex(), 3);
    EXPECT_EQ(contest->AbsoluteIndex(), 4);
    EXPECT_EQ(items.Item(2), in);
    EXPECT_EQ(items.Item(5), nullptr);
    EXPECT_EQ(out->Parent(), qsl);
    EXPECT_EQ(out->Level(), 1);
    EXPECT_EQ(out->Index(), 1);
    EXPECT_EQ(in->GetNextSibling(), out);
    // GetNext follows that same order, so it leaves the branch after its last child.
    EXPECT_EQ(out->GetNext(), contest);
    TTreeNode* first = items.AddChildFirst(qsl, u"neu");
    EXPECT_EQ(qsl->Item(0), first);
    EXPECT_EQ(in->AbsoluteIndex(), 3);
    TTreeNode* before = items.Insert(logNode, u"Start");
    EXPECT_EQ(items.GetFirstNode(), before);
    // Both new nodes lie before Kontest, which moves from 4 to 6.
    EXPECT_EQ(contest->AbsoluteIndex(), 6);
    tree->FullExpand();
    EXPECT_TRUE(qsl->Expanded());
    SaveFormScreenshot(form.get(), u"vcl_treeview");
}

TEST_F(TreeTest, CustomDrawGetsEachShownNodeWithItsStateAndRow) {
    qsl->Expand(false);
    tree->SetSelected(out);
    EXPECT_EQ(*log, (std::vector<std::string>{"expanded QSL", "change ausgang"}));
    EXPECT_EQ(tree->Selected(), out);

    std::map<std::string, TCustomDrawState> seen;
    const TColor colors[] = {clRed, clLime, clBlue, clYellow, clFuchsia};
    tree->OnCustomDrawItem = [&](TTreeView* s, TTreeNode* n, TCustomDrawState st, bool& def) {
        EXPECT_EQ(s, tree);
        // Keeps the latest state per name, so a row painted more than once still counts as one
        // entry.
        seen[Text(n)] = st;
        s->Canvas().Brush().SetColor(colors[n->AbsoluteIndex()]);
        s->Canvas().FillRect(n->DisplayRect(false));
        // Stops the tree's own drawing, which would otherwise follow and cover the fill.
        def = false;
    };
    Pump(20);
    // The rows are painted on the viewport of the scroll area, so the picture is taken from there.
    auto* sa = static_cast<QAbstractScrollArea*>(tree->impl().widget);
    QImage img = sa->viewport()->grab().toImage();
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_TRUE(seen["ausgang"] & cdsSelected);
    EXPECT_FALSE(seen["eingang"] & cdsSelected);
    EXPECT_FALSE(seen["Kontest"] & cdsSelected);
    // 30 * i + 15 is the middle of row i; the points at 2 and 195 test both ends of it.
    for (int i = 0; i < 5; ++i) {
        // Every row, children included, is filled across the whole width.
        EXPECT_EQ(kv::gfx::FromQColor(img.pixelColor(2, 30 * i + 15)), colors[i]) << i;
        EXPECT_EQ(kv::gfx::FromQColor(img.pixelColor(195, 30 * i + 15)), colors[i]) << i;
    }
    EXPECT_EQ(contest->DisplayRect(false), Rect(0, 120, 200, 150));
    EXPECT_EQ(tree->GetNodeAt(5, 125), contest);
    // Row 0 covers 0 to 29: its bottom edge at 30 already belongs to the next row.
    EXPECT_EQ(tree->GetNodeAt(5, 29), logNode);
    EXPECT_EQ(tree->GetNodeAt(5, 30), qsl);
    SaveFormScreenshot(form.get(), u"vcl_treeview_customdraw");

    // Collapsed, its children have no row; the row height follows the tree message.
    log->clear();
    qsl->Collapse(false);
    EXPECT_EQ(log->front(), "collapsed QSL");
    EXPECT_TRUE(in->DisplayRect(false).IsEmpty());
    // Kontest is now the third row, at 2 * 30. After the message it is at 2 * 20.
    EXPECT_EQ(contest->DisplayRect(false).Top, 60);
    // The message answers with the height that was in force before.
    EXPECT_EQ(tree->Perform(TVM_SETITEMHEIGHT, 20, 0), 30);
    EXPECT_EQ(contest->DisplayRect(false).Top, 40);
}

TEST_F(TreeTest, DeletingAndClearingReportOnce) {
    qsl->Expand(false);
    tree->SetSelected(in);
    log->clear();
    qsl->Delete();
    // Children are reported before their parent, and the selection changes once, after the whole
    // branch has gone.
    EXPECT_EQ(log->at(0), "deleted eingang");
    EXPECT_EQ(log->at(1), "deleted ausgang");
    EXPECT_EQ(log->at(2), "deleted QSL");
    ASSERT_EQ(log->size(), 4u);
    EXPECT_EQ(log->at(3), "change " + Text(tree->Selected()));  // where the selection went
    EXPECT_EQ(tree->Items().Count(), 2);
    log->clear();
    tree->SetSelected(logNode);
    tree->Items().Clear();
    // Clearing reports each node once and then a single change to no selection.
    EXPECT_EQ(*log, (std::vector<std::string>{"change Log", "deleted Log", "deleted Kontest", "change nil"}));
    EXPECT_EQ(tree->Selected(), nullptr);
    EXPECT_EQ(tree->Items().Count(), 0);
}

}  // namespace
