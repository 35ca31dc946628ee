// The module of the cluster's spot upkeep: the entry's small spot list, the member lists and the
// locator display table, made after the spot tables and freed before them.
#pragma once

#include "foundation/modules.h"

TModul ClusterPflegeModul();
