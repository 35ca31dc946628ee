// The modules of the radio devices above the serial ports: the CW keyer.
#pragma once

#include "foundation/modules.h"

TModulListe DevicesModule();
