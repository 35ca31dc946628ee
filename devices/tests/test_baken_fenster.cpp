// The beacon window in both layouts as real windows offscreen, made by its controller, on a clock
// of the test's own: the slot table once a second, following one beacon and going back to all,
// the rating buttons and the marked step, Enter recording it, and the map markers drawn through
// the map role (the map engine itself is the maps library's; the test gives a flat projection).
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "devices/baken.h"
#include "devices/baken_ctrl.h"
#include "devices/baken_form.h"
#include "devices/baken_karte.h"
#include "devices/link/cat_ss.h"
#include "devices/tests/common/flache_karte.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/registry_strings.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/grids.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

using kv::test::TFlacheKarten;

class BakenFenster : public ::testing::TestWithParam<enumBakenLayout> {
protected:
    void SetUp() override {
        f.Uhr = [this](Integer& m, Integer& s) {
            m = minute;
            s = sec;
        };
        f.Tuner = [this](double mhz, const String&) { getunt.push_back(mhz); };
        ctrl.Layout = GetParam();
        ctrl.InitForm();
        w = ctrl.Form;
        w->SetBounds(0, 0, 1200, 760);
        w->Show();
        ctrl.DoOnShow();
        Application->ProcessMessages();
    }
    void TearDown() override {
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env && w) {
            // The map refits to its panel by its resize timer first.
            for (int i = 0; i < 30; ++i) {
                Application->ProcessMessages();
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            w->zeichneKarte();
            SaveFormScreenshot(w, Utf8ToString(std::string("baken_fenster_") + (neu() ? "neu" : "alt")));
        }
        ctrl.FreeForm();
        f.Uhr = nullptr;
        f.Tuner = nullptr;
        f.SetBakenindex(0);
        f.Reinit();
    }
    bool neu() const { return GetParam() == eBakenLayoutNeu; }
    void Bei(Integer m, Integer s) {
        minute = m;
        sec = s;
        w->TimerTimer();
    }
    Integer Index(const String& call) const {
        for (Integer i = 1; i < f.tsBaken->Count(); ++i)
            if ((*f.tsBaken)[i].find(u"(" + call + u")") != String::npos) return i;
        return -1;
    }
    void Waehle(Integer i) {
        w->cbaken->SetItemIndex(i);
        if (w->cbaken->OnSelect) w->cbaken->OnSelect(w->cbaken);
    }
    int Sichtbar() const {
        int n = 0;
        for (Integer i = 1; i <= 18; ++i) n += w->arrBakenUI[i].panel && w->arrBakenUI[i].panel->Visible();
        return n;
    }

    TFlacheKarten karten;
    TRolleEinsatz<IBakenKarten> einsatz{BakenKartenRolle(), karten};
    TBakenFkt& f = BakenFkt();
    TBakenCtrl ctrl;
    TBakenFormBasis* w = nullptr;
    Integer minute = 0, sec = 0;
    std::vector<double> getunt;
};

TEST_P(BakenFenster, TheSlotTableAndTheMapMoveOnceASecond) {
    Bei(0, 0);
    EXPECT_EQ(w->grid->Cells(1, 1), f.arrBaken[1].Call);
    EXPECT_EQ(w->grid->Cells(1, 2), f.arrBaken[18].Call);
    EXPECT_EQ(w->grid->Cells(3, 1), f.arrBaken[1].Loc);
    EXPECT_EQ(w->grid->Cells(0, 0), Uebersetze(u"MHz"));
    const int nachErstem = karten.zeichnungen;
    EXPECT_GE(nachErstem, 1);
    EXPECT_EQ(Sichtbar(), 18);
    // A second tick in the same second draws nothing new.
    Bei(0, 0);
    EXPECT_EQ(karten.zeichnungen, nachErstem);
    Bei(0, 10);
    EXPECT_EQ(karten.zeichnungen, nachErstem + 1);
    EXPECT_EQ(w->grid->Cells(1, 1), f.arrBaken[2].Call);
    const String uhr = w->lUTC->Caption();
    EXPECT_EQ(uhr.front() == u'(', neu()) << U8(uhr);
    EXPECT_NE(uhr.find(Uebersetze(u"UTC") + u" "), String::npos);
    if (auto* n = dynamic_cast<TBakenFormKV7*>(w)) {
        EXPECT_FALSE(n->grid->Visible());
        EXPECT_EQ(n->matrix[1][1]->Caption(), f.arrBaken[2].Call);
        EXPECT_EQ(n->matrix[4][0]->Caption(), Uebersetze(u"QTH"));
    } else {
        EXPECT_TRUE(w->grid->Visible());
        // The link label opens the beacon project's page and nothing else.
        const TMessageDialogHooks alt = MessageDialogHooks();
        TMessageDialogHooks h = alt;
        String ziel;
        h.Go2Internet = [&](const String& z) { ziel = z; };
        SetMessageDialogHooks(h);
        kv::test::KlickeMaus(w->Label12, 5, 5);
        SetMessageDialogHooks(alt);
        EXPECT_EQ(ziel, kBakenProjektSeite);
    }
}

TEST_P(BakenFenster, ChoosingABeaconFollowsItAndAlleRetunesAtTheNextQuery) {
    if (neu()) {
        // Without CAT the newer window's pickers stay off (no own call is listed).
        EXPECT_FALSE(w->cbaken->Enabled());
        EXPECT_TRUE(w->btnstart->Enabled());
        EXPECT_FALSE(w->btnstop->Enabled());
    }
    w->doabfrage = true;
    Bei(0, 0);
    ASSERT_EQ(getunt.size(), 1u);
    EXPECT_TRUE(w->Panelhoerbarkeit->Visible());
    EXPECT_TRUE(w->lhoerbarkeit->Visible());

    Waehle(Index(f.arrBaken[5].Call));
    EXPECT_EQ(w->cBaender->ItemIndex(), -1);
    EXPECT_EQ(w->cBaender->Text(), u"");
    EXPECT_FALSE(w->cBaender->Enabled());
    EXPECT_TRUE(w->cweiter->Checked());
    Bei(0, 20);
    EXPECT_EQ(Sichtbar(), 1);
    EXPECT_TRUE(w->arrBakenUI[5].panel->Visible());
    EXPECT_FALSE(w->Panelhoerbarkeit->Visible());
    EXPECT_FALSE(w->lhoerbarkeit->Visible());
    // Beacon 5 sends on none of the five bands in slot 2: the newer layout shows the wait.
    if (neu()) {
        EXPECT_EQ(w->laktuellcall->Caption().rfind(u"noch ", 0), 0u) << U8(w->laktuellcall->Caption());
        // The wait names no marker: no colour square shows.
        for (Integer i = 1; i <= 18; ++i) EXPECT_FALSE(w->arrBakenUI[i].quadrat->Visible()) << i;
    }

    getunt.clear();
    Waehle(0);
    EXPECT_EQ(w->cBaender->ItemIndex(), 0);
    EXPECT_FALSE(w->cweiter->Checked());
    Bei(0, 30);
    EXPECT_EQ(Sichtbar(), 18);
    ASSERT_EQ(getunt.size(), 1u);
    EXPECT_DOUBLE_EQ(getunt[0], 14.1);
}

// The newer window lets the calls of the setting "BakenRufzeichenOhneCat" use its pickers
// without a CAT link; the older window has no such list.
class BakenFensterNeu : public BakenFenster {};

TEST_P(BakenFensterNeu, TheOwnCallsOfTheSettingUseThePickersWithoutCat) {
    const String alterCall = Setups().GlobCall_;
    Setups().GlobCall_ = u"DL1ABC";
    struct Fall {
        const char16_t* liste;
        bool frei;
    } faelle[] = {{u"", false}, {u"DA0XX, DL9ZZ", false}, {u"DA0XX, dl1abc ", true}, {u"DL1ABC", true}};
    for (const Fall& fall : faelle) {
        ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", u"BakenRufzeichenOhneCat", fall.liste, 0));
        ctrl.DoOnShow();
        EXPECT_EQ(w->cbaken->Enabled(), fall.frei) << U8(fall.liste);
        EXPECT_EQ(w->cweiter->Enabled(), fall.frei) << U8(fall.liste);
    }
    EXPECT_TRUE(SchreibeRegistryString(u"KV", u"7", u"BakenRufzeichenOhneCat", u"", 0));
    Setups().GlobCall_ = alterCall;
}

TEST_P(BakenFenster, TheStepHeardIsMarkedAndEnterRecordsItOnTheMap) {
    Bei(0, 0);
    // "100 W" in the power text marks the 100 W step; its Ja button takes Enter.
    EXPECT_TRUE(w->btnJa[1]->Default());
    for (int i = 2; i <= 4; ++i) EXPECT_FALSE(w->btnJa[i]->Default());
    // Enter in a control that is no button goes to the default button.
    w->cweiter->SetEnabled(true);
    w->cweiter->SetFocus();
    kv::test::DrueckeTaste(w->cweiter, VK_RETURN);
    Application->ProcessMessages();
    TStringList ts;
    ctrl.GetBakeWerte(f.arrBaken[1].Call, ts);
    ASSERT_EQ(ts.Count(), 5);
    EXPECT_EQ(ts[0], u"14,100 MHz: 100 W");
    EXPECT_EQ(w->arrBakenUI[1].rahmen->Brush().Color(), TBakenFormBasis::StufenFarbe(1));
    // The same beacon heard at 1 W on 18.110 makes its marker orange with white text.
    w->cBaender->SetItemIndex(1);
    w->cBaender->OnSelect(w->cBaender);
    Bei(0, 10);  // beacon 1 sends on 18.110 in slot 1
    ASSERT_EQ(f.aktCall, f.arrBaken[1].Call);
    w->btnJa[3]->Click();
    EXPECT_EQ(w->arrBakenUI[1].rahmen->Brush().Color(), TBakenFormBasis::StufenFarbe(3));
    EXPECT_EQ(w->arrBakenUI[1].label->Font().Color(), clWhite);
    // The other markers keep the level 0 colours.
    EXPECT_EQ(w->arrBakenUI[2].rahmen->Brush().Color(), w->MarkenFarbe(0));
    // The pop-up lists the beacon's levels.
    w->panelanzeigeuebersichtClick(f.arrBaken[1].Call);
    EXPECT_TRUE(w->panelAnzeige->Visible());
    ASSERT_EQ(w->Memo1->Lines().Count(), 5);
    EXPECT_EQ(w->Memo1->Lines()[1], u"18,110 MHz:   1 W");
    w->qkBitBtn1->Click();
    EXPECT_FALSE(w->panelAnzeige->Visible());
    if (auto* alt = dynamic_cast<TBakenForm*>(w)) {
        // The older layout blinks a frame around the marker of the beacon heard.
        alt->TimerBlinkerTimer();
        TPen& p = alt->arrBakenUI[1].rahmen->Pen();
        EXPECT_EQ(p.Width(), 2);
        const TColor erste = p.Color();
        alt->TimerBlinkerTimer();
        EXPECT_NE(p.Color(), erste);
        EXPECT_TRUE(p.Color() == clRed || p.Color() == clWhite);
        EXPECT_EQ(alt->arrBakenUI[2].rahmen->Pen().Style(), psClear);
    }
    if (neu()) {
        // The beacon heard carries the step's colour square.
        for (Integer i = 1; i <= 18; ++i)
            EXPECT_EQ(w->arrBakenUI[i].quadrat->Visible(), f.arrBaken[i].Call == f.aktCall) << i;
    }
}

// A move to a monitor of another resolution, as the platform reports it to the window: the older
// window refits and redraws its map, the newer one lays itself out again at the new scale.
TEST_P(BakenFenster, AMonitorOfAnotherResolutionLaysTheWindowOutAgain) {
    Bei(0, 0);
    const int zeichnungen = karten.zeichnungen;
    auto* kv7 = dynamic_cast<TBakenFormKV7*>(w);
    if (kv7) {
        // Sizes out of place: the handler gives them back.
        w->panelDaten->SetHeight(10);
        w->pLinks->SetHeight(20);
        for (Integer i = 1; i <= 4; ++i) w->shapes[i]->SetHeight(3);
        kv7->matrix[1][2]->SetTop(0);
    }
    w->OnAfterMonitorDpiChanged(w, 96, 144);
    EXPECT_EQ(w->PixelsPerInch(), 144);
    if (!kv7) {
        EXPECT_GT(karten.zeichnungen, zeichnungen);
        return;
    }
    auto H = [this](Integer n) { return w->Wert2ScreenX(n, eFontFaktorHeight); };
    EXPECT_EQ(w->panelDaten->Height(), H(400));
    EXPECT_GE(w->pLinks->Height(), H(665));
    for (Integer i = 1; i <= 4; ++i) EXPECT_EQ(w->shapes[i]->Height(), w->shapePanels[i]->Height()) << i;
    EXPECT_EQ(kv7->matrix[1][2]->Top(), H(17) + H(15) + 2 * H(25));
    // The table stays readable: each label column is as wide as its widest text.
    for (Integer c = 0; c < 5; ++c)
        for (Integer r = 0; r < 6; ++r) {
            TLabel* l = kv7->matrix[c][r];
            TCanvas& cv = l->Canvas();
            cv.Font().Assign(l->Font());
            EXPECT_GE(l->Width(), cv.TextWidth(l->Caption())) << c << "/" << r;
        }
}

// The newer window's title: the layout's page title, renewed by the zoom step as it was made, and in
// the oldest scheme its own title bar.
TEST_P(BakenFensterNeu, TheTitleFollowsTheZoomInTheOldestAndTheNewerSchemes) {
    const enumFarbschema alt = Setups().getLayout()->FarbschemaIntern;
    const Integer altKv5 = Setups().getLayout()->LayoutKv5_intern;
    for (enumFarbschema schema : {eFarbschemaBuntKV7, eFarbschemaBuntKV5, eFarbschemaKV2}) {
        SCOPED_TRACE(Integer(schema));
        ctrl.FreeForm();
        Setups().getLayout()->FarbschemaIntern = schema;
        Setups().getLayout()->LayoutKv5_intern = schema == eFarbschemaKV2 ? 0 : 1;
        ctrl.InitForm();
        w = ctrl.Form;
        w->SetBounds(0, 0, 1200, 760);
        w->Show();
        ctrl.DoOnShow();
        Application->ProcessMessages();
        auto* kv7 = dynamic_cast<TBakenFormKV7*>(w);
        ASSERT_NE(kv7, nullptr);
        TPanel* titel = kv7->panelTitel;
        const String text = Uebersetze(u"Baken verfolgen");
        if (schema == eFarbschemaKV2) {
            // The bar of its own, at creation and again after the zoom.
            EXPECT_EQ(kv7->LastGradientLabel, nullptr);
            EXPECT_EQ(titel->Height(), w->Wert2ScreenX(34, eFontFaktorHeight));
            titel->SetHeight(5);
            kv7->AnpassungNachZoom(true);
            EXPECT_EQ(titel->Height(), w->Wert2ScreenX(34, eFontFaktorHeight));
            TLabel* l = kv7->lTitel;
            EXPECT_EQ(U8(l->Caption()), U8(text));
            EXPECT_TRUE(l->Visible());
            EXPECT_EQ(l->Height(), titel->Height());
            EXPECT_EQ(l->Layout(), tlCenter);
        } else {
            // The layout's page title; the zoom renews it as it was made.
            TLabel* l = kv7->LastGradientLabel;
            ASSERT_NE(l, nullptr);
            EXPECT_EQ(l->Owner(), w);
            EXPECT_EQ(U8(AnsiUpperCase(l->Caption())), U8(AnsiUpperCase(text)));
            const String caption = l->Caption();
            const Integer groesse = l->Font().Size(), hoehe = titel->Height();
            l->Font().SetSize(4);
            l->SetCaption(String());
            titel->SetHeight(5);
            kv7->AnpassungNachZoom(true);
            EXPECT_EQ(U8(l->Caption()), U8(caption));
            EXPECT_EQ(l->Font().Size(), groesse);
            EXPECT_EQ(titel->Height(), hoehe);
            EXPECT_GE(l->Top(), 0);
            EXPECT_LE(l->Top() + l->Height(), titel->Height());
        }
        // The title stands above the settings column.
        EXPECT_LE(titel->Top() + titel->Height(), w->panelLinks->Top());
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env)
            SaveFormScreenshot(w, Utf8ToString(std::string("baken_titel_") + std::to_string(Integer(schema))));
    }
    Setups().getLayout()->FarbschemaIntern = alt;
    Setups().getLayout()->LayoutKv5_intern = altKv5;
}

INSTANTIATE_TEST_SUITE_P(Layouts, BakenFenster, ::testing::Values(eBakenLayoutAlt, eBakenLayoutNeu),
                         [](const auto& i) { return i.param == eBakenLayoutAlt ? "alt" : "neu"; });
INSTANTIATE_TEST_SUITE_P(Layouts, BakenFensterNeu, ::testing::Values(eBakenLayoutNeu),
                         [](const auto&) { return "neu"; });

// The power text "0.1 W" is the 0.1 W step and not the 1 W step. A beacon sends at 0.1 W in the
// last second of its slot.
TEST(BakenStufe, ZeroPointOneWattIsNotOneWatt) {
    TFlacheKarten karten;
    TRolleEinsatz<IBakenKarten> einsatz{BakenKartenRolle(), karten};
    TBakenFkt& f = BakenFkt();
    Integer sec = 0;
    f.Uhr = [&](Integer& m, Integer& s) {
        m = 0;
        s = sec;
    };
    f.Tuner = [](double, const String&) {};
    TBakenCtrl ctrl;
    ctrl.Layout = eBakenLayoutAlt;
    ctrl.InitForm();
    ctrl.Form->Show();
    ctrl.DoOnShow();
    for (sec = 0; sec < 10; ++sec) {
        ctrl.Form->TimerTimer();
        if (f.aktWatt.rfind(u"0.1 W", 0) == 0 || f.aktWatt.rfind(u"0,1 W", 0) == 0) break;
    }
    ASSERT_LT(sec, 10) << U8(f.aktWatt);
    EXPECT_TRUE(ctrl.Form->btnJa[4]->Default());
    EXPECT_FALSE(ctrl.Form->btnJa[3]->Default());
    ctrl.FreeForm();
    f.Uhr = nullptr;
    f.Tuner = nullptr;
    f.Reinit();
}

}  // namespace
