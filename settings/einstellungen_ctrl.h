// TEinstellungenKVCtrlProgramm: the controller of the program settings dialog. It copies the
// settings groups into one flat record (TEinstellungenKVCtrlRec), shows the dialog window with it,
// and on OK writes the record back into the groups and stores all settings at once. The texts of
// the record stay full UTF-16: the dialog adds no loss of its own to what the store holds.
//
// The record holds the fields of the pages that are built; a page not built (or never shown)
// writes nothing, so the groups keep their values. The device group is stored only for the device
// pages that were filled; the external logs are not touched by the save.
//
// The controller also serves the right-hand device panels (IEinstellungenKVCtrl): made without a
// window, it loads and stores their device records and runs their connection tests.
#pragma once

#include "core/facade/controllers.h"
#include "platform/gfx/graphics.h"
#include "core/settings/setup_common.h"
#include "platform/rtl/types.h"
#include "tables/prefix/prefix_object.h"
#include "ui/rightpanel/geraete_hooks.h"

#include <array>
#include <memory>
#include <vector>

class TEinstellungenKVForm;
struct ToSetupAnimation;
struct ToSetupEigDaten;
struct ToSetupExtern;
struct ToSetupLayout;
struct ToSetupQSL;
struct ToSetupSat;
struct ToSetupStatistik;
struct ToSetupWeitere;
struct ToSetupZusatzfelder;

// The external logs, the call book, the sibling programs and the app: the sub-records.
struct TEinstellungenKVCtrlRecExternLog {
    String pfad_s, kuerzel_s;
    bool auto_b = false;
};
struct TEinstellungenKVCtrlRecAlleExternLog {
    std::array<TEinstellungenKVCtrlRecExternLog, 6> rExternLog{};
    bool externadifhrdfast_b = false, externadifvorgaben_b = false, externadifloc_b = false;
    bool externadifanzeigen_b = false, externadifimmer_b = false, externadifanzeigenListe_b = false;
    bool cwsjtxanzeigen_b = false;
    String ewsjtxadresse_s, ewsjtxport_s;
    bool externadifKVCallCloudBatch_b = false;
};

struct TEinstellungenKVCtrlRec {
    // General page.
    String eRufzeichen_s;  // EigDaten.VRufzeichen: the own call sign
    String eEigLoc_s;      // EigDaten.EigLoc
    String eCallPrefix_s;  // EigDaten.CallPrefix
    Integer eUTCDiff_l = 0;
    Integer eLocalDiff_l = 0;
    bool checksommerzeit_b = false;
    bool eAutobackup_b = false;
    bool eautoabfrage_b = false;  // not Backup.nAutobackupFrage
    bool checkaktlog_b = false;
    bool checkUnterverzeichnis2_b = false;
    String lautobackup_s;  // load only: Dirs.AutobackupPfad
    // Further settings.
    Byte eNachkomma_b = 0;  // Weitere.AnzNachkomma; 0 loads and saves as 4
    bool checkCallInQSO_b = false;
    bool emehrfach_b = false;  // the marker file "kvmehrfach.dat" exists in KorvanePfadDaten
    // Layout and colours.
    bool checkBlinde_b = false;
    Integer rSchnellstartleiste_i = 0;
    bool checknschnellstartunterseiten_b = false;
    bool checknzeilenabstandgross_b = false;
    Integer cmaxgroesse_i = 0;
    bool eFontScaleVonWindows_b = false;
    // Personal data.
    String eSWLNr_s, eVName_s, eNName_s;
    String eStrasse_s, eOrt_s, eLand_s, eDOK_s, eWAZ_s, eITU_s, eEMail_s, eInternet_s, eQSLManager_s;
    Byte cylom_b = 0;
    // QSL rcvd / sent.
    TColor StatGearbeitetPanel_gc = 0;
    // Devices (Geraete): the CAT transceivers, GPS, rotors and keyer, and the makers the CAT and
    // keyer pages append to their first four (load only).
    TEinstellungenKVCtrlRecAlleCAT alleCat;
    TEinstellungenKVCtrlRecAlleGPS alleGPS;
    TEinstellungenKVCtrlRecAlleRotor alleRotor;
    TEinstellungenKVCtrlRecAlleKeyer alleKeyer;
    std::vector<String> cbxTrxManufact_ts, cbxTrxManufactKeyerCat_ts;

    // Animation page (einstellungen_ctrl_extern.cpp loads and stores this block).
    bool eAnimFlagge_b = false, eAnimPos_b = false, checkFlaggenlist_b = false, ekeineflaggendatenedit_b = false;
    bool ehauptfensterwegbeiLE_b = false, eLEListesofortaktualisieren_b = false, eLEListeleer_b = false;
    bool eSatGrayline_b = false, enSuchfeldSQL_b = false;
    Integer cSortDatumVierteljahr_i = 0;
    bool eFensteranfasser_b = false, eCWTon_b = false, eStartMusik_b = false, eStartCW_b = false;
    bool cDBListe_HintLabel_b = false, cPreloads_b = false, cListe_SeiteHochrunter_b = false;
    bool checkschatten_b = false;  // Animation.MitSchatten: no page shows it
    // Further settings page (with eNachkomma_b, checkCallInQSO_b and emehrfach_b above).
    String radiogrossklein_s;  // load only: caption of the letter-case choice
    Integer RadioGrossKlein_i = 0;
    bool checkzeigelbname_b = false, cfrageende_b = false, checkzeigeglossan_b = false;
    bool checkGlobusAnimieren_b = false, CheckStartmitEditor_b = false;
    Byte checkbild_b = 0;  // 0 none, 1 an own picture file, 2 an own picture folder
    String lbildname_s;
    bool ezahlrechts_b = false, cmitnull_b = false, cnullzeit_b = false, cDatumESC_b = false, cStartinfo_b = false;
    Byte cBandgrenzenIARU_b = 0;  // 0 the German band plan, 1..3 IARU region 1..3
    bool LE_hideminimiert_b = false, checkGlobusZeigen_b = false;
    // External logs page.
    TEinstellungenKVCtrlRecAlleExternLog alleExternLogs;
    // Call-book page: load only, the folder of the call-book program (look-up entry 1).
    String lcallbook_s;
    // Label, atlas and app pages.
    String ltessaro_s, lOrbelle_s;  // load only
    bool eTessaro_b = false, eOrbelle_b = false;
    bool cappbluetooth_b = false;    // not Extern.Programme.AppBluetooth: true is WLAN
    bool lDatenschutzApp_b = false;  // load only: not Extern.Programme.NutzeApp

    // --- The "Daten" pages: extra fields, call suffixes, QSL marks, AutoQSL, import check, the
    // rest of the personal data and the modes. Numbered fields are 1-based (Arr1): eL_s[k] is the
    // name of field Lk, eqslart_s[k] the name of QSL kind k (2..5), autoqslbaender_state[k] band k
    // of the display order.
    Arr1<TCallSuffix, 18> Callsuffix;
    // Extra fields L1..L10 and M1..M10.
    Arr1<String, 10> eL_s, eM_s;
    Arr1<bool, 10> eLvis_b, eMvis_b;
    Arr1<Integer, 10> cL_i, cM_i;  // letter case: item index
    Arr1<bool, 10> eLdoc_b, eMdoc_b, eLlink_b, eMlink_b;
    Arr1<bool, 10> eLdoc_e, eMdoc_e, eLlink_e, eMlink_e;  // load only: the boxes enabled
    Arr1<bool, 10> eLauto_b;
    Byte eMEMail_i = 0;  // 0 none, 1..6 M1..M6, 15..18 M7..M10
    // QSL marks.
    Arr1<String, 5> eqslart_s;  // kinds 2..5; kind 1 is the paper card
    Arr1<Char, 5> eqslb_c, eqslv_c, eqsls_c;
    Arr1<TColor, 5> pqslfarbe_gc;
    // AutoQSL.
    String lautoqsl_s;  // load only: the header of the AutoQSL tab
    Char eQSLs_autoqsl_c = 0;
    bool autoqslImport_b = false, checkkeineaqsl_b = false, checkqslvorschlag_b = false;
    bool autoqslNeuCall_b = false, autoqslnichtgearbeitet_b = false, autoqslnichtbandg_b = false;
    bool autoqslnichtbandb_b = false, autoqslnichtbandmodeg_b = false, autoqslnichtbandmodeb_b = false;
    Arr1<bool, 11> autoqslfelder_state;
    Arr1<bool, 7> autoqslmodi_state;
    Arr1<bool, 19> autoqslbaender_state;
    // Statistics check after an import.
    bool ImportStatCheckImport_b = false;
    bool ImportstatcheckNeuCall_b = false, Importstatchecknichtgearbeitet_b = false;
    bool Importstatchecknichtbandg_b = false, Importstatchecknichtbandb_b = false;
    bool Importstatchecknichtbandmodeg_b = false, Importstatchecknichtbandmodeb_b = false;
    Arr1<bool, 11> Importstatcheckfelder_state;
    Arr1<bool, 7> Importstatcheckmodi_state;
    Arr1<bool, 19> Importstatcheckbaender_state;
    // Personal data beside the fields above.
    Arr1<String, 4> eExCall_s;
    Arr1<String, 5> eMitglied_s;
    Arr1<String, 3> eStation_s;
    // Modes: the texts are filled by GetModi for the page's own display and never saved; the
    // parent groups of the codes 101, 102, 103, 105, 104 and 106 (0 CW, 1 Phone, 2 Digital,
    // 3 Mixed; -1 as loaded: no choice, the group stays).
    Arr1<String, 13> lModi_s;     // single modes of the groups 1..13 (11 is "sonstige")
    Arr1<String, 6> lGruppe_s;    // shown names of RTTY, AMTOR, PACTOR, FAX, ATV, SSTV
    Integer cbModiRTTY_i = 0, cbModiAmtor_i = 0, cbModiPaktor_i = 0, cbModiATV_i = 0, cbModiFax_i = 0,
            cbModiSSTV_i = 0;
};

class TEinstellungenKVCtrlProgramm : public TEinstellungenKVCtrl, public IEinstellungenKVCtrl {
public:
    // InitDirekt: stores the page; creates no window.
    explicit TEinstellungenKVCtrlProgramm(enumProgEinstellungStart start);
    ~TEinstellungenKVCtrlProgramm() override;
    TEinstellungenKVCtrlProgramm(const TEinstellungenKVCtrlProgramm&) = delete;
    TEinstellungenKVCtrlProgramm& operator=(const TEinstellungenKVCtrlProgramm&) = delete;

    // Preload: like InitDirekt, and the window is made at once. UI thread.
    static std::unique_ptr<TEinstellungenKVCtrlProgramm> Preload(enumProgEinstellungStart start);

    // The kept controller is used for another page. UI thread.
    void InitMitDaten(enumProgEinstellungStart start) override;
    // Shows the dialog modally; on OK the record is written back and stored. True when confirmed.
    // UI thread.
    bool Execute() override;

    void InitDatenRec(TEinstellungenKVCtrlRec& R);
    void EntferneDatenRec(TEinstellungenKVCtrlRec& R);
    // Writes the record back into the settings, stores them and reads them back.
    void SpeichereDatenRec(const TEinstellungenKVCtrlRec& R);
    // The own call sign and locator of the record as the save takes them; an empty text when
    // they are fine, otherwise the notice that names the field.
    static String PruefeEigeneStation(const TEinstellungenKVCtrlRec& R);
    // The folder dialog for the automatic backups; a folder that exists and can be written is
    // stored at once. True when one was stored. UI thread.
    bool AutobackupPfadAuswaehlen(String& pfad);
    // The DX cluster setup (not part of the program yet: says so). UI thread.
    void ClusterSetup();
    // The map colour settings (likewise). UI thread.
    void EinstellungKarteFarben();
    // The modes page closes a dialog opened for it.
    void SetModalResult(enumProgEinstellungStart seite);
    bool GetBlinde() const;
    TColor GetHGColor_gc() const;
    // Look and feel (UI thread): the classic-layout switch stored at once; the window styles anew
    // for the stored scheme; the program font chosen and stored at once; the main window's maximum
    // size; the colour dialog (the given colour when cancelled); the single colours dialog.
    void SetKV5Layout(bool neu);
    void InitThemes();
    void AendereSchrift();
    void AendereBildschirmgroesse(Integer groesse);
    TColor ColorDialog(TColor farbe);
    void EinstellungFarben();

    // --- Devices (einstellungen_ctrl_geraete.cpp). Every operation runs on the UI thread; none
    // needs the window except the take-overs, GetCatTyp and setKeyerNachCat.
    // Rig control.
    void InitCat(TEinstellungenKVCtrlRecAlleCAT& R) override;
    void SpeicherCAT(const TEinstellungenKVCtrlRecAlleCAT& R) override;
    bool ConCat(Byte catnr, String& strx) override;
    void DiscCat(bool manuell, TTimer* Timercat) override;
    bool ReadCat(String& msg, String& ltime, String& lqrg, String& lmode, String& trxtext) override;
    void CATWeitere(Integer catnr) override;
    void AktiviereProtokoll(bool an) override;
    // The type names of a maker in table order; the baud rates and CI-V default of a type (true
    // when a type is chosen); the type name of transceiver nr (the page's choice while it exists).
    void CATManuChange(TStringList& typen, Integer manu);
    bool CATTypChange(Integer nr, TStringList& baud, Integer manu, Integer typ, String& civ, Integer& baudnr);
    String GetCatTyp(Integer nr);
    // The devices as they were when the record was loaded: the ones open then are reopened with
    // the stored settings, the rest closed. The page timers stop (none: no such page).
    void DeaktiviereSchnittstellen(TTimer* TimerGPS = nullptr, TTimer* TimerRotor = nullptr);
    // CW keyer.
    void InitKeyer(TEinstellungenKVCtrlRecAlleKeyer& R) override;
    void SpeicherKeyer(const TEinstellungenKVCtrlRecAlleKeyer& R, Integer BaudCAT1) override;
    bool ConKeyer(enumKeyerTyp TestKeyer, const AnsiString& text) override;
    void DiscKeyer(bool manuell) override;
    void KeyerTexte(enumKeyerTyp keyertyp) override;
    // The CAT page tells the keyer page a transceiver's maker and type (reset: cleared).
    void setKeyerNachCat(Integer nr, bool reset, Integer manu, const String& typ);
    // GPS.
    void InitGPS(TEinstellungenKVCtrlRecAlleGPS& R) override;
    void SpeicherGPS(const TEinstellungenKVCtrlRecAlleGPS& R) override;
    bool ConGPS(String& text) override;
    void DiscGPS(bool manuell, TTimer* TimerGPS) override;
    bool ReadGPS(String& lat, String& lon, String& loc, String& GPSText) override;
    // Rotor.
    void InitRotor(TEinstellungenKVCtrlRecAlleRotor& R) override;
    void SpeicherRotor(const TEinstellungenKVCtrlRecAlleRotor& R) override;
    bool ConRotor(Integer Nr, String& srichtung) override;
    void DiscRotor(bool manuell, TTimer* TimerRotor) override;
    void ReadRotor(String& srichtung, String& RotorText) override;
    void RotorSendeRichtung(const AnsiString& s) override;
    void StopRotor() override;
    // What the device pages show now, stored at once (the window's Uebernahme…).
    void CatUebernahme();
    void GPSUebernahme();
    void RotorUebernahme();
    void KeyerUebernahme();
    // Animation, further settings, external logs, call book, sibling programs and app
    // (einstellungen_ctrl_extern.cpp). All on the UI thread.
    // The fields of these pages from the groups; InitDatenRec calls it.
    void InitDatenRecExtern(TEinstellungenKVCtrlRec& R);
    // The fields of these pages into the working copies of SpeichereDatenRec, and the external
    // logs into the group; answers whether NutzeTessaro changed.
    bool SpeichereDatenRecExtern(const TEinstellungenKVCtrlRec& R, ToSetupWeitere& W, ToSetupLayout& L,
                                 ToSetupAnimation& A, ToSetupSat& Sat, ToSetupExtern& X);
    // The start picture (folder off) or the picture folder; the name stays when cancelled.
    void HoleBild(String& name, bool ordner);
    void InitExterneLogs(TEinstellungenKVCtrlRecAlleExternLog& R);
    void SpeicherExterneLogs(const TEinstellungenKVCtrlRecAlleExternLog& R);
    // The file-open dialog for an external log; a HRD backup becomes its file pattern.
    bool ExternADIFAuswaehlen(String& pfad);
    // The call-book program; its folder is stored at once as look-up entry 1.
    bool CallbookAuswaehlen(String& pfad);
    // The external look-up dialog.
    void ExterneCalldaten();
    // The label and atlas programs; their folders are stored at once.
    bool TessaroAuswaehlen(String& pfad);
    bool OrbelleAuswaehlen(String& pfad);
    // The worked-calls files of the digital-mode programs in the folders the entries name.
    void WSJTXCallgearbeitetDateiErstellen(const std::array<String, 6>& eintraege);
    // --- The "Daten" pages (UI thread). Their part of the load and of the save.
    void InitDatenRecDaten(TEinstellungenKVCtrlRec& R);
    void SpeichereDatenRecDaten(const TEinstellungenKVCtrlRec& R, ToSetupEigDaten& E, ToSetupQSL& Q,
                                ToSetupStatistik& S, ToSetupZusatzfelder& Z);
    // The extra-field names of the record as the save writes them; an empty text when every one
    // can stand as a column and field name, otherwise the notice that names the field.
    static String PruefeZusatzfelder(const TEinstellungenKVCtrlRec& R);
    // The extra-field name as stored: blanks and then "-" turned into "_".
    static String ZusatzfeldName(const String& name);
    // The proposal list of field Ln (1..10) in the memo dialog, stored at once on OK.
    void EditiereLListe(Byte n);
    // The header of the AutoQSL tab.
    void setlautoqslcaption(const String& s);
    // The modes page's texts and parent groups.
    void GetModi(TEinstellungenKVCtrlRec& R) const;
    // The mode choice dialog; the slots as they were when it is cancelled or fails.
    void ModiTabelle();
    // A new name of one group, set in the mode object at once; an empty name keeps the old one.
    void EditModegruppeRTTY();
    void EditModegruppeAMTOR();
    void EditModegruppePactor();
    void EditModegruppeFAX();
    void EditModegruppeATV();
    void EditModegruppeSSTV();
    // The further names of group nr (1..13), kept until the save or the mode table.
    void InputModeZus(Byte nr, const String& gruppe);
    // The prefix object's suffix table back to its defaults at once, copied into R.
    void ResetCallSuffix(TEinstellungenKVCtrlRec& R);
    std::array<String, 13> _GlobModiZus;

    enumProgEinstellungStart eProgEinstellungStart = eProgEinstStartNone;
    bool catwaraktiviert = false, gpswaraktiviert = false, Rotorwaraktiviert = false, Keyerwaraktiviert = false;
    Integer altkeyerschema = 0;
    // The stored CAT_Nr before the last test connection; -1: no test since the load.
    Integer altcatnr = -1;
    std::unique_ptr<TEinstellungenKVForm> Form;

private:
    void ErzeugeForm();
    // Load step 15 and save step 19: the device parts of the record; the save stores only the
    // device pages the window filled.
    void InitGeraeteRec(TEinstellungenKVCtrlRec& R);
    void SpeichereGeraeteRec();
};

// The path of `name` inside the folder `ordner` by the platform's path rules; empty when the
// folder is empty or does not exist.
String DateiImOrdner(const String& ordner, const String& name);
