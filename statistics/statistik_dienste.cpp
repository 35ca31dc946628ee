/*
 * Keeps and reads the worked and confirmed counters of a logbook for the rest of the program,
 * through four service objects registered as roles at the module's start and withdrawn at its end.
 * NeueZaehler makes the TdbStatistik objects they work on. The service for saves holds one per
 * logbook while a bracket is open, the cluster look-ups make a new one for each question, and the
 * QSL reader keeps one for the length of its walk. The rebuilds after an import or a
 * reconciliation count a logbook's QSOs again and report progress to the caller's handler.
 */
#include "statistics/statistik_dienste.h"

#include "cluster/cluster_alarm_rollen.h"
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_fenster_rollen.h"
#include "entry/panes/le_statistik_rolle.h"
#include "entry/panes/stat_pane.h"
#include "exchange/import/import_nachbereitung.h"
#include "foundation/lifetime.h"
#include "foundation/modul_fehlt.h"
#include "foundation/modules.h"
#include "log/reconcile/abgleich_modul.h"
#include "log/reconcile/abgleich_typen.h"
#include "core/facade/program_facade.h"
#include "statistics/db_statistik.h"
#include "statistics/stat_tabelle_modul.h"
#include "statistics/statistiken.h"
#include "statistics/statistik_fkt.h"
#include "tables/projects/project.h"
#include "tables/projects/project_list.h"
#include "tables/qso/qso_tabelle.h"
#include "ui/rightpanel/statistik_rolle.h"

#include <map>
#include <memory>

namespace {

// The caller owns the counter object and its lifetime decides how long the table access lasts: one
// call, one bracket or one walk.
std::unique_ptr<TdbStatistik> NeueZaehler(TdbProjectBase* p) {
    return std::make_unique<TdbStatistik>(eStatistikKV, p, eDBFlushNein, eTreiberSQLite);
}

// The counters around saves and commands: one object per logbook while its bracket is open.
class TStatistikZaehler final : public IStatistik {
public:
    // The worked/confirmed table of the owl area.
    TWinControl* ErstelleStatTabelle(TComponent* owner, TWinControl* parent) override {
        return ErzeugeEulenStatTabelle(owner, parent);
    }
    void ZeichneStatTabelle(TWinControl* tabelle) override { ZeichneEulenStatTabelle(tabelle); }

    // Brackets are counted by the logbook's number, so two TdbProject objects with the same
    // autore() share one. Two starts and two ends take the depth through 1, 2, 1, 0: the first
    // start makes the counter and opens its cache, the last end closes the cache and frees the
    // counter.
    void StatistikCache(TdbProject* p, bool start) override {
        if (!p) return;
        const Integer nr = p->autore();
        if (start) {
            // operator[] adds a missing entry with depth 0, which is how the first start is told
            // from a nested one.
            TKlammer& k = offen_[nr];
            if (k.tiefe++ == 0) {
                k.zaehler = NeueZaehler(p);
                k.zaehler->StartCache(true, true);
            }
            return;
        }
        auto it = offen_.find(nr);
        // An end without an open bracket is ignored.
        if (it == offen_.end()) return;
        if (--it->second.tiefe > 0) return;
        it->second.zaehler->EndCache(true);
        offen_.erase(it);
    }
    void StatistikSub(TdbProject* p, TdbQSO& q) override {
        Mit(p, [&](TdbStatistik& s) { s.SubStatistik(&q); });
    }
    void StatistikAdd(TdbProject* p, TdbQSO& q) override {
        Mit(p, [&](TdbStatistik& s) { s.AddStatistik2(&q); });
    }
    // Both steps run on the same counter object, the old QSO taken out before the new one goes in.
    // When GleichGezaehlt finds that the two count alike, the table is not touched at all.
    void StatistikErsetze(TdbProject* p, TdbQSO& alt, TdbQSO& neu) override {
        Mit(p, [&](TdbStatistik& s) {
            if (s.GleichGezaehlt(alt, neu)) return;
            s.SubStatistik(&alt);
            s.AddStatistik2(&neu);
        });
    }

    bool Leer() const { return offen_.empty(); }

private:
    struct TKlammer {
        std::unique_ptr<TdbStatistik> zaehler;
        int tiefe = 0;
    };
    // Runs f on the counter of the open bracket, so that its change joins that bracket's cache.
    // Without a bracket a counter is made for this one call and freed straight after it. A null
    // logbook does nothing.
    template <class F>
    void Mit(TdbProject* p, F f) {
        if (!p) return;
        auto it = offen_.find(p->autore());
        if (it != offen_.end() && it->second.zaehler) {
            f(*it->second.zaehler);
            return;
        }
        auto s = NeueZaehler(p);
        f(*s);
    }
    // Keyed by autore(). An entry stands from the outermost start to the outermost end, so an
    // empty map means that no bracket is open.
    std::map<Integer, TKlammer> offen_;
};

// The counters of the active logbook as the spot alarms ask them. Each question opens the table for
// itself: a kept object would outlive the logbook object when the active logbook changes.
class TClusterZaehler final : public IClusterStatistik, public IClusterStatistikTabelle {
public:
    // The answer is 0 for no entry, 1 for worked and 2 for confirmed. The character 'z' in band or
    // mode asks for the summed entry instead of a single band or mode. Without an active logbook
    // or with an empty dxcc the answer is 0.
    Byte DXCCStand(const String& dxcc, Char band, Char mode) override {
        auto s = Zaehler(nullptr);
        if (!s || dxcc.empty()) return 0;
        // The sum over bands and modes is a single entry, so one look-up gives both the existence
        // and the confirmed count.
        if (band == u'z' && mode == u'z') {
            if (!s->FindeModeBandName(stDXCC, String(), u"z", u"z", dxcc)) return 0;
            return s->confirm() > 0 ? 2 : 1;
        }
        // One band in whatever mode can have several entries, and the search is limited to one
        // hit. That hit may be an unconfirmed one, so a second search with the confirmed filter
        // decides: with CW at 0 confirmed and SSB at 3, the first search finds either and the
        // second finds SSB, giving 2.
        if (mode == u'z') {
            if (!s->SearchNameBandMode(stDXCC, String(), dxcc, u' ', String(1, band), u"0", eDBLimit1,
                                       eDBSearchCheckedAlle))
                return 0;
            return s->SearchNameBandMode(stDXCC, String(), dxcc, u' ', String(1, band), u"0", eDBLimit1,
                                         eDBSearchCheckedAlle, u"confirmed > 0")
                       ? 2
                       : 1;
        }
        // FindeModeBandName takes the mode before the band, the reverse of this method's own
        // parameters. Both are strings there, so a swap would compile.
        if (!s->FindeModeBandName(stDXCC, String(), String(1, mode), String(1, band), dxcc)) return 0;
        return s->confirm() > 0 ? 2 : 1;
    }
    bool IOTABekannt(const String& iota) override {
        auto s = Zaehler(nullptr);
        if (!s || iota.empty()) return false;
        // The spot gives "EU005", the logbook stores "EU-005".
        const String mitStrich = iota.size() > 2 && iota[2] != u'-' ? iota.substr(0, 2) + u"-" + iota.substr(2) : iota;
        // The hyphenated form is tried first, then the text as the spot gave it. "EU-005" already
        // has its hyphen at index 2 and stays unchanged, and a text of one or two characters is
        // not split.
        return s->FindeModeBandName(stIOTA, String(), u"z", u"z", mitStrich) ||
               s->FindeModeBandName(stIOTA, String(), u"z", u"z", iota);
    }

    bool Da() override { return true; }
    // A null logbook means the active one. sname is written on a hit and keeps its old content
    // when the answer is false.
    bool SucheDXCC(TdbProject* logbuch, const String& dxcc, String& sname) override {
        auto s = Zaehler(logbuch);
        if (!s || !s->SearchName(stDXCC, String(), dxcc, eDBLimit1, eDBSearchCheckedGleich)) return false;
        sname = s->SName();
        return true;
    }
    void ZeigeTabelle(TdbProject*, const String&, const String&, Char, Char) override {
        ZeigeModulFehlt(u"Statistik-Tabelle");
    }

private:
    // Gives null when no logbook is passed and none is active, so callers test the result before
    // they use it.
    static std::unique_ptr<TdbStatistik> Zaehler(TdbProject* p) {
        if (!p && oProjecte) p = oProjecte->aktProject;
        return p ? NeueZaehler(p) : nullptr;
    }
};

// These pointers own the services. The module run is handed references to the same objects, so
// they have to stay in place for as long as their roles are registered.
std::unique_ptr<TStatistikZaehler> g_zaehler;
std::unique_ptr<TClusterZaehler> g_cluster;

}  // namespace

namespace {
// The counters as the automatic QSL suggestion reads them: categories 0 to 9 are DXCC, DOK,
// LDK, IOTA and the six statistics fields of the logbook. UI thread.
class TQSLZaehler final : public IQSLStatistik {
public:
    explicit TQSLZaehler(std::unique_ptr<TdbStatistik> s) : s_(std::move(s)) {}
    bool FindeModeBandName(Integer kategorie, const String& modecode, Char band, const String& name) override {
        return s_->FindeModeBandName(Typ(kategorie), String(), modecode, String(1, band), name);
    }
    // Every entry of the name, band by band, from its first.
    bool SearchNameBandMode(Integer kategorie, const String& name) override {
        // Places s_ on the first entry. SName, BandCode and confirm then read the current entry
        // and Naechste moves to the next, so another search on the same object ends the walk in
        // progress.
        return s_->SearchNameBandMode(Typ(kategorie), String(), name, u' ', String(), String(), eDBLimitAll,
                                      eDBSearchCheckedAlle);
    }
    bool SearchName(Integer kategorie, const String& name) override {
        return s_->SearchName(Typ(kategorie), String(), name, eDBLimit1, eDBSearchCheckedGleich);
    }
    bool Naechste() override { return s_->Naechste(true, true); }
    String SName() const override { return s_->SName(); }
    Char BandCode() const override { return s_->BandCode(); }
    bool confirm() const override { return s_->confirm() > 0; }

private:
    // Turns the suggestion's category number into the counter type: 4 gives stLog1 and 9 gives
    // stLog6. A number outside 0 to 9 is read as DXCC, which keeps the table access in range.
    static enumStatTyp Typ(Integer k) {
        static const enumStatTyp typen[10] = {stDXCC, stDOK, stLDK, stIOTA, stLog1,
                                              stLog2, stLog3, stLog4, stLog5, stLog6};
        return k >= 0 && k < 10 ? typen[k] : stDXCC;
    }
    std::unique_ptr<TdbStatistik> s_;
};

// The rebuild of a logbook's counters after a takeover, when its counter table is empty: every
// QSO of the logbook added once, inside one cache bracket. UI thread.
class TImportZaehler final : public IImportStatistik {
public:
    void InitStatistikWennLeer(TdbProject& logbuch, const PFortschrittStatistikAufbau& fortschritt) override {
        std::unique_ptr<TdbStatistik> z = NeueZaehler(&logbuch);
        // A first entry found means that the table is filled, and the existing counters are left
        // as they are.
        if (z->Erste(1, eDBLimitAll, String())) return;
        Aufbau(logbuch, *z, fortschritt);
    }
    // The full rebuild of the statistics facade, without its closing notice: the counter table
    // emptied (kept, so that the counts go back into it) and every QSO added again, reported
    // through `fortschritt` for the call.
    void InitStatistik(TdbProject& logbuch, const PFortschrittStatistikAufbau& fortschritt) override {
        TStatistikFkt& f = StatistikFkt();
        // The statistics facade is shared, so its own progress handler is moved aside and put back
        // by the destructor. That way it returns even when the rebuild leaves with an exception.
        struct TZurueck {
            TStatistikFkt& f;
            PFortschrittStatistikAufbau vorher;
            ~TZurueck() { f.OnFortschritt = std::move(vorher); }
        } zurueck{f, std::move(f.OnFortschritt)};
        f.OnFortschritt = fortschritt;
        f.InitStatistik(&logbuch, false);
    }
    String StatName(Cardinal was) override { return Statistiken().GetStatString(was, 0); }
    std::unique_ptr<IQSLStatistik> QSLZaehler(TdbProject& logbuch) override {
        // Each caller gets a counter object of its own, so its walk does not disturb the position
        // of another.
        return std::make_unique<TQSLZaehler>(NeueZaehler(&logbuch));
    }

private:
    static void Aufbau(TdbProject& logbuch, TdbStatistik& zaehler, const PFortschrittStatistikAufbau& fortschritt) {
        TdbStatistik* z = &zaehler;
        TdbQSO q(&logbuch.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        // The total is taken before the walk, so that the handler knows it from the first report
        // on.
        const Integer gesamt = q.Zaehle(String(), String());
        bool abbruch = false;
        if (fortschritt) fortschritt(eStatistikAufbauFInit, 0, gesamt, abbruch);
        z->StartCache(true, true);
        Integer n = 0;
        // The handler sets abbruch, and the loop tests it before each QSO. If it is set in the
        // opening report, no QSO is added. The cache is closed after an abort too, with the QSOs
        // added so far.
        for (bool ok = q.Erste(1, eDBLimitAll, String()); ok && !abbruch; ok = q.Naechste(true, true)) {
            z->AddStatistik2(&q);
            if (fortschritt) fortschritt(eStatistikAufbauFProgress, ++n, gesamt, abbruch);
        }
        z->EndCache(true);
        if (fortschritt) fortschritt(eStatistikAufbauFEnd, n, gesamt, abbruch);
    }
};
std::unique_ptr<TImportZaehler> g_import;

// The rebuild after a reconciliation: the logbook's counters emptied and every QSO counted in
// again inside one cache bracket; the running entity counts go to the reconciliation window. The
// program-wide stop request and the handler's abort end the walk. UI thread.
class TAbgleichZaehler final : public IAbgleichStatistik {
public:
    void InitStatistik(TdbProject& logbuch, const PFortschrittInitStatistik& fortschritt, bool) override {
        std::unique_ptr<TdbStatistik> z = NeueZaehler(&logbuch);
        TdbQSO q(&logbuch.QSOSicht(), eLbLog, eDBFlushNein, eTreiberSQLite);
        const Integer gesamt = q.Zaehle(String(), String());
        bool abbruch = false;
        if (fortschritt) fortschritt(eDatenListeFormFInit, 0, gesamt, abbruch);
        // Emptied before the cache opens and before the first QSO is added, otherwise the old
        // counts would be added to. After an early stop the table therefore holds just the QSOs
        // walked up to then.
        z->LeereTabelle(false);
        z->StartCache(true, true);
        Integer n = 0, dxcc = 0, dok = 0, iota = 0, loc = 0, wae = 0, was = 0, county = 0, cont = 0, waz = 0, ldk = 0;
        auto stopp = [&] { return abbruch || (oProgrammFkt && oProgrammFkt->GlobAbbruchangefordert); };
        for (bool ok = q.Erste(1, eDBLimitAll, String()); ok && !stopp(); ok = q.Naechste(true, true)) {
            // Passes the running entity counts along from QSO to QSO. Their order here differs
            // from the order in OnStatistikFortschritt, and as all are Integers a mix-up would
            // compile without a word.
            z->AddStatistik(&q, dxcc, dok, iota, loc, wae, was, county, cont, waz, ldk);
            ++n;
            if (oKVModulAbgleichFkt)
                oKVModulAbgleichFkt->OnStatistikFortschritt(n, 0, dxcc, dok, wae, waz, iota, was, county, cont, loc);
            if (fortschritt) fortschritt(eDatenListeFormFProgress, n, gesamt, abbruch);
        }
        z->EndCache(true);
        // The second argument is 0 during the walk and n in this closing call: after 500 QSOs the
        // last two calls begin with (500, 0) and (500, 500).
        if (oKVModulAbgleichFkt)
            oKVModulAbgleichFkt->OnStatistikFortschritt(n, n, dxcc, dok, wae, waz, iota, was, county, cont, loc);
        if (fortschritt) fortschritt(eDatenListeFormFEnd, n, gesamt, abbruch);
    }
};
std::unique_ptr<TAbgleichZaehler> g_abgleich;

}  // namespace

// The objects are made before their roles are registered, because the registry gets references to
// them. The cluster object serves two roles through its two interfaces. A module run has to be
// active when this is called.
void StatistikDiensteRegistrieren() {
    g_zaehler = std::make_unique<TStatistikZaehler>();
    g_cluster = std::make_unique<TClusterZaehler>();
    TModulLauf* l = LaufenderModulLauf();
    l->Registriere(StatistikRolle(), static_cast<IStatistik&>(*g_zaehler));
    l->Registriere(ClusterStatistikRolle(), static_cast<IClusterStatistik&>(*g_cluster));
    l->Registriere(ClusterStatistikTabelleRolle(), static_cast<IClusterStatistikTabelle&>(*g_cluster));
    g_import = std::make_unique<TImportZaehler>();
    l->Registriere(ImportStatistikRolle(), static_cast<IImportStatistik&>(*g_import));
    g_abgleich = std::make_unique<TAbgleichZaehler>();
    l->Registriere(AbgleichStatistikRolle(), static_cast<IAbgleichStatistik&>(*g_abgleich));
}

// The roles are withdrawn in the reverse order of their registration, and before the objects go,
// so that no role points to a freed service. Without an active module run just the objects are
// freed.
void StatistikDiensteAbmelden() {
    if (TModulLauf* l = LaufenderModulLauf()) {
        l->Abmelden(AbgleichStatistikRolle());
        l->Abmelden(ImportStatistikRolle());
        l->Abmelden(ClusterStatistikTabelleRolle());
        l->Abmelden(ClusterStatistikRolle());
        l->Abmelden(StatistikRolle());
    }
    g_abgleich.reset();
    g_import.reset();
    g_cluster.reset();
    g_zaehler.reset();
}

bool StatistikDiensteLeben() { return g_zaehler || g_cluster || g_import || g_abgleich; }
