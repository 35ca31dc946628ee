// QSL manager lists: the layout object ToDatQSLM ("KVQSLM" and "KVQSLO"), the record class
// TdbQSLMBase and the finder class TdbQSLM.
#pragma once

#include "foundation/qkstring.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/table_family.h"

// eQSLMdorrik selects TqkQSLM; eQSLMmarquel selects TqkQSLMON.
enum enumQSLM { eQSLMdorrik = 0, eQSLMmarquel = 1 };
using enumsetQSLM = Byte;
constexpr enumsetQSLM QSLMSet(enumQSLM k) { return static_cast<enumsetQSLM>(1u << k); }

#pragma pack(push, 1)
// Packed: 4 + 13 + 11 + 16 = 44 bytes, with one extra byte for each qkstring.
struct TqkQSLM {
    Integer dele;
    qkstring12 RufZ;
    qkstring10 Manager;
    qkstring15 Hinweis;
};
// Packed: 4 + 13 + 81 = 98 bytes. Manager is free text here and there is no Hinweis field.
struct TqkQSLMON {
    Integer dele;
    qkstring12 RufZ;
    qkstring80 Manager;
};
#pragma pack(pop)
// The sizes go to initTreiber as record lengths, so a changed layout has to stop the build.
static_assert(sizeof(TqkQSLM) == 44 && sizeof(TqkQSLMON) == 98);

class ToDatQSLM : public ToDatFamilie<2> {
public:
    ToDatQSLM() : ToDatFamilie({eQSLMdorrik, eQSLMmarquel}) {}
    static String GetDatName(int was);

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
};

extern ToDatQSLM* oDatQSLM;
void InitDatQSLM();
void DoneDatQSLM();

// Typ decides which of the two record pairs is in use; Hinweis is empty for the second list.
class TdbQSLMBase : public TdbFamilie<ToDatQSLM, oDatQSLM> {
public:
    TdbQSLMBase(enumQSLM Typ, enumTreiberTyp TreiberTyp);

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
    // Returns one word taken from the text, unlike Manager, which returns the whole field.
    String ManagerOhneVia() const;
    String Hinweis() const;
    void SetHinweis(const String& s);

    enumQSLM Typ;
    TqkQSLM iRecQSLM{}, neuRecQSLM{};
    TqkQSLMON iRecQSLMon{}, neuRecQSLMon{};
};

// Both finders load a hit into neuRec, ready for reading or changing.
class TdbQSLM : public TdbQSLMBase {
public:
    using TdbQSLMBase::TdbQSLMBase;
    bool FindeRufZ(const String& RufZ);
    bool FindeManagerRufZ(const String& Manager, const String& RufZ);
};
