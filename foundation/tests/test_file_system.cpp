#include "foundation/file_system.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "platform/sys/tests/common/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string Lies(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
void Schreibe(const std::string& p, const std::string& inhalt) { std::ofstream(p, std::ios::binary) << inhalt; }
String U(const std::string& s) { return Utf8ToString(s); }

class FileSystem : public ::testing::Test {
protected:
    void SetUp() override {
        TMessageDialogHooks h;
        h.Fehler = [this](const String& f) { fehler.push_back(f); };
        SetMessageDialogHooks(h);
    }
    void TearDown() override { SetMessageDialogHooks({}); }
    String Pfad(const std::string& n) { return U(tmp / n); }
    kvtest::TempFolder tmp;
    std::vector<String> fehler;
    TFileBaseSS& fb = FileBase();
};

struct Meldung {
    enumKopieFortschritt mode;
    Integer akt, ges;
    String text;
};

TEST_F(FileSystem, BlockCopyReportsProgress) {
    Schreibe(tmp / "gross.bin", std::string(100000, 'x'));
    std::vector<Meldung> m;
    PFortschrittKopie h = [&](enumKopieFortschritt mode, Integer akt, Integer ges, const String& text, Integer,
                              Integer, const String&, bool&) { m.push_back({mode, akt, ges, text}); };
    ASSERT_TRUE(fb.Kopiere(Pfad("gross.bin"), Pfad("kopie.bin"), u"gross.bin", h));
    EXPECT_EQ(Lies(tmp / "kopie.bin"), std::string(100000, 'x'));
    ASSERT_EQ(m.size(), 7u);
    EXPECT_EQ(m[0].mode, eKopieFInit);
    EXPECT_EQ(m[0].text, Pfad("gross.bin"));
    EXPECT_EQ(m[0].ges, 27);
    EXPECT_EQ(m[1].mode, eKopieFInit);
    EXPECT_EQ(m[1].text, u"gross.bin");
    std::vector<Integer> pos;
    for (size_t i = 2; i < 6; ++i) {
        EXPECT_EQ(m[i].mode, eKopieFProgress);
        pos.push_back(m[i].akt);
    }
    EXPECT_EQ(pos, (std::vector<Integer>{8, 16, 24, 27}));
    EXPECT_EQ(m[6].mode, eKopieFEnd);
    EXPECT_EQ(fs::last_write_time(tmp / "kopie.bin"), fs::last_write_time(tmp / "gross.bin"));
    EXPECT_TRUE(fehler.empty());
}

TEST_F(FileSystem, BlockCopyFailuresLeaveNoPartialFile) {
    Schreibe(tmp / "leer.bin", "");
    EXPECT_FALSE(fb.Kopiere(Pfad("leer.bin"), Pfad("k.bin"), u"leer", nullptr));
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0], Uebersetze(u"Fehler beim Öffnen von") + u"\r" + Pfad("leer.bin"));
    EXPECT_FALSE(fs::exists(tmp / "k.bin"));

    // The target cannot take the file (a folder stands there): no partial copy remains.
    Schreibe(tmp / "q.bin", std::string(50000, 'q'));
    fs::create_directory(tmp / "ziel");
    Schreibe(tmp / "ziel/drin.txt", "bleibt");
    EXPECT_FALSE(fb.kopiere(Pfad("q.bin"), Pfad("ziel"), u"q", nullptr, nullptr));
    ASSERT_EQ(fehler.size(), 2u);
    EXPECT_EQ(fehler[1], Uebersetze(u"Fehler beim Kopieren von") + u"\r" + Pfad("q.bin"));
    EXPECT_EQ(Lies(tmp / "ziel/drin.txt"), "bleibt");
    EXPECT_FALSE(fs::exists(tmp / "ziel.kvpart"));

    // A handler that asks to stop ends the copy; the old target stays as it was.
    Schreibe(tmp / "alt.bin", "alt");
    PFortschrittKopie stopp = [](enumKopieFortschritt mode, Integer, Integer, const String&, Integer, Integer,
                                 const String&, bool& abbruch) { abbruch = mode == eKopieFProgress; };
    EXPECT_FALSE(fb.Kopiere(Pfad("q.bin"), Pfad("alt.bin"), u"q", stopp));
    EXPECT_EQ(Lies(tmp / "alt.bin"), "alt");
    EXPECT_EQ(fehler.size(), 2u);

    // Stopped while its bytes are written, a new target never appears under its name nor beside it;
    // a copy that ends replaces an old target and leaves nothing beside it.
    bool unterZiel = true, daneben = true;
    PFortschrittKopie mitten = [&](enumKopieFortschritt mode, Integer, Integer, const String&, Integer, Integer,
                                   const String&, bool& abbruch) {
        if (mode != eKopieFProgress) return;
        unterZiel = fs::exists(tmp / "neu.bin");
        daneben = fs::exists(tmp / "neu.bin.kvpart");
        abbruch = true;
    };
    EXPECT_FALSE(fb.Kopiere(Pfad("q.bin"), Pfad("neu.bin"), u"q", mitten));
    EXPECT_FALSE(unterZiel);
    EXPECT_FALSE(daneben);
    EXPECT_FALSE(fs::exists(tmp / "neu.bin"));
    EXPECT_TRUE(fb.Kopiere(Pfad("q.bin"), Pfad("alt.bin"), u"q", nullptr));
    EXPECT_EQ(Lies(tmp / "alt.bin"), std::string(50000, 'q'));
    // The same for a large file, which is written beside its target first.
    Schreibe(tmp / "gross.bin", std::string(3 << 20, 'g'));
    EXPECT_FALSE(fb.Kopiere(Pfad("gross.bin"), Pfad("neu.bin"), u"g", mitten));
    EXPECT_FALSE(unterZiel) << "never under the target's name before it is whole";
    EXPECT_FALSE(fs::exists(tmp / "neu.bin"));
    EXPECT_FALSE(fs::exists(tmp / "neu.bin.kvpart"));
    EXPECT_TRUE(fb.Kopiere(Pfad("gross.bin"), Pfad("alt.bin"), u"g", nullptr));
    EXPECT_EQ(fs::file_size(tmp / "alt.bin"), size_t(3 << 20));
    std::vector<std::string> namen;
    for (const auto& e : fs::directory_iterator(tmp.path())) namen.push_back(e.path().filename().string());
    EXPECT_EQ(std::count_if(namen.begin(), namen.end(), [](const std::string& n) { return n.find(".kvpart") != std::string::npos; }), 0);
    EXPECT_EQ(fehler.size(), 2u);
}

TEST_F(FileSystem, BlockCopyShowsItsProgressInTheWindow) {
    Application->Initialize();
    TLabel label(nullptr);
    TProgressBar balken(nullptr);
    Schreibe(tmp / "q.bin", std::string(70000, 'q'));
    ASSERT_TRUE(fb.kopiere(Pfad("q.bin"), Pfad("z.bin"), u"kurz", &label, &balken));
    EXPECT_EQ(label.Caption(), u"kurz");
    EXPECT_EQ(balken.Max(), 27);
    EXPECT_EQ(balken.Position(), 27);
    EXPECT_EQ(Lies(tmp / "z.bin"), std::string(70000, 'q'));
}

TEST_F(FileSystem, SingleFiles) {
    EXPECT_EQ(fb.SizeDat(Pfad("fehlt")), 0);
    EXPECT_TRUE(fb.EraseDat(Pfad("fehlt")));
    Schreibe(tmp / "a", "aaa");
    Schreibe(tmp / "b", "b");
    EXPECT_EQ(fb.SizeDat(Pfad("a")), 3);
    EXPECT_TRUE(fb.RenameDat(Pfad("a"), Pfad("a")));
    EXPECT_FALSE(fb.RenameDat(Pfad("a"), u""));
    EXPECT_FALSE(fb.RenameDat(Pfad("fehlt"), Pfad("c")));
    EXPECT_TRUE(fb.RenameDat(Pfad("a"), Pfad("b")));
    EXPECT_EQ(Lies(tmp / "b"), "aaa");
    EXPECT_TRUE(fb.CopyFile(Pfad("b"), Pfad("c")));
    EXPECT_EQ(Lies(tmp / "c"), "aaa");
    EXPECT_TRUE(fb.EraseDat(Pfad("c")));
    EXPECT_FALSE(fs::exists(tmp / "c"));
    EXPECT_FALSE(fb.FileAge(Pfad("b")).empty());
    EXPECT_TRUE(fb.FileAge(Pfad("fehlt")).empty());
    EXPECT_GT(fb.FileDatum(Pfad("b")), 0);
}

TEST_F(FileSystem, PathTexts) {
    EXPECT_EQ(fb.AddBackSlash(u""), u"");
    EXPECT_EQ(fb.AddBackSlash(u"/data"), u"/data/");
    EXPECT_EQ(fb.AddBackSlash(u"/data/"), u"/data/");
    struct { const char16_t* in; const char16_t* out; } jp[] = {
        {u"/data/x.txt", u"/data"}, {u"/x.txt", u"/"}, {u"x.txt", u""}, {u"", u""}};
    for (auto& c : jp) EXPECT_EQ(fb.JustPathname(c.in), c.out) << std::string(c.in, c.in + 0);
    Word dot = 0;
    EXPECT_FALSE(fb.HasExtension(u"my.dir/file", dot));
    EXPECT_EQ(dot, 3);
    EXPECT_EQ(fb.JustExtension(u"photo.jpeg"), u"jpe");
    EXPECT_EQ(fb.changeextension(u"a.b.txt", u".bak"), u"a.b.bak");
    EXPECT_EQ(fb.changeextension(u"readme", u".txt"), u"readme.txt");
    EXPECT_EQ(fb.GetNurDateiname(u"/x/name.tar.gz"), u"name.tar");
    EXPECT_EQ(fb.GetNurDateiname(u"/x/name"), u"name");
    EXPECT_TRUE(fb.IstRootDir(u"/x"));
    EXPECT_FALSE(fb.IstRootDir(u"data/x"));
    EXPECT_FALSE(fb.IstRootDir(u"D:\\x"));
    EXPECT_EQ(fb.ExtractFilePathOhneLW(u"/a/b.txt"), u"/a/");
    EXPECT_EQ(fb.ExtractFileDir(u"/a/b.txt"), u"/a");
}

TEST_F(FileSystem, ListingsByExtension) {
    for (const char* n : {"a.JPG", "b.jpeg", "c.png"}) Schreibe(tmp / n, "x");
    fs::create_directory(tmp / "d");
    String o = Pfad("");
    EXPECT_EQ(fb.AnzDateienImOrdner(U(tmp.path()), u".jpg.jpeg"), 2);
    EXPECT_EQ(fb.AnzDateienImOrdner(U(tmp.path()), u".jpg"), 1);
    EXPECT_EQ(fb.DateiImOrdner(U(tmp.path()), 2, u".jpg.jpeg"), u"b.jpeg");
    EXPECT_EQ(fb.DateiImOrdner(U(tmp.path()), 3, u".jpg.jpeg"), u"");
    Schreibe(tmp / "d/e.bin", "12345");
    TSearchRec r;
    ASSERT_EQ(FindFirst(o + u"d", 255, r), 0);
    Int64 ordnerEintrag = r.Size;
    FindClose(r);
    // Files of the tree plus the listing's figure for the folder entry.
    EXPECT_EQ(fb.OrdnerGroesse(o), 3 + 5 + ordnerEintrag);
}

TEST_F(FileSystem, DeleteFilesByEndingThenRestore) {
    String o = Pfad("");
    Schreibe(tmp / "T1.IX", "1");
    Schreibe(tmp / "T2.IX", "2");
    Schreibe(tmp / "T1.DAT", "alt");
    Schreibe(tmp / "T1.SAV", "gesichert");
    fb.LoescheDateien(o, u".XX", nullptr, nullptr);  // no file has it: nothing happens
    EXPECT_TRUE(fs::exists(tmp / "T1.SAV"));
    fb.LoescheDateien(o, u".IX", nullptr, nullptr);
    EXPECT_FALSE(fs::exists(tmp / "T1.IX"));
    EXPECT_FALSE(fs::exists(tmp / "T2.IX"));
    EXPECT_FALSE(fs::exists(tmp / "T1.SAV"));
    EXPECT_EQ(Lies(tmp / "T1.DAT"), "gesichert");
}

TEST_F(FileSystem, FoldersAndRecursiveDeleteStaysInside) {
    String neu = Pfad("neu");
    EXPECT_TRUE(fb.MkDir(neu));
    EXPECT_TRUE(fb.MkDir(neu));
    EXPECT_FALSE(fb.MkDir(u""));
    EXPECT_FALSE(fb.MkDir(Pfad("fehlt/tief")));
    ASSERT_EQ(fehler.size(), 1u);
    EXPECT_EQ(fehler[0], Uebersetze(u"Fehler beim Erstellen des Ordners") + u"\r" + Pfad("fehlt/tief"));
    fb.ForceDirectories(Pfad("x/y/z/"));
    EXPECT_TRUE(fs::is_directory(tmp / "x/y/z"));
    String vorher = fb.GetDir();
    EXPECT_TRUE(fb.ChDir(Pfad("x/y"), false));
    EXPECT_EQ(fb.GetDir(), Pfad("x/y"));
    EXPECT_FALSE(fb.ChDir(Pfad("nichtda"), false));
    EXPECT_TRUE(fb.ChDir(vorher, false));

    // Outside the folder: a file that a link inside points to.
    kvtest::TempFolder draussen;
    Schreibe(draussen / "wert.txt", "bleibt");
    fs::create_directories(tmp / "weg/sub");
    Schreibe(tmp / "weg/sub/f.txt", "f");
    fs::create_directory_symlink(draussen.path(), tmp / "weg/link");
    EXPECT_FALSE(fb.LoescheVerzeichnis(Pfad("weg"), false));  // not empty
    EXPECT_TRUE(fb.LoescheVerzeichnis(Pfad("weg"), true));
    EXPECT_FALSE(fs::exists(tmp / "weg"));
    EXPECT_EQ(Lies(draussen / "wert.txt"), "bleibt");
    // A link given as the folder is not followed.
    fs::create_directory_symlink(draussen.path(), tmp / "zeiger");
    EXPECT_FALSE(fb.LoescheVerzeichnis(Pfad("zeiger"), true));
    EXPECT_EQ(Lies(draussen / "wert.txt"), "bleibt");
    EXPECT_FALSE(fb.LoescheVerzeichnis(u"/", true));
}

TEST_F(FileSystem, DrivesAndShellOperations) {
    EXPECT_EQ(fb.DiskFree(7), -1);
    EXPECT_GT(fb.DiskSize(0), 0);
    fs::create_directories(tmp / "von");
    Schreibe(tmp / "von/a.txt", "a");
    EXPECT_TRUE(fb.CopyFileXP(Pfad("von/a.txt"), Pfad("b.txt"), u"", 0, 0));
    EXPECT_EQ(Lies(tmp / "b.txt"), "a");
    EXPECT_TRUE(fb.CopyDirXP(Pfad("von"), Pfad("nach"), false, 0, 0));
    EXPECT_EQ(Lies(tmp / "nach/a.txt"), "a");
    EXPECT_TRUE(fb.RenameDirXP(Pfad("nach"), Pfad("umbenannt")));
    EXPECT_TRUE(fs::exists(tmp / "umbenannt/a.txt"));
    kvtest::TempFolder draussen;
    Schreibe(draussen / "wert.txt", "bleibt");
    fs::create_directory_symlink(draussen.path(), tmp / "umbenannt/link");
    EXPECT_TRUE(fb.DelDirXP(Pfad("umbenannt"), true, 0));
    EXPECT_FALSE(fs::exists(tmp / "umbenannt"));
    EXPECT_EQ(Lies(draussen / "wert.txt"), "bleibt");
    // Styling of system windows is switched off around the shell copy and restored.
    std::vector<int> ablauf;
    SetSysStyleHooks({[&](bool) { ablauf.push_back(1); return true; }, [&](bool ein) { ablauf.push_back(ein ? 2 : 3); }});
    EXPECT_FALSE(fb.CopyFileXP(Pfad("fehlt.txt"), Pfad("c.txt"), u"Kopie", 0, 0));
    EXPECT_EQ(ablauf, (std::vector<int>{1, 2}));
    SetSysStyleHooks({});
}

}  // namespace
