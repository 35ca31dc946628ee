// The statistics window's chart tab in the running program: "Statistik" → "DXCC" → the chart
// tab, in the classic layout the four kinds one after the other, the time kind by the settings
// and a second click on the ticked box, in the new layout the dashboard "BMAR"; the value hint
// over a bar, the chart exported as JPEG and PNG and printed on the PDF printer, and the settings
// dialog redrawing the chart after OK.
#include "apps/tests/common/laufendes_programm.h"
#include "apps/tests/common/statistik_fenster_weg.h"

#include "core/settings/general_switches.h"
#include "core/settings/setup_services.h"
#include "foundation/dictionary.h"
#include "platform/gfx/printers.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/db_statistik.h"
#include "statistics/stat_diagramm_ctrl.h"
#include "statistics/stat_diagramm_einstellung.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistik_modul.h"
#include "statistics/statistiken.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/menus/druck_dialog.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_panel.h"

#include <cstdlib>
#include <fstream>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

std::string Kopf(const std::filesystem::path& p, size_t n) {
    std::ifstream in(p, std::ios::binary);
    std::string s(n, '\0');
    in.read(s.data(), std::streamsize(n));
    s.resize(size_t(in.gcount()));
    return s;
}

class StatistikDiagramm : public kvtest::TStatistikFensterWeg {
protected:
    void SetUp() override {
        StarteStatistik("kv_statdiagramm_");
        ToSetupStatistik& st = *Setups().getStatistik();
        st.AnzeigeGearbeitetImDiagramm = true;
        st.AnzeigeBestaetigtImDiagramm = true;
        st.DiagrammZeitablaufZeitraum = Uebersetze(u"Jahre");
        st.DiagrammZeitraumZeitraum = Uebersetze(u"Monate");
        Setups().getQSL()->BestaetigtZeichen = u"L";
        Setups().FarbeStatEmpfang_gc = RGB(0, 160, 0);
        Setups().FarbeStatBestaetigt_gc = RGB(200, 0, 0);
        Setups().ResetAllgStatistikDiagramm();
        // Countries over the years on three bands, some confirmed.
        const struct {
            const char16_t *call, *dxcc, *datum, *freq, *qslr;
        } qsos[] = {{u"DL1AA", u"DL", u"2019-03-02", u"14.200", u"L"}, {u"F5AA", u"F", u"2020-05-03", u"14.210", u""},
                    {u"G4AA", u"G", u"2021-06-04", u"7.100", u"L"},   {u"I1AA", u"I", u"2022-07-05", u"7.110", u""},
                    {u"EA1AA", u"EA", u"2023-08-06", u"21.200", u"L"}, {u"OK1AA", u"OK", u"2024-09-07", u"14.220", u""}};
        for (const auto& x : qsos) {
            TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            q.Clear();
            q.LbSet(2, x.call);
            q.LbSet(3, x.dxcc);
            q.LbSet(1, x.datum);
            q.LbSet(28, u"10:00");
            q.LbSet(16, u"SSB");
            q.LbSet(18, x.freq);
            q.LbSet(12, x.qslr);
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
            // Counted as the storing parts of the program count a new QSO.
            TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
            s.AddStatistik2(&q);
        }
    }
    // The window on its chart tab.
    TStatistiken* Zeige() {
        TStatistiken* f = TStatistikFensterWeg::Zeige(StatSet(stDXCC));
        if (f) {
            f->ShowTab(f->ltabsdiagramm_, f->tabDiagrammneu);
            Pumpe();
        }
        return f;
    }
    static TStatControlDiagrammCtrl* Pane(TStatistiken* f) {
        return dynamic_cast<TStatControlDiagrammCtrl*>(f->statcontrolDiagramm.get());
    }
    // The colour in the middle of a bar of the picture.
    static TColor Mitte(TImage* img, const TStatDiagrammBalken& b) {
        return img->Picture().Bitmap().Canvas().Pixels((b.left + b.right) / 2, (b.top + b.bottom) / 2) & 0xFFFFFF;
    }
};

TEST_F(StatistikDiagramm, TheClassicTabDrawsTheFourKindsAndShowsTheValueUnderTheMouse) {
    Schema(eFarbschemaBuntKV5);
    ASSERT_FALSE(KV7Fkt(eKV7FktNurNeuLayout));
    TStatistiken* f = Zeige();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->Pages->ActivePage(), f->tabDiagrammneu);
    f->rDiagrammNeuBand->SetChecked(true);
    Pumpe();
    TStatControlDiagrammCtrl* p = Pane(f);
    ASSERT_NE(p, nullptr);
    const TStatDiagrammRec& r = p->R[1];
    EXPECT_EQ(r.DiagrammTyp, eDiagrammTypBand);
    EXPECT_EQ(r.anzwert, 3);  // 20, 40 and 15 m
    ASSERT_EQ(r.Balken.size(), 6u);
    // 20 m: DL, F, OK worked, DL confirmed: the worked bar three times as high.
    const TStatDiagrammBalken* w20 = nullptr;
    const TStatDiagrammBalken* c20 = nullptr;
    for (const auto& b : r.Balken) {
        if (U8(b.caption).rfind("20m " + U8(Uebersetze(u"gearbeitet")), 0) == 0) w20 = &b;
        if (U8(b.caption).rfind("20m " + U8(Uebersetze(u"bestätigt")), 0) == 0) c20 = &b;
    }
    ASSERT_TRUE(w20 && c20);
    EXPECT_NEAR(w20->bottom - w20->top, 3 * (c20->bottom - c20->top), 2);
    EXPECT_EQ(Mitte(f->imgDiagrammNeu_, *w20), RGB(0, 160, 0));
    EXPECT_EQ(Mitte(f->imgDiagrammNeu_, *c20), RGB(200, 0, 0));
    Bild(haupt, u"statistik_diagramm_alt_band");
    // The mouse over the bar shows its caption.
    p->imgmousemove(1, (w20->left + w20->right) / 2, (w20->top + w20->bottom) / 2);
    EXPECT_TRUE(f->DiagrammHintPanel->Visible());
    EXPECT_EQ(U8(f->DiagrammHintLabel->Caption()), U8(w20->caption));
    Bild(haupt, u"statistik_diagramm_alt_hint");
    p->imgmousemove(1, 0, 0);
    EXPECT_FALSE(f->DiagrammHintPanel->Visible());
    // The choice boxes exclude each other; each kind uses record 1.
    const struct {
        TCheckBox* box;
        enumDiagrammTyp typ;
        const char16_t* name;
    } arten[] = {{f->rDiagrammNeuMode, eDiagrammTypMode, u"statistik_diagramm_alt_mode"},
                 {f->rDiagrammNeuZeit, eDiagrammTypZeitAlle, u"statistik_diagramm_alt_zeit"},
                 {f->rDiagrammNeuZeitraum, eDiagrammTypZeitraum, u"statistik_diagramm_alt_zeitraum"}};
    for (const auto& a : arten) {
        a.box->SetChecked(true);
        Pumpe();
        EXPECT_EQ(p->R[1].DiagrammTyp, a.typ) << U8(a.name);
        EXPECT_FALSE(p->R[1].Balken.empty()) << U8(a.name);
        EXPECT_EQ(Integer(f->rDiagrammNeuBand->Checked()) + f->rDiagrammNeuMode->Checked() +
                      f->rDiagrammNeuZeit->Checked() + f->rDiagrammNeuZeitraum->Checked(),
                  1);
        Bild(haupt, a.name);
    }
    // Years 2019 … 2024 in the time chart, one country each.
    f->rDiagrammNeuZeit->SetChecked(true);
    Pumpe();
    EXPECT_EQ(p->R[1].erstzeit, 2019);
    EXPECT_EQ(p->R[1].letztzeit, 2024);
    // A second evaluation while one runs starts none.
    p->inrDiagrammNeuBand_Click = true;
    p->R[1].Balken.clear();
    p->Auswertung(eDiagrammTypBand);
    EXPECT_TRUE(p->R[1].Balken.empty());
    p->inrDiagrammNeuBand_Click = false;
}

TEST_F(StatistikDiagramm, TheClassicChoiceFollowsTheTimeSettingsAndUntickingKeepsTheChart) {
    Schema(eFarbschemaBuntKV5);
    ToSetupStatistik& st = *Setups().getStatistik();
    st.NurNeu = true;
    st.AnzeigeKummulativImDiagramm_alt = true;
    TStatistiken* f = Zeige();
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(KV7Fkt(eKV7FktNurNeuLayout));
    auto angekreuzt = [&] {
        return Integer(f->rDiagrammNeuBand->Checked()) + f->rDiagrammNeuMode->Checked() + f->rDiagrammNeuZeit->Checked() +
               f->rDiagrammNeuZeitraum->Checked();
    };
    // Cumulative wins over new only: the time choice asks for kind 5.
    f->rDiagrammNeuZeit->SetChecked(true);
    Pumpe();
    TStatControlDiagrammCtrl* p = Pane(f);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->R[1].DiagrammTyp, eDiagrammTypZeitKumm);
    f->rDiagrammNeuBand->SetChecked(true);
    Pumpe();
    ASSERT_EQ(p->R[1].DiagrammTyp, eDiagrammTypBand);
    const size_t balken = p->R[1].Balken.size();
    ASSERT_GT(balken, 0u);
    // Clicking the ticked box again leaves none ticked and the chart as it was.
    f->rDiagrammNeuBand->SetChecked(false);
    Pumpe();
    EXPECT_EQ(angekreuzt(), 0);
    EXPECT_EQ(p->R[1].DiagrammTyp, eDiagrammTypBand);
    EXPECT_EQ(p->R[1].Balken.size(), balken);
    // Counting QSOs (or calls) with no box ticked recomputes the time chart: new only, kind 4.
    st.AnzeigeKummulativImDiagramm_alt = false;
    TRadioButton* andere = f->rdiagrammneuuebersichtqso_->Checked() ? f->rdiagrammneuuebersichtcall_
                                                                       : f->rdiagrammneuuebersichtqso_;
    andere->SetChecked(true);
    Pumpe();
    EXPECT_EQ(p->R[1].DiagrammTyp, eDiagrammTypZeitNeu);
}

TEST_F(StatistikDiagramm, TheDashboardDrawsBMARAndExportsAndPrintsTheFirstChart) {
    Schema(eFarbschemaBuntKV7);
    ASSERT_TRUE(KV7Fkt(eKV7FktNurNeuLayout));
    Setups().getStatistik()->DiagrammDashboard = u"BMAR";
    TStatistiken* f = Zeige();
    ASSERT_NE(f, nullptr);
    f->InitDiagramm();
    f->panelDiagrammNeuUntergrundMitteResize(nullptr);
    for (Byte n : {1, 2, 3, 6}) EXPECT_TRUE(f->DiagrammDashboardHatPanel(n)) << int(n);
    EXPECT_FALSE(f->DiagrammDashboardHatPanel(4));
    f->statcontrolDiagramm->ZeichneAlleDiagramme();
    TStatControlDiagrammCtrl* p = Pane(f);
    ASSERT_NE(p, nullptr);
    for (Byte n : {1, 2, 3, 6}) {
        EXPECT_FALSE(p->R[n].Balken.empty()) << int(n);
        TImage* img = p->DiagrammImage(n);
        ASSERT_NE(img, nullptr);
        EXPECT_EQ(img->Picture().Bitmap().Canvas().Pixels(0, 0) & 0xFFFFFF, RGB(243, 242, 241));
    }
    // The first pass showed each chart empty with its busy mark, which the drawing hid again.
    for (Byte n : {1, 2, 3, 6}) {
        ASSERT_NE(f->DiagrammIndicator[n], nullptr) << int(n);
        EXPECT_FALSE(f->DiagrammIndicator[n]->Visible()) << int(n);
    }
    EXPECT_EQ(f->DiagrammIndicator[4], nullptr);
    Bild(haupt, u"statistik_diagramm_neu_bmar");
    // Export: JPEG by the filter, PNG by the filter; the stamp stands at the top left.
    for (const auto& [filter, name, magie] :
         std::vector<std::tuple<Integer, std::string, std::string>>{{1, "chart", "\xFF\xD8\xFF"},
                                                                   {3, "chart2", "\x89PNG"}}) {
        const std::filesystem::path datei = ausgabe / name;
        antwort = [&](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrOk;
            if (r.Kind == dkSaveFile) {
                a.Value = Utf8ToString(datei.string());
                a.FilterIndex = filter;
            }
            return a;
        };
        f->btnDiagrammNeuExport->Click();
        const std::filesystem::path geschrieben = datei.string() + (filter == 1 ? ".jpg" : ".png");
        ASSERT_TRUE(std::filesystem::exists(geschrieben)) << geschrieben;
        EXPECT_EQ(Kopf(geschrieben, magie.size()), magie);
        // The stamp in grey at the top left of the shown chart.
        TCanvas& c = p->DiagrammImage(1)->Picture().Bitmap().Canvas();
        Integer grau = 0;
        for (Integer y = 5; y < 20; ++y)
            for (Integer x = 10; x < 80; ++x) {
                const TColor px = c.Pixels(x, y) & 0xFFFFFF;
                const Integer r = px & 0xFF, g = (px >> 8) & 0xFF, b = (px >> 16) & 0xFF;
                if (r == g && g == b && r < 200) ++grau;  // the smoothed grey of the text
            }
        EXPECT_GT(grau, 10);
    }
    // A cancelled dialog writes nothing.
    antwort = nullptr;
    const auto vorher = std::distance(std::filesystem::directory_iterator(ausgabe), {});
    f->btnDiagrammNeuExport->Click();
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ausgabe), {}), vorher);
    // Print on the PDF printer: one page.
    const std::string pdf = (ausgabe / "diagramm.pdf").string();
    Printer().SetPdfFileName(Utf8ToString(pdf));
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* d = dynamic_cast<TToolsDruckDialogForm*>(r.Form)) {
            d->btnEndekv4->Click();
            a.Answered = false;
            return a;
        }
        a.Result = mrCancel;
        return a;
    };
    f->btnDiagrammNeuDruck->Click();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    std::string info;
    if (FILE* pi = popen(("pdfinfo '" + pdf + "' 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, pi)) > 0) info.append(buf, n);
        pclose(pi);
    }
    const size_t seiten = info.find("Pages:");
    ASSERT_NE(seiten, std::string::npos) << info;
    EXPECT_EQ(std::atoi(info.c_str() + seiten + 6), 1) << info;
    // An empty dashboard: no chart is shown.
    std::vector<std::string> hinweise;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Achtung = [&](const String&, const String& s) { hinweise.push_back(U8(s)); };
    SetMessageDialogHooks(h);
    Setups().getStatistik()->DiagrammDashboard.clear();
    f->btnDiagrammNeuExport->Click();
    f->btnDiagrammNeuDruck->Click();
    EXPECT_EQ(hinweise.size(), 2u);
}

TEST_F(StatistikDiagramm, TheSettingsDialogsConditionRedrawsTheChartAfterOK) {
    Schema(eFarbschemaBuntKV5);
    TStatistiken* f = Zeige();
    ASSERT_NE(f, nullptr);
    f->rDiagrammNeuBand->SetChecked(true);
    Pumpe();
    TStatControlDiagrammCtrl* p = Pane(f);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->R[1].anzwert, 3);
    Integer seiten = 0;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* d = dynamic_cast<TStatistikEinstellungDiagrammForm*>(r.Form)) {
            for (Integer t : {1001, 1002, 1003, 1004}) {
                d->ZeigeSeite(t);
                Bild(d, u"statistik_diagramm_optionen_" + IntToStr(t));
                ++seiten;
            }
            // Field "DXCC" equal to "DL": only 20 m stays.
            d->FeldEnter(d->eF[1], false);
            Integer dxcc = -1;
            for (Integer i = 0; i < d->tLCF->Items().Count(); ++i)
                if (U8(d->tLCF->Items()[i]).find("DXCC") != std::string::npos && dxcc < 0) dxcc = i;
            EXPECT_GE(dxcc, 0);
            d->tLCF->SetItemIndex(dxcc);
            d->ListeGewaehlt(d->tLCF);
            d->FeldEnter(d->eO[1], true);
            d->tLCO->SetItemIndex(0);
            d->ListeGewaehlt(d->tLCO);
            d->eLCW[1]->SetText(u"DL");
            d->btnendekv4->Click();
            a.Answered = false;
            return a;
        }
        a.Result = mrCancel;
        return a;
    };
    f->btnDiagrammNeuEinstellungen->Click();
    EXPECT_EQ(seiten, 4);
    EXPECT_NE(Setups().getStatistik()->ErweitertValues[1].o, 0);
    EXPECT_EQ(p->R[1].anzwert, 1);
    EXPECT_EQ(p->R[1].Balken.size(), 2u);
}

}  // namespace
