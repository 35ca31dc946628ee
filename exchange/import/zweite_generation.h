// The data of the program's second generation, taken over after its files were copied into the
// import folder: the old call book merged into the current one, three reference tables emptied
// when their old versions are present, and old logbooks converted into logbooks of this
// generation. All of it runs on the UI thread inside the import run.
#pragma once

#include "exchange/import/import_fkt.h"
#include "exchange/import/import_type.h"
#include "platform/rtl/types.h"

#include <vector>

class TdbProject;

// Merges the old call book ("KVCBUCH" in the import folder) into the current one: a call already
// there gains only the fields it lacks. Reports through handler; empties the old table.
void UebernimmCallbuchAlt(const PFortschrittImport& handler);
// Empty the current DOK, IOTA and call background tables when the old file is in the import
// folder, and reopen their layouts. A second call while one runs does nothing.
void LeereDOKAlt();
void LeereIOTAAlt();
void LeereCallListeAlt();
// Converts the old logbook alt (a positioned project of the old projects table, or a logbook
// handed over by the conversion) into a new logbook of this generation, which becomes the active
// one. QSOs the new table refuses even with a start time moved on by 60 seconds go to
// nichtUebernommen (when given). Answers the new logbook's number, 0 when none could be made.
Integer UebernimmZuvuzevAlt(TdbProject& alt, const PFortschrittImport& handler,
                            std::vector<TImportVermerk>* nichtUebernommen = nullptr);

// How often a refused QSO is retried one second later.
inline constexpr Integer kZuvuzevAltVersuche = 60;
