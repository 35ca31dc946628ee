// What the foundation and the storage engine read of the settings object (ToSetups, in core):
// one hook set, filled by the module core.settings at start and emptied at its end. Callers go
// through the functions below, which answer the stand-in noted there while a member is unset.
#pragma once

#include "platform/rtl/types.h"

#include <array>
#include <functional>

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

// ToSetupQSL, the parts the foundation reads. Index 0..4 = QSL kinds 1..5; a mark 0 is unused.
struct TAutoQSLRegel {
    std::array<bool, 19> Felder{};  // [0..9] award categories, [10] call checks
    std::array<bool, 7> Modi{};     // [0..5] mode codes "a","b","d","e","m","k", [6] all modes
    std::array<bool, 17> Baender{}; // band codes "a".."q"
    bool Baender4 = false;          // band code "u"
    bool Baender60 = false;         // band code "v"
    bool neues_Call = false;
    bool nicht_gearbeitet = false;
    bool nicht_im_band_gearbeitet = false;
    bool nicht_im_band_bestaetigt = false;
    bool nicht_in_bandmode_gearbeitet = false;
    bool nicht_in_bandmode_bestaetigt = false;
};

struct TQSLEinstellungen {
    std::array<String, 5> QSLart;
    std::array<Char, 5> QSLbestaetigt{};
    std::array<Char, 5> QSLversenden{};
    std::array<Char, 5> QSLgesendet{};
    std::array<Char, 5> QSLempfangen{};
    Char QSLsentAutoQSL = 0;
    TAutoQSLRegel AutoQSLCheck;
    bool AutoQSLImport = false;
    bool AutoQSLNfuerkeine = false;
};

// Every member is filled by core.settings.
struct TEinstellungenHooks {
    // ToSetups.getDirs, read and written whole. Unset: a record kept in memory (initial values);
    // EinstellungenDa() answers false.
    std::function<TVerzeichnisDirs()> getDirs;
    std::function<void(const TVerzeichnisDirs&)> setDirs;
    // ToSetups.getExtern, the parts above. Unset: a record kept in memory (empty).
    std::function<TVerzeichnisExtern()> getExtern;
    std::function<void(const TVerzeichnisExtern&)> setExtern;
    // ToSetupExtern.Programme.NutzeTessaro / NutzeOrbelle: the label / atlas program's data is
    // used. Unset: off.
    std::function<bool()> NutzeTessaro;
    std::function<bool()> NutzeOrbelle;
    // Upd.Datenbankenschnellschliessen: repairs and close-time corrections are skipped. Unset: off.
    std::function<bool()> Datenbankenschnellschliessen;
    // ToSetupWeitere.MitNull (leading zeros in number texts). Unset: off.
    std::function<bool()> MitNull;
    // ToSetupWeitere.DOK, the name of the DOK field. Unset: empty.
    std::function<String()> DOKFeldName;
    // ToSetups.KV7Fkt of eKV7FktAllg (unset: on), eKV7FktNurNeuLayout and eKV7FktZoom (unset: off).
    std::function<bool()> KV7FktAllg;
    std::function<bool()> KV7FktNurNeuLayout;
    std::function<bool()> KV7FktZoom;
    // ToSetups.GetFontNameUI. Unset: "Sans Serif".
    std::function<String()> GetFontNameUI;
    // ToSetups.getQSL, the parts above. Unset: no kinds, no rule.
    std::function<TQSLEinstellungen()> QSL;
};
TEinstellungenHooks& EinstellungenHooks();

// Whether the settings object is there (its module filled the hooks).
bool EinstellungenDa();
// The folder record and the outside-programs parts, from the settings or the record in memory.
TVerzeichnisDirs EinstellungenDirs();
void SetzeEinstellungenDirs(const TVerzeichnisDirs& d);
TVerzeichnisExtern EinstellungenExtern();
void SetzeEinstellungenExtern(const TVerzeichnisExtern& e);
// The field of a folder record by its name ("DirDaten", "DirTemp", ... "AutobackupPfad"); none for
// an unknown name.
String* VerzeichnisFeld(TVerzeichnisDirs& d, const String& feld);
// A record whose folders are all `ordner` (tests and benchmarks on a temporary folder).
TVerzeichnisDirs VerzeichnisDirsIn(const String& ordner);
// A folder of the settings (or of the record in memory) by its field name; empty for an unknown
// name.
String EinstellungenDir(const String& feld);
bool EinstellungenNutzeTessaro();
bool EinstellungenNutzeOrbelle();
bool EinstellungenSchnellschliessen();
bool EinstellungenMitNull();
String EinstellungenDOKFeldName();
bool EinstellungenKV7FktAllg();
bool EinstellungenKV7FktNurNeuLayout();
bool EinstellungenKV7FktZoom();
String EinstellungenFontNameUI();
TQSLEinstellungen EinstellungenQSL();

namespace kv::detail {
// The records kept when the settings are not there, back to their initial values (tests).
void ResetVerzeichnisSpeicher();
}  // namespace kv::detail
