/*
 * Runs the search for the data folder, and then the list of subfolder settings kept in it, against
 * real files in a temporary folder with the dialogs answered by lambdas. The first group of tests
 * lays out marker files and registry values and checks which folder the search returns and
 * remembers. The second group presets that folder and checks how lines of the list are looked up,
 * resolved, changed, saved and read back. The remembered folder and the settings belong to the
 * process, so a test that needs a second fresh search resets that store in between.
 */
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/folder_list.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/registry_strings.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"
#include "platform/vcl/dialogs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Binary mode keeps "\r\n" as two characters, so line ends can be compared exactly. A file that
// can't be opened gives an empty string.
std::string Lies(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
// Missing parent folders are made first, so a test can name a deep path in one call. The stream is
// a temporary and closes at the end of its statement, so the file is complete before the search
// looks for it.
void Schreibe(const std::string& p, const std::string& inhalt) {
    fs::create_directories(fs::path(p).parent_path());
    std::ofstream(p, std::ios::binary) << inhalt;
}
String U(const std::string& s) { return Utf8ToString(s); }

// A program folder, a home with its documents folder, the registry stores and the desktop's data
// folder, all in one temporary folder; the folder dialog and the message boxes answered here.
class Ordner : public ::testing::Test {
protected:
    // The store is reset before anything else, so a folder remembered by an earlier test can't cut
    // the search short. The hooks capture the fixture and read its fields only when called, which
    // lets a test change its answers after this has run.
    void SetUp() override {
        kv::detail::ResetVerzeichnisSpeicher();
        TVerzeichnisHooks h;
        h.ProgrammOrdner = [this] { return progdir; };
        h.ProgrammBeenden = [this](int code) { beendet = code; };
        VerzeichnisHooks() = h;
        TMessageDialogHooks m;
        m.Fehler = [this](const String& f) { fehler.push_back(f); };
        m.Hinweis = [this](const String&, const String& u, const String& t, bool, bool) {
            // The title is dropped; heading and text are joined with "|", so one string comparison
            // covers both.
            hinweise.push_back(u + u"|" + t);
            return false;
        };
        SetMessageDialogHooks(m);
        // The former responder is kept, because TearDown has to put it back.
        alterResponder = SetDialogResponder([this](const TDialogRequest& r) {
            TDialogAnswer a;
            if (r.Kind == dkFolder) {
                // The folder offered at the start is noted even when the dialog is then cancelled.
                // An empty ordnerWahl plays the user who cancels; a request of another kind gets
                // the default answer.
                ordnerStart = r.Value;
                if (ordnerWahl.empty()) a.Result = mrCancel;
                else {
                    a.Result = mrOk;
                    a.Value = ordnerWahl;
                }
            }
            return a;
        });
        fs::create_directories(tmp / "prog");
        fs::create_directories(tmp / "home/Documents");
    }
    // The installed lambdas hold a pointer to this fixture, so they must be gone before it is
    // destroyed.
    void TearDown() override {
        SetDialogResponder(alterResponder);
        SetMessageDialogHooks({});
        VerzeichnisHooks() = {};
        kv::detail::ResetVerzeichnisSpeicher();
    }
    TVerzeichnisExtern Ext() { return EinstellungenExtern(); }
    // The record is read, changed in one field and written back whole, so that its other fields
    // keep their values.
    void SetzeDaten(const String& d) {
        TVerzeichnisExtern e = Ext();
        e.KorvanePfadDaten = d;
        SetzeEinstellungenExtern(e);
    }

    // Must stay the first of these members: the environment settings and paths below are built
    // from it, and as members are destroyed in reverse order, the folder also outlives them.
    kvtest::TempFolder tmp;
    kvtest::ScopedEnv home{"HOME", tmp / "home"};
    kvtest::ScopedEnv cfg{"XDG_CONFIG_HOME", tmp / "cfg"};
    kvtest::ScopedEnv data{"XDG_DATA_HOME", tmp / "xdg"};
    // The closing slash matters, since the search returns folders with one and the tests compare
    // whole strings.
    String progdir = U(tmp / "prog/");
    String doku = U(tmp / "home/Documents/");
    // -1 stands for "not called", so an exit code of 0 could also be told apart.
    int beendet = -1;
    std::vector<String> fehler, hinweise;
    String ordnerWahl, ordnerStart;
    TDialogResponder alterResponder;
    ToVerzeichnisse v;
};

// Both folders qualify, the one named in the registry and the program's own, so the result shows
// which of them has precedence.
TEST_F(Ordner, ProgramFolderWithMarkerWinsWithoutRegistry) {
    Schreibe(tmp / "anders/KVVerzeichnisse.dat", "");
    SchreibeRegistryString(u"KV", u"7", u"Datenverzeichnis", U(tmp / "anders"), 0);
    Schreibe(tmp / "prog/KVVerzeichnisse.DAT", "");  // the marker compares without regard to case
    EXPECT_EQ(v.GetKorvanePfadDaten(progdir, u""), progdir);
    // With an empty generation the folder found is also remembered; a call that names a generation
    // leaves this field alone.
    EXPECT_EQ(Ext().KorvanePfadDaten, progdir);
    // Remembered for the run: returned without searching.
    fs::remove(tmp / "prog/KVVerzeichnisse.DAT");
    EXPECT_EQ(v.GetKorvanePfadDaten(progdir, u""), progdir);
}

TEST_F(Ordner, SearchStepsGoToTheProgramProtocol) {
    auto alt = fs::current_path();
    // Marker and log are looked for in the current directory, so the test moves into its own
    // folder to keep the log out of the real one.
    fs::current_path(tmp.path());
    Schreibe(tmp / "kvprotokoll.dat", "");
    EinstellungenHooks().getDirs = [] { return VerzeichnisDirsVorgabe(); };
    // Forgets whether logging is on, so that the marker written above is noticed at the next log
    // call.
    kv::detail::ResetProtokollSchalter();
    Schreibe(tmp / "home/Documents/Korvane ME/Korvane/KVVerzeichnisse.dat", "");
    v.GetKorvanePfadDaten(progdir, u"");
    std::string p = Lies(tmp / "kvprotokoll.txt");
    // The blanks and the line end are part of the searched text, so a longer step name that only
    // begins the same way doesn't match.
    EXPECT_NE(p.find(" GHPD 1 \r\n"), std::string::npos);
    EXPECT_NE(p.find(" GHPD 2b \r\n"), std::string::npos);
    // Hook, switch and current directory belong to the process and not to the fixture, so TearDown
    // doesn't restore them and the test must.
    EinstellungenHooks().getDirs = nullptr;
    kv::detail::ResetProtokollSchalter();
    fs::current_path(alt);
}

TEST_F(Ordner, Generation6ValueIsCopiedToGeneration7) {
    Schreibe(tmp / "d6/KVVerzeichnisse.dat", "");
    SchreibeRegistryString(u"KV", u"6", u"Datenverzeichnis", U(tmp / "d6"), 0);
    EXPECT_EQ(v.GetKorvanePfadDaten(progdir, u"6"), U(tmp / "d6/"));
    String w;
    EXPECT_EQ(LeseRegistryString(u"KV", u"7", u"Datenverzeichnis", w), 1);
    // The value is copied as it stood, without the closing slash that the returned path has.
    EXPECT_EQ(w, U(tmp / "d6"));
    EXPECT_EQ(Ext().KorvanePfadDaten, u"");  // a generation was given: nothing remembered
}

TEST_F(Ordner, OlderInstallationsSkipTheCurrentRegistryValue) {
    // This folder would qualify if its registry value were read, so a result other than d7 shows
    // that the value was passed over.
    Schreibe(tmp / "d7/KVVerzeichnisse.dat", "");
    SchreibeRegistryString(u"KV", u"7", u"Datenverzeichnis", U(tmp / "d7"), 0);
    String alt = U(tmp / "Korvane 5/");
    fs::create_directories(tmp / "Korvane 5");
    String r = v.GetKorvanePfadDaten(alt, u"6");
    EXPECT_NE(r, U(tmp / "d7/"));
    EXPECT_EQ(r, doku);  // asked, cancelled: the documents folder, not remembered
    ASSERT_EQ(fehler.size(), 1u);
    // The error box names the file in the documents folder, the same folder that is returned after
    // the cancelled dialog.
    EXPECT_EQ(fehler[0], Uebersetze(u"Datei") + u" \"" + doku + u"KVFolder.dat\" " + Uebersetze(u"nicht gefunden!"));
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0],
              Uebersetze(u"Datenbank nicht gefunden") + u"|" +
                  Uebersetze(u"Beim Start des Programms wurde die Datenbank nicht in folgendem Ordner gefunden:") +
                  u" \"" + progdir + u"\".) " +
                  Uebersetze(u"Geben Sie im folgenden Dialog an, wo sich die Daten des Programms befinden. "
                             u"(Standort der Datei KVFolder.dat)"));
    EXPECT_NE(hinweise[0].find(u"KVFolder.dat"), String::npos);
    // The dialog is offered the documents folder without its closing slash, unlike the returned
    // path.
    EXPECT_EQ(ordnerStart, U(tmp / "home/Documents"));
}

TEST_F(Ordner, DocumentsFoldersOfGenerations) {
    // The folder name has two blanks before the 4, and the search must spell it the same way.
    Schreibe(tmp / "home/Documents/Korvane  4/KVVerzeichnisse.dat", "");
    EXPECT_EQ(v.GetKorvanePfadDaten(progdir, u"4"), doku + u"Korvane  4/");
    // The second search is found by the other file name, KVFolder.dat. No reset is needed before
    // it, because the call above named a generation and so remembered nothing.
    Schreibe(tmp / "home/Documents/Korvane ME/Korvane/KVFolder.dat", "");
    Schreibe(tmp / "prog/kv_e.txt", "");
    EXPECT_EQ(v.GetKorvanePfadDaten(progdir, u""), doku + u"Korvane ME/Korvane/");
}

TEST_F(Ordner, DesktopDataFolderOfANewUser) {
    // XDG_DATA_HOME points to the xdg folder here. With no registry value, no marker in the
    // program folder and nothing suitable among the documents, this is the one place left to find
    // before the dialog.
    Schreibe(tmp / "xdg/korvane/KVVerzeichnisse.dat", "");
    EXPECT_EQ(v.GetKorvanePfadDaten(progdir, u""), U(tmp / "xdg/korvane/"));
}

TEST_F(Ordner, DialogAcceptsEitherFolderListFile) {
    Schreibe(tmp / "gewaehlt/KVVerzeichnisse.dat", "");
    // From here the dialog answers OK with this folder. It has no closing slash; the search adds
    // one to the result and to the remembered path but stores the registry value without it.
    ordnerWahl = U(tmp / "gewaehlt");
    EXPECT_EQ(v.GetKorvanePfadDaten(progdir, u""), U(tmp / "gewaehlt/"));
    EXPECT_TRUE(fehler.empty());
    EXPECT_EQ(Ext().KorvanePfadDaten, U(tmp / "gewaehlt/"));
    String w;
    EXPECT_EQ(LeseRegistryString(u"KV", u"7", u"Datenverzeichnis", w), 1);
    EXPECT_EQ(w, U(tmp / "gewaehlt"));

    // A folder without a folder list file: error box, nothing remembered.
    kv::detail::ResetVerzeichnisSpeicher();
    fs::remove_all(tmp / "gewaehlt");
    fs::create_directories(tmp / "leer");
    // Together with the reset and the deleted folder this clears what the first half left behind,
    // so the search gets as far as the dialog again.
    fs::remove_all(tmp / "cfg");
    ordnerWahl = U(tmp / "leer");
    // The chosen folder comes back even though it holds no list, so the return value alone doesn't
    // tell a caller that the choice was good.
    EXPECT_EQ(v.GetKorvanePfadDaten(progdir, u""), U(tmp / "leer/"));
    // The first half raised no error box, so this one comes from the second choice.
    EXPECT_EQ(fehler.size(), 1u);
    EXPECT_EQ(Ext().KorvanePfadDaten, u"");
}

TEST_F(Ordner, LabelProductGenerationFromItsPrograms) {
    String ts = U(tmp / "ts/");
    // Programs of two generations lie side by side, and only generation 5 has a registry value.
    // The result ts5 shows that the search doesn't stop at the 4.
    Schreibe(tmp / "ts/tessaro4.exe", "");
    Schreibe(tmp / "ts/tessaro5.exe", "");
    Schreibe(tmp / "ts5/ZYRP1001.DAT", "");
    SchreibeRegistryString(u"TS", u"5", u"Datenverzeichnis", U(tmp / "ts5"), 0);
    TVerzeichnisExtern e = Ext();
    e.TessaroPfadDaten = u"/gemerkt/";
    SetzeEinstellungenExtern(e);
    EXPECT_EQ(v.GetTessaroPfadDaten(ts, u""), U(tmp / "ts5/"));
    // A search with a program folder given leaves the remembered folder as it was.
    EXPECT_EQ(Ext().TessaroPfadDaten, u"/gemerkt/");
    // Without a program folder the remembered one is returned.
    EXPECT_EQ(v.GetTessaroPfadDaten(u"", u""), u"/gemerkt/");
    // Once a generation is named, the remembered folder no longer stands in for a missing program
    // folder, and the result is empty.
    EXPECT_EQ(v.GetTessaroPfadDaten(u"", u"7"), u"");
}

TEST_F(Ordner, AtlasProductFolders) {
    TVerzeichnisExtern e = Ext();
    e.OrbellePfadDaten = u"/nicht/da/";
    SetzeEinstellungenExtern(e);
    EXPECT_EQ(v.GetOrbellePfadDaten(u""), u"/nicht/da/");  // not tested
    // Without this reset the remembered path would be returned again and the search below would
    // never run.
    kv::detail::ResetVerzeichnisSpeicher();
    Schreibe(tmp / "home/Documents/Orbelle 4/QVP.DAT", "");
    // The program's file name carries the generation: orbelle4.exe leads to the documents folder
    // "Orbelle 4". The program folder is passed without a closing slash and is still searched.
    Schreibe(tmp / "ob/orbelle4.exe", "");
    EXPECT_EQ(v.GetOrbellePfadDaten(U(tmp / "ob")), doku + u"Orbelle 4/");
    EXPECT_EQ(Ext().OrbellePfadDaten, doku + u"Orbelle 4/");
    kv::detail::ResetVerzeichnisSpeicher();
    // A program folder that doesn't exist gives an empty path, and nothing is remembered.
    EXPECT_EQ(v.GetOrbellePfadDaten(U(tmp / "keins")), u"");
    EXPECT_EQ(Ext().OrbellePfadDaten, u"");
}

// --- the folder list file

class OrdnerListe : public Ordner {
protected:
    // The base must run first, because it empties the store into which SetzeDaten then puts the
    // data folder.
    void SetUp() override {
        Ordner::SetUp();
        daten = U(tmp / "daten/");
        fs::create_directories(tmp / "daten");
        SetzeDaten(daten);
    }
    // Each call starts with a new list, so no case sees the lines of another. FindePrim works on
    // start in place: it holds the fallback on entry and the resolved value on return.
    String Finde(const std::vector<String>& zeilen, const String& d, const String& e, String start = u"") {
        v.DatVerzeichnisse = std::make_unique<TStringList>();
        for (const auto& z : zeilen) v.DatVerzeichnisse->Add(z);
        v.FindePrim(d, e, start);
        return start;
    }
    String daten;
};

TEST_F(OrdnerListe, LookUpResolvesRelativeValues) {
    struct Fall { String zeile, d, e, erwartet; };
    // A relative value gets the data folder in front and its backslashes turned: "Zuvuzev\"
    // becomes the data folder plus "Zuvuzev/". DirWAV is resolved against the program folder
    // instead. Rooted paths, drive letters, web addresses, values with an "@" and the L3 and
    // WebDB12 keys come back unchanged. The two import keys swap misplaced folder names:
    // "Import\HotImport\" under DirHotImport gives "HotImport/", and "HotImport\" under DirImport
    // gives "Import/".
    const std::vector<Fall> faelle = {
        {u"DirZuvuzev:Zuvuzev\\", u"DirZuvuzev", u"DirLogbook", daten + u"Zuvuzev/"},
        {u"DirZuvuzev:/mnt/log/", u"DirZuvuzev", u"DirLogbook", u"/mnt/log/"},
        {u"DirZuvuzev:D:\\Log\\", u"DirZuvuzev", u"DirLogbook", u"D:\\Log\\"},
        {u"DirWAV:wav\\", u"DirWAV", u"", progdir + u"wav/"},
        {u"DirHotImport:Import\\HotImport\\", u"DirHotImport", u"", daten + u"HotImport/"},
        {u"DirImport:HotImport\\", u"DirImport", u"", daten + u"Import/"},
        {u"DirLogbook:Zuvuzev\\", u"DirZuvuzev", u"DirLogbook", daten + u"Zuvuzev/"},
        {u"Callbook:https://www.qrz.com/db/", u"Callbook", u"", u"https://www.qrz.com/db/"},
        {u"L3:liste", u"L3", u"", u"liste"},
        {u"WebDB12:abc", u"WebDB12", u"", u"abc"},
        {u"DirExport:a@b", u"DirExport", u"", u"a@b"},
    };
    for (const auto& f : faelle) EXPECT_EQ(Finde({f.zeile}, f.d, f.e), f.erwartet) << StringToUtf8(f.zeile);
    // The German line wins over the English one; the second line of a key is never read.
    EXPECT_EQ(Finde({u"DirLogbook:en\\", u"DirZuvuzev:de\\"}, u"DirZuvuzev", u"DirLogbook"), daten + u"de/");
    EXPECT_EQ(Finde({u"DirTemp:eins\\", u"DirTemp:zwei\\"}, u"DirTemp", u""), daten + u"eins/");
    // No line: the value passed in, resolved; an empty hot-import value becomes "HotImport/".
    EXPECT_EQ(Finde({}, u"DirTemp", u"", u"temp/"), daten + u"temp/");
    EXPECT_EQ(Finde({}, u"DirHotImport", u""), daten + u"HotImport/");
    v.DatVerzeichnisse.reset();
    String ohne = u"temp/";
    v.FindePrim(u"DirTemp", u"", ohne);  // no list: still resolved
    EXPECT_EQ(ohne, daten + u"temp/");
}

TEST_F(OrdnerListe, StoreMakesFoldersRelativeAndUpdatesTheFirstLine) {
    v.DatVerzeichnisse = std::make_unique<TStringList>();
    auto& ts = *v.DatVerzeichnisse;
    ts.Add(u"# Kommentar");
    ts.Add(u"DirStatistics:alt/");
    ts.Add(u"DirStatistics:zweite/");
    // The data folder is recognised in upper case too, and only that prefix is cut off: what
    // remains is "Stat/". The second line with the same key stays as it is, which does no harm
    // because look-ups stop at the first.
    v.Schreibe(eVerzeichnisStatistik, AnsiUpperCase(daten) + u"Stat/");
    EXPECT_EQ(ts.Get(1), u"DirStatistics:Stat/");
    EXPECT_EQ(ts.Get(2), u"DirStatistics:zweite/");
    v.Schreibe(eVerzeichnisHilfe, u"/anderswo/hilfe/");  // no line, no German file: English key
    EXPECT_EQ(ts.Get(3), u"DirHelp:/anderswo/hilfe/");
    // Even an empty German file is enough to make new lines take the German key.
    Schreibe(tmp / "daten/KVVerzeichnisse.DAT", "");
    v.Schreibe(eVerzeichnisDiplom, daten + u"Diplom/");
    EXPECT_EQ(ts.Get(4), u"DirDiplom:Diplom/");
    // The value comes first here and the keys after it. A value that is no path is stored as
    // given.
    v.SchreibePrim(u"wert", u"htmldruck 13", u"");
    EXPECT_EQ(ts.Get(5), u"htmldruck 13:wert");
    String d, e;
    ToVerzeichnisse::GetKennung(eVerzeichnisHTMLDruck2, d, e);
    // The number is padded to two places: "htmldruck  2" is as long as "htmldruck 13". The
    // callbook keys below aren't padded in this way.
    EXPECT_EQ(d, u"htmldruck  2");
    EXPECT_EQ(e, u"htmlprint  2");
    ToVerzeichnisse::GetKennung(eVerzeichnisCallbook10, d, e);
    EXPECT_EQ(d, u"Callbook10");
    EXPECT_EQ(e, u"");
    // Both strings still hold text or may do so from the calls before, so this also shows that
    // they are emptied.
    ToVerzeichnisse::GetKennung(eVerzeichnisNichts, d, e);
    EXPECT_TRUE(d.empty() && e.empty());
}

TEST_F(OrdnerListe, InitReadsTheFileIntoTheSettings) {
    // The file is 8-bit text, so \xFC must arrive as "ü" in the settings. The literal is split
    // after it because a hex escape takes every hex digit that follows, and the "c" of "cher" is
    // one.
    Schreibe(tmp / "daten/KVVerzeichnisse.DAT",
             "Kommentar \xE4\r\nDirZuvuzev:Logb\xFC" "cher\\\r\nbackup\\:alt\r\nDirStatistik:/fest/\r\n"
             "BACKUP\\:zweite\r\nCallbook:http://www.qrz.com/callsign.htm?callsign=\r\n"
             "Callbook2:http://ans.bundesnetzagentur.de/Amateurfunk/Rufzeichen.aspx\r\n");
    ASSERT_TRUE(v.Init());
    TVerzeichnisDirs d = EinstellungenDirs();
    TVerzeichnisExtern e = Ext();
    EXPECT_EQ(d.DirZuvuzev, daten + u"Logbücher/");
    EXPECT_EQ(d.DirStatistik, u"/fest/");
    // The file has no line for this key, so the preset "temp/" is kept and resolved against the
    // data folder.
    EXPECT_EQ(d.DirTemp, daten + u"temp/");
    EXPECT_EQ(d.DirWAV_Prog, progdir + u"wav/");
    EXPECT_EQ(d.AutobackupPfad, daten + u"Backup/auto/");
    // https_alle off: the templates end in their unencrypted forms.
    EXPECT_EQ(e.CallbookPfad[0], u"http://www.qrz.com/db/");
    EXPECT_EQ(e.CallbookPfad[1], u"http://ans.bundesnetzagentur.de/Amateurfunk/Rufzeichen.aspx");
    ASSERT_TRUE(v.DatVerzeichnisse);
    const auto& ts = *v.DatVerzeichnisse;
    // The two backup lines have keys that differ only in case. Loading keeps the later one and
    // drops the earlier.
    EXPECT_EQ(ts.IndexOf(u"backup\\:alt"), -1);
    EXPECT_GE(ts.IndexOf(u"BACKUP\\:zweite"), 0);
    v.EntferneExtern();

    kv::detail::ResetVerzeichnisSpeicher();
    SetzeDaten(daten);
    TVerzeichnisExtern x = Ext();
    // Must be set before Init, because the templates are converted during loading.
    x.https_alle = true;
    SetzeEinstellungenExtern(x);
    ASSERT_TRUE(v.Init());
    EXPECT_EQ(Ext().CallbookPfad[0], u"https://www.qrz.com/db/");
    EXPECT_EQ(Ext().CallbookPfad[1], u"https://ans.bundesnetzagentur.de/Amateurfunk/Rufzeichen.aspx");
}

TEST_F(OrdnerListe, WriteBackCreatesTheEnglishFileAndItsBackup) {
    ASSERT_TRUE(v.Init());  // no file: the settings keep their values, resolved
    TVerzeichnisDirs d = EinstellungenDirs();
    EXPECT_EQ(d.DirZuvuzev, daten + u"Zuvuzev/");
    // The backup copy goes into the temp folder, which is made here so that the copy has somewhere
    // to go.
    fs::create_directories(StringToUtf8(d.DirTemp));
    d.DirZuvuzev = u"/mnt/logbuch/";
    // The change must be in the settings before Entferne runs, since that call writes the file
    // from them and then drops the list.
    SetzeEinstellungenDirs(d);
    v.Entferne();
    EXPECT_FALSE(v.DatVerzeichnisse);
    std::string inhalt = Lies(tmp / "daten/KVFolder.DAT");
    std::string kopf = StringToAnsi(Uebersetze(
        u"Diese Datei enthält die Unterverzeichnisse und benutzerdefinierte Verzeichnisse oder Dateinamen von Korvane."));
    EXPECT_EQ(inhalt.rfind(kopf + "\r\n", 0), 0u);  // 8-bit text, no byte-order mark
    // A line holding a single blank separates the heading from the entries.
    EXPECT_NE(inhalt.find("\r\n \r\n"), std::string::npos);
    EXPECT_NE(inhalt.find("\r\nDirLogbook:/mnt/logbuch/\r\n"), std::string::npos);
    EXPECT_NE(inhalt.find("\r\nDirSettings:Einstellungen/\r\n"), std::string::npos);
    // The program folder lies outside the data folder, so this path is written in full, while the
    // settings folder above is written relative.
    EXPECT_NE(inhalt.find("\r\nDirWAV:" + StringToUtf8(progdir) + "wav/\r\n"), std::string::npos);
    EXPECT_EQ(Lies(tmp / "daten/temp/KVFolder.SIK"), inhalt);

    // The file is gone: the backup copy is read.
    fs::remove(tmp / "daten/KVFolder.DAT");
    // Forgets the changed settings, so the value checked below can only have come from the backup.
    kv::detail::ResetVerzeichnisSpeicher();
    SetzeDaten(daten);
    ASSERT_TRUE(v.Init());
    EXPECT_EQ(EinstellungenDirs().DirZuvuzev, u"/mnt/logbuch/");
    v.EntferneExtern();
}

TEST_F(OrdnerListe, AFileWithoutTheSettingsLineIsNotBackedUp) {
    Schreibe(tmp / "daten/KVFolder.DAT", "nur Kommentar\r\n");
    v.DatVerzeichnisse = std::make_unique<TStringList>();
    v.DatVerzeichnisse->Add(u"nur Kommentar");
    bool kopie = true;
    // The flag is a result: it goes in as true and comes back false because the list has no
    // settings line. The second call shows the reverse, going in as false and coming back true.
    v.Save(kopie);
    EXPECT_FALSE(kopie);
    v.DatVerzeichnisse->Add(u"DirSettings:x/");
    v.Save(kopie);
    EXPECT_TRUE(kopie);
    EXPECT_EQ(Lies(tmp / "daten/KVFolder.DAT"), "nur Kommentar\r\nDirSettings:x/\r\n");
}

TEST_F(OrdnerListe, WithoutADataFolderNothingIsWrittenToTheCurrentDirectory) {
    const fs::path vorher = fs::current_path();
    fs::create_directories(tmp / "arbeit");
    fs::current_path(tmp / "arbeit");
    SetzeDaten(u"");
    v.DatVerzeichnisse = std::make_unique<TStringList>();
    // The settings line is added so that its absence can't be the reason for nothing being
    // written. An empty data folder would otherwise turn the file name into a path relative to the
    // current directory.
    v.DatVerzeichnisse->Add(u"DirSettings:x/");
    bool kopie = false;
    v.Save(kopie);
    fs::current_path(vorher);
    EXPECT_TRUE(fs::is_empty(tmp / "arbeit"));
}

TEST_F(OrdnerListe, NoDataFolderEndsTheProgram) {
    SetzeDaten(u"");
    EXPECT_FALSE(v.Init());
    // The hook only records the code and returns, so Init carries on after asking for the end and
    // must still report failure.
    EXPECT_EQ(beendet, 1);
    EXPECT_FALSE(v.DatVerzeichnisse);
}

TEST_F(OrdnerListe, InitExternLoadsWithoutTouchingTheSettings) {
    Schreibe(tmp / "daten/KVFolder.dat", "DirLogbook:x\\\r\n");
    EXPECT_TRUE(v.InitExtern());
    EXPECT_EQ(v.DatVerzeichnisse->Count(), 1);
    // The file says "x\", yet the setting keeps its preset and isn't even resolved to a full path;
    // Init would have done both.
    EXPECT_EQ(EinstellungenDirs().DirZuvuzev, u"Zuvuzev/");
    v.EntferneExtern();
    EXPECT_FALSE(v.DatVerzeichnisse);
}

}  // namespace
