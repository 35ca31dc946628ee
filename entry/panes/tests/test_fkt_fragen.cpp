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

namespace {

// The access to an entry window's parts and values answers the neutral value for anything that is
// no entry window, and reads and sets the window's own values otherwise.
TEST_F(AufteilungTest, TheWindowAccessIsGuardedAndReachesTheWindowsParts) {
    TObject fremd;
    for (TObject* f : {static_cast<TObject*>(nullptr), &fremd}) {
        EXPECT_EQ(TLogeingamFkt::GetLEControlFAufteilung(f), nullptr);
        EXPECT_EQ(TLogeingamFkt::GetLEControlLog(f), nullptr);
        EXPECT_EQ(TLogeingamFkt::aktdbQSOLEHaupt(f), nullptr);
        EXPECT_EQ(TLogeingamFkt::GetaktLEFelderLayout(f), eLEFelderLayoutMax);
        EXPECT_TRUE(TLogeingamFkt::LEecalltext(f).empty());
        EXPECT_FALSE(TLogeingamFkt::LEaktiv(f));
        TLogeingamFkt::LEsetaktiv(f, true);  // harmless
        TLogeingamFkt::btnLEclearclick(f);
    }
    Oeffne(efLog, efNone, efNone, efNone, efNone);
    EXPECT_EQ(TLogeingamFkt::GetLEControlFAufteilung(w.get()), a);
    EXPECT_EQ(TLogeingamFkt::aktdbProjectLE(w.get()), logbuch);
    EXPECT_EQ(TLogeingamFkt::aktdbQSOLEHaupt(w.get()), w->aktdbQSOLEHaupt());
    EXPECT_EQ(TLogeingamFkt::aktewie(w.get()), eLEMneu);
    w->Felder.ecall->SetText(u"DL1AB");
    EXPECT_EQ(StringToUtf8(TLogeingamFkt::LEecalltext(w.get())), "DL1AB");
    TLogeingamFkt::btnLEclearclick(w.get());  // the clear button empties the fields
    EXPECT_TRUE(TLogeingamFkt::LEecalltext(w.get()).empty());
    TLogeingamFkt::LEsetcloseverlangt(w.get(), true);
    EXPECT_TRUE(TLogeingamFkt::LEcloseverlangt(w.get()));
    TLogeingamFkt::LEsetcloseverlangt(w.get(), false);
    EXPECT_EQ(TLogeingamFkt::GetaktLbMode(w.get()), w->aktlbmode);
}

}  // namespace
