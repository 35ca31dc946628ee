/*
 * Registers the picture tables as a module and lists their photo hooks.
 */
#include "tables/pictures/pictures_modules.h"

#include "tables/pictures/foto_table.h"

namespace {

void BilderEnde() { FotoHooks() = {}; }

void BilderHooks(THookListe& l) {
    // A new member in TFotoHooks changes its size and stops the build until it is listed below and
    // the count raised.
    static_assert(sizeof(TFotoHooks) == 2 * kHookGroesse, "every member listed");
    const TFotoHooks& f = FotoHooks();
    l.Spaeter("kv_qsl", "TFotoHooks.FotoKorrektur", f.FotoKorrektur);
    l.Von("ui.menus", "TFotoHooks.Fortschritt", f.Fortschritt);
}

}  // namespace

TModulListe TablesPicturesModule() {
    TModul m;
    m.Name = "tables.pictures";
    m.Braucht = {"storage.sqlite", "core.facade"};
    m.Ende = BilderEnde;
    m.Hooks = BilderHooks;
    return {std::move(m)};
}
