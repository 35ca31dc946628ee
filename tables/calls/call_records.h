// Record images of the call tables and the variable data block of the call list and the call
// background data: one entry per field (length byte, field number, text), packed at the start of
// the 2000-byte block.
#pragma once

#include "foundation/qkstring.h"
#include "platform/rtl/types.h"

#include <cstddef>

enum enumCall {
    eCallHG = 0,
    eCallCB = 1,
    eCallHG2 = 2,
    eCallCB2 = 3,
    eCallCBNotiz = 4,
    eCallCBKv2 = 5,
    eCallHGKv2 = 6,
    eCallContLoc = 7,
    eCallHGUpd = 8
};
using enumsetCall = Word;
constexpr enumsetCall CallSet(enumCall k) { return static_cast<enumsetCall>(1u << k); }

constexpr Integer kCallDatenLaenge = 2000;

#pragma pack(push, 1)
struct CallDat {
    Integer Dele;
    qkstring14 CALL;
    Integer CDLaenge;
    Byte cDaten[kCallDatenLaenge];
};
struct TCallbuch {
    Integer Dele;
    qkstring14 cbCALL;
    Integer CBLaenge;
    Byte cbDaten[kCallDatenLaenge];
};
struct TCallNotiz {
    Integer dele;
    qkstring10 cnCall;
    Byte cnNote[282];
    Byte cnAdresse;
};
struct TContCallLoc {
    Integer dele;
    qkstring14 Call;
    qkstring6 Loc;
    Byte dummy[20];
};
struct CallKv2Dat {
    Integer Dele;
    qkstring10 CALL;
    qkstring5 DIGNr;
    qkstring5 AGCWNr;
    qkstring9 EXCALL;
    char Kennung;
    qkstring20 Name;
    qkstring5 MFNr;
    qkstring5 DOK;
};
struct TCallBuchN2000 {
    Integer dele;
    qkstring10 cbCall;
    qkstring6 cbLOC;
    qkstring6 cbAGCW;
    qkstring6 cbDIG;
    qkstring6 altDOK;
    qkstring20 cbName;
    qkstring20 cbQTH;
    qkstring10 _cbQSL_via;
    qkstring10 cbExCALL;
    qkstring4 cbMFno;
    qkstring120 cbCallBem;
    qkstring10 cbM1, cbM2, cbM3, cbM4, cbM5, cbM6;
    qkstring8 cbDOK8;
    Byte dummy[25];
};
#pragma pack(pop)
static_assert(sizeof(CallDat) == 2023 && sizeof(TCallbuch) == 2023 && sizeof(TCallNotiz) == 298);
static_assert(sizeof(TContCallLoc) == 46 && sizeof(CallKv2Dat) == 71 && sizeof(TCallBuchN2000) == 333);
static_assert(offsetof(CallDat, cDaten) == 23 && offsetof(TCallBuchN2000, cbDOK8) == 299);

// The table name of a kind; empty for eCallHGUpd and values outside the enumeration.
String CallDatName(int was);

// The text of field f (trimmed), or the empty text. Works on a CallDat or TCallbuch image: the
// used length at offset 19, the block at 23. A damaged block reads as missing fields.
String GetVarFeld(Byte f, const void* rec);
// Sets, replaces or removes field f in place; a value that does not fit leaves the image unchanged.
void SetVarFeld(Byte f, const String& wert, void* rec);

// The birth day of the background data (key 15 and column "CD_GebDatum"): day and month as four
// characters from a birth date "dd.mm.yyyy"; empty for "01.01.1600" and "2000".
String CallGeburtstag(const String& gebDatum);
