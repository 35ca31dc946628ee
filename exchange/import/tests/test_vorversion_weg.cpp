// The road of a takeover through the real main window offscreen on the program's data folder:
// the takeover and the post-processing of the import run, the real notice boxes clicked away
// (pictures under KORVANE_SCREENS), the safety copy, and the reopened logbooks and settings.
#include "core/settings/setups.h"
#include "core/store/setup_tabellen.h"
#include "exchange/import/import_nachbereitung.h"
#include "exchange/import/vorversion.h"
#include "mainwin/window/tests/test_haupt_fixture.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/dialogs.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/menus/meldungen.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string U8(const String& s) { return StringToUtf8(s); }

// The fixture works on the program's own data folder through Setups(), while the old installation
// lies in a temp folder. A test builds that installation with AlteInstallation, runs Uebernahme
// and then reads boxen, which the responder fills while the takeover is running.
class VorversionWeg : public kv::test::THauptTest {
protected:
    void SetUp() override {
        // Read before the base SetUp runs, so that the two box hooks in force until then can be
        // put back afterwards. The other hooks stay as the base SetUp leaves them.
        const TMessageDialogHooks echt = MessageDialogHooks();
        THauptTest::SetUp();
        // The real notice and error boxes, each noted, pictured and clicked away.
        TMessageDialogHooks h = MessageDialogHooks();
        h.Hinweis = echt.Hinweis;
        h.Fehler = echt.Fehler;
        SetMessageDialogHooks(h);
        SetDialogResponder([this](const TDialogRequest& q) {
            TDialogAnswer a;
            // A dialog that is no TMeldungFormBasis is cancelled and not noted, so boxen counts
            // message boxes alone.
            a.Result = mrCancel;
            if (auto* f = dynamic_cast<TMeldungFormBasis*>(q.Form)) {
                const auto* text = dynamic_cast<TLabel*>(f->Label2);
                const auto* kopf = dynamic_cast<TLabel*>(f->Label1);
                // An entry has the form "heading|text". A label that is missing gives an empty
                // part, but the bar is still written, and the tests split the entry at it.
                boxen.push_back((kopf ? U8(kopf->Caption()) : std::string()) + "|" + (text ? U8(text->Caption()) : std::string()));
                // The picture is numbered by the size after the push, so the first box gives
                // vorversion_meldung_1.
                if (std::getenv("KORVANE_SCREENS"))
                    SaveFormScreenshot(f, Utf8ToString("vorversion_meldung_" + std::to_string(boxen.size())));
                a.Result = mrOk;
            }
            return a;
        });
    }

    // Takes a pointer to the member and looks the folder up at the time of the call, so a path is
    // not carried over from earlier settings.
    fs::path Dir(String ToSetupDirs::*f) const { return U8(Setups().getDirs()->*f); }

    // Lays out an old installation: a program file under the given name, whose content is mere
    // filler, and KVVerzeichnisse.dat with one "name:folder" entry per line. The folders named in
    // the list are not created here; the test has to do that. The list stream closes on return, so
    // the file is complete when the caller goes on.
    fs::path AlteInstallation(const std::string& programm, const std::vector<std::string>& liste) {
        const fs::path p = fs::path(alt.path()) / "Korvane alt";
        fs::create_directories(p);
        std::ofstream(p / programm) << "exe";
        // Binary mode keeps the written "\r\n" as it is; a text stream on Windows would turn it
        // into "\r\r\n".
        std::ofstream l(p / "KVVerzeichnisse.dat", std::ios::binary);
        for (const std::string& z : liste) l << z << "\r\n";
        return p;
    }

    // Runs both halves of an import in order: first the takeover of the files, then the
    // post-processing. The flags of r go to the takeover one by one and to the post-processing as
    // the whole record, so both halves see the same choice.
    void Uebernahme(Byte art, const fs::path& p, const TLogImportCtrlRec& r) {
        // The takeover call below has no parameter for the kind, so it is put into the settings
        // first; the post-processing gets it as an argument as well.
        Setups().getWeitere()->ImportArtTemp = art;
        ImportVorversionDaten(PFortschrittKopie(), StringToAnsi(Utf8ToString(p.string())), r.cKV2Mitglied_b, r.cKV2DOK_b,
                              r.cKV2IOTA_b, r.cKV2Label_b, r.cKV2Setup_b, r.cKV2Contest_b, r.cKV4Bilder_b);
        // Created only after the takeover, so the project object is opened on the databases as the
        // takeover left them. It is passed as the unique_ptr itself, and whatever the pointer
        // holds at the end is released here.
        std::unique_ptr<TdbProject> lb = std::make_unique<TdbProject>(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ImportNachbereitung(lb, r, art, PFortschrittImport(), PFortschrittStatistikAufbau());
        Pumpe();
    }

    std::vector<std::string> boxen;
    kvtest::TempFolder alt;
};

// Generation 5: its logbook file in the current folder with the new digit, the safety copy of the
// current databases, and the notice for a folder that is its own target, clicked away.
TEST_F(VorversionWeg, AGeneration5TakeoverCopiesItsFilesAndShowsTheFolderThatIsItsOwnTarget) {
    const fs::path contest = Dir(&ToSetupDirs::DirContest);
    fs::create_directories(contest);
    // The first entry is relative to the old installation, the second is the absolute path of the
    // current contest folder. Source and target are therefore the same folder for DirContest,
    // which is what brings up the notice.
    const fs::path p = AlteInstallation("KORVANE5.EXE", {"DirZuvuzev:Zuvuzev\\", "DirContest:" + contest.string()});
    fs::create_directories(p / "Zuvuzev");
    std::ofstream(p / "Zuvuzev" / "LB50001.DB") << "logbuch";
    const fs::path backup = Dir(&ToSetupDirs::DirBackup);
    // Stays 0 when there is no backup folder yet; a directory_iterator on a missing folder would
    // throw.
    size_t vorher = 0;
    if (fs::is_directory(backup))
        for (const auto& e : fs::directory_iterator(backup)) vorher += e.is_directory();

    TLogImportCtrlRec r;
    Uebernahme(13, p, r);

    // LB50001.DB arrives as LB70001.DB: the generation digit changes from 5 to 7 and the number
    // 0001 stays.
    EXPECT_TRUE(fs::exists(Dir(&ToSetupDirs::DirZuvuzev) / "LB70001.DB"));
    size_t nachher = 0;
    fs::path sicherung;
    for (const auto& e : fs::directory_iterator(backup))
        if (e.is_directory()) {
            ++nachher;
            // rfind with position 0 can match only at the start, so this is a test for the prefix.
            if (e.path().filename().string().rfind("Vor Uebernahme", 0) == 0) sicherung = e.path();
        }
    EXPECT_EQ(nachher, vorher + 1);
    ASSERT_FALSE(sicherung.empty());
    EXPECT_TRUE(fs::exists(sicherung / "userlogbuch.db"));
    // Has to be an ASSERT, because the next lines read boxen[0].
    ASSERT_EQ(boxen.size(), 1u);
    EXPECT_EQ(boxen[0].substr(0, boxen[0].find('|')), U8(Uebersetze(u"Dateivergleich")));
    EXPECT_NE(boxen[0].find(U8(Uebersetze(u"Der Quell- und der Zielordner sind identisch:"))), std::string::npos);
    // The main window runs on with its tables.
    TdbProject* aktiv = Projecte().getAktProject();
    ASSERT_NE(aktiv, nullptr);
    // The copied file lies in the program's data folder, which the temp folder's cleanup does not
    // reach.
    fs::remove(Dir(&ToSetupDirs::DirZuvuzev) / "LB70001.DB");
}

// Generation 6: the logbook database and the settings of the old installation, listed in upper
// case, are what the reopened program reads.
TEST_F(VorversionWeg, AGeneration6TakeoverReopensTheProgramOnTheOldLogbookAndSettings) {
    const fs::path zuvuzev = Dir(&ToSetupDirs::DirZuvuzev);
    const fs::path einst = Dir(&ToSetupDirs::DirEinstellungen);
    Integer nr = 0;
    {
        // The inner block ends the project and its table before the database file is copied
        // further down.
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(LogbuchAnlegen(p, u"Aus Generation 6"));
        nr = p.autore();
        TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const char16_t* call : {u"DL1ABC", u"DK2XY", u"F5AAA"}) {
            q.Clear();
            q.LbSet(2, call);
            q.LbSet(1, u"2021-06-01");
            q.LbSet(44, u"09:30:00");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    // This date marks the old state. It must be written out before usereinstellungen.db is copied;
    // the later 2024-12-31 then exists only in the current installation, and reading 2019-01-01 at
    // the end proves that the old file is in use.
    Setups().getWeitere()->Upd.UpdLetztCallHGAendDatum = u"2019-01-01";
    SchreibeSetups(false, false);
    const fs::path p = AlteInstallation("KORVANE6.EXE", {"DirZuvuzev:Zuvuzev\\", "DirEinstellungen:Einstellungen\\"});
    fs::create_directories(p / "Zuvuzev");
    fs::create_directories(p / "Einstellungen");
    fs::copy_file(zuvuzev / "userlogbuch.db", p / "Zuvuzev" / "USERLOGBUCH.DB");
    fs::copy_file(einst / "usereinstellungen.db", p / "Einstellungen" / "UserEinstellungen.DB");
    // Since then the current installation went on: the logbook is gone, the setting changed.
    {
        TdbProject weg(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(weg.FindeNr(nr));
        {
            TdbQSO t(&weg.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            // The contacts are emptied first and the table object ends with its block, before the
            // project they belong to is deleted.
            t.LeereTabelle(true);
        }
        ASSERT_TRUE(weg.Loesche());
    }
    Setups().getWeitere()->Upd.UpdLetztCallHGAendDatum = u"2024-12-31";
    SchreibeSetups(false, false);

    TLogImportCtrlRec r;
    Uebernahme(17, p, r);

    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(boxen.empty()) << boxen.front();
    // Where the file system tells upper from lower case, this shows that no second database under
    // the old spelling was left beside the one in use.
    EXPECT_FALSE(fs::exists(zuvuzev / "USERLOGBUCH.DB"));
    EXPECT_FALSE(fs::exists(einst / "UserEinstellungen.DB"));
    EXPECT_EQ(U8(Setups().getWeitere()->Upd.UpdLetztCallHGAendDatum), "2019-01-01");
    TdbProject wieder(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(wieder.FindeNr(nr));
    EXPECT_EQ(U8(wieder.Name()), "Aus Generation 6");
    {
        TdbQSO q(&wieder.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        EXPECT_EQ(q.Zaehle(u"", u""), 3);
    }
    // Project 1 becomes the current one before the restored logbook is emptied and deleted.
    Projecte().setAktProject(1, false);
    {
        TdbQSO t(&wieder.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        t.LeereTabelle(true);
    }
    wieder.Loesche();
}

}  // namespace
