// The settings object of a table test program back to its initial values: a test that changes a
// setting calls it in TearDown.
#pragma once

#include "core/settings/setups.h"

inline void FrischeSetups() {
    SetupsModulEnde();
    SetupsModulStart();
}
