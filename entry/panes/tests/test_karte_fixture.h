// Fixture of the map and satellite pane tests: the split's window with the stand-ins of the map
// and satellite modules.
#pragma once

#include "test_aufteilung_fixture.h"

#include "common/karte_proben.h"
#include "entry/panes/le_karte.h"
#include "entry/panes/le_sat.h"
