// The foundation's service objects, the settings object and the award tables' layout objects for
// every test of this program.
#include "foundation/tests/common/module_umgebung.h"

#include "awards/tables/award_tables_modules.h"
#include "core/core_modules.h"
#include "foundation/foundation_modules.h"

namespace {
TModulListe Einstellungen() {
    TModulListe l;
    for (TModul& m : CoreModule())
        if (m.Name == "core.settings") l.push_back(std::move(m));
    return l;
}
// The connection list comes from each test's TTabellenOrdner.
TModulListe Tabellen() {
    TModulListe l = AwardsTablesModule();
    for (TModul& m : l) m.Braucht = {"core.settings"};
    return l;
}
::testing::Environment* const kUmgebung =
    ::testing::AddGlobalTestEnvironment(new TModulUmgebung({FoundationModule(), Einstellungen(), Tabellen()}));
}  // namespace
