/*
 * Checks and compacts an SQLite database file, opening a connection of its own for each run and
 * reading the check's findings through a query.
 */
#include "platform/db/db_validate.h"

#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"

std::vector<String> IntegrityCheck(TFDConnection& connection) {
    TFDQuery q(&connection);
    // Without the argument SQLite stops after 100 problems.
    q.Open(u"PRAGMA integrity_check(2147483647)");
    std::vector<String> lines;
    for (; !q.Eof(); q.Next()) lines.push_back(q.Fields(0).AsString());
    return lines;
}

namespace {

void OpenOwn(TFDConnection& c, const String& database) {
    c.Params().SetDriverID(u"SQLite");
    c.Params().SetDatabase(database);
    c.Open();
}

} // namespace

bool TFDSQLiteValidate::CheckOnly() {
    TFDConnection c;
    OpenOwn(c, database_);
    std::vector<String> rows = IntegrityCheck(c);
    // A sound database gives the single row "ok"; no rows at all also count as sound.
    if (rows.empty() || (rows.size() == 1 && SameText(Trim(rows[0]), u"ok"))) return true;
    if (OnProgress) {
        for (const String& row : rows) {
            size_t start = 0;
            while (start <= row.size()) {
                // One row may hold several lines: "a\n\nb" is reported as "a" and "b", the blank
                // piece skipped.
                size_t lf = row.find(u'\n', start);
                String piece = Trim(StringView(row).substr(start, lf == String::npos ? String::npos : lf - start));
                if (!piece.empty()) OnProgress(*this, piece);
                if (lf == String::npos) break;
                start = lf + 1;
            }
        }
    }
    return false;
}

void TFDSQLiteValidate::Sweep() {
    TFDConnection c;
    OpenOwn(c, database_);
    // SQLite refuses VACUUM inside a transaction or beside an active statement; this fresh
    // connection has neither.
    c.ExecSQL(u"VACUUM");
}
