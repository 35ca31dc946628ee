// The driver record of a table object and the database-wide functions. A record holds at most
// one driver of each type and forwards each table operation to the drivers it holds: the
// indexed-file driver first, then the string driver and the SQLite driver.
//
// The indexed-file branch is filled in by the indexed-file layer through TIsamZweig: it supplies
// the driver object (TdbIsamTreiber) and the engine functions; without it, opening an
// indexed-file table fails (result 2) and the engine functions do nothing.
#pragma once

#include "platform/rtl/types.h"
#include "storage/key_builder.h"
#include "storage/sqlite/sqlite_driver.h"
#include "storage/str_driver.h"
#include "storage/table_types.h"

#include <cstddef>
#include <functional>
#include <memory>

class StrDriver;
class TSqLiteDriver;
class TFDQuery;
class TdbTreiber;

// An open indexed-file table as the driver record sees it. Key texts carry one key byte per
// character (KeyTextZuBytes / KeyBytesZuText).
class TdbIsamTreiber {
public:
    virtual ~TdbIsamTreiber() = default;
    virtual bool trErste(Byte index, enumDBLimitTyp dbLimit) = 0;
    virtual bool trLetzte(Byte index) = 0;
    virtual bool trFinde(Byte index, const String& was) = 0;
    virtual bool trSearch(Byte index, const String& was) = 0;
    virtual bool trNaechste(Byte index) = 0;
    virtual bool trVorige(Byte index) = 0;
    virtual bool trChange(Integer worklen) = 0;
    virtual bool trAdd(Integer worklen) = 0;
    virtual void trClear() = 0;
    virtual bool trLoesche(bool naechste, Byte index) = 0;
    virtual void* trGetPRec() = 0;
    virtual void trLeereTabelle() = 0;
    virtual Integer trUsedRecs() = 0;
    virtual bool trFindByRef(Integer Ref) = 0;
    // Walks the whole table by key index and counts the records.
    virtual Integer trZaehle(Byte index) = 0;
    virtual bool trNextKey(Byte Keynr, Integer& Ref, String& KS) = 0;
    virtual bool trPrevKey(Byte Keynr, Integer& Ref, String& KS) = 0;
    // NFSD: 0 the entry (KS, Ref) itself, 1 the first entry at or after it, -1 the last at or before.
    virtual bool trFindKeyAndRef(Byte Keynr, Integer& Ref, String& KS, Integer NFSD) = 0;
    virtual Integer trGetWorkRefNr() = 0;
    virtual Integer trUsedKeys(Byte keynr) = 0;
    virtual String trBuildkeywithnumber(Byte KeyNr) = 0;
    virtual bool LockFileBlock() = 0;
    virtual bool ReadLockFileBlock() = 0;
    virtual bool UnLockFileBlock() = 0;
    virtual bool getFlushAfterWrite() = 0;
    virtual bool setFlushAfterWrite(bool an) = 0;
    // Key KeyNr becomes an automatic number kept in Wert (a field of the work buffer).
    virtual bool SetAutoKey(Byte KeyNr, Integer& Wert) = 0;
    // The same for the field at byte offset Ofs of the work buffer.
    virtual bool SetAutoKeyAt(Byte KeyNr, std::size_t Ofs) = 0;
    // Index entries of key keynr from the first key at or above lowkey to the end of the index.
    virtual Integer ZaehleKeys(Byte keynr, const String& lowkey) = 0;
    // The first key at or above the empty key; true also when the index ends there (10210).
    virtual bool ErsteKey(Byte keynr, Integer& UserDatRef, String& UserKey) = 0;
    virtual bool NaechsteKey(Byte keynr, Integer& UserDatRef, String& UserKey) = 0;
    // The pending-error state of the shell, kept across a reload of the table object.
    virtual std::shared_ptr<void> SichereStatus() = 0;
    virtual void SetzeStatus(const std::shared_ptr<void>& s) = 0;
    virtual bool trCheckTreiberTyp(enumTreiberTyp t) { return t == eTreiberIsam; }

    // What the list browser's page engine asks of an open file set: whether its files lie on a
    // network share (page walks then hold the read lock), whether this station holds the read lock
    // or the lock of the file block, and the error number of the last failed call (0 when none is
    // known).
    virtual bool IstNetz() { return false; }
    virtual bool DateiblockGesperrt() { return false; }
    virtual Integer Fehlernummer() { return 0; }
    // Reads the record with that reference without asking the user about lock conflicts: at most
    // Versuche retries with a wait base of Wartebasis ms, lock conflicts answered "no" (other
    // questions go to the answer installed before, with the driver's text cut to 40 characters);
    // the driver's retries, answer and wait base are put back afterwards.
    virtual bool trFindByRefOhneFrage(Integer Ref, Word Versuche, Integer Wartebasis) {
        (void)Versuche, (void)Wartebasis;
        return trFindByRef(Ref);
    }
    // The engine's position estimates in key Keynr on the scale 0..Scale: the approximate position
    // of (KS, Ref), and the approximate key and reference at position RelPos. False on a failure
    // (Fehlernummer tells which) or when the set has no such estimate.
    virtual bool trApprRelPos(Byte Keynr, Word& RelPos, Word Scale, const String& KS, Integer Ref) {
        (void)Keynr, (void)Scale, (void)KS, (void)Ref;
        RelPos = 0;
        return false;
    }
    virtual bool trApprKeyAndRef(Byte Keynr, Word RelPos, Word Scale, String& KS, Integer& Ref) {
        (void)Keynr, (void)RelPos, (void)Scale, (void)KS, (void)Ref;
        return false;
    }
};

struct TIsamZweig {
    // initTreiberIsam: 0 created, 1 shared, 2 failure.
    std::function<Byte(TdbTreiber& Tr, Integer SizeRec, Integer SizeVarRec, const String& DatName, const String& DateiName,
                       Integer AnzKey, const FuncBuildKey& KeyFunc, bool Netz, const ToKeys* arrKey)>
        initTreiberIsam;
    // Releases the indexed-file driver of Tr once; answers whether Tr still holds one.
    std::function<bool(TdbTreiber& Tr)> SchliesseIsam;
    std::function<bool()> DBIstInitialisiert;
    std::function<bool()> Initialisiere_Datenbanken;
    // Stops the engine; a still-open file name comes back in openfilename.
    std::function<void(String& openfilename)> Stoppe;
};
void SetIsamZweig(TIsamZweig z);
const TIsamZweig& IsamZweig();

class TdbTreiber {
public:
    TdbTreiber() = default;
    ~TdbTreiber();
    TdbTreiber(const TdbTreiber&) = delete;
    TdbTreiber& operator=(const TdbTreiber&) = delete;

    bool trErste(Byte index, enumDBLimitTyp dbLimit, const String& SQLZusatz);
    bool trLetzte(Byte index, enumDBLimitTyp dbLimit);
    bool trFinde(Byte index, const String& was, enumDBLimitTyp dbLimit, const String& SQLZusatz);
    bool trSearch(Byte index, const String& was, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& SQLZusatz);
    bool trGroupBy(Byte index, const String& SQLZusatz, const String& GroupByZusatz);
    bool trNaechste(Byte index);
    bool trVorige(Byte index);
    bool trChange(enumDBChangeTyp Fast, Integer worklen);
    bool trAdd(enumDBAddTyp Fast, Integer worklen);
    void trClear();
    bool trLoesche(bool naechste, Byte index, const String& SQLZusatz);
    void* trGetPRec(bool erzwingen);
    void trLeereTabelle(bool loeschen);
    Integer trZaehle(Byte eindeutigerindex, const String& sqlzusatz, const String& distinct);
    Integer trUsedRecs();
    Integer trRecordCount();
    bool trFindByRef(Integer Ref);
    bool trNextKey(Byte Keynr, Integer& Ref, String& KS);
    bool trPrevKey(Byte Keynr, Integer& Ref, String& KS);
    // NFSD: 0 the entry (KS, Ref) itself, 1 the first entry at or after it, -1 the last at or
    // before it (true converts to 1).
    bool trFindKeyAndRef(Byte Keynr, Integer& Ref, String& KS, Integer NFSD);
    Integer trGetWorkRefNr();
    Integer trUsedKeys(Byte keynr);
    String trBuildkeywithnumber(Byte KeyNr);
    void trStartCache(bool schluesselsicher, bool alles);
    // Indexed files: the lock ends; SQLite: commits, or with mitSpeichern false rolls back. False
    // when the writes were not kept.
    bool trEndcache(bool mitSpeichern);
    void trSetCacheLimit(Integer i);
    void trUnterdrueckeSQLMonitor(bool b);
    bool trFeldVorhanden(TFDQuery* DataSet, const String& Feldname);
    void trLinkTable(TFDQuery* DataSet);
    void trUnLinkTable();
    void trResetDatenbank();
    void trErstelleIndexe();
    void trLoescheIndexe();
    bool trCheckTreiberTyp(enumTreiberTyp TreiberTyp) const;

    bool istDummy = false;
    TdbIsamTreiber* IsamTreiber = nullptr;          // in use (own or shared)
    std::unique_ptr<TdbIsamTreiber> IsamDrv;        // created by this record
    void* IsamRec = nullptr;
    Integer IsamSize = 0;
    StrDriver* StrTreiber = nullptr;
    std::unique_ptr<StrDriver> StrDrv;
    TSqLiteDriver* SqLiteTreiber = nullptr;
    std::unique_ptr<TSqLiteDriver> SqLiteDrv;
    Byte wurdekonvertiert = 0;
};

class ToDBFkt {
public:
    ToDBFkt() { Init(); }
    void Init();
    bool Initialisiere_Datenbanken();
    void Schliesse_Datenbanken(String& openfilename);
    // The driver type of the tables shared with the label program and with the atlas program:
    // indexed files while an old generation of that program is installed, else SQLite.
    enumTreiberTyp TestTSTreiber() const;
    enumTreiberTyp TestOBTreiber() const;
    TdbTreiber* Dummy() const { return DummyTreiber.get(); }

    std::unique_ptr<TdbTreiber> DummyTreiber;
};

// The one database function object (exists while the engine is loaded).
extern ToDBFkt* oDBFkt;
