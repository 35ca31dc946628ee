// The action main menu bar: items of the manager's bar as controls side by side, hidden items
// moved into an overflow item's drop-down, drop-downs running actions, fonts, margins and styles.
#include "common/vcl_test_support.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/qt/menus_qt.h"
#include "platform/vcl/qt/vcl_qt.h"
#include "platform/vcl/styles.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace {

TColor At(const QImage& img, int x, int y) { return kv::gfx::FromQColor(img.pixelColor(x, y)); }

void WhenShown(std::function<void(QWidget*)> steps) {
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, steps] {
        QWidget* w = QApplication::activePopupWidget();
        if (!w || !w->isVisible()) return;
        t->stop();
        t->deleteLater();
        steps(w);
    });
    t->start(10);
}

void Key(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
}

void Click(TControl* c) {
    QWidget* w = c->impl().widget;
    QPointF p(3, 3);
    QMouseEvent press(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &release);
}

const char16_t* const kMenus[] = {u"&Datei", u"&Bearbeiten", u"&Ansicht", u"E&xtras", u"&Hilfe"};

struct ActionBarTest : ::testing::Test {
    void SetUp() override {
        Application->Initialize();
        form.SetBorderStyle(bsNone);
        form.SetBounds(0, 0, 420, 160);
        manager = new TActionManager(&form);
        bar = new TActionMainMenuBar(&form);
        bar->SetParent(&form);
        TActionBarItem* b = manager->ActionBars().Add();
        b->SetActionBar(bar);
        // Five menus with one command each, and the overflow item repeating them (hidden).
        for (const char16_t* caption : kMenus) {
            TActionClientItem* top = b->Items().Add();
            top->SetCaption(caption);
            TActionClientItem* cmd = top->Items().Add();
            cmd->SetAction(Command(String(caption) + u" …"));
        }
        overflow = b->Items().Add();
        overflow->SetCaption(u"•••");
        overflow->SetVisible(false);
        for (const char16_t* caption : kMenus) {
            TActionClientItem* again = overflow->Items().Add();
            again->SetCaption(caption);
            again->Items().Add()->SetAction(Command(String(caption) + u" (mehr)"));
        }
        form.Show();
    }
    void TearDown() override { TStyleManager::SetStyle(u"Windows"); }
    TAction* Command(const String& caption) {
        auto* a = new TAction(&form);
        a->SetCaption(caption);
        a->OnExecute = [this, caption](TObject*) { ran.push_back(StringToUtf8(caption)); };
        return a;
    }
    TActionClients& Items() { return manager->ActionBars()[0]->Items(); }

    TForm form{nullptr};
    TActionManager* manager = nullptr;
    TActionMainMenuBar* bar = nullptr;
    TActionClientItem* overflow = nullptr;
    std::vector<std::string> ran;
};

TEST_F(ActionBarTest, ItemsShowSideBySideAndHiddenOnesGoToTheOverflowItem) {
    EXPECT_EQ(bar->Align(), alTop);
    EXPECT_EQ(bar->Width(), form.ClientWidth());
    Integer x = 0;
    for (Integer i = 0; i < 5; ++i) {
        TCustomActionControl* c = Items()[i]->Control();
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->Caption(), kMenus[i]);
        EXPECT_TRUE(c->Visible());
        EXPECT_EQ(c->Left(), x);
        EXPECT_EQ(c->Height(), bar->Height());
        x += c->Width();
    }
    TCustomActionControl* more = overflow->Control();
    ASSERT_NE(more, nullptr);
    EXPECT_FALSE(more->Visible());
    EXPECT_GT(more->Width(), 0);  // hidden items keep the width they need
    EXPECT_EQ(more->Caption(), u"•••");

    // The window became too narrow: the last three go to the overflow item.
    for (Integer i = 2; i < 5; ++i) Items()[i]->SetVisible(false);
    overflow->SetVisible(true);
    for (Integer i = 0; i < 2; ++i) overflow->Items()[i]->SetVisible(false);
    TCustomActionControl* c0 = Items()[0]->Control();
    TCustomActionControl* c1 = Items()[1]->Control();
    EXPECT_FALSE(Items()[3]->Control()->Visible());
    EXPECT_GT(Items()[3]->Control()->Width(), 0);
    EXPECT_TRUE(more->Visible());
    EXPECT_EQ(more->Left(), c0->Width() + c1->Width());
    kv::test::Pump();
    SaveFormScreenshot(&form, u"action-bar-overflow");

    // The overflow drop-down lists the hidden menus; Down, Right, Enter runs the command below
    // the first of them.
    WhenShown([](QWidget* w) {
        Key(w, Qt::Key_Down);
        Key(w, Qt::Key_Right);
        QWidget* sub = QApplication::activePopupWidget();
        EXPECT_NE(sub, w);
        Key(sub, Qt::Key_Return);
    });
    Click(more);
    EXPECT_EQ(ran, (std::vector<std::string>{"&Ansicht (mehr)"}));
    EXPECT_FALSE(more->Selected());

    // Right from a drop-down moves to the next shown menu with items; Escape there dismisses.
    WhenShown([](QWidget* w) {
        Key(w, Qt::Key_Right);
        WhenShown([w](QWidget* w2) {
            EXPECT_NE(w2, w);
            Key(w2, Qt::Key_Down);
            Key(w2, Qt::Key_Return);
        });
    });
    Click(c0);
    EXPECT_EQ(ran.back(), "&Bearbeiten …");
}

TEST_F(ActionBarTest, FontMarginStyleAndActionsOfTheBar) {
    const Integer h = bar->Height();
    const Integer w = Items()[0]->Control()->Width();
    bar->SetUseSystemFont(false);
    bar->Font().SetSize(14);
    bar->SetVerticalMargin(6);
    EXPECT_GT(bar->Height(), h + 8);
    EXPECT_GT(Items()[0]->Control()->Width(), w);
    EXPECT_EQ(Items()[1]->Control()->Left(), Items()[0]->Control()->Width());

    bar->SetStyleName(u"KV7 Dark Main");
    TColor dark = clNone;
    TCustomStyleServices& s = StyleServices(bar);
    ASSERT_EQ(s.Name(), u"KV7 Dark Main");
    s.GetElementColor(s.GetElementDetails(tmMenuBarBackground), ecFillColor, dark);
    kv::test::Pump();
    QImage img = bar->impl().widget->grab().toImage();
    EXPECT_EQ(At(img, bar->Width() - 3, bar->Height() / 2), dark);
    SaveFormScreenshot(&form, u"action-bar-styled");

    // A first-level item with an action and no items is a command; a disabled one does nothing.
    TActionClientItem* home = Items().Add();
    TAction* start = Command(u"Startseite");
    home->SetAction(start);
    ASSERT_NE(home->Control(), nullptr);
    EXPECT_EQ(home->Control()->Caption(), u"Startseite");
    Click(home->Control());
    EXPECT_EQ(ran, (std::vector<std::string>{"Startseite"}));
    start->SetEnabled(false);
    Click(home->Control());
    EXPECT_EQ(ran.size(), 1u);
    start->SetCaption(u"Start");
    EXPECT_EQ(home->Control()->Caption(), u"Start");
    delete start;  // the item keeps its own (empty) caption
    EXPECT_EQ(home->Action(), nullptr);
    EXPECT_EQ(home->Caption(), u"");

    // Without its manager the bar shows nothing, and nothing dangles.
    delete manager;
    manager = nullptr;
    EXPECT_EQ(bar->ActionClient(), nullptr);
    EXPECT_EQ(bar->ControlCount(), 0);
    bar->Repaint();
}

}  // namespace
