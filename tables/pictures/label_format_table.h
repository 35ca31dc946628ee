// The label and card format tables: sticker-sheet formats (kinds 0, 1: "KVL1001", "KVL1EE1") and
// card formats (kinds 2, 3: "KVL1002", "KVL1EE2"), each of the program and of the user.
#pragma once

#include "storage/dat_base.h"
#include "storage/db_base.h"

#include <cstddef>
#include <cstdint>

// Keeps sticker-sheet and card formats in packed fixed-size records behind one table object, whose
// kind decides which record layout applies. ToDatEtikKarte holds a shared driver pointer for each
// of the four kinds and hands drivers out through GetDB. TdbEtikKarteBase holds the working
// records, and TdbEtikKarte adds the search by group and name. The inline getters and setters work
// on the neuRec copies in memory, so a setter alone leaves the table as it is; Change and Add are
// the calls for writing.
enum enumEtikKarte { eLabelEtiketten = 0, eLabelEtikettenEig = 1, eLabelKarten = 2, eLabelKartenEig = 3 };
using enumsetEtikKarte = Byte;  // kind k is bit 1 shl k
// Kind 3 gives 1 shl 3 = 8; kinds 0 and 1 joined by a bitwise or give 1 + 2 = 3.
constexpr enumsetEtikKarte EtikKarteSet(enumEtikKarte e) { return static_cast<Byte>(1u << e); }

#pragma pack(push, 1)
// Byte-packed: 4 + 11 + 56 bytes put Breite at offset 71, so the doubles lie unaligned. Use them
// by member access, not through a double pointer or reference.
struct TEtiketten {
    std::int32_t dele;
    unsigned char Gruppe[11];
    unsigned char Name[56];
    double Breite, Hoehe;
    Byte AnzVert, AnzHoriz;
    double lRand, oRand, HAbstand, VAbstand;
    Byte FormatBlatt;
    double BlattBreite, BlattHoehe, IDM, ADM;
    // Fills offsets 154 to 187. A new field has to take its bytes from here for the size to stay
    // 188.
    Byte dummy[34];
};
struct TKarten {
    std::int32_t dele;
    unsigned char Gruppe[11];
    unsigned char Name[21];
    Byte Format;
    double BlattBreite, BlattHoehe;
    Byte dummy[50];
};
#pragma pack(pop)
// Inserting or resizing a field shifts those behind it; these checks stop the build before records
// are read with another layout.
static_assert(sizeof(TEtiketten) == 188 && offsetof(TEtiketten, BlattBreite) == 122 && offsetof(TEtiketten, ADM) == 146);
static_assert(sizeof(TKarten) == 103 && offsetof(TKarten, BlattHoehe) == 45);

class ToDatEtikKarte : public ToDatBase {
public:
    bool Open(enumsetEtikKarte s, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp);
    void Close(enumsetEtikKarte s, bool alles, TdbTreiber*& TrLocal, enumTreiberTyp TreiberTyp);
    TdbTreiber* GetDB(Integer e, enumTreiberTyp TreiberTyp, TdbTreiber* TrLocal, bool test);
    String GetDatName(Integer e) const;
    void Korrektur(enumDBKorrektur Code, enumsetEtikKarte s, enumTreiberTyp TreiberTyp, TdbTreiber*& TrLocal);

    TdbTreiber* dbTreiberEtiketten = nullptr;
    TdbTreiber* dbTreiberEtikettenEig = nullptr;
    TdbTreiber* dbTreiberKarten = nullptr;
    TdbTreiber* dbTreiberKartenEig = nullptr;
    bool inKorrektur = false;
    Integer korrekturLaeufe = 0;  // runs of the correction hook

private:
    // Returns the pointer by reference, so a driver can be stored in the slot as well as read from
    // it.
    TdbTreiber*& Shared(Integer e);
};
extern ToDatEtikKarte* oDatEtikKarte;

class TdbEtikKarteBase : public TdbBase {
public:
    TdbEtikKarteBase(enumEtikKarte e, enumTreiberTyp TreiberTyp);
    ~TdbEtikKarteBase() override;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    String Gruppe() const;
    void SetGruppe(StringView s);
    String Name() const;
    void SetName(StringView s);
    // Cards have no such field: the getter gives 0 and the setter drops the value silently. The
    // label fields below follow the same pattern.
    double Breite() const { return Etik() ? neuRecEtiketten.Breite : 0; }
    void SetBreite(double d) { if (Etik()) neuRecEtiketten.Breite = d; }
    double Hoehe() const { return Etik() ? neuRecEtiketten.Hoehe : 0; }
    void SetHoehe(double d) { if (Etik()) neuRecEtiketten.Hoehe = d; }
    Integer AnzVert() const { return Etik() ? neuRecEtiketten.AnzVert : 0; }
    // The record keeps one byte, so the usable range is 0 to 255; AnzHoriz and FormatBlatt are
    // stored the same way.
    void SetAnzVert(Integer i) { if (Etik()) neuRecEtiketten.AnzVert = static_cast<Byte>(i); }
    Integer AnzHoriz() const { return Etik() ? neuRecEtiketten.AnzHoriz : 0; }
    void SetAnzHoriz(Integer i) { if (Etik()) neuRecEtiketten.AnzHoriz = static_cast<Byte>(i); }
    double lRand() const { return Etik() ? neuRecEtiketten.lRand : 0; }
    void SetlRand(double d) { if (Etik()) neuRecEtiketten.lRand = d; }
    double oRand() const { return Etik() ? neuRecEtiketten.oRand : 0; }
    void SetoRand(double d) { if (Etik()) neuRecEtiketten.oRand = d; }
    double hAbstand() const { return Etik() ? neuRecEtiketten.HAbstand : 0; }
    void SethAbstand(double d) { if (Etik()) neuRecEtiketten.HAbstand = d; }
    double vAbstand() const { return Etik() ? neuRecEtiketten.VAbstand : 0; }
    void SetvAbstand(double d) { if (Etik()) neuRecEtiketten.VAbstand = d; }
    Integer FormatBlatt() const { return Etik() ? neuRecEtiketten.FormatBlatt : 0; }
    void SetFormatBlatt(Integer i) { if (Etik()) neuRecEtiketten.FormatBlatt = static_cast<Byte>(i); }
    double IDM() const { return Etik() ? neuRecEtiketten.IDM : 0; }
    void SetIDM(double d) { if (Etik()) neuRecEtiketten.IDM = d; }
    double ADM() const { return Etik() ? neuRecEtiketten.ADM : 0; }
    void SetADM(double d) { if (Etik()) neuRecEtiketten.ADM = d; }
    // Both layouts carry a sheet size, but at different offsets (width at 122 for labels, 37 for
    // cards), so access depends on the kind.
    double BlattBreite() const;
    void SetBlattBreite(double d);
    double BlattHoehe() const;
    void SetBlattHoehe(double d);
    enumEtikKarte GetTyp() const { return Typ; }

    void Clear();
    bool Change();
    bool Add();

    const TEtiketten& RecEtiketten() const { return neuRecEtiketten; }

protected:
    bool Etik() const { return Typ == eLabelEtiketten || Typ == eLabelEtikettenEig; }
    bool Karte() const { return Typ == eLabelKarten || Typ == eLabelKartenEig; }
    void* NeuRec();
    // 188 bytes for the label kinds, 103 for the card kinds, 0 for a value outside the four.
    Integer RecGroesse() const { return Etik() ? Integer(sizeof(TEtiketten)) : Karte() ? Integer(sizeof(TKarten)) : 0; }

    enumEtikKarte Typ;
    // Both pairs exist in each object whatever its kind; Typ decides which pair counts.
    TEtiketten iRecEtiketten{}, neuRecEtiketten{};
    TKarten iRecKarten{}, neuRecKarten{};
    bool mitopendb = false;
};

class TdbEtikKarte : public TdbEtikKarteBase {
public:
    using TdbEtikKarteBase::TdbEtikKarteBase;
    bool FindeGruppeName(StringView gruppe, StringView name);
    // A reference text: the group padded to 10 characters followed by the name.
    bool FindeGruppeName(StringView referenz);
    void Korrektur() {}
};
