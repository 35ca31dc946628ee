// The range walk of a list's print and exports over a QSO-like SQLite table of 40 records: open
// bounds, number and text bounds with and without the stop at the upper bound, the start at the
// lower bound, key prefixes, and the marks with the question about the saved selection.
#include "common/daten_liste.h"
#include "foundation/dictionary.h"

#include "foundation/string_toolkit.h"
#include "tables/small/select_table.h"
#include "ui/lists/zdvonbis.h"

using namespace listentest;

namespace {

// A range over the list's table: numbers from the record's Nr, texts from its call.
class TestVonBis : public TZDVonBisAlle {
public:
    TestVonBis(TqkBrow* b, TdbBase* t) : TZDVonBisAlle(b, nullptr, t, u"Liste"), tab(t) {}
    Integer GetL(Integer) override {
        Integer nr = 0;
        std::memcpy(&nr, static_cast<char*>(tab->getPRec(true)) + offsetof(browtest::TQsoSatz, Nr), sizeof nr);
        return nr;
    }
    String GetS(Integer) override {
        return browtest::Text(static_cast<browtest::TQsoSatz*>(tab->getPRec(true))->Call, 16);
    }
    TdbBase* tab;
};

class VonBisTest : public DatenListeTest {
protected:
    TqkBrow* b = nullptr;
    void SetUp() override {
        DatenListeTest::SetUp();
        b = GridListe(40);
        b->OnBuildRow = [this](RowRec& rr) { rr.Row = "#" + std::to_string(rr.Ref) + ";" + std::to_string(SatzNr()); };
    }
    // The writer's loop; the rows output, and the last answer of Check.
    struct Lauf {
        std::vector<Integer> nr;
        Byte ende = 0;
        int pruefungen = 0;
    };
    Lauf Gehe(TZDVonBis& vb) {
        Lauf l;
        bool weiter = vb.Erste();
        while (weiter) {
            RowRec rr;
            const Byte c = vb.Check(rr);
            ++l.pruefungen;
            l.ende = c;
            if (c == 1) continue;
            if (c == 2 || c == 3) break;
            l.nr.push_back(std::stoi(rr.Row.substr(rr.Row.find(';') + 1)));
            EXPECT_EQ(rr.Row.substr(0, rr.Row.find(';')), "#" + std::to_string(rr.Ref));
            weiter = vb.Naechste();
        }
        return l;
    }
    static std::vector<Integer> Von(Integer a, Integer e) {
        std::vector<Integer> v;
        for (Integer i = a; i <= e; i += 10) v.push_back(i);
        return v;
    }
};

TEST_F(VonBisTest, NumberBoundsOpenEndsStopAndStart) {
    struct Fall {
        Integer von, bis;
        bool abbruch, sprung;
        std::vector<Integer> nr;
        Byte ende;
        int pruefungen;
    } faelle[] = {
        {0, 0, false, false, Von(10, 400), 0, 40},     // both ends open: everything in key order
        {100, 150, false, false, Von(100, 150), 2, 40},  // records after the bound are skipped to the end
        {100, 150, true, false, Von(100, 150), 3, 16},   // stopped at the first record past it
        {300, 0, false, true, Von(300, 400), 0, 11},     // started at the lower bound
        {0, 30, true, true, Von(10, 30), 3, 4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(std::to_string(f.von) + ".." + std::to_string(f.bis));
        TestVonBis vb(b, tabelle.get());
        vb.VBTyp = eVonBisLong;
        vb.Vlong = f.von;
        vb.BLong = f.bis;
        vb.BisAbbruch = f.abbruch;
        vb.VonSprung = f.sprung;
        const Lauf l = Gehe(vb);
        EXPECT_EQ(l.nr, f.nr);
        EXPECT_EQ(l.ende, f.ende);
        EXPECT_EQ(l.pruefungen, f.pruefungen);
    }
}

TEST_F(VonBisTest, TextBoundsAndKeyPrefixes) {
    b->SetKeyNr(1, false);  // calls: DL10ABC..DL19ABC, DL1ABC, DL20ABC, ...
    auto nr = [](std::initializer_list<int> calls) {
        std::vector<Integer> v;
        for (int c : calls) v.push_back(c * 10);
        return v;
    };
    {
        // A bound of three letters padded to six: the walk starts at the first key at or after
        // "DL3" and three blanks, and stops past "DL3ZZZ".
        TestVonBis vb(b, tabelle.get());
        vb.VBTyp = eVonBisString;
        vb.Laenge = 6;
        vb.VStr = u"DL3";
        vb.BStr = u" DL3ZZZ ";
        vb.VonSprung = true;
        vb.BisAbbruch = true;
        const Lauf l = Gehe(vb);
        EXPECT_EQ(l.nr, nr({30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 3}));
        EXPECT_EQ(l.ende, 3);
    }
    {
        // The same bounds without the start: what lies below is skipped one by one.
        TestVonBis vb(b, tabelle.get());
        vb.VBTyp = eVonBisString;
        vb.VStr = u"DL3";
        vb.BStr = u"DL3ZZZ";
        const Lauf l = Gehe(vb);
        EXPECT_EQ(l.nr, nr({30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 3}));
        EXPECT_EQ(l.pruefungen, 40);
        EXPECT_EQ(l.ende, 2);
    }
    {
        // A key prefix: the records whose key begins with it, ending at the first one beyond.
        TestVonBis vb(b, tabelle.get());
        vb.LKey = oStrings->Str2KeyStr(String(u"DL2"));
        vb.HKey = vb.LKey;
        const Lauf l = Gehe(vb);
        EXPECT_EQ(l.nr, nr({20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 2}));
        EXPECT_EQ(l.ende, 3);
    }
}

TEST_F(VonBisTest, MarksAreWalkedWithoutRangeTests) {
    b->brLayout = ebrLayoutKurz;  // marks kept by the list itself
    b->internselect = eInternSelectIntern;
    TqkBrowMarken& m = *BrowMarken(b);
    std::vector<Integer> refs;
    for (Integer nr : {250, 40, 120}) {
        ASSERT_TRUE(tabelle->SearchPrim(IntToStr(nr), 2, eDBLimitAll, eDBSearchCheckedGleich, u""));
        refs.push_back(tabelle->getWorkRefNr());
        m.markiere_Current(refs.back(), 1);
    }
    TestVonBis vb(b, tabelle.get());
    EXPECT_TRUE(vb.MitSelect);
    vb.VBTyp = eVonBisLong;
    vb.Vlong = 300;  // not applied to marks
    const Lauf l = Gehe(vb);
    EXPECT_EQ(l.nr, (std::vector<Integer>{250, 40, 120}));
    EXPECT_TRUE(fragen.empty());
}

TEST_F(VonBisTest, SavedSelectionIsAskedAboutOnce) {
    ordner->Unterordner({"DirTemp"});
    ErzeugeDatSelect();
    {
        b->brLayout = ebrLayoutKurz;
        b->internselect = eInternSelectIntern;
        TqkBrowMarken& m = *BrowMarken(b);
        TdbSelect sel(eSelect, eTreiberSQLite);
        ASSERT_TRUE(sel.getDB());
        // Three marks; two of them also in the saved selection.
        std::vector<Integer> refs;
        for (Integer nr : {60, 70, 80}) {
            ASSERT_TRUE(tabelle->SearchPrim(IntToStr(nr), 2, eDBLimitAll, eDBSearchCheckedGleich, u""));
            refs.push_back(tabelle->getWorkRefNr());
            m.markiere_Current(refs.back(), 1);
        }
        for (Integer r : {refs[0], refs[2]}) {
            sel.Clear();
            sel.SetRef(r);
            ASSERT_TRUE(sel.Add(eDBAddFastChecked));
        }
        for (bool ja : {true, false}) {
            SCOPED_TRACE(ja ? "yes" : "no");
            fragen.clear();
            antwortJa = ja;
            TestVonBis vb(b, tabelle.get());
            const Lauf l = Gehe(vb);
            ASSERT_EQ(fragen.size(), 1u);
            EXPECT_EQ(fragen[0].frage, Uebersetze(u"Nur markierte Datensätze darstellen?"));
            const std::vector<Integer> erwartet = ja ? std::vector<Integer>{60, 80} : std::vector<Integer>{60, 70, 80};
            EXPECT_EQ(l.nr, erwartet);
        }
        form.reset();
    }
    FreigebeDatSelect();
}

}  // namespace
