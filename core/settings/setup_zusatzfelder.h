// Extra-field area: names, visibility, writing rule, document/link switch and value lists of the
// user fields M1..M10 and L1..L10.
#pragma once

#include "core/settings/setup_common.h"

struct ToSetupZusatzfelderRec {
    String Name;
    String Liste;
    bool auto_ = false;  // "auto"
    bool vis = false;
    Byte schreibweise = 0;
    bool doc = false;
    bool link = false;
};

struct ToSetupZusatzfelder {
    Arr1<ToSetupZusatzfelderRec, 10> M;
    Arr1<ToSetupZusatzfelderRec, 10> L;
    Integer MEmail = 0;
};
using PoSetupZusatzfelder = ToSetupZusatzfelder*;

// QSO field number of an MEmail slot (1..22), 0 for none or an unknown slot.
Integer ZusatzfeldEMailFeldNr(Integer slot);
