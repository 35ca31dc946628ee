// The further-data dialog of the QSO entry in the running program: shown by a function key, each
// entry of its left list shows its page.
#include "apps/tests/common/laufendes_programm.h"

#include "entry/settings/weitere_daten.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/input_sim.h"

#include <string>
#include <utility>
#include <vector>

namespace {

// The key press that opens the dialog does not return while the dialog is modal, so the test's
// work runs from a timer inside the dialog's own message loop. The form hook stores the dialog and
// starts the timer, whose handler clicks through the list, notes wrong pages and closes the
// dialog. Only then does the test body go on to check the collected results.
class LEWeitereSeiten : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override { Starte("kv_le_weitere_seiten_"); }
};

TEST_F(LEWeitereSeiten, EachEntryOfTheListShowsItsPageInTheShownDialog) {
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    ASSERT_NE(KVModulLEFkt().kvlogeingabeam, nullptr);
    TLogEingabeAM& le = *KVModulLEFkt().kvlogeingabeam;
    TLEWeitereDatenFormKV7* dialog = nullptr;
    TTimer klicks(nullptr);
    // Stays off until the dialog is known, since the handler dereferences the pointer at once.
    klicks.SetEnabled(false);
    klicks.SetInterval(30);
    std::vector<std::string> fehler;
    int gemalt = 0;
    klicks.OnTimer = [&](TObject*) {
        // Makes the timer fire once: the handler pumps messages itself, and a second tick after 30
        // ms would start the clicks again inside the first run.
        klicks.SetEnabled(false);
        TLEWeitereDatenFormKV7& d = *dialog;
        // Pairs each list entry with the page it must activate and the name of its screenshot.
        struct Eintrag {
            TPanel* menue;
            TTabSheet* seite;
            const char16_t* bild;
        } const eintraege[] = {{d.panelMenueStation, d.tabweiterestation, u"entry_further_data_page_station"},
                               {d.panelMenueNotiz, d.tabWeitereNotiz, u"entry_further_data_page_notes"},
                               {d.PanelMenueWeitere, d.TabWeitereLog, u"entry_further_data_page_log"},
                               {d.panelMenueAllgemein, d.tabweitereCall, u"entry_further_data_page_call"}};
        for (const Eintrag& e : eintraege) {
            // The entry names its page in the program's language.
            if (Uebersetze(u"Notiz") != u"Notiz" && e.menue == d.panelMenueNotiz)
                EXPECT_EQ(e.menue->Caption().find(u"Notiz"), String::npos) << StringToUtf8(e.menue->Caption());
            kv::test::KlickeMaus(e.menue, 30, e.menue->Height() / 2);
            Pumpe(5);
            // Mismatches are collected by caption instead of stopping, so the remaining entries
            // are still tried and the dialog is still closed.
            if (d.pages->ActivePage() != e.seite) fehler.push_back(StringToUtf8(e.menue->Caption()));
            SaveFormScreenshot(&d, e.bild);
        }
        // The buttons of the pages too (the program's language being other than German).
        if (Uebersetze(u"Notiz") != u"Notiz")
            for (const auto& [k, deutsch] : {std::pair<TqkBitBtn*, String>{d.btnSaveCalldaten, u"Mitgliedschaften speichern"},
                                             {d.btnSaveEigDaten, u"Eigene Daten speichern"},
                                             {d.btnCallListe, u"[A+F5] Call-Liste >>"}})
                EXPECT_NE(k->Caption(), deutsch);
        // Read before the modal result is set, while the dialog is still open.
        gemalt = d.Visible() && d.Showing();
        // Ends the modal loop; without it the key press in the test body would never return.
        d.SetModalResult(mrCancel);
    };
    SetFormShownHook([&](TCustomForm* f) {
        // Other forms can reach this hook too, so only the further-data dialog in its modal state
        // starts the timer.
        if (auto* d = dynamic_cast<TLEWeitereDatenFormKV7*>(f); d && d->IsModal()) {
            dialog = d;
            klicks.SetEnabled(true);
        }
    });
    kv::test::DrueckeTaste(le.Felder.ecall, VK_F5);
    Pumpe();
    SetFormShownHook(nullptr);
    // The pointer is only compared here, as proof that the key opened the dialog; a null means the
    // handler never ran.
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(fehler.empty()) << fehler.front();
    EXPECT_TRUE(gemalt);
}

}  // namespace
