// The DX cluster as the side panel, the main window and the entry window see it: the cluster link
// for all sources (Tclusterss), the cluster windows (TKVModulClusterFkt) and the embedded DX-alarm
// panel, as one role that the cluster module provides (foundation/rollen.h). The entry's panes
// reach the link's sources, spot list and spot table through their own role
// (entry/panes/le_cluster_rolle.h).
//
// Every operation is called on the UI thread. Until the cluster module registers, the null object
// answers: no source is open, no cluster window exists, no panel is made; the link's commands do
// nothing (none of them is a user's command: the program's end, the companion app, the entry's save
// and layout call them).
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"
#include "ui/rightpanel/rechts_le_hooks.h"

class TCustomForm;

class IDXCluster {
public:
    virtual ~IDXCluster() = default;

    // --- the link (Tclusterss) for all sources
    // A source is open (isopen with eDCD_Alle).
    virtual bool IstOffen() = 0;
    // Opens every source the cluster settings enable / closes every source.
    virtual void Oeffnen() = 0;
    virtual void Schliessen() = 0;
    // Stops every source (stop with eDCD_Alle), for the program's end.
    virtual void Stop() = 0;
    // The link runs in the background (it stays open without a cluster pane).
    virtual bool Hintergrund() = 0;
    // Pauses (true) or resumes the telnet sessions, and whether they are paused (anhalten).
    virtual void Anhalten(bool anhalten) = 0;
    virtual bool Angehalten() = 0;
    // Hands the five latest spots to the companion app.
    virtual void SendeLetzte5() = 0;
    // The DXCC of the spot with the record reference `ref` of the spot table; empty when none.
    virtual String SpotDXCC(Integer ref) = 0;

    // --- the cluster windows (TKVModulClusterFkt)
    // The external cluster window and the cluster zoom window; none when absent.
    virtual TCustomForm* FensterExtern() = 0;
    virtual TCustomForm* ZoomFenster() = 0;
    // The external or the zoomed cluster window exists and is active.
    virtual bool FensterAktiv() = 0;
    // The separate cluster window of the entry is open.
    virtual bool ExternOffen() = 0;
    // Closes the entry's separate cluster window unless `offenlassen`; `schluessel` names the
    // window's stored position (SchliesseClusterLE).
    virtual void SchliesseClusterLE(bool offenlassen, const String& schluessel) = 0;
    // The lines of the entry's small spot list that fit (MaxLabelLEKlein).
    virtual void MaxLabelLEKlein(Integer n) = 0;

    // --- the entry's side panel
    // The embedded DX-alarm panel (TClusterControlRechtsCtrl); none: the group is left out.
    virtual TLERechtsPanel ErstelleClusterPanel(TqkForm* owner, ILogEingabeRechts& fenster) = 0;
    // The group ID of that panel's statistics table; 0: none.
    virtual Integer IDGruppeStatTabelle(TControlRechtsCtrlCustom& panel) = 0;
    // The DX-alarm panel for the main window's settings search, made for `owner` without an update
    // callback; the search collects its texts and frees it. None: the search leaves it out.
    virtual TLERechtsPanel ErstelleSuchPanel(TqkForm* owner) = 0;
};

// Until the cluster module registers: nothing open, no window, no panel.
class TDXClusterNull : public IDXCluster {
public:
    bool IstOffen() override { return false; }
    void Oeffnen() override {}
    void Schliessen() override {}
    void Stop() override {}
    bool Hintergrund() override { return false; }
    void Anhalten(bool) override {}
    bool Angehalten() override { return false; }
    void SendeLetzte5() override {}
    String SpotDXCC(Integer) override { return {}; }
    TCustomForm* FensterExtern() override { return nullptr; }
    TCustomForm* ZoomFenster() override { return nullptr; }
    bool FensterAktiv() override { return false; }
    bool ExternOffen() override { return false; }
    void SchliesseClusterLE(bool, const String&) override {}
    void MaxLabelLEKlein(Integer) override {}
    TLERechtsPanel ErstelleClusterPanel(TqkForm* owner, ILogEingabeRechts& fenster) override;
    Integer IDGruppeStatTabelle(TControlRechtsCtrlCustom&) override { return 0; }
    TLERechtsPanel ErstelleSuchPanel(TqkForm* owner) override;
};

// "IDXCluster", provided by kv_cluster.
TRolle<IDXCluster>& DXClusterRolle();
inline IDXCluster& DXCluster() { return DXClusterRolle()(); }
