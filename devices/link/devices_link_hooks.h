// What the serial-port library asks of the radio devices above it.
#pragma once

#include <functional>

class IKeyerSS;

struct TGeraeteLinkHooks {
    // The CW keyer facade, filled by devices.keyer; unset: the station has no keyer. UI thread.
    std::function<IKeyerSS*()> Keyer;
};
TGeraeteLinkHooks& GeraeteLinkHooks();
