// kv-test-lock: keyring
// The real korvane program started as a user would: from a current folder that is not its own,
// with a fresh home, on the offscreen platform. Built in the build tree, copied without its files,
// and installed with cmake --install to a prefix that is then moved away.
#include "apps/start/korvane_start.h"

#include "core/settings/setups.h"
#include "core/store/setup_felder.h"
#include "core/store/setup_store.h"
#include "foundation/dictionary.h"
#include "foundation/program_folder.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/program_folder.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

struct Lauf {
    int code = -1;  // exit code; -1 when killed or not started
    std::string ausgabe;
};

// Starts prog with args in folder cwd, its output into a file; 0 when it could not start.
pid_t Spawne(const fs::path& prog, const std::vector<std::string>& args, const fs::path& cwd,
             const std::vector<std::string>& env, const fs::path& ausgabe) {
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_addchdir_np(&fa, cwd.c_str());
    posix_spawn_file_actions_addopen(&fa, 1, ausgabe.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&fa, 1, 2);
    std::vector<char*> argv{const_cast<char*>(prog.c_str())};
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, prog.c_str(), &fa, nullptr, argv.data(), envp.data()) != 0) pid = 0;
    posix_spawn_file_actions_destroy(&fa);
    return pid;
}

// Waits for the process to end (kills it after two minutes) and reads its output.
Lauf Warte(pid_t pid, const fs::path& ausgabe) {
    Lauf l;
    if (pid != 0) {
        int status = 0;
        const auto ende = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        pid_t r = 0;
        while ((r = waitpid(pid, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < ende)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (r == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
        } else if (WIFEXITED(status)) {
            l.code = WEXITSTATUS(status);
        }
    }
    std::ifstream in(ausgabe);
    l.ausgabe.assign(std::istreambuf_iterator<char>(in), {});
    return l;
}

// Runs prog with args in folder cwd; kills it after two minutes.
Lauf Starte(const fs::path& prog, const std::vector<std::string>& args, const fs::path& cwd,
            const std::vector<std::string>& env, const fs::path& ausgabe) {
    return Warte(Spawne(prog, args, cwd, env, ausgabe), ausgabe);
}

std::string Lies(const fs::path& datei) {
    std::ifstream in(datei, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// One SQL answer as text from an SQLite file; empty when the file or the query fails.
std::string Frage(const fs::path& datei, const std::string& sql) {
    std::string r;
    sqlite3* db = nullptr;
    if (fs::exists(datei) && sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);  // the running program may hold a write lock
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW &&
            sqlite3_column_text(st, 0))
            r = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return r;
}

// The record image of the first row of a setup table.
std::vector<Byte> Bild(const fs::path& datei, const std::string& tabelle) {
    std::vector<Byte> r;
    sqlite3* db = nullptr;
    if (fs::exists(datei) && sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);  // the running program may hold a write lock
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, ("SELECT Rec FROM " + tabelle + " LIMIT 1").c_str(), -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW) {
            const auto* p = static_cast<const Byte*>(sqlite3_column_blob(st, 0));
            r.assign(p, p + sqlite3_column_bytes(st, 0));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return r;
}

// Replaces the record image of the first row of a setup table.
bool SchreibeBild(const fs::path& datei, const std::string& tabelle, const std::vector<Byte>& bild) {
    sqlite3* db = nullptr;
    bool ok = false;
    if (sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_busy_timeout(db, 5000);
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, ("UPDATE " + tabelle + " SET Rec = ?").c_str(), -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_blob(st, 1, bild.data(), static_cast<int>(bild.size()), SQLITE_TRANSIENT);
            ok = sqlite3_step(st) == SQLITE_DONE;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return ok;
}

// Every file below a folder, relative to it.
std::vector<std::string> Dateien(const fs::path& ordner) {
    std::vector<std::string> r;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(ordner, ec); !ec && it != fs::recursive_directory_iterator(); ++it)
        if (!it->is_directory()) r.push_back(fs::relative(it->path(), ordner).string());
    return r;
}

std::string U8(const String& s) { return StringToUtf8(s); }

// A temporary folder with a fresh home, its runtime folder and a current folder to start from.
class ProgramStart : public ::testing::Test {
protected:
    void SetUp() override {
        BuildTextTable();
        std::string muster = (fs::temp_directory_path() / "kv_prog_XXXXXX").string();
        ASSERT_NE(mkdtemp(muster.data()), nullptr);
        w = muster;
        home = w / "home";
        cwd = w / "woanders";
        fs::create_directories(home);
        fs::create_directories(cwd);
        fs::create_directories(w / "run");
        fs::permissions(w / "run", fs::perms::owner_all, fs::perm_options::replace);
        // No session bus: the password store is out of reach and its notice must not wait.
        for (const char* v : {"PATH", "ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS"})
            if (const char* e = std::getenv(v)) env.push_back(std::string(v) + "=" + e);
        env.push_back("HOME=" + home.string());
        env.push_back("XDG_RUNTIME_DIR=" + (w / "run").string());
        env.push_back("QT_QPA_PLATFORM=offscreen");
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(w, ec);
    }
    Lauf Korvane(const fs::path& prog) { return Starte(prog, {}, cwd, env, w / "ausgabe.txt"); }
    fs::path Daten() const { return home / ".local/share/korvane"; }

    // The start ran up to the main window, whose start asked for the privacy consent that no one
    // can give here: the notice, exit code 1, the settings database, "start.tmp", and nothing
    // written into the current folder but the protocol.
    void ErwarteStartOhneZustimmung(const Lauf& l) {
        EXPECT_EQ(l.code, 1) << l.ausgabe;
        EXPECT_NE(l.ausgabe.find(U8(Uebersetze(kZustimmungFehlt))), std::string::npos) << l.ausgabe;
        EXPECT_EQ(Frage(Daten() / "Einstellungen/usereinstellungen.db", "SELECT COUNT(*) FROM KVSETUP"), "1");
        std::ifstream st(Daten() / "start.tmp", std::ios::binary);
        std::string zeile;
        std::getline(st, zeile);
        EXPECT_EQ(zeile.size(), 15u) << zeile;  // "yyyymmddhhmmss" and CR
        for (const std::string& f : Dateien(cwd)) EXPECT_EQ(f, "kvprotokoll.txt");
    }

    static constexpr const char16_t* kZustimmungFehlt =
        u"Um mit dem Start des Programms fortzufahren, stimmen Sie der Datenschutzerklärung zu.";

    // The consent given at an earlier start: stored in the user's settings, by this process on
    // the same home as the program's.
    void GibZustimmung() {
        setenv("HOME", home.c_str(), 1);
        unsetenv("XDG_DATA_HOME");
        unsetenv("XDG_CONFIG_HOME");
        setenv("XDG_RUNTIME_DIR", (w / "run").c_str(), 1);
        PfadProg = SucheProgrammOrdner();
        KorvaneModuleStart();
        SetupStoreDienste().Meldung = [](const String&) {};
        ASSERT_TRUE(KorvaneDatenOeffnen());
        oSetups->getWeitere()->DatenschutzNr = 1805;
        KorvaneDatenSchliessen();
        KorvaneModuleEnde();
        PfadProg.clear();
    }

    fs::path w, home, cwd;
    std::vector<std::string> env;
};

TEST_F(ProgramStart, BuiltProgramOpensTheMainWindowFromAnyFolderAndEndsWithoutConsent) {
    std::ofstream(cwd / "kvprotokoll.dat").put('\n');  // protocol on for this run
    const Lauf l = Korvane(KORVANE_EXE);
    ErwarteStartOhneZustimmung(l);
    const std::string p = Lies(cwd / "kvprotokoll.txt");
    EXPECT_NE(p.find("Start 4 Hauptfenster"), std::string::npos) << p;
    // The program read the country file the build staged.
    EXPECT_GT(std::stoi("0" + Frage(Daten() / "Daten/daten.db", "SELECT COUNT(DISTINCT Country) FROM KVPREFIX")), 300);
}

// With the consent stored the main window opens; a termination request closes it the way its close
// button does: the stop runs in order, the settings are written, and the exit code is 0.
TEST_F(ProgramStart, MainWindowOpensWithConsentAndATerminationRequestClosesItSavingTheSettings) {
    if (const char* s = std::getenv("KORVANE_SCREENS")) env.push_back(std::string("KORVANE_SCREENS=") + s);
    ErwarteStartOhneZustimmung(Korvane(KORVANE_EXE));
    GibZustimmung();
    fs::remove(Daten() / "start.tmp");
    fs::remove(cwd / "kvprotokoll.txt");
    std::ofstream(cwd / "kvprotokoll.dat").put('\n');
    const fs::path einst = Daten() / "Einstellungen/usereinstellungen.db";
    const pid_t pid = Spawne(KORVANE_EXE, {}, cwd, env, w / "ausgabe2.txt");
    ASSERT_NE(pid, 0);
    bool offen = false;
    for (int i = 0; i < 1200 && !offen; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        offen = Lies(cwd / "kvprotokoll.txt").find("Start 4 Hauptfenster") != std::string::npos;
    }
    ASSERT_TRUE(offen) << Lies(w / "ausgabe2.txt");
    // The start timer has asked for the consent by now, and the program runs on.
    std::this_thread::sleep_for(std::chrono::milliseconds(1500));
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, WNOHANG), 0) << Lies(w / "ausgabe2.txt");
    // A stored value changed behind the program's back: the close writes the program's own.
    std::vector<Byte> kv = Bild(einst, "KVSETUP");
    ASSERT_FALSE(kv.empty());
    const Integer gk = TSetupKvBild(kv).Lies(SetupKvFeld::GrossKlein);
    kv[SetupKvFeld::GrossKlein.off] = static_cast<Byte>(gk + 1);
    ASSERT_TRUE(SchreibeBild(einst, "KVSETUP", kv));
    kill(pid, SIGTERM);
    const Lauf l = Warte(pid, w / "ausgabe2.txt");
    EXPECT_EQ(l.code, 0) << l.ausgabe;
    EXPECT_EQ(TSetupKvBild(Bild(einst, "KVSETUP")).Lies(SetupKvFeld::GrossKlein), gk);
    const std::string p = Lies(cwd / "kvprotokoll.txt");
    const size_t offenBei = p.find("Start 4 Hauptfenster"), zuBei = p.find("Ende 1 Datenbanken");
    EXPECT_NE(zuBei, std::string::npos) << p;
    EXPECT_LT(offenBei, zuBei) << p;
    EXPECT_EQ(TSetupKvZusBild(Bild(einst, "KVSETUP2")).Lies(SetupKvZusFeld::DatenschutzNr), 1805);
    // The logbook the window made on this fresh installation is the stored active one.
    EXPECT_GT(TSetupKvBild(Bild(einst, "KVSETUP")).Lies(SetupKvFeld::ProjectNr), 0);
    EXPECT_EQ(l.ausgabe.find(U8(Uebersetze(kZustimmungFehlt))), std::string::npos) << l.ausgabe;
}

TEST_F(ProgramStart, CopyWithoutItsFilesShowsTheFolderErrorAndCreatesNothing) {
    fs::create_directories(w / "kopie/bin");
    fs::copy_file(KORVANE_EXE, w / "kopie/bin/korvane");
    // The marker in the current folder does not count.
    std::ofstream(cwd / U8(kProgrammMarker)) << "korvane\n";
    const Lauf l = Korvane(w / "kopie/bin/korvane");
    EXPECT_EQ(l.code, 1) << l.ausgabe;
    EXPECT_NE(l.ausgabe.find(U8(Uebersetze(u"Falsches Verzeichnis! Kopieren Sie die Dateien in das Korvane -Verzeichnis."))),
              std::string::npos)
        << l.ausgabe;
    EXPECT_TRUE(Dateien(home).empty()) << Dateien(home).front();
    EXPECT_EQ(Dateien(cwd).size(), 1u);
}

// Installed to a prefix, moved to another folder, with a country file of three countries: the
// program starts from there and reads the installed data, not the build's or the source tree's.
TEST_F(ProgramStart, InstalledProgramStartsFromItsPrefixAndReadsOnlyInstalledData) {
    const fs::path inst = w / "inst", prefix = w / "verschoben";
    const Lauf i = Starte(KV_CMAKE, {"--install", KV_BUILD_TREE, "--prefix", inst.string()}, w, env, w / "install.txt");
    ASSERT_EQ(i.code, 0) << i.ausgabe;
    fs::rename(inst, prefix);
    ASSERT_TRUE(fs::is_regular_file(prefix / "bin/korvane"));
    ASSERT_TRUE(fs::is_regular_file(prefix / "share/korvane" / U8(kProgrammMarker)));
    EXPECT_FALSE(fs::exists(prefix / "share/korvane/dictionary"));  // built into the program
    const fs::path cty = prefix / "share/korvane/cty/cty.csv";
    std::string drei;
    {
        std::ifstream in(cty);
        std::string zeile;
        for (int n = 0; n < 3 && std::getline(in, zeile); ++n) drei += zeile + "\n";
    }
    std::ofstream(cty, std::ios::trunc) << drei;

    const Lauf l = Korvane(prefix / "bin/korvane");
    ErwarteStartOhneZustimmung(l);
    EXPECT_EQ(Frage(Daten() / "Daten/daten.db", "SELECT COUNT(DISTINCT Country) FROM KVPREFIX"), "3");
    // Removing the marker turns the same tree into a copy lacking its files.
    fs::remove(prefix / "share/korvane" / U8(kProgrammMarker));
    fs::remove(Daten() / "start.tmp");
    EXPECT_EQ(Korvane(prefix / "bin/korvane").code, 1);
}

}  // namespace
