// Log import and export (kv_exchange) as the main window and the entry's log pane reach them: the
// interactive import, the hot-import folder, the file named on the command line and the print of
// marked QSOs as a training log.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class TCustomForm;
class TdbProject;
class TqkBrow;

class ILogFormate {
public:
    virtual ~ILogFormate() = default;
    // The interactive import into the logbook, modal over vonForm; it may change the active
    // logbook. UI thread.
    virtual void Importiere(TCustomForm* vonForm, TdbProject* logbuch) = 0;
    // Imports the first file of the hot-import folder with the named import setting and deletes
    // it. UI thread (the main window's timer).
    virtual void HotImport(const AnsiString& einstellung) = 0;
    // Imports the file named on the command line into the active logbook. UI thread.
    virtual void IconImport(const String& datei) = 0;
    // TDNLogCtrl: prints the QSOs marked in brow as a training log; owner is the entry window.
    // UI thread.
    virtual void DNLogDrucken(TCustomForm* owner, TqkBrow* brow) = 0;
};

// Until import and export are there: the menu's import and the training-log print say that they
// are missing; the hot-import folder is not read (the main window leaves its files where they are)
// and a file named on the command line is not taken.
class TLogFormateNull : public ILogFormate {
public:
    void Importiere(TCustomForm* vonForm, TdbProject* logbuch) override;
    void HotImport(const AnsiString&) override {}
    void IconImport(const String&) override {}
    void DNLogDrucken(TCustomForm* owner, TqkBrow* brow) override;
};

TRolle<ILogFormate>& LogFormateRolle();
inline ILogFormate& LogFormate() { return LogFormateRolle()(); }
