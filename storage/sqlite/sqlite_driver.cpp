// The SQLite driver: creation, keys, table and index maintenance, views, the column check, the
// error report and the write transaction.
#include "storage/sqlite/sqlite_driver.h"

#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "platform/db/db_connection.h"
#include "platform/db/db_error.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"

#include <cstdlib>
#include <cstring>

using kv::detail::StorageMeldung;

namespace {
// The derived classes are asked before the general answer; a base class placed first would hide
// the more exact name.
String KlassenName(const Exception& e) {
    if (dynamic_cast<const EFDDBEngineException*>(&e)) return u"EFDDBEngineException";
    if (dynamic_cast<const EFDException*>(&e)) return u"EFDException";
    if (dynamic_cast<const EConvertError*>(&e)) return u"EConvertError";
    return u"Exception";
}
}  // namespace
using kv::detail::StorageMonitor;

TSqLiteDriver::TSqLiteDriver(Integer sizeRec, TFDConnection* conn, const String& tabelleName, const TSqliteFelder& F,
                             FelderZuordnenProc P, bool varRec, TObject* Zusatzobject) {
    TabelleName = tabelleName;
    Monitor(u"create", TabelleName);
    cacheLimit = 50;
    SizeRec = sizeRec > 0 ? sizeRec : 0;
    FDConnection = conn;
    // At least one zeroed byte is allocated, so a record size of 0 still asks for a real buffer.
    WorkBuffer = std::calloc(static_cast<size_t>(SizeRec > 0 ? SizeRec : 1), 1);
    aktid.fill(-1);
    InitQuery(0);
    FelderZuordnen = P;
    varrec = varRec;
    ZusatzObject_ = Zusatzobject;
    // hrowID is added before the declared fields and so has index 0; setAutokey relies on this
    // when it accepts only indexes above 0.
    Felder.add(u"hrowID", u"INTEGER", u"PRIMARY KEY AUTOINCREMENT NOT NULL UNIQUE");
    for (const auto& f : F.arr) Felder.add(f.Name, f.Feldtyp, f.Schluessel);
    Felder.SetNachlesen(&TSqLiteDriver::NachlesenRueckruf, this);
    // Entry 0 is a placeholder: keys are counted from 1, and the loops over sortkeys start there.
    sortkeys.assign(1, String());
    Clear();
}

// Releases the queries but not the connection, which belongs to the connection list or another
// owner. It must therefore still exist when a driver is destroyed.
TSqLiteDriver::~TSqLiteDriver() {
    try {
        Monitor(u"destroy", TabelleName);
        cacheQuery_.reset();
        blockQuery_.reset();
        spaltenQuery_.reset();
        spaltenWege_.reset();
        loeschQuery_.reset();
        gezielt_.clear();
        for (int i = 0; i < kAnzahlSlots; ++i) {
            arrwhere[i].clear();
            if (FDQuery[i]) {
                // Each slot has its own try, so a failed Unprepare is logged and the remaining
                // slots are still released.
                try {
                    FDQuery[i]->Unprepare();
                } catch (...) {
                    ProtokolliereFehler();
                }
                FDQuery[i].reset();
            }
        }
    } catch (...) {
        ProtokolliereFehler();
    }
    std::free(WorkBuffer);
    WorkBuffer = nullptr;
}

String TSqLiteDriver::Slot() const { return IntToStr(aktFDQuery); }

bool TSqLiteDriver::MonitorAn() const { return !keinSQLMonitor && kv::detail::StorageMonitorAn(); }

void TSqLiteDriver::Monitor(const String& op, const String& detail, bool nurwennhintergrund) const {
    if (keinSQLMonitor) return;
    StorageMonitor(u"sql -" + op + u" - " + detail, 0, nurwennhintergrund);
}

std::vector<String> TSqLiteDriver::SpaltenNamen() {
    std::vector<String> r;
    if (!FDConnection) return r;
    // The query is kept between calls and replaced only when the driver has been given another
    // connection.
    if (!spaltenQuery_ || spaltenQuery_->Connection() != FDConnection)
        spaltenQuery_ = std::make_unique<TFDQuery>(FDConnection);
    TFDQuery& q = *spaltenQuery_;
    q.Close();
    // LIMIT 0 delivers the columns without reading a row. The names are those of the table in the
    // file, which may differ from the list in Felder.
    q.SQL().SetText(u"SELECT * FROM " + TabelleName + u" LIMIT 0");
    q.Open();
    for (Integer i = 0; i < q.FieldCount(); ++i) r.push_back(q.Fields(i).FieldName());
    q.Close();
    return r;
}

void TSqLiteDriver::InitQuery(Integer Nr) {
    // An existing slot is left alone together with its current row; a number out of range is
    // ignored.
    if (Nr < 0 || Nr >= kAnzahlSlots || FDQuery[Nr]) return;
    FDQuery[Nr] = std::make_unique<TFDQuery>(FDConnection);
    aktid[Nr] = -1;
}

void TSqLiteDriver::setAktFDQuery(Integer Nr) {
    // A slot that was not set up by InitQuery cannot become the current one; the old choice then
    // stays.
    if (Nr >= 0 && Nr < kAnzahlSlots && FDQuery[Nr]) aktFDQuery = Nr;
}

void TSqLiteDriver::setAutokey(const String& Name) {
    Integer i = Felder.IndexOf(Name);
    if (i > 0) Felder.SetTyp(static_cast<Byte>(i), u"AUTOKEY");
}

String TSqLiteDriver::getAutoKey() const {
    for (const auto& f : Felder.arr)
        if (f.Feldtyp == u"AUTOKEY") return f.Name;
    return {};
}

// Turns the declared keys into keys on real columns, in two passes. The first cuts the mark, so
// "LFD AUTOKEY" becomes "LFD" and the field LFD is marked. The second puts hrowID in its place, so
// "NAME,LFD" becomes "NAME,hrowID". The passes cannot be merged, because the mark may stand in a
// later key than the first use of the field.
void TSqLiteDriver::InitKeys() {
    for (size_t k = 1; k < sortkeys.size(); ++k) {
        auto p = sortkeys[k].find(u" AUTOKEY");
        if (p != String::npos) {
            sortkeys[k] = sortkeys[k].substr(0, p);
            setAutokey(sortkeys[k]);
        }
    }
    String ak = getAutoKey();
    if (ak.empty()) return;
    for (size_t k = 1; k < sortkeys.size(); ++k) {
        String& s = sortkeys[k];
        // The search is for a piece of text, not for a whole column name. Keys that contain one of
        // the two names given here are left as they stand.
        if (s.find(ak) != String::npos && s.find(u"altautore") == String::npos && s.find(u"wagNummer") == String::npos)
            s = StringReplace(s, ak, u"hrowID", rfReplaceAll);
    }
}

// Judges by the key's text alone, in either case of letters; the type of the column is not looked
// at.
bool TSqLiteDriver::KeyIstNr(Byte Keynr) const {
    if (Keynr == 0 || Keynr >= sortkeys.size()) return false;
    String s = UpperCase(sortkeys[Keynr]);
    return s.find(u"NR") != String::npos || s.find(u"NUMMER") != String::npos;
}

String TSqLiteDriver::KeyText(Integer index) const {
    if (index < 1 || index >= static_cast<Integer>(sortkeys.size())) return {};
    String s = sortkeys[index];
    String ak = getAutoKey();
    // A key that consists of nothing but the autokey field reads as hrowID, the column that holds
    // its value.
    if (!ak.empty() && s == ak) return u"hrowID";
    return s;
}

// Counts the columns that the table really has: hrowID, an AUTOKEY field and one text field give
// 2.
Integer TSqLiteDriver::Spaltenzahl() const {
    Integer n = 0;
    for (const auto& f : Felder.arr)
        if (f.Feldtyp != u"AUTOKEY") ++n;
    return n;
}

namespace {
String CreateTableText(const TSqliteFelder& felder, const String& tabelle, bool MitIndex) {
    String s = u"CREATE TABLE IF NOT EXISTS " + tabelle + u" (";
    for (const auto& f : felder.arr) {
        if (f.Feldtyp == u"AUTOKEY") continue;
        s += f.Name + u" " + f.Feldtyp;
        // "KEY" is a mark for the driver and is not written into the SQL. Without MitIndex the
        // constraints are left out too, including the primary key of hrowID.
        if (f.Schluessel != u"KEY" && MitIndex && !f.Schluessel.empty()) s += u" " + f.Schluessel;
        s += u",";
    }
    // The comma behind the last column becomes the closing bracket.
    if (!s.empty() && s.back() == u',') s.back() = u')';
    return s;
}
}  // namespace

// The file's schema version (it moves with every change of the schema, from any connection); -1
// when it cannot be read.
Int64 TSqLiteDriver::SchemaStand() {
    try {
        return FDConnection ? FDConnection->ExecSQLScalar(u"PRAGMA schema_version").AsLargeInt() : -1;
    } catch (const Exception&) {
        return -1;  // the table is then made as if it were new; that run reports what is wrong
    }
}

// A second call for the same column changes its width. The width becomes part of the index
// statements, so it must be set before the table and its indexes are made.
void TSqLiteDriver::SetzeRechtsbuendig(const String& spalte, Byte breite) {
    const String name = Trim(spalte);
    if (name.empty() || breite == 0) return;
    for (auto& [n, b] : rechtsbuendig_)
        if (n == name) {
            b = breite;
            return;
        }
    rechtsbuendig_.emplace_back(name, breite);
}

Byte TSqLiteDriver::RechtsBreite(const String& spalte) const {
    for (const auto& [n, b] : rechtsbuendig_)
        if (n == spalte) return b;
    return 0;
}

// Pads the column with blanks on the left, so numbers kept as text sort by value. With width 4,
// '42' becomes '  42' and comes before ' 100'; unpadded, '100' would come before '42'.
String TSqLiteDriver::SortAusdruck(const String& spalte) const {
    const Byte b = RechtsBreite(spalte);
    return b == 0 ? spalte : u"printf('%" + IntToStr(static_cast<Integer>(b)) + u"s'," + spalte + u")";
}

// The compared value is padded like the column in SortAusdruck; otherwise '42' would be held
// against '  42' and miss it.
String TSqLiteDriver::SortWert(const String& spalte, const String& operand) const {
    const Byte b = RechtsBreite(spalte);
    return b == 0 ? operand : u"printf('%" + IntToStr(static_cast<Integer>(b)) + u"s'," + operand + u")";
}

// Rewrites the right-aligned columns of a key and keeps what follows them: with width 4 for NR,
// "NR DESC,NAME" becomes "printf('%4s',NR) DESC,NAME". The key is cut at each comma, so its parts
// must be plain column names and not calls with several arguments.
String TSqLiteDriver::MitAusdruecken(const String& key) const {
    if (rechtsbuendig_.empty()) return key;
    String r;
    String rest = key;
    for (;;) {
        const auto k = rest.find(u',');
        String teil = k == String::npos ? rest : rest.substr(0, k);
        // The column name, then what follows it (" DESC").
        size_t a = 0;
        while (a < teil.size() && teil[a] == u' ') ++a;
        size_t e = a;
        while (e < teil.size() && teil[e] != u' ') ++e;
        r += teil.substr(0, a) + SortAusdruck(teil.substr(a, e - a)) + teil.substr(e);
        if (k == String::npos) break;
        r += u",";
        rest = rest.substr(k + 1);
    }
    return r;
}

// Delivers the sort expressions of a key one by one, starting from KeyText so that an autokey
// already reads as hrowID. The result is empty for an unknown key, and also as soon as one part
// holds more than a column name, such as "NR DESC".
std::vector<String> TSqLiteDriver::SortAusdruecke(Integer index) const {
    std::vector<String> v;
    if (index < 1 || index >= static_cast<Integer>(sortkeys.size())) return v;
    String rest = KeyText(index);
    while (!rest.empty()) {
        const auto k = rest.find(u',');
        const String spalte = Trim(k == String::npos ? rest : rest.substr(0, k));
        rest = k == String::npos ? String() : rest.substr(k + 1);
        if (spalte.empty() || spalte.find(u' ') != String::npos) return {};
        v.push_back(SortAusdruck(spalte));
    }
    return v;
}

std::vector<String> TSqLiteDriver::IndexTexte() const {
    std::vector<String> r;
    String ak = getAutoKey();
    for (size_t k = 1; k < sortkeys.size(); ++k) {
        const String& s = sortkeys[k];
        // An index on hrowID alone would add nothing, since SQLite finds rows by an integer
        // primary key directly.
        if (s.empty() || s == ak || s == u"hrowID") continue;
        // The number in the name is one less than the key's: key 1 gives "T_index0".
        // AlteRechtsIndexeWeg forms the names in the same way, and the two must stay in step.
        r.push_back(u"CREATE INDEX IF NOT EXISTS " + TabelleName + u"_index" + IntToStr(k - 1) + u" ON " + TabelleName + u" (" +
                    MitAusdruecken(s) + u")");
    }
    return r;
}

// CREATE INDEX IF NOT EXISTS keeps an index of the same name whatever it is built on. An index
// made before a column became right-aligned, or with another width, has to be dropped first, or
// the new expression would not get in.
void TSqLiteDriver::AlteRechtsIndexeWeg() {
    if (rechtsbuendig_.empty() || !FDConnection) return;
    for (size_t k = 1; k < sortkeys.size(); ++k) {
        const String& s = sortkeys[k];
        const String soll = MitAusdruecken(s);
        if (soll == s) continue;
        const String name = TabelleName + u"_index" + IntToStr(k - 1);
        const TDBValue v =
            FDConnection->ExecSQLScalar(u"SELECT sql FROM sqlite_master WHERE type='index' AND name=" + QuotedStr(name));
        // SQLite keeps the statement that made the index. If the wanted expression is not in it,
        // the index goes; an index that does not exist gives NULL and needs nothing.
        if (!v.IsNull() && v.AsString().find(soll) == String::npos) FDConnection->ExecSQL(u"DROP INDEX IF EXISTS " + name);
    }
}

bool TSqLiteDriver::InitTable(bool MitIndex) {
    if (!FDConnection) return false;
    String s = CreateTableText(Felder, TabelleName, MitIndex);
    // A table made on this connection is not made again while the file's schema is unchanged.
    String plan = s;
    // The index statements belong to the plan, so a changed key or width makes a different plan
    // and the table is gone through again.
    if (MitIndex)
        for (const String& i : IndexTexte()) plan += u";" + i;
    Int64 stand = SchemaStand();
    if (stand >= 0 && oSQLiteDriverListe && oSQLiteDriverListe->SchemaGemacht(FDConnection, plan, stand)) {
        if (MitIndex) Felder.FeldIndexrowID = 1;  // as the index creation leaves it
        Monitor(u"inittable", TabelleName + u" " + s);
        return true;
    }
    try {
        FDConnection->ExecSQL(u"PRAGMA legacy_file_format=off;");
        FDConnection->ExecSQL(s);
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        return false;
    } catch (const Exception& e) {
        FehlerAnders(e);
        return false;
    }
    const bool vollstaendig = !MitIndex || ErstelleIndexe();
    // The version is read again because creating tables or indexes moves it; the value from before
    // would not match at the next call. When an index failed nothing is remembered, and the next
    // InitTable tries again.
    if (vollstaendig && oSQLiteDriverListe && (stand = SchemaStand()) >= 0) oSQLiteDriverListe->MerkeSchema(FDConnection, plan, stand);
    Monitor(u"inittable", TabelleName + u" " + s);
    return true;
}

bool TSqLiteDriver::ErstelleIndexe() {
    Felder.FeldIndexrowID = 1;
    try {
        // Comes before the creation below, which would otherwise skip an outdated index because
        // its name is taken.
        AlteRechtsIndexeWeg();
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        return false;
    }
    for (const String& i : IndexTexte()) {
        try {
            FDConnection->ExecSQL(i);
        } catch (const EFDDBEngineException& e) {
            ZeigeDBFehler(e.Message());
            return false;
        }
    }
    return true;
}

// Forgetting the statement texts goes with closing the queries: a text that is still noted would
// pass for an open result.
void TSqLiteDriver::SchliesseSlots() {
    for (auto& q : FDQuery)
        if (q) q->Close();
    for (auto& t : altsqltext) t.clear();
    neueZeile_.fill(false);
}

// Rebuilds the table under its name in one transaction: rename to "<T>_old", create anew, copy
// the rows, drop "<T>_old", create the indexes. A failure rolls everything back.
bool TSqLiteDriver::Umbau(bool ohneSchluessel, const String& ausser1, const String& ausser2, const String& ausser3) {
    if (!FDConnection) return false;
    SchliesseSlots();
    CacheEinfuegenVergessen();
    Clear();
    const Integer rowIdVorher = Felder.FeldIndexrowID;
    bool ok = false;
    try {
        // SQLite ignores this setting inside a transaction, so it is switched before the beginning
        // and switched back after the end.
        FDConnection->ExecSQL(u"PRAGMA foreign_keys=off;");
        FDConnection->StartTransaction();
        try {
            FDConnection->ExecSQL(u"ALTER TABLE " + TabelleName + u" RENAME TO " + TabelleName + u"_old;");
            FDConnection->ExecSQL(CreateTableText(Felder, TabelleName, !ohneSchluessel));
            // SELECT * fits only when the old table has the same columns in the same order.
            // Otherwise the columns are named on both sides and those in ausser are left out: with
            // hrowID, A and B and ausser1 = B, the list is "hrowID,A" and B is not filled from the
            // old rows. The names in ausser are thus the columns that the old table lacks.
            if (ausser1.empty() && ausser2.empty() && ausser3.empty()) {
                FDConnection->ExecSQL(u"INSERT INTO " + TabelleName + u" SELECT * FROM " + TabelleName + u"_old;");
            } else {
                String liste;
                for (const auto& f : Felder.arr) {
                    if (f.Feldtyp == u"AUTOKEY" || f.Name == ausser1 || f.Name == ausser2 || f.Name == ausser3) continue;
                    if (!liste.empty()) liste += u",";
                    liste += f.Name;
                }
                FDConnection->ExecSQL(u"INSERT INTO " + TabelleName + u" (" + liste + u") SELECT " + liste + u" FROM " +
                                      TabelleName + u"_old;");
            }
            // The old table goes before the indexes are built: its indexes still carry the names.
            FDConnection->ExecSQL(u"DROP TABLE " + TabelleName + u"_old;");
            if (!ohneSchluessel)
                for (const String& i : IndexTexte()) FDConnection->ExecSQL(i);
            FDConnection->Commit();
            ok = true;
        } catch (...) {
            // The rollback has its own try so that its failure cannot take the place of the first
            // error, which is raised again for the report.
            try {
                FDConnection->Rollback();
            } catch (...) {
                // The failure that led here is raised again and reported below.
            }
            throw;
        }
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    } catch (const Exception& e) {
        FehlerAnders(e);
    }
    try {
        FDConnection->ExecSQL(u"PRAGMA foreign_keys=on;");
    } catch (...) {
        ProtokolliereFehler();
    }
    // 1 stands for a table built with its constraints, -1 for one without. After a failure the old
    // table is back, and so is its value.
    Felder.FeldIndexrowID = ok ? (ohneSchluessel ? -1 : 1) : rowIdVorher;
    return ok;
}

// The rows stay, but the new table has neither indexes nor column constraints until
// ResetIndexeFuerTabelle builds it with them again.
bool TSqLiteDriver::LoescheIndexeVonTabelle(const String& a1, const String& a2, const String& a3) {
    return Umbau(true, a1, a2, a3);
}

bool TSqLiteDriver::ResetIndexeFuerTabelle(const String& a1, const String& a2, const String& a3) {
    return Umbau(false, a1, a2, a3);
}

bool TSqLiteDriver::CreateView(const String& vname, const String& felder, const String& sql) {
    if (!FDConnection) return false;
    try {
        // IF NOT EXISTS would keep a view with the old definition, so the view is dropped when
        // name, fields or SQL differ from the last call. Before the first call there is no
        // remembered name, and the new one is dropped.
        if (vname != viewname || felder != ViewFelder || sql != ViewSQL)
            FDConnection->ExecSQL(u"DROP VIEW IF EXISTS " + TabelleName + (viewname.empty() ? vname : viewname));
        String s;
        // "*" cannot stand in the column list of a view, so that form leaves the list out.
        if (felder == u"*")
            s = u"CREATE TEMPORARY VIEW IF NOT EXISTS " + TabelleName + vname + u" AS SELECT " + felder + u" FROM " +
                TabelleName + u" " + sql + u";";
        else
            s = u"CREATE TEMPORARY VIEW IF NOT EXISTS " + TabelleName + vname + u" (" + felder + u") AS SELECT " + felder +
                u" FROM " + TabelleName + u" " + sql + u";";
        FDConnection->ExecSQL(s);
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
        return false;
    }
    // Remembered only after success; after a failure the next call compares with the last view
    // that was really made.
    viewname = vname;
    ViewFelder = felder;
    ViewSQL = sql;
    return true;
}

void TSqLiteDriver::SetView(const String& vname) {
    // Only the view made last by CreateView can be made active; an empty or different name clears
    // the active view.
    viewnameaktiv = (!vname.empty() && vname == viewname) ? vname : String();
    ZaehlerLeeren();
}

void TSqLiteDriver::FetchBlobs(bool janein) {
    // Images are read when asked for; with janein the whole result is read on opening.
    if (FDQuery[0]) FDQuery[0]->FetchOptions().Mode = janein ? fmAll : fmOnDemand;
}

// Compares names exactly, including upper and lower case. An error while reading the columns is
// reported and answered with false.
bool TSqLiteDriver::FeldVorhanden(TFDQuery* DataSet, const String& s) {
    if (!DataSet) return false;
    try {
        for (Integer i = 0; i < DataSet->FieldCount(); ++i)
            if (DataSet->Fields(i).FieldName() == s) return true;
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    } catch (const Exception& e) {
        ProtokolliereFehler();
        StorageMeldung(TabelleName + u" hrowID " + KlassenName(e) + u" " + e.Message());
    }
    return false;
}

void TSqLiteDriver::ZeigeDBFehler(const String& fehler, std::source_location wo) {
    ProtokolliereAusnahme(MethodenName(wo), TabelleName + u" " + fehler);
    // A missing table is recognised by the error text and gets a message that names the database
    // file. Without a connection there is no file to name, so the plain message is shown.
    bool fehlt = fehler.find(u"[FireDAC][Comp][Clnt]-512") != String::npos ||
                 fehler.find(u"no such table") != String::npos;
    if (fehlt && FDConnection)
        StorageMeldung(Uebersetze(u"Tabelle") + u" \"" + TabelleName + u"\" " + Uebersetze(u"nicht in Datenbank gefunden") +
                       u":\"\r\n" + FDConnection->Params().Database() + u"\"");
    else
        StorageMeldung(TabelleName + u" " + fehler);
}

void TSqLiteDriver::FehlerAnders(const Exception& e, std::source_location wo) const {
    ProtokolliereAusnahme(MethodenName(wo), TabelleName + u" " + e.Message());
    StorageMeldung(TabelleName + u" " + e.Message());
}

void TSqLiteDriver::ProtokolliereFehler(std::source_location wo) const {
    ProtokolliereAusnahme(MethodenName(wo), TabelleName + u" " + AusnahmeMeldung());
}

void TSqLiteDriver::SetZusatzParameter(const String& name, const TDBValue& wert) {
    // A statement text kept open with the old value must run again with the new one.
    auto neuerWert = [this] {
        for (auto& t : altsqltext) t.clear();
    };
    for (auto& p : zusatzParams_)
        if (p.first == name) {
            // The same value again leaves the open results alone; only a change makes the
            // statements run anew.
            if (!(p.second == wert)) neuerWert();
            p.second = wert;
            return;
        }
    neuerWert();
    zusatzParams_.emplace_back(name, wert);
}

void TSqLiteDriver::BindeZusatz(TFDQuery& q) {
    // A parameter that the statement does not contain is passed over, so the same set can serve
    // different statements.
    for (const auto& [name, wert] : zusatzParams_)
        if (auto* p = q.FindParam(name)) p->SetValue(wert);
}

// --- write transaction

void TSqLiteDriver::StartCache(bool schluesselsicher, bool) {
    StorageMonitor(u"TSqLiteDriver.StartCache in " + TabelleName, 1);
    StartCachePrim(schluesselsicher);
    StorageMonitor(u"TSqLiteDriver.StartCache out " + TabelleName, 2);
}

void TSqLiteDriver::StartCachePrim(bool) {
    Monitor(u"startcache in", TabelleName);
    // A second start on the same driver changes nothing and is not counted, so a single EndCache
    // ends the bracket however often it was started.
    if (inTransaction) {
        Monitor(u"startcache out (inTrans)", TabelleName);
        return;
    }
    StorageMonitor(u"TSqLiteDriver.StartCachePrim in " + TabelleName, 1);
    inTransaction = true;
    CacheEinfuegenVergessen();
    try {
        // The connection counts its levels: the first bracket begins the transaction, a bracket of
        // another table on the same file nests inside it.
        if (FDConnection) {
            FDConnection->StartTransaction();
            // Set only after the transaction has begun. When StartTransaction fails it stays 0,
            // and EndCache then neither commits nor rolls back a level that belongs to someone
            // else.
            cacheTiefe_ = 1;
        }
    } catch (const EFDDBEngineException& e) {
        ZeigeDBFehler(e.Message());
    }
    StorageMonitor(u"TSqLiteDriver.StartCachePrim out " + TabelleName, 2);
    Monitor(u"startcache out", TabelleName);
}

// Ends the bracket with a commit or a rollback. True means that the changes were kept or that no
// bracket was open; false means that they were dropped or that some kept rows could not be stored.
bool TSqLiteDriver::EndCache(bool speichern) {
    Monitor(u"endcache in", TabelleName);
    if (!inTransaction) {
        Monitor(u"endcache out (notTrans)", TabelleName);
        return true;
    }
    bool behalten = true;
    StorageMonitor(u"TSqLiteDriver.EndCache in " + TabelleName, 1);
    StorageMonitor(u"TSqLiteDriver.EndCache 1", 0);
    // The kept rows of a block-wise add go with the bracket: stored before its commit, dropped
    // by its rollback.
    if (BlockOffen() > 0) {
        const Integer offen = BlockOffen();
        if (!speichern)
            blockQuery_->StapelVerwerfen();
        else if (BlockSchreiben() < offen)
            behalten = false;
    }
    if (cacheTiefe_ > 0 && FDConnection && !speichern) {
        behalten = false;
        try {
            FDConnection->Rollback();
        } catch (const EFDDBEngineException& e) {
            ZeigeDBFehler(e.Message());
        }
        // Open results and the current record may show rows that the rollback has just removed, so
        // both are given up.
        SchliesseSlots();
        Clear();
    } else if (cacheTiefe_ > 0 && FDConnection) {
        try {
            FDConnection->Commit();
        } catch (const EFDDBEngineException& e) {
            behalten = false;
            Monitor(u"Exc endcache ", TabelleName + u": " + e.Message());
            // A failed commit leaves the bracket open: undo it, so nothing half-done stays behind.
            try {
                FDConnection->Rollback();
            } catch (...) {
                // The failed commit is reported below; the connection drops the bracket anyway.
            }
            SchliesseSlots();
            Clear();
            ZeigeDBFehler(e.Message());
        }
    }
    // Reached on each way through the bracket, failed ones included, so the next StartCache can
    // begin a new one.
    cacheTiefe_ = 0;
    inTransaction = false;
    blockweise_ = false;
    CacheEinfuegenVergessen();
    Monitor(u"endcache out", TabelleName);
    StorageMonitor(u"TSqLiteDriver.EndCache out " + TabelleName, 2);
    return behalten;
}

// For a caller that has rolled back on the connection itself, as the take-over of old files does.
// It clears only the driver's own state and the waiting rows, and does not touch the connection.
void TSqLiteDriver::CacheVerworfen() {
    if (blockQuery_) blockQuery_->StapelVerwerfen();
    blockweise_ = false;
    cacheTiefe_ = 0;
    inTransaction = false;
    CacheEinfuegenVergessen();
}

void TSqLiteDriver::SetGroupBy(bool an, const String& zusatz) {
    istgroupby = an;
    groupbyZusatz = an ? zusatz : String();
}

// Asks the connection and not this driver, so the answer is also true inside a transaction begun
// by another table on the same file.
bool TSqLiteDriver::isCached() const { return FDConnection && FDConnection->Connected() && FDConnection->InTransaction(); }

// Commits what is open and then closes and reopens the connection, which other tables of the same
// file share. The contents of an in-memory database are lost with the closing.
void TSqLiteDriver::ResetDatenbank() {
    if (FDConnection && FDConnection->Connected()) {
        try {
            SchliesseSlots();
            FDConnection->Commit();
            FDConnection->Close();
            FDConnection->Open();
            cacheTiefe_ = 0;
            inTransaction = false;
        } catch (const EFDDBEngineException& e) {
            ZeigeDBFehler(e.Message());
        } catch (const Exception& e) {
            ProtokolliereFehler();
            StorageMeldung(TabelleName + u" hrowID " + KlassenName(e) + u" " + e.Message());
        }
    }
    // Runs in each case, also without a connection or after a reported error, so no record from
    // before the reset remains current.
    Clear();
}
