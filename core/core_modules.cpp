/*
 * Ties the settings object and the main-window facade to the lower layers through tables of
 * callbacks, so those layers need not know either class. The start functions bring up their part
 * and fill the tables, and the end functions empty the tables before that part goes. Settings
 * cross over as plain copies: a getter builds a struct from oSetups, and a setter writes such a
 * struct back. CoreModule packs the functions into module descriptions with names, ranks and
 * needs, and the hook lists report which members have been filled and by which module.
 */
#include "core/core_modules.h"

#include "core/facade/program_facade.h"
#include "core/program/program_block.h"
#include "core/settings/setup_cluster.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "core/store/setup_store.h"
#include "core/store/setup_tabellen.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/folder_list.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/program_folder.h"
#include "foundation/services.h"
#include "storage/db_treiber.h"
#include "storage/storage_hooks.h"

namespace {

// ---------------------------------------------------------------- the settings for the lower layers

ToSetupDirs& Dirs() { return *oSetups->getDirs(); }
// Refers into the live settings and reads oSetups without a check, so it may be called only while
// the settings object exists.
ToSetupExternProgramme& Programme() { return oSetups->getExtern()->Programme; }
bool Schnellschliessen() { return oSetups->getWeitere()->Upd.Datenbankenschnellschliessen; }

// Copies folder by folder. A folder added to the settings reaches the lower layers only when it is
// added here, and comes back only when AusVerzeichnis has it too.
TVerzeichnisDirs NachVerzeichnis(const ToSetupDirs& s) {
    TVerzeichnisDirs d;
    d.DirDaten = s.DirDaten, d.DirEinstellungen = s.DirEinstellungen, d.DirZuvuzev = s.DirZuvuzev;
    d.DirStatistik = s.DirStatistik, d.DirBackup = s.DirBackup, d.DirHilfe = s.DirHilfe;
    d.DirContest = s.DirContest, d.DirExport = s.DirExport, d.DirDiplom = s.DirDiplom;
    d.DirWAV_Prog = s.DirWAV_Prog, d.DirWAV_Daten = s.DirWAV_Daten, d.DirTemp = s.DirTemp;
    d.DirEMailQSL = s.DirEMailQSL, d.DirUpdate = s.DirUpdate, d.DirImport = s.DirImport;
    d.DirHotImport = s.DirHotImport, d.DirBildertauschQSL = s.DirBildertauschQSL;
    d.DirEQSLKarten = s.DirEQSLKarten, d.DirBildertauschOP = s.DirBildertauschOP, d.DirEtc = s.DirEtc;
    d.DirLotW = s.DirLotW, d.AutobackupPfad = s.AutobackupPfad;
    return d;
}

// Overwrites every folder listed, also with an empty one. To change a single folder, start from a
// struct made by NachVerzeichnis, or the others are lost.
void AusVerzeichnis(const TVerzeichnisDirs& d, ToSetupDirs& s) {
    s.DirDaten = d.DirDaten, s.DirEinstellungen = d.DirEinstellungen, s.DirZuvuzev = d.DirZuvuzev;
    s.DirStatistik = d.DirStatistik, s.DirBackup = d.DirBackup, s.DirHilfe = d.DirHilfe;
    s.DirContest = d.DirContest, s.DirExport = d.DirExport, s.DirDiplom = d.DirDiplom;
    s.DirWAV_Prog = d.DirWAV_Prog, s.DirWAV_Daten = d.DirWAV_Daten, s.DirTemp = d.DirTemp;
    s.DirEMailQSL = d.DirEMailQSL, s.DirUpdate = d.DirUpdate, s.DirImport = d.DirImport;
    s.DirHotImport = d.DirHotImport, s.DirBildertauschQSL = d.DirBildertauschQSL;
    s.DirEQSLKarten = d.DirEQSLKarten, s.DirBildertauschOP = d.DirBildertauschOP, s.DirEtc = d.DirEtc;
    s.DirLotW = d.DirLotW, s.AutobackupPfad = d.AutobackupPfad;
}

TVerzeichnisExtern NachExtern(const ToSetupExtern& s) {
    TVerzeichnisExtern e;
    e.TessaroPfadProg = s.Programme.TessaroPfadProg, e.TessaroPfadDaten = s.Programme.TessaroPfadDaten;
    e.OrbellePfadProg = s.Programme.OrbellePfadProg, e.OrbellePfadDaten = s.Programme.OrbellePfadDaten;
    e.KorvanePfadDaten = s.Programme.KorvanePfadDaten, e.LotWTQSLPfad = s.Programme.LotWTQSLPfad;
    // EinCB counts from 1 and CallbookPfad from 0, so entry 1 goes to slot 0. The bound is the
    // size of EinCB, so CallbookPfad must have at least as many slots.
    for (std::size_t i = 1; i <= s.Callbook.EinCB.size(); ++i) e.CallbookPfad[i - 1] = s.Callbook.EinCB[i].Pfad;
    e.LEFavoriten = s.Web.LEFavoriten, e.LEletzterFavorit = s.Web.LEletzterFavorit;
    e.https_alle = s.Web.https_alle;
    return e;
}

void AusExtern(const TVerzeichnisExtern& e, ToSetupExtern& s) {
    s.Programme.TessaroPfadProg = e.TessaroPfadProg, s.Programme.TessaroPfadDaten = e.TessaroPfadDaten;
    s.Programme.OrbellePfadProg = e.OrbellePfadProg, s.Programme.OrbellePfadDaten = e.OrbellePfadDaten;
    s.Programme.KorvanePfadDaten = e.KorvanePfadDaten, s.Programme.LotWTQSLPfad = e.LotWTQSLPfad;
    // Puts slot 0 back into entry 1 and touches only the path; whatever else the callbook entry
    // holds stays as it is.
    for (std::size_t i = 1; i <= s.Callbook.EinCB.size(); ++i) s.Callbook.EinCB[i].Pfad = e.CallbookPfad[i - 1];
    s.Web.LEFavoriten = e.LEFavoriten, s.Web.LEletzterFavorit = e.LEletzterFavorit;
    s.Web.https_alle = e.https_alle;
}

// The parts of the QSL settings the foundation reads.
TQSLEinstellungen QSLEinstellungen() {
    TQSLEinstellungen q;
    const ToSetupQSL& s = *oSetups->getQSL();
    // The five QSL kinds move from places 1 to 5 to places 0 to 4, with the same index across all
    // five arrays, so that one kind's values stay together.
    for (std::size_t i = 1; i <= 5; ++i) {
        q.QSLart[i - 1] = s.QSLart[i];
        q.QSLbestaetigt[i - 1] = s.QSLbestaetigt[i];
        q.QSLversenden[i - 1] = s.QSLversenden[i];
        q.QSLgesendet[i - 1] = s.QSLgesendet[i];
        q.QSLempfangen[i - 1] = s.QSLempfangen[i];
    }
    q.QSLsentAutoQSL = s.QSLsentAutoQSL;
    const TAutoQSLCheck& c = s.AutoQSLCheck;
    TAutoQSLRegel& r = q.AutoQSLCheck;
    // These loops take their bound from the target, so the stored arrays must reach at least that
    // far counted from 1. A target made larger alone would read past them.
    for (std::size_t i = 1; i <= r.Felder.size(); ++i) r.Felder[i - 1] = c.Felder[i];
    for (std::size_t i = 1; i <= r.Modi.size(); ++i) r.Modi[i - 1] = c.Modi[i];
    for (std::size_t i = 1; i <= r.Baender.size(); ++i) r.Baender[i - 1] = c.Baender[i];
    // The stored flags are numbers, and any value other than 0 counts as set: 1 and 255 both give
    // true.
    r.Baender4 = c.Baender4 != 0;
    r.Baender60 = c.Baender60 != 0;
    r.neues_Call = c.neues_Call != 0;
    r.nicht_gearbeitet = c.nicht_gearbeitet != 0;
    r.nicht_im_band_gearbeitet = c.nicht_im_band_gearbeitet != 0;
    r.nicht_im_band_bestaetigt = c.nicht_im_band_bestaetigt != 0;
    r.nicht_in_bandmode_gearbeitet = c.nicht_in_bandmode_gearbeitet != 0;
    r.nicht_in_bandmode_bestaetigt = c.nicht_in_bandmode_bestaetigt != 0;
    q.AutoQSLImport = s.AutoQSLImport != 0;
    q.AutoQSLNfuerkeine = s.AutoQSLNfuerkeine != 0;
    return q;
}

// Looks at PfadProg on every call, so a folder set after the hook was registered still takes
// effect. A folder found by the search is not written back to PfadProg here.
String ProgrammOrdner() { return PfadProg.empty() ? SucheProgrammOrdner() : PfadProg; }

// ---------------------------------------------------------------- modules

void ProgrammStart() { VerzeichnisHooks().ProgrammOrdner = ProgrammOrdner; }

// Takes back what ProgrammStart set; both touch only this one member, so the other directory hooks
// keep their values.
void ProgrammEnde() { VerzeichnisHooks().ProgrammOrdner = nullptr; }

// Brings up the settings module and its store first, then hands out the callbacks. These capture
// nothing and look up oSetups when called, so they follow the current object and must not be
// called once it is gone.
void SettingsStart() {
    SetupsModulStart();
    SetupStoreRegistrieren();

    // What the foundation and the table engine read of the settings.
    TEinstellungenHooks& e = EinstellungenHooks();
    // The caller gets a copy. Changes to it reach the settings only through setDirs, which writes
    // the whole set back.
    e.getDirs = [] { return NachVerzeichnis(Dirs()); };
    e.setDirs = [](const TVerzeichnisDirs& d) { AusVerzeichnis(d, Dirs()); };
    e.getExtern = [] { return NachExtern(*oSetups->getExtern()); };
    e.setExtern = [](const TVerzeichnisExtern& x) { AusExtern(x, *oSetups->getExtern()); };
    e.NutzeTessaro = [] { return Programme().NutzeTessaro; };
    e.NutzeOrbelle = [] { return Programme().NutzeOrbelle; };
    e.Datenbankenschnellschliessen = Schnellschliessen;
    e.MitNull = [] { return oSetups->getWeitere()->MitNull; };
    e.DOKFeldName = [] { return oSetups->getWeitere()->DOK; };
    e.KV7FktAllg = [] { return oSetups->KV7Fkt(eKV7FktAllg); };
    e.KV7FktNurNeuLayout = [] { return oSetups->KV7Fkt(eKV7FktNurNeuLayout); };
    e.KV7FktZoom = [] { return oSetups->KV7Fkt(eKV7FktZoom); };
    e.GetFontNameUI = [] { return oSetups->GetFontNameUI(); };
    e.QSL = QSLEinstellungen;

    TSetupStoreDienste& s = SetupStoreDienste();
    s.Meldung = [](const String& t) { Messages().qkFehler(t); };
    // The external ADIF logs 1..6 and the pick lists of the L fields 1..10 in the folder list.
    s.VerzeichnisLesen = [](bool listeL, Integer nr) {
        String w;
        // Numbers start at 1, so pick list 3 is eVerzeichnisL1 + 2; the enumerators of each group
        // must therefore stay consecutive. A number outside the group, such as 0 or external log
        // 7, gives an empty string without a lookup.
        if (nr >= 1 && nr <= (listeL ? 10 : 6))
            Verzeichnisse().Finde(static_cast<enumVerzeichnisse>((listeL ? eVerzeichnisL1 : eVerzeichnisExternADIF1) + nr - 1), w);
        return w;
    };
    s.VerzeichnisSchreiben = [](bool listeL, Integer nr, const String& wert) {
        // The same limits as for reading. A number outside them is dropped silently; unchecked,
        // external log 7 would be written to whatever enumerator follows the group.
        if (nr >= 1 && nr <= (listeL ? 10 : 6))
            Verzeichnisse().Schreibe(static_cast<enumVerzeichnisse>((listeL ? eVerzeichnisL1 : eVerzeichnisExternADIF1) + nr - 1),
                                     wert);
    };
}

// Undoes the start in reverse: the callbacks go first, because they reach through oSetups, and
// only then does the settings module end.
void SettingsEnde() {
    SetupStoreDiensteZuruecksetzen();
    // Assigning an empty table clears all members at once, so one added later needs no line here.
    EinstellungenHooks() = {};
    SetupsLadenHook = nullptr;
    SetupsModulEnde();
}

void FacadeStart() {
    ProgrammFktModulStart();
    TStorageHooks& h = StorageHooks();
    h.SQLMonitor = [](const String& s, int einaus, bool nurwennhintergrund) {
        oProgrammFkt->SQLMonitor(s, einaus, nurwennhintergrund);
    };
    // Asks for the facade first, so the answer is false and not a crash when there is none.
    h.SQLMonitorOffen = [] { return oProgrammFkt && oProgrammFkt->SQLMonitorOffen(); };
}

// Both callbacks reach through oProgrammFkt, so they are removed before the facade module ends.
void FacadeEnde() {
    TStorageHooks& h = StorageHooks();
    h.SQLMonitor = nullptr;
    h.SQLMonitorOffen = nullptr;
    ProgrammFktModulEnde();
}

// ---------------------------------------------------------------- hook lists

void SettingsHookListe(THookListe& l) {
    // Compares the struct's size with the number of hooks expected. Adding a member to TSetupHooks
    // breaks the build here, a reminder to list it below and raise the number.
    static_assert(sizeof(TSetupHooks) == 3 * kHookGroesse, "every member listed");
    const TSetupHooks& d = SetupHooks();
    l.Von("ui.layout", "TSetupHooks.Farbschema", d.Farbschema);
    l.Von("entry.settings", "TSetupHooks.LogVorgabeEigLoc", d.LogVorgabeEigLoc);
    l.Von("tables.projects", "TSetupHooks.AktProjekt", d.AktProjekt);

    static_assert(sizeof(TClusterSetupDienste) == 2 * kHookGroesse, "every member listed");
    l.Von("cluster.tabellen", "TClusterSetupDienste.LeseClusterSetup", ClusterSetupDienste().LeseClusterSetup);
    l.Von("cluster.tabellen", "TClusterSetupDienste.SetzeClusterLink", ClusterSetupDienste().SetzeClusterLink);

    // The store's members start as stand-ins kept in memory (the system's clock, registry and
    // password store as they are); a member counts as filled when its provider replaced it.
    static_assert(sizeof(TSetupStoreDienste) == 21 * kHookGroesse, "every member listed");
    const TSetupStoreDienste& s = SetupStoreDienste();
    const TSetupStoreDienste vorgabe = SetupStoreStandardDienste();
    l.Von("tables.prefix", "TSetupStoreDienste.CallSuffixLesen", Ersetzt(s.CallSuffixLesen, vorgabe.CallSuffixLesen));
    l.Von("tables.prefix", "TSetupStoreDienste.CallSuffixSetzen", Ersetzt(s.CallSuffixSetzen, vorgabe.CallSuffixSetzen));
    l.Von("tables.ref", "TSetupStoreDienste.ModiLesen", Ersetzt(s.ModiLesen, vorgabe.ModiLesen));
    l.Von("tables.ref", "TSetupStoreDienste.ModiSetzen", Ersetzt(s.ModiSetzen, vorgabe.ModiSetzen));
    l.Von("core.settings", "TSetupStoreDienste.VerzeichnisLesen", Ersetzt(s.VerzeichnisLesen, vorgabe.VerzeichnisLesen));
    l.Von("core.settings", "TSetupStoreDienste.VerzeichnisSchreiben", Ersetzt(s.VerzeichnisSchreiben, vorgabe.VerzeichnisSchreiben));
    l.Von("statistics.zaehler", "TSetupStoreDienste.I2Zeitraum", Ersetzt(s.I2Zeitraum, vorgabe.I2Zeitraum));
    l.Von("statistics.zaehler", "TSetupStoreDienste.Zeitraum2I", Ersetzt(s.Zeitraum2I, vorgabe.Zeitraum2I));
    l.Von("ui.widgets", "TSetupStoreDienste.DienstWerteLesen", Ersetzt(s.DienstWerteLesen, vorgabe.DienstWerteLesen));
    l.Von("ui.widgets", "TSetupStoreDienste.DienstWerteSetzen", Ersetzt(s.DienstWerteSetzen, vorgabe.DienstWerteSetzen));
    l.Von("tables.ref", "TSetupStoreDienste.EigLocSetzen", Ersetzt(s.EigLocSetzen, vorgabe.EigLocSetzen));
    l.Von("tables.ref", "TSetupStoreDienste.BandgrenzenSetzen", Ersetzt(s.BandgrenzenSetzen, vorgabe.BandgrenzenSetzen));
    l.Von("core.settings", "TSetupStoreDienste.Meldung", Ersetzt(s.Meldung, vorgabe.Meldung));

    // This and the next entry are single hooks outside any struct, so no size check covers them.
    l.Von("tables.setup", "SetupTabellenOeffnen", SetupTabellenOeffnen());
    l.Von("core.settings", "SetupsLadenHook", SetupsLadenHook);
}

void FacadeHooks(THookListe& l) {
    static_assert(sizeof(TProgrammFktDienste) == 19 * kHookGroesse, "every member listed");
    // The callbacks live in the facade object, so without one there is nothing to read and the
    // list gets no entries from here.
    if (!oProgrammFkt) return;
    const TProgrammFktDienste& d = oProgrammFkt->Dienste();
    l.Von("settings.dialog", "TProgrammFktDienste.EinstellungenInitDirekt", d.EinstellungenInitDirekt);
    l.Von("settings.dialog", "TProgrammFktDienste.EinstellungenPreload", d.EinstellungenPreload);
    l.Spaeter("kv_lexicon", "TProgrammFktDienste.LexikonInitDirekt", d.LexikonInitDirekt);
    l.Von("exchange.export", "TProgrammFktDienste.LogExportInitDirekt", d.LogExportInitDirekt);
    l.Von("ui.widgets", "TProgrammFktDienste.Bildressourcen", d.Bildressourcen);
    l.Von("entry.window", "TProgrammFktDienste.KVLogeingabeamAktiv", d.KVLogeingabeamAktiv);
    l.Von("entry.window", "TProgrammFktDienste.LEZeigeExterneCalldaten", d.LEZeigeExterneCalldaten);
    l.Von("entry.settings", "TProgrammFktDienste.LESetzeBrowAufLetztenDS", d.LESetzeBrowAufLetztenDS);
    l.Von("entry.settings", "TProgrammFktDienste.LERefreshBrow", d.LERefreshBrow);
    l.Von("log.list", "TProgrammFktDienste.UpdateHauptlogNachHintergrundImport", d.UpdateHauptlogNachHintergrundImport);
    l.Von("log.list", "TProgrammFktDienste.HauptLogBrowRefresh", d.HauptLogBrowRefresh);
    l.Von("ui.widgets", "TProgrammFktDienste.MultFontFaktor", d.MultFontFaktor);
    l.Von("ui.widgets", "TProgrammFktDienste.SkalPixelsPerInch", d.SkalPixelsPerInch);
    l.Von("mainwin.window", "TProgrammFktDienste.HauptWert2ScreenX", d.HauptWert2ScreenX);
    l.Von("ui.layout", "TProgrammFktDienste.AktiverStilName", d.AktiverStilName);
    l.Von("ui.layout", "TProgrammFktDienste.InitThemes", d.InitThemes);
    l.Von("ui.layout", "TProgrammFktDienste.UseThemes", d.UseThemes);
    l.Von("ui.layout", "TProgrammFktDienste.CheckImagenameRechts", d.CheckImagenameRechts);
    l.Von("ui.widgets", "TProgrammFktDienste.SetzeSeitenleistenFarben", d.SetzeSeitenleistenFarben);
}

}  // namespace

// Builds the list anew on each call and starts nothing itself; the functions run when the holder
// of the list calls them. Needs are given as text, so a renamed module must be renamed in every
// Braucht and hook list that mentions it.
TModulListe CoreModule() {
    TModulListe l;

    // The program folder for the lower layers: the one the program block found, else the one
    // beside the program.
    TModul programm;
    programm.Name = "core.program";
    programm.Braucht = {"foundation.print"};
    programm.Start = ProgrammStart;
    programm.Ende = ProgrammEnde;
    l.push_back(std::move(programm));

    TModul settings;
    settings.Name = "core.settings";
    settings.Rang = eRangSetups;
    settings.Braucht = {"foundation.print"};
    settings.Start = SettingsStart;
    settings.Ende = SettingsEnde;
    // Reads the pointer at each call, so the answer follows the object's life and not whether
    // Start has been run.
    settings.Lebt = [] { return oSetups != nullptr; };
    settings.Hooks = SettingsHookListe;
    l.push_back(std::move(settings));

    TModul facade;
    facade.Name = "core.facade";
    facade.Rang = eRangProgrammFkt;
    // SettingsStart has to come before FacadeStart; the text must match settings.Name above
    // exactly.
    facade.Braucht = {"core.settings"};
    facade.Start = FacadeStart;
    facade.Ende = FacadeEnde;
    facade.Lebt = [] { return oProgrammFkt != nullptr; };
    facade.Hooks = FacadeHooks;
    l.push_back(std::move(facade));
    return l;
}
