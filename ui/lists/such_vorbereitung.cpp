// Text preparation of the search: filler words go, operator, range, state, QSO-kind, number and
// ordinal words become one canonical token each, punctuation is separated.
#include "ui/lists/such_regel_manager.h"

#include "foundation/dictionary.h"
#include "tables/ref/band_table.h"
#include "ui/lists/such_hilfen.h"

#include <initializer_list>

using namespace kv::detail;

namespace {

// A replacement word; `amEnde`: it is also replaced at the very end of the text.
struct TErsatzWort {
    const char16_t* wort;
    bool amEnde = false;
};

// Filler words and phrases, in the order of deletion; "XXXX" stands for each item noun.
const char16_t* const kFuellwoerterVorListe[] = {u"Zeig", u"Zeige", u"Show", u"suche", u"search", u"Liste auf"};
// Longer phrases stand before the words they contain: "wie viele" is deleted before "wie", which
// would otherwise leave "viele" behind.
const char16_t* const kFuellwoerter[] = {
    u"List", u"mir", u"me", u"uns", u"Welche XXXX haben", u"Wich XXXX contain", u"Wich XXXX contains",
    u"Wich XXXX have got", u"Wich XXXX have", u"Wich XXXX has got", u"Wich XXXX has", u"bitte", u"please", u"aber",
    u"Zeige alle XXXX mit", u"Zeige XXXX mit", u"Show all XXXX with", u"Show XXXX with", u"Welche XXXX haben",
    u"wich", u"wer", u"was", u"who", u"ich", u"wir", u"ist", u"sind", u"is", u"aufgelistet", u"listed",
    u"vorhanden", u"lautet", u"heißt", u"habe", u"haben", u"der", u"die", u"das", u"the", u"den", u"dem", u"nur",
    u"für", u"fuer", u"-BAND", u"wie viel", u"wie viele", u"wieviel", u"wieviele", u"Zähle", u"-Zone", u"-Nummer",
    u"-Nr", u"Zählen", u"Count", u"Welche", u"Welcher", u"Welches", u"Wo", u"Where", u"befindet", u"liegt",
    u"located", u"Longitude", u"Latitude", u"Längengrad", u"Breitengrad", u"Länge", u"Breite", u"Beam",
    u"Richtung", u"Direction", u"Entfernung", u"QRB", u"Kilometer", u"Distance", u"Längengrad", u"wie weit",
    u"Längengrad", u"entfernt", u"sich", u"wie",
};

}  // namespace

// The order is fixed: suchname must be set before the filler words go, since the XXXX phrases are
// expanded from it, and the text must be simplified before DAVON is tested and SucheLimit and
// AnalysierePhrasen run.
void TqkSuchRegelManager::VorbereitungAuswertung(const String& nomen) {
    suchname = u"Zeilen,Rows,Einträge,Vorkommen,Items," + nomen;
    LoescheSuchwoerter();
    VereinfacheSuchwoerter();
    const String d = Gross(Uebersetze(u"DAVON"));
    // An empty translation switches the test off. The word counts only at the very start with a
    // blank behind it, and both are then cut off.
    davon = !d.empty() && BeginntMitText(Gross(Arbeitssuchbegriff), d + u" ");
    if (davon) Arbeitssuchbegriff.erase(0, d.size() + 1);
    SucheLimit();
    AnalysierePhrasen();
}

// Deletes whole words, ignoring case: at the start, inside, at the end, or as the entire text.
// Positions found in the upper-case copy U are applied to A, so Gross must keep the length, and U
// is rebuilt after a cut before the next search.
void TqkSuchRegelManager::LoescheWort(const String& wort) {
    const String W = Gross(wort);
    String& A = Arbeitssuchbegriff;
    if (W.empty() || A.empty()) return;
    String U = Gross(A);
    if (BeginntMitText(U, W + u" ")) {
        // The blank behind the word stays, so that a repeated word is still found as an inner one:
        // "die die Call" becomes " die Call" and then " Call". LoescheSuchwoerter trims what is
        // left.
        A.erase(0, W.size());
        U = Gross(A);
    }
    const String innen = u" " + W + u" ";
    for (std::size_t p; (p = U.find(innen)) != String::npos;) {
        A.erase(p, W.size() + 1);  // the blank before and the word; the blank after stays
        U = Gross(A);
    }
    if (EndetMitText(U, u" " + W)) {
        A.erase(A.size() - W.size() - 1);
        U = Gross(A);
    }
    if (U == W) A.clear();
}

void TqkSuchRegelManager::LoescheWortVarianten(const String& wort) {
    if (!Enthaelt(wort, u"XXXX")) {
        LoescheWort(wort);
        return;
    }
    // The phrase is tried once per noun, so "Welche XXXX haben" covers "Welche ZEILEN haben" and
    // "Welche ROWS haben".
    for (const String& n : Teile(Gross(suchname), u',')) {
        if (!n.empty()) LoescheWort(Strings().strErsetze(wort, u"XXXX", n));
    }
}

void TqkSuchRegelManager::LoescheSuchwoerter() {
    for (const char16_t* w : kFuellwoerterVorListe) LoescheWortVarianten(w);
    const String U = Gross(Arbeitssuchbegriff);
    // "Liste" is a filler only together with a later "auf", as in "Liste alle Calls auf"; without
    // it the word stays in the search.
    if (BeginntMitText(U, u"LISTE ") && (U.find(u" AUF ", 1) != String::npos || EndetMitText(U, u" AUF"))) {
        LoescheWort(u"Liste");
        LoescheWort(u"auf");
    }
    for (const char16_t* w : kFuellwoerter) LoescheWortVarianten(w);
    LoescheWortVarianten(Uebersetze(u"Alle Logs"));
    LoescheWortVarianten(u"?");
    String& A = Arbeitssuchbegriff;
    A = Strings().trim(A);
    // Reaches marks attached to a word, as in "Call?"; LoescheWort finds a mark only where it
    // stands alone.
    A = Strings().strErsetze(A, u"?", u"");
    A = Strings().strErsetze(A, u"!", u"");
    // Later searches expect one blank on either side of a word, so the gaps left by deletions have
    // to be squeezed.
    A = OhneDoppelteBlanks(A);
}

// getippt is the typed spelling, since Arbeitssuchbegriff keeps its case. U_ is rebuilt at once
// because positions found in U_ are used on Arbeitssuchbegriff, and the two must stay aligned.
void TqkSuchRegelManager::ErsetzeTypedText(const String& getippt, const String& ersatz) {
    Arbeitssuchbegriff = Strings().strErsetze(Arbeitssuchbegriff, getippt, ersatz);
    U_ = Gross(Arbeitssuchbegriff);
}

// Replaces a whole word, ignoring case, at the start and inside the text, at the end only with
// auchAmEnde. Tokens bring a blank on each side in place of those matched: "Call and Band" becomes
// "Call UND Band". U_ must match Arbeitssuchbegriff on entry.
void TqkSuchRegelManager::ErsetzeWort(const String& wortIn, const String& ersatz, bool auchAmEnde,
                                      const String& stop1, const String& stop2) {
    const String wort = Gross(wortIn);
    String& A = Arbeitssuchbegriff;
    // U_ is set to ersatz directly, so a replacement has to be given in upper case.
    if (auchAmEnde && U_ == wort) {
        A = ersatz;
        U_ = ersatz;
        return;
    }
    // A token replaced by itself would be found again on each pass. Such an entry, like MOBIL for
    // " MOBIL ", can therefore only act on a text that is nothing but this word.
    if (Strings().trim(wort) == Strings().trim(ersatz)) return;
    bool geaendert = false;
    if (BeginntMitText(U_, wort + u" ")) {
        // Only the word at the start: the same letters at the end of a later word ("9th " in
        // "19th ") stay; later whole words are the next rule's.
        A = ersatz + A.substr(wort.size() + 1);
        U_ = Gross(A);
        geaendert = true;
    }
    const String innen = u" " + wort + u" ";
    // Each pass replaces at least the occurrence found; the bound only guards against a table row
    // whose replacement would bring its own word back.
    for (int runde = 0; runde < 1000; ++runde) {
        const std::size_t c = U_.find(innen);
        if (c == String::npos) break;
        auto stopt = [&](const String& s) {
            if (s.empty()) return false;
            const std::size_t p = U_.find(s);
            return p == String::npos || p < c;
        };
        if (stopt(stop1) || stopt(stop2)) break;
        // The slice takes in the blank on each side, hence plus 2, and is cut from the typed text
        // rather than U_ so that it has the user's own spelling.
        ErsetzeTypedText(A.substr(c, wort.size() + 2), ersatz);
        geaendert = true;
    }
    // At the end of the text the word must stand on its own (or be a suffix such as "/P"), so that
    // a call sign that merely ends in the letters of a word ("...MM", "...SENT") stays as typed.
    if (auchAmEnde && EndetMitText(U_, wort) && U_.size() > wort.size() &&
        (wort[0] == u'/' || U_[U_.size() - wort.size() - 1] == u' ')) {
        // Only the tail is exchanged: "Call/P" becomes "Call PORTABEL ". The blank left at the end
        // is trimmed when VereinfacheSuchwoerter finishes.
        A = A.substr(0, A.size() - wort.size()) + ersatz;
        U_ = Gross(A);
    }
    if (geaendert) Trace(wort + u" ----> " + ersatz);
}

// Repeats until the text sought is gone, because a replacement can form a new hit, as with several
// blanks in a row. A pass that changes nothing ends the loop.
void TqkSuchRegelManager::ErsetzePrim(const String& was, const String& durch) {
    for (std::size_t p; (p = U_.find(was)) != String::npos;) {
        const String vorher = Arbeitssuchbegriff;
        ErsetzeTypedText(Arbeitssuchbegriff.substr(p, was.size()), durch);
        if (Arbeitssuchbegriff == vorher) break;
    }
}

// The rows work one after another on the same text, so a row sees what earlier rows produced. A
// longer phrase has to come before a shorter one it contains.
void TqkSuchRegelManager::VereinfacheSuchwoerter() {
    // Commas become words of their own, except inside a frequency such as "14,074".
    String T = Strings().trim(Arbeitssuchbegriff);
    for (std::size_t i = 0; i < T.size(); ++i) {
        if (T[i] != u',') continue;
        const std::size_t vor = i == 0 ? String::npos : T.rfind(u' ', i - 1);
        const std::size_t a = vor == String::npos ? 0 : vor + 1;
        std::size_t b = T.find(u' ', i);
        if (b == String::npos) b = T.size();
        if (Baender().Freq2BandName(StringView(T).substr(a, b - a), eBandnameMitFrageZeichen) != u"???") continue;
        // The blank behind goes in first, while i still points at the comma. "a,b" turns into "a,
        // b" and then "a , b"; the comma has moved to i + 1, so the loop meets it again, finds
        // blanks on both sides and inserts nothing more.
        if (i + 1 >= T.size() || T[i + 1] != u' ') T.insert(i + 1, u" ");
        if (i == 0 || T[i - 1] != u' ') T.insert(i, u" ");
    }
    Arbeitssuchbegriff = T;
    U_ = Gross(Strings().trim(Arbeitssuchbegriff));

    auto zeile = [this](const char16_t* ersatz, std::initializer_list<TErsatzWort> woerter) {
        for (const TErsatzWort& w : woerter) ErsetzeWort(w.wort, ersatz, w.amEnde);
    };
    auto alle = [this](const char16_t* ersatz, std::initializer_list<const char16_t*> woerter, bool amEnde) {
        for (const char16_t* w : woerter) ErsetzeWort(w, ersatz, amEnde);
    };
    alle(u",", {u";"}, false);
    alle(u" ? ", {u"?"}, false);
    alle(u" ! ", {u"!"}, false);
    alle(u" , ", {u","}, false);
    alle(u" - ", {u"-"}, false);
    // " * " holds the place of "<=" and ">=" so that the "<" and ">" rows cannot split them.
    alle(u" * ", {u"<=", u"KLEINER GLEICH", u"KLEINERGLEICH", u"KLEINER ODER GLEICH", u"SMALLER THAN OR EQUAL",
                  u"LESS THAN OR EQUAL", u"BIS ZUM", u"BIS ZU", u"BIS", u"TO"},
         false);
    // VOR DEM stands before VOR, which would otherwise leave DEM behind. KLEINER GLEICH has to be
    // handled by the row above before KLEINER is replaced here.
    alle(u" < ", {u"<", u"KLEINER ALS", u"früher als", u"SMALLER THAN", u"LESS THAN", u"EARLYER THAN", u"KLEINER",
                  u"SMALLER", u"LESS", u"VOR DEM", u"VOR"},
         false);
    // The placeholder must be resolved before the next row uses it again for ">=". "Nr bis 20"
    // became "Nr * 20" and turns into "Nr <= 20" here.
    alle(u" <= ", {u"*"}, false);
    alle(u" * ", {u">=", u"größer oder gleich", u"GREATER THAN OR EQUAL", u"LARGER THAN OR EQUAL",
                  u"MORE THAN OR EQUAL", u"größer gleich", u"AB DEM", u"AB", u"FROM"},
         false);
    ErsetzeWort(u"VON", u" * ", false, u"BIS", u"TO");
    ErsetzeWort(u"VOM", u" * ", false, u"BIS", u"TO");
    alle(u" > ", {u">", u"größer als", u"später als", u"GREATER THAN", u"LARGER THAN", u"MORE THAN", u" größer ",
                  u"GREATER", u"LARGER", u"MORE", u"NACH DEM", u"NACH"},
         false);
    alle(u" >= ", {u"*"}, false);
    // Two words become one token, which Regelsatz compares with VorWortOP to choose the match
    // operator.
    alle(u" BEGINNTMIT ", {u"BEGINNT MIT", u"STARTS WITH"}, false);
    alle(u" ENDETMIT ", {u"ENDET MIT", u"ENDS WITH"}, false);
    alle(u" NICHT ", {u"KEINE", u"KEIN", u"NOT", u"NO", u"OHNE", u"WITHOUT"}, false);
    alle(u" ZWISCHEN ", {u"BETWEEN"}, false);
    alle(u" SEIT ", {u"SINCE"}, false);
    alle(u" MIT ", {u"WITH"}, false);
    alle(u" UND ", {u"AND"}, false);
    alle(u" ODER ", {u"OR"}, false);
    alle(u" ALLE ", {u"ALL"}, false);
    // Worked and sent share one token. The forms in -EN lack the end flag, so they are replaced
    // only if another word follows.
    zeile(u" GESENDET ", {{u"VERSCHICKT", true}, {u"VERSCHICKTE", true}, {u"VERSCHICKTEN"}, {u"GESENDETE", true},
                          {u"GESENDETEN"}, {u"VERSENDET", true}, {u"VERSENDETE", true}, {u"VERSENDETEN"},
                          {u"GEARBEITET", true}, {u"GEARBEITETE", true}, {u"GEARBEITETEN"}, {u"SENT", true},
                          {u"WORKED", true}});
    zeile(u" EMPFANGEN ", {{u"EMPFANGENE", true}, {u"EMPFANGENEN"}, {u"BESTÄTIGT", true}, {u"BESTÄTIGTE", true},
                           {u"BESTÄTIGTEN"}, {u"EINGEGANGEN", true}, {u"EINGEGANGENE", true}, {u"EINGEGANGENEN"},
                           {u"RECEIVED", true}, {u"CONFIRMED", true}});
    alle(u" ENTHÄLT ", {u"CONTAIN", u"ENTHALTEN"}, false);
    alle(u" LETZTE ", {u"LETZTEN", u"LETZTER", u"LETZTES", u"LAST", u"PREVIOUS", u"NEUESTEN", u"NEUESTER",
                       u"NEUESTES", u"NEUESTE", u"JÜNGSTEN", u"JÜNGSTER", u"JÜNGSTES", u"JÜNGSTE", u"LATEST"},
         false);
    // The token does not last: the ordinal step further down turns ERSTE into "1.", so "first 10"
    // ends as "1. 10".
    alle(u" ERSTE ", {u"ERSTEN", u"ERSTER", u"ERSTES", u"FIRST", u"ÄLTESTEN", u"ÄLTESTER", u"ÄLTESTES", u"ÄLTESTE"},
         false);
    alle(u" CALL ", {u"CALLS", u"CALL SIGNS", u"CALL SIGN", u"RUFZEICHEN", u"RUFZ.", u"RUFZ"}, false);
    alle(u" QSO ", {u"SPOTS"}, false);
    // AddRegel turns this token and those of the following rows down to REMOTE back into call
    // suffixes, so their spelling must agree with its table.
    zeile(u" PORTABEL ", {{u"PORTABLE", true}, {u"PORTABLEN"}, {u"/P", true}, {u"P-QSOS", true}, {u"P-QSO", true},
                          {u"/P-QSOS", true}, {u"/P-QSO", true}});
    zeile(u" MARITIM ", {{u"SEE", true}, {u"SEE-QSO", true}, {u"SEE-QSOS", true}, {u"WASSER", true},
                         {u"WASSER-QSO", true}, {u"WASSER-QSOS", true}, {u"MARITIMEN"}, {u"MARITIME", true},
                         {u"SCHIFF", true}, {u"/MM", true}, {u"/MM-QSO", true}, {u"/MM-QSOS", true}, {u"MM", true},
                         {u"MM-QSO", true}, {u"MM-QSOS", true}, {u"NARITIM MOBILE"}});
    alle(u" AIR ", {u"AIR", u"AIR-QSO", u"AIR-QSOS", u"FLUGZEUG", u"FLUGZEUG-QSO", u"FLUGZEUG-QSOS", u"FLIGHT",
                    u"FLIGHT-QSO", u"FLIGHT-QSOS", u"FLUG", u"FLUG-QSO", u"FLUG-QSOS", u"AIRPLANE", u"AIRPLANE-QSO",
                    u"AIRPLANE-QSOS", u"/AM", u"/AM-QSO", u"/AM-QSOS"},
         true);
    zeile(u" MOBIL ", {{u"MOBIL", true}, {u"MOBIL-QSO", true}, {u"MOBIL-QSOS", true}, {u"FAHRZEUG", true},
                       {u"FAHRZEUG-QSO", true}, {u"FAHRZEUG-QSOS", true}, {u"AUTO", true}, {u"AUTO-QSO", true},
                       {u"AUTO-QSOS", true}, {u"MOBILE", true}, {u"MOBILEN"}, {u"KFZ", true}, {u"KFZ-QSO", true},
                       {u"KFZ-QSOS", true}, {u"/M", true}, {u"/M-QSO", true}, {u"/M-QSOS", true}});
    alle(u" QRP ", {u"/QRP", u"/QRP-QSO", u"/QRP-QSOS"}, true);
    alle(u" TRAINEE ", {u"/T", u"/T-QSO", u"/T-QSOS", u"AUSBILDUNG", u"AUSBILDUNGS-QSO", u"TRAINING"}, true);
    alle(u" REMOTE ", {u"/R", u"/R-QSO", u"/R-QSOS"}, true);
    alle(u" DAVON ", {u"OF WICH"}, false);

    // Number words.
    alle(u" 1 ", {u"EIN", u"EINS"}, false);
    // Starts at 2, as EIN and EINS cover 1, hence the index n - 2 below; the English list starts
    // at 1 and uses n - 1.
    const char16_t* const zahlDe[] = {u"ZWEI", u"DREI", u"VIER", u"fünf", u"SECHS", u"SIEBEN",
                                      u"ACHT", u"NEUN", u"ZEHN", u"ELF", u"ZWÖLF"};
    const char16_t* const zahlEn[] = {u"ONE", u"TWO", u"THREE", u"FOUR",   u"FIVE",   u"SIX",
                                      u"SEVEN", u"EIGHT", u"NINE", u"TEN", u"ELEVEN", u"TWELF"};
    // The point marks an ordinal: 3 gives " 3 " without it and " 3. " with it.
    auto zahl = [](int n, bool punkt) { return u" " + Strings().IntToStr(n) + (punkt ? u". " : u" "); };
    for (int n = 2; n <= 12; ++n) ErsetzeWort(zahlDe[n - 2], zahl(n, false), false);
    for (int n = 1; n <= 12; ++n) ErsetzeWort(zahlEn[n - 1], zahl(n, false), false);

    // German ordinals: the forms ending in "ER" and "EN" for 2 to 29, then 30 and 31.
    ErsetzeWort(u"ERSTE", u" 1. ", false);
    // Stems for 2 to 29, so the index is n - 2: DRITT at index 1 serves DRITTER and DRITTEN, which
    // both become "3.".
    const char16_t* const ordinalDe[] = {
        u"ZWEIT", u"DRITT", u"VIERT", u"fünft", u"SECHST", u"SIEBENT", u"ACHT", u"NEUNT", u"ZEHNT", u"ELFT",
        u"zwölft", u"DREIZEHNT", u"VIERZEHNT", u"fünfzehnt", u"SECHZEHNT", u"SIEBZEHNT", u"ACHTZEHNT",
        u"NEUNZEHNT", u"ZWANZIGST", u"EINUNDZWANZIGST", u"ZWEIUNDZWANZIGST", u"DREIUNDZWANZIGST",
        u"VIERUNDZWANZIGST", u"FÜNFUNDZWANZIGST", u"SECHSUNDZWANZIGST", u"SIEBENUNDZWANZIGST",
        u"ACHTUNDZWANZIGST", u"NEUNUNDZWANZIGST",
    };
    for (int n = 2; n <= 29; ++n) {
        const String stamm = ordinalDe[n - 2];
        // The sixth is listed with a blank after each form.
        const String nach = n == 6 ? u" " : u"";
        ErsetzeWort(stamm + u"ER" + nach, zahl(n, true), false);
        ErsetzeWort(stamm + u"EN" + nach, zahl(n, true), false);
    }
    alle(u" 30. ", {u"DREISSIGSTER", u"DREISSIGSTEN", u"DREIßIGSTER", u"DREIßIGSTEN"}, false);
    alle(u" 31. ", {u"EINUNDDREISSIGSTER", u"EINUNDDREISSIGSTEN", u"EINUNDDREIßIGSTER", u"EINUNDDREIßIGSTEN"}, false);

    // English ordinals; every one becomes its number with a point.
    ErsetzeWort(u"FIRST", u" 1. ", false);
    ErsetzeWort(u"SECOND", u" 2. ", false);
    ErsetzeWort(u"THIRD", u" 3. ", false);
    ErsetzeWort(u"FOURTH", u" 4. ", false);
    ErsetzeWort(u"FIVTH", u" 5. ", false);
    for (int n = 1; n <= 31; ++n) {
        const int e = n % 10;
        // 11, 12 and 13 take TH in spite of their last digit: 12 gives 12TH, while 22 gives 22ND.
        const char16_t* suffix = (n >= 11 && n <= 13) ? u"TH" : e == 1 ? u"ST" : e == 2 ? u"ND" : e == 3 ? u"RD" : u"TH";
        // 1st, 6th, 11th, 16th, 21st, 26th and 31st are listed with a blank after them.
        const bool blank = n % 5 == 1;
        ErsetzeWort(Strings().IntToStr(n) + suffix + (blank ? u" " : u""), zahl(n, true), false);
    }

    // Replacements carry their own blanks, so doubles arise where one lands beside another blank.
    for (int k = 0; k < 3; ++k) ErsetzePrim(u"  ", u" ");
    // A token at the start has a leading blank, which would hide DAVON from the prefix test in
    // VorbereitungAuswertung.
    Arbeitssuchbegriff = Strings().trim(Arbeitssuchbegriff);
}
