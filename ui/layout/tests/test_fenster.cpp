// Places of windows in the registry, the main window's size and state at start and its pull-back
// onto the desktop, and the main menu bar that fits a narrow window.
#include "common/layout_fixture.h"
#include "foundation/registry_strings.h"
#include "foundation/screen_service.h"
#include "platform/vcl/actnman.h"
#include "ui/widgets/rechts_ctrl.h"

#include <memory>

namespace {

struct Rechteck {
    Integer l, t, w, h;
    bool operator==(const Rechteck&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Rechteck& r) {
    return o << r.l << "," << r.t << " " << r.w << "x" << r.h;
}
Rechteck Von(const TControl& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

void Speichere(const String& kuerzel, const String& wert, const String& generation = u"7") {
    ASSERT_TRUE(SchreibeRegistryString(u"KV", generation, kuerzel, wert, 0));
}

String Gespeichert(const String& kuerzel) {
    String v;
    return LeseRegistryString(u"KV", u"7", kuerzel, v) == 1 ? v : String(u"(keiner)");
}

class Fenster : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        // A monitor left of the primary one.
        Screen->SetMonitorList({{TRect{-1920, 0, 0, 1080}, TRect{-1920, 0, 0, 1040}, false},
                                {TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}, true}});
    }
};

TEST_F(Fenster, StoredPlacesAreAppliedInEveryFormTheyWereWritten) {
    FakeHauptWin haupt;  // the main scale window at 10, 20, 800 × 600
    oProgrammFkt->RegistriereHauptWin(&haupt);
    struct Fall {
        const char16_t* wert;
        Rechteck erwartet;
        TWindowState zustand;
    };
    const Fall faelle[] = {
        {u"0*-1700*120*800*600*", {-1700, 120, 800, 600}, wsNormal},   // on the left monitor
        {u"1-100-50-640-480-", {100, 50, 640, 480}, wsMaximized},      // older form, then maximised
        {u"0*", {200, 100, 500, 400}, wsNormal},                       // four missing fields: as it is
        {u"0*x*1,5**600*", {0, 0, 500, 600}, wsNormal},                // no numbers: 0; empty: as it is
        {u"0*5000*50*800*600*", {1120, 50, 800, 600}, wsNormal},       // back inside the desktop
        {u"0*-3000*0*5000*20*", {-1920, 0, 3840, 100}, wsNormal},      // left edge wins, narrowed
        {u"1", {10, 20, 800, 600}, wsMaximized},                       // oldest form: the scale window
        {u"7", {200, 100, 500, 400}, wsNormal},                        // any other content: nothing
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(StringToUtf8(fall.wert));
        TqkForm f(nullptr);
        f.SetBounds(200, 100, 500, 400);
        Speichere(u"showqso", fall.wert);
        EXPECT_TRUE(E().LeseFensterPosition(&f, u"showqso"));
        EXPECT_EQ(Von(f), fall.erwartet);
        EXPECT_EQ(f.WindowState(), fall.zustand);
        if (String(fall.wert).size() > 1) EXPECT_EQ(f.Position(), poDesigned);
    }
    oProgrammFkt->EntferneHauptWin(&haupt);

    // Nothing stored: false, the window keeps its own place.
    TqkForm f(nullptr);
    f.SetBounds(200, 100, 500, 400);
    EXPECT_FALSE(E().LeseFensterPosition(&f, u"copyqso"));
    EXPECT_EQ(Von(f), (Rechteck{200, 100, 500, 400}));
    EXPECT_EQ(f.Position(), poDefaultPosOnly);
}

TEST_F(Fenster, SavingKeepsTheRestoreRectangleOfAMaximisedWindowWhereItFits) {
    TqkForm f(nullptr);
    f.SetBounds(-1700, 120, 800, 600);
    E().SpeicherFensterPosition(&f, u"ueblog");
    EXPECT_EQ(Gespeichert(u"ueblog"), u"0*-1700*120*800*600*");
    TqkForm wieder(nullptr);
    ASSERT_TRUE(E().LeseFensterPosition(&wieder, u"ueblog"));
    EXPECT_EQ(Von(wieder), (Rechteck{-1700, 120, 800, 600}));

    struct Fall {
        const char16_t* vorher;
        const char16_t* nachher;
    };
    const Fall faelle[] = {
        {u"0*100*100*600*400*", u"1*100*100*600*400*"},       // fits: kept as it was
        {u"0*-1800*100*600*400*", u"1*0*100*600*400*"},       // wholly left of it: its left
        {u"0*100*100*3000*0*", u"1*100*100*1920*1040*"},      // too wide, no height
        {u"1-100-100-600-400-", u"1*0*0*1920*1040*"},         // older form: the window's own
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(StringToUtf8(fall.vorher));
        Speichere(u"dnlog", fall.vorher);
        TqkForm m(nullptr);
        m.SetBounds(0, 0, 1920, 1040);
        m.SetWindowState(wsMaximized);
        E().SpeicherFensterPosition(&m, u"dnlog");
        EXPECT_EQ(Gespeichert(u"dnlog"), fall.nachher);
    }
}

TEST_F(Fenster, APlaceFoundUnderTheGenerationBeforeIsAppliedAndSavedUnderThisOne) {
    Speichere(u"lechat", u"0*300*200*640*480*", u"6");
    TqkForm f(nullptr);
    ASSERT_TRUE(E().LeseFensterPosition(&f, u"lechat"));
    EXPECT_EQ(Von(f), (Rechteck{300, 200, 640, 480}));
    EXPECT_EQ(Gespeichert(u"lechat"), u"(keiner)");
    E().SpeicherFensterPosition(&f, u"lechat");
    EXPECT_EQ(Gespeichert(u"lechat"), u"0*300*200*640*480*");
}

TEST_F(Fenster, MainWindowOpensInTheStoredStateOrMaximisedWhereItLastWas) {
    Screen->SetMonitorList({{TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}, true},
                            {TRect{1920, 0, 3840, 1080}, TRect{1920, 0, 3840, 1040}, false}});
    struct Fall {
        const char* was;
        Integer state, leftNormal, topNormal, width, height, leftMax, maxBild;
        bool komplett;
        Rechteck erwartet;
        TWindowState zustand;
    };
    const Fall faelle[] = {
        // Closed maximised on the second monitor, normal rectangle on the first.
        // Maximised without komplett: the place changes, the window keeps its size (640 × 480).
        {"zweiter Monitor", 0, 100, 50, 800, 600, 1920, 0, false, {1920, 50, 640, 480}, wsMaximized},
        {"rechts + 50", 1, 3090, 50, 800, 600, 1920, 0, false, {3090, 50, 800, 600}, wsNormal},
        {"rechts + 51", 1, 3091, 50, 800, 600, 1920, 0, false, {3040, 50, 640, 480}, wsMaximized},
        {"halber Bildschirm", 1, 100, 50, 1500, 900, 0, 2, false, {100, 50, 960, 540}, wsNormal},
        // The limited size would fit, the stored one does not: the fit test takes the stored one.
        {"Grenze ungekuerzt", 1, 2900, 50, 1000, 600, 1920, 1, false, {2880, 50, 640, 480}, wsMaximized},
        {"komplett", 0, 100, 50, 2500, 1200, 0, 0, true, {100, 0, 1920, 1080}, wsMaximized},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        ToSetupLayout& l = L();
        l.HauptWinState = fall.state;
        l.HauptWinLeftNormal = fall.leftNormal;
        l.HauptWinTopNormal = fall.topNormal;
        l.HauptWinWidth = fall.width;
        l.HauptWinHeight = fall.height;
        l.HauptWinLeftMax = fall.leftMax;
        l.HauptWinTopMax = 0;
        l.MaxBildgroesse = fall.maxBild;
        TqkForm h(nullptr);
        h.SetBounds(0, 0, 640, 480);
        E().InitFensterGroesseHauptwin(&h, false, fall.komplett);
        EXPECT_EQ(Von(h), fall.erwartet);
        EXPECT_EQ(h.WindowState(), fall.zustand);
        EXPECT_EQ(h.Constraints().MaxWidth, fall.maxBild ? 960 : 0);
        EXPECT_EQ(h.Constraints().MaxHeight, fall.maxBild == 2 ? 540 : 0);
    }
}

TEST_F(Fenster, MainWindowFitTestCountsFromTheTopOfTheDesktop) {
    // A monitor above the primary one: the desktop ends at y = 1080, not at its height 2160.
    Screen->SetMonitorList({{TRect{0, -1080, 1920, 0}, TRect{0, -1080, 1920, -40}, false},
                            {TRect{0, 0, 1920, 1080}, TRect{0, 0, 1920, 1040}, true}});
    ToSetupLayout& l = L();
    l.HauptWinState = 1;
    l.HauptWinLeftNormal = 100;
    l.HauptWinTopNormal = 600;
    l.HauptWinWidth = 800;
    l.HauptWinHeight = 600;  // 70 pixels below the desktop
    TqkForm h(nullptr);
    h.SetBounds(0, 0, 640, 480);
    E().InitFensterGroesseHauptwin(&h, false, false);
    EXPECT_EQ(h.WindowState(), wsMaximized);
    EXPECT_EQ(Von(h), (Rechteck{100, 480, 640, 480}));
    l.HauptWinTopNormal = -900;  // on the upper monitor
    TqkForm oben(nullptr);
    E().InitFensterGroesseHauptwin(&oben, false, false);
    EXPECT_EQ(oben.WindowState(), wsNormal);
    EXPECT_EQ(Von(oben), (Rechteck{100, -900, 800, 600}));
}

TEST_F(Fenster, PullingTheMainWindowBackOntoTheDesktop) {
    LayoutSpurmonitor spur;
    oProgrammFkt->RegistriereSQLMonitor(&spur);
    TqkForm h(nullptr);
    int resizes = 0;
    h.OnResize = [&](TObject*) { ++resizes; };
    h.SetBounds(-3000, 0, 800, 600);
    h.SetWindowState(wsMaximized);
    E().ResetFensterGroesseHauptwin(&h);  // maximised: left alone, no trace
    EXPECT_EQ(h.Left(), -3000);
    EXPECT_TRUE(spur.zeilen.empty());

    h.SetWindowState(wsNormal);
    resizes = 0;
    E().ResetFensterGroesseHauptwin(&h);  // only the place
    EXPECT_EQ(Von(h), (Rechteck{-1920, 0, 800, 600}));
    EXPECT_EQ(resizes, 0);
    EXPECT_TRUE(spur.Hat(u"TKVHauptControlLayout.ResetFensterGroesse in"));
    E().ResetFensterGroesseHauptwin(&h);  // in place already: only the resize event
    EXPECT_EQ(resizes, 1);
    h.SetBounds(0, 0, 5000, 600);
    resizes = 0;
    E().ResetFensterGroesseHauptwin(&h);
    EXPECT_EQ(Von(h), (Rechteck{-1920, 0, 3840, 600}));
    EXPECT_GE(resizes, 1);
    EXPECT_EQ(h.WindowState(), wsNormal);
    EXPECT_FALSE(ScreenSS().hauptwinlocked);
    oProgrammFkt->EntferneSQLMonitor(&spur);
}

// The right-hand panel of a window, with its opening switch.
struct Rechts : TRechtsCtrlInterface {
    TPanel schalter{nullptr};
    Rechts() { schalter.SetWidth(40); }
    void Resize(Integer, Integer, bool, bool) override {}
    void ShowHinweis(const String&) override {}
    void ShowZusatz(TControl*) override {}
    void ShowBtn() override {}
    void Aktualisieren(bool, bool, bool) override {}
    void Schliessen(bool) override {}
    bool IstSichtbar() override { return false; }
    void ManuellEinAus(bool) override {}
    void OeffneGruppeManuell(Integer) override {}
    void OeffneGruppeManuell(const String&) override {}
    void KapitelEinAus(Integer) override {}
    void AnpassungNachZoom() override {}
    TControl* Form_PanelRechtsEinAus() override { return &schalter; }
};

const char16_t* const kMenues[] = {u"&Datei", u"&Bearbeiten", u"&Ansicht", u"E&xtras", u"&Hilfe"};

class Menueleiste : public LayoutTest {
protected:
    void SetUp() override {
        LayoutTest::SetUp();
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, 700, 200);
        manager = new TActionManager(form.get());
        bar = new TActionMainMenuBar(form.get());
        bar->SetParent(form.get());
        TActionBarItem* b = manager->ActionBars().Add();
        b->SetActionBar(bar);
        for (const char16_t* c : kMenues) b->Items().Add()->SetCaption(c);
        weitere = b->Items().Add();
        weitere->SetCaption(u"\u2022\u2022\u2022");
        weitere->SetVisible(false);
        // The overflow entries differ from the bar's captions by "&" and blanks only.
        for (const char16_t* c : kMenues) {
            String s = u" ";
            for (const Char* p = c; *p; ++p)
                if (*p != u'&') s += *p;
            weitere->Items().Add()->SetCaption(s + u" ");
        }
    }
    void TearDown() override {
        form.reset();
        LayoutTest::TearDown();
    }
    TActionClients& Items() { return manager->ActionBars()[0]->Items(); }
    // Sum of the overflow item's width and those of the first n items.
    Integer Bis(Integer n) {
        Integer s = weitere->Control()->Width();
        for (Integer i = 0; i < n; ++i) s += Items()[i]->Control()->Width();
        return s;
    }
    // Which items show on the bar and which in the overflow menu.
    std::string Bild() {
        std::string r;
        for (Integer i = 0; i < 5; ++i) r += Items()[i]->Visible() ? 'B' : '-';
        r += weitere->Visible() ? " +" : " .";
        for (Integer i = 0; i < 5; ++i) r += weitere->Items()[i]->Visible() ? 'W' : '-';
        return r;
    }
    std::unique_ptr<TqkForm> form;
    TActionManager* manager = nullptr;
    TActionMainMenuBar* bar = nullptr;
    TActionClientItem* weitere = nullptr;
};

TEST_F(Menueleiste, ItemsThatDoNotFitMoveIntoTheOverflowMenu) {
    ASSERT_NE(weitere->Control(), nullptr);
    struct Fall {
        Integer maxwidth;
        const char* bild;
    };
    const Fall faelle[] = {
        {Bis(5) + 1, "BBBBB .-----"},
        {Bis(5), "BBBB- +----W"},
        {Bis(2) + 1, "BB--- +--WWW"},
        {Bis(2), "B---- +-WWWW"},
        {0, "----- +WWWWW"},
        {Bis(5) + 100, "BBBBB .-----"},  // and back again
    };
    for (const Fall& f : faelle) {
        E().HauptmenueBarOnResize(manager, f.maxwidth, form.get());
        EXPECT_EQ(Bild(), f.bild) << f.maxwidth;
    }
}

TEST_F(Menueleiste, RightHandPanelTakesItsRoomAndOnlyABarEndingInTheOverflowItemIsFitted) {
    QkFormDienste().ErstelleRechtsCtrl = [](TqkForm*) -> std::unique_ptr<TRechtsCtrlInterface> {
        return std::make_unique<Rechts>();
    };
    Schema(eFarbschemaBuntKV7);  // the new layout: the width of the panel's switch
    form->SetRechtsCtrlAktiv();
    ASSERT_NE(form->RechtsCtrl(), nullptr);
    E().HauptmenueBarOnResize(manager, Bis(5) + 1, form.get());
    EXPECT_EQ(Bild(), "BBBB- +----W");
    E().HauptmenueBarOnResize(manager, Bis(5) + 41, form.get());
    EXPECT_EQ(Bild(), "BBBBB .-----");
    Schema(eFarbschemaBuntKV5);  // otherwise 50 design pixels
    E().HauptmenueBarOnResize(manager, Bis(5) + 41, form.get());
    EXPECT_EQ(Bild(), "BBBB- +----W");

    // No overflow item at the end: the bar is left as it is.
    weitere->SetCaption(u"Mehr");
    E().HauptmenueBarOnResize(manager, 0, form.get());
    EXPECT_EQ(Bild(), "BBBB- +----W");
    E().HauptmenueBarOnResize(nullptr, 0, form.get());
}

TEST_F(Menueleiste, BarLookAndANarrowWindow) {
    L().FontSize_ = 9;
    Schema(eFarbschemaBuntKV7);
    E().InitThemes(true);
    E().LayoutHauptmenuBar(bar);
    EXPECT_EQ(bar->StyleName(), u"KV7 Color Main");
    EXPECT_FALSE(bar->UseSystemFont());
    EXPECT_EQ(bar->VerticalMargin(), 6);
    EXPECT_EQ(bar->Font().Size(), 11);  // 9 × 1.2, rounded
    EXPECT_EQ(bar->Font().Name(), oSetups->GetFontName());
    Schema(eFarbschemaNachtKV7);
    SetKv7ColorMainGewuenscht(false);
    E().InitThemes(true);
    E().LayoutHauptmenuBar(bar);
    EXPECT_EQ(bar->StyleName(), u"KV7 Dark Main");

    form->SetClientWidth(Bis(3) + 10);
    form->Show();
    E().HauptmenueBarOnResize(manager, bar->Width(), form.get());
    EXPECT_EQ(Bild(), "BBB-- +---WW");
    PumpeLayout();
    SaveFormScreenshot(form.get(), u"layout_menueleiste");
}

}  // namespace
