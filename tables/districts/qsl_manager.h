// QSL manager lists: the layout object ToDatQSLM ("KVQSLM" and "KVQSLO"), the record class
// TdbQSLMBase, the finder class TdbQSLM, and TDatenQSLMFkt with the import of the manager file
// "MGR.DBF".
#pragma once

#include "foundation/qkstring.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"

#include <functional>

enum enumQSLM { eQSLMdorrik = 0, eQSLMmarquel = 1 };
using enumsetQSLM = Byte;
constexpr enumsetQSLM QSLMSet(enumQSLM k) { return static_cast<enumsetQSLM>(1u << k); }

#pragma pack(push, 1)
struct TqkQSLM {
    Integer dele;
    qkstring12 RufZ;
    qkstring10 Manager;
    qkstring15 Hinweis;
};
struct TqkQSLMON {
    Integer dele;
    qkstring12 RufZ;
    qkstring80 Manager;
};
#pragma pack(pop)
static_assert(sizeof(TqkQSLM) == 44 && sizeof(TqkQSLMON) == 98);

class ToDatQSLM : public ToDatBase {
public:
    ~ToDatQSLM() override;
    bool Open(enumsetQSLM was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    void Close(enumsetQSLM was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    TdbTreiber* GetDB(int was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal);
    static String GetDatName(int was);

    TdbTreiber* dbTreiberQSLM = nullptr;
    TdbTreiber* dbTreiberQSLMON = nullptr;
};

extern ToDatQSLM* oDatQSLM;
void InitDatQSLM();
void DoneDatQSLM();

class TdbQSLMBase : public TdbBase {
public:
    TdbQSLMBase(enumQSLM Typ, enumTreiberTyp TreiberTyp);
    ~TdbQSLMBase() override;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override;

    bool Add(enumDBAddTyp Fast);
    bool Change(enumDBChangeTyp Fast);
    void Clear();
    enumQSLM GetTyp() const { return Typ; }

    String Rufz() const;
    void SetRufz(const String& s);
    String Manager() const;
    void SetManager(const String& s);
    String ManagerOhneVia() const;
    String Hinweis() const;
    void SetHinweis(const String& s);

    enumQSLM Typ;
    TqkQSLM iRecQSLM{}, neuRecQSLM{};
    TqkQSLMON iRecQSLMon{}, neuRecQSLMon{};
    bool mitopendb = false;
};

class TdbQSLM : public TdbQSLMBase {
public:
    using TdbQSLMBase::TdbQSLMBase;
    bool FindeRufZ(const String& RufZ);
    bool FindeManagerRufZ(const String& Manager, const String& RufZ);
};

// Progress of an import: mode 0 start, 1 step, 2 end; setting abbruch stops the import.
using TQSLMFortschritt = std::function<void(Integer modus, Integer aktuell, Integer gesamt, bool& abbruch)>;

class TDatenQSLMFkt {
public:
    bool Open() { return true; }
    void Close() {}

    // Replaces the Dorrik list with the live records of a manager file. The file is read and
    // checked whole before the table is touched; the table is then rewritten inside one
    // transaction. A file that cannot be opened, is not a manager file or is cut short, and a
    // cancel, leave the list as it was and answer 0; otherwise the number of records read.
    Integer KonvertQSLMtoAM(const String& fname);
    // "Daten einlesen": asks, lets the user choose the file and imports it; the success notice
    // appears only when the list was replaced.
    bool Import();
    // The manager of the row last picked (HoleRef), or the empty text.
    String HoleQSLManagerErgebnis();

    TQSLMFortschritt OnFortschritt;
    // The file choice of the import (default: the open-file dialog).
    std::function<String()> DateiWahl;
    Integer HoleRef = 0;
};

TDatenQSLMFkt& DatenQSLMFkt();
