// The main window on the real start-up and a fresh user folder: the logbook it opens (none,
// "Start mit Log.txt", repairs of a foreign generation), the greeting, the close query with its
// refusals and its stop in order, the thread handshake, the progress report and the keys that
// go to an active QSO entry.
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "core/store/setup_felder.h"
#include "core/store/setup_store.h"
#include "core/store/setup_tabellen.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/program_folder.h"
#include "foundation/ssobject.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/program_messages.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "storage/sqlite/sqlite_connections.h"
#include "tables/prefix/prefix_dat.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/setup/setup_tables.h"
#include "ui/menus/fortschritt.h"

#include "apps/tests/common/privates_programm.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

// A stand-in QSO entry that the tests put on the main tab.
class LEProbe : public TKVModulLEBasis {
public:
    bool ArbeitAufHaupttab() override {
        if (wirft) throw std::runtime_error("kaputt");
        return aufHaupttab;
    }
    Byte HideHaupttab() override {
        ++versteckt;
        aufHaupttab = false;
        return eModulHideVersteckt;
    }
    bool KVLogeingabeamAktiv() override { return aktiv; }
    TCustomForm* LEFenster() override { return fenster; }
    bool CallFeldKannFokus() override { return kannFokus; }
    String CloseMeldung() override { return meldung; }
    Integer Zeige(const TKVModulAufruf& a) override {
        ++gezeigt;
        logbuch = a.logbuch;
        letzter = a;
        return 0;
    }
    int gezeigt = 0;
    TKVModulAufruf letzter;
    TdbProject* logbuch = nullptr;

    bool aufHaupttab = false, wirft = false, aktiv = false, kannFokus = true;
    int versteckt = 0;
    TCustomForm* fenster = nullptr;
    String meldung;
};

class Hauptfenster : public ::testing::Test {
protected:
    void SetUp() override {
        wurzel = kvtest::PrivatesProgramm("kv_haupt_");
        prog = wurzel / "prog";
        KorvaneModuleStart();
        // The desktop's password store stays out of these tests.
        kvtest::PasswoerterImSpeicher(passwoerter);
        TMessageDialogHooks h = MessageDialogHooks();
        h.Fehler = [this](const String& s) { boxen.push_back(U8(s)); };
        h.Achtung = [this](const String&, const String& s) { boxen.push_back(U8(s)); };
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            fragen.push_back(U8(frage));
            return Integer(antwortJa ? mrYes : mrNo);
        };
        SetMessageDialogHooks(h);
        kv::detail::HauptwinProgrammEnde() = [this](int code) { endcode = code; };
        TProtokollHooks ph = ProtokollHooks();
        ph.TempFolder = [this] { return Utf8ToString(wurzel.string()) + u"/"; };
        SetProtokollHooks(ph);
        ProtokollAktiv = true;
        ASSERT_TRUE(KorvaneDatenOeffnen());
        // Consent was given at an earlier start; the tests ask no end question unless they say so.
        oSetups->getWeitere()->DatenschutzNr = 1805;
        oSetups->getWeitere()->FrageEnde = false;
        SchreibeSetups(false, false);
    }
    void TearDown() override {
        if (d.FreigebeHauptfenster) d.FreigebeHauptfenster();
        if (oKVModulHauptFkt) oKVModulHauptFkt->Entferne(eHauptModul_LE, &le);
        if (oKVModulHauptFkt) oKVModulHauptFkt->Entferne(eHauptModul_Statistik, &le);
        KorvaneModuleEnde();
        kv::detail::HauptwinProgrammEnde() = nullptr;
        SetMessageDialogHooks(TMessageDialogHooks{});
        SetProtokollHooks(TProtokollHooks{});
        ProtokollAktiv = false;
        PfadProg.clear();
        std::error_code ec;
        fs::remove_all(wurzel, ec);
    }

    // The main window as the program block creates it.
    TkvHauptWin* Oeffne() {
        d = KorvaneBlockDienste();
        EXPECT_TRUE(d.ErzeugeHauptfenster());
        return KVHauptWin();
    }
    static void Pumpe(int runden = 20) {
        for (int i = 0; i < runden; ++i) {
            Application->ProcessMessages();
            CheckSynchronize(5);
        }
    }
    std::string Protokoll() const {
        std::ifstream in(wurzel / "rs232Protokoll.TXT", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    fs::path Einstellungen() const { return wurzel / "home/data/korvane/Einstellungen/usereinstellungen.db"; }
    // The stored record image of a setup table.
    std::vector<Byte> Gespeichert(const char* tabelle) const {
        std::vector<Byte> r;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(Einstellungen().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* st = nullptr;
            const std::string sql = std::string("SELECT Rec FROM \"") + tabelle + "\" LIMIT 1";
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
                const auto* p = static_cast<const Byte*>(sqlite3_column_blob(st, 0));
                r.assign(p, p + sqlite3_column_bytes(st, 0));
            }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return r;
    }
    Integer GespeichertesLogbuch() const { return TSetupKvBild(Gespeichert("KVSETUP")).Lies(SetupKvFeld::ProjectNr); }
    static Integer NeuesLogbuch(const String& name) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        EXPECT_TRUE(LogbuchAnlegen(p, name));
        return p.autore();
    }
    void StartMitLog(const std::string& inhalt) const { std::ofstream(prog / "Start mit Log.txt") << inhalt; }

    fs::path wurzel, prog;
    TProgrammBlockDienste d;
    std::map<std::string, std::string> passwoerter;
    std::vector<std::string> boxen, fragen;
    bool antwortJa = true;
    int endcode = -1;
    LEProbe le;
};

TEST_F(Hauptfenster, WithoutLogbookANewLogIsCreatedStoredAndGreeted) {
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(endcode, -1);
    EXPECT_TRUE(w->allfilesopen);
    EXPECT_TRUE(w->forminitok);
    TdbProject* p = Projecte().getAktProject();
    EXPECT_EQ(U8(p->Name()), U8(Uebersetze(u"Neues Log")));
    EXPECT_EQ(U8(p->ImportDatei()), "LB600001.DAT");
    EXPECT_EQ(U8(p->ZuvuzevProgramm()), "KORVANE7");
    EXPECT_EQ(p->neuRecProject().LL.DateiTyp, 9);
    EXPECT_EQ(GespeichertesLogbuch(), p->autore());
    EXPECT_EQ(w->lAktZuvuzev->Caption(), p->Name());
    EXPECT_EQ(w->lWillkommenUTCKv2Call->Caption(), TkvHauptWin::Begruessung(String(Dates().CurrentTimeStringUTC(u"hh"))));
    w->Show();
    Pumpe();
    SaveFormScreenshot(w, u"hauptfenster_start");
    EXPECT_EQ(endcode, -1);  // consent stored: the start goes on
    EXPECT_FALSE(w->startfenstertimer->Enabled());
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

TEST_F(Hauptfenster, OwnPrefixesWithoutCountryAreRemovedAtStart) {
    {
        TdbPrefixTabelle eig(ePrefixEig);
        ASSERT_TRUE(eig.IstOffen());
        TPrefix leer;
        leer.Prefix = u"XX1";
        EXPECT_GT(eig.Schreibe(leer), 0);
        TPrefix dl;
        dl.Prefix = u"DR1";
        dl.DXCC = u"DL";
        dl.Country = u"Germany";
        EXPECT_GT(eig.Schreibe(dl), 0);
    }
    // The rows of the own-prefix table, in whichever database of the data folder holds it.
    auto zeilen = [this] {
        int n = -1;
        for (const auto& e : fs::recursive_directory_iterator(wurzel / "home/data/korvane")) {
            if (e.path().extension() != ".db") continue;
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(e.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
                sqlite3_stmt* st = nullptr;
                if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM KVPREFEE", -1, &st, nullptr) == SQLITE_OK &&
                    sqlite3_step(st) == SQLITE_ROW)
                    n = sqlite3_column_int(st, 0);
                sqlite3_finalize(st);
            }
            sqlite3_close(db);
            if (n >= 0) break;
        }
        return n;
    };
    ASSERT_EQ(zeilen(), 2);
    ASSERT_NE(Oeffne(), nullptr);
    EXPECT_EQ(zeilen(), 1);
}

TEST_F(Hauptfenster, AnUnreadableSettingsTableEndsTheStartAndIsNotOverwritten) {
    oSQLiteDriverListe->SchliesseConnections(false, false);
    const std::string kaputt(4096, 'x');
    std::ofstream(Einstellungen(), std::ios::binary | std::ios::trunc) << kaputt;
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(endcode, 1) << Protokoll();
    // The database driver reported the failed reads before; the window says why it ends.
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen.back(), U8(Uebersetze(u"Die Einstellungen konnten nicht geöffnet werden.")));
    EXPECT_FALSE(w->allfilesopen);
    bool ok = true;
    w->FormCloseQuery(w, ok);
    std::ifstream in(Einstellungen(), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(in)), {}), kaputt);
}

TEST_F(Hauptfenster, StartMitLogOpensItsLogbookOnceAndTextThatIsNoNumberCountsAsNone) {
    const Integer a = NeuesLogbuch(u"Erstes");
    const Integer b = NeuesLogbuch(u"Zweites");
    struct Fall {
        std::string inhalt;
        Integer erwartet;
    };
    const Fall faelle[] = {{std::to_string(b) + "\r\n", b}, {"abc\r\n", a}, {"1,5\r\n", a}, {"", a}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        StartMitLog(f.inhalt);
        TkvHauptWin* w = Oeffne();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Projecte().GlobAktProject, f.erwartet);
        EXPECT_EQ(GespeichertesLogbuch(), f.erwartet);
        EXPECT_FALSE(fs::exists(prog / "Start mit Log.txt"));
        d.FreigebeHauptfenster();
        d = {};
        // The next round starts from the first logbook again.
        oSetups->getWeitere()->ProjectNr = a;
        SchreibeSetups(false, false);
        Projecte().closeAktProject();
    }
}

TEST_F(Hauptfenster, ALogbookOfAForeignGenerationIsRepairedOntoAnUnusedFileName) {
    const Integer alt = NeuesLogbuch(u"Alt");
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(alt));
        p.neuRecProject().LL.Zuvuzevprogramm.Assign("KORVANE5");
        p.neuRecProject().LL.ImportDatei.Assign("ALT.DAT");
        ASSERT_TRUE(p.Change(eDBChangeStd, u"test"));
        // A second logbook made by the start of another run already uses "LB600001.DAT".
        TdbProject n(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(NeuesLogAnlegen(n));
        ASSERT_EQ(U8(n.ImportDatei()), "LB600001.DAT");
    }
    StartMitLog(std::to_string(alt));
    ASSERT_NE(Oeffne(), nullptr);
    TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(p.FindeNr(alt));
    EXPECT_EQ(U8(p.ZuvuzevProgramm()), "KORVANE7");
    EXPECT_EQ(p.neuRecProject().LL.DateiTyp, 9);
    EXPECT_NE(U8(p.ImportDatei()), "LB600001.DAT");
    EXPECT_EQ(U8(p.ImportDatei()).substr(0, 3), "LB6");
    // A repaired logbook is not the active one: the first usable logbook opens.
    EXPECT_EQ(Projecte().GlobAktProject, alt);
}

TEST_F(Hauptfenster, TheStartTimerSoundsOnceAsksForConsentAndOpensTheEntryWhenAsked) {
    KVModulHauptFkt().Registriere(eHauptModul_LE, &le);
    std::vector<std::string> klang;
    HauptfensterHooks().Morse = [&klang](const String& call) { klang.push_back("Morse " + U8(call)); };
    HauptfensterHooks().PlayWAV = [&klang](const String& datei) { klang.push_back(U8(datei)); };
    int hotimport = 0;
    HauptfensterHooks().StarteHotImport = [&hotimport] { ++hotimport; };
    struct Fall {
        bool cw, musik, editor, zustimmung;
        std::vector<std::string> klang;
        int eingabe, code, hotimport;
    };
    // The hot import starts before the consent with the entry, else with the first preload step.
    const Fall faelle[] = {
        {true, true, false, true, {"Morse DL1ABC"}, 0, -1, 1},
        {false, true, true, true, {"Programmstart.wav"}, 1, -1, 1},
        {false, false, true, false, {}, 0, 1, 1},
        {false, false, false, false, {}, 0, 1, 0},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(&f - faelle);
        TkvHauptWin* w = Oeffne();
        ASSERT_NE(w, nullptr);
        ToSetups& s = *oSetups;
        s.getAnimation()->StartCW = f.cw;
        s.getAnimation()->StartMusik = f.musik;
        s.getAnimation()->StartmitEditor = f.editor;
        s.getWeitere()->DatenschutzNr = f.zustimmung ? 1805 : 0;
        s.GlobCall_ = u"DL1ABC";
        klang.clear();
        le.gezeigt = 0;
        endcode = -1;
        hotimport = 0;
        w->Show();
        Pumpe();
        for (int i = 0; i < 400 && hotimport < f.hotimport; ++i) Pumpe(1);
        EXPECT_EQ(hotimport, f.hotimport);
        EXPECT_EQ(klang, f.klang);
        EXPECT_EQ(le.gezeigt, f.eingabe);
        if (f.eingabe) EXPECT_EQ(le.logbuch, Projecte().getAktProject());
        EXPECT_EQ(endcode, f.code);
        w->Hide();
        d.FreigebeHauptfenster();
        d = {};
        Projecte().closeAktProject();
    }
    HauptfensterHooks().Morse = nullptr;
    HauptfensterHooks().PlayWAV = nullptr;
    HauptfensterHooks().StarteHotImport = nullptr;
}

TEST_F(Hauptfenster, CommandMessagesOpenTheirModuleOnTheMainTab) {
    LEProbe sat;
    KVModulHauptFkt().Registriere(eHauptModul_LE, &le);
    KVModulHauptFkt().Registriere(eHauptModul_Sat, &sat);
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    PostMessage(w->Handle(), WMLEFotobox, 0, 0);
    Pumpe();
    EXPECT_EQ(le.gezeigt, 1);
    EXPECT_EQ(le.letzter.ff, eNebenFkt_LEFotoBox);
    EXPECT_FALSE(oProgrammFkt->LEStartMitFotobox);
    PostMessage(w->Handle(), WM_LEOEFFNEN, 0, 0);
    Pumpe();
    EXPECT_EQ(le.gezeigt, 2);
    EXPECT_EQ(le.letzter.ff, eNebenFkt_None);
    for (bool karte : {true, false}) {
        PostMessage(w->Handle(), karte ? WMHideallshowsatmap : WMHideallshowsatlist, 0, 0);
        Pumpe();
        EXPECT_EQ(sat.letzter.b, karte);
    }
    EXPECT_EQ(sat.gezeigt, 2);
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Sat);
    // Back to the start page.
    PostMessage(w->Handle(), WMHideall, 0, 0);
    Pumpe();
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Startseite);
    EXPECT_TRUE(w->panelStart->Visible());
    KVModulHauptFkt().Entferne(eHauptModul_Sat, &sat);
}

TEST_F(Hauptfenster, CloseWithTheEntryOnTheMainTabReturnsToTheStartPage) {
    KVModulHauptFkt().Registriere(eHauptModul_LE, &le);
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    le.aufHaupttab = true;
    le.versteckt = 0;
    bool ok = true;
    w->FormCloseQuery(w, ok);
    EXPECT_FALSE(ok);
    EXPECT_NE(Protokoll().find("KVHaupt cq out (LE:ja/nein/nein)"), std::string::npos);
    Pumpe();  // the posted WMHideall takes the entry off the main tab
    EXPECT_EQ(le.versteckt, 1);
    EXPECT_FALSE(w->warformdestroy);
    EXPECT_EQ(endcode, -1);
}

TEST_F(Hauptfenster, TheEndQuestionRefusesOnNoAndAGrantedCloseStopsInOrderAndSavesTheSettings) {
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    oSetups->getWeitere()->FrageEnde = true;
    antwortJa = false;
    bool ok = true;
    w->FormCloseQuery(w, ok);
    EXPECT_FALSE(ok);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], U8(Uebersetze(u"Korvane beenden?")));
    EXPECT_NE(Protokoll().find("KVHaupt cq out (nein)"), std::string::npos);

    antwortJa = true;
    oSetups->getWeitere()->GrossKlein = 2;  // a change made while the program ran
    // Every worker thread is ended, also after one that fails to end.
    std::vector<std::string> beendet;
    THauptfensterHooks& h = HauptfensterHooks();
    h.OnlineLogThreadBeenden = [] { throw std::runtime_error("haengt"); };
    h.EQSLThreadBeenden = [&beendet] { beendet.push_back("eQSL"); };
    h.TetherThreadBeenden = [&beendet] { beendet.push_back("Tether"); };
    h.CallCloudThreadBeenden = [&beendet] { beendet.push_back("CallCloud"); };
    h.ClusterCloudThreadBeenden = [&beendet] { beendet.push_back("ClusterCloud"); };
    ok = true;
    w->FormCloseQuery(w, ok);
    h.OnlineLogThreadBeenden = h.EQSLThreadBeenden = h.TetherThreadBeenden = h.CallCloudThreadBeenden =
        h.ClusterCloudThreadBeenden = nullptr;
    EXPECT_EQ(beendet, (std::vector<std::string>{"eQSL", "Tether", "CallCloud", "ClusterCloud"}));
    EXPECT_NE(Protokoll().find("KVHaupt cq Exc Threads OnlineLog"), std::string::npos);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(w->warformdestroy);
    EXPECT_EQ(fragen.size(), 2u);
    const std::string p = Protokoll();
    size_t pos = p.find("KVHaupt cq in");
    for (int i = 1; i <= 36; ++i) {
        const size_t n = p.find("KVHaupt E " + std::to_string(i) + "\r", pos);
        ASSERT_NE(n, std::string::npos) << i;
        pos = n;
    }
    EXPECT_LT(p.find("KVHaupt cq 4"), p.find("KVHaupt E 1\r"));  // threads end before tables close
    EXPECT_EQ(TSetupKvBild(Gespeichert("KVSETUP")).Lies(SetupKvFeld::GrossKlein), 2);
    // Once destroyed, a further close ends the program with exit code 1.
    ok = true;
    w->FormCloseQuery(w, ok);
    EXPECT_EQ(endcode, 1);
}

TEST_F(Hauptfenster, BusyStatisticsDelayTheCloseEveryTwoSeconds) {
    KVModulHauptFkt().Registriere(eHauptModul_Statistik, &le);
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    le.meldung = u"Statistik wird berechnet";
    bool ok = true;
    w->FormCloseQuery(w, ok);
    EXPECT_FALSE(ok);
    ASSERT_NE(w->CloseMeldungCtrl, nullptr);
    ASSERT_NE(w->CloseMeldungCtrl->FortschrittWinForm, nullptr);
    EXPECT_EQ(U8(w->CloseMeldungCtrl->caption), U8(Uebersetze(u"Warte auf Programmende")));
    EXPECT_EQ(U8(w->CloseMeldungCtrl->lwaseinzeln), "Statistik wird berechnet");
    SaveFormScreenshot(w->CloseMeldungCtrl->FortschrittWinForm, u"hauptfenster_warte_auf_programmende");
    ASSERT_NE(w->CloseMeldungTimer, nullptr);
    EXPECT_TRUE(w->CloseMeldungTimer->Enabled());
    EXPECT_EQ(w->CloseMeldungTimer->Interval(), 2000u);
    le.meldung.clear();
    w->CloseMeldungTimer->Fire();
    EXPECT_TRUE(w->warformdestroy);
    EXPECT_EQ(w->CloseMeldungCtrl, nullptr);
    EXPECT_FALSE(w->CloseMeldungTimer->Enabled());
}

TEST_F(Hauptfenster, AnExceptionInTheCloseQueryEndsWithOneAndStillSavesTheSettings) {
    KVModulHauptFkt().Registriere(eHauptModul_LE, &le);
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    le.wirft = true;
    oSetups->getWeitere()->GrossKlein = 1;
    bool ok = true;
    w->FormCloseQuery(w, ok);
    EXPECT_FALSE(ok);
    EXPECT_EQ(endcode, 1);
    EXPECT_NE(Protokoll().find("KVHaupt exception FCQ"), std::string::npos);
    EXPECT_EQ(TSetupKvBild(Gespeichert("KVSETUP")).Lies(SetupKvFeld::GrossKlein), 1);
}

TEST_F(Hauptfenster, ThreadHandshakeAnswersOneOnlyForAWaitingRequestAndClearsIt) {
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    std::atomic<bool> abfrage{false};
    HauptfensterHooks().ClusterCloudAbfrage = [&abfrage] { return abfrage.exchange(false); };
    const HWND h = w->Handle();
    auto frage = [h] {
        std::atomic<LRESULT> r{-1};
        std::thread t([&] { r = SendMessage(h, WMClusterCloudThread, 0, 0); });
        while (r == -1) Pumpe(1);
        t.join();
        return r.load();
    };
    EXPECT_EQ(frage(), 0);
    abfrage = true;
    EXPECT_EQ(frage(), 1);
    EXPECT_FALSE(abfrage);
    EXPECT_EQ(frage(), 0);
    // While background work is halted the request waits.
    abfrage = true;
    oProgrammFkt->hintergrundstop = true;
    EXPECT_EQ(frage(), 0);
    EXPECT_TRUE(abfrage);
    oProgrammFkt->hintergrundstop = false;
    HauptfensterHooks().ClusterCloudAbfrage = nullptr;
    EXPECT_EQ(SendMessage(h, WMChatStatus, 3, 0), 1);
}

TEST_F(Hauptfenster, RebuildProgressShowsFillsAndHides) {
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    w->Perform(WMRebuild, 3, 0);  // an end without a start hides as well
    EXPECT_FALSE(w->eFortschritt()->Visible());
    const unsigned char text[] = {5, 'I', 'n', 'd', 'e', 'x'};
    w->Perform(WMRebuild, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_TRUE(w->eFortschritt()->Visible());
    EXPECT_EQ(U8(w->eFortschrittlabel()->Caption()), "Index");
    w->Perform(WMRebuild, 2, 10000);
    EXPECT_EQ(w->eFortschritt()->Position(), w->eFortschritt()->Max());
    w->Perform(WMRebuild, 3, 0);
    EXPECT_FALSE(w->eFortschrittlabel()->Visible());
    EXPECT_FALSE(w->eFortschritt()->Visible());
}

TEST_F(Hauptfenster, EscapeAndFunctionKeysGoToAnActiveEntryWhereverTheFocusIs) {
    KVModulHauptFkt().Registriere(eHauptModul_LE, &le);
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    TForm eingabe(nullptr);
    std::vector<Word> beiEingabe, beiAnderem;
    eingabe.OnKeyDown = [&](TObject*, Word& k, TShiftState) { beiEingabe.push_back(k); };
    le.fenster = &eingabe;
    // The focus is in another window of the program.
    TForm andere(nullptr);
    auto* feld = new TEdit(&andere);
    feld->SetParent(&andere);
    feld->OnKeyDown = [&](TObject*, Word& k, TShiftState) { beiAnderem.push_back(k); };
    andere.Show();
    feld->SetFocus();
    Pumpe();
    struct Fall {
        Word taste;
        bool aktiv, kannFokus, zurEingabe;
    };
    const Fall faelle[] = {{VK_ESCAPE, true, true, true}, {VK_F1, true, true, true},  {VK_F12, true, true, true},
                           {VK_F13, true, true, false},   {'A', true, true, false},    {VK_F5, true, false, false},
                           {VK_F5, false, true, false}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.taste);
        beiEingabe.clear();
        beiAnderem.clear();
        le.aktiv = f.aktiv;
        le.kannFokus = f.kannFokus;
        kv::test::DrueckeTaste(feld, f.taste);
        EXPECT_EQ(beiEingabe, f.zurEingabe ? std::vector<Word>{f.taste} : std::vector<Word>{});
        EXPECT_EQ(beiAnderem.size(), f.zurEingabe ? 0u : 1u);
    }
}

}  // namespace
