// Window handles and messages: posting from threads, sending from threads, message handlers,
// the redraw lock.
#include "common/vcl_test_support.h"
#include "platform/rtl/mainthread.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

using kv::test::Pump;
using kv::test::PumpUntil;

namespace {

// Numbers above WM_APP are left to applications, so they do not clash with system messages.
constexpr UINT WM_KV_TRAFFIC = WM_APP + 455;
constexpr UINT WM_KV_ASK = WM_APP + 400;

// A form that answers messages through its own WndProc.
class TEchoForm : public TForm {
public:
    using TForm::TForm;
    // Neither vector has a lock, so they may be touched only on the UI thread; onUiThread records
    // that each message was handled there.
    std::vector<WPARAM> got;
    std::vector<bool> onUiThread;

protected:
    // The two test messages end here; everything else goes on to TForm. Without that last call,
    // handlers set with SetMessageHandler on this form would not run.
    void WndProc(TMessage& m) override {
        if (m.Msg == WM_KV_TRAFFIC) {
            got.push_back(m.WParam);
            onUiThread.push_back(IsMainThread());
            return;
        }
        if (m.Msg == WM_KV_ASK) {
            onUiThread.push_back(IsMainThread());
            // The answer depends on both parameters, so a mix-up would show: 20 and 1 give 20 * 2
            // + 1 = 41.
            m.Result = LRESULT(m.WParam * 2 + m.LParam);
            return;
        }
        TForm::WndProc(m);
    }
};

TEST(Messages, PostedFromAWorkerArriveOnTheUiThreadInOrder) {
    Application->Initialize();
    TEchoForm f(nullptr);
    // Fetched before the thread starts, so the worker needs only the handle and never touches the
    // form.
    HWND h = f.Handle();
    std::thread worker([h] {
        for (WPARAM i = 0; i < 200; ++i) EXPECT_TRUE(PostMessage(h, WM_KV_TRAFFIC, i, 0));
    });
    // Joining before pumping is possible because posting does not wait for the message to be
    // handled. All 200 are then queued and must come out in the order they went in.
    worker.join();
    ASSERT_TRUE(PumpUntil([&] { return f.got.size() == 200; }));
    for (WPARAM i = 0; i < 200; ++i) EXPECT_EQ(f.got[i], i);
    for (bool b : f.onUiThread) EXPECT_TRUE(b);
}

TEST(Messages, SendFromAWorkerWaitsForTheUiThreadsAnswer) {
    Application->Initialize();
    TEchoForm f(nullptr);
    HWND h = f.Handle();
    // -1 means no answer yet; the expected result is 41, so the two cannot be confused.
    std::atomic<LRESULT> answer{-1};
    // SendMessage blocks the worker until the UI thread has handled the message. The pump
    // therefore has to come before the join; the other way round each thread would wait for the
    // other.
    std::thread worker([&] { answer = SendMessage(h, WM_KV_ASK, 20, 1); });
    ASSERT_TRUE(PumpUntil([&] { return answer.load() != -1; }));
    worker.join();
    EXPECT_EQ(answer.load(), 41);
    ASSERT_EQ(f.onUiThread.size(), 1u);
    EXPECT_TRUE(f.onUiThread[0]);
    // On the UI thread the message is handled at once.
    EXPECT_EQ(SendMessage(h, WM_KV_ASK, 1, 1), 3);
}

TEST(Messages, MessagesToAWindowThatIsGoneAreDropped) {
    Application->Initialize();
    auto f = std::make_unique<TEchoForm>(nullptr);
    HWND h = f->Handle();
    EXPECT_TRUE(IsWindow(h));
    EXPECT_TRUE(PostMessage(h, WM_KV_TRAFFIC, 1, 0));
    // Destroys the form while its message is still queued.
    f.reset();
    EXPECT_FALSE(IsWindow(h));
    Pump();  // the queued message finds no window
    EXPECT_FALSE(PostMessage(h, WM_KV_TRAFFIC, 2, 0));
    // A send to a dead handle returns 0 at once instead of waiting.
    EXPECT_EQ(SendMessage(h, WM_KV_ASK, 1, 0), 0);
}

TEST(Messages, HandlersWindowProcAndApplicationOnMessage) {
    Application->Initialize();
    TForm f(nullptr);
    std::vector<UINT> seen;
    // A handler for one message number on a plain form; the result it sets is what Perform
    // returns.
    f.SetMessageHandler(WM_APP + 527, [&](TMessage& m) {
        seen.push_back(m.Msg);
        m.Result = 7;
    });
    EXPECT_EQ(f.Perform(WM_APP + 527, 0, 0), 7);
    // A replaced window procedure sees everything first and may pass it on.
    TWndMethod old = f.WindowProc;
    // Answers WM_APP + 401 itself and passes the rest to the earlier procedure, so the handler
    // above still gets its 527 and returns 7.
    f.WindowProc = [&](TMessage& m) {
        if (m.Msg == WM_APP + 401) {
            m.Result = 99;
            return;
        }
        old(m);
    };
    EXPECT_EQ(f.Perform(WM_APP + 401, 0, 0), 99);
    EXPECT_EQ(f.Perform(WM_APP + 527, 0, 0), 7);

    // Application's OnMessage sees posted messages and can keep them from the window.
    int filtered = 0;
    Application->OnMessage = [&](TMsg& msg, bool& handled) {
        if (msg.message == WM_APP + 527 && msg.wParam == 1) {
            ++filtered;
            handled = true;
        }
    };
    // The two differ only in WParam: 1 is kept back by OnMessage, 2 goes through.
    PostMessage(f.Handle(), WM_APP + 527, 1, 0);
    PostMessage(f.Handle(), WM_APP + 527, 2, 0);
    // Two entries come from the Perform calls and the third from the posted message with 2.
    // Perform does not go through OnMessage, so filtered ends at 1.
    ASSERT_TRUE(PumpUntil([&] { return seen.size() == 3; }));
    // Application outlives this test, while the handler refers to local variables, so it must be
    // taken off.
    Application->OnMessage = nullptr;
    EXPECT_EQ(filtered, 1);
}

TEST(Messages, PostingToEveryFormWithAHandle) {
    Application->Initialize();
    TForm a(nullptr), b(nullptr), c(nullptr);
    // Asking for the handle creates it. So a has one, b gets one by being shown, and c stays
    // without.
    a.Handle();
    b.Show();
    int count = 0;
    for (TForm* f : {&a, &b, &c}) f->SetMessageHandler(WM_APP + 460, [&](TMessage&) { ++count; });
    // HandleAllocated is checked first because Handle would create the missing one, and c would
    // then get the message too.
    for (Integer i = 0; i < Screen->FormCount(); ++i)
        if (Screen->Forms(i)->HandleAllocated()) PostMessage(Screen->Forms(i)->Handle(), WM_APP + 460, 2, 0);
    ASSERT_TRUE(PumpUntil([&] { return count == 2; }));
    // Gives a third message time to arrive before the count is checked again.
    Pump();
    EXPECT_EQ(count, 2);
    EXPECT_FALSE(c.HandleAllocated());
}

TEST(Messages, RedrawLockAndWindowUpdateLock) {
    Application->Initialize();
    TForm f(nullptr);
    auto* p = new TPanel(&f);
    p->SetParent(&f);
    f.Show();
    // WParam 0 switches redrawing off, 1 switches it on again. The panel's own flag and its Qt
    // widget must agree.
    SendMessage(p->Handle(), WM_SETREDRAW, 0, 0);
    EXPECT_FALSE(p->RedrawEnabled());
    EXPECT_FALSE(p->impl().widget->updatesEnabled());
    SendMessage(p->Handle(), WM_SETREDRAW, 1, 0);
    EXPECT_TRUE(p->impl().widget->updatesEnabled());

    TForm g(nullptr);
    EXPECT_TRUE(LockWindowUpdate(f.Handle()));
    EXPECT_FALSE(f.RedrawEnabled());
    EXPECT_FALSE(LockWindowUpdate(g.Handle()));  // one lock at a time
    // A handle of 0 releases the lock, after which another window can take it.
    EXPECT_TRUE(LockWindowUpdate(0));
    EXPECT_TRUE(f.RedrawEnabled());
    EXPECT_TRUE(LockWindowUpdate(g.Handle()));
    EXPECT_TRUE(LockWindowUpdate(0));
    EXPECT_EQ(LockedWindow(), 0u);
}

TEST(Messages, ThreadCallsRunThroughTheSameQueue) {
    Application->Initialize();
    std::vector<int> order;
    TEchoForm f(nullptr);
    HWND h = f.Handle();
    f.SetMessageHandler(WM_APP + 470, [&](TMessage& m) { order.push_back(int(m.WParam)); });
    std::thread worker([h, &order] {
        PostMessage(h, WM_APP + 470, 1, 0);
        // A queued call placed between two posts from the same thread: the order 1, 2, 3 holds
        // only if both kinds share one queue. The vector is changed on the UI thread alone.
        QueueOnMainThread([&order] { order.push_back(2); });
        PostMessage(h, WM_APP + 470, 3, 0);
    });
    worker.join();
    ASSERT_TRUE(PumpUntil([&] { return order.size() == 3; }));
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST(Messages, ApplicationWindowAndPopUpControls) {
    Application->Initialize();
    HWND app = Application->Handle();
    EXPECT_TRUE(IsWindow(app));
    // Asking again must return the same window, not a new one.
    EXPECT_EQ(Application->Handle(), app);
    int seen = 0;
    Application->OnMessage = [&](TMsg& m, bool& handled) {
        // Checks the window as well as the number, since OnMessage sees posted messages for other
        // windows too.
        if (m.hwnd == app && m.message == WM_APP + 480) {
            ++seen;
            handled = true;
        }
    };
    std::thread worker([app] { PostMessage(app, WM_APP + 480, 0, 0); });
    worker.join();
    ASSERT_TRUE(PumpUntil([&] { return seen == 1; }));
    Application->OnMessage = nullptr;

    // A panel with the application window as ParentWindow floats on the screen by itself.
    TPanel shadow(nullptr);
    shadow.SetParentWindow(app);
    shadow.SetBounds(300, 200, 4, 60);
    QWidget* w = shadow.impl().widget;
    // Being a window of its own, it is placed in screen coordinates, so its client origin equals
    // the position set in SetBounds. It shows without a call to Show.
    EXPECT_TRUE(w->isWindow());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(shadow.Showing());
    EXPECT_EQ(shadow.ClientOrigin(), Point(300, 200));
    shadow.Hide();
    EXPECT_FALSE(w->isVisible());
    TPanel plain(nullptr);
    EXPECT_FALSE(plain.impl().widget->isVisible());  // without a parent nothing shows
}

}  // namespace

// [added with PostMessage(…, afterHandled)]
TEST(Messages, AfterHandledRunsOnceTheHandlerHasReturned) {
    Application->Initialize();
    TForm f(nullptr);
    std::vector<std::string> order;
    f.SetMessageHandler(WM_KV_TRAFFIC, [&](TMessage&) {
        order.push_back("handler in");
        // Pumping here gives the queue a chance to run the callback too early; it must wait until
        // the handler has returned.
        Pump();  // a nested loop inside the handler
        order.push_back("handler out");
    });
    // The extra function runs on completion, so "after" must be last in the order.
    EXPECT_TRUE(PostMessage(f.Handle(), WM_KV_TRAFFIC, 0, 0, [&] { order.push_back("after"); }));
    Pump();
    EXPECT_EQ(order, (std::vector<std::string>{"handler in", "handler out", "after"}));
    // Dropped because the window went away: it still runs; not posted: it never runs.
    bool ranGone = false, ranRefused = false;
    auto g = std::make_unique<TForm>(nullptr);
    HWND h = g->Handle();
    // The post is accepted while the window exists, so its callback is owed even though the
    // handler never runs. The next post is refused, so its callback must stay unused.
    EXPECT_TRUE(PostMessage(h, WM_KV_TRAFFIC, 0, 0, [&] { ranGone = true; }));
    g.reset();
    EXPECT_FALSE(PostMessage(h, WM_KV_TRAFFIC, 0, 0, [&] { ranRefused = true; }));
    Pump();
    EXPECT_TRUE(ranGone);
    EXPECT_FALSE(ranRefused);
}
