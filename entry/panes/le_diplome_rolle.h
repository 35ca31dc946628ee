// The awards (kv_awards) as the QSO entry reaches them: the award check of the QSO being entered
// and its result.
#pragma once

#include "foundation/rollen.h"
#include "platform/rtl/types.h"

#include <string>

class TdbProject;
class TdbQSO;

class ILEDiplome {
public:
    virtual ~ILEDiplome() = default;
    // TDipFilterFkt.FilterEinlesen when needed, then PruefeQSOInAuswertungen: whether an award
    // evaluation of the logbook with its check switched on counts the QSO. UI thread.
    virtual bool DiplomPruefen(TdbProject* logbuch, TdbQSO& qso) = 0;
    // The award check's result for the QSO as rich text; empty: no result. UI thread.
    virtual std::string DiplomErgebnisRTF(TdbProject* logbuch, TdbQSO& qso) = 0;
    // TDiplomFkt.ZeigeCheckergebnis: shows the result written to that rich-text file. UI thread.
    virtual void ZeigeCheckergebnis(const String& datei) = 0;
};

// Until the awards are there: no QSO counts, so the entry never shows the award mark whose click
// would ask for a result.
class TLEDiplomeNull : public ILEDiplome {
public:
    bool DiplomPruefen(TdbProject*, TdbQSO&) override { return false; }
    std::string DiplomErgebnisRTF(TdbProject*, TdbQSO&) override { return std::string(); }
    void ZeigeCheckergebnis(const String&) override {}
};

TRolle<ILEDiplome>& LEDiplomeRolle();
inline ILEDiplome& LEDiplome() { return LEDiplomeRolle()(); }
