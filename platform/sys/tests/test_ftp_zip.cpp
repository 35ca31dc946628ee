/*
 * Checks an FTP download and a ZIP unpacker by the files they leave in a TempFolder as well as by
 * the results they return. The FTP test fills one request and changes it from step to step, so a
 * later call still carries what earlier steps set, and the target file stays in place between
 * calls. The ZIP test writes its own archives with SchreibeZip, unpacks them into several folders
 * and reads the files back; its options object is carried along in the same way.
 */
#include "platform/sys/ftp_abruf.h"
#include "platform/sys/zip_archiv.h"

#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/ftp_server.h"
#include "platform/sys/tests/common/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

String U(const std::string& s) { return Utf8ToString(s); }

// A file that cannot be opened gives an empty string, so a match with non-empty content also shows
// that the file exists.
std::string Lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

// Replaces an existing file. The temporary stream closes at the end of the statement, so the bytes
// are written before the next call reads them.
void Schreibe(const std::string& pfad, const std::string& inhalt) { std::ofstream(pfad, std::ios::binary) << inhalt; }

TEST(HoleFtp, PassiveBinaryResumeAndFailures) {
    kvtest::TempFolder tmp;
    kvtest::FtpServer s("kunde", "abcdefghijkl");
    const std::string inhalt = "0123456789ABCDEFGHIJ";
    s.Setze("/pub/daten.zip", inhalt);
    TFtpAnfrage a;
    a.Host = U(s.Host());
    a.User = u"kunde";
    a.PW = u"abcdefghijkl";
    a.Pfad = u"/pub/daten.zip";
    a.ZielDatei = U(tmp / "daten.zip");
    // A partial file is continued where it ends.
    Schreibe(tmp / "daten.zip", "0123456789");
    TFtpAntwort r = HoleFtp(a);
    ASSERT_TRUE(r.Ok) << StringToUtf8(r.Fehler);
    EXPECT_EQ(Lies(tmp / "daten.zip"), inhalt);
    // Counts what this call transferred, 20 - 10 = 10 bytes, not the size of the finished file.
    EXPECT_EQ(r.Bytes, 10);
    const auto befehle = s.Befehle();
    // Compares whole commands, so "REST 10" would not match a "REST 100".
    auto hat = [&](const std::string& b) {
        for (const std::string& z : befehle)
            if (z == b) return true;
        return false;
    };
    EXPECT_TRUE(hat("TYPE I"));
    EXPECT_TRUE(hat("PASV"));
    EXPECT_TRUE(hat("REST 10"));
    // A broken transfer and a wrong account fail; neither puts the password into the error.
    s.SetzeFehlschlaege(1);
    a.Fortsetzen = false;
    r = HoleFtp(a);
    EXPECT_FALSE(r.Ok);
    a.PW = u"falschfalsch";
    r = HoleFtp(a);
    EXPECT_FALSE(r.Ok);
    EXPECT_EQ(r.Fehler.find(u"falsch"), String::npos);
    a.Host.clear();
    EXPECT_FALSE(HoleFtp(a).Ok);
}

TEST(EntpackeZip, FoldersOverwritingChoiceAndNamesThatLeaveTheTarget) {
    kvtest::TempFolder tmp;
    const std::string archiv = tmp / "a.zip";
    // The folder entry "doc/" comes after the file inside it, so the unpacker has to cope with a
    // folder that is already there.
    ASSERT_TRUE(SchreibeZip(U(archiv), {{"cty.csv", "K,USA;"}, {"doc/liesmich.txt", "hallo"}, {"doc/", ""}}));
    std::filesystem::create_directories(tmp / "ziel");
    Schreibe(tmp / "ziel/cty.csv", "alt");
    TZipOptionen o;
    TZipErgebnis r = EntpackeZip(U(archiv), U(tmp / "ziel"), o);
    EXPECT_TRUE(r.Vollstaendig);
    EXPECT_EQ(Lies(tmp / "ziel/cty.csv"), "K,USA;");
    EXPECT_EQ(Lies(tmp / "ziel/doc/liesmich.txt"), "hallo");
    // Only chosen base names, without their folders.
    o.NurNamen = {u"LIESMICH.TXT"};
    // The chosen name differs from the entry's in case and still matches. With the folder part
    // dropped, doc/liesmich.txt lands directly in flach.
    o.MitOrdnern = false;
    r = EntpackeZip(U(archiv), U(tmp / "flach"), o);
    EXPECT_TRUE(r.Vollstaendig);
    ASSERT_EQ(r.Dateien.size(), 1u);
    EXPECT_EQ(Lies(tmp / "flach/liesmich.txt"), "hallo");
    EXPECT_FALSE(std::filesystem::exists(tmp / "flach/cty.csv"));

    // Names that would leave the target write nothing outside it and make the result incomplete.
    const std::string boese = tmp / "b.zip";
    // "a/../../evil2" goes one level down and two up, so it would end beside "../evil" in the
    // TempFolder, just above the target innen.
    ASSERT_TRUE(SchreibeZip(U(boese), {{"../evil", "x"}, {"a/../../evil2", "x"}, {"/tmp/evil3", "x"}, {"gut.txt", "g"}}));
    r = EntpackeZip(U(boese), U(tmp / "innen"), TZipOptionen());
    EXPECT_TRUE(r.Geoeffnet);
    EXPECT_FALSE(r.Vollstaendig);
    EXPECT_EQ(Lies(tmp / "innen/gut.txt"), "g");
    EXPECT_FALSE(std::filesystem::exists(tmp / "evil"));
    EXPECT_FALSE(std::filesystem::exists(tmp / "evil2"));
    EXPECT_FALSE(std::filesystem::exists("/tmp/evil3"));
    // A link in the target is replaced, not followed.
    std::filesystem::create_directories(tmp / "l");
    Schreibe(tmp / "draussen.txt", "bleibt");
    std::filesystem::create_symlink(tmp / "draussen.txt", tmp / "l/gut.txt");
    // Written through the link, "g" would end up in draussen.txt.
    EntpackeZip(U(boese), U(tmp / "l"), TZipOptionen());
    EXPECT_EQ(Lies(tmp / "draussen.txt"), "bleibt");
    EXPECT_EQ(Lies(tmp / "l/gut.txt"), "g");
    // Entries above the limit and archives that are none.
    TZipOptionen klein;
    // Both files are above 3 bytes: "K,USA;" has 6 and "hallo" has 5.
    klein.MaxEintrag = 3;
    EXPECT_FALSE(EntpackeZip(U(archiv), U(tmp / "k"), klein).Vollstaendig);
    Schreibe(tmp / "kein.zip", "kein Archiv");
    EXPECT_FALSE(EntpackeZip(U(tmp / "kein.zip"), U(tmp / "k"), o).Geoeffnet);
}

}  // namespace
