#include "maps/engine/engine_modules.h"

TModul KarteEngineModul() {
    TModul m;
    m.Name = "maps.engine";
    m.Start = [] {};
    m.Ende = [] {};
    m.Lebt = [] { return false; };
    return m;
}
