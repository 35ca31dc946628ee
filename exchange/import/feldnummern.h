// The column-number fields that the foreign-log definition, the stored import definitions and the
// import settings share: which column of a foreign log carries which QSO field (1 to 52, 0 none).
// The records hold them at different places and widths; these routines reach them by the field.
#pragma once

#include "platform/rtl/types.h"
#include "storage/project/project_records.h"

struct TImport;
struct TImporteinstellung;

// In the order of the stored import definition (and of the import settings' column bytes).
enum enumFeldNr : Byte {
    fnRufZ, fnMode, fnFreq, fnBand, fnQSLr, fnDXCC, fnDOK, fnIOTA, fnLocator, fnDatum, fnUTC, fnCQ, fnKontinent,
    fnState, fnCounty, fnWAE, fnQSLs, fnITU, fnName, fnQTH, fnRSTs, fnRSTr, fnSAT, fnQSLvia, fnUTCEnd, fnFreq2,
    fnBand2, fnNr, fnRem, fnRSTWKD, fnWKD, fnEigLoc, fnMyTRX, fnMyAnt, fnMyPWr, fnSpecial, fnL1, fnL2, fnL3, fnL4,
    fnL5, fnL6, fnLDK, fnM1, fnM2, fnM3, fnM4, fnM5, fnM6, fnAGCW, fnDIG, fnMF, fnExCall, fnCallRem, fnLogNotiz,
    fnCallNotiz, fnCPrefix, fnCSuffix, fnL7, fnL8, fnL9, fnL10, fnM7, fnM8, fnM9, fnM10, fnSubMode,
    fnAnzahl,
};

// The field of a definition; a value is written at the field's own width (a one-byte field keeps
// the low byte).
Integer FeldNr(const TLZuvuzev& ll, enumFeldNr f);
void SetzeFeldNr(TLZuvuzev& ll, enumFeldNr f, Integer wert);
Integer FeldNr(const TImport& r, enumFeldNr f);
void SetzeFeldNr(TImport& r, enumFeldNr f, Integer wert);
// The column bytes of the import settings (assiRufZNr ... assiSubModeNr).
Integer AssiFeldNr(const TImporteinstellung& r, enumFeldNr f);
// Writes the low byte of wert.
void SetzeAssiFeldNr(TImporteinstellung& r, enumFeldNr f, Integer wert);

// The fields of the additional QSO fields L1..L10 and M1..M10 (i from 1).
enumFeldNr FeldNrL(Integer i);
enumFeldNr FeldNrM(Integer i);
