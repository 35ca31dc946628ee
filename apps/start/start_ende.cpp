/*
 * Lets a start run with nobody at the screen: the Qt platform name tells whether anyone can
 * answer, and the replaced message hooks write their text to standard error and the protocol
 * instead of waiting.
 */
#include "apps/start/start_ende.h"

#include "foundation/global_routines.h"
#include "foundation/message_boxes.h"
#include "platform/rtl/textconv.h"
#include "platform/vcl/controls.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kv::detail {

bool NiemandAntwortet() {
    const char* p = std::getenv("QT_QPA_PLATFORM");
    // Unset means somebody can answer; the match is exact, so "offscreen:x" does not count.
    return p && (std::strcmp(p, "offscreen") == 0 || std::strcmp(p, "minimal") == 0);
}

void StartMeldung(const String& s) {
    std::fprintf(stderr, "%s\n", StringToUtf8(s).c_str());
    std::fflush(stderr);
    SchreibeProtokoll(s);
}

namespace {
String MitUeberschrift(const String& ueberschrift, const String& text) {
    if (ueberschrift.empty()) return text;
    // "A" and "B" give "A: B"; an empty part takes the colon with it.
    return text.empty() ? ueberschrift : ueberschrift + u": " + text;
}
}  // namespace

void BoxenOhneGegenueber() {
    // Copies the hooks in force, so that those not replaced below stay set.
    TMessageDialogHooks h = MessageDialogHooks();
    h.JaNeinFrage = [](const String&, const String& ueberschrift, const String& frage, bool vorgabe, bool) {
        StartMeldung(MitUeberschrift(ueberschrift, frage));
        // The caller's default stands in for the answer.
        return vorgabe ? Integer(mrYes) : Integer(mrNo);
    };
    h.Hinweis = [](const String&, const String& ueberschrift, const String& hinweis, bool, bool check) {
        StartMeldung(MitUeberschrift(ueberschrift, hinweis));
        return check;
    };
    h.Achtung = [](const String& ueberschrift, const String& hinweis) { StartMeldung(MitUeberschrift(ueberschrift, hinweis)); };
    h.Fehler = [](const String& fehler) { StartMeldung(fehler); };
    SetMessageDialogHooks(std::move(h));
}

}  // namespace kv::detail
