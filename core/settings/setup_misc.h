// Label, contest, folder and bookkeeping areas.
#pragma once

#include "core/settings/setup_common.h"

// Collects four records that do not contain one another, each with its own pointer type: label
// editor and printing, contest view, installation folders and a small bookkeeping record. The
// pointer types are raw pointers and say nothing about who frees the record. Only the folder
// record changes its form while the program runs, so code building paths from it has to run after
// the folder list has been read.
struct ToSetupLabels {
    bool MitUndo = false;
    Byte Ausricht_alt = 0;
    bool Grad90 = false;
    Integer VersatzH_alt = 0;
    Integer VersatzV_alt = 0;
    TColor meHGFarbe_gc = 0;
    Byte meMaximized = 0;
    // SmallInt is a signed 16-bit number, so each value must fit -32768 to 32767. Negative
    // positions are valid, as on a screen left of the main one.
    SmallInt meLeft = 0, meTop = 0, meHeight = 0, meWidth = 0;
    Byte meGitter = 0;
    Byte meLineal = 0;
    Byte meFadenkreuz = 0;
    Byte meSZeile = 0;
    double meGitterW = 0;
    Byte meEFenster = 0;
    Byte meGitterA = 0;
    Byte MEAbfrageBeiStart = 0;
    // Six separate bytes rather than one choice: setting meAusrLinks does not clear meAusrRechts,
    // so code wanting them to exclude each other must reset the others.
    Byte meAusrLinks = 0, meAusrHZentriert = 0, meAusrRechts = 0, meAusrOben = 0, meAusrVZentriert = 0, meAusrUnten = 0;
    String druckername;
    String LabelName;
    Byte Uebersichtimmer = 0;
    Byte meDruckrand = 0;
    Byte MitAutoDSNummer = 0;
    Byte RSTrErsetzung = 0;
    Byte AnsichtListe = 0;
    bool DruckInBloecken = false;
    bool PlatzhalterBlau = false;
    String EMailHGbildname_;
};
using PoSetupLabels = ToSetupLabels*;

struct ToSetupContest {
    // Each colour scheme has its own three map colours, so a new map element needs a field in all
    // three lines.
    TColor KarteFestland_bunt_gc = 0, KarteWasser_bunt_gc = 0, KarteLocator_bunt_gc = 0;
    TColor KarteFestland_nacht_gc = 0, KarteWasser_nacht_gc = 0, KarteLocator_nacht_gc = 0;
    TColor KarteFestland_kontrast_gc = 0, KarteWasser_kontrast_gc = 0, KarteLocator_kontrast_gc = 0;
    bool KarteSpots15min = false;
    bool KarteSpotsImmer = false;
    bool nKarteLoc = false;
    bool KarteLocFett = false;
    bool KarteWassertransparent_bunt = false, KarteWassertransparent_nacht = false, KarteWassertransparent_kontrast = false;
    Integer NaechsteLfdNr = 0;
    bool ZARador = false;
    bool Statistik = false;
    bool Karte = false;
    Byte ModusLive = 0;
    bool altesLayout = false;
    bool Multiinvers = false;
    Integer StatWidth = 0, KarteWidth = 0, LogWidth = 0, RechtsWidthUKW = 0, RechtsWidthStd = 0;
    bool AuswahlZuerst = false;
    bool MeldungenUnterdruecken = false;
    bool ListeMitFreq = false;
    bool ListeMitNameQTH = false;
};
using PoSetupContest = ToSetupContest*;

// Folders of the installation. After the folder list file has been read every entry is an
// absolute folder ending with the path separator; before that they are the relative names.
struct ToSetupDirs {
    // Once the entries are absolute, a file name is appended directly, as in DirTemp + "a.txt";
    // adding a separator would double it. While they are still relative, such a path depends on
    // the current folder.
    String DirDaten, DirEinstellungen, DirZuvuzev, DirStatistik, DirBackup, DirHilfe, DirContest,
        DirExport, DirDiplom, DirWAV_Prog, DirWAV_Daten, DirTemp, DirEMailQSL, DirUpdate, DirImport,
        DirHotImport, DirBildertauschQSL, DirEQSLKarten, DirBildertauschOP, DirEtc, DirLotW,
        AutobackupPfad;
};
using PoSetupDirs = ToSetupDirs*;

struct ToSetupAllg {
    // Starts false, so a newly created record can be told from one that has been set up.
    bool initialisiert = false;
    Integer setupid = 0;
};
using PoSetupAllg = ToSetupAllg*;
