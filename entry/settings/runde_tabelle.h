// The net table "KV6RU" in the temporary in-memory database: one row per participant of the
// running net, each standing for an open QSO of the logbook (by its automatic number). The table
// starts empty with every program run. ToDatRunde is its layout, TdbRundeBase the record class,
// TdbRunde adds the look-up by QSO number.
#pragma once

#include "foundation/qkstring.h"
#include "storage/table_family.h"

#include <cstdint>

enum enumRunde : Byte { eRunde };
using enumsetRunde = Byte;  // bit n = kind n

#pragma pack(push, 1)
struct TRunde {
    std::int32_t dele;       // always 0
    std::int32_t QSOautore;  // automatic number of the participant's QSO
    qkstring14 Call;
    std::int32_t Zeit;   // start time of the QSO
    std::int32_t Datum;  // date of the QSO
    qkstring200 Name;
    qkstring200 Rem;
    qkstring200 QTH;
    qkstring200 special;
    Byte dummy[20];
};
#pragma pack(pop)
static_assert(sizeof(TRunde) == 855, "stored record image");

class ToDatRunde : public ToDatFamilie<1> {
public:
    ToDatRunde() : ToDatFamilie({eRunde}) {}
    static String GetDatName(int was) { return was == eRunde ? String(u"KV6RU") : String(); }

    TdbTreiber*& dbTreiberRunde = Geteilt(eRunde);

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
};

extern ToDatRunde* oDatRunde;
void InitDatRunde();
void DoneDatRunde();

class TdbRundeBase : public TdbFamilie<ToDatRunde, oDatRunde> {
public:
    TdbRundeBase(enumRunde Typ, enumTreiberTyp TreiberTyp);

    // Sortable date, sortable time and the call padded or cut to 14, of iRecRunde.
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 2; }

    bool Add();
    bool Change();
    // Empties the driver's record and both records (all bytes zero).
    void Clear();
    enumRunde GetTyp() const { return Typ; }

    String Call() const;
    String Name() const;
    String Rem() const;
    String QTH() const;
    String special() const;
    Integer QSOautore() const { return neuRecRunde.QSOautore; }
    Integer Zeit() const { return neuRecRunde.Zeit; }
    Integer Datum() const { return neuRecRunde.Datum; }
    // Texts go to 8-bit and are cut to the field's length.
    void SetCall(const String& s);
    void SetName(const String& s);
    void SetRem(const String& s);
    void SetQTH(const String& s);
    void Setspecial(const String& s);
    void SetQSOautore(Integer n) { neuRecRunde.QSOautore = n; }
    void SetZeit(Integer n) { neuRecRunde.Zeit = n; }
    void SetDatum(Integer n) { neuRecRunde.Datum = n; }

    enumRunde Typ;
    TRunde iRecRunde{}, neuRecRunde{};
};

class TdbRunde : public TdbRundeBase {
public:
    using TdbRundeBase::TdbRundeBase;
    // The participant of the QSO whose number the text holds (key 4); positioned on it when found.
    bool FindeQSONr(const String& s);
};
