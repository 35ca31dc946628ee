// The synchronisation window against a second PC played by a partner of the test's own on
// 127.0.0.1: the chosen files fetched in the table's order into real SQLite files, the backup
// first, a corrupt file refused, an unanswered fetch ended, and the window's choices and addresses.
#include "online/services/synchronisation.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "mainwin/window/wartungsdienste_rolle.h"
#include "online/services/tests/test_tethering_fixture.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "ui/widgets/kleine_controls.h"
#include "ui/widgets/qk_buttons.h"
#include "ui/widgets/qk_edit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace kvtest_tether;

std::string U8(const String& s) { return StringToUtf8(s); }

// The old file goes first, as CREATE TABLE would fail on a database that already has the table.
// The connection is closed before returning, so the file on disk can be read as plain bytes
// afterwards.
void MachDB(const fs::path& p, const std::string& wert) {
    fs::remove(p);
    TFDConnection c;
    c.Params().SetDriverID(u"SQLite");
    c.Params().SetDatabase(Utf8ToString(p.string()));
    c.Open();
    c.ExecSQL(u"CREATE TABLE t(x TEXT)");
    c.ExecSQL(u"INSERT INTO t VALUES(?)", {TDBValue(Utf8ToString(wert))});
    c.Close();
}

// Reads back the single value MachDB wrote, which tells whether the old or the fetched database is
// in place.
std::string LiesDB(const String& p) {
    TFDConnection c;
    c.Params().SetDriverID(u"SQLite");
    c.Params().SetDatabase(p);
    c.Open();
    const std::string r = U8(c.ExecSQLScalar(u"SELECT x FROM t").AsString());
    c.Close();
    return r;
}

std::string Bytes(const fs::path& p) { return Lies(Utf8ToString(p.string())); }

// The link, the setup, the dialog hooks and the backup role are shared by the whole process. SetUp
// copies or replaces them and TearDown puts them back, so a test may change them freely. The form
// is created by hand and entered in the controller, without the modal window.
class Synchronisation : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs that run at the same time out of each other's
        // folders.
        tmp = fs::temp_directory_path() / ("kv_sync_" + std::to_string(::getpid()));
        fs::create_directories(tmp);
        ext = *Setups().getExtern();
        dirs = *Setups().getDirs();
        ToSetupDirs& d = *Setups().getDirs();
        // Pairs each folder setting with its subfolder. The settings end in a slash because file
        // names are appended to them directly.
        for (auto [feld, name] : {std::pair{&d.DirZuvuzev, "zuvuzev"}, std::pair{&d.DirStatistik, "statistik"},
                                  std::pair{&d.DirEinstellungen, "einstellungen"}, std::pair{&d.DirDaten, "daten"},
                                  std::pair{&d.DirTemp, "temp"}}) {
            fs::create_directories(tmp / name);
            *feld = Utf8ToString((tmp / name).string()) + u"/";
        }
        Setups().getExtern()->Programme.NutzeApp = true;
        alteVerteilung = TetheringSS().AndereRessource;
        // With no receiver set, resources that the link does not handle itself are not passed on
        // to the rest of the program.
        TetheringSS().AndereRessource = nullptr;
        TTetheringSS::LauschAdresse = u"127.0.0.1";
        // Port 0 lets the system choose a free port. Address and port have to be set before Open.
        TTetheringSS::LauschPort = 0;
        TetheringSS().InitTetheringManager(u"Geheim-4711");
        TetheringSS().InitTetheringProfile(u"AppKV");
        TetheringSS().Open();
        // The timer runs every 50 ms here instead of every 5 seconds, which keeps the waits short;
        // TearDown restores 5000.
        TetheringSS().TimerSendeHolen->SetInterval(50);
        alt = MessageDialogHooks();
        TMessageDialogHooks h = alt;
        h.Hinweis = [this](const String&, const String& u, const String& t, bool, bool) {
            boxen.push_back(U8(u) + ": " + U8(t));
            return false;
        };
        // Questions are noted with a leading "?" so that a test can count the plain notices apart
        // from them.
        h.JaNeinFrage = [this](const String&, const String& u, const String&, bool, bool) {
            boxen.push_back("?" + U8(u));
            return 6;
        };
        SetMessageDialogHooks(h);
        ctrl.Init(Application);
        form = new TSynchronisationForm(Application, &ctrl);
        ctrl.Synchronisation = form;
        // Notes at the moment of the backup whether the partner has been asked for anything yet.
        // Looking afterwards could not show the order.
        backup.lauf = [this](bool automatisch) {
            ablauf.push_back(automatisch ? "backup" : "backup?");
            backupVorAnfrage = partner.anfragen.empty();
        };
        backupEinsatz = std::make_unique<TRolleEinsatz<IWartungsdienste>>(WartungsdiensteRolle(), backup);
    }
    void TearDown() override {
        // The last test deletes the form itself and sets the pointer to null, which makes this a
        // harmless no-op.
        delete form;
        backupEinsatz.reset();
        // The wait is a static member, so a shortened value would carry over into later tests.
        TSynchronisationForm::AntwortWarteMs = 60000;
        TTetheringSS& t = TetheringSS();
        t.Close();
        t.TimerSendeHolen->SetInterval(5000);
        t.arrDateiholen.clear();
        t.Status = TTetherStatus{};
        t.LetzteConnectadresse = u"-";
        t.AndereRessource = alteVerteilung;
        SetMessageDialogHooks(alt);
        *Setups().getExtern() = ext;
        *Setups().getDirs() = dirs;
        std::error_code ec;
        // The overload with an error code does not throw, so a file that cannot be deleted does
        // not break the clean-up.
        fs::remove_all(tmp, ec);
    }
    // Sets exactly the given boxes and then calls the click handler, which brings the form's
    // buttons in line with the choice. An empty list leaves no box checked.
    void Waehle(std::initializer_list<TqkCheckBox*> boxen_) {
        for (TqkCheckBox* c : {form->clogs, form->cstatistik, form->cCallliste, form->ceinstellungen, form->cweitere})
            c->SetChecked(false);
        for (TqkCheckBox* c : boxen_) c->SetChecked(true);
        form->clogsClick();
    }
    // Hands the partner's address to the form by way of the controller's record.
    void Starte() {
        TSynchronisationCtrlRec R;
        R.cipadresse_s = partner.Ziel();
        form->DatenInForm(R);
    }
    // Looks for a part of the text in notices and questions alike.
    bool Box(const std::string& teil) const {
        for (const auto& b : boxen)
            if (b.find(teil) != std::string::npos) return true;
        return false;
    }
    fs::path tmp;
    ToSetupExtern ext;
    ToSetupDirs dirs;
    TMessageDialogHooks alt;
    std::function<void(const TTetherRessource&)> alteVerteilung;
    std::vector<std::string> boxen, ablauf;
    bool backupVorAnfrage = false;
    // The backup module as the synchronisation reaches it.
    struct TBackup final : TWartungsdiensteNull {
        // Must be set before a backup is called for; calling an empty std::function throws.
        std::function<void(bool)> lauf;
        void BackupAuto(bool automatisch, bool) override { lauf(automatisch); }
    } backup;
    std::unique_ptr<TRolleEinsatz<IWartungsdienste>> backupEinsatz;
    // Has the same secret as the link opened in SetUp; with a different one the two would not
    // pair.
    TPartner partner{"Geheim-4711"};
    TSynchronisationCtrl ctrl;
    TSynchronisationForm* form = nullptr;
};

TEST_F(Synchronisation, TheChosenFilesComeInTheTablesOrderAfterTheBackupAndEndWithOneNotice) {
    struct Fall {
        std::vector<int> wahl;  // positions in the table: logbooks, statistics, calls, settings, further data
        std::vector<std::string> anfragen;
        const char16_t* meldung;
    };
    // The two arrays and the form's result labels share one index. Calls and logbooks lie in the
    // same folder, so four folders serve five files.
    const char* namen[] = {"userlogbuch.db", "userstatistik.db", "usercalls.db", "usereinstellungen.db", "userdaten.db"};
    const char* ordner[] = {"zuvuzev", "statistik", "zuvuzev", "einstellungen", "daten"};
    for (int i = 0; i < 5; ++i) {
        MachDB(tmp / ordner[i] / namen[i], "alt");
        // partner.db is rewritten in each pass. That works because the partner keeps the bytes in
        // memory and not the path.
        MachDB(tmp / "partner.db", std::string("neu ") + namen[i]);
        partner.dateien[namen[i]] = Bytes(tmp / "partner.db");
    }
    // One box, the logbooks alone and all five. The logbooks alone have a notice of their own; the
    // third case also proves the order of the requests.
    for (const Fall& f : {Fall{{1}, {"userstatistik.db"}, u"Die aktuelle Korvane-Dateien wurden geladen."},
                          Fall{{0}, {"userlogbuch.db"}, u"Die aktuelle Korvane-Zuvuzevdatei wurde geladen."},
                          Fall{{0, 1, 2, 3, 4},
                               {"userlogbuch.db", "userstatistik.db", "usercalls.db", "usereinstellungen.db", "userdaten.db"},
                               u"Die aktuelle Korvane-Dateien wurden geladen."}}) {
        SCOPED_TRACE(f.anfragen.size());
        Starte();
        std::vector<TqkCheckBox*> wahl;
        const std::array<TqkCheckBox*, 5> alle{form->clogs, form->cstatistik, form->cCallliste, form->ceinstellungen, form->cweitere};
        for (int w : f.wahl) wahl.push_back(alle[std::size_t(w)]);
        for (TqkCheckBox* c : alle) c->SetChecked(false);
        for (TqkCheckBox* c : wahl) c->SetChecked(true);
        form->clogsClick();
        // The requests of the previous case have to go before the start, or the backup would no
        // longer find an empty list and the order check would fail.
        partner.anfragen.clear();
        boxen.clear();
        ablauf.clear();
        form->btnStartClick();
        // One backup, and it is called as an automatic one.
        EXPECT_EQ(ablauf, std::vector<std::string>{"backup"});
        EXPECT_TRUE(backupVorAnfrage);
        EXPECT_EQ(U8(Setups().getExtern()->Web.AktTetherIP), U8(partner.Ziel()));
        // The transfer continues after the click handler has returned, so the test waits for the
        // closing notice. On a timeout the last box is printed.
        ASSERT_TRUE(WarteBis([&] { return Box(U8(Uebersetze(f.meldung))); })) << (boxen.empty() ? "" : boxen.back());
        EXPECT_EQ(partner.anfragen, f.anfragen);
        for (int w : f.wahl) {
            const String pfad = Utf8ToString((tmp / ordner[w] / namen[w]).string());
            EXPECT_EQ(LiesDB(pfad), std::string("neu ") + namen[w]);
            EXPECT_EQ(U8(form->ergebnis[std::size_t(w)]->Caption()), U8(Uebersetze(u"geladen")));
            // The fetched file first lies beside the database with the ending ".neu"; after
            // success nothing of it remains.
            EXPECT_FALSE(fs::exists(U8(pfad) + ".neu"));
        }
        EXPECT_FALSE(form->rectTetheringhinweis->Visible());
        EXPECT_EQ(form->rectTetheringhinweis->Color(), TColor(RGB(10, 189, 60)));
        // However many files were chosen, the user gets a single notice.
        EXPECT_EQ(std::count_if(boxen.begin(), boxen.end(), [](const std::string& b) { return b[0] != '?'; }), 1);
        // Back to the old content, so the next case cannot pass on files fetched by this one.
        for (int i = 0; i < 5; ++i) MachDB(tmp / ordner[i] / namen[i], "alt");
    }
}

TEST_F(Synchronisation, WithoutTheBackupModuleTheUserIsToldBeforeTheFetchGoesOn) {
    // Ends the role SetUp filled, so the form finds no backup module.
    backupEinsatz.reset();
    MachDB(tmp / "statistik" / "userstatistik.db", "alt");
    MachDB(tmp / "partner.db", "neu");
    partner.dateien["userstatistik.db"] = Bytes(tmp / "partner.db");
    Starte();
    Waehle({form->cstatistik});
    form->btnStartClick();
    ASSERT_TRUE(WarteBis([&] { return Box(U8(Uebersetze(u"Die aktuelle Korvane-Dateien wurden geladen."))); }));
    const std::string fehlt = U8(Uebersetze(u"Die Funktion \u201Exxxx\u201C ist noch nicht Teil dieses Programms."));
    // The translated sentence has "xxxx" where the name of the function goes. Only the part before
    // it, followed by the name, is compared.
    EXPECT_TRUE(Box(fehlt.substr(0, fehlt.find("xxxx")) + U8(Uebersetze(u"Datensicherung"))));
    EXPECT_EQ(partner.anfragen, std::vector<std::string>{"userstatistik.db"});
}

TEST_F(Synchronisation, ACorruptFileLeavesTheOldDatabaseAndAnUnansweredFetchEnds) {
    MachDB(tmp / "statistik" / "userstatistik.db", "alt");
    std::string kaputt = "SQLite format 3";
    // Completes the 16-byte header of an SQLite file. The terminating zero of a literal is not
    // copied into a std::string, so it is added by hand. A look at the header alone would accept
    // this file; the 5000 bytes after it are no database.
    kaputt.push_back('\0');
    kaputt += std::string(5000, 'x');
    partner.dateien["userstatistik.db"] = kaputt;
    Starte();
    Waehle({form->cstatistik});
    form->btnStartClick();
    const std::string erwartet = U8(Uebersetze(u"Datei nicht geladen")) + " (4)";
    // Compares only the beginning, so further text may follow the number in the status line.
    ASSERT_TRUE(WarteBis([&] { return U8(form->lStatus->Caption()).rfind(erwartet, 0) == 0; }));
    const String pfad = Utf8ToString((tmp / "statistik" / "userstatistik.db").string());
    // The old database is still readable and the rejected file is gone, so a failed fetch costs
    // the user nothing.
    EXPECT_EQ(LiesDB(pfad), "alt");
    EXPECT_FALSE(fs::exists(U8(pfad) + ".neu"));
    EXPECT_TRUE(form->ergebnis[1]->Caption().empty());
    EXPECT_FALSE(Box("geladen."));

    // The other PC does not answer for the file: the fetch ends after the wait with a message.
    TSynchronisationForm::AntwortWarteMs = 300;
    partner.dateien.clear();
    boxen.clear();
    Waehle({form->cCallliste});
    form->btnStartClick();
    ASSERT_TRUE(WarteBis([&] { return U8(form->lStatus->Caption()) == U8(Uebersetze(u"Keine Antwort vom anderen Korvane")); }));
    EXPECT_TRUE(Box(U8(Uebersetze(u"Das andere Korvane hat nicht geantwortet. Ist es eingeschaltet und die App-Verbindung dort eingeschaltet?"))));
    // Neither the command flag nor an entry in the link's list outlasts the ended fetch.
    EXPECT_FALSE(ctrl.CmdLadeZuvuzev);
    EXPECT_TRUE(TetheringSS().arrDateiholen.empty());
}

TEST_F(Synchronisation, TheChoiceTheAddressesAndReportsOfOtherFiles) {
    Starte();
    // The logbooks are always offered checked; without any box "Abholen" is off.
    EXPECT_TRUE(form->clogs->Checked());
    EXPECT_TRUE(form->btnEndekv4->Enabled());
    Waehle({});
    EXPECT_FALSE(form->btnEndekv4->Enabled());
    // Takes the form from no box to a full choice, which switches the button on again.
    form->lalleClick();
    EXPECT_TRUE(form->cweitere->Checked());
    EXPECT_TRUE(form->btnEndekv4->Enabled());
    EXPECT_EQ(U8(form->lIP->Caption()), U8(Uebersetze(u"IP des anderen PCs")) + ": " + U8(partner.Ziel()));

    // A report about the app's logbook leaves the window as it is.
    form->lStatus->SetCaption(u"vorher");
    form->OnTetherLadeFortschritt(eTetherFortschritt_Gespeichert, u"applogbuch.adi", u"Datei geladen");
    form->OnTetherLadeFortschritt(eTetherFortschritt_AbbruchDatenaustausch, u"applogbuch.adi", u"Abbruch");
    EXPECT_EQ(U8(form->lStatus->Caption()), "vorher");
    for (TLabel* l : form->ergebnis) EXPECT_TRUE(l->Caption().empty());
    EXPECT_TRUE(boxen.empty());
    // The form goes before the modal part begins. Both pointers are cleared: the fixture's, so
    // that TearDown does not delete it twice, and the controller's, so that reports do not reach a
    // deleted form.
    delete form;
    form = nullptr;
    ctrl.Synchronisation = nullptr;

    // Through the modal window: the close box keeps the stored address, "Beenden" stores the
    // edited one; the tether target is the one from before either way.
    struct Fall {
        bool beenden;
        const char* erwartet;
    };
    for (const Fall& f : {Fall{false, "192.168.4.0"}, Fall{true, "192.168.4.123"}}) {
        Setups().getExtern()->Web.SynchronisationIP = u"192.168.4.0";
        Setups().getExtern()->Web.AktTetherIP = u"vorher";
        bool gezeigt = false;
        SetFormShownHook([&](TCustomForm* fm) {
            auto* s = dynamic_cast<TSynchronisationForm*>(fm);
            // The hook is called for other forms too; only the synchronisation window matters.
            if (!s) return;
            gezeigt = true;
            // Execute does not return while the window is open, so the steps are queued and run
            // inside its message loop. The form pointer and the case are copied because the queued
            // function runs after the hook has returned.
            QueueOnMainThread([s, f] {
                EXPECT_EQ(U8(s->eIPAdresse->Text()), "192.168.4.0");
                s->Label4Click();
                EXPECT_TRUE(s->panelEinstellungen->Visible());
                EXPECT_FALSE(s->PanelDateien->Visible());
                // The edited address stays in the edit field when the settings panel is left; only
                // the way the window is closed decides whether it is stored.
                s->eIPAdresse->SetText(u"192.168.4.123");
                s->lzurueckClick();
                TSynchronisationCtrlRec R;
                R.cipadresse_s = u"10.0.0.9";
                s->Ctrl->StartSynchronisation(R);  // no file chosen: only the target changes
                EXPECT_EQ(U8(Setups().getExtern()->Web.AktTetherIP), "10.0.0.9");
                if (f.beenden) s->btnabbruchkv4->Click();
                else s->Close();
            });
        });
        TSynchronisationCtrl c;
        c.Init(Application);
        // The result tells the two ways of closing apart: true for the button, false for the close
        // box.
        EXPECT_EQ(c.Execute(), f.beenden);
        // The hook refers to local variables of this loop pass, so it must not stay set beyond it.
        SetFormShownHook(nullptr);
        EXPECT_TRUE(gezeigt);
        EXPECT_EQ(U8(Setups().getExtern()->Web.SynchronisationIP), f.erwartet);
        EXPECT_EQ(U8(Setups().getExtern()->Web.AktTetherIP), "vorher");
    }
}

}  // namespace
