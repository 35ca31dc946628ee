// The log defaults table "KV6LOGV" in the user's settings database: whole entry settings records
// (TLogVorgabe) under their name, the user's named presets and the per-logbook copies of the
// entry modes ("<n>--Std", "<n>--Papier", "<n>--Xpress"). ToDatLogVorgaben is its layout,
// TdbLogVorgabenBase the record class, TdbLogVorgaben adds the look-up by name.
#pragma once

#include "storage/project/project_records.h"
#include "storage/table_family.h"

enum enumLogVorgaben : Byte { eLogVorgaben };
using enumsetLogVorgaben = Byte;  // bit n = kind n

class ToDatLogVorgaben : public ToDatFamilie<1> {
public:
    ToDatLogVorgaben() : ToDatFamilie({eLogVorgaben}) {}
    static String GetDatName(int was) { return was == eLogVorgaben ? String(u"KV6LOGV") : String(); }

    TdbTreiber*& dbTreiberLogVorgaben = Geteilt(eLogVorgaben);

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
};

extern ToDatLogVorgaben* oDatLogVorgaben;
void InitDatLogVorgaben();
void DoneDatLogVorgaben();

class TdbLogVorgabenBase : public TdbFamilie<ToDatLogVorgaben, oDatLogVorgaben> {
public:
    TdbLogVorgabenBase(enumLogVorgaben Typ, enumTreiberTyp TreiberTyp);

    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    bool Change(bool Fast = false);
    bool Add();
    // Empties the driver's record and both records (all bytes zero).
    void Clear();
    enumLogVorgaben GetTyp() const { return Typ; }

    String Name() const;
    // Cut to 30 characters.
    void setName(const String& s);
    TLogVorgabe getRec() const { return neuRecLogVorgaben; }
    // Sets both records.
    void setRec(const TLogVorgabe& r);

    enumLogVorgaben Typ;
    TLogVorgabe iRecLogVorgaben{}, neuRecLogVorgaben{};
};

class TdbLogVorgaben : public TdbLogVorgabenBase {
public:
    using TdbLogVorgabenBase::TdbLogVorgabenBase;
    // The row with this name (the column compares without regard to case) into both records.
    bool FindeName(const String& name);
};

// Stores `rec` under `name`: the row of that name is replaced, else a row is added.
bool SpeichereLogVorgabe(const String& name, const TLogVorgabe& rec);
