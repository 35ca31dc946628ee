// What the list print and the list exports need of a list window: its record list (the columns as
// shown, their captions and widths, the layout it shows), the range object that walks the records
// to output, and the progress protocol between the writers and their dialogs. The record list
// implements IqkBrowListenausgabe; each kind of list derives its range object from TZDVonBis.
#pragma once

#include "platform/rtl/types.h"
#include "tables/projects/row_text.h"

#include <functional>

// The record list TqkBrow as the list outputs read it.
class IqkBrowListenausgabe {
public:
    virtual ~IqkBrowListenausgabe() = default;
    // The layout shown (brLayout) and whether the list allows a layout (brLayoutSet).
    virtual enumbrLayoutInhalt brLayout() const = 0;
    virtual bool brLayoutErlaubt(enumbrLayoutInhalt l) const = 0;
    // ChangebrLayout(neubrLayout, Editmodus, aid, keinTestbrlayout).
    virtual void ChangebrLayout(enumbrLayoutInhalt neubrLayout, bool Editmodus, Integer aid, bool keinTestbrlayout) = 0;
    // The display type: 0 the string grid, any other a data grid with titled columns.
    virtual Integer getBrowTyp() const = 0;
    virtual Integer GridColCount() const = 0;
    // A column's width in screen pixels (index from 0; fuerSpeichern false: as shown).
    virtual Integer GridColWidths(Integer index, bool fuerSpeichern, bool formskaliert) const = 0;
    // The caption of column index (from 0): the data grid's column title, or row 0 of the string grid.
    virtual String GridColCaption(Integer index) const = 0;
    // The font size (points) of the string grid's canvas, which gives the list's font size.
    virtual Integer GridFontSize() const = 0;
};

// A key of the page engine: at most 50 one-byte characters, compared character by character.
using GenKeyStr = String;
constexpr Integer GenKeyStrMax = 50;

// One row of a list (a row of the page engine's page): the key under the current key number,
// the record reference (0 an empty slot; 0 and 2147483647 in search rows), the read state (0
// readable, -1 reading failed; -10 or less: built without reading), the flags of the page
// completion and the row's cell texts separated by ";".
struct RowRec {
    GenKeyStr IKS;
    Integer Ref = 0;
    Integer Status = 0;
    bool RowModified = false;
    bool RowBuilt = false;
    AnsiString Row;
};

enum enumVonBis : Byte { eVonBisNone, eVonBisString, eVonBisLong, eVonBisDate };

// The range object over the records of a list: made by the list window with its list control and
// title, freed by it after the output.
class TZDVonBis {
public:
    virtual ~TZDVonBis() = default;

    // Positions on the first record to output (the first marked row when rows are marked); false
    // when there is none.
    virtual bool Erste() = 0;
    // Builds the current record's row into row and answers 0 (output it), 1 (not in range; moved
    // on to the next record), 2 (not in range; no next record) or 3 (past the upper bound with
    // BisAbbruch: stop).
    virtual Byte Check(RowRec& row) = 0;
    // Moves on to the next record; false at the end.
    virtual bool Naechste() = 0;

    IqkBrowListenausgabe* brow = nullptr;
    String browheader;
    String FrageName;
    enumVonBis VBTyp = eVonBisNone;
    bool MitSelect = false;
    bool VonSprung = false;
    bool BisAbbruch = false;
    String VStr, BStr;
    Integer VDate = 0, BDate = 0;
    Integer Vlong = 0, BLong = 0;
    Integer Laenge = 0;
    Integer PVBConst = 0;  // > 0: a QSO list
    bool Initialisiert = false;
};

enum enumListendruckFortschritt : Byte {
    eListendruckFInit, eListendruckFProgress1, eListendruckFProgress2, eListendruckFEnd
};
// Called by the writers for every step; the handler sets abbruchangefordert to stop the run.
using PFortschrittListendruck =
    std::function<void(enumListendruckFortschritt mode, const String& zeile, bool& abbruchangefordert)>;
