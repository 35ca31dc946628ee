// ToVerzeichnisse: the folders of the installation. It finds the data folder (and those of the
// label and atlas products), reads the folder list file "KVVerzeichnisse.DAT" / "KVFolder.DAT"
// (8-bit text, CR LF, lines "Key:Value") into the settings, writes them back and keeps the ".SIK"
// backup copy in the temporary folder.
#pragma once

#include "foundation/einstellungen_hooks.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <array>
#include <functional>
#include <memory>

enum enumVerzeichnisse : Byte {
    eVerzeichnisNichts, eVerzeichnisCallbook, eVerzeichnisAutobackup, eVerzeichnisTessaroPfad,
    eVerzeichnisOrbellePfad, eVerzeichnisDaten, eVerzeichnisEinstellungen, eVerzeichnisZuvuzev,
    eVerzeichnisStatistik, eVerzeichnisBackup, eVerzeichnisHilfe, eVerzeichnisContest, eVerzeichnisExport,
    eVerzeichnisDiplom, eVerzeichnisWAV, eVerzeichnisWAV2, eVerzeichnisTemp, eVerzeichnisEMailQSL,
    eVerzeichnisUpdate, eVerzeichnisImport, eVerzeichnisHotImport, eVerzeichnisQSLFotos, eVerzeichnisEQSLKarten,
    eVerzeichnisOPFotos, eVerzeichnisETC, eVerzeichnisLotW, eVerzeichnisCallbook2, eVerzeichnisCallbook3,
    eVerzeichnisCallbook4, eVerzeichnisCallbook5, eVerzeichnisCallbook6, eVerzeichnisCallbook7,
    eVerzeichnisCallbook8, eVerzeichnisCallbook9, eVerzeichnisCallbook10, eVerzeichnisLotw_TQSL,
    eVerzeichnisLEFavoriten, eVerzeichnisLELetzterFavorit, eVerzeichnisExportdxccawardcsv,
    eVerzeichnisExportdxccawardadi, eVerzeichnisHTMLDruck2, eVerzeichnisHTMLDruck13, eVerzeichnisHTMLDruck17,
    eVerzeichnisHTMLDruck18, eVerzeichnisL1, eVerzeichnisL2, eVerzeichnisL3, eVerzeichnisL4, eVerzeichnisL5,
    eVerzeichnisL6, eVerzeichnisL7, eVerzeichnisL8, eVerzeichnisL9, eVerzeichnisL10, eVerzeichnisExternADIF1,
    eVerzeichnisExternADIF2, eVerzeichnisExternADIF3, eVerzeichnisExternADIF4, eVerzeichnisExternADIF5,
    eVerzeichnisExternADIF6, eVerzeichnisDatensicherungVoll, eVerzeichnisDatensicherungAlleLogs,
    eVerzeichnisDatensicherungAktLog, eVerzeichnisDatensicherungEinzelnNeu, eVerzeichnisDatensicherungEinzelnAlt,
    eVerzeichnisDatensicherungAuto,
};

// The program block and the table engine (later layers); the records of the settings come through
// EinstellungenHooks (foundation/einstellungen_hooks.h).
struct TVerzeichnisHooks {
    // core.program: the program folder, with trailing "/". Unset: the current folder.
    std::function<String()> ProgrammOrdner;
    // storage.sqlite: the file name of the reference database (eTreiberTabDaten). Unset:
    // "daten.db", "data.db" by the marker "kv_e.txt".
    std::function<String()> DatenDateiName;
    // Ends the program (a test's stand-in, not listed). Unset: the module runner's BeendeProgramm.
    std::function<void(int code)> ProgrammBeenden;
};
TVerzeichnisHooks& VerzeichnisHooks();
// The program folder through the hook (with trailing "/").
String VerzeichnisProgrammOrdner();

class ToVerzeichnisse : public TObject {
public:
    ToVerzeichnisse();
    ~ToVerzeichnisse() override;

    std::unique_ptr<TStringList> DatVerzeichnisse;  // present between Init and Entferne
    String DatVerzeichnisseNameD = u"KVVerzeichnisse";
    String DatVerzeichnisseNameE = u"KVFolder";
    String DatKVVerzeichnisseNameD = u"KVVerzeichnisse.dat";
    String DatKVVerzeichnisseNameE = u"KVFolder.dat";

    // Data folder search.
    String GetKorvanePfadDaten(const String& aprogdir, const String& version);
    String GetTessaroPfadDaten(const String& aprogdir, const String& version);
    String GetOrbellePfadDaten(const String& aprogdir);

    // Folder list file.
    bool Init();
    void Entferne();
    void Save(bool& erstellekopie);
    bool Finde(enumVerzeichnisse e, String& verzeichnis);
    bool FindePrim(const String& sKennungD, const String& sKennungE, String& verzeichnis);
    void Schreibe(enumVerzeichnisse e, const String& verzeichnis);
    void SchreibePrim(const String& verzeichnis, const String& sKennungD, const String& sKennungE);
    static void GetKennung(enumVerzeichnisse e, String& kennungD, String& kennungE);
    bool InitExtern();
    void EntferneExtern();

private:
    String datenOrdner() const;
    String dateiImDatenOrdner(const String& basis, const String& endung) const;
};

ToVerzeichnisse& Verzeichnisse();
extern ToVerzeichnisse* oVerzeichnisse;

