// Services of later modules that the entry window's build and preparation of a QSO call: the
// station equipment list. Each member names the module that fills it; an unset member does nothing
// (no station list).
#pragma once

#include "platform/rtl/types.h"

#include <functional>
#include <memory>

// TdbStation of kind eStation: the station equipment list (number, transceiver, antenna, power,
// remark). The entry keeps one for its lifetime.
class ILEStation {
public:
    virtual ~ILEStation() = default;
    // Positions on the station with that number; false when the list has none.
    virtual bool FindeNr(const String& nr) = 0;
    // Walks the list in its key order; false past the end.
    virtual bool Erste() = 0;
    virtual bool Naechste() = 0;
    // The texts of the positioned station.
    virtual String Nr() = 0;
    virtual String TRX() = 0;
    virtual String Ant() = 0;
    virtual String Pwr() = 0;
    virtual String Bem() = 0;
};

struct TLEAnzeigeHooks {
    // The station list (reference data editors). Unset: the entry has none.
    std::function<std::unique_ptr<ILEStation>()> ErstelleStation;
};
TLEAnzeigeHooks& LEAnzeigeHooks();
