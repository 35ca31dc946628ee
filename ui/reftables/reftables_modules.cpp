/*
 * Builds the module entry for these windows: starting registers the manager windows and sets the
 * prefix-choice hook, ending undoes both in reverse order, and the flag-picture role goes into the
 * hook list it is handed.
 */
#include "ui/reftables/reftables_modules.h"

#include "tables/prefix/prefix_object.h"
#include "ui/reftables/flaggen_rolle.h"
#include "ui/reftables/prefix_auswahl.h"
#include "ui/reftables/qslm_liste.h"

TModulListe UiReftablesModule() {
    TModul m;
    m.Name = "ui.reftables";
    m.Braucht = {"ui.lists", "ui.menus", "tables.prefix", "tables.districts"};
    m.Start = [] {
        RegistriereQSLMFenster();
        PrefixHooks().PrefixDXCCAuswahl = PrefixDXCCAuswahl;
    };
    m.Ende = [] {
        PrefixHooks().PrefixDXCCAuswahl = nullptr;
        EntferneQSLMFenster();
    };
    m.Hooks = [](THookListe& l) {
        l.Rolle(FlaggenBilderRolle());
    };
    return {std::move(m)};
}
