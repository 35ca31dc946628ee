#include "foundation/tests/common/module_umgebung.h"

#include "foundation/foundation_modules.h"

namespace {
::testing::Environment* const kUmgebung = ::testing::AddGlobalTestEnvironment(new TModulUmgebung({FoundationModule()}));
}  // namespace
