// Shared set-up of the settings store tests: a fresh settings object with the generation-7
// colour scheme and every outside service kept in memory (no registry, no credential store).
#pragma once

#include "core/store/setup_abbildung.h"
#include "core/store/setup_store.h"

#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/global_routines.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

// In-memory replacement for the outside services. Tests fill it to prepare a situation and read it
// to see what the store did.
struct StoreFake {
    std::map<String, String> registry;
    std::map<String, String> passwoerter;
    bool passwortspeicherErreichbar = true;
    std::vector<String> meldungen;
    // A fixed day number, so date rules give the same result whenever the tests run; a test can
    // move it to let time pass.
    Integer heute = 155000;
};

// The lambdas keep a reference to f, so it has to outlive the connection. Resetting first gives
// the services not replaced here their defaults again.
inline void StoreDiensteVerbinden(StoreFake& f) {
    SetupStoreDiensteZuruecksetzen();
    auto& d = SetupStoreDienste();
    d.Heute = [&f] { return f.heute; };
    // A constant offset keeps results independent of the time zone of the machine.
    d.ZeitZoneVersatz = [] { return -120; };
    // An unknown name gives an empty text. The count test comes first because indexing the map
    // would create the entry.
    d.LeseRegistry = [&f](const String& n) { return f.registry.count(n) ? f.registry[n] : String(); };
    d.SchreibeRegistry = [&f](const String& n, const String& w) { f.registry[n] = w; };
    d.PasswortSpeichern = [&f](const String& k, const String& s, String* fehler) {
        if (!f.passwortspeicherErreichbar) {
            if (fehler) *fehler = u"kein Secret Service";
            return false;
        }
        f.passwoerter[k] = s;
        return true;
    };
    // Two failures have to be told apart: an unreachable store returns false with an error text, a
    // missing password returns false with the text cleared.
    d.PasswortLesen = [&f](const String& k, String& s, String* fehler) {
        if (fehler) fehler->clear();
        if (!f.passwortspeicherErreichbar) {
            if (fehler) *fehler = u"kein Secret Service";
            return false;
        }
        auto it = f.passwoerter.find(k);
        if (it == f.passwoerter.end()) return false;
        s = it->second;
        return true;
    };
    d.PasswortLoeschen = [&f](const String& k, String* fehler) {
        if (!f.passwortspeicherErreichbar) {
            if (fehler) *fehler = u"kein Secret Service";
            return false;
        }
        // Deleting a key that does not exist counts as success.
        f.passwoerter.erase(k);
        return true;
    };
    d.Meldung = [&f](const String& m) { f.meldungen.push_back(m); };
}

class StoreTest : public ::testing::Test {
protected:
    // The scheme hook and the fake services are in place before the module starts, so the settings
    // object is created with them. The old working directory is noted before the change, and the
    // protocol switch is reset after the marker exists so that it is looked up afresh.
    void SetUp() override {
        BuildTextTable();
        SetupHooks() = TSetupHooks{};
        SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
        StoreDiensteVerbinden(fake);
        SetupsModulStart();
        // The program protocol, switched on by its marker, in a folder of the test's own.
        protDir_ = std::filesystem::temp_directory_path() / ("kvstoreprot_" + std::to_string(::getpid()));
        std::filesystem::create_directories(protDir_);
        altDir_ = std::filesystem::current_path();
        std::filesystem::current_path(protDir_);
        std::ofstream(protDir_ / "kvprotokoll.dat") << "x";
        kv::detail::ResetProtokollSchalter();
        EinstellungenHooks().getDirs = [] { return VerzeichnisDirsVorgabe(); };
    }
    // The working directory is left before its folder is deleted. The settings end while the fake
    // services are still connected, and the services are reset last.
    void TearDown() override {
        EinstellungenHooks().getDirs = nullptr;
        kv::detail::ResetProtokollSchalter();
        std::filesystem::current_path(altDir_);
        // With an error code the removal does not throw, so a leftover file cannot break off the
        // rest of the clean-up.
        std::error_code ec;
        std::filesystem::remove_all(protDir_, ec);
        SetupsModulEnde();
        SetupStoreDiensteZuruecksetzen();
        SetupHooks() = TSetupHooks{};
    }
    // The lines of the program protocol written so far.
    std::vector<String> Protokoll() const {
        std::vector<String> z;
        std::ifstream f(protDir_ / "kvprotokoll.txt", std::ios::binary);
        for (std::string l; std::getline(f, l);) z.push_back(Utf8ToString(l));
        return z;
    }
    // A settings object as after a program start.
    void NeuStarten() {
        // The fake and the hooks stay, so registry entries and passwords survive as they would
        // between two program runs. Pointers taken from oSetups before this call must not be used
        // afterwards.
        SetupsModulEnde();
        SetupsModulStart();
    }
    // Returns copies, not a live view: later changes to the settings do not show in the result.
    // The area set does not contain all areas; the cluster and folder areas, for example, are
    // missing.
    static TSetupBereiche Bereiche() {
        TSetupBereiche b;
        b.Weitere = *oSetups->getWeitere();
        b.Layout = *oSetups->getLayout();
        b.ClusterFenster = *oSetups->getClusterFenster();
        b.EigDaten = *oSetups->getEigDaten();
        b.Animation = *oSetups->getAnimation();
        b.Karten = *oSetups->getKarten();
        b.Backup = *oSetups->getBackup();
        b.Sat = *oSetups->getSat();
        b.Statistik = *oSetups->getStatistik();
        b.Labels = *oSetups->getLabels();
        b.Geraete = *oSetups->getGeraete();
        b.QSL = *oSetups->getQSL();
        b.Extern = *oSetups->getExtern();
        b.Zusatzfelder = *oSetups->getZusatzfelder();
        b.Contest = *oSetups->getContest();
        return b;
    }
    // Counterpart of Bereiche. An area added to one has to be added to the other, or a round trip
    // silently keeps the old value.
    static void Setzen(const TSetupBereiche& b) {
        oSetups->setWeitere(b.Weitere);
        oSetups->setLayout(b.Layout);
        oSetups->setClusterFenster(b.ClusterFenster);
        oSetups->setEigDaten(b.EigDaten);
        oSetups->setAnimation(b.Animation);
        oSetups->setKarten(b.Karten);
        oSetups->setBackup(b.Backup);
        oSetups->setSat(b.Sat);
        oSetups->setStatistik(b.Statistik);
        oSetups->setLabels(b.Labels);
        oSetups->setGeraete(b.Geraete);
        oSetups->setQSL(b.QSL);
        oSetups->setExtern(b.Extern);
        oSetups->setZusatzfelder(b.Zusatzfelder);
        oSetups->setContest(b.Contest);
    }
    StoreFake fake;
    std::filesystem::path protDir_, altDir_;
};
