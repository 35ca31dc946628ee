// DPI awareness of the process: asks the system's DPI interface ("shcore.dll") for per-monitor
// awareness and reports which awareness the process ended up with (0 unaware, 1 system aware,
// 2 per-monitor aware). Without the library, or when a function is missing or a call fails, the
// answer is −1 and both questions answer false; the program then runs in its plain scaling mode.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

// With anwenden, per-monitor awareness is requested first; true when the process is per-monitor
// aware.
bool ProcessPerMonitorDpiAware(bool anwenden);
// The same request (per-monitor as well); true when the process is system aware.
bool ProcessSystemDpiAware(bool anwenden);
// The awareness of the process (requesting the stored awareness first with anwenden), or −1.
Integer QueryProcessDpiAwareness(bool anwenden);

namespace kv::detail {
// The two functions of the DPI library. Unset: the library is not there, as on this platform.
struct TShcore {
    // SetProcessDpiAwareness(value) → 0 on success, 0x80070005 when the awareness was fixed before.
    std::function<LongInt(Integer awareness)> SetProcessDpiAwareness;
    // GetProcessDpiAwareness(current process, out value) → 0 on success.
    std::function<LongInt(Integer& awareness)> GetProcessDpiAwareness;
};
TShcore& Shcore();
// The requested awareness and the cached result back to −1 (tests).
void ResetDpiAwareness();
}  // namespace kv::detail
