// Drop-downs and the menu bar: owner-drawn items measured and painted, owner drawing switched off
// per menu, columns, pictures, shown drop-downs driven by keys and the mouse, and the form's bar.
#include "common/vcl_test_support.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/qt/menus_qt.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/styles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using kv::detail::LayoutMenu;
using kv::detail::MenuPicture;

TColor At(const QImage& img, int x, int y) { return kv::gfx::FromQColor(img.pixelColor(x, y)); }
// Samples the centre of a rectangle, away from edges and neighbouring items.
TColor Mid(const QImage& img, const TRect& r) { return At(img, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2); }

// Writes a PNG only when KORVANE_SCREENS names a directory; if it is unset or empty, nothing is
// written and the test goes on.
void SaveShot(const QImage& img, const char* name) {
    if (const char* dir = std::getenv("KORVANE_SCREENS"); dir && *dir)
        img.save(QDir(QString::fromLocal8Bit(dir)).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
}

// Hands back the new item, so that a test can attach handlers or use it as the parent of a
// sub-menu.
TMenuItem* Add(TComponent* owner, TMenuItem& parent, const String& caption) {
    auto* i = new TMenuItem(owner);
    i->SetCaption(caption);
    parent.Add(i);
    return i;
}

// While a drop-down runs its own loop: waits for the shown drop-down, then runs the steps.
void WhenShown(std::function<void(QWidget*)> steps) {
    // Opening a drop-down does not return until it closes, so the steps have to be set up
    // beforehand. The timer fires inside the drop-down's own loop and tries again every 10 ms.
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, steps] {
        QWidget* w = QApplication::activePopupWidget();
        // Nothing shown yet: the timer keeps running and looks again.
        if (!w || !w->isVisible()) return;
        // Stopped before the steps run, because they may enter another event loop, in which a live
        // timer would start them a second time. It is deleted later, as this code runs from its
        // own signal.
        t->stop();
        t->deleteLater();
        steps(w);
    });
    t->start(10);
}

// Sends a key press without a release. Letters carry their lower-case text, so Key_K arrives with
// "k"; other keys carry no text.
void Key(QWidget* w, int key) {
    QString text = key >= Qt::Key_A && key <= Qt::Key_Z ? QString(QChar(key).toLower()) : QString();
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

// The point is in the widget's own coordinates and may lie outside it, which is how a press beside
// the menu is made. On release the left button is the cause but no longer among the held buttons.
void Click(QWidget* w, QPoint p) {
    QPointF lp(p);
    QMouseEvent press(QEvent::MouseButtonPress, lp, w->mapToGlobal(lp), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, lp, w->mapToGlobal(lp), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

// The form is a member, so it outlives the pop-up menus the tests create on the stack with it as
// owner.
struct MenuTest : ::testing::Test {
    void SetUp() override { Application->Initialize(); }
    TForm form{nullptr};
};

TEST_F(MenuTest, OwnerDrawnItemsAreMeasuredAndPaintedByTheirHandlers) {
    TPopupMenu pm(&form);
    // The measure and draw handlers count only while this is on for the menu; the end of the test
    // switches it off again.
    pm.SetOwnerDraw(true);
    TMenuItem* eins = Add(&form, pm.Items(), u"Eins");
    TMenuItem* line = Add(&form, pm.Items(), u"-");
    TMenuItem* zwei = Add(&form, pm.Items(), u"Zwei");
    Add(&form, pm.Items(), u"Drei");  // no handlers: paints itself
    zwei->SetEnabled(false);
    TSize given;
    // Width and height arrive filled with the default size, which is kept in given before both are
    // overwritten.
    eins->OnMeasureItem = [&](TObject* s, TCanvas* c, Integer& w, Integer& h) {
        EXPECT_EQ(s, eins);
        ASSERT_NE(c, nullptr);
        given = {w, h};
        w = 150;
        h = 30;
    };
    // Sets only the height; the width keeps the default it came with.
    line->OnMeasureItem = [](TObject*, TCanvas*, Integer&, Integer& h) { h = 10; };
    std::vector<std::pair<TRect, TOwnerDrawState>> drawn;
    TColor brushSeen = clNone, fontSeen = clNone;
    // The canvas colours are read before anything is filled, so they show what the menu prepared
    // and not what the handler left behind. The fill then tells the selected state from the normal
    // one by colour.
    eins->OnAdvancedDrawItem = [&](TObject*, TCanvas* c, const TRect& r, TOwnerDrawState st) {
        drawn.push_back({r, st});
        brushSeen = c->Brush().Color();
        fontSeen = c->Font().Color();
        FillRect(c, r, (st & odSelected) ? clRed : clYellow);
        FillRect(c, Rect(r.Left - 5, r.Top - 5, r.Left, r.Bottom), clFuchsia);  // outside: clipped away
    };
    std::vector<bool> zweiSelected;
    // The simpler handler gets the selection as a bool instead of a state set.
    zwei->OnDrawItem = [&](TObject*, TCanvas* c, const TRect& r, bool selected) {
        zweiSelected.push_back(selected);
        FillRect(c, r, selected ? clBlue : clAqua);
    };

    // Entries come in item order: 0 Eins, 1 the line, 2 Zwei, 3 Drei.
    kv::detail::MenuLayout lay = LayoutMenu(&pm, pm.Items());
    ASSERT_EQ(lay.entries.size(), 4u);
    EXPECT_GT(given.cx, 0);  // the default size comes in
    EXPECT_GT(given.cy, 0);
    const TRect r0 = lay.entries[0].rect;
    // Eins asked for 150, and Drei, which has no handler, gets the same 150 further down.
    EXPECT_EQ(r0.Width(), 150);  // the widest item gives the column its width
    EXPECT_EQ(r0.Height(), 30);
    EXPECT_EQ(lay.entries[1].rect.Height(), 10);
    EXPECT_EQ(lay.entries[1].rect.Top, r0.Bottom);
    EXPECT_EQ(lay.entries[3].rect.Width(), 150);

    // The last argument is the index of the item to show selected; -1 selects none.
    QImage img = MenuPicture(&pm, pm.Items(), 0);
    SaveShot(img, "menu-owner-drawn");
    EXPECT_EQ(Mid(img, r0), clRed);
    EXPECT_EQ(At(img, r0.Left, r0.Top), clRed);
    // Right and Bottom lie just outside the rectangle, so its last pixel is one less in each
    // direction. Red in both corners shows that the fill covers the whole item.
    EXPECT_EQ(At(img, r0.Right - 1, r0.Bottom - 1), clRed);
    // The handler also filled five pixels to the left of its rectangle; none of that may reach the
    // picture.
    EXPECT_NE(At(img, r0.Left - 1, r0.Top + 5), clFuchsia);
    EXPECT_EQ(Mid(img, lay.entries[2].rect), clAqua);
    // One picture means one call for Eins, and laying out the menu paints nothing.
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].first, r0);
    EXPECT_TRUE(drawn[0].second & odSelected);
    EXPECT_EQ(brushSeen, clHighlight);  // the canvas comes prepared for the state
    EXPECT_EQ(fontSeen, clHighlightText);
    const TColor dreiFace = Mid(img, lay.entries[3].rect);
    EXPECT_NE(dreiFace, clRed);

    // A disabled item shows selected too, and tells its handler so.
    img = MenuPicture(&pm, pm.Items(), 2);
    EXPECT_EQ(Mid(img, lay.entries[2].rect), clBlue);
    EXPECT_EQ(Mid(img, r0), clYellow);
    // One entry per picture: Zwei was not selected in the first and is in the second.
    EXPECT_EQ(zweiSelected, (std::vector<bool>{false, true}));
    EXPECT_EQ(drawn.back().second & odSelected, 0u);

    // Switched off for the menu, the handlers rest and the items paint themselves.
    pm.SetOwnerDraw(false);
    // Emptied, so that any call made from here on would show.
    drawn.clear();
    lay = LayoutMenu(&pm, pm.Items());
    // The 30 came from the measure handler; without it the item falls back to its smaller default
    // height.
    EXPECT_LT(lay.entries[0].rect.Height(), 30);
    img = MenuPicture(&pm, pm.Items(), -1);
    EXPECT_TRUE(drawn.empty());
    EXPECT_NE(Mid(img, lay.entries[0].rect), clYellow);
}

TEST_F(MenuTest, BreaksMakeColumnsAndPicturesFillTheCheckColumn) {
    TPopupMenu pm(&form);
    std::vector<TMenuItem*> items;
    // Captions count from 1 but indexes from 0, so items[4] reads "Befehl 5".
    for (int i = 0; i < 12; ++i) items.push_back(Add(&form, pm.Items(), u"Befehl " + IntToStr(i + 1)));
    items[4]->SetBreak(mbBreak);
    items[10]->SetBreak(mbBarBreak);
    items[11]->SetCaption(u"Ein längerer Befehl");
    // Hidden items get no entry, so entries after it sit one lower than their items: items[10] is
    // entry 9 and items[11] is entry 10. The columns then hold entries 0 to 3, 4 to 8 and 9 to 10.
    items[7]->SetVisible(false);
    kv::detail::MenuLayout lay = LayoutMenu(&pm, pm.Items());
    ASSERT_EQ(lay.entries.size(), 11u);
    // Reads lay by reference, so after the layout is made anew below, the same helper returns the
    // new rectangles.
    auto rect = [&](int i) { return lay.entries[size_t(i)].rect; };
    EXPECT_EQ(rect(4).Top, rect(0).Top);    // a new column starts at the top
    EXPECT_EQ(rect(4).Left, rect(0).Right);  // right beside the last one
    EXPECT_EQ(rect(7).Top, rect(6).Bottom);  // the hidden item leaves no gap
    ASSERT_EQ(lay.barLines.size(), 1u);
    EXPECT_EQ(rect(9).Top, rect(0).Top);
    EXPECT_GT(rect(9).Left, rect(8).Right);  // room for the bar line
    // The bar line's x must fall in the gap between the second and the third column.
    EXPECT_GT(lay.barLines[0], rect(8).Right);
    EXPECT_LT(lay.barLines[0], rect(9).Left);
    EXPECT_EQ(rect(9).Width(), rect(10).Width());  // one width per column
    EXPECT_GT(rect(9).Width(), rect(4).Width());   // the long caption widens its column
    // The second column is the tallest, with five entries against four and two. The 3 is the
    // margin below its last item.
    EXPECT_EQ(lay.size.cy, rect(8).Bottom + 3);    // the tallest column gives the height

    TImageList images(16, 16, &form);
    TBitmap red;
    red.SetSize(16, 16);
    red.Canvas().Brush().SetColor(clRed);
    red.Canvas().FillRect(Rect(0, 0, 16, 16));
    images.Add(red);
    pm.SetImages(&images);
    items[0]->SetImageIndex(0);
    items[1]->SetImageIndex(0);
    // Same picture as item 0 but disabled, so that the two can be compared: one stays red, the
    // other turns grey.
    items[1]->SetEnabled(false);
    items[2]->SetChecked(true);
    lay = LayoutMenu(&pm, pm.Items());
    // Selects item 3, away from items 0 and 1, whose pictures are sampled next, so no highlight
    // gets in the way.
    QImage img = MenuPicture(&pm, pm.Items(), 3);
    SaveShot(img, "menu-columns");
    const TRect r0 = rect(0), r1 = rect(1);
    EXPECT_EQ(At(img, r0.Left + 12, (r0.Top + r0.Bottom) / 2), clRed);
    TColor grey = At(img, r1.Left + 12, (r1.Top + r1.Bottom) / 2);
    EXPECT_NE(grey, clRed);
    // In a grey the channels are equal, whereas pure red would give 255 against 0.
    EXPECT_EQ(GetRValue(grey), GetBValue(grey));
    TColor sep = clNone;
    // The expected colour comes from the current style, so the check does not tie the menu to one
    // fixed colour.
    StyleServices().GetElementColor(StyleServices().GetElementDetails(tmPopupSeparator), ecFillColor, sep);
    EXPECT_EQ(At(img, lay.barLines[0], rect(9).Top + 5), sep);
    // Two pixels further right the background is back, so the bar is a thin line.
    EXPECT_NE(At(img, lay.barLines[0] + 2, rect(9).Top + 5), sep);
}

TEST_F(MenuTest, ShownPopupFollowsKeysAndTheMouse) {
    TPopupMenu pm(&form);
    std::vector<std::string> log;
    // Makes an item that logs its name when chosen. The name is kept as a pointer, which is fine
    // for the string literals passed here.
    auto cmd = [&](TMenuItem& parent, const String& caption, const char* name) {
        TMenuItem* i = Add(&form, parent, caption);
        i->OnClick = [&log, name](TObject*) { log.push_back(name); };
        return i;
    };
    cmd(pm.Items(), u"&Kopieren", "copy");
    Add(&form, pm.Items(), u"-");
    TMenuItem* more = Add(&form, pm.Items(), u"&Weitere");
    cmd(*more, u"Alles", "all");
    cmd(*more, u"Nichts", "none");
    TMenuItem* off = cmd(pm.Items(), u"Aus", "off");
    off->SetEnabled(false);

    // Down twice passes the separator; Right opens the sub-menu at its first item; Down, Enter.
    WhenShown([](QWidget* w) {
        SaveShot(w->grab().toImage(), "menu-popup-shown");
        Key(w, Qt::Key_Down);
        Key(w, Qt::Key_Down);
        // The first Down chose Kopieren and the second Weitere, so Right has a sub-menu to open.
        // From then on the sub-menu is the active pop-up and receives the keys.
        Key(w, Qt::Key_Right);
        QWidget* sub = QApplication::activePopupWidget();
        EXPECT_NE(sub, w);
        // The sub-menu opens beside its parent and may overlap it by a few pixels.
        EXPECT_GE(sub->geometry().left(), w->geometry().right() - 3);
        // Moves from Alles to Nichts; Return then runs it and closes both menus, which lets Popup
        // return.
        Key(sub, Qt::Key_Down);
        Key(sub, Qt::Key_Return);
    });
    // Comes back only after the menu has closed, so the log can be checked at once.
    pm.Popup(100, 100);
    EXPECT_EQ(log, (std::vector<std::string>{"none"}));

    // An accelerator letter; Escape dismisses; a disabled item takes no click.
    WhenShown([](QWidget* w) { Key(w, Qt::Key_K); });
    // K matches the marked letter of "&Kopieren" and runs it without Return, adding "copy".
    pm.Popup(100, 100);
    WhenShown([](QWidget* w) { Key(w, Qt::Key_Escape); });
    pm.Popup(100, 100);
    // Laid out beforehand to learn where the items will be; the rectangles serve as positions in
    // the shown pop-up.
    kv::detail::MenuLayout lay = LayoutMenu(&pm, pm.Items());
    WhenShown([&](QWidget* w) {
        const TRect r = lay.entries[3].rect;
        // Entry 3 is the disabled Aus. The menu has to stay open after this click, since the next
        // click needs it to choose Kopieren.
        Click(w, QPoint(r.Left + 10, r.Top + 5));
        EXPECT_TRUE(w->isVisible());
        Click(w, QPoint(lay.entries[0].rect.Left + 10, lay.entries[0].rect.Top + 5));
    });
    pm.Popup(100, 100);
    // The first "copy" came from the letter and the second from the mouse; Escape and the disabled
    // item added nothing.
    EXPECT_EQ(log, (std::vector<std::string>{"none", "copy", "copy"}));
    // A press outside dismisses.
    WhenShown([](QWidget* w) { Click(w, QPoint(-20, -20)); });
    pm.Popup(100, 100);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(MenuTest, MainMenuShowsAsABarAboveTheClientArea) {
    // Without a frame the client area starts at the window's top, so the bar alone accounts for
    // the offsets checked below.
    form.SetBorderStyle(bsNone);
    form.SetBounds(0, 0, 320, 200);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    panel->SetBounds(0, 0, 100, 40);
    panel->SetColor(clWhite);
    form.Show();
    // Taken before there is a menu: the client area must shrink by the bar's height and return to
    // exactly this at the end.
    const TRect before = form.ClientRect();

    auto* mm = new TMainMenu(&form);
    std::vector<std::string> log;
    TMenuItem* datei = Add(&form, mm->Items(), u"&Datei");
    Add(&form, *datei, u"Öffnen")->OnClick = [&](TObject*) { log.push_back("open"); };
    TMenuItem* hilfe = Add(&form, mm->Items(), u"&Hilfe");
    Add(&form, *hilfe, u"Info")->OnClick = [&](TObject*) { log.push_back("info"); };
    TMenuItem* start = Add(&form, mm->Items(), u"Start");
    start->OnClick = [&](TObject*) { log.push_back("start"); };
    form.SetMenu(mm);
    const Integer bar = kv::detail::MenuBarHeight(&form);
    // Only a lower limit, as the bar may be taller than the system's menu height.
    EXPECT_GE(bar, GetSystemMetrics(SM_CYMENU));
    EXPECT_EQ(form.Height(), 200);  // the window keeps its size
    EXPECT_EQ(form.ClientHeight(), before.Height() - bar);
    QWidget* barWidget = kv::detail::MenuBarWidget(&form);
    ASSERT_NE(barWidget, nullptr);
    // The panel sits at the client area's top, so its screen position must match the bar's lower
    // edge.
    EXPECT_EQ(panel->impl().widget->mapToGlobal(QPoint(0, 0)).y(), barWidget->mapToGlobal(QPoint(0, bar)).y());
    EXPECT_EQ(form.ClientToScreen(TPoint{0, 0}).Y, form.Top() + bar);
    kv::test::Pump();
    SaveFormScreenshot(&form, u"menu-bar");

    // Items are measured by the bar, or by their measure handler; an owner-drawn item paints itself.
    const TRect d = kv::detail::MenuBarItemRect(&form, 0), h = kv::detail::MenuBarItemRect(&form, 1);
    EXPECT_EQ(h.Left, d.Right);
    EXPECT_GT(d.Width(), 20);
    mm->SetOwnerDraw(true);
    // Changes only the width; it takes effect because owner drawing was switched on just before.
    hilfe->OnMeasureItem = [](TObject*, TCanvas*, Integer& w, Integer&) { w = 100; };
    std::vector<bool> hilfeSelected;
    hilfe->OnDrawItem = [&](TObject*, TCanvas* c, const TRect& r, bool sel) {
        hilfeSelected.push_back(sel);
        FillRect(c, r, sel ? clRed : clGreen);
    };
    const TRect h2 = kv::detail::MenuBarItemRect(&form, 1);
    EXPECT_EQ(h2.Width(), 100);
    QImage img = form.impl().widget->grab().toImage();
    // Half of the 100 wide item, so this is its middle. The handler paints green while it is not
    // selected.
    EXPECT_EQ(At(img, h2.Left + 50, bar / 2), clGreen);
    EXPECT_EQ(At(img, 50, bar + 20), clWhite);  // the panel below the bar

    // A bar item without a drop-down is a command.
    const TRect s = kv::detail::MenuBarItemRect(&form, 2);
    // Start has no items below it, so the click runs its command and returns at once; no steps
    // need to be waiting.
    Click(barWidget, QPoint(s.Left + 5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));

    // A drop-down opens below its item; Right moves on to the next bar item's drop-down.
    WhenShown([&](QWidget* w) {
        EXPECT_EQ(w->geometry().top(), barWidget->mapToGlobal(QPoint(0, bar)).y());
        EXPECT_EQ(w->geometry().left(), barWidget->mapToGlobal(QPoint(d.Left, 0)).x());
        // Closes this drop-down and opens the one of Hilfe. The inner wait is set up afterwards,
        // and its first check confirms by position that it got the second drop-down.
        Key(w, Qt::Key_Right);
        WhenShown([&](QWidget* w2) {
            EXPECT_EQ(w2->geometry().left(), barWidget->mapToGlobal(QPoint(h2.Left, 0)).x());
            // The grab is an argument and so is made even when no picture is saved. It paints the
            // bar while the drop-down is open, which gives the draw handler a selected state to
            // record.
            SaveShot(form.impl().widget->grab().toImage(), "menu-bar-open");
            Key(w2, Qt::Key_Down);
            Key(w2, Qt::Key_Return);
        });
    });
    // Returns after the whole chain of steps has run and the last drop-down is closed.
    Click(barWidget, QPoint(d.Left + 5, 5));
    EXPECT_EQ(log, (std::vector<std::string>{"start", "info"}));
    ASSERT_FALSE(hilfeSelected.empty());
    EXPECT_TRUE(std::find(hilfeSelected.begin(), hilfeSelected.end(), true) != hilfeSelected.end());

    // Deleting the menu must make the form let go of it: the bar disappears, the client area is as
    // before, and the panel survives and moves up again.
    delete mm;
    EXPECT_EQ(kv::detail::MenuBarWidget(&form), nullptr);
    EXPECT_EQ(form.ClientRect(), before);
    EXPECT_TRUE(panel->impl().widget->isVisible());
    EXPECT_EQ(panel->impl().widget->mapToGlobal(QPoint(0, 0)).y(), form.ClientToScreen(TPoint{0, 0}).Y);
}

}  // namespace
