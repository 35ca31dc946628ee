// Sort keys of a column list.
#include "tables/columns/column_keys.h"

#include <gtest/gtest.h>

namespace {

// Call (keyed), Mode (no key), Datum (keyed), Locator (keyed), Name (no key)
const TSpaltenSchluesselListe kListe = {{2, 12}, {16, 0}, {1, 8}, {6, 6}, {19, 0}};

TEST(ColumnKeys, KeyNumbersFollowTheKeyedColumns) {
    struct Fall {
        int nr;
        int intern;
        int keylen;
        int key;
    };
    const Fall faelle[] = {
        {2, 1, 12, 5}, {16, 2, 0, -1}, {1, 3, 8, 6}, {6, 4, 6, 7}, {19, 5, 0, -1}, {44, 0, 0, -1},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(GlobCNr2InternindexIn(kListe, f.nr), f.intern) << f.nr;
        EXPECT_EQ(getKeyLenIn(kListe, f.nr), f.keylen) << f.nr;
        EXPECT_EQ(GlobCNr2KeyNr_neuIn(kListe, f.nr), f.key) << f.nr;
        if (f.key > 0) {
            EXPECT_EQ(KeyNr2GlobCNrIn(kListe, f.key), f.nr);
        }
    }
    EXPECT_EQ(KeyNr2GlobCNrIn(kListe, 8), 1);   // past the last keyed column
    EXPECT_EQ(KeyNr2GlobCNrIn(kListe, 4), 1);   // fixed keys have no column
    EXPECT_EQ(KeyNr2GlobCNrIn({}, 5), 1);
}

TEST(ColumnKeys, SortChoices) {
    // Datum (keyed) has no caption here: it keeps its key number but is no sort choice
    const TSpaltenCaption caption = [](int nr) { return nr == 1 ? String() : String(u"x"); };
    EXPECT_EQ(GlobCNr2SortListIndexIn(kListe, caption, 2), 0);
    EXPECT_EQ(GlobCNr2SortListIndexIn(kListe, caption, 1), -1);
    EXPECT_EQ(GlobCNr2SortListIndexIn(kListe, caption, 6), 1);
    EXPECT_EQ(GlobCNr2SortListIndexIn(kListe, caption, 16), -1);   // no key length
    EXPECT_EQ(SortlistIndex2KeyNrIn(kListe, caption, 0, true), 5);
    EXPECT_EQ(SortlistIndex2KeyNrIn(kListe, caption, 1, true), 7);
    EXPECT_EQ(SortlistIndex2KeyNrIn(kListe, caption, 2, true), 0);
    EXPECT_EQ(SortlistIndex2KeyNrIn(kListe, caption, -1, true), 0);
    const int alt[][2] = {{0, 1}, {1, 2}, {2, 4}, {3, 17}, {4, 5}, {-1, 0}};
    for (const auto& a : alt) EXPECT_EQ(SortlistIndex2KeyNrIn(kListe, caption, a[0], false), a[1]) << a[0];
}

}  // namespace
