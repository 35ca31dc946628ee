// The window arrangement dialog: conflicts, closing up, what OK stores and what Cancel leaves.
#include "test_aufteilung_fixture.h"
#include "foundation/dictionary.h"

#include "entry/panes/le_fenster_dialog.h"
#include "entry/panes/logeingam_fkt.h"

#include <functional>

namespace {

TEST_F(AufteilungTest, ArrangementConflictsEmptyThePlaceAndThePlacesCloseUp) {
    struct Fall {
        enumLEFensterPos akt;
        std::array<enumLEFenster, 5> vor;  // r1, r2, u1, u2, u3
        std::array<enumLEFenster, 5> nach;
        int hinweise;
    };
    const Fall faelle[] = {
        // the second bottom place gets the kind of the first: notice, the second stays empty
        {efunten2, {efNone, efNone, efStat, efStat, efNone}, {efNone, efNone, efStat, efNone, efNone}, 1},
        // the first bottom place gets the kind of the second: it moves there, the third moves up
        {efunten1, {efNone, efNone, efKarte, efKarte, efSat}, {efNone, efNone, efKarte, efSat, efNone}, 0},
        // "nichts" at the first right place: the second right pane moves there
        {efrechts1, {efNone, efKarte, efStat, efNone, efNone}, {efKarte, efNone, efStat, efNone, efNone}, 0},
        // "unten nichts" at the first bottom place: the second moves up
        {efunten1, {efNone, efNone, efNone, efSat, efNone}, {efNone, efNone, efSat, efNone, efNone}, 0},
        // the third bottom place equals the first: notice, emptied
        {efunten3, {efNone, efNone, efStat, efKarte, efStat}, {efNone, efNone, efStat, efKarte, efNone}, 1},
        // a right kind chosen below is freed at the right
        {efunten2, {efSat, efNone, efStat, efSat, efNone}, {efNone, efNone, efStat, efSat, efNone}, 0},
    };
    for (const Fall& f : faelle) {
        hinweise.clear();
        auto v = f.vor;
        TLEEinstellungenFensterCtrl::FensterSetzen(f.akt, v[0], v[1], v[2], v[3], v[4]);
        EXPECT_EQ(v, f.nach) << int(f.akt);
        ASSERT_EQ(static_cast<int>(hinweise.size()), f.hinweise) << int(f.akt);
        if (f.hinweise) EXPECT_NE(hinweise[0].find(StringToUtf8(Uebersetze(u"Zuordnung nicht möglich")) + "|"), std::string::npos);
    }
}

// Runs the dialog of the window's split; `handeln` acts on the shown form, then OK or Cancel.
class FensterDialogTest : public AufteilungTest {
protected:
    bool Zeige(const std::function<void(TLEEinstellungenFensterForm&)>& handeln, bool ok, const char* foto = nullptr) {
        TTimer t(nullptr);
        t.SetInterval(30);
        t.OnTimer = [&](TObject*) {
            for (Integer i = 0; i < Screen->FormCount(); ++i) {
                auto* f = dynamic_cast<TLEEinstellungenFensterForm*>(Screen->Forms(i));
                if (!f || !f->IsModal()) continue;
                t.SetEnabled(false);
                handeln(*f);
                if (foto) Foto(f, foto);
                f->SetModalResult(ok ? mrOk : mrCancel);
                return;
            }
        };
        t.SetEnabled(true);
        const bool r = LogeingamFkt().EinstellungFensteraufteilung(
            w.get(), logbuch, a->aktiveModule[efrechts1], a->aktiveModule[efrechts2], a->aktiveModule[efunten1],
            a->aktiveModule[efunten2], a->aktiveModule[efunten3], false, true, false);
        return r;
    }
};

TEST_F(FensterDialogTest, OKStoresTheChoiceAndAllBottomPlacesEmptyStoreTheLogList) {
    Oeffne(efStat, efKarte, efNone, efWeitere, efNone);
    const bool r = Zeige(
        [](TLEEinstellungenFensterForm& f) {
            EXPECT_EQ(f.pPos[efunten1]->Caption(), Uebersetze(u"Statistik"));
            EXPECT_FALSE(f.lPos[efunten3]->Visible() && f.u2 == efNone);
            EXPECT_TRUE(f.cCluster->Checked());  // the windows' current state, not the stored flags
            f.Waehle(efunten1, efNone);
            f.Waehle(efunten1, efNone);
            EXPECT_EQ(f.u1, efNone);
            EXPECT_FALSE(f.lPos[efunten2]->Visible());  // a place opens only after the one before it
            f.Waehle(efrechts2, efSat);
            f.cexternauto->SetChecked(false);
        },
        true, "fensteraufteilung");
    EXPECT_TRUE(r);
    EXPECT_EQ(Gespeichert(), (std::vector<int>{efWeitere, efLog, efNone, efSat, efNone}));
    EXPECT_EQ(logbuch->externauto(eLELayoutStd), 0);
}

TEST_F(FensterDialogTest, WithAllOpenAutomaticallyOKStoresTheSumOfTheWantedWindows) {
    Oeffne(efStat, efNone, efNone, efNone, efNone);
    EXPECT_TRUE(Zeige(
        [](TLEEinstellungenFensterForm& f) {
            f.cexternauto->SetChecked(true);
            f.cKarte->SetChecked(true);
            f.cWebbrowser->SetChecked(true);
        },
        true));
    EXPECT_EQ(logbuch->externauto(eLELayoutStd), 2 + 1 + 4);
}

TEST_F(FensterDialogTest, CancelStoresNothing) {
    Oeffne(efStat, efKarte, efNone, efNone, efNone);
    logbuch->setexternauto(0, eLELayoutStd);
    const auto vorher = Gespeichert();
    EXPECT_FALSE(Zeige(
        [](TLEEinstellungenFensterForm& f) {
            f.Waehle(efunten2, efSat);
            f.cexternauto->SetChecked(true);
        },
        false));
    EXPECT_EQ(Gespeichert(), vorher);
    EXPECT_EQ(logbuch->externauto(eLELayoutStd), 0);
}

}  // namespace
