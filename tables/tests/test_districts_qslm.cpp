#include "foundation/dictionary.h"
#include "tables/districts/qsl_manager.h"

#include "foundation/message_boxes.h"
#include "test_districts_fixture.h"

#include <fstream>

namespace {

struct TMgr {
    char flag;
    std::string rufz, manager, hinweis;
};

// A manager file byte by byte: dBase header of 193 bytes, records of 47 bytes, end marker.
std::string MgrDatei(const std::vector<TMgr>& saetze, uint32_t kopfAnzahl, uint16_t kopfLaenge = 193, uint16_t satzLaenge = 47) {
    std::string d(193, '\0');
    d[0] = 0x03;
    for (int i = 0; i < 4; ++i) d[4 + i] = static_cast<char>((kopfAnzahl >> (8 * i)) & 0xFF);
    d[8] = static_cast<char>(kopfLaenge & 0xFF);
    d[9] = static_cast<char>(kopfLaenge >> 8);
    d[10] = static_cast<char>(satzLaenge & 0xFF);
    d[11] = static_cast<char>(satzLaenge >> 8);
    d[192] = 0x0D;
    auto feld = [](std::string s, size_t n) {
        s.resize(n, ' ');
        return s;
    };
    for (const auto& s : saetze) d += std::string(1, s.flag) + "X" + feld(s.rufz, 12) + feld(s.manager, 10) + feld(s.hinweis, 15) + feld("", 8);
    d += '\x1A';
    return d;
}

class QSLMTest : public DistriktTest {
protected:
    void SetUp() override {
        DistriktTest::SetUp();
        InitDatQSLM();
        TMessageDialogHooks h;
        h.Fehler = [this](const String& s) { fehler.push_back(s); };
        h.Hinweis = [this](const String&, const String&, const String& s, bool, bool) {
            hinweise.push_back(s);
            return false;
        };
        h.JaNeinFrage = [](const String&, const String&, const String&, bool, bool) { return 6; };
        SetMessageDialogHooks(h);
        fkt.OnFortschritt = nullptr;
        fkt.DateiWahl = nullptr;
    }
    void TearDown() override {
        SetMessageDialogHooks({});
        DoneDatQSLM();
        DistriktTest::TearDown();
    }
    String Schreibe(const std::string& name, const std::string& inhalt) {
        std::ofstream(dir_ / name, std::ios::binary) << inhalt;
        return ordner + Utf8ToString(name);
    }
    void Liste(std::initializer_list<std::pair<const char16_t*, const char16_t*>> zeilen) {
        TdbQSLM db(eQSLMdorrik, eTreiberSQLite);
        for (const auto& [c, m] : zeilen) {
            db.Clear();
            db.SetRufz(c);
            db.SetManager(m);
            ASSERT_TRUE(db.Add(eDBAddStd));
        }
    }
    Integer Zeilen() { return Zahl(u"SELECT COUNT(*) FROM KVQSLM", eTreiberTabUserDaten); }

    TDatenQSLMFkt fkt;
    std::vector<String> fehler, hinweise;
};

TEST_F(QSLMTest, RecordsCutAndViaIsTakenApart) {
    TdbQSLM d(eQSLMdorrik, eTreiberSQLite);
    d.SetRufz(u"ABCDEFGHIJKLMN");
    d.SetManager(u"MANAGER12345");
    d.SetHinweis(u"note");
    ASSERT_TRUE(d.Add(eDBAddStd));
    EXPECT_EQ(d.Manager(), u"MANAGER123");
    EXPECT_FALSE(d.FindeRufZ(u"ABCDEFGHIJKLMN"));
    EXPECT_TRUE(d.FindeRufZ(u"ABCDEFGHIJKL"));
    EXPECT_TRUE(d.FindeManagerRufZ(u"MANAGER123", u"ABCDEFGHIJKL"));
    EXPECT_EQ(d.Hinweis(), u"note");
    TdbQSLM m(eQSLMmarquel, eTreiberSQLite);
    m.SetHinweis(u"x");
    EXPECT_EQ(m.Hinweis(), u"");
    m.SetManager(String(90, u'A'));
    EXPECT_EQ(m.Manager().size(), 80u);
    struct Fall {
        const char16_t* text;
        const char16_t* mgr;
    } faelle[] = {{u"QSL via DL1ABC direct only", u"DL1ABC"}, {u"VIA  W1XYZ ", u"W1XYZ"}, {u"Via DL1ABC", u""},
                  {u"only bureau", u""},                         {u"QSL via", u""}};
    for (const auto& f : faelle) {
        m.SetManager(f.text);
        EXPECT_EQ(m.ManagerOhneVia(), f.mgr) << StringToUtf8(f.text);
    }
    EXPECT_EQ(ToDatQSLM::GetDatName(2), u"");
}

TEST_F(QSLMTest, GoodFileReplacesTheList) {
    Liste({{u"OLD1", u"MGR1"}});
    const String f = Schreibe("MGR.DBF", MgrDatei({{' ', "  3D2AB ", "VK2XYZ", "via bureau"},
                                                   {'*', "DELETED", "NONE", ""},
                                                   {' ', "3D2AB", "W1ABC", ""},
                                                   {' ', "3D2AB", "W1ABC", ""}},
                                                  4));
    EXPECT_EQ(fkt.KonvertQSLMtoAM(f), 4);  // the skipped record counts too
    EXPECT_TRUE(fehler.empty());
    EXPECT_EQ(Zeilen(), 3);
    TdbQSLM d(eQSLMdorrik, eTreiberSQLite);
    EXPECT_FALSE(d.FindeRufZ(u"OLD1"));
    EXPECT_FALSE(d.FindeRufZ(u"DELETED"));
    ASSERT_TRUE(d.FindeManagerRufZ(u"VK2XYZ", u"3D2AB"));
    EXPECT_EQ(d.Rufz(), u"3D2AB");
    EXPECT_EQ(d.Hinweis(), u"via bureau");
    EXPECT_EQ(Zahl(u"SELECT COUNT(*) FROM KVQSLM WHERE RufZ='3D2AB' AND Manager='W1ABC'", eTreiberTabUserDaten), 2);
}

TEST_F(QSLMTest, DamagedWrongOrMissingFileLosesNothing) {
    Liste({{u"OLD1", u"MGR1"}, {u"OLD2", u"MGR2"}});
    const std::string gut = MgrDatei({{' ', "A1", "B1", ""}, {' ', "A2", "B2", ""}}, 2);
    const String faelle[] = {
        Schreibe("kurz.dbf", gut.substr(0, 100)),                            // shorter than the header
        Schreibe("abgeschnitten.dbf", gut.substr(0, 193 + 47 + 20)),         // one record of two
        Schreibe("fremd.dbf", MgrDatei({{' ', "A1", "B1", ""}}, 1, 161, 47)),  // another table layout
        ordner + u"fehlt.dbf",
    };
    for (const auto& f : faelle) {
        fehler.clear();
        EXPECT_EQ(fkt.KonvertQSLMtoAM(f), 0) << StringToUtf8(f);
        EXPECT_EQ(fehler.size(), 1u) << StringToUtf8(f);
        EXPECT_EQ(Zeilen(), 2) << StringToUtf8(f);
    }
    // The import reports no success for a refused file.
    fkt.DateiWahl = [&] { return faelle[1]; };
    EXPECT_TRUE(fkt.Import());
    for (const auto& h : hinweise) EXPECT_EQ(h.find(u"erfolgreich"), String::npos);
    EXPECT_EQ(Zeilen(), 2);
}

TEST_F(QSLMTest, CancelledImportKeepsTheList) {
    Liste({{u"OLD1", u"MGR1"}});
    const String f = Schreibe("MGR.DBF", MgrDatei({{' ', "A1", "B1", ""}, {' ', "A2", "B2", ""}, {' ', "A3", "B3", ""}}, 3));
    fkt.OnFortschritt = [](Integer modus, Integer aktuell, Integer, bool& abbruch) {
        if (modus == 1 && aktuell == 2) abbruch = true;
    };
    fkt.DateiWahl = [&] { return f; };
    EXPECT_TRUE(fkt.Import());
    EXPECT_EQ(Zeilen(), 1);
    TdbQSLM d(eQSLMdorrik, eTreiberSQLite);
    EXPECT_TRUE(d.FindeRufZ(u"OLD1"));
    for (const auto& h : hinweise) EXPECT_EQ(h.find(u"erfolgreich"), String::npos);
    // Without the cancel the same file goes in and the success is reported.
    fkt.OnFortschritt = nullptr;
    hinweise.clear();
    EXPECT_TRUE(fkt.Import());
    EXPECT_EQ(Zeilen(), 3);
    ASSERT_FALSE(hinweise.empty());
    EXPECT_EQ(hinweise.back(), Uebersetze(u"Daten erfolgreich eingelesen"));
}

}  // namespace
