// The six QSO lists of an award evaluation in the running program on a logbook of 2,000 QSOs:
// opening ("QSO auflisten") with titles and counts, a missing filter, leaving with the summary,
// marks by the Insert key, moves between the lists with their dates (the date dialog, its tick,
// a cancel), the copy from the whole log, the deletion, the selection run (all, inverted, none,
// by a filter without rules, a stop click), its result panel and log picture, and the list print.
#include "apps/tests/common/laufendes_programm.h"

#include "awards/manage/dip_auswertung_fkt.h"
#include "core/facade/controllers.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "awards/manage/dip_filter_fkt.h"
#include "awards/tables/dip_druck_dialog.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/diplom_fkt.h"
#include "awards/window/dip_auswahllauf.h"
#include "awards/window/dip_modul.h"
#include "awards/window/dip_qsolisten.h"
#include "awards/window/filter_dip_form.h"
#include "entry/window/logeingabe.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/rollen.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "platform/gfx/printers.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "platform/vcl/window_effects.h"
#include "storage/project/project_records.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/table_family.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "ui/widgets/qk_paintdbctrlgrid.h"
#include "ui/menus/memo_dialog.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_datum.h"

#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <map>
#include <set>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }
std::string T(const char16_t* s) { return U8(Uebersetze(s)); }

constexpr Integer kQSOs = 2000;

class DiplomListenWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_diplisten_", {}, [] { oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7; });
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String& caption, const String&, const String& frage, bool, bool) {
            fragen.push_back(U8(caption) + "|" + U8(frage));
            return Integer(ja ? mrYes : mrNo);
        };
        h.Hinweis = [this](const String&, const String& ueberschrift, const String& s, bool, bool) {
            fertig.push_back(U8(ueberschrift) + "|" + U8(s));
            return false;
        };
        SetMessageDialogHooks(h);
        alt_ = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            a.Result = mrCancel;
            if (auto* d = dynamic_cast<TDiplomDatumEinfachEingForm*>(r.Form)) {
                datumFragen.push_back(U8(d->lCaption2->Caption()));
                if (datum.empty()) return a;
                d->dName->SetText(datum);
                d->CheckBox1->SetChecked(haken);
                if (screens) SaveFormScreenshot(d, u"dip_listen_datum");
                d->btnEndekv4->Click();
                a.Result = d->ModalResult();
                return a;
            }
            if (antwort) a = antwort(r);
            if (a.Result == mrNone) a.Result = mrCancel;
            return a;
        });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        screens = std::getenv("KORVANE_SCREENS") && *std::getenv("KORVANE_SCREENS");
        // The logbook: 2,000 QSOs, every tenth of a station worked portable.
        TdbQSO log(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        static const char16_t* const laender[5] = {u"DL", u"F", u"G", u"I", u"EA"};
        {
            TCacheKlammer k(log, true, true);
            for (Integer i = 1; i <= kQSOs; ++i) {
                log.Clear();
                String call = String(laender[i % 5]) + IntToStr(1 + i % 9) + u"A" + String(1, Char(u'A' + i % 26)) +
                              String(1, Char(u'A' + (i / 26) % 26));
                if (i % 10 == 0) call += u"/P";
                const Integer tag = 45000 + i / 4;
                for (auto [nr, text] : {std::pair<Integer, String>{1, String(Dates().DateToDateString(tag, u"yyyy-mm-dd"))},
                                        {2, call},
                                        {3, String(laender[i % 5])},
                                        {16, u"SSB"},
                                        {18, u"14.200"},
                                        {28, u"12:00"}})
                    ASSERT_TRUE(log.LbSet(nr, text));
                ASSERT_TRUE(log.Add(eDBChangeFast, false));
            }
        }
        logbuch->setZuvuzevAnzahl(log.Zaehle(String(), u"*"));
        ASSERT_TRUE(logbuch->Change(eDBChangeStd));
    }
    void TearDown() override {
        if (Printer().Printing()) Printer().Abort();
        SetDialogResponder(alt_);
        kvtest::TLaufendesProgramm::TearDown();
    }
    static TFilterDipForm* Fenster() { return oKVModulDiplomFkt ? oKVModulDiplomFkt->DiplomformHaupttab : nullptr; }
    void Bild(const char16_t* name) {
        if (screens) EXPECT_TRUE(SaveFormScreenshot(haupt, name));
    }
    // A filter of the working list (own, without rules).
    Integer Filter(const char16_t* name, Integer refOrig) {
        if (!DipFilterFkt().filtereingelesen) DipFilterFkt().FilterEinlesen();
        TdbDipFilter f(eDipFilter, eTreiberSQLite);
        f.Clear();
        f.setName(name);
        f.setEig(u'E');
        f.setRefOrig(refOrig);
        EXPECT_TRUE(f.SpeicherFilter(true, false));
        return refOrig;
    }
    Integer Auswertung(const char16_t* name, Integer filterRefOrig) {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        a.Clear();
        a.setName(name);
        a.setRefLBProject(logbuch->autore());
        a.setRefFilterOrig(filterRefOrig);
        a.setFilterEig(u'E');
        EXPECT_TRUE(a.Add());
        EXPECT_TRUE(DiplomAuswertungEingFkt().InitAuswertungProjectvonNull(a));
        return a.getWorkRefNr();
    }
    // The evaluation's QSO list of that kind with the log QSOs of these numbers (1-based).
    void InListe(Integer autore, enumLbWas art, std::initializer_list<Integer> nummern) {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(a.FindeNr(autore));
        TdbQSO log(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TdbQSO ziel(&a.QSOSicht(), art, eDBFlushNein, eTreiberSQLite);
        Integer n = 0;
        std::set<Integer> wo(nummern);
        for (bool ok = log.Erste(eKAll, eDBLimitAll, String()); ok; ok = log.Naechste(false, true))
            if (wo.count(++n)) ASSERT_TRUE(ziel.CopyFrom(&log, eDBcopyAdd, false, String(), true));
    }
    // Opens the window's evaluation list on the evaluation and presses "QSO auflisten".
    TFilterDipForm* Oeffne(Integer ref) {
        haupt->ZeigeDiplome(3);
        Pumpe();
        TFilterDipForm* f = Fenster();
        EXPECT_NE(f, nullptr);
        if (!f) return nullptr;
        f->Auswertungen.brow->SetAndUpdateBrowser(ref, eBrowRefExakt, true, String());
        Pumpe();
        f->btnLogCheckStartKv4->Click();
        Pumpe();
        return f;
    }
    static Integer Marken(TFilterDipForm* f) { return f->dbSelect->Zaehle(String(), u"*"); }
    static void Seite(TFilterDipForm* f, Integer i) {
        f->pcLogs_->SetActivePage(f->Logs[i].sheet);
        f->QSOListen->ListeGewechselt();
        Pumpe();
    }
    // Marks the rows of the list from its first: Insert moves on to the next row.
    static void MarkiereMitInsert(TFilterDipForm* f, Integer liste, Integer n) {
        TqkBrow* b = f->Logs[liste].brow;
        b->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
        Pumpe();
        for (Integer k = 0; k < n; ++k) {
            kv::test::DrueckeTaste(b, VK_INSERT);
            Pumpe();
            kv::test::DrueckeTaste(b, VK_DOWN);
            Pumpe();
        }
    }
    static void Menuepunkt(TPopupMenu* m, const String& caption) {
        std::function<TMenuItem*(TMenuItem&)> suche = [&](TMenuItem& it) -> TMenuItem* {
            for (Integer i = 0; i < it.Count(); ++i) {
                if (it[i]->Caption() == caption && it[i]->Count() == 0) return it[i];
                if (TMenuItem* t = suche(*it[i])) return t;
            }
            return nullptr;
        };
        TMenuItem* i = suche(m->Items());
        ASSERT_NE(i, nullptr) << U8(caption);
        i->Click();
        Pumpe();
    }

    TdbProject* logbuch = nullptr;
    bool ja = true, haken = false, screens = false;
    String datum;
    std::vector<std::string> fragen, fertig, datumFragen, fehler;
    std::function<TDialogAnswer(const TDialogRequest&)> antwort;

private:
    TDialogResponder alt_;
};

TEST_F(DiplomListenWeg, OpeningTitlesAndCountsTheListsAMissingFilterChangesNothingAndLeavingStoresTheCounts) {
    haupt->SetBounds(0, 0, 1400, 900);
    const Integer ohne = Auswertung(u"Ohne Filter", 9999);
    TFilterDipForm* f = Oeffne(ohne);
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(boxen, std::vector<std::string>{T(u"Filter nicht vorhanden!")});
    EXPECT_FALSE(f->isVisibleP(f->pcLogs_));
    for (TdbQSO* q : f->dbQSO) EXPECT_EQ(q, nullptr);
    boxen.clear();

    const Integer filter = Filter(u"WAE Filter", 4711);
    const Integer wae = Auswertung(u"WAE 2024", filter);
    InListe(wae, eLbFiVorauswahl, {1, 2, 3});
    InListe(wae, eLbFiGesperrt, {10});
    f = Oeffne(wae);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->isVisibleP(f->pcLogs_));
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    EXPECT_EQ(U8(f->Logs[kDipVorauswahl].caption->Caption()),
              T(u"Diplomauswertung") + " " + T(u"Vorauswahl") + "     ( " + T(u"Auswertung") + " : WAE 2024 )");
    EXPECT_EQ(U8(f->Logs[kDipGesamt].caption->Caption()), T(u"alle Einträge") + "     ( " + T(u"Auswertung") + " : WAE 2024 )");
    EXPECT_EQ(U8(f->QSOListen->Anzahl[kDipGesamt]->Caption()), std::to_string(kQSOs));
    EXPECT_EQ(U8(f->QSOListen->Anzahl[kDipVorauswahl]->Caption()), "3");
    EXPECT_EQ(U8(f->QSOListen->Anzahl[kDipGesperrt]->Caption()), "1");
    EXPECT_EQ(f->dbAuswertungEig->VorauswahlAnzahl(), 3);
    EXPECT_TRUE(f->QSOListen->Lauf->cNutzeFilter->Checked());
    for (TLabel* l : f->lMarkiert) EXPECT_EQ(U8(l->Caption()), "0");
    // The start panel: the run by the filter chosen, the lists with QSOs offered.
    TDipAuswahlLauf& lauf = *f->QSOListen->Lauf;
    ASSERT_TRUE(f->isVisibleP(f->panelstart));
    EXPECT_TRUE(lauf.lpanelstartfilter->Enabled());
    EXPECT_TRUE(lauf.lpanelstartfilter->Checked());
    EXPECT_TRUE(lauf.lpanelstartliste[0]->Enabled());   // preselection: 3 QSOs
    EXPECT_FALSE(lauf.lpanelstartliste[1]->Enabled());  // selection: none
    EXPECT_TRUE(lauf.lpanelstartliste[4]->Enabled());   // blocked: 1 QSO
    Bild(u"dip_listen_start");
    lauf.lpanelstartloggesamt->SetChecked(true);
    lauf.btnStartWeiter->Click();
    Pumpe();
    EXPECT_FALSE(f->isVisibleP(f->panelstart));
    EXPECT_EQ(f->pcLogs_->ActivePage(), f->Logs[kDipGesamt].sheet);
    Bild(u"dip_listen_gesamt");

    // Insert twice on one row marks and unmarks it; all twelve labels follow the marks.
    TqkBrow* b = f->Logs[kDipGesamt].brow;
    b->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    Pumpe();
    kv::test::DrueckeTaste(b, VK_INSERT);
    Pumpe();
    EXPECT_EQ(Marken(f), 1);
    for (TLabel* l : f->lMarkiert) EXPECT_EQ(U8(l->Caption()), "1");
    kv::test::DrueckeTaste(b, VK_INSERT);
    Pumpe();
    EXPECT_EQ(Marken(f), 0);
    // Marks belong to the page shown: a page change clears them.
    kv::test::DrueckeTaste(b, VK_INSERT);
    Pumpe();
    Seite(f, kDipVorauswahl);
    EXPECT_EQ(Marken(f), 0);
    EXPECT_FALSE(f->Logs[kDipVorauswahl].brow->Datenzugriff_gesperrt);
    Bild(u"dip_listen_vorauswahl");
    // Del in the whole log deletes nothing.
    Seite(f, kDipGesamt);
    kv::test::DrueckeTaste(b, VK_DELETE);
    Pumpe();
    EXPECT_EQ(f->dbQSO[kDipGesamt]->Zaehle(String(), u"*"), kQSOs);

    // "Weiter" with the filter: the run over the whole log marks the QSOs of no list (a filter
    // without rules) and the result panel follows.
    lauf.ZeigeStartPanel();
    lauf.lpanelstartfilter->SetChecked(true);
    lauf.btnStartWeiter->Click();
    Pumpe();
    EXPECT_EQ(Marken(f), kQSOs - 4);
    EXPECT_TRUE(f->isVisibleP(f->panelAuswahlErgebnis_));
    lauf.VerbergeErgebnisPanel();
    f->dbSelect->LeereTabelle(false);

    // Leaving during a run is refused; afterwards the counts are stored.
    f->InFilter = true;
    f->QSOListen->Ende[kDipGesamt]->Click();
    Pumpe();
    EXPECT_EQ(boxen, std::vector<std::string>{T(u"Zuvuzevauswahl noch aktiv. Beenden Sie erst den Auswahlvorgang.")});
    EXPECT_TRUE(f->isVisibleP(f->pcLogs_));
    f->InFilter = false;
    f->QSOListen->Ende[kDipGesamt]->Click();
    Pumpe();
    EXPECT_FALSE(f->isVisibleP(f->pcLogs_));
    EXPECT_TRUE(f->isVisibleP(f->panelDipAuswertung_));
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(a.FindeNr(wae));
    EXPECT_EQ(a.VorauswahlAnzahl(), 3);
    EXPECT_EQ(a.GesperrtAnzahl(), 1);
}

TEST_F(DiplomListenWeg, MovesCarryTheirDatesACancelledDateMovesNothingAndTheTickAsksOnce) {
    haupt->SetBounds(0, 0, 1400, 900);
    const Integer wae = Auswertung(u"WAE 2024", Filter(u"WAE Filter", 4712));
    InListe(wae, eLbFiAuswahl, {1, 2, 3, 4, 5, 6, 7});
    InListe(wae, eLbFiGesperrt, {20});
    TFilterDipForm* f = Oeffne(wae);
    ASSERT_NE(f, nullptr);
    TDipQSOListen& l = *f->QSOListen;
    Seite(f, kDipAuswahl);
    TqkBrow* auswahl = f->Logs[kDipAuswahl].brow;
    auswahl->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    Pumpe();

    // A cancelled date leaves the QSO where it was.
    datum.clear();
    Menuepunkt(l.PopupKopieren[kDipAuswahl], Uebersetze(u"Eingereicht"));
    EXPECT_EQ(datumFragen, std::vector<std::string>{T(u"Datum der Einreichung") + ":"});
    EXPECT_EQ(f->dbAuswertungEig->AuswahlAnzahl(), 7);
    EXPECT_EQ(f->dbAuswertungEig->EingereichtAnzahl(), 0);
    EXPECT_EQ(f->dbQSO[kDipEingereicht]->Zaehle(String(), u"*"), 0);

    // One QSO into the submitted list with its date.
    datumFragen.clear();
    datum = u"2024-06-01";
    Menuepunkt(l.PopupKopieren[kDipAuswahl], Uebersetze(u"Eingereicht"));
    EXPECT_EQ(datumFragen.size(), 1u);
    EXPECT_EQ(f->dbAuswertungEig->AuswahlAnzahl(), 6);
    EXPECT_EQ(f->dbAuswertungEig->EingereichtAnzahl(), 1);
    EXPECT_EQ(U8(l.Anzahl[kDipEingereicht]->Caption()), "1");
    {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(a.FindeNr(wae));
        TdbQSO e(&a.QSOSicht(), eLbFiEingereicht, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(e.Erste(eKAll, eDBLimitAll, String()));
        EXPECT_EQ(U8(e.LbGet(70)), "2024-06-01");
        EXPECT_EQ(a.EingereichtAnzahl(), 1);
    }

    // Three marks: "Nein" to the question changes nothing and keeps them.
    MarkiereMitInsert(f, kDipAuswahl, 3);
    ASSERT_EQ(Marken(f), 3);
    ja = false;
    fragen.clear();
    Menuepunkt(l.PopupKopieren[kDipAuswahl], Uebersetze(u"Eingereicht"));
    EXPECT_EQ(fragen, std::vector<std::string>{T(u"Kopieren") + "|" + T(u"Selektierte Datensätze kopieren?")});
    EXPECT_EQ(Marken(f), 3);
    EXPECT_EQ(f->dbAuswertungEig->EingereichtAnzahl(), 1);
    // "Ja": each of them asks for its date until the tick is set.
    ja = true;
    datumFragen.clear();
    haken = true;
    datum = u"2024-06-02";
    Bild(u"dip_listen_auswahl");
    Menuepunkt(l.PopupKopieren[kDipAuswahl], Uebersetze(u"Eingereicht"));
    EXPECT_EQ(datumFragen.size(), 1u);
    EXPECT_EQ(Marken(f), 0);
    EXPECT_EQ(f->dbAuswertungEig->AuswahlAnzahl(), 3);
    EXPECT_EQ(f->dbAuswertungEig->EingereichtAnzahl(), 4);
    // The tick holds for later moves of the window.
    datumFragen.clear();
    auswahl->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    Pumpe();
    Menuepunkt(l.PopupKopieren[kDipAuswahl], Uebersetze(u"Eingereicht"));
    EXPECT_TRUE(datumFragen.empty());
    EXPECT_EQ(f->dbAuswertungEig->EingereichtAnzahl(), 5);

    // Submitted to confirmed: the submission date stays, the confirmation date comes.
    Seite(f, kDipEingereicht);
    f->Logs[kDipEingereicht].brow->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    Pumpe();
    datum = u"2024-07-01";
    haken = false;
    Menuepunkt(l.PopupKopieren[kDipEingereicht], Uebersetze(u"Bestätigt"));
    EXPECT_EQ(f->dbAuswertungEig->BestaetigtAnzahl(), 1);
    EXPECT_EQ(f->dbAuswertungEig->EingereichtAnzahl(), 4);
    {
        TdbQSO b(&f->dbAuswertungEig->QSOSicht(), eLbFiBestaetigt, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(b.Erste(eKAll, eDBLimitAll, String()));
        EXPECT_FALSE(U8(b.LbGet(70)).empty());
        EXPECT_EQ(U8(b.LbGet(71)), "2024-07-01");
    }

    // A copy from the whole log of a blocked QSO into the preselection takes it out of the
    // blocked list; the log keeps it.
    Seite(f, kDipGesamt);
    TqkBrow* ges = f->Logs[kDipGesamt].brow;
    {
        TdbQSO g(&f->dbAuswertungEig->QSOSicht(), eLbFiGesperrt, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(g.Erste(eKAll, eDBLimitAll, String()));
        ASSERT_TRUE(f->dbQSO[kDipGesamt]->FindWithHauptKeyStr(g.getHauptKeyStr()));
    }
    ges->SetAndUpdateBrowser(f->dbQSO[kDipGesamt]->getWorkRefNr(), eBrowRefExakt, true, String());
    Pumpe();
    Menuepunkt(l.PopupKopieren[kDipGesamt], Uebersetze(u"Vorauswahl"));
    EXPECT_EQ(f->dbAuswertungEig->GesperrtAnzahl(), 0);
    EXPECT_EQ(f->dbAuswertungEig->VorauswahlAnzahl(), 1);
    EXPECT_EQ(f->dbQSO[kDipGesamt]->Zaehle(String(), u"*"), kQSOs);

    // "Löschen" without marks deletes at once; a counter at 0 stays 0.
    Seite(f, kDipVorauswahl);
    f->Logs[kDipVorauswahl].brow->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    Pumpe();
    fragen.clear();
    l.LoescheListenQSOs(kDipVorauswahl);
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(f->dbAuswertungEig->VorauswahlAnzahl(), 0);
    EXPECT_EQ(f->dbQSO[kDipVorauswahl]->Zaehle(String(), u"*"), 0);

    // After leaving and a restart the lists hold their QSOs with their dates.
    l.btnLogGesamtEndeKv3Click();
    Pumpe();
    Neustart();
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(a.FindeNr(wae));
    TdbQSO e(&a.QSOSicht(), eLbFiEingereicht, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(e.Zaehle(String(), u"*"), 4);
    EXPECT_EQ(a.EingereichtAnzahl(), 4);
    EXPECT_EQ(a.BestaetigtAnzahl(), 1);
}

TEST_F(DiplomListenWeg, HistoryEditsTheListDatesAndTheSummaryShowsItsReportFromEveryList) {
    haupt->SetBounds(0, 0, 1400, 900);
    const Integer wae = Auswertung(u"WAE 2024", Filter(u"WAE Filter", 4713));
    InListe(wae, eLbFiBestaetigt, {1, 2});
    InListe(wae, eLbFiEingereicht, {3});
    TFilterDipForm* f = Oeffne(wae);
    ASSERT_NE(f, nullptr);
    TDipQSOListen& l = *f->QSOListen;
    // "History" only on the submitted, confirmed and blocked lists, in button row and popup.
    const char16_t* const namen[kDipListen] = {u"Gesamt", u"Vorauswahl", u"Auswahl", u"Eingereicht", u"Bestaetigt", u"Gesperrt"};
    for (Integer i = 0; i < kDipListen; ++i) {
        const bool da = i >= kDipEingereicht;
        EXPECT_EQ(f->FindComponent(u"btnLog" + String(namen[i]) + u"DatumKv4") != nullptr, da) << i;
        EXPECT_NE(f->FindComponent(u"btnLog" + String(namen[i]) + u"ZFKv4"), nullptr) << i;
        EXPECT_EQ(f->MenueEintrag(l.Popup[i], Uebersetze(u"History")) != nullptr, da) << i;
        EXPECT_NE(f->MenueEintrag(l.Popup[i], Uebersetze(u"Zusammenfassung")), nullptr) << i;
        EXPECT_TRUE(l.Popup[i]->OwnerDraw()) << i;
        // With a filter the summaries are there.
        EXPECT_TRUE(l.ZF[i]->Enabled()) << i;
    }
    // The tabs: the active one in the caption colour, an empty list in button face, a list with
    // QSOs (and the whole log) white.
    EXPECT_TRUE(f->pcLogs_->OwnerDraw());
    EXPECT_TRUE(bool(f->pcLogs_->OnDrawTab));
    EXPECT_EQ(l.ReiterFarbe(kDipGesamt, false), clWhite);
    EXPECT_EQ(l.ReiterFarbe(kDipBestaetigt, false), clWhite);
    EXPECT_EQ(l.ReiterFarbe(kDipGesperrt, false), clBtnFace);
    EXPECT_EQ(l.ReiterFarbe(kDipGesperrt, true), Setups().getLayout()->EingCaptionPanelColor_gc);
    // After the opening the start button is back; the stop button swaps the two only.
    ASSERT_NE(l.Stopp, nullptr);
    EXPECT_FALSE(l.Stopp->Visible());
    EXPECT_TRUE(f->btnLogCheckStartKv4->Visible());
    const Integer links = f->btnLogCheckStartKv4->Left();
    l.ZeigeStart(false);
    EXPECT_TRUE(l.Stopp->Visible());
    EXPECT_FALSE(f->btnLogCheckStartKv4->Visible());
    EXPECT_EQ(l.Stopp->Left(), links);
    l.Stopp->Click();
    EXPECT_FALSE(l.Stopp->Visible());
    EXPECT_TRUE(f->btnLogCheckStartKv4->Visible());
    EXPECT_EQ(f->btnLogCheckStartKv4->Left(), links);

    // The confirmed list: submission and confirmation date editable, the blocking date not.
    Seite(f, kDipBestaetigt);
    f->Logs[kDipBestaetigt].brow->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    Pumpe();
    bool gesperrtAus = false;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        auto* d = dynamic_cast<TDiplomDatumKomplettEingForm*>(r.Form);
        if (!d) return a;
        if (screens) SaveFormScreenshot(d, u"dip_listen_history");
        gesperrtAus = !d->dgesperrt->Enabled();
        EXPECT_TRUE(d->dbestaetigt->Enabled());
        d->deingereicht->SetText(u"2024-05-01");
        d->dbestaetigt->SetText(u"2024-05-20");
        d->btnEndekv4->Click();
        a.Result = d->ModalResult();
        return a;
    };
    Menuepunkt(l.Popup[kDipBestaetigt], Uebersetze(u"History"));
    EXPECT_TRUE(gesperrtAus);
    {
        TdbQSO b(&f->dbAuswertungEig->QSOSicht(), eLbFiBestaetigt, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(b.reloadRef(f->Logs[kDipBestaetigt].brow->GetCurrentDatRef()));
        EXPECT_EQ(U8(b.LbGet(70)), "2024-05-01");
        EXPECT_EQ(U8(b.LbGet(71)), "2024-05-20");
        EXPECT_EQ(U8(b.LbGet(72)), "");
    }
    // Cancel changes nothing.
    antwort = nullptr;
    Menuepunkt(l.Popup[kDipBestaetigt], Uebersetze(u"History"));
    {
        TdbQSO b(&f->dbAuswertungEig->QSOSicht(), eLbFiBestaetigt, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(b.reloadRef(f->Logs[kDipBestaetigt].brow->GetCurrentDatRef()));
        EXPECT_EQ(U8(b.LbGet(70)), "2024-05-01");
    }

    // "Zusammenfassung" of a list: the report in "Protokoll".
    std::string bericht;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        if (auto* m = dynamic_cast<TToolsMemoForm*>(r.Form)) {
            const String text = m->richedit1 && m->richedit1->Visible() ? m->richedit1->Lines().Text() : m->memo1->Lines().Text();
            bericht = U8(m->Caption()) + "|" + U8(text);
            if (screens) SaveFormScreenshot(m, u"dip_listen_zusammenfassung");
        }
        return a;
    };
    fertig.clear();
    Menuepunkt(l.Popup[kDipBestaetigt], Uebersetze(u"Zusammenfassung"));
    EXPECT_NE(bericht.find(T(u"Protokoll")), std::string::npos) << bericht;
    EXPECT_NE(bericht.find("WAE"), std::string::npos) << bericht;
    bericht.clear();
    Seite(f, kDipGesamt);
    auto* zf = dynamic_cast<TqkBitBtn*>(f->FindComponent(u"btnLogGesamtZFKv4"));
    ASSERT_NE(zf, nullptr);
    zf->Click();
    Pumpe();
    EXPECT_FALSE(bericht.empty());
    antwort = nullptr;

    // An evaluation without a filter: the six summaries are disabled.
    l.btnLogGesamtEndeKv3Click();
    Pumpe();
    f = Oeffne(Auswertung(u"Ohne", 0));
    ASSERT_NE(f, nullptr);
    for (Integer i = 0; i < kDipListen; ++i) {
        EXPECT_FALSE(f->QSOListen->ZF[i]->Enabled()) << i;
        EXPECT_FALSE(f->MenueEintrag(f->QSOListen->Popup[i], Uebersetze(u"Zusammenfassung"))->Enabled()) << i;
    }
}

TEST_F(DiplomListenWeg, TheRunMarksAllInvertsClearsFindsByAFilterWithoutRulesAndAStopClickOnlyAsksToStop) {
    haupt->SetBounds(0, 0, 1400, 900);
    const Integer wae = Auswertung(u"WAE 2024", Filter(u"WAE Filter", 4713));
    InListe(wae, eLbFiVorauswahl, {1, 2});
    InListe(wae, eLbFiBestaetigt, {5});
    TFilterDipForm* f = Oeffne(wae);
    ASSERT_NE(f, nullptr);
    TDipAuswahlLauf& lauf = *f->QSOListen->Lauf;
    f->Logs[kDipGesamt].brow->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    Pumpe();

    // "alle markieren" over the whole log: exactly the QSOs of no list.
    f->QSOListen->Lauf->ZeigeAuswahlPanel(kDipGesamt);
    Bild(u"dip_listen_auswahlpanel");
    lauf.rAuswahlalle->SetChecked(true);
    lauf.btnAuswahlStart->Click();
    Pumpe();
    EXPECT_EQ(Marken(f), kQSOs - 3);
    for (TLabel* l : f->lMarkiert) EXPECT_EQ(U8(l->Caption()), std::to_string(kQSOs - 3));
    // Inverted twice: as before.
    lauf.rAuswahlalleumkehren->SetChecked(true);
    lauf.FuehreAuswahlDurch(kDipGesamt);
    EXPECT_EQ(Marken(f), 0);
    lauf.FuehreAuswahlDurch(kDipGesamt);
    EXPECT_EQ(Marken(f), kQSOs - 3);
    // "alle Markierungen entfernen": no walk.
    lauf.rAuswahlalleentfernen->SetChecked(true);
    lauf.FuehreAuswahlDurch(kDipGesamt);
    EXPECT_EQ(Marken(f), 0);

    // A stop click during the run only asks it to stop: the walk ends after that QSO, its marks
    // are written and the button reads "Auswahl starten" again.
    lauf.rAuswahlalle->SetChecked(true);
    Integer letztes = 0;
    bool imLauf = false;
    String beschriftung;
    lauf.NachQSO = [&](Integer k) {
        letztes = k;
        if (k != 250) return;
        lauf.btnAuswahlStartClick();
        imLauf = f->InFilter;
        beschriftung = lauf.btnAuswahlStart->Caption();
    };
    lauf.FuehreAuswahlDurch(kDipGesamt);
    lauf.NachQSO = nullptr;
    EXPECT_EQ(letztes, 250);
    EXPECT_TRUE(imLauf);
    EXPECT_EQ(beschriftung, Uebersetze(u"Auswahl stoppen"));
    EXPECT_EQ(lauf.btnAuswahlStart->Caption(), Uebersetze(u"Auswahl starten"));
    EXPECT_FALSE(f->InFilter);
    EXPECT_EQ(Marken(f), 250 - 3);

    // A filter without rules: the run marks every QSO that passes its tests (those in no list),
    // with the same result whether marks are there at the start or not.
    lauf.ZeigeAuswahlPanel(kDipGesamt);
    lauf.rAuswahlAuswahl->SetChecked(true);
    lauf.rAuswahlAuswahlClick();
    lauf.rAuswahlAuswahl1->SetChecked(true);
    lauf.rAuswahlAuswahlClick();
    ASSERT_TRUE(lauf.cNutzeFilter->Enabled());
    lauf.cNutzeFilter->SetChecked(true);
    bool bildGesehen = false;
    lauf.NachQSO = [&](Integer k) {
        if (k != 1000) return;
        bildGesehen = lauf.panelAnzeige->Visible() && lauf.Bild.Bild();
        if (bildGesehen) {
            EXPECT_EQ(lauf.Bild.Bild()->Canvas().Pixels(1, 1), clYellow);  // QSO 1 in the preselection
            Bild(u"dip_listen_logbild");
        }
    };
    lauf.btnAuswahlStart->Click();
    Pumpe();
    lauf.NachQSO = nullptr;
    EXPECT_TRUE(bildGesehen);
    EXPECT_EQ(Marken(f), kQSOs - 3);
    EXPECT_TRUE(fertig.empty()) << fertig.front();
    // The result panel offers the copy into the selection.
    ASSERT_TRUE(f->isVisibleP(f->panelAuswahlErgebnis_));
    EXPECT_TRUE(lauf.lauswahlergebnisauswahl->Checked());
    EXPECT_FALSE(lauf.lAuswahlErgebniskeine->Visible());
    Bild(u"dip_listen_ergebnis");
    lauf.lauswahlergebnisZF->SetChecked(false);
    lauf.lauswahlergebnisprotokoll->SetChecked(false);
    fragen.clear();
    lauf.btnAuswahlErgebnisWeiter->Click();
    Pumpe();
    EXPECT_TRUE(fragen.empty());
    EXPECT_EQ(f->dbAuswertungEig->AuswahlAnzahl(), kQSOs - 3);
    EXPECT_EQ(f->pcLogs_->ActivePage(), f->Logs[kDipAuswahl].sheet);
    EXPECT_EQ(Marken(f), 0);

    // Now every QSO is in a list: a new run finds nothing.
    Seite(f, kDipGesamt);
    lauf.ZeigeAuswahlPanel(kDipGesamt);
    lauf.rAuswahlAuswahl->SetChecked(true);
    lauf.rAuswahlAuswahlClick();
    lauf.cNutzeFilter->SetChecked(true);
    lauf.btnAuswahlStart->Click();
    Pumpe();
    EXPECT_EQ(Marken(f), 0);
    ASSERT_TRUE(f->isVisibleP(f->panelAuswahlErgebnis_));
    EXPECT_TRUE(lauf.lAuswahlErgebniskeine->Visible());
    EXPECT_TRUE(lauf.lauswahlergebnismarkieren->Checked());
    EXPECT_FALSE(lauf.lauswahlergebnismarkieren->Enabled());
    EXPECT_FALSE(lauf.lauswahlergebnisauswahl->Enabled());
    EXPECT_FALSE(lauf.lauswahlergebnisvorauswahl->Enabled());
    // The report's header: eight lines.
    ASSERT_NE(lauf.mProtokoll, nullptr);
    ASSERT_EQ(lauf.mProtokoll->Lines().Count(), 8);
    EXPECT_EQ(U8(lauf.mProtokoll->Lines()[1]), T(u"Protokoll Auswahl für") + " WAE 2024");
    EXPECT_EQ(U8(lauf.mProtokoll->Lines()[3]), T(u"Filter") + ": WAE Filter");
}

TEST_F(DiplomListenWeg, ARunWhoseMarksCannotBeWrittenKeepsTheMarksOfBeforeAndSaysSo) {
    haupt->SetBounds(0, 0, 1400, 900);
    const Integer wae = Auswertung(u"WAE 2024", Filter(u"WAE Filter", 4713));
    TFilterDipForm* f = Oeffne(wae);
    ASSERT_NE(f, nullptr);
    TDipAuswahlLauf& lauf = *f->QSOListen->Lauf;
    MarkiereMitInsert(f, kDipGesamt, 2);
    ASSERT_EQ(Marken(f), 2);
    TMessageDialogHooks h = MessageDialogHooks();
    h.Fehler = [this](const String& s) { fehler.push_back(U8(s)); };
    SetMessageDialogHooks(h);
    TFDConnection* c = f->dbSelect->getDB()->SqLiteTreiber->FDConnection;
    ASSERT_NE(c, nullptr);
    // The mark table refuses to add ("alle markieren" adds) or to delete ("alle Markierungen
    // umkehren" first deletes the two marks).
    struct TFall {
        const char* wann;
        TRadioButton* wahl;
    };
    for (const TFall& fall : {TFall{"INSERT", lauf.rAuswahlalle}, TFall{"DELETE", lauf.rAuswahlalleumkehren}}) {
        SCOPED_TRACE(fall.wann);
        fehler.clear();
        c->ExecSQL(Utf8ToString(std::string("CREATE TRIGGER kvtest_sperre BEFORE ") + fall.wann +
                                " ON KVSELECT BEGIN SELECT RAISE(ABORT, 'gesperrt'); END"));
        fall.wahl->SetChecked(true);
        lauf.FuehreAuswahlDurch(kDipGesamt);
        c->ExecSQL(u"DROP TRIGGER kvtest_sperre");
        EXPECT_EQ(Marken(f), 2);
        for (TLabel* l : f->lMarkiert) EXPECT_EQ(U8(l->Caption()), "2");
        EXPECT_FALSE(f->InFilter);
        EXPECT_EQ(lauf.btnAuswahlStart->Caption(), Uebersetze(u"Auswahl starten"));
        EXPECT_FALSE(fehler.empty());
    }
    // Writable again: the same run marks every QSO of the log (none is in a list).
    lauf.rAuswahlalle->SetChecked(true);
    lauf.FuehreAuswahlDurch(kDipGesamt);
    EXPECT_EQ(Marken(f), kQSOs);
}

TEST_F(DiplomListenWeg, TheWholeLogsDataListShowsAMarkedRowMarked) {
    haupt->SetBounds(0, 0, 1400, 900);
    const Integer wae = Auswertung(u"WAE 2024", Filter(u"WAE Filter", 4713));
    // QSO 1 in the preselection, 2 in the selection, 3 submitted, 4 confirmed, 5 blocked.
    const enumLbWas arten[] = {eLbFiVorauswahl, eLbFiAuswahl, eLbFiEingereicht, eLbFiBestaetigt, eLbFiGesperrt};
    for (Integer k = 0; k < 5; ++k) InListe(wae, arten[k], {k + 1});
    TFilterDipForm* f = Oeffne(wae);
    ASSERT_NE(f, nullptr);
    TqkBrow* b = f->Logs[kDipGesamt].brow;
    b->ChangebrLayout(ebrLayoutListe1, 0, 0, false);
    Pumpe();
    auto* dl = dynamic_cast<TqkBrowDBListe*>(b->BrowDBListeCtrl.get());
    ASSERT_NE(dl, nullptr);
    ASSERT_EQ(b->getBrowTyp(), eBrowTypDBliste);
    ASSERT_TRUE(dl->OnZeilenFarbe);
    // The call of each list's QSO and of one QSO in no list.
    std::map<std::string, TColor> farbe;
    {
        TdbQSO log(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        const TColor soll[] = {clYellow, clBlue, clRed, clGreen, clGray, clNone};
        Integer n = 0;
        for (bool ok = log.Erste(eKAll, eDBLimitAll, String()); ok && n < 6; ok = log.Naechste(false, true))
            farbe[U8(Trim(log.LbGet(2)))] = soll[n++];
    }
    // The row of a QSO as the data list shows it: its row id and its colour of text.
    TdbQSO gesamt(&f->dbAuswertungEig->QSOSicht(), eLbFiGesamt, eDBFlushNein, eTreiberSQLite);
    auto zeile = [&](const std::string& call) {
        Integer ref = -1;
        for (bool ok = gesamt.Erste(eKAll, eDBLimitAll, String()); ok; ok = gesamt.Naechste(false, true))
            if (U8(Trim(gesamt.LbGet(2))) == call) ref = gesamt.getWorkRefNr();
        return ref;
    };
    // What the list paints: each row's text in its list's colour, the row in no list in none of
    // them (the cursor stands on that row: the current row is drawn highlighted).
    Seite(f, kDipGesamt);
    for (const auto& eintrag : farbe)
        if (eintrag.second == clNone) b->SetAndUpdateBrowser(zeile(eintrag.first), eBrowRefExakt, true, String());
    Pumpe();
    TBitmap bild;
    ASSERT_TRUE(GrabControl(dl->Grid, TRect{0, 0, dl->Grid->Width(), dl->Grid->Height()}, bild));
    auto pixel = [&](const TRect& r, TColor c) {
        int n = 0;
        for (Integer y = std::max<Integer>(0, r.Top); y < std::min<Integer>(bild.Height(), r.Bottom); ++y)
            for (Integer x = std::max<Integer>(0, r.Left); x < std::min<Integer>(bild.Width(), r.Right); ++x)
                if (bild.Canvas().Pixels(x, y) == c) ++n;
        return n;
    };
    for (const auto& eintrag : farbe) {
        const Integer ref = zeile(eintrag.first);
        ASSERT_GT(ref, 0) << eintrag.first;
        Integer index = -1;
        for (const auto& z : dl->arrZellen)
            if (z.hrowID == ref) index = z.index;
        ASSERT_GE(index, 0) << eintrag.first << " is not painted";
        const TRect r = dl->Grid->GetPanelRect(index);
        for (TColor c : {clYellow, clBlue, clRed, clGreen, clGray})
            if (c == eintrag.second) EXPECT_GT(pixel(r, c), 10) << eintrag.first;
            else EXPECT_EQ(pixel(r, c), 0) << eintrag.first << " " << std::hex << c;
    }
    // A marked row is drawn marked, whatever list holds it.
    const Integer erste = zeile(farbe.begin()->first);
    f->dbSelect->Clear();
    f->dbSelect->SetRef(erste);
    ASSERT_TRUE(f->dbSelect->Add(eDBAddFast));
    TColor schrift = clNone;
    bool markiert = false;
    dl->OnZeilenFarbe(erste, schrift, markiert);
    EXPECT_TRUE(markiert);
    EXPECT_EQ(schrift, clNone);
    // The other lists colour nothing.
    Seite(f, kDipVorauswahl);
    if (auto* v = dynamic_cast<TqkBrowDBListe*>(f->Logs[kDipVorauswahl].brow->BrowDBListeCtrl.get());
        v && v->OnZeilenFarbe) {
        schrift = clNone;
        markiert = false;
        v->OnZeilenFarbe(zeile(farbe.rbegin()->first), schrift, markiert);
        EXPECT_EQ(schrift, clNone);
    }
    Seite(f, kDipGesamt);
    Bild(u"dip_listen_gesamt_datenliste");
}

TEST_F(DiplomListenWeg, WithoutTheFilterTheRunMarksTheQSOsOfTheStoredConditionsThatAreInNoList) {
    haupt->SetBounds(0, 0, 1400, 900);
    const Integer ohne = Auswertung(u"Nach Bedingungen", 0);
    InListe(ohne, eLbFiVorauswahl, {5, 6});
    // Only if the country is "DL" (field 3), not if the call ends with "/P" (field 2).
    const ToSetupWeitere alt = *Setups().getWeitere();
    {
        ToSetupWeitere w = alt;
        w.AuswahlQSOEintraegeNur = {};
        w.AuswahlQSOEintraegeNicht = {};
        w.AuswahlQSOEintraegeNur[1].FeldNr = 2;
        w.AuswahlQSOEintraegeNur[1].opNr = 0;
        w.AuswahlQSOEintraegeNur[1].bedingung = "DL";
        w.AuswahlQSOEintraegeNicht[1].FeldNr = 1;
        w.AuswahlQSOEintraegeNicht[1].opNr = 9;
        w.AuswahlQSOEintraegeNicht[1].bedingung = "/P";
        Setups().setWeitere(w);
    }
    // The expected: DL QSOs (every fifth) that are not portable (every tenth) and in no list.
    Integer erwartet = 0;
    {
        TdbQSO log(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        Integer n = 0;
        for (bool ok = log.Erste(eKAll, eDBLimitAll, String()); ok; ok = log.Naechste(false, true)) {
            ++n;
            if (n == 5 || n == 6) continue;
            if (Trim(log.LbGet(3)) == u"DL" && !EndsText(u"/P", Trim(log.LbGet(2)))) ++erwartet;
        }
    }
    ASSERT_GT(erwartet, 0);
    TFilterDipForm* f = Oeffne(ohne);
    ASSERT_NE(f, nullptr);
    TDipAuswahlLauf& lauf = *f->QSOListen->Lauf;
    lauf.ZeigeAuswahlPanel(kDipGesamt);
    lauf.rAuswahlAuswahl->SetChecked(true);
    lauf.rAuswahlAuswahlClick();
    lauf.rAuswahlAuswahl1->SetChecked(true);
    lauf.rAuswahlAuswahlClick();
    EXPECT_FALSE(lauf.cNutzeFilter->Enabled());
    lauf.btnAuswahlStart->Click();
    Pumpe();
    EXPECT_EQ(Marken(f), erwartet);
    // Every mark is a DL QSO that is not portable.
    TdbQSO q(&f->dbAuswertungEig->QSOSicht(), eLbFiGesamt, eDBFlushNein, eTreiberSQLite);
    for (bool ok = f->dbSelect->Erste(1, eDBLimitAll, String()); ok; ok = f->dbSelect->Naechste(false, true)) {
        ASSERT_TRUE(q.FindByRef(f->dbSelect->Ref()));
        EXPECT_EQ(U8(Trim(q.LbGet(3))), "DL");
        EXPECT_FALSE(EndsText(u"/P", Trim(q.LbGet(2)))) << U8(q.LbGet(2));
    }
    Setups().setWeitere(alt);
}

TEST_F(DiplomListenWeg, AChangeInTheSmallEntryComesBackIntoTheListWithItsDatesAndFromTheWholeLogIntoNoList) {
    haupt->SetBounds(0, 0, 1400, 900);
    // A QSO the entry takes as it stands, in the confirmed list with its two dates.
    String schluessel;
    {
        TdbQSO log(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        log.Clear();
        for (auto [nr, text] : {std::pair<Integer, String>{1, u"2024-01-05"}, {2, u"DL1ABC"}, {3, u"DL"}, {16, u"CW"},
                                {18, u"14.020"}, {28, u"10:00"}})
            ASSERT_TRUE(log.LbSet(nr, text));
        ASSERT_TRUE(log.Add(eDBChangeFast, false));
        schluessel = log.getHauptKeyStr();
    }
    const Integer wae = Auswertung(u"WAE 2024", Filter(u"WAE Filter", 4715));
    {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(a.FindeNr(wae));
        TdbQSO log(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(log.FindWithHauptKeyStr(schluessel));
        TdbQSO b(&a.QSOSicht(), eLbFiBestaetigt, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(b.CopyFrom(&log, eDBcopyAdd, false, String(), true));
        ASSERT_TRUE(b.FindWithHauptKeyStr(schluessel));
        b.LbSet(70, u"2024-03-01");
        b.LbSet(71, u"2024-04-01");
        ASSERT_TRUE(b.Change(eDBChangeStd));
    }
    TFilterDipForm* f = Oeffne(wae);
    ASSERT_NE(f, nullptr);
    TDipQSOListen& l = *f->QSOListen;
    // The real small entry: the remark typed and stored there.
    String bemerkung;
    bool gezeigt = false;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        auto* le = dynamic_cast<TLogEingabeAM*>(r.Form);
        if (!le) return a;
        gezeigt = true;
        if (screens) SaveFormScreenshot(le, u"dip_listen_aendern");
        le->Felder.eremarks->SetText(bemerkung);
        le->btnSpeichernClick(nullptr);
        Pumpe();
        a.Result = le->ModalResult() == mrNone ? mrOk : le->ModalResult();
        return a;
    };
    auto bemerkungen = [&] {
        TdbQSO b(&f->dbAuswertungEig->QSOSicht(), eLbFiBestaetigt, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(b.FindWithHauptKeyStr(schluessel));
        TdbQSO log(&f->dbAuswertungEig->QSOSicht(), eLbFiGesamt, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(log.FindWithHauptKeyStr(schluessel));
        return U8(Trim(b.LbGet(29))) + "|" + U8(b.LbGet(70)) + "|" + U8(b.LbGet(71)) + "|" + U8(Trim(log.LbGet(29)));
    };
    Seite(f, kDipBestaetigt);
    f->Logs[kDipBestaetigt].brow->SetAndUpdateBrowser(0, eBrowRefErste, true, String());
    Pumpe();
    bemerkung = u"aus der Liste";
    l.AendereListenQSO(kDipBestaetigt);
    ASSERT_TRUE(gezeigt);
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    EXPECT_EQ(bemerkungen(), "aus der Liste|2024-03-01|2024-04-01|aus der Liste");
    // From the whole log: the log QSO changes, the list QSO does not.
    Seite(f, kDipGesamt);
    ASSERT_TRUE(f->dbQSO[kDipGesamt]->FindWithHauptKeyStr(schluessel));
    f->Logs[kDipGesamt].brow->SetAndUpdateBrowser(f->dbQSO[kDipGesamt]->getWorkRefNr(), eBrowRefExakt, true, String());
    Pumpe();
    gezeigt = false;
    bemerkung = u"aus dem Log";
    l.AendereListenQSO(kDipGesamt);
    ASSERT_TRUE(gezeigt);
    EXPECT_EQ(bemerkungen(), "aus der Liste|2024-03-01|2024-04-01|aus dem Log");
    for (Integer i = kDipVorauswahl; i < kDipListen; ++i)
        EXPECT_EQ(f->dbQSO[i]->Zaehle(String(), u"*"), i == kDipBestaetigt ? 1 : 0) << i;
    antwort = nullptr;
}

TEST_F(DiplomListenWeg, AListsColumnWidthsAreStoredOnlyWhenOneChanged) {
    // The classic look shows the lists as data grids with their columns.
    oSetups->getLayout()->FarbschemaIntern = eFarbschemaKV2;
    haupt->SetBounds(0, 0, 1400, 900);
    const Integer wae = Auswertung(u"WAE 2024", Filter(u"WAE Filter", 4714));
    InListe(wae, eLbFiVorauswahl, {1, 2});
    TFilterDipForm* f = Oeffne(wae);
    ASSERT_NE(f, nullptr);
    // A write of the evaluation record shows in its name, which is changed behind the window's
    // back: an unchanged width writes nothing, a changed one writes the record.
    auto nameImSpeicher = [&] {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(a.FindeNr(wae));
        return U8(a.Name());
    };
    auto benenne = [&](const char16_t* name) {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(a.FindeNr(wae));
        a.setName(name);
        ASSERT_TRUE(a.Change(eDBChangeStd));
    };
    for (Integer liste : {kDipGesamt, kDipVorauswahl}) {
        SCOPED_TRACE(liste);
        Seite(f, liste);
        TqkBrow* b = f->Logs[liste].brow;
        ASSERT_TRUE(bool(b->OnSortList2Key));
        TKeyStr lo, hi;
        ASSERT_GT(b->GridColCount() - b->GridFixedCols(), 0);
        b->OnSortList2Key(1, lo, hi);  // the widths as they stand are stored
        benenne(u"von außen");
        b->OnSortList2Key(1, lo, hi);
        EXPECT_EQ(nameImSpeicher(), "von außen");
        // A stored width that differs from the list's: written.
        if (liste == kDipGesamt) {
            TLZuvuzev ll = f->dbAuswertungEig->getLL_();
            const std::int16_t w = 999;  // the first data column (the array is unaligned)
            std::memcpy(reinterpret_cast<Byte*>(&ll) + offsetof(TLZuvuzev, LBSpalten_), &w, 2);
            f->dbAuswertungEig->setLL(ll);
        } else {
            f->dbAuswertungEig->setVorauswahlSpalte_(1, 999);
        }
        b->OnSortList2Key(1, lo, hi);
        EXPECT_EQ(nameImSpeicher(), "WAE 2024");
    }
}

// The log export as the window hands a list to it: with marks it asks, and "Nein" hands over the
// whole list table (neither the marks nor the list's view).
class TExportAufzeichnung final : public TLogExportFkt {
public:
    struct TLauf {
        enumExportWas was;
        bool mitAuswahl, mitListe;
    };
    explicit TExportAufzeichnung(std::vector<TLauf>& l) : laeufe(l) {}
    void InitMitDaten(TdbProject*) override {}
    Integer Execute(enumExportWas was, Integer, void* selektion, enumExtern, bool&, TqkBrow* brow, bool, TdbQSO*,
                    const AnsiString&, bool) override {
        laeufe.push_back({was, selektion != nullptr, brow != nullptr});
        return 0;
    }
    std::vector<TLauf>& laeufe;
};

TEST_F(DiplomListenWeg, TheExportAsksForTheMarksAndTheDateOrderOfAListIsItsOwnKey) {
    haupt->SetBounds(0, 0, 1400, 900);
    const Integer wae = Auswertung(u"WAE 2024", Filter(u"WAE Filter", 4715));
    InListe(wae, eLbFiAuswahl, {1, 2, 3});
    TFilterDipForm* f = Oeffne(wae);
    ASSERT_NE(f, nullptr);
    std::vector<TExportAufzeichnung::TLauf> laeufe;
    auto alt = ProgrammFkt().Dienste().LogExportInitDirekt;
    ProgrammFkt().Dienste().LogExportInitDirekt = [&](TdbProject*) -> std::unique_ptr<TLogExportFkt> {
        return std::make_unique<TExportAufzeichnung>(laeufe);
    };
    Seite(f, kDipAuswahl);
    fragen.clear();
    f->btnLogAuswahlExportKv3Click(nullptr);
    MarkiereMitInsert(f, kDipAuswahl, 2);
    ASSERT_EQ(Marken(f), 2);
    ja = false;
    f->btnLogAuswahlExportKv3Click(nullptr);
    ja = true;
    f->btnLogAuswahlExportKv3Click(nullptr);
    ProgrammFkt().Dienste().LogExportInitDirekt = alt;
    EXPECT_EQ(fragen, (std::vector<std::string>{T(u"Export") + "|" + T(u"Nur markierte Datensätze exportieren?"),
                                                T(u"Export") + "|" + T(u"Nur markierte Datensätze exportieren?")}));
    ASSERT_EQ(laeufe.size(), 3u);
    EXPECT_EQ(laeufe[0].was, eExportWasAuswahl);
    EXPECT_TRUE(!laeufe[0].mitAuswahl && laeufe[0].mitListe);
    EXPECT_TRUE(!laeufe[1].mitAuswahl && !laeufe[1].mitListe);
    EXPECT_TRUE(laeufe[2].mitAuswahl && laeufe[2].mitListe);
    EXPECT_FALSE(f->InExport);

    // No sort entry of a list answers the date key 1: its date order is key 18.
    for (Integer liste : {kDipGesamt, kDipAuswahl}) {
        TqkBrow* b = f->Logs[liste].brow;
        bool achtzehn = false;
        for (Integer i = 0; i < 30; ++i) {
            TKeyStr l{}, h{};
            const Integer k = b->OnSortList2Key(i, l, h);
            EXPECT_NE(k, 1) << liste << " " << i;
            if (k == 18) achtzehn = true;
        }
        EXPECT_TRUE(achtzehn) << liste;
    }
}

TEST_F(DiplomListenWeg, ThePrintDialogOffersAllWithoutMarksKeepsAStoredDateAndPrintsTheList) {
    haupt->SetBounds(0, 0, 1400, 900);
    const Integer wae = Auswertung(u"WAE 2024", Filter(u"WAE Filter", 4714));
    {
        TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(a.FindeNr(wae));
        a.setDBereich(1);
        a.setDBereichVon(45010);
        a.setDName(u"WAE");
        ASSERT_TRUE(a.Change(eDBChangeStd));
    }
    TFilterDipForm* f = Oeffne(wae);
    ASSERT_NE(f, nullptr);
    Printer().EnableRasterPrinter(true);
    const auto drucker = Printer().Printers();
    for (size_t i = 0; i < drucker.size(); ++i)
        if (drucker[i] == TPrinter::RasterPrinterName()) Printer().SetPrinterIndex(Integer(i));
    Printer().ResetDevMode();
    bool alle = false, markiert = true;
    String stopText, endeText;
    antwort = [&](const TDialogRequest& r) {
        TDialogAnswer a;
        auto* d = dynamic_cast<TDiplomDruckForm*>(r.Form);
        if (!d) return a;
        alle = d->ralle->Checked();
        markiert = d->rMarkiert->Checked();
        Bild(u"dip_listen_druck");
        if (screens) SaveFormScreenshot(d, u"dip_listen_druck");
        d->rBereich->SetChecked(true);
        d->rBereichClick();
        d->dvon->SetText(String());
        d->dbis->SetText(u"2023-03-01");
        d->Ctrl->OnFortschritt = nullptr;
        // The stop request during the print: the close button reads "Stop" then.
        d->btndruckkv3Click();
        endeText = d->btnendekv4->Caption();
        a.Result = d->ModalResult();
        return a;
    };
    f->QSOListen->DruckeLogListe(kDipGesamt);
    Pumpe();
    EXPECT_TRUE(alle);
    EXPECT_FALSE(markiert);
    EXPECT_EQ(endeText, Uebersetze(u"&Schließen"));
    EXPECT_GE(Printer().RasterPageCount(), 1);
    TdbProject a(eProjectAuswertung, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(a.FindeNr(wae));
    EXPECT_EQ(a.DBereich(), 2);
    EXPECT_EQ(a.DBereichVon(), 45010);  // the cleared date keeps the stored one
    EXPECT_EQ(U8(Dates().DateToDateString(a.DBereichBis(), u"yyyy-mm-dd")), "2023-03-01");
}

}  // namespace
