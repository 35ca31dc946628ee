/*
 * Runs the DX cluster setup dialog and carries its data between the setup table, four text files,
 * the program's settings and the form. ShowClusterSetup takes or creates the kept controller,
 * whose Execute fills a working record, shows the form and, after OK, reads it back, saves it and
 * offers to reconnect. The kept controller can be built in advance and is discarded when it no
 * longer fits the current setup. The link and the online log are reached through roles with null
 * objects behind them.
 */
#include "cluster/cluster_setup_dialog.h"

#include "cluster/cluster_link.h"
#include "cluster/cluster_setup_dialog_form.h"
#include "cluster/cluster_setup_tabelle.h"
#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "foundation/modul_fehlt.h"
#include "foundation/modules.h"
#include "foundation/ssobject.h"
#include "platform/rtl/sysutils.h"
#include "platform/sys/paths.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"

#include <cstring>

namespace {

// Each null object is defined before the role that takes it, because objects in one file are
// constructed in the order of their definition and destroyed in reverse.
TClusterSetupLinkNull g_linkNull;
TRolle<IClusterSetupLink> g_linkRolle("IClusterSetupLink", "kv_cluster", g_linkNull);
TClusterSetupOnlineNull g_onlineNull;
TRolle<IClusterSetupOnline> g_onlineRolle("IClusterSetupOnline", "kv_online", g_onlineNull);

// The callers pass 1 on entering a step, 2 on leaving it and nothing in between. Without the
// program object the trace is dropped.
void Spur(const String& s, Integer einaus = 0) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s, einaus);
}

void Prot(const String& s) {
    Tssobject p;
    p.ssProt(s);
}

// Switches are written as 0xFF or 0, but loading treats any value other than 0 as on.
constexpr Byte kAn = 0xFF;
Byte Schalter(bool b) { return b ? kAn : 0; }

// The file names are appended directly, so the settings directory must already end with its
// separator.
String Ordner() { return Setups().getDirs()->DirEinstellungen; }

// Returns a list in every case: a missing file gives an empty one, so the form gets no null
// pointer from here.
std::shared_ptr<TStringList> LiesListe(const char16_t* name) {
    auto ts = std::make_shared<TStringList>();
    const String datei = Ordner() + name;
    if (FileExists(datei)) {
        try {
            ts->LoadFromFile(datei);
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TClusterSetupEingCtrl.InitDatenRec");  // an unreadable file loads empty
        }
    }
    return ts;
}

// The whole list into its file; a list that cannot be written is reported in the protocol and
// answered false.
bool SchreibeListe(const std::shared_ptr<TStringList>& ts, const char16_t* name) {
    // A list that was not loaded or has been released counts as success and leaves its file alone.
    if (!ts) return true;
    try {
        ts->SaveToFile(Ordner() + name);
        return true;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TClusterSetupEingCtrl.SpeichereDatenRec");
        return false;
    }
}

// The table stores combo positions counted from 1, with 0 for no choice. A stored 3 becomes index
// 2 and is written back as 3; a stored 0 becomes -1, no selection. Speichere ignores a negative
// index and so keeps the value the row already had.
Integer Position(Byte gespeichert) { return Integer(gespeichert) - 1; }
void Speichere(Byte& feld, Integer position) {
    if (position >= 0) feld = Byte(position + 1);
}

// 1 means on and 2 means off. Any other value, such as 0, means that no separate choice is stored,
// and the switch for the remaining digital modes decides.
bool Ft8(Byte v, Byte rest) { return v == 1 ? true : v == 2 ? false : rest != 0; }

String Name(const qkstring20& s) { return AnsiToString(s.view()); }

// The real link of the entry's panes, once there is one.
class TClusterSetupLinkCluster final : public IClusterSetupLink {
public:
    bool isopen(enumDCD quelle) override {
        ILEClusterLink* l = LEClusterLink();
        return l && l->isopen(quelle);
    }
    void close(bool programmende, bool dateienloeschen, enumDCD quelle) override {
        if (ILEClusterLink* l = LEClusterLink()) l->close(programmende, dateienloeschen, quelle);
    }
    bool open(enumDCD quelle) override {
        ILEClusterLink* l = LEClusterLink();
        return l && l->open(quelle);
    }
    Integer GesamteAddAnzahl() override { return oclusterss ? oclusterss->gesamte_addanzahl : 0; }
    Integer GesamteAddZeit() override { return oclusterss ? oclusterss->gesamte_addzeit : 0; }
};
std::unique_ptr<TClusterSetupLinkCluster> g_link;

// Holds at most one controller, with its form if that is kept too, between two calls of the
// dialog.
std::unique_ptr<TClusterSetupEingCtrl> g_gehalten;

}  // namespace

TRolle<IClusterSetupLink>& ClusterSetupLinkRolle() { return g_linkRolle; }
TRolle<IClusterSetupOnline>& ClusterSetupOnlineRolle() { return g_onlineRolle; }

void TClusterSetupOnlineNull::DoOnlineLog(bool) { ZeigeModulFehlt(u"Online-Log-Einstellungen"); }

// Creates the link object before registering it, since the role receives a reference to it.
void ClusterSetupRollenRegistrieren() {
    g_link = std::make_unique<TClusterSetupLinkCluster>();
    LaufenderModulLauf()->Registriere(ClusterSetupLinkRolle(), static_cast<IClusterSetupLink&>(*g_link));
}

// Drops the kept dialog first, while the link role is still registered, then withdraws the role
// and at last destroys the object behind it.
void ClusterSetupRollenAbmelden() {
    EntferneSetupPreload();
    LaufenderModulLauf()->Abmelden(ClusterSetupLinkRolle());
    g_link.reset();
}

// ---------------------------------------------------------------- controller

TClusterSetupEingCtrl::TClusterSetupEingCtrl(Integer tabindex_, bool nurThema_)
    : tabindex(tabindex_), nurThema(nurThema_) {}

// Builds controller and form without loading data or showing anything. The form gets the
// controller's raw address, which stays valid when the unique_ptr is handed on. Tab 0 and the open
// theme choice are placeholders that InitMitDaten replaces later.
std::unique_ptr<TClusterSetupEingCtrl> TClusterSetupEingCtrl::Preload() {
    Spur(u"TClusterSetupEingCtrl.Preload in", 1);
    auto c = std::make_unique<TClusterSetupEingCtrl>(0, false);
    c->Form = std::make_unique<TClusterSetupEingForm>(Application, c.get(), 0, false);
    Spur(u"TClusterSetupEingCtrl.Preload out", 2);
    return c;
}

// Defined here, where the form's header is included, because destroying the owned form needs its
// complete type.
TClusterSetupEingCtrl::~TClusterSetupEingCtrl() = default;

void TClusterSetupEingCtrl::InitMitDaten(Integer tabindex_, bool nurThema_) {
    tabindex = tabindex_;
    nurThema = nurThema_;
}

// Lets go of this record's share in the four lists. They are shared pointers, so a list is freed
// once the last record holding it has let go.
void TClusterSetupEingCtrl::FreigebenDatenRec(TClusterSetupEingCtrlRec& R) {
    R.tsTelnet.reset();
    R.tsMacros.reset();
    R.tsAusschluesse.reset();
    R.tsAlarmVIP.reset();
}

// Starts from a fresh record, so nothing from an earlier run of the dialog remains, and then fills
// it from the row, the text files and the settings. SpeichereDatenRec is its counterpart: a field
// changed here must be changed there as well.
void TClusterSetupEingCtrl::InitDatenRec(TClusterSetupEingCtrlRec& R) {
    R = TClusterSetupEingCtrlRec{};
    R.tsTelnet = LiesListe(u"telnet.csv");
    TdbClustersetup t(eClustersetup, eTreiberSQLite);
    // An empty table gets a standard row first, so that the getRec below has a row to read.
    if (!t.ErsteZeile()) {
        TClusterSetupEingFkt::InitdbVonNull(t);
        Prot(u"ClusterSetup nicht gefunden 2");
    }
    const TClusterSetup r = t.getRec();
    auto b = [](Byte v) { return v != 0; };

    R.comboHandshake_i = Position(r._Handshake);
    R.combostopbit_i = Position(r._Stopbit);
    R.combodatenbit_i = Position(r._Datenbit);
    R.comboparity_i = Position(r._Paritaet);
    R.combobaud_i = Position(r._baudrate);
    R.comboport_i = Position(r._Comport);

    R.ecw_checked = b(r.dCW);
    R.essb_checked = b(r.dSSB);
    R.edigirest_checked = b(r.ddigirest);
    // Depends on two columns: without a stored choice of its own, FT8/FT4 follows the remaining
    // digital modes.
    R.eft8ft4_checked = Ft8(r.dft8ft4, r.ddigirest);
    R.e160_checked = b(r.d160); R.e80_checked = b(r._d80); R.e60_checked = b(r.d60); R.e40_checked = b(r.d40);
    R.e30_checked = b(r.d30); R.e20_checked = b(r.d20); R.e17_checked = b(r.d17); R.e15_checked = b(r.d15);
    R.e12_checked = b(r.d12); R.e10_checked = b(r.d10); R.e6_checked = b(r.d6); R.e4_checked = b(r.d4);
    R.e2_checked = b(r.d2); R.e70_checked = b(r.d07); R.e23_checked = b(r.d023); R.e13_checked = b(r.d013);
    R.e9_checked = b(r.d009); R.e6c_checked = b(r.d006); R.e3_checked = b(r.d003);
    R.eacw_checked = b(r.acw);
    R.eassb_checked = b(r.assb);
    R.eadigirest_checked = b(r.adigirest);
    R.eaFT8FT4_checked = Ft8(r.aft8ft4, r.adigirest);
    R.ea160_checked = b(r.a160); R.ea80_checked = b(r._a80); R.ea60_checked = b(r.a60); R.ea40_checked = b(r.a40);
    R.ea30_checked = b(r.a30); R.ea20_checked = b(r.a20); R.ea17_checked = b(r.a17); R.ea15_checked = b(r.a15);
    R.ea12_checked = b(r.a12); R.ea10_checked = b(r.a10); R.ea6_checked = b(r.a6); R.ea4_checked = b(r.a4);
    R.ea2_checked = b(r.a2); R.ea70_checked = b(r.a07); R.ea23_checked = b(r.a023); R.ea13_checked = b(r.a013);
    R.ea9_checked = b(r.a009); R.ea6c_checked = b(r.a006); R.ea3_checked = b(r.a003);

    R.rdxjeder_checked = b(r.stimmer);
    R.rdxnichtgearbeitet_checked = b(r.stat_neuesdxccgearbeitet);
    R.rdxnichtbestaetigt_checked = b(r.stat_neuesdxccbestaetigt);
    R.rdxnichtbandg_checked = b(r.stat_nichtbandgearbeitet);
    R.rdxnichtbandb_checked = b(r.stat_nichtbandbestaetigt);
    R.rdxnichtbandmodeg_checked = b(r.stat_nichtbandmodegearbeitet);
    R.rdxnichtbandmodeb_checked = b(r.stat_nichtbandmodebestaetigt);
    R.ewiederholung_b = r.wiederholung;
    // A stored 0 stands for no value and becomes 15; other values are taken over as they are.
    R.eZeichneZeit_b = r.zeichnezeit == 0 ? Byte(15) : r.zeichnezeit;
    // Some columns store the opposite of the switch, so a 0 in them reads as on. Each negation
    // here has its match in SpeichereDatenRec; changing one side alone would flip the setting with
    // every save.
    R.etncecho_checked = !b(r.tncmeldungen);
    R.eLEMerken_checked = !b(r.nLEmerken);
    R.eLEKarteaktualisieren_checked = b(r.LEKarteaktualisieren);
    // A command rather than a stored state: it starts unticked each time and, if ticked, resets
    // the column layouts once when saving.
    R.eStandardspalten_checked = false;
    R.eZeituebernahme_checked = b(r.zeituebernahme);
    R.eBandplanKlein_checked = b(r.bandplan_);
    R.eArchiv_checked = !b(r.archiv);
    R.ePaket_checked = !b(r.nPaket);
    R.eSpaltenbreitenAuto_checked = Setups().getClusterFenster()->SpaltenbreitenAuto;
    R.cnurDX_checked = b(r.NurDX);
    R.eNurEuropa_checked = !b(r.nNurEuropa);
    // Two columns become one choice: no bell gives 0, bell with nAlarmInCW at 0 gives 1 (CW), and
    // bell with it set gives 2 (voice). Saving splits the choice again in the same way.
    R.eakustisch_i = !b(r.alarmklingel) ? 0 : b(r.nAlarmInCW) ? 2 : 1;
    R.cAkustisch_i = r.alarmAkustischNur;
    R.ealarmiota_checked = b(r.siota);
    R.ealarmcontest_checked = !b(r.nAlarmContest);
    R.ealarmursache_checked = !b(r.nAlarmUrsache);
    R.ealarmsuche_checked = b(r.ssuche);
    R.ealarmtalk_checked = b(r.alarmtalk);
    R.ealarmlocal_checked = b(r.alarmannl);
    R.ealarmall_checked = b(r.alarmanna);
    R.ealarmWWV_checked = b(r.alarmwwv);
    R.ealarmDXCC_checked = !b(r.nalarmdxcc);
    // If both columns are set, the choice for all spots wins over the one for alarms; with neither
    // set the result is 0.
    R.eklein_i = b(r.LEkleinAlle) ? 1 : b(r.LEkleinAlarm) ? 2 : 0;
    R.estartauto_checked = b(r.automatisch);
    R.ehintergrund_checked = b(r._hintergrund);
    R.ezoomoffen_checked = b(r.zoomoffen);
    // The two speeds are opposites of one stored column, so exactly one of them is set after
    // loading.
    R.rcommfast_checked = b(r._commfast);
    R.rcommslow_checked = !b(r._commfast);
    R.etelnet1_checked = b(r._telnet1);
    R.etelnethost1_text = r.telnet1Host.Ansi();
    R.etelnet2_checked = b(r._telnet2);
    R.etelnethost2_text = r.telnet2Host.Ansi();
    R.eTNCNutzen_checked = b(r._TNC);
    R.cKVClusterCloud_checked = !b(r.nVUZazuv);
    R.ccache_checked = b(r.Clustercache);
    R.eLinienMonitor_checked = !b(r.nLinienMonitor);
    R.eLinienAlle_checked = !b(r.nLinienAlle);
    R.eAnzeigeTNCTelnet_checked = b(r.AnzeigeTNCTelnet);
    R.eAnzeigeKarte_checked = !b(r.nAnzeigeKarte);
    R.rAbsender_i = r.Absenderkm;
    R.rKleinReihenfolge_i = r.KleinReihenfolge;

    // Puts the defaults in first. The stored fonts and colours replace them only if the row is
    // marked as holding some and the monitor font has a name.
    ToSetups::ResetClusterFarben(R.farben);
    if (b(r.FontFarbe) && r.FontMonitorName.Length() > 0) {
        ToSetupClusterFarben& f = R.farben;
        f.FontMonitorName = Name(r.FontMonitorName);
        f.FontANNName = Name(r.FontANNName);
        f.FontDXName = Name(r.FontDXName);
        f.FontAlarmName = Name(r.FontAlarmName);
        f.FontMonitorSize = r.FontMonitorSize;
        f.FontANNSize = r.FontANNSize;
        f.FontDXSize = r.FontDXSize;
        f.FontAlarmSize = r.FontAlarmSize;
        f.FarbeAlarm_gc = r.FarbeAlarm;
        f.FarbeMonitor_gc = r.FarbeMonitor;
        f.FarbeUntergrund_gc = r.FarbeUntergrund;
        f.FarbeSonst_gc = r.FarbeSonst;
        f.FontAlarmColorSonst_gc = r.FontAlarmColorSonst;
        f.FontAlarmColorDX_gc = r.FontAlarmColorDX;
        f.FontAlarmColorSuche_gc = r.FontAlarmColorSuche;
        f.FontANNColor_gc = r.FontANNColor;
        f.FontNormalColor_gc = r.FontNormalColor;
        f.FontAlarmInAlarmColorSonst_gc = r.FontAlarmInAlarmColorSonst;
        f.FontAlarmInAlarmColorDX_gc = r.FontAlarmInAlarmColorDX;
        f.FontAlarmInAlarmColorSuche_gc = r.FontAlarmInAlarmColorSuche;
        f.FontDXColor_gc = r.FontDXColor;
        f.FontDXInDXColor_gc = r.FontDXInDXColor;
        // If neither the search nor the DX colour is set, both take over the general alarm colour:
        // with 255 there and 0 in both, all three become 255. If one of them has a value, both
        // stay as stored. The next step does the same for the second set of alarm colours.
        if (f.FontAlarmColorSuche_gc == 0 && f.FontAlarmColorDX_gc == 0)
            f.FontAlarmColorSuche_gc = f.FontAlarmColorDX_gc = f.FontAlarmColorSonst_gc;
        if (f.FontAlarmInAlarmColorSuche_gc == 0 && f.FontAlarmInAlarmColorDX_gc == 0)
            f.FontAlarmInAlarmColorSuche_gc = f.FontAlarmInAlarmColorDX_gc = f.FontAlarmInAlarmColorSonst_gc;
    }

    // The working record counts its slots from 1, the row's arrays from 0, hence the shift by one
    // here and when saving.
    for (std::size_t i = 1; i <= 20; ++i) {
        R.suche[i] = r._suche[i - 1].Ansi();
        R.sucheOptionen[i] = r.sucheoptionen[i - 1];
        R.init[i] = r._init[i - 1].Ansi();
        R.deinit[i] = r._deinit[i - 1].Ansi();
    }
    R.cbsuchezusatz11_i = r.suchezusatz11; R.cbsuchezusatz12_i = r.suchezusatz12;
    R.cbsuchezusatz21_i = r.suchezusatz21; R.cbsuchezusatz22_i = r.suchezusatz22;
    R.cbsuchezusatz31_i = r.suchezusatz31; R.cbsuchezusatz32_i = r.suchezusatz32;
    R.cbsuchezusatz41_i = r.suchezusatz41; R.cbsuchezusatz42_i = r.suchezusatz42;
    for (std::size_t i = 1; i <= 10; ++i) {
        R.init1[i] = r.Tel1Init[i - 1].Ansi();
        R.init2[i] = r.Tel2Init[i - 1].Ansi();
    }
    // The call is cut to 20 characters, the length that saving allows for a login line.
    const AnsiString call = StringToAnsi(Copy(Setups().GetGlobCall(false, false, nullptr), 1, 20));
    // An empty first line gets the user's call and an empty second one a spot query. Existing text
    // is kept, and the filled-in lines reach the table only when the dialog is saved.
    for (TClustersucheMin* z : {&R.init1, &R.init2}) {
        if ((*z)[1].empty()) (*z)[1] = call;
        if ((*z)[2].empty()) (*z)[2] = "sh/dx";
    }

    R.tsMacros = LiesListe(u"KVCLUSTERMACROS.TXT");
    R.tsAusschluesse = LiesListe(u"VUZIDADUVEDIVEDURADAV.TXT");
    R.tsAlarmVIP = LiesListe(u"KVCLUSTERALARMVIP.TXT");
    R.cwsjtx_b = Setups().getExtern()->ExterneLogs.wsjtxanzeigen;
}

// Writes the working record back to the row, the text files and the settings. The answer covers
// the row alone; a list that could not be written shows up in the message, not in the result.
bool TClusterSetupEingCtrl::SpeichereDatenRec(TClusterSetupEingCtrlRec& R) {
    TdbClustersetup t(eClustersetup, eTreiberSQLite);
    TClusterSetup r;
    // The existing row is the starting point, so columns that the dialog does not handle, such as
    // locsenden, keep their value.
    if (t.ErsteZeile()) {
        r = t.getRec();
    } else {
        Prot(u"ClusterSetup nicht gefunden");
        std::memset(static_cast<void*>(&r), 0, sizeof r);
    }
    Prot(String(u"ClusterSetup Loc ") + (r.locsenden ? u"ja" : u"nein"));
    bool dateienOk = SchreibeListe(R.tsTelnet, u"telnet.csv");

    for (std::size_t i = 1; i <= 20; ++i) {
        // The texts are cut to the lengths used for the row: 60 characters for search and init
        // texts, 20 for the telnet lines. Longer input loses its end without a message.
        r._suche[i - 1].Assign(std::string_view(R.suche[i]).substr(0, 60));
        r.sucheoptionen[i - 1] = R.sucheOptionen[i];
        r._init[i - 1].Assign(std::string_view(R.init[i]).substr(0, 60));
        r._deinit[i - 1].Assign(std::string_view(R.deinit[i]).substr(0, 60));
    }
    r.suchezusatz11 = Byte(R.cbsuchezusatz11_i); r.suchezusatz12 = Byte(R.cbsuchezusatz12_i);
    r.suchezusatz21 = Byte(R.cbsuchezusatz21_i); r.suchezusatz22 = Byte(R.cbsuchezusatz22_i);
    r.suchezusatz31 = Byte(R.cbsuchezusatz31_i); r.suchezusatz32 = Byte(R.cbsuchezusatz32_i);
    r.suchezusatz41 = Byte(R.cbsuchezusatz41_i); r.suchezusatz42 = Byte(R.cbsuchezusatz42_i);
    for (std::size_t i = 1; i <= 10; ++i) {
        r.Tel1Init[i - 1].Assign(std::string_view(R.init1[i]).substr(0, 20));
        r.Tel2Init[i - 1].Assign(std::string_view(R.init2[i]).substr(0, 20));
    }
    // The row is written twice. This time just the search and init texts have changed; the write
    // further down carries all the fields, and its result is the one that counts.
    t.setRec(r);
    t.Change();

    // A combo box without a selection has index -1, and Speichere then leaves the value read from
    // the row.
    Speichere(r._Handshake, R.comboHandshake_i);
    Speichere(r._Stopbit, R.combostopbit_i);
    Speichere(r._Datenbit, R.combodatenbit_i);
    Speichere(r._Paritaet, R.comboparity_i);
    Speichere(r._baudrate, R.combobaud_i);
    Speichere(r._Comport, R.comboport_i);
    r.dCW = Schalter(R.ecw_checked);
    r.dSSB = Schalter(R.essb_checked);
    r.ddigirest = Schalter(R.edigirest_checked);
    // Writes an explicit 1 or 2, so from the next load on the switch no longer depends on the
    // remaining digital modes.
    r.dft8ft4 = R.eft8ft4_checked ? 1 : 2;
    r.d160 = Schalter(R.e160_checked); r._d80 = Schalter(R.e80_checked); r.d60 = Schalter(R.e60_checked);
    r.d40 = Schalter(R.e40_checked); r.d30 = Schalter(R.e30_checked); r.d20 = Schalter(R.e20_checked);
    r.d17 = Schalter(R.e17_checked); r.d15 = Schalter(R.e15_checked); r.d12 = Schalter(R.e12_checked);
    r.d10 = Schalter(R.e10_checked); r.d6 = Schalter(R.e6_checked); r.d4 = Schalter(R.e4_checked);
    r.d2 = Schalter(R.e2_checked); r.d07 = Schalter(R.e70_checked); r.d023 = Schalter(R.e23_checked);
    r.d013 = Schalter(R.e13_checked); r.d009 = Schalter(R.e9_checked); r.d006 = Schalter(R.e6c_checked);
    r.d003 = Schalter(R.e3_checked);
    r.acw = Schalter(R.eacw_checked);
    r.assb = Schalter(R.eassb_checked);
    r.adigirest = Schalter(R.eadigirest_checked);
    r.aft8ft4 = R.eaFT8FT4_checked ? 1 : 2;
    r.a160 = Schalter(R.ea160_checked); r._a80 = Schalter(R.ea80_checked); r.a60 = Schalter(R.ea60_checked);
    r.a40 = Schalter(R.ea40_checked); r.a30 = Schalter(R.ea30_checked); r.a20 = Schalter(R.ea20_checked);
    r.a17 = Schalter(R.ea17_checked); r.a15 = Schalter(R.ea15_checked); r.a12 = Schalter(R.ea12_checked);
    r.a10 = Schalter(R.ea10_checked); r.a6 = Schalter(R.ea6_checked); r.a4 = Schalter(R.ea4_checked);
    r.a2 = Schalter(R.ea2_checked); r.a07 = Schalter(R.ea70_checked); r.a023 = Schalter(R.ea23_checked);
    r.a013 = Schalter(R.ea13_checked); r.a009 = Schalter(R.ea9_checked); r.a006 = Schalter(R.ea6c_checked);
    r.a003 = Schalter(R.ea3_checked);
    r.stimmer = Schalter(R.rdxjeder_checked);
    r.stat_neuesdxccgearbeitet = Schalter(R.rdxnichtgearbeitet_checked);
    r.stat_neuesdxccbestaetigt = Schalter(R.rdxnichtbestaetigt_checked);
    r.stat_nichtbandgearbeitet = Schalter(R.rdxnichtbandg_checked);
    r.stat_nichtbandbestaetigt = Schalter(R.rdxnichtbandb_checked);
    r.stat_nichtbandmodegearbeitet = Schalter(R.rdxnichtbandmodeg_checked);
    r.stat_nichtbandmodebestaetigt = Schalter(R.rdxnichtbandmodeb_checked);
    r.wiederholung = R.ewiederholung_b;
    r.zeichnezeit = R.eZeichneZeit_b;
    // The negated switches match the negations in InitDatenRec: a ticked box is stored as 0 in
    // these columns.
    r.tncmeldungen = Schalter(!R.etncecho_checked);
    r.nLEmerken = Schalter(!R.eLEMerken_checked);
    r.LEKarteaktualisieren = Schalter(R.eLEKarteaktualisieren_checked);
    r.zeituebernahme = Schalter(R.eZeituebernahme_checked);
    r.bandplan_ = Schalter(R.eBandplanKlein_checked);
    r.archiv = Schalter(!R.eArchiv_checked);
    r.nPaket = Schalter(!R.ePaket_checked);
    r.NurDX = Schalter(R.cnurDX_checked);
    r.nNurEuropa = Schalter(!R.eNurEuropa_checked);
    // Choice 0 clears both columns, 1 sets the bell alone and 2 sets both, which is how
    // InitDatenRec tells them apart.
    r.alarmklingel = Schalter(R.eakustisch_i > 0);
    r.nAlarmInCW = Schalter(R.eakustisch_i == 2);
    r.alarmAkustischNur = Byte(R.cAkustisch_i);
    r.siota = Schalter(R.ealarmiota_checked);
    r.nAlarmContest = Schalter(!R.ealarmcontest_checked);
    r.nAlarmUrsache = Schalter(!R.ealarmursache_checked);
    r.ssuche = Schalter(R.ealarmsuche_checked);
    r.alarmtalk = Schalter(R.ealarmtalk_checked);
    r.alarmannl = Schalter(R.ealarmlocal_checked);
    r.alarmanna = Schalter(R.ealarmall_checked);
    r.alarmwwv = Schalter(R.ealarmWWV_checked);
    r.nalarmdxcc = Schalter(!R.ealarmDXCC_checked);
    // For a choice from 0 to 2 exactly one of the three columns is set. Loading needs just the
    // last two, because neither of them set already means 0.
    r.LEkleinDX = Schalter(R.eklein_i == 0);
    r.LEkleinAlle = Schalter(R.eklein_i == 1);
    r.LEkleinAlarm = Schalter(R.eklein_i == 2);
    r.automatisch = Schalter(R.estartauto_checked);
    r._hintergrund = Schalter(R.ehintergrund_checked);
    r.zoomoffen = Schalter(R.ezoomoffen_checked);
    r._commfast = Schalter(R.rcommfast_checked);
    r._telnet1 = Schalter(R.etelnet1_checked);
    r.telnet1Host.Assign(std::string_view(R.etelnethost1_text).substr(0, 100));
    r._telnet2 = Schalter(R.etelnet2_checked);
    r.telnet2Host.Assign(std::string_view(R.etelnethost2_text).substr(0, 100));
    r._TNC = Schalter(R.eTNCNutzen_checked);
    r.nVUZazuv = Schalter(!R.cKVClusterCloud_checked);
    r.Clustercache = Schalter(R.ccache_checked);
    r.nLinienMonitor = Schalter(!R.eLinienMonitor_checked);
    r.nLinienAlle = Schalter(!R.eLinienAlle_checked);
    r.AnzeigeTNCTelnet = Schalter(R.eAnzeigeTNCTelnet_checked);
    r.nAnzeigeKarte = Schalter(!R.eAnzeigeKarte_checked);
    r.Absenderkm = Byte(R.rAbsender_i);
    r.KleinReihenfolge = Byte(R.rKleinReihenfolge_i);

    const ToSetupClusterFarben& f = R.farben;
    // Font names are limited to 20 characters before they are converted and stored.
    auto name = [](qkstring20& ziel, const String& s) { ziel.Assign(StringToAnsi(Copy(s, 1, 20))); };
    name(r.FontMonitorName, f.FontMonitorName);
    name(r.FontANNName, f.FontANNName);
    name(r.FontDXName, f.FontDXName);
    name(r.FontAlarmName, f.FontAlarmName);
    r.FontMonitorSize = f.FontMonitorSize;
    r.FontANNSize = f.FontANNSize;
    r.FontDXSize = f.FontDXSize;
    r.FontAlarmSize = f.FontAlarmSize;
    r.FarbeAlarm = f.FarbeAlarm_gc;
    r.FarbeMonitor = f.FarbeMonitor_gc;
    r.FarbeUntergrund = f.FarbeUntergrund_gc;
    r.FarbeSonst = f.FarbeSonst_gc;
    r.FontAlarmColorSonst = f.FontAlarmColorSonst_gc;
    r.FontAlarmColorDX = f.FontAlarmColorDX_gc;
    r.FontAlarmColorSuche = f.FontAlarmColorSuche_gc;
    r.FontANNColor = f.FontANNColor_gc;
    r.FontNormalColor = f.FontNormalColor_gc;
    r.FontAlarmInAlarmColorSonst = f.FontAlarmInAlarmColorSonst_gc;
    r.FontAlarmInAlarmColorDX = f.FontAlarmInAlarmColorDX_gc;
    r.FontAlarmInAlarmColorSuche = f.FontAlarmInAlarmColorSuche_gc;
    r.FontDXColor = f.FontDXColor_gc;
    r.FontDXInDXColor = f.FontDXInDXColor_gc;
    r.sdxccaward = 0;
    r.ohnebefehle = kAn;
    // Marks the row as holding fonts and colours; without it the next load would stay with the
    // defaults.
    r.FontFarbe = kAn;

    // The consent to the cloud: given with the ticked box at OK, not by the click alone.
    if (R.cKVClusterCloud_checked) Setups().getExtern()->NutzeCloudOnlineLog = true;
    if (R.eStandardspalten_checked) {
        auto& sp = Setups().getLayout()->spalten;
        sp.ClusterKleinSpalten.fill(0);
        sp.ClusterGrossSpaltenVollbild.fill(0);
        sp.ClusterGrossSpaltenVerkleinert.fill(0);
    }
    // The automatic column width is kept in the settings object, not in the row, and InitDatenRec
    // reads it from there too.
    Setups().getClusterFenster()->SpaltenbreitenAuto = R.eSpaltenbreitenAuto_checked;

    t.setRec(r);
    Prot(String(u"ClusterSetup Loc2 ") + (r.locsenden ? u"ja" : u"nein"));
    const bool ok = t.Change();
    if (!ok) Prot(u"ClusterSetup Fehler beim Speichern");

    // With this function switched on, the macro, exclusion and VIP files stay as they are on disk.
    // The telnet list has been written above in either case.
    if (!KV7Fkt(eKV7FktRechts)) {
        // The write stands before the && on purpose: if an earlier list has failed, this one is
        // still written, while the failure stays remembered.
        dateienOk = SchreibeListe(R.tsMacros, u"KVCLUSTERMACROS.TXT") && dateienOk;
        dateienOk = SchreibeListe(R.tsAusschluesse, u"VUZIDADUVEDIVEDURADAV.TXT") && dateienOk;
        dateienOk = SchreibeListe(R.tsAlarmVIP, u"KVCLUSTERALARMVIP.TXT") && dateienOk;
    }
    Setups().getExtern()->ExterneLogs.wsjtxanzeigen = R.cwsjtx_b;
    // Rebuilds the cluster settings in memory from the record just handed to the table, so the
    // program works with the new values without a restart.
    Setups().InitClusterPrim(ClusterSetupWerteAus(t.getRec()), false, true);
    Setups().getCluster()->initialisiert = true;

    // A row or list that cannot be written would otherwise lose the user's settings unseen.
    if ((!ok || !dateienOk) && oMessages)
        Messages().qkFehler(Uebersetze(u"Die DX-Cluster-Einstellungen konnten nicht gespeichert werden."));
    return ok;
}

// Runs the dialog once and answers whether it was left with OK. An error while saving is recorded
// but does not change that answer.
bool TClusterSetupEingCtrl::Execute() {
    Spur(u"TClusterSetupEingCtrl.Execute in", 1);
    bool ergebnis = false;
    TClusterSetupEingCtrlRec R;
    // Cleans up on every way out, exceptions included. It must be defined after R, because locals
    // are destroyed in reverse order and its destructor still uses R.
    struct TEnde {
        TClusterSetupEingCtrl& c;
        TClusterSetupEingCtrlRec& R;
        ~TEnde() {
            FreigebenDatenRec(R);
            // The form holds a record of its own with the same kind of lists, so a kept form would
            // otherwise keep them alive until its next use.
            if (c.Form) FreigebenDatenRec(c.Form->Rorig);
            // The form is kept for the next call only if preloading is switched on.
            if (!KV7Fkt(eKV7FktPreload)) c.Form.reset();
            Spur(u"TClusterSetupEingCtrl.Execute out", 2);
        }
    } ende{*this, R};
    // A form built in advance still has the tab and theme values of its construction, so the
    // current ones are passed in before the data.
    if (Form)
        Form->InitMitDaten(tabindex, nurThema);
    else
        Form = std::make_unique<TClusterSetupEingForm>(Application, this, tabindex, nurThema);
    Spur(u"TClusterSetupEingCtrl.Execute 1");
    InitDatenRec(R);
    Form->DatenInForm(R, false);
    const TModalResult mr = Form->ShowTransparentModal(nullptr);
    ergebnis = mr == mrOk;
    if (ergebnis) {
        try {
            Form->DatenAusForm(R);
            // Remembers the last tab, which ShowClusterSetup then returns to its caller. After
            // Cancel the tab passed in stays.
            tabindex = Form->GetLastTabindex();
            SpeichereDatenRec(R);
            // Comes after saving, so that a new connection opens when the changed settings are
            // already in place.
            TClusterSetupEingFkt::ResetClusterSS();
        } catch (const Exception&) {
            ProtokolliereAusnahme(u"TClusterSetupEingCtrl.Execute");  // the result stays as decided
        }
    }
    return ergebnis;
}

void TClusterSetupEingCtrl::EinstellungOnlineLog() { ClusterSetupOnline().DoOnlineLog(true); }

// ---------------------------------------------------------------- function object

void TClusterSetupEingFkt::InitdbVonNull(TdbClustersetupBase& t) {
    // Clears the table object first, then stores the standard values as a new row.
    t.Clear();
    t.setRec(ClusterSetupStandard());
    t.Add();
}

// Does nothing if no source is open. Otherwise the user decides, and a refusal leaves the
// connection running as it was.
void TClusterSetupEingFkt::ResetClusterSS() {
    IClusterSetupLink& l = ClusterSetupLink();
    if (!l.isopen(eDCD_Alle)) return;
    if (!Messages().qkJaNeinFrage(Uebersetze(u"DX-Cluster"), Uebersetze(u"Das Clustersetup wurde verändert."),
                                  Uebersetze(u"Mit geänderten Einstellungen neu verbinden?"), true))
        return;
    // Both arguments are false because this is neither the program's end nor a reason to delete
    // the cluster files. Closing must come first for the sources to be opened anew.
    l.close(false, false, eDCD_Alle);
    l.open(eDCD_Alle);
}

// ---------------------------------------------------------------- kept controller

TClusterSetupEingCtrl* GehaltenerClusterSetupCtrl() { return g_gehalten.get(); }

namespace {
// A kept controller belongs to the setup it was made for. If it has been marked invalid or another
// setup is now active, it is dropped, and the callers build a new one.
void VerwirfUngueltigen() {
    if (g_gehalten && (g_gehalten->PreloadUngueltig || g_gehalten->setupID != Setups().getSetupAllg()->setupid))
        g_gehalten.reset();
}
}  // namespace

// The tab index goes both ways: it selects the page to open and returns the one last used. If the
// dialog fails with an exception, it stays unchanged and the answer is false.
bool ShowClusterSetup(Integer& tabindex, bool nurThema) {
    NurUIThread("ShowClusterSetup");
    VerwirfUngueltigen();
    if (g_gehalten)
        g_gehalten->InitMitDaten(tabindex, nurThema);
    else
        g_gehalten = std::make_unique<TClusterSetupEingCtrl>(tabindex, nurThema);
    // Stamps the controller with the current setup, which VerwirfUngueltigen compares at the next
    // call.
    g_gehalten->setupID = Setups().getSetupAllg()->setupid;
    bool ok = false;
    try {
        ok = g_gehalten->Execute();
        tabindex = g_gehalten->tabindex;
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"TClusterFkt.ShowClusterSetup");  // the dialog failed: not confirmed
        ok = false;
    }
    // Without preloading the controller goes as soon as the dialog is closed; with it, controller
    // and form wait for the next call.
    if (!KV7Fkt(eKV7FktPreload)) g_gehalten.reset();
    return ok;
}

// Answers true only if a controller was built now; false means that a valid one was already
// waiting.
bool LadeVorClusterSetup() {
    Spur(u"TClusterFkt.LadeVorClustersetup in", 1);
    VerwirfUngueltigen();
    bool neu = false;
    if (!g_gehalten) {
        g_gehalten = TClusterSetupEingCtrl::Preload();
        g_gehalten->setupID = Setups().getSetupAllg()->setupid;
        neu = true;
    }
    Spur(u"TClusterFkt.LadeVorClustersetup out", 2);
    return neu;
}

// Also called when the link role is withdrawn, so that no kept form outlives it.
void EntferneSetupPreload() { g_gehalten.reset(); }
