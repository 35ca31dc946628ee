// The service objects of the foundation, the settings object and the facade, the widget, layout
// and dialog modules (for the progress windows and notices) and the web object for every test of
// this program.
#include "foundation/tests/common/module_umgebung.h"

#include "core/core_modules.h"
#include "foundation/foundation_modules.h"
#include "online/web/web_modules.h"
#include "ui/layout/layout_modules.h"
#include "ui/menus/menus_modules.h"
#include "ui/widgets/widgets_modules.h"

namespace {
TModulListe Kern() {
    TModulListe l;
    for (TModul& m : CoreModule())
        if (m.Name == "core.settings" || m.Name == "core.facade") l.push_back(std::move(m));
    return l;
}
::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TModulUmgebung(
    {FoundationModule(), Kern(), UiWidgetsModule(), UiLayoutModule(), UiMenusModule(), OnlineWebModule()}));
}  // namespace
