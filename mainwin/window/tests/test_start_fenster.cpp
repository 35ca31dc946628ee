// The start window on the offscreen platform: wheel frames and their pace, the day change, the
// close before and after the end timer, and the placement over the main window.
#include "mainwin/window/start_fenster.h"

#include "core/settings/setups.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/mainthread.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

using Uhr = std::chrono::steady_clock;

void Pumpe(int ms = 20) {
    const auto ende = Uhr::now() + std::chrono::milliseconds(ms);
    do {
        Application->ProcessMessages();
        CheckSynchronize(2);
    } while (Uhr::now() < ende);
}

// A form that stands for the main window and counts the close requests of the start window.
class Haupt : public TForm {
public:
    explicit Haupt(TComponent* o) : TForm(o) {
        SetBounds(-8, 40, 900, 600);
        SetMessageHandler(WMSchliessestartfenster, [this](TMessage&) {
            ++schliessen;
            if (freigeben) FreigebeStartfenster();  // as the main window answers it
        });
    }
    int schliessen = 0;
    bool freigeben = false;
};

class StartFenster : public ::testing::Test {
protected:
    void SetUp() override {
        // The version-7 start window belongs to the version-7 colour schemes.
        altSchema = oSetups->getLayout()->FarbschemaIntern;
        oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
        haupt = std::make_unique<Haupt>(Application);
        haupt->Show();
        ctrl.Init(Application, haupt.get());
    }
    void TearDown() override {
        FreigebeStartfenster();
        Pumpe(20);
        kv::detail::StartWinUhrMS() = nullptr;
        oSetups->getLayout()->FarbschemaIntern = altSchema;
    }
    TStartWinFormKV7* Form() const { return dynamic_cast<TStartWinFormKV7*>(ctrl.StartWinForm); }

    std::unique_ptr<Haupt> haupt;
    TStartWinCtrl ctrl;
    enumFarbschema altSchema = eFarbschemaNo;
};

TEST_F(StartFenster, EachReportTurnsTheWheelOneFrameAtMostEvery130ms) {
    ctrl.UpdateAnzeige(u"vor dem Fenster", 0, 0);  // no form yet: nothing happens
    ASSERT_TRUE(ctrl.Execute());
    ASSERT_NE(Form(), nullptr);
    ASSERT_TRUE(Form()->warformshow);
    SaveFormScreenshot(Form(), u"startfenster");
    // Frame 0 right after the show (a resize of the shown window may have made that step).
    NativeInt t = Form()->Animation->Tag();
    std::vector<std::string> frames, erwartet;
    for (int i = 0; i < 10; ++i) {
        t = t == 8 ? 1 : t + 1;
        erwartet.push_back(std::to_string(t));
    }
    std::vector<Uhr::time_point> zeiten;
    for (int i = 0; i < 10; ++i) {
        ctrl.UpdateAnzeige(u"Schritt", 0, 0);
        zeiten.push_back(Uhr::now());
        const String b = Form()->Animation->Bild();
        frames.push_back(std::string(b.begin() + static_cast<std::ptrdiff_t>(b.rfind(u'-') + 1), b.end()));
    }
    EXPECT_EQ(frames, erwartet);
    EXPECT_TRUE(std::find(frames.begin(), frames.end(), "8") != frames.end());
    for (std::size_t i = 1; i < zeiten.size(); ++i)
        EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(zeiten[i] - zeiten[i - 1]).count(), 125) << i;
}

TEST_F(StartFenster, AReportAfterMidnightShowsNoFrameAndKeepsTheLastStepTime) {
    ASSERT_TRUE(ctrl.Execute());
    Int64 jetzt = 1000;  // just after midnight
    kv::detail::StartWinUhrMS() = [&jetzt] { return jetzt; };
    ctrl.lasttimer = 86399500;  // the last step just before midnight
    const NativeInt tag = Form()->Animation->Tag();
    ctrl.UpdateAnzeige(u"Schritt", 0, 0);
    EXPECT_EQ(Form()->Animation->Tag(), tag);
    EXPECT_EQ(ctrl.lasttimer, 86399500);
}

TEST_F(StartFenster, AFreeDuringAWheelStepsWaitClosesAtOnceAndFreesAfterTheStep) {
    haupt->freigeben = true;
    oStartWinCtrl = new TStartWinCtrl();
    oStartWinCtrl->Init(Application, haupt.get());
    ASSERT_TRUE(oStartWinCtrl->Execute());
    TStartWinCtrl* c = oStartWinCtrl;
    auto* f = dynamic_cast<TStartWinFormKV7*>(c->StartWinForm);
    ASSERT_NE(f, nullptr);
    const Integer formen = Screen->FormCount();
    Int64 jetzt = 100000;
    kv::detail::StartWinUhrMS() = [&jetzt] { return jetzt; };
    c->lasttimer = jetzt - 10;  // the next step waits 120 ms and dispatches messages meanwhile
    const NativeInt tag = f->Animation->Tag();
    // The close request was posted before the step; the step's wait delivers it.
    ASSERT_TRUE(PostMessage(haupt->Handle(), WMSchliessestartfenster, 0, 0));
    c->UpdateAnzeige(u"Schritt", 0, 0);
    EXPECT_EQ(haupt->schliessen, 1);
    EXPECT_EQ(oStartWinCtrl, nullptr);
    // The step ended on a live controller and form: no frame, the window hidden.
    EXPECT_TRUE(c->closeverlangt);
    EXPECT_EQ(f->Animation->Tag(), tag);
    EXPECT_FALSE(f->Visible());
    Pumpe(50);
    EXPECT_EQ(Screen->FormCount(), formen - 1);
}

TEST_F(StartFenster, AnEarlyCloseWaitsForTheEndTimerALateOneHidesAtOnce) {
    // 0.3 s after the show: to the front, preloading until the end timer, then the close request.
    const auto erzeugt = Uhr::now();
    ASSERT_TRUE(ctrl.Execute());
    Pumpe(300);
    ctrl.Schliessen();
    EXPECT_TRUE(Form()->Visible());
    EXPECT_EQ(Form()->TimerEnde->Tag(), 1);
    EXPECT_TRUE(Form()->TimerTestEnde->Enabled());
    EXPECT_EQ(haupt->schliessen, 0);
    while (haupt->schliessen == 0 && Uhr::now() - erzeugt < std::chrono::seconds(3)) Pumpe(10);
    EXPECT_EQ(haupt->schliessen, 1);
    EXPECT_GE(std::chrono::duration_cast<std::chrono::milliseconds>(Uhr::now() - erzeugt).count(), 950);
    EXPECT_FALSE(Form()->TimerTestEnde->Enabled());

    // Two seconds after the show: hidden and asked to close at once.
    TStartWinCtrl spaet;
    spaet.Init(Application, haupt.get());
    ASSERT_TRUE(spaet.Execute());
    spaet.StartWinForm->showzeit -= 2;
    spaet.Schliessen();
    EXPECT_FALSE(spaet.StartWinForm->Visible());
    Pumpe(50);
    EXPECT_EQ(haupt->schliessen, 2);
}

TEST_F(StartFenster, LiesOverTheMainWindowOrItsWholeMonitor) {
    ASSERT_TRUE(ctrl.Execute());
    // A main window at left -8 (normal state) puts the start window at 0.
    EXPECT_EQ(Form()->Left(), 0);
    EXPECT_EQ(Form()->Top(), 40);
    EXPECT_EQ(Form()->Width(), 900);
    EXPECT_EQ(Form()->Height(), 600);
    haupt->SetWindowState(wsMaximized);
    ctrl.UpdatePositionPrim(ctrl.StartWinForm, true);
    const TRect m = haupt->Monitor()->BoundsRect;
    EXPECT_EQ(Form()->Left(), m.Left);
    EXPECT_EQ(Form()->Width(), m.Width());
    EXPECT_EQ(Form()->WindowState(), wsMaximized);
}

}  // namespace
