// The 8-bit text fields of the project records as program texts and back.
#pragma once

#include "foundation/qkstring.h"
#include "platform/rtl/textconv.h"
#include "storage/record_text.h"

namespace kv::detail {

// Keeps at most N bytes.
template <int N>
void SetTxt(qkstring<N>& q, const String& s) {
    q.Assign(StringToAnsi(s));
}

}  // namespace kv::detail
