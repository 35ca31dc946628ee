/*
 * Builds the picker lines in two passes. The first writes one text per field with its caption and,
 * for the grouped form, its numbers in brackets behind it. The second cuts those texts apart again
 * to find the rank, sorts them and puts the headings in between; an ungrouped list is done after
 * the first pass. The lookups at the end read finished "(number)  caption" lines, so the line form
 * and the bracket reader have to change together.
 */
#include "tables/columns/field_pickers.h"

#include "tables/columns/column_numbers.h"

#include <algorithm>
#include <string>

namespace {

String Trimmen(const String& s) {
    size_t a = 0, b = s.size();
    while (a < b && s[a] <= u' ') ++a;
    while (b > a && s[b - 1] <= u' ') --b;
    return s.substr(a, b - a);
}

// Pads with leading zeros but does not cut: 7 with two places gives "07", with 0 places "7".
String Zahl(int n, int stellen) {
    std::string s = std::to_string(n);
    while (static_cast<int>(s.size()) < stellen) s.insert(s.begin(), '0');
    return String(s.begin(), s.end());
}

bool NurZiffern(const String& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; });
}

// The limit of six digits keeps the sum inside an int; empty or other text gives -1.
int ZuZahl(const String& s) {
    if (!NurZiffern(s) || s.size() > 6) return -1;
    int n = 0;
    for (char16_t c : s) n = n * 10 + (c - u'0');
    return n;
}

// The text between the "(" at or after `ab` and the next ")"; `zu` receives the ")" position.
bool Klammer(const String& s, size_t ab, String& innen, size_t& auf, size_t& zu) {
    auf = s.find(u'(', ab);
    if (auf == String::npos) return false;
    zu = s.find(u')', auf);
    if (zu == String::npos) return false;
    innen = s.substr(auf + 1, zu - auf - 1);
    return true;
}

} // namespace

std::vector<String> MatchItemsAktuell(const TMatchQuelle& q, Byte e, bool nurSQLFelder) {
    std::vector<String> ts;
    const bool gruppiert = (e & kFnGruppiert) != 0;
    const bool mitNummer = (e & kFnMitNummer) != 0;
    int mm = 0;
    for (int nr = 1; nr <= 100; ++nr) {
        if (nurSQLFelder && !(q.IstSQLFeld && q.IstSQLFeld(nr))) continue;
        const String cap = q.Feldname ? q.Feldname(nr, e) : String();
        if (cap.empty()) continue;
        const bool verborgen = gruppiert && (nr == 44 || nr == 83 || (!q.SWLMode && (nr == 45 || nr == 48)));
        if (!verborgen) {
            const String nn = Zahl(nr, 2);
            if (mitNummer) ts.push_back(gruppiert ? cap + u"(" + nn + u")" : u"(" + nn + u")  " + cap);
            else ts.push_back(gruppiert ? cap + u"(" + nn + u")[" + Zahl(mm, 0) + u"]" : cap);
        }
        // Hidden columns use up a number too, so the bracketed number stays the zero-based
        // position in the ungrouped list: after a field with [5] and a hidden one, the next gets
        // [7].
        ++mm;
    }
    if (!gruppiert) return ts;

    struct Zeile {
        String sortText;
        char16_t gruppe;
        String caption, nummer;
    };
    std::vector<Zeile> zeilen;
    for (const String& z : ts) {
        String innen;
        size_t auf = 0, zu = 0;
        if (!Klammer(z, 0, innen, auf, zu)) continue;
        String cap = Trimmen(z.substr(0, auf));
        // A caption may hold brackets of its own. In "Name (xy)(05)[4]" the first pair is not two
        // digits, so it stays in the caption and the next pair gives the column number 05.
        if (innen.size() != 2 || !NurZiffern(innen)) {
            if (innen != u"**") {
                cap = Trimmen(z.substr(0, zu + 1));
                if (!Klammer(z, zu + 1, innen, auf, zu)) continue;
            }
        }
        const String rang = innen == u"**" ? String(u"F05") : GlobCNr2FeldrangAktuell(ZuZahl(innen), q.LC);
        if (rang.empty()) continue;
        String nummer = innen;
        if (!mitNummer) {
            const size_t a = z.find(u'[', zu);
            const size_t b = a == String::npos ? a : z.find(u']', a);
            nummer = b == String::npos ? String() : z.substr(a + 1, b - a - 1);
        }
        // Only the letter of the rank goes into the sort text, so the lines of a group stand in
        // the order of their captions.
        zeilen.push_back({String(1, rang[0]) + z, rang[0], cap, nummer});
    }
    std::sort(zeilen.begin(), zeilen.end(), [](const Zeile& a, const Zeile& b) { return a.sortText < b.sortText; });
    ts.clear();
    char16_t vorher = 0;
    for (const auto& z : zeilen) {
        if (z.gruppe != vorher) ts.push_back(GruppenUeberschrift(z.gruppe));
        vorher = z.gruppe;
        ts.push_back(u"(" + z.nummer + u")  " + z.caption);
    }
    return ts;
}

int GruppenZeilenNummer(const String& zeile) {
    String innen;
    size_t auf = 0, zu = 0;
    if (!Klammer(zeile, 0, innen, auf, zu)) return -1;
    return ZuZahl(innen);
}

String GruppenFeldCaption(const std::vector<String>& zeilen, int index) {
    for (const String& z : zeilen) {
        if (GruppenZeilenNummer(z) != index) continue;
        const size_t zu = z.find(u')');
        return Trimmen(z.substr(zu + 1));
    }
    return String();
}
