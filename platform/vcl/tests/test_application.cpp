// The application's message loop: Run and Terminate, thread calls during a modal loop, the
// window's close button. (Terminate stays set for the process; ctest runs each test in a process
// of its own.)
#include "common/vcl_test_support.h"
#include "platform/rtl/mainthread.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/qt/vcl_qt.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

#include <QCloseEvent>
#include <QCoreApplication>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(Application, WorkerCallsRunWhileAModalFormWaits) {
    Application->Initialize();
    TForm f(nullptr);
    std::atomic<bool> done{false};
    std::thread worker;
    f.OnShow = [&](TObject*) {
        worker = std::thread([&] {
            // Runs on the UI thread inside the modal loop and ends it.
            RunOnMainThreadAndWait([&] {
                EXPECT_TRUE(IsMainThread());
                f.SetModalResult(mrRetry);
            });
            done = true;
        });
    };
    EXPECT_EQ(f.ShowModal(), mrRetry);
    worker.join();
    EXPECT_TRUE(done);
}

TEST(Application, CloseButtonAndCaption) {
    Application->Initialize();
    TForm f(nullptr);
    f.SetCaption(u"Logbuch");
    EXPECT_EQ(f.impl().widget->windowTitle(), QStringLiteral("Logbuch"));
    std::vector<std::string> log;
    bool can = false;
    f.OnCloseQuery = [&](TObject*, bool& c) {
        log.push_back("query");
        c = can;
    };
    f.OnClose = [&](TObject*, TCloseAction&) { log.push_back("close"); };
    f.Show();
    QCloseEvent refused;
    QCoreApplication::sendEvent(f.impl().widget, &refused);
    EXPECT_TRUE(f.Visible());
    can = true;
    QCloseEvent accepted;
    QCoreApplication::sendEvent(f.impl().widget, &accepted);
    EXPECT_FALSE(f.Visible());
    EXPECT_EQ(log, (std::vector<std::string>{"query", "query", "close"}));
}

class TMainWin : public TForm {
public:
    explicit TMainWin(TComponent* owner) : TForm(owner) {
        OnCreate = [this](TObject*) { created = true; };
    }
    bool created = false;
};

TEST(Application, RunEndsWhenTheMainFormCloses) {
    Application->SetTitle(u"Korvane");
    // The windows' captions stand as they are set: the desktop adds no program name to them.
    EXPECT_TRUE(QGuiApplication::applicationDisplayName().isEmpty() ||
                QGuiApplication::applicationDisplayName() == QCoreApplication::applicationName());
    TMainWin* main = nullptr;
    Application->CreateForm(main);
    ASSERT_EQ(Application->MainForm(), main);
    int ticks = 0;
    auto* t = new TTimer(main);
    t->SetInterval(20);
    t->OnTimer = [&](TObject*) {
        EXPECT_TRUE(main->Visible());
        if (++ticks == 2) main->Close();
    };
    Application->Run();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(ticks, 2);
    EXPECT_FALSE(main->Visible());
    // Once terminated, a modal form ends at once with mrCancel.
    TForm f(nullptr);
    EXPECT_EQ(f.ShowModal(), mrCancel);
    delete main;
    EXPECT_EQ(Application->MainForm(), nullptr);
}

}  // namespace
