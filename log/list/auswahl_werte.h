// The saved selection values table "KV6AUSW" in the user's settings database: named sets of the
// eight QSO selection conditions (four only-if, four not-if rows) with a remark. ToDatAuswahlWerte
// is its layout, TdbAuswahlWerteBase the record class, TdbAuswahlWerte adds the look-up by name;
// TSpeicherQSOOptionenFkt saves, loads, lists and deletes the sets by name.
#pragma once

#include "foundation/qkstring.h"
#include "platform/rtl/classes.h"
#include "storage/namens_werte.h"
#include "storage/table_family.h"

#include <cstdint>

#pragma pack(push, 1)
// The criteria of a named set (824 bytes): -1 marks a field or operator not in use.
struct TRecAuswahlValues {
    std::int8_t auswFeldnur[4];
    std::int8_t auswOpnur[4];
    qkstring100 auswWertnur[4];
    std::int8_t auswFeldnicht[4];
    std::int8_t auswOpnicht[4];
    qkstring100 auswWertnicht[4];
};
// One row image (1181 bytes).
struct TAuswahlWerte {
    std::int32_t dele;
    Byte Art;
    qkstring50 Name;
    qkstring200 Bemerkung;
    TRecAuswahlValues AuswahlValues;
    Byte dummy[100];
};
#pragma pack(pop)
static_assert(sizeof(TRecAuswahlValues) == 824 && sizeof(TAuswahlWerte) == 1181);

enum enumAuswahlWerte : Byte { eAuswahlWerte };

class ToDatAuswahlWerte : public ToDatFamilie<1> {
public:
    ToDatAuswahlWerte() : ToDatFamilie({eAuswahlWerte}) {}
    static String GetDatName(int was) { return was == eAuswahlWerte ? String(u"KV6AUSW") : String(); }

    TdbTreiber*& dbTreiberAuswahlWerte = Geteilt(eAuswahlWerte);

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
};

extern ToDatAuswahlWerte* oDatAuswahlWerte;
void InitDatAuswahlWerte();
void DoneDatAuswahlWerte();

// Name, remark, kind, Add, Change, Clear and FindeName come with TdbNamensWerte; this class adds
// the criteria.
class TdbAuswahlWerteBase : public TdbNamensWerte<TAuswahlWerte, ToDatAuswahlWerte, oDatAuswahlWerte> {
public:
    TdbAuswahlWerteBase(enumAuswahlWerte Typ, enumTreiberTyp TreiberTyp);

    enumAuswahlWerte GetTyp() const { return Typ; }

    TRecAuswahlValues getAuswahlValues() const;
    void setAuswahlValues(const TRecAuswahlValues& v);

    enumAuswahlWerte Typ;
    // The record images under the names callers know.
    TAuswahlWerte& iRecAuswahlWerte = iRecBild;
    TAuswahlWerte& neuRecAuswahlWerte = neuRecBild;
};

class TdbAuswahlWerte : public TdbAuswahlWerteBase {
public:
    using TdbAuswahlWerteBase::TdbAuswahlWerteBase;
};

// The named sets of selection values; each operation opens the table for itself. UI thread.
class TSpeicherQSOOptionenFkt {
public:
    // Replaces remark and criteria of the set `name`, or adds it; nothing for a blank name. The
    // name is stored as typed.
    void SpeichereAuswahlwerte(const String& name, const String& bemerkung, const TRecAuswahlValues& werte);
    // The criteria of the set `name`; `werte` unchanged when there is none.
    bool LadeAuswahlwerte(const String& name, TRecAuswahlValues& werte);
    // The names of all sets in key order.
    void GetListeAuswahlwerte(TStrings& ts);
    bool GetAuswahlNameBemerkung(const String& name, String& bemerkung);
    void LoescheAuswahlwerte(const String& name);
};

extern TSpeicherQSOOptionenFkt* oSpeicherQSOOptionenFkt;
TSpeicherQSOOptionenFkt& SpeicherQSOOptionenFkt();
