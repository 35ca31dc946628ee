// Shared set-up of the layout engine tests: the offscreen application, the settings object, the
// facade, the widget library and the layout engine started in the program's order, the registry
// in a temporary folder; styles, monitors and hooks put back after each test.
#pragma once

#include "core/facade/program_facade.h"
#include "core/tests/test_facade_fakes.h"
#include "core/settings/setups.h"
#include "platform/rtl/mainthread.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/styles.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_modul.h"
#include "ui/layout/layout_nachbarn.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/ui_modul.h"
#include "ui/widgets/winskal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline void PumpeLayout() {
    while (CheckSynchronize(0)) {
    }
    Application->ProcessMessages();
}

// The trace monitor, writing down every line.
struct LayoutSpurmonitor : TFormSQLMonitor {
    std::vector<String> zeilen;
    bool HatBox(enumSQLMonitorBox) const override { return true; }
    bool Checked(enumSQLMonitorBox) const override { return false; }
    void SetChecked(enumSQLMonitorBox, bool) override {}
    void prot(const String& s, Integer, double) override { zeilen.push_back(s); }
    bool Hat(const String& s) const {
        for (const String& z : zeilen)
            if (z.find(s) != String::npos) return true;
        return false;
    }
};

class LayoutTest : public ::testing::Test {
protected:
    kvtest::TempFolder tmp;
    kvtest::ScopedEnv cfg{"XDG_CONFIG_HOME", tmp.path()};

    void SetUp() override {
        Application->Initialize();
        SetupsModulStart();
        ProgrammFktModulStart();
        UiModulStart();
        LayoutModulStart();
        PumpeLayout();
    }
    void TearDown() override {
        PumpeLayout();
        kv::detail::LayoutSystem() = kv::detail::TLayoutSystem{};
        TStyleManager::SetStyle(u"Windows");
        TSysStyleManager::SetEnabled(true);
        LayoutModulEnde();
        UiModulEnde();
        ProgrammFktModulEnde();
        SetupsModulEnde();
        QkFormDienste() = TqkFormDienste{};
        kv::detail::WinskalSystem() = kv::detail::TWinskalSystem{};
        if (Screen) {
            Screen->SetMonitorList({});
            Screen->SetActiveForm(nullptr);
        }
    }
    ToSetupLayout& L() { return *oSetups->getLayout(); }
    // The scheme stored in the settings (layouts on unless said otherwise).
    void Schema(enumFarbschema s, bool layouts = true) {
        L().FarbschemaIntern = s;
        L().LayoutKv5_intern = layouts ? 1 : 0;
    }
    ToLayout& E() { return *oLayout; }
};
