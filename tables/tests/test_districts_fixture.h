// Shared by the district, island and manager table tests: a fresh data folder with its own
// connection list per test, and direct SQL on the reference-data database.
#pragma once

#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "common/tabellen_ordner.h"
#include "tables/districts/districts_setup.h"
#include "tables/tests/common/frische_setups.h"

#include <gtest/gtest.h>

#include <filesystem>

class DistriktTest : public ::testing::Test {
protected:
    void SetUp() override {
        DistriktHooks().AltDatenOrdner = [this] { return ordner; };
    }
    void TearDown() override {
        tmp_.Schliesse();
        DistriktHooks() = {};
        FrischeSetups();
    }
    TFDConnection* Daten(enumTreiberTabelleGruppe art = eTreiberTabDaten) { return oSQLiteDriverListe->FDConnection(art); }
    Integer Zahl(const String& sql, enumTreiberTabelleGruppe art = eTreiberTabDaten) {
        return static_cast<Integer>(Daten(art)->ExecSQLScalar(sql).AsLargeInt());
    }
    String Text(const String& sql) { return Daten()->ExecSQLScalar(sql).AsString(); }

    TTabellenOrdner tmp_{"kvdistr"};
    std::filesystem::path& dir_ = tmp_.dir;
    String& ordner = tmp_.ordner;
};
