// TDatenQSOBrowPrimCtrl: the controller behind every QSO list of the program. It binds a record
// list (TqkBrow) to one QSO table of one logbook, chooses the table kind and the start sort order,
// gives the list its columns, captions, sort orders and period box, turns the search field's text
// into key ranges or search filters, fills the calculated columns, builds the rows, gives the
// stored column widths, saves edited cells and stores the list state back into the logbook.
// All of it runs on the UI thread.
#pragma once

#include "core/facade/controllers.h"
#include "entry/panes/logpane_hooks.h"
#include "platform/gfx/graphics.h"
#include "platform/rtl/types.h"
#include "tables/qso/qso_typen.h"
#include "platform/vcl/dbgrids.h"
#include "ui/lists/daten_brow_ctrl.h"

#include <functional>
#include <memory>

// A QSO field as a number ("14,200" and "14.200" alike); 0 when it is none.
double QSOFeldZahl(const String& s);

class TdbCall;
class TdbPrefix;
class TdbProject;
class TdbQSO;
class TdbTreiber;
class TDBCtrlGrid;
class TFDQuery;
struct TLZuvuzev;

class TDatenQSOBrowPrimCtrl : public TDatenBrowCtrl, public ILogPaneListe {
public:
    // Init: the list number, the list, whether the list picks a record, the logbook, the list's
    // QSO table (may be none), the scaling form and the table kind. With the new window layout and
    // a table the list starts at once.
    TDatenQSOBrowPrimCtrl(Integer ID, TqkBrow* brow, bool Uebernahme, TdbProject* dbProjectFest, TdbBase* browdbfeld,
                          TqkForm* Skalform, enumLbWas eLbWas);
    ~TDatenQSOBrowPrimCtrl() override;

    // (Re)binds the list to a logbook and table kind and (re)starts it; caption and count text
    // come back. rkey: a start key (0 none) with the fixed range rlkey..rhkey.
    void reinit(Integer id, String& caption, String& AnzEintraege, enumLbWas eLbWas, enumShowLogWas eShowLogWas,
                bool mitInit, bool anderetabelle, TdbProject* dbProjectFest, TdbQSO* dbQSOBrow, bool reinitfields,
                Integer rkey, const String& rlkey, const String& rhkey);
    // ILogPaneListe: the log pane's binding (list 39, the log).
    void reinit(TdbProject* logbuch, TdbQSO* qso, Integer keynr, const String& lkey, const String& hkey, String& caption,
                String& anzahl) override;

    // Calculated columns of the data grid (log and statistics variants).
    void DoBrowCalcFields(TDataSet* DataSet);
    // The text of one calculated column for the QSO in dbQSO.
    String DoBrowGetCalcField(const String& Feldname, TdbQSO& dbQSO, TdbPrefix& dbPrefix, TdbCall* dbCall);
    // The flag number of a QSO: the ADIF number of its DXCC prefix, else by the call's suffix.
    String FlaggenNummer(TdbQSO& dbQSO, TdbPrefix& dbPrefix);

    // Rows, header, sort orders and search field.
    void DoBrowBuildRow(RowRec& RR) override;
    void DoBrowSetHeaderFooter() override;
    void DoBrowInitSortList() override;
    Integer DoBrowSortList2Key(Integer i, TKeyStr& LKey, TKeyStr& HKey) override;
    Integer DoBrowKey2SortList() override;
    TKeyStr DoBrowSuchFeld2KeyStr() override;
    String DoBrowSuchFeld2KeyStrPrim(const String& text);
    bool DoOnSuchfeldchange(const String& ss) override;
    void DoOnBtnSuchePrim(TqkSuchRegelManager& RegelMgr, bool Checkboxnur_checked) override;

    // The data-list layout: its field table (answers the gap between fields), header and panels.
    Integer InitDBListeFelder(bool mitcanvas);
    void BrowOnDrawDBListeUeberschrift() override;
    void BrowOnDrawDBListePanel(TqkPaintDBCtrlGrid* DBCtrlGrid, Integer Index) override;
    // The row colours of the data list: the entry's log pane (list 39) colours its rows as the
    // logbook's log defaults say. UI thread (painting).
    void BrowOnDrawDBListeColors() override;
    // Bold when the field's key list names the current key k, or for the calls with CallFett.
    static bool FeldFett(const String& keyliste, Integer k, Integer globcindex);

    // The fixed columns of the overview log (list 20) and the statistics list (list 63).
    void DoBrowBuildRowUeblog(RowRec& RR);
    void DoBrowBuildRowStat(RowRec& RR);
    void DoBrowSetHeaderFooterUeblog();
    void DoBrowSetHeaderFooterStat();
    void DoBrowCalcFieldsUebLog(TDataSet* DataSet);
    // The fixed row of a QSO: call, date, time, name, frequency, mode, locator, an empty column,
    // QSL marks, special and remarks, joined by " ;".
    String FesteZeile(TdbQSO& q, bool statistik);

    // The cards of the icon layout: the card text's values, one card painted into the cell (the
    // current card and the one under the mouse raised, without gradient) and the data grid's cell.
    struct TKarte {
        String flagge, call, datum, zeit, freq, band, mode, qslr, name;
    };
    static TKarte KartenText(const String& text);
    void ZeichneZuvuzevKarte(TCanvas& cv, const TRect& zelle, const TKarte& k, bool hervor);
    void ZeichneZuvuzevIconsDBGrid(TCanvas& cv, const TRect& Rect, const String& text, TGridDrawState State, bool maus);
    // The card text of the row a data set stands on (flag number, "[0] ", the icon row form).
    String KartenZeile(TDataSet* ds);
    // The log view's flag column is shown (grid column 0); its cell painter draws the flag of the
    // cell's flag number over the cell. UI thread (painting).
    bool FlaggenSpalte() const;
    void ZeichneFlaggenZelle(TCanvas& cv, const TRect& r, TField* feld);

    // Widths, editing, captions.
    Integer DoBrowColWidths(Integer i, bool formskaliert) override;
    bool DoBrowTextSelectCell(TObject* sender, Integer ACol, Integer ARow, const String& Header) override;
    void DoBrowEditorModusSave(TObject* sender, const String& Header, const String& Value);
    void DoBrowTextausZelle(TObject* sender, Integer ACol, Integer ARow, const String& Value) override;
    String GetCaption(enumShowLogWas was, TdbProject* logbuch);

    // The column choice and the search dialog of the list.
    void Suche() override;
    void Setup() override;

    // Moves the column at list position von (1..52) to nach in the list kind's stored column
    // order and tells all windows; true when the order was stored.
    bool VerschiebeSpalte(Integer von, Integer nach);
    // The entry points of the data grid (no refresh) and of the data list's header (refresh).
    void SpalteVerschoben(Integer von, Integer nach, bool auffrischen);
    Integer GridSpalteZuPosition(Integer gridspalte);
    // Saves the list state under the list's number.
    void SchreibeSpalten() override;

    // Clean-up: stores key and widths into the logbook; with mitDB also frees the row tables.
    void Aufraeumen(bool mitDB);
    void EntferneDBFelder(bool auchqso);

    // The key numbers of the descending and ascending date order and of the call.
    static constexpr Integer kKeyCall = 5, kKeyDatum = 6, kKeyDatumESC = 36;

    TdbProject* dbProjectFest = nullptr;
    enumShowLogWas eShowLogWas = eShowZuvuzev;
    enumLbWas eLbWas = eLbLog;
    bool EndeOhneAufraeumen = false;
    bool MitBCMC = false;
    bool LCdirektmode = false;
    enumTreiberTyp FTreiberTyp = eTreiberSQLite;
    bool ForceTreiberTyp = false;
    String AllFDFilter;
    String altsfiltergesamt;

protected:
    // The row tables, made on first use.
    TdbQSO& RowQSO();
    TdbPrefix& RowPrefix();
    TdbCall& RowCall();
    // Positions the call-book record on the base call of the current row when a column needs it.
    void CallbookZuZeile(TdbQSO& q);
    // Which list column a header names: its global column, 0 when none.
    Integer HeaderZuGlobCNr(const String& Header, bool fuerSpeichern);
    // The field name the list's field list gives for a caption (empty when none).
    String FeldAusFeldliste(const String& Header, const String& felder) const;
    // The caption of a global column as the header shows it.
    String KopfName(Integer g);
    struct TPanelMaler;
    void HaengePanelMaler();
    void VerbindeKarten();
    void TrenneKarten();
    void VerbindeSpaltenVerschieben();
    void TrenneSpaltenVerschieben();
    void FesterKopf(bool statistik);
    // Links a table object to a data set's row for one step; unlinks on every path.
    struct TZeilenLinkFest {
        TdbBase& db;
        bool an = false;
        TZeilenLinkFest(TdbBase& d, TDataSet* ds);
        ~TZeilenLinkFest();
        TZeilenLinkFest(const TZeilenLinkFest&) = delete;
        TZeilenLinkFest& operator=(const TZeilenLinkFest&) = delete;
    };
    // The fixed room left of a panel's texts (wider with the flag column).
    Integer LinkerRand();
    // Adds to the data grid's query the calculated fields of a header's titles that the table
    // does not hold; true when one was added.
    bool LegeRechenfelderAn(const String& kopf, const String& felder);
    // Width array of the list kind (null for the kinds without one); the record is packed, so
    // its elements are read and written through BreiteLesen/BreiteSchreiben.
    void* Breiten(TLZuvuzev& ll);
    static Integer BreiteLesen(const void* a, Integer i);
    static void BreiteSchreiben(void* a, Integer i, Integer w);

    std::unique_ptr<TdbQSO> dbQSOBuildrow;
    std::unique_ptr<TdbCall> dbCallBuildrow;
    std::unique_ptr<TdbPrefix> dbPrefixBuildrow;
    std::unique_ptr<IqkFlaggenBilder> dbkFlaggeBuildrow;
    Byte dbCallbenoetigt = 0;
    bool mitinit = false;
    // The driver of the logbook table that a reinit with mitInit opened; a further reinit and the
    // clean-up give it back.
    TdbTreiber* initTreiber_ = nullptr;
    void GibInitTreiberFrei();
    bool spalteninitialisiert = false;
    bool fehlerGezeigt = false;
    // The data list's own panel painter, kept for the layouts this controller does not paint.
    std::function<void(TDBCtrlGrid*, Integer)> malerAlt_;
    // The data grid's own cell painter, kept for the layouts without cards.
    TDrawColumnCellEvent kartenAlt_;  // a failing calculated column was shown once for this list
    // The face of a card at rest (its gradient), made for the card size last drawn.
    std::unique_ptr<TBitmap> kartenGrund_;
};

class TDatenQSOBrowCtrl : public TDatenQSOBrowPrimCtrl {
public:
    TDatenQSOBrowCtrl(Integer ID, TqkBrow* brow, bool Uebernahme, TdbProject* dbProjectFest, TdbBase* browdbfeld,
                      TqkForm* Skalform, enumLbWas eLbWas)
        : TDatenQSOBrowPrimCtrl(ID, brow, Uebernahme, dbProjectFest, browdbfeld, Skalform, eLbWas) {}
};
