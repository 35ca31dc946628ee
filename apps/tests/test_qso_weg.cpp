// The road of one QSO in the running program: the call typed into the entry on the main window's
// tab gets its prefix, country, zones, continent, distance and beam when the field is left, F10
// stores the row in the logbook file, and the same call again counts as worked before.
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "core/store/setup_store.h"
#include "core/store/setup_tabellen.h"
#include "entry/window/modul_le.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class QSOWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte(
            "kv_le_weg_",
            [this] {
                // The program carries its country file beside it.
                fs::create_directories(wurzel / "prog/cty");
                fs::copy_file(fs::path(KV_TEST_SOURCE_DIR) / "data/cty/cty.csv", wurzel / "prog/cty/cty.csv");
            },
            [] { oSetups->getEigDaten()->EigLoc = u"JO62QM"; });
    }
};

TEST_F(QSOWeg, TheCallsValuesFillTheEntryF10StoresTheRowAndTheCallCountsAsWorkedAfterwards) {
    oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    ASSERT_NE(KVModulLEFkt().kvlogeingabeam, nullptr);
    TLogEingabeAM& le = *KVModulLEFkt().kvlogeingabeam;
    kv::test::TippeText(le.Felder.ecall, u"DL1ABC");
    kv::test::DrueckeTaste(le.Felder.ecall, VK_TAB);
    Pumpe();
    EXPECT_EQ(U8(le.Tab().RERec.REPrefix), "DL1");
    EXPECT_FALSE(le.Tab().RERec.RELand.empty());
    EXPECT_EQ(U8(le.Felder.eDXCC_wert->Text()), "DL");
    EXPECT_EQ(U8(le.Felder.eWAZ_Wert->Text()), "14");
    EXPECT_EQ(U8(le.Felder.eITU_Wert->Text()), "28");
    EXPECT_EQ(U8(le.Felder.eKont_Wert->Text()), "EU");
    EXPECT_GT(le.Tab().RERec.REEntf, 0);
    EXPECT_FALSE(le.lBeam_Wert->Caption().empty());
    EXPECT_FALSE(le.Tab().NeuRec.neudxcc.empty());  // a new entity
    SaveFormScreenshot(haupt, u"qso_weg_call_verlassen");

    kv::test::TippeText(le.Felder.eMode, u"CW");
    kv::test::DrueckeTaste(le.Felder.eMode, VK_F10);
    Pumpe();
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    const std::string nr = std::to_string(Projecte().getAktProject()->autore());
    const std::string tabelle = "LB6" + std::string(5 - nr.size(), '0') + nr;
    EXPECT_EQ(Abfrage("SELECT CALL||'|'||MODE FROM " + tabelle), std::vector<std::string>{"DL1ABC|CW"});
    EXPECT_TRUE(le.Felder.ecall->Text().empty());

    kv::test::TippeText(le.Felder.ecall, u"DL1ABC");
    kv::test::DrueckeTaste(le.Felder.ecall, VK_TAB);
    Pumpe();
    EXPECT_EQ(U8(le.Felder.eDXCC_wert->Text()), "DL");
    EXPECT_TRUE(le.Tab().NeuRec.neudxcc.empty());  // the entity is worked: no "new" mark
    SaveFormScreenshot(haupt, u"qso_weg_gearbeitet");
}

}  // namespace
