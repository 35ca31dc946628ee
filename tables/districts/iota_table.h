// IOTA groups: the layout object ToDatIOTA ("KV6IOTA", the older lists "KVIOTA" and "QVIOTA",
// the bounding boxes "QVIOTAK"), the record class TdbIOTABase and the look-up class TdbIOTA with
// the fixed corrections applied at the complete close.
#pragma once

#include "foundation/qkstring.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/table_family.h"

#include <vector>

// The values are also the bit positions used by IOTASet and the kinds handed to ToDatFamilie, so
// renumbering them changes both.
enum enumIOTA { eIOTAStd = 0, eIOTAKV2 = 1, eIOTAOB = 2, eIOTAKoord = 3 };
// A set of enumIOTA: kind k is bit 1 shl k.
using enumsetIOTA = Byte;
// IOTASet(eIOTAStd) is 1 and IOTASet(eIOTAKoord) is 8. The Byte has room for kinds 0 to 7.
constexpr enumsetIOTA IOTASet(enumIOTA k) { return static_cast<enumsetIOTA>(1u << k); }

#pragma pack(push, 1)
// Stored as raw bytes without padding: 4 + 21 + 256 + 256 + 1 + 1 + 48 = 587. A qkstring takes one
// byte more than its length.
struct TIOTA {
    Integer Dele;
    qkstring20 Nr;
    qkstring255 Name;
    qkstring255 Bemerkung;
    char geaendert;
    Byte bestaetigt_;
    Byte dummy[48];
};
// 4 + 7 + 31 = 42 bytes.
struct TIOTAKv2 {
    Integer Dele;
    qkstring6 Nr;
    qkstring30 Name;
};
// The 42 bytes of TIOTAKv2 plus four 4-byte fields give 58. TdbIOTABase has no accessors for those
// four.
struct TIOTAOB {
    Integer Dele;
    qkstring6 Nr;
    qkstring30 Name;
    Integer posx;
    Integer posy;
    float latitude;
    float longitude;
};
// 4 + 7 + 4 * 8 + 1 + 19 = 63 bytes. The doubles are unaligned in the packed record, so access
// them through the struct and not through a double pointer.
struct TIOTAKoord {
    Integer autore;
    qkstring6 nr;
    double x1, x2, y1, y2;
    Byte geandert;
    Byte dummy[19];
};
#pragma pack(pop)
// These sizes are passed to initTreiber as record lengths. A changed field must fail here instead
// of shifting the contents of existing tables.
static_assert(sizeof(TIOTA) == 587 && sizeof(TIOTAKv2) == 42 && sizeof(TIOTAOB) == 58 && sizeof(TIOTAKoord) == 63);

class ToDatIOTA : public ToDatFamilie<4> {
public:
    ToDatIOTA();
    static String GetDatName(int was);
    // test: the bounding boxes are looked for under the atlas program's driver.
    TdbTreiber* GetDB(int was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal, bool test);

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
    // Replaces the driver type for the boxes and passes it through for the other kinds.
    enumTreiberTyp TreiberTypArt(int k, enumTreiberTyp TreiberTyp) override;
    void KorrigiereArten(unsigned was, enumTreiberTyp TreiberTyp) override;
};

extern ToDatIOTA* oDatIOTA;
void InitDatIOTA();
void DoneDatIOTA();

// Holds a record pair for each of the four kinds, but an object works with the one chosen by Typ.
// Accessors for a field that kind lacks return an empty value, and the setters then do nothing.
class TdbIOTABase : public TdbFamilie<ToDatIOTA, oDatIOTA> {
public:
    TdbIOTABase(enumIOTA Typ, enumTreiberTyp TreiberTyp);

    String getHauptKeyStr() override;
    // Key 1 is the number key, matching the text that getHauptKeyStr builds.
    Byte getHauptKeyNr() override { return 1; }
    virtual bool Change(enumDBChangeTyp Fast);
    virtual bool Add();

    void Clear();
    bool Finde_(const String& s, Integer key, bool updateNeuRec);
    bool Search_(const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich, Integer key, const String& SQLZusatz);
    bool ErsteNr(enumDBLimitTyp dbLimit);
    enumIOTA GetTyp() const { return Typ; }

    String Nr() const;
    void SetNr(const String& s);
    String Name() const;
    void SetName(const String& s);
    String Bemerkung() const;
    void SetBemerkung(const String& s);
    Char Geaendert() const;
    void SetGeaendert(Char c);
    bool Bestaetigt_() const;
    void SetBestaetigt(bool b);
    double x1() const;
    double x2() const;
    double y1() const;
    double y2() const;
    void setx1(double v);
    void setx2(double v);
    void sety1(double v);
    void sety2(double v);

    enumIOTA Typ;
    // The setters write to neuRec, while the main key is read from iRec.
    TIOTA iRecIOTA{}, neuRecIOTA{};
    TIOTAKv2 iRecIOTAKv2{}, neuRecIOTAKv2{};
    TIOTAOB iRecIOTAOB{}, neuRecIOTAOB{};
    TIOTAKoord iRecIOTAKoord{}, neuRecIOTAKoord{};
};

class TdbIOTA : public TdbIOTABase {
public:
    TdbIOTA(enumIOTA Typ, enumTreiberTyp TreiberTyp, enumDBFlushMode flush);

    bool FindeNr(const String& s);
    bool SearchNr(const String& s, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchName(const String& s, const String& SQLZusatz);
    bool CopyFrom(TdbIOTA& db2, enumDBcopyWie wie);
    bool Add() override;
    bool Change(enumDBChangeTyp Fast) override;
    void Korrektur();

    // Put in force by Add and Change for the length of one write.
    enumDBFlushMode flush;

private:
    bool SetzeBox(const String& nr, double x1, double x2, double y1, double y2);
};
