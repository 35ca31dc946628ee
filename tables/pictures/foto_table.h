// The picture tables: country photos and thumbnails, QSL pictures ("QVQSL", "KV6QSL") and their
// thumbnails, QSL picture groups and the flags. ToDatFoto names and registers them, fills their
// key columns and converts older photo tables when they are opened.
#pragma once

#include "storage/dat_base.h"
#include "storage/db_base.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

enum enumFoto {
    eFlaggeklein = 0, eADIFFoto = 1, eQSLFotoQv = 2, eADIFFotoThumb = 3, eQSLFotoQvThumb = 4, eQSLGruppedb = 5,
    eQSLGruppe_dbalt_ = 6, eQSLGruppe_dbneu = 7, eFlagge = 8, eFotoListe = 9, eQSLFotoKv = 10, eADIFFotoTemp = 11,
    eVerzeichnisQSL = 12, eVerzeichnisQSLThumb = 13, eVerzeichnisDirekt = 14, eQSLFotoKvThumb = 15, eFotoDirekt = 16,
};
using enumsetFoto = std::uint32_t;  // kind k is bit k
constexpr enumsetFoto FotoSet(enumFoto e) { return enumsetFoto(1) << e; }

inline constexpr Integer kFotoBildMax = 64000;
inline constexpr Integer kFlaggeBildMax = 32000;

#pragma pack(push, 1)
struct TFotoRec {
    std::int32_t dele;
    std::int32_t ADIF;
    Byte Nr;
    std::int32_t BildLaenge;
    unsigned char Autor[4];
    unsigned char Titel[51];
    std::int32_t BildNr;
    Byte Locator[6];
    Byte Bild[kFotoBildMax];
};
struct TQSLFotoRec {
    std::int32_t dele;
    std::int32_t ADIF;
    std::int32_t QSLNr;
    Byte Nr;
    std::int32_t BildLaenge;
    unsigned char Titel[51];
    unsigned char Bemerkung[256];
    std::int32_t Rueckseite;
    Byte Einzeln;
    Byte istVerzeichnis;
    Byte Locator[6];
    Byte reserviert[93];
    Byte Bild[kFotoBildMax];
};
struct TQSLGruppeRec {
    Byte reserviert1[8];
    unsigned char Name[31];
    std::int32_t aQSLNr;
    Byte inKV6QSL;
    Byte reserviert2[9];
    std::int32_t BildLaenge;
    Byte Bild[kFotoBildMax];
};
struct TFlaggeRec {
    std::int32_t dele;
    std::int32_t ADIF;
    std::int32_t BildLaenge;
    Byte reserviert[12];
    Byte Bild[kFlaggeBildMax];
};
#pragma pack(pop)
static_assert(offsetof(TFotoRec, Bild) == 78 && sizeof(TFotoRec) == 64078);
static_assert(offsetof(TQSLFotoRec, Bild) == 429 && offsetof(TQSLFotoRec, Rueckseite) == 324 && sizeof(TQSLFotoRec) == 64429);
static_assert(offsetof(TQSLGruppeRec, BildLaenge) == 53 && sizeof(TQSLGruppeRec) == 64057);
static_assert(offsetof(TFlaggeRec, Bild) == 24 && sizeof(TFlaggeRec) == 32024);

// Stored lengths: head plus image, the image length clamped to the image block.
Integer FotoLaenge(const TFotoRec& r);
Integer QSLFotoLaenge(const TQSLFotoRec& r);
Integer QSLGruppeLaenge(const TQSLGruppeRec& r);
Integer FlaggeLaenge(const TFlaggeRec& r);

// What the layout needs from higher layers (the settings it reads itself: the layout's
// weitere.KV7FotosDa / OB7FotosDa, 2 for the names without "W", and the folder DirTemp).
struct TFotoHooks {
    // picture store: its correction of a kind (TdbFoto.Korrektur). Unset: none.
    std::function<void(enumFoto)> FotoKorrektur;
    // standard dialogs: progress of a photo table conversion: mode 0 start (total), 1 step, 2 end.
    // Unset: none shown.
    std::function<void(Integer modus, Integer wert, const String& text)> Fortschritt;
};
TFotoHooks& FotoHooks();

class ToDatFoto : public ToDatBase {
public:
    bool Open(enumsetFoto was, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp, const String& ordner = {});
    void Close(enumsetFoto was, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp);
    TdbTreiber* GetDB(Integer e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal, bool test);
    String GetDatName(Integer e) const;
    void Korrektur(enumDBKorrektur Code, enumsetFoto was, enumTreiberTyp TreiberTyp, TdbTreiber*& TrLocal);

    // Brings a photo or QSL table without "hatThumb" to the current column set (one transaction)
    // and makes sure the two indexes on "hatImage" and "hatThumb" exist.
    bool KonvertiereFotoTabelle(TdbTreiber* Tr);

    bool inKorrektur = false;
    enumsetFoto AktInitWas = 0;
    TdbTreiber *dbTreiberFotos = nullptr, *dbTreiberFotosThumb = nullptr, *dbTreiberFotosTemp = nullptr,
               *dbTreiberQSLFotos = nullptr, *dbTreiberQSLFotosThumb = nullptr, *dbTreiberQSLFotosKv3 = nullptr,
               *dbTreiberQSLFotoskv3Thumb = nullptr, *dbTreiberQSLGruppe_neu = nullptr, *dbTreiberFlaggen = nullptr,
               *dbTreiberFlaggenk = nullptr;

private:
    TdbTreiber** Shared(Integer e);
    bool OpenEine(enumFoto e, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp, const String& ordner);
};
extern ToDatFoto* oDatFoto;
