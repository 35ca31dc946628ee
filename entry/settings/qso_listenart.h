// TDatenQSOFkt: which QSO table kind holds the QSOs of a list kind.
#pragma once

#include "core/facade/controllers.h"
#include "tables/qso/qso_typen.h"

class TDatenQSOFkt {
public:
    // The table kind of a list kind: the log, the QSL-received table, the two log-check results,
    // the two label lists and the six award evaluations; the log for every other kind. Any thread.
    static enumLbWas GetShowQSOlbwas(enumShowLogWas was);
};
