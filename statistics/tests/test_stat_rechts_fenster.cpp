// The statistics window's right-hand panel on a real statistics window with its panel builder: the
// sections each tab gets, the map letters and the period as a plain and a complete save store
// them, nothing stored before the first build, and the program-wide circle colours left alone
// while unchanged.
#include "common/statistik_umgebung.h"

#include "core/settings/general_switches.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/stat_rechts.h"
#include "statistics/statistik_fenster.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }
String T(const char16_t* s) { return Uebersetze(s); }

class StatRechtsFenster : public ::testing::Test {
protected:
    void SetUp() override {
        schemaAlt_ = SetupHooks().Farbschema;
        SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
        ASSERT_TRUE(KV7Fkt(eKV7FktRechts));
        TMessageDialogHooks h = MessageDialogHooks();
        dialogeAlt_ = h;
        h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrNo); };
        h.Hinweis = [](const String&, const String&, const String&, bool, bool c) { return c; };
        SetMessageDialogHooks(h);
        stAlt_ = *Setups().getStatistik();
        f = TStatistiken::InitDirekt(Application, kv::test::StatistikLogbuch(), StatSet(stDXCC), false);
        ASSERT_NE(f, nullptr);
        ASSERT_NE(f->StatControlRechtsCtrl, nullptr);
        p = f->StatControlRechtsCtrl.get();
        if (TqkForm* s = f->GetSkalForm()) s->SetRechtsCtrlAktiv();
        r = dynamic_cast<TRechtsCtrlBasis*>(f->RechtsCtrl());
        ASSERT_NE(r, nullptr);
    }
    void TearDown() override {
        if (f) {
            f->PreFormDestroy();
            delete f;
        }
        Setups().setStatistik(stAlt_);
        SetMessageDialogHooks(dialogeAlt_);
        SetupHooks().Farbschema = schemaAlt_;
    }
    // Builds the panel for the tab as the builder does.
    void Baue(TTabSheet* t) {
        f->Pages->SetActivePage(t);
        r->Clear();
        r->inaufbau = true;
        p->EinstellungenRechts();
        r->inaufbau = false;
    }
    Integer Finde(const String& s) const {
        for (Integer i = Integer(r->arr.size()) - 1; i >= 1; --i)
            if (r->arr[size_t(i)].Caption == s) return i;
        return 0;
    }
    void Dashboard(const char16_t* karten) {
        ToSetupStatistik st = *Setups().getStatistik();
        st.KarteDashboard = karten;
        Setups().setStatistik(st);
    }
    const ToSetupStatistik& St() const { return *Setups().getStatistik(); }

    TStatistiken* f = nullptr;
    TStatControlRechtsCtrl* p = nullptr;
    TRechtsCtrlBasis* r = nullptr;

private:
    std::function<enumFarbschema()> schemaAlt_;
    TMessageDialogHooks dialogeAlt_;
    ToSetupStatistik stAlt_;
};

TEST_F(StatRechtsFenster, EachTabGetsItsSections) {
    struct Fall {
        TTabSheet* tab;
        const char16_t* kopf;
        bool zeitraum, baender, matrixLink, hilfe;
    };
    const Fall faelle[] = {
        {f->TabKarte1, nullptr, true, false, true, false},
        {f->TabKarte2, u"Einstellungen Statistik-Karte", true, true, true, true},
        {f->tabDiagrammneu, nullptr, true, true, true, true},
        {f->TabMatrixUebersicht, nullptr, false, false, false, true},
        {f->tabaufgaben, nullptr, false, false, true, false},
    };
    const String matrix = f->Aufgabe(u"lAufgMatrix")->Caption();
    for (const Fall& c : faelle) {
        Baue(c.tab);
        const std::string n = U8(c.tab->Name());
        if (c.kopf) {
            EXPECT_EQ(U8(r->hauptUeberschrift), U8(T(c.kopf))) << n;
        }
        EXPECT_EQ(p->IDRec.ID_GruppeBtn_ZeitraumQSL > 0, c.zeitraum) << n;
        EXPECT_EQ(p->IDRec.ID_GruppeBtn_Baender > 0, c.baender) << n;
        EXPECT_EQ(Finde(matrix) > 0, c.matrixLink) << n;
        EXPECT_EQ(Finde(T(u"weitere Hilfe")) > 0, c.hilfe) << n;
    }
    // The DXCC matrix lists the 13 bands from 2 m to 160 m.
    ToSetupStatistik st = St();
    st.MatrixBaenderDXCC = u"ka";
    Setups().setStatistik(st);
    Baue(f->TabMatrixUebersicht);
    EXPECT_EQ(p->RechtsRec.varMatrixBaender_s, u"1000000000001");
    // The chart tab's QSL colour fields 2 to 5 are there only for named QSL kinds.
    Baue(f->tabDiagrammneu);
    ASSERT_GT(p->IDRec.ID_Farbfeld_QSL1, 0);
    EXPECT_TRUE(r->arr[size_t(p->IDRec.ID_Farbfeld_QSL1)].visible);
    const Integer ids[4] = {p->IDRec.ID_Farbfeld_QSL2, p->IDRec.ID_Farbfeld_QSL3, p->IDRec.ID_Farbfeld_QSL4,
                            p->IDRec.ID_Farbfeld_QSL5};
    for (Integer k = 2; k <= 5; ++k)
        EXPECT_EQ(r->arr[size_t(ids[k - 2])].visible, !Setups().getQSL()->QSLart[size_t(k)].empty()) << k;
}

TEST_F(StatRechtsFenster, TheSavesStoreWhatTheirStrengthSays) {
    // Before the first build nothing is stored.
    Dashboard(u"W5");
    p->RechtsRec.KarteWelt_b = false;
    p->SpeichereRechts(true);
    EXPECT_EQ(St().KarteDashboard, u"W5");
    // Built on the map tab: the world map's switch takes its letter away, the 500 km map stays.
    Baue(f->TabKarte2);
    EXPECT_TRUE(p->RechtsRec.Karte500_b);
    p->RechtsRec.KarteWelt_b = false;
    p->SpeichereRechts(false);
    EXPECT_EQ(St().KarteDashboard, u"5");
    // Unchanged circle colours leave the program-wide ones alone.
    const TColor vorher = Setups().FarbeStatBestaetigt_gc;
    Setups().FarbeStatBestaetigt_gc = TColor(0x0000F0);
    p->SpeichereRechts(true);
    EXPECT_EQ(Setups().FarbeStatBestaetigt_gc, TColor(0x0000F0));
    Setups().FarbeStatBestaetigt_gc = vorher;

    // On the chart tab a plain save keeps the period, a complete one reads it as dates only.
    ToSetupStatistik st = St();
    st.DatumVon = st.DatumBis = 0;
    st.nurbestaetigtDOK = false;
    Setups().setStatistik(st);
    Baue(f->tabDiagrammneu);
    p->RechtsRec.Diagramm.eDiagrammNeuvontext_s = u"2024-01-02";
    p->SpeichereRechts(false);
    EXPECT_EQ(St().DatumVon, 0);
    p->RechtsRec.Diagramm.eDiagrammNeuvontext_s = u"2024-13-01";
    p->RechtsRec.Diagramm.eDiagrammNeubistext_s = u"2024-06-30";
    p->RechtsRec.nurbestaetigtDOK_b = true;
    p->SpeichereRechts(true);
    EXPECT_EQ(St().DatumVon, 0);
    EXPECT_GT(St().DatumBis, 0);
    // The panel's own switch survives the chart settings stored after it.
    EXPECT_TRUE(St().nurbestaetigtDOK);
    EXPECT_EQ(St().KarteDashboard, u"5");
}

}  // namespace
