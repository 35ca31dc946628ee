// The files of an earlier installation: which are taken over, where they land and under which
// name, and the folder walk over a small old folder written by the test.
#include "core/settings/setups.h"
#include "exchange/import/vorversion.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string U8(const String& s) { return StringToUtf8(s); }

String Dir(const std::string& feld) {
    const ToSetupDirs& d = *Setups().getDirs();
    String r;
    if (feld == "DirDaten") r = d.DirDaten;
    else if (feld == "DirEinstellungen") r = d.DirEinstellungen;
    else if (feld == "DirZuvuzev") r = d.DirZuvuzev;
    else if (feld == "DirStatistik") r = d.DirStatistik;
    else if (feld == "DirDiplom") r = d.DirDiplom;
    else if (feld == "DirImport") r = d.DirImport;
    else if (feld == "DirContest") r = d.DirContest;
    else if (feld == "Ablage") r = Setups().getExtern()->Programme.KorvanePfadDaten;
    if (!r.empty() && r.back() != u'/') r += u"/";
    return r;
}

TVorversionLauf Lauf(Byte art, TVorversionOptionen o = {}) {
    TVorversionLauf l;
    l.Art = art;
    l.Ziffer = VorversionZiffer(art);
    l.Optionen = o;
    l.Ablage = Dir("Ablage");
    l.Arbeitsordner = u"/nirgends/";
    return l;
}

struct Fall {
    Byte art;
    TVorversionOptionen optionen;
    std::string name;
    Int64 groesse;
    std::string zielOrdner;  // the current folder matching the source folder, "" for none
    bool ausserhalb;
    // Where it lands: folder field and name, or "" when it is not taken over.
    std::string feld, ziel;
};

TVorversionOptionen MitSetup() { TVorversionOptionen o; o.Setup = true; return o; }
TVorversionOptionen Bilder() { TVorversionOptionen o; o.Bilder = true; return o; }

TEST(VorversionDateien, EachGenerationTakesItsFilesIntoTheirFoldersUnderTheirNewNames) {
    const std::vector<Fall> faelle = {
        // generation 4: logbook and statistics files with the new digit
        {5, {}, "LB40001.DB", 10, "", false, "DirZuvuzev", "LB70001.DB"},
        {5, {}, "KV4STATL.DB", 10, "", false, "", ""},
        {5, MitSetup(), "KV4STATL.DB", 10, "", false, "DirStatistik", "KV7STATL.DB"},
        {5, {}, "KVSTX.DAT", 10, "", false, "DirStatistik", "KVSTX.DAT"},
        // generation 5 takes no "KVST" tables
        {13, {}, "KVSTX.DAT", 10, "", false, "", ""},
        {13, {}, "KVSTX.DB", 10, "", false, "", ""},
        // generation 3: "LB3" is its logbook, "LBKV3" is not; "LBKV6" keeps its name
        {4, {}, "LB30001.DAT", 10, "", false, "DirZuvuzev", "LB70001.DAT"},
        {4, {}, "LBKV3001.DAT", 10, "", false, "", ""},
        {4, {}, "LBKV6001.DAT", 10, "", false, "DirZuvuzev", "LBKV6001.DAT"},
        // award data names
        {4, {}, "D03012XA.DAT", 10, "", false, "DirDiplom", "D05012XA.DAT"},
        {13, {}, "D03012XA.DAT", 10, "", false, "DirDiplom", "D07012XA.DAT"},
        {4, {}, "D00012XA.DAT", 10, "", false, "DirDiplom", "D00012XA.DAT"},
        {4, {}, "D00012XC.DAT", 10, "", false, "", ""},
        // a file of size 0 is never taken
        {5, {}, "LB40001.DB", 0, "", false, "", ""},
        // names compare upper-cased
        {13, {}, "remarks.txt", 10, "", false, "DirDaten", "REMARKS.TXT"},
        // pictures: only with a target, outside the old data folder only with the option
        {13, {}, "karte.jpg", 10, "DirDaten", true, "", ""},
        {13, Bilder(), "karte.jpg", 10, "DirDaten", true, "DirDaten", "karte.jpg"},
        {13, {}, "karte.jpg", 10, "DirDaten", false, "DirDaten", "karte.jpg"},
        {4, Bilder(), "karte.jpg", 10, "", false, "", ""},
        // generation 6: a database goes under the name the program opens, in any case it came in
        {17, {}, "USERLOGBUCH.DB", 10, "DirZuvuzev", false, "DirZuvuzev", "userlogbuch.db"},
        {17, {}, "UserEinstellungen.db", 10, "DirEinstellungen", false, "DirEinstellungen", "usereinstellungen.db"},
        {17, {}, "USERLOGBUCH.DAT", 10, "DirZuvuzev", false, "", ""},
        {17, {}, "daten.db", 10, "DirDaten", false, "", ""},
        {17, {}, "notiz.txt", 10, "DirContest", false, "DirContest", "notiz.txt"},
        // generation 2: its tables go to the import folder; others to the data folder
        {3, {}, "KVCBUCH.DAT", 10, "", false, "DirImport", "KVCBUCH.DAT"},
        {3, {}, "kvcall.dat", 10, "", false, "", ""},
        {3, {}, "OLB1.DAT", 10, "", false, "Ablage", "OLB1.DAT"},
        {3, {}, "KVSETUP.DAT", 10, "", false, "", ""},
        {3, MitSetup(), "KVSETUP.DAT", 10, "", false, "DirEinstellungen", "KVSETUP.DAT"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.art) + " " + f.name);
        const TVorversionLauf l = Lauf(f.art, f.optionen);
        const String N = UpperCase(Utf8ToString(f.name));
        const bool genommen = IstUebernahmeDatei(l, N, f.groesse, !f.zielOrdner.empty(), f.ausserhalb);
        EXPECT_EQ(genommen, !f.feld.empty());
        if (genommen)
            EXPECT_EQ(U8(UebernahmeZiel(l, Utf8ToString(f.name), f.zielOrdner.empty() ? String() : Dir(f.zielOrdner))),
                      U8(Dir(f.feld)) + f.ziel);
    }
}

TEST(VorversionDateien, LogbookProgramTagsAndFilesGetTheCurrentGeneration) {
    const std::vector<std::pair<std::string, std::string>> faelle = {
        {"KORVANE4", "KORVANE7"}, {"KORVANE5", "KORVANE67"}, {"KORVANE6", "KORVANE67"},
        {"LB50001.DB", "LB70001.DB"}, {"LB40012.DAT", "LB70012.DAT"}, {"ADIF", "ADIF"}};
    for (const auto& [alt, neu] : faelle) EXPECT_EQ(U8(ZuvuzevangabeNachVersion7(Utf8ToString(alt))), neu) << alt;
    EXPECT_EQ(U8(DateinameNachVersion7(u"KORVANE5")), "KORVANE7");
    EXPECT_EQ(U8(DateinameNachVersion5(u"KORVANE4")), "KORVANE5");
}

// The walk over a small old data folder: sub-folders with their files, no hidden folder, no empty
// file, and a file whose target is its own folder is shown, not copied onto itself.
TEST(VorversionDateien, TheWalkCopiesIntoTheCurrentFoldersAndPassesOverHiddenFoldersAndEmptyFiles) {
    kvtest::TempFolder alt;
    auto schreibe = [&](const std::string& rel, const std::string& inhalt) {
        fs::create_directories(fs::path(alt / rel).parent_path());
        std::ofstream(alt / rel, std::ios::binary) << inhalt;
    };
    schreibe("LB50001.DB", "alt");
    schreibe("LB50002.DB", "");
    schreibe(".versteckt/LB50003.DB", "alt");
    schreibe("unter/tief/KVCLUSTERMACROS.TXT", "makros");
    std::vector<std::string> hinweise;
    const TMessageDialogHooks vorher = MessageDialogHooks();
    TMessageDialogHooks h = vorher;
    h.Hinweis = [&](const String&, const String& ue, const String& text, bool, bool) {
        hinweise.push_back(U8(ue) + "|" + U8(text));
        return false;
    };
    SetMessageDialogHooks(h);

    TVorversionLauf l = Lauf(13);
    l.AltDaten = Utf8ToString(alt.path()) + u"/";
    kvtest::TempFolder ziel;
    KopiereOrdner(l, l.AltDaten, Utf8ToString(ziel.path()) + u"/", false);
    const fs::path zuvuzev = U8(Dir("DirZuvuzev"));
    EXPECT_TRUE(fs::exists(zuvuzev / "LB70001.DB"));
    EXPECT_FALSE(fs::exists(zuvuzev / "LB70002.DB"));
    EXPECT_FALSE(fs::exists(zuvuzev / "LB70003.DB"));
    EXPECT_TRUE(fs::exists(fs::path(U8(Dir("DirEinstellungen"))) / "KVCLUSTERMACROS.TXT"));
    EXPECT_TRUE(fs::is_directory(ziel / "unter/tief"));
    EXPECT_FALSE(fs::exists(ziel / ".versteckt"));
    EXPECT_EQ(l.Kopiert, 2);
    EXPECT_TRUE(hinweise.empty());

    // The current logbook folder as the old one: its file is not copied onto itself.
    std::ofstream(zuvuzev / "LB50009.DB") << "x";
    KopiereOrdner(l, Dir("DirZuvuzev"), String(), false);
    ASSERT_EQ(hinweise.size(), 1u);
    EXPECT_EQ(hinweise[0].find(U8(Uebersetze(u"Dateivergleich")) + "|"), 0u);
    EXPECT_FALSE(fs::exists(zuvuzev / "LB70009.DB"));
    SetMessageDialogHooks(vorher);
    for (const char* n : {"LB70001.DB", "LB50009.DB"}) fs::remove(zuvuzev / n);
    fs::remove(fs::path(U8(Dir("DirEinstellungen"))) / "KVCLUSTERMACROS.TXT");
}

}  // namespace
