/*
 * Polls a condition in slices of at most 2 ms against a fixed deadline; the plain wait, the
 * closing progress window and the draining of a port's input are built on that loop.
 */
#include "devices/keyer_warten.h"

#include "devices/link/rs232.h"
#include "foundation/dates.h"
#include "ui/menus/fortschritt.h"

#include <chrono>

bool KeyerWarteBis(const std::function<bool()>& fertig, Integer ms) {
    using Uhr = std::chrono::steady_clock;
    const auto ende = Uhr::now() + std::chrono::milliseconds(ms);
    for (;;) {
        if (fertig()) return true;
        const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(ende - Uhr::now()).count();
        // The extra test counts a condition that came true during the last slice.
        if (rest <= 0) return fertig();
        Dates().waitms(static_cast<Integer>(rest < 2 ? rest : 2));
    }
}

void KeyerWarte(Integer ms) {
    // A condition that never holds turns the limit into the duration.
    KeyerWarteBis([] { return false; }, ms);
}

void KeyerSchliessFortschritt(const String& text, Integer schritte) {
    TFortschrittWinCtrl f;
    f.Init(nullptr, u"", text, 15, false, false, false);
    f.Execute();
    bool abbruch = false;
    for (Integer i = 1; i <= schritte; ++i) {
        KeyerWarte(100);
        f.UpdateAnzeige(text, i, abbruch, 0);
    }
}

void KeyerLeereEingang(TRS232Object& port) {
    if (port.mcatcomm2 || !port.bolOpenRs232) return;
    for (int i = 0; i < 100 && port.InQueRs232() > 0; ++i) KeyerWarte(1);
    // Nothing the keyers receive is read: what came stays no longer than this wait.
    if (port.InQueRs232() > 0) port.ClrRS232Rx();
}
