// Fixture of the settings dialog tests: the running program's settings put back after each test,
// the dialog and the real message windows answered through the platform's dialog responder, and
// the stored setup records read back from the settings database.
#pragma once

#include "common/einstellungen_umgebung.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "core/store/setup_store.h"
#include "core/store/setup_tabellen.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "settings/einstellungen_ctrl.h"
#include "settings/einstellungen_form.h"
#include "settings/einzelfarben.h"
#include "settings/seite_farben.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kvtest_einst {

inline std::string U(const String& s) { return StringToUtf8(s); }

// A message window as it was shown: caption and every text on it.
struct TMeldung {
    std::string caption, texte;
};

class EinstellungenTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeSchema(eFarbschemaBuntKV7);
        SchreibeSetups(false, true);
        LeseSetups();
        gespeichert_ = Records();
        alterResponder_ = SetDialogResponder([this](const TDialogRequest& r) { return Antworte(r); });
    }
    void TearDown() override {
        SetDialogResponder(alterResponder_);
        if (oProgrammFkt) oProgrammFkt->EinstellungenKVCtrl.reset();
        SchreibeRecords(gespeichert_);
        LeseSetups();
    }
    static void SetzeSchema(enumFarbschema s) {
        ToSetupLayout l = *Setups().getLayout();
        l.FarbschemaIntern = s;
        l.LayoutKv5_intern = s == eFarbschemaKV2 ? 0 : 1;
        Setups().setLayout(l);
    }
    // Both stored setup records.
    static std::vector<std::vector<Byte>> Records() {
        std::vector<std::vector<Byte>> r(2);
        auto t = SetupTabellenOeffnen()();
        t->LiesZeile(eSetupKv, r[0]);
        t->LiesZeile(eSetupKvZus, r[1]);
        return r;
    }
    static void SchreibeRecords(const std::vector<std::vector<Byte>>& r) {
        SetupTabellenOeffnen()()->SchreibeZeilen({{eSetupKv, r[0]}, {eSetupKvZus, r[1]}});
    }

    TDialogAnswer Antworte(const TDialogRequest& r) {
        TDialogAnswer a;
        if (r.Kind == dkFolder) {
            ordnerStart.push_back(U(r.Value));
            if (ordner.empty()) a.Result = mrCancel;
            else a.Value = Utf8ToString(ordner), a.Result = mrOk;
            return a;
        }
        if (r.Kind == dkColor) {
            farbStart.push_back(r.Color);
            if (farbe < 0) a.Result = mrCancel;
            else a.Color = farbe, a.Result = mrOk;
            return a;
        }
        if (r.Kind == dkFont) {
            schriftAnfragen.push_back(r);
            if (schrift.empty()) a.Result = mrCancel;
            else a.FontName = Utf8ToString(schrift), a.FontSize = schriftGroesse, a.FontStyle = schriftStil, a.Result = mrOk;
            return a;
        }
        if (r.Kind != dkForm) {
            a.Answered = false;
            return a;
        }
        if (auto* f = dynamic_cast<TEinstellungenKVForm*>(r.Form)) {
            a.Result = aufDialog ? aufDialog(*f) : Integer(mrCancel);
            return a;
        }
        if (auto* f = dynamic_cast<TEinstellungenFarbenForm*>(r.Form)) {
            a.Result = aufFarben ? aufFarben(*f) : Integer(mrCancel);
            return a;
        }
        TMeldung m{U(r.Form->Caption()), Texte(r.Form)};
        meldungen.push_back(m);
        if (!bildname.empty()) SaveFormScreenshot(r.Form, bildname), bildname.clear();
        a.Result = antworten.empty() ? TModalResult(mrOk) : antworten.front();
        if (!antworten.empty()) antworten.erase(antworten.begin());
        return a;
    }
    static std::string Texte(TWinControl* w) {
        std::string s;
        for (Integer i = 0; i < w->ControlCount(); ++i) {
            TControl* c = w->Controls(i);
            s += U(c->Caption()) + "|";
            if (auto* wc = dynamic_cast<TWinControl*>(c)) s += Texte(wc);
        }
        return s;
    }
    bool MeldungMit(const String& text) const {
        for (const TMeldung& m : meldungen)
            if (m.texte.find(U(text)) != std::string::npos) return true;
        return false;
    }
    // One run of the controller as the facade makes it.
    bool Lauf(enumProgEinstellungStart start, std::function<Integer(TEinstellungenKVForm&)> f) {
        aufDialog = std::move(f);
        TEinstellungenKVCtrlProgramm c(start);
        return c.Execute();
    }

    std::function<Integer(TEinstellungenKVForm&)> aufDialog;
    std::function<Integer(TEinstellungenFarbenForm&)> aufFarben;
    TColor farbe = -1;  // the colour dialog's choice; negative: cancelled
    std::vector<TColor> farbStart;
    std::string schrift;  // the font dialog's choice; empty: cancelled
    Integer schriftGroesse = 0;
    TFontStyles schriftStil = 0;
    std::vector<TDialogRequest> schriftAnfragen;
    std::vector<TMeldung> meldungen;
    std::vector<TModalResult> antworten;  // for the message windows, in turn; OK when none is left
    std::string ordner;                   // the folder dialog's choice; empty: cancelled
    std::vector<std::string> ordnerStart;
    String bildname;                      // the next message window is saved under this name

private:
    std::vector<std::vector<Byte>> gespeichert_;
    TDialogResponder alterResponder_;
};

}  // namespace kvtest_einst
