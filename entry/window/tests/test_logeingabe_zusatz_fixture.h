// Fixture of the tests of the entry's menus, popups and bars: the entry window of the running
// program with a menu responder (a popup opened on a real control reports its visible items and
// gets the chosen one), a form that hears the broadcasts to all windows, and the settings the
// tests change restored afterwards.
#pragma once

#include "test_logeingabe_fixture.h"

#include "entry/window/le_zusatz_hooks.h"
#include "foundation/dictionary.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/menu_bild.h"
#include "ui/rightpanel/rechts_le_hooks.h"

class LEZusatzTest : public LogEingabeTest {
protected:
    void SetUp() override {
        LogEingabeTest::SetUp();
        extern_ = *Setups().getExtern();
        qsl_ = *Setups().getQSL();
        geraete_ = *Setups().getGeraete();
        rechts_ = LERechtsHooks();
        zusatz_ = LEZusatzHooks();
        sperre_ = logbuch->ExternADIFLogSperren();
        alterResponder_ = SetDialogResponder([this](const TDialogRequest& q) {
            TDialogAnswer a;
            if (q.Kind != dkMenu || !q.Menu) {
                a.Answered = false;
                return a;
            }
            menue = q.Menu;
            sichtbar.clear();
            for (Integer i = 0; i < q.Menu->Items().Count(); ++i) {
                TMenuItem* it = q.Menu->Items()[i];
                if (it->Visible() && !it->IsLine()) sichtbar.push_back(StringToUtf8(it->Caption()));
            }
            a.Button = wahl.empty() ? String() : Uebersetze(Utf8ToString(wahl));
            return a;
        });
        hoerer_ = std::make_unique<TForm>(nullptr);
        hoerer_->SetMessageHandler(WM_APP + 507, [this](TMessage& m) { meldungen.push_back(Integer(m.LParam)); });
        (void)hoerer_->Handle();  // broadcasts reach forms with a window
    }
    void TearDown() override {
        w.reset();
        hoerer_.reset();
        SetDialogResponder(alterResponder_);
        LEZusatzHooks() = zusatz_;  // what the module start filled stays
        LERechtsHooks() = rechts_;
        *Setups().getExtern() = extern_;
        *Setups().getQSL() = qsl_;
        *Setups().getGeraete() = geraete_;
        logbuch->setExternADIFLogSperren(sperre_);
        LogEingabeTest::TearDown();
    }
    // A right click on the control; `auswahl` is the item to choose in the menu that opens (empty:
    // the menu is dismissed). Answers whether a menu opened.
    bool Rechtsklick(TControl* c, const std::string& auswahl = "") {
        wahl = auswahl;
        menue = nullptr;
        kv::test::KlickeMaus(c, 4, 4, mbRight);
        Warte(20);
        return menue != nullptr;
    }
    // `caption` as the dictionary gives it.
    bool Sichtbar(const std::string& caption) const {
        const std::string soll = StringToUtf8(Uebersetze(Utf8ToString(caption)));
        for (const std::string& s : sichtbar)
            if (s == soll) return true;
        return false;
    }

    std::string wahl;
    TPopupMenu* menue = nullptr;
    std::vector<std::string> sichtbar;
    std::vector<Integer> meldungen;  // lParam of each WM_APP+507 heard

private:
    TDialogResponder alterResponder_;
    std::unique_ptr<TForm> hoerer_;
    ToSetupExtern extern_;
    ToSetupQSL qsl_;
    ToSetupGeraete geraete_;
    TLERechtsHooks rechts_;
    TLEZusatzHooks zusatz_;
    bool sperre_ = false;
};
