// The statistics window in the running program: the menu command puts it on the main tab, the
// version question rebuilds the counters with the window's progress bar, the function search opens
// a kind on a page, Esc leads back to the main menu; the module reuses or rebuilds its window,
// moves the menu labels, refuses to leave during a rebuild; the window's overview ticks travel
// between the logbook record and its boxes, its timers wait while it is inactive, and the band and
// mode choice gives the count's filter strings.
#include "apps/tests/common/laufendes_programm.h"

#include "awards/manage/dxcc_award_fkt.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setup_services.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/control_probe.h"
#include "platform/vcl/forms.h"
#include "platform/gfx/graphics.h"
#include "statistics/db_statistik.h"
#include "statistics/statistik_fenster.h"
#include "statistics/statistik_fkt.h"
#include "statistics/statistik_modul.h"
#include "statistics/statistiken.h"
#include "ui/menus/memo_dialog.h"
#include "ui/widgets/qk_buttons.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/widgets/qk_panel.h"

#include <cstdlib>
#include <functional>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

class StatistikFensterWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_statfenster_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        schemaAlt = SetupHooks().Farbschema;
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String&, const String& ueber, const String& frage, bool vorgabe, bool) {
            fragen.push_back(U8(ueber.empty() ? frage : ueber));
            vorgaben.push_back(vorgabe);
            return Integer(ja ? mrYes : mrNo);
        };
        h.Hinweis = [this](const String&, const String&, const String& s, bool, bool) {
            boxen.push_back(U8(s));
            return false;
        };
        SetMessageDialogHooks(h);
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (r.Kind == dkForm && modal) modal(r);
            return a;
        });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        logbuch->setStatversion(String());
        logbuch->Change(eDBChangeStd);
    }
    void TearDown() override {
        SetDialogResponder(alt_);
        SetupHooks().Farbschema = schemaAlt;
        kvtest::TLaufendesProgramm::TearDown();
    }
    void Schema(enumFarbschema s) {
        SetupHooks().Farbschema = [s] { return s; };
    }
    void QSO(const char16_t* call, const char16_t* dxcc, const char16_t* datum) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(3, dxcc);
        q.LbSet(1, datum);
        q.LbSet(28, u"10:00");
        q.LbSet(16, u"CW");
        q.LbSet(18, u"7,010");
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    TStatistiken* Fenster() { return oKVModulStatistikFkt ? oKVModulStatistikFkt->StatistikFormHaupttab : nullptr; }
    void Zeige(enumsetStatTyp was, enumNebenFkt ff = eNebenFkt_None, const String& s = String()) {
        if (ff == eNebenFkt_None) haupt->StatistikAnzeigen(was);
        else oKVModulHauptFkt->HauptFkt(eHauptModul_Statistik, eHauptFkt_ShowHaupt, ff, false, Integer(was), s, nullptr,
                                        nullptr, 0);
        Pumpe();
    }
    static void Bild(TCustomForm* f, const char16_t* name) {
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
            EXPECT_TRUE(SaveFormScreenshot(f, name));
        }
    }
    // The entities counted for DXCC, as ";DL;F;".
    std::string Zaehlerzeilen() {
        TdbStatistik s(eStatistikKV, logbuch, eDBFlushNein, eTreiberSQLite);
        return U8(s.ListeNamenAuf(stDXCC, String()));
    }

    TdbProject* logbuch = nullptr;
    bool ja = false;
    std::vector<std::string> fragen;
    std::vector<bool> vorgaben;
    std::function<void(const TDialogRequest&)> modal;
    std::function<enumFarbschema()> schemaAlt;

private:
    TDialogResponder alt_;
};

TEST_F(StatistikFensterWeg, TheMenuShowsTheWindowTheVersionQuestionRebuildsAndEscLeadsBack) {
    Schema(eFarbschemaBuntKV7);
    QSO(u"DL1ABC", u"DL", u"2024-05-03");
    QSO(u"F5XYZ", u"F", u"2024-05-01");
    QSO(u"JA1AA", u"JA", u"2024-05-02");
    ja = true;
    Zeige(StatSet(stUebersicht));
    TStatistiken* f = Fenster();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->aktiv);
    EXPECT_TRUE(oProgrammFkt->SichtbarInHauptwin(f->pFormStatistik));
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Statistik);
    ASSERT_EQ(fragen, std::vector<std::string>{T(u"Versionsprüfung")});
    EXPECT_TRUE(vorgaben.front());
    // The rebuild ran with the overview's progress bar; the logbook is stamped.
    EXPECT_EQ(f->ProgressBar->Max(), 3);
    EXPECT_EQ(f->ProgressBar->Position(), 3);
    EXPECT_EQ(f->Pages->ActivePage(), f->TabUebersicht);
    EXPECT_EQ(U8(logbuch->statversion()), "4.8.10c");
    EXPECT_EQ(Zaehlerzeilen(), ";DL;F;JA;");
    EXPECT_FALSE(oProgrammFkt->hintergrundstop);
    EXPECT_EQ(U8(f->Caption()), T(u"Korvane - Statistiken") + "  -  " + U8(logbuch->Name()));
    Bild(haupt, u"weg_statistik_haupttab_neu");
    // The count of the overview reads the rebuilt counters.
    f->btnReportStart->Click();
    EXPECT_EQ(U8(f->Uebersicht[0].gearbeitet->Caption()), "3");

    // The next visit asks nothing; the function search opens DXCC on the map page.
    fragen.clear();
    TKVModulStatistikFkt& m = *oKVModulStatistikFkt;
    const String karten = u"DXCC: " + Uebersetze(u"Statistik-Karten öffnen");
    EXPECT_NE(m.NebenFunktionen().find(karten), String::npos);
    ASSERT_TRUE(haupt->hideall_(false, false));
    Pumpe();
    Zeige(0, eNebenFkt_TextParam, karten);
    f = Fenster();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(f->StatWas, StatSet(stDXCC));
    EXPECT_EQ(f->Pages->ActivePage(), f->TabKarte2);
    EXPECT_TRUE(f->karteNeu);
    EXPECT_FALSE(f->karteKlassisch);

    // The map page lays out and draws its maps first (a close waits for that).
    for (int i = 0; i < 200 && f->InStatistik(); ++i) Pumpe(1);
    EXPECT_FALSE(f->InStatistik());
    // Esc asks (Yes preset) and leads back to the main menu.
    fragen.clear();
    vorgaben.clear();
    kv::test::DrueckeTaste(f->Pages, VK_ESCAPE);
    Pumpe();
    EXPECT_EQ(fragen, std::vector<std::string>{T(u"Statistik verlassen?")});
    EXPECT_TRUE(vorgaben.front());
    EXPECT_NE(KVModulHauptFkt().akthauptmodul, eHauptModul_Statistik);
    if (TStatistiken* w = Fenster()) {
        EXPECT_FALSE(w->aktiv);
        EXPECT_FALSE(oProgrammFkt->SichtbarInHauptwin(w->pFormStatistik));
    }
}

TEST_F(StatistikFensterWeg, TheClassicLayoutAndTheModalWindow) {
    Schema(eFarbschemaBuntKV5);
    QSO(u"DL1ABC", u"DL", u"2024-05-03");
    Zeige(StatSet(stDXCC));
    TStatistiken* f = Fenster();
    ASSERT_NE(f, nullptr);
    // Answered No: nothing stored, asked again at the next kind choice.
    EXPECT_EQ(fragen.size(), 1u);
    EXPECT_EQ(U8(logbuch->statversion()), "");
    f->MenueLabel(stDOK)->OnClick(f->MenueLabel(stDOK));
    EXPECT_EQ(fragen.size(), 2u);
    EXPECT_EQ(f->StatWas, StatSet(stDOK));
    // DOK lists the entities with DOK rows; none: the default entity.
    EXPECT_TRUE(f->paneleinzelnDXCCAuswahl->Visible());
    ASSERT_EQ(f->comboAuswahl->Items().Count(), 1);
    EXPECT_EQ(f->comboAuswahl->Items()[0], Setups()._GlobDOKDXCC);
    EXPECT_EQ(U8(f->lReportNameKv3->Caption()), T(u"Anzahl") + " " + U8(Statistiken().GetStatString(StatSet(stDOK), 6)) + " :");
    EXPECT_FALSE(f->karteNeu || f->karteKlassisch);
    EXPECT_FALSE(f->ltabskarte_->Visible());
    f->MenueLabel(stDXCC)->OnClick(f->MenueLabel(stDXCC));
    EXPECT_TRUE(f->karteKlassisch);
    EXPECT_TRUE(f->ltabskarte_->Visible());
    EXPECT_EQ(U8(f->lReportNameKv3->Caption()), T(u"Anzahl") + " DXCC :");
    // The menu labels moved into the replacement menu; heading, footer and the exit stay.
    EXPECT_EQ(f->MenueLabel(stDXCC)->Parent(), f->panelmenueugkv5_);
    EXPECT_EQ(f->MenueStatistik->Parent(), f);
    EXPECT_EQ(f->lFuss->Parent(), f);
    EXPECT_EQ(f->MenueBeenden->Parent(), f);
    Bild(haupt, u"weg_statistik_haupttab_klassisch");
    ASSERT_TRUE(haupt->hideall_(false, false));
    Pumpe();
    // Without preloading hiding freed the window.
    EXPECT_EQ(Fenster(), nullptr);

    // The modal window over a maximised form: maximised at 0, 0; Esc closes it.
    bool gesehen = false;
    fragen.clear();
    ja = true;
    modal = [&](const TDialogRequest& r) {
        auto* w = dynamic_cast<TStatistiken*>(r.Form);
        if (!w) return;
        gesehen = true;
        EXPECT_EQ(w->WindowState(), wsMaximized);
        EXPECT_EQ(w->Left(), 0);
        EXPECT_EQ(w->Top(), 0);
        Bild(w, u"weg_statistik_modal");
        Word k = VK_ESCAPE;
        w->FormKeyDown(nullptr, k, 0);
        EXPECT_EQ(k, 0);
    };
    haupt->SetWindowState(wsMaximized);
    oKVModulStatistikFkt->ZeigeModal(haupt, logbuch, StatSet(stUebersicht));
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(oKVModulStatistikFkt->StatistikFormModal, nullptr);
    EXPECT_EQ(fragen, (std::vector<std::string>{T(u"Versionsprüfung"), T(u"Statistik verlassen?")}));
}

TEST_F(StatistikFensterWeg, TheModuleReusesItsWindowRebuildsItWhenStaleAndRefusesToLeaveDuringARebuild) {
    Schema(eFarbschemaBuntKV7);
    logbuch->setStatversion(kStatistikVersion);
    logbuch->Change(eDBChangeStd);
    TKVModulStatistikFkt& m = *oKVModulStatistikFkt;
    m.EntfernePreloads();
    EXPECT_TRUE(m.LadeVorAufHaupttab());
    EXPECT_FALSE(m.LadeVorAufHaupttab());
    TStatistiken* erst = Fenster();
    Zeige(StatSet(stWAE));
    EXPECT_EQ(Fenster(), erst);
    EXPECT_TRUE(fragen.empty());
    // With the right-hand panel nothing moves into the replacement menu.
    EXPECT_EQ(erst->MenueLabel(stDXCC)->Parent(), erst);
    EXPECT_FALSE(erst->panelersatzmenue->Visible());
    // During a rebuild the module refuses to leave and asks the rebuild to stop.
    erst->InAufbauStatistik = true;
    EXPECT_EQ(m.HideHaupttab(), eModulHideVerweigert);
    EXPECT_FALSE(haupt->hideall_(false, false));
    EXPECT_TRUE(erst->StatistikAbbruchangefordert);
    EXPECT_TRUE(erst->aktiv);
    EXPECT_TRUE(oProgrammFkt->SichtbarInHauptwin(erst->pFormStatistik));
    erst->InAufbauStatistik = false;
    // The close query names a running award update and asks it to stop.
    DXCCAwardFkt().InAktualisieren = true;
    DXCCAwardFkt().Abbruchangefordert = false;
    EXPECT_EQ(U8(m.CloseMeldung()), T(u"Aktualisieren-Funktion im DXCC-Award-Modul wird beendet."));
    EXPECT_TRUE(DXCCAwardFkt().Abbruchangefordert);
    DXCCAwardFkt().InAktualisieren = false;
    DXCCAwardFkt().Abbruchangefordert = false;
    EXPECT_TRUE(m.CloseMeldung().empty());
    EXPECT_FALSE(DXCCAwardFkt().Abbruchangefordert);
    ASSERT_TRUE(haupt->hideall_(false, false));
    Pumpe();
    // Kept (preloading) and reused; a settings change builds a new one.
    EXPECT_EQ(Fenster(), erst);
    Zeige(StatSet(stDXCC));
    EXPECT_EQ(Fenster(), erst);
    EXPECT_EQ(erst->StatWas, StatSet(stDXCC));
    ASSERT_TRUE(haupt->hideall_(false, false));
    Pumpe();
    Setups().IncSetupID();
    Zeige(StatSet(stDXCC));
    EXPECT_NE(Fenster(), nullptr);
    EXPECT_EQ(Fenster()->SetupID, Setups().getSetupAllg()->setupid);
    // The "Top-Status" command opens the top status window, never the tab.
    ASSERT_TRUE(haupt->hideall_(false, false));
    Pumpe();
    boxen.clear();
    fragen.clear();
    ja = false;  // the top status window's question answered No
    oKVModulHauptFkt->HauptFkt(eHauptModul_Statistik, eHauptFkt_ShowHaupt, eNebenFkt_None, true, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    EXPECT_TRUE(haupt->Felder().startbildschirmsichtbar);
    EXPECT_FALSE(oProgrammFkt->SichtbarInHauptwin(Fenster()->pFormStatistik));
    EXPECT_EQ(fragen, std::vector<std::string>{U8(Uebersetze(u"Top-Status"))});
}

TEST_F(StatistikFensterWeg, TheOverviewTicksTravelBetweenTheRecordAndTheBoxes) {
    Schema(eFarbschemaBuntKV7);
    logbuch->setStatversion(kStatistikVersion);
    // All 22 flags false: every box stays ticked.
    logbuch->setStatalledxcc(false);
    logbuch->setStatalleDOK(false);
    logbuch->Change(eDBChangeStd);
    {
        std::unique_ptr<TStatistiken> f(TStatistiken::InitDirekt(Application, logbuch, 0, false));
        for (const TStatUebersichtZeile& z : f->Uebersicht) EXPECT_TRUE(z.box->Checked());
        // A window never shown stores nothing.
        f->Uebersicht[0].box->SetChecked(false);
        f->PreFormDestroy();
    }
    EXPECT_FALSE(logbuch->statalledxcc());
    // One set flag: the boxes follow the record.
    logbuch->setStatalleDOK(true);
    logbuch->Change(eDBChangeStd);
    std::unique_ptr<TStatistiken> f(TStatistiken::InitDirekt(Application, logbuch, 0, false));
    EXPECT_FALSE(f->Uebersicht[0].box->Checked());  // DXCC
    EXPECT_TRUE(f->Uebersicht[2].box->Checked());   // DOK
    EXPECT_FALSE(f->Uebersicht[1].box->Checked());  // WAE
    // Leaving writes the boxes and the single-mode switch.
    f->aktiv = true;
    f->Uebersicht[0].box->SetChecked(true);
    ToSetupStatistik st = *Setups().getStatistik();
    st.reporteinzelmodi = true;
    Setups().setStatistik(st);
    f->DoFormCloseOderHide();
    EXPECT_TRUE(logbuch->statalledxcc());
    EXPECT_TRUE(logbuch->statalleeinzelmodizeigen());
    EXPECT_FALSE(f->aktiv);
}

TEST_F(StatistikFensterWeg, TimersWaitWhileTheWindowIsInactiveAndAnEmptyKindKeepsTheKind) {
    std::unique_ptr<TStatistiken> f(TStatistiken::InitDirekt(Application, logbuch, StatSet(stIOTA), false));
    f->InitMitDaten(logbuch, StatSet(stWAE));
    f->InitMitDaten(logbuch, 0);
    EXPECT_EQ(f->StatWas, StatSet(stWAE));
    f->TimerInitStatBrow->SetEnabled(true);
    for (int i = 0; i < 3; ++i) f->TimerInitStatBrow->Fire();
    EXPECT_EQ(f->timerLaeufe, 0);
    EXPECT_TRUE(f->TimerInitStatBrow->Enabled());
    f->aktiv = true;
    f->TimerInitStatBrow->Fire();
    EXPECT_EQ(f->timerLaeufe, 1);
    EXPECT_FALSE(f->TimerInitStatBrow->Enabled());
    // The start waits while the window is locked from outside.
    f->externlocked = true;
    f->Starttimer->SetEnabled(true);
    f->Starttimer->Fire();
    EXPECT_TRUE(f->Starttimer->Enabled());
    f->externlocked = false;
    f->Starttimer->Fire();
    EXPECT_FALSE(f->Starttimer->Enabled());
    // The rebuild's progress: the text at the start, the bar every 10th QSO, a stop request heard.
    bool abbruch = false;
    f->StatistikAufbauFortschritt(eStatistikAufbauFInit, 0, 25, abbruch);
    EXPECT_EQ(U8(f->btnstatistik_neuaufbauen->Caption()), T(u"Aufbau Statistik, bitte warten..."));
    for (Integer i = 1; i <= 25; ++i) f->StatistikAufbauFortschritt(eStatistikAufbauFProgress, i, 0, abbruch);
    EXPECT_EQ(f->ProgressBar->Position(), 20);
    EXPECT_EQ(f->fortschrittSchritte, 2);
    EXPECT_FALSE(abbruch);
    f->InitStatAbbruchangefordert = true;
    f->StatistikAufbauFortschritt(eStatistikAufbauFProgress, 26, 0, abbruch);
    EXPECT_TRUE(abbruch);
    f->InitStatAbbruchangefordert = false;
    // A zoom change on an inactive window is only marked.
    f->aktiv = false;
    f->Form_anpassungnachzoomvorgemerkt = false;
    f->AnpassungNachZoom(false);
    EXPECT_TRUE(f->Form_anpassungnachzoomvorgemerkt);
}

TEST_F(StatistikFensterWeg, TheBandAndModeChoiceGivesTheFilterStrings) {
    std::unique_ptr<TStatistiken> f(TStatistiken::InitDirekt(Application, logbuch, 0, false));
    TCheckListBox* modi = f->checkmodi__;
    const Integer alle = modi->Items().Count() - 1;
    // The program's RTTY name is a list of several modes: the design list shows it as "RTTY".
    ASSERT_NE(Modi().getModeRTTY().find(u','), String::npos);
    EXPECT_EQ(U8(modi->Items()[4]), "RTTY");
    String am, sm, ab, sb, se;
    bool einzel = false;
    f->GetSuchModeBand(am, sm, ab, sb, einzel, se);
    EXPECT_EQ(U8(sm), "0");
    EXPECT_TRUE(sb.empty());
    EXPECT_EQ(ab.size(), 25u);
    // Ticking one mode afterwards clears "alle Modi".
    modi->SetChecked(0, true);
    modi->SetItemIndex(0);
    f->e3cClick(modi);
    EXPECT_FALSE(modi->Checked(alle));
    f->GetSuchModeBand(am, sm, ab, sb, einzel, se);
    EXPECT_EQ(sm, String(1, Modi().GetModeCode(modi->Items()[0])));
    // Single modes by name.
    ToSetupStatistik st = *Setups().getStatistik();
    st.reporteinzelmodi = true;
    Setups().setStatistik(st);
    for (Integer i = 0; i <= alle; ++i) modi->SetChecked(i, i < 2);
    f->GetSuchModeBand(am, sm, ab, sb, einzel, se);
    EXPECT_TRUE(einzel);
    EXPECT_EQ(U8(se), "CW,SSB,");
    EXPECT_TRUE(sm.empty());
    // Clearing the last band box ticks "alle" again.
    TCheckBox* b20 = f->BandBoxen[17].first;
    b20->SetChecked(true);
    f->e3cClick(b20);
    EXPECT_FALSE(f->ealleBaender_->Checked());
    b20->SetChecked(false);
    f->e3cClick(b20);
    EXPECT_TRUE(f->ealleBaender_->Checked());
    // The date restriction notice.
    st.DatumVon = Dates().DateStringToDate(u"2024-01-01", u"yyyy-mm-dd");
    st.DatumBis = 0;
    Setups().setStatistik(st);
    f->ZeigeEinschraenkung(f->lachtungeinzeln);
    EXPECT_EQ(U8(f->lachtungeinzeln->Caption()),
              T(u"Datumseinschränkung") + ": 2024-01-01-" + U8(Dates().TodayString(u"yyyy-mm-dd")));
}

}  // namespace

namespace {

TEST_F(StatistikFensterWeg, PageChangesStopTheAwardUpdateSetThePatternAndRefreshThePanelOnClicks) {
    Schema(eFarbschemaBuntKV7);
    logbuch->setStatversion(kStatistikVersion);
    std::unique_ptr<TStatistiken> f(TStatistiken::InitDirekt(Application, logbuch, 0, false));
    f->aktiv = true;
    const std::pair<enumStatTyp, enumThemaMusterID> muster[] = {
        {stDXCC, eThemaMusterIDStatDXCC},   {stWAE, eThemaMusterIDStatWAE},       {stDOK, eThemaMusterIDStatDOK},
        {stLDK, eThemaMusterIDStatLDK},     {stIOTA, eThemaMusterIDStatIOTA},     {stCQ, eThemaMusterIDStatCQ},
        {stITU, eThemaMusterIDStatITU},     {stState, eThemaMusterIDStatUSStaat}, {stCounty, eThemaMusterIDStatUSCounty},
        {stCont, eThemaMusterIDStatKontinent}, {stLoc4, eThemaMusterIDStatLoc},   {stSpecial, eThemaMusterIDStatLoc},
        {stLog3, eThemaMusterIDStatLoc},    {stUebersicht, eThemaMusterIDStatLoc},
    };
    for (const auto& [typ, m] : muster) {
        f->TimerAktualisiereRechts->SetEnabled(false);
        f->InitReport(StatSet(typ), true);
        EXPECT_EQ(f->GetThemaMusterID(), m) << int(typ);
        EXPECT_EQ(f->pFormStatistik->GetThemaMusterID(), m) << int(typ);
        // The kind's own start runs no panel refresh; the new layout offers its map page for every kind.
        EXPECT_FALSE(f->TimerAktualisiereRechts->Enabled()) << int(typ);
        EXPECT_TRUE(f->karteNeu && !f->karteKlassisch) << int(typ);
    }
    f->InitReport(StatSet(stDXCC), true);
    DXCCAwardFkt().InAktualisieren = true;
    DXCCAwardFkt().Abbruchangefordert = false;
    f->ltabsdiagramm_->OnClick(f->ltabsdiagramm_);
    EXPECT_TRUE(DXCCAwardFkt().Abbruchangefordert);
    DXCCAwardFkt().InAktualisieren = false;
    DXCCAwardFkt().Abbruchangefordert = false;
    EXPECT_EQ(f->Pages->ActivePage(), f->tabDiagrammneu);
    EXPECT_EQ(f->pFormStatistik->GetThemaMusterID(), eThemaMusterIDNone);
    EXPECT_TRUE(f->TimerAktualisiereRechts->Enabled());
    f->TimerAktualisiereRechts->SetEnabled(false);
    f->Pages->SetActivePage(f->TabEinzeln);
    f->PagesChange(f->Pages);
    EXPECT_EQ(f->pFormStatistik->GetThemaMusterID(), eThemaMusterIDStatDXCC);
    EXPECT_TRUE(f->TimerAktualisiereRechts->Enabled());
}

TEST_F(StatistikFensterWeg, TheSideFunctionOfASearchEntryChoosesKindAndPage) {
    Schema(eFarbschemaBuntKV7);
    logbuch->setStatversion(kStatistikVersion);
    TKVModulStatistikFkt m;
    m.NebenFunktionen();  // assigns the caption strings
    const TStatistikFunktionen& fk = StatistikFunktionen();
    std::unique_ptr<TStatistiken> f(TStatistiken::InitDirekt(Application, logbuch, 0, false));
    f->aktiv = true;
    struct TFall {
        String text;
        enumsetStatTyp art;
        TTabSheet* TStatistiken::*seite;
    };
    const TFall faelle[] = {
        {fk.StatistikFenster, StatSet(stUebersicht), &TStatistiken::TabUebersicht},
        {u"IOTA: " + fk.Diagramme, StatSet(stIOTA), &TStatistiken::tabDiagrammneu},
        {u"US-Counties: " + fk.Liste, StatSet(stCounty), &TStatistiken::TabStandard},
        {u"DOK: " + fk.Matrix, StatSet(stDOK), &TStatistiken::TabMatrixUebersicht},
        {fk.CFDDatei, StatSet(stDXCC), &TStatistiken::tabDXCCaward},
    };
    Integer memos = 0;
    modal = [&](const TDialogRequest& r) {
        if (auto* m = dynamic_cast<TToolsMemoForm*>(r.Form)) memos += m->Caption().find(Uebersetze(u"CFD-Datei")) != String::npos;
    };
    for (const TFall& c : faelle) {
        SCOPED_TRACE(U8(c.text));
        boxen.clear();
        f->eNebenFkt = eNebenFkt_TextParam;
        f->sNebenFktParam = c.text;
        f->DoOnFormShow();
        EXPECT_EQ(f->StatWas, c.art);
        EXPECT_EQ(f->Pages->ActivePage(), f.get()->*c.seite);
        EXPECT_TRUE(f->sNebenFktParam.empty());
        EXPECT_EQ(f->eNebenFkt, eNebenFkt_None);
    }
    // The CFD side function shows the CFD text in the memo dialog.
    EXPECT_EQ(memos, 1);
}

}  // namespace

namespace {

TEST_F(StatistikFensterWeg, TheDOKChoiceListsTheCountedEntitiesAndAPendingCloseStopsBeforeIt) {
    Schema(eFarbschemaBuntKV5);
    for (auto [call, dxcc] : {std::pair{u"DL1ABC", u"DL"}, std::pair{u"OE1XYZ", u"OE"}, std::pair{u"DL2XX", u"DL"}}) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(3, dxcc);
        q.LbSet(7, u"B01");
        q.LbSet(1, u"2024-05-03");
        q.LbSet(28, u"10:00");
        q.LbSet(16, u"CW");
        q.LbSet(18, u"7,010");
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    // Yes to the version question while DOK is chosen: the overview page shows the rebuild.
    ja = true;
    std::unique_ptr<TStatistiken> f(TStatistiken::InitDirekt(Application, logbuch, 0, false));
    f->sStatDXCC = u"OE";
    TTabSheet* seiteBeimAufbau = nullptr;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Hinweis = [&](const String&, const String&, const String&, bool, bool) {
        seiteBeimAufbau = f->Pages->ActivePage();
        return false;
    };
    SetMessageDialogHooks(h);
    f->InitReport(StatSet(stDOK), true);
    EXPECT_EQ(seiteBeimAufbau, f->TabUebersicht);
    EXPECT_EQ(U8(logbuch->statversion()), "4.8.10c");
    EXPECT_FALSE(f->allwindowlocked);
    // The next choice of DOK lists the entities with DOK rows and selects the chosen one.
    f->InitReport(StatSet(stDOK), true);
    ASSERT_EQ(f->comboAuswahl->Items().Count(), 2);
    EXPECT_EQ(U8(f->comboAuswahl->Items()[0]), "DL");
    EXPECT_EQ(U8(f->comboAuswahl->Items()[1]), "OE");
    EXPECT_EQ(f->comboAuswahl->ItemIndex(), 1);
    // A pending close ends the kind's start before the list is filled; no lock stays.
    f->comboAuswahl->Items().Clear();
    f->closeverlangt = true;
    f->InitReport(StatSet(stLDK), true);
    EXPECT_EQ(f->comboAuswahl->Items().Count(), 0);
    EXPECT_FALSE(f->allwindowlocked);
}

}  // namespace

namespace {

TEST_F(StatistikFensterWeg, TheRebuildStopsTheBackgroundWorkOfTheMainWindowMeanwhile) {
    QSO(u"DL1ABC", u"DL", u"2024-05-03");
    oProgrammFkt->hintergrundstop = false;
    bool waehrend = false;
    StatistikFkt().OnFortschritt = [&](enumStatistikAufbauFortschritt m, Integer, Integer, bool&) {
        if (m == eStatistikAufbauFProgress) waehrend = oProgrammFkt->hintergrundstop;
    };
    EXPECT_TRUE(StatistikFkt().InitStatistik(logbuch, false));
    StatistikFkt().OnFortschritt = {};
    EXPECT_TRUE(waehrend);
    EXPECT_FALSE(oProgrammFkt->hintergrundstop);
}

}  // namespace

namespace {

// The facade's accessors reach the window they are given as a base form.
TEST_F(StatistikFensterWeg, TheFacadeReadsAndChangesTheWindowsState) {
    logbuch->setStatversion(kStatistikVersion);
    std::unique_ptr<TStatistiken> w(TStatistiken::InitDirekt(Application, logbuch, 0, false));
    TqkForm* o = w.get();
    TStatistikFkt& f = StatistikFkt();
    EXPECT_TRUE(TStatistikFkt::FormIstStatalle(o));
    EXPECT_FALSE(TStatistikFkt::FormIstStatalle(haupt));
    f.Statalle_setStatWas(o, StatSet(stIOTA));
    EXPECT_EQ(w->StatWas, StatSet(stIOTA));
    EXPECT_EQ(f.Statalle_dbProject(o), logbuch);
    EXPECT_EQ(f.Statalle_Hauptpanel(o), w->pFormStatistik);
    f.Statalle_SetTabMatrixUebersicht(o);
    EXPECT_TRUE(f.Statalle_IstTabMatrixUebersicht(o));
    f.Statalle_SetTabErweitert(o);
    EXPECT_TRUE(f.Statalle_IstTabErweitert(o));
    w->aktiv = true;
    w->TimerAktualisiereRechts->SetEnabled(false);
    f.StatAlle_ShowTabErweitert(o, w->ltabsErweitert_);
    EXPECT_TRUE(w->TimerAktualisiereRechts->Enabled());
    // The confirmed mark: the statistics' own, else the QSL settings'.
    f.Statalle_SetstatBestaetigtZeichen(o, String());
    Setups().getQSL()->BestaetigtZeichen = u"LE";
    EXPECT_EQ(U8(f.Statalle_GetstatBestaetigtZeichen(o)), "LE");
    f.Statalle_SetstatBestaetigtZeichen(o, u"Q");
    EXPECT_EQ(U8(f.Statalle_GetstatBestaetigtZeichen(o)), "Q");
    String am, sm, ab, sb, se;
    bool einzel = true;
    f.Statalle_GetSuchModeBand(o, am, sm, ab, sb, einzel, se);
    EXPECT_EQ(U8(sm), "0");
}

// The caption names the logbook, or its file when the logbook has no name; the window's tab
// painter counts only the shown tabs, so a tab after hidden ones is drawn with its own caption.
TEST_F(StatistikFensterWeg, TheCaptionNamesTheLogbookFileWithoutANameAndTheTabPainterSkipsHiddenTabs) {
    logbuch->setStatversion(kStatistikVersion);
    logbuch->setName(String());
    ASSERT_TRUE(logbuch->Change(eDBChangeStd));
    ASSERT_FALSE(logbuch->ImportDatei().empty());
    std::unique_ptr<TStatistiken> w(TStatistiken::InitDirekt(Application, logbuch, StatSet(stDXCC), false));
    EXPECT_EQ(U8(w->Caption()), T(u"Korvane - Statistiken") + "  -  " + U8(logbuch->ImportDatei()));

    // A page control of the test's own, painted by the window's painter.
    TForm form(nullptr);
    form.SetBounds(0, 0, 900, 200);
    auto* pc = new TPageControl(&form);
    pc->SetParent(&form);
    pc->SetAlign(alClient);
    const char16_t* namen[] = {u"Erste verborgene Seite mit langem Namen", u"Zweite verborgene", u"Drei",
                               u"Die vierte Seite mit einem recht langen Titel"};
    for (const char16_t* n : namen) {
        auto* t = new TTabSheet(&form);
        t->SetPageControl(pc);
        t->SetCaption(n);
    }
    pc->Pages(0)->SetTabVisible(false);
    pc->Pages(1)->SetTabVisible(false);
    pc->SetOwnerDraw(true);
    pc->OnDrawTab = [&w](TPageControl* c, Integer i, const TRect& r, bool a) { w->PagesDrawTab(c, i, r, a); };
    pc->SetActivePage(pc->Pages(3));
    form.Show();
    Pumpe(5);
    TBitmap bild;
    ASSERT_TRUE(kv::test::ControlBild(pc, bild));
    // The width of the text drawn in a tab: the columns with a dark pixel (the text is black).
    auto textbreite = [&](Integer tab) {
        const TRect r = pc->TabRect(tab);
        Integer links = -1, rechts = -1;
        for (Integer x = r.Left + 1; x < r.Right - 1; ++x)
            for (Integer y = r.Top + 1; y < r.Bottom - 1; ++y) {
                const TColor c = bild.Canvas().Pixels(x, y);
                if ((c & 0xFF) < 100 && ((c >> 8) & 0xFF) < 100 && ((c >> 16) & 0xFF) < 100) {
                    if (links < 0) links = x;
                    rechts = x;
                    break;
                }
            }
        return links < 0 ? 0 : rechts - links + 1;
    };
    TBitmap mass;
    mass.Canvas().SetFont(pc->Font());
    for (Integer tab : {0, 1}) {
        SCOPED_TRACE(tab);
        const Integer richtig = mass.Canvas().TextWidth(namen[tab + 2]), falsch = mass.Canvas().TextWidth(namen[tab]);
        const Integer b = textbreite(tab);
        EXPECT_GT(b, 0);
        // The ink is a little narrower than the advance of the text.
        EXPECT_LE(std::abs(b - richtig), 6) << b << " " << richtig << " " << falsch;
        EXPECT_LT(std::abs(b - richtig), std::abs(b - falsch));
    }
    form.Hide();
}

}  // namespace
