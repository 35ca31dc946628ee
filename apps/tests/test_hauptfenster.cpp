// The main window on the real start-up and a fresh user folder: the logbook it opens (none,
// "Start mit Log.txt", repairs of a foreign generation), the greeting, the close query with its
// refusals and its stop in order, the thread handshake, the progress report and the keys that
// go to an active QSO entry.
// kv-test-einzeln: Hauptfenster (the deferred size run is counted from the first main window of the process).
#include "apps/start/korvane_start.h"
#include "apps/tests/common/laufendes_programm.h"

#include "core/settings/general_switches.h"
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
#include "mainwin/window/tests/common/online_einsatz.h"
#include "ui/menus/tests/common/callbook_einsatz.h"
#include "ui/lists/qsl_rolle.h"
#include "ui/tests/common/form_bild.h"
#include "mainwin/window/info_fenster.h"
#include "ui/widgets/qk_buttons.h"
#include "mainwin/window/start_fenster.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/dialogs.h"
#include "settings/einstellungen_form.h"
#include "platform/vcl/menus.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "platform/vcl/stdctrls.h"
#include "storage/sqlite/sqlite_connections.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_dat.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/setup/setup_tables.h"
#include "ui/menus/fortschritt.h"
#include "ui/menus/tests/common/geraete_probe.h"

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

// Turns a program string into UTF-8, so that expected texts can be written as plain literals and
// gtest can print both sides of a failed comparison.
std::string U8(const String& s) { return StringToUtf8(s); }

// A stand-in QSO entry that the tests put on the main tab.
class LEProbe : public TKVModulLEBasis {
public:
    bool ArbeitAufHaupttab() override {
        // With wirft set, the inquiry itself fails.
        // AnExceptionInTheCloseQueryEndsWithOneAndStillSavesTheSettings uses this to raise an
        // exception in the middle of the window's FormCloseQuery.
        if (wirft) throw std::runtime_error("kaputt");
        return aufHaupttab;
    }
    Byte HideHaupttab() override {
        // Counts the call and clears aufHaupttab, so a later inquiry finds the entry gone from the
        // main tab. The reported result is that the module hid itself; Verweigert further down
        // overrides this to refuse instead.
        ++versteckt;
        aufHaupttab = false;
        return eModulHideVersteckt;
    }
    bool KVLogeingabeamAktiv() override { return aktiv; }
    TCustomForm* LEFenster() override { return fenster; }
    bool CallFeldKannFokus() override { return kannFokus; }
    String CloseMeldung() override { return meldung; }
    Integer Zeige(const TKVModulAufruf& a) override {
        // Nothing is displayed: the request is counted and copied, so a test can look at its
        // fields after the call has returned. The logbook is kept as a bare pointer which the
        // probe does not own; it is good only for comparing with the active logbook.
        ++gezeigt;
        logbuch = a.logbuch;
        letzter = a;
        return 0;
    }
    int gezeigt = 0;
    TKVModulAufruf letzter;
    TdbProject* logbuch = nullptr;

    // The defaults describe an entry that is not on the main tab and not active but could take the
    // focus. A test that needs another state sets the flag, usually after Oeffne(), so that
    // building the window does not meet it.
    bool aufHaupttab = false, wirft = false, aktiv = false, kannFokus = true;
    int versteckt = 0;
    TCustomForm* fenster = nullptr;
    String meldung;
};

// Each test gets a private program folder, started modules, and hooks that turn message boxes,
// questions and the program end into recorded values. The window itself is not built in SetUp but
// by Oeffne(), so a test can first prepare logbooks, files or probes that the start is meant to
// find.
class Hauptfenster : public ::testing::Test {
protected:
    void SetUp() override {
        // The private folder comes first, because the paths below and the modules' data live in
        // it. The hooks follow before KorvaneDatenOeffnen(), so messages raised while the data
        // opens already land in boxen and not on the screen.
        wurzel = kvtest::PrivatesProgramm("kv_haupt_");
        prog = wurzel / "prog";
        KorvaneModuleStart();
        // The desktop's password store stays out of these tests.
        kvtest::PasswoerterImSpeicher(passwoerter);
        // Starts from the hooks in force and replaces three of them; the others in the structure
        // keep their present value.
        TMessageDialogHooks h = MessageDialogHooks();
        h.Fehler = [this](const String& s) { boxen.push_back(U8(s)); };
        h.Achtung = [this](const String&, const String& s) { boxen.push_back(U8(s)); };
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            // The question is recorded before it is answered, and the answer is read from
            // antwortJa at that moment. A test can therefore switch between yes and no in the
            // middle of its run, as the end question test does.
            fragen.push_back(U8(frage));
            return Integer(antwortJa ? mrYes : mrNo);
        };
        SetMessageDialogHooks(h);
        // A "Ja" to the question for the missing own locator opens the settings dialog: these
        // tests leave it at once.
        alterResponder_ = SetDialogResponder([](const TDialogRequest& r) {
            TDialogAnswer a;
            // Answered is true for the settings form alone. Other dialog requests are handed back
            // as unanswered, although Result holds mrCancel for them too.
            a.Answered = r.Kind == dkForm && dynamic_cast<TEinstellungenKVForm*>(r.Form);
            a.Result = mrCancel;
            return a;
        });
        // Keeps the exit code the window asks for, so the test can go on and check it. The value
        // -1 means that no end was requested; the tests compare with -1 to show that the start or
        // the close did not end the program.
        kv::detail::HauptwinProgrammEnde() = [this](int code) { endcode = code; };
        TProtokollHooks ph = ProtokollHooks();
        // Sends the protocol into the private folder, the place where Protokoll() looks for it.
        // The slash at the end is needed if the file name is simply appended to the folder.
        ph.TempFolder = [this] { return Utf8ToString(wurzel.string()) + u"/"; };
        SetProtokollHooks(ph);
        ProtokollAktiv = true;
        // A failed assertion here makes gtest skip the test body but still run TearDown. At that
        // point d is empty, which is one reason why TearDown tests its function before calling it.
        ASSERT_TRUE(KorvaneDatenOeffnen());
        // Consent and the classic colour scheme were given at an earlier start; the tests ask no
        // end question unless they say so.
        kvtest::KlassischesFarbschema();
        oSetups->getWeitere()->DatenschutzNr = 1805;
        oSetups->getWeitere()->FrageEnde = false;
        // Writes the two switches to the settings database, so that they also hold for code that
        // reads the stored record and not just the one in memory.
        SchreibeSetups(false, false);
    }
    void TearDown() override {
        // The window goes first, while modules, hooks and the probe it may still call exist. Tests
        // that have released the window themselves leave d empty, and the check then skips a
        // second release.
        if (d.FreigebeHauptfenster) d.FreigebeHauptfenster();
        // The dispatcher holds the address of le, a member of this fixture, so the probe is taken
        // out before the modules end. The pointer is checked because
        // TheStartKeepsCountriesAndCallsCachedUntilTheStop has already ended the modules in its
        // body. Removal is asked for under both roles, whichever the test used.
        if (oKVModulHauptFkt) oKVModulHauptFkt->Entferne(eHauptModul_LE, &le);
        if (oKVModulHauptFkt) oKVModulHauptFkt->Entferne(eHauptModul_Statistik, &le);
        KorvaneModuleEnde();
        SetDialogResponder(alterResponder_);
        // The end hook and the dialog and protocol hooks capture this fixture by pointer. They are
        // reset here, since a call after the fixture is destroyed would reach freed memory.
        kv::detail::HauptwinProgrammEnde() = nullptr;
        SetMessageDialogHooks(TMessageDialogHooks{});
        SetProtokollHooks(TProtokollHooks{});
        ProtokollAktiv = false;
        PfadProg.clear();
        std::error_code ec;
        // With the error code overload a folder that cannot be removed raises no exception, so
        // cleaning up cannot turn a passed test into a failed one.
        fs::remove_all(wurzel, ec);
    }

    // The main window as the program block creates it.
    TkvHauptWin* Oeffne() {
        // The services are stored in d because releasing the window later goes through the same
        // object. The check below is an EXPECT, as ASSERT cannot be used in a function that
        // returns a value; callers assert that the returned pointer is not null.
        d = KorvaneBlockDienste();
        EXPECT_TRUE(d.ErzeugeHauptfenster());
        return KVHauptWin();
    }
    static void Pumpe(int runden = 20) {
        // One round handles waiting window messages and then the calls other threads have queued
        // for the main thread, with a timeout of 5 ms. The default of 20 rounds thus waits up to
        // about 100 ms; the loops elsewhere with 300 single rounds wait up to about 1.5 s for a
        // timer.
        for (int i = 0; i < runden; ++i) {
            Application->ProcessMessages();
            CheckSynchronize(5);
        }
    }
    std::string Protokoll() const {
        // Reads the file afresh at every call, so lines written since the last call are seen. A
        // missing file gives an empty string. Binary mode leaves the line ends alone, which
        // matters to the search for "E 1\r" in the close test.
        std::ifstream in(wurzel / "rs232Protokoll.TXT", std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }
    fs::path Einstellungen() const { return wurzel / "home/data/korvane/Einstellungen/usereinstellungen.db"; }
    // The stored record image of a setup table.
    std::vector<Byte> Gespeichert(const char* tabelle) const {
        // Stays empty when the database cannot be opened, the table is missing or it has no row.
        // The connection is a read-only one of its own, so the result shows what was really
        // written and not what the program holds in memory.
        std::vector<Byte> r;
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(Einstellungen().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 5000);  // the running program may hold a write lock
            sqlite3_stmt* st = nullptr;
            const std::string sql = std::string("SELECT Rec FROM \"") + tabelle + "\" LIMIT 1";
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW) {
                const auto* p = static_cast<const Byte*>(sqlite3_column_blob(st, 0));
                // The blob belongs to the statement and is gone once that is finalized, hence the
                // copy before the next step.
                r.assign(p, p + sqlite3_column_bytes(st, 0));
            }
            sqlite3_finalize(st);
        }
        // Also runs after a failed open, because SQLite normally hands out a handle even then and
        // it has to be closed. Finalizing or closing a null pointer does nothing.
        sqlite3_close(db);
        return r;
    }
    Integer GespeichertesLogbuch() const { return TSetupKvBild(Gespeichert("KVSETUP")).Lies(SetupKvFeld::ProjectNr); }
    static Integer NeuesLogbuch(const String& name) {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        // Creates the logbook through a local object that is gone on return; the caller keeps just
        // its number. That number is what StartMitLog and the stored setting refer to.
        EXPECT_TRUE(LogbuchAnlegen(p, name));
        return p.autore();
    }
    // The stream is a temporary and closes at the end of the statement, so the file is complete
    // before the window is opened. A file left from an earlier round is overwritten.
    void StartMitLog(const std::string& inhalt) const { std::ofstream(prog / "Start mit Log.txt") << inhalt; }

    fs::path wurzel, prog;
    TProgrammBlockDienste d;
    std::map<std::string, std::string> passwoerter;
    std::vector<std::string> boxen, fragen;
    bool antwortJa = true;
    TDialogResponder alterResponder_;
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
    // The new logbook must be the stored choice as well as the active one; otherwise the next
    // start would not come back to it.
    EXPECT_EQ(GespeichertesLogbuch(), p->autore());
    EXPECT_EQ(w->lAktZuvuzev->Caption(), p->Name());
    EXPECT_EQ(w->lWillkommenUTCKv2Call->Caption(), TkvHauptWin::Begruessung(String(Dates().CurrentTimeStringUTC(u"hh"))));
    w->Show();
    Pumpe();
    SaveFormScreenshot(w, u"hauptfenster_start");
    {
        // The start page shows the scheme's background, not a bare panel face, and its texts lie
        // on it in a colour of their own.
        auto bild = FormBild(w, "hauptfenster_start_seite");
        ASSERT_NE(bild, nullptr);
        const TColor hg = static_cast<TColor>(ColorToRGB(Setups().HintergrundColor_gc(true, eFarbschemaNo)));
        // Takes a point 4 pixels in from the left and 4 up from the bottom of the start panel,
        // converted to the coordinates of the form's picture. ColorToRGB above resolves system
        // colour constants, since a pixel holds a plain RGB value and would not equal such a
        // constant.
        const TPoint unten = ImFormBild(w, w->panelStart, 4, w->panelStart->Height() - 4);
        EXPECT_EQ(bild->Canvas().Pixels(unten.X, unten.Y), hg);
        EXPECT_NE(static_cast<TColor>(ColorToRGB(w->lAktZuvuzev->Font().Color())), hg);
        EXPECT_TRUE(w->lAktZuvuzev->Transparent());
    }
    EXPECT_EQ(endcode, -1);  // consent stored: the start goes on
    EXPECT_FALSE(w->startfenstertimer->Enabled());
    // The text after the arrows is evaluated only when the check fails, and then boxen has at
    // least one entry, so front() is not called on an empty vector.
    EXPECT_TRUE(boxen.empty()) << boxen.front();
}

// The start switches on the countries' dictionary and the call caches; they stay on until the stop.
TEST_F(Hauptfenster, TheStartKeepsCountriesAndCallsCachedUntilTheStop) {
    // Both switches must be off before the window is built, or the checks after Oeffne() would
    // prove nothing about the start.
    EXPECT_FALSE(CallCacheAktiv);
    EXPECT_FALSE(Prefix().nutzeDictDXCC);
    ASSERT_NE(Oeffne(), nullptr);
    EXPECT_TRUE(Prefix().nutzeDictDXCC);
    EXPECT_TRUE(CallCacheAktiv);
    {
        // A call without background data is noted as such: the second look-up finds the cached miss.
        TdbCall hg(eCallHG, eTreiberSQLite, eDBFlushNein);
        EXPECT_FALSE(hg.FindeCall(u"DL9ZZ", true));
        EXPECT_TRUE(hg.FindeCall(u"DL9ZZ", true));
        EXPECT_EQ(U8(hg.Call()), "DL9ZZ");
    }
    Pumpe();
    EXPECT_TRUE(CallCacheAktiv);
    d.FreigebeHauptfenster();
    // Empties the services so that TearDown does not release the same window again. The next
    // checks separate two steps: releasing the window leaves the caches on, and ending the modules
    // turns them off and clears the pointer.
    d = TProgrammBlockDienste{};
    EXPECT_TRUE(CallCacheAktiv);
    KorvaneModuleEnde();
    EXPECT_FALSE(CallCacheAktiv);
    EXPECT_EQ(CallCacheHG, nullptr);
}

TEST_F(Hauptfenster, OwnPrefixesWithoutCountryAreRemovedAtStart) {
    {
        // The table object lives in this block alone, so it is closed again before the rows are
        // counted and the window starts. XX1 gets no country at all, DR1 gets both DXCC and
        // Country.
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
        // Minus one means that no database with this table has been found yet, as opposed to 0 for
        // an empty table. In a database without KVPREFEE the prepare fails, n stays -1 and the
        // search moves on to the next file; the first hit ends it.
        int n = -1;
        for (const auto& e : fs::recursive_directory_iterator(wurzel / "home/data/korvane")) {
            if (e.path().extension() != ".db") continue;
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(e.path().c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
                sqlite3_busy_timeout(db, 5000);  // the running program may hold a write lock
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
    // The open connections are closed first, so that the start has to open the file again and
    // meets the damaged content.
    oSQLiteDriverListe->SchliesseConnections(false, false);
    // 4096 letters x lack the header that a SQLite file begins with, so the database cannot be
    // read.
    const std::string kaputt(4096, 'x');
    std::ofstream(Einstellungen(), std::ios::binary | std::ios::trunc) << kaputt;
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(endcode, 1) << Protokoll();
    // The database driver reported the failed reads before; the window says why it ends.
    ASSERT_FALSE(boxen.empty());
    EXPECT_EQ(boxen.back(), U8(Uebersetze(u"Die Einstellungen konnten nicht geöffnet werden.")));
    EXPECT_FALSE(w->allfilesopen);
    // A close normally writes the settings back. Here allfilesopen is false, and the byte
    // comparison below proves that the close query has not replaced the damaged file with default
    // settings.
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
    // Logbook a is the stored choice and b the requested one. The number of b with a line end
    // opens b; "abc", "1,5" and an empty file give no whole number, so a opens. The number
    // therefore may be followed by a line break but not by a decimal part.
    const Fall faelle[] = {{std::to_string(b) + "\r\n", b}, {"abc\r\n", a}, {"1,5\r\n", a}, {"", a}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.inhalt);
        StartMitLog(f.inhalt);
        TkvHauptWin* w = Oeffne();
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(Projecte().GlobAktProject, f.erwartet);
        EXPECT_EQ(GespeichertesLogbuch(), f.erwartet);
        // The file is used up even when its text was of no use, so a wrong entry does not come
        // back at every start.
        EXPECT_FALSE(fs::exists(prog / "Start mit Log.txt"));
        d.FreigebeHauptfenster();
        d = {};
        // The next round starts from the first logbook again.
        oSetups->getWeitere()->ProjectNr = a;
        // Needed because the first round has stored b. Without putting a back, the following
        // rounds would open b and could not show that an unusable text falls back to the stored
        // logbook.
        SchreibeSetups(false, false);
        Projecte().closeAktProject();
    }
}

TEST_F(Hauptfenster, ALogbookOfAForeignGenerationIsRepairedOntoAnUnusedFileName) {
    const Integer alt = NeuesLogbuch(u"Alt");
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(p.FindeNr(alt));
        // Changes the stored record directly to a foreign program mark and file name. StartMitLog
        // then asks for exactly this logbook, so the start has to deal with it.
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
    // Reads the logbook again through a new object, so the checks see what the repair stored. The
    // file name must begin with "LB6" like one of the current generation, yet differ from
    // "LB600001.DAT", which the second logbook already holds.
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
    struct TKlang : kv::test::TSoundProbe {
        std::vector<std::string> klang;
        void Morse(const String& call) override { klang.push_back("Morse " + U8(call)); }
        void PlayWAV(const String& datei) override { klang.push_back(U8(datei)); }
    } ton;
    // Declared after ton, whose address it carries, and therefore destroyed before it. The two
    // lines must keep this order.
    kv::test::TGeraeteEinsatz geraete;
    geraete.sound = &ton;
    std::vector<std::string>& klang = ton.klang;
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
    // The first row has both sounds switched on and expects Morse alone, so the two do not play
    // together. Rows three and four lack the consent: the start ends with code 1 and the entry
    // stays closed, even in row three where StartmitEditor is on.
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
        s.getEigDaten()->EigLoc = u"JO62QM";  // no locator question before the entry
        // Cleared after Oeffne() and before Show(), so that what is counted comes from showing the
        // window. Without it the results of the row before would add up.
        klang.clear();
        le.gezeigt = 0;
        endcode = -1;
        w->Show();
        Pumpe();
        // Leaves the loop as soon as the timer has the expected state, on or off, and gives up
        // after 400 rounds, about two seconds. The check below then decides.
        for (int i = 0; i < 400 && w->TimerHotimport->Enabled() != (f.hotimport == 1); ++i) Pumpe(1);
        EXPECT_EQ(w->TimerHotimport->Enabled(), f.hotimport == 1);
        EXPECT_EQ(klang, f.klang);
        EXPECT_EQ(le.gezeigt, f.eingabe);
        if (f.eingabe) { EXPECT_EQ(le.logbuch, Projecte().getAktProject()); }
        EXPECT_EQ(endcode, f.code);
        w->Hide();
        d.FreigebeHauptfenster();
        d = {};
        Projecte().closeAktProject();
    }
}

TEST_F(Hauptfenster, CommandMessagesOpenTheirModuleOnTheMainTab) {
    LEProbe sat;
    KVModulHauptFkt().Registriere(eHauptModul_LE, &le);
    KVModulHauptFkt().Registriere(eHauptModul_Sat, &sat);
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    oSetups->getEigDaten()->EigLoc = u"JO62QM";  // no locator question before the entry
    // PostMessage just queues the command; the module opens when Pumpe() handles the queue.
    PostMessage(w->Handle(), WMLEFotobox, 0, 0);
    Pumpe();
    EXPECT_EQ(le.gezeigt, 1);
    EXPECT_EQ(le.letzter.ff, eNebenFkt_LEFotoBox);
    EXPECT_FALSE(oProgrammFkt->LEStartMitFotobox);
    // The QSO command acts once within its 500 ms lock.
    PostMessage(w->Handle(), WM_LEOEFFNEN, 0, 0);
    // The command arrives while the lock of the one before is still running, so the count stays at
    // 1. The loop below waits until timertoolbar is off, after which the same message opens the
    // entry and the count becomes 2.
    Pumpe();
    EXPECT_EQ(le.gezeigt, 1);
    for (int i = 0; i < 300 && w->timertoolbar->Enabled(); ++i) Pumpe(1);
    PostMessage(w->Handle(), WM_LEOEFFNEN, 0, 0);
    Pumpe();
    EXPECT_EQ(le.gezeigt, 2);
    EXPECT_EQ(le.letzter.ff, eNebenFkt_None);
    for (bool karte : {true, false}) {
        PostMessage(w->Handle(), karte ? WMHideallshowsatmap : WMHideallshowsatlist, 0, 0);
        Pumpe();
        // Both messages go to the same module; the field b of the request tells them apart, true
        // for the map and false for the list.
        EXPECT_EQ(sat.letzter.b, karte);
    }
    EXPECT_EQ(sat.gezeigt, 2);
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Sat);
    // Back to the start page.
    PostMessage(w->Handle(), WMHideall, 0, 0);
    Pumpe();
    EXPECT_EQ(KVModulHauptFkt().akthauptmodul, eHauptModul_Startseite);
    EXPECT_TRUE(w->panelStart->Visible());
    // This probe is a local variable and TearDown removes le alone. It has to leave the dispatcher
    // before the test returns, or a pointer to a dead object would remain there.
    KVModulHauptFkt().Entferne(eHauptModul_Sat, &sat);
}

TEST_F(Hauptfenster, CloseWithTheEntryOnTheMainTabReturnsToTheStartPage) {
    KVModulHauptFkt().Registriere(eHauptModul_LE, &le);
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    // Set after the window is built, and the counter is reset, so that the single hide expected
    // below belongs to the close query. The query refuses the close and merely posts the change of
    // page, which is why the messages are pumped before counting.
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
    {
        // These objects put the test's own thread ends in place for one close and go at the end of
        // the block. The hooks append to beendet, which is declared outside so that it can be
        // compared afterwards.
        TOnlineLogEinsatz onlineLog;
        TQSLPortaleEinsatz portale;
        TAppLinkEinsatz app;
        TCallbookEinsatz callbook;
        // Throws in place of the first thread end. The four others must still appear in beendet,
        // in the given order, and the failure must leave its line in the protocol without stopping
        // the close.
        onlineLog.OnlineLogBeenden = [] { throw std::runtime_error("haengt"); };
        portale.EQSLBeenden = [&beendet] { beendet.push_back("eQSL"); };
        app.TetherBeenden = [&beendet] { beendet.push_back("Tether"); };
        callbook.Beenden = [&beendet] { beendet.push_back("CallCloud"); };
        onlineLog.ClusterCloudBeenden = [&beendet] { beendet.push_back("ClusterCloud"); };
        ok = true;
        w->FormCloseQuery(w, ok);
    }
    EXPECT_EQ(beendet, (std::vector<std::string>{"eQSL", "Tether", "CallCloud", "ClusterCloud"}));
    EXPECT_NE(Protokoll().find("KVHaupt cq Exc Threads OnlineLog"), std::string::npos);
    EXPECT_TRUE(ok);
    EXPECT_TRUE(w->warformdestroy);
    EXPECT_EQ(fragen.size(), 2u);
    const std::string p = Protokoll();
    size_t pos = p.find("KVHaupt cq in");
    // Each search begins at the hit before, so the 36 steps must stand in rising order after the
    // close query has started. The "\r" ends the number; without it "E 1" would also match "E 10".
    // On a miss the trace names the step.
    for (int i = 1; i <= 36; ++i) {
        const size_t n = p.find("KVHaupt E " + std::to_string(i) + "\r", pos);
        ASSERT_NE(n, std::string::npos) << i;
        pos = n;
    }
    // If the "cq 4" line is absent, find returns npos, the largest value, and the comparison fails
    // too.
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
    // A text from CloseMeldung counts as a reason to wait; an empty one lets the close go on. The
    // probe is registered as the statistics module here, not as the entry.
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
    // Fires the timer directly, so the test need not wait the two seconds. No second
    // FormCloseQuery is called here: the timer's handler repeats the close by itself, and now that
    // the text is empty it goes through and removes the waiting window.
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
    // Changed in memory only. The check of the stored record at the end shows that the settings
    // are written even though the close query was broken off by the exception.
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
    TOnlineLogEinsatz onlineLog;
    // exchange returns the old value and clears it in one step, so a request is answered with true
    // once and the next inquiry gets false.
    onlineLog.ClusterCloud = [&abfrage] { return abfrage.exchange(false); };
    const HWND h = w->Handle();
    // SendMessage from another thread blocks until the window's thread has handled the message.
    // The main thread must therefore keep pumping while it waits; joining straight away would
    // leave both waiting for each other.
    auto frage = [h] {
        // Minus one marks that no answer has come; the answers checked here are 0 and 1. The
        // thread writes to r by reference, so it is joined before r goes out of scope.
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
    // The request was still set after the halted inquiry, which shows that the window did not even
    // ask for it. Had it been taken and answered with 0, the request would have been lost.
    oProgrammFkt->hintergrundstop = false;
    EXPECT_EQ(SendMessage(h, WMChatStatus, 3, 0), 1);
}

TEST_F(Hauptfenster, RebuildProgressShowsFillsAndHides) {
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    w->Perform(WMRebuild, 3, 0);  // an end without a start hides as well
    EXPECT_FALSE(w->eFortschritt()->Visible());
    // A string with its length in front: the first byte is 5, followed by the five letters of
    // "Index" with no zero at the end. The array has to outlive the call, as just its address is
    // passed.
    const unsigned char text[] = {5, 'I', 'n', 'd', 'e', 'x'};
    w->Perform(WMRebuild, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_TRUE(w->eFortschritt()->Visible());
    EXPECT_EQ(U8(w->eFortschrittlabel()->Caption()), "Index");
    // 10000 stands for a full bar, whatever the control's own maximum is, so the position is
    // compared with Max() and not with 10000.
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
    // The entry's form is not shown and has no focus. A key that turns up in beiEingabe was
    // therefore passed on by the program and did not get there by the normal way of the focus.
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
    // Escape, F1 and F12 go to the entry, the last two being the ends of the range; F13 and the
    // letter A lie outside it. F5 would qualify but stays with the focused field when the entry's
    // call field cannot take the focus or the entry is not active.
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
        // Exactly one side may receive the key: passing it on must also keep it from the field,
        // otherwise one press would act twice.
        EXPECT_EQ(beiAnderem.size(), f.zurEingabe ? 0u : 1u);
    }
}


// The captions of one level of the menu bar, trimmed, with their visibility.
std::vector<std::pair<std::string, bool>> Eintraege(TActionClients& items) {
    std::vector<std::pair<std::string, bool>> r;
    for (Integer i = 0; i < items.Count(); ++i) {
        TActionClientItem* it = items[i];
        // The caption of the action wins, as an entry tied to an action takes its text from there;
        // the item's own caption serves those without one, for example separators. Trimming
        // removes the spaces that pad the entries of the bar.
        const String c = it->Action() ? it->Action()->Caption() : it->Caption();
        r.emplace_back(U8(Trim(c)), it->Visible());
    }
    return r;
}

TEST_F(Hauptfenster, TheStartWindowShowsTheStepsAndLeavesAfterTheFirstShow) {
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(oStartWinCtrl, nullptr);
    TStartWinBasis* f = oStartWinCtrl->StartWinForm;
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    // What a report changes: the wheel in the current look, the progress bar in the older ones.
    auto neu = dynamic_cast<TStartWinFormKV7*>(f);
    // Reads whichever indicator the present look has, so the cases below can compare before and
    // after without knowing the look. It uses the form directly and must not be called once the
    // start window has gone.
    auto anzeige = [&]() -> Integer {
        if (neu) return static_cast<Integer>(neu->Animation->Tag());
        return dynamic_cast<TStartWinForm*>(f)->progress->Position();
    };
    if (neu) {
        EXPECT_EQ(f->Width(), w->Width());
    }
    // Step 5 shows only whole thousands; step 10 every position.
    struct Fall {
        Integer schritt, position;
        bool zeigt;
    };
    // With step 5, position 2500 is no multiple of 1000 and leaves the display as it is, while
    // 3000 changes it. Step 10 already reacts to 50.
    for (const Fall& c : {Fall{5, 2500, false}, Fall{5, 3000, true}, Fall{10, 50, true}}) {
        const Integer vorher = anzeige();
        w->DoStartfenster(c.schritt, c.position);
        EXPECT_EQ(anzeige() != vorher, c.zeigt) << c.schritt << "/" << c.position;
    }
    SaveFormScreenshot(f, u"startfenster_beim_start");
    w->Show();
    // The start window leaves some time after the show, so the loop waits for the global pointer
    // to become null and gives up after 300 rounds.
    for (int i = 0; i < 300 && oStartWinCtrl; ++i) Pumpe(1);
    EXPECT_EQ(oStartWinCtrl, nullptr);
    EXPECT_EQ(endcode, -1);
}

TEST_F(Hauptfenster, TheMenuBarFoldsWhatDoesNotFitIntoTheOverflowEntry) {
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    w->Show();
    Pumpe();
    ASSERT_NE(w->actionmanager, nullptr);
    TActionClients& bar = w->actionmanager->ActionBars()[0]->Items();
    std::vector<std::string> captions;
    for (const auto& [c, v] : Eintraege(bar)) captions.push_back(c);
    const std::vector<std::string> soll{"Startseite", "Zuvuzev", "QSO",    "LogCheck", "Statistik", "Karten",
                                        "DX-Alarm",   "SAT",     "Extras", "Hilfe",    "\u2022\u2022\u2022"};
    std::vector<std::string> uebersetzt;
    // The last entry consists of three bullet characters and is not looked up in the dictionary;
    // the others are compared in the language in force.
    for (const std::string& c : soll) uebersetzt.push_back(c == soll.back() ? c : U8(Uebersetze(Utf8ToString(c))));
    EXPECT_EQ(captions, uebersetzt);
    EXPECT_EQ(U8(bar[1]->Action()->Caption()), " " + std::string("    ") + uebersetzt[1] + "    ");
    EXPECT_FALSE(w->hauptmenuitemstartseiteenabled());
    // An unchanged look keeps the bar.
    TActionManager* vorher = w->actionmanager;
    w->InitHauptMenue();
    EXPECT_EQ(w->actionmanager, vorher);

    // The overflow entry is the last one of the bar. Its items are copies of the bar's entries,
    // matched below by their trimmed caption.
    TActionClientItem* weitere = bar[bar.Count() - 1];
    for (Integer breite : {420, 760, 2400}) {
        SCOPED_TRACE(breite);
        w->SetWidth(breite);
        Pumpe();
        w->HauptmenueBarResize();
        bool versteckt = false;
        for (Integer i = 0; i < bar.Count() - 1; ++i) {
            // An entry without a control is not laid out on the bar and takes no part in the
            // folding, so it is left out of the comparison.
            if (!bar[i]->Control()) continue;
            const String c = Trim(bar[i]->Action()->Caption());
            bool kopieSichtbar = false;
            for (Integer k = 0; k < weitere->Items().Count(); ++k)
                if (Trim(weitere->Items()[k]->Action()->Caption()) == c) kopieSichtbar = weitere->Items()[k]->Visible();
            // An entry has to be reachable in just one place: its copy is visible exactly when the
            // entry on the bar is not. The overflow entry itself shows as soon as one is hidden,
            // which is expected at widths 420 and 760 but not at 2400.
            EXPECT_EQ(kopieSichtbar, !bar[i]->Visible()) << U8(c);
            versteckt = versteckt || !bar[i]->Visible();
        }
        EXPECT_EQ(weitere->Visible(), versteckt);
        EXPECT_EQ(versteckt, breite < 2400);
        if (breite == 760) SaveFormScreenshot(w, u"hauptfenster_menue_schmal");
    }

    // Without an active logbook the statistics list only the overview and the top status.
    Projecte().AktProjectNil();
    w->hauptMenuItemBarStartseite = nullptr;  // as after a merged menu: the next build is complete
    w->InitHauptMenue();
    // Fetched again because the menu has been rebuilt; the reference bar belongs to the earlier
    // state.
    TActionClients& neu = w->actionmanager->ActionBars()[0]->Items();
    std::vector<std::string> statistik;
    // Index 4 is the statistics entry, counted from 0 in the list of captions above. Hidden
    // entries, separators and captions with an underscore are left out of the list.
    for (const auto& [c, v] : Eintraege(neu[4]->Items()))
        if (v && c != "-" && c.find('_') == std::string::npos) statistik.push_back(c);
    EXPECT_EQ(statistik, (std::vector<std::string>{U8(Uebersetze(u"Übersicht")), U8(Uebersetze(u"Top-Status"))}));
    // The name is given with its accelerator sign, while the captions in the menu are compared
    // trimmed and without one.
    w->EnableHauptmenueItem(u"&Import", false);
    for (Integer k = 0; k < neu[1]->Items().Count(); ++k)
        if (TAction* a = neu[1]->Items()[k]->Action(); a && Trim(a->Caption()) == Uebersetze(u"Import")) {
            EXPECT_FALSE(a->Enabled());
        }
}

TEST_F(Hauptfenster, TheLogbookChoiceBreaksIntoColumnsOfTenAndChecksTheActiveOne) {
    for (int i = 1; i <= 25; ++i) NeuesLogbuch(u"Log " + IntToStr(i));
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    w->InitAuswahlLogsMenue(0);
    ASSERT_NE(w->auswahllogsmenue, nullptr);
    TMenuItem& m = w->auswahllogsmenue->Items();
    ASSERT_EQ(m.Count(), 25);
    std::vector<Integer> spalten;
    Integer geprueft = 0;
    for (Integer i = 0; i < m.Count(); ++i) {
        // 25 logbooks give breaks before the entries with index 10 and 20, that is columns of 10,
        // 10 and 5 entries. The first entry carries no break.
        if (m[i]->Break() == mbBarBreak) spalten.push_back(i);
        if (m[i]->Checked()) {
            ++geprueft;
            EXPECT_EQ(m[i]->Tag(), Projecte().GlobAktProject);
        }
    }
    EXPECT_EQ(spalten, (std::vector<Integer>{10, 20}));
    EXPECT_EQ(geprueft, 1);
}

TEST_F(Hauptfenster, TheCaptionCarriesTheClocksTheCatSwitchStoresOneForNoneAndTheProgressSettingToggles) {
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    w->zeittimerTimer(w->zeittimer);
    const std::string utc = U8(Dates().CurrentTimeStringUTC(u"hh:mm"));
    const std::string local = U8(Dates().CurrentTimeStringLocal(u"hh:mm"));
    const std::string caption = U8(w->Caption());
    const std::string ende = U8(Uebersetze(u"UTC:")) + "  " + utc;
    EXPECT_EQ(caption.substr(caption.size() - ende.size()), ende);
    // The local time appears just when it differs from UTC. On a machine running on UTC the part
    // must be missing, so both sides are compared as truth values and the test fits either kind of
    // machine.
    EXPECT_EQ(caption.find(U8(Uebersetze(u"Local:"))) != std::string::npos, local != utc);
    w->zeittimerTimer(w->zeittimer);  // a second tick does not repeat the clocks
    EXPECT_EQ(U8(w->Caption()), caption);
    // While the keyer sends nothing changes.
    w->lUTC->SetCaption(u"");
    {
        // A keyer that is open and sending. The UTC label was emptied just before, so if the tick
        // wrote the time in spite of it, the label would no longer be empty.
        struct TKeyer : kv::test::TKeyerProbe {
            bool isOpen() override { return true; }
            bool Sending() override { return true; }
        } keyer;
        kv::test::TGeraeteEinsatz geraete;
        geraete.keyer = &keyer;
        w->zeittimerTimer(w->zeittimer);
        EXPECT_TRUE(w->lUTC->Caption().empty());
    }

    for (Byte trx : {Byte(0), Byte(3)}) {
        w->CatUmschaltung(trx, false);
        // The number 0 for no rig is stored as 1, and 3 is stored unchanged.
        EXPECT_EQ(oSetups->getGeraete()->CAT.CAT_Nr, trx == 0 ? 1 : trx);
    }
    EXPECT_NE(Protokoll().find("Haupt Cat Umschaltung in 0 nein"), std::string::npos);
    {
        // An open rig control closes with delay before the switch, and tells the main window.
        struct TCat : kv::test::TCatProbe {
            bool offen = true;
            std::string zu;
            bool isOpen() override { return offen; }
            void close(bool verzoegerung, const String& woher, bool hauptfenster) override {
                // Packs the three arguments into one string, so a single comparison proves the
                // delay, the caller's name and the notice to the main window. Clearing offen makes
                // later inquiries see a closed rig.
                zu = std::string(verzoegerung ? "delayed " : "") + U8(woher) + (hauptfenster ? " main" : "");
                offen = false;
            }
        } rig;
        kv::test::TGeraeteEinsatz geraete;
        geraete.cat = &rig;
        w->CatUmschaltung(2, false);
        EXPECT_EQ(rig.zu, "delayed CatUmschaltung main");
        EXPECT_EQ(oSetups->getGeraete()->CAT.CAT_Nr, 2);
    }

    for (int i = 0; i < 3; ++i) {
        w->MenuItemWebQSOFortschrittImmer->Click();
        // The setting says that the window is hidden, the menu item that it is shown, so the two
        // must be opposite after every click. Three clicks cover both directions.
        EXPECT_EQ(w->MenuItemWebQSOFortschrittImmer->Checked(), !oSetups->getWeitere()->WebQSO_FensterVerbergen);
    }
    EXPECT_EQ(w->MenuItemWebQSOFortschrittImmer->Checked(), oSetups->getWeitere()->WebQSO_FensterVerbergen == false);
}

TEST_F(Hauptfenster, TheQSOCommandAsksForAMissingLocatorOpensTheEntryAnywayAndIgnoresAQuickSecondClick) {
    LEProbe sat;
    KVModulHauptFkt().Registriere(eHauptModul_LE, &le);
    KVModulHauptFkt().Registriere(eHauptModul_Sat, &sat);
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    oSetups->getEigDaten()->EigLoc = u"";
    antwortJa = false;
    w->menueQSOEingabeClick(nullptr);
    // The second call comes while the lock of the first is running and is dropped: one question
    // and one opening remain. As the answer is no, the count of 1 also shows that the entry opens
    // without a locator.
    w->menueQSOEingabeClick(nullptr);
    EXPECT_EQ(le.gezeigt, 1);
    ASSERT_EQ(fragen.size(), 1u);
    EXPECT_EQ(fragen[0], U8(Uebersetze(u"In den Programm-Optionen ist kein Locator angegeben. Wollen Sie jetzt diese "
                                       u"Einstellungen ändern?")));
    // Only a sender captioned "SAT-Liste" opens the list; the map otherwise.
    TAction liste(nullptr), karte(nullptr);
    liste.SetCaption(u" " + Uebersetze(u"SAT-Liste") + u" ");
    karte.SetCaption(Uebersetze(u"SAT-Karte"));
    struct Fall {
        TObject* sender;
        bool karte;
    };
    // The spaces around the list's caption show that it is compared trimmed. Without a sender the
    // map is opened. Each round first waits for the lock to run out, or the click would be
    // ignored.
    for (const Fall& f : {Fall{&liste, false}, Fall{&karte, true}, Fall{nullptr, true}}) {
        for (int i = 0; i < 300 && w->timertoolbar->Enabled(); ++i) Pumpe(1);
        const int vorher = sat.gezeigt;
        w->menueSATClick(f.sender);
        EXPECT_EQ(sat.gezeigt, vorher + 1);
        EXPECT_EQ(sat.letzter.b, f.karte);
    }
    KVModulHauptFkt().Entferne(eHauptModul_Sat, &sat);
}

TEST_F(Hauptfenster, TheAboutWindowNamesTheFoldersAndGreysItsButtonsWhileTheCopyrightShows) {
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    String& daten = oSetups->getExtern()->Programme.KorvanePfadDaten;
    const String datenVorher = daten;
    // daten refers to the setting itself, so it is emptied for this one check and put back right
    // after it. With no folder set, the caption is the label followed by a single space.
    daten.clear();
    TInfoWinCtrl ctrl;
    ctrl.Init(w);
    EXPECT_EQ(U8(AnsiToString(ctrl.BaueRec().ldatenverzeichnis_caption)), U8(Uebersetze(u"Daten:")) + " ");
    daten = datenVorher;
    std::vector<std::string> gezeigt;
    bool gesperrt = false, wiederFrei = false;
    SetFormShownHook([&](TCustomForm* f) {
        gezeigt.push_back(U8(f->Name()));
        if (auto* info = dynamic_cast<TInfowinForm*>(f)) {
            SaveFormScreenshot(f, u"info_fenster");
            info->ZelkBtn1->Click();
            wiederFrei = !info->ZelkBtn1->qkDeaktiviert() && !info->ZelkBtn4->qkDeaktiviert();
            // Ends the modal loop, without which Execute() would not return. The result mrOk is
            // what lets Execute() answer true.
            info->SetModalResult(mrOk);
        } else if (f->Name() == u"CopyrightWin") {
            // The older looks grey the buttons; the current one leaves them as they are.
            gesperrt = ctrl.Form && ctrl.Form->ZelkBtn1->qkDeaktiviert() == !KV7Fkt(eKV7FktNurNeuLayout);
            SaveFormScreenshot(f, u"copyright_fenster");
            f->SetModalResult(mrOk);
        }
    });
    EXPECT_TRUE(ctrl.Execute());
    // The hook refers to local variables of this test, so it has to be taken off before they go.
    SetFormShownHook(nullptr);
    EXPECT_EQ(gezeigt, (std::vector<std::string>{"InfowinForm", "CopyrightWin"}));
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(wiederFrei);
    // The maker window.
    SetFormShownHook([&](TCustomForm* f) {
        SaveFormScreenshot(f, u"firma_fenster");
        if (auto* fw = dynamic_cast<TFirmaWin*>(f)) {
            EXPECT_FALSE(fw->lweb->Caption().empty());
        }
        f->SetModalResult(mrOk);
    });
    TFirmaWinCtrl firma;
    firma.Init(w);
    EXPECT_TRUE(firma.Execute());
    SetFormShownHook(nullptr);
}

TEST_F(Hauptfenster, TheWheelOverAListMovesItsSelectionLikeTheArrowKeys) {
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    TForm f(nullptr);
    f.SetBounds(0, 0, 300, 200);
    auto* lb = new TListBox(&f);
    lb->SetParent(&f);
    lb->SetBounds(10, 10, 200, 150);
    for (const char16_t* t : {u"eins", u"zwei", u"drei", u"vier"}) lb->Items().Add(t);
    auto* edit = new TEdit(&f);
    edit->SetParent(&f);
    edit->SetBounds(220, 10, 60, 24);
    f.Show();
    lb->SetFocus();
    lb->SetItemIndex(1);
    Pumpe();
    // One wheel notch is 120; the negative value turns towards the user and moves the selection
    // from 1 to 2, the positive one brings it back to 1. The start in the middle of the list
    // leaves room both ways.
    kv::test::DreheMausrad(lb, 20, 20, -120);
    Pumpe();
    EXPECT_EQ(lb->ItemIndex(), 2);
    kv::test::DreheMausrad(lb, 20, 20, 120);
    Pumpe();
    EXPECT_EQ(lb->ItemIndex(), 1);
}

TEST_F(Hauptfenster, FlagFilesAreTakenOverOnceAndImportResultsGoToTheirOrigin) {
    // The digits of the name become the flag's number and a k behind them means the small picture:
    // "201k.bmp" arrives as {true, 201} and "256.bmp" as {false, 256}. A flag that was taken over
    // is deleted, while "201.bmp" stays where it is.
    std::ofstream(prog / "256.bmp") << "BM";
    std::ofstream(prog / "201k.bmp") << "BM";
    std::ofstream(prog / "201.bmp") << "BM";  // not in the list of large flags
    std::vector<std::pair<bool, Integer>> ersetzt;
    struct TQSL final : TQSLBilderNull {
        std::vector<std::pair<bool, Integer>>& ersetzt;
        explicit TQSL(std::vector<std::pair<bool, Integer>>& e) : ersetzt(e) {}
        bool FlaggeErsetzen(bool klein, const String&, Integer nr) override {
            ersetzt.emplace_back(klein, nr);
            return true;
        }
    } qsl(ersetzt);
    // Put in place before Oeffne(), because the flag files are taken over while the window starts.
    TRolleEinsatz<IQSLBilder> qslEinsatz(QSLBilderRolle(), qsl);
    std::vector<Integer> arten;
    TQSLPortaleEinsatz portale;
    portale.Ergebnis = [&](Integer art, TdbProject* p, const AnsiString&, bool modal) {
        EXPECT_EQ(p, Projecte().getAktProject());
        EXPECT_FALSE(modal);
        arten.push_back(art);
    };
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(ersetzt, (std::vector<std::pair<bool, Integer>>{{false, 256}, {true, 201}}));
    EXPECT_FALSE(fs::exists(prog / "256.bmp"));
    EXPECT_FALSE(fs::exists(prog / "201k.bmp"));
    EXPECT_TRUE(fs::exists(prog / "201.bmp"));
    // SendMessage to a window of the same thread returns after the handler has run, so arten is
    // complete without pumping. The three messages are told apart by the number handed on: 1, 21
    // and 2 in this order.
    for (UINT m : {WMLOTWErgebnis, WMQRZCOMErgebnis, WMEQSLErgebnis}) SendMessage(w->Handle(), m, 0, 0);
    EXPECT_EQ(arten, (std::vector<Integer>{1, 21, 2}));
}


TEST_F(Hauptfenster, SizeChangesInABurstGiveOneDeferredRunAndARefusedHideAllKeepsTheModule) {
    KVModulHauptFkt().Registriere(eHauptModul_LE, &le);
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    w->Show();
    Pumpe();
    // Lets the run caused by the first show finish, so that the count taken next is a steady
    // starting point.
    for (int i = 0; i < 100 && w->TimerFormresize->Enabled(); ++i) Pumpe(1);
    const Integer vorher = w->resizelaeufe;
    for (Integer b : {900, 910, 920}) w->SetWidth(b);
    for (int i = 0; i < 60; ++i) Pumpe(1);
    EXPECT_EQ(w->resizelaeufe, vorher + 1);
    // While a module covers the start page the work waits for the start page.
    w->menueQSOEingabeClick(nullptr);
    ASSERT_FALSE(w->Felder().startbildschirmsichtbar);
    w->SetWidth(940);
    for (int i = 0; i < 60; ++i) Pumpe(1);
    // The count has not moved although the width changed, and the timer still runs: the work is
    // kept, not dropped. It is made up at the end of the test, once the start page is back, which
    // gives vorher + 2.
    EXPECT_EQ(w->resizelaeufe, vorher + 1);
    EXPECT_TRUE(w->TimerFormresize->Enabled());
    // A module that cannot leave the main tab: hide-all answers false and the start page stays away.
    struct Verweigert : LEProbe {
        Byte HideHaupttab() override { return eModulHideVerweigert; }
    } bleibt;
    KVModulHauptFkt().Registriere(eHauptModul_Statistik, &bleibt);
    EXPECT_FALSE(w->hideall_(true, false));
    EXPECT_FALSE(w->panelStart->Visible());
    // With the refusing module gone, the next hide-all succeeds. It also has to leave the
    // dispatcher here because it is a local object.
    KVModulHauptFkt().Entferne(eHauptModul_Statistik, &bleibt);
    EXPECT_TRUE(w->hideall_(true, false));
    for (int i = 0; i < 60; ++i) Pumpe(1);
    EXPECT_EQ(w->resizelaeufe, vorher + 2);
}

TEST_F(Hauptfenster, PreloadingWaitsForARestingMouseAndACloseDuringAStepFollowsIt) {
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    TPoint maus{};
    GetCursorPos(maus);
    // The cursor moved by more than 5 pixels since the last tick: no step, the timer runs on.
    w->Felder().lastpreloadmouseposx = maus.X + 40;
    w->Felder().lastpreloadmouseposy = maus.Y + 40;
    w->timerPreloadsKVHauptTimer(nullptr);
    EXPECT_TRUE(w->timerPreloadsKVHaupt()->Enabled());
    EXPECT_EQ(w->auswahllogsmenue, nullptr);
    // The tick that was skipped has still stored the cursor's real position. The next tick
    // therefore measures no movement and runs the step.
    EXPECT_EQ(w->Felder().lastpreloadmouseposx, maus.X);
    // Resting: the first step runs (it builds the logbook choice).
    w->timerPreloadsKVHauptTimer(nullptr);
    EXPECT_NE(w->auswahllogsmenue, nullptr);
    // A close while a step runs waits for the step and follows right after it.
    w->inpreload = true;
    bool ok = true;
    w->FormCloseQuery(w, ok);
    EXPECT_FALSE(ok);
    EXPECT_TRUE(w->closeverlangtinpreload);
    EXPECT_FALSE(w->warformdestroy);
    w->inpreload = false;
    w->Show();
    // The close that was refused above is remembered in closeverlangtinpreload. This tick carries
    // it out by itself, with no second close query from the test.
    w->timerPreloadsKVHauptTimer(nullptr);
    EXPECT_TRUE(w->warformdestroy);
}


TEST_F(Hauptfenster, AResolutionChangeTakesTheEntryOffTheMainTabAndOpensItAgainAfterwards) {
    KVModulHauptFkt().Registriere(eHauptModul_LE, &le);
    TkvHauptWin* w = Oeffne();
    ASSERT_NE(w, nullptr);
    le.aufHaupttab = true;
    le.versteckt = 0;
    // Simulates a move from 96 to 144 dpi, a scale of 150 percent. The entry is hidden at once and
    // oeffnelenachdpichange remembers that it has to come back; an entry that was not on the main
    // tab would give no reason to set it.
    w->DoFormBeforeMonitorDpiChanged(w, 96, 144);
    EXPECT_EQ(le.versteckt, 1);
    EXPECT_TRUE(w->panelStart->Visible());
    EXPECT_TRUE(w->oeffnelenachdpichange);
    EXPECT_EQ(le.gezeigt, 0);
    // The entry is expected open once the messages have been pumped, and the flag is cleared, so a
    // further change of resolution does not open it again by mistake.
    w->DoFormAfterMonitorDpiChanged(w, 96, 144);
    Pumpe();
    EXPECT_EQ(le.gezeigt, 1);
    EXPECT_FALSE(w->oeffnelenachdpichange);
}

}  // namespace
