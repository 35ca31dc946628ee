// The record images of the award tables, byte for byte as the tables' "Rec" column and the filter
// transfer file hold them: packed, little-endian, texts a length byte and Windows-1252 characters.
// TFilter and TRegel store only their fixed part and the condition lists in use (RBlockGroesse).
#pragma once

#include "foundation/qkstring.h"
#include "platform/rtl/types.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// One condition as stored: operator, value, field (0 ends the list). The program's own form of a
// condition is PHListE (core/settings/setup_weitere.h).
struct PHListESatz {
    Byte opNr;
    qkstring255 bedingung;
    Byte FeldNr;
    Byte inStrList;
    qkstring45 inDatei;
    Byte dummy[2];
};
using arrPHListE_10 = PHListESatz[10];

// A condition list: its number within the filter or rule (0 = free element) and ten conditions.
struct recPHListE {
    Byte Kennz;
    arrPHListE_10 arr;
};

struct TFilter {
    std::int32_t Dele;
    std::int32_t autore;
    qkstring100 Name;
    qkstring100 DName;
    qkstring20 DAusgeber;
    qkstring4 DPrefix;
    qkstring20 Klasse;
    qkstring100 Bemerkung;
    std::int32_t DipNr;
    char Eig;
    std::int32_t RefOrig;
    std::int32_t RefNotiz;
    std::int32_t DatumVon;
    std::int32_t DatumBis;
    std::int32_t ZeitVon;
    std::int32_t ZeitBis;
    Byte DatumIndex;
    Byte ZeitIndex;
    Byte Gueltigkeitindex;
    Byte Ausnahmenindex;
    Byte GueltigkeitAnz;
    Byte AusnahmenAnz[20];
    Byte AusnahmenChecked[20];
    Byte dummy[57];
    std::int32_t RBlockGroesse;
    recPHListE RB[20];
};

struct TRegel {
    std::int32_t Dele;
    std::int32_t autore;
    qkstring100 Name;
    std::int32_t RefFilter;
    std::int32_t RefRegel;
    char RegelTyp;
    std::int32_t AEinzelAnz[14];
    std::int32_t BAnzahl;
    std::int32_t BFeldNr;
    std::int32_t CFeldNr;
    qkstring100 CWort;
    qkstring10 CNr;
    Byte stoperfuellt;
    std::int32_t AAnzahl;
    std::int32_t ErfuelltAnzahl[5];
    qkstring100 CWortTemp;
    Byte dummy[250];
    std::int32_t RBlockGroesse;
    recPHListE RB[20];
};

// An award of the catalogue.
struct TDiplom {
    std::int32_t Dele;
    std::int32_t autore;
    qkstring100 Name;
    qkstring20 DAusgeber;
    qkstring50 DAusschreibung;
    std::int32_t Eindatum;
    std::int32_t Editdatum;
    std::int32_t Aktdatum;
    qkstring25 MVorname;
    qkstring40 MNachname;
    qkstring4 MLandKZ;
    qkstring8 MPLZ;
    qkstring30 MOrt;
    qkstring50 MStrasse;
    qkstring8 MHausnr;
    qkstring6 MCall;
    qkstring5 MAnrede;
    qkstring255 Kurztext;
    qkstring4 DPrefix;
    qkstring10 DipText;
    std::int32_t DipNr;
    char Worked;
    qkstring4 Punkte;
    qkstring4 Punktziel;
    qkstring10 EigText;
    qkstring9 QRT;
    char Eigene;
    Byte dummy[100];
};

#pragma pack(pop)

// Sizes of the varying records: one list, the whole block, the fixed parts.
inline constexpr Integer kListeGroesse = 3071;
inline constexpr Integer kListenMax = 20;
inline constexpr Integer kBlockGroesse = kListeGroesse * kListenMax;
inline constexpr Integer kFilterFest = 493;
inline constexpr Integer kRegelFest = 678;
inline constexpr Integer kNotizFest = 1016;
inline constexpr Integer kNotizMax = 60000;

static_assert(sizeof(PHListESatz) == 307 && offsetof(PHListESatz, FeldNr) == 257 && offsetof(PHListESatz, inDatei) == 259);
static_assert(sizeof(recPHListE) == kListeGroesse);
static_assert(offsetof(TFilter, Name) == 8 && offsetof(TFilter, DName) == 109 && offsetof(TFilter, DAusgeber) == 210);
static_assert(offsetof(TFilter, DPrefix) == 231 && offsetof(TFilter, Klasse) == 236 && offsetof(TFilter, Bemerkung) == 257);
static_assert(offsetof(TFilter, DipNr) == 358 && offsetof(TFilter, Eig) == 362 && offsetof(TFilter, RefOrig) == 363);
static_assert(offsetof(TFilter, RefNotiz) == 367 && offsetof(TFilter, DatumIndex) == 387 && offsetof(TFilter, GueltigkeitAnz) == 391);
static_assert(offsetof(TFilter, AusnahmenAnz) == 392 && offsetof(TFilter, AusnahmenChecked) == 412 && offsetof(TFilter, dummy) == 432);
static_assert(offsetof(TFilter, RBlockGroesse) == 489 && offsetof(TFilter, RB) == kFilterFest && sizeof(TFilter) == 61913);
static_assert(offsetof(TRegel, RefFilter) == 109 && offsetof(TRegel, RegelTyp) == 117 && offsetof(TRegel, AEinzelAnz) == 118);
static_assert(offsetof(TRegel, BAnzahl) == 174 && offsetof(TRegel, CWort) == 186 && offsetof(TRegel, CNr) == 287);
static_assert(offsetof(TRegel, stoperfuellt) == 298 && offsetof(TRegel, AAnzahl) == 299 && offsetof(TRegel, ErfuelltAnzahl) == 303);
static_assert(offsetof(TRegel, CWortTemp) == 323 && offsetof(TRegel, dummy) == 424 && offsetof(TRegel, RBlockGroesse) == 674);
static_assert(offsetof(TRegel, RB) == kRegelFest && sizeof(TRegel) == 62098);
static_assert(offsetof(TDiplom, DAusschreibung) == 130 && offsetof(TDiplom, Eindatum) == 181 && offsetof(TDiplom, MVorname) == 193);
static_assert(offsetof(TDiplom, MAnrede) == 372 && offsetof(TDiplom, Kurztext) == 378 && offsetof(TDiplom, DPrefix) == 634);
static_assert(offsetof(TDiplom, DipNr) == 650 && offsetof(TDiplom, Worked) == 654 && offsetof(TDiplom, EigText) == 665);
static_assert(offsetof(TDiplom, QRT) == 676 && offsetof(TDiplom, Eigene) == 686 && sizeof(TDiplom) == 787);

// The number of lists a stored block size names: a size that is no multiple of a list, above the
// block or beyond the `gespeichert` bytes behind the fixed part counts only the whole lists that
// are there.
Integer ListenImBlock(std::int32_t RBlockGroesse, Integer gespeichert);
// True when no condition of the list has both operator and field set.
bool ListeLeer(const recPHListE& r);

namespace kv::detail {
// The award folder, made when missing (a new user has none): the award databases live there.
void LegeDiplomOrdnerAn();
// The condition-list block of a filter or rule record (TFilter, TRegel): compact it (answers the
// lists kept), read, store and free the list of one Kennz.
template <class R>
Integer Verdichte(R& rec);
template <class R>
bool HoleListe(const R& rec, recPHListE& r, Byte kennz);
template <class R>
void SetzeListe(R& rec, const recPHListE& r);
template <class R>
void LoescheListe(R& rec, Byte kennz);
}  // namespace kv::detail
