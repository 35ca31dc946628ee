// The entry functions' access to an entry window's controls, timers and pane objects, and the
// quick check's columns at the window's side-pane scale.
#include "test_aufteilung_fixture.h"

#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/le_karte.h"
#include "entry/panes/logeingam_fkt.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/panels.h"

#include <cmath>

namespace {

// A form that notes its release.
class TMerkeForm : public TForm {
public:
    // The flag belongs to the test and outlives the form, so the release can be read after the
    // pointer has become invalid.
    explicit TMerkeForm(bool& frei) : TForm(nullptr), frei_(frei) {}
    ~TMerkeForm() override { frei_ = true; }

private:
    bool& frei_;
};

// A plain form stands for a window that is not an entry: getters answer nullptr or false and
// actions do nothing, without throwing. The same functions then have to find the real parts of the
// entry window.
TEST_F(AufteilungTest, TheFunctionsReachTheWindowsPartsAndAnswerNeutrallyForOtherForms) {
    Oeffne(efCluster, efNone, efNone, efNone, efNone);
    TForm fremd(nullptr);
    using F = TLogeingamFkt;
    EXPECT_EQ(F::Getpanelbuttons(&fremd), nullptr);
    EXPECT_EQ(F::GetSplitviewRechts(&fremd), nullptr);
    EXPECT_EQ(F::LETimerClusterUeberwachung(&fremd), nullptr);
    EXPECT_FALSE(F::LEtimerexternadif(&fremd, 1));
    EXPECT_EQ(F::KarteOB4Extern(&fremd), nullptr);
    EXPECT_NO_THROW(F::LENeuesQSO(&fremd));
    EXPECT_NO_THROW(F::SatAfterAuswahl(nullptr));

    EXPECT_EQ(F::Getpanelbuttons(w.get()), w->panelbuttons);
    EXPECT_EQ(F::PanelEditor(w.get()), w->paneleditor);
    ASSERT_NE(F::GetSplitviewRechts(w.get()), nullptr);
    EXPECT_EQ(F::GetSplitviewRechts(w.get())->Parent(), w.get());
    auto* cluster = dynamic_cast<TLEControlCluster*>(w->LEControlCluster.get());
    ASSERT_NE(cluster, nullptr);
    EXPECT_EQ(F::LETimerClusterUeberwachung(w.get()), cluster->TimerClusterUeberwachung);
    // Only the six watch slots exist.
    w->timerexternadifaktiv = {true, false, false, false, false, true};
    // Slots count from 1 while the array counts from 0: number 1 reads index 0 and number 6 reads
    // index 5. 0 and 7 lie outside and answer false.
    const std::pair<Byte, bool> faelle[] = {{0, false}, {1, true}, {2, false}, {6, true}, {7, false}};
    for (auto [nr, an] : faelle) EXPECT_EQ(F::LEtimerexternadif(w.get(), nr), an) << int(nr);
}

TEST_F(AufteilungTest, AnExternalMapWindowIsUnnamedBeforeItIsFreed) {
    Oeffne(efKarte, efNone, efNone, efNone, efNone);
    ASSERT_NE(LEControlKarte(w.get()), nullptr);
    bool frei = false;
    // Not deleted by the test; LoescheKarteOB4Extern frees it.
    auto* k = new TMerkeForm(frei);
    TLogeingamFkt::SetKarteOB4Extern(w.get(), k);
    EXPECT_EQ(TLogeingamFkt::KarteOB4Extern(w.get()), k);
    // The two external maps have separate places, so setting one leaves the other empty.
    EXPECT_EQ(TLogeingamFkt::KarteKValtExtern(w.get()), nullptr);
    TLogeingamFkt::LoescheKarteOB4Extern(w.get());
    EXPECT_TRUE(frei);
    EXPECT_EQ(TLogeingamFkt::KarteOB4Extern(w.get()), nullptr);
    EXPECT_NO_THROW(TLogeingamFkt::LoescheKarteOB4Extern(w.get()));  // nothing left to free
}

TEST_F(AufteilungTest, TheQuickCheckColumnsFollowTheSidePaneScale) {
    Oeffne(efQuickCheck, efNone, efNone, efNone, efNone);
    TStringGrid* g = w->browgridQuickcheck;
    ASSERT_NE(g, nullptr);
    std::vector<Integer> einfach;
    // Measured before the scale is changed, as the base for the expected widths.
    for (Integer i = 0; i < 8; ++i) einfach.push_back(g->ColWidths(i));
    w->LEScaleAlle = 1.5;
    a->FensteraufteilungBeimStart(true);
    // Each column is rounded on its own, with halves going up: a base width of 25 gives 37.5 and
    // so 38.
    for (Integer i = 0; i < 8; ++i)
        EXPECT_EQ(g->ColWidths(i), static_cast<Integer>(std::lround(1.5 * einfach[size_t(i)]))) << i;
}

}  // namespace
