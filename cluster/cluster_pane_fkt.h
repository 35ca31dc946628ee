// TLogeingabe_ClusterFkt: the function object behind the DX cluster pane of a QSO entry. It owns
// the pane's spot tables and the pane's grid controller, binds the grid's events to it, switches
// the list (monitor, alarm, DX spots, ANN/WWV, own transmissions) and the source the pane shows,
// refreshes the grid after new spots, opens the statistics of the selected spot's country,
// remembers the last list for the next start and connects the cluster when the entry opens.
// Everything here runs on the UI thread.
#pragma once

#include "cluster/cluster_brow.h"
#include "entry/panes/cluster_dienste.h"

#include <functional>
#include <memory>

class TLogEingabeAM;
class TLogeingam_ClusterForm;
class TdbProject;

class TLogeingabe_ClusterFkt final : public ILEClusterListe {
public:
    TLogeingabe_ClusterFkt(TLogeingam_ClusterForm* ClusterOwner, TLogEingabeAM* LEOwner);
    ~TLogeingabe_ClusterFkt() override;

    void initClusterBrowser(TqkBrow* brow) override;
    bool HatGridCtrl() const override { return ClusterBrowCtrl != nullptr; }
    void InitDaten() override;
    void BuildRow(RowRec& rr) override;
    void InitSortList() override;
    void SetHeaderFooter() override;
    Integer SortList2Key(Integer i, TKeyStr& lkey, TKeyStr& hkey) override;
    void DoExit() override { MerkeClusterSpalten(); }
    void MerkeClusterSpalten() override;
    void Monitor() override { Umschalten(u'M', 0); }
    void TX() override { Umschalten(u'T', 1); }
    void DXSpot() override { Umschalten(u'D', 2); }
    void Alarm() override { Umschalten(u'A', 3); }
    void ANNWWV() override { Umschalten(u'W', 4); }
    void TNCAn() override { Quelle(eDCD_TNC); }
    void TelnetAn(Integer nr) override { Quelle(nr == 2 ? eDCD_Telnet2 : eDCD_Telnet1); }
    void ClusterCloudAn() override { Quelle(eDCD_ClusterCloud); }
    // Digital source 1..5; other numbers keep the source and still show a shown monitor by source.
    void ClusterDigiAn(Integer nr);
    void Start() override;
    void Stop() override;
    void Loeschen() override;
    void Statistik() override;
    void Cmd() override;
    void TimerUpdate() override;
    void AktiviereFensterBeiStart() override;
    void UmschaltungAlarmUrsache();

    Char AktFenster() override { return ClusterBrowCtrl ? ClusterBrowCtrl->AktFenster() : u'M'; }
    void ClusterBrowSortClick(Integer eintrag) override;
    void Setup() override;
    void UmschaltungEinBandPlanSchalter(Integer tag) override;
    void SetBrowFilterBandPlan() override;
    void ResizeUndInitBtnClusterBandplan(TqkPaintPanel* panel, TqkPaintPanel* plus, TqkPaintPanel* minus, TPanel* legende,
                                         bool horizontal, Integer maxbreite, Integer maxhoehe, bool gross, bool reinit,
                                         bool erzwingen) override;
    void FarbenBtnClusterBandplan(TqkPaintPanel* panel, TPanel* legende, TPanel* kartelegende) override;

    // The spot of row `ref` (0: the current row) for the statistics pane and the map.
    bool Spot(Integer ref, struct TLEStatSpot& spot);

    // --- state (names of the design)
    TLogEingabeAM* LEOwner = nullptr;
    TLogeingam_ClusterForm* ClusterOwner = nullptr;
    std::unique_ptr<TdbCluster> dbCluster, dbClusterbuildrow;
    bool BrowClusterInit = false;
    bool SpaltenNichtMerken = false;
    std::unique_ptr<TClusterBrowCtrl> ClusterBrowCtrl;

private:
    void Umschalten(Char buchstabe, Integer eintrag);
    void Quelle(enumDCD q);
    TqkBrow* brow_ = nullptr;
};
