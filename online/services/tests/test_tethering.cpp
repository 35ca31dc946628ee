// The app-tethering link of the running program against a partner of the test's own on 127.0.0.1,
// built on the same link: the fetch of a file through its states, the partner's requests, the
// app's files, a partner with a wrong secret, and the link's states and texts.
#include "online/services/tethering_ss.h"
#include "online/services/tests/test_tethering_fixture.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "online/services/extern_fkt.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/mainthread.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/vcl/forms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

namespace {

namespace fs = std::filesystem;

std::string U8(const String& s) { return StringToUtf8(s); }

using namespace kvtest_tether;

// Runs the program's single link object and its shared queues against a partner in the same
// process. SetUp saves the setup, the hooks and the receiver, and TearDown closes the link before
// it puts them back. A test opens the link itself with Oeffne, so it can choose the secret and the
// target.
class Tethering : public ::testing::Test {
protected:
    void SetUp() override {
        tmp = fs::temp_directory_path() / ("kv_tether_" + std::to_string(::getpid()));
        fs::create_directories(tmp);
        ext = *Setups().getExtern();
        dirs = *Setups().getDirs();
        Setups().getExtern()->Programme.NutzeApp = true;
        Setups().getExtern()->Programme.AppBluetooth = false;
        Setups().getDirs()->DirTemp = Utf8ToString((tmp / "temp").string()) + u"/";
        fs::create_directories(tmp / "temp");
        alteVerteilung = TetheringSS().AndereRessource;
        TetheringSS().AndereRessource = nullptr;
        // Read when the link is opened, so it is set here, before a test calls Oeffne. Port 0
        // leaves the choice of a free port to the system.
        TTetheringSS::LauschAdresse = u"127.0.0.1";
        TTetheringSS::LauschPort = 0;
        alt = MessageDialogHooks();
        TMessageDialogHooks h = alt;
        h.Hinweis = [this](const String&, const String& u, const String& t, bool, bool) {
            boxen.push_back(U8(u) + ": " + U8(t));
            return false;
        };
        SetMessageDialogHooks(h);
        // Both queues belong to a shared object, and leftovers of another test would upset the
        // counts below.
        ExternFkt().Tether_EntferneWarteSchlange();
        ExternFkt().Tether_warteschlangeauto.clear();
    }
    void TearDown() override {
        TTetheringSS& t = TetheringSS();
        // Closed first, while the folders and hooks that a late event might use are still those of
        // the test.
        t.Close();
        // The entries hold callbacks that point into this fixture, so none may outlive it.
        t.arrDateiholen.clear();
        t.Status = TTetherStatus{};
        t.LetzteConnectadresse = u"-";
        t.AndereRessource = alteVerteilung;
        // The receiver a test sets refers to that test's local variables.
        t.DateiEmpfang = nullptr;
        t.Synchronisation = false;
        ExternFkt().Tether_warteschlangeauto.clear();
        SetMessageDialogHooks(alt);
        *Setups().getExtern() = ext;
        *Setups().getDirs() = dirs;
        std::error_code ec;
        fs::remove_all(tmp, ec);
    }
    // The target is stored before the link opens, and the manager with its secret and the profile
    // are set up before Open.
    void Oeffne(const String& geheimnis, const String& ziel) {
        Setups().getExtern()->Web.AktTetherIP = ziel;
        TTetheringSS& t = TetheringSS();
        t.InitTetheringManager(geheimnis);
        t.InitTetheringProfile(u"AppKV");
        t.Open();
    }
    // The returned callback notes state, file name and text of a report. It holds a pointer to the
    // fixture and is valid only as long as the fixture lives.
    TTetherFortschrittProc Melder() {
        return [this](enumTetherFortschritt st, const String& n, const String& s) { berichte.push_back({st, U8(n), U8(s)}); };
    }
    bool Berichtet(enumTetherFortschritt st) const {
        for (const auto& b : berichte)
            if (b.st == st) return true;
        return false;
    }
    fs::path tmp;
    ToSetupExtern ext;
    ToSetupDirs dirs;
    TMessageDialogHooks alt;
    std::function<void(const TTetherRessource&)> alteVerteilung;
    std::vector<TBericht> berichte;
    std::vector<std::string> boxen;
};

TEST_F(Tethering, AFetchConnectsPairsRequestsAfterFiveSecondsAndStoresTheFileUnderTheLocalName) {
    TPartner partner("Geheim-4711");
    std::string inhalt(200000, '\0');
    // 13 is odd, so i * 13 modulo 256 runs through all 256 byte values, zeros included. Handling
    // the data as text would damage it, and the length shows a lost block.
    for (std::size_t i = 0; i < inhalt.size(); ++i) inhalt[i] = char(i * 13);
    partner.dateien["userstatistik.db"] = inhalt;
    Oeffne(u"Geheim-4711", partner.Ziel());
    // Fetching from the partner is the PC synchronisation's part.
    TetheringSS().Synchronisation = true;
    const String lokal = Utf8ToString((tmp / "userstatistik.db").string());

    TTetheringSS& t = TetheringSS();
    t.LadeDatei(u"userstatistik.db", lokal, Melder());
    // The first report comes from within the call, before any connection exists.
    ASSERT_EQ(berichte.size(), 1u);
    EXPECT_EQ(berichte[0].st, eTetherFortschritt_WarteAufVerbindung);
    EXPECT_EQ(berichte[0].text, U8(Uebersetze(u"warte auf Verbindung...")));
    // The same request again while it waits writes "in progress" and reports nothing.
    t.LadeDatei(u"userstatistik.db", lokal, Melder());
    EXPECT_EQ(berichte.size(), 1u);
    EXPECT_EQ(t.arrDateiholen.size(), 1u);

    ASSERT_TRUE(WarteBis([&] { return Berichtet(eTetherFortschritt_Verbunden); }));
    // Taken after the wait has noticed the connection, so a little late. The check below therefore
    // asks for 4500 ms and not the full 5000.
    const UInt64 verbunden = GetTickCount64();
    EXPECT_TRUE(t.getOpen());
    EXPECT_EQ(U8(t.GetStatusHinweis()), U8(Uebersetze(u"Verbindung zu Korvane (PC)")));
    t.LadeDatei(u"userstatistik.db", lokal, Melder());
    // Asking again once connected adds no second entry either, so the file is requested once.
    EXPECT_EQ(t.arrDateiholen.size(), 1u);

    ASSERT_TRUE(WarteBis([&] { return Berichtet(eTetherFortschritt_Angefordert); }));
    EXPECT_GE(GetTickCount64() - verbunden, 4500u);
    ASSERT_TRUE(WarteBis([&] { return Berichtet(eTetherFortschritt_Gespeichert); }));
    ASSERT_FALSE(partner.empfangen.empty());
    // The request is a text resource: its name says what is wanted and its data is the bare file
    // name, without the local path.
    EXPECT_EQ(partner.empfangen[0].name, "Datenaustausch_DateiZuApp");
    EXPECT_EQ(partner.empfangen[0].daten, "userstatistik.db");

    // The full list of states, in order. A repeated or missing report would fail here even though
    // the file arrived.
    std::vector<enumTetherFortschritt> folge;
    for (const auto& b : berichte) folge.push_back(b.st);
    EXPECT_EQ(folge, (std::vector<enumTetherFortschritt>{eTetherFortschritt_WarteAufVerbindung, eTetherFortschritt_Verbunden,
                                                         eTetherFortschritt_Angefordert, eTetherFortschritt_StartEmpfang,
                                                         eTetherFortschritt_Empfangen, eTetherFortschritt_Gespeichert}));
    for (const auto& b : berichte) EXPECT_EQ(b.name, "userstatistik.db");
    // Compared by hand, because EXPECT_EQ would print 200000 bytes on a failure.
    EXPECT_TRUE(Lies(lokal) == inhalt);
    EXPECT_TRUE(boxen.empty());

    // A stream for a name nobody waits for only marks the partner alive.
    t.Status.Empfang_h = t.Status.Empfang_m = t.Status.Empfang_s = t.Status.Empfang_u = 99;
    berichte.clear();
    // The first name was fetched already and is no longer waited for; the second was never asked
    // for.
    partner.link.SendeStrom("", "DateiZuApp_userstatistik.db", "anders");
    partner.link.SendeStrom("", "DateiZuApp_usercalls.db", "anders");
    ASSERT_TRUE(WarteBis([&] { return t.Status.Empfang_h != 99; }));
    // The wait above ends with the first of the two streams. This gives the second one time to be
    // handled before the checks.
    CheckSynchronize(50);
    EXPECT_TRUE(berichte.empty());
    EXPECT_TRUE(Lies(lokal) == inhalt);
    EXPECT_FALSE(fs::exists(tmp / "usercalls.db"));
}

TEST_F(Tethering, APartnersRequestIsServedOnlyForTheFiveDatabasesAndTheAppsFilesAreStored) {
    TPartner partner("Geheim-4711");
    Oeffne(u"Geheim-4711", partner.Ziel());
    TTetheringSS& t = TetheringSS();
    t.AutoConnect_();
    ASSERT_TRUE(WarteBis([&] { return t.getOpen() && partner.gepaart; }));

    struct Fall {
        const char* name;
        const char16_t* ordner;  // empty: refused
    };
    // The table below keeps pointers into these strings, so the folder settings must not change
    // while it is in use.
    const ToSetupDirs& d = *Setups().getDirs();
    // A request has to match a known name exactly. A path in front of the name, an absolute path,
    // an empty name and an unknown database are all refused, without an error to the partner.
    for (const Fall& f : {Fall{"userdaten.db", d.DirDaten.c_str()}, Fall{"userlogbook.db", d.DirZuvuzev.c_str()},
                          Fall{"usercalls.db", d.DirZuvuzev.c_str()}, Fall{"usereinstellungen.db", d.DirEinstellungen.c_str()},
                          Fall{"userstatistics.db", d.DirStatistik.c_str()}, Fall{"", u""}, Fall{"../userlogbuch.db", u""},
                          Fall{"/etc/passwd", u""}, Fall{"userdiplom.db", u""}}) {
        SCOPED_TRACE(f.name);
        ExternFkt().Tether_warteschlangeauto.clear();
        const std::size_t vorher = partner.empfangen.size();
        // The receive time is set for refused requests too, which gives the test something to wait
        // for in both cases.
        t.Status.Empfang_h = 99;
        partner.link.SendeText("Datenaustausch_DateiZuApp", f.name);
        ASSERT_TRUE(WarteBis([&] { return t.Status.Empfang_h != 99; }));
        // Nothing goes out at once: the answer is put in the queue of the other object and not
        // sent from the receiving code.
        EXPECT_EQ(partner.empfangen.size(), vorher);
        const auto& q = ExternFkt().Tether_warteschlangeauto;
        if (String(f.ordner).empty()) {
            EXPECT_TRUE(q.empty());
            continue;
        }
        // The announcement has to stand before the file, so the partner knows the name before the
        // data comes. The second entry holds the local path, for "userdaten.db" the data folder
        // followed by that name.
        ASSERT_EQ(q.size(), 2u);
        EXPECT_EQ(U8(q[0].kennung), "Datenaustausch_DateiKommt");
        EXPECT_EQ(U8(q[0].text), f.name);
        EXPECT_EQ(U8(q[1].kennung), std::string("DateiZuApp_") + f.name);
        EXPECT_EQ(q[1].text, IncludeTrailingPathDelimiter(f.ordner) + Utf8ToString(f.name));
    }

    // The app's logbook and changes go into the temporary folder, are announced as arrived and
    // handed on for the import.
    std::vector<String> empfangen;
    // Receives the bare file name; the folder is always the temporary one.
    t.DateiEmpfang = [&](const String& datei) { empfangen.push_back(datei); };
    ExternFkt().Tether_warteschlangeauto.clear();
    // What is sent is told by the first argument here, while the file fetch above left it empty
    // and used the second.
    partner.link.SendeStrom("Datenaustausch_DateiZuKV_Applogbuch", "", "<CALL:5>DL1AA<EOR>");
    partner.link.SendeStrom("Datenaustausch_DateiZuKV_Zuvuzev", "", "1;DL1AA;");
    ASSERT_TRUE(WarteBis([&] { return empfangen.size() == 2; }));
    EXPECT_EQ(empfangen, (std::vector<String>{u"applogbuch.adi", u"userlogbuchaenderungen.csv"}));
    EXPECT_EQ(Lies(Setups().DirTemp() + u"applogbuch.adi"), "<CALL:5>DL1AA<EOR>");
    EXPECT_EQ(Lies(Setups().DirTemp() + u"userlogbuchaenderungen.csv"), "1;DL1AA;");
    ASSERT_EQ(ExternFkt().Tether_warteschlangeauto.size(), 2u);
    EXPECT_EQ(U8(ExternFkt().Tether_warteschlangeauto[1].kennung), "Datenaustausch_DateiAngekommen");
    // Entry 0 belongs to the logbook and entry 1 to the changes, in the order of arrival.
    EXPECT_EQ(U8(ExternFkt().Tether_warteschlangeauto[1].text), "userlogbuchaenderungen.csv");
}

TEST_F(Tethering, OnlyTheProfilesSharedResourcesUnderTheirCurrentNamesReachThePartner) {
    TPartner partner("Geheim-4711");
    Oeffne(u"Geheim-4711", partner.Ziel());
    TTetheringSS& t = TetheringSS();
    t.AutoConnect_();
    ASSERT_TRUE(WarteBis([&] { return t.getOpen() && partner.gepaart; }));
    struct Fall {
        const char16_t* name;
        bool synchronisation;
        bool gesendet;
    };
    // The switch selects one of two sets of shared names. "QRCodeBack" is in both,
    // "ClusterMeldung" goes out only without the synchronisation and "cClusterMeldung" is sent
    // with it. An empty name or one with a path is in neither.
    for (const Fall& f : {Fall{u"ClusterMeldung", false, true}, Fall{u"QRCodeBack", false, true},
                          Fall{u"Datenaustausch_DateiKommt", false, true}, Fall{u"ClusterConnect", false, false},
                          Fall{u"Datenaustausch_DateiZuApp", false, false}, Fall{u"../userlogbuch.db", false, false},
                          Fall{u"", false, false}, Fall{u"cClusterMeldung", true, true},
                          Fall{u"Datenaustausch_DateiZuApp", true, true}, Fall{u"QRCodeBack", true, true},
                          Fall{u"ClusterMeldung", true, false}, Fall{u"Datenaustausch_DateiKommt", true, false}}) {
        SCOPED_TRACE(U8(f.name) + (f.synchronisation ? " (synchronisation)" : ""));
        t.Synchronisation = f.synchronisation;
        partner.empfangen.clear();
        // Sende returns true for a name that is not shared as well, so its result does not tell
        // whether anything was sent. Only the partner's list does.
        EXPECT_TRUE(t.Sende(f.name, u"x"));
        // A shared resource after it: the link keeps the order, so once it arrived the first one
        // had arrived too when it was sent.
        t.Synchronisation = false;
        t.Sende(u"LEWeb", u"ende");
        ASSERT_TRUE(WarteBis([&] { return !partner.empfangen.empty() && partner.empfangen.back().name == "LEWeb"; }));
        // The marker alone makes one, a resource that was let through makes two.
        EXPECT_EQ(partner.empfangen.size(), f.gesendet ? 2u : 1u);
        if (f.gesendet) EXPECT_EQ(partner.empfangen[0].name, U8(f.name));
    }
}

TEST_F(Tethering, APartnerWithAWrongSecretGetsAnAuthErrorAndNoResource) {
    TPartner partner("falsch");
    partner.dateien["userlogbuch.db"] = "geheime QSOs";
    Oeffne(u"Geheim-4711", partner.Ziel());
    TTetheringSS& t = TetheringSS();
    t.LadeDatei(u"userlogbuch.db", Utf8ToString((tmp / "userlogbuch.db").string()), Melder());
    // Each side learns of the failed login through an event of its own, so both are waited for.
    ASSERT_TRUE(WarteBis([&] { return t.Status.Error == eTetherStatusError_OnAuthError && partner.auth; }));
    EXPECT_EQ(U8(t.GetStatusHinweis()), U8(Uebersetze(u"Fehler bei Verbindung zu Korvane (PC)")) + " [Passwort]");
    EXPECT_FALSE(t.getOpen());
    EXPECT_TRUE(partner.auth);
    EXPECT_FALSE(partner.gepaart);
    // The request for the file never went out either; it stays in the list until the two are
    // paired.
    EXPECT_TRUE(partner.empfangen.empty());
    EXPECT_FALSE(fs::exists(tmp / "userlogbuch.db"));
    // The failure starts the automatic reset, which keeps the waiting fetch.
    EXPECT_TRUE(t.TimerDoResetAll->Enabled());
    ASSERT_EQ(t.arrDateiholen.size(), 1u);
}

TEST_F(Tethering, ChangingTheAddressWhilePairedClosesTheLinkAndTheNextConnectResets) {
    TPartner partner("Geheim-4711");
    Oeffne(u"Geheim-4711", partner.Ziel());
    TTetheringSS& t = TetheringSS();
    t.AutoConnect_();
    ASSERT_TRUE(WarteBis([&] { return t.getOpen(); }));
    // Only the setting changes; the connection itself still stands at this point.
    Setups().getExtern()->Web.AktTetherIP = u"127.0.0.1:1";
    // The link compares the stored address with the one it connected to, so it counts as closed at
    // once, before any event from the network.
    EXPECT_FALSE(t.getOpen());
    // With a changed address this call does not connect but starts the reset timer. Fire then runs
    // the timer's work without waiting for it.
    t.AutoConnect_();
    EXPECT_TRUE(t.TimerDoResetAll->Enabled());
    t.TimerDoResetAll->Fire();
    EXPECT_EQ(t.Status.Verbinde, eTetherStatusVerbinde_AutoconnectMitResetIPWechsel);
    EXPECT_EQ(t.Status.Paired, eTetherStatusPaired_DoUnpair);
    EXPECT_EQ(U8(t.LetzteConnectadresse), "127.0.0.1:1");
    // The partner hears of the end only after its own event has been handled.
    ASSERT_TRUE(WarteBis([&] { return !partner.gepaart; }));
    EXPECT_TRUE(t.TimerDoAutoconnect->Enabled());
}

TEST_F(Tethering, ResetsAbortsAndUnansweredConnectsMoveTheTransfersAndTheRetry) {
    TTetheringSS& t = TetheringSS();
    // Without a target no real connection interferes with the states set by hand below.
    Setups().getExtern()->Web.AktTetherIP = u"";
    // Puts an entry straight into the list in the wanted state, past LadeDatei, so no first report
    // is written.
    auto eintrag = [&](const char16_t* name, enumTetherFortschritt st) {
        TTetherDateiHolen e;
        e.FernDateiName = name;
        e.LokalDateiName = u"/x/" + String(name);
        e.OnFortschritt = Melder();
        e.Status = st;
        t.arrDateiholen.push_back(e);
    };
    // The automatic reset keeps the list; the manual one reports every entry "Reset" and empties it.
    eintrag(u"a.db", eTetherFortschritt_Verbunden);
    eintrag(u"b.db", eTetherFortschritt_Gespeichert);
    // The argument tells the automatic reset from the manual one.
    t.resetall(true);
    EXPECT_TRUE(berichte.empty());
    t.TimerDoResetAll->Fire();
    EXPECT_EQ(t.arrDateiholen.size(), 2u);
    // A reset does not connect by itself; it leaves that to the connect timer, one second later.
    EXPECT_TRUE(t.TimerDoAutoconnect->Enabled());
    EXPECT_EQ(t.TimerDoAutoconnect->Interval(), 1000u);
    t.resetall(false);
    ASSERT_EQ(berichte.size(), 2u);
    for (const auto& b : berichte) {
        EXPECT_EQ(b.st, eTetherFortschritt_Reset);
        EXPECT_EQ(b.text, "Reset");
    }
    EXPECT_TRUE(t.arrDateiholen.empty());

    // An unanswered connect: Verbunden falls back to waiting and the reset runs a second later,
    // the connect a second after it.
    berichte.clear();
    // Still running from the reset above. Switched off, it cannot start a connect in the middle of
    // the next steps.
    t.TimerDoAutoconnect->SetEnabled(false);
    eintrag(u"c.db", eTetherFortschritt_Verbunden);
    // Called directly in place of the event that ends a connect attempt without an answer.
    t.OnEndAutoConnect();
    EXPECT_EQ(t.Status.Verbinde, eTetherStatusVerbinde_AutoconnectBeendet);
    EXPECT_EQ(U8(t.GetStatusHinweis()), U8(Uebersetze(u"Korvane (PC) antwortet nicht")));
    ASSERT_EQ(berichte.size(), 1u);
    EXPECT_EQ(berichte[0].st, eTetherFortschritt_WarteAufVerbindung);
    // The entry is kept and its state goes back to waiting, so the next successful connect can
    // take it up again.
    EXPECT_EQ(t.arrDateiholen[0].Status, eTetherFortschritt_WarteAufVerbindung);
    EXPECT_TRUE(t.TimerDoResetAll->Enabled());
    EXPECT_EQ(t.TimerDoResetAll->Interval(), 1000u);

    // After an abort a failed connect and a new manager leave the link alone.
    berichte.clear();
    t.AbbruchDatenaustausch();
    ASSERT_EQ(berichte.size(), 1u);
    EXPECT_EQ(berichte[0].st, eTetherFortschritt_AbbruchDatenaustausch);
    EXPECT_TRUE(t.arrDateiholen.empty());
    EXPECT_FALSE(t.TimerDoResetAll->Enabled());
    // These two events would normally lead to a retry. The abort state has to survive both, or the
    // link would start up again against the user's wish.
    t.OnEndAutoConnect();
    t.OnNewManager(u"x");
    EXPECT_FALSE(t.TimerDoResetAll->Enabled());
    EXPECT_FALSE(t.TimerDoAutoconnect->Enabled());
    EXPECT_EQ(t.Status.Verbinde, eTetherStatusVerbinde_Abbruch);
    EXPECT_EQ(U8(t.GetStatusHinweis()), U8(Uebersetze(u"Verbindung abgebrochen")));
}

TEST(TetheringHinweis, TheStatusTextFollowsTheFirstRuleThatApplies) {
    struct Fall {
        TTetherStatus s;
        const char16_t* text;
        const char* zusatz;
    };
    // Builds a state from its four parts in the order paired, connecting, connection test, error.
    auto S = [](enumTetherStatusPaired p, enumTetherStatusVerbinde v, enumTetherStatusConnectTest c, enumTetherStatusError e) {
        TTetherStatus s;
        s.Paired = p;
        s.Verbinde = v;
        s.connected = c;
        s.Error = e;
        return s;
    };
    using P = enumTetherStatusPaired;
    const auto nv = eTetherStatusVerbinde_NichtBeimVerbinden;
    const auto ok = eTetherStatusConnected_Testok;
    const auto keinf = eTetherStatusError_None;
    // Several rows fit more than one rule and show the order. A failed connection test comes
    // before an error, so the first row speaks of the missing WLAN although an error is set. An
    // error comes before a running connect, as in the third row. The last row has no test result,
    // which is not the same as a failed test, so the WLAN note is absent.
    for (const Fall& f : std::vector<Fall>{
             {S(eTetherStatusPaired_Paired, eTetherStatusVerbinde_Autoconnect, eTetherStatusConnected_Testnichtok, eTetherStatusError_OnError),
              u"Verbindung zu Korvane (PC) beendet. [kein WLAN]", ""},
             {S(eTetherStatusPaired_None, nv, eTetherStatusConnected_Testnichtok, keinf), u"Keine Verbindung zu Korvane (PC). [kein WLAN]", ""},
             {S(eTetherStatusPaired_None, eTetherStatusVerbinde_Autoconnect, ok, eTetherStatusError_OnError),
              u"Fehler bei Verbindung zu Korvane (PC)", " [Err]"},
             {S(eTetherStatusPaired_None, nv, ok, eTetherStatusError_OnCommError), u"Fehler bei Verbindung zu Korvane (PC)", " [Comm]"},
             {S(eTetherStatusPaired_None, nv, ok, eTetherStatusError_Exception), u"Fehler bei Verbindung zu Korvane (PC)", " [Exception]"},
             {S(eTetherStatusPaired_None, eTetherStatusVerbinde_Autoconnect, ok, keinf), u"Aufbau der Verbindung zu Korvane (PC)", ""},
             {S(eTetherStatusPaired_None, eTetherStatusVerbinde_AutoconnectMitReset, ok, keinf), u"Neuaufbau der Verbindung zu Korvane (PC)", ""},
             {S(eTetherStatusPaired_None, eTetherStatusVerbinde_ManagerGefunden, ok, keinf), u"Verbindungsaufbau (Manager gefunden)", ""},
             {S(eTetherStatusPaired_None, eTetherStatusVerbinde_ManagerNichtGefunden, ok, keinf), u"Verbindungsaufbau (Manager nicht gefunden)", ""},
             {S(eTetherStatusPaired_DoUnpair, eTetherStatusVerbinde_AutoconnectMitResetIPWechsel, ok, keinf), u"Verbindung wird beendet.", ""},
             {S(eTetherStatusPaired_Unpaired, nv, ok, keinf), u"Verbindung beendet. [UnPair]", ""},
             {S(P::eTetherStatusPaired_Shutdown, nv, ok, keinf), u"Verbindung beendet. [ShutDown]", ""},
             {S(eTetherStatusPaired_None, nv, eTetherStatusConnected_KeinTest, keinf), u"Keine Verbindung zu Korvane (PC)", ""},
         }) {
        SCOPED_TRACE(U8(f.text));
        TTetheringSS& t = TetheringSS();
        // This test has no fixture, so it saves and restores the state of the shared link itself
        // in each pass.
        const TTetherStatus alt = t.Status;
        t.Status = f.s;
        // Only the sentence goes through the dictionary; the ending in brackets is the same in
        // every language.
        EXPECT_EQ(U8(t.GetStatusHinweis()), U8(Uebersetze(f.text)) + f.zusatz);
        t.Status = alt;
    }
}

}  // namespace
