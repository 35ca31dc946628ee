/*
 * Tests the two Edge questions without showing a dialog. The fixture's hooks write down each
 * headline and each opened target, and answer yes or no as antwortJa says. The cases then check
 * the return value, the Web.Edge setting and what was shown or opened.
 */
#include "core/program/edge_frage.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"

#include <gtest/gtest.h>

namespace {

class EdgeFrage : public ::testing::Test {
protected:
    void SetUp() override {
        BuildTextTable();
        SetupsModulStart();
        TMessageDialogHooks h;
        h.JaNeinFrage = [this](const String&, const String& ueberschrift, const String&, bool, bool) {
            fragen.push_back(ueberschrift);
            return antwortJa ? 6 : 7;
        };
        h.Hinweis = [this](const String&, const String& ueberschrift, const String&, bool, bool) {
            hinweise.push_back(ueberschrift);
            return false;
        };
        h.Go2Internet = [this](const String& ziel) { geoeffnet.push_back(ziel); };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        // The hooks capture the fixture, so they are taken out before it is destroyed.
        SetMessageDialogHooks({});
        SetupsModulEnde();
    }
    bool antwortJa = true;
    std::vector<String> fragen, hinweise, geoeffnet;
};

}  // namespace

TEST_F(EdgeFrage, UseQuestionFollowsTheAnswer) {
    EXPECT_TRUE(FrageEdgeNutzen());
    antwortJa = false;
    EXPECT_FALSE(FrageEdgeNutzen());
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_FALSE(oSetups->getExtern()->Web.Edge);
}

TEST_F(EdgeFrage, InstallRunsNothingAndSwitchesTheSettingOnlyWhenAsked) {
    EXPECT_TRUE(FrageEdgeInstallieren(false));
    EXPECT_EQ(hinweise.size(), 1u);
    EXPECT_TRUE(geoeffnet.empty());  // no setup program started
    EXPECT_FALSE(oSetups->getExtern()->Web.Edge);

    EXPECT_TRUE(FrageEdgeInstallieren(true));
    EXPECT_TRUE(oSetups->getExtern()->Web.Edge);

    // Earlier calls may have left headlines here; emptying the list makes the check below cover
    // the next call alone. That call relies on the one above having switched the setting on.
    fragen.clear();
    EXPECT_FALSE(FrageEdgeInstallieren(true));  // already on: nothing is shown
    EXPECT_TRUE(fragen.empty());
}

TEST_F(EdgeFrage, NoOpensTheHintPage) {
    antwortJa = false;
    EXPECT_FALSE(FrageEdgeInstallieren(true));
    ASSERT_EQ(geoeffnet.size(), 1u);
    EXPECT_EQ(geoeffnet[0], SetupDomainHTTP + u"/hinweisEdge.htm");
    EXPECT_FALSE(oSetups->getExtern()->Web.Edge);
}
