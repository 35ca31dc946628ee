// Reading, paging and navigation of the SQLite driver.
#include "storage/sqlite/sqlite_driver.h"

#include "platform/db/db_connection.h"
#include "platform/db/db_error.h"
#include "platform/db/db_query.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/datetime.h"
#include "platform/rtl/sysutils.h"
#include "storage/storage_hooks.h"

#include <algorithm>
#include <cstring>

namespace {

String OhneWhere(const String& c) {
    String t = Trim(c);
    if (StartsStr(u"WHERE ", t)) t = t.substr(6);
    return Trim(t);
}

bool IstBezeichner(const String& s) {
    if (s.empty()) return false;
    for (Char c : s)
        if (!(IsAsciiLetter(c) || IsDigit(c) || c == u'_')) return false;
    return true;
}

String Und(const String& a, const String& b) {
    if (a.empty()) return b;
    if (b.empty()) return a;
    return u"(" + a + u") AND (" + b + u")";
}

// The parameters a condition's quoted texts are bound to: ":kv_wert1", ":kv_wert2" ...
String WertParameter(size_t i) { return u"kv_wert" + IntToStr(static_cast<Integer>(i + 1)); }

// A condition with its quoted texts ('...') replaced by parameters, so that the statement stays
// prepared while only the values change; the values in order. False (nothing replaced) when the
// condition holds none, more than a statement should bind, or an unclosed quote. Quoted names
// ("...", [...], `...`), comments and blob literals (X'...') stay as they are.
bool HebeWerte(const String& bed, String& text, std::vector<String>& werte) {
    constexpr size_t kHoechstens = 200;
    text.clear();
    werte.clear();
    const size_t n = bed.size();
    size_t i = 0, kopiert = 0;
    auto bis = [&](Char ende, size_t von) {
        size_t e = bed.find(ende, von);
        return e == String::npos ? n : e + 1;
    };
    while (i < n) {
        const Char c = bed[i];
        if (c == u'\'') {
            const bool blob = i > 0 && (IsAsciiLetter(bed[i - 1]) || IsDigit(bed[i - 1]) || bed[i - 1] == u'_');
            String wert;
            size_t j = i + 1;
            bool zu = false;
            while (j < n) {
                if (bed[j] == u'\'') {
                    if (j + 1 < n && bed[j + 1] == u'\'') {
                        wert += u'\'';
                        j += 2;
                        continue;
                    }
                    zu = true;
                    ++j;
                    break;
                }
                wert += bed[j++];
            }
            if (!zu) return false;
            if (!blob) {
                if (werte.size() == kHoechstens) return false;
                text.append(bed, kopiert, i - kopiert);
                text += u":" + WertParameter(werte.size());
                werte.push_back(std::move(wert));
                kopiert = j;
            }
            i = j;
        } else if (c == u'"' || c == u'`') {
            i = bis(c, i + 1);
        } else if (c == u'[') {
            i = bis(u']', i + 1);
        } else if (c == u'-' && i + 1 < n && bed[i + 1] == u'-') {
            i = bis(u'\n', i + 2);
        } else if (c == u'/' && i + 1 < n && bed[i + 1] == u'*') {
            const size_t e = bed.find(u"*/", i + 2);
            i = e == String::npos ? n : e + 2;
        } else {
            ++i;
        }
    }
    if (werte.empty()) return false;
    text.append(bed, kopiert, String::npos);
    return true;
}

}  // namespace

void TSqLiteDriver::Clear() {
    aktid[aktFDQuery] = -1;
    aktqref[aktFDQuery] = 0;
    altsqltext[aktFDQuery].clear();
    WorkBufferGelesen = false;
    ZaehlerLeeren();
    AnzGefunden = 0;
    if (WorkBuffer && SizeRec > 0) std::memset(WorkBuffer, 0, static_cast<size_t>(SizeRec));
    belegt_ = 0;
}

void TSqLiteDriver::setCacheLimit(Integer Limit, Integer Limitab) {
    cacheLimit = Limit > 0 ? Limit : 50;
    cacheLimitab = Limitab;
}

bool TSqLiteDriver::ErgebnisVollstaendig(TFDQuery& q) const { return q.Active() && q.FieldCount() >= Spaltenzahl() - 1; }

void TSqLiteDriver::AktuelleZeile() {
    TFDQuery& q = Q();
    TField* f = nullptr;
    if (Felder.FeldIndexrowID > 0 && Felder.FeldIndexrowID <= q.FieldCount() &&
        q.Fields(Felder.FeldIndexrowID - 1).FieldName() == u"hrowID")
        f = &q.Fields(Felder.FeldIndexrowID - 1);
    else
        f = q.FindField(u"hrowID");
    aktid[aktFDQuery] = (f && !f->IsNull()) ? static_cast<Integer>(f->AsLargeInt()) : -1;
    WorkBufferGelesen = false;
}

// The order of a key as columns with direction, hrowID breaking ties; empty when the key is not
// a plain column list (such results page by offset).
std::vector<TSqLiteDriver::SeekSpalte> TSqLiteDriver::Ordnung(Integer index, const String& gg) const {
    std::vector<SeekSpalte> o;
    if (index < 1 || index >= static_cast<Integer>(sortkeys.size())) return o;
    String rest = KeyText(index);
    bool mitRowId = false;
    while (!rest.empty()) {
        auto k = rest.find(u',');
        String teil = Trim(k == String::npos ? rest : rest.substr(0, k));
        rest = k == String::npos ? String() : rest.substr(k + 1);
        SeekSpalte s;
        if (EndsText(u" DESC", teil)) {
            s.desc = true;
            teil = Trim(teil.substr(0, teil.size() - 5));
        } else if (EndsText(u" ASC", teil)) {
            teil = Trim(teil.substr(0, teil.size() - 4));
        }
        if (!IstBezeichner(teil)) return {};
        s.name = teil;
        if (teil == u"hrowID") mitRowId = true;
        o.push_back(s);
    }
    if (gg == u"<") {
        for (auto& s : o) s.desc = true;
    } else if (gg == u"<Q") {
        for (auto& s : o)
            if (s.name == u"QSO_DATE") s.desc = true;
        if (!o.empty()) o.back().desc = true;
    }
    if (!mitRowId) o.push_back(SeekSpalte{u"hrowID", !o.empty() && o.back().desc && gg == u"<"});
    return o;
}

String TSqLiteDriver::OrdnungText(const std::vector<SeekSpalte>& o) const {
    String s = u" ORDER BY ";
    for (size_t i = 0; i < o.size(); ++i) {
        if (i) s += u",";
        s += SortAusdruck(o[i].name) + (o[i].desc ? u" DESC" : u"");
    }
    return s;
}

// The rows after (nachher) or before the current row of q in the order o, as a condition with
// parameters named praefix + number; their values go to the slot's seek binding. Empty when q
// lacks a column of the order.
String TSqLiteDriver::SeekBedingung(const std::vector<SeekSpalte>& o, TFDQuery& q, bool nachher, const String& praefix,
                                    String* leitend) {
    auto& bind = paging_[aktFDQuery].bindung;
    std::vector<TDBValue> werte;
    for (const auto& s : o) {
        TField* f = q.FindField(s.name);
        if (!f) return {};
        werte.push_back(f->Value());
    }
    // A right-aligned column is compared by its padded term, which has a value also where the
    // column has none (printf gives blanks for NULL, as for an unbound parameter).
    std::vector<bool> gepolstert;
    for (const auto& s : o) gepolstert.push_back(RechtsBreite(s.name) != 0);
    std::vector<String> namen;
    for (size_t i = 0; i < o.size(); ++i) {
        namen.push_back(SortWert(o[i].name, u":" + praefix + IntToStr(static_cast<Int64>(i))));
        if (!werte[i].IsNull() || gepolstert[i]) {
            String n = praefix + IntToStr(static_cast<Int64>(i));
            bool da = false;
            for (auto& b : bind)
                if (b.first == n) {
                    b.second = werte[i];
                    da = true;
                }
            if (!da) bind.emplace_back(n, werte[i]);
        }
    }
    // NULL sorts first in SQLite.
    auto gleich = [&](size_t i) {
        if (gepolstert[i]) return SortAusdruck(o[i].name) + u" = " + namen[i];
        return werte[i].IsNull() ? o[i].name + u" IS NULL" : o[i].name + u" = " + namen[i];
    };
    auto weiter = [&](size_t i) -> String {
        bool groesser = nachher != o[i].desc;  // the wanted rows have greater values in this column
        if (gepolstert[i]) return SortAusdruck(o[i].name) + (groesser ? u" > " : u" < ") + namen[i];
        if (werte[i].IsNull()) return groesser ? o[i].name + u" IS NOT NULL" : String(u"0");
        if (groesser) return o[i].name + u" > " + namen[i];
        return u"(" + o[i].name + u" < " + namen[i] + u" OR " + o[i].name + u" IS NULL)";
    };
    String oder;
    for (size_t j = 0; j < o.size(); ++j) {
        String term;
        for (size_t i = 0; i < j; ++i) term += gleich(i) + u" AND ";
        term += weiter(j);
        if (!oder.empty()) oder += u" OR ";
        oder += u"(" + term + u")";
    }
    // A leading bound on the first column lets SQLite seek in the index. Towards the smaller values
    // the rows without a value (sorted first) belong to the bound as well; while the column has
    // none, the plain bound keeps the seek (with the NULL alternative SQLite sorts every row up to
    // the bound).
    String vorne;
    bool groesser0 = nachher != o[0].desc;
    if (gepolstert[0]) {
        vorne = SortAusdruck(o[0].name) + (groesser0 ? u" >= " : u" <= ") + namen[0];
    } else if (!werte[0].IsNull()) {
        if (groesser0 || !SpalteHatNull(o[0].name))
            vorne = o[0].name + (groesser0 ? u" >= " : u" <= ") + namen[0];
        else
            vorne = u"(" + o[0].name + u" <= " + namen[0] + u" OR " + o[0].name + u" IS NULL)";
    }
    if (leitend) *leitend = vorne;
    return vorne.empty() ? oder : vorne + u" AND (" + oder + u")";
}

bool TSqLiteDriver::SpalteHatNull(const String& spalte) {
    if (spalte == u"hrowID" || !FDConnection) return false;
    try {
        return !FDConnection->ExecSQLScalar(u"SELECT 1 FROM " + TabelleName + u" WHERE " + spalte + u" IS NULL LIMIT 1").IsNull();
    } catch (const EFDDBEngineException&) {
        // Not known: the bound that holds with rows without a value.
        return true;
    }
}

void TSqLiteDriver::MerkeBindung() {
    auto& pg = paging_[aktFDQuery];
    pg.bindung.clear();
    TFDQuery& q = Q();
    for (Integer i = 0; i < q.ParamCount(); ++i) pg.bindung.emplace_back(q.Params(i).Name(), q.Params(i).Value());
}

void TSqLiteDriver::BindeSeek(TFDQuery& q) {
    for (const auto& [name, wert] : paging_[aktFDQuery].bindung)
        if (auto* p = q.FindParam(name)) p->SetValue(wert);
}

// Gives sql to the slot when it differs from the remembered text, binds the condition and the
// caller's values and opens; an unchanged text keeps the open result (rewound by the caller).
// With gehoben (the same statement with the condition's texts as parameters, HebeWerte) the slot
// runs that one, whose preparation the next condition of the same form reuses.
void TSqLiteDriver::Oeffne(const String& sql, bool mitWhere, const TGehobeneWerte* gehoben) {
    TFDQuery& q = Q();
    if (sql != altsqltext[aktFDQuery] || !q.Active()) {
        altsqltext[aktFDQuery] = sql;
        q.Close();
        bool mitWerten = false;
        if (gehoben) {
            q.SQL().SetText(gehoben->text);
            try {
                q.Prepare();
                mitWerten = true;
            } catch (const EFDDBEngineException& e) {
                // A quoted text where SQLite takes no parameter (a name written in quotes): the
                // statement runs as written, and reports its errors itself.
                if (e.PrimaryCode() != 1) throw;
            }
        }
        if (!mitWerten) q.SQL().SetText(sql);
        if (mitWhere) SetzeWhereParameter();
        BindeZusatz(q);
        if (mitWerten)
            for (size_t i = 0; i < gehoben->werte.size(); ++i)
                if (auto* p = q.FindParam(WertParameter(i))) p->SetAsString(gehoben->werte[i]);
        q.Open();
        MerkeBindung();
    }
}

// The rows of a condition as counted by sql (a "SELECT COUNT(*)"), bound as Oeffne binds.
Integer TSqLiteDriver::ZaehleBedingung(const String& sql, const TGehobeneWerte* gehoben) {
    TFDQuery z(FDConnection);
    bool mitWerten = false;
    if (gehoben) {
        z.SQL().SetText(gehoben->text);
        try {
            z.Prepare();
            mitWerten = true;
        } catch (const EFDDBEngineException& e) {
            if (e.PrimaryCode() != 1) throw;
        }
    }
    if (!mitWerten) z.SQL().SetText(sql);
    BindeZusatz(z);
    if (mitWerten)
        for (size_t i = 0; i < gehoben->werte.size(); ++i)
            if (auto* p = z.FindParam(WertParameter(i))) p->SetAsString(gehoben->werte[i]);
    z.Open();
    const Integer n = z.Active() && !z.Eof() && !z.Fields(0).IsNull() ? static_cast<Integer>(z.Fields(0).AsLargeInt()) : 0;
    z.Close();
    return n;
}

bool TSqLiteDriver::ErsteZeileSchritt(const String& sql, const TGehobeneWerte* gehoben, Integer gezaehlt) {
    TFDQuery& q = Q();
    bool wiederholt = sql == altsqltext[aktFDQuery] && q.Active();
    Oeffne(sql, false, gehoben);
    bool gefunden = false;
    if (gezaehlt >= 0) {
        // Counted beforehand: the rows are read as the walk reaches them.
        bildZahl_[aktFDQuery] = gezaehlt;
        aktqref[aktFDQuery] = gezaehlt;
        if (!q.IsEmpty()) {
            q.First();
            gefunden = !q.Eof();
        }
    } else if (!q.IsEmpty()) {
        q.First();
        gefunden = !q.Eof();
        aktqref[aktFDQuery] = q.RecordCount();
    }
    (void)wiederholt;
    if (gefunden)
        AktuelleZeile();
    else
        Clear();
    return gefunden;
}

bool TSqLiteDriver::Erste(Byte index, bool NurErste, bool MitCacheLimit, const String& SQLZusatz, const String& nurspalten) {
    aktwhere.clear();
    AnzGefunden = 0;
    if (!FDQuery[aktFDQuery]) return false;
    String head;
    bildZahl_[aktFDQuery] = -1;
    bool nurBild = false;
    if (!nurspalten.empty()) {
        head = u"SELECT " + nurspalten + u" FROM " + TabelleName;
        feldanzahleingeschraenkt = true;
    } else if (nurBild_ && spaltenBeiBedarf_ && !NurErste && !MitCacheLimit && !istgroupby && !BildSpalten().empty()) {
        head = u"SELECT " + BildSpalten() + u" FROM " + TabelleName;
        nurBild = true;
        // Written into by anyone since the last walk, as far as the driver knows.
        belegt_ = SizeRec;
        BildPlan();
    } else {
        head = u"SELECT * FROM " + TabelleName;
    }
    String gruppe;
    if (istgroupby) gruppe = !groupbyZusatz.empty() ? u" GROUP BY " + groupbyZusatz + u" " : AufbauGroupBy(index);
    String bed = SQLZusatz.empty() ? String() : u" WHERE " + SQLZusatz + u" ";
    aktwhere = bed + gruppe;
    auto& pg = paging_[aktFDQuery];
    pg.index = index;
    pg.ordnung = istgroupby ? std::vector<SeekSpalte>{} : Ordnung(index, u"");
    pg.bindung.clear();
    String ordnung = pg.ordnung.empty() ? AufbauOrder(index, u"", true, true) : OrdnungText(pg.ordnung);
    pgBedingung_[aktFDQuery] = SQLZusatz;
    String schluss;
    if (NurErste)
        schluss = u" LIMIT 1";
    else if (MitCacheLimit)
        schluss = cacheLimitab > 0 ? u" LIMIT " + IntToStr(cacheLimit) + u" OFFSET " + IntToStr(cacheLimitab)
                                   : u" LIMIT " + IntToStr(cacheLimit);
    schluss += u";";
    const String sql = head + bed + gruppe + ordnung + schluss;
    TGehobeneWerte gehoben;
    const bool mitWerten = HebeWerte(SQLZusatz, gehoben.text, gehoben.werte);
    if (mitWerten) gehoben.text = head + u" WHERE " + gehoben.text + u" " + gruppe + ordnung + schluss;
    bool ok = false;
    try {
        if (nurBild) {
            // The walk reads its rows as it goes, each image straight from the statement; the
            // number of its rows is counted by the same condition beforehand. The result is
            // opened afresh, so that rows and count are those of the table as it now stands.
            String zaehlen = u"SELECT COUNT(*) FROM " + TabelleName + bed + u";";
            TGehobeneWerte zaehlenGehoben;
            if (mitWerten) {
                HebeWerte(SQLZusatz, zaehlenGehoben.text, zaehlenGehoben.werte);
                zaehlenGehoben.text = u"SELECT COUNT(*) FROM " + TabelleName + u" WHERE " + zaehlenGehoben.text + u" ;";
            }
            const Integer zahl = ZaehleBedingung(zaehlen, mitWerten ? &zaehlenGehoben : nullptr);
            altsqltext[aktFDQuery].clear();
            ok = ErsteZeileSchritt(sql, mitWerten ? &gehoben : nullptr, zahl);
        } else {
            ok = ErsteZeileSchritt(sql, mitWerten ? &gehoben : nullptr);
        }
        AnzGefunden = aktqref[aktFDQuery];
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        Clear();
        return false;
    }
    Monitor(u"erste (" + Slot() + u")", IntToStr(aktqref[aktFDQuery]) + u": " + sql + u" " + TabelleName);
    return ok;
}

bool TSqLiteDriver::Letzte(Byte index, bool nurLetzte, bool MitCacheLimit) {
    aktwhere.clear();
    AnzGefunden = 0;
    if (!FDQuery[aktFDQuery]) return false;
    auto& pg = paging_[aktFDQuery];
    pg.index = index;
    pg.ordnung = Ordnung(index, u"");
    pg.bindung.clear();
    pgBedingung_[aktFDQuery].clear();
    altsqltext[aktFDQuery].clear();
    TFDQuery& q = Q();
    String sql;
    bool ok = false;
    try {
        if (nurLetzte || !MitCacheLimit || pg.ordnung.empty()) {
            String klausel;
            if (nurLetzte)
                klausel = (pg.ordnung.empty() ? AufbauOrder(index, u"<", true, true) : OrdnungText(Umgekehrt(pg.ordnung))) +
                          u" LIMIT 1";
            else if (MitCacheLimit)
                klausel = AufbauOrder(index, u"<", true, true) + u" LIMIT " + IntToStr(cacheLimit);
            else
                klausel = pg.ordnung.empty() ? AufbauOrder(index, u"", true, true) : OrdnungText(pg.ordnung);
            sql = u"SELECT * FROM " + TabelleName + klausel + u";";
            q.Close();
            q.SQL().SetText(sql);
            q.Open();
            MerkeBindung();
        } else {
            // The last page in key order: its first row lies cacheLimit - 1 rows from the end.
            sql = SeitenAbfrage(index, u"", false);
        }
        if (!q.IsEmpty()) {
            if (nurLetzte || !MitCacheLimit || !pg.ordnung.empty())
                q.Last();
            else
                q.First();
            ok = true;
            aktqref[aktFDQuery] = q.RecordCount();
            AnzGefunden = aktqref[aktFDQuery];
        }
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        ok = false;
    }
    if (ok)
        AktuelleZeile();
    else
        Clear();
    Monitor(u"letzte (" + Slot() + u")", IntToStr(aktqref[aktFDQuery]) + u": " + sql);
    return ok;
}

std::vector<TSqLiteDriver::SeekSpalte> TSqLiteDriver::Umgekehrt(std::vector<SeekSpalte> o) {
    for (auto& s : o) s.desc = !s.desc;
    return o;
}

// Opens, on the active slot, the page of up to cacheLimit rows that ends just before the anchor
// condition vorAnker (empty: the end of the result) under the slot's condition, in key order.
String TSqLiteDriver::SeitenAbfrage(Byte index, const String& vorAnker, bool mitIndexedBy) {
    TFDQuery& q = Q();
    auto& pg = paging_[aktFDQuery];
    String kopf = u"SELECT * FROM " + TabelleName + (mitIndexedBy ? AufbauOrder(index, u"", true, false) : String());
    String bed = Und(pgBedingung_[aktFDQuery], vorAnker);
    String where = bed.empty() ? String() : u" WHERE " + bed;
    // Find the first row of the page: cacheLimit - 1 rows back from the anchor.
    String sql = kopf + where + OrdnungText(Umgekehrt(pg.ordnung)) + u" LIMIT 1 OFFSET " + IntToStr(cacheLimit - 1) + u";";
    q.Close();
    q.SQL().SetText(sql);
    BindeSeek(q);
    q.Open();
    String ab;
    if (!q.IsEmpty()) {
        q.First();
        String vorne;
        String s = SeekBedingung(pg.ordnung, q, true, u"kvab", &vorne);
        TField* id = q.FindField(u"hrowID");
        if (!s.empty() && id) {
            paging_[aktFDQuery].bindung.emplace_back(u"kvabid", id->Value());
            // The first row meets the leading bound too; kept in front, it lets SQLite seek there.
            ab = vorne.empty() ? u"(" + s + u") OR hrowID = :kvabid" : vorne + u" AND ((" + s + u") OR hrowID = :kvabid)";
        }
    }
    bed = Und(bed, ab);
    where = bed.empty() ? String() : u" WHERE " + bed;
    sql = kopf + where + OrdnungText(pg.ordnung) + u";";
    q.Close();
    q.SQL().SetText(sql);
    BindeSeek(q);
    q.Open();
    return sql;
}

namespace {
// The caller's extra condition of a search on a key index. After the range on the key (">=" or a
// pattern) no column of that index can narrow the seek, but an equality of the condition on one
// of its later columns ("QSO_DATE='20241224'" behind "CALL >= :CALL") makes SQLite drop that
// column from the ORDER BY and sort everything behind the first column itself: each search then
// read the index on to the end or to the next row of another key that passed. Under the unary
// plus the condition is only a filter, the index gives the order, and the search stops at the
// first row that passes. An equality search keeps its condition as written, where such a column
// extends the seek.
String ZusatzNachBereich(bool indexErzwungen, const String& gg, const String& zusatz) {
    if (!indexErzwungen || gg == u"=") return u"(" + zusatz + u")";
    return u"+(" + zusatz + u")";
}
}  // namespace

bool TSqLiteDriver::Finde(Byte index, const String& was, bool NurErste, bool alle, const String& SQLZusatz) {
    return FindeSearch(index, was, NurErste, alle, u"=", SQLZusatz);
}

bool TSqLiteDriver::Search(Byte index, const String& was, bool NurErste, bool alle, const String& SQLZusatz) {
    bool label = TabelleName == u"KVLABELS" || TabelleName == u"TSLABELS";
    String gg = (was.find(u'%') != String::npos && !label) ? u"like" : u">=";
    return FindeSearch(index, was, NurErste, alle, gg, SQLZusatz);
}

bool TSqLiteDriver::FindeSearch(Byte index, const String& was, bool NurErste, bool alle, const String& gg,
                                const String& SQLZusatz) {
    Cardinal start = GetTickCount();
    AnzGefunden = 0;
    if (!FDQuery[aktFDQuery]) return false;
    TFDQuery& q = Q();
    // Key values are always bound parameters, for the label tables as well.
    const String schluessel = AufbauWhere(index, was, true, gg, true);
    auto mitZusatz = [&](const String& zusatz) {
        if (zusatz.empty()) return schluessel;
        return schluessel.empty() ? u" WHERE " + zusatz + u" "
                                  : schluessel + u" AND " + ZusatzNachBereich(KeyText(index) != u"hrowID", gg, zusatz);
    };
    String bed = mitZusatz(SQLZusatz);
    auto& pg = paging_[aktFDQuery];
    pg.index = index;
    pg.ordnung = Ordnung(index, SearchDESC ? u"<Q" : u"");
    String ordnung = pg.ordnung.empty() ? AufbauOrder(index, SearchDESC ? u"<Q" : u"", true, true) : OrdnungText(pg.ordnung);
    const String kopf = u"SELECT * FROM " + TabelleName + AufbauOrder(index, u"", true, false);
    String schluss = ordnung;
    if (NurErste)
        schluss += u" LIMIT 1";
    else if (!alle)
        schluss += u" LIMIT " + IntToStr(cacheLimit);
    const String sql = kopf + bed + schluss;
    // The condition's quoted texts as parameters: the next search with other dates or calls in
    // its condition runs the statement prepared for this one.
    TGehobeneWerte gehoben;
    const bool mitWerten = HebeWerte(SQLZusatz, gehoben.text, gehoben.werte);
    if (mitWerten) gehoben.text = kopf + mitZusatz(gehoben.text) + schluss + u";";
    bool gefunden = false;
    try {
        const String text = sql + u";";
        bool gebunden = false;
        if (mitWerten && gehoben.text == altsqltext[aktFDQuery]) {
            gebunden = true;
        } else if (mitWerten) {
            q.Close();
            q.SQL().SetText(gehoben.text);
            try {
                q.Prepare();
                gebunden = true;
                altsqltext[aktFDQuery] = gehoben.text;
            } catch (const EFDDBEngineException& e) {
                // A quoted text where SQLite takes no parameter (a name written in quotes): the
                // statement runs as written, and reports its errors itself.
                if (e.PrimaryCode() != 1) throw;
            }
        }
        if (!gebunden && text != altsqltext[aktFDQuery]) {
            altsqltext[aktFDQuery] = text;
            q.SQL().SetText(text);
        }
        q.Close();
        SetzeWhereParameter();
        BindeZusatz(q);
        if (gebunden)
            for (size_t i = 0; i < gehoben.werte.size(); ++i)
                if (auto* p = q.FindParam(WertParameter(i))) p->SetAsString(gehoben.werte[i]);
        q.Open();
        MerkeBindung();
        if (!q.IsEmpty()) {
            if (NurErste) {
                q.First();
                aktqref[aktFDQuery] = 1;
                gefunden = true;
            } else {
                q.First();
                gefunden = !q.Eof();
                aktqref[aktFDQuery] = q.RecordCount();
            }
            AnzGefunden = aktqref[aktFDQuery];
        }
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        gefunden = false;
    }
    if (gefunden) {
        if (Felder.FeldIndexrowID > 0) AktuelleZeile();
        WorkBufferGelesen = false;
    } else {
        Integer ci = iusedrecs_i;
        String cs = iusedrecs_s;
        Clear();
        if (gg == u"=") {
            iusedrecs_i = ci;
            iusedrecs_s = cs;
        }
    }
    aktwhere = bed;
    pgBedingung_[aktFDQuery] = OhneWhere(bed);
    Monitor(u"findesearch [" + gg + u"] (" + Slot() + u")",
            IntToStr(aktqref[aktFDQuery]) + u"/" + IntToStr(GetTickCount() - start) + u": " + sql + u" - " + paramstr);
    return gefunden;
}

bool TSqLiteDriver::SearchKey(Byte index, const String& was, const String& gg) {
    if (!FDQuery[aktFDQuery]) return false;
    String bed = AufbauWhere(index, was, true, gg, true);
    auto& pg = paging_[aktFDQuery];
    pg.index = index;
    pg.ordnung = Ordnung(index, gg == u"<" ? u"<" : u"");
    String ordnung = pg.ordnung.empty() ? AufbauOrder(index, gg, true, true) : OrdnungText(pg.ordnung);
    String sql = u"SELECT * FROM " + TabelleName + AufbauOrder(index, u"", true, false) + bed + ordnung + u" LIMIT 1;";
    bool ok = false;
    try {
        TFDQuery& q = Q();
        if (sql != altsqltext[aktFDQuery]) {
            altsqltext[aktFDQuery] = sql;
            q.SQL().SetText(sql);
        }
        q.Close();
        SetzeWhereParameter();
        q.Open();
        MerkeBindung();
        if (!q.IsEmpty()) {
            q.First();
            ok = !q.Eof();
            aktqref[aktFDQuery] = q.RecordCount();
        }
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    }
    if (ok)
        AktuelleZeile();
    else
        Clear();
    aktwhere = bed;
    pgBedingung_[aktFDQuery] = OhneWhere(bed);
    return ok;
}

bool TSqLiteDriver::NaechsteSeite(Byte index) {
    TFDQuery& q = Q();
    // An image-only walk has no limit: its result was the whole walk.
    if (IstBildErgebnis(q)) return false;
    auto& pg = paging_[aktFDQuery];
    if (pg.index != index && pg.index != -1) {  // -1: a free SQL result, paged by offset
        pg.index = index;
        pg.ordnung = istgroupby ? std::vector<SeekSpalte>{} : Ordnung(index, u"");
    }
    String kopf = u"SELECT * FROM " + TabelleName + (istgroupby ? String() : AufbauOrder(index, u"", true, false));
    String sql;
    String seek;
    if (!pg.ordnung.empty() && !istgroupby && q.Active() && !q.IsEmpty()) {
        q.Last();
        seek = SeekBedingung(pg.ordnung, q, true, u"kvseek");
    }
    if (!seek.empty()) {
        String bed = Und(pgBedingung_[aktFDQuery], seek);
        sql = kopf + u" WHERE " + bed + OrdnungText(pg.ordnung) + u" LIMIT " + IntToStr(cacheLimit) + u";";
    } else {
        sql = kopf + aktwhere + AufbauOrder(index, u"", true, true) + u" LIMIT " + IntToStr(aktqref[aktFDQuery]) + u"," +
              IntToStr(cacheLimit) + u";";
    }
    altsqltext[aktFDQuery].clear();
    q.Close();
    q.SQL().SetText(sql);
    BindeSeek(q);
    q.Open();
    bool ok = false;
    if (!q.IsEmpty()) {
        q.First();
        ok = !q.Eof();
        aktqref[aktFDQuery] += q.RecordCount();
    }
    letzteSeite_ = sql;
    return ok;
}

bool TSqLiteDriver::Naechste(Byte index) {
    // The clock is read only for the monitor line.
    const Cardinal start = MonitorAn() ? GetTickCount() : 0;
    if (!FDQuery[aktFDQuery]) return false;
    TFDQuery& q = Q();
    bool ok = false;
    letzteSeite_.clear();
    try {
        if (!q.Active()) {
            Clear();
            return false;
        }
        if (!q.Eof()) q.Next();
        if (q.Eof())
            ok = NaechsteSeite(index);
        else
            ok = true;
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        ok = false;
    }
    if (ok)
        AktuelleZeile();
    else
        Clear();
    if (MonitorAn())
        Monitor(u"naechste (" + Slot() + u")",
                IntToStr(aktqref[aktFDQuery]) + u"/" + IntToStr(GetTickCount() - start) + u": " + letzteSeite_ + u" " + TabelleName,
                true);
    return ok;
}

bool TSqLiteDriver::VorigeSeite(Byte index) {
    TFDQuery& q = Q();
    auto& pg = paging_[aktFDQuery];
    if (pg.index != index && pg.index != -1) {  // -1: a free SQL result, paged by offset
        pg.index = index;
        pg.ordnung = istgroupby ? std::vector<SeekSpalte>{} : Ordnung(index, u"");
    }
    String seek;
    if (!pg.ordnung.empty() && !istgroupby && q.Active() && !q.IsEmpty()) {
        q.First();
        seek = SeekBedingung(pg.ordnung, q, false, u"kvseek");
    }
    if (!seek.empty()) {
        SeitenAbfrage(index, seek, true);
    } else {
        // By offset: the page that ends where the current one begins.
        Integer seite = q.Active() ? q.RecordCount() : 0;
        Integer anfang = aktqref[aktFDQuery] - seite;
        if (anfang <= 0) return false;
        Integer von = anfang > cacheLimit ? anfang - cacheLimit : 0;
        String sql = u"SELECT * FROM " + TabelleName + (istgroupby ? String() : AufbauOrder(index, u"", true, false)) + aktwhere +
                     AufbauOrder(index, u"", true, true) + u" LIMIT " + IntToStr(von) + u"," + IntToStr(anfang - von) + u";";
        q.Close();
        q.SQL().SetText(sql);
        BindeSeek(q);
        q.Open();
        aktqref[aktFDQuery] = anfang;
    }
    altsqltext[aktFDQuery].clear();
    if (q.IsEmpty()) return false;
    q.Last();
    return true;
}

bool TSqLiteDriver::Vorige(Byte index) {
    if (!FDQuery[aktFDQuery]) return false;
    TFDQuery& q = Q();
    bool ok = false;
    try {
        if (!q.Active()) {
            Clear();
            return false;
        }
        if (!q.Bof()) q.Prior();
        if (q.Bof())
            ok = VorigeSeite(index);
        else
            ok = true;
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        ok = false;
    }
    if (ok)
        AktuelleZeile();
    else
        Clear();
    return ok;
}

bool TSqLiteDriver::NextKey(Byte Keynr, Integer& Ref, String& KS) {
    bool ok = Naechste(Keynr);
    if (ok) {
        Ref = aktid[aktFDQuery];
        KS = BuildKeyWithNumber(Keynr);
    }
    return ok;
}

bool TSqLiteDriver::PrevKey(Byte Keynr, Integer& Ref, String& KS) {
    bool ok = Vorige(Keynr);
    if (ok) {
        Ref = aktid[aktFDQuery];
        KS = BuildKeyWithNumber(Keynr);
    }
    return ok;
}

bool TSqLiteDriver::FindKeyAndRef(Byte Keynr, Integer& Ref, String& KS, Integer NFSD) {
    if (!FDQuery[aktFDQuery]) return false;
    // A row id without key: the key of that row.
    if (KS.empty() && Ref > 0) {
        if (getrecbyrefnr(Ref))
            KS = BuildKeyWithNumber(Keynr);
        else if (NFSD <= 0)
            return false;
        else
            Ref = 0;
    }
    // The first entry whose key is at or after KS ("%" in a key is a character here, not a
    // pattern), then on past the entries of that key with a smaller row id.
    bool ok = KS.empty() ? Erste(Keynr, false, true, {}, {}) : FindeSearch(Keynr, KS, false, false, u">=", {});
    // Further walks from here go over the whole key, not only over the entries at or after KS.
    aktwhere.clear();
    pgBedingung_[aktFDQuery].clear();
    paging_[aktFDQuery].bindung.clear();
    auto gleicherKey = [&] { return BuildKeyWithNumber(Keynr) == KS; };
    while (ok && Ref > 0 && gleicherKey() && aktid[aktFDQuery] < Ref) ok = Naechste(Keynr);
    const bool genau = ok && gleicherKey() && (Ref <= 0 || aktid[aktFDQuery] == Ref);
    if (NFSD == 0) {
        ok = genau;
    } else if (NFSD < 0 && !genau) {
        // The entry before the place of (KS, Ref); the last entry when every key sorts before it.
        ok = ok ? Vorige(Keynr) : Letzte(Keynr, false, true);
    }
    if (ok) {
        Ref = aktid[aktFDQuery];
        KS = BuildKeyWithNumber(Keynr);
    }
    return ok;
}

bool TSqLiteDriver::getrecbyrefnr(Integer i) {
    if (!FDQuery[aktFDQuery]) return false;
    TFDQuery& q = Q();
    String sql = u"SELECT * FROM " + TabelleName + u" WHERE hrowID=:hrowID LIMIT 1;";
    bool ok = false;
    try {
        if (Locatestattselect) {
            Locatestattselect = false;
            try {
                if (!ErgebnisVollstaendig(q)) {
                    q.Close();
                    q.SQL().SetText(sql);
                    q.ParamByName(u"hrowID").SetAsInteger(i);
                    q.Open();
                    altsqltext[aktFDQuery].clear();
                    if (!ErgebnisVollstaendig(q)) return false;
                }
                if (q.Locate(u"hrowID", TDBValue(i))) {
                    AktuelleZeile();
                    ok = true;
                }
            } catch (const EFDDBEngineException&) {
                ProtokolliereFehler();  // the row is looked for in the whole table instead
                if (Erste(1, false, false, {}, {}) && q.Locate(u"hrowID", TDBValue(i))) {
                    AktuelleZeile();
                    ok = true;
                }
            }
        }
        if (!ok) {
            altsqltext[aktFDQuery] = sql;
            q.Close();
            q.SQL().SetText(sql);
            q.ParamByName(u"hrowID").SetAsInteger(i);
            q.Open();
            auto& pg = paging_[aktFDQuery];
            MerkeBindung();
            pgBedingung_[aktFDQuery].clear();
            pg.index = 0;
            if (!q.IsEmpty()) {
                q.First();
                ok = !q.Eof();
                aktqref[aktFDQuery] = q.RecordCount();
            }
            if (ok)
                AktuelleZeile();
            else
                Clear();
        }
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        Clear();
        ok = false;
    }
    Monitor(u"getrecbyrefnr (" + Slot() + u")", IntToStr(aktqref[aktFDQuery]) + u": " + sql + u" " + TabelleName);
    return ok;
}

bool TSqLiteDriver::DoSQL(const String& sqlzusatz) {
    if (!FDQuery[aktFDQuery]) return false;
    String sql = sqlzusatz + u";";
    bool ok = false;
    auto& pg = paging_[aktFDQuery];
    pg.ordnung.clear();
    pg.index = -1;
    try {
        ok = ErsteZeileSchritt(sql);
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        Clear();
    }
    Monitor(u"dosql (" + Slot() + u")", IntToStr(aktqref[aktFDQuery]) + u": " + sql);
    return ok;
}

bool TSqLiteDriver::NaechsteSQL() {
    if (!FDQuery[aktFDQuery]) return false;
    TFDQuery& q = Q();
    bool ok = false;
    try {
        if (q.Active()) {
            q.Next();
            ok = !q.Eof();
        }
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    }
    if (ok)
        AktuelleZeile();
    else
        Clear();
    Monitor(u"naechstesql (" + Slot() + u")", TabelleName);
    return ok;
}

bool TSqLiteDriver::DoSQLAlsTabelle(const String& sqlzusatz, TStringList& ts) {
    if (!FDQuery[aktFDQuery]) return false;
    String sql = sqlzusatz + u";";
    TFDQuery& q = Q();
    try {
        q.Close();
        q.SQL().SetText(sql);
        BindeZusatz(q);
        q.Open();
        for (q.First(); !q.Eof(); q.Next()) {
            String zeile;
            for (Integer i = 0; i < q.FieldCount(); ++i) zeile += q.Fields(i).AsString() + u";";
            ts.Add(zeile);
        }
        q.Close();
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    }
    bool ok = ts.Count() > 0;
    Clear();
    Monitor(u"dosqlTable (" + sql + u")", IntToStr(ts.Count()));
    return ok;
}

Integer TSqLiteDriver::DoExecuteSQL(const String& sqlzusatz) {
    if (!FDQuery[aktFDQuery]) return 0;
    String sql = sqlzusatz + u";";
    TFDQuery& q = Q();
    Integer n = q.RowsAffected();
    try {
        if (sql != altsqltext[aktFDQuery]) {
            altsqltext[aktFDQuery] = sql;
            q.Close();
            q.SQL().SetText(sql);
            BindeZusatz(q);
            q.ExecSQL();
            n = q.RowsAffected();
            ZaehlerLeeren();
            Clear();
        }
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        return 0;
    }
    Monitor(u"doexecutesql (" + Slot() + u")", IntToStr(aktqref[aktFDQuery]) + u": " + sql);
    return n;
}

Integer TSqLiteDriver::zaehle(const String& sqlzusatz, const String& distinct) {
    if (distinct.empty()) return zaehle(sqlzusatz, u"*");  // no distinct column counts every row
    if (sqlzusatz.empty() && distinct == u"*" && viewnameaktiv.empty() && iusedrecs_i > 0 && iusedrecs_s == u"*")
        return iusedrecs_i;
    if (!FDQuery[aktFDQuery]) return 0;
    altsqltext[aktFDQuery].clear();
    String bed = sqlzusatz.empty() ? String() : u" WHERE " + sqlzusatz;
    String ausdruck = distinct == u"*" ? distinct : u"DISTINCT(" + distinct + u")";
    String sql = u"SELECT COUNT(" + ausdruck + u") FROM " + TabelleName + viewnameaktiv + bed + u";";
    Integer n = 0;
    try {
        TFDQuery& q = Q();
        q.Close();
        q.SQL().SetText(sql);
        BindeZusatz(q);
        q.Open();
        if (!q.IsEmpty()) {
            q.First();
            TField& f = q.Fields(0);
            n = f.IsNull() ? 0 : f.AsInteger();
        }
        q.Close();
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        return 0;
    }
    iusedrecs_i = n;
    iusedrecs_s = (sqlzusatz.empty() && distinct == u"*" && viewnameaktiv.empty()) ? String(u"*") : sqlzusatz + u"|" + distinct;
    Monitor(u"zaehle (" + Slot() + u")", IntToStr(n) + u": " + TabelleName + u" " + sql);
    return n;
}

bool TSqLiteDriver::HatZeilen() {
    if (!FDConnection) return false;
    try {
        return FDConnection->ExecSQLScalar(u"SELECT EXISTS (SELECT 1 FROM " + TabelleName + u")").AsInteger() != 0;
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        return false;
    }
}

Integer TSqLiteDriver::RecordCount() {
    try {
        if (!FDQuery[aktFDQuery]) return 0;
        TFDQuery& q = Q();
        if (bildZahl_[aktFDQuery] >= 0 && IstBildErgebnis(q)) return bildZahl_[aktFDQuery];
        return q.RecordCount();
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        return 0;
    }
}

Integer TSqLiteDriver::UsedKeys(Byte keynr) {
    if (iusedrecs_i >= 0 && iusedrecs_s == u"usedkeys") return iusedrecs_i;
    if (!FDQuery[aktFDQuery]) return 0;
    String sql = u"SELECT COUNT(*) FROM " + TabelleName + u" GROUP BY " +
                 StringReplace(KeyText(keynr), u" DESC", u"", rfReplaceAll) + u";";
    Integer n = 0;
    try {
        TFDQuery& q = Q();
        altsqltext[aktFDQuery].clear();
        q.Close();
        q.SQL().SetText(sql);
        q.Open();
        if (!q.IsEmpty()) {
            q.First();
            n = q.Fields(0).AsInteger();
        }
        q.Close();
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        return 0;
    }
    iusedrecs_i = n;
    iusedrecs_s = u"usedkeys";
    return n;
}

void TSqLiteDriver::BildPlan() {
    bildIdSpalten_.clear();
    bildOffenSpalten_.clear();
    bildPlanAufbau_ = Felder.Aufbau();
    Integer pos = 0;
    for (const auto& f : Felder.arr) {
        ++pos;
        if (f.Feldtyp == u"AUTOKEY" || f.Name == u"hrowID") bildIdSpalten_.push_back(pos);
        else if (!f.inaktiv && f.Feldtyp != u"BLOB") bildOffenSpalten_.push_back(pos);
    }
}

String TSqLiteDriver::BildSpalten() const {
    if (!Felder.BlobVorhanden || Felder.IndexOf(String(u"hrowID")) < 1 || Felder.IndexOf(String(u"Rec")) < 1 ||
        (varrec && Felder.IndexOf(String(u"RecSize")) < 1))
        return String();
    return varrec ? u"hrowID,RecSize,Rec" : u"hrowID,Rec";
}

bool TSqLiteDriver::IstBildErgebnis(TFDQuery& q) const {
    const Integer n = varrec ? 3 : 2;
    return nurBild_ && q.Active() && q.FieldCount() == n && q.Fields(0).FieldName() == u"hrowID" &&
           q.Fields(n - 1).FieldName() == u"Rec" && (!varrec || q.Fields(1).FieldName() == u"RecSize");
}

void* TSqLiteDriver::LiesBild(TFDQuery& q) {
    try {
        TField& id = q.Fields(0);
        if (id.IsNull()) return WorkBuffer;
        const Int64 rowid = id.AsLargeInt();
        Int64 laenge = SizeRec;
        bool lesen = true;
        if (varrec) {
            TField& rs = q.Fields(1);
            if (rs.IsNull()) lesen = false;
            else laenge = std::min<Int64>(rs.AsLargeInt(), SizeRec);
        }
        Int64 n = 0;
        TField& rec = q.Fields(varrec ? 2 : 1);
        // Until the image is in, the whole buffer counts as written.
        const Integer bis = std::clamp<Integer>(belegt_, 0, SizeRec);
        belegt_ = SizeRec;
        if (lesen && laenge > 0) {
            n = rec.IsNull() ? 0 : rec.ReadBytes(0, WorkBuffer, laenge);
            if (n < laenge) BlobError = aktid[aktFDQuery];
        }
        n = std::clamp<Int64>(n, 0, SizeRec);
        // A short image must not leave bytes of the previous record behind: what lies between
        // its end and the end of the one before is cleared (the rest already reads zero).
        if (n < bis) std::memset(static_cast<char*>(WorkBuffer) + n, 0, static_cast<size_t>(bis - n));
        belegt_ = static_cast<Integer>(n);
        Felder.OffeneVerwerfen();
        offenQuery_ = &q;
        offenId_ = rowid;
        offenIdSpalte_ = 0;
        // The row id and the automatic key are known; every other column waits for its read by
        // row id (no column of this result holds it).
        if (bildPlanAufbau_ != Felder.Aufbau()) BildPlan();
        if (!bildIdSpalten_.empty()) {
            const String idText = IntToStr(rowid);
            for (Integer pos : bildIdSpalten_) Felder.arr[size_t(pos - 1)].Wert = idText;
        }
        for (Integer pos : bildOffenSpalten_) Felder.SetzeOffen(pos, -1);
        if (FelderZuordnen) FelderZuordnen(WorkBuffer, Felder, true, *this);
        WorkBufferGelesen = true;
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    } catch (const Exception& e) {
        FehlerAnders(e);
    }
    return WorkBuffer;
}

void* TSqLiteDriver::getPRec(bool erzwingen) {
    if (mitprec != 1 && (!WorkBufferGelesen || erzwingen)) {
        TFDQuery* q = FDTableLink ? FDTableLink : FDQuery[aktFDQuery].get();
        if (q && !FDTableLink && aktid[aktFDQuery] != -1 && !neueZeile_[aktFDQuery] && IstBildErgebnis(*q)) {
            BlobError = 0;
            return LiesBild(*q);
        }
    }
    // The caller may write anywhere in the buffer it gets here.
    belegt_ = SizeRec;
    if (mitprec == 1 || (WorkBufferGelesen && !erzwingen)) return WorkBuffer;
    BlobError = 0;
    TFDQuery* q = FDTableLink ? FDTableLink : FDQuery[aktFDQuery].get();
    if (!q) return WorkBuffer;
    const bool link = FDTableLink != nullptr;
    try {
        if (link) {
            if (!ErgebnisVollstaendig(*q) && !feldanzahleingeschraenkt) {
                q->Close();
                q->SQL().SetText(u"SELECT * FROM " + TabelleName + u" WHERE hrowID=:hrowID LIMIT 1;");
                q->ParamByName(u"hrowID").SetAsInteger(aktid[0]);
                q->Open();
                if (!ErgebnisVollstaendig(*q)) return WorkBuffer;
            }
        } else {
            if (aktid[aktFDQuery] == -1) return WorkBuffer;
            LiesNeueZeile(aktFDQuery);
            if (!ErgebnisVollstaendig(*q) && !feldanzahleingeschraenkt) return WorkBuffer;
        }
        // The driver's own reads select every column of this one table, whose names differ
        // also in case: there a column found by its exact name is the one the lookup finds.
        const bool ganzeZeile = !link && !feldanzahleingeschraenkt;
        feldanzahleingeschraenkt = false;
        // A short image must not leave bytes of the previous record behind.
        if (SizeRec > 0) std::memset(WorkBuffer, 0, static_cast<size_t>(SizeRec));
        if (Felder.BlobVorhanden) {
            Int64 laenge = SizeRec;
            bool lesen = true;
            if (varrec) {
                TField* rs = q->FindField(u"RecSize");
                if (!rs || rs->IsNull())
                    lesen = false;
                else
                    laenge = std::min<Int64>(rs->AsLargeInt(), SizeRec);
            }
            if (link) {
                TField* id = q->FindField(u"hrowID");
                if (!id || id->IsNull()) lesen = false;
            }
            TField* rec = q->FindField(u"Rec");
            if (lesen && rec && laenge > 0) {
                Int64 n = rec->IsNull() ? 0 : rec->ReadBytes(0, WorkBuffer, laenge);
                if (n < laenge) BlobError = link ? 1 : aktid[aktFDQuery];
            }
        }
        String idText;
        if (TField* id = q->FindField(u"hrowID")) idText = id->AsString();
        // Such a result holds the columns in the order of the column list: each column is first
        // looked for at the place after the one found last, by its exact name, and only
        // otherwise by the result's name lookup (which ignores case).
        const Integer spalten = ganzeZeile && q->Active() ? std::min(q->FieldCount(), q->FieldDefs().Count()) : 0;
        Integer naechste = 0;
        auto feld = [&](const String& name) -> TField* {
            for (Integer k : {naechste, Integer{0}}) {
                if (k >= spalten) continue;
                TField& kandidat = q->Fields(k);
                if (kandidat.FieldName() == name) {
                    naechste = k + 1;
                    return &kandidat;
                }
            }
            return q->FindField(name);
        };
        Felder.OffeneVerwerfen();
        // On demand only where the row has its row id, by which an open value can be read later.
        TField* idFeld = q->FindField(u"hrowID");
        const bool beiBedarf = spaltenBeiBedarf_ && !link && idFeld && !idFeld->IsNull();
        if (beiBedarf) {
            offenQuery_ = q;
            offenId_ = idFeld->AsLargeInt();
            offenIdSpalte_ = idFeld->Index();
        }
        Integer pos = 0;
        for (auto& f : Felder.arr) {
            ++pos;
            if (f.Feldtyp == u"AUTOKEY") {
                f.Wert = idText;
                continue;
            }
            if (f.Feldtyp == u"BLOB" || (!link && f.inaktiv)) continue;
            try {
                if (TField* fld = feld(f.Name)) {
                    if (beiBedarf && fld != idFeld) Felder.SetzeOffen(pos, fld->Index());
                    else f.Wert = fld->AsString();
                }
            } catch (const EFDDBEngineException&) {
                throw;
            } catch (const Exception&) {
                ProtokolliereFehler();  // this column's value stays empty; the row is read
            }
        }
        if (FelderZuordnen) FelderZuordnen(WorkBuffer, Felder, true, *this);
        WorkBufferGelesen = true;
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    } catch (const Exception& e) {
        FehlerAnders(e);
    }
    return WorkBuffer;
}

void TSqLiteDriver::NachlesenRueckruf(void* ctx, TSqliteFelder& felder, Integer pos) {
    auto* d = static_cast<TSqLiteDriver*>(ctx);
    if (d && &d->Felder == &felder) d->Nachlesen(pos);
}

void TSqLiteDriver::Nachlesen(Integer pos) {
    TSqLiteFeld& f = Felder.arr[size_t(pos - 1)];
    TFDQuery* q = offenQuery_;
    try {
        // Still on that row of that result: this one value, converted now.
        bool daran = false;
        for (const auto& slot : FDQuery)
            if (slot.get() == q) daran = true;
        if (daran && q->Active() && !q->Eof() && offenIdSpalte_ >= 0 && offenIdSpalte_ < q->FieldCount() &&
            f.Spalte >= 0 && f.Spalte < q->FieldCount()) {
            TField& id = q->Fields(offenIdSpalte_);
            TField& wert = q->Fields(f.Spalte);
            if (!id.IsNull() && id.AsLargeInt() == offenId_ && wert.FieldName() == f.Name) {
                f.Wert = wert.AsString();
                Felder.Geschlossen(f);
                return;
            }
        }
        // The cursor has moved on: every open value from the row as the table now holds it.
        if (!nachleseQuery_) nachleseQuery_ = std::make_unique<TFDQuery>(FDConnection);
        TFDQuery& n = *nachleseQuery_;
        n.Close();
        n.SQL().SetText(u"SELECT * FROM " + TabelleName + u" WHERE hrowID=:hrowID LIMIT 1;");
        n.ParamByName(u"hrowID").SetAsLargeInt(offenId_);
        n.Open();
        const bool da = n.Active() && !n.Eof();
        for (auto& o : Felder.arr) {
            if (!o.offen) continue;
            if (da)
                if (TField* fld = n.FindField(o.Name)) o.Wert = fld->AsString();
            Felder.Geschlossen(o);
        }
        n.Close();
    } catch (const EFDDBEngineException& e) {
        Felder.OffeneVerwerfen();
        ZeigeDBFehler(e.Message());
    } catch (const Exception& e) {
        Felder.OffeneVerwerfen();
        FehlerAnders(e);
    }
}

void TSqLiteDriver::LinkTable(TFDQuery* DataSet) {
    FDTableLink = DataSet;
    Integer vorher = aktid[0];
    aktid[0] = -1;
    try {
        if (DataSet && DataSet->Active())
            if (TField* f = DataSet->FindField(u"hrowID"); f && !f->IsNull()) aktid[0] = static_cast<Integer>(f->AsLargeInt());
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    } catch (const Exception& e) {
        ProtokolliereFehler();
        kv::detail::StorageMeldung(TabelleName + u" hrowID Exception " + e.Message());
    }
    WorkBufferGelesen = aktid[0] == vorher;
}
