// Fixture of the entry-settings tests: the active logbook of the running program with its presets
// and the settings put back after each test, the boxes and the platform dialogs answered, and a
// real entry window when a test asks for one.
#pragma once

#include "common/settings_umgebung.h"
#include "core/settings/setups.h"
#include "entry/settings/le_einstellungen_ctrl.h"
#include "entry/settings/le_einstellungen_form.h"
#include "entry/window/le_hooks.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace kvtest_le {

inline std::string U(const String& s) { return StringToUtf8(s); }

class LEEinstellungenTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::SettingsLogbuch();
        ASSERT_NE(logbuch, nullptr);
        alteVorgabe_ = logbuch->neuRecProject().LogVorgabe;
        alteLEHooks_ = LogEingabeHooks();
        alteAndere_ = logbuch->andereLogVorgabe();
        weitere_ = *Setups().getWeitere();
        layout_ = *Setups().getLayout();
        eigen_ = *Setups().getEigDaten();
        zusatz_ = *Setups().getZusatzfelder();
        dok_ = Setups()._GlobDOKDXCC;
        // The current look: kept dialogs, side panels and pages made on demand.
        Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
        Setups().getLayout()->LayoutKv5_intern = 1;
        alteHooks_ = MessageDialogHooks();
        TMessageDialogHooks h = alteHooks_;
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            fragen.push_back(U(frage));
            return antwort;
        };
        h.Fehler = [this](const String& f) { fehler.push_back(U(f)); };
        h.Hinweis = [this](const String&, const String& k, const String&, bool, bool c) {
            hinweise.push_back(U(k));
            return c;
        };
        SetMessageDialogHooks(h);
        alterResponder_ = SetDialogResponder([this](const TDialogRequest& r) {
            if (r.Kind == dkForm) {
                TDialogAnswer a;
                auto* f = dynamic_cast<TLEEinstellungenForm*>(r.Form);
                if (!f || !aufDialog) {
                    a.Answered = false;
                    return a;
                }
                a.Result = aufDialog(*f);
                return a;
            }
            anfragen.push_back(r);
            return dialogAntwort;
        });
    }
    void TearDown() override {
        w.reset();
        SetDialogResponder(alterResponder_);
        SetMessageDialogHooks(alteHooks_);
        LogEingabeHooks() = alteLEHooks_;  // the modules' members stay for the tests after this one
        logbuch->neuRecProject().LogVorgabe = alteVorgabe_;
        logbuch->setAndereLogVorgabe(alteAndere_);
        logbuch->Change(eDBChangeStd, u"test");
        *Setups().getWeitere() = weitere_;
        *Setups().getLayout() = layout_;
        *Setups().getEigDaten() = eigen_;
        *Setups().getZusatzfelder() = zusatz_;
        Setups()._GlobDOKDXCC = dok_;
    }

    TLogVorgabe& Vorgabe() { return logbuch->neuRecProject().LogVorgabe; }
    // The presets as the project table holds them (read back from the file).
    TLogVorgabe Gespeichert() {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(p.FindeNr(logbuch->autore()));
        return p.neuRecProject().LogVorgabe;
    }
    TLEEinstellungenCtrlRec Lade(TLEEinstellungenCtrl& c) {
        TLEEinstellungenCtrlRec R;
        c.InitDatenRec(R, false, false);
        return R;
    }
    void Oeffne() {
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->Show();
        Warte(50);
    }
    static void Warte(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < ende);
    }

    TdbProject* logbuch = nullptr;
    std::unique_ptr<TLogEingabeAM> w;
    std::vector<std::string> fragen, fehler, hinweise;
    Integer antwort = mrYes;
    std::vector<TDialogRequest> anfragen;
    TDialogAnswer dialogAntwort;
    // Acts on the shown settings dialog and answers its modal result.
    std::function<Integer(TLEEinstellungenForm&)> aufDialog;

private:
    TLogVorgabe alteVorgabe_{};
    TLogEingabeHooks alteLEHooks_;
    String alteAndere_, dok_;
    ToSetupWeitere weitere_;
    ToSetupLayout layout_;
    ToSetupEigDaten eigen_;
    ToSetupZusatzfelder zusatz_;
    TMessageDialogHooks alteHooks_;
    TDialogResponder alterResponder_;
};

}  // namespace kvtest_le
