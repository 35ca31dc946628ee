// kv-test-lock: keyring
// The setup tables in a real SQLite file: default rows, one transaction per save, failures.
#include "test_store_fixture.h"

#include "common/setup_tabellen_sqlite.h"
#include "foundation/ssobject.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/credentials.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

namespace K = SetupKvFeld;
namespace Z = SetupKvZusFeld;

// A table set whose writes fail from the n-th row on (a locked or broken database).
struct FehlerTabellen : ISetupTabellen {
    // Borrowed, not owned: the real table set has to outlive this wrapper.
    TSetupTabellenSQLite& echt;
    // Smallest number of rows in one SchreibeZeilen call that makes the call fail; with 2, a call
    // with a single row goes through unchanged.
    Integer fehlerAb;
    FehlerTabellen(TSetupTabellenSQLite& e, Integer ab) : echt(e), fehlerAb(ab) {}
    bool LiesZeile(enumSetup was, std::vector<Byte>& bild) override { return echt.LiesZeile(was, bild); }
    void SchreibeZeilen(const std::vector<std::pair<enumSetup, std::vector<Byte>>>& zeilen) override {
        if (static_cast<Integer>(zeilen.size()) >= fehlerAb) {
            // The engine writes the first rows, then fails; the transaction takes them back.
            std::vector<std::pair<enumSetup, std::vector<Byte>>> kaputt = zeilen;
            // Damages the copy only; the caller's rows stay as they are.
            kaputt.back().second.resize(3);  // a row of the wrong size is refused
            echt.SchreibeZeilen(kaputt);
        }
        echt.SchreibeZeilen(zeilen);
    }
};

}  // namespace

// Gives each test its own directory and SQLite file and points the table factory and the protocol
// file there, so that the tests look at real rows and real log lines.
class StoreTabellen : public StoreTest {
protected:
    // The base set-up runs first, so that the hooks set here are the ones left in force.
    void SetUp() override {
        StoreTest::SetUp();
        // Process id and test name keep the directories apart when several test processes run at
        // the same time.
        ordner = std::filesystem::temp_directory_path() / ("kv_store_" + std::to_string(::getpid()) + "_" +
                                                         ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(ordner);
        datei = AnsiToString((ordner / "Einstellungen.db").string());
        // The factory captures this and reads datei on each call, so each opening gets a new table
        // object on the same file. It must be gone before the fixture is.
        SetupTabellenOeffnen() = [this]() -> std::unique_ptr<ISetupTabellen> {
            return std::make_unique<TSetupTabellenSQLite>(datei);
        };
        // The text is copied into the hook, which therefore does not depend on the fixture.
        const String o = Utf8ToString(ordner.string());
        SetProtokollHooks({[o] { return o; }, {}});
    }
    // The hooks go first, because the factory refers to this fixture; the directory goes last,
    // after the base fixture has been taken down.
    void TearDown() override {
        SetProtokollHooks({});
        SetupTabellenOeffnen() = nullptr;
        StoreTest::TearDown();
        std::filesystem::remove_all(ordner);
    }
    // Counts over a connection of its own, so that the result comes from the database file and not
    // from anything the store holds in memory.
    Int64 Zeilen(const String& tabelle) {
        TFDConnection c;
        c.Params().SetDriverID(u"SQLite");
        c.Params().SetDatabase(datei);
        c.Open();
        return c.ExecSQLScalar(u"SELECT COUNT(*) FROM \"" + tabelle + u"\"").AsLargeInt();
    }
    // The text of the last line of the protocol file, from its word "exception" on.
    std::string LetzteAusnahme() {
        // Binary mode leaves the bytes and a trailing carriage return as they are in the file. If
        // the file is missing, the first getline fails and the result is the empty string.
        std::ifstream in(ProtokollDateiPfad(), std::ios::binary);
        std::string zeile, letzte;
        while (std::getline(in, zeile)) letzte = zeile;
        // Found before the carriage return is cut off; a cut at the end does not move this
        // position.
        const auto p = letzte.find("exception ");
        if (!letzte.empty() && letzte.back() == '\r') letzte.pop_back();
        return p == std::string::npos ? std::string() : letzte.substr(p);
    }
    // Reads the row past the store, so that a test compares what is stored rather than the loaded
    // settings.
    TSetupKvBild LiesKv() {
        TSetupTabellenSQLite t(datei);
        std::vector<Byte> b;
        EXPECT_TRUE(t.LiesZeile(eSetupKv, b));
        return TSetupKvBild{std::span<const Byte>(b)};
    }
    std::filesystem::path ordner;
    String datei;
};

TEST_F(StoreTabellen, EmptyDatabaseGetsOneDefaultRowPerTable) {
    LeseSetups();
    EXPECT_EQ(Zeilen(u"KVSETUP"), 1);
    EXPECT_EQ(Zeilen(u"KVSETUP2"), 1);
    EXPECT_EQ(oSetups->getLayout()->StartBildNr, 9999);
    EXPECT_EQ(oSetups->getWeitere()->AnzNachkomma, 4);
    EXPECT_EQ(LiesKv().Lies(SetupFeld_autore), 1);
    // The second load finds the rows of the first one and must not add another.
    LeseSetups();
    EXPECT_EQ(Zeilen(u"KVSETUP"), 1);
    EXPECT_TRUE(Protokoll().empty());
    EXPECT_EQ(LetzteAusnahme(), "");
}

TEST_F(StoreTabellen, SaveOnAFreshDatabaseThenLoad) {
    oSetups->getEigDaten()->VOrt = u"Köln";
    oSetups->getWeitere()->GrossKlein = 3;
    SchreibeSetups(false, true);
    EXPECT_EQ(Zeilen(u"KVSETUP"), 1);
    EXPECT_EQ(Zeilen(u"KVSETUP2"), 1);
    // A second save must replace the rows, not add to them.
    SchreibeSetups(false, true);
    EXPECT_EQ(Zeilen(u"KVSETUP"), 1);
    NeuStarten();
    LeseSetups();
    EXPECT_EQ(oSetups->getEigDaten()->VOrt, u"Köln");
    EXPECT_EQ(oSetups->getWeitere()->GrossKlein, 3);
    // The row holds one byte per character, with F6 for the umlaut, while the settings in memory
    // are UTF-16.
    EXPECT_EQ(LiesKv().Lies(K::VOrt), "K\xF6ln");
}

TEST_F(StoreTabellen, AFailedSaveChangesNoRowAndIsReported) {
    SchreibeSetups(false, true);
    const TSetupKvBild vorher = LiesKv();
    TSetupTabellenSQLite echt(datei);
    // The lambda holds echt by reference, so echt must live until the last save of this test. The
    // limit of 2 fits a save that hands over both rows in one call.
    SetupTabellenOeffnen() = [&]() -> std::unique_ptr<ISetupTabellen> { return std::make_unique<FehlerTabellen>(echt, 2); };
    oSetups->getEigDaten()->VOrt = u"Neu";
    SchreibeSetups(false, true);
    // A search with rfind from position 0 can match only at the start, so this checks the prefix
    // and leaves the exception's own text open.
    EXPECT_EQ(LetzteAusnahme().rfind("exception schreibesetup ", 0), 0u) << LetzteAusnahme();
    ASSERT_EQ(fake.meldungen.size(), 1u);
    EXPECT_EQ(LiesKv(), vorher);  // the first row was taken back too
}

TEST_F(StoreTabellen, OldClearPasswordIsClearedInTheTable) {
    {
        // The inner block ends this table object before LeseSetups opens the same file.
        TSetupTabellenSQLite t(datei);
        TSetupKvZusBild zus;
        zus.Schreibe(Z::qrzcom_pw1, "altgeheim");
        t.SchreibeZeilen({{eSetupKvZus, std::vector<Byte>(zus.Bytes().begin(), zus.Bytes().end())}});
    }
    LeseSetups();
    EXPECT_EQ(oSetups->getExtern()->Callbook.EinCB[3].PW, u"altgeheim");
    TSetupTabellenSQLite t(datei);
    std::vector<Byte> roh;
    ASSERT_TRUE(t.LiesZeile(eSetupKvZus, roh));
    EXPECT_EQ(TSetupKvZusBild{std::span<const Byte>(roh)}.Lies(Z::qrzcom_pw1), "");
}

TEST_F(StoreTabellen, WithoutDatabaseTheLoadLogsAndKeepsTheSettings) {
    SetupTabellenOeffnen() = nullptr;
    oSetups->getWeitere()->GrossKlein = 2;
    LeseSetups();
    EXPECT_EQ(oSetups->getWeitere()->GrossKlein, 2);
    // The forced failure's line, written with protocol logging off.
    EXPECT_EQ(LetzteAusnahme(), "exception LeseSetups Einstellungsdatenbank nicht ge\xF6" "ffnet");
}

TEST_F(StoreTabellen, NamesAndSizesOfTheFourTables) {
    EXPECT_EQ(SetupTabellenName(eSetupKv), u"KVSETUP");
    EXPECT_EQ(SetupTabellenName(eSetupKvZus), u"KVSETUP2");
    EXPECT_EQ(SetupTabellenName(eSetupTs), u"ZYRPSETP");
    EXPECT_EQ(SetupTabellenName(eSetupOb), u"QVSETUP");
    // The number after the last table gives an empty name instead of a failure.
    EXPECT_EQ(SetupTabellenName(4), u"");
    EXPECT_EQ(SetupRecordGroesse(eSetupTs), 2296);
    EXPECT_EQ(SetupRecordGroesse(eSetupOb), 5265);
}

// The real credential store; only inside the private keyring session of scripts/with-keyring.sh,
// never against the user's own keyring.
TEST_F(StoreTabellen, PasswordsRoundTripThroughTheRealCredentialStore) {
    // Outside the private session the bus points at nothing, so the test takes the path where no
    // Secret Service can be reached instead of touching the user's own keyring.
    if (!std::getenv("KV_KEYRING_CMD")) ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/kv-bus", 1);
    // d refers to the live service table. The lambda resets that table to the real services and
    // returns a copy; then the fake is connected again and just the three password functions are
    // taken from the copy, so the rest stays faked.
    auto& d = SetupStoreDienste();
    const TSetupStoreDienste standard = [] {
        SetupStoreDiensteZuruecksetzen();
        return SetupStoreDienste();
    }();
    StoreDiensteVerbinden(fake);
    d.PasswortSpeichern = standard.PasswortSpeichern;
    d.PasswortLesen = standard.PasswortLesen;
    d.PasswortLoeschen = standard.PasswortLoeschen;

    oSetups->getExtern()->Callbook.EinCB[3].PW = u"sehr geheim";
    SchreibeSetups(false, true);
    // A message raised by the save is taken as the sign that no credential store answered.
    if (!fake.meldungen.empty()) {
        // No Secret Service in this session: the program said so and kept nothing.
        NeuStarten();
        LeseSetups();
        EXPECT_TRUE(oSetups->getExtern()->Callbook.EinCB[3].PW.empty());
        return;
    }
    String pw;
    // Looks the password up past the program's own load, under the account of slot 3.
    ASSERT_TRUE(LookupPassword(SetupPasswortDienst, SetupPasswortKonto(3), pw));
    EXPECT_EQ(pw, u"sehr geheim");
    NeuStarten();
    LeseSetups();
    EXPECT_EQ(oSetups->getExtern()->Callbook.EinCB[3].PW, u"sehr geheim");
    oSetups->getExtern()->Callbook.EinCB[3].PW.clear();
    SchreibeSetups(false, true);
    String fehler;
    EXPECT_FALSE(LookupPassword(SetupPasswortDienst, SetupPasswortKonto(3), pw, &fehler));
    // The empty error text tells a missing entry from a lookup that failed.
    EXPECT_TRUE(fehler.empty());
}

TEST_F(StoreTabellen, BytesBehindALongerStoredRowAreKept) {
    std::vector<Byte> lang(3530 + 40, 0);
    // The 40 extra bytes get the values 202 to 241 (3530 modulo 256 is 202), so a tail that was
    // zeroed or shifted would show.
    for (std::size_t i = 3530; i < lang.size(); ++i) lang[i] = static_cast<Byte>(i);
    {
        TSetupTabellenSQLite t(datei);
        t.SchreibeZeilen({{eSetupKv, lang}});
    }
    LeseSetups();
    oSetups->getEigDaten()->VOrt = u"Bonn";
    SchreibeSetups(false, true);
    TSetupTabellenSQLite t(datei);
    std::vector<Byte> roh;
    ASSERT_TRUE(t.LiesZeile(eSetupKv, roh));
    // Has to stop the test on failure, since the comparison below starts at byte 3530 of both
    // rows.
    ASSERT_EQ(roh.size(), lang.size());
    EXPECT_TRUE(std::equal(roh.begin() + 3530, roh.end(), lang.begin() + 3530));
    EXPECT_EQ(TSetupKvBild{std::span<const Byte>(roh)}.Lies(K::VOrt), "Bonn");
}

TEST_F(StoreTabellen, AFailureInsideTheCopyIsLoggedAndStoresNothing) {
    SchreibeSetups(false, true);
    const TSetupKvBild vorher = LiesKv();
    oSetups->getWeitere()->GrossKlein = 7;
    // The clock is asked during both the save and the load, so this one throwing hook breaks
    // either of them in the middle of the copy.
    SetupStoreDienste().Heute = []() -> Integer { throw Exception(u"Uhr kaputt"); };
    SchreibeSetups(false, true);
    EXPECT_EQ(LiesKv(), vorher);
    EXPECT_EQ(LetzteAusnahme(), "exception schreibesetupP Uhr kaputt");
    EXPECT_EQ(fake.meldungen.size(), 1u);

    LeseSetups();
    EXPECT_EQ(LetzteAusnahme(), "exception LeseSetupsP Uhr kaputt");
    EXPECT_EQ(oSetups->getWeitere()->GrossKlein, 7);  // the areas keep their values
}
