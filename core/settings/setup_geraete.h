// Device area: GPS receiver, rotors, CAT transceivers and the CW keyer with its text memories.
#pragma once

#include "core/settings/setup_common.h"

// Describes the connected devices as nested value records built around one shared set of serial
// port settings. A full ToSetupGeraete contains ten such sets: one for GPS, two for rotors, four
// for transceivers and three inside the keyer. They are independent copies, so changing a port in
// one place changes it nowhere else, and nothing here prevents two devices from naming the same
// port.
struct ToSetupGeraeteRS232 {
    String Baud;
    Byte Port = 0;
    String CIV;
    Byte Stop1Bit = 0;
    Byte mitCATcomm2 = 0;
    Byte RTS1 = 0;
    Byte RTS2 = 0;
    Byte DTR2 = 0;
    Byte nVCC = 0;
};

struct ToSetupGeraeteGPS {
    ToSetupGeraeteRS232 RS232;
    Byte GPS_Timer = 0;
    Word GPS_Intervall = 0;
    Byte GPS_auto = 0;
};

struct ToSetupGeraeteEinRotor {
    ToSetupGeraeteRS232 RS232;
    String Typ;
};

struct ToSetupGeraeteRotor {
    Byte Rotor_Timer = 0;
    Word Rotor_Intervall = 0;
    Byte Rotor_auto = 0;
    Byte Rotor_Cluster = 0;
    // Starts at 0, while EinRotor accepts 1 and 2, so the starting value must not be used as an
    // index.
    Byte Rotor_Nr = 0;
    Arr1<ToSetupGeraeteEinRotor, 2> EinRotor;
};

struct ToSetupGeraeteEinCAT {
    Byte Hersteller = 0;
    Byte Typ = 0;
    String Typname;
    ToSetupGeraeteRS232 RS232;
    Arr1<String, 6> modetrx;
    Arr1<String, 6> modeprog;
    // This array and the next two have three elements each, so a loop running over them with one
    // index depends on their sizes staying equal.
    Arr1<double, 3> offsetvon;
    Arr1<double, 3> offsetbis;
    Arr1<double, 3> offset;
    Byte Modenichtsetzen = 0;
    Byte Modenichtabfragen = 0;
    Byte NichtZuruecksetzen = 0;
    bool autotrennen = false;
};

struct ToSetupGeraeteCAT {
    Byte CAT_Timer = 0;
    Word CAT_Intervall = 0;
    Byte CAT_auto = 0;
    Byte CAT_verzoegert = 0;
    Byte CAT_autohide = 0;
    // The same holds here: EinCAT accepts 1 to 4, and the starting 0 selects no element.
    Byte CAT_Nr = 0;
    Byte CAT_standardtimer = 0;
    Arr1<ToSetupGeraeteEinCAT, 4> EinCAT;
};

// The values follow from the order, eKeyerNone 0 up to eKeyerCat 4. Inserting a kind in the middle
// would shift the later ones and change the meaning of numbers already stored; add new kinds at
// the end.
enum enumKeyerTyp : Byte { eKeyerNone, eKeyerSound, eKeyerWinKey, eKeyerPTT, eKeyerCat };

struct ToSetupGeraeteKeyer {
    enumKeyerTyp Keyer_Typ = eKeyerNone;
    String Keyer_Sound_Geraet;
    Integer Keyer_Sound_Volume = 0;
    Integer Keyer_Sound_Freq = 0;
    Integer Keyer_Sound_BPMSpeed = 0;
    Integer Keyer_Sound_Zeichenabstand = 0;
    ToSetupGeraeteRS232 Keyer_Winkey_RS232;
    Integer Keyer_WinKey_BPMSpeed = 0;
    ToSetupGeraeteRS232 Keyer_PTT_RS232;
    Integer Keyer_PTT_BPMSpeed = 0;
    Integer Keyer_PTT_Line = 0;
    // A complete transceiver entry of its own, not a reference into ToSetupGeraeteCAT::EinCAT, so
    // edits there do not arrive here.
    ToSetupGeraeteEinCAT Keyer_CAT_CAT;
    Byte Keyer_CAT_TRXNr = 0;
    Integer Keyer_CAT_BPMSpeed = 0;
    Integer BPMSpeed_allg = 0;
    String Texte1, Texte2, Texte3;
    // The set number is part of the name, so code choosing among the three sets has to branch on
    // it; within a set, indexes run from 1 to 12.
    Arr1<String, 12> Kuerzel1, Kuerzel2, Kuerzel3;
    Arr1<bool, 12> Frei1, Frei2, Frei3;
    Arr1<bool, 12> Merken1, Merken2, Merken3;
    bool MonitorSound = false;
    bool NullNeun = false;
    bool NullNeun2 = false;
    bool Betriebszeichen = false;
    bool Antwortauto = false;
    bool Endeauto = false;
    bool Slash = false;
    bool Slash2 = false;
    Byte autoATaste1 = 0, autoATaste2 = 0, autoATaste3 = 0;
    Byte autoETaste1 = 0, autoETaste2 = 0, autoETaste3 = 0;
    bool SofortSenden = false;
    bool StopESC = false;
    bool Schnellspeichern = false;
    Arr1<String, 12> TempTexte1, TempTexte2, TempTexte3;
};

struct ToSetupGeraete {
    ToSetupGeraeteGPS GPS;
    ToSetupGeraeteRotor Rotor;
    ToSetupGeraeteCAT CAT;
    ToSetupGeraeteKeyer Keyer;
};
using PoSetupGeraete = ToSetupGeraete*;
