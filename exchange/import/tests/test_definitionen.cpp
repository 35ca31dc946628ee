// The import definitions "KVIH" and "KVIN".
#include "core/settings/setups.h"
#include "exchange/import/import_definitionen.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Each call opens its own table object, and the first test depends on that: opening the table is
// itself the step that can add the built-in definitions, before the walk reads any names.
std::vector<std::string> Namen() {
    TdbImport db(eImport, eTreiberSQLite);
    std::vector<std::string> r;
    for (bool ok = db.Erste(1, eDBLimitAll, String()); ok; ok = db.Naechste(true, true))
        r.push_back(StringToUtf8(db.Name()));
    return r;
}

TEST(Definitionen, TheBuiltInDefinitionsAreAddedOnceAndNotWhileClosingFast) {
    const std::vector<std::string> eingebaut = {"ADIF", "KORVANE", "KORVANE3", "KORVANE4", "KORVANE5", "KORVANE6", "KORVANE7"};
    {
        TdbImport db(eImport, eTreiberSQLite);
        db.Korrektur();
        // The second call must find the definitions already present; if it added them again, the
        // counts below would be 2 instead of 1.
        db.Korrektur();
    }
    std::vector<std::string> n = Namen();
    for (const std::string& e : eingebaut) EXPECT_EQ(std::count(n.begin(), n.end(), e), 1) << e;

    // Emptied while the databases close fast: a new table object adds nothing.
    auto& schnell = Setups().getWeitere()->Upd.Datenbankenschnellschliessen;
    {
        TdbImport db(eImport, eTreiberSQLite);
        db.LeereTabelle(false);
    }
    // The reference reaches the program-wide setting, so it has to go back to false before the
    // next read. The check in between is an EXPECT, which does not leave the test on failure, so
    // the reset is still reached.
    schnell = true;
    EXPECT_TRUE(Namen().empty());
    schnell = false;
    n = Namen();
    // Nothing called Korrektur since the table was emptied, so a count of 1 here shows that
    // opening the table refilled it.
    for (const std::string& e : eingebaut) EXPECT_EQ(std::count(n.begin(), n.end(), e), 1) << e;
}

TEST(Definitionen, RecordsOfEachKindAndTheirFinders) {
    TdbImport haupt(eImport, eTreiberSQLite);
    haupt.Clear();
    // The name has 39 characters and is read back below as its first 30, ending in "LOG".
    haupt.setName(u"EIN SEHR LANGER NAME EINES LOGPROGRAMMS");
    haupt.setisDBF(true);
    haupt.setTrennz(u';');
    // A main record refers to no other record: the 5 set here reads back as 0 after the Add.
    haupt.setRefHaupt(5);
    ASSERT_TRUE(haupt.Add());
    const Integer nr = haupt.autore();
    EXPECT_GT(nr, 0);
    EXPECT_EQ(StringToUtf8(haupt.getHauptKeyStr()), std::to_string(nr));
    EXPECT_EQ(haupt.RefHaupt(), 0);
    EXPECT_EQ(StringToUtf8(haupt.Name()), "EIN SEHR LANGER NAME EINES LOG");
    EXPECT_EQ(haupt.GetRecHaupt().IsDBF, 255);

    // Column records are the reverse case: they keep the reference to their main record but drop
    // the name, so "nichts" reads back empty and FindeName finds nothing, even for a built-in
    // name.
    TdbImport neben(eImportNeben, eTreiberSQLite);
    for (const char16_t* n : {u"CALL", u"DATUM"}) {
        neben.Clear();
        neben.setName(u"nichts");
        neben.setRefHaupt(nr);
        neben.setFeldname(n);
        neben.setAnzChar(10);
        ASSERT_TRUE(neben.Add());
    }
    EXPECT_TRUE(neben.Name().empty());
    EXPECT_FALSE(neben.FindeName(u"ADIF"));

    TdbImport suche(eImport, eTreiberSQLite);
    ASSERT_TRUE(suche.FindeName(u"EIN SEHR LANGER NAME EINES LOG"));
    EXPECT_TRUE(suche.isDBF());
    EXPECT_EQ(suche.Trennz(), u';');
    EXPECT_FALSE(suche.FindeName(u"EIN SEHR LANGER NAME EINES LOGPROGRAMMS"));  // SQLite: searched unchanged
    ASSERT_TRUE(suche.FindeNr(nr));
    std::vector<std::string> felder;
    TdbImport spalten(eImportNeben, eTreiberSQLite);
    // The comparison with nr ends the walk at the first record belonging to another definition;
    // the walk itself is not limited to this one.
    for (bool ok = spalten.SearchHaupt(nr, eDBLimitAll, eDBSearchCheckedGleich); ok && spalten.RefHaupt() == nr;
         ok = spalten.Naechste(true, true))
        felder.push_back(StringToUtf8(spalten.Feldname()));
    EXPECT_EQ(felder, (std::vector<std::string>{"CALL", "DATUM"}));
    // ADIF has no column records.
    ASSERT_TRUE(suche.FindeName(u"ADIF"));
    const Integer adif = suche.autore();
    // A successful search alone does not prove a match, so the record found must also refer to
    // ADIF before it counts as one of its columns.
    bool eine = spalten.SearchHaupt(adif, eDBLimitAll, eDBSearchCheckedGleich) && spalten.RefHaupt() == adif;
    EXPECT_FALSE(eine);
}

}  // namespace
