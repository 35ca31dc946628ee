// Pieces of the start that live in their own translation units.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

namespace kv::detail {
// The prefix object's hooks and its tests in the string service (kept apart: the prefix header
// and the settings store each declare a type of the same name).
void PrefixVerbinden(std::function<String()> dirDaten, std::function<bool()> schnellschliessen);
void PrefixTrennen();
// Call-sign suffix slot 1..18 of the prefix object, as 8-bit text and statistics mark.
void PrefixSuffixLesen(Integer slot, AnsiString& c, Byte& d);
void PrefixSuffixSetzen(Integer slot, const AnsiString& c, Byte d);
// Creates the program's prefix object.
void PrefixObjekt();
// The stored prefix tables behind the program's prefix object (filled from the country file when
// empty); false with the reason when they cannot be opened.
bool PrefixTabellenStart(String& fehler);
void PrefixTabellenEnde();
}  // namespace kv::detail
