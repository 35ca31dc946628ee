// The modules of the map engine's library: the engine object behind the program's maps, and the one
// map data object every map draws from.
#pragma once

#include "foundation/modules.h"

// The engine: the maps it makes for the windows below it (their roles). UI thread.
TModul KarteEngineModul();
// The map data object (oKarteDB) with its point caches. UI thread.
TModul KarteDBModul();

TModulListe MapsEngineModule();
