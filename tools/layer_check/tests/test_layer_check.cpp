// The layer check on a small tree of its own: three libraries in a row, one with Qt kept private,
// and a program on top.
#include "layer_check.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

namespace fs = std::filesystem;
using namespace kv::detail;

namespace {

const char* const kList = R"(# a comment
external Qt     Qt6::Core            headers Q* Qt*/  folder qt
external GTest  GTest::gtest         headers gtest/
tests uses GTest
lib     kv_low   low   private Qt
lib     kv_mid   mid   uses kv_low
lib     kv_side  side  uses kv_low  private Qt
lib     kv_high  high  uses kv_mid
lib     kv_top   all/top  uses kv_high
group   kv_all   all
program app      app   uses kv_high
)";

// Gives each test a fresh tree on disk. The list is parsed again on each call of Includes or
// Links, so a test may rewrite cmake/layers.txt first.
class LayerCheck : public ::testing::Test {
protected:
    // The random suffix keeps tests that run at the same time out of each other's folder. The
    // source files written here hold no include, so an include finding comes from what the test
    // adds.
    void SetUp() override {
        std::random_device rd;
        root_ = fs::temp_directory_path() / ("kv_layer_check_" + std::to_string(rd()));
        fs::create_directories(root_);
        Write("cmake/layers.txt", kList);
        for (const char* f : {"low/l.h", "low/qt/q.h", "low/tests/helper.h", "low/bench/common/start.h",
                              "low/bench/bench_l.cpp", "mid/m.h", "high/h.h", "all/top/t.h", "app/main.cpp"})
            Write(f, "#pragma once\n");
    }
    void TearDown() override { fs::remove_all(root_); }

    // Makes the parent folders first, since ofstream creates none. An existing file is replaced,
    // and the temporary stream closes at the end of its statement, so the text is on disk before a
    // check reads it.
    void Write(const std::string& rel, const std::string& text) {
        fs::create_directories((root_ / rel).parent_path());
        std::ofstream(root_ / rel) << text;
    }

    // The findings of list and includes as "file:line: text".
    std::vector<std::string> Includes() {
        // Findings about the list go in first, so a broken list also fails a test that expects an
        // exact result.
        std::vector<LayerFinding> f;
        const LayerList list(root_ / "cmake/layers.txt", "cmake/layers.txt", f);
        for (const auto& x : CheckLayerIncludes(list, root_)) f.push_back(x);
        return Shown(f);
    }
    std::vector<std::string> Links(const std::string& table) {
        Write("build/links.txt", table);
        std::vector<LayerFinding> f;
        const LayerList list(root_ / "cmake/layers.txt", "cmake/layers.txt", f);
        for (const auto& x : CheckLayerLinks(list, root_, root_ / "build/links.txt")) f.push_back(x);
        return Shown(f);
    }
    static std::vector<std::string> Shown(const std::vector<LayerFinding>& f) {
        std::vector<std::string> r;
        for (const auto& x : f) r.push_back(x.file + ":" + std::to_string(x.line) + ": " + x.text);
        return r;
    }

    fs::path root_;
};

// Uses pass on: kv_high reaches low/l.h through kv_mid. Private ones do not: the tests of kv_low
// may include QString, those of kv_mid may not. kv_side may include low/qt/q.h in a source because
// it lists Qt as private itself. Two findings remain, both in the tests of kv_mid.
TEST_F(LayerCheck, TheTreeAsListedPasses) {
    Write("high/h.cpp", "#include \"high/h.h\"\n#include \"low/l.h\"\n#include <vector>\n");
    Write("low/l.cpp", "#include <QString>\n#include <QtCore/QObject>\n#include \"low/qt/q.h\"\n");
    Write("low/qt/q2.h", "#include <QWidget>\n");
    Write("mid/tests/test_m.cpp", "#include <gtest/gtest.h>\n#include \"low/tests/helper.h\"\n#include <QString>\n");
    Write("low/tests/test_l.cpp", "#include <gtest/gtest.h>\n#include \"low/qt/q.h\"\n#include <QString>\n");
    Write("side/s.cpp", "#include \"low/qt/q.h\"\n");
    Write("all/tests/test_a.cpp", "#include \"all/top/t.h\"\n#include \"low/l.h\"\n");
    // Benchmarks start the program as the tests do: their library's test helpers and those below,
    // and the benchmark helpers below.
    Write("mid/tests/common/start.h", "#pragma once\n");
    Write("mid/bench/bench_m.cpp", "#include \"mid/tests/common/start.h\"\n#include \"low/tests/helper.h\"\n"
                                   "#include \"low/bench/common/start.h\"\n");
    Write("mid/tests/test_b.cpp", "#include \"mid/bench/bench_m.cpp\"\n");
    // The vectors are compared in order: test_b.cpp is written after test_m.cpp but expected
    // before it.
    EXPECT_EQ(Includes(), (std::vector<std::string>{"mid/tests/test_b.cpp:1: kv_mid (tests) may not include its benchmark file mid/bench/bench_m.cpp",
                                                    "mid/tests/test_m.cpp:3: kv_mid (tests) may not include QString (Qt)"}));
}

// Each file with one include the list does not allow: the finding names file, line and why.
TEST_F(LayerCheck, IncludesTheListDoesNotAllowAreNamedWithFileAndLine) {
    struct Fall {
        const char* file;
        const char* text;
        const char* finding;
    };
    // In low/own.h the quoted include is resolved from the folder of the including file: "qt/q.h"
    // is reported as low/qt/q.h. high/tests/x.h counts as tests although it is a header.
    const Fall faelle[] = {
        {"mid/up.cpp", "#include <vector>\n#include \"high/h.h\"\n", "mid/up.cpp:2: kv_mid (source) may not include high/h.h (kv_high)"},
        {"low/up.h", "#include \"mid/m.h\"\n", "low/up.h:1: kv_low (public header) may not include mid/m.h (kv_mid)"},
        {"low/leak.h", "#pragma once\n#include <QString>\n", "low/leak.h:2: kv_low (public header) may not include QString (Qt)"},
        {"mid/qt.cpp", "#include <QtCore/QString>\n", "mid/qt.cpp:1: kv_mid (source) may not include QtCore/QString (Qt)"},
        {"low/own.h", "#include \"qt/q.h\"\n", "low/own.h:1: the public header includes the private header low/qt/q.h"},
        {"mid/other.cpp", "#include \"low/qt/q.h\"\n", "mid/other.cpp:1: kv_mid may not include low/qt/q.h, a private header of kv_low"},
        {"side/pub.h", "#include \"low/qt/q.h\"\n", "side/pub.h:1: kv_side may not include low/qt/q.h, a private header of kv_low"},
        {"mid/gtest.cpp", "#include <gtest/gtest.h>\n", "mid/gtest.cpp:1: kv_mid (source) may not include gtest/gtest.h (GTest)"},
        {"mid/helper.cpp", "#include \"low/tests/helper.h\"\n", "mid/helper.cpp:1: kv_mid may not include low/tests/helper.h, a test file of kv_low"},
        {"mid/b.cpp", "#include \"low/bench/common/start.h\"\n",
         "mid/b.cpp:1: kv_mid may not include low/bench/common/start.h, a benchmark file of kv_low"},
        {"mid/bench/bench_x.cpp", "#include \"low/bench/bench_l.cpp\"\n",
         "mid/bench/bench_x.cpp:1: kv_mid may not include low/bench/bench_l.cpp, a benchmark file of kv_low"},
        {"high/tests/x.h", "#include \"app/main.cpp\"\n", "high/tests/x.h:1: kv_high (tests) may not include app/main.cpp (app)"},
        {"stray/s.cpp", "\n", "stray/s.cpp:0: lies in no folder of the layer list"},
        {"all/loose.cpp", "\n", "all/loose.cpp:0: lies in the group kv_all but in none of its libraries"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.file);
        Write(f.file, f.text);
        EXPECT_EQ(Includes(), std::vector<std::string>{f.finding});
        // Removed again, or this finding would turn up in the next case as well.
        fs::remove(root_ / f.file);
    }
}

TEST_F(LayerCheck, CommentedIncludesAndBuildTreesAreNotRead) {
    // kv_mid may not include high/h.h, so either commented line would give a finding if it were
    // read.
    Write("mid/c.cpp", "/*\n#include \"high/h.h\"\n*/\n// #include \"high/h.h\"\n");
    Write("build/test/gen.cpp", "#include \"high/h.h\"\n");
    Write(".git/x.h", "#include \"high/h.h\"\n");
    EXPECT_TRUE(Includes().empty());
}

// A list line may only name what stands above it, so the list itself has no cycle.
TEST_F(LayerCheck, TheListRefusesHigherAndUnknownNames) {
    Write("cmake/layers.txt", std::string(kList) + "lib kv_bad bad uses kv_later app\nlib kv_later later\nlib kv_two mid\n");
    fs::create_directories(root_ / "bad");
    EXPECT_EQ(Includes(), (std::vector<std::string>{
                              "cmake/layers.txt:12: kv_bad uses kv_later, which is not listed above it",
                              "cmake/layers.txt:12: kv_bad uses the program app",
                              "cmake/layers.txt:14: kv_two has the folder of kv_mid",
                          }));
}

TEST_F(LayerCheck, LinksTheListDoesNotAllowAreNamedWithTheirCMakeLine) {
    Write("mid/CMakeLists.txt", "kv_library(kv_mid)\ntarget_link_libraries(kv_mid PRIVATE kv_high Qt6::Core)\n");
    Write("app/CMakeLists.txt", "kv_program(app)\ntarget_link_libraries(app PRIVATE -lfoo)\n");
    // The row of kv_low passes because Qt is private to it, and the one of kv_mid_tests_common
    // because tests may use GTest. kv_mid_tests may link a tests target, app may not.
    const auto f = Links(
        "kv_low\tkv_low\tlib\tcmake/library\tQt6::Core\n"
        "kv_mid\tkv_mid\tlib\tmid\tkv_low|kv_high|Qt6::Core\n"
        "kv_high\tkv_high\tlib\thigh\tkv_mid\n"
        "kv_mid_tests_common\tkv_mid\ttests\tmid\tkv_mid|GTest::gtest\n"
        "kv_mid_tests\tkv_mid\ttests\tmid\tkv_mid_tests_common|kv_mid\n"
        "kv_all\tkv_all\tgroup\tall\tkv_low|kv_mid|kv_high\n"
        "app\tapp\tprogram\tapp\tkv_high|kv_mid_tests_common|-lfoo\n");
    EXPECT_EQ(f, (std::vector<std::string>{
                     "mid/CMakeLists.txt:2: kv_mid may not link kv_high",
                     "mid/CMakeLists.txt:2: kv_mid may not link Qt6::Core (Qt)",
                     "app/CMakeLists.txt:0: app may not link kv_mid_tests_common (a tests target)",
                     "app/CMakeLists.txt:2: app links -lfoo, which the layer list does not name",
                 }));
}

TEST(LayerHeaderPatterns, GlobsStopAtFolders) {
    EXPECT_TRUE(LayerHeaderMatches("Q*", "QString"));
    EXPECT_FALSE(LayerHeaderMatches("Q*", "QtCore/QString"));
    EXPECT_TRUE(LayerHeaderMatches("Qt*/", "QtCore/QString"));
    EXPECT_FALSE(LayerHeaderMatches("Qt*/", "Qt"));
    EXPECT_TRUE(LayerHeaderMatches("libsecret/", "libsecret/secret.h"));
    EXPECT_TRUE(LayerHeaderMatches("sqlite3.h", "sqlite3.h"));
    EXPECT_FALSE(LayerHeaderMatches("sqlite3.h", "sqlite3ext.h"));
}

}  // namespace
