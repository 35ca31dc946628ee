// kv-test-lock: keyring
// The start and stop of korvane on a fresh user folder: services, data folder, folder list,
// settings database, reference tables, program block and its single-instance lock; the module set
// with every hook its linked providers fill, and what the tables take from the settings through it.
// kv-test-einzeln: Start (each test is one program start, which reads the process-wide scheme, style and answers once).
#include "apps/start/helpdock_start.h"
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/log_suche_rolle.h"
#include "core/store/setup_store.h"
#include "foundation/dictionary.h"
#include "foundation/folder_list.h"
#include "foundation/message_boxes.h"
#include "foundation/modules.h"
#include "foundation/program_folder.h"
#include "foundation/registry_strings.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/named_mutex.h"
#include "storage/sqlite/sqlite_connections.h"
#include "tables/districts/us_state_county.h"
#include "tables/pictures/foto_table.h"
#include "tables/pictures/qsl_vorschlag.h"
#include "tables/projects/project.h"
#include "tables/projects/project_base.h"
#include "tables/qso/qso_feldzugriff.h"
#include "tables/small/statistics_tables.h"
#include "tables/ref/mode_table.h"
#include "tables/ref/ref_settings.h"
#include "core/settings/setup_services.h"
#include "platform/vcl/styles.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_nachbarn.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/dbliste.h"
#include "platform/vcl/dialogs.h"
#include "tables/districts/qslm_fkt.h"
#include "tables/prefix/prefix_object.h"
#include "ui/menus/meldungen.h"
#include "ui/menus/tools_fkt.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/rightpanel/rechts_suche_dienste.h"
#include "ui/widgets/qk_form.h"
#include "ui/widgets/qk_nachbarn.h"
#include "ui/widgets/winskal.h"
#include "cluster/cluster_cloud_rolle.h"
#include "mainwin/window/online_rollen.h"
#include "online/services/extern_fkt.h"
#include "online/services/web_qso_austausch.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// A private home with its XDG folders and a program folder, set before anything reads them.
struct Umgebung {
    fs::path wurzel, home, daten, prog;
    Umgebung() {
        char muster[] = "/tmp/kv_start_XXXXXX";
        wurzel = mkdtemp(muster);
        home = wurzel / "home";
        daten = home / "data";
        prog = wurzel / "prog";
        fs::create_directories(home / "run");
        fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);
        fs::create_directories(prog);
        std::ofstream(prog / StringToUtf8(kProgrammMarker)) << "korvane\n";
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_DATA_HOME", daten.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / "cfg").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
        unsetenv("XDG_DOCUMENTS_DIR");
    }
    ~Umgebung() {
        std::error_code ec;
        fs::remove_all(wurzel, ec);
    }
    fs::path Datenordner() const { return daten / "korvane"; }
};
Umgebung& U() {
    static Umgebung u;
    return u;
}
const bool umgebungGesetzt = (U(), true);

std::string U8(const String& s) { return StringToUtf8(s); }

// Rows of a table of an SQLite file; -1 when the file or the table is missing.
int Zeilen(const fs::path& datei, const std::string& tabelle) {
    if (!fs::exists(datei)) return -1;
    sqlite3* db = nullptr;
    int n = -1;
    if (sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);  // the running program may hold a write lock
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT COUNT(*) FROM \"" + tabelle + "\"").c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW)
            n = sqlite3_column_int(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return n;
}

class Start : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(umgebungGesetzt);
        alt = fs::current_path();
        fs::current_path(U().prog);
        std::error_code ec;
        fs::remove(U().Datenordner() / "start.tmp", ec);
    }
    void TearDown() override {
        KorvaneModuleEnde();
        SetMessageDialogHooks(TMessageDialogHooks{});
        PfadProg.clear();
        fs::current_path(alt);
    }
    // Starts the services and catches every box the start would show.
    void Starte() {
        KorvaneModuleStart();
        TMessageDialogHooks h = MessageDialogHooks();
        h.Fehler = [this](const String& s) { boxen.push_back(U8(s)); };
        SetMessageDialogHooks(h);
        // The desktop's password store is not reachable here: its notice is caught.
        SetupStoreDienste().Meldung = [this](const String& s) { hinweise.push_back(U8(s)); };
    }
    TProgrammBlockDienste Block(const fs::path& programmOrdner = U().prog) {
        TProgrammBlockDienste d = KorvaneBlockDienste();
        d.ProgrammOrdner = [programmOrdner] { return Utf8ToString(programmOrdner.string()); };
        d.qkFehler = [this](const String& s) { boxen.push_back(U8(s)); };
        d.Hinweis = [this](const String& s) { boxen.push_back(U8(s)); };
        return d;
    }

    fs::path alt;
    std::vector<std::string> boxen, hinweise;
};

TEST_F(Start, FirstStartCreatesTheDataAndASecondStartFindsIt) {
    const fs::path d = U().Datenordner();
    const fs::path setup = d / "Einstellungen" / "usereinstellungen.db";
    for (int runde = 1; runde <= 2; ++runde) {
        SCOPED_TRACE(runde);
        Starte();
        ASSERT_TRUE(KorvaneModuleGestartet());
        EXPECT_EQ(fs::exists(d), runde == 2);
        ASSERT_TRUE(KorvaneDatenOeffnen());
        EXPECT_TRUE(fs::exists(d / "KVVerzeichnisse.dat"));
        ASSERT_NE(oSetups, nullptr);
        EXPECT_EQ(U8(oSetups->getDirs()->DirDaten), (d / "Daten").string() + "/");
        EXPECT_EQ(U8(oSetups->getExtern()->Programme.KorvanePfadDaten), d.string() + "/");
        for (const char* ordner : {"Daten", "Einstellungen", "temp"}) EXPECT_TRUE(fs::is_directory(d / ordner)) << ordner;
        // A fresh installation starts with the call-sign search sending off, and keeps it off.
        EXPECT_FALSE(oSetups->getWeitere()->iSucheSenden);
        // A setting written at the first stop is read at the second start and reaches the tables.
        if (runde == 1) oSetups->getWeitere()->BandgrenzenIARU = 2;
        EXPECT_EQ(kv::detail::RefBandgrenzenIARU(), 2);
        // The mode names travel with the settings into the mode object of the next run.
        if (runde == 1) Modi().setModeRTTY(u"RTTY2");
        EXPECT_EQ(U8(Modi().getModeRTTY()), "RTTY2");
        // The QSO field texts take the QSL route from the logbook layer.
        EXPECT_TRUE(QSOFeldDienste().QSLviaZuQSO);
        // The store's font-scaling switch is the scaling object's, loaded and saved with the rest.
        ASSERT_NE(oWinskal, nullptr);
        EXPECT_TRUE(oWinskal->GlobFontScaleVonWindows);
        oWinskal->GlobFontScaleVonWindows = false;
        EXPECT_EQ(SetupStoreDienste().DienstWerteLesen().FontScaleVonWindows, 0);
        oWinskal->GlobFontScaleVonWindows = true;

        KorvaneDatenSchliessen();
        ASSERT_NE(oSQLiteDriverListe, nullptr);
        for (int k = 0; k < kAnzahlTreiberTabellen; ++k)
            EXPECT_EQ(oSQLiteDriverListe->FDConnection(static_cast<enumTreiberTabelleGruppe>(k)), nullptr) << k;
        KorvaneModuleEnde();
        EXPECT_FALSE(KorvaneModuleGestartet());
        EXPECT_EQ(oSQLiteDriverListe, nullptr);
        EXPECT_EQ(oSetups, nullptr);

        // One default row per setup table, also after the second start.
        EXPECT_EQ(Zeilen(setup, "KVSETUP"), 1);
        EXPECT_EQ(Zeilen(setup, "KVSETUP2"), 1);
        EXPECT_GT(Zeilen(d / "Daten" / "daten.db", "sqlite_master"), 0);
        EXPECT_TRUE(boxen.empty()) << boxen.front();
    }
}

TEST_F(Start, FirstStartMakesTheDesktopDataFolderOnce) {
    std::error_code ec;
    fs::remove_all(U().Datenordner(), ec);
    Starte();
    EXPECT_EQ(U8(KorvaneErsteinrichtung(Utf8ToString(U().prog.string()))), U().Datenordner().string() + "/");
    EXPECT_TRUE(fs::exists(U().Datenordner() / "KVVerzeichnisse.dat"));
    EXPECT_TRUE(KorvaneErsteinrichtung(Utf8ToString(U().prog.string())).empty());
    // A marker in the program folder keeps the data there: nothing is made.
    fs::remove_all(U().Datenordner(), ec);
    std::ofstream(U().prog / "KVFolder.dat").put('\n');
    EXPECT_TRUE(KorvaneErsteinrichtung(Utf8ToString(U().prog.string())).empty());
    EXPECT_FALSE(fs::exists(U().Datenordner()));
    fs::remove(U().prog / "KVFolder.dat");
}

TEST_F(Start, ProgramBlockRunsTheMainWindowAndWithoutAnyoneToAskTheMissingConsentEndsIt) {
    Starte();
    int code = -1;
    kv::detail::HauptwinProgrammEnde() = [&code](int c) {
        code = c;
        Application->Terminate();
    };
    EXPECT_EQ(KorvaneProgrammBlock(Block()), TProgrammEnde::Normal);
    kv::detail::HauptwinProgrammEnde() = nullptr;
    EXPECT_EQ(code, 1);
    EXPECT_EQ(KVHauptWin(), nullptr);
    EXPECT_TRUE(boxen.empty());
    EXPECT_EQ(U8(PfadProg), U().prog.string() + "/");
    EXPECT_TRUE(fs::exists(U().Datenordner() / "start.tmp"));
    EXPECT_EQ(Zeilen(U().Datenordner() / "Einstellungen" / "usereinstellungen.db", "KVSETUP"), 1);
    KorvaneModuleEnde();
    EXPECT_EQ(oSQLiteDriverListe, nullptr);
}

TEST_F(Start, SecondInstanceIsRefused) {
    Starte();
    kv::sys::NamedMutex erste(kInstanzMutex);
    ASSERT_TRUE(erste.TryLock());
    EXPECT_EQ(KorvaneProgrammBlock(Block()), TProgrammEnde::LaeuftBereits);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0], U8(Uebersetze(u"Anwendung läuft bereits.")));
    // The refused start opened nothing.
    EXPECT_EQ(oSQLiteDriverListe->FDConnection(eTreiberTabUserEinstellungen), nullptr);
}

TEST_F(Start, WrongFolderShowsTheErrorAndOpensNothing) {
    Starte();
    EXPECT_EQ(KorvaneProgrammBlock(Block(U().wurzel)), TProgrammEnde::FalscherOrdner);
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0], U8(Uebersetze(u"Falsches Verzeichnis! Kopieren Sie die Dateien in das Korvane -Verzeichnis.")));
    EXPECT_TRUE(PfadProg.empty());
}

TEST_F(Start, LayoutEngineAnswersEveryLayerWithTheSchemeOfTheRun) {
    Starte();
    ASSERT_NE(oLayout, nullptr);
    ASSERT_TRUE(KorvaneDatenOeffnen());
    // The settings just read choose the style (a fresh installation: the current colourful look).
    EXPECT_EQ(oSetups->getLayout()->FarbschemaIntern, eFarbschemaBuntKV7);
    EXPECT_EQ(U8(TStyleManager::ActiveStyle().Name()), "KV7 Color Main");
    // The contrast scheme whose own style cannot be activated in this run: "Windows10" stands in.
    oSetups->getLayout()->FarbschemaIntern = eFarbschemaKontrastKV7;
    SetKv7ColorMainGewuenscht(false);  // as the start screen's scheme change does
    kv::detail::LayoutSystem().StilSetzen = [](const String& name) {
        return name != u"KV7 Kontrast Main" && TStyleManager::TrySetStyle(name, false);
    };
    oProgrammFkt->ReInitThemes(false);
    kv::detail::LayoutSystem() = kv::detail::TLayoutSystem{};
    EXPECT_EQ(U8(TStyleManager::ActiveStyle().Name()), "Windows10");
    EXPECT_EQ(oSetups->getLayout()->FarbschemaIntern, eFarbschemaKontrastKV7);
    EXPECT_EQ(SetupHooks().Farbschema(), eFarbschemaKontrastKV5);
    EXPECT_EQ(oSetups->AktFarbschema(), eFarbschemaKontrastKV5);
    EXPECT_EQ(MessageDialogHooks().Farbschema(), Integer(eFarbschemaKontrastKV5));
    EXPECT_EQ(QkFarbschema(), eFarbschemaKontrastKV5);
    // A new window follows the theme: hidden until it is shown in full.
    TqkForm f(nullptr);
    EXPECT_NE(f.TimerOnShow(), nullptr);
    KorvaneDatenSchliessen();
    KorvaneModuleEnde();
    EXPECT_EQ(oLayout, nullptr);
    EXPECT_FALSE(QkFormDienste().Farbschema);

    // The next start keeps the stored choice and gets its own style back.
    Starte();
    ASSERT_TRUE(KorvaneDatenOeffnen());
    EXPECT_EQ(oSetups->getLayout()->FarbschemaIntern, eFarbschemaKontrastKV7);
    EXPECT_EQ(U8(TStyleManager::ActiveStyle().Name()), "KV7 Kontrast Main");
    EXPECT_EQ(SetupHooks().Farbschema(), eFarbschemaKontrastKV7);
    oSetups->getLayout()->FarbschemaIntern = eFarbschemaNo;
    KorvaneDatenSchliessen();
    TStyleManager::SetStyle(u"Windows");
    EXPECT_TRUE(boxen.empty());
}

// The library and group names of cmake/layers.txt.
std::set<std::string> LayerBibliotheken() {
    std::set<std::string> r;
    std::ifstream f(std::string(KV_TEST_SOURCE_DIR) + "/cmake/layers.txt");
    std::string zeile;
    while (std::getline(f, zeile)) {
        std::istringstream z(zeile);
        std::string art, name;
        if (z >> art >> name && (art == "lib" || art == "group")) r.insert(name);
    }
    return r;
}

// The library a module belongs to: "entry.window" is kv_entry_window, "core.facade" kv_core (the
// longest library name that its "kv_<folder>_<topic>" begins with).
std::string BibliothekDesModuls(const std::string& modul, const std::set<std::string>& bibliotheken) {
    std::string n = "kv_" + modul;
    std::replace(n.begin(), n.end(), '.', '_');
    std::string beste;
    for (const std::string& b : bibliotheken)
        if ((n == b || n.rfind(b + "_", 0) == 0) && b.size() > beste.size()) beste = b;
    return beste;
}

// The hook members of a module set: "<name> (<provider>)" of every member left empty although its
// provider is in the set, and of every role whose library is linked (a module of the set belongs to
// it) and has not registered; every member whose named provider is not in the set (unless
// `nurVerlinkte`: a program that does not link that provider) or that another module set, every
// later member whose label names no library of cmake/layers.txt or a library that is linked (it
// names its providing module instead); and the members of libraries still to come.
struct THookBefund {
    std::vector<std::string> leer, falsch, spaeter;
};
THookBefund Befund(const TModulLauf& lauf, bool nurVerlinkte = false) {
    THookBefund b;
    const std::set<std::string> bibliotheken = LayerBibliotheken();
    std::set<std::string> verlinkt;
    for (const std::string& m : lauf.Reihenfolge()) verlinkt.insert(BibliothekDesModuls(m, bibliotheken));
    const THookListe hooks = lauf.Hooks();
    for (const THookEintrag& e : hooks.Eintraege()) {
        if (e.System) {
            if (e.Gesetzt) b.falsch.push_back(e.Name + ": a stand-in for the system is set in the program");
            continue;
        }
        if (!e.Spaeter.empty()) {
            if (!bibliotheken.count(e.Spaeter))
                b.falsch.push_back(e.Name + ": " + e.Spaeter + " is no library of cmake/layers.txt");
            else if (!verlinkt.count(e.Spaeter))
                b.spaeter.push_back(e.Name + " (" + e.Spaeter + ")");
            else if (!e.Rolle)
                b.falsch.push_back(e.Name + ": " + e.Spaeter + " is built and linked; the member names its module");
            else if (!e.Gesetzt)
                b.leer.push_back(e.Name + " (" + e.Spaeter + ", not registered)");
            continue;
        }
        const auto von = lauf.GesetztVon().find(e.Name);
        if (!lauf.Enthaelt(e.Anbieter)) {
            if (!nurVerlinkte) b.falsch.push_back(e.Name + ": no module " + e.Anbieter);
        }
        else if (!e.Gesetzt) b.leer.push_back(e.Name + " (" + e.Anbieter + ")");
        else if (von == lauf.GesetztVon().end() || von->second != e.Anbieter)
            b.falsch.push_back(e.Name + ": set by " + (von == lauf.GesetztVon().end() ? std::string("no module") : von->second));
    }
    return b;
}

std::string Zeilen(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& z : v) s += "\n  " + z;
    return s;
}

TEST_F(Start, EveryHookWhoseProviderIsLinkedIsFilledAndTheStopLeavesNothing) {
    for (int runde = 1; runde <= 2; ++runde) {
        SCOPED_TRACE(runde);
        Starte();
        ASSERT_TRUE(KorvaneDatenOeffnen());
        ASSERT_NE(KorvaneModulLauf(), nullptr);
        const THookBefund b = Befund(*KorvaneModulLauf());
        EXPECT_TRUE(b.leer.empty()) << "unset although the provider runs:" << Zeilen(b.leer);
        EXPECT_TRUE(b.falsch.empty()) << "provider named wrongly:" << Zeilen(b.falsch);
        EXPECT_FALSE(b.spaeter.empty());
        if (runde == 1) std::printf("Hooks of later parts:%s\n", Zeilen(b.spaeter).c_str());

        KorvaneModuleEnde();
        SetMessageDialogHooks(TMessageDialogHooks{});  // the boxes this test caught
        EXPECT_EQ(LaufenderModulLauf(), nullptr);
        const TModulLauf danach(KorvaneBibliotheken());
        std::vector<std::string> lebend = danach.Lebende(), gesetzt;
        const THookListe hooks = danach.Hooks();
        for (const THookEintrag& e : hooks.Eintraege())
            if (e.Gesetzt) gesetzt.push_back(e.Name);
        EXPECT_TRUE(lebend.empty()) << "objects alive after the stop:" << Zeilen(lebend);
        EXPECT_TRUE(gesetzt.empty()) << "hooks set after the stop:" << Zeilen(gesetzt);
    }
}

// A role of a linked library that did not register, a later label that names no library, and one
// that names a linked library: each is named by the check.
TEST(StartHooks, TheCheckNamesAnUnregisteredRoleAnUnknownLibraryAndALaterLabelOfALinkedLibrary) {
    struct IProbe {
        virtual ~IProbe() = default;
        virtual void Tue() = 0;
    };
    struct TProbeNull final : IProbe {
        void Tue() override {}
    } null, echt;
    TRolle<IProbe> rolle("IProbe", "kv_ui_menus", null);
    TRolle<IProbe> spaeter("ISpaeter", "kv_online", null);
    TModul nutzer;
    nutzer.Name = "ui.widgets";
    nutzer.Hooks = [&](THookListe& l) {
        l.Rolle(rolle);
        l.Rolle(spaeter);
        l.Spaeter("kv_gibt_es_nicht", "TProbeHooks.Unbekannt", std::function<void()>());
        l.Spaeter("kv_ui_menus", "TProbeHooks.Verlinkt", std::function<void()>());
    };
    TModul anbieter;
    anbieter.Name = "ui.menus";
    bool registrieren = false;
    anbieter.Start = [&] {
        if (registrieren) LaufenderModulLauf()->Registriere(rolle, static_cast<IProbe&>(echt));
    };
    anbieter.Ende = [&] { LaufenderModulLauf()->Abmelden(rolle); };
    for (const bool r : {false, true}) {
        registrieren = r;
        TModulLauf lauf({{nutzer, anbieter}});
        lauf.Start();
        const THookBefund b = Befund(lauf);
        EXPECT_EQ(b.leer, r ? std::vector<std::string>{} : std::vector<std::string>{"IProbe (kv_ui_menus, not registered)"});
        EXPECT_EQ(b.falsch, (std::vector<std::string>{
                                "TProbeHooks.Unbekannt: kv_gibt_es_nicht is no library of cmake/layers.txt",
                                "TProbeHooks.Verlinkt: kv_ui_menus is built and linked; the member names its module"}));
        EXPECT_EQ(b.spaeter, std::vector<std::string>{"ISpaeter (kv_online)"});
        EXPECT_EQ(&rolle(), r ? static_cast<IProbe*>(&echt) : static_cast<IProbe*>(&null));
        lauf.Ende();
        EXPECT_FALSE(rolle.Registriert());
    }
}

// A stand-in for the system that a program leaves set is named by the check.
TEST(StartHooks, TheCheckNamesASystemStandInLeftSet) {
    std::function<bool()> standin;
    TModul m;
    m.Name = "ui.widgets";
    m.Hooks = [&](THookListe& l) { l.System("TProbeSystem.Antwort", standin); };
    for (const bool gesetzt : {false, true}) {
        if (gesetzt) standin = [] { return true; };
        TModulLauf lauf({{m}});
        lauf.Start();
        const THookBefund b = Befund(lauf);
        EXPECT_EQ(b.falsch, gesetzt ? std::vector<std::string>{"TProbeSystem.Antwort: a stand-in for the system is set in the program"}
                                    : std::vector<std::string>{});
        EXPECT_TRUE(b.leer.empty());
        lauf.Ende();
    }
}

TEST_F(Start, HelpdockStartsItsSharedModulesWithTheSameRunner) {
    TModulLauf lauf(HelpdockBibliotheken());
    const std::vector<std::string> r = lauf.Reihenfolge();
    EXPECT_EQ(r.front(), "foundation.woerterbuch");
    for (const char* m : {"storage.sqlite", "core.settings", "core.facade", "ui.widgets", "ui.layout"})
        EXPECT_TRUE(lauf.Enthaelt(m)) << m;
    EXPECT_FALSE(lauf.Enthaelt("tables.prefix"));
    lauf.Start();
    ASSERT_NE(oSetups, nullptr);
    ASSERT_NE(oLayout, nullptr);
    const THookBefund b = Befund(lauf, true);
    EXPECT_TRUE(b.leer.empty()) << "unset although the provider runs:" << Zeilen(b.leer);
    EXPECT_TRUE(b.falsch.empty()) << "provider named wrongly:" << Zeilen(b.falsch);
    lauf.Ende();
    EXPECT_TRUE(lauf.Lebende().empty()) << Zeilen(lauf.Lebende());
    std::vector<std::string> gesetzt;
    const THookListe hooks = lauf.Hooks();
    for (const THookEintrag& e : hooks.Eintraege())
        if (e.Gesetzt) gesetzt.push_back(e.Name);
    EXPECT_TRUE(gesetzt.empty()) << "hooks set after the stop:" << Zeilen(gesetzt);
}

TEST_F(Start, CountyCodeShowsItsNameAndQSLSuggestionsTakeTheSettingsMarks) {
    Starte();
    ASSERT_TRUE(KorvaneDatenOeffnen());
    {
        TdbUSStateCounty c(eUSCounty, eTreiberSQLite);
        c.Clear();
        c.SetState(u"AK");
        c.SetCounty(u"DENALI");
        c.SetKZ(u"AK0032");
        ASSERT_TRUE(c.Add(eDBAddFast));
    }
    TZuvUzevN2000 r{};
    bool datum = false;
    Integer wert = 0;
    r.amCountyKZ = "AK0032";
    EXPECT_EQ(U8(getQSOA2000(r, 25, u"", datum, wert)), "DENALI");
    r.amCountyKZ = "AK0099";
    EXPECT_EQ(U8(getQSOA2000(r, 25, u"", datum, wert)), "");

    // The suggestion list leaves out the QSOs marked sent, to be sent or sent automatically.
    ToSetupQSL& q = *Setups().getQSL();
    q.QSLgesendet[1] = u'J';
    q.QSLversenden[1] = u'R';
    q.QSLsentAutoQSL = u'A';
    struct TLogbuch : IQSLVorschlagLogbuch {
        Byte DateiTyp() override { return 9; }
        String ImportDatei() override { return u"log.db"; }
        String ErstelleSQL(Integer f, enumVorschlagMatch m, const String& w) override {
            return u"F" + Utf8ToString(std::to_string(f)) + (m == eVorschlagMatchEnthaeltNicht ? u"!~" : u"=") + w;
        }
        std::unique_ptr<IQSLVorschlagTabelle> Tabelle(bool) override { return nullptr; }
    } lb;
    ASSERT_NE(oLabelQSLVorschlagslisteFkt, nullptr);
    EXPECT_EQ(U8(oLabelQSLVorschlagslisteFkt->ErstelleSQLBedingung(lb, u"DL1AB", 0, Char(0), false)), "(F2=DL1AB AND F13!~J)");
    EXPECT_EQ(U8(oLabelQSLVorschlagslisteFkt->ErstelleSQLBedingung(lb, u"DL1AB", 0, Char(0), true)), "(F2=DL1AB AND F13!~J,R,A)");
    EXPECT_TRUE(boxen.empty());
}

TEST_F(Start, QuickCloseIsHonouredByTheLabelAndCounterTables) {
    struct Fall {
        bool schnell;
        const char* programm;  // the label design's program after the next start's first open
        int zaehlerKorrekturen;
    } faelle[] = {{true, "KORVANE3", 0}, {false, "KORVANE7", 1}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schnell);
        Starte();
        ASSERT_TRUE(KorvaneDatenOeffnen());
        Setups().getWeitere()->Upd.Datenbankenschnellschliessen = f.schnell;
        {
            TdbProject p(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
            // A design of an older generation (the first open of this run repaired the table).
            p.Clear();
            p.neuRecLabel().Gruppe = "QSL";
            p.neuRecLabel().Name = f.schnell ? "Schnell" : "Normal";
            p.neuRecLabel().LL.Zuvuzevprogramm = "KORVANE3";
            p.neuRecLabel().LL.ImportDatei = "LB300001.DAT";
            ASSERT_TRUE(p.Add(u"test"));
        }
        // The counter repair belongs to the statistics counters; here it only counts.
        int korrekturen = 0;
        SetStatistikHooks({[&](TdbProjectBase*, enumTreiberTyp) { ++korrekturen; }});
        TdbTreiber* keiner = nullptr;
        oDatStatistik->Korrektur(eDBKorrekturClose, StatistikSet(eStatistikKV), nullptr, eTreiberSQLite, keiner);
        SetStatistikHooks({});
        EXPECT_EQ(korrekturen, f.zaehlerKorrekturen);
        KorvaneModuleEnde();

        // In the next run the label table's first open repairs the design unless the switch is on.
        Starte();
        ASSERT_TRUE(KorvaneDatenOeffnen());
        Setups().getWeitere()->Upd.Datenbankenschnellschliessen = f.schnell;
        TdbProject p(eProjectLabel, 0, eDBFlushNein, eTreiberSQLite);
        std::string programm;
        for (bool ok = p.Erste(1, eDBLimitAll, String()); ok; ok = p.Naechste(false, true))
            if (std::string(p.neuRecLabel().Name.view()) == (f.schnell ? "Schnell" : "Normal"))
                programm = std::string(p.neuRecLabel().LL.Zuvuzevprogramm.view());
        EXPECT_EQ(programm, f.programm);
        Setups().getWeitere()->Upd.Datenbankenschnellschliessen = false;
        KorvaneModuleEnde();
    }
    EXPECT_TRUE(boxen.empty());
}

// Runs korvane with the environment given; answers the exit code and what it wrote.
int Korvane(const std::vector<std::string>& args, const std::vector<std::string>& env, std::string& ausgabe) {
    const fs::path out = U().wurzel / "ausgabe.txt";
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addopen(&fa, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    std::vector<char*> argv{const_cast<char*>(KORVANE_EXE)};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawn(&pid, KORVANE_EXE, &fa, nullptr, argv.data(), envp.data()) == 0) waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&fa);
    std::ifstream in(out);
    ausgabe.assign(std::istreambuf_iterator<char>(in), {});
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> GrundUmgebung() {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string s = *e;
        if (s.rfind("DISPLAY=", 0) == 0 || s.rfind("WAYLAND_DISPLAY=", 0) == 0 || s.rfind("QT_QPA_PLATFORM=", 0) == 0) continue;
        env.push_back(s);
    }
    return env;
}

TEST(KorvaneProgramm, WithoutDisplayOneLineAndExitOne) {
    std::string aus;
    EXPECT_EQ(Korvane({}, GrundUmgebung(), aus), 1);
    EXPECT_NE(aus.find("graphical display"), std::string::npos) << aus;
    EXPECT_EQ(std::count(aus.begin(), aus.end(), '\n'), 1) << aus;
    EXPECT_EQ(Korvane({"--version"}, GrundUmgebung(), aus), 0);
    EXPECT_EQ(aus.rfind("korvane ", 0), 0u) << aus;
}

}  // namespace

TEST_F(Start, TheStandardDialogsAnswerTheMessageBoxesAndShowTheProgressOfTheLowerLayers) {
    Starte();
    ASSERT_NE(oToolsFkt, nullptr);
    EXPECT_TRUE(DatenQSLMCtrlFabrik().FortschrittWin);
    // The reference-table windows: the manager list and its entry dialog, the prefix choice.
    EXPECT_TRUE(DatenQSLMCtrlFabrik().ListeCtrl && DatenQSLMCtrlFabrik().InitDirekt && DatenQSLMCtrlFabrik().Preload);
    EXPECT_TRUE(PrefixHooks().PrefixDXCCAuswahl);
    String gesehen;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        if (auto* f = dynamic_cast<TJaNeinFrageForm*>(q.Form)) {
            gesehen = f->Label2->Caption();
            f->qkBitBtn1->Click();
            a.Answered = false;
        }
        return a;
    });
    EXPECT_TRUE(Messages().qkJaNeinFrage(u"", u"", u"Weiter?", true));
    SetDialogResponder(nullptr);
    EXPECT_EQ(gesehen, u"Weiter?");
    // A photo table's conversion shows its progress window, titled with the table, until its end.
    auto fensterDa = [] {
        for (Integer i = 0; i < Screen->FormCount(); ++i)
            if (Screen->Forms(i)->Visible() && Screen->Forms(i)->Caption() == u"Konvertiere Fototabelle KVBW") return true;
        return false;
    };
    ASSERT_TRUE(FotoHooks().Fortschritt);
    FotoHooks().Fortschritt(0, 3, u"Konvertiere Fototabelle KVBW");
    FotoHooks().Fortschritt(1, 1, u"Konvertierung Fototabelle ... kann einige Minuten dauern...");
    EXPECT_TRUE(fensterDa());
    FotoHooks().Fortschritt(2, 3, u"Konvertiere Fototabelle KVBW");
    EXPECT_FALSE(fensterDa());
    KorvaneModuleEnde();
    EXPECT_FALSE(FotoHooks().Fortschritt);
    EXPECT_EQ(oToolsFkt, nullptr);
    EXPECT_FALSE(MessageDialogHooks().JaNeinFrage);
    EXPECT_FALSE(DatenQSLMCtrlFabrik().FortschrittWin);
    EXPECT_FALSE(DatenQSLMCtrlFabrik().ListeCtrl);
    EXPECT_FALSE(PrefixHooks().PrefixDXCCAuswahl);
}

// The online services (online.services) are part of the program's start: their objects live from
// its start to its end, they register the online log and the cloud cluster, and the stop takes
// them back.
TEST_F(Start, TheOnlineServicesStartWithTheProgramAndRegisterTheOnlineLogAndTheCloud) {
    Starte();
    ASSERT_NE(KorvaneModulLauf(), nullptr);
    EXPECT_TRUE(KorvaneModulLauf()->Enthaelt("online.services"));
    EXPECT_NE(oExternFkt, nullptr);
    EXPECT_NE(oWebQSOAustauschDBFkt, nullptr);
    EXPECT_TRUE(OnlineLogRolle().Registriert());
    EXPECT_TRUE(ClusterCloudRolle().Registriert());
    KorvaneModuleEnde();
    EXPECT_EQ(oExternFkt, nullptr);
    EXPECT_FALSE(OnlineLogRolle().Registriert());
    EXPECT_FALSE(ClusterCloudRolle().Registriert());
}

// The search card of a right-hand panel asks the main window's dispatcher, which clears the card
// and hands the word to the log functions once they are there.
// The own calls that always get the narrow entry window are a registry value of the product key.
TEST_F(Start, TheCallsOfTheNarrowEntryWindowComeFromTheRegistry) {
    Starte();
    ASSERT_TRUE(ProjectRecHooks().LEFensterEngRufzeichen);
    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", u"LEFensterEngRufzeichen", u"DA0AB, DL9XYZ", 0));
    EXPECT_EQ(ProjectRecHooks().LEFensterEngRufzeichen(), u"DA0AB, DL9XYZ");
    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", u"LEFensterEngRufzeichen", u"", 0));
    KorvaneModuleEnde();
    EXPECT_FALSE(ProjectRecHooks().LEFensterEngRufzeichen);
}

TEST_F(Start, TheSearchCardAsksTheLogFunctionsThroughTheDispatcher) {
    Starte();
    ASSERT_TRUE(RechtsSucheDienste().EuleGetDaten);
    TEuleDaten d;
    d.Ueberschrift = u"alt";
    d.log = true;
    EXPECT_FALSE(RechtsSucheDienste().EuleGetDaten(nullptr, u"DL1ABC", nullptr, d));
    EXPECT_TRUE(d.Ueberschrift.empty());
    EXPECT_FALSE(d.log);
    struct TLogSuche final : ILogFktSuche {
        String gefragt;
        bool GetDaten(TCustomForm*, const String& wort, TBitmap*, TEuleDaten& e) override {
            gefragt = wort;
            e.Ueberschrift = u"DL1ABC";
            e.log = true;
            return true;
        }
    } log;
    {
        TRolleEinsatz<ILogFktSuche> einsatz(LogFktSucheRolle(), log);
        EXPECT_TRUE(RechtsSucheDienste().EuleGetDaten(nullptr, u"DL1ABC", nullptr, d));
    }
    EXPECT_EQ(log.gefragt, u"DL1ABC");
    EXPECT_EQ(d.Ueberschrift, u"DL1ABC");
    EXPECT_TRUE(d.log);
    KorvaneModuleEnde();
    EXPECT_FALSE(RechtsSucheDienste().EuleGetDaten);
}

TEST_F(Start, AWindowThatTurnsItsPanelOnGetsTheRightHandPanel) {
    Starte();
    ASSERT_TRUE(KorvaneDatenOeffnen());
    oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV7;  // a look with right-hand panels
    {
        TqkForm f(nullptr);
        f.SetRechtsCtrlAktiv();
        auto* panel = dynamic_cast<TRechtsCtrlBasis*>(f.RechtsCtrl_());
        ASSERT_NE(panel, nullptr);
        EXPECT_NE(panel->Form_PanelRechtsEinAus(), nullptr);  // the strip, made at once
    }
    oSetups->getLayout()->FarbschemaIntern = eFarbschemaNo;
    KorvaneDatenSchliessen();
    KorvaneModuleEnde();
    EXPECT_FALSE(QkFormDienste().ErstelleRechtsCtrl);
}

TEST_F(Start, ARecordListGetsTheDataListDisplayOfTheLists) {
    Starte();
    ASSERT_TRUE(KorvaneDatenOeffnen());
    {
        TqkForm f(nullptr);
        auto* b = new TqkBrow(&f);
        EXPECT_NE(dynamic_cast<TqkBrowDBListe*>(b->BrowDBListeCtrl.get()), nullptr);
        EXPECT_NE(b->DBListeHeaderPanel, nullptr);
    }
    KorvaneDatenSchliessen();
    KorvaneModuleEnde();
    EXPECT_FALSE(BrowAnzeigeDienste().DBListe);
}
