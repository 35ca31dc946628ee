// TDatenFkt: the base of the data functions of the reference lists (new row, change, delete) with
// the progress callback of long functions started from a list window.
#pragma once

#include "platform/rtl/classes.h"
#include "platform/rtl/types.h"

#include <functional>

// Progress of a long data function: mode 0 start (with the total), 1 step (with the position),
// 2 end; setting abbruch asks the function to stop.
using TDatenFortschritt = std::function<void(Integer modus, Integer aktuell, Integer gesamt, bool& abbruch)>;

class TDatenFkt {
public:
    virtual ~TDatenFkt() = default;
    virtual bool Aendern(Integer aref, TComponent* aowner) = 0;
    virtual bool Neu(Integer& aref, TComponent* aowner) = 0;
    // aTS: the record references as decimal texts.
    virtual bool Loeschen(const TStrings& aTS) = 0;
    virtual bool Open() { return true; }
    virtual void Close() {}

    TDatenFortschritt OnFortschritt;
};
