// The saved selection values table in the running program's user settings database: the row
// image byte for byte, names and remarks cut to their sizes, save, load, list and delete by name.
#include "common/liste_umgebung.h"

#include "log/list/auswahl_werte.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The tests work on the real table, so it is emptied before and after each of them. Values go in
// through SpeicherQSOOptionenFkt and come back either through the same object or, where the stored
// bytes matter, through a TdbAuswahlWerte of the test's own. Werte builds the criteria that both
// ways are compared with.
class AuswahlWerteTest : public ::testing::Test {
protected:
    void SetUp() override {
        kv::test::ListeLogbuch();
        Leere();
    }
    void TearDown() override { Leere(); }
    static void Leere() {
        TdbAuswahlWerte t(eAuswahlWerte, eTreiberSQLite);
        while (t.Erste(1, eDBLimit1, String())) ASSERT_TRUE(t.Loesche());
    }
    static std::vector<std::string> Namen() {
        TStringList ts;
        SpeicherQSOOptionenFkt().GetListeAuswahlwerte(ts);
        std::vector<std::string> r;
        for (Integer i = 0; i < ts.Count(); ++i) r.push_back(StringToUtf8(ts[i]));
        return r;
    }
    // Fills the first "nur" entry and the last "nicht" entry and sets the others to -1, so a shift
    // within the arrays shows up. The block starts zeroed, which gives unused text bytes a fixed
    // value and makes comparing byte by byte meaningful.
    static TRecAuswahlValues Werte(const std::string& wert) {
        TRecAuswahlValues v{};
        for (int i = 0; i < 4; ++i) {
            v.auswFeldnur[i] = static_cast<std::int8_t>(i == 0 ? 2 : -1);
            v.auswOpnur[i] = static_cast<std::int8_t>(i == 0 ? 8 : -1);
            v.auswFeldnicht[i] = static_cast<std::int8_t>(i == 3 ? 43 : -1);
            v.auswOpnicht[i] = static_cast<std::int8_t>(i == 3 ? 14 : -1);
        }
        v.auswWertnur[0].Assign(wert);
        v.auswWertnicht[3].Assign("/tmp/liste.txt");
        return v;
    }
};

TEST_F(AuswahlWerteTest, RowImageComesBackByteForByteWithNameAndRemarkCut) {
    // 60 characters, of which 50 are kept. The Ä in front shows that the cut counts characters: it
    // must take one place like each n.
    const String name60 = String(u"Ä") + String(59, u'n');
    const String bem250(250, u'b');
    const TRecAuswahlValues v = Werte(std::string(120, 'D'));
    // The 120 characters are already cut to 100 by Assign, before anything is saved.
    EXPECT_EQ(v.auswWertnur[0].Length(), 100);
    SpeicherQSOOptionenFkt().SpeichereAuswahlwerte(name60, bem250, v);

    TdbAuswahlWerte t(eAuswahlWerte, eTreiberSQLite);
    // The row is stored under the cut name, so the search uses the cut name too.
    ASSERT_TRUE(t.FindeName(name60.substr(0, 50)));
    EXPECT_EQ(t.Name(), name60.substr(0, 50));
    EXPECT_EQ(t.Bemerkung(), bem250.substr(0, 200));
    EXPECT_EQ(t.iRecAuswahlWerte.Art, 0);
    const TRecAuswahlValues zurueck = t.getAuswahlValues();
    EXPECT_EQ(std::memcmp(&zurueck, &v, sizeof v), 0);
    EXPECT_EQ(zurueck.auswOpnur[1], -1);
    // The same bits read as an unsigned byte give 255, the value that marks an empty criterion in
    // the settings.
    EXPECT_EQ(static_cast<Byte>(zurueck.auswOpnur[1]), 255);
    // The image of the stored row: the criteria at 257, the reserved bytes zero.
    const Byte* bild = reinterpret_cast<const Byte*>(&t.iRecAuswahlWerte);
    // Both texts carry a length byte in front. The name's is at 5 with 50 characters after it, so
    // the remark's is at 5 + 1 + 50 = 56, and its 200 characters end just before 57 + 200 = 257.
    EXPECT_EQ(bild[5], 50);
    EXPECT_EQ(bild[56], 200);
    // 16 one-byte numbers and 8 texts of 1 + 100 bytes make 824, so the criteria end at 257 + 824
    // = 1081, where the 100 reserved bytes begin.
    EXPECT_EQ(std::memcmp(bild + 257, &v, 824), 0);
    for (int i = 1081; i < 1181; ++i) ASSERT_EQ(bild[i], 0) << i;
    // Another form of the name is looked up as it stands.
    EXPECT_FALSE(t.FindeName(name60.substr(0, 20)));
}

// The two long names agree in their first 29 characters, so a key cut at twenty would let the
// second save replace the first. They are saved as B, A, Alpha and must be listed as Alpha, A, B,
// which is not the order of saving.
TEST_F(AuswahlWerteTest, NamesDifferingAfterTheTwentiethCharacterAreTwoRowsInKeyOrder) {
    const String a = u"Contest Auswertung 2024 Teil B";
    const String b = u"Contest Auswertung 2024 Teil A";
    SpeicherQSOOptionenFkt().SpeichereAuswahlwerte(a, u"b", Werte("DL"));
    SpeicherQSOOptionenFkt().SpeichereAuswahlwerte(b, u"a", Werte("OE"));
    SpeicherQSOOptionenFkt().SpeichereAuswahlwerte(u"Alpha", u"", Werte("F"));
    EXPECT_EQ(Namen(), (std::vector<std::string>{"Alpha", StringToUtf8(b), StringToUtf8(a)}));
    TRecAuswahlValues v{};
    ASSERT_TRUE(SpeicherQSOOptionenFkt().LadeAuswahlwerte(a, v));
    EXPECT_EQ(v.auswWertnur[0].view(), "DL");
    ASSERT_TRUE(SpeicherQSOOptionenFkt().LadeAuswahlwerte(b, v));
    EXPECT_EQ(v.auswWertnur[0].view(), "OE");
}

TEST_F(AuswahlWerteTest, SavingUnderAnExistingNameReplacesRemarkAndCriteria) {
    auto& f = SpeicherQSOOptionenFkt();
    f.SpeichereAuswahlwerte(u"DX", u"alt", Werte("DL"));
    f.SpeichereAuswahlwerte(u"DX", u"neu", Werte("JA"));
    f.SpeichereAuswahlwerte(u"   ", u"leer", Werte("W"));  // a blank name stores nothing
    EXPECT_EQ(Namen(), std::vector<std::string>{"DX"});
    String bem;
    ASSERT_TRUE(f.GetAuswahlNameBemerkung(u"DX", bem));
    EXPECT_EQ(StringToUtf8(bem), "neu");
    // bem still holds "neu" here; a failed lookup must return false and also clear it.
    EXPECT_FALSE(f.GetAuswahlNameBemerkung(u"", bem));
    EXPECT_TRUE(bem.empty());
    TRecAuswahlValues v = Werte("unverändert");
    // A failed load leaves the caller's values as they were, unlike the failed remark lookup
    // above.
    EXPECT_FALSE(f.LadeAuswahlwerte(u"fehlt", v));
    EXPECT_EQ(v.auswWertnur[0].view(), "unverändert");
    ASSERT_TRUE(f.LadeAuswahlwerte(u"DX", v));
    EXPECT_EQ(v.auswWertnur[0].view(), "JA");
    // Deleting a name that isn't stored must pass without an error.
    f.LoescheAuswahlwerte(u"fehlt");
    f.LoescheAuswahlwerte(u"DX");
    EXPECT_TRUE(Namen().empty());
}

}  // namespace
