// The award check of a QSO being entered: every evaluation of the QSO's logbook with its quick or
// full check switched on tests the QSO against its filter, and the box gets a heading and the
// engine's findings for each evaluation that counts it. The check is read-only: no QSO, list,
// mark, rule or evaluation row is written; the rules' counters live in memory for the call.
// UI thread.
#pragma once

#include "awards/engine/dip_pruefung.h"

// True when an evaluation counts the QSO (verdict 1 or 2). `listen` holds the lists 12 to 16 in
// the engine's order, each may be null (the full check then opens the evaluation's own; list 11
// is never opened); a null box does nothing.
bool PruefeQSOInAuswertungen(TdbProject& logbuch, TdbQSO& qso, TdbQSO* const (&listen)[eDipListenAnz], TRichEdit* box);
