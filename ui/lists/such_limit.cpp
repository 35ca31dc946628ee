// Limit and grouping words of the search: the last ten, the first, all; ten countries, all bands.
#include "ui/lists/such_regel_manager.h"

#include "ui/lists/such_hilfen.h"

using namespace kv::detail;

namespace {

// Expects the word in upper case, since the comparison is exact. Pass 2 of SucheLimit uses this
// test; pass 3 compares with the same words except the bare "1".
bool IstLimitwort(const String& w) { return w == u"LETZTE" || w == u"ERSTE" || w == u"1." || w == u"1"; }

// The whole-word occurrences of `wort` as written (exact case) are replaced by `durch`.
String ErsetzeGanzesWort(const String& text, const String& wort, const String& durch) {
    // An empty word would be found at the current position and a = p + 0 would not advance, so the
    // loop might not end.
    if (wort.empty()) return text;
    String r;
    std::size_t a = 0;
    for (;;) {
        std::size_t p = text.find(wort, a);
        // A hit inside a longer word is skipped: "QSO" in "QSOS QSO" is found at 0, rejected
        // because an S follows, and accepted at 5.
        while (p != String::npos && !((p == 0 || text[p - 1] == u' ') &&
                                      (p + wort.size() == text.size() || text[p + wort.size()] == u' ')))
            p = text.find(wort, p + 1);
        if (p == String::npos) return r + text.substr(a);
        // The blanks around the word stay, so an empty `durch` leaves two in a row; SucheLimit
        // folds them after pass 1.
        r += text.substr(a, p - a) + durch;
        a = p + wort.size();
    }
}

// The first whole-word occurrence of the upper-case word w in the text, as written there.
String WieGeschrieben(const String& text, const String& w) {
    const std::vector<String> ws = Woerter(text);
    for (const String& x : ws)
        if (Gross(x) == w) return x;
    return String();
}

}  // namespace

// Takes one limit or grouping phrase out of Arbeitssuchbegriff. LETZTE makes limit negative, a
// number without it stays positive, and ALLE leaves 0. The first phrase recognised in passes 2 to
// 4 ends the method, so a limit found before pass 4 excludes grouping.
void TqkSuchRegelManager::SucheLimit() {
    limit = 0;
    groupby_GlobCNr = 0;
    groupby_Feldname.clear();
    String& A = Arbeitssuchbegriff;
    std::vector<String> w = Woerter(Gross(A));
    // w is an upper-case copy of A's words, so it has to be refilled after a change of A before
    // its positions are used again.
    auto neu = [&] { w = Woerter(Gross(A)); };
    std::vector<String> nomen;
    for (const String& n : Teile(Gross(suchname), u','))
        if (!n.empty()) nomen.push_back(n);

    // Pass 1: a word in front of a noun moves behind the phrase; "10-QSOS" becomes "QSOS 10".
    for (const String& N : nomen) {
        const std::size_t anzahl = w.size();
        // The first bound keeps a word appended to a grown text from being visited; the second is
        // needed because removing a repeated word shortens w.
        for (std::size_t i = 0; i < anzahl && i < w.size(); ++i) {
            const std::size_t strich = w[i].find(u"-" + N);
            if (strich != String::npos) {
                const std::size_t m = w[i].find(u'-');
                const String geschrieben = WieGeschrieben(A, w[i]);
                if (geschrieben.empty()) continue;
                A = ErsetzeGanzesWort(A, geschrieben, w[i].substr(m + 1)) + u" " + w[i].substr(0, m);
                neu();
            } else if (w[i] == N && i >= 1 && w[i - 1] != u"ALLE" && w[i - 1] != u"LETZTE" && w[i - 1] != u"ERSTE" &&
                       !IstZahlLose(w[i - 1])) {
                // ALLE, LETZTE, ERSTE and numbers are exempt because pass 2 reads them in front of
                // the noun. Other words move: "DL QSOS" becomes "QSOS DL".
                const String vor = w[i - 1];
                const String geschrieben = WieGeschrieben(A, vor);
                if (geschrieben.empty()) continue;
                A = ErsetzeGanzesWort(A, geschrieben, String()) + u" " + vor;
                neu();
            }
        }
    }
    A = OhneDoppelteBlanks(Strings().trim(A));
    neu();

    auto entferne = [&](const String& phrase) { LoescheWort(phrase); };
    // Cuts the first k words of the working text.
    auto ohneErste = [&](std::size_t k) {
        // Splits A itself and not w, so the remaining words keep the user's spelling.
        std::vector<String> rest = Woerter(A);
        A = Verbinde(rest, k, rest.size());
    };

    // Pass 2: limit phrases in front of a noun.
    for (const String& N : nomen) {
        for (std::size_t i = 1; i < w.size(); ++i) {
            if (w[i] != N) continue;
            const String P = w[i - 1];
            const String P2 = i >= 2 ? w[i - 2] : String();
            if (P == u"ALLE") {
                limit = 0;
                String phrase = u"ALLE " + N;
                if (i >= 2 && IstLimitwort(P2)) phrase = P2 + u" " + phrase;
                entferne(phrase);
                return;
            }
            // "10 QSOS" gives 10, "LETZTE 10 QSOS" gives -10; the limit word goes into the phrase
            // so that it is deleted too.
            if (IstZahlStreng(P)) {
                limit = Strings().StrToInt_(P);
                String phrase = P + u" " + N;
                if (i >= 2 && IstLimitwort(P2)) {
                    phrase = P2 + u" " + phrase;
                    if (P2 == u"LETZTE") limit = -limit;
                }
                entferne(phrase);
                return;
            }
            // The same with the number in front: "10 LETZTE QSOS" gives -10, and "LETZTE QSOS"
            // without a number gives -1.
            if (IstLimitwort(P)) {
                limit = 1;
                String phrase = P + u" " + N;
                if (i >= 2 && IstZahlStreng(P2)) {
                    limit = Strings().StrToInt_(P2);
                    phrase = P2 + u" " + phrase;
                }
                if (P == u"LETZTE") limit = -limit;
                entferne(phrase);
                return;
            }
        }
        // With at least two words behind it, a leading noun is dropped and the rest is the search:
        // "QSOS MIT DL" leaves "MIT DL", and passes 3 and 4 are skipped.
        if (w.size() > 2 && w[0] == N) {
            limit = 0;
            ohneErste(1);
            return;
        }
    }

    // Pass 3: limit words at the end of the text.
    if (!w.empty()) {
        const String L = w.back();
        if (L == u"LETZTE" || L == u"ERSTE" || L == u"1.") {
            limit = 1;
            String phrase = L;
            // "DL 10 LETZTE" gives -10 and "DL LETZTE" gives -1; "DL" remains in both.
            if (w.size() >= 2 && IstZahlStreng(w[w.size() - 2])) {
                limit = Strings().StrToInt_(w[w.size() - 2]);
                phrase = w[w.size() - 2] + u" " + L;
            }
            if (L == u"LETZTE") limit = -limit;
            entferne(phrase);
            return;
        }
        if (w.size() >= 2) {
            const String S = w[w.size() - 2];
            if (S == u"LETZTE" || S == u"ERSTE" || S == u"1.") {
                limit = 1;
                String phrase = S;
                // The number may follow or precede the limit word: "DL LETZTE 10" and "10 LETZTE
                // DL" both give -10.
                if (IstZahlStreng(L)) {
                    limit = Strings().StrToInt_(L);
                    phrase = S + u" " + L;
                } else if (w.size() >= 3 && IstZahlStreng(w[w.size() - 3])) {
                    limit = Strings().StrToInt_(w[w.size() - 3]);
                    phrase = w[w.size() - 3] + u" " + S;
                }
                if (S == u"LETZTE") limit = -limit;
                entferne(phrase);
                return;
            }
        }
    }

    // Pass 4: grouping by a registered field.
    A = OhneDoppelteBlanks(Strings().trim(A));
    neu();
    for (const String& reg : Teile(groupbysuchnamen, u';')) {
        if (reg.empty()) continue;
        // An entry has the form number:field:name,name; one with fewer than two colons is skipped.
        const std::size_t d1 = reg.find(u':');
        if (d1 == String::npos) continue;
        const std::size_t d2 = reg.find(u':', d1 + 1);
        if (d2 == String::npos) continue;
        const Integer nr = Strings().StrToInt_(reg.substr(0, d1));
        const String feld = reg.substr(d1 + 1, d2 - d1 - 1);
        auto nimm = [&] {
            groupby_GlobCNr = nr;
            groupby_Feldname = feld;
        };
        for (const String& name : Teile(reg.substr(d2 + 1), u',')) {
            if (name.empty()) continue;
            const String M = Gross(Strings().trim(name));
            // A registered name also matches with an S added, so "Band" accepts BAND and BANDS.
            auto passt = [&](const String& x) { return x == M || x == M + u"S"; };
            if (w.empty()) return;
            if (passt(w[0])) {
                nimm();
                ohneErste(1);
                return;
            }
            if (w.size() >= 2 && IstZahlLose(w[0]) && passt(w[1])) {
                nimm();
                limit = Strings().StrToInt_(w[0]);
                ohneErste(2);
                return;
            }
            if (w.size() >= 2 && w[0] == u"ALLE" && passt(w[1])) {
                nimm();
                ohneErste(2);
                return;
            }
            if (w.size() >= 3 && (w[1] == u"EMPFANGEN" || w[1] == u"GESENDET") && passt(w[2]) &&
                (IstZahlLose(w[0]) || w[0] == u"ALLE")) {
                nimm();
                if (w[0] != u"ALLE") limit = Strings().StrToInt_(w[0]);
                // The direction word is still a search condition, so it returns at the end: "10
                // EMPFANGEN BANDS DL" becomes "DL EMPFANGEN" with limit 10.
                const String zweites = w[1];
                ohneErste(3);
                A = Strings().trim(A + u" " + zweites);
                return;
            }
        }
    }
}
