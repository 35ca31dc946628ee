// The log defaults table on the user's settings database, and the special presets of the three
// layout modes the entry functions keep in it.
#include "common/settings_umgebung.h"
#include "core/settings/setup_services.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/settings/log_vorgaben.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

namespace {

// Collects the name of each stored record by walking the table from its first entry until no next
// one is found. A multiset keeps duplicates, so a name stored twice counts 2, where a plain set
// would hide the second row.
std::multiset<std::string> Namen() {
    std::multiset<std::string> r;
    TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
    for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) r.insert(StringToUtf8(t.Name()));
    return r;
}

TEST(LogVorgaben, NamedRecordsAreFoundInAnyCaseAndReplacedWhenSavedAgain) {
    TLogVorgabe v{};
    v.UTCtOffset = 7;
    ASSERT_TRUE(SpeichereLogVorgabe(u"Contest Abend", v));
    // The second save uses the same name with a different offset, so the checks below can tell a
    // replaced record (one row, offset 9) from an added or ignored one.
    v.UTCtOffset = 9;
    ASSERT_TRUE(SpeichereLogVorgabe(u"Contest Abend", v));
    EXPECT_EQ(Namen().count("Contest Abend"), 1u);

    TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
    ASSERT_TRUE(t.FindeName(u"CONTEST abend"));
    EXPECT_EQ(t.getRec().UTCtOffset, 9);
    EXPECT_FALSE(t.FindeName(u"fehlt"));

    t.Clear();
    EXPECT_TRUE(t.Name().empty());
    const TLogVorgabe leer = t.getRec();
    const auto* b = reinterpret_cast<const unsigned char*>(&leer);
    // Compares raw bytes, so one leftover byte in any field of the cleared record fails the check.
    EXPECT_TRUE(std::all_of(b, b + sizeof leer, [](unsigned char c) { return c == 0; }));
    // Forty characters go in and the first thirty come back: a longer name is cut, not rejected.
    t.setName(u"1234567890123456789012345678901234567890");
    EXPECT_EQ(StringToUtf8(t.Name()), "123456789012345678901234567890");

    // The settings read a preset's own locator by its name.
    v.L_.amEigLoc = std::string_view("JO40AB");
    ASSERT_TRUE(SpeichereLogVorgabe(u"77--Papier", v));
    EXPECT_EQ(StringToUtf8(SetupHooks().LogVorgabeEigLoc(u"77--Papier")), "JO40AB");
    EXPECT_TRUE(SetupHooks().LogVorgabeEigLoc(u"78--Papier").empty());
}

class SpezialVorgaben : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::SettingsLogbuch();
        ASSERT_NE(logbuch, nullptr);
    }
    TdbProject* logbuch = nullptr;
};

TEST_F(SpezialVorgaben, EveryModeGetsItsPresetOnceAndExpressReports599) {
    // The logbook's number is the prefix of its preset names: with number 5 they are "5--Std",
    // "5--Papier" and "5--Xpress".
    const std::string n = std::to_string(logbuch->autore());
    TLogVorgabe lv = logbuch->getLogVorgabe_();
    // Neither value matches what is expected later, so the 599 of the express preset and the
    // DatumAuto of 1 must come from the initialisation, while "57" has to carry over into the
    // standard preset.
    lv.L_.amRSTs = std::string_view("57");
    lv.DatumAuto = 0;
    logbuch->setLogVorgabe(lv);
    LogeingamFkt().InitialisiereSpezialLogVorgabenAusProjektVorgabe(logbuch);
    // The repeated call must leave one row for each mode.
    LogeingamFkt().InitialisiereSpezialLogVorgabenAusProjektVorgabe(logbuch);
    const auto namen = Namen();
    for (const char* m : {"--Std", "--Papier", "--Xpress"}) EXPECT_EQ(namen.count(n + m), 1u) << m;

    TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
    ASSERT_TRUE(t.FindeName(Utf8ToString(n + "--Xpress")));
    EXPECT_EQ(std::string(t.getRec().L_.amRSTs.view()), "599");
    EXPECT_EQ(std::string(t.getRec().L_.amRSTr.view()), "599");
    EXPECT_EQ(t.getRec().mode59, 1);
    ASSERT_TRUE(t.FindeName(Utf8ToString(n + "--Std")));
    EXPECT_EQ(t.getRec().DatumAuto, 1);
    EXPECT_EQ(std::string(t.getRec().L_.amRSTs.view()), "57");
    EXPECT_EQ(logbuch->LEAnzeigeUnten1(eLELayoutXPress), efCluster);
    EXPECT_EQ(logbuch->LEAnzeigerechts2(eLELayoutPapier), efKarte);

    // The express preset saved under another name lands under the special name and loads back.
    const enumLELayoutMode alt = logbuch->aktlbmode();
    logbuch->setaktlbmode(eLELayoutXPress);
    // The table object still stands on the "--Std" record found above, so this copy starts from
    // the standard preset's values.
    TLogVorgabe neu = t.getRec();
    neu.Name = std::string_view("irgendwas");
    neu.UTCtOffset = 42;
    LogeingamFkt().SaveSpezialLogVorgabe(logbuch, neu);
    LogeingamFkt().SpeicherSpezialLogVorgabeInProjektvorgabe(logbuch, eLELayoutXPress);
    EXPECT_EQ(logbuch->getLogVorgabe_().UTCtOffset, 42);
    EXPECT_EQ(Namen().count("irgendwas"), 0u);
    EXPECT_EQ(Namen().count(n + "--Xpress"), 1u);
    // EXPECT failures don't end the test, so the former mode is put back even then.
    logbuch->setaktlbmode(alt);
}

}  // namespace
