// Placeholder texts of format texts ("__EigCALL__" and the others): the own-station placeholders
// are resolved from the settings; "__Bureau__" and "__QSLManager__" are resolved by the QSO field
// text itself.
#pragma once

#include "platform/rtl/types.h"

inline constexpr std::u16string_view kPlatzhalterBureau = u"__Bureau__";
inline constexpr std::u16string_view kPlatzhalterQSLManager = u"__QSLManager__";

// True when `format` is an own-station placeholder (compared whole, case-sensitive); `ersatz`
// then holds its replacement, else it is empty. A text without "__" is not compared.
bool EigenerPlatzhalterText(const String& format, String& ersatz);

namespace kv::detail {
// Forgets that the hint about missing own data was shown (tests).
void PlatzhalterHinweisZuruecksetzen();
}  // namespace kv::detail
