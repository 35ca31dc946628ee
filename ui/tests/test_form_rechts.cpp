// The right-hand settings panel of a form: created on demand, shared with embedded windows, told
// about size and DPI changes and freed with its form.
#include "ui_fixture.h"

#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"

#include <memory>
#include <vector>

namespace {

using Protokoll = std::vector<std::string>;

class FakeRechts : public TRechtsCtrlInterface {
public:
    Protokoll& p;
    bool sichtbar = false;
    int& lebend;
    FakeRechts(Protokoll& prot, int& l) : p(prot), lebend(l) { ++lebend; }
    ~FakeRechts() override { --lebend; }
    void Resize(Integer w, Integer h, bool a, bool b) override {
        p.push_back("Resize " + std::to_string(w) + "x" + std::to_string(h) + (a || b ? " !" : ""));
    }
    void ShowHinweis(const String&) override {}
    void ShowZusatz(TControl*) override {}
    void ShowBtn() override { p.push_back("ShowBtn"); }
    void Aktualisieren(bool s, bool o, bool e) override {
        p.push_back(std::string("Aktualisieren") + (s || o || e ? " !" : ""));
    }
    void Schliessen(bool mit) override { p.push_back(std::string("Schliessen") + (mit ? " mit" : "")); }
    bool IstSichtbar() override { return sichtbar; }
    void ManuellEinAus(bool mitlayout) override {
        sichtbar = !sichtbar;
        p.push_back(std::string("ManuellEinAus") + (mitlayout ? " !" : ""));
    }
    void OeffneGruppeManuell(Integer id) override { p.push_back("Gruppe " + std::to_string(id)); }
    void OeffneGruppeManuell(const String& c) override { p.push_back("Gruppe " + U8(c)); }
    void KapitelEinAus(Integer id) override { p.push_back("Kapitel " + std::to_string(id)); }
    void AnpassungNachZoom() override { p.push_back("AnpassungNachZoom"); }
};

// A window that can be embedded into a host and then uses the host's scale and panel.
class EingebettetForm : public TqkForm {
public:
    TqkForm* wirt = nullptr;
    using TqkForm::TqkForm;
    TqkForm* GetSkalForm() override { return wirt ? wirt->GetSkalForm() : this; }
};

class Rechts : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        QkFormDienste().ErstelleRechtsCtrl = [this](TqkForm* f) {
            ++erstellt;
            auto r = std::make_unique<FakeRechts>(prot[f], lebend);
            letzte[f] = r.get();
            return r;
        };
    }
    std::map<TqkForm*, Protokoll> prot;
    std::map<TqkForm*, FakeRechts*> letzte;
    int erstellt = 0;
    int lebend = 0;
};

}  // namespace

TEST_F(Rechts, CreatedOnceShownTwiceAndFreedWithTheForm) {
    {
        TqkForm f(nullptr);
        EXPECT_EQ(f.RechtsCtrl(), nullptr);
        f.AktualisiereRechtsCtrl();  // no panel: nothing
        f.SchliesseRechtsCtrl();
        f.OeffneRechts(1, 2);
        f.SetRechtsCtrlAktiv();
        f.SetRechtsCtrlAktiv();
        EXPECT_EQ(erstellt, 1);
        EXPECT_EQ(prot[&f], (Protokoll{"ShowBtn", "ShowBtn"}));
        EXPECT_EQ(f.RechtsCtrl(), letzte[&f]);
        EXPECT_EQ(lebend, 1);
    }
    EXPECT_EQ(lebend, 0);
}

TEST_F(Rechts, WithoutTheFeatureSwitchNoPanelIsMade) {
    schema = eFarbschemaBuntKV5;  // the older look: no right-hand panels
    TqkForm f(nullptr);
    f.SetRechtsCtrlAktiv();
    EXPECT_EQ(erstellt, 0);
    EXPECT_EQ(f.RechtsCtrl(), nullptr);
}

TEST_F(Rechts, OpeningOnGroupsAndChapters) {
    TqkForm f(nullptr);
    f.SetRechtsCtrlAktiv();
    Protokoll& p = prot[&f];
    p.clear();
    f.OeffneRechts(0, 0);
    EXPECT_EQ(p, (Protokoll{"ManuellEinAus"}));
    f.OeffneRechts(0, 0);  // open already: nothing
    EXPECT_EQ(p.size(), 1u);
    f.OeffneRechts(4, 7);
    EXPECT_EQ(p, (Protokoll{"ManuellEinAus", "Gruppe 4", "Kapitel 7"}));
    p.clear();
    letzte[&f]->sichtbar = false;
    f.OeffneRechts(String());
    f.OeffneRechts(u"Schrift");
    EXPECT_EQ(p, (Protokoll{"ManuellEinAus", "Gruppe Schrift"}));
}

TEST_F(Rechts, EmbeddedWindowOpensTheHostsPanelButRefreshesItsOwn) {
    TqkForm wirt(nullptr);
    wirt.SetRechtsCtrlAktiv();
    EingebettetForm innen(nullptr);
    innen.wirt = &wirt;
    EXPECT_EQ(innen.RechtsCtrl(), letzte[&wirt]);
    prot[&wirt].clear();
    innen.AktualisiereRechtsCtrl();
    innen.SchliesseRechtsCtrl();
    EXPECT_TRUE(prot[&wirt].empty());
    innen.OeffneRechts(3, 0);
    EXPECT_EQ(prot[&wirt], (Protokoll{"ManuellEinAus", "Gruppe 3"}));
    // The host's own refresh and close reach the panel.
    wirt.AktualisiereRechtsCtrl();
    wirt.SchliesseRechtsCtrl();
    EXPECT_EQ(prot[&wirt].back(), "Schliessen mit");
    EXPECT_EQ(prot[&wirt][prot[&wirt].size() - 2], "Aktualisieren");
}

TEST_F(Rechts, SizeAndDpiChangesReachThePanel) {
    TqkForm f(nullptr);
    f.SetBounds(0, 0, 500, 400);
    f.SetRechtsCtrlAktiv();
    Protokoll& p = prot[&f];
    p.clear();
    f.SetBounds(0, 0, 640, 480);
    EXPECT_EQ(f.Width(), 640);
    EXPECT_EQ(p, (Protokoll{"Resize 640x480"}));
    p.clear();
    // Resized by the window system (the user's drag): offered once as well.
    f.NativeResized(f.ClientWidth() + 10, f.ClientHeight());
    EXPECT_EQ(p, (Protokoll{"Resize 650x480"}));
    p.clear();
    f.OnAfterMonitorDpiChanged(&f, 96, 120);
    // The form follows the new resolution (its new size is offered to the panel), then the panel
    // adapts itself.
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0].rfind("Resize ", 0), 0u);
    EXPECT_EQ(p[1], "AnpassungNachZoom");
    EXPECT_EQ(f.PixelsPerInch(), 120);
    f.Show();
    SaveFormScreenshot(&f, u"ui_rechts");
}

TEST_F(Rechts, NextControlInTabOrder) {
    TqkForm f(nullptr);
    f.SetBounds(0, 0, 400, 300);
    auto* panel = new TPanel(&f);
    panel->SetParent(&f);
    auto* a = new TEdit(&f);
    a->SetParent(&f);
    auto* innen = new TEdit(&f);
    innen->SetParent(panel);
    auto* b = new TEdit(&f);
    b->SetParent(&f);
    b->SetTabOrder(0);  // b comes first
    f.Show();
    // Tab order b, panel (no tab stop), innen (inside the panel), a.
    EXPECT_EQ(f.FindeNextControl(b, true, true, false), innen);
    EXPECT_EQ(f.FindeNextControl(innen, true, true, false), a);
    EXPECT_EQ(f.FindeNextControl(a, true, true, false), b);  // wraps round
    EXPECT_EQ(f.FindeNextControl(b, false, true, false), a);
    EXPECT_EQ(f.FindeNextControl(b, true, true, true), a);  // only controls on the form itself
    b->SetEnabled(false);
    EXPECT_EQ(f.FindeNextControl(a, true, true, false), innen);
}
