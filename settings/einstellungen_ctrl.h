// TEinstellungenKVCtrlProgramm: the controller of the program settings dialog. It copies the
// settings groups into one flat record (TEinstellungenKVCtrlRec), shows the dialog window with it,
// and on OK writes the record back into the groups and stores all settings at once. The texts of
// the record stay full UTF-16: the dialog adds no loss of its own to what the store holds.
//
// The record holds the fields of the pages that are built; a page not built (or never shown)
// writes nothing, so the groups keep their values. The device group and the external logs are
// not touched by the save.
#pragma once

#include "core/facade/controllers.h"
#include "platform/gfx/graphics.h"
#include "core/settings/setup_common.h"
#include "platform/rtl/types.h"
#include "tables/prefix/prefix_object.h"

#include <array>
#include <memory>

class TEinstellungenKVForm;
struct ToSetupEigDaten;
struct ToSetupQSL;
struct ToSetupStatistik;
struct ToSetupZusatzfelder;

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

class TEinstellungenKVCtrlProgramm : public TEinstellungenKVCtrl {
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
    // The device settings back as they were when the dialog opened; the devices are not part of
    // the program yet, so nothing is to restore. UI thread.
    void DeaktiviereSchnittstellen();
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
    std::unique_ptr<TEinstellungenKVForm> Form;

private:
    void ErzeugeForm();
};

// The path of `name` inside the folder `ordner` by the platform's path rules; empty when the
// folder is empty or does not exist.
String DateiImOrdner(const String& ordner, const String& name);
