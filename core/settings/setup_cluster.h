// Cluster areas: spot and alarm filters, display switches, fonts and colours, sources and the
// window state of the cluster windows.
#pragma once

#include "core/settings/setup_common.h"

#include <functional>

// Mode flags followed by band flags, all off by default. ToSetupCluster holds this type twice, as
// DX and DXBPlan, and the alarm area derives from it, so a flag added here appears in all three.
struct ToSetupClusterDX {
    bool cw = false, ssbphone = false, ft8ft4 = false, digirest = false;
    bool b160 = false, _b80 = false, b60 = false, b40 = false, b30 = false, b20 = false, b17 = false;
    bool b15 = false, b12 = false, b10 = false, b6 = false, b4 = false, b2 = false, b07 = false;
    bool b023 = false, b013 = false, b009 = false, b006 = false, b003 = false;
    // Compares every flag of this struct, new ones included. ToSetupClusterAlarm declares no
    // comparison of its own, so == on two alarm areas ends up here and looks only at the inherited
    // mode and band flags: two areas that differ just in Klingel count as equal.
    bool operator==(const ToSetupClusterDX&) const = default;
};

// Inherits the mode and band flags instead of holding them as a member, so Alarm.b20 is written
// just like DX.b20 and a function that takes a const ToSetupClusterDX& accepts either area.
struct ToSetupClusterAlarm : ToSetupClusterDX {
    bool stimmer = false;
    bool stat_neuesdxccgearbeitet = false, stat_neuesdxccbestaetigt = false;
    bool stat_nichtbandmodegearbeitet = false, stat_nichtbandmodebestaetigt = false;
    bool stat_nichtbandgearbeitet = false, stat_nichtbandbestaetigt = false;
    bool sdxccaward = false, siota = false, ssuche = false;
    bool halt_ = false;
    bool Klingel = false;
    bool Talk = false;
    bool DXCC = false;
    bool Annl = false, Anna = false, WWV = false;
    bool AlarmInCW = false;
    // A Byte among bools, as is alarmAkustischNur in TClusterSetupWerte, so it has room for values
    // above 1; do not turn it into a flag.
    Byte AkustischNur = 0;
    bool alarmContest = false;
    String AlarmVIP;
    bool alarmUrsache = false;
    bool ModiWieDX = false;
    bool BaenderWieDX = false;
};

// Mixes bool switches with Byte values that can hold more than on and off. Some spellings differ
// from the setup record in upper and lower case only, such as Kleinreihenfolge here and
// KleinReihenfolge there.
struct ToSetupClusterAnzeige {
    Byte wiederholung = 0;
    bool TNCMeld = false;
    Byte Absenderkm = 0;
    Byte Kleinreihenfolge = 0;
    Byte ZeichneZeit = 0;
    bool Extrabreit = false;
    bool LinienAlle = false;
    bool LinienMonitor = false;
    bool LEKleinDX = false, LEKleinAlarm = false, LEKleinAlle = false;
    bool NurEuropa = false;
    bool TNCTelnet = false;
    bool Karte = false;
    bool ZoomOffen = false;
    bool LEMerken = false;
    bool LEKarteAktualisieren = false;
    String Ausschluesse;
    bool NurDX = false;
    bool TopAlarm = false;
    bool Paket = false;
    bool ClusterCache = false;
};

// Font names are String here but AnsiString of at most 20 characters in the setup record, so a
// longer name has no room there. The colours start at 0, which as a TColor is black, so 0 cannot
// serve as a sign for "not set".
struct ToSetupClusterFarben {
    String FontMonitorName, FontANNName, FontDXName, FontAlarmName;
    Byte FontMonitorSize = 0, FontANNSize = 0, FontDXSize = 0, FontAlarmSize = 0;
    TColor FarbeAlarm_gc = 0, FarbeMonitor_gc = 0, FarbeUntergrund_gc = 0, FarbeSonst_gc = 0;
    TColor FontAlarmColorSonst_gc = 0, FontAlarmColorDX_gc = 0, FontAlarmColorSuche_gc = 0;
    TColor FontANNColor_gc = 0, FontNormalColor_gc = 0;
    TColor FontAlarmInAlarmColorSonst_gc = 0, FontAlarmInAlarmColorDX_gc = 0, FontAlarmInAlarmColorSuche_gc = 0;
    TColor FontDXColor_gc = 0, FontDXInDXColor_gc = 0;
};

// Short 8-bit (Windows-1252) texts of at most 20 and 60 characters.
using TClustersucheMin = Arr1<AnsiString, 10>;
using TClustersuche = Arr1<AnsiString, 20>;
using TClustersucheOptionen = Arr1<Byte, 20>;

// The text arrays differ in length: Tel1Init and Tel2Init have 10 entries, while Suche, Init and
// DeInit have 20, as has SucheOptionen. A loop must take its limit from the array it walks.
struct ToSetupClusterSonst {
    TClustersucheMin Tel1Init, Tel2Init;
    Byte Telnet1 = 0, Telnet2 = 0;
    String Telnet1Host, Telnet2Host;
    bool Hintergrund = false;
    bool TNC = false;
    bool KVClusterCloud = false;
    TClustersuche Suche, Init, DeInit;
    // A Byte ends at 255, so Baudrate cannot hold a rate such as 9600 itself, only a code for it.
    Byte ComPort = 0, StopBit = 0, DatenBit = 0, Paritaet = 0, Baudrate = 0, Handshake = 0;
    Byte commfast = 0, fXon = 0, fRTS = 0, fDTR = 0, foutdsr = 0;
    Byte LEStatActivePage = 0;
    TClustersucheOptionen SucheOptionen;
    Byte suchezusatz11 = 0, suchezusatz12 = 0, suchezusatz21 = 0, suchezusatz22 = 0;
    Byte suchezusatz31 = 0, suchezusatz32 = 0, suchezusatz41 = 0, suchezusatz42 = 0;
    bool Zeituebernahme = false;
    bool bandplanImmer = false;
    bool Archiv = false;
    // ToSetupClusterFenster has four flags of the same names without the Stat_DXCluster_ prefix.
    // They are separate storage: setting one here does not change the one there.
    bool Stat_DXCluster_Baender_AlarmWieDX = false, Stat_DXCluster_Modi_AlarmWieDX = false;
    bool Stat_DXCluster_Baender_StatTabWieDX = false, Stat_DXCluster_Modi_StatTabWieDX = false;
};

struct ToSetupCluster {
    // The defaults of the parts below are also valid settings, so they alone cannot show whether
    // the area was ever filled.
    bool initialisiert = false;
    ToSetupClusterDX DX;
    // A flag set independent of DX. The setup record has only a d group and an a group of mode and
    // band fields, so none of them is left over for this one.
    ToSetupClusterDX DXBPlan;
    ToSetupClusterAlarm Alarm;
    ToSetupClusterAnzeige Anzeige;
    ToSetupClusterFarben Farben;
    ToSetupClusterSonst Sonst;
};
using PoSetupCluster = ToSetupCluster*;

// Not a member of ToSetupCluster but an area of its own. Each splitter position is stored
// separately for Zoom, HauptMax and HauptMin, and within each for Hochkant and Breit, so moving a
// splitter in one arrangement need not disturb the others.
struct ToSetupClusterFenster {
    Integer clusterSplitterKarteStatZoomHochkant = 0, clusterSplitterKarteStatZoomBreit = 0;
    Integer clusterSplitterBrowZoomHochkant = 0, clusterSplitterBrowZoomBreit = 0;
    Integer clusterSplitterKarteStatHauptMaxHochkant = 0, clusterSplitterKarteStatHauptMaxBreit = 0;
    Integer clusterSplitterBrowHauptMaxHochkant = 0, clusterSplitterBrowHauptMaxBreit = 0;
    Integer clusterSplitterKarteStatHauptMinHochkant = 0, clusterSplitterKarteStatHauptMinBreit = 0;
    Integer clusterSplitterBrowHauptMinHochkant = 0, clusterSplitterBrowHauptMinBreit = 0;
    // Position and size exist for Zoom and HauptMin only, and a state only for Zoom; unlike the
    // splitters there is no HauptMax set.
    Integer zaradorLeftZoom = 0, zaradorTopZoom = 0, zaradorHeightZoom = 0, zaradorWidthZoom = 0;
    Integer zaradorLeftHauptMin = 0, zaradorTopHauptMin = 0, zaradorHeightHauptMin = 0, zaradorWidthHauptMin = 0;
    Byte zaradorStateZoom = 0;
    Integer ClusterKarteAnzeige = 0;
    Integer ClusterKarteAnzeigeLE = 0;
    bool ClusterKarteSchriftschwarz_alt = false, ClusterKarteKontrast_alt = false;
    Char ClusterAktiviertesFenster = 0;
    Byte ClustertabbeiStart = 0;
    // Three map colours in the variants bunt, nacht and kontrast. KarteWassertransparent follows
    // the same three variants, so a further variant needs a flag there too, while KarteLocFett
    // exists once for all of them.
    TColor KarteFestland_bunt_gc = 0, KarteWasser_bunt_gc = 0, KarteLocator_bunt_gc = 0;
    TColor KarteFestland_nacht_gc = 0, KarteWasser_nacht_gc = 0, KarteLocator_nacht_gc = 0;
    TColor KarteFestland_kontrast_gc = 0, KarteWasser_kontrast_gc = 0, KarteLocator_kontrast_gc = 0;
    bool KarteLocFett = false;
    bool KarteWassertransparent_bunt = false, KarteWassertransparent_nacht = false, KarteWassertransparent_kontrast = false;
    String BrowSpalten;
    bool SpaltenbreitenAuto = false;
    bool Spaltenlinien = false;
    bool BandplanGross = false;
    bool BandplanModi = false;
    bool KarteShapesgross = false;
    bool BrowMax = false;
    bool DXCCname = false;
    bool DXCCflagge = false;
    bool MitGridMuster = false;
    bool BeimLetztenAufrufGenutzt = false;
    bool VorladenBeimStart = false;
    bool nKarteLoc = false;
    bool Baender_AlarmWieDX = false, Modi_AlarmWieDX = false;
    bool Baender_StatTabWieDX = false, Modi_StatTabWieDX = false;
};
using PoSetupClusterFenster = ToSetupClusterFenster*;

// The cluster setup record as the cluster engine's setup table holds it: the fields the settings
// object copies into its cluster area. Byte flags count any non-zero value as true.
struct TClusterSetupWerte {
    // Fields starting with d belong to the DX flags and those starting with a to the alarm flags:
    // d20 goes with DX.b20, a20 with Alarm.b20.
    Byte dCW = 0, dSSB = 0, ddigirest = 0;
    Byte d160 = 0, _d80 = 0, d60 = 0, d40 = 0, d30 = 0, d20 = 0, d17 = 0, d15 = 0, d12 = 0, d10 = 0;
    Byte d6 = 0, d4 = 0, d2 = 0, d07 = 0, d023 = 0, d013 = 0, d009 = 0, d006 = 0, d003 = 0;
    Byte acw = 0, assb = 0, adigirest = 0;
    Byte a160 = 0, _a80 = 0, a60 = 0, a40 = 0, a30 = 0, a20 = 0, a17 = 0, a15 = 0, a12 = 0, a10 = 0;
    Byte a6 = 0, a4 = 0, a2 = 0, a07 = 0, a023 = 0, a013 = 0, a009 = 0, a006 = 0, a003 = 0;
    // These two are exceptions to the non-zero rule: 2 means off, so only a comparison with 1
    // gives the right bool for ft8ft4.
    Byte dft8ft4 = 0, aft8ft4 = 0;  // 0 not set, 1 on, 2 off
    Byte stimmer = 0, stat_neuesdxccgearbeitet = 0, stat_neuesdxccbestaetigt = 0;
    Byte stat_nichtbandmodegearbeitet = 0, stat_nichtbandmodebestaetigt = 0;
    Byte stat_nichtbandgearbeitet = 0, stat_nichtbandbestaetigt = 0, sdxccaward = 0, siota = 0, ssuche = 0;
    Byte nLEmerken = 0, LEKarteaktualisieren = 0, extrabreit = 0, alarmklingel = 0, alarmtalk = 0;
    Byte nalarmdxcc = 0, alarmannl = 0, alarmanna = 0, alarmwwv = 0, tncmeldungen = 0, nNurEuropa = 0;
    Byte LEkleinDX = 0, LEkleinAlarm = 0, LEkleinAlle = 0, nAlarmInCW = 0, nAlarmContest = 0;
    // _hintergrund has a counterpart in Sonst.Hintergrund; automatisch has none in ToSetupCluster
    // and matches only the second argument of SetzeClusterLink.
    Byte nAlarmUrsache = 0, nPaket = 0, _hintergrund = 0, automatisch = 0, zoomoffen = 0;
    Byte AnzeigeTNCTelnet = 0, nAnzeigeKarte = 0, FontFarbe = 0, nLinienAlle = 0, nLinienMonitor = 0;
    Byte NurDX = 0, _telnet1 = 0, _telnet2 = 0, _TNC = 0, nVUZazuv = 0;
    Byte _commfast = 0, _fXon = 0, _fRTS = 0, _fDTR = 0, _foutdsr = 0;
    Byte zeituebernahme = 0, bandplan_ = 0, archiv = 0;
    // The fields from here to suchezusatz42 correspond to Byte fields of the areas, not to bools,
    // so their number counts and must not be reduced to zero or non-zero.
    Byte wiederholung = 0, zeichnezeit = 0, alarmAkustischNur = 0, Absenderkm = 0, KleinReihenfolge = 0;
    Byte _Comport = 0, _Stopbit = 0, _Datenbit = 0, _Paritaet = 0, _baudrate = 0, _Handshake = 0;
    Byte suchezusatz11 = 0, suchezusatz12 = 0, suchezusatz21 = 0, suchezusatz22 = 0;
    Byte suchezusatz31 = 0, suchezusatz32 = 0, suchezusatz41 = 0, suchezusatz42 = 0;
    AnsiString FontMonitorName, FontANNName, FontDXName, FontAlarmName;  // at most 20 characters
    Byte FontMonitorSize = 0, FontANNSize = 0, FontDXSize = 0, FontAlarmSize = 0;
    TColor FarbeAlarm = 0, FarbeMonitor = 0, FarbeSonst = 0, FontAlarmColorSonst = 0, FontANNColor = 0;
    TColor FontNormalColor = 0, FontAlarmInAlarmColorSonst = 0, FontDXColor = 0, FontDXInDXColor = 0;
    TColor FontAlarmColorDX = 0, FontAlarmColorSuche = 0, FontAlarmInAlarmColorDX = 0;
    TColor FontAlarmInAlarmColorSuche = 0, FarbeUntergrund = 0;
    // Same array types as in ToSetupClusterSonst, so these texts need no conversion, unlike the
    // host names below, which are String there.
    TClustersucheMin Tel1Init, Tel2Init;
    AnsiString telnet1Host, telnet2Host;  // at most 100 characters
    TClustersuche _suche, _init, _deinit;
    TClustersucheOptionen sucheoptionen;
};

// The cluster engine's side of filling the cluster area (filled by the cluster engine at start).
struct TClusterSetupDienste {
    // Reads the one record of the cluster setup table; false when the table is empty.
    std::function<bool(TClusterSetupWerte&)> LeseClusterSetup;
    // Hands the background and automatic switches to the cluster link object.
    std::function<void(bool hintergrund, bool automatisch)> SetzeClusterLink;
};
// Returns a reference so that the cluster engine can set the hooks in place. Both start empty, and
// calling an empty std::function throws, so test a hook before use.
TClusterSetupDienste& ClusterSetupDienste();

// The public node entry used when no node is set for telnet connection 1 (name;host:port).
extern String SetupClusterStandardKnoten;
