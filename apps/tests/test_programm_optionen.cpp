// The program settings as a user reaches them in the running program.
#include "apps/tests/common/laufendes_programm.h"

#include "core/settings/general_switches.h"
#include "mainwin/window/haupt_fenster.h"
#include "ui/widgets/rechts_ctrl.h"

#include <gtest/gtest.h>

namespace {

class ProgrammOptionen : public kvtest::TLaufendesProgramm {
protected:
    void StarteIn(enumFarbschema schema) {
        Starte("kv_optionen_", {}, [schema] { oSetups->getLayout()->FarbschemaIntern = schema; });
        Application->OnException = [this](TObject*, const std::exception& e) { fehler.push_back(e.what()); };
        TMessageDialogHooks h = MessageDialogHooks();
        h.Hinweis = [this](const String&, const String& u, const String& s, bool, bool) {
            boxen.push_back(StringToUtf8(u + u"|" + s));
            return false;
        };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        Application->OnException = nullptr;
        TLaufendesProgramm::TearDown();
    }
    std::vector<std::string> fehler;
};

TEST_F(ProgrammOptionen, TheExtrasCommandInTheNewLookOpensTheRightHandSettingsWithoutAnError) {
    StarteIn(eFarbschemaBuntKV7);
    ASSERT_TRUE(KV7Fkt(eKV7FktRechts));
    haupt->menueExtrasOptionenClick(nullptr);
    Pumpe(50);
    for (const std::string& b : fehler) ADD_FAILURE() << b;
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    ASSERT_NE(haupt->TqkForm::RechtsCtrl(), nullptr);
    EXPECT_TRUE(haupt->TqkForm::RechtsCtrl()->IstSichtbar());
}

}  // namespace
