// The running program for tests through the real start-up: a private program folder, the modules
// started, the desktop's password store and the message boxes kept out (their texts are noted),
// the data opened with the privacy consent and the colour scheme of an earlier start, and the main
// window shown.
#pragma once

#include "apps/start/korvane_start.h"
#include "apps/tests/common/dx_alarm_befehl.h"
#include "apps/tests/common/privates_programm.h"
#include "core/settings/setups.h"
#include "core/store/setup_tabellen.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/haupt_fenster.h"
#include "mainwin/window/modul_dispatcher.h"
#include "mainwin/window/tests/common/daten_vorlage.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/actnman.h"
#include "platform/vcl/forms.h"
#include "ui/layout/layout_basis.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kvtest {

// On open data: the classic colour scheme, as chosen at an earlier start; its style replaces the
// one the opened data set up. Written with the settings that follow.
inline void KlassischesFarbschema() {
    oSetups->getLayout()->FarbschemaIntern = eFarbschemaBuntKV5;
    SetKv7ColorMainGewuenscht(false);
    oLayout->InitThemes(true);
}

class TLaufendesProgramm : public ::testing::Test {
protected:
    // `praefix` names the temporary folder; `vorStart` runs before the modules start (e.g. where
    // the country file is), `vorSchreiben` changes settings before they are written.
    void Starte(const std::string& praefix, const std::function<void()>& vorStart = {},
                const std::function<void()>& vorSchreiben = {}) {
        wurzel = PrivatesProgramm(praefix);
        if (vorStart) vorStart();
        KorvaneModuleStart();
        PasswoerterImSpeicher(passwoerter);
        TMessageDialogHooks h = MessageDialogHooks();
        h.Fehler = [this](const String& s) { boxen.push_back(StringToUtf8(s)); };
        h.Achtung = [this](const String&, const String& s) { boxen.push_back(StringToUtf8(s)); };
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            boxen.push_back(StringToUtf8(frage));
            return Integer(mrNo);
        };
        SetMessageDialogHooks(h);
        // A first start lays down the data folder; the data file of an earlier first start goes in.
        const std::filesystem::path daten = wurzel / "home/data/korvane";
        const kv::test::TDatenVorlage vorlage(daten / "Daten" / "daten.db");
        const bool ersteinrichtung = !KorvaneErsteinrichtung(PfadProg).empty();
        if (ersteinrichtung) vorlage.Einsetzen();
        ASSERT_TRUE(KorvaneDatenOeffnen());
        if (ersteinrichtung && oSetups->getDirs()->DirDaten == Utf8ToString((daten / "Daten").string()) + u"/")
            vorlage.Behalten();
        if (klassischesFarbschema) KlassischesFarbschema();
        oSetups->getWeitere()->DatenschutzNr = 1805;  // consent given at an earlier start
        oSetups->getWeitere()->Upd.KV7KV6Info = 1;   // and the what-is-new window shown then
        oSetups->getWeitere()->FrageEnde = false;
        if (vorSchreiben) vorSchreiben();
        SchreibeSetups(false, false);
        d = KorvaneBlockDienste();
        ASSERT_TRUE(d.ErzeugeHauptfenster());
        haupt = KVHauptWin();
        ASSERT_NE(haupt, nullptr);
        haupt->Show();
        Pumpe();
    }
    void TearDown() override {
        if (d.FreigebeHauptfenster) d.FreigebeHauptfenster();
        KorvaneModuleEnde();
        SetMessageDialogHooks(TMessageDialogHooks{});
        PfadProg.clear();
        std::error_code ec;
        std::filesystem::remove_all(wurzel, ec);
    }
    // Ends the modules and starts them again with a new main window, as a restart does.
    void Neustart() {
        const TMessageDialogHooks boxenHooks = MessageDialogHooks();
        d.FreigebeHauptfenster();
        d.FreigebeHauptfenster = nullptr;
        KorvaneModuleEnde();
        KorvaneModuleStart();
        SetMessageDialogHooks(boxenHooks);
        PasswoerterImSpeicher(passwoerter);
        ASSERT_TRUE(KorvaneDatenOeffnen());
        d = KorvaneBlockDienste();
        ASSERT_TRUE(d.ErzeugeHauptfenster());
        haupt = KVHauptWin();
        ASSERT_NE(haupt, nullptr);
        haupt->Show();
        Pumpe();
    }
    // The QSO entry on the main tab, as the main window's QSO command opens it.
    TLogEingabeAM& OeffneEingabe() {
        oKVModulHauptFkt->HauptFkt(eHauptModul_LE, eHauptFkt_ShowHaupt, eNebenFkt_None, false, 0, {}, nullptr, nullptr, 0);
        Pumpe();
        EXPECT_NE(KVModulLEFkt().kvlogeingabeam, nullptr);
        return *KVModulLEFkt().kvlogeingabeam;
    }
    // Waits until the entry's start steps have run (they refresh the side panel).
    static void WarteAufStartschritte(TLogEingabeAM& le) {
        PumpeBis([&] { return le.wartimerstart && !le.timerstart2->Enabled(); });
        Pumpe();
    }
    // The main menu's entry of this caption (as shown, through the dictionary); none when missing.
    TAction* Menuepunkt(const char16_t* caption) {
        TActionClients& bar = haupt->actionmanager->ActionBars()[0]->Items();
        const String gesucht = Uebersetze(caption);
        for (Integer i = 1; i + 1 < bar.Count(); ++i)
            for (Integer k = 0; k < bar[i]->Items().Count(); ++k)
                if (TAction* a = bar[i]->Items()[k]->Action(); a && Trim(a->Caption()) == gesucht) return a;
        return nullptr;
    }
    static void Pumpe(int runden = 20) {
        for (int i = 0; i < runden; ++i) {
            Application->ProcessMessages();
            CheckSynchronize(5);
        }
    }
    // Lets the program run until `fertig` holds; whether it came to hold. `ms` is what the step
    // takes at most on an idle machine; the wait gives up only after kWarteGrenzeMs at the least,
    // as a loaded machine (a sanitised build beside a parallel build) may take many times longer.
    static constexpr int kWarteGrenzeMs = 30000;
    static bool PumpeBis(const std::function<bool()>& fertig, int ms = 8000) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(ms, kWarteGrenzeMs));
        while (!fertig()) {
            if (std::chrono::steady_clock::now() > ende) return false;
            Pumpe(1);
        }
        return true;
    }
    // Lets the program run for `ms` milliseconds (its timers fire, its hand-overs run).
    static void PumpeFuer(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < ende) Pumpe(1);
    }
    // Rows of a query's first column on the logbook file, by a connection of its own.
    std::vector<std::string> Abfrage(const std::string& sql) const {
        std::vector<std::string> r;
        sqlite3* db = nullptr;
        std::filesystem::path datei;
        for (const auto& e : std::filesystem::recursive_directory_iterator(wurzel / "home/data/korvane"))
            if (e.path().filename() == "userlogbuch.db") datei = e.path();
        if (sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, 5000);  // the running program may hold a write lock
            sqlite3_stmt* st = nullptr;
            if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK)
                while (sqlite3_step(st) == SQLITE_ROW) {
                    const unsigned char* t = sqlite3_column_text(st, 0);
                    r.push_back(t ? reinterpret_cast<const char*>(t) : "");
                }
            sqlite3_finalize(st);
        }
        sqlite3_close(db);
        return r;
    }

    // The main menu's command with that caption in the "DX-Alarm" section; none when the menu has
    // no such command.
    TAction* DXAlarmBefehl(const char16_t* caption) { return kvtest::DXAlarmBefehl(*haupt, caption); }

    // Set before `Starte`: the program runs in the classic colour scheme chosen at that earlier
    // start; cleared, in the scheme a new installation starts with.
    bool klassischesFarbschema = true;
    std::filesystem::path wurzel;
    TProgrammBlockDienste d;
    TkvHauptWin* haupt = nullptr;
    std::map<std::string, std::string> passwoerter;
    std::vector<std::string> boxen;
};

}  // namespace kvtest
