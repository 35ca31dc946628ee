// Services of later layers that the table engine calls: the trace monitor of the main-window
// facade, the start window, the progress window of the dialogs and the project list's table of a
// take-over. Each member's provider fills it at start and empties it at its end; until then the
// default noted beside it holds. Message boxes, protocol lines and the program folder come from
// the foundation, the settings through EinstellungenHooks (foundation/einstellungen_hooks.h).
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <functional>

struct TStorageHooks {
    // core.facade: TProgrammFkt.SQLMonitor(s, einaus): 0 plain line, 1 opening line, 2 closing
    // line. nurwennhintergrund: the line is shown only while the monitor's background option is
    // on. Unset: dropped.
    std::function<void(const String& s, int einaus, bool nurwennhintergrund)> SQLMonitor;
    // core.facade: whether the trace monitor's window is open, so that a driver makes its lines
    // only while someone can read them. Called on any thread that runs a statement. Unset: open
    // whenever SQLMonitor is set.
    std::function<bool()> SQLMonitorOffen;
    // main window: the start window while it is shown: its text line and, with max > 0, its
    // progress bar. Answers false when no start window is shown (also when unset).
    std::function<bool(const String& text, Integer pos, Integer max)> Startfenster;
    // ui.menus: a progress window owned by the application, without cancel button: show it with a
    // caption, a one-item text and a maximum, move it, close it. Unset: nothing is shown.
    std::function<void(const String& caption, const String& text, Integer max)> FortschrittZeigen;
    std::function<void(const String& text, Integer pos)> FortschrittSchritt;
    std::function<void()> FortschrittSchliessen;
    // tables.projects: the project list's IsamProject (ToProjecte): the table object whose old
    // files are being taken over, so that record routines run during the copy can use it; none
    // afterwards. Unset: nothing is noted.
    std::function<void(TObject* tabelle)> IsamProject;
    // statistics.zaehler: the answer of the SQL function AEHNLICH(feldwert, bedingung, feldnr)
    // that every connection of the connection list offers: whether the field value is similar to
    // the condition (the QSO matcher's "ähnlich" test of the QSO field number). Called on the
    // thread that runs the statement. Unset: no value is similar (the function answers 0).
    std::function<bool(const String& feldwert, const String& bedingung, Integer feldnr)> Aehnlich;
};

TStorageHooks& StorageHooks();

namespace kv::detail {
void StorageMonitor(const String& s, int einaus = 0, bool nurwennhintergrund = false);
// Whether a monitor line would be shown: the monitor is there and its window open.
bool StorageMonitorAn();
// The error box of the message service (standard error while the service is not there); a
// protocol line only while a TStorageMeldungenStill lives on the calling thread.
void StorageMeldung(const String& text);
// For a caller that tries a refused write again and reports the outcome itself: while one lives,
// the storage's error boxes on this thread are protocol lines only. Instances nest.
class TStorageMeldungenStill {
public:
    TStorageMeldungenStill();
    ~TStorageMeldungenStill();
    TStorageMeldungenStill(const TStorageMeldungenStill&) = delete;
    TStorageMeldungenStill& operator=(const TStorageMeldungenStill&) = delete;
};
// One line of the program protocol.
void StorageProtokoll(const String& line);
// The program folder, ending with "/" (foundation's folder object).
String StorageProgrammOrdner();
bool StorageStartfenster(const String& text, Integer pos = 0, Integer max = 0);
}  // namespace kv::detail
