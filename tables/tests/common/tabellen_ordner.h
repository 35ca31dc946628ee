// The fixture of the table tests: folder, connections and storage hooks from TTabellenOrdner, under
// the member names the tests use.
#pragma once

#include "storage/tests/common/tabellen_ordner.h"

#include <gtest/gtest.h>

class TTabellenTest : public ::testing::Test {
protected:
    void TearDown() override { tmp_.Schliesse(); }
    Integer Scalar(const String& sql, enumTreiberTabelleGruppe art = eTreiberTabUserZuvuzev) const { return tmp_.Scalar(sql, art); }
    bool MonitorHat(const std::u16string& teil) const { return tmp_.MonitorHat(teil); }
    std::string DbDatei() const { return (dir_ / "userlogbuch.db").string(); }

    TTabellenOrdner tmp_{"kvtab"};
    std::filesystem::path& dir_ = tmp_.dir;
    String& ordner = tmp_.ordner;
    std::vector<String>& meldungen = tmp_.meldungen;
    std::vector<String>& monitor = tmp_.monitor;
};
