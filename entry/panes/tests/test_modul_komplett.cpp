// The complete entry window of the entry module: it takes the caller's place and size, hands its own
// back when it closes, is kept only while preloading is on, and the entry's devices close after it.
#include "test_call_fixture.h"

#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "entry/panes/le_qsl_rolle.h"
#include "entry/panes/panes_hooks.h"
#include "entry/window/modul_le.h"
#include "platform/vcl/forms.h"
#include "ui/menus/tests/common/geraete_probe.h"

namespace {

using Protokoll = std::vector<std::string>;

struct TCat : kv::test::TCatProbe {
    Protokoll& p;
    explicit TCat(Protokoll& x) : p(x) {}
    bool isOpen() override { return true; }
    void close(bool, const String& woher, bool) override { p.push_back("cat " + StringToUtf8(woher)); }
};
struct TGPS : kv::test::TGPSProbe {
    Protokoll& p;
    explicit TGPS(Protokoll& x) : p(x) {}
    bool isOpen() override { return true; }
    void close(TTimer*, bool) override { p.push_back("gps"); }
};
struct TRotor : kv::test::TRotorProbe {
    Protokoll& p;
    explicit TRotor(Protokoll& x) : p(x) {}
    bool isOpen() override { return true; }
    void close(TTimer*, bool) override { p.push_back("rotor"); }
};

class KomplettTest : public CallTest {
protected:
    void SetUp() override {
        CallTest::SetUp();
        einsatz_.cat = &cat_;
        einsatz_.gps = &gps_;
        einsatz_.rotor = &rotor_;
        alteSchema_ = SetupHooks().Farbschema;
        aufrufer = std::make_unique<TForm>(nullptr);
        aufrufer->SetBounds(40, 30, 1100, 820);
        aufrufer->Show();
    }
    void TearDown() override {
        SetFormShownHook(nullptr);
        KVModulLEFkt().EntfernePreloads();
        aufrufer.reset();
        SetupHooks().Farbschema = alteSchema_;
        CallTest::TearDown();
    }
    void Preload(bool an) {
        SetupHooks().Farbschema = [an] { return an ? eFarbschemaBuntKV7 : eFarbschemaBuntKV5; };
        ASSERT_EQ(KV7Fkt(eKV7FktPreload), an);
    }
    // Shows the complete window; when it shows, `beimZeigen` sees it, then it closes.
    void Zeige(const std::function<void(TLogEingabeAM&)>& beimZeigen) {
        SetFormShownHook([&](TCustomForm* f) {
            auto* w = dynamic_cast<TLogEingabeAM*>(f);
            if (!w || !w->IsModal()) return;
            ++gezeigt;
            if (beimZeigen) beimZeigen(*w);
            w->SetModalResult(mrOk);
        });
        KVModulLEFkt().ZeigeKomplett_(aufrufer.get(), eShowZuvuzev, logbuch, false);
        SetFormShownHook(nullptr);
    }

    std::unique_ptr<TForm> aufrufer;
    Protokoll geraete;
    int gezeigt = 0;

private:
    std::function<enumFarbschema()> alteSchema_;
    TCat cat_{geraete};
    TGPS gps_{geraete};
    TRotor rotor_{geraete};
    kv::test::TGeraeteEinsatz einsatz_;
};

TEST_F(KomplettTest, TheWindowTakesTheCallersPlaceAndHandsItsOwnBack) {
    Preload(false);
    TRect gesehen{};
    Zeige([&](TLogEingabeAM& w) {
        gesehen = TRect(w.Left(), w.Top(), w.Left() + w.Width(), w.Top() + w.Height());
        EXPECT_TRUE(w.aktiv);
        w.SetBounds(120, 90, 1000, 700);  // the user moves and sizes the entry
    });
    EXPECT_EQ(gezeigt, 1);
    EXPECT_EQ(gesehen, TRect(40, 30, 1140, 850));
    EXPECT_EQ(aufrufer->Left(), 120);
    EXPECT_EQ(aufrufer->Top(), 90);
    EXPECT_EQ(aufrufer->Width(), 1000);
    EXPECT_EQ(aufrufer->Height(), 700);
    // Without preloading the window goes; the devices close after it.
    EXPECT_EQ(KVModulLEFkt().kvlogeingabeam, nullptr);
    EXPECT_EQ(geraete, (Protokoll{"cat ZeigeKomplett", "gps", "rotor"}));
}

TEST_F(KomplettTest, AMaximisedCallerGivesAMaximisedEntryAndKeepsItsOwnBounds) {
    Preload(true);
    aufrufer->SetWindowState(wsMaximized);
    TWindowState zustand = wsNormal;
    Zeige([&](TLogEingabeAM& w) { zustand = w.WindowState(); });
    EXPECT_EQ(zustand, wsMaximized);
    EXPECT_EQ(aufrufer->WindowState(), wsMaximized);
    // Kept while preloading is on, and reused by the next show.
    TLogEingabeAM* behalten = KVModulLEFkt().kvlogeingabeam;
    ASSERT_NE(behalten, nullptr);
    EXPECT_FALSE(behalten->aktiv);
    Zeige(nullptr);
    EXPECT_EQ(KVModulLEFkt().kvlogeingabeam, behalten);
    EXPECT_EQ(gezeigt, 2);
}

TEST_F(KomplettTest, PreloadingBuildsOnceLeavesAWindowInUseAndStopsWhenTheEditorOpensAtStart) {
    Preload(true);
    TKVModulLEFkt& m = KVModulLEFkt();
    ASSERT_TRUE(m.LadeVorKomplett(nullptr, eShowZuvuzev, logbuch));
    EXPECT_FALSE(m.LadeVorKomplett(nullptr, eShowZuvuzev, logbuch));
    TLogEingabeAM* w = m.kvlogeingabeam;
    // A window in use survives a stale test.
    w->aktiv = true;
    Setups().IncSetupID();
    EXPECT_FALSE(m.LadeVorKomplett(nullptr, eShowZuvuzev, logbuch));
    EXPECT_EQ(m.kvlogeingabeam, w);
    w->aktiv = false;
    EXPECT_TRUE(m.LadeVorKomplett(nullptr, eShowZuvuzev, logbuch));
    m.EntfernePreloads();
    const ToSetupAnimation alt = *Setups().getAnimation();
    Setups().getAnimation()->StartmitEditor = true;
    EXPECT_FALSE(m.LadeVorKomplett(nullptr, eShowZuvuzev, logbuch));
    EXPECT_EQ(m.kvlogeingabeam, nullptr);
    *Setups().getAnimation() = alt;
}

TEST_F(KomplettTest, TheSharedWindowGoingLeavesTheKeptSmallWindow) {
    Preload(true);
    TKVModulLEFkt& m = KVModulLEFkt();
    ASSERT_TRUE(m.LadeVorKlein(nullptr, eShowZuvuzev, logbuch));
    TLogEingabeAM* klein = m.LogeingabeForm;
    ASSERT_TRUE(m.LadeVorKomplett(nullptr, eShowZuvuzev, logbuch));
    m.SetPreloadUngueltig();
    Zeige(nullptr);  // the stale shared window is rebuilt
    EXPECT_EQ(m.LogeingabeForm, klein);
}

// The eQSL picture box opens only while the entry module holds its shared window; its controller
// is made once and kept until it is ended.
TEST_F(KomplettTest, ThePictureBoxNeedsTheSharedWindowAndKeepsItsController) {
    struct TBox : IEQSLFotoBoxCtrl {
        int& gezeigt;
        int& frei;
        TBox(int& g, int& f) : gezeigt(g), frei(f) {}
        ~TBox() override { ++frei; }
        void Execute(bool start) override { gezeigt += start ? 1 : 100; }
    };
    int gemacht = 0, gezeigt = 0, frei = 0;
    // Stands in for QSL cards and pictures: counts the boxes it makes.
    struct TQSL final : TLEQSLNull {
        int &gemacht, &gezeigt, &frei;
        TQSL(int& m, int& g, int& f) : gemacht(m), gezeigt(g), frei(f) {}
        std::unique_ptr<IEQSLFotoBoxCtrl> ErstelleEQSLFotoBox(TdbProject*) override {
            ++gemacht;
            return std::make_unique<TBox>(gezeigt, frei);
        }
    } qsl(gemacht, gezeigt, frei);
    TRolleEinsatz<ILEQSL> einsatz(LEQSLRolle(), qsl);
    Preload(true);
    TLogeingamFkt& fkt = LogeingamFkt();
    fkt.AufrufEQSLFotoBox();  // no shared window
    EXPECT_EQ(gemacht, 0);
    EXPECT_FALSE(fkt.HatEQSLFotoBox());
    ASSERT_TRUE(KVModulLEFkt().LadeVorKomplett(nullptr, eShowZuvuzev, logbuch));
    fkt.AufrufEQSLFotoBox();
    fkt.AufrufEQSLFotoBox();
    EXPECT_EQ(gemacht, 1);
    EXPECT_EQ(gezeigt, 2);
    fkt.BeendeEQSLFotoBox();
    EXPECT_EQ(frei, 1);
    EXPECT_FALSE(fkt.HatEQSLFotoBox());
}

}  // namespace
