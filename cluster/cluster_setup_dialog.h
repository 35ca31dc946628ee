// The cluster setup dialog "Setup DX-Alarm": its dialog record TClusterSetupEingCtrlRec, the
// controller TClusterSetupEingCtrl that loads the record from "KVCS" and the cluster files, shows
// the frame (cluster_setup_dialog_form.h) and stores the record after OK, and the function object
// TClusterSetupEingFkt with the default row and the offer to reconnect the sources. Beside them
// the kept controller of the cluster functions (ShowClusterSetup, LadeVorClusterSetup) and the two
// roles the dialog needs of the cluster link and of the online services. Everything here runs on
// the UI thread.
#pragma once

#include "core/settings/setup_cluster.h"
#include "entry/panes/cluster_dienste.h"
#include "foundation/rollen.h"
#include "platform/rtl/classes.h"

#include <memory>

class TdbClustersetupBase;
class TClusterSetupEingForm;

// The pages by their position in the frame's page control.
enum enumClusterSetupSeite : Integer {
    eCSAllgemein = 0, eCSAnzeige, eCSBandmode, eCSSuche, eCSFarbe, eCSAlarmart, eCSAlarmmeldungen,
    eCSAlarmBandmode, eCSTNC, eCSTNCInit, eCSTNCDeinit, eCSTelnet, eCSTelnetAdressen, eCSTelnetInit,
    eCSMacro, eCSAusschluesse, eCSVIP, eCSSeitenAnzahl
};

// The state of every control of the dialog. The six serial fields hold 0-based list positions
// (-1: none). The four lists are made by InitDatenRec; copies of the record share them.
struct TClusterSetupEingCtrlRec {
    TClustersuche suche, init, deinit;
    TClustersucheMin init1, init2;
    ToSetupClusterFarben farben;
    TClustersucheOptionen sucheOptionen;
    Integer cbsuchezusatz11_i = 0, cbsuchezusatz12_i = 0, cbsuchezusatz21_i = 0, cbsuchezusatz22_i = 0;
    Integer cbsuchezusatz31_i = 0, cbsuchezusatz32_i = 0, cbsuchezusatz41_i = 0, cbsuchezusatz42_i = 0;
    Integer comboHandshake_i = -1, combostopbit_i = -1, combodatenbit_i = -1, comboparity_i = -1;
    Integer combobaud_i = -1, comboport_i = -1;
    bool ecw_checked = false, essb_checked = false, eft8ft4_checked = false, edigirest_checked = false;
    bool e160_checked = false, e80_checked = false, e60_checked = false, e40_checked = false, e30_checked = false;
    bool e20_checked = false, e17_checked = false, e15_checked = false, e12_checked = false, e10_checked = false;
    bool e6_checked = false, e4_checked = false, e2_checked = false, e70_checked = false, e23_checked = false;
    bool e13_checked = false, e9_checked = false, e6c_checked = false, e3_checked = false;
    bool eacw_checked = false, eassb_checked = false, eadigirest_checked = false, eaFT8FT4_checked = false;
    bool ea160_checked = false, ea80_checked = false, ea60_checked = false, ea40_checked = false;
    bool ea30_checked = false, ea20_checked = false, ea17_checked = false, ea15_checked = false;
    bool ea12_checked = false, ea10_checked = false, ea6_checked = false, ea4_checked = false;
    bool ea2_checked = false, ea70_checked = false, ea23_checked = false, ea13_checked = false;
    bool ea9_checked = false, ea6c_checked = false, ea3_checked = false;
    bool rdxjeder_checked = false, rdxnichtgearbeitet_checked = false, rdxnichtbestaetigt_checked = false;
    bool rdxnichtbandg_checked = false, rdxnichtbandb_checked = false, rdxnichtbandmodeg_checked = false;
    bool rdxnichtbandmodeb_checked = false;
    Byte ewiederholung_b = 0, eZeichneZeit_b = 0;
    bool etncecho_checked = false, eLEMerken_checked = false, eLEKarteaktualisieren_checked = false;
    bool eStandardspalten_checked = false, eZeituebernahme_checked = false, eBandplanKlein_checked = false;
    bool eArchiv_checked = false, ePaket_checked = false, eSpaltenbreitenAuto_checked = false;
    bool cnurDX_checked = false, eNurEuropa_checked = false;
    Integer eakustisch_i = 0, cAkustisch_i = 0;
    bool ealarmiota_checked = false, ealarmcontest_checked = false, ealarmursache_checked = false;
    bool ealarmsuche_checked = false, ealarmtalk_checked = false, ealarmlocal_checked = false;
    bool ealarmall_checked = false, ealarmWWV_checked = false, ealarmDXCC_checked = false;
    Integer eklein_i = 0;
    bool estartauto_checked = false, ehintergrund_checked = false, ezoomoffen_checked = false;
    bool rcommfast_checked = false, rcommslow_checked = false;
    bool etelnet1_checked = false, etelnet2_checked = false;
    AnsiString etelnethost1_text, etelnethost2_text;
    bool eTNCNutzen_checked = false, cKVClusterCloud_checked = false, ccache_checked = false;
    bool eLinienMonitor_checked = false, eLinienAlle_checked = false;
    bool eAnzeigeTNCTelnet_checked = false, eAnzeigeKarte_checked = false;
    Integer rAbsender_i = 0, rKleinReihenfolge_i = 0;
    std::shared_ptr<TStringList> tsMacros, tsTelnet, tsAusschluesse, tsAlarmVIP;
    bool cwsjtx_b = false;
};

// The cluster link as the setup needs it: the reconnect after a change and the parser's figures
// for the cache caption. The cluster module registers its own answer, which reaches the link of
// the entry's panes (LEClusterLink); the link may register itself instead. UI thread.
class IClusterSetupLink {
public:
    virtual ~IClusterSetupLink() = default;
    // Tclusterss.isopen / close / open. UI thread (the dialog's OK).
    virtual bool isopen(enumDCD quelle) = 0;
    virtual void close(bool programmende, bool dateienloeschen, enumDCD quelle) = 0;
    virtual bool open(enumDCD quelle) = 0;
    // gesamte_addanzahl and gesamte_addzeit: spot lines parsed since the start and their time in ms.
    // UI thread (the display page's fill).
    virtual Integer GesamteAddAnzahl() = 0;
    virtual Integer GesamteAddZeit() = 0;
};
// No link: nothing open, nothing counted.
class TClusterSetupLinkNull final : public IClusterSetupLink {
public:
    bool isopen(enumDCD) override { return false; }
    void close(bool, bool, enumDCD) override {}
    bool open(enumDCD) override { return false; }
    Integer GesamteAddAnzahl() override { return 0; }
    Integer GesamteAddZeit() override { return 0; }
};
// "IClusterSetupLink", provided by kv_cluster.
TRolle<IClusterSetupLink>& ClusterSetupLinkRolle();
inline IClusterSetupLink& ClusterSetupLink() { return ClusterSetupLinkRolle()(); }

// The online services' part of the dialog. UI thread.
class IClusterSetupOnline {
public:
    virtual ~IClusterSetupOnline() = default;
    // TExternFkt.DoOnlineLog(true): the settings of the online-log service, modal. UI thread (the
    // general page's link "allg. Einstellung").
    virtual void DoOnlineLog(bool einstellungen) = 0;
};
// Until the online services register: the notice that the module is not part of the program yet.
class TClusterSetupOnlineNull final : public IClusterSetupOnline {
public:
    void DoOnlineLog(bool einstellungen) override;
};
// "IClusterSetupOnline", provided by kv_online.
TRolle<IClusterSetupOnline>& ClusterSetupOnlineRolle();
inline IClusterSetupOnline& ClusterSetupOnline() { return ClusterSetupOnlineRolle()(); }

class TClusterSetupEingCtrl {
public:
    // InitDirekt: no frame yet.
    TClusterSetupEingCtrl(Integer tabindex, bool nurThema);
    // Preload: the frame made (page 0, not topic-only) without showing it.
    static std::unique_ptr<TClusterSetupEingCtrl> Preload();
    ~TClusterSetupEingCtrl();
    TClusterSetupEingCtrl(const TClusterSetupEingCtrl&) = delete;
    TClusterSetupEingCtrl& operator=(const TClusterSetupEingCtrl&) = delete;

    void InitMitDaten(Integer tabindex, bool nurThema);
    // The record from "KVCS" (the default row written when it is empty) and the four files.
    static void InitDatenRec(TClusterSetupEingCtrlRec& R);
    // The record into "KVCS" and the files, then the live cluster settings rebuilt; false (with an
    // error box) when the row could not be written.
    static bool SpeichereDatenRec(TClusterSetupEingCtrlRec& R);
    static void FreigebenDatenRec(TClusterSetupEingCtrlRec& R);
    // Shows the dialog modally; true after OK.
    bool Execute();
    void EinstellungOnlineLog();

    std::unique_ptr<TClusterSetupEingForm> Form;
    Integer tabindex = 0;
    bool nurThema = false;
    bool PreloadUngueltig = false;
    Integer setupID = 0;
};

class TClusterSetupEingFkt {
public:
    // The default row into the empty table.
    static void InitdbVonNull(TdbClustersetupBase& t);
    // With a source open, asks whether to reconnect and does so on yes.
    static void ResetClusterSS();
};

// The cluster functions' kept controller (TClusterFkt.ShowClusterSetup / LadeVorClusterSetup /
// EntferneSetupPreload): the dialog on page `tabindex` (in: the page, out: the page shown last),
// true after OK; a preload answers whether it built a controller.
bool ShowClusterSetup(Integer& tabindex, bool nurThema);
bool LadeVorClusterSetup();
void EntferneSetupPreload();
// The controller kept now (tests and the module's end).
TClusterSetupEingCtrl* GehaltenerClusterSetupCtrl();

// The cluster module's answer of IClusterSetupLink.
void ClusterSetupRollenRegistrieren();
void ClusterSetupRollenAbmelden();
