// The string-grid display of a record list over the page engine (tables of the indexed-file
// kind): the page rows in the grid's cells in the long layout (one record per grid row), the
// short layout (one record per cell, column by column) or the icons layout (row by row); moves
// by line, page and side in answer to keys and the list's scroll bars, whose vertical position
// the page engine estimates; the browser command of every key.
#pragma once

#include "ui/browser/brow_anzeige.h"

class TqkBrowStringGrid : public TqkBrowStringGridCtrl {
public:
    using TqkBrowStringGridCtrl::TqkBrowStringGridCtrl;

    void InitBrow() override;
    void Reinit() override;
    void ResizeBrow() override;
    // The page size from the grid's size; false without a grid.
    bool BerechneAnzRows(Word& FullPage, Integer& RowProPage_, Integer& ColProPage_, Integer& AHeight, Integer& AWidth);

    // Cell mapping (grid rows and columns from 0, page rows from 1).
    Word RowCol2DSRow_(Word ARow, Word ACol) const;
    TbrRowCol DSRow2RowCol(Word d) const;
    bool isCurRowCol(Word ARow, Word ACol) override;
    bool IsMouseOverRowCol(Word ARow, Word ACol) override;

    void DisplayRow(Integer I, bool Inverse) override;
    Integer WriteStringOut(const AnsiString& S, Word LineNr);
    void InvalidateBrowserScreen(bool komplett) override;
    void SetHeaderFooterPrim(const AnsiString& AHeader, const AnsiString& AFooter, bool Start, const TCol2key& col2key,
                             const TbrFormat& brFormat, const String& sFelder, bool updateerzwingen, bool aktualisierebrowser) override;
    void BrowGridTopLeftChanged(TObject* Sender);

    // Scroll bars: below 3000 records one position per record, from 3000 on the scale 0..247.
    void UpdateVertScrollBar();
    void UpdateHorizScrollbar();
    void MoveToVertPos(Integer Pos);
    void OnScroll(TObject* Sender, TScrollCode ScrollCode, Integer& ScrollPos) override;

    void LineDown() override;
    void LineUp() override;
    void PageDown() override;
    void PageUp() override;
    void FirstPage() override;
    void LastPage() override;
    void UpdateBrowserScreen() override;
    void SetAndUpdateBrowserEx(const TKeyStr& NewKeyStr, Integer NewRef, enumBrowRefMode RefMode, bool updateerzwingen) override;
    void LineRight();
    void LineLeft();
    void PageRight() { LineRight(); }
    void PageLeft() { LineLeft(); }
    void LeftHome() override;
    void RightHome();

    bool iProcessPostCommand(TShiftState BS, Word BK, bool Status) override;
    Integer GetCurrentRec() override;
    void BrowGridMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;
    void BrowGridMouseMove(TObject* Sender, TShiftState Shift, Integer X, Integer Y) override;
    // Paints one cell through the layout engine while the grid's default drawing is off; the
    // current cell in the cell editor is filled (red where the owner refuses it).
    void BrowGridOnDrawCell(TObject* Sender, Integer Col, Integer Row, const TRect& Rect);
    // The grid's cell-editor events, handed to the list's.
    void BrowGridOnTextInZelle(TObject* Sender, Integer ACol, Integer ARow, String& Value);
    void BrowGridOnTextEditMask(TObject* Sender, Integer ACol, Integer ARow, String& Value);
    void BrowGridOnTextausZelle(TObject* Sender, Integer ACol, Integer ARow, const String& Value);
    void BrowGridOnTextSelectCell(TObject* Sender, Integer ACol, Integer ARow, bool& CanSelect);

    Integer ColProPage = 0;
    Integer RowProPage = 0;
    Integer LastLeftCol = 0;

private:
    bool Kurz() const;
    bool Icons() const;
    bool KurzOderIcons() const { return Kurz() || Icons(); }
    bool ListenLayout() const;
    Integer FR() const;
    Integer FC() const;
    // The grid's current cell onto the cursor row.
    void GridFolgt(bool mitSpalte);
    // Re-reads the page around the current record, then both scroll bars.
    void NeuUmAktuellen();
    void BeideLeisten();
    bool Fokus() const;
    // The cell is the grid cell of the cursor row.
    bool AufCursor(Integer ACol, Integer ARow);
    String Ueberschrift(Integer ACol) const;
};
