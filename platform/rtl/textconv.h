// Conversions between the program's text (UTF-16), UTF-8 (files, the system) and Windows-1252
// (8-bit texts of stored records).
#pragma once

#include "platform/rtl/types.h"

#include <string_view>

// UTF-8 <-> UTF-16. Invalid UTF-8 bytes become U+FFFD; lone surrogates become U+FFFD in UTF-8.
String Utf8ToString(std::string_view utf8);
std::string StringToUtf8(std::u16string_view s);

// Windows-1252 <-> UTF-16. Characters without a 1252 code become '?'. The five unassigned
// 1252 bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value and back.
String AnsiToString(std::string_view ansi);
AnsiString StringToAnsi(std::u16string_view s);
Char AnsiCharToChar(unsigned char c);
// The 1252 byte of a character, or '?' when it has none.
unsigned char CharToAnsiChar(Char c);

// Windows-1252 <-> UTF-8 directly.
std::string AnsiToUtf8(std::string_view ansi);
AnsiString Utf8ToAnsi(std::string_view utf8);

// Short form for building program texts from UTF-8 literals and values.
inline String S(std::string_view utf8) { return Utf8ToString(utf8); }
