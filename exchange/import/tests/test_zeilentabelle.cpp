// The import's line table: a line stored from its values is the row the line itself gives.
#include "test_import_fixture.h"

#include "exchange/import/leser_hilfen.h"
#include "platform/db/db_connection.h"
#include "storage/db_treiber.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/qso/zeilen_maske.h"

#include <sqlite3.h>

namespace kvimport {
namespace {

class ZeilenTabelle : public ImportTest {
protected:
    // A separated definition of format 7 whose column NAME has two definitions (2 and 4).
    void Definition() {
        TLZuvuzev ll = projekt->getLL_();
        ll.DateiTyp = 7;
        ll.Trennz = ';';
        const char* namen[] = {"CALL", "NAME", "COMMENT", "NAME", "QTH"};
        for (size_t i = 0; i < std::size(namen); ++i) ll.DBBlock[i].s = std::string_view(namen[i]);
        projekt->setLL(ll);
        ASSERT_TRUE(projekt->Change(eDBChangeStd, u"test"));
    }
    // Every row of the line table as the file holds it: each column with its storage class.
    std::vector<std::string> Gespeichert() const {
        auto p = Projekt();
        TdbQSO t(&p->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        TSqLiteDriver* d = t.getDB() ? t.getDB()->SqLiteTreiber : nullptr;
        std::vector<std::string> r;
        if (!d || !d->FDConnection || !d->FDConnection->Handle()) return r;
        sqlite3* db = nullptr;
        sqlite3_open_v2(sqlite3_db_filename(d->FDConnection->Handle(), "main"), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db, ("SELECT * FROM " + U8(d->TabelleName) + " ORDER BY hrowID").c_str(), -1, &s, nullptr);
        while (s && sqlite3_step(s) == SQLITE_ROW) {
            std::string z;
            for (int i = 0; i < sqlite3_column_count(s); ++i) {
                const void* b = sqlite3_column_blob(s, i);
                z += std::string(sqlite3_column_name(s, i)) + ":" + std::to_string(sqlite3_column_type(s, i)) + "=" +
                     std::string(static_cast<const char*>(b ? b : ""), static_cast<size_t>(sqlite3_column_bytes(s, i))) + "|";
            }
            r.push_back(z);
        }
        sqlite3_finalize(s);
        sqlite3_close(db);
        return r;
    }
    // One run over the lines: each stored as its joined line, or from its values.
    std::vector<std::string> Lauf(const std::vector<std::vector<std::string>>& zeilen, bool ausWerten, Integer& anzahl) {
        {
            kv::detail::TZeilenTabelle t(*projekt, true);
            EXPECT_TRUE(t.Offen());
            for (const auto& werte : zeilen) {
                std::string zeile;
                for (size_t i = 0; i < werte.size(); ++i) {
                    if (i > 0) zeile += ';';
                    LBWertMaskierenAn(zeile, werte[i], ';');
                }
                EXPECT_TRUE(ausWerten ? t.ZeileWerte(zeile, werte.data(), werte.size(), ';') : t.Zeile(zeile));
            }
            EXPECT_TRUE(t.Schliesse(u"test"));
        }
        projekt = Projekt();
        anzahl = projekt->getLL_().ZuvuzevAnzahl;
        return Gespeichert();
    }
};

TEST_F(ZeilenTabelle, ALineStoredFromItsValuesIsTheRowOfTheLine) {
    Definition();
    const std::vector<std::vector<std::string>> zeilen = {
        // Separator and mask byte inside values; 8-bit text (ü, and 0x80 that the code page maps
        // above Latin-1); the second NAME definition takes the fourth value.
        {"DL1ABC", "J\xfcrgen", "a;b\x10" "c;", "Hans", "Berlin"},
        {"\x80\x9f", "x"},  // fewer values than columns
        {"", "", "", "", "Q"},
        {"DL2BB"},
        // 8-bit bytes in values longer than eight bytes, in the first eight and past them.
        {"DL3CC", "M\xfcllerstra\xdf" "e", "Stra\xdf" "enverkehrsamt", "Gro\xdf" "e Stra\xdf" "e 12"},
        // A line beyond the 8000 bytes of a record is cut as the line itself is.
        {std::string(3000, 'a'), std::string(3000, 'b'), std::string(3000, 'c')},
    };
    Integer anzahlZeile = 0, anzahlWerte = 0;
    const std::vector<std::string> ausZeile = Lauf(zeilen, false, anzahlZeile);
    ASSERT_EQ(ausZeile.size(), zeilen.size());
    EXPECT_NE(ausZeile[0].find("NAME:3=Hans|"), std::string::npos) << ausZeile[0];
    EXPECT_NE(ausZeile[0].find("CALL:3=DL1ABC|"), std::string::npos) << ausZeile[0];
    const std::vector<std::string> ausWerten = Lauf(zeilen, true, anzahlWerte);
    EXPECT_EQ(ausWerten, ausZeile);
    EXPECT_EQ(anzahlWerte, anzahlZeile);
    // The row readers read the values back.
    const auto z = Zeilen();
    ASSERT_EQ(z.size(), zeilen.size());
    EXPECT_EQ(z[0][1], "Jürgen");
    EXPECT_EQ(z[0][2], "a;b\x10" "c;");
    EXPECT_EQ(z[1][0], "€Ÿ");
    EXPECT_EQ(z[4][1], "Müllerstraße");
    EXPECT_EQ(z[4][2], "Straßenverkehrsamt");
}

}  // namespace
}  // namespace kvimport
