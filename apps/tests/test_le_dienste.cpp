// What the main window, the facade and the start page's search reach of the QSO entry in the running
// program: the colour menu's entry area, the maintenance calls of the save, the log refresh, the
// news window's switches, the statistics following the log list, the close's special presets and a
// function found by the search.
#include "apps/tests/common/laufendes_programm.h"

#include "core/facade/program_facade.h"
#include "entry/panes/le_aufteilung.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/panes/stat_pane.h"
#include "entry/settings/log_vorgaben.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/neuigkeiten.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/lists/such_panel.h"
#include "ui/lists/such_regel_manager.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "statistics/stat_tabelle.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/widgets/qk_panel.h"

#include <set>

namespace {

namespace fs = std::filesystem;

class LEDienste : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte(
            "kv_le_dienste_",
            [this] {
                fs::create_directories(wurzel / "prog/cty");
                fs::copy_file(fs::path(KV_TEST_SOURCE_DIR) / "data/cty/cty.csv", wurzel / "prog/cty/cty.csv");
            },
            [] {
                oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
                oSetups->getEigDaten()->VRufzeichen = u"DL1TST";  // the own call, stored
                oSetups->GlobCall_ = u"DL1TST";
            });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
    }
    // The entry on the main window's tab.
    TLogEingabeAM& OeffneLE() {
        oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
        Pumpe();
        EXPECT_TRUE(KVModulLEFkt().SichtbarAufHaupttab());
        return *KVModulLEFkt().kvlogeingabeam;
    }
    // A QSO written straight into the logbook (as a background import does); its reference.
    Integer Schreibe(const String& call, const String& datum, const String& dxcc = String()) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, call);
        q.LbSet(3, dxcc);
        q.LbSet(1, datum);
        q.LbSet(28, u"12:00");
        q.LbSet(16, u"CW");
        q.LbSet(18, u"14.020");
        EXPECT_TRUE(q.Add(eDBChangeStd, true));
        return Zeile(call);
    }
    // The list row of the logbook's QSO with the call; 0 for none.
    Integer Zeile(const String& call) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool ok = q.Erste(eKDatum, eDBLimitAll, String()); ok; ok = q.Naechste(true, true))
            if (Trim(q.LbGet(2)) == call) {
                const Integer nr = q.getAutore();
                TdbQSO z(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
                return z.FindWithHauptKeyStr(IntToStr(nr)) ? z.getWorkRefNr() : 0;
            }
        return 0;
    }
    static TLEControlLog* Log(TLogEingabeAM& le) { return dynamic_cast<TLEControlLog*>(le.LEControlLog.get()); }
    // The calls the entry's log list shows.
    static std::vector<std::string> Calls(TLogEingabeAM& le) {
        std::vector<std::string> r;
        TqkBrow* b = Log(le) ? Log(le)->GetBrow() : nullptr;
        TDataSet* ds = b ? b->GetDataSet() : nullptr;
        if (!ds || !ds->Active()) return r;
        ds->First();
        while (!ds->Eof()) {
            r.push_back(StringToUtf8(Trim(ds->FieldByName(u"CALL").AsString())));
            ds->Next();
        }
        return r;
    }
    TdbProject* logbuch = nullptr;
};

// The colour menu of the main window while the entry is on its tab: the entry area's colour goes
// into the logbook's log defaults and the menu checks it; the close keeps it as the logbook's
// special presets of its mode; the colour settings open the entry's side panel.
TEST_F(LEDienste, TheColourMenuSetsTheEntryAreaAndTheCloseKeepsItInTheSpecialPresets) {
    LogeingamFkt().InitialisiereSpezialLogVorgabenAusProjektVorgabe(logbuch);
    const String name = TLogeingamFkt::SpezialLogVorgabeName(logbuch, eLELayoutStd);
    TLogVorgabe v{};
    ASSERT_TRUE(LogVorgabenHooks().Finde(name, v));
    ASSERT_NE(v.LogEingColor, 0x00FFFFFF);
    TLogEingabeAM& le = OeffneLE();
    haupt->BereitePopupFarbschema();
    ASSERT_TRUE(haupt->menFarbschemaWeissLE->Visible());
    EXPECT_FALSE(haupt->menFarbschemaWeissLE->Checked());
    haupt->menFarbschemaWeissLE->Click();
    EXPECT_EQ(logbuch->getLogVorgabe_().LogEingColor, 0x00FFFFFF);
    haupt->BereitePopupFarbschema();
    EXPECT_TRUE(haupt->menFarbschemaWeissLE->Checked());
    EXPECT_FALSE(haupt->menFarbschemaHimmelblauLE->Checked());

    haupt->SetRechtsCtrlAktiv();
    ASSERT_NE(le.RechtsCtrl(), nullptr);
    EXPECT_FALSE(le.RechtsCtrl()->IstSichtbar());
    haupt->menFarbschemaEinstellungen->Click();
    Pumpe();
    EXPECT_TRUE(le.RechtsCtrl()->IstSichtbar());

    le.btnLEEnde->Click();
    Pumpe();
    ASSERT_FALSE(KVModulLEFkt().SichtbarAufHaupttab());
    ASSERT_TRUE(LogVorgabenHooks().Finde(name, v));
    EXPECT_EQ(v.LogEingColor, 0x00FFFFFF);
    EXPECT_EQ(logbuch->getLogVorgabe_().LogEingColor, 0x00FFFFFF);
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

// A QSO with the own call is refused, unless the own call is one of the maintenance calls; then it
// is saved as any other.
TEST_F(LEDienste, AQsoWithTheOwnCallIsRefusedUnlessItIsAMaintenanceCall) {
    const std::string verweigert = StringToUtf8(Uebersetze(u"QSO mit eigenem Rufzeichen nicht möglich"));
    struct {
        const char16_t* wartung;
        bool abgelehnt;
    } const faelle[] = {{u"", true}, {u"DL1TS", true}, {u"DK0AA, dl1tst", false}};
    TLogEingabeAM& le = OeffneLE();
    for (const auto& f : faelle) {
        SCOPED_TRACE(StringToUtf8(f.wartung));
        oSetups->getWeitere()->DatenpflegeCalls = f.wartung;
        boxen.clear();
        kv::test::TippeText(le.Felder.ecall, u"DL1TST");
        kv::test::TippeText(le.Felder.eMode, u"CW");
        le.TimerSpeichern->SetEnabled(false);  // past the guard against a double save
        kv::test::DrueckeTaste(le.Felder.eMode, VK_F10);
        Pumpe();
        EXPECT_EQ(!boxen.empty() && boxen.front() == verweigert, f.abgelehnt) << (boxen.empty() ? "" : boxen.front());
        EXPECT_EQ(le.Felder.ecall->Text().empty(), !f.abgelehnt);
        le.Felder.ecall->SetText(String());
        le.Felder.eMode->SetText(String());  // a refused QSO stays in the entry
        EXPECT_EQ(Zeile(u"DL1TST") != 0, !f.abgelehnt);
    }
}

// A fresh logbook gets its three special presets when the first entry window is built (the start
// preloads one; a later build adds nothing), and a QSO typed without date and time is saved with both.
TEST_F(LEDienste, TheFirstEntryMakesTheSpecialPresetsAndAQsoGetsDateAndTime) {
    TLogVorgabe v{};
    const String std = TLogeingamFkt::SpezialLogVorgabeName(logbuch, eLELayoutStd);
    TLogEingabeAM& le = OeffneLE();
    for (enumLELayoutMode m : {eLELayoutStd, eLELayoutXPress, eLELayoutPapier})
        EXPECT_TRUE(LogVorgabenHooks().Finde(TLogeingamFkt::SpezialLogVorgabeName(logbuch, m), v)) << int(m);
    EXPECT_EQ(logbuch->getLogVorgabe_().DatumAuto, 1);
    EXPECT_EQ(logbuch->getLogVorgabe_().UTCfAuto, 1);

    kv::test::TippeText(le.Felder.ecall, u"OK1XYZ");
    kv::test::TippeText(le.Felder.eMode, u"CW");
    le.TimerSpeichern->SetEnabled(false);
    kv::test::DrueckeTaste(le.Felder.eMode, VK_F10);
    Pumpe();
    ASSERT_NE(Zeile(u"OK1XYZ"), 0) << (boxen.empty() ? std::string() : boxen.front());
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.Erste(eKDatum, eDBLimitAll, String()));
    EXPECT_EQ(StringToUtf8(Trim(q.LbGet(2))), "OK1XYZ");
    EXPECT_FALSE(Trim(q.LbGet(1)).empty());
    EXPECT_FALSE(Trim(q.LbGet(28)).empty());

    // A second window for the logbook keeps the presets as they are.
    v.LogEingColor = 0x00123456;
    LogVorgabenHooks().Aendere(std, v);
    LogeingamFkt().InitialisiereSpezialLogVorgabenAusProjektVorgabe(logbuch);
    ASSERT_TRUE(LogVorgabenHooks().Finde(std, v));
    EXPECT_EQ(v.LogEingColor, 0x00123456);
}

// The facade's log refresh (after a background import) reaches the log list of the active entry:
// without update it reloads the rows, with update it moves to the newest QSO.
TEST_F(LEDienste, TheLogRefreshOfTheFacadeReachesTheActiveEntrysLogList) {
    Schreibe(u"OK1AA", u"2026-01-02");
    Schreibe(u"OK1BB", u"2026-01-03");
    TLogEingabeAM& le = OeffneLE();
    ASSERT_NE(Log(le), nullptr);
    EXPECT_EQ(Calls(le).size(), 2u);
    Schreibe(u"OK1CC", u"2026-01-04");
    oProgrammFkt->RefreshLogBrowser(false);
    Pumpe();
    EXPECT_EQ(Calls(le).size(), 3u);
    const Integer neu = Schreibe(u"OK1DD", u"2026-01-05");
    ASSERT_GT(neu, 0);
    oProgrammFkt->RefreshLogBrowser(true);
    Pumpe();
    EXPECT_EQ(Calls(le).size(), 4u);
    EXPECT_EQ(Log(le)->GetBrowCurrent(), neu);
}

// The news window's switches act on the open entry: the list view type switches its log list, the
// font-size switch shows or hides the entry's "Aa" panel.
TEST_F(LEDienste, TheNewsWindowsSwitchesActOnTheOpenEntry) {
    TLogEingabeAM& le = OeffneLE();
    ASSERT_NE(Log(le), nullptr);
    TqkBrow* liste = Log(le)->GetBrow();
    ASSERT_NE(liste, nullptr);
    TUpdateInfoKV7KV6 info(nullptr, false, &le);
    liste->speicher_in_registry();  // the switch reads the list's view as its stored state holds it
    const enumbrLayoutInhalt vorher = liste->GetbrLayout();
    info.lansichtqsoClick(nullptr);
    EXPECT_NE(liste->GetbrLayout(), vorher);
    EXPECT_TRUE(liste->GetbrLayout() == ebrLayoutLang || liste->GetbrLayout() == ebrLayoutListe1);

    ASSERT_NE(le.panelSchriftgroesse, nullptr);
    for (int i = 0; i < 2; ++i) {
        info.lschriftschaltersetupClick(nullptr);
        EXPECT_EQ(le.panelSchriftgroesse->Visible(), oSetups->getLayout()->LE_FontskalSchalter);
    }
}

// With the statistics pane in the split and the log list the active pane, the statistics follow
// the row the list moves to (the last row too) and name the log as their source; the pane's frame
// shows whether it is active.
TEST_F(LEDienste, TheStatisticsFollowTheRowOfTheActiveLogListAndShowWhetherTheyAreActive) {
    Schreibe(u"OZ1ABC", u"2026-02-02", u"OZ");
    Schreibe(u"F5XYZ", u"2026-02-03", u"F");
    oSetups->getAnimation()->LEVerzoegerung = false;  // the panes follow at once
    logbuch->setLEAnzeigeUnten1(efStat, eLELayoutStd);
    logbuch->setLEAnzeigeUnten2(efNone, eLELayoutStd);
    logbuch->Change(eDBChangeStd, u"test");
    TLogEingabeAM& le = OeffneLE();
    TLEControlStat* stat = LEControlStat(&le);
    ASSERT_NE(stat, nullptr);
    TqkBrow* liste = Log(le) ? Log(le)->GetBrow() : nullptr;
    ASSERT_NE(liste, nullptr);
    // The log pane becomes the entry's active pane (as a press into the pane makes it).
    le.ActivateFenster(efLog, false, true);
    ASSERT_EQ(le.activatedFenster, efLog);
    TDataSet* ds = liste->GetDataSet();
    ASSERT_NE(ds, nullptr);
    // The statistics table asks for the data of the current row (its own request without a row).
    std::set<std::string> laender;
    ds->First();
    // The pane's own update from its start comes first.
    for (int i = 0; i < 200 && stat->timerUpdateLEStatWin_->Enabled(); ++i) Pumpe(1);
    ASSERT_FALSE(stat->timerUpdateLEStatWin_->Enabled());
    for (bool erste : {false, true}) {
        if (erste)
            ds->First();
        else
            ds->Last();
        Pumpe();
        SCOPED_TRACE(erste);
        const Integer ref = Log(le)->GetBrowCurrent();
        ASSERT_GT(ref, 0);
        EXPECT_EQ(stat->altUpdateStatRef, ref);
        TaktStatRec anfrage{};
        stat->qkStatTabelle_GetDaten(stDXCC, anfrage, false);
        EXPECT_EQ(stat->lStatcaption_->Caption(), Uebersetze(u"Statistik (Log)"));
        laender.insert(StringToUtf8(stat->aktStatRec[size_t(le.TabIndex())].dxcc));
    }
    EXPECT_EQ(laender, (std::set<std::string>{"OZ", "F"}));
    // The pane's title bar is drawn as active while it is the active pane, and as inactive otherwise.
    std::vector<TColor> farben;
    for (enumLEFenster f : {efStat, efEingabe, efStat}) {
        le.ActivateFenster(f, false, true);
        farben.push_back(stat->panelStatoben->Color());
    }
    EXPECT_NE(farben[0], farben[1]);
    EXPECT_EQ(farben[0], farben[2]);
}

// The first entry of a pane's menu opens the pane's settings in the side panel.
TEST_F(LEDienste, APanesMenuOpensItsSettingsInTheSidePanel) {
    TLogEingabeAM& le = OeffneLE();
    haupt->SetRechtsCtrlAktiv();
    ASSERT_NE(le.RechtsCtrl(), nullptr);
    TLEControlFAufteilung* a = LEAufteilung(&le);
    ASSERT_NE(a, nullptr);
    TPopupMenu* m = a->PopUp3strichMenue(efLog);
    ASSERT_NE(m, nullptr);
    ASSERT_GT(m->Items().Count(), 0);
    EXPECT_EQ(m->Items().Items(0)->Caption(), Uebersetze(u"Einstellungen für QSO-Liste ..."));
    EXPECT_FALSE(le.RechtsCtrl()->IstSichtbar());
    m->Items().Items(0)->Click();
    Pumpe();
    EXPECT_TRUE(le.RechtsCtrl()->IstSichtbar());
}

// A function of the entry found by the start page's search opens the entry on the main tab.
TEST_F(LEDienste, AFunctionFoundByTheStartPagesSearchOpensItsModule) {
    haupt->SetRechtsCtrlAktiv();
    auto* rechts = dynamic_cast<TRechtsCtrlBasis*>(haupt->TqkForm::RechtsCtrl());
    ASSERT_NE(rechts, nullptr);
    haupt->OeffneRechts(0, 0);
    Pumpe();
    oKVModulHauptFkt->AufbauSuche();
    const TStringList* fkt = oKVModulHauptFkt->tsSucheAlleFunktionen.get();
    ASSERT_NE(fkt, nullptr);
    String caption;
    for (Integer i = 0; i < fkt->Count() && caption.empty(); ++i) {
        TStringList f;
        f.SetDelimiter(u';');
        f.SetStrictDelimiter(true);
        f.SetDelimitedText((*fkt)[i]);
        if (f.Count() > 5 && f[0] == IntToStr(Integer(eHauptModul_LE)) && Pos(u"#", f[5]) == 0) caption = f[5];
    }
    ASSERT_FALSE(caption.empty());
    rechts->Suchfeld = caption;
    if (rechts->suchpaneltop) {
        if (rechts->suchpaneltop->RegelMgr)
            rechts->suchpaneltop->RegelMgr->SetSuchbegriff(caption);
        else
            rechts->suchpaneltop->SetEingabe(caption);
    }
    rechts->Suche(nullptr);
    ASSERT_EQ(rechts->arrSuchergebnis_Funktionen[0].modulnr, eHauptModul_LE);
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return Integer(mrYes); };
    SetMessageDialogHooks(h);
    rechts->OeffneSuchergebnis(0, 3);
    for (int i = 0; i < 20 && !KVModulLEFkt().SichtbarAufHaupttab(); ++i) Pumpe();
    EXPECT_TRUE(KVModulLEFkt().SichtbarAufHaupttab());
}

// The start page's right-hand panel searches a call: the log functions give the owl area's
// worked/confirmed table the call, and the area shows the call's worked cell once it is open.
TEST_F(LEDienste, ThePanelSearchFillsTheOwlAreasTableWithTheCellsOfTheCall) {
    Schreibe(u"DL1AB", u"2024-01-01");
    Schreibe(u"DL1AB", u"2024-02-01");
    haupt->SetRechtsCtrlAktiv();
    auto* rechts = dynamic_cast<TRechtsCtrlBasis*>(haupt->TqkForm::RechtsCtrl());
    ASSERT_NE(rechts, nullptr);
    haupt->OeffneRechts(0, 0);
    Pumpe();
    auto* t = dynamic_cast<TqkStatTabelle*>(rechts->stattabelle);
    ASSERT_NE(t, nullptr) << "the owl area holds the statistics' table";
    EXPECT_EQ(t->eTyp, eStatTabEule);
    rechts->BtnRechtsInfosClick(nullptr);
    ASSERT_TRUE(rechts->Form_PanelRechtsInfos->Visible());
    auto sucheNach = [&](const String& wort) {
        rechts->Suchfeld = wort;
        if (rechts->suchpaneltop) {
            if (rechts->suchpaneltop->RegelMgr)
                rechts->suchpaneltop->RegelMgr->SetSuchbegriff(wort);
            else
                rechts->suchpaneltop->SetEingabe(wort);
        }
        rechts->Suche(nullptr);
        Pumpe();
    };
    sucheNach(u"DL1AB");
    // The first search already shows the cells, although the table's container was hidden until then.
    ASSERT_TRUE(t->Parent()->Visible());
    EXPECT_EQ(t->Reiter, stCall);
    EXPECT_EQ(StringToUtf8(t->aktdaten.statname), "DL1AB");
    EXPECT_EQ(t->aktdaten.projectFest, logbuch);
    Byte slot = 0;
    for (const TStatReiter& r : StatReiterListe())
        if (r.typ == stCall) slot = r.panel;
    ASSERT_GT(slot, 0);
    auto zelle = [&](const char16_t* band) {
        const Integer b = Baender().BandC2Index(Baender().BandName2Code(band));
        const Integer cw = StatModePosition(false, Modi().GetModeCode(u"CW"), String());
        return b >= 0 && cw > 0 ? int(t->LEStatBA[size_t(slot - 1)][size_t(b)][size_t(cw - 1)]) : -1;
    };
    EXPECT_EQ(zelle(u"20m"), 1);
    EXPECT_EQ(zelle(u"40m"), 0);
    EXPECT_EQ(t->Width(), t->Parent()->ClientWidth());
    EXPECT_GT(t->Width(), 100);
    // The legend's rows all lie inside its inner panel, which its box scrolls to.
    for (TLabel* l : t->legendeTexte)
        if (l->Visible())
            EXPECT_LE(l->Top() + l->Height(), t->panellegendeSinner->Height()) << StringToUtf8(l->Caption());
    SaveFormScreenshot(haupt, u"le_dienste_eule_stattabelle");
    // An entity's prefix: the table turns to the DXCC page for it.
    Schreibe(u"DL2CC", u"2024-03-01", u"DL");
    sucheNach(u"DL");
    ASSERT_TRUE(t->Parent()->Visible());
    EXPECT_EQ(t->Reiter, stDXCC);
    EXPECT_EQ(StringToUtf8(t->aktdaten.statname), "DL");
    // A call the log does not hold hides the table and leaves its contact as it was.
    sucheNach(u"K1XYZ");
    EXPECT_FALSE(t->Parent()->Visible());
    EXPECT_EQ(StringToUtf8(t->aktdaten.statname), "DL");
}

}  // namespace
