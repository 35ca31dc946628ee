/*
 * Requests per-monitor DPI awareness through replaceable system functions and reads back what is
 * in force. Both questions note the same request and differ only in the value they compare.
 */
#include "ui/widgets/dpi_awareness.h"

namespace {
constexpr LongInt kOk = 0;
// Counts as success: the awareness was fixed earlier, and the value in force can still be read.
constexpr LongInt kZugriffVerweigert = static_cast<LongInt>(0x80070005u);

Integer g_angefordert = -1;
// Nothing stores a result here: the awareness is asked anew every time.
Integer g_ergebnis = -1;

void Anfordern(bool anwenden) {
    if (!anwenden) return;
    g_angefordert = 2;
    g_ergebnis = -1;
}
}  // namespace

namespace kv::detail {
TShcore& Shcore() {
    static TShcore s;
    return s;
}

void ResetDpiAwareness() {
    g_angefordert = -1;
    g_ergebnis = -1;
}
}  // namespace kv::detail

Integer QueryProcessDpiAwareness(bool anwenden) {
    if (g_ergebnis != -1) return g_ergebnis;
    const kv::detail::TShcore& lib = kv::detail::Shcore();
    if (!lib.SetProcessDpiAwareness && !lib.GetProcessDpiAwareness) return -1;  // no library
    if (anwenden) {
        // The request must have been noted by one of the two questions first, so a direct call
        // with anwenden answers −1 until then.
        if (!lib.SetProcessDpiAwareness || g_angefordert < 0) return -1;
        const LongInt r = lib.SetProcessDpiAwareness(g_angefordert);
        if (r != kOk && r != kZugriffVerweigert) return -1;
    }
    if (lib.GetProcessDpiAwareness) {
        Integer wert = 3;
        if (lib.GetProcessDpiAwareness(wert) == kOk) return wert;
    }
    return -1;
}

bool ProcessPerMonitorDpiAware(bool anwenden) {
    Anfordern(anwenden);
    return QueryProcessDpiAwareness(anwenden) == 2;
}

bool ProcessSystemDpiAware(bool anwenden) {
    Anfordern(anwenden);
    return QueryProcessDpiAwareness(anwenden) == 1;
}
