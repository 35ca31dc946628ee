/*
 * Keeps the program-wide settings object oSetups: it fills it with defaults, overlays stored
 * values and answers questions derived from them, such as own call, locator, fonts and colours.
 * SetupsModulStart builds the object, whose constructor runs the Reset methods; InitSetupAllg then
 * hands loading to SetupsLadenHook, while InitCluster fetches a record through ClusterSetupDienste
 * and InitClusterPrim translates it into Cluster. The getters mix stored fields with live sources,
 * namely the project, the colour scheme hook and the screen service. Layout is the area others
 * lean on, since its scheme decides backgrounds, theme colours, the map's neutral colours and the
 * diagram colours. Some list colours are also mirrored in the Glob... variables, so a change has
 * to go through the layout routines to reach both.
 */
#include "core/settings/setups.h"
#include "foundation/lifetime.h"

#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/screen_service.h"
#include "platform/gfx/color_math.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <algorithm>
#include <cmath>
#include <fstream>

// Null before SetupsModulStart and after SetupsModulEnde. It is also still null while the
// constructor runs, because the pointer is assigned only once the object is complete.
ToSetups* oSetups = nullptr;

ToSetups& Setups() { return Gestartet(oSetups, "ToSetups"); }
// Does the actual loading for InitSetupAllg. That method only reads SetupAllg.initialisiert, so as
// long as the flag stays false each request with eSetupKv runs the hook again.
std::function<void()> SetupsLadenHook;

// Address and name are copied into call book entry 3 by ResetAllgExternCallbook; a later change
// here shows there only after that reset. The two domain strings below are different: DomainHTTPS
// reads them on each call.
String SetupCallbookWebPfad = u"https://www.qrz.com/db/";
String SetupCallbookWebName = u"QRZ.com";
String SetupDomainHTTP = u"http://www.korvane.de/";
String SetupDomainHTTPS = u"https://www.korvane.de/";
// Stands in for the first telnet host when the cluster record has none; the second host may stay
// empty.
String SetupClusterStandardKnoten = u"DB0SUE;db0sue.de:8000";

// Working copies of the list colours from Layout. resetLayoutFarben and SetzeLayoutFarben write
// them, so assigning a Layout field alone does not change them.
TColor GlobListenFarbe1 = 0xFFFFFF;
TColor GlobListenFarbe2 = 0xEFFFFF;
TColor GlobListenSchriftFarbe = 0;
TColor GlobZellenMarkierFarbe = 0x800000;

namespace {

String Tr(const char16_t* s) { return Uebersetze(s); }

// An empty translation gives Char(0), so the QSL defaults can take a one-letter mark from a
// translated text without indexing into an empty string.
Char ErstesZeichen(const String& s) { return s.empty() ? Char(0) : s[0]; }

// Rows and columns count from 0 here but from 1 in Karten: palette 1 is row 0 and slot 10 is
// column 9. ResetAllgKarten picks rows by number and the GetKarteFarbeNeutral getters read fixed
// slots, so moving a row or column changes what they return.
constexpr TColor kPolPaletten[6][20] = {
    {0x0299D8ED, 0x02A2D002, 0x0299ED99, 0x02B4B9FE, 0x02ECECEC, 0x0299EDBD, 0x02C9ABBD, 0x0299EDEC, 0x02939393, 0x02E6CCB7,
     0x020146D3, 0x02494949, 0x02000000, 0x02000000, 0x02000093, 0x02FF0000, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0},
    {0x02A8E8FF, 0x02B0A1FF, 0x02FF9EB6, 0x02A8FFBD, 0x02CFFF88, 0x02FFC68C, 0x02FF93DA, 0x0200FEE8, 0x02808080, 0x02EDE3B3,
     0x020146D3, 0x02494949, 0x02000000, 0x02000000, 0x020000FF, 0x02FF0000, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0},
    {0x020199FE, 0x025ACB07, 0x02829503, 0x0239B9C4, 0x02AEAEFF, 0x0202A27B, 0x02FC7CD8, 0x0200ECEC, 0x02FFFFFF, 0x02EDE3B3,
     0x020146D3, 0x02000000, 0x02000000, 0x02000000, 0x020000FF, 0x02FF0000, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0},
    {0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02804000,
     0x020000FF, 0x02000000, 0x02000000, 0x02000000, 0x020000FF, 0x02FF0000, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0},
    {0x0270C206, 0x028AD939, 0x0275CCFF, 0x0242ACFD, 0x02A6908F, 0x02D95DAC, 0x025C5CFF, 0x02EF8D5B, 0x024D3332, 0x02452E2D,
     0x023434C8, 0x02FFFFFF, 0x02AE8483, 0x02F2EFA9, 0x0272EDFD, 0x0272EDFD, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0},
    {0x02EF8D5B, 0x023E34A9, 0x02D95DAC, 0x0257701A, 0x02DFDFDF, 0x020088FF, 0x0275CCFC, 0x023B3BFF, 0x02FFEAE3, 0x02FFF1ED,
     0x02000093, 0x02000000, 0x02858585, 0x02858585, 0x02551500, 0x02551500, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0},
};

// Slot 11 of a row serves as the land colour of GetKarteFarbeNeutral_Festland. With the default
// palette number 4 that is row 3, column 10, the value 0x027BA97C.
constexpr TColor kPhysPaletten[10][20] = {
    {0x029C6B4A, 0x029C5A42, 0x02945239, 0x02844A31, 0x027B4229, 0x026B3929, 0x02D0B790, 0x027A9C68, 0x0280A06F, 0x026FA080,
     0x027BA97C, 0x0290BCBF, 0x02A0D7D0, 0x02B0E7EF, 0x028FC7E0, 0x0270B8D0, 0x0262AFCC, 0x02FFFFFF, 0x020146D3, 0x02FFFFFF},
    {0x02E3D6C0, 0x02DEBF88, 0x02D9AE6B, 0x02DAAB55, 0x02D7A233, 0x02D69D2A, 0x02D0B790, 0x02AEA051, 0x0296B9A1, 0x0289A294,
     0x0292AB9D, 0x029FB8AA, 0x02A9ACB1, 0x02A1B3BA, 0x02BEC5CE, 0x029999A0, 0x0268727C, 0x02D3D3D3, 0x020000FF, 0x02000000},
    {0x02820000, 0x02780000, 0x026E0000, 0x02640000, 0x025A0000, 0x02500000, 0x024E0000, 0x02006400, 0x02346513, 0x02356C13,
     0x022F8810, 0x0231AE12, 0x0242BD2D, 0x0231C071, 0x02A3D7DC, 0x02769FB6, 0x0249608D, 0x02E8ECCC, 0x020000FF, 0x02000000},
    {0x02E3D6C0, 0x02D0BA95, 0x02C6AB7D, 0x02C0A370, 0x02B59155, 0x02B18C4E, 0x02D0B790, 0x027A9C68, 0x0280A06F, 0x026FA080,
     0x027BA97C, 0x0290BCBF, 0x02A0D7D0, 0x02B0E7EF, 0x028FC7E0, 0x0270B8D0, 0x0262AFCC, 0x02FFFFFF, 0x020B4BE5, 0x02000000},
    {0x02D0D0C5, 0x02E6CA96, 0x02CFB27E, 0x02BDA069, 0x02B6A076, 0x02846E40, 0x02FFE4A6, 0x02FFE4A6, 0x024B6F2F, 0x0244632A,
     0x025D8542, 0x028BAD93, 0x029FC8C4, 0x029FB3C4, 0x02A8B1B8, 0x02CECEC5, 0x02B4B4A5, 0x02E3E3D5, 0x027171FF, 0x02000000},
    {0x02CDC4B9, 0x02D8C6AA, 0x02CDB38B, 0x02D3A767, 0x02C68955, 0x028F6D3A, 0x02FFE4A6, 0x02FFE4A6, 0x0243B0B2, 0x022EA192,
     0x0239AFA6, 0x0267C4D5, 0x02569DDA, 0x023B78D9, 0x022F68C4, 0x021A396E, 0x02173261, 0x02D9D5B0, 0x020000FF, 0x02000000},
    {0x02CFC6BA, 0x02C4BBB0, 0x02BBAA9A, 0x02AE9B86, 0x02A98A74, 0x02947A66, 0x02FFE4A6, 0x02FFE4A6, 0x02638B6F, 0x02638B6F,
     0x026E9582, 0x0289B0B2, 0x0281A6A8, 0x0299C1C8, 0x0278AAC0, 0x025B8AA2, 0x02496E81, 0x02AE9B86, 0x020000FF, 0x02000000},
    {0x02C6A989, 0x02C59641, 0x02E15510, 0x02D4010D, 0x02A3010A, 0x02910109, 0x02FFE4A6, 0x02FFE4A6, 0x0208BC30, 0x0208BC30,
     0x021AC98B, 0x0230D5CE, 0x02ACA2DA, 0x025FCFD5, 0x024658E0, 0x02333EA4, 0x0227347B, 0x02FFFFFF, 0x020000FF, 0x02000000},
    {0x02854B29, 0x027E4825, 0x02794526, 0x02754324, 0x026D3E22, 0x02683C20, 0x008B5239, 0x00644E14, 0x004E561F, 0x00466633,
     0x004E7238, 0x006B889B, 0x007FA2B6, 0x00A4D4E6, 0x004D9FD3, 0x003280C8, 0x0000194F, 0x02DDD6CC, 0x020000BF, 0x02FFFFFF},
    {0x02EECBAE, 0x02ECC7A8, 0x02EBC5A5, 0x02EAC19F, 0x02E9BD9A, 0x02E7B892, 0x02AA6124, 0x02AB8727, 0x02508553, 0x02538044,
     0x025E914D, 0x025B8B54, 0x027AA09D, 0x027E8F9E, 0x02778299, 0x0259607B, 0x023D3D63, 0x02D6D6E0, 0x025432DA, 0x02FFFFFF},
};

// Four further colours for each physical palette, in the same row order as kPhysPaletten.
// ResetAllgKartenPalettePhys reads both tables with one index, so a row moved in one has to move
// in the other.
constexpr TColor kPhysZusatz[10][4] = {
    {0x02F2EFA9, 0x02F2EFA9, 0x02F2EFA9, 0x02F2EFA9}, {0x02494949, 0x02F76300, 0x02F76300, 0x02F76300},
    {0x02F2EFA9, 0x02FFFFFF, 0x02FFFFFF, 0x02FFFFFF}, {0x02494949, 0x02494949, 0x020000FF, 0x02FF0000},
    {0x02494949, 0x02494949, 0x02494949, 0x02494949}, {0x02494949, 0x02494949, 0x02494949, 0x02494949},
    {0x02494949, 0x02494949, 0x02494949, 0x02494949}, {0x02494949, 0x02494949, 0x02494949, 0x02494949},
    {0x02F2EFA9, 0x02F2EFA9, 0x02F2EFA9, 0x02F2EFA9}, {0x02EF8D5B, 0x02000000, 0x02551500, 0x02551500},
};

constexpr TColor kDLPaletten[6][20] = {
    {0x0288A981, 0x026FA080, 0x0288A981, 0x0290B291, 0x029CB8B1, 0x02A7D2CD, 0x02B0E7EF, 0x028FC7E0, 0x0270B8D0, 0x02529FBC,
     0x02A69559, 0x02D0B790, 0x026F83D9, 0x020000FF, 0x02393939, 0x02000000, 0x02D6D6D6, 0x02494949, 0x02000000, 0x02C0C0C0},
    {0x025A8B5C, 0x023F6441, 0x0262A584, 0x0277BEA4, 0x0294C8B4, 0x02A5DAD9, 0x0289BED6, 0x0262A9C8, 0x025571CE, 0x02525BC1,
     0x02956640, 0x02B6A57B, 0x025C60C6, 0x020000FF, 0x02191919, 0x02000000, 0x02D6D6D6, 0x02494949, 0x02000000, 0x02C0C0C0},
    {0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0,
     0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02D6D6D6, 0x02494949, 0x02000000, 0x02C0C0C0},
    {0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0,
     0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02C0C0C0, 0x02D6D6D6, 0x02494949, 0x02000000, 0x02C0C0C0},
    {0x02438046, 0x02275029, 0x02449D75, 0x0255B695, 0x027ABFA4, 0x0288D0CE, 0x0268B1D3, 0x023D9CC2, 0x024867C9, 0x024B54C0,
     0x027F4A16, 0x02A7904F, 0x025257C0, 0x000000FF, 0x00191919, 0x00000000, 0x02452E2D, 0x02F2EFA9, 0x02FFFFFF, 0x02C0C0C0},
    {0x0244683F, 0x02334E2F, 0x0210683C, 0x02408663, 0x026FA48A, 0x024A97AC, 0x02468ACE, 0x023B6392, 0x02355268, 0x0231585B,
     0x02AB8727, 0x02AA6124, 0x021010AF, 0x020000FF, 0x00FFFFFF, 0x00FFFFFF, 0x02EDE6E4, 0x02C0C0C0, 0x02E7DF73, 0x02C0C0C0},
};

// The parameter is a reference to an array of exactly 20 colours, so a row of another length does
// not compile. Target slots run from 1 to 20: quelle[0] goes to ziel[1] and quelle[19] to
// ziel[20].
void KopierePalette(TKartenPalette& ziel, const TColor (&quelle)[20]) {
    for (std::size_t i = 1; i <= 20; ++i) ziel[i] = quelle[i - 1];
}

// Lines of a text file (Windows-1252), each followed by " -- "; false when the file is missing.
bool LeseListeMitTrenner(const String& pfad, String& ziel) {
    // Binary mode keeps the carriage return of a CRLF line on every platform, and the loop below
    // cuts it off itself.
    std::ifstream in(StringToUtf8(pfad), std::ios::binary);
    // The early exit leaves ziel untouched, so the caller keeps the text it had. An existing but
    // empty file, by contrast, clears ziel and answers true.
    if (!in) return false;
    String r;
    std::string zeile;
    while (std::getline(in, zeile)) {
        if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
        // The separator also follows the last line and blank lines: the lines A and B give "A -- B
        // -- ".
        r += AnsiToString(zeile) + u" -- ";
    }
    ziel = r;
    return true;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Hooks

namespace {
// Members may be empty: AktFarbschema and GetEigLoc test a hook before calling it and fall back to
// stored settings.
TSetupHooks g_setupHooks;
}  // namespace

TSetupHooks& SetupHooks() { return g_setupHooks; }

// The Integer argument is accepted but has no effect; only the text reaches the log.
void SetupProtokoll(const String& text, Integer) { SchreibeProtokoll(text); }

TClusterSetupDienste& ClusterSetupDienste() {
    // Built on the first call, so callbacks can be registered during start-up whatever the
    // initialisation order of the modules.
    static TClusterSetupDienste d;
    return d;
}

TColor SetupColorProzent(TColor col, float prozent) { return ColorProzent(col, prozent); }

TColor SetupSchattenHSL(TColor col, float faktor) { return SchattenHSL(col, faktor); }

// ---------------------------------------------------------------------------------------------
// Life cycle

ToSetups::ToSetups() {
    // The colours and the _GlobDOKDXCC value set here are not touched by ResetSetupAllg, so a
    // later reset keeps whatever they hold by then.
    FarbeStatEmpfang_gc = 0x0220BCFF;
    FarbeStatBestaetigt_gc = 0x021DCD1D;
    _GlobDOKDXCC = u"DL";
    clHintergrund_gc = 0x02D0F0FF;
    clHintergrundTS5_gc = 0x00AAAAAA;
    colorListviewKarten_gc = 0x00800180;
    colorListViewEtiketten_gc = 0x00408000;
    colorListViewEmail_gc = 0x00FE7B43;
    globBrowColorkv5_gc = 0x00E9E9E9;
    // The cluster has its own reset and is not part of ResetSetupAllg; returning to the defaults
    // of both takes both calls, as here.
    ResetClusterAllg(Cluster);
    ResetSetupAllg();
}

void SetupsModulStart() {
    // A second call keeps the existing object together with its settings.
    if (!oSetups) oSetups = new ToSetups();
}

void SetupsModulEnde() {
    delete oSetups;
    // Clearing the pointer lets SetupsModulStart build a new object later and makes a second
    // SetupsModulEnde harmless, since deleting null does nothing.
    oSetups = nullptr;
}

void ToSetups::ResetSetupAllg() {
    // Has to come first: ResetAllgStatistik further down chooses its diagram colours by
    // Layout.FarbschemaIntern and would otherwise go by the scheme from before the reset.
    ResetLayout();
    ResetAllgExtern();
    ResetAllgLabel();
    ResetAllgContest();
    ResetAllgKarten();
    ResetAllgDirs();
    ResetAllgQSL();
    ResetAllgWeitere();
    ResetAllgZusatzfelder();
    ResetAllgEigDaten();
    ResetAllgAnimation();
    ResetAllgStatistik();
    ResetAllgBackup();
    ResetAllgGeraete();
}

void ToSetups::InitSetupAllg(bool erzwingen, enumSetup was) {
    // Only eSetupKv leads to a load; other values of was return without effect. erzwingen reloads
    // even when the flag says the settings are already there.
    if (was == eSetupKv && (!SetupAllg.initialisiert || erzwingen) && SetupsLadenHook) SetupsLadenHook();
}

// ---------------------------------------------------------------------------------------------
// Cluster

void ToSetups::ResetClusterAllg(ToSetupCluster& c) {
    // DX and DXBPlan are plain band and mode sets, so a fresh struct resets them completely.
    c.DX = ToSetupClusterDX{};
    c.DXBPlan = ToSetupClusterDX{};
    ToSetupClusterAlarm& a = c.Alarm;
    // The cast limits the assignment to the part inherited from ToSetupClusterDX, that is bands
    // and modes. The alarm's own fields are not covered by it, so a new one needs its own line
    // below.
    static_cast<ToSetupClusterDX&>(a) = ToSetupClusterDX{};
    a.stimmer = a.stat_neuesdxccgearbeitet = a.stat_neuesdxccbestaetigt = false;
    a.stat_nichtbandmodegearbeitet = a.stat_nichtbandmodebestaetigt = false;
    a.stat_nichtbandgearbeitet = a.stat_nichtbandbestaetigt = false;
    a.sdxccaward = a.siota = a.ssuche = a.halt_ = a.Klingel = a.Talk = false;
    a.DXCC = true;
    a.Annl = a.Anna = a.WWV = false;
    a.AlarmInCW = true;
    a.alarmContest = true;
    a.alarmUrsache = true;
    ToSetupClusterAnzeige& z = c.Anzeige;
    z.wiederholung = 15;
    z.TNCMeld = false;
    z.Absenderkm = 0;
    z.Kleinreihenfolge = 0;
    z.ZeichneZeit = 15;
    z.Extrabreit = false;
    z.LinienAlle = true;
    z.LinienMonitor = true;
    z.LEKleinDX = z.LEKleinAlarm = z.LEKleinAlle = false;
    z.NurEuropa = false;
    z.TNCTelnet = false;
    z.Karte = true;
    z.ZoomOffen = false;
    z.LEMerken = true;
    z.LEKarteAktualisieren = false;
    z.Paket = true;
    c.Sonst.Zeituebernahme = false;
    c.Sonst.bandplanImmer = false;
    c.Sonst.Archiv = true;
    // A separate method, so that fonts and colours can go back to their defaults without losing
    // the rest of the cluster settings.
    ResetClusterFarben(c.Farben);
}

void ToSetups::ResetClusterFarben(ToSetupClusterFarben& f) {
    // These values remain in force when a loaded record brings no fonts and colours of its own,
    // see the FontFarbe test in InitClusterPrim.
    f.FontMonitorName = u"COURIER";
    f.FontANNName = u"COURIER";
    f.FontDXName = u"ARIAL";
    f.FontAlarmName = u"ARIAL";
    f.FontMonitorSize = f.FontANNSize = f.FontDXSize = f.FontAlarmSize = 12;
    f.FarbeAlarm_gc = 0x02BFEBFF;
    f.FarbeMonitor_gc = 0x02D0FCFB;
    f.FarbeUntergrund_gc = 0x02F7D2C0;
    f.FarbeSonst_gc = 0x02E0FEE7;
    f.FontAlarmColorSonst_gc = 0x000000FF;
    f.FontAlarmColorDX_gc = 0x000000FF;
    f.FontAlarmColorSuche_gc = 0x000000FF;
    f.FontANNColor_gc = 0x00800000;
    f.FontNormalColor_gc = 0x00808080;
    f.FontAlarmInAlarmColorSonst_gc = 0x00000080;
    f.FontAlarmInAlarmColorDX_gc = 0x00000080;
    f.FontAlarmInAlarmColorSuche_gc = 0x00000080;
    f.FontDXColor_gc = 0x00FF0000;
    f.FontDXInDXColor_gc = 0x00800000;
}

void ToSetups::InitCluster(bool browsichtbar, bool erzwingen) {
    // Without erzwingen a loaded cluster setup is not read again, so changes made in memory
    // survive repeated calls.
    if (Cluster.initialisiert && !erzwingen) return;
    TClusterSetupWerte rec;
    auto& dienste = ClusterSetupDienste();
    // A missing service and a failed read are treated alike: Cluster keeps its present values,
    // initialisiert is not set and a line goes to the log. After a failed first read, the next
    // call therefore tries again.
    if (dienste.LeseClusterSetup && dienste.LeseClusterSetup(rec)) {
        InitClusterPrim(rec, browsichtbar, erzwingen);
        Cluster.initialisiert = true;
    } else {
        SetupProtokoll(u"Setups Clustersetup nicht gefunden");
    }
}

// Translates the record r into Cluster. It also reads GlobCall_, Extern.NutzeCloudOnlineLog and
// Dirs.DirEinstellungen, so these must hold their final values before the call. The last parameter
// is not used; InitCluster has already dealt with erzwingen.
void ToSetups::InitClusterPrim(const TClusterSetupWerte& r, bool browsichtbar, bool) {
    // 0 means no separate choice and follows the digirest switch, 1 is on, 2 is off, and another
    // value leaves feld as it was. With dft8ft4 = 0 and ddigirest = 1, ft8ft4 becomes true.
    auto ft8 = [](Byte v, Byte digirest, bool& feld) {
        if (v == 0) feld = digirest != 0;
        else if (v == 1) feld = true;
        else if (v == 2) feld = false;
    };
    ToSetupClusterDX& dx = Cluster.DX;
    dx.cw = r.dCW; dx.ssbphone = r.dSSB; dx.digirest = r.ddigirest;
    ft8(r.dft8ft4, r.ddigirest, dx.ft8ft4);
    dx.b160 = r.d160; dx._b80 = r._d80; dx.b60 = r.d60; dx.b40 = r.d40; dx.b30 = r.d30; dx.b20 = r.d20;
    dx.b17 = r.d17; dx.b15 = r.d15; dx.b12 = r.d12; dx.b10 = r.d10; dx.b6 = r.d6; dx.b4 = r.d4; dx.b2 = r.d2;
    dx.b07 = r.d07; dx.b023 = r.d023; dx.b013 = r.d013; dx.b009 = r.d009; dx.b006 = r.d006; dx.b003 = r.d003;
    // The band plan starts as a copy of the DX filter and is separate from then on. The copy must
    // come after all dx fields are set, or it would carry old bands.
    Cluster.DXBPlan = dx;

    ToSetupClusterAlarm& a = Cluster.Alarm;
    a.cw = r.acw; a.ssbphone = r.assb; a.digirest = r.adigirest;
    ft8(r.aft8ft4, r.adigirest, a.ft8ft4);
    a.b160 = r.a160; a._b80 = r._a80; a.b60 = r.a60; a.b40 = r.a40; a.b30 = r.a30; a.b20 = r.a20;
    a.b17 = r.a17; a.b15 = r.a15; a.b12 = r.a12; a.b10 = r.a10; a.b6 = r.a6; a.b4 = r.a4; a.b2 = r.a2;
    a.b07 = r.a07; a.b023 = r.a023; a.b013 = r.a013; a.b009 = r.a009; a.b006 = r.a006; a.b003 = r.a003;
    a.stimmer = r.stimmer;
    a.stat_neuesdxccgearbeitet = r.stat_neuesdxccgearbeitet;
    a.stat_neuesdxccbestaetigt = r.stat_neuesdxccbestaetigt;
    a.stat_nichtbandmodegearbeitet = r.stat_nichtbandmodegearbeitet;
    a.stat_nichtbandmodebestaetigt = r.stat_nichtbandmodebestaetigt;
    a.stat_nichtbandgearbeitet = r.stat_nichtbandgearbeitet;
    a.stat_nichtbandbestaetigt = r.stat_nichtbandbestaetigt;
    a.sdxccaward = r.sdxccaward;
    a.siota = r.siota;
    a.ssuche = r.ssuche;

    ToSetupClusterAnzeige& z = Cluster.Anzeige;
    z.wiederholung = r.wiederholung;
    z.ZeichneZeit = r.zeichnezeit;
    // Record fields with a leading small n hold the negated switch: 0 means on and 1 means off. A
    // record full of zeros thus turns these features on. The field archiv further down is read the
    // same way, though its name lacks the n.
    z.LEMerken = r.nLEmerken == 0;
    z.LEKarteAktualisieren = r.LEKarteaktualisieren;
    z.Extrabreit = r.extrabreit;

    // Not taken from the record: each load ends a halt that was set in the running program.
    a.halt_ = false;
    a.Klingel = r.alarmklingel;
    a.AkustischNur = r.alarmAkustischNur;
    a.Talk = r.alarmtalk;
    a.DXCC = r.nalarmdxcc == 0;
    a.Annl = r.alarmannl;
    a.Anna = r.alarmanna;
    a.WWV = r.alarmwwv;

    z.TNCMeld = r.tncmeldungen;
    z.NurEuropa = r.nNurEuropa == 0;
    // No record field feeds this switch; each load turns it on.
    z.ClusterCache = true;

    z.Absenderkm = r.Absenderkm;
    z.Kleinreihenfolge = r.KleinReihenfolge;
    z.LEKleinDX = r.LEkleinDX;
    z.LEKleinAlarm = r.LEkleinAlarm;
    z.LEKleinAlle = r.LEkleinAlle;
    // At least one of the three has to be on. If the record leaves them all off, as the defaults
    // do, the DX choice is taken.
    if (!z.LEKleinDX && !z.LEKleinAlarm && !z.LEKleinAlle) z.LEKleinDX = true;

    a.AlarmInCW = r.nAlarmInCW == 0;
    a.alarmContest = r.nAlarmContest == 0;
    a.alarmUrsache = r.nAlarmUrsache == 0;
    z.Paket = r.nPaket == 0;

    // The link switches belong to another module and are passed on only if it has registered the
    // callback.
    if (ClusterSetupDienste().SetzeClusterLink) ClusterSetupDienste().SetzeClusterLink(r._hintergrund, r.automatisch);

    z.ZoomOffen = r.zoomoffen;
    // While browsichtbar is set, the present TNC/telnet choice stays, so a reload does not switch
    // it.
    if (!browsichtbar) z.TNCTelnet = r.AnzeigeTNCTelnet;
    z.Karte = r.nAnzeigeKarte == 0;

    // Fonts and colours are taken as one group. Without the FontFarbe flag or a monitor font name
    // the whole group is skipped, which avoids empty font names and sizes of 0 from an unfilled
    // record.
    if (r.FontFarbe && !r.FontMonitorName.empty()) {
        ToSetupClusterFarben& f = Cluster.Farben;
        f.FontMonitorName = AnsiToString(r.FontMonitorName);
        f.FontANNName = AnsiToString(r.FontANNName);
        f.FontDXName = AnsiToString(r.FontDXName);
        f.FontAlarmName = AnsiToString(r.FontAlarmName);
        f.FontMonitorSize = r.FontMonitorSize;
        f.FontANNSize = r.FontANNSize;
        f.FontDXSize = r.FontDXSize;
        f.FontAlarmSize = r.FontAlarmSize;
        f.FarbeAlarm_gc = r.FarbeAlarm;
        f.FarbeMonitor_gc = r.FarbeMonitor;
        f.FarbeSonst_gc = r.FarbeSonst;
        f.FontAlarmColorDX_gc = r.FontAlarmColorDX;
        f.FontAlarmColorSuche_gc = r.FontAlarmColorSuche;
        f.FontAlarmColorSonst_gc = r.FontAlarmColorSonst;
        // Only when both colours are 0 do they count as not stored and take the Sonst colour: with
        // Sonst = 0x000000FF all three become 0x000000FF. If just one is 0, it stays 0 as a valid
        // colour.
        if (f.FontAlarmColorSuche_gc == 0 && f.FontAlarmColorDX_gc == 0) {
            f.FontAlarmColorSuche_gc = f.FontAlarmColorSonst_gc;
            f.FontAlarmColorDX_gc = f.FontAlarmColorSonst_gc;
        }
        f.FontANNColor_gc = r.FontANNColor;
        f.FontNormalColor_gc = r.FontNormalColor;
        f.FontAlarmInAlarmColorDX_gc = r.FontAlarmInAlarmColorDX;
        f.FontAlarmInAlarmColorSuche_gc = r.FontAlarmInAlarmColorSuche;
        f.FontAlarmInAlarmColorSonst_gc = r.FontAlarmInAlarmColorSonst;
        // Same rule as above for the text colours inside the alarm display.
        if (f.FontAlarmInAlarmColorSuche_gc == 0 && f.FontAlarmInAlarmColorDX_gc == 0) {
            f.FontAlarmInAlarmColorSuche_gc = f.FontAlarmInAlarmColorSonst_gc;
            f.FontAlarmInAlarmColorDX_gc = f.FontAlarmInAlarmColorSonst_gc;
        }
        f.FontDXColor_gc = r.FontDXColor;
        f.FontDXInDXColor_gc = r.FontDXInDXColor;
        // A background of 0 counts as not stored, and the present one stays.
        if (r.FarbeUntergrund > 0) f.FarbeUntergrund_gc = r.FarbeUntergrund;
    }

    z.LinienAlle = r.nLinienAlle == 0;
    z.LinienMonitor = r.nLinienMonitor == 0;
    z.NurDX = r.NurDX;

    ToSetupClusterSonst& s = Cluster.Sonst;
    // Fills gaps in the start lines sent to a node. An empty first line becomes the plain own
    // call, without prefix or project call and cut to 20 characters; an empty second line becomes
    // "sh/dx". Lines after these two are taken as stored.
    auto initZeilen = [this](TClustersucheMin& ziel, const TClustersucheMin& quelle) {
        ziel = quelle;
        if (ziel[1].empty()) ziel[1] = StringToAnsi(Copy(GetGlobCall(false, false, nullptr), 1, 20));
        if (ziel[2].empty()) ziel[2] = "sh/dx";
    };
    initZeilen(s.Tel1Init, r.Tel1Init);
    initZeilen(s.Tel2Init, r.Tel2Init);
    s.Telnet1 = r._telnet1;
    s.Telnet2 = r._telnet2;
    s.TNC = r._TNC;
    // Needs both switches: the record must not forbid it and the cloud online log has to be in
    // use. Extern must therefore be loaded before the cluster.
    s.KVClusterCloud = r.nVUZazuv == 0 && Extern.NutzeCloudOnlineLog;
    s.Telnet1Host = AnsiToString(r.telnet1Host);
    if (s.Telnet1Host.empty()) s.Telnet1Host = SetupClusterStandardKnoten;
    s.Telnet2Host = AnsiToString(r.telnet2Host);
    s.Suche = r._suche;
    s.SucheOptionen = r.sucheoptionen;
    s.suchezusatz11 = r.suchezusatz11; s.suchezusatz12 = r.suchezusatz12;
    s.suchezusatz21 = r.suchezusatz21; s.suchezusatz22 = r.suchezusatz22;
    s.suchezusatz31 = r.suchezusatz31; s.suchezusatz32 = r.suchezusatz32;
    s.suchezusatz41 = r.suchezusatz41; s.suchezusatz42 = r.suchezusatz42;
    s.Init = r._init;
    s.DeInit = r._deinit;
    s.Hintergrund = r._hintergrund;
    s.ComPort = r._Comport; s.StopBit = r._Stopbit; s.DatenBit = r._Datenbit;
    s.Paritaet = r._Paritaet; s.Baudrate = r._baudrate; s.Handshake = r._Handshake;
    s.commfast = r._commfast; s.fXon = r._fXon; s.fRTS = r._fRTS; s.fDTR = r._fDTR; s.foutdsr = r._foutdsr;
    s.Zeituebernahme = r.zeituebernahme;
    s.bandplanImmer = r.bandplan_;
    s.Archiv = r.archiv == 0;

    // If one of the two files is missing, the matching text keeps its previous content, because
    // LeseListeMitTrenner then writes nothing.
    LeseListeMitTrenner(Dirs.DirEinstellungen + Tr(u"VUZIDADUVEDIVEDURADAV.TXT"), z.Ausschluesse);
    LeseListeMitTrenner(Dirs.DirEinstellungen + Tr(u"KVCLUSTERALARMVIP.TXT"), a.AlarmVIP);
}

// ---------------------------------------------------------------------------------------------
// Layout

enumFarbschema ToSetups::AktFarbschema() const {
    // The hook outranks the stored scheme. Code that reads Layout.FarbschemaIntern directly, such
    // as SetHintergrundColor_gc, can therefore see another scheme than the callers of this method.
    if (g_setupHooks.Farbschema) return g_setupHooks.Farbschema();
    return Layout.FarbschemaIntern;
}

void ToSetups::ResetLayout() {
    Layout = ToSetupLayout{};
    // Must be set before resetLayoutFarben below, which chooses the standard background by it: 1
    // together with increate = true gives 0x02AE6A0A.
    Layout.LayoutKv5_intern = 1;
    Layout.ZeigeLBName = false;
    Layout.ZeigeGlossan_kv6 = true;
    Layout.StartBildNr = 9999;
    Layout.FontName_ = GetFontNameUI();
    Layout.FontSize_ = 9;
    Layout.AllFontnameEig = false;
    Layout.Fensteranfasser = true;
    Layout.ContScalei = 100;
    // Runs after the struct has been replaced, because the theme colours are part of Layout and
    // would be lost with it.
    InitThemenFarben();
    Layout.MitSpaltenColorAllg = true;
    resetLayoutFarben(true, true, true);
}

void ToSetups::resetLayoutFarben(bool increate, bool listen, bool fenster) {
    ToSetupLayout& l = Layout;
    if (listen) {
        l.Listencolor2 = 0x00FFFFFF;
        l.ListenColor1 = 0x02EFFFFF;
        l.ListenSchriftColor_gc = 0;
        l.Projektsortierung = 2;
        l.zeilenabstandGrossAllg = true;
        l.zeilenabstandAltUndLog = 1;
        GlobZellenMarkierFarbe = 0x00800000;
        GlobListenFarbe2 = 0x02EFFFFF;
        GlobListenFarbe1 = 0x00FFFFFF;
        GlobListenSchriftFarbe = 0;
        l.ListenColor1Setup = l.ListenColor2Setup = l.ListenSchriftColorSetup = 0;
        // With false the list colours assigned above stay as they are, and only the cell marker
        // colour is worked out anew from the entry window's colour.
        SetzeLayoutFarben(false, l);
    }
    if (fenster) {
        l.UeberschriftColorKlassisch_gc = 0x0000FFFF;
        l.HGColorEingFenster_gc = 0x02F7D2C0;
        l.SchriftColor_gc = 0x02FFFFFF;
        l.HintergrundStd_gc = 0x02CF9F7F;
        // increate matters only for a LayoutKv5_intern other than 0: true gives 0x02AE6A0A and
        // false 0x02C9780C. With 0 the value from the line above stays.
        if (l.LayoutKv5_intern != 0) l.HintergrundStd_gc = increate ? 0x02AE6A0A : 0x02C9780C;
        l.MenueColor_gc = 0x02A66C50;
        l.EingCaptionPanelColor_gc = 0x0055BFFF;
        l.EingPanelColor_gc = 0x00FFFFFF;
        l.EingSchriftColor_gc = 0;
        l.SchalterColor_gc = 0x00AADFFF;
        l.ShapeColor_gc = 0x00828282;
        // 0 stands for no own choice in both fields; HintergrundColor_gc then supplies the
        // standard colour of the scheme.
        l.HintergrundWin10_gc = 0;
        l.HintergrundNacht_gc = 0;
        l.AllFontnameEig = false;
    }
}

void ToSetups::InitThemenFarben() {
    // Each theme colour is a triple: the base value and two shades made from it with the factors
    // f1 and f2. The member pointer lets one loop fill them all, so a new theme colour needs only
    // another table row.
    struct Tag { TThemenFarbe ToSetupLayout::*feld; TColor basis; float f1, f2; };
    static const Tag tag[] = {
        {&ToSetupLayout::ColorQSO, 0x0200BAF0, 1.3f, 1.6f},      {&ToSetupLayout::ColorLogCheck, 0x021B00D7, 1.3f, 1.6f},
        {&ToSetupLayout::ColorStatistik, 0x02800180, 1.3f, 1.6f}, {&ToSetupLayout::ColorKarten, 0x02408000, 1.3f, 1.6f},
        {&ToSetupLayout::ColorZARador, 0x02FE7B43, 1.2f, 1.4f},   {&ToSetupLayout::ColorSat, 0x029E2401, 1.3f, 1.6f},
        {&ToSetupLayout::ColorQSL, 0x020094F2, 1.3f, 1.6f},       {&ToSetupLayout::ColorLexikon, 0x02404080, 1.3f, 1.6f},
        {&ToSetupLayout::ColorKalender, 0x021CA43A, 1.3f, 1.6f},  {&ToSetupLayout::ColorWeitere, 0x028C8C8C, 1.3f, 1.6f},
    };
    for (const Tag& t : tag)
        Layout.*t.feld = {t.basis, SetupSchattenHSL(t.basis, t.f1), SetupSchattenHSL(t.basis, t.f2)};
    // The night scheme replaces all ten triples with fixed values instead of computed shades. The
    // results are stored, so a change of scheme needs another call of this method.
    if (AktFarbschema() == eFarbschemaNachtKV7) {
        Layout.ColorQSO = {0x0200CCFF, 0x0248DEFD, 0x0273EDFD};
        Layout.ColorLogCheck = {0x023C3BFF, 0x025D5CFF, 0x028180FE};
        Layout.ColorStatistik = {0x02CD0067, 0x02DA5DAD, 0x02E9A5DE};
        Layout.ColorKarten = {0x0271C207, 0x028BD83A, 0x02A1EB57};
        Layout.ColorZARador = {0x02EE8D5B, 0x02FAC09D, 0x02FAC09D};
        Layout.ColorSat = {0x02F76200, 0x02EE8D5B, 0x02FAC09D};
        Layout.ColorQSL = {0x020088FF, 0x0241ACFD, 0x0276CCFA};
        Layout.ColorLexikon = {0x02404080, 0x02404080, 0x02404080};
        Layout.ColorKalender = {0x02705755, 0x02705755, 0x02705755};
        Layout.ColorWeitere = {0x028C8C8C, 0x028C8C8C, 0x028C8C8C};
    }
}

void SetzeLayoutFarben(bool MitListenfarben, const ToSetupLayout& layout) {
    if (MitListenfarben) {
        GlobListenFarbe2 = layout.ListenColor2Setup;
        // A first colour of 0 counts as not chosen and takes the second one. GlobListenFarbe2 must
        // be assigned before this line, otherwise its old value would be copied.
        GlobListenFarbe1 = layout.ListenColor1Setup != 0 ? layout.ListenColor1Setup : GlobListenFarbe2;
        GlobListenSchriftFarbe = layout.ListenSchriftColorSetup;
    }
    GlobZellenMarkierFarbe = SetupColorProzent(layout.HGColorEingFenster_gc, 30);
    // The colours come from the layout passed in, but the scheme comes from the global object. The
    // null test is needed because the constructor reaches this point through ResetLayout before
    // oSetups is assigned.
    if (oSetups && oSetups->AktFarbschema() == eFarbschemaBuntKV7)
        GlobZellenMarkierFarbe = SetupColorProzent(layout.HGColorEingFenster_gc, 5);
}

TColor ToSetups::HintergrundColor_gc(bool, enumFarbschema Farbschema) const {
    // eFarbschemaNo means the current scheme. A scheme named by the caller is answered even if
    // LayoutKv5_intern is not 1; without one, such a layout gets the standard background whatever
    // the scheme. The bool has no effect.
    const enumFarbschema schema = Farbschema != eFarbschemaNo ? Farbschema : AktFarbschema();
    TColor r = Layout.HintergrundStd_gc;
    if (Layout.LayoutKv5_intern == 1 || Farbschema != eFarbschemaNo) {
        if (schema == eFarbschemaKontrastKV5 || schema == eFarbschemaKontrastKV7) {
            r = Layout.HintergrundWin10_gc;
            // 0x02D57500 is the KV5 contrast standard and counts like 0 as no own choice, so KV7
            // shows its own standard instead: a stored 0x02D57500 gives 0x02FFFFFF there and
            // 0x02D57500 under KV5.
            if (r == 0 || r == 0x02D57500) r = schema == eFarbschemaKontrastKV7 ? 0x02FFFFFF : 0x02D57500;
        } else if (schema == eFarbschemaNachtKV5 || schema == eFarbschemaNachtKV7) {
            r = Layout.HintergrundNacht_gc;
            // Same rule for the night schemes: a stored 0 or 0x02181103 becomes 0x02281C1C under
            // KV7 and 0x02181103 under KV5.
            if (r == 0 || r == 0x02181103) r = schema == eFarbschemaNachtKV7 ? 0x02281C1C : 0x02181103;
        }
    }
    // Last resort, so that callers do not receive 0 when no standard background is stored either.
    if (r == 0) r = Layout.LayoutKv5_intern != 0 ? 0x02AE6A0A : 0x02CF9F7F;
    return r;
}

void ToSetups::SetHintergrundColor_gc(TColor c) {
    // Counterpart of HintergrundColor_gc: the colour goes into the field that method reads for the
    // stored scheme. The change is made on a copy and handed over whole through setLayout, not
    // written into Layout directly.
    ToSetupLayout l = Layout;
    const bool kv5 = l.LayoutKv5_intern == 1;
    if (kv5 && (l.FarbschemaIntern == eFarbschemaKontrastKV5 || l.FarbschemaIntern == eFarbschemaKontrastKV7))
        l.HintergrundWin10_gc = c;
    else if (kv5 && (l.FarbschemaIntern == eFarbschemaNachtKV5 || l.FarbschemaIntern == eFarbschemaNachtKV7))
        l.HintergrundNacht_gc = c;
    else
        l.HintergrundStd_gc = c;
    setLayout(std::move(l));
}

// Answers false as long as the settings object does not exist, so it may be asked during start and
// shutdown.
bool KV7Fkt(enumKV7Fkt e) { return oSetups && oSetups->KV7Fkt(e); }

bool ToSetups::KV7Fkt(enumKV7Fkt e) const {
    // Bit e set: the feature is active in the older looks (schemes 1, 2, 4, 6) / in the others.
    constexpr unsigned kAlt = (1u << eKV7FktStartschalter) | (1u << eKV7FktSpeed) | (1u << eKV7FktZoom) |
                              (1u << eKV7FktBtnWichtig) | (1u << eKV7FktLayout) | (1u << eKV7FktAllg);
    // The mask covers bits 0 to 12 and leaves out the start switch. An enum value of 13 or more
    // would read as inactive until the mask is widened.
    constexpr unsigned kNeu = 0x1FFFu & ~(1u << eKV7FktStartschalter);
    const enumFarbschema s = AktFarbschema();
    const bool alt = s == eFarbschemaKV2 || s == eFarbschemaBuntKV5 || s == eFarbschemaNachtKV5 || s == eFarbschemaKontrastKV5;
    return ((alt ? kAlt : kNeu) >> e) & 1u;
}

// ---------------------------------------------------------------------------------------------
// Own call, locator, names, fonts, web address

String ToSetups::GetGlobCall(bool lang, bool unterstrich, const ISetupProjekt* dbProject) const {
    // The steps build on each other: first the stored call, then the prefix, then the project's
    // differing call, which replaces both, and last the underscores. With call X1Y and prefix OE,
    // lang gives OE/X1Y and unterstrich turns that into OE_X1Y.
    String r = Trim(GlobCall_);
    if (lang) {
        String prefix = Trim(EigDaten.CallPrefix);
        if (!prefix.empty()) r = prefix + u"/" + r;
    }
    if (dbProject) {
        String abw = dbProject->abweichendesRufzeichen();
        if (!abw.empty()) r = abw;
    }
    // Slash, backslash and colon have a meaning in Windows paths, so a call such as OE/X1Y could
    // not be part of a file name unchanged.
    if (unterstrich)
        for (Char& c : r)
            if (c == u'/' || c == u'\\' || c == u':') c = u'_';
    return r;
}

namespace {

// The call is one of the list's calls (blank-, comma- or semicolon-separated, case ignored).
bool CallInListe(const String& eigen, const String& liste) {
    // eigen has to arrive in upper case, since only the list entries are converted here. An empty
    // call matches nothing.
    if (eigen.empty()) return false;
    std::size_t a = 0;
    while (a < liste.size()) {
        const std::size_t e = liste.find_first_of(u" ,;\t", a);
        const std::size_t n = (e == String::npos ? liste.size() : e) - a;
        // n is 0 between two neighbouring separators and such pieces are skipped. In "X1Y, Z2W"
        // the pieces start at 0, 4 and 5 with lengths 3, 0 and 3.
        if (n > 0 && UpperCase(liste.substr(a, n)) == eigen) return true;
        if (e == String::npos) break;
        a = e + 1;
    }
    return false;
}

}  // namespace

// Compares the plain call without prefix or project call, so working under a differing project
// call does not change the answer. An empty list means no.
bool ToSetups::IstDatenpflegeCall() const { return CallInListe(UpperCase(GetGlobCall(false, false, nullptr)), Weitere.DatenpflegeCalls); }

bool ToSetups::IstDatenpflegeCallUebernahme() const {
    return CallInListe(UpperCase(GetGlobCall(false, false, nullptr)), Weitere.DatenpflegeCallsUebernahme);
}

bool ToSetups::IstClusterKurzformCall() const {
    const String eigen = UpperCase(GetGlobCall(false, false, nullptr));
    return !eigen.empty() && CallInListe(eigen, Weitere.ClusterKurzformCalls);
}

bool ToSetups::IstClusterPlatzhalterLoc(const String& loc) const {
    // Whole entries are compared: with the default list jo40aa matches, while the four-character
    // JO40 does not.
    return !loc.empty() && CallInListe(UpperCase(loc), Weitere.ClusterPlatzhalterLocs);
}

String ToSetups::GetEigLoc(const ISetupProjekt* dbProject) const {
    // A project passed in goes before the current one from the hook. Without any project, or if
    // the project yields no locator, the station's own EigLoc is the answer.
    const ISetupProjekt* p = dbProject;
    if (!p && g_setupHooks.AktProjekt) p = g_setupHooks.AktProjekt();
    String loc;
    if (p) {
        switch (p->aktlbmode()) {
        case 0:
            loc = p->VorgabeEigLoc();
            break;
        case 1:
        case 2:
            // In modes 1 and 2 the locator belongs to a log found by a text key: autore 7 gives
            // "7--Papier" in mode 1 and "7--Xpress" in mode 2. Without the hook loc stays empty
            // and the station's locator is used.
            if (g_setupHooks.LogVorgabeEigLoc)
                loc = g_setupHooks.LogVorgabeEigLoc(IntToStr(p->autore()) + (p->aktlbmode() == 1 ? u"--Papier" : u"--Xpress"));
            break;
        default:
            break;
        }
    }
    return loc.empty() ? EigDaten.EigLoc : loc;
}

String ToSetups::FuncGrossKleinPrim(const String& s, Byte wie) {
    if (s.empty()) return s;
    // Raises only a to z and the three umlauts; other characters come back unchanged.
    auto gross = [](Char c) -> Char {
        if (c >= u'a' && c <= u'z') return Char(c - 32);
        if (c == u'ä') return u'Ä';
        if (c == u'ö') return u'Ö';
        if (c == u'ü') return u'Ü';
        return c;
    };
    switch (wie) {
    case 1:
        return AnsiUpperCase(s);
    case 2:
        return AnsiLowerCase(s);
    case 3: {
        String r = AnsiLowerCase(s);
        r[0] = gross(r[0]);
        return r;
    }
    // Changes only the first letters of words and of parts after a quote, hyphen or dot; the other
    // letters stay as typed. "hans von berg" becomes "Hans von Berg": v starts the listed word VON
    // and is made small, b starts an unlisted word and is raised.
    case 4: {
        String r = s;
        r[0] = gross(r[0]);
        const size_t n = r.size();
        for (size_t c = 1; c < n; ++c) {  // positions 1..length-1
            const size_t i = c - 1;                                   // 0-based index of position c
            // "karl-heinz" becomes "Karl-Heinz". The loop stops one character before the end, so
            // r[i + 1] still lies inside the text.
            if (r[i] == u'"' || r[i] == u'-' || r[i] == u'.') r[i + 1] = gross(r[i + 1]);
            if (c >= 2 && r[i - 1] == u' ') {
                String w = r.substr(i);
                size_t blank = w.find(u' ');
                if (blank != String::npos) w = AnsiUpperCase(w.substr(0, blank));
                if (w == u"VON" || w == u"VAN" || w == u"DER" || w == u"DIE" || w == u"AM" || w == u"AN")
                    r[i] = AnsiLowerCase(String(1, r[i]))[0];
                else
                    r[i] = AnsiUpperCase(String(1, r[i]))[0];
            }
        }
        return r;
    }
    default:
        return s;
    }
}

String ToSetups::DomainHTTPS(bool https, bool) const {
    if (!https) return SetupDomainHTTP;
    // The online log's own setting goes first: 1 forces https, 0 follows the general switch
    // https_alle, and another value means http. The second parameter has no effect.
    const Byte o = Extern.Web.https_onlinelog;
    if (o == 1 || (o == 0 && Extern.Web.https_alle)) return SetupDomainHTTPS;
    return SetupDomainHTTP;
}

Char ToSetups::QSLversendenEMail() const {
    Char r = 0;
    // The e-mail entry is found by its name, not by a fixed slot, so it may stand in any of the
    // five. If several carry the name the last one counts; if none does, the result is 0.
    for (std::size_t i = 1; i <= 5; ++i)
        if (AnsiUpperCase(QSL.QSLart[i]) == u"EMAIL") r = QSL.QSLversenden[i];
    return r;
}

Char ToSetups::QSLgesendetEMail() const {
    Char r = 0;
    // Same search as in QSLversendenEMail. With the defaults the name stands in slot 4, whose mark
    // is M.
    for (std::size_t i = 1; i <= 5; ++i)
        if (AnsiUpperCase(QSL.QSLart[i]) == u"EMAIL") r = QSL.QSLgesendet[i];
    return r;
}

String ToSetups::GetFontNameUI() const {
    return ScreenSS().FontUI_7;
}

String ToSetups::GetFontNameFixed() const {
    return ScreenSS().FontFixed;
}

String ToSetups::GetFontName() const {
    String r = Layout.FontName_.empty() ? GetFontNameUI() : Layout.FontName_;
    // In contrast mode only Arial, Verdana and the interface fonts are exchanged for the semibold
    // font. Another font chosen by the user stays, as does the present one when the system offers
    // no semibold font.
    if (Layout.Kontrast) {
        if (r == u"Arial" || r == u"Verdana" || ScreenSS().IstFontUI(r)) {
            const String& sb = ScreenSS().FontSemibold;
            if (!sb.empty()) r = sb;
        }
    }
    return r;
}

String ToSetups::GetFontNameSemiBold() const {
    const String& sb = ScreenSS().FontSemibold;
    // Falls back to the raw stored name, which can be empty, whereas GetFontName replaces an empty
    // one with the interface font.
    return sb.empty() ? Layout.FontName_ : sb;
}

String ToSetups::GetFontNameLight() const {
    const String& l = ScreenSS().FontLight;
    return l.empty() ? Layout.FontName_ : l;
}

Integer ToSetups::GetFontSize() const {
    // A PageSkal of 0 or less means unscaled. nearbyint rounds halves to the even number in the
    // default rounding mode: size 9 at 150 percent is 13.5 and gives 14, at 50 percent it is 4.5
    // and gives 4.
    if (Layout.PageSkal > 0) return static_cast<Integer>(std::nearbyint(Layout.FontSize_ * Layout.PageSkal / 100.0));
    return Layout.FontSize_;
}

double ToSetups::GetFontSkalFaktor() const { return Layout.PageSkal > 0 ? Layout.PageSkal / 100.0 : 1.0; }

// ---------------------------------------------------------------------------------------------
// External programs, labels, contest, folders

void ToSetups::ResetAllgExtern() {
    // The fresh struct comes first here and in the following ResetAllg methods; assigned later, it
    // would wipe out the defaults set below it.
    Extern = ToSetupExtern{};
    Extern.NutzeCloudOnlineLog = false;
    Extern.NutzeCloudOnlineLog_alt = true;
    Extern.NutzeCloudAnonym = true;
    // Address and port match the defaults with which WSJT-X sends its UDP messages on the same
    // computer.
    Extern.ExterneLogs.wsjtxadresse = u"127.0.0.1";
    Extern.ExterneLogs.wsjtxport = u"2237";
    Extern.ExterneLogs.externadifhrdfast = true;
    ResetAllgExternCallbook();
    Extern.Web.https_alle = true;
    Extern.Web.asynchron = true;
    Extern.Web.Edge = false;
}

void ToSetups::ResetAllgExternCallbook() {
    ToSetupExternCallBook& cb = Extern.Callbook;
    cb = ToSetupExternCallBook{};
    cb.EinCB[2].Pfad.clear();
    // Entry 3 is the web call book. Its address and name are taken from the global variables as
    // they stand at the moment of the reset.
    cb.EinCB[3].Pfad = SetupCallbookWebPfad;
    cb.EinCB[1].Name = u"ZIV";
    cb.EinCB[2].Name.clear();
    cb.EinCB[3].Name = SetupCallbookWebName;
    cb.EinCB[1].Parse = true;
    cb.EinCB[3].Web = true;
    cb.CallbookAF8 = 2;
    cb.CallbookReihenfolge = u"12345";
    for (auto& e : cb.EinCB) e.scroll = true;
    cb.Optimierung = true;
}

void ToSetups::ResetAllgLabel() {
    Labels = ToSetupLabels{};
    Labels.MitUndo = true;
    Labels.MitAutoDSNummer = 0xFF;
    Labels.RSTrErsetzung = 0xFF;
}

void ToSetups::ResetAllgContest() { Contest = ToSetupContest{}; }

void ToSetups::ResetAllgDirs() {
    Dirs = ToSetupDirs{};
    // Folder names end in a slash because file names are appended directly, as InitClusterPrim
    // does with DirEinstellungen. A path set without it would run into the file name.
    Dirs.DirDaten = u"Daten/";
    Dirs.DirEinstellungen = u"Einstellungen/";
    Dirs.DirZuvuzev = u"Zuvuzev/";
    Dirs.DirStatistik = u"Statistik/";
    Dirs.DirBackup = u"Backup/";
    Dirs.DirHilfe = u"Hilfe/";
    Dirs.DirContest = u"Contest/";
    Dirs.DirExport = u"Export/";
    Dirs.DirDiplom = u"Diplom/";
    Dirs.DirWAV_Prog = u"wav/";
    Dirs.DirWAV_Daten = u"wav2/";
    Dirs.DirTemp = u"temp/";
    Dirs.DirEMailQSL = u"EMailQSL/";
    Dirs.DirUpdate = u"Update/";
    Dirs.DirImport = u"Import/";
    Dirs.DirHotImport = u"HotImport/";
    Dirs.DirBildertauschQSL = u"QSLFotos/";
    Dirs.DirEQSLKarten = u"EQSLKarten/";
    Dirs.DirBildertauschOP = u"OPFotos/";
    Dirs.DirEtc = u"etc/";
    Dirs.DirLotW = u"LotW/";
    // A separate string, so changing DirBackup does not move the automatic backups along with it.
    Dirs.AutobackupPfad = u"Backup/auto/";
}

// ---------------------------------------------------------------------------------------------
// Maps

void ToSetups::ResetAllgKarten() {
    ToSetupKarten& k = Karten;
    k = ToSetupKarten{};
    // Palette numbers count from 1: polar and DL palettes from 1 to 6, physical ones from 1 to 10.
    // The default 10 for contrast is thus the last row of kPhysPaletten.
    k.FarbenIndexPolBunt = 1; k.FarbenIndexPolNacht = 5; k.FarbenIndexPolKontrast = 6;
    k.FarbenIndexPhysBunt = 4; k.FarbenIndexPhysNacht = 9; k.FarbenIndexPhysKontrast = 10;
    k.FarbenIndexDLBunt = 1; k.FarbenIndexDLNacht = 1; k.FarbenIndexDLKontrast = 1;
    k.PenClear = false;
    k.minAufloesung = 0.9f;
    k.KarteEuLoc = false;
    k.StartOrtealle = true;
    k.StartOrte = true;
    k.StartPol = true;
    k.StartPolUnten = true;
    k.StartPolMitte = true;
    k.StartGraylineMitte = true;
    k.StartRectangularUnten = true;
    k.Start3d = true;
    k.Navigationskarte = true;
    k.FarbeLocBestaetigt_gc = 0x000000FF;
    k.FarbeLocGearbeitet_gc = 0x0000FF00;
    k.LocNurUmranden = false;
    k.PrefixInteraktiv = true;
    k.FarbeHintergrundGlobus_gc = 0;
    k.FarbeHintergrundGlobusDa = 0;
    k.DLKarteAuto = true;
    // Must follow the fresh struct above, which has just dropped the palettes; it also discards
    // colours the user has edited.
    ResetAllgKartenPaletten();
}

void ToSetups::ResetAllgKartenPaletten() {
    for (Byte i = 1; i <= 10; ++i) ResetAllgKartenPalettePhys(i);
    for (Byte i = 1; i <= 6; ++i) ResetAllgKartenPalettePol(i);
    for (Byte i = 1; i <= 6; ++i) ResetAllgKartenPaletteDL(i);
}

void ToSetups::ResetAllgKartenPalettePhys(Byte p) {
    // A number outside 1 to 10 changes nothing. The test also guards the table access with p - 1,
    // which would leave the table for 0 or 11.
    if (p < 1 || p > 10) return;
    KopierePalette(Karten.FarbenPhysBasis_tca[p], kPhysPaletten[p - 1]);
    for (std::size_t i = 1; i <= 4; ++i) Karten.FarbenPhysZusatz_tca[p][i] = kPhysZusatz[p - 1][i - 1];
}

void ToSetups::ResetAllgKartenPalettePol(Byte p) {
    if (p < 1 || p > 6) return;
    KopierePalette(Karten.FarbenPol_tca[p], kPolPaletten[p - 1]);
}

void ToSetups::ResetAllgKartenPaletteDL(Byte p) {
    if (p < 1 || p > 6) return;
    KopierePalette(Karten.FarbenDL_tca[p], kDLPaletten[p - 1]);
}

TColor ToSetups::NeutralFarbe(TColor basis, TColor bunt, TColor nacht, TColor kontrast, TColor buntStd,
                              TColor nachtStd, TColor kontrastStd) const {
    // Only the three KV7 schemes have neutral map colours; the others get basis, the colour from
    // the palette. A stored 0 means not chosen and yields the standard, so black has to be stored
    // as 0x02000000 to count as a choice.
    switch (AktFarbschema()) {
    case eFarbschemaNachtKV7:
        return nacht > 0 ? nacht : nachtStd;
    case eFarbschemaKontrastKV7:
        return kontrast > 0 ? kontrast : kontrastStd;
    case eFarbschemaBuntKV7:
        return bunt > 0 ? bunt : buntStd;
    default:
        return basis;
    }
}

namespace {
// A palette slot, or 0 when the stored palette number is out of range.
TColor Slot(const Arr1<TKartenPalette, 10>& p, Integer nr, std::size_t slot) {
    // The range test matters because the palette number comes from the stored settings and is used
    // as an index here.
    return nr >= 1 && nr <= 10 ? p[nr][slot] : 0;
}
TColor Slot(const Arr1<TKartenPalette, 6>& p, Integer nr, std::size_t slot) {
    return nr >= 1 && nr <= 6 ? p[nr][slot] : 0;
}
}  // namespace

TColor ToSetups::GetKarteFarbeNeutral_Festland() const {
    const ToSetupKarten& k = Karten;
    // With the default palette number the older schemes get 0x027BA97C. Under the colourful KV7
    // scheme without an own choice the result is 0x02A0BA9A.
    return NeutralFarbe(Slot(k.FarbenPhysBasis_tca, k.FarbenIndexPhysBunt, 11), k.FarbeNeutralFestland_bunt,
                        k.FarbeNeutralFestland_Nacht, k.FarbeNeutralFestland_Kontrast, 0x02A0BA9A, 0x026D3E22, 0x02E6E6E6);
}

TColor ToSetups::GetKarteFarbeNeutral_Wasser() const {
    const ToSetupKarten& k = Karten;
    // Slot 10 of the polar palette serves as water; in palette 1 that is 0x02E6CCB7.
    return NeutralFarbe(Slot(k.FarbenPol_tca, k.FarbenIndexPolBunt, 10), k.FarbeNeutralWasser_bunt,
                        k.FarbeNeutralWasser_Nacht, k.FarbeNeutralWasser_Kontrast, 0x02F7D2C0, 0x02452E2D, 0x00FFFFFF);
}

TColor ToSetups::GetKarteFarbeNeutral_Stadt() const {
    const ToSetupKarten& k = Karten;
    return NeutralFarbe(Slot(k.FarbenPol_tca, k.FarbenIndexPolBunt, 11), k.FarbeNeutralStadt_bunt,
                        k.FarbeNeutralStadt_Nacht, k.FarbeNeutralStadt_Kontrast, 0x025B754A, 0x026D9CC6, 0x021010AF);
}

TColor ToSetups::GetKarteFarbeNeutral_Ortsnamen() const {
    const ToSetupKarten& k = Karten;
    // The contrast standard is 0x00000000, so a result of 0 is a real colour here and must not be
    // read as missing.
    return NeutralFarbe(Slot(k.FarbenPol_tca, k.FarbenIndexPolBunt, 12), k.FarbeNeutralOrtsnamen_bunt,
                        k.FarbeNeutralOrtsnamen_Nacht, k.FarbeNeutralOrtsnamen_Kontrast, 0x02323232, 0x00FFFFFF, 0x00000000);
}

TColor ToSetups::GetKarteFarbeNeutral_Loc() const {
    const ToSetupKarten& k = Karten;
    return NeutralFarbe(Slot(k.FarbenPol_tca, k.FarbenIndexPolBunt, 14), k.FarbeNeutralLoc_bunt,
                        k.FarbeNeutralLoc_Nacht, k.FarbeNeutralLoc_Kontrast, 0x02A1600A, 0x02F2EFA9, 0x0242ACFD);
}

// ---------------------------------------------------------------------------------------------
// QSL, further settings, extra fields

void ToSetups::ResetAllgQSL() {
    ToSetupQSL& q = QSL;
    q = ToSetupQSL{};
    // The names go through the translation, yet QSLversendenEMail and QSLgesendetEMail search for
    // EMAIL in upper case. A translation of "EMail" that differs by more than case would no longer
    // be found.
    q.QSLart[1] = Tr(u"Papier");
    q.QSLart[2] = Tr(u"LotW");
    q.QSLart[3] = Tr(u"EQSL");
    q.QSLart[4] = Tr(u"EMail");
    q.QSLbestaetigt[1] = ErstesZeichen(Tr(u"J"));
    q.QSLbestaetigt[2] = u'L';
    q.QSLbestaetigt[3] = u'E';
    q.QSLbestaetigt[4] = u'M';
    q.QSLversenden[1] = ErstesZeichen(Tr(u"J"));
    q.QSLversenden[4] = u'V';
    q.QSLgesendet[1] = u'S';
    q.QSLgesendet[2] = u'L';
    q.QSLgesendet[3] = u'E';
    q.QSLgesendet[4] = u'M';
    q.QSLempfangen[1] = u'Y';
    q.QSLempfangen[2] = u'Y';
    // Defaults exist for four kinds only; the fifth slot stays empty for a kind of the user's own.
    for (std::size_t i = 1; i <= 4; ++i) q.QSLfarbe_gc[i] = 0x0220BCFF;
    q.LastQSLsentExport = u'S';
    q.QSLsentAutoQSL = u'A';
    q.LastQSLsentDruck_ = u'S';
    q.LastQSLsentEMail_ = u'S';
    q.BestaetigtZeichen = Tr(u"JjYyV");
    q.QSLVorschlag = true;
}

void ToSetups::ResetAllgWeitere() {
    ToSetupWeitere& w = Weitere;
    // Also zeroes the stored dialog blocks and brings back the defaults from the struct itself,
    // such as the placeholder locators and the page addresses.
    w = ToSetupWeitere{};
    w.GrossKlein = 4;
    w.AnzNachkomma = 4;
    w.ImportArtTemp = 3;
    w.DOK = Tr(u"DOK");
    w.DOKLang = Tr(u"DOK/Gebiet1");
    w.LDK = Tr(u"LDK");
    w.LDKLang = Tr(u"LDK/Gebiet2");
    w.FrageEnde = true;
    w.KalenderSeitebeiStart = 0;
    w.ZahlRechts = true;
    w.ZeigeKalender = false;
    w.MonthKalender = true;
    w.LCschnellsuche = w.LCschnellsuchefrei = true;
    w.letzteSuchbegriffe_anzeigen = w.letzteSuchbegriffe_speichern = true;
    w.LC_mitUebersicht = w.WebQSO_mitUebersicht = w.UebersichtsfensterAnimationen = true;
}

Byte* HTMLDialogEintrag(ToSetupWeitere& w, int n) {
    // Null for a number outside the block, so callers have to test the result. Entry 30 starts at
    // 680 * 29 = 19720 and ends at 20400, within the 20402 bytes. The pointer leads into w and is
    // valid only as long as w is.
    if (n < 1 || n > kHTMLDialogEintraege) return nullptr;
    return w.HTMLdialogEinstellung.data() + kHTMLDialogEintragGroesse * (n - 1);
}

Byte* DruckDialogEintrag(ToSetupWeitere& w, int n) {
    // Here the entries fill the block exactly: entry 50 starts at 125 * 49 = 6125 and ends at
    // 6250.
    if (n < 1 || n > kDruckDialogEintraege) return nullptr;
    return w.DruckdialogEinstellung.data() + kDruckDialogEintragGroesse * (n - 1);
}

bool NormalisiereAuswahl(Arr1<PHListE, 4>& auswahl) {
    // Tests all entries before changing any, so a single condition leaves the whole selection
    // untouched. 0 and 255 both count as empty, which is why a second call on a marked selection
    // answers true again.
    for (const PHListE& e : auswahl) {
        const bool leer = (e.opNr == 0 || e.opNr == 255) && (e.FeldNr == 0 || e.FeldNr == 255) && e.bedingung.empty();
        if (!leer) return false;
    }
    for (PHListE& e : auswahl) e.opNr = e.FeldNr = 255;
    return true;
}

void ToSetups::ResetAllgZusatzfelder() {
    Zusatzfelder = ToSetupZusatzfelder{};
    for (std::size_t i = 1; i <= 10; ++i) {
        Zusatzfelder.M[i].Name = Uebersetze(u"M" + IntToStr(Integer(i)));
        Zusatzfelder.L[i].Name = Uebersetze(u"L" + IntToStr(Integer(i)));
        // Fields 1 to 6 start visible and 7 to 10 hidden, for both groups.
        Zusatzfelder.M[i].vis = i <= 6;
        Zusatzfelder.L[i].vis = i <= 6;
    }
}

Integer ZusatzfeldEMailFeldNr(Integer slot) {
    // The slot order differs from the field numbers, so each range has its own offset: slot 1
    // gives 51 and slot 6 gives 56. L7 to L10 come after M7 to M10 as slots but have the lower
    // field numbers, slot 19 giving 75 and slot 15 giving 79.
    if (slot >= 1 && slot <= 6) return 50 + slot;    // M1..M6
    if (slot >= 7 && slot <= 12) return 53 + slot;   // L1..L6 = 60..65
    if (slot == 13) return 29;
    if (slot == 14) return 38;
    if (slot >= 15 && slot <= 18) return 64 + slot;  // M7..M10 = 79..82
    if (slot >= 19 && slot <= 22) return 56 + slot;  // L7..L10 = 75..78
    return 0;
}

// ---------------------------------------------------------------------------------------------
// Station, display, statistics, backup, devices, satellites

void ToSetups::ResetAllgEigDaten() {
    EigDaten = ToSetupEigDaten{};
    // The coordinates are the centre of this locator and have to change with it. Longitude: JO62
    // starts at 12 degrees, M adds 12 * 5 minutes and half a field 2.5 minutes, giving 13.0417.
    // Latitude: 52 degrees plus 12 * 2.5 and 1.25 minutes give 52.520833.
    EigDaten.EigLoc = u"JO62MM";
    EigDaten.eigBreite = 52.520833;
    EigDaten.eigLaenge = 13.0417;
}

void ToSetups::ResetAllgAnimation() {
    ToSetupAnimation& a = Animation;
    a = ToSetupAnimation{};
    a.AnimPos = a.AnimFlagge = a.Preloads = true;
    a.CWSpeed = 1;
    a.StartMusik = a.Flaggenlist = a.HauptfensterWegbeiLE = a.GlobusZeigen = true;
    a.LEListesofortaktualisieren = a.LEListeLeer = a.MitSchatten = a.Spaltenrelativ = true;
}

void ToSetups::ResetAllgStatistik() {
    Statistik = ToSetupStatistik{};
    // Must follow the fresh struct, which contains the diagram colours. As a method of its own it
    // can also be called alone after a change of scheme, without losing the other statistics
    // settings.
    ResetAllgStatistikDiagramm();
}

void ToSetups::ResetAllgStatistikDiagramm() {
    ToSetupStatistikDiagramm& d = Statistik.Diagramm;
    // Goes by the stored scheme, not by AktFarbschema, so a scheme supplied by the hook does not
    // influence these colours.
    if (Layout.FarbschemaIntern == eFarbschemaNachtKV7) {
        // The six values are assigned by position; reordering the fields of
        // ToSetupStatistikDiagramm would shift the colours.
        d = {0x00808000, 0x00808000, 0x00FFFFFF, 0x00808000, 0x00FFFFFF, 0x00FFFFFF};
    } else {
        d = {0x00FFFFFF, 0x00FFFFFF, 0, 0x00F4F4F4, 0, 0};
    }
}

void ToSetups::ResetAllgBackup() {
    Backup = ToSetupBackup{};
    Backup.Autobackup = true;
    Backup.nAutobackupFrage = true;
    Backup.BackupautonuraktLog = true;
}

void ToSetups::ResetAllgGeraete() { Geraete = ToSetupGeraete{}; }

void ToSetups::ResetAllgSat() {
    // ResetSetupAllg does not include this area; whoever wants the Sat defaults has to call this
    // method itself.
    Sat = ToSetupSat{};
    Sat.SatGrayline = Sat.autoImport = true;
    Sat.kartewassertransparent_bunt = Sat.kartewassertransparent_nacht = Sat.kartewassertransparent_kontrast = true;
}
