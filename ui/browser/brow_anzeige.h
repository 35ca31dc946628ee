// The four display controllers of a record list (string grid over the page engine, data grid and
// data list over an SQL query, list view) and the selection marks, as the list reaches them. The
// classes here hold what every display shares and answer neutrally where a display of the data
// lists fills them in; the data lists install their controllers through BrowAnzeigeDienste at
// start.
#pragma once

#include "platform/rtl/types.h"
#include "platform/vcl/controls.h"
#include "platform/vcl/smallctrls.h"
#include "ui/browser/brow_typen.h"
#include "ui/widgets/qk_panel.h"

#include <functional>
#include <memory>

class TqkBrow;
class TFDQuery;
using TDataSet = TFDQuery;
class TStringGrid;
class TqkMouseDBGrid;
class TqkPaintDBCtrlGrid;
class TListView;
class TCanvas;

class TqkBrowAnzeigeCtrl {
public:
    explicit TqkBrowAnzeigeCtrl(TqkBrow* owner) : Owner(owner) {}
    virtual ~TqkBrowAnzeigeCtrl() = default;
    TqkBrowAnzeigeCtrl(const TqkBrowAnzeigeCtrl&) = delete;
    TqkBrowAnzeigeCtrl& operator=(const TqkBrowAnzeigeCtrl&) = delete;

    // Builds the display control with the list as owner and its GridUntergrund as parent.
    virtual void InitBrow() {}
    virtual void Reinit() {}
    virtual void FirstPage() {}
    virtual void LastPage() {}
    virtual void PageDown() {}
    virtual void PageUp() {}
    virtual void LineUp() {}
    virtual void LineDown() {}
    virtual void OnScroll(TObject* Sender, TScrollCode ScrollCode, Integer& ScrollPos) {
        (void)Sender, (void)ScrollCode, (void)ScrollPos;
    }
    // The display's key command: false at once without page engine; otherwise brLastComm, the
    // display's own keys, Delete (iLoeschen_Datensatz) and every other key to ProcessPostCommand.
    virtual bool iProcessPostCommand(TShiftState BS, Word BK, bool Status);
    // Repositions: a new page around the key (string grid), or the query reloaded and positioned
    // by RefMode (SQL displays).
    virtual void SetAndUpdateBrowserEx(const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode, bool updateerzwingen) {
        (void)NewKeyStr, (void)NewRef, (void)RefMode, (void)updateerzwingen;
    }
    virtual Integer GetCurrentRec() { return 1; }
    virtual Integer GetCurrentDatRef() { return 0; }
    // The header set-up: nothing unless the list's page engine has a driver; then the column map,
    // formats, header, field list and footer are stored on the list (footer "þ" or empty: none).
    virtual void SetHeaderFooterPrim(const AnsiString& AHeader, const AnsiString& AFooter, bool Start, const TCol2key& col2key,
                                     const TbrFormat& brFormat, const String& sFelder, bool updateerzwingen, bool aktualisierebrowser);
    virtual TControl* DBControl() { return nullptr; }
    virtual void UmschaltungEditMode(bool anaus) { (void)anaus; }
    virtual bool GetEditorModus() { return false; }
    virtual void InitDataSource(bool reinit) { (void)reinit; }
    virtual bool refresh_Position(bool neueinlesen) {
        (void)neueinlesen;
        return true;
    }
    virtual TDataSet* GetDataSet() { return nullptr; }
    virtual Integer FilterCount() { return 0; }
    virtual bool LastResultLocate() { return false; }
    virtual void BrowGridMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y) { (void)Sender, (void)Shift, (void)X, (void)Y; }
    virtual void BrowGridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
        (void)Sender, (void)Button, (void)Shift, (void)X, (void)Y;
    }
    // Whether the cell (string grid) or the drawn cell (data grid) is the cursor cell or hovered.
    virtual bool isCurRowCol(Word ARow, Word ACol) { return (void)ARow, (void)ACol, false; }
    virtual bool IsMouseOverRowCol(Word ARow, Word ACol) { return (void)ARow, (void)ACol, false; }

    TqkBrow* Owner;
    // The reference mode of the next repositioning (SQL displays).
    Byte naechsterRefMode = eBrowRefExakt;

protected:
    // Blanks of the field list: replaced by "," (string grid) or removed.
    virtual String FelderText(const String& sFelder) const;
};

// The string grid over the page engine. Builds the texts of the engine's rows (OnBuildRow), asks
// the row filter (OnPerformFilter) and raises the page completion events.
class TqkBrowStringGridCtrl : public TqkBrowAnzeigeCtrl {
public:
    using TqkBrowAnzeigeCtrl::TqkBrowAnzeigeCtrl;
    void InitBrow() override;
    void Reinit() override;
    // A row whose Status is not 0 gets the unreadable text and 1; else OnBuildRow fills it; 0.
    virtual Integer BuildRow(RowRec& RR);
    virtual Integer PerformFilter(RowRec& RR, bool& UseIt);
    virtual Integer PreCompletePage();
    virtual Integer PostCompletePage();
    // Writes the text of page row I into grid row I; with Inverse the grid's selection moves there.
    virtual void DisplayRow(Integer I, bool Inverse);
    virtual void UpdateBrowserScreen() {}
    virtual void InvalidateBrowserScreen(bool komplett) { (void)komplett; }
    void SetHeaderFooterPrim(const AnsiString& AHeader, const AnsiString& AFooter, bool Start, const TCol2key& col2key,
                             const TbrFormat& brFormat, const String& sFelder, bool updateerzwingen, bool aktualisierebrowser) override;
    Integer GetCurrentRec() override;
    TControl* DBControl() override;
    bool GetEditorModus() override;
    void UmschaltungEditMode(bool anaus) override;
    // Escape from the keyboard (Status false) arms the list's close question first.
    bool iProcessPostCommand(TShiftState BS, Word BK, bool Status) override;
    // Scrolls the grid back to its first column.
    virtual void LeftHome() {}

    // Footer layout and scaling: re-lays the grid for a new size.
    virtual void ResizeBrow() {}

    TStringGrid* Grid = nullptr;
    Word lwVertScale = 0;
    Word lwFullPage = 1;

protected:
    String FelderText(const String& sFelder) const override;
};

// The data grid over an SQL query of the list's table: the rows of the key range (bound
// parameters), joined with the list's filter, grouped and limited as the list says, in the order
// of the list's key; the columns from the field list ("caption:field").
class TqkBrowDBGridCtrl : public TqkBrowAnzeigeCtrl {
public:
    explicit TqkBrowDBGridCtrl(TqkBrow* owner);
    ~TqkBrowDBGridCtrl() override;
    void InitBrow() override;
    TControl* DBControl() override;
    // Cell editing: on, row selection off and the list's edit shown with the value of the
    // selected field; off, the edit hidden, row selection back and the position read again. A
    // pending edit of the query is cancelled, never posted: values reach the table only through
    // the list's save event.
    void UmschaltungEditMode(bool anaus) override;
    bool GetEditorModus() override;
    void InitDataSource(bool reinit) override;
    void SetAndUpdateBrowserEx(const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode, bool updateerzwingen) override;
    // Loads the record of the current row into the table (0), 1 without one.
    Integer GetCurrentRec() override;
    Integer GetCurrentDatRef() override;
    TDataSet* GetDataSet() override;
    Integer FilterCount() override;
    bool refresh_Position(bool neueinlesen) override;
    bool LastResultLocate() override { return gefunden_; }
    void SetHeaderFooterPrim(const AnsiString& AHeader, const AnsiString& AFooter, bool Start, const TCol2key& col2key,
                             const TbrFormat& brFormat, const String& sFelder, bool updateerzwingen, bool aktualisierebrowser) override;
    void FirstPage() override;
    void LastPage() override;
    void PageDown() override;
    void PageUp() override;
    void LineUp() override;
    void LineDown() override;

    // Scaling: forgets the stored column widths.
    virtual void GridResetColwidths() {}

    TqkMouseDBGrid* Grid = nullptr;
    // The statement of the last query (for the trace and the tests).
    String LetzteAbfrage;
    // While set, state changes of the query start no save.
    bool statechangenichtbeachten = false;

private:
    bool Oeffne();
    Integer Zeilen() const;
    std::unique_ptr<TFDQuery> query_;
    std::unique_ptr<class TDataSource> quelle_;
    bool gefunden_ = false;
};

class TqkBrowListViewCtrl : public TqkBrowAnzeigeCtrl {
public:
    using TqkBrowAnzeigeCtrl::TqkBrowAnzeigeCtrl;
    void InitBrow() override;
    TControl* DBControl() override;
    virtual void SetBildText(bool bildtext, bool vis);
    TListView* TextListe = nullptr;
    bool BildText = false;
};

// The data list: one painted panel per record over an SQL query.
class TqkBrowDBListeCtrl : public TqkBrowAnzeigeCtrl {
public:
    using TqkBrowAnzeigeCtrl::TqkBrowAnzeigeCtrl;
    void InitBrow() override;
    TControl* DBControl() override;
    // The record panel at a point (-1 when the list shows none).
    virtual Integer getRefFromXY(Integer x, Integer y, bool genau) { return (void)x, (void)y, (void)genau, -1; }
    virtual void SetDefaultRowHeightFaktor(Integer h_unskaliert, double FScale, double Rowheightfaktor);
    virtual void SetHeaderFontName(const String& fname) { (void)fname; }
    // Forgets the field layout of the records (rebuilt by the next header set-up), and repaints
    // now (0), after 10 ms (1) or after 200 ms.
    virtual void LeereFelder() {}
    virtual void Redraw(Integer wann) { (void)wann; }

    // --- footer layout, scaling and hint panel
    // Re-lays the data list for the current size.
    virtual void ResizeBrow() {}
    // Sizes the header panel (large or small); resized tells whether its size changed.
    virtual void SetDBListeHeaderPanelGroesse(bool grossklein, bool& resized) { (void)grossklein, resized = false; }
    // Shows and enables the footer's left and right buttons in the first list layout.
    virtual void SetLinksRechtsVisible() {}
    // The text of the cell part of record ref at x; sets HintAnker to that part's x and the
    // record's top (grid coordinates).
    virtual String GetText(Integer x, Integer ref) { return (void)x, (void)ref, String(); }
    Integer HintRef = 0;
    Integer lastMouseX = 0;
    TPoint HintAnker{};
    TColor footerpanelcolor = clBtnFace;
    TColor griduntergrundcolor = clWindow;
    enumPaintPanelMuster footerpanelmuster = ePaintPNone;
    bool headpanelklein = false;

    TqkPaintDBCtrlGrid* Grid = nullptr;
    std::function<void()> OnGetueberschrift;
    std::function<void()> OnGetColors;
    Integer DefaultrowheightUnskaliert = 0;
    double RowheightScale = 1.0;
    double LiRowheightfaktor = 1.0;
};

// The selection marks of a list (kept by the list itself).
class TqkBrowSelect {
public:
    explicit TqkBrowSelect(TqkBrow* owner) : Owner(owner) {}
    virtual ~TqkBrowSelect() = default;
    virtual Integer anzmarkiert() { return 0; }
    virtual bool markiert() { return false; }
    virtual bool erste() { return false; }
    virtual bool naechste() { return false; }
    virtual bool getDBFeld() { return false; }
    virtual bool istmarkiert_FindRef(Integer aref) { return (void)aref, false; }
    virtual bool istmarkiert_ColRow(Integer acol, Integer arow) { return (void)acol, (void)arow, false; }
    virtual void ZeichneImg(TCanvas& acanvas, const TRect& LeftTop) { (void)acanvas, (void)LeftTop; }
    virtual void LoescheAlleMarker() {}
    virtual void LoescheImg() {}
    virtual void AddSelectRow_Current(Integer mode) { (void)mode; }
    virtual void MarkiereAktuelleZeile(Integer arow, Integer acol, TMouseButton Button, TShiftState Shift) {
        (void)arow, (void)acol, (void)Button, (void)Shift;
    }
    TqkBrow* Owner;
};

// How a list gets its display controllers and selection marks; the data lists (ui.lists, which
// lists these members in its module) fill the entries at start. An unset entry gives the class of
// this header; the list view always has the class of this header.
struct TBrowAnzeigeDienste {
    std::function<std::unique_ptr<TqkBrowStringGridCtrl>(TqkBrow*)> StringGrid;
    std::function<std::unique_ptr<TqkBrowDBGridCtrl>(TqkBrow*)> DBGrid;
    std::function<std::unique_ptr<TqkBrowDBListeCtrl>(TqkBrow*)> DBListe;
    std::function<std::unique_ptr<TqkBrowSelect>(TqkBrow*)> Select;
};
TBrowAnzeigeDienste& BrowAnzeigeDienste();
