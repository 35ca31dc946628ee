// The side-panel base on a real window: without the panel feature nothing happens, stores wait for
// the first description and are held off while the builder is locked or loading values, and a
// change reaction stores once at its end.
#include "ui/rightpanel/tests/test_geraete_fixture.h"
#include "ui/widgets/qk_buttons.h"

namespace {

using namespace kvtest_geraete;

// A panel with one switch whose reaction tries to store from inside and counts the stores.
class TZaehlPanel : public TControlRechtsCtrlCustom {
public:
    using TControlRechtsCtrlCustom::TControlRechtsCtrlCustom;
    bool an = false;
    int gespeichert = 0, reaktionen = 0;
    void EinstellungenRechts() override {
        TRechtsCtrlBasis* r = Rechts();
        if (!r) return;
        DatenInitialisiert = true;
        if (!inunterebene) r->AddStdHeader(u"Zählen", u"");
        r->AddStdSwitch(u"An", &an, [this](TObject* o) { RechtsAnpassen(o); }, false, true,
                        eRechtsCtrlEinstellungenMitte);
        if (!inunterebene) r->AddStdRest(false);
    }
    void SpeichereRechts(bool) override {
        if (!SpeichernErlaubt()) return;
        TRechtsSperre sperre(Rechts());
        Rechts()->DatenAusForm();
        ++gespeichert;
    }
    void RechtsAnpassen(TObject* Sender) override {
        if (!AnpassenErlaubt()) return;
        TRechtsAnpassenLauf lauf(*this, u"TZaehlPanel");
        ++reaktionen;
        Rechts()->GetVarPointer(dynamic_cast<TControl*>(Sender));
        SpeichereRechts(false);  // locked: nothing
        EXPECT_EQ(gespeichert, 0);
    }
};

class SeitenpanelTest : public GeraeteTest {};

TEST_F(SeitenpanelTest, WithoutTheFeatureEveryOperationDoesNothing) {
    Schema(eFarbschemaKV2);  // the older looks have no right-hand panel
    TSeitenFenster w(nullptr);
    w.SetRechtsCtrlAktiv();
    TZaehlPanel p(&w, eFarbNrQSO, false);
    p.EinstellungenRechts();
    p.SpeichereRechtsKomplett();
    p.ShowHinweisRechts(u"x");
    p.ShowZusatzRechts(nullptr);
    TStringList ts;
    p.GetTsElemente(ts);
    EXPECT_FALSE(p.DatenInitialisiert);
    EXPECT_FALSE(p.IstSichtbar());
    EXPECT_EQ(p.gespeichert, 0);
    EXPECT_EQ(ts.Count(), 0);
}

TEST_F(SeitenpanelTest, StoresWaitForTheDescriptionAndTheLocksAndAReactionStoresOnceAtItsEnd) {
    Fenster();
    TZaehlPanel p(f.get(), eFarbNrQSO, false);
    p.SpeichereRechts(true);  // not described yet
    EXPECT_EQ(p.gespeichert, 0);
    TRechtsCtrlBasis& r = Oeffne(p);
    EXPECT_TRUE(p.IstSichtbar());
    const size_t elemente = r.arr.size();
    p.EinstellungenRechts();  // a second description in a row gives the same list
    EXPECT_EQ(r.arr.size(), 2 * elemente - 1);
    r.Aktualisieren(false, false, false);
    EXPECT_EQ(r.arr.size(), elemente);

    p.gespeichert = 0;
    r.inDateninForm = true;  // values being loaded: no store, no reaction
    p.SpeichereRechtsKomplett();
    Aendere(p, &p.an, true);
    r.inDateninForm = false;
    EXPECT_EQ(p.gespeichert, 0);
    EXPECT_EQ(p.reaktionen, 0);
    Aendere(p, &p.an, false);
    EXPECT_EQ(p.reaktionen, 1);
    EXPECT_EQ(p.gespeichert, 1);  // after the lock was released
    EXPECT_FALSE(r.gesperrt);
}

TEST_F(SeitenpanelTest, OnlyAProgramButtonOnATopLevelPanelSetsTheColourNumber) {
    Fenster();
    TZaehlPanel p(f.get(), eFarbNrStatistik, false);
    TZaehlPanel sub(f.get(), eFarbNrStatistik, true);
    TRechtsCtrlBasis& r = Oeffne(p);
    r.SetFarbNr(eFarbNrAllg);
    auto* knopf = new TqkBitBtn(f.get());
    auto* schlicht = new TButton(f.get());
    p.ShowZusatzRechts(schlicht);
    EXPECT_EQ(r.farbnr, eFarbNrAllg);
    sub.ShowZusatzRechts(knopf);
    EXPECT_EQ(r.farbnr, eFarbNrAllg);
    p.ShowZusatzRechts(knopf);
    EXPECT_EQ(r.farbnr, eFarbNrStatistik);
    EXPECT_EQ(r.czusatz, knopf);
    p.ShowZusatzRechts(nullptr);
    EXPECT_EQ(r.czusatz, nullptr);
}

}  // namespace
