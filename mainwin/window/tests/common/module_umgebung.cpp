// The service objects of the foundation, the settings object, the facade and the module
// dispatcher for every test of this program.
#include "foundation/tests/common/module_umgebung.h"

#include "core/core_modules.h"
#include "foundation/foundation_modules.h"
#include "mainwin/window/window_modules.h"

namespace {
::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(
    new TModulUmgebung({FoundationModule(), CoreModule(), MainwinWindowModule()}));
}  // namespace
