// The log list (kv_log_list) as the entry window's panes reach it: the QSO list controller of the
// log pane, the change of all marked QSOs and the statistics table window of a QSO.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

#include <memory>

class ILogPaneListe;
class TdbProject;
class TdbQSO;
class TLogEingabeAM;
class TqkBrow;
class TqkForm;
enum enumStatTyp : Byte;

class ILELogListe {
public:
    virtual ~ILELogListe() = default;
    // TDatenQSOBrowPrimCtrl.Init as TDatenQSOBrowCtrl for list 39 on the log pane's list; nullptr:
    // the pane shows its standard columns. UI thread.
    virtual std::unique_ptr<ILogPaneListe> NeueListe(TqkBrow* brow, TdbProject* logbuch, TdbQSO* qso,
                                                     TqkForm* skal) = 0;
    // TLogFkt.LCalleAendern: changes all marked QSOs of the list at once; false when it did not (the
    // current row then goes into the entry). UI thread.
    virtual bool AlleAendern(TLogEingabeAM* owner, TdbProject* logbuch, TqkBrow* brow) = 0;
    // TLogFkt.ZeigeStatistikTabelle for a QSO, the logbook and the kind, modal. UI thread.
    virtual void ZeigeStatistikTabelle(TdbQSO& qso, TdbProject* logbuch, enumStatTyp& stattyp) = 0;
};

// Until the log list is there: the standard columns, the current row into the entry, and the
// statistics window says that it is missing.
class TLELogListeNull : public ILELogListe {
public:
    std::unique_ptr<ILogPaneListe> NeueListe(TqkBrow*, TdbProject*, TdbQSO*, TqkForm*) override;
    bool AlleAendern(TLogEingabeAM*, TdbProject*, TqkBrow*) override { return false; }
    void ZeigeStatistikTabelle(TdbQSO& qso, TdbProject* logbuch, enumStatTyp& stattyp) override;
};

TRolle<ILELogListe>& LELogListeRolle();
inline ILELogListe& LELogListe() { return LELogListeRolle()(); }
