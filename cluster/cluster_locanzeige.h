// The locator display table "QVLOCA": one row per locator field the cluster map colours, with its
// colour and two flags. It lives in the in-memory database under SQLite; its driver type is always
// the one the atlas program's data ask for (BildTestOBTreiber). ToDatLocAnzeige is its layout,
// TdbLocAnzeige the row object with its finders. Everything here runs on the UI thread.
#pragma once

#include "foundation/qkstring.h"
#include "storage/table_family.h"

#include <cstdint>

#pragma pack(push, 1)
// One row (32 bytes).
struct TLocAnzeige {
    std::int32_t dele;
    qkstring6 Loc;
    Byte bestaetigt;  // 255 true, 0 false
    Byte dl;
    std::int32_t farbe;
    Byte dummy[15];
};
#pragma pack(pop)
static_assert(sizeof(TLocAnzeige) == 32 && offsetof(TLocAnzeige, bestaetigt) == 11 && offsetof(TLocAnzeige, farbe) == 13);

enum enumLocAnzeige : Byte { eLocAnzeige };

class ToDatLocAnzeige : public ToDatFamilie<1> {
public:
    ToDatLocAnzeige() : ToDatFamilie({eLocAnzeige}) {}
    static String GetDatName(int was) { return was == eLocAnzeige ? String(u"QVLOCA") : String(); }
    TdbTreiber*& dbTreiberLocAnzeige = Geteilt(eLocAnzeige);

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
};

extern ToDatLocAnzeige* oDatLocAnzeige;
void InitDatLocAnzeige();
void DoneDatLocAnzeige();

class TdbLocAnzeige : public TdbFamilie<ToDatLocAnzeige, oDatLocAnzeige> {
public:
    // The driver type given is not used: the driver choice decides.
    explicit TdbLocAnzeige(enumLocAnzeige Typ = eLocAnzeige, enumTreiberTyp TreiberTyp = eTreiberSQLite);

    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    bool Add();
    bool Change();
    void Clear() { ClearBild(); }
    TLocAnzeige getRec() const { return neuRecLocAnzeige; }
    void setRec(const TLocAnzeige& r) { iRecLocAnzeige = neuRecLocAnzeige = r; }

    String Loc() const;
    // Cut to 6 characters.
    void setLoc(const String& s);
    bool bestaetigt() const { return neuRecLocAnzeige.bestaetigt != 0; }
    void setBestaetigt(bool b) { neuRecLocAnzeige.bestaetigt = b ? 255 : 0; }
    bool DL() const { return neuRecLocAnzeige.dl != 0; }
    void setDL(bool b) { neuRecLocAnzeige.dl = b ? 255 : 0; }
    Integer Farbe() const { return neuRecLocAnzeige.farbe; }
    void setFarbe(Integer f) { neuRecLocAnzeige.farbe = f; }

    // The first row of that locator (padded to 6 under the indexed files).
    bool FindeLoc(const String& l);
    bool SearchLoc(const String& l, enumDBLimitTyp dbLimit, enumDBSearch gleich);

    enumLocAnzeige Typ;
    TLocAnzeige iRecLocAnzeige{}, neuRecLocAnzeige{};

private:
    String Schluessel(const String& l) const;
};
