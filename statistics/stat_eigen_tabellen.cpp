/*
 * Finds definitions and stored values, and turns the list's band and mode numbers into the
 * one-letter codes of the band and mode tables and back. The two sorted getters read the chosen
 * bands and modes of the current record, so it has to be positioned first, for example through
 * FindeTypName.
 */
#include "statistics/stat_eigen_tabellen.h"

#include "foundation/string_toolkit.h"
#include "tables/ref/band_table.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

bool TdbStatListe::FindeTypName(Char typ, const String& Name) {
    return FindeListe(typ, Name, true);
}

Integer TdbStatListe::BandCode2StatlisteNr(Char bc) {
    // Here "r" and "s" are swapped against the alphabet, where "r" would be 18, so both must be
    // caught before the general rule.
    if (bc == u'r') return 19;
    if (bc == u's') return 18;
    if (bc >= u'a' && bc <= u'z') return Integer(bc - u'a') + 1;
    return 0;
}

Char TdbStatListe::StatlisteNr2BandCode(Integer i) {
    if (i == 19) return u'r';
    if (i == 18) return u's';
    if (i >= 1 && i <= 26) return Char(u'a' + i - 1);
    return u' ';
}

Integer TdbStatListe::ModeCode2StatlisteNr(Char mc) {
    return mc >= u'a' && mc <= u'm' ? Integer(mc - u'a') + 1 : 0;
}

Char TdbStatListe::StatlisteNr2ModeCode(Integer i) { return i >= 1 && i <= 13 ? Char(u'a' + i - 1) : u' '; }

String TdbStatListe::GetBaenderSortiert() const {
    std::vector<std::pair<long long, Char>> b;
    // The test i >= 1 ends the loop at once when the lower bound lies below 1.
    for (Integer i = lowBaender(); i >= 1 && i <= highBaender(); ++i) {
        if (!getBaender(i)) continue;
        const Char c = StatlisteNr2BandCode(i);
        if (c == u' ') continue;
        b.emplace_back(std::llround(Baender().GetFreqWert(Baender().BandC2Index(c), u"")), c);
    }
    std::sort(b.begin(), b.end());
    String s;
    for (const auto& [f, c] : b) s += c;
    return s;
}

String TdbStatListe::GetModiSortiert() const {
    String s;
    for (Integer i = lowModi(); i >= 1 && i <= highModi(); ++i)
        if (getModi(i) && StatlisteNr2ModeCode(i) != u' ') s += StatlisteNr2ModeCode(i);
    std::sort(s.begin(), s.end());
    return s;
}

bool TdbSpecTemp::FindeWert(const String& s) {
    return FindeWertPrim(s, true);
}
