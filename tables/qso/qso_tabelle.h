// The QSO tables of a logbook on the table engine: the layout object ToDatQSO (table names,
// slots of the per-project tables, open and close), the record layer TdbQSOBase (buffers and
// moves to and from the driver) and the logic class TdbQSO (counters, flush, keys by name, field
// access by number).
#pragma once

#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "tables/qso/qso_feldzugriff.h"
#include "tables/qso/qso_layout.h"
#include "tables/qso/qso_puffer.h"
#include "tables/qso/qso_sqlite_zeile.h"

#include <array>
#include <memory>
#include <vector>

struct LogDriverItem {
    Integer ProjectNr = -1;   // -1 free, -2 label design (by ProjectName), else the project number
    String ProjectName;
    TdbTreiber* Treiber = nullptr;
    std::unique_ptr<TQSOTabellenKontext> Kontext;
};
using arrLogDriverItem = std::array<LogDriverItem, 100>;  // slots 1..100 at 0..99

class ToDatQSO : public ToDatBase {
public:
    ToDatQSO() = default;
    ~ToDatQSO() override;

    bool Open(TQSOProjekt* dbProjectFest, enumsetQSO was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp,
              TQSOTabellenKontext* kontext = nullptr);
    bool Open(TQSOProjekt* dbProjectFest, enumLbWas eLbWas, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    void Close(TQSOProjekt* dbProjectFest, enumsetQSO was, bool closekomplett, TdbTreiber*& TreiberLocal,
               enumTreiberTyp TreiberTyp);
    void Close(TQSOProjekt* dbProjectFest, enumLbWas eLbWas, bool closekomplett, TdbTreiber*& TreiberLocal,
               enumTreiberTyp TreiberTyp);
    TdbTreiber* getDat(TQSOProjekt* dbProjectFest, enumQSO was, TdbTreiber* TreiberLocal);
    TdbTreiber* getDB(TQSOProjekt* dbProjectFest, enumQSO was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal);
    PZuvuzevTs getRecZuvuzevTs(TQSOProjekt* dbProjectFest, enumLbWas eLbWas, enumTreiberTyp TreiberTyp,
                               TdbTreiber* TreiberLocal);

    // The correction of a logbook (eDBKorrekturStartImmer, Close or Update with the logbook kind
    // in `was`): runs TdbQSO.Korrektur on the project's logbook table, never twice at once and
    // never while the databases are closed quickly.
    void Korrektur(enumDBKorrektur eK, enumsetQSO was, TQSOProjekt* dbProjectFest, enumTreiberTyp TreiberTyp,
                   TdbTreiber*& TreiberLocal);

    // The slot a project uses for a per-project kind (1..100), 0 when none.
    Integer SlotVon(const TQSOProjekt* p, enumQSO was) const;
    // Whether slot `slot` of a per-project kind holds the project's table (the logbook number,
    // or the label design's name, in the slot is the project's). A slot freed by a complete
    // close can go to another logbook while table objects of the first still remember its
    // number. Caller's thread (the UI thread for the shared tables).
    bool HaeltSlot(const TQSOProjekt* p, enumQSO was, Integer slot) const;
    // The project's own slot of a per-project kind: the remembered one while the project still
    // holds it, else the one it holds now; 0 when none or when this project object never opened
    // the kind. Tables are found and closed only there.
    Integer EigenerSlot(const TQSOProjekt* p, enumQSO was) const;

    bool inKorrektur = false;

private:
    arrLogDriverItem* slots(enumQSO was);
    const arrLogDriverItem* slots(enumQSO was) const;
    TdbTreiber** einzel(enumQSO was);
    std::unique_ptr<TQSOTabellenKontext>* einzelKontext(enumQSO was);
    bool oeffneKind(TQSOProjekt* p, enumQSO was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp,
                    TQSOTabellenKontext* kontext);
    void schliesseKind(TQSOProjekt* p, enumQSO was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);

    arrLogDriverItem arrTreiberZuvuzevTs, arrTreiberQSOTs, arrTreiberQSO2Ts, arrTreiberZuvuzevTs_2;
    TdbTreiber* dbTreiberZuvuzevTsdxaw = nullptr;
    TdbTreiber* dbTreiberZuvuzevTsUndo = nullptr;
    arrLogDriverItem arrTreiberZuvuzevTsVorauswahl, arrTreiberZuvuzevTsAuswahl, arrTreiberZuvuzevTsEingereicht,
        arrTreiberZuvuzevTsBestaetigt, arrTreiberZuvuzevTsGesperrt;
    TdbTreiber* dbTreiberZuvuzevN2000Kv = nullptr;
    TdbTreiber* dbTreiberQSOA2000Kv = nullptr;
    TdbTreiber* dbTreiberQSLviaKv2 = nullptr;
    TdbTreiber* dbTreiberLogNotiz = nullptr;
    std::array<std::unique_ptr<TQSOTabellenKontext>, 17> einzelKontexte_;
};

extern ToDatQSO* oDatQSO;
void InitDatQSO();
void DoneDatQSO();

class TdbQSOBase : public TdbBase {
public:
    TdbQSOBase(TQSOProjekt* dbProjectFest, enumQSO Typ, enumTreiberTyp TreiberTyp);
    ~TdbQSOBase() override;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override;
    virtual bool Change(enumDBChangeTyp Fast);
    virtual bool Add(enumDBAddTyp Fast);
    virtual void Clear();

    enumQSO GetTyp() const { return puffer.Typ; }
    TQSOProjekt* getdbProjectFest() const { return dbProjectFest; }
    // The current QSO record: the locked record while a lock is held, else the working record.
    TZuvuzevTs& getAktRec() { return LockedRec != nullptr ? *LockedRec : puffer.neuRecKv3; }
    TZuvuzevTs getRecKv3() const { return LockedRec != nullptr ? *LockedRec : puffer.neuRecKv3; }
    void setRec(const TZuvuzevTs& r) {
        if (LockedRec != nullptr) *LockedRec = r;
        puffer.setRec(r);
    }
    void setRec(const TZuvUzevN2000& r) { puffer.setRec(r); }
    void setRec(const TQSLvia& r) { puffer.setRec(r); }
    void setRec(const TLogNotiz& r) { puffer.setRec(r); }
    TZuvUzevN2000 getRecN2000() const { return puffer.neuRecN2000; }
    TQSLvia getRecQSLviaKv2() const { return puffer.neuRecQSLviaKv2; }
    Integer getAutore() const { return LockedRec != nullptr ? LockedRec->autore : puffer.neuRecKv3.autore; }
    String getLogNotiz() const { return puffer.getLogNotiz(); }
    Char Abgleich() const { return puffer.Abgleich(); }
    void setAbgleich(Char c) { puffer.setAbgleich(c); }
    bool istOffen() { return getDB() != nullptr; }

    // Indexed-file driver only: fixes the logbook table's driver and record buffer for a run over
    // all QSOs (Add, Change and Clear then go straight to them); nothing on other drivers.
    virtual void LockDB(bool lock);
    // The QSO record the driver works on: the working record on SQLite, else the locked record
    // while a lock is held, else the driver's record buffer of the logbook table; else none.
    PZuvuzevTs GetDBRec();

    TQSOPuffer puffer;
    bool mitopendb = false;
    TdbTreiber* LockedDrv = nullptr;
    PZuvuzevTs LockedRec = nullptr;

protected:
    // True for QSO records of format 9 on SQLite: the field list ends at LBLaenge, nobody reads or
    // writes behind it, so the buffers move only the image.
    bool nurListe9();

    TQSOProjekt* dbProjectFest;
    TQSOTabellenKontext kontext_;
};

// The copy variant of CopyAddSQL for a target and a source purpose ("QSO", "LOG2DIPEBG",
// "DIP2DIPEBG", "LOG2DIP", "DIPEBG2DIP" or empty).
String CopyAddSQLVariante(enumLbWas ziel, enumLbWas quelle);

enum enumSchluessel : Byte {
    eKAll, eKDatum, eKCall, eKDOK, eKDXCC, eKWAE, eKState, eKLoc, eKCounty, eKCQZ, eKCont, eKIOTA,
    eKDxccQSLrBCMCDatum, eKDxccQSLrMCBCDatum, eKSpecial, eKLDK, eKITU, eKLog1, eKLog2, eKLog3, eKLog4, eKLog5,
    eKLog6, eKLog7, eKLog8, eKLog9, eKLog10, eKDatumESC, eKSelQTH,
};

class TdbQSO : public TdbQSOBase {
public:
    TdbQSO(TQSOProjekt* dbProjectFest, enumQSO aTyp, enumDBFlushMode flush, enumTreiberTyp TreiberTyp);
    TdbQSO(TQSOProjekt* dbProjectFest, enumLbWas eLbWas, enumDBFlushMode flush, enumTreiberTyp TreiberTyp);

    bool Loesche() override;
    Integer Zaehle(const String& sqlzusatz, const String& distinct) override;
    void LeereTabelle(bool loeschen) override;
    bool Change(enumDBChangeTyp Fast) override;
    bool Add(enumDBAddTyp Fast) override;
    bool Add(enumDBChangeTyp Fast, bool MitProjectChange);
    bool LoescheSchnell();
    void LockDB(bool lock) override;
    // Copies the current QSO of another table object into this table (or only into the buffer
    // with eDBcopyPrim): as a row copy in SQL when both are SQLite tables whose columns
    // correspond, straight through the driver (no counter, no project save) when an add takes
    // a record of an old indexed file, else through the record buffer.
    bool CopyFrom(TdbBase* d2, enumDBcopyWie wie, bool schnell, const String& Zusatz, bool MitProjectChange);
    // Appends db2's current row as a new row of this table, column by column through the SQLite
    // driver; zusatz ("name:value;...") replaces the copied values of the named columns. False
    // when the two tables' columns do not correspond as the copy variant expects.
    bool CopyAddSQL(TdbQSO& db2, const String& zusatz);

    void setFlush(enumDBFlushMode m) { flush = m; }
    enumDBFlushMode getFlush() const { return flush; }
    enumLbWas getLbWas() const { return eLbWas; }
    enumProject getProjectTyp() const { return dbProjectFest != nullptr ? dbProjectFest->GetTyp() : eProjectProject; }
    Integer getAnzQSO();
    // For a walk whose reader takes each QSO's fields from its record (an export): a row's other
    // columns are converted only when something asks for them. Caller's thread.
    void SpaltenBeiBedarf(bool an);
    // With columns on demand, a walk started by Erste without a limit reads only each QSO's
    // record and row id (TSqLiteDriver::SetNurBildLesen): for a reader that takes every field
    // from the record. Caller's thread.
    void NurBildLesen(bool an);
    // For a run that finds and changes QSO after QSO inside one transaction (the QSL-sent marks
    // after an export): a change writes the record and only the columns it changes
    // (TSqLiteDriver::SetNurGeaenderteSpalten). Caller's thread.
    void NurGeaenderteSpalten(bool an);
    // For a walk that adds QSO after QSO inside one cache bracket and reads none of the table
    // until they are stored (an import without its duplicate test): a fast Add
    // (eDBChangeFastChecked) keeps the QSO instead of storing it (TSqLiteDriver::SetBlockweise),
    // its record number then 0, and BlockSchreiben stores the kept ones together. False, and
    // nothing changes, where that cannot be (another driver, under LockDB, outside a bracket);
    // off, the QSOs still kept stay for BlockSchreiben. Caller's thread.
    bool BlockweiseEinfuegen(bool an);
    Integer BlockOffen();
    // Stores the QSOs kept since the last call in the order they were added; answers how many
    // were stored, their row ids in `ids` (when given). The first one refused ends it: it and
    // those behind it are not stored (reported by the driver), and the logbook's QSO count,
    // which counted them at their Add, loses them again. Caller's thread.
    Integer BlockSchreiben(std::vector<Int64>* ids = nullptr);
    // For a run that finds QSOs by their key to change a few of their fields (the companion-app
    // changes, the QSL-sent marks after an export): finds the QSO of row `ref` reading only its
    // record image. A Change right after it (not eDBChangeFastChecked), with the fields set
    // through LbSet, stores what the usual change stores, by one prepared UPDATE of the image and
    // of only the columns that follow from the changed fields; when the image stays as it was it
    // writes nothing and succeeds. Any other move, Clear or Add ends this; Loesche first finds the
    // row the usual way. On another driver, kind or format, and under LockDB: FindByRef. False when
    // the row is not there. Caller's thread.
    bool FindeZumAendern(Integer ref);
    // The same by the text of the main key (FindWithHauptKeyStr); a key that is no row number is
    // looked up the usual way.
    bool FindeZumAendern(const String& hauptKey);

    Integer Schluessel2key(enumSchluessel e);
    bool Erste(enumSchluessel e, enumDBLimitTyp dbLimit, const String& SQLZusatz);
    bool Letzte(enumSchluessel e, enumDBLimitTyp dbLimit);
    bool Search_(enumSchluessel e, const String& Wert, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz);
    // As Search_, but always through the key (TdbBase.SearchMitIndex), also with a condition.
    bool Search2_(enumSchluessel e, const String& Wert, enumDBLimitTyp dbLimit, enumDBSearch gleich, const String& sqlzusatz);
    // The correction runs of the logbook table (DXCC correction, check for new fields).
    void Korrektur(bool erzwingen);
    using TdbBase::Erste;
    using TdbBase::Letzte;

    String LbGet(Integer Wert);
    // With the caller's call-list record for the call-book fields (none: as LbGet, LbSet).
    String LbGet(Integer Wert, TdbCall* dbCall);
    bool LbSet(Integer Wert, const String& s, TdbCall* dbCall);
    String Zuvuzev_GetQSOStr(Integer index) const { return feld_.Zuvuzev_GetQSOStr(index); }
    bool Zuvuzev_SetQSOStr(Integer index, const String& s) { return feld_.Zuvuzev_SetQSOStr(index, s); }
    bool LbSet(Integer Wert, const String& s);
    // As LbSet onto a field known to be empty (TQSOFeldZugriff::LbSetAufLeer).
    bool LbSetAufLeer(Integer Wert, const String& s) { return feld_.LbSetAufLeer(Wert, s); }
    // The field access of the record, for its read window (TQSOLeseFenster): a reader of many
    // fields of one QSO while the table stays on it. Caller's thread.
    const TQSOFeldZugriff& Feldzugriff() const { return feld_; }

    void Clear() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;

private:
    static enumQSO kindFuer(TQSOProjekt* p, enumLbWas& was);
    // The change after FindeZumAendern (schlankRef_ the row, schlankAlt_ its image as stored).
    bool aendereSchlank(enumDBChangeTyp Fast);
    Integer schlankRef_ = 0;
    std::unique_ptr<TZuvuzevTs> schlankAlt_;
    Integer schlankBelegt_ = 0;  // bytes of schlankAlt_ that may be other than zero
    std::vector<std::pair<Byte, String>> schlankSpalten_;  // the columns of the last change, kept for the next
    Integer fremdKey(enumSchluessel e);
    bool mitZaehler() const;
    enumQSOZaehler zaehler(bool loeschen) const;
    void zaehle(Integer delta, bool loeschen);

    enumDBFlushMode flush;
    enumLbWas eLbWas = eLbLog;
    TQSOFeldZugriff feld_;
};
