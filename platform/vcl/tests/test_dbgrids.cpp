// Data grids and panel grids over a query on an SQLite table in a temporary folder, on real
// offscreen windows driven by synthesised clicks, keys and the wheel.
#include "common/vcl_test_support.h"
#include "platform/db/data_source.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbcgrids.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWheelEvent>

#include <memory>
#include <set>
#include <string>
#include <vector>

using kv::test::Pump;

namespace {

void Mouse(TControl* c, QEvent::Type t, int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* w = c->impl().widget;
    QPointF p(x, y);
    Qt::MouseButton b = t == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    Qt::MouseButtons held = t == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(Qt::LeftButton);
    QMouseEvent e(t, p, w->mapToGlobal(p), b, held, m);
    QApplication::sendEvent(w, &e);
}

void Click(TControl* c, int x, int y, Qt::KeyboardModifiers m = Qt::NoModifier) {
    Mouse(c, QEvent::MouseButtonPress, x, y, m);
    Mouse(c, QEvent::MouseButtonRelease, x, y, m);
}

void Wheel(TControl* c, int delta) {
    QWidget* w = c->impl().widget;
    QPointF p(40, 40);
    QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(w, &e);
}

void Key(int qtKey, const QString& text = QString(), Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* w = QApplication::focusWidget();
    ASSERT_NE(w, nullptr);
    QKeyEvent press(QEvent::KeyPress, qtKey, m, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, m, text);
    QApplication::sendEvent(w, &release);
}

// Types a text into the widget that has the focus.
void Type(const QString& text) {
    for (QChar ch : text) Key(ch.toUpper().unicode(), QString(ch));
}

QColor PixelAt(TControl* c, int x, int y) { return c->impl().widget->grab().toImage().pixelColor(x, y); }

TBytes Image(int seed) {
    TBytes b(3000);
    for (size_t i = 0; i < b.size(); ++i) b[i] = static_cast<Byte>(i + seed);
    return b;
}

// A logbook table of 60 rows with record images, a query on it reading the images on demand, and
// a calculated column that reads the image of each row it is asked for.
struct DataFixture : ::testing::Test {
    void SetUp() override {
        Application->Initialize();
        ASSERT_TRUE(dir.isValid());
        c.Params().SetDriverID(u"SQLite");
        c.Params().SetDatabase(kv::detail::FromQString(dir.filePath(QStringLiteral("log.db"))));
        c.Open();
        c.ExecSQL(u"CREATE TABLE QSO (hrowID INTEGER PRIMARY KEY, Call VARCHAR, Name VARCHAR, Nr INTEGER, Rec BLOB)");
        c.StartTransaction();
        for (int i = 1; i <= 60; ++i)
            c.ExecSQL(u"INSERT INTO QSO (Call, Name, Nr, Rec) VALUES (?, ?, ?, ?)",
                      {u"DL" + IntToStr(i) + u"AB", u"Op " + IntToStr(i), i * 10, Image(i)});
        c.Commit();
        q.SetConnection(&c);
        q.FetchOptions().Items = 0;
        q.SQL().SetText(u"SELECT * FROM QSO ORDER BY hrowID");
        q.AddCalcField(u"Info", 20);
        q.AutoCalcFields = false;
        q.OnCalcFields = [this](TDataSet* d) {
            TBytes rec = d->FieldByName(u"Rec").AsBytes();
            imagesRead.insert(d->FieldByName(u"hrowID").AsInteger());
            d->FieldByName(u"Info").SetAsString(u"#" + IntToStr(rec.empty() ? -1 : rec[0]));
        };
        src.SetDataSet(&q);
        form = std::make_unique<TForm>(nullptr);
        form->SetName(u"DataGridForm");
        form->SetCaption(u"Logbuch");
        form->SetBounds(100, 100, 520, 300);
    }
    void TearDown() override {
        form.reset();
        src.SetDataSet(nullptr);
    }
    Integer Id() { return q.FieldByName(u"hrowID").AsInteger(); }

    QTemporaryDir dir;
    TFDConnection c;
    TFDQuery q;
    TDataSource src;
    std::unique_ptr<TForm> form;
    std::set<Integer> imagesRead;
};

struct DBGridTest : DataFixture {
    void SetUp() override {
        DataFixture::SetUp();
        grid = new TDBGrid(form.get());
        grid->SetParent(form.get());
        grid->SetBounds(0, 0, 500, 244);
        grid->SetOptions(grid->Options() | dgMultiSelect);
        grid->SetDataSource(&src);
        q.Open();
        form->Show();
        grid->SetFocus();
        Pump(20);
        pitch = grid->DefaultRowHeight() + 1;
        shown = 244 / pitch - 1;
    }
    // Top of a data row's cells (1 is the first data row).
    int RowY(int row) { return row * pitch + pitch / 2; }
    std::vector<Integer> Selected() {
        std::vector<Integer> ids;
        TBookmark here = q.GetBookmark();
        for (Integer i = 0; i < grid->SelectedRows().Count(); ++i) {
            q.GotoBookmark(grid->SelectedRows().Items(i));
            ids.push_back(Id());
        }
        q.GotoBookmark(here);
        return ids;
    }
    TDBGrid* grid = nullptr;
    int pitch = 0, shown = 0;
};

TEST_F(DBGridTest, ShowsTheRowsThatFitAndReadsOnlyTheirImages) {
    // Title row plus the rows that fit; one column per field, the calculated one included.
    ASSERT_GT(shown, 5);
    EXPECT_EQ(grid->RowCount(), 1 + shown);
    EXPECT_EQ(grid->ColCount(), 1 + 6);
    EXPECT_EQ(grid->Columns().Items(5)->FieldName(), u"Info");
    EXPECT_EQ(grid->Row(), 1);
    grid->Repaint();
    EXPECT_EQ(imagesRead.size(), static_cast<size_t>(shown));
    EXPECT_EQ(*imagesRead.rbegin(), shown);

    // Down past the last line scrolls one row; only the new row's image is read.
    for (int i = 0; i < shown; ++i) Key(Qt::Key_Down);
    EXPECT_EQ(q.RecNo(), shown + 1);
    EXPECT_EQ(grid->Row(), shown);
    grid->Repaint();
    EXPECT_EQ(imagesRead.size(), static_cast<size_t>(shown + 1));

    // Ctrl+End, the wheel and a click all move the query; the grid follows.
    Key(Qt::Key_End, QString(), Qt::ControlModifier);
    EXPECT_EQ(Id(), 60);
    EXPECT_EQ(grid->Row(), shown);
    Wheel(grid, 240);
    EXPECT_EQ(Id(), 58);
    EXPECT_EQ(grid->Row(), shown - 2);
    Click(grid, 100, RowY(2));
    EXPECT_EQ(Id(), 60 - shown + 2);
    EXPECT_EQ(grid->Row(), 2);
    Key(Qt::Key_Home, QString(), Qt::ControlModifier);
    EXPECT_EQ(Id(), 1);

    // The cell under a point; none outside the cells.
    Integer col = -2, row = -2;
    grid->MouseToCell(grid->CellRect(3, 4).Left + 2, RowY(4), col, row);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 4);
    grid->MouseToCell(495, 240, col, row);
    EXPECT_EQ(col, -1);
    EXPECT_EQ(row, -1);
    EXPECT_LT(imagesRead.size(), 2u * shown + 4);
}

TEST_F(DBGridTest, PaintingReadsEachShownRowWithoutMovingTheCursor) {
    std::vector<std::string> cells;
    int scrolls = 0;
    grid->SetOptions(grid->Options() | dgRowSelect);
    q.AfterScroll = [&](TDataSet*) { ++scrolls; };
    Key(Qt::Key_Down);
    Key(Qt::Key_Down);
    scrolls = 0;
    grid->OnDrawColumnCell = [&](TObject*, const TRect&, Integer DataCol, TColumn* Column, TGridDrawState State) {
        if (DataCol != 1) return;
        EXPECT_EQ(q.RecNo(), 3);
        bool current = (State & gdSelected) && (State & gdRowSelected);
        cells.push_back(StringToUtf8(Column->Field()->AsString()) + (current ? "*" : ""));
    };
    grid->Repaint();
    ASSERT_EQ(cells.size(), static_cast<size_t>(shown));
    EXPECT_EQ(cells[0], "DL1AB");
    EXPECT_EQ(cells[2], "DL3AB*");
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(q.RecNo(), 3);

    // Without default drawing the grid leaves the cells to the handler; with it, a selected row
    // is painted in the highlight colour under the handler's drawing.
    grid->OnDrawColumnCell = nullptr;
    Click(grid, 100, RowY(5), Qt::ControlModifier);
    TRect cell = grid->CellRect(2, 5);
    EXPECT_EQ(PixelAt(grid, cell.Right - 2, cell.Top + 1), kv::gfx::ToQColor(clHighlight));
    grid->SetDefaultDrawing(false);
    EXPECT_NE(PixelAt(grid, cell.Right - 2, cell.Top + 1), kv::gfx::ToQColor(clHighlight));
    grid->SetDefaultDrawing(true);
}

TEST_F(DBGridTest, RowsAreSelectedByClicksAndShiftedKeys) {
    struct Step {
        const char* what;
        int row;  // grid row clicked, 0 for the keys below
        Qt::KeyboardModifiers mods;
        int key;
        std::vector<Integer> want;
    };
    const Step steps[] = {
        {"click", 2, Qt::NoModifier, 0, {2}},
        {"ctrl adds", 4, Qt::ControlModifier, 0, {2, 4}},
        {"ctrl again removes", 2, Qt::ControlModifier, 0, {4}},
        {"shift adds from the last click", 6, Qt::ShiftModifier, 0, {2, 3, 4, 5, 6}},
        {"plain click starts anew", 1, Qt::NoModifier, 0, {1}},
        {"shift down extends", 0, Qt::ShiftModifier, Qt::Key_Down, {1, 2}},
        {"and again", 0, Qt::ShiftModifier, Qt::Key_Down, {1, 2, 3}},
        {"a plain move clears", 0, Qt::NoModifier, Qt::Key_Down, {}},
    };
    for (const Step& s : steps) {
        if (s.row) Click(grid, 100, RowY(s.row), s.mods);
        else Key(s.key, QString(), s.mods);
        EXPECT_EQ(Selected(), s.want) << s.what;
    }
    Click(grid, 100, RowY(3));
    Click(grid, 100, RowY(5), Qt::ControlModifier);
    SaveFormScreenshot(form.get(), u"DataGridForm-selected");
    // The selection goes when the query closes and opens again.
    q.Close();
    q.Open();
    EXPECT_EQ(grid->SelectedRows().Count(), 0);
}

TEST_F(DBGridTest, CellsAreEditedAndPostedOrCancelled) {
    std::vector<String> clicked;
    grid->OnCellClick = [&](TColumn* col) { clicked.push_back(col->FieldName()); };
    Click(grid, grid->CellRect(3, 2).Left + 5, RowY(2));  // Name of row 2
    EXPECT_EQ(clicked, (std::vector<String>{u"Name"}));
    ASSERT_EQ(grid->SelectedField()->FieldName(), u"Name");
    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->EditorMode());
    TInplaceEdit* ed = grid->InplaceEditor();
    EXPECT_EQ(ed->Text(), u"Op 2");
    ed->SelectAll();
    Type(QStringLiteral("Anna"));
    EXPECT_EQ(q.State(), dsEdit);
    EXPECT_EQ(q.FieldByName(u"Name").AsString(), u"Anna");
    Key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(q.State(), dsEdit);  // the row stays open until the cursor leaves it
    Key(Qt::Key_Down);
    EXPECT_EQ(q.State(), dsBrowse);
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT Name FROM QSO WHERE hrowID = 2").AsString(), u"Anna");

    // Escape in the editor takes the row back; the table keeps its value.
    Key(Qt::Key_F2);
    ASSERT_TRUE(grid->EditorMode());
    Key(Qt::Key_X, QStringLiteral("x"));
    Key(Qt::Key_Escape);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(q.State(), dsBrowse);
    EXPECT_EQ(q.FieldByName(u"Name").AsString(), u"Op 3");
    EXPECT_EQ(c.ExecSQLScalar(u"SELECT Name FROM QSO WHERE hrowID = 3").AsString(), u"Op 3");

    // A typed character opens the editor too; images and calculated fields open none.
    Key(Qt::Key_B, QStringLiteral("B"));
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(ed->Text(), u"B");
    Key(Qt::Key_Escape);
    for (const char16_t* name : {u"Rec", u"Info"}) {
        grid->SetSelectedIndex(name == String(u"Rec") ? 4 : 5);
        Key(Qt::Key_F2);
        EXPECT_FALSE(grid->EditorMode()) << StringToUtf8(name);
    }

    // With dgAlwaysShowEditor the editor stays on the current cell as the cursor moves.
    grid->SetSelectedIndex(2);
    grid->SetOptions(grid->Options() | dgAlwaysShowEditor);
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(ed->Text(), u"Op 3");
    Key(Qt::Key_Down);
    ASSERT_TRUE(grid->EditorMode());
    EXPECT_EQ(ed->Text(), u"Op 4");
    EXPECT_EQ(ed->Top(), grid->CellRect(3, grid->Row()).Top);
    SaveFormScreenshot(form.get(), u"DataGridForm-editing");
}

TEST_F(DBGridTest, TitleClicksAndColumnsOfTheirOwn) {
    std::vector<String> titles;
    grid->OnTitleClick = [&](TColumn* col) { titles.push_back(col->Title().Caption); };
    TRect t = grid->CellRect(2, 0);
    Click(grid, t.Left + 10, 5);
    EXPECT_EQ(titles, (std::vector<String>{u"Call"}));
    // Sizing a column by its title line is no title click; the column keeps the new width.
    Mouse(grid, QEvent::MouseMove, t.Right, 5);
    Mouse(grid, QEvent::MouseButtonPress, t.Right, 5);
    Mouse(grid, QEvent::MouseMove, t.Right + 30, 5);
    Mouse(grid, QEvent::MouseButtonRelease, t.Right + 30, 5);
    EXPECT_EQ(titles.size(), 1u);
    EXPECT_EQ(grid->Columns().Items(1)->Width(), t.Width() + 30);

    // Columns of their own replace the default ones; a missing field shows an empty column.
    TColumn* a = grid->Columns().Add();
    a->SetFieldName(u"Call");
    a->Title().Caption = u"Rufzeichen";
    a->SetWidth(120);
    TColumn* b = grid->Columns().Add();
    b->SetFieldName(u"Gone");
    b->Title().Caption = u"Weg";
    EXPECT_EQ(grid->Columns().State(), csCustomized);
    EXPECT_EQ(grid->ColCount(), 3);
    EXPECT_EQ(grid->ColWidths(1), 120);
    EXPECT_EQ(b->Field(), nullptr);
    grid->Repaint();
    grid->Columns().Clear();
    EXPECT_EQ(grid->ColCount(), 7);

    // Without titles and indicator the data starts at the top left cell.
    grid->SetOptions(grid->Options() & ~(dgTitles | dgIndicator));
    EXPECT_EQ(grid->RowCount(), 244 / pitch);
    Click(grid, 5, pitch / 2 + 2 * pitch);
    EXPECT_EQ(Id(), 3);
}

TEST_F(DBGridTest, AnEmptyOrClosedQueryShowsAnEmptyGrid) {
    q.Close();
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->ColCount(), 2);
    grid->Repaint();
    Key(Qt::Key_Down);
    q.SQL().SetText(u"SELECT * FROM QSO WHERE Nr < 0");
    q.Open();
    EXPECT_EQ(grid->RowCount(), 2);
    EXPECT_EQ(grid->ColCount(), 7);
    Click(grid, 100, RowY(1));
    Key(Qt::Key_Down);
    Key(Qt::Key_F2);
    EXPECT_FALSE(grid->EditorMode());
    EXPECT_EQ(grid->SelectedRows().Count(), 0);
    grid->Repaint();
}

// ---------------------------------------------------------------------------------------------

struct DBCtrlGridTest : DataFixture {
    void SetUp() override {
        DataFixture::SetUp();
        panels = new TDBCtrlGrid(form.get());
        panels->SetParent(form.get());
        panels->SetBounds(10, 10, 500, 260);
        panels->SetColor(clWhite);
        panels->SetColCount(2);
        panels->SetRowCount(3);
        panels->SetPanelWidth(240);
        panels->SetPanelHeight(80);
        panels->SetPanelBorder(gbNone);
        panels->OnPaintPanel = [this](TDBCtrlGrid* g, Integer index) {
            painted.push_back(std::to_string(index) + ":" + std::to_string(Id()));
            TCanvas& cv = g->Canvas();
            cv.Brush().SetColor(index == g->PanelIndex() ? clYellow : clWhite);
            cv.FillRect(Rect(0, 0, g->PanelWidth(), g->PanelHeight()));
            cv.SetPixels(0, 0, clRed);
            cv.Font().SetColor(clBlack);
            cv.TextOut(8, 8, q.FieldByName(u"Call").AsString());
            cv.TextOut(8, 30, q.FieldByName(u"Info").AsString());
        };
        panels->SetDataSource(&src);
        q.Open();
        form->Show();
        panels->SetFocus();
        Pump(20);
    }
    TDBCtrlGrid* panels = nullptr;
    std::vector<std::string> painted;
};

TEST_F(DBCtrlGridTest, PanelsPaintTheirRowsAndFollowTheCursor) {
    EXPECT_EQ(panels->PanelCount(), 6);
    EXPECT_EQ(panels->PanelIndex(), 0);
    painted.clear();
    panels->Repaint();
    EXPECT_EQ(painted, (std::vector<std::string>{"0:1", "1:2", "2:3", "3:4", "4:5", "5:6"}));
    EXPECT_EQ(PixelAt(panels, 100, 60), QColor(Qt::yellow));  // the current row's panel
    EXPECT_EQ(PixelAt(panels, 100, 140), QColor(Qt::white));
    EXPECT_EQ(q.RecNo(), 1);
    EXPECT_EQ(imagesRead.size(), 6u);
    // Each panel draws on its own canvas: its (0, 0) is the panel's corner.
    for (Integer i : {0, 3, 5}) {
        TRect r = panels->GetPanelRect(i);
        EXPECT_EQ(PixelAt(panels, r.Left, r.Top), QColor(Qt::red)) << i;
    }
    EXPECT_EQ(panels->GetPanelRect(3), Bounds(240, 80, 240, 80));

    // Clicks, keys and the wheel move the query by panels and lines of panels.
    Click(panels, 300, 170);  // panel 5
    EXPECT_EQ(Id(), 6);
    EXPECT_EQ(panels->PanelIndex(), 5);
    Key(Qt::Key_Down);        // a line of two further: the panels scroll
    EXPECT_EQ(Id(), 8);
    EXPECT_EQ(panels->PanelIndex(), 5);
    Key(Qt::Key_Left);
    EXPECT_EQ(Id(), 7);
    Wheel(panels, 120);
    EXPECT_EQ(Id(), 5);
    Key(Qt::Key_End, QString(), Qt::ControlModifier);
    EXPECT_EQ(Id(), 60);
    painted.clear();
    panels->Repaint();
    EXPECT_EQ(painted.front(), "0:55");
    EXPECT_EQ(painted.back(), "5:60");

    // Down first, then across.
    panels->SetOrientation(goHorizontal);
    EXPECT_EQ(panels->GetPanelRect(3), Bounds(240, 0, 240, 80));
    EXPECT_EQ(panels->PanelAt(250, 170), 5);
    Key(Qt::Key_Home, QString(), Qt::ControlModifier);
    Key(Qt::Key_Right);  // a column of three further
    EXPECT_EQ(Id(), 4);
    SaveFormScreenshot(form.get(), u"PanelGridForm");
}

}  // namespace

// A title dragged onto another title moves its column there and names both grid columns; without
// column sizing the titles stay where they are.
TEST_F(DBGridTest, ATitleDraggedOntoAnotherMovesItsColumn) {
    std::vector<std::pair<Integer, Integer>> zuege;
    std::vector<String> titel;
    grid->OnColumnMoved = [&](TObject*, Integer von, Integer nach) { zuege.emplace_back(von, nach); };
    grid->OnTitleClick = [&](TColumn* col) { titel.push_back(col->Title().Caption); };
    auto ziehe = [&](Integer von, Integer nach) {
        const TRect a = grid->CellRect(von, 0), b = grid->CellRect(nach, 0);
        Mouse(grid, QEvent::MouseButtonPress, a.Left + a.Width() / 2, 5);
        Mouse(grid, QEvent::MouseMove, b.Left + b.Width() / 2, 5);
        Mouse(grid, QEvent::MouseButtonRelease, b.Left + b.Width() / 2, 5);
    };
    const String zweite = grid->Columns().Items(1)->Title().Caption, erste = grid->Columns().Items(0)->Title().Caption;
    ziehe(2, 1);
    ASSERT_EQ(zuege.size(), 1u);
    EXPECT_EQ(zuege[0], (std::pair<Integer, Integer>{2, 1}));
    EXPECT_EQ(grid->Columns().Items(0)->Title().Caption, zweite);
    EXPECT_EQ(grid->Columns().Items(1)->Title().Caption, erste);
    EXPECT_TRUE(titel.empty());
    grid->SetOptions(grid->Options() & ~dgColumnResize);
    ziehe(2, 1);
    EXPECT_EQ(zuege.size(), 1u);
    EXPECT_EQ(grid->Columns().Items(0)->Title().Caption, zweite);
}
