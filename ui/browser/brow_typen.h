// The shared types of the record lists: display kinds, repositioning modes, selection kinds, the
// column-to-key map and column formats, the rows of the page engine and the event types of TqkBrow.
#pragma once

#include "foundation/qkstring.h"
#include "platform/rtl/types.h"
#include "platform/vcl/grids.h"
#include "tables/projects/row_text.h"
#include "ui/layout/layout_nachbarn.h"
#include "ui/menus/listen_quelle.h"

#include <array>
#include <functional>

class TColumn;
class TFDQuery;
using TDataSet = TFDQuery;

// The display of a list (enumBrowTyp, declared with the layout engine's view of the list): string
// grid over the page engine, data grid on an SQL query, list view, data list (one painted panel
// per record) on an SQL query.

// How a refreshed list positions itself: on the given record, on the first row, on the last row,
// on the row of the next key, or not at all.
enum enumBrowRefMode : Byte { eBrowRefExakt, eBrowRefErste, eBrowRefLetzte, eBrowRefNaechste, eBrowRefNone };

// No selection marks, marks kept by the list itself, or the marks of an outside selection object.
enum enumInternSelectType { eInternSelectNone, eInternSelectIntern, eInternSelectdbSelect };

// A set of list layouts (bit n for layout n).
using enumsetbrLayoutInhalt = unsigned;
constexpr enumsetbrLayoutInhalt brLayoutBit(enumbrLayoutInhalt l) { return 1u << static_cast<unsigned>(l); }

// Per list column: the key number (sort order) it shows, 0 for none; and its format code.
using TCol2key = std::array<Word, 25>;
using TbrFormat = std::array<Word, 25>;

struct TbrRowCol {
    Word Row = 0;
    Word Col = 0;
};

constexpr Word BRMaxRows = 255;

// A snapshot of a page position.
struct BrowScreenState {
    Word STCurDSRow = 0;
    Word STNrOfDSRows = 0;
    Word STLastDSRow = 0;
};

// Event types of the list (an event counts as set when it holds a function).
using TBuildRowFunc = std::function<void(RowRec& RR)>;
using TBrowSimpleProc = std::function<void()>;
using TBrowSimpleOProc = std::function<void(TObject* Sender)>;
using TBrowSimpleFunc = std::function<bool()>;
using TBrowGetCaptionStrFunc = std::function<String()>;
using TBrowGetKeyStrFunc = std::function<TKeyStr()>;
using TBrowGetKeyFunc = std::function<Integer(Integer i, TKeyStr& LKey, TKeyStr& HKey)>;
using TBrowIntProc = std::function<void(Integer i)>;
using TBrowIntFunc = std::function<Integer(Integer i)>;
using TBrowIntFunc2 = std::function<Integer(Integer i, const String& caption)>;
using TBrowStringFunc = std::function<bool(const String& s)>;
using TBrowEditorModusSaveEvent = std::function<void(TObject* Sender, const String& Header, const String& value)>;
using TBrowSetEditEvent = std::function<void(TObject* Sender, Integer ACol, Integer ARow, const String& Value)>;
using TBrowGetEditEvent = std::function<void(TObject* Sender, Integer ACol, Integer ARow, String& Value)>;
using TBrowSelectCell = std::function<bool(TObject* Sender, Integer ACol, Integer ARow, const String& Header)>;
using TBrowPerformFilterFunc = std::function<bool(RowRec& RR, bool& UseIt)>;
using TBrowDrawCellProc = std::function<void(TObject* Sender, Integer Col, Integer Row, const TRect& Rect, TGridDrawState State)>;
using TBrowDrawColumnCellProc =
    std::function<void(TObject* Sender, const TRect& Rect, Integer DataCol, TColumn* Column, TGridDrawState State)>;
using TBrowDataSetProc = std::function<void(TDataSet* DataSet)>;
// The text a data-grid cell shows for the stored value of a field.
using TBrowFeldTextFunc = std::function<String(const String& Feldname, const String& Wert)>;
