/*
 * Builds the header lines of an export and the text line of one QSO for the ADIF, CSV, plain text
 * and contest kinds. The logbook's 72 export columns are turned once into a plan of names, formats
 * and flags, and GetExportZeile then walks that plan for each QSO, first fetching and normalising
 * a value and then writing it by the rules of the kind. TExportCallDaten supplies the call and
 * note records through the options, so Setze has to run before the line of each QSO. The plan, the
 * own call and several lookups stay in the TLogExportFormate object between lines, so one object
 * belongs to one run. An EDI header starts with a count of 0, which SetzeEDIAnzahl replaces once
 * the number of records is known.
 */
#include "exchange/export/log_export_zeile.h"

#include "core/settings/setups.h"
#include "exchange/export/export_datum.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/calls/call_table.h"
#include "tables/columns/caption_text.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

#include <algorithm>
#include <vector>

const char16_t* const kExportProgramm = u"Korvane";
// The tail of the release number: the headers put "Rel.7." in front of it, so "5.0" reads as
// "Rel.7.5.0".
const char16_t* const kExportRelease = u"5.0";
const char16_t* const kExportWebseite = u"https://korvane.example";
const char16_t* const kExportHerstellerWeb = u"https://velmora.example";
const char16_t* const kExportSupportMail = u"support@velmora.example";

namespace {

// The logbook as the settings object asks it for its deviating own call.
class TLogbuchSicht final : public ISetupProjekt {
public:
    // A null project is accepted: each answer then falls back to an empty text or 0, so
    // EigenerCall works without a logbook.
    explicit TLogbuchSicht(TdbProject* p) : p_(p) {}
    String abweichendesRufzeichen() const override { return p_ ? p_->abweichendesRufzeichen() : String(); }
    Byte aktlbmode() const override { return p_ ? static_cast<Byte>(p_->aktlbmode()) : 0; }
    Integer autore() const override { return p_ ? p_->autore() : 0; }
    String VorgabeEigLoc() const override { return String(); }

private:
    // Borrowed, not owned. The views are local objects that live only for one question to the
    // settings.
    TdbProject* p_;
};

String TrimS(const String& s) { return Strings().trim(s); }
String Gross(const String& s) { return Strings().AnsiUpperCase(s); }
// Gives exactly n characters, filled with blanks on the right or cut: "SSB" with n 5 becomes "SSB"
// and two blanks. The fixed columns of the text and contest kinds rest on this.
String PadCut(const String& s, Integer n) {
    if (static_cast<Integer>(s.size()) == n) return s;
    if (static_cast<Integer>(s.size()) > n) return s.substr(0, static_cast<size_t>(n));
    return s + String(static_cast<size_t>(n) - s.size(), u' ');
}
bool Enthaelt(const String& s, const char16_t* teil) { return s.find(teil) != String::npos; }
// True as soon as one character of v occurs in menge. An empty value or an empty set gives false.
bool EinZeichenIn(const String& v, const String& menge) {
    for (Char c : v)
        if (menge.find(c) != String::npos) return true;
    return false;
}
// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, because an empty one matches everywhere
// and the loop would not end.
void ErsetzeAlle(String& s, const char16_t* was, const char16_t* durch) {
    const String w(was), d(durch);
    for (size_t p = s.find(w); p != String::npos; p = s.find(w, p + d.size())) s.replace(p, w.size(), d);
}
// The characters the 8-bit file can hold: each other one becomes "?".
String InCodepage(const String& s) {
    // Characters up to "~" need no conversion, so such text is returned as it is; the first higher
    // one sends the whole text through the code page and back.
    for (Char c : s)
        if (c > 0x7E) return AnsiToString(StringToAnsi(s));
    return s;
}
// The text trimmed, without ":" and cut to n characters, in place: what
// OhneDoppelpunkt(TrimS(v)).substr(0, n) gives.
void ZeitZiffern(String& v, size_t n) {
    // b and e enclose the text without blanks and control characters at its ends. With n 6,
    // "12:34:56" becomes "123456"; with n npos only the colons and the outer blanks go.
    size_t b = 0, e = v.size();
    while (b < e && v[b] <= u' ') ++b;
    while (e > b && v[e - 1] <= u' ') --e;
    // The write position k cannot overtake the read position i, so the text can be compacted in
    // its own buffer.
    size_t k = 0;
    for (size_t i = b; i < e && k < n; ++i)
        if (v[i] != u':') v[k++] = v[i];
    v.resize(k);
}
String OhneDoppelpunkt(const String& s) {
    String r;
    r.reserve(s.size());
    for (Char c : s)
        if (c != u':') r += c;
    return r;
}
// A QSL letter by the sets: "Y" (or J) when a character occurs in the set, else "N" when the
// value holds an N, else its first character.
String QSLBuchstabe(const String& v, const String& menge, const char16_t* ja) {
    // An empty value stays empty, so a QSO without QSL letters does not turn into an N. This also
    // makes the first-character case below valid.
    if (v.empty()) return v;
    if (EinZeichenIn(v, menge)) return ja;
    if (v.find(u'N') != String::npos) return u"N";
    return v.substr(0, 1);
}
// J, j and y become Y and n becomes N; any other letter passes unchanged.
Char ADIFBuchstabe(Char c) {
    if (c == u'J' || c == u'j' || c == u'y') return u'Y';
    if (c == u'n') return u'N';
    return c;
}
// Splits at "/" into three parts; what follows a third "/" is dropped.
void Teile3(const String& e, String& p1, String& p2, String& p3) {
    // "001/JO31" gives "001", "JO31" and an empty third part.
    String* p[3] = {&p1, &p2, &p3};
    String rest = e;
    for (String* t : p) {
        const size_t k = rest.find(u'/');
        if (k == String::npos) {
            *t = rest;
            // Without a further "/" the rest is used up, so the remaining parts become empty
            // instead of repeating it.
            rest.clear();
        } else {
            *t = rest.substr(0, k);
            rest = rest.substr(k + 1);
        }
    }
}
// Returns the character 0 for an empty text, which the band columns test as "no band code".
Char ErstesZeichen(const String& s) { return s.empty() ? Char(0) : s[0]; }


// GetExportZeile points at these when it swaps the tag of a column, so they have to outlive the
// loop over the columns. kTagKeiner stands for "the field is already written": the general ADIF
// output skips an empty tag.
const String kTagDXCCPfx(u"DXCC_PFX"), kTagQSLRKV(u"QSL_RKV"), kTagQSLSKV(u"QSL_SKV"), kTagKeiner;

// Caches of the line builder are bounded: a log with that many distinct values gains nothing.
constexpr size_t kCacheGrenze = 4096;

}  // namespace

// Opens the call table and the note table only if one of the 72 export columns needs them: field
// numbers 23 to 27, 51 to 56 and 79 to 82 need the call table, 57 and 58 the notes. A new column
// fed from these tables has to be added to the conditions here, or its record stays null in the
// options.
TExportCallDaten::TExportCallDaten(TdbProject* logbuch) {
    if (!logbuch) return;
    bool mitCall = false, mitNotiz = false;
    for (Integer i = 1; i <= 72; ++i) {
        const Integer g = logbuch->SpaltenNr2GlobCNr(i, eLbExpLog, false);
        if ((g >= 23 && g <= 27) || (g >= 51 && g <= 56) || (g >= 79 && g <= 82)) mitCall = true;
        if (g == 57 || g == 58) mitNotiz = true;
    }
    if (mitCall) call_ = std::make_unique<TdbCall>(eCallCB, eTreiberSQLite, eDBFlushNein);
    if (mitNotiz) notiz_ = std::make_unique<TdbCall>(eCallCBNotiz, eTreiberSQLite, eDBFlushNein);
}

TExportCallDaten::~TExportCallDaten() = default;

// Looks up the records that belong to the call in field 2 and hands them to the options. The
// options receive bare pointers into this object, so it has to live as long as they are used.
void TExportCallDaten::Setze(TdbQSO& q, TExportZeilenOptionen& o) {
    if (call_ || notiz_) {
        const String call = Prefix().CallAusCall(q.LbGet(2));
        // A call that is not found clears the record, so that the data of the previous QSO's
        // station does not appear in this line.
        if (call_ && !call_->FindeCall(call, true)) call_->Clear();
        if (notiz_ && !notiz_->FindeCall(call, true)) notiz_->Clear();
    }
    o.dbCall = call_.get();
    o.dbCallNotiz = notiz_.get();
}

// The logbook may be null: the headers are then written without its data, and GetExportZeile
// returns an empty line.
TLogExportFormate::TLogExportFormate(TdbProject* logbuch) : logbuch_(logbuch) {}
TLogExportFormate::~TLogExportFormate() = default;

// Blanks, colons, commas, angle brackets and braces would break up an ADIF field mark, so each
// becomes "_": "My Field:1" gives "My_Field_1". A name of blanks alone gives an empty tag, which
// Benenne takes as no field.
String TLogExportFormate::ADIFTag(const String& name) {
    String r = Strings().trim(name);
    for (Char& c : r)
        if (c == u' ' || c == u':' || c == u',' || c == u'<' || c == u'>' || c == u'{' || c == u'}') c = u'_';
    return r;
}

// Asks the settings for the own call, with the logbook as the source of a deviating one.
String TLogExportFormate::EigenerCall(bool lang) {
    const TLogbuchSicht sicht(logbuch_);
    return Setups().GetGlobCall(lang, false, &sicht);
}

// ---------------------------------------------------------------------------------------------
// Headers

void TLogExportFormate::SchreibeKopfADIF(enumExportArt art, enumExtern eWohin, TStrings& zeilen, Integer n) {
    // The entry point for the header of each kind, not of the ADIF kinds alone. n is the number of
    // control values and is used by the STF header only.
    const String rel = String(u"(Rel.7.") + kExportRelease + u")";
    if (IstADIFKopfArt(art)) {
        // The login fields are added only when the destination is eQSL, and they come ahead of the
        // end-of-header mark. Each length is counted from its value, so a user name of six
        // characters is announced as EQSL_USER:6:C.
        if ((eWohin == eExternEQSLWeb || eWohin == eExternEQSLApi) && logbuch_) {
            // The password comes from the credential store; this line reaches only the upload file.
            const String user = logbuch_->webdbcall(eExternWebDBEQSL);
            const String pw = logbuch_->webdbpasswort(eExternWebDBEQSL);
            const String nick = logbuch_->webdbspezial(eExternWebDBEQSL);
            String z = u"<EQSL_USER:" + IntToStr(Integer(user.size())) + u":C>" + user + u" <EQSL_PSWD:" +
                       IntToStr(Integer(pw.size())) + u":C>" + pw;
            if (!nick.empty()) z += u" <APP_EQSL_QTH_NICKNAME:" + IntToStr(Integer(nick.size())) + u":C>" + nick;
            zeilen.Add(InCodepage(z));
        }
        zeilen.Add(InCodepage(u"#ADIF-Export generated with Velmora Korvane " + rel + u" " + kExportWebseite));
        // The length 15 is eight digits of date, one blank and six digits of time, both in UTC. A
        // change of either picture needs a new length.
        zeilen.Add(u"<CREATED_TIMESTAMP:15>" + Dates().TodayStringUTC(u"yyyymmdd") + u" " +
                   Dates().CurrentTimeStringUTC(u"hhmmss"));
        const String prog(kExportProgramm);
        // Here the length follows the constant, so another program name needs no further change.
        zeilen.Add(u"<PROGRAMID:" + IntToStr(Integer(prog.size())) + u">" + prog);
        // The length 1 is written by hand and fits the single digit; a longer version text needs
        // its own count. The same holds for ADIF_Ver below.
        zeilen.Add(u"<PROGRAMVERSION:1>7");
        zeilen.Add(u"<ADIF_Ver:1>2");
        zeilen.Add(u"<EOH>");
        return;
    }
    switch (art) {
    case eExportartADIFContest: SchreibeKopfADIFContest(zeilen); break;
    case eExportartCabrillo: SchreibeKopfCabrillo(zeilen); break;
    case eExportartSTF: SchreibeKopfSTF(zeilen, n); break;
    // The locator is taken from the logbook's presets and stays empty without a logbook or without
    // presets.
    case eExportartEDI: {
        String loc;
        if (logbuch_)
            if (const TZuvUzevN2000* l = logbuch_->getLogVorgabePL()) loc = TrimS(AnsiToString(l->amEigLoc.view()));
        SchreibeKopfEDI(zeilen, loc);
        break;
    }
    default: break;  // CSV and text: the heading line comes with the first QSO
    }
}

// Contest ADIF gets a line of free text and the end mark, with no timestamp or program fields.
void TLogExportFormate::SchreibeKopfADIFContest(TStrings& zeilen) {
    zeilen.Add(String(u"#ADIF-Export generated with Velmora Korvane ") + kExportWebseite);
    zeilen.Add(u"<EOH>");
}

// The category lines and the location are fixed texts. Call, name, address, mail and club data
// come from the settings, and the contest name and the soapbox lines stay empty.
void TLogExportFormate::SchreibeKopfCabrillo(TStrings& zeilen) {
    const String call = EigenerCall(true);
    const ToSetupEigDaten& e = *Setups().getEigDaten();
    auto add = [&zeilen](const String& s) { zeilen.Add(InCodepage(s)); };
    add(u"START-OF-LOG: 3.0");
    add(u"CONTEST: ");
    add(u"CALLSIGN: " + call);
    // The bare "CATEGORY: " of version 2 is left out: strict 3.0 checkers refuse it.
    add(u"CATEGORY-OPERATOR: SINGLE-OP");
    add(u"CATEGORY-BAND: ALL");
    add(u"CATEGORY-MODE: MIXED");
    add(u"CATEGORY-POWER: HIGH");
    add(u"CATEGORY-STATION: FIXED");
    add(u"CATEGORY-TRANSMITTER: ONE");
    add(u"CATEGORY-ASSISTED: NON-ASSISTED");
    add(u"LOCATION: DX");
    add(String(u"CREATED-BY: Korvane (Rel.7.") + kExportRelease + u") " + kExportWebseite);
    add(u"NAME: " + TrimS(e.Name_));
    // The club line depends on e.VDOK, while SPECIFIC is written even when that is empty.
    if (!e.VDOK.empty()) add(u"CLUB: DARC");
    add(u"SPECIFIC: " + e.VDOK);
    add(u"ADDRESS: " + TrimS(e.VStrasse));
    add(u"ADDRESS: " + TrimS(e.VOrt));
    if (!e.VLand.empty()) add(u"ADDRESS: " + TrimS(e.VLand));
    add(u"EMAIL: " + TrimS(e.VEMail));
    add(u"OPERATORS: " + call);
    add(u"SOAPBOX: ");
    add(u"SOAPBOX: ");
}

void TLogExportFormate::SchreibeKopfSTF(TStrings& zeilen, Integer n) {
    const String call = EigenerCall(true);
    const ToSetupEigDaten& e = *Setups().getEigDaten();
    auto add = [&zeilen](const String& s) { zeilen.Add(InCodepage(s)); };
    // The place is split at its first blank: "12345 Berlin" gives the code "12345" and the town
    // "Berlin". Without a blank the whole text is the town, and the line for the code is written
    // with nothing in it.
    const String ort = e.VOrt;
    const size_t blank = ort.find(u' ');
    const String stadt = blank == String::npos ? ort : ort.substr(blank + 1);
    const String plz = blank == String::npos ? String() : ort.substr(0, blank);
    add(u"STF1");
    add(u"#Data written \"" + Dates().TodayString(u"yyyy-mm-dd") + u"  " + Dates().CurrentTimeString(u"hh:mm") + u"\"");
    add(String(u"#STF-Export generated with Velmora Korvane (Rel.7.") + kExportRelease + u") " + kExportWebseite);
    add(u"Header");
    add(u"Contest      ");
    add(u"MyCall       " + call);
    add(u"Operators    " + call);
    add(u"Category     ");
    add(u"MailAddress  " + TrimS(e.Name_));
    add(u"MailAddress  " + TrimS(e.VStrasse));
    add(u"MailAddress  " + TrimS(stadt));
    add(u"MailAddress  " + TrimS(plz));
    if (!e.VLand.empty()) add(u"MailAddress  " + TrimS(e.VLand));
    add(u"EMail        " + TrimS(e.VEMail));
    add(u"Club");
    add(u"Specific     " + e.VDOK);
    add(u"Power");
    add(u"Soapbox");
    add(u"Soapbox");
    // Names the columns of the QSO lines. With n 2 the order holds Sent, Sent2, Rcvd and Rcvd2
    // beside the two reports. n has to be what AnzahlKontrollwerte gives for the run, because the
    // QSO lines pad that many values after each report.
    String order = u"QsoOrder     Date Time Band Mode Call SRst ";
    if (n >= 1) order += u"Sent ";
    if (n >= 2) order += u"Sent2 ";
    if (n >= 3) order += u"Sent3 ";
    order += u"RRst ";
    if (n >= 1) order += u"Rcvd ";
    if (n >= 2) order += u"Rcvd2 ";
    if (n >= 3) order += u"Rcvd3 ";
    add(order);
    add(u"EndHeader");
    add(u"");
    add(u"QsoList");
}

void TLogExportFormate::SchreibeKopfEDI(TStrings& zeilen, const String& eigLoc) {
    auto add = [&zeilen](const String& s) { zeilen.Add(InCodepage(s)); };
    add(u"[REG1TEST;1]");
    // The keys are written in this order. Most have no value; those that carry one have it in the
    // text itself, such as "TDate=0;0".
    static const char16_t* const kSchluessel[] = {
        u"TName=", u"TDate=0;0", u"PCall=", u"PWWLo=", u"PExch=", u"PAdr1=", u"PAdr2=", u"PSect=",
        u"Wertungsgruppe=", u"PBand=", u"PClub=", u"RName=", u"RCall=", u"RAdr1=", u"RAdr2=", u"RPoCo=",
        u"RCity=", u"RCoun=", u"RPhon=", u"RHBBS=", u"MOpe1=", u"MOpe2=", u"STXEq=", u"SPowe=",
        u"SRXEq=", u"SAnte=", u"SAntH=0;0", u"CQSOs=", u"CQSOP=", u"CWWLs=", u"CWWLB=0", u"CExcs=0;0;1",
        u"CExcB=", u"CDXCs=", u"CDXCB=0", u"CToSc=", u"CODXC="};
    for (const char16_t* s : kSchluessel) add(s);
    add(u"[Remarks]");
    add(String(u"This data was exported using Velmora KORVANE (Rel.7.") + kExportRelease + u")");
    add(u"Call:" + EigenerCall(true));
    add(u"Locator:" + eigLoc);
    add(u"Band:");
    add(u"Logs generated on " + Dates().TodayString(u"yyyy-mm-dd") + u" " + Dates().CurrentTimeString(u"hh:mm:ss"));
    add(u"(c) " + Dates().TodayString(u"yyyy") + u" Velmora, all rights reserved");
    add(String(u"Support: email: ") + kExportSupportMail);
    add(String(u"Homepage: ") + kExportHerstellerWeb);
    add(u"");
    // The line SetzeEDIAnzahl looks for by its beginning; the two texts have to stay alike.
    add(u"[QSORecords;0]");
}

// Replaces the first line that starts with the record mark, for example by "[QSORecords;25]" for
// 25 QSOs. If there is no such line, the list stays unchanged.
void TLogExportFormate::SetzeEDIAnzahl(TStrings& zeilen, Integer anzahl) {
    for (Integer i = 0; i < zeilen.Count(); ++i)
        if (StartsStr(u"[QSORecords;", zeilen.Get(i))) {
            zeilen.Put(i, u"[QSORecords;" + IntToStr(anzahl) + u"]");
            return;
        }
}

// Counts the control values, 0 to 3, that follow the report. With NurRST they are read from the
// logbook's report preset, otherwise from the three choices of the dialog.
Integer TLogExportFormate::AnzahlKontrollwerte(const String& RST2, const String& RST3, const String& RST4, bool NurRST) {
    if (NurRST) {
        String t;
        if (logbuch_) {
            if (const TZuvUzevN2000* l = logbuch_->getLogVorgabePL()) t = AnsiToString(l->amRSTs.view());
            if (const TLogVorgabe* v = logbuch_->getLogVorgabeP()) t += AnsiToString(v->amrstszusatz.view());
        }
        // At most 20 characters count, and the first three are the report itself. A preset of
        // "599001/JO31" leaves "001/JO31", so two of the three parts are filled and the result is
        // 2.
        t = t.substr(0, 20);
        t = t.size() > 3 ? t.substr(3) : String();
        String p1, p2, p3;
        Teile3(t, p1, p2, p3);
        return Integer(!p1.empty()) + Integer(!p2.empty()) + Integer(!p3.empty());
    }
    // "---" stands for no choice, just as an empty text does.
    auto gewaehlt = [](const String& s) { return !s.empty() && s != u"---"; };
    return Integer(gewaehlt(RST2)) + Integer(gewaehlt(RST3)) + Integer(gewaehlt(RST4));
}

// ---------------------------------------------------------------------------------------------
// The column plan of a run: names and formats do not change from QSO to QSO.

TLogExportFormate::TSpalte TLogExportFormate::Benenne(Integer g, const TExportZeilenOptionen& o) {
    // gName is the field that names the column, g the field its value is read from; they differ in
    // one case below. Each early return leaves N empty, which Plan and GetExportZeile take as "no
    // column".
    TSpalte s;
    s.gName = s.g = g;
    if (g < 1 || !logbuch_) return s;
    const bool adif = IstADIFArt(o.art);
    const bool egb = o.lbWas == eLbFiEingereicht || o.lbWas == eLbFiBestaetigt || o.lbWas == eLbFiGesperrt;
    String N = logbuch_->GlobCNr2Feldname(g, o.was == eExportWasQSO, adif ? kFnAustausch : 0, egb, false);
    // The text kind fits the name to the width of the field's format string. As the values are
    // later padded to the width of the name, heading and data stay under each other.
    if (o.art == eExportartTXT) {
        const Integer w = Integer(logbuch_->getZielFormatString(g, false).size());
        N = w >= 1 ? PadCut(N, w) : N;
    } else {
        N = TrimS(N);
    }
    if (N.empty() || TrimS(N).empty()) return s;
    String U = Gross(N);
    if (adif) {
        // The picture F depends on the name as the logbook gives it, before the table below can
        // rename the column.
        if (U == u"TIME_ON" || U == u"TIME_OFF") s.F = u"hhmmss";
        else if (U == u"QSO_DATE") s.F = u"yyyymmdd";
        if (const TLZuvuzev* ll = logbuch_->getLLP()) {
            const ToSetupWeitere& w = *Setups().getWeitere();
            // Maps the logbook's own field numbers to ADIF tags. The tags of the log note and the
            // remark depend on the comment options: with option 2 the remark takes NOTES and the
            // log note moves to LOGNOTIZ, and with option 3 the log note moves as well, because a
            // field named SPECIAL takes NOTES further down.
            const struct {
                Integer nr;
                String name;
            } fest[] = {
                {ll->RufZNr, u"CALL"}, {ll->ModeNr, u"MODE"}, {ll->DatumNr, u"QSO_DATE"}, {ll->UTCNr, u"TIME_ON"},
                {ll->FreqNr, u"FREQ"}, {ll->BandNr, u"BAND"}, {ll->QSLrNr, u"QSL_RCVD"}, {ll->DXCCNr, u"DXCC_PFX"},
                {ll->DOKNr, w.DOK}, {ll->IOTANr, u"IOTA"}, {ll->LocatorNr, u"GRIDSQUARE"}, {ll->CQNr, u"CQZ"},
                {ll->KontinentNr, u"CONT"}, {ll->StateNr, u"STATE"}, {ll->CountyNr, u"CNTY"}, {ll->WAENr, u"WAE"},
                {ll->QSLsNr, u"QSL_SENT"}, {ll->ITUNr, u"ITUZ"}, {ll->NameNr, u"NAME"},
                {ll->CallRemNr, u"CALLCOMMENT"}, {ll->CallNotizNr, u"CALLNOTIZ"},
                {ll->LogNotizNr, o.checkqslcomment2_checked || o.checkqslcomment3_checked ? u"LOGNOTIZ" : u"NOTES"},
                {ll->QTHNr, u"QTH"},
                {ll->RemNr, o.checkqslcomment_checked    ? u"QSLMSG"
                            : o.checkqslcomment2_checked ? u"NOTES"
                            : o.checkqslcomment4_checked ? u"COMMENT"
                                                         : N},
            };
            // The first match wins. A number of 0 means the logbook has no such field, and an
            // empty tag keeps the logbook's name.
            for (const auto& f : fest)
                if (f.nr > 0 && f.nr == g && !f.name.empty()) {
                    N = f.name;
                    break;
                }
        }
        // A user's field name becomes a valid tag; a name with nothing left gives no field.
        N = ADIFTag(N);
        if (N.empty()) return s;
        U = Gross(N);
    }
    if (o.art == eExportartTXT && TrimS(N) == u"Call") {
        N = u"Call          ";
        U = Gross(N);
    }
    if (U == u"SPECIAL" && o.checkqslcomment3_checked) N = U = u"NOTES";
    // In a logbook of file type 9 the column keeps the name of field 28 but reads its value from
    // field 44.
    if (logbuch_->DateiTyp() == 9 && g == 28) s.g = 44;
    s.N = N;
    s.U = U;
    // The name comparisons are settled here once, so that the line builder tests flags instead of
    // texts for each QSO.
    s.istMode = U == u"MODE";
    s.istBand = U == u"BAND";
    s.hatBand = Enthaelt(U, u"BAND");
    s.hatFreq = Enthaelt(U, u"FREQ");
    s.istZeit = U == u"TIME_ON" || U == u"TIME_OFF";
    s.istDXCC = U == u"DXCC_PFX" || U == u"DXCC_PREF" || U == u"DXCC";
    s.dxccAlsPfx = U == u"DXCC";
    s.istSatName = U == u"SAT_NAME";
    s.istDOK = U == u"DOK";
    s.istQSLr = U == u"QSL_RCVD";
    s.istQSLs = U == u"QSL_SENT";
    // Nw only sets the width of the values in the text kind. Columns 12 and 13 get a width of four
    // characters there, whatever the width of their heading.
    s.Nw = N;
    if (o.art == eExportartTXT) {
        if (g == 12) s.Nw = u"QSLr";
        if (g == 13) s.Nw = u"QSLs";
    }
    return s;
}

// Returns the stored plan as long as the options that shape it are the same. An option that
// Benenne begins to read has to be added to this comparison and to the copies below, or the plan
// goes stale. Changes to the logbook's columns or to the QSL settings are not noticed while the
// plan is valid.
const TLogExportFormate::TPlan& TLogExportFormate::Plan(const TExportZeilenOptionen& o) {
    TPlan& p = plan_;
    if (p.gueltig && p.art == o.art && p.was == o.was && p.lbWas == o.lbWas && p.c1 == o.checkqslcomment_checked &&
        p.c2 == o.checkqslcomment2_checked && p.c3 == o.checkqslcomment3_checked && p.c4 == o.checkqslcomment4_checked)
        return p;
    p = TPlan{};
    p.art = o.art;
    p.was = o.was;
    p.lbWas = o.lbWas;
    p.c1 = o.checkqslcomment_checked;
    p.c2 = o.checkqslcomment2_checked;
    p.c3 = o.checkqslcomment3_checked;
    p.c4 = o.checkqslcomment4_checked;
    // Past the columns a logbook stores or its default order names, a position stands for the field
    // of that number, so the same field can come again further on (the default order's mode at 4
    // and field 16 at 16; 44 and 28 both the start time). An ADIF record takes each tag once: a
    // column whose tag an earlier column already has stays empty.
    const bool adif = IstADIFArt(o.art);
    std::vector<String> tags;
    for (Integer c = 1; c <= 72; ++c) {
        const Integer g = logbuch_ ? logbuch_->SpaltenNr2GlobCNr(c, eLbExpLog, false) : 0;
        TSpalte& s = p.spalten[size_t(c - 1)];
        s = Benenne(g, o);
        if (adif && s.gName >= 1 && !s.N.empty()) {
            // The comparison uses the upper-case names, so tags that differ only in case count as
            // the same; the leftmost column keeps its value.
            if (std::find(tags.begin(), tags.end(), s.U) != tags.end()) {
                s = TSpalte{};
                continue;
            }
            tags.push_back(s.U);
        }
        if (g == 35) p.satSpalteDa = true;
        if (s.U == u"PROP_MODE") p.propModeDa = true;
        if (s.U == u"SAT_MODE") p.satModeDa = true;
    }
    // belegt holds the columns that have a field and a name, in layout order, so the usual line
    // visits no empty ones; alle holds all 72.
    for (Byte c = 0; c < 72; ++c) {
        p.alle.push_back(c);
        if (p.spalten[c].gName >= 1 && !p.spalten[c].N.empty()) p.belegt.push_back(c);
    }
    // Prepared even when the layout has no satellite column: a LotW line can put it in place of an
    // empty one.
    p.satSpalte = Benenne(35, o);
    if (const ToSetupQSL* qsl = Setups().getQSL())
        for (Integer i = 1; i <= 5; ++i) {
            // Notes which of the five QSL kinds, counted from 1, stand for LotW and eQSL. Case
            // does not matter in the settings.
            const String art = Gross(qsl->QSLart[i]);
            p.lotw[size_t(i)] = art == u"LOTW";
            p.eqsl[size_t(i)] = art == u"EQSL";
        }
    p.gueltig = true;
    return p;
}

const String& TLogExportFormate::FreqText(const String& wert, Byte nachkomma) {
    // Another number of decimals makes each stored text wrong, so it empties the cache just as
    // reaching the limit does. The reference is good until a later call clears the cache; the
    // caller copies it at once.
    if (nachkomma != freqNachkomma_ || freqText_.size() >= kCacheGrenze) {
        freqText_.clear();
        freqNachkomma_ = nachkomma;
    }
    auto it = freqText_.find(wert);
    if (it == freqText_.end())
        it = freqText_.emplace(wert, Strings().Str(Strings().Str2Double(TrimS(wert)), 7, nachkomma, u'.')).first;
    return it->second;
}

const String& TLogExportFormate::BandName(const String& freq) {
    // Clearing comes before the search, so the entry returned is not lost in the same call. The
    // key is the exact text, which is why the caller trims the frequency first.
    if (bandName_.size() >= kCacheGrenze) bandName_.clear();
    auto it = bandName_.find(freq);
    if (it == bandName_.end()) it = bandName_.emplace(freq, Baender().Freq2BandName(StringView(freq), eBandnameNormal)).first;
    return it->second;
}

// Gives the mode to write and its submode, which ModeErsetzung returns through sub. The submode
// may be empty.
const std::pair<String, String>& TLogExportFormate::ModeErsetzt(const String& mode) {
    if (modeErsetzt_.size() >= kCacheGrenze) modeErsetzt_.clear();
    auto it = modeErsetzt_.find(mode);
    if (it == modeErsetzt_.end()) {
        String sub;
        String m = Modi().ModeErsetzung(StringView(mode), sub);
        it = modeErsetzt_.emplace(mode, std::make_pair(std::move(m), std::move(sub))).first;
    }
    return it->second;
}

// ---------------------------------------------------------------------------------------------
// The line of one QSO

String TLogExportFormate::ADIFNr(TdbPrefix& prefix, const String& dxcc) {
    // The numbers belong to one prefix table, so another table object empties the cache.
    if (adifNrVon_ != &prefix) {
        adifNr_.clear();
        adifNrVon_ = &prefix;
    }
    if (auto it = adifNr_.find(dxcc); it != adifNr_.end()) return it->second;
    String nr = prefix._FindeADIFNr(dxcc);
    // An empty answer is stored too, so an unknown prefix is looked up only once.
    adifNr_.emplace(dxcc, nr);
    return nr;
}

String TLogExportFormate::GetExportZeile(TdbQSO& q, const TExportZeilenOptionen& o, String& kopfzeile, String& anzeige) {
    // kopfzeile is filled only for the first QSO of the CSV and text kinds. anzeige gets the value
    // of the date column and keeps its old content if the layout has none.
    kopfzeile.clear();
    String L;
    if (!logbuch_) return L;
    L.reserve(512);
    String V;
    const TPlan& plan = Plan(o);
    const enumExportArt art = o.art;
    const bool adif = IstADIFArt(art);
    const bool csv = IstCSVArt(art);
    const bool sota = IstSotaArt(art);
    const ToSetupWeitere& weitere = *Setups().getWeitere();
    // The table stays on the QSO while its line is built: its fields come from one walk of the record.
    if (feldlisteVon_ == nullptr || feldlisteVon_ != q.Feldzugriff().Projekt()) {
        // The list of field numbers is read once per project and again when the QSO table belongs
        // to another one. It has to be filled before the reading window below takes it.
        q.Feldzugriff().FeldlisteNummern(feldliste_);
        feldlisteVon_ = q.Feldzugriff().Projekt();
    }
    const TQSOLeseFenster fenster(q.Feldzugriff(), &feldliste_);
    // Field 57 is read with the note record, the others with the call record; both may be null in
    // the options.
    auto feld = [&q, &o](Integer g) { return q.LbGet(g, g == 57 ? o.dbCallNotiz : o.dbCall); };

    bool satDa = false, satSpalteDa = false;
    if (art == eExportartADIFLotW) {
        // The satellite name is read ahead of the columns, because it decides whether a LotW line
        // still needs a place for it.
        satDa = !TrimS(feld(35)).empty();
        if (satDa) satSpalteDa = plan.satSpalteDa;
    }
    // The day number of the QSO for the contest kinds, set by the date column. 0 means there is no
    // usable date.
    Integer D = 0;
    Integer nKontroll = -1;  // counted on the first report column
    bool swl = false, swlGeprueft = false;
    // Asks the logbook at most once per line, and only if a column needs to know.
    auto istSWL = [&] {
        if (!swlGeprueft) {
            swl = logbuch_->SWLMode();
            swlGeprueft = true;
        }
        return swl;
    };

    // Every column only while the satellite name may still go into an empty one.
    const bool satLeer = art == eExportartADIFLotW && satDa && !satSpalteDa;
    for (const Byte c : satLeer ? plan.alle : plan.belegt) {
        const TSpalte* s = &plan.spalten[c];
        // The first column without a field takes the satellite name, and the flag keeps a second
        // one from doing the same.
        if (s->gName == 0 && art == eExportartADIFLotW && satDa && !satSpalteDa) {
            s = &plan.satSpalte;
            satSpalteDa = true;
        }
        // A working copy: an end time or a band changes the field number below, while gName keeps
        // the column's identity. The end time replaces the start time only if field 37 gives a
        // time above zero; otherwise the start time stays.
        Integer g = s->g;
        if (s->gName < 1 || s->N.empty()) continue;
        // The tag: the column's own, or one of the fixed ones below.
        const String* N = &s->N;
        const String& F = s->F;

        // End time in place of the start time.
        if (o.checkendzeit_checked && art != eExportartCabrillo && art != eExportartEDI && art != eExportartSTF &&
            !sota && art != eExportartDARCQSL && (g == 44 || g == 28) &&
            Dates().TimeStringToTime(feld(37), u"hh:mm") > 0)
            g = 37;

        // The value (its room is kept from column to column).
        V.clear();
        Integer jahr = 0, monat = 0, tag = 0;
        if (g == 1 && adif && F == u"yyyymmdd" && ExportDatumTeile(V = q.Zuvuzev_GetQSOStr(1), jahr, monat, tag)) {
            // The usual stored date, written as digits (the day number serves only the contest
            // kinds).
            V.resize(8);
            // The digits are written from right to left. A monat of 3 and a tag of 5 add 305 to
            // the year times 10000, so month and day keep their leading zeros.
            Integer z = jahr * 10000 + monat * 100 + tag;
            for (size_t i = 8; i-- > 0; z /= 10) V[i] = Char(u'0' + z % 10);
        } else if (g == 1) {
            V = q.Zuvuzev_GetQSOStr(1);
            // An empty date counts as -1, like one that cannot be read. With a picture such a date
            // becomes empty; without one the stored text stays, while D is 0 in both cases.
            const Integer d = V.empty() ? -1 : Dates().DateStringToDate(V, u"yyyy-mm-dd");
            D = d > 0 ? d : 0;
            if (!F.empty()) V = d >= 0 ? Dates().DateToDateString(d, F) : String();
        } else if (!F.empty()) {
            // A time in the picture hhmmss: the stored time with its seconds.
            const Integer zg = g == 28 ? 44 : g;
            if (!q.Feldzugriff().LbGetGespeichert(zg, V)) V = feld(zg);
            ZeitZiffern(V, 6);
            // Field 28 borrows the time of field 44 above. If that is empty, its own value is
            // taken, without the limit of six digits.
            if (g == 28 && V.empty()) {
                V = feld(28);
                ZeitZiffern(V, String::npos);
            }
        } else if (!sota && g == 17) {
            // The band comes from the frequency below.
        } else if (!q.Feldzugriff().LbGetGespeichert(g, V)) {
            V = feld(g);
        }
        // A missing start time becomes midnight instead of an empty value, which the ADIF kinds
        // would leave out. For the end time this depends on the setting NullZeit.
        if (((g == 37 && weitere.NullZeit) || g == 44 || g == 28) && (V.empty() || V == u"0000")) V = u"00:00";
        // Takes out the first W, so "100W" becomes "100".
        if (g == 34) {
            const size_t w = V.find(u'W');
            if (w != String::npos) V.erase(w, 1);
        }
        // With "MA" in field 8 and "Essex" in field 9 the value is "MA,Essex".
        if (g == 9 && !V.empty()) {
            const String st = feld(8);
            if (!st.empty()) V = st + u"," + V;
        }
        if (g == 29) {
            // The placeholder is replaced by the first word of field 19, so a second name after a
            // blank does not appear.
            if (Enthaelt(V, u"#NAME")) {
                String name = feld(19);
                const size_t b = name.find(u' ');
                if (b != String::npos) name = name.substr(0, b);
                ErsetzeAlle(V, u"#NAME", name.c_str());
            }
            if (art == eExportartADIFeQSL) {
                // With all four comment options off the remark itself is dropped, and only the
                // report texts put together below are sent.
                const bool schalter = logbuch_->exportqslcomment() || logbuch_->exportqslcomment2() ||
                                      logbuch_->exportqslcomment3() || logbuch_->exportqslcomment4();
                const String VU = Gross(V);
                if (istSWL()) {
                    // A remark that already carries these words is left alone, so the texts are
                    // not added twice.
                    if (!Enthaelt(VU, u"WKD:") && !Enthaelt(VU, u"RCVD WKD:")) {
                        if (!schalter) V.clear();
                        const String r = feld(31), wkd = feld(45), rwkd = feld(48);
                        // Each text goes in front of the one before, so the finished order is
                        // "Rcvd WKD:", "WKD:", "Rcvd:" and then the remark.
                        if (!r.empty()) V = u"Rcvd: " + r + u"  " + V;
                        if (!wkd.empty()) V = u"WKD: " + wkd + u"  " + V;
                        if (!rwkd.empty()) V = u"Rcvd WKD: " + rwkd + u"  " + V;
                    }
                } else if (!Enthaelt(VU, u"SENT:") && !Enthaelt(VU, u"RCVD:")) {
                    if (!schalter) V.clear();
                    const String r = feld(31);
                    const String m = Gross(TrimS(feld(16)));
                    // Outside SWL mode only FT8 and FT4 get the report: with "-10" and a kept
                    // remark "tnx" the value is "Rcvd: -10", two blanks and "tnx".
                    if (!r.empty() && (m == u"FT8" || m == u"FT4")) V = u"Rcvd: " + r + u"  " + V;
                }
            }
        }
        // Fields 37 and 44 are cut to minutes: "123456" becomes "1234" and "12:34:56" becomes
        // "12:34". Field 28 is not cut here.
        if (g == 37 || g == 44) V.resize(std::min(V.size(), size_t(V.find(u':') == String::npos ? 4 : 5)));
        if ((g == 18 || g == 41) && (!adif || !V.empty()))
            V = FreqText(V, weitere.AnzNachkomma);
        if (!sota && g == 17) {
            // From here on the column counts as a frequency for all kinds except SOTA, so later
            // tests for 17 meet only SOTA lines. The name is looked up from the frequency, and a
            // column named BAND loses its blanks: "20 m" becomes "20m".
            g = 18;
            V = TrimS(q.Zuvuzev_GetQSOStr(18));
            if (!V.empty()) V = BandName(V);
            if (s->istBand) ErsetzeAlle(V, u" ", u"");
        }
        // A LotW file carries these modes as DATA.
        if (art == eExportartADIFLotW && g == 16 && (V == u"VARA HF" || V == u"VARA FM" || V == u"VARAC")) V = u"DATA";
        if ((art == eExportartADIFeQSL || art == eExportartADIFClubLog || art == eExportartADIFQRZ ||
             art == eExportartADIFWebDB3 || art == eExportartADIFWebDB4 || art == eExportartADIFWebDB5) &&
            (g == 30 || g == 29) && istSWL()) {
            // In SWL mode these kinds give field 31 in place of field 30, and the remark starts
            // with fields 45 and 48.
            if (g == 30) V = feld(31);
            else V = u"WKD " + feld(45) + u" " + feld(48) + u" " + V;
        }
        if (s->gName == 1) anzeige = V;
        // The heading grows along with the first line. It has to be taken before the formatting
        // below, where each kind leaves the loop body early.
        if (o.lfdNr == 1) {
            if (art == eExportartCSV) kopfzeile += *N + u";";
            else if (art == eExportartTXT) kopfzeile += *N + u" ";
        }
        // Joins the keyed and digital modes listed here to RTTY and the voice modes to SSB. This
        // comes before the mode replacement, which therefore sees the joined name.
        if (o.checkfsk_checked && art != eExportartCSVOnlineLog && s->istMode) {
            const String m = Gross(V);
            if (m == u"FSK" || m == u"PSK" || m == u"DV" || m == u"JT65" || m == u"JT9") V = u"RTTY";
            else if (m == u"A3J" || m == u"J3E" || m == u"USB" || m == u"LSB" || m == u"PHONE" || m == u"VOICE")
                V = u"SSB";
        }
        if (s->istMode && (o.eWohin == eExternEQSLWeb || o.eWohin == eExternEQSLApi || art == eExportartADIFeQSL ||
                             art == eExportartADIF || art == eExportartDARCQSL)) {
            const String O = V;
            const std::pair<String, String>& ersetzt = ModeErsetzt(O);
            V = ersetzt.first;
            String S = ersetzt.second;
            const String OU = Gross(O);
            // Unless the submode option is set, FT4 and the VARA modes go out under their own name
            // as the mode, without a submode.
            if ((art == eExportartADIF || art == eExportartDARCQSL) && !o.checkft4varasubmode_checked &&
                (OU == u"FT4" || OU == u"VARA HF" || OU == u"VARA FM" || OU == u"VARAC")) {
                V = O;
                S.clear();
            }
            // The submode is written ahead of the mode field, and only if the mode has really
            // changed.
            if (!S.empty() && V != OU) {
                Strings().StrADIFsAppend(L, u"SUBMODE", InCodepage(S));
                L += u' ';
            }
        }
        bool hoch = false;
        for (Char ch : V) hoch |= ch > 0x7E;
        if (hoch) {
            // Plain ASCII needs none of these.
            if (V.find(u'\u00D8') != String::npos) V = Strings().EntferneStrichNull(V);
            // Text that arrived as UTF-8 and was stored byte for byte reads as such again.
            const AnsiString a = StringToAnsi(V);
            if (IstUtf8MitNichtAscii(a)) V = Utf8ToString(a);
            // Last of these steps, because the ADIF length is counted from this text: it must
            // already have the form the file will hold.
            V = InCodepage(V);
        }
        // "EU005" becomes "EU-005"; a value that already has its hyphen stays.
        if (g == 10 && V.size() >= 3 && V[2] != u'-') V.insert(2, u"-");

        // ---- formatting by kind
        if (adif) {
            // An ADIF record leaves out empty values and all-zero dates and times. Field 44 is the
            // exception, since "0000" there is a QSO at midnight. The code below can rely on a
            // value of at least one character.
            if (V.empty() || (V.size() == 8 && V == u"00000000") || (V.size() == 4 && V == u"0000" && g != 44)) continue;
            // One line per QSO: a line break in a value becomes a blank.
            bool umbruch = false;
            for (const Char ch : V) umbruch |= ch == u'\r' || ch == u'\n';
            if (umbruch) {
                // The pair of carriage return and line feed goes first, so it gives one blank and
                // not two.
                ErsetzeAlle(V, u"\r\n", u" ");
                for (Char& ch : V)
                    if (ch == u'\r' || ch == u'\n') ch = u' ';
            }
            if (s->hatBand && V == u"1.2cm") V = u"1.25cm";
            if (s->hatFreq) {
                // ADIF wants a decimal point, so a comma in the frequency is replaced.
                const size_t k = V.find(u',');
                if (k != String::npos) V[k] = u'.';
                V = TrimS(V);
            }
            if (s->istMode) {
                const String m = Gross(V);
                if (m == u"PACTOR" || m == u"AMTOR") V = u"TOR";
                else if (m == u"PSK32" || m == u"PSK-32") V = u"PSK";
                else if (art == eExportartADIFeQSL && m == u"CONTESTIA") V = u"CONTESTI";
            }
            // Turns "00:00", which may come from the default above, into "0000".
            if (s->istZeit && V.size() >= 3 && V[2] == u':') V.erase(2, 1);
            // The entity number goes out as DXCC if the prefix table knows one. A column that is
            // itself named DXCC holds the prefix and is renamed to DXCC_PFX, so the tag does not
            // appear twice.
            if (s->istDXCC) {
                if (o.dbPrefix) {
                    const String nr = TrimS(ADIFNr(*o.dbPrefix, V));
                    if (!nr.empty()) {
                        Strings().StrADIFsAppend(L, u"DXCC", nr);
                        L += u' ';
                    }
                }
                if (s->dxccAlsPfx) N = &kTagDXCCPfx;
            }
            if (s->istSatName) {
                // A satellite name goes with the propagation mode SAT. It is added here unless a
                // column of the layout supplies that field itself; SAT_MODE for QO-100 follows the
                // same rule.
                if (!plan.propModeDa) {
                    Strings().StrADIFsAppend(L, u"PROP_MODE", u"SAT");
                    L += u' ';
                }
                if (V == u"QO-100" && !plan.satModeDa) {
                    Strings().StrADIFsAppend(L, u"SAT_MODE", u"SX");
                    L += u' ';
                }
            }
            // German stations get the value under DARC_DOK as well as in the column's own field.
            if (s->istDOK && TrimS(feld(3)) == u"DL") {
                Strings().StrADIFsAppend(L, u"DARC_DOK", V);
                L += u' ';
            }
            const ToSetupQSL* qsl = nullptr;
            if (s->istQSLr || s->istQSLs) qsl = Setups().getQSL();
            // Adds the given ready-made field for each QSL kind of the service whose letter occurs
            // in the value. A letter of 0 is an unused place.
            auto flags = [&](const Arr1<Char, 5>& buchstaben, const char16_t* lotw, const char16_t* eqsl) {
                for (Integer i = 1; i <= 5; ++i)
                    if (plan.lotw[size_t(i)] && buchstaben[i] != 0 && V.find(buchstaben[i]) != String::npos) L += lotw;
                for (Integer i = 1; i <= 5; ++i)
                    if (plan.eqsl[size_t(i)] && buchstaben[i] != 0 && V.find(buchstaben[i]) != String::npos) L += eqsl;
            };
            if (s->istQSLr) {
                String b;
                if (EinZeichenIn(V, o.ExportQSLr_s)) b = u"Y";
                else if (V.find(u'N') != String::npos) b = u"N";
                else b = V.substr(0, 1);
                // b has a first character because empty values were left out above.
                b[0] = ADIFBuchstabe(b[0]);
                L += u'<';
                L += *N;
                L += u":1>";
                L += b;
                L += u' ';
                flags(qsl->QSLbestaetigt, u"<LOTW_QSL_RCVD:1>Y ", u"<EQSL_QSL_RCVD:1>Y ");
                // The one-letter field is already written. These kinds also keep the stored
                // letters under a tag of their own, and the others get nothing more.
                if (art == eExportartADIF || art == eExportartADIFContest || art == eExportartDARCQSL) N = &kTagQSLRKV;
                else N = &kTagKeiner;
            } else if (s->istQSLs) {
                String b;
                bool getroffen = false;
                if (EinZeichenIn(V, o.ExportQSLszuY_s)) {
                    b = u"Y";
                    getroffen = true;
                }
                // Tested after the Y set, so a value with letters of both sets gives N.
                if (EinZeichenIn(V, o.ExportQSLszuN_s)) {
                    b = u"N";
                    getroffen = true;
                }
                if (!getroffen) b = V.find(u'N') != String::npos ? String(u"N") : V.substr(0, 1);
                b[0] = ADIFBuchstabe(b[0]);
                L += u'<';
                L += *N;
                L += u":1>";
                L += b;
                L += u' ';
                // Only the plain ADIF kind reports the sending through LotW and eQSL and keeps the
                // stored letters.
                if (art == eExportartADIF) {
                    flags(qsl->QSLgesendet, u"<LOTW_QSL_SENT:1>Y ", u"<EQSL_QSL_SENT:1>Y ");
                    N = &kTagQSLSKV;
                } else {
                    N = &kTagKeiner;
                }
            }
            // The general field: name, length and value, so a call of six characters is announced
            // as CALL:6.
            if (!N->empty()) {
                L += u'<';
                L += *N;
                L += u':';
                kv::detail::HaengeZahlAn(L, static_cast<long long>(V.size()));
                L += u'>';
                L += V;
                L += u' ';
            }
            continue;
        }

        if (csv || art == eExportartTXT) {
            // The semicolon separates the CSV columns and a line break would split the record, so
            // neither may remain in a value.
            for (Char& ch : V)
                if (ch == u';') ch = u',';
                else if (ch == u'\n' || ch == u'\r') ch = u' ';
        }
        auto qslBuchstaben = [&] {
            if (art == eExportartCSVOnlineLog) return;
            // Fields 12 and 13 are reduced to one letter by the sets of the dialog. An empty set
            // or the set "YJ" leaves the stored letters as they are.
            if (g == 12 && !o.ExportQSLr_s.empty() && o.ExportQSLr_s != u"YJ") V = QSLBuchstabe(V, o.ExportQSLr_s, u"J");
            if (g == 13 && !o.ExportQSLszuY_s.empty() && o.ExportQSLszuY_s != u"YJ") {
                // The N set is tested on the stored letters, so that a letter of both sets gives N.
                const String gespeichert = V;
                V = QSLBuchstabe(V, o.ExportQSLszuY_s, u"J");
                if (!o.ExportQSLszuN_s.empty() && !V.empty() && EinZeichenIn(gespeichert, o.ExportQSLszuN_s)) V = u"N";
            }
        };
        if (csv) {
            if (g == 1 && sota) {
                // The date arrives here as stored, since the CSV kinds have no picture. The first
                // SOTA kind takes a four-digit year, the other two a two-digit one.
                const Integer d = Dates().DateStringToDate(V, u"yyyy-mm-dd");
                V = d >= 0 ? Dates().DateToDateString(d, art == eExportartCSVSota ? u"dd/mm/yyyy" : u"dd/mm/yy") : String();
            }
            if (g == 18 || g == 41) V = TrimS(V);
            // Only SOTA lines get here with 17. The band name is turned into a frequency name with
            // a decimal point, and 25 MHz is written as 24MHz.
            if (g == 17) {
                V = Baender().BandCode2Freqname(Baender().BandName2Code(StringView(V)));
                for (Char& ch : V)
                    if (ch == u',') ch = u'.';
                String ohne = Gross(V);
                ErsetzeAlle(ohne, u" ", u"");
                if (ohne == u"25MHZ") V = u"24MHz";
            }
            const bool v2 = art == eExportartCSVSota2 || art == eExportartCSVSota3;
            // The SOTA line is separated by commas, so a remark that may contain commas is put in
            // quotes.
            if (g == 29 && v2 && !V.empty()) V = u"\"" + V + u"\"";
            if ((g == 61 || g == 62) && v2) ErsetzeAlle(V, u" ", u"");
            // Together with the comma that follows each value this leaves an empty column after
            // the call.
            if (g == 2 && art == eExportartCSVSota2) V += u",";
            qslBuchstaben();
            if (sota) {
                // The first column of a version 2 line puts the version and the own call in front.
                // That call comes from the active project if there is one, with the logbook's
                // addition after a "/".
                if (L.empty() && v2) {
                    const String zusatz = TrimS(logbuch_->exportstationcallsignzusatz());
                    String call = Setups().GetGlobCall(false, false, nullptr);
                    if (TdbProject* akt = Projecte().getAktProject()) {
                        const TLogbuchSicht sicht(akt);
                        call = Setups().GetGlobCall(false, false, &sicht);
                    }
                    if (!zusatz.empty()) call += u"/" + zusatz;
                    L = InCodepage(u"V2," + call + u",");
                }
                L += V;
                // The remark gets no closing comma, so the layout has to have it as the last
                // column.
                if (g != 29) L += u',';
            } else {
                L += V;
                L += u';';
            }
            continue;
        }
        if (art == eExportartTXT) {
            qslBuchstaben();
            L += PadCut(V, Integer(s->Nw.size()));
            L += u' ';
            continue;
        }

        // ---- contest formats
        auto gruppe = [&](bool gesendet) {
            // Writes a report and its control values. The first three characters are the report;
            // with "599001" the rest "001" becomes the first value.
            String R = PadCut(V.substr(0, 3), 3);
            String E;
            if (gesendet || o.NurRST) {
                E = TrimS(V.size() > 3 ? V.substr(3) : String());
            } else {
                // Each chosen value is padded to eight characters and closed with "/", so that
                // Teile3 can split the values again. An empty one becomes "-" and keeps its place.
                auto haenge = [&E](const String& w) { E += PadCut(w.empty() ? String(u"-") : w, 8) + u"/"; };
                const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
                for (const String* C : {&o.RST2, &o.RST3, &o.RST4}) {
                    if (C->empty() || *C == u"---") continue;
                    // The choices are compared as translated captions. The serial number is up to
                    // four characters after the first blank of the received report: "599 0012"
                    // gives "0012".
                    if (*C == Uebersetze(u"lfd.Nummer")) {
                        const size_t b = V.find(u' ');
                        haenge(V.substr(b == String::npos ? 0 : b + 1, 4));
                    }
                    const struct {
                        String name;
                        Integer g;
                    } werte[] = {{Uebersetze(u"DOK"), 7},       {Uebersetze(u"Locator"), 6}, {Uebersetze(u"DIG"), 24},
                                 {Uebersetze(u"AGCW"), 25},     {Uebersetze(u"MF"), 26},     {Uebersetze(u"IOTA"), 10},
                                 {Uebersetze(u"CQ-Zone"), 4},   {Uebersetze(u"ITU-Zone"), 21}};
                    for (const auto& w : werte)
                        if (*C == w.name) haenge(feld(w.g));
                    // The field numbers of the ten additional fields have a gap: places 1 to 6 are
                    // 60 to 65, places 7 to 10 are 75 to 78.
                    static constexpr Integer kL[10] = {60, 61, 62, 63, 64, 65, 75, 76, 77, 78};
                    for (Integer i = 0; i < 10; ++i)
                        if (!z.L[i + 1].Name.empty() && *C == z.L[i + 1].Name) haenge(feld(kL[i]));
                }
            }
            String p[3];
            Teile3(E, p[0], p[1], p[2]);
            // Counted once per line and used for both reports, so the sent and the received side
            // have the same number of columns.
            if (nKontroll < 0) nKontroll = AnzahlKontrollwerte(o.RST2, o.RST3, o.RST4, o.NurRST);
            for (Integer i = 0; i < 3; ++i)
                if (nKontroll >= i + 1) p[i] = PadCut(p[i], 8) + u" ";
            L += u" " + R + u" " + p[0] + p[1] + p[2];
        };
        // Reads the time afresh instead of using V and gives up to four digits, "12:34" as "1234".
        auto hhmm = [&] { return OhneDoppelpunkt(TrimS(feld(g))).substr(0, 4); };
        if (art == eExportartCabrillo || art == eExportartSTF) {
            const bool cab = art == eExportartCabrillo;
            // A "-" holds the place of an empty value, so the columns that follow do not move up.
            if (V.empty()) V = u"-";
            if (g == 17 || g == 18) {
                const Char bc = ErstesZeichen(feld(15));
                if (cab) {
                    String b = bc ? Baender().Code2CabName(bc, true) : String();
                    L += u" " + PadCut(b.empty() ? String(u"-") : b, 5);
                } else {
                    String b = bc ? Baender().Code2BandName(bc, false) : String();
                    // Drops the last character of the name and then the c, with a blank at the end
                    // to keep the length: "70 cm" becomes "70 c" and then "70" with two blanks.
                    if (!b.empty()) b.pop_back();
                    if (b == u"6 c ") b = u"5   ";
                    const size_t k = b.find(u'c');
                    if (k != String::npos) {
                        b.erase(k, 1);
                        b += u' ';
                    }
                    L += u" " + PadCut(b, 5);
                }
            } else if (g == 16) {
                if (cab) {
                    const String m14 = feld(14);
                    // Field 14 may already hold the one-character mode code; a longer text is
                    // looked up as a name.
                    const Char mc = m14.size() == 1 ? m14[0] : Modi().GetModeCode(StringView(m14));
                    String m = TrimS(Modi().GetModeCode2Cab(mc));
                    L += u" " + PadCut(m.empty() ? String(u"- ") : m, 3);
                } else {
                    L += u" " + PadCut(V, 6);
                }
            } else if (g == 1) {
                L += u" ";
                // The placeholders are as wide as the dates they replace, ten and eight
                // characters.
                if (D == 0) L += cab ? u"    -  -  " : u"    -   ";
                else L += Dates().DateToDateString(D, cab ? u"yyyy-mm-dd" : u"yyyymmdd");
            } else if (g == 44 || g == 28) {
                L += u" " + hhmm();
                // Cabrillo has the own call ahead of the sent report, so the time column has to
                // come directly before that report in the layout.
                if (cab) L += u" " + EigenerCall(true);
            } else if (g == 2) {
                L += u" " + PadCut(V, 14);
            } else if (g == 30 || g == 31) {
                gruppe(g == 30);
            }
            continue;
        }
        if (art == eExportartEDI) {
            if (g == 1) {
                L += (D > 0 ? Dates().DateToDateString(D, u"yymmdd") : String()) + u";";
            } else if (g == 44 || g == 28) {
                L += hhmm() + u";";
            } else if (g == 16) {
                const String m = Gross(TrimS(V));
                // The mode is written as a digit, with 0 for any mode not listed.
                const char16_t* code = m == u"SSB" ? u"1" : m == u"CW" ? u"2" : m == u"AM" ? u"5" : m == u"FM" ? u"6" : m == u"RTTY" ? u"7" : u"0";
                L += String(code) + u";";
            } else if (g == 30 || g == 31) {
                String a = TrimS(V.substr(0, 3));
                // Up to four characters follow the report, without a trailing "/": "599001/JO31"
                // gives "599;001;".
                String b = TrimS(V.size() > 3 ? V.substr(3, 4) : String());
                while (!b.empty() && b.back() == u'/') b.pop_back();
                L += TrimS(a + u";" + b) + u";";
            } else if (g == 2 || g == 6 || g == 7 || g == 68) {
                L += TrimS(V) + u";";
                // Three empty columns follow field 68.
                if (g == 68) L += u";;;";
            }
        }
    }

    if (o.checkstationcallsign_checked) {
        // The own call and its addition are the same for every QSO of the run.
        if (!stationDa_) {
            // Taken once and kept, so a change of the own call in the settings does not reach this
            // object any more. ADIF uses the form with the addition, CSV and text the bare call.
            stationCall_ = InCodepage(EigenerCall(true));
            stationMitZusatz_ = stationCall_;
            const String zusatz = TrimS(logbuch_->exportstationcallsignzusatz());
            if (!zusatz.empty()) stationMitZusatz_ += u"/" + InCodepage(zusatz);
            stationDa_ = true;
        }
        const String& call = stationCall_;
        if (adif) {
            Strings().StrADIFsAppend(L, u"STATION_CALLSIGN", stationMitZusatz_);
            L += u' ';
        } else if (art == eExportartCSV) {
            L += call + u";";
        } else if (art == eExportartTXT) {
            L += PadCut(call, 20) + u" ";
        }
    }
    if (TSqLiteDriver* d = q.getDB() ? q.getDB()->SqLiteTreiber : nullptr) {
        // Asked after the columns have been read. The mark is added to the finished line whatever
        // its kind.
        if (d->BlobError >= 1) {
            // A damaged record's mark carries its true length.
            const String nr = IntToStr(d->BlobError);
            L += u"<error:" + IntToStr(Integer(nr.size())) + u">" + nr;
        }
    }
    return L;
}

void kv::detail::HaengeZahlAn(String& s, long long n) {
    if (n < 0) s += u'-';
    // Negating in unsigned arithmetic also works for the smallest long long, whose positive value
    // would not fit a signed number.
    unsigned long long u = n < 0 ? 0ull - static_cast<unsigned long long>(n) : static_cast<unsigned long long>(n);
    // 64 bits need at most 20 digits, so 24 places are enough. They are filled from the end: 205
    // is stored as 5, 0, 2 and reads correctly from z + k.
    char16_t z[24];
    size_t k = sizeof z / sizeof z[0];
    // The loop runs at least once, so 0 gives "0" and not an empty text.
    do {
        z[--k] = char16_t(u'0' + u % 10);
        u /= 10;
    } while (u > 0);
    s.append(z + k, sizeof z / sizeof z[0] - k);
}
