/*
 * Pins down the path and file functions in two layers: pure text functions that never need the
 * disk, then calls that work on a temporary folder. Program paths use "/", and PfadText turns
 * Windows literals into that form before they are used. The file calls report failure by their
 * return value, in several cases with the reason in GetLastError. Searches and look-ups ignore
 * case although the file system underneath does not, so the order of names decides between
 * near-equal ones.
 */
#include "platform/sys/paths.h"

#include "common/temp_folder.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/sys_error.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

TEST(PathText, WindowsLiteralsBecomeProgramPaths) {
    // A drive letter and its colon are dropped and backslashes turned, so "d:x\y" stays relative
    // as "x/y".
    struct Case { const char16_t* in; const char16_t* out; };
    const Case cases[] = {
        {u"Daten\\", u"Daten/"},
        {u"Backup\\auto\\", u"Backup/auto/"},
        {u"C:\\Korvane\\Daten\\kv.db", u"/Korvane/Daten/kv.db"},
        {u"d:x\\y", u"x/y"},
        {u"/schon/so/", u"/schon/so/"},
        {u"", u""},
        {u"1:\\x", u"1:/x"},  // no drive letter
    };
    for (const Case& c : cases) EXPECT_EQ(PfadText(c.in), c.out) << StringToUtf8(c.in);
    EXPECT_TRUE(IsAbsolutePath(u"/a"));
    EXPECT_FALSE(IsAbsolutePath(u"a/b"));
    EXPECT_FALSE(IsAbsolutePath(u""));
    // Judges the text as it stands; a Windows literal has to go through PfadText first.
    EXPECT_FALSE(IsAbsolutePath(u"C:\\a"));
}

TEST(PathText, PartsOfAPath) {
    // The path part keeps its last slash and the dir part drops it, except for the root: "/x"
    // gives "/" for both. A dot in a folder name makes no extension, so "/a.d/b" has none, while
    // ".profile" counts as an extension as a whole.
    struct Case { const char16_t* in; const char16_t* path; const char16_t* dir; const char16_t* name; const char16_t* ext; };
    const Case cases[] = {
        {u"/a/b/c.txt", u"/a/b/", u"/a/b", u"c.txt", u".txt"},
        {u"/a.d/b", u"/a.d/", u"/a.d", u"b", u""},
        {u"c.tar.gz", u"", u"", u"c.tar.gz", u".gz"},
        {u"/x", u"/", u"/", u"x", u""},
        {u"/a/b/", u"/a/b/", u"/a/b", u"", u""},
        {u"dir/.profile", u"dir/", u"dir", u".profile", u".profile"},
        {u"", u"", u"", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(StringToUtf8(c.in));
        EXPECT_EQ(ExtractFilePath(c.in), c.path);
        EXPECT_EQ(ExtractFileDir(c.in), c.dir);
        EXPECT_EQ(ExtractFileName(c.in), c.name);
        EXPECT_EQ(ExtractFileExt(c.in), c.ext);
    }
    EXPECT_EQ(ChangeFileExt(u"/a/kv.DAT", u".SIK"), u"/a/kv.SIK");
    // The dot in "/a.b" belongs to the folder, so the extension is added instead of replacing from
    // that dot on.
    EXPECT_EQ(ChangeFileExt(u"/a.b/kv", u".db"), u"/a.b/kv.db");
    EXPECT_EQ(ChangeFileExt(u"x.txt", u""), u"x");
    EXPECT_EQ(IncludeTrailingPathDelimiter(u"/a"), u"/a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter(u"/a/"), u"/a/");
    EXPECT_EQ(IncludeTrailingPathDelimiter(u""), u"");  // never the root folder
    EXPECT_EQ(ExcludeTrailingPathDelimiter(u"/a/"), u"/a");
    EXPECT_EQ(ExcludeTrailingPathDelimiter(u"/a"), u"/a");
    // The root keeps its slash, as removing it would leave an empty path.
    EXPECT_EQ(ExcludeTrailingPathDelimiter(u"/"), u"/");
}

class FilesTest : public ::testing::Test {
protected:
    kvtest::TempFolder tmp;
    // Built from tmp and therefore declared after it. It ends in "/" so that tests can append
    // names directly.
    String root = Utf8ToString(tmp.path()) + u"/";
    // Overwrites an existing file. The parent folder must exist, because a stream creates none.
    void touch(const std::string& rel, const std::string& body = "x") { std::ofstream(tmp / rel) << body; }
};

TEST_F(FilesTest, ExistenceCreateDeleteAndRenameOverExisting) {
    touch("a.txt", "alt");
    touch("b.txt", "neu");
    EXPECT_TRUE(FileExists(root + u"a.txt"));
    EXPECT_FALSE(FileExists(root));  // a folder is no file
    EXPECT_TRUE(DirectoryExists(root));
    EXPECT_FALSE(DirectoryExists(root + u"a.txt"));
    EXPECT_FALSE(FileExists(u""));

    EXPECT_TRUE(ForceDirectories(root + u"x/y/z/"));
    EXPECT_TRUE(DirectoryExists(root + u"x/y/z"));
    EXPECT_TRUE(ForceDirectories(root + u"x/y"));  // existing
    // a.txt is a file, so no folder can be made below it.
    EXPECT_FALSE(ForceDirectories(root + u"a.txt/sub"));
    EXPECT_FALSE(ForceDirectories(u""));

    EXPECT_TRUE(RenameFile(root + u"b.txt", root + u"a.txt"));
    EXPECT_FALSE(FileExists(root + u"b.txt"));
    std::ifstream in(tmp / "a.txt");
    std::string body;
    in >> body;
    // Reading "neu" proves that the content of b.txt replaced the old a.txt; with "alt" the target
    // would have survived.
    EXPECT_EQ(body, "neu");
    EXPECT_FALSE(RenameFile(root + u"fehlt.txt", root + u"c.txt"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);

    EXPECT_TRUE(DeleteFile(root + u"a.txt"));
    EXPECT_FALSE(DeleteFile(root + u"a.txt"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(DeleteFile(root + u"x"));  // folders are not deleted as files
    EXPECT_TRUE(DirectoryExists(root + u"x"));
}

TEST_F(FilesTest, SingleFoldersCurrentFolderAndDiskSpace) {
    EXPECT_TRUE(CreateDir(root + u"eins/"));
    EXPECT_TRUE(CreateDir(root + u"eins"));  // exists
    EXPECT_FALSE(CreateDir(root + u"zwei/drei"));  // one level only
    touch("eins/datei");
    EXPECT_FALSE(RemoveDir(root + u"eins"));  // not empty
    std::filesystem::remove(tmp / "eins/datei");
    EXPECT_TRUE(RemoveDir(root + u"eins/"));
    EXPECT_FALSE(DirectoryExists(root + u"eins"));

    // The current folder belongs to the whole process, so it is put back before the temporary
    // folder goes and before other tests run.
    const String before = GetCurrentDir();
    ASSERT_TRUE(SetCurrentDir(root));
    // The system reports the folder with links resolved, so the expected path is resolved too.
    EXPECT_EQ(GetCurrentDir(), Utf8ToString(std::filesystem::canonical(tmp.path()).string()));
    EXPECT_FALSE(SetCurrentDir(root + u"fehlt"));
    EXPECT_TRUE(SetCurrentDir(before));

    UInt64 avail = 0, total = 0, free = 0;
    ASSERT_TRUE(GetDiskFreeSpaceEx(root, &avail, &total, &free));
    EXPECT_GT(total, 0u);
    // Blocks reserved for the superuser count as free but not as available.
    EXPECT_LE(avail, free);
    EXPECT_LE(free, total);
    EXPECT_FALSE(GetDiskFreeSpaceEx(root + u"fehlt/", &avail, &total, &free));
}

TEST_F(FilesTest, ListingMatchesMasksCaseBlindAndHonoursAttributes) {
    touch("kv6pro.dat", "12345");
    touch("KVDX.DAT");
    touch("notiz.txt");
    touch(".versteckt.dat");
    std::filesystem::create_directory(tmp / "Unter.dat");

    // Collects names until the return code is no longer 0. FindClose also runs when FindFirst
    // found nothing.
    auto list = [&](const String& pattern, Integer attr) {
        std::vector<String> names;
        TSearchRec f;
        for (Integer rc = FindFirst(pattern, attr, f); rc == 0; rc = FindNext(f)) names.push_back(f.Name);
        FindClose(f);
        return names;
    };
    // faArchive alone leaves out the hidden file and the folder. Names come in code order,
    // capitals before small letters, so "KVDX.DAT" precedes "kv6pro.dat".
    EXPECT_EQ(list(root + u"*.DAT", faArchive), (std::vector<String>{u"KVDX.DAT", u"kv6pro.dat"}));
    EXPECT_EQ(list(root + u"*.dat", faAnyFile),
              (std::vector<String>{u".versteckt.dat", u"KVDX.DAT", u"Unter.dat", u"kv6pro.dat"}));
    // "?" stands for exactly one character, here the 6; "KVDX.DAT" does not fit.
    EXPECT_EQ(list(root + u"KV?PRO.*", 255), (std::vector<String>{u"kv6pro.dat"}));
    // Four files, one folder and the two dot entries make 7.
    EXPECT_EQ(list(root + u"*.*", 255).size(), 7u);  // with "." and ".."

    TSearchRec f;
    ASSERT_EQ(FindFirst(root + u"kv6pro.dat", faAnyFile, f), 0);
    EXPECT_EQ(f.Size, 5);
    EXPECT_EQ(f.Attr & faDirectory, 0);
    EXPECT_GT(f.TimeStamp, 40000.0);
    // A name without wildcards gives one match, and the next step ends the search.
    EXPECT_EQ(FindNext(f), static_cast<Integer>(ERROR_NO_MORE_FILES));
    FindClose(f);
    ASSERT_EQ(FindFirst(root + u"unter.DAT", faDirectory, f), 0);
    EXPECT_NE(f.Attr & faDirectory, 0);
    FindClose(f);

    // An existing folder without a match and a missing folder give different codes, so callers can
    // tell them apart.
    EXPECT_EQ(FindFirst(root + u"*.xyz", 255, f), static_cast<Integer>(ERROR_FILE_NOT_FOUND));
    EXPECT_EQ(FindFirst(root + u"fehlt/*.*", 255, f), static_cast<Integer>(ERROR_PATH_NOT_FOUND));
    // Continuing after a failed FindFirst ends cleanly and brings back no entry of an earlier
    // search.
    EXPECT_EQ(FindNext(f), static_cast<Integer>(ERROR_NO_MORE_FILES));
}

TEST_F(FilesTest, CaseBlindLookUpFindsTheNameOnDisk) {
    std::filesystem::create_directory(tmp / "Daten");
    touch("Daten/kv6pro.dat");
    touch("Daten/Both.dat");
    // Differs from the file above in case alone, which needs a file system that tells the two
    // apart.
    touch("Daten/BOTH.DAT");
    EXPECT_EQ(kv::sys::ResolveFileCase(root + u"Daten/KV6PRO.DAT"), root + u"Daten/kv6pro.dat");
    // Folder names in the path are matched without regard to case as well.
    EXPECT_EQ(kv::sys::ResolveFileCase(root + u"DATEN/Kv6Pro.Dat"), root + u"Daten/kv6pro.dat");
    EXPECT_EQ(kv::sys::ResolveFileCase(root + u"Daten/BOTH.DAT"), root + u"Daten/BOTH.DAT");  // exact wins
    // Neither file matches exactly, and "O" sorts before "o", so BOTH.DAT wins over Both.dat.
    EXPECT_EQ(kv::sys::ResolveFileCase(root + u"daten/both.dat"), root + u"Daten/BOTH.DAT");  // first in order
    EXPECT_EQ(kv::sys::ResolveFileCase(root + u"Daten/fehlt.dat"), u"");
    EXPECT_EQ(kv::sys::ResolveFileCase(u""), u"");
    EXPECT_TRUE(kv::sys::MatchesMask(u"Kv6Pro.DAT", u"*.dat"));
    // As on Windows, "*.*" also takes names without a dot.
    EXPECT_TRUE(kv::sys::MatchesMask(u"ohne", u"*.*"));
    // The mask must cover the whole name, not just its beginning.
    EXPECT_FALSE(kv::sys::MatchesMask(u"a.datx", u"*.dat"));
}

}  // namespace
