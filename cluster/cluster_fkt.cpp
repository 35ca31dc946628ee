#include "cluster/cluster_fkt.h"

#include "foundation/lifetime.h"
#include "foundation/ssobject.h"
#include "tables/calls/call_table.h"
#include "tables/prefix/prefix_finder.h"
#include "tables/prefix/prefix_object.h"

#include <algorithm>

TClusterFkt* oClusterFkt = nullptr;

TClusterFkt& ClusterFkt() { return Gestartet(oClusterFkt, "TClusterFkt"); }

namespace {

// Field n (from 1) of a ";" line.
String Feld(const String& zeile, int n) {
    std::size_t a = 0;
    for (int i = 1; i < n; ++i) {
        a = zeile.find(u';', a);
        if (a == String::npos) return {};
        ++a;
    }
    const std::size_t e = zeile.find(u';', a);
    return zeile.substr(a, e == String::npos ? String::npos : e - a);
}

// Restores the prefix menu switch also when the search raises.
class TMenueAus {
public:
    explicit TMenueAus(ToPrefix& p) : p_(p), alt_(p.GlobPrefixMenue) { p_.GlobPrefixMenue = false; }
    ~TMenueAus() { p_.GlobPrefixMenue = alt_; }
    TMenueAus(const TMenueAus&) = delete;
    TMenueAus& operator=(const TMenueAus&) = delete;

private:
    ToPrefix& p_;
    bool alt_;
};

}  // namespace

bool TClusterFkt::GetPrefixWerte(TdbPrefix& dbprefix, TdbCall* dbCallCB, TdbCall* dbCallHG, const String& call,
                                 String& acontinent, String& aloc, String& adxcc, String& aprefix, String& awae,
                                 TdbPrefix* dbPrefixEig, TdbPrefix* dbPrefixSpec) {
    LetztePrefixQuelle.clear();
    if (call.empty()) return false;
    bool ergebnis = false;
    // A line "call;..." sorts at the place of "call;" whatever else starts with the call.
    const String schluessel = call + u";";
    auto pos = std::lower_bound(tsPrefixCache.begin(), tsPrefixCache.end(), schluessel);
    if (pos != tsPrefixCache.end() && pos->starts_with(schluessel)) {
        acontinent = Feld(*pos, 2);
        aloc = Feld(*pos, 3);
        adxcc = aprefix = Feld(*pos, 4);
        awae = Feld(*pos, 5);
        ergebnis = true;
        LetztePrefixQuelle = u"C";
        if (!adxcc.empty()) return true;
    }

    ToPrefix& pf = Prefix();
    const String pref = pf.PrefAusCall(call), basis = pf.CallAusCall(call);
    bool gefunden = false;
    {
        TMenueAus menue(pf);
        gefunden = dbprefix.FindePrefixHeute(pref, false, dbPrefixEig, dbPrefixSpec, nullptr, 2) == 0;
        if (!gefunden) gefunden = dbprefix.FindePrefixHeute(basis, false, dbPrefixEig, dbPrefixSpec, nullptr, 2) == 0;
    }
    if (!gefunden) return ergebnis;

    if (tsPrefixCache.size() > 200) tsPrefixCache.clear();
    acontinent = dbprefix.Continent();
    String quelle;
    if (aloc.size() < 6) {
        aloc = dbprefix.Loc();
        quelle = u"P:" + aloc;
        if (dbCallCB && pref == basis) {
            if (dbCallCB->FindeCall(call, true)) {
                aloc = dbCallCB->Loc();
                quelle += u" CB:" + aloc;
            }
            const bool platzhalter = std::ranges::find(PlatzhalterLocs, aloc) != PlatzhalterLocs.end();
            if ((aloc.empty() || aloc.size() == 4 || platzhalter) && dbCallHG && dbCallHG->FindeCall(call, true)) {
                aloc = dbCallHG->Loc();
                quelle += u" HG:" + aloc;
            }
        }
    } else {
        quelle = u"P:" + aloc;
    }
    adxcc = aprefix = dbprefix.DXCC();
    awae = dbprefix.WAE();
    if (adxcc.empty()) quelle += u" kein DXCC gefunden";
    LetztePrefixQuelle = quelle;
    const String zeile = call + u";" + acontinent + u";" + aloc + u";" + adxcc + u";" + awae;
    pos = std::lower_bound(tsPrefixCache.begin(), tsPrefixCache.end(), zeile);
    if (pos == tsPrefixCache.end() || *pos != zeile) tsPrefixCache.insert(pos, zeile);
    return true;
}
