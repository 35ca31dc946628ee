/*
 * Checks how the colour scheme name gets into the settings database. Each test works on a database
 * file of its own, which the function under test reaches through a replaceable factory. The
 * results are read back over a second connection, so they show what was stored and not what some
 * object still holds in memory.
 */
#include "common/setup_tabellen_sqlite.h"
#include "core/store/farbschema_name.h"
#include "core/store/setup_felder.h"
#include "core/store/setup_tabellen.h"
#include "platform/rtl/textconv.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

class Farbschema : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("kv_farbschema_" + std::to_string(::getpid()));
        fs::create_directories(dir);
        datei = Utf8ToString((dir / "setup.db").string());
        // Each call opens a new connection. The lambda holds the fixture, so TearDown has to clear
        // it before the fixture goes away.
        SetupTabellenOeffnen() = [this] { return std::make_unique<TSetupTabellenSQLite>(datei); };
    }
    void TearDown() override {
        SetupTabellenOeffnen() = nullptr;
        fs::remove_all(dir);
    }
    AnsiString Gespeichert() {
        TSetupTabellenSQLite t(datei);
        std::vector<Byte> roh;
        EXPECT_TRUE(t.LiesZeile(eSetupKvZus, roh));
        return TSetupKvZusBild{std::span<const Byte>(roh)}.Lies(SetupKvZusFeld::Farbschema);
    }
    fs::path dir;
    String datei;
};

}  // namespace

TEST_F(Farbschema, FreshDatabaseGetsTheColourfulScheme) {
    SetzeFarbschemaName();
    EXPECT_EQ(Gespeichert(), "BuntKV7");
}

// The name goes into a new record before the settings are first read: that record keeps what a
// new record starts with (the call-sign search sending off).
TEST_F(Farbschema, AFreshRecordKeepsTheDefaultsOfANewRecord) {
    SetzeFarbschemaName();
    TSetupTabellenSQLite t(datei);
    std::vector<Byte> roh;
    ASSERT_TRUE(t.LiesZeile(eSetupKvZus, roh));
    EXPECT_EQ(TSetupKvZusBild{std::span<const Byte>(roh)}.Lies(SetupKvZusFeld::iSucheSenden_KV7), 2);
    // A record built directly must carry the same 2, so both ways of creating one agree.
    std::vector<Byte> neu = NeuerZusatzsatz();
    EXPECT_EQ(TSetupKvZusBild{std::span<const Byte>(neu)}.Lies(SetupKvZusFeld::iSucheSenden_KV7), 2);
}

TEST_F(Farbschema, AStoredNameIsLeftAlone) {
    {
        // The inner block closes this connection before the function opens its own.
        TSetupKvZusBild bild;
        // The name is not a known scheme: whatever is stored is kept without being checked.
        bild.Schreibe(SetupKvZusFeld::Farbschema, "Unbekannt");
        TSetupTabellenSQLite t(datei);
        t.SchreibeZeilen({{eSetupKvZus, std::vector<Byte>(bild.Bytes().begin(), bild.Bytes().end())}});
    }
    SetzeFarbschemaName();
    EXPECT_EQ(Gespeichert(), "Unbekannt");
}

TEST_F(Farbschema, WithoutTheDatabaseItRaises) {
    SetupTabellenOeffnen() = nullptr;
    EXPECT_THROW(SetzeFarbschemaName(), Exception);
}
