// US states ("KVSTATE") and counties ("KVCTY"): the layout object ToDatUSStateCounty, the record
// class TdbUSStateCountyBase (one object works on one of the two tables) and the finder class
// TdbUSStateCounty with the one-time county repair.
#pragma once

#include "foundation/qkstring.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/table_family.h"

#include <initializer_list>
#include <vector>

enum enumUSStateCounty { eUSState = 0, eUSCounty = 1 };

// A set of enumUSStateCounty, one bit per value.
struct enumsetUSStateCounty {
    Byte bits = 0;
    enumsetUSStateCounty() = default;
    enumsetUSStateCounty(std::initializer_list<enumUSStateCounty> l) {
        for (auto e : l) bits = static_cast<Byte>(bits | (1u << e));
    }
    bool has(enumUSStateCounty e) const { return (bits >> e) & 1u; }
};

#pragma pack(push, 1)
struct TStates {
    Integer dele;
    qkstring2 State;
    qkstring25 Name;
};
struct TCounty {
    Integer dele;
    qkstring2 State;
    qkstring25 County;
    qkstring6 KZ;
};
#pragma pack(pop)
static_assert(sizeof(TStates) == 33 && sizeof(TCounty) == 40);

class ToDatUSStateCounty : public ToDatFamilie<2> {
public:
    ToDatUSStateCounty();

    bool Open(enumsetUSStateCounty was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
        return ToDatFamilie::Open(was.bits, TreiberLocal, TreiberTyp);
    }
    void Close(enumsetUSStateCounty was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
        ToDatFamilie::Close(was.bits, closekomplett, TreiberLocal, TreiberTyp);
    }
    void Korrektur(enumDBKorrektur eK, enumsetUSStateCounty was, enumTreiberTyp TreiberTyp) {
        ToDatFamilie::Korrektur(eK, was.bits, TreiberTyp);
    }
    static String GetDatName(enumUSStateCounty was);

    std::vector<String> SpaltenStates;
    std::vector<String> SpaltenCounty;

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
    void KorrigiereArten(unsigned was, enumTreiberTyp TreiberTyp) override;
};

// The one layout object of the program (created by InitDatUSStateCounty, freed by DoneDatUSStateCounty).
extern ToDatUSStateCounty* oDatUSStateCounty;
void InitDatUSStateCounty();
void DoneDatUSStateCounty();

class TdbUSStateCountyBase : public TdbFamilie<ToDatUSStateCounty, oDatUSStateCounty> {
public:
    TdbUSStateCountyBase(enumUSStateCounty Typ, enumTreiberTyp TreiberTyp);

    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override;

    bool Add(enumDBAddTyp Fast);
    bool Change(enumDBChangeTyp Fast);
    void Clear();
    enumUSStateCounty GetTyp() const { return Typ; }

    String State() const;
    void SetState(const String& s);
    String Name() const;
    void SetName(const String& s);
    String County() const;
    void SetCounty(const String& s);
    String KZ() const;
    void SetKZ(const String& s);

    enumUSStateCounty Typ;
    TStates iRecState{}, neuRecState{};
    TCounty iRecCounty{}, neuRecCounty{};
};

class TdbUSStateCounty : public TdbUSStateCountyBase {
public:
    using TdbUSStateCountyBase::TdbUSStateCountyBase;

    bool FindeState(const String& s);
    bool FindeInNrName(const String& s);
    bool FindeStateName(const String& s);
    bool FindeCounty(const String& s);
    bool FindeCountyKZ(const String& s);
    bool FindeStateCounty(const String& state, const String& county);
    bool SearchState(const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchCountyKZ(const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    // The one-time repair of the county list; ends at once when VA / NEWPORT NEWS exists.
    void Korrektur();

private:
    bool isam() const { return TreiberTyp == eTreiberIsam; }
};
