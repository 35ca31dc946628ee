// Phrase analysis of the search: which runs of words of the prepared text are values for which of
// the list's fields, graded by the prefix words in front of them, with their operator words.
#include "ui/lists/such_regel_manager.h"
#include "ui/lists/satelliten_suche_rolle.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "tables/prefix/prefix_object.h"
#include "ui/lists/such_hilfen.h"

#include <algorithm>
#include <initializer_list>

using namespace kv::detail;

namespace {

// Tag appended to a word that a phrase has used up as its prefix or column word. Feldzuordnung
// skips each run that holds a tagged word, and the tagged text, such as "DOK[-]", no longer equals
// the plain word, so an exact comparison fails for later candidates.
const String kMarke = u"[-]";

bool Markiert(const String& w) { return EndetMitText(w, kMarke); }

// A plain range check: the kinds estrM1 to estrM10 must stay consecutive, also because
// ZusatzfeldName computes an index from them.
bool IstM(enumStrTest t) { return t >= estrM1 && t <= estrM10; }

// The index into M starts at 1: estrM1 reads M[1] and estrM10 reads M[10]. The result is empty for
// another kind or while oSetups is not set, and the callers then use no name word.
String ZusatzfeldName(enumStrTest t) {
    if (!IstM(t) || !oSetups) return String();
    return oSetups->getZusatzfelder()->M[static_cast<std::size_t>(t - estrM1 + 1)].Name;
}

// Words that ask for an empty or not-empty test of a field of this kind.
std::vector<String> LeerWoerter(enumStrTest t) {
    // Entries are upper case because LeerPruefung compares them with the upper-cased phrase. A
    // hyphen changes the comparison: except for 2-WAY, only the part before the first hyphen
    // counts and it may stand anywhere in the phrase, so "DIG-" also matches "MIT DIGNR".
    switch (t) {
    case eStrCall: return {u"CALL"};
    case eStrITU: return {u"ITU", u"ITUZ", u"ITU-ZONE"};
    case eStrCQ: return {u"CQ", u"WAZ", u"CQZ", u"CQ-ZONE"};
    case eStrUSStaat: return {u"STATE", u"USSTATE", u"US-STATE"};
    case eStrUSCounty: return {u"COUNTY", u"USCOUNTY", u"US-COUNTY"};
    case eStrDatumStd: return {u"DATUM", u"DATE"};
    case eStrDXCC: case eStrDXCC3: case eStrDXCC4: return {u"DXCC", u"COUNTRY", u"LAND"};
    case eStrBand: return {u"BAND", u"QRB", u"FREQUENZ", u"FREQ1", u"FREQUENCY"};
    case eStrSat: return {u"SAT", u"SATNAME", u"SAT-NAME"};
    case estrIOTAName: case eStrIOTA: return {u"IOTA", u"IOTA-NR"};
    case eStrMode: return {u"MODE", u"2-WAY", u"BETRIEBSART"};
    case eStrDOK: return {u"DOK", u"GEBIET1"};
    case eStrLDK: return {u"LDK", u"GEBIET2"};
    case eStrQSLS: return {u"QSLS", u"QSLSENT", u"QS", u"QSL-SENT"};
    case eStrQSLR: return {u"QSLR", u"QSLRCVD", u"QR", u"QSL-RCVD"};
    case eStrName: return {u"NAME"};
    case estrQTH: return {u"QTH", u"ORT"};
    case estrDIG: return {u"DIG-"};
    case estrAGCW: return {u"AGCW-"};
    case eStrMF: return {u"MF-"};
    case eStrLoc: return {u"LOC", u"LOCATOR", u"GRID", u"GRIDSQUARE"};
    case estrKontinent: return {u"KONT", u"KONTINENT", u"CONT", u"CONTINENT"};
    default:
        if (IstM(t)) {
            const String n = Gross(ZusatzfeldName(t));
            if (!n.empty()) return {n};
        }
        return {};
    }
}

// Column words that may stand before "BEGINNTMIT" or "ENDETMIT".
std::vector<String> SpaltenWoerter(enumStrTest t) {
    // Compared exactly with the second word before the phrase. ORT stands for two kinds; the field
    // that comes first in Felder gets it, because step B of Feldzuordnung then tags the word. A
    // kind without words here never takes step B.
    switch (t) {
    case eStrCall: return {u"CALL"};
    case eStrUSCounty: return {u"COUNTY", u"USCOUNTY", u"US-COUNTY"};
    case eStrDXCC: case eStrDXCC3: case eStrDXCC4: case eStrDXCCalle: return {u"DXCC"};
    case eStrPrefix: return {u"PREFIX"};
    case eStrDOK: return {u"DOK", u"OV", u"KLUB", u"CLUB"};
    case eStrLDK: return {u"LDK"};
    case eStrName: return {u"NAME"};
    case estrQTH: return {u"QTH", u"ORT"};
    case eStrOrt: return {u"ORT", u"STADT", u"CITY"};
    default: return {};
    }
}

// One prefix word of a grading row: a far raising word (compared with the two words before the
// phrase), a near one (only the word right before it), a near one that does not count for numbers,
// or a zeroing word.
enum class enumVorwort { eFern, eNah, eNahBuchstaben, eNull };
struct TVorwort {
    const char16_t* wort;
    enumVorwort art;
};
using V = enumVorwort;
constexpr V F = V::eFern, N = V::eNah, B = V::eNahBuchstaben, Z = V::eNull;

#define NULL_AM_BY_VOM_ZUM {u"am", Z}, {u"by", Z}, {u"vom", Z}, {u"zum", Z}

// BewertePhrase applies a row from front to back, with K being the grading kind, which may differ
// from the field's own kind (eStrDXCC3 uses the row of eStrDXCC). A word ending in a hyphen
// matches as a beginning: "Band-" fits BAND as well as BANDS. Once a zeroing word has hit, no
// other entry brings the grade back.
std::vector<TVorwort> Vorwoerter(enumStrTest K) {
    switch (K) {
    case eStrInt:
        return {{u"Nr", N}, {u"Nummer", N}, {u"Number", N}, {u"No.", N}, {u"Nr.", N}, {u"am", Z}, {u"aus", Z},
                {u"by", Z}, {u"from", Z}, {u"to", Z}, {u"von", Z}, {u"vom", Z}, {u"zu", Z}, {u"zum", Z}};
    case eStrCall:
        return {{u"Call", F}, {u"mit", N}, {u"am", Z}, {u"aus", Z}, {u"by", Z}, {u"vom", Z}, {u"zu", Z}, {u"zum", Z}};
    case eStrITU: return {{u"ITU-", F}, NULL_AM_BY_VOM_ZUM};
    case eStrCQ: return {{u"CQ-", F}, {u"WAZ-", F}, NULL_AM_BY_VOM_ZUM};
    case eStrUSStaat:
        return {{u"State", F}, {u"US-State", F}, {u"US-Staat", F}, {u"USStaat", F}, {u"Counties", F},
                {u"US-Counties", F}, {u"USCounties", F}, {u"Countis", F}, {u"Countys", F}, {u"aus", N},
                {u"in", N}, {u"von", N}, NULL_AM_BY_VOM_ZUM};
    case eStrUSCounty:
        return {{u"County", F}, {u"US-County", F}, {u"USCounty", F}, {u"aus", B}, {u"in", B}, {u"von", B},
                NULL_AM_BY_VOM_ZUM};
    case eStrDatumStd:
        return {{u"Datum", F}, {u"Date", F}, {u"Date_on", F}, {u"am", F}, {u"vom", F}, {u"zum", F}, {u"seit", F},
                {u"aus", Z}, {u"by", Z}, {u"mit", Z}};
    case eStrDXCC:
        return {{u"DXCC", F}, {u"DXCCs", F}, {u"DX", F}, {u"Land", F}, {u"Länder", F}, {u"Country", F},
                {u"Countries", F}, {u"aus", B}, {u"from", B}, {u"von", B}, {u"in", B}, NULL_AM_BY_VOM_ZUM};
    case eStrBand:
        return {{u"Band-", F}, {u"Bänder", F}, {u"QRB", F}, {u"Freq-", F}, {u"auf", F}, {u"in", N}, {u"am", Z},
                {u"aus", Z}, {u"by", Z}, {u"vom", Z}, {u"zum", Z}};
    case eStrMode:
        return {{u"Mode", F}, {u"Modi", F}, {u"Modes", F}, {u"Betriebsart", F}, {u"Betriebsarten", F}, {u"in", B},
                {u"2WAY", F}, {u"2-WAY", F}, {u"am", Z}, {u"aus", Z}, {u"by", Z}, {u"from", Z}, {u"to", Z},
                {u"von", Z}, {u"vom", Z}, {u"zu", Z}, {u"zum", Z}};
    case eStrPrefix:
        return {{u"Prefix", F}, {u"Prefixe", F}, {u"CallPrefix", F}, {u"CallPrefixe", F}, {u"aus", B}, {u"in", B},
                {u"von", B}, {u"from", B}, {u"am", Z}, {u"by", Z}, {u"to", Z}, {u"vom", Z}, {u"zu", Z}, {u"zum", Z}};
    case eStrDOK:
        return {{u"DOK", F}, {u"DOKS", F}, {u"DOK's", F}, {u"OV", F}, {u"OVS", F}, {u"OV's", F}, {u"Klub", F},
                {u"Klubs", F}, {u"Club", F}, {u"Clubs", F}, {u"Gebiet", N}, {u"Gebiete", N}, {u"ADL", F},
                {u"ADLS", F}, {u"Kanton", F}, {u"Kantone", F}, {u"Territory", N}, {u"Territories", N},
                {u"Ortsverband", F}, {u"Ortsverbände", F}, {u"aus", N}, {u"in", B}, {u"von", B}, {u"from", B},
                NULL_AM_BY_VOM_ZUM};
    case eStrLDK:
        return {{u"LDK", F}, {u"Gebiet", N}, {u"Gebiete", N}, {u"Territory", N}, {u"Territories", N}, {u"Area", N},
                {u"aus", N}, {u"in", B}, {u"von", B}, {u"from", B}, NULL_AM_BY_VOM_ZUM};
    case eStrQSLS:
        return {{u"QSLs", F}, {u"QSLsent", F}, {u"QSL_sent", F}, {u"QSL-sent", F}, {u"sent", N}, {u"Qs", N},
                {u"versendet", F}, {u"QSLr", Z}, {u"QSLrcvd", Z}, {u"QSL_rcvd", Z}, {u"QSL-rcvd", Z},
                {u"empfangen", Z}, {u"empfangene", Z}, {u"empfangenen", Z}, {u"bestätigt", Z}, {u"bestätigte", Z},
                {u"bestätigten", Z}, {u"eingegangene", Z}, {u"eingegangenen", Z}, {u"confirmed", Z}, {u"to", B},
                {u"zu", B}, {u"am", Z}, {u"by", Z}, {u"from", Z}, {u"von", Z}, {u"vom", Z}, {u"zum", Z}};
    case eStrQSLR:
        return {{u"QSLr", F}, {u"QSLrcvd", F}, {u"QSL_rcvd", F}, {u"QSL-rcvd", F}, {u"empfangen", F},
                {u"empfangene", F}, {u"empfangenen", F}, {u"bestätigt", F}, {u"bestätigte", F}, {u"bestätigten", F},
                {u"eingegangene", F}, {u"eingegangenen", F}, {u"confirmed", F}, {u"QSLs", Z}, {u"QSLsent", Z},
                {u"QSL_sent", Z}, {u"QSL-sent", Z}, {u"sent", Z}, {u"Qs", Z}, {u"versendet", Z}, {u"from", B},
                {u"von", B}, {u"by", B}, {u"am", Z}, {u"to", Z}, {u"vom", Z}, {u"zu", Z}, {u"zum", Z}};
    case eStrName:
        return {{u"Name", F}, {u"titel", F}, {u"Bezeichnung", F}, {u"am", Z}, {u"aus", Z}, {u"from", Z},
                {u"in", Z}, {u"vom", Z}, {u"zum", Z}};
    case estrQTH:
        return {{u"QTH", F}, {u"Ort", F}, {u"from", B}, {u"von", B}, {u"aus", N}, {u"in", B}, NULL_AM_BY_VOM_ZUM};
    case eStrLoc:
        return {{u"Loc", F}, {u"Locator", F}, {u"Gridsquare", F}, {u"Grid", F}, {u"aus", B}, {u"in", B},
                {u"von", B}, {u"from", B}, NULL_AM_BY_VOM_ZUM};
    case eStrIOTA:
        return {{u"Insel", F}, {u"Isle", F}, {u"Island", F}, {u"IOTA-", F}, {u"aus", B}, {u"von", B}, {u"auf", B},
                {u"from", B}, NULL_AM_BY_VOM_ZUM};
    case estrKontinent:
        return {{u"Kont", F}, {u"Kontinent", F}, {u"Kont.", F}, {u"Cont.", F}, {u"Continent", F}, {u"from", B},
                {u"von", B}, {u"aus", B}, {u"in", B}, NULL_AM_BY_VOM_ZUM};
    case eStrOrt:
        return {{u"Ort", F}, {u"City", F}, {u"town", F}, {u"Stadt", F}, {u"from", B}, {u"von", B}, {u"aus", B},
                {u"in", B}, NULL_AM_BY_VOM_ZUM};
    case estrLighthouse:
        return {{u"LH", F}, {u"Lighthouse", F}, {u"Leuchtturm", F}, {u"aus", B}, {u"von", B}, {u"from", B},
                {u"von", B}, {u"aus", B}, {u"in", B}, NULL_AM_BY_VOM_ZUM};
    default: return {NULL_AM_BY_VOM_ZUM};  // the user fields; their name is added by the caller
    }
}

#undef NULL_AM_BY_VOM_ZUM

// Grades come in pairs: 1 rises to 2 and 3 to 4. The raised grades stay as they are, so several
// matching words raise a phrase no further than one, and 0 stays 0, so a rejected phrase cannot be
// revived.
Byte Erhoeht(Byte g) { return g == 1 ? 2 : g == 3 ? 4 : g; }
bool Hoch(Byte g) { return g == 2 || g == 4; }

bool HatZiffer(const String& s) {
    return std::any_of(s.begin(), s.end(), [](Char c) { return c >= u'0' && c <= u'9'; });
}

// The district letter a DOK value names ("#D" or "D"), or 0.
Char DistriktBuchstabe(const String& neus) {
    if (neus.size() == 1) return neus[0];
    if (neus.size() == 2 && neus[0] == u'#') return neus[1];
    return 0;
}

const std::initializer_list<const char16_t*> kOperatorWoerter = {
    u"<=", u"-", u"<", u"+", u"UND", u"ODER", u",", u"ZWISCHEN", u">=", u"SEIT", u">", u"NICHT", u"!=", u"ALLE",
    u"BEGINNTMIT", u"ENDETMIT"};

// With mitLeer, LEER and NLEER count too. The list is compared in upper case and word by word, so
// "-" or "," is found only where it stands as a word of its own.
bool IstOperatorWort(const String& w, bool mitLeer) {
    if (mitLeer && (w == u"LEER" || w == u"NLEER")) return true;
    return std::any_of(kOperatorWoerter.begin(), kOperatorWoerter.end(), [&](const char16_t* o) { return w == o; });
}

// Tells whether a phrase already has a bound of its own, which a following "<=" or "-" must not
// overwrite.
bool IstVergleich(enumWortOP op) {
    return op == eWortGroesserGleich || op == eWortGroesserAls || op == eWortKleinerGleich || op == eWortKleinerAls;
}

}  // namespace

// Working state of one run of words while it is tested for one field: j is its first word, n its
// length. start begins at j and moves left when a prefix word joins the phrase. The neighbouring
// words are held in upper case, vorwort1 being the nearer one; neus is the value to search for,
// and grade 0 means no value.
struct TqkSuchRegelManager::TKandidat {
    Integer feld = 0;
    Integer j = 0;
    Integer n = 0;
    String phrase;
    String vorwort1, vorwort2, nachwort;
    Integer start = 0;
    String neus;
    Byte grade = 0;
};

// True when the phrase cannot be a value. With a minimum of 2, "DL" is refused, while "DL1" and
// the number "5" pass. The word lists are compared with the whole phrase only, so a longer phrase
// that merely contains one of these words is left to the value tests.
bool TqkSuchRegelManager::KeinWort(const String& phrase, enumStrTest kind, Integer minimum) const {
    const String P = Gross(phrase);
    if (kind == eStrCall && (P == u"AIR" || P == u"QRP")) return false;
    // A number is a value whatever its length (a one-digit membership or zone number); other
    // phrases need more characters than the minimum.
    if (static_cast<Integer>(P.size()) <= minimum && !IstZahlStreng(P)) return true;
    // These words are compared in their translated form, the ones in the next loop exactly as
    // written.
    for (const char16_t* w : {u"ZWISCHEN", u"ENTHÄLT", u"NICHT", u"AUS", u"UND", u"ODER"})
        if (P == Gross(Uebersetze(w))) return true;
    for (const char16_t* w : {u"IN", u"FROM", u"MIT", u"VON", u"TO", u"BEGINNTMIT", u"ENDETMIT"})
        if (P == w) return true;
    if (P == u"GESENDET" && kind != eStrQSLS) return true;
    if (P == u"EMPFANGEN" && kind != eStrQSLR) return true;
    return false;
}

// Rebuilds Phrasen from Arbeitssuchbegriff. The words are split afresh each time, which also drops
// the tags of the previous run.
void TqkSuchRegelManager::AnalysierePhrasen() {
    Phrasen.clear();
    woerter_ = Woerter(OhneDoppelteBlanks(Strings().trim(Arbeitssuchbegriff)));
    const Integer anzahl = static_cast<Integer>(woerter_.size());
    // The order decides the result. Within a field, runs of three words come before two and one,
    // so a longer run uses up its prefix words first; tags set for one field also hide words from
    // the fields after it. Phrases are therefore stored by field, then by falling length, then
    // from left to right, and step F of Feldzuordnung relies on that when it looks for the
    // previous phrase of a column.
    for (Integer f = 0; f < static_cast<Integer>(Felder.size()); ++f)
        for (Integer n = 3; n >= 1; --n)
            for (Integer j = 0; j < anzahl; ++j) Feldzuordnung(f, j, n);
}

// Recognises "QTH LEER" or "NICHT MIT QTH" as a test for empty and "MIT QTH" as one for not empty.
// The caller tries this only at the end of the text or before UND or ODER, so that "MIT DOK" in
// "MIT DOK B12" is not taken for such a test.
bool TqkSuchRegelManager::LeerPruefung(TKandidat& k, const String& w) const {
    const String P = Gross(k.phrase);
    bool leer = false, nichtLeer = false;
    const std::size_t strich = w.find(u'-');
    if (strich != String::npos && w != u"2-WAY") {
        const String v = w.substr(0, strich);
        leer = Enthaelt(P, u"NICHT " + v) || Enthaelt(P, u"NICHT MIT " + v) || Enthaelt(P, v + u" LEER") ||
               Enthaelt(P, v + u" IST LEER");
        // In "NICHT MIT QTH" the two-word run "MIT QTH" is tested as well; the look at vorwort1
        // keeps it from becoming the opposite of what the three-word run has found.
        nichtLeer = (Enthaelt(P, u"MIT " + v) && k.vorwort1 != u"NICHT") || Enthaelt(P, v + u" NICHT LEER") ||
                    Enthaelt(P, v + u" IST NICHT LEER");
    } else {
        leer = P == u"NICHT " + w || P == u"NICHT MIT " + w || P == w + u" LEER" || P == w + u" IST LEER";
        nichtLeer = (P == u"MIT " + w && k.vorwort1 != u"NICHT") || P == w + u" NICHT LEER" ||
                    P == w + u" IST NICHT LEER";
    }
    if (!leer && !nichtLeer) return false;
    k.grade = 2;
    // In the hyphen case "NICHT MIT DIG" satisfies both conditions, because it also contains "MIT
    // DIG"; leer has to win here.
    k.neus = leer ? u"LEER" : u"NLEER";
    // Overwriting the prefix words cuts the phrase off from the operator words in front of it:
    // Feldzuordnung stops at LEER or NLEER and leaves VorWortOP empty.
    k.vorwort1 = k.neus;
    k.vorwort2.clear();
    return true;
}

// Joins the prefix word at index p to the phrase and, if the phrase is now graded high, uses the
// word up. For "DOK B12" with a grade raised from 1 to 2, start goes from 1 to 0, word 0 becomes
// "DOK[-]", and phrases made of that word alone disappear.
void TqkSuchRegelManager::LoescheVorwort(TKandidat& k, Integer p, bool nah, Byte vorher) {
    if (p < 0 || p >= static_cast<Integer>(woerter_.size())) return;
    if (k.start > p) k.start = p;
    // A far word is used up as soon as the grade is high. A near word is used up only if the grade
    // was high before it: "Gebiet" that lifts a DOK value from 1 to 2 stays untagged and can still
    // raise an LDK value.
    if (!Hoch(k.grade) || (nah && !Hoch(vorher))) return;
    if (!Markiert(woerter_[static_cast<std::size_t>(p)])) woerter_[static_cast<std::size_t>(p)] += kMarke;
    // The field is not compared, so the word is dropped as a value of every field. Longer phrases
    // that include it stay.
    std::erase_if(Phrasen, [p](const TSuchPhrase& x) { return x.iVonWort == p && x.iBisWort == p + 1; });
}

// Raises the grade if w stands before the phrase: for a far word in either of the two places,
// otherwise only right before it. A grade of 0 is left alone, so a prefix word cannot turn a
// failed value test into a hit.
void TqkSuchRegelManager::ErhoeheBeiVorwort(TKandidat& k, enumStrTest K, const String& w, bool fern,
                                            bool nurBuchstaben) {
    const String W = Gross(w);
    if (k.grade == 0) return;
    // Words such as "aus" or "in" say nothing about a number, so "aus 14" gains no grade from
    // them.
    if (!fern && nurBuchstaben && IstZahlLose(k.phrase)) return;
    // Applies when the row reaches "mit", whichever words stand in the text: a call value of more
    // than two characters without a digit goes back to grade 1.
    if (K == eStrCall && W == u"MIT" && k.phrase.size() > 2 && !HatZiffer(k.phrase)) {
        k.grade = 1;
        return;
    }
    // Kept from before the raise, because LoescheVorwort must tell a near word that caused the
    // high grade from one that found it already high.
    const Byte vorher = k.grade;
    if (W == k.vorwort1) {
        k.grade = Erhoeht(k.grade);
        LoescheVorwort(k, k.j - 1, !fern, vorher);
    }
    if (fern && W == k.vorwort2) {
        k.grade = Erhoeht(k.grade);
        LoescheVorwort(k, k.j - 2, !fern, vorher);
    }
    // Only a single hyphen at the very end marks a beginning: "ITU-" fits ITU and ITUZ, whereas
    // "QSL-sent" has its hyphen inside and is compared as a whole above.
    if (W.size() > 1 && W.find(u'-') == W.size() - 1) {
        const String v = W.substr(0, W.size() - 1);
        if (BeginntMitText(k.vorwort1, v)) {
            k.grade = Erhoeht(k.grade);
            LoescheVorwort(k, k.j - 1, !fern, vorher);
        } else if (fern && BeginntMitText(k.vorwort2, v)) {
            k.grade = Erhoeht(k.grade);
            LoescheVorwort(k, k.j - 2, !fern, vorher);
        }
    }
}

// Either of the two words before the phrase is enough to reject it. The word itself is not tagged
// and stays available to other candidates.
void TqkSuchRegelManager::NullBeiVorwort(TKandidat& k, const String& w) const {
    const String W = Gross(w);
    if (k.grade != 0 && (W == k.vorwort1 || W == k.vorwort2)) k.grade = 0;
}

// Turns the result g of the value test into the final grade using the words in front. It can tag
// entries of woerter_ and remove entries of Phrasen through LoescheVorwort, so it is more than a
// calculation.
Byte TqkSuchRegelManager::BewertePhrase(TKandidat& k, enumStrTest K, Byte g) {
    k.grade = g;
    const bool vorworte = !k.vorwort1.empty() || !k.vorwort2.empty();
    if (vorworte) {
        if (IstM(K)) {
            const String name = ZusatzfeldName(K);
            if (!name.empty()) ErhoeheBeiVorwort(k, K, name, true, false);
        }
        for (const TVorwort& v : Vorwoerter(K)) {
            if (v.art == V::eNull) NullBeiVorwort(k, v.wort);
            else ErhoeheBeiVorwort(k, K, v.wort, v.art == V::eFern, v.art == V::eNahBuchstaben);
        }
        // District words raise only a one-letter DOK value, so "Distrikt K" gains from them and
        // "Distrikt K12" does not.
        if (K == eStrDOK && k.phrase.size() == 1)
            for (const char16_t* d : {u"Distrikt", u"Distrikte", u"District", u"Districts"})
                ErhoeheBeiVorwort(k, K, d, true, false);
    }
    // A place name that the DOK test reads as the district D or E counts only after "Distrikt".
    if (K == eStrDOK && k.phrase.size() >= 4) {
        const Char d = DistriktBuchstabe(k.neus);
        if ((d == u'D' || d == u'E') && k.vorwort1 != u"DISTRIKT" && k.vorwort1 != u"DISTRICT") k.grade = 0;
    }
    // Comes last and goes through Erhoeht, so a preferred field lifts 1 to 2 but does not bring
    // back a phrase that a zeroing word has rejected.
    if (Felder[static_cast<std::size_t>(k.feld)].bevorzugt) k.grade = Erhoeht(k.grade);
    return k.grade;
}

// Tests the n words from index j as a value of one field and appends at most one phrase. Steps A
// and B settle the grade by themselves; the length check and the value tests run only while it is
// still 0. Each early return leaves Phrasen without an entry for this run.
void TqkSuchRegelManager::Feldzuordnung(Integer feld, Integer j, Integer n) {
    const Integer anzahl = static_cast<Integer>(woerter_.size());
    if (j + n > anzahl) return;
    for (Integer i = j; i < j + n; ++i)
        if (Markiert(woerter_[static_cast<std::size_t>(i)])) return;
    TKandidat k;
    k.feld = feld;
    k.j = j;
    k.n = n;
    k.phrase = Strings().trim(Verbinde(woerter_, static_cast<std::size_t>(j), static_cast<std::size_t>(j + n)));
    if (k.phrase.empty()) return;
    // Places outside the text give an empty string, so runs at either end need no special case. A
    // tagged word keeps its tag here.
    auto wort = [&](Integer i) { return i >= 0 && i < anzahl ? Gross(woerter_[static_cast<std::size_t>(i)]) : String(); };
    k.vorwort1 = wort(j - 1);
    k.vorwort2 = wort(j - 2);
    k.nachwort = wort(j + n);
    k.start = j;
    const TSuchFeld& F = Felder[static_cast<std::size_t>(feld)];
    const enumStrTest T = F.test;

    // A: empty or not-empty test.
    if (k.nachwort.empty() || k.nachwort == u"UND" || k.nachwort == u"ODER")
        for (const String& w : LeerWoerter(T))
            if (LeerPruefung(k, w)) break;

    // B: "CALL BEGINNTMIT DL".
    if (k.grade == 0 && (k.vorwort1 == u"BEGINNTMIT" || k.vorwort1 == u"ENDETMIT")) {
        // For "CALL BEGINNTMIT DL" the run "DL" has j = 2: the column word is word 0, the operator
        // word 1, and the phrase is taken as it stands, without a value test or length check.
        // Longer runs come first, so in "CALL BEGINNTMIT DL 1" the run "DL 1" tags both words and
        // "DL" alone no longer fits.
        const std::vector<String> spalten = SpaltenWoerter(T);
        if (std::find(spalten.begin(), spalten.end(), k.vorwort2) != spalten.end()) {
            k.neus = k.phrase;
            k.grade = 2;
            woerter_[static_cast<std::size_t>(j - 1)] += kMarke;
            woerter_[static_cast<std::size_t>(j - 2)] += kMarke;
            // Removes what earlier runs or fields made of the column word, the operator word or
            // the two together, since they are not values.
            std::erase_if(Phrasen, [j](const TSuchPhrase& x) {
                return (x.iVonWort == j - 1 && x.iBisWort == j) || (x.iVonWort == j - 2 && x.iBisWort == j - 1) ||
                       (x.iVonWort == j - 2 && x.iBisWort == j);
            });
        }
    }

    // C: letter count.
    if (k.grade == 0 && !F.vonbisBuchstabe.empty()) {
        // The range is "4-6", "4-" for a lower limit, "-6" for an upper limit or "5" for an exact
        // length. Without a hyphen the number goes into nach, which refuses longer phrases, and
        // the last check refuses shorter ones. Blanks between words count as characters.
        const Integer L = static_cast<Integer>(k.phrase.size());
        const String& s = F.vonbisBuchstabe;
        const std::size_t strich = s.find(u'-');
        const String vor = strich == String::npos ? String() : s.substr(0, strich);
        const String nach = strich == String::npos ? s : s.substr(strich + 1);
        if (!vor.empty() && L < Strings().StrToInt_(vor)) return;
        if (!nach.empty() && Strings().StrToInt_(nach) < L) return;
        if (strich == String::npos && IstZahlStreng(s) && L != Strings().StrToInt_(s)) return;
    }

    // D: the value test of the field's kind.
    if (k.grade == 0 && !KeinWort(k.phrase, T, 1)) {
        // Empty for a run of several words, so kinds tested with einWort match single words only.
        const String einWort = Enthaelt(k.phrase, u" ") ? String() : k.phrase;
        // Asks for more than m characters, not for m: mindestens(2) lets three characters pass,
        // and a number of any length.
        auto mindestens = [&](Integer m) { return !KeinWort(k.phrase, T, m); };
        String neus;
        Byte g = 0;
        // Selects the row of prefix words and may differ from the field's kind T: free text is
        // graded like a name, membership numbers like an integer.
        enumStrTest K = T;
        bool bewerten = true;
        switch (T) {
        case eStrNoTest: case eStrString:
            if (!mindestens(T == eStrString ? 2 : 1)) return;
            g = 1;
            neus = k.phrase;
            K = eStrName;
            break;
        case eStrDatenStreng:
            g = Strings().strTest(eStrDatenStreng, einWort, neus);
            K = eStrName;
            break;
        case eStrInt: case estrDIG: case estrAGCW: case eStrMF:
            g = IstZahlStreng(k.phrase) ? 1 : 0;
            neus = k.phrase;
            K = eStrInt;
            break;
        case eStrCall:
            if (!mindestens(2)) return;
            g = Strings().strTest(eStrCall, einWort, neus);
            break;
        case eStrITU: case eStrCQ: case eStrUSStaat: case eStrBand: case eStrDOK: case eStrLDK: case eStrQSLS:
        case eStrQSLR: case eStrLoc: case eStrIOTA: case estrKontinent: case estrLighthouse:
            g = Strings().strTest(T, k.phrase, neus);
            break;
        case eStrUSCounty:
            if (!mindestens(3)) return;
            g = Strings().strTest(eStrUSCounty, einWort, neus);
            break;
        case eStrDatumStd:
            g = Strings().strTest(eStrDatumStd, Strings().strErsetze(k.phrase, u",", u"ODER"), neus);
            break;
        case eStrDXCC: case eStrDXCC3: case eStrDXCC4:
            g = Prefix().strTest(T, k.phrase, neus, true);
            K = eStrDXCC;
            break;
        case eStrDXCCalle:
            g = Prefix().strTest(eStrDXCC3, k.phrase, neus, true);
            K = eStrDXCC;
            break;
        case eStrSat: {
            if (!mindestens(1)) return;
            // The search word is replaced by the satellites found for it. A hit gets grade 2
            // directly; neither prefix words nor a preferred field change it.
            neus = SatellitenSuche().FindeAlleSatAusSuchwort(k.phrase);
            g = neus.empty() ? 0 : 2;
            bewerten = false;
            break;
        }
        case estrIOTAName:
            g = Strings().strTest(eStrDatenStreng, einWort, neus);
            K = eStrName;
            break;
        case eStrMode:
            g = Strings().strTest(dbprojectfest ? eStrModeCode : eStrMode, Strings().strErsetze(k.phrase, u",", u"ODER"),
                                  neus);
            break;
        case eStrPrefix:
            g = Prefix().strTest(eStrPrefix, k.phrase, neus, true);
            break;
        case eStrName:
            if (!mindestens(2)) return;
            g = Strings().strTest(eStrName, einWort, neus);
            break;
        case estrQTH:
            if (!mindestens(3)) return;
            g = Strings().strTest(eStrName, einWort, neus);
            break;
        case eStrOrt:
            if (!mindestens(4)) return;
            g = Strings().strTest(eStrOrt, k.phrase, neus);
            break;
        default:
            // Only the user fields reach the code below; a kind without a case of its own yields
            // no phrase.
            if (!IstM(T)) return;
            if (!mindestens(3)) return;
            g = 1;
            neus = k.phrase;
            break;
        }
        k.neus = neus;
        k.grade = bewerten ? BewertePhrase(k, K, g) : g;
    }
    if (k.grade == 0) return;

    // E: the phrase.
    TSuchPhrase P;
    P.FeldNr = feld;
    P.origtext = k.phrase;
    P.Wertigkeit = k.grade;
    P.suchwort = k.neus;
    P.usuchwort = Gross(k.neus);
    // The range of words includes the prefix words that were joined, while origtext holds the
    // value alone. iBisWort is the index after the last word.
    P.iVonWort = k.start;
    P.iBisWort = j + n;
    // The nearest operator word counts, with at most one other word in between: in "NICHT DOK B12"
    // it is NICHT. A LEER or NLEER right before the phrase stops the look further back, and the
    // second check then leaves VorWortOP empty.
    const String genommen = IstOperatorWort(k.vorwort1, true) ? k.vorwort1 : k.vorwort2;
    P.VorWortOP = IstOperatorWort(genommen, false) ? genommen : String();

    // F: relation to the last earlier phrase of the same column.
    TSuchPhrase* letzte = nullptr;
    // The column is identified by GLOBCNr and Feldname, not by the field number, so two entries of
    // Felder for the same column share one chain. The pointer goes into Phrasen and is valid only
    // until the push_back at the end.
    for (auto it = Phrasen.rbegin(); it != Phrasen.rend(); ++it) {
        const TSuchFeld& g = Felder[static_cast<std::size_t>(it->FeldNr)];
        if (g.GLOBCNr == F.GLOBCNr && g.Feldname == F.Feldname) {
            letzte = &*it;
            break;
        }
    }
    // For "ZWISCHEN 10 UND 20", with each number a phrase of its own, 10 gets eZwischenVon and op
    // eWortGroesserAls; 20 then becomes eZwischenBis here and eWortUnd below.
    if (letzte && letzte->zwischen_folgt == eZwischenVon) P.zwischen_folgt = eZwischenBis;
    // A negation carries on along the column: in "NICHT DL ODER OE" the first value gets 1 from
    // its own word and the second 2 as inherited. ALLE and the upper bounds set it back to 0.
    if (letzte && letzte->ist_nicht != 0) P.ist_nicht = 2;
    // An operator of its own where the upper end of a ZWISCHEN was expected breaks the pair, which
    // is then marked invalid.
    auto schliesse = [&P] {
        if (P.zwischen_folgt == eZwischenBis) P.zwischen_folgt = eZwischenUngueltig;
    };
    const String& o = P.VorWortOP;
    if (o == u"<=" || o == u"-") {
        schliesse();
        P.op = eWortKleinerGleich;
        P.ist_nicht = 0;
        // "10 - 20" becomes a range with both ends: 20 gets "<=" and 10, which had no comparison
        // yet, gets ">=" afterwards. A bound such as ">" on the first value is kept.
        if (letzte && !IstVergleich(letzte->op)) letzte->op = eWortGroesserGleich;
    } else if (o == u"<") {
        if (P.zwischen_folgt != eZwischenNo) P.zwischen_folgt = eZwischenUngueltig;
        P.op = eWortKleinerAls;
        P.ist_nicht = 0;
    } else if (o == u"+" || o == u"UND") {
        P.op = eWortUnd;
    } else if (o == u"ODER") {
        P.op = eWortOder;
    } else if (o == u",") {
        P.op = eWortKomma;
    } else if (o == u"ZWISCHEN") {
        P.op = eWortGroesserAls;
        P.zwischen_folgt = eZwischenVon;
    } else if (o == u">=" || o == u"SEIT") {
        schliesse();
        P.op = eWortGroesserGleich;
    } else if (o == u">") {
        schliesse();
        P.op = eWortGroesserAls;
    } else if (o == u"NICHT" || o == u"!=") {
        schliesse();
        P.op = eWortOPNone;
        P.ist_nicht = 1;
    } else if (o == u"ALLE") {
        schliesse();
        P.op = eWortOPNone;
        P.ist_nicht = 0;
    } else if (P.zwischen_folgt == eZwischenBis) {
        // Reached when no operator word handled above stands before the upper end of a ZWISCHEN;
        // the value then closes the range as "<=".
        P.op = eWortKleinerGleich;
    }
    Phrasen.push_back(std::move(P));
}
