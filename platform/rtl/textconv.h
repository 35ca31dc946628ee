// Conversions between the program's text (UTF-16), UTF-8 (files, the system) and Windows-1252
// (8-bit texts of stored records).
#pragma once

#include "platform/rtl/types.h"

#include <string_view>

// UTF-8 <-> UTF-16. Invalid UTF-8 bytes become U+FFFD; lone surrogates become U+FFFD in UTF-8.
String Utf8ToString(std::string_view utf8);
std::string StringToUtf8(std::u16string_view s);
// The same into out, replacing what it held and keeping its buffer (for conversions repeated row
// by row).
void StringToUtf8(std::u16string_view s, std::string& out);

// Windows-1252 <-> UTF-16. Characters without a 1252 code become '?'. The five unassigned
// 1252 bytes (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the C1 control of the same value and back.
String AnsiToString(std::string_view ansi);
// The same into out, replacing what it held and keeping its buffer.
void AnsiToString(std::string_view ansi, String& out);
AnsiString StringToAnsi(std::u16string_view s);
Char AnsiCharToChar(unsigned char c);
// The 1252 byte of a character, or '?' when it has none.
unsigned char CharToAnsiChar(Char c);

// Windows-1252 <-> UTF-8 directly.
std::string AnsiToUtf8(std::string_view ansi);
AnsiString Utf8ToAnsi(std::string_view utf8);
// Whether the bytes are well-formed UTF-8 holding at least one non-ASCII character (text that
// arrived as UTF-8 and was read as Windows-1252).
bool IstUtf8MitNichtAscii(std::string_view bytes);

// Short form for building program texts from UTF-8 literals and values.
inline String S(std::string_view utf8) { return Utf8ToString(utf8); }

// Character encodings of text files and text streams. Default is the runtime's default 8-bit
// encoding, Windows-1252 (no preamble); Unicode is UTF-16 little endian.
enum class TEncoding { Default, ANSI, UTF8, Unicode, BigEndianUnicode };

// The byte-order mark the encoding writes in front of a file (empty for the 8-bit encodings).
std::string EncodingPreamble(TEncoding enc);
// Detects a byte-order mark at the start of bytes: sets enc and answers its length, or answers 0
// and leaves enc alone when there is none.
size_t DetectEncodingPreamble(std::string_view bytes, TEncoding& enc);
// Bytes <-> text in the given encoding (without preamble). An odd last byte of UTF-16 becomes U+FFFD.
String DecodeText(std::string_view bytes, TEncoding enc);
std::string EncodeText(std::u16string_view s, TEncoding enc);
