// The result list of an own statistic list: TStatEigListenErgebnisBrowCtrl shows the lines of the
// line table "KVSTATT" in the table view or the painted data list, with its header, column widths,
// names of the entities, the text under the list and the print, HTML and CSV outputs over the
// range TZDVonBisDXCCList. UI thread.
#pragma once

#include "tables/small/statistik_typen.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/lists/zdvonbis.h"

#include <functional>
#include <memory>

class TDBCtrlGrid;
class TdbDOKLDK;
class TdbIOTA;
class TdbPrefix;
class TdbStatListe;
class TdbUSStateCounty;

// The range over the result lines (their entity codes, key 1); not initialised when the list is
// ordered by another key, and its callers then write nothing.
class TZDVonBisDXCCList : public TZDVonBisAlle {
public:
    TZDVonBisDXCCList(TqkBrow* brow, TdbProject* dbProject, TdbStatListe* dbObject, const String& header,
                      enumsetStatTyp was);
    String GetS(Integer Ref) override;
};

class TStatEigListenErgebnisBrowCtrl : public TDatenBrowCtrl {
public:
    TStatEigListenErgebnisBrowCtrl(TqkBrow* brow, bool Uebernahme, enumsetStatTyp statwas, const String& adxcc,
                                   TdbStatListe* dbStatliste, TdbStatListe* dbFeld, TqkForm* SkalForm);
    // Keeps the prefix rows as they are; stores the column widths into the definition and writes
    // it back, unless it is a ready-made one (those are never stored).
    ~TStatEigListenErgebnisBrowCtrl() override;

    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    void DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool Checkboxnur_checked) override;
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;
    void SchreibeSpalten() override;

    void Reinit(enumsetStatTyp statwas, const String& adxcc, TdbStatListe* dbStatliste);
    void DBClear();
    String GetErgebnisFuss();
    Integer DoBrowColWidths(Integer i);
    String DoBrowGetCalcField(const String& Fieldname, TdbStatListe& dbStatTemp);
    void DoBrowCalcFields(TDataSet* DataSet);
    void DoDruck();
    void DoHTML();
    void DoExport();

    // The table-view text of the current line of t.
    String ZeilenText(TdbStatListe& t);

    String asdxcc;
    enumsetStatTyp statwas = 0;
    TdbStatListe* dbStatListe = nullptr;
    TdbStatListe* dbStatEigListenErgebnis = nullptr;
    std::unique_ptr<TdbStatListe> dbStatEigListenErgebnisBuildRow;
    std::unique_ptr<TdbIOTA> dbIOTABuildrow;
    std::unique_ptr<TdbUSStateCounty> dbCountyBuildrow, dbStateBuildrow;
    std::unique_ptr<TdbPrefix> dbPrefixBuildrow;
    std::unique_ptr<TdbDOKLDK> dbDOKBuildrow, dbLDKBuildrow;
    double entfernung = 0;
    double richtung = 0;

private:
    bool Ist(enumStatTyp t) const { return StatIn(t, statwas); }
    // The result columns: (band, mode) per column, 0 for "any"; their data-set field names.
    struct TSpalte {
        Char b = 0, m = 0;
        String feld, titel;
    };
    std::vector<TSpalte> Spalten() const;
    Integer W(Integer x) const;
    void Ausgabe(int art);
    void HaengeMaler();
    std::function<void(TDBCtrlGrid*, Integer)> malerAlt_;
    bool malerGehaengt_ = false;
};
