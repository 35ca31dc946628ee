// The one map data object of the program (oKarteDB): the polygons of the political world map, the
// physical map and the Germany map as binary caches of the map point tables, the world and Germany
// places, the lighthouses, the CQ and ITU zone outlines and a colour index per DXCC entity, with
// the small first/next readers the map drawing walks them with. Everything here runs on the UI
// thread; each reader keeps its cursor in the object, so one iteration per reader at a time.
#pragma once

#include "platform/rtl/streams.h"
#include "maps/engine/karte_modus.h"
#include "platform/rtl/types.h"
#include "tables/places/map_points_table.h"
#include "tables/places/places_table.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// Map fractions (0..1 over the rectangular world map, x from 168.75° W, y from the north pole)
// into degrees: longitude east positive, latitude north positive.
double skalarx2long(double x);
double skalary2lat(double y);

struct TPunktecq {
    std::int32_t li_AnzPunkte = 0;
    float sg_maxx = 0, sg_maxy = 0, sg_minx = 0, sg_miny = 0;
    std::array<TSPunkt, 500> arr_TP{};
};
using TPunktecqBlock = std::array<TSPunkt, 500>;
struct TPunkteITU {
    std::int32_t li_AnzPunkte = 0;
    float sg_maxx = 0, sg_maxy = 0, sg_minx = 0, sg_miny = 0;
    std::array<TSPunkt, 250> arr_TP{};
};
using TPunkteITUBlock = std::array<TSPunkt, 250>;

// Zone k (1-based) is slot k − 1.
using Tarraycq = std::array<TPunktecq, 46>;
using Tarrayitu = std::array<TPunkteITU, 88>;
// Entry i is the place or lighthouse of record number i; entry 0 and unfilled slots stay zero.
using TOrtearray = std::array<TOrtRec, 20001>;
using TOrtearrayDL = std::array<TOrtRec, 40001>;
using TLightHousearray = std::array<TLighthouseRec, 1501>;
// Entity n (1..1000) is slot n − 1.
using TarrAdifFarbe = std::array<Byte, 1000>;

// One polygon as the polygon readers deliver it; the caller owns it.
struct TDLPunktRec {
    std::int32_t _nummer = 0;
    Byte farbe_tc = 0;
    std::int32_t punkti = 0;
    TSPunkt punkted[kMaxPunkte];
    float minx = 0, maxx = 0, miny = 0, maxy = 0;
    std::int32_t adif = 0;  // world polygons only
};

// One entry of an index cache file: the record's bounding box and its byte offset in the data
// cache.
#pragma pack(push, 1)
struct Tmemrec {
    float minx, maxx, miny, maxy;
    std::int32_t apos;
};
#pragma pack(pop)
static_assert(sizeof(Tmemrec) == 20);

struct TPrefPos {
    double Long = 0, Lat = 0;
    Integer PosOffsetX = 0, PosOffsetY = 0, Groesse = 0;
    String DXCC, Prefix;
    Integer Nummer = 0;
};

class TKarteDB {
public:
    TKarteDB() = default;
    ~TKarteDB();
    TKarteDB(const TKarteDB&) = delete;
    TKarteDB& operator=(const TKarteDB&) = delete;

    // --- loading and release (UI thread)
    // Everything (true), or the polygon caches and the colour table only (false).
    void Init(bool vollstaendig);
    // Places, lighthouses and zones, when the world places are not loaded yet.
    void InitRest();
    // The two places arrays; a failure keeps what was loaded.
    void InitMapOrte();
    // Frees every stream, array and view and empties PrefPosArr; every reader then ends at once.
    void DeInit();

    // --- array readers: pointers into the arrays (valid until DeInit), nullptr at the end
    TOrtRec* OrteFirstRec();
    TOrtRec* OrteNextRec();
    TOrtRec* OrteDLFirstRec();
    TOrtRec* OrteDLNextRec();
    TLighthouseRec* LightHouseFirstRec();
    TLighthouseRec* LightHouseNextRec();
    TPunktecq* CQFirstRec();
    TPunktecq* CQNextRec();
    TPunkteITU* ITUFirstRec();
    TPunkteITU* ITUNextRec();

    // --- polygon readers: true when a polygon passed and was delivered into `punkt`; false at
    // the end, on a short read, an implausible index entry, an over-long record or a missing
    // cache. nwidth..swidth and nheight..sheight are the visible ranges, mAuflx/mAufly the
    // smallest width and height a polygon must have, RectGlobAz the display kind (0 flat, 1 globe,
    // 2 azimuthal), d_GlobusXMitte the globe's centre as a map fraction, durchgang the caller's
    // drawing pass.
    bool WeltPunkteFirstRec(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, Byte durchgang,
                            enumKarteZeichneModus zeichenmodus, Byte RectGlobAz, double d_GlobusXMitte, TDLPunktRec& punkt);
    bool WeltPunkteNextRec(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, Byte durchgang,
                           enumKarteZeichneModus zeichenmodus, Byte RectGlobAz, double d_GlobusXMitte, TDLPunktRec& punkt);
    bool WeltPhysisPunkteFirstRec(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, Byte RectGlobAz,
                                  double d_GlobusXMitte, TDLPunktRec& punkt);
    bool WeltPhysisPunkteNextRec(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, Byte RectGlobAz,
                                 double d_GlobusXMitte, TDLPunktRec& punkt);
    bool DLPunkteFirstRec(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, TDLPunktRec& punkt);
    bool DLPunkteNextRec(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, TDLPunktRec& punkt);
    // The header of each world polygon in cache order, without points or filter; a polygon across
    // the map's seam comes out with minx > maxx (and miny > maxy across the poles' rows).
    bool WeltPunkteMinFirstRec(Integer& Nummer, Integer& ADIF, float& minx, float& miny, float& maxx, float& maxy);
    bool WeltPunkteMinNextRec(Integer& Nummer, Integer& ADIF, float& minx, float& miny, float& maxx, float& maxy);

    // --- small operations
    // The colour index of the entity, 0 outside 1..1000 or before loading.
    Integer GetADIFFarbe(Integer ADIF) const;
    // Label offsets and zoom of the places entry `tag` (memory only; the zoom also goes into the
    // second Germany places table when the place is found there).
    void OrteSetPosOffset(Integer tag, Integer x, Integer y);
    void OrteDLSetPosOffset(Integer tag, Integer x, Integer y);
    void OrteDLSetZoom(Integer tag, Integer zoom);

    // --- data, in declared order
    std::unique_ptr<TMemoryStream> vcache1;  // physical map: data
    const Byte* pvcache1 = nullptr;          // view of vcache1's bytes, taken by the physical reader
    std::unique_ptr<TMemoryStream> vcache2;  // world map: data
    std::unique_ptr<TMemoryStream> vcache3;  // Germany map: data
    std::unique_ptr<TMemoryStream> aMem1;    // physical map: index
    const Byte* PMem1 = nullptr;             // view of aMem1's bytes, taken by the physical reader
    Integer Mem1position = 0;                // byte position of the physical reader in PMem1
    const Tmemrec* PMem1Pos = nullptr;       // the physical reader's current entry
    std::unique_ptr<TMemoryStream> aMem2;    // world map: index
    std::unique_ptr<TMemoryStream> aMem3;    // Germany map: index
    std::unique_ptr<Tarraycq> p_arraycq;
    std::unique_ptr<Tarrayitu> p_arrayitu;
    std::unique_ptr<TOrtearray> p_Ortearray;
    std::unique_ptr<TOrtearrayDL> p_OrtearrayDL;
    std::unique_ptr<TLightHousearray> p_LightHouseArray;
    std::unique_ptr<TarrAdifFarbe> p_arrAdifFarbe;
    Integer LighthouseIndex = 0, CQIndex = 0, ITUIndex = 0, OrteIndex = 0, OrteDLIndex = 0;
    std::vector<TPrefPos> PrefPosArr;  // filled by the prefix labels of the maps
    bool MapinitVollstaendig = false;  // places, lighthouses and zones loaded
    bool MapinitPunkte = false;        // polygon caches and colour table loaded

private:
    // Mode 0 everything, 1 polygon caches and colour table, 2 places, lighthouses and zones.
    void InitMapprocessor(Integer mode);
    void InitPunkte();
    void InitMapOrteAni();
    void InitLighthouseArray();
    void InitPunkteCQ();
    void InitPunkteITU();
    void InitPrefixADIFFarbe();

    bool WeltNaechste(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, Byte durchgang,
                      enumKarteZeichneModus zeichenmodus, Byte RectGlobAz, TDLPunktRec& punkt);
    bool PhysisNaechste(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, Byte RectGlobAz,
                        double d_GlobusXMitte, TDLPunktRec& punkt);
    bool DLNaechste(float swidth, float sheight, float nwidth, float nheight, float mAuflx, float mAufly, TDLPunktRec& punkt);

    Int64 mem2pos_ = 0;    // world reader's index position
    Int64 mem3pos_ = 0;    // Germany reader's index position
    Int64 minpos_ = 0;     // header reader's data position
};

// The program's map data object, made and freed by the module "maps.engine.db".
extern TKarteDB* oKarteDB;
TKarteDB& KarteDB();
