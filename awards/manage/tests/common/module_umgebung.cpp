// The foundation's service objects, the settings object, the program facade (its trace), the
// award tables and the filter functions for every test of this program; each test brings its own
// data folder and connections.
#include "foundation/tests/common/module_umgebung.h"

#include "awards/manage/award_manage_modules.h"
#include "awards/tables/award_tables_modules.h"
#include "core/core_modules.h"
#include "foundation/foundation_modules.h"

namespace {
TModulListe Module() {
    TModulListe l;
    for (TModul& m : CoreModule())
        if (m.Name != "core.program") l.push_back(std::move(m));
    for (TModulListe t : {AwardsTablesModule(), AwardsManageModule()})
        for (TModul& m : t) {
            m.Braucht = {"core.facade"};
            m.DatenOffen = nullptr;  // the working list is read by the tests themselves
            l.push_back(std::move(m));
        }
    return l;
}
::testing::Environment* const kUmgebung =
    ::testing::AddGlobalTestEnvironment(new TModulUmgebung({FoundationModule(), Module()}));
}  // namespace
