// Switching the module on the main tab: the drawing lock, the tab codes, putting a panel on and
// off the main tab.
#include "test_facade_fakes.h"

#include "foundation/dictionary.h"
#include "foundation/screen_service.h"

#include <algorithm>

namespace {
bool Hat(const Protokoll& p, const std::string& s) { return std::find(p.begin(), p.end(), s) != p.end(); }

struct FakeMonitor : TFormSQLMonitor {
    std::vector<std::string> zeilen;
    bool HatBox(enumSQLMonitorBox) const override { return true; }
    bool Checked(enumSQLMonitorBox b) const override { return b == eSQLBoxAnzeigen; }
    void SetChecked(enumSQLMonitorBox, bool) override {}
    void prot(const String& s, Integer einaus, double) override {
        zeilen.push_back(U8(s) + " " + std::to_string(einaus));
    }
};
}  // namespace

class FacadeMainTab : public FacadeTest {
protected:
    void TearDown() override {
        ScreenSS().UnlockHauptwin(u"test");
        FacadeTest::TearDown();
    }
};

TEST_F(FacadeMainTab, LockResultOneZeroTwo) {
    FakeHauptWin& w = MitHauptWin();
    w.HandleNeeded();
    ASSERT_FALSE(ScreenSS().hauptwinlocked);

    // 1: this call took the lock; the caller releases it.
    EXPECT_EQ(F().LockAndSetHaupttab(u"Statistik"), 1);
    EXPECT_TRUE(ScreenSS().hauptwinlocked);
    EXPECT_TRUE(Hat(w.p, "hideall_ 0"));
    EXPECT_TRUE(Hat(w.p, "HideStartbildschirm"));

    // 0: locked by someone else already; the tab is switched, the lock stays theirs.
    w.p.clear();
    EXPECT_EQ(F().LockAndSetHaupttab(u"Karte"), 0);
    EXPECT_TRUE(Hat(w.p, "HideStartbildschirm"));
    EXPECT_TRUE(ScreenSS().hauptwinlocked);
    ScreenSS().UnlockHauptwin(u"test");

    // 2: the module on the tab refuses; the lock taken is released, nothing else changes.
    w.hideallAntwort = false;
    w.p.clear();
    EXPECT_EQ(F().LockAndSetHaupttab(u"Statistik"), 2);
    EXPECT_FALSE(ScreenSS().hauptwinlocked);
    EXPECT_EQ(LockedWindow(), 0u);
    EXPECT_FALSE(Hat(w.p, "HideStartbildschirm"));
    EXPECT_FALSE(Hat(w.p, "FormResize"));

    // 2 while someone else holds the lock: their lock is left alone.
    ASSERT_TRUE(ScreenSS().LockHauptWin(u"test"));
    EXPECT_EQ(F().LockAndSetHaupttab(u"LogCheck"), 2);
    EXPECT_TRUE(ScreenSS().hauptwinlocked);
}

TEST_F(FacadeMainTab, QsoEntryRemovesTheMainMenuAndSizesTheRightPanel) {
    FakeHauptWin& w = MitHauptWin();
    EXPECT_EQ(F().LockAndSetHaupttab(u"LE"), 1);
    ScreenSS().UnlockHauptwin(u"test");
    EXPECT_EQ(w.menue, nullptr);
    EXPECT_EQ(w.menuebar, nullptr);
    EXPECT_FALSE(w.felder.keinformresize);
    EXPECT_TRUE(Hat(w.p, "ShowStatusPanel 0"));
    EXPECT_TRUE(Hat(w.p, "Resize 800x600 erzw"));
    EXPECT_TRUE(Hat(w.p, "FormResize"));  // generation-7 look: no tool-bar title

    // Without a right-hand panel and a second time (menus already gone): no failure.
    w.mitRechts = false;
    EXPECT_EQ(F().LockAndSetHaupttab(u"LE"), 1);
}

TEST_F(FacadeMainTab, TabCodesGiveTheToolBarTitle) {
    FakeHauptWin& w = MitHauptWin();
    // Without the generation-7 look the tool bar marks the title.
    SetupsModulEnde();
    const std::string qsl = U8(Uebersetze(u"QSL"));
    struct Fall {
        String code;
        std::string titel;
    };
    for (const Fall& c : {Fall{u"LE", ""}, Fall{u"QSLL", qsl}, Fall{u"QSLÜ", qsl}, Fall{u"QSLW", qsl},
                          Fall{u"QSLB", qsl}, Fall{u"-", "-"}, Fall{u"DX-Alarm", "DX-Alarm"}}) {
        w.p.clear();
        EXPECT_EQ(F().LockAndSetHaupttab(c.code), 1);
        ScreenSS().UnlockHauptwin(u"test");
        EXPECT_TRUE(Hat(w.p, "Toolbar [" + c.titel + "]")) << U8(c.code);
        EXPECT_FALSE(Hat(w.p, "ClearStatusPanel 1"));
    }
}

TEST_F(FacadeMainTab, LabelPrintingClearsTheStatusPanel) {
    FakeHauptWin& w = MitHauptWin();
    EXPECT_EQ(F().LockAndSetHaupttab(u"QSLL"), 1);
    EXPECT_TRUE(Hat(w.p, "ClearStatusPanel 1"));
    EXPECT_FALSE(w.felder.keinformresize);
}

TEST_F(FacadeMainTab, PanelOnAndOffTheMainTab) {
    FakeHauptWin& w = MitHauptWin();
    FakeMonitor m;
    F().RegistriereSQLMonitor(&m);
    F().SetSichtbarInHauptwin(nullptr, true, true);
    EXPECT_TRUE(m.zeilen.empty());

    TForm modul(nullptr);
    auto* panel = new TPanel(&modul);
    panel->SetName(u"pQSL");
    panel->SetParent(&modul);
    auto* anderes = new TPanel(&modul);
    anderes->SetName(u"pAnders");
    anderes->SetParent(&modul);

    F().SetSichtbarInHauptwin(panel, true, false);
    EXPECT_EQ(m.zeilen, (std::vector<std::string>{"TProgrammFkt.SetSichtbarInHauptwin in pQSL ja 1",
                                                  "TProgrammFkt.SetSichtbarInHauptwin 1 0",
                                                  "TProgrammFkt.SetSichtbarInHauptwin 2 0",
                                                  "TProgrammFkt.SetSichtbarInHauptwin 3 0",
                                                  "TProgrammFkt.SetSichtbarInHauptwin out 2"}));
    EXPECT_TRUE(Hat(w.p, "setVisibleP pQSL 1 -"));
    EXPECT_TRUE(Hat(w.p, "KorrekturSpeedButtons"));
    EXPECT_FALSE(Hat(w.p, "AnpassungPixelsPerInch"));
    EXPECT_EQ(panel->Parent(), &w);
    panel->SetVisible(true);
    EXPECT_TRUE(F().SichtbarInHauptwin(panel));
    EXPECT_EQ(F().GetSichtbarInHauptwin(), panel);

    // Off: the panel on the main tab is parked on the hidden tab sheet; another one only hidden.
    w.p.clear();
    F().SetSichtbarInHauptwin(panel, false, true);
    EXPECT_TRUE(Hat(w.p, "setVisibleP pQSL 0 ts sv"));
    EXPECT_EQ(panel->Parent(), w.weitere);
    EXPECT_FALSE(panel->Visible());
    F().SetSichtbarInHauptwin(anderes, false, true);
    EXPECT_EQ(anderes->Parent(), &modul);
    EXPECT_FALSE(anderes->Visible());

    // A panel whose font is of other pixels per inch is rescaled once.
    w.p.clear();
    panel->Font().SetPixelsPerInch(144);
    F().SetSichtbarInHauptwin(panel, true, true);
    EXPECT_EQ(std::count(w.p.begin(), w.p.end(), "AnpassungPixelsPerInch"), 1);
    F().EntferneSQLMonitor(&m);
}

TEST_F(FacadeMainTab, HideAllAndTheLeftEdgePanel) {
    FakeHauptWin& w = MitHauptWin();
    EXPECT_TRUE(F().HideallHaupttab(true));
    EXPECT_EQ(w.p, (std::vector<std::string>{"hideall_ 1", "showStartBildschirm", "AnpassungStartBildschirm"}));
    w.hideallAntwort = false;
    w.p.clear();
    EXPECT_FALSE(F().HideallHaupttab(false));
    EXPECT_EQ(w.p, (std::vector<std::string>{"hideall_ 1"}));

    F().Dienste().HauptWert2ScreenX = [](Integer v) { return v * 2; };
    schema = eFarbschemaKV2;
    F().resetHauptwinPanelSchalterLinksRand();
    EXPECT_EQ(w.schalterrand->Width(), 20);
    F().HideHauptwinPanelSchalterLinksRand();
    EXPECT_EQ(w.schalterrand->Width(), 0);
    F().resetHauptwinPanelSchalterLinksRand();
    schema = eFarbschemaBuntKV7;
    F().resetHauptwinPanelSchalterLinksRand();
    EXPECT_EQ(w.schalterrand->Width(), 0);
}
