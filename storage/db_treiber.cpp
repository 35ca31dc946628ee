/*
 * Passes each table operation on to the driver set in the record, and keeps the program-wide hooks
 * for indexed files and string drivers. The tr methods start from an empty result and ask the
 * drivers one after another; were several set, each would run and the last answer would stand.
 * Options that a driver has no use for are dropped here, so callers need not know which kind they
 * talk to. ToDBFkt adds the start and stop of the databases and picks the driver type by looking
 * for installed programs.
 */
#include "storage/db_treiber.h"

#include "foundation/einstellungen_hooks.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/storage_hooks.h"
#include "storage/str_driver.h"

#include <filesystem>

namespace {
// Tells whether the folder holds the program as a regular file; a directory of that name does not
// count. An empty folder answers false at once, since the bare name would otherwise be looked up
// in the current directory. "/opt/prog" and "/opt/prog/" lead to the same path.
bool ProgrammDa(const String& ordner, const char16_t* datei) {
    String o = ordner;
    if (o.empty()) return false;
    if (o.back() != u'/' && o.back() != u'\\') o += u'/';
    // The products come from Windows, where a name matches in any case.
    String pfad = o + datei;
    // The exact spelling is tried first, the search without regard to case follows. Its result may
    // be empty, which the return line tests.
    if (!FileExists(pfad)) pfad = kv::sys::ResolveFileCase(pfad);
    // With the error code the file test answers false on an unreadable path instead of throwing.
    std::error_code ec;
    return !pfad.empty() && std::filesystem::is_regular_file(StringToUtf8(pfad), ec);
}

// Built on the first call, so the hooks can be set during static initialisation of another source
// file. The same holds for Fabrik.
TIsamZweig& Zweig() {
    static TIsamZweig z;
    return z;
}
TStrDriverFabrik& Fabrik() {
    static TStrDriverFabrik f;
    return f;
}
ToDBFkt gDBFkt;
}  // namespace

// Points to a static object, so it must not be deleted.
ToDBFkt* oDBFkt = &gDBFkt;

// Replaces the whole set: a hook left empty in z is empty afterwards, even if it was set before.
// References from IsamZweig refer to the same object and see the new hooks.
void SetIsamZweig(TIsamZweig z) { Zweig() = std::move(z); }
const TIsamZweig& IsamZweig() { return Zweig(); }
void SetStrDriverFabrik(TStrDriverFabrik f) { Fabrik() = std::move(f); }
const TStrDriverFabrik& StrDriverFabrik() { return Fabrik(); }

// Defined where the driver headers are included, so that the owning pointers destroy complete
// types.
TdbTreiber::~TdbTreiber() = default;

// dbLimit becomes two flags for SQLite: eDBLimit1 gives true and false, eDBLimitCache gives false
// and true, other values give false twice. The indexed-file driver takes dbLimit itself, the
// string driver gets no limit.
bool TdbTreiber::trErste(Byte index, enumDBLimitTyp dbLimit, const String& SQLZusatz) {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trErste(index, dbLimit);
    if (SqLiteTreiber) r = SqLiteTreiber->Erste(index, dbLimit == eDBLimit1, dbLimit == eDBLimitCache, SQLZusatz, {});
    if (StrTreiber) r = StrTreiber->Erste(index);
    return r;
}

bool TdbTreiber::trLetzte(Byte index, enumDBLimitTyp dbLimit) {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trLetzte(index);
    if (SqLiteTreiber) r = SqLiteTreiber->Letzte(index, dbLimit == eDBLimit1, dbLimit == eDBLimitCache);
    if (StrTreiber) r = StrTreiber->Letzte(index);
    return r;
}

// The second SQLite flag stands for eDBLimitAll here, not for eDBLimitCache as in trErste;
// eDBLimitCache therefore gives false twice.
bool TdbTreiber::trFinde(Byte index, const String& was, enumDBLimitTyp dbLimit, const String& SQLZusatz) {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trFinde(index, was);
    if (StrTreiber) r = StrTreiber->Finde(index, was);
    if (SqLiteTreiber) r = SqLiteTreiber->Finde(index, was, dbLimit == eDBLimit1, dbLimit == eDBLimitAll, SQLZusatz);
    return r;
}

bool TdbTreiber::trSearch(Byte index, const String& was, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& SQLZusatz) {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trSearch(index, was);
    if (StrTreiber) r = StrTreiber->Search(index, was);
    if (SqLiteTreiber) {
        // The checked-equal mode is answered by the exact find. The other modes use Search, whose
        // second flag asks for eDBLimitAllErzwingen, so a plain eDBLimitAll gives false twice
        // there.
        if (gleich == eDBSearchCheckedGleich)
            r = SqLiteTreiber->Finde(index, was, dbLimit == eDBLimit1, dbLimit == eDBLimitAll, SQLZusatz);
        else
            r = SqLiteTreiber->Search(index, was, dbLimit == eDBLimit1, dbLimit == eDBLimitAllErzwingen, SQLZusatz);
    }
    return r;
}

// Grouping is switched on before the first record is read, so that this read is already grouped.
// It stays on in the driver until SetGroupBy(false) is called, as TdbBase::ResetGroupBy does.
bool TdbTreiber::trGroupBy(Byte index, const String& SQLZusatz, const String& GroupByZusatz) {
    if (!SqLiteTreiber) return false;
    SqLiteTreiber->SetGroupBy(true, GroupByZusatz);
    return SqLiteTreiber->Erste(index, false, false, SQLZusatz, {});
}

bool TdbTreiber::trNaechste(Byte index) {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trNaechste(index);
    if (StrTreiber) r = StrTreiber->Naechste(index);
    if (SqLiteTreiber) r = SqLiteTreiber->Naechste(index);
    return r;
}

bool TdbTreiber::trVorige(Byte index) {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trVorige(index);
    if (StrTreiber) r = StrTreiber->Vorige(index);
    if (SqLiteTreiber) r = SqLiteTreiber->Vorige(index);
    return r;
}

// worklen goes to the indexed-file and SQLite drivers. Of Fast just the checked mode is told
// apart, and for SQLite alone; trAdd follows the same pattern.
bool TdbTreiber::trChange(enumDBChangeTyp Fast, Integer worklen) {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trChange(worklen);
    if (StrTreiber) r = StrTreiber->Change();
    if (SqLiteTreiber) r = SqLiteTreiber->Change(worklen, Fast == eDBChangeFastChecked);
    return r;
}

bool TdbTreiber::trAdd(enumDBAddTyp Fast, Integer worklen) {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trAdd(worklen);
    if (StrTreiber) r = StrTreiber->Add();
    if (SqLiteTreiber) r = SqLiteTreiber->Add(worklen, Fast == eDBAddFastChecked);
    return r;
}

void TdbTreiber::trClear() {
    if (IsamTreiber) IsamTreiber->trClear();
    if (StrTreiber) StrTreiber->Clear();
    if (SqLiteTreiber) SqLiteTreiber->Clear();
}

// SQLZusatz chooses the SQLite path: empty removes the current record, a text runs as a delete by
// condition and leaves naechste and index unused. The other drivers do not see the text.
bool TdbTreiber::trLoesche(bool naechste, Byte index, const String& SQLZusatz) {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trLoesche(naechste, index);
    if (StrTreiber) r = StrTreiber->Loesche(naechste);
    if (SqLiteTreiber) r = SQLZusatz.empty() ? SqLiteTreiber->Loesche(naechste, index) : SqLiteTreiber->LoescheSQL(SQLZusatz);
    return r;
}

void* TdbTreiber::trGetPRec(bool erzwingen) {
    void* r = nullptr;
    if (IsamTreiber) r = IsamTreiber->trGetPRec();
    // String drivers offer no record buffer, so callers have to expect null.
    if (StrTreiber) r = nullptr;
    if (SqLiteTreiber) r = SqLiteTreiber->getPRec(erzwingen);
    return r;
}

void TdbTreiber::trLeereTabelle(bool loeschen) {
    if (IsamTreiber) IsamTreiber->trLeereTabelle();
    if (StrTreiber) StrTreiber->LeereTabelle();
    if (SqLiteTreiber) SqLiteTreiber->Leeretabelle(loeschen);
}

// The condition and distinct text count for SQLite; the string driver reports its used records
// whatever they say.
Integer TdbTreiber::trZaehle(Byte eindeutigerindex, const String& sqlzusatz, const String& distinct) {
    Integer r = 0;
    if (IsamTreiber) r = IsamTreiber->trZaehle(eindeutigerindex);
    if (StrTreiber) r = StrTreiber->UsedRecs();
    if (SqLiteTreiber) r = SqLiteTreiber->zaehle(sqlzusatz, distinct);
    return r;
}

Integer TdbTreiber::trUsedRecs() {
    Integer r = 0;
    if (IsamTreiber) r = IsamTreiber->trUsedRecs();
    if (StrTreiber) r = StrTreiber->UsedRecs();
    if (SqLiteTreiber) r = SqLiteTreiber->zaehle({}, u"*");
    return r;
}

// Differs from trUsedRecs for SQLite alone, where the driver's own RecordCount answers instead of
// a count over the table.
Integer TdbTreiber::trRecordCount() {
    Integer r = 0;
    if (IsamTreiber) r = IsamTreiber->trUsedRecs();
    if (StrTreiber) r = StrTreiber->UsedRecs();
    if (SqLiteTreiber) r = SqLiteTreiber->RecordCount();
    return r;
}

bool TdbTreiber::trFindByRef(Integer Ref) {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trFindByRef(Ref);
    if (StrTreiber) r = StrTreiber->getrecbyrefnr(Ref);
    if (SqLiteTreiber) r = SqLiteTreiber->getrecbyrefnr(Ref);
    return r;
}

// A string driver has no key walk: the answer is false, and Ref and KS keep what the caller put
// in. trPrevKey and trFindKeyAndRef behave alike.
bool TdbTreiber::trNextKey(Byte Keynr, Integer& Ref, String& KS) {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trNextKey(Keynr, Ref, KS);
    if (SqLiteTreiber) r = SqLiteTreiber->NextKey(Keynr, Ref, KS);
    return r;
}
bool TdbTreiber::trPrevKey(Byte Keynr, Integer& Ref, String& KS) {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trPrevKey(Keynr, Ref, KS);
    if (SqLiteTreiber) r = SqLiteTreiber->PrevKey(Keynr, Ref, KS);
    return r;
}
bool TdbTreiber::trFindKeyAndRef(Byte Keynr, Integer& Ref, String& KS, Integer NFSD) {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trFindKeyAndRef(Keynr, Ref, KS, NFSD);
    if (SqLiteTreiber) r = SqLiteTreiber->FindKeyAndRef(Keynr, Ref, KS, NFSD);
    return r;
}
// A result of 0 also comes from a record with a string driver or with none, so it does not prove
// that a reference number exists.
Integer TdbTreiber::trGetWorkRefNr() {
    Integer r = 0;
    if (IsamTreiber) r = IsamTreiber->trGetWorkRefNr();
    if (SqLiteTreiber) r = SqLiteTreiber->GetWorkRefNr();
    return r;
}
Integer TdbTreiber::trUsedKeys(Byte keynr) {
    Integer r = 0;
    if (IsamTreiber) r = IsamTreiber->trUsedKeys(keynr);
    if (SqLiteTreiber) r = SqLiteTreiber->UsedKeys(keynr);
    return r;
}
String TdbTreiber::trBuildkeywithnumber(Byte KeyNr) {
    String r;
    if (IsamTreiber) r = IsamTreiber->trBuildkeywithnumber(KeyNr);
    if (SqLiteTreiber) r = SqLiteTreiber->BuildKeyWithNumber(KeyNr);
    return r;
}
// The bracket means a read lock on the file set for indexed files and a cache for SQLite; a string
// driver has nothing to open. trEndcache has to follow, or the lock stays.
void TdbTreiber::trStartCache(bool schluesselsicher, bool alles) {
    if (IsamTreiber) IsamTreiber->ReadLockFileBlock();
    if (SqLiteTreiber) SqLiteTreiber->StartCache(schluesselsicher, alles);
}
// mitSpeichern reaches the SQLite driver alone. For indexed files the lock is released either way
// and the answer is true.
bool TdbTreiber::trEndcache(bool mitSpeichern) {
    if (IsamTreiber) IsamTreiber->UnLockFileBlock();
    return SqLiteTreiber ? SqLiteTreiber->EndCache(mitSpeichern) : true;
}
void TdbTreiber::trSetCacheLimit(Integer i) {
    if (SqLiteTreiber) SqLiteTreiber->setCacheLimit(i, 0);
}
void TdbTreiber::trUnterdrueckeSQLMonitor(bool b) {
    if (SqLiteTreiber) SqLiteTreiber->keinSQLMonitor = b;
}
bool TdbTreiber::trFeldVorhanden(TFDQuery* DataSet, const String& Feldname) {
    return SqLiteTreiber ? SqLiteTreiber->FeldVorhanden(DataSet, Feldname) : false;
}
void TdbTreiber::trLinkTable(TFDQuery* DataSet) {
    if (SqLiteTreiber) SqLiteTreiber->LinkTable(DataSet);
}
void TdbTreiber::trUnLinkTable() {
    if (SqLiteTreiber) SqLiteTreiber->UnLinkTable();
}
void TdbTreiber::trResetDatenbank() {
    if (SqLiteTreiber) SqLiteTreiber->ResetDatenbank();
}
void TdbTreiber::trErstelleIndexe() {
    if (SqLiteTreiber) SqLiteTreiber->ResetIndexeFuerTabelle({}, {}, {});
}
void TdbTreiber::trLoescheIndexe() {
    if (SqLiteTreiber) SqLiteTreiber->LoescheIndexeVonTabelle({}, {}, {});
}

// The indexed-file driver decides for itself which types it accepts, the other two match their own
// type. A record without a driver matches none.
bool TdbTreiber::trCheckTreiberTyp(enumTreiberTyp TreiberTyp) const {
    bool r = false;
    if (IsamTreiber) r = IsamTreiber->trCheckTreiberTyp(TreiberTyp);
    if (StrTreiber) r = TreiberTyp == eTreiberStr;
    if (SqLiteTreiber) r = TreiberTyp == eTreiberSQLite;
    return r;
}

// initTreiberSQLite answers 1 for a record marked istDummy and opens nothing in it. A second call
// destroys the earlier dummy, so pointers to it must not be kept across Init.
void ToDBFkt::Init() {
    DummyTreiber = std::make_unique<TdbTreiber>();
    DummyTreiber->istDummy = true;
}

bool ToDBFkt::Initialisiere_Datenbanken() {
    // Without an installed indexed-file branch there is nothing to start, which counts as success.
    return IsamZweig().Initialisiere_Datenbanken ? IsamZweig().Initialisiere_Datenbanken() : true;
}

// SQLite is the answer unless a program file is found. Generation 4 counts just with the setting
// switched on, generation 5 by its file alone; with both present both are logged and the result is
// the indexed-file type.
enumTreiberTyp ToDBFkt::TestTSTreiber() const {
    const String ordner = EinstellungenExtern().TessaroPfadProg;
    enumTreiberTyp r = eTreiberSQLite;
    if (EinstellungenNutzeTessaro() && ProgrammDa(ordner, u"TESSARO4.EXE")) {
        r = eTreiberIsam;
        kv::detail::StorageProtokoll(u"TestTSTreiber: Etikettenprogramm Generation 4");
    }
    if (ProgrammDa(ordner, u"TESSARO5.EXE")) {
        r = eTreiberIsam;
        kv::detail::StorageProtokoll(u"TestTSTreiber: Etikettenprogramm Generation 5");
    }
    return r;
}

enumTreiberTyp ToDBFkt::TestOBTreiber() const {
    // The setting is tested first, so the folder is not searched when the program is not in use.
    if (EinstellungenNutzeOrbelle() && ProgrammDa(EinstellungenExtern().OrbellePfadProg, u"ORBELLE4.EXE")) {
        kv::detail::StorageProtokoll(u"TestOBTreiber: Atlasprogramm Generation 4");
        return eTreiberIsam;
    }
    return eTreiberSQLite;
}

// openfilename is emptied first, so a name from an earlier call cannot pass for a file still open.
// The indexed files are stopped before the SQLite connections are closed.
void ToDBFkt::Schliesse_Datenbanken(String& openfilename) {
    openfilename.clear();
    if (IsamZweig().Stoppe) IsamZweig().Stoppe(openfilename);
    // initTreiberSQLite has the list created on demand, so it can still be null here.
    if (oSQLiteDriverListe) oSQLiteDriverListe->SchliesseConnections(false, false);
}
