// DOK and LDK districts: the layout object ToDatDOKLDK ("KV6DOK", "KV6LDK" and the older
// "KVDOK"), the record class TdbDOKLDKBase and the look-up class TdbDOKLDK with the fixed
// corrections applied at the complete close.
#pragma once

#include "foundation/qkstring.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/table_family.h"

// The values are also the bit positions in DOKLDKSet, so they must stay small and distinct.
enum enumDOKLDK { eDOK = 0, eLDK = 1, eDOKKv2 = 2 };
// A set of enumDOKLDK: kind k is bit 1 shl k.
using enumsetDOKLDK = Byte;
// eDOK gives 1, eLDK 2 and eDOKKv2 4; DOK and LDK together are 3.
constexpr enumsetDOKLDK DOKLDKSet(enumDOKLDK k) { return static_cast<enumsetDOKLDK>(1u << k); }

#pragma pack(push, 1)
// Stored byte for byte as the record, so order, widths and packing of the fields are the file
// format. Each qkstring takes one byte more than its number.
struct TDok {
    Integer Dele;
    qkstring10 Nr;
    qkstring255 Name;
    qkstring255 Bemerkung;
    Byte von[12];
    Byte bis[12];
    qkstring6 DXCC;
    double Longitude;
    double Latitude;
    char geaendert;
    // The part of a number beyond its first ten characters, empty for shorter ones.
    qkstring10 Nr2;
    Byte bestaetigt;
    // Fills the record up to 624 bytes; a new field has to take its space from here.
    Byte dummy[37];
};
struct TDokKv2 {
    Integer Dele;
    qkstring8 Nr;
    qkstring30 Name;
    Integer von;
    Integer bis;
    char DLDOK;
};
#pragma pack(pop)
// Stops the build when a change would make stored records unreadable.
static_assert(sizeof(TDok) == 624 && sizeof(TDokKv2) == 53);

class ToDatDOKLDK : public ToDatFamilie<3> {
public:
    ToDatDOKLDK();
    static String GetDatName(int was);

protected:
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
    void KorrigiereArten(unsigned was, enumTreiberTyp TreiberTyp) override;
};

extern ToDatDOKLDK* oDatDOKLDK;
void InitDatDOKLDK();
void DoneDatDOKLDK();

// One record of any of the three kinds. The getters and setters work on the neuRec image, and
// nothing reaches the table before Add or Change.
class TdbDOKLDKBase : public TdbFamilie<ToDatDOKLDK, oDatDOKLDK> {
public:
    TdbDOKLDKBase(enumDOKLDK Typ, enumTreiberTyp TreiberTyp);

    String getHauptKeyStr() override;
    // Must name the key that getHauptKeyStr builds: number alone for the older layout, else
    // country and number.
    Byte getHauptKeyNr() override { return Typ == eDOKKv2 ? 1 : 3; }
    virtual bool Change(enumDBChangeTyp Fast);
    virtual bool Add(enumDBAddTyp Fast);

    void Clear();
    enumDOKLDK GetTyp() const { return Typ; }

    String Nr() const;
    void SetNr(const String& s);
    String Name() const;
    void SetName(const String& s);
    String Bemerkung() const;
    void SetBemerkung(const String& s);
    String DXCC() const;
    void SetDXCC(const String& s);
    Char Geaendert() const;
    void SetGeaendert(Char c);
    bool Bestaetigt() const;
    void SetBestaetigt(bool b);

    // Selects which of the two image pairs below is in use; it must not change after construction,
    // because the pair is registered there.
    enumDOKLDK Typ;
    TDok iRecDOKLDK{}, neuRecDOKLDK{};
    TDokKv2 iRecDOKKv2{}, neuRecDOKKv2{};
};

class TdbDOKLDK : public TdbDOKLDKBase {
public:
    TdbDOKLDK(enumDOKLDK Typ, enumTreiberTyp TreiberTyp, enumDBFlushMode flush);

    bool FindeDXCCDOK(const String& dxcc, const String& nr);
    // The same search under another name; the table searched depends on Typ alone.
    bool FindeDXCCLDK(const String& dxcc, const String& nr) { return FindeDXCCDOK(dxcc, nr); }
    bool FindeNr(const String& nr);
    bool SearchDXCCDOK(const String& dxcc, const String& nr, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    bool SearchDXCC(const String& dxcc, bool groupBy, enumDBLimitTyp dbLimit, enumDBSearch gleich);
    // Deletes every entry of the country (the value is bound, never spliced into the statement).
    bool LoescheDXCC(const String& dxcc);
    bool CopyFrom(TdbDOKLDKBase* db2, enumDBcopyWie wie);
    bool Add(enumDBAddTyp Fast) override;
    bool Change(enumDBChangeTyp Fast) override;
    void Korrektur();

    // Flush mode that Add and Change set for the duration of their write.
    enumDBFlushMode flush;
    // True while a grouped run of SearchDXCC is under way.
    bool groupbyDXCC = false;

private:
    bool isam() const { return TreiberTyp == eTreiberIsam; }
    void NeuerName(const String& dxcc, const String& nr, const String& name, const String* bem = nullptr);
    void Neu(const String& dxcc, const String& nr, const String& name, const String& bem = {});
    void AlsAltMarkieren(const String& nr);
    void LoescheGruppe(const String& dxcc, const String& nrMuster, bool (*passt)(const TdbDOKLDK&, const String&));
};
