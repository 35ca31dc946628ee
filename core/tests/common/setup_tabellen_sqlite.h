// The setup tables in one SQLite database file, for the store's tests: per table the columns
// "hrowID" (the automatic record number, also stored as autore in the record), "autore" and the
// record image "Rec". The program itself keeps them on the table engine (tables/setup).
#pragma once

#include "core/store/setup_tabellen.h"

#include <memory>

class TSetupTabellenSQLite : public ISetupTabellen {
public:
    explicit TSetupTabellenSQLite(const String& datei);
    ~TSetupTabellenSQLite() override;
    bool LiesZeile(enumSetup was, std::vector<Byte>& bild) override;
    void SchreibeZeilen(const std::vector<std::pair<enumSetup, std::vector<Byte>>>& zeilen) override;

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};
