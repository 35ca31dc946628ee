// The map point tables: country, CQ-zone, ITU-zone, physical and German map outlines ("KVP",
// "KVPC", "KVPI", "KVPP", "KVPD"), and the outline cache streams they write for the map engine.
#pragma once

#include "storage/dat_base.h"
#include "storage/db_base.h"

#include <cstddef>
#include <cstdint>
#include <functional>

class TStream;

enum enumPunkte { ePunkte = 0, ePunkteCQ = 1, ePunkteITU = 2, ePunktePhysis = 3, ePunkteDL = 4 };
using enumsetPunkte = Byte;  // kind k is bit k
constexpr enumsetPunkte PunkteSet(enumPunkte e) { return static_cast<Byte>(1u << e); }

inline constexpr Integer kMaxPunkte = 8000;

#pragma pack(push, 1)
struct TSPunkt {
    float sg_x, sg_y;
};
struct TPunkte {
    std::int32_t dele;
    std::int32_t li_AnzPunkte;
    std::int32_t li_Nummer;
    Byte b_Farbe;
    std::int32_t li_ADIF;
    float sg_maxx, sg_maxy, sg_minx, sg_miny;
    Byte dummy[12];
    std::int32_t lastdatum;
    TSPunkt arr_TP[kMaxPunkte];
};
#pragma pack(pop)
static_assert(sizeof(TPunkte) == 64049 && offsetof(TPunkte, arr_TP) == 49 && offsetof(TPunkte, lastdatum) == 45);

// The point count of a record, clamped to 0..8000; the stored length 49 + 8 x count.
Integer PunkteAnzahl(const TPunkte& r);
Integer PunkteLaenge(const TPunkte& r);

// Progress of the map loading: Init sets the maximum of bar `was` (1..6), Progress its position,
// End has no effect on the window.
enum enumKarteLadeFortschritt { eKarteLadeFInit = 0, eKarteLadeFProgress = 1, eKarteLadeFEnd = 2 };
using PFortschrittKarteLade = std::function<void(enumKarteLadeFortschritt mode, Integer was, Int64 anz, Int64 max)>;

class ToDatPunkte : public ToDatBase {
public:
    bool Open(enumsetPunkte s, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp);
    void Close(enumsetPunkte s, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp);
    TdbTreiber* GetDB(Integer e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal);
    String GetDatName(Integer e) const;

    TdbTreiber* dbTreiber[5] = {};
};
extern ToDatPunkte* oDatPunkte;

class TdbPunkteBase : public TdbBase {
public:
    TdbPunkteBase(enumPunkte e, enumTreiberTyp TreiberTyp);
    ~TdbPunkteBase() override;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    Integer li_ADIF() const { return Typ == ePunkte ? neuRecPunkte.li_ADIF : 0; }
    void setLi_ADIF(Integer i) { if (Typ == ePunkte) neuRecPunkte.li_ADIF = i; }
    Integer b_Farbe() const { return neuRecPunkte.b_Farbe; }
    void setb_Farbe(Integer i) { neuRecPunkte.b_Farbe = static_cast<Byte>(i); }
    Integer li_AnzPunkte() const { return neuRecPunkte.li_AnzPunkte; }
    void setLi_AnzPunkte(Integer i) { neuRecPunkte.li_AnzPunkte = i; }
    enumPunkte GetTyp() const { return Typ; }
    const TPunkte& getRec() const { return neuRecPunkte; }
    TPunkte& Rec() { return neuRecPunkte; }

    bool Add();
    bool Change();
    void Clear();

protected:
    bool KindOk() const { return Typ >= ePunkte && Typ <= ePunkteDL; }
    enumPunkte Typ;
    TPunkte iRecPunkte{};
    TPunkte neuRecPunkte{};
    bool mitopendb = false;
};

class TdbPunkte : public TdbPunkteBase {
public:
    using TdbPunkteBase::TdbPunkteBase;
    bool FindeNr(Integer nr);
    bool SearchADIF(Integer adif, enumDBLimitTyp limit);
    Integer getAnzCacheBytes();
    void FillCache(TStream& vcache, TStream& amem, Integer FMode, const PFortschrittKarteLade& OnFortschritt);
};
