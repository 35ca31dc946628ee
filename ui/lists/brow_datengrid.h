// TqkBrowDatenGridCtrl: the data-grid display of a record list (the long layout). The rows of a
// query over the list's table in its SQLite file, one grid row per record and one column per
// heading; the rows are read as the grid shows them, their record images only when asked for.
// Headings and column widths, the default cell painter, mouse and keys, keeping the current
// record on its screen row, and the cell editor, whose value goes through the table's change
// path.
#pragma once

#include "platform/db/data_source.h"
#include "ui/browser/brow_anzeige.h"

#include <memory>

class TColumn;

class TqkBrowDatenGridCtrl : public TqkBrowDBGridCtrl {
public:
    explicit TqkBrowDatenGridCtrl(TqkBrow* owner);
    ~TqkBrowDatenGridCtrl() override;

    void InitBrow() override;
    void InitDataSource(bool reinit) override;
    void ReinitFields();
    TDataSet* GetDataSet() override;
    Integer GetCurrentDatRef() override;
    Integer GetCurrentRec() override;
    Integer FilterCount() override { return FilterCount_; }
    bool LastResultLocate() override { return LastResultLocate_; }

    void SetHeaderFooterPrim(const AnsiString& AHeader, const AnsiString& AFooter, bool Start, const TCol2key& col2key,
                             const TbrFormat& brFormat, const String& sFelder, bool updateerzwingen, bool aktualisierebrowser) override;
    void SetHeaderFooterPrim2(bool start, const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode, bool updateerzwingen,
                              bool aktualisierebrowser);
    void SetAndUpdateBrowserEx(const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode, bool updateerzwingen) override;
    // Sets every column's width (from the list's width events or the title lengths).
    void GridResetColwidths() override { SpaltenBreiten(); }
    // The same, answering the total width of the columns.
    Integer SpaltenBreiten();
    void SetDataQuery(bool updateerzwingen, const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode);
    bool refresh_Position(bool neueinlesen) override;
    void refresh_Position2();
    // Display text of a field of the current row.
    String GetFeldWert(const String& Feldname);

    void BrowGridOnDrawColumnCell(TObject* Sender, const TRect& Rect, Integer DataCol, TColumn* Column, TGridDrawState State);
    static bool isCurRowCol_(TGridDrawState State) { return (State & (gdSelected | gdRowSelected)) != 0; }
    static bool IsMouseOverRowCol_(TGridDrawState State) { return (State & gdHotTrack) != 0; }
    void BrowGridMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y) override;
    void BrowGridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    Integer GridSelectAll();

    void UmschaltungEditMode(bool anaus) override;
    bool GetEditorModus() override;
    // Stores the edit box's text into the current record when it is still the row the box was
    // filled from and the text differs: through the list's save event when it has one, else
    // through the table's change path. Then the query's edit is cancelled.
    void EditorModusEditSave(bool refresh);

    void Reinit() override;
    void FirstPage() override;
    void LastPage() override;
    void PageDown() override;
    void PageUp() override;
    void LineDown() override;
    void LineUp() override;
    bool iProcessPostCommand(TShiftState BS, Word BK, bool Status) override;
    void OnScroll(TObject* Sender, TScrollCode ScrollCode, Integer& ScrollPos) override;

    std::unique_ptr<TDataSource> DataSourceDB;
    String QTableName;
    Integer FilterCount_ = 0;
    bool bookmarkvergleichgesperrt = false;
    String altFDHeader;
    bool statechangenichtbeachten = false;
    bool LastResultLocate_ = false;
    bool inMousedown = false;
    // The list must not be dragged.
    bool OhneDrag = false;
    String EditorModusEditFieldname;
    // The record whose field the edit box was filled from ("hrowID").
    Integer EditorModusRef = 0;

private:
    void FDQueryBeforeOpen(TDataSet* DataSet);
    void DataSourceStateChange(TObject* Sender);
    void DataSourceDataChange(TObject* Sender, TField* Field);
    void BrowGridMouseUp(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y);
    // The current record shown on screen row r of n again.
    void AufZeile(TDataSet& ds, Integer r, Integer n);
    // Refresh (and Resync) of the query; the marks go when the rows changed in number.
    void LeseNeu(TDataSet& ds, bool resync);
    bool Positioniere(const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode, Integer vorher);
    void PlatziereEditor();
    bool SpeichereUeberTabelle(Integer ref, const String& feld, const String& wert);
    Integer Seite() const;
    Integer Titelzahl() const;

    std::unique_ptr<TFDQuery> query;
    String altsqltext;
    bool warbeforeopen = false;
    bool inqueryopen = false;
    // The marks as they were when the mouse went down, and whether an event told of a change since.
    std::vector<TBookmark> markenVorher_;
    bool markenGemeldet_ = false;
};
