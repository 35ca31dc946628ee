// Values of a separated line of a foreign log's line table. A value may hold the separator: such a
// character, and the mask byte itself, is stored as the mask byte followed by a digit, so that the
// separators of the line stay the only raw separators in it. Lines of earlier runs hold no mask
// sequence and read as before; a mask byte followed by anything else stays as it is.
#pragma once

#include "platform/rtl/types.h"

#include <string>
#include <string_view>
#include <vector>

struct TZuvuzevTs;

inline constexpr char LBMaskeByte = '\x10';

// The stored form of an 8-bit value for a line separated by `trennz`.
std::string LBWertMaskieren(std::string_view wert, char trennz);
// The same, appended to ziel.
void LBWertMaskierenAn(std::string& ziel, std::string_view wert, char trennz);
// The value back from its stored form (called on every field read of a separated line).
String LBWertDemaskieren(String wert, Char trennz);

// Every value of a separated line at once, as LBFeldLesenGetrennt answers them one by one
// (format2: the short string of format 2).
std::vector<String> LBFelderLesenGetrennt(const TZuvuzevTs& rec, Char trennz, bool format2);
// The same values as pieces of the record's bytes, still in their stored form, for a caller that
// converts only those it reads (LBWertDemaskieren(AnsiToString(piece), trennz) is the value); the
// record must stay as it is while the pieces are used. Caller's thread.
void LBFelderTeileGetrennt(const TZuvuzevTs& rec, Char trennz, bool format2, std::vector<std::string_view>& teile);
