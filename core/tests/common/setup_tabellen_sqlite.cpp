/*
 * Keeps the setup tables in an SQLite file, one table per setup kind with the record image as a
 * blob. The constructor opens the file and creates missing tables, so reads and writes find them
 * ready. Both address the row with the lowest hrowID, which is how a write replaces exactly the
 * row that the next read returns.
 */
#include "common/setup_tabellen_sqlite.h"

#include "platform/db/db_connection.h"
#include "platform/db/db_query.h"

struct TSetupTabellenSQLite::Daten {
    TFDConnection con;
};

TSetupTabellenSQLite::TSetupTabellenSQLite(const String& datei) : d_(std::make_unique<Daten>()) {
    d_->con.Params().SetDriverID(u"SQLite");
    d_->con.Params().SetDatabase(datei);
    d_->con.Open();
    for (Integer was : {eSetupKv, eSetupKvZus, eSetupTs, eSetupOb})
        d_->con.ExecSQL(u"CREATE TABLE IF NOT EXISTS \"" + SetupTabellenName(was) +
                        u"\" (hrowID INTEGER PRIMARY KEY AUTOINCREMENT, autore INTEGER, Rec BLOB)");
}

TSetupTabellenSQLite::~TSetupTabellenSQLite() = default;

bool TSetupTabellenSQLite::LiesZeile(enumSetup was, std::vector<Byte>& bild) {
    TFDQuery q(&d_->con);
    q.Open(u"SELECT Rec FROM \"" + SetupTabellenName(was) + u"\" ORDER BY hrowID LIMIT 1");
    if (q.Eof()) return false;
    bild = q.Fields(0).AsBytes();
    // A shorter image (an older row) reads as if padded with zeros; a longer one is kept whole.
    if (bild.size() < static_cast<std::size_t>(SetupRecordGroesse(was)))
        bild.resize(static_cast<std::size_t>(SetupRecordGroesse(was)), 0);
    return true;
}

void TSetupTabellenSQLite::SchreibeZeilen(const std::vector<std::pair<enumSetup, std::vector<Byte>>>& zeilen) {
    d_->con.StartTransaction();
    try {
        for (const auto& [was, bild] : zeilen) {
            const String name = u"\"" + SetupTabellenName(was) + u"\"";
            // A throw inside the loop ends in the handler below, so rows written earlier in this
            // call are rolled back as well.
            if (bild.size() < static_cast<std::size_t>(SetupRecordGroesse(was)))
                throw Exception(u"Falsche Satzlänge für " + SetupTabellenName(was));
            // MIN over an empty table still gives one result row holding NULL, so a null value
            // means that the table has no row yet.
            const TDBValue erste = d_->con.ExecSQLScalar(u"SELECT MIN(hrowID) FROM " + name);
            if (erste.IsNull()) {
                // A new row: the record carries the row's automatic number in autore.
                d_->con.ExecSQL(u"INSERT INTO " + name + u" (autore, Rec) VALUES (NULL, ?)", {TDBValue(bild)});
                const Int64 id = d_->con.GetLastAutoGenValue();
                std::vector<Byte> mitKopf = bild;
                // Bytes 4 to 7 take the number lowest byte first: id 258 gives 2, 1, 0, 0. The row
                // is inserted beforehand because only the insert yields the number.
                for (int i = 0; i < 4; ++i) mitKopf[4 + static_cast<std::size_t>(i)] = static_cast<Byte>(id >> (8 * i));
                if (d_->con.ExecSQL(u"UPDATE " + name + u" SET autore = ?, Rec = ? WHERE hrowID = ?",
                                    {TDBValue(id), TDBValue(mitKopf), TDBValue(id)}) != 1)
                    throw Exception(u"Zeile nicht geschrieben: " + SetupTabellenName(was));
            } else {
                if (d_->con.ExecSQL(u"UPDATE " + name + u" SET Rec = ? WHERE hrowID = ?", {TDBValue(bild), erste}) != 1)
                    throw Exception(u"Zeile nicht geschrieben: " + SetupTabellenName(was));
            }
        }
        d_->con.Commit();
    } catch (...) {
        d_->con.Rollback();
        throw;
    }
}
