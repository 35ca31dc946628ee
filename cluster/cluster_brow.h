// TClusterBrowCtrl: the list controller behind every list of received cluster lines ("KVCI"). It
// binds one record list to the spot table and decides, for the list's current key (the window
// kind), which lines are listed, how each cell text is computed, what the header and footer say,
// which font is used, and what "clear", "stop", "start", "send" and "settings" do. One instance
// serves the cluster window (host 1, list 66), the cluster pane of the QSO entry (host 2, list 37)
// and the contest panes (host 3, list 67). The band-plan switches (cluster_baender.cpp) and the
// painting of rows and cells (cluster_brow_malen.cpp) belong to it too. Everything here runs on the
// UI thread.
#pragma once

#include "cluster/cluster_tabellen.h"
#include "entry/panes/cluster_dienste.h"
#include "ui/lists/daten_brow_ctrl.h"

#include <array>
#include <functional>
#include <memory>

class TColumn;
class TField;
class TControl;
class TPanel;
class TdbPrefix;
class TqkPaintPanel;
class TCanvas;
class THeaderSection;

// What the line splitter takes out of a DX spot line ("DX de SPOTTER:  FREQ  CALL  remark 1234Z").
struct TClusterZeilenTeile {
    String Spotter;  // before the first ":  "
    String Digits;   // digits, points and commas of the frequency word
    String Remark;   // the remark without frequency, call and time
};
TClusterZeilenTeile ClusterZeileZerlegen(const String& zeile);

// The calculated field of a list's data set by its caption: the grids name a field after the
// caption without its blanks ("QRG kHz" is "QRGkHz"); none when the data set has neither.
TField* ClusterFeld(TDataSet& ds, const String& name);

// The format code of a row for the window kind `keynr` (1..9): one of chr(1)..chr(9) or a blank;
// empty for any other key.
String ClusterFormatCode(const TdbClusterBase& rec, Word keynr);

// The column code of a caption: 1 "Call" .. 8 "DX de", 0 for any other (trimmed, exact).
Integer ClusterCaption2Nr(const String& caption);

// A stored column width [key 1..10, column 1..10] of one of the layout settings' width tables
// (signed 16-bit design units); 0 outside the table.
Integer ClusterSpaltenWert(const std::array<Byte, 200>& t, Integer key, Integer spalte);
void SetzeClusterSpaltenWert(std::array<Byte, 200>& t, Integer key, Integer spalte, Integer wert);

// The activity colour of a band switch for a number of spots in the last 30 minutes (the
// twelve-step scale, or the three-step scale of the new layout); scale step 1..12 of the first.
TColor ClusterBandplanFarbe(Integer anzahl, bool dreistufig);
TColor ClusterBandplanStufenFarbe(Integer stufe);

// Hands the data list's row painting to a controller where the display does not take the painter
// itself, and gives the display's own painter back when it ends. UI thread.
class TClusterZeilenmaler {
public:
    TClusterZeilenmaler() = default;
    ~TClusterZeilenmaler();
    TClusterZeilenmaler(const TClusterZeilenmaler&) = delete;
    TClusterZeilenmaler& operator=(const TClusterZeilenmaler&) = delete;
    void Binde(TqkBrow* brow, std::function<void(TqkPaintDBCtrlGrid*, Integer)> maler);

private:
    TqkBrow* brow_ = nullptr;
    std::function<void(class TDBCtrlGrid*, Integer)> alt_;
    bool gebunden_ = false;
};

class TClusterBrowCtrl : public TDatenBrowCtrl {
public:
    // Binds `brow` (list id `browID`) to the spot table `browdbfeld` for host `welcherbrow`; with
    // `canopencluster` and automatic connection the sources are opened.
    TClusterBrowCtrl(TqkBrow* brow, Integer browID, bool Uebernahme, TdbBase* browdbfeld, Byte welcherbrow,
                     bool canopencluster, TqkForm* SkalForm);
    ~TClusterBrowCtrl() override;

    // (Re)initialises the list on its start key (monitor, or TX while the TNC's channel 1 is in
    // use) and answers that key in startkey.
    void reinit(Integer browid, Byte& startkey);

    // --- rows
    String DoBrowGetCalcField(const String& Fieldname, TdbCluster& dbCluster, TdbPrefix* dbPrefix, Byte keynr);
    void DoBrowCalcFields(TDataSet* DataSet);
    void DoBrowBuildRow(RowRec& RR) override;
    // The base's hook: the host's header request with the host's values (haupt for the cluster
    // window, the shown source).
    void DoBrowSetHeaderFooter() override { DoBrowSetHeaderFooter(welcherbrow == 1, aktgeraet); }
    void DoBrowSetHeaderFooter(bool haupt, enumDCD geraet);
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override {
        return DoBrowSortList2Key(i, LKey, HKey, aktgeraet);
    }
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey, enumDCD eDCD);

    // --- commands
    Char AktFenster();
    void ClusterBrowSortClick(Byte sortindex, bool haupt);
    void Senden(bool Cmd, enumDCD eDCD);
    void Setup();
    void Stop();
    void Start();
    void Loeschen();
    static Integer Caption2Nr(const String& caption) { return ClusterCaption2Nr(caption); }

    // --- band-plan and mode-group switches (cluster_baender.cpp)
    void UmschaltungEinBandPlanSchalter(Integer tag);
    void SetBrowFilterBandPlan();
    void ResizeUndInitBtnClusterBandplan(TPanel* apanel, TControl* alleein, TControl* alleaus, TPanel* apanellegende,
                                         bool horiz, Integer maxwidth, Integer maxheight, bool gross, bool reinit_,
                                         bool erzwingen);
    void FarbenBtnClusterBandplan(TPanel* apanelschalter, TPanel* apanellegende, TPanel* apanellegendeKarte);
    static Integer GetAnzBtnClusterBandPlan();

    // --- painting and columns (cluster_brow_malen.cpp)
    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    // Every spot row sets its own colours.
    void BrowOnDrawDBListeColors() override {}
    void SetzeSpaltenZeichen(Integer& abstand, bool mitcanvas);
    void MerkeSpalten(bool verkleinert);
    Integer DoBrowColWidths(Integer i, bool minansicht, bool formskaliert);
    Integer DoBrowColWidthsEx(Integer i, const String& caption, bool minansicht, bool formskaliert);
    void VerschiebeSpalte(Integer von, Integer nach);
    void GridSpalteVerschoben(TObject* Sender, Integer FromIndex, Integer ToIndex);
    void UeberschriftGezogen(TObject* Sender, TObject* Source);
    void HeaderSektionGezogen(TObject* Sender, THeaderSection* FromSection, THeaderSection* ToSection, bool& AllowDrag);
    // The cell painters of the data grid: the cluster window's and the panes'.
    void BrowOnDrawColumnCellFenster(TObject* Sender, const TRect& Rect, Integer DataCol, TColumn* Column, TGridDrawState State);
    void BrowOnDrawColumnCellKlein(TObject* Sender, const TRect& Rect, Integer DataCol, TColumn* Column, TGridDrawState State);
    // The source mark of the tag ("TNC", "Tel1", "Tel2", "KVC") with its top-left corner at r.
    void ZeichneQuelleInZelle(const String& tag, TCanvas& canvas, const TRect& r);

    // --- state (names of the design)
    std::unique_ptr<TdbCluster> dbClusterbuildrow;
    std::unique_ptr<TdbCluster> dbClusterDraw;
    std::unique_ptr<TdbPrefix> dbPrefixbuildrow;
    std::unique_ptr<IqkFlaggenBilder> dbkFlaggeBuildrow;
    Integer setupindex = 0;
    Integer altmaxwidthBandPlan = -1, altmaxheightbandplan = -1;
    Integer altMusterBandPlan = -1;
    Byte welcherbrow = 0;
    enumDCD aktgeraet = eDCD_Alle;
    // The cluster window's reduced view (its width table); set by the window.
    bool minansicht = false;

private:
    bool IstMonitor();
    Word Key();
    // The width table of the host and view.
    const std::array<Byte, 200>& Breiten(bool minansicht_) const;
    String HeaderText(Integer code, bool haupt) const;
    TClusterZeilenmaler maler_;
};
