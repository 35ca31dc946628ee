#include "foundation/dictionary.h"

#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace {

class DictionaryTable : public ::testing::Test {
protected:
    void TearDown() override {
        kv::detail::BuildTextTableFrom(UebersetzungsPaare);
        SpracheDeutsch = 1;
    }
};

TEST(Dictionary, BuiltInTableTranslatesTheSamplePairs) {
    ASSERT_NE(UebersetzungsListe, nullptr);
    EXPECT_EQ(UebersetzungsListe->Count(), static_cast<Integer>(UebersetzungsPaare.size() + 2));
    struct Case { const char* de; const char* en; };
    for (const Case& c : {Case{"gross", "large"}, Case{"Datum", "Date"}, Case{"Datum ESC", "Date Desc"},
                          Case{"Straße", "Street"}, Case{"Daten\\", "Data\\"}, Case{"Abbruch", "&Cancel"},
                          Case{"absenden", "Send"}}) {
        EXPECT_EQ(StringToUtf8(Uebersetze(S(c.de))), c.en) << c.de;
    }
}

TEST(Dictionary, TextsWithoutAnExactEntryStayUnchanged) {
    for (const char* t : {"", "GROSS", "Gross", " gross", "gross ", "DL1ABC", "14074", "Datu", "Datum E"}) {
        EXPECT_EQ(StringToUtf8(Uebersetze(S(t))), t) << t;
    }
}

TEST_F(DictionaryTable, LineBreaksAndBackslashesUseTheirStoredForms) {
    kv::detail::BuildTextTableFrom({{u"Zeile eins\\NZeile zwei", u"Line one\\NLine two"},
                                    {u"Pfad C:\\\\", u"Path C:\\\\"}});
    EXPECT_EQ(Uebersetze(u"Zeile eins\r\nZeile zwei"), u"Line one\r\nLine two");
    EXPECT_EQ(Uebersetze(u"Pfad C:\\"), u"Path C:\\");
    EXPECT_EQ(Uebersetze(u"Zeile eins\nZeile zwei"), u"Zeile eins\nZeile zwei");
}

TEST_F(DictionaryTable, MatchMustLieWithinTwoPlacesOfTheInsertionPoint) {
    // "Daten\\" sorts after every "Daten\X" line; the lookup only looks two places further.
    std::vector<std::pair<String, String>> two = {{u"Daten\\A", u"a"}, {u"Daten\\B", u"b"}, {u"Daten\\\\", u"Data\\\\"}};
    kv::detail::BuildTextTableFrom(two);
    EXPECT_EQ(Uebersetze(u"Daten\\"), u"Data\\");
    auto three = two;
    three.push_back({u"Daten\\C", u"c"});
    kv::detail::BuildTextTableFrom(three);
    EXPECT_EQ(Uebersetze(u"Daten\\"), u"Daten\\");
}

TEST_F(DictionaryTable, LanguageChoice) {
    EXPECT_EQ(WaehleSprachText(u"Datum", u"Date"), u"Datum");
    SpracheDeutsch = 0;
    EXPECT_EQ(WaehleSprachText(u"Datum", u"Date"), u"Date");
}

// The data files: one per layer, each sorted by character codes, every line a pair, and no German
// text in two lines unless it is listed in mehrfach.lst.
TEST(DictionaryData, FilesAreSortedPairsWithoutUnlistedDuplicates) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::path(KV_TEST_SOURCE_DIR) / "data" / "dictionary";
    std::set<String> erlaubt;
    {
        std::ifstream in(dir / "mehrfach.lst");
        std::string l;
        while (std::getline(in, l))
            if (!l.empty() && l[0] != '#') erlaubt.insert(S(l));
    }
    std::map<String, std::string> gesehen;  // German text -> file
    int files = 0;
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().extension() != ".txt") continue;
        ++files;
        std::ifstream in(e.path(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        const std::string data = ss.str();
        ASSERT_TRUE(data.empty() || data.back() == '\n') << e.path();
        String prev;
        std::istringstream lines(data);
        std::string raw;
        int nr = 0;
        while (std::getline(lines, raw)) {
            ++nr;
            const std::string where = e.path().filename().string() + ":" + std::to_string(nr);
            ASSERT_FALSE(raw.find('\r') != std::string::npos) << where;
            String line = S(raw);
            auto p = line.find(kUebersetzungsTrenner);
            ASSERT_NE(p, String::npos) << where;
            EXPECT_EQ(line.find(kUebersetzungsTrenner, p + 1), String::npos) << where;
            EXPECT_FALSE(line.empty());
            EXPECT_LE(prev, line) << where << " is out of order";
            prev = line;
            String de = line.substr(0, p);
            auto it = gesehen.find(de);
            if (it != gesehen.end() && !erlaubt.count(de))
                ADD_FAILURE() << where << ": German text also in " << it->second << ": " << raw;
            gesehen.emplace(de, e.path().filename().string());
        }
    }
    EXPECT_GE(files, 1);
    // Every German text of the embedded table is found by the lookup: it gives the English text of
    // the first of its lines in list order.
    std::map<String, String> erstes;
    for (const auto& pr : UebersetzungsPaare) {
        String line = pr.first + String(kUebersetzungsTrenner) + pr.second;
        auto it = erstes.find(pr.first);
        if (it == erstes.end() || line < it->second) erstes[pr.first] = line;
    }
    auto unescape = [](String t) {
        for (std::size_t q = 0; (q = t.find(u"\\\\", q)) != String::npos; ++q) t.erase(q, 1);
        for (std::size_t q = 0; (q = t.find(u"\\N", q)) != String::npos;) t.replace(q, 2, u"\r\n");
        return t;
    };
    for (const auto& [de, line] : erstes) {
        String en = line.substr(de.size() + kUebersetzungsTrenner.size());
        EXPECT_EQ(StringToUtf8(Uebersetze(unescape(de))), StringToUtf8(unescape(en))) << StringToUtf8(de);
    }
    for (const auto& [de, file] : gesehen) EXPECT_TRUE(erstes.count(de)) << StringToUtf8(de) << " from " << file << " is not embedded";
}

}  // namespace
