// The call background data in a record list: the row controller that sets up list 6 for its sort
// orders (call, the member numbers, ExCall, DOK, LDK and the ten membership fields), builds rows,
// header and footer in the long and compact layouts, saves cell edits, paints the bar layout and
// turns a search phrase into a filter. All of it runs on the UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "ui/lists/daten_brow_ctrl.h"

#include <functional>
#include <memory>

class TDBCtrlGrid;
class TdbCall;
class TFDQuery;
using TDataSet = TFDQuery;

// Another background record than the one with reference eigeneRef (0: none) carries the call
// (UI thread). The table keeps a second record of a call without complaint; writers ask first.
bool CallHGVergeben(const String& call, Integer eigeneRef);

class TDatenCallHGBrowCtrl : public TDatenBrowCtrl {
public:
    // Sets up list 6 on BrowdbFeld (a background data table object of kind eCallHG, owned by the
    // caller) in the call order, starting with ebrLayout.
    TDatenCallHGBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbBase* BrowdbFeld, TqkForm* SkalForm, enumbrLayoutInhalt ebrLayout);
    ~TDatenCallHGBrowCtrl() override;

    // The list's hooks, all called on the UI thread by the list control or its hosting page.
    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    void DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool Checkboxnur_checked) override;
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;
    void Zeilendruck() override;
    TKeyStr DoBrowSuchFeld2KeyStr() override;
    void DoBrowTextausZelle(TObject* sender, Integer ACol, Integer ARow, const String& Value) override;
    bool DoBrowTextSelectCell(TObject* sender, Integer ACol, Integer ARow, const String& Header) override;

    void DoBrowCalcFields(TDataSet* DataSet);
    String DoBrowGetCalcField(const String& Fieldname, TdbCall& dbCall);
    // Writes Value into the column named Header of the list's current record; true when it was
    // written, false when nothing changed, the header names no column or the write failed (which
    // is reported).
    bool DoBrowEditorModusSave(TObject* sender, const String& Header, const String& Value);

    // The bar layout's texts: the district column ("DOK/Gebiet1: …" and " / LDK/Gebiet2: …") and
    // the membership line (DIG, AGCW, MF and every membership field with a value, shown or not).
    static String PanelBezirk(const String& dok, const String& ldk);
    static String PanelMitgliedschaften(TdbCall& c);

    std::unique_ptr<TdbCall> dbCallBuildrow;

private:
    TdbCall& Buildrow();
    void Feldfehler(const std::exception& e);
    std::function<void(TDBCtrlGrid*, Integer)> malerAlt_;
};
