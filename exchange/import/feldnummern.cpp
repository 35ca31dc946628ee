/*
 * Reads and writes the column numbers of three record types through one field enum, so that
 * callers can loop over the fields instead of naming members. For TLZuvuzev and TImport a table
 * indexed by the enum gives offset and width, and lies and schreibe do the raw access.
 * TImporteinstellung keeps its numbers in byte arrays and single bytes, so it is reached by
 * comparing enum ranges. A field outside the enum's range reads as 0 and is not written.
 */
#include "exchange/import/feldnummern.h"

#include "exchange/import/import_definitionen.h"
#include "tables/small/import_settings.h"

#include <cstddef>
#include <cstring>

namespace {

struct TOrt {
    std::size_t off;
    Byte breite;
};

#define KV_F(R, m) TOrt{offsetof(R, m), static_cast<Byte>(sizeof(R::m))}
// The order must match enumFeldNr entry for entry, because the enum value is the table index; a
// swapped pair would silently reach the wrong member. The parameters cover the three members that
// the two records spell differently.
#define KV_FELDER(R, cp, cs, sub)                                                                                    \
    {KV_F(R, RufZNr), KV_F(R, ModeNr), KV_F(R, FreqNr), KV_F(R, BandNr), KV_F(R, QSLrNr), KV_F(R, DXCCNr),          \
     KV_F(R, DOKNr), KV_F(R, IOTANr), KV_F(R, LocatorNr), KV_F(R, DatumNr), KV_F(R, UTCNr), KV_F(R, CQNr),          \
     KV_F(R, KontinentNr), KV_F(R, StateNr), KV_F(R, CountyNr), KV_F(R, WAENr), KV_F(R, QSLsNr), KV_F(R, ITUNr),    \
     KV_F(R, NameNr), KV_F(R, QTHNr), KV_F(R, RSTsNr), KV_F(R, RSTrNr), KV_F(R, SATNr), KV_F(R, QSLviaNr),         \
     KV_F(R, UTCEndNr), KV_F(R, Freq2Nr), KV_F(R, Band2Nr), KV_F(R, NrNr), KV_F(R, RemNr), KV_F(R, RSTWKDNr),       \
     KV_F(R, WKDNr), KV_F(R, EigLocNr), KV_F(R, MyTRXNr), KV_F(R, MyAntNr), KV_F(R, MyPWrNr), KV_F(R, SpecialNr),  \
     KV_F(R, L1Nr), KV_F(R, L2Nr), KV_F(R, L3Nr), KV_F(R, L4Nr), KV_F(R, L5Nr), KV_F(R, L6Nr), KV_F(R, LDKNr),      \
     KV_F(R, M1Nr), KV_F(R, M2Nr), KV_F(R, M3Nr), KV_F(R, M4Nr), KV_F(R, M5Nr), KV_F(R, M6Nr), KV_F(R, AGCWNr),     \
     KV_F(R, DIGNr), KV_F(R, MFNr), KV_F(R, ExCallNr), KV_F(R, CallRemNr), KV_F(R, LogNotizNr),                     \
     KV_F(R, CallNotizNr), KV_F(R, cp), KV_F(R, cs), KV_F(R, L7Nr), KV_F(R, L8Nr), KV_F(R, L9Nr), KV_F(R, L10Nr),   \
     KV_F(R, M7Nr), KV_F(R, M8Nr), KV_F(R, M9Nr), KV_F(R, M10Nr), KV_F(R, sub)}

const TOrt kLL[fnAnzahl] = KV_FELDER(TLZuvuzev, cprefixnr, csuffixnr, SubModeNr);
const TOrt kImport[fnAnzahl] = KV_FELDER(TImport, CPrefixNr, CSuffixNr, SubmodeNr);

#undef KV_FELDER
#undef KV_F

Integer lies(const void* rec, const TOrt& o) {
    const Byte* p = static_cast<const Byte*>(rec) + o.off;
    // Any width other than 1 is taken as four bytes, so a two-byte member would be read together
    // with its neighbour.
    if (o.breite == 1) return *p;
    std::int32_t v = 0;
    std::memcpy(&v, p, 4);
    return v;
}

void schreibe(void* rec, const TOrt& o, Integer wert) {
    Byte* p = static_cast<Byte*>(rec) + o.off;
    if (o.breite == 1) {
        *p = static_cast<Byte>(wert);
        return;
    }
    const std::int32_t v = wert;
    std::memcpy(p, &v, 4);
}

bool gueltig(enumFeldNr f) { return f < fnAnzahl; }

}  // namespace

Integer FeldNr(const TLZuvuzev& ll, enumFeldNr f) { return gueltig(f) ? lies(&ll, kLL[f]) : 0; }
void SetzeFeldNr(TLZuvuzev& ll, enumFeldNr f, Integer wert) {
    if (gueltig(f)) schreibe(&ll, kLL[f], wert);
}
Integer FeldNr(const TImport& r, enumFeldNr f) { return gueltig(f) ? lies(&r, kImport[f]) : 0; }
void SetzeFeldNr(TImport& r, enumFeldNr f, Integer wert) {
    if (gueltig(f)) schreibe(&r, kImport[f], wert);
}

namespace {

// The byte of a field among the import setting's 56 column bytes, which keep an order of their
// own: date and time after frequency and band, the call note before the log note.
size_t AssiByte(enumFeldNr f) {
    // The cases shuffle places 4 to 10 and swap 54 and 55, so no two fields share a byte: fnQSLr
    // is 4 in the enum but byte 6 here, while fnDatum, 9 in the enum, takes byte 4.
    switch (f) {
        case fnDatum: return 4;
        case fnUTC: return 5;
        case fnQSLr: return 6;
        case fnDXCC: return 7;
        case fnDOK: return 8;
        case fnIOTA: return 9;
        case fnLocator: return 10;
        case fnCallNotiz: return 54;
        case fnLogNotiz: return 55;
        default: return f;
    }
}

}  // namespace

Integer AssiFeldNr(const TImporteinstellung& r, enumFeldNr f) {
    if (f < fnCPrefix) return r.assiNr[AssiByte(f)];
    if (f == fnCPrefix) return r.assiCPrefixNr;
    if (f == fnCSuffix) return r.assiCSuffixNr;
    // Everything below fnL7 is ruled out by now, so the index runs from 0 to 7: fnM7 gives 62 - 58
    // = 4.
    if (f < fnSubMode) return r.assiNr2[f - fnL7];
    if (f == fnSubMode) return r.assiSubModeNr;
    return 0;
}

enumFeldNr FeldNrL(Integer i) {
    // The enum holds L1 to L6 and L7 to L10 as two separate runs. Any other i gives fnAnzahl,
    // which the accessors read as 0 and ignore on writing.
    if (i >= 1 && i <= 6) return static_cast<enumFeldNr>(fnL1 + i - 1);
    if (i >= 7 && i <= 10) return static_cast<enumFeldNr>(fnL7 + i - 7);
    return fnAnzahl;
}
enumFeldNr FeldNrM(Integer i) {
    if (i >= 1 && i <= 6) return static_cast<enumFeldNr>(fnM1 + i - 1);
    if (i >= 7 && i <= 10) return static_cast<enumFeldNr>(fnM7 + i - 7);
    return fnAnzahl;
}

void SetzeAssiFeldNr(TImporteinstellung& r, enumFeldNr f, Integer wert) {
    const Byte b = static_cast<Byte>(wert);
    if (f < fnCPrefix) r.assiNr[AssiByte(f)] = b;
    else if (f == fnCPrefix) r.assiCPrefixNr = b;
    else if (f == fnCSuffix) r.assiCSuffixNr = b;
    else if (f < fnSubMode) r.assiNr2[f - fnL7] = b;
    else if (f == fnSubMode) r.assiSubModeNr = b;
}
