/*
 * Exercises the country-file code against a local HTTP server and real files in the temp folder:
 * the two prefix tables, the merge of dated records, the download, and the special prefix files
 * built from the result. The download path runs from a page with a link over the zip to cty.csv,
 * and that file is then the input for the special prefixes and their merge with the portal's
 * table. The tests share the stored page setting, the portal address and the temp folder, so each
 * one sets what it needs before it calls the code. Records carry dates as text, and most checks
 * turn on which date field moves.
 */
#include "online/services/prefix_cty.h"

#include "core/settings/setup_extern.h"
#include "core/settings/setups.h"
#include "foundation/registry_strings.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/tests/common/http_server.h"
#include "platform/sys/zip_archiv.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

String U(const std::string& s) { return Utf8ToString(s); }
std::string U8(const String& s) { return StringToUtf8(s); }

// Adds the slash only when the folder lacks it. The temp folder must be set, because back() on an
// empty string is undefined.
std::string Temp(const std::string& name) { return U8(Setups().DirTemp()) + (U8(Setups().DirTemp()).back() == '/' ? "" : "/") + name; }

// A file that cannot be opened gives an empty string, just like an empty file, so callers that
// need content have to check for it.
std::string Lies(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}
// The file is read in binary, so the carriage return of a CRLF line is still there and is cut
// here. Empty lines in the middle are kept; a final line break adds no extra element.
std::vector<std::string> Zeilen(const std::string& pfad) {
    std::vector<std::string> r;
    std::istringstream ss(Lies(pfad));
    std::string z;
    while (std::getline(ss, z)) {
        if (!z.empty() && z.back() == '\r') z.pop_back();
        r.push_back(z);
    }
    return r;
}
// The temporary stream is closed at the end of the statement, so the file is complete on return.
// Empty content still creates the file, which is enough for the stop marker.
void Schreibe(const std::string& pfad, const std::string& inhalt) { std::ofstream(pfad, std::ios::binary) << inhalt; }

kvtest::HttpServer::Antwort Seite(const std::string& body) {
    kvtest::HttpServer::Antwort a{200, body, "", 0};
    return a;
}

// Each row holds the input, the result of TabelleA and the result of TabelleB. The tables match
// the whole text, not its beginning: "3DA" becomes "3DAA" in the second table while "3DA0" passes
// through both unchanged, as does "DL", which neither table changes.
TEST(PrefixCty, TablesOfEntityAndLookUpPrefixes) {
    struct Fall {
        const char16_t* ein;
        const char16_t* a;
        const char16_t* b;
    } faelle[] = {{u"*IG9", u"I", u"*IG9"},   {u"HK0/A", u"HK0S", u"HK0A"}, {u"FT/W", u"FT5W", u"FT5W"},
                  {u"FT/G", u"FR/G", u"FR/G"}, {u"UA9", u"RA-AS", u"UA9"},  {u"3DA", u"3DA", u"3DAA"},
                  {u"BV9", u"BV9", u"BV9A"},   {u"XS1", u"XS1", u"XS1A"},   {u"3DA0", u"3DA0", u"3DA0"},
                  {u"GM/S", u"GM/S", u"GM/SH"}, {u"DL", u"DL", u"DL"}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(TdbwebPrefixCty::TabelleA(f.ein), String(f.a)) << U8(f.ein);
        EXPECT_EQ(TdbwebPrefixCty::TabelleB(f.ein), String(f.b)) << U8(f.ein);
    }
}

// Prepared form: key padded to 30, then the fields.
String Satz(const std::string& key, const std::string& rest) {
    std::string k = key;
    // resize also cuts, so a key may have 30 characters at most or it would lose its end.
    k.resize(30, ' ');
    return U(k + ";" + rest);
}

// Counted from the key as field 1, field 9 is the date of the last change, 10 the start, 11 the
// end and 13 the source mark. An empty field 11 means the record is current.
TEST(PrefixCty, TheMergeClosesVanishedAndChangedRecordsAndAddsNewOnes) {
    const std::vector<String> alt = {
        Satz("AAA1", "A;1;1;EU;Alt;JO01;100;2020-01-01;2020-01-01;;;1;;"),  // vanishes
        Satz("BBB2", "B;2;2;EU;Bee;JO02;200;2020-01-01;2020-01-01;;;1;;"),  // entity number changes
        Satz("CCC3", "C;3;3;EU;Cee;JO03;300;2019-01-01;2019-01-01;2019-12-31;;1;;"),  // closed long ago
        Satz("CCC3", "C;3;3;EU;Cee;JO03;300;2020-01-01;2020-01-01;;;1;;"),  // its current record: zones change
        Satz("DDD4", "D;4;4;EU;Dee;JO04;400;2020-01-01;2020-01-01;;;1;;"),  // unchanged
    };
    // New rows stop after field 9; start, end and mark are filled in by the merge.
    const std::vector<String> neu = {
        Satz("BBB2", "B;2;2;EU;Bee;JO02;201;2024-05-01"),
        Satz("BBA9", "X;9;9;AF;Neu;;999;2024-05-01"),
        Satz("CCC3", "C;5;6;AS;Cee;JO03;300;2024-05-01"),
        Satz("DDD4", "D;4;4;EU;Dee;JO04;400;2024-05-01"),
    };
    std::vector<String> neuSortiert = neu;
    // The list above has BBB2 before BBA9. Both inputs reach the merge in key order, and the
    // result is expected in that order too.
    std::sort(neuSortiert.begin(), neuSortiert.end());
    const std::vector<String> r = TdbwebPrefixCty::Mische(alt, neuSortiert, u"2024-05-01", u"2");
    // The padding of the keys is gone. A closed record ends the day before the merge date, so
    // 2024-05-01 gives 2024-04-30, and it keeps its old mark "1". Changed zones alone open no
    // second record: CCC3 is rewritten in place with its start 2020-01-01 and its mark, and only
    // field 9 moves. The unchanged DDD4 keeps even its field 9.
    const std::vector<String> erwartet = {
        u"AAA1;A;1;1;EU;Alt;JO01;100;2024-05-01;2020-01-01;2024-04-30;;1;;",
        u"BBA9;X;9;9;AF;Neu;;999;2024-05-01;2024-05-01;;;2;;",
        u"BBB2;B;2;2;EU;Bee;JO02;200;2024-05-01;2020-01-01;2024-04-30;;1;;",
        u"BBB2;B;2;2;EU;Bee;JO02;201;2024-05-01;2024-05-01;;;2;;",
        u"CCC3;C;3;3;EU;Cee;JO03;300;2019-01-01;2019-01-01;2019-12-31;;1;;",
        u"CCC3;C;5;6;AS;Cee;JO03;300;2024-05-01;2020-01-01;;;1;;",
        u"DDD4;D;4;4;EU;Dee;JO04;400;2020-01-01;2020-01-01;;;1;;",
    };
    EXPECT_EQ(r, erwartet);
}

TEST(PrefixCty, TheStopMarkerAsksNothingAndANewerFileIsReported) {
    kvtest::HttpServer s;
    // The download page is a stored setting; without it nothing is fetched.
    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", kCtySeiteWert, u"", 0));
    TdbwebPrefixCty ohne;
    EXPECT_FALSE(ohne.GetCtyDaten());
    EXPECT_TRUE(s.Anfragen().empty());
    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", kCtySeiteWert, U(s.Basis() + "/"), 0));
    SetupDomainHTTPS = U(s.Basis() + "/");
    // Of the archive only cty.csv is wanted, and it is expected directly in the temp folder,
    // without its folder "bigcty".
    const std::string zip = Temp("test_bigcty.zip");
    ASSERT_TRUE(SchreibeZip(U(zip), {{"bigcty/cty.csv", "1A,Sov Mil Order of Malta,246,EU,15,28,41.90,-12.43,-1.0,1A;\n"},
                                     {"liesmich.txt", "x"},
                                     {"../evil.csv", "x"}}));
    // The first link points to another host and is passed over; the second one, on the page's own
    // host, is the one that gets fetched.
    s.Setze("/", Seite("<html>\n<a href=\"http://127.0.0.1:1/bigcty/download/2024/bigcty-1.zip\">alt</a>\n<p><a href=\"" +
                       s.Basis() + "/bigcty/download/2024/bigcty-20240501.zip\">Big CTY</a>\n"));
    s.Setze("/bigcty/download/2024/bigcty-20240501.zip", Seite(Lies(zip)));
    s.Setze("/getPrefixCtydaten.htm", Seite("<html>\n1;2000-01-01 00:00:00\n\n"));
    TdbwebPrefixCty c;
    // A cty.csv left by an earlier run would let the check of its first characters below pass
    // without a download.
    std::filesystem::remove(Temp("cty.csv"));
    // The marker works by its presence; its content is empty.
    Schreibe(Temp("cty_stop.txt"), "");
    EXPECT_FALSE(c.GetCtyDaten());
    EXPECT_TRUE(s.Anfragen().empty());
    std::filesystem::remove(Temp("cty_stop.txt"));

    EXPECT_TRUE(c.GetCtyDaten());
    EXPECT_EQ(Lies(Temp("cty.csv")).substr(0, 3), "1A,");
    EXPECT_FALSE(std::filesystem::exists(Temp("liesmich.txt")));
    EXPECT_FALSE(std::filesystem::exists(Temp("bigcty")));
    const auto a = s.Anfragen();
    // Three requests: the page, the archive it links to, and the portal's date. ASSERT is needed
    // because the third one is indexed next.
    ASSERT_EQ(a.size(), 3u);
    // rfind with position 0 tests for the beginning of the text. The portal is asked with an empty
    // lDatum, and its answer 2000-01-01 is older than the file, hence the true result above.
    EXPECT_EQ(a[2].rfind("GET /getPrefixCtydaten.htm?f=d&lDatum= HTTP", 0), 0u);
    // The portal holds a newer date: nothing to do.
    s.Setze("/getPrefixCtydaten.htm", Seite("1;2999-01-01\n"));
    EXPECT_FALSE(c.GetCtyDaten());
    // A link off the page's host is not followed.
    s.Setze("/", Seite("<a href=\"http://127.0.0.1:1/bigcty/download/x/bigcty-2.zip\">" + s.Basis() +
                       "/bigcty/download/ /bigcty-</a>.zip\n"));
    // The server's own address stands only in the visible text of this link. A search over the
    // whole page instead of the link target would wrongly accept it.
    const size_t vorher = s.Anfragen().size();
    std::filesystem::remove(Temp("cty.csv"));
    EXPECT_FALSE(c.GetCtyDaten());
    // One more request is the page itself; neither an archive nor the portal's date is asked for
    // after it.
    EXPECT_EQ(s.Anfragen().size(), vorher + 1);
    ASSERT_TRUE(SchreibeRegistryString(u"KV", u"7", kCtySeiteWert, u"", 0));
}

// Cuts the padding, so padded and unpadded rows compare by the same key. A line without a
// semicolon is taken as a whole.
std::string Schluessel(const std::string& z) {
    std::string k = z.substr(0, z.find(';'));
    while (!k.empty() && k.back() == ' ') k.pop_back();
    return k;
}

TEST(PrefixCty, TheSpecialPrefixFileFromTheCountryFileAndItsMergeWithThePortalsTable) {
    kvtest::HttpServer s;
    SetupDomainHTTPS = U(s.Basis() + "/");
    // Without overwrite_existing the copy would throw when the download test has already left a
    // cty.csv there.
    std::filesystem::copy_file(std::string(KV_TEST_SOURCE_DIR) + "/data/cty/cty.csv", Temp("cty.csv"),
                               std::filesystem::copy_options::overwrite_existing);
    // The portal's table: one prefix that the country file no longer has, one whose entity
    // number changed, both current.
    s.Setze("/getPrefixCtydaten.htm?f=ac&lDatum=",
            Seite("<html>\n;\nZZ9ZZZ;ZZ;1;1;EU;NIRGENDS;;999;2020-01-01 00:00:00;2020-01-01;0000-00-00;;1;;\n"
                  "2O0BAD;GI;14;27;EU;NORTHERN IRELAND;;100;2020-01-01;2020-01-01;;;1;;\n"));
    // The first row has a time behind its date and 0000-00-00 as its end, the second an empty end.
    // Both must count as current, or they would not be closed below.
    TdbwebPrefixCty c;
    c.ErstellePrefixCtyDatei();
    const auto abw = Zeilen(Temp("cty_abweichungen.txt"));
    const auto ok = Zeilen(Temp("cty_schon_ok.txt"));
    for (const auto& l : {abw, ok}) {
        ASSERT_FALSE(l.empty());
        EXPECT_EQ(l[0], "Durchgang Länge:3");
        EXPECT_EQ(std::count(l.begin(), l.end(), "Durchgang Länge:5"), 1);
    }
    // Sorting neither drops duplicates nor adds lines.
    EXPECT_EQ(Zeilen(Temp("cty_abweichungen_sortiert.txt")).size(), abw.size());
    EXPECT_EQ(Zeilen(Temp("cty_schon_ok_sortiert.txt")).size(), ok.size());
    // The WAE-only entity "*IG9" is compared as "I": its prefixes agree.
    EXPECT_NE(std::find(ok.begin(), ok.end(), "IG9"), ok.end());
    for (const std::string& z : abw) EXPECT_EQ(z.find("AFRICAN ITALY"), std::string::npos) << z;
    // Only entries of four and more characters are special prefixes.
    const auto spezial = Zeilen(Temp("kv6prefixs2.csv"));
    ASSERT_FALSE(spezial.empty());
    for (const std::string& z : spezial) {
        EXPECT_GE(Schluessel(z).size(), 4u) << z;
        // Eight semicolons make nine fields, the same shape as the new rows of the merge test,
        // with the date last.
        EXPECT_EQ(std::count(z.begin(), z.end(), ';'), 8) << z;
    }
    // Eight cuts leave only field 9. Taking the date from the written file instead of the clock
    // keeps the test right when it runs across midnight.
    const std::string D = [&] {
        std::string z = spezial[0];
        for (int i = 0; i < 8; ++i) z = z.substr(z.find(';') + 1);
        return z;
    }();
    ASSERT_EQ(D.size(), 10u);

    // The merged table: the vanished prefix is closed the day before D, the changed one is the
    // closed old record and the new one with the source mark of a station that is no maintainer.
    const auto tabelle = Zeilen(Temp("kv6prefixs3.csv"));
    auto mit = [&](const std::string& key) {
        std::vector<std::string> r;
        for (const std::string& z : tabelle)
            if (Schluessel(z) == key) r.push_back(z);
        return r;
    };
    const auto weg = mit("ZZ9ZZZ");
    ASSERT_EQ(weg.size(), 1u);
    // The comparison stops before field 11, which is checked further down. Field 9 has moved to D
    // while the start stays 2020-01-01.
    EXPECT_EQ(weg[0].rfind("ZZ9ZZZ;ZZ;1;1;EU;NIRGENDS;;999;" + D + ";2020-01-01;", 0), 0u) << weg[0];
    EXPECT_EQ(weg[0].find(" 00:00:00"), std::string::npos);
    const auto bad = mit("2O0BAD");
    ASSERT_EQ(bad.size(), 2u);
    EXPECT_EQ(bad[0].rfind("2O0BAD;GI;14;27;EU;NORTHERN IRELAND;;100;" + D + ";2020-01-01;", 0), 0u) << bad[0];
    // The entity number goes from 100 to 265, so the new record starts on D and has no end.
    EXPECT_EQ(bad[1], "2O0BAD;GI;14;27;EU;NORTHERN IRELAND;;265;" + D + ";" + D + ";;;2;;");
    // Field 11 of both closed records: the day before D.
    using namespace std::chrono;
    const year_month_day d{year(std::stoi(D.substr(0, 4))), month(unsigned(std::stoi(D.substr(5, 2)))),
                           day(unsigned(std::stoi(D.substr(8, 2))))};
    // Going through sys_days carries over month and year borders: 2024-03-01 gives 2024-02-29.
    const year_month_day v{sys_days(d) - days(1)};
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02u-%02u", int(v.year()), unsigned(v.month()), unsigned(v.day()));
    for (const std::string& z : {weg[0], bad[0]}) EXPECT_NE(z.find(";2020-01-01;" + std::string(buf) + ";"), std::string::npos) << z;
    // Every special prefix has one current row; the two extra rows are the closed ZZ9ZZZ and the
    // closed old 2O0BAD.
    EXPECT_EQ(tabelle.size(), spezial.size() + 2);

    // A station among the program's data maintainers writes its new records with the mark "1".
    const String call = oSetups->GlobCall_, pflege = Setups().getWeitere()->DatenpflegeCalls;
    oSetups->GlobCall_ = u"DL1TST";
    // The call is the second entry of the list and in lower case, so the lookup has to split at
    // the comma and ignore case.
    Setups().getWeitere()->DatenpflegeCalls = u"dk0xx,dl1tst";
    c.ErstellePrefixCtyDatei();
    // Put back before the checks, so a failing expectation cannot leave the changed call in the
    // shared setup.
    oSetups->GlobCall_ = call;
    Setups().getWeitere()->DatenpflegeCalls = pflege;
    const auto neu = Zeilen(Temp("kv6prefixs3.csv"));
    EXPECT_NE(std::find(neu.begin(), neu.end(), "2O0BAD;GI;14;27;EU;NORTHERN IRELAND;;265;" + D + ";" + D + ";;;1;;"),
              neu.end());
}

}  // namespace
