// ToVerzeichnisse: the folders of the installation. It finds the data folder (and those of the
// label and atlas products), reads the folder list file "KVVerzeichnisse.DAT" / "KVFolder.DAT"
// (8-bit text, CR LF, lines "Key:Value") into the settings, writes them back and keeps the ".SIK"
// backup copy in the temporary folder.
#pragma once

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

// The settings' folder record (ToSetupDirs), in its order.
struct TVerzeichnisDirs {
    String DirDaten, DirEinstellungen, DirZuvuzev, DirStatistik, DirBackup, DirHilfe, DirContest, DirExport,
        DirDiplom, DirWAV_Prog, DirWAV_Daten, DirTemp, DirEMailQSL, DirUpdate, DirImport, DirHotImport,
        DirBildertauschQSL, DirEQSLKarten, DirBildertauschOP, DirEtc, DirLotW, AutobackupPfad;
};
// The initial values ("Daten/", "Einstellungen/", ... "Backup/auto/").
TVerzeichnisDirs VerzeichnisDirsVorgabe();

// The parts of the outside-programs record (ToSetupExtern) that the folder object reads and writes.
struct TVerzeichnisExtern {
    String TessaroPfadProg, TessaroPfadDaten, OrbellePfadProg, OrbellePfadDaten, KorvanePfadDaten, LotWTQSLPfad;
    std::array<String, 10> CallbookPfad;  // Pfad of EinCB[1..10]
    String LEFavoriten, LEletzterFavorit;
    bool https_alle = false;
};

// Settings and program block (later layers). Unset hooks: a record kept here (initial values),
// the current folder as program folder, "daten.db"/"data.db" by the marker "kv_e.txt", and
// the module runner's BeendeProgramm for ending the program.
struct TVerzeichnisHooks {
    std::function<TVerzeichnisDirs()> getDirs;
    std::function<void(const TVerzeichnisDirs&)> setDirs;
    std::function<TVerzeichnisExtern()> getExtern;
    std::function<void(const TVerzeichnisExtern&)> setExtern;
    std::function<String()> ProgrammOrdner;  // with trailing "/"
    std::function<String()> DatenDateiName;  // file name of the reference database (eTreiberTabDaten)
    std::function<void(int code)> ProgrammBeenden;
};
void SetVerzeichnisHooks(TVerzeichnisHooks h);
const TVerzeichnisHooks& VerzeichnisHooks();
// The stand-ins that an unset member falls back to.
TVerzeichnisHooks VerzeichnisHooksVorgabe();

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

namespace kv::detail {
// The record kept when no settings hooks are registered, back to the initial values (tests).
void ResetVerzeichnisSpeicher();
}  // namespace kv::detail
