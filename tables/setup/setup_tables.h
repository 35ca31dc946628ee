// The setup tables: the layout object ToDatSetup ("KVSETUP", "KVSETUP2" and the companion
// products' "ZYRPSETP", "QVSETUP"), the record class TdbSetupBase, and the settings database
// access (ISetupTabellen) built on them.
#pragma once

#include "core/settings/setups.h"
#include "core/store/setup_feldtypen.h"
#include "core/store/setup_tabellen.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"
#include "storage/table_family.h"

#include <functional>
#include <memory>
#include <span>
#include <vector>

// A set of enumSetup: kind k is bit 1 shl k.
using enumsetSetup = Byte;
constexpr enumsetSetup SetupSet(enumSetup k) { return static_cast<enumsetSetup>(1u << k); }

// The setup tables read the folders "DirEinstellungen" and "DirDaten", whether the label and atlas
// products are used with their program and data folders (ToSetupExtern.Programme) and the driver
// types of their tables (ToDBFkt.TestTSTreiber, TestOBTreiber) themselves.

class ToDatSetup : public ToDatFamilie<4> {
public:
    ToDatSetup() : ToDatFamilie({eSetupKv, eSetupOb, eSetupTs, eSetupKvZus}) {}
    bool Open__(enumsetSetup was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
        return Open(was, TreiberLocal, TreiberTyp);
    }
    void Close__(enumsetSetup was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) {
        Close(was, closekomplett, TreiberLocal, TreiberTyp);
    }
    // TestTreiber: the companion products' tables are looked for under their own drivers.
    TdbTreiber* GetDB(Integer was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal, bool TestTreiber);
    static String GetDatName(Integer was);
    bool TestOpen(enumsetSetup was);

protected:
    // The companion products' tables open under the drivers their products use.
    bool OeffneArt(int k, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp) override;
};

extern ToDatSetup* oDatSetup;
void InitDatSetup();
void DoneDatSetup();

// Record access of one setup table. The object keeps all four record pairs and uses the pair of
// its kind: iRec* is the row as last read or written, neuRec* the working image that the getRec
// functions return and Add and Change store. Records move whole; only autore is interpreted.
class TdbSetupBase : public TdbFamilie<ToDatSetup, oDatSetup> {
public:
    TdbSetupBase(enumSetup Typ, enumTreiberTyp TreiberTyp);

    // autore of the current image in the key form of the object's driver.
    String getHauptKeyStr() override;
    Byte getHauptKeyNr() override { return 1; }

    // Writes the working image over the current row (found again by its main key); on success the
    // current image := the working image. Bytes behind a longer stored row are kept.
    bool Change(enumDBChangeTyp Fast);
    // Adds the working image as a new row; on success its autore is the row's number and the
    // current image := the working image.
    bool Add();
    // Clears the driver's record buffer and zero-fills the current and working image.
    void Clear();
    enumSetup GetTyp() const { return Typ; }

    // Copies of the working image of a record kind (zero-filled for a kind the object is not on).
    TSetupKvBild getRecKV() const { return neuRecSetupKv; }
    TSetupKvZusBild getRecKVZus() const { return neuRecSetupKVZus; }
    TSetupTsBild getRecTS() const { return neuRecSetupTS; }
    TSetupObBild getRecOB() const { return neuRecSetupOB; }
    // Sets working and current image when the record is of the object's kind; else nothing.
    void setRec(const TSetupKvBild& T);
    void setRec(const TSetupKvZusBild& T);
    void setRec(const TSetupObBild& T);
    void setRec(const TSetupTsBild& T);

    // The first row's image into both images; false when the table has no row.
    bool ErsteZeile();
    // Writes the working image into the first row, or adds it as a new row.
    bool SchreibeErsteZeile();
    // The connection of the table (SQLite only), none otherwise.
    TFDConnection* Verbindung();

    // The current and the working image of the object's kind.

    enumSetup Typ;
    TSetupKvBild iRecSetupKv, neuRecSetupKv;
    TSetupKvZusBild iRecSetupKVZus, neuRecSetupKVZus;
    TSetupObBild iRecSetupOB, neuRecSetupOB;
    TSetupTsBild iRecSetupTS, neuRecSetupTS;

private:
    // The stored image of the row the working image names, when it is longer than the record;
    // else empty.
    std::vector<Byte> GespeichertesBildLang();
    bool SchreibeRest(const std::vector<Byte>& lang);
};

// The class callers create.
class TdbSetup : public TdbSetupBase {
public:
    using TdbSetupBase::TdbSetupBase;
};

// The settings database access on the setup tables. Raises Exception when the tables cannot be
// opened.
class TSetupTabellenDat : public ISetupTabellen {
public:
    TSetupTabellenDat();
    bool LiesZeile(enumSetup was, std::vector<Byte>& bild) override;
    void SchreibeZeilen(const std::vector<std::pair<enumSetup, std::vector<Byte>>>& zeilen) override;

private:
    TdbSetup& Tabelle(enumSetup was);
    std::unique_ptr<TdbSetup> kv_, zus_, weitere_;
};

// Fills SetupTabellenOeffnen() with the setup tables on the table engine.
void SetupTabellenDatRegistrieren();
