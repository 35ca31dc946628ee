// The modules of the radio devices' link library: the serial port table, the rig control, the GPS
// receiver, the rotor and the sound service, with the station's devices role.
#pragma once

#include "foundation/modules.h"

TModulListe DevicesLinkModule();
