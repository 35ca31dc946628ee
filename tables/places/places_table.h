// The places tables: zones ("KVZIC"), places of the German and world maps ("KVOD", "QVOD2",
// "KVO", "QVO2"), lighthouses ("KVLH") and German postcode coordinates ("QVPK"); the layout
// ToDatOrte, the record class TdbOrteBase and the logic class TdbOrte (look-ups, corrections).
#pragma once

#include "storage/dat_base.h"
#include "storage/db_base.h"

#include <cstddef>
#include <cstdint>

// Declares packed record layouts for seven kinds of place data and the classes that work on them
// through table drivers. The kind in Typ decides which layout an object uses: the inline field
// accessors test it, answer 0 for a field the kind lacks and ignore a write to it. ToDatOrte holds
// one driver slot for each kind, and its Open and Close take several kinds at once as a bit set.
// TdbOrte adds look-ups and the conversion to the map engine's records, with no data of its own.
enum enumOrte { eITUCQ = 0, eOrteDL = 1, eOrteDL2 = 2, eOrteWelt = 3, eOrteWelt2 = 4, eLighthouse = 5, ePLZ = 6 };
using enumsetOrte = Byte;  // kind k is bit k
// For example eOrteWelt (3) gives 1 << 3 = 8 and ePLZ (6) gives 64. A Byte has room for kinds 0 to
// 7; a kind numbered 8 would be cut to an empty set.
constexpr enumsetOrte OrteSet(enumOrte e) { return static_cast<Byte>(1u << e); }

#pragma pack(push, 1)
struct TZoneITUCQ {
    std::int32_t dele, autore;
    char ITUCQ;
    unsigned char nummer[4];
    float long_, lat;
    std::int32_t posoffsetx, posoffsety;
    float minlong, maxlong, minlat, maxlat;
};
struct TOrte {
    std::int32_t dele, autore;
    unsigned char Name[51], Land[51];
    std::int32_t ADIF;
    unsigned char Bemerkung[51], Bemerkung2[51], dxflag[4];
    float Longitude, Latitude;
    std::int32_t Flag, Zoom;
    float Einwohner;
    std::int32_t posoffsetx, posoffsety;
    Byte was;
    Byte dummy[33];
};
struct TOrte2 {
    std::int32_t dele, autore;
    unsigned char Name[51];
    std::int32_t ADIF;
    unsigned char dxflag[4];
    float Longitude, Latitude;
    std::int32_t Flag, Zoom;
    float Einwohner;
    std::int32_t posoffsetx, posoffsety, altautore;
    Byte dummy[10];
};
struct TLightHouse {
    std::int32_t dele, autore, ADIF;
    unsigned char Nummer[7], DXCC[11], Name[51], IOTAnr[7];
    float Longitude, Latitude;
    std::int32_t Flag;
    unsigned char Bemerk[101];
    Byte dummy[30];
};
// Unlike the other layouts it has no dele field, so autore lies at offset 0 instead of 4, and its
// coordinates are doubles instead of floats.
struct TPLZKoord {
    std::int32_t autore, PLZ;
    double long_, lat;
    Byte dummy[20];
};
#pragma pack(pop)
// The sizes hold only with the packing above: with usual alignment TZoneITUCQ would take 48 bytes
// instead of 45, because long_ would move from offset 13 to 16. A field added to a layout has to
// be taken out of its dummy bytes to keep the size.
static_assert(sizeof(TZoneITUCQ) == 45 && sizeof(TOrte) == 282 && sizeof(TOrte2) == 109);
static_assert(sizeof(TLightHouse) == 231 && sizeof(TPLZKoord) == 44);
static_assert(offsetof(TOrte, was) == 248 && offsetof(TOrte2, altautore) == 95 && offsetof(TLightHouse, Bemerk) == 100);

// The map engine's records that the places feed.
#pragma pack(push, 1)
struct TOrtRec {
    unsigned char caption[51];
    std::int32_t tag, zoom;
    float longitude, latitude;
    std::int32_t posoffsetx, posoffsety;
    float groesse;
    Byte was;
    std::int32_t ADIF;
};
struct TLighthouseRec {
    unsigned char caption[81];
    std::int32_t tag;
    float longitude, latitude;
};
#pragma pack(pop)

class ToDatOrte : public ToDatBase {
public:
    bool Open(enumsetOrte s, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp);
    void Close(enumsetOrte s, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp);
    void Korrektur(enumDBKorrektur Code, enumsetOrte s, enumTreiberTyp TreiberTyp, TdbTreiber*& TrLocal);
    // Takes the kind itself, not a set: OrteSet(eOrteDL) is 2, which would be read here as
    // eOrteDL2. TrLocal is passed by value, so unlike Open and Close this call cannot replace the
    // caller's pointer.
    TdbTreiber* GetDB(Integer e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal, bool test);
    String GetDatName(Integer e) const;

    bool inKorrektur = false;
    // Indexed by enumOrte, 0 to 6; a new kind needs a larger array.
    TdbTreiber* dbTreiber[7] = {};
};
extern ToDatOrte* oDatOrte;

class TdbOrteBase : public TdbBase {
public:
    TdbOrteBase(enumOrte e, enumTreiberTyp TreiberTyp);
    ~TdbOrteBase() override;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    bool Add();
    bool Change();
    void Clear();
    enumOrte getTyp() const { return Typ; }
    // This and the next two getters return copies without testing the kind, so changing the result
    // does not change the object.
    TOrte getRecOrte() const { return neuRecOrte; }
    TOrte2 getRecOrte2() const { return neuRecOrte2; }
    TLightHouse getRecLighthouse() const { return neuRecLH; }

    Integer autore() const;
    String ITUCQ() const;
    void setITUCQ(StringView s);
    String Nummer() const;
    void setNummer(StringView s);
    Integer posoffsetx() const;
    void setPosoffsetx(Integer i);
    Integer posoffsety() const;
    void setPosoffsety(Integer i);
    // A result of 0 can mean a zone limit of 0 or a kind without limits; test getTyp() where that
    // matters.
    double minlong() const { return Typ == eITUCQ ? neuRecITUCQ.minlong : 0; }
    void setMinlong(double d) { if (Typ == eITUCQ) neuRecITUCQ.minlong = float(d); }
    double maxlong() const { return Typ == eITUCQ ? neuRecITUCQ.maxlong : 0; }
    void setMaxlong(double d) { if (Typ == eITUCQ) neuRecITUCQ.maxlong = float(d); }
    double minlat() const { return Typ == eITUCQ ? neuRecITUCQ.minlat : 0; }
    void setMinlat(double d) { if (Typ == eITUCQ) neuRecITUCQ.minlat = float(d); }
    double maxlat() const { return Typ == eITUCQ ? neuRecITUCQ.maxlat : 0; }
    void setMaxlat(double d) { if (Typ == eITUCQ) neuRecITUCQ.maxlat = float(d); }
    String Name() const;
    void setName(StringView s);
    String Land() const;
    void setLand(StringView s);
    Integer ADIF() const;
    void setADIF(Integer i);
    String Bemerkung() const;
    void setBemerkung(StringView s);
    String Bemerkung2() const;
    void setBemerkung2(StringView s);
    String dxflag() const;
    void setDxflag(StringView s);
    double Longitude() const;
    void setLongitude(double d);
    double Latitude() const;
    void setLatitude(double d);
    Integer Flag() const;
    void setFlag(Integer i);
    Integer Zoom() const;
    void setZoom(Integer i);
    double Einwohner() const;
    void setEinwohner(double d);
    Integer was() const { return Welt() ? neuRecOrte.was : 0; }
    // One byte is stored, so 0 to 255 come back unchanged, while 300 would come back as 44.
    void setWas(Integer i) { if (Welt()) neuRecOrte.was = static_cast<Byte>(i); }
    Integer altautore() const { return Typ == eOrteDL2 ? neuRecOrte2.altautore : 0; }
    void setAltautore(Integer i) { if (Typ == eOrteDL2) neuRecOrte2.altautore = i; }
    String DXCC() const;
    void setDXCC(StringView s);
    String IOTAnr() const;
    void setIOTAnr(StringView s);
    Integer PLZ() const { return Typ == ePLZ ? neuRecPLZ.PLZ : 0; }
    void setPLZ(Integer i) { if (Typ == ePLZ) neuRecPLZ.PLZ = i; }

protected:
    // eOrteDL counts here too, because the test is about the layout and not the map; eOrteDL2 does
    // not, as it uses TOrte2.
    bool Welt() const { return Typ == eOrteDL || Typ == eOrteWelt || Typ == eOrteWelt2; }  // kinds with TOrte
    void* Rec(bool neu);
    Integer RecGroesse() const;

    enumOrte Typ;
    // An object carries a pair of records for each of the five layouts, zeroed at the start,
    // although its kind uses just one pair. The accessors here work on the neuRec half.
    TZoneITUCQ iRecITUCQ{}, neuRecITUCQ{};
    TOrte iRecOrte{}, neuRecOrte{};
    TOrte2 iRecOrte2{}, neuRecOrte2{};
    TLightHouse iRecLH{}, neuRecLH{};
    TPLZKoord iRecPLZ{}, neuRecPLZ{};
    bool mitopendb = false;
};

class TdbOrte : public TdbOrteBase {
public:
    using TdbOrteBase::TdbOrteBase;
    bool FindeName(StringView s, bool genau);
    bool FindeNr(Integer nr);
    bool FindeNr(StringView nummer);
    bool SearchTyp(StringView key, enumDBLimitTyp limit);
    void Rec2OrteRec(TOrtRec& r) const;
    void Rec2Orte2Rec(TOrtRec& r) const;
    void Rec2LighthouseRec(TLighthouseRec& r) const;
    void Korrektur();
};
