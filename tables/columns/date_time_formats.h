// Date and time texts of log records: raw texts in the forms of other programs' files turned into
// the program's form (DatumZeitNormieren) and back (DatumZeitFremdformat).
#pragma once

#include "platform/rtl/types.h"

#include <functional>

// The reading state of one field read: the logbook's file kind, the field (column number for
// kind 9), the column description's type, width and sample, the caller's mask (a default may be
// written into it for the rest of the reading) and the date outputs.
struct TDatumZeitLesen {
    Byte DateiTyp = 9;
    int Feld = 0;
    char16_t formattyp = 0;
    int anz = 0;
    String Sample;
    String FormatString;
    bool IstDatum = false;
    Integer IstDatumWert = 0;
};

// The normalised text of `roh`; `maskiert` is the raw text after the caller's mask was applied,
// the result whenever no date or time step applies. A text that is no valid date keeps its
// masked form, leaves IstDatum false and sets IstDatumWert to -1.
String DatumZeitNormieren(TDatumZeitLesen& z, const String& roh, const String& maskiert);
// The same with the masked text worked out only when it is the result.
String DatumZeitNormieren(TDatumZeitLesen& z, const String& roh, const std::function<String()>& maskiert);

// A text in the program's form ("yyyy-mm-dd", "hh:mm") written in the form of a column with type
// `formattyp`, width `anz` and format text `format`. Only date ("D", "d") and time ("T", "t")
// columns are rewritten; a text that is no date stays as it is in a "d" column.
String DatumZeitFremdformat(char16_t formattyp, int anz, const String& format, const String& text);
