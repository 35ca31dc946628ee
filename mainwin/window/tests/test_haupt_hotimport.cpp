// The hot import, the QR-code file, the command-line import, the app's resources and the second-PC
// synchronisation on the running program.
#include "mainwin/window/logformate_rolle.h"
#include "mainwin/window/tests/test_haupt_fixture.h"
#include "mainwin/window/tests/common/online_einsatz.h"

#include "storage/db_treiber.h"
#include "tables/projects/project_list.h"
#include "tables/small/import_settings.h"
#include "ui/rightpanel/tests/common/cluster_probe.h"

#include <atomic>
#include <fstream>
#include <thread>
#include <stdexcept>

namespace {

using kv::test::THauptTest;
namespace fs = std::filesystem;

fs::path Pfad(const String& s) { return fs::path(StringToUtf8(s)); }

// Adds the two import folders and a protocol recorder to the running main window. The folders come
// from the program's own directory settings, so the handlers and the tests look in the same place.
class HauptHotimport : public THauptTest {
protected:
    void SetUp() override {
        THauptTest::SetUp();
        hot = Pfad(IncludeTrailingPathDelimiter(oSetups->getDirs()->DirHotImport));
        imp = Pfad(IncludeTrailingPathDelimiter(oSetups->getDirs()->DirImport));
        fs::create_directories(hot);
        fs::create_directories(imp);
        app.Prot = [this](const String& a, const String& b) {
            prot.push_back(StringToUtf8(a) + "|" + StringToUtf8(b));
        };
    }
    void TearDown() override {
        std::error_code ec;
        // The hot folder goes as a whole, as tests leave files of several names in it; from the
        // import folder only the two QR files are removed.
        fs::remove_all(hot, ec);
        fs::remove(imp / "qrcode.txt", ec);
        fs::remove(imp / "qrcodeergebnis.txt", ec);
        THauptTest::TearDown();
    }
    // Stores one import setting with its hot-import mark. The order of calls matters, since the
    // last marked row is the one chosen.
    static void Einstellung(const String& name, bool hotimport) {
        TdbImporteinstellung t(eImporteinstellung, eTreiberSQLite);
        t.Clear();
        t.setName(name);
        t.setHotimport(hotimport);
        ASSERT_TRUE(t.Add());
    }
    TAppLinkEinsatz app;
    fs::path hot, imp;
    std::vector<std::string> prot;
};

TEST_F(HauptHotimport, TheLastMarkedSettingWinsAndTheTimerRunsAlsoWithoutOne) {
    haupt->StarteHotImport();
    // With no marked setting the name stays empty, yet the timer runs, because the same pass also
    // answers QR codes.
    EXPECT_EQ(haupt->HotImportName, AnsiString());
    EXPECT_TRUE(haupt->TimerHotimport->Enabled());
    Einstellung(u"Erste", true);
    Einstellung(u"Ohne", false);
    Einstellung(u"Zweite", true);
    haupt->StarteHotImport();
    // Erste and Zweite are both marked and Ohne is not, so the later of the two marked ones is
    // taken.
    EXPECT_EQ(haupt->HotImportName, AnsiString("Zweite"));
}

TEST_F(HauptHotimport, AQRCodeIsAnsweredAndTheCycleShortens) {
    haupt->StarteHotImport();
    ASSERT_EQ(haupt->TimerHotimport->Interval(), 30000u);
    std::ofstream(imp / "qrcode.txt") << "KV7;DL1ABC;20260101";
    // The handler is called directly, so the test does not wait out the 30 seconds of the
    // interval.
    haupt->TimerHotimportTimer(nullptr);
    EXPECT_FALSE(fs::exists(imp / "qrcode.txt"));
    std::ifstream in(imp / "qrcodeergebnis.txt");
    std::string antwort;
    std::getline(in, antwort);
    EXPECT_EQ(antwort.substr(0, 2), "np");
    // After an answered code the next pass comes after 5 seconds instead of 30.
    EXPECT_EQ(haupt->TimerHotimport->Interval(), 5000u);
    EXPECT_TRUE(haupt->TimerHotimport->Enabled());
}

// Stands in for the import module: records the hot imports and command-line files it is given.
struct TImportProbe final : TLogFormateNull {
    std::vector<std::string> namen;
    std::vector<String> dateien;
    bool werfen = false;
    void HotImport(const AnsiString& n) override {
        // The name is noted before the throw, so a failed import still counts as a call.
        namen.push_back(n);
        if (werfen) throw std::runtime_error("kaputt");
    }
    void IconImport(const String& d) override { dateien.push_back(d); }
};

TEST_F(HauptHotimport, AFileTheImportLeftIsPutAsideAndAFailureDoesNotStopTheTimer) {
    Einstellung(u"Heiss", true);
    haupt->StarteHotImport();
    std::ofstream(hot / "log.adi") << "<EOR>";
    // Without the import module the file waits in the folder.
    haupt->TimerHotimportTimer(nullptr);
    EXPECT_TRUE(fs::exists(hot / "log.adi"));
    TImportProbe probe;
    probe.werfen = true;
    // From here to the end of the test the probe serves as the import role. It is declared first
    // so that it outlives this object.
    TRolleEinsatz<ILogFormate> einsatz(LogFormateRolle(), probe);
    std::vector<std::string>& namen = probe.namen;
    haupt->TimerHotimportTimer(nullptr);
    ASSERT_EQ(namen.size(), 1u);
    EXPECT_EQ(namen[0], "Heiss");
    EXPECT_FALSE(fs::exists(hot / "log.adi"));
    // The probe neither reads nor removes the file. The pass therefore renames it from log.adi to
    // log.adi.fehler, and the exception does not leave the handler.
    EXPECT_TRUE(fs::exists(hot / "log.adi.fehler"));
    EXPECT_TRUE(haupt->TimerHotimport->Enabled());
    // The file put aside is not taken again; an empty folder calls nothing.
    haupt->TimerHotimportTimer(nullptr);
    EXPECT_EQ(namen.size(), 1u);
    // While background work is paused the pass leaves at once.
    std::ofstream(hot / "neu.adi") << "<EOR>";
    // The flag is shared by the whole program and is reset right after the pass, before any check.
    oProgrammFkt->hintergrundstop = true;
    haupt->TimerHotimportTimer(nullptr);
    oProgrammFkt->hintergrundstop = false;
    EXPECT_EQ(namen.size(), 1u);
}

TEST_F(HauptHotimport, TheCommandLineFileIsImportedWhenOneIsNamed) {
    TImportProbe probe;
    TRolleEinsatz<ILogFormate> einsatz(LogFormateRolle(), probe);
    std::vector<String>& dateien = probe.dateien;
    haupt->TestIconImport();
    haupt->Aufrufargumente = {String()};
    haupt->TestIconImport();
    // Neither the argument list as it stands at the start nor one with an empty first entry leads
    // to an import.
    EXPECT_TRUE(dateien.empty());
    haupt->Aufrufargumente = {u"/tmp/log.adi", u"weiter"};
    haupt->TestIconImport();
    ASSERT_EQ(dateien.size(), 1u);
    // Just the first argument is taken as a file; the second one is not passed on.
    EXPECT_EQ(dateien[0], u"/tmp/log.adi");
}

TEST_F(HauptHotimport, TheAppReachesTheClusterOnlyWithTheAppLinkOn) {
    struct TCluster : kv::test::TDXClusterProbe {
        bool offen = false;
        int oeffnen = 0, schliessen = 0;
        // The probe keeps a real open state, because the handler must ask for it: a second plus on
        // an open cluster may not open it again.
        bool IstOffen() override { return offen; }
        void Oeffnen() override { ++oeffnen, offen = true; }
        void Schliessen() override { ++schliessen, offen = false; }
    } cluster;
    const int &oeffnen = cluster.oeffnen, &schliessen = cluster.schliessen;
    oSetups->getExtern()->Programme.NutzeApp = false;
    // With the app link off the resource is dropped before anything is written to the protocol.
    haupt->TetherResourceReceived(3, u"+");
    EXPECT_EQ(oeffnen, 0);
    EXPECT_TRUE(prot.empty());
    oSetups->getExtern()->Programme.NutzeApp = true;
    struct {
        const char16_t* wert;
        int oeffnen, schliessen;
    } const folge[] = {{u"+", 1, 0}, {u"+", 1, 0}, {u"-", 1, 1}, {u"-", 1, 1}, {u"x", 1, 1}};
    for (const auto& f : folge) {
        haupt->TetherResourceReceived(3, f.wert);
        EXPECT_EQ(oeffnen, f.oeffnen) << StringToUtf8(f.wert);
        EXPECT_EQ(schliessen, f.schliessen) << StringToUtf8(f.wert);
    }
    EXPECT_EQ(prot.front(), "TkvHauptWin.TetheringAppProfileAppKVResources3ResourceReceived in|ClusterConnect-+");
    // A spot for the entry while it is not active: only the protocol pair.
    prot.clear();
    int uebernommen = 0;
    // The base fixture puts the extension hooks back after the test, so this one needs no reset
    // here.
    HauptErweiterungHooks().LETetherUebernahmeCluster = [&](const String&) { ++uebernommen; };
    haupt->TetherResourceReceived(5, u"14025;DL1ABC;CW");
    EXPECT_EQ(uebernommen, 0);
    EXPECT_EQ(prot.size(), 2u);
    // An empty file request to the app does nothing.
    prot.clear();
    haupt->TetherResourceReceived(7, String());
    EXPECT_TRUE(prot.empty());
    oSetups->getExtern()->Programme.NutzeApp = false;
}

TEST_F(HauptHotimport, AResourceFromTheLinksThreadIsHandledOnTheUIThread) {
    oSetups->getExtern()->Programme.NutzeApp = true;
    bool aufUI = false;
    String zustand;
    struct TCluster : kv::test::TDXClusterProbe {
        bool IstOffen() override { return true; }
    } cluster;
    app.Senden = [&](const String& name, const String& text, Integer) {
        // Noted inside the hook, where the answer is sent, to see which thread does the work.
        aufUI = IsMainThread();
        zustand = name + u"=" + text;
    };
    std::atomic<bool> fertig{false};
    std::thread t([&] {
        haupt->TetherResourceReceived(4, u"?");
        fertig = true;
    });
    // Pumping must come before the join: Pumpe runs the work handed to the UI thread, and a worker
    // waiting for that would never end under a bare join.
    for (int i = 0; i < 2000 && !fertig; ++i) Pumpe(1);
    t.join();
    EXPECT_TRUE(aufUI);
    EXPECT_TRUE(zustand.starts_with(u"ClusterZustand=+;")) << StringToUtf8(zustand);
    // The last four characters are a time and change with the clock, so only the length is
    // compared: 17 fixed characters plus 4 make 21.
    EXPECT_EQ(zustand.size(), String(u"ClusterZustand=+;hhmm").size());
    oSetups->getExtern()->Programme.NutzeApp = false;
}

TEST_F(HauptHotimport, TheSynchronisationRestoresNamesAndTablesAfterAnError) {
    // A copy, since the handler changes the list itself while it runs.
    const std::vector<String> vorher = haupt->TetherResourcen;
    oSetups->getExtern()->Web.SynchronisationIP = u"192.168.1.20";
    std::vector<String> waehrend;
    bool tabellenZu = false;
    // Takes the place of the synchronisation window: it records the state in the middle of the
    // run, changes the address as a user could, then fails.
    app.Sync = [&](TCustomForm* o) {
        EXPECT_EQ(o, haupt);
        waehrend = haupt->TetherResourcen;
        tabellenZu = !haupt->allfilesopen;
        oSetups->getExtern()->Web.SynchronisationIP = u"10.0.0.7";
        throw std::runtime_error("Fenster kaputt");
    };
    haupt->menueExtrasSynchronisationClick(nullptr);
    ASSERT_EQ(waehrend.size(), vorher.size());
    for (std::size_t i = 0; i < vorher.size(); ++i) {
        // Of the positions 0 to 14 all but 6 and 7 get a leading c. Position 5 is renamed, for
        // instance, while 6 and 15 keep their names.
        const bool mitPraefix = i <= 14 && i != 6 && i != 7;
        EXPECT_EQ(waehrend[i], mitPraefix ? u"c" + vorher[i] : vorher[i]) << i;
    }
    EXPECT_TRUE(tabellenZu);
    EXPECT_EQ(haupt->TetherResourcen, vorher);
    EXPECT_TRUE(haupt->allfilesopen);
    EXPECT_NE(Projecte().getAktProject(), nullptr);
    // The restore covers names and tables but not the address entered during the run.
    EXPECT_EQ(oSetups->getExtern()->Web.SynchronisationIP, u"10.0.0.7");
    EXPECT_FALSE(oProgrammFkt->hintergrundstop);
}

}  // namespace
