// TStatControlMatrixFkt: the band-by-mode matrix data of the statistics window, computed from the
// logbook's statistics counters (never from the QSOs). The overview counts per band and mode column
// how many DOKs were worked and confirmed (dokarray), or per DXCC/WAE entity, band and column
// whether it was worked and confirmed (dxarray); the single matrix holds the marks of every DOK of
// one band and mode group, or of every entity (tsmatrix). One object for the whole program
// (oStatControlMatrixFkt), made and freed by the module statistics.matrix. UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "tables/small/statistik_typen.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class TdbProject;
class TStringList;

enum enumMatrixFortschritt : Byte {
    eMatrixFInit,
    eMatrixFProgress,
    eMatrixFEnd,
    eMatrixUebersichtFInit,
    eMatrixUebersichtFProgress,
    eMatrixUebersichtFEnd,
};

// Progress of a run (mode, position, maximum); setting abbruchangefordert stops it, what was done
// so far stays. Called on the UI thread.
using PFortschrittMatrix = std::function<void(enumMatrixFortschritt mode, Integer pos, Integer max, bool& abbruchangefordert)>;

// DOK overview: side × 180 + (column − 1) × 30 + (band position − 1); side 0 confirmed, 1 worked;
// columns 1 CW, 2 FM, 3 Phone, 4 Digital, 5 FT8/FT4, 6 all modes.
using Tdokarray = std::array<std::int32_t, 360>;
// DXCC/WAE overview flags: (entity − 1) × 360 + (band − 1) × 12 + (column − 1) × 2 + side; side 0
// confirmed, 1 worked; columns 1 CW, 2 Phone and FM, 3 Digital, 4 other modes (SAT), 5 FT8/FT4,
// 6 all modes; band position 30 is every band.
using Tdxarray = std::array<bool, 180000>;

constexpr Integer kMatrixEntitaeten = 500;
constexpr Integer kMatrixBandAlle = 30;

constexpr Integer DokIndex(Integer seite, Integer spalte, Integer band) { return seite * 180 + (spalte - 1) * 30 + (band - 1); }
constexpr Integer DxIndex(Integer entitaet, Integer band, Integer spalte, Integer seite) {
    return (entitaet - 1) * 360 + (band - 1) * 12 + (spalte - 1) * 2 + seite;
}

class TStatControlMatrixFkt {
public:
    TStatControlMatrixFkt() = default;
    ~TStatControlMatrixFkt();
    TStatControlMatrixFkt(const TStatControlMatrixFkt&) = delete;
    TStatControlMatrixFkt& operator=(const TStatControlMatrixFkt&) = delete;

    // Frees tsmatrix, dokarray and dxarray.
    void reset();
    // Stores the choices; neuewerte: the data prepared so far is stale (then it was freed). An
    // empty marks text stands for the QSL settings' marks.
    void InitWerte(const String& statbestaetigtzeichen, TdbProject* dbProjectFest, enumsetStatTyp StatWas,
                   const String& sStatDXCC, bool mitSDOK_oder_Del, bool& neuewerte, bool allebaender);
    // The single matrix of the tag ((band position − 1) × 6 + mode column; −1: the last one) into
    // tsmatrix and sCaption.
    void EinzelMatrixDB(Integer matrixtag);
    // The overview of the kind into dokarray (DOK) or dxarray (DXCC, WAE) and sCaption.
    void UebersichtDB();

    // The kind the data is of: DOK, else DXCC when StatWas holds it, else WAE.
    bool IstDOK() const { return StatIn(stDOK, StatWas); }
    bool IstDXCC() const { return !IstDOK() && StatIn(stDXCC, StatWas); }
    // Counts of the DOK overview (0 before a count); band 1..30, column 1..6.
    Integer DOKAnzahl(Integer band, Integer spalte, bool bestaetigt) const;
    // Entities of the DXCC/WAE overview whose flag is set (0 before a count).
    Integer DXAnzahl(Integer band, Integer spalte, bool bestaetigt) const;
    // Band code and caption of a tag (band position 30: every band, titled "alle").
    static Char BandCodeVonTag(Integer tag);
    static String BandTitel(Integer bandposition);

    String statbestaetigtzeichen;
    TdbProject* dbProjectFest = nullptr;  // not owned
    String sStatDXCC;
    bool mitSDOK_oder_Del = false;
    bool InMatrix = false;
    bool allebaender = false;
    PFortschrittMatrix OnFortschritt;
    Integer matrixtag = 0;
    std::unique_ptr<Tdokarray> dokarray;
    std::unique_ptr<Tdxarray> dxarray;
    std::unique_ptr<TStringList> tsmatrix;
    enumsetStatTyp StatWas = 0;
    String sCaption;
    bool ForceReset = false;

private:
    bool Melde(enumMatrixFortschritt mode, Integer pos, Integer max);
    void EinzelDOK(class TdbStatistik& st, Char bc, Byte gruppen, const String& teil);
    void EinzelDX(class TdbStatistik& st, Char bc, Byte gruppen, const String& teil);
    void UebersichtDOK(class TdbStatistik& st);
    void UebersichtDX(class TdbStatistik& st);
};

extern TStatControlMatrixFkt* oStatControlMatrixFkt;
TStatControlMatrixFkt& StatControlMatrixFkt();

// The module's start and end: the object and the DXCC award summary's role over it.
void StatMatrixRegistrieren();
void StatMatrixAbmelden();
bool StatMatrixLebt();
