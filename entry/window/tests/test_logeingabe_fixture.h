// Fixture of the entry window tests: a real entry window on the active logbook of the running
// program, shown on Qt's offscreen platform, with the boxes it asks caught and answered, and the
// logbook's defaults and the settings restored after each test.
#pragma once

#include "core/settings/setups.h"
#include "entry/window/le_hooks.h"
#include "entry/window/logeingabe.h"
#include "entry/window/tests/common/le_umgebung.h"
#include "foundation/dates.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/input_sim.h"
#include "tables/projects/project.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <type_traits>
#include <vector>

// Makes the windows built from now on take a new P as their part; `teil` points to the last one
// made (P is built with the window when it takes one).
template <class P, class I>
void SetzeTeil(TLETeilErsteller<I>& ersteller, P*& teil) {
    ersteller = [&teil](TLogEingabeAM& w) -> std::unique_ptr<I> {
        std::unique_ptr<P> p;
        if constexpr (std::is_constructible_v<P, TLogEingabeAM&>)
            p = std::make_unique<P>(w);
        else
            p = std::make_unique<P>();
        teil = p.get();
        return p;
    };
}

class LogEingabeTest : public ::testing::Test {
protected:
    void SetUp() override {
        alteHooks_ = MessageDialogHooks();
        TMessageDialogHooks h = alteHooks_;
        h.JaNeinFrage = [this](const String&, const String&, const String& frage, bool, bool) {
            fragen.push_back(StringToUtf8(frage));
            return antwort;
        };
        h.Achtung = [this](const String&, const String& hinweis) { achtung.push_back(StringToUtf8(hinweis)); };
        h.Fehler = [this](const String& f) { fehler.push_back(StringToUtf8(f)); };
        SetMessageDialogHooks(h);
        logbuch = kv::test::LEAktLogbuch();
        ASSERT_NE(logbuch, nullptr);
        alteVorgabe_ = logbuch->neuRecProject().LogVorgabe;
        // A QSO is stored with a start time: without one typed, the time of saving.
        Vorgabe().UTCfAuto = 1;
        Vorgabe().UTCfAutoSpeichern = 1;
        weitere_ = *Setups().getWeitere();
        eigen_ = *Setups().getEigDaten();
        teile_ = LETeileHooks();
    }
    void TearDown() override {
        w.reset();
        LogEingabeHooks() = TLogEingabeHooks{};
        LETeileHooks() = teile_;
        logbuch->neuRecProject().LogVorgabe = alteVorgabe_;
        logbuch->Change(eDBChangeStd, u"test");
        *Setups().getWeitere() = weitere_;
        *Setups().getEigDaten() = eigen_;
        SetUhrHooks({});
        SetMessageDialogHooks(alteHooks_);
    }

    // Builds and shows the window and lets its start run.
    void Oeffne() {
        w = std::make_unique<TLogEingabeAM>(nullptr, nullptr, eShowZuvuzev, eLEMneu, false, logbuch, false, false);
        w->Show();
        Warte(50);
        alteAnzahl_ = Zeilen();
    }
    // A fresh table object on the logbook, standing on the newest QSO with the call; none when
    // the file has none.
    std::unique_ptr<TdbQSO> LiesQSO(const String& call) {
        auto q = std::make_unique<TdbQSO>(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        if (!q->Search_(eKCall, call, eDBLimit1, eDBSearchGleich, String())) return nullptr;
        return q;
    }
    // Lets the program's messages and timers run for about ms milliseconds.
    static void Warte(int ms) {
        const auto ende = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        do {
            Application->ProcessMessages();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        } while (std::chrono::steady_clock::now() < ende);
    }
    // Types into the field as the user does (focus, key presses).
    void Tippe(TWinControl* feld, const std::string& text) { kv::test::TippeText(feld, Utf8ToString(text)); }
    void F10(TWinControl* feld) {
        kv::test::DrueckeTaste(feld, VK_F10);
        Application->ProcessMessages();
    }
    // Rows of the logbook's QSO table, read from the file by a connection of its own.
    int Zeilen() { return Abfrage("SELECT COUNT(*) FROM " + Tabelle()).empty() ? -1 : std::stoi(Abfrage("SELECT COUNT(*) FROM " + Tabelle())[0]); }
    std::string Tabelle() {
        const Integer nr = logbuch->autore();
        std::string s = std::to_string(nr);
        return "LB6" + std::string(5 - s.size(), '0') + s;
    }
    // The first column of every row of a query on the logbook file.
    std::vector<std::string> Abfrage(const std::string& sql) {
        std::vector<std::string> r;
        sqlite3* db = nullptr;
        const std::string datei = kv::test::LELogbuchDatei().string();
        if (sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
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
    TLogVorgabe& Vorgabe() { return logbuch->neuRecProject().LogVorgabe; }
    // A fixed clock: 2026-03-14 18:05:30 UTC.
    static void FesteUhr() {
        TUhrHooks u;
        u.Local = [] { return TDateTime(46095.0 + (18 * 3600 + 5 * 60 + 30) / 86400.0); };
        u.ZoneMinutes = [] { return 0; };
        u.DST = [] { return false; };
        SetUhrHooks(u);
    }

    std::unique_ptr<TLogEingabeAM> w;
    TdbProject* logbuch = nullptr;
    Integer antwort = mrNo;
    std::vector<std::string> fragen, achtung, fehler;
    int alteAnzahl_ = 0;

private:
    TMessageDialogHooks alteHooks_;
    TLETeileHooks teile_;
    TLogVorgabe alteVorgabe_{};
    ToSetupWeitere weitere_;
    ToSetupEigDaten eigen_;
};
