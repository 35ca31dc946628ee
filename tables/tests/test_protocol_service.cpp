/*
 * Runs the protocol writer against a real file in a temporary folder and checks the bytes that
 * reach the disk. The hooks tell the program-wide object where to write, and ProtokollAktiv
 * decides about lines that are not forced. Both are global, so the fixture sets them before each
 * of its tests and resets them afterwards.
 */
#include "tables/ref/protocol_service.h"

#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class ProtocolService : public ::testing::Test {
protected:
    fs::path dir;

    void SetUp() override {
        // mkdtemp writes the final name over the X characters, so this must be a writable array
        // and not a pointer to a literal.
        char tmpl[] = "/tmp/kv_prot_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        dir = tmpl;
        String folder = Utf8ToString(dir.string() + "/");
        SetProtokollHooks({[folder] { return folder; }, [] { return String(u"/opt/korvane/korvane"); }});
        ProtokollAktiv = false;
    }
    void TearDown() override {
        ProtokollAktiv = false;
        SetProtokollHooks({});
        std::error_code ec;
        // The overload with an error code does not throw on a file error, so a failed removal
        // cannot break the teardown.
        fs::remove_all(dir, ec);
    }
    std::string Inhalt() const {
        std::ifstream in(dir / "rs232Protokoll.TXT", std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
};

TEST_F(ProtocolService, LinesOnlyWhenSwitchedOnOrForced) {
    TProtSS& p = ProtSS();
    p.ProtFile(u"leise", false);
    p.ssProt(u"auch leise", false);
    EXPECT_FALSE(fs::exists(dir / "rs232Protokoll.TXT"));

    p.ProtFile(u"  Start 1  ", true);
    std::string text = Inhalt();
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find(" Start 1\r\n"), std::string::npos) << text;
    EXPECT_EQ(text.find("Start 1  "), std::string::npos);  // trimmed

    ProtokollAktiv = true;
    p.ProtFile(u"exception TdbProject.Add: Gr\u00FC\u00DFe", false);
    p.ssProt(u"TkvHauptWin.FormCreate in", false);
    text = Inhalt();
    // The literal is split after \xDF because the following e is a hex digit and would be read as
    // part of the escape.
    EXPECT_NE(text.find("exception TdbProject.Add: Gr\xFC\xDF" "e\r\n"), std::string::npos);  // 8-bit text
    EXPECT_NE(text.find("TkvHauptWin.FormCreate in\r\n"), std::string::npos);
    // One forced line and two written while switched on.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);
    EXPECT_EQ(text.find("leise"), std::string::npos);
}

TEST_F(ProtocolService, AnUnwritableFolderIsNoError) {
    SetProtokollHooks({[] { return String(u"/nonexistent/kv/"); }, [] { return String(u"korvane"); }});
    EXPECT_NO_THROW(ProtSS().ProtFile(u"geht nicht", true));
}

TEST(ProtocolObject, OneProgramWideObject) { EXPECT_EQ(&ProtSS(), &ProtSS()); }

}  // namespace
