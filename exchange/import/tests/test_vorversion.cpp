// The takeover of an earlier installation on the program's real data folder: the guards, the
// safety copy, the folders and entries of an old folder list written by the test, the passwords
// in the credential store, the settings stamps and a generation-6 logbook database taken over
// under the name the program opens.
// kv-test-lock: keyring
#include "core/settings/setups.h"
#include "core/store/setup_felder.h"
#include "exchange/import/vorversion.h"
#include "foundation/dictionary.h"
#include "foundation/folder_list.h"
#include "foundation/message_boxes.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/credentials.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/dialogs.h"
#include "storage/sqlite/sqlite_connections.h"
#include "tables/projects/project.h"
#include "tables/projects/project_defaults.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/setup/setup_tables.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string U8(const String& s) { return StringToUtf8(s); }

std::string Lies(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

class Vorversion : public ::testing::Test {
protected:
    void SetUp() override {
        vorher = MessageDialogHooks();
        TMessageDialogHooks h = vorher;
        h.Fehler = [this](const String& s) { fehler.push_back(U8(s)); };
        h.Hinweis = [this](const String&, const String& ue, const String& s, bool, bool) {
            hinweise.push_back(U8(ue) + "|" + U8(s));
            return false;
        };
        SetMessageDialogHooks(h);
        alterResponder = SetDialogResponder([](const TDialogRequest&) {
            TDialogAnswer a;
            a.Result = mrCancel;
            return a;
        });
        dirs = *Setups().getDirs();
        daten = U8(Setups().getExtern()->Programme.KorvanePfadDaten);
    }
    void TearDown() override {
        *Setups().getDirs() = dirs;
        SetDialogResponder(alterResponder);
        SetMessageDialogHooks(vorher);
    }

    fs::path Ordner(String ToSetupDirs::*f) const { return U8(Setups().getDirs()->*f); }

    // An old installation: the program file and, in the same folder, its data with the folder
    // list (Windows lines) and the given files.
    fs::path AlteInstallation(const std::string& programm, const std::vector<std::string>& liste,
                              const std::vector<std::pair<std::string, std::string>>& dateien) {
        const fs::path p = fs::path(alt.path()) / "Korvane alt";
        fs::create_directories(p);
        std::ofstream(p / programm) << "exe";
        std::ofstream l(p / "KVVerzeichnisse.dat", std::ios::binary);
        for (const std::string& z : liste) l << z << "\r\n";
        for (const auto& [rel, inhalt] : dateien) {
            fs::create_directories((p / rel).parent_path());
            std::ofstream(p / rel, std::ios::binary) << inhalt;
        }
        return p;
    }

    void Lauf(Byte art, const fs::path& pfad, TVorversionOptionen o = {}) {
        Setups().getWeitere()->ImportArtTemp = art;
        ImportVorversionDaten(PFortschrittKopie(), StringToAnsi(Utf8ToString(pfad.string())), o.Mitglied, o.DOK, o.IOTA,
                              o.Label, o.Setup, o.Contest, o.Bilder);
    }

    static bool LogbuchOffen() {
        TFDConnection* c = oSQLiteDriverListe->FDConnection(eTreiberTabUserZuvuzev);
        return c && c->Connected();
    }
    static std::vector<fs::path> Sicherungen() {
        std::vector<fs::path> r;
        const fs::path b = U8(Setups().getDirs()->DirBackup);
        if (fs::is_directory(b))
            for (const auto& e : fs::directory_iterator(b))
                if (e.is_directory() && e.path().filename().string().rfind("Vor Uebernahme", 0) == 0) r.push_back(e.path());
        return r;
    }

    TMessageDialogHooks vorher;
    TDialogResponder alterResponder;
    ToSetupDirs dirs;
    std::string daten;
    std::vector<std::string> fehler, hinweise;
    kvtest::TempFolder alt;
};

TEST_F(Vorversion, ABlankFolderOrTheProgramsOwnFolderEndsTheRunWithNothingClosed) {
    const size_t vorSicherung = Sicherungen().size();
    for (const std::string& pfad : {std::string("  "), fs::current_path().string()}) {
        Setups().getWeitere()->ImportArtTemp = 13;
        ImportVorversionDaten(PFortschrittKopie(), StringToAnsi(Utf8ToString(pfad)), false, false, false, false, false,
                              false, false);
        EXPECT_TRUE(LogbuchOffen()) << pfad;
    }
    EXPECT_TRUE(fehler.empty());
    EXPECT_TRUE(hinweise.empty());
    EXPECT_EQ(Sicherungen().size(), vorSicherung);
}

// The located old data folder is the current one: the box, nothing copied, and still the stamps.
TEST_F(Vorversion, IdenticalFoldersShowTheBoxCopyNothingAndStillStampTheSettings) {
    {
        TdbSetup zus(eSetupKvZus, eTreiberSQLite);
        ASSERT_TRUE(zus.ErsteZeile());
        TSetupKvZusBild b = zus.getRecKVZus();
        b.Schreibe(SetupKvZusFeld::UpdLetztCall, 4711);
        b.Schreibe(SetupKvZusFeld::UpdLetztDXCCFotos, 4712);
        const std::vector<Byte> spalten(104, 7);
        b.Schreibe(SetupKvZusFeld::LabelLinksSpalten_, spalten);
        zus.setRec(b);
        ASSERT_TRUE(zus.SchreibeErsteZeile());
    }
    Lauf(13, daten);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0], U8(Uebersetze(u"Die Verzeichnisse von Korvane 5 und 6 sind identisch. Der Import wird abgebrochen.")));
    TdbSetup kv(eSetupKv, eTreiberSQLite);
    ASSERT_TRUE(kv.ErsteZeile());
    EXPECT_EQ(std::string(kv.getRecKV().Lies(FStr{288, 49})), U8(GlobProduktID()));
    TdbSetup zus(eSetupKvZus, eTreiberSQLite);
    ASSERT_TRUE(zus.ErsteZeile());
    EXPECT_EQ(zus.getRecKVZus().Lies(SetupKvZusFeld::UpdLetztCall), 0);
    EXPECT_EQ(zus.getRecKVZus().Lies(SetupKvZusFeld::UpdLetztDXCCFotos), 0);
    EXPECT_EQ(zus.getRecKVZus().Lies(SetupKvZusFeld::LabelLinksSpalten_)[0], 0);
    EXPECT_TRUE(LogbuchOffen());
}

// A generation-5 installation with its folder list: folders by their lines or their defaults,
// entries by their exact keys, passwords into the credential store only, and a drive value
// named in the notice.
TEST_F(Vorversion, TheFolderListPlacesTheFoldersCarriesTheEntriesAndKeepsPasswordsOutOfIt) {
    const fs::path p = AlteInstallation(
        "KORVANE5.EXE",
        {"DirZuvuzev:Zuvuzev\\", "DirBackup:Sicher\\", "DirQSLFotos:d:\\Bilder\\", "L3:c:\\Log\\x.adi",
         "WebDB1PW12:geheim", "WebDB1SP12:zwoelf"},
        {{"Zuvuzev/LB50001.DB", "logbuch"},
         {"Statistik/DXCC0003.DAT", "dxcc"},
         {"Daten/remarks.txt", "notiz"},
         {"Sicher/LB50009.DB", "sicherung"}});
    const size_t vorSicherung = Sicherungen().size();
    Lauf(13, p);
    EXPECT_TRUE(fehler.empty()) << fehler.front();
    EXPECT_EQ(Lies(Ordner(&ToSetupDirs::DirZuvuzev) / "LB70001.DB"), "logbuch");
    EXPECT_EQ(Lies(Ordner(&ToSetupDirs::DirStatistik) / "DXCC0003.DAT"), "dxcc");
    EXPECT_EQ(Lies(Ordner(&ToSetupDirs::DirDaten) / "REMARKS.TXT"), "notiz");
    // The backup folder is taken over for generation 6 only.
    EXPECT_FALSE(fs::exists(Ordner(&ToSetupDirs::DirZuvuzev) / "LB70009.DB"));
    // The safety copy of the current databases stands in a new dated folder.
    ASSERT_EQ(Sicherungen().size(), vorSicherung + 1);

    const std::string liste = Lies(fs::path(daten) / "KVVerzeichnisse.dat");
    EXPECT_NE(liste.find("WebDB1SP12:zwoelf"), std::string::npos);
    EXPECT_EQ(liste.find("WebDB1SP1:"), std::string::npos);
    EXPECT_NE(liste.find("L3:c:\\Log\\x.adi"), std::string::npos);
    EXPECT_EQ(liste.find("geheim"), std::string::npos);
    String pw;
    EXPECT_TRUE(LookupPassword(u"Korvane", u"Projekt 12 WebDB1PW", pw));
    EXPECT_EQ(U8(pw), "geheim");
    EXPECT_FALSE(LookupPassword(u"Korvane", u"Projekt 1 WebDB1PW", pw) && pw == u"geheim");
    DeletePassword(u"Korvane", u"Projekt 12 WebDB1PW");

    bool genannt = false;
    for (const std::string& h : hinweise) genannt |= h.find("DirQSLFotos:d:\\Bilder\\") != std::string::npos;
    EXPECT_TRUE(genannt);
    EXPECT_TRUE(LogbuchOffen());
    for (const fs::path& f : {Ordner(&ToSetupDirs::DirZuvuzev) / "LB70001.DB", Ordner(&ToSetupDirs::DirStatistik) / "DXCC0003.DAT",
                              Ordner(&ToSetupDirs::DirDaten) / "REMARKS.TXT"})
        fs::remove(f);
}

// Generation 6 names its logbook database in upper case: it lands under the name the program
// opens, and the reopened tables read the old logbook.
TEST_F(Vorversion, AGeneration6LogbookDatabaseInAnyCaseReplacesTheOneTheProgramOpens) {
    const fs::path zuvuzev = Ordner(&ToSetupDirs::DirZuvuzev);
    const fs::path aktuell = zuvuzev / "userlogbuch.db";
    ASSERT_TRUE(fs::exists(aktuell));
    Integer nr = 0;
    {
        TdbProject p(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(LogbuchAnlegen(p, u"Aus Generation 6"));
        nr = p.autore();
        TdbQSO q(&p.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        for (const char16_t* call : {u"DL1ABC", u"DK2XY"}) {
            q.Clear();
            q.LbSet(2, call);
            q.LbSet(1, u"2020-05-01");
            q.LbSet(44, u"10:00:00");
            ASSERT_TRUE(q.Add(eDBChangeStd, true));
        }
    }
    // The old installation's database: this one as it stands now, under an upper-case name.
    const fs::path p = AlteInstallation("KORVANE6.EXE", {"DirZuvuzev:Zuvuzev\\"}, {});
    fs::create_directories(p / "Zuvuzev");
    fs::copy_file(aktuell, p / "Zuvuzev" / "USERLOGBUCH.DB");
    {
        TdbProject weg(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        ASSERT_TRUE(weg.FindeNr(nr));
        {
            TdbQSO t(&weg.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
            t.LeereTabelle(true);
        }
        ASSERT_TRUE(weg.Loesche());
    }
    Lauf(17, p);
    EXPECT_TRUE(fehler.empty()) << fehler.front();
    EXPECT_FALSE(fs::exists(zuvuzev / "USERLOGBUCH.DB"));
    TdbProject wieder(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
    ASSERT_TRUE(wieder.FindeNr(nr));
    EXPECT_EQ(U8(wieder.Name()), "Aus Generation 6");
    TdbQSO q(&wieder.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    EXPECT_EQ(q.Zaehle(u"", u""), 2);
    {
        TdbQSO t(&wieder.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        t.LeereTabelle(true);
    }
    wieder.Loesche();
}

// The direct group (here generation 3) takes only the given folder's own files and leaves the
// current folder list as it is.
TEST_F(Vorversion, Generation3TakesTheFolderItselfAndLeavesTheCurrentListUnchanged) {
    const fs::path p = AlteInstallation("KORVANE3.EXE", {"WebDB1SP5:fremd"},
                                        {{"LB30001.DAT", "logbuch"}, {"unter/LB30002.DAT", "tiefer"}});
    const fs::path listeDatei = fs::path(daten) / "KVVerzeichnisse.dat";
    Verzeichnisse().Entferne();
    Verzeichnisse().Init();
    const std::string vorher = Lies(listeDatei);
    Lauf(4, p);
    EXPECT_TRUE(fehler.empty()) << fehler.front();
    const fs::path zuvuzev = Ordner(&ToSetupDirs::DirZuvuzev);
    EXPECT_EQ(Lies(zuvuzev / "LB70001.DAT"), "logbuch");
    EXPECT_FALSE(fs::exists(zuvuzev / "LB70002.DAT"));
    EXPECT_EQ(Lies(listeDatei), vorher);
    fs::remove(zuvuzev / "LB70001.DAT");
}

// A safety copy that cannot be made stops the takeover before anything is closed or copied.
TEST_F(Vorversion, AFailingSafetyCopyStopsTheTakeoverAndChangesNothing) {
    const fs::path p = AlteInstallation("KORVANE5.EXE", {"DirZuvuzev:Zuvuzev\\"}, {{"Zuvuzev/LB50002.DB", "logbuch"}});
    std::ofstream(alt / "keinordner") << "x";
    Setups().getDirs()->DirBackup = Utf8ToString(alt / "keinordner") + u"/sicherung/";
    Lauf(13, p);
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0].find(U8(Uebersetze(u"Die aktuellen Daten konnten nicht gesichert werden. Die Übernahme wird abgebrochen."))), 0u);
    EXPECT_FALSE(fs::exists(Ordner(&ToSetupDirs::DirZuvuzev) / "LB70002.DB"));
    EXPECT_TRUE(LogbuchOffen());
}

}  // namespace
