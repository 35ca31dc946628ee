// The statistics table side panel's choices of the active logbook: the value list of a contest
// window, and the summaries of modes, bands and values.
#include "common/settings_umgebung.h"
#include "core/settings/setups.h"
#include "entry/settings/stat_tabelle_rechts.h"
#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"

#include <gtest/gtest.h>

namespace {

using Setze = void (TdbProjectBase::*)(bool);

// Runs on the logbook that SettingsLogbuch() hands out, so a test's changes would reach later
// tests. The whole project record is therefore kept in alt_ and put back afterwards. The
// setStabn... flags work in reverse: true hides an item, false shows it.
class StatTabelleRechtsTest : public ::testing::Test {
protected:
    void SetUp() override {
        logbuch = kv::test::SettingsLogbuch();
        ASSERT_NE(logbuch, nullptr);
        alt_ = logbuch->neuRecProject();
    }
    // Takes pointers to member functions, so that one call gives many flags the same value.
    void Alle(std::initializer_list<Setze> liste, bool b) {
        const std::vector<Setze> v(liste);
        // The parentheses around logbuch->*x are needed, because a call binds tighter than ->*.
        for (Setze x : v) (logbuch->*x)(b);
    }
    void TearDown() override {
        logbuch->neuRecProject() = alt_;
        // Change comes after the record is restored, so it works on the old values and not on the
        // test's.
        logbuch->Change(eDBChangeStd, u"test");
    }
    TdbProject* logbuch = nullptr;

private:
    TRecProject alt_{};
};

TEST_F(StatTabelleRechtsTest, AContestWindowOffersSixValuesAndSummarisesOnlyThose) {
    // The second pass decides: Call, WAE and state end up hidden. ITU stays shown, which is what
    // the contest check below relies on.
    for (bool b : {false, true}) {
        logbuch->setStabncall(b);
        logbuch->setStabnwae(b);
        logbuch->setStabnstate(b);
        logbuch->setStabnITU(false);
    }
    // The two controllers in this test differ in the third argument alone: true for the contest
    // window, false for the entry window.
    TStatTabelleControlRechtsCtrl contest(nullptr, true, true, false, nullptr);
    const auto werte = contest.Werte();
    // A fatal check, since the lines below index up to werte[5].
    ASSERT_EQ(werte.size(), 6u);
    EXPECT_EQ(StringToUtf8(werte[0].first), StringToUtf8(Uebersetze(u"Call")));
    EXPECT_EQ(StringToUtf8(werte[5].first), StringToUtf8(Uebersetze(u"DOK")));
    const std::string s = StringToUtf8(contest.EingestelltWerte());
    // The logbook shows ITU, and the entry window's summary names it further down. Its absence
    // here comes from the contest window's shorter list.
    EXPECT_EQ(s.find(StringToUtf8(Uebersetze(u"ITU"))), std::string::npos);
    EXPECT_EQ(s.find("WAE"), std::string::npos);
    TStatTabelleControlRechtsCtrl entry(nullptr, true, false, false, nullptr);
    // A lower bound, so adding a value does not break the test.
    EXPECT_GE(entry.Werte().size(), 12u);
    EXPECT_NE(StringToUtf8(entry.EingestelltWerte()).find(StringToUtf8(Uebersetze(u"ITU"))), std::string::npos);
}

TEST_F(StatTabelleRechtsTest, AllModeGroupsShownReadAlle) {
    Alle({&TdbProjectBase::setStabncw, &TdbProjectBase::setStabnssb, &TdbProjectBase::setStabnam,
                   &TdbProjectBase::setStabnfm, &TdbProjectBase::setStabnrtty, &TdbProjectBase::setStabnamtor,
                   &TdbProjectBase::setStabnpactor, &TdbProjectBase::setStabnfax, &TdbProjectBase::setStabnatv,
                   &TdbProjectBase::setStabnsstv, &TdbProjectBase::setStabnsonstige, &TdbProjectBase::setStabnpsk,
                   &TdbProjectBase::setStabnpacket}, false);
    logbuch->setStabeinzelmodizeigen(false);
    TStatTabelleControlRechtsCtrl p(nullptr, true, false, false, nullptr);
    EXPECT_NE(StringToUtf8(p.EingestelltModi()).find(StringToUtf8(Uebersetze(u"alle"))), std::string::npos);
    // The same controller is asked again without being rebuilt, so the summary has to read the
    // logbook at each call. One hidden group is enough to replace the word for all by a list.
    logbuch->setStabnssb(true);
    const std::string s = StringToUtf8(p.EingestelltModi());
    EXPECT_EQ(s.find(StringToUtf8(Uebersetze(u"alle"))), std::string::npos);
    EXPECT_NE(s.find("CW"), std::string::npos);
    EXPECT_EQ(s.find("SSB"), std::string::npos);
}

TEST_F(StatTabelleRechtsTest, ABandSummaryOver30CharactersEndsAfterExactly30InDots) {
    const std::initializer_list<Setze> alle = {
        &TdbProjectBase::setStabn2189m, &TdbProjectBase::setStabn630m, &TdbProjectBase::setStabn160m,
        &TdbProjectBase::setStabn80m,   &TdbProjectBase::setStabn60m,  &TdbProjectBase::setStabn40m,
        &TdbProjectBase::setStabn30m,   &TdbProjectBase::setStabn20m,  &TdbProjectBase::setStabn17m,
        &TdbProjectBase::setStabn15m,   &TdbProjectBase::setStabn12m,  &TdbProjectBase::setStabn10m,
        &TdbProjectBase::setStabn6m,    &TdbProjectBase::setStabn4m,   &TdbProjectBase::setStabn2m,
        &TdbProjectBase::setStabn1p25m, &TdbProjectBase::setStabn70c_, &TdbProjectBase::setStabn33c,
        &TdbProjectBase::setStabn23c,   &TdbProjectBase::setStabn13c,  &TdbProjectBase::setStabn9c,
        &TdbProjectBase::setStabn6c,    &TdbProjectBase::setStabn3c};
    Alle(alle, true);  // every band hidden
    // For these two setters false goes with hidden, the opposite of the 23 setters in the list
    // above.
    logbuch->set_stab1p2c(false);
    logbuch->setStab0p6c(false);
    TStatTabelleControlRechtsCtrl p(nullptr, true, false, false, nullptr);
    // With 20 m as the one band shown, the list stays far below the limit and must carry no dots.
    logbuch->setStabn20m(false);
    const std::string kurz = StringToUtf8(p.EingestelltBaender());
    EXPECT_NE(kurz.find("20 m"), std::string::npos) << kurz;
    EXPECT_EQ(kurz.find("..."), std::string::npos) << kurz;
    // Short-wave bands with gaps, which no band group shortens.
    Alle({&TdbProjectBase::setStabn160m, &TdbProjectBase::setStabn80m, &TdbProjectBase::setStabn40m,
          &TdbProjectBase::setStabn15m, &TdbProjectBase::setStabn10m, &TdbProjectBase::setStabn6m},
         false);
    // Seven bands are shown now: the six just switched on and 20 m from before.
    const String s = p.EingestelltBaender();
    const auto pos = s.find(u"...");
    ASSERT_NE(pos, String::npos) << StringToUtf8(s);
    // The list behind the summary's "eingestellt:" head.
    const auto kopf = s.find(u"</b> ");
    ASSERT_NE(kopf, String::npos) << StringToUtf8(s);
    // The searched text "</b> " is five characters long, so the list starts at kopf + 5. If kopf
    // were 20, the list would start at 25 and the dots would have to stand at 55. Positions count
    // UTF-16 units, because s is not converted first.
    EXPECT_EQ(pos - (kopf + 5), 30u) << StringToUtf8(s);
    // Nothing may follow the three dots.
    EXPECT_EQ(pos + 3, s.size());
}

}  // namespace
