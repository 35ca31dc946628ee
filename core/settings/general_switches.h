// The general feature switches of the program (ToSetups.KV7Fkt), for code that reads one of them
// without the settings object and its areas.
#pragma once

#include "platform/rtl/types.h"

enum enumKV7Fkt : Byte {
    eKV7FktPreload = 0,
    eKV7FktWebQSO = 1,
    eKV7FktRechts = 2,
    eKV7FktStartschalter = 3,
    eKV7FktSuchpanelTop = 4,
    eKV7FktStartfenster = 5,
    eKV7FktNurNeuLayout = 6,
    eKV7FktSpeed = 7,
    eKV7FktZoom = 8,
    eKV7FktBtnWichtig = 9,
    eKV7FktLayout = 10,
    eKV7FktChat = 11,
    eKV7FktAllg = 12,
};

// ToSetups.KV7Fkt of the settings object: whether the feature is active in the current look.
// Without the settings object (before its module started, after it ended): off.
bool KV7Fkt(enumKV7Fkt e);
