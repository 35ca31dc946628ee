// The lists and log-list side panels in a real window with its right-hand panel on the running
// program: guards of the side-panel contract, the writing items per list, the stores of colours,
// decimals and the date limit, the refresh the owner is asked for, and the restore of the columns.
#include "test_le_einstellungen_fixture.h"

#include "core/settings/general_switches.h"
#include "entry/settings/listen_rechts.h"
#include "entry/settings/logs_rechts.h"
#include "platform/vcl/controls.h"
#include "ui/layout/layout_basis.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"

#include <algorithm>

namespace {

using namespace kvtest_le;

class TSeitenFenster : public TqkForm {
public:
    using TqkForm::TqkForm;
    TControlRechtsCtrlCustom* panel = nullptr;
    void DoFormInitRechtsCtrl() override {
        if (panel) panel->EinstellungenRechts();
    }
    void DoFormSpeichereRechtsCtrl(bool b) override {
        if (panel) panel->SpeichereRechts(b);
    }
};

// A column choice standing in for the logbook's: every logbook offers three fields.
struct TSpaltenStand {
    std::map<Integer, std::vector<String>> gezeigt;  // by logbook number
    std::vector<std::pair<Integer, std::vector<String>>> gespeichert;
};
class TTestSpalten : public ILogSpaltenAuswahlCtrl {
public:
    TTestSpalten(TSpaltenStand& s, TdbProject* p) : s_(s), p_(p) {}
    void initMitDaten(TdbProject* p, enumShowLogWas) override { p_ = p; }
    void InitDatenRec(TLogSpaltenAuswahlCtrlRec& R) override {
        R.tsLinks = std::make_unique<TStringList>();
        for (const char16_t* f : {u"(02)  Call", u"(19)  Name", u"(20)  QTH"}) R.tsLinks->Add(f);
        R.tsrechts = std::make_unique<TStringList>();
        for (const String& f : s_.gezeigt[Nr()]) R.tsrechts->Add(f);
    }
    void SpeichereDatenRec(TLogSpaltenAuswahlCtrlRec& R, Integer) override {
        std::vector<String> v = R.tsrechts ? R.tsrechts->ToStringArray() : std::vector<String>{};
        s_.gezeigt[Nr()] = v;
        s_.gespeichert.push_back({Nr(), v});
    }
    void EntferneDatenRec(TLogSpaltenAuswahlCtrlRec& R) override {
        R.tsLinks.reset();
        R.tsrechts.reset();
    }
    void LoescheSpalten() override { s_.gezeigt[Nr()].clear(); }

private:
    Integer Nr() const { return p_ ? p_->autore() : 0; }
    TSpaltenStand& s_;
    TdbProject* p_;
};

class SeitenPanels : public LEEinstellungenTest {
protected:
    void SetUp() override {
        LEEinstellungenTest::SetUp();
        animation_ = *Setups().getAnimation();
        f = std::make_unique<TSeitenFenster>(nullptr);
        f->SetBounds(0, 0, 1100, 800);
        f->Show();
        f->SetRechtsCtrlAktiv();
        ASSERT_TRUE(KV7Fkt(eKV7FktRechts));
        ASSERT_NE(dynamic_cast<TRechtsCtrlBasis*>(f->RechtsCtrl()), nullptr);
        LogSpaltenHooks().Erstelle = [this](TdbProject* p, enumShowLogWas) -> std::unique_ptr<ILogSpaltenAuswahlCtrl> {
            return std::make_unique<TTestSpalten>(spalten, p);
        };
    }
    void TearDown() override {
        f.reset();
        LogSpaltenHooks() = TLogSpaltenHooks{};
        *Setups().getAnimation() = animation_;
        LEEinstellungenTest::TearDown();
    }
    TRechtsCtrlBasis& R() { return *dynamic_cast<TRechtsCtrlBasis*>(f->RechtsCtrl()); }
    TRechtsCtrlBasis& Oeffne(TControlRechtsCtrlCustom& p) {
        f->panel = &p;
        TRechtsCtrlBasis& r = R();
        if (!r.IsOpen()) {
            r.BtnRechtsEinAusClick(nullptr);
            for (int i = 0; i < 400 && !(r.IsOpen() && !r.beimoeffnen); ++i) Warte(5);
        } else {
            r.Aktualisieren(false, false, true);
        }
        Warte(20);
        return r;
    }
    Integer Element(const void* v) {
        const auto& a = R().arr;
        for (size_t i = 1; i < a.size(); ++i)
            if (a[i].varpointer == v || a[i].varpointer2 == v) return Integer(i);
        return 0;
    }
    // The control that edits v, its group opened first when it was not built yet.
    TControl* Steuerung(const void* v) {
        const Integer id = Element(v);
        if (!id) return nullptr;
        auto finde = [&]() -> TControl* {
            for (Integer k = 0; k < f->ComponentCount(); ++k)
                if (auto* x = dynamic_cast<TControl*>(f->Components(k)); x && x->Tag() == id + 1 && R().GetVarPointer(x) == v)
                    return x;
            for (TWinControl* box : {R().Form_ScrollboxRechtsEinstellungenBox, R().Form_PanelRechtsHilfeUntenInner})
                if (box)
                    for (Integer k = 0; k < box->ComponentCount(); ++k)
                        if (auto* x = dynamic_cast<TControl*>(box->Components(k));
                            x && x->Tag() == id + 1 && R().GetVarPointer(x) == v)
                            return x;
            return nullptr;
        };
        if (TControl* c = finde()) return c;
        auto& a = R().arr;
        for (Integer j = id; j >= 1; --j)
            if (a[size_t(j)].Feldattribut == eRechtsCtrlGruppe) {
                R().OeffneGruppeManuell(j - 1);
                break;
            }
        Warte(20);
        return finde();
    }
    template <class V>
    void Aendere(TControlRechtsCtrlCustom& p, V* v, const V& wert) {
        TControl* c = Steuerung(v);
        ASSERT_NE(c, nullptr);
        *v = wert;
        R().UpdateElement(v);
        p.RechtsAnpassen(c);
    }
    // The items of the check list bound to v.
    std::vector<String> Eintraege(const String* v) {
        const Integer id = Element(v);
        if (!id) return {};
        TStringList l;
        l.SetCommaText(R().arr[size_t(id)].Caption);
        return l.ToStringArray();
    }

    std::unique_ptr<TSeitenFenster> f;
    TSpaltenStand spalten;
    std::vector<std::pair<bool, bool>> meldungen;

private:
    ToSetupAnimation animation_;
};

TEST_F(SeitenPanels, ThePanelStoresOnlyOnceDescribedAndIgnoresEventsWhileValuesLoad) {
    TLogsControlRechtsCtrl p(f.get(), false, logbuch, eShowZuvuzev,
                             [this](bool s, bool u) { meldungen.push_back({s, u}); }, 41, nullptr, true);
    Setups().getWeitere()->ZahlRechts = true;
    p.SpeichereRechts(true);  // not described yet: the panel's false is not written
    EXPECT_TRUE(Setups().getWeitere()->ZahlRechts);
    EXPECT_TRUE(meldungen.empty());

    TRechtsCtrlBasis& r = Oeffne(p);
    std::vector<String> erste;
    for (const auto& e : r.arr) erste.push_back(e.Caption);
    r.Aktualisieren(false, false, true);
    std::vector<String> zweite;
    for (const auto& e : r.arr) zweite.push_back(e.Caption);
    EXPECT_EQ(erste, zweite);

    r.inDateninForm = true;
    Aendere(p, &p.RechtsRec.cSortDatumVierteljahr_i, Integer(2));
    r.inDateninForm = false;
    EXPECT_TRUE(meldungen.empty());
    EXPECT_NE(Setups().getAnimation()->SortDatumVierteljahr, 2);
}

TEST_F(SeitenPanels, TheWritingListHasTheItemsOfItsList) {
    struct Fall {
        Integer brow;
        size_t items;
        bool suche, flaggen;
    } const faelle[] = {{39, 9, false, true}, {41, 6, true, true}, {35, 5, false, false}, {40, 5, false, true}};
    for (const Fall& fall : faelle) {
        TLogsControlRechtsCtrl p(f.get(), false, logbuch, eShowZuvuzev, nullptr, fall.brow, nullptr, true);
        Oeffne(p);
        EXPECT_EQ(Eintraege(&p.RechtsRec.varprofi_s).size(), fall.items) << fall.brow;
        EXPECT_EQ(Element(&p.RechtsRec.letzteSucheBegriffe_b) != 0, fall.suche) << fall.brow;
        EXPECT_EQ(Element(&p.RechtsRec.letzteSucheSpeichern_b) != 0, fall.suche) << fall.brow;
        EXPECT_EQ(Element(&p.RechtsRec.FlaggenList_b) != 0, fall.flaggen) << fall.brow;
        EXPECT_EQ(p.ListenControlRechtsCtrl->MitLEFarbe, fall.brow == 39);
        f->panel = nullptr;
        R().Aktualisieren(false, false, true);
    }
}

TEST_F(SeitenPanels, DecimalsDateLimitAndColumnsStoreAndAskForTheirRefresh) {
    Setups().getWeitere()->AnzNachkomma = 3;
    TLogsControlRechtsCtrl p(f.get(), false, logbuch, eShowZuvuzev,
                             [this](bool s, bool u) { meldungen.push_back({s, u}); }, 41, nullptr, true);
    Oeffne(p);
    Aendere(p, &p.RechtsRec.AnzNachkomma_s, String(u"zwei"));
    EXPECT_EQ(Setups().getWeitere()->AnzNachkomma, 3);
    Aendere(p, &p.RechtsRec.AnzNachkomma_s, String(u"5"));
    EXPECT_EQ(Setups().getWeitere()->AnzNachkomma, 5);

    meldungen.clear();
    Aendere(p, &p.RechtsRec.cSortDatumVierteljahr_i, Integer(2));
    EXPECT_EQ(Setups().getAnimation()->SortDatumVierteljahr, 2);
    ASSERT_FALSE(meldungen.empty());
    EXPECT_EQ(meldungen.back(), std::make_pair(false, true));  // rows reloaded, columns kept

    meldungen.clear();
    Aendere(p, &p.RechtsRec.spaltenrechts_s, String(u"\"(19)  Name\",\"(02)  Call\""));
    ASSERT_FALSE(meldungen.empty());
    EXPECT_TRUE(meldungen.back().first);
    EXPECT_EQ(spalten.gezeigt[logbuch->autore()], (std::vector<String>{u"(19)  Name", u"(02)  Call"}));
}

TEST_F(SeitenPanels, TheRestoreLinkWritesTheFirstColumnsOfTheListNowShown) {
    const Integer nr = logbuch->autore();
    spalten.gezeigt[nr] = {u"(02)  Call"};
    TLogsControlRechtsCtrl p(f.get(), false, logbuch, eShowZuvuzev, nullptr, 41, nullptr, true);
    Oeffne(p);
    Aendere(p, &p.RechtsRec.spaltenrechts_s, String(u"\"(20)  QTH\""));
    p.SpaltenZuruecksetzenClick(nullptr);
    p.SpaltenZuruecksetzenClick(nullptr);  // works any number of times
    EXPECT_EQ(spalten.gezeigt[nr], std::vector<String>{u"(02)  Call"});

    // Re-pointed to another logbook: its own columns are restored, never the first logbook's.
    TdbProject anderes(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(anderes.FindeNr(nr));
    spalten.gezeigt[nr] = {u"(19)  Name"};
    p.reinit(&anderes, eShowZuvuzev);
    R().Aktualisieren(false, false, true);
    Aendere(p, &p.RechtsRec.spaltenrechts_s, String(u"\"(20)  QTH\""));
    spalten.gespeichert.clear();
    p.SpaltenZuruecksetzenClick(nullptr);
    ASSERT_FALSE(spalten.gespeichert.empty());
    EXPECT_EQ(spalten.gespeichert.back().second, std::vector<String>{u"(19)  Name"});
    p.SpaltenStandardClick(nullptr);
    EXPECT_TRUE(spalten.gezeigt[nr].empty());
}

TEST_F(SeitenPanels, AlternateRowsOffStoreColourTwoAsColourOne) {
    TListenControlRechtsCtrl p(f.get(), false, false, nullptr, true, false, false, false, true, nullptr, logbuch, true);
    GlobListenFarbe1 = 0x00FFFFFF;
    GlobListenFarbe2 = 0x02EFFFFF;
    Oeffne(p);
    if (oLayout && oLayout->UseThemes()) GTEST_SKIP() << "the colour fields appear only without themes";
    EXPECT_TRUE(p.RechtsRec.MitHGcolor2_b);
    Aendere(p, &p.RechtsRec.MitHGcolor2_b, false);
    EXPECT_EQ(GlobListenFarbe2, GlobListenFarbe1);
    EXPECT_EQ(Setups().getLayout()->ListenColor2Setup, GlobListenFarbe1);
    EXPECT_FALSE(R().arr[size_t(Element(&p.RechtsRec.HGColor2))].visible);
}

TEST_F(SeitenPanels, TheEntryListWithSharedColoursStoresThemAndResetsItsOwn) {
    Vorgabe().LogListeColor1 = 0x00112233;
    Vorgabe().GridMuster = 1;
    GlobListenFarbe2 = 0x02EFFFFF;
    GlobListenFarbe1 = 0x00FFFFFF;
    TListenControlRechtsCtrl p(f.get(), false, false, nullptr, false, true, true, true, true, nullptr, logbuch, true);
    Oeffne(p);
    if (oLayout && oLayout->UseThemes()) GTEST_SKIP() << "the colour fields appear only without themes";
    EXPECT_TRUE(p.RechtsRec.MitLEColor_b);
    Aendere(p, &p.RechtsRec.MitLEColor_b, false);
    EXPECT_EQ(Integer(Gespeichert().LogListeColor1), 0);
    EXPECT_EQ(Integer(Gespeichert().LogListeColor2), 0);
    // Own colours equal to the shared ones are stored as none.
    Vorgabe().LogListeColor1 = 0x00445566;
    p.EinstellungenRechts();
    R().Aktualisieren(false, false, true);
    EXPECT_TRUE(p.RechtsRec.MitLEColor_b);
    p.QSOListeWieAlleClick(nullptr);
    EXPECT_EQ(Integer(Gespeichert().LogListeColor1), 0);
    EXPECT_EQ(Gespeichert().GridMuster, p.RechtsRec.MitHGcolor2_b ? 1 : 0);
    EXPECT_EQ(p.RechtsRec.LEColor1, GlobListenFarbe2);
    p.QSOListeStandardClick(nullptr);
    EXPECT_FALSE(p.RechtsRec.MitLEColor_b);
}

TEST_F(SeitenPanels, BothPanelsDraw) {
    TLogsControlRechtsCtrl logs(f.get(), false, logbuch, eShowZuvuzev, nullptr, 39, nullptr, true);
    TRechtsCtrlBasis& r = Oeffne(logs);
    for (Integer i = 1; i < Integer(r.arr.size()); ++i)
        if (r.arr[size_t(i)].Feldattribut == eRechtsCtrlGruppe && r.arr[size_t(i)].CaptionKurz == Uebersetze(u"Farben und Schrift")) {
            r.OeffneGruppeManuell(i - 1);
            break;
        }
    Warte(50);
    SaveFormScreenshot(f.get(), u"seitenpanel_logliste");
    TListenControlRechtsCtrl listen(f.get(), false, false, nullptr, true, false, false, false, true, nullptr, logbuch,
                                    true);
    Oeffne(listen);
    Warte(50);
    SaveFormScreenshot(f.get(), u"seitenpanel_listen");
    EXPECT_GT(listen.RechtsRec.BitmapFarben->Width(), 0);
    f->panel = nullptr;
}

}  // namespace
