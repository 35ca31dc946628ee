/*
 * Forwards the operations of a table object to the driver record from getDB and then refreshes the
 * table class's record copies through reload_. laufindex remembers the key of the last find or
 * first/last call, and Naechste, Vorige and Loesche continue along it. The Prim methods call the
 * driver without a reload, so their callers see to that themselves. A table without a driver
 * record answers with false, zero, null or an empty text instead of failing, except that EndCache
 * answers true.
 */
#include "storage/db_base.h"

#include "platform/db/db_connection.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_hooks.h"
#include "storage/str_driver.h"

using kv::detail::StorageMonitor;

TdbBase::TdbBase(enumTreiberTyp t) : TreiberTyp(t) {}

// TreiberLocal belongs to the table object, whoever filled it. The record that getDB returns is
// not deleted here, so a class that hands out another one has to free it itself.
TdbBase::~TdbBase() {
    delete TreiberLocal;
    TreiberLocal = nullptr;
}

TSqLiteDriver* TdbBase::SqlTreiber() {
    TdbTreiber* db = getDB();
    return db ? db->SqLiteTreiber : nullptr;
}

TdbIsamTreiber* TdbBase::IsamTreiber() {
    TdbTreiber* db = getDB();
    return db ? db->IsamTreiber : nullptr;
}

// The base has no record copies to refresh; table classes override this.
void TdbBase::reload_(bool, bool, bool) {}

// The state is taken before reload_ and put back after it, because reload_ may call the driver
// again and so replace the error state of the operation the caller wants to check.
void TdbBase::reloadMitStatus(bool updateNeuRec, bool updateIRec, bool erzwingen) {
    TdbIsamTreiber* i = IsamTreiber();
    std::shared_ptr<void> status = i ? i->SichereStatus() : nullptr;
    reload_(updateNeuRec, updateIRec, erzwingen);
    if (i) i->SetzeStatus(status);
}

// The key searched becomes the running key, even when there is no driver. index is narrowed to a
// Byte for the driver while laufindex keeps the full value, so it has to lie within 0 to 255.
// updateNeuRec is passed on to reload_; the second update flag is fixed to true.
bool TdbBase::FindeSatz(const String& was, Integer index, bool updateNeuRec, enumDBLimitTyp dbLimit, const String& SQLZusatz) {
    laufindex = index;
    TdbTreiber* db = getDB();
    if (!db) return false;
    bool r = db->trFinde(static_cast<Byte>(index), was, dbLimit, SQLZusatz);
    reloadMitStatus(updateNeuRec, true, false);
    return r;
}

bool TdbBase::Erste(Integer index, enumDBLimitTyp dbLimit, const String& SQLZusatz) {
    // Key 0 stands for key 1 here; Letzte, FindeSatz and SearchMitIndex pass a 0 on unchanged.
    if (index == 0) index = 1;
    laufindex = index;
    bool r = ErstePrim(static_cast<Byte>(index), dbLimit, SQLZusatz);
    reload_(true, true, false);
    return r;
}

bool TdbBase::Letzte(Integer index, enumDBLimitTyp dbLimit) {
    laufindex = index;
    TdbTreiber* db = getDB();
    if (!db) return false;
    bool r = db->trLetzte(static_cast<Byte>(index), dbLimit);
    reload_(true, true, false);
    return r;
}

// Sets the running key like FindeSatz. gleich decides inside trSearch whether an SQLite table
// looks for the exact key; the other drivers do not receive it.
bool TdbBase::SearchMitIndex(const String& s, Integer index, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& SQLZusatz) {
    laufindex = index;
    TdbTreiber* db = getDB();
    if (!db) return false;
    bool r = db->trSearch(static_cast<Byte>(index), s, dbLimit, gleich, SQLZusatz);
    reloadMitStatus(true, true, false);
    return r;
}

// Brings the driver back to the record that the table object shows before a step or a delete
// starts from it. A table class for indexed files therefore has to supply getHauptKeyStr, which is
// empty in the base.
bool TdbBase::FindeHauptKey(bool update) {
    TdbTreiber* db = getDB();
    if (!db) return false;
    // SQLite and string drivers keep their position; an indexed-file table re-finds its record.
    if (!db->IsamTreiber) return true;
    // FindeSatz overwrites laufindex with the main key. Walking along key 3 with main key 1, it
    // would stay at 1 and the next step would follow the wrong order, so 3 is put back.
    const Integer lauf = laufindex;
    const bool r = FindeSatz(getHauptKeyStr(), getHauptKeyNr(), update, eDBLimit1, {});
    laufindex = lauf;
    return r;
}

// Positions first and deletes second; if the record cannot be found again, nothing is deleted. The
// empty SQL text makes trLoesche remove the current record.
bool TdbBase::Loesche() {
    if (!FindeHauptKey(true)) return false;
    TdbTreiber* db = getDB();
    if (!db) return false;
    bool r = db->trLoesche(false, static_cast<Byte>(laufindex), {});
    reloadMitStatus(true, true, false);
    return r;
}

// Searches by key 1, not by getHauptKeyNr, and leaves 1 as the running key.
bool TdbBase::FindeLoesche(const String& s) {
    if (FindeSatz(s, 1, true, eDBLimit1, {})) return Loesche();
    return false;
}

// With mitFindeIntern false the step starts from wherever the driver stands, so the caller must
// not have moved it in between. mitFuelleRec false still calls reload_, but with both update flags
// off.
bool TdbBase::Naechste(bool mitFindeIntern, bool mitFuelleRec) {
    if (mitFindeIntern && !FindeHauptKey(true)) return false;
    bool r = NaechstePrim(static_cast<Byte>(laufindex));
    reloadMitStatus(mitFuelleRec, mitFuelleRec, false);
    return r;
}

bool TdbBase::Vorige() {
    if (!FindeHauptKey(true)) return false;
    bool r = VorigePrim(static_cast<Byte>(laufindex));
    reloadMitStatus(true, true, false);
    return r;
}

// sqlzusatz and distinct take effect for SQLite tables; trZaehle does not pass them to the other
// drivers. A result of 0 can also mean that there is no driver.
Integer TdbBase::Zaehle(const String& sqlzusatz, const String& distinct) {
    TdbTreiber* db = getDB();
    return db ? db->trZaehle(getHauptKeyNr(), sqlzusatz, distinct) : 0;
}

// cached is a flag and not a counter: after two starts a single EndCache clears it.
void TdbBase::StartCache(bool schluesselsicher, bool alles) {
    if (TdbTreiber* db = getDB()) db->trStartCache(schluesselsicher, alles);
    cached = true;
}

// Without a driver nothing was written, so the answer is true. cached is cleared even when the
// driver reports a failure, which leaves the return value as the sign of lost writes.
bool TdbBase::EndCache(bool MitSpeichern) {
    TdbTreiber* db = getDB();
    const bool r = db ? db->trEndcache(MitSpeichern) : true;
    cached = false;
    return r;
}

void TdbBase::LeereTabelle(bool loeschen) {
    if (TdbTreiber* db = getDB()) db->trLeereTabelle(loeschen);
}

bool TdbBase::ErstePrim(Byte index, enumDBLimitTyp dbLimit, const String& SQLZusatz) {
    TdbTreiber* db = getDB();
    return db ? db->trErste(index, dbLimit, SQLZusatz) : false;
}
bool TdbBase::GroupByPrim(Byte index, const String& SQLZusatz, const String& GroupByZusatz) {
    TdbTreiber* db = getDB();
    return db ? db->trGroupBy(index, SQLZusatz, GroupByZusatz) : false;
}
bool TdbBase::NaechstePrim(Byte key) {
    TdbTreiber* db = getDB();
    return db ? db->trNaechste(key) : false;
}
bool TdbBase::VorigePrim(Byte key) {
    TdbTreiber* db = getDB();
    return db ? db->trVorige(key) : false;
}
void TdbBase::ClearPrim() {
    if (TdbTreiber* db = getDB()) db->trClear();
}
bool TdbBase::ChangePrim(enumDBChangeTyp Fast, Integer worklen) {
    TdbTreiber* db = getDB();
    return db ? db->trChange(Fast, worklen) : false;
}
bool TdbBase::AddPrim(enumDBAddTyp Fast, Integer worklen) {
    TdbTreiber* db = getDB();
    return db ? db->trAdd(Fast, worklen) : false;
}
// sqlzusatz has to hold a condition: trLoesche decides by the empty text whether it runs a
// statement or removes the current record.
bool TdbBase::LoescheSQL(const String& sqlzusatz) {
    TdbTreiber* db = getDB();
    return db ? db->trLoesche(false, 0, sqlzusatz) : false;
}
// Leaves laufindex alone, so a later Naechste continues along the key used before the jump.
bool TdbBase::FindByRef(Integer ref) {
    TdbTreiber* db = getDB();
    if (!db) return false;
    bool r = db->trFindByRef(ref);
    reload_(true, true, false);
    return r;
}
Integer TdbBase::RecordCount() {
    TdbTreiber* db = getDB();
    return db ? db->trRecordCount() : 0;
}
Integer TdbBase::UsedRecs() {
    TdbTreiber* db = getDB();
    return db ? db->trUsedRecs() : 0;
}
Integer TdbBase::getWorkRefNr() {
    TdbTreiber* db = getDB();
    return db ? db->trGetWorkRefNr() : 0;
}
void* TdbBase::getPRec(bool erzwingen) {
    TdbTreiber* db = getDB();
    return db ? db->trGetPRec(erzwingen) : nullptr;
}
String TdbBase::getCurrentKeyStr(Byte key) {
    TdbTreiber* db = getDB();
    return db ? db->trBuildkeywithnumber(key) : String();
}
void TdbBase::SetCacheLimit(Integer i) {
    if (TdbTreiber* db = getDB()) db->trSetCacheLimit(i);
}
void TdbBase::UnterdrueckeSQLMonitor(bool b) {
    if (TdbTreiber* db = getDB()) db->trUnterdrueckeSQLMonitor(b);
}
bool TdbBase::FeldVorhanden(TFDQuery* DataSet, const String& Feldname) {
    TdbTreiber* db = getDB();
    return db ? db->trFeldVorhanden(DataSet, Feldname) : false;
}
void TdbBase::LinkTable(TFDQuery* DataSet) {
    if (TdbTreiber* db = getDB()) db->trLinkTable(DataSet);
    // Forces the reload, unlike the other calls in this class, since the driver has just been
    // given a different data set.
    reload_(true, true, true);
}
void TdbBase::UnLinkTable() {
    if (TdbTreiber* db = getDB()) db->trUnLinkTable();
}
void TdbBase::ResetDatenbank() {
    if (TdbTreiber* db = getDB()) db->trResetDatenbank();
}

bool TdbBase::Verschiebe(const String& Ziel) {
    TdbTreiber* db = getDB();
    if (!db || TreiberTyp != eTreiberStr || !db->StrTreiber) return false;
    return db->StrTreiber->Verschiebe(Ziel);
}

// The third parameter is not used. Without indexed files the answer is the count of the whole
// table, whatever keynr and lowkey say; with them, lowkey is cut to its first 50 characters.
Integer TdbBase::ZaehleKeys(Integer keynr, const String& lowkey, const String&) {
    TdbTreiber* db = getDB();
    if (!db) return 0;
    if (!db->IsamTreiber) return Zaehle({}, u"*");
    return db->IsamTreiber->ZaehleKeys(static_cast<Byte>(keynr), lowkey.substr(0, 50));
}

// UserDatRef becomes 0 before the search, also for a table without indexed files. With no driver
// record at all it keeps its old value.
bool TdbBase::ErsteKey(Integer keynr, Integer& UserDatRef, String& UserKey) {
    TdbTreiber* db = getDB();
    if (!db) return false;
    UserDatRef = 0;
    if (!db->IsamTreiber) return false;
    return db->IsamTreiber->ErsteKey(static_cast<Byte>(keynr), UserDatRef, UserKey);
}

bool TdbBase::NaechsteKey(Integer keynr, Integer& UserDatRef, String& UserKey) {
    TdbTreiber* db = getDB();
    if (!db || !db->IsamTreiber) return false;
    return db->IsamTreiber->NaechsteKey(static_cast<Byte>(keynr), UserDatRef, UserKey);
}

bool TdbBase::LockFileBlock() {
    TdbIsamTreiber* i = IsamTreiber();
    return i ? i->LockFileBlock() : false;
}
bool TdbBase::ReadLockFileBlock() {
    TdbIsamTreiber* i = IsamTreiber();
    return i ? i->ReadLockFileBlock() : false;
}
bool TdbBase::UnLockFileBlock() {
    TdbIsamTreiber* i = IsamTreiber();
    return i ? i->UnLockFileBlock() : false;
}

// A table without indexed files answers eDBFlushJa; eDBFlushNein needs an indexed-file driver
// whose flush is switched off.
enumDBFlushMode TdbBase::getFlushPrim(TdbTreiber* atreiber) {
    if (!atreiber) atreiber = getDB();
    if (atreiber && atreiber->IsamTreiber && !atreiber->IsamTreiber->getFlushAfterWrite()) return eDBFlushNein;
    return eDBFlushJa;
}

// The setter is called just for a real change: asking for eDBFlushJa when flushing is already on
// gives false and touches nothing. A mode other than eDBFlushJa switches it off.
bool TdbBase::setFlushPrim(TdbTreiber* atreiber, enumDBFlushMode e) {
    if (!atreiber) atreiber = getDB();
    if (!atreiber || !atreiber->IsamTreiber) return false;
    TdbIsamTreiber* i = atreiber->IsamTreiber;
    const bool an = i->getFlushAfterWrite();
    if (e == eDBFlushJa) return !an && i->setFlushAfterWrite(true);
    return an && i->setFlushAfterWrite(false);
}

bool TdbBase::DoSQL(const String& SQLZusatz) {
    TSqLiteDriver* d = SqlTreiber();
    if (!d || TreiberTyp != eTreiberSQLite) return false;
    bool r = d->DoSQL(SQLZusatz);
    reload_(true, true, false);
    return r;
}

bool TdbBase::NaechsteSQL() {
    TSqLiteDriver* d = SqlTreiber();
    if (!d || TreiberTyp != eTreiberSQLite) return false;
    bool r = d->NaechsteSQL();
    reload_(true, true, false);
    return r;
}

bool TdbBase::DoGroupBy(Integer index, const String& SQLZusatz, const String& GroupByZusatz) {
    laufindex = index;
    bool r = GroupByPrim(static_cast<Byte>(index), SQLZusatz, GroupByZusatz);
    reload_(true, true, false);
    return r;
}

// The driver's grouping is switched off before the record is fetched again, so that the fetch by
// reference number no longer runs in grouping mode. FindByRef then also refreshes the record
// copies.
void TdbBase::ResetGroupBy(bool mitDSlesen) {
    groupby = false;
    if (TreiberTyp != eTreiberSQLite) return;
    if (TSqLiteDriver* d = SqlTreiber()) {
        d->SetGroupBy(false, String());
        if (mitDSlesen) FindByRef(getWorkRefNr());
    }
}

// Refreshes first, then compares. With record 17 current, reloadRef(17) and reloadRef(-1) end
// there with true, while reloadRef(20) moves to record 20 and answers whether it was found.
bool TdbBase::reloadRef(Integer ref) {
    reload_(true, true, false);
    if (ref == getWorkRefNr() || ref < 0) return true;
    return FindByRef(ref);
}

bool TdbBase::FindWithHauptKeyStr(const String& keystr) { return FindeSatz(keystr, getHauptKeyNr(), true, eDBLimit1, {}); }

// Opens a fresh cache bracket on target and source. Brackets already open are ended with saving
// first, so earlier writes do not mix with the copy. For an SQLite target the flag turns repeated
// calls into no-ops until NachbereitungCopyAddSQL clears it.
void TdbBase::VorbereitungCopyAddSQL(TdbBase& db2) {
    StorageMonitor(u"TdbBase.VorbereitungCopyAddSQL in", 1);
    if (!CopyVorbereitet && db2.getDB()) {
        EndCache(true);
        db2.EndCache(true);
        if (TreiberTyp == eTreiberSQLite) CopyVorbereitet = true;
        StartCache(true, true);
        db2.StartCache(true, true);
    }
    StorageMonitor(u"TdbBase.VorbereitungCopyAddSQL out", 2);
}

// Counterpart of the preparation: without the flag it does nothing, otherwise it saves the
// target's bracket before the source's. The results of EndCache are not passed on.
void TdbBase::NachbereitungCopyAddSQL(TdbBase& db2) {
    StorageMonitor(u"TdbBase.NachbereitungCopyAddSQL in", 1);
    if (CopyVorbereitet) {
        EndCache(true);
        db2.EndCache(true);
        if (TreiberTyp == eTreiberSQLite) CopyVorbereitet = false;
    }
    StorageMonitor(u"TdbBase.NachbereitungCopyAddSQL out", 2);
}

// Both tables need an SQLite driver. There is no reload_ here, so the record copies of this table
// still show the earlier record after the copy.
bool TdbBase::CopyAddSQLPrim(TdbBase& db2, const String& wer, const String& zusatz) {
    if (TreiberTyp != eTreiberSQLite) return false;
    TSqLiteDriver* ich = SqlTreiber();
    TSqLiteDriver* quelle = db2.SqlTreiber();
    if (!ich || !quelle) return false;
    // db2's current row becomes a new row of this table, as the callers that prepare the copy on
    // the target table (VorbereitungCopyAddSQL) expect.
    return ich->Copy(*quelle, wer, zusatz);
}
