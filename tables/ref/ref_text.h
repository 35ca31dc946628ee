// Number and text helpers shared by the reference tables, over the string service where it has
// the routine: nothing raises, text that is no number reads as 0.
#pragma once

#include "platform/rtl/sysutils.h"

namespace kv::detail {

// Digits with at most one decimal comma or point (the first comma, else the first point, is the
// separator), blanks around allowed; true with v set, else false with v = 0.
bool RefVals(StringView s, double& v);
// RefVals, 0 for text that is no such number.
double RefStr2Double(StringView s);
// A number with the program's decimal separator, a point or a comma; 0 for an empty or
// unreadable text.
double RefStrToFloat(StringView s);
// Shortest general form (up to 15 significant digits) with a decimal point.
String RefFloatToStrPunkt(double v);
// Fixed number of decimals with a decimal point, no leading blanks.
String RefFloatToStrF(double v, int decimals);
// Every character a digit (streng), or one of digit, blank, "$", ",", "." (not streng); false
// for an empty text.
bool RefIstZahl(StringView s, bool streng);
// Both values agree after rounding to five decimal places.
bool RefGleich5(double a, double b);
// Every "Ø" replaced by "0".
String RefEntferneStrichNull(StringView s);
// Every occurrence of was replaced by durch (case-sensitive).
String RefErsetze(StringView s, StringView was, StringView durch);
// Every character c removed.
String RefOhne(StringView s, Char c);
// Blanks added on the left up to len characters; s unchanged when not shorter.
String RefLeftPad(StringView s, Integer len);
String RefRightPad(StringView s, Integer len);

}  // namespace kv::detail
