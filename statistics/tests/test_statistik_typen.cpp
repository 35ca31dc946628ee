// The statistic kinds: the kind a set stands for, the stored letters and the display texts.
#include "common/statistik_umgebung.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/textconv.h"
#include "statistics/statistiken.h"

#include <gtest/gtest.h>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// Two kinds in one set show which one wins: stLoc6 over stLoc4, stCQ over stCall. A set of
// stUebersicht alone and the empty set both end at stDXCC, so a caller gets a kind in either case.
TEST(StatistikTypen, OneKindOutOfASetByItsPriority) {
    const ToStatistiken& s = Statistiken();
    EXPECT_EQ(s.GetStatTypFromSet(StatSet(stLoc4) | StatSet(stLoc6)), stLoc6);
    EXPECT_EQ(s.GetStatTypFromSet(StatSet(stCall) | StatSet(stCQ)), stCQ);
    EXPECT_EQ(s.GetStatTypFromSet(StatSet(stUebersicht)), stDXCC);
    EXPECT_EQ(s.GetStatTypFromSet(0), stDXCC);
    EXPECT_EQ(s.GetStatTypFromSet(StatSet(stListKurz) | StatSet(stSpecial)), stSpecial);
}

TEST(StatistikTypen, TheStoredLettersOfEveryKind) {
    const ToStatistiken& s = Statistiken();
    // The length 30 is passed because the text holds zero characters, at which the constructor
    // without a length would stop. The literal is split before 7891 because "\07" would be read as
    // one octal escape.
    const std::u16string erwartet(u"XOYSIGMKWECZLUABDFHJ\0\0\0\0" u"7891" u"2\0", 30);
    // The loop indexes the text by the kind's number up to stNone, so a kind added to the enum
    // stops the test here.
    ASSERT_EQ(erwartet.size(), size_t(stNone) + 1);
    for (int e = 0; e <= stNone; ++e) EXPECT_EQ(s.GetStatChar(enumStatTyp(e)), erwartet[size_t(e)]) << e;
    EXPECT_EQ(s.GetStatCharSet(StatSet(stLog10)), u'1');
    EXPECT_EQ(s.GetStatCharSet(0), u'X');
    EXPECT_EQ(s.GetStatCharSet(StatSet(stUebersicht) | StatSet(stEuropa)), u'X');
}

TEST(StatistikTypen, DisplayTextsInTheirForms) {
    // The settings are shared by the whole process and put back at the end. Only EXPECT checks
    // follow, and these do not leave the test when they fail.
    ToSetupZusatzfelder felderAlt = *Setups().getZusatzfelder();
    ToSetupWeitere weitereAlt = *Setups().getWeitere();
    Setups().getZusatzfelder()->L[3].Name = u"SOTA";
    Setups().getWeitere()->DOKLang = u"Distrikt";
    const ToStatistiken& s = Statistiken();
    // The fixed words pass through the dictionary one by one; the names of the settings do not.
    auto T = [](const char16_t* w) { return Uebersetze(w); };
    struct Fall {
        enumsetStatTyp was;
        Byte form;
        String text;
    };
    // Form 1 changes its ending with the kind: "aktuelles" DXCC, "aktuelle" CQ-Zone, "aktuellen"
    // Eintrag. The name in L[3] becomes part of the stLog3 texts, as in "SOTA-" and "Einträge".
    // Form 7, stEuropa and stNone give an empty text.
    const Fall faelle[] = {
        {StatSet(stDXCC) | StatSet(stCall), 0, T(u"Call")},
        {StatSet(stUebersicht) | StatSet(stCQ), 0, T(u"CQ")},
        {0, 0, T(u"Übersicht")},
        {0, 6, T(u"QSO")},
        {StatSet(stDXCC), 1, T(u"Details für aktuelles") + u" " + T(u"DXCC")},
        {StatSet(stCQ), 1, T(u"Details für aktuelle") + u" " + T(u"CQ-Zone")},
        {StatSet(stSpecial), 1, T(u"Details für aktuellen") + u" " + T(u"Special") + u"-" + T(u"Eintrag")},
        {StatSet(stSpecial), 4, T(u"Spezial-Eintrag")},
        {StatSet(stLoc2), 2, T(u"alle") + u" " + T(u"Loc-Großfelder")},
        {StatSet(stLog3), 2, T(u"alle") + u" SOTA-" + T(u"Einträge")},
        {StatSet(stLog3), 4, u"SOTA-" + T(u"Eintrag")},
        {StatSet(stDOK), 4, u"Distrikt"},
        {StatSet(stDOK), 1, T(u"Details für aktuellen") + u" Distrikt-" + T(u"Eintrag")},
        {StatSet(stDXCC), 7, u""},
        {StatSet(stEuropa), 0, u""},
        {StatSet(stNone), 2, u""},
    };
    for (const Fall& f : faelle)
        EXPECT_EQ(U8(s.GetStatString(f.was, f.form)), U8(f.text)) << f.was << "/" << int(f.form);
    // Form 1 of the overview is one phrase.
    EXPECT_EQ(U8(T(u"Details für aktuelle Statistik-Felder")), U8(s.GetStatString(0, 1)));
    *Setups().getZusatzfelder() = felderAlt;
    *Setups().getWeitere() = weitereAlt;
}

TEST(StatistikTypen, PeriodNamesAndNumbers) {
    // The flag tells days from weekdays for number 1. Numbers out of range, 9 and -1, fall back to
    // years.
    EXPECT_EQ(U8(ToStatistiken::i2Zeitraum(1, false)), U8(Uebersetze(u"Tage")));
    EXPECT_EQ(U8(ToStatistiken::i2Zeitraum(1, true)), U8(Uebersetze(u"Wochentage")));
    EXPECT_EQ(U8(ToStatistiken::i2Zeitraum(9, false)), U8(Uebersetze(u"Jahre")));
    EXPECT_EQ(U8(ToStatistiken::i2Zeitraum(-1, false)), U8(Uebersetze(u"Jahre")));
    EXPECT_EQ(ToStatistiken::Zeitraum2i(Uebersetze(u"Wochentage")), 1);
    EXPECT_EQ(ToStatistiken::Zeitraum2i(Uebersetze(u"Stunden")), 0);
    // "Jahr" and an empty text both come out as 5.
    EXPECT_EQ(ToStatistiken::Zeitraum2i(u"Jahr"), 5);
    EXPECT_EQ(ToStatistiken::Zeitraum2i(u""), 5);
}

}  // namespace
