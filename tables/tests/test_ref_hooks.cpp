/*
 * Checks that registering the reference tables connects their word test to the string service and
 * their locator check to the shared hooks, while a call hook that was set beforehand survives the
 * registration.
 */
#include "tables/ref/ref_settings.h"

#include "foundation/services.h"
#include "foundation/string_toolkit.h"

#include <gtest/gtest.h>

namespace {

TEST(RefTabellenHooks, WordTestOfTheStringServiceReachesTheTables) {
    TReferenzHooks vorher;
    vorher.CallAusCall = [](const String& call) { return call + u"!"; };
    SetReferenzHooks(vorher);
    RegistriereRefTabellen();

    String r;
    EXPECT_EQ(Strings().strTest(eStrBand, u" 20m ", r), 2);
    EXPECT_EQ(r, u"e");
    EXPECT_EQ(Strings().strTest(eStrMode, u"ssb", r), 2);
    EXPECT_EQ(r, u"SSB");
    EXPECT_EQ(Strings().strTest(eStrModeCode, u"cw", r), 4);
    EXPECT_EQ(r, u"a");
    ASSERT_TRUE(ReferenzHooks().CheckLocPrim);
    EXPECT_TRUE(ReferenzHooks().CheckLocPrim(u"JO62MM"));
    EXPECT_FALSE(ReferenzHooks().CheckLocPrim(u"JZ62MM"));
    ASSERT_TRUE(ReferenzHooks().CallAusCall);  // hooks of other tables stay
    EXPECT_EQ(ReferenzHooks().CallAusCall(u"DL1ABC"), u"DL1ABC!");
    // The hooks outlive this test, so they are emptied again for the tests that follow.
    SetReferenzHooks({});
}

}  // namespace
