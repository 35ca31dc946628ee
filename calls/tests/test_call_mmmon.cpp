// The MMMonVHF import on a byte-exact database file in a temporary folder (write-protected, with
// a deleted record, a "/" call, an 11-character call and a truncated last record) into the
// running program's real background table, and the function with its notes and file choice.
#include "calls/call_hg_fkt.h"
#include "calls/call_mmmon.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/dialogs.h"
#include "tables/calls/call_table.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// Builds a small database file byte by byte, imports it into the emptied background table and
// compares the table, the counters and the protocol text. One test calls MMMonVHFEinlesenDatei
// directly with a path; the other goes through DatenCallHGFkt, where a dialog responder supplies
// the file. Notes and errors both land in meldungen, so an unexpected error also shows up in the
// message count.
std::string U8(const String& s) { return StringToUtf8(s); }

struct Satz {
    char flag;
    std::string call, loc, name;
};

// Lays out 1240 header bytes and then records of 759 bytes each, so record i (from 0) starts at
// 1240 + i * 759: the second at 1999. Within a record the flag is at 0, the call at 1, the locator
// at 31 and the name at 181. rest appends blanks for an incomplete record at the end.
std::string Bytes(const std::vector<Satz>& saetze, std::size_t rest) {
    std::string b(1240, '\x03');
    for (const Satz& s : saetze) {
        std::string r(759, ' ');
        r[0] = s.flag;
        // Replacing as many characters as are inserted keeps the record at 759 bytes; a longer or
        // shorter one would shift all records after it.
        r.replace(1, s.call.size(), s.call);
        r.replace(31, s.loc.size(), s.loc);
        r.replace(181, s.name.size(), s.name);
        b += r;
    }
    b += std::string(rest, ' ');
    return b;
}

class MMMonVHF : public ::testing::Test {
protected:
    void SetUp() override {
        TdbCall c(eCallHG, eTreiberSQLite, eDBFlushNein);
        c.LeereTabelle(false);
        // The process number keeps test runs going on at the same time out of each other's folder.
        ordner = std::filesystem::temp_directory_path() / ("kv_mmmon_" + std::to_string(::getpid()));
        std::filesystem::create_directories(ordner);
        alt = MessageDialogHooks();
        TMessageDialogHooks h = alt;
        h.Hinweis = [this](const String&, const String& kopf, const String& text, bool, bool) {
            meldungen.push_back(U8(kopf + u" | " + text));
            return false;
        };
        h.Fehler = [this](const String& text) { meldungen.push_back(U8(text)); };
        SetMessageDialogHooks(h);
    }
    void TearDown() override {
        SetMessageDialogHooks(alt);
        // With an error code these calls report failure instead of throwing, so clean-up cannot
        // break off the test. The owner's rights come back first because a write-protected file
        // may resist deletion.
        std::error_code ec;
        std::filesystem::permissions(datei, std::filesystem::perms::owner_all, ec);
        std::filesystem::remove_all(ordner, ec);
    }
    static void Lege(const String& call, const String& name, const String& loc, const String& kennung) {
        TdbCall c(eCallHG, eTreiberSQLite, eDBFlushNein);
        c.Clear();
        c.SetCall(call);
        c.SetName(name);
        c.SetLoc(loc);
        c.SetKennung(kennung);
        ASSERT_TRUE(c.Add(eDBAddStd));
    }
    // Gives name, locator and Kennung as one text, or "-" if the call is missing, so one
    // comparison covers the whole entry.
    static std::string Zustand(const String& call) {
        TdbCall t(eCallHG, eTreiberSQLite, eDBFlushNein);
        if (!t.FindeCall(call, false)) return "-";
        return U8(t.Name() + u"|" + t.Loc() + u"|" + t.Kennung());
    }
    void SchreibeDatei() {
        datei = ordner / "MMMonVHF.DBF";
        {
            // The inner block closes the stream, so all bytes are written before the file is
            // protected and read.
            std::ofstream f(datei, std::ios::binary | std::ios::trunc);
            // Seven full records and 500 blanks, fewer than the 759 of a record, make 7053 bytes
            // in all.
            f << Bytes({{' ', "DL1AB", "JO30AB", "Otto"},
                        {'*', "DL2CD", "JO31", "Geloescht"},
                        {' ', "DL3EF/P", "JO32", "Mobil"},
                        {' ', "DL1ABCDEFGH", "JN48", "Lang"},
                        {' ', "DK9ZZ", "JO40", "Neu"},
                        {' ', "DF1XX", "", "otto"},
                        {' ', "DG2YY", "JO50", ""}},
                       500);
        }
        std::filesystem::permissions(datei, std::filesystem::perms::owner_read);  // write-protected
    }
    std::filesystem::path ordner, datei;
    std::vector<std::string> meldungen;
    TMessageDialogHooks alt;
};

TEST_F(MMMonVHF, TheDatabaseFileIsReadByItsRecords) {
    // The last value decides: the entry with "Z" keeps its name and locator although the file has
    // others, while entries with "C" may be updated.
    Lege(u"DK9ZZ", u"Karl", u"JO01", u"Z");
    Lege(u"DF1XX", u"Otto", u"JO02", u"C");
    Lege(u"DG2YY", u"Hans", u"JO03", u"C");
    Lege(u"DH3WW", u"Emil", u"JO04", u"C");  // not in the database: stays
    SchreibeDatei();
    const String prot = Utf8ToString((ordner / "prot.txt").string());
    const TMMMonErgebnis e = MMMonVHFEinlesenDatei(Utf8ToString(datei.string()), prot);
    ASSERT_TRUE(e.geoeffnet);
    EXPECT_EQ(e.gelesen, 7);  // the deleted record counts, the truncated one not
    // New are DL1AB and the long call; changed is only DG2YY. The deleted record, the "/" call and
    // the entries left alone count as read only.
    EXPECT_EQ(e.neu, 2);
    EXPECT_EQ(e.geaendert, 1);
    EXPECT_EQ(Zustand(u"DL1AB"), "Otto|JO30AB|C");
    // The eleven characters of DL1ABCDEFGH are stored cut to ten.
    EXPECT_EQ(Zustand(u"DL1ABCDEFG"), "Lang|JN48|C");
    EXPECT_EQ(Zustand(u"DL2CD"), "-");
    EXPECT_EQ(Zustand(u"DL3EF/P"), "-");
    EXPECT_EQ(Zustand(u"DK9ZZ"), "Karl|JO01|Z");
    EXPECT_EQ(Zustand(u"DF1XX"), "Otto|JO02|C");  // the name differs only in case
    // The empty name in the file does not wipe out Hans; only the locator moves from JO03 to JO50.
    EXPECT_EQ(Zustand(u"DG2YY"), "Hans|JO50|C");
    EXPECT_EQ(Zustand(u"DH3WW"), "Emil|JO04|C");
    std::ifstream f(StringToUtf8(prot), std::ios::binary);
    std::stringstream inhalt;
    inhalt << f.rdbuf();
    // One line for each entry written, in file order: "N" for new, "G" for changed. The call
    // appears as stored, so the long one is already cut.
    EXPECT_EQ(inhalt.str(), "N: DL1AB\r\nN: DL1ABCDEFG\r\nG: DG2YY\r\n");
}

// The function: its note, the file from the open-file dialog, and "Einlesen beendet" also when
// no file was chosen; the protocol then exists and is empty.
TEST_F(MMMonVHF, TheFunctionEndsWithItsNoteAlsoWithoutAFile) {
    SchreibeDatei();
    String antwort;
    // The responder reads antwort by reference: while it is empty the file dialog is cancelled,
    // and once it holds the path the same responder confirms it. Other dialogs are cancelled
    // throughout.
    const TDialogResponder altR = SetDialogResponder([&](const TDialogRequest& q) {
        TDialogAnswer a;
        a.Result = q.Kind == dkOpenFile && !antwort.empty() ? mrOk : mrCancel;
        a.Value = antwort;
        return a;
    });
    DatenCallHGFkt().MMMonVHF_einlesen();
    const std::filesystem::path prot = std::filesystem::path(StringToUtf8(MMMonVHFProtokoll()));
    EXPECT_TRUE(std::filesystem::exists(prot));
    EXPECT_EQ(std::filesystem::file_size(prot), 0u);
    ASSERT_EQ(meldungen.size(), 2u);
    EXPECT_NE(meldungen[0].find("MMMonVHF.DBF"), std::string::npos) << meldungen[0];
    EXPECT_EQ(meldungen[1], " | " + U8(Uebersetze(u"Einlesen beendet")));
    antwort = Utf8ToString(datei.string());
    DatenCallHGFkt().MMMonVHF_einlesen();
    EXPECT_EQ(Zustand(u"DL1AB"), "Otto|JO30AB|C");
    EXPECT_GT(std::filesystem::file_size(prot), 0u);
    // The responder refers to the local antwort, so the previous one is put back before the test
    // ends.
    SetDialogResponder(altR);
    // A file that cannot be opened imports nothing.
    EXPECT_FALSE(MMMonVHFEinlesenDatei(Utf8ToString((ordner / "fehlt.DBF").string()), MMMonVHFProtokoll()).geoeffnet);
}

}  // namespace
