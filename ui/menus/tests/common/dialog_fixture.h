// Shared set-up of the standard dialog tests: the offscreen application, the settings object in a
// chosen colour scheme, the facade, the widget library, the layout engine and the standard dialogs
// started in the program's order, the data folder in a temporary folder; responder, hooks and
// settings put back after each test.
#pragma once

#include "core/facade/program_facade.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/mainthread.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/control_probe.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_modul.h"
#include "ui/menus/dialoge_dienste.h"
#include "ui/menus/dialoge_modul.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/ui_modul.h"
#include "ui/widgets/winskal.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

inline void PumpeDialoge() {
    while (CheckSynchronize(0)) {
    }
    Application->ProcessMessages();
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

inline std::string U8s(const String& s) {
    std::string r;
    for (char16_t c : s) r += c < 0x80 ? static_cast<char>(c) : '?';
    return r;
}

class DialogTest : public ::testing::Test {
protected:
    kvtest::TempFolder tmp;
    kvtest::ScopedEnv cfg{"XDG_CONFIG_HOME", tmp.path()};
    enumFarbschema schema = eFarbschemaBuntKV7;

    void SetUp() override {
        Application->Initialize();
        SetupsModulStart();
        SetupHooks().Farbschema = [this] { return schema; };
        ProgrammFktModulStart();
        UiModulStart();
        LayoutModulStart();
        DialogeModulStart();
        oSetups->getDirs()->DirDaten = String(tmp.path().begin(), tmp.path().end()) + u"/";
        PumpeDialoge();
    }
    void TearDown() override {
        SetDialogResponder(nullptr);
        PumpeDialoge();
        DialogeModulEnde();
        DialogeDienste() = TDialogeDienste{};
        LayoutModulEnde();
        UiModulEnde();
        ProgrammFktModulEnde();
        SetupHooks().Farbschema = nullptr;
        SetupsModulEnde();
        QkFormDienste() = TqkFormDienste{};
        kv::detail::WinskalSystem() = kv::detail::TWinskalSystem{};
        kv::detail::BuildTextTableFrom(UebersetzungsPaare);
        if (Screen) Screen->SetMonitorList({});
    }

    // Answers every modal form of class F with `tun` (which may click, type or save a picture)
    // and then lets the form run on with what `tun` set; other requests get the stock answer.
    template <class F>
    void Antworte(std::function<void(F*)> tun) {
        SetDialogResponder([tun](const TDialogRequest& q) {
            TDialogAnswer a;
            if (q.Kind == dkForm)
                if (auto* f = dynamic_cast<F*>(q.Form)) {
                    tun(f);
                    a.Answered = false;
                }
            return a;
        });
    }
};
