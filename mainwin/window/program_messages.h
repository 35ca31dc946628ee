// The program's own window messages (WM_APP + 400 to WM_APP + 527): one number per meaning, used by
// every sender and receiver. A number not listed here is not used.
#pragma once

#include "platform/vcl/messages.h"

// Handshakes of worker threads, sent synchronously; the answer 1 hands a request over.
inline constexpr UINT WMLECallbookThread = WM_APP + 407;
inline constexpr UINT WMOnlineLogThread = WM_APP + 408;
inline constexpr UINT WMLEKarteThread = WM_APP + 409;
inline constexpr UINT WMLEChatThread = WM_APP + 412;
inline constexpr UINT WMEQSLThread = WM_APP + 413;
inline constexpr UINT WMTetherThread = WM_APP + 420;
inline constexpr UINT WMCallCloudThread = WM_APP + 421;
inline constexpr UINT WMClusterCloudThread = WM_APP + 466;

// State reports of device and service objects, posted to every form (wParam: state code, lParam:
// a value or the address of a UTF-16 text).
inline constexpr UINT WMClusterStatus = WM_APP + 450;
inline constexpr UINT WMTelnet1Status = WM_APP + 451;
inline constexpr UINT WMTelnet2Status = WM_APP + 452;
inline constexpr UINT WMCatStatus = WM_APP + 453;
inline constexpr UINT WMGPSStatus = WM_APP + 454;
inline constexpr UINT WMPort1Daten = WM_APP + 455;
inline constexpr UINT WMPort2Daten = WM_APP + 456;
inline constexpr UINT WMPort3Daten = WM_APP + 457;
inline constexpr UINT WMTNCStatus = WM_APP + 458;
inline constexpr UINT WMWebStatus = WM_APP + 459;
inline constexpr UINT WMRotorStatus = WM_APP + 460;
inline constexpr UINT WMPort4Daten = WM_APP + 461;
inline constexpr UINT WMRebuild = WM_APP + 464;
inline constexpr UINT WMClusterCloudStatus = WM_APP + 467;
inline constexpr UINT WMKeyerStatus = WM_APP + 469;
inline constexpr UINT WMChatStatus = WM_APP + 479;
inline constexpr UINT WMClusterWin = WM_APP + 501;

// Commands to the main window.
inline constexpr UINT WMHideall = WM_APP + 402;
inline constexpr UINT WMHideallshowsatmap = WM_APP + 403;
inline constexpr UINT WMHideallshowsatlist = WM_APP + 404;
inline constexpr UINT WMZeigeContestbrow = WM_APP + 410;
inline constexpr UINT WMProgrammBeenden = WM_APP + 411;
inline constexpr UINT WMLENeuOeffnen = WM_APP + 415;
inline constexpr UINT WMEQSLInbox = WM_APP + 481;
inline constexpr UINT WMEQSLErgebnis = WM_APP + 482;
inline constexpr UINT WM_LEOEFFNEN = WM_APP + 490;
inline constexpr UINT WMLEFotobox = WM_APP + 491;
inline constexpr UINT WMLOTWErgebnis = WM_APP + 502;
inline constexpr UINT WMHIDEALLUNDSTARTCHAT = WM_APP + 503;
inline constexpr UINT WMSchliessestartfenster = WM_APP + 504;
inline constexpr UINT WMQRZCOMErgebnis = WM_APP + 505;
inline constexpr UINT WMHIDEALLUNDSTARTME = WM_APP + 520;
inline constexpr UINT WMHIDEALLUNDSTARTLabelListeNeu = WM_APP + 521;
inline constexpr UINT WMHIDEALLUNDSTARTLabelListeAendern = WM_APP + 522;
inline constexpr UINT WMReopenRechts = WM_APP + 524;

// Refresh requests to every form.
inline constexpr UINT WMAppAktiviert = WM_APP + 480;
inline constexpr UINT WMTetheringHinweis = WM_APP + 485;
inline constexpr UINT WMClusterRechtsAktualisieren = WM_APP + 506;
inline constexpr UINT WMLERechtsAktualisieren = WM_APP + 507;
inline constexpr UINT WMReopenRechtsLE = WM_APP + 525;
inline constexpr UINT WMReopenRechtsLEGruppe = WM_APP + 526;

// Deferred steps of one window.
inline constexpr UINT WMCloseNachDoppelklick = WM_APP + 468;
inline constexpr UINT WMSendeKeyer = WM_APP + 470;
inline constexpr UINT WMLEHilfe = WM_APP + 471;
inline constexpr UINT FormShow_auf_Haupttab = WM_APP + 518;
inline constexpr UINT WMPrefixClick = WM_APP + 523;
// WM_APP + 527 ends the flicker suppression of a form: WM_KEINFLACKERN of the base form.

// Commands of the label windows (WMHideall, 402, also hides the label window's sub-windows).
inline constexpr UINT WMLabelBearbeiten = WM_APP + 401;
inline constexpr UINT WMLabelDrucken = WM_APP + 462;
inline constexpr UINT WMNeuFertigstellen = WM_APP + 508;
inline constexpr UINT WMLabelAssistent = WM_APP + 509;
inline constexpr UINT WMLabelVorgabeUebernehmen = WM_APP + 510;
inline constexpr UINT WMLabelVorgabeAbbruch = WM_APP + 511;
inline constexpr UINT WMLabelNeu = WM_APP + 512;
inline constexpr UINT WMLabelAendern = WM_APP + 513;
inline constexpr UINT WMLabelListe = WM_APP + 514;
inline constexpr UINT WMLabelDruckfenster = WM_APP + 515;
inline constexpr UINT WMListViewLabelclick = WM_APP + 516;
inline constexpr UINT WMInitialisiereDrucker = WM_APP + 517;

// Origin of a label window command (lParam).
enum enumLabelVonWo : Byte { eLabelVonWoStartseite = 0, eLabelVonWoLabelListe = 1, eLabelVonWoDruckfenster = 2 };
