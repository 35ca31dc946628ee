// Shared by the district, island and manager table tests: a fresh data folder with its own
// connection list per test, and direct SQL on the reference-data database.
#pragma once

#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"
#include "tables/districts/districts_setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

class DistriktTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("kvdistr_" + std::to_string(::getpid()) + "_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
        ordner = Utf8ToString(dir_.string()) + u"/";
        TStorageHooks h;
        h.ProgrammOrdner = [this] { return ordner; };
        h.SetupDir = [this](const String&) { return ordner; };
        SetStorageHooks(h);
        FreigebeSQLiteDriverListe();
        ErzeugeSQLiteDriverListe();
        DistriktSetup() = {};
        DistriktSetup().AltDatenOrdner = [this] { return ordner; };
    }
    void TearDown() override {
        FreigebeSQLiteDriverListe();
        SetStorageHooks({});
        DistriktSetup() = {};
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    TFDConnection* Daten(enumTreiberTabelleGruppe art = eTreiberTabDaten) { return oSQLiteDriverListe->FDConnection(art); }
    Integer Zahl(const String& sql, enumTreiberTabelleGruppe art = eTreiberTabDaten) {
        return static_cast<Integer>(Daten(art)->ExecSQLScalar(sql).AsLargeInt());
    }
    String Text(const String& sql) { return Daten()->ExecSQLScalar(sql).AsString(); }

    std::filesystem::path dir_;
    String ordner;
};
