/*
 * Lists the map data module ahead of the engine that draws from it.
 */
#include "maps/engine/engine_modules.h"

TModulListe MapsEngineModule() {
    TModulListe l;
    l.push_back(KarteDBModul());
    l.push_back(KarteEngineModul());
    return l;
}
