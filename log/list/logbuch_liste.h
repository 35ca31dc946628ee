// The list of all logbooks: the list controller that shows the project table's logbooks in a
// record list (columns, calculated fields, sort orders, the active logbook drawn marked and bold),
// and the logbook list window ("Zuvuzev-Liste") in the data list window.
#pragma once

#include "platform/db/db_query.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/reftables/daten_liste.h"

#include <functional>
#include <memory>

class TdbProject;
class TColumn;
class TDBCtrlGrid;

class TDatenProjectBrowCtrl : public TDatenBrowCtrl {
public:
    // UI thread, as all operations.
    TDatenProjectBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* dbFeld, TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout);
    // Stores the list's current key in the settings (Projektsortierung).
    ~TDatenProjectBrowCtrl() override;

    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;

    // Rebinds the list to a project table object (also after the active logbook changed).
    void ReInit(TdbBase* dbFeld);
    // "aktiviert" ("+" for the active logbook) and "Anzahl QSOs" (the stored count) of the row
    // object; any other name gives an empty text.
    String DoBrowGetCalcField(const String& feld, TdbProject& p);
    void DoBrowCalcFields(TDataSet* DataSet);
    void DoBrowOnDrawColumnCell(TObject* Sender, const TRect& Rect, Integer DataCol, TColumn* Column, TGridDrawState State);
    void EntferneDBFelder();

    std::unique_ptr<TdbProject> dbProjectBuildrow;

private:
    struct TMaler;
    void HaengeMaler();
    TdbProject& Buildrow();
    std::function<void(TDBCtrlGrid*, Integer)> malerAlt_;
};

class TDatenProjectListeCtrl : public TDatenListeCtrl {
public:
    TDatenProjectListeCtrl(TComponent* AOwner, bool MitUebernahme);
    ~TDatenProjectListeCtrl() override;
    void InitBrowCtrl() override;
    void StartePreloads() override;
    void EntfernePreloads() override;
};

// The logbook number as the tiles and lists compare it with the active one.
bool IstAktivesLogbuch(Integer nr);
