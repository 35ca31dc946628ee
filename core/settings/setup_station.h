// Station data, display switches, statistics, backup and satellite areas.
#pragma once

#include "core/settings/setup_qsl.h"

// Holds the operator's data and the settings for display, statistics, backup and satellites as
// separate records. ToSetupStatistik is the one that nests others: the diagram colours, fourteen
// filter conditions and a TAutoQSLCheck, the type for which the QSL header is included. Nothing is
// computed here, so values that depend on each other have to be kept in step by the code that
// writes them.
struct ToSetupEigDaten {
    String EigLoc;
    // Stored next to EigLoc with no link to it: changing the locator leaves both coordinates as
    // they were. The starting pair 0 and 0 is also a real position on the equator, so it does not
    // prove that the position is missing.
    double eigBreite = 0;
    double eigLaenge = 0;
    String CallPrefix;
    String Name_;
    String SWLNr;
    String VRufzeichen, VNName, VStrasse, VOrt, VLand, VDOK, VWAZ, VITU, VEMail, Vwww, VQSLManager;
    // Single fields, not an array, so a loop over the former calls needs a list of them built
    // first.
    String VExCall1, VExCall2, VExCall3, VExCall4;
    String VMitglied1, VMitglied2, VMitglied3, VMitglied4, VMitglied5;
    String VStation1, VStation2, VStation3;
    String VLDK;
    String VVName;
    Byte VYLOM = 0;
    Integer letztCallDatenPruefung = 0;
    bool CalldatenFrage = false;
};
using PoSetupEigDaten = ToSetupEigDaten*;

struct ToSetupAnimation {
    bool AnimPos = false;
    bool AnimFlagge = false;
    bool CWTon = false;
    Byte CWSpeed = 0;
    bool StartMusik = false;
    bool StartCW = false;
    bool Spaltenrelativ = false;
    bool Flaggenlist = false;
    bool GlobusAnimieren = false;
    bool HauptfensterWegbeiLE = false;
    bool keineFlaggenDatenedit = false;
    bool GlobusZeigen = false;
    bool LEListesofortaktualisieren = false;
    bool LEListeLeer = false;
    bool LEVerzoegerung = false;
    bool StartmitEditor = false;
    bool MitSchatten = false;
    bool nSuchfeldSQL = false;
    Byte SortDatumVierteljahr = 0;
    bool Preloads = false;
};
using PoSetupAnimation = ToSetupAnimation*;

struct ToSetupStatistikDiagramm {
    TColor DHintergrundColor_gc = 0;
    TColor DiagrammHintergrundColorAlt_gc = 0;
    TColor DRahmenColor_gc = 0;
    TColor DHorizBalkenColorAlt_gc = 0;
    TColor DAchsenschriftColor_gc = 0;
    TColor DBalkenschriftColor_gc = 0;
};

// One condition of the extended statistics filter; w is an 8-bit text of at most 50 characters.
struct TRecLogCheckValue {
    Byte f = 0;
    Byte o = 0;
    // AnsiString does not enforce the limit of 50; code that assigns a longer text has to shorten
    // it first.
    AnsiString w;
};

struct ToSetupStatistik {
    bool AllDashboardDiagramm = false;
    bool AllDashboardKarte = false;
    bool AllDashboardListe = false;
    String DiagrammDashboard;
    String DiagrammZeitablaufZeitraum;
    String DiagrammZeitraumZeitraum;
    String KarteDashboard;
    String Bestaetigtzeichen;
    bool ReiterImmer = false;
    bool NurNeu = false;
    // Nothing here checks the order of the two dates, and both start at 0, so code using them as a
    // range must handle an unset or reversed one.
    Integer DatumVon = 0;
    Integer DatumBis = 0;
    bool reporteinzelmodi = false;
    bool AnzeigeGearbeitetImDiagramm = false;
    bool AnzeigeBestaetigtImDiagramm = false;
    bool AnzeigeKummulativImDiagramm_alt = false;
    ToSetupStatistikDiagramm Diagramm;
    // Indexes run from 1 to 14. Unused conditions are still present with their zero values, so a
    // loop has to recognise and skip them.
    Arr1<TRecLogCheckValue, 14> ErweitertValues;
    TColor KarteColor_gc = 0;
    TColor KarteLocColor_gc = 0;
    bool zaehlenproband = false;
    bool MitDeleted = false;
    bool MitSDOK = false;
    bool StatTabelleSchriftAnpassen = false;
    Integer DXCCAwardSplitterBrowLeft = 0;
    Integer DXCCAwardSplitterZFTop = 0;
    bool DXCCAwardZFMitDXCCListe = false;
    bool DiagrammLinien = false;
    String MatrixBaenderDXCC, MatrixBaenderDOK, MatrixModiDXCC, MatrixModiDOK;
    bool nurbestaetigtIOTA = false;
    bool nurbestaetigtDOK = false;
    bool nurbestaetigtLDK = false;
    // A copy of its own, separate from ToSetupQSL::AutoQSLCheck. Both share the type, so a field
    // added to TAutoQSLCheck appears in both areas and takes part in its comparison with ==.
    TAutoQSLCheck ImportStatCheck;
    bool ImportStatCheckImport = false;
    bool Uebersicht_DiagrammCallQSO = false;
};
using PoSetupStatistik = ToSetupStatistik*;

struct ToSetupBackup {
    bool Autobackup = false;
    bool nAutobackupFrage = false;
    bool BackupautoPacken = false;
    bool BackupautonuraktLog = false;
    bool BackupautoUnterverzeichnis = false;
    String BackupautoLastpfad;
    // This array and the next four are parallel: slot 3 is index 3 in each of them. Moving or
    // clearing a slot has to touch all five, or the schedule of one backup ends up with the
    // options of another.
    Arr1<Integer, 10> BackupZeitsteuerungLDate;
    Arr1<bool, 10> BackupPacken;
    Arr1<bool, 10> BackupUnterverzeichnis;
    Arr1<bool, 10> BackupVerzeichnisseloeschen;
    Arr1<Byte, 10> BackupZeitsteuerung;
    bool KeineFotos = false;
    bool Autobackhinweis_Wochentage = false;
};
using PoSetupBackup = ToSetupBackup*;

struct ToSetupSat {
    // Land and water colours exist once per scheme, and the matching transparency switches follow
    // further down under the same three suffixes.
    TColor KarteFestland_bunt_gc = 0, KarteWasser_bunt_gc = 0;
    TColor KarteFestland_nacht_gc = 0, KarteWasser_nacht_gc = 0;
    TColor KarteFestland_kontrast_gc = 0, KarteWasser_kontrast_gc = 0;
    bool satnurhoerbar = false;
    bool satnuraktiv = false;
    bool satnurfavoriten = false;
    bool kartewassertransparent_bunt = false;
    bool kartewassertransparent_nacht = false;
    bool kartewassertransparent_kontrast = false;
    bool kartephysis = false;
    bool kartephysisbunt = false;
    String globaktsat;
    bool SatGrayline = false;
    bool autoImport = false;
    // Spelled with a small L after "auto", unlike autoImport above, so a text search for one does
    // not find the other.
    Integer autolmportDatum = 0;
    String LEStartSat;
    bool KarteKontrast = false;
};
using PoSetupSat = ToSetupSat*;
