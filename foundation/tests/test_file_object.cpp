#include "foundation/file_object.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/temp_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string Lies(const std::string& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
void Schreibe(const std::string& p, const std::string& inhalt) { std::ofstream(p, std::ios::binary) << inhalt; }
String U(const std::string& s) { return Utf8ToString(s); }

class FileObject : public ::testing::Test {
protected:
    kvtest::TempFolder tmp;
    String Pfad(const std::string& n) { return U(tmp / n); }
};

TEST_F(FileObject, TextAppendAndNoBreak) {
    String p = Pfad("a.txt");
    {
        TFileSS f(p, eFileText, false, false, 0);
        ASSERT_TRUE(f.open_append());  // creates the missing file
        EXPECT_TRUE(f.SetLn(u"eins", 0, false));
        f.close(false);
    }
    {
        TFileSS f(p, eFileText, false, false, 0);
        ASSERT_TRUE(f.open_append());
        EXPECT_TRUE(f.SetLn(u"zwei", 0, true));
        EXPECT_TRUE(f.SetLn(u"drei", 0, true));
        f.close(false);
    }
    EXPECT_EQ(Lies(tmp / "a.txt"), "eins\r\nzweidrei");
    TFileSS f(p, eFileListe, false, false, 0);
    EXPECT_FALSE(f.open_append());  // text files only
    EXPECT_FALSE(f.isopen);
}

TEST_F(FileObject, TextLinesAndUtf8) {
    // UTF-8 "Straße", plain ASCII, and a 1252 line with one byte above 127 that is no UTF-8.
    Schreibe(tmp / "u.txt", "Stra\xC3\x9F" "e\r\nabc\n\xE4x\r");
    TFileSS f(Pfad("u.txt"), eFileText, false, true, 0);
    EXPECT_FALSE(f.GetLn(0, true).size());  // not open yet
    ASSERT_TRUE(f.open());
    EXPECT_EQ(f.GetLn(0, true), u"Straße");
    EXPECT_EQ(f.GetLn(0, true), u"abc");
    EXPECT_EQ(f.GetLn(0, true), u"äx");
    EXPECT_TRUE(f.Ende());
    ASSERT_TRUE(f.reset());
    EXPECT_EQ(f.GetLn(0, false), U("Stra\xC3\x83\xC5\xB8" "e"));  // read in the 8-bit code page
}

TEST_F(FileObject, ListOnMissingAndExistingFile) {
    String p = Pfad("liste.txt");
    {
        TFileSS f(p, eFileListe, false, false, 0);
        ASSERT_TRUE(f.open());
        String s;
        EXPECT_FALSE(f.GetLn(s, -1, false));
        EXPECT_TRUE(f.SetLn(u"zeile", -1, false));
        EXPECT_FALSE(f.SetLn(u"x", 5, false));
        f.close(true);
    }
    EXPECT_EQ(Lies(tmp / "liste.txt"), "zeile\r\n");
    Schreibe(tmp / "zwei.txt", "a\r\nb\r\n");
    TFileSS f(Pfad("zwei.txt"), eFileListe, false, false, 0);
    ASSERT_TRUE(f.open());
    String s;
    EXPECT_TRUE(f.GetLn(s, -1, false));
    EXPECT_EQ(s, u"a");
    EXPECT_TRUE(f.GetLn(s, -1, false));
    EXPECT_EQ(s, u"b");
    EXPECT_TRUE(f.Ende());
    EXPECT_FALSE(f.GetLn(s, -1, false));
    EXPECT_FALSE(f.reset());
    EXPECT_EQ(f.GetLn(-1, false), u"a");
    // Freeing without close(true) keeps the file as it was.
    f.SetLn(u"neu", 0, false);
}

TEST_F(FileObject, StreamEndAndBinaryRecords) {
    Schreibe(tmp / "zehn.bin", "0123456789");
    TFileSS s(Pfad("zehn.bin"), eFileStream, false, true, 0);
    ASSERT_TRUE(s.open());
    EXPECT_FALSE(s.seek(8));  // moves, but answers false
    EXPECT_FALSE(s.Ende());
    s.seek(9);
    EXPECT_TRUE(s.Ende());

    TFileSS w(Pfad("rec.bin"), eFileFile, true, false, 4);
    ASSERT_TRUE(w.SetBuf("abcdefgh", 2));  // opens itself; two records of 4 bytes
    w.close(false);
    EXPECT_EQ(Lies(tmp / "rec.bin"), "abcdefgh");
    TFileSS r(Pfad("rec.bin"), eFileFile, false, true, 1);
    char buf[16] = {};
    Int64 n = 0;
    EXPECT_TRUE(r.GetBuf(buf, 16, n));
    EXPECT_EQ(n, 8);
    EXPECT_FALSE(r.SetBuf(buf, 1));  // read-only
    EXPECT_FALSE(r.GetBuf(buf, 16, n));
}

TEST_F(FileObject, RenameCloseAsAndDates) {
    Schreibe(tmp / "alt.txt", "alt");
    Schreibe(tmp / "ziel.txt", "ziel");
    TFileSS f(Pfad("alt.txt"), eFileText, false, true, 0);
    EXPECT_TRUE(f.renameTo(Pfad("alt.txt")));
    EXPECT_FALSE(f.renameTo(u""));
    EXPECT_TRUE(f.renameTo(Pfad("ziel.txt")));  // replaces the target in one step
    EXPECT_EQ(Lies(tmp / "ziel.txt"), "alt");
    EXPECT_FALSE(std::filesystem::exists(tmp / "alt.txt"));
    EXPECT_EQ(f.GetFileName(), Pfad("ziel.txt"));

    Schreibe(tmp / "b.txt", "b");
    TFileSS g(Pfad("b.txt"), eFileText, false, true, 0);
    ASSERT_TRUE(g.open());
    EXPECT_TRUE(g.closeAs(Pfad("ziel.txt")));
    EXPECT_EQ(Lies(tmp / "ziel.txt"), "b");
    EXPECT_FALSE(g.closeAs(Pfad("x.txt")));  // not open
    // A failed rename keeps both files: the target is a folder here.
    std::filesystem::create_directory(tmp / "ordner");
    Schreibe(tmp / "c.txt", "c");
    TFileSS h(Pfad("c.txt"), eFileText, false, true, 0);
    ASSERT_TRUE(h.open());
    EXPECT_FALSE(h.closeAs(Pfad("ordner")));
    EXPECT_EQ(Lies(tmp / "c.txt"), "c");
    EXPECT_TRUE(std::filesystem::is_directory(tmp / "ordner"));

    TFileSS fehlt(Pfad("fehlt.txt"), eFileText, false, true, 0);
    EXPECT_EQ(fehlt.size(), 0);
    EXPECT_EQ(fehlt.getFileDate(), -1);
    EXPECT_FALSE(fehlt.Exists());
    EXPECT_FALSE(fehlt.Delete());

    TFileSS d(Pfad("ziel.txt"), eFileText, false, false, 0);
    Integer packed = kv::detail::DateTimeToFileDate(EncodeDate(2021, 6, 15) + EncodeTime(13, 45, 30, 0));
    d.setFileDate(packed);
    EXPECT_EQ(d.getFileDate(), packed);
    EXPECT_DOUBLE_EQ(d.getFileDateDT(), EncodeDate(2021, 6, 15) + EncodeTime(13, 45, 30, 0));
    EXPECT_EQ(d.size(), 1);
    EXPECT_TRUE(d.Delete());
}

TEST_F(FileObject, ProcessLinesThroughHandler) {
    Schreibe(tmp / "q.txt", "\xEF\xBB\xBFl1\r\nl2\nl3\nl4\nl5");
    {
        TFileSS f(Pfad("q.txt"), eFileXText, false, true, 0);
        std::vector<Int64> pos;
        ASSERT_TRUE(f.LeseUndBearbeiteZeilen(
            [&](Int64 nr, Int64 filepos, String& s, bool& speichern, bool&) {
                pos.push_back(filepos);
                speichern = nr % 2 == 1;
                s += u"ü";
            },
            Pfad("ungerade.txt")));
        EXPECT_EQ(Lies(tmp / "ungerade.txt"), "l1\xC3\xBC\nl3\xC3\xBC\nl5\xC3\xBC\n");
        EXPECT_EQ(pos, (std::vector<Int64>{2, 4, 6, 8, 10}));
        EXPECT_EQ(f.xsize, 18);
        EXPECT_EQ(f.GetFileName(), Pfad("ungerade.txt"));
    }
    TFileSS f(Pfad("q.txt"), eFileXText, false, true, 0);
    ASSERT_TRUE(f.LeseUndBearbeiteZeilen([](Int64 nr, Int64, String&, bool&, bool& abbruch) { abbruch = nr == 3; },
                                         Pfad("zwei.txt")));
    EXPECT_EQ(Lies(tmp / "zwei.txt"), "l1\nl2\n");
    TFileSS t(Pfad("q.txt"), eFileText, false, true, 0);
    EXPECT_FALSE(t.LeseUndBearbeiteZeilen(nullptr, Pfad("x.txt")));
    EXPECT_FALSE(f.open());  // the kind works through LeseUndBearbeiteZeilen alone
}

}  // namespace
