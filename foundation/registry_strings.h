// Values the program keeps in the registry under its product keys: read with the fall-back to the
// previous product generation, to the machine's part and to the 32-bit view; written to the
// user's part (or the machine's part when the user's cannot be written).
#pragma once

#include "platform/rtl/types.h"

// The full key of a product code ("KV", "OB", "TS") and generation; any other code is itself the
// full key and the generation is not used.
String RegistryProduktKey(const String& prog, const String& version);

// 1: found under `version`; 2: found only under the generation before it; 0: not found.
// `ergebnis` holds the value read (see LeseRegistryStringPrim).
Byte LeseRegistryString(const String& prog, const String& version, const String& was, String& ergebnis);
// One value under one full key: user's part, machine's part, then both in the 32-bit view. A
// value counts as found when it is not empty. `ergebnis` keeps the value of the last key that
// opened, or what the caller passed in when none did. A value that is no text raises
// ERegistryException.
bool LeseRegistryStringPrim(const String& key, const String& was, String& ergebnis);
// Writes under the key of the given generation (no fall-back). With `iwert` > 0 the integer is
// written, otherwise the text. False when neither part of the registry could be opened.
bool SchreibeRegistryString(const String& prog, const String& version, const String& was, const String& wert,
                            Integer iwert);
bool SchreibeRegistryStringPrim(const String& key, const String& was, const String& wert, Integer iwert);
