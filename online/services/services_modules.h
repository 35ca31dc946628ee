// The modules of the online services: the registry of the web QSO-exchange services, the
// external functions with their queues and workers, the online-log function object and the LoTW
// file work.
#pragma once

#include "foundation/modules.h"

TModulListe OnlineServicesModule();
