// The chart periods of the statistics settings through the program's real start: written as the
// settings are, read back after a restart through the store's period hooks, also when a name was
// kept in German.
#include "apps/tests/common/laufendes_programm.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"

namespace {

class StatistikZeitraumWeg : public kvtest::TLaufendesProgramm {};

TEST_F(StatistikZeitraumWeg, TheChartPeriodsSurviveARestart) {
    Starte("kv_statzr_");
    struct Fall {
        const char16_t *ablauf, *zeitraum;
        String ablaufZurueck, zeitraumZurueck;
    };
    const Fall faelle[] = {
        {u"Monate", u"Wochentage", Uebersetze(u"Monate"), Uebersetze(u"Wochentage")},
        {nullptr, nullptr, Uebersetze(u"Vierteljahre"), Uebersetze(u"Wochentage")},
        // Names the dictionary gives no period for read as years; "Tage" of the period chart
        // reads back in its weekday form.
        {u"Jahr", u"Tage", Uebersetze(u"Jahre"), Uebersetze(u"Wochentage")},
        // Hours are stored as byte 0, which still reads as hours after the restart.
        {u"Stunden", u"Stunden", Uebersetze(u"Stunden"), Uebersetze(u"Stunden")},
    };
    for (const Fall& f : faelle) {
        auto& st = *Setups().getStatistik();
        st.DiagrammZeitablaufZeitraum = f.ablauf ? String(f.ablauf) : Uebersetze(u"Vierteljahre");
        st.DiagrammZeitraumZeitraum = f.zeitraum ? String(f.zeitraum) : Uebersetze(u"Tage");
        SchreibeSetups(false, false);
        Neustart();
        EXPECT_EQ(StringToUtf8(Setups().getStatistik()->DiagrammZeitablaufZeitraum), StringToUtf8(f.ablaufZurueck));
        EXPECT_EQ(StringToUtf8(Setups().getStatistik()->DiagrammZeitraumZeitraum), StringToUtf8(f.zeitraumZurueck));
    }
}

}  // namespace
