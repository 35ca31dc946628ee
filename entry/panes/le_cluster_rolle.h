// The DX cluster as the entry's panes see it: the cluster link with its sources, the controller of
// the cluster pane's spot list, the spot table, a few cluster functions and the cluster settings,
// as one role that the cluster module provides (foundation/rollen.h). The main window, the side
// panel and the entry window reach the link for all sources and the cluster windows through the
// cluster's other role (ui/rightpanel/cluster_rolle.h).
//
// Every operation is called on the UI thread. Until the cluster module registers, the null object
// answers: no link, no source open, the pane's stand-in list without spots, no spot found, nothing
// drawn; the cluster settings, which a user opens from the pane's menu, the communication status
// window and the font dialog, show that the module is not part of the program yet.
#pragma once

#include "entry/panes/cluster_dienste.h"
#include "entry/panes/komm_status.h"
#include "foundation/rollen.h"

#include <memory>

class TLogEingabeAM;
class TLogeingam_ClusterForm;
class TqkForm;
struct TLEStatSpot;

class ILEClusterDienste {
public:
    virtual ~ILEClusterDienste() = default;
    // Tclusterss, the program's cluster link; none: no source is open.
    virtual ILEClusterLink* Link() = 0;
    // The state of a source for the communication status window: eDCD_Alle the link with any
    // source, eDCD_Telnet1 and eDCD_Telnet2 the telnet links, eDCD_TNC the TNC with its port error.
    virtual TKommDienst Zustand(enumDCD quelle) = 0;
    // TLogeingabe_ClusterFkt.Init with the pane and its entry; none: the pane's stand-in list.
    virtual std::unique_ptr<ILEClusterListe> Liste(TLogeingam_ClusterForm& pane, TLogEingabeAM* le) = 0;
    // A TdbCluster on the spot table; none: no spot is found.
    virtual std::unique_ptr<ILESpotTabelle> Spots() = 0;
    // The spot of the cluster pane's row `ref` (0: its current row) for the statistics pane and the
    // map; false without one.
    virtual bool Spot(TLogEingabeAM& w, Integer ref, TLEStatSpot& spot) = 0;
    // TClusterFkt.GetMode of a spot's line; `digital` comes back. Empty: none.
    virtual String GetMode(const String& zeile, bool& digital) = 0;
    // TClusterFkt.LoescheClusterKlein: empties the entry's small spot list.
    virtual void LoescheClusterKlein() = 0;
    // TClusterFkt.SetBandplanAlle: every band of the band plan on or off.
    virtual void SetBandplanAlle(bool an) = 0;
    // TClusterFkt.ShowClusterSetup: the cluster settings dialog, modal, on page `seite` (only the
    // page group with `nurThema`); `seite` comes back as the last page shown. True when confirmed.
    virtual bool ShowClusterSetup(Integer& seite, bool nurThema) = 0;
    // TClusterFkt.membernichtladen := the value.
    virtual void MemberNichtLaden(bool v) = 0;
    // The activity of the spots drawn into the map at the data level `ebene`.
    virtual void AktivitaetErstellen(ILEKarteEngine& karte, Integer ebene) = 0;
    // TKVModulClusterFkt.ZeigeExtern: the separate cluster window beside the form, kept open with
    // `offenlassen`, its position stored under `suffix`.
    virtual void ZeigeExtern(TqkForm* form, bool offenlassen, const String& suffix) = 0;
};

// Until the cluster module registers.
class TLEClusterDiensteNull final : public ILEClusterDienste {
public:
    ILEClusterLink* Link() override { return nullptr; }
    TKommDienst Zustand(enumDCD) override { return {}; }
    std::unique_ptr<ILEClusterListe> Liste(TLogeingam_ClusterForm&, TLogEingabeAM*) override { return nullptr; }
    std::unique_ptr<ILESpotTabelle> Spots() override { return nullptr; }
    bool Spot(TLogEingabeAM&, Integer, TLEStatSpot&) override { return false; }
    String GetMode(const String&, bool&) override { return {}; }
    void LoescheClusterKlein() override {}
    void SetBandplanAlle(bool) override {}
    // Shows the notice that the DX cluster is not part of the program yet; false.
    bool ShowClusterSetup(Integer& seite, bool nurThema) override;
    void MemberNichtLaden(bool) override {}
    void AktivitaetErstellen(ILEKarteEngine&, Integer) override {}
    void ZeigeExtern(TqkForm*, bool, const String&) override {}
};

// "ILEClusterDienste", provided by kv_cluster.
TRolle<ILEClusterDienste>& LEClusterDiensteRolle();
inline ILEClusterDienste& LEClusterDienste() { return LEClusterDiensteRolle()(); }
