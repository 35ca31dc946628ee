// Services of later layers that the table engine calls: the trace monitor of the main-window
// facade, the error box of the message service, the program protocol, the device protocol, the
// program folder and the folder record of the settings. The later layers fill the hooks at start
// (SetStorageHooks); until then each hook has a safe default: trace and protocol lines are
// dropped, error boxes are written to stderr, the program folder is the current folder.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <functional>

struct TStorageHooks {
    // TProgrammFkt.SQLMonitor(s, einaus): 0 plain line, 1 opening line, 2 closing line.
    // nurwennhintergrund: the line is shown only while the monitor's background option is on.
    std::function<void(const String& s, int einaus, bool nurwennhintergrund)> SQLMonitor;
    // The plain message box (OK only); returns when it is closed. Also the error box of
    // ToMessages where the engine reports a file that cannot be opened.
    std::function<void(const String& text)> Meldung;
    // SchreibeProtokoll: one line of the program protocol.
    std::function<void(const String& line)> Protokoll;
    // Tssobject.ssProt, forced: one line of the device protocol.
    std::function<void(const String& line)> GeraeteProtokoll;
    // ProgrammOrdner: the program folder, ending with "/".
    std::function<String()> ProgrammOrdner;
    // ToSetups.getDirs: the folder of a field of ToSetupDirs by its name ("DirDaten", ...).
    std::function<String(const String& feld)> SetupDir;
    // The start window while it is shown: its text line and, with max > 0, its progress bar.
    // Answers false when no start window is shown (the default).
    std::function<bool(const String& text, Integer pos, Integer max)> Startfenster;
    // A progress window owned by the application, without cancel button: show it with a caption,
    // a one-item text and a maximum, move it, close it. By default nothing is shown.
    std::function<void(const String& caption, const String& text, Integer max)> FortschrittZeigen;
    std::function<void(const String& text, Integer pos)> FortschrittSchritt;
    std::function<void()> FortschrittSchliessen;
    // The project list's IsamProject (ToProjecte): the table object whose old files are being taken
    // over, so that record routines run during the copy can use it; none afterwards.
    std::function<void(TObject* tabelle)> IsamProject;
    // The external-program settings: use the label program (NutzeTessaro) and its program folder
    // (TessaroPfadProg), use the atlas program (NutzeOrbelle) and its folder (OrbellePfadProg).
    // Defaults: off and empty.
    std::function<bool()> NutzeTessaro;
    std::function<String()> TessaroPfadProg;
    std::function<bool()> NutzeOrbelle;
    std::function<String()> OrbellePfadProg;
};

void SetStorageHooks(TStorageHooks h);
const TStorageHooks& StorageHooks();

namespace kv::detail {
void StorageMonitor(const String& s, int einaus = 0, bool nurwennhintergrund = false);
void StorageMeldung(const String& text);
void StorageProtokoll(const String& line);
String StorageProgrammOrdner();
bool StorageStartfenster(const String& text, Integer pos = 0, Integer max = 0);
}  // namespace kv::detail
