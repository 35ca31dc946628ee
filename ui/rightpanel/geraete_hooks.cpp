/*
 * Holds the one hook table, created empty on first use.
 */
#include "ui/rightpanel/geraete_hooks.h"

TGeraeteHooks& GeraeteHooks() {
    static TGeraeteHooks h;
    return h;
}
