// The setup tables on the table engine: default rows, save and load of the settings, one
// transaction per save, and the layout object's open, close and driver look-up.
#include "core/program/program_block.h"
#include "core/store/setup_abbildung.h"
#include "core/store/setup_store.h"
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/ssobject.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/textconv.h"
#include "common/tabellen_ordner.h"
#include "tables/setup/setup_tables.h"
#include "tables/tests/common/frische_setups.h"
#include "tables/tests/common/programm_protokoll.h"

#include <gtest/gtest.h>


#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>

namespace {

class SetupTabellenTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildTextTable();
        // Starts from default hooks, so nothing set by an earlier test takes part; the colour
        // scheme is then fixed to keep the defaults independent of the environment.
        SetupHooks() = TSetupHooks{};
        SetupHooks().Farbschema = [] { return eFarbschemaBuntKV7; };
        protokoll_ = std::make_unique<TProgrammProtokoll>(dir_ / "prot");
        // The reset comes before the replacements below; in the other order it would throw them
        // away again.
        SetupStoreDiensteZuruecksetzen();
        auto& d = SetupStoreDienste();
        d.Meldung = [this](const String& m) { meldungen.push_back(m); };
        // Passwords stay in memory: no test touches the system's credential store.
        d.PasswortSpeichern = [this](const String& k, const String& s, String*) { return passwoerter[k] = s, true; };
        // A missing entry returns false with an empty error text, which keeps "nothing stored"
        // apart from a failing store.
        d.PasswortLesen = [this](const String& k, String& s, String* fehler) {
            if (fehler) fehler->clear();
            auto it = passwoerter.find(k);
            if (it == passwoerter.end()) return false;
            s = it->second;
            return true;
        };
        // Deleting a key that is not there also counts as success; the number of erased entries is
        // dropped by the comma operator.
        d.PasswortLoeschen = [this](const String& k, String*) { return passwoerter.erase(k), true; };
        SetupsModulStart();
        SetupTabellenDatRegistrieren();
        // The lambda reads the fixture's folder when it is called, which is why TearDown takes the
        // hook out before the fixture goes away.
        SetProtokollHooks({[this] { return ordner; }, {}});
    }
    void TearDown() override {
        // Several hooks and services hold lambdas that capture this fixture. They must be replaced
        // before it is destroyed, or a later call would reach a dead object.
        SetProtokollHooks({});
        SetupTabellenOeffnen() = nullptr;
        FrischeSetups();
        SetupStoreDiensteZuruecksetzen();
        SetupHooks() = TSetupHooks{};
        DoneDatSetup();
        // The protocol was given a path inside the test folder, so it ends before the folder is
        // closed.
        protokoll_.reset();
        tmp_.Schliesse();
    }
    // A second connection on the settings database, as another program would see it.
    TFDConnection& Direkt() {
        if (!direkt_.Connected()) {
            direkt_.Params().SetDriverID(u"SQLite");
            direkt_.Params().SetDatabase(ordner + u"usereinstellungen.db");
            direkt_.Open();
        }
        return direkt_;
    }
    Int64 Zeilen(const String& tabelle) { return Direkt().ExecSQLScalar(u"SELECT COUNT(*) FROM " + tabelle).AsLargeInt(); }
    // Returns the blob of the row with the smallest number. The tests expect a single row, which
    // makes the result unambiguous.
    std::vector<Byte> Roh(const String& tabelle) {
        return Direkt().ExecSQLScalar(u"SELECT Rec FROM " + tabelle + u" ORDER BY hrowID LIMIT 1").AsBytes();
    }
    // Renews the settings objects in memory but leaves the layout object and its open tables
    // alone. A test that imitates a whole new program run also calls DoneDatSetup.
    void NeuStarten() {
        FrischeSetups();
    }
    // The text of the last line of the protocol file, from its word "exception" on.
    std::string LetzteAusnahme() {
        // Binary mode keeps a carriage return at the line end, which is cut off below. A missing
        // file, or a last line without the word, gives an empty string, so callers can compare
        // with "" to state that nothing was logged last.
        std::ifstream in(ProtokollDateiPfad(), std::ios::binary);
        std::string zeile, letzte;
        while (std::getline(in, zeile)) letzte = zeile;
        if (!letzte.empty() && letzte.back() == '\r') letzte.pop_back();
        const auto p = letzte.find("exception ");
        return p == std::string::npos ? std::string() : letzte.substr(p);
    }

    TTabellenOrdner tmp_{"kvsetup"};
    std::filesystem::path& dir_ = tmp_.dir;
    String& ordner = tmp_.ordner;
    TFDConnection direkt_;
    std::vector<String> meldungen;
    std::unique_ptr<TProgrammProtokoll> protokoll_;
    // The settings store's lines in the program protocol.
    std::vector<String> StoreProtokoll() const {
        std::vector<String> z;
        for (const String& l : protokoll_->Zeilen())
            if (l.find(u"Passwortspeicher") != String::npos || l.find(u"schreibesetup") != String::npos) z.push_back(l);
        return z;
    }
    std::map<String, String> passwoerter;
};

TEST_F(SetupTabellenTest, EmptyDatabaseGetsItsDefaultRows) {
    LeseSetups();
    const std::vector<String> protokoll = StoreProtokoll();
    EXPECT_TRUE(protokoll.empty()) << (protokoll.empty() ? "" : StringToUtf8(protokoll.back()));
    EXPECT_EQ(LetzteAusnahme(), "");
    EXPECT_EQ(Zeilen(u"KVSETUP"), 1);
    EXPECT_EQ(Zeilen(u"KVSETUP2"), 1);
    EXPECT_EQ(oSetups->getLayout()->StartBildNr, 9999);
    EXPECT_EQ(oSetups->getWeitere()->AnzNachkomma, 4);
    const std::vector<Byte> kv = Roh(u"KVSETUP");
    ASSERT_EQ(kv.size(), 3530u);
    EXPECT_EQ(Roh(u"KVSETUP2").size(), 50408u);
    // The record carries its row's automatic number.
    EXPECT_EQ(TSetupKvBild{std::span<const Byte>(kv)}.Lies(SetupFeld_autore), 1);
    // The second load finds the rows of the first and must use them; adding defaults again would
    // raise the counts to 2.
    LeseSetups();
    EXPECT_EQ(Zeilen(u"KVSETUP"), 1);
    EXPECT_EQ(Zeilen(u"KVSETUP2"), 1);
}

TEST_F(SetupTabellenTest, SaveThenLoadReproducesTheSettings) {
    LeseSetups();
    oSetups->getEigDaten()->VOrt = u"Köln";
    oSetups->getWeitere()->GrossKlein = 3;
    oSetups->getLayout()->StartBildNr = 17;
    SchreibeSetups(false, true);
    // Saving twice shows that the second save updates the existing rows, as the counts below stay
    // at 1.
    SchreibeSetups(false, true);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Zeilen(u"KVSETUP"), 1);
    EXPECT_EQ(Zeilen(u"KVSETUP2"), 1);
    NeuStarten();
    DoneDatSetup();  // a new program run: the layout object starts afresh
    LeseSetups();
    EXPECT_EQ(oSetups->getEigDaten()->VOrt, u"Köln");
    EXPECT_EQ(oSetups->getWeitere()->GrossKlein, 3);
    EXPECT_EQ(oSetups->getLayout()->StartBildNr, 17);
    // The blob holds one byte per character: the ö is F6, as in Windows-1252. The hex escape ends
    // there because the following l is no hex digit.
    EXPECT_EQ(TSetupKvBild{std::span<const Byte>(Roh(u"KVSETUP"))}.Lies(SetupKvFeld::VOrt), "K\xF6ln");
}

TEST_F(SetupTabellenTest, SaveOnAFreshDatabaseAddsBothRows) {
    // No LeseSetups before this, so the tables have no default rows yet and the save has to add
    // both itself.
    oSetups->getEigDaten()->VOrt = u"Bonn";
    SchreibeSetups(false, true);
    EXPECT_TRUE(meldungen.empty());
    EXPECT_EQ(Zeilen(u"KVSETUP"), 1);
    EXPECT_EQ(Zeilen(u"KVSETUP2"), 1);
    NeuStarten();
    LeseSetups();
    EXPECT_EQ(oSetups->getEigDaten()->VOrt, u"Bonn");
}

TEST_F(SetupTabellenTest, AFailedWriteLeavesBothRowsAsTheyWere) {
    LeseSetups();
    oSetups->getEigDaten()->VOrt = u"Alt";
    SchreibeSetups(false, true);
    // Both rows are captured after a successful save, so the comparison covers a complete,
    // matching pair of records.
    const std::vector<Byte> kvVorher = Roh(u"KVSETUP"), zusVorher = Roh(u"KVSETUP2");
    // The second table refuses every change: the first row, written before it, must be taken back.
    Direkt().ExecSQL(u"CREATE TRIGGER sperre BEFORE UPDATE ON KVSETUP2 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    oSetups->getEigDaten()->VOrt = u"Neu";
    oSetups->getWeitere()->GrossKlein = 5;
    SchreibeSetups(false, true);
    // rfind with start position 0 can match at the very beginning only, so this is a "starts with"
    // test that does not search the whole text.
    EXPECT_EQ(LetzteAusnahme().rfind("exception schreibesetup ", 0), 0u) << LetzteAusnahme();
    // One failed save gives one message to the user, not one for each table.
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(Roh(u"KVSETUP"), kvVorher);
    EXPECT_EQ(Roh(u"KVSETUP2"), zusVorher);

    // The tables stay usable: once the lock is gone the next save goes through.
    Direkt().ExecSQL(u"DROP TRIGGER sperre");
    // VOrt was not assigned again: the settings in memory keep "Neu" after the failure, so simply
    // repeating the save is enough.
    SchreibeSetups(false, true);
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_EQ(TSetupKvBild{std::span<const Byte>(Roh(u"KVSETUP"))}.Lies(SetupKvFeld::VOrt), "Neu");
}

TEST_F(SetupTabellenTest, ASaveInsideAnOuterTransactionLeavesItToItsOwner) {
    LeseSetups();
    // The outer transaction has to run on the connection the tables themselves use. Started on
    // Direkt(), it would be a separate transaction and could not enclose the save.
    TFDConnection* con = oSQLiteDriverListe->FDConnection(eTreiberTabUserEinstellungen);
    ASSERT_NE(con, nullptr);
    const std::vector<Byte> kvVorher = Roh(u"KVSETUP");
    con->StartTransaction();
    // Stands for work of the transaction's owner. SQLite includes table and trigger definitions in
    // a transaction, so the final rollback removes this table as well.
    con->ExecSQL(u"CREATE TABLE andere (x INTEGER)");
    // A failing save undoes only its own rows.
    con->ExecSQL(u"CREATE TRIGGER sperre BEFORE UPDATE ON KVSETUP2 BEGIN SELECT RAISE(ABORT, 'gesperrt'); END");
    oSetups->getEigDaten()->VOrt = u"Neu";
    SchreibeSetups(false, true);
    EXPECT_EQ(meldungen.size(), 1u);
    // A save that rolled back the whole transaction on failure would end it here and discard the
    // owner's table too.
    EXPECT_TRUE(con->InTransaction());
    con->ExecSQL(u"DROP TRIGGER sperre");
    // A good save keeps the outer transaction open too.
    SchreibeSetups(false, true);
    EXPECT_EQ(meldungen.size(), 1u);
    EXPECT_TRUE(con->InTransaction());
    // Ending the transaction is left to the code that started it; had the good save committed,
    // this rollback could no longer bring the old row back.
    con->Rollback();
    EXPECT_FALSE(con->InTransaction());
    // Read through the second connection, which sees committed data only.
    EXPECT_EQ(Roh(u"KVSETUP"), kvVorher);  // the owner's rollback took the save back with it
}

TEST_F(SetupTabellenTest, BytesBehindALongerStoredRowAreKept) {
    LeseSetups();
    std::vector<Byte> lang = Roh(u"KVSETUP");
    lang.resize(3530 + 40);
    // The tail runs from 3530 mod 256 = 202 up to 241. No byte is zero, so neither a cut nor a
    // zero-filled tail would pass.
    for (std::size_t i = 3530; i < lang.size(); ++i) lang[i] = static_cast<Byte>(i);
    Direkt().ExecSQL(u"UPDATE KVSETUP SET Rec = ?", {TDBValue(lang)});
    // The settings must be loaded again from the lengthened row, so that the save starts from it
    // and not from the values read earlier.
    NeuStarten();
    LeseSetups();
    oSetups->getEigDaten()->VOrt = u"Bonn";
    SchreibeSetups(false, true);
    EXPECT_TRUE(meldungen.empty());
    const std::vector<Byte> roh = Roh(u"KVSETUP");
    ASSERT_EQ(roh.size(), lang.size());
    EXPECT_TRUE(std::equal(roh.begin() + 3530, roh.end(), lang.begin() + 3530));
    EXPECT_EQ(TSetupKvBild{std::span<const Byte>(roh)}.Lies(SetupKvFeld::VOrt), "Bonn");
}

TEST_F(SetupTabellenTest, ARowOfTheWrongSizeIsRefusedBeforeAnythingIsWritten) {
    LeseSetups();
    const std::vector<Byte> kvVorher = Roh(u"KVSETUP");
    // The store is called directly, so the exception reaches the test; SchreibeSetups would turn
    // it into a log line and a message.
    TSetupTabellenDat t;
    std::vector<Byte> kv(3530, 7);
    // The first row has the right 3530 bytes and the second has 3 instead of 50408. Checking each
    // size just before its own write would already have replaced KVSETUP, so all sizes must be
    // checked up front.
    EXPECT_THROW(t.SchreibeZeilen({{eSetupKv, kv}, {eSetupKvZus, std::vector<Byte>(3, 0)}}), Exception);
    EXPECT_EQ(Roh(u"KVSETUP"), kvVorher);
}

TEST_F(SetupTabellenTest, LayoutObjectOpensClosesAndFindsDrivers) {
    InitDatSetup();
    TdbTreiber* lokal = nullptr;
    // An empty set of tables succeeds, opens nothing and leaves the caller's driver null; closing
    // with that null driver is allowed too.
    EXPECT_TRUE(oDatSetup->Open__(0, lokal, eTreiberSQLite));
    EXPECT_EQ(lokal, nullptr);
    oDatSetup->Close__(0, false, lokal, eTreiberSQLite);

    const String namen[] = {u"KVSETUP", u"KVSETUP2", u"ZYRPSETP", u"QVSETUP", u""};
    // Index 4 lies one past the last table and gives an empty name instead of an error.
    for (Integer k = 0; k <= 4; ++k) EXPECT_EQ(ToDatSetup::GetDatName(k), namen[k]);

    // Opening creates the table but no default rows; those appear with LeseSetups.
    EXPECT_TRUE(oDatSetup->TestOpen(SetupSet(eSetupKv)));
    EXPECT_EQ(Zeilen(u"KVSETUP"), 0);  // the table exists, empty

    // The label product's table with the SQLite driver lives in the caller's driver.
    ASSERT_TRUE(oDatSetup->Open__(SetupSet(eSetupTs), lokal, eTreiberSQLite));
    ASSERT_NE(lokal, nullptr);
    EXPECT_EQ(oDatSetup->GetDB(eSetupTs, eTreiberSQLite, lokal, false), lokal);
    // Other driver kinds use the shared driver, which holds no indexed file here.
    EXPECT_EQ(oDatSetup->GetDB(eSetupTs, eTreiberIsam, lokal, false), nullptr);
    // A number that belongs to no table also yields null.
    EXPECT_EQ(oDatSetup->GetDB(7, eTreiberIsam, lokal, false), nullptr);
    EXPECT_EQ(Zeilen(u"ZYRPSETP"), 0);
    oDatSetup->Close__(SetupSet(eSetupTs), false, lokal, eTreiberSQLite);
    // After Close__ the look-up no longer hands out the caller's driver, even though the object
    // may still exist.
    EXPECT_EQ(oDatSetup->GetDB(eSetupTs, eTreiberSQLite, lokal, false), nullptr);
    // The driver made by Open__ is the caller's to free; delete on a null pointer would do
    // nothing.
    delete lokal;
}

TEST_F(SetupTabellenTest, CompanionTablesOpenInTheirProductsFolderWhenUsed) {
    std::filesystem::create_directories(dir_ / "etikett");
    const String etikett = ordner + u"etikett/";
    // One combination of settings and the folder in which the database file is then expected.
    struct Fall {
        bool nutzen;
        const char16_t* programmOrdner;
        bool imProduktOrdner;
    };
    // Switched off, the table lands in the ordinary settings folder. Switched on, it lands in the
    // product's data folder, whether or not a program folder is given.
    for (const Fall& f : {Fall{false, u"", false}, Fall{true, u"", true}, Fall{true, u"/opt/etikett/", true}}) {
        SCOPED_TRACE(f.nutzen ? StringToUtf8(String(u"an, Programmordner '") + f.programmOrdner + u"'") : "aus");
        // Both files are removed first, so the checks at the end of the pass see only what this
        // pass created.
        std::filesystem::remove(dir_ / "etikett" / "usereinstellungen.db");
        std::filesystem::remove(dir_ / "usereinstellungen.db");
        // An old connection could keep a removed file open, and writes to it would leave no
        // visible file behind. New connections and a new layout object make the opening start from
        // nothing.
        tmp_.NeueVerbindungen();
        DoneDatSetup();
        InitDatSetup();
        ToSetupExternProgramme& p = oSetups->getExtern()->Programme;
        p.NutzeTessaro = f.nutzen;
        p.TessaroPfadDaten = etikett;
        p.TessaroPfadProg = f.programmOrdner;
        // A recognisable value: if the opening left another program folder in this global, the
        // comparison below would notice.
        PfadProg = u"/prog/";
        TdbTreiber* lokal = nullptr;
        EXPECT_TRUE(oDatSetup->Open__(SetupSet(eSetupTs), lokal, eTreiberSQLite));
        EXPECT_EQ(PfadProg, u"/prog/");  // put back after the opening
        oDatSetup->Close__(SetupSet(eSetupTs), false, lokal, eTreiberSQLite);
        delete lokal;
        EXPECT_EQ(std::filesystem::exists(dir_ / "etikett" / "usereinstellungen.db"), f.imProduktOrdner);
        EXPECT_EQ(std::filesystem::exists(dir_ / "usereinstellungen.db"), !f.imProduktOrdner);
    }
    // The global outlives the test, so it is emptied for the next one.
    PfadProg.clear();
}

TEST_F(SetupTabellenTest, WithoutAUsableFolderTestOpenFailsAndTheLoadIsLogged) {
    // The settings folder lies under a plain file: no database can be made there.
    const String datei = ordner + u"kein_ordner";
    { std::FILE* f = std::fopen(StringToUtf8(datei).c_str(), "w"); ASSERT_NE(f, nullptr); std::fclose(f); }
    SetzeEinstellungenDirs(VerzeichnisDirsIn(datei + u"/"));
    InitDatSetup();
    EXPECT_FALSE(oDatSetup->TestOpen(SetupSet(eSetupKv)));
    // A value set before the load shows that a failed load leaves the settings in memory untouched
    // instead of resetting them.
    oSetups->getWeitere()->GrossKlein = 2;
    LeseSetups();
    EXPECT_EQ(oSetups->getWeitere()->GrossKlein, 2);
    EXPECT_EQ(LetzteAusnahme().rfind("exception LeseSetups ", 0), 0u) << LetzteAusnahme();
}

}  // namespace
