// The running program for the roads through the statistics window: the country file, a logbook
// whose counters are current, the own call DL1ABC, a folder for outputs, forms answered through
// `antwort` (else cancelled), and the colour scheme put back afterwards.
#pragma once

#include "apps/tests/common/laufendes_programm.h"

#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "platform/vcl/dialogs.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_modul.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "statistics/statistik_fkt.h"
#include "tables/prefix/prefix_record.h"

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace kvtest {

class TStatistikFensterWeg : public TLaufendesProgramm {
protected:
    void StarteStatistik(const std::string& praefix, const char* ausgabeOrdner = "ausgabe") {
        // Handed over as `vorStart`, so the country file is set before the modules start.
        Starte(praefix, [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        schemaAlt = SetupHooks().Farbschema;
        // `antwort` is read at each request, so a test may set or change it after the start. While
        // it is empty, each form gets mrCancel and none waits for a user.
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            if (antwort) return antwort(r);
            TDialogAnswer a;
            a.Result = mrCancel;
            return a;
        });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        logbuch->setStatversion(kStatistikVersion);
        logbuch->Change(eDBChangeStd);
        Setups().GlobCall_ = u"DL1ABC";
        // Lies below `wurzel`, so the base TearDown deletes the outputs with the rest.
        ausgabe = wurzel / ausgabeOrdner;
        std::filesystem::create_directories(ausgabe);
    }
    // The responder captures this fixture and must be out before the object goes. The base comes
    // last, as it ends the modules and removes the folder.
    void TearDown() override {
        SetDialogResponder(alt_);
        SetupHooks().Farbschema = schemaAlt;
        TLaufendesProgramm::TearDown();
    }
    void Schema(enumFarbschema s) {
        // Replaces the hook, not the stored setting; `s` is copied because the hook outlives this
        // call.
        SetupHooks().Farbschema = [s] { return s; };
    }
    // Null as long as the statistics module does not exist.
    TStatistiken* Fenster() { return oKVModulStatistikFkt ? oKVModulStatistikFkt->StatistikFormHaupttab : nullptr; }
    TStatistiken* Zeige(enumsetStatTyp was) {
        haupt->StatistikAnzeigen(was);
        Pumpe();
        return Fenster();
    }
    static void Bild(TCustomForm* f, const String& name) {
        // Without KORVANE_SCREENS, or with it empty, no picture is taken and nothing is checked.
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
            EXPECT_TRUE(SaveFormScreenshot(f, name));
        }
    }

    TdbProject* logbuch = nullptr;
    std::function<TDialogAnswer(const TDialogRequest&)> antwort;
    std::function<enumFarbschema()> schemaAlt;
    std::filesystem::path ausgabe;

private:
    TDialogResponder alt_;
};

}  // namespace kvtest
