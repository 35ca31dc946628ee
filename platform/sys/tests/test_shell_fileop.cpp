/*
 * Runs SHFileOperation on real files in a temporary folder and covers copying, moving, renaming
 * and deleting. The fixture turns relative names into paths below that folder, writes and reads
 * small files and packs the arguments of one call into an SHFILEOPSTRUCT. The tests compare the
 * return code and then look at the disk, because a refused or cancelled call has to leave the
 * files as they were. Steps within a test build on each other: later calls use files and folders
 * that earlier ones left behind.
 */
#include "platform/sys/shell_fileop.h"

#include "common/temp_folder.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/sys_error.h"

#include <gtest/gtest.h>

#include <fstream>

namespace fs = std::filesystem;

namespace {

class FileOpTest : public ::testing::Test {
protected:
    kvtest::TempFolder tmp;
    String p(const std::string& rel) { return Utf8ToString(tmp / rel); }
    void write(const std::string& rel, const std::string& body) {
        fs::create_directories(fs::path(tmp / rel).parent_path());
        // The temporary stream is destroyed at the end of the statement, so the body is on disk
        // before the operation under test looks for it.
        std::ofstream(tmp / rel) << body;
    }
    // A file that cannot be opened reads as an empty string, so comparing with non-empty text also
    // proves that the file exists.
    std::string read(const std::string& rel) {
        std::ifstream in(tmp / rel);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    // An empty confirm stands for nobody to ask. The aborted flag is handed out separately because
    // it can be set while the return code is 0.
    Integer run(Cardinal func, std::vector<String> from, std::vector<String> to, Word flags,
                std::function<bool(const String&)> confirm = {}, bool* aborted = nullptr) {
        SHFILEOPSTRUCT op;
        op.wFunc = func;
        op.pFrom = std::move(from);
        op.pTo = std::move(to);
        op.fFlags = flags;
        op.Bestaetigen = std::move(confirm);
        Integer rc = SHFileOperation(op);
        if (aborted) *aborted = op.fAnyOperationsAborted;
        return rc;
    }
};

TEST_F(FileOpTest, CopiesFilesAndTreesIntoFoldersOrUnderNewNames) {
    write("quelle/a.txt", "A");
    write("quelle/unter/b.txt", "B");
    write("quelle/c.adi", "C");
    // Has to exist beforehand: copying quelle onto an existing folder gives ziel/quelle, while the
    // missing kopie below becomes the new name of the copy.
    fs::create_directory(tmp / "ziel");

    EXPECT_EQ(run(FO_COPY, {p("quelle/a.txt")}, {p("ziel/")}, FOF_NOCONFIRMATION), 0);
    EXPECT_EQ(read("ziel/a.txt"), "A");
    EXPECT_EQ(run(FO_COPY, {p("quelle/a.txt")}, {p("ziel/neu.txt")}, FOF_NOCONFIRMATION), 0);
    EXPECT_EQ(read("ziel/neu.txt"), "A");

    EXPECT_EQ(run(FO_COPY, {p("quelle")}, {p("ziel")}, FOF_NOCONFIRMATION), 0);  // into the folder
    EXPECT_EQ(read("ziel/quelle/unter/b.txt"), "B");
    EXPECT_EQ(run(FO_COPY, {p("quelle")}, {p("kopie")}, FOF_NOCONFIRMATION), 0);  // new name
    EXPECT_EQ(read("kopie/unter/b.txt"), "B");

    // The target folder does not exist yet and is created by the call; with FOF_FILESONLY the
    // subfolder unter stays out.
    EXPECT_EQ(run(FO_COPY, {p("quelle/*.*")}, {p("nur dateien")}, FOF_NOCONFIRMATION | FOF_FILESONLY), 0);
    EXPECT_TRUE(fs::exists(tmp / "nur dateien/a.txt"));
    EXPECT_TRUE(fs::exists(tmp / "nur dateien/c.adi"));
    EXPECT_FALSE(fs::exists(tmp / "nur dateien/unter"));

    // Sources and targets are paired by position: a.txt becomes m1.txt, c.adi becomes m2.adi.
    EXPECT_EQ(run(FO_COPY, {p("quelle/a.txt"), p("quelle/c.adi")}, {p("m1.txt"), p("m2.adi")},
                  FOF_NOCONFIRMATION | FOF_MULTIDESTFILES), 0);
    EXPECT_EQ(read("m1.txt"), "A");
    EXPECT_EQ(read("m2.adi"), "C");
    // A copy carries the modification time of its source.
    EXPECT_EQ(fs::last_write_time(tmp / "m1.txt"), fs::last_write_time(tmp / "quelle/a.txt"));
}

TEST_F(FileOpTest, ReplacingAsksFirstAndNobodyToAskMeansNoReplace) {
    write("neu.txt", "neu");
    write("alt.txt", "alt");
    bool aborted = false;
    EXPECT_EQ(run(FO_COPY, {p("neu.txt")}, {p("alt.txt")}, 0, {}, &aborted), ERROR_CANCELLED);
    EXPECT_TRUE(aborted);
    EXPECT_EQ(read("alt.txt"), "alt");

    String asked;
    // A declined question is no error: the result is 0 and only the flag tells. The question names
    // the target about to be replaced, not the source.
    EXPECT_EQ(run(FO_COPY, {p("neu.txt")}, {p("alt.txt")}, 0, [&](const String& s) { asked = s; return false; }, &aborted), 0);
    EXPECT_TRUE(aborted);
    EXPECT_EQ(asked, p("alt.txt"));
    EXPECT_EQ(read("alt.txt"), "alt");

    EXPECT_EQ(run(FO_COPY, {p("neu.txt")}, {p("alt.txt")}, 0, [](const String&) { return true; }, &aborted), 0);
    EXPECT_FALSE(aborted);
    EXPECT_EQ(read("alt.txt"), "neu");
    // Puts the old text back, since the copy above already left "neu" there and the move would
    // otherwise prove nothing.
    write("alt.txt", "alt");
    EXPECT_EQ(run(FO_MOVE, {p("neu.txt")}, {p("alt.txt")}, FOF_NOCONFIRMATION), 0);
    EXPECT_EQ(read("alt.txt"), "neu");
    EXPECT_FALSE(fs::exists(tmp / "neu.txt"));
    for (const auto& e : fs::directory_iterator(tmp.path())) EXPECT_EQ(e.path().string().find(".kvtmp"), std::string::npos);
}

TEST_F(FileOpTest, MovesMergeRenamesRefuseAndDeletesAreGuarded) {
    write("a/x.txt", "x");
    write("a/sub/y.txt", "y");
    // Makes b/a exist before the move, so that a meets a folder of its own name and its content
    // has to join alt.txt.
    write("b/a/alt.txt", "alt");
    EXPECT_EQ(run(FO_MOVE, {p("a")}, {p("b")}, FOF_NOCONFIRMATION), 0);  // merges into b/a
    EXPECT_EQ(read("b/a/x.txt"), "x");
    EXPECT_EQ(read("b/a/sub/y.txt"), "y");
    EXPECT_EQ(read("b/a/alt.txt"), "alt");
    EXPECT_FALSE(fs::exists(tmp / "a"));

    write("c/z.txt", "z");
    // A rename takes the target as the exact new name, so an existing folder b is a conflict and
    // not a place to move into.
    EXPECT_EQ(run(FO_RENAME, {p("c")}, {p("b")}, FOF_NOCONFIRMATION), static_cast<Integer>(ERROR_ALREADY_EXISTS));
    EXPECT_TRUE(fs::exists(tmp / "c/z.txt"));
    EXPECT_EQ(run(FO_RENAME, {p("c")}, {p("d")}, FOF_NOCONFIRMATION | FOF_SILENT | FOF_ALLOWUNDO | FOF_FILESONLY), 0);
    EXPECT_EQ(read("d/z.txt"), "z");

    // The target lies inside the source; copying would keep meeting its own output.
    EXPECT_EQ(run(FO_COPY, {p("b")}, {p("b/a/drin")}, FOF_NOCONFIRMATION), static_cast<Integer>(ERROR_INVALID_PARAMETER));
    EXPECT_FALSE(fs::exists(tmp / "b/a/drin"));
    EXPECT_EQ(run(FO_COPY, {p("fehlt")}, {p("b")}, FOF_NOCONFIRMATION), static_cast<Integer>(ERROR_FILE_NOT_FOUND));

    EXPECT_EQ(run(FO_DELETE, {p("d")}, {}, 0), ERROR_CANCELLED);  // nobody asked, nothing deleted
    EXPECT_TRUE(fs::exists(tmp / "d/z.txt"));
    EXPECT_EQ(run(FO_DELETE, {p("d")}, {}, FOF_NOCONFIRMATION | FOF_SILENT), 0);
    EXPECT_FALSE(fs::exists(tmp / "d"));
    // The root folder is refused before any operation starts (checked with a rename, which could
    // do no harm if the guard were missing).
    EXPECT_EQ(run(FO_RENAME, {u"/"}, {p("wurzel")}, FOF_NOCONFIRMATION), static_cast<Integer>(ERROR_INVALID_PARAMETER));
    // Above the top folder a further .. stays there, so this spelling also ends at the root
    // although its text is not "/".
    EXPECT_EQ(run(FO_RENAME, {p("b/..") + u"/../../../../../.."}, {p("wurzel")}, FOF_NOCONFIRMATION),
              static_cast<Integer>(ERROR_INVALID_PARAMETER));
    EXPECT_EQ(run(FO_DELETE, {u""}, {}, FOF_NOCONFIRMATION), static_cast<Integer>(ERROR_INVALID_PARAMETER));
    EXPECT_TRUE(fs::exists(tmp / "b/a/x.txt"));
}

}  // namespace
