// The single-statistics tab of the statistics window in the running program, new layout: the
// time chart on its dashboard beside the content block (made with the chart pane on first use,
// drawn empty first and with its values one interval later), its return to the chart tab, the six
// chart cells of the chart tab, and the tab strip that shows the map page as the current page;
// the classic layout's content block; and in every scheme the tab captions readable on the strip.
#include "apps/tests/common/laufendes_programm.h"
#include "apps/tests/common/statistik_fenster_weg.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "platform/gfx/graphics.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/control_probe.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/panels.h"
#include "platform/vcl/stdctrls.h"
#include "statistics/db_statistik.h"
#include "statistics/stat_diagramm_ctrl.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistiken.h"
#include "foundation/dictionary.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_flowpanel.h"
#include "ui/widgets/qk_panel.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class StatistikEinzelnWeg : public kvtest::TStatistikFensterWeg {
protected:
    void SetUp() override {
        StarteStatistik("kv_stateinzeln_");
        Setups().ResetAllgStatistikDiagramm();
        const struct {
            const char16_t *call, *dxcc, *datum, *freq;
        } qsos[] = {{u"DL1AA", u"DL", u"2019-03-02", u"14.200"},
                    {u"F5AA", u"F", u"2020-05-03", u"14.210"},
                    {u"G4AA", u"G", u"2021-06-04", u"7.100"},
                    {u"I1AA", u"I", u"2022-07-05", u"7.110"}};
        for (const auto& x : qsos) {
            TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            q.Clear();
            q.LbSet(2, x.call);
            q.LbSet(3, x.dxcc);
            q.LbSet(1, x.datum);
            q.LbSet(28, u"10:00");
            q.LbSet(16, u"SSB");
            q.LbSet(18, x.freq);
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
            TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
            s.AddStatistik2(&q);
        }
    }
    // Lets the window's timers run until bis holds, for at most about four seconds.
    static bool Warte(const std::function<bool()>& bis) {
        for (int i = 0; i < 80; ++i) {
            if (bis()) return true;
            Pumpe(2);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return bis();
    }
    static TRect Rahmen(TControl* c) { return Bounds(c->Left(), c->Top(), c->Width(), c->Height()); }
};

TEST_F(StatistikEinzelnWeg, TheTimeChartSitsOnItsDashboardIsDrawnEmptyThenWithValuesAndGoesBackToTheChartTab) {
    Schema(eFarbschemaBuntKV7);
    ASSERT_TRUE(KV7Fkt(eKV7FktNurNeuLayout));
    {
        ToSetupStatistik st = *Setups().getStatistik();
        st.AllDashboardDiagramm = true;
        st.AllDashboardKarte = false;
        st.AllDashboardListe = false;
        st.DiagrammDashboard = u"BMA";
        Setups().setStatistik(st);
    }
    haupt->SetBounds(0, 0, 2200, 1200);
    Pumpe();
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    f->ShowTab(f->lTabsUebersicht_, f->TabEinzeln);
    Pumpe();

    // The six cells of the chart tab with their letters, in the chart tab's flow unless shown
    // on the dashboard.
    const char* buchstaben[] = {"", "B", "M", "A", "N", "K", "Z"};
    for (Byte n = 1; n <= 6; ++n) {
        ASSERT_NE(f->pDiagrammDashBoard[n], nullptr) << int(n);
        EXPECT_EQ(U8(f->pDiagrammDashBoard[n]->Caption()), buchstaben[n]);
        if (n != 3) EXPECT_EQ(f->pDiagrammDashBoard[n]->Parent(), f->flowDiagrammDashBoard) << int(n);
    }
    // The chart pane was made for the dashboard; the time chart's cell fills it beside the
    // content block.
    ASSERT_NE(f->statcontrolDiagramm, nullptr);
    EXPECT_TRUE(f->AllDashboardHatDiagramm());
    EXPECT_EQ(f->pDiagrammDashBoard[3]->Parent(), f->pAllDashBoardDiagramm);
    EXPECT_TRUE(f->pAllDashBoardDiagramm->Visible());
    EXPECT_TRUE(f->DiagrammDashboardSichtbar(3));
    EXPECT_FALSE(f->DiagrammDashboardSichtbar(1));
    TRect x;
    EXPECT_FALSE(IntersectRect(x, Rahmen(f->paneleinzelnInhaltAll), Rahmen(f->pAllDashBoardDiagramm)));
    EXPECT_GT(f->pAllDashBoardDiagramm->Width(), 0);

    // The first run draws the chart empty and starts itself once more; the second draws it with
    // its values.
    auto* pane = dynamic_cast<TStatControlDiagrammCtrl*>(f->statcontrolDiagramm.get());
    ASSERT_NE(pane, nullptr);
    ASSERT_TRUE(Warte([&] { return f->TimerZeigeAllDashboardDiagramm->Tag() == 1; }));
    ASSERT_TRUE(Warte([&] { return !pane->R[3].Balken.empty(); }));
    TImage* bild = pane->DiagrammImage(3);
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->Parent(), f->pDiagrammDashBoard[3]);
    EXPECT_GT(bild->Picture().Bitmap().Width(), 100);
    // Two columns: the content block stands in the left one, whole inside the tab's visible
    // area; the main window's tool bar slides in over it only while the cursor rests at the left
    // edge and leaves again when it moves on.
    const TPoint mitte = haupt->ClientToScreen(TPoint{haupt->ClientWidth() / 2, haupt->ClientHeight() / 2});
    SetCursorPos(mitte.X, mitte.Y);
    ASSERT_TRUE(Warte([&] { return !haupt->SplitViewLinks->Opened(); }));
    auto aufSchirm = [](TControl* c) {
        const TPoint a = c->ClientToScreen(TPoint{0, 0});
        return Bounds(a.X, a.Y, c->Width(), c->Height());
    };
    const TRect sichtbar = aufSchirm(f->scrollAllDashBoard), block = aufSchirm(f->paneleinzelnInhaltAll),
                diagramm = aufSchirm(f->pAllDashBoardDiagramm), reiter = aufSchirm(f->TabEinzeln);
    EXPECT_GE(block.Left, sichtbar.Left);
    EXPECT_GE(block.Left, reiter.Left);
    EXPECT_LE(block.Right, diagramm.Left);
    EXPECT_LE(diagramm.Right, sichtbar.Right);
    EXPECT_EQ(block.Left - sichtbar.Left, sichtbar.Right - diagramm.Right);
    Bild(haupt, u"statistik_einzeln_neu_diagramm");

    // The chart tab takes its cell back: "BMA" shows all three there.
    f->ShowTab(f->ltabsdiagramm_, f->tabDiagrammneu);
    Pumpe();
    EXPECT_FALSE(f->AllDashboardHatDiagramm());
    EXPECT_EQ(f->pDiagrammDashBoard[3]->Parent(), f->flowDiagrammDashBoard);
    for (Byte n : {1, 2, 3}) EXPECT_TRUE(f->DiagrammDashboardHatPanel(n)) << int(n);
    // Back on the single-statistics tab the chart returns to the dashboard.
    f->ShowTab(f->lTabsUebersicht_, f->TabEinzeln);
    Pumpe();
    EXPECT_TRUE(f->AllDashboardHatDiagramm());
    EXPECT_EQ(f->pDiagrammDashBoard[1]->Parent(), f->flowDiagrammDashBoard);
}

TEST_F(StatistikEinzelnWeg, TheTabStripShowsTheMapPageAsTheCurrentPage) {
    Schema(eFarbschemaBuntKV7);
    haupt->SetBounds(0, 0, 1600, 1000);
    Pumpe();
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    f->ShowTab(f->lTabsUebersicht_, f->TabEinzeln);
    Pumpe();
    EXPECT_FALSE(f->lTabsUebersicht_->Transparent());
    EXPECT_TRUE(f->ltabskarte_->Transparent());
    // The map label opens the map page: it is the highlighted tab now, "Übersicht" is not.
    f->ltabskarte_->OnClick(f->ltabskarte_);
    Pumpe();
    ASSERT_EQ(f->Pages->ActivePage(), f->TabKarte2);
    EXPECT_EQ(f->AktuellesTabLabel(), f->ltabskarte_);
    EXPECT_FALSE(f->ltabskarte_->Transparent());
    EXPECT_TRUE(f->lTabsUebersicht_->Transparent());
    Bild(haupt, u"statistik_karte_reiter");
}

TEST_F(StatistikEinzelnWeg, TheClassicContentBlockIsCentredAndScaledDownWhereTheTabIsTooLow) {
    Schema(eFarbschemaKontrastKV5);
    haupt->SetBounds(0, 0, 1600, 1000);
    Pumpe();
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(KV7Fkt(eKV7FktNurNeuLayout));
    f->ShowTab(f->lTabsUebersicht_, f->TabEinzeln);
    Pumpe();
    TqkPanel* inhalt = f->paneleinzelnInhalt;
    const Integer breite = f->Wert2ScreenX(665, eFontFaktorWidth);
    auto* ergebnis = dynamic_cast<TControl*>(f->FindComponent(u"panelEinzelnErgebnis"));
    ASSERT_NE(ergebnis, nullptr);
    const Integer ergebnisHoehe = ergebnis->Height();
    // The page's bottom bar with its five buttons, the hidden title panel; the block lives in the
    // room between them.
    ASSERT_TRUE(f->panelEinzelnUnten->Visible());
    EXPECT_FALSE(f->PanelEinzelnOben->Visible());
    for (TqkBitBtn* b : {f->btnEinzelnHilfekv4, f->btnPrefixEndekv4, f->btnEinzelnEinstellungen,
                         f->btnReportHTMLEinzelnKv4, f->btnreportdruckeinzelnkv4})
        EXPECT_EQ(b->Parent(), f->panelbuttonsEinzeln);
    auto raum = [&] { return f->TabEinzeln->ClientHeight() - f->panelEinzelnUnten->Height(); };
    // Room enough: the block at its design width, centred, not scaled, with the explanatory
    // texts between the selection and the links.
    f->PanelEinzelnResize(nullptr);
    EXPECT_EQ(f->controlsscaledUebEinM, 0);
    EXPECT_EQ(inhalt->Width(), breite);
    EXPECT_EQ(inhalt->Left(), (f->TabEinzeln->ClientWidth() - breite) / 2);
    const Integer hoehe = inhalt->Height();
    EXPECT_EQ(inhalt->Top(), (raum() - hoehe) / 2);
    EXPECT_LE(inhalt->Top() + hoehe, f->panelEinzelnUnten->Top());
    EXPECT_TRUE(f->panelTextUnten->Visible());
    EXPECT_EQ(f->panelTextUnten->Height(), f->Wert2ScreenX(140, eFontFaktorHeight));
    EXPECT_EQ(f->panelTextUnten->Top() + f->panelTextUnten->Height(), f->panelEinzelnLinks->Top());
    EXPECT_EQ(f->panelTextLinks->Width(), f->panelTextUnten->Width() / 2);
    EXPECT_EQ(f->lreportTextLinks->Parent(), f->panelTextLinks);
    EXPECT_EQ(f->lreportTextrechts->Parent(), f->panelTextRechts);
    Bild(haupt, u"statistik_einzeln_klassisch");
    // A room lower than the block without its texts: the texts go, the block is scaled by the
    // room's height to its own, at the top; the mode list ends with the band boxes' 70 cm row.
    const Integer ohneText = hoehe - f->Wert2ScreenX(20, eFontFaktorHeight) - f->panelTextUnten->Height();
    // A page takes its page control's display area: the page control is made lower.
    TPageControl* seiten = f->TabEinzeln->PageControl();
    ASSERT_NE(seiten, nullptr);
    const TAlign seitenAlign = seiten->Align();
    const Integer seitenHoehe = seiten->Height();
    seiten->SetAlign(alNone);
    seiten->SetHeight(seitenHoehe - (f->TabEinzeln->Height() - (ohneText / 2 + f->panelEinzelnUnten->Height())));
    f->PanelEinzelnResize(nullptr);
    Bild(haupt, u"statistik_einzeln_klassisch_skaliert");
    const Integer H = raum();
    ASSERT_LT(H, ohneText);
    EXPECT_FALSE(f->panelTextUnten->Visible());
    EXPECT_EQ(f->controlsscaledUebEinM, H);
    EXPECT_EQ(f->controlsscaledUebEinD, ohneText);
    EXPECT_EQ(inhalt->Top(), 0);
    EXPECT_EQ(inhalt->Height(), H);
    EXPECT_NEAR(inhalt->Width(), double(breite) * H / ohneText, 2);
    EXPECT_LT(ergebnis->Height(), ergebnisHoehe);
    auto* von = dynamic_cast<TControl*>(f->FindComponent(u"e0p6c__"));
    auto* bis = dynamic_cast<TControl*>(f->FindComponent(u"e70c_"));
    ASSERT_TRUE(von && bis);
    EXPECT_EQ(f->checkmodi__->Height(), bis->Top() - von->Top());
    // Laid out again with the room back: the scaling is undone, the texts come back.
    seiten->SetHeight(seitenHoehe);
    seiten->SetAlign(seitenAlign);
    f->PanelEinzelnResize(nullptr);
    EXPECT_EQ(f->controlsscaledUebEinM, 0);
    EXPECT_EQ(inhalt->Width(), breite);
    EXPECT_EQ(inhalt->Height(), hoehe);
    EXPECT_NEAR(ergebnis->Height(), ergebnisHoehe, 1);
    EXPECT_TRUE(f->panelTextUnten->Visible());
    EXPECT_EQ(f->checkmodi__->Align(), alClient);
}

// The new layout without a dashboard: the two explanatory texts stand one below the other under
// the selection, in the middle of the room it leaves; the left one names the kind after every
// change of kind; a dashboard takes their place.
TEST_F(StatistikEinzelnWeg, WithoutDashboardsTheTextsStandBelowTheSelectionAndTheLeftOneNamesTheKind) {
    Schema(eFarbschemaBuntKV7);
    {
        ToSetupStatistik st = *Setups().getStatistik();
        st.AllDashboardDiagramm = st.AllDashboardKarte = st.AllDashboardListe = false;
        Setups().setStatistik(st);
    }
    haupt->SetBounds(0, 0, 1600, 1000);
    Pumpe();
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    f->lreportTextLinksVorlage = u"Es werden xxxx gezählt.";
    f->lreportTextrechts->SetCaption(u"Ein zweiter Satz, lang genug, um in der Spalte des Inhalts mehr als eine Zeile zu brauchen: "
                                  u"er nennt die Bänder, die Modi und die Bestätigungen, die beim Zählen gelten, und "
                                  u"wie man sie in den Einstellungen ändert.");
    for (enumStatTyp t : {stDOK, stDXCC}) {
        f->InitReport(StatSet(t), true);
        Pumpe();
        EXPECT_EQ(U8(f->lreportTextLinks->Caption()), "Es werden " + U8(Uebersetze(u"für einzelne")) + " " +
                                                           U8(Statistiken().GetStatString(StatSet(t), 6)) + " " +
                                                           U8(Uebersetze(u"gesamt")) + " gezählt.");
    }
    EXPECT_EQ(f->lreportTextLinks->Font().Size(), Integer(std::lround(0.9 * f->lZeigeStandardListe->Font().Size())));
    f->ShowTab(f->lTabsUebersicht_, f->TabEinzeln);
    Pumpe();
    f->PanelEinzelnResize(nullptr);
    // The bottom bar only where the right-hand panel does not take its buttons or the start
    // switch asks for it.
    EXPECT_EQ(f->panelEinzelnUnten->Visible(), !KV7Fkt(eKV7FktRechts) || KV7Fkt(eKV7FktStartschalter));
    ASSERT_TRUE(f->panelTextUnten->Visible());
    EXPECT_FALSE(f->panelTextLinks->Visible());
    EXPECT_FALSE(f->panelTextRechts->Visible());
    TLabel *a = f->lreportTextLinks, *b = f->lreportTextrechts;
    EXPECT_EQ(a->Parent(), f->panelTextUnten);
    EXPECT_EQ(b->Parent(), f->panelTextUnten);
    EXPECT_LE(a->Top() + a->Height(), b->Top());
    EXPECT_GT(b->Height(), a->Height()) << "the longer sentence wraps";
    EXPECT_LE(b->Top() + b->Height() + b->Margins().Bottom(), f->panelTextUnten->ClientHeight() + 1);
    // The texts inside the block, below the selection, with as much room above as below.
    TControl* auswahl = f->panelBandModeAuswahl;
    const Integer textOben = f->panelTextUnten->Top(), textUnten = textOben + f->panelTextUnten->Height();
    EXPECT_GE(textOben, auswahl->Top() + auswahl->Height());
    EXPECT_LE(textUnten, f->panelEinzelnLinks->Top());
    EXPECT_LE(f->paneleinzelnInhaltAll->Top() + f->paneleinzelnInhaltAll->Height(), f->flowAllDashBoard->Height());
    const Integer rand = auswahl->AlignWithMargins() ? auswahl->Margins().Bottom() : 0;
    const Integer frei = textOben - (auswahl->Top() + auswahl->Height() + rand);
    EXPECT_NEAR(f->panelTextUnten->Margins().Bottom(), std::max<Integer>(0, frei), 1);
    Bild(haupt, u"statistik_einzeln_neu_texte");
    // A dashboard in use takes the texts' place.
    f->AllDashboardSetDiagramm(true);
    f->PanelEinzelnResize(nullptr);
    EXPECT_FALSE(f->panelTextUnten->Visible());
    EXPECT_EQ(f->panelBandModeAuswahl->Constraints().MaxHeight, 0);
}

}  // namespace

namespace {

// The tab strip's captions in each scheme that shows the strip: every caption, the current one
// included, stands out clearly from what is painted behind it.
class StatistikReiterFarben : public StatistikEinzelnWeg, public ::testing::WithParamInterface<enumFarbschema> {
protected:
    static Integer Hell(TColor c) {
        return ((c & 0xFF) * 299 + ((c >> 8) & 0xFF) * 587 + ((c >> 16) & 0xFF) * 114) / 1000;
    }
    // How clearly the caption of a tab label stands out: the strip is painted with the caption and
    // with an empty one in the same bounds; of the pixels the text changes, a tenth (the text's
    // body rather than its smoothed edges) differ in brightness by at least the answer (0 to 255).
    // -1 when the text changes no pixel.
    static Integer Abhebung(TStatistiken* f, TLabel* l) {
        TControl* streifen = f->panelTabsInner;
        TBitmap mit, ohne;
        if (!kv::test::ControlBild(streifen, mit)) return -1;
        const String caption = l->Caption();
        const bool autoSize = l->AutoSize();
        l->SetAutoSize(false);
        l->SetCaption(String());
        const bool ok = kv::test::ControlBild(streifen, ohne);
        l->SetCaption(caption);
        l->SetAutoSize(autoSize);
        if (!ok) return -1;
        const TPoint o = streifen->ScreenToClient(l->ClientToScreen(Point(0, 0)));
        std::vector<Integer> d;
        for (Integer y = std::max<Integer>(0, o.Y); y < std::min(mit.Height(), o.Y + l->Height()); ++y)
            for (Integer x = std::max<Integer>(0, o.X); x < std::min(mit.Width(), o.X + l->Width()); ++x) {
                const TColor a = mit.Canvas().Pixels(x, y), b = ohne.Canvas().Pixels(x, y);
                if (a != b) d.push_back(std::abs(Hell(a) - Hell(b)));
            }
        if (d.empty()) return -1;
        std::sort(d.begin(), d.end());
        return d[d.size() * 9 / 10];
    }
};

TEST_P(StatistikReiterFarben, EveryCaptionStandsOutFromTheStripBehindIt) {
    Schema(GetParam());
    haupt->SetBounds(0, 0, 1600, 1000);
    Pumpe();
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    f->ShowTab(f->lTabsUebersicht_, f->TabEinzeln);
    Pumpe();
    ASSERT_TRUE(f->panelTabsInner->Visible());
    Bild(haupt, u"statistik_reiter_" + IntToStr(Integer(GetParam())));
    Integer gezeigt = 0;
    for (const TStatTabStreifen& t : f->TabStreifen) {
        if (!t.panel->Visible() || !t.label->Visible()) continue;
        ++gezeigt;
        EXPECT_GE(Abhebung(f, t.label), 120) << U8(t.label->Caption()) << (t.label == f->AktuellesTabLabel() ? " (current)" : "");
    }
    EXPECT_GE(gezeigt, 4);
}

std::string SchemaName(const ::testing::TestParamInfo<enumFarbschema>& i) {
    static const char* const n[] = {"No", "KV2", "BuntKV5", "BuntKV7", "NachtKV5", "NachtKV7", "KontrastKV5", "KontrastKV7"};
    return n[i.param];
}

INSTANTIATE_TEST_SUITE_P(JedesSchema, StatistikReiterFarben,
                         ::testing::Values(eFarbschemaBuntKV5, eFarbschemaBuntKV7, eFarbschemaNachtKV5,
                                           eFarbschemaNachtKV7, eFarbschemaKontrastKV5, eFarbschemaKontrastKV7),
                         SchemaName);

}  // namespace
