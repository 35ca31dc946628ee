// The statistics window's maps in the running program: the new layout's six map cells with their
// zoom icons, the map dashboard of the setting laid out on its page, the world map exported as a
// picture (decoded again) and printed on the PDF printer, the US-state notices, the hover
// magnifier, the wheel over a map, the map's hint near the edge, and the classic layout's small
// map on the single-statistics tab.
#include "apps/tests/common/laufendes_programm.h"
#include "apps/tests/common/statistik_fenster_weg.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setup_services.h"
#include "foundation/dictionary.h"
#include "foundation/print_service.h"
#include "platform/gfx/printers.h"
#include "platform/vcl/activity_indicator.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/image_controls.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/messages.h"
#include "platform/vcl/stdctrls.h"
#include "foundation/rollen.h"
#include "statistics/stat_rechts.h"
#include "statistics/stat_standard_form.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistik_modul.h"
#include "statistics/statistiken.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/menus/druck_dialog.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_flowpanel.h"
#include "ui/browser/qkbrow.h"
#include "ui/widgets/qk_panel.h"

#include <cstdlib>
#include <fstream>
#include <functional>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

std::string Anfang(const std::filesystem::path& p, size_t n) {
    std::ifstream f(p, std::ios::binary);
    std::string s(n, '\0');
    f.read(s.data(), std::streamsize(n));
    return s;
}


// The maps of a map module that records what the window asks of them: each map a white picture on
// its drawing panel, like the maps without their module, that keeps the areas set and the large
// maps asked for.
struct TKartenProbe final : IStatKarten {
    struct TKarte final : IStatKarteEngine {
        TKarte(TqkForm* f, TWinControl* panel, std::vector<enumKarteLandabgrenzung>& bereiche)
            : bereiche_(bereiche) {
            owner_ = new TPanel(f);
            owner_->SetParent(panel);
            owner_->SetAlign(alClient);
            bild_ = new TImage(f);
            bild_->SetParent(owner_);
        }
        bool StopZeichnen() const override { return false; }
        void SetStopZeichnen(bool) override {}
        void setKarteRect(Integer l, Integer t, Integer w, Integer h) override { bild_->SetBounds(l, t, w, h); }
        void resetzoomfaktor() override {}
        enumKarteLandabgrenzung GetLandabgrenzungEingestellt() const override { return b_; }
        void SetLandabgrenzung(enumKarteLandabgrenzung b) override {
            b_ = b;
            bereiche_.push_back(b);
        }
        void ResetLandabgrenzungEingestellt() override { b_ = eKarteLandabgrenzungKeine; }
        TWinControl* OwnerPanel() override { return owner_; }
        TImage* KarteImage() override { return bild_; }
        void zeichnealle() override {}
        IStatistikKarte* StatistikKarte() override { return nullptr; }
        void SetInteraktiv(bool, std::function<void()>) override {}
        void SetHintCallbacks(std::function<void(TWinControl*, const String&, Integer, Integer, Integer, Integer)>,
                              std::function<void()>) override {}
        std::vector<enumKarteLandabgrenzung>& bereiche_;
        TPanel* owner_ = nullptr;
        TImage* bild_ = nullptr;
        enumKarteLandabgrenzung b_ = eKarteLandabgrenzungKeine;
    };
    std::unique_ptr<IStatKarteEngine> ErzeugeKarte(TqkForm* f, TWinControl* panel) override {
        return std::make_unique<TKarte>(f, panel, erzeugt++ % 6 == 0 ? welt : regional);
    }
    bool Zeichnet() const override { return true; }
    void ZeigeKarteModal(Integer art) override { modal.push_back(art); }
    std::vector<enumKarteLandabgrenzung> welt, regional;
    std::vector<Integer> modal;
    int erzeugt = 0;
};

class StatistikKartenWeg : public kvtest::TStatistikFensterWeg {
protected:
    void SetUp() override {
        StarteStatistik("kv_statkarten_", "ausgabe.bilder");
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrNo); };
        h.Hinweis = [this](const String&, const String&, const String& s, bool, bool) {
            hinweise.push_back(U8(s));
            return false;
        };
        SetMessageDialogHooks(h);
    }
    void Dashboard(const char16_t* karten) {
        ToSetupStatistik st = *Setups().getStatistik();
        st.KarteDashboard = karten;
        Setups().setStatistik(st);
    }
    // Shows the map page and lets its delayed layout and drawing run.
    void KartenSeite(TStatistiken* f) {
        f->ShowTab(f->ltabskarte_, f->TabKarte2);
        Pumpe();
        f->ResizeKarteDashboard();
        Pumpe();
    }

    std::vector<std::string> hinweise;
};

TEST_F(StatistikKartenWeg, TheNewLayoutBuildsSixMapCellsAndLaysOutTheSettingsMaps) {
    Schema(eFarbschemaBuntKV7);
    Dashboard(u"W17");
    haupt->SetBounds(0, 0, 2200, 1200);
    Pumpe();
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(KV7Fkt(eKV7FktNurNeuLayout));
    ASSERT_NE(f->scrollAllDashBoard, nullptr);
    ASSERT_NE(f->flowKarteDashBoard, nullptr);
    for (Integer i = 1; i <= 6; ++i) {
        ASSERT_NE(f->statKarte[i], nullptr) << i;
        EXPECT_TRUE(f->VirtImageKarteZoomOut[i]->Visible()) << i;
        EXPECT_FALSE(f->VirtImageKarteZoomIn[i]->Visible()) << i;
        EXPECT_EQ(U8(f->VirtImageKarteZoomOut[i]->ImageName()), "weitere\\zoom_out_grau");
        EXPECT_EQ(f->KarteZoomInOutTimer[i]->Interval(), 500u);
        EXPECT_FALSE(f->KarteZoomInOutTimer[i]->Enabled());
    }
    // The chart dashboard's busy indicator: a still sector ring, hidden.
    ASSERT_NE(f->pAllDashBoardDiagrammIndicator, nullptr);
    EXPECT_EQ(f->pAllDashBoardDiagrammIndicator->IndicatorType(), aitSectorRing);
    EXPECT_EQ(f->pAllDashBoardDiagrammIndicator->FrameDelay(), 80);
    EXPECT_FALSE(f->pAllDashBoardDiagrammIndicator->Animate());
    EXPECT_FALSE(f->pAllDashBoardDiagrammIndicator->Visible());
    // With the right-hand panel there is no export button of its own; the right panel calls it.
    EXPECT_EQ(f->btnKarte2Export->Visible(), !KV7Fkt(eKV7FktRechts));

    KartenSeite(f);
    EXPECT_EQ(f->Pages->ActivePage(), f->TabKarte2);
    // World, 10000 km and 1000 km maps in this order, sized by the rules for a wide area.
    const Integer W = f->panelStatKarteUG->Width(), H = f->panelStatKarteUG->Height();
    ASSERT_GT(W, 0);
    const auto soll = KarteDashboardGroessen({1, 6, 4}, W, H, f->Wert2ScreenX(20, eFontFaktorHeight),
                                             f->Wert2ScreenX(1600, eFontFaktorWidth));
    std::vector<Integer> sichtbar;
    for (Integer i = 0; i < f->flowKarteDashBoard->ControlCount(); ++i)
        for (Integer nr = 1; nr <= 6; ++nr)
            if (f->flowKarteDashBoard->Controls(i) == f->pKarteDashBoard[nr] && f->pKarteDashBoard[nr]->Visible())
                sichtbar.push_back(nr);
    EXPECT_EQ(sichtbar, (std::vector<Integer>{1, 6, 4}));
    for (const TKarteZellGroesse& g : soll) {
        EXPECT_EQ(f->pKarteDashBoard[g.nr]->Width(), g.breite) << int(g.nr);
        EXPECT_EQ(f->pKarteDashBoard[g.nr]->Height(), g.hoehe) << int(g.nr);
    }
    // No two cells overlap, and every map picture keeps the map's aspect.
    for (Integer a : sichtbar)
        for (Integer b : sichtbar) {
            if (a >= b) continue;
            TRect ra = Bounds(f->pKarteDashBoard[a]->Left(), f->pKarteDashBoard[a]->Top(), f->pKarteDashBoard[a]->Width(),
                              f->pKarteDashBoard[a]->Height());
            TRect rb = Bounds(f->pKarteDashBoard[b]->Left(), f->pKarteDashBoard[b]->Top(), f->pKarteDashBoard[b]->Width(),
                              f->pKarteDashBoard[b]->Height());
            TRect x;
            EXPECT_FALSE(IntersectRect(x, ra, rb)) << a << " " << b;
        }
    TImage* welt = f->statKarte[1]->KarteImage();
    ASSERT_GT(welt->Height(), 0);
    EXPECT_NEAR(double(welt->Width()) / welt->Height(), 1.99415, 0.02);
    Bild(haupt, u"statistik_kartendashboard_breit");

    // A narrow window: the world map above, the regional maps below, side by side.
    haupt->SetBounds(0, 0, 1100, 900);
    Pumpe();
    f->ResizeKarteDashboard();
    Pumpe();
    EXPECT_EQ(f->pKarteDashBoard[6]->Top(), f->pKarteDashBoard[4]->Top());
    EXPECT_GE(f->pKarteDashBoard[6]->Top(), f->pKarteDashBoard[1]->Top() + f->pKarteDashBoard[1]->Height());
    Bild(haupt, u"statistik_kartendashboard_schmal");

    // The world map on the single-statistics tab: its dashboard beside the content block.
    haupt->SetBounds(0, 0, 2200, 1200);
    Pumpe();
    ToSetupStatistik st = *Setups().getStatistik();
    st.AllDashboardKarte = true;
    Setups().setStatistik(st);
    f->ShowTab(f->lTabsUebersicht_, f->TabEinzeln);
    Pumpe();
    EXPECT_TRUE(f->AllDashboardHatKarte());
    EXPECT_TRUE(f->KarteDashboardSichtbar(1));
    EXPECT_FALSE(f->KarteDashboardSichtbar(2));
    EXPECT_TRUE(f->pAllDashBoardKarte->Visible());
    EXPECT_EQ(f->pKarteDashBoard[1]->Parent(), f->pAllDashBoardKarte);
    const TRect inhalt = Bounds(f->paneleinzelnInhaltAll->Left(), f->paneleinzelnInhaltAll->Top(),
                                f->paneleinzelnInhaltAll->Width(), f->paneleinzelnInhaltAll->Height());
    const TRect karte = Bounds(f->pAllDashBoardKarte->Left(), f->pAllDashBoardKarte->Top(),
                               f->pAllDashBoardKarte->Width(), f->pAllDashBoardKarte->Height());
    TRect x;
    EXPECT_FALSE(IntersectRect(x, inhalt, karte));
    EXPECT_GT(karte.Width(), 0);
    Bild(haupt, u"statistik_einzeln_neu_karte");
    // Back on the map page the world map returns to its cell.
    KartenSeite(f);
    EXPECT_EQ(f->pKarteDashBoard[1]->Parent(), f->flowKarteDashBoard);
}

TEST_F(StatistikKartenWeg, TheWorldMapIsExportedAsPictureAndPrintedOnOnePage) {
    Schema(eFarbschemaKontrastKV5);  // the classic layout, with the map page's own buttons
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    // The map tab opens the start page with the choice and its "Karte" button, which draws the map.
    f->ltabskarte_->OnClick(f->ltabskarte_);
    Pumpe();
    EXPECT_EQ(f->Pages->ActivePage(), f->TabKarte1);
    EXPECT_EQ(f->panelBandModeAuswahl->Parent(), f->panelkarte1untergrund);
    EXPECT_TRUE(f->btnReportKarte->Visible());
    f->btnReportKarte->Click();
    Pumpe();
    f->ResizeKarteDashboard();
    Pumpe();
    ASSERT_NE(f->statKarte[1], nullptr);
    EXPECT_EQ(f->scrollAllDashBoard, nullptr);
    EXPECT_EQ(f->flowKarteDashBoard, nullptr);
    EXPECT_EQ(f->pAllDashBoardDiagrammIndicator, nullptr);
    for (Integer i = 2; i <= 6; ++i) EXPECT_EQ(f->statKarte[i], nullptr);
    TImage* karte = f->statKarte[1]->KarteImage();
    ASSERT_GT(karte->Width(), 100);
    // A classic marker over the map picture: the export draws it as an ellipse.
    auto* marke = new TShape(f);
    marke->SetParent(f->panelStatKarteUG);
    marke->SetShape(stCircle);
    marke->SetBounds(karte->Left() + 60, karte->Top() + 60, 20, 20);
    marke->Brush().SetColor(clRed);
    marke->Pen().SetColor(clRed);

    struct TFall {
        const char* name;
        Integer filter;
        const char* datei;
        std::string magie;
    };
    const TFall faelle[] = {{"karte", 1, "karte.jpg", "\xFF\xD8\xFF"},
                            {"bitmap", 2, "bitmap.bmp", "BM"},
                            {"png", 3, "png.png", "\x89PNG"},
                            {"karte.JPEG", 2, "karte.JPEG", "\xFF\xD8\xFF"}};
    for (const TFall& c : faelle) {
        antwort = [&](const TDialogRequest& r) {
            TDialogAnswer a;
            if (r.Kind != dkSaveFile) {
                a.Result = mrCancel;
                return a;
            }
            a.Result = mrOk;
            a.Value = Utf8ToString((ausgabe / c.name).string());
            a.FilterIndex = c.filter;
            return a;
        };
        f->btnKarte2Export->Click();
        const auto p = ausgabe / c.datei;
        ASSERT_TRUE(std::filesystem::exists(p)) << c.datei;
        EXPECT_EQ(Anfang(p, c.magie.size()), c.magie) << c.datei;
        TPicture bild;
        bild.LoadFromFile(Utf8ToString(p.string()));
        EXPECT_EQ(bild.Width(), karte->Width()) << c.datei;
        EXPECT_EQ(bild.Height(), karte->Height()) << c.datei;
        // The buttons are given back after the export.
        EXPECT_TRUE(f->btnKarte2Export->Enabled());
    }
    // "Korvane reg. " + the own call at the top left: dark pixels on the white map.
    {
        TPicture bild;
        bild.LoadFromFile(Utf8ToString((ausgabe / "bitmap.bmp").string()));
        TBitmap& b = bild.Bitmap();
        bool dunkel = false;
        for (Integer y = 0; y < 30; ++y)
            for (Integer x = 0; x < 150; ++x) {
                const TColor p = b.Canvas().Pixels(x, y);
                dunkel = dunkel || ((p & 0xFF) < 0x60 && ((p >> 8) & 0xFF) < 0x60 && ((p >> 16) & 0xFF) < 0x60);
            }
        EXPECT_TRUE(dunkel);
        EXPECT_EQ(b.Canvas().Pixels(70, 70), clRed);  // the marker's centre
    }

    // A map zoomed or moved on the map page is redrawn by the timer that carries its number.
    f->KarteInteraktivGeaendert(1);
    EXPECT_TRUE(f->statkartetimer3->Enabled());
    EXPECT_EQ(f->statkartetimer3->Tag(), 1);

    // The print: one page on the PDF printer.
    const auto pdf = ausgabe / "karte.pdf";
    Printer().SetPrinterIndex(-1);
    const auto drucker = Printer().Printers();
    for (size_t i = 0; i < drucker.size(); ++i)
        if (drucker[i] == TPrinter::PdfPrinterName()) Printer().SetPrinterIndex(Integer(i));
    Printer().SetPdfFileName(Utf8ToString(pdf.string()));
    antwort = [](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* d = dynamic_cast<TToolsDruckDialogForm*>(r.Form)) {
            d->btnEndekv4->Click();
            a.Answered = false;
            return a;
        }
        a.Result = mrCancel;
        return a;
    };
    f->btnKarte2Druck->Click();
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_EQ(Anfang(pdf, 4), "%PDF");
    // One page holding the map's picture (the markers stay off the paper).
    std::string info;
    if (FILE* p = popen(("pdfinfo '" + pdf.string() + "' 2>/dev/null").c_str(), "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, p)) > 0) info.append(buf, n);
        pclose(p);
    }
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_TRUE(f->btnKarte2Druck->Enabled());

    // US states: both refuse with their notice and write nothing.
    hinweise.clear();
    f->InitReport(StatSet(stState), false);
    Pumpe();
    f->btnKarte2Export->Click();
    f->btnKarte2Druck->Click();
    EXPECT_EQ(hinweise, (std::vector<std::string>{T(u"Diese Funktion ist bei US-Staaten nicht verfügbar"),
                                                  T(u"Diese Funktion bei US-Staaten nicht verfügbar")}));
    EXPECT_TRUE(f->btnKarte2Export->Enabled());
    // The right-hand panel's "Karte ausdrucken" is the window's map print.
    hinweise.clear();
    TStatControlRechtsCtrl rechts(f);
    rechts.KarteDrucken(nullptr);
    EXPECT_EQ(hinweise, (std::vector<std::string>{T(u"Diese Funktion bei US-Staaten nicht verfügbar")}));
}

TEST_F(StatistikKartenWeg, TheWorldMapsAreaFollowsTheKindAndTheLargeMapKnowsLocatorsAndDXCC) {
    Schema(eFarbschemaBuntKV7);
    TKartenProbe probe;
    TRolleEinsatz<IStatKarten> einsatz(StatKartenRolle(), probe);
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    KartenSeite(f);
    struct TFall {
        enumsetStatTyp was;
        const char16_t* dxcc;
        enumKarteLandabgrenzung b;
    };
    const TFall faelle[] = {{StatSet(stDOK), u"DL", eKarteLandabgrenzungDLaufWelt},
                            {StatSet(stLDK), u"VK", eKarteLandabgrenzungOC},
                            {StatSet(stCounty), u"", eKarteLandabgrenzungNA},
                            {StatSet(stDXCC), u"", eKarteLandabgrenzungwelt},
                            {StatSet(stWAE), u"", eKarteLandabgrenzungEU}};
    for (const TFall& c : faelle) {
        f->InitReport(c.was, false);
        f->sStatDXCC = c.dxcc;
        f->statKarte[1]->ResetLandabgrenzungEingestellt();
        probe.welt.clear();
        f->DoKarteStat(1);
        ASSERT_FALSE(probe.welt.empty()) << U8(c.dxcc) << " " << c.was;
        EXPECT_EQ(probe.welt.back(), c.b) << U8(c.dxcc) << " " << c.was;
    }
    // A regional map gets its own area.
    f->InitReport(StatSet(stDXCC), false);
    f->DoKarteStat(4);
    ASSERT_FALSE(probe.regional.empty());
    EXPECT_EQ(probe.regional.back(), eKarteLandabgrenzung1000);

    // Locators: the Europe view first, then the world and back on each press.
    f->InitReport(StatSet(stLoc4), false);
    KartenSeite(f);
    EXPECT_TRUE(f->btnKarteLocWelt->Visible());
    EXPECT_FALSE(f->btnKarteLocEu->Visible());
    f->statKarte[1]->ResetLandabgrenzungEingestellt();
    probe.welt.clear();
    f->DoKarteStat(1);
    ASSERT_FALSE(probe.welt.empty());
    EXPECT_EQ(probe.welt.back(), eKarteLandabgrenzungEU);
    f->btnKarteLocWelt->Click();
    f->DoKarteStat(1);
    EXPECT_EQ(probe.welt.back(), eKarteLandabgrenzungwelt);
    EXPECT_TRUE(f->btnKarteLocEu->Visible());
    EXPECT_FALSE(f->btnKarteLocWelt->Visible());
    f->btnKarteLocEu->Click();
    f->DoKarteStat(1);
    EXPECT_EQ(probe.welt.back(), eKarteLandabgrenzungEU);

    // "erweitert": the large map of locators (1) and of DXCC (2), nothing for other kinds.
    f->btnKarte2Erweitert->OnClick(f->btnKarte2Erweitert);
    f->InitReport(StatSet(stDXCC), false);
    f->btnKarte2Erweitert->OnClick(f->btnKarte2Erweitert);
    f->InitReport(StatSet(stDOK), false);
    f->btnKarte2Erweitert->OnClick(f->btnKarte2Erweitert);
    EXPECT_EQ(probe.modal, (std::vector<Integer>{1, 2}));

    // US states are drawn on the US picture.
    f->InitReport(StatSet(stState), false);
    f->DoKarteStat(1);
    EXPECT_TRUE(f->PanelKarteUS->Visible());
    EXPECT_TRUE(f->shapeKarteusbox->Visible());
}

TEST_F(StatistikKartenWeg, TheClassicSmallMapShowsForDXCCButNotForDOK) {
    Schema(eFarbschemaKontrastKV5);
    TStatistiken* f = Zeige(StatSet(stDOK));
    ASSERT_NE(f, nullptr);
    ASSERT_FALSE(KV7Fkt(eKV7FktNurNeuLayout));
    f->lZeigeKarteClick(nullptr);
    EXPECT_FALSE(f->karteklein_alt);
    EXPECT_NE(f->panelStatKarteUG->Parent(), f->paneleinzelnInhalt);
    f->InitReport(StatSet(stDXCC), false);
    Pumpe();
    f->lZeigeKarteClick(nullptr);
    EXPECT_TRUE(f->karteklein_alt);
    EXPECT_EQ(f->panelStatKarteUG->Parent(), f->paneleinzelnInhalt);
    EXPECT_TRUE(f->lKarteverbergen->Visible());
    EXPECT_TRUE(Setups().getStatistik()->AllDashboardKarte);
    // The map keeps its aspect and stands below the selection.
    EXPECT_GT(f->panelStatKarteUG->Height(), 50);
    EXPECT_NEAR(double(f->panelStatKarteUG->Width()) / f->panelStatKarteUG->Height(), 1.99415, 0.02);
    EXPECT_GE(f->panelStatKarteUG->Top(), f->panelBandModeAuswahl->Top() + f->panelBandModeAuswahl->Height());
    // The stop set by the link ends when the timer redraws the map.
    EXPECT_TRUE(f->statkartetimer->Enabled());
    f->statkartetimer->OnTimer(f->statkartetimer);
    EXPECT_FALSE(f->statKarte[1]->StopZeichnen());
    Bild(haupt, u"statistik_einzeln_klassisch_karte");
    // A map zoomed or moved by the operator asks for its redraw: the small map on this tab.
    f->statkartetimer->SetEnabled(false);
    f->KarteInteraktivGeaendert(1);
    EXPECT_TRUE(f->statkartetimer->Enabled());
    f->lKarteverbergenClick(nullptr);
    EXPECT_NE(f->panelStatKarteUG->Parent(), f->paneleinzelnInhalt);
    EXPECT_FALSE(Setups().getStatistik()->AllDashboardKarte);

    // The statistics' own confirmed mark, and the QSL settings' mark while it is empty.
    f->setStatBestaetigtZeichen(u"");
    EXPECT_EQ(U8(f->getStatBestaetigtZeichen()), U8(Setups().getQSL()->BestaetigtZeichen));
    f->setStatBestaetigtZeichen(u"X");
    EXPECT_EQ(U8(f->getStatBestaetigtZeichen()), "X");
    EXPECT_EQ(U8(Setups().getStatistik()->Bestaetigtzeichen), "X");
    f->setStatBestaetigtZeichen(u"");
    // The small standard list in the content block, below the selection; hidden again it goes home.
    f->lZeigeStandardListeClick(nullptr);
    EXPECT_TRUE(Setups().getStatistik()->AllDashboardListe);
    auto* sl = dynamic_cast<TStatistiken_StandardlisteForm*>(f->Form_Standardliste);
    ASSERT_NE(sl, nullptr);
    EXPECT_EQ(sl->BrowStat->Parent(), f->paneleinzelnInhalt);
    EXPECT_TRUE(f->lListeverbergen->Visible());
    EXPECT_GT(sl->BrowStat->Height(), 50);
    EXPECT_GE(sl->BrowStat->Top(), f->panelBandModeAuswahl->Top() + f->panelBandModeAuswahl->Height());
    Bild(haupt, u"statistik_einzeln_klassisch_liste");
    f->lListeverbergenClick(nullptr);
    EXPECT_EQ(sl->BrowStat->Parent(), sl->panelStat);
    EXPECT_FALSE(f->lListeverbergen->Visible());
    EXPECT_FALSE(Setups().getStatistik()->AllDashboardListe);
}

TEST_F(StatistikKartenWeg, TheListDashboardTakesTheStandardListAndGivesItBack) {
    Schema(eFarbschemaBuntKV7);
    for (const auto& [call, dxcc] : {std::pair{u"DL1ABC", u"DL"}, std::pair{u"F5XYZ", u"F"}}) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(3, dxcc);
        q.LbSet(1, u"2024-05-03");
        q.LbSet(28, u"10:00");
        q.LbSet(16, u"CW");
        q.LbSet(18, u"14,025");
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    ASSERT_TRUE(StatistikFkt().InitStatistik(logbuch, false));
    haupt->SetBounds(0, 0, 2200, 1200);
    Pumpe();
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(KV7Fkt(eKV7FktNurNeuLayout));
    f->ShowTab(f->lTabsUebersicht_, f->TabEinzeln);
    Pumpe();
    // The link: the list form is made, its list moves into the dashboard beside the content block.
    f->lZeigeStandardListeClick(nullptr);
    Pumpe();
    EXPECT_TRUE(Setups().getStatistik()->AllDashboardListe);
    auto* sl = dynamic_cast<TStatistiken_StandardlisteForm*>(f->Form_Standardliste);
    ASSERT_NE(sl, nullptr);
    EXPECT_EQ(sl->PanelStandard->Parent(), f->TabStandard);
    EXPECT_TRUE(f->AllDashboardHatListe());
    EXPECT_EQ(sl->BrowStat->Parent(), f->pAllDashBoardListe);
    EXPECT_EQ(sl->BrowStat->Align(), alClient);
    EXPECT_TRUE(f->pAllDashBoardListe->Visible());
    const TRect inhalt = Bounds(f->paneleinzelnInhaltAll->Left(), f->paneleinzelnInhaltAll->Top(),
                                f->paneleinzelnInhaltAll->Width(), f->paneleinzelnInhaltAll->Height());
    const TRect liste = Bounds(f->pAllDashBoardListe->Left(), f->pAllDashBoardListe->Top(),
                               f->pAllDashBoardListe->Width(), f->pAllDashBoardListe->Height());
    TRect x;
    EXPECT_FALSE(IntersectRect(x, inhalt, liste));
    EXPECT_GT(liste.Width(), 0);
    // The timer fills the list of the dashboard (list 57) once the window is active, the window's
    // main panel locked for drawing meanwhile unless an outer lock holds it.
    // (The list's header, set while the list is built, tells whether the lock is held then.)
    bool gesperrt = false;
    const auto kopf = sl->BrowStat->OnSetHeaderFooter;
    ASSERT_TRUE(kopf);
    sl->BrowStat->OnSetHeaderFooter = [&] {
        gesperrt = gesperrt || f->allwindowlocked;
        kopf();
    };
    ASSERT_TRUE(f->TimerInitStatBrow->Enabled());
    f->TimerInitStatBrow->OnTimer(f->TimerInitStatBrow);
    EXPECT_FALSE(f->TimerInitStatBrow->Enabled());
    EXPECT_TRUE(gesperrt);
    EXPECT_FALSE(f->allwindowlocked);
    f->allwindowlocked = true;  // an outer lock stays the outer one's
    f->TimerInitStatBrow->SetEnabled(true);
    f->TimerInitStatBrow->OnTimer(f->TimerInitStatBrow);
    EXPECT_TRUE(f->allwindowlocked);
    f->allwindowlocked = false;
    sl->BrowStat->OnSetHeaderFooter = kopf;
    EXPECT_EQ(sl->BrowStat->BrowID, 57);
    EXPECT_EQ(sl->BrowStat->Parent(), f->pAllDashBoardListe);
    TDataSet* q = sl->BrowStat->GetDataSet();
    ASSERT_NE(q, nullptr);
    Integer zeilen = 0;
    for (q->First(); !q->Eof(); q->Next()) ++zeilen;
    EXPECT_EQ(zeilen, 2);
    Bild(haupt, u"statistik_einzeln_neu_liste");
    // The standard tab takes its list back, and the single-statistics tab takes it again.
    f->ShowTab(nullptr, f->TabStandard);
    Pumpe();
    EXPECT_EQ(sl->BrowStat->Parent(), sl->panelStat);
    EXPECT_EQ(sl->BrowStat->BrowID, 53);
    f->ShowTab(f->lTabsUebersicht_, f->TabEinzeln);
    Pumpe();
    EXPECT_EQ(sl->BrowStat->Parent(), f->pAllDashBoardListe);
    // "Liste verbergen": the list goes home, the dashboard is hidden, the choice is stored.
    f->lListeverbergenClick(nullptr);
    Pumpe();
    EXPECT_FALSE(f->AllDashboardHatListe());
    EXPECT_EQ(sl->BrowStat->Parent(), sl->panelStat);
    EXPECT_FALSE(f->pAllDashBoardListe->Visible());
    EXPECT_FALSE(f->TimerInitStatBrow->Enabled());
    EXPECT_FALSE(Setups().getStatistik()->AllDashboardListe);
    // Shown again, the list goes with the window when the program ends.
    f->lZeigeStandardListeClick(nullptr);
    Pumpe();
    EXPECT_EQ(sl->BrowStat->Parent(), f->pAllDashBoardListe);
}

TEST_F(StatistikKartenWeg, TheMagnifierTheWheelAndTheHint) {
    Schema(eFarbschemaBuntKV7);
    Dashboard(u"W5");
    haupt->SetBounds(0, 0, 1400, 1000);
    Pumpe();
    TStatistiken* f = Zeige(StatSet(stDXCC));
    ASSERT_NE(f, nullptr);
    KartenSeite(f);
    ASSERT_TRUE(f->aktiv);
    // The lower map's icon box: the enlarged map opens above it.
    const Integer nr = 5;
    TqkPanel* box = f->KarteZoomBox[nr];
    ASSERT_TRUE(f->pKarteDashBoard[nr]->Visible());
    const TPoint mitte = box->ClientToScreen(TPoint{box->Width() / 2, box->Height() / 2});
    // The mouse moves onto the icon box: the magnifier's timer starts and enlarges the map.
    // (The offscreen platform reports no crossing for a synthetic move: the control gets its
    // enter message as the platform delivers it.)
    kv::test::BewegeMaus(f->VirtImageKarteZoomOut[nr], box->Width() / 2, box->Height() / 2);
    f->VirtImageKarteZoomOut[nr]->Perform(CM_MOUSEENTER);
    EXPECT_TRUE(f->KarteZoomInOutTimer[nr]->Enabled());
    SetCursorPos(mitte.X, mitte.Y);
    f->KarteZoomInOutTimer[nr]->OnTimer(f->KarteZoomInOutTimer[nr]);
    TWinControl* zeichen = f->statKarte[nr]->OwnerPanel();
    EXPECT_EQ(zeichen->Parent(), f->panelKartevergroessert);
    EXPECT_TRUE(f->VirtImageKarteZoomIn[nr]->Visible());
    EXPECT_FALSE(f->VirtImageKarteZoomOut[nr]->Visible());
    const Integer y = box->ClientToParent(TPoint{1, 1}, f->pFormStatistik).Y;
    const Integer H = f->pFormStatistik->Height();
    const Integer r = f->Wert2ScreenX(20, eFontFaktorHeight);
    if (y > H - y) {
        EXPECT_EQ(f->panelKartevergroessert->Top(), r);
        EXPECT_EQ(f->panelKartevergroessert->Height(), y - r);
    } else {
        EXPECT_EQ(f->panelKartevergroessert->Top(), y + r);
        EXPECT_EQ(f->panelKartevergroessert->Height(), H - y - r);
    }
    EXPECT_EQ(f->panelKartevergroessert->Left(), f->Wert2ScreenX(20, eFontFaktorWidth));
    Bild(haupt, u"statistik_karte_vergroessert");
    // The mouse leaves the box: the next tick puts the map back and stops the timer.
    SetCursorPos(mitte.X + 400, mitte.Y - 300);
    f->KarteZoomInOutTimer[nr]->OnTimer(f->KarteZoomInOutTimer[nr]);
    EXPECT_NE(zeichen->Parent(), f->panelKartevergroessert);
    EXPECT_FALSE(f->panelKartevergroessert->Visible());
    EXPECT_FALSE(f->KarteZoomInOutTimer[nr]->Enabled());
    EXPECT_TRUE(f->VirtImageKarteZoomOut[nr]->Visible());

    // The wheel over a map picture is the map's; over the empty box the dashboard scrolls.
    f->flowKarteDashBoard->SetHeight(f->scrollKarteDashBoard->Height() * 3);
    f->scrollKarteDashBoard->SetVertScrollPos(0);
    TImage* bild = f->statKarte[1]->KarteImage();
    const TPoint ueber = bild->ClientToScreen(TPoint{bild->Width() / 2, bild->Height() / 2});
    SetCursorPos(ueber.X, ueber.Y);
    bool handled = false;
    f->DashBoardMouseWheel(f->scrollKarteDashBoard, 0, -120, ueber, handled);
    EXPECT_EQ(f->scrollKarteDashBoard->VertScrollPos(), 0);
    const TPoint leer = f->scrollKarteDashBoard->ClientToScreen(TPoint{f->scrollKarteDashBoard->ClientWidth() - 3, 3});
    SetCursorPos(leer.X, leer.Y);
    f->DashBoardMouseWheel(f->scrollKarteDashBoard, 0, -120, leer, handled);
    EXPECT_GT(f->scrollKarteDashBoard->VertScrollPos(), 0);

    // A hint near the right edge of its parent ends 5 before it.
    TWinControl* c = f->statKarte[1]->OwnerPanel();
    TWinControl* eltern = c->Parent();
    const Integer x = eltern->Width() - c->Left() - 4;
    f->KarteHintZeigen(c, u"DL - Bundesrepublik Deutschland, gearbeitet und bestätigt", x - 2, 40, x, 42);
    EXPECT_TRUE(f->KarteHintPanel->Visible());
    EXPECT_EQ(f->KarteHintPanel->Parent(), eltern);
    EXPECT_EQ(f->KarteHintPanel->Left() + f->KarteHintPanel->Width(), eltern->Width() - f->Wert2ScreenX(5, eFontFaktorWidth));
    EXPECT_EQ(f->KarteHintShape->Brush().Color(), clRed);
    f->KarteHintAus();
    EXPECT_FALSE(f->KarteHintPanel->Visible());
    EXPECT_FALSE(f->KarteHintShape->Visible());

    // Without a chart pane a mouse move over a chart picture does nothing.
    EXPECT_EQ(f->statcontrolDiagramm, nullptr);
    f->DiagrammImageMouseMove(bild, 0, 5, 5);
}

}  // namespace
