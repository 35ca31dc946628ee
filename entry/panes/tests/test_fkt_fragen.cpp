// The entry functions' questions about an entry window's panes: whether the DX cluster is docked,
// opens as a separate window, and how the small cluster and map buttons stand.
#include "test_aufteilung_fixture.h"

#include "entry/panes/logeingam_fkt.h"
#include "platform/vcl/buttons.h"

namespace {

// The window's small pane button, made here when the part that places it is not linked.
TSpeedButton* Knopf(TLogEingabeAM& w, TSpeedButton*& b) {
    if (!b) {
        b = new TSpeedButton(&w);
        b->SetAllowAllUp(true);
        b->SetGroupIndex(77);
    }
    return b;
}

TEST_F(AufteilungTest, ThePaneQuestionsFollowTheSplitTheLogbookAndTheSmallButtons) {
    TObject fremd;
    EXPECT_EQ(TLogeingamFkt::ClusterIstAktiv(nullptr), 0);
    EXPECT_EQ(TLogeingamFkt::ClusterIstAktiv(&fremd), 0);
    EXPECT_EQ(TLogeingamFkt::LEmitCluster(nullptr), 0);
    EXPECT_FALSE(TLogeingamFkt::LEmitExternCluster(nullptr));
    EXPECT_FALSE(TLogeingamFkt::LEmitkleinerKarte(nullptr));

    Oeffne(efLog, efNone, efNone, efCluster, efNone);
    ASSERT_EQ(a->aktiveModule[efrechts1], efCluster);
    Knopf(*w, w->btnLEClusterklein);
    struct Fall {
        bool angedockt, knopf;
        int aktiv, mitCluster;
    } faelle[] = {{true, true, 1, 2}, {true, false, 1, 3}, {false, true, 2, 1}, {false, false, 2, 0}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.angedockt) + std::to_string(f.knopf));
        if (!f.angedockt) a->SchliesseTeilFenster(efCluster);
        w->btnLEClusterklein->SetDown(f.knopf);
        EXPECT_EQ(TLogeingamFkt::ClusterIstAktiv(w.get()), f.aktiv);
        EXPECT_EQ(TLogeingamFkt::LEmitCluster(w.get()), f.mitCluster);
    }

    logbuch->setexternauto(2 | 4, w->aktlbmode);
    EXPECT_TRUE(TLogeingamFkt::LEmitExternCluster(w.get()));
    logbuch->setexternauto(1 | 4, w->aktlbmode);
    EXPECT_FALSE(TLogeingamFkt::LEmitExternCluster(w.get()));

    Knopf(*w, w->btnLEKarteKlein);
    w->btnLEKarteKlein->SetDown(true);
    EXPECT_TRUE(TLogeingamFkt::LEmitkleinerKarte(w.get()));
    w->btnLEKarteKlein->SetDown(false);
    EXPECT_FALSE(TLogeingamFkt::LEmitkleinerKarte(w.get()));
}

}  // namespace
