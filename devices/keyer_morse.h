// What the keyer drivers share: the Morse signs of a character, the two-letter word test of the
// run-together prosigns, the scan for speed marks in a text, and the rule that keeps a speed
// within what the drivers key. Pure functions, any thread.
#pragma once

#include "platform/rtl/types.h"

#include <functional>

// The dots and dashes of an 8-bit character (Windows-1252, upper case): letters, digits, the signs
// of the keyers' table, "*" and "_" as BT, Ä Ö Ü; empty for every other character.
const char* MorseZeichen(unsigned char c);

// c at position p (1-based) of s and the character after it form a word of exactly two letters;
// with `lauf` that word is one of the prosigns AR SK KN BT EB that run together.
bool ZweierWort(const AnsiString& s, size_t p);
bool Betriebszeichen(const AnsiString& s, size_t p);

// The scan for speed marks ("+" or "-" and a number, or alone before a blank) in an upper-case
// text: `plain` gets each piece of plain text, `tempo` each change by a sign ('+' or '-') and an
// amount (25 for a mark standing alone). With `direkt` a "-" counts only where the text also
// holds a "+".
void ScanneTempo(const AnsiString& text, bool direkt, const std::function<void(const AnsiString&)>& plain,
                 const std::function<void(char sign, Integer n)>& tempo);

// Cuts a piece into words, each ending after its first blank; a last word, or one whose only
// blank ends the piece, stays whole.
std::vector<AnsiString> TempoWorte(const AnsiString& t);

// The keyed speeds lie within 20 to 300 letters per minute.
inline Integer TempoGrenzen(Integer bpm) { return bpm < 20 ? 20 : bpm > 300 ? 300 : bpm; }
