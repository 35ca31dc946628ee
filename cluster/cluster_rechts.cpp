/*
 * Builds the settings panel for the DX cluster and carries its values between the controls, a
 * working record and the stored setups. EinstellungenRechts fills the record and adds the
 * controls, which are tied to the addresses of the record's fields. A change arrives in
 * RechtsAnpassen, which reads the form back, adjusts dependent flags, captions and visibility and
 * then informs the host. SpeichereRechts writes the record to the setups and the current logbook.
 * Handlers that open a setup dialog save first and reload afterwards, so that both sides work on
 * the same state.
 */
#include "cluster/cluster_rechts.h"

#include "cluster/cluster_dialoge.h"
#include "cluster/cluster_fkt.h"
#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/sys/paths.h"
#include "platform/sys/shell.h"
#include "platform/vcl/forms.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/ref/mode_table.h"
#include "ui/rightpanel/rechts_ctrl_basis.h"
#include "ui/widgets/qk_form.h"

#include <algorithm>

namespace {

constexpr auto kMitte = eRechtsCtrlEinstellungenMitte;
// An empty handler for controls whose change is not to call RechtsAnpassen.
const TNotifyEvent kKein;
constexpr Integer kHilfeKontext = 500100001;
constexpr const char16_t* kHilfeSeite = u"https://korvane.example/hilfe/dx-alarm.htm";

String T(const char16_t* s) { return Uebersetze(s); }
String Quote(const String& s) { return u"\"" + s + u"\""; }
// Builds the entry list for combo boxes and radio groups: each text is translated, quoted and
// joined by commas, so an entry may itself contain a comma without being split.
String Komma(std::initializer_list<const char16_t*> l) {
    String s;
    for (const char16_t* e : l) {
        if (!s.empty()) s += u",";
        s += Quote(T(e));
    }
    return s;
}

using TSetupFlag = bool TClusterSetupEingCtrlRec::*;

// The 19 bands of the DX and alarm lists: their band and the two flags.
struct TSpotBand {
    enumClusterRechtsBand band;
    TSetupFlag dx, alarm;
};
// The DX list and the alarm list are both filled in this order. RechtsAnpassen compares their tick
// strings position by position and relies on that, so neither list may get an order of its own.
// The band value of an entry also serves as index into sc_band and kStatBaender.
constexpr TSpotBand kSpotBaender[19] = {
    {eCRB160m, &TClusterSetupEingCtrlRec::e160_checked, &TClusterSetupEingCtrlRec::ea160_checked},
    {eCRB80m, &TClusterSetupEingCtrlRec::e80_checked, &TClusterSetupEingCtrlRec::ea80_checked},
    {eCRB60m, &TClusterSetupEingCtrlRec::e60_checked, &TClusterSetupEingCtrlRec::ea60_checked},
    {eCRB40m, &TClusterSetupEingCtrlRec::e40_checked, &TClusterSetupEingCtrlRec::ea40_checked},
    {eCRB30m, &TClusterSetupEingCtrlRec::e30_checked, &TClusterSetupEingCtrlRec::ea30_checked},
    {eCRB20m, &TClusterSetupEingCtrlRec::e20_checked, &TClusterSetupEingCtrlRec::ea20_checked},
    {eCRB17m, &TClusterSetupEingCtrlRec::e17_checked, &TClusterSetupEingCtrlRec::ea17_checked},
    {eCRB15m, &TClusterSetupEingCtrlRec::e15_checked, &TClusterSetupEingCtrlRec::ea15_checked},
    {eCRB12m, &TClusterSetupEingCtrlRec::e12_checked, &TClusterSetupEingCtrlRec::ea12_checked},
    {eCRB10m, &TClusterSetupEingCtrlRec::e10_checked, &TClusterSetupEingCtrlRec::ea10_checked},
    {eCRB6m, &TClusterSetupEingCtrlRec::e6_checked, &TClusterSetupEingCtrlRec::ea6_checked},
    {eCRB4m, &TClusterSetupEingCtrlRec::e4_checked, &TClusterSetupEingCtrlRec::ea4_checked},
    {eCRB2m, &TClusterSetupEingCtrlRec::e2_checked, &TClusterSetupEingCtrlRec::ea2_checked},
    {eCRB70cm, &TClusterSetupEingCtrlRec::e70_checked, &TClusterSetupEingCtrlRec::ea70_checked},
    {eCRB23cm, &TClusterSetupEingCtrlRec::e23_checked, &TClusterSetupEingCtrlRec::ea23_checked},
    {eCRB13cm, &TClusterSetupEingCtrlRec::e13_checked, &TClusterSetupEingCtrlRec::ea13_checked},
    {eCRB9cm, &TClusterSetupEingCtrlRec::e9_checked, &TClusterSetupEingCtrlRec::ea9_checked},
    {eCRB6cm, &TClusterSetupEingCtrlRec::e6c_checked, &TClusterSetupEingCtrlRec::ea6c_checked},
    {eCRB3cm, &TClusterSetupEingCtrlRec::e3_checked, &TClusterSetupEingCtrlRec::ea3_checked},
};

struct TModeGruppe {
    String TClusterControlRechtsCtrl::*caption;
    TSetupFlag dx, alarm;
};
// The four mode groups of the DX and the alarm list. The caption is a pointer to a member string
// and not a text, because the captions are translated only when the panel is built; it later
// serves as the key for reading the tick back.
const TModeGruppe kModeGruppen[4] = {
    {&TClusterControlRechtsCtrl::sc_ecw, &TClusterSetupEingCtrlRec::ecw_checked, &TClusterSetupEingCtrlRec::eacw_checked},
    {&TClusterControlRechtsCtrl::sc_essb, &TClusterSetupEingCtrlRec::essb_checked,
     &TClusterSetupEingCtrlRec::eassb_checked},
    {&TClusterControlRechtsCtrl::sc_eft8ft4, &TClusterSetupEingCtrlRec::eft8ft4_checked,
     &TClusterSetupEingCtrlRec::eaFT8FT4_checked},
    {&TClusterControlRechtsCtrl::sc_edigirest, &TClusterSetupEingCtrlRec::edigirest_checked,
     &TClusterSetupEingCtrlRec::eadigirest_checked},
};

struct TAlarmArt {
    String TClusterControlRechtsCtrl::*caption;
    TSetupFlag flag;
};
// One entry per tick box of the alarm kinds. The same table fills the list and reads it back, so a
// new kind needs just a line here, its caption and its flag.
const TAlarmArt kAlarmArten[8] = {
    {&TClusterControlRechtsCtrl::sc_ealarmiota, &TClusterSetupEingCtrlRec::ealarmiota_checked},
    {&TClusterControlRechtsCtrl::sc_ealarmsuche, &TClusterSetupEingCtrlRec::ealarmsuche_checked},
    {&TClusterControlRechtsCtrl::sc_ealarmtalk, &TClusterSetupEingCtrlRec::ealarmtalk_checked},
    {&TClusterControlRechtsCtrl::sc_ealarmDXCC, &TClusterSetupEingCtrlRec::ealarmDXCC_checked},
    {&TClusterControlRechtsCtrl::sc_ealarmcontest, &TClusterSetupEingCtrlRec::ealarmcontest_checked},
    {&TClusterControlRechtsCtrl::sc_ealarmlocal, &TClusterSetupEingCtrlRec::ealarmlocal_checked},
    {&TClusterControlRechtsCtrl::sc_ealarmall, &TClusterSetupEingCtrlRec::ealarmall_checked},
    {&TClusterControlRechtsCtrl::sc_ealarmWWV, &TClusterSetupEingCtrlRec::ealarmWWV_checked},
};

// The order is that of the radio buttons under the DXCC alarm rules: index 0 is every DX spot,
// index 6 the DXCC not yet confirmed in band and mode. RechtsAnpassen turns the chosen index into
// these seven flags, one true and six false, so both orders have to change together.
constexpr TSetupFlag kDXCCRegeln[7] = {
    &TClusterSetupEingCtrlRec::rdxjeder_checked,          &TClusterSetupEingCtrlRec::rdxnichtgearbeitet_checked,
    &TClusterSetupEingCtrlRec::rdxnichtbestaetigt_checked, &TClusterSetupEingCtrlRec::rdxnichtbandg_checked,
    &TClusterSetupEingCtrlRec::rdxnichtbandb_checked,      &TClusterSetupEingCtrlRec::rdxnichtbandmodeg_checked,
    &TClusterSetupEingCtrlRec::rdxnichtbandmodeb_checked};

// The logbook's statistics flags: a set flag hides its entry (1,2 cm: shows it).
struct TStatFlag {
    // Getter and setter of one logbook flag, so that loops can handle the statistics lists
    // although each flag has its own pair of methods in the logbook.
    bool (*get)(const TdbProject&);
    void (*set)(TdbProject&, bool);
};
// Makes a table entry from the names of a getter and a setter. The lambdas capture nothing, which
// is what lets them convert to the plain function pointers of TStatFlag.
#define KV_STATFLAG(g, s) \
    TStatFlag { [](const TdbProject& p) { return p.g(); }, [](TdbProject& p, bool b) { p.s(b); } }
// Indexed by the band enumeration and by the loops that also walk sc_band, so the 24 lines must
// stay in the order of both. Two swapped lines would store the tick of one band in the flag of the
// other.
const TStatFlag kStatBaender[24] = {
    KV_STATFLAG(stabcln2189m, setStabcln2189m),
    KV_STATFLAG(stabcln630m, setStabcln630m),
    KV_STATFLAG(stabcln160m, setStabcln160m),
    KV_STATFLAG(stabcln80m, setStabcln80m),
    KV_STATFLAG(stabcln60m, setStabcln60m),
    KV_STATFLAG(stabcln40m, setStabcln40m),
    KV_STATFLAG(stabcln30m, setStabcln30m),
    KV_STATFLAG(stabcln20m, setStabcln20m),
    KV_STATFLAG(stabcln17m, setStabcln17m),
    KV_STATFLAG(stabcln15m, setStabcln15m),
    KV_STATFLAG(stabcln12m, setStabcln12m),
    KV_STATFLAG(stabcln10m, setStabcln10m),
    KV_STATFLAG(stabcln6m, setStabcln6m),
    KV_STATFLAG(stabcln4m, setStabcln4m),
    KV_STATFLAG(stabcln2m, setStabcln2m),
    KV_STATFLAG(stabcln1p25m, setStabcln1p25m),
    KV_STATFLAG(stabcln70c_, setStabcln70c_),
    KV_STATFLAG(stabcln33c, setStabcln33c),
    KV_STATFLAG(stabcln23c, setStabcln23c),
    KV_STATFLAG(stabcln13c, setStabcln13c),
    KV_STATFLAG(stabcln9c, setStabcln9c),
    KV_STATFLAG(stabcln6c, setStabcln6c),
    KV_STATFLAG(stabcln3c, setStabcln3c),
    KV_STATFLAG(stabcl1p2c, setStabcl1p2c),
};
// The order is shared with StatModiNamen. From index 4 on SpeichereRechts also derives a mode code
// from the position: index 4 is "e", index 12 is "m". A line inserted in between would shift these
// codes.
const TStatFlag kStatModi[13] = {
    KV_STATFLAG(stabclncw, setStabclncw),
    KV_STATFLAG(stabclnssb, setStabclnssb),
    KV_STATFLAG(stabclnam, setStabclnam),
    KV_STATFLAG(stabclnfm, setStabclnfm),
    KV_STATFLAG(stabclnrtty, setStabclnrtty),
    KV_STATFLAG(stabclnamtor, setStabclnamtor),
    KV_STATFLAG(stabclnpactor, setStabclnpactor),
    KV_STATFLAG(stabclnfax, setStabclnfax),
    KV_STATFLAG(stabclnatv, setStabclnatv),
    KV_STATFLAG(stabclnsstv, setStabclnsstv),
    KV_STATFLAG(stabclnsonstige, setStabclnsonstige),
    KV_STATFLAG(stabclnpsk, setStabclnpsk),
    KV_STATFLAG(stabclnpacket, setStabclnpacket),
};
// Same order as kStatArtNamen below; the loops use one index for the flag and for its caption.
const TStatFlag kStatArten[6] = {
    KV_STATFLAG(stabclncall, setStabclncall),
    KV_STATFLAG(stabclndxcc, setStabclndxcc),
    KV_STATFLAG(stabclnloc, setStabclnloc),
    KV_STATFLAG(stabclnwae, setStabclnwae),
    KV_STATFLAG(stabclncq, setStabclncq),
    KV_STATFLAG(stabclniota, setStabclniota),
};
#undef KV_STATFLAG
constexpr const char16_t* kStatArtNamen[6] = {u"Call", u"DXCC", u"Locator", u"WAE", u"CQ", u"IOTA"};

// The captions of the 13 statistics modes.
std::array<String, 13> StatModiNamen() {
    // Built anew on each call, since part of the names comes from the mode table and part from the
    // translation. The text is also the key for finding the tick in the list, so filling and
    // reading must get the same names.
    const ToModi& m = Modi();
    return {T(u"CW"),          T(u"SSB"),          T(u"AM"),           T(u"FM"),        m.getModeRTTY(),
            m.getModeAMTOR(),  m.getModePactor(),  m.getModeFAX(),     m.getModeATV(),  m.getModeSSTV(),
            T(u"sonstige"),    T(u"PSK"),          T(u"PACKET")};
}

// Shown in the statistics table: the flag clear, for 1,2 cm set.
bool StatGezeigt(const TdbProject& p, Integer i) {
    // A cleared flag for 20 m means the band is shown, while a cleared flag for 1,2 cm means it is
    // hidden. The same exception is made when the ticks are written back in RechtsAnpassen.
    const bool f = kStatBaender[i].get(p);
    return i == eCRB1p2cm ? f : !f;
}

// The eight columns of the spot lists, in their code order "1".."8".
std::array<String, 8> SpaltenNamen() {
    // Position 0 has code "1", position 7 code "8". The stored column string consists of these
    // codes, so a changed order here would give saved layouts other columns.
    return {u"Call", u"QRG kHz", u"DXCC", u"Beam", u"LotW/eQSL(@)", T(u"Bemerkung"), u"UTC", u"DX de"};
}

// Null without a project list, so callers test the result before they read or write statistics
// flags.
TdbProject* Logbuch() { return oProjecte ? Projecte().getAktProject() : nullptr; }

// The map colour set of the current colour scheme.
struct TKartenSatz {
    // Pointers into the window record handed to KartenSatz. They can be read and written through,
    // and are valid only as long as that record exists.
    TColor *land, *wasser, *loc;
    bool* transparent;
};
// Takes the record by non-const reference because the save writes through the returned pointers.
// The loading code, which only reads, therefore passes a copy of the setup.
TKartenSatz KartenSatz(ToSetupClusterFenster& w) {
    switch (Setups().AktFarbschema()) {
        case eFarbschemaNachtKV5:
        case eFarbschemaNachtKV7:
            return {&w.KarteFestland_nacht_gc, &w.KarteWasser_nacht_gc, &w.KarteLocator_nacht_gc,
                    &w.KarteWassertransparent_nacht};
        case eFarbschemaKontrastKV5:
        case eFarbschemaKontrastKV7:
            return {&w.KarteFestland_kontrast_gc, &w.KarteWasser_kontrast_gc, &w.KarteLocator_kontrast_gc,
                    &w.KarteWassertransparent_kontrast};
        default:
            return {&w.KarteFestland_bunt_gc, &w.KarteWasser_bunt_gc, &w.KarteLocator_bunt_gc,
                    &w.KarteWassertransparent_bunt};
    }
}

// A font travels through its control as one text: name and size, here "Name;10;;", with the
// remaining fields left empty.
String Schrift(const String& name, Byte groesse) { return name + u";" + IntToStr(groesse) + u";;"; }
// The reverse of Schrift: CSV field 1 is the name and field 2 the size. The size is cut to its low
// byte, because the setup stores it in one byte.
void SchriftZurueck(const String& s, String& name, Byte& groesse) {
    name = Strings().FindeWertCSV(1, s, true);
    groesse = Byte(Strings().StrToInt_(Strings().FindeWertCSV(2, s, true)) & 0xFF);
}

String Dir(const char16_t* name) { return Setups().getDirs()->DirEinstellungen + name; }

}  // namespace

// ---------------------------------------------------------------------------------------------
// Helpers

String ClusterSpaltenText(const String& BrowSpalten) {
    // The order of the codes is the order of the entries. "31" gives DXCC(x) and Call(x), followed
    // by the six other columns without the mark, so that the user can still tick them. An empty
    // string means that no choice is stored, and all eight columns appear ticked. Characters
    // outside "1" to "8" are skipped.
    const auto namen = SpaltenNamen();
    String s;
    if (BrowSpalten.empty()) {
        for (const String& n : namen) s += Quote(n + u"(x)") + u",";
    } else {
        for (Char c : BrowSpalten)
            if (c >= u'1' && c <= u'8') s += Quote(namen[size_t(c - u'1')] + u"(x)") + u",";
        // The search for the bare name also finds the entry with the mark, so columns added above
        // are not listed a second time.
        for (const String& n : namen)
            if (s.find(n) == String::npos) s += Quote(n) + u",";
    }
    if (!s.empty()) s.pop_back();
    return s;
}

String ClusterBrowSpalten(const String& spalten) {
    const auto namen = SpaltenNamen();
    String ohne;
    // The quotes are taken out beforehand and the list's own quote handling is switched off below,
    // so that the entries compare directly with the column names.
    for (Char c : spalten)
        if (c != u'"') ohne += c;
    TStringList l;
    // Without the strict setting such a string list also splits at blanks, and "QRG kHz(x)" would
    // fall into two parts that match no column.
    l.SetStrictDelimiter(true);
    l.SetDelimiter(u',');
    l.SetQuoteChar(0);
    l.SetDelimitedText(ohne);
    String r;
    // Only entries with the mark (x) yield a code, in the order of the list: DXCC(x), Call(x),
    // Beam becomes "31". Together with ClusterSpaltenText this keeps both choice and order of the
    // columns.
    for (Integer i = 0; i < l.Count(); ++i)
        for (size_t k = 0; k < namen.size(); ++k)
            if (l[i] == namen[k] + u"(x)") r += Char(u'1' + k);
    return r;
}

// Turns the text of a minutes field into a value from 0 to 99. " 15 " gives 15 and "250" gives 99;
// empty text, "2,5", "-3" and "abc" give 0. The limit is applied before the cast, so a large
// number cannot wrap around in the byte.
Byte ClusterMinutenWert(const String& s) {
    const String t = Trim(s);
    if (t.empty() || t.find(u',') != String::npos) return 0;
    Int64 v = 0;
    if (!TryStrToInt64(t, v) || v < 0) return 0;
    return Byte(std::min<Int64>(v, 99));
}

std::vector<String> ClusterDateiEintraege(const String& name) {
    std::vector<String> r;
    // A missing file is a normal case and gives an empty list without a log entry. A file that
    // cannot be read also gives an empty list, but the exception is logged.
    const String datei = Setups().getDirs()->DirEinstellungen + name;
    if (!FileExists(datei)) return r;
    TStringList l;
    try {
        l.LoadFromFile(datei, TEncoding::ANSI);
    } catch (const Exception&) {
        ProtokolliereAusnahme(u"ClusterDateiEintraege");
        return r;
    }
    // A "#" anywhere in the line excludes it, not only one at the beginning. Empty lines are
    // dropped as well, so the caller gets entries with text in them.
    for (Integer i = 0; i < l.Count(); ++i)
        if (!l[i].empty() && l[i].find(u'#') == String::npos) r.push_back(l[i]);
    return r;
}

// ---------------------------------------------------------------------------------------------
// Life

TClusterControlRechtsCtrl::TClusterControlRechtsCtrl(TqkForm* RechtsOwner_, bool InUnterEbene,
                                                     TClusterRechtsAktualisierenproc proc)
    : TControlRechtsCtrlCustom(RechtsOwner_, eFarbNrZARador, InUnterEbene) {
    init(RechtsOwner_, InUnterEbene, std::move(proc));
}

TClusterControlRechtsCtrl::~TClusterControlRechtsCtrl() {
    // The setup record holds data that TClusterSetupEingCtrl prepared and has to release, so this
    // comes before the object itself is dropped.
    TClusterSetupEingCtrl::FreigebenDatenRec(RechtsRec.Setup);
    ClusterSetupEingCtrl.reset();
}

void TClusterControlRechtsCtrl::init(TqkForm* RechtsOwner_, bool InUnterEbene, TClusterRechtsAktualisierenproc proc) {
    Init(RechtsOwner_, eFarbNrZARador, InUnterEbene);
    ClusterRechtsAktualisierenproc = std::move(proc);
}

// Null when the panel sits in a window that does not offer the cluster window's interface. That
// decides about the map group, the switch for map and table, and the option to maximise the list.
IClusterRechtsFenster* TClusterControlRechtsCtrl::ClusterFenster() const {
    return dynamic_cast<IClusterRechtsFenster*>(RechtsOwner);
}

// 0 for a host that is not an entry form. In EinstellungenRechts the values 1 and 2 add the group
// for the small window, and 1 also leaves out the groups for start, fonts, statistics and further
// settings.
Byte TClusterControlRechtsCtrl::LEClusterArt() const {
    if (!TLogeingamFkt::FormIstLE(RechtsOwner)) return 0;
    return TLogeingamFkt::LEmitCluster(dynamic_cast<TLogEingabeAM*>(RechtsOwner));
}

void TClusterControlRechtsCtrl::MeldeListenAenderung() {
    // The three arguments stand for lists, map and statistics; each of the three methods sets one
    // of them, so the host redraws only that part. Without a callback nothing happens.
    if (ClusterRechtsAktualisierenproc) ClusterRechtsAktualisierenproc(true, false, false);
}
void TClusterControlRechtsCtrl::MeldeKartenAenderung() {
    if (ClusterRechtsAktualisierenproc) ClusterRechtsAktualisierenproc(false, true, false);
}
void TClusterControlRechtsCtrl::MeldeStatAenderung() {
    if (ClusterRechtsAktualisierenproc) ClusterRechtsAktualisierenproc(false, false, true);
}

// ---------------------------------------------------------------------------------------------
// Loading

void TClusterControlRechtsCtrl::LadeClusteradressen() {
    TClusterRechtsRec& R = RechtsRec;
    // Fills two things in step: the host lines in tsTelnet and the quoted names for the combo
    // boxes. An index chosen in a box is used directly as an index into tsTelnet, so each line
    // there must have exactly one name at the same position.
    sClusteradressen.clear();
    R.iclusteradressen1_i = R.iclusteradressen2_i = -1;
    std::vector<String> namen;
    auto anhaengen = [&](String name) {
        // An entry whose name is already taken gets "(2)" appended, so that two addresses with the
        // same name can be told apart in the box. The host line itself stays unchanged.
        if (std::find(namen.begin(), namen.end(), name) != namen.end()) name += u"(2)";
        namen.push_back(name);
        if (!sClusteradressen.empty()) sClusteradressen += u",";
        sClusteradressen += Quote(name);
    };
    // The loops below and the combo boxes need a list, so an empty one is made when the setup
    // brought none.
    if (!R.Setup.tsTelnet) R.Setup.tsTelnet = std::make_shared<TStringList>();
    TStringList& ts = *R.Setup.tsTelnet;
    const String host1 = AnsiToString(R.Setup.etelnethost1_text), host2 = AnsiToString(R.Setup.etelnethost2_text);
    for (Integer i = 0; i < ts.Count(); ++i) {
        // The first CSV field is the name that is shown, while the comparison with the saved host
        // uses the complete line. An address whose name stayed but whose other fields changed is
        // therefore not recognised as the saved one.
        anhaengen(Strings().FindeWertCSV(1, ts[i], true));
        if (ts[i] == host1) R.iclusteradressen1_i = i;
        if (ts[i] == host2) R.iclusteradressen2_i = i;
    }
    // A saved host that is missing from the address list is appended to lines and names together.
    // With three lines in the list it gets index 3, and the box can show the host in use. An empty
    // host keeps index -1, meaning nothing is selected.
    auto nachtragen = [&](const String& host, Integer& index) {
        if (index >= 0 || host.empty()) return;
        ts.Add(host);
        index = ts.Count() - 1;
        anhaengen(Strings().FindeWertCSV(1, host, true));
    };
    nachtragen(host1, R.iclusteradressen1_i);
    nachtragen(host2, R.iclusteradressen2_i);
}

void TClusterControlRechtsCtrl::SetzeKartenfarbenStandard() {
    // Sets the record to the default map colours for the current colour scheme. It starts from the
    // neutral colours and then replaces the land colour in some cases. The stored setup is not
    // touched, so the caller has to save if the result is to last.
    TClusterRechtsRec& R = RechtsRec;
    const ToSetupClusterFenster& w = *Setups().getClusterFenster();
    const enumFarbschema schema = Setups().AktFarbschema();
    R.KarteFestland_gc = Setups().GetKarteFarbeNeutral_Festland();
    R.KarteLocFarbe_gc = Setups().GetKarteFarbeNeutral_Loc();
    R.KarteWasserFarbe_gc = Setups().GetKarteFarbeNeutral_Wasser();
    R.KarteLocFett_b = false;
    R.KarteWasserTransparent_b = true;
    const bool nacht = schema == eFarbschemaNachtKV5 || schema == eFarbschemaNachtKV7;
    // The first night scheme has a fixed land colour. The other value applies when the older
    // contrast option is off and the scheme is neither of the two excluded here; otherwise the
    // neutral land colour set above stays.
    if (schema == eFarbschemaNachtKV5)
        R.KarteFestland_gc = 8421504;
    else if (!w.ClusterKarteKontrast_alt && schema != eFarbschemaNachtKV7 && schema != eFarbschemaKontrastKV7)
        R.KarteFestland_gc = 16777215;
    // The older option for black lettering comes last and therefore wins over the land colour
    // chosen above. It also switches the locator lettering to bold.
    if (w.ClusterKarteSchriftschwarz_alt) {
        R.KarteFestland_gc = nacht ? 16777215 : 0;
        R.KarteLocFett_b = true;
    }
}

void TClusterControlRechtsCtrl::LadeQSLFarben() {
    const ToSetupQSL& q = *Setups().getQSL();
    // The setup counts its colours from 1, the record from 0, so setup entries 1 to 5 land in 0 to
    // 4. SpeichereRechts shifts them back the same way.
    for (size_t i = 0; i < 5; ++i) RechtsRec.pqslfarbe_gc[i] = q.QSLfarbe_gc[i + 1];
    // The second copy keeps the loaded value. The save compares the two and writes only when they
    // differ.
    RechtsRec.StatGearbeitetPanel_gc = RechtsRec.StatGearbeitetPanel_sik = Setups().FarbeStatEmpfang_gc;
}

void TClusterControlRechtsCtrl::Neuladen() {
    // Releases what the record holds before it is filled again. The record stays where it is, so
    // controls tied to its fields remain connected, but they show new values only after an update
    // of the element.
    TClusterSetupEingCtrl::FreigebenDatenRec(RechtsRec.Setup);
    TClusterSetupEingCtrl::InitDatenRec(RechtsRec.Setup);
}

void TClusterControlRechtsCtrl::EinstellungenRechts() {
    // An id of 0 means that the control was not built. Which groups exist depends on the host, on
    // expert mode and on the level, and the reactions skip a control whose id is 0. Clearing them
    // first keeps ids of a former build from being used.
    IDRec = TClusterRechtsIDRec{};
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    DatenInitialisiert = true;
    Spur(u"EinstellungenRechts", u" in");
    TClusterRechtsRec& R = RechtsRec;
    TClusterSetupEingCtrlRec& S = R.Setup;
    // SpeichereRechts writes the cluster setup only if this object exists, so a panel that was not
    // built leaves that setup alone.
    ClusterSetupEingCtrl = std::make_unique<TClusterSetupEingCtrl>(0, false);
    Neuladen();
    const ToSetupClusterFenster& w = *Setups().getClusterFenster();
    R.ModiAlarmWieDX_b = w.Modi_AlarmWieDX;
    R.BaenderAlarmWieDX_b = w.Baender_AlarmWieDX;
    R.ModiStatTabelleWieDX_b = w.Modi_StatTabWieDX;
    R.BaenderStatTabelleWieDX_b = w.Baender_StatTabWieDX;
    LadeClusteradressen();
    {
        // KartenSatz needs a record it may write to, so it works on a copy. The values are taken
        // out of it before the defaults are set.
        ToSetupClusterFenster kopie = w;
        const TKartenSatz k = KartenSatz(kopie);
        const TColor land = *k.land, wasser = *k.wasser, loc = *k.loc;
        const bool transparent = *k.transparent, fett = w.KarteLocFett;
        SetzeKartenfarbenStandard();
        // The save stores 0 for a colour that equals the neutral one. So 0 means "use the
        // default", and the defaults set just above stay in place for it. If land and water are
        // both 0, the stored set is not applied at all, and transparency and bold type also keep
        // their defaults.
        if (!(land == 0 && wasser == 0)) {
            if (wasser > 0) R.KarteWasserFarbe_gc = wasser;
            if (land > 0) R.KarteFestland_gc = land;
            if (loc > 0) R.KarteLocFarbe_gc = loc;
            R.KarteWasserTransparent_b = transparent;
            R.KarteLocFett_b = fett;
        }
    }
    R.KarteShapesgross_b = w.KarteShapesgross;
    R.BrowMax_b = w.BrowMax;
    LadeQSLFarben();
    R.StatTabelleSchriftAnpassen_b = R.StatTabelleSchriftAnpassen_sik = Setups().getStatistik()->StatTabelleSchriftAnpassen;
    R.spaltenlinien_b = w.Spaltenlinien;
    R.BandplanGross_b = w.BandplanGross;
    R.BandplanModi_b = w.BandplanModi;
    R.DXCCName_b = w.DXCCname;
    R.DXCCFlagge_b = w.DXCCflagge;
    R.GridMuster_b = w.MitGridMuster;
    R.AlarmUrsache_b = Setups().getCluster()->Alarm.alarmUrsache;
    altspalten = w.BrowSpalten;
    const bool fenster = ClusterFenster() != nullptr;
    const Byte leArt = LEClusterArt();
    R.spalten_s = ClusterSpaltenText(w.BrowSpalten);
    // Turns the seven flags into the index of the radio group. If more than one is set, the last
    // one counts; if none is set, the index keeps the value it had.
    for (Integer i = 0; i < 7; ++i)
        if (S.*kDXCCRegeln[i]) R.eDXCCAlarm_i = i;
    // Name and size are separate in the setup but one text in the font control. RechtsAnpassen
    // splits the text again after each change.
    R.SchriftMonitor_s = Schrift(S.farben.FontMonitorName, S.farben.FontMonitorSize);
    R.SchriftDX_s = Schrift(S.farben.FontDXName, S.farben.FontDXSize);
    R.SchriftANN_s = Schrift(S.farben.FontANNName, S.farben.FontANNSize);
    R.SchriftAlarm_s = Schrift(S.farben.FontAlarmName, S.farben.FontAlarmSize);
    R.ZeichneZeit_s = IntToStr(S.eZeichneZeit_b);
    R.wiederholung_s = IntToStr(S.ewiederholung_b);
    R.DBListe_HintLabel_b = R.DBListe_HintLabel_sik = Setups().getLayout()->DBListe_HintLabel;

    // The captions are kept in members because they do two jobs: they label the tick boxes, and
    // RechtsAnpassen later finds a box by exactly this text. Writing a slightly different text at
    // one of the two places would make the lookup miss its box.
    sc_BrowMax = T(u"Anzahl angezeigter Clustermeldungen maximieren");
    sc_eAnzeigeTNCTelnet = T(u"In der ersten Meldungsspalte anzeigen, von welchem Kanal die Meldung kommt");
    sc_eLEMerken = T(u"Zuletzt geöffnetes Clusterfenster (Monitor, DX, Alarm) merken");
    sc_eArchiv = T(u"Aktuelle DX-Meldungen in das DX-Spot-Archiv übernehmen für spätere Recherchen");
    sc_ePaket = T(u"Meldungseingang paketweise (empfohlen)");
    sc_eZeituebernahme =
        T(u"Bei Übernahme einer Meldung in das QSO-Fenster auch die Zeit aus der Clustermeldung übernehmen.");
    sc_SpaltenbreitenAuto = T(u"Spaltenbreiten automatisch (empfohlen)");
    sc_Spaltenlinien = T(u"senkrechte Trennlinien");
    sc_Alarmursache = T(u"Alarmursache in der Bemerkungsspalte anzeigen");
    sc_DXCCName = T(u"Landesname in der DXCC-Spalte anzeigen");
    sc_DXCCFlagge = T(u"Landesflagge in der DXCC-Spalte anzeigen");
    sc_ealarmiota = T(u"IOTA");
    sc_ealarmsuche = T(u"Suchbegriff");
    sc_ealarmtalk = T(u"Talk");
    sc_ealarmDXCC = T(u"DXCC");
    sc_ealarmcontest = T(u"neue Multies im Contest");
    sc_ealarmlocal = T(u"ANN TO LOCAL");
    sc_ealarmall = T(u"ANN TO ALL");
    sc_ealarmWWV = T(u"WWV");
    sc_ecw = T(u"CW");
    sc_essb = T(u"Phone");
    sc_eft8ft4 = T(u"FT8, FT4");
    sc_edigirest = T(u"Digital, andere");
    constexpr const char16_t* baender[eCRBAnzahl] = {
        u"2189 m", u"630 m", u"160 m", u"80 m", u"60 m", u"40 m",   u"30 m", u"20 m",  u"17 m", u"15 m", u"12 m",  u"10 m",
        u"6 m",    u"4 m",   u"2 m",   u"1,25m", u"70 cm", u"33 cm", u"23 cm", u"13 cm", u"9 cm", u"6 cm", u"3 cm", u"1,2 cm"};
    // sc_band is filled in the order of the band enumeration, so it can be indexed with a band
    // value as well as with the loop counter of the statistics list.
    for (size_t i = 0; i < eCRBAnzahl; ++i) sc_band[i] = T(baender[i]);
    // A new build starts with the VIP terms hidden, which has to agree with the controls that are
    // added as invisible further down.
    AlarmVIPvisible = false;

    // The one handler shared by nearly all controls. It gets the control as sender, and
    // RechtsAnpassen finds out from it which field of the record was changed.
    const TNotifyEvent anpassen = [this](TObject* o) { RechtsAnpassen(o); };
    // Turns a member function into an event for a link or button. It holds this object's pointer,
    // so the panel must not outlive the object.
    auto link = [this](void (TClusterControlRechtsCtrl::*h)(TObject*)) {
        return TNotifyEvent([this, h](TObject* o) { (this->*h)(o); });
    };
    auto gruppe = [&](const char16_t* titel, const String& unter, const char16_t* kurz) {
        r->AddStdGruppe(u"<b>" + T(titel) + u"</b>" + unter, T(kurz), false, kKein, String(), eRechtsCtrlFeldtypNone,
                        nullptr, kKein);
    };
    auto kapitel = [&](const char16_t* ueber, const char16_t* anm, const String& caption, Integer& id) {
        // The caption is the short summary beside the chapter title, such as the chosen bands. It
        // is replaced when the settings it sums up change.
        r->AddStdKapitelEx(T(ueber), T(anm), caption, true, eRechtsCtrlFeldtypNone, String(), nullptr, String(),
                           nullptr, kKein, kMitte, false);
        // Chapters remember the last id plus one, whereas lists and fields use the last id itself.
        // This number is what the reactions pass on when they replace the summary.
        id = r->GetLastID() + 1;
    };
    auto liste = [&](String* var, Integer spalten, Integer& id) {
        // The string variable receives the ticks of the whole list, and its address identifies the
        // list as the source of a change. The single flags are read separately, by id and caption.
        r->AddStdCheckListBox(String(), var, anpassen, spalten, kMitte);
        id = r->GetLastID();
    };
    auto checkbox = [&](const char16_t* caption, bool* var) {
        r->AddStdCheckbox(T(caption), var, anpassen, false, kMitte, 0);
    };
    // Without expert mode several groups are missing, among them those for alarm bands and modes.
    // Their ids stay 0, and the matching flags keep the values that were loaded.
    const bool experte = r->Expertenmodus();

    // 0. header
    if (!inunterebene) {
        r->SetFarbNr(eFarbNrZARador);
        r->SetModulIndex(eHauptModul_Cluster);
        r->SetExpertenModusVisible(true);
        r->AddStdHeader(T(u"Einstellungen DX-Alarm"), T(u"DX-Alarm-Einstellungen"));
    }

    // 1. channels
    r->AddStdGruppe(GruppeTextKanaele(), T(u"Kanäle wählen"), false, kKein, String(), eRechtsCtrlFeldtypNone, nullptr,
                    kKein);
    IDRec.ID_Gruppe_Kanaele = r->GetLastID();
    r->AddStdAbsatz(false, kMitte);
    r->AddStdAnmerkung(T(u"Im DX-Alarm-Fenster können Meldungen aus sehr unterschiedlichen Kanälen gleichwertig "
                         u"angezeigt werden."),
                       kMitte);
    // Adds the block for one internet cluster: switch, address box and links. Both channels share
    // the address list but have their own index. The picture name is a stem, and "_aktiv" or
    // "_inaktiv" is appended for the two states of the switch.
    auto internet = [&](const char16_t* titel, const char16_t* hint, bool* schalter, const char16_t* bild,
                        Integer* adresse) {
        r->AddStdAbsatz(true, kMitte);
        r->AddStdKapitel(T(titel), true, eRechtsCtrlSwitch, T(hint), schalter, String(), nullptr, anpassen, kMitte,
                         false, String());
        r->SetLastAddImage(String(bild) + u"_aktiv", String(bild) + u"_inaktiv");
        r->AddStdAnmerkung(T(u"DX-Cluster aus dem Internet mit einer Telnet-Adresse.") + u"\r\n" +
                               T(u"Falls zwei Internetcluster verwendet werden, ist für jeden der beiden "
                                 u"Internet-Kanäle eine eigene Clusteradresse auszuwählen."),
                           kMitte);
        r->AddStdComboauswahl(T(u"Cluster-Adresse auswählen"), sClusteradressen, adresse, anpassen, kMitte);
        r->AddStdLabel(u" ", kMitte);
        r->AddStdInternLink(T(u"Clusteradressen neu einzutragen oder ändern"),
                            link(&TClusterControlRechtsCtrl::ZeigeClusteradressenSetup), String(), kMitte);
        r->AddStdInternLink(T(u"Initialisierungskommandos für den Internetcluster öffnen"),
                            link(&TClusterControlRechtsCtrl::ZeigeTelnetInitSetup), String(), kMitte);
        r->AddStdLabel(u" ", kMitte);
    };
    internet(u"Internetcluster 1", u"Internetcluster 1 nutzen", &S.etelnet1_checked, u"rechtstelnet1svg",
             &R.iclusteradressen1_i);
    internet(u"Internetcluster 2", u"Internetcluster 2 nutzen", &S.etelnet2_checked, u"rechtstelnet2svg",
             &R.iclusteradressen2_i);
    r->AddStdAbsatz(true, kMitte);
    r->AddStdKapitel(T(u"TNC"), true, eRechtsCtrlSwitch, T(u"TNC nutzen"), &S.eTNCNutzen_checked, String(), nullptr,
                     anpassen, kMitte, false, String());
    r->SetLastAddImage(u"rechtstncsvg_aktiv", u"rechtstncsvg_inaktiv");
    r->AddStdAnmerkung(T(u"Den folgenden Schalter nur aktivieren, wenn ein TNC angeschlossen ist."), kMitte);
    checkbox(u"Gesendete Meldung als Echo anzeigen", &S.etncecho_checked);
    r->AddStdLabel(u" ", kMitte);
    r->AddStdInternLink(T(u"TNC-Konfiguration öffnen"), link(&TClusterControlRechtsCtrl::ZeigeTNCSetup), String(),
                        kMitte);
    r->AddStdLabel(u" ", kMitte);
    r->AddStdEndGruppe();

    // 2. start and window
    if (leArt != 1) {
        // Start and window options are left out when the host's kind is 1. The group for the small
        // window further down then offers the two start options instead, under captions of its
        // own.
        gruppe(u"Start && Fenster",
               T(u"Autostart") + u", " + T(u"Band-/Modeschalter") + u", " + T(u"Karte") + u", " + T(u"Statistik"),
               u"Start && Fenster");
        IDRec.ID_GruppeBtn_Allgemein = r->GetLastID() + 1;
        kapitel(u"Autostart && Hintergrundaktivität", u"Wann soll die DX-Alarm-Verbindung aktiv sein?",
                KapitelTextAutostart(), IDRec.ID_KapitelBtn_Autostart);
        liste(&R.varautostart_s, 1, IDRec.ID_Checklistbox_Autostart);
        s_anzeigestartauto = T(u"Verbindung mit ausgewählten Kanälen automatisch herstellen, wenn DX-Alarm-Fenster "
                               u"oder QSO-Eingabefenster geöffnet wird:");
        s_anzeigehintergrund = T(u"Nach dem Schließen des Fensters weiterhin auf Empfang bleiben, um später "
                                 u"zwischenzeitlich empfangene Meldungen anzuschauen.");
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Autostart, s_anzeigestartauto, S.estartauto_checked, true, true);
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Autostart, s_anzeigehintergrund, S.ehintergrund_checked, true,
                                  true);
        // In the cluster window the chapter also covers the switch for map and table, so its title
        // names the partial windows too. Elsewhere only the band and mode bar is left to be set.
        s_anzeigegross = fenster ? T(u"Teilfenster && Band-/Mode-Leiste") : T(u"Band-/Mode-Leiste");
        r->AddStdKapitelEx(s_anzeigegross, T(u"Darstellung von Zusatzinformationen"), KapitelTextAnzeigegross(), true,
                           eRechtsCtrlFeldtypNone, String(), nullptr, String(), nullptr, kKein, kMitte, false);
        IDRec.ID_KapitelBtn_Anzeigegross = r->GetLastID() + 1;
        if (fenster)
            r->AddStdSwitch(T(u"Karte und Statistiktabelle anzeigen"), &S.eAnzeigeKarte_checked, anpassen, false, true,
                            kMitte);
        liste(&R.varanzeigegross_s, 1, IDRec.ID_Checklistbox_AnzeigeGross);
        // Both captions have the same text, but only one box is added. In the cluster window it
        // stands for BandplanGross_b of the window record, elsewhere for eBandplanKlein_checked of
        // the cluster setup. Reading it back makes the same distinction.
        s_anzeigebandplangross = s_anzeigebandplanklein = T(u"Bandauswahl-Leiste immer sichtbar.");
        s_anzeigebandplanmodi = T(u"In der Bandauswahl-Leiste auch Modi anzeigen.");
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_AnzeigeGross,
                                  fenster ? s_anzeigebandplangross : s_anzeigebandplanklein,
                                  fenster ? R.BandplanGross_b : S.eBandplanKlein_checked, true, true);
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_AnzeigeGross, s_anzeigebandplanmodi, R.BandplanModi_b, true,
                                  true);
        r->AddStdEndGruppe();
    }

    // 3. the small window
    if (leArt == 1 || leArt == 2) {
        // Present for host kinds 1 and 2. With kind 2 the start group above exists as well, so the
        // start and background flags appear in two lists; RechtsAnpassen reads the list that was
        // changed.
        r->AddStdGruppe(T(u"Anzeigeeinstellungen für kleines Clusterfenster"), T(u"Anzeige"), false, kKein, String(),
                        eRechtsCtrlFeldtypNone, nullptr, kKein);
        r->AddStdAbsatz(true, kMitte);
        r->AddStdAnmerkung(T(u"Durch Klick mit der rechten Maustaste in das kleine Clusterfenster kann die Verbindung "
                             u"hergestellt und getrennt werden."),
                           kMitte);
        liste(&R.varanzeigeklein_s, 1, IDRec.ID_Checklistbox_AnzeigeKlein);
        s_anzeigestartautoklein = T(u"Verbindung mit ausgewählten Kanälen automatisch herstellen, wenn "
                                    u"DX-Alarm-Fenster oder QSO-Eingabefenster geöffnet wird:");
        s_anzeigehintergrundklein = T(u"Nach dem Schließen des Fensters weiterhin auf Empfang bleiben, um später "
                                      u"zwischenzeitlich empfangene Meldungen anzuschauen.");
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_AnzeigeKlein, s_anzeigestartautoklein, S.estartauto_checked,
                                  true, true);
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_AnzeigeKlein, s_anzeigehintergrundklein,
                                  S.ehintergrund_checked, true, true);
        // The position of an entry is the stored value, so the order of the three lists must not
        // change while saved setups exist. The same holds for the other radio groups and combo
        // boxes that are tied directly to a setup field.
        r->AddStdRadiogroup(T(u"Meldungen"), &S.eklein_i, anpassen, Komma({u"DX-Spots", u"Monitor", u"Alarm-Spots"}), 2,
                            eRechtsCtrlStd, kMitte);
        const String teil = T(u"Call") + u" - " + T(u"Frequenz") + u" - ";
        r->AddStdRadiogroup(T(u"Reihenfolge"), &S.rKleinReihenfolge_i, anpassen,
                            Quote(teil + T(u"DXCC")) + u"," + Quote(teil + T(u"Zeit")) + u"," + Quote(teil + T(u"IOTA")),
                            1, eRechtsCtrlStd, kMitte);
        r->AddStdEndGruppe();
    }

    // 4. bands and modes
    gruppe(u"Bänder && Modi", T(u"für DX-Meldungen und Alarm-Meldungen"), u"Bänder und Modi");
    kapitel(u"Modi der DX-Spots", u"In der DX-Spot-Liste erscheinen nur Meldungen der aktivierten Modi.",
            KapitelTextModi(), IDRec.ID_KapitelBtn_Modi);
    liste(&R.varmodi_s, 4, IDRec.ID_Checklistbox_Modi);
    // The ticks come from the setup record and the captions through the member pointer. The alarm
    // list below runs over the same table, which makes position 2 the same mode group in both
    // lists.
    for (const TModeGruppe& m : kModeGruppen)
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Modi, this->*m.caption, S.*m.dx, true, true);
    kapitel(u"Bänder der DX-Spots", u"In der DX-Spot-Liste erscheinen nur Meldungen der aktivierten Bänder.",
            KapitelTextBaender(), IDRec.ID_KapitelBtn_Baender);
    liste(&R.varbaender_s, 5, IDRec.ID_Checklistbox_Baender);
    for (const TSpotBand& b : kSpotBaender)
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Baender, sc_band[b.band], S.*b.dx, true, true);
    if (experte) {
        kapitel(u"Modi der Alarm-Spots", u"In der Alarm-Spot-Liste erscheinen nur Meldungen der aktivierten Modi.",
                KapitelTextModiAlarm(), IDRec.ID_KapitelBtn_ModiAlarm);
        checkbox(u"gleiche Modi wie bei DX-Spots", &R.ModiAlarmWieDX_b);
        liste(&R.varmodialarm_s, 5, IDRec.ID_Checklistbox_ModiAlarm);
        // While the alarm follows the DX modes, its own list is hidden but still exists. Its flags
        // are then overwritten with the DX flags when the panel is saved.
        r->SetLastAddVisible(!R.ModiAlarmWieDX_b);
        for (const TModeGruppe& m : kModeGruppen)
            r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_ModiAlarm, this->*m.caption, S.*m.alarm, true, true);
        kapitel(u"Bänder der Alarm-Spots", u"In der Alarm-Spot-Liste erscheinen nur Meldungen der aktivierten Bänder.",
                KapitelTextBaenderAlarm(), IDRec.ID_KapitelBtn_BaenderAlarm);
        checkbox(u"gleiche Bänder wie bei DX-Spots", &R.BaenderAlarmWieDX_b);
        liste(&R.varbaenderalarm_s, 5, IDRec.ID_Checklistbox_BaenderAlarm);
        // As with the modes: hidden as long as the alarm bands follow the DX bands, and shown
        // again by RechtsAnpassen when the box above is cleared.
        r->SetLastAddVisible(!R.BaenderAlarmWieDX_b);
        for (const TSpotBand& b : kSpotBaender)
            r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_BaenderAlarm, sc_band[b.band], S.*b.alarm, true, true);
    }
    r->AddStdEndGruppe();

    // 5. never shown
    if (experte) {
        gruppe(u"Nicht anzeigen", T(u"Festlegen, welche Meldungen nie erscheinen sollen"), u"Meldungen");
        kapitel(u"Zugelassene Absender",
                u"Bei Meldungen, die nicht interessant sind, DX- und Alarm-Spots unterdrücken.",
                KapitelTextNichtanzeigen(), IDRec.ID_KapitelBtn_Nichtanzeigen);
        checkbox(u"nur europäische Absender", &S.eNurEuropa_checked);
        checkbox(u"nur DX-Stationen", &S.cnurDX_checked);
        r->AddStdRadiogroup(T(u"Nur Absender in folgendem Umkreis erlauben"), &S.rAbsender_i, anpassen,
                            Komma({u"alle", u"bis 3000 km", u"bis 1000 km", u"bis 500 km"}), 2, eRechtsCtrlStd, kMitte);
        r->AddStdAnmerkung(T(u"Diese Einstellungen werden bei Abfrage digitaler Programme ignoriert."), kMitte);
        kapitel(u"Spam-Filterliste",
                u"Meldungen nicht anzeigen, wenn bestimmte Wörter oder Wortgruppen in ihnen enthalten sind.",
                KapitelTextSpam(), IDRec.ID_KapitelBtn_Spam);
        r->AddStdAnmerkung(T(u"Beginnt ein Wort in der Clustermeldung mit einem der folgenden Begriffe, dann wird die "
                             u"Clustermeldung nicht angezeigt (pro Zeile ein Wort oder eine Wortgruppe)"),
                           kMitte);
        r->AddStdMemo(&R.SpamFilterListe_s, Dir(u"VUZIDADUVEDIVEDURADAV.TXT"), anpassen, 10, kMitte);
        r->AddStdLabel(T(u"Hinweise:"), kMitte);
        r->AddStdAnmerkung(
            T(u"Beispiel 1: abc (Meldungen ausblenden, bei denen irgendwo abc steht, also auch abcdef oder efabcg)") +
                u"\r\n" +
                T(u"Beispiel 2: \"abc\" [mit Anführungsstrichen] (Meldungen ausblenden, bei denen genau das Wort abc "
                  u"steht, also abcdef oder efabcg wird trotzdem angezeigt)") +
                u"\r\n\r\n" +
                T(u"Schlüsselworte: Will man, dass  der Begriff nur im Call gesucht werden soll, dann trägt man den "
                  u"Begriff hier in der Liste mit \"CALL:\" vorgestellt ein (z.B. CALL:abc).") +
                u" " +
                T(u"Man kann auch die Schlüsselworte DXCC:, DECALL:  und DEDXCC: für Begriffe im DXCC oder "
                  u"Absender-Call einsetzen."),
            kMitte);
        r->AddStdEndGruppe();
    }

    // 6. alarm
    gruppe(u"Alarm", T(u"Regeln und Anzeige für wichtige Meldungen"), u"Alarm-Einstellungen");
    kapitel(u"Was soll alarmiert werden?", u"Eine Meldung soll im Alarmfenster erscheinen und signalisiert werden bei:",
            KapitelTextAlarmBei(), IDRec.ID_KapitelBtn_AlarmBei);
    liste(&R.varalarmwas_s, 2, IDRec.ID_Checklistbox_Alarmwas);
    for (const TAlarmArt& a : kAlarmArten)
        r->AddStdCheckListBoxItem(IDRec.ID_Checklistbox_Alarmwas, this->*a.caption, S.*a.flag, true, true);
    kapitel(u"Regeln für DXCC-Alarm", u"Eine DX-Meldung soll im Alarmfenster erscheinen und signalisiert werden bei:",
            KapitelTextAlarmDXCC(), IDRec.ID_KapitelBtn_AlarmDXCC);
    r->AddStdRadiogroup(u" ", &R.eDXCCAlarm_i, anpassen,
                        Komma({u"jedem DX-Spot", u"jedem noch nicht gearbeiteten DXCC", u"jedem noch nicht bestätigten DXCC",
                               u"jedem DXCC, das im Band noch nicht gearbeitet wurde",
                               u"jedem DXCC, das im Band noch nicht bestätigt vorliegt",
                               u"nur DXCC, die im Band/Mode nicht gearbeitet wurden",
                               u"nur DXCC, die im Band/Mode noch nicht bestätigt vorliegen"}),
                        1, eRechtsCtrlStd, kMitte);
    if (experte) {
        kapitel(u"Regeln für Alarm bei Suchbegriffen", u"Suchbegriffe und VIP-Alarm", KapitelTextAlarmSuche(),
                IDRec.ID_KapitelBtn_AlarmSuche);
        r->AddStdInternLink(T(u"Festlegung von Suchbegriffen"), link(&TClusterControlRechtsCtrl::ZeigeSuchbegriffeSetup),
                            String(), kMitte);
        r->AddStdInternLink(T(u"VIP-Alarmbegriffe eintragen"), link(&TClusterControlRechtsCtrl::SchalteAlarmVIPSichtbar),
                            String(), kMitte);
        // Several controls without a variable of their own belong to the VIP terms, so their ids
        // are noted to switch them later. The memo needs none, since it is found by the address of
        // its variable.
        IDRec.ID_InternLink_AlarmVIPZeigen = r->GetLastID();
        r->AddStdLabel(u" ", kMitte);
        r->SetLastAddVisible(false);
        IDRec.ID_Label_AlarmVIP = r->GetLastID();
        r->AddStdUeberschrift(T(u"VIP-Alarmbegriffe"), false, kMitte, false);
        r->SetLastAddVisible(false);
        IDRec.ID_Ueberschrift_AlarmVIP = r->GetLastID();
        r->AddStdAnmerkung(T(u"Enthält die Clustermeldung einen der folgenden Begriffe, dann wird sie als Alarm "
                             u"angezeigt"),
                           kMitte);
        r->SetLastAddVisible(false);
        IDRec.ID_Anmerkung_AlarmVIP = r->GetLastID();
        r->AddStdMemo(&R.AlarmVIP_s, Dir(u"KVCLUSTERALARMVIP.TXT"), anpassen, 10, kMitte);
        r->SetLastAddVisible(false);
        // The counterpart of the link above that shows the terms. It starts hidden, because only
        // one of the two links is to be visible at a time.
        r->AddStdInternLink(T(u"VIP-Alarmbegriffe nicht anzeigen"),
                            link(&TClusterControlRechtsCtrl::SchalteAlarmVIPSichtbar), String(), kMitte);
        r->SetLastAddVisible(false);
        IDRec.ID_InternLink_AlarmVIPWeg = r->GetLastID();
    }
    kapitel(u"Anzeige und Akustik", u"Wie soll der Aarm angezeigt werden?", KapitelTextAlarmAnzeige(),
            IDRec.ID_KapitelBtn_AlarmAnzeige);
    checkbox(u"Alarmursache in der Bemerkungsspalte der DX- und Alarmliste anzeigen", &S.ealarmursache_checked);
    r->AddStdUeberschrift(T(u"Akustischer Alarm"), false, kMitte, false);
    r->AddStdComboauswahl(T(u"Art des akustischen Alarms"), Komma({u"keiner", u"CW", u"Stimme"}), &S.eakustisch_i,
                          anpassen, kMitte);
    r->AddStdComboauswahl(T(u"Akustischer Alarm nur bei:"), Komma({u"allen", u"Suchbegriff", u"DXCC", u"IOTA"}),
                          &S.cAkustisch_i, anpassen, kMitte);
    r->AddStdAnmerkung(T(u"Wird kein akustischer Alarm ausgewählt, so erfolgt die Anzeige des Alarms durch eine "
                         u"besondere Farbgebung der Clustermeldung."),
                       kMitte);
    r->AddStdAbsatz(false, kMitte);
    r->AddStdUeberschrift(T(u"Alarm testen"), false, kMitte, false);
    r->AddStdAnmerkung(T(u"Durch Versenden einer simulierten DX-Meldung kann man die Alarmeinstellungen testen. Die "
                         u"DX-Meldung wird nicht nach außen gesendet."),
                       kMitte);
    r->AddStdInternLink(T(u"Simulation aufrufen"), link(&TClusterControlRechtsCtrl::ZeigeSimulation), String(), kMitte);
    r->AddStdEndGruppe();

    // 7. fonts and colours
    if (experte && leArt != 1) {
        ToSetupClusterFarben& f = S.farben;
        gruppe(u"Schriften && Farben", T(u"Untergrund, Listenfenster, Meldungen"),
               u"Schriften und Farben in DX-Listenfenstern");
        // The colour fields write straight into the farben part of the setup record. Unlike the
        // fonts they need no conversion, so SpeichereRechts stores them together with the record.
        auto farbe = [&](const char16_t* c, TColor* v) { r->AddStdFarbfeld(T(c), v, anpassen, kMitte); };
        const String klicken = T(u"Zum Ändern der Farbe mit der Maus auf das rechte Farbfeld klicken.");
        r->AddStdAbsatzEx(T(u"Untergrund"), T(u"Jede Liste kann eine andere Farbe erhalten"), kMitte);
        r->AddStdAnmerkung(klicken, kMitte);
        farbe(u"Monitorliste", &f.FarbeMonitor_gc);
        farbe(u"Alarmliste", &f.FarbeAlarm_gc);
        farbe(u"DX-, ANN-Liste", &f.FarbeSonst_gc);
        checkbox(u"Zeilen abwechselnd hell/dunkel", &R.GridMuster_b);
        r->AddStdAbsatzEx(T(u"Schriftart && -größe"), T(u"Einstellung für bessere Lesbarkeit von Meldungen"), kMitte);
        r->AddStdAnmerkung(T(u"Zum Ändern der Schrift mit der Maus auf das rechte Schriftfeld klicken."), kMitte);
        // Tied to the combined text and not to name and size, because the control handles both as
        // one value.
        r->AddStdSchriftfeld(T(u"Monitorliste"), &R.SchriftMonitor_s, false, anpassen, kMitte);
        r->AddStdSchriftfeld(T(u"DX-Liste"), &R.SchriftDX_s, false, anpassen, kMitte);
        r->AddStdSchriftfeld(T(u"ANN/WWV-Liste"), &R.SchriftANN_s, false, anpassen, kMitte);
        r->AddStdSchriftfeld(T(u"Alarmliste"), &R.SchriftAlarm_s, false, anpassen, kMitte);
        r->AddStdAbsatzEx(T(u"Schriftfarbe"), T(u"Einstellung für bessere Erkennbarkeit unterschiedlicher Meldungen"),
                          kMitte);
        r->AddStdAnmerkung(T(u"Im Farblayout \"Nacht\" werden die Hintergrundfarben automatisch abgedunkelt und "
                             u"Schriftfarben heller."),
                           kMitte);
        r->AddStdAnmerkung(klicken, kMitte);
        farbe(u"DX-Meldungen in Monitorliste", &f.FontDXColor_gc);
        farbe(u"ANN/WWV-Meldungen in Monitorliste", &f.FontANNColor_gc);
        farbe(u"Sonstige Meldungen in Monitorliste", &f.FontNormalColor_gc);
        farbe(u"DX-Meldungen im DX-Spot-Liste", &f.FontDXInDXColor_gc);
        farbe(u"DX-Meldungen in Alarmliste", &f.FontAlarmInAlarmColorDX_gc);
        farbe(u"Alarm-DX-Meldungen in anderen Listen", &f.FontAlarmColorDX_gc);
        farbe(u"Suche-Treffer in Alarmliste", &f.FontAlarmInAlarmColorSuche_gc);
        farbe(u"Suche-Treffer in anderen Listen", &f.FontAlarmColorSuche_gc);
        farbe(u"sonstige Meldungen in Alarmliste", &f.FontAlarmInAlarmColorSonst_gc);
        farbe(u"sonstige Alarm-Meldungen in anderen Listen", &f.FontAlarmColorSonst_gc);
        r->AddStdAbsatz(false, kMitte);
        r->AddStdInternLink(T(u"Listenfarben && -schriften auf Standard zurücksetzen"),
                            link(&TClusterControlRechtsCtrl::SetzeListenfarbenZurueck), u"rechts", kMitte);
        r->AddStdEndGruppe();
    }

    // 8. map
    if (fenster) {
        gruppe(u"Karte", T(u"Aktualisierung, Spot-Größe, Farben"), u"Karteeinstellungen");
        IDRec.ID_Gruppe_Karte = r->GetLastID();
        // The group is always built in the cluster window and merely hidden while the map is
        // switched off. So the switch can bring it back without a new build of the panel.
        r->SetLastAddVisible(S.eAnzeigeKarte_checked);
        r->AddStdAbsatzEx(T(u"Spots"), T(u"Verhalten der Spots auf der Karte"), kMitte);
        r->AddStdEdit(T(u"Wie lange soll ein Spot auf der Karte sichtbar sein? (Minuten)"), &R.ZeichneZeit_s, anpassen,
                      false, false, false, kMitte);
        IDRec.ID_Edit_Sichtbar = r->GetLastID();
        checkbox(u"Karte im QSO-Eingabefenster aktualisieren, wenn eine Clustermeldung ausgewählt wird.",
                 &S.eLEKarteaktualisieren_checked);
        IDRec.ID_Checkbox_Meldungaktualisieren = r->GetLastID();
        checkbox(u"Spots vergrößert darstellen", &R.KarteShapesgross_b);
        IDRec.ID_Checkbox_Spotsgross = r->GetLastID();
        r->AddStdAbsatzEx(T(u"Farben der Karte"), T(u"Zum Ändern der Farbe mit der Maus auf das rechte Farbfeld klicken."),
                          kMitte);
        r->AddStdFarbfeld(T(u"Festland"), &R.KarteFestland_gc, anpassen, kMitte);
        r->AddStdLabelCheckbox(T(u"Wasser"), T(u"transparent"), &R.KarteWasserTransparent_b, anpassen, kMitte);
        r->AddStdFarbfeld(T(u"Farbe des Wassers"), &R.KarteWasserFarbe_gc, anpassen, kMitte);
        IDRec.ID_Farbfeld_Wasser = r->GetLastID();
        // The colour of the water has no effect while it is transparent, so the field is visible
        // only when transparency is off.
        r->SetLastAddVisible(!R.KarteWasserTransparent_b);
        r->AddStdFarbfeld(T(u"Locatorlinien"), &R.KarteLocFarbe_gc, anpassen, kMitte);
        // Left out in the contrast layout. The value in the record then stays as it was loaded.
        if (!Setups().getLayout()->Kontrast) checkbox(u"Locator Fettschrift", &R.KarteLocFett_b);
        r->AddStdLabel(u" ", kMitte);
        r->AddStdInternLink(T(u"Karte-Farben auf Standard zurücksetzen"),
                            link(&TClusterControlRechtsCtrl::SetzeKartenfarbenZurueck), u"rechts", kMitte);
        r->AddStdEndGruppe();
    }

    // 9. statistics table
    TdbProject* p = Logbuch();
    if (experte && leArt != 1) {
        gruppe(u"Statistik-Tabelle", T(u"Modi, Bänder, Farben"), u"Statistik-Tabelle");
        IDRec.ID_Gruppe_StatTabelle = r->GetLastID();
        // In the cluster window the table is shown and hidden together with the map, so the group
        // follows the same switch. In other hosts there is no such switch, and the group stays
        // visible.
        if (fenster) r->SetLastAddVisible(S.eAnzeigeKarte_checked);
        kapitel(u"Modi", u"Aktiviere nur die notwendigen Modi, damit die Statistik-Tabelle übersichtlich bleibt",
                KapitelTextModiStat(), IDRec.ID_KapitelBtn_ModiStat);
        checkbox(u"gleiche Modi wie für DX-Spot-Anzeige", &R.ModiStatTabelleWieDX_b);
        liste(&R.varstatmodi_s, 4, IDRec.ID_ChecklistBox_StatModi);
        r->SetLastAddVisible(!R.ModiStatTabelleWieDX_b);
        const auto modi = StatModiNamen();
        // The logbook flags say "hide", the ticks say "show", hence the negation. Without an open
        // logbook every box is clear, and RechtsAnpassen then writes nothing back.
        for (size_t i = 0; i < modi.size(); ++i)
            r->AddStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatModi, modi[i], p && !kStatModi[i].get(*p), true,
                                      true);
        kapitel(u"Bänder", u"Aktiviere nur die notwendigen Bänder, damit die Statistik-Tabelle übersichtlich bleibt",
                KapitelTextBaenderStat(), IDRec.ID_KapitelBtn_BaenderStat);
        checkbox(u"gleiche Bänder wie für DX-Spot-Anzeige", &R.BaenderStatTabelleWieDX_b);
        liste(&R.varstatbaender_s, 4, IDRec.ID_ChecklistBox_StatBaender);
        r->SetLastAddVisible(!R.BaenderStatTabelleWieDX_b);
        // Runs over all 24 bands, while the DX list has 19. StatGezeigt deals with the reversed
        // meaning of 1,2 cm.
        for (Integer i = 0; i < eCRBAnzahl; ++i)
            r->AddStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatBaender, sc_band[size_t(i)], p && StatGezeigt(*p, i),
                                      true, true);
        kapitel(u"QSO-Werte", u"Für welche QSO-Werte soll die Statistik angezeigt werden?", KapitelTextWerteStat(),
                IDRec.ID_KapitelBtn_WerteStat);
        liste(&R.varstatarten_s, 5, IDRec.ID_ChecklistBox_StatArten);
        for (size_t i = 0; i < 6; ++i)
            r->AddStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatArten, T(kStatArtNamen[i]),
                                      p && !kStatArten[i].get(*p), true, true);
        kapitel(u"Farben", u"für verschiedene QSL-Bestätigungen", T(u"einstellen"), IDRec.ID_KapitelBtn_FarbenStat);
        r->AddStdLabel(T(u"Die folgenden Einstellungen wirken sich auch auf die Farben in den Statistikdiagrammen aus:"),
                       kMitte);
        // The first colour has a fixed caption, the other four take the names from the QSL setup.
        // These fields have no change handler; their values reach the record when the form is read
        // the next time.
        r->AddStdFarbfeld(Quote(T(u"QSL-Karte bestätigt")), &R.pqslfarbe_gc[0], kKein, kMitte);
        IDRec.ID_Farbfeld_QSL[0] = r->GetLastID();
        const ToSetupQSL& q = *Setups().getQSL();
        for (size_t i = 2; i <= 5; ++i) {
            const String name = q.QSLart[i];
            r->AddStdFarbfeld(Quote(name + u" " + T(u"bestätigt")), &R.pqslfarbe_gc[i - 1], kKein, kMitte);
            IDRec.ID_Farbfeld_QSL[i - 1] = r->GetLastID();
            // A confirmation kind without a name is built but hidden, so that ZeigeQSLFarben can
            // show it once it has been given a name.
            r->SetLastAddVisible(!Trim(name).empty());
        }
        r->AddStdFarbfeld(Quote(T(u"QSO gearbeitet")), &R.StatGearbeitetPanel_gc, kKein, kMitte);
        checkbox(u"Schriftgröße automatisch verkleinern, wenn der Platz im Statitikfenster nicht ausreicht.",
                 &R.StatTabelleSchriftAnpassen_b);
        r->AddStdLabel(u" ", kMitte);
        r->AddStdInternLink(T(u"alle QSL-Bezeichnungen und -Farben einsehen oder ändern"),
                            link(&TClusterControlRechtsCtrl::ZeigeQSLFarben), String(), kMitte);
        r->AddStdEndGruppe();
    }

    // 10. further settings
    if (experte && leArt != 1) {
        gruppe(u"Weitere", T(u"Anzeige maximieren, Spalten, Archiv, Macros"), u"Profi-Einstellungen");
        kapitel(u"Spalten in der DX-Spot- oder Alarm-Liste",
                u"Welche Spalten und in welcher Reihenfolge sollen angezeigt werden?", KapitelTextSpalten(),
                IDRec.ID_KapitelBtn_Spalten);
        r->AddStdAnmerkung(T(u"Um die Reihenfolge der Spalten zu ändern, zieht man einen Eintrag nach oben oder unten.") +
                               u"\r\n" + T(u"Spalte löschen oder hinzufügen: Haken setzen"),
                           kMitte);
        // The order of this list is part of the value: dragging an entry changes the text in
        // spalten_s, from which ClusterBrowSpalten derives the stored codes.
        r->AddStdChecklistboxHochrunter(T(u"Spalten"), &R.spalten_s, anpassen);
        liste(&R.varspalten_s, 1, IDRec.ID_ChecklistBox_Spalten);
        const Integer sp = IDRec.ID_ChecklistBox_Spalten;
        r->AddStdCheckListBoxItem(sp, sc_SpaltenbreitenAuto, S.eSpaltenbreitenAuto_checked, true, true);
        r->AddStdCheckListBoxItem(sp, sc_Spaltenlinien, R.spaltenlinien_b, true, true);
        r->AddStdCheckListBoxItem(sp, sc_Alarmursache, R.AlarmUrsache_b, true, true);
        r->AddStdCheckListBoxItem(sp, sc_DXCCName, R.DXCCName_b, true, true);
        r->AddStdCheckListBoxItem(sp, sc_DXCCFlagge, R.DXCCFlagge_b, true, true);
        r->AddStdCheckListBoxItem(sp, sc_eAnzeigeTNCTelnet, S.eAnzeigeTNCTelnet_checked, true, true);
        kapitel(u"Maximieren, Archiv, Weitere", u"Verschiedene Einstellungen für das Cluster-Verhalten",
                KapitelTextWeitere(), IDRec.ID_KapitelBtn_Weitere);
        liste(&R.varprofi_s, 1, IDRec.ID_ChecklistBox_Profi);
        const Integer pr = IDRec.ID_ChecklistBox_Profi;
        // Only the cluster window can be maximised this way, so the box is missing elsewhere. The
        // reading code tests the same condition before it asks for this caption.
        if (fenster) r->AddStdCheckListBoxItem(pr, sc_BrowMax, R.BrowMax_b, true, true);
        r->AddStdCheckListBoxItem(pr, sc_eLEMerken, S.eLEMerken_checked, true, true);
        r->AddStdCheckListBoxItem(pr, sc_eArchiv, S.eArchiv_checked, true, true);
        r->AddStdCheckListBoxItem(pr, sc_ePaket, S.ePaket_checked, true, true);
        r->AddStdCheckListBoxItem(pr, sc_eZeituebernahme, S.eZeituebernahme_checked, true, true);
        r->AddStdAnmerkung(u" ", kMitte);
        r->AddStdAnmerkung(T(u"Oft erscheinen DX-Meldungen mehrfach hintereinander. Hier kann festgelegt werden, ab "
                             u"wieviel Minuten erst wieder eine erneute Anzeige erlaubt ist."),
                           kMitte);
        r->AddStdEdit(T(u"Wiederholungszeitraum (Minuten)"), &R.wiederholung_s, anpassen, false, false, false, kMitte);
        // Taking over a spot from a separate window concerns the panel at its top level, so this
        // option is not offered on a lower level.
        if (!inunterebene) {
            r->AddStdAnmerkung(u" ", kMitte);
            r->AddStdAnmerkung(T(u"Während der QSO-Eingabe kann man ein Clusterfenster für einen zweiten Monitor "
                                 u"öffnen. Von dort kann man mit Doppelklick eine Clustermeldung in die "
                                 u"QSO-Eingabefelder übernehmen."),
                               kMitte);
            checkbox(u"Fenster nach der Übernahme offen lassen", &S.ezoomoffen_checked);
        }
        r->AddStdInternLink(T(u"Eintragungen in der Texteingabezeile unter der Clusterliste bearbeiten"),
                            link(&TClusterControlRechtsCtrl::BearbeiteClustertexte), String(), kMitte);
        kapitel(u"Macros",
                u"Über den folgenden Schalter kann man Befehlsfolgen festlegen, die später mit dem Senden-Schalter als "
                u"Macro verschickt werden können.",
                KapitelTextMacros(), IDRec.ID_KapitelBtn_Macros);
        r->AddStdAnmerkung(T(u"Macros sind Befehlsfolgen und Texte, die an Internetcluster oder TNC gesendet werden "
                             u"können."),
                           kMitte);
        r->AddStdMemo(&R.Macros_s, Dir(u"KVCLUSTERMACROS.TXT"), anpassen, 10, kMitte);
        r->AddStdAbsatz(false, kMitte);
        r->AddStdUeberschrift(T(u"Lupe"), true, kMitte, false);
        r->AddStdAbsatz(true, kMitte);
        r->AddStdAnmerkung(T(u"Die folgende Einstellung gilt für alle Listen im Programm in der Listenansicht "
                             u"\"Balken\""),
                           kMitte);
        checkbox(u"Inhalt einer Zelle vergrößert darstellen, wenn sich die Maus darüber befindet",
                 &R.DBListe_HintLabel_b);
        r->AddStdEndGruppe();
    }

    // 11. help
    if (inunterebene) {
        r->AddStdSchalter(T(u"Programmhilfe zum DX-Alarm"), link(&TClusterControlRechtsCtrl::ZeigeHilfe), false,
                          eRechtsCtrlHilfeUnten);
    } else {
        r->AddStdRest(true);
        r->AddStdSchalter(T(u"Programmhilfe zum Thema"), link(&TClusterControlRechtsCtrl::ZeigeHilfe), false,
                          eRechtsCtrlHilfeUnten);
    }
    r->SetHilfeDatei(kHilfeSeite);
    Spur(u"EinstellungenRechts", u" out");
}

// ---------------------------------------------------------------------------------------------
// Reactions

void TClusterControlRechtsCtrl::RechtsAnpassen(TObject* Sender) {
    // Runs after each change of a control. The order matters: find the changed field, read the
    // form, derive the values that depend on it, and only then update captions and visibility.
    // Sender may be null, as in ZeigeSuchbegriffeSetup; then no comparison with a field matches
    // and just the general steps are done.
    if (!AnpassenErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TClusterRechtsRec& R = RechtsRec;
    TClusterSetupEingCtrlRec& S = R.Setup;
    void* v = nullptr;
    bool farbeOderSchrift = false;
    // Runs after the save of the reaction's frame, also when a step threw: the host redraws.
    struct TMelden {
        // Holds references to the local variables below, because they get their values only after
        // this object is made. What counts is their content at the end of the method, when the
        // destructor runs.
        TClusterControlRechtsCtrl& p;
        void*& v;
        bool& farbeOderSchrift;
        TObject* sender;
        // A destructor may not let an exception out (it may run while one unwinds).
        ~TMelden() {
            try {
                Melde();
            } catch (const Exception&) {
                ProtokolliereAusnahme(u"TClusterControlRechtsCtrl.RechtsAnpassen");
            }
        }
        // The address of the changed field decides who is informed: columns, bands, modes and
        // fonts redraw the lists, colours and transparency the map, and the statistics ticks the
        // table. Fields not named here cause no redraw.
        void Melde() {
            TClusterRechtsRec& R = p.RechtsRec;
            if (v == &R.spalten_s || v == &R.varspalten_s || v == &R.varbaender_s || v == &R.varmodi_s ||
                v == &R.varanzeigegross_s || v == &R.GridMuster_b || farbeOderSchrift)
                p.MeldeListenAenderung();
            if (v == &R.KarteFestland_gc || v == &R.KarteWasserTransparent_b || v == &R.KarteWasserFarbe_gc ||
                v == &R.KarteLocFarbe_gc || v == &R.KarteLocFett_b)
                p.MeldeKartenAenderung();
            if (v == &R.varstatarten_s || v == &R.varstatbaender_s || v == &R.varstatmodi_s) p.MeldeStatAenderung();
            IClusterRechtsFenster* f = p.ClusterFenster();
            // Map and table appear or vanish in the cluster window at once, not only when the
            // panel is opened the next time.
            if (f && v == &R.Setup.eAnzeigeKarte_checked) f->ZeigeKarteUndStatistik(R.Setup.eAnzeigeKarte_checked);
            // The maximise box is one entry of a longer list whose address is the same for all its
            // entries. So the caption of the clicked entry has to tell whether this one was meant.
            if (f && sender && p.Rechts() && p.Rechts()->GetCaptionCheckListBoxItemChecked(sender) == p.sc_BrowMax)
                f->SetzeBrowMax(R.BrowMax_b);
        }
    } melden{*this, v, farbeOderSchrift, Sender};
    // Declared after the notifier and therefore destroyed before it. Swapping the two declarations
    // would make the host redraw before the new values are saved.
    TRechtsAnpassenLauf lauf(*this, KlassenName());

    // 2.
    auto* c = dynamic_cast<TControl*>(Sender);
    // The address of the record field the control is tied to, used from here on as the name of the
    // change. It stays null for a null sender or one that is not a control.
    v = c ? r->GetVarPointer(c) : nullptr;
    if (c) {
        const TRechtsCtrlRec e = r->GetArrRec(c);
        // Colour and font fields are recognised by their type, so the many fields of that group
        // need not be compared one by one when the lists are redrawn.
        farbeOderSchrift = e.Feldtyp == eRechtsCtrlFarbfeld || e.Feldtyp == eRechtsCtrlSchriftfeld;
    }
    // Brings the current state of the controls into the record. The steps below read the record,
    // so they would work with the values from before the change if they ran earlier.
    r->DatenAusForm();
    // 3.
    S.eZeichneZeit_b = ClusterMinutenWert(R.ZeichneZeit_s);
    // The setup stores name and size, the form has just delivered the combined text. This is done
    // for all four fonts on each call, whatever was changed.
    SchriftZurueck(R.SchriftMonitor_s, S.farben.FontMonitorName, S.farben.FontMonitorSize);
    SchriftZurueck(R.SchriftAlarm_s, S.farben.FontAlarmName, S.farben.FontAlarmSize);
    SchriftZurueck(R.SchriftDX_s, S.farben.FontDXName, S.farben.FontDXSize);
    SchriftZurueck(R.SchriftANN_s, S.farben.FontANNName, S.farben.FontANNSize);
    S.ewiederholung_b = ClusterMinutenWert(R.wiederholung_s);
    // 4.
    for (Integer i = 0; i < 7; ++i) S.*kDXCCRegeln[i] = i == R.eDXCCAlarm_i;
    // 5.
    auto lies = [&](Integer id, const String& caption, bool& wert) {
        // Leaves the value alone when the list was not built. Without this test, flags that the
        // present panel does not show could not keep their loaded state.
        if (id) r->GetStdCheckListBoxItemChecked(id, caption, wert);
    };
    for (const TAlarmArt& a : kAlarmArten) lies(IDRec.ID_Checklistbox_Alarmwas, this->*a.caption, S.*a.flag);
    for (const TModeGruppe& m : kModeGruppen) lies(IDRec.ID_Checklistbox_Modi, this->*m.caption, S.*m.dx);
    for (const TSpotBand& b : kSpotBaender) lies(IDRec.ID_Checklistbox_Baender, sc_band[b.band], S.*b.dx);
    // An alarm mode never stays ticked while its DX mode is not; a band only when the DX list changed.
    if (IDRec.ID_Checklistbox_ModiAlarm && R.varmodi_s.size() == R.varmodialarm_s.size()) {
        bool geaendert = false;
        // Both strings hold one character per box. DX "1011" and alarm "1110" give alarm "1010":
        // the second box loses its tick because its DX mode is off. Boxes are only cleared here,
        // never set, so a DX mode switched on again does not bring its alarm back.
        for (size_t i = 0; i < R.varmodi_s.size(); ++i)
            if (R.varmodi_s[i] != u'1' && R.varmodialarm_s[i] != u'0') R.varmodialarm_s[i] = u'0', geaendert = true;
        if (geaendert) r->UpdateElement(&R.varmodialarm_s);
    }
    if (IDRec.ID_Checklistbox_BaenderAlarm && v == &R.varbaender_s &&
        R.varbaender_s.size() == R.varbaenderalarm_s.size()) {
        // Tied to a change of the DX bands, unlike the modes. Afterwards the user can tick an
        // alarm band whose DX band is off, and it stays ticked until the DX bands are changed
        // again.
        bool geaendert = false;
        for (size_t i = 0; i < R.varbaender_s.size(); ++i)
            if (R.varbaender_s[i] != u'1' && R.varbaenderalarm_s[i] != u'0')
                R.varbaenderalarm_s[i] = u'0', geaendert = true;
        if (geaendert) r->UpdateElement(&R.varbaenderalarm_s);
    }
    // Read only now, because the correction above may have cleared ticks and passed them to the
    // list. Reading the flags earlier would keep alarm modes that the list no longer shows.
    for (const TModeGruppe& m : kModeGruppen) lies(IDRec.ID_Checklistbox_ModiAlarm, this->*m.caption, S.*m.alarm);
    for (const TSpotBand& b : kSpotBaender) lies(IDRec.ID_Checklistbox_BaenderAlarm, sc_band[b.band], S.*b.alarm);
    // 6.
    if (v == &S.cKVClusterCloud_checked || v == &S.etelnet1_checked || v == &S.etelnet2_checked || v == &S.cwsjtx_b ||
        v == &S.eTNCNutzen_checked)
        r->ChangeCaption(IDRec.ID_Gruppe_Kanaele, GruppeTextKanaele(), true);
    if (v == &S.eAnzeigeKarte_checked) {
        // Both groups may be missing, depending on host and expert mode, so their ids are tested.
        // The chapter caption below needs no test: the switch that leads here is built together
        // with that chapter.
        if (IDRec.ID_Gruppe_Karte) r->VisibleElementByID(IDRec.ID_Gruppe_Karte, S.eAnzeigeKarte_checked, true);
        if (IDRec.ID_Gruppe_StatTabelle)
            r->VisibleElementByID(IDRec.ID_Gruppe_StatTabelle, S.eAnzeigeKarte_checked, true);
        r->ChangeCaption(IDRec.ID_KapitelBtn_Anzeigegross, KapitelTextAnzeigegross(), true);
    }
    // 7.
    if (v == &R.ModiAlarmWieDX_b) r->VisibleElement(&R.varmodialarm_s, !R.ModiAlarmWieDX_b);
    // The lists are found by the address of their variable, so no id is needed here. Ticking "same
    // as DX" hides the separate list, and clearing it shows the list again.
    if (v == &R.BaenderAlarmWieDX_b) r->VisibleElement(&R.varbaenderalarm_s, !R.BaenderAlarmWieDX_b);
    if (v == &R.ModiStatTabelleWieDX_b) r->VisibleElement(&R.varstatmodi_s, !R.ModiStatTabelleWieDX_b);
    if (v == &R.BaenderStatTabelleWieDX_b) r->VisibleElement(&R.varstatbaender_s, !R.BaenderStatTabelleWieDX_b);
    if (v == &R.KarteWasserTransparent_b) r->VisibleElement(&R.KarteWasserFarbe_gc, !R.KarteWasserTransparent_b);
    // 8.
    if (S.tsTelnet) {
        const TStringList& ts = *S.tsTelnet;
        // The box delivers a position, the setup wants the host line, so the position is looked up
        // in the list that LadeClusteradressen filled in parallel. An index outside the list, such
        // as -1 for no selection, leaves the stored host unchanged.
        if (v == &R.iclusteradressen1_i && R.iclusteradressen1_i >= 0 && R.iclusteradressen1_i < ts.Count())
            S.etelnethost1_text = StringToAnsi(ts[R.iclusteradressen1_i]);
        if (v == &R.iclusteradressen2_i && R.iclusteradressen2_i >= 0 && R.iclusteradressen2_i < ts.Count())
            S.etelnethost2_text = StringToAnsi(ts[R.iclusteradressen2_i]);
    }
    // 9.
    if (TdbProject* p = Logbuch()) {
        if (v == &R.varstatarten_s) {
            // The ticks are written to the logbook directly and not through the setup, again
            // negated. Change follows once after the loop, so the logbook row is written once and
            // not for each flag.
            for (size_t i = 0; i < 6; ++i)
                kStatArten[i].set(*p, !r->GetStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatArten, T(kStatArtNamen[i])));
            p->Change(eDBChangeStd);
        }
        if (v == &R.varstatbaender_s) {
            for (Integer i = 0; i < eCRBAnzahl; ++i) {
                const bool an = r->GetStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatBaender, sc_band[size_t(i)]);
                // 1,2 cm is stored without negation, matching StatGezeigt. Both places have to
                // treat this band alike, or its tick would flip with each visit to the panel.
                kStatBaender[i].set(*p, i == eCRB1p2cm ? an : !an);
            }
            p->Change(eDBChangeStd);
        }
        if (v == &R.varstatmodi_s) {
            const auto modi = StatModiNamen();
            // The names are fetched again and must equal those used for building the list, since
            // the box is looked up by its text.
            for (size_t i = 0; i < modi.size(); ++i)
                kStatModi[i].set(*p, !r->GetStdCheckListBoxItem(IDRec.ID_ChecklistBox_StatModi, modi[i]));
            p->Change(eDBChangeStd);
        }
    }
    // 10.
    const bool fenster = ClusterFenster() != nullptr;
    if (v == &R.varprofi_s) {
        // These flags are read only when their own list was changed. The condition on the window
        // matches the one used for building, because the box exists nowhere else.
        if (fenster) lies(IDRec.ID_ChecklistBox_Profi, sc_BrowMax, R.BrowMax_b);
        lies(IDRec.ID_ChecklistBox_Profi, sc_eLEMerken, S.eLEMerken_checked);
        lies(IDRec.ID_ChecklistBox_Profi, sc_eArchiv, S.eArchiv_checked);
        lies(IDRec.ID_ChecklistBox_Profi, sc_ePaket, S.ePaket_checked);
        lies(IDRec.ID_ChecklistBox_Profi, sc_eZeituebernahme, S.eZeituebernahme_checked);
    }
    if (v == &R.varspalten_s) {
        const Integer sp = IDRec.ID_ChecklistBox_Spalten;
        lies(sp, sc_SpaltenbreitenAuto, S.eSpaltenbreitenAuto_checked);
        lies(sp, sc_Spaltenlinien, R.spaltenlinien_b);
        lies(sp, sc_Alarmursache, R.AlarmUrsache_b);
        lies(sp, sc_DXCCName, R.DXCCName_b);
        lies(sp, sc_DXCCFlagge, R.DXCCFlagge_b);
        lies(sp, sc_eAnzeigeTNCTelnet, S.eAnzeigeTNCTelnet_checked);
    }
    if (v == &R.varautostart_s) {
        // Start and background flags are read from this list here and from the small window's list
        // further down. Only the changed list is read, so an untouched one cannot overwrite the
        // new value.
        lies(IDRec.ID_Checklistbox_Autostart, s_anzeigestartauto, S.estartauto_checked);
        lies(IDRec.ID_Checklistbox_Autostart, s_anzeigehintergrund, S.ehintergrund_checked);
        r->ChangeCaption(IDRec.ID_KapitelBtn_Autostart, KapitelTextAutostart(), true);
    }
    if (v == &R.varanzeigegross_s) {
        if (fenster)
            lies(IDRec.ID_Checklistbox_AnzeigeGross, s_anzeigebandplangross, R.BandplanGross_b);
        else
            lies(IDRec.ID_Checklistbox_AnzeigeGross, s_anzeigebandplanklein, S.eBandplanKlein_checked);
        lies(IDRec.ID_Checklistbox_AnzeigeGross, s_anzeigebandplanmodi, R.BandplanModi_b);
        r->ChangeCaption(IDRec.ID_KapitelBtn_Anzeigegross, KapitelTextAnzeigegross(), true);
    }
    if (v == &R.varanzeigeklein_s) {
        lies(IDRec.ID_Checklistbox_AnzeigeKlein, s_anzeigestartautoklein, S.estartauto_checked);
        lies(IDRec.ID_Checklistbox_AnzeigeKlein, s_anzeigehintergrundklein, S.ehintergrund_checked);
    }
    // 11. the summaries the change concerns
    auto kap = [&](Integer id, const String& text) {
        // Chapters of groups that were not built have id 0 and are skipped, so the calls below
        // need no conditions on host or expert mode.
        if (id) r->ChangeCaption(id, text, true);
    };
    if (v == &R.varmodi_s || v == &R.varmodialarm_s) {
        // A change of the DX modes can clear alarm modes as well, so both summaries are renewed
        // whichever of the two lists was changed. The bands below are treated the same way.
        kap(IDRec.ID_KapitelBtn_Modi, KapitelTextModi());
        kap(IDRec.ID_KapitelBtn_ModiAlarm, KapitelTextModiAlarm());
    }
    if (v == &R.ModiAlarmWieDX_b) kap(IDRec.ID_KapitelBtn_ModiAlarm, KapitelTextModiAlarm());
    if (v == &R.varbaender_s || v == &R.varbaenderalarm_s) {
        kap(IDRec.ID_KapitelBtn_Baender, KapitelTextBaender());
        kap(IDRec.ID_KapitelBtn_BaenderAlarm, KapitelTextBaenderAlarm());
    }
    if (v == &R.BaenderAlarmWieDX_b) kap(IDRec.ID_KapitelBtn_BaenderAlarm, KapitelTextBaenderAlarm());
    if (v == &R.varalarmwas_s) kap(IDRec.ID_KapitelBtn_AlarmBei, KapitelTextAlarmBei());
    if (v == &R.varspalten_s) kap(IDRec.ID_KapitelBtn_Spalten, KapitelTextSpalten());
    if (v == &R.eDXCCAlarm_i) kap(IDRec.ID_KapitelBtn_AlarmDXCC, KapitelTextAlarmDXCC());
    if (v == &R.varstatarten_s) kap(IDRec.ID_KapitelBtn_WerteStat, KapitelTextWerteStat());
    if (v == &R.varstatbaender_s || v == &R.BaenderStatTabelleWieDX_b)
        kap(IDRec.ID_KapitelBtn_BaenderStat, KapitelTextBaenderStat());
    if (v == &R.varstatmodi_s || v == &R.ModiStatTabelleWieDX_b)
        kap(IDRec.ID_KapitelBtn_ModiStat, KapitelTextModiStat());
    // From here on the summaries are renewed on each call, without looking at the changed field.
    // This also covers the call with a null sender, which has no field to compare.
    kap(IDRec.ID_KapitelBtn_Weitere, KapitelTextWeitere());
    kap(IDRec.ID_KapitelBtn_Macros, KapitelTextMacros());
    kap(IDRec.ID_KapitelBtn_Nichtanzeigen, KapitelTextNichtanzeigen());
    kap(IDRec.ID_KapitelBtn_Spam, KapitelTextSpam());
    kap(IDRec.ID_KapitelBtn_AlarmSuche, KapitelTextAlarmSuche());
    kap(IDRec.ID_KapitelBtn_AlarmAnzeige, KapitelTextAlarmAnzeige());
}

// ---------------------------------------------------------------------------------------------
// Saving

void TClusterControlRechtsCtrl::SpeichereRechts(bool onclose_oder_neuaufbau) {
    // Carries the record to its four destinations: cluster setup, logbook, window record and the
    // general setups. The form is read once more at the beginning, so changes from controls
    // without a handler, such as the QSL colours, are included.
    if (!SpeichernErlaubt()) return;
    TRechtsCtrlBasis* r = Rechts();
    TClusterRechtsRec& R = RechtsRec;
    TClusterSetupEingCtrlRec& S = R.Setup;
    Spur(u"SpeichereRechts", u" in (onclose_oder_neuaufbau:" + String(onclose_oder_neuaufbau ? u"ja" : u"nein") + u")");
    {
        // Held until the end of this block, so it covers reading the form and all writes, but not
        // the closing trace line.
        TRechtsSperre sperre(r);
        r->DatenAusForm();
        // 3. the cluster setup
        if (ClusterSetupEingCtrl) {
            // The alarm flags are replaced by the DX flags before the record is stored. The
            // separate alarm choice is thereby given up: clearing "same as DX" later starts from
            // the copied values.
            if (R.ModiAlarmWieDX_b)
                for (const TModeGruppe& m : kModeGruppen) S.*m.alarm = S.*m.dx;
            if (R.BaenderAlarmWieDX_b)
                for (const TSpotBand& b : kSpotBaender) S.*b.alarm = S.*b.dx;
            TClusterSetupEingCtrl::SpeichereDatenRec(S);
        }
        // 4. and 5. the statistics table like the DX spots
        if (TdbProject* p = Logbuch()) {
            if (R.BaenderStatTabelleWieDX_b) {
                // Only the 19 bands of the DX list are set. The five others (2189 m, 630 m, 1,25
                // m, 33 cm and 1,2 cm) have no DX flag and keep their state in the logbook. As 1,2
                // cm is not among those set, plain negation is right for each of them.
                for (const TSpotBand& b : kSpotBaender) kStatBaender[b.band].set(*p, !(S.*b.dx));
                p->Change(eDBChangeStd);
            }
            if (R.ModiStatTabelleWieDX_b) {
                const ToModi& m = Modi();
                p->setStabclncw(!S.ecw_checked);
                p->setStabclnssb(!S.essb_checked);
                // The DX list has no groups for AM and FM, so there is nothing to follow. The set
                // flag hides both columns.
                p->setStabclnam(true);
                p->setStabclnfm(true);
                const Char ft4 = m.GetModeCode(u"FT4"), ft8 = m.GetModeCode(u"FT8");
                // The digital columns "e" (RTTY) to "m" (PACKET) are the entries 4 to 12.
                for (size_t k = 4; k < std::size(kStatModi); ++k) {
                    // Index 4 gives "e", index 5 "f" and so on up to index 12, which gives "m". A
                    // column whose code is that of FT4 or FT8 follows their common box, another
                    // code of the digital group follows "Digital, andere", and what fits neither
                    // stays hidden because the flag starts as true.
                    const Char letter = Char(u'e' + (k - 4));
                    bool flag = true;
                    if (letter == ft4 || letter == ft8)
                        flag = !S.eft8ft4_checked;
                    else if (m.GetModeGruppe(letter) == eModeGruppeDigi)
                        flag = !S.edigirest_checked;
                    kStatModi[k].set(*p, flag);
                }
                p->Change(eDBChangeStd);
            }
        }
        // 6. the window record
        ToSetupClusterFenster w = *Setups().getClusterFenster();
        w.Modi_AlarmWieDX = R.ModiAlarmWieDX_b;
        w.Baender_AlarmWieDX = R.BaenderAlarmWieDX_b;
        w.Modi_StatTabWieDX = R.ModiStatTabelleWieDX_b;
        w.Baender_StatTabWieDX = R.BaenderStatTabelleWieDX_b;
        // The pointers lead into the copy made above, so writing through them changes that copy.
        // Only the colours of the present colour scheme are set; those of the other schemes keep
        // what was stored.
        const TKartenSatz k = KartenSatz(w);
        // A colour equal to the neutral one is stored as 0, which EinstellungenRechts reads as
        // "use the default". Such a setting therefore follows the neutral colour if that changes
        // later, and is not fixed to the present value.
        auto neutral = [](TColor c, TColor n) { return c == n ? 0 : c; };
        *k.land = neutral(R.KarteFestland_gc, Setups().GetKarteFarbeNeutral_Festland());
        *k.wasser = neutral(R.KarteWasserFarbe_gc, Setups().GetKarteFarbeNeutral_Wasser());
        *k.loc = neutral(R.KarteLocFarbe_gc, Setups().GetKarteFarbeNeutral_Loc());
        *k.transparent = R.KarteWasserTransparent_b;
        w.KarteLocFett = R.KarteLocFett_b;
        w.Spaltenlinien = R.spaltenlinien_b;
        w.BandplanGross = R.BandplanGross_b;
        w.BandplanModi = R.BandplanModi_b;
        w.KarteShapesgross = R.KarteShapesgross_b;
        w.BrowMax = R.BrowMax_b;
        w.DXCCname = R.DXCCName_b;
        w.DXCCflagge = R.DXCCFlagge_b;
        w.MitGridMuster = R.GridMuster_b;
        // The list text with names and marks is reduced to the short code string that the setup
        // stores, for example "31" for DXCC followed by Call.
        w.BrowSpalten = ClusterBrowSpalten(R.spalten_s);
        // Done on a fresh copy of the stored record, so fields that this panel does not handle are
        // written back unchanged.
        Setups().setClusterFenster(w);
        // 7. QSL colours
        ToSetupQSL q = *Setups().getQSL();
        // The record counts from 0, the setup from 1, the reverse of LadeQSLFarben.
        for (size_t i = 0; i < 5; ++i) q.QSLfarbe_gc[i + 1] = R.pqslfarbe_gc[i];
        Setups().setQSL(q);
        // 8., 9., 11. the pairs written on a difference
        if (R.StatGearbeitetPanel_gc != R.StatGearbeitetPanel_sik) {
            // Written only if it was changed in this panel since loading. If another dialog has
            // set the colour in the meantime and this panel has not, the newer value stays. The
            // remembered value then moves along, so that the next save compares with what was
            // written last.
            Setups().FarbeStatEmpfang_gc = R.StatGearbeitetPanel_gc;
            R.StatGearbeitetPanel_sik = R.StatGearbeitetPanel_gc;
        }
        ToSetupStatistik st = *Setups().getStatistik();
        // The same comparison as for the colour above. Since st is a fresh copy, an unchanged
        // field goes back with the value that is stored at this moment.
        if (R.StatTabelleSchriftAnpassen_b != R.StatTabelleSchriftAnpassen_sik) {
            st.StatTabelleSchriftAnpassen = R.StatTabelleSchriftAnpassen_b;
            R.StatTabelleSchriftAnpassen_sik = R.StatTabelleSchriftAnpassen_b;
        }
        Setups().setStatistik(st);
        // 10.
        ToSetupCluster c = *Setups().getCluster();
        c.Alarm.alarmUrsache = R.AlarmUrsache_b;
        Setups().setCluster(c);
        ToSetupLayout l = *Setups().getLayout();
        // Also compared with the loaded value first: the option applies to lists in the whole
        // program and can thus be changed outside this panel.
        if (R.DBListe_HintLabel_b != R.DBListe_HintLabel_sik) {
            l.DBListe_HintLabel = R.DBListe_HintLabel_b;
            R.DBListe_HintLabel_sik = R.DBListe_HintLabel_b;
        }
        Setups().setLayout(l);
    }
    Spur(u"SpeichereRechts", u" out");
}

// ---------------------------------------------------------------------------------------------
// Links

namespace {
void ZeigeSetupSeite(Integer seite) {
    Integer s = seite;
    ShowClusterSetup(s, true);
}
}  // namespace

void TClusterControlRechtsCtrl::ZeigeClusteradressenSetup(TObject*) {
    // Saving comes before the dialog so that it starts from what the panel shows. Reloading comes
    // after it, because the record would otherwise hold the old state and the next save would undo
    // what was entered in the dialog. The handlers below follow the same pattern.
    Speichere();
    ZeigeSetupSeite(eCSTelnetAdressen);
    Neuladen();
    // Addresses may have been added, removed or moved in the dialog, so names and both indices are
    // worked out anew before the boxes get them.
    LadeClusteradressen();
    if (TRechtsCtrlBasis* r = Rechts()) {
        r->ChangeEintraege(&RechtsRec.iclusteradressen1_i, sClusteradressen, false);
        r->ChangeEintraege(&RechtsRec.iclusteradressen2_i, sClusteradressen, false);
    }
}

void TClusterControlRechtsCtrl::ZeigeTelnetInitSetup(TObject*) {
    Speichere();
    ZeigeSetupSeite(eCSTelnetInit);
    // The start commands are not shown in this panel, so reloading the record is enough and no
    // control has to be updated.
    Neuladen();
}

void TClusterControlRechtsCtrl::ZeigeTNCSetup(TObject*) {
    Speichere();
    ZeigeSetupSeite(eCSTNC);
    Neuladen();
    // The dialog can also change whether the TNC is used, and reloading alters only the record.
    // This call brings the switch into line with it.
    if (TRechtsCtrlBasis* r = Rechts()) r->UpdateElement(&RechtsRec.Setup.eTNCNutzen_checked);
}

void TClusterControlRechtsCtrl::ZeigeSuchbegriffeSetup(TObject*) {
    Speichere();
    ZeigeSetupSeite(eCSSuche);
    Neuladen();
    // No control was changed, so null is passed. The steps bound to a field are skipped, while the
    // general ones run, among them renewing the summary of the search terms.
    RechtsAnpassen(nullptr);
}

void TClusterControlRechtsCtrl::ZeigeQSLFarben(TObject*) {
    Speichere();
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartQSLrs);
    // The dialog edits the programme settings and not the cluster setup, so only the QSL colours
    // are loaded again and the rest of the record stays as it is.
    LadeQSLFarben();
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    r->UpdateElement(&RechtsRec.pqslfarbe_gc[0]);
    const ToSetupQSL& q = *Setups().getQSL();
    for (size_t i = 2; i <= 5; ++i) {
        const String name = q.QSLart[i];
        // Names can be given or removed in the dialog, so visibility and caption follow the
        // present name. Setup entry i belongs to position i - 1 in the record and in the id list,
        // since the setup counts from 1.
        const bool sichtbar = !Trim(name).empty();
        r->VisibleElement(&RechtsRec.pqslfarbe_gc[i - 1], sichtbar);
        if (IDRec.ID_Farbfeld_QSL[i - 1]) {
            r->VisibleElementByID(IDRec.ID_Farbfeld_QSL[i - 1], sichtbar, true);
            r->ChangeCaption(IDRec.ID_Farbfeld_QSL[i - 1], Quote(name + u" " + T(u"bestätigt")), true);
        }
        r->UpdateElement(&RechtsRec.pqslfarbe_gc[i - 1]);
    }
    r->UpdateElement(&RechtsRec.StatGearbeitetPanel_gc);
}

void TClusterControlRechtsCtrl::ZeigeSimulation(TObject*) {
    // The simulated spot is judged by the stored alarm rules, so the present choices must be saved
    // before it is sent through.
    Speichere();
    ClusterFkt().DXMeldungAbfragenUndSimulieren(RechtsOwner);
}

void TClusterControlRechtsCtrl::SchalteAlarmVIPSichtbar(TObject*) {
    TRechtsCtrlBasis* r = Rechts();
    if (!r) return;
    // Both links lead here, and the state decides what happens: heading, label, note, memo and the
    // "hide" link appear together, while the "show" link does the opposite. Ids of 0 are skipped.
    AlarmVIPvisible = !AlarmVIPvisible;
    r->VisibleElement(&RechtsRec.AlarmVIP_s, AlarmVIPvisible);
    for (Integer id : {IDRec.ID_Ueberschrift_AlarmVIP, IDRec.ID_Label_AlarmVIP, IDRec.ID_Anmerkung_AlarmVIP,
                       IDRec.ID_InternLink_AlarmVIPWeg})
        if (id) r->VisibleElementByID(id, AlarmVIPvisible, true);
    if (IDRec.ID_InternLink_AlarmVIPZeigen) r->VisibleElementByID(IDRec.ID_InternLink_AlarmVIPZeigen, !AlarmVIPvisible, true);
}

void TClusterControlRechtsCtrl::SetzeListenfarbenZurueck(TObject*) {
    TClusterRechtsRec& R = RechtsRec;
    ToSetupClusterFarben& f = R.Setup.farben;
    // Resets the colours and fonts in the record, not yet in the setup. The combined font texts
    // have to be rebuilt as well: RechtsAnpassen derives name and size from them, so old texts
    // would bring the old fonts back with the next change.
    ToSetups::ResetClusterFarben(f);
    R.SchriftMonitor_s = Schrift(f.FontMonitorName, f.FontMonitorSize);
    R.SchriftDX_s = Schrift(f.FontDXName, f.FontDXSize);
    R.SchriftANN_s = Schrift(f.FontANNName, f.FontANNSize);
    R.SchriftAlarm_s = Schrift(f.FontAlarmName, f.FontAlarmSize);
    if (TRechtsCtrlBasis* r = Rechts()) {
        // Each control gets the new value before the save below. The save begins by reading the
        // form, so a control left with its old colour would write that colour over the reset one.
        for (void* p : std::initializer_list<void*>{
                 &f.FarbeMonitor_gc, &f.FarbeAlarm_gc, &f.FarbeSonst_gc, &R.SchriftMonitor_s, &R.SchriftDX_s,
                 &R.SchriftANN_s, &R.SchriftAlarm_s, &f.FontDXColor_gc, &f.FontANNColor_gc, &f.FontNormalColor_gc,
                 &f.FontDXInDXColor_gc, &f.FontAlarmInAlarmColorDX_gc, &f.FontAlarmColorDX_gc,
                 &f.FontAlarmInAlarmColorSuche_gc, &f.FontAlarmColorSuche_gc, &f.FontAlarmInAlarmColorSonst_gc,
                 &f.FontAlarmColorSonst_gc})
            r->UpdateElement(p);
    }
    Speichere();
    // The reset does not pass through RechtsAnpassen, so the host has to be told here that the
    // lists need redrawing.
    MeldeListenAenderung();
}

void TClusterControlRechtsCtrl::SetzeKartenfarbenZurueck(TObject*) {
    TClusterRechtsRec& R = RechtsRec;
    // The controls are updated right after it for the same reason as with the list colours:
    // Speichere reads the form before it writes.
    SetzeKartenfarbenStandard();
    if (TRechtsCtrlBasis* r = Rechts()) {
        for (void* p : std::initializer_list<void*>{&R.KarteFestland_gc, &R.KarteLocFarbe_gc, &R.KarteWasserFarbe_gc,
                                                    &R.KarteLocFett_b, &R.KarteWasserTransparent_b})
            r->UpdateElement(p);
        // The defaults switch transparency on, so the field for the water colour has to disappear
        // again if the user had opened it.
        r->VisibleElement(&R.KarteWasserFarbe_gc, !R.KarteWasserTransparent_b);
    }
    Speichere();
    MeldeKartenAenderung();
}

void TClusterControlRechtsCtrl::BearbeiteClustertexte(TObject*) {
    const String datei = Setups().DirTemp() + u"KVCLUSTERTEXT.TXT";
    // The file opens in the program registered for text files, and the call returns without
    // waiting for that program to close. If the file does not exist, nothing is opened.
    if (FileExists(datei)) ShellExecute(0, u"open", datei, String(), String(), SW_SHOWNORMAL);
    // Also called when there was no file to open; other hosts than the cluster window are skipped.
    if (IClusterRechtsFenster* f = ClusterFenster()) f->eClusterTextListeEnter();
}

void TClusterControlRechtsCtrl::ZeigeHilfe(TObject*) {
    // Does nothing while there is no application object.
    if (Application) Application->HelpContext(kHilfeKontext);
}
