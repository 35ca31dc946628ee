// The controller's part for the animation and further-settings pages, the external logs, the call
// book, the sibling programs and the app.
#include "settings/einstellungen_ctrl.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/sysutils.h"
#include "settings/externe_db.h"
#include "settings/wsjtx_dateien.h"

void TEinstellungenKVCtrlProgramm::InitDatenRecExtern(TEinstellungenKVCtrlRec& R) {
    ToSetups& s = Setups();
    const ToSetupWeitere& W = *s.getWeitere();
    const ToSetupLayout& L = *s.getLayout();
    const ToSetupAnimation& A = *s.getAnimation();
    const ToSetupExtern& X = *s.getExtern();

    String kopf = Uebersetze(u"Schreibweise von Name , QTH, xxxx und IOTA");
    if (const Integer p = Pos(u"xxxx", kopf); p > 0) kopf = Copy(kopf, 1, p - 1) + W.DOK + u", " + W.LDK + Copy(kopf, p + 4);
    R.radiogrossklein_s = u"  " + kopf + u"  ";
    R.RadioGrossKlein_i = W.GrossKlein;

    R.eAnimFlagge_b = A.AnimFlagge;
    R.eAnimPos_b = A.AnimPos;
    R.checkFlaggenlist_b = A.Flaggenlist;
    R.ekeineflaggendatenedit_b = A.keineFlaggenDatenedit;
    R.ehauptfensterwegbeiLE_b = A.HauptfensterWegbeiLE;
    R.eLEListesofortaktualisieren_b = A.LEListesofortaktualisieren;
    R.eLEListeleer_b = A.LEListeLeer;
    R.eSatGrayline_b = s.getSat()->SatGrayline;
    R.enSuchfeldSQL_b = A.nSuchfeldSQL;
    R.cSortDatumVierteljahr_i = A.SortDatumVierteljahr;
    R.eFensteranfasser_b = L.Fensteranfasser;
    R.eCWTon_b = A.CWTon;
    R.eStartMusik_b = A.StartMusik;
    R.eStartCW_b = A.StartCW;
    R.cDBListe_HintLabel_b = L.DBListe_HintLabel;
    R.cPreloads_b = A.Preloads;
    R.cListe_SeiteHochrunter_b = L.Liste_SeiteHochrunter;
    R.checkschatten_b = A.MitSchatten;

    R.checkzeigelbname_b = L.ZeigeLBName;
    R.cfrageende_b = W.FrageEnde;
    R.checkzeigeglossan_b = L.ZeigeGlossan_kv6;
    R.checkGlobusAnimieren_b = A.GlobusAnimieren;
    R.CheckStartmitEditor_b = A.StartmitEditor;
    R.checkbild_b = L.EigBild;
    R.lbildname_s = L.Bildname;
    R.ezahlrechts_b = W.ZahlRechts;
    R.cmitnull_b = W.MitNull;
    R.cnullzeit_b = W.NullZeit;
    R.cDatumESC_b = W.DatumESC;
    R.cStartinfo_b = W.StartInfo;
    R.cBandgrenzenIARU_b = W.BandgrenzenIARU;
    R.LE_hideminimiert_b = L.LE_hideminimiert;
    R.checkGlobusZeigen_b = L.weitere.GlobusZeigen != 0;

    InitExterneLogs(R.alleExternLogs);
    R.lcallbook_s = X.Callbook.EinCB[1].Pfad;
    R.ltessaro_s = X.Programme.TessaroPfadProg;
    R.lOrbelle_s = X.Programme.OrbellePfadProg;
    R.eTessaro_b = X.Programme.NutzeTessaro;
    R.eOrbelle_b = X.Programme.NutzeOrbelle;
    R.cappbluetooth_b = !X.Programme.AppBluetooth;
    R.lDatenschutzApp_b = !X.Programme.NutzeApp;
}

namespace {

void ExterneLogsInGruppe(const TEinstellungenKVCtrlRecAlleExternLog& R, ToSetupExternalleExternLogs& E) {
    for (size_t i = 0; i < 6; ++i) {
        ToSetupExternEinExternLog& e = E.EinExternLog[i + 1];
        e.Pfad = R.rExternLog[i].pfad_s;
        e.Kuerzel = R.rExternLog[i].kuerzel_s;
        e.auto_ = R.rExternLog[i].auto_b;
    }
    E.externadifhrdfast = R.externadifhrdfast_b;
    E.externadifvorgaben = R.externadifvorgaben_b;
    E.externadifLoc = R.externadifloc_b;
    E.externadifanzeigen = R.externadifanzeigen_b;
    E.externadifimmer = R.externadifimmer_b;
    E.externadifanzeigenListe = R.externadifanzeigenListe_b;
    E.wsjtxanzeigen = R.cwsjtxanzeigen_b;
    E.wsjtxadresse = R.ewsjtxadresse_s;
    E.wsjtxport = R.ewsjtxport_s;
    E.KVCallCloudBatch = R.externadifKVCallCloudBatch_b;
}

}  // namespace

bool TEinstellungenKVCtrlProgramm::SpeichereDatenRecExtern(const TEinstellungenKVCtrlRec& R, ToSetupWeitere& W,
                                                           ToSetupLayout& L, ToSetupAnimation& A, ToSetupSat& Sat,
                                                           ToSetupExtern& X) {
    W.GrossKlein = static_cast<Byte>(R.RadioGrossKlein_i & 0xFF);
    A.AnimFlagge = R.eAnimFlagge_b;
    A.AnimPos = R.eAnimPos_b;
    A.Flaggenlist = R.checkFlaggenlist_b;
    A.keineFlaggenDatenedit = R.ekeineflaggendatenedit_b;
    A.HauptfensterWegbeiLE = R.ehauptfensterwegbeiLE_b;
    A.LEListesofortaktualisieren = R.eLEListesofortaktualisieren_b;
    A.LEListeLeer = R.eLEListeleer_b;
    Sat.SatGrayline = R.eSatGrayline_b;
    A.nSuchfeldSQL = R.enSuchfeldSQL_b;
    A.SortDatumVierteljahr = static_cast<Byte>(R.cSortDatumVierteljahr_i & 0xFF);
    L.Fensteranfasser = R.eFensteranfasser_b;
    A.CWTon = R.eCWTon_b;
    A.StartMusik = R.eStartMusik_b;
    A.StartCW = R.eStartCW_b;
    L.DBListe_HintLabel = R.cDBListe_HintLabel_b;
    A.Preloads = R.cPreloads_b;
    L.Liste_SeiteHochrunter = R.cListe_SeiteHochrunter_b;
    A.MitSchatten = R.checkschatten_b;

    L.ZeigeLBName = R.checkzeigelbname_b;
    W.FrageEnde = R.cfrageende_b;
    L.ZeigeGlossan_kv6 = R.checkzeigeglossan_b;
    A.GlobusAnimieren = R.checkGlobusAnimieren_b;
    A.StartmitEditor = R.CheckStartmitEditor_b;
    L.EigBild = R.checkbild_b;
    L.Bildname = R.lbildname_s;
    W.ZahlRechts = R.ezahlrechts_b;
    W.MitNull = R.cmitnull_b;
    W.NullZeit = R.cnullzeit_b;
    W.DatumESC = R.cDatumESC_b;
    W.StartInfo = R.cStartinfo_b;
    W.BandgrenzenIARU = R.cBandgrenzenIARU_b;
    L.LE_hideminimiert = R.LE_hideminimiert_b;
    L.weitere.GlobusZeigen = ByteFlag(R.checkGlobusZeigen_b);

    const bool tessaroGeaendert = X.Programme.NutzeTessaro != R.eTessaro_b;
    X.Programme.NutzeTessaro = R.eTessaro_b;
    X.Programme.NutzeOrbelle = R.eOrbelle_b;
    X.Programme.AppBluetooth = !R.cappbluetooth_b;
    ExterneLogsInGruppe(R.alleExternLogs, X.ExterneLogs);
    return tessaroGeaendert;
}

void TEinstellungenKVCtrlProgramm::HoleBild(String& name, bool ordner) {
    if (!ordner) {
        String n = name;
        if (SysDialogs().GetOpenBildname(n, false)) name = n;
        return;
    }
    String dir;
    if (SysDialogs().SelectDirectory(Uebersetze(u"Ordner für Startbilder"), dir)) name = dir;
}

void TEinstellungenKVCtrlProgramm::InitExterneLogs(TEinstellungenKVCtrlRecAlleExternLog& R) {
    const ToSetupExternalleExternLogs& E = Setups().getExtern()->ExterneLogs;
    for (size_t i = 0; i < 6; ++i) {
        const ToSetupExternEinExternLog& e = E.EinExternLog[i + 1];
        R.rExternLog[i].pfad_s = e.Pfad;
        R.rExternLog[i].kuerzel_s = e.Kuerzel;
        R.rExternLog[i].auto_b = e.auto_;
    }
    R.externadifhrdfast_b = E.externadifhrdfast;
    R.externadifvorgaben_b = E.externadifvorgaben;
    R.externadifloc_b = E.externadifLoc;
    R.externadifanzeigen_b = E.externadifanzeigen;
    R.externadifimmer_b = E.externadifimmer;
    R.externadifanzeigenListe_b = E.externadifanzeigenListe;
    R.cwsjtxanzeigen_b = E.wsjtxanzeigen;
    R.ewsjtxadresse_s = E.wsjtxadresse;
    R.ewsjtxport_s = E.wsjtxport;
    R.externadifKVCallCloudBatch_b = E.KVCallCloudBatch;
}

void TEinstellungenKVCtrlProgramm::SpeicherExterneLogs(const TEinstellungenKVCtrlRecAlleExternLog& R) {
    ToSetupExtern X = *Setups().getExtern();
    ExterneLogsInGruppe(R, X.ExterneLogs);
    Setups().setExtern(X);
}

bool TEinstellungenKVCtrlProgramm::ExternADIFAuswaehlen(String& pfad) {
    const String filter = Uebersetze(u"ADIF-Dateien") + u" (*.adi)|*.adi|" + Uebersetze(u"MixW-Logdatei") +
                          u" (*.log)|*.log|" + Uebersetze(u"MSHV-Logdatei") + u" (*.edim)|*.edim|" +
                          Uebersetze(u"HRD-Logbackupdatei") + u" (*.xml)|*.xml|" + Uebersetze(u"VAR Ac-Logdatei") +
                          u" (*.adi)|*.adi|" + Uebersetze(u"WSJT-X-Logdatei") + u" (*.adi)|*.adi|" +
                          Uebersetze(u"JTDX-Logdatei") + u" (*.adi)|*.adi";
    const String datei =
        SysDialogs().GetOpenDateiname(Uebersetze(u"Wo befindet sich die externe Logdatei ?"), filter, String());
    if (datei.empty()) return false;
    pfad = datei;
    if (Pos(u"XML", AnsiUpperCase(datei)) > 0) {
        // The time-stamped backups of that program: the 16 characters before the first point
        // become the wildcard. A point too near the start leaves the path as chosen.
        const Integer c = Pos(u'.', datei);
        if (c > 17) pfad = Copy(datei, 1, c - 17) + u"*" + u".XML";
    }
    return true;
}

bool TEinstellungenKVCtrlProgramm::CallbookAuswaehlen(String& pfad) { return CallbookProgrammAuswaehlen(pfad); }

void TEinstellungenKVCtrlProgramm::ExterneCalldaten() { ZeigeEinstellungenExterneDB(0); }

bool TEinstellungenKVCtrlProgramm::TessaroAuswaehlen(String& pfad) {
    String ordner;
    if (!ProgrammAuswaehlen(u"Wo befindet sich die Tessaro - Anwendung ?",
                            {u"TESSARO.EXE", u"TESSARO4.EXE", u"TESSARO5.EXE", u"TESSARO6.EXE"},
                            u"Datei TESSARO.EXE nicht gefunden!", ordner))
        return false;
    ToSetupExtern X = *Setups().getExtern();
    X.Programme.TessaroPfadProg = ordner;
    X.Programme.TessaroPfadDaten.clear();
    Setups().setExtern(X);
    pfad = ordner;
    return true;
}

bool TEinstellungenKVCtrlProgramm::OrbelleAuswaehlen(String& pfad) {
    String ordner;
    if (!ProgrammAuswaehlen(u"Wo befindet sich die Orbelle - Anwendung ?", {u"ORBELLE.EXE", u"ORBELLE4.EXE", u"ORBELLE6.EXE"},
                            u"Datei ORBELLE.EXE nicht gefunden!", ordner))
        return false;
    ToSetupExtern X = *Setups().getExtern();
    X.Programme.OrbellePfadProg = ordner;
    X.Programme.OrbellePfadDaten.clear();
    Setups().setExtern(X);
    pfad = ordner;
    return true;
}

void TEinstellungenKVCtrlProgramm::WSJTXCallgearbeitetDateiErstellen(const std::array<String, 6>& eintraege) {
    WSJTXCallgearbeitetDateienErstellen(eintraege);
}
