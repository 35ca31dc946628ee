// TQkTextFileViewer: a grid that shows the first lines of a text file, one line per row in column
// 0, and can show them as the import assistant is about to cut them: separated fields with the
// separators of all lines lined up under each other and drawn as "|", or fixed-width fields with
// one character per column and the chosen column boundaries drawn as "|". Only the rows the grid
// has (100) are read, each line at most kZeileMax bytes, so a file of any size opens at once.
// UI thread.
#pragma once

#include "platform/rtl/types.h"
#include "platform/vcl/grids.h"

#include <array>

class TQkTextFileViewer : public TStringGrid {
public:
    static constexpr Integer kZeilen = 100;
    static constexpr Integer kZeileMax = 8000;
    // The characters of a line the fixed-width display gives columns of their own.
    static constexpr Integer kZeichenspaltenMax = 1024;

    explicit TQkTextFileViewer(TComponent* AOwner);

    const String& filename() const { return FFileName; }
    // A name that is not empty and differs from the shown one is loaded.
    void Setfilename(const String& Value);
    bool IsOpen() const { return FIsOpen; }
    // True (re)loads the file into column 0, false empties column 0.
    void SetIsOpen(bool Value);
    // Rebuilds the separated display (qkTrennzMode 1) and repaints.
    void NeuAufbau();
    // One column per character, the boundaries of qkTrenner marked (fixed-width display).
    void SetColMode();

    bool qkTrennzZusammen = false;
    Char qkTrennz = u';';
    Char qkTextZeichen = 0;
    Byte qkTrennzMode = 0;  // 0 none, 1 separated, 2 fixed width
    Integer qkTextBreite = 0;
    std::array<Integer, 53> qkTrenner{};  // 1 to 52; 0 a free slot

    // A press only reports the cell under the mouse (OnMouseDown); the viewer selects nothing,
    // so its columns stay where they are.
    void MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) override;

protected:
    void DrawCell(Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState State) override;

private:
    void Lade();
    void LeereSpalte0();

    String FFileName;
    bool FIsOpen = false;
};
