#include "calls/web_bnetza.h"

#include "calls/tests/common/web_test_hilfen.h"
#include "core/settings/setups.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

using kvtest::Seite;
using kvtest::WarteBis;

String U(const std::string& s) { return Utf8ToString(s); }

// The regulator's form page with its three hidden fields, and its result table.
const char* const kFormular =
    "<html><body><form method=\"post\" action=\"./Rufzeichen.aspx\" id=\"form1\">\r\n"
    "<input type=\"hidden\" name=\"__VIEWSTATE\" id=\"__VIEWSTATE\" value=\"dDwtMTA4/+Zx=\" />\r\n"
    "<input type=\"hidden\" name=\"__VIEWSTATEGENERATOR\" id=\"__VIEWSTATEGENERATOR\" value=\"CA0B0334\" />\r\n"
    "<input type=\"hidden\" name=\"__EVENTVALIDATION\" id=\"__EVENTVALIDATION\" value=\"wEWAwK+q&amp;1\" />\r\n"
    "<input name=\"Text1\" type=\"text\" id=\"Text1\" />\r\n"
    "<input type=\"submit\" name=\"Bt_Suche\" value=\"Suchen\" id=\"Bt_Suche\" />\r\n</form></body></html>\r\n";
const char* const kErgebnis =
    "<html><body><input name=\"Text1\" value=\"dl1ab\" />\r\n<table id=\"GridView1\">\r\n"
    "<tr><th>Rufzeichen</th><th>Klasse</th><th>Name</th><th>Betriebsort</th></tr>\r\n"
    "<tr><td>DL1AB</td><td>A</td><td>x</td><td>\t<b>Hans M&nbsp;MÃ¼ller; Ober-Ramstadt</b></td></tr>\r\n"
    "</table></body></html>\r\n";

class BNetzA : public ::testing::Test {
protected:
    void SetUp() override {
        alt_ = WebBNetzAHost;
        WebBNetzAHost = U(s.Basis().substr(7));
        Setups().getExtern()->Web.https_alle = false;
        s.Setze("GET /Amateurfunk/Rufzeichen.aspx", Seite(200, kFormular));
        s.Setze("POST /Amateurfunk/Rufzeichen.aspx", Seite(200, kErgebnis));
    }
    void TearDown() override {
        WebBNetzAHost = alt_;
        Setups().getExtern()->Callbook.alteversion = false;
        WebCallUebertrageInLastResultAll = nullptr;
    }
    kvtest::HttpServer s;
    String alt_;
};

TEST_F(BNetzA, TheLookUpPostsTheHiddenFieldsAndReadsTheHoldersCell) {
    TdbwebBNetzA c;
    int ende = 0;
    c.AbfrageCall(u"DL1AB", [&](enumWebCallextern e) {
        EXPECT_EQ(e, eWebCallDBBNetzA);
        ++ende;
    });
    ASSERT_TRUE(WarteBis([&] { return ende == 1; }));
    const auto anfragen = s.Anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[0].rfind("GET /Amateurfunk/Rufzeichen.aspx ", 0), 0u);
    EXPECT_EQ(anfragen[1].rfind("POST /Amateurfunk/Rufzeichen.aspx ", 0), 0u);
    const std::string body = anfragen[1].substr(anfragen[1].find("\r\n\r\n") + 4);
    EXPECT_EQ(body,
              "Text1=dl1ab&__EVENTTARGET=Bt_Suche&__VIEWSTATE=dDwtMTA4%2F%2BZx%3D&__VIEWSTATEGENERATOR=CA0B0334"
              "&__EVENTVALIDATION=wEWAwK%2Bq%26amp%3B1");
    EXPECT_EQ(c.LastResult[1], String(u"DL1AB"));
    EXPECT_EQ(c.LastResult[2], String(u"Hans M Müller, Ober-Ramstadt"));
    EXPECT_EQ(c.LastResult[9], String(u"Bundesnetzagentur:"));
    EXPECT_EQ(c.LastResult[27], String(u"1"));
}

TEST_F(BNetzA, OnlyGermanCallsAreAsked) {
    struct Fall {
        const char16_t* call;
        bool fragt;
    } faelle[] = {{u"DL1", true}, {u"DE1", false}, {u"F5", false}, {u"D", true}, {u"DR5X", true}, {u"de1", false}};
    for (const Fall& f : faelle) EXPECT_EQ(TdbwebBNetzA::IstDeutschesRufzeichen(f.call), f.fragt) << StringToUtf8(f.call);
    TdbwebBNetzA c;
    int ende = 0;
    c.AbfrageCall(u"F5ABC", [&](enumWebCallextern) { ++ende; });
    EXPECT_EQ(ende, 1);  // ended at once
    EXPECT_TRUE(s.Anfragen().empty());
    EXPECT_TRUE(c.LastResult[2].empty());
}

TEST_F(BNetzA, PagesAreReadByTheirMarkers) {
    struct Fall {
        const char* name;
        std::string seite;
        const char16_t* ergebnis;
    } faelle[] = {
        {"Zeile mit dem Call", kErgebnis, u"Hans M Müller, Ober-Ramstadt"},
        {"ohne Komma",
         "<th>Betriebsort</th>\r\n<tr><td>DL1AB</td><td>A</td><td>1</td><td>Hans Meier</td></tr>\r\n", u"Hans Meier,"},
        {"eine Zeile",
         "<table><tr><th>Betriebsort</th></tr><tr><td>DL1AB</td><td>A</td><td>1</td><td>Erika Mu&nbsp;@SZ@e;Köln</td>"
         "</tr></table>",
         u"Erika Mu sse,Köln"},
        {"vor dem Kopf", "<tr><td>DL1AB</td><td>A</td><td>1</td><td>Vorn</td></tr>\r\n<th>Betriebsort</th>\r\n", u""},
        {"anderes Call", "<th>Betriebsort</th>\r\n<tr><td>DL9ZZ</td><td>A</td><td>1</td><td>X</td></tr>\r\n", u""},
    };
    for (const Fall& f : faelle) {
        TdbwebBNetzA c;
        String seite = U(f.seite);
        // The regulator's pages seen as single bytes: "ÃŸ" stands for the sharp s.
        seite = StringReplace(seite, u"@SZ@", u"Ã\u0178", rfReplaceAll);
        EXPECT_EQ(c.ParseBNetzA(u"dl1ab", false, seite), f.ergebnis[0] != 0) << f.name;
        EXPECT_EQ(c.LastResult[2], String(f.ergebnis)) << f.name;
        EXPECT_EQ(c.LastResult[1], String(u"DL1AB")) << f.name;
        EXPECT_EQ(c.LastResult[9], String(u"Bundesnetzagentur:")) << f.name;
    }
}

TEST_F(BNetzA, TheOlderModeParsesTheSavedPageOncePerCall) {
    TdbwebBNetzA c;
    EXPECT_FALSE(c.callbookautoalt_sucheundParseBNetzA(u"DL1AB", String()));  // off without the setting
    Setups().getExtern()->Callbook.alteversion = true;
    int uebertragen = 0;
    WebCallUebertrageInLastResultAll = [&](TCallDataStrings& d) {
        EXPECT_EQ(d[1], String(u"DL1AB"));
        ++uebertragen;
    };
    const std::string datei = StringToUtf8(Setups().DirTemp()) + "/bna.txt";
    std::ofstream(datei, std::ios::binary) << kErgebnis;
    EXPECT_TRUE(c.callbookautoalt_sucheundParseBNetzA(u"dl1ab", String()));
    EXPECT_EQ(uebertragen, 1);
    std::filesystem::remove(datei);
    // The same call again: no parse (the file is gone), the result is merged once more.
    c.callbookautoalt_sucheundParseBNetzA(u"DL1AB", String());
    EXPECT_EQ(uebertragen, 2);
    EXPECT_FALSE(c.callbookautoalt_sucheundParseBNetzA(u"DL2CD", String()));  // no file
    EXPECT_TRUE(c.LastResult[2].empty());
}

}  // namespace
