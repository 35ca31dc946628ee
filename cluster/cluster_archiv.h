// The two spot archives: list windows over the DX spot table "KVDXCI" and the WWV table
// "KVWWVCI". The user browses them in several orders, searches them, prints a range, deletes spots
// singly, in a selection, all search results or the whole archive, and, in the DX archive, opens
// the statistics of the selected spot's country. Each archive is a range for printing, a list
// controller, a list window controller and its data functions; the WWV classes differ only where
// their table does. Everything here runs on the UI thread.
#pragma once

#include "cluster/cluster_brow.h"
#include "cluster/cluster_tabellen.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/lists/zdvonbis.h"
#include "ui/reftables/daten_liste.h"

#include <memory>

class TdbProject;

// --- from/to range for printing
class TZDVonBisDXCluster : public TZDVonBisAlle {
public:
    TZDVonBisDXCluster(TqkBrow* brow, TdbProject* dbProject, TdbBase* dbObject, const String& header, bool wwv = false);
    String GetS(Integer Ref) override;
    Integer GetD(Integer Ref) override;

protected:
    bool wwv_ = false;
};
class TZDVonBisWWVCluster final : public TZDVonBisDXCluster {
public:
    TZDVonBisWWVCluster(TqkBrow* brow, TdbProject* dbProject, TdbBase* dbObject, const String& header)
        : TZDVonBisDXCluster(brow, dbProject, dbObject, header, true) {}
};

// --- list controller
class TClusterDXBrowCtrl : public TDatenBrowCtrl {
public:
    TClusterDXBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* browdbfeld, TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout,
                       bool wwv = false);
    ~TClusterDXBrowCtrl() override;

    // The calculated field of the spot dbCluster stands on, as 8-bit text.
    AnsiString DoBrowGetCalcField(const String& Fieldname, TdbCluster& dbCluster);
    void DoBrowCalcFields(TDataSet* DataSet);
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;
    void Zeilendruck() override;
    bool VorLoeschen(TStrings& TS) override;
    void NachSuche(bool ok, Integer aref) override;
    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    void DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool Checkboxnur_checked) override;

    // Places the list on the newest spot of the current order.
    void ZeigeNeuesten();
    bool IstWWV() const { return wwv_; }
    // The sort position of the search results.
    Integer SuchPosition() const { return wwv_ ? 1 : 4; }

    std::unique_ptr<TdbCluster> dbClusterbuildrow;
    bool inzeilendruck = false;

private:
    enumCluster Art() const { return wwv_ ? eClusterWWV : eClusterDX; }
    bool wwv_ = false;
    TClusterZeilenmaler maler_;
};
class TClusterWWVBrowCtrl final : public TClusterDXBrowCtrl {
public:
    TClusterWWVBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* browdbfeld, TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout)
        : TClusterDXBrowCtrl(brow, Uebernahme, browdbfeld, SkalForm, ebrLayout, true) {}
};

// --- data functions (one program-wide instance each, made by the module cluster.tabellen)
class TClusterDXFkt : public TDatenFkt {
public:
    explicit TClusterDXFkt(bool wwv = false) : wwv_(wwv) {}
    bool Open() override;
    void Close() override;
    // The spots of the record numbers, after the question; true when at least one was deleted.
    // The cluster input stays locked through the questions and the deletes.
    bool Loeschen(const TStrings& TS) override;
    using TDatenFkt::Loeschen;
    void Suche(IDatenBrowCtrl* BrowCtrl) override;
    // Creates the archive's list window, runs it modally and frees it.
    void ZeigeSpotArchiv();
    // The statistics of the spot's country (DX archive).
    void ZeigeDXCCStatistik(TdbCluster& dbCluster);

private:
    bool wwv_;
};
class TClusterWWVFkt final : public TClusterDXFkt {
public:
    TClusterWWVFkt() : TClusterDXFkt(true) {}
};
extern TClusterDXFkt* oClusterDXFkt;
extern TClusterWWVFkt* oClusterWWVFkt;
TClusterDXFkt& ClusterDXFkt();
TClusterWWVFkt& ClusterWWVFkt();

// --- list window controller
class TClusterDXListeCtrl : public TDatenListeCtrl {
public:
    explicit TClusterDXListeCtrl(TComponent* AOwner, bool wwv = false);
    void InitBrowCtrl() override;
    void PostCreate() override;
    // "Datenbank löschen": empties the archive after its question.
    bool ListeZusatzfunktion1() override;
    // "Statistik" of the current spot (DX archive).
    bool ListeZusatzfunktion2() override;

private:
    bool wwv_;
};
class TClusterWWVListeCtrl final : public TClusterDXListeCtrl {
public:
    explicit TClusterWWVListeCtrl(TComponent* AOwner) : TClusterDXListeCtrl(AOwner, true) {}
};
