// The log list (kv_log_list) as the menus, the right-hand panel and the main window reach it: the
// active logbook's tables around a logbook change, the owl's QSO list and the column choice.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

class ILogListe {
public:
    virtual ~ILogListe() = default;
    // The QSO and statistics tables of the active logbook (ToDatQSO, ToDatStatistik): closed while
    // the logbook choice makes another logbook the active one, opened again afterwards. UI thread.
    virtual void LogbuchTabellenSchliessen() = 0;
    virtual void LogbuchTabellenOeffnen() = 0;
    // The owl's link: the QSOs of the active logbook whose field holds the value
    // (TKVModulLogFkt.ShowQSOModalAuswahlSortiert), modal. UI thread.
    virtual void ZeigeQSOs(const String& wert, Integer feld) = 0;
    // The column choice of the active logbook's log list, modal. UI thread.
    virtual void ZeigeAuswahlLogSpalten() = 0;
};

// Until the log list is there: no tables to close or open; the owl link and the column choice say
// that the log list is missing.
class TLogListeNull : public ILogListe {
public:
    void LogbuchTabellenSchliessen() override {}
    void LogbuchTabellenOeffnen() override {}
    void ZeigeQSOs(const String& wert, Integer feld) override;
    void ZeigeAuswahlLogSpalten() override;
};

TRolle<ILogListe>& LogListeRolle();
inline ILogListe& LogListe() { return LogListeRolle()(); }
