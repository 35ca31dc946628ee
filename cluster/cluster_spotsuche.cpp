#include "cluster/cluster_spotsuche.h"

#include "cluster/cluster_tabellen.h"
#include "core/settings/general_switches.h"
#include "core/settings/setups.h"
#include "entry/panes/cluster_dienste.h"
#include "foundation/dates.h"
#include "foundation/ssobject.h"
#include "platform/db/db_query.h"
#include "platform/rtl/sysutils.h"
#include "storage/sqlite/sqlite_driver.h"
#include "tables/prefix/prefix_finder.h"

#include <vector>

namespace {

// The link's lock while the marks are set, cleared on every path.
class TSperre {
public:
    TSperre() : link_(LEClusterLink()) {
        if (link_) {
            alt_ = link_->ClusterSperre;
            link_->ClusterSperre = true;
        }
    }
    ~TSperre() {
        if (link_) link_->ClusterSperre = alt_;
    }
    TSperre(const TSperre&) = delete;
    TSperre& operator=(const TSperre&) = delete;

private:
    ILEClusterLink* link_;
    bool alt_ = false;
};

// A spot table that can check its search condition in the database before the walk.
class TSuchTabelle : public TdbCluster {
public:
    using TdbCluster::TdbCluster;

    // The rows under `bedingung` (with the values bound to this driver); -1 when the table is not
    // there or the condition fails in the database.
    Integer ZaehleUnter(const String& bedingung) {
        TSqLiteDriver* d = SqlTreiber();
        if (!getDB() || !d || !d->FDConnection) return -1;
        try {
            TFDQuery q(d->FDConnection);
            q.SQL().SetText(u"SELECT COUNT(*) FROM " + d->TabelleName +
                            (bedingung.empty() ? String() : u" WHERE " + bedingung));
            d->BindeZusatz(q);
            q.Open();
            const Integer n = q.Fields(0).AsInteger();
            q.Close();
            return n;
        } catch (const std::exception&) {
            ProtokolliereAusnahme(u"TClusterFkt.SucheUndMarkiere");  // the search reports failure
            return -1;
        }
    }
    // Finds the row of the main key `ref` into the working image.
    bool FindeRef(Integer ref) { return FindeSatz(IntToStr(ref), getHauptKeyNr(), true, eDBLimit1, {}); }
    Integer Ref() const { return IstCI() ? _Zeile() : autore(); }
};

struct TBedingungen {
    String dxcc, dxcall, iota, dxde, atext;
    Integer datumVon = 0, datumBis = 0, zeitVon = 0, zeitBis = 0;
};

TBedingungen BedingungenAus(const TClusterSuchKriterien& k) {
    TBedingungen b;
    b.dxcc = Trim(k.asDXCC);
    if (!b.dxcc.empty()) {
        // A prefix valid today stands for its DXCC.
        const String gross = UpperCase(b.dxcc);
        TdbPrefix p(ePrefix), eig(ePrefixEig), spec(ePrefixSpecial);
        if (p.FindeDXCC(gross, true) == 0 && p.FindePrefixHeute(gross, false, &eig, &spec, nullptr, 2) == 0 &&
            !p.DXCC().empty())
            b.dxcc = p.DXCC();
    }
    b.dxcall = k.dxcall;
    b.iota = k.iota;
    b.dxde = k.dxde;
    b.atext = UpperCase(k.atext);
    b.datumVon = ClusterSuchDatum(k.DatumVon);
    b.datumBis = ClusterSuchDatum(k.DatumBis);
    b.zeitVon = ClusterSuchZeit(k.UTCvon);
    b.zeitBis = ClusterSuchZeit(k.UTCbis);
    return b;
}

// The row test of every condition the table has.
bool Passt(const TdbCluster& t, const TBedingungen& b) {
    const enumCluster typ = t.GetTyp();
    const bool ci = typ == eCluster, wwv = typ == eClusterWWV;
    if (!wwv) {
        if (!b.dxcall.empty() && !UpperCase(t.DXCall()).starts_with(b.dxcall)) return false;
        if (!b.dxcc.empty() && UpperCase(t.DXCC()) != b.dxcc) return false;
        if (!b.iota.empty() && UpperCase(t.IOTA()) != b.iota) return false;
    }
    if (!ci) {
        if (b.datumVon > 0 && t.Datum() < b.datumVon) return false;
        if (b.datumBis > 0 && t.Datum() > b.datumBis) return false;
    }
    if (b.zeitVon > 0 && t.Zeit() < b.zeitVon) return false;
    if (b.zeitBis > 0 && t.Zeit() > b.zeitBis) return false;
    const String s = UpperCase(t.getS());
    if (!b.atext.empty() && s.find(b.atext) == String::npos) return false;
    if (!b.dxde.empty() && !wwv) {
        if (ci ? s.find(u"DX DE " + b.dxde) == String::npos : UpperCase(t.DeCall()) != b.dxde) return false;
    }
    return true;
}

// Clears the old marks, walks the rows that `walk` finds and marks those that pass.
bool Markiere(enumCluster typ, const std::function<bool(TSuchTabelle&, std::vector<Integer>&)>& walk) {
    TSperre sperre;
    TSuchTabelle t(typ, eTreiberSQLite);
    if (!t.getDB()) return false;
    std::vector<Integer> treffer;
    {
        // The condition is built on its own object, so its bound values belong to that driver.
        if (!walk(t, treffer)) return false;
    }
    TSuchTabelle alt(typ, eTreiberSQLite);
    for (int sicher = 0; alt.FindeSuchergebnis(u'J'); ++sicher) {
        alt.SetSuchergebnis(0);
        if (!alt.Change()) return false;
    }
    for (Integer ref : treffer) {
        if (!alt.FindeRef(ref)) continue;
        alt.SetSuchergebnis(u'J');
        if (!alt.Change()) return false;
    }
    return true;
}

// All rows of `t` that `erste` finds first, passing rows into `treffer`; `solange` ends the walk
// at the first row that no longer belongs to the list. `zaehlen` is the walk's condition with its
// list's flag: a walk that finds nothing where the database counts rows failed.
bool Walk(TSuchTabelle& t, const TBedingungen& b, const String& zaehlen, std::vector<Integer>& treffer,
          const std::function<bool(TSuchTabelle&)>& erste, const std::function<bool(const TdbCluster&)>& solange) {
    const Integer n = t.ZaehleUnter(zaehlen);
    if (n < 0) return false;
    if (!erste(t)) return n == 0;
    do {
        if (solange && !solange(t)) break;
        if (Passt(t, b)) treffer.push_back(t.Ref());
    } while (t.Naechste(false, true));
    return true;
}

}  // namespace

Integer ClusterSuchDatum(const String& s) {
    const String t = Trim(s);
    if (t.size() != 10 || t[4] != u'-' || t[7] != u'-') return 0;
    const Integer j = StrToIntDef(t.substr(0, 4), 0), m = StrToIntDef(t.substr(5, 2), 0), d = StrToIntDef(t.substr(8, 2), 0);
    if (!Dates().ValidDate(d, m, j)) return 0;
    return Dates().DMYtoDate(d, m, j);
}

Integer ClusterSuchZeit(const String& s) {
    const String t = Trim(s);
    if (t.size() != 5 || t[2] != u':') return 0;
    const Integer h = StrToIntDef(t.substr(0, 2), -1), m = StrToIntDef(t.substr(3, 2), -1);
    if (h < 0 || h > 23 || m < 0 || m > 59) return 0;
    return Dates().HMStoTime(Byte(h), Byte(m), 0);
}

bool SucheUndMarkiereCluster(const TClusterSuchKriterien& k, Integer BrowGKN) {
    const TBedingungen b = BedingungenAus(k);
    if (BrowGKN == 7) BrowGKN = 1;
    return Markiere(eCluster, [&](TSuchTabelle& t, std::vector<Integer>& treffer) {
        const String bed = t.getSQLZusatzSearch(b.dxcall, b.dxcc, b.zeitVon, b.zeitBis, b.atext, b.dxde);
        std::function<bool(TSuchTabelle&)> erste;
        std::function<bool(const TdbCluster&)> solange;
        String flagge;
        switch (BrowGKN) {
            case 2:
                erste = [&](TSuchTabelle& x) { return x.SearchANN(u'J', eDBLimitAll, bed); };
                flagge = u"(Ann = 'J')";
                solange = [](const TdbCluster& x) { return x.ANN() == u'J'; };
                break;
            case 3:
                erste = [&](TSuchTabelle& x) { return x.SearchDX(u'J', eDBLimitAll, bed); };
                flagge = u"(DX = 'J')";
                solange = [](const TdbCluster& x) { return x.DX() == u'J'; };
                break;
            case 4:
                erste = [&](TSuchTabelle& x) { return x.SearchAlarm(u'J', eDBLimitAll, bed); };
                flagge = u"(Alarm = 'J')";
                solange = [](const TdbCluster& x) { return x.Alarm() == u'J'; };
                break;
            case 6:
                erste = [&](TSuchTabelle& x) { return x.SearchSuche(u'J', eDBLimitAll, bed); };
                flagge = u"(Suche = 'J')";
                solange = [](const TdbCluster& x) { return x.Suche() == u'J'; };
                break;
            default:
                erste = [&](TSuchTabelle& x) { return x.Erste(BrowGKN >= 1 && BrowGKN <= 9 ? BrowGKN : 1, eDBLimitAll, bed); };
                break;
        }
        String zaehlen = bed;
        if (!flagge.empty()) zaehlen = zaehlen.empty() ? flagge : zaehlen + u" AND " + flagge;
        return Walk(t, b, zaehlen, treffer, erste, solange);
    });
}

bool SucheUndMarkiereClusterDX(const TClusterSuchKriterien& k) {
    const TBedingungen b = BedingungenAus(k);
    return Markiere(eClusterDX, [&](TSuchTabelle& t, std::vector<Integer>& treffer) {
        return Walk(t, b, {}, treffer, [](TSuchTabelle& x) { return x.Erste(1, eDBLimitAll, {}); }, nullptr);
    });
}

bool SucheUndMarkiereClusterWWV(const TClusterSuchKriterien& k) {
    const TBedingungen b = BedingungenAus(k);
    return Markiere(eClusterWWV, [&](TSuchTabelle& t, std::vector<Integer>& treffer) {
        return Walk(t, b, {}, treffer, [](TSuchTabelle& x) { return x.Erste(1, eDBLimitAll, {}); }, nullptr);
    });
}
