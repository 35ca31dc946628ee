// The split of a look-up's address line into the operator's name and the QTH, by rules of thumb
// for titles, nicknames, name suffixes, streets, postal codes and the US states.
#include "calls/web_call_fkt.h"

#include "core/settings/setups.h"
#include "online/web/web_ss.h"
#include "platform/rtl/sysutils.h"
#include "tables/districts/us_state_county.h"

namespace {

// Without a comma the whole text comes back, whereas VorKomma then answers an empty one. The split
// below relies on this difference: the last field survives NachKomma but reads as empty through
// VorKomma.
String NachKomma(const String& t) {
    const size_t p = t.find(u',');
    return p == String::npos ? t : t.substr(p + 1);
}

String VorKomma(const String& t) {
    const size_t p = t.find(u',');
    return p == String::npos ? String() : t.substr(0, p);
}

size_t Ziffern(const String& t) {
    size_t n = 0;
    for (Char c : t)
        if (c >= u'0' && c <= u'9') ++n;
    return n;
}

// Without settings the text stays as it is. With GrossKlein at 0 the first letter is still raised,
// but only a to z; an umlaut in front is left alone.
String Gross(const String& s) {
    String r = oSetups ? Setups().FuncGrossKlein(s) : s;
    if (oSetups && Setups().getWeitere()->GrossKlein == 0 && !r.empty() && r[0] >= u'a' && r[0] <= u'z') r[0] = Char(r[0] - 32);
    return r;
}

// One replacement is not enough: four blanks become two in the first round and one in the second.
String OhneDoppelblanks(String s) {
    while (s.find(u"  ") != String::npos) s = StringReplace(s, u"  ", u" ", rfReplaceAll);
    return s;
}

bool BeginntMitVia(const String& s) { return s.rfind(u"QSL via", 0) == 0 || s.rfind(u"Via", 0) == 0; }

// T up to and including its first blank; empty without one.
String BisBlank(const String& t) {
    const size_t p = t.find(u' ');
    return p == String::npos ? String() : t.substr(0, p + 1);
}

}  // namespace

// Peels the line field by field from the left: T is the rest, P the field just taken, A the one
// behind T. "Hans Muster, Anytown, TX 12345, USA" from a QRZ source gives the name Hans and the
// QTH Anytown. Both results are cleared first and stay empty for a withheld or blank address.
void TWebCallFkt::QRZAdresseZuNameQTH(const String& adresse, String& resName, String& resQTH, const String& vonwo,
                                      const String& scall, const String& sstate) const {
    WebSpur(u"TWebCallFkt.QRZAdresseZuNameQTH (" + vonwo + u" " + scall + u")");
    resName.clear();
    resQTH.clear();
    String T = adresse;
    const String sk = u"Silent Key ,silent Key,, , ,";
    // Everything up to and including the marker goes, so the name is looked for behind it.
    if (const size_t p = T.find(sk); p != String::npos) T = T.substr(p + sk.size());
    if (T == u"Details withheld by licensee's request" || Trim(T).empty()) return;
    const bool qrz = AnsiUpperCase(vonwo).find(u"QRZ") != String::npos;

    String name;
    if (T.find(u',') != String::npos) {
        String N = VorKomma(T);
        // Drops the last word, taken as the surname; a name of one word is kept.
        if (const size_t b = N.rfind(u' '); b != String::npos) {
            const String vorn = Trim(N.substr(0, b + 1));
            if (!vorn.empty()) N = vorn;
        }
        // DR.ING. has to come before DR., or the shorter title would match first and leave ING. in
        // the name.
        for (const char16_t* titel : {u"DR.ING.", u"DR.", u"DIPL.ING.", u"DIPL.-ING.", u"DIPL-ING.", u"DIPL- ING."}) {
            const String t = titel;
            if (AnsiUpperCase(N).rfind(t, 0) == 0) N.erase(0, t.size());
        }
        N = Trim(N);
        for (const char16_t* zusatz : {u"(FH)", u"(TH)"}) {
            const String z = zusatz;
            if (AnsiUpperCase(N).rfind(z, 0) == 0) N.erase(0, z.size());
        }
        // Removes a single letter at the end: "Hans J Muster" has become "Hans J" above and ends
        // as "Hans".
        if (N.size() > 4 && N[N.size() - 2] == u' ') N.resize(N.size() - 2);
        name = Gross(OhneDoppelblanks(Trim(N)));
    }

    T = NachKomma(T);
    String P = Trim(VorKomma(T));
    // A field in quotes is a nickname and is added to the name, quotes included.
    if (P.size() > 2 && P.front() == u'"' && P.back() == u'"') {
        name += u" \"" + Gross(P.substr(1, P.size() - 2)) + u"\"";
        T = Trim(NachKomma(T));
        T = Trim(NachKomma(T));
        P = Trim(VorKomma(T));
    }
    const String PG = AnsiUpperCase(P);
    // Such a field belongs to the person, not to the address, and is skipped. The test for STR
    // keeps a street like "Dr.-Muster-Str. 5".
    if (PG == u"JR" || PG == u"SR" || P.find(u'(') != String::npos ||
        (PG.find(u"DR.") != String::npos && PG.find(u"STR") == String::npos)) {
        T = Trim(NachKomma(T));
        P = Trim(VorKomma(T));
    }
    const size_t D = Ziffern(P);
    T = Trim(NachKomma(T));
    // P is nothing but a number. For calls with R or U the field right behind it is the place, and
    // P gets it too, so that the QRZ fallback below does not bring the number back.
    if (D > 0 && D == P.size()) {
        const String c = AnsiUpperCase(scall);
        if (!c.empty() && (c[0] == u'R' || c[0] == u'U')) {
            T = Trim(VorKomma(T));
            P = T;
        } else {
            P = Trim(VorKomma(T));
            T = Trim(NachKomma(T));
        }
    } else {
        const String v = VorKomma(T);
        // A short piece with a digit, such as "12a", is taken for a house number and skipped.
        if (v.size() < 4 && Ziffern(v) > 0) T = NachKomma(T);
    }
    // A must be read before T is cut to its first field. It stays empty unless another comma
    // follows it.
    String A = NachKomma(T);
    if (T.find(u',') != String::npos) T = VorKomma(T);
    A = Trim(VorKomma(A));
    if (qrz) {
        // With too few fields left the place is the one before: in the example T is "TX 12345" and
        // goes back to "Anytown".
        if (A.empty()) T = P;
        const String tk = AnsiLowerCase(T);
        if (!A.empty() && !P.empty() && !T.empty() &&
            (tk.find(u"strasse") != String::npos || tk.find(u"platz") != String::npos || tk.find(u"str.") != String::npos))
            T = A;
    }

    String qth;
    // Takes T word by word and leaves out words with digits: "10115 Berlin" becomes "Berlin". A
    // single word has no blank, so BisBlank gives nothing and the word is added at the end as S.
    String W = BisBlank(T);
    if (Ziffern(W) == 0) {
        qth = Gross(W);
        if (BeginntMitVia(qth)) qth.clear();
    }
    T = Trim(T.substr(W.size()));
    W = BisBlank(T);
    if (Ziffern(W) == 0) {
        qth = Gross(qth + u" " + W);
        if (BeginntMitVia(qth)) qth.clear();
    }
    T = T.substr(W.size());
    String S = Trim(T);
    if (const size_t b = S.find(u' '); b != String::npos) {
        S = S.substr(0, b);
        const size_t tb = T.find(u' ');
        T = tb == String::npos ? String() : T.substr(tb + 1);
        if (Ziffern(S) == 0) qth += u" " + S;
        S = Trim(T);
    }
    if (Ziffern(S) == 0) qth += u" " + S;

    // Last resort for an address that names only the state: the abbreviation has to stand between
    // a comma and a blank, as in ", TX ".
    if (!sstate.empty() && Trim(qth).empty() &&
        AnsiUpperCase(adresse).find(u", " + AnsiUpperCase(sstate) + u" ") != String::npos) {
        TdbUSStateCounty st(eUSState, eTreiberSQLite);
        if (st.FindeState(AnsiUpperCase(sstate))) qth = AnsiLowerCase(st.Name());
    }
    qth = Gross(OhneDoppelblanks(Trim(qth)));
    // Tested once more, because the later words were added after the first checks.
    if (qth.rfind(u"QSL via", 0) == 0) qth.clear();
    resName = name;
    resQTH = qth;
}
