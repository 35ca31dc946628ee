// The function object's own small services: splitter positions in the registry.
#include "entry/panes/logeingam_fkt.h"

#include "foundation/registry_strings.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

namespace {

// Checks that splitter positions share one registry text per name, each position being a column
// closed by a semicolon. Roh reads the raw text, so that the stored form is tested apart from the
// reading function.
std::string Roh(const char16_t* name) {
    String s;
    LeseRegistryString(u"KV", u"7", name, s);
    return StringToUtf8(s);
}

TEST(LogeingamFkt, SplitterPositionsAreColumnsOfOneValue) {
    TLogeingamFkt& f = LogeingamFkt();
    f.SpeicherSplitterInRegistry(u"su1ptest", 3, 250);
    // Writing column 3 first leaves columns 1 and 2 empty.
    EXPECT_EQ(Roh(u"su1ptest"), ";;250;");
    f.SpeicherSplitterInRegistry(u"su1ptest", 1, 90);
    EXPECT_EQ(Roh(u"su1ptest"), "90;;250;");
    EXPECT_EQ(f.LeseSplitterAusRegistry(u"su1ptest", 1), 90);
    // An empty column reads as 0, like a missing value below.
    EXPECT_EQ(f.LeseSplitterAusRegistry(u"su1ptest", 2), 0);
    EXPECT_EQ(f.LeseSplitterAusRegistry(u"su1ptest", 3), 250);
    f.SpeicherSplitterInRegistry(u"su1ptest", 0, 77);  // the entry fields have no position
    EXPECT_EQ(Roh(u"su1ptest"), "90;;250;");
    EXPECT_EQ(f.LeseSplitterAusRegistry(u"su1ptest", 0), 0);
    EXPECT_EQ(f.LeseSplitterAusRegistry(u"sufehlt", 1), 0);
}

}  // namespace
