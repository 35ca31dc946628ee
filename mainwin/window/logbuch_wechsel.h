// The main window's logbook switch (TkvHauptWin::ProjectAktivieren) reaches the logbook functions
// of the log list through these hooks. Unset members: the switch only makes the logbook active.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

struct TLogbuchWechselHooks {
    // log.logbooks: TDatenProjectFkt.AktivierenRef, which closes the old logbook's QSO and
    // statistics tables, makes logbook ref (the first when ref names none) active and opens its
    // tables. UI thread.
    std::function<void(Integer ref, bool altspeichern)> AktivierenRef;
    // log.logbooks: activates the logbook selected in the logbooks tab. UI thread.
    std::function<void(bool altspeichern)> AktiviereProjectAusProjectListe;
};
TLogbuchWechselHooks& LogbuchWechselHooks();
