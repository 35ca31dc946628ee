// The statistics counter tables "KVST" + logbook number in the statistics database: one table per
// logbook, each row a counter record whose fields are columns of their own (no record image).
// ToDatStatistik is their layout with a slot per open logbook, TdbStatistikBase the record class.
#pragma once

#include "platform/rtl/types.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"

#include <cstdint>
#include <functional>

class TdbProjectBase;

enum enumStatistik : Byte { eStatistikKV, eStatistikAlt };
using enumsetStatistik = Byte;  // bit n = kind n
constexpr enumsetStatistik StatistikSet(enumStatistik e) { return enumsetStatistik(1u << e); }

#pragma pack(push, 1)
struct TStatistik {
    std::int32_t dele;
    std::int32_t worked;
    std::int32_t confirm;
    Byte confirms[6];  // text of up to 5
    std::int32_t EuWorked;
    std::int32_t EuConfirm;
    char ModeCode;
    Byte ModeS[13];  // text of up to 12
    char BandCode;
    Byte DXCC[7];    // text of up to 6
    char STyp;
    Byte SName[16];  // text of up to 15
    char mcs;
    std::int32_t autore;
    Byte dummy[2];
};
#pragma pack(pop)
static_assert(sizeof(TStatistik) == 72);

// Beside the 14 columns of the layout every SQLite counter table has the column "confirmsAnzahl":
// how many of the row's confirmed QSOs carry each of its "confirms" letters, so that removing a QSO
// drops exactly the letters no other QSO of the row holds. Only the counters write it; a row
// without it (NULL: written before the counts were kept, or by the record writes of this class)
// keeps its letters until its last confirmation goes.
inline constexpr const char16_t* kStatistikZeichenSpalte = u"confirmsAnzahl";

// Services of later layers. Default: no counter repair. The repair is skipped while the update
// setting Datenbankenschnellschliessen is on.
struct TStatistikHooks {
    // TdbStatistik.Korrektur on a fresh counter object of the logbook (kind eStatistikKV); filled
    // by the statistics counters.
    std::function<void(TdbProjectBase* dbProjectFest, enumTreiberTyp TreiberTyp)> Korrektur;
};
void SetStatistikHooks(TStatistikHooks h);
const TStatistikHooks& StatistikHooks();

struct StatDriverItem {
    Integer ProjectNr = -1;  // -1: free
    TdbTreiber* Treiber = nullptr;
};

constexpr int kStatistikSlots = 100;

class ToDatStatistik : public ToDatBase {
public:
    ToDatStatistik() = default;
    ~ToDatStatistik() override;
    ToDatStatistik(const ToDatStatistik&) = delete;
    ToDatStatistik& operator=(const ToDatStatistik&) = delete;

    // False when the table cannot be opened, also when all slots are taken by other logbooks.
    bool Open(TdbProjectBase* dbProjectFest, enumsetStatistik was, TdbTreiber*& TreiberLocal, bool MitMeldung,
              enumTreiberTyp TreiberTyp);
    void Close(TdbProjectBase* dbProjectFest, enumsetStatistik was, bool closekomplett, TdbTreiber*& TreiberLocal,
               enumTreiberTyp TreiberTyp);
    static String GetDatName(enumStatistik was);
    // "KVST" and the logbook number in four digits (more when the number needs them).
    static String TabellenName(Integer ProjectNr);
    TdbTreiber* GetDB(TdbProjectBase* dbProjectFest, enumStatistik was, enumTreiberTyp TreiberTyp,
                      TdbTreiber*& TreiberLocal, bool MitMeldung);
    TdbTreiber* getDat(TdbProjectBase* dbProjectFest, bool MitMeldung);
    void Korrektur(enumDBKorrektur eK, enumsetStatistik was, TdbProjectBase* dbProjectFest, enumTreiberTyp TreiberTyp,
                   TdbTreiber*& TreiberLocal);

    // Slot 1 to 100 of a logbook, 0 when it has none.
    int SlotVon(Integer ProjectNr) const;

    bool inKorrektur = false;
    StatDriverItem DatStatistik[kStatistikSlots + 1];  // 1 to 100; 0 unused

private:
    void PruefeNummerierung(TdbTreiber& tr);
    // Gives a table of the SQLite driver its column kStatistikZeichenSpalte (see there); when the
    // table held rows without it, the logbook's statistics version is cleared, so that the
    // statistics window offers its rebuild.
    void ZeichenSpalteSichern(TdbTreiber& tr, TdbProjectBase* dbProjectFest);
};

extern ToDatStatistik* oDatStatistik;
void ErzeugeDatStatistik();
void FreigebeDatStatistik();

class TdbStatistikBase : public TdbBase {
public:
    TdbStatistikBase(TdbProjectBase* dbProjectFest, enumStatistik Typ, enumTreiberTyp TreiberTyp);
    ~TdbStatistikBase() override;
    TdbStatistikBase(const TdbStatistikBase&) = delete;
    TdbStatistikBase& operator=(const TdbStatistikBase&) = delete;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    bool Erste(Integer index, enumDBLimitTyp dbLimit, const String& SQLZusatz) override;
    bool Naechste(bool mitFindeIntern, bool mitFuelleRec) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 7; }

    virtual bool Change(enumDBChangeTyp Fast);
    virtual bool Add(enumDBAddTyp Fast);
    void Clear();

    TStatistik* GetDBRec(bool erzwingen);
    // Indexed-file driver only: the accessors then work on the driver's own record.
    void LockDB();
    bool Finde_(const String& s, Integer index, bool updateNeuRec, const String& SQLZusatz);

    enumStatistik GetTyp() const { return Typ; }
    TdbProjectBase* getdbProjectFest() const { return dbProjectFest; }

    Integer worked() const;
    void setWorked(Integer i);
    Integer confirm() const;
    void setConfirm(Integer i);
    Integer EuWorked() const;
    void setEuWorked(Integer i);
    Integer EuConfirm() const;
    void setEuConfirm(Integer i);
    String Confirms() const;
    void setConfirms(const String& s);
    String ModeS() const;
    void setModeS(const String& s);
    String DXCC() const;
    void setDXCC(const String& s);
    String SName() const;
    void setSName(const String& s);
    char16_t STyp() const;
    void setSTyp(char16_t c);
    char16_t BandCode() const;
    void setBandCode(char16_t c);
    char16_t ModeCode() const;
    void setModeCode(char16_t c);
    // With the SQLite driver the code 1 is stored as the character "1".
    char16_t mcs() const;
    void setMcs(char16_t c);

    TStatistik iRecStatistik{};
    TStatistik neuRecStatistik{};

protected:
    // The record the accessors work on; null for eStatistikAlt.
    TStatistik* Rec();
    const TStatistik* Rec() const;

    enumStatistik Typ;
    bool mitopendb = false;
    TdbProjectBase* dbProjectFest = nullptr;
    TdbTreiber* LockedDrv = nullptr;
    TStatistik* LockedRec = nullptr;
    bool ohnegetDBMeldung = false;
};
