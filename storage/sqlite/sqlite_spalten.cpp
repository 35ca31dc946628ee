// The change of a few columns of one row by its id: the image read alone, and one prepared UPDATE
// of the named columns with the image. Both keep their statements on the connection's handle,
// with nothing in between: no result set, no parameter objects, no copies of the image.
// Driver's thread.
#include "platform/db/db_connection.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_driver.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>

struct TSqLiteDriver::TSpaltenWege {
    // The handle the statements were prepared on: while a statement lives, SQLite keeps a closed
    // handle's memory, so a handle opened later never has the same address.
    sqlite3* db = nullptr;
    sqlite3_stmt* bild = nullptr;
    // The UPDATE statements by their column positions, one byte each (a few sets per run), and
    // the one used last.
    std::map<std::string, sqlite3_stmt*> updates;
    std::string schluessel, letzterSchluessel;
    sqlite3_stmt* letztes = nullptr;
    std::vector<std::string> texte;  // the bound values as UTF-8, kept until the next binding
    // Per column position whether a change may write it (-1: not yet looked at), for the column
    // set at `felderVon`.
    std::vector<signed char> schreibbar;
    const void* felderVon = nullptr;

    void Leere() {
        sqlite3_finalize(bild);
        bild = nullptr;
        LeereUpdates();
    }
    void LeereUpdates() {
        for (auto& [k, s] : updates) sqlite3_finalize(s);
        updates.clear();
        letztes = nullptr;
    }
    ~TSpaltenWege() { Leere(); }
};

void TSqLiteDriver::TSpaltenWegeEnde::operator()(TSpaltenWege* w) const { delete w; }

namespace {

String Meldung(sqlite3* db, int rc) {
    const char* m = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    return Utf8ToString(std::string(m ? m : "")) + u" (" + IntToStr(rc) + u")";
}

// A statement of the driver's own text, prepared to be kept; nullptr when refused (reported).
sqlite3_stmt* Bereite(sqlite3* db, const std::string& sql, String& fehler) {
    sqlite3_stmt* s = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    if (rc == SQLITE_OK && s != nullptr) return s;
    sqlite3_finalize(s);
    fehler = Meldung(db, rc) + u": " + Utf8ToString(sql);
    return nullptr;
}

}  // namespace

TSqLiteDriver::TSpaltenWege* TSqLiteDriver::SpaltenWege() {
    sqlite3* db = FDConnection != nullptr && FDConnection->Connected() ? FDConnection->Handle() : nullptr;
    if (db == nullptr) return nullptr;
    if (!spaltenWege_) spaltenWege_.reset(new TSpaltenWege);
    if (spaltenWege_->db != db) {
        spaltenWege_->Leere();
        spaltenWege_->db = db;
    }
    return spaltenWege_.get();
}

bool TSqLiteDriver::LiesBild(Int64 id, void* ziel, Integer belegt, Integer* gelesen) {
    if (ziel == nullptr || SizeRec <= 0 || !Felder.BlobVorhanden) return false;
    TSpaltenWege* w = SpaltenWege();
    if (w == nullptr) return false;
    String fehler;
    if (w->bild == nullptr)
        w->bild = Bereite(w->db, "SELECT " + std::string(varrec ? "RecSize" : "NULL") + ",Rec FROM " +
                                     StringToUtf8(TabelleName) + " WHERE hrowID=?",
                          fehler);
    sqlite3_stmt* q = w->bild;
    if (q == nullptr) {
        ZeigeDBFehler(fehler);
        return false;
    }
    sqlite3_bind_int64(q, 1, id);
    const int rc = sqlite3_step(q);
    bool da = false;
    if (rc == SQLITE_ROW) {
        da = true;
        Int64 laenge = SizeRec;
        if (varrec) laenge = std::clamp<Int64>(sqlite3_column_int64(q, 0), 0, SizeRec);  // NULL reads 0
        const void* b = sqlite3_column_blob(q, 1);
        const Int64 n = b != nullptr ? std::min<Int64>(laenge, sqlite3_column_bytes(q, 1)) : 0;
        if (n > 0) std::memcpy(ziel, b, static_cast<size_t>(n));
        const Int64 bis = belegt < 0 ? SizeRec : std::min<Int64>(belegt, SizeRec);
        if (bis > n) std::memset(static_cast<char*>(ziel) + n, 0, static_cast<size_t>(bis - n));
        if (gelesen != nullptr) *gelesen = static_cast<Integer>(n);
    } else if (rc != SQLITE_DONE) {
        fehler = Meldung(w->db, rc);
    }
    sqlite3_reset(q);
    if (!fehler.empty()) ZeigeDBFehler(fehler);
    return da;
}

bool TSqLiteDriver::SchreibeSpalten(Int64 id, const std::vector<std::pair<Byte, String>>& spalten, const void* bild,
                                    Integer laenge) {
    if (bild == nullptr || !Felder.BlobVorhanden) return false;
    const Integer n = static_cast<Integer>(Felder.arr.size());
    TSpaltenWege* w = SpaltenWege();
    if (w == nullptr) return false;
    w->schluessel.clear();
    if (w->felderVon != Felder.arr.data() || w->schreibbar.size() != Felder.arr.size()) {
        w->schreibbar.assign(Felder.arr.size(), -1);
        w->felderVon = Felder.arr.data();
    }
    for (const auto& [pos, wert] : spalten) {
        // Only value columns, each once: never the row id, the automatic key or a BLOB column.
        if (pos < 1 || pos > n) return false;
        signed char& frei = w->schreibbar[static_cast<size_t>(pos - 1)];
        if (frei < 0) {
            const TSqLiteFeld& f = Felder.arr[static_cast<size_t>(pos - 1)];
            frei = f.Feldtyp == u"AUTOKEY" || f.Feldtyp == u"BLOB" || f.Name == u"hrowID" || f.Name == u"Rec" ? 0 : 1;
        }
        if (frei == 0) return false;
        if (w->schluessel.find(static_cast<char>(pos)) != std::string::npos) return false;
        w->schluessel.push_back(static_cast<char>(pos));
    }
    String fehler;
    sqlite3_stmt* u = w->letztes != nullptr && w->schluessel == w->letzterSchluessel ? w->letztes : nullptr;
    if (u == nullptr) {
        auto it = w->updates.find(w->schluessel);
        if (it == w->updates.end()) {
            if (w->updates.size() >= 32) w->LeereUpdates();  // many column sets: start afresh
            // The parameters stand in the order of `spalten`, then the image and the row id.
            std::string sql = "UPDATE " + StringToUtf8(TabelleName) + " SET ";
            for (const char pos : w->schluessel)
                sql += StringToUtf8(Felder.arr[static_cast<size_t>(static_cast<Byte>(pos)) - 1].Name) + "=?,";
            sql += "Rec=? WHERE hrowID=?";
            sqlite3_stmt* neu = Bereite(w->db, sql, fehler);
            if (neu == nullptr) {
                ZeigeDBFehler(fehler);
                return false;
            }
            it = w->updates.emplace(w->schluessel, neu).first;
        }
        u = it->second;
        w->letztes = u;
        w->letzterSchluessel = w->schluessel;
    }
    if (w->texte.size() < spalten.size()) w->texte.resize(spalten.size());
    for (size_t i = 0; i < spalten.size(); ++i) {
        StringToUtf8(spalten[i].second, w->texte[i]);
        sqlite3_bind_text64(u, static_cast<int>(i) + 1, w->texte[i].c_str(), w->texte[i].size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    const int k = static_cast<int>(spalten.size());
    const Integer l = std::clamp<Integer>(laenge, 0, SizeRec);
    if (l == 0) sqlite3_bind_zeroblob(u, k + 1, 0);  // an empty image stays a BLOB, not NULL
    else sqlite3_bind_blob64(u, k + 1, bild, static_cast<sqlite3_uint64>(l), SQLITE_STATIC);
    sqlite3_bind_int64(u, k + 2, id);
    const sqlite3_int64 vorher = sqlite3_total_changes64(w->db);
    const int rc = sqlite3_step(u);
    const bool ok = rc == SQLITE_DONE && sqlite3_total_changes64(w->db) != vorher && sqlite3_changes64(w->db) > 0;
    if (rc != SQLITE_DONE) fehler = Meldung(w->db, rc);
    sqlite3_reset(u);
    if (!fehler.empty()) ZeigeDBFehler(fehler);
    return ok;
}
