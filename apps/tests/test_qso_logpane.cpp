// The entry's log pane and the values around a saved QSO in the running program: what the pane
// shows of a QSO, its menu and search, the mode table, the values the next QSO starts with and the
// zones of a US station.
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "entry/panes/le_logliste_rolle.h"
#include "entry/panes/logpane_form.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/program_folder.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dbgrids.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_records.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"
#include "ui/browser/qkbrow.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class QSOEingabeLogpane : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_le_pane_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
    }
    std::string Tabelle() const {
        const std::string nr = std::to_string(logbuch->autore());
        return "LB6" + std::string(5 - nr.size(), '0') + nr;
    }
    static void Warte(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            Application->ProcessMessages();
            CheckSynchronize(5);
        } while (std::chrono::steady_clock::now() < ende);
    }
    static void Tippe(TEdit* feld, const String& text) {
        feld->SetText(String());
        kv::test::TippeText(feld, text);
    }
    TLogeingam_LogForm* Pane(TLogEingabeAM& le) {
        auto* c = dynamic_cast<TLEControlLog*>(le.LEControlLog.get());
        return c ? c->LogForm.get() : nullptr;
    }
    // The rows of the pane's grid as it draws them: each cell's text, joined by "|".
    std::vector<std::string> Zeilen(TLogEingabeAM& le) {
        std::vector<std::string> r;
        TqkBrow* b = Pane(le)->BrowZuvuzev;
        TDBGrid* g = b->DatenGrid();
        TDataSet* ds = b->GetDataSet();
        if (!g || !ds || !ds->Active()) return r;
        ds->First();
        while (!ds->Eof()) {
            std::string z;
            for (Integer i = 0; i < g->Columns().Count(); ++i) {
                TColumn* c = g->Columns().Items(i);
                TField* f = c->Field();
                String t = f ? f->DisplayText() : String();
                if (f && b->OnBrowFeldText) t = b->OnBrowFeldText(c->FieldName(), t);
                z += (i ? "|" : "") + U8(Trim(t));
            }
            r.push_back(z);
            ds->Next();
        }
        return r;
    }

    // QSOs written straight into the logbook: call and date (yyyy-mm-dd).
    void Schreibe(const std::vector<std::pair<const char16_t*, const char16_t*>>& qsos) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const auto& [call, datum] : qsos) {
            q.Clear();
            q.LbSet(2, call);
            q.LbSet(1, datum);
            q.LbSet(28, u"12:00");
            q.LbSet(16, u"SSB");
            q.LbSet(18, u"14.200");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    // F10 in the field: the QSO is saved and the next one prepared.
    void Speichere(TLogEingabeAM& le, TEdit* feld) {
        kv::test::DrueckeTaste(feld, VK_F10);
        Pumpe();
        le.TimerSpeichern->SetEnabled(false);  // the next save is no double click
    }
    // A field of the stored QSO of a call, read back from the logbook.
    std::string Gespeichert(const char16_t* call, Integer feld) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        if (!q.Search_(eKCall, call, eDBLimit1, eDBSearchGleich, String())) return "(none)";
        return U8(Trim(q.LbGet(feld)));
    }
    // A call typed and left with Tab: the call post-processing has run.
    void Call(TLogEingabeAM& le, const char16_t* call) {
        Tippe(le.Felder.ecall, call);
        kv::test::DrueckeTaste(le.Felder.ecall, VK_TAB);
        Pumpe();
    }
    // The calls of the pane's rows (the third column, as drawn).
    std::vector<std::string> PaneCalls(TLogEingabeAM& le) {
        std::vector<std::string> r;
        for (const std::string& z : Zeilen(le)) {
            size_t a = z.find('|'), b = z.find('|', a + 1), c = z.find('|', b + 1);
            r.push_back(z.substr(b + 1, c - b - 1));
        }
        std::sort(r.begin(), r.end());
        return r;
    }
    // Text typed into the pane's search field, searched when its delay has passed.
    void Suche(TLogEingabeAM& le, const char16_t* text) {
        Tippe(Pane(le)->BrowZuvuzev->eFooterSuchFeld, text);
        Warte(800);
    }

    TdbProject* logbuch = nullptr;
};

// The pane's standard list (a window built without the log list) shows what was logged: the
// band's name (the row stores its code), the QTH and the call as typed with prefix or suffix,
// while the call column of the table keeps the base call.
TEST_F(QSOEingabeLogpane, ThePaneShowsTheBandTheQthAndTheCallAsLogged) {
    TRolleEinsatz<ILELogListe> ohneLogliste(LELogListeRolle(), LELogListeRolle().Null());
    TLogEingabeAM& le = OeffneEingabe();
    auto& f = le.Felder;
    struct Fall {
        const char16_t *call, *freq, *qth;
        const char* zeile;  // call|band|mode|frequency|name|QTH as the pane draws them
        const char* gespeichert;
    } const faelle[] = {
        {u"DL1ABC/P", u"14,200", u"Roma", "DL1ABC/P|20 m|SSB|14,2000||Roma", "DL1ABC|DL1ABC/P|e|Roma"},
        {u"F/DL1ABC", u"3,650", u"Paris", "F/DL1ABC|80 m|SSB|3,6500||Paris", "DL1ABC|F/DL1ABC|b|Paris"},
        {u"EA8/DL1ABC", u"144,300", u"", "EA8/DL1ABC|2 m|SSB|144,3000||", "DL1ABC|EA8/DL1ABC|k|"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(c.call));
        Call(le, c.call);
        Tippe(f.efreq1, c.freq);
        Tippe(f.eMode, u"SSB");
        Tippe(f.eqth, c.qth);
        Speichere(le, f.eqth);
        ASSERT_TRUE(boxen.empty()) << boxen.front();
        EXPECT_EQ(Abfrage("SELECT CALL||'|'||WKD||'|'||BC||'|'||SEL FROM " + Tabelle() + " WHERE WKD = '" + U8(c.call) + "'"),
                  std::vector<std::string>{c.gespeichert});
        bool gefunden = false;
        for (const std::string& z : Zeilen(le)) gefunden = gefunden || z.substr(17) == c.zeile;  // after date and time
        EXPECT_TRUE(gefunden) << c.zeile;
    }
    EXPECT_EQ(Zeilen(le).size(), 3u);
    SaveFormScreenshot(haupt, u"logpane_band_qth_call");
}

// The sort button names the order the list shows, and the search field below the list searches in
// the form of that order: a date or a year under the date order (a call is no date there and
// leaves the list whole), a call under the call order, a portable call by its base call with the
// bar on the full call.
TEST_F(QSOEingabeLogpane, TheSortButtonNamesTheOrderAndTheSearchFindsInItsForm) {
    TRolleEinsatz<ILELogListe> ohneLogliste(LELogListeRolle(), LELogListeRolle().Null());  // the standard list
    Schreibe({{u"JA1ABC", u"2025-03-04"}, {u"9A1A", u"2026-12-20"}, {u"DL1ABC", u"2026-12-21"},
              {u"DL1ABC/P", u"2026-12-21"}, {u"W1AW", u"2024-05-05"}});
    TLogEingabeAM& le = OeffneEingabe();
    TqkBrow& b = *Pane(le)->BrowZuvuzev;
    ASSERT_NE(b.btnFooterSortListNeu, nullptr);
    const String datum = b.getSortListCaption();
    EXPECT_FALSE(datum.empty());
    EXPECT_NE(b.btnFooterSortListNeu->Caption().find(datum), String::npos) << U8(b.btnFooterSortListNeu->Caption());
    ASSERT_TRUE(b.SortlistMenu);
    EXPECT_EQ(b.SortlistMenu->Items().Count(), b.SortListItemsCount());
    const std::vector<std::string> alle{"9A1A", "DL1ABC", "DL1ABC/P", "JA1ABC", "W1AW"};
    struct Fall {
        const char16_t* text;
        std::vector<std::string> calls;
    };
    for (const Fall& c : {Fall{u"20.12.2026", {"9A1A"}}, Fall{u"21.12.2026", {"DL1ABC", "DL1ABC/P"}}, Fall{u"2025", {"JA1ABC"}},
                          Fall{u"9A1A", alle}, Fall{u"", alle}}) {
        SCOPED_TRACE(U8(c.text));
        Suche(le, c.text);
        EXPECT_EQ(PaneCalls(le), c.calls);
    }
    SaveFormScreenshot(haupt, u"logpane_suche_datum");
    // The sort button's two-line caption is drawn whole in the low footer: the button stands
    // inside the footer and is two text lines of its font high.
    {
        TqkBitBtn* k = b.btnFooterSortListNeu;
        ASSERT_NE(k->Caption().find(u'|'), String::npos) << U8(k->Caption());
        TControl* ug = k->Parent();
        TCanvas& c = b.FooterPanel->Canvas();
        c.Font().SetName(k->Font().Name());
        c.Font().SetSize(k->Font().Size());
        EXPECT_GE(k->Height(), 2 * c.TextHeight(u"Wg"));
        EXPECT_GE(ug->Top(), 0);
        EXPECT_LE(ug->Top() + ug->Height(), b.FooterPanel->ClientHeight());
        EXPECT_LE(k->Top() + k->Height(), ug->ClientHeight());
    }
    // The call order, chosen in the sort button's menu.
    Integer callOrdnung = -1;
    for (Integer i = 0; i < b.SortlistMenu->Items().Count(); ++i)
        if (b.SortlistMenu->Items().Items(i)->Caption() == b.tsSortList->Strings(0)) callOrdnung = i;
    ASSERT_EQ(callOrdnung, 0);
    b.SortlistMenu->Items().Items(0)->Click();
    Pumpe();
    EXPECT_EQ(b.getSortListCaption(), b.tsSortList->Strings(0));
    EXPECT_NE(b.getSortListCaption(), datum);
    for (const Fall& c : {Fall{u"JA1ABC", {"JA1ABC"}}, Fall{u"9a1a", {"9A1A"}}, Fall{u"DL1ABC", {"DL1ABC", "DL1ABC/P"}},
                          Fall{u"DL1ABC/P", {"DL1ABC", "DL1ABC/P"}}}) {
        SCOPED_TRACE(U8(c.text));
        Suche(le, c.text);
        EXPECT_EQ(PaneCalls(le), c.calls);
    }
    // The portable call: the bar stands on it.
    TDataSet* ds = b.GetDataSet();
    ASSERT_TRUE(ds && ds->Active());
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.FindByRef(Pane(le)->GetCurrent()));
    EXPECT_EQ(U8(Trim(q.LbGet(2))), "DL1ABC/P");
    SaveFormScreenshot(haupt, u"logpane_suche_call");
}

// FT4 and FT8 are modes of the digital group of a fresh program: a weak-signal report gives one of
// them as the mode (FT8 with the log default), the entry asks only whether to offer the mode in its
// choice, and an FT8 frequency goes into "LastFT8Freq.dat".
TEST_F(QSOEingabeLogpane, FT8AndFT4AreModesAndAWeakSignalReportGivesThem) {
    EXPECT_EQ(Modi().GetModeCode(u"FT8"), Modi().GetModeCode(u"RTTY"));
    EXPECT_EQ(Modi().GetModeCode(u"FT4"), Modi().GetModeCode(u"RTTY"));
    EXPECT_TRUE(Modi().ModeIstDigital(u"FT8"));
    TLogEingabeAM& le = OeffneEingabe();
    auto& f = le.Felder;
    TLogVorgabe& lv = logbuch->neuRecProject().LogVorgabe;
    struct Fall {
        Byte ft8;
        const char16_t *call, *freq;
        const char* mode;
    } const faelle[] = {{0, u"JA1ABC", u"7,047", "FT4"}, {1, u"JA1XYZ", u"14,074", "FT8"}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.mode);
        lv.nautossbFT4 = c.ft8;
        boxen.clear();
        Call(le, c.call);
        Tippe(f.efreq1, c.freq);
        Tippe(f.ersts, u"-12");
        kv::test::DrueckeTaste(f.ersts, VK_TAB);
        Pumpe();
        EXPECT_EQ(U8(f.eMode->Text()), c.mode);
        f.eMode->SetFocus();
        f.efreq1->SetFocus();  // the frequency is left with the mode set
        f.ename->SetFocus();
        Pumpe();
        for (const std::string& x : boxen) EXPECT_EQ(x.find("nicht zugeordnet"), std::string::npos) << x;
        Speichere(le, f.ename);
        EXPECT_EQ(Abfrage("SELECT MODE FROM " + Tabelle() + " WHERE CALL = '" + U8(c.call) + "'"),
                  std::vector<std::string>{c.mode});
        EXPECT_EQ(Gespeichert(c.call, 30), "-12");
    }
    // The last FT8 frequency of 20 m.
    std::ifstream in(StringToUtf8(Setups().getDirs()->DirTemp + u"LastFT8Freq.dat"));
    std::string zeile, alles;
    while (std::getline(in, zeile)) alles += zeile + ";";
    EXPECT_NE(alles.find(std::string(1, char(Baender().FreqS2Code(u"14,074"))) + "14,074"), std::string::npos) << alles;
}

// What the next QSO starts with after a save: the kept values where the log defaults keep them,
// else the defaults' own values, else nothing; a frequency the defaults carry stays on its band.
TEST_F(QSOEingabeLogpane, TheNextQsoStartsWithTheKeptValuesOrTheDefaults) {
    TLogEingabeAM& le = OeffneEingabe();
    auto& f = le.Felder;
    TLogVorgabe& lv = logbuch->neuRecProject().LogVorgabe;
    struct Fall {
        const char* wie;
        bool behalten;
        const char16_t *mode, *rsts, *rstr;
        double freq;
        const char* danach;       // mode|frequency|RST sent|RST received of the next QSO
        const char* gespeichert;  // the same as stored
    } const faelle[] = {
        {"nothing kept, no defaults", false, u"", u"", u"", 0, "|||", "|||"},
        {"kept", true, u"", u"", u"", 0, "CW|14,0250|579|559", "CW|14,0250|579|559"},
        {"defaults", false, u"SSB", u"59", u"57", 7.1, "SSB|7,1000|59|57", "SSB|7,1000|59|57"},
    };
    for (const Fall& c : faelle) {
        SCOPED_TRACE(c.wie);
        lv.smode = lv.sqrg1 = lv.srsts = lv.srstr = c.behalten;
        lv.L_.amMode = StringToAnsi(c.mode);
        lv.L_.amRSTs = StringToAnsi(c.rsts);
        lv.L_.amRSTr = StringToAnsi(c.rstr);
        lv.L_.amFreq1_r48 = DoubleToReal48(c.freq);
        logbuch->Change(eDBChangeStd, u"test");
        Call(le, u"OH2ABC");
        Tippe(f.efreq1, u"14,025");
        Tippe(f.eMode, u"CW");
        Tippe(f.ersts, u"579");
        Tippe(f.erstr, u"559");
        Speichere(le, f.erstr);
        EXPECT_TRUE(f.ecall->Text().empty());
        EXPECT_EQ(U8(f.eMode->Text()) + "|" + U8(f.efreq1->Text()) + "|" + U8(f.ersts->Text()) + "|" + U8(f.erstr->Text()),
                  c.danach);
        // The next QSO is stored with what it started with.
        Call(le, u"OH2XYZ");
        Speichere(le, f.ecall);
        EXPECT_EQ(Gespeichert(u"OH2XYZ", 16) + "|" + Gespeichert(u"OH2XYZ", 18) + "|" + Gespeichert(u"OH2XYZ", 30) + "|" +
                      Gespeichert(u"OH2XYZ", 31),
                  c.gespeichert);
        for (const char16_t* t : {u"OH2ABC", u"OH2XYZ"}) {
            TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            while (q.Search_(eKCall, t, eDBLimit1, eDBSearchGleich, String())) ASSERT_TRUE(q.Loesche());
        }
        boxen.clear();
    }
}

// The log pane's context menu acts on the row that was right-clicked, not on the one highlighted
// before; F9 says that the label printing is not part of the program yet instead of claiming that
// no QSO was chosen.
TEST_F(QSOEingabeLogpane, TheRightClickedRowIsTheOneTheMenuDeletes) {
    std::vector<std::string> hinweise;
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
        boxen.push_back(U8(frage));
        return Integer(U8(frage).rfind(StringToUtf8(Uebersetze(u"QSO löschen")), 0) == 0 ? mrYes : mrNo);
    };
    h.Hinweis = [&](const String&, const String& kopf, const String& text, bool, bool) {
        hinweise.push_back(U8(kopf) + " " + U8(text));
        return false;
    };
    SetMessageDialogHooks(h);
    TLogEingabeAM& le = OeffneEingabe();
    auto& f = le.Felder;
    for (const char16_t* call : {u"JA1ABC", u"VK2XY", u"PY1AA"}) {
        Call(le, call);
        Tippe(f.eMode, u"CW");
        Speichere(le, f.eMode);
    }
    TqkBrow& b = *Pane(le)->BrowZuvuzev;
    TDBGrid* g = b.DatenGrid();
    ASSERT_NE(g, nullptr);
    const Integer titel = (g->Options() & dgTitles) ? 1 : 0;
    auto zeileVon = [&](const std::string& call) {
        TDataSet* ds = b.GetDataSet();
        Integer i = 0;
        for (ds->First(); !ds->Eof(); ds->Next(), ++i)
            if (U8(Trim(ds->FieldByName(u"WKD").AsString())) == call) return titel + i;
        return -1;
    };
    // The QSO saved last, PY1AA, is the highlighted row.
    const Integer pyRef = Pane(le)->GetCurrent();
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(q.FindByRef(pyRef));
    ASSERT_EQ(U8(Trim(q.LbGet(2))), "PY1AA");
    const Integer py = zeileVon("PY1AA"), ja = zeileVon("JA1ABC");
    ASSERT_GE(py, titel);
    ASSERT_GE(ja, titel);
    b.SetAndUpdateBrowser(pyRef, eBrowRefExakt, true, u"");  // back where the save left it
    Pumpe();
    auto mitte = [&](Integer zeile) {
        const TRect r = g->CellRect(3, zeile);
        return TPoint{(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
    };
    ASSERT_EQ(g->Row(), py);
    ASSERT_EQ(b.internselect_anzmarkiert(), 0);
    // The menu itself would wait for a choice; its item is clicked below instead.
    Pane(le)->PopupZuvuzev->SetAutoPopup(false);
    kv::test::KlickeMaus(g, mitte(ja).X, mitte(ja).Y, mbRight);
    Pumpe();
    EXPECT_EQ(g->Row(), ja);
    EXPECT_EQ(b.internselect_anzmarkiert(), 0);
    TMenuItem* loeschen = nullptr;
    for (Integer i = 0; i < Pane(le)->PopupZuvuzev->Items().Count(); ++i)
        if (Pane(le)->PopupZuvuzev->Items().Items(i)->Caption() == Uebersetze(u"Löschen"))
            loeschen = Pane(le)->PopupZuvuzev->Items().Items(i);
    ASSERT_NE(loeschen, nullptr);
    boxen.clear();
    loeschen->Click();
    Pumpe();
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen.front(), StringToUtf8(Uebersetze(u"QSO löschen")) + " (JA1ABC) ?");
    std::vector<std::string> rest = Abfrage("SELECT CALL FROM " + Tabelle() + " ORDER BY CALL");
    EXPECT_EQ(rest, (std::vector<std::string>{"PY1AA", "VK2XY"}));
    // F9 with a row highlighted and nothing typed.
    PumpeBis([&] { return !le.timerstart->Enabled(); });  // the window has started
    ASSERT_TRUE(le.forminitok);
    kv::test::DrueckeTaste(f.ecall, VK_F9);
    Pumpe();
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_NE(hinweise[0].find(StringToUtf8(Uebersetze(u"Der Label-Druck ist in diesem Programm noch nicht enthalten."))), std::string::npos) << hinweise[0];
    for (const std::string& x : boxen) EXPECT_EQ(x.find(StringToUtf8(Uebersetze(u"kein QSO"))), std::string::npos) << x;
    EXPECT_EQ(Abfrage("SELECT COUNT(*) FROM " + Tabelle()), std::vector<std::string>{"2"});
}

// US calls keep the zones of their call district when the QSO's state is typed: the state table
// holds no zones, and the state is stored beside the district's zones.
TEST_F(QSOEingabeLogpane, UsZonesFollowTheCallDistrictAlsoWithTheStateTyped) {
    TLogEingabeAM& le = OeffneEingabe();
    auto& f = le.Felder;
    struct Fall {
        const char16_t *call, *staat;
        const char* zeile;
    } const faelle[] = {{u"W3ABC", u"OH", "K|5|8|OH"}, {u"K5ABC", u"FL", "K|4|7|FL"}};
    for (const Fall& c : faelle) {
        SCOPED_TRACE(U8(c.call));
        Call(le, c.call);
        Tippe(f.estate, c.staat);
        kv::test::DrueckeTaste(f.estate, VK_TAB);
        Pumpe();
        Tippe(f.eMode, u"SSB");
        Speichere(le, f.eMode);
        EXPECT_EQ(Abfrage("SELECT DXCC_PFX||'|'||CQZ||'|'||ITUZ||'|'||STATE FROM " + Tabelle() + " WHERE CALL = '" + U8(c.call) +
                          "'"),
                  std::vector<std::string>{c.zeile});
    }
}

}  // namespace
