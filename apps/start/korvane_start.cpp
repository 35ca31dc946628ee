#include "apps/start/korvane_start.h"
#include "apps/start/start_ende.h"
#include "apps/start/start_intern.h"

#include "core/facade/program_facade.h"
#include "core/settings/setup_services.h"
#include "core/settings/setups.h"
#include "core/store/setup_store.h"
#include "core/store/setup_tabellen.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/file_system.h"
#include "foundation/folder_list.h"
#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "foundation/print_service.h"
#include "foundation/program_folder.h"
#include "foundation/registry_strings.h"
#include "foundation/screen_service.h"
#include "foundation/services.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/known_folders.h"
#include "platform/sys/paths.h"
#include "platform/vcl/dialogs.h"
#include "platform/vcl/forms.h"
#include "storage/db_treiber.h"
#include "storage/isam/debug_stack.h"
#include "storage/project/isam_branch.h"
#include "storage/sqlite/sqlite_connections.h"
#include "storage/storage_hooks.h"
#include "tables/districts/districts_setup.h"
#include "tables/pictures/foto_table.h"
#include "tables/pictures/qsl_vorschlag.h"
#include "tables/pictures/tables_common.h"
#include "tables/projects/project_list.h"
#include "tables/projects/qsl_via.h"
#include "tables/qso/qso_feldzugriff.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "tables/ref/mode_table.h"
#include "tables/qso/str_driver_datei.h"
#include "tables/ref/ref_settings.h"
#include "tables/setup/setup_tables.h"
#include "ui/layout/layout_basis.h"
#include "ui/layout/layout_modul.h"
#include "ui/menus/dialoge_modul.h"
#include "ui/rightpanel/rechts_modul.h"
#include "ui/widgets/ui_modul.h"
#include "ui/widgets/winskal.h"

#include <cstdio>
#include <cstdlib>

namespace {

bool g_gestartet = false;
bool g_datenOffen = false;
bool g_startDurch = false;  // the start ran up to the main window

void Zeile(const String& s) { kv::detail::StartMeldung(s); }

// ---------------------------------------------------------------- folders of the settings

ToSetupDirs* Dirs() { return oSetups ? oSetups->getDirs() : nullptr; }
ToSetupExtern* Extern() { return oSetups ? oSetups->getExtern() : nullptr; }

// The folder fields of ToSetupDirs by name, for the table engine's folder hook.
String* DirFeld(ToSetupDirs& d, const String& feld) {
    struct F {
        const char16_t* name;
        String ToSetupDirs::*m;
    };
    static const F felder[] = {
        {u"DirDaten", &ToSetupDirs::DirDaten}, {u"DirEinstellungen", &ToSetupDirs::DirEinstellungen},
        {u"DirZuvuzev", &ToSetupDirs::DirZuvuzev}, {u"DirStatistik", &ToSetupDirs::DirStatistik},
        {u"DirBackup", &ToSetupDirs::DirBackup}, {u"DirHilfe", &ToSetupDirs::DirHilfe},
        {u"DirContest", &ToSetupDirs::DirContest}, {u"DirExport", &ToSetupDirs::DirExport},
        {u"DirDiplom", &ToSetupDirs::DirDiplom}, {u"DirWAV_Prog", &ToSetupDirs::DirWAV_Prog},
        {u"DirWAV_Daten", &ToSetupDirs::DirWAV_Daten}, {u"DirTemp", &ToSetupDirs::DirTemp},
        {u"DirEMailQSL", &ToSetupDirs::DirEMailQSL}, {u"DirUpdate", &ToSetupDirs::DirUpdate},
        {u"DirImport", &ToSetupDirs::DirImport}, {u"DirHotImport", &ToSetupDirs::DirHotImport},
        {u"DirBildertauschQSL", &ToSetupDirs::DirBildertauschQSL}, {u"DirEQSLKarten", &ToSetupDirs::DirEQSLKarten},
        {u"DirBildertauschOP", &ToSetupDirs::DirBildertauschOP}, {u"DirEtc", &ToSetupDirs::DirEtc},
        {u"DirLotW", &ToSetupDirs::DirLotW}, {u"AutobackupPfad", &ToSetupDirs::AutobackupPfad},
    };
    for (const F& f : felder)
        if (feld == f.name) return &(d.*f.m);
    return nullptr;
}

String SetupDir(const String& feld) {
    ToSetupDirs* d = Dirs();
    if (!d) return {};
    String* f = DirFeld(*d, feld);
    return f ? *f : String();
}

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
    for (std::size_t i = 1; i <= s.Callbook.EinCB.size(); ++i) e.CallbookPfad[i - 1] = s.Callbook.EinCB[i].Pfad;
    e.LEFavoriten = s.Web.LEFavoriten, e.LEletzterFavorit = s.Web.LEletzterFavorit;
    e.https_alle = s.Web.https_alle;
    return e;
}

void AusExtern(const TVerzeichnisExtern& e, ToSetupExtern& s) {
    s.Programme.TessaroPfadProg = e.TessaroPfadProg, s.Programme.TessaroPfadDaten = e.TessaroPfadDaten;
    s.Programme.OrbellePfadProg = e.OrbellePfadProg, s.Programme.OrbellePfadDaten = e.OrbellePfadDaten;
    s.Programme.KorvanePfadDaten = e.KorvanePfadDaten, s.Programme.LotWTQSLPfad = e.LotWTQSLPfad;
    for (std::size_t i = 1; i <= s.Callbook.EinCB.size(); ++i) s.Callbook.EinCB[i].Pfad = e.CallbookPfad[i - 1];
    s.Web.LEFavoriten = e.LEFavoriten, s.Web.LEletzterFavorit = e.LEletzterFavorit;
    s.Web.https_alle = e.https_alle;
}

String ProgrammOrdner() { return PfadProg.empty() ? SucheProgrammOrdner() : PfadProg; }

bool Schnellschliessen() { return oSetups && oSetups->getWeitere()->Upd.Datenbankenschnellschliessen; }
bool NutzeTessaro() { return oSetups && oSetups->getExtern()->Programme.NutzeTessaro; }
bool NutzeOrbelle() { return oSetups && oSetups->getExtern()->Programme.NutzeOrbelle; }
String ExternText(String ToSetupExternProgramme::*m) { return oSetups ? oSetups->getExtern()->Programme.*m : String(); }
enumTreiberTyp TestTS() { return oDBFkt ? oDBFkt->TestTSTreiber() : eTreiberSQLite; }
enumTreiberTyp TestOB() { return oDBFkt ? oDBFkt->TestOBTreiber() : eTreiberSQLite; }

// The parts of the QSL settings the foundation reads.
TQSLEinstellungen QSLEinstellungen() {
    TQSLEinstellungen q;
    if (!oSetups) return q;
    const ToSetupQSL& s = *oSetups->getQSL();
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
    for (std::size_t i = 1; i <= r.Felder.size(); ++i) r.Felder[i - 1] = c.Felder[i];
    for (std::size_t i = 1; i <= r.Modi.size(); ++i) r.Modi[i - 1] = c.Modi[i];
    for (std::size_t i = 1; i <= r.Baender.size(); ++i) r.Baender[i - 1] = c.Baender[i];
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

void Monitor(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
}

// ---------------------------------------------------------------- hooks per layer

void FoundationVerbinden() {
    TVerzeichnisHooks v;
    v.getDirs = [] {
        ToSetupDirs* d = Dirs();
        return d ? NachVerzeichnis(*d) : VerzeichnisDirsVorgabe();
    };
    v.setDirs = [](const TVerzeichnisDirs& d) {
        if (ToSetupDirs* s = Dirs()) AusVerzeichnis(d, *s);
    };
    v.getExtern = [] {
        ToSetupExtern* e = Extern();
        return e ? NachExtern(*e) : TVerzeichnisExtern();
    };
    v.setExtern = [](const TVerzeichnisExtern& e) {
        if (ToSetupExtern* s = Extern()) AusExtern(e, *s);
    };
    v.ProgrammOrdner = ProgrammOrdner;
    v.DatenDateiName = [] {
        ErzeugeSQLiteDriverListe();
        return oSQLiteDriverListe->GetDateiName(eTreiberTabDaten);
    };
    // Ending while the data folder is sought (no folder chosen): the stop sequence runs first.
    v.ProgrammBeenden = [](int code) {
        KorvaneModuleEnde();
        std::exit(code);
    };
    SetVerzeichnisHooks(std::move(v));

    TProtokollHooks p;
    p.TempFolder = [] { return SetupDir(u"DirTemp"); };
    SetProtokollHooks(std::move(p));

    // The facade adds its trace line when it starts.
    TFoundationSettingsHooks f = FoundationSettingsHooks();
    f.MitNull = [] { return oSetups && oSetups->getWeitere()->MitNull; };
    f.KV7FktNurNeuLayout = [] { return oSetups && oSetups->KV7Fkt(eKV7FktNurNeuLayout); };
    f.QSL = QSLEinstellungen;
    SetFoundationSettingsHooks(std::move(f));

    // The facade adds the main-window parts.
    TGlobalRoutinenHooks g = GlobalRoutinenHooks();
    g.SetupsVorhanden = [] { return oSetups != nullptr; };
    g.DOKFeldName = [] { return oSetups ? oSetups->getWeitere()->DOK : String(); };
    SetGlobalRoutinenHooks(std::move(g));

    TSysDialogHooks sd = SysDialogHooks();
    sd.KV7FktAllg = [] { return oSetups && oSetups->KV7Fkt(eKV7FktAllg); };
    sd.GetFontNameUI = [] { return oSetups ? oSetups->GetFontNameUI() : String(); };
    SetSysDialogHooks(std::move(sd));
}

void StorageVerbinden() {
    TStorageHooks h;
    h.SQLMonitor = [](const String& s, int einaus, bool nurwennhintergrund) {
        if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus, nurwennhintergrund);
    };
    h.Meldung = [](const String& text) { Messages().qkFehler(text); };
    h.Protokoll = [](const String& line) { SchreibeProtokoll(line); };
    h.GeraeteProtokoll = [](const String& line) {
        Tssobject o;
        o.ssProt(line, true);
    };
    h.ProgrammOrdner = ProgrammOrdner;
    h.SetupDir = SetupDir;
    h.NutzeTessaro = NutzeTessaro;
    h.TessaroPfadProg = [] { return ExternText(&ToSetupExternProgramme::TessaroPfadProg); };
    h.NutzeOrbelle = NutzeOrbelle;
    h.OrbellePfadProg = [] { return ExternText(&ToSetupExternProgramme::OrbellePfadProg); };
    h.IsamProject = [](TObject* t) {
        if (oProjecte) oProjecte->IsamProject = dynamic_cast<TdbBase*>(t);
    };
    SetStorageHooks(std::move(h));
    RegistriereStrDriver();
    InstalliereIsamZweig();
}

void CoreVerbinden() {
    TSetupStoreDienste& s = SetupStoreDienste();
    // Registry, passwords, clock and translation: the store's own defaults reach the system.
    s.Meldung = [](const String& t) { Messages().qkFehler(t); };
    s.CallSuffixLesen = [](Integer slot) {
        TCallSuffixRec r;
        if (slot < 1 || slot > 18) return r;
        AnsiString c;
        Byte d = 255;
        kv::detail::PrefixSuffixLesen(slot, c, d);
        r.bytes[0] = static_cast<Byte>(c.size() > 3 ? 3 : c.size());
        for (std::size_t j = 0; j < r.bytes[0]; ++j) r.bytes[1 + j] = static_cast<Byte>(c[j]);
        r.bytes[4] = d;
        return r;
    };
    s.CallSuffixSetzen = [](Integer slot, const TCallSuffixRec& t) { kv::detail::PrefixSuffixSetzen(slot, t.C(), t.D()); };
    // The external ADIF logs 1..6 and the pick lists of the L fields 1..10 in the folder list.
    s.VerzeichnisLesen = [](bool listeL, Integer nr) {
        String v;
        if (nr >= 1 && nr <= (listeL ? 10 : 6))
            Verzeichnisse().Finde(static_cast<enumVerzeichnisse>((listeL ? eVerzeichnisL1 : eVerzeichnisExternADIF1) + nr - 1), v);
        return v;
    };
    s.VerzeichnisSchreiben = [](bool listeL, Integer nr, const String& wert) {
        if (nr >= 1 && nr <= (listeL ? 10 : 6))
            Verzeichnisse().Schreibe(static_cast<enumVerzeichnisse>((listeL ? eVerzeichnisL1 : eVerzeichnisExternADIF1) + nr - 1),
                                     wert);
    };
    s.BandgrenzenSetzen = [](Byte iaru) { Baender().SetBandgrenzenIARU(iaru); };
    // The font-scaling switch lives in the scaling object; the other service values stay in the
    // store until their devices exist.
    auto lesen = s.DienstWerteLesen;
    auto setzen = s.DienstWerteSetzen;
    s.DienstWerteLesen = [lesen] {
        TSetupDienstWerte w = lesen();
        if (oWinskal) w.FontScaleVonWindows = oWinskal->GlobFontScaleVonWindows ? 1 : 0;
        return w;
    };
    s.DienstWerteSetzen = [setzen](const TSetupDienstWerte& w) {
        setzen(w);
        if (oWinskal) oWinskal->GlobFontScaleVonWindows = w.FontScaleVonWindows != 0;
    };
    TSetupDienste& sd = SetupDienste();
    sd.Protokoll = [](const String& t, Integer) { SchreibeProtokoll(t); };
    sd.FontUI_6 = [] { return ScreenSS().FontUI_6; };
    sd.FontUI_7 = [] { return ScreenSS().FontUI_7; };
    sd.FontFixed = [] { return ScreenSS().FontFixed; };
    sd.FontSemibold = [] { return ScreenSS().FontSemibold; };
    sd.FontLight = [] { return ScreenSS().FontLight; };
    sd.IstFontUI = [](const String& f) { return ScreenSS().IstFontUI(f); };
    SetupStoreRegistrieren();
}

void TablesVerbinden() {
    SetupTabellenDatRegistrieren();
    TSetupTabellenDienste& st = SetupTabellenDienste();
    st.Ordner = SetupDir;
    st.NutzeTessaro = NutzeTessaro;
    st.NutzeOrbelle = NutzeOrbelle;
    st.TessaroPfadProg = [] { return ExternText(&ToSetupExternProgramme::TessaroPfadProg); };
    st.TessaroPfadDaten = [] { return ExternText(&ToSetupExternProgramme::TessaroPfadDaten); };
    st.OrbellePfadProg = [] { return ExternText(&ToSetupExternProgramme::OrbellePfadProg); };
    st.OrbellePfadDaten = [] { return ExternText(&ToSetupExternProgramme::OrbellePfadDaten); };
    st.TestTSTreiber = TestTS;
    st.TestOBTreiber = TestOB;

    TRefTabellenSetup& r = RefTabellenSetup();
    r.getBandgrenzenIARU = [] { return oSetups ? oSetups->getWeitere()->BandgrenzenIARU : Byte(0); };
    r.getVRSTdigi = [](bool rcvd) {
        if (!oSetups) return String();
        return rcvd ? oSetups->getWeitere()->LE_VRSTrdigi : oSetups->getWeitere()->LE_VRSTsdigi;
    };
    RegistriereRefTabellen();
    kv::detail::PrefixVerbinden([] { return SetupDir(u"DirDaten"); }, Schnellschliessen);

    TDistriktSetup& d = DistriktSetup();
    d.Datenbankenschnellschliessen = Schnellschliessen;
    d.Ordner = SetupDir;
    d.TestOBTreiber = TestOB;
    d.NutzeOrbelle = NutzeOrbelle;
    d.OrbellePfadProg = [] { return ExternText(&ToSetupExternProgramme::OrbellePfadProg); };

    TBildTabellenSetup& b = BildTabellenSetup();
    b.DirDaten = [] { return SetupDir(u"DirDaten"); };
    b.Datenbankenschnellschliessen = Schnellschliessen;
    b.NutzeOrbelle = NutzeOrbelle;
    b.NutzeTessaro = NutzeTessaro;
    b.OrbellePfadDaten = [] { return ExternText(&ToSetupExternProgramme::OrbellePfadDaten); };
    b.TessaroPfadDaten = [] { return ExternText(&ToSetupExternProgramme::TessaroPfadDaten); };
    b.TestOBTreiber = TestOB;
    b.TestTSTreiber = TestTS;
    b.Protokoll = [](const String& t) { SchreibeProtokoll(t); };

    FotoTabellenSetup().DirTemp = [] { return SetupDir(u"DirTemp"); };
    QSLVorschlagSetup().SQLMonitor = Monitor;

    TQSOFeldDienste& q = QSOFeldDienste();
    // The QSL route comes from the logbook's QSL-via table, else from the call book.
    q.QSLviaZuQSO = [](const String& call, Integer datum, Integer zeit) { return QSLviaZuQSO(call, datum, zeit, true); };
    q.AnzNachkomma = [] { return oSetups ? oSetups->getWeitere()->AnzNachkomma : Byte(2); };
    q.NullZeit = [] { return oSetups && oSetups->getWeitere()->NullZeit; };
}

// Every hook filled above back to its default.
void HooksZuruecksetzen() {
    QSOFeldDienste() = TQSOFeldDienste{};
    QSLVorschlagSetup() = TQSLVorschlagSetup{};
    FotoTabellenSetup() = TFotoTabellenSetup{};
    BildTabellenSetup() = TBildTabellenSetup{};
    DistriktSetup() = TDistriktSetup{};
    kv::detail::PrefixTrennen();
    RefTabellenSetup() = TRefTabellenSetup{};
    SetReferenzHooks(TReferenzHooks{});
    SetupTabellenDienste() = TSetupTabellenDienste{};
    SetupTabellenOeffnen() = nullptr;
    SetupsLadenHook = nullptr;
    SetupStoreDiensteZuruecksetzen();
    {
        TSetupDienste& sd = SetupDienste();
        sd.Protokoll = nullptr;
        sd.FontUI_6 = sd.FontUI_7 = sd.FontFixed = sd.FontSemibold = sd.FontLight = nullptr;
        sd.IstFontUI = nullptr;
    }
    SetStrDriverFabrik(TStrDriverFabrik{});
    SetStorageHooks(TStorageHooks{});
    TFoundationSettingsHooks f = FoundationSettingsHooks();
    f.MitNull = nullptr;
    f.KV7FktNurNeuLayout = nullptr;
    f.QSL = nullptr;
    SetFoundationSettingsHooks(std::move(f));
    TGlobalRoutinenHooks g = GlobalRoutinenHooks();
    g.SetupsVorhanden = nullptr;
    g.DOKFeldName = nullptr;
    SetGlobalRoutinenHooks(std::move(g));
    TSysDialogHooks sd = SysDialogHooks();
    sd.KV7FktAllg = nullptr;
    sd.GetFontNameUI = nullptr;
    SetSysDialogHooks(std::move(sd));
    SetProtokollHooks(TProtokollHooks{});
    SetVerzeichnisHooks(TVerzeichnisHooks{});
}

bool DateiDa(const String& pfad) { return FileExists(pfad) || !kv::sys::ResolveFileCase(pfad).empty(); }

bool HatMarker(const String& ordner) {
    const ToVerzeichnisse& v = Verzeichnisse();
    return !ordner.empty() && (DateiDa(ordner + v.DatKVVerzeichnisseNameD) || DateiDa(ordner + v.DatKVVerzeichnisseNameE));
}

}  // namespace

// ---------------------------------------------------------------- modules

void KorvaneModuleStart() {
    if (g_gestartet) return;
    // The dictionary first, so that the texts the service objects keep are translated.
    BuildTextTable();
    // The service objects in the order of their modules.
    Strings();
    Dates();
    Messages();
    ScreenSS();
    FileBase();
    SysDialogs();
    Baender();
    Modi();
    Locator();
    kv::detail::PrefixObjekt();
    Verzeichnisse();
    ErzeugeProjecte();
    PrintSS();
    // (the database function object lives with the program)
    SetupsModulStart();
    ErzeugeSQLiteDriverListe();
    ProgrammFktModulStart();
    // The hooks of the lower layers, filled from the higher ones.
    FoundationVerbinden();
    SchreibeProtokoll(u"Start 1 Dienste");
    StorageVerbinden();
    CoreVerbinden();
    TablesVerbinden();
    // Widget library: after the facade.
    UiModulStart();
    // --- layout engine (after the widget library, whose hooks it fills)
    LayoutModulStart();
    // ---
    // --- standard dialogs (after the layout engine)
    DialogeModulStart();
    // ---
    // --- right-hand panels (after the standard dialogs)
    RechtsModulStart();
    // ---
    SchreibeProtokoll(u"Start 2 Hooks");
    g_gestartet = true;
}

void KorvaneModuleEnde() {
    if (!g_gestartet) return;
    KorvaneDatenSchliessen();
    SchreibeProtokoll(u"Ende 2 Dienste");
    // --- right-hand panels
    RechtsModulEnde();
    // ---
    // --- standard dialogs
    DialogeModulEnde();
    // ---
    // --- layout engine
    LayoutModulEnde();
    // ---
    UiModulEnde();
    HooksZuruecksetzen();
    ProgrammFktModulEnde();
    FreigebeSQLiteDriverListe();
    DoneDatSetup();
    SetupsModulEnde();
    FreigebeProjecte();
    // The indexed engine's error dump and the file sets still registered.
    DBExitProc();
    g_gestartet = false;
}

bool KorvaneModuleGestartet() { return g_gestartet; }

// ---------------------------------------------------------------- first start

String KorvaneErsteinrichtung(const String& pfadProg) {
    const String prog = pfadProg.empty() ? String() : IncludeTrailingPathDelimiter(pfadProg);
    if (HatMarker(prog)) return {};
    String wert;
    if (LeseRegistryString(u"KV", u"7", u"Datenverzeichnis", wert) > 0 && HatMarker(IncludeTrailingPathDelimiter(wert)))
        return {};
    if (HatMarker(kv::sys::DocumentsFolder() + u"Korvane ME/Korvane/")) return {};
    const String daten = kv::sys::DataFolder();
    if (HatMarker(daten)) return {};
    if (!ForceDirectories(daten)) return {};
    const ToVerzeichnisse& v = Verzeichnisse();
    const bool englisch = DateiDa(prog + u"kv_e.txt");
    TStringList leer;
    try {
        leer.SaveToFile(daten + (englisch ? v.DatKVVerzeichnisseNameE : v.DatKVVerzeichnisseNameD), TEncoding::Default);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"KorvaneErsteinrichtung");
        return {};
    }
    return daten;
}

// ---------------------------------------------------------------- data side

bool KorvaneDatenOeffnen() {
    if (g_datenOffen) return true;
    if (!g_gestartet) KorvaneModuleStart();
    KorvaneErsteinrichtung(ProgrammOrdner());
    if (!Verzeichnisse().Init()) return false;
    g_datenOffen = true;
    // The folders the tables and files live in.
    if (ToSetupDirs* d = Dirs())
        for (const String* f : {&d->DirDaten, &d->DirEinstellungen, &d->DirZuvuzev, &d->DirStatistik, &d->DirBackup,
                                &d->DirTemp, &d->DirExport, &d->DirImport})
            if (!f->empty() && !DirectoryExists(*f)) ForceDirectories(*f);
    if (!oDBFkt || !oDBFkt->Initialisiere_Datenbanken()) {
        KorvaneDatenSchliessen();
        return false;
    }
    SchreibeProtokoll(u"Start 3 Datenbanken");
    LeseSetups();
    // --- layout engine: the style of the colour scheme just read
    if (oLayout) oLayout->InitThemes(true);
    // ---
    String fehler;
    if (!kv::detail::PrefixTabellenStart(fehler)) SchreibeProtokoll(u"Prefixtabellen: " + fehler);
    return true;
}

void KorvaneDatenSchliessen() {
    if (!g_datenOffen) return;
    g_datenOffen = false;
    SchreibeProtokoll(u"Ende 1 Datenbanken");
    kv::detail::PrefixTabellenEnde();
    SchreibeSetups(false, false);
    Verzeichnisse().Entferne();
    DoneDatSetup();
    String offen;
    if (oDBFkt) oDBFkt->Schliesse_Datenbanken(offen);
    if (!offen.empty()) SchreibeProtokoll(u"Schliesse_Datenbanken: noch offen " + offen);
}

// ---------------------------------------------------------------- program block

TProgrammBlockDienste KorvaneBlockDienste() {
    TProgrammBlockDienste d;
    d.GetKorvanePfadDaten = [](const String& prog, const String& generation) {
        KorvaneErsteinrichtung(prog);
        return Verzeichnisse().GetKorvanePfadDaten(prog, generation);
    };
    // Until the main window exists every end says so on standard error and in the protocol; a
    // box only when someone can answer it.
    d.qkFehler = [](const String& s) {
        Zeile(s);
        if (!kv::detail::NiemandAntwortet()) Messages().qkFehler(s);
    };
    d.Hinweis = [](const String& s) {
        Zeile(s);
        if (!kv::detail::NiemandAntwortet()) ShowMessage(s);
    };
    d.ErzeugeHauptfenster = [] {
        if (!KorvaneDatenOeffnen()) return false;
        Zeile(Uebersetze(kKeinHauptfenster));
        g_startDurch = true;
        return false;
    };
    return d;
}

bool KorvaneBildschirmDa() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* w = std::getenv(v);
        if (w && *w) return true;
    }
    return false;
}

int KorvaneLauf() {
    if (!KorvaneBildschirmDa()) {
        Zeile(u"korvane needs a graphical display (no DISPLAY or WAYLAND_DISPLAY is set).");
        return 1;
    }
    Application->Initialize();
    Application->SetTitle(u"Korvane");
    Application->SetHelpFile(u"kv.chm");
    KorvaneModuleStart();
    if (kv::detail::NiemandAntwortet()) kv::detail::BoxenOhneGegenueber();
    g_startDurch = false;
    const TProgrammEnde e = KorvaneProgrammBlock(KorvaneBlockDienste());
    KorvaneModuleEnde();
    PfadProg.clear();
    switch (e) {
    case TProgrammEnde::Normal:
    case TProgrammEnde::Neustartsperre:
        return 0;
    case TProgrammEnde::KeinHauptfenster:
        return g_startDurch ? 0 : 1;  // 0: the whole start ran, only the window is missing
    default:
        return 1;
    }
}
