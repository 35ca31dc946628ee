#include "maps/engine/engine_modules.h"

TModul KarteDBModul() {
    TModul m;
    m.Name = "maps.engine.db";
    m.Start = [] {};
    m.Ende = [] {};
    m.Lebt = [] { return false; };
    return m;
}
