// The import settings table "KVIMPORT" in the settings database: named settings of the log import,
// one whole record per row. ToDatImporteinstellung is its layout, TdbImporteinstellungBase the
// record class, TdbImporteinstellung adds the finders.
#pragma once

#include "foundation/qkstring.h"
#include "platform/rtl/types.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/project/project_records.h"

#include <cstddef>
#include <cstdint>
#include <memory>

enum enumImporteinstellung : Byte { eImporteinstellung };
using enumsetImporteinstellung = Byte;  // bit n = kind n
constexpr enumsetImporteinstellung ImporteinstellungSet(enumImporteinstellung e) {
    return enumsetImporteinstellung(1u << e);
}

#pragma pack(push, 1)
// Switches are one byte, 0 off; the texts blocks Txt/VTxt and the column numbers assiNr hold one
// entry per importable QSO field in the import's order.
struct TImporteinstellung {
    std::int32_t dele;
    std::int32_t autore;
    qkstring<50> name;
    Byte iFormimportart;
    qkstring<255> iFormimportpfad;
    qkstring<255> importdatei;
    Byte iFormoptionen[100];
    qkstring<199> iFormbemerkung;
    Byte iFormnmitdatenabgleich;
    Byte iFormmitStatistikvoll;
    Byte iForminneulog;
    Byte iFormnmitautoqsl;
    Byte iFormmitautoqslueberschreiben;
    Byte iFormnwechselinneulog;
    qkstring<12> Txt[56];
    qkstring<100> VTxt[56];
    Byte tleer[260];
    Byte assiDateiTyp;
    char assiTrennz;
    Byte assiTrennzZusammen;
    char assiTextzeichen;
    std::int32_t assiErsteZeile;
    DBFeld assiDBBlock[52];
    Byte assiKeinZuvuzev;
    Byte assiNr[56];
    std::int32_t assiqkTrenner[52];
    Byte iFormqslersetzung;
    qkstring<6> iFormqslersetzungSS;
    qkstring<6> iFormqslersetzungSJ;
    qkstring<6> iFormqslersetzungSN;
    qkstring<6> iFormqslersetzungRJ;
    qkstring<6> iFormqslersetzungRN;
    Byte iFormeqslssetzen;
    Byte iFormneqslrsetzen;
    Byte iFormeqslutcsetzen;
    Byte iFormeqslaendern;
    char iFormeqslsc;
    char iFormeqslrc;
    Byte iFormneqslrsttausch;
    Byte assiCPrefixNr;
    Byte assiCSuffixNr;
    qkstring<12> cprefixTxt;
    qkstring<12> csuffixTxt;
    Byte iFormlotwssetzen;
    Byte iFormnlotwrsetzen;
    Byte iFormlotwutcsetzen;
    Byte iFormlotwaendern;
    char iFormlotwsc;
    char iFormlotwrc;
    Byte iFormnlotwrsttausch;
    qkstring<12> Txt2[8];
    qkstring<100> VTxt2[8];
    Byte assiNr2[8];
    Byte iFormOnlineLog_s_setzen;
    Byte iFormnOnlineLog_r_setzen;
    Byte iFormOnlineLog_utc_setzen;
    Byte iFormOnlineLog_aendern;
    char iFormOnlineLog_sc;
    char iFormOnlineLog_rc;
    Byte iFormnOnlineLog_rsttausch;
    Byte iFormTestVorhanden;
    Byte iFormHotimport;
    Byte assiSubModeNr;
    Byte iFormeqslausinbox;
    Byte iFormeqslinboxhaken;
    Byte iFormDataumbenennenFT4;
    Byte iFormDataumbenennenVara;
    Byte iFormnurQSLr;
    Byte iFormImportStatCheck;
    Byte dummy[40139];
};
#pragma pack(pop)
static_assert(offsetof(TImporteinstellung, name) == 8);
static_assert(offsetof(TImporteinstellung, iFormbemerkung) == 672);
static_assert(offsetof(TImporteinstellung, Txt) == 878);
static_assert(offsetof(TImporteinstellung, VTxt) == 1606);
static_assert(offsetof(TImporteinstellung, tleer) == 7262);
static_assert(offsetof(TImporteinstellung, assiDBBlock) == 7530);
static_assert(offsetof(TImporteinstellung, assiNr) == 9247);
static_assert(offsetof(TImporteinstellung, iFormqslersetzung) == 9511);
static_assert(offsetof(TImporteinstellung, cprefixTxt) == 9556);
static_assert(offsetof(TImporteinstellung, Txt2) == 9589);
static_assert(offsetof(TImporteinstellung, VTxt2) == 9693);
static_assert(offsetof(TImporteinstellung, assiNr2) == 10501);
static_assert(offsetof(TImporteinstellung, iFormHotimport) == 10517);
static_assert(offsetof(TImporteinstellung, dummy) == 10525);
static_assert(sizeof(TImporteinstellung) == 50664);

class ToDatImporteinstellung : public ToDatBase {
public:
    ToDatImporteinstellung() = default;
    ~ToDatImporteinstellung() override;
    ToDatImporteinstellung(const ToDatImporteinstellung&) = delete;
    ToDatImporteinstellung& operator=(const ToDatImporteinstellung&) = delete;

    bool Open(enumsetImporteinstellung was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    void Close(enumsetImporteinstellung was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    static String GetDatName(enumImporteinstellung was);
    TdbTreiber* GetDB(enumImporteinstellung was, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal);

    TdbTreiber* dbTreiberImporteinstellung = nullptr;
};

extern ToDatImporteinstellung* oDatImporteinstellung;
void ErzeugeDatImporteinstellung();
void FreigebeDatImporteinstellung();

class TdbImporteinstellungBase : public TdbBase {
public:
    TdbImporteinstellungBase(enumImporteinstellung Typ, enumTreiberTyp TreiberTyp);
    ~TdbImporteinstellungBase() override;
    TdbImporteinstellungBase(const TdbImporteinstellungBase&) = delete;
    TdbImporteinstellungBase& operator=(const TdbImporteinstellungBase&) = delete;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    bool Change();
    bool Add();
    void Clear();
    enumImporteinstellung GetTyp() const { return Typ; }

    String Name() const;
    void setName(const String& s);
    String Bemerkung() const;
    void setBemerkung(const String& s);
    // Stored as 255 for on; any byte but 0 reads as on.
    bool Hotimport() const;
    void setHotimport(bool b);
    Integer getAutore() const;

    // The whole working image; the setter sets the current image as well. Neither checks the kind.
    const TImporteinstellung& getRecImporteinstellung() const { return img_->neuRec; }
    void setRecImporteinstellung(const TImporteinstellung& T);

    const TImporteinstellung& iRecImporteinstellung() const { return img_->iRec; }
    TImporteinstellung& neuRecImporteinstellung() { return img_->neuRec; }

protected:
    bool Dient() const { return Typ == eImporteinstellung; }

    enumImporteinstellung Typ;
    bool mitopendb = false;

private:
    struct TBilder {
        TImporteinstellung iRec, neuRec;
    };
    std::unique_ptr<TBilder> img_;
};

class TdbImporteinstellung : public TdbImporteinstellungBase {
public:
    using TdbImporteinstellungBase::TdbImporteinstellungBase;
    bool FindeNr(Integer i);
    // With the indexed-file driver the name in capitals, padded or cut to 30 characters.
    bool FindeName(const String& s);
};
