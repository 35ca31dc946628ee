// The main window on the real start-up: its own title bar and the title texts it steps through,
// the left tool bar, the minimise that keeps the external cluster window on the desktop, a label
// window's menu in the bar, the start picture switching, and the menu commands that run services
// of later parts (reached through the menu bar's own actions), the export progress and the watch
// of the remote-maintenance program.
#include "apps/tests/common/laufendes_programm.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "mainwin/window/haupt_befehle.h"
#include "mainwin/window/haupt_dienste.h"
#include "mainwin/window/haupt_fernwartung.h"
#include "mainwin/window/logformate_rolle.h"
#include "mainwin/window/wartungsdienste_rolle.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/tests/common/online_einsatz.h"
#include "online/services/eqsl_ergebnis_rolle.h"
#include "platform/vcl/menus.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/shell.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/buttons.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/panels.h"
#include "ui/rightpanel/tests/common/cluster_probe.h"
#include "ui/widgets/qk_panel.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace {

// Starts the real program once per test and drives its main window the way a user or a timer
// would: through button handlers, timer handlers called directly, and the actions found behind
// menu captions. The tests then read back public controls and counters of the window. Services
// behind the menu are swapped for small probes through roles, hooks or a dialog responder, and
// these record calls into local variables. Such a replacement is global state, so it has to be
// taken out before the locals it points to go away. Where real timers matter, the tests pump
// messages until a condition holds.
std::string U8(const String& s) { return StringToUtf8(s); }

// A module that counts its shows and may refuse to leave the main tab.
class ModulProbe : public TKVModul {
public:
    // Counts the call and returns 0 without opening anything, so a test can tell from gezeigt
    // alone how often the dispatcher really reached the module.
    Integer Zeige(const TKVModulAufruf& a) override {
        ++gezeigt;
        letzter = a;
        return 0;
    }
    int gezeigt = 0;
    TKVModulAufruf letzter;
};

// Fixture of all tests here. It adds two things to the running program: a protocol written below
// the test's own root folder, and a probe module that lives as long as the fixture.
class Leisten : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        Starte("kv_leisten_");
        // Starts from the hooks already set and replaces just TempFolder. The folder ends in a
        // slash, and the protocol file turns up as rs232Protokoll.TXT directly under wurzel, where
        // the service failure test reads it. The lambda looks at wurzel when it is called, not
        // now.
        TProtokollHooks ph = ProtokollHooks();
        ph.TempFolder = [this] { return Utf8ToString(wurzel.string()) + u"/"; };
        SetProtokollHooks(ph);
        ProtokollAktiv = true;
    }
    // The hooks hold a lambda that captures this, and the dispatcher may hold the address of
    // statistik, a member of this fixture. Both must go before the fixture is destroyed. Entferne
    // also runs for tests that did not register the probe, and the null check covers a dispatcher
    // that does not exist. The base class comes last.
    void TearDown() override {
        SetProtokollHooks(TProtokollHooks{});
        ProtokollAktiv = false;
        if (oKVModulHauptFkt) oKVModulHauptFkt->Entferne(eHauptModul_Statistik, &statistik);
        TLaufendesProgramm::TearDown();
    }
    // The drop-down action of the menu bar with this caption (after the dictionary).
    std::vector<std::string> Leiste() {
        // Collects the captions of the top-level entries of the first action bar, from left to
        // right. An entry linked to an action gives the action's caption, another one its own;
        // both are trimmed, so the lists can be compared as they are.
        std::vector<std::string> r;
        TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
        for (Integer i = 0; i < bar.Count(); ++i)
            r.push_back(U8(Trim(bar[i]->Action() ? bar[i]->Action()->Caption() : bar[i]->Caption())));
        return r;
    }
    // Pumps messages until bis holds or the rounds run out. The limit is a number of rounds, not a
    // clock: 3000 gives at most 600 rounds, 2500 gives 500. A condition that already holds costs
    // no round. Running out is not reported, so a caller that depends on the condition has to
    // check it afterwards.
    void Warte(const std::function<bool()>& bis, int ms = 3000) {
        for (int i = 0; i < ms / 5 && !bis(); ++i) Pumpe(1);
    }
    ModulProbe statistik;
};

TEST_F(Leisten, TheTitleTextsStepDownWhenNarrowingAndComeBackAndAnUnchangedMinuteKeepsThem) {
    TkvHauptWin* w = haupt;
    ASSERT_TRUE(w->TitelleisteEin());
    ASSERT_TRUE(w->TitleBarPanel_->Visible());
    // The menu bar lies under the title bar.
    EXPECT_GE(w->hauptmenuebar()->Top(), w->TitleBarPanel_->Top() + w->TitleBarPanel_->Height());
    // The wide title is expected to name the active logbook, which it does only when there is more
    // than one; the next test shows the other case.
    TdbProject zweites(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(LogbuchAnlegen(zweites, u"Zweites Logbuch"));
    auto minute = [] { return U8(Dates().CurrentTimeStringUTC(u"hh:mm")); };
    const std::string aktiv = U8(Projecte().getAktProject()->Name());
    std::vector<Integer> anordnungen;
    std::vector<std::size_t> laengen;
    // The widths must fall, because the check after the loop compares neighbouring text lengths
    // and takes the first and last entries as widest and narrowest.
    for (Integer breite : {1900, 1300, 1000, 800, 640, 480, 360}) {
        SCOPED_TRACE(breite);
        w->SetWidth(breite);
        Pumpe();
        // The minute of the tick: a slow run may cross a minute between two widths.
        const std::string utc = minute();
        // Calls the timer handler directly instead of waiting for the tick. With the minute read
        // before and after, either value is accepted: a tick at the change from 10:59 to 11:00 may
        // show 10:59 or 11:00.
        w->zeittimerTimer(w->zeittimer);
        const std::string utcNach = minute();
        anordnungen.push_back(w->altzeittimeranordnung);
        // The two labels are joined because the time and the other texts are spread over both; the
        // length of the joined text is what has to shrink.
        const String sichtbar = w->ltitlebarrelease->Caption() + w->lTitlebarUTC->Caption();
        laengen.push_back(sichtbar.size());
        const std::string texte = U8(sichtbar);
        // Steps 0 to 6 still show the UTC time. From step 7 on it may be missing, so nothing is
        // asked of the text there.
        if (w->altzeittimeranordnung <= 6) {
            EXPECT_TRUE(texte.find(utc) != std::string::npos || texte.find(utcNach) != std::string::npos) << texte;
        }
        if (breite == 1900) {
            EXPECT_NE(texte.find(U8(Uebersetze(u"akt.Log"))), std::string::npos);
            EXPECT_NE(texte.find(aktiv), std::string::npos);
            EXPECT_EQ(w->svgtitle_eng->Tag(), 1);
            EXPECT_FALSE(w->lTitlebarLogoersatz->Visible());
            SaveFormScreenshot(w, u"hauptfenster_titelleiste_breit");
        }
        if (breite == 800) SaveFormScreenshot(w, u"hauptfenster_titelleiste_schmal");
        // Both texts stay clear of the title picture and, shown, of the zoom buttons.
        if (!w->ltitlebarrelease->Caption().empty()) {
            EXPECT_GT(w->ltitlebarrelease->Left(), w->svgtitle_eng->Left() + w->svgtitle_eng->Width() / 2);
        }
    }
    // The texts only get shorter, down to both empty.
    for (std::size_t i = 1; i < laengen.size(); ++i) EXPECT_LE(laengen[i], laengen[i - 1]) << i;
    // Step 0 is the full text at 1900. At 360 the step has to be 7 or more, which fits the two
    // empty captions checked next.
    EXPECT_EQ(anordnungen.front(), 0);
    EXPECT_GE(anordnungen.back(), 7);
    EXPECT_TRUE(w->ltitlebarrelease->Caption().empty());
    EXPECT_TRUE(w->lTitlebarUTC->Caption().empty());
    // A tick at the same width and minute puts the texts back without computing them.
    const Integer berechnet = w->titeltexteBerechnet;
    const std::string vorher = minute();
    w->zeittimerTimer(w->zeittimer);
    // If the minute changed during the tick, a new computation is right, so the count is compared
    // only when both readings agree.
    if (minute() == vorher) EXPECT_EQ(w->titeltexteBerechnet, berechnet);
    // Taken after the tick, whether or not that tick computed anything. The return to 1900 must
    // then add exactly one computation.
    const Integer nachTakt = w->titeltexteBerechnet;
    w->SetWidth(1900);
    Pumpe();
    w->zeittimerTimer(w->zeittimer);
    EXPECT_EQ(w->altzeittimeranordnung, 0);
    EXPECT_EQ(w->titeltexteBerechnet, nachTakt + 1);
}

TEST_F(Leisten, WithOneLogbookNeitherTheTitleNorTheStartPageNamesIt) {
    TkvHauptWin* w = haupt;
    // Naming the logbook is switched on here, so its absence below comes from there being a single
    // logbook and not from the setting.
    oSetups->getLayout()->ZeigeLBName = true;
    // A later day: the greeting is the clock.
    w->startdatum = 0;
    w->SetWidth(1900);
    Pumpe();
    w->zeittimerTimer(w->zeittimer);
    ASSERT_EQ(w->altzeittimeranordnung, 0);
    const std::string texte = U8(w->ltitlebarrelease->Caption() + w->lTitlebarUTC->Caption());
    EXPECT_EQ(texte.find(U8(Uebersetze(u"akt.Log"))), std::string::npos);
    EXPECT_NE(texte.find(U8(Uebersetze(u"Release"))), std::string::npos);
    EXPECT_TRUE(w->lWillkommenUTCKv2Callkomplett);
    if (!KV7Fkt(eKV7FktNurNeuLayout)) return;  // the older looks keep their start page as it is
    EXPECT_FALSE(w->lAktZuvuzev->Visible());
    EXPECT_FALSE(w->laktlogbuchlinks->Visible());
    EXPECT_TRUE(w->lWillkommenUTCKv2Call->Visible());
    // A second logbook: the name shows (counted anew when the width changes).
    TdbProject zweites(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(LogbuchAnlegen(zweites, u"Zweites Logbuch"));
    // 1880 is close enough to 1900 to keep the wide layout, but it is a change of width, and that
    // is what makes the window count the logbooks again.
    w->SetWidth(1880);
    Pumpe();
    w->zeittimerTimer(w->zeittimer);
    w->zeittimerTimer(w->zeittimer);
    EXPECT_TRUE(w->lAktZuvuzev->Visible());
    EXPECT_TRUE(w->laktlogbuchlinks->Visible());
}

TEST_F(Leisten, TheLeftBarDocksOnTheStartPageSlidesInElsewhereAndItsButtonsShareTheLock) {
    TkvHauptWin* w = haupt;
    // The probe takes the place of the statistics module, so the button click below ends in Zeige
    // and can be counted.
    KVModulHauptFkt().Registriere(eHauptModul_Statistik, &statistik);
    // Puts the window into the state of the start page; the bar must then be open and docked,
    // which is the starting point for the rest of the test.
    ASSERT_TRUE(w->hideall_(true, false));
    EXPECT_TRUE(w->SplitViewLinks->Opened());
    EXPECT_EQ(w->SplitViewLinks->DisplayMode(), svmDocked);
    EXPECT_TRUE(w->panelhauptlinksvisible);
    SaveFormScreenshot(w, u"hauptfenster_leiste_links");
    // A module on the main tab: the bar closes; two quick clicks on "Statistik" open it once.
    auto* btn = dynamic_cast<TSpeedButton*>(w->FindComponent(u"btnStatistik_"));
    ASSERT_NE(btn, nullptr);
    // Lets timertoolbar run out first, so that a lock left from the page change does not swallow
    // the first click. The result of the wait is not checked here; the count of one show below
    // would reveal it.
    Warte([&] { return !w->timertoolbar->Enabled(); });
    btn->Click();
    // There is no pumping by the test between the two clicks, so the second one meets the lock set
    // by the first and must not reach the module.
    btn->Click();
    EXPECT_EQ(statistik.gezeigt, 1);
    EXPECT_FALSE(w->SplitViewLinks->Opened());
    EXPECT_FALSE(w->panelhauptlinksvisible);
    // Hovering at the left edge opens it in overlay after 500 ms, over the menu bar after 1500 ms.
    struct Fall {
        Byte wert;
        Cardinal ms;
    };
    for (const Fall& f : {Fall{1, 500}, Fall{2, 1500}}) {
        // Value 0 closes the bar and sets the state back, so the second case does not start with
        // the bar that the first one left open.
        w->SetHauptLinksVisible(0, false);
        w->SetHauptLinksVisible(f.wert, false);
        EXPECT_EQ(w->SplitViewLinks->DisplayMode(), svmOverlay);
        // Asking for the bar only sets the mode and the interval of the timer. It opens later,
        // when the timer fires, and the wait below measures that.
        EXPECT_FALSE(w->SplitViewLinks->Opened());
        EXPECT_EQ(w->TimerOeffneHauptLinks->Interval(), f.ms);
        const auto start = std::chrono::steady_clock::now();
        Warte([&] { return w->SplitViewLinks->Opened(); });
        EXPECT_TRUE(w->SplitViewLinks->Opened());
        // Coarse timers may fire up to 5 % early.
        EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(f.ms * 94 / 100));
    }
}

TEST_F(Leisten, MinimisingWithTheExternalClusterWindowHidesOnlyTheMainWindowAfterASecond) {
    TkvHauptWin* w = haupt;
    TForm cluster(nullptr);
    cluster.SetBounds(50, 50, 300, 200);
    cluster.Show();
    // Stands in for the cluster panel and reports whatever window fenster points to; null means
    // that no external window is open. The form is declared before the probe, so it outlives it.
    struct TCluster : kv::test::TDXClusterProbe {
        TCustomForm* fenster = nullptr;
        TCustomForm* FensterExtern() override { return fenster; }
    } dx;
    dx.fenster = &cluster;
    w->SetWindowState(wsMinimized);
    Pumpe();
    // This handler notices the minimised state. It only starts timerhide, which is why the window
    // must not yet count as hidden two lines further down.
    w->MouseTimerTimer(nullptr);
    EXPECT_TRUE(w->timerhide->Enabled());
    EXPECT_FALSE(w->warunsichtbar);
    // The hiding comes about a second later; the wait allows 500 rounds so that a slow run still
    // gets there.
    Warte([&] { return w->warunsichtbar; }, 2500);
    EXPECT_TRUE(w->warunsichtbar);
    EXPECT_FALSE(w->Visible());
    EXPECT_TRUE(cluster.Visible());
    // The window is hidden through Visible and its state is back to normal, so the application no
    // longer counts as minimised through it and the cluster window can stay.
    EXPECT_EQ(w->WindowState(), wsNormal);
    // Without the cluster window a minimise leaves the main window where it is.
    dx.fenster = nullptr;
    // Cleared by hand so that the second half starts as if nothing had been hidden. With fenster
    // null, AppMinimize must leave timerhide off.
    w->warunsichtbar = false;
    w->AppMinimize(nullptr);
    EXPECT_FALSE(w->timerhide->Enabled());
}

TEST_F(Leisten, ALabelWindowsMenuTakesTheBarAndTheGiveBackRestoresTheMainMenu) {
    TkvHauptWin* w = haupt;
    const std::vector<std::string> vorher = Leiste();
    TMainMenu menue(nullptr);
    int neu = 0;
    // Builds one menu entry below oben and returns it, so that a further level can be hung under
    // it. A missing handler leaves OnClick empty, which suits headings and separators.
    auto punkt = [](TMenuItem* oben, const String& caption, TNotifyEvent klick = nullptr) {
        auto* m = new TMenuItem(nullptr);
        m->SetCaption(caption);
        m->OnClick = std::move(klick);
        oben->Add(m);
        return m;
    };
    punkt(&menue.Items(), u"&" + Uebersetze(u"Startseite"));
    TMenuItem* datei = punkt(&menue.Items(), u"Datei");
    punkt(datei, u"Neu", [&neu](TObject*) { ++neu; });
    punkt(datei, u"-");
    punkt(datei, u"Schließen");
    oProgrammFkt->hauptmenuemerge(&menue, true);
    EXPECT_FALSE(w->inInitHauptMenue);
    // The first entry was added as "&Startseite" but shows in the bar as "Übersicht": the merge
    // puts its own caption on the way back to the start page. "Datei" is taken over unchanged.
    EXPECT_EQ(Leiste(), (std::vector<std::string>{U8(Uebersetze(u"Übersicht")), "Datei"}));
    TActionClients& dd = w->actionmanager->ActionBars()[0]->Items()[1]->Items();
    // Three entries were added under "Datei", yet four are there. The extra one sits at index 0,
    // so "Neu" is at 1, the separator at 2 and "Schließen" at 3.
    ASSERT_EQ(dd.Count(), 4);  // the hidden first item, "Neu", a separator, "Schließen"
    EXPECT_EQ(U8(dd[2]->Caption()), "-");
    // Runs the action made for the merged entry, which must lead back to the handler of the
    // original menu item.
    dd[1]->Action()->Execute();
    EXPECT_EQ(neu, 1);
    SaveFormScreenshot(w, u"hauptfenster_label_menue");
    // The give-back has to come while menue still exists, because the bar's entries lead to its
    // items. The list saved at the start must then return in the same order.
    oProgrammFkt->hauptmenuemerge(&menue, false);
    EXPECT_EQ(Leiste(), vorher);
    EXPECT_TRUE(w->hauptmenuitemstartseiteenabled());
}

TEST_F(Leisten, TheNextStartPictureCountsOnAndTheMainPictureChangesOnce) {
    TkvHauptWin* w = haupt;
    auto& l = *oSetups->getLayout();
    // Fixed starting values make the count independent of the stored layout: from 4 the next
    // picture is 5.
    l.Hauptfoto_geaendert = false;
    l.StartBildNr = 4;
    w->Button1Click(nullptr);
    EXPECT_EQ(l.StartBildNr, 5);
    ASSERT_EQ(w->panelStart->PopupMenu(), w->PopupMenuImageFotos2);
    // The first entry of the popup changes the main picture. It moves the number to 9999, sets the
    // flag and takes the popup away, so the choice is no longer offered.
    w->PopupMenuImageFotos2->Items()[0]->Click();
    EXPECT_EQ(l.StartBildNr, 9999);
    EXPECT_TRUE(l.Hauptfoto_geaendert);
    EXPECT_EQ(w->panelStart->PopupMenu(), nullptr);
    // From the changed main picture the next one is number 2.
    w->Button1Click(nullptr);
    // Plain counting would give 10000 here; the changed main picture is left for number 2 instead.
    EXPECT_EQ(l.StartBildNr, 2);
    // The flag is already set, so a second change has no effect and the number stays at 2 instead
    // of returning to 9999.
    w->Hauptbildndern1Click(nullptr);
    EXPECT_EQ(l.StartBildNr, 2);
}

TEST_F(Leisten, MenuCommandsRunTheirServiceForTheActiveLogbook) {
    TkvHauptWin* w = haupt;
    TdbProject* akt = Projecte().getAktProject();
    std::vector<std::string> lauf;
    // Makes a callback that appends its name to lauf. The name is kept as a pointer, which is fine
    // for the literals used here; lauf is held by reference and must outlive the callbacks.
    auto merke = [&lauf](const char* n) { return [&lauf, n] { lauf.push_back(n); }; };
    TOnlineLogEinsatz onlineLog;
    TQSLPortaleEinsatz portale;
    onlineLog.OnlineLogFenster = merke("OnlineLog");
    onlineLog.Bildertausch = merke("Bildertausch");
    onlineLog.Calldaten = merke("Calldaten");
    // Derives from the null implementation, so only the import needs code. The callback lets the
    // test check the window and the logbook that are passed in.
    struct TImportProbe final : TLogFormateNull {
        std::function<void(TCustomForm*, TdbProject*)> f;
        void Importiere(TCustomForm* von, TdbProject* p) override { f(von, p); }
    } import;
    import.f = [&](TCustomForm* f, TdbProject* p) {
        EXPECT_EQ(f, w);
        EXPECT_EQ(p, akt);
        lauf.push_back("Import");
    };
    TRolleEinsatz<ILogFormate> importEinsatz(LogFormateRolle(), import);
    bool offen = false;
    // Decides which eQSL path the command takes: false leads to EQSL with a new window, true to
    // NichtModal. It reads offen at the time of the call, so the test can switch later.
    portale.NichtModalOffen = [&offen] { return offen; };
    portale.NichtModal = [&](TdbProject* p) { lauf.push_back(p == akt ? "eQSL offen" : "?"); };
    portale.EQSL = [&](TdbProject* p) { lauf.push_back(p == akt ? "eQSL neu" : "?"); };
    portale.LotW = [&](TdbProject* p) { lauf.push_back(p == akt ? "LotW" : "?"); };
    // The backup choice answers "Backup" (101).
    SetDialogResponder([](const TDialogRequest&) {
        TDialogAnswer a;
        a.Result = 101;
        return a;
    });
    struct TWartung final : TWartungsdiensteNull {
        std::function<void(TCustomForm*, bool, bool)> f;
        void DoBackupRestore(TCustomForm* o, bool b, bool a) override { f(o, b, a); }
    } wartung;
    wartung.f = [&](TCustomForm* f, bool backup, bool automatisch) {
        EXPECT_EQ(f, w);
        // Background work must be stopped while the backup runs. After the loop the same flag is
        // checked again and must be off.
        EXPECT_TRUE(oProgrammFkt->hintergrundstop);
        lauf.push_back(backup && !automatisch ? "Backup" : "?");
    };
    // Held by pointer so that the probe can be taken out of the role in the middle of the test,
    // not only at its end.
    auto wartungEinsatz = std::make_unique<TRolleEinsatz<IWartungsdienste>>(WartungsdiensteRolle(), wartung);
    struct Fall {
        const char16_t* eintrag;
        std::vector<std::string> soll;
    };
    const Fall faelle[] = {
        {u"OnlineLog", {"OnlineLog"}},         {u"Bildertausch", {"Bildertausch"}},
        {u"Eigene Call-Daten senden", {"Calldaten"}}, {u"Import", {"Import"}},
        {u"EQSL", {"eQSL neu"}},              {u"LotW", {"LotW"}},
        {u"Datensicherung", {"Backup"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(U8(f.eintrag));
        // Emptied for each entry, so the comparison demands exactly the one expected service: a
        // second call or a wrong one would make the lists differ.
        lauf.clear();
        TAction* a = Menuepunkt(f.eintrag);
        ASSERT_NE(a, nullptr);
        a->Execute();
        EXPECT_EQ(lauf, f.soll);
    }
    SetDialogResponder(nullptr);
    wartungEinsatz.reset();
    EXPECT_FALSE(oProgrammFkt->hintergrundstop);
    EXPECT_EQ(oSetups->getWeitere()->ProjectNr, Projecte().GlobAktProject);
    // An open non-modal eQSL window is used again instead of a new one.
    offen = true;
    lauf.clear();
    Menuepunkt(u"EQSL")->Execute();
    EXPECT_EQ(lauf, std::vector<std::string>{"eQSL offen"});
    // A service that fails leaves its protocol line and the window usable.
    portale.LotW = [](TdbProject*) { throw std::runtime_error("kaputt"); };
    Menuepunkt(u"LotW")->Execute();
    std::ifstream in(wurzel / "rs232Protokoll.TXT", std::ios::binary);
    const std::string prot((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(prot.find("KVHaupt exception MenueLotW"), std::string::npos);
}

// The commands of modules the program does not hold yet say so, through the real menu and buttons.
TEST_F(Leisten, CommandsOfMissingModulesSayThatTheModuleIsMissing) {
    std::vector<std::string> hinweise;
    TMessageDialogHooks h = MessageDialogHooks();
    // Notes the text and gives back the flag c as it came in, so no message window opens and the
    // test does not wait for a user.
    h.Hinweis = [&](const String&, const String&, const String& text, bool, bool c) {
        hinweise.push_back(U8(text));
        return c;
    };
    SetMessageDialogHooks(h);
    SetDialogResponder([](const TDialogRequest&) {  // the backup choice answers "Backup"
        TDialogAnswer a;
        a.Result = 101;
        return a;
    });
    struct Fall {
        const char* was;
        std::function<void()> tue;
        const char16_t* modul;
    } const faelle[] = {
        {"Datensicherung", [&] { Menuepunkt(u"Datensicherung")->Execute(); }, u"Datensicherung"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        hinweise.clear();
        f.tue();
        ASSERT_EQ(hinweise.size(), 1u);
        // The name is looked for in its translated form together with the typographic quotes
        // around it, so a text that merely mentions the word does not pass.
        EXPECT_NE(hinweise[0].find("\u201C" + U8(Uebersetze(f.modul)) + "\u201D"), std::string::npos) << hinweise[0];
    }
    SetDialogResponder(nullptr);
    // Both replacements capture or serve locals of this test; hinweise in particular is held by
    // reference and is gone when the test returns.
    SetMessageDialogHooks(TMessageDialogHooks{});
}

TEST_F(Leisten, TheMapTilesOpenTheMapInTheirView) {
    struct Karte : TKVModulKartenBasis {
        void HaupttabUmschaltung(Integer n) override { ansicht = n; }
        Integer ansicht = 0;
    } karte;
    // The module is a local object, so it must be unregistered below before it goes out of scope.
    // The loop uses EXPECT, which does not leave the function on failure, and so the removal is
    // still reached.
    KVModulHauptFkt().Registriere(eHauptModul_Karten, &karte);
    using TKachel = void (TkvHauptWin::*)(TObject*);
    const std::pair<TKachel, Integer> faelle[] = {
        {&TkvHauptWin::MenueKartenClickWelt, 1}, {&TkvHauptWin::MenueKartenClickDL, 2},
        {&TkvHauptWin::MenueKartenClick10000, 3}, {&TkvHauptWin::MenueKartenClick6000, 4},
        {&TkvHauptWin::MenueKartenClick3000, 5}, {&TkvHauptWin::MenueKartenClick1000, 6},
    };
    for (const auto& [kachel, ansicht] : faelle) {
        // Set to 0, a view that none of the tiles uses. A tile that does nothing would otherwise
        // pass on the number of a previous one.
        karte.ansicht = 0;
        (haupt->*kachel)(nullptr);
        EXPECT_EQ(karte.ansicht, ansicht);
    }
    KVModulHauptFkt().Entferne(eHauptModul_Karten, &karte);
}

TEST_F(Leisten, TheSynchronisationRunsWithTheTablesClosedAndKeepsTheAddressItChose) {
    TkvHauptWin* w = haupt;
    bool zuWaehrend = false;
    TAppLinkEinsatz app;
    app.Sync = [&](TCustomForm* f) {
        EXPECT_EQ(f, w);
        // Read from inside the service, the only moment at which the tables are closed. It looks
        // at the aktProject pointer itself, while the checks afterwards go through getAktProject.
        zuWaehrend = !w->allfilesopen && Projecte().aktProject == nullptr;
        // Written while the tables are closed. The command opens them again afterwards, and the
        // address must survive that and not be replaced by the former one.
        oSetups->getExtern()->Web.SynchronisationIP = u"192.168.7.7";
    };
    // The number is kept and not the pointer, because the project object is given up while the
    // tables are closed.
    const Integer log = Projecte().GlobAktProject;
    Menuepunkt(u"Synchronisieren")->Execute();
    EXPECT_TRUE(zuWaehrend);
    EXPECT_TRUE(w->allfilesopen);
    EXPECT_EQ(Projecte().GlobAktProject, log);
    ASSERT_NE(Projecte().getAktProject(), nullptr);
    EXPECT_EQ(U8(oSetups->getExtern()->Web.SynchronisationIP), "192.168.7.7");
    EXPECT_FALSE(oProgrammFkt->hintergrundstop);
}

// The online-service commands whose windows are still to come, in the menu bar and in the web QSO
// exchange's menu, say that the function is not part of the program yet; the result window's
// items reach it once its library is there.
TEST_F(Leisten, WithoutTheOnlineServicesTheirCommandsSayTheModuleIsMissing) {
    // The three roles have to be filled, so a message further down can only come from the result
    // window that is absent and not from a service that is absent altogether.
    ASSERT_TRUE(OnlineLogRolle().Registriert());  // the online log with its window and the picture exchange
    ASSERT_TRUE(QSLPortaleRolle().Registriert());  // the eQSL and LotW windows are there, the result window not
    ASSERT_TRUE(AppLinkRolle().Registriert());  // the app link and the synchronisation window are there
    const TMessageDialogHooks alt = MessageDialogHooks();
    std::vector<std::string> hinweise;
    TMessageDialogHooks mh = alt;
    mh.Hinweis = [&](const String&, const String&, const String& text, bool, bool) {
        hinweise.push_back(U8(text));
        return false;
    };
    SetMessageDialogHooks(mh);
    auto fehlt = [](const char16_t* funktion) {
        // Builds the expected message from the translated template and puts the translated
        // function name in place of the four letters xxxx. A translation without xxxx would make
        // replace throw and so fail the test.
        String t = Uebersetze(u"Die Funktion \u201Exxxx\u201C ist noch nicht Teil dieses Programms.");
        t.replace(t.find(u"xxxx"), 4, Uebersetze(funktion));
        return U8(t);
    };
    TMenuItem* webqso = nullptr;
    // Finds a popup entry by its component name, which does not depend on the language. It returns
    // null when there is none, and the loop below checks for that.
    auto eintrag = [&](const char16_t* name) -> TMenuItem* {
        for (Integer i = 0; i < haupt->PopupWebQSO->Items().Count(); ++i)
            if (haupt->PopupWebQSO->Items()[i]->Name() == name) return haupt->PopupWebQSO->Items()[i];
        return nullptr;
    };
    struct Fall {
        const char16_t* menue;  // a command of the menu bar, or
        const char16_t* popup;  // an item of the web QSO exchange's menu
        const char16_t* funktion;
    };
    // ("OnlineLog", "Bildertausch" and "LotW" open their windows: DienstFensterWeg.)
    const Fall faelle[] = {
        {nullptr, u"MenuItemWebQSOEQSL", u"Ergebnis des letzten eQSL-Abgleichs"},
        {nullptr, u"MenuItemWebQSOLotW", u"Ergebnis des letzten LotW-Abgleichs"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(U8(f.funktion));
        hinweise.clear();
        // A row names either a menu bar command or a popup entry. Both rows at present leave menue
        // null and so go through the popup.
        if (f.menue) {
            TAction* a = Menuepunkt(f.menue);
            ASSERT_NE(a, nullptr);
            a->Execute();
        } else {
            webqso = eintrag(f.popup);
            ASSERT_NE(webqso, nullptr);
            webqso->Click();
        }
        EXPECT_EQ(hinweise, std::vector<std::string>{fehlt(f.funktion)});
        EXPECT_TRUE(haupt->allfilesopen);
    }
    // With the QSL library's result window in place the same items reach it, asked for by the user.
    struct TErgebnis final : TEQSLErgebnisNull {
        std::vector<std::pair<Integer, bool>> gezeigt;
        void Zeige(Integer art, TdbProject*, const AnsiString&, bool modal) override { gezeigt.push_back({art, modal}); }
    } ergebnis;
    {
        // Holds the role only within this block. Both entries were found in the loop above, so
        // their pointers are used without another check.
        TRolleEinsatz<IEQSLErgebnis> einsatz(EQSLErgebnisRolle(), ergebnis);
        hinweise.clear();
        eintrag(u"MenuItemWebQSOEQSL")->Click();
        eintrag(u"MenuItemWebQSOLotW")->Click();
    }
    // The eQSL entry asks for kind 2 and the LotW entry for kind 1, in the order of the clicks,
    // both modal because the user asked for them.
    EXPECT_EQ(ergebnis.gezeigt, (std::vector<std::pair<Integer, bool>>{{2, true}, {1, true}}));
    EXPECT_TRUE(hinweise.empty());
    SetMessageDialogHooks(alt);
}

TEST_F(Leisten, TheExportProgressShowsWholeFiftiesAndGoesAtTheEnd) {
    TkvHauptWin* w = haupt;
    bool abbruch = false;
    // The first argument is the phase: 0 sets up the bar with its maximum, 1 reports a position, 2
    // ends the display. The maximum here is 1, the smallest export that has something to count.
    w->OnFortschrittExport(0, 0, 1, u"", abbruch);
    EXPECT_TRUE(w->eFortschritt()->Visible());
    EXPECT_EQ(w->eFortschritt()->Max(), 1);
    ASSERT_NE(w->FortschrittExportWinCtrl, nullptr);
    w->OnFortschrittExport(1, 0, 1, u"0", abbruch);
    EXPECT_EQ(w->eFortschritt()->Position(), 0);
    // A second setup without an end in between must take over the new maximum of 200.
    w->OnFortschrittExport(0, 0, 200, u"", abbruch);
    struct Fall {
        Integer position, bar;
    };
    // The bar moves in steps of 50, rounded down: 49 stays at 0, 50 gives 50, 77 still gives 50
    // and 150 gives 150.
    for (const Fall& f : {Fall{49, 0}, Fall{50, 50}, Fall{77, 50}, Fall{150, 150}}) {
        w->OnFortschrittExport(1, f.position, 200, IntToStr(f.position), abbruch);
        EXPECT_EQ(w->eFortschritt()->Position(), f.bar) << f.position;
    }
    // The label keeps the text of the latest report, here the 150 of the last row, after the
    // translated words and two blanks.
    EXPECT_EQ(U8(w->eFortschrittlabel()->Caption()), U8(Uebersetze(u"Export QSOs")) + "  150");
    // The request is a flag on the facade. The next progress report passes it on to the export
    // through abbruch. It is set back at once because it would cancel later exports too.
    oProgrammFkt->Exportabbruchangefordert = true;
    w->OnFortschrittExport(1, 151, 200, u"", abbruch);
    EXPECT_TRUE(abbruch);
    oProgrammFkt->Exportabbruchangefordert = false;
    w->OnFortschrittExport(2, 0, 0, u"", abbruch);
    EXPECT_FALSE(w->eFortschritt()->Visible());
    EXPECT_FALSE(w->eFortschrittlabel()->Visible());
    EXPECT_EQ(w->FortschrittExportWinCtrl, nullptr);
}

TEST_F(Leisten, TheExportMenuEntryShowsTheProgressOfTheRunningExportAndClosesItAfterwards) {
    TkvHauptWin* w = haupt;
    // What the export saw; it is freed by the facade after its run.
    struct TGesehen {
        TdbProject* logbuch = nullptr;
        Integer sortierung = 0;
        bool sichtbar = false;
    } gesehen;
    struct Export : TLogExportFkt {
        Export(TkvHauptWin* w, TGesehen& g) : fenster(w), gesehen(g) {}
        void InitMitDaten(TdbProject* p) override { gesehen.logbuch = p; }
        // Plays an export of 120 records through the progress callback. Without a callback it
        // returns early, sichtbar stays false and the test fails, so the connection itself is
        // tested too.
        Integer Execute(enumExportWas, Integer sort, void*, enumExtern, bool&, TqkBrow*, bool, TdbQSO*,
                        const AnsiString&, bool) override {
            gesehen.sortierung = sort;
            if (!onFortschritt) return 0;
            bool abbruch = false;
            onFortschritt(eExportFInit, 0, 120, u"", abbruch);
            for (Integer i = 0; i <= 120 && !abbruch; ++i) {
                onFortschritt(eExportFProgress, i, 120, IntToStr(i), abbruch);
                // 100 is a multiple of 50, so the bar stands exactly there. At 120 it would still
                // show 100, which is why the look is taken in the middle of the run.
                if (i == 100)
                    gesehen.sichtbar = fenster->eFortschritt()->Visible() && fenster->FortschrittExportWinCtrl &&
                                       fenster->eFortschritt()->Position() == 100;
            }
            onFortschritt(eExportFEnd, 0, 0, u"", abbruch);
            return 0;
        }
        TkvHauptWin* fenster;
        TGesehen& gesehen;
    };
    // Replaces the factory behind the menu command. It hands over ownership of a new export that
    // already knows its logbook; the hook captures locals and is emptied right after the run.
    oProgrammFkt->Dienste().LogExportInitDirekt = [&](TdbProject* p) -> std::unique_ptr<TLogExportFkt> {
        auto e = std::make_unique<Export>(w, gesehen);
        e->InitMitDaten(p);
        return e;
    };
    Menuepunkt(u"Export")->Execute();
    oProgrammFkt->Dienste().LogExportInitDirekt = nullptr;
    EXPECT_EQ(gesehen.logbuch, Projecte().getAktProject());
    // The menu command chooses sort order 6 itself; the export only receives it.
    EXPECT_EQ(gesehen.sortierung, 6);
    EXPECT_TRUE(gesehen.sichtbar);
    EXPECT_FALSE(w->eFortschritt()->Visible());
    EXPECT_EQ(w->FortschrittExportWinCtrl, nullptr);
}

TEST_F(Leisten, TheRemoteMaintenanceWatchWaitsForItsProgramAndThenRatesOnce) {
    TkvHauptWin* w = haupt;
    const fs::path tmp = StringToUtf8(oSetups->getDirs()->DirTemp);
    fs::create_directories(tmp);
    const fs::path prog = tmp / StringToUtf8(kFernwartungProgramm);
    const fs::path halt = wurzel / "halt";
    // The program under watch is a shell script that runs as long as this file exists, so the test
    // decides when it ends. Both streams are temporaries and closed at the end of their statement,
    // before the script is started.
    std::ofstream(halt) << "";
    std::ofstream(prog) << "#!/bin/sh\nwhile [ -e '" << halt.string() << "' ]; do sleep 0.05; done\n";
    ::chmod(prog.c_str(), 0755);
    // The rating window shows modally, once.
    int bewertet = 0;
    // Counts just the rating form and answers any request with Cancel, so a modal window cannot
    // hold up the test.
    SetDialogResponder([&bewertet](const TDialogRequest& r) {
        if (r.Kind == dkForm && dynamic_cast<TBewertungInfo*>(r.Form)) ++bewertet;
        TDialogAnswer a;
        a.Result = mrCancel;
        return a;
    });
    auto wache = std::make_unique<kv::sys::TProzessWache>();
    ASSERT_TRUE(kv::sys::StarteProgrammBeobachtet(Utf8ToString(prog.string()), {}, u"", *wache));
    // The watch moves into the window, which from now on owns it; wache is empty afterwards.
    w->FernwartungBeobachten(std::move(wache));
    EXPECT_TRUE(w->TimerFernwartung()->Enabled());
    EXPECT_EQ(w->TimerFernwartung()->Interval(), 10000u);
    // The interval is ten seconds, so the test calls the tick itself. While the script runs, a
    // tick must leave the timer on and show no rating.
    w->TimerFernwartungTimer(nullptr);
    EXPECT_TRUE(w->TimerFernwartung()->Enabled());
    EXPECT_EQ(bewertet, 0);
    // The program ends: the next tick stops the watch, removes the file and rates once.
    fs::remove(halt);
    // The script looks for the file every 0.05 seconds and needs a moment to end. The loop gives
    // it up to 400 times 10 ms, about four seconds, and stops early if the watch is gone.
    for (int i = 0; i < 400 && w->fernwartung && w->fernwartung->Laeuft(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Only this tick sees the ended program. It must do all the closing work in one go: timer off,
    // rating shown once, program file deleted.
    w->TimerFernwartungTimer(nullptr);
    EXPECT_FALSE(w->TimerFernwartung()->Enabled());
    EXPECT_EQ(bewertet, 1);
    EXPECT_FALSE(fs::exists(prog));
    SetDialogResponder(nullptr);
}

}  // namespace
