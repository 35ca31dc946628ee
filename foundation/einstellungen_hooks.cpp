#include "foundation/einstellungen_hooks.h"

#include <mutex>

TVerzeichnisDirs VerzeichnisDirsVorgabe() {
    TVerzeichnisDirs d;
    d.DirDaten = u"Daten/";
    d.DirEinstellungen = u"Einstellungen/";
    d.DirZuvuzev = u"Zuvuzev/";
    d.DirStatistik = u"Statistik/";
    d.DirBackup = u"Backup/";
    d.DirHilfe = u"Hilfe/";
    d.DirContest = u"Contest/";
    d.DirExport = u"Export/";
    d.DirDiplom = u"Diplom/";
    d.DirWAV_Prog = u"wav/";
    d.DirWAV_Daten = u"wav2/";
    d.DirTemp = u"temp/";
    d.DirEMailQSL = u"EMailQSL/";
    d.DirUpdate = u"Update/";
    d.DirImport = u"Import/";
    d.DirHotImport = u"HotImport/";
    d.DirBildertauschQSL = u"QSLFotos/";
    d.DirEQSLKarten = u"EQSLKarten/";
    d.DirBildertauschOP = u"OPFotos/";
    d.DirEtc = u"etc/";
    d.DirLotW = u"LotW/";
    d.AutobackupPfad = u"Backup/auto/";
    return d;
}

namespace {

TEinstellungenHooks g_hooks;

// The records while the settings are not there.
std::mutex g_speicherMutex;
TVerzeichnisDirs g_dirs = VerzeichnisDirsVorgabe();
TVerzeichnisExtern g_ext;

}  // namespace

TEinstellungenHooks& EinstellungenHooks() { return g_hooks; }

bool EinstellungenDa() { return static_cast<bool>(g_hooks.getDirs); }

TVerzeichnisDirs EinstellungenDirs() {
    if (g_hooks.getDirs) return g_hooks.getDirs();
    std::lock_guard<std::mutex> lock(g_speicherMutex);
    return g_dirs;
}

void SetzeEinstellungenDirs(const TVerzeichnisDirs& d) {
    if (g_hooks.setDirs) {
        g_hooks.setDirs(d);
        return;
    }
    std::lock_guard<std::mutex> lock(g_speicherMutex);
    g_dirs = d;
}

TVerzeichnisExtern EinstellungenExtern() {
    if (g_hooks.getExtern) return g_hooks.getExtern();
    std::lock_guard<std::mutex> lock(g_speicherMutex);
    return g_ext;
}

void SetzeEinstellungenExtern(const TVerzeichnisExtern& e) {
    if (g_hooks.setExtern) {
        g_hooks.setExtern(e);
        return;
    }
    std::lock_guard<std::mutex> lock(g_speicherMutex);
    g_ext = e;
}

String* VerzeichnisFeld(TVerzeichnisDirs& d, const String& feld) {
    struct F {
        const char16_t* name;
        String TVerzeichnisDirs::*m;
    };
    static constexpr F felder[] = {
        {u"DirDaten", &TVerzeichnisDirs::DirDaten}, {u"DirEinstellungen", &TVerzeichnisDirs::DirEinstellungen},
        {u"DirZuvuzev", &TVerzeichnisDirs::DirZuvuzev}, {u"DirStatistik", &TVerzeichnisDirs::DirStatistik},
        {u"DirBackup", &TVerzeichnisDirs::DirBackup}, {u"DirHilfe", &TVerzeichnisDirs::DirHilfe},
        {u"DirContest", &TVerzeichnisDirs::DirContest}, {u"DirExport", &TVerzeichnisDirs::DirExport},
        {u"DirDiplom", &TVerzeichnisDirs::DirDiplom}, {u"DirWAV_Prog", &TVerzeichnisDirs::DirWAV_Prog},
        {u"DirWAV_Daten", &TVerzeichnisDirs::DirWAV_Daten}, {u"DirTemp", &TVerzeichnisDirs::DirTemp},
        {u"DirEMailQSL", &TVerzeichnisDirs::DirEMailQSL}, {u"DirUpdate", &TVerzeichnisDirs::DirUpdate},
        {u"DirImport", &TVerzeichnisDirs::DirImport}, {u"DirHotImport", &TVerzeichnisDirs::DirHotImport},
        {u"DirBildertauschQSL", &TVerzeichnisDirs::DirBildertauschQSL},
        {u"DirEQSLKarten", &TVerzeichnisDirs::DirEQSLKarten},
        {u"DirBildertauschOP", &TVerzeichnisDirs::DirBildertauschOP}, {u"DirEtc", &TVerzeichnisDirs::DirEtc},
        {u"DirLotW", &TVerzeichnisDirs::DirLotW}, {u"AutobackupPfad", &TVerzeichnisDirs::AutobackupPfad},
    };
    for (const F& f : felder)
        if (feld == f.name) return &(d.*f.m);
    return nullptr;
}

TVerzeichnisDirs VerzeichnisDirsIn(const String& ordner) {
    TVerzeichnisDirs d;
    for (String* f : {&d.DirDaten, &d.DirEinstellungen, &d.DirZuvuzev, &d.DirStatistik, &d.DirBackup, &d.DirHilfe,
                      &d.DirContest, &d.DirExport, &d.DirDiplom, &d.DirWAV_Prog, &d.DirWAV_Daten, &d.DirTemp,
                      &d.DirEMailQSL, &d.DirUpdate, &d.DirImport, &d.DirHotImport, &d.DirBildertauschQSL,
                      &d.DirEQSLKarten, &d.DirBildertauschOP, &d.DirEtc, &d.DirLotW, &d.AutobackupPfad})
        *f = ordner;
    return d;
}

String EinstellungenDir(const String& feld) {
    TVerzeichnisDirs d = EinstellungenDirs();
    const String* f = VerzeichnisFeld(d, feld);
    return f ? *f : String();
}

bool EinstellungenNutzeTessaro() { return g_hooks.NutzeTessaro && g_hooks.NutzeTessaro(); }
bool EinstellungenNutzeOrbelle() { return g_hooks.NutzeOrbelle && g_hooks.NutzeOrbelle(); }
bool EinstellungenSchnellschliessen() {
    return g_hooks.Datenbankenschnellschliessen && g_hooks.Datenbankenschnellschliessen();
}
bool EinstellungenMitNull() { return g_hooks.MitNull && g_hooks.MitNull(); }
String EinstellungenDOKFeldName() { return g_hooks.DOKFeldName ? g_hooks.DOKFeldName() : String(); }
bool EinstellungenKV7FktAllg() { return g_hooks.KV7FktAllg ? g_hooks.KV7FktAllg() : true; }
bool EinstellungenKV7FktNurNeuLayout() { return g_hooks.KV7FktNurNeuLayout && g_hooks.KV7FktNurNeuLayout(); }
bool EinstellungenKV7FktZoom() { return g_hooks.KV7FktZoom && g_hooks.KV7FktZoom(); }
String EinstellungenFontNameUI() { return g_hooks.GetFontNameUI ? g_hooks.GetFontNameUI() : String(u"Sans Serif"); }
TQSLEinstellungen EinstellungenQSL() { return g_hooks.QSL ? g_hooks.QSL() : TQSLEinstellungen{}; }

namespace kv::detail {
void ResetVerzeichnisSpeicher() {
    std::lock_guard<std::mutex> lock(g_speicherMutex);
    g_dirs = VerzeichnisDirsVorgabe();
    g_ext = TVerzeichnisExtern();
}
}  // namespace kv::detail
