// Text and number routines with the semantics of the program's runtime: 1-based positions,
// clamped copies, ASCII and locale-aware case changes, strict and defaulted number parsing.
#pragma once

#include "platform/rtl/types.h"

#include <string_view>

using StringView = std::u16string_view;

inline Integer Length(StringView s) { return static_cast<Integer>(s.size()); }
inline Integer Length(const AnsiString& s) { return static_cast<Integer>(s.size()); }

// Copy(s, index, count): index is 1-based; index < 1 counts as 1; out-of-range parts are cut.
String Copy(StringView s, Integer index, Integer count = 0x7FFFFFFF);
AnsiString Copy(const AnsiString& s, Integer index, Integer count = 0x7FFFFFFF);
// Position (1-based) of sub in s from offset on, 0 when absent or sub is empty.
Integer Pos(StringView sub, StringView s, Integer offset = 1);
Integer Pos(Char c, StringView s, Integer offset = 1);
Integer Pos(const AnsiString& sub, const AnsiString& s, Integer offset = 1);
void Delete(String& s, Integer index, Integer count);
void Delete(AnsiString& s, Integer index, Integer count);
void Insert(StringView sub, String& s, Integer index);

// ASCII-only case change ("a".."z" / "A".."Z"), as the runtime's UpperCase and LowerCase.
String UpperCase(StringView s);
String LowerCase(StringView s);
Char UpCase(Char c);
// Locale-aware (Unicode) case change of every letter.
String AnsiUpperCase(StringView s);
String AnsiLowerCase(StringView s);

// Comparisons: <0, 0, >0. CompareStr is by character codes; CompareText ignores ASCII case;
// AnsiCompareStr/AnsiCompareText use the locale's collation.
int CompareStr(StringView a, StringView b);
int CompareText(StringView a, StringView b);
bool SameText(StringView a, StringView b);
bool SameStr(StringView a, StringView b);
int AnsiCompareStr(StringView a, StringView b);
int AnsiCompareText(StringView a, StringView b);
bool AnsiSameText(StringView a, StringView b);
bool StartsStr(StringView sub, StringView s);
bool EndsStr(StringView sub, StringView s);
bool StartsText(StringView sub, StringView s);
bool EndsText(StringView sub, StringView s);
bool ContainsText(StringView s, StringView sub);

// Removes leading/trailing characters with codes up to 32.
String Trim(StringView s);
String TrimLeft(StringView s);
String TrimRight(StringView s);

enum TReplaceFlag : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };
String StringReplace(StringView s, StringView oldPattern, StringView newPattern, unsigned flags);
String StringOfChar(Char c, Integer count);
String QuotedStr(StringView s, Char quote = u'\'');
String DupeString(StringView s, Integer count);

// Numbers. StrToInt raises EConvertError; the Def/Try forms never raise.
// Accepted: optional blanks around, optional sign, decimal digits, or "$"/"0x" hex.
String IntToStr(Int64 v);
String UIntToStr(UInt64 v);
String IntToHex(UInt64 v, Integer digits);
Integer StrToInt(StringView s);
Integer StrToIntDef(StringView s, Integer def);
bool TryStrToInt(StringView s, Integer& v);
Int64 StrToInt64(StringView s);
Int64 StrToInt64Def(StringView s, Int64 def);
bool TryStrToInt64(StringView s, Int64& v);

// Number settings of the running process (decimal and thousands separator). Initialised from the
// process locale at start; code that needs fixed separators passes them explicitly.
struct TFormatSettings {
    Char DecimalSeparator = u'.';
    Char ThousandSeparator = u',';
    Char DateSeparator = u'.';
    Char TimeSeparator = u':';
};
extern TFormatSettings FormatSettings;
// Reads the separators of the process locale (LC_NUMERIC) into FormatSettings.
void LoadLocaleFormatSettings();

// Floating point with the given (or the process) decimal separator. FloatToStr gives the shortest
// text that reads back to the same value, at most 15 significant digits, like the runtime.
String FloatToStr(double v);
String FloatToStr(double v, const TFormatSettings& fs);
// Fixed number of decimals, no thousands separator.
String FloatToStrF(double v, Integer decimals, const TFormatSettings& fs = FormatSettings);
double StrToFloat(StringView s);
double StrToFloat(StringView s, const TFormatSettings& fs);
double StrToFloatDef(StringView s, double def);
double StrToFloatDef(StringView s, double def, const TFormatSettings& fs);
bool TryStrToFloat(StringView s, double& v);
bool TryStrToFloat(StringView s, double& v, const TFormatSettings& fs);

inline bool IsDigit(Char c) { return c >= u'0' && c <= u'9'; }
inline bool IsAsciiLetter(Char c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
