// Phrase path and rule set of the search: one covering path through the graded phrases, one
// part-sentence per group of it, one rule per phrase, and the WHERE text that joins them.
#include "ui/lists/such_regel_manager.h"

#include "foundation/dates.h"
#include "tables/ref/mode_table.h"
#include "ui/lists/such_hilfen.h"

#include <algorithm>

using namespace kv::detail;

namespace {

// Grades 2 and 4 count as raised, while HochWertig takes 3 and up: grade 4 passes both tests, 2
// only this one, 3 only the other.
bool Erhoeht(Byte g) { return g == 2 || g == 4; }
bool HochWertig(Byte g) { return g >= 3; }
// The end index is exclusive: a phrase over words 2 and 3 runs from 2 to 4 and has length 2. The
// path advances by this length, so it relies on a phrase covering at least one word.
Integer Laenge(const TSuchPhrase& p) { return p.iBisWort - p.iVonWort; }

bool IstVergleich(enumWortOP op) {
    return op == eWortGroesserGleich || op == eWortGroesserAls || op == eWortKleinerGleich || op == eWortKleinerAls;
}
bool IstAb(enumWortOP op) { return op == eWortGroesserGleich || op == eWortGroesserAls; }
bool IstBis(enumWortOP op) { return op == eWortKleinerGleich || op == eWortKleinerAls; }

using TGruppen = std::vector<std::vector<Integer>>;

// Turns the path text back into groups of indexes into Phrasen: "0,1,;3,;" gives {0,1} and {3}.
// Empty pieces are skipped, so a returned group has at least one index, which Regelsatz needs when
// it reads the first entry.
TGruppen LiesPfad(const String& pfad) {
    TGruppen g;
    for (const String& gruppe : Teile(pfad, u';')) {
        if (gruppe.empty()) continue;
        std::vector<Integer> ids;
        for (const String& x : Teile(gruppe, u','))
            if (!x.empty()) ids.push_back(Strings().StrToInt_(x));
        if (!ids.empty()) g.push_back(std::move(ids));
    }
    return g;
}

// Groups emptied by the thinning are left out, so they produce no part-sentence later.
String SchreibePfad(const TGruppen& g) {
    String r;
    for (const auto& gruppe : g) {
        if (gruppe.empty()) continue;
        for (Integer i : gruppe) r += Strings().IntToStr(i) + u",";
        r += u";";
    }
    return r;
}

}  // namespace

// Walks from word 0 to the right. The longest usable phrase starting at a position sets the
// length, the usable phrases with that start and length become one group of alternatives, and the
// walk continues behind them.
void TqkSuchRegelManager::ErstelleSuchPhrasenPfad() {
    const Integer n = static_cast<Integer>(Phrasen.size());
    // True for a phrase of a grade other than 2 and 4 that has a raised phrase within its span,
    // equal spans included. A grade 1 phrase on words 0 to 2 thus gives way to a grade 2 phrase on
    // word 1.
    auto verdecktErhoehte = [&](const TSuchPhrase& p) {
        if (Erhoeht(p.Wertigkeit)) return false;
        for (const TSuchPhrase& q : Phrasen)
            if (Erhoeht(q.Wertigkeit) && q.iVonWort >= p.iVonWort && q.iBisWort <= p.iBisWort) return true;
        return false;
    };
    TGruppen gruppen;
    Integer w = 0;
    for (;;) {
        std::vector<Integer> kand;
        for (Integer i = 0; i < n; ++i)
            if (Phrasen[static_cast<std::size_t>(i)].iVonWort == w && !verdecktErhoehte(Phrasen[static_cast<std::size_t>(i)]))
                kand.push_back(i);
        // A word where no usable phrase starts is stepped over. The walk ends once no phrase
        // starts further right, at once if Phrasen is empty.
        if (kand.empty()) {
            const bool spaeter = std::any_of(Phrasen.begin(), Phrasen.end(), [w](const TSuchPhrase& p) { return p.iVonWort > w; });
            if (!spaeter) break;
            ++w;
            continue;
        }
        const TSuchPhrase* best = nullptr;
        for (Integer i : kand) {
            const TSuchPhrase& p = Phrasen[static_cast<std::size_t>(i)];
            if (!best || Laenge(p) > Laenge(*best) ||
                (Laenge(p) == Laenge(*best) && Erhoeht(p.Wertigkeit) && !Erhoeht(best->Wertigkeit)))
                best = &p;
        }
        if (!Erhoeht(best->Wertigkeit)) {
            bool gefunden = false;
            for (Integer L = Laenge(*best) - 1; L >= 1 && !gefunden; --L)
                for (Integer i : kand) {
                    const TSuchPhrase& p = Phrasen[static_cast<std::size_t>(i)];
                    if (Laenge(p) == L && Erhoeht(p.Wertigkeit)) {
                        best = &p;
                        gefunden = true;
                        break;
                    }
                }
        }
        const Integer len = Laenge(*best);
        const bool nurErhoehte = Erhoeht(best->Wertigkeit);
        std::vector<Integer> gruppe;
        for (Integer i : kand) {
            const TSuchPhrase& p = Phrasen[static_cast<std::size_t>(i)];
            if (Laenge(p) == len && (!nurErhoehte || Erhoeht(p.Wertigkeit))) gruppe.push_back(i);
        }
        gruppen.push_back(std::move(gruppe));
        w += len;
    }

    // Thinning: in a group of alternatives on different fields, a phrase goes when its field has
    // a group of its own elsewhere.
    for (std::size_t gi = 0; gi < gruppen.size(); ++gi) {
        auto& g = gruppen[gi];
        if (g.size() <= 1) continue;
        const Integer erstesFeld = Phrasen[static_cast<std::size_t>(g[0])].FeldNr;
        bool gemischt = false;
        for (std::size_t k = 1; k < g.size(); ++k) {
            const TSuchPhrase& p = Phrasen[static_cast<std::size_t>(g[k])];
            if (p.FeldNr != erstesFeld && Felder[static_cast<std::size_t>(p.FeldNr)].test != eStrDatenStreng) gemischt = true;
        }
        if (!gemischt) continue;
        // k advances only if nothing was erased, since erase moves the next phrase into the same
        // place.
        for (std::size_t k = 0; k < g.size();) {
            const Integer feld = Phrasen[static_cast<std::size_t>(g[k])].FeldNr;
            bool allein = false;
            // Only other groups of exactly one phrase count, including those already thinned down
            // to one. With groups on fields {A,B} and {A}, A leaves the first group and B stays.
            for (std::size_t andere = 0; andere < gruppen.size(); ++andere)
                if (andere != gi && gruppen[andere].size() == 1 &&
                    Phrasen[static_cast<std::size_t>(gruppen[andere][0])].FeldNr == feld)
                    allein = true;
            if (allein) g.erase(g.begin() + static_cast<std::ptrdiff_t>(k));
            else ++k;
        }
    }
    SuchPhrasenPfad = SchreibePfad(gruppen);
}

// Two part-sentences with mixed numbers share the value -1 and pass the first check. After that it
// is enough if the field name of one occurs in the names collected by the other, so a
// part-sentence over Call and Name matches one over Name alone.
bool TqkSuchRegelManager::GleichesFeld(const TSuchTeilsatz& a, const TSuchTeilsatz& b) {
    if (a.wGlobcNr != b.wGlobcNr) return false;
    if (a.wFeldname.empty() && b.wFeldname.empty()) return true;
    return (!a.wFeldname.empty() && Enthaelt(b.wmixedFeldnamen, a.wFeldname)) ||
           (!b.wFeldname.empty() && Enthaelt(a.wmixedFeldnamen, b.wFeldname));
}

// Joins the rules from left to right. Two plain rules give "(A) OR (B)"; a third with Und_verlangt
// makes it "((A) OR (B)) AND (C)", bracketed because AND binds tighter than OR. The text is empty
// if no rule yields a condition.
String TqkSuchRegelManager::TeilsatzText(const TSuchTeilsatz& t) const {
    String text;
    for (const TSuchRegel& r : t.Regeln) {
        if (!r.gueltig) continue;
        String C;
        if (r.e == eMatchUndef) {
            C = r.wertoderregel;
        } else if (r.e == eMatchGleich || r.e == eMatchGroesserGleich) {
            // The bound word of the part-sentence overrides the rule's operator: with
            // eWortGroesserAls a rule of eMatchGleich is compared by eMatchGroesserAls. Without a
            // bound word the operator stays.
            enumMatchOperator e = r.e;
            switch (t.op) {
            case eWortGroesserGleich: e = eMatchGroesserGleich; break;
            case eWortGroesserAls: e = eMatchGroesserAls; break;
            case eWortKleinerGleich: e = eMatchKleinerGleich; break;
            case eWortKleinerAls: e = eMatchKleinerAls; break;
            default: break;
            }
            C = GetFilter(r.GLOBCNr, r.Feldname, e, r.test, r.wertoderregel);
        } else {
            C = GetFilter(r.GLOBCNr, r.Feldname, r.e, r.test, r.wertoderregel);
        }
        // A rule without a condition (a column that cannot be resolved) adds nothing: no "()".
        if (C.empty()) continue;
        if (text.empty()) text = u"(" + C + u")";
        else if (r.Und_verlangt) text = u"(" + text + u") AND (" + C + u")";
        else text += u" OR (" + C + u")";
    }
    return text;
}

// Needs Phrasen and Felder filled beforehand. The first loop builds the part-sentences and their
// rules, the second joins their texts. Teilsaetze is working storage shared with AddRegel and is
// emptied at both ends.
String TqkSuchRegelManager::Regelsatz() {
    ErstelleSuchPhrasenPfad();
    String result;
    Integer offen = 0;
    Teilsaetze.clear();
    for (const auto& gruppe : LiesPfad(SuchPhrasenPfad)) {
        const TSuchPhrase& erste = Phrasen[static_cast<std::size_t>(gruppe[0])];
        TSuchTeilsatz t;
        t.op = erste.op;
        t.ist_nicht = erste.ist_nicht;
        t.zwischen_folgt = erste.zwischen_folgt;
        for (const TSuchPhrase& p : Phrasen)
            if (p.FeldNr == erste.FeldNr && p.iVonWort > erste.iBisWort) t.naechstePhrase = p.usuchwort;
        // The part-sentence must be in the list before its rules, because AddRegel appends to the
        // last entry, and naechstePhrase must be set by then, because AddRegel completes dates
        // from it.
        Teilsaetze.push_back(std::move(t));
        for (Integer id : gruppe) {
            const TSuchPhrase& p = Phrasen[static_cast<std::size_t>(id)];
            const TSuchFeld& f = Felder[static_cast<std::size_t>(p.FeldNr)];
            enumMatchOperator e = f.e;
            // These words override the operator registered for the field. The checks run in
            // sequence, so BEGINNTMIT or ENDETMIT wins over LEER and NLEER.
            if (p.suchwort == u"LEER") e = eMatchLeer;
            if (p.suchwort == u"NLEER") e = eMatchNichtLeer;
            if (p.VorWortOP == u"BEGINNTMIT") e = eMatchBeginntMit;
            if (p.VorWortOP == u"ENDETMIT") e = eMatchEndetMit;
            AddRegel(f.GLOBCNr, f.Feldname, e, f.test, p.Wertigkeit, f.und_verlangt, p.usuchwort, p.zwischen_folgt,
                     p.op);
        }
    }

    const std::size_t n = Teilsaetze.size();
    for (std::size_t i = 0; i < n; ++i) {
        TSuchTeilsatz& t = Teilsaetze[i];
        const bool letzter = i + 1 == n;
        // Except for the last one, a part-sentence keeps its operator only if the next has equally
        // many rules. This must happen before TeilsatzText and the range test, since both read op.
        if (!letzter && t.Regeln.size() != Teilsaetze[i + 1].Regeln.size()) t.op = eWortOPNone;
        String s = TeilsatzText(t);
        if (s.empty()) continue;
        s = u"(" + s + u")";
        // A value of 1 negates in any case, 2 only if the part-sentence before is on the same
        // field.
        if (t.ist_nicht == 1 || (t.ist_nicht == 2 && i > 0 && GleichesFeld(t, Teilsaetze[i - 1]))) s = u"NOT " + s;
        // Values for one field are alternatives and join with OR; a change of field or a negation
        // calls for AND.
        String verbinder = u"OR";
        if (t.ist_nicht != 0 || (i > 0 && !GleichesFeld(t, Teilsaetze[i - 1]))) verbinder = u"AND";

        // A range: from a lower to an upper bound.
        if (!letzter && IstAb(t.op) && IstBis(Teilsaetze[i + 1].op)) {
            // The bracket stays open until the upper bound follows: single conditions A and B end
            // up as "(((A)) AND ((B)))".
            s = u"(" + s;
            ++offen;
        }
        if (i > 0 && IstAb(Teilsaetze[i - 1].op) && IstBis(t.op)) {
            // Bounds on one field would otherwise be joined by OR, and a range from 5 to 10 would
            // let every number through.
            verbinder = u"AND";
            if (offen > 0) {
                s += u")";
                --offen;
            } else {
                // The lower bound gave no text and was skipped, so no bracket is waiting; this one
                // gets its own pair to keep the count balanced.
                s = u"(" + s + u")";
            }
        }
        // A run of part-sentences on one field.
        auto gleich = [](const TSuchTeilsatz& a, const TSuchTeilsatz& b) {
            return a.wGlobcNr == b.wGlobcNr && a.wFeldname == b.wFeldname;
        };
        // Opens at the first of a run: A and B on one field followed by C on another give "(A OR
        // B) AND C". Without the bracket SQL would read A OR (B AND C). Bounds are left to the
        // range code.
        if (!letzter && gleich(t, Teilsaetze[i + 1]) && !IstVergleich(t.op) && !IstVergleich(Teilsaetze[i + 1].op) &&
            (i == 0 || !gleich(Teilsaetze[i - 1], t))) {
            s = u"(" + s;
            ++offen;
        }
        if (i > 0 && gleich(Teilsaetze[i - 1], t) && !IstVergleich(Teilsaetze[i - 1].op) && !IstVergleich(t.op) &&
            (letzter || !gleich(Teilsaetze[i + 1], t))) {
            if (offen > 0) {
                s += u")";
                --offen;
            } else {
                s = u"(" + s + u")";
            }
        }
        // The first text that is not empty takes no connecting word, even if part-sentences before
        // it were skipped.
        result = result.empty() ? s : result + u" " + verbinder + u" " + s;
    }
    // Closes what a range or run left open, for instance because its last part-sentence had no
    // text.
    for (; offen > 0; --offen) result += u")";

    // A typed full name also finds the rows whose name field contains it.
    if (Enthaelt(OrigSuchBegriff, u" "))
        for (const TSuchFeld& f : Felder)
            if (f.GLOBCNr == 19) {
                // Added with OR behind the finished text, it widens the whole search: "A AND B OR
                // c" reads as (A AND B) OR c.
                const String c = GetFilter(19, String(), eMatchEnthaelt, eStrName, Gross(OrigSuchBegriff));
                if (!c.empty()) result = result.empty() ? c : result + u" OR " + c;
            }
    Teilsaetze.clear();
    return result;
}

// Adds one rule to the last part-sentence. Depending on test, the typed value v is kept, replaced
// by another value in X, or turned into finished SQL through alsSQL.
void TqkSuchRegelManager::AddRegel(Integer GlobCNr, const String& FeldnameIn, enumMatchOperator e, enumStrTest test,
                                   Byte Wertigkeit, bool und_verlangt, const String& v, enumZwischen zwischen_folgt,
                                   enumWortOP op) {
    if (Teilsaetze.empty()) Teilsaetze.emplace_back();
    TSuchTeilsatz& t = Teilsaetze.back();
    String Feldname = FeldnameIn;
    String X;
    bool sql = false;  // X is a condition built here (not the value)
    // If a builder returns nothing, e stays as it was and the rule falls back to comparing the
    // typed value.
    auto alsSQL = [&](const String& c) {
        X = c;
        if (!X.empty()) {
            e = eMatchUndef;
            sql = true;
        }
    };
    // LEER and NLEER carry no value to convert; a number field would reject them in the check
    // below.
    if (e != eMatchLeer && e != eMatchNichtLeer) {
        switch (test) {
        case eStrInt: case estrDIG: case estrAGCW: case eStrMF:
            // A word that is no strict number adds no rule here; the group's alternatives on other
            // fields are unaffected.
            if (!IstZahlStreng(v)) return;
            break;
        case eStrCall: {
            if (HochWertig(Wertigkeit)) {
                // The keys are the tokens VereinfacheSuchwoerter writes, so both places must
                // change together: a typed "/P" arrives as PORTABEL and becomes a call ending in
                // "/P".
                static const std::pair<const char16_t*, const char16_t*> zusaetze[] = {
                    {u"PORTABEL", u"/P"}, {u"MOBIL", u"/M"}, {u"AIR", u"/AM"}, {u"MARITIM", u"/MM"},
                    {u"QRP", u"/QRP"},    {u"TRAINEE", u"/T"}, {u"REMOTE", u"/R"}};
                for (const auto& [wort, zusatz] : zusaetze)
                    if (v == wort) alsSQL(GetFilter(GlobCNr, Feldname, eMatchEndetMit, test, zusatz));
            }
            // A prefix also counts after a slash: DL finds calls beginning with DL and calls
            // containing "/DL".
            if (e == eMatchBeginntMit) {
                const String B = GetFilter(GlobCNr, Feldname, eMatchBeginntMit, test, v);
                const String S = GetFilter(GlobCNr, Feldname, eMatchEnthaelt, test, u"/" + v);
                const String beide = Strings().strCombine(u"OR", B, S);
                alsSQL(beide.empty() ? beide : u"(" + beide + u")");
            }
            break;
        }
        case eStrUSCounty:
            if (HochWertig(Wertigkeit))
                alsSQL(GlobCNr == 9 ? GetFilter(8, String(), eMatchGleich, test, v)
                                    : GetFilter(0, u"State", eMatchGleich, test, v));
            break;
        case eStrModeCodeAward: {
            const Char c = ToModi::DXAwMode2Char(Modi().GetModeCodeAward(v, true));
            X = c == u'0' ? String() : String(1, c);
            break;
        }
        case eStrDatumStd: case eStrDatumYMD: case eStrDatumDate: {
            String w = v;
            const String& np = t.naechstePhrase;
            if (np.size() == 10 && Dates().DateStringToDate(np, u"yyyy-mm-dd") != BadDate) {
                w = Strings().strErsetze(w, u"????", np.substr(0, 4));
                w = Strings().strErsetze(w, u"??", np.substr(5, 2));
            }
            // Placeholders still left take the current UTC year and month.
            w = Strings().strErsetze(w, u"????", Dates().TodayStringUTC(u"yyyy"));
            w = Strings().strErsetze(w, u"??", Dates().TodayStringUTC(u"mm"));
            alsSQL(Datum2Regel(w, Feldname, test, op, zwischen_folgt));
            break;
        }
        case eStrDXCC: case eStrDXCC3: case eStrDXCC4:
            alsSQL(ErstelleDXCCFilter(GlobCNr != 0, Feldname, test == eStrDXCC3 ? 3 : 4, v));
            break;
        case eStrDXCCalle: alsSQL(ErstelleDXCCAlleFilter(v)); break;
        case eStrBand: case estrBandCode: alsSQL(Bandcodes2Regel(v, Feldname, test, op)); break;
        case eStrSat: alsSQL(ErstelleSatFilter(v)); break;
        case eStrMode: case eStrModeCode: alsSQL(Modi2Regel(v, Feldname)); break;
        case eStrDOK:
            // Feldname can hold a pair: "Nr,DXCC" gives dok Nr and dxcc DXCC, while a name without
            // a comma is taken as dxcc. For values other than "#" plus one or two characters the
            // pair "Nr,DXCC" shrinks to Nr.
            if ((v.size() == 2 || v.size() == 3) && v[0] == u'#') {
                const std::size_t k = Feldname.find(u',');
                const String dok = k == String::npos ? String() : Feldname.substr(0, k);
                const String dxcc = k == String::npos ? Feldname : Feldname.substr(k + 1);
                alsSQL(ErstelleDOKFilter(GlobCNr != 0, dok, dxcc, v));
            } else if (Feldname == u"Nr,DXCC") {
                Feldname = u"Nr";
            }
            break;
        case eStrQSLS: case eStrQSLR: {
            String c;
            // Each typed character is a containment test of its own: "LB" finds rows whose field
            // contains L or B.
            for (Char z : v) c = Strings().strCombine(u"OR", c, GetFilter(GlobCNr, Feldname, eMatchEnthaelt, test, String(1, z)));
            alsSQL(c);
            break;
        }
        case eStrIOTA:
            if (HochWertig(Wertigkeit)) {
                alsSQL(GetFilter(GlobCNr, Feldname, eMatchBeginntMit, test, v));
            } else if (v.size() >= 3 && v.find(u'-') != String::npos && v.find(u'-') >= 2) {
                // "EU-005" becomes "EU005", while a value with an unlisted prefix keeps its
                // hyphen. X is still a value here, so e does not change.
                const String k = v.substr(0, 2);
                for (const char16_t* kont : {u"EU", u"AF", u"AS", u"MA", u"NA", u"SA", u"OC"})
                    if (k == kont) X = Strings().strErsetze(v, u"-", u"");
            }
            break;
        default: break;
        }
    }
    TSuchRegel r;
    r.Feldname = Feldname;
    r.GLOBCNr = GlobCNr;
    r.e = e;
    r.wertoderregel = X.empty() ? v : X;
    r.gueltig = true;
    r.test = eStrNoTest;
    t.Regeln.push_back(r);
    // Counted after the push, so the first rule of a part-sentence never asks for AND.
    t.Regeln.back().Und_verlangt = und_verlangt && t.Regeln.size() > 1;
    if (t.wFeldname.empty()) t.wFeldname = Feldname;
    else if (t.wFeldname != Feldname) t.wFeldname = u"mixed";
    t.wmixedFeldnamen += Feldname;
    // 0 means not set yet and -1 means mixed: numbers 0 then 5 leave 5, but 5 then 0 leave -1.
    if (t.wGlobcNr == 0) t.wGlobcNr = GlobCNr;
    else if (t.wGlobcNr != GlobCNr) t.wGlobcNr = -1;
    // A rule of ready SQL counts only when a builder above made it: a field registered with
    // eMatchUndef never turns the typed words themselves into SQL.
    if (t.Regeln.back().e == eMatchUndef && (!sql || !Enthaelt(t.Regeln.back().wertoderregel, u"(")))
        t.Regeln.back().gueltig = false;
}
