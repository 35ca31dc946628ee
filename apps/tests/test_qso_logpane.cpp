// The entry's log pane and the values around a saved QSO in the running program: what the pane
// shows of a QSO, its menu and search, the mode table, the values the next QSO starts with and the
// zones of a US station.
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "entry/panes/logpane_form.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/program_folder.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/mode_table.h"
#include "ui/browser/qkbrow.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class QSOEingabeLogpane : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_le_pane_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
    }
    TLogEingabeAM& Oeffne() {
        oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
        Pumpe();
        EXPECT_NE(KVModulLEFkt().kvlogeingabeam, nullptr);
        return *KVModulLEFkt().kvlogeingabeam;
    }
    std::string Tabelle() const {
        const std::string nr = std::to_string(logbuch->autore());
        return "LB6" + std::string(5 - nr.size(), '0') + nr;
    }
    static void Warte(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            Application->ProcessMessages();
            CheckSynchronize(5);
        } while (std::chrono::steady_clock::now() < ende);
    }
    static void Tippe(TEdit* feld, const String& text) {
        feld->SetText(String());
        kv::test::TippeText(feld, text);
    }
    TLogeingam_LogForm* Pane(TLogEingabeAM& le) {
        auto* c = dynamic_cast<TLEControlLog*>(le.LEControlLog.get());
        return c ? c->LogForm.get() : nullptr;
    }
    // The rows of the pane's grid as it draws them: each cell's text, joined by "|".
    std::vector<std::string> Zeilen(TLogEingabeAM& le) {
        std::vector<std::string> r;
        TqkBrow* b = Pane(le)->BrowZuvuzev;
        TDBGrid* g = b->DatenGrid();
        TDataSet* ds = b->GetDataSet();
        if (!g || !ds || !ds->Active()) return r;
        ds->First();
        while (!ds->Eof()) {
            std::string z;
            for (Integer i = 0; i < g->Columns().Count(); ++i) {
                TColumn* c = g->Columns().Items(i);
                TField* f = c->Field();
                String t = f ? f->DisplayText() : String();
                if (f && b->OnBrowFeldText) t = b->OnBrowFeldText(c->FieldName(), t);
                z += (i ? "|" : "") + U8(Trim(t));
            }
            r.push_back(z);
            ds->Next();
        }
        return r;
    }

    TdbProject* logbuch = nullptr;
};

TEST_F(QSOEingabeLogpane, Erkunden) {
    TLogEingabeAM& le = Oeffne();
    auto& f = le.Felder;
    for (const char16_t* call : {u"DL1ABC/P", u"F/DL1ABC", u"EA8/DL1ABC"}) {
        Tippe(f.ecall, call);
        kv::test::DrueckeTaste(f.ecall, VK_TAB);
        Pumpe();
        Tippe(f.efreq1, u"14,200");
        Tippe(f.eMode, u"SSB");
        Tippe(f.eqth, u"Rome");
        kv::test::DrueckeTaste(f.eqth, VK_F10);
        Pumpe();
        le.TimerSpeichern->SetEnabled(false);
        std::cout << "after save mode=" << U8(f.eMode->Text()) << " freq=" << U8(f.efreq1->Text()) << " rst=" << U8(f.ersts->Text())
                  << "\n";
    }
    for (auto& b : boxen) std::cout << "box " << b << "\n";
    for (auto& z : Zeilen(le)) std::cout << z << "\n";
    for (auto& z : Abfrage("SELECT CALL||'|'||WKD||'|'||BC||'|'||SEL||'|'||MODE FROM " + Tabelle())) std::cout << z << "\n";
    TqkBrow* b = Pane(le)->BrowZuvuzev;
    std::cout << "sort label " << (b->SortLabel ? U8(b->SortLabel->Caption()) : "-") << " btn " << (b->btnFooterSortListNeu ? U8(b->btnFooterSortListNeu->Caption()) : "-") << "\n";
    std::cout << "items " << b->SortListItemsCount() << " idx " << b->tssortlistindex << " key " << b->GetCurrentKeyNr()
              << " menu " << (b->SortlistMenu ? b->SortlistMenu->Items().Count() : -1) << " vis " << b->GetSortlistVisible() << "\n";
    for (Integer i = 0; i < b->SortListItemsCount(); ++i) {
        TKeyStr l{}, h{};
        std::cout << i << " " << U8(b->tsSortList->Strings(i)) << " -> " << b->SortList2Key(i, l, h) << "\n";
    }
    SaveFormScreenshot(haupt, u"logpane_erkunden");
    for (const char16_t* such : {u"9A1A", u"JA1ABC", u"27.12.2026", u"2026", u"DL1ABC/P", u""}) {
        Tippe(b->eFooterSuchFeld, such);
        Warte(900);
        std::cout << "search " << U8(such) << ": " << Zeilen(le).size() << "\n";
    }
    // mode
    Tippe(f.ecall, u"JA1XYZ");
    Tippe(f.eMode, u"FT8");
    kv::test::DrueckeTaste(f.eMode, VK_TAB);
    Pumpe();
    for (auto& x : boxen) std::cout << "box " << x << "\n";
    boxen.clear();
    std::cout << "FT8 code " << char(Modi().GetModeCode(u"FT8")) << " zus4 " << U8(Modi().GetModiZus(4)) << "\n";
    Tippe(f.eMode, u"");
    Tippe(f.ersts, u"-12");
    kv::test::DrueckeTaste(f.ersts, VK_TAB);
    Pumpe();
    std::cout << "mode after -12: " << U8(f.eMode->Text()) << "\n";
    for (auto& x : boxen) std::cout << "box " << x << "\n";
}

}  // namespace
