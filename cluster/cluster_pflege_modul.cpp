/*
 * Creates the small spot list, the member lists and the locator display table, and connects them
 * to the spot parser and the cluster link through callbacks. At the start the objects come first
 * and the callbacks after them; at the end the callbacks are cleared before the objects are
 * deleted, so that none can reach a deleted object. The companion app is reached through one
 * adapter object that holds no data of its own.
 */
#include "cluster/cluster_pflege_modul.h"

#include "cluster/cluster_fkt.h"
#include "cluster/cluster_klein.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_locanzeige.h"
#include "cluster/cluster_member.h"
#include "cluster/cluster_pflege.h"
#include "cluster/cluster_tabellen.h"
#include "devices/link/sound.h"
#include "foundation/lifetime.h"
#include "mainwin/window/online_rollen.h"

namespace {

// The companion app as the app link reaches it.
class TAppTether final : public IClusterTether {
public:
    bool ClusterZustandAbgefragt() override { return AppLink().ClusterZustandAbgefragt(); }
    void Senden(const String& schluessel, const String& text) override {
        AppLink().TetherSenden(schluessel, text, eExternSendenAddEingabe);
    }
};
TAppTether g_tether;

// Empty while the member lists do not exist, so a spot is still handed over, just without marks.
String Member(const String& call) { return oClusterMember ? ClusterMember().IstWebMember(call) : String(); }

// The parser's calls that this module's parts answer. UI thread.
void SetzeParserRufe(TClusterParserRufe& r) {
    // New rows in the spot table: the cluster windows refresh their lists by their own timers.
    r.UpdateCluster = [] {
        // Each early exit writes its own number to the trace, so the log shows why a refresh did
        // not happen: 1 halted, 2 disconnect requested, 3 no table object, 4 no database.
        Tclusterss& l = Clusterss();
        l.ssProt(u"ClFkt uc in");
        if (l.angehalten) return l.ssProt(u"ClFkt uc out 1");
        if (l.TrennenVerlangt) return l.ssProt(u"ClFkt uc out 2");
        if (!l.dbCluster) return l.ssProt(u"ClFkt uc out 3");
        if (!l.dbCluster->getDB()) return l.ssProt(u"ClFkt uc out 4");
        l.MeldeAktualisierung();
        l.ssProt(u"ClFkt uc out");
    };
    r.UpdateClusterKlein = [] {
        Tclusterss& l = Clusterss();
        ClusterKlein().UpdateClusterKlein(l.dbCluster.get(), l.angehalten || l.TrennenVerlangt);
    };
    r.TetherSendeClusterDX = [](TdbCluster& t) { TetherSendeClusterDX(t, &g_tether, Member(t.DXCall())); };
    r.TetherSendeMeldung = [](const String& text) {
        // The query of the app's state stands here because the adapter's Senden does not check it.
        // The DX spot callback above needs no such test, since the function it calls makes it.
        if (g_tether.ClusterZustandAbgefragt()) g_tether.Senden(u"ClusterMeldung", text);
    };
    // The sound starts and the parser goes on; no sound service (a test's program): silence.
    r.PlayClusterAlarm = [](const TClusterAlarmTon& t) {
        if (!oSoundSS) return;
        oSoundSS->PlaySound(ClusterAlarmDatei(t.ii, t.dx, t.iota, t.ann, t.wwv, t.suche, t.talk, t.bc, t.voice), false);
    };
}

}  // namespace

TModul ClusterPflegeModul() {
    TModul m;
    m.Name = "cluster.pflege";
    m.Braucht = {"cluster.tabellen"};
    m.Start = [] {
        NurUIThread("cluster.pflege Start");
        InitDatLocAnzeige();
        oClusterKlein = new TClusterKlein();
        oClusterMember = new TClusterMember();
        SetzeParserRufe(ClusterFkt().Rufe);
        Clusterss().TetherSenden = [](const String& n, const String& t) { g_tether.Senden(n, t); };
    };
    m.Ende = [] {
        NurUIThread("cluster.pflege Ende");
        // The accessors are used only after the global pointers were tested, because either object
        // may be absent when this module ends.
        if (oclusterss) Clusterss().TetherSenden = nullptr;
        if (oClusterFkt) {
            TClusterParserRufe& r = ClusterFkt().Rufe;
            r.UpdateCluster = nullptr;
            r.UpdateClusterKlein = nullptr;
            r.TetherSendeClusterDX = nullptr;
            r.TetherSendeMeldung = nullptr;
            r.PlayClusterAlarm = nullptr;
        }
        delete oClusterMember;
        oClusterMember = nullptr;
        delete oClusterKlein;
        oClusterKlein = nullptr;
        DoneDatLocAnzeige();
    };
    // True as long as one of the three objects exists, so a start that broke off halfway is also
    // seen as alive.
    m.Lebt = [] { return oClusterKlein != nullptr || oClusterMember != nullptr || oDatLocAnzeige != nullptr; };
    m.Hooks = [](THookListe& l) { l.Rolle(ClusterMemberListenRolle()); };
    return m;
}
