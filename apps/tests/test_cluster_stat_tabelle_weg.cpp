// The worked/confirmed table of the DX cluster window on the main tab, of the QSO entry and of the
// table window the entry's statistics button opens, in the running program, in each colour scheme:
// its tab captions, the long legend's labels, the band header row and the mode labels of even and
// odd rows stand out from what they stand on.
#include "apps/tests/common/kontrast.h"
#include "apps/tests/common/laufendes_programm.h"

#include "cluster/cluster_brow.h"
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_modul.h"
#include "core/settings/setups.h"
#include "entry/panes/stat_pane.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "mainwin/window/haupt_fenster.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/window_effects.h"
#include "platform/vcl/input_sim.h"
#include "statistics/stat_tabelle.h"
#include "statistics/stat_win_alle.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "ui/layout/layout_basis.h"
#include "ui/widgets/qk_kleine_controls.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <thread>

namespace {

using kvtest::TextKontrast;

// Each text of the table stands out from what it stands on: the tab captions, the long legend's
// labels, the band header row and the mode labels of an odd and an even row.
void PruefeTexte(TCustomForm* haupt, TqkStatTabelle* t, const std::string& bild) {
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, Utf8ToString(bild));
    const double genug = 3.0;

    // The tab captions, inside each visible tab's frame.
    TBitmap reiter;
    ASSERT_TRUE(GrabControl(t->pcStat, TRect{0, 0, t->pcStat->Width(), t->pcStat->Height()}, reiter));
    Integer geprueft = 0;
    for (Integer i = 0; i < 3; ++i) {
        const TRect r = t->pcStat->TabRect(i);
        if (r.Width() <= 8) continue;
        EXPECT_GE(TextKontrast(reiter, TRect{r.Left + 4, r.Top + 4, r.Right - 4, r.Bottom - 3}), genug) << "tab " << i;
        ++geprueft;
    }
    EXPECT_GT(geprueft, 0);

    // The long legend's labels on their inner panel.
    t->AnimationEnter(false);
    // The legend slides in by its timer: wait for it (a loaded machine may take long), not for a
    // fixed number of rounds.
    const auto bis = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    do {
        Application->ProcessMessages();
        CheckSynchronize(5);
    } while (!t->panellegendeS->Showing() && std::chrono::steady_clock::now() < bis);
    ASSERT_TRUE(t->panellegendeS->Showing());
    TBitmap legende;
    TWinControl* kasten = t->panellegendeSinner;
    ASSERT_TRUE(GrabControl(kasten, TRect{0, 0, kasten->Width(), kasten->Height()}, legende));
    for (TLabel* l : t->legendeTexte) {
        if (!l->Visible() || l->Top() + l->Height() > kasten->Height()) continue;
        EXPECT_GE(TextKontrast(legende, l->BoundsRect()), genug) << StringToUtf8(l->Caption());
    }
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, Utf8ToString(bild + "_legende"));

    // The band header row and the mode labels of an odd and an even row in the grid's picture.
    ASSERT_GE(t->GesAnzSpalten, 2);
    ASSERT_GE(t->GesAnzZeilen, 2);
    TBitmap gitter;
    ASSERT_TRUE(GrabControl(t->PaintImage, TRect{0, 0, t->PaintImage->Width(), t->PaintImage->Height()}, gitter));
    auto innen = [](TRect r) { return TRect{r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1}; };
    for (Integer c = 1; c <= 2; ++c)
        EXPECT_GE(TextKontrast(gitter, innen(t->ZellRechteck(c, 0))), genug) << "band " << c;
    for (Integer r = 1; r <= 2; ++r)
        EXPECT_GE(TextKontrast(gitter, innen(t->ZellRechteck(0, r))), genug) << "mode row " << r;
}

struct TSchema {
    enumFarbschema schema;
    const char* name;
};

// The running program in one colour scheme, with the DX cluster window shown on the main tab.
class TClusterStatProgramm : public kvtest::TLaufendesProgramm, public ::testing::WithParamInterface<TSchema> {
protected:
    // Sizes the main window and opens the DX view of the cluster on its main tab; null (with the
    // reason reported) when the window does not come.
    TClusterBrow* ZeigeClusterAufHaupttab(Integer breite, Integer hoehe) {
        haupt->SetWindowState(wsNormal);
        haupt->SetBounds(0, 0, breite, hoehe);
        Pumpe();
        EXPECT_TRUE(PumpeBis([&] { return !haupt->timertoolbar->Enabled(); }, 3000));
        TAction* dx = DXAlarmBefehl(u"DX");
        EXPECT_NE(dx, nullptr);
        if (!dx) return nullptr;
        dx->Execute();
        Pumpe(40);
        return KVModulClusterFkt().clusterformHaupttab;
    }
};

class ClusterStatTabelleWeg : public TClusterStatProgramm {
protected:
    void TearDown() override {
        SetFormShownHook(nullptr);
        kvtest::TLaufendesProgramm::TearDown();
    }
    void SetUp() override {
        const enumFarbschema s = GetParam().schema;
        klassischesFarbschema = s == eFarbschemaBuntKV5;
        Starte("kv_clusterstattab_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); }, [s] {
            if (s == eFarbschemaBuntKV5) return;
            oSetups->getLayout()->FarbschemaIntern = s;
            oSetups->getLayout()->LayoutKv5_intern = s == eFarbschemaKV2 ? 0 : 1;
            oLayout->InitThemes(true);
        });
        // The QSO entry shows the table below its fields.
        TdbProject* p = Projecte().getAktProject();
        p->setLEAnzeigeUnten1(efStat, eLELayoutStd);
        p->setLEAnzeigeUnten2(efNone, eLELayoutStd);
        p->Change(eDBChangeStd, u"test");
        oSetups->getAnimation()->LEVerzoegerung = false;
    }
};

TEST_P(ClusterStatTabelleWeg, EveryTextOfTheTableStandsOutFromItsBackground) {
    TClusterBrow* f = ZeigeClusterAufHaupttab(1170, 720);
    ASSERT_NE(f, nullptr);
    TqkStatTabelle* t = StatTabellePanel(f->qkStatTabelle_.get());
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->Showing());
    PruefeTexte(haupt, t, std::string("cluster_stattabelle_") + GetParam().name);
}

TEST_P(ClusterStatTabelleWeg, TheTableOfTheQSOEntryIsAsReadable) {
    haupt->SetWindowState(wsNormal);
    haupt->SetBounds(0, 0, 1170, 720);
    Pumpe();
    TLogEingabeAM& le = OeffneEingabe();
    Pumpe(40);
    TLEControlStat* s = LEControlStat(&le);
    ASSERT_NE(s, nullptr);
    for (int i = 0; i < 300 && s->timerUpdateLEStatWin_->Enabled(); ++i) Pumpe(1);
    TqkStatTabelle* t = StatTabellePanel(s->qkStatTabelle_.get());
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->Showing());
    PruefeTexte(haupt, t, std::string("eingabe_stattabelle_") + GetParam().name);
}

TEST_P(ClusterStatTabelleWeg, TheTableWindowOfTheEntrysStatisticsButtonIsAsReadable) {
    TLogEingabeAM& le = OeffneEingabe();
    WarteAufStartschritte(le);
    le.Felder.ecall->SetText(String());
    kv::test::TippeText(le.Felder.ecall, u"DL1AB");
    kv::test::DrueckeTaste(le.Felder.ecall, VK_TAB);
    Pumpe();
    bool gezeigt = false;
    SetFormShownHook([&](TCustomForm* f) {
        auto* w = dynamic_cast<TStatWinAlle*>(f);
        if (!w || gezeigt) return;
        gezeigt = true;
        ASSERT_NE(w->qkStatTabelle, nullptr);
        PruefeTexte(w, w->qkStatTabelle, std::string("fenster_stattabelle_") + GetParam().name);
        w->SetModalResult(mrCancel);
    });
    le.btnLEStats->Click();
    Pumpe();
    SetFormShownHook(nullptr);
    EXPECT_TRUE(gezeigt);
}

// The oldest colour scheme shows the window's table at the size it needs, centred in the
// statistics side in the side's colour; the later schemes let it fill the side.
class ClusterStatTabelleMitte : public TClusterStatProgramm {
protected:
    void SetUp() override {
        const enumFarbschema s = GetParam().schema;
        klassischesFarbschema = false;
        Starte("kv_clusterstatmitte_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); }, [s] {
            oSetups->getLayout()->FarbschemaIntern = s;
            oSetups->getLayout()->LayoutKv5_intern = s == eFarbschemaKV2 ? 0 : 1;
            oLayout->InitThemes(true);
        });
    }
};

TEST_P(ClusterStatTabelleMitte, TheTableStandsCentredInTheOldestSchemeAndFillsItsSideInTheOthers) {
    const bool mittig = GetParam().schema == eFarbschemaKV2;
    TClusterBrow* f = ZeigeClusterAufHaupttab(1600, 900);
    ASSERT_NE(f, nullptr);
    ASSERT_NE(f->qkStatTabelle_, nullptr);
    TWinControl* seite = f->panelUntenrechts;
    TWinControl* tabelle = f->paneluntenrechtsstat;
    auto pruefe = [&](const char* wann) {
        f->UpdateCLStatWin(false, 0);
        Pumpe(5);
        ASSERT_TRUE(tabelle->Showing()) << wann;
        const Integer cw = seite->ClientWidth(), ch = seite->ClientHeight();
        if (!mittig) {
            EXPECT_EQ(tabelle->Width(), cw) << wann;
            EXPECT_EQ(tabelle->Height(), ch) << wann;
            return;
        }
        const Integer braucht = std::max(f->qkStatTabelle_->panelwidth(), f->Wert2ScreenX(380, eFontFaktorWidth)) + f->Wert2ScreenX(6, eFontFaktorWidth);
        // The side leaves the table the width it needs, so that none of its tabs is cut off.
        EXPECT_GE(cw, braucht) << wann;
        const Integer soll_w = std::min(braucht, cw);
        const Integer soll_h = std::min(f->qkStatTabelle_->panelheight() + f->Wert2ScreenX(6, eFontFaktorHeight), ch);
        EXPECT_EQ(tabelle->Width(), soll_w) << wann;
        EXPECT_EQ(tabelle->Height(), soll_h) << wann;
        EXPECT_LE(std::abs(tabelle->Left() - (cw - tabelle->Width()) / 2), 1) << wann;
        EXPECT_LE(std::abs(tabelle->Top() - (ch - tabelle->Height()) / 2), 1) << wann;
        EXPECT_TRUE(tabelle->Width() < cw || tabelle->Height() < ch) << wann << ": the side is as small as the table";
        EXPECT_EQ(seite->Color(), f->qkStatTabelle_->Control()->Color()) << wann;
        EXPECT_EQ(tabelle->Color(), f->qkStatTabelle_->Control()->Color()) << wann;
    };
    pruefe("wide window");
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, Utf8ToString(std::string("cluster_stat_mitte_") + GetParam().name));
    // A wider side (its splitter moved): the table stays centred (or filling) in it.
    const Integer vw = seite->Width(), vh = seite->Height();
    if (seite->Align() == alBottom) seite->SetHeight(vh + 80);
    else seite->SetWidth(vw + 300);
    Pumpe(5);
    ASSERT_TRUE(seite->Width() != vw || seite->Height() != vh);
    if (mittig) {
        const Integer cw = seite->ClientWidth(), ch = seite->ClientHeight();
        EXPECT_LE(tabelle->Width(), cw);
        EXPECT_LE(std::abs(tabelle->Left() - (cw - tabelle->Width()) / 2), 1) << "after the resize itself";
        EXPECT_LE(std::abs(tabelle->Top() - (ch - tabelle->Height()) / 2), 1) << "after the resize itself";
    }
    pruefe("wider side");
    if (std::getenv("KORVANE_SCREENS")) SaveFormScreenshot(haupt, Utf8ToString(std::string("cluster_stat_mitte_breit_") + GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Schemen, ClusterStatTabelleMitte,
                         ::testing::Values(TSchema{eFarbschemaKV2, "aeltestes"}, TSchema{eFarbschemaBuntKV7, "bunt"}),
                         [](const ::testing::TestParamInfo<TSchema>& i) { return std::string(i.param.name); });

INSTANTIATE_TEST_SUITE_P(Schemen, ClusterStatTabelleWeg,
                         ::testing::Values(TSchema{eFarbschemaBuntKV5, "klassisch"},
                                           TSchema{eFarbschemaBuntKV7, "bunt"}, TSchema{eFarbschemaNachtKV7, "nacht"},
                                           TSchema{eFarbschemaKontrastKV7, "kontrast"}),
                         [](const ::testing::TestParamInfo<TSchema>& i) { return std::string(i.param.name); });

}  // namespace
