// The matching of confirmation imports: the stored QSO an incoming confirmation belongs to, and
// the reconciliation that marks it confirmed or lists the confirmation as not assignable. UI
// thread.
#include "exchange/import/import_fkt.h"
#include "exchange/import/import_zeile.h"

#include "foundation/dates.h"
#include "foundation/dictionary.h"
#include "foundation/ssobject.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/classes.h"
#include "platform/rtl/sysutils.h"
#include "mainwin/window/online_rollen.h"
#include "tables/districts/us_state_county.h"
#include "tables/prefix/prefix_object.h"
#include "tables/projects/project.h"
#include "tables/qso/qso_finder.h"
#include "tables/qso/qso_qsl.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/rightpanel/statistik_rolle.h"

#include <cstdlib>

namespace {

// The limit for both time comparisons below, 2 h 46 min 40 s. Both test with "<", so times in
// whole minutes may lie up to 2 h 46 min (9960 s) apart.
constexpr Integer kGrenze = 10000;  // seconds

void Prot(const String& s) {
    Tssobject o;
    o.ssProt(s);
}

String Gross(const String& s) { return Strings().AnsiUpperCase(s); }
String Basis(const String& call) { return Gross(Prefix().CallAusCall(call)); }

// Seconds of the day of "hh:mm" (or longer); -1 when it is no time.
Integer Sekunden(const String& t) {
    // Only the characters at 0, 1, 3 and 4 are read as digits, and what follows the minutes is
    // ignored: "12:34:56" gives 12 * 3600 + 34 * 60 = 45240.
    if (t.size() < 5 || t[2] != u':') return -1;
    auto zahl = [](Char a, Char b) {
        if (a < u'0' || a > u'9' || b < u'0' || b > u'9') return -1;
        return (a - u'0') * 10 + (b - u'0');
    };
    const int h = zahl(t[0], t[1]), m = zahl(t[3], t[4]);
    if (h < 0 || m < 0) return -1;
    return h * 3600 + m * 60;
}

Integer Tag(const String& datum) {
    return Dates().DateStringToDate(kv::detail::DatumNormiert(datum), u"yyyy-mm-dd");
}

// True for a call that ends in a slash and one digit, such as "CALL/4"; "/40" and "/P" do not
// count.
bool PortabelZiffer(const String& call) {
    return call.size() >= 2 && call[call.size() - 2] == u'/' && call.back() >= u'0' && call.back() <= u'9';
}

}  // namespace

// Returns the main key of the matching stored QSO, or an empty string. An exact hit on call, date,
// time and band wins; only without one is the nearest time searched for. vorh is the search cursor
// and may end on another record than the one returned, so a caller has to position it by the key.
String TImportFkt::FindeQSO10min(TdbQSO& neu, TdbQSO& vorh) {
    const String call = neu.LbGet(2), datum = neu.LbGet(1), utc = neu.LbGet(28), band = neu.LbGet(17);
    if (call.empty() || datum.empty()) return String();
    String ergebnis;
    auto genau = [&](const String& c) {
        if (FindeCallDatumUTC(vorh, c, datum, utc) && vorh.LbGet(17) == band) ergebnis = vorh.getHauptKeyStr();
    };
    genau(call);
    // "CALL/4" is tried a second time as "CALL", still with the exact date, time and band.
    if (ergebnis.empty() && PortabelZiffer(call)) genau(call.substr(0, call.size() - 2));
    if (!ergebnis.empty()) return ergebnis;

    // The nearest QSO of the base call on the band within the limit, the neighbouring dates by
    // their real distance across midnight.
    const Integer tag = Tag(datum), sek = Sekunden(utc);
    // Without a readable date and time no distance can be computed, so only the exact search
    // counts then.
    if (tag < 0 || sek < 0) return String();
    // Puts day and time on one continuous scale, where 23:59 and 00:01 of the next day are 120 s
    // apart. It needs 64 bits: a day number of 45000 times 86400 is 3,888,000,000, more than a
    // signed 32-bit integer holds.
    const Int64 ziel = static_cast<Int64>(tag) * 86400 + sek;
    const String basis = Basis(call);
    Int64 beste = kGrenze;
    for (Integer d = tag - 1; d <= tag + 1; ++d) {
        const String tagText = Dates().DateToDateString(d, u"yyyy-mm-dd");
        for (const String& c : {call, basis}) {
            if (!SearchCallDatum(vorh, c, tagText, eDBLimitAll, eDBSearchGleich)) continue;
            do {
                // Ends only the walk for this spelling and day; the base call and the following
                // days are still searched.
                if (Basis(vorh.LbGet(2)) != basis || Tag(vorh.LbGet(1)) != d) break;
                const Integer s = Sekunden(vorh.LbGet(28));
                // A stored QSO without a readable time or on another band is passed over without
                // ending the walk.
                if (s >= 0 && vorh.LbGet(17) == band) {
                    const Int64 diff = std::llabs(static_cast<Int64>(d) * 86400 + s - ziel);
                    // With "<" the first of two equally distant QSOs stays: for 12:00, if 11:50 is
                    // visited before 12:10, 11:50 is kept.
                    if (diff < beste) {
                        beste = diff;
                        ergebnis = vorh.getHauptKeyStr();
                    }
                }
            } while (vorh.Naechste(true, true));
            // When the call is its own base form, the second search would only repeat the first.
            if (c == basis || basis == call) break;
        }
    }
    return ergebnis;
}

// Answers true when the confirmation is settled, whether it was marked now or earlier, and false
// with the reason in grund. zielQSO and rec must be set; the lists, the counter and county may be
// null and are tested before use.
bool TImportFkt::ImportAbgleich(TImportQSOLauf& l, const String& eqslid, String& grund) {
    TdbQSO& ein = *l.zielQSO;
    const TLogImportCtrlRec& r = *l.rec;

    // 1. already confirmed through the service
    if (l.bestaetigt && l.bestaetigt->Count() > 0) {
        // The time stands last, so entries that differ only in time lie side by side in the sorted
        // list. The neighbour test below relies on that, and the field order must be the one the
        // list was filled with.
        const String key = ein.LbGet(1) + ein.LbGet(2) + ein.LbGet(17) + ein.LbGet(16) + ein.LbGet(28);
        Integer i = 0;
        if (l.bestaetigt->Find(key, i)) return true;
        // All but the last four characters must be equal, then the last five are compared as
        // times: keys ending in 12:05 and 12:40 are 2100 s apart and match.
        auto passt = [&](const String& e) {
            if (e.size() < 5 || key.size() < 5) return false;
            if (e.substr(0, e.size() - 4) != key.substr(0, key.size() - 4)) return false;
            const Integer a = Sekunden(e.substr(e.size() - 5)), b = Sekunden(key.substr(key.size() - 5));
            return a >= 0 && b >= 0 && std::abs(a - b) < kGrenze;
        };
        // After a miss, i is the place where key would be inserted, so the next later entry is at
        // i and the next earlier one at i - 1.
        if (i >= 0 && i < l.bestaetigt->Count()) {
            if (passt((*l.bestaetigt)[i])) return true;
            if (i > 0 && passt((*l.bestaetigt)[i - 1])) return true;
        }
    }

    // 2. the search table
    std::unique_ptr<TdbQSO> eigene;
    // A table object from the caller is borrowed. Otherwise one is created here, and eigene,
    // declared outside the block, keeps it alive until the return.
    TdbQSO* such = l.abgleich2;
    if (!such) {
        eigene = std::make_unique<TdbQSO>(&l.ziel->QSOSicht(), ein.GetTyp(), eDBFlushNein, eTreiberSQLite);
        such = eigene.get();
    }

    // 3. search
    const String key = FindeQSO10min(ein, *such);
    Prot(u"Import Abgleich0 " + ein.LbGet(2) + u" " + ein.LbGet(1) + u" " + (key.empty() ? u"nein" : u"ja"));

    if (!key.empty()) {
        TdbQSO& alt = *such;
        // The nearest-time search may have moved on after its best hit, so the record is fetched
        // again before it is read or changed.
        if (alt.getHauptKeyStr() != key) alt.FindWithHauptKeyStr(key);
        // Leaving before StatistikSub keeps both the record and the statistics as they are.
        if (r.eqslrc_c != 0 && getQSLRS(alt, 12, r.eqslrc_c) != 0) return true;
        // Has to run before the first LbSet, while alt still holds the values that were counted;
        // StatistikAdd counts the new ones after the save.
        Statistik().StatistikSub(l.ziel, alt);
        if (r.ceqslaendern_b) {
            // An empty incoming value never erases a stored one.
            auto nimm = [&](Integer nr, bool gross) {
                const String v = ein.LbGet(nr);
                if (!v.empty()) alt.LbSet(nr, gross ? Gross(v) : v);
            };
            nimm(6, false);
            nimm(8, false);
            String county = ein.LbGet(9);
            // "OH, Franklin" is split at the comma: "OH" goes to field 8 only if that is still
            // empty, and the trimmed "Franklin" is left for the lookup.
            if (const size_t k = county.find(u','); k != String::npos) {
                if (alt.LbGet(8).empty()) alt.LbSet(8, county.substr(0, k));
                county = Trim(county.substr(k + 1));
            }
            if (!county.empty() && l.county && l.county->FindeStateCounty(ein.LbGet(8), county))
                alt.LbSet(50, l.county->KZ());
            nimm(10, true);
            nimm(19, false);
            nimm(20, false);
            nimm(21, false);
            nimm(4, false);
            nimm(5, true);
            nimm(6, true);
            // The built QSO carries its reports already in the order the option asks for.
            nimm(30, false);
            nimm(31, false);
            nimm(36, false);
            for (Integer nr = 60; nr <= 65; ++nr) nimm(nr, false);
            for (Integer nr = 75; nr <= 78; ++nr) nimm(nr, false);
        }
        if (r.ceqslssetzen_b && r.eqslsc_c != 0) setQSLRS(alt, 13, r.eqslsc_c, 0, false);
        if (r.ceqslrsetzen_b && r.eqslrc_c != 0) {
            // Comparing the field before and after the call lets only a QSO whose mark really
            // changed into the list of new confirmations.
            const String vorher = alt.LbGet(12);
            setQSLRS(alt, 12, r.eqslrc_c, 0, false);
            const String nachher = alt.LbGet(12);
            Prot(u"Import Abgleich " + alt.LbGet(2) + u" " + alt.LbGet(1) + nachher + u" " + String(1, r.eqslrc_c));
            if (nachher != vorher && l.neu) {
                // Semicolons separate the columns of the line, so one inside the remark would
                // shift those behind it: "tnx; 73" becomes "tnx, 73".
                String rem = ein.LbGet(29);
                for (Char& c : rem)
                    if (c == u';') c = u',';
                String z = ein.LbGet(2) + u";" + ein.LbGet(1) + u";" + ein.LbGet(44) + u";" + ein.LbGet(17) + u";" +
                           ein.LbGet(16) + u";" + rem + u";";
                if (l.woher == eExternEQSLWeb) z += eqslid + u";";
                l.neu->Add(z);
            }
        }
        if (r.ceqslutcsetzen_b) {
            const String t = ein.LbGet(44);
            if (!t.empty() && t != alt.LbGet(44)) {
                // The online log holds the QSO under its old time: withdrawn first, queued again
                // with the confirmed time.
                OnlineLog().QSOSenden(alt, eExternSendenDeleteOL);
                alt.LbSet(44, t);
                OnlineLog().QSOSenden(alt, eExternSendenAddImportOL);
            }
        }
        // speicherFehler_ tells a failed save apart from a confirmation without a QSO, since both
        // answer false.
        if (!alt.Change(eDBChangeStd)) {
            speicherFehler_ = true;
            grund = Uebersetze(u"QSO konnte nicht gespeichert werden");
            return false;
        }
        Statistik().StatistikAdd(l.ziel, alt);
        return true;
    }

    // 5. not found
    const String rem = Gross(ein.LbGet(29));
    // These confirmations leave before the counter and the list, so a listener's report does not
    // appear as an assignment error.
    if (rem.find(u"QSO WITH") != String::npos || rem.find(u"WKD") != String::npos ||
        rem.find(u"SWL") != String::npos || Gross(ein.LbGet(2)).find(u"SWL") != String::npos) {
        grund = Uebersetze(u"keine eigene Verbindung (SWL)");
        return false;
    }
    const String zeile = ein.LbGet(2) + u";" + ein.LbGet(1) + u";" + ein.LbGet(44) + u";" + ein.LbGet(17) + u";" +
                         ein.LbGet(16) + u";" + ein.LbGet(29);
    bool bekannt = false;
    // Counts as known on an exact hit, or when the entry at the insertion place begins with zeile
    // and carries more text behind it.
    if (l.frueherNichtZugeordnet) {
        Integer i = 0;
        bekannt = l.frueherNichtZugeordnet->Find(zeile, i) ||
                  (i < l.frueherNichtZugeordnet->Count() && (*l.frueherNichtZugeordnet)[i].rfind(zeile, 0) == 0);
    }
    // New lines are added to this same list below, so a confirmation that occurs twice is counted
    // and listed once.
    if (!bekannt && l.nichtZugeordnet) bekannt = l.nichtZugeordnet->IndexOf(zeile) >= 0;
    if (!bekannt) {
        Prot(u"Import Abgleich Zuordnungsfehler " + zeile + u" (" +
             IntToStr(l.frueherNichtZugeordnet ? l.frueherNichtZugeordnet->Count() : 0) + u"," +
             IntToStr(l.nichtZugeordnet ? l.nichtZugeordnet->Count() : 0) + u")");
        if (l.zuordnungsfehler) ++*l.zuordnungsfehler;
        if (l.nichtZugeordnet) l.nichtZugeordnet->Add(zeile);
    }
    grund = bekannt ? Uebersetze(u"keinem QSO zugeordnet (bereits gemeldet)") : Uebersetze(u"keinem QSO zugeordnet");
    return false;
}
