/*
 * Runs the rules of an award filter over the QSO lists of an evaluation and turns them into
 * counters per list, a percentage and a report. ErstelleAuswertungZusammenfassung reads the
 * records of the passes once into TLauf; the rules then work on these copies, one rule after the
 * other. For each QSO the line writer asks PruefeQSOEinzelregel and books the outcome in the
 * shared TDipZusammenfassung. Some of that state belongs to one rule, the rest grows over the
 * whole run, so the order of rules and passes affects the counts. Counters and percentage are
 * stored at the end.
 */
#include "awards/engine/dip_zusammenfassung.h"

#include "foundation/dictionary.h"
#include "foundation/einstellungen_hooks.h"
#include "foundation/message_boxes.h"
#include "foundation/string_toolkit.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/comctrls.h"
#include "platform/vcl/richedit.h"
#include "platform/vcl/stdctrls.h"
#include "storage/record_text.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_tabelle.h"
#include "tables/small/select_table.h"
#include "ui/menus/fortschritt.h"

#include <algorithm>
#include <cmath>
#include <memory>

using kv::detail::Txt;

namespace {

// The width passes through a Byte, so it must stay between 0 and 255.
String Pad(const String& s, Integer n) { return Strings().PadCut(s, static_cast<Byte>(n), true); }
// Text that is already n or longer comes back whole and pushes later columns to the right. The
// length test must come first, because the subtraction is unsigned and would wrap.
String Rechts(const String& s, Integer n) {
    return static_cast<Integer>(s.size()) >= n ? s : String(n - s.size(), u' ') + s;
}
String Gross(const String& s) { return Strings().AnsiUpperCase(s); }
void Setze(qkstring100& z, const String& s) {
    // The ANSI text needs a name of its own, since the string_view only points into it.
    const AnsiString a = StringToAnsi(s);
    z = std::string_view(a);
}

// True for the list kinds whose match fields are mapped with list-date columns;
// PruefeQSOEinzelregel needs this to find the column of a B or C field.
bool Egb(const TdbQSO& q) {
    const enumLbWas w = q.getLbWas();
    return w == eLbFiEingereicht || w == eLbFiBestaetigt || w == eLbFiGesperrt;
}

void Zeile(TRichEdit* b, const String& text, const char16_t* font = u"Courier New", TFontStyles stil = 0, TColor farbe = clBlack) {
    // Without a box the run still counts and merely writes no report.
    if (!b) return;
    // All four attributes are set before the line is added, so colour or underline of an earlier
    // line does not carry over.
    b->DefAttributes().SetColor(farbe);
    b->DefAttributes().SetStyle(stil);
    b->DefAttributes().SetName(font);
    b->DefAttributes().SetSize(11);
    b->Lines().Add(text);
}

Integer Summe(const TRegel& r) {
    Integer s = 0;
    for (int i = 0; i < 5; ++i) s += r.ErfuelltAnzahl[i];
    return s;
}

// The progress of the run: the progress window, or else the caption control and the bar.
struct TFortschritt {
    TLabel* caption = nullptr;
    TProgressBar* bar = nullptr;
    TFortschrittWinCtrl* fenster = nullptr;
    Integer pos = 0;
    String text;
    void Start(const String& t, Integer max) {
        pos = 0;
        text = t;
        if (fenster) {
            bool abbruch = false;
            // The maximum is at least 1, so an empty list does not give a progress range of zero.
            fenster->UpdateAnzeige(text, 0, abbruch, std::max<Integer>(max, 1));
            return;
        }
        if (caption) caption->SetCaption(text);
        if (bar) {
            bar->SetMax(std::max<Integer>(max, 1));
            bar->SetPosition(0);
        }
    }
    void Schritt() {
        ++pos;
        if (fenster) {
            bool abbruch = false;
            fenster->UpdateAnzeige(text, pos, abbruch, 0);
        } else if (bar) {
            bar->StepBy(1);
        }
    }
};

// The mark of a QSO among the QSOs a rule took: its number, or its main key when it has none (QSOs
// without numbers would otherwise all count as taken once one of them was).
String QSOMarke(TdbQSO& qso, const String& key) {
    const String nr = Trim(qso.LbGet(59));
    // The "#" keeps the two kinds of mark apart: main key 17 becomes "#17" and cannot be mistaken
    // for QSO number 17.
    return nr.empty() ? u"#" + key : nr;
}

// What the rule walk needs of a QSO beside its fields, made once per QSO and pass: its row, its
// main key and its mark.
struct TZFQSO {
    String zeile;
    String key;
    String marke;
};
// Declared ahead because the rule walk below calls it before its definition.
void ZusammenfassungQSOZeilePrim(TDipZusammenfassung& z, TdbQSO& qso, const TZFQSO& info, enumLbWas art);

// One pass of the summary over a list: its kind, its label on QSO lines and its progress texts.
struct TDurchgang {
    enumDipZFListe liste;
    enumLbWas art;
    const char16_t* label;
    const char16_t* check;
    const char16_t* regel;
};
// Confirmed, submitted, selection, preselection; the marked QSOs of the whole log last.
const TDurchgang kDurchgaenge[5] = {
    {eZFBestaetigt, eLbFiBestaetigt, u"bestätigt", u"Check: bestätigte QSO", u"bestätigte QSO"},
    {eZFEingereicht, eLbFiEingereicht, u"eingereicht", u"Check: eingereichte QSO", u"eingereichte QSO"},
    {eZFAuswahl, eLbFiAuswahl, u"in Auswahl", u"Check: ausgewählte QSO", u"ausgewählte QSO"},
    {eZFVorauswahl, eLbFiVorauswahl, u"in Vorauswahl", u"Check: QSO in Vorauswahl", u"QSO in Vorauswahl"},
    {eZFGesamt, eLbFiGesamt, u"in Markierung", u"Check: markierte QSO", u"markierte QSO"},
};

// The count-block labels of the list positions 1 to 5 for rules A, B and C.
const char16_t* const kZaehlTexte[5][3] = {
    {u"markierte QSO (Punkte)", u"markierte QSO (Feldwerte)", u"markierte QSO (Buchstaben)"},
    {u"Vorauswahl (Punkte)", u"Vorauswahl (Feldwerte)", u"Vorauswahl (Buchstaben)"},
    {u"Auswahl (Punkte)", u"Auswahl (Feldwerte)", u"Auswahl (Buchstaben)"},
    {u"eingereichte QSO (Punkte)", u"eingereichte QSO (Feldwerte)", u"eingereichte QSO (Buchstaben)"},
    {u"bestätigte QSO (Punkte)", u"bestätigte QSO (Feldwerte)", u"bestätigte QSO (Buchstaben)"},
};

// Everything one run needs beyond the shared state.
struct TLauf {
    TDipZusammenfassung z;
    TdbQSO* listen[eZFListenAnz] = {};
    std::vector<Integer> markiert;  // the kept selection references
    bool mitMarkierten = false;
    TRichEdit* box = nullptr;
    TFortschritt fortschritt;
    // The records of each pass, read once for all rules, and the QSO object each rule reads them
    // through (of the pass's list kind, so that the field mapping stays that of the list).
    std::vector<TZuvuzevTs> saetze[5];
    // Runs parallel to saetze: entry i of both belongs to the same QSO, so they must be filled
    // together.
    std::vector<TZFQSO> infos[5];
    // Stays null for a pass that is not active or when the filter has no rules; the rule walk
    // skips such a pass.
    std::unique_ptr<TdbQSO> arbeit[5];
};

// Walks a pass's QSOs in date order; the marked pass walks the kept references in the whole log
// and puts the whole log back where it stood.
template <class F>
void WalkDurchgang(TLauf& l, const TDurchgang& d, F&& f) {
    TdbQSO* q = l.listen[d.liste];
    if (!q) return;
    if (d.liste != eZFGesamt) {
        // The callback must leave the table on its record, because Naechste goes on from there.
        for (bool ok = q->Erste(eKDatum, eDBLimitAll, String()); ok; ok = q->Naechste(false, true)) f(*q);
        return;
    }
    // The whole log may be the caller's table, so its main key is noted before the jumps.
    // References that are no longer found are skipped.
    const String key = q->getHauptKeyStr();
    for (Integer ref : l.markiert)
        if (q->FindByRef(ref)) f(*q);
    if (!key.empty() && q->getHauptKeyStr() != key) q->FindWithHauptKeyStr(key);
}

Integer DurchgangAnzahl(TLauf& l, const TDurchgang& d) {
    // Counts the kept references, including those the log no longer finds; the number serves
    // progress and reserving memory, not the results.
    if (d.liste == eZFGesamt) return static_cast<Integer>(l.markiert.size());
    TdbQSO* q = l.listen[d.liste];
    return q ? q->RecordCount() : 0;
}

bool DurchgangAktiv(const TLauf& l, const TDurchgang& d) { return d.liste != eZFGesamt || l.mitMarkierten; }

// Any type other than A or B is treated as C here, as in the default branch of the line writer.
Integer TypIndex(Char t) { return t == u'A' ? 0 : t == u'B' ? 1 : 2; }

// Looks the QSO's call up in a call table when the rule needs it; clears the record otherwise.
void RufeCallAuf(TdbCall* rec, bool noetig, const String& call) {
    // Puts the call record on the present QSO before the rule is tested. Clearing it when it is
    // not needed or not found keeps a condition from reading the data of an earlier QSO's call.
    if (!rec) return;
    if (!noetig) {
        rec->Clear();
        return;
    }
    const String basis = oPrefix ? Trim(Prefix().CallAusCall(call)) : call;
    if (!rec->FindeCall(basis, false)) rec->Clear();
}

// Takes one rule through all active passes, writes its QSO lines and count block and adds its
// percentage to the sum. The passes run from confirmed down to preselection, then the marked QSOs,
// so a value or letter that can be taken once is credited to the first pass that has it.
void ErstelleRegelZusammenfassung(TLauf& l, TDipRegelStand& r, bool mehrere) {
    TDipZusammenfassung& z = l.z;
    z.regel = &r;
    // Counters, working word, values and letters start afresh for each rule. The pairs, the taken
    // marks and the refused QSOs are deliberately left alone, because later rules and the closing
    // list read them across rules.
    for (int i = 0; i < 5; ++i) r.rec.ErfuelltAnzahl[i] = 0;
    Setze(r.rec.CWortTemp, Gross(Txt(r.rec.CWort)));
    r.geaendert = true;
    for (int i = 0; i < 7; ++i) {
        z.bWerte[i].Clear();
        z.cBuchstaben[i].Clear();
    }
    z.werte.Clear();
    ++z.regelNr;
    const Char typ = r.rec.RegelTyp;
    z.zeilen.Clear();
    // Lines of B and C begin with the value or letter, so sorting groups them by it; lines of A
    // stay in pass and date order. The mode is set while the list is still empty.
    z.zeilen.SetSorted(typ == u'B' || typ == u'C');
    bool cb = false, cn = false;
    RegelBrauchtCallDaten(z, cb, cn);
    // Tells the matcher that the call records are already in place, which holds because
    // RufeCallAuf runs before each QSO is tested.
    z.pruefung.callbuchPositioniert = z.pruefung.callnotizPositioniert = true;
    const String typText = String(1, typ);
    for (int k = 0; k < 5; ++k) {
        const TDurchgang& d = kDurchgaenge[k];
        if (!DurchgangAktiv(l, d) || !l.arbeit[k]) continue;
        l.fortschritt.Start(Uebersetze(u"Zusammenfassung Regel") + u" " + IntToStr(z.regelNr) + u" (" + typText + u") : " +
                                Uebersetze(d.regel),
                            static_cast<Integer>(l.saetze[k].size()));
        const String label = Uebersetze(d.liste == eZFGesamt ? u"markiert" : d.label);
        TdbQSO& q = *l.arbeit[k];
        (void)label;
        for (std::size_t i = 0; i < l.saetze[k].size(); ++i) {
            // Loads the stored copy into the pass's own QSO object, so the rules neither read the
            // table again nor move the lists.
            q.setRec(l.saetze[k][i]);
            if (cb || cn || z.pruefung.callbuch || z.pruefung.callnotiz) {
                const String call = Trim(q.LbGet(2));
                RufeCallAuf(z.pruefung.callbuch, cb, call);
                RufeCallAuf(z.pruefung.callnotiz, cn, call);
            }
            ZusammenfassungQSOZeilePrim(z, q, l.infos[k][i], d.art);
            l.fortschritt.Schritt();
        }
    }
    TRichEdit* box = l.box;
    if (box) {
        Zeile(box, u" ", u"Arial");
        Zeile(box, Uebersetze(u"Liste Regel") + u" " + IntToStr(z.regelNr) + u" (" + typText + u")", u"Arial", fsBold);
        Zeile(box, u" ", u"Arial");
        // The widths must follow ZFQSOZeile. For rule A the heading is 60 wide plus 6 blanks plus
        // "Punkte", which is 72; a QSO line is 64 wide plus 8 for the points, also 72, so both end
        // in the same column.
        String kopf = Pad(Uebersetze(u"Datum"), 12) + Pad(Uebersetze(u"Zeit"), 7) + Pad(Uebersetze(u"Call"), 16) +
                      Rechts(Uebersetze(u"QSO-Nr."), 7) + Pad(u"  " + Uebersetze(u"Register"), 18);
        if (typ == u'A') kopf += u"      " + Uebersetze(u"Punkte");
        if (typ == u'B') kopf = Pad(Uebersetze(u"Wert"), 10) + kopf;
        if (typ == u'C') kopf = Pad(Uebersetze(u"Buchstabe"), 10) + kopf;
        Zeile(box, kopf, u"Courier New", fsUnderline);
        for (Integer i = 0; i < z.zeilen.Count(); ++i) Zeile(box, z.zeilen[i]);
    }
    z.zeilen.Clear();
    z.zeilen.SetSorted(false);

    double prozent = 0;
    Integer verlangt = 0;
    // For B and C the counters come from the collected lists: positions 1 to 5 are the list kinds,
    // position 0 holds the total and 6 the blocked list. Rule A has already added its points to
    // the counters QSO by QSO.
    if (typ == u'B')
        for (int i = 1; i <= 5; ++i) r.rec.ErfuelltAnzahl[i - 1] = z.bWerte[i].Count();
    if (typ == u'C')
        for (int i = 1; i <= 5; ++i) r.rec.ErfuelltAnzahl[i - 1] = z.cBuchstaben[i].Count();
    const Integer summe = Summe(r.rec);
    switch (typ) {
    case u'A': verlangt = r.rec.AAnzahl; break;
    case u'B': verlangt = r.rec.BAnzahl; break;
    // Rule C asks for as many letters as its word has, so a word of six letters needs six.
    case u'C': verlangt = static_cast<Integer>(Txt(r.rec.CWort).size()); break;
    default: break;
    }
    // A rule that asks for nothing adds 0 percent and avoids a division by zero. The cap stops a
    // surplus from making up for another rule: 150 of 100 points count as 100, and with 20 of 50
    // in a second rule, 40, the sum is 140.
    if (verlangt >= 1) prozent = std::min(100.0, summe * 100.0 / verlangt);
    if (box) {
        Zeile(box, String(), u"Arial");
        Zeile(box, Uebersetze(u"Zusammenfassung Regel") + u" " + IntToStr(z.regelNr) + u" (" + typText + u")", u"Arial", fsBold);
        Zeile(box, String(), u"Arial");
        const Integer ti = TypIndex(typ);
        for (int i = 1; i <= 5; ++i)
            if (r.rec.ErfuelltAnzahl[i - 1] > 0)
                Zeile(box, Pad(Uebersetze(kZaehlTexte[i - 1][ti]), 30) + Rechts(IntToStr(r.rec.ErfuelltAnzahl[i - 1]), 8));
        Zeile(box, Pad(Uebersetze(u"Gesamt"), 30) + Rechts(IntToStr(summe), 8), u"Courier New", fsBold);
        Zeile(box, Pad(Uebersetze(u"Verlangt"), 30) + Rechts(IntToStr(verlangt), 8), u"Courier New", fsBold, clGreen);
        if (summe == verlangt && r.rec.stoperfuellt == 1) Zeile(box, Uebersetze(u"Abbruch bei Erfüllung der Regel"));
    }
    z.prozentSumme += prozent;
    (void)mehrere;
}

// Writes the counters and the working word of every summarised rule into its row.
void SchreibeRegeln(TdbDipRegel& tabelle, const std::vector<TDipRegelStand>& regeln) {
    for (const TDipRegelStand& r : regeln) {
        // A rule without a changed state, or whose row is not found by its number, is passed over
        // and the others are still written.
        if (!r.geaendert || !tabelle.FindeNr(r.rec.autore)) continue;
        for (Integer i = 1; i <= 5; ++i) tabelle.setErfuelltAnzahl(i, r.rec.ErfuelltAnzahl[i - 1]);
        tabelle.setCWortTemp(Txt(r.rec.CWortTemp));
        tabelle.Change(eDBChangeStd);
    }
}

}  // namespace

// The lists asked through Find must stay sorted, since Find is a binary search. Values and letters
// are compared with case, so "dl" and "DL" are two values.
TDipZusammenfassung::TDipZusammenfassung()
    : werte(dupIgnore, true, true),
      paare(dupIgnore, true, true),
      zeilen(dupAccept, false, true),
      nichtGenommen(dupIgnore, true, true),
      qsoNummern(dupIgnore, true, true) {
    for (int i = 0; i < 7; ++i) {
        bWerte[i].SetCaseSensitive(true);
        cBuchstaben[i].SetCaseSensitive(true);
    }
}

Byte DipErgebnis(double summeProzent, Integer regelAnzahl) {
    // No rules give 0 and no division.
    if (regelAnzahl < 1) return 0;
    // The mean over all rules, rounded: a sum of 140 over two rules gives 70. In the default
    // rounding mode a half goes to the even number, so 62.5 becomes 62. The clamp comes before the
    // cast, so the value fits the Byte.
    const double m = std::nearbyint(summeProzent / regelAnzahl);
    return static_cast<Byte>(std::clamp(m, 0.0, 100.0));
}

Integer ListenIndex(enumLbWas art) {
    // The whole log gives 1, the following kinds count on up to the blocked list, and a kind
    // outside this range gives 0, the position of the total.
    return art >= eLbFiGesamt && art <= eLbFiGesperrt ? Integer(art) - Integer(eLbFiGesamt) + 1 : 0;
}

String ZFQSOZeile(TdbQSO& qso, const String& label) {
    // The line has a fixed width of 64 as long as the number fits its 7 places. It is also the key
    // under which a refused QSO is kept, not just report text.
    return Pad(Trim(qso.LbGet(1)), 12) + Pad(Trim(qso.LbGet(28)), 7) + Pad(Trim(qso.LbGet(2)), 16) +
           Rechts(Trim(qso.LbGet(59)), 7) + u"  " + Pad(label, 20);
}

// Searches with IndexOf, so it also works on an unsorted list, and the first occurrence keeps its
// place.
void FuegeEindeutigHinzu(TStringList& liste, const String& text) {
    if (liste.IndexOf(text) < 0) liste.Add(text);
}

// Tests the QSO against the rule in z.regel and returns points, value or letter. A success is
// remembered in z.werte or in the rule's working word, so a second call with the same QSO can
// answer differently; call it once per QSO and pass.
bool PruefeQSOEinzelregel(TDipZusammenfassung& z, TdbQSO& qso, Integer& punkte, String& wert, String& buchstabe) {
    TDipPruefung& p = z.pruefung;
    TRegel& r = z.regel->rec;
    punkte = 0;
    wert.clear();
    buchstabe.clear();
    auto liste = [&](Integer kennz, recPHListE& l) { return kv::detail::HoleListe(r, l, static_cast<Byte>(kennz)); };
    // The first of the lists von..bis that holds; true also when the rule has none of them.
    auto ersteListe = [&](Integer von, Integer bis) {
        // The lists are alternatives: one that holds is enough, while the conditions inside a list
        // are joined by AND. The result is false only if at least one list exists and none holds.
        bool antwort = true;
        for (Integer k = von; k <= bis; ++k) {
            recPHListE l{};
            if (!liste(k, l)) continue;
            antwort = PruefeBedingungsliste(p, qso, l, r.autore);
            if (antwort) return true;
        }
        return antwort;
    };
    // The column of a B or C field (a position from 0); 0 when no field is chosen.
    auto spalte = [&](Integer feld0) { return feld0 < 0 ? 0 : p.projekt->Matchliste2GlobCNr(feld0 + 1, Egb(qso), false); };
    switch (r.RegelTyp) {
    case u'A': {
        for (Integer i = TdbDipRegelBase::lowAEinzelAnz(); i <= TdbDipRegelBase::highAEinzelAnz(); ++i) {
            const Integer pkt = r.AEinzelAnz[i - 1];
            recPHListE l{};
            // Rule A gives the highest points whose list holds, not their sum. With 1, 3 and 2
            // points and all lists holding, the result is 3, and the list for 2 is not even
            // tested. Entry i belongs to list i + 6.
            if (pkt <= 0 || pkt <= punkte || !liste(i + 6, l)) continue;
            if (PruefeBedingungsliste(p, qso, l, r.autore)) punkte = pkt;
        }
        return punkte > 0;
    }
    case u'B': {
        if (!ersteListe(TdbDipRegelBase::getLowRB(), TdbDipRegelBase::_getHighRB())) return false;
        const Integer c = spalte(r.BFeldNr);
        if (c <= 0) return false;
        wert = Trim(qso.LbGet(c));
        if (wert.empty()) return false;
        // With the stop set, no further value is taken once the required number is reached.
        if (r.stoperfuellt == 1 && z.werte.Count() >= r.BAnzahl) return false;
        Integer idx = 0;
        // z.werte spans all passes of the rule, so a value found among the confirmed QSOs is
        // refused when it turns up again in the selection.
        if (z.werte.Find(wert, idx)) return false;
        z.werte.Add(wert);
        return true;
    }
    case u'C': {
        if (ersteListe(TdbDipRegelBase::getLowRB(), 6)) {
            const Integer c = spalte(r.CFeldNr);
            if (c > 0) {
                // Without the stop the word is refilled before each QSO, so the same letter can be
                // taken again and again. With it, letters stay used up: once the single D of a
                // word is gone, a second QSO offering D finds none.
                if (r.stoperfuellt != 1) Setze(r.CWortTemp, Gross(Txt(r.CWort)));
                String wort = Txt(r.CWortTemp);
                const bool gefunden = PruefeBuchstabe(nullptr, wort, Txt(r.CNr), Gross(Trim(qso.LbGet(c))), buchstabe);
                Setze(r.CWortTemp, wort);
                if (gefunden) return true;
            }
        }
        // Reached when no letter was taken. The lists from 7 on grant a joker, which takes no
        // letter out of the working word but is counted like one.
        for (Integer k = 7; k <= TdbDipRegelBase::_getHighRB(); ++k) {
            recPHListE l{};
            if (!liste(k, l)) continue;
            if (PruefeBedingungsliste(p, qso, l, r.autore)) {
                buchstabe = u"Joker";
                return true;
            }
        }
        buchstabe.clear();
        return false;
    }
    default: return false;
    }
}

// Goes through the same lists as PruefeQSOEinzelregel, including the skipping of A entries without
// points. The two must stay in step, or a condition would be tested against a cleared call record.
void RegelBrauchtCallDaten(TDipZusammenfassung& z, bool& callbuch, bool& callnotiz) {
    callbuch = callnotiz = false;
    const TRegel& r = z.regel->rec;
    auto nimm = [&](Integer kennz) {
        recPHListE l{};
        if (!kv::detail::HoleListe(r, l, static_cast<Byte>(kennz))) return;
        bool b = false, n = false;
        BedingungslisteBrauchtCallDaten(*z.pruefung.projekt, l, b, n);
        callbuch = callbuch || b;
        callnotiz = callnotiz || n;
    };
    if (r.RegelTyp == u'A') {
        for (Integer i = TdbDipRegelBase::lowAEinzelAnz(); i <= TdbDipRegelBase::highAEinzelAnz(); ++i)
            if (r.AEinzelAnz[i - 1] > 0) nimm(i + 6);
    } else {
        for (Integer k = TdbDipRegelBase::getLowRB(); k <= TdbDipRegelBase::_getHighRB(); ++k) nimm(k);
    }
}


// Entry for a single QSO: builds line, key and mark on the spot, where the full run uses those
// made in advance. z.regel must already be set.
void ZusammenfassungQSOZeile(TDipZusammenfassung& z, TdbQSO& qso, const String& label, enumLbWas art) {
    const String key = qso.getHauptKeyStr();
    ZusammenfassungQSOZeilePrim(z, qso, {ZFQSOZeile(qso, label), key, QSOMarke(qso, key)}, art);
}

namespace {
void ZusammenfassungQSOZeilePrim(TDipZusammenfassung& z, TdbQSO& qso, const TZFQSO& info, enumLbWas art) {
    String zeile = info.zeile;
    z.qsoKey = info.key;
    const TRegel& r = z.regel->rec;
    // Fixed widths keep key and rule number apart, so key 1 with rule 23 differs from key 12 with
    // rule 3.
    auto paar = [&](Integer regel) { return Pad(z.qsoKey, 10) + Strings().Str(regel, 8); };
    Integer idx = 0;
    // A rule that refers to another looks only at QSOs that rule has taken. The referenced rule
    // must therefore have run earlier, and a QSO dropped here is not noted as refused.
    if (r.RefRegel > 0 && !z.paare.Find(paar(r.RefRegel), idx)) return;
    Integer punkte = 0;
    String wert, buchstabe;
    const Integer li = ListenIndex(art);
    if (PruefeQSOEinzelregel(z, qso, punkte, wert, buchstabe)) {
        switch (r.RegelTyp) {
        case u'A':
            zeile += Rechts(IntToStr(punkte), 8);
            // The record has five counters, so the blocked list and the total position must not
            // index it.
            if (li >= 1 && li <= 5) z.regel->rec.ErfuelltAnzahl[li - 1] += punkte;
            break;
        case u'B':
            zeile = Pad(wert, 10) + zeile;
            // The value goes into the list of its kind and into the total; when the kind itself is
            // position 0, one addition is enough.
            FuegeEindeutigHinzu(z.bWerte[li], wert);
            if (li != 0) FuegeEindeutigHinzu(z.bWerte[0], wert);
            break;
        default:
            zeile = Pad(buchstabe, 10) + zeile;
            // Letters are added without a duplicate check, because a word can need one more than
            // once: ANNA counts four.
            z.cBuchstaben[li].Add(buchstabe);
            if (li != 0) z.cBuchstaben[0].Add(buchstabe);
            break;
        }
        z.zeilen.Add(zeile);
        // Lets a later rule that refers to this one find the QSO.
        z.paare.Add(paar(r.autore));
        z.qsoNummern.Add(info.marke);
        z.regel->geaendert = true;
    } else if (r.RefRegel == 0) {
        // Only provisional: another rule or pass may still take the QSO, which the closing list
        // checks by its mark. The plain line is stored, without points, value or letter.
        z.nichtGenommen.Add(info.zeile);
        z.nichtGenommenQSO.emplace(info.zeile, info.marke);
    }
}
}  // namespace

// Writes a red line with the reason when the QSO lies outside the filter's windows. The date is
// tested first, so a QSO that fails both is reported for its date.
bool PruefeQSODatumZeit(TdbQSO& qso, TRichEdit* box, const String& label, enumLbWas art, TdbDipFilterBase& filter,
                        TdbProject& projekt) {
    (void)art;
    TDipPruefung p;
    p.projekt = &projekt;
    p.filter = &filter;
    String grund;
    if (!PruefeDatum(p, qso))
        grund = u"Datum nicht laut Regeln";
    else if (!PruefeZeit(p, qso))
        grund = u"Zeit nicht laut Regeln";
    else
        return true;
    Zeile(box, ZFQSOZeile(qso, label) + u"  " + Uebersetze(grund), u"Courier New", 0, clRed);
    return false;
}

// Runs the whole summary for one evaluation. Null entries in listen are replaced by tables opened
// here, and the progress window takes precedence over caption and bar. If the filter is not found,
// it returns before anything is stored.
void ErstelleAuswertungZusammenfassung(TdbProject& auswertung, TdbQSO* const (&listen)[eZFListenAnz], TdbCall* callbuch,
                                       TdbCall* callnotiz, TRichEdit* box, TLabel* caption, TProgressBar* bar,
                                       TFortschrittWinCtrl* fortschritt, bool markierte, bool bedingung, TdbSelect* select) {
    auto lauf = std::make_unique<TLauf>();
    TLauf& l = *lauf;
    l.box = box;
    l.mitMarkierten = markierte;
    l.fortschritt.caption = fortschritt ? nullptr : caption;
    l.fortschritt.bar = fortschritt ? nullptr : bar;
    l.fortschritt.fenster = fortschritt;
    // 1. The marks are only read: the selection table stays as it is.
    if (select)
        for (bool ok = select->Erste(1, eDBLimitAll, String()); ok; ok = select->Naechste(false, true))
            l.markiert.push_back(select->Ref());
    // 2.–3. The filter, its value lines and the logbook's name.
    TdbDipFilter filter(eDipFilter, eTreiberSQLite);
    if (!filter.FindeEigDipNr(auswertung.FilterEig(), auswertung.RefFilterOrig())) {
        Messages().qkFehler(Uebersetze(u"Keine Regeln im Filter."));
        return;
    }
    TDipPruefung& p = l.z.pruefung;
    p.projekt = &auswertung;
    p.filter = &filter;
    p.callbuch = callbuch;
    p.callnotiz = callnotiz;
    p.qslIgnorieren = bedingung;
    p.diplomordner = EinstellungenDir(u"DirDiplom");
    LeseWertZeilen(FilterWertDatei(filter.Eig(), filter.RefOrig()), p.wertzeilen);
    String lbName = Uebersetze(u"unbekannt");
    {
        TdbProject lb(eProjectProject, 0, eDBFlushNein, eTreiberSQLite);
        if (lb.FindeNr(auswertung.RefLBProject())) lbName = lb.Name();
    }
    // 4. The filter's rules, kept in memory for the run.
    TdbDipRegel regeltabelle(filter.Eig() == u'E' ? eDipRegelEig : eDipRegelKV, eTreiberSQLite);
    // The table object is kept until the end, because the counters are written back through it.
    LeseRegeln(regeltabelle, filter.RefOrig(), p.regeln);
    // 5. The lists the caller did not pass.
    static const enumLbWas arten[eZFListenAnz] = {eLbFiGesamt, eLbFiVorauswahl, eLbFiAuswahl, eLbFiEingereicht, eLbFiBestaetigt, eLbFiGesperrt};
    // Owns the tables opened here; l.listen and p.listen hold plain pointers to them, so this
    // array must live until the last walk is over.
    std::unique_ptr<TdbQSO> eigene[eZFListenAnz];
    for (int i = 0; i < eZFListenAnz; ++i) {
        l.listen[i] = listen[i];
        if (!l.listen[i]) {
            eigene[i] = std::make_unique<TdbQSO>(&auswertung.QSOSicht(), arten[i], eDBFlushNein, eTreiberSQLite);
            l.listen[i] = eigene[i].get();
        }
    }
    // The run's array starts with the whole log, which the engine's does not have, hence the
    // shift: engine position 0, preselection, is position 1 here.
    for (int i = 0; i < eDipListenAnz; ++i) p.listen[i] = l.listen[i + 1];
    // 6. The heading and the date and time check.
    if (box) {
        Zeile(box, u" ", u"Arial");
        Zeile(box, u" ", u"Arial");
        Zeile(box, Uebersetze(u"Zusammenfassung") + u" " + auswertung.Name() + u" (" + lbName + u")", u"Arial", fsBold | fsUnderline);
        Zeile(box, u" ", u"Arial");
        for (const TDurchgang& d : kDurchgaenge) {
            if (!DurchgangAktiv(l, d)) continue;
            l.fortschritt.Start(Uebersetze(d.check), DurchgangAnzahl(l, d));
            // This check only adds lines to the report; its result leaves no QSO out of the rules,
            // and without a box it is not run at all.
            WalkDurchgang(l, d, [&](TdbQSO& q) {
                PruefeQSODatumZeit(q, box, Uebersetze(d.label), d.liste == eZFGesamt ? eLbFiGesamt : d.art, filter, auswertung);
                l.fortschritt.Schritt();
            });
        }
    }
    // 7. The rules, over the records of each pass read once.
    for (int k = 0; k < 5 && !p.regeln.empty(); ++k) {
        const TDurchgang& d = kDurchgaenge[k];
        if (!DurchgangAktiv(l, d) || !l.listen[d.liste]) continue;
        // The pass gets a QSO object of its own kind, so that loading records for the rules does
        // not disturb the list it was read from.
        l.arbeit[k] = std::make_unique<TdbQSO>(&auswertung.QSOSicht(), d.art, eDBFlushNein, eTreiberSQLite);
        l.saetze[k].reserve(static_cast<std::size_t>(std::max<Integer>(0, DurchgangAnzahl(l, d))));
        const String label = Uebersetze(d.liste == eZFGesamt ? u"markiert" : d.label);
        WalkDurchgang(l, d, [&](TdbQSO& q) {
            // Record and line data are added in the same step, which keeps the two vectors
            // aligned.
            l.saetze[k].push_back(q.getRecKv3());
            const String key = q.getHauptKeyStr();
            l.infos[k].push_back({ZFQSOZeile(q, label), key, QSOMarke(q, key)});
        });
    }
    if (p.regeln.empty()) {
        Messages().qkFehler(Uebersetze(u"Keine Regeln im Filter."));
    } else {
        const bool mehrere = p.regeln.size() > 1;
        // The rules run in table order, on which references between rules depend.
        for (TDipRegelStand& r : p.regeln) ErstelleRegelZusammenfassung(l, r, mehrere);
        SchreibeRegeln(regeltabelle, p.regeln);
        // Divides by the number of all rules, so a rule that asks for nothing lowers the result.
        auswertung.setErgebnis(DipErgebnis(l.z.prozentSumme, static_cast<Integer>(p.regeln.size())));
        auswertung.Change(eDBChangeStd);
        if (box && l.z.nichtGenommen.Count() > 0) {
            Zeile(box, String(), u"Arial");
            Zeile(box, Uebersetze(u"Zusammenfassung der QSOs, die die Regeln nicht erfüllen"), u"Arial", fsBold);
            Zeile(box, String(), u"Arial");
            for (Integer i = 0; i < l.z.nichtGenommen.Count(); ++i) {
                const String& z = l.z.nichtGenommen[i];
                Integer idx = 0;
                // Written after all rules, since a refusal by one does not count if another took
                // the QSO: number 17, refused by rule 1 and taken by rule 2, is left out. The same
                // holds for a QSO refused in one pass and taken in another.
                if (!l.z.qsoNummern.Find(l.z.nichtGenommenQSO[z], idx)) Zeile(box, z, u"Courier New", 0, clRed);
            }
        }
    }
    // 8. The end of the run.
    if (fortschritt) {
        bool abbruch = false;
        fortschritt->UpdateAnzeige(Uebersetze(u"Zusammenfassung beendet"), 0, abbruch, 0);
    } else if (bar) {
        bar->StepBy(1);
    }
}
