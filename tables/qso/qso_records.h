// The stored records of the QSO tables: the QSO record TZuvuzevTs (23-byte header and an
// 8000-byte field block), the old-format record TZuvUzevN2000, the QSL-via record TQSLvia and the
// log-note record TLogNotiz, plus the column definition DBFeld of positional logbook layouts.
// All layouts are byte-exact and little-endian; texts are Windows-1252, one byte per character.
#pragma once

#include "foundation/qkstring.h"
#include "storage/project/project_records.h"
#include "platform/rtl/types.h"

#include <array>
#include <bit>
#include <cstddef>
#include <string_view>

static_assert(std::endian::native == std::endian::little, "stored records are little-endian");

inline constexpr Integer LBGroesse = 8000;      // bytes of the field block
inline constexpr Integer ZuvuzevKopf = 23;      // bytes in front of the field block
inline constexpr Integer LBWertMax = 253;       // characters of one format-9 value

#pragma pack(push, 1)

struct TZuvuzevTs {
    Integer dele = 0;       // deletion link of the indexed files; 0 in live records
    Integer autore = 0;     // record number
    Integer LBLaenge = 0;   // bytes of LB in use
    Byte reserviert1 = 0;
    Byte reserviert2 = 0;
    Byte abgleich = 0;      // 1: waits for the reconciliation with the reference data
    Byte dummy[8] = {};
    Byte LB[LBGroesse] = {};
};
using PZuvuzevTs = TZuvuzevTs*;

struct TQSLvia {
    Integer dele = 0;
    qkstring14 qvCall;
    Integer qvDatum = 0;
    Integer qvZeit = 0;
    qkstring10 qvQSL_via;
    Byte dummy[25] = {};
};

struct TLogNotiz {
    Integer dele = 0;
    Integer lnLogB = 0;
    qkstring14 lnCall;
    Integer lnDate = 0;
    Integer lnTime = 0;
    char lnNote[282] = {};
    Byte lndummy = 0;
};

#pragma pack(pop)

static_assert(sizeof(TZuvuzevTs) == 8023 && offsetof(TZuvuzevTs, abgleich) == 14 &&
              offsetof(TZuvuzevTs, LB) == 23);
static_assert(sizeof(TZuvUzevN2000) == 293 && offsetof(TZuvUzevN2000, amDatum) == 40 &&
              offsetof(TZuvUzevN2000, amFreq1_r48) == 52 && offsetof(TZuvUzevN2000, amIOTANr) == 64 &&
              offsetof(TZuvUzevN2000, amQSL_w) == 168 && offsetof(TZuvUzevN2000, amDXCC) == 196 &&
              offsetof(TZuvUzevN2000, amState) == 255 && offsetof(TZuvUzevN2000, selektiert) == 272 &&
              offsetof(TZuvUzevN2000, amDOK8) == 281);
static_assert(sizeof(TQSLvia) == 63 && offsetof(TQSLvia, qvQSL_via) == 27);
static_assert(sizeof(TLogNotiz) == 314 && offsetof(TLogNotiz, lnNote) == 31);
static_assert(sizeof(DBFeld) == 33 && offsetof(DBFeld, anz) == 17 && offsetof(DBFeld, Format) == 19);

double Real48ToDouble(const TReal48& r);
// Values beyond the Real48 range become the largest magnitude; values too small become 0.
TReal48 DoubleToReal48(double d);

// Format 9 field block ------------------------------------------------------------------------

// The value of field `nr` (empty when absent or when the entry list is damaged before it).
AnsiString LBFeldLesen9(const TZuvuzevTs& rec, Byte nr);
// Every field of the block in one walk: werte[nr] is what LBFeldLesen9(rec, nr) answers, as a
// view into rec (empty for absent fields); valid while rec is unchanged.
void LBFelderLesen9(const TZuvuzevTs& rec, std::array<std::string_view, 256>& werte);
// As above for a `werte` that is empty but for the `anzahl` numbers listed in `gesetzt` (what the
// last call left there): only those are cleared. Lists the numbers it sets in `gesetzt` and
// returns their count.
Integer LBFelderLesen9(const TZuvuzevTs& rec, std::array<std::string_view, 256>& werte, std::array<Byte, 256>& gesetzt,
                       Integer anzahl);

enum class enumLBSchreiben {
    eLBGeschrieben,     // stored, removed, or nothing to do (empty value for an absent field)
    eLBVoll,            // the block has no room for the value; the record is unchanged
    eLBBeschaedigt,     // the entry list is damaged; the record is unchanged
};
// Stores `wert` (cut to 253 bytes) as field `nr`; an empty value removes the entry. The block
// never grows beyond 8000 bytes; bytes behind the new LBLaenge are 0.
enumLBSchreiben LBFeldSchreiben9(TZuvuzevTs& rec, Byte nr, std::string_view wert);

// Positional formats ---------------------------------------------------------------------------

// Field `index` (from 1) of a format 6 block: length-prefixed fields in index order.
String LBFeldLesen6(const TZuvuzevTs& rec, Integer index);
// Field `index` of a fixed-column block (formats 1 and 3); `felder` holds the 52 column
// definitions. Format 3 keeps its used length in the first byte of LB.
String LBFeldLesenFest(const TZuvuzevTs& rec, const DBFeld* felder, Integer index, bool format3);
// Writes exactly `anz` bytes of column `index` (format 1): the text cut or padded with blanks.
void LBFeldSchreibenFest(TZuvuzevTs& rec, const DBFeld* felder, Integer index, const String& wert);
// Field `index` of a separated block: format 2 the short string in LB, the others (7, 14, 15, 16)
// the first LBLaenge bytes.
String LBFeldLesenGetrennt(const TZuvuzevTs& rec, Char trennz, Integer index, bool format2);
// The conversion a value passes before it is written into a positional column.
String LBFestKonvertiere(const DBFeld& f, const String& wert);
