/*
 * Exercises StrDriverDatei, a table of semicolon-separated text rows kept sorted in memory and
 * stored in a text file, and the list that looks such drivers up by file name. A test puts a row
 * in the driver with SetDatenS, then lets Add or Change store it; moves and searches make another
 * row current, which GetDatenS reads back. Changes reach the file at once with flushing switched
 * on, otherwise when the driver is destroyed. For that reason several tests close a scope first
 * and then look at the disk or at the collected error messages.
 */
#include "tables/qso/str_driver_datei.h"
#include "foundation/dictionary.h"

#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class StrDriverTest : public ::testing::Test {
protected:
    void SetUp() override {
        fehler.clear();
        TStrDriverDienste d;
        // The handler captures this fixture, so TearDown has to replace it before the fixture is
        // gone.
        d.Fehler = [this](const String& t) { fehler.push_back(t); };
        d.Warte = [](Integer) {};
        SetStrDriverDienste(d);
    }
    void TearDown() override {
        SetStrDriverDienste({});
        tmp_.Schliesse();
    }
    String pfad(const char* name) const { return Utf8ToString((ordner / name).string()); }
    // Binary mode keeps the \r\n line ends visible to the comparison. A missing file reads as an
    // empty string, so tests check existence separately.
    static std::string lies(const String& p) {
        std::ifstream f(StringToUtf8(p), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    static void schreibe(const String& p, const std::string& inhalt) {
        std::ofstream f(StringToUtf8(p), std::ios::binary);
        f << inhalt;
    }
    static bool add(StrDriverDatei& d, const String& s) {
        d.SetDatenS(s);
        return d.Add();
    }

    TTabellenOrdner tmp_{"kv_qso_str"};
    // A reference into tmp_, which therefore has to stay declared before it.
    fs::path& ordner = tmp_.dir;
    std::vector<String> fehler;
};

}  // namespace

TEST_F(StrDriverTest, TableWithoutFile) {
    StrDriverDatei d(pfad("neu.txt"));
    EXPECT_EQ(d.UsedRecs(), 0);
    EXPECT_FALSE(d.Erste(1));
    EXPECT_FALSE(d.Letzte(1));
    EXPECT_FALSE(d.LeereTabelle());
    d.SetFlushAfterWrite_(true);
    EXPECT_TRUE(add(d, u"b;2"));
    EXPECT_EQ(lies(pfad("neu.txt")), "b;2\r\n");
    EXPECT_FALSE(d.IstGeaendert());
}

TEST_F(StrDriverTest, RowsAreSortedWithoutCaseAndNavigate) {
    schreibe(pfad("t.txt"), "delta;4\r\nAlpha;1\r\ncharlie;3\r\n");
    StrDriverDatei d(pfad("t.txt"));
    EXPECT_TRUE(add(d, u"Bravo;2"));
    // Row numbers are zero-based places in the sorted order, not in the file: Alpha 0, Bravo 1,
    // charlie 2, delta 3.
    EXPECT_EQ(d.GetWorkRefNr(), 1);
    EXPECT_EQ(d.UsedRecs(), 4);

    std::vector<String> reihe;
    for (bool ok = d.Erste(1); ok; ok = d.Naechste(1)) reihe.push_back(d.GetDatenS());
    EXPECT_EQ(reihe, (std::vector<String>{u"Alpha;1", u"Bravo;2", u"charlie;3", u"delta;4"}));
    // Naechste on the last row and Vorige on the first answer false and keep the row.
    EXPECT_EQ(d.GetWorkRefNr(), 3);
    EXPECT_FALSE(d.Naechste(1));
    EXPECT_EQ(d.GetDatenS(), u"delta;4");
    EXPECT_TRUE(d.Erste(1));
    EXPECT_FALSE(d.Vorige(1));
    EXPECT_EQ(d.GetWorkRefNr(), 0);
    // Row 0 has a successor, so this false comes from the argument 2, not from the position.
    EXPECT_FALSE(d.Naechste(2));
    EXPECT_FALSE(d.Vorige(2));
    EXPECT_TRUE(d.Letzte(1));
    EXPECT_EQ(d.GetDatenS(), u"delta;4");
    EXPECT_TRUE(d.getrecbyrefnr(2));
    EXPECT_EQ(d.GetDatenS(), u"charlie;3");
    // Four rows have the numbers 0 to 3, so 4 is the first one out of range.
    EXPECT_FALSE(d.getrecbyrefnr(4));
}

TEST_F(StrDriverTest, DuplicatesAreNotAdded) {
    StrDriverDatei d(pfad("d.txt"));
    add(d, u"abc;1");
    add(d, u"xyz;2");
    // The exact row again: true, current, nothing added.
    d.Erste(1);
    // Moves off row 0, so that the 0 expected below proves that Add made the existing row current.
    d.Naechste(1);
    EXPECT_TRUE(add(d, u"abc;1"));
    EXPECT_EQ(d.GetWorkRefNr(), 0);
    // Equal apart from case: not added, so the answer is false; the stored row is current.
    EXPECT_FALSE(add(d, u"ABC;1"));
    EXPECT_EQ(d.UsedRecs(), 2);
    EXPECT_EQ(d.GetDatenS(), u"abc;1");
}

TEST_F(StrDriverTest, FindeAndSearchByColumn) {
    StrDriverDatei d(pfad("f.txt"));
    for (const char16_t* z : {u"DL1ABC;Hans;Bonn", u"DL1ABD;Hanna;Köln", u"DK2XY;\"Otto\";Ulm"}) add(d, z);
    // Columns count from 1 and quotes are not part of the compared value. Among several matches
    // the first in sorted order wins: DK2XY, DL1ABC, DL1ABD. The second case finds row 0 while row
    // 2 is current, so a search is not limited to the rows behind the current one.
    struct Fall {
        bool exakt;
        Integer spalte;
        String was;
        bool gefunden;
        String zeile;
    } faelle[] = {
        {true, 1, u"DL1ABD", true, u"DL1ABD;Hanna;Köln"},
        {true, 2, u"Otto", true, u"DK2XY;\"Otto\";Ulm"},
        {true, 2, u"Han", false, u""},
        {false, 2, u"Han", true, u"DL1ABC;Hans;Bonn"},
        {false, 1, u"DL1", true, u"DL1ABC;Hans;Bonn"},
        {true, 7, u"", true, u"DK2XY;\"Otto\";Ulm"},  // beyond the fields: compared with empty
        {true, 7, u"x", false, u""},
    };
    for (const auto& f : faelle) {
        // Finde wants the whole field, while Search also accepts its beginning: "Han" fails the
        // first and finds Hans with the second.
        bool ok = f.exakt ? d.Finde(f.spalte, f.was) : d.Search(f.spalte, f.was);
        EXPECT_EQ(ok, f.gefunden) << StringToUtf8(f.was);
        if (ok) {
            EXPECT_EQ(d.GetDatenS(), f.zeile);
        }
    }
}

TEST_F(StrDriverTest, ChangeAndDelete) {
    StrDriverDatei d(pfad("c.txt"));
    for (const char16_t* z : {u"a;1", u"b;2", u"c;3"}) add(d, z);
    d.Erste(1);
    d.SetDatenS(u"d;4");
    EXPECT_TRUE(d.Change());  // moves to its sorted place, stays current
    // a;1 became d;4, leaving b;2, c;3, d;4, so the changed row now has number 2.
    EXPECT_EQ(d.GetWorkRefNr(), 2);
    EXPECT_TRUE(d.Erste(1));
    EXPECT_EQ(d.GetDatenS(), u"b;2");
    // A change that would swallow another row is refused.
    d.SetDatenS(u"C;3");
    // The current row is b;2, and C;3 equals the stored c;3 apart from case.
    EXPECT_FALSE(d.Change());
    EXPECT_EQ(d.UsedRecs(), 3);

    // Loesche: the following row becomes current; with naechster on the last row: false.
    d.Erste(1);
    EXPECT_TRUE(d.Loesche(true));
    EXPECT_EQ(d.GetDatenS(), u"c;3");
    d.Letzte(1);
    // The row is deleted all the same, as the count of 1 shows; false only says that no row
    // follows.
    EXPECT_FALSE(d.Loesche(true));
    EXPECT_EQ(d.UsedRecs(), 1);
    EXPECT_TRUE(d.Letzte(1));
    EXPECT_TRUE(d.Loesche(false));
    EXPECT_FALSE(d.Loesche(false));
    EXPECT_FALSE(d.getrecbyrefnr(0));
}

TEST_F(StrDriverTest, WritesOnDestroyAndEmpties) {
    {
        StrDriverDatei d(pfad("w.txt"));
        add(d, u"z;9");
        add(d, u"y;8");
        EXPECT_TRUE(d.IstGeaendert());
        // Without flushing, both rows exist only in memory until the scope ends.
        EXPECT_FALSE(fs::exists(ordner / "w.txt"));
    }
    EXPECT_EQ(lies(pfad("w.txt")), "y;8\r\nz;9\r\n");
    StrDriverDatei d(pfad("w.txt"));
    EXPECT_EQ(d.UsedRecs(), 2);
    EXPECT_TRUE(d.LeereTabelle());
    EXPECT_FALSE(fs::exists(ordner / "w.txt"));
    EXPECT_EQ(d.UsedRecs(), 0);
}

TEST_F(StrDriverTest, MoveTakesUnsavedRows) {
    schreibe(pfad("m.txt"), "a;1\r\n");
    StrDriverDatei d(pfad("m.txt"));
    add(d, u"b;2");  // not yet written
    EXPECT_TRUE(d.Verschiebe(pfad("ziel.txt")));
    EXPECT_EQ(lies(pfad("ziel.txt")), "a;1\r\nb;2\r\n");
    EXPECT_FALSE(fs::exists(ordner / "m.txt"));
    // The rows went with the file, so the driver is left empty.
    EXPECT_EQ(d.UsedRecs(), 0);

    StrDriverDatei ohne(pfad("fehlt.txt"));
    EXPECT_FALSE(ohne.Verschiebe(pfad("ziel2.txt")));
}

TEST_F(StrDriverTest, FailedWriteKeepsRowsAndReports) {
    fs::create_directories(ordner / "ordner.txt");  // a folder where the file should be
    {
        StrDriverDatei d(pfad("ordner.txt"));
        d.SetFlushAfterWrite_(true);
        // True means that the row was taken into the table; the failed save shows only in the
        // message and in IstGeaendert.
        EXPECT_TRUE(add(d, u"a;1"));
        EXPECT_TRUE(d.IstGeaendert());
        ASSERT_EQ(fehler.size(), 1u);
        EXPECT_NE(fehler[0].find(Uebersetze(u"Datei konnte nicht gespeichert werden") + u":\n"), String::npos);
        EXPECT_EQ(d.UsedRecs(), 1);
    }
    EXPECT_EQ(fehler.size(), 2u);  // the destructor tried again
}

TEST_F(StrDriverTest, DriverListByName) {
    auto halter = std::make_unique<ToStrDriverListe>();  // 100,001 slots: not on the stack
    ToStrDriverListe& liste = *halter;
    EXPECT_EQ(liste.IFDGetDriverByName(u"x"), nullptr);
    auto* a = new StrDriverDatei(pfad("a.txt"));
    auto* b = new StrDriverDatei(pfad("a.txt"));
    liste.Drivers[3] = a;  // the list owns its drivers
    liste.Drivers[70000] = b;
    // The result points to the slot in the list, not to the driver, hence the double pointer.
    StrDriver** slot = liste.IFDGetDriverByName(pfad("a.txt"));
    ASSERT_NE(slot, nullptr);
    EXPECT_EQ(*slot, b);  // the last one of that name
    // File names are compared with case, unlike the rows of a table.
    EXPECT_EQ(liste.IFDGetDriverByName(pfad("A.txt")), nullptr);
}
