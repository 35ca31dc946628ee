// The row filler of the QSO tables on the SQLite driver: puts the key columns and texts of a
// record into the row before it is written and takes the record numbers back from a row read.
// The driver reaches the table's project and kind through its extra object.
#pragma once

#include "platform/rtl/classes.h"
#include "tables/qso/qso_layout.h"
#include "tables/qso/qso_typen.h"

class TSqliteFelder;
class TSqLiteDriver;

class TQSOTabellenKontext final : public TObject {
public:
    TQSOTabellenKontext(const TQSOProjekt* p, enumQSO w) : projekt(p), was(w) {}
    const TQSOProjekt* projekt;
    enumQSO was;
    TQSOZeilenPlan plan;  // column positions of the table's row filler
};

// The QSO table context a driver was made with, nullptr when its extra object is none (or
// another kind). Asked for every row written, so an exact type test rather than a cast search.
TQSOTabellenKontext* QSOKontext(const TSqLiteDriver& d);

// FelderZuordnenProc of every QSO table kind (the extra object must be a TQSOTabellenKontext).
void QSOFelderZuordnen(void*& WorkBuffer, TSqliteFelder& Felder, bool InBuffer, TSqLiteDriver& SQLTreiber);
// The reading direction alone (for a column set already filled from a row).
void QSOZeileLesen(enumQSO was, void* rec, const TSqliteFelder& Felder);
