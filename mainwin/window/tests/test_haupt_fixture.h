// The main window on the running program of this test program: made and shown as the program
// block makes it, its first start steps run, message boxes and opened addresses noted, and the
// colour scheme, the zoom and the later parts' services put back after each test.
#pragma once

#include "mainwin/window/haupt_dienste.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/start_zustimmung_rolle.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "platform/sys/paths.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace kv::test {

class THauptTest : public ::testing::Test {
protected:
    void SetUp() override {
        erweiterung_ = HauptErweiterungHooks();
        layout_ = *oSetups->getLayout();
        TMessageDialogHooks h = MessageDialogHooks();
        h.Hinweis = [this](const String&, const String& ue, const String& text, bool, bool) {
            hinweise.push_back(StringToUtf8(ue) + "|" + StringToUtf8(text));
            return false;
        };
        h.Go2Internet = [this](const String& z) { geoeffnet.push_back(StringToUtf8(z)); };
        meldungen_ = MessageDialogHooks();
        SetMessageDialogHooks(h);
        // Nobody answers a window here: consent counts as given, and a dialog no test answers is
        // cancelled.
        zustimmungEinsatz_ = std::make_unique<TRolleEinsatz<IStartZustimmung>>(StartZustimmungRolle(), zustimmung_);
        SetDialogResponder([](const TDialogRequest&) {
            TDialogAnswer a;
            a.Result = mrCancel;
            return a;
        });
        oSetups->getWeitere()->DatenschutzNr = 1805;
        oSetups->getWeitere()->FrageEnde = false;
        ToSetupLayout l = *oSetups->getLayout();
        l.FarbschemaIntern = eFarbschemaBuntKV7;
        l.PageSkal = 100;
        oSetups->setLayout(l);
        Application->CreateForm(haupt);
        haupt->Show();
        for (int i = 0; i < 200 && haupt->startfenstertimer->Enabled(); ++i) Pumpe(1);
        // The window's creation read the stored settings again.
        oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
        oSetups->getLayout()->PageSkal = 100;
    }
    void TearDown() override {
        if (haupt) {
            if (Application->MainForm() == haupt) Application->SetMainForm(nullptr);
            delete haupt;
            haupt = nullptr;
        }
        Pumpe(2);
        SetDialogResponder({});
        zustimmungEinsatz_.reset();
        HauptErweiterungHooks() = erweiterung_;
        oSetups->setLayout(layout_);
        SetMessageDialogHooks(meldungen_);
    }
    static void Pumpe(int runden = 10) {
        for (int i = 0; i < runden; ++i) {
            Application->ProcessMessages();
            CheckSynchronize(2);
        }
    }
    // Messages for `ms` milliseconds.
    static void PumpeMS(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < ende) Pumpe(1);
    }
    // A picture saved under KORVANE_SCREENS when that names a folder.
    static void BildSpeichern(TBitmap& b, const std::string& name) {
        const char* d = std::getenv("KORVANE_SCREENS");
        if (!d || !*d) return;
        std::filesystem::create_directories(d);
        TPngImage png;
        png.Assign(b);
        png.SaveToFile(Utf8ToString((std::filesystem::path(d) / (name + ".png")).string()));
    }

    TkvHauptWin* haupt = nullptr;
    std::vector<std::string> hinweise, geoeffnet;

private:
    // Stands in for the program's start, whose consent counts as given here.
    struct TZustimmungJa final : IStartZustimmung {
        bool Zustimmung() override { return true; }
    } zustimmung_;
    std::unique_ptr<TRolleEinsatz<IStartZustimmung>> zustimmungEinsatz_;
    THauptErweiterungHooks erweiterung_;
    ToSetupLayout layout_;
    TMessageDialogHooks meldungen_;
};

}  // namespace kv::test
