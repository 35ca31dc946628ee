// The cluster pane's "Setup" reaches the entry's cluster setup through the entry functions, and
// the window handlers the functions forward to do nothing for a form that is no entry window.
#include "test_cluster_fixture.h"

#include "entry/panes/logeingam_fkt.h"

namespace {

// The list controller of the cluster windows, noting each setup and the pane active meanwhile.
class TSetupListe : public clustertest::TTestListe {
public:
    TSetupListe(clustertest::TSpotTabelle* t, Word key, TLogEingabeAM*& w) : TTestListe(t, key), w_(w) {}
    void Setup() override { waehrend.push_back(w_ ? w_->activatedFenster : efLog); }
    std::vector<enumLEFenster> waehrend;

private:
    TLogEingabeAM*& w_;
};

TEST_F(ClusterTest, TheSetupButtonRunsTheEntrysClusterSetup) {
    const enumFarbschema schema = Setups().getLayout()->FarbschemaIntern;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV5;  // no right-hand panels
    TSetupListe* setup = nullptr;
    TLogEingabeAM* fenster = nullptr;
    dienste->liste = [&](TLogeingam_ClusterForm&, TLogEingabeAM*) -> std::unique_ptr<ILEClusterListe> {
        auto l = std::make_unique<TSetupListe>(spots.get(), key, fenster);
        setup = l.get();
        liste = l.get();
        return l;
    };
    OeffneMitCluster();
    fenster = w.get();
    ASSERT_NE(setup, nullptr);
    w->ActivateFenster(efEingabe, false, false);
    f->btnClusterSetup_->Click();
    // The panes are deactivated while the dialog runs; the cluster pane is active afterwards.
    EXPECT_EQ(setup->waehrend, std::vector<enumLEFenster>{efNone});
    EXPECT_EQ(w->activatedFenster, efCluster);

    TForm fremd(nullptr);
    using F = TLogeingamFkt;
    for (TObject* o : {static_cast<TObject*>(&fremd), static_cast<TObject*>(nullptr)}) {
        EXPECT_NO_THROW(F::SetupCluster(o));
        EXPECT_NO_THROW(F::LEBtnCatanClick(o));
        EXPECT_NO_THROW(F::btnCallbooksucheClick(o, nullptr));
        EXPECT_NO_THROW(F::btnSaveCallbook_Click(o, nullptr));
        EXPECT_NO_THROW(F::ChangebrLayout(o, true, ebrLayoutLang));
    }
    EXPECT_EQ(setup->waehrend.size(), 1u);
    fenster = nullptr;
    Setups().getLayout()->FarbschemaIntern = schema;
}

}  // namespace
