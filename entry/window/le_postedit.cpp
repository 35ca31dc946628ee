// Post-processing of a field of the QSO entry that was left or filled by code: the call chain
// (call values, worked-before marks, QSL-via suggestion, district rules, award check) and the
// follow-ups of the other fields (mode from the report, locator correction, end time, frequency).
#include "entry/window/logeingabe.h"
#include "entry/window/le_zusatz_intern.h"

#include "core/facade/program_facade.h"
#include "core/settings/setups.h"
#include "entry/window/le_hooks.h"
#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/forms.h"
#include "tables/calls/call_table.h"
#include "tables/districts/qsl_manager.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/projects/project.h"
#include "tables/ref/protocol_service.h"
#include "tables/prefix/prefix_object.h"
#include "tables/qso/qso_finder.h"
#include "tables/ref/band_table.h"
#include "tables/ref/mode_table.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using TQSOSuche = bool (*)(TdbQSO&, const String&, enumDBLimitTyp, enumDBSearch, const String&);

// One worked-before check: QSO field, cut, finder, search mode and compared width (0: whole text).
struct TNeuPruefung {
    // Number under which both the entry (LEGet) and the stored QSO (LbGet) know the value. Each
    // field has one row; with two, Gearbeitet would use the later one.
    Integer feld;
    // The entered text is trimmed and then cut to this many characters before it is searched for.
    size_t schnitt;
    TQSOSuche suche;
    enumDBSearch modus;
    // With a width of 4, as for field 6, "JO31AB" and "JO31CD" count as the same value.
    size_t breite;
};
// A new row also needs a case in PruefeNeu. Without one, a new value would beep but show no mark.
const TNeuPruefung kNeuPruefungen[] = {
    {3, 6, SearchDXCC, eDBSearchCheckedAlle, 0},      {7, 8, SearchDOK, eDBSearchCheckedGleich, 8},
    {69, 8, SearchLDK, eDBSearchCheckedGleich, 6},    {10, 8, SearchIOTA, eDBSearchCheckedGleich, 6},
    {6, 8, SearchMLoc, eDBSearchCheckedAlle, 4},      {8, 8, SearchState, eDBSearchCheckedGleich, 2},
    {9, 8, SearchCounty, eDBSearchCheckedGleich, 6},
};

// Cuts or pads with blanks to exactly n characters, so texts of unequal length can be compared:
// with n = 4, "JO31AB" gives "JO31" and "JO" gives "JO" plus two blanks.
String AufBreite(const String& s, size_t n) {
    String t = s.substr(0, n);
    t.resize(n, u' ');
    return t;
}

// Reads a frequency typed with comma or point: "7,030" gives 7.03. Empty text and anything that is
// not a number give 0, which the callers take as no frequency.
double AlsZahl(const String& s) {
    String t = Trim(s);
    for (auto& c : t)
        if (c == u',') c = u'.';
    if (t.empty()) return 0;
    try {
        size_t ende = 0;
        const double d = std::stod(StringToUtf8(t), &ende);
        // The whole text has to be used up, so "7.03 MHz" gives 0 instead of 7.03. stod also
        // accepts "inf" and "nan"; the finite test turns those into 0.
        return ende == t.size() && std::isfinite(d) ? d : 0;
    } catch (const std::exception&) {
        return 0;  // no number: no frequency
    }
}

// Counterpart of AlsZahl for display: the fields show a comma, while the band functions are given
// the text with a point.
String MitKomma(String s) {
    for (auto& c : s)
        if (c == u'.') c = u',';
    return s;
}

bool IstZiffer(Char c) { return c >= u'0' && c <= u'9'; }

}  // namespace

// This and the three functions below create their table object at first use and keep it in the
// form. The returned pointer stays owned by the form and must not be deleted by the caller.
TdbPrefix* TLogEingabeAM::dbPrefixTemp() {
    if (!dbPrefixTemp_) dbPrefixTemp_ = std::make_unique<TdbPrefix>(ePrefix);
    return dbPrefixTemp_.get();
}
TdbPrefix* TLogEingabeAM::dbPrefixETemp() {
    if (!dbPrefixETemp_) dbPrefixETemp_ = std::make_unique<TdbPrefix>(ePrefixEig);
    return dbPrefixETemp_.get();
}
TdbPrefix* TLogEingabeAM::dbPrefixSTemp() {
    if (!dbPrefixSTemp_) dbPrefixSTemp_ = std::make_unique<TdbPrefix>(ePrefixSpecial);
    return dbPrefixSTemp_.get();
}
TdbPrefix* TLogEingabeAM::dbPrefixCtyTemp() {
    if (!dbPrefixCtyTemp_) dbPrefixCtyTemp_ = std::make_unique<TdbPrefix>(ePrefixCty);
    return dbPrefixCtyTemp_.get();
}

// The entry panel may sit in another form than this one. The focus is then known only to that
// form, so it is asked there; without a panel or a parent form this form answers.
TWinControl* TLogEingabeAM::LEActiveControl() {
    TCustomForm* f = paneluntenalle ? GetParentForm(paneluntenalle) : nullptr;
    return f && f != this ? f->ActiveControl() : ActiveControl();
}

void TLogEingabeAM::Piep() {
    if (ISoundSS* klang = StationsGeraete().Sound()) klang->Beep();
}

// The sign of stunden alone picks the direction, and in the backward case both values are negated.
// The minutes must therefore carry the same sign: (-1, -30) goes back an hour and a half, (0, 5)
// goes forward five minutes.
Integer TLogEingabeAM::IncZeit(Integer zeit, Integer stunden, Integer minuten) {
    if (stunden >= 0) return Dates().IncTime(zeit, Byte(stunden), Byte(minuten), 0);
    return Dates().DecTime(zeit, Byte(-stunden), Byte(-minuten), 0);
}

// Hands the records of the current tab and the helper tables to the registered hook, which works
// on the tab's RERec. Without a hook nothing is looked up.
void TLogEingabeAM::GetWerte(Byte welche, bool aend, bool caend, bool mitPrefixMeldung, bool cadd, bool WerteinEditor) {
    const auto& h = LogEingabeHooks().GetWertePrim;
    TLETab& tab = Tab();
    if (h)
        h(welche, aend, caend, mitPrefixMeldung, cadd, this, aktdbProjectLE(), aktdbQSOLEHaupt(), aktdbCallCB(),
          aktdbCallHG(), aktdbCallNotiz(), dbPrefixTemp(), dbPrefixETemp(), dbPrefixSTemp(), dbPrefixCtyTemp(),
          tab.ewie_ == eLEMneu, tab.RERec, WerteinEditor);
    // Done with or without a hook, so the info shown with the marks follows RERec.
    tab.NeuRec.infoDXCC = tab.RERec.REDXCCInfo;
}

String TLogEingabeAM::NeuText() const { return Uebersetze(u"<NEU>"); }

// Answers true whenever no mark should appear: for a field without a row, an empty value, a
// missing QSO table or a failed search. Only a search without a hit, or a hit whose value differs,
// gives false.
bool TLogEingabeAM::Gearbeitet(Integer feld) {
    const TNeuPruefung* p = nullptr;
    for (const TNeuPruefung& n : kNeuPruefungen)
        if (n.feld == feld) p = &n;
    if (!p) return true;
    const String wert = Trim(LEGet(feld)).substr(0, p->schnitt);
    if (wert.empty()) return true;
    TdbQSO* t = aktdbQSOLETemp();
    if (!t) return true;
    try {
        if (!p->suche(*t, wert, eDBLimit1, p->modus, String())) return false;
        // The search leaves t on the QSO it found, and that record's value is compared once more.
        // A mere hit is not enough, as the search may accept a record that differs within the
        // width.
        const String gefunden = Trim(t->LbGet(feld));
        return p->breite ? AufBreite(gefunden, p->breite) == AufBreite(wert, p->breite) : gefunden == wert;
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"LE Gearbeitet");
        return true;  // a failed search sets no mark
    }
}

// Sets or removes the mark of one field. Fields 3, 7, 69 and 10 keep a text in the tab's NeuRec;
// 6, 8 and 9 switch an image directly. An empty field removes its mark.
void TLogEingabeAM::PruefeNeu(Integer feld) {
    TNeuRec& n = Tab().NeuRec;
    const bool leer = Trim(LEGet(feld)).empty();
    // An empty value skips the search. The result is inverted: not worked means new.
    const bool neu = !leer && !Gearbeitet(feld);
    switch (feld) {
    case 3: n.neudxcc = neu ? NeuText() : String(); break;
    case 7: n.neudok = neu ? NeuText() : String(); break;
    case 69: n.neuldk = neu ? NeuText() : String(); break;
    case 10: n.neuiota = neu ? NeuText() : String(); break;
    case 6: imglocneu->SetVisible(neu); break;
    case 8: imgstateneu->SetVisible(neu); break;
    case 9: imgcountyneu->SetVisible(neu); break;
    default: break;
    }
    // Beeps on every call that finds a new value, so this should run only when a field has really
    // changed.
    if (neu) Piep();
    ZeigeNeuMarken();
}

void TLogEingabeAM::ZeigeNeuMarken() {
    // Takes the texts from the current tab. Clearing a text in NeuRec alone changes nothing on the
    // screen until this function runs again.
    const TNeuRec& n = Tab().NeuRec;
    // A mark shows only while it says something, so it never covers the field's caption for nothing.
    for (auto [l, t] : {std::pair{lneudxcc, &n.neudxcc}, std::pair{lneudok, &n.neudok}, std::pair{lneuldk, &n.neuldk},
                        std::pair{lneuiota, &n.neuiota}}) {
        l->SetCaption(*t);
        l->SetVisible(!t->empty());
    }
}

void TLogEingabeAM::QSLviaVorschlag() {
    // A manager already entered, by hand or from earlier data, is never replaced.
    if (Trim(LEGet(36)).substr(0, 10).size() > 0) return;
    const String call = Trim(LEGet(2));
    if (call.empty()) return;
    // The base call is used to compare and to search. Without the prefix service it is the call as
    // typed, and the conditions on basis and call below then drop the repeated searches.
    const String basis = oPrefix ? Trim(Prefix().CallAusCall(call)) : call;
    try {
        // The call list entry of the call: the tab's record when it stands on the call (the call's
        // post-processing looked it up), else a look-up of its own that leaves the tab's record be.
        TdbCall* cb = aktdbCallCB();
        std::unique_ptr<TdbCall> eigen;
        if (!cb || Trim(cb->Call()) != basis) {
            // eigen is declared outside this branch because cb points into it and is read
            // afterwards. If the call is not found, cb becomes null and the manager tables are
            // tried.
            eigen = std::make_unique<TdbCall>(eCallCB, eTreiberSQLite, eDBFlushNein);
            cb = eigen->FindeCall(basis, true) ? eigen.get() : nullptr;
        }
        if (cb && !Trim(cb->QSLvia()).empty()) {
            LESet(36, Trim(cb->QSLvia()).substr(0, 10));
            return;
        }
        {
            // The first manager table is asked from the exact to the general: the full call, then
            // base and prefix joined by a slash, then the base alone. The surrounding block ends
            // this object before the second table is opened.
            TdbQSLM m(eQSLMdorrik, eTreiberSQLite);
            bool ok = m.FindeRufZ(call);
            const String pref = oPrefix ? Trim(Prefix().PrefAusCall(call)) : String();
            if (!ok && basis != pref && !pref.empty()) ok = m.FindeRufZ(basis + u"/" + pref);
            if (!ok && basis != call) ok = m.FindeRufZ(basis);
            if (ok && !Trim(m.Manager()).empty()) {
                LESet(36, Trim(m.Manager()).substr(0, 10));
                return;
            }
        }
        TdbQSLM m(eQSLMmarquel, eTreiberSQLite);
        // The second table is tried only if neither the call list nor the first table gave a
        // manager. Here only the call and its base are looked up, and a blank result leaves the
        // field empty.
        if (m.FindeRufZ(call) || (basis != call && m.FindeRufZ(basis))) {
            const String via = Trim(m.ManagerOhneVia()).substr(0, 10);
            if (!via.empty()) LESet(36, via);
        }
    } catch (const std::exception&) {
        ProtokolliereAusnahme(u"LE QSLviaVorschlag");
    }
}

void TLogEingabeAM::LocatorKorrektur() {
    // An 8-character locator (a digit pair after the subsquare) keeps its pair.
    String l = LEGet(6);
    // The letter O counts as a digit here because the swap comes only later: "JO31ABO5" is
    // recognised as having a digit pair and ends up as "JO31AB05".
    const auto ziffer = [](Char c) { return (c >= u'0' && c <= u'9') || c == u'O' || c == u'o'; };
    // Longer text is cut to six or eight characters: "JO31ABCD" becomes "JO31AB", "JO31AB12CD"
    // becomes "JO31AB12". Shorter text keeps its length.
    l.resize(std::min<size_t>(l.size(), l.size() >= 8 && ziffer(l[6]) && ziffer(l[7]) ? 8 : 6));
    for (size_t i = 0; i < l.size(); ++i) {
        // Positions 0, 1, 4 and 5 hold letters, the others digits, so zero and O are swapped to
        // fit: "J031AB" becomes "JO31AB" and "JO3OAB" becomes "JO30AB".
        if ((i == 0 || i == 1 || i == 4 || i == 5) && l[i] == u'0') l[i] = u'O';
        if ((i == 2 || i == 3 || i == 6 || i == 7) && (l[i] == u'O' || l[i] == u'o')) l[i] = u'0';
    }
    LESet(6, l);
}

// Fills each extra field that the user has named SAT_MODE, in any letter case. The names count
// from 1 and lfelder from 0, so the third name belongs to field 62. Needs a loaded setup.
void TLogEingabeAM::QO100Regel() {
    static const Integer lfelder[10] = {60, 61, 62, 63, 64, 65, 75, 76, 77, 78};
    const ToSetupZusatzfelder& z = *Setups().getZusatzfelder();
    for (size_t i = 1; i <= 10; ++i)
        if (AnsiUpperCase(Trim(z.L[i].Name)) == u"SAT_MODE") LESet(lfelder[i - 1], u"SX");
}

void TLogEingabeAM::ModeAusRST(Integer feld) {
    TdbProject* p = aktdbProjectLE();
    if (!p) return;
    const TLogVorgabe& lv = p->neuRecProject().LogVorgabe;
    // A mode that is already there is kept; the report is only used to fill a gap.
    if (!Trim(LEGet(16)).empty()) return;
    const String r = LEGet(feld);
    if (r.size() == 3) {
        // With three characters the second one decides: "599" gives CW. A leading sign, as in
        // "-10", gives a digital mode instead: FT8 when nautossbFT4 is set, otherwise FT4.
        if (IstZiffer(r[1]) && r[0] != u'+' && r[0] != u'-')
            LESet(16, u"CW");
        else if (r[0] == u'+' || r[0] == u'-')
            LESet(16, lv.nautossbFT4 ? u"FT8" : u"FT4");
    }
    // A report of two characters such as "59" gives SSB, but only when autossb is switched on.
    if (Trim(LEGet(16)).empty() && r.size() == 2 && lv.autossb) LESet(16, u"SSB");
}

void TLogEingabeAM::FrequenzFolge() {
    TdbProject* p = aktdbProjectLE();
    // Without a project a default record stands in, so the options below can be read without a
    // null test.
    const TLogVorgabe lv = p ? p->neuRecProject().LogVorgabe : TLogVorgabe{};
    const double f = AlsZahl(LEGet(18));
    // An empty or unreadable frequency ends everything here, including the refresh of the
    // statistics.
    if (f == 0 || !oBaender) return;
    const double norm = Baender().FreqGrenzen(f, true, false, LEGet(16));
    const Byte nachkomma = Setups().getWeitere()->AnzNachkomma;
    String text = MitKomma(Strings().Double2Str(norm));
    const size_t komma = text.find(u',');
    // Surplus decimals are cut, not rounded: with 3 places "7,03050" becomes "7,030", as the text
    // is shortened to the comma position 1 plus 1 plus 3. A setting of 0 means no cut.
    if (komma != String::npos && nachkomma != 0 && text.size() - komma - 1 > nachkomma) text.resize(komma + 1 + nachkomma);
    LESet(18, text);
    // The band is looked up with the uncut value, so the number of places shown has no influence
    // on it. A blank code means that the frequency lies in no band.
    const String punkt = Strings().Double2Str(norm);
    if (Baender().FreqS2Code(punkt) != u' ') {
        // The mode is suggested only for a new QSO whose mode is still empty and only with
        // automode on; a loaded QSO keeps what it has.
        if (Trim(LEGet(16)).empty() && Tab().ewie_ == eLEMneu && lv.automode && oModi) LESet(16, Modi().ModeAusFreq(punkt));
    } else if (lv.plauspruefung) {
        // Outside the bands the value stays as entered; the user is only warned, by sound if that
        // is switched on and by a message.
        if (ISoundSS* klang = StationsGeraete().Sound(); klang && Setups().getAnimation()->CWTon) klang->Morse(u"?");
        Messages().qkAchtung(Uebersetze(u"ungültige Daten"), Uebersetze(u"Frequenz außerhalb Radioamateurband"));
    }
    // In this layout the second field shows a band name, so the record has to follow the first
    // frequency.
    if (LEControlLayout && LEControlLayout->LEFelderLayout() == eLEFelderLayoutEasy)
        Tab().RERec.REBand = Baender().Freq2BandName(punkt, eBandnameNormal).substr(0, 10);
    if (Felder.efreq1->Text().substr(0, 4) == u"2400") {
        LESet(35, u"QO-100");
        QO100Regel();
    }
    if (LEControlStat) LEControlStat->AktualisiereStatistik();
}

// Acts only when the band changes, so it can run often while a frequency is being typed: a change
// within the same band returns before anything is refreshed.
void TLogEingabeAM::PostEditFreq1() {
    if (!oBaender) return;
    const double f = AlsZahl(Felder.efreq1->Text());
    const String q = f > 0 ? Strings().Double2Str(f) : String();
    const String name = q.empty() ? String() : Baender().Freq2BandName(q, eBandnameNormal);
    // Read before EditorInQSO, so it is still the band code from before the change.
    const String alt = Trim(LEGet(15));
    const String neu = name.empty() ? String() : String(1, Baender().FreqS2Code(q));
    if (alt == Trim(neu)) return;
    EditorInQSO();
    if (LEControlLayout && LEControlLayout->LEFelderLayout() == eLEFelderLayoutEasy) {
        const double fq = AlsZahl(LEGet(18));
        Tab().RERec.REBand = fq > 0 ? Baender().Freq2BandName(Strings().Double2Str(fq), eBandnameNormal).substr(0, 10) : String();
    }
    if (LEControlStat) LEControlStat->AktualisiereStatistik();
}

void TLogEingabeAM::Post_Edit(TObject* Sender) {
    // During destruction or closing no field is processed any more.
    if (zerstoert_ || closeverlangt) return;
    // The field's own leave handling: its caption back, a date completed, an open calendar closed.
    // A completion that gives no date or time leaves the text as typed, for correction.
    auto* e = dynamic_cast<TEdit*>(Sender);
    // Has to be saved before eonexit, which may replace the text by its completed form.
    const String getippt = e ? e->Text() : String();
    if (auto* q = dynamic_cast<TqkEdit*>(Sender)) q->eonexit(Sender);
    String pruef;
    if (e && (e == Felder.eDate || e == Felder.eutcf || e == Felder.eutct) && e->Text() != getippt && !FeldEingabe(e, pruef)) {
        // The lock keeps this write from being handled as input. The former value is put back, not
        // simply false, so a lock set further out stays in force.
        const bool alt = changegesperrt;
        changegesperrt = true;
        e->SetText(getippt);
        changegesperrt = alt;
    }
    TdbProject* p = aktdbProjectLE();
    if (Sender == Felder.ecall && Tab().ewie_ == eLEMneu && p) {
        const TLogVorgabe& lv = p->neuRecProject().LogVorgabe;
        // Only a call not processed yet takes the time: leaving an unchanged call keeps a typed
        // start time.
        if (lv.UTCfAuto && lv.UTCfAutoCall && !ZeitGetippt()) {
            // Brings the call just typed into the QSO, so that LEGet(2) in the next line does not
            // compare an old one.
            EditorInQSO();
            if (Tab().altcall != LEGet(2)) Felder.eutcf->SetText(Dates().CurrentTimeStringUTC(u"hh:mm"));
        }
    }
    // A date or time the field can complete is shown completed ("1234" as 12:34).
    auto* q = dynamic_cast<TqkEdit*>(Sender);
    String wert;
    if (q && (q == Felder.eutcf || q == Felder.eutct || q == Felder.eDate) && FeldEingabe(q, wert) && !Trim(q->Text()).empty()) {
        const bool alt = changegesperrt;
        changegesperrt = true;
        if (q == Felder.eDate)
            q->KorrekturDatumEingabe();
        else
            q->KorrekturZeitEingabe();
        changegesperrt = alt;
    }
    // A field left by the user gets the full treatment: with the QSL-via suggestion, with the
    // prefix message and as a final value, not as one from the running call change.
    Post_EditPrim(Sender, true, true, false);
    MeldeAbgelehnt(Sender);
}

// With vonCallChange set the work is provisional: altcall is not updated and the award check is
// left out, so leaving the field later runs the chain again. The function ends early for the call
// field if its call was already processed.
void TLogEingabeAM::Post_EditPrim(TObject* Sender, bool mitQSLvia, bool mitPrefixMeldung, bool vonCallChange) {
    LEZusatzProt(u"LE .PE in");
    // LESet and the hooks may change fields and lead back here; inPostEdit makes such a nested
    // call return at once.
    if (sperrepostedit || inPostEdit || zerstoert_) return;
    auto* ctrl = dynamic_cast<TWinControl*>(Sender);
    LEZusatzTrace(ctrl ? u"TLogEingabeAM.Post_EditPrim in (" + ctrl->Name() + u")" : String(u"TLogEingabeAM.Post_EditPrim in"), 1);
    inPostEdit = true;
    // Releases the flag on every way out, by return or by exception. It is created only after the
    // test above; otherwise a refused nested call would clear the flag of the outer one.
    struct TWache {
        TLogEingabeAM* w;
        ~TWache() {
            w->inPostEdit = false;
            LEZusatzTrace(u"TLogEingabeAM.Post_EditPrim out", 2);
            LEZusatzProt(u"LE .PE out");
        }
    } wache{this};
    const bool cadd = !vonCallChange;
    TLEFelder& f = Felder;
    LEZusatzProt(u"LE .PE 1");
    LEZusatzTrace(u"TLogEingabeAM.Post_EditPrim timerecallchange.enabled:=false");
    // Stops the waiting call-change timer, as the call is being handled now and would otherwise be
    // processed a second time.
    timerecallchange->SetEnabled(false);
    TWinControl* fokus = LEActiveControl();
    // When the focus goes to the clear button, the end button or a grid, nothing is looked up for
    // the field just left.
    if (fokus && (fokus == btnLEClear || fokus == btnLEEnde || dynamic_cast<TDrawGrid*>(fokus))) return;
    const ToSetupGeraete& geraete = *Setups().getGeraete();
    if (showCW && geraete.Keyer.Schnellspeichern && fokus == btnSpeichern) posteditOhneWebUndUpdate = true;
    LEZusatzProt(u"LE .PE 2");
    emodepos = 1;
    if (!Sender) return;
    LEZusatzProt(u"LE .PE 3");
    TdbProject* p = aktdbProjectLE();
    if (!p) return;
    const TLogVorgabe lv = p->neuRecProject().LogVorgabe;
    // Takes the fields over into the QSO. From here on values are read and written with LEGet and
    // LESet, and QSOinEditor brings the result back to the fields.
    EditorInQSO();
    TLETab& tab = Tab();
    const Integer ti = TabIndex();
    const bool callteil = Sender == f.ecall;
    if (callteil) {
        const String call = LEGet(2);
        LEZusatzProt(u"LE .PE 4 " + call);
        // An unchanged call ends here, including the final part below. The value "-" stands for no
        // call processed so far; together with an empty call there is nothing to do either.
        if (tab.altcall == call) {
            LEZusatzProt(u"LE .PE 4a:" + tab.altcall + u" " + IntToStr(ti));
            return;
        }
        if (tab.altcall == u"-" && Trim(call).empty()) {
            LEZusatzProt(u"LE .PE 4b:" + tab.altcall + u" " + IntToStr(ti));
            return;
        }
        if (const auto& pc = LogEingabeHooks().PostEdit_Call_1)
            pc(tab.BRec.bda, tab.altcall, p, aktdbQSOLEHaupt(), aktdbCallCB(), aktdbCallHG(), aktdbCallNotiz(), dbPrefixTemp(),
               dbPrefixETemp(), dbPrefixSTemp(), dbPrefixCtyTemp(), tab.ewie_ == eLEMneu, tab.RERec, tab.BRec, vonCallChange,
               this, QSOvonExterneADIF, QSOVonFotoBox, posteditOhneWebUndUpdate);
        LEZusatzProt(u"LE .PE 5a " + IntToStr(ti) + u" " + tab.RERec.REPrefix);
        // The change is judged by the base calls. Without an earlier call, or without the prefix
        // service, altBasis is empty and caend stays false.
        const String altBasis = oPrefix && tab.altcall != u"-" ? Trim(Prefix().CallAusCall(tab.altcall)) : String();
        const String neuBasis = oPrefix ? Trim(Prefix().CallAusCall(call)) : Trim(call);
        const bool caend = !altBasis.empty() && altBasis != neuBasis;
        GetWerte(1, !tab.BRec.bda, caend, mitPrefixMeldung, cadd, true);
        LEZusatzProt(u"LE .PE 5b " + IntToStr(ti) + u" " + tab.RERec.REPrefix);
        // Remembered only for a final call. While the call is still being typed, altcall stays, so
        // leaving the field does not meet the early return above.
        if (cadd) tab.altcall = call.substr(0, 255);
        if (Trim(LEGet(3)).empty())
            tab.NeuRec.neudxcc.clear();
        else
            PruefeNeu(3);
        if (!tab.RERec.REDXCCInfo.empty()) Piep();
        if (mitQSLvia && Setups().getWeitere()->LE_QSLviaAuto) QSLviaVorschlag();
        const String basis = neuBasis;
        const String dxcc = Trim(LEGet(3));
        // Two ways to decide that no DOK applies: with 1 the base call starts with neither D nor
        // Y, with 2 the DXCC is neither "DL" nor "DLDM". An empty call clears nothing with 1, but
        // an empty DXCC does with 2. It must come before the checks of fields 7 and 69, so that
        // cleared values get no mark.
        const bool dokWeg = (lv.DLDOK == 1 && !basis.empty() && basis[0] != u'D' && basis[0] != u'Y') ||
                            (lv.DLDOK == 2 && dxcc != u"DL" && dxcc != u"DLDM");
        if (dokWeg) {
            LESet(7, String());
            tab.RERec.REDOKName.clear();
            LESet(69, String());
            tab.RERec.RELDKName.clear();
        }
        tab.NeuRec.neudok.clear();
        PruefeNeu(7);
        tab.NeuRec.neuldk.clear();
        PruefeNeu(69);
        tab.NeuRec.neuiota.clear();
        PruefeNeu(10);
        imglocneu->SetVisible(false);
        PruefeNeu(6);
        imgstateneu->SetVisible(false);
        PruefeNeu(8);
        // Hidden in any case, because the check in the next line runs only if field 50 has a
        // value.
        imgcountyneu->SetVisible(false);
        if (!Trim(LEGet(50)).empty()) PruefeNeu(9);
        QSOinEditor(false);
        if (LEActiveControl() != btnLEEnde) Start_UpdateallesTimer(true);
    } else {
        // Common order for simple fields: renew the values, then set the mark, then start the
        // delayed refresh. A field number of 0 leaves out the mark.
        auto feldUpdate = [&](Byte welche, Integer feld) {
            GetWerte(welche, true, false, false, false, true);
            if (feld) PruefeNeu(feld);
            Start_UpdateallesTimer(true);
        };
        if (Sender == f.ersts) {
            LEZusatzProt(u"LE .PE 5");
            // In SWL mode the sent report does not suggest a mode; the received one below still
            // does.
            if (!p->SWLMode()) ModeAusRST(30);
        }
        if (Sender == f.erstr) {
            LEZusatzProt(u"LE .PE 6");
            ModeAusRST(31);
        }
        if (Sender == f.eDate) {
            LEZusatzProt(u"LE .PE 7");
            const Integer d = Dates().DateStringToDate(Trim(LEGet(1)), u"yyyy-mm-dd");
            const Integer dd = d == BadDate ? 0 : d;
            const Integer heute = Dates().TodayUTC();
            // Nothing is done if the date is the same, if the first date entered is today, or if
            // today's date was cleared. An unreadable date counts as 0, and so does an empty one.
            if (!(dd == tab.altdatum || (tab.altdatum <= 0 && dd == heute) || (dd <= 0 && tab.altdatum == heute))) {
                LESet(22, String());
                // Read before GetWerte, which may give another DXCC for the new date. Only a
                // changed DXCC is checked again; one that has become empty just loses its mark.
                const String altDXCC = LEGet(3).substr(0, 6);
                GetWerte(4, true, false, false, false, true);
                const String neuDXCC = Trim(LEGet(3));
                if (!neuDXCC.empty() && neuDXCC != Trim(altDXCC))
                    PruefeNeu(3);
                else if (neuDXCC.empty() && neuDXCC != Trim(altDXCC))
                    tab.NeuRec.neudxcc.clear();
                tab.altdatum = dd;
                Start_UpdateallesTimer(true);
            }
        }
        if (Sender == f.eIOTANr) {
            LEZusatzProt(u"LE .PE 8");
            feldUpdate(2, 0);
        }
        if (Sender == f.edok_) {
            LEZusatzProt(u"LE .PE 9");
            tab.NeuRec.neudok.clear();
            feldUpdate(3, 7);
        }
        if (Sender == f.eLDK_) {
            LEZusatzProt(u"LE .PE 10");
            tab.NeuRec.neuldk.clear();
            feldUpdate(3, 69);
        }
        // Second step for the same field: the block above renewed the values of group 2 without a
        // mark, this one renews group 3 and sets the mark.
        if (Sender == f.eIOTANr) {
            LEZusatzProt(u"LE .PE 11");
            tab.NeuRec.neuiota.clear();
            feldUpdate(3, 10);
        }
        if (Sender == f.eloc || Sender == f.eEigLoc) {
            LEZusatzProt(u"LE .PE 12");
            LocatorKorrektur();
            imglocneu->SetVisible(false);
            PruefeNeu(6);
            Start_UpdateallesTimer(true);
        }
        if (Sender == f.eutcf) {
            LEZusatzProt(u"LE .PE 13");
            const Integer t = Dates().TimeStringToTime(LEGet(28), u"hh:mm");
            // The end time follows the start: 14:30 with an offset of 5 gives 14:35. It applies
            // only to a new QSO, to offsets from 1 to 98, to a readable start other than 00:00,
            // and as long as the end time was not typed.
            if (lv.UTCtOffset >= 1 && lv.UTCtOffset <= 98 && t != BadTime && t > 0 && tab.ewie_ == eLEMneu && !EndeGetippt())
                LESet(37, Dates().TimeToTimeString(IncZeit(t, 0, lv.UTCtOffset), u"hh:mm"));
        }
        if (Sender == f.efreq1) {
            LEZusatzProt(u"LE .PE 14");
            FrequenzFolge();
        }
        const bool leicht = LEControlLayout && LEControlLayout->LEFelderLayout() == eLEFelderLayoutEasy;
        if (Sender == f.efreq2 && oBaender && LEControlLayout && leicht) {
            // The easy layout's second field holds a band name: the frequency follows the band.
            const String band = Trim(f.efreq2->Text()).substr(0, 10);
            tab.RERec.REBand = band;
            const Char code = Baender().BandName2Code(band);
            const double f1 = AlsZahl(LEGet(18));
            const Char alt = f1 > 0 ? Baender().FreqS2Code(Strings().Double2Str(f1)) : u' ';
            // The frequency is replaced only if the chosen band differs from that of the present
            // frequency. Picking the same band again keeps the exact value.
            if (!band.empty() && code != u' ' && code != alt) {
                const double neu = Baender().BandName2Freq(band, f.eMode->Text());
                if (neu > 0) LESet(18, MitKomma(Strings().Double2Str(neu)));
            }
        } else if (Sender == f.efreq2 && oBaender && LEControlLayout) {
            const double f2 = AlsZahl(LEGet(41));
            if (f2 != 0) {
                // In the other layouts this field holds a second frequency. It gets the same
                // limits and warning as the first one, but its decimals are not cut.
                const double norm = Baender().FreqGrenzen(f2, true, false, LEGet(16));
                LESet(41, MitKomma(Strings().Double2Str(norm)));
                if (Baender().FreqS2Code(Strings().Double2Str(norm)) == u' ' && lv.plauspruefung) {
                    if (ISoundSS* klang = StationsGeraete().Sound(); klang && Setups().getAnimation()->CWTon) klang->Morse(u"?");
                    Messages().qkAchtung(Uebersetze(u"ungültige Daten"), Uebersetze(u"Frequenz außerhalb Radioamateurband"));
                }
            }
        }
        if (Sender == f.eCounty) {
            imgcountyneu->SetVisible(false);
            if (!Trim(LEGet(50)).empty()) PruefeNeu(9);
        }
        if (Sender == f.estate) {
            if (!Trim(LEGet(8)).empty() && !Trim(LEGet(9)).empty()) {
                try {
                    TdbUSStateCounty sc(eUSCounty, eTreiberSQLite);
                    // A county stays only if it belongs to the new state; an emptied state removes
                    // it as well. If the table cannot be read, the county is kept.
                    if (!sc.FindeStateCounty(Trim(LEGet(8)), Trim(LEGet(9)))) LESet(9, String());
                } catch (const std::exception&) {
                    ProtokolliereAusnahme(u"LE estate");
                }
            } else if (Trim(LEGet(8)).empty()) {
                LESet(9, String());
            }
            imgstateneu->SetVisible(false);
            PruefeNeu(8);
            if (LEControlStat) LEControlStat->AktualisiereStatistik();
        }
        if ((Sender == f.eWAZ_Wert || Sender == f.eMode) && LEControlStat) LEControlStat->AktualisiereStatistik();
        if (Sender == f.esat_ && Trim(LEGet(35)) == u"QO-100") QO100Regel();
        // What was typed joins the field's choice list.
        for (auto [feld, liste] : {std::pair{f.eremarks, &AuswahlRemarks}, std::pair{f.esat_, &AuswahlSat}}) {
            const String t = Trim(feld->Text());
            // The comparison is exact, so the same word in other letter case becomes an entry of
            // its own.
            if (Sender == feld && !t.empty() && std::find(liste->begin(), liste->end(), t) == liste->end()) liste->push_back(t);
        }
    }
    // Final part.
    // An unresolved (empty) DXCC keeps typed state and county.
    const String dxccEnde = Trim(LEGet(3));
    // Only in this display mode, and without enableusstate, are state and county removed for a
    // DXCC that has none.
    if (eShowLogWas == eShowZuvuzev && !lv.enableusstate && oPrefix && !dxccEnde.empty() && !Prefix().HatStateCounty(dxccEnde)) {
        LESet(8, String());
        LESet(9, String());
    }
    // The call branch has already written its values back, so only the other fields need it here.
    if (!callteil) QSOinEditor(true);
    if (tab.ewie_ == eLEMaendern) WertfelderNachAenderung();
    // The award check runs for final values only, not while a call is being typed and not when the
    // save button is the sender.
    if (cadd && Sender != btnSpeichern && LogEingabeHooks().TestDiplomFilter) LogEingabeHooks().TestDiplomFilter(this);
}
