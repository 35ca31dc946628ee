// The stored form of a log defaults record: "Rec" holds the record's bytes unchanged.
#include "entry/settings/log_vorgaben.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_connections.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

// The "Rec" column of the row named `name`, read from the file by a connection of its own.
std::vector<unsigned char> GespeicherterSatz(const std::string& name) {
    std::vector<unsigned char> r;
    const std::string datei = StringToUtf8(oSQLiteDriverListe->GetDateiPfad(eTreiberTabUserEinstellungen) +
                                           oSQLiteDriverListe->GetDateiName(eTreiberTabUserEinstellungen));
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(datei.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT Rec FROM KV6LOGV WHERE Name = ?", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, name.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW) {
                const auto* b = static_cast<const unsigned char*>(sqlite3_column_blob(st, 0));
                r.assign(b, b + sqlite3_column_bytes(st, 0));
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return r;
}

TEST(LogVorgabenSatz, TheRecordIsStoredByteForByte) {
    TLogVorgabe v;
    auto* b = reinterpret_cast<unsigned char*>(&v);
    for (size_t i = 0; i < sizeof v; ++i) b[i] = static_cast<unsigned char>(i * 7 + 3);
    v.Name.Assign(std::string("Byte genau"));
    ASSERT_TRUE(SpeichereLogVorgabe(u"Byte genau", v));
    std::vector<unsigned char> satz = GespeicherterSatz("Byte genau");
    ASSERT_EQ(satz.size(), 1585u);
    EXPECT_EQ(std::memcmp(satz.data(), &v, sizeof v), 0);

    // Read back, the record is the same; a change writes the changed bytes only.
    TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
    ASSERT_TRUE(t.FindeName(u"byte GENAU"));
    TLogVorgabe gelesen = t.getRec();
    EXPECT_EQ(std::memcmp(&gelesen, &v, sizeof v), 0);
    gelesen.UTCtOffset = 5;
    ASSERT_TRUE(SpeichereLogVorgabe(u"Byte genau", gelesen));
    satz = GespeicherterSatz("Byte genau");
    ASSERT_EQ(satz.size(), 1585u);
    EXPECT_EQ(std::memcmp(satz.data(), &gelesen, sizeof gelesen), 0);
}

}  // namespace
