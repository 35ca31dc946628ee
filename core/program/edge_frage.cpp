/*
 * Puts yes/no questions about the embedded browser to the user through the shared message boxes
 * and hands the answer back as a bool. One question only asks; the other can also store the
 * consent in the settings object, or lead to a hint page on the web when the user declines.
 */
#include "core/program/edge_frage.h"

#include "core/settings/setups.h"
#include "foundation/dictionary.h"
#include "foundation/message_boxes.h"
#include "foundation/shell_open.h"

namespace {

void Go2Internet(const String& ziel) {
    if (MessageDialogHooks().Go2Internet) MessageDialogHooks().Go2Internet(ziel);
    else kv::detail::OeffneMitDesktop(ziel);
}

}  // namespace

bool FrageEdgeNutzen() {
    return Messages().qkJaNeinFrage(Uebersetze(u"Edge-Browser"), Uebersetze(u"Die Funktion benötigt den EdgeBrowser"),
                                    Uebersetze(u"Soll im Korvane-Browserfenster der Edge-Browser genutzt werden (empfohlen)?"),
                                    true);
}

bool FrageEdgeInstallieren(bool speichern) {
    // Must stay first: the lines below use oSetups without testing it again.
    if (!oSetups || oSetups->getExtern()->Web.Edge) return false;
    const String frage = Uebersetze(u"Um den Edge-Browser in Korvane zu aktivieren, muß sich auf dem PC die Microsoft EdgeView2 Runtime-Bibliothek befinden.") +
                         u"\r\n" + Uebersetze(u"Nach der Installation sollte Korvane neu gestartet werden.");
    if (Messages().qkJaNeinFrage(Uebersetze(u"Edge-Browser"),
                                 Uebersetze(u"Microsoft EdgeView2 Runtime-Bibliothek installieren?"), frage, true)) {
        // No setup program is run: the browser component here is part of the program.
        Messages().qkHinweis(Uebersetze(u"Edge-Browser"), Uebersetze(u"Keine Installation nötig"),
                             Uebersetze(u"Auf diesem System ist der Browser Teil von Korvane; es wird kein Setupprogramm ausgeführt."),
                             false);
        if (speichern) {
            // The area is copied, changed and handed back whole, so its other fields keep their
            // values.
            ToSetupExtern e = *oSetups->getExtern();
            e.Web.Edge = true;
            oSetups->setExtern(std::move(e));
        }
        // True stands for the consent, not for a stored setting: with speichern false, Web.Edge is
        // still off afterwards.
        return true;
    }
    Go2Internet(oSetups->DomainHTTPS(false, false) + u"/" + u"hinweisEdge.htm");
    return false;
}
