// The design of the standard entry editor: where each field and its caption sit at 96 pixels per
// inch, its field number and swap slot. The fields without a place in the editor's grid (further
// log, call and station fields, value fields, the note) follow in columns below it.
#pragma once

#include "platform/rtl/types.h"

#include <vector>

class TLogEingabeAM;

struct TLEEntwurfFeld {
    const char16_t* Name;     // the edit
    const char16_t* Caption;  // of the label whose focus control the edit is
    Integer Tag, Slot;
    Integer Left, Top, Width, Height;
    Integer TabOrder;
    Integer LabelLeft;  // the caption runs from here to the edit
};
const std::vector<TLEEntwurfFeld>& LEEntwurfFelder();
// Width of the editor in the design.
Integer LEEntwurfBreite();
// Top of the block below the grid and the middle strip (the further pages and the notes).
Integer LEEntwurfUntenTop();
// Places the window's fields and captions as the design says.
void LEEntwurfAnwenden(TLogEingabeAM& w);
