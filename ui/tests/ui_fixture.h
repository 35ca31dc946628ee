// Shared set-up of the widget library tests: the offscreen application, the settings object with a
// chosen colour scheme, the facade and the scaling object; hooks and dictionary put back after.
#pragma once

#include "core/facade/program_facade.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/mainthread.h"
#include "platform/vcl/forms.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/ui_modul.h"
#include "ui/widgets/winskal.h"

#include <gtest/gtest.h>

#include <string>

inline std::string U8(const String& s) {
    std::string r;
    for (char16_t c : s) r += c < 0x80 ? static_cast<char>(c) : '?';
    return r;
}

inline void Pumpe() {
    while (CheckSynchronize(0)) {
    }
}

// Runs the message loop until the condition holds or about two seconds passed.
template <class F>
bool WarteBis(F&& bedingung) {
    for (int i = 0; i < 400 && !bedingung(); ++i) {
        Application->ProcessMessages();
        CheckSynchronize(5);
    }
    return bedingung();
}

class UiTest : public ::testing::Test {
protected:
    enumFarbschema schema = eFarbschemaBuntKV7;

    void SetUp() override {
        Application->Initialize();
        SetupsModulStart();
        SetupHooks().Farbschema = [this] { return schema; };
        ProgrammFktModulStart();
        UiModulStart();
        Pumpe();
    }
    void TearDown() override {
        Pumpe();
        UiModulEnde();
        ProgrammFktModulEnde();
        SetupHooks().Farbschema = nullptr;
        SetupsModulEnde();
        QkFormDienste() = TqkFormDienste{};
        kv::detail::WinskalSystem() = kv::detail::TWinskalSystem{};
        kv::detail::BuildTextTableFrom(UebersetzungsPaare);
        if (Screen) Screen->SetMonitorList({});
    }
    // A new scaling object for the system described.
    void Bildschirm(enumSkalMode mode, Integer dpi) {
        auto& s = kv::detail::WinskalSystem();
        s.PerMonitorAware = [mode](bool) { return mode == eSkalModeWin10; };
        s.SystemAware = [mode](bool) { return mode == eSkalModeWin7; };
        s.SystemDpi = [dpi] { return dpi; };
        s.MonitorDpi = [dpi](TqkForm*) { return dpi; };
        WinskalModulEnde();
        WinskalModulStart();
        ASSERT_EQ(oWinskal->SkalMode, mode);
    }
};
