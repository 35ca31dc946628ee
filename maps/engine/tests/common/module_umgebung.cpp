// The service objects of the foundation and the reference objects (bands, modes, locator, device
// protocol, prefixes) for every test of this program; the tests start the settings and the rest.
#include "foundation/tests/common/module_umgebung.h"

#include "foundation/foundation_modules.h"
#include "tables/prefix/prefix_object.h"
#include "tables/ref/band_table.h"
#include "tables/ref/locator.h"
#include "tables/ref/mode_table.h"
#include "tables/ref/protocol_service.h"

namespace {
TModulListe ReferenzObjekte() {
    return {TestObjekt("tables.baender", oBaender), TestObjekt("tables.modi", oModi), TestObjekt("tables.locator", oLocator),
            TestObjekt("tables.protokoll", oProtSS), TestObjekt("tables.prefix", oPrefix)};
}
::testing::Environment* const kUmgebung =
    ::testing::AddGlobalTestEnvironment(new TModulUmgebung({FoundationModule(), ReferenzObjekte()}));
}  // namespace
