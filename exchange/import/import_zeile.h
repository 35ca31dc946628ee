// One row of the temporary logbook of an import read by the QSO fields of its definition: the
// column of each field, the foreign columns by name, the time with its seconds, and the dBase
// deletion mark. The values come through the field reader of the logbook kind. UI thread.
#pragma once

#include "exchange/import/feldnummern.h"
#include "platform/rtl/types.h"
#include "storage/project/project_records.h"
#include "tables/columns/field_read.h"

#include <string_view>
#include <utility>
#include <vector>

class TdbProject;
class TdbQSO;

namespace kv::detail {

// The columns of the foreign names a walk has looked up, kept for the rows of one temporary
// logbook: the name list is walked once per name instead of once per row. Beside them the
// columns of the row the walk stands on, each read once (the walk calls NeueZeile when it moves
// on to the next row).
struct TImportSpalten {
    const TLZuvuzev* ll = nullptr;
    std::vector<std::pair<std::u16string_view, Integer>> spalten;  // name as asked, column or 0
    TQSOFremdZeile zeile;
    void NeueZeile() { zeile.Vergiss(); }
};

class TImportZeile {
public:
    // `spalten`, when given, keeps the looked-up foreign columns across the rows of the walk.
    // The values of the row's columns are kept there too, until its NeueZeile.
    TImportZeile(TdbProject& temp, TdbQSO& qso, TImportSpalten* spalten = nullptr);
    // The trimmed text of the field's column; empty without a column.
    String Feld(enumFeldNr f) const;
    // The text of the foreign column of that name (compared without case); empty when none.
    String Spalte(const char16_t* name) const;
    // The time of the QSO with its seconds when the column has them.
    String Zeit() const;
    // A dBase row marked deleted in its file.
    bool Geloescht() const;

private:
    String Lies(Integer spalte, const String& maske) const;

    Integer SpaltenNr(const char16_t* name) const;

    TdbProject& temp_;
    TdbQSO& qso_;
    const TLZuvuzev& ll_;  // the temporary logbook's own description, not copied for each row
    TImportSpalten* spalten_;
};

// "yyyy-mm-dd" from "yyyymmdd", "dd.mm.yyyy" or itself.
String DatumNormiert(const String& s);
// "hh:mm:ss" from "hhmm", "hhmmss", "h:mm", "hh:mm" or itself; empty stays empty.
String ZeitNormiert(const String& s);

}  // namespace kv::detail
