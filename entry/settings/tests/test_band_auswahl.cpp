// The band list of the band picker by region and for a class-N own call.
#include "common/settings_umgebung.h"
#include "core/settings/setups.h"
#include "entry/settings/band_auswahl.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

namespace {

class BandListe : public ::testing::Test {
protected:
    void SetUp() override {
        // Region and call belong to the program-wide setups, so both are saved here and put back
        // in TearDown, which gtest runs even when an assertion in the test body fails.
        region_ = Setups().getWeitere()->BandgrenzenIARU;
        call_ = Setups().GlobCall_;
    }
    void TearDown() override {
        Setups().getWeitere()->BandgrenzenIARU = region_;
        Setups().GlobCall_ = call_;
    }
    std::vector<String> Liste() {
        TStringList l;
        AuswahlBandFkt().GetBandListe(l);
        std::vector<String> r;
        for (Integer i = 0; i < l.Count(); ++i) r.push_back(l[i]);
        return r;
    }

private:
    Byte region_ = 0;
    String call_;
};

TEST_F(BandListe, RegionTwoHasTwentyFiveBandsTheOthersTwentyThree) {
    Setups().GlobCall_ = u"DL1ABC";
    for (Byte r : {0, 1, 2, 3}) {
        Setups().getWeitere()->BandgrenzenIARU = r;
        const auto l = Liste();
        // The region is streamed as int because a Byte would print as a character.
        EXPECT_EQ(l.size(), r == 2 ? 25u : 23u) << int(r);
        EXPECT_EQ(StringToUtf8(l[3]), r == 2 ? "  80 m (3.5 - 4 MHz)" : "  80 m (3.5 - 3.9 MHz)");
    }
}

TEST_F(BandListe, ClassNMarksAllButTenTwoAndSeventyAndNamesStayPlain) {
    Setups().getWeitere()->BandgrenzenIARU = 1;
    Setups().GlobCall_ = u"DN9ABC";
    for (const String& item : Liste()) {
        const std::string name = StringToUtf8(TAuswahlBandFkt::BandName(item));
        const bool frei = name == "10 m" || name == "2 m" || name == "70cm";
        // Checks both directions: the three free bands must lack the ending and the others must
        // have it. The size test comes first because size() - 2 would wrap around on a
        // one-character item and substr would throw.
        EXPECT_EQ(item.size() > 2 && item.substr(item.size() - 2) == u" *", !frei) << name;
        EXPECT_EQ(name.find('*'), std::string::npos);
    }
}

}  // namespace
