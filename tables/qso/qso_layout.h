// Names, columns, sort keys and row values of the QSO tables: what the layout object hands the
// table engine when it opens a QSO table of a logbook.
#pragma once

#include "platform/rtl/types.h"
#include "storage/table_types.h"
#include "tables/qso/qso_records.h"
#include "tables/qso/qso_typen.h"

#include <array>
#include <cstdint>
#include <vector>

// Table name of a kind without the project number ("LB6", "QSO", ...; empty for kinds without
// a name of their own).
String GetDatName(enumQSO was);
// Kind of table for a purpose.
enumQSO getEnumQSO(const TQSOProjekt& projekt, enumLbWas was);
// The full table name of a per-project kind for a project number ("LB600012" for kind 0 of
// project 12); kinds that exist once give their fixed name.
String QSOTabellenName(enumQSO was, Integer projektNr);

// The key list of a positional layout for a table kind (_QSOSchluessel for the QSO work
// tables, else _LBSchluessel; 52 field positions, 0 ends the list); none without a layout.
const Byte* QSOSchluesselListe(const TQSOProjekt& projekt, enumQSO was);
// Brings the project's logbook layout into the form the opening of a table of kind `was`
// expects (key counts; the key lists of positional layouts rebuilt from the sort items) and
// stores it back into the project when it changed. Nothing for a project without a layout.
void QSOLayoutNormalisieren(TQSOProjekt& projekt, enumQSO was);
// Number of sort keys of a QSO record table (format 9: 36, award lists 11 to 13: 39).
Integer QSOAnzahlKeys(const TQSOProjekt& projekt, enumQSO was);
// Column list ("name:type[:KEY]") of a table kind.
std::vector<String> QSOSpalten(const TQSOProjekt& projekt, enumQSO was);
// Sort keys of a table kind (SQLite driver, or the indexed-file driver with isam).
ToKeys QSOSortKeys(const TQSOProjekt& projekt, enumQSO was, bool isam);

// The key text of key number `keynr` of a record of kind `was` for the indexed-file driver
// (one character per key byte); empty for key numbers the kind does not have.
String QSOKeyText(const TQSOProjekt& projekt, enumQSO was, const void* rec, Integer keynr);

// One value the row filler puts into a row: by column position (1 = "hrowID") when pos > 0,
// else by name.
struct TQSOZellwert {
    Integer pos = 0;
    String name;
    String wert;
};
// The row values of a record of kind `was` (writing direction of the row filler).
std::vector<TQSOZellwert> QSOZeilenwerte(const TQSOProjekt& projekt, enumQSO was, const void* rec);

class TSqliteFelder;
// The column positions of a format 9 QSO table in its column set, found once per table.
struct TQSOZeilenPlan {
    const TSqliteFelder* felder = nullptr;
    const TQSOProjekt* projekt = nullptr;
    Integer anzahl = -1;
    std::vector<std::pair<Byte, Byte>> index;  // column position, global field number
    std::vector<std::pair<Byte, Byte>> texte;  // column position, global field number
    Byte timeOn = 0, sel = 0, wkd = 0, esc = 0, recSize = 0, autore = 0;
    // Positional layouts: the column definitions the positions were found for, and per
    // definition with a column its position and number.
    std::vector<unsigned char> block;
    std::vector<std::pair<Byte, Byte>> spalten;  // column position, definition number
    Byte recSizeSpalte = 0, autoreSpalte = 0;
    // Format 9, for a change of a row: the writes of the row filler in its order (column
    // position, kind of value, field number), and of those the last write of each column, in
    // column order; made for the SWL mode `schreibenSWL` (-1: not made yet).
    struct TSchreiben {
        Byte pos = 0, art = 0, nr = 0;
    };
    std::vector<TSchreiben> schreiben;
    std::vector<Word> letzteSchreiben;  // index into schreiben
    signed char schreibenSWL = -1;
    // For the same mode: per global field number the columns (bit per position) whose value may
    // follow from that field, and per column position its writes (first write, next write of the
    // same position; kKeinSchreiben ends), so that a change looks only at the columns of the
    // fields it changed.
    static constexpr Word kKeinSchreiben = 0xFFFF;
    std::vector<std::array<std::uint64_t, 4>> quellen;  // 256 entries
    std::vector<Word> ersteSchreiben, naechstesSchreiben, letztesSchreiben;
};
// The same values as QSOZeilenwerte, written straight into the column set (format 9 QSO record
// tables only; false when the kind or format is another, and nothing is written then).
bool QSOZeileFuellen9(const TQSOProjekt& projekt, enumQSO was, const TZuvuzevTs& rec, TSqliteFelder& felder,
                      TQSOZeilenPlan& plan);
// The columns a change of a format 9 QSO record from `alt` (the row as stored) to `neu` must
// write, with the plan of the column set `felder`: of the columns QSOZeileFuellen9 fills, those
// that follow from a field whose stored text differs between the two and whose value differs,
// each once with the value QSOZeileFuellen9 gives it for `neu`, in column order. Columns that
// follow from another table (the call-book fields, the county code) are taken as they stand for
// the same call and state. False (and none) when the kind or format is another.
bool QSOGeaenderteSpalten9(const TQSOProjekt& projekt, enumQSO was, const TZuvuzevTs& alt, const TZuvuzevTs& neu,
                           const TSqliteFelder& felder, TQSOZeilenPlan& plan,
                           std::vector<std::pair<Byte, String>>& spalten);
// The same for the positional layouts (every format but 6 and 9; QSO record kinds other than the
// DXCC award and undo lists); false when the kind or format is another, and nothing is written.
bool QSOZeileFuellenSpalten(const TQSOProjekt& projekt, enumQSO was, const TZuvuzevTs& rec, TSqliteFelder& felder,
                            TQSOZeilenPlan& plan);
