// The standard statistic list: the worked and confirmed counters of one statistic kind of a
// logbook, either one totals row per entity (the all view) or one entity's rows per band and mode
// group or single mode (the details view); its row, header and cell builders, sort orders and
// searches. TZDVonBisStatistik is the range the list's print, HTML and list export walk, and
// ExportiereStatistikDateien writes the worked and the confirmed rows into two text files.
// Everything runs on the UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "tables/small/statistik_typen.h"
#include "ui/lists/daten_brow_ctrl.h"
#include "ui/browser/qkbrow.h"
#include "ui/lists/zdvonbis.h"

#include <functional>
#include <memory>

class TDBCtrlGrid;
class TdbIOTA;
class TdbPrefix;
class TdbProject;
class TdbQSO;
class TdbStatistik;
class TFDQuery;
using TDataSet = TFDQuery;
namespace kv::detail {
class TStatWalk;
}

// The list numbers of the standard list: in its tab beside the log list, and in a dashboard.
constexpr Integer kStatListeTab = 53;
constexpr Integer kStatListeDashboard = 57;

class TStatistikBrowCtrl : public TDatenBrowCtrl {
public:
    // Binds the list `brow` to the counter table object `browdbfeld` (owned by the caller) of the
    // logbook and opens it at once for the kind `was` in the all view (DOK and LDK for "DL").
    TStatistikBrowCtrl(TqkBrow* brow, bool Uebernahme, TdbProject* dbProject, TdbStatistik* browdbfeld, TqkForm* SkalForm,
                       Integer ID, enumsetStatTyp was);
    ~TStatistikBrowCtrl() override;
    TStatistikBrowCtrl(const TStatistikBrowCtrl&) = delete;
    TStatistikBrowCtrl& operator=(const TStatistikBrowCtrl&) = delete;

    // The list's hooks, called by the list on the UI thread.
    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    void DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool Checkboxnur_checked) override;
    bool DoOnSuchfeldchange(const String& ss) override;
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;
    TKeyStr DoBrowSuchFeld2KeyStr() override;

    // (Re)opens the list for a kind: `was` comes back as the list took it, `btnKurzlangcaption`
    // is the switch button's caption and `caption` the list's; `sfilter` an SQL condition over the
    // counter table written by the program (empty: the view's key range alone).
    void ReInit(Integer aID, bool adruck, enumsetStatTyp& awas, String& btnKurzlangcaption, bool aalleanzeigen, String& caption,
                const String& aasdxcc, const String& sfilter);
    // Switches between the all and the details view around the current row.
    void WechsleZuAlleOderDetails();
    String getBtnCaptionAlleOderDetails() const;
    // Opens the statistics table window for the QSO (nothing without a current row).
    void ZeigeTabelle(TdbQSO& dbQSO);

    // The computed text of a column ("ModeS", "Band", "Name", "best.") for the loaded counter row.
    String DoBrowGetCalcField(const String& Fieldname, TdbStatistik& dbStatistik);
    void DoBrowCalcFields(TDataSet* DataSet);
    // The row with blanks between its fields, as print and the exports write it.
    void DoBrowBuildRowDruck(RowRec& RR);
    // The print row of the counter row loaded in s.
    String DruckZeile(TdbStatistik& s);

    // The kind's single kind and whether it lists districts of a country (DOK, LDK).
    enumStatTyp Art() const;
    bool MitDXCC() const;
    // The range of the list's current view: its key and its low and high key texts.
    Word BereichKey(String& low, String& high) const;

    TdbProject* dbProject = nullptr;
    String asdxcc;
    bool druck = false;
    std::unique_ptr<TdbStatistik> dbStatistikBuildrow;
    std::unique_ptr<TdbPrefix> dbPrefixBuildrow;
    std::unique_ptr<TdbIOTA> dbIOTABuildrow;
    String hauptfdfilter;
    bool alleanzeigen = true;
    enumsetStatTyp was = 0;

private:
    TdbStatistik& Buildrow();
    TdbStatistik* Tabelle() const;
    String Schluessel(std::initializer_list<String> teile) const;
    String Name15(const String& s) const;
    String DXCC6(const String& s) const;
    String AlleLow() const;
    String AlleHigh() const;
    bool MitNameSpalte() const;
    // Which "best." column the kind has: 0 none, else the kind (DOK, LDK or IOTA).
    bool MitBestSpalte() const;
    String NameZu(TdbStatistik& s);
    String BestZu(TdbStatistik& s);
    String ZeilenText(TdbStatistik& s);
    void Feldfehler(const std::exception& e);
    // The footer search over a filtered list: the condition and its bound values.
    void SetzeSuchfilter(const String& text);
    // The data list's own row painter, while this controller paints the rows of the painted view.
    std::function<void(TDBCtrlGrid*, Integer)> malerAlt_;
};

// The from/to range of the standard list's print, HTML and list export: the rows the list shows
// (its key and range, its filter), the from/to question comparing the entity names (15 characters);
// with the "only confirmed" switches of DOK, LDK and IOTA only entries marked confirmed.
class TZDVonBisStatistik : public TZDVonBisAlle {
public:
    TZDVonBisStatistik(TStatistikBrowCtrl& ctrl, TdbProject* dbProject, TdbStatistik* dbObject, const String& header,
                       enumsetStatTyp was);
    ~TZDVonBisStatistik() override;
    String GetS(Integer Ref) override;
    bool Erste() override;
    Byte Check(RowRec& RR) override;
    bool Naechste() override;

    enumsetStatTyp was = 0;

private:
    TStatistikBrowCtrl& ctrl_;
    std::unique_ptr<kv::detail::TStatWalk> walk_;
};

// The two-file export of the list's rows: "<name>_gearbeitet<ext>" with every row of the range,
// "<name>_bestaetigt<ext>" with the rows confirmed above 0, one trimmed print row per line, in the
// order of the key. With `kleinstfelder` a 4-character locator list writes the 6-character fields.
// Answers the file that could not be created (empty: both written).
String ExportiereStatistikDateien(TStatistikBrowCtrl& ctrl, const String& dateiname, bool kleinstfelder);
// The two file names of the export for a chosen name.
String StatistikExportName(const String& dateiname, const String& zusatz);
