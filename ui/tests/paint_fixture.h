// Shared set-up of the painting tests: a main window whose base form keeps the shared page
// backgrounds, copies of what controls show, and pixel helpers.
#pragma once

#include "core/tests/test_facade_fakes.h"
#include "platform/vcl/window_effects.h"
#include "ui/widgets/ui_modul.h"
#include "ui/widgets/winskal.h"
#include "ui/widgets/bild_ressourcen.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_grafik.h"
#include "ui/widgets/qk_paint.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <memory>
#include <vector>

// The main window as the painter sees it: its base form with the background panel and the
// right-hand main panel, and the start photo.
class PaintHauptwin : public FakeHauptWin, public IqkHauptwinHintergrund {
public:
    PaintHauptwin() {
        form = std::make_unique<TqkForm>(nullptr);
        form->SetBounds(0, 0, 900, 600);
        untergrund = new TqkPaintPanel(form.get());
        untergrund->SetParent(form.get());
        untergrund->SetAlign(alClient);
        untergrund->SetBevelOuter(bvNone);
        rechts = new TPanel(form.get());
        rechts->SetParent(form.get());
        rechts->SetBounds(100, 0, 800, 600);
        rechts->SetBevelOuter(bvNone);
        titel = new TLabel(form.get());
        titel->SetBounds(0, 0, 160, 20);
        autor = new TLabel(form.get());
        autor->SetBounds(0, 0, 120, 16);
    }
    TCustomForm* Form() override { return form.get(); }
    TqkPaintPanel* pUntergrund() override { return untergrund; }
    TqkPaintPanel* UntergrundPanel() override { return untergrund; }
    TWinControl* panelhauptrechts() override { return rechts; }
    TBitmap32* tbfotos2() override { return &foto2; }
    TBitmap32* tbfotos3() override { return &foto3; }
    TControl* lFotoTitel() override { return titel; }
    TControl* lFotoAutor() override { return autor; }
    bool KalenderSichtbar() override { return kalender; }

    std::unique_ptr<TqkForm> form;
    TqkPaintPanel* untergrund = nullptr;
    TPanel* rechts = nullptr;
    TLabel* titel = nullptr;
    TLabel* autor = nullptr;
    TBitmap32 foto2, foto3;
    bool kalender = false;
};

// The trace monitor, writing down every line.
struct Spurmonitor : TFormSQLMonitor {
    std::vector<String> zeilen;
    bool HatBox(enumSQLMonitorBox) const override { return true; }
    bool Checked(enumSQLMonitorBox) const override { return false; }
    void SetChecked(enumSQLMonitorBox, bool) override {}
    void prot(const String& s, Integer, double) override { zeilen.push_back(s); }
    Integer Anzahl(const String& s) const { return Integer(std::count(zeilen.begin(), zeilen.end(), s)); }
    bool Hat(const String& anfang) const {
        for (const String& z : zeilen)
            if (z.compare(0, anfang.size(), anfang) == 0) return true;
        return false;
    }
};

// The facade with the settings object, the widget library started; colour scheme per test.
class PaintTest : public FacadeTest {
protected:
    void SetUp() override {
        FacadeTest::SetUp();
        UiModulStart();
    }
    void TearDown() override {
        if (haupt_) oProgrammFkt->EntferneHauptWin(haupt_.get());
        haupt_.reset();
        PumpeNachrichten();
        UiModulEnde();
        QkFormDienste() = TqkFormDienste{};
        QkPaintDienste() = TqkPaintDienste{};
        kv::detail::WinskalSystem() = kv::detail::TWinskalSystem{};
        FacadeTest::TearDown();
    }
    // A new scaling object for a per-monitor-aware screen of that resolution.
    void Bildschirm(Integer dpi) {
        auto& s = kv::detail::WinskalSystem();
        s.PerMonitorAware = [](bool) { return true; };
        s.SystemAware = [](bool) { return false; };
        s.SystemDpi = [dpi] { return dpi; };
        s.MonitorDpi = [dpi](TqkForm*) { return dpi; };
        WinskalModulEnde();
        WinskalModulStart();
    }
    PaintHauptwin& Hauptwin() {
        if (!haupt_) {
            haupt_ = std::make_unique<PaintHauptwin>();
            oProgrammFkt->RegistriereHauptWin(haupt_.get());
        }
        return *haupt_;
    }
    std::unique_ptr<PaintHauptwin> haupt_;
};

// What the control shows, as a bitmap of its size.
inline std::unique_ptr<TBitmap> Abbild(TControl* c) {
    auto b = std::make_unique<TBitmap>();
    GrabControl(c, Rect(0, 0, c->Width(), c->Height()), *b);
    return b;
}

// Saves the picture as <name>.png into $KORVANE_SCREENS when set.
inline void SpeichereBild(const TGraphic& g, const std::string& name) {
    const char* dir = std::getenv("KORVANE_SCREENS");
    if (!dir || !*dir) return;
    TPngImage png;
    png.Assign(g);
    String pfad;
    for (char c : std::string(dir) + "/" + name + ".png") pfad += char16_t(static_cast<unsigned char>(c));
    png.SaveToFile(pfad);
}

inline TColor Pixel(TBitmap& b, Integer x, Integer y) { return b.Canvas().Pixels(x, y); }
inline TColor Rgb(TColor c) { return TColor(ColorToRGB(c)); }

inline std::string Hex(TColor c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%06X", unsigned(c) & 0xFFFFFFu);
    return buf;
}
