// The small-window column of the entry window: one card at a time, and each entry tab keeps the
// card its small-window button picked.
#include "test_logeingabe_fixture.h"

namespace {

std::string Karte(TLogEingabeAM& w) {
    TPanel* k = w.AktiveKleineKarte();
    return k ? StringToUtf8(k->Name()) : std::string();
}

TEST_F(LogEingabeTest, EachTabKeepsItsSmallWindow) {
    Oeffne();
    ASSERT_NE(w->btnLESatKlein, nullptr);
    // The flag card first; the buttons stay down one at a time.
    EXPECT_EQ(w->KleinSchalter(), 0);
    EXPECT_EQ(Karte(*w), "FensterKleinFlagge");
    w->btnLESatKlein->Click();
    EXPECT_EQ(w->KleinSchalter(), 2);
    EXPECT_FALSE(w->btnLEFlaggeKlein->Down());
    EXPECT_EQ(Karte(*w), "FensterKleinSat");
    ASSERT_TRUE(w->NeuerPlusReiter());
    w->SetzeTab(1);
    w->btnLEKarteKlein->Click();
    EXPECT_EQ(Karte(*w), "FensterKleinKarte");
    w->SetzeTab(0);
    EXPECT_EQ(w->KleinSchalter(), 2);
    EXPECT_EQ(Karte(*w), "FensterKleinSat");
    w->SetzeTab(1);
    EXPECT_EQ(w->KleinSchalter(), 1);
    EXPECT_EQ(Karte(*w), "FensterKleinKarte");
    // A tab whose button is down already keeps it down.
    ASSERT_TRUE(w->NeuerPlusReiter());
    w->SetzeTab(2);
    w->SetzeTab(1);
    EXPECT_EQ(w->KleinSchalter(), 1);
    // Without a cluster part the cluster button picks no card.
    w->btnLEClusterklein->Click();
    EXPECT_EQ(Karte(*w), "FensterKleinKarte");
}

}  // namespace
