// The online services (subsystem kv_online) as the main window, the QSO entry and their panes reach
// them, one role per kind of service: the online log with its cloud cluster and the picture
// exchange, the confirmation portals (eQSL, LoTW), and the link to the companion app and a second
// PC. Each provider registers its role at start (foundation/rollen.h); until then the null objects
// send nothing, start no worker and answer "nothing waiting"; a command the user reaches through a
// menu shows that its module is not part of the program yet.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"
#include "tables/projects/extern_senden.h"

class TCustomForm;
class TObject;
class TdbProject;
class TdbQSO;
class TPopupMenu;
class TButton;

// The online log service: its queue worker, the cloud cluster, the online-log and picture-exchange
// windows and the own call data.
class IOnlineLog {
public:
    virtual ~IOnlineLog() = default;
    // Ends the online-log worker and the cloud-cluster worker (cancel, then join) at the program's
    // stop, each on its own. UI thread.
    virtual void OnlineLogThreadBeenden() = 0;
    virtual void ClusterCloudThreadBeenden() = 0;
    // The handshake of the online-log worker: true hands the waiting request to the thread. UI
    // thread (the main window's answer to the worker's synchronous message).
    virtual bool OnlineLogAnThread() = 0;
    // The cloud-cluster query flag: answers it and clears it. UI thread (as above).
    virtual bool ClusterCloudAbfrage() = 0;
    // The online-log window and the picture-exchange window for the active logbook, and sending the
    // own call data; menu commands of the main window. UI thread.
    virtual void DoOnlineLog() = 0;
    virtual void DoBildertausch() = 0;
    virtual void EigeneCalldatenSenden() = 0;
    // TExternFkt.ClusterCloud_isopen / ClusterCloud_hasError: the cloud cluster's link is open, its
    // last attempt failed. UI thread.
    virtual bool ClusterCloudOffen() = 0;
    virtual bool ClusterCloudFehler() = 0;
    // TExternFkt.DoEinstellungenExterneDB: the settings of the external databases at a row (0 the
    // first page); the communication status window's set-up buttons and the entry settings' call-book
    // button. UI thread.
    virtual void EinstellungenExterneDB(Integer zeile) = 0;
    // TExternFkt.InitBtnExterneCallDaten: the QSO entry's look-up button and its menu from the
    // call-book sources (the Alt+F8 source first, then every further configured one, each item's
    // tag its source number); the caller binds the items. UI thread.
    virtual void InitBtnExterneCallDaten(TPopupMenu* popupcb, TButton* btn) = 0;
    // TWebQSOAustauschDBFkt.QSOSenden: hands a QSO of the active logbook that was saved, changed
    // (a delete of the old and an add of the new QSO) or deleted to the automatic services. UI
    // thread; queues only, never waits for the network.
    virtual void QSOSenden(TdbQSO& qso, enumExternSenden mode) = 0;
    // TExternFkt.stopAktionen: the program's stop began; from now on no hand-over, send, query or
    // synchronised step does anything and the queues are emptied. UI thread (the main window's
    // close, before it ends the workers).
    virtual void StopAktionen() = 0;
};
TRolle<IOnlineLog>& OnlineLogRolle();
IOnlineLog& OnlineLog();

// The confirmation portals: eQSL (worker, inbox, result windows, rating page) and LoTW.
class IQSLPortale {
public:
    virtual ~IQSLPortale() = default;
    // Ends the eQSL worker (cancel, then join) at the program's stop. UI thread.
    virtual void EQSLThreadBeenden() = 0;
    // The handshake of the eQSL worker: true hands the waiting request to the thread. UI thread (the
    // main window's answer to the worker's synchronous message).
    virtual bool EQSLAnThread() = 0;
    // The eQSL inbox beside the QSO list for a logbook. UI thread.
    virtual void EQSLInbox(TdbProject* logbuch) = 0;
    // TExternFkt.ShowEQSLErgebnis: the result window of the imports of a kind (1 LoTW, 2 eQSL, 21
    // QRZ, 28 external ADIF) for a logbook, modal or in the reused non-modal window. UI thread.
    virtual void ShowEQSLErgebnis(Integer art, TdbProject* logbuch, const AnsiString& name, bool modal) = 0;
    // Shows the non-modal eQSL windows again after the start page came back. UI thread.
    virtual void EQSLFensterWiederZeigen() = 0;
    // The rating page of the eQSL portal in the embedded browser. UI thread.
    virtual void EQSLBewertung() = 0;
    // The eQSL command: whether the non-modal eQSL window is open, then it runs for the logbook;
    // otherwise a new eQSL controller runs for it. UI thread.
    virtual bool EQSLNichtModalOffen() = 0;
    // Whether the object is the window of the non-modal eQSL controller: a log tab shown on its
    // behalf keeps its list's data access blocked. False for no object. UI thread.
    virtual bool EQSLIstSender(TObject* sender) = 0;
    virtual void EQSLNichtModalAusfuehren(TdbProject* logbuch) = 0;
    virtual void EQSLAusfuehren(TdbProject* logbuch) = 0;
    // The LoTW window for the logbook. UI thread.
    virtual void LotWAusfuehren(TdbProject* logbuch) = 0;
};
// The kind of the result window of the external-ADIF imports (IQSLPortale::ShowEQSLErgebnis).
inline constexpr Integer kErgebnisExternADIF = 28;
TRolle<IQSLPortale>& QSLPortaleRolle();
IQSLPortale& QSLPortale();

// The link to the companion app (tethering) and the second-PC synchronisation.
// The resources of the app profile in their order (the index is the resource's number). The
// shared ones are published by this program, the others mirror the partner's resource of the same
// name. While the PC synchronisation runs, resources 0 to 5 and 8 to 14 carry a leading "c",
// resource 6 is a mirror and 7 a shared one, so this program takes the app's part.
inline constexpr const char16_t* kTetherRessourcen[17] = {u"LEKarte",
                                                          u"LEWeb",
                                                          u"ClusterZustand",
                                                          u"ClusterConnect",
                                                          u"GetClusterZustand",
                                                          u"ClusterUebernahme",
                                                          u"Datenaustausch_DateiKommt",
                                                          u"Datenaustausch_DateiZuApp",
                                                          u"ClusterMeldung",
                                                          u"ClusterLetzteFuenf",
                                                          u"ClusterDummyKV1",
                                                          u"ClusterDummyKV2",
                                                          u"Datenaustausch_DateiAngekommen",
                                                          u"Datenaustausch_DateiZuKV_Applogbuch",
                                                          u"Datenaustausch_DateiZuKV_Zuvuzev",
                                                          u"QRCode",
                                                          u"QRCodeBack"};
inline bool TetherRessourceGeteilt(int index, bool synchronisation) {
    switch (index) {
    case 0: case 1: case 2: case 8: case 10: case 12: case 16: return true;
    case 6: return !synchronisation;
    case 7: return synchronisation;
    default: return false;
    }
}
inline bool TetherRessourceUmbenannt(int index, bool synchronisation) {
    return synchronisation && index >= 0 && index <= 14 && index != 6 && index != 7;
}

class IAppLink {
public:
    virtual ~IAppLink() = default;
    // Ends the app-link worker (cancel, then join) at the program's stop. UI thread.
    virtual void TetherThreadBeenden() = 0;
    // The handshake of the app-link worker: true hands the waiting request to the thread. UI thread
    // (the main window's answer to the worker's synchronous message).
    virtual bool TetherAnThread() = 0;
    // Answers a QR code, from the app or from the drop file. UI thread.
    virtual void LeseQRCode(const String& text, bool vonApp) = 0;
    // Sets the tethering manager up with the pairing secret and the app profile with its group and
    // opens the link; closes manager and profile again. UI thread.
    virtual void TetherOeffnen(const String& geheimnis, const String& gruppe) = 0;
    virtual void TetherSchliessen() = 0;
    // TExternFkt.Tether_Senden: queues a text for the app under a resource name, with the kind of
    // the web QSO exchange. UI thread.
    virtual void TetherSenden(const String& resource, const String& text, enumExternSenden mode) = 0;
    // Sets the flag "the app asked for the cluster state and it was open". UI thread.
    virtual void TetherClusterZustandAbgefragt() = 0;
    // Whether the link to the app is open. UI thread.
    virtual bool AppOffen() = 0;
    // The flag TetherClusterZustandAbgefragt sets (AbfrageClusterZustand_erfolgt): the app asked
    // for the cluster state while the cluster was open, and the link has not cleared it since.
    // While it is set the cluster hands each new spot to the app. UI thread.
    virtual bool ClusterZustandAbgefragt() = 0;
    // The tethering protocol. UI thread, and the link's receive thread during the file exchange of
    // a received resource.
    virtual void TetherProt(const String& a, const String& b) = 0;
    // A received resource: every one (UI thread), and the file exchange of resources 6, 7, 13 and 14
    // (the link's receive thread; it hands its work to the UI thread itself).
    virtual void TetherOnReceivedAll(const String& resource, const String& wert) = 0;
    virtual void TetherOnResourceReceived(const String& resource, const String& wert) = 0;
    // The second-PC synchronisation window, run modally. UI thread.
    virtual void Synchronisation(TCustomForm* owner) = 0;
};
TRolle<IAppLink>& AppLinkRolle();
IAppLink& AppLink();
