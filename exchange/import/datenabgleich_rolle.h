// The data reconciliation as the import run reaches it (TDatenabgleichCtrl, kv_maintenance): it
// fills the empty QSO fields of a logbook that the program knows (name, QTH, locator, districts,
// countries) by the reconciliation choices of the settings.
#pragma once

#include "exchange/import/import_type.h"
#include "foundation/rollen.h"

class TdbProject;

class IImportDatenabgleich {
public:
    virtual ~IImportDatenabgleich() = default;
    // Runs the reconciliation of the logbook without a question to the user, without its closing
    // message and not as a contest reconciliation; statistikMitfuehren keeps the statistics up to
    // date while it runs. True when it ran through. UI thread (the import run).
    virtual bool Execute(TdbProject& logbuch, bool statistikMitfuehren, const PFortschrittAbgleich& fortschritt) = 0;
};

// Until the reconciliation is there: nothing is reconciled, and the run leaves the logbook's
// reconciliation mark set, so that a later import treats it.
class TImportDatenabgleichNull final : public IImportDatenabgleich {
public:
    bool Execute(TdbProject&, bool, const PFortschrittAbgleich&) override { return false; }
};

TRolle<IImportDatenabgleich>& ImportDatenabgleichRolle();
