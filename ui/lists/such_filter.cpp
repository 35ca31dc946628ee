// Condition builders of the search: one field, comparison and value (GetFilter), and the value
// kinds that need more than one condition (countries, prefixes, districts, satellites, dates and
// periods, band codes, modes). Every single condition comes from ToMatchQSO.ErstelleSQL.
#include "ui/lists/such_regel_manager.h"

#include "foundation/dates.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"
#include "tables/qso/qso_typen.h"
#include "tables/ref/mode_table.h"
#include "ui/lists/satelliten_suche_rolle.h"
#include "ui/lists/such_hilfen.h"

using namespace kv::detail;

namespace {

// The loops below start with an empty condition and rely on an empty side adding no stray OR.
String Oder(const String& a, const String& b) { return Strings().strCombine(u"OR", a, b); }

// German umlauts and sharp s written out, in this order.
String Umlautfrei(String s) {
    // Small letters are replaced by capitals too: "Köln" becomes "KOEln".
    static const std::pair<const char16_t*, const char16_t*> tafel[] = {
        {u"ä", u"AE"}, {u"ö", u"OE"}, {u"ü", u"UE"}, {u"ß", u"SS"}, {u"Ä", u"AE"}, {u"Ö", u"OE"}, {u"Ü", u"UE"}};
    for (const auto& [a, b] : tafel) s = Strings().strErsetze(s, a, b);
    return s;
}

}  // namespace

// A number other than 0 picks the column through dbprojectfest, and Feldname is then ignored; with
// 0 the name decides.
String TqkSuchRegelManager::SQL(Integer GlobCNr, const String& Feldname, enumMatchOperator e, enumStrTest test,
                                const String& wert) const {
    if (GlobCNr != 0) return matcher_.ErstelleSQL(GlobCNr, e, wert, dbprojectfest, querytable, test);
    return matcher_.ErstelleSQL(0, Feldname, e, wert, querytable, test);
}

// Builds the condition for one value and, if the value has umlauts or a sharp s, joins it by OR
// with a second one for the written-out spelling. "Köln" so searches for "Köln" or "KOEln".
String TqkSuchRegelManager::GetFilter(Integer GlobCNr, const String& FeldnameIn, enumMatchOperator e,
                                      enumStrTest test, const String& wert) const {
    // DXCCundPrefix is no column of its own: it means DXCC plus the demand that Prefix contains no
    // underscore.
    const bool mitPrefix = FeldnameIn == u"DXCCundPrefix";
    const String Feldname = mitPrefix ? String(u"DXCC") : FeldnameIn;
    String c = SQL(GlobCNr, Feldname, e, test, wert);
    auto ohneUnterstrich = [&](const String& x) {
        return u"(" + x + u") AND " + SQL(0, u"Prefix", eMatchEnthaeltNicht, eStrNoTest, u"_");
    };
    if (mitPrefix && !c.empty()) c = ohneUnterstrich(c);
    // The tests for empty and not empty do not depend on a value, so a second spelling would add
    // nothing.
    if (e != eMatchLeer && e != eMatchNichtLeer) {
        const String gefaltet = Umlautfrei(wert);
        if (gefaltet != wert) {
            const String zweite = SQL(GlobCNr, Feldname, e, test, gefaltet);
            const String beide = Oder(c, zweite);
            // The brackets keep the OR together when a caller adds an AND.
            c = beide.empty() ? String() : u"(" + beide + u")";
        }
    }
    return c;
}

// Finds countries by a ready list, by country name or, failing both, by the start of the prefix.
// An empty result means that no condition could be built.
String TqkSuchRegelManager::ErstelleDXCCFilter(bool perNummer, const String& FeldnameIn, Integer minLaenge,
                                               const String& suchwort) const {
    const bool mitPrefix = FeldnameIn == u"DXCCundPrefix";
    String spalte = mitPrefix ? String(u"DXCC") : FeldnameIn;
    if (perNummer && dbprojectfest) spalte = dbprojectfest->GlobCNr2Feldname(3);
    String liste;
    // A word with a semicolon is already a list of entries and is used as it stands. Others are
    // looked up among the country names only when longer than minLaenge: with 3, a word of four
    // letters is, one of three is not.
    if (Enthaelt(suchwort, u";")) liste = suchwort;
    else if (static_cast<Integer>(suchwort.size()) > minLaenge) liste = Prefix().FindeSuchwortInCountrynamen(suchwort, true);
    String c;
    if (!liste.empty()) {
        for (const String& eintrag : Woerter(liste)) {
            // Only the part before the first semicolon is compared, so "DL;Germany" searches for
            // "DL".
            const String P = Strings().trim(Teile(eintrag, u';').front());
            if (!P.empty()) c = Oder(c, GetFilter(0, spalte, eMatchGleich, eStrNoTest, P));
        }
    } else {
        const String W = Gross(suchwort);
        TdbPrefix db(ePrefix);
        // The word is used as the beginning of the column's value only when FindeDXCC returns 0
        // for it.
        if (!W.empty() && db.FindeDXCC(W, true) == 0) c = GetFilter(0, spalte, eMatchBeginntMit, eStrNoTest, W);
    }
    // The conditions above were built with the plain column name, so the underscore rule is added
    // here once, around the whole OR chain.
    if (mitPrefix && !perNummer && !c.empty())
        c = u"(" + c + u") AND " + GetFilter(0, u"Prefix", eMatchEnthaeltNicht, eStrNoTest, u"_");
    return c;
}

// Accepts a record if either its prefix or its country is among those found for the word, and
// shuts out prefixes with an underscore.
String TqkSuchRegelManager::ErstelleDXCCAlleFilter(const String& suchwort) const {
    String dxccs, prefixe;
    Prefix().FindeAlleDXCCAusSuchwort(suchwort, dxccs, prefixe);
    String c;
    for (const String& p : Teile(prefixe, u','))
        if (!p.empty()) c = Oder(c, GetFilter(0, u"Prefix", eMatchGleich, eStrNoTest, p));
    for (const String& d : Teile(dxccs, u','))
        if (!d.empty()) c = Oder(c, GetFilter(0, u"DXCC", eMatchGleich, eStrNoTest, d));
    // Without this exit an empty bracket would stand before the AND.
    if (c.empty()) return c;
    return u"(" + c + u") AND " + GetFilter(0, u"Prefix", eMatchEnthaeltNicht, eStrNoTest, u"_");
}

String TqkSuchRegelManager::ErstelleSatFilter(const String& suchwort) const {
    String c;
    // Each name is followed by a comma, so splitting leaves an empty last piece, which is skipped.
    for (const String& name : Teile(SatellitenSuche().FindeAlleSatAusSuchwort(suchwort), u','))
        if (!name.empty()) c = Oder(c, GetFilter(0, u"Name", eMatchEnthaelt, eStrNoTest, name));
    return c;
}

// Turns one or two district letters into ranges of numbers within DL; any other length, or a
// missing column, gives an empty condition.
String TqkSuchRegelManager::ErstelleDOKFilter(bool perNummer, const String& DOKFeldIn, const String& DXCCFeldIn,
                                              const String& suchwort) const {
    String dok = DOKFeldIn, dxcc = DXCCFeldIn;
    if (perNummer && dbprojectfest) {
        dok = dbprojectfest->GlobCNr2Feldname(7);
        dxcc = dbprojectfest->GlobCNr2Feldname(3);
    }
    if (dok.empty() || dxcc.empty()) return String();
    // Number signs do not count: "#AB" is treated as "AB".
    const String w = Strings().strErsetze(suchwort, u"#", u"");
    if (w.empty() || w.size() >= 3) return String();
    // For the letter A: at least "A01", at most "A99", and the country equal to "DL".
    auto distrikt = [&](Char b) {
        const String L = matcher_.ErstelleSQL(0, dok, eMatchGroesserGleich, String(1, b) + u"01", querytable, eStrNoTest);
        const String H = matcher_.ErstelleSQL(0, dok, eMatchKleinerGleich, String(1, b) + u"99", querytable, eStrNoTest);
        const String X = matcher_.ErstelleSQL(0, dxcc, eMatchGleich, u"DL", querytable, eStrNoTest);
        return u"(" + L + u" AND " + H + u" AND " + X + u")";
    };
    String c = distrikt(w[0]);
    // The two ranges are joined without outer brackets, so a caller that adds an AND must put them
    // itself.
    if (w.size() == 2) c = c + u" OR " + distrikt(w[1]);
    return c;
}

// Turns a period or a single day into a date condition. A text that is neither gives an empty
// result.
String TqkSuchRegelManager::Datum2Regel(const String& datum, const String& Feldname, enumStrTest test, enumWortOP op,
                                        enumZwischen zwischen) const {
    // An empty field name means the project's own column, chosen by number; without a project the
    // empty name is passed on.
    const bool perNummer = Feldname.empty() && dbprojectfest;
    auto bed = [&](enumMatchOperator e, const String& wert) {
        return GetFilter(perNummer ? 1 : 0, perNummer ? String() : Feldname, e, eStrNoTest, wert);
    };
    // The value must be written the way the column stores its dates, which test tells.
    auto form = [&](Integer d) -> String {
        if (test == eStrDatumYMD) return Dates().DateToDateString(d, u"yyyymmdd");
        if (test == eStrDatumDate) return Dates().DateToSortString(d, false);
        return Dates().DateToDateString(d, u"yyyy-mm-dd");
    };
    Integer von = 0, bis = 0;
    Dates().GetZeitraum(datum, von, bis);
    // A period has two ends, and the operator picks the one that counts. For 2023-01-01 to
    // 2023-12-31, "greater" compares with the last day and "less" with the first, so the period
    // itself is left out; the inclusive operators take it in.
    if (von > 0 && bis > 0) {
        switch (op) {
        case eWortGroesserGleich: return bed(eMatchGroesserGleich, form(von));
        case eWortGroesserAls: return bed(eMatchGroesserAls, form(bis));
        case eWortKleinerGleich: return bed(eMatchKleinerGleich, form(bis));
        case eWortKleinerAls: return bed(eMatchKleinerAls, form(von));
        default: {
            const String a = bed(eMatchGroesserGleich, form(von));
            const String b = bed(eMatchKleinerGleich, form(bis));
            // Half a range would match far too much, so none is returned.
            if (a.empty() || b.empty()) return String();
            return u"(" + a + u" AND " + b + u")";
        }
        }
    }
    String tag = datum;
    // Today and yesterday are taken in UTC.
    if (tag == u"AKTTAG") tag = Dates().TodayStringUTC(u"yyyy-mm-dd");
    else if (tag == u"VORTAG") tag = Dates().DateToDateString(Dates().TodayUTC() - 1, u"yyyy-mm-dd");
    const Integer d = Dates().DateStringToDate(tag, u"yyyy-mm-dd");
    if (d == BadDate || d <= 0) return String();
    const String wert = form(d);
    switch (op) {
    case eWortGroesserGleich: return bed(eMatchGroesserGleich, wert);
    // As the start of a between range the strict comparison becomes inclusive, so the given day
    // belongs to the range; the end is treated likewise below.
    case eWortGroesserAls: return bed(zwischen == eZwischenVon ? eMatchGroesserGleich : eMatchGroesserAls, wert);
    case eWortKleinerGleich: return bed(eMatchKleinerGleich, wert);
    case eWortKleinerAls: return bed(zwischen == eZwischenBis ? eMatchKleinerGleich : eMatchKleinerAls, wert);
    default: return bed(eMatchGleich, wert);
    }
}

// Treats every character of codes as a band code of its own and compares the column with each.
String TqkSuchRegelManager::Bandcodes2Regel(const String& codes, const String& Feldname, enumStrTest test,
                                            enumWortOP op) const {
    (void)test;
    const bool perNummer = Feldname.empty() && dbprojectfest;
    enumMatchOperator e = eMatchGleich;
    switch (op) {
    case eWortGroesserGleich: e = eMatchGroesserGleich; break;
    case eWortGroesserAls: e = eMatchGroesserAls; break;
    case eWortKleinerGleich: e = eMatchKleinerGleich; break;
    case eWortKleinerAls: e = eMatchKleinerAls; break;
    default: break;
    }
    // Equal codes are alternatives, but a limit has to hold against each code: "ab" gives = a OR =
    // b, yet >= a AND >= b.
    const String verbinder = e == eMatchGleich ? u"OR" : u"AND";
    String c;
    for (Char z : Strings().AnsiLowerCase(codes)) {
        const String b = GetFilter(perNummer ? 15 : 0, perNummer ? String() : Feldname, e, eStrNoTest, String(1, z));
        c = Strings().strCombine(verbinder, c, b);
    }
    return c;
}

String TqkSuchRegelManager::Modi2Regel(const String& mode, const String& Feldname) const {
    const bool perNummer = Feldname.empty() && dbprojectfest;
    // A blank code means that the text is no known mode name, so its letters are taken one by one
    // as mode codes, any of which may match. A known name is compared whole, by number in another
    // column.
    if (Modi().GetModeCode(mode) == u' ') {
        String c;
        for (Char z : Strings().AnsiLowerCase(mode))
            c = Oder(c, GetFilter(perNummer ? 14 : 0, perNummer ? String() : Feldname, eMatchGleich, eStrNoTest,
                                  String(1, z)));
        return c;
    }
    return GetFilter(perNummer ? 16 : 0, perNummer ? String() : Feldname, eMatchGleich, eStrNoTest, mode);
}
