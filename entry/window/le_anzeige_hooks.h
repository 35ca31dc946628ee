// The station equipment list as the entry window uses it; the reference data editors make it
// (entry/window/le_referenzdaten_rolle.h).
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
