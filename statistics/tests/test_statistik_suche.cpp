// The statistics module's entries of the main window's function search: 97 captions and 97
// keyword strings in one order, read back as the main window reads them (a string list's comma
// text), with the kind prefixes, the actions and the exclusion lists.
#include "common/statistik_umgebung.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "statistics/statistik_modul.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> Liste(const String& komma) {
    TStringList l;
    l.SetCommaText(komma);
    std::vector<std::string> r;
    for (Integer i = 0; i < l.Count(); ++i) r.push_back(StringToUtf8(l[i]));
    return r;
}

std::string T(const char16_t* s) { return StringToUtf8(Uebersetze(s)); }

bool Hat(const std::string& s, const std::string& teil) { return s.find(teil) != std::string::npos; }

class StatistikSuche : public ::testing::Test {
protected:
    void SetUp() override { alt = *Setups().getZusatzfelder(); }
    void TearDown() override { *Setups().getZusatzfelder() = alt; }
    void Namen(const std::vector<const char16_t*>& n) {
        for (Integer i = 1; i <= 10; ++i) Setups().getZusatzfelder()->M[i].Name = i <= Integer(n.size()) ? n[i - 1] : u"";
    }
    ToSetupZusatzfelder alt;
};

TEST_F(StatistikSuche, CaptionsAndKeywordsAreNinetySevenEntriesInOneOrder) {
    // Names with a comma or a double quote must not shift caption i against keyword string i.
    Namen({u"Rig", u"Ant, Mast", u"Sat \"A\""});
    TKVModulStatistikFkt m;
    const std::vector<std::string> f = Liste(m.NebenFunktionen());
    const std::vector<std::string> k = Liste(m.NebenKeywords());
    ASSERT_EQ(f.size(), 97u);
    ASSERT_EQ(k.size(), 97u);
    EXPECT_EQ(f[0], "#" + T(u"Statistik-Fenster öffnen"));
    EXPECT_EQ(k[0], T(u"zählen") + "," + T(u"Drucken"));
    EXPECT_EQ(f[2], T(u"Statistik-Karten öffnen"));
    EXPECT_EQ(f[9], "DXCC: " + T(u"Statistik-Karten öffnen"));
    EXPECT_EQ(f[12], "DOK: " + T(u"Statistik-Übersicht öffnen"));
    EXPECT_EQ(f[21].substr(0, 10), "CQ-Zonen: ");
    EXPECT_EQ(k[21].substr(0, 10), "CQ-Zonen: ");
    EXPECT_EQ(f[25].substr(0, 11), "ITU-Zonen: ");
    for (size_t i = 4; i < 97; ++i) EXPECT_EQ(f[i].substr(0, f[i].find(": ")), k[i].substr(0, k[i].find(": "))) << i;
    EXPECT_EQ(f[61], "Ant, Mast: " + T(u"Statistik-Übersicht öffnen"));
    EXPECT_EQ(f[65], "Sat \"A\": " + T(u"Statistik-Übersicht öffnen"));
    // The list entry of DXCC and its exclusions.
    const std::string liste = "DXCC: " + T(u"auflisten") + "," + T(u"Drucken") + ",";
    EXPECT_EQ(f[5], "DXCC: " + T(u"Statistik-Liste öffnen"));
    EXPECT_EQ(k[5].substr(0, liste.size()), liste);
    EXPECT_TRUE(Hat(k[5], ",~" + T(u"DOK")) && Hat(k[5], ",~" + T(u"Landeskenner")) && Hat(k[5], ",~Ant, Mast"));
    EXPECT_FALSE(Hat(k[5], ",~" + T(u"Land") + ",") || Hat(k[5], ",~" + T(u"Länder")));
    // An extra field excludes the other nine and the twelve kinds, not itself.
    const std::string& rig = k[57];
    EXPECT_EQ(rig.substr(0, 5), "Rig: ");
    EXPECT_TRUE(Hat(rig, ",~" + T(u"DXCC")) && Hat(rig, ",~" + T(u"US-County")) && Hat(rig, ",~Ant, Mast") &&
                Hat(rig, ",~Sat \"A\""));
    EXPECT_FALSE(Hat(rig, ",~Rig"));
    // The ten caption strings the window compares with.
    EXPECT_EQ(StringToUtf8(StatistikFunktionen().Karten), T(u"Statistik-Karten öffnen"));
    EXPECT_EQ(StringToUtf8(StatistikFunktionen().StatistikFenster), "#" + T(u"Statistik-Fenster öffnen"));
}

TEST_F(StatistikSuche, EmptyExtraFieldNamesStillGiveNinetySevenEntries) {
    Namen({});
    TKVModulStatistikFkt m;
    const std::vector<std::string> f = Liste(m.NebenFunktionen());
    ASSERT_EQ(f.size(), 97u);
    EXPECT_EQ(Liste(m.NebenKeywords()).size(), 97u);
    for (size_t i = 57; i < 97; ++i) EXPECT_EQ(f[i].substr(0, 2), ": ") << i;
}

TEST_F(StatistikSuche, InEnglishThePrefixesStayGermanAndTheActionsAreTranslated) {
    Namen({});
    const Byte alt = SpracheDeutsch;
    SpracheDeutsch = 0;
    struct TZurueck {
        Byte a;
        ~TZurueck() { SpracheDeutsch = a; }
    } zurueck{alt};
    TKVModulStatistikFkt m;
    const std::vector<std::string> f = Liste(m.NebenFunktionen());
    const std::vector<std::string> k = Liste(m.NebenKeywords());
    ASSERT_EQ(f.size(), 97u);
    EXPECT_EQ(f[5], "DXCC: Open statistics list");
    EXPECT_EQ(k[5].substr(0, 17), "DXCC: list,Print,");
    EXPECT_EQ(f[21].substr(0, 10), "CQ-Zonen: ");
}

}  // namespace
