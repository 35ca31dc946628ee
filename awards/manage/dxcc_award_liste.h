// The list of a logbook's DXCC award table (one row per entity, band and mode category): the row
// texts of the long, short and bar layouts, the headings, the sort orders and their keys, the
// calculated columns of the data-grid view and the free-text search. The DXCC award tab makes one
// controller per list. UI thread, called by the list while it draws or pages.
#pragma once

#include "platform/db/db_query.h"
#include "platform/rtl/types.h"
#include "ui/lists/daten_brow_ctrl.h"

#include <memory>

class TDBCtrlGrid;
class TdbDXCCAward;
class TdbPrefix;
class TdbProject;

class TDxccawardBrowCtrl : public TDatenBrowCtrl {
public:
    // OhneAktual is set when the list opens on the entity `adxcc` (the tab then skips its update
    // from the log).
    TDxccawardBrowCtrl(TqkBrow* brow, bool& OhneAktual, const String& adxcc, TdbProject* dbProject, TdbDXCCAward* browdbfeld,
                       TqkForm* SkalForm);
    ~TDxccawardBrowCtrl() override;

    // Builds the list: views, pattern, keys, and the position on `adxcc`.
    void Reinit();

    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    void DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool Checkboxnur_checked) override;
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;

    // The display text of one field of the award row loaded in `award` ("ModeS", "Land", "DXCC",
    // "Special", "Remarks", "Band", "QSODatum", "QSLR", "EDatum", "BDatum"; else empty).
    static String DoBrowGetCalcField(const String& Fieldname, TdbDXCCAward& award, TdbPrefix& prefix);
    void DoBrowCalcFields(TDataSet* DataSet);
    // The heading line; with `druck` it is returned in `ds` (without the last two columns)
    // instead of being set on the list.
    void DoBrowSetHeaderFooterDruck(String& ds, bool druck);

    // The list's table object.
    TdbDXCCAward* AwardTabelle() const;

    String adxcc;
    TdbProject* dbProject = nullptr;

private:
    TdbDXCCAward& Buildrow();
    TdbPrefix& PrefixBuildrow();
    std::unique_ptr<TdbDXCCAward> dbDXCCAwardBuildrow;
    std::unique_ptr<TdbPrefix> dbPrefixBuildrow;
    std::function<void(TDBCtrlGrid*, Integer)> malerAlt_;
};
