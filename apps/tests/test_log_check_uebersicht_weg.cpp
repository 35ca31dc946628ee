// The log check's overview in the running program: the left LogCheck button puts the tile page on
// the main tab, the tiles go 2 × 2 on a narrow window, the function search starts a function after
// the page's show timer, Esc asks before leaving, and the side panel stores its switches.
#include "apps/tests/common/laufendes_programm.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "foundation/dictionary.h"
#include "log/check/lc_abfrage.h"
#include "log/check/lc_modul.h"
#include "log/check/lc_rechts.h"
#include "log/check/lc_uebersicht.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/control_probe.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/smallctrls.h"
#include "platform/vcl/stdctrls.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_btnpanel.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"
#include "ui/widgets/qk_linksmenue.h"
#include "ui/browser/qkbrow.h"
#include "platform/vcl/comctrls.h"

#include <cmath>
#include <cstdlib>
#include <set>
#include <sstream>

namespace {

class LogCheckUebersichtWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        // The current layout (the overview is its window).
        Starte("kv_lcuebersicht_", {}, [] {
            Setups().getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;
            Setups().getLayout()->LayoutKv5_intern = 1;
        });
        // Stops here if the new layout did not take effect, since the tests below depend on its
        // overview window.
        ASSERT_TRUE(KV7Fkt(eKV7FktNurNeuLayout));
        haupt->SetRechtsCtrlAktiv();
        // The current hooks are copied and only the yes/no question is replaced, so the other
        // message hooks stay as they were.
        TMessageDialogHooks h = MessageDialogHooks();
        h.JaNeinFrage = [this](const String& caption, const String&, const String& frage, bool, bool) {
            // Caption and question are stored as "caption|question", the form in which the tests
            // build their expected text.
            fragen.push_back(StringToUtf8(caption) + "|" + StringToUtf8(frage));
            return Integer(ja ? mrYes : mrNo);
        };
        SetMessageDialogHooks(h);
    }
    // Keeps the program's timers, messages and synchronized calls running while the test waits.
    // Each round handles the messages and then waits up to 5 ms in CheckSynchronize, so Warte(700)
    // makes 140 rounds; a value below 5 makes none.
    static void Warte(int ms) {
        for (int i = 0; i < ms / 5; ++i) {
            Application->ProcessMessages();
            CheckSynchronize(5);
        }
    }
    static void Bild(TCustomForm* f, const char16_t* name) {
        // Pictures are written only when KORVANE_SCREENS is set and not empty; otherwise the call
        // does nothing and checks nothing.
        if (const char* env = std::getenv("KORVANE_SCREENS"); env && *env) EXPECT_TRUE(SaveFormScreenshot(f, name));
    }
    // Clicks the left menu's button as a user would and waits long enough for the page's timers to
    // run. Returns null if the button, the module or its page is absent, so callers check the
    // pointer first.
    TLogCheckForm_Uebersicht* OeffneUeberLinks() {
        auto* b = dynamic_cast<TSpeedButton*>(haupt->FindComponent(u"btnLogCheck_"));
        // An ASSERT cannot be used in a function that returns a value, hence the expectation
        // followed by an explicit return.
        EXPECT_NE(b, nullptr);
        if (!b) return nullptr;
        b->Click();
        Warte(700);
        return oKVModulLCFkt ? oKVModulLCFkt->Uebersicht() : nullptr;
    }
    // The panel opened and the switch of the element bound to `var` turned as a click does.
    static bool Schalte(TRechtsCtrlBasis& r, bool* var, bool an) {
        // ManuellEinAus toggles the panel, so it is called only when the panel is closed; an open
        // one would be shut by it.
        if (!r.IsOpen()) r.ManuellEinAus(true);
        Warte(50);
        Integer id = -1;
        // The element is found by the address of the flag it is bound to, not by its caption, so
        // the search does not depend on the language.
        for (size_t j = 0; j < r.arr.size(); ++j)
            if (r.arr[j].varpointer == var) id = Integer(j);
        if (id < 0) return false;
        // The control may sit in the scroll box or in the upper panel, so both are searched, and a
        // null container is skipped.
        for (TWinControl* box : {r.Form_ScrollboxRechtsEinstellungenBox, r.Form_PanelRechtsEinstellungenObenInner})
            for (Integer k = 0; box && k < box->ComponentCount(); ++k) {
                // A control carries its element's index plus one as Tag: the element at index 3
                // belongs to the control with Tag 4. The default Tag 0 therefore never matches.
                if (auto* t = dynamic_cast<TToggleSwitch*>(box->Components(k)); t && t->Tag() == id + 1) {
                    t->SetState(an ? tssOn : tssOff);
                    return true;
                }
                // The same element may be shown as a check box instead of a toggle switch; both
                // are accepted.
                if (auto* c = dynamic_cast<TCheckBox*>(box->Components(k)); c && c->Tag() == id + 1) {
                    c->SetChecked(an);
                    return true;
                }
            }
        // The element exists but has no control in either container. Callers assert the result, so
        // a switch that was not turned cannot pass unnoticed.
        return false;
    }
    std::vector<std::string> fragen;
    // The answer the hook gives to yes/no questions; it starts as no, so a test must set it before
    // a question it wants accepted.
    bool ja = false;
};

// Measures the tiles at two window sizes and then goes back to the first, so the switch to the
// compact arrangement is checked in both directions.
TEST_F(LogCheckUebersichtWeg, TheLeftButtonShowsTheTilesInOneRowAndTwoByTwoWhenNarrow) {
    haupt->SetBounds(0, 0, 1600, 900);
    TLogCheckForm_Uebersicht* u = OeffneUeberLinks();
    ASSERT_NE(u, nullptr);
    EXPECT_TRUE(u->pForm->Showing());
    EXPECT_TRUE(u->KachelnGezeigt());
    ASSERT_NE(u->Form_abfrage, nullptr);  // made by the page's first timer tick
    // The search form already exists at this point but must stay hidden behind the tiles.
    EXPECT_FALSE(u->Form_abfrage->pFormLogcheck->Showing());
    EXPECT_FALSE(u->Kompakt);
    const Integer H = u->panelUebersicht->Height();
    // Expected height of a tile in one row: the panel's height divided by 1.3, but at least 350 as
    // far as the panel has room. A height of 800 gives 615; 420 gives 323 and is raised to 350;
    // 300 gives 231 and is raised only to 300.
    Integer th = static_cast<Integer>(std::lround(H / 1.3));
    if (th < 350) th = std::min<Integer>(H, 350);
    EXPECT_EQ(u->Kacheln[TLogCheckForm_Uebersicht::kSchnell].panel->Height(), th);
    Bild(haupt, u"lc_uebersicht_eine_reihe");
    // The field-choice button stays hidden on the tile page.
    ASSERT_NE(u->btnFeldauswahl, nullptr);
    EXPECT_FALSE(u->btnFeldauswahl->Visible());

    haupt->SetBounds(0, 0, 560, 420);
    Warte(100);
    EXPECT_TRUE(u->Kompakt);
    const Integer h2 = u->panelUebersicht->Height();
    // Below 455 the division by 1.3 stays under 350, so the lower limit applies and the expected
    // height is simply the smaller of h2 and 350.
    ASSERT_LT(h2, 455);
    const Integer th2 = std::min<Integer>(h2, 350);
    // The gap between the tiles is one hundredth of the panel's width. With a panel 560 wide and
    // 400 high, p is 6 and each of the two rows is (350 - 6) / 2 = 172 high.
    const Integer p = static_cast<Integer>(std::lround(u->panelUebersicht->Width() / 100.0));
    EXPECT_EQ(u->Kacheln[TLogCheckForm_Uebersicht::kSchnell].panel->Height(),
              static_cast<Integer>(std::lround((th2 - p) / 2.0)));
    // Equal tops show that these two tiles share a row.
    EXPECT_EQ(u->Kacheln[TLogCheckForm_Uebersicht::kKomfort].panel->Top(),
              u->Kacheln[TLogCheckForm_Uebersicht::kErstQSO].panel->Top());
    Bild(haupt, u"lc_uebersicht_2x2");
    haupt->SetBounds(0, 0, 1600, 900);
    Warte(100);
    // Widening the window must undo the compact arrangement without the page being opened again.
    EXPECT_FALSE(u->Kompakt);
}

// Sends the keys to the main window's key handler, which has to pass them on to the visible page.
TEST_F(LogCheckUebersichtWeg, EscOnTheTilesAsksAndF10StartsNothing) {
    TLogCheckForm_Uebersicht* u = OeffneUeberLinks();
    ASSERT_NE(u, nullptr);
    // The handler gets this variable itself, and by VCL custom may zero it once the key is used,
    // so it is set again before each press.
    Word k = VK_F10;
    haupt->FormKeyDown(haupt, k, {});
    Warte(50);
    EXPECT_FALSE(u->Form_abfrage->imLauf);
    EXPECT_TRUE(u->KachelnGezeigt());
    EXPECT_FALSE(u->Form_abfrage->pFormLogcheck->Showing());
    k = VK_ESCAPE;
    haupt->FormKeyDown(haupt, k, {});
    Warte(50);
    const std::string frage = StringToUtf8(Uebersetze(u"Beenden")) + "|" + StringToUtf8(Uebersetze(u"LogCheck verlassen?"));
    // Comparing the whole list also proves that F10 raised no question before Esc did.
    ASSERT_EQ(fragen, std::vector<std::string>{frage});
    EXPECT_TRUE(u->GetAktiv());
    EXPECT_TRUE(u->pForm->Showing());
    // The same key is now answered with yes; only then may the page give way.
    ja = true;
    k = VK_ESCAPE;
    haupt->FormKeyDown(haupt, k, {});
    Warte(100);
    // The main window took the module away (WM_APP+402) and shows its start page.
    ASSERT_EQ(fragen.size(), 2u);
    EXPECT_NE(ProgrammFkt().GetSichtbarInHauptwin(), u->pForm);
    // The module may keep its page or drop it. If it is still there, it must at least be inactive.
    if (TLogCheckForm_Uebersicht* w = oKVModulLCFkt->Uebersicht()) EXPECT_FALSE(w->GetAktiv());
}

TEST_F(LogCheckUebersichtWeg, TheFunctionSearchStartsTheDuplicateSearchAfterTheShowTimer) {
    const String funktionen = oKVModulLCFkt->NebenFunktionen();
    const std::array<String, 5>& c = LCNebenFunktionCaptions();
    // The function list is a comma-separated row of five quoted captions, and only the first
    // carries a "#" in front.
    EXPECT_EQ(StringToUtf8(funktionen), "\"#" + StringToUtf8(Uebersetze(u"LogCheck-Fenster öffnen")) + "\",\"" +
                                            StringToUtf8(Uebersetze(u"Schnellsuche starten")) + "\",\"" +
                                            StringToUtf8(Uebersetze(u"Komfortsuche starten")) + "\",\"" +
                                            StringToUtf8(Uebersetze(u"Duplikatsuche starten")) + "\",\"" +
                                            StringToUtf8(Uebersetze(u"Erst-QSO-Suche starten")) + "\"");
    struct Fall {
        String text;
        bool duplikate;
    };
    // The caption that merely opens the window and an unknown text both leave the tiles in place;
    // the caption at index 3 is the one that starts the duplicate search.
    for (const Fall& f : {Fall{c[0], false}, Fall{u"unbekannt", false}, Fall{c[3], true}}) {
        SCOPED_TRACE(StringToUtf8(f.text));
        oKVModulHauptFkt->HauptFkt(eHauptModul_LC, eHauptFkt_ShowHaupt, eNebenFkt_TextParam, false, 0, f.text, nullptr,
                                   nullptr, 0);
        TLogCheckForm_Uebersicht* u = oKVModulLCFkt->Uebersicht();
        ASSERT_NE(u, nullptr);
        // Nothing starts before the page's show timer.
        EXPECT_TRUE(u->TimerOnShow->Enabled());
        // In the first round the search form may not have been made yet, so the pointer is tested
        // before its window.
        EXPECT_FALSE(u->Form_abfrage && u->Form_abfrage->pFormLogcheck->Showing());
        Warte(900);
        EXPECT_EQ(u->KachelnGezeigt(), !f.duplikate);
        // For the duplicate case the option must be ticked and the search form visible; in the
        // other cases at least one of the two must be missing.
        EXPECT_EQ(u->Form_abfrage->eduplikate->Checked() && u->Form_abfrage->pFormLogcheck->Visible(), f.duplikate);
        if (f.duplikate) {
            Bild(haupt, u"lc_uebersicht_duplikate");
            // The duplicate option hides the field-choice button.
            EXPECT_FALSE(u->btnFeldauswahl->Visible());
        }
        // Takes the page away so that the next case opens it again and its show timer is started
        // afresh.
        ASSERT_TRUE(haupt->hideall_(true, false));
        Warte(20);
    }
}

// The function search's panel call: the log check opens with the side panel open at the group
// named; an empty or unknown name opens the panel and selects nothing else.
TEST_F(LogCheckUebersichtWeg, ThePanelCallOpensTheSidePanelAtTheNamedGroup) {
    {
        TdbQSO q(&Projecte().getAktProject()->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        // Two of the three calls begin with DL, so the search for "DL" further down has something
        // to list. The enclosing block ends the table object's life before the page opens.
        for (const char16_t* call : {u"DL1AA", u"DL2BB", u"F5XY"}) {
            q.Clear();
            q.LbSet(2, call);
            q.LbSet(1, u"2024-05-01");
            q.LbSet(28, u"10:00");
            q.LbSet(16, u"CW");
            q.LbSet(18, u"7.010");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    TLogCheckForm_Uebersicht* u = OeffneUeberLinks();
    ASSERT_NE(u, nullptr);
    ASSERT_NE(u->LogCControlRechtsCtrl, nullptr);
    // Brings the panel into the closed state before each panel call, so that finding it open
    // afterwards is the call's doing. The result is false if there is no panel or it did not
    // close.
    auto zu = [&] {
        TRechtsCtrlBasis* r = u->LogCControlRechtsCtrl->Rechts();
        if (r && r->IsOpen()) r->ManuellEinAus(true);
        Warte(50);
        return r && !r->IsOpen();
    };
    // An unknown group: the panel opens on the tiles.
    ASSERT_TRUE(zu());
    oKVModulHauptFkt->HauptFkt(eHauptModul_LC, eHauptFkt_ShowHaupt, eNebenFkt_OeffneRechts, false, 0, u"gibt es nicht",
                               nullptr, nullptr, 0);
    Warte(900);
    // The call must reuse the page already open; u would otherwise point to a page no longer in
    // use.
    ASSERT_EQ(oKVModulLCFkt->Uebersicht(), u);
    EXPECT_TRUE(u->KachelnGezeigt());
    ASSERT_NE(u->LogCControlRechtsCtrl->Rechts(), nullptr);
    EXPECT_TRUE(u->LogCControlRechtsCtrl->Rechts()->IsOpen());
    // With the hits of a comfort search shown, the list settings' group.
    u->imgschalterKomfortsucheClick();
    Warte(300);
    TLogCheckForm_Abfrage* a = u->Form_abfrage;
    a->eCall->SetText(u"DL");
    // The start handler is called with its button as sender, and the panel checked below shows
    // that hits are listed.
    a->btnLogCheckStartKv3Click(a->btnLogCheckStartKv7);
    Warte(300);
    ASSERT_TRUE(a->isVisibleP(a->panelZuvuzev_));
    ASSERT_TRUE(zu());
    oKVModulHauptFkt->HauptFkt(eHauptModul_LC, eHauptFkt_ShowHaupt, eNebenFkt_OeffneRechts, false, 0,
                               Uebersetze(u"QSO-Listen-Einstellungen"), nullptr, nullptr, 0);
    Warte(900);
    TRechtsCtrlBasis* r = u->LogCControlRechtsCtrl->Rechts();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->IsOpen());
    // Checked before the comparison, so that two IDs never assigned, both 0, could not pass as
    // equal.
    ASSERT_GT(u->LogCControlRechtsCtrl->IDRec.ID_Gruppe_Listen, 0);
    EXPECT_EQ(r->aktGruppeID, u->LogCControlRechtsCtrl->IDRec.ID_Gruppe_Listen);
    Bild(haupt, u"lc_rechts_gruppe_listen");
}

// Splits the keyword text into its quoted groups and each group into words, then checks the words
// that all groups share and two that tell groups apart.
TEST_F(LogCheckUebersichtWeg, EveryKeywordGroupHoldsItsWordsOnceInOrder) {
    const std::string kw = StringToUtf8(oKVModulLCFkt->NebenKeywords());
    std::vector<std::string> gruppen;
    for (size_t i = 0; i < kw.size();) {
        // b is worked out before a is checked. If no quote is left, a is npos and a + 1 wraps to
        // 0, a valid start for find, and the loop ends on the next line.
        const size_t a = kw.find('"', i), b = kw.find('"', a + 1);
        if (a == std::string::npos) break;
        gruppen.push_back(kw.substr(a + 1, b - a - 1));
        i = b + 1;
    }
    ASSERT_EQ(gruppen.size(), 5u);
    // The text must end with a closing quote, so a trailing comma or an unfinished group fails.
    EXPECT_EQ(kw.back(), '"');
    for (const std::string& g : gruppen) {
        std::vector<std::string> w;
        std::stringstream ss(g);
        for (std::string t; std::getline(ss, t, ',');) w.push_back(t);
        // A set keeps each word once; if it is smaller than the list, a word occurs twice in the
        // group.
        std::set<std::string> einmal(w.begin(), w.end());
        EXPECT_EQ(einmal.size(), w.size()) << g;
        // Guards the accesses below: the indexes 0 to 5 and the last three words need nine entries
        // if they are not to overlap.
        ASSERT_GE(w.size(), 9u);
        EXPECT_EQ(w[0], StringToUtf8(Uebersetze(u"Log-Check")));
        EXPECT_EQ(w[5], StringToUtf8(Uebersetze(u"QSO-Suche")));
        EXPECT_EQ((std::vector<std::string>(w.end() - 3, w.end())),
                  (std::vector<std::string>{"KI", "AI", "Künstliche Intelligenz"}));
    }
    EXPECT_EQ(gruppen[0].find(StringToUtf8(Uebersetze(u"Logschnellsuche"))), std::string::npos);
    // Looking for the word together with ",KI" pins it to the place directly before the three
    // closing words.
    EXPECT_NE(gruppen[3].find(StringToUtf8(Uebersetze(u"Doppelte QSOs auflisten")) + ",KI"), std::string::npos);
}

// Follows one switch the whole way: default value, click in the panel, settings, effect on the
// next search, and the state after a restart.
TEST_F(LogCheckUebersichtWeg, ThePanelReadsTheDefaultsAndStoresTheModeGroup) {
    {
        // The same QSO in LSB and USB: one mode group, two modes.
        TdbQSO q(&Projecte().getAktProject()->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const char16_t* mode : {u"LSB", u"USB", u"CW"}) {
            q.Clear();
            // The mode is turned into a String so that contents are compared, not pointers. The CW
            // QSO gets another call and so cannot be a duplicate of the other two.
            q.LbSet(2, mode == String(u"CW") ? u"F5XYZ" : u"DL1ABC");
            q.LbSet(1, u"2024-05-01");
            q.LbSet(28, u"10:00");
            q.LbSet(16, mode);
            q.LbSet(18, u"7.080");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    TLogCheckForm_Uebersicht* u = OeffneUeberLinks();
    ASSERT_NE(u, nullptr);
    ASSERT_NE(u->LogCControlRechtsCtrl, nullptr);
    u->imgschalterDuplikateClick();
    Warte(300);
    ASSERT_TRUE(u->Form_abfrage->eduplikate->Checked());
    // The side panel is brought up to date with the duplicate search before its values are read.
    haupt->AktualisiereRechtsCtrl();
    Warte(50);
    TLogCControlRechtsCtrl& r = *u->LogCControlRechtsCtrl;
    EXPECT_TRUE(r.SuchAnsicht());
    // With the default settings, time and mode count as duplicate fields, while mode groups and
    // band instead of frequency are off.
    EXPECT_TRUE(r.RechtsRec.LC_DuplikatUTC_b);
    EXPECT_TRUE(r.RechtsRec.LC_DuplikatMode_b);
    EXPECT_FALSE(r.RechtsRec.LC_DuplikatModeGruppen_b);
    EXPECT_FALSE(r.RechtsRec.LC_DuplikatBandStattFreq_b);
    EXPECT_TRUE(r.RechtsRec.Uebersichtsfenster_b);
    EXPECT_TRUE(r.RechtsRec.Animationen_b);
    TRechtsCtrlBasis* b = r.Rechts();
    ASSERT_NE(b, nullptr);
    // The mode-group switch of the duplicate fields, as a click on it stores it.
    const String text =
        Uebersetze(u"Modegruppe statt Mode beachten (bei \"Ein\" werden z.B. LSB,USB,SSB gleich behandelt)");
    bool gefunden = false;
    for (const TRechtsCtrlRec& e : b->arr)
        if (e.varpointer == &r.RechtsRec.LC_DuplikatModeGruppen_b) gefunden = e.Caption == text;
    EXPECT_TRUE(gefunden);
    ASSERT_TRUE(Schalte(*b, &r.RechtsRec.LC_DuplikatModeGruppen_b, true));
    // The click must reach the settings in memory at once, before anything is written.
    EXPECT_TRUE(Setups().getWeitere()->LC_DuplikatModeGruppen);
    Bild(haupt, u"lc_rechts_duplikate");
    // The next duplicate search lists the LSB and USB QSOs as duplicates of each other.
    TLogCheckForm_Abfrage* a = u->Form_abfrage;
    a->btnLogCheckStartKv3Click(a->btnLogCheckStartKv7);
    Warte(200);
    ASSERT_TRUE(a->isVisibleP(a->panelZuvuzev_));
    // One entry is expected: the two DL1ABC QSOs share time and frequency, and LSB and USB now
    // count as the same group.
    EXPECT_EQ(StringToUtf8(Trim(a->lLogcheckEintraege_Wert->Caption())), "1");
    // The settings are written before the restart, so the values read afterwards must come from
    // storage. The page and panel references taken above are not used after it.
    SchreibeSetups(false, false);
    Neustart();
    EXPECT_TRUE(Setups().getWeitere()->LC_DuplikatModeGruppen);
    EXPECT_FALSE(Setups().getWeitere()->LC_DuplikatModeIgnorieren);
}

// Turns the same switch off and on again, and each time checks the visible page as well as the
// stored setting.
TEST_F(LogCheckUebersichtWeg, TheOverviewSwitchOffOnTheTilesShowsTheSearchAndOnAgainTheTiles) {
    TLogCheckForm_Uebersicht* u = OeffneUeberLinks();
    ASSERT_NE(u, nullptr);
    haupt->AktualisiereRechtsCtrl();
    Warte(50);
    TLogCControlRechtsCtrl& r = *u->LogCControlRechtsCtrl;
    // On the tiles the panel is not in its search view; this must change once the switch is off.
    ASSERT_FALSE(r.SuchAnsicht());
    Bild(haupt, u"lc_rechts_kacheln");
    ASSERT_TRUE(Schalte(*r.Rechts(), &r.RechtsRec.Uebersichtsfenster_b, false));
    // The page change does not have to happen within the click, so time is given to timers and
    // messages.
    Warte(700);
    EXPECT_FALSE(Setups().getWeitere()->LC_mitUebersicht);
    EXPECT_FALSE(u->KachelnGezeigt());
    EXPECT_TRUE(u->Form_abfrage->pFormLogcheck->Visible());
    ASSERT_TRUE(r.SuchAnsicht());
    // The search view offers the switch again under "weitere Einstellungen".
    bool weitere = false;
    for (const TRechtsCtrlRec& e : r.Rechts()->arr)
        if (e.Caption == Uebersetze(u"weitere Einstellungen")) weitere = true;
    EXPECT_TRUE(weitere);
    Bild(haupt, u"lc_rechts_suche");
    // The element is looked up afresh in the panel's list, because the search view may offer it at
    // another index than the tiles did.
    ASSERT_TRUE(Schalte(*r.Rechts(), &r.RechtsRec.Uebersichtsfenster_b, true));
    Warte(700);
    EXPECT_TRUE(u->KachelnGezeigt());
    EXPECT_TRUE(Setups().getWeitere()->LC_mitUebersicht);
}

// Goes through the cases in which the page is kept and those in which it is built again: hidden
// and reopened, settings changed, logbook changed.
TEST_F(LogCheckUebersichtWeg, AHideWhileInactiveOnlyParksAndANewLogbookRebuildsTheWindow) {
    TLogCheckForm_Uebersicht* u = OeffneUeberLinks();
    ASSERT_NE(u, nullptr);
    ASSERT_TRUE(haupt->hideall_(true, false));
    // With the preloads of the current layout the page stays, parked.
    ASSERT_EQ(oKVModulLCFkt->Uebersicht(), u);
    EXPECT_FALSE(u->GetAktiv());
    // Hiding a page that is already inactive must report that nothing was done.
    EXPECT_EQ(oKVModulLCFkt->HideHaupttab(), eModulHideNichts);
    // Opened again it is the same page; a raised settings ID builds it anew.
    u->SetTag(4711);
    oKVModulHauptFkt->HauptFkt(eHauptModul_LC, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Warte(50);
    ASSERT_NE(oKVModulLCFkt->Uebersicht(), nullptr);
    EXPECT_EQ(oKVModulLCFkt->Uebersicht()->Tag(), 4711);
    ASSERT_TRUE(haupt->hideall_(true, false));
    // The raised ID makes the parked page outdated, so the next opening must produce one without
    // the mark. From here on u is not used any more.
    Setups().IncSetupID();
    oKVModulHauptFkt->HauptFkt(eHauptModul_LC, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Warte(50);
    ASSERT_NE(oKVModulLCFkt->Uebersicht(), nullptr);
    EXPECT_NE(oKVModulLCFkt->Uebersicht()->Tag(), 4711);
    ASSERT_TRUE(haupt->hideall_(true, false));
    // Another logbook: the page is built anew for it.
    TdbProject* alt = Projecte().getAktProject();
    ASSERT_NE(alt, nullptr);
    // The number is read before the switch, so the final check does not depend on the old logbook
    // object still being there.
    const Integer altNr = alt->autore();
    TdbProject neu(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(LogbuchAnlegen(neu, u"Zweites"));
    ASSERT_TRUE(Projecte().setAktProject(neu.autore(), true));
    oKVModulHauptFkt->HauptFkt(eHauptModul_LC, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
    Warte(100);
    ASSERT_NE(oKVModulLCFkt->Uebersicht(), nullptr);
    // The rebuilt page must point to the newly active logbook, and the number the module remembers
    // must have moved on as well.
    EXPECT_EQ(oKVModulLCFkt->Uebersicht()->dbProject, Projecte().getAktProject());
    EXPECT_NE(oKVModulLCFkt->projectautorehaupttab, altNr);
}

// The modal search window takes the main window's placement; only a call that is not from label
// printing hands the final placement back.
TEST_F(LogCheckUebersichtWeg, TheModalSearchTakesTheMainWindowsPlacementAndOnlyWithoutLabelsGivesItBack) {
    // Filled by the responder with the placement the modal window has when it opens.
    TRect gesehen{};
    const TDialogResponder alt = SetDialogResponder([&](const TDialogRequest& r) {
        TDialogAnswer a;
        a.Result = mrCancel;
        // Message boxes are simply cancelled; only a real form is measured and moved.
        if (r.Kind == dkForm && r.Form) {
            TCustomForm* f = r.Form;
            gesehen = TRect(f->Left(), f->Top(), f->Left() + f->Width(), f->Top() + f->Height());
            // Moved only after its placement is recorded, and to values unlike the main window's,
            // so a placement handed back can be recognised.
            f->SetBounds(40, 30, 700, 500);
        }
        return a;
    });
    // Restores the earlier responder however the test ends, including the early return of a failed
    // ASSERT. This matters because the responder refers to the local variable above.
    struct TZurueck {
        TDialogResponder a;
        ~TZurueck() { SetDialogResponder(a); }
    } zurueck{alt};
    // The main window stays shown beside the modal window.
    Setups().getAnimation()->HauptfensterWegbeiLE = false;
    // The label case comes first and must leave the main window alone; the second case must move
    // it.
    for (bool vonLabel : {true, false}) {
        SCOPED_TRACE(vonLabel);
        // Each round starts from the same placement, so the second does not inherit anything from
        // the first.
        haupt->SetWindowState(wsNormal);
        haupt->SetBounds(100, 80, 1000, 700);
        oKVModulHauptFkt->HauptFkt(eHauptModul_LC, eHauptFkt_ShowModal, eNebenFkt_None, vonLabel, 0, {},
                                   Projecte().getAktProject(), haupt, 0);
        // Left and top are taken over as they are; right and bottom follow from the size: 100 +
        // 1000 = 1100 and 80 + 700 = 780.
        EXPECT_EQ((std::vector<Integer>{gesehen.Left, gesehen.Top, gesehen.Right, gesehen.Bottom}),
                  (std::vector<Integer>{100, 80, 1100, 780}));
        ASSERT_NE(oKVModulLCFkt->Modal(), nullptr);  // kept with the preloads
        EXPECT_EQ(oKVModulLCFkt->Modal()->SeitenbildArt, eSeitenbildFensterLCAbfrage);
        if (vonLabel) EXPECT_EQ(haupt->Left(), 100);
        else {
            // These are the left edge and width the responder gave the modal window before it
            // closed.
            EXPECT_EQ(haupt->Left(), 40);
            EXPECT_EQ(haupt->Width(), 700);
        }
    }
}

// The road: the left button shows the tiles, a click on "KOMFORT-SUCHE" brings the comfort search,
// "DL" typed into Call and F10 list the hits, and Esc answered yes brings the start page and
// leaves the search kind in the logbook file.
TEST_F(LogCheckUebersichtWeg, TheComfortTileSearchesWhatIsTypedAndEscLeavesWithTheSearchKindStored) {
    {
        TdbQSO q(&Projecte().getAktProject()->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        // The 2000 QSOs are added through the table's cache; EndCache has to succeed before the
        // logbook is searched.
        q.StartCache(false, false);
        for (int i = 0; i < 2000; ++i) {
            q.Clear();
            // Each fourth QSO gets a DL call, which makes 500 of 2000. The running number at the
            // end keeps the calls distinct: i = 4 gives DL5XY4 and i = 5 gives OE6XY5.
            q.LbSet(2, (i % 4 ? u"OE" : u"DL") + IntToStr(i % 9 + 1) + u"XY" + IntToStr(i));
            q.LbSet(1, u"2024-05-01");
            q.LbSet(28, u"10:00");
            q.LbSet(16, u"CW");
            q.LbSet(18, u"7.010");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
        ASSERT_TRUE(q.EndCache(true));
    }
    haupt->SetBounds(0, 0, 1600, 900);
    TLogCheckForm_Uebersicht* u = OeffneUeberLinks();
    ASSERT_NE(u, nullptr);
    TLabel* kopf = u->Kacheln[TLogCheckForm_Uebersicht::kKomfort].ueberschrift;
    // A simulated mouse click on the tile's heading, not a call of the handler, so the path from
    // the label to the search is part of the test.
    kv::test::KlickeMaus(kopf, 5, kopf->Height() / 2);
    Warte(400);
    TLogCheckForm_Abfrage* a = u->Form_abfrage;
    ASSERT_TRUE(a->pFormLogcheck->Showing());
    EXPECT_FALSE(u->KachelnGezeigt());
    EXPECT_EQ(a->btnLogCheckStartKv7->Caption(), Uebersetze(u"Komfortsuche jetzt starten"));
    // The field-choice button comes with the search panel.
    EXPECT_TRUE(u->btnFeldauswahl->Visible());
    EXPECT_EQ(u->btnFeldauswahl->Caption(), LCFeldauswahlCaption(false));
    // The text and the key go to the Call field, as they would for a user; F10 pressed there has
    // to start the search.
    a->eCall->SetFocus();
    kv::test::TippeText(a->eCall, u"DL");
    kv::test::DrueckeTaste(a->eCall, VK_F10);
    Warte(400);
    ASSERT_TRUE(a->isVisibleP(a->panelZuvuzev_));
    EXPECT_EQ(StringToUtf8(Trim(a->lLogcheckEintraege_Wert->Caption())), "500");
    Bild(haupt, u"lc_uebersicht_treffer");
    // Only the question raised by Esc is to be answered with yes, so the answer is switched just
    // before the key.
    ja = true;
    Word k = VK_ESCAPE;
    haupt->FormKeyDown(haupt, k, {});
    Warte(200);
    ASSERT_FALSE(fragen.empty());
    EXPECT_NE(ProgrammFkt().GetSichtbarInHauptwin(), u->pForm);
    // The logbook is read through a new object, so the search kind must have been stored and not
    // merely set on the active logbook in memory.
    TdbProject frisch(eProjectProject, 0, eDBFlushJa, eTreiberSQLite);
    ASSERT_TRUE(frisch.FindeNr(Projecte().getAktProject()->autore()));
    EXPECT_EQ(frisch.Logcheckart(), 0);  // the field search
}

// On a narrow main window the field-choice button beside the side panel's open/close control
// stands in the title bar's row; the zoom buttons, the zoom figure and the title texts give way
// to it at once and come back when it goes.
TEST_F(LogCheckUebersichtWeg, TheFieldChoiceButtonLeavesTheTitleBarItemsFree) {
    haupt->SetBounds(0, 0, 1170, 720);
    Warte(1100);  // a clock tick lays out the title bar for this width
    TLogCheckForm_Uebersicht* u = OeffneUeberLinks();
    ASSERT_NE(u, nullptr);
    auto* plus = dynamic_cast<TControl*>(haupt->FindComponent(u"ptitlebarzoomplus"));
    ASSERT_NE(plus, nullptr);
    // Measured before the field-choice button appears; the end of the test expects the zoom button
    // back at exactly this place.
    const Integer plusVorher = plus->Left();
    TLabel* kopf = u->Kacheln[TLogCheckForm_Uebersicht::kKomfort].ueberschrift;
    kv::test::KlickeMaus(kopf, 5, kopf->Height() / 2);
    Warte(400);
    ASSERT_TRUE(u->btnFeldauswahl->Showing());
    // The controls may have different parents, so their own coordinates cannot be compared; both
    // are turned into screen coordinates first.
    auto rechteck = [](TControl* c) {
        const TPoint p = c->ClientToScreen(TPoint{0, 0});
        return Bounds(p.X, p.Y, c->Width(), c->Height());
    };
    auto ueberlappen = [](const TRect& a, const TRect& b) {
        // The comparisons are strict, so rectangles that merely share an edge do not count as
        // overlapping: right edge 100 and left edge 100 pass.
        return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
    };
    const TRect knopf = rechteck(u->btnFeldauswahl);
    for (const char16_t* name : {u"ptitlebarzoomminus", u"ltitlebarzoom", u"ptitlebarzoomplus",
                                 u"ptitlebarzoomkontrast", u"ltitlebarrelease", u"lTitlebarUTC"}) {
        SCOPED_TRACE(StringToUtf8(name));
        auto* c = dynamic_cast<TControl*>(haupt->FindComponent(name));
        ASSERT_NE(c, nullptr);
        // A label without text shows nothing, so its rectangle may lie under the button.
        if (auto* l = dynamic_cast<TLabel*>(c); l && l->Caption().empty()) continue;
        EXPECT_FALSE(ueberlappen(rechteck(c), knopf));
    }
    Bild(haupt, u"lc_komfort_titelleiste");
    // A later clock tick keeps the places.
    Warte(1100);
    EXPECT_FALSE(ueberlappen(rechteck(plus), knopf));
    ASSERT_TRUE(haupt->hideall_(true, false));
    Warte(1100);
    // With the page hidden and another clock tick passed, the zoom button must stand where it
    // stood at first.
    EXPECT_EQ(plus->Left(), plusVorher);
}

}  // namespace
