// The express mode: contest state, serial numbers in the reports and the received exchange.
#include "entry/panes/express_modus.h"

#include "core/facade/program_facade.h"
#include "entry/panes/logeingam_fkt.h"
#include "entry/window/logeingabe.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_records.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/browser/qkbrow.h"

#include <algorithm>

namespace {

// Runs contest operation in the QSO entry: choosing the contest, filtering the log to it, counting
// serial numbers and keeping the reports in shape. Pure text functions hold the format, a report
// of two or three characters, a blank, then a number or an exchange split by slashes; the window
// operations apply them to the entry fields and the current record. StarteXPress sets up the
// contest in a fixed order, and NachSpeichern carries values and the next number forward after a
// QSO. The running number lives in lfdnr and is mirrored in the project, so an earlier contest can
// resume. Many window operations do nothing unless the express layout is active.
constexpr Integer kRemarks = 29, kRSTs = 30, kRSTr = 31;
// The export scope of a whole list (eExportWasLog).
constexpr enumExportWas kExportWasLog{};

// 1-based character of a text; 0 past its end.
Char Zeichen(const String& s, size_t i) { return i >= 1 && i <= s.size() ? s[i - 1] : Char(0); }
bool Ziffer(Char c) { return c >= u'0' && c <= u'9'; }
// Tests n characters from the 1-based position ab. A range that runs past the end counts as "not
// digits", which also keeps the index in the loop valid. For n = 0 the loop has nothing to reject,
// so LiesLfdNr tests for an empty text first.
bool Ziffern(const String& s, size_t ab, size_t n) {
    if (ab < 1 || ab + n - 1 > s.size()) return false;
    for (size_t i = ab; i < ab + n; ++i)
        if (!Ziffer(s[i - 1])) return false;
    return true;
}
// 1-based position of c; 0 when absent.
size_t Pos(Char c, const String& s) {
    const size_t p = s.find(c);
    return p == String::npos ? 0 : p + 1;
}
// 1-based substring. The guard is needed because substr throws for a start beyond the end; here
// such a start gives an empty text.
String Teil(const String& s, size_t ab, size_t n = String::npos) {
    if (ab < 1 || ab > s.size()) return String();
    return s.substr(ab - 1, n);
}
// Pads with blanks up to n characters and never shortens.
String Auf(String s, size_t n) {
    if (s.size() < n) s.append(n - s.size(), u' ');
    return s;
}
// Negative numbers are written as 0, so no minus sign gets into a report.
String Nr3(Integer n) { return Strings().NullStr(n < 0 ? 0 : n, 3); }

}  // namespace

// One shared set of hooks, created at the first call. StarteContest needs LogFilter to be set here
// beforehand and does nothing without it.
TLEXPressHooks& LEXPressHooks() {
    static TLEXPressHooks h;
    return h;
}

// --- the rules

String TLEControlXPress::MitLfdNr(const String& rsts, Integer nr) {
    // With number 123, "59" is padded to "59 " and becomes "59 123".
    if (rsts.size() < 3) return Auf(rsts, 3) + Nr3(nr);
    if (Zeichen(rsts, 3) == u' ') return rsts.substr(0, 3) + Nr3(nr);
    // A third character that is not blank means a three-character report: "599" is padded to "599
    // " and becomes "599 123". Whatever stood behind the fourth character is dropped.
    return Auf(rsts.substr(0, 4), 4) + Nr3(nr);
}

// Replaces the number in a report that already has one and appends it to a report that has none.
// With 123, "599 001/A" becomes "599 123/A" and "59" becomes "59 123". A text of four or more
// characters without three digits in the expected place is returned unchanged, so that free text
// is not overwritten; the placeholder "___" is treated as a report without a number.
String TLEControlXPress::MitLfdNr2(const String& rsts, Integer nr) {
    if (rsts.size() >= 4 && rsts.rfind(u"___", 0) != 0) {
        if (rsts.size() < 6) return rsts;
        // The blank in third place decides where the number starts: position 4 after a
        // two-character report, position 5 in the next line after a three-character one.
        if (Zeichen(rsts, 3) == u' ' && Ziffern(rsts, 4, 3)) return rsts.substr(0, 3) + Nr3(nr) + Teil(rsts, 7);
        if (Ziffern(rsts, 5, 3)) return rsts.substr(0, 4) + Nr3(nr) + Teil(rsts, 8);
        return rsts;
    }
    String t = Auf(rsts.substr(0, 3), 3);
    if (t[2] != u' ') t += u' ';
    return t + Nr3(nr);
}

// Adds the separating blank behind a bare report: "59" becomes "59 " and "599" becomes "599 ". "59
// " already has it, and texts of any other length pass unchanged.
String TLEControlXPress::MitLeerzeichen(const String& r) {
    if (r.size() == 2 || (r.size() == 3 && r[2] != u' ')) return r + u" ";
    return r;
}

// Reads up to three characters behind the report: "599 123" gives 123 and "59 12" gives 12. If
// nothing stands there or a character is not a digit, the result is -1, which callers must tell
// apart from a number.
Integer TLEControlXPress::LiesLfdNr(const String& rsts) {
    const String t = Zeichen(rsts, 3) == u' ' ? Teil(rsts, 4, 3) : Teil(rsts, 5, 3);
    if (t.empty() || !Ziffern(t, 1, t.size())) return -1;
    return StrToIntDef(t, -1);
}

// Brings a received report into the stored form in two independent stages: separators for the
// express layout, then blank and leading zeros if serial numbers are in use. With both on and a
// mode other than SSB, "599 7 DL" becomes "599 7/DL" and then "599 007/DL".
String TLEControlXPress::KorrigiereRstrText(const String& s0, const String& mode, bool express, bool mitlfdnr) {
    String s = s0;
    if (express) {
        // The first blank separates the report from the exchange and is kept; later blanks and "#"
        // become slashes, the separator TeileRstr splits at. Without any blank the whole text is
        // converted.
        const size_t b = s.find(u' ');
        String kopf = b == String::npos ? String() : s.substr(0, b + 1);
        String rest = b == String::npos ? s : s.substr(b + 1);
        std::replace(rest.begin(), rest.end(), u' ', u'/');
        std::replace(rest.begin(), rest.end(), u'#', u'/');
        s = kopf + rest;
    }
    if (!mitlfdnr) return s;
    const bool ssb = mode == u"SSB";
    // SSB reports have two characters, so the blank belongs in third place; otherwise it belongs
    // in fourth.
    const size_t r = ssb ? 3 : 4;  // where the blank between report and number stands
    if (s.size() >= r && s[r - 1] != u' ') s.insert(r - 1, 1, u' ');
    const size_t z = r + 1;  // first character of the number
    // The order of the two steps matters: a single digit gets its first zero here and then matches
    // the two-digit test below, so "599 7" goes through "599 07" to "599 007". A number ends at
    // the end of the text or at the first slash.
    if ((s.size() == z || Pos(u'/', s) == z + 1) && Ziffer(Zeichen(s, z))) s.insert(z - 1, 1, u'0');
    if ((s.size() == z + 1 || Pos(u'/', s) == z + 2) && Ziffer(Zeichen(s, z)) && Ziffer(Zeichen(s, z + 1)))
        s.insert(z - 1, 1, u'0');
    return s;
}

// Drops everything up to the first blank and splits the remainder at the slashes: "599 12/DL/A"
// gives "12", "DL" and "A". There is at least one part, possibly empty, and at most three; further
// parts are discarded. SetzeRSTRinEingabefelder relies on that limit for its array of three
// targets.
std::vector<String> TLEControlXPress::TeileRstr(const String& rstr) {
    const size_t b = rstr.find(u' ');
    String t = b == String::npos ? rstr : rstr.substr(b + 1);
    std::vector<String> teile;
    for (size_t p; (p = t.find(u'/')) != String::npos;) {
        if (teile.size() < 3) teile.push_back(t.substr(0, p));
        t = t.substr(p + 1);
    }
    if (teile.size() < 3) teile.push_back(t);
    return teile;
}

// Puts x in the first place of the exchange and, if wanted, y in the second. From "599 12/DL" with
// x = "14" and y = "F" the first stage makes "599 14/DL" and the second "599 14/F". If y is empty
// or not wanted, the old text behind the slash stays.
String TLEControlXPress::BaueRstr(const String& rstr, const String& x, const String& y, bool mitY) {
    String s;
    const size_t b = rstr.find(u' ');
    if (b == String::npos) {
        s = rstr + u" " + x;
    } else {
        s = rstr.substr(0, b + 1) + x;
        const String rest = rstr.substr(b + 1);
        if (const size_t p = rest.find(u'/'); p != String::npos) s += rest.substr(p);
    }
    if (mitY && !y.empty()) {
        const size_t p = s.find(u'/');
        s = p == String::npos ? s + u"/" + y : s.substr(0, p + 1) + y;
    }
    return s;
}

// Recognises the names NeuerContest builds: something in front, then four digits whose last two
// are a month. "Test 2405" passes; "Test 1999" fails because 99 is no month.
bool TLEControlXPress::IstContestName(const String& t) {
    if (t.size() < 5) return false;
    const String e = t.substr(t.size() - 4);
    if (!Ziffern(e, 1, 4)) return false;
    const Integer monat = (e[2] - u'0') * 10 + (e[3] - u'0');
    return monat >= 1 && monat <= 12;
}

// Collects the distinct contest names from the remarks of the logbook, by grouping the log on that
// column. Without a logbook or a column name the list is empty.
std::vector<String> TLEControlXPress::ContestListe(TdbProject* logbuch) {
    std::vector<String> l;
    if (!logbuch) return l;
    const String spalte = logbuch->QSOSicht().GlobCNr2Feldname(kRemarks);
    if (spalte.empty()) return l;
    TdbQSO q(&logbuch->QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
    for (bool da = q.DoGroupBy(1, String(), spalte); da; da = q.Naechste(true, true)) {
        const String t = q.LbGet(kRemarks).substr(0, 20);
        // Grouping alone does not rule out duplicates: two remarks that differ after the 20th
        // character become equal once cut.
        if (IstContestName(t) && std::find(l.begin(), l.end(), t) == l.end()) l.push_back(t);
    }
    q.ResetGroupBy(false);
    return l;
}

// --- the operations on the window

bool TLEControlXPress::ErsterTabNeu() const {
    // True while the first tab is in front and is entering a new QSO. It includes the null check
    // of LEOwner, which callers such as SpeicherLfdNr rely on.
    return LEOwner && LEOwner->TabIndex() == 0 && LEOwner->Tab(0).ewie_ == eLEMneu;
}

// Points straight into the project's record, so the caller must not free it. Null without a window
// or main project; a non-null result therefore also proves that LEOwner is set.
TLogVorgabe* TLEControlXPress::Vorgabe() const {
    TdbProject* p = LEOwner ? LEOwner->dbProjectLEHaupt() : nullptr;
    return p ? &p->neuRecProject().LogVorgabe : nullptr;
}

// Asks for the contest and leaves the answer in contestneu, contestalt and the project. When the
// dialog is cancelled or fails, the standard layout is saved in the logbook, returned through
// layout, and the contest buttons are hidden.
void TLEControlXPress::InitXPress(enumLEmode ewie, enumLELayoutMode& layout, TdbProject* logbuch) {
    // Cleared before the early exit, so a start without the dialog does not inherit the answer of
    // a previous one.
    contestneu = contestalt = false;
    if (ewie != eLEMneu || layout != eLELayoutXPress || !logbuch) return;
    TLEXpressAuswahlCtrl c(LEOwner, logbuch);
    const Integer r = c.Execute();
    if (r == 1) contestneu = true;
    if (r == 2) contestalt = true;
    if (r == 1 || r == 2) {
        Xpressauswahllog = c.aktliste;
        // StarteContest reads the name back from the project, so it has to be stored here first.
        logbuch->setLetzteletempremarks(AnsiToString(Xpressauswahllog));
        return;
    }
    LogeingamFkt().SpeicherSpezialLogVorgabeInProjektvorgabe(logbuch, eLELayoutStd);
    logbuch->setaktlbmode(eLELayoutStd);
    logbuch->Change(eDBChangeStd, u"TLEControlXPress.InitXPress");
    layout = eLELayoutStd;
    if (LEOwner)
        for (TButton* b : {LEOwner->btnContestbetrieb, LEOwner->btnContestF7, LEOwner->btnContestF8, LEOwner->btnContestF9})
            if (b) b->SetVisible(false);
}

// Activates the contest chosen before: takes its name and number from the project, makes the name
// the default remark and narrows the log to it. The filter hook is called once at the start,
// before the layout is checked, and a false result ends the method.
void TLEControlXPress::StarteContest(AnsiString& letempremarks) {
    const auto& filter = LEXPressHooks().LogFilter;
    if (!LEOwner || !filter || !filter(LEOwner, String(), {})) return;
    contestoptionenzeigen = false;
    TdbProject* p = LEOwner->dbProjectLEHaupt();
    if (!p || !ErsterTabNeu() || LEOwner->aktlbmode != eLELayoutXPress) return;
    letempremarks = StringToAnsi(p->letzteletempremarks());
    // Must precede the read in the next line: a new contest starts at 1, an earlier one goes on
    // with the number stored in the project.
    if (contestneu) p->setleLetztelfdnr(1);
    lfdnr = p->leletztelfdnr();
    p->setLetzteletempremarks(AnsiToString(letempremarks));
    TLogVorgabe lv = p->getLogVorgabe_();
    lv.amRemarks_ = letempremarks.substr(0, 100);
    p->setLogVorgabe(lv);
    p->Change(eDBChangeStd, u"TLEControlXPress.StarteContest");
    const String spalte = p->QSOSicht().GlobCNr2Feldname(kRemarks);
    // The name travels as a bound value and not as part of the condition, so quotes in a contest
    // name cannot break the filter.
    if (!spalte.empty()) filter(LEOwner, spalte + u" = :contest", {{u"contest", AnsiToString(letempremarks)}});
    contestoptionenzeigen = contestneu;
}

// The order is binding: InitXPress sets the contest flags and stores the name, and StarteContest
// uses both.
void TLEControlXPress::StarteXPress(enumLELayoutMode& layout, AnsiString& name) {
    if (!LEOwner) return;
    InitXPress(LEOwner->Tab(0).ewie_, layout, LEOwner->dbProjectLEHaupt());
    StarteContest(name);
    lfdNr_EinstellungKorrigieren();
    AnpassungButtons();
}

// The values are kept after every save, but the serial number advances only for a new QSO;
// correcting an old one must not use up a number.
void TLEControlXPress::NachSpeichern(bool neu) {
    SpeicherWerteInVorgabe();
    if (neu) SpeicherLfdNr();
}

void TLEControlXPress::lfdNr_EinstellungKorrigieren() {
    if (!LEOwner || LEOwner->aktlbmode != eLELayoutXPress) return;
    if (TdbProject* p = LEOwner->dbProjectLEHaupt()) {
        p->setLogVorgabe(p->getLogVorgabe_());
        p->Change(eDBChangeStd, u"TLEControlXPress.lfdNr_EinstellungKorrigieren");
    }
}

void TLEControlXPress::AnpassungButtons() {
    if (!LEOwner || LEOwner->aktlbmode != eLELayoutXPress) return;
    TLogEingabeAM& w = *LEOwner;
    for (TButton* b : {w.btnLELabel, w.btnLECallbook, w.btnDatum, w.btnLESat})
        if (b) b->SetVisible(false);
    for (TButton* b : {w.btnContestF7, w.btnContestF8, w.btnContestF9, w.btnContestbetrieb}) {
        if (!b) continue;
        b->SetVisible(true);
        // The save button gets 10000 further down, so it ends up to the right of the contest
        // buttons placed here.
        b->SetLeft(1000);
    }
    if (auto* cw = dynamic_cast<TControl*>(w.FindComponent(u"btnCWKeyer"))) {
        cw->SetVisible(true);
        cw->SetLeft(1000);
    }
    if (w.btnSpeichern) w.btnSpeichern->SetLeft(10000);
}

// Takes the values just entered as defaults for the next QSO. A switch in the project's defaults
// decides for each field whether it is taken. The work is done on a copy that is written back at
// the end.
void TLEControlXPress::SpeicherWerteInVorgabe() {
    if (!LEOwner || LEOwner->aktlbmode != eLELayoutXPress) return;
    TdbProject* p = LEOwner->dbProjectLEHaupt();
    if (!p) return;
    TLogVorgabe lv = p->getLogVorgabe_();
    TLogEingabeAM& w = *LEOwner;
    auto ansi = [](const String& s) { return StringToAnsi(s); };
    if (lv.srsts) {
        const AnsiString s = ansi(w.LEGet(kRSTs));
        // The report is split at ten characters: "599 123/ABCDE" is stored as "599 123/AB" and
        // "CDE". A shorter one clears the second part, so no old remainder is left behind.
        lv.L_.amRSTs = s.substr(0, 10);
        lv.amrstszusatz = s.size() > 10 ? s.substr(10) : AnsiString();
    }
    // Just the first three characters are kept, because the exchange behind them belongs to the
    // station just worked.
    if (lv.srstr) lv.L_.amRSTr = ansi(w.LEGet(kRSTr)).substr(0, 3);
    // Accepts a decimal comma by turning it into a point; text that is not a number counts as 0.
    auto zahl = [](const String& s) {
        String t = Trim(s);
        std::replace(t.begin(), t.end(), u',', u'.');
        double d = 0;
        return TryStrToFloat(t, d) ? d : 0.0;
    };
    if (lv.sqrg1) lv.L_.amFreq1_r48 = DoubleToReal48(zahl(w.LEGet(18)));
    if (lv.sqrg2) lv.L_.amFreq2_r48 = DoubleToReal48(zahl(w.LEGet(41)));
    if (lv.smode) lv.L_.amMode = ansi(w.LEGet(16));
    if (lv.sspec) lv.amSpecial_ = ansi(w.LEGet(38));
    p->setLogVorgabe(lv);
}

void TLEControlXPress::SpeicherLfdNr() {
    if (!ErsterTabNeu()) return;
    TdbProject* p = LEOwner->dbProjectLEHaupt();
    if (!p) return;
    if (TLogVorgabe* lv = Vorgabe(); lv && lv->mitlfdnr) {
        // The number in the field takes precedence over the counter, since the operator may have
        // changed it. With 123 in the field and 100 in the counter, 124 is stored as the next
        // number; an unreadable field leaves the counter in charge and 101 is stored.
        const Integer n = LiesLfdNr(LEOwner->LEGet(kRSTs));
        if (n >= 0) lfdnr = n;
    }
    ++lfdnr;
    p->setLetzteletempremarks(AnsiToString(LEOwner->_letempremarks));
    p->setleLetztelfdnr(lfdnr);
}

// Enter in a report field first moves the caret behind the report and selects the rest, so typing
// replaces the number. "59 123" puts the caret at 3 and selects "123"; "599" gets a blank and the
// caret at 4. The result true means the key was used up. With the caret at 3 or beyond it is
// false, so a second Enter is left to the caller.
bool TLEControlXPress::BehandleEnterInRSTFeld(TObject* Sender) {
    if (!LEOwner || LEOwner->aktlbmode != eLELayoutXPress) return false;
    TEdit* e = dynamic_cast<TEdit*>(Sender);
    if (!e || (e != LEOwner->Felder.ersts && e != LEOwner->Felder.erstr) || e->SelStart() >= 3) return false;
    String t = e->Text();
    const String tt = Trim(t);
    auto springe = [&](size_t n) {
        // The blank is added if the text consists of the bare report; comparing the trimmed length
        // as well excludes a text that already contains an outer blank.
        if (t.size() == n - 1 && tt.size() == n - 1) t += u" ";
        e->SetText(t);
        e->SetSelStart(Integer(n));
        e->SetSelLength(Integer(t.size() > n ? t.size() - n : 0));
    };
    if (tt.size() == 2 || Zeichen(t, 3) == u' ')
        springe(3);
    else if (tt.size() == 3 || Zeichen(t, 4) == u' ')
        springe(4);
    return true;
}

// Finds the report field by its Tag for callers that know just the field number; any other number
// gives false.
bool TLEControlXPress::XPressEnterInRST(Integer feld) {
    if (!LEOwner) return false;
    TEdit* s = LEOwner->Felder.ersts;
    TEdit* r = LEOwner->Felder.erstr;
    TEdit* e = s && s->Tag() == feld ? s : r && r->Tag() == feld ? r : nullptr;
    return e && BehandleEnterInRSTFeld(e);
}

// Enter in the call field saves the QSO if a call is entered. Outside the new-QSO tab the first
// Enter merely sets xpressenter, and a later one saves while that flag is still set.
void TLEControlXPress::BehandleEnterInCallFeld(TObject*) {
    if (!LEOwner || LEOwner->aktlbmode != eLELayoutXPress) return;
    if ((ErsterTabNeu() || xpressenter) && !Trim(LEOwner->Felder.ecall->Text()).empty())
        LEOwner->btnSpeichernClick(LEOwner->btnSpeichern);
    xpressenter = true;
}

bool TLEControlXPress::ExpressLaeuft() {
    return LEOwner && LEOwner->aktlbmode == eLELayoutXPress && !LEOwner->_letempremarks.empty();
}

// True means the window may close. The question is asked only while a contest is running.
bool TLEControlXPress::CloseFrage() {
    if (!ExpressLaeuft()) return true;
    return Messages().qkJaNeinFrage(Uebersetze(u"Contestbetrieb"), Uebersetze(u"Contest/Expedition beenden?"),
                                    Uebersetze(u"Die QSOs werden in das Hauptlog übertragen."), true);
}

void TLEControlXPress::XPressExport(Byte wohin) {
    if (!LEOwner) return;
    const String name = LEOwner->ContestName();
    TLELog* log = LEOwner->LEControlLog.get();
    TqkBrow* brow = log ? log->GetBrow() : nullptr;
    if (brow && brow->CanFocus()) brow->SetFocus();
    LEOwner->ActivateFenster(efNone, false, false);
    TdbProject* p = LEOwner->aktdbProjectLE();
    TdbQSO* q = LEOwner->aktdbQSOLEHaupt();
    // The export reads the list's filter with its bound values: only the contest's QSOs.
    if (p && q) {
        bool eqsl = false;
        ProgrammFkt().ShowLogExport(p, kExportWasLog, q->Schluessel2key(eKDatum), static_cast<enumExtern>(wohin), eqsl,
                                    brow, false, nullptr, nullptr, StringToAnsi(name));
    }
    if (log) log->RefreshBrow();
    LEOwner->ActivateFenster(efLog, false, false);
}

// Applied to the record's sent report, and in the next method to the received one, so that a bare
// report carries its separating blank in the express layout.
void TLEControlXPress::LeerzeichenInRsts(TZuvUzevN2000& v) {
    if (LEOwner && LEOwner->aktlbmode == eLELayoutXPress)
        v.amRSTs = StringToAnsi(MitLeerzeichen(AnsiToString(v.amRSTs.Ansi())));
}

void TLEControlXPress::LeerzeichenInRstr(TZuvUzevN2000& v) {
    if (LEOwner && LEOwner->aktlbmode == eLELayoutXPress)
        v.amRSTr = StringToAnsi(MitLeerzeichen(AnsiToString(v.amRSTr.Ansi())));
}

// Fills in the number if the report has none yet: shorter than four characters or still the
// placeholder. LfdNrInRSTs2 also replaces a number that is already there.
void TLEControlXPress::LfdNrInRSTs(String& s) {
    TLogVorgabe* lv = Vorgabe();
    if (!ErsterTabNeu() || !lv || !lv->mitlfdnr) return;
    if (s.size() < 4 || s.rfind(u"___", 0) == 0) s = MitLfdNr(s, lfdnr);
}

void TLEControlXPress::LfdNrInRSTs2(String& s) {
    TLogVorgabe* lv = Vorgabe();
    if (ErsterTabNeu() && lv && lv->mitlfdnr) s = MitLfdNr2(s, lfdnr);
}

// Without a window both switches are false and the text comes back unchanged.
void TLEControlXPress::KorrigiereRstr(String& s, const String& mode) {
    TLogVorgabe* lv = Vorgabe();
    s = KorrigiereRstrText(s, mode, LEOwner && LEOwner->aktlbmode == eLELayoutXPress, lv && lv->mitlfdnr);
}

// Distributes the received exchange over the entry fields configured in the project's defaults. A
// target of 0 means that part has no field and is skipped.
void TLEControlXPress::SetzeRSTRinEingabefelder() {
    TLogVorgabe* lv = Vorgabe();
    TdbQSO* q = LEOwner ? LEOwner->aktdbQSOLEHaupt() : nullptr;
    if (!lv || !q || LEOwner->aktlbmode != eLELayoutXPress || !lv->NurRST) return;
    const std::vector<String> teile = TeileRstr(q->LbGet(kRSTr));
    const Byte ziele[3] = {lv->RSTFeld2, lv->RSTFeld3, lv->RSTFeld4};
    for (size_t i = 0; i < teile.size(); ++i)
        if (ziele[i] > 0) q->LbSet(ziele[i], teile[i]);
}

// The opposite direction of SetzeRSTRinEingabefelder, for the first two parts: "599" in the report
// field with "14" and "F" in the configured fields gives "599 14/F". It stays out of the way when
// serial numbers are in use, and an empty first field leaves the report untouched.
void TLEControlXPress::BaueRSTRausEingabefeldern() {
    TLogVorgabe* lv = Vorgabe();
    TdbQSO* q = LEOwner ? LEOwner->aktdbQSOLEHaupt() : nullptr;
    if (!lv || !q || LEOwner->aktlbmode != eLELayoutXPress || lv->mitlfdnr || !lv->RSTFeld2) return;
    const String x = q->LbGet(lv->RSTFeld2);
    if (x.empty()) return;
    const String y = lv->RSTFeld3 ? q->LbGet(lv->RSTFeld3) : String();
    q->LbSet(kRSTr, BaueRstr(LEOwner->Felder.erstr->Text(), x, y, lv->RSTFeld3 != 0));
}
