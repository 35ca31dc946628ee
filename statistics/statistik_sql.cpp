/*
 * Turns query results into texts and numbers and builds pieces of conditions for the statistics.
 * StatZeilen reads the whole result before it returns, so its callers hold no open query, and
 * StatFuenfZahlen evaluates such rows. StatMarkenTest and StatOhneEndUnd return condition text
 * that may be empty, which a caller must check before joining it with AND.
 */
#include "statistics/statistik_sql.h"

#include "core/settings/setups.h"
#include "foundation/string_toolkit.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_error.h"
#include "platform/db/db_query.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "storage/sqlite/sqlite_driver.h"

namespace kv::detail {

std::vector<std::vector<String>> StatZeilen(TSqLiteDriver* d, const String& sql) {
    std::vector<std::vector<String>> r;
    if (!d || !d->FDConnection) return r;
    try {
        TFDQuery q(d->FDConnection);
        q.Open(sql);
        for (; !q.Eof(); q.Next()) {
            std::vector<String> z;
            for (Integer i = 0; i < q.FieldCount(); ++i) z.push_back(q.Fields(i).AsString());
            r.push_back(std::move(z));
        }
    } catch (const EFDDBEngineException& e) {
        d->ZeigeDBFehler(e.Message());
        // Rows read before the error are dropped, so that a partial result does not pass for a
        // full one.
        r.clear();
    }
    return r;
}

String StatMarkenTest(const String& spalte, const String& marken) {
    String t;
    for (Char c : marken)
        t += (t.empty() ? String() : String(u" OR ")) + u"instr(" + spalte + u"," +
             Strings().QuotedStr(String(1, c)) + u")>0";
    return t.empty() ? t : u"(" + t + u")";
}

std::array<Char, 3> StatQSLArten(bool einzelqslrs, const String& marken) {
    std::array<Char, 3> art{};
    for (std::size_t k = 1; k <= 3; ++k) {
        const Char c = Setups().getQSL()->QSLbestaetigt[k];
        // Kinds count from 1, the array from 0: kind 3 lands in art[2].
        if (einzelqslrs && c != 0 && marken.find(c) != String::npos) art[k - 1] = c;
    }
    return art;
}

void StatFuenfZahlen(const std::vector<std::vector<String>>& z, Integer& wkdges, Integer& confges, TStringList& ts) {
    // Missing rows or columns stay 0; ts still receives five entries.
    std::array<Integer, 5> n{};
    if (!z.empty())
        for (std::size_t i = 0; i < n.size() && i < z[0].size(); ++i) n[i] = StrToIntDef(z[0][i], 0);
    wkdges = n[0];
    confges = n[1];
    for (Integer v : n) ts.Add(IntToStr(v));
}

String StatOhneEndUnd(const String& f) {
    String t = Strings().trim(f);
    // "A=1 AND" has seven characters, the match at 4 leaves "A=1".
    if (t.size() >= 3 && t.compare(t.size() - 3, 3, u"AND") == 0) t = Strings().trim(t.substr(0, t.size() - 3));
    return t;
}

}  // namespace kv::detail
