// The stored state of a record list: one registry text "Liste<n>" under the product key of
// generation 7 with the key number, the layout, the short list's width and the table's column
// widths per key number. "-" ends every number, ":" ends a row of widths:
// "<key>-<layout>-<short width>-" then for key numbers 1..50 (and on to the last of 51..60 that
// holds a width) "<w0>-<w1>-…-:-" (":-" alone for a row without widths).
#pragma once

#include "platform/rtl/types.h"
#include "tables/projects/row_text.h"

#include <array>

struct TRegArr {
    Byte aktKey = 0;
    Byte aktAnsicht = 0;
    Integer KurzBreite = 0;
    // Row k (1..60) for key number k, column j (0..50); 0 = no stored width. Row 0 is unused.
    std::array<std::array<Integer, 51>, 61> Spalten{};
};

// The layout stored for list n; the table (ebrLayoutLang) when none is stored.
enumbrLayoutInhalt LeseBrowLayoutInhalt(Integer n);
// Rewrites only the layout of the stored value of list n; nothing when it has none.
void SchreibeBrowLayoutInhalt(Integer n, enumbrLayoutInhalt layout);

namespace kv::detail {
// The rows as they are written: key numbers 1..50, and 51..60 as far as they hold widths.
String ZustandSpaltenText(const TRegArr& r);
// Reads a stored text into r (cleared first); widths above `maxBreite` are stored as it.
void LeseZustandText(const String& text, TRegArr& r, Integer maxBreite);
}  // namespace kv::detail
