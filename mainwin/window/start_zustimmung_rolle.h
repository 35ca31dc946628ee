// The privacy consent that the main window asks for at the program's start. The program's start
// (kv_start) provides it: it knows whether anyone can answer a window.
#pragma once

#include "foundation/rollen.h"

class IStartZustimmung {
public:
    virtual ~IStartZustimmung() = default;
    // Whether the start goes on: the user consents to the privacy statement or had consented
    // before; false ends the program. UI thread.
    virtual bool Zustimmung() = 0;
};

// Until the program's start registers: the privacy dialog in consent mode.
class TStartZustimmungNull : public IStartZustimmung {
public:
    bool Zustimmung() override;
};

TRolle<IStartZustimmung>& StartZustimmungRolle();
inline IStartZustimmung& StartZustimmung() { return StartZustimmungRolle()(); }
