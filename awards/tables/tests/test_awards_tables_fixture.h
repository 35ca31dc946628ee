// A fresh data folder per test ("userdiplom.db", "diplom.db", the award and temporary folders),
// with its own connection list, and helpers that fill condition lists and read the tables by SQL.
#pragma once

#include "awards/tables/dip_diplom.h"
#include "awards/tables/dip_filter.h"
#include "awards/tables/dip_regel.h"
#include "storage/tests/common/tabellen_ordner.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace awtest {

// A list under `kennz` whose first condition is set (operator 1, field 2, value `wert`).
inline recPHListE Liste(Byte kennz, const char* wert = "DL") {
    recPHListE r{};
    r.Kennz = kennz;
    r.arr[0].opNr = 1;
    r.arr[0].FeldNr = 2;
    r.arr[0].bedingung = wert;
    return r;
}
inline std::string Bytes(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

class AwardTabellenTest : public ::testing::Test {
protected:
    void SetUp() override { tmp_.Unterordner({"DirDiplom", "DirTemp"}); }
    void TearDown() override { tmp_.Schliesse(); }

    Integer Zahl(const String& sql, enumTreiberTabelleGruppe art = eTreiberTabUserDiplom) { return tmp_.Scalar(sql, art); }
    String Diplomordner() const { return tmp_.ordner + u"DirDiplom/"; }

    // A filter row of kind `art`, saved new; answers its number.
    Integer NeuerFilter(enumDipFilter art, const String& name, Integer dipNr = 0, Char eig = u'E', Integer refOrig = 0) {
        TdbDipFilter f(art, eTreiberSQLite);
        f.Clear();
        f.setName(name);
        f.setDipNr(dipNr);
        f.setEig(eig);
        f.setRefOrig(refOrig);
        EXPECT_TRUE(f.SpeicherFilter(true, false));
        return f.getAutore();
    }
    Integer NeueRegel(enumDipRegel art, Integer refFilter, Integer refRegel, const String& name) {
        TdbDipRegel r(art, eTreiberSQLite);
        r.Clear();
        r.setRefFilter(refFilter);
        r.setRefRegel(refRegel);
        r.setName(name);
        r.setRegelTyp(u'B');
        r.SetRegelBedRec(Liste(1));
        EXPECT_TRUE(r.SpeicherRegel(true, false));
        return r.getAutore();
    }

    TTabellenOrdner tmp_{"kvawtab"};
};

}  // namespace awtest
