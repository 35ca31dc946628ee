// The log tab in the running program on a logbook of 5,678 QSOs: the main menu puts it on the main
// tab through the registered log module, its count, the search dialog on F2, the small change
// window on F4, the delete button, the QSL-received view, the modal list of the right-hand panel
// and the panel's info block on a searched call.
#include "apps/start/korvane_start.h"

#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/window/logeingabe.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "foundation/program_folder.h"
#include "log/list/log_fkt.h"
#include "log/list/log_modul.h"
#include "log/list/log_tab.h"
#include "log/list/show_qsos.h"
#include "log/list/suchen_qso.h"
#include "log/list/ueb_log.h"
#include "tables/ref/band_table.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/extctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/menus.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/logliste_rolle.h"
#include "ui/rightpanel/rechts_suche_dienste.h"
#include "ui/lists/brow_marken.h"
#include "log/check/lc_alle_aendern_form.h"
#include "entry/panes/suche_klein.h"
#include "core/settings/setup_services.h"

#include "apps/tests/common/laufendes_programm.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }
// A count as the program writes it, with the thousands separator of the number format.
std::string Tausend(int a, int b) { return std::to_string(a) + U8(String(1, FormatSettings.ThousandSeparator)) + std::to_string(b); }

constexpr int kQSOs = 5678;
constexpr int kDL1AB = 1234;

class LogTab : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_logtab_", [] { SetzeCtyDatei(Utf8ToString(KV_TEST_SOURCE_DIR "/data/cty/cty.csv")); });
        // Questions are answered by the test: yes unless it says otherwise.
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            boxen.push_back(U8(frage));
            return Integer(antwortJa ? mrYes : mrNo);
        };
        h.Hinweis = [this](const String&, const String&, const String& text, bool, bool) {
            boxen.push_back(U8(text));
            return false;
        };
        SetMessageDialogHooks(h);
        logbuch = Projecte().getAktProject();
        ASSERT_NE(logbuch, nullptr);
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.StartCache(false, false);
        for (int i = 0; i < kQSOs; ++i) {
            q.Clear();
            // 1,234 QSOs with DL1AB (the newest of them portable), the others with OE calls.
            const bool dl = i < kDL1AB;
            const String call = dl ? String(i == kDL1AB - 1 ? u"DL1AB/P" : u"DL1AB") : u"OE" + IntToStr(1 + i % 9) + u"X" + String(1, Char(u'A' + i % 26));
            q.LbSet(2, call);
            const int tag = 1 + i % 28, monat = 1 + (i / 28) % 12, jahr = 2010 + i / 336;
            q.LbSet(1, Utf8ToString(std::to_string(jahr) + "-" + (monat < 10 ? "0" : "") + std::to_string(monat) + "-" +
                                    (tag < 10 ? "0" : "") + std::to_string(tag)));
            q.LbSet(28, u"12:00");
            q.LbSet(16, u"SSB");
            q.LbSet(18, u"14.200");
            q.LbSet(6, dl ? u"JO51AB" : u"JN77");
            q.LbSet(19, dl ? u"Hans" : u"Franz");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
        ASSERT_TRUE(q.EndCache(true));
    }
    void Warte(const std::function<bool()>& bis, int ms = 5000) {
        for (int i = 0; i < ms / 5 && !bis(); ++i) Pumpe(1);
    }
    TAction* Menuepunkt(const char16_t* caption) {
        TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
        const String gesucht = Uebersetze(caption);
        for (Integer i = 1; i + 1 < bar.Count(); ++i)
            for (Integer k = 0; k < bar[i]->Items().Count(); ++k)
                if (TAction* a = bar[i]->Items()[k]->Action(); a && Trim(a->Caption()) == gesucht) return a;
        return nullptr;
    }
    THauptLogForm& ZeigeLog(const char16_t* menue = u"Zuvuzev als Liste") {
        TAction* a = Menuepunkt(menue);
        EXPECT_NE(a, nullptr);
        if (a) a->Execute();
        Pumpe();
        THauptLogForm* f = KVModulLogFkt().LogFormHaupttab;
        EXPECT_NE(f, nullptr);
        Warte([f] { return f && f->BrowZuvuzev->PBrowser && !f->BrowZuvuzev->Datenzugriff_gesperrt; });
        Pumpe();
        return *f;
    }
    std::string Call(THauptLogForm& f) {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        return q.FindByRef(f.BrowZuvuzev->GetCurrentDatRef()) ? U8(Trim(q.LbGet(2))) : std::string();
    }
    // Runs `tun` and acts in the first modal window of kind F when it shows.
    template <class F>
    bool ImModal(const std::function<void()>& tun, const std::function<void(F&)>& darin) {
        bool gesehen = false;
        TTimer t(nullptr);
        t.SetInterval(30);
        t.OnTimer = [&](TObject*) {
            for (Integer i = 0; i < Screen->FormCount(); ++i)
                if (auto* m = dynamic_cast<F*>(Screen->Forms(i)); m && m->IsModal() && !gesehen) {
                    gesehen = true;
                    t.SetEnabled(false);
                    darin(*m);
                    return;
                }
        };
        t.SetEnabled(true);
        tun();
        t.SetEnabled(false);
        Pumpe();
        return gesehen;
    }

    std::string Tabelle() const {
        const std::string nr = std::to_string(logbuch->autore());
        return "LB6" + std::string(5 - nr.size(), '0') + nr;
    }

    TdbProject* logbuch = nullptr;
    bool antwortJa = true;
};

TEST_F(LogTab, TheMenuShowsTheLogTabWithItsCountAndShowingItAgainRebuildsNothing) {
    THauptLogForm& f = ZeigeLog();
    EXPECT_TRUE(f.aktiv);
    EXPECT_TRUE(KVModulLogFkt().LogSichtbarAufHaupttab());
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Log);
    EXPECT_EQ(U8(f.lZuvuzevEintraege_wert->Caption()), Tausend(5, 678));
    EXPECT_FALSE(U8(f.lZuvuzevCaption->Caption()).empty());
    SaveFormScreenshot(haupt, u"logtab");
    // The narrow buttons of the bottom bar show their picture above the caption, and no word of a
    // caption is wider than its button, so none is broken inside a word.
    for (TqkBitBtn* b : {f.btnZuvuzevSucheKv4, f.btnZuvuzevLoeschenKv4, f.btnZuvuzevAendernKv4, f.btnZuvuzevHilfeKv4,
                         f.btnZuvuzevEingangKv4, f.btnZuvuzevAusgangKv4, f.btnZuvuzevEndeKv4, f.btnZuvuzevDruckKv4,
                         f.btnZuvuzevExportKv4, f.btnlogbuchhtmlkv4, f.btnZuvuzevSetupKv4, f.btnLabelKv4,
                         f.btnZuvuzevStat, f.btnZuvuzevDNLog}) {
        if (!b->Visible()) continue;
            EXPECT_EQ(b->Layout(), blGlyphTop) << U8(b->Name());
            TBitmap messung;
            messung.Canvas().Font().Assign(b->Font());
            const String c = b->Caption();
            for (size_t a = 0; a < c.size();) {
                size_t e = c.find(u' ', a);
                if (e == String::npos) e = c.size();
                const String wort = c.substr(a, e - a);
                EXPECT_LE(messung.Canvas().TextWidth(wort), b->ClientWidth()) << U8(b->Name()) << ": " << U8(wort);
                a = e + 1;
            }
    }
    // Two rows of buttons stand one above the other without covering each other.
    if (!KV7Fkt(eKV7FktAllg) && f.panelbuttonsrechtsobenkv4->Align() == alTop) {
        EXPECT_LE(f.panelbuttonsrechtsobenkv4->Top() + f.panelbuttonsrechtsobenkv4->Height(),
                  f.panelbuttonsrechtsuntenkv4->Top());
        EXPECT_LE(f.panelbuttonslogkv4->Height(), f.panelbuttonskv4->ClientHeight());
    }
    // The count of a narrowed list: the filtered count, "von" and the total.
    EXPECT_EQ(U8(THauptLogForm::ZaehlerText(1234, 5678)), Tausend(1, 234) + " " + U8(Uebersetze(u"von")) + " 5678");

    // The new look: the title bands carry the caption; the bottom bar is a page switcher whose
    // important buttons stay in sight while the rest stands in it or behind its more button.
    if (KV7Fkt(eKV7FktAllg)) {
        ASSERT_NE(f.lUeberschriftZuvuzev, nullptr);
        EXPECT_EQ(f.lUeberschriftZuvuzev->Caption(), f.lZuvuzevCaption->Caption());
        EXPECT_FALSE(f.lZuvuzevCaption->Visible());
        EXPECT_FALSE(f.panelbuttonslogkv4->Visible());
        for (TqkBitBtn* b : {f.btnZuvuzevAendernKv4, f.btnZuvuzevEingangKv4, f.btnZuvuzevAusgangKv4})
            EXPECT_TRUE(b->Visible()) << U8(b->Name());
        Integer weiter = 0;
        for (TqkBitBtn* b : {f.btnZuvuzevSucheKv4, f.btnZuvuzevLoeschenKv4, f.btnZuvuzevDruckKv4, f.btnZuvuzevExportKv4,
                             f.btnlogbuchhtmlkv4, f.btnLabelKv4, f.btnZuvuzevStat, f.btnZuvuzevDNLog})
            if (b->unsichtbar) ++weiter;
        TqkBitBtn* mehr = nullptr;
        for (Integer i = 0; i < f.ComponentCount(); ++i)
            if (auto* b = dynamic_cast<TqkBitBtn*>(f.Components(i)); b && b->Visible() && b->Caption() == Uebersetze(u"mehr"))
                mehr = b;
        if (weiter > 0) {
            ASSERT_NE(mehr, nullptr);
            ASSERT_NE(mehr->qkMenue(), nullptr);
            EXPECT_GE(mehr->qkMenue()->Items().Count(), weiter);
        }
        const TPoint o = f.panelbuttonskv4->ClientToScreen(TPoint{0, 0});
        for (Integer i = 0; i < f.ComponentCount(); ++i)
            if (auto* b = dynamic_cast<TqkBitBtn*>(f.Components(i)); b && b->Visible() && b->Parent() && b->Parent()->Visible()) {
                bool imBalken = false;
                for (TWinControl* p = b->Parent(); p && !imBalken; p = p->Parent()) imBalken = p == f.panelbuttonskv4;
                if (!imBalken) continue;
                const TPoint p = b->ClientToScreen(TPoint{0, 0});
                EXPECT_GE(p.X, o.X) << U8(b->Caption());
                EXPECT_LE(p.X + b->Width(), o.X + f.panelbuttonskv4->Width()) << U8(b->Caption());
            }
    }
    // The grid's menu and the QSL drop-downs are drawn in the program's look, also after a rebuild.
    auto selbstGemalt = [](TPopupMenu* m) {
        EXPECT_TRUE(m->OwnerDraw());
        for (Integer i = 0; i < m->Items().Count(); ++i)
            EXPECT_TRUE(m->Items()[i]->OnDrawItem && m->Items()[i]->OnMeasureItem) << U8(m->Items()[i]->Caption());
    };

    // Shown again for the same view: the same window, nothing rebuilt, the caption kept.
    const std::string caption = U8(f.lZuvuzevCaption->Caption());
    const Integer neu = f.Neuaufbauten;
    haupt->hideall_(true, false);
    Pumpe();
    THauptLogForm* erst = &f;
    THauptLogForm& g = ZeigeLog();
    if (KV7Fkt(eKV7FktPreload)) {
        EXPECT_EQ(&g, erst);
        EXPECT_EQ(g.Neuaufbauten, neu);
    }
    EXPECT_EQ(U8(g.lZuvuzevCaption->Caption()), caption);
    EXPECT_EQ(U8(g.lZuvuzevEintraege_wert->Caption()), Tausend(5, 678));
    for (TPopupMenu* m : {g.PopupZuvuzev, g.popupeingang, g.popupausgang}) selbstGemalt(m);

    // A new settings generation builds a new window.
    Setups().IncSetupID();
    haupt->hideall_(true, false);
    Pumpe();
    THauptLogForm& h = ZeigeLog();
    EXPECT_EQ(h.SetupID, Setups().getSetupAllg()->setupid);
}

TEST_F(LogTab, DeleteAsksRemovesTheRowAndTheCountDropsByOne) {
    THauptLogForm& f = ZeigeLog();
    const std::string call = Call(f);
    ASSERT_FALSE(call.empty());
    antwortJa = false;
    boxen.clear();
    f.btnZuvuzevLoeschenKv4->Click();
    Pumpe();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0], StringToUtf8(Uebersetze(u"QSO löschen:")) + " " + call + " ?");
    EXPECT_EQ(Abfrage("SELECT COUNT(*) FROM " + Tabelle())[0], std::to_string(kQSOs));
    antwortJa = true;
    f.btnZuvuzevLoeschenKv4->Click();
    Pumpe();
    EXPECT_EQ(Abfrage("SELECT COUNT(*) FROM " + Tabelle())[0], std::to_string(kQSOs - 1));
    EXPECT_EQ(U8(f.lZuvuzevEintraege_wert->Caption()), Tausend(5, 677));
}

TEST_F(LogTab, F2SearchesACallAndF4OpensTheSmallChangeWindow) {
    THauptLogForm& f = ZeigeLog();
    TWinControl* ziel = f.BrowZuvuzev->DatenGrid() ? static_cast<TWinControl*>(f.BrowZuvuzev->DatenGrid()) : f.pForm;
    // F2: the search dialog on the call field with "Sortierung wechseln" walks to the portable call.
    TLZuvuzev ll = logbuch->getLL_();
    ll.Suchindex = static_cast<Byte>(logbuch->GlobCNr2SortListIndex(2, false, false));
    ll.suchesortchecked = 1;
    logbuch->setLL(ll);
    logbuch->Change(eDBChangeStd, u"test");
    std::string feld;
    bool werDisabled = false;
    const bool gesehen = ImModal<TSuchenQSOForm>(
        [&] {
            kv::test::DrueckeTaste(ziel, VK_F2);
            Pumpe();
        },
        [&](TSuchenQSOForm& s) {
            feld = U8(s.eSuchfeld->Items().Strings(s.eSuchfeld->ItemIndex()));
            werDisabled = !s.ComboWer->Enabled() && s.ComboWer->ItemIndex() == 0;
            s._eSuche->SetText(u"dl1ab/p");
            SaveFormScreenshot(&s, u"logtab_suche");
            s.btnEndekv4->Click();
        });
    ASSERT_TRUE(gesehen);
    EXPECT_EQ(feld, U8(Uebersetze(u"Call")));
    EXPECT_TRUE(werDisabled);
    EXPECT_EQ(Call(f), "DL1AB/P");
    EXPECT_EQ(f.BrowZuvuzev->GetCurrentKeyNr(), logbuch->GlobCNr2KeyNr_neu(2, false));

    // F4: the QSO in the entry's small change window.
    bool klein = false;
    ImModal<TLogEingabeAM>(
        [&] {
            kv::test::DrueckeTaste(ziel, VK_F4);
            Pumpe();
        },
        [&](TLogEingabeAM& le) {
            klein = U8(Trim(le.LEGet(2))) == "DL1AB/P";
            le.Close();
        });
    EXPECT_TRUE(klein);
}

TEST_F(LogTab, TheSearchWithoutAKeyFindsTheFirstQsoInTheListsOrder) {
    THauptLogForm& f = ZeigeLog();
    // The name has no key: the database finds the first QSO of the list's order whose name begins
    // with the term, the order stays.
    TLZuvuzev ll = logbuch->getLL_();
    const Integer key = f.BrowZuvuzev->GetCurrentKeyNr();
    ll.Suchindex = 0;
    ll.suchesortchecked = 0;
    logbuch->setLL(ll);
    logbuch->Change(eDBChangeStd, u"test");
    ASSERT_NE(f.QSOBrowCtrl, nullptr);
    // A field the logbook has no key for is not offered; the call is, without the sort switch.
    ll.Suchindex = static_cast<Byte>(logbuch->GlobCNr2SortListIndex(2, false, false));
    logbuch->setLL(ll);
    logbuch->Change(eDBChangeStd, u"test");
    EXPECT_TRUE(TSuchenQSOFkt::DoSuche(*f.QSOBrowCtrl, u"oe5", true));
    EXPECT_EQ(Call(f).substr(0, 3), "OE5");
    EXPECT_EQ(f.BrowZuvuzev->GetCurrentKeyNr(), key);
    EXPECT_FALSE(TSuchenQSOFkt::DoSuche(*f.QSOBrowCtrl, u"ZZ9", true));
    EXPECT_EQ(Call(f).substr(0, 3), "OE5");
}

TEST_F(LogTab, QslReceivedTogglesTheStandardLetterAndTheFirstEnterAsksOnce) {
    // The QSL-received view lists the QSOs of the received table.
    {
        TdbQSO e(&logbuch->QSOSicht(), eLbQsoEing, eDBFlushNein, eTreiberSQLite);
        for (const char16_t* c : {u"DL2CC", u"DL3DD"}) {
            e.Clear();
            e.LbSet(2, c);
            e.LbSet(1, u"2024-03-05");
            e.LbSet(28, u"10:00");
            e.LbSet(16, u"CW");
            e.LbSet(18, u"7.010");
            ASSERT_TRUE(e.Add(eDBChangeStd, true));
        }
    }
    THauptLogForm& f = ZeigeLog(u"QSL-Eingang");
    ASSERT_EQ(f.eShowLogWas, eShowEingang);
    TWinControl* ziel = f.BrowZuvuzev->DatenGrid() ? static_cast<TWinControl*>(f.BrowZuvuzev->DatenGrid()) : f.pForm;
    const Integer ref = f.BrowZuvuzev->GetCurrentDatRef();
    ASSERT_GT(ref, 0) << f.BrowZuvuzev->GetFilterCount() << " " << f.BrowZuvuzev->Datenzugriff_gesperrt << " " << (f.BrowZuvuzev->PBrowser != nullptr) << " " << f.dbQSObrow->getAnzQSO();
    const Char R = Setups().getQSL()->QSLbestaetigt[1];
    // The first Enter asks; no, then yes to the second question switches Enter marking off.
    antwortJa = false;
    boxen.clear();
    TMessageDialogHooks h = MessageDialogHooks();
    int frage = 0;
    h.JaNeinFrage = [&](const String&, const String&, const String& t, bool, bool) {
        boxen.push_back(U8(t));
        return Integer(++frage == 2 ? mrYes : mrNo);
    };
    SetMessageDialogHooks(h);
    kv::test::DrueckeTaste(ziel, VK_RETURN);
    Pumpe();
    ASSERT_EQ(boxen.size(), 2u);
    EXPECT_TRUE(f.nEnterBeiEingang);
    kv::test::DrueckeTaste(ziel, VK_RETURN);
    Pumpe();
    EXPECT_EQ(boxen.size(), 2u);
    // The button still marks: the standard letter, and back to "N" after the question.
    h.JaNeinFrage = [&](const String&, const String&, const String& t, bool, bool) {
        boxen.push_back(U8(t));
        return Integer(mrYes);
    };
    SetMessageDialogHooks(h);
    TdbQSO q(&logbuch->QSOSicht(), eLbQsoEing, eDBFlushNein, eTreiberSQLite);
    f.btnZuvuzevEingangKv4->Click();
    Pumpe();
    ASSERT_TRUE(q.FindByRef(ref));
    EXPECT_NE(q.LbGet(12).find(R), String::npos);
    boxen.clear();
    f.btnZuvuzevEingangKv4->Click();
    Pumpe();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0], U8(Uebersetze(u"QSLr auf \"N\" setzen?")));
    ASSERT_TRUE(q.FindByRef(ref));
    EXPECT_EQ(U8(Trim(q.LbGet(12))), "N");
    EXPECT_EQ(U8(f.btnZuvuzevEingangKv4->Caption()).rfind(U8(Uebersetze(u"ET:Eingang") + u":"), 0), 0u);

    // Letter mode: the drop-down's second letter marks at once, added to what the field holds;
    // the next click asks and takes its first occurrence out again.
    auto* qsl = Setups().getQSL();
    const auto alt = qsl->QSLbestaetigt;
    struct TZurueck {
        decltype(qsl) q;
        decltype(qsl->QSLbestaetigt) a;
        ~TZurueck() { q->QSLbestaetigt = a; }
    } zurueck{qsl, alt};
    const Char X = R == u'E' ? u'X' : u'E';
    for (Integer i = 1; i <= 5; ++i) qsl->QSLbestaetigt[i] = 0;
    qsl->QSLbestaetigt[1] = R;
    qsl->QSLbestaetigt[2] = X;
    f.InitPopupEingang();
    ASSERT_EQ(f.btnZuvuzevEingangKv4->qkMenue(), f.popupeingang);
    TMenuItem* zweiter = nullptr;
    for (Integer i = 0; i < f.popupeingang->Items().Count(); ++i)
        if (f.popupeingang->Items()[i]->Tag() == X) zweiter = f.popupeingang->Items()[i];
    ASSERT_NE(zweiter, nullptr);
    boxen.clear();
    zweiter->Click();
    Pumpe();
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(static_cast<Char>(f.btnZuvuzevEingangKv4->Tag()), X);
    ASSERT_TRUE(q.FindByRef(ref));
    EXPECT_EQ(U8(Trim(q.LbGet(12))), "N" + U8(String(1, X)));
    f.btnZuvuzevEingangKv4->Click();
    Pumpe();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0], "QSLr=\"" + U8(String(1, X)) + "\" " + U8(Uebersetze(u"löschen")) + "?");
    ASSERT_TRUE(q.FindByRef(ref));
    EXPECT_EQ(U8(Trim(q.LbGet(12))), "N");
    // With "N" as the only letter there is nothing to choose: no drop-down.
    for (Integer i = 1; i <= 5; ++i) qsl->QSLbestaetigt[i] = 0;
    qsl->QSLbestaetigt[1] = u'N';
    f.InitPopupEingang();
    EXPECT_EQ(f.btnZuvuzevEingangKv4->qkMenue(), nullptr);
}

TEST_F(LogTab, TheOwlsLinkShowsTheModalListOfTheBaseCallAndThePanelSearchShowsTheInfoBlock) {
    // The modal list for a portable call is restricted to its base call.
    Integer zeilen = -1;
    std::string caption;
    ImModal<Tshowqsos>([&] { LogListe().ZeigeQSOs(u"DL1AB/P", 2); },
                       [&](Tshowqsos& s) {
                           Warte([&] { return s.BrowLog->PBrowser && !s.BrowLog->Datenzugriff_gesperrt; }, 2000);
                           Pumpe();
                           zeilen = s.BrowLog->GetFilterCount();
                           caption = U8(s.Caption());
                           SaveFormScreenshot(&s, u"logtab_modal_liste");
                           s.btnEndekv4->Click();
                       });
    EXPECT_EQ(zeilen, kDL1AB);
    EXPECT_EQ(caption, U8(Uebersetze(u"Alle Log-Einträge mit")) + " DL1AB/P");

    // The panel's search: a call with QSOs, a locator without.
    TEuleDaten d;
    ASSERT_TRUE(RechtsSucheDienste().EuleGetDaten(haupt, u"DL1AB", nullptr, d));
    EXPECT_EQ(U8(d.Ueberschrift), U8(Uebersetze(u"Call")) + " DL1AB");
    EXPECT_EQ(U8(d.Text).rfind(std::to_string(kDL1AB) + " " + U8(Uebersetze(u"QSOs")) + " " + U8(Uebersetze(u"im Log")) + " \"", 0), 0u) << U8(d.Text);
    EXPECT_NE(U8(d.Text).find("  QSL rcvd: -  QSL send: -"), std::string::npos);
    EXPECT_TRUE(d.log);
    EXPECT_EQ(U8(d.LinkLog), "Call DL1AB");
    d = TEuleDaten{};
    ASSERT_TRUE(RechtsSucheDienste().EuleGetDaten(haupt, u"JO62", nullptr, d));
    EXPECT_EQ(U8(d.Ueberschrift), U8(Uebersetze(u"Locator")) + " JO62");
    EXPECT_EQ(U8(d.Text), U8(Uebersetze(u"kein QSO")) + " " + U8(Uebersetze(u"im Log")) + " \"" + U8(logbuch->Name()) + "\"");
    d = TEuleDaten{};
    ASSERT_TRUE(RechtsSucheDienste().EuleGetDaten(haupt, u"JO51", nullptr, d));
    EXPECT_EQ(U8(d.Text).rfind(std::to_string(kDL1AB) + " " + U8(Uebersetze(u"QSOs")), 0), 0u) << U8(d.Text);
    // One QSO; a prefix the prefix table does not know is taken as a call.
    {
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        q.Clear();
        q.LbSet(2, u"K1ABC");
        q.LbSet(1, u"2024-01-01");
        q.LbSet(28, u"10:00");
        q.LbSet(16, u"CW");
        q.LbSet(18, u"7.010");
        q.LbSet(10, u"NA-001");
        ASSERT_TRUE(q.Add(eDBChangeStd, true));
    }
    d = TEuleDaten{};
    ASSERT_TRUE(RechtsSucheDienste().EuleGetDaten(haupt, u"K1ABC", nullptr, d));
    EXPECT_EQ(U8(d.Text).rfind("1 " + U8(Uebersetze(u"QSO")) + " ", 0), 0u) << U8(d.Text);
    d = TEuleDaten{};
    ASSERT_TRUE(RechtsSucheDienste().EuleGetDaten(haupt, u"NA-001", nullptr, d));
    EXPECT_EQ(U8(d.Ueberschrift).rfind("IOTA NA-001", 0), 0u) << U8(d.Ueberschrift);
    EXPECT_TRUE(d.log);
    // A call the log does not hold shows nothing.
    d = TEuleDaten{};
    EXPECT_FALSE(RechtsSucheDienste().EuleGetDaten(haupt, u"K1XYZ", nullptr, d));
    EXPECT_TRUE(d.Text.empty());
}

}  // namespace

namespace {

TEST_F(LogTab, TheOverviewLogOffersTheConfirmedQsosOfTheEntityAndReportsThePick) {
    // The candidates of one entity in the award's table: two confirmed on 20 m CW, one on 40 m SSB.
    TdbQSO kand(&logbuch->QSOSicht(), eLbDXAW, eDBFlushNein, eTreiberSQLite);
    const Char R = Setups().getQSL()->QSLbestaetigt[1];
    // The award counts a card as received by the logbook's DXCC QSL letters.
    if (logbuch->DXCCSetupQSLr().empty()) logbuch->setDXCCSetupQSLr(String(1, R));
    struct TK {
        const char16_t *call, *mode, *freq;
    };
    for (const TK& k : {TK{u"DL7AA", u"CW", u"14.020"}, TK{u"DL7BB", u"CW", u"14.030"}, TK{u"DL7CC", u"SSB", u"7.100"}}) {
        kand.Clear();
        kand.LbSet(2, k.call);
        kand.LbSet(1, u"2023-05-01");
        kand.LbSet(28, u"10:00");
        kand.LbSet(16, k.mode);
        kand.LbSet(18, k.freq);
        kand.LbSet(3, u"DL");
        kand.LbSet(12, String(1, R));
        ASSERT_TRUE(kand.Add(eDBChangeStd, true));
    }
    TdbQSO orig(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    orig.Clear();
    orig.LbSet(2, u"DL9ZZ");
    orig.LbSet(3, u"DL");
    orig.LbSet(16, u"CW");
    orig.LbSet(18, u"14.025");
    struct TFall {
        Byte modus;
        const char* knopf;  // "doppel" double click, else the button's name
        Integer ergebnis;
        Integer zeilen;
    };
    for (const TFall& c : {TFall{3, "doppel", 0, 2}, TFall{0, "btnabbruchkv4", 1, 3}, TFall{2, "btnAbbruchallekv4", 2, 2}}) {
        SCOPED_TRACE(c.knopf);
        std::string kopf;
        Integer zeilen = -1, ref = 0;
        Integer r = -1;
        ImModal<TUebZuvuzev>([&] { r = KVModulLogFkt().GetQSOausUebLog(c.modus, eLbDXAW, kand, orig, logbuch); },
                             [&](TUebZuvuzev& u) {
                                 Pumpe(5);
                                 kopf = U8(u.Label1->Caption());
                                 zeilen = u.BrowLog->GetFilterCount();
                                 ref = u.BrowLog->GetCurrentDatRef();
                                 if (c.modus == 3) SaveFormScreenshot(&u, u"logtab_ueblog");
                                 if (std::string(c.knopf) == "doppel")
                                     u.BrowLog->OnBrowDoppelKlick();
                                 else if (std::string(c.knopf) == "btnabbruchkv4")
                                     u.btnabbruchkv4->Click();
                                 else
                                     u.btnAbbruchallekv4->Click();
                             });
        EXPECT_EQ(r, c.ergebnis);
        EXPECT_EQ(zeilen, c.zeilen);
        if (c.modus == 3) {
            EXPECT_EQ(kopf, "DL     CW  " + U8(Baender().Freq2BandName(u"14.025", eBandnameNormal)));
            EXPECT_EQ(kand.getWorkRefNr(), ref);
        }
        if (c.modus == 0) EXPECT_EQ(kopf, "DL     MIXED  all bands");
    }
    // A take-over while the list has no row is no pick, although the table object still stands on
    // a QSO.
    Integer r = -1;
    ImModal<TUebZuvuzev>([&] { r = KVModulLogFkt().GetQSOausUebLog(1, eLbDXAW, kand, orig, logbuch); },
                         [&](TUebZuvuzev& u) {
                             u.BrowLog->SetLowHighKey(Strings().Str2KeyStr(u"ZZZZZZ"), Strings().Str2KeyStr(u"ZZZZZZ"));
                             u.BrowLog->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
                             Pumpe(5);
                             EXPECT_LE(u.BrowLog->GetCurrentDatRef(), 0);
                             u.btnEndekv4->Click();
                         });
    EXPECT_EQ(r, 1);
}

TEST_F(LogTab, TheBandAndModeListOfALocatorSquareFiltersOnItsFourCharactersAndTheCodes) {
    const std::vector<std::string> codes = Abfrage("SELECT MC || '|' || BC FROM " + Tabelle() + " WHERE CALL = 'DL1AB' LIMIT 1");
    ASSERT_EQ(codes.size(), 1u);
    const String mc = Utf8ToString(codes[0].substr(0, codes[0].find('|')));
    const String bc = Utf8ToString(codes[0].substr(codes[0].find('|') + 1));
    ASSERT_EQ(mc.size(), 1u);
    ASSERT_EQ(bc.size(), 1u);
    struct TFall {
        const char16_t* wert;
        Integer feld;
        Integer zeilen;
    };
    // "JO51" finds the DL1AB QSOs; a wildcard in the value matches nothing.
    for (const TFall& c : {TFall{u"JO51AB", 604, kDL1AB}, TFall{u"J%", 604, 0}, TFall{u"JN77", 604, kQSOs - kDL1AB}}) {
        SCOPED_TRACE(U8(c.wert));
        Integer zeilen = -1;
        ImModal<Tshowqsos>(
            [&] { KVModulLogFkt().ShowQSOModalAuswahlSortiertBandMode(logbuch, c.wert, c.feld, bc[0], mc[0], u""); },
            [&](Tshowqsos& s) {
                Warte([&] { return s.BrowLog->PBrowser && !s.BrowLog->Datenzugriff_gesperrt; }, 2000);
                Pumpe(5);
                zeilen = s.BrowLog->GetFilterCount();
                s.btnEndekv4->Click();
            });
        EXPECT_EQ(zeilen, c.zeilen);
    }
}

}  // namespace

namespace {

TEST_F(LogTab, TheLauncherKeepsTheSmallSearchOnlyWhilePreloadingAndMakesItAnewAfterASettingsChange) {
    THauptLogForm& f = ZeigeLog();
    TLogFkt& l = LogFkt();
    auto suche = [&](enumShowLogWas was) {
        return ImModal<TSucheQE_>([&] { l.ZeigeSuche(f.QSOBrowCtrl.get(), logbuch, was); },
                                  [](TSucheQE_& s) { s.btnAbbruchkv4->Click(); });
    };
    const auto alteSchema = SetupHooks().Farbschema;
    struct TFall {
        bool preload;
        Integer neu;  // objects made by two searches and one after a new settings generation
    };
    for (const TFall& c : {TFall{true, 2}, TFall{false, 3}}) {
        SCOPED_TRACE(c.preload);
        SetupHooks().Farbschema = [c] { return c.preload ? eFarbschemaBuntKV7 : eFarbschemaBuntKV5; };
        ASSERT_EQ(KV7Fkt(eKV7FktPreload), c.preload);
        l.EntfernePreloads();
        const Integer vorher = l.Erstellt;
        // The QSL-received view searches with the small search.
        EXPECT_TRUE(suche(eShowEingang));
        EXPECT_EQ(l.SucheKlein() != nullptr, c.preload);
        EXPECT_TRUE(suche(eShowEingang));
        Setups().IncSetupID();
        EXPECT_TRUE(suche(eShowEingang));
        EXPECT_EQ(l.Erstellt - vorher, c.neu);
    }
    SetupHooks().Farbschema = alteSchema;
    // A list with a data filter searches with the small search too.
    f.BrowZuvuzev->SetFDFilter(u"(CALL<>'')", false);
    EXPECT_TRUE(suche(eShowZuvuzev));
    f.BrowZuvuzev->SetFDFilter(String(), false);
}

TEST_F(LogTab, TheLabelPrintGivesTheWorkTableBackAndThePrintOutsideItsOrdersShowsTheNotice) {
    THauptLogForm& f = ZeigeLog();
    // A stored print selection in the work table survives the label print.
    {
        TdbQSO w(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        w.Clear();
        w.LbSet(2, u"DK5XX");
        w.LbSet(1, u"2022-02-02");
        ASSERT_TRUE(w.Add(eDBChangeStd, true));
        ASSERT_TRUE(w.Erste(eKAll, eDBLimit1, String()));
    }
    f.btnLabelKv4->Click();
    Pumpe();
    {
        TdbQSO w(&logbuch->QSOSicht(), eLbQSO, eDBFlushNein, eTreiberSQLite);
        EXPECT_EQ(w.getAnzQSO(), 1);
        ASSERT_TRUE(w.Erste(eKAll, eDBLimit1, String()));
        EXPECT_EQ(U8(Trim(w.LbGet(2))), "DK5XX");
    }
    // Sorted by the locator and without marks the print explains itself.
    f.BrowZuvuzev->SetKeyNr(static_cast<Word>(logbuch->GlobCNr2KeyNr_neu(6, false)), true);
    boxen.clear();
    f.btnZuvuzevDruckKv4->Click();
    Pumpe();
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen.back().substr(0, 20), U8(Uebersetze(u"Über diese Funktion kann das Log nur ausgedruckt werden, wenn als "
                                                         u"Sortierung \"Datum\", \"Call\" oder \"Nummer\" eingestellt ist. "
                                                         u"Nutzen Sie bitte andernfalls zum Drucken der QSO das LogCheck-Modul."))
                                          .substr(0, 20));
}

TEST_F(LogTab, DeletingMarkedQsosAsksOnceWithTheirNumber) {
    THauptLogForm& f = ZeigeLog();
    auto* marken = dynamic_cast<TqkBrowMarken*>(f.BrowZuvuzev->Browinternselect.get());
    ASSERT_NE(marken, nullptr);
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    int n = 0;
    (void)marken;
    (void)q;
    (void)n;
    // The first row marked, then two more with Shift and the arrow key.
    f.BrowZuvuzev->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    EXPECT_TRUE(f.BrowZuvuzev->iProcessPostCommand(0, VK_DOWN, false));
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(f.BrowZuvuzev->iProcessPostCommand(ssShift, VK_DOWN, false));
    ASSERT_EQ(f.BrowZuvuzev->internselect_anzmarkiert(), 3);
    boxen.clear();
    f.btnZuvuzevLoeschenKv4->Click();
    Pumpe();
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0], U8(Uebersetze(u"alle selektierten Einträge löschen ?")) + " (3)");
    EXPECT_EQ(Abfrage("SELECT COUNT(*) FROM " + Tabelle())[0], std::to_string(kQSOs - 3));
    EXPECT_EQ(f.BrowZuvuzev->internselect_anzmarkiert(), 0);
}

// "Ändern" with marked rows opens the log check's bulk change on the list's marked rows (the
// change alone, no delete): the name typed there reaches exactly those QSOs in the logbook file.
TEST_F(LogTab, ChangingMarkedQsosOpensTheBulkChangeOnThoseRows) {
    THauptLogForm& f = ZeigeLog();
    f.BrowZuvuzev->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
    EXPECT_TRUE(f.BrowZuvuzev->iProcessPostCommand(0, VK_DOWN, false));
    for (int i = 0; i < 2; ++i) EXPECT_TRUE(f.BrowZuvuzev->iProcessPostCommand(ssShift, VK_DOWN, false));
    ASSERT_EQ(f.BrowZuvuzev->internselect_anzmarkiert(), 3);
    boxen.clear();
    bool nurAendern = false, loeschen = true;
    const bool gesehen = ImModal<TLCalleAendernForm>([&] { f.btnZuvuzevAendernKv4->Click(); },
                                                     [&](TLCalleAendernForm& d) {
                                                         nurAendern = d.logda;
                                                         loeschen = d.ZelkBtn1->Showing();
                                                         for (Integer i = 0; i < d.popupfelder->Items().Count(); ++i)
                                                             if (d.popupfelder->Items()[i]->Caption() == Uebersetze(u"Name"))
                                                                 d.popupfelder->Items()[i]->Click();
                                                         d.eWert->SetText(u"Otto");
                                                         d.ZelkBtn2->Click();
                                                         if (d.ModalResult() == mrNone) d.SetModalResult(mrCancel);
                                                     });
    ASSERT_TRUE(gesehen);
    EXPECT_TRUE(nurAendern);
    EXPECT_FALSE(loeschen);
    // No backup question for marked rows, and nothing says a module is missing.
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(Abfrage("SELECT COUNT(*) FROM " + Tabelle() + " WHERE NAME = 'Otto'")[0], "3");
}

}  // namespace

namespace {

// A window on the main tab that refuses to leave it.
class TBleibt final : public TKVModul {
public:
    Byte HideHaupttab() override { return eModulHideVerweigert; }
};

TEST_F(LogTab, ARefusedTabRequestShowsNothingAndRestoresTheCursor) {
    TBleibt bleibt;
    KVModulHauptFkt().Registriere(eHauptModul_Abgleich, &bleibt);
    Screen->SetCursor(crDefault);
    KVModulLogFkt().ZeigeAufHaupttabLog(eShowZuvuzev, nullptr);
    Pumpe();
    EXPECT_EQ(KVModulLogFkt().LogFormHaupttab, nullptr);
    EXPECT_FALSE(KVModulLogFkt().LogSichtbarAufHaupttab());
    EXPECT_EQ(Screen->Cursor(), crDefault);
    KVModulHauptFkt().Entferne(eHauptModul_Abgleich, &bleibt);
}

}  // namespace

namespace {

TEST_F(LogTab, TheInfoBlockPictureIsFoundByASafeNameWithoutRegardToCase) {
    // Names made from a call keep only letters, digits, "_" and "-"; "/P" goes.
    for (const auto& [call, name] : std::vector<std::pair<String, std::string>>{
             {u"dl1ab/p", "DL1AB"}, {u"../OE1XA*?", "_OE1XA"}, {u"PA/DL1AB", "PA_DL1AB"}, {u"K1ABC-7", "K1ABC-7"}})
        EXPECT_EQ(U8(TLogFkt::SichererDateiname(call)), name) << U8(call);
    const std::filesystem::path eqsl = wurzel / "eqsl";
    std::filesystem::create_directories(eqsl / "Eingang");
    Setups().getDirs()->DirEQSLKarten = Utf8ToString(eqsl.string()) + u"/";
    auto lege = [&](const std::filesystem::path& f) { std::ofstream(f) << "x"; };
    TdbQSO letzt(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    letzt.Clear();
    letzt.LbSet(2, u"DL1AB/P");
    letzt.LbSet(1, u"2024-03-05");
    letzt.LbSet(28, u"12:00");
    letzt.LbSet(18, u"14.200");
    letzt.LbSet(16, u"SSB");
    // A card dated by the day only is found, in lower case too; one named by time, band and mode wins.
    lege(eqsl / "Eingang" / "DL1AB-20240305.jpg");
    EXPECT_EQ(std::filesystem::path(U8(LogFkt().SucheBild(u"DL1AB", &letzt, logbuch))).filename(), "DL1AB-20240305.jpg");
    const std::string genau = "DL1AB-202403051200-" + U8(AnsiUpperCase(Baender().Freq2BandName(u"14.200", eBandnameOhneLZ))) + "-SSB.JPG";
    lege(eqsl / "Eingang" / genau);
    EXPECT_EQ(std::filesystem::path(U8(LogFkt().SucheBild(u"DL1AB", &letzt, logbuch))).filename(), genau);
    // Without a QSO a loose name is taken; a term with wildcards finds nothing beyond its call.
    lege(eqsl / "OE1XA_karte.png");
    EXPECT_EQ(std::filesystem::path(U8(LogFkt().SucheBild(u"OE1XA", nullptr, logbuch))).filename(), "OE1XA_karte.png");
    EXPECT_TRUE(LogFkt().SucheBild(u"*", nullptr, logbuch).empty());
}

}  // namespace

namespace {

TEST_F(LogTab, HidingWithPreloadingKeepsTheWindowAndStoresItsOrderAndWidths) {
    // The windows preloaded meanwhile go before the logbook closes, as at the program's end.
    struct TZurueck {
        std::function<enumFarbschema()> alt = SetupHooks().Farbschema;
        ~TZurueck() {
            KVModulHauptFkt().EntfernePreloads();
            SetupHooks().Farbschema = alt;
        }
    } zurueck;
    SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
    ASSERT_TRUE(KV7Fkt(eKV7FktPreload));
    THauptLogForm& f = ZeigeLog();
    // Widths are kept from the long grid layout.
    if (f.BrowZuvuzev->brLayout != ebrLayoutLang) f.BrowZuvuzev->ChangebrLayout(ebrLayoutLang, 0, f.BrowZuvuzev->BrowID, false);
    Pumpe();
    const Word call = static_cast<Word>(logbuch->GlobCNr2KeyNr_neu(2, false));
    f.BrowZuvuzev->SetKeyNr(call, true);
    Pumpe();
    const Integer fix = f.BrowZuvuzev->GridFixedCols();
    ASSERT_GT(f.BrowZuvuzev->GridColCount(), fix + 1);
    const Integer breite = f.BrowZuvuzev->GridColWidths(fix + 1, true, oProgrammFkt->Hauptwin_formskaliert());
    haupt->hideall_(true, false);
    Pumpe();
    EXPECT_EQ(KVModulLogFkt().LogFormHaupttab, &f);
    EXPECT_FALSE(f.aktiv);
    EXPECT_FALSE(KVModulLogFkt().LogSichtbarAufHaupttab());
    const TLZuvuzev ll = logbuch->getLL_();
    EXPECT_EQ(ll.LBAktSchluessel, call);
    // The second data column left its width in its slot (slot 1 is the flag column's).
    const bool flaggen = Setups().getAnimation()->Flaggenlist;
    SmallInt w = 0;
    std::memcpy(&w, reinterpret_cast<const Byte*>(&ll.LBSpalten_) + (flaggen ? 1 : 2) * sizeof(SmallInt), sizeof w);
    EXPECT_EQ(w, breite);
    // Shown again for the same logbook and settings: the same window, nothing rebuilt.
    const Integer neu = f.Neuaufbauten;
    THauptLogForm& g = ZeigeLog();
    EXPECT_EQ(&g, &f);
    EXPECT_EQ(g.Neuaufbauten, neu);
    haupt->hideall_(true, false);
    Pumpe();
}

}  // namespace

namespace {

TEST_F(LogTab, TheDateSearchWithTheSortSwitchFindsTheDayByItsKey) {
    THauptLogForm& f = ZeigeLog();
    TLZuvuzev ll = logbuch->getLL_();
    ll.Suchindex = static_cast<Byte>(logbuch->GlobCNr2SortListIndex(1, false, false));
    ll.suchesortchecked = 1;
    logbuch->setLL(ll);
    logbuch->Change(eDBChangeStd, u"test");
    // The QSO of 2012-03-05, typed in either picture.
    for (const char16_t* term : {u"2012-03-05", u"05.03.2012"}) {
        SCOPED_TRACE(U8(term));
        f.BrowZuvuzev->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        ASSERT_TRUE(TSuchenQSOFkt::DoSuche(*f.QSOBrowCtrl, term, true));
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(q.FindByRef(f.BrowZuvuzev->GetCurrentDatRef()));
        EXPECT_EQ(U8(Dates().DateToDateString(Dates().DateStringToDate(Trim(q.LbGet(1)), u"yyyy-mm-dd"), u"yyyy-mm-dd")),
                  "2012-03-05");
    }
    // In the search dialog a day alone is completed with this month and year.
    {
        Integer tag = 0, monat = 0, jahr = 0;
        Dates().DateToDMY(Dates().TodayUTC(), tag, monat, jahr);
        char iso[16];
        std::snprintf(iso, sizeof iso, "%04d-%02d-05", int(jahr), int(monat));
        TdbQSO n(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        n.Clear();
        n.LbSet(2, u"DL5TAG");  // a QSO on the 5th of this month
        n.LbSet(1, Utf8ToString(iso));
        n.LbSet(28, u"10:00");
        n.LbSet(16, u"CW");
        n.LbSet(18, u"7.010");
        ASSERT_TRUE(n.Add(eDBChangeStd, true));
        f.BrowZuvuzev->RefreshBrow(true);
        f.BrowZuvuzev->SetAndUpdateBrowser(0, eBrowRefErste, true, u"");
        Pumpe();
        TWinControl* ziel = f.BrowZuvuzev->DatenGrid() ? static_cast<TWinControl*>(f.BrowZuvuzev->DatenGrid()) : f.pForm;
        bool datumsfeld = false;
        ASSERT_TRUE(ImModal<TSuchenQSOForm>(
            [&] {
                kv::test::DrueckeTaste(ziel, VK_F2);
                Pumpe();
            },
            [&](TSuchenQSOForm& s) {
                // The date field takes the term in its own date box.
                datumsfeld = s.dsuche->Visible() && !s._eSuche->Visible();
                s.dsuche->SetText(u"5");
                s.btnEndekv4->Click();
            }));
        EXPECT_TRUE(datumsfeld);
        TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(q.FindByRef(f.BrowZuvuzev->GetCurrentDatRef()));
        EXPECT_EQ(U8(Dates().DateToDateString(Dates().DateStringToDate(Trim(q.LbGet(1)), u"yyyy-mm-dd"), u"yyyy-mm-dd")), iso);
    }
    // A term that is no date finds nothing and leaves the list where it was.
    const Integer ref = f.BrowZuvuzev->GetCurrentDatRef();
    EXPECT_FALSE(TSuchenQSOFkt::DoSuche(*f.QSOBrowCtrl, u"kein Datum", true));
    EXPECT_EQ(f.BrowZuvuzev->GetCurrentDatRef(), ref);
}

}  // namespace
