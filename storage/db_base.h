// The table object from which every table class descends: navigation by key, find and search,
// count, delete, the cache bracket, SQL pass-through and bulk copies, each forwarded to the
// driver record (getDB) and followed by reload_ of the table class's record copies.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"
#include "storage/db_treiber.h"
#include "storage/table_types.h"

class TFDQuery;

class TdbBase : public TObject {
public:
    explicit TdbBase(enumTreiberTyp TreiberTyp);
    ~TdbBase() override;

    // Virtual operations in slot order.
    virtual bool FindeSatz(const String& was, Integer index, bool updateNeuRec, enumDBLimitTyp dbLimit, const String& SQLZusatz);
    virtual TdbTreiber* getDB() { return nullptr; }
    virtual void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen);
    virtual bool Erste(Integer index, enumDBLimitTyp dbLimit, const String& SQLZusatz);
    virtual bool Letzte(Integer index, enumDBLimitTyp dbLimit);
    virtual bool Loesche();
    virtual bool Naechste(bool mitFindeIntern, bool mitFuelleRec);
    virtual Integer Zaehle(const String& sqlzusatz, const String& distinct);
    virtual String getHauptKeyStr() { return {}; }
    virtual Byte getHauptKeyNr() { return 1; }
    virtual void StartCache(bool schluesselsicher, bool alles);
    // False when the writes of the bracket were not kept (a failed commit, reported by the driver).
    virtual bool EndCache(bool MitSpeichern);
    virtual void LeereTabelle(bool loeschen);

    // Record-level primitives.
    bool ErstePrim(Byte index, enumDBLimitTyp dbLimit, const String& SQLZusatz);
    bool GroupByPrim(Byte index, const String& SQLZusatz, const String& GroupByZusatz);
    bool NaechstePrim(Byte key);
    bool VorigePrim(Byte key);
    void ClearPrim();
    bool ChangePrim(enumDBChangeTyp Fast, Integer worklen);
    bool AddPrim(enumDBAddTyp Fast, Integer worklen);
    bool LoescheSQL(const String& sqlzusatz);
    bool FindByRef(Integer ref);
    Integer RecordCount();
    Integer UsedRecs();
    Integer getWorkRefNr();
    void* getPRec(bool erzwingen);
    String getCurrentKeyStr(Byte key);
    void SetCacheLimit(Integer i);
    void UnterdrueckeSQLMonitor(bool b);
    bool FeldVorhanden(TFDQuery* DataSet, const String& Feldname);
    void LinkTable(TFDQuery* DataSet);
    void UnLinkTable();
    void ResetDatenbank();

    // Other operations.
    enumTreiberTyp getTreiberTyp() const { return TreiberTyp; }
    String sqlTrenner() const { return TreiberTyp == eTreiberIsam ? String() : String(u"||"); }
    Byte wurdeKonvertiert() const { return TreiberLocal ? TreiberLocal->wurdekonvertiert : 0; }
    bool Verschiebe(const String& Ziel);
    Integer ZaehleKeys(Integer keynr, const String& lowkey, const String& highkey);
    bool ErsteKey(Integer keynr, Integer& UserDatRef, String& UserKey);
    bool NaechsteKey(Integer keynr, Integer& UserDatRef, String& UserKey);
    // The file set of an indexed-file table; false for other tables.
    bool LockFileBlock();
    bool ReadLockFileBlock();
    bool UnLockFileBlock();
    // Flush-after-write of the indexed files of atreiber (getDB when none); setFlushPrim answers
    // whether the setting changed.
    enumDBFlushMode getFlushPrim(TdbTreiber* atreiber = nullptr);
    bool setFlushPrim(TdbTreiber* atreiber, enumDBFlushMode e);
    bool setFlushPrim(enumDBFlushMode e) { return setFlushPrim(nullptr, e); }
    bool DoSQL(const String& SQLZusatz);
    bool NaechsteSQL();
    bool DoGroupBy(Integer index, const String& SQLZusatz, const String& GroupByZusatz);
    void ResetGroupBy(bool mitDSlesen);
    bool reloadRef(Integer ref);
    bool FindWithHauptKeyStr(const String& keystr);
    bool SearchMitIndex(const String& s, Integer index, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& SQLZusatz);
    bool SearchPrim(const String& s, Integer index, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& SQLZusatz) {
        return SearchMitIndex(s, index, dbLimit, gleich, SQLZusatz);
    }
    bool FindeLoesche(const String& s);
    bool Vorige();
    bool FindeHauptKey(bool update);

    void VorbereitungCopyAddSQL(TdbBase& db2);
    void NachbereitungCopyAddSQL(TdbBase& db2);
    bool CopyAddSQLPrim(TdbBase& db2, const String& wer, const String& zusatz);

    Integer laufindex = 0;
    enumTreiberTyp TreiberTyp;
    TdbTreiber* TreiberLocal = nullptr;
    bool groupby = false;
    bool cached = false;
    bool CopyVorbereitet = false;

protected:
    TSqLiteDriver* SqlTreiber();
    TdbIsamTreiber* IsamTreiber();
    // reload_ keeping the indexed-file shell's pending-error state of the call before it.
    void reloadMitStatus(bool updateNeuRec, bool updateIRec, bool erzwingen);
};

// Sets a table object's flush mode for one write and puts the old one back.
class TFlushKlammer {
public:
    TFlushKlammer(TdbBase& t, enumDBFlushMode m) : t_(t), alt_(t.getFlushPrim()) { t_.setFlushPrim(m); }
    ~TFlushKlammer() { t_.setFlushPrim(alt_); }
    TFlushKlammer(const TFlushKlammer&) = delete;
    TFlushKlammer& operator=(const TFlushKlammer&) = delete;

private:
    TdbBase& t_;
    enumDBFlushMode alt_;
};
