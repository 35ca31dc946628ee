// The service objects of the foundation, the settings object and the web object for every test of
// this program.
#include "foundation/tests/common/module_umgebung.h"

#include "core/core_modules.h"
#include "foundation/foundation_modules.h"
#include "online/web/web_modules.h"

namespace {
TModulListe Einstellungen() {
    TModulListe l;
    for (TModul& m : CoreModule())
        if (m.Name == "core.settings") l.push_back(std::move(m));
    return l;
}
::testing::Environment* const kUmgebung =
    ::testing::AddGlobalTestEnvironment(new TModulUmgebung({FoundationModule(), Einstellungen(), OnlineWebModule()}));
}  // namespace
