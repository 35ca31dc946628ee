// Record access of the setup tables: whole records through setRec/Add/Change and back, the kind
// checks of the setters and getters, Clear, the main key, and stored rows of another length.
#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"
#include "tables/setup/setup_tables.h"
#include "common/tabellen_ordner.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>

namespace {

// Access to one record kind through the object's typed functions, as raw bytes.
struct Art {
    enumSetup typ;
    const char16_t* tabelle;
    // Length of the whole image in bytes; it sizes the patterns as well as the all-zero record a
    // getter is compared with.
    std::size_t groesse;
    // Yields groesse bytes even when the object is of another kind; the tests expect them all to
    // be zero then.
    std::function<std::vector<Byte>(const TdbSetup&)> hole;
    std::function<void(TdbSetup&, const std::vector<Byte>&)> setze;
};

// Copies an image into a plain vector, so that the four image types can be compared with one
// another's raw bytes by ==.
template <class Bild>
std::vector<Byte> Roh(const Bild& b) {
    return {b.Bytes().begin(), b.Bytes().end()};
}

// One entry per record kind. Each lambda pairs the getter and setter of the same image type, which
// lets the tests loop over kinds although the typed functions differ. A new kind needs its own
// entry here to be covered.
const std::vector<Art>& Arten() {
    static const std::vector<Art> arten = {
        {eSetupKv, u"KVSETUP", 3530, [](const TdbSetup& t) { return Roh(t.getRecKV()); },
         [](TdbSetup& t, const std::vector<Byte>& b) { t.setRec(TSetupKvBild(b)); }},
        {eSetupKvZus, u"KVSETUP2", 50408, [](const TdbSetup& t) { return Roh(t.getRecKVZus()); },
         [](TdbSetup& t, const std::vector<Byte>& b) { t.setRec(TSetupKvZusBild(b)); }},
        {eSetupTs, u"ZYRPSETP", 2296, [](const TdbSetup& t) { return Roh(t.getRecTS()); },
         [](TdbSetup& t, const std::vector<Byte>& b) { t.setRec(TSetupTsBild(b)); }},
        {eSetupOb, u"QVSETUP", 5265, [](const TdbSetup& t) { return Roh(t.getRecOB()); },
         [](TdbSetup& t, const std::vector<Byte>& b) { t.setRec(TSetupObBild(b)); }},
    };
    return arten;
}

// A record filled with a pattern up to its last byte; dele 0, autore as given.
std::vector<Byte> Muster(std::size_t groesse, Integer autore, Byte saat) {
    // The pattern wraps modulo 256: with saat 3, byte 8 is 59 and byte 100 is 703 - 512 = 191.
    // Different seeds therefore give records that differ in the pattern bytes.
    std::vector<Byte> b(groesse);
    for (std::size_t i = 0; i < groesse; ++i) b[i] = static_cast<Byte>(i * 7 + saat);
    std::fill(b.begin(), b.begin() + 4, Byte{0});
    // The row number occupies bytes 4 to 7 in the machine's byte order. It has to be set after the
    // pattern loop, which would otherwise overwrite it.
    std::memcpy(b.data() + 4, &autore, 4);
    // A fixed last byte shows whether a record was carried to its very end and not cut short.
    b.back() = 0xA5;
    return b;
}

// Counterpart of Muster: reads the row number back from bytes 4 to 7. Copying with memcpy avoids a
// misaligned access; b must hold at least 8 bytes.
Integer Autore(const std::vector<Byte>& b) {
    Integer a = 0;
    std::memcpy(&a, b.data() + 4, 4);
    return a;
}

class SetupRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        BuildTextTable();
    }
    // The direct connection and the layout object are closed first, because both work on the
    // database inside the folder that is given up last.
    void TearDown() override {
        direkt_.Close();
        DoneDatSetup();
        tmp_.Schliesse();
    }
    // Opens on first use, so a test that does not ask for it creates no second connection. The
    // caller should have let the table object create the database before that.
    TFDConnection& Direkt() {
        if (!direkt_.Connected()) {
            direkt_.Params().SetDriverID(u"SQLite");
            direkt_.Params().SetDatabase(ordner + u"usereinstellungen.db");
            direkt_.Open();
        }
        return direkt_;
    }
    // Fetches the blob past the table object. Comparisons with it therefore test what the database
    // holds and not what the object still has in memory.
    std::vector<Byte> Gespeichert(const String& tabelle, Integer id) {
        return Direkt().ExecSQLScalar(u"SELECT Rec FROM " + tabelle + u" WHERE hrowID = ?", {TDBValue(Int64{id})}).AsBytes();
    }

    // Must stay declared before the two references below, which bind to its members while the
    // fixture is constructed.
    TTabellenOrdner tmp_{"kvsetuprec"};
    std::filesystem::path& dir_ = tmp_.dir;
    String& ordner = tmp_.ordner;
    TFDConnection direkt_;
};

TEST_F(SetupRecordTest, EachKindRoundTripsWholeThroughAddChangeAndReload) {
    for (const Art& a : Arten()) {
        SCOPED_TRACE(StringToUtf8(a.tabelle));
        Integer nr = 0;
        std::vector<Byte> geaendert;
        {
            TdbSetup t(a.typ, eTreiberSQLite);
            ASSERT_NE(t.getDB(), nullptr);
            EXPECT_EQ(t.GetTyp(), a.typ);
            EXPECT_FALSE(t.Erste(1, eDBLimit1, {}));  // empty table
            t.Clear();
            // The row number goes in as 0, so the positive number read back after Add must have
            // been assigned by adding the row.
            a.setze(t, Muster(a.groesse, 0, 3));
            ASSERT_TRUE(t.Add());
            const std::vector<Byte> neu = a.hole(t);
            nr = Autore(neu);
            EXPECT_GT(nr, 0);
            EXPECT_EQ(t.getHauptKeyStr(), IntToStr(nr));
            // The stored image carries the row's number too.
            EXPECT_EQ(Gespeichert(a.tabelle, nr), neu);

            geaendert = neu;
            // Starts at byte 8 to leave the delete mark and row number alone; a changed number
            // would make Change look for another row. XOR with a nonzero value is certain to alter
            // each byte it touches.
            for (std::size_t i = 8; i < geaendert.size(); i += 97) geaendert[i] ^= 0x5A;
            geaendert.back() = 0x3C;
            a.setze(t, geaendert);
            ASSERT_TRUE(t.Change(eDBChangeStd));
            EXPECT_EQ(Gespeichert(a.tabelle, nr), geaendert);
        }
        // A second object starts without the first one's images, so the record it returns must
        // come from the stored row.
        TdbSetup t(a.typ, eTreiberSQLite);
        ASSERT_TRUE(t.Erste(1, eDBLimit1, {}));
        const std::vector<Byte> gelesen = a.hole(t);
        ASSERT_EQ(gelesen.size(), a.groesse);
        EXPECT_EQ(gelesen, geaendert);
        // Still one row: Change has to update in place and not add a second one.
        EXPECT_EQ(Direkt().ExecSQLScalar(String(u"SELECT COUNT(*) FROM ") + a.tabelle).AsLargeInt(), 1);
    }
}

TEST_F(SetupRecordTest, RecordsOfAnotherKindAreNeitherTakenNorHandedOut) {
    TdbSetup t(eSetupKv, eTreiberSQLite);
    const std::vector<Byte> kv = Muster(3530, 0, 1);
    t.setRec(TSetupKvBild(kv));
    for (const Art& a : Arten()) {
        if (a.typ == eSetupKv) continue;
        SCOPED_TRACE(StringToUtf8(a.tabelle));
        // The foreign record has the nonzero number 9 and another seed. Were it accepted, either
        // the getter on the next line or the KV comparison after the loop would differ.
        a.setze(t, Muster(a.groesse, 9, 5));
        EXPECT_EQ(a.hole(t), std::vector<Byte>(a.groesse, 0));
    }
    EXPECT_EQ(Roh(t.getRecKV()), kv);
    EXPECT_EQ(Roh(t.iRecSetupKv), kv);  // the setter sets the current image too
}

TEST_F(SetupRecordTest, ClearEmptiesBothImages) {
    {
        TdbSetup t(eSetupKv, eTreiberSQLite);
        t.setRec(TSetupKvBild(Muster(3530, 0, 2)));
        ASSERT_TRUE(t.Add());
    }
    TdbSetup t(eSetupKv, eTreiberSQLite);
    ASSERT_TRUE(t.Erste(1, eDBLimit1, {}));
    // Makes sure a filled record was loaded; otherwise the zero comparisons after Clear would pass
    // without proving anything.
    ASSERT_NE(Roh(t.getRecKV()), std::vector<Byte>(3530, 0));
    t.Clear();
    EXPECT_EQ(Roh(t.getRecKV()), std::vector<Byte>(3530, 0));
    EXPECT_EQ(Roh(t.iRecSetupKv), std::vector<Byte>(3530, 0));
    // The main key is the text of the record's row number, so an emptied record gives "0" and not
    // an empty string.
    EXPECT_EQ(t.getHauptKeyStr(), u"0");
}

TEST_F(SetupRecordTest, ChangeWritesTheRowOfTheRecordsMainKeyOrNothing) {
    Integer nr1 = 0, nr2 = 0;
    {
        TdbSetup t(eSetupOb, eTreiberSQLite);
        t.setRec(TSetupObBild(Muster(5265, 0, 1)));
        ASSERT_TRUE(t.Add());
        nr1 = Autore(Roh(t.getRecOB()));
        // Setting a record with number 0 again separates the second Add from the first; keeping
        // the number just assigned would blur whether a new one was given.
        t.setRec(TSetupObBild(Muster(5265, 0, 2)));
        ASSERT_TRUE(t.Add());
        nr2 = Autore(Roh(t.getRecOB()));
    }
    ASSERT_NE(nr1, nr2);
    const std::vector<Byte> erste = Gespeichert(u"QVSETUP", nr1);

    TdbSetup t(eSetupOb, eTreiberSQLite);
    ASSERT_TRUE(t.Erste(1, eDBLimit1, {}));
    // Pins down where the object stands before the next step. The test depends on the position and
    // the record's number pointing to different rows.
    ASSERT_EQ(Autore(Roh(t.getRecOB())), nr1);
    // Positioned on the first row, the record handed back belongs to the second.
    const std::vector<Byte> zweite = Muster(5265, nr2, 8);
    // The number inside the record decides which row is written. If Change went by the current
    // position, the first row would receive the second row's data.
    t.setRec(TSetupObBild(zweite));
    ASSERT_TRUE(t.Change(eDBChangeStd));
    EXPECT_EQ(Gespeichert(u"QVSETUP", nr2), zweite);
    EXPECT_EQ(Gespeichert(u"QVSETUP", nr1), erste);

    // A record whose row is gone is not written anywhere.
    t.setRec(TSetupObBild(Muster(5265, nr2 + 50, 9)));
    // Only two rows exist, so nr2 + 50 matches none. Change has to report false, and the unchanged
    // images and the count of 2 show that it neither fell back to the current row nor inserted
    // one.
    EXPECT_FALSE(t.Change(eDBChangeStd));
    EXPECT_EQ(Gespeichert(u"QVSETUP", nr2), zweite);
    EXPECT_EQ(Gespeichert(u"QVSETUP", nr1), erste);
    EXPECT_EQ(Direkt().ExecSQLScalar(u"SELECT COUNT(*) FROM QVSETUP").AsLargeInt(), 2);
}

TEST_F(SetupRecordTest, StoredRowsOfAnotherLengthArePaddedOnReadAndKeepTheirTail) {
    Integer nr = 0;
    {
        TdbSetup t(eSetupTs, eTreiberSQLite);
        t.setRec(TSetupTsBild(Muster(2296, 0, 4)));
        ASSERT_TRUE(t.Add());
        nr = Autore(Roh(t.getRecTS()));
    }
    // A longer row: the bytes behind the record survive a Change.
    std::vector<Byte> lang = Gespeichert(u"ZYRPSETP", nr);
    // Forty distinct bytes from 200 to 239, all nonzero, so a lost tail cannot be mistaken for
    // zero padding.
    for (Byte i = 0; i < 40; ++i) lang.push_back(static_cast<Byte>(200 + i));
    Direkt().ExecSQL(u"UPDATE ZYRPSETP SET Rec = ? WHERE hrowID = ?", {TDBValue(lang), TDBValue(Int64{nr})});
    {
        TdbSetup t(eSetupTs, eTreiberSQLite);
        ASSERT_TRUE(t.Erste(1, eDBLimit1, {}));
        std::vector<Byte> r = Roh(t.getRecTS());
        // The image is 2296 bytes and the row 2336, so the comparison runs over the length of the
        // image and leaves the tail out.
        EXPECT_TRUE(std::equal(r.begin(), r.end(), lang.begin()));
        // One changed byte inside the record shows that Change really wrote, while the tail beside
        // it stayed.
        r[100] ^= 0xFF;
        t.setRec(TSetupTsBild(r));
        ASSERT_TRUE(t.Change(eDBChangeStd));
        std::vector<Byte> erwartet = r;
        // Expected row: the 2296 changed record bytes followed by the 40 old tail bytes.
        erwartet.insert(erwartet.end(), lang.begin() + 2296, lang.end());
        EXPECT_EQ(Gespeichert(u"ZYRPSETP", nr), erwartet);
    }
    // A shorter row reads as the record padded with zeros.
    std::vector<Byte> kurz(lang.begin(), lang.begin() + 1000);
    Direkt().ExecSQL(u"UPDATE ZYRPSETP SET Rec = ? WHERE hrowID = ?", {TDBValue(kurz), TDBValue(Int64{nr})});
    TdbSetup t(eSetupTs, eTreiberSQLite);
    ASSERT_TRUE(t.Erste(1, eDBLimit1, {}));
    std::vector<Byte> erwartet = kurz;
    // The 1000 stored bytes are followed by 1296 zeros; nothing from an earlier, longer image may
    // show through.
    erwartet.resize(2296, 0);
    EXPECT_EQ(Roh(t.getRecTS()), erwartet);
}

TEST_F(SetupRecordTest, WithoutATableNothingIsWrittenAndTheRecordStaysEmpty) {
    // The data folder lies under a plain file: the companion table cannot be opened.
    const String datei = ordner + u"kein_ordner";
    {
        std::FILE* f = std::fopen(StringToUtf8(datei).c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    // The folders must be redirected before the object is built, because its driver is already
    // expected to be null right after construction.
    SetzeEinstellungenDirs(VerzeichnisDirsIn(datei + u"/"));
    TdbSetup t(eSetupOb, eTreiberSQLite);
    EXPECT_EQ(t.getDB(), nullptr);
    EXPECT_FALSE(t.Erste(1, eDBLimit1, {}));
    EXPECT_EQ(Roh(t.getRecOB()), std::vector<Byte>(5265, 0));
    // The row number is 1 and not 0, so Change has a usable key and still has to fail for want of
    // a table.
    t.setRec(TSetupObBild(Muster(5265, 1, 1)));
    EXPECT_FALSE(t.Add());
    EXPECT_FALSE(t.Change(eDBChangeStd));
}

}  // namespace
