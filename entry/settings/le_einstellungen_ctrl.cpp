/*
 * Moves the entry settings between the logbook's presets and the settings dialog. Execute drives
 * the run: InitDatenRec fills a record from the presets, the form shows and returns it,
 * NichtSpeicherbar checks its texts, and SpeichereDatenRec puts it back. Tables of member pointers
 * pair record members with preset members, so loading and saving walk the same rows. Choosing a
 * colour, a font or a named preset changes the logbook's presets in memory while the dialog is
 * open, and Execute puts the earlier ones back unless the run ends with a save.
 */
#include "entry/settings/le_einstellungen_ctrl.h"

#include "core/facade/program_facade.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/layout/le_control_layout.h"
#include "entry/layout/le_feldtausch_dialog.h"
#include "entry/layout/tab_reihenfolge.h"
#include "entry/settings/le_einstellungen_form.h"
#include "entry/settings/log_vorgaben.h"
#include "entry/settings/logpane_ctrl.h"
#include "entry/window/le_hooks.h"
#include "entry/window/logeingabe.h"
#include "entry/window/modul_le.h"
#include "mainwin/window/online_rollen.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "foundation/system_dialogs.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "platform/vcl/stdctrls.h"
#include "tables/qso/qso_records.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/ref/band_table.h"
#include "ui/browser/qkbrow.h"
#include "ui/menus/geraete_rolle.h"
#include "ui/widgets/qk_grafik.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Does nothing without the program facade, so callers need not check for it.
void Spur(const String& s) {
    if (oProgrammFkt) oProgrammFkt->SQLMonitor(s);
}

template <int N>
String T8(const qkstring<N>& q) {
    return AnsiToString(q.view());
}
template <int N>
void S8(qkstring<N>& q, StringView s) {
    // Cuts the text to the N characters of the fixed-width field before converting it. The rest is
    // dropped without a message: in a field of 10, "ABCDEFGHIJKL" is stored as "ABCDEFGHIJ".
    q = StringToAnsi(s.substr(0, std::min<size_t>(s.size(), N)));
}
// Any non-zero preset byte reads as on; its counterpart Y writes back exactly 1 or 0.
bool B(Byte b) { return b != 0; }
Byte Y(bool b) { return b ? 1 : 0; }

// Converts to the 8-bit code and back: a character the code cannot hold does not survive the round
// trip, so the texts differ.
bool Darstellbar(const String& s) { return AnsiToString(StringToAnsi(s)) == s; }

// A frequency in MHz as text: at most six decimals, a comma as separator, no trailing zeros.
String FrequenzText(double f) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.6f", f);
    std::string s = buf;
    // Strips zeros only behind a decimal point, so the zeros of a whole number are kept:
    // "14.200000" becomes "14.2", and "10.000000" loses its zeros and then the point and becomes
    // "10".
    if (s.find('.') != std::string::npos) {
        while (!s.empty() && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
    }
    std::replace(s.begin(), s.end(), '.', ',');
    // A tiny negative value such as -0.0000001 is printed as "-0.000000" and shrinks to "-0"
    // above.
    if (s == "-0") s = "0";
    return Utf8ToString(s);
}

// The number a frequency text names (comma or point); 0 for no number.
double FrequenzWert(const String& t) {
    std::string s = StringToUtf8(Trim(t));
    std::replace(s.begin(), s.end(), ',', '.');
    if (s.empty()) return 0;
    char* ende = nullptr;
    const double d = std::strtod(s.c_str(), &ende);
    // The number must use up the whole text. "14,2" gives 14.2, but "14,2 MHz" stops at the blank
    // and gives 0, as does "1.234,5", which holds two points after the replacement. Infinity and
    // not-a-number, which strtod accepts as words, are turned into 0 too.
    return ende && *ende == 0 && std::isfinite(d) ? d : 0;
}

// The fixed entries of the exchange list with their QSO field numbers.
struct TTauschEintrag {
    const char16_t* name;
    Integer feld;
};
// The index in this table is the position in the exchange list of the dialog. InitDatenRec offers
// the names in this order, and FeldZuPosition and PositionZuFeld convert by it, so the three must
// change together.
constexpr TTauschEintrag kTausch[] = {{u"---", 0},  {u"lfd.Nummer", 59}, {u"DOK", 7},  {u"Locator", 6},
                                      {u"DIG", 24}, {u"AGCW", 25},       {u"MF", 26},  {u"IOTA", 10},
                                      {u"CQ-Zone", 4}, {u"ITU-Zone", 21}};
// Has to equal the number of rows in kTausch: it bounds the loops over the table and is the list
// position of the first additional field.
constexpr Integer kTauschFest = 10;

Integer ZusatzfeldNr(Integer n) { return n <= 6 ? 59 + n : 68 + n; }  // L1..L6: 60..65, L7..L10: 75..78

// The switched-on additional fields L1 to L10 (1-based) in order: list positions from 10 on.
std::vector<Integer> AktiveZusatzfelder() {
    std::vector<Integer> r;
    if (!oSetups) return r;
    const auto& L = Setups().getZusatzfelder()->L;
    for (Integer n = 1; n <= 10; ++n)
        if (L[n].vis) r.push_back(n);
    return r;
}

// Turns a stored field number into its position in the exchange list. With only L1 and L3 switched
// on, field 62 (L3) is the second active one and gets position 10 + 1 = 11. A field that is not in
// the list, such as one switched off, gets position 0, the entry "---".
Integer FeldZuPosition(Integer feld) {
    if (feld == 0) return 0;
    for (Integer i = 0; i < kTauschFest; ++i)
        if (kTausch[i].feld == feld) return i;
    const auto aktiv = AktiveZusatzfelder();
    for (size_t i = 0; i < aktiv.size(); ++i)
        if (ZusatzfeldNr(aktiv[i]) == feld) return kTauschFest + static_cast<Integer>(i);
    return 0;
}

// The way back from FeldZuPosition: with L1 and L3 on, position 11 gives index 1, so L3 and field
// 62. A missing selection (-1) or a position behind the last entry gives 0. The result is right
// only if the same additional fields are switched on as when the list was filled.
Integer PositionZuFeld(Integer pos) {
    if (pos >= 0 && pos < kTauschFest) return kTausch[pos].feld;
    const auto aktiv = AktiveZusatzfelder();
    const Integer i = pos - kTauschFest;
    return i >= 0 && i < static_cast<Integer>(aktiv.size()) ? ZusatzfeldNr(aktiv[i]) : 0;
}

// The tab-order array of the arrangement loaded (0 Standard, 1 Easy, 2 Klein).
Byte* TabArray(TLogVorgabe& v, Byte layout, Integer& n) {
    // Layout bytes other than 1 and 2 use the standard arrangement. The array returned lies inside
    // the presets passed in, so writing through it changes them.
    const enumLEFelderLayout l = layout == 1 ? eLEFelderLayoutEasy : layout == 2 ? eLEFelderLayoutKlein : eLEFelderLayoutMax;
    return TabReihenfolgeArray(v, l, n);
}

// The per-field byte arrays of the presets, element n-1 for field n.
std::array<Byte*, 10> vL(TLogVorgabe& v) {
    // The pointers lead into the presets passed in and must not outlive them; the callers use them
    // on a local copy.
    return {&v.vL1, &v.vL2, &v.vL3, &v.vL4, &v.vL5, &v.vL6, &v.vL7, &v.vL8, &v.vL9, &v.vL10};
}
std::array<Byte*, 10> sL(TLogVorgabe& v) {
    return {&v.sL1, &v.sL2, &v.sL3, &v.sL4, &v.sL5, &v.sL6, &v.sL7, &v.sL8, &v.sL9, &v.sL10};
}
std::array<Byte*, 10> vM(TLogVorgabe& v) {
    return {&v.vm1, &v.vm2, &v.vm3, &v.vm4, &v.vm5, &v.vm6, &v.vM7, &v.vM8, &v.vM9, &v.vM10};
}
std::array<qkstring<10>*, 10> amL(TLogVorgabe& v) {
    return {&v.amL1, &v.amL2, &v.amL3, &v.amL4, &v.amL5, &v.amL6, &v.amL7, &v.amL8, &v.amL9, &v.amL10};
}

// The flags that the deactivation and keep boxes share with the presets, in record order.
struct TFlag {
    // Pairs one switch of the record with its byte in the presets. InitDatenRec reads and
    // DatenRecInVorgabe writes through the same row, so a new switch needs one row and no code in
    // either method.
    bool TLEEinstellungenCtrlRec::*rec;
    Byte TLogVorgabe::*vorgabe;
};
constexpr TFlag kFlags[] = {
    {&TLEEinstellungenCtrlRec::checkrstsbehalten_b, &TLogVorgabe::srsts},
    {&TLEEinstellungenCtrlRec::checkutcbehalten_b, &TLogVorgabe::sutc},
    {&TLEEinstellungenCtrlRec::checkbox2_b, &TLogVorgabe::sqrg1},
    {&TLEEinstellungenCtrlRec::checkbox3_b, &TLogVorgabe::sqrg2},
    {&TLEEinstellungenCtrlRec::checkbox4_b, &TLogVorgabe::smode},
    {&TLEEinstellungenCtrlRec::checkbox5_b, &TLogVorgabe::ssat},
    {&TLEEinstellungenCtrlRec::checkbox6_b, &TLogVorgabe::srem},
    {&TLEEinstellungenCtrlRec::checkbox7_b, &TLogVorgabe::sspec},
    {&TLEEinstellungenCtrlRec::checkbox8_b, &TLogVorgabe::sqsls},
    {&TLEEinstellungenCtrlRec::checkbox9_b, &TLogVorgabe::seigloc},
    {&TLEEinstellungenCtrlRec::checkbox10_b, &TLogVorgabe::seigant},
    {&TLEEinstellungenCtrlRec::checkbox11_b, &TLogVorgabe::seigtrx},
    {&TLEEinstellungenCtrlRec::checkbox12_b, &TLogVorgabe::seigpwr},
    {&TLEEinstellungenCtrlRec::checkbox13_b, &TLogVorgabe::sDatum},
    {&TLEEinstellungenCtrlRec::checkrstrbehalten_b, &TLogVorgabe::srstr},
    {&TLEEinstellungenCtrlRec::checkdatumdeaktivieren_b, &TLogVorgabe::vDatum},
    {&TLEEinstellungenCtrlRec::checkutcdeaktivieren_b, &TLogVorgabe::vUTC},
    {&TLEEinstellungenCtrlRec::checkenddeaktivieren_b, &TLogVorgabe::vEnd},
    {&TLEEinstellungenCtrlRec::checkrstsdeaktivieren_b, &TLogVorgabe::vRSTs},
    {&TLEEinstellungenCtrlRec::checkrstrdeaktivieren_b, &TLogVorgabe::vRSTr},
    {&TLEEinstellungenCtrlRec::checknamedeaktivieren_b, &TLogVorgabe::vName},
    {&TLEEinstellungenCtrlRec::checkqthdeaktivieren_b, &TLogVorgabe::vQTH},
    {&TLEEinstellungenCtrlRec::checklocdeaktivieren_b, &TLogVorgabe::vLoc},
    {&TLEEinstellungenCtrlRec::checkfreq1deaktivieren_b, &TLogVorgabe::vQRG1},
    {&TLEEinstellungenCtrlRec::checkfreq2deaktivieren_b, &TLogVorgabe::vQRG2},
    {&TLEEinstellungenCtrlRec::checkmodedeaktivieren_b, &TLogVorgabe::vMode},
    {&TLEEinstellungenCtrlRec::checksatdeaktivieren_b, &TLogVorgabe::vSAT},
    {&TLEEinstellungenCtrlRec::checkdokdeaktivieren_b, &TLogVorgabe::vDOK},
    {&TLEEinstellungenCtrlRec::checkbox1_b, &TLogVorgabe::vLDK},
    {&TLEEinstellungenCtrlRec::checkdigdeaktivieren_b, &TLogVorgabe::vDIG},
    {&TLEEinstellungenCtrlRec::checkagcwdeaktivieren_b, &TLogVorgabe::vAGCW},
    {&TLEEinstellungenCtrlRec::checkmfdeaktivieren_b, &TLogVorgabe::vMFNo},
    {&TLEEinstellungenCtrlRec::checkexcalldeaktivieren_b, &TLogVorgabe::vExCall},
    {&TLEEinstellungenCtrlRec::checkiotadeaktivieren_b, &TLogVorgabe::vIOTA},
    {&TLEEinstellungenCtrlRec::checkqslviadeaktivieren_b, &TLogVorgabe::vQSLvia},
    {&TLEEinstellungenCtrlRec::checkspezialdeaktivieren_b, &TLogVorgabe::vSpecial},
    {&TLEEinstellungenCtrlRec::checkqslrdeaktivieren_b, &TLogVorgabe::vQSLr},
    {&TLEEinstellungenCtrlRec::checkqslsdeaktivieren_b, &TLogVorgabe::vQSLs},
    {&TLEEinstellungenCtrlRec::checkremdeaktivieren_b, &TLogVorgabe::vRemarks},
    {&TLEEinstellungenCtrlRec::checkcallremdeaktivieren_b, &TLogVorgabe::vCBem},
    {&TLEEinstellungenCtrlRec::checkstationdeaktivieren_b, &TLogVorgabe::vStn},
    {&TLEEinstellungenCtrlRec::checkusstatedeaktivieren_b, &TLogVorgabe::vState},
    {&TLEEinstellungenCtrlRec::checkbox40_b, &TLogVorgabe::vCounty},
    {&TLEEinstellungenCtrlRec::checkbox41_b, &TLogVorgabe::vEigPWR},
    {&TLEEinstellungenCtrlRec::checklocinlog_b, &TLogVorgabe::LocInLog},
    {&TLEEinstellungenCtrlRec::checklocinlogdl_b, &TLogVorgabe::LocInLogDL},
    {&TLEEinstellungenCtrlRec::checkswl_b, &TLogVorgabe::swlmode},
    {&TLEEinstellungenCtrlRec::checkautoselect_b, &TLogVorgabe::cautoselect},
    {&TLEEinstellungenCtrlRec::checkswleinfach_b, &TLogVorgabe::swleinfach},
    {&TLEEinstellungenCtrlRec::checkautoqsl_b, &TLogVorgabe::autoqsl},
    {&TLEEinstellungenCtrlRec::checkenter_b, &TLogVorgabe::enterspeichern},
    {&TLEEinstellungenCtrlRec::checkmodeauto_b, &TLogVorgabe::automode},
    {&TLEEinstellungenCtrlRec::checkmode59_b, &TLogVorgabe::mode59},
    {&TLEEinstellungenCtrlRec::checkssbauto_b, &TLogVorgabe::autossb},
    {&TLEEinstellungenCtrlRec::checkplaus_b, &TLogVorgabe::plauspruefung},
    {&TLEEinstellungenCtrlRec::checkfilter_b, &TLogVorgabe::filterpruefung},
    {&TLEEinstellungenCtrlRec::checkreiter_b, &TLogVorgabe::Reiter},
    {&TLEEinstellungenCtrlRec::checkbtneinblenden_b, &TLogVorgabe::btneinblenden},
    {&TLEEinstellungenCtrlRec::checkbtnanimiert_b, &TLogVorgabe::btnanimiert},
    {&TLEEinstellungenCtrlRec::checknoptionenleistesenkrecht_b, &TLogVorgabe::nOptionenLeistesenkrecht},
    {&TLEEinstellungenCtrlRec::checkoptionenleistegruen_b, &TLogVorgabe::OptionenleisteGruen},
    {&TLEEinstellungenCtrlRec::checkschalterklein_b, &TLogVorgabe::schalterklein},
    {&TLEEinstellungenCtrlRec::checkGridmuster_b, &TLogVorgabe::GridMuster},
    {&TLEEinstellungenCtrlRec::checkdxcclandname_b, &TLogVorgabe::dxcclandname},
    {&TLEEinstellungenCtrlRec::checklfdnr_b, &TLogVorgabe::mitlfdnr},
    {&TLEEinstellungenCtrlRec::checkdnlog_b, &TLogVorgabe::schalterdnlog},
    {&TLEEinstellungenCtrlRec::checksortdxcc_b, &TLogVorgabe::calleingabe_sortdxcc},
    {&TLEEinstellungenCtrlRec::NurRST_b, &TLogVorgabe::NurRST},
    {&TLEEinstellungenCtrlRec::eVDatumAuto_b, &TLogVorgabe::DatumAuto},
    {&TLEEinstellungenCtrlRec::eVZeitauto_b, &TLogVorgabe::UTCfAuto},
    {&TLEEinstellungenCtrlRec::eVZeitSpeichern_b, &TLogVorgabe::UTCfAutoSpeichern},
    {&TLEEinstellungenCtrlRec::eVZeitCall_b, &TLogVorgabe::UTCfAutoCall},
};
// Flags stored inverted.
constexpr TFlag kNichtFlags[] = {
    {&TLEEinstellungenCtrlRec::checkabfrageloc_b, &TLogVorgabe::nabfrageLoc},
    {&TLEEinstellungenCtrlRec::checkssbautoFT4_b, &TLogVorgabe::nautossbFT4},
    {&TLEEinstellungenCtrlRec::checkbtnausblenden_b, &TLogVorgabe::btnnausblenden},
    {&TLEEinstellungenCtrlRec::checkoptionenleisteinfobereichunten_b, &TLogVorgabe::OptionenleisteInfobereichRechts},
    {&TLEEinstellungenCtrlRec::checkauffuellen_b, &TLogVorgabe::ohneauffuellen},
    {&TLEEinstellungenCtrlRec::checkusstate_b, &TLogVorgabe::enableusstate},
};

// The preset's texts and their 8-bit widths, with the caption that names them.
struct TText {
    String TLEEinstellungenCtrlRec::*rec;
    const char16_t* caption;
};
// Used only to find texts that cannot be stored; the copying itself is written out in InitDatenRec
// and DatenRecInVorgabe. A new text field needs a row here as well, or its unstorable characters
// go unreported. The order of the rows is the order of the names in the message.
constexpr TText kTexte[] = {
    {&TLEEinstellungenCtrlRec::eVMode_s, u"Mode"},        {&TLEEinstellungenCtrlRec::eVSpecial_s, u"Special"},
    {&TLEEinstellungenCtrlRec::eVQSLs_s, u"QSLs"},        {&TLEEinstellungenCtrlRec::eVQSLr_s, u"QSLr"},
    {&TLEEinstellungenCtrlRec::eVRem_s, u"Remarks"},      {&TLEEinstellungenCtrlRec::eVRSTs_s, u"RSTs"},
    {&TLEEinstellungenCtrlRec::eVRSTr_s, u"RSTr"},        {&TLEEinstellungenCtrlRec::eVStation_s, u"Station"},
    {&TLEEinstellungenCtrlRec::eVEigLoc_s, u"Eig.Loc"},   {&TLEEinstellungenCtrlRec::eVEigAnt_s, u"Eig.Ant."},
    {&TLEEinstellungenCtrlRec::eVEigTRX_s, u"Eig.TRX"},   {&TLEEinstellungenCtrlRec::eVEigPwr_s, u"Eig.Pwr"},
    {&TLEEinstellungenCtrlRec::eVM1_s, u"M1"},            {&TLEEinstellungenCtrlRec::eVM2_s, u"M2"},
    {&TLEEinstellungenCtrlRec::eVExCall_s, u"ExCall"},
};

// Ties the four parts of a font in the presets to their places in the record and to a control of
// the entry window that shows this font.
struct TSchrift {
    qkstring<50> TLogVorgabe::*name;
    std::int32_t TLogVorgabe::*size;
    std::int32_t TLogVorgabe::*color;
    TFontStyles8 TLogVorgabe::*style;
    String TLEEinstellungenCtrlRec::*rname;
    Integer TLEEinstellungenCtrlRec::*rsize;
    TColor TLEEinstellungenCtrlRec::*rcolor;
    TFontStyles TLEEinstellungenCtrlRec::*rstyle;
    const char16_t* control;  // the entry window's control whose font stands for it
};
// The row number is the argument of Schrift: 0 text, 1 entry fields, 2 buttons, 3 call name.
// Moving a row makes the four methods that call Schrift edit the wrong font.
const TSchrift kSchriften[] = {
    {&TLogVorgabe::fontTextName, &TLogVorgabe::fonttextsize, &TLogVorgabe::fonttextcolor, &TLogVorgabe::fonttextstyle,
     &TLEEinstellungenCtrlRec::lSchriftTextfname_s, &TLEEinstellungenCtrlRec::lSchriftTextfsizeWert_i,
     &TLEEinstellungenCtrlRec::lSchriftTextfcolor_gc, &TLEEinstellungenCtrlRec::lSchriftTextfstyle_f, u"pRegion"},
    {&TLogVorgabe::fontEingName, &TLogVorgabe::fontEingsize, &TLogVorgabe::fontEingcolor, &TLogVorgabe::fontEingstyle,
     &TLEEinstellungenCtrlRec::lSchriftEingabefelderfname_s, &TLEEinstellungenCtrlRec::lSchriftEingabefelderfsizeWert_i,
     &TLEEinstellungenCtrlRec::lSchriftEingabefelderfcolor_gc, &TLEEinstellungenCtrlRec::lSchriftEingabefelderfstyle_f,
     u"eDate"},
    {&TLogVorgabe::fontSchName, &TLogVorgabe::fontSchsize, &TLogVorgabe::fontSchcolor, &TLogVorgabe::fontSchstyle,
     &TLEEinstellungenCtrlRec::lSchriftSchalterfname_s, &TLEEinstellungenCtrlRec::lSchriftSchalterfsizeWert_i,
     &TLEEinstellungenCtrlRec::lSchriftSchalterfcolor_gc, &TLEEinstellungenCtrlRec::lSchriftSchalterfstyle_f,
     u"btnLENotiz"},
    {&TLogVorgabe::fontcnameName, &TLogVorgabe::fontcnamesize, &TLogVorgabe::fontcnamecolor,
     &TLogVorgabe::fontcnamestyle, &TLEEinstellungenCtrlRec::lSchriftCallnamefname_s,
     &TLEEinstellungenCtrlRec::lSchriftCallnamefsizeWert_i, &TLEEinstellungenCtrlRec::lSchriftCallnamefcolor_gc,
     &TLEEinstellungenCtrlRec::lSchriftCallnamefstyle_f, u"ecall"},
};

TColor Prozent40(TColor c) { return Grafik().GetColorProzent_gc(c, 40); }

TControl* FensterControl(TLogEingabeAM* w, const char16_t* name) {
    if (!w) return nullptr;
    return dynamic_cast<TControl*>(w->FindComponent(name));
}

TWinControl* EditorPanel(TLogEingabeAM* w) {
    if (!w) return nullptr;
    // A component with this name wins; the window's own member is only the fallback.
    if (auto* p = dynamic_cast<TWinControl*>(w->FindComponent(u"panelEditor"))) return p;
    return w->paneleditor;
}

String OhneUnd(String s) {
    // Removes the accelerator marks, so "&Name" becomes "Name". A caption that leaves just "r"
    // would say nothing in a list and is written out as "QSL r".
    s.erase(std::remove(s.begin(), s.end(), u'&'), s.end());
    return s == u"r" ? String(u"QSL r") : s;
}

// The caption of an entry field: its hint text, else the labels focusing it (with tag: the first
// label of that tag).
std::vector<String> FeldCaptions(TWinControl* panel, TEdit* e, bool nurErstesMitTag) {
    // A hint text decides alone; the labels are searched only when there is none.
    if (!e->TextHint().empty()) return {e->TextHint()};
    std::vector<String> r;
    for (Integer i = 0; i < panel->ControlCount(); ++i) {
        auto* l = dynamic_cast<TLabel*>(panel->Controls(i));
        if (!l || l->FocusControl() != e) continue;
        if (nurErstesMitTag) {
            // Several labels can lead to the same field; the one that shares the field's tag names
            // it.
            if (l->Tag() != e->Tag()) continue;
            return {l->Caption()};
        }
        r.push_back(l->Caption());
    }
    return r;
}

}  // namespace


// One line of the field order list: place, caption and, in brackets at the end, the tag of the
// field. The tag must stay in the line, because on saving TabReihenfolgeFeldnummer gets the field
// number back from this text.
String LEFeldreihenfolgeZeile(Integer nr, const String& caption, Integer tag) {
    return Strings().NullStr(nr, 2) + u"  " + OhneUnd(caption) + String(17, u' ') + u"(" +
           Strings().NullStr(tag, 3) + u")";
}

// ---------------------------------------------------------------------------------------------

TLEEinstellungenCtrl::TLEEinstellungenCtrl(TqkForm* owner, TdbProject* p, enumLEVorgabeZiel ziel, const String& tab)
    : LEOwner(owner), dbProject(p), eZiel(ziel), lasttab(tab) {
    // Without a logbook the number is 0 and the mode is the standard one; the methods that need
    // the logbook check for it and return early.
    ProjectNr = p ? p->autore() : 0;
    lbmode = p ? p->aktlbmode() : eLELayoutStd;
    if (oSetups) setupID = static_cast<Integer>(Setups().getSetupAllg()->setupid);
}

TLEEinstellungenCtrl::~TLEEinstellungenCtrl() = default;

// Builds a controller with its form ahead of time, for the current logbook if there is one. There
// is no owner window yet, so InitMitDaten must supply owner, logbook, target and page before the
// dialog is run.
std::unique_ptr<TLEEinstellungenCtrl> TLEEinstellungenCtrl::Preload() {
    Spur(u"TLEEinstellungenCtrl.Preload in");
    auto c = std::make_unique<TLEEinstellungenCtrl>(nullptr, oProjecte ? Projecte().getAktProject() : nullptr,
                                                    eLEVZiel_tab, String());
    // The form below is built for the standard mode whatever the logbook uses, and the controller
    // has to agree with it.
    c->lbmode = eLELayoutStd;
    c->Form = std::make_unique<TLEEinstellungenForm>(Application, c.get(), eLEVZiel_tab, String(), eLELayoutStd);
    Spur(u"TLEEinstellungenCtrl.Preload out");
    return c;
}

// Points a kept controller at another window and logbook. The form is not touched here;
// ErzeugeForm passes the new values on to it at the next Execute.
void TLEEinstellungenCtrl::InitMitDaten(TqkForm* owner, TdbProject* p, enumLEVorgabeZiel ziel, const String& tab) {
    LEOwner = owner;
    dbProject = p;
    eZiel = ziel;
    lasttab = tab;
    ProjectNr = p ? p->autore() : 0;
}

// Null when there is no owner or the owner is some other form; callers then work from the presets
// alone.
TLogEingabeAM* TLEEinstellungenCtrl::Fenster() const { return dynamic_cast<TLogEingabeAM*>(LEOwner); }

// Fills the record from a copy of the logbook's presets, so the corrections made on the way do not
// change the logbook. The two switches decide whether fonts and colours are then replaced by those
// the open entry window really shows. Without a logbook the record keeps its defaults, including a
// null field order list.
void TLEEinstellungenCtrl::InitDatenRec(TLEEinstellungenCtrlRec& R, bool schriftwerteausLEHolen, bool farbenausLEholen) {
    R = TLEEinstellungenCtrlRec{};
    if (!dbProject) return;
    R.eName_s = dbProject->andereLogVorgabe();
    TLogVorgabe v = dbProject->getLogVorgabe_();

    // SWL mode shows only the received report.
    const bool swl = B(v.swlmode);
    R.lVRSTs_v = R.eVRSTs_v = R.lVRSTr_v = R.eVRSTr_v = !swl;
    R.checkrstsbehalten_s = Uebersetze(swl ? u"RSTr" : u"RSTs");
    R.checkrstrbehalten_v = !swl;
    R.checkrstsdeaktivieren_e = R.checkrstrdeaktivieren_e = R.checkenddeaktivieren_e = !swl;

    // An unset status is a zero byte; a blank takes its place so that the text field gets no null
    // character.
    if (v.L_.amQSL_w == 0) v.L_.amQSL_w = ' ';
    if (v.L_.amQSL_r == 0) v.L_.amQSL_r = ' ';
    // An empty preset locator is filled with the first six characters of the station's own one.
    if (v.L_.amEigLoc.empty() && oSetups) S8(v.L_.amEigLoc, Setups().getEigDaten()->EigLoc.substr(0, 6));

    R.eVQRG1_s = FrequenzText(Real48ToDouble(v.L_.amFreq1_r48));
    R.eVMode_s = T8(v.L_.amMode);
    R.eVSpecial_s = T8(v.amSpecial_);
    R.eVQSLs_s = AnsiToString(std::string(1, v.L_.amQSL_w));
    R.eVQSLr_s = AnsiToString(std::string(1, v.L_.amQSL_r));
    R.eVRem_s = T8(v.amRemarks_);
    // The report is kept in two parts and shown as one text; DatenRecInVorgabe splits it again.
    R.eVRSTs_s = T8(v.L_.amRSTs) + T8(v.amrstszusatz);
    R.eVRSTr_s = T8(v.L_.amRSTr);
    if (oSetups) {
        R.eVRSTsdigi_s = Setups().getWeitere()->LE_VRSTsdigi;
        R.eVRSTrdigi_s = Setups().getWeitere()->LE_VRSTrdigi;
        R.AnzeigeQSOsMitCallBeiEdit_b = Setups().getWeitere()->LE_AnzeigeQSOsMitCallBeiEdit;
        R.checkFontSkalSchalter_b = Setups().getLayout()->LE_FontskalSchalter;
    }
    // A station text and the three separate details antenna, transceiver and power exclude each
    // other. The station field is open only while all three are empty, and the three are open
    // unless that field is open and filled. If presets hold both, the details can be edited and
    // the station cannot.
    R.eVStation_e = v.amMyAnt_.empty() && v.amMyTRX_.empty() && v.amMyPwr_.empty();
    if (!v.Stations_1.empty()) R.eVStation_s = T8(v.Stations_1) + T8(v.Stations_2);
    R.eVEigLoc_s = T8(v.L_.amEigLoc);
    const bool eigen = !(R.eVStation_e && !R.eVStation_s.empty());
    R.eVEigAnt_e = R.eVEigTRX_e = R.eVEigPwr_e = eigen;
    R.eVEigAnt_s = T8(v.amMyAnt_);
    R.eVEigTRX_s = T8(v.amMyTRX_);
    R.eVEigPwr_s = T8(v.amMyPwr_);
    R.eVM1_s = T8(v.amM1);
    R.eVM2_s = T8(v.amM2);
    R.eVExCall_s = T8(v.amExCall);
    const auto l = amL(v);
    for (Integer i = 0; i < 10; ++i) R.eVL_s[i] = T8(*l[i]);

    for (const TFlag& f : kFlags) R.*f.rec = B(v.*f.vorgabe);
    for (const TFlag& f : kNichtFlags) R.*f.rec = !B(v.*f.vorgabe);
    // These two choices only refine the automatic time, so they are open only while it is on.
    R.eVZeitSpeichern_e = R.eVZeitCall_e = R.eVZeitauto_b;

    // One byte holds three states: 0 is off, 99 means the "End" choice, and other values are the
    // offset itself. So 5 switches the automatic on and shows "5", while 99 switches it on, marks
    // "End" and leaves the number empty.
    R.eVEndAuto_b = v.UTCtOffset != 0;
    R.eVEndEnd_b = v.UTCtOffset == 99;
    R.eVUTCOffset_s = v.UTCtOffset < 99 ? IntToStr(v.UTCtOffset) : String();
    R.eVEndEnd_e = R.eVUTCOffset_e = R.lVUTCOffset_e = R.eVEndAuto_b;

    const auto vl = vL(v), sl = sL(v), vm = vM(v);
    for (Integer i = 0; i < 10; ++i) {
        R.csL_b[i] = B(*sl[i]);
        R.cl_b[i] = B(*vl[i]);
        R.cvm_b[i] = B(*vm[i]);
        if (oSetups) {
            const auto& Z = *Setups().getZusatzfelder();
            // The settings count the additional fields from 1, the record from 0.
            R.csL_s[i] = R.cl_s[i] = Z.L[i + 1].Name;
            R.L_v[i] = Z.L[i + 1].vis;
            R.cvm_s[i] = Z.M[i + 1].Name;
            R.m_v[i] = Z.M[i + 1].vis;
        }
    }
    R.m1_v = R.m_v[0];
    R.m2_v = R.m_v[1];

    R.radiosat_i = v.satname.empty() ? 0 : 1;
    // A value above 2 has no entry in the selection and falls back to the first.
    R.edldok_i = v.DLDOK <= 2 ? v.DLDOK : 0;
    R.edldok_e = true;
    // Outside "DL" the choice has no use: it is set to the first entry and locked.
    if (oSetups && Setups()._GlobDOKDXCC != u"DL") {
        R.edldok_i = 0;
        R.edldok_e = false;
    }
    R.rLELayout_i = v.LogEditorLayout_b;
    // Remembers the arrangement at loading time. The field order list is read for it further down
    // and written back to it on saving, even if the user picks another arrangement in between. So
    // this must be set before GetLEEingabefeldListe runs.
    altLELayout = v.LogEditorLayout_b;
    R.eZusatzfenster_b = v.LogEditorLayout_b == 1 || v.LogEditorLayout_b == 2;
    R.eZusatzfenster_e = v.LogEditorLayout_b == 0;
    R.checkbtneinblenden_e = R.checkbtnanimiert_e = R.checkbtnausblenden_b;
    // The presets note which entries of the option bar are hidden, the record which are shown,
    // hence the negation here and on saving.
    for (Integer i = 0; i < kLEOptionenleisteFlags; ++i) R.checklistoptionenleiste_b[i] = !B(v.nOptionenleiste[i]);
    R.panelFarbeZuvuzev2_v = R.checkGridmuster_b;
    R.lfdnr_i = dbProject->leletztelfdnr();
    R.checkqslinfo_v = R.checkqslinfo_b = false;

    // Colours and fonts.
    R.panelFarbeFenster_gc = R.panelFarbeFenster2_gc = v.LogEingColor;
    R.panelFarbeZuvuzev_gc = v.LogListeColor1;
    R.panelFarbeZuvuzev2_gc = Prozent40(R.panelFarbeZuvuzev_gc);
    const Integer programmGroesse = oSetups ? Setups().getLayout()->FontSize_ : 0;
    for (const TSchrift& s : kSchriften) {
        R.*s.rname = T8(v.*s.name);
        // Size 0 stands for no size of its own, and the program's font size is shown instead.
        R.*s.rsize = v.*s.size != 0 ? v.*s.size : programmGroesse;
        R.*s.rcolor = v.*s.color;
        R.*s.rstyle = static_cast<TFontStyles>(v.*s.style);
    }
    TLogEingabeAM* w = Fenster();
    if (farbenausLEholen && w) {
        // The list of the log pane, whichever display variant it shows: its control carries the colour.
        auto* log = dynamic_cast<TLEControlLog*>(w->LEControlLog.get());
        TqkBrow* brow = log ? log->GetBrow() : nullptr;
        // Any link may be missing: the log control, its browser or the list inside it. The colour
        // from the presets then stays.
        if (TControl* liste = brow ? brow->GetDBControl() : nullptr) {
            R.panelFarbeZuvuzev_gc = liste->Color();
            R.panelFarbeZuvuzev2_gc = Prozent40(liste->Color());
        }
        R.panelFarbeFenster_gc = R.panelFarbeFenster2_gc = w->Color();
    }
    if (schriftwerteausLEHolen && w)
        for (const TSchrift& s : kSchriften)
            if (TControl* c = FensterControl(w, s.control)) {
                // Name, colour and style come from the live control; the size stays the one worked
                // out from the presets above.
                R.*s.rname = c->Font().Name();
                R.*s.rcolor = c->Font().Color();
                R.*s.rstyle = c->Font().Style();
            }

    // Created even when there is no entry window to fill it. DatenRecInVorgabe walks over the
    // lines of the list, so an empty one leaves the stored tab order as it is.
    R.Feldreihenfolge_ts = std::make_unique<TStringList>();
    GetLEEingabefeldListe(*R.Feldreihenfolge_ts);
    static const char16_t* const modi[] = {u"Standard (Funkbetrieb)", u"Papier (nachträgliche QSO-Eingabe)",
                                           u"Xpress (Expeditionen / Conteste)"};
    const Integer m = dbProject->aktlbmode();
    // A mode outside 0 to 2 has no name and shows an empty text.
    R.laktlbmode_s = m >= 0 && m <= 2 ? Uebersetze(modi[m]) : String();

    TStringList tausch;
    for (const TTauschEintrag& e : kTausch) tausch.Add(Uebersetze(e.name));
    if (oSetups)
        for (Integer n : AktiveZusatzfelder()) tausch.Add(Setups().getZusatzfelder()->L[n].Name);
    // The fixed names followed by the active additional fields give exactly the positions that
    // FeldZuPosition returns for the three selections below.
    R.RstFelder_s = tausch.CommaText();
    R.RSTFeld2_i = FeldZuPosition(v.RSTFeld2);
    R.RSTFeld3_i = FeldZuPosition(v.RSTFeld3);
    R.RSTFeld4_i = FeldZuPosition(v.RSTFeld4);
}

// Lays the record over presets the caller has read before. Members that the record does not know
// keep their value, so pass the logbook's current presets and not an empty set.
void TLEEinstellungenCtrl::DatenRecInVorgabe(const TLEEinstellungenCtrlRec& R, TLogVorgabe& v) const {
    v.L_.amFreq1_r48 = DoubleToReal48(FrequenzWert(R.eVQRG1_s));
    S8(v.L_.amMode, R.eVMode_s);
    S8(v.amSpecial_, R.eVSpecial_s);
    const AnsiString qs = StringToAnsi(R.eVQSLs_s), qr = StringToAnsi(R.eVQSLr_s);
    // Only the first character is kept; an empty text becomes the zero byte that InitDatenRec
    // shows as a blank.
    v.L_.amQSL_w = qs.empty() ? 0 : qs[0];
    v.L_.amQSL_r = qr.empty() ? 0 : qr[0];
    S8(v.amRemarks_, R.eVRem_s);
    S8(v.L_.amRSTs, R.eVRSTs_s);
    // The part from the eleventh character on goes into the addition: of "ABCDEFGHIJKL" it takes
    // "KL". A text of ten characters or fewer clears it.
    S8(v.amrstszusatz, R.eVRSTs_s.size() > 10 ? StringView(R.eVRSTs_s).substr(10) : StringView());
    S8(v.L_.amRSTr, R.eVRSTr_s);
    S8(v.Stations_1, R.eVStation_s);
    S8(v.Stations_2, R.eVStation_s.size() > 2 ? StringView(R.eVStation_s).substr(2) : StringView());
    S8(v.L_.amEigLoc, R.eVEigLoc_s);
    S8(v.amMyAnt_, R.eVEigAnt_s);
    S8(v.amMyTRX_, R.eVEigTRX_s);
    S8(v.amMyPwr_, R.eVEigPwr_s);
    S8(v.amM1, R.eVM1_s);
    S8(v.amM2, R.eVM2_s);
    S8(v.amExCall, R.eVExCall_s);
    const auto l = amL(v);
    for (Integer i = 0; i < 10; ++i) S8(*l[i], R.eVL_s[i]);

    for (const TFlag& f : kFlags) v.*f.vorgabe = Y(R.*f.rec);
    for (const TFlag& f : kNichtFlags) v.*f.vorgabe = Y(!(R.*f.rec));
    const auto vl = vL(v), sl = sL(v), vm = vM(v);
    for (Integer i = 0; i < 10; ++i) {
        *sl[i] = Y(R.csL_b[i]);
        *vl[i] = Y(R.cl_b[i]);
        *vm[i] = Y(R.cvm_b[i]);
    }

    if (!R.eVEndAuto_b) {
        v.UTCtOffset = 0;
    } else if (R.eVEndEnd_b) {
        v.UTCtOffset = 99;
    } else {
        Integer n = 0;
        // Only a whole number from 0 to 255 is taken: "15" gives 15, while "abc", "-5" and "300"
        // give 0. A 0 is the same byte as a switched-off automatic.
        v.UTCtOffset = TryStrToInt(Trim(R.eVUTCOffset_s), n) && n >= 0 && n <= 255 ? static_cast<Byte>(n) : 0;
    }

    if (R.radiosat_i == 0) {
        v.satname = std::string_view("");
    } else {
        const String s = oSetups ? Setups().getSat()->LEStartSat : String();
        // InitDatenRec takes an empty satellite name as "off", so a start satellite without a name
        // is stored as a single blank to keep the choice on.
        S8(v.satname, s.empty() ? String(u" ") : s);
    }
    // A value outside the three entries, such as -1 for no selection, leaves the stored one alone.
    if (R.edldok_i >= 0 && R.edldok_i <= 2) v.DLDOK = static_cast<Byte>(R.edldok_i);
    v.LogEditorLayout_b = static_cast<Byte>(R.rLELayout_i & 0xFF);
    for (Integer i = 0; i < kLEOptionenleisteFlags; ++i) v.nOptionenleiste[i] = Y(!R.checklistoptionenleiste_b[i]);
    v.nqslinfoanzeigen = Y(!R.checkqslinfo_b);

    // Tab order of the arrangement loaded, when the record brings a list.
    if (R.Feldreihenfolge_ts) {
        Integer n = 0;
        // Uses the arrangement noted when the record was filled, not the one now selected in the
        // record, because the lines describe the fields of the former.
        Byte* tab = TabArray(v, altLELayout, n);
        const TStringList& ts = *R.Feldreihenfolge_ts;
        // The place in the list is the place in the tab order; the number printed at the start of
        // a line is not used. Lines beyond the length of the array are ignored, and field numbers
        // are held within a byte.
        for (Integer i = 0; i < ts.Count() && i < n; ++i)
            tab[i] = static_cast<Byte>(std::clamp<Integer>(TabReihenfolgeFeldnummer(ts[i]), 0, 255));
    }
    v.RSTFeld2 = static_cast<Byte>(PositionZuFeld(R.RSTFeld2_i));
    v.RSTFeld3 = static_cast<Byte>(PositionZuFeld(R.RSTFeld3_i));
    v.RSTFeld4 = static_cast<Byte>(PositionZuFeld(R.RSTFeld4_i));
}

// Returns the translated captions of the texts that the 8-bit code cannot hold, separated by
// commas, and an empty text when all can be stored. If L2 and L5 are affected, the result is "L2,
// L5". Must run before saving, since afterwards the characters are already replaced.
String TLEEinstellungenCtrl::NichtSpeicherbar(const TLEEinstellungenCtrlRec& R) {
    String r;
    auto pruefe = [&r](const String& s, const String& caption) {
        if (Darstellbar(s)) return;
        if (!r.empty()) r += u", ";
        r += caption;
    };
    for (const TText& t : kTexte) pruefe(R.*t.rec, Uebersetze(t.caption));
    for (Integer i = 0; i < 10; ++i) pruefe(R.eVL_s[i], u"L" + IntToStr(i + 1));
    return r;
}

void TLEEinstellungenCtrl::SpeichereDatenRec(TLEEinstellungenCtrlRec& R) {
    if (!dbProject) return;
    // Reads the presets anew, since colour, font and preset choices made in the dialog have gone
    // into them and would be lost with an older copy.
    TLogVorgabe v = dbProject->getLogVorgabe_();
    DatenRecInVorgabe(R, v);
    dbProject->setLogVorgabe(v);
    dbProject->setleLetztelfdnr(R.lfdnr_i);
    // The two setters above change the logbook in memory; this writes its row.
    dbProject->Change(eDBChangeStd, u"TLEEinstellungenCtrl.SpeichereDatenRec");
    if (oSetups) {
        // The settings are changed on a copy and set as a whole, so that their other values stay
        // as they are.
        ToSetupWeitere w = *Setups().getWeitere();
        w.LE_AnzeigeQSOsMitCallBeiEdit = R.AnzeigeQSOsMitCallBeiEdit_b;
        w.LE_FTasten_Deaktivieren = R.cLE_FTasten_deaktivieren_b;
        w.LE_VRSTsdigi = R.eVRSTsdigi_s;
        w.LE_VRSTrdigi = R.eVRSTrdigi_s;
        Setups().setWeitere(w);
        ToSetupLayout l = *Setups().getLayout();
        l.LE_FontskalSchalter = R.checkFontSkalSchalter_b;
        Setups().setLayout(l);
    }
    if (oKVModulLEFkt) oKVModulLEFkt->SetPreloadUngueltig();
    // The open window takes over the presets last, when logbook and program settings already hold
    // the new values.
    if (TLogEingabeAM* w = Fenster()) w->LogVorgabeAnwenden(false);
}

void TLEEinstellungenCtrl::EntferneDatenRec(TLEEinstellungenCtrlRec& R) { R.Feldreihenfolge_ts.reset(); }

// Reuses a kept form with the current target and page, or builds one. The mode comes from the
// logbook at this moment and not from lbmode, which InitMitDaten leaves unchanged.
void TLEEinstellungenCtrl::ErzeugeForm() {
    const enumLELayoutMode m = dbProject ? dbProject->aktlbmode() : eLELayoutStd;
    if (Form) Form->InitMitDaten(eZiel, lasttab, m);
    else Form = std::make_unique<TLEEinstellungenForm>(Application, this, eZiel, lasttab, m);
}

// Runs the dialog once and returns true only after a save. The record is filled before the form
// shows it and read back after OK; cancel or an exception leads to the restore below. Without a
// logbook it returns false before a form is made.
bool TLEEinstellungenCtrl::Execute() {
    Spur(u"TLEEinstellungenCtrl.Execute in");
    if (!dbProject) return false;
    ErzeugeForm();
    Spur(u"TLEEinstellungenCtrl.Execute 1");
    // What a cancel puts back: the presets, the named preset taken last and the serial number.
    const TLogVorgabe vorher = dbProject->getLogVorgabe_();
    const String andereVorher = dbProject->andereLogVorgabe();
    bool ok = false;
    TLEEinstellungenCtrlRec R;
    try {
        InitDatenRec(R, true, true);
        Form->DatenInForm(R, false);
        // Repeats the dialog while texts cannot be stored: the message names the fields, and the
        // form comes up again with what the user typed. A result other than 1 leaves the loop
        // without saving.
        for (;;) {
            if (Form->ShowTransparentModal(nullptr) != 1) break;
            Form->DatenAusForm(R);
            const String fehlt = NichtSpeicherbar(R);
            if (fehlt.empty()) {
                SpeichereDatenRec(R);
                // Set behind the save, so an exception inside SpeichereDatenRec still leads to the
                // restore.
                ok = true;
                break;
            }
            Messages().qkFehler(Uebersetze(u"Diese Angaben enthalten Zeichen, die nicht gespeichert werden können:") +
                                u" " + fehlt);
        }
    } catch (const Exception&) {
        // A failure of the dialog run is dropped, as the dialog's other errors are shown by it.
        ProtokolliereAusnahme(u"TLEEinstellungenCtrl.Execute");
    }
    // While the dialog was open, choosers and named presets may have changed the logbook's presets
    // in memory. Without this, a cancelled choice would stay there and be written with the next
    // change of the logbook's row.
    if (!ok) {
        dbProject->setLogVorgabe(vorher);
        dbProject->setAndereLogVorgabe(andereVorher);
    }
    // The page must be read before the form may be released below; the next run opens with it.
    if (Form) lasttab = Form->AktiveSeite();
    EntferneDatenRec(R);
    // With preloading switched on, the form is kept for the next Execute, and ErzeugeForm only
    // gives it new data.
    if (!KV7Fkt(eKV7FktPreload)) Form.reset();
    Spur(u"TLEEinstellungenCtrl.Execute out");
    return ok;
}

// Lists the entry fields in tab order for the arrangement noted in altLELayout. Without an entry
// window, logbook or editor panel it returns before clearing, so the list keeps what it held.
void TLEEinstellungenCtrl::GetLEEingabefeldListe(TStringList& liste) {
    TLogEingabeAM* w = Fenster();
    if (!w || !dbProject) return;
    TWinControl* panel = EditorPanel(w);
    if (!panel) return;
    liste.Clear();
    TLogVorgabe v = dbProject->getLogVorgabe_();
    Integer n = 0;
    const Byte* tab = TabArray(v, altLELayout, n);
    // An order counts as stored when its first two places differ and the first is not 0. An array
    // full of zeros, as StandardTabReihenfolge leaves it, is thereby taken as "none".
    const bool gespeichert = tab[0] != 0 && tab[0] != tab[1];
    auto felder = [&] {
        std::vector<TEdit*> r;
        for (Integer i = 0; i < panel->ControlCount(); ++i)
            if (auto* e = dynamic_cast<TEdit*>(panel->Controls(i))) r.push_back(e);
        return r;
    }();
    // Without a stored order the window's own order, numbered from 01 (the layout's routine).
    if (!gespeichert) {
        for (const String& z : TabReihenfolgeListe(panel, 1)) liste.Add(z);
        return;
    }
    // The number in the line is the place in the stored array. Empty places and fields that are
    // missing, hidden or without a tab stop are skipped, so numbers can have gaps: if the field at
    // place 3 is hidden, the lines are numbered 1, 2, 4.
    for (Integer i = 1; i <= n; ++i) {
        const Integer t = tab[i - 1];
        if (t == 0) continue;
        auto it = std::find_if(felder.begin(), felder.end(), [t](TEdit* e) { return e->Tag() == t; });
        if (it == felder.end() || !(*it)->TabStop() || !(*it)->Visible()) continue;
        const auto c = FeldCaptions(panel, *it, true);
        liste.Add(LEFeldreihenfolgeZeile(i, c.empty() ? String() : c.front(), t));
    }
}

// --- named presets -----------------------------------------------------------------------------

void TLEEinstellungenCtrl::GetVorgabenListe(TStrings& liste, Integer& position) {
    // Stays 0 when the logbook's named preset is not among the names, so the first entry is then
    // the selected one.
    position = 0;
    const String andere = dbProject ? dbProject->andereLogVorgabe() : String();
    TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
    for (bool ok = t.Erste(1, eDBLimitAll, String()); ok; ok = t.Naechste(true, true)) {
        const String n = t.Name();
        // Names containing "--" are kept out of the list.
        if (n.find(u"--") != String::npos) continue;
        // Taken before the name is added, so the count is its index. With "A", "x--y" and "B" in
        // the table and "B" in use, an empty list gives position 1, since the skipped name does
        // not count.
        if (n == andere) position = liste.Count();
        liste.Add(n);
    }
}

// Stores the dialog's current state under a name. The result tells whether the list of names has
// grown: true for a new preset, false when one of that name was overwritten or there is no
// logbook.
bool TLEEinstellungenCtrl::VorgabeSpeichernAls(TLEEinstellungenCtrlRec& R, const String& name) {
    if (!dbProject) return false;
    // The logbook takes the record in memory only; its own row is written on OK.
    TLogVorgabe v = dbProject->getLogVorgabe_();
    DatenRecInVorgabe(R, v);
    dbProject->setLogVorgabe(v);
    TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
    if (t.FindeName(name)) {
        // FindeName has made the found row the current one, so the new content replaces it instead
        // of adding a second row of the same name.
        t.setRec(v);
        t.setName(name);
        t.Change(false);
        return false;
    }
    t.Clear();
    t.setRec(v);
    t.setName(name);
    t.Add();
    return true;
}

bool TLEEinstellungenCtrl::VorgabeLoeschen(const String& name) {
    // Nothing is looked up or deleted before the user agrees. The result is true only if the name
    // was found and its deletion succeeded.
    if (!Messages().qkJaNeinFrage(Uebersetze(u"Einstellung"), Uebersetze(u"Sicherheitsabfrage"),
                                  Uebersetze(u"Markierte Einstellung löschen?"), false))
        return false;
    TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
    return t.FindeName(name) && t.Loesche();
}

// Loads a named preset into the logbook's memory and fills the record anew from it. The user's
// entries are put into the presets first, so they are still there if the name is not found and the
// method returns false.
bool TLEEinstellungenCtrl::VorgabeAuswaehlen(TLEEinstellungenCtrlRec& R, const String& name) {
    if (!dbProject) return false;
    TLogVorgabe v = dbProject->getLogVorgabe_();
    DatenRecInVorgabe(R, v);
    dbProject->setLogVorgabe(v);
    TdbLogVorgaben t(eLogVorgaben, eTreiberSQLite);
    if (!t.FindeName(name)) return false;
    // Has to happen before InitDatenRec, which copies this name into the record for display.
    dbProject->setAndereLogVorgabe(name);
    dbProject->setLogVorgabe(t.getRec());
    EntferneDatenRec(R);
    InitDatenRec(R, true, true);
    return true;
}

// --- choosers ----------------------------------------------------------------------------------

bool TLEEinstellungenCtrl::FarbeZuvuzev(TLEEinstellungenCtrlRec& R) {
    if (!dbProject) return false;
    TLogVorgabe v = dbProject->getLogVorgabe_();
    TColor c = v.LogListeColor1;
    if (c == 0)
        Messages().qkHinweis(String(), Uebersetze(u"Farbeinstellung"),
                             Uebersetze(u"Möchten Sie die Farbe wieder auf die Originalfarbe zurücksetzen, so klicken "
                                        u"Sie auf die schwarze Farbe."),
                             false);
    if (!SysDialogs().GetFarbe(c)) return false;
    // Black is the sign for "back to the original colour" and is replaced by the list's standard
    // colour, so 0 is not stored by this method.
    if (c == 0) c = kLEListeStandardFarbe;
    v.LogListeColor1 = c;
    // Memory only: the colour reaches the logbook's row when Execute saves, and a cancel takes it
    // back.
    dbProject->setLogVorgabe(v);
    R.panelFarbeZuvuzev_gc = c;
    R.panelFarbeZuvuzev2_gc = Prozent40(c);
    return true;
}

bool TLEEinstellungenCtrl::FarbeFenster(TLEEinstellungenCtrlRec& R) {
    if (!dbProject) return false;
    TLogVorgabe v = dbProject->getLogVorgabe_();
    // A stored value of 0 or below starts the colour dialog at black.
    TColor c = v.LogEingColor > 0 ? v.LogEingColor : 0;
    if (c == 0)
        Messages().qkHinweis(String(), Uebersetze(u"Farbeinstellung"),
                             Uebersetze(u"Möchten Sie die Farbe wieder auf die Originalfarbe zurücksetzen, so klicken "
                                        u"Sie auf die schwarze Farbe."),
                             false);
    if (!SysDialogs().GetFarbe(c)) return false;
    // Black resets to the window background of the program's layout; without settings there is no
    // such colour and 0 is stored.
    if (c == 0 && oSetups) c = Setups().getLayout()->HGColorEingFenster_gc;
    v.LogEingColor = c;
    dbProject->setLogVorgabe(v);
    R.panelFarbeFenster_gc = c;
    return true;
}

// Common part of the four font choosers. The argument is a row of kSchriften and must be 0 to 3. A
// cancelled font dialog changes neither presets nor record and gives false.
bool TLEEinstellungenCtrl::Schrift(TLEEinstellungenCtrlRec& R, int welche) {
    if (!dbProject) return false;
    const TSchrift& s = kSchriften[welche];
    TLogVorgabe v = dbProject->getLogVorgabe_();
    String name = T8(v.*s.name);
    Integer size = v.*s.size;
    TColor color = v.*s.color;
    TFontStyles style = static_cast<TFontStyles>(v.*s.style);
    // With no font name stored, the dialog starts with the font the record shows, which may come
    // from the entry window or the program's font size.
    if (name.empty()) {
        name = R.*s.rname;
        size = R.*s.rsize;
        color = R.*s.rcolor;
        style = R.*s.rstyle;
    }
    if (!SysDialogs().GetSchrift(name, size, style, color, Form.get(), true)) return false;
    S8(v.*s.name, name);
    v.*s.size = size;
    v.*s.color = color;
    v.*s.style = static_cast<TFontStyles8>(style);
    dbProject->setLogVorgabe(v);
    // Read back from the presets, so that the record shows the name as stored, cut to the 50
    // characters of the field.
    R.*s.rname = T8(v.*s.name);
    R.*s.rsize = size;
    R.*s.rcolor = color;
    R.*s.rstyle = style;
    return true;
}

bool TLEEinstellungenCtrl::SchriftText(TLEEinstellungenCtrlRec& R) { return Schrift(R, 0); }
bool TLEEinstellungenCtrl::SchriftEingabe(TLEEinstellungenCtrlRec& R) { return Schrift(R, 1); }
bool TLEEinstellungenCtrl::Schriftschalter(TLEEinstellungenCtrlRec& R) { return Schrift(R, 2); }
bool TLEEinstellungenCtrl::SchriftCallName(TLEEinstellungenCtrlRec& R) { return Schrift(R, 3); }

// Sets colours and fonts of the logbook's presets back in memory. The record and the form are not
// updated here; the caller has to fill the record again to show the result.
void TLEEinstellungenCtrl::SchriftFarbeStandard() {
    if (!dbProject) return;
    TLogVorgabe v = dbProject->getLogVorgabe_();
    v.LogEingColor = v.LogListeColor1 = v.LogListeColor2 = 0;
    for (const TSchrift& s : kSchriften) {
        v.*s.name = std::string_view("");
        v.*s.size = v.*s.color = 0;
        v.*s.style = 0;
    }
    dbProject->setLogVorgabe(v);
}

bool TLEEinstellungenCtrl::CheckQRG(double frequenz, const String& mode) {
    // No frequency is allowed. FrequenzWert also gives 0 for a text that is not a number, so such
    // a text passes here.
    if (frequenz == 0) return true;
    if (oBaender) {
        // The frequency passes when the band table returns a band code for what FreqGrenzen makes
        // of it; a blank means no band. Without a band table the check ends in the error message.
        const double f = Baender().FreqGrenzen(frequenz, true, false, mode);
        if (Baender().Freq2Code(f) != u' ') return true;
    }
    // The sound is extra: it needs a sound device and the setting for it, while the message below
    // comes in either case.
    if (ISoundSS* klang = StationsGeraete().Sound(); klang && oSetups && Setups().getAnimation()->CWTon) klang->Morse(u"?");
    Messages().qkFehler(Uebersetze(u"Frequenz außerhalb Radioamateurband"));
    return false;
}

// Clears the stored tab order of the arrangement the window shows now; the other two keep theirs.
// GetLEEingabefeldListe then finds no stored order and falls back to the window's own. The change
// is in memory until Execute saves.
void TLEEinstellungenCtrl::StandardTabReihenfolge() {
    TLogEingabeAM* w = Fenster();
    auto* layout = w ? dynamic_cast<TLEControlLayout*>(w->LEControlLayout.get()) : nullptr;
    if (!layout || !dbProject) return;
    TLogVorgabe v = dbProject->getLogVorgabe_();
    switch (layout->LEFelderLayout()) {
        case eLEFelderLayoutMax: std::fill(std::begin(v.tabarray_std), std::end(v.tabarray_std), 0); break;
        case eLEFelderLayoutEasy: std::fill(std::begin(v.tabarray_easy), std::end(v.tabarray_easy), 0); break;
        case eLEFelderLayoutKlein: std::fill(std::begin(v.tabarray_2), std::end(v.tabarray_2), 0); break;
        default: return;
    }
    dbProject->setLogVorgabe(v);
}

// Exchanging fields works on the live window, so nothing happens without an entry window whose
// layout object is of the expected type.
void TLEEinstellungenCtrl::Feldertausch() {
    TLogEingabeAM* w = Fenster();
    auto* layout = w ? dynamic_cast<TLEControlLayout*>(w->LEControlLayout.get()) : nullptr;
    if (!layout || !dbProject) return;
    TLEFeldertauschCtrl c;
    c.init(w, true, layout->LEFelderLayout(), true, dbProject);
    c.Execute();
}

void TLEEinstellungenCtrl::Programmeinstellungen() {
    ProgrammFkt().ShowProgrammeinstellungen(eProgEinstStartNone);
}

void TLEEinstellungenCtrl::EinstellungExternDB() {
    OnlineLog().EinstellungenExterneDB(0);
}

// Suggests a value for an entry chosen from the exchange list. The names are compared in
// translated form, because InitDatenRec translates the list; the keys here must match those in
// kTausch. Other entries, and missing settings or logbook, give an empty text.
String TLEEinstellungenCtrl::GetXPressRSTWert(const String& name) {
    if (name == Uebersetze(u"lfd.Nummer")) return u"599";
    if (name == Uebersetze(u"DOK")) return oSetups ? Setups().getEigDaten()->VDOK : String();
    if (name == Uebersetze(u"Locator")) {
        TZuvUzevN2000* l = dbProject ? dbProject->getLogVorgabePL() : nullptr;
        return l ? Trim(T8(l->amEigLoc)) : String();
    }
    return String();
}
