// Key conditions, ordering, grouping, parameter binding and key strings of the SQLite driver.
#include "storage/sqlite/sqlite_driver.h"

#include "platform/db/db_error.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/storage_hooks.h"

namespace {

bool IstLeerzeichen(Char c) { return c == u' ' || c == u'\t'; }

String OhneEndLeer(const String& s) {
    size_t n = s.size();
    while (n > 0 && IstLeerzeichen(s[n - 1])) --n;
    return s.substr(0, n);
}

String OhneRandLeer(const String& s) {
    size_t a = 0;
    while (a < s.size() && IstLeerzeichen(s[a])) ++a;
    return OhneEndLeer(s.substr(a));
}

}  // namespace

// At most 255 characters of the 8-bit code page.
String TSqLiteDriver::AnsiBegrenzt(const String& s) const {
    AnsiString a = StringToAnsi(s);
    if (a.size() > 255) a.resize(255);
    return AnsiToString(a);
}

// Pairs the parts of was, separated by "||", with the columns of the index key in order. Every
// part but the last is compared with "=", the last with gg. With the key "A,B,hrowID", the value
// "x||5" and ">=", the parameter form is " WHERE (A = :A) AND (B >= :B)" when neither column is
// right-aligned. The terms are left in arrwhere for the current query, where SetzeWhereParameter
// finds the values to bind.
String TSqLiteDriver::AufbauWhere(Integer index, const String& was, bool MitWhere, const String& gg, bool Param) {
    auto& alt = altwhere[aktFDQuery];
    auto& terms = arrwhere[aktFDQuery];
    // Only a condition with parameters can be reused for other values; without them the values are
    // part of the text itself.
    if (Param && alt.aParam && alt.aindex == index && alt.aMitWhere == MitWhere && alt.agg == gg) {
        if (was == alt.awas) return alt.aresult;
        // Same condition text, new values.
        // The kept text fits only a value with one non-empty part per term: with fewer parts the
        // terms left over would still demand an empty column, so the condition is built anew.
        std::vector<String> teile;
        bool leererTeil = false;
        String rest = was;
        for (;;) {
            auto p = rest.find(u"||");
            if (p == String::npos) break;
            String t = rest.substr(0, p);
            rest = rest.substr(p + 2);
            if (!t.empty()) teile.push_back(t);
            else leererTeil = true;
        }
        // A separator at the very end adds no part: "x||" counts as one, just as the build below
        // makes one term of it.
        if (!rest.empty()) teile.push_back(rest);
        if (!leererTeil && teile.size() == terms.size()) {
            for (auto& t : terms) t.Wert.clear();
            alt.awas = was;
            for (size_t i = 0; i < teile.size(); ++i) {
                String t = teile[i];
                if (gg == u"like" && i + 1 < teile.size()) t = StringReplace(t, u"zzzzzzz", u"%", rfReplaceAll);
                // A single blank is a value of its own and would become empty if trimmed.
                if (t != u" ") t = AnsiBegrenzt(OhneRandLeer(t));
                terms[i].Wert = t;
            }
            return alt.aresult;
        }
    }
    alt.aindex = index;
    alt.awas = was;
    alt.aMitWhere = MitWhere;
    alt.agg = gg;
    alt.aParam = Param;
    String key = KeyText(index);
    terms.clear();
    Integer zaehler = 1;
    String restWert = was;
    auto neuerTerm = [&](const String& spalte, String teil, bool mitZ, const String& op) {
        TSqliteWhereTerm t;
        t.Spalte = spalte;
        t.Teile = IntToStr(zaehler);
        if (mitZ && gg == u"like") teil = StringReplace(teil, u"zzzzzzz", u"%", rfReplaceAll);
        if (teil.size() == 1 && teil[0] == 0) teil.clear();
        if (teil == u"[") teil = u"ZZZZZZZZZZ";
        // Only the end is trimmed. Leading blanks must survive, because the range form below
        // recognises a blank-padded key by them. A single blank is kept whole.
        String roh = teil == u" " ? teil : OhneEndLeer(teil);
        if (Param) {
            t.ParamName = spalte;
            t.Operand = u":" + spalte;
        } else {
            // The term gets no ParamName, which is how the binding methods know that its value
            // already stands in the text.
            t.Operand = QuotedStr(roh);
        }
        t.Wert = roh;
        t.Op = op;
        terms.push_back(std::move(t));
    };
    String ak = getAutoKey();
    for (;;) {
        auto k = key.find(u',');
        if (k == String::npos) break;
        String spalte = key.substr(0, k);
        key = key.substr(k + 1);
        // Applies when the auto-number column is all that remains of the key, thus its last
        // column; the condition then names hrowID instead.
        if (!ak.empty() && key == ak) key = u"hrowID";
        // The sort direction belongs to the order only and would break the comparison.
        auto d = spalte.find(u" DESC");
        if (d != String::npos) spalte = spalte.substr(0, d);
        spalte = Trim(spalte);
        String teil;
        bool trenner = false;
        auto p = restWert.find(u"||");
        if (p != String::npos) {
            teil = restWert.substr(0, p);
            restWert = restWert.substr(p + 2);
            ++zaehler;
            trenner = true;
        } else {
            teil = restWert;
            restWert.clear();
        }
        // An empty part followed by a separator demands an empty column, while a column for which
        // no value is left gets no term. The operator is gg as soon as nothing remains after this
        // part.
        if (!teil.empty() || trenner) neuerTerm(spalte, teil, true, restWert.empty() ? gg : String(u"="));
    }
    {
        String spalte = key;
        auto d = spalte.find(u" DESC");
        if (d != String::npos) spalte = spalte.substr(0, d);
        spalte = Trim(spalte);
        // The last key column takes what is left without splitting it further. It also gets a term
        // when no other column did, so an empty value still yields a condition.
        if (!restWert.empty() || terms.empty()) neuerTerm(spalte, restWert, false, gg);
    }
    String s;
    for (size_t i = 0; i < terms.size(); ++i) {
        const auto& t = terms[i];
        if (i > 0) s += t.Verbinder == u"OR" ? u" OR " : u" AND ";
        // A right-aligned column compares padded on both sides, in the order of its index; a
        // pattern compares the text as stored.
        if (t.Op != u"like" && RechtsBreite(t.Spalte) != 0)
            s += u"(" + SortAusdruck(t.Spalte) + u" " + t.Op + u" " + SortWert(t.Spalte, t.Operand) + u")";
        else
            s += u"(" + t.Spalte + u" " + t.Op + u" " + t.Operand + u")";
    }
    if (!s.empty()) s = (MitWhere ? u" WHERE " : u" ") + s;
    // This text and the terms in arrwhere belong together: the reuse branch above exchanges only
    // the values and returns the text as it is.
    alt.aresult = s;
    return s;
}

// Builds each bound through the other overload and joins the two. For one column C with both
// bounds given, the plain result is " WHERE ((C >= :C_von)) AND ((C <= :C_bis))". The suffixes are
// needed because both bounds name the same columns and would otherwise share one parameter.
String TSqLiteDriver::AufbauWhere(Integer index, const String& LowKey, const String& HighKey, bool MitWhere) {
    // Both bounds are built with parameters; the low terms get the suffix "_von", the high "_bis".
    std::vector<TSqliteWhereTerm> alle;
    auto baue = [&](const String& wert, const String& op, const String& suffix) {
        // Clears the kept condition so that this bound is built afresh, with parameter names that
        // do not yet carry a suffix.
        altwhere[aktFDQuery] = TSqliteWhere{};
        String s = AufbauWhere(index, wert, true, op, true);
        for (auto& t : arrwhere[aktFDQuery]) {
            String alt = u":" + t.ParamName;
            t.ParamName += suffix;
            t.Operand = u":" + t.ParamName;
            // The closing bracket is part of the search so that ":CALL" is not found at the start
            // of a longer name such as ":CALLSIGN". The replacement leaves the bracket standing.
            auto p = s.find(alt + u")");
            if (p != String::npos) s.replace(p, alt.size(), t.Operand);
            // A bound in the blank-padded key form of the indexed files ("    1") meets columns that
            // hold their texts unpadded: the column is compared blank-padded on the left to the
            // bound's width, so an empty text or a "0" stays below "    1" as it does in that form.
            // An upper bound made of a typed text and the highest key character after it pads the
            // column to the typed text's width only, so that "    7" ends the range at 7 and not at
            // every longer number.
            if (op != u"like" && !t.Wert.empty() && t.Wert[0] == u' ' && t.Wert != u" " && RechtsBreite(t.Spalte) == 0) {
                // For a bound of four blanks, "7" and one \xFF the size is 6 and breite becomes 5.
                // A stored "12" then compares as three blanks and "12", which lies above the
                // bound, while "7" lies below it.
                size_t breite = t.Wert.size();
                while (breite > 1 && t.Wert[breite - 1] == u'\xFF') --breite;
                const String term = u"(" + t.Spalte + u" " + t.Op + u" " + t.Operand + u")";
                const String gepolstert = u"(printf('%" + IntToStr(static_cast<Integer>(breite)) + u"s', " +
                                          t.Spalte + u") " + t.Op + u" " + t.Operand + u")";
                auto q = s.find(term);
                if (q != String::npos) s.replace(q, term.size(), gepolstert);
            }
            // Collected here because building the second bound clears the terms of the first.
            alle.push_back(t);
        }
        // The terms now carry suffixed names that the kept text lacks, so a later call must not
        // reuse that text.
        altwhere[aktFDQuery] = TSqliteWhere{};
        return s;
    };
    String low, high;
    // Two equal bounds containing "%" are a pattern, not a range, and give a single "like"
    // condition under the suffix "_bis".
    if (HighKey == LowKey && HighKey.find(u'%') != String::npos) {
        high = baue(HighKey, u"like", u"_bis");
    } else {
        if (!LowKey.empty()) low = baue(LowKey, u">=", u"_von");
        if (!HighKey.empty()) high = baue(HighKey, u"<=", u"_bis");
    }
    // The binding methods need the terms of both bounds, low ones first, and not just those built
    // last.
    arrwhere[aktFDQuery] = alle;
    auto nachWhere = [](const String& s) {
        auto p = s.find(u"WHERE");
        return p == String::npos ? Trim(s) : Trim(s.substr(p + 5));
    };
    // A missing bound leaves the other to stand alone; with both missing the result is empty and
    // nothing is restricted.
    if (low.empty()) return MitWhere ? high : (high.empty() ? high : u" " + nachWhere(high));
    if (high.empty()) return MitWhere ? low : u" " + nachWhere(low);
    String s = MitWhere ? u" WHERE " : u"";
    s += u"(" + nachWhere(low) + u")";
    s += u" AND (" + nachWhere(high);
    s += u")";
    return s;
}

// Gives either an ORDER BY over the key's columns or, with OrderIndexed false, an INDEXED BY
// naming the index. An index outside sortkeys, or 0, gives an empty text, and so does a key of
// hrowID alone in the INDEXED BY form.
String TSqLiteDriver::AufbauOrder(Integer index, const String& gg, bool MitOrderBy, bool OrderIndexed) const {
    String kw = !MitOrderBy ? String() : (OrderIndexed ? String(u" ORDER BY ") : String(u" INDEXED BY "));
    if (index < 1 || index >= static_cast<Integer>(sortkeys.size())) return {};
    String key = KeyText(index);
    String s;
    if (key == u"hrowID") {
        if (OrderIndexed) s = kw + u"hrowID" + (gg == u"<" || gg == u"<Q" ? u" DESC" : u"");
    } else if (!OrderIndexed) {
        // Index names count from 0 while key numbers count from 1: key 2 uses "_index1".
        s = kw + TabelleName + u"_index" + IntToStr(index - 1);
    } else {
        String k = key;
        // Reaches only columns followed by a comma; the last one gets its DESC two lines below.
        // "A,B,hrowID" thus becomes "A DESC,B DESC,hrowID DESC".
        if (gg == u"<") k = StringReplace(k, u",", u" DESC,", rfReplaceAll);
        // Turns only the date and the last column: "CALL,QSO_DATE,hrowID" becomes "CALL,QSO_DATE
        // DESC,hrowID DESC".
        if (gg == u"<Q") k = StringReplace(k, u"QSO_DATE,", u"QSO_DATE DESC,", rfReplaceAll);
        if ((gg == u"<" || gg == u"<Q") && !(kw + k).empty()) k += u" DESC";
        s = kw + MitAusdruecken(k);
    }
    return s;
}

// Groups by the leading column of the key alone, without its sort direction.
String TSqLiteDriver::AufbauGroupBy(Integer index) const {
    if (index < 1 || index >= static_cast<Integer>(sortkeys.size())) return {};
    String key = KeyText(index);
    if (key == u"hrowID") return u" GROUP BY hrowID";
    auto p = key.find(u',');
    String spalte = p == String::npos ? key : key.substr(0, p);
    auto d = spalte.find(u" DESC");
    if (d != String::npos) spalte = spalte.substr(0, d);
    return u" GROUP BY " + Trim(spalte);
}

// Binds the values left by the last AufbauWhere for the current query, so it must run after that
// call and before another one replaces the terms. paramstr collects each value behind a comma,
// even where the query has no parameter of that name. An engine error is shown and ends the
// binding.
void TSqLiteDriver::SetzeWhereParameter() {
    paramstr.clear();
    if (!FDQuery[aktFDQuery]) return;
    try {
        for (const auto& t : arrwhere[aktFDQuery]) {
            if (t.ParamName.empty()) continue;
            if (auto* p = Q().FindParam(t.ParamName)) p->SetAsString(t.Wert);
            paramstr += u"," + t.Wert;
        }
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    }
}

// Binds the same terms to a query of the caller's, leaves paramstr alone and lets errors through
// to the caller.
void TSqLiteDriver::SetzeWhereParameterExtern(TFDQuery& q) {
    for (const auto& t : arrwhere[aktFDQuery])
        if (!t.ParamName.empty())
            if (auto* p = q.FindParam(t.ParamName)) p->SetAsString(t.Wert);
}

String TSqLiteDriver::BuildKeyWithNumber(Integer keynr) { return BuildKeyWithNumberExtern(keynr, Query(aktFDQuery)); }

// The counterpart to AufbauWhere: reads the key columns from the current row of ds and joins them
// with "||" in key order. A dataset with a single field gives an empty key unless the table itself
// has just one column.
String TSqLiteDriver::BuildKeyWithNumberExtern(Integer keynr, TFDQuery* ds) {
    if (!ds || ds->FieldCount() == 0) return {};
    String key = KeyText(keynr);
    String s;
    try {
        if (ds->FieldCount() > 1 || Spaltenzahl() == 1) {
            String rest = key;
            while (!rest.empty()) {
                auto k = rest.find(u',');
                String spalte = k == String::npos ? rest : rest.substr(0, k);
                rest = k == String::npos ? String() : rest.substr(k + 1);
                auto d = spalte.find(u" DESC");
                if (d != String::npos) spalte = spalte.substr(0, d);
                spalte = Trim(spalte);
                Integer fi = Felder.IndexOf(spalte);
                // A key column missing from the column list adds neither a value nor a separator.
                if (fi <= 0) continue;
                try {
                    TField* f = ds->FindField(spalte);
                    if (!f) continue;
                    String w = f->AsString();
                    // An empty number takes part in the key as "0"; fi counts from 1, hence the
                    // subtraction.
                    if (w.empty() && Felder.arr[fi - 1].Feldtyp == u"INTEGER") w = u"0";
                    // A right-aligned column gives its key text padded, as it sorts.
                    if (const Byte b = RechtsBreite(spalte); w.size() < b) w.insert(0, b - w.size(), u' ');
                    s += w + u"||";
                } catch (const EFDDBEngineException&) {
                    // Engine errors must reach the outer handler, which shows them; the handler
                    // below would only log them and go on.
                    throw;
                } catch (const Exception&) {
                    ProtokolliereFehler();  // the key text goes on without this column
                }
            }
        }
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    } catch (const Exception& e) {
        ProtokolliereFehler();
        kv::detail::StorageMeldung(TabelleName + u" " + e.Message());
    }
    // Removes the separator after the last value only. The values "x" and "" first give "x||||"
    // and end as "x||", so an empty last value still shows.
    if (s.size() >= 2) s.resize(s.size() - 2);
    return s;
}
