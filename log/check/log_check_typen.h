// The records of a log search: the free conditions in their stored form (TRecLogCheckValue, 14 of
// them in TRecLogCheckValues14) and their working form, the classic search fields TLCListe, the
// result-column choice TVonBisMaske, the progress callback with its event kinds, and the 48-bit
// reals of the classic frequencies. The stored forms are packed, little-endian, and kept byte for
// byte in the named search settings.
#pragma once

#include "foundation/qkstring.h"
#include "platform/rtl/types.h"
#include "storage/project/project_records.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

// The 48-bit reals of the classic frequencies (TReal48, storage/project/project_records.h) are
// written with DoubleToReal48 (nearest value) and read with Real48Wert: the shortest decimal that
// gives back the same 48-bit real, as the nearest double (14.074 gives 14.074, not the binary
// neighbour below it).
double Real48Wert(const TReal48& r);

#pragma pack(push, 1)
// One free condition, stored form (53 bytes): field position (0 = empty row), operator 1..15, value.
// (TRecLogCheckValue, core/settings/setup_station.h, is the same condition as the settings keep
// it in memory.)
struct TRecLogCheckValueBild {
    Byte f;
    Byte o;
    qkstring<50> w;
};
using TRecLogCheckValues14 = std::array<TRecLogCheckValueBild, 14>;  // rows 1..14 at 0..13
using PRecLogCheckValues14 = TRecLogCheckValues14*;

// The classic search fields (410 bytes). Flags: 0 off, any other value on (written 255).
struct TLCListe {
    std::int32_t dele;
    qkstring<30> Kopfzeile;
    qkstring<14> CALL;
    std::int32_t VDatum;
    std::int32_t BDatum;
    qkstring<20> Name;
    qkstring<20> QTH;
    qkstring<6> DOKalt;
    TReal48 VFreq;
    TReal48 BFreq;
    char QSL_r;
    qkstring<6> Mode1;
    qkstring<6> DXCC;
    qkstring<2> WAZ;
    qkstring<2> Continent;
    qkstring<6> Loc;
    qkstring<10> Special;
    qkstring<6> SAT;
    qkstring<25> Remarks;
    Byte IOTANr, DIGNr, AGCWNr, MFNr;
    std::int32_t QSO_Nr;
    qkstring<10> WKD;
    qkstring<10> Notiz;
    qkstring<10> Callbem;
    Byte dummynk;
    char qsl_w;
    qkstring<2> State;
    qkstring<25> County;
    Byte DOKNr;
    Byte M1, M2, M3, M4, M5, M6;
    qkstring<10> qsl_via;
    qkstring<3> suffix;
    Byte RZdoppelt;
    qkstring<8> DOK8;
    qkstring<6> WAE;
    qkstring<10> Band;
    qkstring<6> IOTA;
    Byte SDOK;
    Byte L1, L2, L3, L4, L5, L6;
    Byte aehnlich;
    Byte LDKNr;
    Byte erstqso;
    Byte M7, M8, M9, M10;
    Byte L7, L8, L9, L10;
    Byte schnellsuche;
    qkstring<4> Mode2;
    Byte dummy[66];
};
#pragma pack(pop)
static_assert(sizeof(TReal48) == 6 && sizeof(TRecLogCheckValueBild) == 53 && sizeof(TRecLogCheckValues14) == 742);
static_assert(sizeof(TLCListe) == 410 && offsetof(TLCListe, CALL) == 35 && offsetof(TLCListe, VFreq) == 107 &&
              offsetof(TLCListe, QSL_r) == 119 && offsetof(TLCListe, IOTANr) == 191 && offsetof(TLCListe, WKD) == 199 &&
              offsetof(TLCListe, qsl_w) == 233 && offsetof(TLCListe, M1) == 264 && offsetof(TLCListe, qsl_via) == 270 &&
              offsetof(TLCListe, DOK8) == 286 && offsetof(TLCListe, SDOK) == 320 && offsetof(TLCListe, M7) == 330 &&
              offsetof(TLCListe, Mode2) == 339 && offsetof(TLCListe, dummy) == 344);

// A flag byte as stored: 255 for on.
constexpr Byte LCFlag(bool an) { return an ? Byte{255} : Byte{0}; }
// The member flags M1..M10 and the additional-field flags L1..L10 by number (1..10).
Byte LCListeM(const TLCListe& r, int i);
Byte LCListeL(const TLCListe& r, int i);
// The mode list: Mode1 followed by Mode2.
AnsiString LCListeModi(const TLCListe& r);

// One free condition, working form: the value without length limit.
struct TRecLogCheckValueErweitert {
    Byte f = 0;
    Byte o = 0;
    String w;
};
using TRecLogCheckValuesErweitert14 = std::array<TRecLogCheckValueErweitert, 14>;
using PRecLogCheckValuesErweitert14 = TRecLogCheckValuesErweitert14*;

// The stored form of working conditions: values cut to 50 characters (Windows-1252). Answers the
// rows (1..14) whose value was cut.
std::vector<int> LCWerteSpeicherform(const TRecLogCheckValuesErweitert14& ein, TRecLogCheckValues14& aus);
// The working form of stored conditions.
TRecLogCheckValuesErweitert14 LCWerteArbeitsform(const TRecLogCheckValues14& ein);

// The result-column choice: Knr 3 shows the scratch table's LogCheck column under KString.
struct TVonBisMaske {
    Byte Knr = 0;
    String KString;
};

enum enumLogCheckFortschritt : Byte {
    eLogCheckFInit, eLogCheckFProgress, eLogCheckFEnd, eLogCheckKlassischFInit, eLogCheckKlassischFProgress,
    eLogCheckKlassischFEnd, eLogCheckKlassisch2FInit, eLogCheckKlassisch2FProgress, eLogCheckKlassisch2FEnd,
    eLogCheckKlassisch3FInit, eLogCheckKlassisch3FProgress, eLogCheckKlassisch3FEnd,
};
// The progress of a search, called on the UI thread from inside the search; the window sets
// abbruchangefordert to stop it.
using PFortschrittLogCheck =
    std::function<void(enumLogCheckFortschritt mode, Integer pos, Integer max, const String& s, bool& abbruchangefordert)>;
