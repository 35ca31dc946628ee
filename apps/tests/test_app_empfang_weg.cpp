// kv-test-lock: keyring
// Files the companion app sends to the running program: the link opens with the kept secret and
// connects to the app (a link of the test's own on 127.0.0.1); the app's changes to logbook QSOs
// arrive as a stream, are shown for taking over and reach the logbook, the app's logbook opens the
// import, and the app is told each file has arrived.
#include "apps/tests/common/laufendes_programm.h"

#include "core/settings/setups.h"
#include "exchange/import/app_aenderungen.h"
#include "exchange/import/log_import.h"
#include "foundation/dictionary.h"
#include "mainwin/window/online_rollen.h"
#include "online/services/tethering_ss.h"
#include "platform/rtl/datetime.h"
#include "platform/sys/credentials.h"
#include "platform/sys/tether_link.h"
#include "platform/vcl/dialogs.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_checklistbox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <vector>

namespace {

std::string U8(const String& s) { return StringToUtf8(s); }

class AppEmpfangWeg : public kvtest::TLaufendesProgramm {
protected:
    void SetUp() override {
        // The listening address and port are set after the program has started and before the test
        // calls StarteTethering. Port 0 asks the system for a free port, so parallel runs don't
        // collide on the standard one.
        Starte("kv_app_empfang_");
        TTetheringSS::LauschAdresse = u"127.0.0.1";
        TTetheringSS::LauschPort = 0;
        TMessageDialogHooks h = MessageDialogHooks();
        // Each notice is kept as "title|text", and c goes back unchanged, so the notice's check
        // state stays as it came in.
        h.Hinweis = [this](const String&, const String& kopf, const String& text, bool, bool c) {
            hinweise.push_back(U8(kopf) + "|" + U8(text));
            return c;
        };
        SetMessageDialogHooks(h);
    }
    // The responder goes first because it holds references to locals of the finished test. The two
    // static listening values would otherwise carry over into the next test.
    void TearDown() override {
        SetDialogResponder(nullptr);
        TTetheringSS::LauschAdresse = u"";
        TTetheringSS::LauschPort = TTetherLink::kStandardPort;
        kvtest::TLaufendesProgramm::TearDown();
    }
    // Reads through its own project and QSO objects, so it sees what was stored. Field 2 is the
    // call. Duplicates stay in the result, which the counts in the test rely on; an unknown number
    // gives an empty list.
    std::vector<std::string> Calls(Integer nr) const {
        std::vector<std::string> r;
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (!p.FindeNr(nr)) return r;
        TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (bool ok = q.Erste(1, eDBLimitAll, String()); ok; ok = q.Naechste(true, true)) r.push_back(U8(q.LbGet(2)));
        return r;
    }
    // Runs messages and synchronized calls while waiting, since the program under test works on
    // this same thread and would otherwise stand still. f is called repeatedly and once more after
    // the deadline, so it must have no side effects.
    template <class F>
    bool Warte(F f, UInt64 ms = 15000) {
        const UInt64 bis = GetTickCount64() + ms;
        while (!f() && GetTickCount64() < bis) {
            Application->ProcessMessages();
            CheckSynchronize(5);
        }
        return f();
    }
    std::vector<std::string> hinweise;
};

TEST_F(AppEmpfangWeg, TheAppsChangesReachTheLogbookItsLogOpensTheImportAndEachFileIsAnnounced) {
    ASSERT_TRUE(AppLinkRolle().Registriert());
    TdbProject* logbuch = Projecte().getAktProject();
    ASSERT_NE(logbuch, nullptr);
    const Integer nr = logbuch->autore();

    // The app: listens, and notes what the program publishes.
    TTetherLink app;
    // Guards empfangen and gepaart, which the link's callbacks write and the waiting test reads.
    std::mutex m;
    std::vector<TTetherEmpfang> empfangen;
    bool gepaart = false;
    app.Setze("Geheim-4711", "AppKV", "App");
    TTetherLink::TEreignisse e;
    e.Gepaart = [&](const std::string&) {
        std::lock_guard<std::mutex> l(m);
        gepaart = true;
    };
    e.Empfangen = [&](const TTetherEmpfang& r) {
        std::lock_guard<std::mutex> l(m);
        empfangen.push_back(r);
    };
    ASSERT_TRUE(app.Starte("127.0.0.1", 0, true, std::move(e)));
    // Takes m itself, so it must not be called with m held. The payload must equal the stored
    // file's name exactly.
    auto angekommen = [&](const std::string& datei) {
        std::lock_guard<std::mutex> l(m);
        for (const TTetherEmpfang& r : empfangen)
            if (r.name == "Datenaustausch_DateiAngekommen" && r.daten == datei) return true;
        return false;
    };

    // Switch, address and secret must all be in place before StarteTethering and AutoConnect_. The
    // port comes from app.Port(), because the app was started on port 0.
    oSetups->getExtern()->Programme.NutzeApp = true;
    oSetups->getExtern()->Web.AktTetherIP = Utf8ToString("127.0.0.1:" + std::to_string(app.Port()));
    // Must be the same secret that app.Setze received, or the two sides do not pair.
    ASSERT_TRUE(StorePassword(u"Korvane", u"Tethering", u"Geheim-4711"));
    haupt->StarteTethering();
    TetheringSS().AutoConnect_();
    // Waits for both ends: the app's pairing event and the program's own open state.
    ASSERT_TRUE(Warte([&] {
        std::lock_guard<std::mutex> l(m);
        return gepaart && TetheringSS().getOpen();
    }));

    // The app's changes: one QSO added in the app.
    std::string zeile = std::to_string(nr) + ";+;";
    // Every field brings its own leading semicolon. With nr 7 the line is "7;+;;2024-06-01;DL7APP"
    // followed by 98 more semicolons for the empty fields 3 to 100.
    for (Integer n = 1; n <= 100; ++n) zeile += ";" + std::string(n == 1 ? "2024-06-01" : n == 2 ? "DL7APP" : "");
    std::vector<std::string> liste;
    bool importGezeigt = false;
    SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = mrCancel;
        // The list is copied before the click, as the form's content need not outlive it. mrNone
        // replaces the preset mrCancel so that the answer doesn't cancel the takeover.
        if (auto* f = dynamic_cast<TAppQSOAenderungenForm*>(q.Form)) {
            for (Integer i = 0; i < f->liste->Items().Count(); ++i) liste.push_back(U8(f->liste->Items()[i]));
            f->btnEndeKv4->Click();
            a.Result = mrNone;
        } else if (dynamic_cast<TLogImportForm*>(q.Form)) {
            importGezeigt = true;
        }
        return a;
    });
    app.SendeStrom("Datenaustausch_DateiZuKV_Zuvuzev", "", zeile + "\r\n");
    ASSERT_TRUE(Warte([&] { return angekommen("userlogbuchaenderungen.csv"); }));
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_NE(liste[0].find("DL7APP"), std::string::npos) << liste[0];
    const std::vector<std::string> calls = Calls(nr);
    // Exactly one, so a change that is taken over twice fails as well.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "DL7APP"), 1);
    ASSERT_FALSE(hinweise.empty());
    EXPECT_NE(hinweise.back().find(U8(Uebersetze(u"neu hinzugefügt"))), std::string::npos) << hinweise.back();

    // The app's logbook opens the import with the stored file; cancelled, nothing changes.
    app.SendeStrom("Datenaustausch_DateiZuKV_Applogbuch", "", "<CALL:6>DL7ADI<QSO_DATE:8>20240601<EOR>\n");
    // The arrival is announced even though the responder cancels the import, so this wait does not
    // depend on QSOs being imported.
    ASSERT_TRUE(Warte([&] { return angekommen("applogbuch.adi"); }));
    EXPECT_TRUE(importGezeigt);
    const std::vector<std::string> danach = Calls(nr);
    EXPECT_EQ(std::count(danach.begin(), danach.end(), "DL7ADI"), 0);
    // Closes the link while m, empfangen and gepaart still exist. Its callbacks refer to them, and
    // app, being declared earlier, is destroyed after them.
    app.Schliesse();
}

}  // namespace
