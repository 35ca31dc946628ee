// The 8-bit text fields (qkstring) of the record images as program texts and back: Windows-1252,
// cut to the field's length.
#pragma once

#include "foundation/qkstring.h"
#include "foundation/string_toolkit.h"
#include "platform/rtl/textconv.h"

namespace kv::detail {

template <int N>
String Txt(const qkstring<N>& q) {
    return AnsiToString(q.view());
}
// Keeps at most max characters.
template <int N>
void Setze(qkstring<N>& q, Integer max, const String& s) {
    Strings().Short(q, max, StringToAnsi(s));
}
template <int N>
void Setze(qkstring<N>& q, const String& s) {
    Setze(q, N, s);
}

}  // namespace kv::detail
