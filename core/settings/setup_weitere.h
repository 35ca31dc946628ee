// Further settings: list formatting, start page and calendar, imports, district names, data
// reconciliation, per-list dialog blocks, confirmation imports, label selection, update
// bookkeeping, chat, privacy, top-alarm pane, log-check duplicates, web-service export state.
#pragma once

#include "core/settings/setup_common.h"

struct ToSetupDatenabgleich {
    bool aktal_Name = false, aktal_qth = false, aktal_loc = false, aktal_dok = false, aktal_dxcc = false;
    bool aktal_waz = false, aktal_itu = false, aktal_wae = false, aktal_prefixloc = false;
    bool aktal_abfrage = false, aktal_menue = false, aktal_ldok = false, aktal_lldk = false;
    bool aktal_ldk = false, aktal_qslvia = false, aktal_Endzeit = false, aktal_Station = false;
    bool aktal_autoqsl = false;
};

// One condition of the stored QSO selection of the label print. The short strings are 8-bit
// (Windows-1252) texts of at most 255 and 45 characters.
struct PHListE {
    Byte opNr = 0;
    AnsiString bedingung;
    Byte FeldNr = 0;
    Byte inStrList = 0;
    AnsiString inDatei;
    std::array<Byte, 2> dummy{};
};

struct ToSetupWeitereUpd {
    Integer UpdLetztUpd_ = 0, UpdLetztUpdBeta = 0, UpdLetztCall = 0, UpdLetztPrefix = 0;
    Integer UpdLetztIOTA = 0, UpdLetztDOK = 0, UpdLetztLDK = 0, UpdLetztSAT = 0, UpdLetztQSLM = 0;
    Integer UpdLetztHilfe = 0, UpdLetztDXCCFotos = 0, UpdLetztBildertausch = 0;
    String UpdLetztCallHGAendDatum;
    String UpdLetztPrefixCtyAendDatum;
    Integer UpdExeNeuGroesse = 0;
    Integer AppUpdLetztCallDaten = 0, AppUpdLetztCallLoc = 0, AppUpdLetztDOKDaten = 0;
    bool KeinNeustart = false;
    bool GleichUebersicht = false;
    bool ReleaseInfoGross = false;
    bool KeineCalldaten = false;
    bool KeineDXCCFotos = false;
    Integer LastCheckprefixCtyDaten = 0;
    Byte KV7Info = 0;
    Byte KV7KV6Info = 0;
    bool Datenbankenschnellschliessen = false;
    bool StartSupportCenterBeiClose = false;
};

// Sizes of the per-list byte blocks, stored byte for byte.
constexpr int kHTMLDialogEintragGroesse = 680;
constexpr int kHTMLDialogEintraege = 30;
constexpr int kDruckDialogEintragGroesse = 125;
constexpr int kDruckDialogEintraege = 50;

struct ToSetupWeitere {
    Byte GrossKlein = 0;
    Byte AnzNachkomma = 0;
    bool CallInQSO = false;
    bool FrageEnde = false;
    Byte KalenderSeitebeiStart = 0;
    bool ZahlRechts = false;
    bool CallFett = false;
    bool MitNull = false;
    bool NullZeit = false;
    bool DatumESC = false;
    bool StartInfo = false;
    bool UpdatebereitInfo = false;
    String StartInfoDatum;
    // Own call signs for which the data-maintenance functions are offered (blank-, comma- or
    // semicolon-separated); empty by default.
    String DatenpflegeCalls;
    // Own call signs for which the call-list and call-book transfers into the background data
    // run (same form); empty by default.
    String DatenpflegeCallsUebernahme;
    // The data maintainers' folder of the call-book export files (empty: the data folder), and
    // the download pages named in the questions of the MMMonVHF and DIG imports.
    String DatenpflegeCallbookOrdner;
    String MMMonVHFAdresse = u"https://mmmonvhf.example/download";
    String DIGListeAdresse = u"https://dig.example/mitgliederliste";
    // Own call signs for which the DX cluster writes its alarm causes in their short form (same
    // form as above); empty by default.
    String ClusterKurzformCalls;
    // The six-character locators the reference data give German stations in place of their own
    // (same form); the cluster neither aims at them nor keeps them as a spot's square.
    String ClusterPlatzhalterLocs = u"JO40AA JN49AA";
    bool ZeigeKalender = false;
    bool MonthKalender = false;
    bool KalenderStartMitMo = false;
    Byte Kalenderwoechentlichaktualisieren = 0;
    Integer KalenderLetztDatum = 0;
    String ImportPfadTemp;
    Byte ImportArtTemp = 0;
    String ImportDateiTemp;
    String ImportPfadManuell;
    Byte ImportArtManuell = 0;
    String ImportDateiManuell;
    String DOK, DOKLang, LDK, LDKLang;
    String DokImportdatei;
    Byte DokImportart = 0, DokImportfeld = 0;
    String LdkImportdatei;
    Byte LdkImportart = 0, LdkImportfeld = 0;
    bool SucheLDKFuzzy = false, SucheIOTAFuzzy = false, SucheCallEditFuzzy = false, SuchePrefixFuzzy = false;
    ToSetupDatenabgleich Abgleich;
    std::array<Byte, 30> ExportdialogEinstellungcsv{};
    std::array<Byte, 20402> HTMLdialogEinstellung{};
    Integer ProjectNr = 0;
    Byte lbwahlSortierung = 0;
    Byte eqslImporteqslssetzen = 0, eqslImportneqslrsetzen = 0, eqslImporteqslutcsetzen = 0, eqslImporteqslaendern = 0;
    Char eqslImporteqslsc = 0, eqslImporteqslrc = 0;
    Byte eqslImportneqslrsttausch = 0;
    Byte eqslImportAusInbox = 0;
    Byte eqslImportInboxHaken = 0;
    Byte eqslimportFotobox = 0;
    Byte eqslfotobox_autospeichern = 0;
    Byte eqslimportSWL = 0;
    Byte lotwImporteqslssetzen = 0, lotwImportneqslrsetzen = 0, lotwImporteqslutcsetzen = 0, lotwImporteqslaendern = 0;
    Char lotwImporteqslsc = 0, lotwImporteqslrc = 0;
    Byte lotwImportneqslrsttausch = 0;
    Byte lotwImportDataUmbenennen_FT4 = 0;
    Byte lotwImportDataUmbenennen_Vara = 0;
    Byte OnlineLogImporteqslssetzen = 0, OnlineLogImportneqslrsetzen = 0, OnlineLogImporteqslutcsetzen = 0;
    Byte OnlineLogImporteqslaendern = 0;
    Char OnlineLogImporteqslsc = 0, OnlineLogImporteqslrc = 0;
    Byte OnlineLogImportneqslrsttausch = 0;
    Byte ExportOnlineLogLeeren = 0;
    Byte wedbProgEndeLetzteKW = 0;
    Byte wedbProgEndeLetzterMonat = 0;
    Arr1<PHListE, 4> AuswahlQSOEintraegeNur;
    Arr1<PHListE, 4> AuswahlQSOEintraegeNicht;
    Word eqslinboxWidth = 0;
    Word eqslergebnisWidth = 0;
    ToSetupWeitereUpd Upd;
    String hgdatenImportdatei;
    Byte hgdatenImportart = 0, hgdatenImportfeld = 0;
    std::array<Byte, 6250> DruckdialogEinstellung{};
    Integer lastlotwmember = 0;
    Integer lasteqslmember = 0;
    bool chat_zeigenimmer = false, chat_zeigenjetzt = false, chat_LEChatZeile = false, chat_LEChatAuto = false;
    bool chat_nurfreunde = false, chat_HAMsliveZeigen = false;
    Byte chat_position = 0;
    bool UpdateThumbok = false;
    bool exportoptionenimmer = false;
    bool LCschnellsuche = false;
    bool LCschnellsuchefrei = false;
    bool FotoKomplettEinlesen = false;
    Integer topalarmwidth = 0, topalarmheight = 0, topalarmleft = 0, topalarmtop = 0;
    Integer topalarmrechts = 0, topalarmlinks = 0;
    bool topalarmlog = false, topalarmstat = false, topalarmhochkant = false;
    Integer DatenschutzNr = 0;
    bool fleissigeUnterstuetzer = false;
    Byte BandgrenzenIARU = 0;
    Arr1<bool, 20> ExportmitQSL;
    Arr1<bool, 20> ExportmitQSLnicht;
    Arr1<bool, 20> WebDBAktiv;
    bool LotWExportweb = false;
    Arr1<Integer, 20> ExportBisDatum;
    Integer ExportVonDatum = 0;
    bool ExportVonDatumAktiv = false;
    String EQSL_lastlogincall;
    String EQSL_lastloginpw;  // this run's login only; never loaded or stored
    String EQSL_lastloginnickname;
    Byte AuswahlQSOKeynr = 0;
    bool letzteSuchbegriffe_anzeigen = false;
    bool letzteSuchbegriffe_speichern = false;
    bool WebQSO_FensterKlein = false;
    bool WebQSO_FensterVerbergen = false;
    bool LC_DuplikatModeIgnorieren = false, LC_DuplikatModeGruppen = false, LC_DuplikatUTCIgnorieren = false;
    bool LC_DuplikatBandStattFreq = false;
    bool LC_mitUebersicht = false;
    bool WebQSO_mitUebersicht = false;
    bool UebersichtsfensterAnimationen = false;
    bool Rechts_Expertenmodus = false;
    bool Rechts_InSuchaufbau = false;
    Byte Rechts_MinMax = 0;
    bool import_nurQSLr = false;
    bool Export_DCLQTH = false;
    bool iSucheSenden = false;
    bool LE_AnzeigeQSOsMitCallBeiEdit = false;
    bool LE_QSLviaAuto = false;
    String abweichendesVonDatum;
    bool webqso_nurwennaktiv = false;
    bool LE_FTasten_Deaktivieren = false;
    // The online help page of the QSO entry (host and page), opened from its side panel.
    String LEHilfeAdresse = u"https://korvane.example/hilfe/qso-eingabe.htm";
    String LE_VRSTsdigi;
    String LE_VRSTrdigi;
};
using PoSetupWeitere = ToSetupWeitere*;

// Entry n (1..30) of the HTML export block and n (1..50) of the print dialog block.
Byte* HTMLDialogEintrag(ToSetupWeitere& w, int n);
Byte* DruckDialogEintrag(ToSetupWeitere& w, int n);
// Marks the four entries of a selection empty (opNr and FeldNr 255) when none of them holds a
// condition; answers whether it did.
bool NormalisiereAuswahl(Arr1<PHListE, 4>& auswahl);
