// The country information table "KVLI" ("QVLI" in atlas mode): one record of general facts per
// DXCC entity, keyed by ADIF number; fixed 1007-byte records.
#pragma once

#include "storage/dat_base.h"
#include "storage/db_base.h"

#include <cstddef>
#include <cstdint>
#include <set>

// Defines the country record and the two layers that reach it. ToDatLandinfo keeps the shared
// driver, and TdbLandinfoBase works on two copies of one record, which TdbLandinfo extends with
// the search by number and the corrections. Callers find a record, take it with getRec, alter it,
// hand it back with setRec and store it with Change.
enum enumLandinfo { eLandinfo };
using enumsetLandinfo = std::set<enumLandinfo>;

#pragma pack(push, 1)
// The packed struct is copied byte for byte to and from the driver buffer, so field order and
// sizes are the storage format.
struct TLandinfo {
    std::int32_t dele;
    std::int32_t autore;
    std::int32_t ADIF;
    unsigned char Hauptstadt[51];
    unsigned char Prefix[11];
    Byte CIAmap;
    std::int32_t UTC;
    unsigned char Einwohner[13];
    unsigned char Sprache[51];
    unsigned char Nationalfeiertag[11];
    unsigned char AFUinfos[256];
    unsigned char web[151];
    unsigned char klubstn[11];
    unsigned char Einzelstn[11];
    unsigned char OPs[11];
    unsigned char OPsJahr[11];
    unsigned char Klubadressen[151];
    unsigned char wwwklub[151];
    unsigned char verwaltet[31];
    unsigned char Name_deutsch[51];
    unsigned char UTCs[11];
    // Brings the 1000 bytes before it to 1007; new fields have to come out of this space.
    Byte dummy[7];
};
#pragma pack(pop)
static_assert(sizeof(TLandinfo) == 1007);
static_assert(offsetof(TLandinfo, AFUinfos) == 154 && offsetof(TLandinfo, Name_deutsch) == 938);

class ToDatLandinfo : public ToDatBase {
public:
    bool Open(const enumsetLandinfo& s, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp);
    void Close(const enumsetLandinfo& s, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp);
    TdbTreiber* GetDB(enumLandinfo e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal, bool test);
    String GetDatName(enumLandinfo e) const;
    void Korrektur(enumDBKorrektur Code, const enumsetLandinfo& s, enumTreiberTyp TreiberTyp, TdbTreiber*& TrLocal);

    // Passed to the guard object that decides whether a correction run may go ahead.
    bool inKorrektur = false;
    TdbTreiber* dbTreiberLandinfo = nullptr;
};
extern ToDatLandinfo* oDatLandinfo;

class TdbLandinfoBase : public TdbBase {
public:
    TdbLandinfoBase(enumLandinfo e, enumTreiberTyp TreiberTyp);
    ~TdbLandinfoBase() override;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    // Returns a copy, so changing the result has no effect until it goes back through setRec.
    TLandinfo getRec() const { return Typ == eLandinfo ? neuRecLandinfo : TLandinfo{}; }
    void setRec(const TLandinfo& r);
    enumLandinfo GetTyp() const { return Typ; }
    bool Add();
    bool Change();
    void Clear();

protected:
    enumLandinfo Typ;
    // The stored state, source of the key; neuRecLandinfo below is the state to be written.
    TLandinfo iRecLandinfo{};
    TLandinfo neuRecLandinfo{};
    bool mitopendb = false;
};

class TdbLandinfo : public TdbLandinfoBase {
public:
    using TdbLandinfoBase::TdbLandinfoBase;
    bool FindeNr(Integer adif);
    void Korrektur();
};
