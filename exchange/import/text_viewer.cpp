/*
 * Loads the first lines of a text file into column 0 of a grid and redraws them as separated or
 * fixed-width fields. A new name runs through SetIsOpen into Lade, which fills column 0 with the
 * plain lines. NeuAufbau then rewrites column 0 in place, so another separator setting needs the
 * plain lines back first, through SetIsOpen(true). SetColMode leaves column 0 alone and spreads
 * its characters over the columns from 1 on.
 */
#include "exchange/import/text_viewer.h"

#include "platform/rtl/textconv.h"

#include <algorithm>
#include <fstream>
#include <string>

namespace {

// Stand-ins while the display is built: none of them can be a separator or a text delimiter,
// which are 8-bit characters.
constexpr Char kFueller = u'\uE000';    // filler in front of a lined-up boundary
constexpr Char kGrenze = u'\uE001';     // a lined-up boundary, drawn as "|"
constexpr Char kGeschuetzt = u'\uE002'; // a separator inside text delimiters, part of its value

}  // namespace

// The row count set here is also the limit of Lade, and without a fixed row, row 0 already holds
// the first line of the file.
TQkTextFileViewer::TQkTextFileViewer(TComponent* AOwner) : TStringGrid(AOwner) {
    SetFixedRows(0);
    SetFixedCols(0);
    SetRowCount(kZeilen);
    SetColCount(1);
    SetColWidths(0, 10000);
    SetDefaultRowHeight(18);
    SetGridLineWidth(0);
    SetOptions(0);
    SetTopRow(0);
    SetLeftCol(0);
}

void TQkTextFileViewer::Setfilename(const String& Value) {
    // The same name again is ignored; a file that changed on disk is read anew only through
    // SetIsOpen(true).
    if (Value.empty() || Value == FFileName) return;
    FFileName = Value;
    SetIsOpen(true);
}

void TQkTextFileViewer::SetIsOpen(bool Value) {
    if (Value)
        Lade();
    else
        LeereSpalte0();
    FIsOpen = Value;
}

void TQkTextFileViewer::LeereSpalte0() {
    for (Integer r = 0; r < RowCount(); ++r) SetCells(0, r, String());
}

void TQkTextFileViewer::Lade() {
    LeereSpalte0();
    // Binary mode hands over the bytes as they stand, so the loop below settles the line ends
    // itself: LF, CR and CR LF each end one line.
    std::ifstream in(StringToUtf8(FFileName), std::ios::binary);
    if (!in) return;
    std::string zeile;
    Integer r = 0;
    while (r < RowCount() && in) {
        zeile.clear();
        // An int, so that the end of the file stays distinct from a byte 0xFF.
        int c;
        bool ende = false;
        while ((c = in.get()) != std::char_traits<char>::eof()) {
            if (c == '\n') break;
            if (c == '\r') {
                // The LF of a CR LF pair is consumed here; otherwise it would end a second, empty
                // line.
                if (in.peek() == '\n') in.get();
                break;
            }
            // The rest of an overlong line is passed over.
            if (zeile.size() < static_cast<size_t>(kZeileMax)) zeile.push_back(static_cast<char>(c));
        }
        // A last line without a line break is still shown, while a file ending in a line break
        // gets no extra empty row.
        if (c == std::char_traits<char>::eof()) {
            ende = true;
            if (zeile.empty()) break;
        }
        // The encoding is decided line by line, so a file may mix UTF-8 and ANSI lines.
        SetCells(0, r++, IstUtf8MitNichtAscii(zeile) ? Utf8ToString(zeile) : AnsiToString(zeile));
        if (ende) break;
    }
}

void TQkTextFileViewer::NeuAufbau() {
    if (qkTrennzMode == 1 && qkTrennz != 0) {
        const Integer n = RowCount();
        std::vector<String> z(static_cast<size_t>(n));
        for (Integer r = 0; r < n; ++r) {
            const String s = Cells(0, r);
            String t;
            t.reserve(s.size());
            // The state starts afresh in each row, so a delimiter left open affects only its own
            // row.
            bool drin = false;
            for (size_t i = 0; i < s.size(); ++i) {
                const Char c = s[i];
                if (qkTextZeichen != 0 && c == qkTextZeichen) {
                    // A doubled delimiter inside the delimiters stands for one.
                    if (drin && i + 1 < s.size() && s[i + 1] == qkTextZeichen) {
                        t.push_back(c);
                        ++i;
                    } else {
                        drin = !drin;
                    }
                    continue;
                }
                if (c == qkTrennz) {
                    if (drin) {
                        // Masked, the separator is not found by the lining up below: with the
                        // delimiter ' and the separator ; the line '1;2';3 is shown as 1;2|3.
                        t.push_back(kGeschuetzt);
                        continue;
                    }
                    if (qkTrennzZusammen && !t.empty() && t.back() == qkTrennz) continue;
                }
                t.push_back(c);
            }
            z[static_cast<size_t>(r)] = std::move(t);
        }
        // Lining up: the first separator left in each row moves to the largest such position, for
        // the 52 columns the import knows; separators beyond them are only marked.
        bool voll = false;
        // Each pass lines up one column. For a;b and abc;d the largest position is 3, so the first
        // row gets two fillers before its boundary and the second none. The boundary is no longer
        // a separator, so the next pass finds the following one.
        for (Integer durchgang = 0;; ++durchgang) {
            if (durchgang == 52) {
                voll = true;
                break;
            }
            size_t m = 0;
            bool da = false;
            for (const String& s : z) {
                const size_t p = s.find(qkTrennz);
                if (p != String::npos) {
                    da = true;
                    m = std::max(m, p);
                }
            }
            if (!da) break;
            for (String& s : z) {
                const size_t p = s.find(qkTrennz);
                if (p == String::npos) continue;
                // Replaced before the insertion, which pushes the boundary from p to m.
                s[p] = kGrenze;
                s.insert(p, m - p, kFueller);
            }
        }
        for (Integer r = 0; r < n; ++r) {
            String& s = z[static_cast<size_t>(r)];
            // Masked separators turn back only here, after the last search; earlier they would be
            // taken for boundaries.
            for (Char& c : s) {
                if (c == kFueller) c = u' ';
                else if (c == kGrenze || (voll && c == qkTrennz)) c = u'|';
                else if (c == kGeschuetzt) c = qkTrennz;
            }
            SetCells(0, r, s);
        }
    }
    Invalidate();
}

void TQkTextFileViewer::SetColMode() {
    Integer n = 0;
    for (Integer r = 0; r < RowCount(); ++r) n = std::max<Integer>(n, static_cast<Integer>(Cells(0, r).size()));
    n = std::min(n, kZeichenspaltenMax);
    SetColCount(n + 1);
    for (Integer r = 0; r < RowCount(); ++r) {
        const String s = Cells(0, r);
        // Rows shorter than n get empty cells, which also clears what an earlier display left
        // there.
        for (Integer i = 1; i <= n; ++i)
            SetCells(i, r, i <= static_cast<Integer>(s.size()) ? String(1, s[static_cast<size_t>(i - 1)]) : String());
    }
    Canvas().SetFont(Font());
    const Integer w = Canvas().TextWidth(u"W") + 1;
    const Integer b = Canvas().TextWidth(u"|");
    // Every width must be back at w before the loop below, which reads a differing width as
    // "already marked".
    for (Integer i = 1; i <= n; ++i) SetColWidths(i, w);
    for (Integer k = 1; k <= 52; ++k) {
        const Integer p = qkTrenner[static_cast<size_t>(k)];
        if (p <= 0 || p > n) continue;
        if (ColWidths(p) != w) continue;  // a position listed twice is marked once
        SetColWidths(p, w + b);
        for (Integer r = 0; r < RowCount(); ++r)
            if (!Cells(0, r).empty()) SetCells(p, r, u"|" + Cells(p, r));
    }
    Invalidate();
}

void TQkTextFileViewer::DrawCell(Integer ACol, Integer ARow, const TRect& Rect, TGridDrawState State) {
    if (ACol == 0 || !DefaultDrawing()) {
        TStringGrid::DrawCell(ACol, ARow, Rect, State);
        return;
    }
    // The characters of the fixed-width display stand centred in their columns.
    const String s = Cells(ACol, ARow);
    Canvas().Brush().SetStyle(bsClear);
    const Integer x = Rect.Left + (Rect.Right - Rect.Left - Canvas().TextWidth(s)) / 2;
    Canvas().TextRect(Rect, x, Rect.Top + 2, s);
    TDrawGrid::DrawCell(ACol, ARow, Rect, State);
}

void TQkTextFileViewer::MouseDown(TMouseButton Button, TShiftState Shift, Integer X, Integer Y) {
    // The call names TCustomControl in order to pass over the press handling of the grid classes
    // in between.
    TCustomControl::MouseDown(Button, Shift, X, Y);
}
