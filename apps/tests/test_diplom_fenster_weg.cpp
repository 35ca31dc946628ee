// The award window in the running program: the main menu's three award commands put it on the
// main tab at their tab, a second show reuses it and a logbook switch builds a new one, hiding frees
// or keeps it by the preload switch, Esc and F10 and the close buttons, the tabs' commands (a
// filter for an award, an evaluation for a filter, the summary into "DipZF.rtf", the transfer file
// of a filter, the download notice), the evaluation dialog, the deletion of evaluations with their
// lists, the label bars and the overview's geometry, the right-hand panel and the zoom refit.
#include "apps/tests/common/laufendes_programm.h"

#include "awards/manage/dip_auswertung_fkt.h"
#include "awards/manage/dip_filter_fkt.h"
#include "awards/manage/dip_katalog_fkt.h"
#include "awards/manage/dip_listen.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_katalog.h"
#include "awards/window/dip_auswahllauf.h"
#include "awards/window/dip_modul.h"
#include "awards/window/dip_qsolisten.h"
#include "awards/window/filter_dip_form.h"
#include "core/facade/controllers.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/registry_strings.h"
#include "foundation/rollen.h"
#include "platform/db/db_query.h"
#include "platform/db/db_value.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/window_effects.h"
#include "storage/record_text.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/menus/fortschritt.h"
#include "ui/menus/memo_dialog.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_btnpanel.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/widgets/qk_panel.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

// The trace monitor's window as the program writes to it: every line kept.
class TSpur final : public TFormSQLMonitor {
public:
    bool HatBox(enumSQLMonitorBox) const override { return true; }
    bool Checked(enumSQLMonitorBox) const override { return false; }
    void SetChecked(enumSQLMonitorBox, bool) override {}
    void prot(const String& s, Integer, double) override { zeilen.push_back(U8(s)); }
    bool Hat(const std::string& z) const { return std::find(zeilen.begin(), zeilen.end(), z) != zeilen.end(); }
    std::vector<std::string> zeilen;
};

// The rule engine's summary as the window hands it on: a line into the report box and the
// result stored, or a failure.
class TZusammenfassung final : public IDipZusammenfassung {
public:
    bool ErstelleAuswertungZusammenfassung(TdbProject& a, const TDipListenTabellen& listen, TdbCall*, TdbCall*,
                                           TRichEdit* bericht, TFortschrittWinCtrl* f, bool, bool, TdbSelect*) override {
        ++laeufe;
        offen = listen[0] != nullptr && listen[5] != nullptr;
        mitFortschritt = f != nullptr;
        if (!gelingt) return false;
        if (bericht) bericht->Lines().Add(u"Zusammenfassung " + a.Name());
        a.setErgebnis(57);
        a.Change(eDBChangeStd);
        return true;
    }
    bool gelingt = true, offen = false, mitFortschritt = false;
    int laeufe = 0;
};

class DiplomFensterWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        // A current colour scheme: hidden windows are kept for the next show.
        Starte("kv_dipfenster_", {}, [] { oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7; });
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String& caption, const String&, const String& frage, bool, bool) {
            fragen.push_back(U8(caption) + "|" + U8(frage));
            return Integer(ja ? mrYes : mrNo);
        };
        h.Hinweis = [this](const String& caption, const String&, const String& s, bool, bool) {
            hinweise.push_back(U8(caption) + "|" + U8(s));
            return false;
        };
        h.Go2Internet = [this](const String& z) { geoeffnet.push_back(U8(z)); };
        SetMessageDialogHooks(h);
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (antwort) {
                a = antwort(r);
                if (a.Result == mrNone && r.Kind == dkForm) a.Result = mrCancel;
            }
            return a;
        });
        oProgrammFkt->RegistriereSQLMonitor(&spur);
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
    }
    void TearDown() override {
        oProgrammFkt->RegistriereSQLMonitor(nullptr);
        SetDialogResponder(alt_);
        kvtest::TLaufendesProgramm::TearDown();
    }
    // The main menu's command with that caption, run as the user does.
    void Menue(const char16_t* caption) {
        std::function<TAction*(TActionClients&)> suche = [&](TActionClients& items) -> TAction* {
            for (Integer k = 0; k < items.Count(); ++k) {
                TActionClientItem* it = items[k];
                if (it->Action() && Trim(it->Action()->Caption()) == Uebersetze(caption)) return it->Action();
                if (it->Items().Count() > 0)
                    if (TAction* a = suche(it->Items())) return a;
            }
            return nullptr;
        };
        TAction* a = suche(haupt->actionmanager->ActionBars()[0]->Items());
        const String c = caption;
        if (!a && c != u"Diplome") {
            // The current layout's menu offers the award window once; its filter and evaluation
            // tabs come through the main window's command that the function search runs.
            haupt->ZeigeDiplome(c == u"Diplomfilter" ? 2 : 3);
            Pumpe();
            return;
        }
        ASSERT_NE(a, nullptr) << U8(caption);
        a->Execute();
        Pumpe();
    }
    static TFilterDipForm* Fenster() { return oKVModulDiplomFkt ? oKVModulDiplomFkt->DiplomformHaupttab : nullptr; }
    static void Bild(TCustomForm* f, const char16_t* name) {
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) {
            EXPECT_TRUE(SaveFormScreenshot(f, name));
        }
    }
    // Rows of a table object from its first key on.
    template <class T>
    static Integer Zeilen(T&& t) {
        Integer n = 0;
        for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(false, true)) ++n;
        return n;
    }
    // Filters and awards go into the working lists once these are built (the first show builds them).
    Integer Filter(const char16_t* name, const char16_t* klasse, Integer dipNr) {
        if (!DipFilterFkt().filtereingelesen) DipFilterFkt().FilterEinlesen();
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        f.Clear();
        f.setName(name);
        f.setKlasse(klasse);
        f.setDipNr(dipNr);
        f.setEig(u'E');
        f.setRefOrig(dipNr + 500);
        EXPECT_TRUE(f.SpeicherFilter(true, false));
        return f.getAutore();
    }
    Integer Diplom(Integer nr, const char* name) {
        DipDiplomFkt().Eingelesen();
        TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
        d.Clear();
        TDiplom r{};
        r.DipNr = nr;
        kv::detail::Setze(r.Name, Utf8ToString(name));
        kv::detail::Setze(r.Kurztext, u"Kurz " + Utf8ToString(name));
        d.SetRec(r);
        EXPECT_TRUE(d.Add(eDBAddStd));
        return d.getWorkRefNr();
    }
    Integer Auswertung(const char16_t* name, Integer filterRefOrig) {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        a.Clear();
        a.setName(name);
        a.setRefLBProject(logbuch->autore());
        a.setRefFilterOrig(filterRefOrig);
        a.setFilterEig(u'E');
        EXPECT_TRUE(a.Add());
        // As the evaluation dialog leaves a new evaluation: its descriptor and field list set.
        EXPECT_TRUE(DiplomAuswertungEingFkt().InitAuswertungProjectvonNull(a));
        return a.getWorkRefNr();
    }
    static void Auf(TqkBrow* b, Integer ref) {
        b->SetAndUpdateBrowser(ref, eBrowRefExakt, true, String());
        Pumpe();
    }

    TdbProject* logbuch = nullptr;
    bool ja = false;
    std::vector<std::string> fragen, hinweise, geoeffnet;
    std::function<TDialogAnswer(const TDialogRequest&)> antwort;
    TSpur spur;

private:
    TDialogResponder alt_;
};

TEST_F(DiplomFensterWeg, TheMenuShowsTheWindowAtItsTabReusesItAndBuildsItAnewForAnotherLogbook) {
    haupt->SetBounds(0, 0, 1400, 900);
    Menue(u"Diplomauswertungen");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->aktiv);
    EXPECT_TRUE(oProgrammFkt->SichtbarInHauptwin(f->pFormFilter_));
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Diplom);
    EXPECT_EQ(f->pcLC->ActivePage(), f->psAuswertungen);
    EXPECT_TRUE(spur.Hat("TKVModulDiplomFkt.ZeigeAufHaupttab in"));
    EXPECT_TRUE(spur.Hat("TKVModulDiplomFkt.ZeigeAufHaupttab out"));
    // After creation: no evaluation open, the marks at 0, only the award lists and the whole log
    // reach their data.
    for (TdbQSO* q : f->dbQSO) EXPECT_EQ(q, nullptr);
    for (TLabel* l : f->lMarkiert) EXPECT_EQ(U8(l->Caption()), "0");
    EXPECT_FALSE(f->Logs[0].brow->Datenzugriff_gesperrt);
    for (Integer i = 1; i < 6; ++i) EXPECT_TRUE(f->Logs[i].brow->Datenzugriff_gesperrt) << i;
    for (auto* s : {&f->Diplome, &f->Filter, &f->Auswertungen}) EXPECT_FALSE(s->brow->Datenzugriff_gesperrt);
    EXPECT_EQ(U8(f->Caption()), T(u"Korvane - Diplomauswertungen") + "  -  " + U8(logbuch->Name()));
    EXPECT_TRUE(f->isVisibleP(f->panelDipAuswertung_));
    EXPECT_FALSE(f->isVisibleP(f->pcLogs_));
    Bild(haupt, u"weg_diplome_auswertungen");

    // "Diplome" and "Diplomfilter" reuse the window at their tabs.
    Menue(u"Diplome");
    EXPECT_EQ(Fenster(), f);
    EXPECT_EQ(f->pcLC->ActivePage(), f->psDiplome);
    Bild(haupt, u"weg_diplome_katalog");
    Menue(u"Diplomfilter");
    EXPECT_EQ(Fenster(), f);
    EXPECT_EQ(f->pcLC->ActivePage(), f->psFilter);
    Bild(haupt, u"weg_diplome_filter");

    // Another logbook makes the window stale.
    TdbProject neu(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    neu.Clear();
    neu.setName(u"Zweites");
    ASSERT_TRUE(neu.Add());
    ASSERT_TRUE(Projecte().setAktProject(neu.autore(), true));
    Menue(u"Diplome");
    ASSERT_NE(Fenster(), nullptr);
    EXPECT_EQ(oKVModulDiplomFkt->projectautorehaupttab, neu.autore());
    EXPECT_NE(U8(Fenster()->Caption()).find("Zweites"), std::string::npos);
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

TEST_F(DiplomFensterWeg, HidingFreesTheWindowWithoutPreloadKeepsItWithAndAPreloadedWindowTakesNoPanelCall) {
    Menue(u"Diplome");
    ASSERT_NE(Fenster(), nullptr);
    const bool preload = KV7Fkt(eKV7FktPreload);
    ASSERT_TRUE(haupt->hideall_(false, false));
    Pumpe();
    if (preload) {
        ASSERT_NE(Fenster(), nullptr);
        EXPECT_FALSE(Fenster()->aktiv);
        EXPECT_FALSE(oProgrammFkt->SichtbarInHauptwin(Fenster()->pFormFilter_));
        EXPECT_FALSE(oKVModulDiplomFkt->DoFormInitRechtsCtrlHaupttab());
        TFilterDipForm* alt = Fenster();
        Menue(u"Diplome");
        EXPECT_EQ(Fenster(), alt);
    } else {
        EXPECT_EQ(Fenster(), nullptr);
    }
    // A preloaded window (built, not shown) answers no panel call, so the dispatcher asks on.
    ASSERT_TRUE(haupt->hideall_(false, false));
    Pumpe();
    oKVModulDiplomFkt->EntfernePreloads();
    EXPECT_EQ(Fenster(), nullptr);
    spur.zeilen.clear();
    EXPECT_TRUE(oKVModulDiplomFkt->LadeVorAufHaupttab());
    EXPECT_TRUE(spur.Hat("TKVModulDiplomFkt.LadeVorAufHaupttab out (ja)"));
    EXPECT_FALSE(oKVModulDiplomFkt->LadeVorAufHaupttab());
    EXPECT_FALSE(oKVModulDiplomFkt->DoFormInitRechtsCtrlHaupttab());
    EXPECT_FALSE(oKVModulDiplomFkt->DoFormSpeichereRechtsCtrlHaupttab(true));
}

TEST_F(DiplomFensterWeg, EscAsksBeforeLeavingOnlyStopsARunningExportAndF10IsAlwaysConsumed) {
    Menue(u"Diplomauswertungen");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    // A running export is asked to stop; nothing is asked and the window stays.
    f->InExport = true;
    Word k = VK_ESCAPE;
    oKVModulDiplomFkt->DoFormKeyDownHaupttab(nullptr, k, 0);
    EXPECT_EQ(k, 0);
    EXPECT_TRUE(f->Exportabbruchangefordert);
    EXPECT_TRUE(fragen.empty());
    f->InExport = false;
    f->InFunktionDatenListe = true;
    k = VK_ESCAPE;
    f->FormKeyDown(nullptr, k, 0);
    EXPECT_TRUE(f->datenlisteabbruchangefordert);
    EXPECT_TRUE(fragen.empty());
    f->InFunktionDatenListe = false;

    // F10: the start button is not on screen, nothing is clicked, the key is consumed.
    k = VK_F10;
    f->FormKeyDown(nullptr, k, 0);
    EXPECT_EQ(k, 0);

    // No: the window stays; yes: the start page comes back.
    kv::test::DrueckeTaste(f->Auswertungen.brow, VK_ESCAPE);
    Pumpe();
    EXPECT_EQ(fragen, std::vector<std::string>{T(u"Beenden") + "|" + T(u"Diplomauswertung verlassen?")});
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Diplom);
    ja = true;
    kv::test::DrueckeTaste(f->Auswertungen.brow, VK_ESCAPE);
    Pumpe();
    EXPECT_NE(KVModulHauptFkt().akthauptmodul, eHauptModul_Diplom);
    EXPECT_TRUE(haupt->Felder().startbildschirmsichtbar);

    // The close button leaves without asking.
    fragen.clear();
    Menue(u"Diplomfilter");
    ASSERT_NE(Fenster(), nullptr);
    Fenster()->MenueEintrag(Fenster()->popupFilter, Uebersetze(u"Schließen"))->Click();
    Pumpe();
    EXPECT_TRUE(fragen.empty());
    EXPECT_NE(KVModulHauptFkt().akthauptmodul, eHauptModul_Diplom);
}

TEST_F(DiplomFensterWeg, AFilterForAnAwardSwitchesToTheFilterTabAndAnEvaluationForAFilterNeedsAFilter) {
    const Integer wae = Diplom(815, "WAE");
    Menue(u"Diplome");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    f->DiplomBrowCtrl->UpdateBrow();
    Auf(f->Diplome.brow, wae);
    ASSERT_TRUE(f->Diplome.brow->iAktueller());
    f->MenueEintrag(f->popupDiplome, Uebersetze(u"Filter erstellen"))->Click();
    Pumpe();
    // The filter dialog (whatever it answered) left the filter tab selected.
    EXPECT_EQ(f->pcLC->ActivePage(), f->psFilter);

    // An empty filter list: "Auswertung erstellen" does nothing and the tab stays.
    TdbDipFilter(eDipFilter, eTreiberSQLite).LeereTabelle(false);
    f->FilterBrowCtrl->UpdateBrow();
    bool dialog = false;
    antwort = [&](const TDialogRequest& r) {
        dialog = dialog || r.Kind == dkForm;
        TDialogAnswer a;
        a.Result = mrCancel;
        return a;
    };
    f->MenueEintrag(f->popupFilter, Uebersetze(u"Auswertung erstellen"))->Click();
    Pumpe();
    EXPECT_FALSE(dialog);
    EXPECT_EQ(f->pcLC->ActivePage(), f->psFilter);
}

TEST_F(DiplomFensterWeg, TheEvaluationDialogProposesTheFiltersNameTakesTheLogbookAndWarnsWithoutNameOrLogbook) {
    Diplom(816, "WAC");
    const Integer filter = Filter(u"WAC", u"CW", 816);
    Menue(u"Diplomfilter");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    f->FilterBrowCtrl->UpdateBrow();
    TdbDipFilter fl(eDipFilter, eTreiberSQLite);
    ASSERT_TRUE(fl.FindeNr(filter));
    Auf(f->Filter.brow, fl.getWorkRefNr());
    std::vector<std::string> achtung;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Achtung = [&](const String&, const String& s) { achtung.push_back(U8(s)); };
    SetMessageDialogHooks(h);
    TDiplomAuswertungEingForm* form = nullptr;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        form = dynamic_cast<TDiplomAuswertungEingForm*>(r.Form);
        if (!form) return a;
        EXPECT_EQ(U8(form->Caption()), T(u"Eingabe Auswertung"));
        EXPECT_EQ(U8(form->eName->Text()), "WAC CW");
        EXPECT_EQ(U8(form->eFName->Text()), "WAC");
        EXPECT_EQ(U8(form->eKlasse->Text()), "CW");
        EXPECT_EQ(U8(form->memoKurztext->Text()), "Kurz WAC");
        EXPECT_EQ(U8(form->eLBName->Text()), U8(logbuch->Name()));
        EXPECT_TRUE(form->eLBName->Enabled());
        form->Show();
        Pumpe();
        Bild(form, u"weg_diplome_eingabe_auswertung");
        // Without a name it warns and stays.
        form->eName->SetText(String());
        form->btnEndeKv4->Click();
        EXPECT_EQ(form->ModalResult(), mrNone);
        form->eName->SetText(u"abc");
        form->checkLE_schnell->SetChecked(true);
        form->btnEndeKv4->Click();
        a.Result = form->ModalResult();
        return a;
    };
    EXPECT_EQ(f->pcLC->ActivePage(), f->psFilter);
    f->MenueEintrag(f->popupFilter, Uebersetze(u"Auswertung erstellen"))->Click();
    Pumpe();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(achtung, std::vector<std::string>{T(u"kein Name angegeben")});
    EXPECT_EQ(f->pcLC->ActivePage(), f->psAuswertungen);
    // Stored with its first letter raised, its descriptor file named by its number.
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(a.Erste(1, eDBLimitAll, String()));
    EXPECT_EQ(U8(a.Name()), "Abc");
    EXPECT_TRUE(a.checkQSOLE_schnell());
    EXPECT_EQ(a.RefLBProject(), logbuch->autore());
    EXPECT_EQ(a.RefFilterOrig(), 816 + 500);
    String nr = IntToStr(a.autore());
    while (nr.size() < 6) nr.insert(nr.begin(), u'0');
    const TLZuvuzev ll = a.getLL_();
    EXPECT_EQ(U8(kv::detail::Txt(ll.ImportDatei)), "D" + U8(nr) + ".DAT");
    // The record is packed: its numbers are compared by value.
    EXPECT_EQ(Integer(ll.DateiTyp), 9);
    EXPECT_EQ(Integer(ll.QSOIndexe), 30);
    EXPECT_EQ(Integer(ll.LBIndexe), 30);
    EXPECT_EQ(U8(kv::detail::Txt(ll.Zuvuzevprogramm)), "KORVANE7");

    // A change: the logbook field is disabled and its button says why.
    form = nullptr;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        form = dynamic_cast<TDiplomAuswertungEingForm*>(r.Form);
        if (!form) return a;
        EXPECT_FALSE(form->eLBName->Enabled());
        EXPECT_EQ(U8(form->lCaption2->Caption()), T(u"Auswertung ändern"));
        form->btnHoleZuvuzev->Click();
        form->eLBName->SetText(String());
        form->btnEndeKv4->Click();
        EXPECT_EQ(form->ModalResult(), mrNone);
        a.Result = mrCancel;
        return a;
    };
    f->AuswertungBrowCtrl->UpdateBrow();
    Auf(f->Auswertungen.brow, a.getWorkRefNr());
    f->btnAuswertungAendernKv4->Click();
    Pumpe();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(hinweise, std::vector<std::string>{T(u"Auswertung ändern") + "|" +
                                                 T(u"Ein Zuvuzev kann nur bei einer neuen Auswertung zugeordnet werden")});
    EXPECT_EQ(achtung.back(), T(u"kein Zuvuzev angegeben"));
}

TEST_F(DiplomFensterWeg, DeletingTwoEvaluationsAsksOnceAndEmptiesTheirListsButNotTheLogbook) {
    const Integer a1 = Auswertung(u"Eins", 0), a2 = Auswertung(u"Zwei", 0);
    TdbQSO log(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    log.Clear();
    log.LbSet(2, u"DL1ABC");
    log.LbSet(1, u"2024-05-03");
    ASSERT_TRUE(log.Add(eDBChangeStd, true));
    const Integer vorher = Zeilen(TdbQSO(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite));
    for (Integer ref : {a1, a2}) {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(a.reloadRef(ref));
        for (enumLbWas l : {eLbFiVorauswahl, eLbFiAuswahl, eLbFiEingereicht, eLbFiBestaetigt, eLbFiGesperrt}) {
            TdbQSO q(&a.QSOSicht(), l, eDBFlushNein, eTreiberSQLite);
            q.Clear();
            q.LbSet(2, u"DL1ABC");
            q.LbSet(1, u"2024-05-03");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    ja = true;
    TStringList refs;
    refs.Add(IntToStr(a1));
    refs.Add(IntToStr(a2));
    ASSERT_TRUE(DipAuswertungFkt().Loeschen(refs));
    EXPECT_EQ(fragen, std::vector<std::string>{T(u"Löschen") + "|" + T(u"alle selektierten Einträge löschen?")});
    EXPECT_EQ(Zeilen(TdbProject(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite)), 0);
    EXPECT_EQ(Zeilen(TdbQSO(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite)), vorher);

    // One evaluation is asked for by its name; No deletes nothing.
    const Integer a3 = Auswertung(u"Drei", 0);
    fragen.clear();
    ja = false;
    refs.Clear();
    refs.Add(IntToStr(a3));
    EXPECT_FALSE(DipAuswertungFkt().Loeschen(refs));
    EXPECT_EQ(fragen, std::vector<std::string>{T(u"Löschen") + "|" + T(u"Auswertung löschen?") + " (Drei)"});
    EXPECT_EQ(Zeilen(TdbProject(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite)), 1);
}

TEST_F(DiplomFensterWeg, TheSummaryWritesDipZFShowsItAndSaysWhenItFailsOrTheFilterIsMissing) {
    const Integer ohne = Auswertung(u"Ohne Filter", 0), mit = Auswertung(u"Mit Filter", 1234);
    Menue(u"Diplomauswertungen");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    f->AuswertungBrowCtrl->UpdateBrow();
    Auf(f->Auswertungen.brow, ohne);
    f->btnAuswertungZFKv4->Click();
    Pumpe();
    ASSERT_EQ(boxen, std::vector<std::string>{T(u"Kein Filter angegeben!")});
    EXPECT_TRUE(f->btnAuswertungZFKv4->Enabled());

    TZusammenfassung zf;
    TRolleEinsatz<IDipZusammenfassung> einsatz(DipZusammenfassungRolle(), zf);
    const std::filesystem::path datei = std::filesystem::path(U8(Setups().getDirs()->DirTemp)) / "DipZF.rtf";
    std::filesystem::create_directories(datei.parent_path());
    std::ofstream(datei) << "alt";
    String gezeigt;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (r.Form) gezeigt = r.Form->Caption();
        if (r.Form) Bild(r.Form, u"weg_diplome_zf");
        return a;
    };
    Auf(f->Auswertungen.brow, mit);
    f->btnAuswertungZFKv4->Click();
    Pumpe();
    EXPECT_EQ(zf.laeufe, 1);
    EXPECT_TRUE(zf.offen);
    EXPECT_TRUE(zf.mitFortschritt);
    for (TdbQSO* q : f->dbQSO) EXPECT_EQ(q, nullptr);
    std::ifstream in(datei, std::ios::binary);
    const std::string inhalt((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(inhalt.find("Zusammenfassung Mit Filter"), std::string::npos) << inhalt;
    EXPECT_EQ(U8(gezeigt), T(u"Protokoll"));
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(a.reloadRef(mit));
    EXPECT_EQ(a.Ergebnis(), 57);

    // A failed summary is said; the row comes back.
    boxen.clear();
    zf.gelingt = false;
    f->btnAuswertungZFKv4->Click();
    Pumpe();
    EXPECT_EQ(boxen, std::vector<std::string>{T(u"Die Zusammenfassung konnte nicht erstellt werden.")});
    EXPECT_TRUE(f->btnAuswertungZFKv4->Enabled());
}

TEST_F(DiplomFensterWeg, AFiltersTransferFileComesBackAsAFurtherOwnFilterAndARefusedFileChangesNothing) {
    const Integer filter = Filter(u"DLD", u"SSB", 900);
    Menue(u"Diplomfilter");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    f->FilterBrowCtrl->UpdateBrow();
    TdbDipFilter fl(eDipFilter, eTreiberSQLite);
    ASSERT_TRUE(fl.FindeNr(filter));
    Auf(f->Filter.brow, fl.getWorkRefNr());
    const std::filesystem::path datei = wurzel / "transfer.kvf";
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (r.Kind == dkSaveFile || r.Kind == dkOpenFile) {
            a.Value = Utf8ToString(datei.string());
            a.Result = mrOk;
        }
        return a;
    };
    f->btnFilterExportKv4->Click();
    Pumpe();
    ASSERT_TRUE(std::filesystem::exists(datei));
    const Integer vorher = Zeilen(TdbDipFilter(eDipFilter, eTreiberSQLite));
    f->btnFilterImportKv4->Click();
    Pumpe();
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    EXPECT_EQ(Zeilen(TdbDipFilter(eDipFilter, eTreiberSQLite)), vorher + 1);
    std::vector<std::string> namen;
    TdbDipFilter alle(eDipFilter, eTreiberSQLite);
    for (bool ok = alle.Erste(1, eDBLimitAll, String()); ok; ok = alle.Naechste(false, true)) namen.push_back(U8(alle.Name()));
    const std::string erwartet = "DLD (Import " + U8(Dates().TodayString(u"yyyy-mm-dd")) + ")";
    EXPECT_NE(std::find(namen.begin(), namen.end(), erwartet), namen.end());

    // A file that is no transfer file is refused and says so.
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << "kein Filter";
    f->btnFilterImportKv4->Click();
    Pumpe();
    EXPECT_EQ(boxen, std::vector<std::string>{T(u"Die Datei ist keine Filterdatei oder ist beschädigt; es wurde nichts geändert.")});
    EXPECT_EQ(Zeilen(TdbDipFilter(eDipFilter, eTreiberSQLite)), vorher + 1);
}

TEST_F(DiplomFensterWeg, TheDownloadNoticeOpensOnlyAWebAddress) {
    Menue(u"Diplome");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    for (const auto& [adresse, oeffnet] : {std::pair{u"", false}, std::pair{u"file:///etc/passwd", false},
                                           std::pair{u"https://diplome.example/db", true}}) {
        SCOPED_TRACE(U8(adresse));
        ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", u"DiplomDatenbankAdresse", adresse, 0));
        hinweise.clear();
        geoeffnet.clear();
        f->menueDiplomeinlesenladenClick();
        ASSERT_EQ(hinweise.size(), 1u);
        EXPECT_NE(hinweise[0].find(T(u"Entpacken Sie die Datenbankdatei von der folgenden Internetseite in das "
                                     u"Diplomverzeichnis von Korvane.")),
                  std::string::npos);
        EXPECT_EQ(geoeffnet, oeffnet ? std::vector<std::string>{U8(adresse)} : std::vector<std::string>{});
    }
}

TEST_F(DiplomFensterWeg, TheLabelBarWrapsAndTheOverviewPlacesItsTilesBySize) {
    // Label bar: a row ends where the next control would pass the width less 200; rows start at
    // 30, the bar is at least 75 high.
    std::vector<std::unique_ptr<TLabel>> l;
    std::vector<TControl*> c;
    for (Integer w : {30, 120, 40, 120, 40, 120}) {
        l.push_back(std::make_unique<TLabel>(nullptr));
        l.back()->SetAutoSize(false);
        l.back()->SetBounds(0, 0, w, 40);
        c.push_back(l.back().get());
    }
    EXPECT_EQ(DipTabsPlatzieren(c, 1000, 30, 200, 30, 75), 75);
    EXPECT_EQ(c[5]->Left(), 350);
    EXPECT_EQ(DipTabsPlatzieren(c, 520, 30, 200, 30, 75), 110);
    EXPECT_EQ(c[3]->Left(), 190);
    EXPECT_EQ(c[3]->Top(), 30);
    EXPECT_EQ(c[4]->Left(), 30);
    EXPECT_EQ(c[4]->Top(), 70);
    EXPECT_EQ(c[5]->Left(), 70);

    const auto wx = [](Integer v) { return v; };
    TDipUebersichtMasse m = DipUebersichtMasse(760, 520, 150, wx);
    EXPECT_FALSE(m.Kompakt);
    EXPECT_EQ(m.luecke, 8);
    EXPECT_EQ(m.kachelBreite, 200);
    EXPECT_EQ(m.kachelHoehe, 400);
    EXPECT_EQ(m.kachel[TFilterDipForm::kDiplome].Left, 32);
    EXPECT_EQ(m.kachel[TFilterDipForm::kFilter].Left, 248);
    EXPECT_EQ(m.kachel[TFilterDipForm::kAuswertungen].Left, 464);
    EXPECT_EQ(DipUebersichtMasse(600, 300, 150, wx).kachelHoehe, 300);
    m = DipUebersichtMasse(760, 520, 250, wx);
    ASSERT_TRUE(m.Kompakt);
    const TRect &k = m.kachel[TFilterDipForm::kDiplome], &fi = m.kachel[TFilterDipForm::kFilter],
                &a = m.kachel[TFilterDipForm::kAuswertungen];
    EXPECT_EQ(k.Top, fi.Top);
    EXPECT_GT(fi.Left, k.Right);
    EXPECT_EQ(a.Left, k.Left);
    EXPECT_EQ(a.Right - a.Left, 2 * (k.Right - k.Left) + m.luecke);
    EXPECT_GT(a.Top, k.Bottom);
}

TEST_F(DiplomFensterWeg, ThePanelHooksWriteNothingWithoutPanelsAndAHiddenWindowRefitsOnlyWhenForced) {
    Menue(u"Diplome");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    if (!KV7Fkt(eKV7FktRechts)) {
        EXPECT_EQ(f->ShowControlRechtsCtrl, nullptr);
        spur.zeilen.clear();
        f->AktualisiereRechts();
        f->DoFormInitRechtsCtrl();
        f->DoFormSpeichereRechtsCtrl(true);
        for (const std::string& z : spur.zeilen) EXPECT_EQ(z.find("TFilterDipForm"), std::string::npos) << z;
    } else {
        ASSERT_NE(f->ShowControlRechtsCtrl, nullptr);
        f->aktiv = false;
        spur.zeilen.clear();
        f->DoFormInitRechtsCtrl();
        EXPECT_FALSE(spur.Hat("TFilterDipForm.DoFormInitRechtsCtrl in"));
        f->DoFormSpeichereRechtsCtrl(false);
        EXPECT_TRUE(spur.Hat("TFilterDipForm.DoFormSpeichereRechtsCtrl in"));
        f->aktiv = true;
    }
    if (KV7Fkt(eKV7FktZoom)) {
        ASSERT_TRUE(haupt->hideall_(false, false));
        Pumpe();
        ASSERT_NE(Fenster(), nullptr) << "the zoom look keeps the hidden window preloaded";
        f = Fenster();
        f->pFormFilter_->SetVisible(false);
        spur.zeilen.clear();
        const Integer laeufe = f->Uebersichtlaeufe;
        f->AnpassungNachZoom(false);
        EXPECT_TRUE(f->Form_anpassungnachzoomvorgemerkt);
        EXPECT_EQ(f->Uebersichtlaeufe, laeufe);
        f->AnpassungNachZoom(true);
        EXPECT_TRUE(spur.Hat("TFilterDipform.AnpassungNachZoom in"));
        EXPECT_TRUE(spur.Hat("TFilterDipform.AnpassungNachZoom out"));
        EXPECT_FALSE(f->Form_anpassungnachzoomvorgemerkt);
        EXPECT_EQ(f->Uebersichtlaeufe, laeufe + 1);
    }
}

TEST_F(DiplomFensterWeg, TheExportProgressShowsEveryFiftiethQSOAtItsPlaceInTheThousandAndStopsOnRequest) {
    Menue(u"Diplomauswertungen");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    bool abbruch = false;
    f->ZeigeExportFortschritt(0, 0, 3000, String(), abbruch);
    ASSERT_NE(f->FortschrittWinCtrl, nullptr);
    TProgressBar* bar = f->FortschrittWinCtrl->getProgressEinzeln();
    ASSERT_NE(bar, nullptr);
    for (Integer i = 1; i <= 2549; ++i) f->ZeigeExportFortschritt(1, i, 3000, u"DL1ABC", abbruch);
    EXPECT_EQ(bar->Position(), 500);  // QSO 2,500 was the last shown
    EXPECT_FALSE(abbruch);
    f->Exportabbruchangefordert = true;
    f->ZeigeExportFortschritt(1, 2550, 3000, u"DL1ABC", abbruch);
    EXPECT_TRUE(abbruch);
    EXPECT_EQ(bar->Position(), 500);
    f->ZeigeExportFortschritt(2, 0, 0, String(), abbruch);
    EXPECT_EQ(f->FortschrittWinCtrl, nullptr);
    f->Exportabbruchangefordert = false;

    // The catalogue import's window is sized to the record count and asks the import to stop.
    abbruch = false;
    f->ZeigeImportFortschritt(0, 0, 5000, abbruch);
    ASSERT_NE(f->FortschrittWinCtrl, nullptr);
    EXPECT_EQ(f->FortschrittWinCtrl->getProgressEinzeln()->Max(), 5000);
    f->datenlisteabbruchangefordert = true;
    f->ZeigeImportFortschritt(1, 10, 5000, abbruch);
    EXPECT_TRUE(abbruch);
    f->ZeigeImportFortschritt(2, 0, 0, abbruch);
    EXPECT_EQ(f->FortschrittWinCtrl, nullptr);
}

TEST_F(DiplomFensterWeg, TheClassicSchemeKeepsThePageTabsShowsTheTitleAndStartsTheTabsAt100) {
    const enumFarbschema alt = Setups().getLayout()->FarbschemaIntern;
    Setups().getLayout()->FarbschemaIntern = eFarbschemaKV2;
    Menue(u"Diplomauswertungen");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    if (!KV7Fkt(eKV7FktAllg)) {
        for (Integer i = 0; i < f->pcLC->PageCount(); ++i) EXPECT_TRUE(f->pcLC->Pages(i)->TabVisible());
        EXPECT_EQ(f->panelDipAuswertung_->Top(), f->Wert2ScreenX(100, eFontFaktorHeight));
    }
    for (Integer i = 0; i < f->pcLogs_->PageCount(); ++i) EXPECT_TRUE(f->pcLogs_->Pages(i)->TabVisible());
    EXPECT_TRUE(f->isVisibleP(f->panelReportTitel_));
    EXPECT_FALSE(f->isVisibleP(f->panelTabsDipAuswertung));
    // The bottom bars keep the height the layout gives them: no growth by the status strip.
    f->resizePanelButtons();
    EXPECT_EQ(f->Logs[0].unten->Height(), f->Diplome.unten->Height());
    Bild(haupt, u"weg_diplome_klassisch");
    ASSERT_TRUE(haupt->hideall_(false, false));
    Pumpe();
    oKVModulDiplomFkt->EntfernePreloads();
    Setups().getLayout()->FarbschemaIntern = alt;
}

TEST_F(DiplomFensterWeg, TheNewLayoutOpensOnTheOverviewWhoseTilesLeadToTheirTabs) {
    ASSERT_TRUE(KV7Fkt(eKV7FktNurNeuLayout)) << "the overview belongs to the current layout";
    haupt->SetBounds(0, 0, 1400, 900);
    // A show without a tab keeps the window's page: a new window stands on the overview.
    oKVModulHauptFkt->HauptFkt(eHauptModul_Diplom, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Pumpe();
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->container->ActivePage(), f->tabUebersicht);
    EXPECT_EQ(U8(f->lueberschriftallgkv7->Caption()), T(u"DIPLOM-AUSWERTUNGEN - ÜBERSICHT"));
    EXPECT_GT(f->Uebersichtlaeufe, 0);
    const TRect k = f->Kacheln[TFilterDipForm::kDiplome].panel->BoundsRect();
    EXPECT_GT(k.Right - k.Left, 0);
    Bild(haupt, u"weg_diplome_uebersicht");
    // The filter tile leads to the filter tab.
    f->Kacheln[TFilterDipForm::kFilter].panel->OnClick(nullptr);
    Pumpe();
    EXPECT_EQ(f->container->ActivePage(), f->tabaktuell);
    EXPECT_EQ(f->pcLC->ActivePage(), f->psFilter);
}

TEST_F(DiplomFensterWeg, TheDeleteKeyDeletesThroughTheTabsHandlerAndTheCataloguePrintNeedsTheFirstKey) {
    const Integer ref = Auswertung(u"Weg", 0);
    Menue(u"Diplomauswertungen");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    f->AuswertungBrowCtrl->UpdateBrow();
    Auf(f->Auswertungen.brow, ref);
    ja = true;
    // The list never deletes by itself: its handler asks and deletes.
    ASSERT_TRUE(static_cast<bool>(f->Auswertungen.brow->OnBefore_Loesch));
    EXPECT_FALSE(f->Auswertungen.brow->OnBefore_Loesch());
    EXPECT_EQ(fragen, std::vector<std::string>{T(u"Löschen") + "|" + T(u"Auswertung löschen?") + " (Weg)"});
    EXPECT_EQ(Zeilen(TdbProject(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite)), 0);
    // The whole log's list answers no and does nothing.
    fragen.clear();
    EXPECT_FALSE(f->Logs[0].brow->OnBefore_Loesch());
    EXPECT_TRUE(fragen.empty());

    // The catalogue print offers its range on the first key (the name) only.
    TdbDipDiplom d(eDipDiplomEig, eTreiberSQLite);
    TZDVonBisDiplom bereich(f->Diplome.brow, nullptr, &d, Uebersetze(u"Diplom-Liste"));
    EXPECT_EQ(bereich.Initialisiert, f->Diplome.brow->GetCurrentKeyNr() == 1);
    EXPECT_NE(f->Diplome.brow->GetCurrentKeyNr(), 1);
}

// The note buttons of "Eingabe Auswertung": the evaluation's note is written to the note table and
// its number stored with the evaluation on OK; the filter's note goes to the own filters' notes
// and its number into the working list and the filter's own row, so that it is there after the
// working list is read anew at the next start. A new evaluation cancelled after its note is not
// stored.
TEST_F(DiplomFensterWeg, TheEvaluationDialogsNoteButtonsWriteTheNotesAndKeepTheirNumbers) {
    Diplom(817, "WAZ");
    TdbDipFilter eig(eDipFilterEig, eTreiberSQLite);
    eig.Clear();
    eig.setName(u"WAZ");
    eig.setDipNr(817);
    eig.setEig(u'E');
    ASSERT_TRUE(eig.SpeicherFilter(true, false));
    const Integer eigNr = eig.getAutore();
    DipFilterFkt().FilterEinlesen();
    const Integer ref = Auswertung(u"Mit Notiz", eigNr);
    Menue(u"Diplomauswertungen");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    f->AuswertungBrowCtrl->UpdateBrow();
    Auf(f->Auswertungen.brow, ref);
    std::vector<std::string> fehler;
    TMessageDialogHooks h = MessageDialogHooks();
    h.Fehler = [&](const String& s) { fehler.push_back(U8(s)); };
    SetMessageDialogHooks(h);

    // The memo dialog shows the note it was given and takes the next text of `texte`.
    std::vector<std::string> gezeigt, captions;
    std::vector<String> texte;
    bool abbrechen = false;
    TDiplomAuswertungEingForm* form = nullptr;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* m = dynamic_cast<TToolsMemoForm*>(r.Form)) {
            captions.push_back(U8(m->Caption()));
            gezeigt.push_back(U8(Trim(m->memo1->Lines().Text())));
            if (texte.empty()) return a;
            m->memo1->Lines().SetText(texte.front());
            texte.erase(texte.begin());
            m->btnEndekv4->Click();
            a.Result = m->ModalResult() == mrNone ? mrOk : m->ModalResult();
            return a;
        }
        form = dynamic_cast<TDiplomAuswertungEingForm*>(r.Form);
        if (!form) return a;
        EXPECT_TRUE(form->btnFilterNotiz->Enabled());
        form->btnAuswertungNotiz->Click();
        form->btnFilterNotiz->Click();
        if (abbrechen) return a;
        form->btnEndeKv4->Click();
        a.Result = form->ModalResult();
        return a;
    };
    texte = {u"Notiz zur Auswertung {\\par}", u"Notiz zum Filter"};
    f->btnAuswertungAendernKv4->Click();
    Pumpe();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(captions, (std::vector<std::string>{T(u"Notizen"), T(u"Notizen")}));
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"", ""}));
    EXPECT_EQ(fehler, std::vector<std::string>{});

    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(a.FindeNr(ref));
    const Integer notiz = a.RefNotiz();
    ASSERT_GT(notiz, 0);
    EXPECT_EQ(U8(Trim(a.getNotiz())), "Notiz zur Auswertung {\\par}");
    // The filter's number stands in the working list and in the own row; its text in the own notes.
    TdbDipFilter w(eDipFilter, eTreiberSQLite);
    ASSERT_TRUE(w.FindeEigDipNr(u'E', eigNr));
    const Integer fnotiz = w.RefNotiz();
    ASSERT_GT(fnotiz, 0);
    ASSERT_TRUE(eig.FindeNr(eigNr));
    EXPECT_EQ(eig.RefNotiz(), fnotiz);
    TdbDipFilter n(eDipFilterNotizEig, eTreiberSQLite);
    ASSERT_TRUE(n.FindeNr(fnotiz));
    EXPECT_EQ(U8(Trim(n.SNotiz())), "Notiz zum Filter");
    DipFilterFkt().FilterEinlesen();
    ASSERT_TRUE(w.FindeEigDipNr(u'E', eigNr));
    EXPECT_EQ(w.RefNotiz(), fnotiz);

    // Opened again both notes come back, and a changed one keeps its number.
    gezeigt.clear();
    texte = {u"Geändert", u"Notiz zum Filter"};
    f->AuswertungBrowCtrl->UpdateBrow();
    Auf(f->Auswertungen.brow, ref);
    f->btnAuswertungAendernKv4->Click();
    Pumpe();
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"Notiz zur Auswertung {\\par}", "Notiz zum Filter"}));
    ASSERT_TRUE(a.FindeNr(ref));
    EXPECT_EQ(a.RefNotiz(), notiz);
    EXPECT_EQ(U8(Trim(a.getNotiz())), U8(u"Geändert"));

    // A new evaluation whose dialog is cancelled after its note leaves no evaluation behind.
    texte = {u"Verworfen"};
    abbrechen = true;
    form = nullptr;
    const Integer vorher = Zeilen(TdbProject(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite));
    TdbDipFilter fl(eDipFilter, eTreiberSQLite);
    ASSERT_TRUE(fl.FindeEigDipNr(u'E', eigNr));
    f->lTabsFilterClick();
    Pumpe();
    f->FilterBrowCtrl->UpdateBrow();
    Auf(f->Filter.brow, fl.getWorkRefNr());
    f->MenueEintrag(f->popupFilter, Uebersetze(u"Auswertung erstellen"))->Click();
    Pumpe();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Zeilen(TdbProject(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite)), vorher);
    ASSERT_TRUE(a.FindeNr(ref));
    EXPECT_EQ(U8(a.Name()), "Mit Notiz");
    EXPECT_EQ(U8(Trim(a.getNotiz())), U8(u"Geändert"));
}

// A side function handed to the module opens the right-hand panel at the named setting once; the
// three award tabs take their own background theme.
TEST_F(DiplomFensterWeg, TheSideFunctionOpensThePanelAtItsSettingOnceAndEachTabHasItsTheme) {
    ASSERT_TRUE(KV7Fkt(eKV7FktRechts)) << "the current look has the right-hand panels";
    const String gruppe = Uebersetze(u"Listeneinstellungen");
    oKVModulHauptFkt->HauptFkt(eHauptModul_Diplom, eHauptFkt_ShowHaupt, eNebenFkt_OeffneRechts, false, 1, gruppe, nullptr,
                               nullptr, 0);
    Pumpe();
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->pcLC->ActivePage(), f->psDiplome);
    auto* r = dynamic_cast<TRechtsCtrlBasis*>(f->RechtsCtrl());
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->IstSichtbar());
    Integer g = -1;
    for (Integer i = 0; i < Integer(r->arr.size()); ++i)
        if (r->arr[size_t(i)].Feldattribut == eRechtsCtrlGruppe && r->arr[size_t(i)].Caption == gruppe) g = i;
    ASSERT_GE(g, 0);
    EXPECT_EQ(r->aktGruppeID, g - 1);
    // Consumed: the window keeps no side function for its next show.
    EXPECT_EQ(f->eNebenFkt, eNebenFkt_None);
    EXPECT_TRUE(f->sNebenFktParam.empty());
    Bild(haupt, u"weg_diplome_rechts");

    if (KV7Fkt(eKV7FktNurNeuLayout) && QkFarbschema() == eFarbschemaBuntKV7) {
        EXPECT_EQ(f->pFormFilter_->GetThemaMusterID(), eThemaMusterIDDipDiplom);
        f->lTabsFilterClick();
        Pumpe();
        EXPECT_EQ(f->pFormFilter_->GetThemaMusterID(), eThemaMusterIDDipFilter);
        f->ltabsAuswertungenClick();
        Pumpe();
        EXPECT_EQ(f->pFormFilter_->GetThemaMusterID(), eThemaMusterIDDipAuswertung);
    }
}

// The three lists on the award window's pages over filled tables: every award, filter and
// evaluation is a row built by its list's controller; the catalogue's short layout draws the "F"
// of each award on a full page, with the room of two letters before the names.
TEST_F(DiplomFensterWeg, TheWindowsPagesListAFilledCatalogueItsFiltersAndEvaluations) {
    std::vector<Integer> diplome;
    for (Integer i = 1; i <= 60; ++i) diplome.push_back(Diplom(300 + i, ("Diplom " + std::to_string(i)).c_str()));
    const Integer filter = Filter(u"Diplom 1", u"CW", 301);
    Filter(u"Diplom 2", u"SSB", 302);
    const Integer ausw = Auswertung(u"Diplom 1 CW", 301 + 500);
    Menue(u"Diplome");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(f->pcLC->ActivePage(), f->psDiplome);
    // The row text the list builds for a row; a data view builds it on its data set's row.
    auto zeile = [](TqkBrow* b, Integer ref) {
        if (b->getBrowTyp() == eBrowTypDBliste)
            if (TDataSet* ds = b->GetDataSet(); ds && ds->Active()) EXPECT_TRUE(ds->Locate(u"hrowID", TDBValue(ref)));
        RowRec rr;
        rr.Ref = ref;
        if (b->OnBuildRow) b->OnBuildRow(rr);
        return U8(AnsiToString(rr.Row));
    };
    TqkBrow* kat = f->Diplome.brow;
    f->DiplomBrowCtrl->UpdateBrow();
    kat->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    Pumpe();
    EXPECT_EQ(kat->GetFilterCount(), 60);
    EXPECT_EQ(zeile(kat, diplome[16]).substr(0, 18), "F;  317;Diplom 17;");
    Bild(haupt, u"weg_diplome_katalog_voll");

    kat->ChangebrLayout(ebrLayoutKurz, 0, kat->BrowID, true);
    kat->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    Pumpe();
    auto* dl = dynamic_cast<TqkBrowDBListe*>(kat->BrowDBListeCtrl.get());
    ASSERT_NE(dl, nullptr);
    ASSERT_NE(dl->Grid, nullptr);
    dl->Grid->Repaint();
    Pumpe();
    Bild(haupt, u"weg_diplome_katalog_kurz");
    const Integer raum = dl->Grid->Canvas().TextWidth(u"XX"), luecke = kat->Wert2ScreenX(10, false, eFontFaktorWidth);
    Integer kacheln = 0;
    for (const TZellenArrayCtrl& z : dl->arrZellen) {
        if (z.text.empty()) continue;
        // "F{left,width};Diplom n{left,width};"
        const size_t a1 = z.text.find(u'{'), k1 = z.text.find(u',', a1), a2 = z.text.find(u'{', k1), k2 = z.text.find(u',', a2);
        ASSERT_NE(k2, String::npos) << U8(z.text);
        EXPECT_EQ(U8(z.text.substr(0, a1)), "F");
        const Integer l1 = StrToIntDef(z.text.substr(a1 + 1, k1 - a1 - 1), 0), l2 = StrToIntDef(z.text.substr(a2 + 1, k2 - a2 - 1), 0);
        EXPECT_GE(l2 - l1 - 2 * luecke, raum) << U8(z.text);
        ++kacheln;
    }
    EXPECT_GT(kacheln, 5) << "a page of tiles";
    kat->ChangebrLayout(ebrLayoutLang, 0, kat->BrowID, true);

    f->lTabsFilterClick();
    Pumpe();
    f->FilterBrowCtrl->UpdateBrow();
    f->Filter.brow->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    Pumpe();
    EXPECT_EQ(f->Filter.brow->GetFilterCount(), 2);
    TdbDipFilter fl(eDipFilter, eTreiberSQLite);
    ASSERT_TRUE(fl.FindeNr(filter));
    EXPECT_EQ(zeile(f->Filter.brow, fl.getWorkRefNr()), "       " + std::to_string(fl.getWorkRefNr()) + ";Diplom 1;     301;;CW;;;");
    Bild(haupt, u"weg_diplome_filter_voll");

    f->ltabsAuswertungenClick();
    Pumpe();
    f->AuswertungBrowCtrl->UpdateBrow();
    f->Auswertungen.brow->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    Pumpe();
    EXPECT_EQ(f->Auswertungen.brow->GetFilterCount(), 1);
    EXPECT_EQ(zeile(f->Auswertungen.brow, ausw), " ;;Diplom 1 CW;" + U8(logbuch->Name()) + ";");
    Bild(haupt, u"weg_diplome_auswertungen_voll");
}

// The note of a supplied filter goes to the supplied filters' notes, its number into the supplied
// row, so that the working list read anew still links it.
TEST_F(DiplomFensterWeg, TheNoteOfASuppliedFilterGoesToTheSuppliedNotesAndKeepsItsLink) {
    TdbDipFilter kv(eDipFilterKV, eTreiberSQLite);
    kv.Clear();
    kv.setName(u"Geliefert");
    ASSERT_TRUE(kv.SpeicherFilter(true, false));
    const Integer kvNr = kv.getAutore();
    DipFilterFkt().FilterEinlesen();
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    a.Clear();
    a.setName(u"Geliefert");
    a.setRefLBProject(logbuch->autore());
    a.setRefFilterOrig(kvNr);
    a.setFilterEig(u'H');
    ASSERT_TRUE(a.Add());
    const Integer ref = a.getWorkRefNr();
    Menue(u"Diplomauswertungen");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    f->AuswertungBrowCtrl->UpdateBrow();
    Auf(f->Auswertungen.brow, ref);
    bool gezeigt = false;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer d;
        if (auto* m = dynamic_cast<TToolsMemoForm*>(r.Form)) {
            gezeigt = true;
            m->memo1->Lines().SetText(u"Geliefert notiert");
            m->btnEndekv4->Click();
            d.Result = mrOk;
        } else if (auto* e = dynamic_cast<TDiplomAuswertungEingForm*>(r.Form)) {
            e->btnFilterNotiz->Click();
            d.Result = mrCancel;
        }
        return d;
    };
    f->btnAuswertungAendernKv4->Click();
    Pumpe();
    ASSERT_TRUE(gezeigt);
    ASSERT_TRUE(kv.FindeNr(kvNr));
    const Integer notiz = kv.RefNotiz();
    ASSERT_GT(notiz, 0);
    TdbDipFilter n(eDipFilterNotizKV, eTreiberSQLite);
    ASSERT_TRUE(n.FindeNr(notiz));
    EXPECT_EQ(U8(Trim(n.SNotiz())), "Geliefert notiert");
    DipFilterFkt().FilterEinlesen();
    TdbDipFilter w(eDipFilter, eTreiberSQLite);
    ASSERT_TRUE(w.FindeEigDipNr(u'H', kvNr));
    EXPECT_EQ(w.RefNotiz(), notiz);
    EXPECT_EQ(U8(Trim(w.getNotiz(true))), "Geliefert notiert");
}

// How many of every second pixel (in both directions) of what the control shows are the bare
// panel face.
int Kahl(TControl* c) {
    TBitmap bild;
    if (!c || !GrabControl(c, TRect{0, 0, c->Width(), c->Height()}, bild)) return -1;
    const TColor kahl = static_cast<TColor>(ColorToRGB(clBtnFace));
    int n = 0;
    for (Integer y = 0; y < bild.Height(); y += 2)
        for (Integer x = 0; x < bild.Width(); x += 2)
            if (bild.Canvas().Pixels(x, y) == kahl) ++n;
    return n;
}

TEST_F(DiplomFensterWeg, InTheNewLookEveryButtonRowIsOfOnePieceWithItsPatternedPage) {
    haupt->SetBounds(0, 0, 1400, 900);
    const Integer filter = Filter(u"WAE", u"CW", 7);
    (void)filter;
    const Integer wae = Auswertung(u"WAE 2024", 507);
    Menue(u"Diplomauswertungen");
    TFilterDipForm* f = Fenster();
    ASSERT_NE(f, nullptr);
    // The pages, their spacers and the award tabs' bottom panels carry the page pattern; the
    // button rows and the small panels beside them one pattern with them.
    for (TFilterDipForm::TListenSeite* s : f->Seiten()) {
        const std::string n = U8(s->seite->Name());
        EXPECT_EQ(s->seite->Muster(), ePaintPSeiten) << n;
        EXPECT_EQ(s->abstand->Muster(), ePaintPSeiten) << n;
        EXPECT_EQ(s->buttons->Muster(), ePaintPSeiten) << n;
        EXPECT_EQ(s->rechts->Muster(), ePaintPSeiten) << n;
        if (s->status) EXPECT_EQ(s->status->Muster(), ePaintPSeiten) << n;
    }
    EXPECT_EQ(f->PanelsBeiDenKnoepfen().size(), 15u);
    for (auto* s : {&f->Diplome, &f->Filter, &f->Auswertungen}) {
        EXPECT_EQ(s->unten->Muster(), ePaintPSeiten);
        EXPECT_FALSE(s->oben->Visible());
    }
    // What the operator sees of each award tab's bottom: no bare panel face anywhere in the row.
    for (auto [tab, s] : {std::pair{&TFilterDipForm::ltabsdiplomeClick, &f->Diplome},
                          std::pair{&TFilterDipForm::lTabsFilterClick, &f->Filter},
                          std::pair{&TFilterDipForm::ltabsAuswertungenClick, &f->Auswertungen}}) {
        (f->*tab)();
        Pumpe();
        ASSERT_TRUE(s->unten->Showing());
        EXPECT_EQ(Kahl(s->unten), 0) << U8(s->unten->Name());
    }
    Bild(haupt, u"weg_diplome_knopfzeile");

    // The QSO lists of an opened evaluation: the same, with the status line at the row's foot,
    // its texts whole and on the pattern.
    Auf(f->Auswertungen.brow, wae);
    f->btnLogCheckStartKv4->Click();
    Pumpe();
    ASSERT_TRUE(f->isVisibleP(f->pcLogs_));
    f->QSOListen->Lauf->lpanelstartloggesamt->SetChecked(true);
    f->QSOListen->Lauf->btnStartWeiter->Click();
    Pumpe();
    for (Integer i : {0, 3}) {
        TFilterDipForm::TListenSeite& s = f->Logs[i];
        f->pcLogs_->SetActivePage(s.sheet);
        f->QSOListen->ListeGewechselt();
        Pumpe();
        ASSERT_TRUE(s.unten->Showing()) << i;
        EXPECT_EQ(s.status->Top() + s.status->Height(), s.unten->ClientHeight()) << i;
        for (Integer k = 0; k < s.status->ControlCount(); ++k) {
            TControl* l = s.status->Controls(k);
            EXPECT_LE(l->Top() + l->Height(), s.status->Height()) << U8(l->Name());
            if (auto* t = dynamic_cast<TLabel*>(l)) EXPECT_TRUE(t->Transparent()) << U8(l->Name());
        }
        EXPECT_EQ(Kahl(s.unten), 0) << i;
    }
    Bild(haupt, u"weg_diplome_knopfzeile_listen");
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

TEST_F(DiplomFensterWeg, TheButtonRowsTakeThePagePatternInTheCurrentLookTheLightOneInTheFifthAndNoneInTheClassic) {
    // Scheme: the pattern of the small panels and rows, of the pages (classic: none at all).
    const struct {
        enumFarbschema schema;
        enumPaintPanelMuster klein, seite;
    } faelle[] = {{eFarbschemaBuntKV7, ePaintPSeiten, ePaintPSeiten},
                  {eFarbschemaBuntKV5, ePaintPSeitenHell, ePaintPSeiten},
                  {eFarbschemaKV2, ePaintPNone, ePaintPNone}};
    const enumFarbschema alt = Setups().getLayout()->FarbschemaIntern;
    for (const auto& fall : faelle) {
        Setups().getLayout()->FarbschemaIntern = fall.schema;
        Menue(u"Diplomauswertungen");
        TFilterDipForm* f = Fenster();
        ASSERT_NE(f, nullptr) << int(fall.schema);
        for (TqkPaintPanel* p : f->PanelsBeiDenKnoepfen()) EXPECT_EQ(p->Muster(), fall.klein) << int(fall.schema) << U8(p->Name());
        for (TFilterDipForm::TListenSeite* s : f->Seiten()) {
            EXPECT_EQ(s->buttons->Muster(), fall.klein) << int(fall.schema) << U8(s->buttons->Name());
            EXPECT_EQ(s->seite->Muster(), fall.seite) << int(fall.schema) << U8(s->seite->Name());
        }
        ASSERT_TRUE(haupt->hideall_(false, false));
        Pumpe();
        oKVModulDiplomFkt->EntfernePreloads();
    }
    Setups().getLayout()->FarbschemaIntern = alt;
}

}  // namespace
