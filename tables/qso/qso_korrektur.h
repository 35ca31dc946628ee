// Maintenance runs over a whole logbook: the correction of data that a change of the reference
// lists made wrong, the check for fields added by an update, and the rewrite of every QSO that
// lets the table engine fill the columns derived from the record.
#pragma once

#include "tables/qso/qso_tabelle.h"

#include <functional>

// The progress window of the rewrite (TFortschrittWinCtrl, with the main application as owner)
// and the settings the runs read; the window layer fills the hooks at start. Unset hooks show
// nothing; the setting defaults to the settings object when there is one, else off.
struct TQSOKorrekturDienste {
    // Creates and shows the progress window with its caption and maximum.
    std::function<void(const String& caption, Integer max)> FortschrittStart;
    // Sets the progress position and processes pending window messages.
    std::function<void(Integer pos)> FortschrittPosition;
    // Frees the progress window.
    std::function<void()> FortschrittEnde;
    // ToSetupWeitere.Upd.Datenbankenschnellschliessen.
    std::function<bool()> Datenbankenschnellschliessen;
};
void SetQSOKorrekturDienste(TQSOKorrekturDienste d);
const TQSOKorrekturDienste& QSOKorrekturDienste();

// Runs the checks on the table of t (only a logbook table, and not while the databases are to
// be closed quickly): the DXCC correction for "Z6" and the check for new fields.
void Korrektur(TdbQSO& t, bool erzwingen);
// Reads every QSO of the logbook table of t and writes it back unchanged.
void PostNeueFelder(TdbQSO& t);

namespace kv::detail {
// The new-field notice has been shown in this program run (one flag for all logbooks).
bool& QSONeueFelderHinweisGezeigt();
}  // namespace kv::detail
