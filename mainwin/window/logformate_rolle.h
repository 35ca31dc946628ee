// Log import and export as the main window and the entry's log pane reach them: the interactive
// import, the hot-import folder and the file named on the command line (kv_exchange), and the print
// of marked QSOs as a training log (kv_exchange_export).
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
};

// Until the import is there: the menu's import says that it is missing; the hot-import folder is not read (the main window leaves its files where they are)
// and a file named on the command line is not taken.
class TLogFormateNull : public ILogFormate {
public:
    void Importiere(TCustomForm* vonForm, TdbProject* logbuch) override;
    void HotImport(const AnsiString&) override {}
    void IconImport(const String&) override {}
};

TRolle<ILogFormate>& LogFormateRolle();
inline ILogFormate& LogFormate() { return LogFormateRolle()(); }

class IAusbildungslog {
public:
    virtual ~IAusbildungslog() = default;
    // TDNLogCtrl: prints the QSOs marked in brow as a training log; owner is the entry window.
    // UI thread.
    virtual void DNLogDrucken(TCustomForm* owner, TqkBrow* brow) = 0;
};

// Until the export is there: the print says that it is missing.
class TAusbildungslogNull : public IAusbildungslog {
public:
    void DNLogDrucken(TCustomForm* owner, TqkBrow* brow) override;
};

TRolle<IAusbildungslog>& AusbildungslogRolle();
inline IAusbildungslog& Ausbildungslog() { return AusbildungslogRolle()(); }
