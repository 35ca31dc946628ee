#pragma once

#include "foundation/modules.h"

// awards.window: the evaluation functions and the award module on the main window.
TModulListe AwardsWindowModule();
