/*
 * Judges one spot line against the user's settings: the 20 search entries with their pairings, the
 * VIP terms, the exclusions and the gate of the alarm sound. ClusterSuchTreffer runs the entries
 * through ClusterSuchEintrag, lets the extra conditions and negative options take hits away, and
 * turns to the VIP terms when no hit is left. The two list classes split their setting in the
 * constructor and afterwards just read the result, so a changed setting needs a new object.
 * Nothing carries over from one line to the next.
 */
#include "cluster/cluster_suche.h"

#include "cluster/cluster_tabellen.h"
#include "foundation/dates.h"
#include "platform/rtl/sysutils.h"
#include "platform/rtl/textconv.h"

#include <array>

namespace {

// The term as a word of the trimmed comment: inside between blanks, at its start or its end.
bool AlsWortInBemerkung(const String& bemerkung, const String& term) {
    const String b = Trim(bemerkung);
    return b.find(u" " + term + u" ") != String::npos || b.starts_with(term + u" ") || b.ends_with(u" " + term);
}

}  // namespace

// The terms are alternatives. `flag` starts as the answer for "nothing found" and flips on a found
// term: "DL1,F5" with option 0 gives 1 on a line with F5 and 0 without; with option 5 it gives 2
// and 1. An empty entry gives 0 also for a negative option.
Byte ClusterSuchEintrag(const String& text, Byte option, const TClusterSuchZeile& z, Integer heuteUTC) {
    const String eintrag = UpperCase(Trim(text));
    if (eintrag.empty() || option > 8) return 0;
    const bool negativ = option >= 5;
    bool flag = negativ;
    std::size_t pos = 0;
    while (pos <= eintrag.size()) {
        std::size_t e = eintrag.find(u',', pos);
        if (e == String::npos) e = eintrag.size();
        String term = eintrag.substr(pos, e - pos);
        pos = e + 1;
        Integer von = BadDate, bis = BadDate;
        if (const std::size_t k = term.find(u'('); k != String::npos) {
            String fenster = term.substr(k + 1);
            if (const std::size_t z2 = fenster.find(u')'); z2 != String::npos) fenster.resize(z2);
            term = term.substr(0, k);
            const std::size_t strich = fenster.find(u'-');
            if (strich == String::npos) {
                von = bis = Dates().DateStringToDate(Trim(fenster), u"yyyy-mm-dd");
            } else {
                von = Dates().DateStringToDate(Trim(fenster.substr(0, strich)), u"yyyy-mm-dd");
                bis = Dates().DateStringToDate(Trim(fenster.substr(strich + 1)), u"yyyy-mm-dd");
            }
        }
        term = Trim(term);
        if (term.empty()) continue;
        // BadDate leaves its side of the window open; both end days still count.
        if ((von != BadDate && heuteUTC < von) || (bis != BadDate && heuteUTC > bis)) continue;
        bool gefunden = false;
        switch (option) {
            case 0:
            case 5: gefunden = z.zeile.find(term) != String::npos; break;
            case 1: gefunden = z.dx && UpperCase(z.dxcc) == term; break;
            case 2: gefunden = z.dx && UpperCase(z.dxcall) == term; break;
            case 3: gefunden = z.dx && AlsWortInBemerkung(UpperCase(z.bemerkung), term); break;
            case 4:
            case 8: gefunden = z.dx && UpperCase(z.bemerkung).find(term) != String::npos; break;
            case 6: gefunden = z.dx && UpperCase(z.dxcc).find(term) != String::npos; break;
            case 7: gefunden = z.dx && UpperCase(z.dxcall).find(term) != String::npos; break;
            default: break;
        }
        if (gefunden) flag = !negativ;
    }
    if (flag) return 1;
    return negativ ? 2 : 0;
}

Byte ClusterSuchTreffer(const ToSetupCluster& s, const TClusterSuchZeile& z, Integer heuteUTC, const TClusterVIPListe* vip) {
    // Slot 0 stays unused, so that an index is the entry's number.
    std::array<Byte, 21> r{};
    for (std::size_t n = 1; n <= 20; ++n)
        r[n] = ClusterSuchEintrag(AnsiToString(s.Sonst.Suche[n]), s.Sonst.SucheOptionen[n], z, heuteUTC);
    const std::array<std::pair<Byte, Byte>, 4> zusatz = {{{s.Sonst.suchezusatz11, s.Sonst.suchezusatz12},
                                                          {s.Sonst.suchezusatz21, s.Sonst.suchezusatz22},
                                                          {s.Sonst.suchezusatz31, s.Sonst.suchezusatz32},
                                                          {s.Sonst.suchezusatz41, s.Sonst.suchezusatz42}}};
    // A pair keeps the first entry's result only if the second gave something other than 0: with
    // the pair 3 and 7 a hit of 3 is dropped when 7 gave 0, while 7 still counts by itself. The
    // pairs run in order, so an entry cleared by one pair counts as 0 for the next. A number
    // outside 1..20 switches its pair off.
    for (const auto& [erste, zweite] : zusatz)
        if (erste >= 1 && erste <= 20 && zweite >= 1 && zweite <= 20 && r[zweite] == 0) r[erste] = 0;
    Byte treffer = 0;
    bool negativGefunden = false;
    // The highest entry wins: hits of 4 and 9 give 9.
    for (Byte n = 1; n <= 20; ++n) {
        negativGefunden = negativGefunden || r[n] == 2;
        if (r[n] == 1) treffer = n;
    }
    // One found negative term discards the hits of all entries; the VIP terms below are asked
    // nevertheless.
    if (negativGefunden) treffer = 0;
    if (treffer == 0) {
        const String k = vip ? vip->Kommentar(z.dxcall) : ClusterVIPKommentar(s.Alarm.AlarmVIP, z.dxcall);
        if (!k.empty()) treffer = 21;
    }
    return treffer;
}

// With AkustischNur at 1, 2 or 3 just one kind sounds. Announcements, WWV and talk are therefore
// heard only with another value there.
bool ClusterAlarmHoerbar(const ToSetupClusterAlarm& a, enumClusterAlarmArt art) {
    if (!a.Klingel) return false;
    switch (a.AkustischNur) {
        case 1: return art == eAlarmArtSuche;
        case 2: return art == eAlarmArtDX;
        case 3: return art == eAlarmArtIOTA;
        default: return true;
    }
}

TClusterAusschluesse::TClusterAusschluesse(const String& liste) {
    static const String ende = u" -- ";
    std::size_t pos = 0;
    // Empty entries are left out: in Trifft one would shrink to a lone blank and match every line
    // that has a blank. Text behind the last " -- " is not read.
    for (std::size_t e; (e = liste.find(ende, pos)) != String::npos; pos = e + ende.size())
        if (e > pos) eintraege_.push_back(UpperCase(liste.substr(pos, e - pos)));
}

bool TClusterAusschluesse::Trifft(const String& zeile) const {
    const String text = UpperCase(zeile);
    for (const String& e : eintraege_) {
        if (e.size() >= 2 && e.front() == u'"' && e.back() == u'"') {
            const String such = u" " + e.substr(1, e.size() - 2);
            // A hit inside a longer word does not end the search: the quoted entry "DL" fails at
            // the first place in " DL1 DL", where "1" follows, and matches at the second.
            for (std::size_t p = text.find(such); p != String::npos; p = text.find(such, p + 1)) {
                const std::size_t hinter = p + such.size();
                if (hinter == text.size() || text[hinter] == u' ') return true;
            }
        } else if (text.find(u" " + e) != String::npos) {
            return true;
        }
    }
    return false;
}

bool TClusterAusschluesse::TrifftKey(const String& key, const String& wert) const {
    const String text = u" " + UpperCase(wert), k = UpperCase(key);
    const bool ganz = k == u"DXCC:" || k == u"DEDXCC:";
    for (const String& e : eintraege_) {
        if (!e.starts_with(k)) continue;
        // The blank before value and term ties the match to a word's start: "CALL:DL1" matches the
        // value DL1ABC, but "DXCC:K" does not match KH6, since the DXCC keys compare the whole
        // text.
        const String w = u" " + Trim(e.substr(e.find(u':') + 1));
        if (ganz ? text == w : text.find(w) != String::npos) return true;
    }
    return false;
}

TClusterVIPListe::TClusterVIPListe(const String& liste) {
    static const String ende = u" -- ";
    std::size_t pos = 0;
    for (std::size_t e; (e = liste.find(ende, pos)) != String::npos; pos = e + ende.size()) {
        String eintrag = liste.substr(pos, e - pos), kommentar;
        if (const std::size_t k = eintrag.find(u','); k != String::npos) {
            kommentar = eintrag.substr(k + 1);
            eintrag = eintrag.substr(0, k);
        }
        // A blank ahead of the comma takes over: "DL1AB club, south" gives the term DL1AB and the
        // comment "club".
        if (const std::size_t b = eintrag.find(u' '); b != String::npos) {
            kommentar = eintrag.substr(b + 1);
            eintrag = eintrag.substr(0, b);
        }
        eintraege_.emplace_back(UpperCase(eintrag), kommentar);
    }
}

String TClusterVIPListe::Kommentar(const String& dxcall) const {
    const String call = UpperCase(dxcall);
    // List order decides when several terms match. A term may stand anywhere in the call, so "1AB"
    // finds DL1ABC.
    for (const auto& [term, kommentar] : eintraege_)
        if (!term.empty() && call.find(term) != String::npos) return kommentar.empty() ? String(u" ") : kommentar;
    return {};
}
