// Fixture of the entry layout tests: a real entry window on the active logbook, built through the
// real layout module and shown on Qt's offscreen platform; the logbook's presets and the settings
// are put back after each test.
#pragma once

#include "core/settings/setups.h"
#include "entry/layout/le_control_layout.h"
#include "entry/layout/tests/common/layout_umgebung.h"
#include "entry/window/logeingabe.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

class LayoutTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::LayoutLogbuch();
        ASSERT_NE(logbuch, nullptr);
        altesProjekt_ = logbuch->neuRecProject();
        layout_ = *Setups().getLayout();
        weitere_ = *Setups().getWeitere();
        eigen_ = *Setups().getEigDaten();
    }
    void TearDown() override {
        w.reset();
        logbuch->neuRecProject() = altesProjekt_;
        logbuch->Change(eDBChangeStd, u"test");
        *Setups().getLayout() = layout_;
        *Setups().getWeitere() = weitere_;
        *Setups().getEigDaten() = eigen_;
    }

    // Builds and shows the window at the given client size and lets its start run.
    void Oeffne(Integer breite = 980, Integer hoehe = 560) {
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->SetClientSize(breite, hoehe);
        w->Show();
        Warte(150);
    }
    void Breite(Integer breite) {
        w->SetClientSize(breite, w->ClientHeight());
        Warte(150);
        Layout().AnpassungLayout();
        Warte(20);
    }
    TLEControlLayout& Layout() { return *static_cast<TLEControlLayout*>(w->LEControlLayout.get()); }
    TControl* K(const char16_t* name) { return dynamic_cast<TControl*>(w->FindComponent(name)); }
    TWinControl* Editor() { return dynamic_cast<TWinControl*>(K(u"panelEditor")); }
    TLogVorgabe& Vorgabe() { return logbuch->neuRecProject().LogVorgabe; }
    static void Warte(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < ende);
    }
    void Bild(const char* name) {
        if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(w.get(), Utf8ToString(name));
    }

    std::unique_ptr<TLogEingabeAM> w;
    TdbProject* logbuch = nullptr;

private:
    TRecProject altesProjekt_{};
    ToSetupLayout layout_;
    ToSetupWeitere weitere_;
    ToSetupEigDaten eigen_;
};
