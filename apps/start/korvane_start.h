// Start and stop of korvane: the modules of the libraries it links, started by one runner in their
// order and stopped in reverse; the data side of the start (data folder, folder list, database
// layer, settings); the program block.
#pragma once

#include "core/program/program_block.h"
#include "foundation/modules.h"
#include "platform/rtl/types.h"

#include <vector>

// The module lists of the libraries korvane links, lowest first.
std::vector<TModulListe> KorvaneBibliotheken();
// Starts the modules (each creates its objects and fills the hooks it provides). Safe to call
// again after KorvaneModuleEnde.
void KorvaneModuleStart();
// Closes the data side and stops the modules in the reverse order; the table engine ends with the
// error dump of the indexed engine (DBExitProc).
void KorvaneModuleEnde();
// True between KorvaneModuleStart and KorvaneModuleEnde.
bool KorvaneModuleGestartet();
// The running module set, or none.
const TModulLauf* KorvaneModulLauf();

// The first start of a user: when no data folder of this installation can be found (marker in
// the program folder, the registry value, the documents folder, the desktop's data folder), the
// desktop's data folder is made and receives an empty folder list file, as the installer did.
// Answers the data folder made, or an empty text when one was found (nothing is changed).
String KorvaneErsteinrichtung(const String& pfadProg);

// The data side of the start: data folder and folder list, the folders below it, the database
// engine, the setup tables (a default row when empty) and the settings. False after telling the
// user when the database layer cannot start.
bool KorvaneDatenOeffnen();
// Writes the settings and the folder list, closes every database connection. Nothing when
// KorvaneDatenOeffnen did not run.
void KorvaneDatenSchliessen();

// The program block's services on the running program (folders, message boxes, main window):
// the main-window step opens the data side and creates the main window, the message loop runs
// until it closes, and a termination signal closes it the way its close button does.
TProgrammBlockDienste KorvaneBlockDienste();

// A request to end from outside (session end, termination signal): closes the main window without
// the end question. A module on the main tab (the QSO entry) leaves first, after its own question
// on a QSO not yet saved, and the window then closes for good; Cancel there keeps the program.
// Without a main window nothing happens. UI thread.
void KorvaneBeendenAufAnfrage();

// True when a window system can be reached (DISPLAY, WAYLAND_DISPLAY or QT_QPA_PLATFORM set).
bool KorvaneBildschirmDa();

// The whole run after the command line: modules, program block, stop. Answers the exit code: 0
// when the main window ran and closed (or the restart guard ended it silently), 1 when the start
// ended early (folder check, second instance, databases); the main window itself ends with 1 on a
// refused privacy consent. With no one to answer a window (offscreen) no box waits: its text goes
// to standard error and the protocol, and the consent counts only when it was given before.
int KorvaneLauf();
