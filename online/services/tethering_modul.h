// The module of the app link: the one TTetheringSS, the role through which the main window, the
// QSO entry and the cluster reach it, and the routing of received resources to the main window.
#pragma once

#include "foundation/modules.h"

TModul TetheringModul();
