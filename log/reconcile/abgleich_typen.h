// The reconciliation's shared types and the two engines it drives, which lie above the log check:
// the reconciliation of all QSOs of a logbook with the reference data, its undo and the
// renumbering (kv_maintenance), and the rebuild of a logbook's statistics counters
// (kv_statistics). Both are roles; until a provider registers, the reconciliation window says
// that the function is not part of the program yet and reports nothing as done.
#pragma once

#include "exchange/import/import_type.h"
#include "foundation/rollen.h"
#include "platform/rtl/types.h"
#include "tables/districts/daten_fkt.h"

#include <functional>

class TdbProject;

// The options of a reconciliation (shared with the reconciliation dialog).
struct TDatenabgleichRec {
    bool eName_checked = false, eqth_checked = false, elocator_checked = false, edok_checked = false;
    bool edxcc_checked = false, ewaz_checked = false, eitu_checked = false, ewae_checked = false;
    bool ePrefixLoc_checked = false, edxccabfrage_checked = false, emenue_checked = false;
    bool eldok_checked = false, elldk_checked = false, eldk_checked = false, eqslvia_checked = false;
    bool eEndzeit_checked = false;
    bool edxcc_enabled = false;
    String eLDK_caption, eDOK_caption;
    bool eLDOK_visible = false, eLLDK_visible = false;
};

// enumAbgleichFortschritt and PFortschrittAbgleich: exchange/import/import_type.h (the import
// reports a reconciliation run after an import too).

// The reconciliation engine (TDatenabgleichFkt of the maintenance). Every operation runs on the
// UI thread, synchronously, and lets the progress handler run the message loop.
class IDatenabgleich {
public:
    virtual ~IDatenabgleich() = default;
    // Reconciles every QSO of the logbook with the options of r (the first sixteen Booleans),
    // writes each change into the protocol "Abgleichprotokoll.txt" of the temporary folder and
    // answers in anzaend the number of change lines. false when the tables cannot be opened;
    // true also after a stopped run. UI thread.
    virtual bool Execute(TdbProject& logbuch, const TDatenabgleichRec& r, bool MitokMeldung, bool import,
                         bool internstatist, const PFortschrittAbgleich& fortschritt, Integer& anzaend) = 0;
    // Takes the last reconciliation back from its protocol. UI thread.
    virtual void Rueckgaengig(TdbProject& logbuch, const PFortschrittAbgleich& fortschritt) = 0;
    // Numbers the QSOs of the logbook anew in date order. UI thread.
    virtual void NeuNummerierung(TdbProject& logbuch, const PFortschrittAbgleich& fortschritt) = 0;
    // The number of QSOs a reconciliation walks (1000 for an empty logbook). UI thread.
    virtual Integer GetQSOAnz(TdbProject& logbuch) = 0;
};
class TDatenabgleichNull final : public IDatenabgleich {
public:
    bool Execute(TdbProject&, const TDatenabgleichRec&, bool, bool, bool, const PFortschrittAbgleich&,
                 Integer& anzaend) override {
        anzaend = 0;
        return false;
    }
    void Rueckgaengig(TdbProject&, const PFortschrittAbgleich&) override {}
    void NeuNummerierung(TdbProject&, const PFortschrittAbgleich&) override {}
    Integer GetQSOAnz(TdbProject&) override { return 1000; }
};
TRolle<IDatenabgleich>& DatenabgleichRolle();

// The progress of the statistics rebuild (eDatenListeFormFInit, …Progress, …End), UI thread.
using PFortschrittInitStatistik =
    std::function<void(enumDatenListeFormFortschritt mode, Integer aktuell, Integer gesamt, bool& abbruchangefordert)>;

// The rebuild of a logbook's statistics counters (TStatistikFkt.InitStatistik of the statistics).
class IAbgleichStatistik {
public:
    virtual ~IAbgleichStatistik() = default;
    // Counts every QSO of the logbook anew, reporting through fortschritt (which may stop it) and
    // the running entity counts through the reconciliation module's OnStatistikFortschritt; the
    // event is only used during the call. mitMeldung: its own completion message. UI thread.
    virtual void InitStatistik(TdbProject& logbuch, const PFortschrittInitStatistik& fortschritt, bool mitMeldung) = 0;
};
class TAbgleichStatistikNull final : public IAbgleichStatistik {
public:
    void InitStatistik(TdbProject&, const PFortschrittInitStatistik&, bool) override {}
};
TRolle<IAbgleichStatistik>& AbgleichStatistikRolle();

// The protocol of the last reconciliation: "Abgleichprotokoll.txt" in the temporary folder (one
// spelling for run and undo: file names depend on case here).
String AbgleichProtokollDatei();
