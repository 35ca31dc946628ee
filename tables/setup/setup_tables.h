// The setup tables: the layout object ToDatSetup ("KVSETUP", "KVSETUP2" and the companion
// products' "ZYRPSETP", "QVSETUP"), the record class TdbSetupBase, and the settings database
// access (ISetupTabellen) built on them.
#pragma once

#include "core/settings/setups.h"
#include "core/store/setup_tabellen.h"
#include "storage/dat_base.h"
#include "storage/db_base.h"
#include "storage/db_treiber.h"

#include <functional>
#include <memory>
#include <vector>

// A set of enumSetup: kind k is bit 1 shl k.
using enumsetSetup = Byte;
constexpr enumsetSetup SetupSet(enumSetup k) { return static_cast<enumsetSetup>(1u << k); }

// Settings the setup tables take from the settings store; each hook has the default noted beside it.
struct TSetupTabellenDienste {
    // ToSetups.getDirs: "DirEinstellungen" or "DirDaten", ending in a separator.
    // Default: the storage engine's folder hook, else an empty text.
    std::function<String(const String& feld)> Ordner;
    // The label product is used (NutzeTessaro) / its program folder / its data folder. Default: off.
    std::function<bool()> NutzeTessaro;
    std::function<String()> TessaroPfadProg;
    std::function<String()> TessaroPfadDaten;
    // The atlas product is used (NutzeOrbelle) / its program folder / its data folder. Default: off.
    std::function<bool()> NutzeOrbelle;
    std::function<String()> OrbellePfadProg;
    std::function<String()> OrbellePfadDaten;
    // ToDBFkt.TestTSTreiber / TestOBTreiber. Default: eTreiberSQLite.
    std::function<enumTreiberTyp()> TestTSTreiber;
    std::function<enumTreiberTyp()> TestOBTreiber;
};
TSetupTabellenDienste& SetupTabellenDienste();

class ToDatSetup : public ToDatBase {
public:
    ~ToDatSetup() override;
    bool Open__(enumsetSetup was, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    void Close__(enumsetSetup was, bool closekomplett, TdbTreiber*& TreiberLocal, enumTreiberTyp TreiberTyp);
    TdbTreiber* GetDB(Integer was, enumTreiberTyp TreiberTyp, TdbTreiber* TreiberLocal, bool TestTreiber);
    static String GetDatName(Integer was);
    bool TestOpen(enumsetSetup was);

    TdbTreiber* dbTreiberSetupKv = nullptr;
    TdbTreiber* dbTreiberSetupKvZus = nullptr;
    TdbTreiber* dbTreiberSetupOB = nullptr;
    TdbTreiber* dbTreiberSetupTS = nullptr;

private:
    TdbTreiber*& geteilt(enumSetup k);
    bool initSetup(enumSetup k, enumTreiberTyp TreiberTyp, TdbTreiber*& TreiberLocal);
};

extern ToDatSetup* oDatSetup;
void InitDatSetup();
void DoneDatSetup();

// Record access of one setup table; the record is the table's raw image (fixed size).
class TdbSetupBase : public TdbBase {
public:
    TdbSetupBase(enumSetup Typ, enumTreiberTyp TreiberTyp);
    ~TdbSetupBase() override;

    TdbTreiber* getDB() override;
    void reload_(bool updateNeuRec, bool updateIRec, bool erzwingen) override;

    // The first row's image into iRec/neuRec; false when the table has no row.
    bool ErsteZeile();
    // Writes neuRec into the first row, or adds it as a new row (autore = its automatic number).
    bool SchreibeErsteZeile();
    // The connection of the table (SQLite only), none otherwise.
    TFDConnection* Verbindung();

    enumSetup Typ;
    std::vector<Byte> iRec, neuRec;
    bool mitopendb = false;
};
using TdbSetup = TdbSetupBase;

// The settings database access on the setup tables. Raises Exception when the tables cannot be
// opened.
class TSetupTabellenDat : public ISetupTabellen {
public:
    TSetupTabellenDat();
    bool LiesZeile(enumSetup was, std::vector<Byte>& bild) override;
    void SchreibeZeilen(const std::vector<std::pair<enumSetup, std::vector<Byte>>>& zeilen) override;

private:
    TdbSetupBase& Tabelle(enumSetup was);
    std::unique_ptr<TdbSetupBase> kv_, zus_, weitere_;
};

// Fills SetupTabellenOeffnen() with the setup tables on the table engine.
void SetupTabellenDatRegistrieren();
