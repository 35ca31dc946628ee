/*
 * Hands a target to the desktop's opener and reports a failure the same way whether it shows at
 * once or later: a protocol line first, then the error box.
 */
#include "foundation/shell_open.h"

#include "foundation/dictionary.h"
#include "foundation/global_routines.h"
#include "foundation/lifetime.h"
#include "foundation/message_boxes.h"
#include "platform/sys/shell.h"

namespace kv::detail {

namespace {
// The box and the protocol line of a target nothing opened. UI thread.
void MeldeNichtGeoeffnet(const String& ziel, const String& grund) {
    // Written before the box, so the reason is kept even when no message service exists yet.
    SchreibeProtokoll(u"Öffnen " + ziel + u": " + grund);
    if (oMessages) oMessages->qkFehler(OeffnenFehlgeschlagenText(ziel));
}
}  // namespace

String OeffnenFehlgeschlagenText(const String& ziel) {
    return Uebersetze(u"Korvane hat kein Programm gefunden, das dies öffnet (Webbrowser, E-Mail-Programm oder "
                      u"Dateiverwaltung). Bitte öffnen Sie es selbst:") +
           u"\r\n\r\n" + ziel;
}

bool OeffneMitDesktop(const String& dateiOderAdresse) {
    NurUIThread("OeffneMitDesktop");
    if (dateiOderAdresse.empty()) return false;
    // An own copy, which the callback copies again: it may run after this function has returned.
    const String ziel = dateiOderAdresse;
    String fehler;
    if (kv::sys::OeffneMitProgrammBeobachtet(ziel, [ziel](const String& grund) { MeldeNichtGeoeffnet(ziel, grund); },
                                            &fehler))
        return true;
    MeldeNichtGeoeffnet(ziel, fehler);
    return false;
}

}  // namespace kv::detail
