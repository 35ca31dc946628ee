// The stored record images of the prefix tables (little-endian, length-prefixed single-byte
// texts in Windows-1252): TPrefix and TPrefixEig 181 bytes, TPrefixCty 142, TPrefixPos 59,
// TADIF 509. The table layer writes them whole as the row's record image.
#pragma once

#include "tables/prefix/prefix_record.h"

#include <cstdint>
#include <vector>

// Record size of a kind; 0 for values outside 0 to 6.
Integer PrefixSatzLaenge(int typ);
// The image of a row of the kind (an empty image for other values).
std::vector<std::uint8_t> PrefixZuImage(const TPrefix& r, enumPrefix typ);
// The row of an image; false when the image is shorter than the kind's record.
bool PrefixAusImage(const std::vector<std::uint8_t>& img, enumPrefix typ, TPrefix& r);
// The key column "u" of a row: "2" when sel is "*", "0" when sel sorts before "J", else "1".
String PrefixUSpalte(Char sel);
