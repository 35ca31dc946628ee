/*
 * Connects the cluster's objects with the two roles through which the entry window and the rest of
 * the program use them. Most calls are passed straight to the link, the function objects or the
 * cluster module, and code that depends on the module first tests that it exists. Spot queries
 * open their own table objects and copy rows into plain values. Two file-wide pointers own the
 * role objects, which must be registered with the running module run before use and withdrawn
 * before they are destroyed.
 */
#include "cluster/cluster_rollen.h"

#include "cluster/cluster_fkt.h"
#include "cluster/cluster_klein.h"
#include "cluster/cluster_link.h"
#include "cluster/cluster_fenster.h"
#include "cluster/cluster_modul.h"
#include "cluster/cluster_pane_fkt.h"
#include "entry/panes/cluster_ctrl.h"
#include "entry/panes/cluster_pane.h"
#include "cluster/cluster_pflege.h"
#include "cluster/cluster_rechts.h"
#include "cluster/cluster_setup_dialog.h"
#include "core/facade/program_facade.h"
#include "cluster/cluster_tabellen.h"
#include "entry/panes/le_cluster_rolle.h"
#include "entry/window/logeingabe.h"
#include "foundation/modul_fehlt.h"
#include "foundation/modules.h"
#include "ui/rightpanel/cluster_rolle.h"

#include <memory>

namespace {

// Copies the current row into a value, so the result stays valid when the table object moves on to
// another row.
TLESpot SpotAus(const TdbCluster& t) {
    TLESpot s;
    s.DXCall = t.DXCall();
    s.Zeile = t.getS();
    s.IOTA = t.IOTA();
    s.Freq = t.Freq();
    s.clModecode = t.clModecode();
    return s;
}

// "KVCI" for the entry's panes.
class TLESpotTabelleCluster final : public ILESpotTabelle {
public:
    // A reference of zero or less, or one without a row, answers false and leaves the caller's
    // spot untouched.
    bool reloadRef(Integer ref, TLESpot& spot) override {
        if (ref <= 0 || !t_.FindeZeile(ref)) return false;
        spot = SpotAus(t_);
        return true;
    }
    // Walks the rows of one call until weiter answers false or no further row is found. The walk
    // uses the same t_ as reloadRef, so weiter must not call back into this object, or the
    // position would be lost.
    void JeSpotVonCall(const String& call, const std::function<bool(const TLESpot&)>& weiter) override {
        if (call.empty() || !t_.ErsteVonCall(call)) return;
        do {
            if (!weiter(SpotAus(t_))) return;
        } while (t_.Naechste(false, true));
    }

private:
    TdbCluster t_{eCluster, eTreiberSQLite};
};

class TLEClusterDiensteCluster final : public ILEClusterDienste {
public:
    ILEClusterLink* Link() override { return &Clusterss(); }
    TKommDienst Zustand(enumDCD q) override {
        Tclusterss& l = Clusterss();
        TKommDienst d;
        d.offen = l.isopen(q);
        // For all sources together the link's combined error is asked; a single source is asked
        // directly, because Quelle takes one source.
        d.fehler = (q == eDCD_Alle ? l.hascommerror() : l.Quelle(q).commerror()) != 0;
        return d;
    }
    std::unique_ptr<ILEClusterListe> Liste(TLogeingam_ClusterForm& pane, TLogEingabeAM* le) override {
        return std::make_unique<TLogeingabe_ClusterFkt>(&pane, le);
    }
    std::unique_ptr<ILESpotTabelle> Spots() override { return std::make_unique<TLESpotTabelleCluster>(); }
    // Goes from the window to its cluster control, then to the form and its controller. If one of
    // them is absent, or the controller is not the type that Liste creates, the answer is false.
    bool Spot(TLogEingabeAM& w, Integer ref, TLEStatSpot& spot) override {
        TLEControlCluster* c = LEClusterCtrl(&w);
        auto* l = c && c->ClusterForm ? dynamic_cast<TLogeingabe_ClusterFkt*>(c->ClusterForm->Ctrl.get()) : nullptr;
        return l && l->Spot(ref, spot);
    }
    String GetMode(const String& zeile, bool& digital) override { return ClusterFkt().GetMode(zeile, digital); }
    void LoescheClusterKlein() override { ClusterKlein().LoescheClusterKlein(LEClusterOffen(eDCD_Alle)); }
    void SetBandplanAlle(bool an) override { ClusterFkt().SetBandplanAlle(an); }
    // The leading :: is needed: without it the name would find this method again and call itself
    // without end.
    bool ShowClusterSetup(Integer& seite, bool nurThema) override { return ::ShowClusterSetup(seite, nurThema); }
    void MemberNichtLaden(bool v) override { ClusterFkt().membernichtladen = v; }
    void AktivitaetErstellen(ILEKarteEngine&, Integer) override {}
    void ZeigeExtern(TqkForm* f, bool offen, const String& suffix) override {
        if (oKVModulClusterFkt) KVModulClusterFkt().ZeigeExtern(f, offen, suffix);
        else ZeigeModulFehlt(u"DX-Cluster-Fenster");
    }
};

// Inherits from the null object, so a call not overridden here keeps the null object's answer.
class TDXClusterCluster final : public TDXClusterNull {
public:
    bool IstOffen() override { return Clusterss().isopen(eDCD_Alle); }
    void Oeffnen() override { Clusterss().open(eDCD_Alle); }
    // At the program's end the sessions are stopped and the tables freed; otherwise a plain close.
    void Schliessen() override {
        // The one flag drives three things: at the program's end the check for a window in use is
        // skipped, both arguments of close become true, and the cluster files are reduced after
        // closing.
        const bool ende = oProgrammFkt && ProgrammFkt().Closeverlangt();
        // A cluster window in use still shows the sources: an entry's panes leave them to it.
        if (!ende && oKVModulClusterFkt && KVModulClusterFkt().FensterInGebrauch()) return;
        Clusterss().close(ende, ende, eDCD_Alle);
        if (ende) VerringereClusterdateien();
    }
    void Stop() override { Clusterss().stop(eDCD_Alle); }
    bool Hintergrund() override { return Clusterss().Hintergrund; }
    void Anhalten(bool b) override { Clusterss().anhalten(b); }
    bool Angehalten() override { return Clusterss().angehalten; }
    void MaxLabelLEKlein(Integer n) override { ClusterKlein().MaxLabelLEKlein = n; }
    // Nested in the entry's panel; the entry redraws its cluster parts after each change.
    TLERechtsPanel ErstelleClusterPanel(TqkForm* owner, ILogEingabeRechts&) override {
        // The callback keeps the raw owner pointer, so the owner must outlive the panel's last
        // call. An owner that is not an entry window makes the callback do nothing.
        return std::make_unique<TClusterControlRechtsCtrl>(owner, true, [owner](bool liste, bool karte, bool stat) {
            if (auto* le = dynamic_cast<TLogEingabeAM*>(owner)) le->AktualisiereClusterVonRechts(liste, karte, stat);
        });
    }
    Integer IDGruppeStatTabelle(TControlRechtsCtrlCustom& panel) override {
        auto* p = dynamic_cast<TClusterControlRechtsCtrl*>(&panel);
        return p ? p->IDRec.ID_Gruppe_StatTabelle : 0;
    }
    TLERechtsPanel ErstelleSuchPanel(TqkForm* owner) override {
        return std::make_unique<TClusterControlRechtsCtrl>(owner, false, TClusterRechtsAktualisierenproc());
    }
    // The cluster windows of the module (none before its start or after its end).
    TCustomForm* FensterExtern() override { return oKVModulClusterFkt ? KVModulClusterFkt().ClusterformExtern : nullptr; }
    TCustomForm* ZoomFenster() override { return oKVModulClusterFkt ? KVModulClusterFkt().ClusterFormZoom : nullptr; }
    bool FensterAktiv() override {
        if (!oKVModulClusterFkt) return false;
        const TKVModulClusterFkt& m = KVModulClusterFkt();
        return TKVModulClusterFkt::ClusterbrowAktiv(m.ClusterformExtern) || TKVModulClusterFkt::ClusterbrowAktiv(m.ClusterFormZoom);
    }
    bool ExternOffen() override { return oKVModulClusterFkt && KVModulClusterFkt().ClusterFormZoom != nullptr; }
    void SchliesseClusterLE(bool offenlassen, const String& schluessel) override {
        if (oKVModulClusterFkt) KVModulClusterFkt().SchliesseClusterLE(offenlassen, schluessel);
    }
    String SpotDXCC(Integer ref) override {
        // Uses its own table object for each query, so no walk through the spots elsewhere is
        // disturbed. An unknown reference gives an empty text.
        TdbCluster t(eCluster, eTreiberSQLite);
        return ref > 0 && t.FindeZeile(ref) ? t.DXCC() : String();
    }
};

std::unique_ptr<TLEClusterDiensteCluster> g_le;
std::unique_ptr<TDXClusterCluster> g_dx;

}  // namespace

// The objects are created before they are registered, since the roles receive references to them.
// The casts select the interface under which each one is registered.
void ClusterRollenRegistrieren() {
    g_le = std::make_unique<TLEClusterDiensteCluster>();
    g_dx = std::make_unique<TDXClusterCluster>();
    LaufenderModulLauf()->Registriere(LEClusterDiensteRolle(), static_cast<ILEClusterDienste&>(*g_le));
    LaufenderModulLauf()->Registriere(DXClusterRolle(), static_cast<IDXCluster&>(*g_dx));
}

// Withdraws both roles first and destroys the objects afterwards; the other way round the roles
// would still refer to destroyed objects.
void ClusterRollenAbmelden() {
    LaufenderModulLauf()->Abmelden(DXClusterRolle());
    LaufenderModulLauf()->Abmelden(LEClusterDiensteRolle());
    g_dx.reset();
    g_le.reset();
}
