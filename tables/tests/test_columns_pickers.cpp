// Field pickers: grouped and plain match lists of a current-generation logbook.
#include "tables/columns/column_numbers.h"
#include "tables/columns/field_pickers.h"

#include "foundation/dictionary.h"

#include <gtest/gtest.h>

namespace {

// Captions as a new logbook gives them: the built-in names stand in for its column list.
TMatchQuelle Quelle(bool lc = false) {
    // Builds the source the match lists ask for captions and SQL flags. The callbacks outlive this
    // function inside q, so lc is captured by value.
    TMatchQuelle q;
    q.LC = lc;
    q.Feldname = [lc](int nr, Byte e) {
        static const TSpaltenNamen namen;
        // Column 28 borrows the list row of 44, so both get the caption "UTC". The check for a
        // single UTC line depends on this.
        const TGlobCNrZeile* z = GlobCNrZeile(nr == 28 ? 44 : nr);
        TSpaltenEintrag eintrag;
        if (z && z->FeldName) eintrag = {z->FeldName, 10, 0};
        // Without a built-in name the pointer is null, and the caption function has to find the
        // text by itself.
        return GlobCNr2FeldnameAktuell(nr, lc, e, false, namen, z && z->FeldName ? &eintrag : nullptr);
    };
    q.IstSQLFeld = [](int nr) {
        const TGlobCNrZeile* z = GlobCNrZeile(nr);
        return z && z->SQL;
    };
    return q;
}

TEST(FieldPickers, GroupedListStartsWithMainFieldsInTextOrder) {
    const auto ts = MatchItemsAktuell(Quelle(), kFnGruppiert, false);
    // An assertion, because the fixed indexes below would read past the end of a shorter list.
    ASSERT_GT(ts.size(), 6u);
    EXPECT_EQ(ts[0], Uebersetze(u"Hauptfelder"));
    // Lines within a group are sorted by caption, not by number. The running number starts at 0,
    // so "Datum", column 1, shows (0).
    EXPECT_EQ(ts[1], u"(14)  Band");   // running match number, not the column number
    EXPECT_EQ(ts[2], u"(1)  Call");
    EXPECT_EQ(ts[3], u"(0)  Datum");
    EXPECT_EQ(ts[4], u"(34)  End");
    // 44 repeats the start time 28: one line "UTC" only
    EXPECT_EQ(std::count_if(ts.begin(), ts.end(), [](const String& z) { return z.find(u"UTC") != String::npos; }), 1);
    EXPECT_EQ(std::count(ts.begin(), ts.end(), Uebersetze(u"Hauptfelder")), 1);
    EXPECT_NE(std::find(ts.begin(), ts.end(), Uebersetze(u"Gegenstation")), ts.end());
    EXPECT_EQ(std::find(ts.begin(), ts.end(), u"(WKD)"), ts.end());
}

TEST(FieldPickers, GroupedWithColumnNumbers) {
    const auto ts = MatchItemsAktuell(Quelle(), kFnGruppiert | kFnMitNummer, false);
    EXPECT_EQ(ts[1], u"(17)  Band");
    EXPECT_EQ(ts[2], u"(02)  Call");
    // The number is read back from the brackets of a line, "(02)" giving 2.
    EXPECT_EQ(GruppenZeilenNummer(ts[0]), -1);   // a heading has no number
    EXPECT_EQ(GruppenZeilenNummer(ts[2]), 2);
    // The lookup goes by the number in the line, not by its place: 1 finds "(01)  Datum" and
    // returns the bare caption.
    EXPECT_EQ(GruppenFeldCaption(ts, 1), u"Datum");
    EXPECT_EQ(GruppenFeldCaption(ts, 99), u"");
    EXPECT_NE(std::find(ts.begin(), ts.end(), u"(28)  UTC"), ts.end());
    EXPECT_EQ(std::find(ts.begin(), ts.end(), u"(44)  UTC"), ts.end());
}

TEST(FieldPickers, PlainListsAndSQLFilter) {
    EXPECT_EQ(MatchItemsAktuell(Quelle(), kFnMitNummer, false)[0], u"(01)  Datum");
    // Of the pair 28 and 44 only 44 has the SQL flag, yet UTC must still appear, here in last
    // place.
    const std::vector<String> sql = {u"QSLr", u"QSLs", u"Mode", u"Freq1", u"Name", u"Remarks", u"UTC"};
    EXPECT_EQ(MatchItemsAktuell(Quelle(), 0, true), sql);
    const auto lc = MatchItemsAktuell(Quelle(true), 0, false);
    EXPECT_NE(std::find(lc.begin(), lc.end(), u"LogCheck"), lc.end());
    const auto ohne = MatchItemsAktuell(Quelle(false), 0, false);
    EXPECT_EQ(std::find(ohne.begin(), ohne.end(), u"LogCheck"), ohne.end());
    // The log check adds exactly one line and removes none.
    EXPECT_EQ(ohne.size() + 1, lc.size());
}

}  // namespace
