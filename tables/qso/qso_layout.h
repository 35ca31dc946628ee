// Names, columns, sort keys and row values of the QSO tables: what the layout object hands the
// table engine when it opens a QSO table of a logbook.
#pragma once

#include "platform/rtl/types.h"
#include "storage/table_types.h"
#include "tables/qso/qso_records.h"
#include "tables/qso/qso_typen.h"

#include <vector>

// Table name of a kind without the project number ("LB6", "QSO", ...; empty for kinds without
// a name of their own).
String GetDatName(enumQSO was);
// Kind of table for a purpose.
enumQSO getEnumQSO(const TQSOProjekt& projekt, enumLbWas was);
// The full table name of a per-project kind for a project number ("LB600012" for kind 0 of
// project 12); kinds that exist once give their fixed name.
String QSOTabellenName(enumQSO was, Integer projektNr);

// Number of sort keys of a QSO record table (format 9: 36, award lists 11 to 13: 39).
Integer QSOAnzahlKeys(const TQSOProjekt& projekt, enumQSO was);
// Column list ("name:type[:KEY]") of a table kind.
std::vector<String> QSOSpalten(const TQSOProjekt& projekt, enumQSO was);
// Sort keys of a table kind (SQLite driver, or the indexed-file driver with isam).
ToKeys QSOSortKeys(const TQSOProjekt& projekt, enumQSO was, bool isam);

// One value the row filler puts into a row: by column position (1 = "hrowID") when pos > 0,
// else by name.
struct TQSOZellwert {
    Integer pos = 0;
    String name;
    String wert;
};
// The row values of a record of kind `was` (writing direction of the row filler).
std::vector<TQSOZellwert> QSOZeilenwerte(const TQSOProjekt& projekt, enumQSO was, const void* rec);
